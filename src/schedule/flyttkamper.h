#pragma once

// Fixed moves of single matches of large pools: after the waiting matches
// have been appended and the matches renumbered, one or two fixed match
// numbers go to the end of a fixed court on a fixed day, one interval (of
// that day) after the latest time of that court and day. Each procedure acts
// only at the court counts it knows and does nothing at any other:
//
//   Flytt_Kamp57_12Lag      3 courts: match 57 to court 3, day 2
//   Flytt_Kamp77_13Lag      4 courts: match 77 to court 2, day 2
//   Flytt_Kamp75_57_14Lag   4 courts: match 75, 5 courts: match 57, to court 2, day 1
//   Flytt_Kamp82_87_14Lag   5 courts: match 82 to court 1, then 87 to court 2, day 2
//   Flytt_Kamp105_15Lag     5 courts: to court 2, 6 courts: to court 1, match 105, day 1
//   Flytt_Kamp97_105_15Lag  5 courts: match 97, 6 courts: match 105, to court 2, day 2
//
// The moved row takes the new time, court and court name and keeps the rest,
// its day and position included. The placement no longer leaves a team
// twice at one time for these moves to mend, so a move is made only where it
// puts none: when one of the match's teams already plays at the new time on
// the match's day, or the target court already holds a match then, or no
// slot row of the pool carries the match number, the match stays where it
// is.

namespace kv {

struct ScheduleState;
class KampOppsettGrid;

void Flytt_Kamp57_12Lag(KampOppsettGrid& grid, const ScheduleState& s, int pulje);
void Flytt_Kamp77_13Lag(KampOppsettGrid& grid, const ScheduleState& s, int pulje);
void Flytt_Kamp75_57_14Lag(KampOppsettGrid& grid, const ScheduleState& s, int pulje);
void Flytt_Kamp82_87_14Lag(KampOppsettGrid& grid, const ScheduleState& s, int pulje);
void Flytt_Kamp105_15Lag(KampOppsettGrid& grid, const ScheduleState& s, int pulje);
void Flytt_Kamp97_105_15Lag(KampOppsettGrid& grid, const ScheduleState& s, int pulje);

} // namespace kv
