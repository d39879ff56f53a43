#pragma once

// The cup-round loaders: the pairs of one round of a cup pool's bracket
// (`CupTabell`, match numbers 1-16, 17-24, 25-28, 29-30, 31 and 32) become
// matches 1 to n of the list, in the bracket's order, home team as the
// bracket holds it. Then the courts are dealt and, for a return setup, home
// and away swapped. The caller clears the list and sets `AntallKamper` to the
// round's count (16, 8, 4, 2, 1) first. A missing row ends the loader with
// error 3021 before anything is dealt.

namespace kv {

class Database;
struct ScheduleState;

void Cupoppsett_16delsfinale(ScheduleState& s, const Database& db, int cupPulje); // round of 32 teams
void Cupoppsett_8delsfinale(ScheduleState& s, const Database& db, int cupPulje);  // round of 16 teams
void Cupoppsett_Kvartfinale(ScheduleState& s, const Database& db, int cupPulje);
void Cupoppsett_Semifinale(ScheduleState& s, const Database& db, int cupPulje);
// The final (match 31), or the bronze final (match 32) when `bronsefinale`.
void Cupoppsett_Finale(ScheduleState& s, const Database& db, int cupPulje, bool bronsefinale);

} // namespace kv
