// Building the match list of a pool of 15 teams on 6 courts: the team names
// read from the tournament database, the round-robin order, the courts and
// the start times with a pause.

#include "database/database.h"
#include "app/tournamentfile.h"
#include "schedule/kamptider.h"
#include "app/schedulestate.h"
#include "schedule/serieoppsett.h"
#include "app/appstate.h"
#include "app/messageservice.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

static void BM_MatchList15TeamsOn6Courts(benchmark::State& st)
{
    QTemporaryDir dir;
    kv::AppState app;
    kv::SilentMessageService msg;
    app.AntallPuljer = 1;
    if (kv::Opprett_Ny_Database(app, msg, dir.filePath(QStringLiteral("bench.bcd"))) != kv::CreateResult::Created) {
        st.SkipWithError("creation failed");
        return;
    }
    kv::Database& db = app.db();
    db.transaction([&] {
        for (int nr = 1; nr <= 15; ++nr)
            db.exec(QStringLiteral("INSERT INTO SerieTabell (Pulje, Nr, Lag) VALUES (1, ?, ?)"),
                    {nr, QStringLiteral("Lag nummer %1").arg(nr)});
    });

    kv::ScheduleState& s = app.schedule;
    s.AntallBaner = 6;
    s.Intervall = 20;
    s.Innstillinger.StartTid = 930;
    s.Innstillinger.PauseStart = QStringLiteral("1200");
    s.Innstillinger.PauseVarighet = QStringLiteral("45");
    for (auto _ : st) {
        s.Kampliste.tom();
        kv::buildRoundRobin(s, db, 1, 15);
        kv::Sett_Kamptider(s);
        benchmark::DoNotOptimize(s.Kampliste[105].KampTid);
    }
    if (s.AntallKamper != 105 || s.Kampliste[105].KampTid.isEmpty())
        st.SkipWithError("the list was not built");
}
BENCHMARK(BM_MatchList15TeamsOn6Courts)->Unit(benchmark::kMicrosecond);
