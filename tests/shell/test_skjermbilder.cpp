// What the pictures of the windows show, in every interface language: each
// window opened as the main window opens it, on a tournament with teams,
// participants, results and referees, is not squeezed below what its layout
// needs, fits a 1366 x 768 screen, shows every label and button text whole
// and every control inside what the window shows. With KV_SKJERMBILDER naming a folder (scripts/skjermbilder), each
// window and the main window around it are also written there as PNG.

#include "entry/ui/deflag.h"
#include "entry/ui/tdata.h"
#include "files/ui/frafil.h"
#include "files/ui/tilfil.h"
#include "schedule/ui/frmkampoppsett.h"
#include "ranking/ui/hentranking.h"
#include "ranking/ui/ranking.h"
#include "referees/ui/dommer.h"
#include "referees/ui/rapportdommer.h"
#include "referees/ui/tildommerfil.h"
#include "shell/ui/hjelpevindu.h"
#include "shell/ui/hovedmeny2.h"
#include "shell/ui/konfigvindu.h"
#include "shell/ui/sprakvindu.h"
#include "shell/ui/start.h"
#include "shell/ui/strekkodetest.h"
#include "standings/ui/frmserietabell.h"
#include "support/bygger.h"
#include "support/gui.h"
#include "support/vinduapner.h"

#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <memory>

using namespace kv;

namespace {

// The smallest screen the windows must fit.
const QSize Skjerm(1366, 768);

using kvtest::Apner;

// Builds an opener for a window reached by a menu command: it triggers the main window's command
// of that name and hands back the first child of type W. If no such child exists the result is
// null, which the windows test rejects with QVERIFY(w). The captured name points at a string
// literal, so it stays valid while the opener is stored in the test data.
template <class W>
Apner kommando(const char* navn)
{
    return [navn](Hovedmeny2& h) -> QWidget* {
        h.kommando(QString::fromLatin1(navn))->trigger();
        return h.findChild<W*>();
    };
}

// A tournament as an organiser has it halfway through the day.
void fyll(kvtest::TempTournament& t)
{
    kvtest::Bygger(t)
        .pulje(1, {.typeSpill = "BOCCIA", .klasse = "Senior", .tieBreak = true, .spilleform = Lagspill})
        .lag(1, {"Alfa", QString::fromUtf8("Bøfjord BK"), "Gamma", QString::fromUtf8("Åsen IL")})
        .deltakere(1, "Alfa", {"Kari Nordmann", "Ola Nordmann"})
        .dommer({.nr = 1, .fornavn = "Kari", .etternavn = "Li", .boccia = true})
        .dommer({.nr = 2, .fornavn = "Per", .etternavn = "Berg", .boccia = true, .curling = true})
        .resultat(1, "Alfa", QString::fromUtf8("Bøfjord BK"), 5, 3, kvtest::TieBreak::Ingen, 1)
        .resultat(1, "Gamma", QString::fromUtf8("Åsen IL"), 4, 4, kvtest::TieBreak::Hjemme, 2)
        .pulje(2, {.typeSpill = "CURLING", .klasse = "Klasse 1 Damer", .spilleform = Individuelt})
        .spiller(2, "Kari Nordmann", "Kvelmora IL")
        .spiller(2, "Siri Fana", "Fana CK");
}

// The window is not squeezed, fits the screen and shows its texts whole.
void sjekk(QWidget& w)
{
    const QSize min = w.minimumSizeHint();
    QVERIFY2(w.width() >= min.width() && w.height() >= min.height(),
             qPrintable(QStringLiteral("%1x%2 is below its layout's %3x%4")
                            .arg(w.width()).arg(w.height()).arg(min.width()).arg(min.height())));
    // Inside a work area the window sits in a QMdiSubWindow, so the screen check measures that
    // frame with its title bar and border; a top-level window is measured as it stands.
    const QWidget& ramme = w.parentWidget() && qobject_cast<QMdiSubWindow*>(w.parentWidget()) ? *w.parentWidget() : w;
    QVERIFY2(ramme.width() <= Skjerm.width() && ramme.height() <= Skjerm.height(),
             qPrintable(QStringLiteral("%1x%2 does not fit the screen").arg(ramme.width()).arg(ramme.height())));
    // Each clipped text or stray control comes back as one line, and the failure message prints
    // all of them.
    const QStringList klippet = kvtest::klippetTekst(w);
    QVERIFY2(klippet.isEmpty(), qPrintable(klippet.join(QLatin1Char('\n'))));
    const QStringList utenfor = kvtest::utenforSynlig(w);
    QVERIFY2(utenfor.isEmpty(), qPrintable(utenfor.join(QLatin1Char('\n'))));
}

// The row tags use the trimmed name, so "Chinese " gives tags such as "Chinese-stor", while the
// language set on the state keeps the name exactly as listed here.
const char* const Sprak[] = {"Norsk", "Dansk", "English", "Svensk", "Finnish", "Chinese "};

} // namespace

// Qt Test pairs each _data slot with the slot of the same name and runs that slot once for each
// row it adds.
class TestSkjermbilder : public QObject {
    Q_OBJECT
private slots:
    void mainWindow_data();
    void mainWindow();
    void windows_data();
    void windows();
    void splash();
};

void TestSkjermbilder::mainWindow_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<bool>("stor");
    QTest::addColumn<bool>("cup");
    for (const char* sprak : Sprak) {
        const QString s = QString::fromLatin1(sprak).trimmed();
        // Three rows for each language: a large toolbar, a small toolbar, and cup mode with the
        // large toolbar. That makes 6 × 3 = 18 rows.
        QTest::addRow("%s-stor", qPrintable(s)) << QString::fromLatin1(sprak) << true << false;
        QTest::addRow("%s-liten", qPrintable(s)) << QString::fromLatin1(sprak) << false << false;
        QTest::addRow("%s-cup", qPrintable(s)) << QString::fromLatin1(sprak) << true << true;
    }
}

void TestSkjermbilder::mainWindow()
{
    QFETCH(QString, sprak);
    QFETCH(bool, stor);
    QFETCH(bool, cup);
    kvtest::TempTournament t(4);
    fyll(t);
    // The language and toolbar size go into the state before the main window is built from it.
    t.state.Sprak = sprak;
    t.state.konfig.storVerktoylinje = stor;
    Hovedmeny2 h(t.state, t.messages);
    h.turneringApnet();
    // Cup mode comes after the tournament is opened: first the state flag is set, then the
    // window's mode properties are switched.
    if (cup) {
        t.state.Cupmodus = true;
        h.settModusEgenskaper(true);
    }
    h.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h));
    sjekk(h);
    // The picture is named after the row, e.g. "Hovedmeny2-Norsk-cup".
    kvtest::bilde(h, QStringLiteral("Hovedmeny2-") + QString::fromLatin1(QTest::currentDataTag()));
}

void TestSkjermbilder::windows_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<Apner>("apne");
    const QList<QPair<const char*, Apner>> vinduer = {
        {"Tdata", kommando<Tdata>("TdataGrunndata")},
        {"DefLag", kommando<DefLag>("TdataInnleggingLag")},
        {"DefLag-individuelt",
         [](Hovedmeny2& h) -> QWidget* {
             // Chooses the second entry of the main window's first combo before the team window is
             // opened; the row's name marks this as the individual form.
             kvtest::velg(h.gCombo1(), 1);
             return kommando<DefLag>("TdataInnleggingLag")(h);
         }},
        {"frmSerieTabell", kommando<frmSerieTabell>("TdataInnleggRes")},
        {"frmKampOppsett", kommando<frmKampOppsett>("VisKampOppsett")},
        {"Ranking", kommando<Ranking>("G_Ranking")},
        {"HentRanking2",
         [](Hovedmeny2& h) -> QWidget* {
             // Ranking import is switched on before the ranking window opens. Option6 is clicked
             // before SSCommand2, and the fetch window only exists after those two clicks.
             h.state().konfig.rankingImport = true;
             h.kommando(QStringLiteral("G_Ranking"))->trigger();
             auto* r = h.findChild<Ranking*>();
             r->Option6->click();
             r->SSCommand2->click();
             return h.findChild<HentRanking*>();
         }},
        {"Dommer",
         [](Hovedmeny2& h) -> QWidget* {
             h.kommando(QStringLiteral("Dommere"))->trigger();
             return h.findChild<Dommer*>();
         }},
        {"TilDommerFil", kommando<TilDommerFil>("LagreDommerfilSom")},
        // Reached by hidden entries and a hidden button only.
        {"Rapport_Dommer",
         [](Hovedmeny2& h) -> QWidget* {
             // The command is hidden, so it is made visible before it is triggered.
             h.kommando(QStringLiteral("Elektronisk_Rapport"))->setVisible(true);
             h.kommando(QStringLiteral("Elektronisk_Rapport"))->trigger();
             return h.findChild<Rapport_Dommer*>();
         }},
        {"VBMail", kvtest::apneVBMail},
        {"FraFil", kommando<FraFil>("Fil")},
        {"TilFil", kommando<TilFil>("FilLagreFilSom")},
        {"frmTestStrekkode", kommando<frmTestStrekkode>("HjelpTestStrekkode")},
        {"Hjelpevindu", kommando<Hjelpevindu>("HjelpInnhold")},
        {"Konfig", kommando<Konfig>("OppsettKonfig")},
        {"frmSprak", kommando<frmSprak>("OppsettSprak")},
        // The name window is modal under "&Ny Turnering"; shown here without waiting on it.
        {"NyDBase", kvtest::apneNyDBase},
        {"POPUP", kvtest::apnePopup},
    };
    // One row for each window and language, named "window-language", e.g.
    // "DefLag-individuelt-English". The 19 windows in 6 languages give 114 rows.
    for (const auto& [navn, apne] : vinduer)
        for (const char* sprak : Sprak)
            QTest::addRow("%s-%s", navn, qPrintable(QString::fromLatin1(sprak).trimmed()))
                << QString::fromLatin1(sprak) << apne;
}

void TestSkjermbilder::windows()
{
    QFETCH(QString, sprak);
    QFETCH(Apner, apne);
    kvtest::TempTournament t(4);
    fyll(t);
    t.state.Sprak = sprak;
    // The data folder and the settings file both point into the temporary folder of this
    // tournament.
    t.state.dataFolder = t.dir.path();
    auto h = std::make_unique<Hovedmeny2>(t.state, t.messages);
    h->settInnstillingsfil(t.path(QStringLiteral("Kvelmora.$_$")));
    h->turneringApnet();
    h->show();
    QVERIFY(QTest::qWaitForWindowExposed(h.get()));
    // The opener must return a window that is shown. A null result fails here rather than at the
    // checks further down.
    QWidget* w = apne(*h);
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // Opening must not have shown any message. If one appeared, the failure lists every text that
    // was shown.
    QVERIFY2(t.messages.shown.empty(), qPrintable(t.messages.texts().join(QLatin1Char('\n'))));
    sjekk(*w);
    // A work window stands wholly inside the main window's work area.
    if (auto* sw = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        QVERIFY2(h->mdiArea()->viewport()->rect().contains(sw->geometry()),
                 qPrintable(QStringLiteral("%1x%2 at %3,%4 outside the work area")
                                .arg(sw->width()).arg(sw->height()).arg(sw->x()).arg(sw->y())));
    // The row tag names the picture of the window itself.
    const QString navn = QString::fromLatin1(QTest::currentDataTag());
    kvtest::bilde(*w, navn);
    // A work window is not a top-level window, so the main window around it is pictured too, under
    // "Hovedmeny2+" followed by the tag.
    if (!w->isWindow())
        kvtest::bilde(*h, QStringLiteral("Hovedmeny2+") + navn);
}

void TestSkjermbilder::splash()
{
    const QPixmap pm = splashBilde();
    // The start picture must be exactly 420 × 240 before it is saved as "Start".
    QCOMPARE(pm.size(), QSize(420, 240));
    kvtest::bilde(pm, QStringLiteral("Start"));
}

// The class is declared in this .cpp file, so the moc output for Q_OBJECT has to be included here.
QTEST_MAIN(TestSkjermbilder)
#include "test_skjermbilder.moc"
