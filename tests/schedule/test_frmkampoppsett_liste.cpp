// The setup window's listing of a computed schedule and what stands around
// it, driven through the named controls: fifteen teams on six courts listed,
// the collision check and the day report on them, the copy of the listing to
// the clipboard, the manual setup (an edit reaches the stored schedule and
// survives a scroll; the save) and the game plan.

#include "app/appstate.h"
#include "app/kampinfo.h"
#include "database/database.h"
#include "schedule/kampoppsettliste.h"
#include "schedule/ui/frmkampoppsett.h"
#include "shell/ui/hovedmeny2.h"
#include "support/bygger.h"
#include "support/fixtures.h"
#include "support/gui.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <memory>

using namespace kv;
using kvtest::TempTournament;

namespace {

QStringList femtenLag()
{
    return {"Askøy",   "Bergen", "Bodø",    "Drammen", "Fredrikstad", "Gjøvik",    "Hamar",  "Kristiansand",
            "Lillehammer IL Boccia", "Molde", "Narvik", "Oslo", "Stavanger", "Tromsø", "Trondheim"};
}

// The main window with the setup window open on pool 1: fifteen teams, six
// courts, listed.
struct Vindu {
    TempTournament t{2};
    AppState& s = t.state;
    kvtest::ScriptedMessages& msg = t.messages;
    std::unique_ptr<Hovedmeny2> h;
    frmKampOppsett* w = nullptr;

    Vindu()
    {
        s.Sprak = QStringLiteral("Norsk");
        kvtest::Bygger(t)
            .pulje(1, {.typeSpill = "BOCCIA", .klasse = "Senior", .spilleform = "Lagspill"})
            .lag(1, femtenLag());
        h = std::make_unique<Hovedmeny2>(s, msg);
        h->turneringApnet();
        h->show();
        QVERIFY(QTest::qWaitForWindowExposed(h.get()));
        h->kommando(QStringLiteral("VisKampOppsett"))->trigger();
        w = h->findChild<frmKampOppsett*>();
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        kvtest::skriv(w->Bane, QStringLiteral("1,2,3,4,5,6"));
        msg.clear();
        w->SSCommand1->click();
    }
    QString lagretTid(int kampNr) const
    {
        return s.db()
            .scalar(QStringLiteral("SELECT KampTid FROM KampOppsett WHERE PuljeNr = 1 AND KampNr = ?"), {kampNr})
            .toString();
    }
    // Edits a cell of the manual grid as a user does: the editor opens over
    // it, the text is typed and Enter ends the edit.
    void rediger(int rad, int kolonne, const QString& tekst)
    {
        QTableWidget* g = w->G_KampOppSett;
        g->setCurrentCell(rad, kolonne);
        g->editItem(g->item(rad, kolonne));
        // The editor open now; a closed one may still wait for its deletion.
        QLineEdit* boks = nullptr;
        for (QLineEdit* e : g->findChildren<QLineEdit*>(QStringLiteral("T_KampTid"))) {
            if (e->isVisible())
                boks = e;
        }
        QVERIFY(boks);
        boks->selectAll();
        QTest::keyClick(boks, Qt::Key_Backspace);
        QTest::keyClicks(boks, tekst);
        QTest::keyClick(boks, Qt::Key_Return);
        // The view commits the editor's text in a queued call.
        QApplication::processEvents();
    }
};

} // namespace

class TestFrmKampOppsettListe : public QObject {
    Q_OBJECT
private slots:
    void fifteenTeamsOnSixCourts();
    void twoDaysHaveTheirCaption();
    void clipboardCopy();
    void manualSetup();
    void gamePlan();
};

void TestFrmKampOppsettListe::fifteenTeamsOnSixCourts()
{
    Vindu v;
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY2(v.msg.shown.empty(), qPrintable(v.msg.texts().join(QLatin1Char('\n'))));
    QCOMPARE(v.w->Oppsettdata->text(), QStringLiteral("Pulje :  1,    Antall lag :  15,   Antall kamper :  105"));
    QCOMPARE(v.w->Panel1->text(), kolonneOverskrift());
    const QStringList linjer = kvtest::tekster(v.w->List1);
    QCOMPARE(linjer.size(), 6 + 105);
    QCOMPARE(linjer.front(), QStringLiteral("Bane: 1"));
    QCOMPARE(linjer.filter(QRegularExpression(QStringLiteral("^Bane: [1-6]$"))).size(), 6);
    // Every match once, numbered 1 to 104 court by court in time order;
    // match 105 then moves to the end of court 1.
    QList<int> nr;
    for (const QString& l : linjer) {
        if (l.startsWith(QLatin1String("Bane: ")))
            continue;
        nr << l.left(3).trimmed().toInt();
        QCOMPARE(l.mid(63, 11), QStringLiteral("     -     "));
    }
    QCOMPARE(linjer.indexOf(QStringLiteral("Bane: 2")), 21);
    QVERIFY(linjer.at(20).startsWith(QStringLiteral("105    ")));
    nr.removeAt(19);
    for (int i = 0; i < nr.size(); ++i)
        QCOMPARE(nr[i], i + 1);

    // The computed schedule has no team twice at one time.
    v.msg.clear();
    v.w->SSCommand4->click();
    QCOMPARE(v.msg.last().title, QStringLiteral("Kampkollisjoner=OK"));
    QCOMPARE(v.msg.last().text, QStringLiteral("Det ble ikke funnet kampkollisjoner!"));

    // The day report, offered over two days only, counts fourteen matches of
    // each team on day 1.
    QVERIFY(!v.w->SSCommand2->isEnabled());
    v.w->SSCommand2_Click();
    const QStringList rapport = kvtest::tekster(v.w->List2);
    QCOMPARE(rapport.size(), 15);
    QCOMPARE(rapport.front(), Tekst30(QStringLiteral("Askøy")).text() + QStringLiteral("   Dag 1: 14   Dag 2:  0"));

    kvtest::bilde(*v.w, QStringLiteral("frmKampOppsett-15lag-6baner"));
}

// A pool kept over two days opens listed by day, under the caption of its
// counts and the column heading, as a one-day listing stands; the caption
// follows the pool listed after another pool's listing.
void TestFrmKampOppsettListe::twoDaysHaveTheirCaption()
{
    TempTournament t{2};
    t.state.Sprak = QStringLiteral("Norsk");
    kvtest::Bygger(t)
        .pulje(1, {.typeSpill = "BOCCIA", .klasse = "Senior", .spilleform = "Lagspill"})
        .lag(1, femtenLag().mid(0, 6))
        .pulje(2, {.typeSpill = "BOCCIA", .klasse = "Senior", .spilleform = "Lagspill"})
        .lag(2, femtenLag().mid(6, 4));
    t.state.db().exec(
        QStringLiteral("UPDATE PuljeData SET Dag2Angitt = -1, Lag1Dag2 = '1100', Baner1 = '1,2' WHERE PuljeNr = 1"));
    t.state.db().exec(QStringLiteral("UPDATE PuljeData SET Baner1 = '1,2' WHERE PuljeNr = 2"));
    Hovedmeny2 h(t.state, t.messages);
    h.turneringApnet();
    h.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h));
    h.kommando(QStringLiteral("VisKampOppsett"))->trigger();
    auto* w = h.findChild<frmKampOppsett*>();
    QVERIFY(w);
    QVERIFY(w->SSOption2->isChecked());
    QVERIFY2(t.messages.shown.empty(), qPrintable(t.messages.texts().join(QLatin1Char('\n'))));
    QVERIFY(kvtest::tekster(w->List1).contains(QStringLiteral("Bane: 1  (Dag 2)")));
    QCOMPARE(w->Oppsettdata->text(), QStringLiteral("Pulje :  1,    Antall lag :  6,   Antall kamper :  15"));
    QCOMPARE(w->Panel1->text(), kolonneOverskrift());
    kvtest::bilde(h, QStringLiteral("frmKampOppsett-to-dager-overskrift"));

    // Pool 2 over one day, then pool 1 over two days again.
    kvtest::velgPulje(h, 2);
    QCOMPARE(w->Oppsettdata->text(), QStringLiteral("Pulje :  2,    Antall lag :  4,   Antall kamper :  6"));
    kvtest::velgPulje(h, 1);
    QVERIFY(w->SSOption2->isChecked());
    QCOMPARE(w->Oppsettdata->text(), QStringLiteral("Pulje :  1,    Antall lag :  6,   Antall kamper :  15"));
}

void TestFrmKampOppsettListe::clipboardCopy()
{
    Vindu v;
    QVERIFY(!QTest::currentTestFailed());
    QClipboard* utklipp = QGuiApplication::clipboard();
    utklipp->setText(QStringLiteral("før"));
    v.msg.answer(MsgAnswer::Cancel);
    emit v.w->List1->customContextMenuRequested(QPoint(5, 5));
    QCOMPARE(v.msg.last().text, QStringLiteral("Ønsker du å kopier dataene over på Utklippstavla?"));
    QCOMPARE(v.msg.last().buttons, MsgButtons::OkCancel);
    QCOMPARE(utklipp->text(), QStringLiteral("før"));

    v.msg.answer(MsgAnswer::Ok);
    emit v.w->List1->customContextMenuRequested(QPoint(5, 5));
    const QStringList linjer = kvtest::tekster(v.w->List1);
    QCOMPARE(utklipp->text(), QStringLiteral("Kampoppsett i pulje 1:\r") + linjer.join(QLatin1Char('\r')) + QLatin1Char('\r'));
}

void TestFrmKampOppsettListe::manualSetup()
{
    Vindu v;
    QVERIFY(!QTest::currentTestFailed());
    v.w->SSTab2->setCurrentIndex(4);
    QTableWidget* g = v.w->G_KampOppSett;
    QCOMPARE(g->rowCount(), 105);
    QCOMPARE(kvtest::rad(g, 0).mid(3), (QStringList{v.lagretTid(1), QStringLiteral("1")}));
    QCOMPARE(g->horizontalHeaderItem(3)->text(), QStringLiteral("KampTid"));
    kvtest::bilde(*v.w, QStringLiteral("frmKampOppsett-manuelt"));

    v.rediger(0, 3, QStringLiteral("0945"));
    QCOMPARE(v.lagretTid(1), QStringLiteral("0945"));
    v.rediger(0, 4, QStringLiteral("3b"));
    QCOMPARE(v.s.db().scalar(QStringLiteral("SELECT BaneNr FROM KampOppsett WHERE PuljeNr = 1 AND KampNr = 1")).toInt(), 3);
    QCOMPARE(g->item(0, 4)->text(), QStringLiteral("3b"));
    // A scroll after the edits writes nothing.
    g->verticalScrollBar()->setValue(g->verticalScrollBar()->maximum());
    QApplication::processEvents();
    g->verticalScrollBar()->setValue(0);
    QCOMPARE(v.lagretTid(1), QStringLiteral("0945"));
    QCOMPARE(g->item(0, 3)->text(), QStringLiteral("0945"));
    // An emptied time is stored empty; the cell keeps the time it showed.
    v.rediger(0, 3, QString());
    QCOMPARE(v.lagretTid(1), QString());
    QCOMPARE(g->item(0, 3)->text(), QStringLiteral("0945"));
    // Typing the time the cell shows is an edit too: it is stored again.
    v.rediger(0, 3, QStringLiteral("0945"));
    QCOMPARE(v.lagretTid(1), QStringLiteral("0945"));
    // A court of 0 is stored; the cell keeps its text.
    v.rediger(1, 4, QStringLiteral("x"));
    QCOMPARE(g->item(1, 4)->text(), QStringLiteral("1"));
    v.rediger(1, 4, QStringLiteral("1"));
    QCOMPARE(v.s.db().scalar(QStringLiteral("SELECT BaneNr FROM KampOppsett WHERE PuljeNr = 1 AND KampNr = 2")).toInt(), 1);

    // Saving stores the grid's times and courts and shows the stored courts.
    v.msg.answer(MsgAnswer::Yes);
    v.w->C_LagreOppsett->click();
    QCOMPARE(v.lagretTid(1), QStringLiteral("0945"));
    QCOMPARE(kvtest::rad(g, 0).mid(3), (QStringList{QStringLiteral("0945"), QStringLiteral("3")}));
    QCOMPARE(kvtest::rad(g, 1).at(4), QStringLiteral("1"));
}

void TestFrmKampOppsettListe::gamePlan()
{
    Vindu v;
    QVERIFY(!QTest::currentTestFailed());
    v.w->SSTab2->setCurrentIndex(5);
    QCOMPARE(v.w->Label54->text(), QStringLiteral("Pulje : 1"));
    const QStringList linjer = kvtest::tekster(v.w->List3);
    // Each team: its name, its fourteen matches, an empty line.
    QCOMPARE(linjer.size(), 15 * 16);
    QCOMPARE(linjer.front(), QStringLiteral("Askøy  "));
    QVERIFY(linjer.at(1).contains(Tekst30(QStringLiteral("Askøy")).text()));
    QCOMPARE(linjer.at(15), QString());
    kvtest::bilde(*v.w, QStringLiteral("frmKampOppsett-spilleplan"));
}

QTEST_MAIN(TestFrmKampOppsettListe)
#include "test_frmkampoppsett_liste.moc"
