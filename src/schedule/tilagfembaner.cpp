/*
 * Places a ten-team, five-court pool by a fixed table. Each source match of the pool takes its
 * court and its court-1 time from its table entry. The pool's matches are then renumbered in
 * listing order. The table is indexed by match number minus one.
 */
#include "schedule/tilagfembaner.h"

#include "app/schedulestate.h"
#include "database/database.h"
#include "schedule/plasseringsgrid.h"

#include <algorithm>
#include <array>

namespace kv {

namespace {

// Court and slot by generated match number 1 to 45.
constexpr std::array<TiLagPlass, 45> Plasser{{
    {1, 1}, {3, 1}, {1, 2}, {3, 2}, {4, 2}, {5, 2}, {5, 7}, {1, 4}, {2, 4}, {3, 4},
    {4, 4}, {1, 7}, {5, 6}, {4, 9}, {3, 9}, {5, 5}, {1, 5}, {2, 5}, {3, 5}, {3, 6},
    {5, 1}, {2, 6}, {2, 1}, {4, 1}, {2, 2}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3},
    {5, 9}, {2, 8}, {1, 8}, {2, 7}, {3, 7}, {4, 7}, {5, 4}, {4, 5}, {4, 6}, {5, 8},
    {2, 9}, {4, 8}, {3, 8}, {1, 6}, {1, 9},
}};

} // namespace

TiLagPlass tiLagFemBanerPlass(int kampNr)
{
    // at() throws std::out_of_range for a number outside 1 to 45; the loop below filters those out
    // first.
    return Plasser.at(static_cast<size_t>(kampNr - 1));
}

void Plasser_TiLag_FemBaner(KampOppsettGrid& g, const ScheduleState& s, int pulje)
{
    const auto puljensKamper = [&](const GridRad& r) { return r.Pulje == pulje && r.kilde(); };
    for (int i : g.velg(puljensKamper)) {
        const int nr = g[i].KampNr;
        // Matches numbered outside the table keep their court and time, but are still renumbered
        // below.
        if (nr < 1 || nr > 45)
            continue;
        const TiLagPlass p = tiLagFemBanerPlass(nr);
        // Court 1's slots are the only rows with a position at this point.
        const std::optional<int> rute = g.forste([&](const GridRad& r) { return r.Pos == p.pos; });
        if (!rute)
            throw DbException(DbError::NoCurrentRecord, QStringLiteral("No current record."));
        GridRad& rad = g[i];
        // The time is copied from the first row at that slot; the court name comes from s.Banenavn
        // at index court minus one.
        rad.KampTid = g[*rute].KampTid;
        rad.BaneNr = p.bane;
        rad.BaneNavn = s.Banenavn[static_cast<size_t>(p.bane - 1)];
    }

    // Selected again after placing, so the sort sees the new courts and times. Times compare as
    // text, so "930" sorts after "1000".
    std::vector<int> rekkefolge = g.velg(puljensKamper);
    std::stable_sort(rekkefolge.begin(), rekkefolge.end(), [&](int a, int b) {
        const GridRad& x = g[a];
        const GridRad& y = g[b];
        if (x.Dag != y.Dag)
            return x.Dag < y.Dag;
        if (x.BaneNr != y.BaneNr)
            return x.BaneNr < y.BaneNr;
        return x.KampTid < y.KampTid;
    });
    int teller = 0;
    for (int i : rekkefolge)
        g[i].KampNr = ++teller;
}

} // namespace kv
