// The Tab key in every work window, opened as the main window opens it on a
// 1366 x 768 laptop screen: it reaches every enabled control and comes back
// round to where it started (no grid, list or text keeps it: the arrow keys
// move inside them), and it visits the controls in the order the window is
// read. The chain Qt walks holds the disabled controls in their reading
// places too, so that each is in its place once it is enabled.
//
// The reading order comes from where the controls stand on the screen, not
// from the code that orders them. A frame (a group box, a panel drawn with a
// border, a tab strip with its page) is read as one block where it stands.
// Within the window or a frame: where a gap runs down the whole frame between
// columns that stand beside each other, the columns from left to right (a
// list, then the buttons beside it; the columns of a window built in
// columns), unless their controls line up in rows, as the columns of a grid
// do; else, where gaps run right across, the rows from top to bottom; and so
// on within each column or row. What is left is read line by line, each line
// from left to right. Each page of a tab strip is read in turn, and every
// window in Norwegian and in English, whose captions give the controls other
// places.

#include "app/appstate.h"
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
#include "support/gui.h"
#include "support/vinduapner.h"
#include "support/visningsturnering.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace kv;

namespace {

using kvtest::Apner;
using kvtest::kommando;

// The same command in cup mode.
template <class W>
Apner cupkommando(const char* navn)
{
    return [navn](Hovedmeny2& h) -> QWidget* {
        h.state().konfig.cupspill = true;
        h.state().db().exec(QStringLiteral("UPDATE CupPuljeData SET A_Cuplag=8 WHERE PuljeNr=1"));
        h.kommando(QStringLiteral("Cupspill"))->trigger();
        return kommando<W>(navn)(h);
    };
}

void fyll(kvtest::TempTournament& t)
{
    kvtest::Bygger(t)
        .pulje(1, {.typeSpill = "BOCCIA", .klasse = "Senior", .tieBreak = true, .spilleform = Lagspill})
        .lag(1, {"Alfa", QString::fromUtf8("Bøfjord BK"), "Gamma", QString::fromUtf8("Åsen IL")})
        .deltakere(1, "Alfa", {"Kari Nordmann", "Ola Nordmann"})
        .dommer({.nr = 1, .fornavn = "Kari", .etternavn = "Li", .boccia = true})
        .resultat(1, "Alfa", QString::fromUtf8("Bøfjord BK"), 5, 3, kvtest::TieBreak::Ingen, 1)
        .pulje(2, {.typeSpill = "CURLING", .klasse = "Damer", .spilleform = Individuelt})
        .spiller(2, "Siri Fana", "Fana CK")
        .spiller(2, "Kari Li", "Kvelmora IL");
}

// The control that stands for w in the Tab round: a spin box or a combo box
// for its own line edit.
QWidget* kontroll(QWidget* w)
{
    for (QWidget* p = w; p; p = p->parentWidget())
        if (qobject_cast<QAbstractSpinBox*>(p) || qobject_cast<QComboBox*>(p))
            return p;
    return w;
}

// The shown controls of the window that the Tab key comes to, the disabled
// ones too: each takes its place in the round once it is enabled.
QList<QWidget*> kontroller(QWidget& vindu)
{
    QList<QWidget*> ut;
    for (QWidget* c : vindu.findChildren<QWidget*>())
        if (c->isVisibleTo(&vindu) && (c->focusPolicy() & Qt::TabFocus) && !c->focusProxy() && kontroll(c) == c)
            ut << c;
    return ut;
}

// The option buttons of one group: the Tab key comes to the group once, at
// the button that last had the focus, and the arrow keys move within it.
const QObject* gruppe(const QWidget* c)
{
    const auto* b = qobject_cast<const QAbstractButton*>(c);
    if (!b || !b->isCheckable())
        return nullptr;
    if (b->group())
        return b->group();
    return b->autoExclusive() ? b->parent() : nullptr;
}

// The control's name; where the window has more of that name, with the name
// of the control it is part of.
QString navn(const QWidget* w)
{
    const QString eget =
        w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    if (w->objectName().isEmpty() || w->window()->findChildren<QWidget*>(w->objectName()).size() < 2
        || !w->parentWidget())
        return eget;
    return w->parentWidget()->objectName() + QLatin1Char('.') + eget;
}

QString navnene(const QList<QWidget*>& l)
{
    QStringList ut;
    for (const QWidget* w : l)
        ut << navn(w);
    return ut.join(QLatin1Char(' '));
}

// ---- The reading order

// A frame the eye takes in as one block.
bool erRamme(const QWidget* w)
{
    if (qobject_cast<const QGroupBox*>(w) || qobject_cast<const QTabWidget*>(w))
        return true;
    const auto* f = qobject_cast<const QFrame*>(w);
    return f && f->frameShape() != QFrame::NoFrame;
}

// The frame w is read in: the nearest one round it, or the window. A
// control that holds others (a scroll area) is read as a frame of them.
QWidget* rammeRundt(const QWidget* w, QWidget* vindu, const QList<QWidget*>& alle)
{
    for (QWidget* p = w->parentWidget(); p && p != vindu; p = p->parentWidget())
        if (erRamme(p) || alle.contains(p))
            return p;
    return vindu;
}

// A control, or a frame with controls in it, where it stands in the window.
struct Post {
    QWidget* w;
    QRect r;
};

// Rows or columns stand apart where at least this many pixels lie free
// between them across the whole frame: a box and the arrows set close
// beside it are one control.
constexpr int Mellomrom = 4;

// Two posts on one row of a layout: their top and bottom edges line up.
bool paRad(const Post& a, const Post& b)
{
    return std::abs(a.r.top() - b.r.top()) <= 2 && std::abs(a.r.bottom() - b.r.bottom()) <= 2;
}

// How far the two stand beside each other: the height they share.
int felles(const QRect& a, const QRect& b)
{
    return std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
}

// The posts in runs with a gap running right across between them: rows from
// top to bottom, or columns from left to right. One run where no gap does.
QList<QList<Post>> runer(QList<Post> p, bool rader)
{
    const auto fra = [rader](const Post& x) { return rader ? x.r.top() : x.r.left(); };
    const auto til = [rader](const Post& x) { return rader ? x.r.bottom() : x.r.right(); };
    std::stable_sort(p.begin(), p.end(), [&](const Post& a, const Post& b) { return fra(a) < fra(b); });
    QList<QList<Post>> ut;
    int kant = 0;
    for (const Post& x : p) {
        if (ut.isEmpty() || fra(x) - kant - 1 >= Mellomrom)
            ut.append(QList<Post>());
        ut.last() << x;
        kant = std::max(kant, til(x));
    }
    return ut;
}

// Whether two columns, a to the left of b, are read one after the other: they
// stand beside each other (share at least half the height of the shorter)
// and are not the columns of one grid (in which most posts of the column
// with fewer have a post of the other on their row).
bool hverForSeg(const QList<Post>& a, const QList<Post>& b)
{
    QRect ra, rb;
    for (const Post& x : a)
        ra |= x.r;
    for (const Post& x : b)
        rb |= x.r;
    if (2 * felles(ra, rb) < std::min(ra.height(), rb.height()))
        return false;
    const QList<Post>& faerre = a.size() <= b.size() ? a : b;
    const QList<Post>& andre = a.size() <= b.size() ? b : a;
    const auto paRaden = std::count_if(faerre.begin(), faerre.end(), [&](const Post& x) {
        return std::any_of(andre.begin(), andre.end(), [&](const Post& y) { return paRad(x, y); });
    });
    return 2 * paRaden < faerre.size();
}

// The posts in reading order: columns from left to right where gaps run down
// the whole frame between columns read one after the other; else rows from
// top to bottom where gaps run right across; and so on within each column or
// row. What is left is read line by line: the posts that share most of their
// height with the line's first, from left to right.
void lesInn(QList<Post> p, QList<QWidget*>& ut)
{
    if (p.size() > 1) {
        QList<QList<Post>> kolonner;
        for (const QList<Post>& k : runer(p, false)) {
            if (!kolonner.isEmpty() && !hverForSeg(kolonner.last(), k))
                kolonner.last() += k;
            else
                kolonner << k;
        }
        const QList<QList<Post>> deler = kolonner.size() > 1 ? kolonner : runer(p, true);
        if (deler.size() > 1) {
            for (const QList<Post>& d : deler)
                lesInn(d, ut);
            return;
        }
    }
    std::stable_sort(p.begin(), p.end(), [](const Post& a, const Post& b) { return a.r.top() < b.r.top(); });
    while (!p.isEmpty()) {
        const QRect forst = p.first().r;
        QList<Post> linje{p.takeFirst()};
        for (qsizetype i = 0; i < p.size();) {
            const QRect r = p[i].r;
            if (2 * felles(r, forst) >= std::min(r.height(), forst.height()))
                linje << p.takeAt(i);
            else
                ++i;
        }
        std::stable_sort(linje.begin(), linje.end(), [](const Post& a, const Post& b) { return a.r.left() < b.r.left(); });
        for (const Post& x : linje)
            ut << x.w;
    }
}

// The controls of a frame (or of the window) in reading order, each frame
// within it read as a block where it stands.
void lesRamme(QWidget* ramme, QWidget* vindu, const QList<QWidget*>& alle, QList<QWidget*>& ut)
{
    QList<Post> poster;
    for (QWidget* c : alle) {
        QList<QWidget*> rundt{c};
        while (rundt.last() != vindu)
            rundt << rammeRundt(rundt.last(), vindu, alle);
        const qsizetype i = rundt.indexOf(ramme);
        if (i <= 0)
            continue;
        // What c stands in directly in this frame: itself or the frame round it.
        QWidget* x = rundt[i - 1];
        if (std::none_of(poster.begin(), poster.end(), [x](const Post& p) { return p.w == x; }))
            poster << Post{x, QRect(x->mapTo(vindu, QPoint(0, 0)), x->size())};
    }
    QList<QWidget*> rekke;
    lesInn(poster, rekke);
    for (QWidget* x : rekke) {
        if (alle.contains(x))
            ut << x;
        lesRamme(x, vindu, alle, ut);
    }
}

QList<QWidget*> leseRekke(QWidget& vindu, const QList<QWidget*>& alle)
{
    QList<QWidget*> ut;
    lesRamme(&vindu, &vindu, alle, ut);
    return ut;
}

// With KV_SKJERMBILDER set, a picture of the window with its controls
// numbered in reading order and its frames outlined.
void tegnLeserekke(QWidget* vindu, const QList<QWidget*>& lest, const QString& hvor)
{
    if (!qEnvironmentVariableIsSet("KV_SKJERMBILDER"))
        return;
    QPixmap pm = vindu->grab();
    QPainter p(&pm);
    const auto rute = [vindu](const QWidget* w) { return QRect(w->mapTo(vindu, QPoint(0, 0)), w->size()); };
    p.setPen(QPen(Qt::blue, 2));
    for (const QWidget* c : lest)
        for (QWidget* r = rammeRundt(c, vindu, lest); r != vindu; r = rammeRundt(r, vindu, lest))
            p.drawRect(rute(r).adjusted(1, 1, -1, -1));
    QFont f = p.font();
    f.setBold(true);
    p.setFont(f);
    for (int i = 0; i < lest.size(); ++i) {
        const QRect r = rute(lest[i]);
        p.setPen(QPen(Qt::red, 1));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        const QRect merke(r.topLeft(), QSize(p.fontMetrics().horizontalAdvance(QString::number(i + 1)) + 4, 14));
        p.fillRect(merke, Qt::red);
        p.setPen(Qt::white);
        p.drawText(merke, Qt::AlignCenter, QString::number(i + 1));
    }
    p.end();
    QString navn = QString::fromLatin1(QTest::currentDataTag()) + QLatin1Char('-') + hvor;
    navn.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]+")), QStringLiteral("-"));
    kvtest::bilde(pm, navn);
}

// ---- What the window does

// The controls in the order of the focus chain that Qt walks on Tab, from
// start round to it again, the disabled ones too.
QList<QWidget*> fokuskjede(QWidget* start, const QList<QWidget*>& alle)
{
    QList<QWidget*> ut{start};
    int steg = 0;
    for (QWidget* w = start->nextInFocusChain(); w && w != start && ++steg < 100000; w = w->nextInFocusChain())
        if (QWidget* k = kontroll(w); alle.contains(k) && !ut.contains(k))
            ut << k;
    return ut;
}

// Presses Tab from start as the user does until the focus is back at start
// (rundt), for at most grense presses: the window's controls in the order
// the focus came to them.
struct Runde {
    QList<QWidget*> besokt;
    bool rundt = false;
    bool lukket = false; // the window closed on the way
};

Runde tabRunde(QWidget* vindu, QWidget* start, int grense)
{
    QPointer<QWidget> v = vindu;
    start->setFocus(Qt::TabFocusReason);
    Runde r{{start}};
    // The round may pass the main window's own controls on its way.
    for (int i = 0; i < grense && v; ++i) {
        QWidget* f = QApplication::focusWidget();
        if (!f)
            return r;
        QTest::keyClick(f, Qt::Key_Tab);
        r.lukket = !v || !v->isVisible();
        QWidget* ny = QApplication::focusWidget();
        if (r.lukket || !ny)
            return r;
        ny = kontroll(ny);
        if (ny == start) {
            r.rundt = true;
            return r;
        }
        if (v->isAncestorOf(ny) && ny != r.besokt.last())
            r.besokt << ny;
    }
    return r;
}

// What is wrong with the Tab key in the window as it stands: one line each.
// lukker: the control that closes the window when it gets the focus, where
// the round ends.
QStringList tabFeil(QWidget* vindu, const QString& hvor, const QString& lukker)
{
    QStringList feil;
    const QList<QWidget*> alle = kontroller(*vindu);
    const QList<QWidget*> lest = leseRekke(*vindu, alle);
    tegnLeserekke(vindu, lest, hvor);
    QList<QWidget*> stopp;
    for (QWidget* c : lest)
        if (c->isEnabled())
            stopp << c;
    if (stopp.isEmpty())
        return {hvor + QStringLiteral(": Tab stops at no control")};

    const QList<QWidget*> kjede = fokuskjede(lest.first(), alle);
    if (kjede != lest)
        feil << hvor + QStringLiteral(": the focus chain\n      ") + navnene(kjede) + QStringLiteral("\n    is read\n      ")
                    + navnene(lest);

    const QPointer<QWidget> v = vindu;
    const auto [runde, rundt, lukket] = tabRunde(vindu, stopp.first(), 3 * int(alle.size()) + 60);
    if (!v)
        return feil << hvor + QStringLiteral(": the window closed");
    // Where the window closes at the control that closes it, the round ends
    // there: the controls after it are not reached.
    const qsizetype forLukker = lukket ? stopp.indexOf(vindu->findChild<QWidget*>(lukker)) : -1;
    if (lukket && forLukker < 1)
        return feil << hvor + QStringLiteral(": the window closed after ") + navnene(runde);
    if (!rundt && !lukket)
        return feil << hvor + QStringLiteral(": Tab does not come back round to ") + navn(stopp.first())
                           + QStringLiteral(", it goes\n      ") + navnene(runde) + QStringLiteral(" ")
                           + (QApplication::focusWidget() ? navn(QApplication::focusWidget()) : QStringLiteral("-"));
    QList<QWidget*> mangler;
    for (QWidget* c : lukket ? stopp.mid(0, forLukker) : stopp)
        if (!runde.contains(c)
            && !(gruppe(c) && std::any_of(runde.begin(), runde.end(), [c](QWidget* r) { return gruppe(r) == gruppe(c); })))
            mangler << c;
    if (!mangler.isEmpty())
        feil << hvor + QStringLiteral(": Tab does not reach ") + navnene(mangler);
    QList<QWidget*> ventet;
    for (QWidget* c : lest)
        if (runde.contains(c))
            ventet << c;
    if (runde != ventet)
        feil << hvor + QStringLiteral(": Tab goes\n      ") + navnene(runde) + QStringLiteral("\n    is read\n      ")
                    + navnene(ventet);
    return feil;
}

} // namespace

class TestTabrekke : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup() { kvtest::lukkAlleVinduer(); }
    void tabFolgerLeserekka_data();
    void tabFolgerLeserekka();
};

void TestTabrekke::tabFolgerLeserekka_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<Apner>("apne");
    // Where given, the order in which Tab visits the named controls.
    QTest::addColumn<QStringList>("rekkefolge");
    // The control that closes the window when it gets the focus.
    QTest::addColumn<QString>("lukker");
    const QHash<QString, QString> lukkere{{QStringLiteral("VisResultat_Admin"), QStringLiteral("SSCommand1")}};
    const QList<std::tuple<const char*, Apner, QStringList>> vinduer = {
        {"Tdata", kommando<Tdata>("TdataGrunndata"), {}},
        {"DefLag", kommando<DefLag>("TdataInnleggingLag"), {}},
        {"frmSerieTabell", kommando<frmSerieTabell>("TdataInnleggRes"), {}},
        {"Endring", kommando<Endring>("EndringTurneringsdata"), {}},
        // A pool of players shows the box of the player's team too.
        {"Endring, players",
         [](Hovedmeny2& h) -> QWidget* {
             kvtest::velgPulje(h, 2);
             return kommando<Endring>("EndringTurneringsdata")(h);
         },
         {}},
        {"frmKampOppsett", kommando<frmKampOppsett>("VisKampOppsett"), {}},
        // The court entry is there when the menu makes it available.
        {"Baner", kvtest::apneBaner, {}},
        {"VisTabell", kommando<VisTabell>("VisTab_Skjerm"), {}},
        {"UTSKRIFT", kommando<UTSKRIFT>("VisTab_Printer"), {}},
        {"VisResultat_Admin", kommando<VisResultat_Admin>("G_VisRes"), {}},
        {"VisReklame_Admin", kvtest::apneVisReklameAdmin, {}},
        {"Ranking", kommando<Ranking>("G_Ranking"), {}},
        {"HentRanking", kvtest::apneHentRanking, {}},
        {"Dommer", kommando<Dommer>("Dommere"), {}},
        {"TilDommerFil", kommando<TilDommerFil>("LagreDommerfilSom"), {}},
        {"Rapport_Dommer", kvtest::apneRapportDommer, {}},
        {"VBMail", kvtest::apneVBMail, {}},
        {"POPUP", kvtest::apnePopup, {}},
        {"Hjelpevindu", kommando<Hjelpevindu>("HjelpInnhold"), {}},
        {"FraFil", kommando<FraFil>("Fil"), {}},
        {"TilFil", kommando<TilFil>("FilLagreFilSom"), {}},
        {"frmTestStrekkode", kommando<frmTestStrekkode>("HjelpTestStrekkode"), {}},
        {"Konfig", kommando<Konfig>("OppsettKonfig"), {}},
        {"frmSprak", kommando<frmSprak>("OppsettSprak"), {}},
        // The name of a new tournament, asked before its file is made.
        {"NyDBase", kvtest::apneNyDBase, {}},
        {"ValgMellomSpill", kommando<ValgMellomSpill>("Mellom_Spill"), {}},
        {"MellomSpill", kvtest::apneMellomSpill,
         {"T_PuljerGSpill", "C_Oppfrisk", "UpDown1", "Grid1", "Grid2", "O_MSPulje", "C_SorterMSpill", "C_LagreMspill",
          "C_Avslutt"}},
        {"CupPuljeData", cupkommando<CupPuljeData>("Cup_PuljeData"), {}},
        {"DefCupLag", cupkommando<DefCupLag>("TdataInnleggingLag"), {}},
        {"CupTabell", cupkommando<CupTabell>("Cup_Res"), {}},
        {"Cup_Endringer", cupkommando<Cup_Endringer>("EndringTurneringsdata"), {}},
        {"HCupLag", cupkommando<HCupLag>("HentCupLag"),
         {"Grid2", "UpDown1", "Grid1", "Lag_Pulje", "C_Oppfrisk", "C_SorterLag", "C_LagreCupLag", "C_Ferdig"}},
    };
    for (const char* sprak : {"Norsk", "English"})
        for (const auto& [navn, apne, rekkefolge] : vinduer)
            QTest::addRow("%s, %s", navn, sprak)
                << QString::fromLatin1(sprak) << apne << rekkefolge << lukkere.value(QString::fromLatin1(navn));
}

// Tab reaches every enabled control of the window, comes back round, and
// goes in the order the window is read, on each of its tab pages; the chain
// it walks holds the disabled controls in their reading places too.
void TestTabrekke::tabFolgerLeserekka()
{
    QFETCH(QString, sprak);
    QFETCH(Apner, apne);
    QFETCH(QStringList, rekkefolge);
    QFETCH(QString, lukker);
    kvtest::TempTournament t(4);
    fyll(t);
    t.state.dataFolder = t.dir.path();
    t.state.Sprak = sprak;
    auto h = std::make_unique<Hovedmeny2>(t.state, t.messages);
    h->settInnstillingsfil(t.path(QStringLiteral("Kvelmora.$_$")));
    const QRect skjerm = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(skjerm.size(), QSize(1366, 768));
    h->show();
    // Maximised, as a window manager gives it the screen below its title bar.
    h->setGeometry(skjerm.adjusted(0, kvtest::Tittellinje, 0, -kvtest::Panel));
    QVERIFY(QTest::qWaitForWindowExposed(h.get()));
    h->turneringApnet();
    kvtest::ModalLukker modalLukker;
    QPointer<QWidget> w = apne(*h);
    QVERIFY2(w, qPrintable(t.messages.texts().join(QLatin1Char('\n'))));
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w->window()));
    QVERIFY2(w && w->isVisible(), "the window closed as it opened");
    QApplication::processEvents();

    QStringList feil = tabFeil(w, QStringLiteral("as opened"), lukker);
    if (!rekkefolge.isEmpty() && w) {
        QStringList besokt;
        QList<QWidget*> stopp = kontroller(*w);
        stopp.removeIf([](const QWidget* c) { return !c->isEnabled(); });
        for (QWidget* c : tabRunde(w, stopp.first(), 200).besokt)
            if (rekkefolge.contains(navn(c)))
                besokt << navn(c);
        // The round, from the first of them.
        const qsizetype i = std::max<qsizetype>(0, besokt.indexOf(rekkefolge.first()));
        besokt = besokt.mid(i) + besokt.mid(0, i);
        if (besokt != rekkefolge)
            feil << QStringLiteral("named controls: ") + besokt.join(QLatin1Char(' '));
    }
    // Each other page of a tab strip, chosen as a click on its tab does.
    for (QTabWidget* f : w ? w->findChildren<QTabWidget*>() : QList<QTabWidget*>()) {
        if (!f->isVisibleTo(w))
            continue;
        const int forst = f->currentIndex();
        for (int i = 0; i < f->count() && w; ++i) {
            if (i == forst || !f->isTabEnabled(i) || !f->isTabVisible(i))
                continue;
            f->setCurrentIndex(i);
            QApplication::processEvents();
            if (w)
                feil << tabFeil(w, QStringLiteral("page \"%1\"").arg(f->tabText(i)), lukker);
        }
    }
    QVERIFY2(w, "the window closed");
    for (const QAbstractItemView* v : w->findChildren<QAbstractItemView*>())
        if (v->tabKeyNavigation())
            feil << navn(v) + QStringLiteral(" keeps the Tab key");
    // Each on its own line: QtTest cuts a long message short.
    for (const QString& f : feil)
        qInfo().noquote() << f;
    QVERIFY2(feil.isEmpty(), "Tab does not go in reading order (see above)");
}

int main(int argc, char** argv)
{
    kvtest::brukSkjermer("skjerm_laptop.json");
    QApplication app(argc, argv);
    TestTabrekke test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_tabrekke.moc"
