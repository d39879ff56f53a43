#pragma once

// What one page of a result display shows, read from the open tournament: the
// page walk, then for each grid or panel with a pool its standings rows, the
// pool's class and type of game, and its match results. The windows only put
// this on the screen.

#include "display/puljevalg.h"
#include "display/sidevandring.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace kv {

struct AppState;
class Database;

// Which pools 0..50 have rows in SerieTabell.
PuljeFlagg puljerMedRader(const Database& db);

// The has-rows test of the pool-field parsers over the open tournament: its
// pools are read once, at the first question, and only when one is asked.
HarRader harRaderI(const AppState& state);

// The order of the standings: points, goal difference, goals scored and the
// head-to-head key, each largest first, then the running number; the second
// page fill of the four-pool display with results leaves the running number out.
enum class Tabellorden { Standard, UtenNr };

// One grid or panel of a page. The reading stops at the first failure, so a
// field tells how far it came.
struct Puljeside {
    Sidefelt felt;
    bool tabellLest = false;
    bool puljedataLest = false;
    bool resultaterLest = false;
    // Place (1, 2, … in order), Lag, Kamper, HPoeng "-" BPoeng, Poeng, Sortering2.
    std::vector<QStringList> tabell;
    QString klasse;
    QString typeSpill;
    // Number (1 for the latest), HLag, BLag, HPoeng "-" BPoeng; newest first.
    std::vector<QStringList> resultater;
};

struct Sidefyll {
    // False when not even the pools with rows could be read: nothing was walked.
    bool vandret = false;
    Side side;
    std::vector<Puljeside> felt; // one per grid or panel, as side.felt
    // The field at which reading failed (-1: none; 0 with nothing walked when
    // not even the pools with rows could be read), and why.
    int feilFelt = -1;
    QString feil;
    // Where the next page starts: side.nyPosisjon, or on a failure the position
    // of the pool in progress.
    int nyPosisjon = 1;
};

// What a variant reads for each pool besides its standings.
bool leserPuljedata(Sidevariant v);
bool leserResultater(Sidevariant v);

// One page of the display variant from the chosen pools in state.display, the
// page position and the window's highest chosen pool of its previous page.
Sidefyll lesSide(const AppState& state, Sidevariant v, int posisjon, int sistePulje,
                 Tabellorden orden = Tabellorden::Standard);

// The standings cells of a pool, places counted from 1.
std::vector<QStringList> tabellceller(const Database& db, int pulje, Tabellorden orden = Tabellorden::Standard);
// The match-result cells of a pool, newest first, numbered from 1.
std::vector<QStringList> resultatceller(const Database& db, int pulje);

// Six pools in a row of pool numbers from `fraPulje` on, passing over pools
// without rows up to AntallPuljer: the older fill of the on-screen display.
struct Fortlopende {
    std::vector<Puljeside> felt; // the filled grids, at most six
    int nestePulje = 0;          // the pool number after the last one looked at
    int feilFelt = -1;
    QString feil;
};
Fortlopende lesFortlopende(const AppState& state, int fraPulje);

} // namespace kv
