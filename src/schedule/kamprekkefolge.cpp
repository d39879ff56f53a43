#include "schedule/kamprekkefolge.h"

#include "app/appstate.h"
#include "app/language.h"
#include "app/messageservice.h"
#include "app/numtext.h"
#include "database/database.h"
#include "printing/canvas.h"
#include "printing/fritekst.h"
#include "printing/printererror.h"
#include "schedule/kampoppsettlagring.h"
#include "schedule/kampoppsettliste.h"
#include "schedule/plasseringsgrid.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kv {

namespace {

using End = Canvas::End;

Lang sprakAv(const QString& sprak)
{
    return langOf(sprak, Chinese::Plain);
}

const char* velg(Lang l, const char* no, const char* da, const char* en, const char* sv, const char* fi)
{
    switch (l) {
    case Lang::Norsk: return no;
    case Lang::Dansk: return da;
    case Lang::English: return en;
    case Lang::Svensk: return sv;
    case Lang::Finnish: return fi;
    case Lang::Other: break;
    }
    return nullptr;
}

QString u8(const char* s)
{
    return s ? QString::fromUtf8(s) : QString();
}

// ---- Page head and team table ----

// The team table below its head box, which spans 1400 to 1650. Row r (from 1)
// has its box from y0 + p * r to y0 + p * (r + 1) and its text at
// y0 + q * r. The players' table on A5 holds each club on a second text line
// inside its row: its rows are 450 high and begin right at the head box.
struct Tabellgeometri {
    double hoyre;
    double y0;   // where row 0's box would begin
    double p;    // pitch of the row boxes
    double q;    // pitch of the row texts
    double linjer[3];
    double mal, poeng, plass;

    double radTopp(int r) const { return y0 + p * r; }
    double radTekst(int r) const { return y0 + q * r; }
};

Tabellgeometri geometri(bool individuell, bool a5)
{
    if (individuell && !a5)
        return {10500, 1400, 260, 263, {7700, 8650, 9600}, 8000, 8800, 9800};
    if (individuell)
        return {7400, 1200, 450, 455, {4700, 5650, 6600}, 5020, 5830, 6700};
    if (!a5)
        return {9050, 1400, 260, 263, {6200, 7150, 8100}, 6520, 7380, 8250};
    return {7400, 1400, 260, 263, {4700, 5650, 6600}, 5020, 5830, 6700};
}

struct Hodetekster {
    const char* forste;
    const char* forsteIndividuell;
    const char* klubb;
    const char* mal;
    const char* poeng;
    const char* plass;
};

const Hodetekster* hodetekster(Lang l)
{
    static const Hodetekster no{"Lag", "Spiller", "Lag", "Mål", "Poeng", "Plass"};
    static const Hodetekster da{"Hold", "Spiller", "Hold", "Mål", "Poeng", "Plass"};
    static const Hodetekster en{"Team", "Player", "Team", "Score", "Points", "Place"};
    static const Hodetekster sv{"Lag", "Spelare", "Lag", "Mål", "Poäng", "Plats"};
    static const Hodetekster fi{"Joukkue", "Pelaaja", "Joukkue", "Pisteet", "Pistettä", "Paikka"};
    switch (l) {
    case Lang::Norsk: return &no;
    case Lang::Dansk: return &da;
    case Lang::English: return &en;
    case Lang::Svensk: return &sv;
    case Lang::Finnish: return &fi;
    case Lang::Other: break;
    }
    return nullptr;
}

// The pool a printout names: in cup play the cup pool the round was made
// for, marked "Cup " as on the cup sheets.
struct Puljenavn {
    QString forstavelse;
    int nr;
};

Puljenavn puljenavn(const AppState& state, int pulje)
{
    if (state.Cupmodus)
        return {QStringLiteral("Cup "), state.AktivCupPulje};
    return {QString(), pulje};
}

void skrivHode(AppState& state, int pulje, Canvas& c)
{
    const ScheduleSettings& inn = state.schedule.Innstillinger;
    const bool a5 = inn.A5;
    const Lang l = sprakAv(state.Sprak);
    const double vm = 1300;

    // Title, a little left of the page centre.
    c.setBold(true);
    c.setUnderline(true);
    const QString navn = state.TurneringNavn.trimmed();
    const QString skille = QStringLiteral(" / ");
    double x = c.pageWidth() / 2.1
               - (c.textWidth(navn) + c.textWidth(skille) + c.textWidth(inn.TypeSpill.trimmed())) / 2;
    if (a5)
        x -= 1500;
    c.moveTo(x, 700);
    c.print(navn);
    c.print(skille);
    c.print(inn.TypeSpill);

    // Info line.
    c.setUnderline(false);
    c.moveTo(vm, 1100);
    if (const char* dato = velg(l, "Dato: ", "Dato: ", "Date: ", "Datum: ", "Päiväys: ")) {
        c.print(u8(dato));
        c.print(state.TurneringDato);
    }
    c.setX(a5 ? 3500 : 4650);
    if (const char* p = velg(l, "Pulje :", "Pulje :", "Group :", "Grupp :", "Ryhmä :")) {
        const Puljenavn navn = puljenavn(state, pulje);
        c.print(navn.forstavelse + u8(p));
        c.printNumber(navn.nr);
    }
    c.setX(a5 ? 6100 : 7500);
    QString klasse;
    if (inn.TypeSpill.toUpper() == QLatin1String("BOCCIA"))
        klasse = inn.Klasse;
    else if (const char* k = velg(l, "Klasse: ", "Klasse: ", "Class: ", "Klass: ", "Luokka: "))
        klasse = u8(k) + inn.Klasse;
    c.print(klasse, End::Line);
    c.newLine();
    c.setX(vm);
    c.setBold(false);

    if (state.Cupmodus) {
        c.newLine();
        c.newLine();
        c.newLine();
        return;
    }

    // The team table, its goal, point and place cells empty.
    const bool individuell = state.Spilleform == QLatin1String("Individuelt");
    const Tabellgeometri g = geometri(individuell, a5);
    c.setDrawWidth(3);
    c.box(vm, 1400, g.hoyre, 1650);
    if (const Hodetekster* h = hodetekster(l)) {
        c.moveTo(vm + 50, 1400);
        c.print(u8(individuell ? h->forsteIndividuell : h->forste));
        if (individuell && !a5) {
            c.setX(4900);
            c.print(u8(h->klubb));
        }
        c.setX(g.mal);
        c.print(u8(h->mal));
        c.setX(g.poeng);
        c.print(u8(h->poeng));
        c.setX(g.plass);
        c.print(u8(h->plass), End::Line);
    }
    c.setDrawWidth(2);
    const Rows lag = state.db().query(QStringLiteral("SELECT Lag, Lag2 FROM SerieTabell WHERE Pulje=? ORDER BY rowid"),
                                      {pulje});
    // A name ends before the goal cell; a player before the club beside it.
    const double kant = g.linjer[0] - 100;
    int r = 0;
    for (const Row& rad : lag) {
        ++r;
        c.box(vm, g.radTopp(r), g.hoyre, g.radTopp(r + 1));
        c.moveTo(vm, g.radTekst(r));
        const QString navnet = rad.text(u"Lag") + QLatin1Char(' ');
        if (!individuell) {
            skrivTilKant(c, navnet, kant, End::Line);
        } else if (!a5) {
            skrivTilKant(c, navnet, 4900 - 100);
            if (!rad.isNull(u"Lag2")) {
                c.setX(4900);
                skrivTilKant(c, rad.text(u"Lag2"), kant);
            }
        } else {
            skrivTilKant(c, navnet, kant, End::Line);
            c.setX(vm);
            if (!rad.isNull(u"Lag2"))
                skrivTilKant(c, rad.text(u"Lag2") + QLatin1Char(' '), kant);
        }
    }
    for (double lx : g.linjer)
        c.line(lx, 1400, lx, g.radTopp(r + 1));
}

void skrivBlokktittel(const AppState& state, Canvas& c)
{
    const ScheduleSettings& inn = state.schedule.Innstillinger;
    const bool a5 = inn.A5;
    const double vm = 1300;
    c.setBold(true);
    c.newLine();
    c.setX(a5 ? vm - 300 : vm);
    c.setUnderline(true);
    if (state.Cupmodus) {
        c.print(QString::fromUtf8("Kamprekkefølge for Cupspill"));
        c.print(QStringLiteral(" - "));
        c.print(cuprundenavn(state.cup.CupRunde), End::Line);
        c.newLine();
        return;
    }
    if (!state.SkriftLast && a5)
        c.setX(vm - 80);
    const Lang l = sprakAv(state.Sprak);
    if (inn.ToDager) {
        if (const char* t = velg(l, "Kamprekkefølge Dag 1", "Kamprekkefølge Dag 1", "Match Order Day 1",
                                 "Match ordning Dag 1", "Otteluohjelma 1. päivä")) {
            c.print(u8(t), End::Line);
            c.newLine();
        }
    } else if (const char* t = velg(l, "Kamprekkefølge", "Kamprekkefølge", "Match Order", "Match ordning",
                                    "Otteluohjelma")) {
        c.print(u8(t), End::Line);
    }
}

// ---- Match lines ----

struct Kolonner {
    const char* nr;
    const char* hjemme;
    const char* borte;
    const char* resultat;
    const char* tid;
    const char* bane;
};

enum class Kolonnesett { FlereBaner, Retur, TiLag };

const Kolonner* kolonner(Lang l, Kolonnesett sett)
{
    static const Kolonner no{"Nr.", "Hjemmelag", "Bortelag", "Resultat", "Kamptid", "Bane"};
    static const Kolonner da{"Nr.", "Hjemmehold", "Bortehold", "Resultat", "Kamptid", "Bane"};
    static const Kolonner daTi{"Nr.", "Hjemme hold", "Borte hold", "Resultat", "Kamptid", "Bane"};
    static const Kolonner en{"No.", "Home team", "Away team", "Result", "Match time", "Court"};
    static const Kolonner sv{"Nr.", "Hemmalag", "Bortalag", "Resultat", "Match tid", "Bana"};
    static const Kolonner fi{"Nr.", "Kotijoukkueen", "Vierasjoukkueen", "Tulokset", "Otteluaika", "Tuomioistuin"};
    static const Kolonner fiRetur{"Nr.", "Kotijoukkue", "Vierasjoukkueet", "Tulokset", "Otteluaika", "Tuomioistuin"};
    switch (l) {
    case Lang::Norsk: return &no;
    case Lang::Dansk: return sett == Kolonnesett::TiLag ? &daTi : &da;
    case Lang::English: return &en;
    case Lang::Svensk: return &sv;
    case Lang::Finnish: return sett == Kolonnesett::Retur ? &fiRetur : &fi;
    case Lang::Other: break;
    }
    return nullptr;
}

// X of the columns: number, home, away, result, time heading, court heading;
// the time and court values stand 100 right of their headings.
struct KolonneX {
    double nr, hjemme, borte, resultat, tid, bane;
};

KolonneX kolonneX(bool a5)
{
    return a5 ? KolonneX{1200, 1550, 3550, 5650, 6370, 7100} : KolonneX{1400, 1900, 4600, 7300, 8400, 9200};
}

// The line of column headings in bold underline, ending the line; nothing
// for a language without texts. Bold and underline are off afterwards.
// A heading ends before the next column's heading begins, cut there by the
// rule of the names: a team's heading where the names below it end, 100 twips
// before it. The number, result and time columns hold no names; their
// headings end 20 twips before it, so that one that stands clear of the next
// column stays whole ("Kamptid" ends 80 twips before "Bane" on A4). The
// court's heading is the last.
void skrivKolonner(Canvas& c, const QString& sprak, bool a5, Kolonnesett sett)
{
    c.setBold(true);
    c.setUnderline(true);
    if (const Kolonner* k = kolonner(sprakAv(sprak), sett)) {
        const KolonneX x = kolonneX(a5);
        skrivKolonnetitler(c,
                           {{x.nr, u8(k->nr), 20},
                            {x.hjemme, u8(k->hjemme)},
                            {x.borte, u8(k->borte)},
                            {x.resultat, u8(k->resultat), 20},
                            {x.tid, u8(k->tid), 20},
                            {x.bane, u8(k->bane)}},
                           End::Line);
    }
    c.setUnderline(false);
    c.setBold(false);
}

// The headings of a page that a break begins: the column headings near the top.
Canvas::Headings sidehode(const QString& sprak, bool a5, Kolonnesett sett)
{
    return [sprak, a5, sett](Canvas& c) {
        c.moveTo(0, 200);
        skrivKolonner(c, sprak, a5, sett);
    };
}

struct Linje {
    int kampNr = 0;  // 0: no number
    QString hjemme, borte, tid;
    int bane = 0;
};

// One match line below the one before: number, teams, the empty result,
// time (unless printed without times) and court name.
void skrivLinje(Canvas& c, const ScheduleState& s, const Linje& k)
{
    const bool a5 = s.Innstillinger.A5;
    const KolonneX kx = kolonneX(a5);
    const double luft = a5 ? 50 : 100;
    c.setX(1400);
    // The space above a line belongs to it: a line that goes to a new page
    // keeps it below the repeated headings.
    c.ensureRoom(luft + c.textHeight());
    c.setY(c.y() + luft);
    if (k.kampNr != 0) {
        double x = 1400;
        if (a5)
            x -= 200;
        if (k.kampNr > 9)
            x -= c.textWidth(QStringLiteral("1"));
        c.setX(x);
        c.printNumber(k.kampNr);
    }
    // A team ends before the next column; the court name, the last one, at
    // the paper's edge.
    c.setX(kx.hjemme);
    skrivTilKant(c, k.hjemme, kx.borte - 100);
    c.setX(kx.borte);
    skrivTilKant(c, k.borte, kx.resultat - 100);
    c.setX(kx.resultat);
    c.print(QStringLiteral("      -"));
    c.setX(kx.tid + 100);
    if (!s.Innstillinger.EnkelUtskrift)
        c.print(k.tid);
    c.setX(kx.bane + 100);
    skrivTilKant(c, s.banenavn(k.bane), c.printableWidth(), End::Line);
}

// Slot rows in the order court, time as text, match number.
void sorterBaneTidNr(const KampOppsettGrid& g, std::vector<int>& rader)
{
    std::stable_sort(rader.begin(), rader.end(), [&](int a, int b) {
        const GridRad& x = g[a];
        const GridRad& y = g[b];
        if (x.BaneNr != y.BaneNr)
            return x.BaneNr < y.BaneNr;
        if (const int t = QString::compare(x.KampTid, y.KampTid); t != 0)
            return t < 0;
        return x.KampNr < y.KampNr;
    });
}

[[noreturn]] void ingenRad()
{
    throw DbException(DbError::NoCurrentRecord, QStringLiteral("No current record."));
}

// The matches of the day on courts, in court order; an empty line between courts.
void skrivDagensLinjer(Canvas& c, const ScheduleState& s, const KampOppsettGrid& g, int dag, bool kilderader)
{
    std::vector<int> rader = g.velg([&](const GridRad& r) {
        const bool slag = kilderader ? (r.Status1 && r.Status2) : r.rute();
        return slag && r.Dag == dag && r.BaneNr > 0 && r.BaneNr < ForsteIkkeBane && r.KampNr > 0;
    });
    if (rader.empty())
        ingenRad();
    sorterBaneTidNr(g, rader);
    int bane = g[rader.front()].BaneNr;
    for (int i : rader) {
        const GridRad& r = g[i];
        if (r.BaneNr != bane) {
            c.newLine();
            bane = r.BaneNr;
        }
        Linje l{kilderader && r.KampNr == PlassholderKampNr ? 0 : r.KampNr, r.HLag, r.BLag, r.KampTid, r.BaneNr};
        skrivLinje(c, s, l);
        if (kilderader && s.AntallKamper == 45 && r.KampNr == 36) {
            c.newLine();
            c.newLine();
        }
    }
}

// The return section of a printed day: every match of every court again, home
// and away exchanged, one interval after another from the latest time found
// so far.
void skrivRetur(AppState& state, int pulje, Canvas& c, const KampOppsettGrid& g, int dag)
{
    const ScheduleState& s = state.schedule;
    const ScheduleSettings& inn = s.Innstillinger;
    if (!inn.NormalPlussRetur)
        return;
    const bool a5 = inn.A5;
    const Lang l = sprakAv(state.Sprak);

    const auto forste = g.velg([&](const GridRad& r) {
        return r.rute() && r.Dag == dag && r.BaneNr > 0 && r.BaneNr < ForsteIkkeBane && r.KampNr > 0;
    });
    if (forste.empty())
        ingenRad();
    std::vector<int> dagens = forste;
    sorterBaneTidNr(g, dagens);
    int referanse = g[dagens.front()].BaneNr;

    const char* overskrift = velg(l, "Returoppsett", "Returoppsett", "Return setup", "Retur uppställning",
                                  "Palautusjärjestely");
    if (c.y() > 10000) {
        c.newPage();
        c.setY(200);
        state.Venstremarg = 1400;
        c.setX(1400);
        c.setBold(true);
        c.setUnderline(true);
        if (overskrift) {
            c.print(u8(overskrift), End::Line);
            skrivKolonner(c, state.Sprak, a5, Kolonnesett::Retur);
        }
    } else {
        c.newLine();
        c.setBold(true);
        c.setUnderline(true);
        c.setX(1300);
        if (overskrift)
            c.print(u8(overskrift), End::Line);
    }
    c.setUnderline(false);
    c.setBold(false);

    HeadingScope hode(c, sidehode(state.Sprak, a5, Kolonnesett::Retur));
    // Only the printed pool's return rows: the print list may hold other pools' rows.
    state.db().exec(QStringLiteral("DELETE FROM KampOppsett1 WHERE PuljeNr=? AND KampNr>?"), {pulje, s.AntallKamper});
    QString sisteTid;
    const double intervall = Val(inn.Intervall);
    for (int bane = 1; bane <= s.AntallBaner; ++bane) {
        std::vector<int> rader = g.velg([&](const GridRad& r) { return r.rute() && r.BaneNr == bane; });
        sorterBaneTidNr(g, rader);
        for (int i : rader) {
            if (Val(g[i].KampTid) > Val(sisteTid))
                sisteTid = g[i].KampTid;
        }
        if (sisteTid.isEmpty())
            throw std::runtime_error("Type mismatch");
        double minutter = 60 * Val(sisteTid.left(2)) + Val(sisteTid.right(2));
        for (int i : rader) {
            const GridRad& r = g[i];
            minutter += intervall;
            const double timer = std::floor(minutter / 60);
            QString mm = QString::number(minutter - 60 * timer);
            if (mm.size() == 1)
                mm.prepend(QLatin1Char('0'));
            const QString tid = QString::number(timer) + mm;
            if (r.BaneNr != referanse) {
                c.newLine();
                referanse = r.BaneNr;
            }
            skrivLinje(c, s, Linje{r.KampNr, r.BLag, r.HLag, tid, r.BaneNr});
        }
    }
}

void skrivVentende(Canvas& c, const KampOppsettGrid& g)
{
    std::vector<int> rader = g.velg([](const GridRad& r) { return r.rute() && r.BaneNr == VenteBane; });
    if (rader.empty())
        return;
    std::stable_sort(rader.begin(), rader.end(), [&](int a, int b) { return g[a].Pos.value_or(0) < g[b].Pos.value_or(0); });
    c.newLine();
    c.setX(1400);
    c.print(QStringLiteral("Kamper som ikke kunne innplasseres automatisk:"), End::Line);
    for (int i : rader) {
        c.setY(c.y() + 100);
        c.setX(1900);
        skrivTilKant(c, g[i].HLag, 4600 - 100);
        c.setX(4600);
        skrivTilKant(c, g[i].BLag, c.printableWidth(), End::Line);
    }
}

// Once per print run: the highest number placed on a court against the
// number of matches of the setup.
void kontrollerKampantall(AppState& state, MessageService& msg, const KampOppsettGrid& g)
{
    ScheduleState& s = state.schedule;
    if (s.KampantallKontrollert)
        return;
    const auto rader = g.velg([](const GridRad& r) { return r.rute() && r.BaneNr < VenteBane; });
    if (rader.empty())
        return;
    int hoyeste = 0;
    for (int i : rader)
        hoyeste = std::max(hoyeste, g[i].KampNr);
    if (hoyeste != s.AntallKamper) {
        struct Deler {
            const char* a;
            const char* b;
            const char* c;
        };
        static const Deler no{"Feil ifm kampoppsett, kamper i kampoppsett= ", ", det skal være : ",
                              "Prøv å reduser antall baner, kjør kampoppsett på nytt"};
        static const Deler da{"Fejl ifm kampoppsett, kamper i kampoppsett= ", ", det skal være : ",
                              "Prøv å reduser antall baner, kjør kampoppsett på nytt"};
        static const Deler en{"Error in conn. with setup, matches in setup= ", ", it should be : ",
                              "Try to reduce number of courts, run setup again"};
        static const Deler sv{"Fel ifm matchuppställning, matcher i uppställningen= ", ", det skall vara : ",
                              "Prova att minska antal banor, kör matchuppställning igen"};
        static const Deler fi{"Virheet ottelun kokoonpanossa, ottelut kokoonpanossa= ", ", sen pitäisi olla : ",
                              "Yritä vähentää kurssien määrää, suorita otteluasetukset uudelleen"};
        if (const Deler* d = velgTabell(state.Sprak, no, da, en, sv, fi, Chinese::Plain))
            msg.show(MsgIcon::None, QString(),
                     u8(d->a) + QString::number(hoyeste) + u8(d->b) + QString::number(s.AntallKamper)
                         + QLatin1Char('\r') + u8(d->c));
    }
    s.KampantallKontrollert = true;
}

} // namespace

QString kamprekkefolgeFeilTekst(const QString& sprak)
{
    return sprak == SprakNorsk ? QStringLiteral("Det er feil med skriveren eller utskrift avbrutt")
                               : QStringLiteral("It is an error at the printer or print was canceled");
}

void Print_Kamprekkefolge_FlereBaner(AppState& state, MessageService& msg, int pulje, int utskriftDag, Canvas& c)
{
    ScheduleState& s = state.schedule;
    const ScheduleSettings& inn = s.Innstillinger;
    const bool a5 = inn.A5;
    s.UtskriftDag = utskriftDag;
    if (!state.SkriftLast)
        c.setFontSize(a5 ? 8 : 9);
    c.setBold(true);
    c.setUnderline(true);

    if (inn.ToDager && utskriftDag == 2) {
        c.newLine();
        c.newLine();
        state.Venstremarg = 1400;
        c.setX(a5 ? 4000 : 4300);
        c.print(state.TurneringNavn + QStringLiteral(" / ") + state.AktivTypeSpill, End::Line);
        c.newLine();
        c.setX(1400);
        if (const char* t = velg(sprakAv(state.Sprak), "Kamprekkefølge Dag 2  - Pulje: ",
                                 "Kamprækkefølge Dag 2  - Pulje: ", "Match Order Day 2  - Group: ",
                                 "Match ordning Dag 2  - Grupp: ", nullptr)) {
            const Puljenavn navn = puljenavn(state, pulje);
            QString tittel = u8(t);
            tittel.insert(tittel.lastIndexOf(QStringLiteral("- ")) + 2, navn.forstavelse);
            c.print(tittel + QString::number(navn.nr), End::Line);
        }
        c.newLine();
    }

    state.Venstremarg = 1400;
    c.setX(a5 ? 1200 : 1400);
    skrivKolonner(c, state.Sprak, a5, Kolonnesett::FlereBaner);

    Database& db = state.db();
    // The grid completed as for the listing, but keeping its empty slots:
    // one day carried across midnight, every waiting match to the end of a
    // court (after the latest time of either day), every match numbered.
    KampOppsettGrid g = Les_KampOppsett_FlereBaner(db);
    if (!s.AndreDag && !inn.ToDager)
        Fortsett_Over_Midnatt(g, pulje);
    plasserVentendeKamper(g, s, std::nullopt);
    nummererKamper(g);
    Skriv_KampOppsett_FlereBaner(db, g);

    {
        HeadingScope hode(c, sidehode(state.Sprak, a5, Kolonnesett::FlereBaner));
        skrivDagensLinjer(c, s, g, utskriftDag, false);
    }
    skrivRetur(state, pulje, c, g, utskriftDag);
    Print_FriTekst(db, pulje, c, state.Venstremarg);
    skrivVentende(c, g);
    c.endDocument();
    kontrollerKampantall(state, msg, g);
}

void Print_Kamprekkefolge_TiLag_FemBaner(AppState& state, int pulje, Canvas& c)
{
    ScheduleState& s = state.schedule;
    const ScheduleSettings& inn = s.Innstillinger;
    const bool a5 = inn.A5;
    if (!state.SkriftLast)
        c.setFontSize(a5 ? 8 : 9);
    state.Venstremarg = 1400;
    c.setX(a5 ? 1200 : 1400);
    skrivKolonner(c, state.Sprak, a5, Kolonnesett::TiLag);

    Database& db = state.db();
    const KampOppsettGrid g = Les_KampOppsett_FlereBaner(db);
    {
        HeadingScope hode(c, sidehode(state.Sprak, a5, Kolonnesett::TiLag));
        skrivDagensLinjer(c, s, g, s.UtskriftDag, true);
    }

    if (inn.NormalPlussRetur) {
        // On a full page the note goes to the top of the next one.
        if (c.y() > 10000) {
            c.newPage();
            c.setY(200);
        } else {
            c.newLine();
        }
        c.setUnderline(true);
        c.setBold(true);
        c.setX(1300);
        if (const char* t = velg(sprakAv(state.Sprak), "Returoppsett ikke tilgjengelig i denne konfigurasjon",
                                 "Returoppsett ikke tilgjengelig i denne konfiguration",
                                 "Return setup not available in this configuration",
                                 "Returuppställning inte tillgänglig i denna konfiguration",
                                 "Palautusjärjestely ei ole käytettävissä tässä kokoonpanossa"))
            c.print(u8(t), End::Line);
        c.setUnderline(false);
        c.setBold(false);
        db.exec(QStringLiteral("DELETE FROM KampOppsett1 WHERE PuljeNr=? AND KampNr>?"), {pulje, s.AntallKamper});
    }
    Print_FriTekst(db, pulje, c, state.Venstremarg);
    c.endDocument();
}

void Print_Kamprekkefolge(AppState& state, MessageService& msg, int pulje, Canvas& c)
{
    ScheduleState& s = state.schedule;
    try {
        if (!state.SkriftLast)
            c.setFontSize(s.Innstillinger.A5 ? 8 : 9);
        state.Venstremarg = 1300;
        skrivHode(state, pulje, c);
        skrivBlokktittel(state, c);
        if (s.Innstillinger.ToDager) {
            Print_Kamprekkefolge_FlereBaner(state, msg, pulje, 1, c);
            Print_Kamprekkefolge_FlereBaner(state, msg, pulje, 2, c);
        } else if (s.TiLagFemBaner) {
            s.UtskriftDag = 1;
            Print_Kamprekkefolge_TiLag_FemBaner(state, pulje, c);
        } else {
            Print_Kamprekkefolge_FlereBaner(state, msg, pulje, 1, c);
        }
    } catch (const std::exception&) {
        // What was printed so far is sent; the end of a document that the
        // printer faulted in raises nothing more.
        msg.show(MsgIcon::None, QString(), kamprekkefolgeFeilTekst(state.Sprak));
        c.endDocument();
    }
}

} // namespace kv
