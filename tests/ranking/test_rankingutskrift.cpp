// The ranking list printout: what it draws, recorded with fixed metrics (every
// character 100 twips wide at 10 points, lines 240 twips high), its failures,
// and the printout from the window's button as a PDF rendered to a picture.

#include "app/tournamentfile.h"
#include "database/database.h"
#include "printing/recordingcanvas.h"
#include "ranking/rankingutskrift.h"
#include "ranking/ui/ranking.h"
#include "shell/ui/hovedmeny2.h"
#include "support/fixtures.h"
#include "support/gui.h"
#include "support/opptak.h"

#include <QImage>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QtTest>

using namespace kv;

namespace {

// Fixture for one tournament named Vintercup with the ranking classes created. Each test builds
// its own, so rows added in one test never reach another.
struct Turnering {
    kvtest::TempTournament t{4};
    // These references point into t and are bound after it is built, because members start in
    // declaration order; t must stay the first member.
    AppState& s = t.state;
    kvtest::ScriptedMessages& msg = t.messages;
    Database& db = t.state.db();
    Turnering()
    {
        Opprett_Rankingklasser(db);
        s.TurneringNavn = QStringLiteral("Vintercup");
    }
    // Inserts one Ranking row, binding the values in the order of the column list, with Opt1 and
    // Opt2 fixed at 0. rank and trukket are QVariant so that a null can be stored, as in the Kari
    // row in rowsPositionsAndCuts.
    void rad(int klasse, int nr, const QString& fornavn, const QString& etternavn, const QString& klubb,
             const QVariant& rank, const QVariant& trukket)
    {
        db.exec(QStringLiteral("INSERT INTO Ranking (Nr, ForNavn, EtterNavn, Klubb, Rank_Nr, Trukket, KlasseNr, Opt1, "
                               "Opt2) VALUES (?, ?, ?, ?, ?, ?, ?, 0, 0)"),
                {nr, fornavn, etternavn, klubb, rank, trukket, klasse});
    }
};

// The lines every page of class 5 begins with.
QStringList topp(bool individuelt)
{
    // Twelve lines for a single-player list and eleven for teams. The last line switches back to
    // the body font, so mid(0, 11) of the single-player list is the heading without that switch.
    QStringList l{"page 1 A4 portrait",
                  "font Arial 10 bold",
                  "text 760,500 \"Vintercup\"",
                  "font Arial 10",
                  "text 760,980 \"Rankingliste Nr :  5      Klasse 2    (BOCCIA / SENIOR)\"",
                  "font Arial 10 bold underline",
                  "text 796.8,1460 \"Nr\"",
                  individuelt ? "text 1240,1460 \"Spiller\"" : "text 1240,1460 \"Lag\""};
    // Team lists have no Klubb heading, and their rows draw no club text either.
    if (individuelt)
        l.append("text 5704,1460 \"Klubb\"");
    l.append({"text 7936,1460 \"RankNr\"", "text 8928,1460 \"Trukket\"", "font Arial 10"});
    return l;
}

// Renders page 1 of a PDF; a null image when it cannot.
QImage side1(const QString& pdf)
{
    // With -singlefile, pdftoppm writes exactly one file, this prefix plus ".png", so its name is
    // known in advance.
    const QString ut = pdf + QStringLiteral("-side");
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), QStringLiteral("-f"),
             QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, ut});
    // waitForFinished also returns false when the program never starts, so a missing pdftoppm
    // gives a null image rather than a hang. The wait stops after 20 seconds.
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return {};
    // A QImage loaded from a file that does not exist is null as well.
    return QImage(ut + QStringLiteral(".png"));
}

} // namespace

class TestRankingUtskrift : public QObject {
    Q_OBJECT
private slots:
    void rowsPositionsAndCuts();
    void teamPlayHeadingsAndNoClub();
    void alignmentWidthMovesTheColumns();
    void anEmptyClassAndSeveralClasses();
    void failuresEndTheDocument_data();
    void failuresEndTheDocument();
    void printButtonWritesAPdf();
};

// Ranked rows come first in rising rank order, then the drawn rows. Text is right-aligned: " 1 "
// starts at 774.6 and " 10 ", one 100-twip character wider, at 674.6. Likewise " 11 " in the rank
// column starts at 8036 against 8136 for " 1 ". Long fields are cut. The 25-character first name
// keeps 18 characters, the 30-character last name keeps 22, and the 24-character club keeps 20.
void TestRankingUtskrift::rowsPositionsAndCuts()
{
    Turnering tu;
    // Two drawn entries, then three ranked ones, added out of order.
    tu.rad(5, 10, "Drawn", "Ti", "K", 0, 12);
    tu.rad(5, 9, "Drawn", "Ni", "K", 0, 1);
    tu.rad(5, 2, "Abcdefghijklmnopqrstuvwxy", "Etternavn med tretti tegn xxxx", "Klubb med tjuefire tegn.", 2, 0);
    // A null trukket prints the same blank " " as a trukket of 0.
    tu.rad(5, 1, "Kari", "Nordmann", QString::fromUtf8("Ørsta"), 1, QVariant());
    tu.rad(5, 3, "Per", "Pan", "Fana", 11, 0);
    RecordingCanvas c;
    Print_Rankingliste(tu.s, tu.msg, c, 5, 5, true);
    QVERIFY(tu.msg.shown.empty());
    // Printing leaves AppState's left margin at 400 twips.
    QCOMPARE(tu.s.Venstremarg, 400);
    QStringList forventet = topp(true);
    // Nr ends where a two-digit Nr ends; the ranking and drawn columns the same.
    forventet << "text 774.6,1700 \" 1 \"" << "text 1163.4,1700 \"Kari\"" << "text 3227.6,1700 \"Nordmann\""
              << QString::fromUtf8("text 5656.4,1700 \"Ørsta\"") << "text 8136,1700 \" 1 \"" << "text 9178,1700 \" \""
              << "text 774.6,1940 \" 2 \"" << "text 1163.4,1940 \"Abcdefghijklmnopqr\""
              << "text 3227.6,1940 \"Etternavn med tretti t\"" << "text 5656.4,1940 \"Klubb med tjuefire t\""
              << "text 8136,1940 \" 2 \"" << "text 9178,1940 \" \""
              << "text 774.6,2180 \" 3 \"" << "text 1163.4,2180 \"Per\"" << "text 3227.6,2180 \"Pan\""
              << "text 5656.4,2180 \"Fana\"" << "text 8036,2180 \" 11 \"" << "text 9178,2180 \" \""
              << "text 774.6,2420 \" 9 \"" << "text 1163.4,2420 \"Drawn\"" << "text 3227.6,2420 \"Ni\""
              << "text 5656.4,2420 \"K\"" << "text 8136,2420 \" \"" << "text 9178,2420 \" 1 \""
              << "text 674.6,2660 \" 10 \"" << "text 1163.4,2660 \"Drawn\"" << "text 3227.6,2660 \"Ti\""
              << "text 5656.4,2660 \"K\"" << "text 8136,2660 \" \"" << "text 9078,2660 \" 12 \"" << "end";
    KV_COMPARE_LINES(c.lines(), forventet);
}

void TestRankingUtskrift::teamPlayHeadingsAndNoClub()
{
    Turnering tu;
    tu.rad(5, 1, "Kvelmora", "Lag 1", "Klubben", 1, 0);
    RecordingCanvas c;
    Print_Rankingliste(tu.s, tu.msg, c, 5, 5, false);
    QStringList forventet = topp(false);
    forventet << "text 774.6,1700 \" 1 \"" << "text 1163.4,1700 \"Kvelmora\"" << "text 3227.6,1700 \"Lag 1\""
              << "text 8136,1700 \" 1 \"" << "text 9178,1700 \" \"" << "end";
    KV_COMPARE_LINES(c.lines(), forventet);
}

void TestRankingUtskrift::alignmentWidthMovesTheColumns()
{
    Turnering tu;
    tu.rad(5, 1, "Kari", "Nordmann", "Oslo", 1, 0);
    // A width of 100 shifts every body column 100 twips left, for example 774.6 to 674.6 and 8136
    // to 8036. The heading lines from topp stay where they were.
    tu.s.Justeringsbredde = 100;
    RecordingCanvas c;
    Print_Rankingliste(tu.s, tu.msg, c, 5, 5, true);
    QStringList forventet = topp(true);
    forventet << "text 674.6,1700 \" 1 \"" << "text 1063.4,1700 \"Kari\"" << "text 3127.6,1700 \"Nordmann\""
              << "text 5556.4,1700 \"Oslo\"" << "text 8036,1700 \" 1 \"" << "text 9078,1700 \" \"" << "end";
    KV_COMPARE_LINES(c.lines(), forventet);
}

void TestRankingUtskrift::anEmptyClassAndSeveralClasses()
{
    Turnering tu;
    RecordingCanvas c;
    // A class with no rows still gets its heading but never switches back to the body font before
    // the end.
    Print_Rankingliste(tu.s, tu.msg, c, 5, 5, true);
    KV_COMPARE_LINES(c.lines(), topp(true).mid(0, 11) + QStringList{"end"});
    // One page per class; none when the first is greater than the last.
    c.clear();
    Print_Rankingliste(tu.s, tu.msg, c, 21, 22, true);
    QCOMPARE(c.lines().filter(QStringLiteral("page ")), (QStringList{"page 1 A4 portrait", "page 2 A4 portrait"}));
    QVERIFY(c.lines().contains(QStringLiteral("text 760,980 \"Rankingliste Nr :  22      Klasse 2    (CURLING / "
                                              "HERRER)\"")));
    c.clear();
    // When the first class is above the last, nothing is recorded, not even "end".
    Print_Rankingliste(tu.s, tu.msg, c, 3, 2, true);
    QVERIFY(c.lines().isEmpty());
    // The button's own start: the number of the class box, rounded, in portrait.
    c.setOrientation(Orientation::Landscape);
    Start_Rankingutskrift(tu.s, tu.msg, c, QStringLiteral(" 4.6 "), true);
    QCOMPARE(c.lines().first(), QStringLiteral("page 1 A4 portrait"));
    QVERIFY(c.lines().at(4).contains(QStringLiteral("Rankingliste Nr :  5 ")));
}

void TestRankingUtskrift::failuresEndTheDocument_data()
{
    QTest::addColumn<int>("klasse");
    QTest::addColumn<int>("feilVed");
    QTest::addColumn<QStringList>("tegnet");
    // Class 30 has no class row, so only the tournament name is drawn before the document ends. A
    // feilVed of 0 means no fault is injected.
    QTest::newRow("class without its row") << 30 << 0
                                           << QStringList{"page 1 A4 portrait", "font Arial 10 bold",
                                                          "text 760,500 \"Vintercup\"", "end"};
    // With a fault injected at 9, the eleven heading lines are kept, the Kari row is not, and the
    // document still ends.
    QTest::newRow("printer fault on a row") << 5 << 9 << topp(true).mid(0, 11) + QStringList{"end"};
}

void TestRankingUtskrift::failuresEndTheDocument()
{
    QFETCH(int, klasse);
    QFETCH(int, feilVed);
    QFETCH(QStringList, tegnet);
    Turnering tu;
    tu.rad(5, 1, "Kari", "Nordmann", "Oslo", 1, 0);
    RecordingCanvas c;
    if (feilVed)
        c.failAt(feilVed);
    Print_Rankingliste(tu.s, tu.msg, c, klasse, klasse, true);
    // Either failure shows exactly one plain message box with no icon or title and an Ok button.
    QCOMPARE(tu.msg.shown.size(), size_t(1));
    QCOMPARE(tu.msg.last().icon, MsgIcon::None);
    QCOMPARE(tu.msg.last().title, QString());
    QCOMPARE(tu.msg.last().buttons, MsgButtons::Ok);
    QCOMPARE(tu.msg.last().text, QStringLiteral("Det er feil med skriveren eller utskrift avbrutt"));
    KV_COMPARE_LINES(c.lines(), tegnet);
}

void TestRankingUtskrift::printButtonWritesAPdf()
{
    Turnering tu;
    // Players with rank 0 are drawn. Their trukket is nr - 4, so Liv (nr 5) gets 1 and Per (nr 6)
    // gets 2, while ranked players get trukket 0. An apostrophe and an Ø check that the PDF path
    // accepts such text.
    const char* spillere[][4] = {{"Kari", "Nordmann", "Oslo BK", "1"},    {"Ola", "O'Neill", "Ørsta IL", "2"},
                                 {"Siri", "Fana", "Fana BK", "3"},        {"Anne", "Berg", "Bergen BK", "10"},
                                 {"Liv", "Dal", "Dal IL", "0"},           {"Per", "Pan", "Fana BK", "0"}};
    int nr = 0;
    for (const auto& s : spillere) {
        const int rank = QString::fromLatin1(s[3]).toInt();
        ++nr;
        tu.rad(1, nr, QString::fromUtf8(s[0]), QString::fromUtf8(s[1]), QString::fromUtf8(s[2]), rank,
               rank ? 0 : nr - 4);
    }
    Hovedmeny2 h(tu.s, tu.msg);
    h.show();
    h.turneringApnet();
    QVERIFY(QTest::qWaitForWindowExposed(&h));
    h.kommando(QStringLiteral("G_Ranking"))->trigger();
    auto* w = h.findChild<Ranking*>();
    QVERIFY(w);
    tu.msg.clear(); // the warning of a tournament without teams
    const QString pdf = tu.t.path(QStringLiteral("rankingliste.pdf"));
    int dialoger = 0;
    // Replaces the print dialog so that no modal window opens. It sends output to a PDF, returns
    // true to go on printing, and counts how often it is asked.
    w->utskriftsdialog = [&](QPrinter& p) {
        ++dialoger;
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        return true;
    };
    w->Option3->click();
    // SSCommand6, the print button, must be enabled once Option3 is chosen.
    QVERIFY(w->SSCommand6->isEnabled());
    w->SSCommand6->click();
    QCOMPARE(dialoger, 1);
    // On failure the message texts are shown, to reveal what went wrong.
    QVERIFY2(tu.msg.shown.empty(), qPrintable(tu.msg.texts().join(QLatin1Char('\n'))));
    QVERIFY(QFileInfo(pdf).size() > 0);
    // The printout went to the main window's printer.
    QCOMPARE(h.skriver().outputFileName(), pdf);
    // The PDF checks above still run when pdftoppm is missing; only the rendering part is skipped.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("pdftoppm is not installed");
    const QImage side = side1(pdf);
    QVERIFY(!side.isNull());
    // An A4 page in portrait.
    QVERIFY(qAbs(side.width() - 210 / 25.4 * 80) < 2);
    QVERIFY(side.height() > side.width());
    kvtest::bilde(QPixmap::fromImage(side), QStringLiteral("Rankingliste-pdf"));
}

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestRankingUtskrift)
#include "test_rankingutskrift.moc"
