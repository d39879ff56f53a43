/*
 * Turns the placement grid into schedule listings. Completion passes finish a grid after
 * placement: they continue times over midnight, place waiting matches, number the matches and drop
 * empty rows. Data functions gather each court's matches, and an optional return half, into an
 * `Oppsettliste`, and line functions format it as fixed-width text. `Vis_Kampoppsett_FlereBaner`
 * ties these together and writes the completed grid back. Check functions run the same completion
 * on a copy to refuse schedules lasting a day or more, and `Returpass` reruns a generator with the
 * return-setup times.
 */
#include "schedule/kampoppsettliste.h"

#include "app/appstate.h"
#include "app/language.h"
#include "app/numtext.h"
#include "app/schedulestate.h"
#include "database/database.h"
#include "schedule/flyttkamper.h"
#include "schedule/kampoppsettcup.h"
#include "schedule/kampoppsettlagring.h"
#include "schedule/kampoppsettpulje.h"
#include "schedule/kampoppsettutdata.h"
#include "schedule/plasseringsgrid.h"
#include "schedule/puljefelt.h"
#include "schedule/sprakvalg.h"
#include "schedule/tidsrutenett.h"

#include <algorithm>
#include <map>

namespace kv {

namespace {

// Sorts a copy of grid indices; a stable sort keeps rows that compare equal in their grid order.
std::vector<int> sortert(std::vector<int> v, const auto& mindre)
{
    std::stable_sort(v.begin(), v.end(), mindre);
    return v;
}

Listekamp listekamp(const GridRad& r)
{
    // Carries the fields the listings show, the day included.
    return Listekamp{r.KampNr, r.HLag, r.BLag, r.KampTid, r.BaneNr, r.Dag};
}

bool ventende(const GridRad& r)
{
    // A waiting match is a slot row still on the waiting court `VenteBane`.
    return r.rute() && r.BaneNr == VenteBane;
}

} // namespace

// ---- Lines

namespace {

QString oppsettdataTekst(const QString& pulje, int antallLag, int antallKamper)
{
    return pulje + QStringLiteral(",    Antall lag : ") + Str(antallLag) + QStringLiteral(",   Antall kamper : ")
           + Str(antallKamper);
}

} // namespace

QString oppsettdataTekst(int pulje, int antallLag, int antallKamper)
{
    return oppsettdataTekst(QStringLiteral("Pulje : ") + Str(pulje), antallLag, antallKamper);
}

QString oppsettdataTekst(const AppState& app, int antallLag, int antallKamper)
{
    // Outside cup mode the heading names the ordinary active pool.
    if (!app.Cupmodus)
        return oppsettdataTekst(app.AktivPulje, antallLag, antallKamper);
    QString pulje = QStringLiteral("Cup Pulje : ") + Str(app.AktivCupPulje);
    const QString runde = cuprundenavn(app.cup.CupRunde);
    // A cup heading adds the round's name when there is one: round 3 appends " - Kvart finale".
    if (!runde.isEmpty())
        pulje += QStringLiteral(" - ") + runde;
    return oppsettdataTekst(pulje, antallLag, antallKamper);
}

QString cuprundenavn(int cupRunde)
{
    static const char* navn[] = {"16 dels finale", "8 dels finale", "Kvart finale",
                                 "Semi finale", "Finale", "Bronse finale"};
    // A round outside 1 to 6 gives an empty name, and the heading then leaves out the round.
    return cupRunde >= 1 && cupRunde <= 6 ? QString::fromUtf8(navn[cupRunde - 1]) : QString();
}

const QString& kolonneOverskrift()
{
    // Built once on the first call and shared by every later call.
    static const QString tekst = QStringLiteral("Nr.") + QString(4, QLatin1Char(' ')) + QStringLiteral("Hjemmelag")
                                 + QString(37, QLatin1Char(' ')) + QStringLiteral("Bortelag")
                                 + QString(46, QLatin1Char(' ')) + QStringLiteral("Resultat  KampTid");
    return tekst;
}

QString kampLinje(int nr, const QString& hjemme, const QString& borte, const QString& tid, bool utenTid)
{
    // Number 7 gives "  7"; 0 or less gives three spaces. Each team name is cut or padded to 28
    // characters, so the columns line up whatever the name lengths.
    QString linje = nr > 0 ? QString::number(nr).rightJustified(3) : QStringLiteral("   ");
    linje += QStringLiteral("    ") + hjemme.leftJustified(28, QLatin1Char(' '), true)
             + borte.leftJustified(28, QLatin1Char(' '), true);
    // With `utenTid` the line ends after the away team, with no separator and no time.
    if (!utenTid)
        linje += QStringLiteral("     -     ") + tid;
    return linje;
}

QString ventendeLinje(const QString& hlag, const QString& blag)
{
    // Seven spaces stand where kampLinje puts the three-character number and its four-space gap.
    return QString(7, QLatin1Char(' ')) + hlag.leftJustified(28, QLatin1Char(' '), true)
           + blag.leftJustified(28, QLatin1Char(' '), true);
}

std::optional<QString> dagBaneOverskrift(const QString& sprak, const QString& navn, int bane, int dag)
{
    // Courts 1 to 3 get two spaces before the parenthesis and higher courts one.
    const QString avstand = bane <= 3 ? QStringLiteral("  (") : QStringLiteral(" (");
    const QString d = QString::number(dag);
    switch (langOf(sprak, Chinese::Plain)) {
    case Lang::Norsk:
    case Lang::Dansk: return QStringLiteral("Bane: ") + navn + avstand + QStringLiteral("Dag ") + d + u')';
    case Lang::Svensk: return QStringLiteral("Bana: ") + navn + avstand + QStringLiteral("Dag ") + d + u')';
    case Lang::Finnish:
        return QStringLiteral("Tuomioistuin: ") + navn + avstand + d + QStringLiteral(". päivä)");
    case Lang::English: {
        const QString ord = dag == 1 && bane == 2 ? QStringLiteral("Track: ") : QStringLiteral("Court: ");
        return ord + navn + avstand + QStringLiteral("Day ") + d + u')';
    }
    // Any other language gets no heading, and skjermLinjer then writes no line for the block.
    case Lang::Other: break;
    }
    return std::nullopt;
}

QString returTid(int minutter)
{
    // Hours are not zero-padded: 1470 minutes give "2430", 545 give "905".
    const int h = minutter / 60;
    const int m = minutter - 60 * h;
    return QString::number(h) + QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
}

std::optional<QString> antallMelding(const QString& sprak, int hoyeste, int antallKamper)
{
    // Equal counts give no message; otherwise the highest match number found differs from the
    // pool's count.
    if (hoyeste == antallKamper)
        return std::nullopt;
    struct Deler {
        const char* en;
        const char* to;
        const char* tre;
    };
    static const Deler no{"Feil ifm kampoppsett, kamper i kampoppsett= ", ", det skal være : ",
                          "Prøv å redusere antall baner, kjør kampoppsett på nytt"};
    static const Deler da{"Forkert ifm Kampprogram, kamper i Kampprogram= ", ", det skal være : ",
                          "Prøv å redusere antall baner, kør Kampprogram på nytt"};
    static const Deler en{"Failed to create a setup, matches in setup= ", ", it shall be : ",
                          "Try to reduce number of courts, run competition setup again"};
    static const Deler sv{"Fel ifm matchuppställning, matcher i matchuppställningen= ", ", det skall vara : ",
                          "Prova att redusera antal banor, kör matchuppställning igen"};
    static const Deler fi{"Virheet ottelun kokoonpanossa, ottelut ottelun kokoonpanossa = ", ", sen pitäisi olla : ",
                          "Yritä vähentää kurssien määrää, suorita otteluasetukset uudelleen"};
    const Deler* d = velgTabell(sprak, no, da, en, sv, fi, Chinese::Plain);
    // No message when velgTabell gives no table for the language.
    if (!d)
        return std::nullopt;
    // A carriage return separates the count line from the advice line.
    return QString::fromUtf8(d->en) + QString::number(hoyeste) + QString::fromUtf8(d->to)
           + QString::number(antallKamper) + QLatin1Char('\r') + QString::fromUtf8(d->tre);
}

// ---- Completion

void plasserVentendeKamper(KampOppsettGrid& g, const ScheduleState& s, std::optional<int> dag)
{
    // Waiting matches are placed in slot order; without a slot they count as 0 and come first.
    const std::vector<int> vente =
        sortert(g.velg(ventende), [&](int a, int b) { return g[a].Pos.value_or(0) < g[b].Pos.value_or(0); });
    // With no courts every match stays waiting and is listed as such.
    if (vente.empty() || s.AntallBaner < 1)
        return;
    // The latest slot row of a court, comparing time texts; an empty `d` searches every day.
    const auto sisteRad = [&](int bane, std::optional<int> d) {
        std::optional<int> siste;
        for (int i : g.velg([&](const GridRad& r) {
                 return r.rute() && r.paBane() && r.BaneNr == bane && (!d || r.Dag == *d);
             })) {
            if (!siste || g[i].KampTid > g[*siste].KampTid)
                siste = i;
        }
        return siste;
    };
    // Whether the court, or one of the match's teams, already plays at `tid`
    // on the match's day.
    const auto opptatt = [&](int w, int bane, const QString& tid) {
        return g.finnes([&](const GridRad& r) {
            // Only other, non-empty placed slot rows of the same day and time count.
            return &r != &g[w] && r.rute() && r.paBane() && !r.tom() && r.Dag == g[w].Dag && r.KampTid == tid
                   && (r.BaneNr == bane || kolliderer(g[w], r));
        });
    };
    // A negative interval counts as 0: the match then takes the last time and no busy time is
    // stepped past.
    const int intervall = std::max(s.Intervall, 0);
    // `k` is the court tried first, and it rotates between waiting matches.
    int k = 1;
    for (int w : vente) {
        // The match goes after the courts' slots of the given day; when no
        // court has a slot that day (a second day that no match reached), after
        // those of its own day.
        std::optional<int> siste;
        int bane = 0;
        // Without a given day there is one search over all days; with one, the given day is
        // searched first, then the match's own day.
        std::vector<std::optional<int>> dager{dag};
        if (dag)
            dager.push_back(g[w].Dag);
        for (const std::optional<int>& d : dager) {
            int kk = k;
            // Each court is tried at most once, wrapping from `k`: with 3 courts and k = 3 the
            // order is 3, 1, 2. After a hit, `k` moves to the court after it, spreading successive
            // waiting matches over the courts.
            for (int forsok = 0; forsok < s.AntallBaner && !siste; ++forsok) {
                bane = kk;
                kk = kk % s.AntallBaner + 1;
                siste = sisteRad(bane, d);
            }
            if (siste) {
                k = kk;
                break;
            }
        }
        if (!siste)
            return; // no court has a slot: the rest wait and are listed as such
        // Over two days the match plays on the day of the slot it follows.
        if (dag)
            g[w].Dag = g[*siste].Dag;
        QString tid = g[*siste].KampTid;
        // A last time not in HHMM form is taken over unchanged, with no interval added.
        if (const std::optional<int> m = hhmmMinutter(tid)) {
            int minutter = *m + intervall;
            tid = minutterTilHhmm(minutter);
            // At most one day of steps: an interval of a day or more cannot
            // find another time anyway.
            for (int steg = 0; intervall > 0 && steg * intervall < 24 * 60 && opptatt(w, bane, tid); ++steg) {
                minutter += intervall;
                tid = minutterTilHhmm(minutter);
            }
        }
        // Moving the row to a real court takes it off the waiting court, so it is listed and
        // numbered with that court's matches.
        GridRad& r = g[w];
        r.BaneNr = bane;
        r.KampTid = tid;
    }
}

void nummererKamper(KampOppsettGrid& g)
{
    int n = 1;
    // Slot rows sorted by day, then court, then time text; empty rows get 0. Two courts with two
    // matches each number court 1's matches 1 and 2, court 2's 3 and 4.
    for (int i : sortert(g.velg([](const GridRad& r) { return r.rute(); }), [&](int a, int b) {
             const GridRad& x = g[a];
             const GridRad& y = g[b];
             if (x.Dag != y.Dag)
                 return x.Dag < y.Dag;
             if (x.BaneNr != y.BaneNr)
                 return x.BaneNr < y.BaneNr;
             return x.KampTid < y.KampTid;
         })) {
        g[i].KampNr = g[i].tom() ? 0 : n++;
    }
}

namespace {

void slettTomme(KampOppsettGrid& g)
{
    // Removes every row numbered 0, the empty slots nummererKamper left.
    for (int i : g.velg([](const GridRad& r) { return r.KampNr == 0; }))
        g.slett(i);
}

} // namespace

void Fortsett_Over_Midnatt(KampOppsettGrid& g, int pulje)
{
    // The day begins at the time of the first position on the courts.
    std::optional<int> forstePos;
    int start = 0;
    // The slot with the lowest `Pos` sets the start; on equal positions the first in grid order
    // wins.
    for (int i : g.velg([&](const GridRad& r) { return r.Pulje == pulje && r.rute() && r.paBane() && r.Pos; })) {
        if (!forstePos || *g[i].Pos < *forstePos) {
            forstePos = g[i].Pos;
            start = hhmmMinutter(g[i].KampTid).value_or(0);
        }
    }
    std::map<int, std::vector<int>> baner;
    // Rows without a slot number, or with 0, are grouped nowhere and keep their times.
    for (int i : g.velg([&](const GridRad& r) { return r.Pulje == pulje && r.rute() && r.Pos.value_or(0) > 0; }))
        baner[g[i].BaneNr].push_back(i);
    for (auto& [bane, rader] : baner) {
        std::stable_sort(rader.begin(), rader.end(), [&](int a, int b) { return *g[a].Pos < *g[b].Pos; });
        int forrige = start;
        for (int i : rader) {
            const std::optional<int> m = hhmmMinutter(g[i].KampTid);
            if (!m)
                continue;
            // Each time is raised by whole days until it is not before the previous one. With
            // start 1800, a court's 2300 then 0100 gives 0100 = 60 < 1380, so 1500 minutes,
            // "2500".
            int tid = *m;
            while (tid < forrige)
                tid += 24 * 60;
            if (tid != *m)
                g[i].KampTid = minutterTilHhmm(tid);
            forrige = tid;
        }
    }
}

void Fullfor_EnDag(KampOppsettGrid& g, const ScheduleState& s, int pulje)
{
    // Times run on over midnight first, so waiting matches are placed after the latest continued
    // time rather than an early-morning text.
    Fortsett_Over_Midnatt(g, pulje);
    plasserVentendeKamper(g, s, std::nullopt);
    nummererKamper(g);
    slettTomme(g);
    // The team-count adjustments come after numbering and the removal of empty rows.
    if (s.AntallLag == 14)
        Flytt_Kamp75_57_14Lag(g, s, pulje);
    else if (s.AntallLag == 15)
        Flytt_Kamp105_15Lag(g, s, pulje);
}

namespace {

const LangText ForLangTittel{"Kampoppsett ikke mulig!", "Kampprogram ikke muligt!", "Competition setup not possible!",
                             "Matchuppställning ej möjlig!", "Ottelun asetus ei ole mahdollista!"};
const LangText ForLangTekst{
    "Kampoppsettet varer ett døgn (24 timer) eller mer fra starttiden, så samme klokkeslett ville gått igjen "
    "på banene.\rPrøv 2 dager, flere baner eller kortere intervall!",
    "Kampprogrammet varer et døgn (24 timer) eller mere fra starttiden, så samme klokkeslæt ville gå igen "
    "på banerne.\rPrøv 2 dage, flere baner eller kortere interval!",
    "The competition setup lasts a day (24 hours) or more from its start time, so the same times would come "
    "again on the courts.\rTry 2 days, more courts or a shorter interval!",
    "Matchuppställningen varar ett dygn (24 timmar) eller mer från starttiden, så samma klockslag skulle "
    "komma igen på banorna.\rProva 2 dagar, fler banor eller kortare intervall!",
    "Ottelun kokoonpano kestää vuorokauden (24 tuntia) tai kauemmin alkuajasta, joten samat kellonajat "
    "toistuisivat kentillä.\rKokeile 2 päivää, useampia kenttiä tai lyhyempää väliä!",
};

const LangText ForLangDagTekst{
    "Dag %1 varer ett døgn (24 timer) eller mer fra starttiden, så samme klokkeslett ville gått igjen på banene."
    "\rPrøv et annet tidspunkt for å bryte for dag 2, flere baner eller kortere intervall!",
    "Dag %1 varer et døgn (24 timer) eller mere fra starttiden, så samme klokkeslæt ville gå igen på banerne."
    "\rPrøv et andet tidspunkt for at bryde til dag 2, flere baner eller kortere interval!",
    "Day %1 lasts a day (24 hours) or more from its start time, so the same times would come again on the courts."
    "\rTry another time to break for day 2, more courts or a shorter interval!",
    "Dag %1 varar ett dygn (24 timmar) eller mer från starttiden, så samma klockslag skulle komma igen på banorna."
    "\rProva ett annat klockslag för att bryta till dag 2, fler banor eller kortare intervall!",
    "Päivä %1 kestää vuorokauden (24 tuntia) tai kauemmin alkuajasta, joten samat kellonajat toistuisivat kentillä."
    "\rKokeile toista päivän 2 katkaisuaikaa, useampia kenttiä tai lyhyempää väliä!",
};

const LangText TommeBanerTittel{"Kampoppsett", "Kampprogram", "Competition setup", "Matchuppställning",
                                "Ottelun kokoonpano"};
const LangText TommeBanerTekst{
    "Med intervall 0 får kampene ingen kamptid, og puljen kan ikke spille på alle banene samtidig: %1 får ingen "
    "kamper.\rVelg et intervall for å få kamptider, eller færre baner.",
    "Med interval 0 får kampene ingen kamptid, og puljen kan ikke spille på alle banerne samtidig: %1 får ingen "
    "kampe.\rVælg et interval for at få kamptider, eller færre baner.",
    "With interval 0 the matches get no times, and the group cannot play on every court at once: %1 gets no "
    "matches.\rChoose an interval to get match times, or fewer courts.",
    "Med intervall 0 får matcherna ingen matchtid, och gruppen kan inte spela på alla banor samtidigt: %1 får inga "
    "matcher.\rVälj ett intervall för att få matchtider, eller färre banor.",
    "Välillä 0 otteluilla ei ole aikoja, eikä ryhmä voi pelata kaikilla kentillä yhtä aikaa: %1 ei saa otteluita."
    "\rValitse väli saadaksesi otteluajat, tai vähemmän kenttiä.",
};
const LangText BaneOrd{"Bane", "Bane", "Court", "Bana", "Kenttä"};

} // namespace

std::optional<DagMelding> dognForLang(int sisteMinutt, int startHhmm, std::optional<int> dag, const QString& sprak)
{
    // Without a start time there are no times to check. Start 900 is 540 minutes, so a last time
    // of 1980 minutes (540 + 1440, "3300") or later gives the message.
    if (startHhmm <= 0 || sisteMinutt < hhmmTallTilMinutter(startHhmm) + 24 * 60)
        return std::nullopt;
    if (dag)
        return DagMelding{kampoppsettTekst(sprak, ForLangTittel), kampoppsettTekst(sprak, ForLangDagTekst).arg(*dag)};
    return DagMelding{kampoppsettTekst(sprak, ForLangTittel), kampoppsettTekst(sprak, ForLangTekst)};
}

std::optional<DagMelding> tommeBanerUtenIntervall(const KampOppsettGrid& grid, const ScheduleState& s, int pulje,
                                               const QString& sprak)
{
    if (ValInt(s.Innstillinger.Intervall) != 0)
        return std::nullopt;
    // Works on a copy, leaving the caller's grid as it was.
    KampOppsettGrid g = grid;
    Fullfor_EnDag(g, s, pulje);
    QStringList tomme;
    for (int c = 1; c <= s.AntallBaner; ++c) {
        if (!g.finnes([&](const GridRad& r) { return r.plassertKamp() && r.BaneNr == c; }))
            tomme << (s.banenavn(c).trimmed().isEmpty() ? QString::number(c) : s.banenavn(c).trimmed());
    }
    if (tomme.isEmpty())
        return std::nullopt;
    const QString baner = kampoppsettTekst(sprak, BaneOrd) + QLatin1Char(' ') + tomme.join(QStringLiteral(", "));
    return DagMelding{kampoppsettTekst(sprak, TommeBanerTittel), kampoppsettTekst(sprak, TommeBanerTekst).arg(baner)};
}

std::optional<DagMelding> enDagForLang(const KampOppsettGrid& grid, const ScheduleState& s, int pulje,
                                    const QString& sprak)
{
    const ScheduleSettings& inn = s.Innstillinger;
    if (inn.StartTid <= 0)
        return std::nullopt;
    KampOppsettGrid g = grid;
    Fullfor_EnDag(g, s, pulje);
    // Completed and compacted as Vis_Kampoppsett_FlereBaner does, so the check sees the rows the
    // listing will show.
    g.komprimer();
    const Oppsettliste l =
        lesOppsettliste(g, s, pulje, false, inn.NormalPlussRetur, static_cast<int>(ValInt(inn.Intervall)));
    int siste = 0;
    for (const Baneblokk& b : l.blokker) {
        for (const Listekamp& k : b.kamper)
            siste = std::max(siste, hhmmMinutter(k.KampTid).value_or(0));
    }
    // Return rows count too, since the return half runs after the whole normal half.
    for (const Kampoppsett1Rad& r : l.returRader)
        siste = std::max(siste, hhmmMinutter(r.KampTid).value_or(0));
    return dognForLang(siste, inn.StartTid, std::nullopt, sprak);
}

std::optional<DagMelding> tiLagFemBanerForLang(const KampOppsettGrid& grid, const ScheduleState& s,
                                             const QString& sprak)
{
    int siste = 0;
    for (const GridRad& r : grid.rader()) {
        // The ten-team layout is checked on its non-empty source rows as they stand, with no
        // completion.
        if (r.kilde() && !r.tom())
            siste = std::max(siste, hhmmMinutter(r.KampTid).value_or(0));
    }
    return dognForLang(siste, s.Innstillinger.StartTid, std::nullopt, sprak);
}

void Fullfor_Dag2(KampOppsettGrid& g, const ScheduleState& s, int pulje)
{
    // On two days, waiting matches go after the day-2 slots, and times are not continued over
    // midnight.
    plasserVentendeKamper(g, s, 2);
    if (s.AntallLag == 13)
        Flytt_Kamp77_13Lag(g, s, pulje);
    nummererKamper(g);
    slettTomme(g);
}

// ---- Data

std::vector<Listekamp> kamperPaBane(const KampOppsettGrid& g, int bane, std::optional<int> dag)
{
    const std::vector<int> rader = sortert(
        g.velg([&](const GridRad& r) { return r.rute() && r.BaneNr == bane && (!dag || r.Dag == *dag); }),
        [&](int a, int b) {
            if (g[a].KampTid != g[b].KampTid)
                return g[a].KampTid < g[b].KampTid;
            // Equal times are ordered by slot only on day 1; day 2 and the one-day listing (no
            // day) order them by match number.
            if (dag == 1)
                return g[a].Pos.value_or(0) < g[b].Pos.value_or(0);
            return g[a].KampNr < g[b].KampNr;
        });
    std::vector<Listekamp> ut;
    for (int i : rader)
        ut.push_back(listekamp(g[i]));
    return ut;
}

Oppsettliste lesOppsettliste(const KampOppsettGrid& g, const ScheduleState& s, int pulje, bool toDager, bool medRetur,
                             int returIntervall)
{
    Oppsettliste l;
    l.toDager = toDager;
    // A return half exists only on one day.
    l.medRetur = medRetur && !toDager;
    l.antallBaner = s.AntallBaner;
    if (toDager) {
        // All courts of day 1 come first, then all courts of day 2.
        for (int dag = 1; dag <= 2; ++dag) {
            for (int c = 1; c <= s.AntallBaner; ++c)
                l.blokker.push_back(Baneblokk{c, dag, s.banenavn(c), kamperPaBane(g, c, dag), {}});
        }
    } else {
        for (int c = 1; c <= s.AntallBaner; ++c)
            l.blokker.push_back(Baneblokk{c, 0, s.banenavn(c), kamperPaBane(g, c, std::nullopt), {}});
        if (l.medRetur) {
            // The return half follows the whole normal half: it starts one
            // interval after the latest normal time of all courts, and each
            // match keeps its distance from the earliest normal time. So the
            // return half is the normal half moved on in time: no team and no
            // court plays twice at one time in it, nor beside the normal half.
            std::optional<int> forste;
            std::optional<int> siste;
            for (const Baneblokk& b : l.blokker) {
                for (const Listekamp& k : b.kamper) {
                    if (const std::optional<int> m = hhmmMinutter(k.KampTid)) {
                        forste = std::min(forste.value_or(*m), *m);
                        siste = std::max(siste.value_or(*m), *m);
                    }
                }
            }
            // Normal times from 0900 to 1100 (540 to 660) with interval 60 give 660 + 60 - 540 =
            // 180, so a match at 0900 returns at 720 minutes, "1200".
            const int forskyvning = siste.value_or(0) + returIntervall - forste.value_or(0);
            int r = 1;
            for (Baneblokk& b : l.blokker) {
                // Without normal times a court's return matches count on
                // from 0, one interval apart.
                int utenTid = 0;
                for (const Listekamp& k : b.kamper) {
                    utenTid += returIntervall;
                    const std::optional<int> m = hhmmMinutter(k.KampTid);
                    // An untimed match among timed ones counts as the earliest normal time, so it
                    // opens the return half.
                    const int minutter = forste ? m.value_or(*forste) + forskyvning : utenTid;
                    // Home and away are swapped, and return matches are on day 1.
                    Listekamp ret{k.KampNr, k.BLag, k.HLag, returTid(minutter), k.BaneNr, 1};
                    b.retur.push_back(ret);
                    Kampoppsett1Rad rad;
                    rad.PuljeNr = pulje;
                    // Numbers continue after the pool's count across all courts: with 15 matches,
                    // the return rows are 16, 17, …
                    rad.KampNr = s.AntallKamper + r++;
                    rad.HLag = k.BLag;
                    rad.BLag = k.HLag;
                    rad.BaneNr = k.BaneNr;
                    rad.BaneNavn1 = b.navn;
                    rad.KampTid = ret.KampTid;
                    rad.Dag = 1;
                    l.returRader.push_back(rad);
                }
            }
        }
    }
    for (int i : sortert(g.velg(ventende), [&](int a, int b) { return g[a].Pos.value_or(0) < g[b].Pos.value_or(0); }))
        l.ventende.push_back(listekamp(g[i]));
    // The highest number among slot rows on courts below 100, of any day, feeds the count check.
    for (int i : g.velg([](const GridRad& r) { return r.rute() && r.BaneNr < 100; })) {
        if (!l.hoyesteKampNr || g[i].KampNr > *l.hoyesteKampNr)
            l.hoyesteKampNr = g[i].KampNr;
    }
    return l;
}

void settBanenavn(KampOppsettGrid& g, const ScheduleState& s)
{
    // Only courts 1 to 6 get names; other rows keep theirs.
    for (int i : g.velg([](const GridRad& r) { return r.rute() && r.BaneNr >= 1 && r.BaneNr <= 6; }))
        g[i].BaneNavn = s.banenavn(g[i].BaneNr);
}

QStringList skjermLinjer(const Oppsettliste& l, const QString& sprak, bool utenTid)
{
    QStringList ut;
    for (const Baneblokk& b : l.blokker) {
        // Two-day blocks get a language-specific day heading; one-day blocks get a plain court
        // line.
        if (l.toDager) {
            if (const std::optional<QString> o = dagBaneOverskrift(sprak, b.navn, b.bane, b.dag))
                ut << *o;
        } else {
            if (l.medRetur)
                ut << QStringLiteral("Normaloppsett:");
            ut << QStringLiteral("Bane: ") + b.navn;
        }
        for (const Listekamp& k : b.kamper)
            ut << kampLinje(k.KampNr, k.HLag, k.BLag, k.KampTid, utenTid);
        if (l.medRetur) {
            ut << QString() << QStringLiteral("Returoppsett:") << QStringLiteral("Bane: ") + b.navn;
            for (const Listekamp& k : b.retur)
                ut << kampLinje(k.KampNr, k.HLag, k.BLag, k.KampTid, utenTid);
            // The dashed line separates courts, so it is left out when there is a single court.
            if (l.antallBaner > 1)
                ut << QString(78, QLatin1Char('-'));
        }
    }
    // Matches still waiting are listed last, under their own heading.
    if (!l.ventende.empty()) {
        ut << QStringLiteral("Kamper som ikke er automatisk innplassert:");
        for (const Listekamp& k : l.ventende)
            ut << ventendeLinje(k.HLag, k.BLag);
    }
    return ut;
}

// ---- Listings

Skjermliste Vis_Kampoppsett_FlereBaner(Database& db, const ScheduleState& s, int pulje, const QString& sprak)
{
    const ScheduleSettings& inn = s.Innstillinger;
    KampOppsettGrid g = Les_KampOppsett_FlereBaner(db);
    // The day-2 flag of the last timing decides between one-day and two-day completion.
    const bool toDager = s.AndreDag;
    const bool medRetur = !toDager && inn.NormalPlussRetur;
    if (toDager)
        Fullfor_Dag2(g, s, pulje);
    else
        Fullfor_EnDag(g, s, pulje);
    g.komprimer();
    const Oppsettliste l =
        lesOppsettliste(g, s, pulje, toDager, medRetur, static_cast<int>(ValInt(inn.Intervall)));
    // Names go into the grid rows before the write; the list itself already took them from the
    // state.
    settBanenavn(g, s);

    // The grid and the return rows are written together in one transaction.
    db.transaction([&] {
        Skriv_KampOppsett_FlereBaner(db, g);
        if (medRetur) {
            // Old return rows above the pool's count are replaced; the normal rows are kept.
            db.exec(QStringLiteral("DELETE FROM KampOppsett1 WHERE KampNr > ?"), {s.AntallKamper});
            const QString sql = QStringLiteral("INSERT INTO KampOppsett1 (PuljeNr, KampNr, HLag, BLag, BaneNr, "
                                               "BaneNavn1, KampTid, Dag) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
            for (const Kampoppsett1Rad& r : l.returRader)
                db.exec(sql, {r.PuljeNr, r.KampNr, r.HLag, r.BLag, r.BaneNr, r.BaneNavn1, r.KampTid, r.Dag});
        }
    });

    Skjermliste ut;
    ut.linjer = skjermLinjer(l, sprak, inn.EnkelUtskrift);
    // The ten-team, five-court layout skips the count check.
    if (!s.TiLagFemBaner && l.hoyesteKampNr)
        ut.melding = antallMelding(sprak, *l.hoyesteKampNr, s.AntallKamper);
    return ut;
}

QStringList Vis_Kampoppsett_TiLag_FemBaner(const KampOppsettGrid& g, const ScheduleState& s)
{
    QStringList ut;
    for (int c = 1; c <= s.AntallBaner; ++c) {
        ut << QStringLiteral("Bane:") + QString::number(c);
        // Source rows of each court, ordered by time text, then by match number.
        for (int i : sortert(g.velg([&](const GridRad& r) { return r.kilde() && r.BaneNr == c; }), [&](int a, int b) {
                 if (g[a].KampTid != g[b].KampTid)
                     return g[a].KampTid < g[b].KampTid;
                 return g[a].KampNr < g[b].KampNr;
             })) {
            const GridRad& r = g[i];
            ut << kampLinje(r.KampNr, r.HLag, r.BLag, r.KampTid, s.Innstillinger.EnkelUtskrift);
        }
    }
    return ut;
}

NormaleTider Returpass(AppState& app, MessageService& msg, KampoppsettUtdata& ut)
{
    ScheduleState& s = app.schedule;
    ScheduleSettings& inn = s.Innstillinger;
    // A column the pool has not stored reads as empty: the default of an
    // empty box then applies.
    const auto tider = [&](Oppsettvalg valg, Standardtider standard) {
        const std::optional<LesteTidsfelt> t = lesTidsfelt(app.db(), app.AktivPulje, valg);
        const Tidsfelt& d = standardtider(standard);
        const auto felt = [&](int i) {
            // A field that is stored but blank after trimming also falls back to its default.
            const QString v = t && (*t)[i] ? (*t)[i]->trimmed() : QString();
            return v.isEmpty() ? d[i] : v;
        };
        return NormaleTider{felt(0), felt(1)};
    };
    const auto bruk = [&](const NormaleTider& t) {
        inn.StartTid = static_cast<int>(ValInt(t.start));
        inn.Intervall = t.intervall;
        // A negative interval becomes 0 in the running interval; the settings keep the text as
        // read.
        s.Intervall = std::max(0, static_cast<int>(ValInt(t.intervall)));
    };

    const NormaleTider retur = tider(Oppsettvalg::Retur, Standardtider::Retur);
    const QString utdata = app.Utdata;
    // The return flags are set before the generator runs, so it builds the return setup.
    s.NormalOgRetur = true;
    inn.Returoppsett = true;
    bruk(retur);
    // The pass places the return setup and lists nothing of its own.
    app.Utdata = QStringLiteral("Lagre");
    const auto tilbake = [&] {
        app.Utdata = utdata;
        s.NormalOgRetur = false;
        inn.Returoppsett = false;
    };
    // The same restore runs after an exception, which is then rethrown, and after a normal return.
    try {
        if (app.Cupmodus)
            Generer_Kampoppsett_Cup(app, msg, ut);
        else
            Generer_Kampoppsett_Pulje(app, msg, ut);
    } catch (...) {
        tilbake();
        throw;
    }
    tilbake();
    // The normal times are applied after the pass, leaving the settings on the normal setup, and
    // are returned to the caller.
    const NormaleTider normal = tider(Oppsettvalg::Normal, Standardtider::Normal);
    bruk(normal);
    return normal;
}

} // namespace kv
