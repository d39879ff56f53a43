#pragma once

// Ten teams on five courts in one day: each of the 45 matches of the
// ten-team order has a fixed court and a fixed slot of court 1, so that at
// each of court 1's nine times every court holds one match and every team
// plays once.

namespace kv {

struct ScheduleState;
class KampOppsettGrid;

struct TiLagPlass {
    int bane; // court 1 to 5
    int pos;  // slot of court 1, 1 to 9
};

// The court and slot of generated match 1 to 45.
TiLagPlass tiLagFemBanerPlass(int kampNr);

// Puts the pool's source rows on their fixed courts at the times of court 1's
// slots, then numbers them 1 to 45 by day, court and time. Court 1's slot
// rows stay as they are. A slot that court 1 lacks is a missing record
// (DbError::NoCurrentRecord); the matches dealt before it keep their places.
void Plasser_TiLag_FemBaner(KampOppsettGrid& grid, const ScheduleState& s, int pulje);

} // namespace kv
