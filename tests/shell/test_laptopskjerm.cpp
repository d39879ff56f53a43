// Every work window on a 1366 x 768 laptop screen, opened from its command in
// a maximised main window, in series play and in cup play: it lies inside the
// main window's work area, is not squeezed below what its layout needs, shows
// every control it holds (on each of its tab pages) without scrolling, its
// lists show a name of full length whole and its grids their numbers whole;
// a window of its own stays in front of the main window. Every list and grid
// column in which a team is picked shows the widest team name a user can
// type, 30 capitals, whole, in each interface language.
//
// The offscreen platform has no window manager: the main window is given the
// geometry a maximised window gets under one, the screen less a panel at the
// bottom and a title bar at the top. A window standing on its own keeps room
// for its own title bar, inside the work area.

#include "cup/cupbracket.h"
#include "cup/ui/cuplagvinduer.h"
#include "cup/ui/cuptabellvindu.h"
#include "cup/ui/lagvalgvinduer.h"
#include "display/ui/visresultatadmin.h"
#include "display/ui/vistabell.h"
#include "entry/ui/deflag.h"
#include "entry/ui/endring.h"
#include "entry/ui/tdata.h"
#include "files/ui/frafil.h"
#include "files/ui/tilfil.h"
#include "printing/ui/utskrift.h"
#include "ranking/ui/ranking.h"
#include "referees/ui/dommer.h"
#include "referees/ui/tildommerfil.h"
#include "schedule/ui/frmkampoppsett.h"
#include "shell/ui/hjelpevindu.h"
#include "shell/ui/hovedmeny2.h"
#include "shell/ui/konfigvindu.h"
#include "shell/ui/sprakvindu.h"
#include "shell/ui/strekkodetest.h"
#include "standings/ui/frmserietabell.h"
#include "support/bygger.h"
#include "support/fixtures.h"
#include "support/gui.h"
#include "support/vinduapner.h"
#include "support/visningsturnering.h"

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cmath>
#include <functional>

using namespace kv;

namespace {

using kvtest::Panel;
using kvtest::Tittellinje;
using kvtest::arbeidsflate;
using kvtest::skrollerSidelengs;

// The longest name a team or player may have.
const QString LangtNavn = QStringLiteral("Kvelmora Boccia- og Curlingklu");

void fyll(kvtest::TempTournament& t)
{
    QStringList mange;
    for (int i = 1; i <= 10; ++i)
        mange << QStringLiteral("Lag %1 med et langt klubbnavn").arg(i, 2, 10, QLatin1Char('0')).left(30);
    kvtest::Bygger(t)
        .pulje(1, {.typeSpill = "BOCCIA", .klasse = "Senior", .tieBreak = true, .spilleform = Lagspill})
        .lag(1, QStringList{LangtNavn} + mange)
        .deltakere(1, LangtNavn, {"Kari Nordmann", "Ola Nordmann"})
        .dommer({.nr = 1, .fornavn = "Kari", .etternavn = "Li", .boccia = true})
        .resultat(1, LangtNavn, mange[0], 5, 3, kvtest::TieBreak::Ingen, 1)
        .resultat(1, mange[1], mange[2], 4, 4, kvtest::TieBreak::Hjemme)
        .pulje(2, {.typeSpill = "CURLING", .klasse = "Klasse 1 Damer", .spilleform = Individuelt})
        .spiller(2, LangtNavn, "Kvelmora IL")
        .spiller(2, "Siri Fana", "Fana CK");
    t.state.db().exec(QStringLiteral("UPDATE CupPuljeData SET A_Cuplag=8 WHERE PuljeNr=1"));
}

// The names a grid's column cuts, one line each.
QStringList kuttedeNavn(const QTableWidget* g, int kolonne)
{
    QStringList out;
    for (int r = 0; r < g->rowCount(); ++r)
        if (const QTableWidgetItem* i = g->item(r, kolonne)) {
            const int trenger = QFontMetrics(i->font()).horizontalAdvance(i->text()) + 6;
            if (trenger > g->columnWidth(kolonne))
                out << QStringLiteral("%1: \"%2\" needs %3, has %4")
                           .arg(g->objectName(), i->text())
                           .arg(trenger)
                           .arg(g->columnWidth(kolonne));
        }
    return out;
}


// Team names of the longest length a team name is stored with, in capitals:
// the widest (W is the widest capital of the fonts in use), two that differ
// in their last character only, and club names as they are typed.
const QString Bredest = QString(30, QLatin1Char('W'));
const QStringList Storenavn = {Bredest,
                               QString(29, QLatin1Char('W')) + QLatin1Char('1'),
                               QString(29, QLatin1Char('W')) + QLatin1Char('2'),
                               QString(30, QLatin1Char('M')),
                               QStringLiteral("DRAMMEN BOCCIA- OG CURLINGKLUB"),
                               QStringLiteral("SANDEFJORD BOCCIA- OG CURLINGK")};

// Two series pools and a cup pool of such names, two equal results among them.
void fyllStoreNavn(kvtest::TempTournament& t)
{
    kvtest::Bygger(t)
        .pulje(1, {.typeSpill = "BOCCIA", .klasse = "Senior", .spilleform = Lagspill})
        .lag(1, Storenavn)
        .pulje(2, {.typeSpill = "BOCCIA", .klasse = "Senior", .spilleform = Lagspill})
        .lag(2, {QString(29, QLatin1Char('W')) + QLatin1Char('3'), QString(29, QLatin1Char('M')) + QLatin1Char('1'),
                 QStringLiteral("KVELMORA BOCCIA- OG CURLINGKLU"), QStringLiteral("ASKER BK")})
        .resultat(1, Storenavn[0], Storenavn[3], 5, 1, kvtest::TieBreak::Ingen, 801)
        .resultat(1, Storenavn[1], Storenavn[2], 2, 2, kvtest::TieBreak::Ingen, 801)
        .resultat(1, Storenavn[1], Storenavn[2], 2, 2, kvtest::TieBreak::Ingen, 802);
    AppState& s = t.state;
    Database& db = s.db();
    const QStringList cuplag = Storenavn + QStringList{QString(29, QLatin1Char('W')) + QLatin1Char('3'),
                                                       QString(29, QLatin1Char('M')) + QLatin1Char('1')};
    for (int i = 0; i < cuplag.size(); ++i)
        db.exec(QStringLiteral("INSERT INTO CupLag (Nr, Lag, CupPulje) VALUES (?, ?, 1)"), {i + 1, cuplag[i]});
    db.exec(QStringLiteral("UPDATE CupPuljeData SET A_Cuplag=8 WHERE PuljeNr=1"));
    s.AktivCupPulje = 1;
    s.AntallCuplag = 8;
    QVERIFY(Fyll_Forste_Cuprunde(s, false));
}

// The font an entry of a list or a grid is drawn in.
QFont skriftAv(const QVariant& egen, const QWidget* w)
{
    return egen.isValid() ? egen.value<QFont>() : w->font();
}

// What keeps a team name of the control from showing whole, one line each:
// each entry that holds a name of the fixture is measured in its own font with
// the widest name in its place, within the margins the item view draws its
// text in, against the width the list's viewport or the grid's column gives
// it; a grid column must also end inside the grid's viewport. A control that
// holds no such name says so.
QStringList ikkeHele(QWidget& vindu, const QString& navn, int kolonne)
{
    auto* v = vindu.findChild<QAbstractItemView*>(navn);
    if (!v || !v->isVisibleTo(&vindu))
        return {navn + QStringLiteral(": not shown")};
    const int marg = 2 * (v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1);
    QStringList out;
    int maalt = 0, kuttet = 0;
    auto mal = [&](const QString& tekst, const QFont& skrift, int har) {
        for (const QString& n : Storenavn) {
            if (!tekst.contains(n))
                continue;
            ++maalt;
            const QString verst = QString(tekst).replace(n, Bredest);
            const int trenger = QFontMetrics(skrift).horizontalAdvance(verst) + marg;
            if (trenger > har && kuttet++ == 0)
                out << QStringLiteral("%1: \"%2\" needs %3, has %4").arg(navn, verst).arg(trenger).arg(har);
            return;
        }
    };
    if (auto* l = qobject_cast<QListWidget*>(v)) {
        for (int i = 0; i < l->count(); ++i)
            mal(l->item(i)->text(), skriftAv(l->item(i)->data(Qt::FontRole), l), l->viewport()->width());
    } else if (auto* g = qobject_cast<QTableWidget*>(v)) {
        for (int r = 0; r < g->rowCount(); ++r)
            if (const QTableWidgetItem* i = g->item(r, kolonne))
                mal(i->text(), skriftAv(i->data(Qt::FontRole), g), g->columnWidth(kolonne));
        const int slutt = g->columnViewportPosition(kolonne) + g->columnWidth(kolonne);
        if (slutt > g->viewport()->width())
            out << QStringLiteral("%1 column %2 ends at %3, its viewport at %4")
                       .arg(navn).arg(kolonne).arg(slutt).arg(g->viewport()->width());
    }
    if (maalt == 0)
        out << QStringLiteral("%1 column %2: no team name of 30 characters shown").arg(navn).arg(kolonne);
    return out;
}

// The screen as the user sees it: the main window, and a window standing on
// its own under a title bar where the window manager would draw one.
QPixmap skjermbilde(Hovedmeny2& h, QWidget& w)
{
    QPixmap pm(QGuiApplication::primaryScreen()->size());
    pm.fill(Qt::darkGray);
    QPainter p(&pm);
    p.fillRect(QRect(h.pos() - QPoint(0, Tittellinje), QSize(h.width(), Tittellinje)), QColor(60, 90, 140));
    p.drawPixmap(h.pos(), h.grab());
    if (w.isWindow()) {
        p.fillRect(QRect(w.pos(), QSize(w.width(), Tittellinje)), QColor(60, 90, 140));
        p.setPen(Qt::white);
        p.drawText(QRect(w.pos(), QSize(w.width(), Tittellinje)), Qt::AlignCenter, w.windowTitle());
        p.drawPixmap(w.pos() + QPoint(0, Tittellinje), w.grab());
    }
    return pm;
}

using kvtest::Apner;
using kvtest::kommando;

} // namespace

class TestLaptopskjerm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup() { kvtest::lukkAlleVinduer(); }
    void everyWindowFitsTheWorkArea_data();
    void everyWindowFitsTheWorkArea();
    void cupTeamGridsShowTheirNumbers_data();
    void cupTeamGridsShowTheirNumbers();
    void teamPicksShowTheWidestNameWhole_data();
    void teamPicksShowTheWidestNameWhole();
};

void TestLaptopskjerm::everyWindowFitsTheWorkArea_data()
{
    QTest::addColumn<bool>("cup");
    QTest::addColumn<Apner>("apne");
    const QList<std::tuple<const char*, bool, Apner>> vinduer = {
        {"Tdata", false, kommando<Tdata>("TdataGrunndata")},
        {"DefLag", false, kommando<DefLag>("TdataInnleggingLag")},
        {"Endring", false, kommando<Endring>("EndringTurneringsdata")},
        {"frmSerieTabell", false, kommando<frmSerieTabell>("TdataInnleggRes")},
        {"frmKampOppsett", false, kommando<frmKampOppsett>("VisKampOppsett")},
        {"frmKampOppsett, listing shown", false,
         [](Hovedmeny2& h) -> QWidget* {
             auto* w = static_cast<frmKampOppsett*>(kommando<frmKampOppsett>("VisKampOppsett")(h));
             // Three courts hold the pool's matches in one day.
             kvtest::skriv(w->Bane, QStringLiteral("1,2,3"));
             w->SSCommand1->click();
             return w->List1->count() > 1 ? w : nullptr;
         }},
        {"Baner", false, kvtest::apneBaner},
        {"VisTabell", false, kommando<VisTabell>("VisTab_Skjerm")},
        {"UTSKRIFT", false, kommando<UTSKRIFT>("VisTab_Printer")},
        {"VisResultat_Admin", false, kommando<VisResultat_Admin>("G_VisRes")},
        {"VisReklame_Admin", false, kvtest::apneVisReklameAdmin},
        {"Ranking", false, kommando<Ranking>("G_Ranking")},
        {"HentRanking", false, kvtest::apneHentRanking},
        {"Dommer", false, kommando<Dommer>("Dommere")},
        {"TilDommerFil", false, kommando<TilDommerFil>("LagreDommerfilSom")},
        {"Rapport_Dommer", false, kvtest::apneRapportDommer},
        {"VBMail", false, kvtest::apneVBMail},
        {"POPUP", false, kvtest::apnePopup},
        {"FraFil", false, kommando<FraFil>("Fil")},
        {"TilFil", false, kommando<TilFil>("FilLagreFilSom")},
        {"frmTestStrekkode", false, kommando<frmTestStrekkode>("HjelpTestStrekkode")},
        {"Hjelpevindu", false, kommando<Hjelpevindu>("HjelpInnhold")},
        {"Konfig", false, kommando<Konfig>("OppsettKonfig")},
        {"frmSprak", false, kommando<frmSprak>("OppsettSprak")},
        {"NyDBase", false, kvtest::apneNyDBase},
        {"ValgMellomSpill", false, kommando<ValgMellomSpill>("Mellom_Spill")},
        {"MellomSpill", false, kvtest::apneMellomSpill},
        {"CupTabell", true, kommando<CupTabell>("Cup_Res")},
        {"HCupLag", true, kommando<HCupLag>("HentCupLag")},
        {"HCupLag, teams taken and placed", true,
         [](Hovedmeny2& h) -> QWidget* {
             auto* w = static_cast<HCupLag*>(kommando<HCupLag>("HentCupLag")(h));
             w->C_Oppfrisk->click();
             kvtest::velg(w->Grid2, 0, 0);
             QTest::keyClicks(w->Grid2, QStringLiteral("12"));
             return w;
         }},
        {"DefCupLag", true, kommando<DefCupLag>("TdataInnleggingLag")},
        {"CupPuljeData", true, kommando<CupPuljeData>("Cup_PuljeData")},
        {"Cup_Endringer", true, kommando<Cup_Endringer>("EndringTurneringsdata")},
    };
    for (const auto& [navn, cup, apne] : vinduer)
        QTest::newRow(navn) << cup << apne;
}

void TestLaptopskjerm::everyWindowFitsTheWorkArea()
{
    QFETCH(bool, cup);
    QFETCH(Apner, apne);
    kvtest::TempTournament t(3);
    fyll(t);
    AppState& s = t.state;
    s.dataFolder = t.dir.path();
    s.konfig.cupspill = true;

    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(1366, 768));
    Hovedmeny2 h(s, t.messages);
    kvtest::visPaLaptop(h, t, cup);
    if (QTest::currentTestFailed())
        return;
    // About what a laptop leaves below the menu and the large tool bar.
    QVERIFY2(arbeidsflate(h).height() >= 600, qPrintable(QString::number(arbeidsflate(h).height())));

    kvtest::ModalLukker lukker;
    QWidget* w = apne(h);
    QVERIFY2(w, qPrintable(t.messages.texts().join(QLatin1Char('\n'))));
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QApplication::processEvents();
    // The pictures first, so that a window that does not fit can be seen.
    const QString navn = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1String(", "), QLatin1String("-"));
    kvtest::bilde(skjermbilde(h, *w), navn);
    const QStringList f = kvtest::passerIkke(h, *w);
    QVERIFY2(f.isEmpty(), qPrintable(f.join(QLatin1Char('\n'))));
    // A window of its own stays in front of the maximised main window.
    if (w->isWindow())
        QVERIFY(kvtest::foranHovedvinduet(*w, h));
}

void TestLaptopskjerm::cupTeamGridsShowTheirNumbers_data()
{
    QTest::addColumn<int>("lag");
    QTest::addColumn<bool>("maksimert");
    QTest::addColumn<bool>("fraCuptabellen");
    for (const bool maks : {true, false})
        for (const int lag : {4, 8, 16, 32})
            for (const bool fraTabell : {false, true})
                QTest::addRow("%d teams, main window %s, %s", lag, maks ? "maximised" : "at its default size",
                              fraTabell ? "from the cup table" : "fetched from the series")
                    << lag << maks << fraTabell;
}

// The cup teams window, fetched from the series in a cup pool of its own or
// opened from the cup table's sort button, shows every position and pool
// number whole, the widest a user types too, and a team name of full length
// whole, and its grids and the cup table's need no sideways scrolling.
void TestLaptopskjerm::cupTeamGridsShowTheirNumbers()
{
    QFETCH(int, lag);
    QFETCH(bool, maksimert);
    QFETCH(bool, fraCuptabellen);
    const int puljer = lag / 2;
    // The desktop font of many a laptop, larger than the test platform's.
    const QFont skrift = QApplication::font();
    const auto tilbake = qScopeGuard([skrift] { QApplication::setFont(skrift); });
    QFont stor = skrift;
    stor.setPointSizeF(11);
    QApplication::setFont(stor);
    kvtest::TempTournament t(puljer);
    AppState& s = t.state;
    s.dataFolder = t.dir.path();
    s.konfig.cupspill = true;
    for (int p = 1; p <= puljer; ++p)
        for (int i = 1; i <= 4; ++i)
            s.db().exec(QStringLiteral("INSERT INTO SerieTabell (Pulje, Nr, Lag, Poeng, HPoeng, BPoeng) "
                                       "VALUES (?, ?, ?, ?, 100, 100)"),
                        {p, i, QStringLiteral("%1-%2 %3").arg(p).arg(i).arg(LangtNavn).left(30), 100 - i});
    const int cupPulje = 1 + int(std::log2(lag)) - 2;
    s.db().exec(QStringLiteral("UPDATE CupPuljeData SET A_Cuplag=? WHERE PuljeNr=?"), {lag, cupPulje});

    Hovedmeny2 h(s, t.messages);
    h.settInnstillingsfil(t.path(QStringLiteral("Kvelmora.$_$")));
    h.show();
    if (maksimert)
        h.setGeometry(QGuiApplication::primaryScreen()->geometry().adjusted(0, Tittellinje, 0, -Panel));
    QVERIFY(QTest::qWaitForWindowExposed(&h));
    h.turneringApnet();
    h.kommando(QStringLiteral("Cupspill"))->trigger();
    s.AktivCupPulje = cupPulje;
    kvtest::ModalLukker lukker;
    h.kommando(QStringLiteral("HentCupLag"))->trigger();
    auto* w = h.findChild<HCupLag*>();
    QVERIFY(w);
    w->HScroll1->setValue(2);
    w->C_Oppfrisk->click();
    QCOMPARE(w->Grid2->rowCount(), lag);
    for (int r = 0; r < lag; ++r) {
        kvtest::velg(w->Grid2, r, 0);
        QTest::keyClicks(w->Grid2, QString::number(r % 2 ? 99 : 88));
    }
    if (fraCuptabellen) {
        t.messages.answer(MsgAnswer::Ok);
        w->C_LagreCupLag->click();
        QVERIFY2(s.AntallCuplag == lag, qPrintable(t.messages.texts().join(QLatin1Char('\n'))));
        w->C_Ferdig->click();
        QTRY_VERIFY(!h.findChild<HCupLag*>());
        h.kommando(QStringLiteral("Cup_Res"))->trigger();
        auto* tabell = h.findChild<CupTabell*>();
        QVERIFY(tabell);
        QApplication::processEvents();
        QStringList f = kvtest::kuttedeTall(*tabell) + skrollerSidelengs(*tabell);
        QVERIFY2(f.isEmpty(), qPrintable(f.join(QLatin1Char('\n'))));
        tabell->C_SorterLag->click();
        QApplication::processEvents();
        w = h.findChild<HCupLag*>();
        QVERIFY(w);
        QCOMPARE(w->Grid2->rowCount(), lag);
    }
    QApplication::processEvents();
    const QString navn = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1String(", "), QLatin1String("-"));
    kvtest::bilde(skjermbilde(h, *w), navn);
    const QStringList f = kvtest::kuttedeTall(*w) + skrollerSidelengs(*w) + kuttedeNavn(w->Grid1, 1)
                          + kuttedeNavn(w->Grid2, 2);
    QVERIFY2(f.isEmpty(), qPrintable(f.join(QLatin1Char('\n'))));
}

void TestLaptopskjerm::teamPicksShowTheWidestNameWhole_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<bool>("cup");
    QTest::addColumn<Apner>("apne");
    // The lists and grid columns the team is picked in: "name" for a list,
    // "name:column" for a grid.
    QTest::addColumn<QStringList>("kontroller");
    const QList<std::tuple<const char*, bool, Apner, QStringList>> vinduer = {
        {"Endring", false,
         [](Hovedmeny2& h) -> QWidget* {
             auto* w = static_cast<Endring*>(kommando<Endring>("EndringTurneringsdata")(h));
             // Taking back one result shows the pool's results.
             w->Option4->click();
             return w;
         },
         {"List1", "MSFlexGrid2:1", "MSFlexGrid2:2"}},
        {"frmSerieTabell", false,
         [](Hovedmeny2& h) -> QWidget* {
             auto* w = static_cast<frmSerieTabell*>(kommando<frmSerieTabell>("TdataInnleggRes")(h));
             // After a stored result the list's font is the largest.
             w->Fyll_SerieTabell();
             return w;
         },
         {"List1"}},
        {"DefLag", false, kommando<DefLag>("TdataInnleggingLag"), {"List1"}},
        {"MellomSpill", false,
         [](Hovedmeny2& h) -> QWidget* {
             auto* v = static_cast<ValgMellomSpill*>(kommando<ValgMellomSpill>("Mellom_Spill")(h));
             emit v->start(true);
             auto* w = h.findChild<MellomSpill*>();
             kvtest::skriv(w->T_PuljerGSpill, QStringLiteral("1,2"));
             w->C_Oppfrisk->click();
             return w;
         },
         {"Grid1:1", "Grid2:3"}},
        {"DefCupLag", true, kommando<DefCupLag>("TdataInnleggingLag"), {"List1"}},
        {"Cup_Endringer", true, kommando<Cup_Endringer>("EndringTurneringsdata"), {"List1"}},
        {"CupTabell", true, kommando<CupTabell>("Cup_Res"), {"MSFlexGrid1:1", "MSFlexGrid1:2"}},
        {"HCupLag", true,
         [](Hovedmeny2& h) -> QWidget* {
             auto* w = static_cast<HCupLag*>(kommando<HCupLag>("HentCupLag")(h));
             w->C_Oppfrisk->click();
             return w;
         },
         {"Grid1:1", "Grid2:2"}},
    };
    for (const auto& [navn, cup, apne, kontroller] : vinduer)
        for (const char* sprak : {"Norsk", "Dansk", "English", "Svensk", "Finnish"})
            QTest::addRow("%s-%s", navn, sprak) << QString::fromLatin1(sprak) << cup << apne << kontroller;
}

// A list or grid column in which a team is picked shows the widest name of 30
// capitals whole, measured in its own font, with no sideways scroll, and the
// window still fits the laptop screen with its texts whole.
void TestLaptopskjerm::teamPicksShowTheWidestNameWhole()
{
    QFETCH(QString, sprak);
    QFETCH(bool, cup);
    QFETCH(Apner, apne);
    QFETCH(QStringList, kontroller);
    kvtest::TempTournament t(3);
    fyllStoreNavn(t);
    AppState& s = t.state;
    s.dataFolder = t.dir.path();
    s.konfig.cupspill = true;
    s.Sprak = sprak;

    Hovedmeny2 h(s, t.messages);
    kvtest::visPaLaptop(h, t, cup);
    if (QTest::currentTestFailed())
        return;

    kvtest::ModalLukker lukker;
    QWidget* w = apne(h);
    QVERIFY2(w, qPrintable(t.messages.texts().join(QLatin1Char('\n'))));
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QApplication::processEvents();
    kvtest::bilde(skjermbilde(h, *w), QStringLiteral("lagnavn-") + QString::fromLatin1(QTest::currentDataTag()));
    QStringList f;
    for (const QString& k : kontroller) {
        const QStringList del = k.split(QLatin1Char(':'));
        f << ikkeHele(*w, del[0], del.size() > 1 ? del[1].toInt() : 0);
    }
    // The wider lists leave the window's other texts whole.
    f << kvtest::passerIkke(h, *w) << kvtest::klippetTekst(*w);
    QVERIFY2(f.isEmpty(), qPrintable(f.join(QLatin1Char('\n'))));
}

int main(int argc, char** argv)
{
    kvtest::brukSkjermer("skjerm_laptop.json");
    QApplication app(argc, argv);
    TestLaptopskjerm test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_laptopskjerm.moc"
