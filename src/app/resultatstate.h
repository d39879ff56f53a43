#pragma once

// What the result entry keeps between events while the program runs.

#include <QString>

namespace kv {

struct ResultatState {
    // The result last applied was a draw in a pool with tie-break; read by the
    // storing of that same result.
    bool TieBreakAvgjort = false;

    // Match number and set count of a pending volleyball set entry (0 and the
    // empty text when none is pending).
    int AktivKampNr = 0;
    QString AntallSett;

    // A referee has been found for the result being entered, and the number
    // last looked up.
    bool DommerValgt = false;
    int DommerNr = 0;
    // Referees listed by the last fill of the referee grid.
    int AntallDommere = 0;
    // The direction of the next sort of the referee grid: ascending until a
    // sort turns it; each sort turns it.
    bool DommerSorteringSynkende = false;
};

} // namespace kv
