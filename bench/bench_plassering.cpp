// Placing a pool on its courts: 15 teams on 6 courts, and 13 teams on 4
// courts (the case with the most repairs). The placement alone in memory; the
// whole road with the three schedule tables written; and beside it a plain
// SQLite baseline that writes the same rows in one transaction.

#include "app/appstate.h"
#include "app/messageservice.h"
#include "app/schedulestate.h"
#include "app/tournamentfile.h"
#include "database/database.h"
#include "schedule/kampoppsettlagring.h"
#include "schedule/kamptider.h"
#include "schedule/plassering.h"
#include "schedule/plasseringsgrid.h"
#include "schedule/serieoppsett.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

namespace {

// Fixture built before any timing starts: a new tournament with one pool of the given team count,
// named courts, a round robin and match times.
struct Oppsett {
    QTemporaryDir dir;
    kv::AppState app;
    kv::SilentMessageService msg;
    bool ok = false;

    // lag and baner come from the benchmark arguments. ok stays false if creation fails or no
    // matches result.
    Oppsett(int lag, int baner)
    {
        app.AntallPuljer = 1;
        if (kv::Opprett_Ny_Database(app, msg, dir.filePath(QStringLiteral("bench.bcd"))) != kv::CreateResult::Created)
            return;
        kv::Database& db = app.db();
        db.transaction([&] {
            for (int nr = 1; nr <= lag; ++nr)
                db.exec(QStringLiteral("INSERT INTO SerieTabell (Pulje, Nr, Lag) VALUES (1, ?, ?)"),
                        {nr, QStringLiteral("Lag nummer %1").arg(nr)});
        });
        kv::ScheduleState& s = app.schedule;
        s.AntallBaner = baner;
        for (int c = 0; c < baner; ++c)
            s.Banenavn[static_cast<size_t>(c)] = QStringLiteral("Bane %1").arg(c + 1);
        s.Intervall = 20;
        s.Innstillinger.StartTid = 930;
        s.Innstillinger.PauseStart = QStringLiteral("1200");
        s.Innstillinger.PauseVarighet = QStringLiteral("45");
        // The match list is emptied before buildRoundRobin fills it.
        s.Kampliste.tom();
        // The round robin fills the match list for pool 1 first, and Sett_Kamptider then sets
        // times on those matches, so this order must hold.
        kv::buildRoundRobin(s, db, 1, lag);
        kv::Sett_Kamptider(s);
        ok = s.AntallKamper > 0;
    }
};

// Times only the in-memory placement. The grid is reused across iterations, and the database is
// not touched.
void BM_Plassering_Placement(benchmark::State& st)
{
    Oppsett o(static_cast<int>(st.range(0)), static_cast<int>(st.range(1)));
    if (!o.ok) {
        st.SkipWithError("setup failed");
        return;
    }
    kv::KampOppsettGrid grid;
    for (auto _ : st) {
        kv::Plasser_Kamper_FlereBaner(grid, o.app.schedule, 1, o.app.Sprak, o.msg);
        // Using the row count keeps the placement from being dropped as unused work.
        benchmark::DoNotOptimize(grid.antall());
    }
    st.counters["rows"] = grid.antall();
}

// Each iteration places the matches and then writes the result into pool 1's schedule tables.
void BM_Plassering_PlacementAndTables(benchmark::State& st)
{
    Oppsett o(static_cast<int>(st.range(0)), static_cast<int>(st.range(1)));
    if (!o.ok) {
        st.SkipWithError("setup failed");
        return;
    }
    kv::KampOppsettGrid grid;
    for (auto _ : st) {
        kv::Plasser_Kamper_FlereBaner(grid, o.app.schedule, 1, o.app.Sprak, o.msg);
        kv::writeComputedSchedule(o.app.db(), o.app.schedule, 1, grid);
    }
    // Counts the grid rows plus one row per match in the match list.
    st.counters["rows"] = grid.antall() + o.app.schedule.AntallKamper;
}

// The same rows written through the SQLite library alone: the three tables
// emptied, the grid and the match list inserted, one transaction.
void BM_Plassering_SqliteBaseline(benchmark::State& st)
{
    Oppsett o(static_cast<int>(st.range(0)), static_cast<int>(st.range(1)));
    if (!o.ok) {
        st.SkipWithError("setup failed");
        return;
    }
    kv::KampOppsettGrid grid;
    // Placement runs once, outside the timing, so only the writing is measured.
    kv::Plasser_Kamper_FlereBaner(grid, o.app.schedule, 1, o.app.Sprak, o.msg);
    const std::vector<kv::GridRad> rader = grid.rader();
    const QString path = o.app.db().path();
    // The tournament file is closed so that the raw connection below is the only one working on
    // it.
    o.app.tournament.close();

    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        st.SkipWithError("open failed");
        return;
    }
    // Closes the connection on every return path, including the skips below.
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> lukk(db, sqlite3_close);
    kv::registerNorskCollation(db);
    sqlite3_stmt* gridSql = nullptr;
    sqlite3_stmt* listeSql = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO KampOppsett_FlereBaner (Pulje, BaneNr, BaneNavn, Pos, KampNr, HLag, BLag, KampTid, "
                       "Status1, Status2, Dag) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       -1, &gridSql, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO KampOppsett (PuljeNr, KampNr, HLag, BLag, KampTid, DommerNavn) VALUES (?, ?, ?, ?, ?, '')",
                       -1, &listeSql, nullptr);
    // A failed prepare leaves its handle null, so either null handle means a statement could not
    // be prepared.
    if (!gridSql || !listeSql) {
        st.SkipWithError("prepare failed");
        return;
    }
    // SQLITE_TRANSIENT makes SQLite copy the text at bind time, since b is destroyed when the
    // lambda returns.
    const auto tekst = [](sqlite3_stmt* q, int i, const QString& t) {
        const QByteArray b = t.toUtf8();
        sqlite3_bind_text(q, i, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
    };
    const kv::ScheduleState& s = o.app.schedule;
    bool feil = false;
    for (auto _ : st) {
        // All three tables are emptied at the start of each transaction, so every iteration
        // inserts the same rows into empty tables.
        sqlite3_exec(db, "BEGIN; DELETE FROM KampOppsett_FlereBaner; DELETE FROM KampOppsett; DELETE FROM KampOppsett1;",
                     nullptr, nullptr, nullptr);
        for (const kv::GridRad& r : rader) {
            sqlite3_reset(gridSql);
            // A missing pool number is bound as 0.
            sqlite3_bind_int(gridSql, 1, r.Pulje.value_or(0));
            sqlite3_bind_int(gridSql, 2, r.BaneNr);
            // A missing court name or position is bound as NULL, not as an empty value.
            if (r.BaneNavn)
                tekst(gridSql, 3, *r.BaneNavn);
            else
                sqlite3_bind_null(gridSql, 3);
            if (r.Pos)
                sqlite3_bind_int(gridSql, 4, *r.Pos);
            else
                sqlite3_bind_null(gridSql, 4);
            sqlite3_bind_int(gridSql, 5, r.KampNr);
            tekst(gridSql, 6, r.HLag);
            tekst(gridSql, 7, r.BLag);
            tekst(gridSql, 8, r.KampTid);
            // Each status flag is stored as -1 for true and 0 for false.
            sqlite3_bind_int(gridSql, 9, r.Status1 ? -1 : 0);
            sqlite3_bind_int(gridSql, 10, r.Status2 ? -1 : 0);
            sqlite3_bind_int(gridSql, 11, r.Dag);
            feil |= sqlite3_step(gridSql) != SQLITE_DONE;
        }
        // The match list is indexed from 1 to AntallKamper. Every row goes to pool 1, numbered by
        // its list index.
        for (int i = 1; i <= s.AntallKamper; ++i) {
            const kv::KampInfo& k = s.Kampliste[i];
            sqlite3_reset(listeSql);
            sqlite3_bind_int(listeSql, 1, 1);
            sqlite3_bind_int(listeSql, 2, i);
            tekst(listeSql, 3, k.HLag.text());
            tekst(listeSql, 4, k.BLag.text());
            tekst(listeSql, 5, k.KampTid);
            feil |= sqlite3_step(listeSql) != SQLITE_DONE;
        }
        // feil gathers failures from all iterations and is reported once after the loop without
        // cutting the run short.
        feil |= sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK;
    }
    sqlite3_finalize(gridSql);
    sqlite3_finalize(listeSql);
    if (feil)
        st.SkipWithError("a write failed");
    st.counters["rows"] = static_cast<double>(rader.size()) + s.AntallKamper;
}

} // namespace

// Each benchmark runs twice, with 15 teams on 6 courts and with 13 teams on 4 courts.
BENCHMARK(BM_Plassering_Placement)->Args({15, 6})->Args({13, 4})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Plassering_PlacementAndTables)->Args({15, 6})->Args({13, 4})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Plassering_SqliteBaseline)->Args({15, 6})->Args({13, 4})->Unit(benchmark::kMicrosecond);
