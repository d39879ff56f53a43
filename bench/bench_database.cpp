// Creating a tournament database, beside plain SQLite creating the same tables
// and rows in one transaction.

#include "database/schema.h"
#include "app/tournamentfile.h"
#include "app/appstate.h"
#include "app/messageservice.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

// Times the program's own creation of a tournament file with 10 pools. Each iteration builds a
// fresh AppState and writes to a new file name, so no run reopens or overwrites an earlier file.
static void BM_CreateTournament(benchmark::State& st)
{
    // The directory and every file the iterations create in it are removed when the function
    // returns.
    QTemporaryDir dir;
    int n = 0;
    kv::SilentMessageService msg;
    for (auto _ : st) {
        kv::AppState s;
        s.AntallPuljer = 10;
        // n counts up once per iteration, giving t0.bcd, t1.bcd and so on.
        const QString f = dir.filePath(QStringLiteral("t%1.bcd").arg(n++));
        // Any result other than Created marks the benchmark as failed instead of timing a partial
        // creation.
        if (kv::Opprett_Ny_Database(s, msg, f) != kv::CreateResult::Created)
            st.SkipWithError("creation failed");
    }
}
BENCHMARK(BM_CreateTournament)->Unit(benchmark::kMillisecond);

static void BM_CreateBaselineSqlite(benchmark::State& st)
{
    QTemporaryDir dir;
    int n = 0;
    QByteArray ddl;
    // The DDL is built once, outside the timed loop, with one CREATE TABLE per schema table. It
    // lists column names only, with no types.
    for (const kv::TableDef& t : kv::tournamentSchema()) {
        QStringList cols;
        for (const kv::FieldDef& f : t.fields)
            cols.append(QLatin1String(f.name));
        ddl += "CREATE TABLE " + QByteArray(t.name) + " (" + cols.join(',').toUtf8() + ");";
    }
    for (auto _ : st) {
        sqlite3* db = nullptr;
        sqlite3_open(QFile::encodeName(dir.filePath(QStringLiteral("b%1.bcd").arg(n++))).constData(), &db);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_exec(db, ddl.constData(), nullptr, nullptr, nullptr);
        sqlite3_stmt* p = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO PuljeData (PuljeNr) VALUES (?)", -1, &p, nullptr);
        // 99 pool rows, numbered 1 to 99.
        for (int i = 1; i <= 99; ++i) {
            sqlite3_bind_int(p, 1, i);
            sqlite3_step(p);
            sqlite3_reset(p);
        }
        sqlite3_finalize(p);
        sqlite3_prepare_v2(db, "INSERT INTO CupTabell (Nr, HLag, BLag, HPoeng, BPoeng, XFinale, CupPulje) "
                               "VALUES (?, '', '', 0, 0, 0, ?)", -1, &p, nullptr);
        // 8 cup pools of 32 rows each make 256 rows, numbered 1 to 32 within each pool.
        for (int c = 1; c <= 8; ++c)
            for (int i = 1; i <= 32; ++i) {
                sqlite3_bind_int(p, 1, i);
                sqlite3_bind_int(p, 2, c);
                sqlite3_step(p);
                sqlite3_reset(p);
            }
        sqlite3_finalize(p);
        // The last inserts and the COMMIT run as one multi-statement exec, so everything since
        // BEGIN lands in a single transaction.
        sqlite3_exec(db, "INSERT INTO CupPuljeData (PuljeNr) VALUES (1),(2),(3),(4),(5),(6),(7),(8);"
                         "INSERT INTO Versjon (TurneringsNavn, DatabaseID) VALUES ('Kvelmora', 23);"
                         "COMMIT;", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
}
BENCHMARK(BM_CreateBaselineSqlite)->Unit(benchmark::kMillisecond);
