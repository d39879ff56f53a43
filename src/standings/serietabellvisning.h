#pragma once

// The rows of the standings grid and the pick list of the result window.

#include <QString>
#include <QStringList>

#include <vector>

namespace kv {

class Database;

struct SerieTabellVisning {
    QStringList overskrift;            // row 0: 11 columns, 13 with tie-break
    bool tbOverskriftFet = false;      // the tie-break headings in bold
    std::vector<QStringList> rader;    // rows 1..N, one cell per column
    QStringList lag;                   // the pick list: the teams in grid order
    int listeFontstorrelse = 12;
    // What the fill found: whether the pool has results, and whether the
    // grid was built with the tie-break columns.
    bool resultaterFinnes = false;
    bool tieBreakAktiv = false;
};

// How the grid is filled besides its pool and language.
struct SerieTabellValg {
    // The activation fill reads the pool's own tie-break setting; the refill
    // after a result shows the tie-break columns when tieBreak says so.
    bool aktivering = false;
    bool tieBreak = false;
    // The pool's play option: "Individuelt" heads the names "Spillere".
    QString spilleform;
};

// The standings of pool pulje as the grid shows them, with the grid's texts
// in the language sprak. Reads only; the caller keeps what it needs of it.
SerieTabellVisning byggSerieTabell(const Database& db, int pulje, const QString& sprak, const SerieTabellValg& valg);

// The ordering of the standings once a pool has results: points, goal
// difference, goals scored and the head-to-head key, each largest first;
// teams level on all of them in running-number order.
extern const char* const SerieTabellOrden;

// The order of a pool's standings as the result window shows them, which the
// printed standings follow too: by placing (SerieTabellOrden) once the pool
// has results, before that in running-number order.
bool serieTabellEtterPlassering(const Database& db, int pulje);
// The ORDER BY clause of the standings, by placing or by running number.
QString serieTabellSortering(bool etterPlassering);

} // namespace kv
