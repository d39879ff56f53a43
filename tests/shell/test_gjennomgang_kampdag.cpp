// A match day's schedule as a new organiser sets it up on a laptop, through
// the menus of the maximised main window only: a new tournament of pools of
// 7, 14 and 15 teams; the 14 teams on four courts from 2100 through the night;
// the 7 teams with their return matches on the same day; 15 teams on one
// court, which no day holds, then over two days; a value no time box can hold
// refused; the referee sheets of the one-day schedule printed to a PDF file
// on a machine without printers; results entered by the keyboard alone.
// Every window opened lies inside the work area and shows its controls, and
// the listing shows every column without a sideways scroll.

#include "app/filenames.h"
#include "database/database.h"
#include "entry/ui/deflag.h"
#include "entry/ui/nydbase.h"
#include "entry/ui/tdata.h"
#include "printing/ui/skriverjobb.h"
#include "referees/ui/dommer.h"
#include "schedule/ui/frmkampoppsett.h"
#include "shell/innstillinger.h"
#include "shell/oppstart.h"
#include "shell/ui/hovedmeny2.h"
#include "standings/ui/frmserietabell.h"
#include "support/fixtures.h"
#include "support/gui.h"
#include "support/skrivere.h"
#include "support/visningsturnering.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <map>
#include <memory>
#include <set>
#include <tuple>

using namespace kv;
using kvtest::aktiver;
using kvtest::bilde;
using kvtest::naarModal;
using kvtest::ScriptedMessages;
using kvtest::skriv;
using kvtest::skrivOgEnter;
using kvtest::tekster;

namespace {

using kvtest::Panel;
using kvtest::Tittellinje;
using kvtest::meny;
using kvtest::passerIkke;

QString meldinger(const ScriptedMessages& m) { return m.texts().join(QLatin1Char('\n')); }

// The window's controls on each of its tab pages, the page shown in turn. A
// page may scroll to a control, as long as it can reach it.
QStringList passerIkkePaFaner(Hovedmeny2& h, QWidget& w, QTabWidget* faner)
{
    QStringList out;
    const int var = faner->currentIndex();
    for (int i = 0; i < faner->count(); ++i) {
        if (!faner->isTabEnabled(i) || !faner->isTabVisible(i))
            continue;
        faner->setCurrentIndex(i);
        QApplication::processEvents();
        for (const QString& l : passerIkke(h, w, true))
            out << faner->tabText(i) + QStringLiteral(": ") + l;
    }
    faner->setCurrentIndex(var);
    QApplication::processEvents();
    return out;
}

// One match of the listing.
struct Listekamp {
    QString blokk; // the heading above it: "Bane: 1", "Returoppsett: / Bane: 1"
    QString bane;  // the court's heading alone
    int dag = 1;
    int nr = 0;
    QString hjemme, borte;
    int minutter = 0; // from midnight of day 1; a night past midnight goes on counting
};

int minutter(const QString& hhmm)
{
    const int n = hhmm.toInt();
    return 60 * (n / 100) + n % 100;
}

// The matches of the listing, each under the heading it stands under. A
// listing line holds the number, the home team, the away team, the result
// column and the time.
std::vector<Listekamp> lesListe(const QStringList& linjer)
{
    static const QRegularExpression kamp(QStringLiteral("^\\s*(\\d+)    (.{28})(.{28})     -     (\\d{3,4})$"));
    std::vector<Listekamp> ut;
    QString retur;
    QString bane;
    int dag = 1;
    for (const QString& l : linjer) {
        if (l.startsWith(QLatin1String("Returoppsett"))) {
            retur = l.trimmed() + QStringLiteral(" / ");
            continue;
        }
        if (l.startsWith(QLatin1String("Bane: "))) {
            bane = l.trimmed();
            dag = l.contains(QLatin1String("(Dag 2)")) ? 2 : 1;
            if (l.contains(QLatin1String("(Dag ")))
                retur.clear();
            continue;
        }
        const QRegularExpressionMatch m = kamp.match(l);
        if (!m.hasMatch())
            continue;
        ut.push_back({retur + bane, bane, dag, m.captured(1).toInt(), m.captured(2).trimmed(), m.captured(3).trimmed(),
                      minutter(m.captured(4))});
    }
    return ut;
}

// A pairing: home and away, or the two teams in order when either may be home.
std::pair<QString, QString> par(const QString& a, const QString& b, bool hjemmeBorte)
{
    return hjemmeBorte || a < b ? std::make_pair(a, b) : std::make_pair(b, a);
}

// What is wrong with the listed matches, one line each: a court whose times
// go back, a court or a team twice at one time, a pairing that is not met as often as
// it should be (each pair once, or once each way with the return matches).
QStringList listefeil(const std::vector<Listekamp>& kamper, const QStringList& lag, bool medRetur)
{
    QStringList out;
    std::map<QString, int> forrige;
    std::set<std::tuple<int, int, QString>> opptatt;
    std::set<std::tuple<int, int, QString>> baneOpptatt;
    std::map<std::pair<QString, QString>, int> moter;
    for (const Listekamp& k : kamper) {
        if (forrige.count(k.blokk) && k.minutter <= forrige[k.blokk])
            out << QStringLiteral("%1: match %2 at %3 after %4").arg(k.blokk).arg(k.nr).arg(k.minutter).arg(forrige[k.blokk]);
        forrige[k.blokk] = k.minutter;
        if (!baneOpptatt.emplace(k.dag, k.minutter, k.bane).second)
            out << QStringLiteral("%1 twice on day %2 at minute %3").arg(k.bane).arg(k.dag).arg(k.minutter);
        for (const QString& l : {k.hjemme, k.borte}) {
            if (!lag.contains(l))
                out << QStringLiteral("match %1: unknown team \"%2\"").arg(k.nr).arg(l);
            if (!opptatt.emplace(k.dag, k.minutter, l).second)
                out << QStringLiteral("%1 twice on day %2 at minute %3").arg(l).arg(k.dag).arg(k.minutter);
        }
        ++moter[par(k.hjemme, k.borte, medRetur)];
    }
    for (int a = 0; a < lag.size(); ++a)
        for (int b = 0; b < lag.size(); ++b) {
            if (a == b || (!medRetur && b < a))
                continue;
            const auto p = par(lag[a], lag[b], medRetur);
            const int n = moter.count(p) ? moter.at(p) : 0;
            if (n != 1)
                out << QStringLiteral("%1 - %2 listed %3 times").arg(p.first, p.second).arg(n);
        }
    return out;
}

// Steps a time box with its arrows until it reads the wanted text.
void still(QLineEdit* boks, Spinner* piler, const QString& onsket)
{
    const bool opp = boks->text().toInt() < onsket.toInt();
    for (int i = 0; i < 300 && boks->text() != onsket; ++i)
        QTest::mouseClick(opp ? piler->opp : piler->ned, Qt::LeftButton);
    QCOMPARE(boks->text(), onsket);
}

// The text of a PDF file, by pdftotext; empty when it cannot run.
QString pdfTekst(const QString& fil)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), fil, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

QStringList sporring(const Database& db, const QString& sql)
{
    QStringList out;
    for (const Row& r : db.query(sql)) {
        QStringList v;
        for (const QVariant& x : r.values())
            v.append(x.toString());
        out.append(v.join(QLatin1Char('|')));
    }
    return out;
}

// Presses a key where the focus is, as a user does.
void trykk(int tast, const QString& tekst = {})
{
    QWidget* f = QApplication::focusWidget();
    QVERIFY(f);
    if (tekst.isEmpty())
        QTest::keyClick(f, Qt::Key(tast));
    else
        QTest::keyClicks(f, tekst);
}

// Tab until the focus is on mal; false when it never comes.
bool tabTil(QWidget* mal)
{
    for (int i = 0; i < 40 && QApplication::focusWidget() != mal; ++i)
        trykk(Qt::Key_Tab);
    return QApplication::focusWidget() == mal;
}

// The standings as "team matches ... points", one row a line.
QStringList tabell(const QTableWidget* g)
{
    QStringList out;
    for (int r = 1; r < g->rowCount(); ++r) {
        QStringList celler = kvtest::rad(g, r).mid(1, 9);
        for (QString& c : celler)
            c = c.trimmed();
        out.append(celler.join(QLatin1Char(' ')));
    }
    return out;
}

QStringList lagliste(const QString& stamme, int antall)
{
    QStringList ut;
    for (int i = 1; i <= antall; ++i)
        ut << QStringLiteral("%1 %2").arg(stamme).arg(i, 2, 10, QLatin1Char('0'));
    return ut;
}

} // namespace

class TestGjennomgangKampdag : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void aMatchDayOnALaptop();

private:
    QTemporaryDir m_hjem;
};

void TestGjennomgangKampdag::initTestCase()
{
    QVERIFY(m_hjem.isValid());
    kvtest::brukEgetHjem(m_hjem);
}

void TestGjennomgangKampdag::aMatchDayOnALaptop()
{
    const QString data = dataMappe();
    QVERIFY2(data.startsWith(m_hjem.path()), qPrintable(data));
    AppState state;
    state.dataFolder = data;
    state.today = [] { return QDate(2026, 12, 12); };
    settStartverdier(state);
    lesSprakVedOppstart(state, innstillingsfilSti());
    ScriptedMessages msg;
    kvtest::ScriptedPrinters skrivere; // a machine without printers
    auto h = std::make_unique<Hovedmeny2>(state, msg);
    h->settSkrivere(skrivere);
    const QRect skjerm = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(skjerm.size(), QSize(1366, 768));
    h->show();
    h->setGeometry(skjerm.adjusted(0, Tittellinje, 0, -Panel));
    aktiver(*h);

    // 1. A new tournament of three pools.
    msg.answer(MsgAnswer::Ok);
    naarModal<NyDBase>([&](NyDBase* d) {
        QTest::keyClicks(d->MaskedEdit1, QStringLiteral("Kampdagen"));
        QTest::mouseClick(d->C_Ferdig, Qt::LeftButton);
    });
    meny(*h, "FilNyTurnering");
    QVERIFY(QFile::exists(QDir(data).filePath(QStringLiteral("Kampdagen.bcd"))));
    aktiver(*h);
    auto* tdata = h->finnVindu<Tdata>();
    QVERIFY(tdata);
    bilde(*h, QStringLiteral("01-grunndata"));
    QStringList f = passerIkke(*h, *tdata);
    QVERIFY2(f.isEmpty(), qPrintable(f.join(QLatin1Char('\n'))));
    skriv(tdata->Visturnering, QStringLiteral("Kampdagen 2026"));
    skriv(tdata->T_A_Puljer, QStringLiteral("3"));
    QTest::mouseClick(tdata->Command1, Qt::LeftButton);
    QTRY_VERIFY(!h->finnVindu<Tdata>());
    QCOMPARE(h->gCombo1()->count(), 3);
    msg.clear();

    // 2. Pools of 7, 14 and 15 Boccia teams in the team window.
    meny(*h, "TdataInnleggingLag");
    auto* deflag = h->finnVindu<DefLag>();
    QVERIFY(deflag);
    const QStringList sju = lagliste(QStringLiteral("Sju"), 7);
    const QStringList fjorten = lagliste(QString::fromUtf8("Fjørten"), 14);
    const QStringList femten = lagliste(QString::fromUtf8("Femten Ås"), 15);
    const QStringList* puljer[] = {&sju, &fjorten, &femten};
    for (int p = 1; p <= 3; ++p) {
        kvtest::velgPulje(*h, p);
        for (const QString& l : *puljer[p - 1])
            skrivOgEnter(deflag->NyttLag, l);
        deflag->T_TypeSpill->setFocus();
        deflag->T_TypeSpill->lineEdit()->selectAll();
        QTest::keyClicks(deflag->T_TypeSpill->lineEdit(), QStringLiteral("BOCCIA"));
        deflag->Combo1->setFocus();
        deflag->Combo1->lineEdit()->selectAll();
        QTest::keyClicks(deflag->Combo1->lineEdit(), QStringLiteral("Senior"));
        QTest::mouseClick(deflag->C_LagrePuljedata, Qt::LeftButton);
        QStringList viste = tekster(deflag->List1);
        for (QString& l : viste)
            l = l.trimmed();
        QCOMPARE(viste, *puljer[p - 1]);
    }
    bilde(*h, QStringLiteral("02-lag"));
    f = passerIkke(*h, *deflag);
    QVERIFY2(f.isEmpty(), qPrintable(f.join(QLatin1Char('\n'))));
    QCOMPARE(sporring(state.db(), QStringLiteral("SELECT Pulje, count(*) FROM SerieTabell GROUP BY Pulje ORDER BY Pulje")),
             (QStringList{"1|7", "2|14", "3|15"}));
    msg.clear();
    QTest::mouseClick(deflag->C_Ferdig, Qt::LeftButton);
    QTRY_VERIFY(!h->finnVindu<DefLag>());
    QVERIFY2(msg.shown.empty(), qPrintable(meldinger(msg)));

    // 3. The 14 teams on four courts from 2100 every 30 minutes, in one day:
    //    through the night, each court forward in time, no team twice at one
    //    time, and the collision check agrees.
    kvtest::velgPulje(*h, 2);
    meny(*h, "VisKampOppsett");
    auto* oppsett = h->finnVindu<frmKampOppsett>();
    QVERIFY(oppsett);
    QCOMPARE(oppsett->windowTitle().simplified(), QStringLiteral("KAMPOPPSETT - Pulje : 2"));
    // Opening computes the pool on what the window shows, no court given yet:
    // at most the refusal of a day too long for one court.
    bilde(*h, QStringLiteral("03a-kampoppsett-apnet"));
    for (const kvtest::ShownMessage& m : msg.shown)
        QVERIFY2(m.title == QStringLiteral("Kampoppsett ikke mulig!"), qPrintable(meldinger(msg)));
    msg.clear();
    QTest::mouseClick(oppsett->SSOption1, Qt::LeftButton, {}, QPoint(6, oppsett->SSOption1->height() / 2));
    QVERIFY(oppsett->SSOption1->isChecked());
    skriv(oppsett->Bane, QStringLiteral("1,2,3,4"));
    still(oppsett->Text1, oppsett->Spin1, QStringLiteral("2100"));
    still(oppsett->Text2, oppsett->Spin2, QStringLiteral("30"));
    QTest::mouseClick(oppsett->SSCommand1, Qt::LeftButton);
    QVERIFY2(msg.shown.empty(), qPrintable(meldinger(msg)));
    QCOMPARE(oppsett->Oppsettdata->text(), QStringLiteral("Pulje :  2,    Antall lag :  14,   Antall kamper :  91"));
    std::vector<Listekamp> kamper = lesListe(tekster(oppsett->List1));
    QCOMPARE(int(kamper.size()), 91);
    f = listefeil(kamper, fjorten, false);
    QVERIFY2(f.isEmpty(), qPrintable(f.join(QLatin1Char('\n'))));
    QSet<QString> baner;
    int forste = 24 * 60, siste = 0;
    for (const Listekamp& k : kamper) {
        baner.insert(k.blokk);
        forste = std::min(forste, k.minutter);
        siste = std::max(siste, k.minutter);
    }
    QCOMPARE(baner, (QSet<QString>{"Bane: 1", "Bane: 2", "Bane: 3", "Bane: 4"}));
    QCOMPARE(forste, 21 * 60);
    QVERIFY2(siste > 24 * 60 && siste < forste + 24 * 60, qPrintable(QString::number(siste)));
    bilde(*h, QStringLiteral("03-kampoppsett-14-lag-natt"));
    f = passerIkkePaFaner(*h, *oppsett, oppsett->SSTab2);
    QVERIFY2(f.isEmpty(), qPrintable(f.join(QLatin1Char('\n'))));
    QTest::mouseClick(oppsett->SSCommand4, Qt::LeftButton);
    QCOMPARE(msg.texts(), QStringList{QStringLiteral("Det ble ikke funnet kampkollisjoner!")});
    QCOMPARE(msg.last().title, QStringLiteral("Kampkollisjoner=OK"));
    msg.clear();
    // The schedule made now is the pool's stored one.
    QCOMPARE(state.db().scalar(QStringLiteral("SELECT COUNT(*) FROM KampOppsett WHERE PuljeNr = 2")).toInt(), 91);

    // 4. The 7 teams from 1000 on the same courts, their return matches on
    //    the same day: no court and no team twice at one time, each pairing
    //    once each way.
    kvtest::velgPulje(*h, 1);
    QCOMPARE(oppsett->windowTitle().simplified(), QStringLiteral("KAMPOPPSETT - Pulje : 1"));
    skriv(oppsett->Bane, QStringLiteral("1,2,3,4"));
    still(oppsett->Text1, oppsett->Spin1, QStringLiteral("1000"));
    still(oppsett->Text2, oppsett->Spin2, QStringLiteral("30"));
    if (!oppsett->Check1->isChecked())
        QTest::mouseClick(oppsett->Check1, Qt::LeftButton, {}, QPoint(6, oppsett->Check1->height() / 2));
    QVERIFY(oppsett->Check1->isChecked());
    msg.clear();
    QTest::mouseClick(oppsett->SSCommand1, Qt::LeftButton);
    QVERIFY2(msg.shown.empty(), qPrintable(meldinger(msg)));
    QCOMPARE(oppsett->Oppsettdata->text(), QStringLiteral("Pulje :  1,    Antall lag :  7,   Antall kamper :  21"));
    kamper = lesListe(tekster(oppsett->List1));
    QCOMPARE(int(kamper.size()), 42);
    f = listefeil(kamper, sju, true);
    QVERIFY2(f.isEmpty(), qPrintable(f.join(QLatin1Char('\n'))));
    bilde(*h, QStringLiteral("04-kampoppsett-7-lag-normal-og-retur"));
    f = passerIkke(*h, *oppsett);
    QVERIFY2(f.isEmpty(), qPrintable(f.join(QLatin1Char('\n'))));
    QTest::mouseClick(oppsett->SSCommand4, Qt::LeftButton);
    QCOMPARE(msg.texts(), QStringList{QStringLiteral("Det ble ikke funnet kampkollisjoner!")});
    msg.clear();

    // 5. The referee sheets of every match, printed on a machine without
    //    printers: the dialog proposes a PDF file of its own. The schedule is
    //    one day long, so no sheet says it is for day 2.
    QTest::mouseClick(oppsett->SSTab2->tabBar(), Qt::LeftButton, {},
                      oppsett->SSTab2->tabBar()->tabRect(1).center());
    QCOMPARE(oppsett->SSTab2->currentIndex(), 1);
    QApplication::processEvents();
    bilde(*h, QStringLiteral("05-dommerskjema"));
    f = passerIkke(*h, *oppsett, true);
    QVERIFY2(f.isEmpty(), qPrintable(f.join(QLatin1Char('\n'))));
    QTest::mouseClick(oppsett->C_Allekamper, Qt::LeftButton);
    QCOMPARE(oppsett->Text3->text(), QStringLiteral("1"));
    QCOMPARE(oppsett->Text4->text(), QStringLiteral("21"));
    skrivere.godta();
    QTest::mouseClick(oppsett->C_Skriv_Dommerkort, Qt::LeftButton);
    QVERIFY2(msg.shown.empty(), qPrintable(meldinger(msg)));
    QCOMPARE(skrivere.foreslaatt.size(), 1);
    const QString ark = skrivere.foreslaatt.last();
    QVERIFY2(QFile::exists(ark), qPrintable(ark));
    const QString arktekst = pdfTekst(ark);
    QVERIFY2(!arktekst.isEmpty(), "pdftotext read nothing");
    const QStringList sider = arktekst.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QCOMPARE(sider.size(), 42);
    for (int i = 0; i < sider.size(); ++i)
        QVERIFY2(!sider[i].contains(QStringLiteral("Dag 2")), qPrintable(QStringLiteral("sheet %1:\n").arg(i + 1) + sider[i]));
    for (const QString& lag : sju)
        QCOMPARE(arktekst.count(lag), 12);
    // Where the file went is shown on the main window's status line; the
    // work area must not shrink under the open window for it.
    QVERIFY(utskriftsfilTekst(*h).contains(ark));
    QApplication::processEvents();
    QVERIFY2(h->mdiArea()->viewport()->rect().contains(oppsett->parentWidget()->geometry()),
             qPrintable(QStringLiteral("%1 high in a work area %2 high")
                            .arg(oppsett->parentWidget()->height())
                            .arg(h->mdiArea()->viewport()->height())));
    bilde(*h, QStringLiteral("05b-etter-utskrift"));
    // The user closes the window and opens it again: it fits the work area.
    QTest::mouseClick(oppsett->C_Avbryt, Qt::LeftButton);
    QTRY_VERIFY(!h->finnVindu<frmKampOppsett>());
    meny(*h, "VisKampOppsett");
    oppsett = h->finnVindu<frmKampOppsett>();
    QVERIFY(oppsett);
    QVERIFY2(msg.shown.empty(), qPrintable(meldinger(msg)));
    f = passerIkke(*h, *oppsett);
    QVERIFY2(f.isEmpty(), qPrintable(f.join(QLatin1Char('\n'))));

    // 6. The 15 teams on one court every 30 minutes: no day holds them, and
    //    the user is told so; nothing is listed or stored.
    kvtest::velgPulje(*h, 3);
    QCOMPARE(oppsett->windowTitle().simplified(), QStringLiteral("KAMPOPPSETT - Pulje : 3"));
    QTest::mouseClick(oppsett->SSTab2->tabBar(), Qt::LeftButton, {},
                      oppsett->SSTab2->tabBar()->tabRect(0).center());
    if (oppsett->Check1->isChecked())
        QTest::mouseClick(oppsett->Check1, Qt::LeftButton, {}, QPoint(6, oppsett->Check1->height() / 2));
    QVERIFY(!oppsett->Check1->isChecked());
    skriv(oppsett->Bane, QStringLiteral("1"));
    still(oppsett->Text1, oppsett->Spin1, QStringLiteral("1000"));
    still(oppsett->Text2, oppsett->Spin2, QStringLiteral("30"));
    msg.clear();
    QTest::mouseClick(oppsett->SSCommand1, Qt::LeftButton);
    QCOMPARE(int(msg.shown.size()), 1);
    QCOMPARE(msg.last().icon, MsgIcon::Critical);
    QCOMPARE(msg.last().title, QStringLiteral("Kampoppsett ikke mulig!"));
    QVERIFY(tekster(oppsett->List1).isEmpty());
    for (const char* t : {"KampOppsett", "KampOppsett1", "KampOppsett_FlereBaner"})
        QCOMPARE(state.db().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(t)).toInt(), 0);
    bilde(*h, QStringLiteral("06-15-lag-en-bane-avvist"));
    msg.clear();

    // 7. Over two days, as the message proposes: on the one court day 2
    //    would still run past a whole day (95 matches from 1000) and is
    //    refused the same way, nothing stored; on three courts day 1 breaks
    //    at the default time, every match is listed once, no team twice at
    //    one time on either day, each court's day runs forward.
    QTest::mouseClick(oppsett->SSOption2, Qt::LeftButton, {}, QPoint(6, oppsett->SSOption2->height() / 2));
    QVERIFY(oppsett->SSOption2->isChecked());
    QVERIFY(oppsett->Text8->isEnabled());
    QCOMPARE(oppsett->Text8->text(), QStringLiteral("1500"));
    QTest::mouseClick(oppsett->SSCommand1, Qt::LeftButton);
    QCOMPARE(int(msg.shown.size()), 1);
    QCOMPARE(msg.last().icon, MsgIcon::Critical);
    QCOMPARE(msg.last().title, QStringLiteral("Kampoppsett ikke mulig!"));
    QVERIFY2(msg.last().text.startsWith(QStringLiteral("Dag 2 varer ett døgn (24 timer)")), qPrintable(msg.last().text));
    QVERIFY(tekster(oppsett->List1).isEmpty());
    for (const char* t : {"KampOppsett", "KampOppsett1"})
        QCOMPARE(state.db().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(t)).toInt(), 0);
    msg.clear();
    skriv(oppsett->Bane, QStringLiteral("1,2,3"));
    QTest::mouseClick(oppsett->SSCommand1, Qt::LeftButton);
    QVERIFY2(msg.shown.empty(), qPrintable(meldinger(msg)));
    const QStringList todager = tekster(oppsett->List1);
    QCOMPARE(todager.first(), QStringLiteral("Bane: 1  (Dag 1)"));
    QVERIFY(todager.contains(QStringLiteral("Bane: 1  (Dag 2)")));
    kamper = lesListe(todager);
    QCOMPARE(oppsett->Oppsettdata->text(), QStringLiteral("Pulje :  3,    Antall lag :  15,   Antall kamper :  105"));
    QCOMPARE(int(kamper.size()), 105);
    f = listefeil(kamper, femten, false);
    QVERIFY2(f.isEmpty(), qPrintable(f.join(QLatin1Char('\n'))));
    bilde(*h, QStringLiteral("07-15-lag-to-dager"));
    f = passerIkke(*h, *oppsett);
    QVERIFY2(f.isEmpty(), qPrintable(f.join(QLatin1Char('\n'))));
    QTest::mouseClick(oppsett->SSCommand4, Qt::LeftButton);
    QCOMPARE(msg.texts(), QStringList{QStringLiteral("Det ble ikke funnet kampkollisjoner!")});
    msg.clear();

    // 8. A break time typed that no clock shows, and a pause length that the
    //    arrows never give but that can reach the box from outside (an
    //    assistive tool): each is refused, with the pool's data and the
    //    schedule left as they were.
    QTest::mouseClick(oppsett->SSCommand5, Qt::LeftButton);
    QVERIFY2(msg.shown.empty(), qPrintable(meldinger(msg)));
    const QString puljerad = QStringLiteral("SELECT * FROM PuljeData WHERE PuljeNr = 3");
    const QStringList lagretPulje = sporring(state.db(), puljerad);
    const auto oppsettet = [&] {
        QStringList ut;
        for (const char* t : {"KampOppsett", "KampOppsett1", "KampOppsett_FlereBaner"})
            ut << sporring(state.db(), QStringLiteral("SELECT * FROM ") + QLatin1String(t) + QStringLiteral(" ORDER BY rowid"));
        return ut;
    };
    const QStringList lagretOppsett = oppsettet();
    QVERIFY(!lagretOppsett.isEmpty());
    // The pause box takes no typing.
    QVERIFY(!oppsett->Text6->isEnabled());
    QTest::keyClicks(oppsett->Text6, QStringLiteral("-5"));
    QCOMPARE(oppsett->Text6->text(), QStringLiteral("0"));
    struct Ugyldig {
        QLineEdit* boks;
        QString verdi;
        QString melding;
    };
    const QString ikkeLagret = QStringLiteral("\rPuljedata er ikke lagret.");
    const QString ikkeLaget = QStringLiteral("\rKampoppsettet er ikke laget.");
    for (const Ugyldig& u : {Ugyldig{oppsett->Text8, QStringLiteral("-500"), QStringLiteral("\"-500\" er ikke et gyldig klokkeslett (0000-2400).")},
                             Ugyldig{oppsett->Text6, QStringLiteral("-5"), QStringLiteral("\"-5\" er ikke et gyldig antall minutter (0-200).")}}) {
        if (u.boks->isEnabled())
            skriv(u.boks, u.verdi);
        else
            u.boks->setText(u.verdi);
        QCOMPARE(u.boks->text(), u.verdi);
        QTest::mouseClick(oppsett->SSCommand5, Qt::LeftButton);
        QCOMPARE(msg.texts(), QStringList{u.melding + ikkeLagret});
        QCOMPARE(msg.last().icon, MsgIcon::Warning);
        msg.clear();
        QCOMPARE(sporring(state.db(), puljerad), lagretPulje);
        QTest::mouseClick(oppsett->SSCommand1, Qt::LeftButton);
        QCOMPARE(msg.texts(), QStringList{u.melding + ikkeLaget});
        msg.clear();
        QCOMPARE(oppsettet(), lagretOppsett);
        bilde(*h, QStringLiteral("08-avvist-") + u.boks->objectName());
        u.boks->setText(u.boks == oppsett->Text8 ? QStringLiteral("1500") : QStringLiteral("0"));
    }
    QTest::mouseClick(oppsett->C_Avbryt, Qt::LeftButton);
    QTRY_VERIFY(!h->finnVindu<frmKampOppsett>());
    QVERIFY2(msg.shown.empty(), qPrintable(meldinger(msg)));

    // 9. The referee of the day, whom the results require.
    meny(*h, "Dommere");
    auto* dommer = h->finnVindu<Dommer>();
    QVERIFY(dommer);
    skriv(dommer->Text4, QStringLiteral("801"));
    skriv(dommer->Text1, QStringLiteral("Kari"));
    skriv(dommer->Text2, QString::fromUtf8("Ås"));
    QTest::mouseClick(dommer->SSCheck1, Qt::LeftButton, {}, QPoint(6, dommer->SSCheck1->height() / 2));
    QVERIFY(dommer->SSCheck1->isChecked());
    QTest::mouseClick(dommer->SSCommand2, Qt::LeftButton);
    QVERIFY2(msg.shown.empty(), qPrintable(meldinger(msg)));
    bilde(*h, QStringLiteral("09-dommer"));
    f = passerIkke(*h, *dommer);
    QVERIFY2(f.isEmpty(), qPrintable(f.join(QLatin1Char('\n'))));

    // 10. Results of pool 1 by the keyboard alone: the teams picked in the
    //    list with the arrows and space, the scores typed, Tab between the
    //    boxes, the referee's number typed and Enter to store; the standings
    //    count them at once.
    kvtest::velgPulje(*h, 1);
    meny(*h, "TdataInnleggRes");
    auto* res = h->finnVindu<frmSerieTabell>();
    QVERIFY(res);
    QVERIFY2(msg.shown.empty(), qPrintable(meldinger(msg)));
    bilde(*h, QStringLiteral("10-resultater-apnet"));
    f = passerIkke(*h, *res);
    QVERIFY2(f.isEmpty(), qPrintable(f.join(QLatin1Char('\n'))));
    // The list follows the standings: the user walks down it to the team.
    const auto pekPa = [&](const QString& lag) {
        trykk(Qt::Key_Home);
        for (int i = 0; i < res->List1->count() && res->List1->currentItem()->text() != lag; ++i)
            trykk(Qt::Key_Down);
        trykk(Qt::Key_Space);
    };
    const auto resultat = [&](int forste, int andre, const char* hp, const char* bp) {
        QVERIFY(tabTil(res->List1));
        pekPa(sju[forste]);
        pekPa(sju[andre]);
        QCOMPARE(res->Text1->text(), sju[forste]);
        QCOMPARE(res->Text2->text(), sju[andre]);
        QVERIFY(tabTil(res->Text3));
        trykk(0, QString::fromLatin1(hp));
        QVERIFY(tabTil(res->Text4));
        trykk(0, QString::fromLatin1(bp));
        QVERIFY(tabTil(res->Text6));
        trykk(0, QStringLiteral("801"));
        trykk(Qt::Key_Return);
        QVERIFY2(msg.shown.empty(), qPrintable(meldinger(msg)));
        QVERIFY(res->Text1->text().isEmpty());
    };
    resultat(0, 1, "5", "3");
    resultat(2, 3, "2", "6");
    QVERIFY2(msg.shown.empty(), qPrintable(meldinger(msg)));
    QCOMPARE(tabell(res->MSFlexGrid1),
             (QStringList{"Sju 04 1 1 0 0 6 2 4 3", "Sju 01 1 1 0 0 5 3 2 3", "Sju 05 0 0 0 0 0 0 0 0",
                          "Sju 06 0 0 0 0 0 0 0 0", "Sju 07 0 0 0 0 0 0 0 0", "Sju 02 1 0 0 1 3 5 -2 0",
                          "Sju 03 1 0 0 1 2 6 -4 0"}));
    QCOMPARE(sporring(state.db(), QStringLiteral("SELECT HLag, BLag, HPoeng, BPoeng, Dommer_Nr FROM Resultater ORDER BY rowid")),
             (QStringList{"Sju 01|Sju 02|5|3|801", "Sju 03|Sju 04|2|6|801"}));
    bilde(*h, QStringLiteral("11-resultater"));
    f = passerIkke(*h, *res);
    QVERIFY2(f.isEmpty(), qPrintable(f.join(QLatin1Char('\n'))));
}

int main(int argc, char** argv)
{
    kvtest::brukSkjermer("skjerm_laptop.json");
    QApplication app(argc, argv);
    TestGjennomgangKampdag test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gjennomgang_kampdag.moc"
