#include "schedule/todager.h"

#include "app/appstate.h"
#include "app/language.h"
#include "app/messageservice.h"
#include "app/numtext.h"
#include "app/schedulestate.h"
#include "database/database.h"
#include "schedule/flyttkamper.h"
#include "schedule/kampoppsettlagring.h"
#include "schedule/kampoppsettliste.h"
#include "schedule/kampoppsettutdata.h"
#include "schedule/plasseringsgrid.h"
#include "schedule/sprakvalg.h"
#include "schedule/tidsrutenett.h"

#include <algorithm>
#include <map>

namespace kv {

namespace {

struct ToDagerMelding {
    int lag;
    LangText tittel;
    LangText tekst;
};

const ToDagerMelding ToDagerMeldinger[] = {
    {11,
     {"Kampoppsett 11 lag - 2 dager!",
      "Kampoppsett 11 lag - 2 dager!",
      "Competition setup 11 teams - 2 days!",
      "Matchuppställning 11 lag - 2 dager!",
      "Ottelun kokoonpano 11 joukkuetta - 2 päivää!"},
     {"Kampoppsett over 2 dager med 11 lag i puljen og spill på 5 eller 6 baner supporteres ikke!",
      "Kampoppsett over 2 dager med 11 hold i puljen og spill på 5 eller 6 baner supporteres ikke!",
      "Competition setup over 2 days with 11 teams in the group and play on 5 or 6 courts is not supported!",
      "Matchuppställning över 2 dagar med 11 lag i gruppen och spel på 5 eller 6 banor supporteres inte!",
      "Ottelun järjestäminen 2 päivän aikana 11 ryhmän kanssa ryhmässä ja 5 tai 6 kurssin pelejä ei tueta!"}},
    {15,
     {"Kampoppsett 15 lag - 2 dager!",
      "Kampoppsett 15 hold - 2 dager!",
      "Competition setup 15 teams - 2 days!",
      "Matchuppställning 15 lag - 2 dager!",
      "Ottelun kokoonpano 15 joukkuetta - 2 päivää!"},
     {"Kampoppsett over 2 dager med 15 lag i puljen og spill på 2 baner supporteres ikke!",
      "Kampoppsett over 2 dager med 15 hold i puljen og spill på 2 baner supporteres ikke!",
      "Competition setup over 2 days with 15 teams in the group and play on 2 courts is not supported!",
      "Matchuppställning över 2 dagar med 15 lag i gruppen och spel på 2 banor supporteres inte!",
      "Ottelun järjestäminen 2 päivän aikana 15 ryhmän kanssa ryhmässä, ja kahden kurssin pelejä ei tueta!"}},
    {10,
     {"Kampoppsett 10 lag!",
      "Kampoppsett 10 hold!",
      "Competition setup 10 teams!",
      "Matchuppställning 10 lag!",
      "Ottelun kokoonpano 10 joukkuetta!"},
     {"Kampoppsett med 10 lag i puljen kan spilles på maks. 5 baner!",
      "Kampoppsett med 10 hold i puljen kan spilles på maks. 5 baner!",
      "Competition setup with 10 teams in the group may use max. 5 courts!",
      "Matchuppställning med 10 lag i gruppen får spelas på max. 5 banor!",
      "Ottelun kokoonpano ryhmän 10 joukkueen kanssa voidaan pelata korkeintaan!"}},
    {9,
     {"Kampoppsett 9 lag!",
      "Kampoppsett 9 hold!",
      "Competition setup 9 teams!",
      "Matchuppställning 9 lag!",
      "Ottelun kokoonpano 9 joukkuetta!"},
     {"Kampoppsett med 9 lag i puljen kan spilles på maks. 4 baner!",
      "Kampoppsett med 9 hold i puljen kan spilles på maks. 4 baner!",
      "Competion setup with 9 teams in the group may use max. 4 courts!",
      "Matchuppställning med 9 lag i gruppen får spelas på max. 4 banor!",
      "Ottelun kokoonpano ryhmän 9 joukkueen kanssa voidaan pelata korkeintaan."}},
    {8,
     {"Kampoppsett 8 lag!",
      "Kampoppsett 8 hold!",
      "Competition setup 8 teams!",
      "Matchuppställning 8 lag!",
      "Ottelun kokoonpano 8 joukkuetta!"},
     {"Kampoppsett med 8 lag i puljen kan spilles på maks. 4 baner!",
      "Kampoppsett med 8 hold i puljen kan spilles på maks. 4 baner!",
      "Competition setup with 8 teams in the group may use max. 4 courts!",
      "Matchuppställning med 8 lag i gruppen får spelas på max. 4 banor!",
      "Ottelun kokoonpano ryhmän 8 joukkueen kanssa voidaan pelata korkeintaan!"}},
    {7,
     {"Kampoppsett 7 lag!",
      "Kampoppsett 7 hold!",
      "Competition setup 7 teams!",
      "Matchuppställning 7 lag!",
      "Ottelun kokoonpano 7 joukkuetta!"},
     {"Kampoppsett med 7 lag i puljen kan spilles på maks. 3 baner!",
      "Kampoppsett med 7 hold i puljen kan spilles på maks. 3 baner!",
      "Competition setup with 7 teams in the group may use max. 3 courts!",
      "Matchuppställning med 7 lag i gruppen får spelas på max. 3 banor!",
      "Ottelun kokoonpano ryhmän 7 joukkueen kanssa voidaan pelata korkeintaan. 3 kurssia!"}},
    {6,
     {"Kampoppsett 6 lag!",
      "Kampoppsett 6 hold!",
      "Competition setup 6 teams!",
      "Matchuppställning 6 lag!",
      "Ottelun kokoonpano 6 joukkuetta!"},
     {"Kampoppsett med 6 lag i puljen kan spilles på maks. 3 baner!",
      "Kampoppsett med 6 hold i puljen kan spilles på maks. 3 baner!",
      "Competition setup with 6 teams in the group may use max. 3 courts!",
      "Matchuppställning med 6 lag i gruppen får spelas på max. 3 banor!",
      "Ottelun kokoonpano ryhmän 6 joukkueen kanssa voidaan pelata korkeintaan. 3 kurssia!"}},
    {5,
     {"Kampoppsett 5 lag!",
      "Kampoppsett 5 hold!",
      "Competition setup 5 teams!",
      "Matchuppställning 5 lag!",
      "Ottelun kokoonpano 5 joukkuetta!"},
     {"Kampoppsett med 5 lag i puljen kan spilles på maks. 2 baner!",
      "Kampoppsett med 5 hold i puljen kan spilles på maks. 2 baner!",
      "Competition setup with 5 teams in the group may use max. 2 courts!",
      "Matchuppställning med 5 lag i gruppen får spelas på max. 2 banor!",
      "Ottelun kokoonpano ryhmän 5 joukkueen kanssa voidaan pelata korkeintaan. 2 kurssia!"}},
    {4,
     {"Kampoppsett 4 lag!",
      "Kampoppsett 4 hold!",
      "Competition setup 4 teams!",
      "Matchuppställning 4 lag!",
      "Ottelun kokoonpano 4 joukkuetta!"},
     {"Kampoppsett med 4 lag i puljen kan spilles på maks. 2 baner!",
      "Kampoppsett med 4 hold i puljen kan spilles på maks. 2 baner!",
      "Competition setup with 4 teams in the group may use max. 2 courts!",
      "Matchuppställning med 4 lag i gruppen får spelas på max. 2 banor!",
      "Ottelun kokoonpano ryhmän 4 joukkueen kanssa voidaan pelata korkeintaan. 2 kurssia!"}},
    {3,
     {"Kampoppsett 3 lag!",
      "Kampoppsett 3 hold!",
      "Competition setup 3 teams!",
      "Matchuppställning 3 lag!",
      "Ottelun kokoonpano 3 joukkuetta!"},
     {"Kampoppsett med 3 lag i puljen kan spilles på maks. 1 bane!",
      "Kampoppsett med 3 hold i puljen kan spilles på maks. 1 bane!",
      "Competition setup with 3 teams in the group may use max. 1 court!",
      "Matchuppställning med 3 lag i gruppen får spelas på max. 1 bana!",
      "Ottelun kokoonpano ryhmän 3 joukkueen kanssa voidaan pelata korkeintaan. 1 kappale!"}},
    {2,
     {"Kampoppsett 2 lag!",
      "Kampoppsett 2 hold!",
      "Competition setup 2 teams!",
      "Matchuppställning 2 lag!",
      "Ottelun kokoonpano 2 joukkuetta!"},
     {"Kampoppsett med 2 lag i puljen kan spilles på maks. 1 bane!",
      "Kampoppsett med 2 hold i puljen kan spilles på maks. 1 bane!",
      "Competition setup with 2 teams in the group may use max. 1 court!",
      "Matchuppställning med 2 lag i gruppen får spelas på max. 1 bana!",
      "Ottelun kokoonpano ryhmän 2 joukkueen kanssa voidaan pelata korkeintaan. 1 kappale!"}},
};

// Minutes from midnight of a time "hhmm" (a whole number, minutes carried
// into the hours), or none for a text that holds no time.
std::optional<int> minutter(const QString& tid)
{
    const QString t = tid.trimmed();
    if (t.isEmpty() || t.size() > 8 || !std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    return hhmmTilMinutter(t);
}

template <class Less>
std::vector<int> sortert(std::vector<int> rader, Less&& less)
{
    std::stable_sort(rader.begin(), rader.end(), std::forward<Less>(less));
    return rader;
}

Kampoppsett1Rad kampoppsett1Rad(const GridRad& r, int pulje, const QString& baneNavn)
{
    Kampoppsett1Rad k;
    k.PuljeNr = pulje;
    k.KampNr = r.KampNr;
    k.BaneNavn1 = baneNavn;
    k.HLag = r.HLag;
    k.BLag = r.BLag;
    k.BaneNr = r.BaneNr;
    k.KampTid = r.KampTid;
    k.Dag = r.Dag;
    return k;
}

QString baneOverskrift(const QString& sprak, const QString& navn, int bane, int dag)
{
    const QString avstand = bane <= 3 ? QStringLiteral("  (") : QStringLiteral(" (");
    switch (kampoppsettSprak(sprak)) {
    case Lang::Norsk:
    case Lang::Dansk: return QStringLiteral("Bane: ") + navn + avstand + QStringLiteral("Dag %1)").arg(dag);
    case Lang::Svensk: return QStringLiteral("Bana: ") + navn + avstand + QStringLiteral("Dag %1)").arg(dag);
    case Lang::Finnish:
        return QStringLiteral("Tuomioistuin: ") + navn + avstand + QStringLiteral("%1. päivä)").arg(dag);
    case Lang::English:
    case Lang::Other: break;
    }
    return QStringLiteral("Court: ") + navn + avstand + QStringLiteral("Day %1)").arg(dag);
}

// Minutes between two matches on day `dag`, for stepping a time on: the
// day's own interval, else the build's interval; 0 when neither is set.
int stegIntervall(const ScheduleState& s, int dag)
{
    const int i = Dagens_Intervall(s, dag);
    return i > 0 ? i : std::max(s.Intervall, 0);
}

// Whether a team of the match at index `i` plays at `tid` on day `dag` in
// another slot of a court.
bool spillerPa(const KampOppsettGrid& g, int i, const QString& tid, int dag)
{
    const double t = Val(tid);
    for (int j = 0; j < g.storrelse(); ++j) {
        const GridRad& r = g[j];
        if (j != i && !g.slettet(j) && r.rute() && r.paBane() && r.Dag == dag && g.tidTall(j) == t
            && kolliderer(g[i], r))
            return true;
    }
    return false;
}

// The waiting matches, in order of their positions, each to the end of the
// next court in turn (round again after the last court), one interval after
// the latest time of that court on the match's day, so that a court never
// holds two matches at one time; and on by one more interval while one of
// its teams already plays at that time. A court without a slot row that day
// is passed over; when no court has one, the court's latest time of either
// day counts.
void plasserVentende(KampOppsettGrid& g, const ScheduleState& s, int antallLag)
{
    const std::vector<int> ventende =
        sortert(g.velg([](const GridRad& r) { return r.rute() && r.BaneNr == VenteBane; }),
                [&](int a, int b) { return g[a].Pos.value_or(0) < g[b].Pos.value_or(0); });
    const int baner = s.AntallBaner;
    const auto sisteRad = [&](int bane, std::optional<int> dag) {
        std::optional<int> siste;
        for (int i : g.velg([&](const GridRad& r) { return r.rute() && r.BaneNr == bane && (!dag || r.Dag == *dag); })) {
            if (!siste || g[i].KampTid > g[*siste].KampTid)
                siste = i;
        }
        return siste;
    };
    int c = 1;
    for (int w : ventende) {
        const int dag = antallLag == 15 && baner == 6 ? 1 : g[w].Dag;
        std::optional<int> siste;
        int bane = 0;
        for (int forsok = 0; forsok < 2 * baner && !siste; ++forsok) {
            bane = c;
            c = c % baner + 1;
            siste = sisteRad(bane, forsok < baner ? std::optional<int>(dag) : std::nullopt);
        }
        if (!siste)
            break;
        // The match follows the last slot of the court; found on the other
        // day (its own day holds no slot), it plays on that day.
        const int paDag = g[*siste].Dag;
        QString tid;
        if (minutter(g[*siste].KampTid)) {
            const int steg = stegIntervall(s, paDag);
            tid = minutterTilHhmm(*minutter(g[*siste].KampTid) + steg);
            while (steg > 0 && spillerPa(g, w, tid, paDag))
                tid = minutterTilHhmm(*minutter(tid) + steg);
        }
        GridRad& rad = g[w];
        rad.BaneNr = bane;
        rad.KampTid = tid;
        rad.Dag = paDag;
    }
}

// The return setup of every court: each slot of the court once more, home
// and away exchanged, one interval apart, starting one interval after the
// latest time of this court and the courts before it.
// The return setup of a two-day listing is the normal half moved on in time:
// every time of the normal half (day 1 before day 2) becomes one return time,
// one interval after the one before, starting one interval after the latest
// normal time of all courts. Matches that share a time in the normal half
// share it in the return half, so no team and no court plays twice at one
// time. Empty slots hold no match and are not listed.
void returListe(const KampOppsettGrid& g, const ScheduleState& s, QStringList& linjer)
{
    const int intervall = static_cast<int>(ValInt(s.Innstillinger.Intervall));
    const auto tidspunkt = [&](int i) { return std::pair(g[i].Dag, minutter(g[i].KampTid).value_or(0)); };
    const std::vector<int> kamper = g.velg([](const GridRad& r) { return r.rute() && !r.tom(); });
    std::optional<int> grunnlag;
    std::map<std::pair<int, int>, int> returtider;
    for (int i : kamper) {
        if (!grunnlag || g.tidTall(i) > g.tidTall(*grunnlag))
            grunnlag = i;
        returtider[tidspunkt(i)] = 0;
    }
    int tid = grunnlag ? minutter(g[*grunnlag].KampTid).value_or(0) : 0;
    for (auto& [noekkel, retur] : returtider) {
        tid += intervall;
        retur = tid;
    }
    for (int c = 1; c <= s.AntallBaner; ++c) {
        linjer << QStringLiteral("Normaloppsett:") << QString() << QStringLiteral("Returoppsett:")
               << QStringLiteral("Bane: ") + s.banenavn(c);
        std::vector<int> rader;
        for (int i : kamper)
            if (g[i].BaneNr == c)
                rader.push_back(i);
        std::stable_sort(rader.begin(), rader.end(), [&](int a, int b) {
            if (tidspunkt(a) != tidspunkt(b))
                return tidspunkt(a) < tidspunkt(b);
            return g[a].KampNr < g[b].KampNr;
        });
        for (int i : rader) {
            const int r = returtider[tidspunkt(i)];
            const QString returTid = QString::number(r / 60) + QStringLiteral("%1").arg(r % 60, 2, 10, QLatin1Char('0'));
            linjer << kampLinje(g[i].KampNr, g[i].BLag, g[i].HLag, returTid, s.Innstillinger.EnkelUtskrift);
        }
        if (s.AntallBaner >= 2)
            linjer << QString(78, QLatin1Char('-'));
    }
}

} // namespace

std::optional<DagMelding> toDagerAvvisning(int lag, int baner, const QString& sprak)
{
    bool avvist = false;
    if (lag == 2 || lag == 3)
        avvist = baner > 1;
    else if (lag == 4 || lag == 5)
        avvist = baner > 2;
    else if (lag == 6 || lag == 7)
        avvist = baner > 3;
    else if (lag == 8 || lag == 9)
        avvist = baner > 4;
    else if (lag == 10)
        avvist = baner > 5;
    else if (lag == 11)
        avvist = baner == 5 || baner == 6;
    else if (lag == 15)
        avvist = baner == 2;
    if (!avvist)
        return std::nullopt;
    for (const ToDagerMelding& m : ToDagerMeldinger) {
        if (m.lag == lag)
            return DagMelding{kampoppsettTekst(sprak, m.tittel), kampoppsettTekst(sprak, m.tekst)};
    }
    return std::nullopt;
}

void Juster_Kamptid_Over_Midnatt(KampOppsettGrid& g, int pulje)
{
    for (int i : g.velg([&](const GridRad& r) { return r.Pulje == pulje && r.Pos.value_or(0) > 0; })) {
        QString& tid = g[i].KampTid;
        const QString timer = tid.left(2);
        for (int h = 0; h <= 6; ++h) {
            if (timer == QStringLiteral("0%1").arg(h)) {
                tid = QString::number(24 + h) + tid.right(2);
                break;
            }
        }
    }
}

void Juster_Kamptider_Dag2(KampOppsettGrid& g, const ScheduleState& s, int pulje)
{
    const ScheduleSettings& inn = s.Innstillinger;
    const int start = 60 * (inn.StartTidDag2 / 100) + inn.StartTidDag2 % 100;
    const std::vector<int> dag2 = sortert(g.velg([&](const GridRad& r) {
        return r.Pulje == pulje && r.Pos.value_or(0) > 0 && r.Dag == 2 && minutter(r.KampTid);
    }),
                                          [&](int a, int b) {
                                              return *minutter(g[a].KampTid) < *minutter(g[b].KampTid);
                                          });
    if (dag2.empty())
        return;
    const int forskyvning = *minutter(g[dag2.front()].KampTid) - start;
    const double pauseStart = Val(inn.PauseStartDag2);
    const int pause = static_cast<int>(ValInt(inn.PauseVarighetDag2));
    for (int i : dag2) {
        int m = *minutter(g[i].KampTid) - forskyvning;
        QString t = minutterTilHhmm(m);
        if (pauseStart < Val(t)) {
            m += pause;
            t = minutterTilHhmm(m);
        }
        g[i].KampTid = t;
    }
}

std::vector<Kampoppsett1Rad> Fordel_Kamper_ToDager(KampOppsettGrid& g, const ScheduleState& s, int pulje)
{
    Juster_Kamptid_Over_Midnatt(g, pulje);
    const double brudd = Val(s.Innstillinger.BruddDag2);
    // The clock of the continuous day starts again at 00 every midnight, and
    // the rewrite above lifts only the hours 00 to 06. So each court's rows
    // are followed in order of position (the waiting rows, which keep the
    // time of their position, likewise): a time earlier than the court's
    // previous one begins the next day, and it and every later time of the
    // court are written 24 hours on ("0700" becomes "3100") before they are
    // compared with the break time.
    std::map<int, std::vector<int>> baner;
    for (int i : g.velg([&](const GridRad& r) { return r.Pulje == pulje && r.Pos.value_or(0) > 0; }))
        baner[g[i].BaneNr].push_back(i);
    for (auto& [bane, rader] : baner) {
        std::stable_sort(rader.begin(), rader.end(), [&](int a, int b) { return *g[a].Pos < *g[b].Pos; });
        int dogn = 0;
        std::optional<double> forrige;
        for (int i : rader) {
            if (const std::optional<int> m = minutter(g[i].KampTid)) {
                const double tid = g.tidTall(i);
                if (forrige && tid < *forrige)
                    ++dogn;
                forrige = tid;
                if (dogn > 0)
                    g[i].KampTid = minutterTilHhmm(*m + 24 * 60 * dogn);
            }
            if (g.tidTall(i) >= brudd)
                g[i].Dag = 2;
        }
    }
    Juster_Kamptider_Dag2(g, s, pulje);

    std::vector<Kampoppsett1Rad> ut;
    const std::vector<int> rader = sortert(g.velg([&](const GridRad& r) {
        return r.Pulje == pulje && r.Pos.value_or(0) > 0 && r.BaneNr < VenteBane;
    }),
                                           [&](int a, int b) { return g[a].KampNr < g[b].KampNr; });
    for (int i : rader)
        ut.push_back(kampoppsett1Rad(g[i], pulje, s.banenavn(g[i].BaneNr)));
    return ut;
}

ToDagerListe Vis_Kampoppsett_ToDager(KampOppsettGrid& g, const ScheduleState& s, int pulje, int antallLag,
                                     const QString& sprak)
{
    ToDagerListe ut;
    plasserVentende(g, s, antallLag);

    // Numbers by day, court and time; an empty slot gets 0.
    int teller = 1;
    for (int i : sortert(g.velg([](const GridRad& r) { return r.rute(); }), [&](int a, int b) {
             const GridRad& x = g[a];
             const GridRad& y = g[b];
             if (x.Dag != y.Dag)
                 return x.Dag < y.Dag;
             if (x.BaneNr != y.BaneNr)
                 return x.BaneNr < y.BaneNr;
             return x.KampTid < y.KampTid;
         })) {
        if (g[i].tom())
            g[i].KampNr = 0;
        else
            g[i].KampNr = teller++;
    }

    if (s.Innstillinger.NormalPlussRetur)
        returListe(g, s, ut.linjer);

    switch (antallLag) {
    case 12: Flytt_Kamp57_12Lag(g, s, pulje); break;
    case 13: Flytt_Kamp77_13Lag(g, s, pulje); break;
    case 14: Flytt_Kamp82_87_14Lag(g, s, pulje); break;
    case 15: Flytt_Kamp97_105_15Lag(g, s, pulje); break;
    default: break;
    }

    for (int i : g.velg([](const GridRad& r) { return r.KampNr == 0; }))
        g.slett(i);

    bool dag2Listet = false;
    for (int dag = 1; dag <= 2; ++dag) {
        for (int c = 1; c <= s.AntallBaner; ++c) {
            ut.linjer << baneOverskrift(sprak, s.banenavn(c), c, dag);
            const std::vector<int> rader = sortert(g.velg([&](const GridRad& r) {
                return r.rute() && r.Dag == dag && r.Pos.value_or(0) > 0 && r.BaneNr == c;
            }),
                                                   [&](int a, int b) {
                                                       if (g[a].KampTid != g[b].KampTid)
                                                           return g[a].KampTid < g[b].KampTid;
                                                       return dag == 1 ? *g[a].Pos < *g[b].Pos
                                                                       : g[a].KampNr < g[b].KampNr;
                                                   });
            for (int i : rader) {
                const GridRad& r = g[i];
                ut.linjer << kampLinje(r.KampNr, r.HLag, r.BLag, r.KampTid, s.Innstillinger.EnkelUtskrift);
                ut.kampoppsett1.push_back(kampoppsett1Rad(r, pulje, s.banenavn(c)));
                dag2Listet = dag2Listet || dag == 2;
            }
        }
    }
    if (dag2Listet) {
        for (int i : g.velg([](const GridRad& r) { return r.Pos.value_or(0) > 0 && r.BaneNr >= 1 && r.BaneNr <= 6; }))
            g[i].BaneNavn = s.banenavn(g[i].BaneNr);
    }
    g.komprimer();
    return ut;
}

void skrivKampoppsett1(Database& db, const std::vector<Kampoppsett1Rad>& rader)
{
    const QString sql = QStringLiteral(
        "INSERT INTO KampOppsett1 (PuljeNr, KampNr, BaneNavn1, HLag, BLag, BaneNr, KampTid, Dag) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    for (const Kampoppsett1Rad& r : rader)
        db.exec(sql, {r.PuljeNr, r.KampNr, r.BaneNavn1, r.HLag, r.BLag, r.BaneNr, r.KampTid, r.Dag});
}

std::optional<DagMelding> toDagerForLang(const std::vector<Kampoppsett1Rad>& rader, const ScheduleSettings& inn,
                                        const QString& sprak)
{
    for (int dag = 1; dag <= 2; ++dag) {
        int siste = 0;
        for (const Kampoppsett1Rad& r : rader) {
            // An empty slot is no match: it lengthens no day.
            if (r.Dag == dag && !erTomRute(r.HLag))
                siste = std::max(siste, hhmmMinutter(r.KampTid).value_or(0));
        }
        if (auto nei = dognForLang(siste, dag == 1 ? inn.StartTid : inn.StartTidDag2, dag, sprak))
            return nei;
    }
    return std::nullopt;
}

std::optional<DagMelding> toDagerForLang(const KampOppsettGrid& g, int pulje, const ScheduleSettings& inn,
                                        const QString& sprak)
{
    std::vector<Kampoppsett1Rad> rader;
    for (int i : g.velg([&](const GridRad& r) {
             return r.rute() && r.Pulje == pulje && r.Pos.value_or(0) > 0 && r.BaneNr >= 1 && r.BaneNr <= 6;
         }))
        rader.push_back(kampoppsett1Rad(g[i], pulje, QString()));
    return toDagerForLang(rader, inn, sprak);
}

bool Generer_Kampoppsett_ToDager(AppState& app, MessageService& msg, KampoppsettUtdata& ut, KampOppsettGrid& grid,
                                 int pulje)
{
    ScheduleState& s = app.schedule;
    s.Intervall = static_cast<int>(ValInt(s.Innstillinger.Intervall));
    Database& db = app.db();

    if (const std::optional<DagMelding> nei = toDagerAvvisning(s.AntallLag, s.AntallBaner, app.Sprak)) {
        Skriv_KampOppsett_FlereBaner(db, grid);
        ut.tomListe();
        s.OppsettLaget = false;
        msg.show(MsgIcon::Information, nei->tittel, nei->tekst);
        return false;
    }

    const std::vector<Kampoppsett1Rad> kopi = Fordel_Kamper_ToDager(grid, s, pulje);
    s.AndreDag = grid.finnes([](const GridRad& r) { return r.Dag == 2 && r.Pos.value_or(0) > 0; });

    // A day of 24 hours or more is refused before anything is stored: the
    // stored schedule stays as it was.
    const auto forLang = [&](const std::vector<Kampoppsett1Rad>& rader) {
        const std::optional<DagMelding> nei = toDagerForLang(rader, s.Innstillinger, app.Sprak);
        if (!nei)
            return false;
        ut.tomListe();
        s.OppsettLaget = false;
        msg.show(MsgIcon::Critical, nei->tittel, nei->tekst);
        return true;
    };

    const bool liste = app.Utdata == QLatin1String("Skjerm") && !s.NormalOgRetur;
    if (liste) {
        const ToDagerListe l = Vis_Kampoppsett_ToDager(grid, s, pulje, s.AntallLag, app.Sprak);
        if (forLang(l.kampoppsett1))
            return false;
        db.transaction([&] {
            Skriv_KampOppsett_FlereBaner(db, grid);
            db.exec(QStringLiteral("DELETE FROM KampOppsett1"));
            skrivKampoppsett1(db, l.kampoppsett1);
        });
        ut.tomListe();
        // The caption names the pool listed now, not the one listed before.
        ut.settOppsettdata(oppsettdataTekst(app, s.AntallLag, s.AntallKamper));
        for (const QString& linje : l.linjer)
            ut.leggTilLinje(linje);
        return true;
    }
    // Printed or stored, the schedule is judged as its listing would show it
    // (the waiting matches at the ends of the courts), so that every road
    // refuses what the listing refuses.
    if (forLang(kopi))
        return false;
    {
        KampOppsettGrid prove = grid;
        if (forLang(Vis_Kampoppsett_ToDager(prove, s, pulje, s.AntallLag, app.Sprak).kampoppsett1))
            return false;
    }
    db.transaction([&] {
        Skriv_KampOppsett_FlereBaner(db, grid);
        skrivKampoppsett1(db, kopi);
    });
    if (app.Utdata == QLatin1String("Printer") && !s.NormalOgRetur)
        ut.Print_Kamprekkefolge(0);
    return true;
}

} // namespace kv
