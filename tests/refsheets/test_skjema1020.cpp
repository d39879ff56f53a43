// The referee sheets D10 (team play without names) and D20 (individual play)
// on the recorder: every position and text of a page, the grids by sport and
// option, the free text, the selections of the four members, the clubs of D20
// and what a printer fault leaves.
//
// The recorder measures 10 twips a character per point and 24 twips a line per
// point: at 11 points a character is 110 twips and a line 264.

#include "app/appstate.h"
#include "database/database.h"
#include "printing/recordingcanvas.h"
#include "refsheets/dommerkort.h"
#include "refsheets/dommerskjema.h"
#include "refsheets/medlemmer.h"
#include "support/bygger.h"
#include "support/opptak.h"

#include <QtTest>

using kv::RecordingCanvas;
using Op = kv::RecordingCanvas::Operation;

namespace {

QString prikker(int n)
{
    return QString(n, QLatin1Char('.'));
}

// The lines of a recording from the first that starts with `fra` up to, not
// including, the first after it that starts with `til` (to the end without).
QStringList utsnitt(const QStringList& linjer, const QString& fra, const QString& til = {})
{
    qsizetype a = 0;
    while (a < linjer.size() && !linjer[a].startsWith(fra))
        ++a;
    qsizetype b = a + 1;
    while (b < linjer.size() && (til.isEmpty() || !linjer[b].startsWith(til)))
        ++b;
    return linjer.mid(a, b - a);
}

int antall(const RecordingCanvas& c, Op::Kind art, double fraY = 0, double tilY = 1e9)
{
    int n = 0;
    for (const Op& op : c.operations())
        if (op.kind == art && op.y1 >= fraY && op.y1 < tilY)
            ++n;
    return n;
}

// D10, Norwegian, match 3 of day 1 at 1030 on "Bane 1", Alfa against Beta,
// four ends with the extra-end section, no free text.
const QStringList SideD10 = {
    "page 1 A4 portrait",
    "font Arial 15",
    "text 1000,800 \"DOMMERSKJEMA FOR \"",
    "text 3550,800 \"BOCCIA\"",
    "font Arial 7",
    "text 10350,800 \"D10\"",
    "box 800,850 800,850 w3 fill #000000",
    "font Arial 11",
    "text 1200,2100 \"Dato/Date : \"",
    "text 2520,2100 \"12.12.2026\"",
    "text 5000,2100 \"Pulje : \"",
    "text 5880,2100 \" 1 \"",
    "text 7850,2100 \"Kamp/Match Nr.: \"",
    "text 9610,2100 \" 3 \"",
    "text 1200,2520 \"Kamptid : kl.\"",
    "text 2630,2520 \"1030\"",
    "text 5000,2520 \"Klasse : \"",
    "text 5990,2520 \"Senior\"",
    "text 8500,2520 \"Bane : Bane 1\"",
    "text 1200,3000 \"Turnering/Sted : \"",
    "text 3070,3000 \"Vårcup / Oslo\"",
    "box 1000,1800 10500,3600 w3",
    // Sides: "Alfa" and "Beta" are 440 wide, so 2130 right of their base x.
    "box 1100,3700 5650,4600 w3",
    "text 3230,3830 \"Alfa\"",
    "line 1100,4200 5650,4200 w3",
    "text 3000,4320 \"Rødt lag\"",
    "box 5850,3700 10400,4600 w3",
    "text 7830,3830 \"Beta\"",
    "line 5850,4200 10400,4200 w3",
    "text 7700,4320 \"Blått lag\"",
    // Home grid.
    "box 1300,4600 5400,5300 w3",
    "box 1300,5300 5400,5700 w3",
    "box 1300,5700 5400,6100 w3",
    "box 1300,6100 5400,6500 w3",
    "box 1300,6500 5400,6900 w3",
    "line 3100,4600 3100,6900 w3",
    "line 4400,4600 4400,6900 w3",
    "line 3100,8600 3100,10200 w3",
    "line 4400,8600 4400,10200 w3",
    "box 1300,8600 5400,9000 w3",
    "box 1300,9000 5400,9400 w3",
    "box 1300,9400 5400,9800 w3",
    "box 1300,9800 5400,10200 w3",
    "text 1400,4700 \"Poeng for\"",
    "text 3400,4700 \"Poeng\"",
    "text 4600,4700 \"Over-\"",
    "text 6300,4700 \"Poeng for\"",
    "text 8000,4700 \"Poeng\"",
    "text 9300,4700 \"Over-\"",
    "text 1400,4930 \"ord. omgang\"",
    "text 3400,4930 \"Totalt\"",
    "text 4600,4930 \"tramp\"",
    "text 6300,4930 \"ord. omgang\"",
    "text 8000,4930 \"Totalt\"",
    "text 9300,4930 \"tramp\"",
    "text 1400,8050 \"Poeng for\"",
    "text 6250,8050 \"Poeng for\"",
    "text 1400,8250 \"ekstra omgang:\"",
    "text 6250,8250 \"ekstra omgang:\"",
    // Away grid.
    "box 6100,4600 10200,5300 w3",
    "box 6100,5300 10200,5700 w3",
    "box 6100,5700 10200,6100 w3",
    "box 6100,6100 10200,6500 w3",
    "box 6100,6500 10200,6900 w3",
    "line 7800,4600 7800,6900 w3",
    "line 9100,4600 9100,6900 w3",
    "line 7800,8600 7800,10200 w3",
    "line 9100,8600 9100,10200 w3",
    "box 6100,8600 10200,9000 w3",
    "box 6100,9000 10200,9400 w3",
    "box 6100,9400 10200,9800 w3",
    "box 6100,9800 10200,10200 w3",
    // Footer.
    "text 1500,10600 \"Sluttpoeng : " + prikker(28) + "\"",
    "text 6220,10600 \"Sluttpoeng : " + prikker(28) + "\"",
    "box 1000,3600 5730,10900 w3",
    "box 5770,3600 10500,10900 w3",
    "box 1000,10900 5730,12200 w3",
    "box 5770,10900 10500,12200 w3",
    "text 2000,11500 \"" + prikker(51) + "\"",
    "text 6400,11500 \"" + prikker(51) + "\"",
    "text 2500,11800 \"Underskrift lagleder\"",
    "text 6900,11800 \"Underskrift lagleder\"",
    "box 1000,12200 10500,14400 w3",
    "text 1200,12800 \"Resultat:                - \"",
    "text 6000,12800 \"Vinner: " + prikker(50) + "\"",
    "line 1000,13300 10500,13300 w3",
    "text 1200,13500 \"Dommer:\"",
    "text 1200,14100 \"Dommernummer: " + prikker(31) + "\"",
    "text 6000,14100 \"Dommer Sign.: " + prikker(46) + "\"",
    "text 1200,14750 \"Kampstart: " + prikker(25) + "\"",
    "text 6000,14750 \"Kampslutt: " + prikker(25) + "\"",
};

// D20, English, match 2 of day 1 at 1000 on "Bane 2": Anne Berg (club
// "Oslo BK") against Ola Nordmann (club "Bergen BK"), six ends, no extra ends.
const QStringList SideD20 = {
    "page 1 A4 portrait",
    "font Arial 15",
    "text 1000,800 \"REFEREE FORM FOR \"",
    "text 3550,800 \"Boccia\"",
    "font Arial 7",
    "text 10350,800 \"D20\"",
    "box 800,850 800,850 w3 fill #000000",
    "font Arial 11",
    "text 1100,1500 \"Dato/Date : \"",
    "text 2420,1500 \"12.12.2026\"",
    "text 5000,1500 \"Group : \"",
    "text 5880,1500 \" 2 \"",
    "text 7850,1500 \"Match Nr. : \"",
    "text 9170,1500 \" 2 \"",
    "text 1100,1850 \"Match time : \"",
    "text 2530,1850 \"1000\"",
    "text 5000,1850 \"Class : \"",
    "text 5880,1850 \"Senior\"",
    "text 8500,1850 \"Court : Bane 2\"",
    "text 1100,2150 \"Tournament/Place : \"",
    "text 3190,2150 \"Vårcup / Oslo\"",
    "box 1000,1400 10500,2500 w3",
    // Sides. "Anne Berg" is 990 wide (offset 1855); "Ola Nordmann" 1320
    // (1690); "Oslo BK" 770 (1965); "Bergen BK" 990 (1855); the captions are
    // placed by "Gult lag" (880: 1910) and, with BortelagFarge2 "Blått",
    // by "Blått lag" (990: 1855).
    "box 1100,2550 5650,3500 w3",
    "box 1100,3600 5650,4400 w3",
    "text 2955,2700 \"Anne Berg\"",
    "box 5850,2550 10400,3500 w3",
    "box 5850,3600 10400,4400 w3",
    "text 7390,2700 \"Ola Nordmann\"",
    "text 3065,3150 \"Oslo BK\"",
    "text 3010,3800 \"Red team\"",
    "text 7555,3150 \"Bergen BK\"",
    "text 7355,3800 \"Blue team\"",
    // Home grid, six ends.
    "box 1300,4600 5400,5300 w3",
    "box 1300,5300 5400,5700 w3",
    "box 1300,5700 5400,6100 w3",
    "box 1300,6100 5400,6500 w3",
    "box 1300,6500 5400,6900 w3",
    "box 1300,6900 5400,7300 w3",
    "box 1300,7300 5400,7700 w3",
    "line 3100,4600 3100,7700 w3",
    "line 4400,4600 4400,7700 w3",
    "text 1500,4700 \"Score for\"",
    "text 3400,4700 \"Points\"",
    "text 4600,4700 \"Vio-\"",
    "text 6250,4700 \"Score for\"",
    "text 8000,4700 \"Points\"",
    "text 9300,4700 \"Vio-\"",
    "text 1500,4930 \"ordinary end\"",
    "text 3400,4930 \"Total\"",
    "text 4600,4930 \"lation\"",
    "text 6250,4930 \"ordinary end\"",
    "text 8000,4930 \"Total\"",
    "text 9300,4930 \"lation\"",
    // Away grid.
    "box 6100,4600 10200,5300 w3",
    "box 6100,5300 10200,5700 w3",
    "box 6100,5700 10200,6100 w3",
    "box 6100,6100 10200,6500 w3",
    "box 6100,6500 10200,6900 w3",
    "box 6100,6900 10200,7300 w3",
    "box 6100,7300 10200,7700 w3",
    "line 7800,4600 7800,7700 w3",
    "line 9100,4600 9100,7700 w3",
    // Footer.
    "text 1500,10600 \"Final Score : " + prikker(24) + "\"",
    "text 6220,10600 \"Final Score : " + prikker(24) + "\"",
    "box 1000,2500 5730,10900 w3",
    "box 5770,2500 10500,10900 w3",
    "box 1000,10900 5730,12250 w3",
    "box 5770,10900 10500,12250 w3",
    "text 2000,11600 \"" + prikker(44) + "\"",
    "text 6400,11600 \"" + prikker(46) + "\"",
    "text 2500,11900 \"Captain's Signature\"",
    "text 6800,11900 \"Captain's Signature\"",
    "box 1000,12250 10500,14200 w3",
    "text 1200,12700 \"Result:                - \"",
    "text 6000,12700 \"Winner: " + prikker(50) + "\"",
    "line 1000,13100 10500,13100 w3",
    "text 1200,13400 \"Referee:\"",
    "text 1200,13800 \"Referee number: " + prikker(31) + "\"",
    "text 6000,13800 \"Referee Signature: " + prikker(31) + "\"",
    "text 1200,14500 \"Match started: " + prikker(25) + "\"",
    "text 6000,14500 \"Match finished: " + prikker(25) + "\"",
};

} // namespace

namespace {

using kvtest::Kamp;

// Pool 1, BOCCIA "Senior", team play: four matches placed over two courts and
// two days, written to the placement grid out of number order, and a return
// setup of four matches (5 to 8) stored in the print list before:
//   nr  teams         time  court            day
//   1   Gamma-Delta   1100  1 "Bane 1"       1
//   4   Beta-Delta    0900  2 "Kari's bane"  2
//   3   Alfa-Beta     1030  1 "Bane 1"       1
//   2   Alfa-Gamma    1000  2 "Kari's bane"  1
// A source row of "Kari's bane" (not a placed match) stands in the grid too.
void lagLagspill(kvtest::TempTournament& t)
{
    kv::AppState& s = t.state;
    s.TurneringNavn = QStringLiteral(" Vårcup ");
    s.TurneringDato = QStringLiteral("12.12.2026 ");
    s.TurneringSted = QStringLiteral("Oslo");
    kvtest::Bygger(t)
        .pulje(1, {.typeSpill = "BOCCIA", .klasse = "Senior"})
        .lag(1, {"Alfa", "Beta", "Gamma", "Delta"})
        .flereBaner(1, {{.nr = 1, .hLag = "Gamma", .bLag = "Delta", .tid = "1100", .bane = 1, .baneNavn = "Bane 1", .pos = 2},
                        {.nr = 4, .hLag = "Beta", .bLag = "Delta", .tid = "0900", .bane = 2, .baneNavn = "Kari's bane", .dag = 2, .pos = 2},
                        {.nr = 3, .hLag = "Alfa", .bLag = "Beta", .tid = "1030", .bane = 1, .baneNavn = "Bane 1", .pos = 1},
                        {.nr = 2, .hLag = "Alfa", .bLag = "Gamma", .tid = "1000", .bane = 2, .baneNavn = "Kari's bane", .pos = 1},
                        {.nr = 2, .hLag = "Alfa", .bLag = "Gamma", .tid = "1000", .bane = 2, .baneNavn = "Kari's bane",
                         .status1 = true, .status2 = true}})
        .kampoppsett1(1, {{.nr = 5, .hLag = "Beta", .bLag = "Alfa", .tid = "1030", .bane = 1, .baneNavn = "Bane 1"},
                          {.nr = 6, .hLag = "Delta", .bLag = "Gamma", .tid = "0930", .bane = 2, .baneNavn = "Kari's bane"},
                          {.nr = 7, .hLag = "Gamma", .bLag = "Alfa", .tid = "1000", .bane = 1, .baneNavn = "Bane 1"},
                          {.nr = 8, .hLag = "Delta", .bLag = "Beta", .tid = "0900", .bane = 2, .baneNavn = "Kari's bane", .dag = 2}});
    s.AktivPulje = 1;
    s.schedule.AntallKamper = 4;
    s.schedule.AntallBaner = 2;
    s.schedule.OppsettLaget = true;
}

// Pool 2, individual play: players with clubs, one whose club is Null, one
// whose name has 38 characters (the schedule keeps its first 30), and one
// missing from the standings:
//   nr  players                                  time  court
//   1   Per Uten Klubb - Ukjent Spiller          1000  1 "Bane 1"
//   2   Anne Berg - Ola Nordmann                 1000  2 "Bane 2"
//   3   (the long name, cut) - Anne Berg         1030  1 "Bane 1"
const QString LangtNavn = QStringLiteral("Kristoffer Alexander Haugland Sørensen");

void lagIndividuelt(kvtest::TempTournament& t)
{
    kv::AppState& s = t.state;
    s.TurneringNavn = QStringLiteral("Vårcup");
    s.TurneringDato = QStringLiteral("12.12.2026");
    s.TurneringSted = QStringLiteral("Oslo");
    kvtest::Bygger(t)
        .pulje(2, {.typeSpill = "BOCCIA", .klasse = "Senior", .spilleform = "Individuelt"})
        .spiller(2, "Anne Berg", "Oslo BK")
        .spiller(2, "Ola Nordmann", "Bergen BK")
        .spiller(2, "Per Uten Klubb", "Ingen")
        .spiller(2, LangtNavn, "Langt BK")
        .flereBaner(2, {{.nr = 1, .hLag = "Per Uten Klubb", .bLag = "Ukjent Spiller", .tid = "1000", .bane = 1, .baneNavn = "Bane 1", .pos = 1},
                        {.nr = 2, .hLag = "Anne Berg", .bLag = "Ola Nordmann", .tid = "1000", .bane = 2, .baneNavn = "Bane 2", .pos = 1},
                        {.nr = 3, .hLag = LangtNavn.left(30), .bLag = "Anne Berg", .tid = "1030", .bane = 1, .baneNavn = "Bane 1", .pos = 2}});
    s.db().exec(QStringLiteral("UPDATE SerieTabell SET Lag2 = NULL WHERE Lag = ?"), {QStringLiteral("Per Uten Klubb")});
    s.AktivPulje = 2;
    s.Spilleform = QStringLiteral("Individuelt");
    s.schedule.AntallKamper = 3;
    s.schedule.AntallBaner = 2;
    s.schedule.OppsettLaget = true;
}

// The sheet options of a page test: Norwegian, four ends on a Boccia sheet,
// with the extra ends, the usual colours, no free text.
kv::Dommerskjemavalg valg(int pulje)
{
    kv::Dommerskjemavalg v;
    v.Sprak = QStringLiteral("Norsk");
    v.Pulje = pulje;
    v.TypeSpill = QStringLiteral("BOCCIA");
    v.AktivTypeSpill = QStringLiteral("BOCCIA");
    v.Klasse = QStringLiteral(" Senior ");
    v.TurneringNavn = QStringLiteral(" Vårcup ");
    v.TurneringDato = QStringLiteral("12.12.2026 ");
    v.TurneringSted = QStringLiteral("Oslo");
    v.AntallBaner = 2;
    v.OmgangerBoccia = 4;
    v.OmgangerCurling = 6;
    v.UtenEkstraOmganger = false;
    v.Hjemmefarge = QStringLiteral("Rødt");
    v.Bortefarge = QStringLiteral("Blått");
    return v;
}

using Medlemsfunksjon = void (*)(kv::Arkjobb&, int, int, int);

QStringList skriv(kvtest::TempTournament& t, const kv::Dommerskjemavalg& v, Medlemsfunksjon medlem, int fra, int til,
                  int opsjon, RecordingCanvas* ut = nullptr)
{
    RecordingCanvas egen;
    RecordingCanvas& c = ut ? *ut : egen;
    kv::Arkjobb j{t.state, c, v};
    medlem(j, fra, til, opsjon);
    return c.lines();
}

// The match number printed on each page, in page order.
QStringList kampnumre(const RecordingCanvas& c)
{
    QStringList ut;
    const auto& ops = c.operations();
    for (size_t i = 0; i + 1 < ops.size(); ++i)
        if (ops[i].kind == Op::Kind::Text && ops[i].x1 == 7850)
            ut << ops[i + 1].text.trimmed();
    return ut;
}

// The texts of a page at one height.
QStringList paHoyde(const RecordingCanvas& c, double y, int side = 1)
{
    QStringList ut;
    for (const Op& op : c.operations())
        if (op.kind == Op::Kind::Text && op.page == side && op.y1 == y)
            ut << op.text;
    return ut;
}

} // namespace

class TestSkjema1020 : public QObject {
    Q_OBJECT

private slots:
    void helSideD10();
    void helSideD20();
    void hode_data();
    void hode();
    void siderD10_data();
    void siderD10();
    void bunn_data();
    void bunn();
    void rutenett_data();
    void rutenett();
    void fritekst_data();
    void fritekst();
    void utvalg_data();
    void utvalg();
    void klubber_data();
    void klubber();
    void gammelUtskriftsliste();
    void feilPaSide3_data();
    void feilPaSide3();
};

// Every element of a D10 page against the layout, from the all-courts member
// and, the same page, from the one-court member.
void TestSkjema1020::helSideD10()
{
    kvtest::TempTournament t;
    lagLagspill(t);
    QStringList forventet = SideD10;
    forventet << "end";
    KV_COMPARE_LINES(skriv(t, valg(1), kv::Dommerskjema10, 3, 3, 0), forventet);

    // The one court of match 3 holds match 3 alone once its other match is
    // moved off it.
    t.state.db().exec(QStringLiteral("UPDATE KampOppsett_FlereBaner SET BaneNavn = ? WHERE KampNr = 1"),
                      {QStringLiteral("Bane 3")});
    kv::Dommerskjemavalg v = valg(1);
    v.ValgtBane = QStringLiteral("bane 1");
    KV_COMPARE_LINES(skriv(t, v, kv::Dommerskjema10_Banevalg, 0, 0, 0), forventet);
}

// Every element of an English D20 page: six ends, no extra ends, the clubs
// looked up for both players, the captions placed by fixed texts.
void TestSkjema1020::helSideD20()
{
    kvtest::TempTournament t;
    lagIndividuelt(t);
    kv::Dommerskjemavalg v = valg(2);
    v.Sprak = QStringLiteral("English");
    v.TypeSpill = QStringLiteral("Boccia");
    v.Klasse = QStringLiteral("Senior");
    v.TurneringNavn = QStringLiteral("Vårcup");
    v.OmgangerBoccia = 6;
    v.UtenEkstraOmganger = true;
    v.Hjemmefarge = QStringLiteral("Red");
    v.Bortefarge = QStringLiteral("Blue");
    v.BortefargeSport = QStringLiteral("Blått");
    QStringList forventet = SideD20;
    forventet << "end";
    KV_COMPARE_LINES(skriv(t, v, kv::Dommerskjema20, 2, 2, 0), forventet);
    v.ValgtBane = QStringLiteral("Bane 2");
    KV_COMPARE_LINES(skriv(t, v, kv::Dommerskjema20_Banevalg, 0, 0, 0), forventet);
}

namespace {

// The first page's lines up to the heading box.
QStringList hodelinjer(const QStringList& linjer)
{
    QStringList ut;
    for (const QString& l : linjer) {
        ut << l;
        if (l.startsWith(QLatin1String("box 1000,")))
            break;
    }
    return ut;
}

QStringList tittel(const QString& tittel, const QString& kode)
{
    return {"page 1 A4 portrait", "font Arial 15", "text 1000,800 \"" + tittel + "\"",
            "text 3550,800 \"BOCCIA\"", "font Arial 7", "text 10350,800 \"" + kode + "\"",
            "box 800,850 800,850 w3 fill #000000", "font Arial 11"};
}

enum class Medlem { D10, D10EnBane, D20, D20EnBane };

Medlemsfunksjon funksjon(Medlem m)
{
    switch (m) {
    case Medlem::D10: return kv::Dommerskjema10;
    case Medlem::D10EnBane: return kv::Dommerskjema10_Banevalg;
    case Medlem::D20: return kv::Dommerskjema20;
    case Medlem::D20EnBane: return kv::Dommerskjema20_Banevalg;
    }
    return nullptr;
}

struct Hodetilfelle {
    QString sprak = QStringLiteral("Norsk");
    bool tomt = false;
    bool utenTid = false;
};

} // namespace

Q_DECLARE_METATYPE(Medlem)
Q_DECLARE_METATYPE(Hodetilfelle)

void TestSkjema1020::hode_data()
{
    QTest::addColumn<Medlem>("medlem");
    QTest::addColumn<int>("kamp");
    QTest::addColumn<int>("opsjon");
    QTest::addColumn<Hodetilfelle>("tilfelle");
    QTest::addColumn<QStringList>("forventet");

    const QStringList d10Engelsk = tittel("Referee form for ", "D10") + QStringList{
        "text 1200,2100 \"Dato/Date : \"", "text 2520,2100 \"12.12.2026\"", "text 5000,2100 \"Group : \"",
        "text 5880,2100 \" 1 \"", "text 7850,2100 \"Kamp/Match Nr.: \"", "text 9610,2100 \" 3 \"",
        "text 1200,2520 \"Match time : \"", "text 2630,2520 \"1030\"", "text 5000,2520 \"Class : \"",
        "text 5880,2520 \"Senior\"", "text 8500,2520 \"Court : Bane 1\"", "text 1200,3000 \"Tournament/Place : \"",
        "text 3290,3000 \"Vårcup / Oslo\"", "box 1000,1800 10500,3600 w3"};
    for (const char* sprak : {"English", "Dansk", "Chinese "})
        QTest::addRow("D10 %s", sprak) << Medlem::D10 << 3 << 0 << Hodetilfelle{sprak} << d10Engelsk;

    QTest::newRow("D10 blank sheet")
        << Medlem::D10 << 3 << 0 << Hodetilfelle{.tomt = true}
        << tittel("DOMMERSKJEMA FOR ", "D10") + QStringList{
               "text 1200,2100 \"Dato/Date : \"", "text 5000,2100 \"Pulje : \"",
               "text 7850,2100 \"Kamp/Match Nr.: \"", "text 1200,2520 \"Kamptid : kl.\"",
               "text 5000,2520 \"Klasse : \"", "text 8500,2520 \"Bane : Bane 1\"",
               "text 1200,3000 \"Turnering/Sted : \"", "text 3070,3000 \"Vårcup / Oslo\"",
               "box 1000,1800 10500,3600 w3"};
    QTest::newRow("D10 return pass")
        << Medlem::D10 << 7 << 1 << Hodetilfelle{}
        << tittel("DOMMERSKJEMA FOR ", "D10") + QStringList{
               "text 1200,2100 \"Dato/Date : \"", "text 2520,2100 \"12.12.2026\"", "text 5000,2100 \"Pulje : \"",
               "text 5880,2100 \" 1 \"", "text 7850,2100 \"Kamp/Match Nr.: \"", "text 9610,2100 \"7 Retur\"",
               "text 1200,2520 \"Kamptid : kl.\"", "text 2630,2520 \"1000\"", "text 5000,2520 \"Klasse : \"",
               "text 5990,2520 \"Senior\"", "text 8500,2520 \"Bane : Bane 1\"",
               "text 1200,3000 \"Turnering/Sted : \"", "text 3070,3000 \"Vårcup / Oslo\"",
               "box 1000,1800 10500,3600 w3"};
    QTest::newRow("D10 day 2, without times")
        << Medlem::D10 << 4 << 0 << Hodetilfelle{.utenTid = true}
        << tittel("DOMMERSKJEMA FOR ", "D10") + QStringList{
               "text 1200,2100 \"Dato/Date : \"", "text 2520,2100 \"12.12.2026 (Dag 2)\"",
               "text 5000,2100 \"Pulje : \"", "text 5880,2100 \" 1 \"", "text 7850,2100 \"Kamp/Match Nr.: \"",
               "text 9610,2100 \" 4 \"", "text 1200,2520 \"Kamptid : kl.\"", "text 5000,2520 \"Klasse : \"",
               "text 5990,2520 \"Senior\"", "text 8500,2520 \"Bane : Kari's bane\"",
               "text 1200,3000 \"Turnering/Sted : \"", "text 3070,3000 \"Vårcup / Oslo\"",
               "box 1000,1800 10500,3600 w3"};
    QTest::newRow("D10 day 2, English")
        << Medlem::D10 << 4 << 0 << Hodetilfelle{QStringLiteral("English")}
        << d10Engelsk.mid(0, 9) + QStringList{
               "text 2520,2100 \"12.12.2026 (Day 2)\"", "text 5000,2100 \"Group : \"", "text 5880,2100 \" 1 \"",
               "text 7850,2100 \"Kamp/Match Nr.: \"", "text 9610,2100 \" 4 \"", "text 1200,2520 \"Match time : \"",
               "text 2630,2520 \"0900\"", "text 5000,2520 \"Class : \"", "text 5880,2520 \"Senior\"",
               // The court name ends at the heading box (10500): 18 characters of 110 twips from 8500.
               "text 8500,2520 \"Court : Kari's ban\"", "text 1200,3000 \"Tournament/Place : \"",
               "text 3290,3000 \"Vårcup / Oslo\"", "box 1000,1800 10500,3600 w3"};

    const QStringList d20 = tittel("DOMMERSKJEMA FOR ", "D20") + QStringList{
        "text 1100,1500 \"Dato/Date : \"", "text 2420,1500 \"12.12.2026\"", "text 5000,1500 \"Pulje : \"",
        "text 5880,1500 \" 2 \"", "text 7850,1500 \"Kamp Nr. : \"", "text 9060,1500 \" 2 \"",
        "text 1100,1850 \"Kamptid : kl.\"", "text 2530,1850 \"1000\"", "text 5000,1850 \"Klasse : \"",
        "text 5990,1850 \"Senior\"", "text 8500,1850 \"Bane : Bane 2\"", "text 1100,2150 \"Turnering/Sted : \"",
        "text 2970,2150 \"Vårcup / Oslo\"", "box 1000,1400 10500,2500 w3"};
    QTest::newRow("D20") << Medlem::D20 << 2 << 0 << Hodetilfelle{} << d20;
    QTest::newRow("D20 one court, return pass, without times")
        << Medlem::D20EnBane << 2 << 1 << Hodetilfelle{.utenTid = true}
        << d20.mid(0, 13) + QStringList{"text 9060,1500 \"2 Retur\"", "text 1100,1850 \"Kamptid : kl.\""} + d20.mid(16);
    QTest::newRow("D20 blank sheet, English")
        << Medlem::D20 << 2 << 0 << Hodetilfelle{QStringLiteral("English"), true}
        << tittel("REFEREE FORM FOR ", "D20") + QStringList{
               "text 1100,1500 \"Dato/Date : \"", "text 5000,1500 \"Group : \"", "text 7850,1500 \"Match Nr. : \"",
               "text 1100,1850 \"Match time : \"", "text 5000,1850 \"Class : \"",
               "text 8500,1850 \"Court : Bane 2\"", "text 1100,2150 \"Tournament/Place : \"",
               "text 3190,2150 \"Vårcup / Oslo\"", "box 1000,1400 10500,2500 w3"};
}

// The header by language, blank sheet, return pass, day 2 and the option
// without times, on both layouts.
void TestSkjema1020::hode()
{
    QFETCH(Medlem, medlem);
    QFETCH(int, kamp);
    QFETCH(int, opsjon);
    QFETCH(Hodetilfelle, tilfelle);
    QFETCH(QStringList, forventet);

    kvtest::TempTournament t;
    const bool d20 = medlem == Medlem::D20 || medlem == Medlem::D20EnBane;
    d20 ? lagIndividuelt(t) : lagLagspill(t);
    kv::Dommerskjemavalg v = valg(d20 ? 2 : 1);
    v.Sprak = tilfelle.sprak;
    v.Tomt = tilfelle.tomt;
    v.UtenTid = tilfelle.utenTid;
    v.ValgtBane = QStringLiteral("Bane 2");
    KV_COMPARE_LINES(hodelinjer(skriv(t, v, funksjon(medlem), kamp, kamp, opsjon)), forventet);
}

void TestSkjema1020::siderD10_data()
{
    QTest::addColumn<QVariant>("hjemme");
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<bool>("tomt");
    QTest::addColumn<QStringList>("forventet");

    const QString langt = QString(45, QLatin1Char('x'));
    const auto sider = [](const QString& hjemme, const QString& borte, const QString& hFarge, const QString& bFarge) {
        QStringList l{"box 1100,3700 5650,4600 w3"};
        if (!hjemme.isEmpty())
            l << hjemme;
        l << "line 1100,4200 5650,4200 w3" << "text 3000,4320 \"" + hFarge + "\"" << "box 5850,3700 10400,4600 w3";
        if (!borte.isEmpty())
            l << borte;
        l << "line 5850,4200 10400,4200 w3" << "text 7700,4320 \"" + bFarge + "\"";
        return l;
    };
    // Centred on the name without its outer blanks, printed as stored.
    QTest::newRow("leading blanks") << QVariant("  Alfa") << "Norsk" << false
                                    << sider("text 3230,3830 \"  Alfa\"", "text 7830,3830 \"Beta\"", "Rødt lag", "Blått lag");
    // 4950 wide: cut to the 4200 that stay 100 inside the box around the
    // centre 3450 (38 characters), then centred.
    QTest::newRow("wider than the centring width") << QVariant(langt) << "Norsk" << false
        << sider("text 1360,3830 \"" + langt.left(38) + "\"", "text 7830,3830 \"Beta\"", "Rødt lag", "Blått lag");
    QTest::newRow("Null name") << QVariant() << "Norsk" << false
                               << sider("", "text 7830,3830 \"Beta\"", "Rødt lag", "Blått lag");
    // The colour words as the window holds them, the ending by language.
    QTest::newRow("English") << QVariant("Alfa") << "English" << false
                             << sider("text 3230,3830 \"Alfa\"", "text 7830,3830 \"Beta\"", "Rødt team", "Blått team");
    QTest::newRow("blank sheet") << QVariant("Alfa") << "Norsk" << true << sider("", "", "Rødt lag", "Blått lag");
}

// The team boxes of D10: each name centred in 4700 from its base x (1100 and
// 5700), a long one cut to stay inside its box, the captions at fixed places.
void TestSkjema1020::siderD10()
{
    QFETCH(QVariant, hjemme);
    QFETCH(QString, sprak);
    QFETCH(bool, tomt);
    QFETCH(QStringList, forventet);

    kvtest::TempTournament t;
    lagLagspill(t);
    // Match 3 alone on its court, read from the placement grid as stored.
    kv::Database& db = t.state.db();
    db.exec(QStringLiteral("UPDATE KampOppsett_FlereBaner SET BaneNavn = ? WHERE KampNr = 1"), {QStringLiteral("Bane 3")});
    db.exec(QStringLiteral("UPDATE KampOppsett_FlereBaner SET HLag = ? WHERE KampNr = 3"), {hjemme});
    kv::Dommerskjemavalg v = valg(1);
    v.Sprak = sprak;
    v.Tomt = tomt;
    v.ValgtBane = QStringLiteral("Bane 1");
    const QStringList linjer = skriv(t, v, kv::Dommerskjema10_Banevalg, 0, 0, 0);
    KV_COMPARE_LINES(utsnitt(linjer, "box 1100,3700", "box 1300,4600"), forventet);
}

void TestSkjema1020::bunn_data()
{
    QTest::addColumn<bool>("d20");
    QTest::addColumn<QStringList>("forventet");

    // The two footers not shown by the whole pages above.
    QTest::newRow("D10 English") << false << QStringList{
        "text 1500,10600 \"Final score : " + prikker(28) + "\"",
        "text 6220,10600 \"Final score : " + prikker(28) + "\"",
        "box 1000,3600 5730,10900 w3",
        "box 5770,3600 10500,10900 w3",
        "box 1000,10900 5730,12200 w3",
        "box 5770,10900 10500,12200 w3",
        "text 2000,11500 \"" + prikker(51) + "\"",
        "text 6400,11500 \"" + prikker(51) + "\"",
        "text 2500,11800 \"Captain's Signature\"",
        "text 6900,11800 \"Captain's Signature\"",
        "box 1000,12200 10500,14400 w3",
        "text 1200,12800 \"Result:                - \"",
        "text 6000,12800 \"Winner: " + prikker(50) + "\"",
        "line 1000,13300 10500,13300 w3",
        "text 1200,13500 \"Referee:\"",
        "text 1200,14100 \"Referee number: " + prikker(31) + "\"",
        "text 6000,14100 \"Referee Signature:" + prikker(31) + "\"",
        "text 1200,14750 \"Match started: " + prikker(25) + "\"",
        "text 6000,14750 \"Match finished: " + prikker(25) + "\"",
        "end"};
    QTest::newRow("D20 Norsk") << true << QStringList{
        "text 1500,10600 \"Sluttpoeng : " + prikker(24) + "\"",
        "text 6220,10600 \"Sluttpoeng : " + prikker(24) + "\"",
        "box 1000,2500 5730,10900 w3",
        "box 5770,2500 10500,10900 w3",
        "box 1000,10900 5730,12250 w3",
        "box 5770,10900 10500,12250 w3",
        "text 2000,11600 \"" + prikker(44) + "\"",
        "text 6400,11600 \"" + prikker(46) + "\"",
        "text 2500,11900 \"Underskrift lagleder\"",
        "text 6800,11900 \"Underskrift lagleder\"",
        "box 1000,12250 10500,14200 w3",
        "text 1200,12700 \"Resultat:                - \"",
        "text 6000,12700 \"Vinner: " + prikker(50) + "\"",
        "line 1000,13100 10500,13100 w3",
        "text 1200,13400 \"Dommer:\"",
        "text 1200,13800 \"Dommernummer: " + prikker(31) + "\"",
        "text 6000,13800 \"Sign.: " + prikker(46) + "\"",
        "text 1200,14500 \"Kampstart: " + prikker(25) + "\"",
        "text 6000,14500 \"Kampslutt: " + prikker(25) + "\"",
        "end"};
}

void TestSkjema1020::bunn()
{
    QFETCH(bool, d20);
    QFETCH(QStringList, forventet);

    kvtest::TempTournament t;
    d20 ? lagIndividuelt(t) : lagLagspill(t);
    kv::Dommerskjemavalg v = valg(d20 ? 2 : 1);
    v.Sprak = d20 ? QStringLiteral("Norsk") : QStringLiteral("English");
    KV_COMPARE_LINES(utsnitt(skriv(t, v, d20 ? kv::Dommerskjema20 : kv::Dommerskjema10, 2, 2, 0), "text 1500,10600"),
                     forventet);
}

void TestSkjema1020::rutenett_data()
{
    QTest::addColumn<QString>("typeSpill");
    QTest::addColumn<int>("boccia");
    QTest::addColumn<int>("curling");
    QTest::addColumn<bool>("ekstra");
    QTest::addColumn<int>("omganger");

    // Only "BOCCIA" exactly reads the Boccia option; every other type of game
    // the Curling one.
    for (bool ekstra : {true, false}) {
        const char* e = ekstra ? "extra ends" : "no extra ends";
        QTest::addRow("BOCCIA, Boccia 4, %s", e) << "BOCCIA" << 4 << 6 << ekstra << 4;
        QTest::addRow("BOCCIA, Boccia 6, %s", e) << "BOCCIA" << 6 << 4 << ekstra << 6;
        QTest::addRow("Boccia, Boccia 4, %s", e) << "Boccia" << 4 << 6 << ekstra << 6;
        QTest::addRow("CURLING, Curling 4, %s", e) << "CURLING" << 6 << 4 << ekstra << 4;
        QTest::addRow("CURLING, Curling 6, %s", e) << "CURLING" << 4 << 6 << ekstra << 6;
    }
}

// Both grids on both sheets: the boxes, lines and texts of their number of
// ends and extra-end section, and nothing of them below their last row.
void TestSkjema1020::rutenett()
{
    QFETCH(QString, typeSpill);
    QFETCH(int, boccia);
    QFETCH(int, curling);
    QFETCH(bool, ekstra);
    QFETCH(int, omganger);

    const int bokser = (omganger == 4 ? 10 : 14) + (ekstra ? 8 : 0);
    const int linjer = ekstra ? 8 : 4;
    const int tekster = ekstra ? 16 : 12;
    const double bunn = ekstra ? 10200 : omganger == 4 ? 6900 : 7700;

    for (bool d20 : {false, true}) {
        kvtest::TempTournament t;
        d20 ? lagIndividuelt(t) : lagLagspill(t);
        kv::Dommerskjemavalg v = valg(d20 ? 2 : 1);
        v.AktivTypeSpill = typeSpill;
        v.OmgangerBoccia = boccia;
        v.OmgangerCurling = curling;
        v.UtenEkstraOmganger = !ekstra;
        RecordingCanvas c;
        skriv(t, v, d20 ? kv::Dommerskjema20 : kv::Dommerskjema10, 2, 2, 0, &c);

        // The grids lie from y 4600 down to the footer's first text at 10600.
        QCOMPARE(antall(c, Op::Kind::Box, 4600, 10600), bokser);
        QCOMPARE(antall(c, Op::Kind::Line, 4600, 10600), linjer);
        QCOMPARE(antall(c, Op::Kind::Text, 4600, 10600), tekster);
        double lavest = 0;
        for (const Op& op : c.operations())
            if (op.kind != Op::Kind::Text && op.y1 >= 4600 && op.y1 < 10600)
                lavest = std::max(lavest, op.y2);
        QCOMPARE(lavest, bunn);
        QCOMPARE(paHoyde(c, 8250), ekstra ? QStringList({"ekstra omgang:", "ekstra omgang:"}) : QStringList());
        // Only the column-1 headings differ between the sheets.
        for (const Op& op : c.operations())
            if (op.kind == Op::Kind::Text && (op.text == QLatin1String("Poeng for") || op.text == QLatin1String("ord. omgang"))
                && op.y1 < 5000)
                QVERIFY2(op.x1 == (d20 ? 1500 : 1400) || op.x1 == (d20 ? 6250 : 6300), qPrintable(op.text));
    }
}

void TestSkjema1020::fritekst_data()
{
    QTest::addColumn<bool>("pa");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QStringList>("forventet");

    const QString lang = QString(60, QLatin1Char('a')) + QString(60, QLatin1Char('b'));
    QTest::newRow("off") << false << "Husk startkontingent" << QStringList();
    QTest::newRow("empty") << true << "" << QStringList();
    QTest::newRow("short") << true << "Husk startkontingent" << QStringList{"Husk startkontingent"};
    // At 11 points (110 twips a character) the frame at 10500 holds 84.
    QTest::newRow("120 characters: what the frame holds") << true << lang << QStringList{lang.left(84)};
    QTest::newRow("line breaks") << true << "Linje 1\r\nLinje 2\nLinje 3"
                                 << QStringList{"Linje 1 Linje 2 Linje 3"};
}

// The free text two lines below the start and end line, at x 1200: of its
// first 90 characters as many as end inside the frame, on one line, line
// breaks as blanks; nothing when the option is off or the text empty.
void TestSkjema1020::fritekst()
{
    QFETCH(bool, pa);
    QFETCH(QString, tekst);
    QFETCH(QStringList, forventet);

    for (bool d20 : {false, true}) {
        kvtest::TempTournament t;
        d20 ? lagIndividuelt(t) : lagLagspill(t);
        kv::Dommerskjemavalg v = valg(d20 ? 2 : 1);
        v.FriTekstPaArk = pa;
        v.FriTekst = tekst;
        RecordingCanvas c;
        const QStringList linjer = skriv(t, v, d20 ? kv::Dommerskjema20 : kv::Dommerskjema10, 2, 2, 0, &c);
        const double y = (d20 ? 14500 : 14750) + 2 * 264;
        QCOMPARE(paHoyde(c, y), forventet);
        // The page ends with the start and end line or the free text.
        const QString siste = linjer[linjer.size() - 2];
        QVERIFY2(forventet.isEmpty() ? siste.contains(QLatin1String("Kampslutt"))
                                     : siste == QStringLiteral("text 1200,%1 \"%2\"").arg(y).arg(forventet[0]),
                 qPrintable(siste));
    }
}

void TestSkjema1020::utvalg_data()
{
    QTest::addColumn<Medlem>("medlem");
    QTest::addColumn<int>("fra");
    QTest::addColumn<int>("til");
    QTest::addColumn<int>("opsjon");
    QTest::addColumn<bool>("paBane");
    QTest::addColumn<QString>("bane");
    QTest::addColumn<QStringList>("sider");

    using L = QStringList;
    for (Medlem m : {Medlem::D10, Medlem::D20}) {
        const char* k = m == Medlem::D10 ? "D10" : "D20";
        // Normal pass: the marked matches by day and print order (time, then
        // court), or by day, court and print order.
        QTest::addRow("%s normal, by time", k) << m << 1 << 4 << 0 << false << "" << L{"2", "3", "1", "4"};
        QTest::addRow("%s normal, by court", k) << m << 1 << 4 << 0 << true << "" << L{"3", "1", "2", "4"};
        QTest::addRow("%s normal, a range", k) << m << 2 << 3 << 0 << false << "" << L{"2", "3"};
        QTest::addRow("%s first above last", k) << m << 3 << 2 << 0 << false << "" << L{};
        // Return pass: the stored return matches of the range whatever their
        // mark, by day and time text, or by day and court in the order written.
        QTest::addRow("%s return, by time", k) << m << 5 << 8 << 1 << false << "" << L{"6 Retur", "7 Retur", "5 Retur", "8 Retur"};
        QTest::addRow("%s return, by court", k) << m << 5 << 8 << 1 << true << "" << L{"5 Retur", "7 Retur", "6 Retur", "8 Retur"};
        QTest::addRow("%s return, no return setup", k) << m << 9 << 12 << 1 << false << "" << L{};
    }
    // One court: its placed matches in the order written, whatever the range
    // and the sort; the return pass prints the same rows marked " Retur".
    QTest::newRow("D10 one court") << Medlem::D10EnBane << 1 << 1 << 0 << true << "Kari's bane" << L{"4", "2"};
    QTest::newRow("D10 one court, return") << Medlem::D10EnBane << 5 << 8 << 1 << false << "KARI'S BANE" << L{"4 Retur", "2 Retur"};
    QTest::newRow("D20 one court") << Medlem::D20EnBane << 1 << 1 << 0 << false << "Kari's bane" << L{"4", "2"};
    QTest::newRow("D10 one court without matches") << Medlem::D10EnBane << 1 << 4 << 0 << false << "Bane 6" << L{};
    QTest::newRow("D20 no court chosen") << Medlem::D20EnBane << 1 << 4 << 0 << false << "" << L{};
}

// Which matches each member prints, in which order: one page each, each ended,
// one job; no page at all and the job ended when none qualifies.
void TestSkjema1020::utvalg()
{
    QFETCH(Medlem, medlem);
    QFETCH(int, fra);
    QFETCH(int, til);
    QFETCH(int, opsjon);
    QFETCH(bool, paBane);
    QFETCH(QString, bane);
    QFETCH(QStringList, sider);

    kvtest::TempTournament t;
    lagLagspill(t);
    kv::Dommerskjemavalg v = valg(1);
    v.SorterPaBane = paBane;
    v.ValgtBane = bane;
    RecordingCanvas c;
    const QStringList linjer = skriv(t, v, funksjon(medlem), fra, til, opsjon, &c);
    QCOMPARE(kampnumre(c), sider);
    QCOMPARE(linjer.filter(QRegularExpression("^page ")).size(), sider.size());
    QCOMPARE(linjer.count("end"), sider.isEmpty() ? 0 : 1);
    if (!sider.isEmpty())
        QCOMPARE(linjer.last(), QStringLiteral("end"));
    QCOMPARE(c.pageNumber(), 0);  // no job left open
}

void TestSkjema1020::klubber_data()
{
    QTest::addColumn<int>("kamp");
    QTest::addColumn<bool>("tomt");
    QTest::addColumn<QStringList>("klubber");

    QTest::newRow("both found") << 2 << false << QStringList{"Oslo BK", "Bergen BK"};
    QTest::newRow("both found, blank sheet") << 2 << true << QStringList{"Oslo BK", "Bergen BK"};
    QTest::newRow("Null club, player missing") << 1 << false << QStringList{};
    QTest::newRow("name cut to 30 characters") << 3 << false << QStringList{"Langt BK", "Oslo BK"};
}

// The clubs under the players: looked up in the current pool's standings by
// the row's own names, also on a blank sheet; none for a Null club or a
// player the standings do not hold, and the page is printed all the same.
void TestSkjema1020::klubber()
{
    QFETCH(int, kamp);
    QFETCH(bool, tomt);
    QFETCH(QStringList, klubber);

    kvtest::TempTournament t;
    lagIndividuelt(t);
    kv::Dommerskjemavalg v = valg(2);
    v.Tomt = tomt;
    RecordingCanvas c;
    const QStringList linjer = skriv(t, v, kv::Dommerskjema20, kamp, kamp, 0, &c);
    QCOMPARE(paHoyde(c, 3150), klubber);
    QCOMPARE(paHoyde(c, 2700).size(), tomt ? 0 : 2);
    QCOMPARE(paHoyde(c, 3800), QStringList({"Rødt lag", "Blått lag"}));
    QVERIFY(linjer.last(2).first().contains(QLatin1String("Kampslutt")));
}

// The one-court sheet takes the clubs of its own row's players, though the
// print list holds another match under the same number.
void TestSkjema1020::gammelUtskriftsliste()
{
    kvtest::TempTournament t;
    lagIndividuelt(t);
    kvtest::Bygger(t).kampoppsett1(2, {{.nr = 2, .hLag = "Ola Nordmann", .bLag = LangtNavn.left(30), .tid = "1000",
                                        .bane = 2, .baneNavn = "Bane 2"}});
    kv::Dommerskjemavalg v = valg(2);
    v.ValgtBane = QStringLiteral("Bane 2");
    RecordingCanvas c;
    skriv(t, v, kv::Dommerskjema20_Banevalg, 0, 0, 0, &c);
    QCOMPARE(paHoyde(c, 2700), QStringList({"Anne Berg", "Ola Nordmann"}));
    QCOMPARE(paHoyde(c, 3150), QStringList({"Oslo BK", "Bergen BK"}));
}

void TestSkjema1020::feilPaSide3_data()
{
    QTest::addColumn<bool>("individuelt");
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<QString>("melding");

    QTest::newRow("D10 Norsk") << false << "Norsk" << "Feil med utskriften ";
    QTest::newRow("D10 English") << false << "English" << "Error when printing";
    QTest::newRow("D20 Norsk") << true << "Norsk" << "Feil med utskriften ";
    QTest::newRow("D20 Dansk") << true << "Dansk" << "Error when printing";
}

// A printer fault on page 3 through the print button: pages 1 and 2 are
// complete, the job is ended, and the button says so.
void TestSkjema1020::feilPaSide3()
{
    QFETCH(bool, individuelt);
    QFETCH(QString, sprak);
    QFETCH(QString, melding);

    const auto kjor = [&](RecordingCanvas& c, kvtest::TempTournament& t) {
        individuelt ? lagIndividuelt(t) : lagLagspill(t);
        t.state.Sprak = sprak;
        kv::Dommerkortvalg k = kv::dommerkortvalg(t.state);
        k.Spilleform = individuelt ? QStringLiteral("Individuelt") : QStringLiteral("Lagspill");
        k.HScroll1 = 1;
        k.HScroll2 = 3;
        kv::Dommerskjemavalg v = valg(individuelt ? 2 : 1);
        v.Sprak = sprak;
        kv::C_Skriv_Dommerkort_Click(t.state, t.messages, c, k, v);
    };

    RecordingCanvas hel;
    kvtest::TempTournament t1;
    kjor(hel, t1);
    QVERIFY(t1.messages.shown.empty());
    const QStringList alle = hel.lines();
    const qsizetype side3 = alle.indexOf(QStringLiteral("page 3 A4 portrait"));
    QVERIFY(side3 > 0);

    RecordingCanvas c;
    kvtest::TempTournament t2;
    // The recorded lines before page 3 are operations, but for the font lines.
    int operasjoner = 0;
    for (qsizetype i = 0; i < side3; ++i)
        if (!alle[i].startsWith(QLatin1String("font ")))
            ++operasjoner;
    c.failAt(operasjoner + 10);
    kjor(c, t2);
    QCOMPARE(c.lines().mid(0, side3), alle.mid(0, side3));
    QCOMPARE(c.lines().count("page 3 A4 portrait"), 1);
    QCOMPARE(c.lines().last(), QStringLiteral("end"));
    QCOMPARE(c.pageNumber(), 0);
    QCOMPARE(t2.messages.texts(), QStringList{melding});
    QCOMPARE(t2.state.Utdata, QStringLiteral("Skjerm"));
}

QTEST_GUILESS_MAIN(TestSkjema1020)
#include "test_skjema1020.moc"
