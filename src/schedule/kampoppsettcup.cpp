/*
 * Builds and hands over the schedule of one cup round. The public entry point wraps a private run
 * in error handling. The run checks the court list and the round number, fills the match list
 * through the round's bracket loader, times it with Sett_Kamptider_Cup, places it in a fresh grid
 * with Plasser_Cuprunde and writes that grid before any listing. Timing must come before placing,
 * because each grid row copies its match's time and day. All state passes through the shared
 * ScheduleState in `app.schedule`, whose `OppsettLaget` flag tells the caller whether a round was
 * built.
 */
#include "schedule/kampoppsettcup.h"

#include "app/appstate.h"
#include "app/errorboundary.h"
#include "app/language.h"
#include "app/messageservice.h"
#include "app/numtext.h"
#include "app/schedulestate.h"
#include "database/database.h"
#include "schedule/baneliste.h"
#include "schedule/cupoppsett.h"
#include "schedule/kampliste.h"
#include "schedule/kampoppsettlagring.h"
#include "schedule/kampoppsettutdata.h"
#include "schedule/kamptider.h"
#include "schedule/plasseringsgrid.h"
#include "schedule/sprakvalg.h"

#include <map>

namespace kv {

namespace {

const LangText UgyldigRunde{"Kampoppsett ikke mulig", nullptr, "Competition setup not possible",
                            "Matchuppställning inte möjlig", "Ottelun asetus ei ole mahdollista"};

const LangText IngenLagTittel{"Kampoppsett", "Kampopsætning", "Competition setup", "Matchuppställning",
                              "Ottelun kokoonpano"};
const LangText IngenLagTekst{
    "Kampoppsett ikke mulig, ingen lag definert i puljen!",
    "Kampopsætning ikke mulig, ingen hold defineret i puljen!",
    "Competition setup not possible, no teams registered in the group!",
    "Matchuppställning inte möjlig, inga lag är registrerad i gruppen!",
    "Ottelun järjestäminen ei ole mahdollista, joukkueita ei ole rekisteröity ryhmään!",
};

// One row of the round table, picked by `CupRunde` minus 1. `maksBaner` caps the courts read for
// the round, and `kamper` and `lag` become the match and team counts of the schedule state.
struct Runde {
    int fraNr;      // first and last `CupTabell.Nr` of the round
    int tilNr;
    int lag;        // teams of the round
    int kamper;
    int maksBaner;
};

// Rounds 1 to 6: round of 32, round of 16, quarter-finals, semi-finals,
// final, bronze final.
constexpr Runde Runder[] = {
    {1, 16, 32, 16, 4}, {17, 24, 16, 8, 4}, {25, 28, 8, 4, 4}, {29, 30, 4, 2, 2}, {31, 31, 2, 1, 2}, {32, 32, 2, 1, 2},
};

// Refusals return early with `OppsettLaget` false and a warning. Database failures propagate to
// Generer_Kampoppsett_Cup, which catches them.
void kjor(AppState& app, MessageService& msg, KampoppsettUtdata& ut)
{
    ScheduleState& s = app.schedule;
    ScheduleSettings& inn = s.Innstillinger;
    // A court list the tables cannot keep stops the round before anything is
    // computed or written.
    if (const std::optional<QString> feil = banelisteFeil(inn.Bane, Banefelt::Bane, app.Sprak)) {
        s.OppsettLaget = false;
        msg.show(MsgIcon::Warning, banelisteFeilTittel(app.Sprak), *feil);
        return;
    }
    // Names are cleared and day 2 reset before the round check, so a refused round leaves no court
    // names or day-2 flag from an earlier run.
    s.Banenavn.fill(QString());
    s.OppsettLaget = true;
    s.AndreDag = false;
    // The interval text of the settings becomes the running interval; Sett_Kamptider_Cup reads day
    // 1's interval from here, not from the settings.
    s.Intervall = static_cast<int>(ValInt(inn.Intervall));
    ut.tomListe();

    if (app.cup.CupRunde < 1 || app.cup.CupRunde > 6) {
        s.OppsettLaget = false;
        msg.show(MsgIcon::Warning, QString(), kampoppsettTekst(app.Sprak, UgyldigRunde));
        return;
    }
    // The range check above keeps the index within the six entries: round 3 reads `Runder[2]`, 8
    // teams, 4 matches, at most 4 courts.
    const Runde& runde = Runder[app.cup.CupRunde - 1];
    s.OppsettFraNr = runde.fraNr;
    s.OppsettTilNr = runde.tilNr;

    const Baneliste baner = lesBaneliste(inn.Bane, runde.maksBaner, true);
    s.AntallBaner = baner.AntallBaner;
    s.Banenavn = baner.Banenavn;
    // The court list as read back replaces the setting, so later readers see the list this round
    // used.
    inn.Bane = baner.Bane;

    s.Kampliste.tom();
    s.AntallKamper = runde.kamper;
    s.AntallLag = runde.lag;
    Database& db = app.db();
    const int cupPulje = app.AktivCupPulje;
    // Rounds 5 and 6 share one loader, which `Bronsefinale` tells which final to load.
    switch (app.cup.CupRunde) {
    case 1: Cupoppsett_16delsfinale(s, db, cupPulje); break;
    case 2: Cupoppsett_8delsfinale(s, db, cupPulje); break;
    case 3: Cupoppsett_Kvartfinale(s, db, cupPulje); break;
    case 4: Cupoppsett_Semifinale(s, db, cupPulje); break;
    default: Cupoppsett_Finale(s, db, cupPulje, app.cup.Bronsefinale); break;
    }
    // Must come before Plasser_Cuprunde, whose rows copy `KampTid` and `Dag` from the match list.
    Sett_Kamptider_Cup(s);

    // The listing and the printout read the grid: it holds this round and
    // nothing of another pool's schedule.
    KampOppsettGrid grid;
    Plasser_Cuprunde(grid, s, cupPulje);
    Skriv_KampOppsett_FlereBaner(db, grid);

    // Any other `Utdata`, such as "Lagre", shows and prints nothing; the grid table is written in
    // every case.
    if (app.Utdata == QLatin1String("Skjerm")) {
        ut.Vis_Kampoppsett_En_Bane(runde.lag);
    } else if (app.Utdata == QLatin1String("Printer")) {
        ut.Vis_Kampoppsett_En_Bane(runde.lag);
        ut.Print_Kamprekkefolge(runde.lag);
    }
}

} // namespace

void Sett_Kamptider_Cup(ScheduleState& s)
{
    const ScheduleSettings& inn = s.Innstillinger;
    const int dag1Intervall = s.Intervall;
    const qint64 brudd = ValInt(inn.BruddDag2);
    // `BruddDag2` is read as HHMM: 1830 gives 60 * 18 + 30 = 1110 minutes, and 2430 gives 1470,
    // half past midnight of the next morning.
    const qint64 bruddMinutter = 60 * (brudd / 100) + brudd % 100;
    // Every match starts on day 1, so a match on a court above `AntallBaner` is never visited
    // below and keeps day 1.
    for (int i = 1; i <= s.AntallKamper; ++i)
        s.Kampliste[i].Dag = 1;

    for (int bane = 1; bane <= s.AntallBaner; ++bane) {
        // Each court runs its own clock from the day-1 start, so courts play side by side.
        Tidslinje klokke;
        klokke.start(inn.StartTid, pauseStartMinutter(inn.PauseStart));
        int intervall = dag1Intervall;
        bool andreDag = false;
        int dogn = 0; // midnights passed since the day began
        for (int i = 1; i <= s.AntallKamper; ++i) {
            KampInfo& k = s.Kampliste[i];
            if (k.BaneNr != bane)
                continue;
            // A match gets a time only with a positive start time and a non-zero interval; without
            // one it still gets its day and the pause check.
            bool skrives = inn.StartTid > 0 && intervall != 0;
            if (inn.ToDager && !andreDag && skrives) {
                // The clock's minutes since the first day's midnight: at 0100 after one midnight,
                // 60 + 1440 = 1500, which reaches a break of 2430 (1470).
                const qint64 forfall = 60 * klokke.timer() + klokke.minutter() + 1440 * dogn;
                if (forfall >= bruddMinutter) {
                    andreDag = true;
                    // The switching match itself runs at the day-2 start time, and `dogn` restarts
                    // because day-2 times count from their own midnight.
                    klokke.start(inn.StartTidDag2, pauseStartMinutter(inn.PauseStartDag2));
                    dogn = 0;
                    intervall = static_cast<int>(ValInt(inn.IntervallDag2));
                    skrives = inn.StartTid > 0 && intervall != 0;
                }
            }
            k.Dag = andreDag ? 2 : 1;
            if (klokke.pauseForfaller())
                klokke.taPause(strengtTall(andreDag ? inn.PauseVarighetDag2 : inn.PauseVarighet));
            if (skrives) {
                k.KampTid = klokke.tid();
                const double for_ = klokke.lopendeTid();
                klokke.fram(intervall);
                // A step that leaves the running time lower than before has crossed midnight and
                // adds a day for the break check; steps of a negative interval are not counted.
                if (intervall > 0 && klokke.lopendeTid() < for_)
                    ++dogn;
            }
        }
    }
    // Recomputed from the matches, so `AndreDag` is true only when some court actually reached the
    // break.
    s.AndreDag = false;
    for (int i = 1; i <= s.AntallKamper; ++i)
        s.AndreDag = s.AndreDag || s.Kampliste[i].Dag == 2;
}

void Plasser_Cuprunde(KampOppsettGrid& grid, const ScheduleState& s, int pulje)
{
    grid.tom();
    const auto rad = [&](const KampInfo& k) {
        GridRad r;
        r.Pulje = pulje;
        r.BaneNr = k.BaneNr;
        if (k.BaneNr >= 1 && k.BaneNr <= 6)
            r.BaneNavn = s.Banenavn[static_cast<size_t>(k.BaneNr - 1)];
        r.KampNr = k.KampNr;
        r.HLag = k.HLag;
        r.BLag = k.BLag;
        r.KampTid = k.KampTid;
        r.Dag = k.Dag;
        return r;
    };
    // The first pass adds one row per match with both status flags set, in match-list order.
    for (int i = 1; i <= s.AntallKamper; ++i) {
        GridRad r = rad(s.Kampliste[i]);
        r.Status1 = true;
        r.Status2 = true;
        grid.leggTil(std::move(r));
    }
    // Slot numbers count per court in list order: courts 1, 2, 1 give `Pos` 1, 1, 2.
    std::map<int, int> pos;
    for (int i = 1; i <= s.AntallKamper; ++i) {
        GridRad r = rad(s.Kampliste[i]);
        r.Pos = ++pos[r.BaneNr];
        grid.leggTil(std::move(r));
    }
}

void Generer_Kampoppsett_Cup(AppState& app, MessageService& msg, KampoppsettUtdata& ut)
{
    try {
        kjor(app, msg, ut);
    } catch (const DbException& e) {
        // Cleared before any rethrow, so the caller also sees that no round was built.
        app.schedule.OppsettLaget = false;
        // Any other database error is reported, or handed on when a transaction is open.
        if (e.error() != DbError::NoCurrentRecord) {
            // Inside a caller's transaction the failure goes on to the caller,
            // so that the transaction undoes every write that went before it.
            if (app.db().inTransaction())
                throw;
            reportError(app, msg, e);
            return;
        }
        // A round whose bracket rows are missing for the cup pool.
        msg.show(MsgIcon::Critical, kampoppsettTekst(app.Sprak, IngenLagTittel),
                 kampoppsettTekst(app.Sprak, IngenLagTekst));
    } catch (const std::exception& e) {
        // Errors that are not from the database follow the same rule: rethrown inside a
        // transaction, reported otherwise.
        app.schedule.OppsettLaget = false;
        if (app.db().inTransaction())
            throw;
        reportError(app, msg, e);
    }
}

} // namespace kv
