// The printed match order and the setup window's other printouts, recorded:
// page head, team table, block title, the lines per court and day, the
// return section, ten teams on five courts, the stored setup, the game plan
// and the day report; a page break with its headings repeated; a printer
// fault in the middle of a run.

#include "app/appstate.h"
#include "app/kampinfo.h"
#include "database/database.h"
#include "printing/pdfcanvas.h"
#include "printing/recordingcanvas.h"
#include "schedule/kampoppsettlagring.h"
#include "schedule/kamprekkefolge.h"
#include "schedule/oppsettkontroll.h"
#include "schedule/oppsettutskrifter.h"
#include "schedule/plasseringsgrid.h"
#include "support/bygger.h"
#include "support/fixtures.h"
#include "support/opptak.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <functional>

using namespace kv;
using kvtest::Bygger;
using kvtest::TempTournament;

namespace {

// A team name in the form the grid holds: the empty-slot text for an empty name, else the name
// through Tekst30. The expected printouts show names 30 characters wide, e.g. "Alfa" followed by
// 26 spaces.
QString n30(const QString& s)
{
    return s.isEmpty() ? tomRuteTekst() : Tekst30(s).text();
}

// One slot row of pool 1 at a court and position. Whenever the home name is empty the away name
// becomes the empty-slot text too, whatever b holds; dag defaults to day 1.
GridRad rute(int bane, int pos, int kampNr, const QString& h, const QString& b, const QString& tid, int dag = 1)
{
    GridRad r;
    r.Pulje = 1;
    r.BaneNr = bane;
    r.Pos = pos;
    r.KampNr = kampNr;
    r.HLag = n30(h);
    r.BLag = h.isEmpty() ? tomRuteTekst() : n30(b);
    r.KampTid = tid;
    r.Dag = dag;
    return r;
}

// Built like a slot at position 0, then its position cleared and both Status flags set.
GridRad kilde(int bane, int kampNr, const QString& h, const QString& b, const QString& tid)
{
    GridRad r = rute(bane, 0, kampNr, h, b, tid);
    r.Pos.reset();
    r.Status1 = r.Status2 = true;
    return r;
}

// Rows are added to the grid in the order given and written in one go by
// Skriv_KampOppsett_FlereBaner.
void skrivGrid(Database& db, const std::vector<GridRad>& rader)
{
    KampOppsettGrid g;
    for (const GridRad& r : rader)
        g.leggTil(r);
    Skriv_KampOppsett_FlereBaner(db, g);
}

// A tournament "Cup" of 5 December with pool 1 of three teams on two courts.
struct Turnering {
    // Each case gets its own temporary tournament.
    TempTournament t{1};
    RecordingCanvas c;
    // Defaults to the recording canvas; toPdf points it at a PdfCanvas, so the same case function
    // draws into a PDF.
    Canvas* ut = &c;  // where the printouts of a case draw
    // Case functions draw through this, never through c directly.
    Canvas& canvas() { return *ut; }

    Turnering()
    {
        AppState& s = t.state;
        // Spaces kept on both sides: the first page head shows "Vintercup", while the day-2 head
        // prints the name with its spaces, " Vintercup  / Boccia".
        s.TurneringNavn = QStringLiteral(" Vintercup ");
        s.TurneringDato = QStringLiteral("05.12.2026");
        ScheduleState& k = s.schedule;
        // Two courts named "Bane 1" and "Bane 2", three teams and three matches; the interval 30
        // is set both in the state and in its settings.
        k.AntallBaner = 2;
        k.Banenavn = {QStringLiteral("Bane 1"), QStringLiteral("Bane 2")};
        k.AntallKamper = 3;
        k.AntallLag = 3;
        k.Intervall = 30;
        k.Innstillinger.Intervall = QStringLiteral("30");
        k.Innstillinger.TypeSpill = QStringLiteral("Boccia");
        k.Innstillinger.Klasse = QStringLiteral("Senior");
        // Pool 1's teams fill the team table at the top of each match-order page.
        Bygger(t).lag(1, {QStringLiteral("Alfa"), QStringLiteral("Beta"), QStringLiteral("Gamma")});
        s.AktivTypeSpill = QStringLiteral("Boccia");
        // Only the starting size: the printouts set their own, 9 or 8 in the match order and 10 in
        // the stored setup.
        c.setFontSize(10);
    }
    Database& db() { return t.state.db(); }
    void grid(const std::vector<GridRad>& rader) { skrivGrid(db(), rader); }
    // Court 1: match 1 at 1000 and match 3 at 1030; court 2: match 2 at 1000 and an empty slot at
    // 1030, which the one-day lines leave out.
    void enDag()
    {
        grid({rute(1, 1, 1, "Alfa", "Beta", "1000"), rute(2, 1, 2, "Gamma", "Alfa", "1000"),
              rute(1, 2, 3, "Beta", "Gamma", "1030"), rute(2, 2, 0, "", "", "1030")});
    }
};

// One layout case: a function that sets the tournament up and prints into its canvas, and the
// recorded lines expected from it.
struct Tilfelle {
    std::function<void(Turnering&)> lag;
    QStringList forventet;
};

} // namespace

// Lets Tilfelle be a QTest data column.
Q_DECLARE_METATYPE(Tilfelle)

class TestKamprekkefolge : public QObject {
    Q_OBJECT
private slots:
    void matchOrder_data();
    void matchOrder();
    // The same rows again, so every layout also goes through the PDF back end.
    void toPdf_data() { matchOrder_data(); }
    void toPdf();
    void longPoolBreaksWithHeadingsRepeated();
    void printerFaultEndsTheRun_data();
    void printerFaultEndsTheRun();
    void countCheckOncePerRun();
    void returnRowsLeaveThePrintList();
    void waitingMatchesOfTwoDaysArePrinted();
    void oneDayPastMidnightInTimeOrder();
    void cupRoundNamesTheCupPool();
};

void TestKamprekkefolge::matchOrder_data()
{
    // Each row builds its own case; matchOrder compares the recorded operations line by line.
    QTest::addColumn<Tilfelle>("tilfelle");
    // Reference layout: head, team table with one 260-high box per team (1660, 1920, 2180, 2440)
    // and three column lines down its full height, heading, column titles, then the match lines.
    // Lines of one court are 316 apart (3188, 3504); the next court's first line comes 532 below
    // (4036). The printed numbers run 1, 2, 3 in that order, so stored match 3 prints as number 2.
    QTest::newRow("A4, one day, two courts")
        << Tilfelle{[](Turnering& t) {
                        // Inside each team box the name sits 3, 6, then 9 below the box top (1663,
                        // 1926, 2189).
                        t.enDag();
                        Print_Kamprekkefolge(t.t.state, t.t.messages, 1, t.canvas());
                    },
                    {
                     "page 1 A4 portrait",
                     "font Arial 9 bold underline",
                     "text 4859.5,700 \"Vintercup\"",
                     "text 5669.5,700 \" / \"",
                     "text 5939.5,700 \"Boccia\"",
                     "font Arial 9 bold",
                     "text 1300,1100 \"Dato: \"",
                     "text 1840,1100 \"05.12.2026\"",
                     "text 4650,1100 \"Pulje :\"",
                     "text 5280,1100 \" 1 \"",
                     "text 7500,1100 \"Senior\"",
                     "box 1300,1400 9050,1650 w3",
                     "font Arial 9",
                     "text 1350,1400 \"Lag\"",
                     "text 6520,1400 \"Mål\"",
                     "text 7380,1400 \"Poeng\"",
                     "text 8250,1400 \"Plass\"",
                     "box 1300,1660 9050,1920 w2",
                     "text 1300,1663 \"Alfa \"",
                     "box 1300,1920 9050,2180 w2",
                     "text 1300,1926 \"Beta \"",
                     "box 1300,2180 9050,2440 w2",
                     "text 1300,2189 \"Gamma \"",
                     "line 6200,1400 6200,2440 w2",
                     "line 7150,1400 7150,2440 w2",
                     "line 8100,1400 8100,2440 w2",
                     "font Arial 9 bold underline",
                     "text 1300,2656 \"Kamprekkefølge\"",
                     "text 1400,2872 \"Nr.\"",
                     "text 1900,2872 \"Hjemmelag\"",
                     "text 4600,2872 \"Bortelag\"",
                     "text 7300,2872 \"Resultat\"",
                     "text 8400,2872 \"Kamptid\"",
                     "text 9200,2872 \"Bane\"",
                     "font Arial 9",
                     "text 1400,3188 \" 1 \"",
                     "text 1900,3188 \"Alfa                          \"",
                     "text 4600,3188 \"Beta                          \"",
                     "text 7300,3188 \"      -\"",
                     "text 8500,3188 \"1000\"",
                     "text 9300,3188 \"Bane 1\"",
                     "text 1400,3504 \" 2 \"",
                     "text 1900,3504 \"Beta                          \"",
                     "text 4600,3504 \"Gamma                         \"",
                     "text 7300,3504 \"      -\"",
                     "text 8500,3504 \"1030\"",
                     "text 9300,3504 \"Bane 1\"",
                     "text 1400,4036 \" 3 \"",
                     "text 1900,4036 \"Gamma                         \"",
                     "text 4600,4036 \"Alfa                          \"",
                     "text 7300,4036 \"      -\"",
                     "text 8500,4036 \"1000\"",
                     "text 9300,4036 \"Bane 2\"",
                     "end"}};
    // A5: fonts of 8 and a table ending at 7400 instead of 9050, English texts, and the class
    // printed as "Class: Senior". No match time is printed. The waiting match Beta–Gamma is
    // printed as number 2 on Bane 1 below Alfa–Beta, and the court-2 match follows as number 3.
    QTest::newRow("A5, English, without times, a waiting match placed")
        << Tilfelle{[](Turnering& t) {
                        AppState& s = t.t.state;
                        s.Sprak = QStringLiteral("English");
                        s.schedule.Innstillinger.A5 = true;
                        // With EnkelUtskrift the time values are left out, though the column title
                        // stays.
                        s.schedule.Innstillinger.EnkelUtskrift = true;
                        s.schedule.Innstillinger.TypeSpill = QStringLiteral("Curling");
                        s.schedule.AntallKamper = 3;
                        // On the waiting court, at position 2, numbered 3.
                        GridRad v = rute(VenteBane, 2, 3, "Beta", "Gamma", "1000");
                        // The waiting match is written after the two placed ones.
                        t.grid({rute(1, 1, 1, "Alfa", "Beta", "1000"), rute(2, 1, 2, "Gamma", "Alfa", "1000"), v});
                        Print_Kamprekkefolge(s, t.t.messages, 1, t.canvas());
                    },
                    {
                     "page 1 A4 portrait",
                     "font Arial 8 bold underline",
                     "text 3409.5,700 \"Vintercup\"",
                     "text 4129.5,700 \" / \"",
                     "text 4369.5,700 \"Curling\"",
                     "font Arial 8 bold",
                     "text 1300,1100 \"Date: \"",
                     "text 1780,1100 \"05.12.2026\"",
                     "text 3500,1100 \"Group :\"",
                     "text 4060,1100 \" 1 \"",
                     "text 6100,1100 \"Class: Senior\"",
                     "box 1300,1400 7400,1650 w3",
                     "font Arial 8",
                     "text 1350,1400 \"Team\"",
                     "text 5020,1400 \"Score\"",
                     "text 5830,1400 \"Points\"",
                     "text 6700,1400 \"Place\"",
                     "box 1300,1660 7400,1920 w2",
                     "text 1300,1663 \"Alfa \"",
                     "box 1300,1920 7400,2180 w2",
                     "text 1300,1926 \"Beta \"",
                     "box 1300,2180 7400,2440 w2",
                     "text 1300,2189 \"Gamma \"",
                     "line 4700,1400 4700,2440 w2",
                     "line 5650,1400 5650,2440 w2",
                     "line 6600,1400 6600,2440 w2",
                     "font Arial 8 bold underline",
                     "text 1220,2632 \"Match Order\"",
                     "text 1200,2824 \"No.\"",
                     "text 1550,2824 \"Home team\"",
                     "text 3550,2824 \"Away team\"",
                     "text 5650,2824 \"Result\"",
                     "text 6370,2824 \"Match ti\"", // cut 20 twips before "Court"
                     "text 7100,2824 \"Court\"",
                     "font Arial 8",
                     "text 1200,3066 \" 1 \"",
                     "text 1550,3066 \"Alfa                          \"",
                     "text 3550,3066 \"Beta                          \"",
                     "text 5650,3066 \"      -\"",
                     "text 7200,3066 \"Bane 1\"",
                     "text 1200,3308 \" 2 \"",
                     "text 1550,3308 \"Beta                          \"",
                     "text 3550,3308 \"Gamma                         \"",
                     "text 5650,3308 \"      -\"",
                     "text 7200,3308 \"Bane 1\"",
                     "text 1200,3742 \" 3 \"",
                     "text 1550,3742 \"Gamma                         \"",
                     "text 3550,3742 \"Alfa                          \"",
                     "text 5650,3742 \"      -\"",
                     "text 7200,3742 \"Bane 2\"",
                     "end"}};
    // Two days: day 1 keeps the full head and team table, titled "Kamprekkefølge Dag 1", with the
    // column titles 432 below it (216 on one day). Day 2 follows after an "end" as another "page
    // 1" with a short head, the name and game on one line, then "Kamprekkefølge Dag 2  - Pulje:
    // 1", and no team table; its numbering goes on at 3.
    QTest::newRow("two days")
        << Tilfelle{[](Turnering& t) {
                        AppState& s = t.t.state;
                        s.schedule.Innstillinger.ToDager = true;
                        t.grid({rute(1, 1, 1, "Alfa", "Beta", "1000"), rute(2, 1, 2, "Gamma", "Alfa", "1000"),
                                rute(1, 2, 3, "Beta", "Gamma", "1000", 2)});
                        Print_Kamprekkefolge(s, t.t.messages, 1, t.canvas());
                    },
                    {
                     "page 1 A4 portrait",
                     "font Arial 9 bold underline",
                     "text 4859.5,700 \"Vintercup\"",
                     "text 5669.5,700 \" / \"",
                     "text 5939.5,700 \"Boccia\"",
                     "font Arial 9 bold",
                     "text 1300,1100 \"Dato: \"",
                     "text 1840,1100 \"05.12.2026\"",
                     "text 4650,1100 \"Pulje :\"",
                     "text 5280,1100 \" 1 \"",
                     "text 7500,1100 \"Senior\"",
                     "box 1300,1400 9050,1650 w3",
                     "font Arial 9",
                     "text 1350,1400 \"Lag\"",
                     "text 6520,1400 \"Mål\"",
                     "text 7380,1400 \"Poeng\"",
                     "text 8250,1400 \"Plass\"",
                     "box 1300,1660 9050,1920 w2",
                     "text 1300,1663 \"Alfa \"",
                     "box 1300,1920 9050,2180 w2",
                     "text 1300,1926 \"Beta \"",
                     "box 1300,2180 9050,2440 w2",
                     "text 1300,2189 \"Gamma \"",
                     "line 6200,1400 6200,2440 w2",
                     "line 7150,1400 7150,2440 w2",
                     "line 8100,1400 8100,2440 w2",
                     "font Arial 9 bold underline",
                     "text 1300,2656 \"Kamprekkefølge Dag 1\"",
                     "text 1400,3088 \"Nr.\"",
                     "text 1900,3088 \"Hjemmelag\"",
                     "text 4600,3088 \"Bortelag\"",
                     "text 7300,3088 \"Resultat\"",
                     "text 8400,3088 \"Kamptid\"",
                     "text 9200,3088 \"Bane\"",
                     "font Arial 9",
                     "text 1400,3404 \" 1 \"",
                     "text 1900,3404 \"Alfa                          \"",
                     "text 4600,3404 \"Beta                          \"",
                     "text 7300,3404 \"      -\"",
                     "text 8500,3404 \"1000\"",
                     "text 9300,3404 \"Bane 1\"",
                     "text 1400,3936 \" 2 \"",
                     "text 1900,3936 \"Gamma                         \"",
                     "text 4600,3936 \"Alfa                          \"",
                     "text 7300,3936 \"      -\"",
                     "text 8500,3936 \"1000\"",
                     "text 9300,3936 \"Bane 2\"",
                     "end",
                     "page 1 A4 portrait",
                     "font Arial 9 bold underline",
                     "text 4300,432 \" Vintercup  / Boccia\"",
                     "text 1400,864 \"Kamprekkefølge Dag 2  - Pulje: 1\"",
                     "text 1400,1296 \"Nr.\"",
                     "text 1900,1296 \"Hjemmelag\"",
                     "text 4600,1296 \"Bortelag\"",
                     "text 7300,1296 \"Resultat\"",
                     "text 8400,1296 \"Kamptid\"",
                     "text 9200,1296 \"Bane\"",
                     "font Arial 9",
                     "text 1400,1612 \" 3 \"",
                     "text 1900,1612 \"Beta                          \"",
                     "text 4600,1612 \"Gamma                         \"",
                     "text 7300,1612 \"      -\"",
                     "text 8500,1612 \"1000\"",
                     "text 9300,1612 \"Bane 1\"",
                     "end"}};
    // Cup round: the pool label reads "Cup Pulje :" with AktivCupPulje 2, not pool 1, and no team
    // table is drawn. The heading adds the round name after " - ", "Kvart finale" for CupRunde 3.
    QTest::newRow("a cup round")
        << Tilfelle{[](Turnering& t) {
                        AppState& s = t.t.state;
                        s.Cupmodus = true;
                        s.cup.CupRunde = 3;
                        s.AktivCupPulje = 2;
                        // One match on one court, so the count matches the grid.
                        s.schedule.AntallKamper = 1;
                        s.schedule.AntallBaner = 1;
                        t.grid({rute(1, 1, 1, "Alfa", "Beta", "1100")});
                        Print_Kamprekkefolge(s, t.t.messages, 1, t.canvas());
                    },
                    {
                     "page 1 A4 portrait",
                     "font Arial 9 bold underline",
                     "text 4859.5,700 \"Vintercup\"",
                     "text 5669.5,700 \" / \"",
                     "text 5939.5,700 \"Boccia\"",
                     "font Arial 9 bold",
                     "text 1300,1100 \"Dato: \"",
                     "text 1840,1100 \"05.12.2026\"",
                     "text 4650,1100 \"Cup Pulje :\"",
                     "text 5640,1100 \" 2 \"",
                     "text 7500,1100 \"Senior\"",
                     "font Arial 9 bold underline",
                     "text 1300,2396 \"Kamprekkefølge for Cupspill\"",
                     "text 3730,2396 \" - \"",
                     "text 4000,2396 \"Kvart finale\"",
                     "text 1400,2828 \"Nr.\"",
                     "text 1900,2828 \"Hjemmelag\"",
                     "text 4600,2828 \"Bortelag\"",
                     "text 7300,2828 \"Resultat\"",
                     "text 8400,2828 \"Kamptid\"",
                     "text 9200,2828 \"Bane\"",
                     "font Arial 9",
                     "text 1400,3144 \" 1 \"",
                     "text 1900,3144 \"Alfa                          \"",
                     "text 4600,3144 \"Beta                          \"",
                     "text 7300,3144 \"      -\"",
                     "text 8500,3144 \"1100\"",
                     "text 9300,3144 \"Bane 1\"",
                     "end"}};
    // Individual play on A4: the table widens to 10500, with a "Spiller" column and a "Lag" column
    // at 4900 where a player's club stands beside the name; the player without a club gets no club
    // text. The class reads "Klasse: Senior", and with two players the column lines stop at 2180.
    QTest::newRow("individual play, A4, clubs beside the names")
        << Tilfelle{[](Turnering& t) {
                        AppState& s = t.t.state;
                        s.schedule.Innstillinger.TypeSpill = QStringLiteral("Bordtennis");
                        // The three teams are removed, so only the players are listed.
                        t.db().exec(QStringLiteral("DELETE FROM SerieTabell"));
                        Bygger(t.t).spiller(1, QStringLiteral("Kari"), QStringLiteral("Ski IL")).spiller(1, QStringLiteral("Ola"), QString());
                        s.Spilleform = QStringLiteral("Individuelt");
                        // Lag2 is set to NULL, not left empty, for the second player.
                        t.db().exec(QStringLiteral("UPDATE SerieTabell SET Lag2=NULL WHERE Lag='Ola'"));
                        s.schedule.AntallKamper = 1;
                        t.grid({rute(1, 1, 1, "Kari", "Ola", "0900")});
                        Print_Kamprekkefolge(s, t.t.messages, 1, t.canvas());
                    },
                    {
                     "page 1 A4 portrait",
                     "font Arial 9 bold underline",
                     "text 4679.5,700 \"Vintercup\"",
                     "text 5489.5,700 \" / \"",
                     "text 5759.5,700 \"Bordtennis\"",
                     "font Arial 9 bold",
                     "text 1300,1100 \"Dato: \"",
                     "text 1840,1100 \"05.12.2026\"",
                     "text 4650,1100 \"Pulje :\"",
                     "text 5280,1100 \" 1 \"",
                     "text 7500,1100 \"Klasse: Senior\"",
                     "box 1300,1400 10500,1650 w3",
                     "font Arial 9",
                     "text 1350,1400 \"Spiller\"",
                     "text 4900,1400 \"Lag\"",
                     "text 8000,1400 \"Mål\"",
                     "text 8800,1400 \"Poeng\"",
                     "text 9800,1400 \"Plass\"",
                     "box 1300,1660 10500,1920 w2",
                     "text 1300,1663 \"Kari \"",
                     "text 4900,1663 \"Ski IL\"",
                     "box 1300,1920 10500,2180 w2",
                     "text 1300,1926 \"Ola \"",
                     "line 7700,1400 7700,2180 w2",
                     "line 8650,1400 8650,2180 w2",
                     "line 9600,1400 9600,2180 w2",
                     "font Arial 9 bold underline",
                     "text 1300,2396 \"Kamprekkefølge\"",
                     "text 1400,2612 \"Nr.\"",
                     "text 1900,2612 \"Hjemmelag\"",
                     "text 4600,2612 \"Bortelag\"",
                     "text 7300,2612 \"Resultat\"",
                     "text 8400,2612 \"Kamptid\"",
                     "text 9200,2612 \"Bane\"",
                     "font Arial 9",
                     "text 1400,2928 \" 1 \"",
                     "text 1900,2928 \"Kari                          \"",
                     "text 4600,2928 \"Ola                           \"",
                     "text 7300,2928 \"      -\"",
                     "text 8500,2928 \"0900\"",
                     "text 9300,2928 \"Bane 1\"",
                     "end"}};
    // Each player's club on a second text line inside the player's row; a
    // player without a club has a row of the same height.
    QTest::newRow("individual play, A5, each club under its player")
        << Tilfelle{[](Turnering& t) {
                        // A5 with clubs: each row is 450 high (1650, 2100, 2550, 3000) and the
                        // club stands 192 below the name (1655 to 1847, 2565 to 2757). The name's
                        // offset in its box grows by 5 a row.
                        AppState& s = t.t.state;
                        s.schedule.Innstillinger.A5 = true;
                        t.db().exec(QStringLiteral("DELETE FROM SerieTabell"));
                        Bygger(t.t)
                            .spiller(1, QStringLiteral("Ola Nordmann"), QStringLiteral("IL Bryn"))
                            .spiller(1, QStringLiteral("Per Dahl"), QString())
                            .spiller(1, QStringLiteral("Kari Hansen"), QStringLiteral("Asker BK"));
                        s.Spilleform = QStringLiteral("Individuelt");
                        // Lag2 NULL, not empty, for the player without a club.
                        t.db().exec(QStringLiteral("UPDATE SerieTabell SET Lag2=NULL WHERE Lag='Per Dahl'"));
                        s.schedule.AntallKamper = 1;
                        t.grid({rute(1, 1, 1, "Ola Nordmann", "Kari Hansen", "0900")});
                        Print_Kamprekkefolge(s, t.t.messages, 1, t.canvas());
                    },
                    {
                     "page 1 A4 portrait",
                     "font Arial 8 bold underline",
                     "text 3449.5,700 \"Vintercup\"",
                     "text 4169.5,700 \" / \"",
                     "text 4409.5,700 \"Boccia\"",
                     "font Arial 8 bold",
                     "text 1300,1100 \"Dato: \"",
                     "text 1780,1100 \"05.12.2026\"",
                     "text 3500,1100 \"Pulje :\"",
                     "text 4060,1100 \" 1 \"",
                     "text 6100,1100 \"Senior\"",
                     "box 1300,1400 7400,1650 w3",
                     "font Arial 8",
                     "text 1350,1400 \"Spiller\"",
                     "text 5020,1400 \"Mål\"",
                     "text 5830,1400 \"Poeng\"",
                     "text 6700,1400 \"Plass\"",
                     "box 1300,1650 7400,2100 w2",
                     "text 1300,1655 \"Ola Nordmann \"",
                     "text 1300,1847 \"IL Bryn \"",
                     "box 1300,2100 7400,2550 w2",
                     "text 1300,2110 \"Per Dahl \"",
                     "box 1300,2550 7400,3000 w2",
                     "text 1300,2565 \"Kari Hansen \"",
                     "text 1300,2757 \"Asker BK \"",
                     "line 4700,1400 4700,3000 w2",
                     "line 5650,1400 5650,3000 w2",
                     "line 6600,1400 6600,3000 w2",
                     "font Arial 8 bold underline",
                     "text 1220,3192 \"Kamprekkefølge\"",
                     "text 1200,3384 \"Nr.\"",
                     "text 1550,3384 \"Hjemmelag\"",
                     "text 3550,3384 \"Bortelag\"",
                     "text 5650,3384 \"Resultat\"",
                     "text 6370,3384 \"Kamptid\"",
                     "text 7100,3384 \"Bane\"",
                     "font Arial 8",
                     "text 1200,3626 \" 1 \"",
                     "text 1550,3626 \"Ola Nordmann                  \"",
                     "text 3550,3626 \"Kari Hansen                   \"",
                     "text 5650,3626 \"      -\"",
                     "text 6470,3626 \"0900\"",
                     "text 7200,3626 \"Bane 1\"",
                     "end"}};
    // NormalPlussRetur adds "Returoppsett" 432 below the last line: the same matches with home and
    // away swapped, at 1100 and 1130, numbered 1 to 3 again. The empty court-2 slot, left out
    // above, is now printed as a dashed line at 1130 with no number.
    QTest::newRow("return section after the lines")
        << Tilfelle{[](Turnering& t) {
                        AppState& s = t.t.state;
                        s.schedule.Innstillinger.NormalPlussRetur = true;
                        t.enDag();
                        Print_Kamprekkefolge(s, t.t.messages, 1, t.canvas());
                    },
                    {
                     "page 1 A4 portrait",
                     "font Arial 9 bold underline",
                     "text 4859.5,700 \"Vintercup\"",
                     "text 5669.5,700 \" / \"",
                     "text 5939.5,700 \"Boccia\"",
                     "font Arial 9 bold",
                     "text 1300,1100 \"Dato: \"",
                     "text 1840,1100 \"05.12.2026\"",
                     "text 4650,1100 \"Pulje :\"",
                     "text 5280,1100 \" 1 \"",
                     "text 7500,1100 \"Senior\"",
                     "box 1300,1400 9050,1650 w3",
                     "font Arial 9",
                     "text 1350,1400 \"Lag\"",
                     "text 6520,1400 \"Mål\"",
                     "text 7380,1400 \"Poeng\"",
                     "text 8250,1400 \"Plass\"",
                     "box 1300,1660 9050,1920 w2",
                     "text 1300,1663 \"Alfa \"",
                     "box 1300,1920 9050,2180 w2",
                     "text 1300,1926 \"Beta \"",
                     "box 1300,2180 9050,2440 w2",
                     "text 1300,2189 \"Gamma \"",
                     "line 6200,1400 6200,2440 w2",
                     "line 7150,1400 7150,2440 w2",
                     "line 8100,1400 8100,2440 w2",
                     "font Arial 9 bold underline",
                     "text 1300,2656 \"Kamprekkefølge\"",
                     "text 1400,2872 \"Nr.\"",
                     "text 1900,2872 \"Hjemmelag\"",
                     "text 4600,2872 \"Bortelag\"",
                     "text 7300,2872 \"Resultat\"",
                     "text 8400,2872 \"Kamptid\"",
                     "text 9200,2872 \"Bane\"",
                     "font Arial 9",
                     "text 1400,3188 \" 1 \"",
                     "text 1900,3188 \"Alfa                          \"",
                     "text 4600,3188 \"Beta                          \"",
                     "text 7300,3188 \"      -\"",
                     "text 8500,3188 \"1000\"",
                     "text 9300,3188 \"Bane 1\"",
                     "text 1400,3504 \" 2 \"",
                     "text 1900,3504 \"Beta                          \"",
                     "text 4600,3504 \"Gamma                         \"",
                     "text 7300,3504 \"      -\"",
                     "text 8500,3504 \"1030\"",
                     "text 9300,3504 \"Bane 1\"",
                     "text 1400,4036 \" 3 \"",
                     "text 1900,4036 \"Gamma                         \"",
                     "text 4600,4036 \"Alfa                          \"",
                     "text 7300,4036 \"      -\"",
                     "text 8500,4036 \"1000\"",
                     "text 9300,4036 \"Bane 2\"",
                     "font Arial 9 bold underline",
                     "text 1300,4468 \"Returoppsett\"",
                     "font Arial 9",
                     "text 1400,4784 \" 1 \"",
                     "text 1900,4784 \"Beta                          \"",
                     "text 4600,4784 \"Alfa                          \"",
                     "text 7300,4784 \"      -\"",
                     "text 8500,4784 \"1100\"",
                     "text 9300,4784 \"Bane 1\"",
                     "text 1400,5100 \" 2 \"",
                     "text 1900,5100 \"Gamma                         \"",
                     "text 4600,5100 \"Beta                          \"",
                     "text 7300,5100 \"      -\"",
                     "text 8500,5100 \"1130\"",
                     "text 9300,5100 \"Bane 1\"",
                     "text 1400,5632 \" 3 \"",
                     "text 1900,5632 \"Alfa                          \"",
                     "text 4600,5632 \"Gamma                         \"",
                     "text 7300,5632 \"      -\"",
                     "text 8500,5632 \"1100\"",
                     "text 9300,5632 \"Bane 2\"",
                     "text 1900,5948 \"-                           \"",
                     "text 4600,5948 \"-                           \"",
                     "text 7300,5948 \"      -\"",
                     "text 8500,5948 \"1130\"",
                     "text 9300,5948 \"Bane 2\"",
                     "end"}};
    // TiLagFemBaner: the rows without a position are printed in court order under their stored
    // numbers (9, 36, 12), and 999 prints with no number. Alfa–Beta 9, stored both as such a row
    // and as a slot, appears once. Two-digit numbers start 90 further left (1310 against 1400). A
    // note that the return setup is not available takes the place of the return section.
    QTest::newRow("ten teams on five courts with the return note")
        << Tilfelle{[](Turnering& t) {
                        AppState& s = t.t.state;
                        s.schedule.TiLagFemBaner = true;
                        // The count this mode is checked against, 45 matches on 5 courts.
                        s.schedule.AntallKamper = 45;
                        s.schedule.AntallBaner = 5;
                        s.schedule.Innstillinger.NormalPlussRetur = true;
                        t.grid({kilde(1, 9, "Alfa", "Beta", "0900"), kilde(1, 36, "Gamma", "Alfa", "0930"),
                                kilde(2, 12, "Beta", "Gamma", "0900"), kilde(2, 999, "Alfa", "Gamma", "0930"),
                                rute(1, 1, 9, "Alfa", "Beta", "0900")});
                        Print_Kamprekkefolge(s, t.t.messages, 1, t.canvas());
                    },
                    {
                     "page 1 A4 portrait",
                     "font Arial 9 bold underline",
                     "text 4859.5,700 \"Vintercup\"",
                     "text 5669.5,700 \" / \"",
                     "text 5939.5,700 \"Boccia\"",
                     "font Arial 9 bold",
                     "text 1300,1100 \"Dato: \"",
                     "text 1840,1100 \"05.12.2026\"",
                     "text 4650,1100 \"Pulje :\"",
                     "text 5280,1100 \" 1 \"",
                     "text 7500,1100 \"Senior\"",
                     "box 1300,1400 9050,1650 w3",
                     "font Arial 9",
                     "text 1350,1400 \"Lag\"",
                     "text 6520,1400 \"Mål\"",
                     "text 7380,1400 \"Poeng\"",
                     "text 8250,1400 \"Plass\"",
                     "box 1300,1660 9050,1920 w2",
                     "text 1300,1663 \"Alfa \"",
                     "box 1300,1920 9050,2180 w2",
                     "text 1300,1926 \"Beta \"",
                     "box 1300,2180 9050,2440 w2",
                     "text 1300,2189 \"Gamma \"",
                     "line 6200,1400 6200,2440 w2",
                     "line 7150,1400 7150,2440 w2",
                     "line 8100,1400 8100,2440 w2",
                     "font Arial 9 bold underline",
                     "text 1300,2656 \"Kamprekkefølge\"",
                     "text 1400,2872 \"Nr.\"",
                     "text 1900,2872 \"Hjemmelag\"",
                     "text 4600,2872 \"Bortelag\"",
                     "text 7300,2872 \"Resultat\"",
                     "text 8400,2872 \"Kamptid\"",
                     "text 9200,2872 \"Bane\"",
                     "font Arial 9",
                     "text 1400,3188 \" 9 \"",
                     "text 1900,3188 \"Alfa                          \"",
                     "text 4600,3188 \"Beta                          \"",
                     "text 7300,3188 \"      -\"",
                     "text 8500,3188 \"0900\"",
                     "text 9300,3188 \"Bane 1\"",
                     "text 1310,3504 \" 36 \"",
                     "text 1900,3504 \"Gamma                         \"",
                     "text 4600,3504 \"Alfa                          \"",
                     "text 7300,3504 \"      -\"",
                     "text 8500,3504 \"0930\"",
                     "text 9300,3504 \"Bane 1\"",
                     "text 1310,4468 \" 12 \"",
                     "text 1900,4468 \"Beta                          \"",
                     "text 4600,4468 \"Gamma                         \"",
                     "text 7300,4468 \"      -\"",
                     "text 8500,4468 \"0900\"",
                     "text 9300,4468 \"Bane 2\"",
                     "text 1900,4784 \"Alfa                          \"",
                     "text 4600,4784 \"Gamma                         \"",
                     "text 7300,4784 \"      -\"",
                     "text 8500,4784 \"0930\"",
                     "text 9300,4784 \"Bane 2\"",
                     "font Arial 9 bold underline",
                     "text 1300,5216 \"Returoppsett ikke tilgjengelig i denne konfigurasjon\"",
                     "end"}};
    // Print_Lagret_Kampoppsett at font 10, with the head 500 higher (y 200 against 700). Team
    // boxes are drawn with width 3, and each name is preceded by a zero-length line at its start.
    // Rows: court-0 match 4 first with court " -", then court 1 in number order (1, 3), then court
    // 2 after a gap of 480 instead of 300. Times print as stored, so "930" keeps three digits.
    QTest::newRow("stored setup, A4")
        << Tilfelle{[](Turnering& t) {
                        AppState& s = t.t.state;
                        // Renamed, yet court 2, still named "Bane 2", prints as " 2 ": the court
                        // column shows numbers.
                        s.schedule.Banenavn[0] = QStringLiteral("1");
                        Bygger(t.t).kampoppsett(1, {{.nr = 1, .hLag = "Alfa", .bLag = "Beta", .tid = "1000", .bane = 1},
                                                    {.nr = 3, .hLag = "Beta", .bLag = "Gamma", .tid = "1030", .bane = 1},
                                                    {.nr = 2, .hLag = "Gamma", .bLag = "Alfa", .tid = "930", .bane = 2},
                                                    {.nr = 4, .hLag = "Alfa", .bLag = "Gamma", .tid = "1100", .bane = 0}});
                        Print_Lagret_Kampoppsett(s, t.t.messages, 1, t.canvas());
                    },
                    {
                     "page 1 A4 portrait",
                     "font Arial 10 bold underline",
                     "text 4769.5,200 \"Vintercup\"",
                     "text 5669.5,200 \" / \"",
                     "text 5969.5,200 \"Boccia\"",
                     "font Arial 10 bold",
                     "text 1300,600 \"Dato: \"",
                     "text 1900,600 \"05.12.2026\"",
                     "text 4650,600 \"Pulje :\"",
                     "text 5350,600 \" 1 \"",
                     "text 7500,600 \"Klasse: Senior\"",
                     "box 1300,900 9050,1150 w3",
                     "font Arial 10",
                     "text 1350,905 \"Lag\"",
                     "text 6520,905 \"Mål\"",
                     "text 7380,905 \"Poeng\"",
                     "text 8250,905 \"Plass\"",
                     "box 1300,1160 9050,1420 w3",
                     "line 1300,1163 1300,1163 w3",
                     "text 1300,1163 \"Alfa \"",
                     "box 1300,1420 9050,1680 w3",
                     "line 1300,1426 1300,1426 w3",
                     "text 1300,1426 \"Beta \"",
                     "box 1300,1680 9050,1940 w3",
                     "line 1300,1689 1300,1689 w3",
                     "text 1300,1689 \"Gamma \"",
                     "line 6200,900 6200,1940 w3",
                     "line 7150,900 7150,1940 w3",
                     "line 8100,900 8100,1940 w3",
                     "font Arial 10 bold",
                     "text 1300,2180 \"Kampoppsett med manuelt satte tider og baner:\"",
                     "font Arial 10 underline",
                     "text 1300,2660 \"Nr.\"",
                     "text 1650,2660 \"Hjemmelag\"",
                     "text 4800,2660 \"Bortelag\"",
                     "text 7700,2660 \"Kamptidspunkt\"",
                     "text 9200,2660 \"Bane\"",
                     "font Arial 10",
                     "text 1300,3010 \" 4 \"",
                     "text 1650,3010 \"Alfa\"",
                     "text 4800,3010 \"Gamma\"",
                     "text 8100,3010 \"1100\"",
                     "text 9250,3010 \" -\"",
                     "text 1300,3310 \" 1 \"",
                     "text 1650,3310 \"Alfa\"",
                     "text 4800,3310 \"Beta\"",
                     "text 8100,3310 \"1000\"",
                     "text 9250,3310 \" 1 \"",
                     "text 1300,3610 \" 3 \"",
                     "text 1650,3610 \"Beta\"",
                     "text 4800,3610 \"Gamma\"",
                     "text 8100,3610 \"1030\"",
                     "text 9250,3610 \" 1 \"",
                     "text 1300,4090 \" 2 \"",
                     "text 1650,4090 \"Gamma\"",
                     "text 4800,4090 \"Alfa\"",
                     "text 8100,4090 \"930\"",
                     "text 9250,4090 \" 2 \"",
                     "end"}};
    // Dansk prints the English texts. A5 keeps font 10 but takes the narrow table (7400) with
    // titles "Player" and "Res."; the club stands 240 below the name in a 450-high row. The away
    // player is not in the table, which lists only the one player added.
    QTest::newRow("stored setup, individual play on A5, English")
        << Tilfelle{[](Turnering& t) {
                        AppState& s = t.t.state;
                        s.Sprak = QStringLiteral("Dansk");
                        s.schedule.Innstillinger.A5 = true;
                        t.db().exec(QStringLiteral("DELETE FROM SerieTabell"));
                        // The only row of the table, a player with a club.
                        Bygger(t.t).spiller(1, QStringLiteral("Kari"), QStringLiteral("Ski IL"));
                        s.Spilleform = QStringLiteral("Individuelt");
                        Bygger(t.t).kampoppsett(1, {{.nr = 1, .hLag = "Kari", .bLag = "Ola", .tid = "1000", .bane = 1}});
                        Print_Lagret_Kampoppsett(s, t.t.messages, 1, t.canvas());
                    },
                    {
                     "page 1 A4 portrait",
                     "font Arial 10 bold underline",
                     "text 4769.5,200 \"Vintercup\"",
                     "text 5669.5,200 \" / \"",
                     "text 5969.5,200 \"Boccia\"",
                     "font Arial 10 bold",
                     "text 1300,600 \"Date: \"",
                     "text 1900,600 \"05.12.2026\"",
                     "text 3500,600 \"Group :\"",
                     "text 4200,600 \" 1 \"",
                     "text 6100,600 \"Class: Senior\"",
                     "box 1300,900 7400,1150 w3",
                     "font Arial 10",
                     "text 1350,905 \"Player\"",
                     "text 5020,905 \"Res.\"",
                     "text 5830,905 \"Points\"",
                     "text 6700,905 \"Place\"",
                     "box 1300,1150 7400,1600 w3",
                     "line 1300,1155 1300,1155 w3",
                     "text 1300,1155 \"Kari \"",
                     "text 1300,1395 \"Ski IL \"",
                     "line 4700,900 4700,1600 w3",
                     "line 5650,900 5650,1600 w3",
                     "line 6600,900 6600,1600 w3",
                     "font Arial 10 bold",
                     "text 1300,1840 \"Competition setup with manualy set match times and courts:\"",
                     "font Arial 10 underline",
                     "text 1300,2320 \"Nr.\"",
                     "text 1650,2320 \"Home team\"",
                     "text 4050,2320 \"Away team\"",
                     "text 6100,2320 \"Time for ma\"", // cut 20 twips before "Court"
                     "text 7300,2320 \"Court\"",
                     "font Arial 10",
                     "text 1300,2840 \" 1 \"",
                     "text 1650,2840 \"Kari\"",
                     "text 4050,2840 \"Ola\"",
                     "text 6550,2840 \"1000\"",
                     "text 7350,2840 \" 1 \"",
                     "end"}};
    // Print_Spilleplan: each team's name at x 500 on the line of its first match, then every match
    // it plays, with its day. Lines are 216 apart, 432 where the day changes, and each team's
    // block starts 316 below the last. Delta, without matches, gets its name only.
    QTest::newRow("game plan over two days")
        << Tilfelle{[](Turnering& t) {
                        AppState& s = t.t.state;
                        s.schedule.Innstillinger.ToDager = true;
                        // Inserted straight into the table, with no match in the grid.
                        t.db().exec(QStringLiteral("INSERT INTO SerieTabell (Pulje, Nr, Lag) VALUES (1, 4, 'Delta')"));
                        t.grid({rute(1, 1, 1, "Alfa", "Beta", "1000"), rute(2, 1, 2, "Gamma", "Alfa", "1000"),
                                rute(1, 2, 3, "Beta", "Gamma", "1000", 2)});
                        Print_Spilleplan(s, t.t.messages, 1, t.canvas());
                    },
                    {
                     "page 1 A4 portrait",
                     "font Arial 12",
                     "text 3000,500 \"Oversikt over spilleplan for Kampoppsett i pulje 1\"",
                     "font Arial 10 bold underline",
                     "text 3000,1076 \"Nr.\"",
                     "text 3400,1076 \"Hjemmelag\"",
                     "text 6000,1076 \"Bortelag\"",
                     "text 8700,1076 \"Kamptid\"",
                     "text 9700,1076 \"Dag\"",
                     "font Arial 9",
                     "text 500,1316 \"Alfa\"",
                     "text 3000,1316 \" 1 \"",
                     "text 3400,1316 \"Alfa                          \"",
                     "text 6000,1316 \"Beta                          \"",
                     "text 8790,1316 \"1000\"",
                     "text 9790,1316 \" 1 \"",
                     "text 3000,1532 \" 2 \"",
                     "text 3400,1532 \"Gamma                         \"",
                     "text 6000,1532 \"Alfa                          \"",
                     "text 8790,1532 \"1000\"",
                     "text 9790,1532 \" 1 \"",
                     "text 500,1848 \"Beta\"",
                     "text 3000,1848 \" 1 \"",
                     "text 3400,1848 \"Alfa                          \"",
                     "text 6000,1848 \"Beta                          \"",
                     "text 8790,1848 \"1000\"",
                     "text 9790,1848 \" 1 \"",
                     "text 3000,2280 \" 3 \"",
                     "text 3400,2280 \"Beta                          \"",
                     "text 6000,2280 \"Gamma                         \"",
                     "text 8790,2280 \"1000\"",
                     "text 9790,2280 \" 2 \"",
                     "text 500,2596 \"Gamma\"",
                     "text 3000,2596 \" 2 \"",
                     "text 3400,2596 \"Gamma                         \"",
                     "text 6000,2596 \"Alfa                          \"",
                     "text 8790,2596 \"1000\"",
                     "text 9790,2596 \" 1 \"",
                     "text 3000,3028 \" 3 \"",
                     "text 3400,3028 \"Beta                          \"",
                     "text 6000,3028 \"Gamma                         \"",
                     "text 8790,3028 \"1000\"",
                     "text 9790,3028 \" 2 \"",
                     "text 500,3344 \"Delta\"",
                     "end"}};
    // Print_Dagrapport: per team its day 1 and day 2 counts. The first row writes "2  kamper" and
    // "0  kamper"; later rows write the number and ditto marks ('') for the word. Beta's forced 12
    // prints as " 12 " at 3350, 130 left of a one-digit count at 3480. The string passed in prints
    // as given: "…Dag 1: 1500".
    QTest::newRow("day report")
        << Tilfelle{[](Turnering& t) {
                        AppState& s = t.t.state;
                        t.grid({rute(1, 1, 1, "Alfa", "Beta", "1000"), rute(2, 1, 2, "Gamma", "Alfa", "1000"),
                                rute(1, 2, 3, "Beta", "Gamma", "1000", 2)});
                        std::vector<DagKamper> k = Sjekk_dag1_dag2_kamper(t.db(), 1);
                        // Overrides the second team's day-1 count, Beta's in the output, to show a
                        // two-digit count.
                        k[1].Dag1 = 12;
                        Print_Dagrapport(s, t.t.messages, k, QStringLiteral("1500"), t.canvas());
                    },
                    {
                     "page 1 A4 portrait",
                     "font Arial 12 underline",
                     "text 500,1000 \" Vintercup   05.12.2026\"",
                     "text 500,1576 \"Rapport over kampfordeling Dag1 og Dag 2\"",
                     "text 500,2152 \"Lag                                       Dag 1                    Dag 2\"",
                     "font Arial 10",
                     "text 500,2440 \"Alfa                          \"",
                     "text 3480,2440 \"2  kamper\"",
                     "text 5480,2440 \"0  kamper\"",
                     "text 500,2680 \"Beta                          \"",
                     "text 3350,2680 \" 12 \"",
                     "text 3950,2680 \"''\"",
                     "text 5480,2680 \" 1 \"",
                     "text 5950,2680 \"''\"",
                     "text 500,2920 \"Gamma                         \"",
                     "text 3480,2920 \" 1 \"",
                     "text 3950,2920 \"''\"",
                     "text 5480,2920 \" 1 \"",
                     "text 5950,2920 \"''\"",
                     "text 500,3400 \"Antall baner: 2\"",
                     "text 500,3640 \"Antall kamper pr bane Dag 1: 1500\"",
                     "end"}};
}

void TestKamprekkefolge::matchOrder()
{
    QFETCH(Tilfelle, tilfelle);
    Turnering t;
    // A fresh tournament per row, so cases never share state.
    tilfelle.lag(t);
    KV_COMPARE_LINES(t.c.lines(), tilfelle.forventet);
}

// Each layout through the PDF back end: a file of its pages. With KV_PDF set
// the files are kept in that folder, to be rendered and looked at.
void TestKamprekkefolge::toPdf()
{
    QFETCH(Tilfelle, tilfelle);
    Turnering t;
    // The KV_PDF folder when set, else the temp dir, which goes away with the tournament.
    const QString mappe = qEnvironmentVariable("KV_PDF", t.t.dir.path());
    QString navn = QString::fromUtf8(QTest::currentDataTag());
    // E.g. "A4, one day, two courts" becomes "A4_one_day_two_courts".
    navn.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
    const QString fil = QDir(mappe).filePath(navn + QStringLiteral(".pdf"));
    {
        // Lives in its own block, so the PdfCanvas is gone before the file is opened for reading.
        PdfCanvas pdf(fil);
        pdf.setFontSize(10);
        // The case draws through canvas(), so the whole case goes into the PDF.
        t.ut = &pdf;
        tilfelle.lag(t);
        pdf.close();
        // Closed first, then at least one page must have been written.
        QVERIFY(pdf.pagesWritten() >= 1);
    }
    QFile f(fil);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.read(5), QByteArray("%PDF-"));
    // No layout raises a message on the PDF path either.
    QVERIFY(t.t.messages.shown.empty());
}

void TestKamprekkefolge::longPoolBreaksWithHeadingsRepeated()
{
    // 15 teams, 105 matches on 6 courts: the lines run over the page bottom.
    Turnering t;
    ScheduleState& k = t.t.state.schedule;
    // Six courts and 105 matches, so the count check passes.
    k.AntallBaner = 6;
    k.AntallKamper = 105;
    for (int b = 0; b < 6; ++b)
        k.Banenavn[static_cast<size_t>(b)] = QStringLiteral("Bane %1").arg(b + 1);
    std::vector<GridRad> rader;
    for (int i = 0; i < 105; ++i) {
        // Worked: i = 0 gives court 1, position 1, Lag 1 against Lag 8 at "1000"; i = 104 gives
        // court 3, position 18, Lag 15 against Lag 7 at "2700".
        const int bane = i % 6 + 1;
        const int pos = i / 6 + 1;
        rader.push_back(rute(bane, pos, i + 1, QStringLiteral("Lag %1").arg(i % 15 + 1),
                             QStringLiteral("Lag %1").arg((i + 7) % 15 + 1),
                             QStringLiteral("%1").arg(900 + pos * 100, 4, 10, QLatin1Char('0'))));
    }
    t.grid(rader);
    // With KV_PDF set, a PDF copy is printed first; the grid is then written again and
    // KampantallKontrollert reset, so the recorded run below starts from the same state as without
    // KV_PDF.
    if (const QString mappe = qEnvironmentVariable("KV_PDF"); !mappe.isEmpty()) {
        PdfCanvas pdf(QDir(mappe).filePath(QStringLiteral("long_pool.pdf")));
        pdf.setFontSize(10);
        Print_Kamprekkefolge(t.t.state, t.t.messages, 1, pdf);
        pdf.close();
        t.grid(rader);
        t.t.state.schedule.KampantallKontrollert = false;
    }
    Print_Kamprekkefolge(t.t.state, t.t.messages, 1, t.c);

    const QStringList l = t.c.lines();
    const int side2 = l.indexOf(QStringLiteral("page 2 A4 portrait"));
    // The run must reach a second page.
    QVERIFY(side2 > 0);
    // The new page begins with the column headings near its top, then the line
    // that did not fit, whole, with its gap below the headings.
    KV_COMPARE_LINES(l.mid(side2, 9), (QStringList{"page 2 A4 portrait", "font Arial 9 bold underline",
                                                   "text 1400,200 \"Nr.\"", "text 1900,200 \"Hjemmelag\"",
                                                   "text 4600,200 \"Bortelag\"", "text 7300,200 \"Resultat\"",
                                                   "text 8400,200 \"Kamptid\"", "text 9200,200 \"Bane\"",
                                                   "font Arial 9"}));
    // Index 9 on page 2 is the first match line: the headings' 200 plus the usual 316 line gap
    // gives 516.
    QVERIFY(l.at(side2 + 9).startsWith(QStringLiteral("text ")));
    QVERIFY2(l.at(side2 + 9).contains(QStringLiteral(",516 ")), qPrintable(l.at(side2 + 9)));
    // Every match is printed once, nothing past a page bottom.
    int nummer = 0;
    for (const RecordingCanvas::Operation& op : t.c.operations()) {
        if (op.kind == RecordingCanvas::Operation::Kind::Text) {
            // No text may reach past 16118 (16838 - 720) once 216 is added to its y; the assert
            // names the text when one does.
            QVERIFY2(op.y1 + 216 <= 16838 - 720, qPrintable(op.text));
            // Counts match numbers only: texts at x ≤ 1400 such as " 1 " or " 36 ", font 9, not
            // bold. Team-table names such as "Alfa " also start at 1300 and end with a space but
            // convert to 0.
            if (op.x1 <= 1400 && op.text.endsWith(QLatin1Char(' ')) && op.text.trimmed().toInt() > 0
                && op.font.size == 9 && !op.font.bold)
                ++nummer;
        }
    }
    // All 105 matches, each printed once.
    QCOMPARE(nummer, 105);
    QVERIFY(t.t.messages.shown.empty());

    // The stored setup likewise: its match rows go on below the repeated
    // column titles, the first with the gap of a row of the same court.
    Turnering lagret;
    QList<kvtest::Kamp> kamper;
    // Eighty matches on court 1, at 1001 to 1080, enough to run past the page bottom.
    for (int i = 1; i <= 80; ++i)
        kamper.push_back({.nr = i, .hLag = "Alfa", .bLag = "Beta", .tid = QStringLiteral("%1").arg(1000 + i), .bane = 1});
    Bygger(lagret.t).kampoppsett(1, kamper);
    Print_Lagret_Kampoppsett(lagret.t.state, lagret.t.messages, 1, lagret.c);
    const QStringList ll = lagret.c.lines();
    const int ny = ll.indexOf(QStringLiteral("page 2 A4 portrait"));
    QVERIFY(ny > 0);
    // ny + 1 is the font change, so the titles start at ny + 2, at y 200.
    QCOMPARE(ll.at(ny + 2), QStringLiteral("text 1300,200 \"Nr.\""));
    // ny + 8, after five titles and a font change, is the first row: 300 below the titles, the
    // step between rows of one court in this layout.
    QVERIFY2(ll.at(ny + 8).contains(QStringLiteral(",500 ")), qPrintable(ll.at(ny + 8)));
}

void TestKamprekkefolge::printerFaultEndsTheRun_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<bool>("lagret");
    QTest::addColumn<QString>("melding");
    QTest::newRow("match order, Norsk") << "Norsk" << false << "Det er feil med skriveren eller utskrift avbrutt";
    // Svensk gets the English message.
    QTest::newRow("match order, Svensk") << "Svensk" << false << "It is an error at the printer or print was canceled";
    QTest::newRow("stored setup, Norsk") << "Norsk" << true << "Det er feil med skriveren eller utskrift avbrutt";
}

void TestKamprekkefolge::printerFaultEndsTheRun()
{
    QFETCH(QString, sprak);
    QFETCH(bool, lagret);
    QFETCH(QString, melding);
    Turnering t;
    AppState& s = t.t.state;
    s.Sprak = sprak;
    s.schedule.Innstillinger.ToDager = true;
    // A two-day grid, so there is a day 2 to be skipped.
    t.grid({rute(1, 1, 1, "Alfa", "Beta", "1000"), rute(2, 1, 2, "Gamma", "Alfa", "1000"),
            rute(1, 2, 3, "Beta", "Gamma", "1000", 2)});
    // A stored match for the stored-setup rows.
    Bygger(t.t).kampoppsett(1, {{.nr = 1, .hLag = "Alfa", .bLag = "Beta", .tid = "1000", .bane = 1}});
    // The fault comes in the middle of the team table (day 1).
    t.c.failAt(20);
    if (lagret)
        Print_Lagret_Kampoppsett(s, t.t.messages, 1, t.canvas());
    else
        Print_Kamprekkefolge(s, t.t.messages, 1, t.canvas());

    // Exactly one message, shown with no icon.
    QCOMPARE(t.t.messages.texts(), QStringList{melding});
    QCOMPARE(t.t.messages.last().icon, MsgIcon::None);
    const QStringList l = t.c.lines();
    // The run is closed once: a single "end", as the last line, on a single page.
    QCOMPARE(l.count(QStringLiteral("end")), 1);
    QCOMPARE(l.last(), QStringLiteral("end"));
    QCOMPARE(l.count(QStringLiteral("page 1 A4 portrait")), 1);
    // Day 2 was never begun.
    QVERIFY(!t.c.texts().join(QString()).contains(QStringLiteral("Dag 2")));
}

void TestKamprekkefolge::countCheckOncePerRun()
{
    Turnering t;
    AppState& s = t.t.state;
    // Four expected, while enDag stores three matches.
    s.schedule.AntallKamper = 4;
    t.enDag();
    Print_Kamprekkefolge(s, t.t.messages, 1, t.canvas());
    // The two sentences are joined by "\r"; the counts are the 3 found and the 4 expected.
    QCOMPARE(t.t.messages.texts(),
             QStringList{QString::fromUtf8("Feil ifm kampoppsett, kamper i kampoppsett= 3, det skal være : 4\r"
                                           "Prøv å reduser antall baner, kjør kampoppsett på nytt")});
    // The check marks itself as done in the schedule state.
    QVERIFY(s.schedule.KampantallKontrollert);
    t.t.messages.clear();
    // A second run with the flag still set shows no message.
    Print_Kamprekkefolge(s, t.t.messages, 1, t.canvas());
    QVERIFY(t.t.messages.shown.empty());
}

void TestKamprekkefolge::returnRowsLeaveThePrintList()
{
    const auto antall = [](Turnering& t, int pulje) {
        // Counts the rows of one pool in KampOppsett1, the pool passed as a bound parameter.
        return t.db().scalar(QStringLiteral("SELECT COUNT(*) FROM KampOppsett1 WHERE PuljeNr=?"), {pulje}).toInt();
    };
    // The same outcome is required with and without TiLagFemBaner.
    for (bool tiLag : {false, true}) {
        Turnering t;
        AppState& s = t.t.state;
        s.schedule.Innstillinger.NormalPlussRetur = true;
        s.schedule.TiLagFemBaner = tiLag;
        // Match 1 both as a slot and as a row without position.
        t.grid({rute(1, 1, 1, "Alfa", "Beta", "1000"), kilde(1, 1, "Alfa", "Beta", "1000")});
        s.schedule.AntallKamper = 1;
        // Pool 1's print list: match 1 and match 2 with the teams swapped.
        Bygger(t.t).kampoppsett1(1, {{.nr = 1, .hLag = "Alfa", .bLag = "Beta", .tid = "1000"},
                                     {.nr = 2, .hLag = "Beta", .bLag = "Alfa", .tid = "1030"}});
        // The print list of another pool keeps its rows.
        Bygger(t.t).kampoppsett1(2, {{.nr = 2, .hLag = "Nord", .bLag = "Syd", .tid = "1100"}});
        Print_Kamprekkefolge(s, t.t.messages, 1, t.canvas());
        QVERIFY(t.t.messages.shown.empty());
        // After printing pool 1 keeps one row; match 2 is gone.
        QCOMPARE(antall(t, 1), 1);
        // Pool 2's row is untouched.
        QCOMPARE(antall(t, 2), 1);
    }
}

// A two-day setup as its split leaves it, with more waiting matches (court
// 99, of either day) than courts: each of them is printed, on a court or in
// the list of matches that found no slot.
void TestKamprekkefolge::waitingMatchesOfTwoDaysArePrinted()
{
    Turnering t;
    AppState& s = t.t.state;
    s.schedule.Innstillinger.ToDager = true;
    // Three placed matches plus three waiting ones.
    s.schedule.AntallKamper = 6;
    t.grid({rute(1, 1, 1, "Alfa", "Beta", "1000"), rute(2, 1, 2, "Gamma", "Alfa", "1000"),
            rute(1, 2, 3, "Beta", "Gamma", "0900", 2), rute(VenteBane, 1, 4, "Delta", "Alfa", "1030"),
            rute(VenteBane, 2, 5, "Epsilon", "Beta", "0930", 2), rute(VenteBane, 3, 6, "Zeta", "Gamma", "1000", 2)});
    Print_Kamprekkefolge(s, t.t.messages, 1, t.canvas());
    QVERIFY(t.t.messages.shown.empty());
    const QStringList tekster = t.c.texts();
    // Names are compared in their n30 form, as printed.
    for (const char* lag : {"Delta", "Epsilon", "Zeta"})
        QVERIFY2(tekster.contains(n30(QString::fromUtf8(lag))), lag);
}

// A one-day setup from 2330: the match after midnight is printed after the
// evening's, at 2400, and numbered after it.
void TestKamprekkefolge::oneDayPastMidnightInTimeOrder()
{
    Turnering t;
    AppState& s = t.t.state;
    s.schedule.Innstillinger.StartTid = 2330;
    // Court 2's first slot is empty, Beta–Gamma is at 0000 after midnight, and a waiting match is
    // also at 0000.
    t.grid({rute(1, 1, 1, "Alfa", "Beta", "2330"), rute(2, 1, 2, "", "", "2330"),
            rute(1, 2, 3, "Beta", "Gamma", "0000"), rute(2, 2, 0, "", "", "0000"),
            rute(VenteBane, 2, 4, "Gamma", "Alfa", "0000")});
    s.schedule.AntallKamper = 3;
    Print_Kamprekkefolge(s, t.t.messages, 1, t.canvas());
    QVERIFY(t.t.messages.shown.empty());
    const QStringList tekster = t.c.texts();
    // No time is printed as 0000.
    QVERIFY(!tekster.contains(QStringLiteral("0000")));
    const qsizetype kveld = tekster.indexOf(QStringLiteral("2330"));
    const qsizetype natt = tekster.indexOf(QStringLiteral("2400"));
    // 2400 comes after 2330 in printed order.
    QVERIFY(kveld >= 0 && natt > kveld);
    // Read back after printing, the grid shows the numbers the run gave.
    const KampOppsettGrid g = Les_KampOppsett_FlereBaner(t.db());
    const auto nr = [&](const QString& h) {
        // Match number of the first row for which rute() holds and whose home team is h; the
        // dereference takes it that such a row exists.
        return g[*g.forste([&](const GridRad& r) { return r.rute() && r.HLag == n30(h); })].KampNr;
    };
    // Alfa's 2330 match is numbered before Beta's match past midnight.
    QVERIFY(nr(QStringLiteral("Alfa")) < nr(QStringLiteral("Beta")));
}

// In cup play the head of every day names the cup pool the round was made
// for, never the series pool the window shows.
void TestKamprekkefolge::cupRoundNamesTheCupPool()
{
    // A local case type; inside this function it hides the namespace's Tilfelle.
    struct Tilfelle {
        const char* sprak;
        bool toDager;
        QStringList forventet; // texts in the order printed
    };
    const Tilfelle tilfeller[] = {
        {"Norsk", false, {"Cup Pulje :", " 3 "}},
        {"English", false, {"Cup Group :", " 3 "}},
        {"Norsk", true, {"Cup Pulje :", " 3 ", QString::fromUtf8("Kamprekkefølge Dag 2  - Cup Pulje: 3")}},
        {"English", true, {"Cup Group :", " 3 ", "Match Order Day 2  - Cup Group: 3"}},
    };
    for (const Tilfelle& c : tilfeller) {
        Turnering t;
        AppState& s = t.t.state;
        s.Sprak = QString::fromLatin1(c.sprak);
        s.Cupmodus = true;
        s.cup.CupRunde = 4;
        s.AktivPulje = 1;
        // The window's pool is 1 and the cup pool 3; the printout must show 3.
        s.AktivCupPulje = 3;
        s.schedule.AntallKamper = 2;
        s.schedule.Innstillinger.ToDager = c.toDager;
        // With two days the second match is on day 2 at 0900, so a day-2 head is printed.
        t.grid({rute(1, 1, 1, "Alfa", "Beta", "1000"), rute(1, 2, 2, "Gamma", "Delta", c.toDager ? "0900" : "1030", c.toDager ? 2 : 1)});
        // Passes the series pool on purpose; the labels must still name the cup pool.
        Print_Kamprekkefolge(s, t.t.messages, s.AktivPulje, t.canvas());
        QVERIFY(t.t.messages.shown.empty());
        const QStringList tekster = t.c.texts();
        const QString alt = tekster.join(QLatin1Char('|'));
        // fra carries the index last found, so searching from it checks that the expected texts
        // come in order.
        qsizetype fra = 0;
        for (const QString& f : c.forventet) {
            fra = tekster.indexOf(f, fra);
            QVERIFY2(fra >= 0, qPrintable(f + QStringLiteral(" in ") + alt));
        }
        // Neither plain label may appear, only the cup labels.
        QVERIFY2(!tekster.contains(QStringLiteral("Pulje :")) && !tekster.contains(QStringLiteral("Group :")),
                 qPrintable(alt));
    }
}

QTEST_MAIN(TestKamprekkefolge)
#include "test_kamprekkefolge.moc"
