// The Tab key reaches every enabled control of every work window, opened as
// the main window opens it, and comes back round to where it started: no grid
// or list keeps it (the arrow keys move inside them), and no control is left
// out of the round.

#include "app/appstate.h"
#include "cup/ui/cuplagvinduer.h"
#include "cup/ui/cuptabellvindu.h"
#include "cup/ui/lagvalgvinduer.h"
#include "entry/ui/deflag.h"
#include "entry/ui/endring.h"
#include "entry/ui/tdata.h"
#include "files/ui/frafil.h"
#include "files/ui/tilfil.h"
#include "ranking/ui/ranking.h"
#include "referees/ui/dommer.h"
#include "referees/ui/tildommerfil.h"
#include "schedule/ui/baner.h"
#include "schedule/ui/frmkampoppsett.h"
#include "shell/ui/hovedmeny2.h"
#include "shell/ui/konfigvindu.h"
#include "shell/ui/sprakvindu.h"
#include "shell/ui/strekkodetest.h"
#include "standings/ui/frmserietabell.h"
#include "support/bygger.h"
#include "support/gui.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace kv;

namespace {

using Apner = std::function<QWidget*(Hovedmeny2&)>;

template <class W>
Apner kommando(const char* navn)
{
    return [navn](Hovedmeny2& h) -> QWidget* {
        h.kommando(QString::fromLatin1(navn))->trigger();
        return h.findChild<W*>();
    };
}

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
        .resultat(1, "Alfa", QString::fromUtf8("Bøfjord BK"), 5, 3, kvtest::TieBreak::Ingen, 1);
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

// The enabled controls of the window that the Tab key should reach.
QList<QWidget*> tabKontroller(QWidget& vindu)
{
    QList<QWidget*> ut;
    for (QWidget* c : vindu.findChildren<QWidget*>()) {
        if (!c->isVisibleTo(&vindu) || !c->isEnabled() || !(c->focusPolicy() & Qt::TabFocus) || c->focusProxy())
            continue;
        if (kontroll(c) != c)
            continue;
        // Of a group of option buttons Tab visits the chosen one.
        if (auto* b = qobject_cast<QAbstractButton*>(c); b && b->autoExclusive() && !b->isChecked())
            continue;
        ut << c;
    }
    return ut;
}

QString navn(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

} // namespace

Q_DECLARE_METATYPE(Apner)

class TestTabrekke : public QObject {
    Q_OBJECT
private slots:
    void tabNarHverKontroll_data();
    void tabNarHverKontroll();
};

void TestTabrekke::tabNarHverKontroll_data()
{
    QTest::addColumn<Apner>("apne");
    // Where given, the order in which Tab visits the named controls: the
    // order the window is read in.
    QTest::addColumn<QStringList>("rekkefolge");
    QTest::newRow("Tdata") << kommando<Tdata>("TdataGrunndata") << QStringList();
    QTest::newRow("DefLag") << kommando<DefLag>("TdataInnleggingLag") << QStringList();
    QTest::newRow("frmSerieTabell") << kommando<frmSerieTabell>("TdataInnleggRes") << QStringList();
    QTest::newRow("Endring") << kommando<Endring>("EndringTurneringsdata") << QStringList();
    QTest::newRow("frmKampOppsett") << kommando<frmKampOppsett>("VisKampOppsett") << QStringList();
    // The court entry is there when the menu makes it available.
    QTest::newRow("Baner") << Apner([](Hovedmeny2& h) -> QWidget* {
        h.kommando(QStringLiteral("Def_baner"))->setEnabled(true);
        return kommando<Baner>("Def_baner")(h);
    }) << QStringList();
    QTest::newRow("Ranking") << kommando<Ranking>("G_Ranking") << QStringList();
    QTest::newRow("Dommer") << kommando<Dommer>("Dommere") << QStringList();
    QTest::newRow("TilDommerFil") << kommando<TilDommerFil>("LagreDommerfilSom") << QStringList();
    QTest::newRow("FraFil") << kommando<FraFil>("Fil") << QStringList();
    QTest::newRow("TilFil") << kommando<TilFil>("FilLagreFilSom") << QStringList();
    QTest::newRow("frmTestStrekkode") << kommando<frmTestStrekkode>("HjelpTestStrekkode") << QStringList();
    QTest::newRow("Konfig") << kommando<Konfig>("OppsettKonfig") << QStringList();
    QTest::newRow("frmSprak") << kommando<frmSprak>("OppsettSprak") << QStringList();
    QTest::newRow("CupPuljeData") << cupkommando<CupPuljeData>("Cup_PuljeData") << QStringList();
    QTest::newRow("DefCupLag") << cupkommando<DefCupLag>("TdataInnleggingLag") << QStringList();
    QTest::newRow("CupTabell") << cupkommando<CupTabell>("Cup_Res") << QStringList();
    QTest::newRow("Cup_Endringer") << cupkommando<Cup_Endringer>("EndringTurneringsdata") << QStringList();
    QTest::newRow("HCupLag") << cupkommando<HCupLag>("HentCupLag")
                             << QStringList{"Grid2",      "UpDown1",       "Grid1",         "Lag_Pulje",
                                            "C_Oppfrisk", "C_SorterLag", "C_LagreCupLag", "C_Ferdig"};
    QTest::newRow("MellomSpill") << Apner([](Hovedmeny2& h) -> QWidget* {
        h.kommando(QStringLiteral("Mellom_Spill"))->trigger();
        emit h.findChild<ValgMellomSpill*>()->start(true);
        return h.findChild<MellomSpill*>();
    }) << QStringList{"T_PuljerGSpill", "C_Oppfrisk", "UpDown1",        "Grid1",         "Grid2",
                      "O_MSPulje",      "C_SorterMSpill", "C_LagreMspill", "C_Avslutt"};
}

void TestTabrekke::tabNarHverKontroll()
{
    QFETCH(Apner, apne);
    QFETCH(QStringList, rekkefolge);
    kvtest::TempTournament t(4);
    fyll(t);
    t.state.dataFolder = t.dir.path();
    auto h = std::make_unique<Hovedmeny2>(t.state, t.messages);
    h->settInnstillingsfil(t.path(QStringLiteral("Kvelmora.$_$")));
    h->turneringApnet();
    h->show();
    QVERIFY(QTest::qWaitForWindowExposed(h.get()));
    QPointer<QWidget> w = apne(*h);
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w->window()));
    QVERIFY2(w && w->isVisible(), "the window closed as it opened");

    const QList<QWidget*> kontroller = tabKontroller(*w);
    QVERIFY(!kontroller.isEmpty());
    QWidget* start = kontroller.first();
    start->setFocus(Qt::TabFocusReason);
    QList<QWidget*> nadd{start};
    // The round may pass the main window's own controls on its way.
    for (int i = 0; i < 3 * int(kontroller.size()) + 60; ++i) {
        QWidget* f = QApplication::focusWidget();
        QVERIFY(f);
        QTest::keyClick(f, Qt::Key_Tab);
        QVERIFY2(w, "the window closed");
        QWidget* ny = QApplication::focusWidget();
        QVERIFY(ny);
        ny = kontroll(ny);
        if (ny == start)
            break;
        if (w->isAncestorOf(ny) && !nadd.contains(ny))
            nadd << ny;
    }
    QCOMPARE(kontroll(QApplication::focusWidget()), start);
    QStringList mangler;
    for (QWidget* c : kontroller)
        if (!nadd.contains(c))
            mangler << navn(c);
    QVERIFY2(mangler.isEmpty(), qPrintable(mangler.join(QLatin1Char(' '))));
    if (!rekkefolge.isEmpty()) {
        QStringList besokt;
        for (QWidget* c : nadd)
            if (rekkefolge.contains(navn(c)))
                besokt << navn(c);
        // The round, from the first of them.
        const qsizetype i = std::max<qsizetype>(0, besokt.indexOf(rekkefolge.first()));
        besokt = besokt.mid(i) + besokt.mid(0, i);
        QCOMPARE(besokt, rekkefolge);
    }
    for (const QAbstractItemView* v : w->findChildren<QAbstractItemView*>())
        QVERIFY2(!v->tabKeyNavigation(), qPrintable(navn(v)));
}

QTEST_MAIN(TestTabrekke)
#include "test_tabrekke.moc"
