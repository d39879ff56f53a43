#pragma once

// The rows of the standings grid and the pick list of the result window.

#include "database/database.h"

#include <QStringList>

#include <vector>

namespace kv {

struct AppState;

struct SerieTabellVisning {
    QStringList overskrift;            // row 0: 11 columns, 13 with tie-break
    bool tbOverskriftFet = false;      // the tie-break headings in bold
    std::vector<QStringList> rader;    // rows 1..N, one cell per column
    QStringList lag;                   // the pick list: the teams in grid order
    int listeFontstorrelse = 12;
};

// The standings of the current pool as the grid shows them. The activation
// fill (aktivering true) first reads the pool's tie-break setting into
// state.TieBreakAktiv; the refill after a result counts the places in
// state.Teller. Both set state.ResultaterFinnes and the text tables.
SerieTabellVisning byggSerieTabell(AppState& state, bool aktivering);

// The ordering of the standings once a pool has results: points, goal
// difference, goals scored and the head-to-head key, each largest first;
// teams level on all of them in running-number order.
extern const char* const SerieTabellOrden;

// The SerieTabell rows of pool `pulje` in that order, whether or not the pool
// has results yet; for the displays that show any pool.
Rows serieTabellRader(const Database& db, int pulje);

} // namespace kv
