// The test support itself: the tournament builder writes what the program
// reads, the recorded-lines comparison points at the first difference, a
// missing message or modal window fails the test without blocking it, and
// the clipped-text check finds a label that is too small.

#include "entry/lag.h"
#include "standings/dommerliste.h"
#include "standings/standings.h"
#include "support/bygger.h"
#include "support/gui.h"
#include "support/opptak.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

using namespace kv;
using kvtest::Bygger;
using kvtest::TempTournament;

namespace {

// Runs the query and turns each row into one string of its values joined by "|". A null value
// prints as "null" so that it differs from an empty text: a row of 1, NULL and "" gives "1|null|".
QStringList rader(const Database& db, const char* sql)
{
    QStringList out;
    for (const Row& r : db.query(QString::fromLatin1(sql))) {
        QStringList felt;
        for (const QVariant& v : r.values())
            felt.append(v.isNull() ? QStringLiteral("null") : v.toString());
        out.append(felt.join(QLatin1Char('|')));
    }
    return out;
}

} // namespace

// QTEST_MAIN runs each private slot below as one test function, in the order declared;
// lineDifference runs once for each row that lineDifference_data adds.
class TestStotte : public QObject {
    Q_OBJECT
private slots:
    void builderWritesWhatTheProgramReads();
    void builderRefusalFailsTheBuild();
    void lineDifference_data();
    void lineDifference();
    void lineComparisonFailsTheTest();
    void lastMessageOfNoneFailsTheTest();
    void modalWindowIsAnswered();
    void missingModalFailsAndClosesWhatIsUp();
    void pickingInListsGridsAndBoxes();
    void clippedTextIsFound();
    void controlsOutsideAreFound();
};

// The current pool is set to 3 before building and checked again at the end, so the builder must
// leave it as it found it. The 2-2 draw that Gamma wins on the away tie-break counts as a draw in
// both teams' columns, yet gives Gamma the same 3 points that Alfa's 5-3 win gives Alfa, and gives
// Beta none.
void TestStotte::builderWritesWhatTheProgramReads()
{
    TempTournament t(3);
    t.state.AktivPulje = 3;
    Bygger(t)
        .pulje(1, {.typeSpill = "BOCCIA", .klasse = "Senior", .tieBreak = true})
        .lag(1, {"Alfa", "Beta", "Gamma"})
        .deltakere(1, "Alfa", {"Kari", "Ola"})
        .dommer({.nr = 7, .fornavn = "Kari", .etternavn = "Li", .boccia = true})
        .dommer({.nr = 8, .fornavn = "Per", .etternavn = "Berg", .curling = true})
        .resultat(1, "Alfa", "Beta", 5, 3, kvtest::TieBreak::Ingen, 7)
        .resultat(1, "Beta", "Gamma", 2, 2, kvtest::TieBreak::Borte)
        .pulje(2, {.typeSpill = "VOLLEYBALL", .klasse = "Senior"})
        .lag(2, {"Nord", "Sor"})
        .settResultat(2, {"Nord", "Sor", {"25", "20", "25"}, {"20", "25", "10"}})
        .kampoppsett(1, {{.nr = 1, .hLag = "Alfa", .bLag = "Beta", .tid = "1000", .baneNavn = "Bane A"},
                         {.nr = 2, .hLag = "Gamma", .bLag = "Alfa", .tid = "1030", .bane = 2, .dag = 0}})
        .kampoppsett1(1, {{.nr = 1, .hLag = "Alfa", .bLag = "Beta", .tid = "1000", .printMarkert = true,
                           .printFra = 1, .printTil = 3}})
        .flereBaner(1, {{.nr = 1, .hLag = "Alfa", .bLag = "Beta", .tid = "1000", .status1 = true, .status2 = true},
                        {.nr = 1, .hLag = "Alfa", .bLag = "Beta", .tid = "1000", .pos = 1}});
    Database& db = t.state.db();

    // The standings as the program keeps them, tie-break and points included.
    QStringList tabell;
    for (const TabellRad& r : lesSerieTabell(db, 1))
        tabell.append(QStringLiteral("%1 %2/%3/%4/%5 %6-%7 %8")
                          .arg(r.lag)
                          .arg(r.kamper).arg(r.seire).arg(r.uavgjort).arg(r.tap)
                          .arg(r.hPoeng).arg(r.bPoeng).arg(r.poeng));
    QCOMPARE(tabell, (QStringList{"Alfa 1/1/0/0 5-3 3", "Gamma 1/0/1/0 2-2 3", "Beta 2/0/1/1 5-7 0"}));
    // The first result was given referee 7 and the second none, so the second's referee number
    // reads as null rather than 0.
    QCOMPARE(resultaterIPulje(db, 1).front().dommerNr, QVariant(7));
    QVERIFY(resultaterIPulje(db, 1).back().dommerNr.isNull());
    QCOMPARE(deltakereFor(db, 1, "Alfa"), (QStringList{"Kari", "Ola"}));
    // The volleyball sets 25-20, 20-25 and 25-10 are stored as one row of three sets. Nord won two
    // sets and Sor one, so the match result below is 2-1.
    QCOMPARE(rader(db, "SELECT KampNr, Pulje, HLag, AntSet FROM SETResultat"), QStringList{"3|2|Nord|3"});
    QCOMPARE(rader(db, "SELECT HPoeng, BPoeng FROM Resultater WHERE Pulje=2"), QStringList{"2|1"});

    // The referee list of the Boccia pool counts the results judged.
    t.state.AktivPulje = 1;
    // The referee list is built for the active pool and game type, so both are switched to the
    // Boccia pool here and the pool is put back to 3 afterwards. Referee 7, who judged the 5-3
    // match, is its only row, with a count of 1.
    t.state.AktivTypeSpill = QStringLiteral("BOCCIA");
    const Dommerliste d = Fyll_Dommerliste(t.state.db(), 1, t.state.Sprak);
    QCOMPARE(d.rader.size(), size_t(1));
    QCOMPARE(QStringList(d.rader[0].begin(), d.rader[0].end()), (QStringList{"7", "Li, Kari", "1"}));
    t.state.AktivPulje = 3;

    // Schedule rows as given, numbers left at 0 without a value.
    QCOMPARE(rader(db, "SELECT * FROM KampOppsett ORDER BY rowid"),
             (QStringList{"1|1|Bane A|Alfa|Beta|1|1000|1||null", "1|2||Gamma|Alfa|2|1030|null||null"}));
    // True flags are stored as -1 and false as 0. A field not given, such as the first row's Pos,
    // stays null.
    QCOMPARE(rader(db, "SELECT PrintMarkert, PrintFra, PrintTil FROM KampOppsett1"), QStringList{"-1|1|3"});
    QCOMPARE(rader(db, "SELECT BaneNr, Pos, Status1, Status2, Dag FROM KampOppsett_FlereBaner ORDER BY rowid"),
             (QStringList{"1|null|-1|-1|1", "1|1|0|0|1"}));

    // The current pool is the one the test had.
    QCOMPARE(t.state.AktivPulje, 3);
}

// A second team named "alfa" clashes with "Alfa", so names are compared without case. A result
// against a team that is not in the pool is refused. After both refusals, the current pool and
// pool 1's teams are as they were.
void TestStotte::builderRefusalFailsTheBuild()
{
    TempTournament t(2);
    t.state.AktivPulje = 2;
    Bygger b(t);
    b.lag(1, {"Alfa"});
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, b.lag(1, {"alfa"}));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, b.resultat(1, "Alfa", "Finnes ikke", 1, 0));
    QCOMPARE(t.state.AktivPulje, 2);
    QCOMPARE(lagIPulje(t.state.db(), 1), QStringList{"Alfa"});
}

void TestStotte::lineDifference_data()
{
    QTest::addColumn<QStringList>("faktisk");
    QTest::addColumn<QStringList>("forventet");
    QTest::addColumn<QString>("rapport");
    const QStringList ti{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    QStringList ulik = ti;
    ulik[6] = "x";
    QTest::newRow("equal") << ti << ti << QString();
    QTest::newRow("both empty") << QStringList{} << QStringList{} << QString();
    QTest::newRow("one line differs") << ulik << ti
                                      << "first difference at line 6\n"
                                         "actual (10 lines):\n  3: 3\n  4: 4\n  5: 5\n> 6: x\n  7: 7\n  8: 8\n  9: 9\n"
                                         "expected (10 lines):\n  3: 3\n  4: 4\n  5: 5\n> 6: 6\n  7: 7\n  8: 8\n  9: 9";
    QTest::newRow("actual ends early") << ti.mid(0, 2) << ti.mid(0, 3)
                                       << "first difference at line 2\n"
                                          "actual (2 lines):\n  0: 0\n  1: 1\n> 2: (no line)\n"
                                          "expected (3 lines):\n  0: 0\n  1: 1\n> 2: 2";
    QTest::newRow("actual runs on") << ti.mid(0, 1) << QStringList{}
                                    << "first difference at line 0\n"
                                       "actual (1 lines):\n> 0: 0\n"
                                       "expected (0 lines):\n> 0: (no line)";
}

void TestStotte::lineDifference()
{
    QFETCH(QStringList, faktisk);
    QFETCH(QStringList, forventet);
    QFETCH(QString, rapport);
    QCOMPARE(kvtest::linjeforskjell(faktisk, forventet), rapport);
}

// QEXPECT_FAIL with Continue counts the second comparison's failure as expected. The macro then
// returns from the test function, so the QFAIL after it would fail the test only if the comparison
// went on.
void TestStotte::lineComparisonFailsTheTest()
{
    KV_COMPARE_LINES((QStringList{"a", "b"}), (QStringList{"a", "b"}));
    QEXPECT_FAIL("", "the lists differ", Continue);
    KV_COMPARE_LINES((QStringList{"a", "b"}), (QStringList{"a", "c"}));
    QFAIL("not reached: the comparison returns from the test");
}

// last() with no message shown records the expected failure but still returns an entry with an
// empty text, so the test goes on. After one message is shown, last() returns it.
void TestStotte::lastMessageOfNoneFailsTheTest()
{
    kvtest::ScriptedMessages msg;
    QEXPECT_FAIL("", "no message was shown", Continue);
    const kvtest::ShownMessage& m = msg.last();
    QCOMPARE(m.text, QString());
    msg.show(MsgIcon::Warning, "T", "Hei", MsgButtons::Ok);
    QCOMPARE(msg.last().text, QStringLiteral("Hei"));
}

void TestStotte::modalWindowIsAnswered()
{
    QDialog d;
    int kall = 0;
    // The answer is registered before exec() because exec() blocks until the dialog closes. The
    // callback gets the dialog itself once it is up as a modal window, and accept() ends exec()
    // with Accepted.
    kvtest::naarModal<QDialog>([&](QDialog* w) {
        ++kall;
        QCOMPARE(w, &d);
        w->accept();
    });
    QCOMPARE(d.exec(), int(QDialog::Accepted));
    QCOMPARE(kall, 1);
}

// Only a QLabel is waited for, so the callback never runs. After the limit of 100 passes, the wait
// records the expected failure and closes the dialog, and exec() returns Rejected.
void TestStotte::missingModalFailsAndClosesWhatIsUp()
{
    // A window of another kind is up: the wait gives up after its limit and
    // closes it, so exec() returns instead of blocking the test.
    QEXPECT_FAIL("", "no such modal window comes", Continue);
    bool kalt = false;
    kvtest::naarModal<QLabel>([&](QLabel*) { kalt = true; }, 100);
    QDialog d;
    QCOMPARE(d.exec(), int(QDialog::Rejected));
    QVERIFY(!kalt);
}

// Sixty rows cannot all show in a 400-high window that the list shares with a grid and a box, so
// "Lag 57" has to be scrolled into view before it can be picked.
void TestStotte::pickingInListsGridsAndBoxes()
{
    QWidget vindu;
    auto* lag = new QVBoxLayout(&vindu);
    auto* liste = new QListWidget;
    for (int i = 0; i < 60; ++i)
        liste->addItem(QStringLiteral("Lag %1").arg(i));
    auto* grid = new QTableWidget(40, 3);
    auto* boks = new QComboBox;
    boks->addItems({"BOCCIA", "CURLING"});
    lag->addWidget(liste);
    lag->addWidget(grid);
    lag->addWidget(boks);
    vindu.resize(300, 400);
    kvtest::vis(vindu);

    kvtest::velg(liste, "Lag 57"); // below what the list shows: scrolled to
    QCOMPARE(liste->currentRow(), 57);
    kvtest::velg(grid, 35, 2);
    QCOMPARE(grid->currentRow(), 35);
    QCOMPARE(grid->currentColumn(), 2);
    // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex. One
    // signal carrying index 1 therefore shows that velg picks "CURLING" the way a user would.
    QSignalSpy valgt(boks, &QComboBox::activated);
    kvtest::velg(boks, "CURLING");
    QCOMPARE(valgt.size(), 1);
    QCOMPARE(valgt.first().first().toInt(), 1);
    QCOMPARE(kvtest::tekster(boks), (QStringList{"BOCCIA", "CURLING"}));
}

// The laid-out label and the wrapping label have room enough. The hidden label is too narrow but
// is not reported because it is hidden. The 40-wide button is the only clipped text, reported by
// object name, class and text.
void TestStotte::clippedTextIsFound()
{
    QWidget vindu;
    auto* lag = new QVBoxLayout(&vindu);
    lag->addWidget(new QLabel("Laid out: room enough"));
    auto* bryter = new QLabel("A long text that wraps over several lines in its label");
    bryter->setWordWrap(true);
    lag->addWidget(bryter);
    auto* skjult = new QLabel("Hidden, and too small");
    skjult->setFixedWidth(5);
    skjult->hide();
    lag->addWidget(skjult);
    auto* smal = new QPushButton("A button too narrow for its text", &vindu);
    smal->setObjectName("C_Smal");
    smal->setGeometry(0, 0, 40, 30);
    vindu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&vindu));

    const QStringList klippet = kvtest::klippetTekst(vindu);
    QCOMPARE(klippet.size(), 1);
    QVERIFY2(klippet.first().startsWith("C_Smal (QPushButton) \"A button too narrow for its text\": needs "),
             qPrintable(klippet.first()));

    // A wrapping label too low for its lines is clipped as well.
    bryter->setFixedSize(60, 10);
    // Fixing the wrapping label at 10 high leaves too little height for its lines, so it becomes
    // the second clipped text.
    QCOMPARE(kvtest::klippetTekst(vindu).size(), 2);
}

void TestStotte::controlsOutsideAreFound()
{
    QWidget vindu;
    vindu.resize(300, 200);
    // Wholly inside, partly past the window's edge, inside a frame that is
    // too small for it, hidden, and in a scroll area's content below what the
    // area shows now.
    auto* inne = new QPushButton("Inne", &vindu);
    inne->setGeometry(10, 10, 80, 24);
    auto* kant = new QPushButton("Kant", &vindu);
    kant->setObjectName("C_Kant");
    kant->setGeometry(260, 10, 80, 24);
    auto* ramme = new QWidget(&vindu);
    ramme->setGeometry(10, 50, 100, 40);
    auto* iRamme = new QPushButton("I ramme", ramme);
    iRamme->setObjectName("C_IRamme");
    iRamme->setGeometry(0, 30, 80, 24);
    auto* skjult = new QPushButton("Skjult", &vindu);
    skjult->setGeometry(400, 400, 80, 24);
    skjult->hide();
    auto* rulle = new QScrollArea(&vindu);
    rulle->setGeometry(120, 50, 150, 100);
    auto* innhold = new QWidget;
    innhold->resize(140, 400);
    (new QPushButton("Langt nede", innhold))->setGeometry(0, 350, 80, 24);
    rulle->setWidget(innhold);
    vindu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&vindu));

    const QStringList utenfor = kvtest::utenforSynlig(vindu);
    QCOMPARE(utenfor.size(), 2);
    QVERIFY2(utenfor.at(0).startsWith("C_Kant (QPushButton) at 260,10 80x24: outside  (QWidget) 300x200"),
             qPrintable(utenfor.at(0)));
    QVERIFY2(utenfor.at(1).startsWith("C_IRamme (QPushButton) at 0,30 80x24: outside  (QWidget) 100x40"),
             qPrintable(utenfor.at(1)));
}

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp file, not in a
// header.
QTEST_MAIN(TestStotte)
#include "test_stotte.moc"
