#pragma once

// Court placement of day 1: the timed match list of one pool is laid out on
// its courts in the placement grid so that no team plays twice at one time.
// Court 1 keeps its matches; every further court puts its matches at the same
// positions, sends a match that meets one of its teams at that position to
// the waiting court 99 and leaves an empty slot there; repair passes, moves
// into free slots and the completion of the time grid then place the waiting
// matches. Ten teams on five courts take a fixed layout instead.

#include <QString>

namespace kv {

struct ScheduleState;
class KampOppsettGrid;
class MessageService;

// Lays the day-1 matches of `Kampliste` out in `grid` (emptied first) for
// pool `pulje`. Reads the match list with its courts, times and days, the
// court count and names, `AntallLag` and `TiLagFemBaner`, and the timing
// fields of the setup. On a failure the grid keeps the rows made up to then,
// the message of the interface language `sprak` is shown, and the result is
// false.
bool Plasser_Kamper_FlereBaner(KampOppsettGrid& grid, const ScheduleState& s, int pulje, const QString& sprak,
                               MessageService& msg);

// Uses the empty day-1 slots: first moves at most one placed match of court
// `bane` into an empty slot at a time at which none of its teams plays, then
// offers each waiting match the empty slots whose position on every court in
// use is free of its teams. Does nothing when no match waits.
void Plasser_Ventende_Kamper(KampOppsettGrid& grid, const ScheduleState& s, int pulje, int bane);

} // namespace kv
