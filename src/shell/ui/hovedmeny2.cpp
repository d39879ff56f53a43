/*
 * The program's main window: a menu bar and two tool bars whose commands and controls are
 * registered by object name, so this code and the rest of the program reach them through
 * kommando() and kontroll(). The constructor builds the widgets first, then resets the state and
 * applies the language and the series or cup mode, then connects the window's own commands through
 * guarded(). Pool changes come from the arrow buttons and the two pool lists and lead to byttPulje
 * in series play or to the cup pool signals, while fyllPuljelister and settListeTekst keep both
 * lists showing the active pool. Work windows open in the MDI area one at a time through
 * visArbeidsvindu.
 */
#include "shell/ui/hovedmeny2.h"

#include "shell/ui/dialogeier.h"
#include "shell/ui/vinduhjelp.h"

#include "app/filestate.h"
#include "shell/innstillinger.h"
#include "app/language.h"
#include "app/numtext.h"
#include "shell/pulje.h"
#include "shell/qtsprak.h"
#include "app/tekster.h"
#include "shell/ui/guarded.h"
#include "shell/ui/hjelpevindu.h"
#include "shell/ui/ikoner.h"
#include "shell/ui/konfigvindu.h"
#include "shell/ui/sprakvindu.h"
#include "shell/ui/strekkodetest.h"
#include "shell/ui/vinduhjelp.h"
#include "shell/ui/kommandoer.h"
#include "shell/ui/popup.h"
#include "shell/ui/puljevindu.h"
#include "shell/ui/printerservice.h"

#include <QApplication>
#include <QFontDialog>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QScreen>
#include <QSysInfo>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv {

namespace {

// Mode colours for settModusEgenskaper: in cup mode every coloured part is yellow; in series mode
// the small tool bar is green and the buttons and controls on both bars are olive.
const QColor Gul(255, 255, 0);
const QColor Gronn(0, 128, 0);
const QColor Oliven(192, 192, 0);

// What the right mouse button on a tool-bar button explains.
struct Hjelpetekst {
    const char* navn;
    const char* tekst;
};
// knapp in lagVerktoylinjer scans this table for each button. A button whose name has no row gets
// no right-click text, and the match is exact and case-sensitive, so rows must spell the object
// names as given (HPil, but G_HPIL).
constexpr Hjelpetekst Hjelpetekster[] = {
    {"Ny", "Ny turnering: tømmer dataene i minnet og starter en ny turnering."},
    {"Fil", "Åpne Database: velg en turneringsfil og åpne den."},
    {"G_Fil", "Åpne Database: velg en turneringsfil og åpne den."},
    {"Disk", "Lagre."},
    {"Printer", "Skriv ut tabellen for aktiv pulje."},
    {"G_Printer", "Skriv ut tabellen for aktiv pulje."},
    {"Res", "Resultater: legg inn kampresultater og se tabellen for aktiv pulje."},
    {"G_Res", "Resultater: legg inn kampresultater og se tabellen for aktiv pulje."},
    {"Kampopp", "Kampoppsett: sett opp kampene og skriv ut dommerkort for aktiv pulje."},
    {"G_Kampopp", "Kampoppsett: sett opp kampene og skriv ut dommerkort for aktiv pulje."},
    {"VisRes", "Vis resultater: vis tabeller og resultater for puljene."},
    {"G_VisRes", "Vis resultater på ekstern skjerm."},
    {"G_Ranking", "Ranking: rankinglistene for klassene."},
    {"G_Dommere", "Dommere: administrasjon av turneringsdommere."},
    {"VPIL", "Forrige pulje."},
    {"G_VPIL", "Forrige pulje."},
    {"HPil", "Neste pulje."},
    {"G_HPIL", "Neste pulje."},
    {"Hjelp", "Hjelp: åpner hjelpesidene."},
    {"G_Hjelp", "Hjelp: åpner hjelpesidene."},
};

// A null widget is ignored. The style sheet set here replaces whatever style sheet the widget had
// before.
void settBakgrunn(QWidget* w, const QColor& c)
{
    if (!w)
        return;
    // QColor::name() gives the #rrggbb form, so Gul yields "background-color: #ffff00;".
    w->setStyleSheet(QStringLiteral("background-color: %1;").arg(c.name()));
}

} // namespace

Hovedmeny2::Hovedmeny2(AppState& state, MessageService& meldinger, QWidget* parent)
    : QMainWindow(parent), m_state(state), m_meldinger(meldinger), m_innstillingsfil(innstillingsfilSti())
{
    // Both dialogs are held as members that velgSkrift and velgSkriveroppsett call through. A
    // cancelled font dialog gives std::nullopt, which velgSkrift treats as no change.
    skriftdialog = [this](const QFont& start) -> std::optional<QFont> {
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, start, this, QStringLiteral("Skriver Font Oppsett"));
        return ok ? std::optional<QFont>(f) : std::nullopt;
    };
    // Returns true only when the page setup was accepted.
    skriveroppsettdialog = [this](QPrinter& p) {
        QPageSetupDialog d(&p, this);
        return d.exec() == QDialog::Accepted;
    };
    setObjectName(QStringLiteral("Hovedmeny2"));
    setWindowTitle(QStringLiteral("Kvelmora"));
    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName(QStringLiteral("MDIArea"));
    m_mdi->setBackground(QColor(128, 128, 128));
    setCentralWidget(m_mdi);

    // Menus and tool bars come before everything below, because the later calls look commands and
    // controls up by name, and a name not yet registered would only get kommando()'s inert, hidden
    // action.
    lagMenyer();
    lagVerktoylinjer();
    // The status line is there from the start, so that the work area keeps
    // its height when a printout first shows where it wrote its file.
    statusBar();

    // The state is reset and its texts are set before Sett_Menytekster and the mode setup, which
    // read m_state.Sprak, Cupmodus and the table texts.
    Nullstill_Seriedata(m_state);
    Sett_Standardverdier(m_state);
    Nullstill_Cupdata(m_state);
    Sett_Tabelltekster(m_state);
    Sett_Resultatmeldinger(m_state);
    Melding_Apne_Turnering(m_state);
    Sett_Menytekster();
    // Also sets the pool list texts and picks which tool bar is shown.
    settModusEgenskaper(m_state.Cupmodus);
    visVerktoylinje();
    fyllPuljelister();
    visTypeSpill();
    // FSize shows the stored size through QString::number, so 10.0 appears as "10".
    m_fsize->setText(QString::number(m_state.FontSize));
    kobleEgneKommandoer();
    resize(1024, 700);

    // Called last, when every command and control of the window has been created and the window's
    // own commands are connected.
    kobleAlleKommandoer(*this);
}

Hovedmeny2::~Hovedmeny2() = default;

// Every command is owned by the window and registered under its object name, which is the key
// kommando() looks up. It is enabled only if aktiv says so; kobleEgneKommandoer enables the ones
// it connects.
QAction* Hovedmeny2::lagKommando(const QString& navn, const QString& tekst, bool aktiv)
{
    auto* a = new QAction(tekst, this);
    a->setObjectName(navn);
    a->setEnabled(aktiv);
    m_kommandoer.insert(navn, a);
    return a;
}

// The menu's own action is registered under the menu's name, so hiding kommando("VisTabeller") or
// kommando("mnuDommere") hides the whole menu. settModusEgenskaper and Sett_Menytekster rely on
// this.
QMenu* Hovedmeny2::lagMeny(const QString& navn, const QString& tekst)
{
    QMenu* m = menuBar()->addMenu(tekst);
    m->setObjectName(navn);
    m->menuAction()->setObjectName(navn);
    m_kommandoer.insert(navn, m->menuAction());
    return m;
}

void Hovedmeny2::lagMenyer()
{
    menuBar()->setObjectName(QStringLiteral("Meny"));

    QMenu* fil = lagMeny(QStringLiteral("mnuFil"), QStringLiteral("&Fil"));
    fil->addAction(lagKommando(QStringLiteral("FilNyTurnering"), QStringLiteral("&Ny Turnering")));
    // Hidden but still registered, so settModusEgenskaper can still set its help topic.
    QAction* hent = lagKommando(QStringLiteral("FilHentFil"), QStringLiteral("&Hent Fil / Turnering (egen PC)"));
    hent->setVisible(false);
    fil->addAction(hent);
    fil->addAction(lagKommando(QStringLiteral("HentServerdatabase"), QStringLiteral("Hent Fil/Turnering")));
    fil->addAction(lagKommando(QStringLiteral("FilImporter"), QStringLiteral("Importèr data fra annen Turnering")));
    fil->addSeparator();
    fil->addAction(lagKommando(QStringLiteral("FilLagreFilSom"), QStringLiteral("Lagre Turnering Som")));
    fil->addAction(lagKommando(QStringLiteral("LagreDommerfilSom"), QStringLiteral("Lagre Turneringsrapport Som")));
    fil->addAction(lagKommando(QStringLiteral("LagreTurneringsrapportDesktop"),
                               QStringLiteral("Lagre Turneringsrapport på ~/Kvelmora7")));
    fil->addSeparator();
    fil->addAction(lagKommando(QStringLiteral("FilAvsluttCup"), QStringLiteral("Avslutt &Cup")));
    fil->addSeparator();
    fil->addAction(lagKommando(QStringLiteral("SkriverFontOppsett"), QStringLiteral("Skriver&FontOppsett")));
    fil->addAction(lagKommando(QStringLiteral("SkriverOppsett"), QStringLiteral("Skriver&Oppsett")));
    fil->addSeparator();
    fil->addAction(lagKommando(QStringLiteral("FilAvslutt"), QStringLiteral("&Avslutt"), true));

    QMenu* tdata = lagMeny(QStringLiteral("mnuTdata"), QStringLiteral("&Turneringsdata"));
    tdata->addAction(lagKommando(QStringLiteral("TdataGrunndata"), QStringLiteral("&Grunndata for Turnering")));
    tdata->addAction(lagKommando(QStringLiteral("TdataInnleggingLag"), QStringLiteral("Innlegging &Lag/Puljedata")));
    tdata->addAction(lagKommando(QStringLiteral("TdataInnleggRes"), QStringLiteral("Innlegging &Resultater")));
    // Hidden, yet reachable by name like every other command.
    QAction* baner = lagKommando(QStringLiteral("Def_baner"), QStringLiteral("Innlegging &Baner"));
    baner->setVisible(false);
    tdata->addAction(baner);

    // Commands that stand on the menu bar itself.
    for (const auto& [navn, tekst] : {std::pair{"EndringTurneringsdata", "&Endring Turneringsdata"},
                                      std::pair{"Cupspill", "&CupSpill"},
                                      std::pair{"ReturSeriespill", "&Seriespill"},
                                      std::pair{"HentCupLag", "&HentCupLag"},
                                      std::pair{"Cup_Res", "&Cup Resultater"},
                                      std::pair{"Cup_PuljeData", "PuljeData CupSpill"},
                                      std::pair{"CupOppsett", "Cup&oppsett"},
                                      std::pair{"Mellom_Spill", "&MellomSpill/SluttSpill"}})
        menuBar()->addAction(lagKommando(QString::fromUtf8(navn), QString::fromUtf8(tekst)));
    kommando(QStringLiteral("CupOppsett"))->setVisible(false);
    // Set again by settModusEgenskaper, which also requires series mode.
    kommando(QStringLiteral("Mellom_Spill"))->setVisible(m_state.MellomspillAktiv);

    QMenu* vis = lagMeny(QStringLiteral("VisTabeller"), QStringLiteral("&VisTabeller"));
    vis->addAction(lagKommando(QStringLiteral("VisKampOppsett"), QStringLiteral("&Kampoppsett/Dommerkort")));
    vis->addAction(lagKommando(QStringLiteral("VisTab_Skjerm"), QStringLiteral("&Skjerm")));
    vis->addAction(lagKommando(QStringLiteral("VisTab_Printer"), QStringLiteral("&Printer")));
    // Hidden, yet still registered by name.
    QAction* rapport = lagKommando(QStringLiteral("Elektronisk_Rapport"), QStringLiteral("Elektronisk Resultatrapport"));
    rapport->setVisible(false);
    vis->addAction(rapport);

    QMenu* dommere = lagMeny(QStringLiteral("mnuDommere"), QStringLiteral("&Dommere"));
    dommere->addAction(lagKommando(QStringLiteral("Dommere"), QStringLiteral("Administrasjon av Turneringsdommere")));

    QMenu* oppsett = lagMeny(QStringLiteral("mnuOppsett"), QStringLiteral("&Oppsett"));
    oppsett->addAction(lagKommando(QStringLiteral("OppsettKonfig"), QStringLiteral("&Konfigurasjon")));
    oppsett->addAction(lagKommando(QStringLiteral("OppsettSprak"), QStringLiteral("&Språk / Language")));

    QMenu* hjelp = lagMeny(QStringLiteral("mnuHjelp"), QStringLiteral("&Hjelp"));
    hjelp->addAction(lagKommando(QStringLiteral("HjelpInnhold"), QStringLiteral("&Innhold")));
    hjelp->addAction(lagKommando(QStringLiteral("HjelpSystemdata"), QStringLiteral("&Systemdata")));
    hjelp->addAction(lagKommando(QStringLiteral("HjelpTestStrekkode"), QStringLiteral("Test av &strekkodeleser")));
    // Hidden, yet still registered by name.
    QAction* test = lagKommando(QStringLiteral("Test_Dommer"), QStringLiteral("Test"));
    test->setVisible(false);
    hjelp->addAction(test);
    hjelp->addSeparator();
    hjelp->addAction(lagKommando(QStringLiteral("HjelpOm"), QStringLiteral("&Om Kvelmora")));
}

void Hovedmeny2::lagVerktoylinjer()
{
    // Each button has an action and a tool button that both carry the same object name. The tool
    // button gets the window as its event filter and, when the table has a row for it, a
    // right-click text keyed by the widget.
    auto knapp = [this](QToolBar* bar, const QString& navn, Ikon ikon, const QString& tekst, const QString& tips) {
        QAction* a = lagKommando(navn, tekst);
        a->setIcon(tegnIkon(ikon));
        a->setToolTip(tips);
        bar->addAction(a);
        // Right after addAction on this bar, this returns the tool button the bar made for the
        // action.
        QWidget* w = bar->widgetForAction(a);
        w->setObjectName(navn);
        w->setAccessibleName(tips);
        w->installEventFilter(this);
        for (const auto& h : Hjelpetekster)
            if (navn == QLatin1String(h.navn))
                m_hjelpetekster.insert(w, QString::fromUtf8(h.tekst));
        return a;
    };
    // Pool lists are registered as controls, so kontroll() and settAktive reach them by name.
    auto liste = [this](const QString& navn, int bredde) {
        auto* c = new QComboBox(this);
        c->setObjectName(navn);
        c->setMinimumWidth(bredde);
        c->setAccessibleName(QStringLiteral("Pulje"));
        m_kontroller.insert(navn, c);
        return c;
    };
    // The text boxes are read-only displays at a fixed width, and they are registered as controls.
    auto tekstboks = [this](const QString& navn, int bredde, const QString& tilgang) {
        auto* t = new QLineEdit(this);
        t->setObjectName(navn);
        t->setReadOnly(true);
        t->setFixedWidth(bredde);
        t->setAccessibleName(tilgang);
        m_kontroller.insert(navn, t);
        return t;
    };

    // Picture1 is the small icon-only bar and Picture2 the large bar with text under 32-pixel
    // icons. visVerktoylinje shows one of the two at a time.
    m_picture1 = new QToolBar(QStringLiteral("Picture1"), this);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    m_picture1->setMovable(false);
    m_picture1->setIconSize(QSize(16, 16));
    m_picture1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    addToolBar(Qt::TopToolBarArea, m_picture1);
    // The bars are registered as controls, so settAktive can enable or disable a whole bar by
    // name.
    m_kontroller.insert(QStringLiteral("Picture1"), m_picture1);

    knapp(m_picture1, QStringLiteral("Ny"), Ikon::Ny, QStringLiteral("Ny"), QStringLiteral("Ny Turnering"));
    knapp(m_picture1, QStringLiteral("Fil"), Ikon::Apne, QStringLiteral("Åpne"), QStringLiteral("Åpne Database"));
    knapp(m_picture1, QStringLiteral("Disk"), Ikon::Disk, QStringLiteral("Lagre"), QStringLiteral("Lagre"));
    knapp(m_picture1, QStringLiteral("Printer"), Ikon::Skriver, QStringLiteral("Skriv ut"), QStringLiteral("Skriv ut tabell"));
    knapp(m_picture1, QStringLiteral("Res"), Ikon::Tabell, QStringLiteral("Resultater"), QStringLiteral("Resultater og tabell"));
    knapp(m_picture1, QStringLiteral("Kampopp"), Ikon::Kampoppsett, QStringLiteral("Kampoppsett"), QStringLiteral("Kampoppsett"));
    knapp(m_picture1, QStringLiteral("VisRes"), Ikon::VisResultater, QStringLiteral("Vis resultater"), QStringLiteral("Vis resultater"));
    m_picture1->addSeparator();
    knapp(m_picture1, QStringLiteral("VPIL"), Ikon::Venstre, QStringLiteral("Forrige"), QStringLiteral("Forrige pulje"));
    m_combo1 = liste(QStringLiteral("Combo1"), 130);
    m_picture1->addWidget(m_combo1);
    knapp(m_picture1, QStringLiteral("HPil"), Ikon::Hoyre, QStringLiteral("Neste"), QStringLiteral("Neste pulje"));
    m_picture1->addSeparator();
    // Built by hand, not through liste, because it is not a pool list. It starts disabled and
    // shows only the font family chosen in velgSkrift, and velgSkriveroppsett empties it.
    m_combo2 = new QComboBox(this);
    m_combo2->setObjectName(QStringLiteral("Combo2"));
    m_combo2->setMinimumWidth(150);
    m_combo2->setEnabled(false);
    m_combo2->setAccessibleName(QStringLiteral("Skrifttype"));
    m_kontroller.insert(QStringLiteral("Combo2"), m_combo2);
    m_picture1->addWidget(m_combo2);
    // Disabled and read-only; only velgSkrift and the constructor write its text.
    m_fsize = tekstboks(QStringLiteral("FSize"), 40, QStringLiteral("Skriftstørrelse"));
    m_fsize->setEnabled(false);
    m_picture1->addWidget(m_fsize);
    m_picture1->addSeparator();
    knapp(m_picture1, QStringLiteral("Hjelp"), Ikon::Hjelp, QStringLiteral("Hjelp"), QStringLiteral("Hjelp"));

    m_picture2 = new QToolBar(QStringLiteral("Picture2"), this);
    m_picture2->setObjectName(QStringLiteral("Picture2"));
    m_picture2->setMovable(false);
    m_picture2->setIconSize(QSize(32, 32));
    m_picture2->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    addToolBar(Qt::TopToolBarArea, m_picture2);
    m_kontroller.insert(QStringLiteral("Picture2"), m_picture2);

    knapp(m_picture2, QStringLiteral("G_Fil"), Ikon::Apne, QStringLiteral("Åpne"), QStringLiteral("Åpne Database"));
    knapp(m_picture2, QStringLiteral("G_Printer"), Ikon::Skriver, QStringLiteral("Skriv ut"), QStringLiteral("Skriv ut tabell"));
    knapp(m_picture2, QStringLiteral("G_Res"), Ikon::Tabell, QStringLiteral("Resultater"), QStringLiteral("Resultater og tabell"));
    knapp(m_picture2, QStringLiteral("G_Kampopp"), Ikon::Kampoppsett, QStringLiteral("Kampoppsett"), QStringLiteral("Kampoppsett"));
    knapp(m_picture2, QStringLiteral("G_VisRes"), Ikon::VisResultater, QStringLiteral("Vis resultater"), QStringLiteral("Vis resultater på ekstern skjerm"));
    knapp(m_picture2, QStringLiteral("G_Ranking"), Ikon::Ranking, QStringLiteral("Ranking"), QStringLiteral("Rankinglister"));
    knapp(m_picture2, QStringLiteral("G_Dommere"), Ikon::Dommer, QStringLiteral("Dommere"), QStringLiteral("Turneringsdommere"));
    m_picture2->addSeparator();
    knapp(m_picture2, QStringLiteral("G_VPIL"), Ikon::Venstre, QStringLiteral("Forrige"), QStringLiteral("Forrige pulje"));
    m_gCombo1 = liste(QStringLiteral("G_Combo1"), 130);
    m_picture2->addWidget(m_gCombo1);
    knapp(m_picture2, QStringLiteral("G_HPIL"), Ikon::Hoyre, QStringLiteral("Neste"), QStringLiteral("Neste pulje"));
    m_picture2->addSeparator();
    // Type of game over play option, to keep the bar narrow.
    auto* typeBoks = new QWidget(this);
    typeBoks->setObjectName(QStringLiteral("SSFrame1"));
    // A plain QWidget paints a style-sheet background only with WA_StyledBackground, so
    // settBakgrunn would not colour it without this.
    typeBoks->setAttribute(Qt::WA_StyledBackground);
    // A fixed horizontal size keeps the frame at the width of its two 120-pixel text boxes.
    typeBoks->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_kontroller.insert(QStringLiteral("SSFrame1"), typeBoks);
    auto* typeLag = new QVBoxLayout(typeBoks);
    typeLag->setContentsMargins(2, 0, 2, 0);
    typeLag->setSpacing(2);
    m_tTypeSpill = tekstboks(QStringLiteral("T_TypeSpill"), 120, QStringLiteral("Type spill"));
    m_tTypeSpill2 = tekstboks(QStringLiteral("T_TypeSpill2"), 120, QStringLiteral("Spilleform"));
    typeLag->addWidget(m_tTypeSpill);
    typeLag->addWidget(m_tTypeSpill2);
    m_picture2->addWidget(typeBoks);
    m_ssFrame1 = typeBoks;
    m_picture2->addSeparator();
    knapp(m_picture2, QStringLiteral("G_Hjelp"), Ikon::Hjelp, QStringLiteral("Hjelp"), QStringLiteral("Hjelp"));
}

// Each listed command is enabled here and connected through guarded(), so an error in its slot is
// reported through the message service and does not reach the event loop. A menu entry and the
// matching buttons share a slot; HjelpInnhold, Hjelp and G_Hjelp all call visHjelp with topic 0,
// which hjelpeAnker maps to an empty anchor, so the page opens at its start.
void Hovedmeny2::kobleEgneKommandoer()
{
    auto koble = [this](const char* navn, auto slot) {
        QAction* a = kommando(QString::fromUtf8(navn));
        a->setEnabled(true);
        // With the window as context, the connection is dropped when the window is destroyed.
        connect(a, &QAction::triggered, this, guarded(m_state, m_meldinger, slot));
    };
    koble("FilAvslutt", [this] { Avslutt(); });
    koble("OppsettKonfig", [this] { visKonfig(); });
    koble("OppsettSprak", [this] { visSprakvalg(); });
    koble("HjelpInnhold", [this] { visHjelp(); });
    koble("Hjelp", [this] { visHjelp(); });
    koble("G_Hjelp", [this] { visHjelp(); });
    koble("HjelpOm", [this] { visOm(); });
    koble("HjelpSystemdata", [this] { visSystemdata(); });
    koble("HjelpTestStrekkode", [this] { visStrekkodetest(); });
    koble("SkriverFontOppsett", [this] { velgSkrift(); });
    koble("SkriverOppsett", [this] { velgSkriveroppsett(); });
    koble("VPIL", [this] { pil(false); });
    koble("G_VPIL", [this] { pil(false); });
    koble("HPil", [this] { pil(true); });
    koble("G_HPIL", [this] { pil(true); });
    // QComboBox::activated is emitted only on the user's choice, not when setCurrentIndex is
    // called, so the selections made by settListeTekst do not loop back here. guarded passes the
    // int index because the lambda takes one.
    for (QComboBox* liste : {m_combo1, m_gCombo1})
        connect(liste, &QComboBox::activated, this,
                guarded(m_state, m_meldinger, [this](int index) { velgFraListe(index); }));
}

// Never returns null. An unknown name logs a warning on every call and gets one shared, disabled
// and hidden action, created on first need and owned by the window.
QAction* Hovedmeny2::kommando(const QString& navn) const
{
    QAction* a = m_kommandoer.value(navn);
    if (a)
        return a;
    // A name that is no command gets an action that is in no menu or tool bar:
    // whatever the caller does with it shows nowhere and runs nothing.
    qWarning("Hovedmeny2: no command named %s", qPrintable(navn));
    if (!m_ingenKommando) {
        // const_cast is needed only to parent the action to the window from a const method, so the
        // action is deleted with the window.
        m_ingenKommando = new QAction(const_cast<Hovedmeny2*>(this));
        m_ingenKommando->setEnabled(false);
        m_ingenKommando->setVisible(false);
    }
    return m_ingenKommando;
}

// Unlike kommando(), an unknown name gives null here, and no warning.
QWidget* Hovedmeny2::kontroll(const QString& navn) const
{
    return m_kontroller.value(navn);
}

// Each name is tried as a control first, then as a command. Because kommando() never returns null,
// a name that is neither still gets a warning and ends on the inert action.
void Hovedmeny2::settAktive(std::initializer_list<const char*> navn, bool aktiv)
{
    for (const char* n : navn) {
        // The names are read as Latin-1, so they must stay plain ASCII; other lookups in this file
        // read names as UTF-8.
        const QString s = QString::fromLatin1(n);
        if (QWidget* w = kontroll(s))
            w->setEnabled(aktiv);
        else if (QAction* a = kommando(s))
            a->setEnabled(aktiv);
    }
}

// A tournament counts as open when Databasefil is non-empty. Otherwise Melding_Apne_Turnering is
// run on the state, its TekstApneTurnering is shown as a warning, and the caller is told to stop.
bool Hovedmeny2::sjekkTurnering()
{
    if (!m_state.Databasefil.isEmpty())
        return true;
    Melding_Apne_Turnering(m_state);
    m_meldinger.show(MsgIcon::Warning, QStringLiteral("Kvelmora"), m_state.TekstApneTurnering);
    return false;
}

// A widget that already sits in a subwindow is only brought forward. Otherwise every other
// subwindow is closed first, so at most one work window stands in the area, and then the widget
// gets a new subwindow.
QMdiSubWindow* Hovedmeny2::visArbeidsvindu(QWidget* w)
{
    for (QMdiSubWindow* sw : m_mdi->subWindowList())
        if (sw->widget() == w) {
            sw->show();
            m_mdi->setActiveSubWindow(sw);
            return sw;
        }
    for (QMdiSubWindow* sw : m_mdi->subWindowList())
        sw->close();
    QMdiSubWindow* sw = m_mdi->addSubWindow(w);
    // With WA_DeleteOnClose on both the frame and the widget, closing the subwindow frees the
    // widget as well, and the next call's close loop deletes windows opened by earlier calls.
    sw->setAttribute(Qt::WA_DeleteOnClose);
    w->setAttribute(Qt::WA_DeleteOnClose);
    sw->show();
    holdInnenforArbeidsflaten(sw);
    m_mdi->setActiveSubWindow(sw);
    return sw;
}

// Runs after a tournament has been opened: it derives the title, goes back to pool 1, refreshes
// the lists and the type texts, and tells every open pool window and the puljeEndret listeners.
void Hovedmeny2::turneringApnet()
{
    Sett_Tabelltekster(m_state);
    // Databasetittel is rewritten only when a file is set; with Databasefil "/turn/vår.kvl" it
    // becomes "vår.kvl" and the title "Kvelmora - vår.kvl". With no file, any earlier title stays.
    if (!m_state.Databasefil.isEmpty())
        m_state.Databasetittel = QFileInfo(m_state.Databasefil).fileName();
    m_state.AktivPulje = 1;
    // Opening keeps a setting whose column has no value; only the pool switch
    // empties it. A cup tournament's opening leaves the series pool alone.
    if (!m_state.Cupmodus)
        lesPuljeInnstillinger(m_state, TommeFelt::Beholdes);
    fyllPuljelister();
    visTypeSpill();
    setWindowTitle(m_state.Databasetittel.isEmpty()
                       ? QStringLiteral("Kvelmora")
                       : QStringLiteral("Kvelmora - ") + m_state.Databasetittel);
    for (QObject* o : apneVinduer())
        if (auto* p = dynamic_cast<PuljeVindu*>(o))
            p->puljeByttet();
    emit puljeEndret(m_state.AktivPulje);
}

// The contents of the MDI subwindows come first, then every other visible top-level window except
// this one, with no duplicates. Callers pick the pool windows out with dynamic_cast.
QList<QObject*> Hovedmeny2::apneVinduer() const
{
    QList<QObject*> out;
    for (QMdiSubWindow* sw : m_mdi->subWindowList())
        if (sw->widget())
            out.append(sw->widget());
    // Modeless work windows that stand on their own.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible() && !out.contains(w))
            out.append(w);
    return out;
}

// A pool below 1 is ignored. Above the count it is clamped only while the count is known: with
// AntallPuljer 4, pool 7 becomes 4; with AntallPuljer 0 it stays 7.
void Hovedmeny2::byttPulje(int pulje)
{
    if (pulje < 1)
        return;
    if (m_state.AntallPuljer > 0 && pulje > m_state.AntallPuljer)
        pulje = m_state.AntallPuljer;
    // The window list is taken once, so the same windows are told both forlaterPulje and
    // puljeByttet.
    const QList<QObject*> vinduer = apneVinduer();
    // Told before AktivPulje changes, so the windows still see the pool being left.
    if (m_state.tournamentOpen())
        for (QObject* o : vinduer)
            if (auto* p = dynamic_cast<PuljeVindu*>(o))
                p->forlaterPulje();
    m_state.AktivPulje = pulje;
    // Uses the default handling of empty fields; turneringApnet passes TommeFelt::Beholdes
    // instead.
    lesPuljeInnstillinger(m_state);
    settListeTekst();
    visTypeSpill();
    for (QObject* o : vinduer)
        if (auto* p = dynamic_cast<PuljeVindu*>(o))
            p->puljeByttet();
    emit puljeEndret(pulje);
}

void Hovedmeny2::pil(bool neste)
{
    // Utdata is set even when the steps below return without changing pools.
    m_state.Utdata = QStringLiteral("Skjerm");
    if (m_state.Cupmodus) {
        // In cup mode a missing tournament gives a warning; in series mode below, it returns
        // silently.
        if (!sjekkTurnering())
            return;
        m_state.ByttetMedPil = true;
        // Emitted before AktivCupPulje changes, so listeners still see the pool being left.
        emit cupPuljeForlates();
        // The count is at least 1, so nestePulje and forrigePulje never get a count of 0.
        const int n = std::max(1, m_state.AntallCupPuljer);
        m_state.AktivCupPulje = neste ? nestePulje(m_state.AktivCupPulje, n) : forrigePulje(m_state.AktivCupPulje, n);
        settListeTekst();
        emit cupPuljeEndret(m_state.AktivCupPulje);
        return;
    }
    if (!m_state.tournamentOpen())
        return;
    const int n = std::max(1, m_state.AntallPuljer);
    byttPulje(neste ? nestePulje(m_state.AktivPulje, n) : forrigePulje(m_state.AktivPulje, n));
}

void Hovedmeny2::velgFraListe(int index)
{
    // m_fyller ignores calls that arrive while the lists are being refilled or reset, and -1 means
    // no item.
    if (m_fyller || index < 0)
        return;
    if (m_state.Cupmodus) {
        if (!sjekkTurnering()) {
            // Puts the list back to the active pool's text, so it does not keep showing the
            // refused choice.
            settListeTekst();
            return;
        }
        m_state.ByttetMedPil = false;
        // List indexes start at 0 and pools at 1, so index 2 selects pool 3.
        m_state.AktivCupPulje = index + 1;
        settListeTekst();
        emit cupPuljeEndret(m_state.AktivCupPulje);
        return;
    }
    if (!m_state.tournamentOpen()) {
        settListeTekst();
        return;
    }
    byttPulje(index + 1);
}

void Hovedmeny2::fyllPuljelister()
{
    // m_fyller is set while the lists are cleared and refilled, so velgFraListe ignores anything
    // that reaches it meanwhile.
    m_fyller = true;
    m_combo1->clear();
    m_gCombo1->clear();
    // With no tournament open the lists stay empty, and settListeTekst then shows the pool only as
    // text.
    const int n = m_state.tournamentOpen() ? m_state.AntallPuljer : 0;
    for (int p = 1; p <= n; ++p) {
        m_combo1->addItem(puljeTekstLiten(p));
        m_gCombo1->addItem(puljeTekstStor(m_state, p));
    }
    m_fyller = false;
    settListeTekst();
}

// The lists show the current pool; a pool outside the list is shown as text alone.
void Hovedmeny2::settListeTekst()
{
    // m_fyller is raised again because the index changes below must not act as the user's choice.
    m_fyller = true;
    auto vis = [](QComboBox* c, int index, const QString& tekst) {
        // An item is selected only if its index is in range and its text equals the expected text.
        // For example, pool 3 with only 2 items is out of range and is shown as text alone.
        if (index >= 0 && index < c->count() && c->itemText(index) == tekst) {
            c->setEditable(false);
            c->setCurrentIndex(index);
        } else {
            c->setEditable(true);
            c->setCurrentIndex(-1);
            c->setEditText(tekst);
            // lineEdit() exists only once the box is editable, so this must follow
            // setEditable(true). Read-only keeps the shown text from being typed over.
            c->lineEdit()->setReadOnly(true);
        }
    };
    if (m_state.Cupmodus) {
        // Cup mode always passes -1, so a cup pool is always shown as text alone and never as a
        // list item.
        vis(m_combo1, -1, cupPuljeTekst(m_state.AktivCupPulje));
        vis(m_gCombo1, -1, cupPuljeTekst(m_state.AktivCupPulje));
    } else {
        vis(m_combo1, m_state.AktivPulje - 1, puljeTekstLiten(m_state.AktivPulje));
        vis(m_gCombo1, m_state.AktivPulje - 1, puljeTekstStor(m_state, m_state.AktivPulje));
    }
    m_fyller = false;
}

void Hovedmeny2::visTypeSpill()
{
    m_tTypeSpill->setText(m_state.AktivTypeSpill);
    // Only the exact value "Individuelt" selects the individual text; any other value, the empty
    // one included, shows the team-play text.
    m_tTypeSpill2->setText(m_state.Spilleform == QLatin1String("Individuelt") ? m_state.tabelltekster.TekstIndividuelt
                                                                             : m_state.tabelltekster.TekstLagspill);
}

void Hovedmeny2::Sett_Menytekster()
{
    // Ranking, the referee menu and the referee button are shown only in Norwegian.
    const bool norsk = m_state.Sprak == SprakNorsk;
    kommando(QStringLiteral("G_Ranking"))->setVisible(norsk);
    kommando(QStringLiteral("G_Dommere"))->setVisible(norsk);
    kommando(QStringLiteral("mnuDommere"))->setVisible(norsk);
    // The popup exists only after its first right-click, and visPopup keeps it alive from then on.
    if (m_popup)
        m_popup->settSprak(m_state.Sprak);
    // The pool lists and type texts are rebuilt from the state, which the callers have just reset
    // for the current language.
    fyllPuljelister();
    visTypeSpill();
}

void Hovedmeny2::settModusEgenskaper(bool cup)
{
    if (cup) {
        // Cup mode turns both pool lists off and the arrow and print buttons on. Series mode below
        // only disables Printer and shows Combo1; changeEvent turns Combo1 back on when the window
        // becomes active.
        m_combo1->setEnabled(false);
        m_gCombo1->setEnabled(false);
        for (const char* n : {"HPil", "VPIL", "G_HPIL", "G_VPIL", "Printer", "G_Printer"})
            kommando(QString::fromUtf8(n))->setEnabled(true);
    } else {
        m_combo1->setVisible(true);
        kommando(QStringLiteral("Printer"))->setEnabled(false);
    }
    kommando(QStringLiteral("VisRes"))->setVisible(!cup);
    kommando(QStringLiteral("G_VisRes"))->setVisible(!cup);
    settBakgrunn(m_picture1, cup ? Gul : Gronn);
    const QColor farge = cup ? Gul : Oliven;
    // An action sits on one bar only, so widgetForAction gives null on the other bar and that bar
    // is skipped; Fil, for example, is coloured only on Picture1. Ny is not in this list and keeps
    // its style.
    for (const char* n : {"Fil", "Disk", "Printer", "Res", "Kampopp", "VPIL", "HPil", "VisRes", "Hjelp", "G_Fil",
                          "G_Printer", "G_Res", "G_Kampopp", "G_VPIL", "G_HPIL", "G_VisRes", "G_Hjelp"}) {
        QAction* a = kommando(QString::fromUtf8(n));
        for (QToolBar* bar : {m_picture1, m_picture2})
            if (QWidget* w = bar->widgetForAction(a))
                settBakgrunn(w, farge);
    }
    // The static_casts give the initializer list a single element type, QWidget*.
    for (QWidget* w : {static_cast<QWidget*>(m_combo1), static_cast<QWidget*>(m_combo2),
                       static_cast<QWidget*>(m_fsize), static_cast<QWidget*>(m_tTypeSpill),
                       static_cast<QWidget*>(m_tTypeSpill2), static_cast<QWidget*>(m_gCombo1), m_ssFrame1})
        settBakgrunn(w, farge);

    // Cupspill is offered only in series mode, and only when the configuration allows cup play.
    kommando(QStringLiteral("Cupspill"))->setVisible(!cup && m_state.konfig.cupspill);
    kommando(QStringLiteral("HentCupLag"))->setVisible(cup);
    kommando(QStringLiteral("FilAvsluttCup"))->setEnabled(cup);
    kommando(QStringLiteral("TdataInnleggRes"))->setVisible(!cup);
    kommando(QStringLiteral("VisTabeller"))->setVisible(!cup);
    kommando(QStringLiteral("Cup_Res"))->setVisible(cup);
    kommando(QStringLiteral("ReturSeriespill"))->setVisible(cup);
    kommando(QStringLiteral("Cup_PuljeData"))->setVisible(cup);
    kommando(QStringLiteral("Mellom_Spill"))->setVisible(!cup && m_state.MellomspillAktiv);
    // In series mode this is made visible; cup mode leaves its visibility as it was.
    if (!cup)
        kommando(QStringLiteral("EndringTurneringsdata"))->setVisible(true);

    // Help topics of the entries that differ between the modes.
    const std::pair<const char*, std::pair<int, int>> emner[] = {
        {"EndringTurneringsdata", {100, 40}}, {"FilNyTurnering", {72, 11}},  {"FilHentFil", {73, 12}},
        {"FilLagreFilSom", {74, 14}},         {"TdataGrunndata", {80, 21}}, {"TdataInnleggingLag", {82, 22}}};
    for (const auto& [n, id] : emner)
        kommando(QString::fromUtf8(n))->setProperty("HelpContextID", cup ? id.first : id.second);
    // The pool lists show cup texts in cup mode and series texts otherwise, so they are reset
    // after a mode change.
    settListeTekst();
    visVerktoylinje();
}

// Exactly one bar is visible. With storVerktoylinje on in series mode, Picture2 shows; in cup mode
// Picture1 shows whatever the setting.
void Hovedmeny2::visVerktoylinje()
{
    // Cup play works on the small tool bar; the large one comes back with series play.
    const bool stor = m_state.konfig.storVerktoylinje && !m_state.Cupmodus;
    m_picture2->setVisible(stor);
    m_picture1->setVisible(!stor);
}

void Hovedmeny2::visPopup(const QString& tekst)
{
    // Created once, on the first right-click. WA_DeleteOnClose is off, so closing the popup only
    // hides it and m_popup stays valid for Sett_Menytekster.
    if (!m_popup) {
        m_popup = new POPUP(m_state.Sprak, this);
        m_popup->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    m_popup->visTekst(tekst);
}

bool Hovedmeny2::eventFilter(QObject* o, QEvent* e)
{
    // A right press on a button with a help text shows that text and is consumed, so the button
    // does not react to it. Any other event, or a button with no text, goes on as usual.
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        const auto it = m_hjelpetekster.constFind(o);
        if (it != m_hjelpetekster.constEnd()) {
            visPopup(it.value());
            return true;
        }
    }
    return QMainWindow::eventFilter(o, e);
}

void Hovedmeny2::Avslutt()
{
    // Ending the program closes the tournament and every window: not while a
    // message box is up, whose code still works on them.
    lukkArbeidsvindu(this);
}

// Subwindows close first, then avslutter is emitted, then the tournament is closed. Databasefil is
// cleared, so sjekkTurnering from then on reports no tournament, and the remaining visible windows
// are closed. The close is accepted in every case.
void Hovedmeny2::closeEvent(QCloseEvent* e)
{
    m_mdi->closeAllSubWindows();
    emit avslutter();
    // Every database handle closes with its owner; the tournament's goes here.
    m_state.tournament.close();
    m_state.Databasefil.clear();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible())
            w->close();
    e->accept();
}

void Hovedmeny2::changeEvent(QEvent* e)
{
    // The setup window disables the small pool list; it comes back with the
    // main window (cup mode keeps it off).
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && !m_state.Cupmodus)
        m_combo1->setEnabled(true);
    QMainWindow::changeEvent(e);
}

Konfig* Hovedmeny2::konfigVindu()
{
    // One configuration window per main window, created on first use. Its endret signal brings the
    // tool bars and the mode settings up to date.
    if (!m_konfig) {
        m_konfig = new Konfig(m_state, m_meldinger, this);
        connect(m_konfig, &Konfig::endret, this, [this] {
            visVerktoylinje();
            settModusEgenskaper(m_state.Cupmodus);
        });
    }
    return m_konfig;
}

void Hovedmeny2::visKonfig()
{
    Konfig* k = konfigVindu();
    k->show();
    k->raise();
    k->activateWindow();
}

void Hovedmeny2::visSprakvalg()
{
    // A new language dialog is made on each call and freed when it closes. Its sprakValgt signal
    // goes to sprakEndret.
    auto* d = new frmSprak(m_state, m_meldinger, m_innstillingsfil, this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    connect(d, &frmSprak::sprakValgt, this, &Hovedmeny2::sprakEndret);
    d->open();
}

void Hovedmeny2::sprakEndret()
{
    // Qt's own translations are switched first, then the program texts are rebuilt. sprakByttet is
    // emitted last, so listeners see the new texts.
    brukQtOversettelse(m_state.Sprak);
    Sett_Tabelltekster(m_state);
    Sett_Resultatmeldinger(m_state);
    Melding_Apne_Turnering(m_state);
    Sett_Menytekster();
    emit sprakByttet();
}

void Hovedmeny2::visHjelp(int helpContextId)
{
    // Created on first use, then reused, so the help page keeps its window between calls.
    if (!m_hjelp)
        m_hjelp = new Hjelpevindu(this);
    m_hjelp->visEmne(helpContextId);
}

void Hovedmeny2::visOm()
{
    // KV_VERSION must expand to a string literal, since QStringLiteral wraps it at compile time.
    m_meldinger.show(MsgIcon::Information, QStringLiteral("Om Kvelmora"),
                     QStringLiteral("Kvelmora\nVersjon ") + QStringLiteral(KV_VERSION)
                         + QStringLiteral("\n\nTurneringsprogram for puljespill og cup: lag og puljer, "
                                          "kampoppsett og dommerkort, resultater og tabeller, dommere og ranking."));
}

void Hovedmeny2::visSystemdata()
{
    // The resolution is measured once and kept in the state. With no primary screen it stays
    // empty, and the next call tries again.
    if (m_state.Skjermopplosning.isEmpty())
        if (QScreen* s = QGuiApplication::primaryScreen())
            m_state.Skjermopplosning = opplosningTekst(s->size().width(), s->size().height());
    m_meldinger.show(MsgIcon::Information, QStringLiteral("Systemdata"),
                     QStringLiteral("Operativsystem: ") + QSysInfo::prettyProductName()
                         + QStringLiteral("\nSkjermoppløsning: ") + m_state.Skjermopplosning
                         + QStringLiteral("\nProgramversjon: ") + QStringLiteral(KV_VERSION));
}

void Hovedmeny2::visStrekkodetest()
{
    // A new test window is made on each call, standing as its own window and freed when it closes.
    auto* w = new frmTestStrekkode(m_state, m_meldinger, this);
    w->setWindowFlags(EgetVindu);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
}

QPrinter& Hovedmeny2::skriver()
{
    // One printer per window, created on first use and kept, so page settings made in the dialog
    // carry over to later calls.
    if (!m_skriver)
        m_skriver = std::make_unique<QPrinter>();
    return *m_skriver;
}

PrinterService& Hovedmeny2::skrivere()
{
    // A service is created only while m_skrivere is null. The system printer service made here is
    // owned by m_systemskrivere, and m_skrivere only points to it.
    if (!m_skrivere) {
        m_systemskrivere = std::make_unique<SystemPrinters>();
        m_skrivere = m_systemskrivere.get();
    }
    return *m_skrivere;
}

void Hovedmeny2::velgSkrift()
{
    // With no stored font name the dialog starts at Arial, at the stored size.
    QFont start(m_state.Skriftnavn.isEmpty() ? QStringLiteral("Arial") : m_state.Skriftnavn);
    start.setPointSizeF(m_state.FontSize);
    const std::optional<QFont> valgt = skriftdialog(start);
    if (!valgt)
        return;
    // The size is kept within 8 to 12 points: 14 becomes 12 and 6 becomes 8. A font that has no
    // point size (pointSizeF at most 0) counts as 10.
    const double storrelse = std::clamp(valgt->pointSizeF() > 0 ? valgt->pointSizeF() : 10.0, 8.0, 12.0);
    m_state.FontSize = storrelse;
    // An empty family keeps the old name, and Combo2 then keeps its old item.
    if (!valgt->family().isEmpty()) {
        m_state.Skriftnavn = valgt->family();
        m_combo2->clear();
        m_combo2->addItem(m_state.Skriftnavn);
    }
    m_fsize->setText(QString::number(storrelse));
}

void Hovedmeny2::velgSkriveroppsett()
{
    // The dialog's answer is ignored, and Combo2 is emptied either way.
    skriveroppsettdialog(skriver());
    m_combo2->clear();
}

} // namespace kv
