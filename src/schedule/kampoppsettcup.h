#pragma once

// The schedule of one round of the current cup pool: the court list is read
// (at most four courts, two for the semi-finals and the finals), the round's
// loader fills the match list from the bracket, each court's matches are
// timed on a running clock with an optional pause and an optional switch to
// day 2, the round is placed in the placement grid table, and handed over by
// `Utdata`: "Skjerm" the listing, "Printer" the listing and the printed match
// order, "Lagre" nothing (the caller stores the list).

namespace kv {

struct AppState;
struct ScheduleState;
class KampOppsettGrid;
class KampoppsettUtdata;
class MessageService;

// Builds the round `app.cup.CupRunde` (1 round of 32 to 4 semi-finals, 5 final, 6
// bronze final) of cup pool `app.AktivCupPulje`. `OppsettLaget` is false
// after the refusal of any other round and after every error, each reported
// through `msg`.
void Generer_Kampoppsett_Cup(AppState& app, MessageService& msg, KampoppsettUtdata& ut);

// Times matches 1 to `AntallKamper` court by court from the day-1 start time,
// interval and pause. With two days, a court switches to day 2 at its first
// match due at or after the break time (minutes after midnight counting on
// from 2400): that match and every later one of the court run from the day-2
// start time with the day-2 interval and pause. `AndreDag` tells afterwards
// whether a match is on day 2.
void Sett_Kamptider_Cup(ScheduleState& s);

// The round in the grid of pool `pulje` (emptied first): one source row per
// match, and each match in the next slot of its court, with its time and day.
// A cup round needs no placement beyond that: no team plays twice in a round.
void Plasser_Cuprunde(KampOppsettGrid& grid, const ScheduleState& s, int pulje);

} // namespace kv
