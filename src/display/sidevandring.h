#pragma once

// The page walk of the result displays: which chosen pool goes into which grid
// or panel of a page, and where the next page starts. Every display window
// pages through the chosen pools in ascending order, passes over pools without
// standings rows and starts again at the first chosen pool after the last; the
// windows differ in the number of grids or panels, in how a start position is
// checked and in what a panel shows when the list ends.

#include "app/displaystate.h"

#include <array>
#include <vector>

namespace kv {

// One variant per display window.
enum class Sidevariant {
    // Six grids. A start position above the highest chosen pool number (a
    // position compared with a pool number) starts at the first chosen pool.
    VisResultater,
    // Six grids. A start position past the end of the list starts at the first.
    VisResultat3,
    // Four panels, start as VisResultat3; the panels after the last filled one
    // are hidden when the chosen pools run out.
    VisResultat4,
    // Three panels, start as VisResultater. A panel whose search for a pool with
    // rows runs into the end of the list stays shown, titled with the last pool
    // it looked at.
    VisResultat1,
    // Four panels, start as VisResultater. A search that runs into the end of
    // the list leaves that panel and the following ones as empty frames; a wrap
    // after a filled panel hides the panels after it. The first panel is never
    // hidden.
    VisResultat2,
};

int antallFelt(Sidevariant v);

// What a grid or panel shows after a page.
enum class Feltvisning {
    Skjult,   // hidden
    Pulje,    // the standings of `pulje`
    Tittel,   // shown and titled with `pulje`, without rows (VisResultat1)
    TomRamme, // shown as an empty frame (VisResultat2)
};

struct Sidefelt {
    Feltvisning visning = Feltvisning::Skjult;
    int pulje = 0;
    // The position in the list of the pool of this field: where the next page
    // starts when filling this field fails.
    int posisjon = 0;
};

struct Side {
    std::vector<Sidefelt> felt;       // one per grid or panel, in filling order
    std::array<int, 51> puljeliste{}; // from index 1 the chosen pools in ascending order, then 0
    int antallValgte = 0;             // chosen pools in the list
    int sistePulje = 0;               // the highest chosen pool (kept when none is chosen)
    int startPosisjon = 1;            // the position at which this page started
    int startPulje = 0;               // the list entry at that position (0 past the list)
    int nyPosisjon = 1;               // where the next page starts
};

// One page. valgte: the chosen pools (entries 1..50 are read); medRader: which
// pools 0..50 have standings rows; posisjon: the shared page position;
// sistePulje: the window's highest chosen pool from its previous page (0 in a
// newly opened window). Nothing is read past entry 50 of the list.
Side gaSide(Sidevariant v, const PuljeFlagg& valgte, const PuljeFlagg& medRader, int posisjon, int sistePulje);

} // namespace kv
