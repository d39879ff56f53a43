// The setup window's one-day schedules that run past midnight, that add the
// return half, or that would last a full day, driven through the named
// controls: each court's listing runs forward in time, no team plays twice
// at one time, the return matches are on day 1, and a day of 24 hours or
// more is refused with nothing listed.

#include "app/appstate.h"
#include "database/database.h"
#include "schedule/ui/frmkampoppsett.h"
#include "shell/ui/hovedmeny2.h"
#include "support/bygger.h"
#include "support/fixtures.h"
#include "support/gui.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <map>
#include <memory>
#include <set>

using namespace kv;
using kvtest::TempTournament;

namespace {

// The main window with the setup window open on pool 1 of `lag` teams.
struct Vindu {
    TempTournament t{2};
    AppState& s = t.state;
    kvtest::ScriptedMessages& msg = t.messages;
    std::unique_ptr<Hovedmeny2> h;
    frmKampOppsett* w = nullptr;

    explicit Vindu(int lag)
    {
        s.Sprak = QStringLiteral("Norsk");
        QStringList navn;
        for (int i = 1; i <= lag; ++i)
            navn << QStringLiteral("Lag %1").arg(i);
        kvtest::Bygger(t).pulje(1, {.typeSpill = "BOCCIA", .klasse = "Senior", .spilleform = "Lagspill"}).lag(1, navn);
        h = std::make_unique<Hovedmeny2>(s, msg);
        h->turneringApnet();
        h->show();
        QVERIFY(QTest::qWaitForWindowExposed(h.get()));
        h->kommando(QStringLiteral("VisKampOppsett"))->trigger();
        w = h->findChild<frmKampOppsett*>();
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }

    void vis(const QString& baner, const QString& start, const QString& intervall, bool retur)
    {
        kvtest::skriv(w->Bane, baner);
        // The time boxes are set by their arrows; their text is set here.
        w->Text1->setText(start);
        w->Text2->setText(intervall);
        w->Check1->setChecked(retur);
        msg.clear();
        w->SSCommand1->click();
    }
};

int minutter(const QString& tid)
{
    const int n = tid.toInt();
    return 60 * (n / 100) + n % 100;
}

// Each court's times of the listing (normal and return blocks apart) run
// forward; the latest time of the listing.
QString sisteTid(const QStringList& linjer)
{
    int forrige = -1;
    int siste = 0;
    QString tekst;
    for (const QString& l : linjer) {
        if (l.startsWith(QLatin1String("Bane: ")) || l.isEmpty()) {
            forrige = -1;
            continue;
        }
        if (l.size() < 75 || l.mid(63, 11) != QLatin1String("     -     "))
            continue;
        const int m = minutter(l.mid(74));
        if (m <= forrige) {
            QTest::qFail(qPrintable(QStringLiteral("a court's time goes back: ") + l), __FILE__, __LINE__);
            return {};
        }
        forrige = m;
        if (m > siste) {
            siste = m;
            tekst = l.mid(74);
        }
    }
    return tekst;
}

// The list scrolled to its times, from line `fra` on, for the picture.
void visTider(QListWidget* liste, int fra)
{
    liste->scrollToItem(liste->item(fra), QAbstractItemView::PositionAtTop);
    liste->horizontalScrollBar()->setValue(liste->horizontalScrollBar()->maximum());
}

} // namespace

class TestFrmKampOppsettDogn : public QObject {
    Q_OBJECT
private slots:
    void pastMidnight();
    void returnHalfInOneDay();
    void aFullDayIsRefused();
};

// 14 teams on four courts from 2100: the night and the next morning follow
// the evening on every court, and the collision check finds nothing.
void TestFrmKampOppsettDogn::pastMidnight()
{
    Vindu v(14);
    QVERIFY(!QTest::currentTestFailed());
    v.vis(QStringLiteral("1,2,3,4"), QStringLiteral("2100"), QStringLiteral("30"), false);
    QVERIFY2(v.msg.shown.empty(), qPrintable(v.msg.texts().join(QLatin1Char('\n'))));
    const QStringList linjer = kvtest::tekster(v.w->List1);
    QCOMPARE(linjer.size(), 4 + 91);
    QCOMPARE(sisteTid(linjer), QStringLiteral("3230"));
    visTider(v.w->List1, 10);
    kvtest::bilde(*v.w, QStringLiteral("frmKampOppsett-14lag-4baner-2100"));

    v.w->SSCommand4->click();
    QCOMPARE(v.msg.last().text, QStringLiteral("Det ble ikke funnet kampkollisjoner!"));

    // The stored match list (the manual setup's grid, the printout of the
    // stored schedule) carries the night the same way: no time before the
    // start, none a day past it.
    const Rows lagret = v.s.db().query(QStringLiteral("SELECT KampNr, KampTid FROM KampOppsett ORDER BY rowid"));
    QCOMPARE(lagret.size(), size_t(91));
    for (const Row& r : lagret) {
        const int m = minutter(r.text(u"KampTid"));
        QVERIFY2(m >= 21 * 60 && m < 45 * 60,
                 qPrintable(QStringLiteral("match %1 at %2").arg(r.toInt(u"KampNr")).arg(r.text(u"KampTid"))));
    }
    v.w->SSTab2->setCurrentIndex(4);
    QCOMPARE(v.w->G_KampOppSett->rowCount(), 91);
    QCOMPARE(v.w->G_KampOppSett->item(90, 3)->text(), lagret.back().text(u"KampTid"));
    v.w->G_KampOppSett->scrollToBottom();
    kvtest::bilde(*v.w, QStringLiteral("frmKampOppsett-14lag-4baner-2100-manuelt"));
}

// 7 teams on four courts with "Normal + Retur": the return half follows the
// whole normal half, no team plays twice at one time in the print list, and
// every return match is on day 1.
void TestFrmKampOppsettDogn::returnHalfInOneDay()
{
    Vindu v(7);
    QVERIFY(!QTest::currentTestFailed());
    v.vis(QStringLiteral("1,2,3,4"), QStringLiteral("1000"), QStringLiteral("30"), true);
    QVERIFY2(v.msg.shown.empty(), qPrintable(v.msg.texts().join(QLatin1Char('\n'))));
    const QStringList linjer = kvtest::tekster(v.w->List1);
    QCOMPARE(linjer.count(QStringLiteral("Returoppsett:")), 4);
    QCOMPARE(sisteTid(linjer), QStringLiteral("1930"));
    visTider(v.w->List1, 0);
    kvtest::bilde(*v.w, QStringLiteral("frmKampOppsett-7lag-normal-og-retur"));

    const Rows retur = v.s.db().query(
        QStringLiteral("SELECT KampNr, HLag, BLag, KampTid, Dag FROM KampOppsett1 WHERE KampNr > 21 ORDER BY KampNr"));
    QCOMPARE(retur.size(), size_t(21));
    std::set<std::pair<int, QString>> lagTid;
    for (const Row& r : retur) {
        QCOMPARE(r.toInt(u"Dag"), 1);
        for (const QString& lag : {r.text(u"HLag").trimmed(), r.text(u"BLag").trimmed()})
            QVERIFY2(lagTid.emplace(minutter(r.text(u"KampTid")), lag).second,
                     qPrintable(lag + QStringLiteral(" twice at ") + r.text(u"KampTid")));
    }
}

// 11 teams on one court every 30 minutes would run 27 hours: refused, the
// list stays empty and nothing is stored.
void TestFrmKampOppsettDogn::aFullDayIsRefused()
{
    Vindu v(11);
    QVERIFY(!QTest::currentTestFailed());
    v.vis(QStringLiteral("1"), QStringLiteral("1000"), QStringLiteral("30"), false);
    QCOMPARE(v.msg.shown.size(), size_t(1));
    QCOMPARE(v.msg.last().icon, MsgIcon::Critical);
    QCOMPARE(v.msg.last().title, QStringLiteral("Kampoppsett ikke mulig!"));
    QVERIFY(v.msg.last().text.endsWith(QStringLiteral("Prøv 2 dager, flere baner eller kortere intervall!")));
    QVERIFY(kvtest::tekster(v.w->List1).isEmpty());
    for (const char* tabell : {"KampOppsett_FlereBaner", "KampOppsett", "KampOppsett1"})
        QCOMPARE(v.s.db().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tabell)).toInt(), 0);

    // Every ten minutes the day holds.
    v.vis(QStringLiteral("1"), QStringLiteral("1000"), QStringLiteral("10"), false);
    QVERIFY2(v.msg.shown.empty(), qPrintable(v.msg.texts().join(QLatin1Char('\n'))));
    QCOMPARE(sisteTid(kvtest::tekster(v.w->List1)), QStringLiteral("1900"));
}

QTEST_MAIN(TestFrmKampOppsettDogn)
#include "test_frmkampoppsett_dogn.moc"
