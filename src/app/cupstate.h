#pragma once

// The cup state of the running program: the round range of the bracket, the
// round a cup schedule is built for, and what the cup table window shows, as
// its printout reads it.

#include <QString>

#include <array>

namespace kv {

struct CupState {
    // The first and last match number (CupTabell.Nr) of the round last chosen;
    // set by Sett_Cuprunde only.
    int CupRundeFra = 1;
    int CupRundeTil = 16;
    // The round a cup schedule is built for: 1 round of 32, 2 round of 16, 3
    // quarter-finals, 4 semi-finals, 5 final, 6 bronze final; written only by
    // the round options of the cup table window.
    int CupRunde = 0;
    // The last round chosen is the bronze final: the setup of the final takes
    // match 32 instead of 31.
    bool Bronsefinale = false;
    // The round option chosen in the cup table window, by the number of teams
    // of its round: 32, 16, 8, 4 or 2, and 1 for the bronze final; 0 while
    // none is chosen, which prints the first round of the cup.
    int runde = 0;
    // `Sluttabellvisning`: the window shows the final table, which is printed
    // instead of a round.
    bool Sluttabellvisning = false;
    // The final table as it was computed, with the cup pool it belongs to, so
    // that it prints under that pool whichever pool is current.
    struct Sluttabell {
        int cupPulje = 0;
        int AntallCuplag = 0;
        std::array<QString, 33> Cuplagnavn;  // `Cuplagnavn`: the cup teams by final place 1..32
    } sluttabell;
};

} // namespace kv
