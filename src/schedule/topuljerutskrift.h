#pragma once

// The printed joint schedule of two pools on three courts: one document per
// pool, the first pool's first. Each holds the title, a header with date, pool
// and class, a blank standings grid to fill in by hand, the match order court
// by court with the free text, and the matches that found no place.

#include <functional>

namespace kv {

struct AppState;
class Canvas;
class MessageService;

// Prints the joint schedule that the grid holds. `dokument(d)` gives the
// canvas of the pool with marker d (1 or 2); each document is ended on it. A
// listing that reaches the bottom of the printable area goes on on a new page
// below the repeated column headings. A fault (printer or database) stops the
// printout with the printer message and ends the document being drawn.
// The pool current before the printout is current again at the end.
void Print_Kamprekkefolge_ToPuljer(AppState& state, MessageService& msg, const std::function<Canvas&(int d)>& dokument);

// The body of pool d's document: its match lines court by court, its free
// text and its unplaced matches. The caller has printed the column headings.
void Print_Baneliste_ToPuljer(AppState& state, Canvas& c, int d);

} // namespace kv
