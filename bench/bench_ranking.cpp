// Ranking lists: the snake seeding of 500 selected players into 10 pools, and a
// move-all of a 500-entry class into the selection list; beside plain SQLite
// inserting the same rows in one transaction.

#include "app/appstate.h"
#include "app/messageservice.h"
#include "app/tournamentfile.h"
#include "database/database.h"
#include "ranking/klassedata.h"
#include "ranking/klasser.h"
#include "ranking/rankingliste.h"
#include "ranking/seeding.h"
#include "ranking/utvalg.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// Entries per filled class and rows per baseline iteration. It also scales the items-processed
// counters.
constexpr int Antall = 500;

// Fixture: a tournament with 10 pools and the ranking classes created, plus a raw SQLite
// connection to the same file that opens only when first requested.
struct Turnering {
    QTemporaryDir dir;
    kv::AppState state;
    kv::SilentMessageService msg;
    // Null until raw() first opens it. The destructor closes it.
    sqlite3* m_raw = nullptr;

    Turnering()
    {
        state.AntallPuljer = 10;
        kv::Opprett_Ny_Database(state, msg, dir.filePath(QStringLiteral("bench.bcd")));
        // The ranking classes are created in the file just made above.
        kv::Opprett_Rankingklasser(state.db());
    }
    // sqlite3_close_v2 does nothing on a null handle, so this is harmless when raw() was never
    // called.
    ~Turnering() { sqlite3_close_v2(m_raw); }

    sqlite3* raw()
    {
        if (!m_raw) {
            // Opens the program's own file read-write without creating it. The connection lasts as
            // long as the fixture.
            sqlite3_open_v2(QFile::encodeName(state.Databasefil).constData(), &m_raw, SQLITE_OPEN_READWRITE, nullptr);
            kv::registerNorskCollation(m_raw);
        }
        return m_raw;
    }

    // 500 entries of a class: 400 ranked, 100 drawn; class 99 is the selection list.
    void fyllKlasse(int klasse)
    {
        // Ranking and SerieTabell are both cleared first, so every fill starts from the same
        // state.
        kv::Database& db = state.db();
        db.transaction([&] {
            db.exec(QStringLiteral("DELETE FROM Ranking"));
            db.exec(QStringLiteral("DELETE FROM SerieTabell"));
            // Entries 1 to 400 get Rank_Nr equal to their number and a null Trukket. Entries 401
            // to 500 get a null Rank_Nr and Trukket 1 to 100. For example, entry 450 is unranked
            // with Trukket 50.
            for (int i = 1; i <= Antall; ++i)
                db.exec(QStringLiteral("INSERT INTO Ranking (Nr, ForNavn, EtterNavn, Klubb, Rank_Nr, Trukket, KlasseNr, "
                                       "Opt1, Opt2) VALUES (?, ?, ?, ?, ?, ?, ?, 0, 0)"),
                        {i, QStringLiteral("Fornavn %1").arg(i), QStringLiteral("Etternavn"),
                         QStringLiteral("Klubb %1").arg(i % 40), i <= 400 ? QVariant(i) : QVariant(),
                         i <= 400 ? QVariant() : QVariant(i - 400), klasse});
        });
    }
};

// Refills the selection list with timing paused, so each timed seeding starts from the same 500
// entries.
void BM_Seeding500Til10Puljer(benchmark::State& st)
{
    Turnering t;
    const kv::Seedingvalg valg{"1,2,3,4,5,6,7,8,9,10", "Klasse 1 (BC1)", "BOCCIA", kv::IndividueltSpill, true,
                               "SENIOR"};
    for (auto _ : st) {
        st.PauseTiming();
        t.fyllKlasse(kv::Utvalgsklasse);
        st.ResumeTiming();
        // A false return from the seeding marks the run as failed.
        if (!kv::Overfor_Til_Puljer(t.state, t.msg, valg))
            st.SkipWithError("seeding refused");
    }
    // Reporting 500 items per iteration gives entries per second in the output.
    st.SetItemsProcessed(st.iterations() * Antall);
}
BENCHMARK(BM_Seeding500Til10Puljer)->Unit(benchmark::kMillisecond);

// Refilling class 1 and finding its first unmarked row are untimed. Only the move of all entries
// into the selection list is measured.
void BM_FlyttAlle500(benchmark::State& st)
{
    Turnering t;
    for (auto _ : st) {
        st.PauseTiming();
        t.fyllKlasse(1);
        // front() needs at least one row, and the 500 rows just inserted supply it.
        const kv::Gridrad forste = kv::umarkerteRader(t.state.db(), 1).front();
        st.ResumeTiming();
        // The return value is taken as the number of entries moved, and anything but 500 fails the
        // run.
        if (kv::flyttAlle(t.state.db(), t.msg, 1, forste) != Antall)
            st.SkipWithError("not every entry moved");
    }
    st.SetItemsProcessed(st.iterations() * Antall);
}
BENCHMARK(BM_FlyttAlle500)->Unit(benchmark::kMillisecond);

// Plain SQLite: the 500 standings rows of a seeding inserted in one transaction.
void BM_BaselineSerieTabell500(benchmark::State& st)
{
    Turnering t;
    sqlite3* db = t.raw();
    sqlite3_stmt* ins = nullptr;
    // Prepared once and reused for every row. Only four values are bound, and the score columns
    // are literal zeros.
    sqlite3_prepare_v2(db, "INSERT INTO SerieTabell (Nr, Lag, Lag2, Pulje, Kamper, Seire, Uavgjort, Tap, HPoeng, "
                           "BPoeng, Poeng) VALUES (?, ?, ?, ?, 0, 0, 0, 0, 0, 0, 0)", -1, &ins, nullptr);
    for (auto _ : st) {
        st.PauseTiming();
        // Clearing the table is untimed, while BEGIN, the 500 inserts and COMMIT are timed.
        sqlite3_exec(db, "DELETE FROM SerieTabell", nullptr, nullptr, nullptr);
        st.ResumeTiming();
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (int i = 1; i <= Antall; ++i) {
            const QByteArray lag = QStringLiteral("Fornavn %1 Etternavn").arg(i).toUtf8();
            const QByteArray klubb = QStringLiteral("Klubb %1").arg(i % 40).toUtf8();
            sqlite3_bind_int(ins, 1, i);
            sqlite3_bind_text(ins, 2, lag.constData(), lag.size(), SQLITE_TRANSIENT);
            sqlite3_bind_text(ins, 3, klubb.constData(), klubb.size(), SQLITE_TRANSIENT);
            // i % 10 + 1 spreads rows over pools 1 to 10. For example, entry 1 goes to pool 2 and
            // entry 10 to pool 1.
            sqlite3_bind_int(ins, 4, i % 10 + 1);
            sqlite3_step(ins);
            // Resetting after each step lets the next row rebind the same prepared statement.
            sqlite3_reset(ins);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(ins);
    st.SetItemsProcessed(st.iterations() * Antall);
}
BENCHMARK(BM_BaselineSerieTabell500)->Unit(benchmark::kMillisecond);

// Plain SQLite: the 500 selection rows of a move-all inserted in one transaction.
void BM_BaselineUtvalg500(benchmark::State& st)
{
    Turnering t;
    sqlite3* db = t.raw();
    sqlite3_stmt* ins = nullptr;
    // Every row goes into class 99, the selection list in this fixture, with a null Trukket.
    sqlite3_prepare_v2(db, "INSERT INTO Ranking (Nr, ForNavn, EtterNavn, Klubb, Rank_Nr, Trukket, KlasseNr, Opt1, Opt2) "
                           "VALUES (?, ?, 'Etternavn', ?, ?, NULL, 99, 0, 0)", -1, &ins, nullptr);
    for (auto _ : st) {
        st.PauseTiming();
        sqlite3_exec(db, "DELETE FROM Ranking", nullptr, nullptr, nullptr);
        st.ResumeTiming();
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (int i = 1; i <= Antall; ++i) {
            const QByteArray navn = QStringLiteral("Fornavn %1").arg(i).toUtf8();
            const QByteArray klubb = QStringLiteral("Klubb %1").arg(i % 40).toUtf8();
            sqlite3_bind_int(ins, 1, i);
            sqlite3_bind_text(ins, 2, navn.constData(), navn.size(), SQLITE_TRANSIENT);
            sqlite3_bind_text(ins, 3, klubb.constData(), klubb.size(), SQLITE_TRANSIENT);
            // Rank_Nr equals the entry number for all 500 rows.
            sqlite3_bind_int(ins, 4, i);
            sqlite3_step(ins);
            sqlite3_reset(ins);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(ins);
    st.SetItemsProcessed(st.iterations() * Antall);
}
BENCHMARK(BM_BaselineUtvalg500)->Unit(benchmark::kMillisecond);

} // namespace
