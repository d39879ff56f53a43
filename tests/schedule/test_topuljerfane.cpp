// Tab 3 of the setup window, "2 puljer / 3 baner", driven through its named
// controls: the joint schedule built and printed on a recorder, a refusal
// with its message and the tab kept, and the way to the referee sheets.

#include "app/appstate.h"
#include "database/database.h"
#include "printing/recordingcanvas.h"
#include "schedule/ui/frmkampoppsett.h"
#include "support/fixtures.h"
#include "support/gui.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace kv;
using kvtest::TempTournament;

namespace {

void leggInnLag(Database& db, int pulje, const QString& prefiks, int antall)
{
    for (int nr = 1; nr <= antall; ++nr)
        db.exec(QStringLiteral("INSERT INTO SerieTabell (Pulje, Nr, Lag) VALUES (?, ?, ?)"),
                {pulje, nr, prefiks + QString::number(nr)});
}

int rader(const Database& db)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM KampOppsett_FlereBaner")).toInt();
}

} // namespace

class TestToPuljerFane : public QObject {
    Q_OBJECT
private slots:
    void byggOgSkrivUt();
    void avvisningBeholderFanen();
    void dommerkort();
    void dommerkortFaneRettFraFane3();
};

void TestToPuljerFane::byggOgSkrivUt()
{
    TempTournament t(4);
    leggInnLag(t.state.db(), 1, QStringLiteral("Lag T"), 4);
    leggInnLag(t.state.db(), 2, QStringLiteral("Lag U"), 5);
    frmKampOppsett w(t.state, t.messages);
    auto c = std::make_shared<RecordingCanvas>();
    w.toPuljerFlate = [c](int) { return c; };
    kvtest::vis(w);
    w.SSTab2->setCurrentIndex(3);
    const int lagret = t.state.AktivPulje;
    kvtest::skriv(w.Kamper1, QStringLiteral("3"));
    kvtest::skriv(w.T_PuljeValg, QStringLiteral("1, 2"));
    kvtest::skriv(w.T_2puljer, QStringLiteral("Hall A, Hall B ,Hall C,"));
    w.Text1->setText(QStringLiteral("0900"));
    w.Text2->setText(QStringLiteral("15"));
    kvtest::bilde(w, QStringLiteral("frmKampOppsett-2puljer3baner"));
    QTest::mouseClick(w.C_Utskrift1, Qt::LeftButton);
    QVERIFY2(t.messages.shown.empty(), qPrintable(t.messages.texts().join(QLatin1Char('|'))));
    QVERIFY(rader(t.state.db()) > 0);
    QCOMPARE(c->lines().count(QStringLiteral("end")), 2);
    QVERIFY(c->texts().contains(QStringLiteral("Hall C")));
    QCOMPARE(w.Bane->text(), QStringLiteral("Hall A,Hall B,Hall C"));
    QCOMPARE(t.state.AktivPulje, lagret);
    QVERIFY(t.state.schedule.OppsettLaget);
}

void TestToPuljerFane::avvisningBeholderFanen()
{
    TempTournament t(4);
    leggInnLag(t.state.db(), 1, QStringLiteral("Lag T"), 10);
    leggInnLag(t.state.db(), 2, QStringLiteral("Lag U"), 4);
    frmKampOppsett w(t.state, t.messages);
    auto c = std::make_shared<RecordingCanvas>();
    w.toPuljerFlate = [c](int) { return c; };
    kvtest::vis(w);
    w.SSTab2->setCurrentIndex(3);
    kvtest::skriv(w.Kamper1, QStringLiteral("2"));
    kvtest::skriv(w.T_PuljeValg, QStringLiteral("1,2"));
    const int for_ = rader(t.state.db());
    t.messages.clear();
    QTest::mouseClick(w.C_Utskrift1, Qt::LeftButton);
    QCOMPARE(t.messages.shown.size(), size_t(1));
    QCOMPARE(t.messages.last().text,
             QString::fromUtf8("Den første av de angitte puljene har mer enn 9 lag!\nKorrekt kampoppsett er da ikke mulig!"));
    QCOMPARE(w.SSTab2->currentIndex(), 3);
    QCOMPARE(rader(t.state.db()), for_);
    QVERIFY(!t.state.schedule.OppsettLaget);
    QVERIFY(c->lines().isEmpty());
}

// "Skriv ut dommerkort" turns to the referee tab, which rebuilds the joint
// schedule without printing it and offers its two pools; the range reaches
// the chosen pool's last match. Without pools it says the data are missing.
void TestToPuljerFane::dommerkort()
{
    TempTournament t(4);
    leggInnLag(t.state.db(), 1, QStringLiteral("Lag T"), 4);
    leggInnLag(t.state.db(), 2, QStringLiteral("Lag U"), 5);
    frmKampOppsett w(t.state, t.messages);
    auto c = std::make_shared<RecordingCanvas>();
    w.toPuljerFlate = [c](int) { return c; };
    kvtest::vis(w);
    w.SSTab2->setCurrentIndex(3);
    t.messages.clear();
    QTest::mouseClick(w.P_Dommerkort2_3, Qt::LeftButton);
    QVERIFY(t.state.schedule.Innstillinger.Dommerkort23);
    QCOMPARE(w.SSTab2->currentIndex(), 1);
    QCOMPARE(t.messages.texts(), (QStringList{QString::fromUtf8("Du må angi antall kamper for første pulje!!"),
                                              QString::fromUtf8("Feil/manglende pulje- eller bane data, gå tilbake å prøv på nytt!")}));
    QVERIFY(w.Frame_2_3->isHidden());

    w.SSTab2->setCurrentIndex(3);
    kvtest::skriv(w.Kamper1, QStringLiteral("2"));
    kvtest::skriv(w.T_PuljeValg, QStringLiteral("1,2"));
    t.messages.clear();
    QSignalSpy maks(&w, &frmKampOppsett::toPuljerKampMaksEndret);
    QTest::mouseClick(w.P_Dommerkort2_3, Qt::LeftButton);
    QVERIFY2(t.messages.shown.empty(), qPrintable(t.messages.texts().join(QLatin1Char('|'))));
    QVERIFY(w.Frame_2_3->isVisible());
    QCOMPARE(w.SSOption3->text(), QStringLiteral("Pulje 1"));
    QCOMPARE(w.SSOption4->text(), QStringLiteral("Pulje 2"));
    QVERIFY(rader(t.state.db()) > 0);
    QVERIFY(c->lines().isEmpty()); // built, not printed
    QCOMPARE(maks.last().at(0).toInt(), 6);
    QCOMPARE(w.HScroll2->maximum(), 6);
    QTest::mouseClick(w.SSOption4, Qt::LeftButton);
    QCOMPARE(maks.last().at(0).toInt(), 10);
    // The range bars reach the second pool's last match.
    for (QScrollBar* r : {w.HScroll1, w.HScroll2, w.VScroll1, w.VScroll2})
        QCOMPARE(r->maximum(), 10);
    QVERIFY(!t.state.schedule.ToPuljer.ForstePuljeValgt);
    kvtest::bilde(w, QStringLiteral("frmKampOppsett-dommerskjema-2puljer"));

    // The first tab ends the joint sheets.
    w.SSTab2->setCurrentIndex(0);
    QVERIFY(!t.state.schedule.Innstillinger.Dommerkort23);
}

// Going straight from tab 3 to the joint sheets sets the referee tab up as
// entering it does: no one-court choice, the name option open for team play,
// the bars of the configuration, the range boxes showing the bars.
void TestToPuljerFane::dommerkortFaneRettFraFane3()
{
    TempTournament t(4);
    t.state.Spilleform = QStringLiteral("Lagspill");
    leggInnLag(t.state.db(), 1, QStringLiteral("Lag T"), 4);
    leggInnLag(t.state.db(), 2, QStringLiteral("Lag U"), 5);
    frmKampOppsett w(t.state, t.messages);
    kvtest::vis(w);
    w.SSTab2->setCurrentIndex(3);
    kvtest::skriv(w.Kamper1, QStringLiteral("2"));
    kvtest::skriv(w.T_PuljeValg, QStringLiteral("1,2"));
    t.messages.clear();
    QTest::mouseClick(w.P_Dommerkort2_3, Qt::LeftButton);
    QCOMPARE(w.SSTab2->currentIndex(), 1);
    QVERIFY(w.Frame_2_3->isVisible());
    QVERIFY(w.Frame4->isHidden());
    QVERIFY(w.C_Deltakernavn->isEnabled());
    QVERIFY(w.VScroll1->isHidden());
    QVERIFY(w.HScroll1->isVisible());
    QCOMPARE(w.Text3->text(), QString::number(w.HScroll1->value()));
    QCOMPARE(w.Text4->text(), QString::number(w.HScroll2->value()));
    QCOMPARE(w.HScroll2->maximum(), 6);
    // The two pools stand in the tab's layout, clear of the preview and at
    // their full height.
    QVERIFY(!w.Frame_2_3->geometry().intersects(w.Picture1->geometry()));
    for (QRadioButton* r : {w.SSOption3, w.SSOption4}) {
        QVERIFY(r->isVisible());
        QVERIFY(r->height() >= r->sizeHint().height());
    }
    kvtest::bilde(w, QStringLiteral("frmKampOppsett-dommerskjema-2puljer-fra-fane3"));
}

QTEST_MAIN(TestToPuljerFane)
#include "test_topuljerfane.moc"
