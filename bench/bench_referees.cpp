// The tournament report of 2,000 refereed results, written new and rewritten,
// beside plain SQLite writing the same rows in one transaction; and the
// referee register of 600 referees.

#include "app/appstate.h"
#include "app/messageservice.h"
#include "app/tournamentfile.h"
#include "database/database.h"
#include "referees/dommerregister.h"
#include "referees/rapportfil.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// A fixture tournament for the report and referee-register benchmarks: it creates a 20-pool
// database in a temporary folder and fills it in one transaction with Boccia pools, `dommere`
// referees and `resultater` results. Each benchmark builds one fixture outside its timed loop. It
// then either writes reports from the fixture's database with a header from hode(), or reads the
// referee register through Hent_Dommere. The SQLite baseline uses no fixture and writes its own
// file per iteration.
struct Turnering {
    QTemporaryDir dir;
    kv::AppState s;
    kv::SilentMessageService msg;
    explicit Turnering(int resultater, int dommere)
    {
        s.AntallPuljer = 20;
        // The rows are inserted only when the database was actually created.
        if (kv::Opprett_Ny_Database(s, msg, dir.filePath(QStringLiteral("t.bcd"))) != kv::CreateResult::Created)
            return;
        kv::Database& db = s.db();
        db.transaction([&] {
            for (int p = 1; p <= 20; ++p)
                db.exec(QStringLiteral("UPDATE PuljeData SET TypeSpill='BOCCIA' WHERE PuljeNr=?"), {p});
            for (int d = 1; d <= dommere; ++d)
                db.exec(QStringLiteral("INSERT INTO Dommere (DommerNR, Dommer_FNavn, Dommer_ENavn, Dommer_Boccia) "
                                       "VALUES (?, ?, ?, -1)"),
                        {d, QStringLiteral("Fornavn%1").arg(d), QStringLiteral("Etternavn%1").arg(d)});
            // Result r goes to pool 1 + r % 20 and names referee 1 + r % 600, so with 600 referees
            // every result points at an inserted referee; for r = 2000 that is pool 1, referee
            // 201, scores 5 and 0.
            for (int r = 1; r <= resultater; ++r)
                db.exec(QStringLiteral("INSERT INTO Resultater (Nr, Pulje, HLag, BLag, HPoeng, BPoeng, Dommer_Nr) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                        {r, 1 + r % 20, QStringLiteral("Hjemmelag %1").arg(r), QStringLiteral("Bortelag %1").arg(r),
                         r % 7, r % 5, 1 + r % 600});
        });
    }
    kv::RapportHode hode() const
    {
        // The tournament date is given both as display text and as a QDate.
        return {QStringLiteral("12. desember 2026"), QStringLiteral("Moss"), QStringLiteral("Cup"), QDate(2026, 12, 12)};
    }
};

void BM_RapportNy(benchmark::State& st)
{
    Turnering t(2000, 600);
    int n = 0;
    // Each iteration writes a fresh file (r0.drs, r1.drs, …), so every run measures writing a new
    // report, not rewriting one.
    for (auto _ : st)
        kv::skrivNyRapport(t.dir.filePath(QStringLiteral("r%1.drs").arg(n++)), t.s.db(), t.hode());
}
BENCHMARK(BM_RapportNy)->Unit(benchmark::kMillisecond);

void BM_RapportOmskrevet(benchmark::State& st)
{
    Turnering t(2000, 600);
    const QString fil = t.dir.filePath(QStringLiteral("r.drs"));
    // The report is written once before the loop, so every timed iteration rewrites a file that
    // already exists.
    kv::skrivNyRapport(fil, t.s.db(), t.hode());
    for (auto _ : st)
        kv::skrivOmRapport(fil, t.s.db(), t.hode());
}
BENCHMARK(BM_RapportOmskrevet)->Unit(benchmark::kMillisecond);

// The same two tables and 2,000 rows, written by plain SQLite in one transaction.
void BM_RapportSqlite(benchmark::State& st)
{
    QTemporaryDir dir;
    int n = 0;
    for (auto _ : st) {
        sqlite3* db = nullptr;
        // Each iteration opens a new file, so every run creates its tables from an empty database.
        sqlite3_open(QFile::encodeName(dir.filePath(QStringLiteral("b%1.drs").arg(n++))).constData(), &db);
        // The page size is set before any table exists so that it takes effect; BEGIN opens the
        // single transaction committed after the inserts.
        sqlite3_exec(db,
                     "PRAGMA page_size=4096; BEGIN;"
                     "CREATE TABLE Versjon (TurneringsDato TEXT, TurneringsSted TEXT, TurneringsNavn TEXT, "
                     "DatabaseID INTEGER, Status INTEGER, LagetDato TEXT, KvelmoraID TEXT);"
                     "INSERT INTO Versjon VALUES ('12. desember 2026', 'Moss', 'Cup', 1, 0, '2026-12-12', 'x');"
                     "CREATE TABLE DommerData (Dommernr INTEGER, Status INTEGER, Dommer_ForNavn TEXT, "
                     "Dommer_EtterNavn TEXT, Dommer_Lag TEXT, TurneringsDato TEXT, Turneringsnavn TEXT, HLag TEXT, "
                     "BLag TEXT, HPoeng INTEGER, BPoeng INTEGER, Typespill TEXT);",
                     nullptr, nullptr, nullptr);
        sqlite3_stmt* p = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO DommerData VALUES (?, 0, ?, ?, NULL, '12. desember 2026', 'Cup', ?, ?, ?, ?, "
                               "'BOCCIA')",
                           -1, &p, nullptr);
        // Rows use the same formulas as the fixture: referee 1 + r % 600 and scores r % 7 and r %
        // 5.
        for (int r = 1; r <= 2000; ++r) {
            const QByteArray f = QStringLiteral("Fornavn%1").arg(r).toUtf8(), e = QStringLiteral("Etternavn%1").arg(r).toUtf8(),
                             h = QStringLiteral("Hjemmelag %1").arg(r).toUtf8(),
                             b = QStringLiteral("Bortelag %1").arg(r).toUtf8();
            sqlite3_bind_int(p, 1, 1 + r % 600);
            // SQLITE_TRANSIENT makes SQLite copy the text, since the QByteArrays die at the end of
            // each loop pass.
            sqlite3_bind_text(p, 2, f.constData(), f.size(), SQLITE_TRANSIENT);
            sqlite3_bind_text(p, 3, e.constData(), e.size(), SQLITE_TRANSIENT);
            sqlite3_bind_text(p, 4, h.constData(), h.size(), SQLITE_TRANSIENT);
            sqlite3_bind_text(p, 5, b.constData(), b.size(), SQLITE_TRANSIENT);
            sqlite3_bind_int(p, 6, r % 7);
            sqlite3_bind_int(p, 7, r % 5);
            sqlite3_step(p);
            // Reset lets the prepared statement run again; the next pass rebinds every parameter.
            sqlite3_reset(p);
        }
        // The statement is finalized before COMMIT and close, since an unfinalized statement keeps
        // sqlite3_close from closing the connection.
        sqlite3_finalize(p);
        sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
}
BENCHMARK(BM_RapportSqlite)->Unit(benchmark::kMillisecond);

void BM_HentDommere(benchmark::State& st)
{
    Turnering t(2000, 600);
    for (auto _ : st) {
        const kv::Registerfyll f = kv::Hent_Dommere(t.s, t.msg);
        // Passing the row buffer to DoNotOptimize keeps the register read from being discarded as
        // unused.
        benchmark::DoNotOptimize(f.rader.data());
    }
}
BENCHMARK(BM_HentDommere)->Unit(benchmark::kMillisecond);

} // namespace
