#pragma once

// A tournament for the printouts of standings, results and cup tables.
//
// Pool 1, "Klasse 3" BOCCIA with tie-breaks, team play: 15 teams, one of them
//   with a name of 31 characters, that have all met (105 results): draws
//   decided by tie-break, scores of two digits, teams level on points and
//   balls ordered by their mutual match.
// Pool 2, "Klasse 1 (BC1)" individual play: four players, three with a club
//   (one name and club of 46 characters together), two results.
// Pool 3, "Åpen" team play without tie-breaks: three teams that each won once,
//   4-2, so that all three are ordered by their mutual match.
// Cup pool 2, "Klasse 2" "Cup A": a cup of 8 with its quarter-finals played
//   (one score of two digits, one match without a result) and the first
//   semi-final's teams without a result yet (0 and 0).

#include "support/fixtures.h"

namespace kvtest {

// Fills t (made with three pools) as above; the tournament's name is
// "Vårturneringen 2026".
void byggUtskriftsturnering(TempTournament& t);

} // namespace kvtest
