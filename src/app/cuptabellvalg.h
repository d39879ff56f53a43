#pragma once

// What the cup table window shows, as its printout reads it: the round chosen
// with its options, or the final table. The cup table window keeps it up to
// date; the main window's print buttons print from it in cup mode.

#include <QString>

#include <array>

namespace kv {

struct CupTabellvalg {
    // The round of the options Option1 to Option6, by its number of teams: 32,
    // 16, 8, 4 or 2, and 1 for the bronze final; 0 while none is chosen, which
    // prints the first round of the cup.
    int runde = 0;
    // `Sluttabellvisning`: the window shows the final table, which is printed
    // instead of a round.
    bool Sluttabellvisning = false;
    // The final table as it was computed, with the cup pool it belongs to, so
    // that it prints under that pool whichever pool is current.
    struct Sluttabell {
        int cupPulje = 0;
        int AntallCuplag = 0;
        std::array<QString, 33> Cuplagnavn;  // the cup teams by final place 1..32
    } sluttabell;
};

} // namespace kv
