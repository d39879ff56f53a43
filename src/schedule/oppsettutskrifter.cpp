/*
 * Prints three reports of the match setup onto a Canvas: the stored schedule with its manually set
 * times and courts under the pool's standings table, the game plan per team, and the report of
 * each team's matches per day. Each public Print_ function runs its report through kjorUtskrift,
 * which turns a thrown std::exception into the printer message and ends the document. Every report
 * sets the shared left margin in state, places text at fixed twip coordinates and cuts long names
 * at the next column with skrivTilKant. A HeadingScope sets what each new page begins with for the
 * rest of a report, and each report ends its document itself when it finishes.
 */
#include "schedule/oppsettutskrifter.h"

#include "app/appstate.h"
#include "app/language.h"
#include "app/messageservice.h"
#include "app/sammenligning.h"
#include "database/database.h"
#include "printing/canvas.h"
#include "schedule/kampoppsettlagring.h"
#include "schedule/kamprekkefolge.h"
#include "schedule/plasseringsgrid.h"

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

using End = Canvas::End;

// A null pointer gives an empty string; the tables below hold UTF-8 literals with Nordic letters,
// hence fromUtf8.
QString u8(const char* s)
{
    return s ? QString::fromUtf8(s) : QString();
}

// Runs a printout; an error stops it with the printer message, and the
// document is ended so that what was printed goes out.
template <class F>
void kjorUtskrift(AppState& state, MessageService& msg, Canvas& c, F&& utskrift)
{
    // Only exceptions derived from std::exception are caught; on success the report has already
    // ended the document itself.
    try {
        utskrift();
    } catch (const std::exception&) {
        // The message has no title and takes its text in the current language.
        msg.show(MsgIcon::None, QString(), kamprekkefolgeFeilTekst(state.Sprak));
        c.endDocument();
    }
}

// ---- Stored setup ----

struct LagretTekster {
    const char* dato;
    const char* pulje;
    const char* klasse;
    const char* spiller;
    const char* klubb;
    const char* mal;
    const char* poeng;
    const char* plass;
    const char* overskrift;
    const char* kolonner[5];
};

// Only the Norsk setting gets Norwegian texts; every other setting, Danish, Swedish and Finnish
// included, gets the English ones.
const LagretTekster& lagretTekster(const QString& sprak)
{
    static const LagretTekster no{"Dato: ", "Pulje :", "Klasse: ", "Spiller", "Lag", "Mål", "Poeng", "Plass",
                                  "Kampoppsett med manuelt satte tider og baner:",
                                  {"Nr.", "Hjemmelag", "Bortelag", "Kamptidspunkt", "Bane"}};
    static const LagretTekster en{"Date: ", "Group :", "Class: ", "Player", "Team", "Res.", "Points", "Place",
                                  "Competition setup with manualy set match times and courts:",
                                  {"Nr.", "Home team", "Away team", "Time for match", "Court"}};
    return sprak == SprakNorsk ? no : en;
}

// The standings table: its right edge, the x of the goal, points and place headings, the top of
// row n as topp0 + toppSteg·n, the text y of row n as tekst0 + tekstSteg·n, and the x of the three
// vertical rules.
struct LagretGeometri {
    double hoyre, mal, poeng, plass;
    double topp0, toppSteg, tekst0, tekstSteg;
    double linjer[3];
};

// The A5 individual layout has rows 450 high, starting at 700, because the player and the club are
// printed on two lines there; the other three layouts keep one line per row.
LagretGeometri lagretGeometri(bool individuell, bool a4)
{
    if (individuell && a4)
        return {10500, 8000, 8800, 9800, 900, 260, 900, 263, {7700, 8650, 9600}};
    if (individuell)
        return {7400, 5020, 5830, 6700, 700, 450, 700, 455, {4700, 5650, 6600}};
    if (a4)
        return {9050, 6520, 7380, 8250, 900, 260, 900, 263, {6200, 7150, 8100}};
    return {7400, 5020, 5830, 6700, 900, 260, 900, 263, {4700, 5650, 6600}};
}

// X of the match table's columns as offsets from the left margin: number,
// home, away, time title, time, court title, court.
struct LagretKolonner {
    double nr, hjemme, borte, tidTittel, tid, baneTittel, bane;
};

// A5 narrows the columns; on A4 the court's number stands 50 twips right of its title (7950
// against 7900).
LagretKolonner lagretKolonner(bool a4)
{
    return a4 ? LagretKolonner{0, 350, 3500, 6400, 6800, 7900, 7950}
              : LagretKolonner{0, 350, 2750, 4800, 5250, 6000, 6050};
}

// The match table's column titles, underlined, ending the line. A title ends
// before the next column's title begins, cut there by the rule of the names:
// a team's title where the names below it end, 100 twips before it. The
// number and time columns hold no names; their titles end 20 twips before
// it, so that one that stands clear of the next column stays whole. The
// court's title is the last.
void skrivLagretKolonner(Canvas& c, const LagretTekster& t, bool a4, double vm)
{
    const LagretKolonner k = lagretKolonner(a4);
    c.setUnderline(true);
    skrivKolonnetitler(c,
                       {{vm + k.nr, u8(t.kolonner[0]), 20},
                        {vm + k.hjemme, u8(t.kolonner[1])},
                        {vm + k.borte, u8(t.kolonner[2])},
                        {vm + k.tidTittel, u8(t.kolonner[3]), 20},
                        {vm + k.baneTittel, u8(t.kolonner[4])}},
                       End::Line);
    c.setUnderline(false);
}

// The first court name, read as a number and rounded to the nearest integer ("3 " gives 3), or 0
// when it is not a number; it seeds the court the listing starts from.
int forrigeBaneFraNavn(const QString& banenavn1)
{
    bool ok = false;
    const double d = banenavn1.trimmed().toDouble(&ok);
    return ok ? static_cast<int>(std::nearbyint(d)) : 0;
}

void lagretOppsett(AppState& state, int pulje, Canvas& c)
{
    // The shared left margin and vm are kept equal at 1300.
    const ScheduleSettings& inn = state.schedule.Innstillinger;
    const bool a4 = !inn.A5;
    const bool individuell = state.Spilleform == QLatin1String("Individuelt");
    const LagretTekster& t = lagretTekster(state.Sprak);
    state.Venstremarg = 1300;
    const double vm = 1300;

    c.setUnderline(false);
    c.setBold(true);
    c.setY(200);
    c.setUnderline(true);
    const QString t1 = state.TurneringNavn.trimmed();
    const QString skille = QStringLiteral(" / ");
    // Centres the title's combined width at pageWidth/2.1, slightly left of the middle: for a page
    // 12000 wide that is x 5714 minus half the width.
    c.setX(c.pageWidth() / 2.1 - (c.textWidth(t1) + c.textWidth(skille) + c.textWidth(inn.TypeSpill.trimmed())) / 2);
    c.print(t1);
    c.print(skille);
    c.print(inn.TypeSpill);

    c.setUnderline(false);
    c.moveTo(vm, 600);
    c.print(u8(t.dato));
    c.print(state.TurneringDato);
    c.setX(a4 ? 4650 : 3500);
    c.print(u8(t.pulje));
    c.printNumber(pulje);
    c.setX(a4 ? 7500 : 6100);
    c.print(u8(t.klasse) + inn.Klasse, End::Line);
    c.setBold(false);
    c.setDrawWidth(3);

    const LagretGeometri g = lagretGeometri(individuell, a4);
    // The heading box of the standings (900 to 1150) is left out in cup mode; the team rows below
    // are drawn either way.
    if (!state.Cupmodus) {
        c.box(vm, 900, g.hoyre, 1150);
        c.moveTo(vm + 50, 905);
        // In team play the headings are fixed Norwegian words whatever the language; only
        // individual play takes them from the language table.
        c.print(individuell ? u8(t.spiller) : QStringLiteral("Lag"));
        if (individuell && a4) {
            c.setX(4900);
            c.print(u8(t.klubb));
        }
        c.setX(g.mal);
        c.print(individuell ? u8(t.mal) : QString::fromUtf8("Mål"));
        c.setX(g.poeng);
        c.print(individuell ? u8(t.poeng) : QStringLiteral("Poeng"));
        c.setX(g.plass);
        c.print(individuell ? u8(t.plass) : QStringLiteral("Plass"), End::Line);
    }
    // Row n spans topp(n) to topp(n + 1); on A4, row 1 starts at 900 + 260 = 1160, just below the
    // heading box.
    const auto topp = [&](int n) { return g.topp0 + g.toppSteg * n; };
    Database& db = state.db();
    int n = 1;
    for (const Row& rad :
         db.query(QStringLiteral("SELECT Lag, Lag2 FROM SerieTabell WHERE Pulje=? ORDER BY rowid"), {pulje})) {
        c.box(vm, topp(n), g.hoyre, topp(n + 1));
        // On A4, row 1's text starts at 900 + 263 = 1163, 3 twips below the box's top; the
        // zero-length line is drawn at that point on the margin.
        const double ty = g.tekst0 + g.tekstSteg * n;
        c.line(vm, ty, vm, ty);
        // A name ends before the goal cell; a player before the club beside it.
        const double kant = g.linjer[0] - 100;
        const QString lag = rad.text(u"Lag") + QLatin1Char(' ');
        if (!individuell) {
            skrivTilKant(c, lag, kant, End::Line);
        } else if (a4) {
            skrivTilKant(c, lag, 4900 - 100);
            c.setX(4900);
            // The club is printed only when Lag2 holds a value; on A5 it goes on the row's second
            // line at the margin.
            if (!rad.isNull(u"Lag2"))
                skrivTilKant(c, rad.text(u"Lag2"), kant);
        } else {
            skrivTilKant(c, lag, kant, End::Line);
            c.setX(vm);
            if (!rad.isNull(u"Lag2"))
                skrivTilKant(c, rad.text(u"Lag2") + QLatin1Char(' '), kant);
        }
        ++n;
    }
    // After the loop n is one past the last row, so the rules run from the heading box's top to
    // the last box's bottom: five teams on A4 end at 900 + 260·6 = 2460.
    for (double x : g.linjer)
        c.line(x, 900, x, topp(n));

    c.newLine();
    c.setBold(true);
    c.setX(vm);
    c.print(u8(t.overskrift), End::Line);
    c.newLine();
    c.setBold(false);
    skrivLagretKolonner(c, t, a4, vm);

    const LagretKolonner k = lagretKolonner(a4);
    // Starting from the first court's number, the rows of that court get no empty line above them;
    // rows of any higher-numbered court do.
    int forrige = forrigeBaneFraNavn(state.schedule.Banenavn[0]);
    // Every new page begins with the column titles at y 200; t refers to a static table, so
    // capturing it by reference holds for the whole report.
    HeadingScope hode(c, [&t, a4, vm](Canvas& cc) {
        cc.moveTo(0, 200);
        skrivLagretKolonner(cc, t, a4, vm);
    });
    // Rows come ordered by court (in SQLite a null court sorts first), then by the time expression
    // norsk builds, then by stored order.
    const Rows kamper = db.query(QStringLiteral("SELECT KampNr, HLag, BLag, KampTid, BaneNr FROM KampOppsett "
                                                "WHERE PuljeNr=? ORDER BY BaneNr, ")
                                     + norsk(u"KampTid") + QStringLiteral(", rowid"),
                                 {pulje});
    // A small gap separates the titles from the first row.
    c.setY(c.y() + (a4 ? 50 : 40));
    for (const Row& r : kamper) {
        const bool utenBane = r.isNull(u"BaneNr");
        const int bane = r.toInt(u"BaneNr");
        // A row opens a new court when its number exceeds the last one printed. From 1, the courts
        // 1, 1, 2 get an empty line only above the court-2 row; the other rows are 60 twips apart
        // on A4.
        const bool nyBane = !utenBane && bane > forrige;
        const double luft = nyBane ? c.textHeight() : (a4 ? 60 : 50);
        // The space above a row belongs to it: a row that goes to a new page
        // keeps it below the repeated titles.
        c.ensureRoom(luft + c.textHeight());
        if (nyBane)
            c.newLine();
        else
            c.setY(c.y() + luft);
        c.setX(vm + k.nr);
        c.printNumber(r.toInt(u"KampNr"));
        // A team ends before the next column: the away team before the
        // time column's title.
        c.setX(vm + k.hjemme);
        skrivTilKant(c, r.text(u"HLag"), vm + k.borte - 100);
        c.setX(vm + k.borte);
        skrivTilKant(c, r.text(u"BLag"), vm + k.tidTittel - 100);
        c.setX(vm + k.tid);
        c.print(r.text(u"KampTid"));
        c.setX(vm + k.bane);
        // A missing court or court 0 is printed as a dash.
        if (utenBane || bane == 0)
            c.print(QStringLiteral(" -"), End::Line);
        else
            c.printNumber(bane, End::Line);
        // A row without a court leaves the previous court unchanged, so the next numbered row is
        // compared with the court before it.
        if (!utenBane)
            forrige = bane;
    }
    c.endDocument();
}

// ---- Game plan ----

struct SpilleplanTekster {
    const char* tittel;
    const char* hjemme;
    const char* borte;
    const char* tid;
    const char* dag;
};

// Null for a language none of the five tables serves; the game plan then prints no title or column
// titles, but still prints every team and match.
const SpilleplanTekster* spilleplanTekster(const QString& sprak)
{
    static const SpilleplanTekster no{"Oversikt over spilleplan for Kampoppsett i pulje ", "Hjemmelag", "Bortelag",
                                      "Kamptid", "Dag"};
    static const SpilleplanTekster da{"Oversigt over spilplan for Matchopsætning i pulje ", "Hjemmehold",
                                      "Bortehold", "Kamptid", "Dag"};
    static const SpilleplanTekster en{"Overview of game plan for Match setup in group ", "Home team", "Away team",
                                      "Match time", "Day"};
    static const SpilleplanTekster sv{"Översikt över spelplan för matchuppsättning i grupp ", "Hemmalag",
                                      "Bortalag", "Match tid", "Dag"};
    static const SpilleplanTekster fi{"Katsaus pelisuunnitelmaan ottelun perustamiseen uima-altaassa ",
                                      "Kotijoukkue", "Vierasjoukkueet", "Otteluaika", "Päivä"};
    return velgTabell(sprak, no, da, en, sv, fi);
}

void spilleplan(AppState& state, int pulje, Canvas& c)
{
    const bool toDager = state.schedule.Innstillinger.ToDager;
    const SpilleplanTekster* t = spilleplanTekster(state.Sprak);
    state.Venstremarg = 3000;
    const double vm = 3000;

    c.moveTo(vm, 500);
    c.setFontSize(12);
    if (t)
        c.print(u8(t->tittel) + QString::number(pulje), End::Line);
    c.newLine();

    c.setFontSize(10);
    c.setBold(true);
    c.setUnderline(true);
    if (t) {
        c.setX(vm);
        c.print(QStringLiteral("Nr."));
        c.setX(vm + 400);
        c.print(u8(t->hjemme));
        c.setX(vm + 3000);
        c.print(u8(t->borte));
        c.setX(vm + 5700);
        c.print(u8(t->tid));
        if (toDager) {
            c.setX(vm + 6700);
            c.print(u8(t->dag));
        }
    }
    c.newLine();
    c.setBold(false);
    c.setUnderline(false);
    c.setFontSize(9);

    // A page that the bottom breaks to begins with an empty line, as one the
    // plan itself begins.
    HeadingScope hode(c, [](Canvas& cc) { cc.newLine(); });
    Database& db = state.db();
    // The grid is read once; each team's matches are then picked from it by name.
    const KampOppsettGrid grid = Les_KampOppsett_FlereBaner(db);
    const Rows lag = db.query(QStringLiteral("SELECT Lag FROM SerieTabell WHERE Pulje=? ORDER BY Nr, rowid"), {pulje});
    for (const Row& rad : lag) {
        // Cut to 30 characters because the grid holds names of that length, and sammeNavn compares
        // against it.
        const QString navnet = rad.text(u"Lag").left(30);
        // Each name ends before the next column: the team before its first
        // match's number.
        c.setX(500);
        skrivTilKant(c, navnet, vm - 100);
        // A row is the team's match as home when it is a slot (rute()), and as away when its
        // position is above 0.
        std::vector<int> kamper = grid.velg([&](const GridRad& r) {
            return (r.rute() && sammeNavn(r.HLag, navnet)) || (sammeNavn(r.BLag, navnet) && r.Pos.value_or(0) > 0);
        });
        // Sorted by day, then by time as a string compared code point by code point, so "9:00"
        // comes after "10:00"; rows with equal keys keep grid order.
        std::stable_sort(kamper.begin(), kamper.end(), [&](int a, int b) {
            if (grid[a].Dag != grid[b].Dag)
                return grid[a].Dag < grid[b].Dag;
            return QString::compare(grid[a].KampTid, grid[b].KampTid) < 0;
        });
        // A team without matches still takes one line.
        if (kamper.empty())
            c.newLine();
        int dag = 1;
        for (int i : kamper) {
            const GridRad& k = grid[i];
            // dag starts at 1, so a team whose first match falls on day 2 also gets the empty line
            // before it.
            if (k.Dag > dag) {
                c.newLine();
                dag = k.Dag;
            }
            c.setX(vm);
            c.printNumber(k.KampNr);
            c.setX(vm + 400);
            skrivTilKant(c, k.HLag.left(30), vm + 3000 - 100);
            c.setX(vm + 3000);
            skrivTilKant(c, k.BLag.left(30), vm + 5700 - 100);
            // The time stands 90 twips right of its title, and the day 90 twips right of its own.
            c.setX(vm + 5790);
            c.print(k.KampTid);
            if (toDager) {
                c.setX(vm + 6790);
                c.printNumber(k.Dag);
            }
            c.newLine();
            // Below y 16200 the plan starts a new page itself, and that page begins with an empty
            // line.
            if (c.y() > 16200) {
                c.newPage();
                c.newLine();
            }
        }
        // Every team's block is followed by a 100-twip gap.
        c.setY(c.y() + 100);
    }
    c.endDocument();
}

// ---- Day report ----

struct DagrapportTekster {
    const char* kolonner;
    const char* enhet;
    const char* baner;
    const char* brudd;
};

const DagrapportTekster& dagrapportTekster(const QString& sprak)
{
    static const DagrapportTekster no{"Lag                                       Dag 1                    Dag 2",
                                      "  kamper", "Antall baner: ", "Antall kamper pr bane Dag 1: "};
    static const DagrapportTekster da{"Hold                                      Dag 1                    Dag 2",
                                      "  kamper", "Antall baner: ", "Antall kamper pr bane Dag 1: "};
    static const DagrapportTekster en{"Team                                      Day 1                    Day 2",
                                      "  matches", "Number of courts: ", "Number of matches pr court Day 1: "};
    static const DagrapportTekster sv{"Lag                                       Dag 1                    Dag 2",
                                      "  matcher", "Antall banor: ", "Antall matcher pr bana Dag 1: "};
    static const DagrapportTekster fi{"Joukkue                                   1. päivä                 2. päivä",
                                      "  ottelu", "Kurssien lukumäärä: ", "Otteluiden lukumäärä kurssilla Päivä 1: "};
    // When no table matches the language, the English texts are used, so the report always has its
    // labels.
    const DagrapportTekster* t = velgTabell(sprak, no, da, en, sv, fi, Chinese::Plain);
    return t ? *t : en;
}

void dagrapport(AppState& state, const std::vector<DagKamper>& plasser, const QString& bruddDag2, Canvas& c)
{
    const DagrapportTekster& t = dagrapportTekster(state.Sprak);
    const double venstre = 500;
    c.moveTo(venstre, 1000);
    c.setFontSize(12);
    c.setUnderline(true);
    c.print(state.TurneringNavn + QStringLiteral("  ") + state.TurneringDato, End::Line);
    c.newLine();
    c.setX(venstre);
    // This title is Norwegian in every language.
    c.print(QStringLiteral("Rapport over kampfordeling Dag1 og Dag 2"), End::Line);
    c.newLine();
    c.setX(venstre);
    c.print(u8(t.kolonner), End::Line);
    c.setUnderline(false);
    c.setFontSize(10);

    // A count of up to 9 is printed at smal, a larger one at bred, which is 130 twips further left
    // so that the digits stand about flush. The first team's counts carry the unit ("3  kamper");
    // later rows show the bare number with '' at ditto beneath it.
    const auto skrivTall = [&](bool forste, int antall, double smal, double bred, double ditto) {
        c.setX(antall <= 9 ? smal : bred);
        if (forste) {
            c.print(QString::number(antall) + u8(t.enhet));
        } else {
            c.printNumber(antall);
            c.setX(ditto);
            c.print(QStringLiteral("''"));
        }
    };
    for (size_t i = 0; i < plasser.size(); ++i) {
        const DagKamper& d = plasser[i];
        // A team whose name is empty, because the grid holds none of its matches, gets no line.
        if (d.Navn.isEmpty())
            continue;
        // A name ends before the counts of the first day.
        c.setX(venstre);
        skrivTilKant(c, d.Navn, 3350 - 100);
        skrivTall(i == 0, d.Dag1, 3480, 3350, 3950);
        skrivTall(i == 0, d.Dag2, 5480, 5350, 5950);
        c.newLine();
    }
    c.newLine();
    c.setX(venstre);
    // The number of courts comes from state, and the second line shows bruddDag2 as the caller
    // passes it.
    c.print(u8(t.baner) + QString::number(state.schedule.AntallBaner), End::Line);
    c.setX(venstre);
    c.print(u8(t.brudd) + bruddDag2, End::Line);
    c.endDocument();
}

} // namespace

// Prints the stored schedule of pool pulje.
void Print_Lagret_Kampoppsett(AppState& state, MessageService& msg, int pulje, Canvas& c)
{
    kjorUtskrift(state, msg, c, [&] { lagretOppsett(state, pulje, c); });
}

// Prints the game plan of pool pulje.
void Print_Spilleplan(AppState& state, MessageService& msg, int pulje, Canvas& c)
{
    kjorUtskrift(state, msg, c, [&] { spilleplan(state, pulje, c); });
}

// Prints the day report of the given counts, with bruddDag2 on its last line.
void Print_Dagrapport(AppState& state, MessageService& msg, const std::vector<DagKamper>& plasser,
                      const QString& bruddDag2, Canvas& c)
{
    kjorUtskrift(state, msg, c, [&] { dagrapport(state, plasser, bruddDag2, c); });
}

} // namespace kv
