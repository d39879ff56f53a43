#pragma once

// The fixed round-robin orders of a series pool of 2 to 15 teams. Each table
// reads the pool's teams from `SerieTabell` (by `Nr` 1 to N), writes both
// teams of every match into the match list, deals the courts and, for a
// return setup, swaps home and away once. A team number without a row (or a
// row without a name) ends the table with the error before anything is dealt.
//
// The caller clears the list (KampInfoListe::tom) and sets `AntallKamper`
// (and `AntallLag`) first. Pools of 11 to 15 teams are built in two calls:
// `Serieoppsett_10_Lag` with 45 matches, then the table of the pool's size
// with its own count; buildRoundRobin() does the whole sequence.

namespace kv {

class Database;
struct ScheduleState;

// Matches of a single round robin of n teams (2 teams: the shortest setup, 2).
int antallKamperForLag(int lag);

void Serieoppsett_2_Lag(ScheduleState& s, const Database& db, int pulje); // 2, 3 or 4 matches by `AntallKamper`
void Serieoppsett_3_Lag(ScheduleState& s, const Database& db, int pulje);
void Serieoppsett_4_Lag(ScheduleState& s, const Database& db, int pulje);
void Serieoppsett_5_Lag(ScheduleState& s, const Database& db, int pulje);
void Serieoppsett_6_Lag(ScheduleState& s, const Database& db, int pulje);
void Serieoppsett_7_Lag(ScheduleState& s, const Database& db, int pulje);
void Serieoppsett_8_Lag(ScheduleState& s, const Database& db, int pulje);
void Serieoppsett_9_Lag(ScheduleState& s, const Database& db, int pulje);
// Leaves the swap to the extension that follows when `AntallLag` is 11 or more.
void Serieoppsett_10_Lag(ScheduleState& s, const Database& db, int pulje);
// Extensions of the 10-team list (entries 1 to 45) to the pool's size.
void Serieoppsett_11_Lag(ScheduleState& s, const Database& db, int pulje);
void Serieoppsett_12_Lag(ScheduleState& s, const Database& db, int pulje);
void Serieoppsett_13_Lag(ScheduleState& s, const Database& db, int pulje);
void Serieoppsett_14_Lag(ScheduleState& s, const Database& db, int pulje);
void Serieoppsett_15_Lag(ScheduleState& s, const Database& db, int pulje);

// Sets `AntallLag` and `AntallKamper` and runs the table (or the 10-team table
// and its extension) for a pool of `lag` teams. For 2 teams `AntallKamper`
// stays as the caller set it (2, 3 or 4, the user's choice). Returns false,
// touching nothing, for a count outside 2 to 15. Does not clear the list.
bool buildRoundRobin(ScheduleState& s, const Database& db, int pulje, int lag);

} // namespace kv
