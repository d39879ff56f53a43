#pragma once

// A tournament for the result displays: twelve pools of teams and players with
// Norwegian letters in their names, results in every pool, pool 1 with fifteen
// teams and forty results; and the display windows' owner on a clock that a
// test moves.

#include "display/ui/visningsvinduer.h"
#include "support/fixtures.h"
#include "support/manuellklokke.h"

#include <QString>

#include <map>
#include <memory>

namespace kvtest {

// Before the application object is made: the offscreen platform with the
// screens of a file in tests/support ("skjerm_fullhd.json": one Full HD
// screen; "to_skjermer.json": a 1366 x 768 primary screen and a Full HD screen
// to its right).
void brukSkjermer(const char* fil);

// Makes a shown window the active one as a click on it does, and waits (within
// QtTest's limit) until it is.
void aktiverVindu(QWidget& w);

// The head-to-head mark a pool's standings carry: "*" (teams level on points
// and goals, their mutual win decides) or "-" (level after their draw), by pool.
using Puljemerker = std::map<int, QString>;

// Fills t (made with 12 pools). resultaterPulje1: results of pool 1, at most 105.
// A pool in merker has in place of its usual results the few that give its
// first teams that mark.
void fyllVisningsturnering(TempTournament& t, int resultaterPulje1 = 40, const Puljemerker& merker = {});

struct Visningsoppsett {
    explicit Visningsoppsett(int resultaterPulje1 = 40, const Puljemerker& merker = {});
    ~Visningsoppsett();
    TempTournament t{12};
    ManuellKlokke klokke;
    std::unique_ptr<kv::Visningsvinduer> vinduer;
};

} // namespace kvtest
