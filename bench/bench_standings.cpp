// The standings engine: registering every result of a 15-team pool (standings,
// result row and head-to-head keys each time), one registration with what the
// result window refills after it (standings grid, results, referee grid), and
// recomputing the points of 99 pools of 15 teams; beside plain SQLite writing
// the same rows.

#include "database/database.h"
#include "app/tournamentfile.h"
#include "app/appstate.h"
#include "app/messageservice.h"
#include "standings/dommerliste.h"
#include "standings/resultatliste.h"
#include "standings/serietabellvisning.h"
#include "standings/standings.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

constexpr int AntallLag = 15;

QString lagNavn(int i)
{
    return QStringLiteral("Lag nummer %1").arg(i + 1);
}

// A tournament with `puljer` Boccia pools of 15 teams.
struct Turnering {
    QTemporaryDir dir;
    kv::AppState state;
    kv::SilentMessageService msg;

    explicit Turnering(int puljer)
    {
        state.AntallPuljer = puljer;
        kv::Opprett_Ny_Database(state, msg, dir.filePath(QStringLiteral("bench.bcd")));
        state.db().transaction([&] {
            for (int p = 1; p <= puljer; ++p) {
                state.db().exec(QStringLiteral("UPDATE PuljeData SET TypeSpill='BOCCIA', Tie_Break=-1 WHERE PuljeNr=?"), {p});
                for (int i = 0; i < AntallLag; ++i)
                    state.db().exec(QStringLiteral("INSERT INTO SerieTabell (Pulje, Nr, Lag, Kamper, Seire, Uavgjort, "
                                                   "Tap, HPoeng, BPoeng, Poeng) VALUES (?, ?, ?, 0, 0, 0, 0, 0, 0, 0)"),
                                    {p, i + 1, lagNavn(i)});
            }
        });
        state.AktivPulje = 1;
        state.AktivTypeSpill = QStringLiteral("BOCCIA");
        state.TieBreakAktiv = true;
    }

    // A connection of its own to the same file, for the plain-SQLite baselines.
    sqlite3* raw()
    {
        if (!m_raw) {
            sqlite3_open_v2(QFile::encodeName(state.Databasefil).constData(), &m_raw, SQLITE_OPEN_READWRITE, nullptr);
            kv::registerNorskCollation(m_raw);
        }
        return m_raw;
    }
    ~Turnering() { sqlite3_close_v2(m_raw); }
    sqlite3* m_raw = nullptr;

    void nullstill()
    {
        state.db().exec(QStringLiteral("DELETE FROM Resultater"));
        state.db().exec(QStringLiteral("UPDATE SerieTabell SET Kamper=0, Seire=0, Uavgjort=0, Tap=0, HPoeng=0, "
                                       "BPoeng=0, Poeng=0, TB_S=NULL, TB_T=NULL, Sortering1=0, Sortering2=''"));
    }
};

// The 105 matches of a round robin of 15, with varied scores and some draws.
std::vector<kv::Kampresultat> kamper()
{
    std::vector<kv::Kampresultat> out;
    int n = 0;
    for (int a = 0; a < AntallLag; ++a)
        for (int b = a + 1; b < AntallLag; ++b, ++n) {
            const int h = n % 5, bp = n % 4 == 0 ? h : (n * 3) % 5;
            out.push_back({lagNavn(a), lagNavn(b), QString::number(h), QString::number(bp), n % 2 == 0, n % 2 == 1,
                           QString()});
        }
    return out;
}

void BM_RegistrerHelPulje(benchmark::State& st)
{
    Turnering t(1);
    const auto alle = kamper();
    for (auto _ : st) {
        st.PauseTiming();
        t.nullstill();
        st.ResumeTiming();
        for (const auto& k : alle)
            if (!kv::registrerResultat(t.state, t.msg, k, {}))
                st.SkipWithError("registration failed");
    }
    st.SetItemsProcessed(st.iterations() * int64_t(alle.size()));
}
BENCHMARK(BM_RegistrerHelPulje)->Unit(benchmark::kMillisecond);

// One registration in a pool that already holds 104 results, each with one of
// 30 Boccia referees, followed by the rows the result window refills from: the
// standings grid with its pick list, the pool's results and the referee grid
// with every referee's count.
void BM_EnRegistreringMedTabell(benchmark::State& st)
{
    Turnering t(1);
    t.state.db().transaction([&] {
        for (int d = 1; d <= 30; ++d)
            t.state.db().exec(QStringLiteral("INSERT INTO Dommere (DommerNR, Dommer_FNavn, Dommer_ENavn, Dommer_Boccia) "
                                             "VALUES (?, 'Fornavn', ?, -1)"),
                              {d, QStringLiteral("Etternavn %1").arg(d)});
    });
    auto alle = kamper();
    for (size_t i = 0; i < alle.size(); ++i)
        alle[i].dommerNr = QString::number(i % 30 + 1);
    const kv::Kampresultat siste = alle.back();
    alle.pop_back();
    for (const auto& k : alle)
        kv::registrerResultat(t.state, t.msg, k, {});
    for (auto _ : st) {
        kv::registrerResultat(t.state, t.msg, siste, {});
        const kv::Database& db = t.state.db();
        benchmark::DoNotOptimize(kv::Fyll_Resultater_Pulje(db, 1));
        benchmark::DoNotOptimize(kv::byggSerieTabell(db, 1, t.state.Sprak, {}));
        benchmark::DoNotOptimize(kv::Fyll_Dommerliste(db, 1, t.state.Sprak));
        st.PauseTiming();
        kv::taTilbakeResultat(t.state, kv::resultaterIPulje(t.state.db(), 1).back().id);
        st.ResumeTiming();
    }
}
BENCHMARK(BM_EnRegistreringMedTabell)->Unit(benchmark::kMicrosecond);

void BM_BeregnPoengAllePuljer(benchmark::State& st)
{
    Turnering t(99);
    t.state.db().exec(QStringLiteral("UPDATE SerieTabell SET Kamper=14, Seire=Nr/2, Uavgjort=3, Tap=11-Nr/2, TB_S='1', TB_T='1'"));
    int w = 2;
    for (auto _ : st) {
        // Alternate the points for a win, so that every row is rewritten.
        t.state.SeierPoengBoccia = w = 5 - w;
        kv::Beregn_Poeng(t.state, 0);
    }
    st.SetItemsProcessed(st.iterations() * 99 * AntallLag);
}
BENCHMARK(BM_BeregnPoengAllePuljer)->Unit(benchmark::kMillisecond);

// Plain SQLite: the same two row updates and one insert per result, each
// result in its own transaction, without reading anything back.
void BM_BaselineRegistrerHelPulje(benchmark::State& st)
{
    Turnering t(1);
    sqlite3* db = t.raw();
    const auto alle = kamper();
    sqlite3_stmt* upd = nullptr;
    sqlite3_stmt* ins = nullptr;
    sqlite3_prepare_v2(db, "UPDATE SerieTabell SET Kamper=Kamper+1, Seire=Seire+?, HPoeng=HPoeng+?, BPoeng=BPoeng+?, "
                           "Poeng=Poeng+? WHERE Pulje=1 AND Lag=?", -1, &upd, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO Resultater (Nr, Pulje, HLag, BLag, HPoeng, BPoeng) VALUES (?, 1, ?, ?, ?, ?)", -1,
                       &ins, nullptr);
    for (auto _ : st) {
        st.PauseTiming();
        t.nullstill();
        st.ResumeTiming();
        int nr = 0;
        for (const auto& k : alle) {
            const QByteArray h = k.hLag.toUtf8(), b = k.bLag.toUtf8();
            const int hp = k.hPoeng.toInt(), bp = k.bPoeng.toInt();
            sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
            for (int side = 0; side < 2; ++side) {
                const int egne = side ? bp : hp, andre = side ? hp : bp;
                sqlite3_bind_int(upd, 1, egne > andre);
                sqlite3_bind_int(upd, 2, egne);
                sqlite3_bind_int(upd, 3, andre);
                sqlite3_bind_int(upd, 4, egne > andre ? 3 : egne == andre ? 1 : 0);
                const QByteArray& lag = side ? b : h;
                sqlite3_bind_text(upd, 5, lag.constData(), lag.size(), SQLITE_TRANSIENT);
                sqlite3_step(upd);
                sqlite3_reset(upd);
            }
            sqlite3_bind_int(ins, 1, ++nr);
            sqlite3_bind_text(ins, 2, h.constData(), h.size(), SQLITE_TRANSIENT);
            sqlite3_bind_text(ins, 3, b.constData(), b.size(), SQLITE_TRANSIENT);
            sqlite3_bind_int(ins, 4, hp);
            sqlite3_bind_int(ins, 5, bp);
            sqlite3_step(ins);
            sqlite3_reset(ins);
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        }
    }
    sqlite3_finalize(upd);
    sqlite3_finalize(ins);
    st.SetItemsProcessed(st.iterations() * int64_t(alle.size()));
}
BENCHMARK(BM_BaselineRegistrerHelPulje)->Unit(benchmark::kMillisecond);

// Plain SQLite: one statement rewriting the points of every row, in one transaction.
void BM_BaselineBeregnPoeng(benchmark::State& st)
{
    Turnering t(99);
    sqlite3* db = t.raw();
    t.state.db().exec(QStringLiteral("UPDATE SerieTabell SET Kamper=14, Seire=Nr/2, Uavgjort=3, Tap=11-Nr/2"));
    int w = 2;
    for (auto _ : st) {
        w = 5 - w;
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "UPDATE SerieTabell SET Poeng=Uavgjort+?*Seire", -1, &s, nullptr);
        sqlite3_bind_int(s, 1, w);
        sqlite3_step(s);
        sqlite3_finalize(s);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    st.SetItemsProcessed(st.iterations() * 99 * AntallLag);
}
BENCHMARK(BM_BaselineBeregnPoeng)->Unit(benchmark::kMillisecond);

} // namespace
