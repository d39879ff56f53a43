// The series driver end to end for 15 teams on 6 courts over two days: the
// teams counted, the list built and timed, placed, split, listed and written
// to the grid table and the print list. Beside it the same on one day, and a
// plain SQLite baseline that writes the rows the two-day run writes, in one
// transaction; the driver should stay within twice the baseline.

#include "app/appstate.h"
#include "app/messageservice.h"
#include "app/tournamentfile.h"
#include "database/database.h"
#include "schedule/kampoppsettpulje.h"
#include "schedule/kampoppsettutdata.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <vector>

namespace {

// Takes the lines of the listing and nothing else.
class Linjer : public kv::KampoppsettUtdata {
public:
    void tomListe() override { linjer = 0; }
    void leggTilLinje(const QString&) override { ++linjer; }
    void settOppsettdata(const QString&) override {}
    void Vis_Kampoppsett_FlereBaner() override {}
    void Vis_Kampoppsett_TiLag_FemBaner() override {}
    void Vis_Kampoppsett_En_Bane(int) override {}
    void Print_Kamprekkefolge(int) override {}
    int linjer = 0;
};

// A tournament with one pool of 15 teams on 6 courts, set for the driver.
bool forbered(kv::AppState& app, kv::MessageService& msg, const QString& fil, bool toDager)
{
    app.AntallPuljer = 1;
    if (kv::Opprett_Ny_Database(app, msg, fil) != kv::CreateResult::Created)
        return false;
    kv::Database& db = app.db();
    db.transaction([&] {
        for (int nr = 1; nr <= 15; ++nr)
            db.exec(QStringLiteral("INSERT INTO SerieTabell (Pulje, Nr, Lag) VALUES (1, ?, ?)"),
                    {nr, QStringLiteral("Lag nummer %1").arg(nr)});
    });
    app.AktivPulje = 1;
    app.Utdata = QStringLiteral("Skjerm");
    kv::ScheduleSettings& inn = app.schedule.Innstillinger;
    inn.Bane = QStringLiteral("Bane 1,Bane 2,Bane 3,Bane 4,Bane 5,Bane 6");
    inn.StartTid = 930;
    inn.Intervall = QStringLiteral("20");
    inn.PauseStart = QStringLiteral("1200");
    inn.PauseVarighet = QStringLiteral("45");
    inn.ToDager = toDager;
    inn.BruddDag2 = QStringLiteral("1100");
    inn.StartTidDag2 = 900;
    return true;
}

void driver(benchmark::State& st, bool toDager)
{
    QTemporaryDir dir;
    kv::AppState app;
    kv::SilentMessageService msg;
    if (!forbered(app, msg, dir.filePath(QStringLiteral("bench.bcd")), toDager)) {
        st.SkipWithError("setup failed");
        return;
    }
    Linjer ut;
    for (auto _ : st) {
        kv::Generer_Kampoppsett_Pulje(app, msg, ut);
        benchmark::DoNotOptimize(ut.linjer);
    }
    if (!app.schedule.OppsettLaget)
        st.SkipWithError("the setup was not made");
    st.counters["lines"] = ut.linjer;
}

// The rows of a table as the driver left them, and the statement that
// writes them again.
struct Tabell {
    QString navn;
    QStringList kolonner;
    std::vector<QVariantList> rader;
};

Tabell lesTabell(const kv::Database& db, const QString& navn)
{
    Tabell t{navn, db.columns(navn), {}};
    for (const kv::Row& r : db.query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(navn))) {
        QVariantList v;
        for (int i = 0; i < r.size(); ++i)
            v << r.at(i);
        t.rader.push_back(std::move(v));
    }
    return t;
}

// The two-day run's rows (the grid table and the print list) written through
// the SQLite library alone: both tables emptied and filled in one transaction.
void BM_Kampoppsett_SqliteBaselineTwoDays(benchmark::State& st)
{
    QTemporaryDir dir;
    kv::AppState app;
    kv::SilentMessageService msg;
    if (!forbered(app, msg, dir.filePath(QStringLiteral("bench.bcd")), true)) {
        st.SkipWithError("setup failed");
        return;
    }
    Linjer ut;
    kv::Generer_Kampoppsett_Pulje(app, msg, ut);
    if (!app.schedule.OppsettLaget) {
        st.SkipWithError("the setup was not made");
        return;
    }
    const std::vector<Tabell> tabeller{lesTabell(app.db(), QStringLiteral("KampOppsett_FlereBaner")),
                                       lesTabell(app.db(), QStringLiteral("KampOppsett1"))};
    const QString path = app.db().path();
    app.tournament.close();

    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        st.SkipWithError("open failed");
        return;
    }
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> lukk(db, sqlite3_close);
    kv::registerNorskCollation(db);
    std::vector<sqlite3_stmt*> innsett;
    for (const Tabell& t : tabeller) {
        QStringList spm;
        for (int i = 0; i < t.kolonner.size(); ++i)
            spm << QStringLiteral("?");
        const QByteArray sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(t.navn, t.kolonner.join(QLatin1Char(',')), spm.join(QLatin1Char(',')))
                                   .toUtf8();
        sqlite3_stmt* q = nullptr;
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &q, nullptr) != SQLITE_OK) {
            st.SkipWithError("prepare failed");
            return;
        }
        innsett.push_back(q);
    }
    bool feil = false;
    size_t rader = 0;
    for (auto _ : st) {
        sqlite3_exec(db, "BEGIN; DELETE FROM KampOppsett_FlereBaner; DELETE FROM KampOppsett1;", nullptr, nullptr,
                     nullptr);
        rader = 0;
        for (size_t n = 0; n < tabeller.size(); ++n) {
            sqlite3_stmt* q = innsett[n];
            for (const QVariantList& r : tabeller[n].rader) {
                sqlite3_reset(q);
                for (int i = 0; i < r.size(); ++i) {
                    const QVariant& v = r[i];
                    if (v.isNull()) {
                        sqlite3_bind_null(q, i + 1);
                    } else if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int) {
                        sqlite3_bind_int64(q, i + 1, v.toLongLong());
                    } else {
                        const QByteArray b = v.toString().toUtf8();
                        sqlite3_bind_text(q, i + 1, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
                    }
                }
                feil = feil || sqlite3_step(q) != SQLITE_DONE;
                ++rader;
            }
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    for (sqlite3_stmt* q : innsett)
        sqlite3_finalize(q);
    if (feil)
        st.SkipWithError("a row could not be written");
    st.counters["rows"] = static_cast<double>(rader);
}

void BM_Kampoppsett_SeriesDriverTwoDays(benchmark::State& st) { driver(st, true); }
void BM_Kampoppsett_SeriesDriverOneDay(benchmark::State& st) { driver(st, false); }

} // namespace

BENCHMARK(BM_Kampoppsett_SeriesDriverTwoDays)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Kampoppsett_SeriesDriverOneDay)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Kampoppsett_SqliteBaselineTwoDays)->Unit(benchmark::kMicrosecond);
