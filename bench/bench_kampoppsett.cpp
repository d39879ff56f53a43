// The series driver end to end for 15 teams on 6 courts over two days: the
// teams counted, the list built and timed, placed, split, listed and written
// to the grid table and the print list. Beside it the same on one day; the
// plain SQLite baseline of the placement is BM_Plassering_SqliteBaseline.

#include "app/appstate.h"
#include "app/messageservice.h"
#include "app/tournamentfile.h"
#include "database/database.h"
#include "schedule/kampoppsettpulje.h"
#include "schedule/kampoppsettutdata.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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

void driver(benchmark::State& st, bool toDager)
{
    QTemporaryDir dir;
    kv::AppState app;
    kv::SilentMessageService msg;
    app.AntallPuljer = 1;
    if (kv::Opprett_Ny_Database(app, msg, dir.filePath(QStringLiteral("bench.bcd"))) != kv::CreateResult::Created) {
        st.SkipWithError("setup failed");
        return;
    }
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
    Linjer ut;
    for (auto _ : st) {
        kv::Generer_Kampoppsett_Pulje(app, msg, ut);
        benchmark::DoNotOptimize(ut.linjer);
    }
    if (!app.schedule.OppsettLaget)
        st.SkipWithError("the setup was not made");
    st.counters["lines"] = ut.linjer;
}

void BM_Kampoppsett_SeriesDriverTwoDays(benchmark::State& st) { driver(st, true); }
void BM_Kampoppsett_SeriesDriverOneDay(benchmark::State& st) { driver(st, false); }

} // namespace

BENCHMARK(BM_Kampoppsett_SeriesDriverTwoDays)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Kampoppsett_SeriesDriverOneDay)->Unit(benchmark::kMicrosecond);
