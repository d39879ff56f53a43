#pragma once

// The printout of the displayed pools: a title line with the tournament's name,
// the date and the time, then the standings of up to six pools of the
// on-screen display's list, from the first pool of the page on screen, each
// with its heading, its column headings and a line per team or player.

#include <QDateTime>

#include <array>

namespace kv {

struct AppState;
class Canvas;
class MessageService;

// The display's list as its last page left it.
struct Visningsliste {
    std::array<int, 51> puljeliste{}; // from index 1 the chosen pools, then 0
    int sistePulje = 0;               // the highest chosen pool
    int startPosisjon = 1;            // the position of the first pool on screen
};

// Prints on c in the font c has, at the size of the printer font dialog
// (state.FontSize), in landscape when state.Liggende. A printer fault or a
// failing read is reported ("Det er feil med skriveren eller utskrift
// avbrutt") and ends the document with what was printed. Returns the list
// position at which the walk stopped.
int Print_Seks_Puljer(const AppState& state, MessageService& meldinger, Canvas& c, const Visningsliste& liste,
                      const QDateTime& na);

} // namespace kv
