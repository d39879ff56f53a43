// One page of the result displays: six pools of 15 teams on the on-screen
// display, and four pools with their 105 results each on the four-pool display
// with results (the walk, the standings and the results read as the windows
// show them); beside plain SQLite reading the same rows.

#include "app/appstate.h"
#include "app/messageservice.h"
#include "app/tournamentfile.h"
#include "database/database.h"
#include "display/visningsside.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// Benchmarks of the result-display pages against plain SQLite reads of the same rows. One fixture,
// built per benchmark, creates 12 Boccia pools of 15 teams. Each pool gets standings and all 105
// round-robin results, and every pool is marked for display. The fixture also opens a second,
// read-only SQLite connection. side() times lesSide for one page variant, while baseline() times
// the prepared queries for the same number of pools on that connection.
constexpr int AntallLag = 15;

struct Turnering {
    QTemporaryDir dir;
    kv::AppState state;
    kv::SilentMessageService msg;
    sqlite3* raw = nullptr;

    Turnering()
    {
        // Twelve pools, more than either page shows, so each page reads only a part of the
        // tournament.
        state.AntallPuljer = 12;
        kv::Opprett_Ny_Database(state, msg, dir.filePath(QStringLiteral("bench.bcd")));
        kv::Database& db = state.db();
        db.transaction([&] {
            for (int p = 1; p <= 12; ++p) {
                db.exec(QStringLiteral("UPDATE PuljeData SET TypeSpill='BOCCIA', Klasse='Senior' WHERE PuljeNr=?"),
                        {p});
                // Every team has 14 matches, 7 wins and 7 losses; points cycle through 3 * (i %
                // 8), so team 9 (i = 8) has 0 and team 8 has 21.
                for (int i = 0; i < AntallLag; ++i)
                    db.exec(QStringLiteral("INSERT INTO SerieTabell (Pulje, Nr, Lag, Kamper, Seire, Uavgjort, Tap, "
                                           "HPoeng, BPoeng, Poeng, Sortering1, Sortering2) "
                                           "VALUES (?, ?, ?, 14, 7, 0, 7, ?, ?, ?, 0, '')"),
                            {p, i + 1, QStringLiteral("Lag nummer %1").arg(i + 1), 40 + i, 40 - i, 3 * (i % 8)});
                // Result numbers restart in each pool, running 1 to 105.
                int nr = 0;
                for (int a = 0; a < AntallLag; ++a)
                    for (int b = a + 1; b < AntallLag; ++b)
                        db.exec(QStringLiteral("INSERT INTO Resultater (Nr, Pulje, HLag, BLag, HPoeng, BPoeng) "
                                               "VALUES (?, ?, ?, ?, ?, ?)"),
                                {++nr, p, QStringLiteral("Lag nummer %1").arg(a + 1),
                                 QStringLiteral("Lag nummer %1").arg(b + 1), (a + b) % 7, (a * b) % 5});
            }
        });
        // Pools are marked by their number, 1 to 12.
        for (int p = 1; p <= 12; ++p)
            state.display.VisPuljer[std::size_t(p)] = true;
        // The connection is read-only; it serves the baselines alone, beside the tournament's own
        // connection.
        sqlite3_open_v2(QFile::encodeName(state.Databasefil).constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    }
    ~Turnering() { sqlite3_close_v2(raw); }
};

void side(benchmark::State& st, kv::Sidevariant v)
{
    Turnering t;
    for (auto _ : st) {
        const kv::Sidefyll f = kv::lesSide(t.state, v, 1, 0);
        benchmark::DoNotOptimize(f.felt.size());
        // A non-negative feilFelt marks a failed page, which ends the benchmark with an error.
        if (f.feilFelt >= 0)
            st.SkipWithError("page failed");
    }
}

// The same rows through plain SQLite: the pools with rows, then per pool its
// standings, its class and, with results, its results.
void baseline(benchmark::State& st, int puljer, bool resultater)
{
    Turnering t;
    sqlite3_stmt* med = nullptr;
    sqlite3_stmt* tabell = nullptr;
    sqlite3_stmt* data = nullptr;
    sqlite3_stmt* res = nullptr;
    // Counts the distinct pools between 0 and 50 in the standings, 12 in this fixture.
    sqlite3_prepare_v2(t.raw, "SELECT DISTINCT Pulje FROM SerieTabell WHERE Pulje BETWEEN 0 AND 50", -1, &med, nullptr);
    sqlite3_prepare_v2(t.raw,
                       "SELECT * FROM SerieTabell WHERE Pulje=? ORDER BY Poeng DESC, (HPoeng-BPoeng) DESC, "
                       "HPoeng DESC, Sortering1 DESC, Nr ASC, rowid ASC",
                       -1, &tabell, nullptr);
    sqlite3_prepare_v2(t.raw, "SELECT Klasse, TypeSpill FROM PuljeData WHERE PuljeNr=?", -1, &data, nullptr);
    sqlite3_prepare_v2(t.raw, "SELECT HLag, BLag, HPoeng, BPoeng FROM Resultater WHERE Pulje=? ORDER BY Nr DESC", -1,
                       &res, nullptr);
    for (auto _ : st) {
        int rader = 0;
        while (sqlite3_step(med) == SQLITE_ROW)
            ++rader;
        sqlite3_reset(med);
        for (int p = 1; p <= puljer; ++p) {
            // Each pool runs its standings and class queries, and its results query only when
            // `resultater` is set.
            for (sqlite3_stmt* s : {tabell, data, res}) {
                if (s == res && !resultater)
                    continue;
                sqlite3_bind_int(s, 1, p);
                while (sqlite3_step(s) == SQLITE_ROW)
                    rader += sqlite3_column_bytes(s, 1) > 0;
                // Reset lets the same statement be rebound to the next pool.
                sqlite3_reset(s);
            }
        }
        benchmark::DoNotOptimize(rader);
    }
    for (sqlite3_stmt* s : {med, tabell, data, res})
        sqlite3_finalize(s);
}

void BM_SideSeksPuljer(benchmark::State& st)
{
    side(st, kv::Sidevariant::VisResultater);
}
void BM_SideSeksPuljerBaseline(benchmark::State& st)
{
    baseline(st, 6, false);
}
void BM_SideFirePuljerMedResultater(benchmark::State& st)
{
    side(st, kv::Sidevariant::VisResultat2);
}
void BM_SideFirePuljerMedResultaterBaseline(benchmark::State& st)
{
    baseline(st, 4, true);
}

} // namespace

BENCHMARK(BM_SideSeksPuljer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SideSeksPuljerBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SideFirePuljerMedResultater)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SideFirePuljerMedResultaterBaseline)->Unit(benchmark::kMillisecond);
