// The joint schedule of two pools on three courts: two 9-team pools (72
// matches), 10 on each own court, built, staged, repaired and written in one
// transaction; beside it a plain SQLite baseline that writes the same rows in
// one transaction.

#include "app/appstate.h"
#include "app/messageservice.h"
#include "app/tournamentfile.h"
#include "database/database.h"
#include "schedule/topuljer.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

namespace {

// A two-pool fixture: it creates a tournament with two pools of nine teams, sets the schedule for
// both pools across three named courts with a lunch pause, and runs C_Utskrift1_Click once. `ok`
// records whether that first run built the schedule. The build benchmark reruns the same click on
// this fixture. The baseline reads the rows the first run wrote, closes the tournament and
// rewrites those rows through its own SQLite connection.
struct ToPuljer {
    QTemporaryDir dir;
    kv::AppState app;
    kv::SilentMessageService msg;
    // Stays false if creating the database fails, so both benchmarks skip instead of timing an
    // empty setup.
    bool ok = false;

    ToPuljer()
    {
        app.AntallPuljer = 2;
        if (kv::Opprett_Ny_Database(app, msg, dir.filePath(QStringLiteral("bench.bcd"))) != kv::CreateResult::Created)
            return;
        kv::Database& db = app.db();
        db.transaction([&] {
            for (int pulje = 1; pulje <= 2; ++pulje)
                for (int nr = 1; nr <= 9; ++nr)
                    db.exec(QStringLiteral("INSERT INTO SerieTabell (Pulje, Nr, Lag) VALUES (?, ?, ?)"),
                            {pulje, nr, QStringLiteral("Lag %1 i pulje %2").arg(nr).arg(pulje)});
        });
        kv::ScheduleSettings& inn = app.schedule.Innstillinger;
        // Settings are given as text, as the schedule window holds them; StartTid alone is a
        // number, 900.
        inn.Kamper1 = QStringLiteral("10");
        inn.PuljeValg = QStringLiteral("1,2");
        inn.ToPuljerBaner = QStringLiteral("Bane 1,Bane 2,Bane 3");
        inn.StartTid = 900;
        inn.Intervall = QStringLiteral("15");
        inn.PauseStart = QStringLiteral("1200");
        inn.PauseVarighet = QStringLiteral("30");
        inn.Dommerkort23 = true; // no printout
        // The first build fills KampOppsett_FlereBaner, which the baseline later copies.
        ok = kv::C_Utskrift1_Click(app, msg, nullptr, {}).laget;
    }
};

void BM_ToPuljer_BuildRepairWrite(benchmark::State& st)
{
    ToPuljer o;
    if (!o.ok) {
        st.SkipWithError("setup failed");
        return;
    }
    // Every iteration rebuilds and rewrites the whole two-pool schedule on the same database.
    for (auto _ : st)
        benchmark::DoNotOptimize(kv::C_Utskrift1_Click(o.app, o.msg, nullptr, {}).laget);
    // The row count is read after the loop, from the table as the last run left it.
    st.counters["rows"] = o.app.db().scalar(QStringLiteral("SELECT COUNT(*) FROM KampOppsett_FlereBaner")).toDouble();
}

// The rows of one run written through the SQLite library alone: the table
// emptied and the rows inserted, one transaction.
void BM_ToPuljer_SqliteBaseline(benchmark::State& st)
{
    ToPuljer o;
    if (!o.ok) {
        st.SkipWithError("setup failed");
        return;
    }
    // Read in rowid order, so the baseline reinserts the same rows in the order they were written.
    const kv::Rows rader = o.app.db().query(QStringLiteral(
        "SELECT Pulje, BaneNr, BaneNavn, Pos, KampNr, HLag, BLag, KampTid, Status1, Status2, Dag "
        "FROM KampOppsett_FlereBaner ORDER BY rowid"));
    const QString path = o.app.db().path();
    // The tournament is closed so that the raw connection below is the only one writing the file.
    o.app.tournament.close();

    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        st.SkipWithError("open failed");
        return;
    }
    // Closes the connection on every return from here on, including the prepare-failure skip.
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> lukk(db, sqlite3_close);
    sqlite3_stmt* sql = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO KampOppsett_FlereBaner (Pulje, BaneNr, BaneNavn, Pos, KampNr, HLag, BLag, KampTid, "
                       "Status1, Status2, Dag) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       -1, &sql, nullptr);
    if (!sql) {
        st.SkipWithError("prepare failed");
        return;
    }
    bool feil = false;
    for (auto _ : st) {
        // Each iteration empties the table and refills it inside one transaction, as the build
        // does.
        sqlite3_exec(db, "BEGIN; DELETE FROM KampOppsett_FlereBaner;", nullptr, nullptr, nullptr);
        for (const kv::Row& r : rader) {
            // Reset before binding clears the previous step so the statement can run again.
            sqlite3_reset(sql);
            for (int i = 0; i < r.size(); ++i) {
                const QVariant& v = r.at(i);
                // Each column is bound by its QVariant type: null as NULL, strings as UTF-8 text,
                // every other value as a 64-bit integer.
                if (v.isNull()) {
                    sqlite3_bind_null(sql, i + 1);
                } else if (v.typeId() == QMetaType::QString) {
                    const QByteArray b = v.toString().toUtf8();
                    sqlite3_bind_text(sql, i + 1, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
                } else {
                    sqlite3_bind_int64(sql, i + 1, v.toLongLong());
                }
            }
            // Any step that does not finish with SQLITE_DONE marks the run as failed, reported
            // once after the loop.
            feil |= sqlite3_step(sql) != SQLITE_DONE;
        }
        feil |= sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK;
    }
    // Finalized here, before the unique_ptr closes the connection at scope exit.
    sqlite3_finalize(sql);
    if (feil)
        st.SkipWithError("a write failed");
    st.counters["rows"] = static_cast<double>(rader.size());
}

} // namespace

BENCHMARK(BM_ToPuljer_BuildRepairWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ToPuljer_SqliteBaseline)->Unit(benchmark::kMicrosecond);
