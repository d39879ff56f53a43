/*
 * Runs the ranking window, which covers: choosing a sport, group and class; entering, changing and
 * deleting entries; moving players into a selection list; printing; opening the import windows;
 * and starting the seeding into pools. Most of the work is done by free functions on the database.
 * The window reads its fields into them, refills its two grids afterwards, and runs every handler
 * that reaches the database through vern. m_state.AktivRankingKlasse is the class all handlers act
 * on, and it must be set before the grids are refilled. KlasseSpilleform is the play form that the
 * headings, the field labels and the saves follow. The mode options decide which buttons are
 * enabled and what a click on the class grid does.
 */
#include "ranking/ui/ranking.h"

#include "shell/ui/vinduhjelp.h"
#include "app/appstate.h"
#include "app/errorboundary.h"
#include "app/messageservice.h"
#include "app/numtext.h"
#include "database/database.h"
#include "ranking/klassedata.h"
#include "ranking/klasser.h"
#include "ranking/rankingimport.h"
#include "ranking/seeding.h"
#include "ranking/ui/hentranking.h"
#include "ranking/rankingutskrift.h"
#include "ranking/utvalg.h"
#include "printing/ui/printercanvas.h"
#include "shell/ui/ventepeker.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace kv {

namespace {

// This is the default text of the transfer button, put back by every mode except the two transfer
// modes.
const QString Overfor = QString::fromUtf8("Overfør spillere fra Rankingliste  til puljer");

// Widths are given in twips; the screen has 15 to a pixel.
int px(double twips)
{
    // Rounds to the nearest pixel: 1500 twips give 100, 1507 give 100 and 1508 give 101.
    return int(std::lround(twips / 15.0));
}

QTableWidget* lagRankinggrid(const char* navn, const QString& etikett, QWidget* parent)
{
    auto* g = lagGrid(QString::fromLatin1(navn), etikett, parent);
    // The team-play club column is all but closed.
    g->horizontalHeader()->setMinimumSectionSize(1);
    g->setColumnCount(6);
    return g;
}

// A box with a list and a text of its own: choosing from the list is its Click;
// the text that the window writes into it is display only.
QComboBox* lagCombo(const QString& navn, const QString& etikett, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(navn);
    c->setAccessibleName(etikett);
    // The box is editable so that any text can be shown, and NoInsert keeps typed text from ever
    // becoming an item.
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMaxVisibleItems(12);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(22);
    return c;
}

void settTekst(QComboBox* c, const QString& tekst)
{
    // The box's signals are blocked while its text is written, so showing a text runs no handler.
    const QSignalBlocker blokk(c);
    c->setEditText(tekst);
}

// An option is taken out of its family without choosing another.
void fravelg(QRadioButton* o)
{
    if (!o->isChecked())
        return;
    // A checked auto-exclusive button ignores setChecked(false), so exclusivity is switched off
    // around the change and back on after it.
    o->setAutoExclusive(false);
    o->setChecked(false);
    o->setAutoExclusive(true);
}

Qt::Alignment justering(int kolonne)
{
    // Nr, the ranking number and the drawn number are centred; the names and the club are left
    // aligned.
    return kolonne == 0 || kolonne >= 4 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
}

Gridrad celler(const QTableWidget* g, int rad)
{
    Gridrad out;
    // A cell with no item reads as empty text.
    for (int k = 0; k < 6; ++k)
        if (const QTableWidgetItem* i = g->item(rad, k))
            out[k] = i->text();
    return out;
}

void settRad(QTableWidget* g, int rad, const Gridrad& celler)
{
    for (int k = 0; k < 6; ++k) {
        // Every cell gets a fresh item; setItem deletes the item it replaces.
        auto* i = new QTableWidgetItem(celler[k]);
        i->setTextAlignment(justering(k));
        g->setItem(rad, k, i);
    }
}

void settBredder(QTableWidget* g, const std::array<int, 6>& twips)
{
    for (int k = 0; k < 6; ++k) {
        int bredde = px(twips[k]);
        // A heading in the font in use stays readable.
        if (const QTableWidgetItem* o = g->item(0, k); o && !o->text().isEmpty())
            bredde = std::max(bredde, QFontMetrics(o->font()).horizontalAdvance(o->text()) + 8);
        // A heading is never cut off. A 600-twip column (40 px) whose heading needs 52 px becomes
        // 60 px wide.
        g->setColumnWidth(k, bredde);
    }
}

} // namespace

void Slippboks::mouseReleaseEvent(QMouseEvent* e)
{
    QCheckBox::mouseReleaseEvent(e);
    // Emits only for a mouse release inside the box, after the base class has toggled it. A toggle
    // from the keyboard does not emit.
    if (rect().contains(e->position().toPoint()))
        emit sluppet();
}

// Every event that reaches the database runs inside the program's error boundary.
template <class F>
void Ranking::vern(F&& f)
{
    runGuarded(m_state, m_meldinger, std::forward<F>(f));
}

Ranking::Ranking(AppState& state, MessageService& meldinger, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
    , m_meldinger(meldinger)
{
    setObjectName(QStringLiteral("Ranking"));
    setWindowTitle(QStringLiteral("Ranking"));
    lagKontroller();
    vern([this] { lastInn(); });
    // The window belongs to the tournament it was opened on.
    connect(&m_state.tournament, &Tournament::tournamentReplaced, this, [this] {
        lukkArbeidsvindu(this);
    });
}

Ranking::~Ranking() = default;

void Ranking::lagKontroller()
{
    Text9 = lagTekst("Text9", QStringLiteral("Administrasjon av Rankinglister"), this);
    Text9->setText(QStringLiteral("Administrasjon av Rankinglister"));
    Text9->setReadOnly(true);
    Text9->setFocusPolicy(Qt::NoFocus);
    Text9->setAlignment(Qt::AlignCenter);
    {
        QFont f = Text9->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.25);
        Text9->setFont(f);
        QPalette p = Text9->palette();
        p.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
        Text9->setPalette(p);
    }

    // ---- the class choice
    Label12 = lagEtikett("Label12", QStringLiteral("Boccia eller Curling:"), this);
    Combo2 = lagCombo(QStringLiteral("Combo2"), QStringLiteral("Boccia eller Curling:"), this);
    Frame3 = new QGroupBox(QStringLiteral("Boccia"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Option9 = lagValg("Option9", QStringLiteral("Senior"), Frame3);
    Option10 = lagValg("Option10", QStringLiteral("Junior"), Frame3);
    Option9->setChecked(true);
    auto* f3 = new QHBoxLayout(Frame3);
    f3->addWidget(Option9);
    f3->addWidget(Option10);
    f3->addStretch(1);
    Frame4 = new QGroupBox(QStringLiteral("Curling"), this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    Option12 = lagValg("Option12", QStringLiteral("Herrer"), Frame4);
    Option13 = lagValg("Option13", QStringLiteral("Damer"), Frame4);
    Option14 = lagValg("Option14", QStringLiteral("Junior"), Frame4);
    Option12->setChecked(true);
    auto* f4 = new QHBoxLayout(Frame4);
    f4->addWidget(Option12);
    f4->addWidget(Option13);
    f4->addWidget(Option14);
    f4->addStretch(1);
    Frame4->hide();
    Label9 = lagEtikett("Label9", QStringLiteral("Klasse:"), this);
    // Five class boxes share one grid cell. Each holds one group's classes, and only one box is
    // shown at a time.
    for (int i = 0; i < 5; ++i) {
        Combo1[i] = lagCombo(QStringLiteral("Combo1(%1)").arg(i), QStringLiteral("Klasse:"), this);
        settTekst(Combo1[i], QStringLiteral("Ranking klasse"));
    }
    Label11 = lagEtikett("Label11", QStringLiteral("Velg liste:"), this);
    Combo3 = lagCombo(QStringLiteral("Combo3"), QStringLiteral("Velg liste:"), this);
    Label1 = lagEtikett("Label1", QStringLiteral("Klasse/ListeNr:"), this);
    Text5 = lagTekst("Text5", QStringLiteral("Klasse/ListeNr:"), this);
    Text5->setEnabled(false);
    Text5->setMaximumWidth(60);
    Label6 = lagEtikett("Label6", QStringLiteral("Klasse Navn"), this);
    Text6 = lagTekst("Text6", QStringLiteral("Klasse Navn"), this);
    Text6->setEnabled(false);

    auto* klasse = new QGridLayout;
    klasse->addWidget(Label12, 0, 0);
    klasse->addWidget(Combo2, 0, 1);
    klasse->addWidget(Frame3, 1, 0, 1, 2);
    // Frame3 and Frame4 take the same cell; the chosen sport decides which one is visible.
    klasse->addWidget(Frame4, 1, 0, 1, 2);
    klasse->addWidget(Label9, 2, 0);
    for (QComboBox* c : Combo1)
        klasse->addWidget(c, 2, 1);
    klasse->addWidget(Label11, 3, 0);
    klasse->addWidget(Combo3, 3, 1);
    klasse->addWidget(Label1, 4, 0);
    auto* nrOgNavn = new QHBoxLayout;
    nrOgNavn->addWidget(Text5);
    nrOgNavn->addWidget(Label6);
    nrOgNavn->addWidget(Text6, 1);
    klasse->addLayout(nrOgNavn, 4, 1);
    klasse->setColumnStretch(1, 1);

    // ---- a player or team
    Label2 = lagEtikett("Label2", QStringLiteral("Fornavn"), this);
    Text1 = lagTekst("Text1", QStringLiteral("Fornavn"), this);
    Label3 = lagEtikett("Label3", QStringLiteral("Etternavn"), this);
    Text2 = lagTekst("Text2", QStringLiteral("Etternavn"), this);
    Label5 = lagEtikett("Label5", QStringLiteral("Klubb/Lag"), this);
    Text3 = lagTekst("Text3", QStringLiteral("Klubb/Lag"), this);
    Label4 = lagEtikett("Label4", QStringLiteral("Ranking Nr"), this);
    Text4 = lagTekst("Text4", QStringLiteral("Ranking Nr"), this);
    Label10 = lagEtikett("Label10", QStringLiteral("Trukket Nr"), this);
    Text10 = lagTekst("Text10", QStringLiteral("Trukket Nr"), this);
    for (QLineEdit* t : {Text4, Text10})
        t->setMaximumWidth(70);
    SSCommand4 = lagKnapp("SSCommand4", QStringLiteral("Lagre Lag/Spiller i Rankingliste"), this);
    SSCommand5 = lagKnapp("SSCommand5", QStringLiteral("Slette Lag/Spiller fra Rankingliste"), this);
    auto* spiller = new QGridLayout;
    const std::pair<QLabel*, QLineEdit*> felt[] = {
        {Label2, Text1}, {Label3, Text2}, {Label5, Text3}, {Label4, Text4}, {Label10, Text10}};
    for (int i = 0; i < 5; ++i) {
        spiller->addWidget(felt[i].first, i, 0);
        spiller->addWidget(felt[i].second, i, 1);
    }
    spiller->addWidget(SSCommand4, 5, 0, 1, 2);
    spiller->addWidget(SSCommand5, 6, 0, 1, 2);
    spiller->setColumnStretch(1, 1);
    spiller->setRowStretch(7, 1);

    // ---- the class options and the modes
    Frame2 = new QGroupBox(QStringLiteral("Type Spill"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Option7 = lagValg("Option7", QStringLiteral("Individuelt spill"), Frame2);
    Option8 = lagValg("Option8", QStringLiteral("Lagspill"), Frame2);
    Option7->setChecked(true);
    Check1 = new Slippboks(QStringLiteral("Tie-Break ved uavgjort resultat"), Frame2);
    Check1->setObjectName(QStringLiteral("Check1"));
    auto* f2 = new QGridLayout(Frame2);
    f2->addWidget(Option7, 0, 0);
    f2->addWidget(Option8, 0, 1);
    f2->addWidget(Check1, 1, 0, 1, 2);
    f2->setColumnStretch(2, 1);
    f2->setVerticalSpacing(2);
    f2->setContentsMargins(9, 4, 9, 4);

    Frame1 = new QGroupBox(QStringLiteral("Opsjoner"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Option1 = lagValg("Option1", QStringLiteral("Registrere ny spiller i Rankingliste"), Frame1);
    Option2 = lagValg("Option2", QString::fromUtf8("Endre på eksisterende spiller"), Frame1);
    Option4 = lagValg("Option4", QStringLiteral("Slette spiller fra Rankingliste"), Frame1);
    Option3 = lagValg("Option3", QStringLiteral("Rapporter"), Frame1);
    Option6 = lagValg("Option6", QStringLiteral("Import av Rankingliste"), Frame1);
    Option5 = lagValg("Option5", QString::fromUtf8("Velg/overfør spillere fra Rankingliste"), Frame1);
    Option11 = lagValg("Option11", QString::fromUtf8("Overfør alle spillere fra Rankingliste"), Frame1);
    Option1->setChecked(true);
    auto* f1 = new QVBoxLayout(Frame1);
    f1->setSpacing(0);
    f1->setContentsMargins(9, 4, 9, 4);
    for (QRadioButton* o : {Option1, Option2, Option4, Option3, Option6, Option5, Option11})
        f1->addWidget(o);

    SSCommand6 = lagKnapp("SSCommand6", QStringLiteral("Skriftelig Rapport av Rankingliste"), this);
    SSCommand9 = lagKnapp("SSCommand9", QStringLiteral("Importer Rankingliste fra annen Turnering"), this);
    SSCommand2 = lagKnapp("SSCommand2", QStringLiteral("Importer Rankingliste fra Forbundet"), this);
    SSCommand1 = lagKnapp("SSCommand1", QStringLiteral("  Ferdig"), this);
    SSCommand11 = lagKnapp("SSCommand11", QStringLiteral("Lagre Type spill i listedata"), this);
    // The button is hidden, yet its click still stores the class options and it stays in the tab
    // order.
    SSCommand11->hide();
    // Above the grids: the class with its options, the entry fields, the modes.
    auto* venstre = new QVBoxLayout;
    venstre->addLayout(klasse);
    venstre->addStretch(1);
    auto* hoyre = new QVBoxLayout;
    hoyre->addWidget(Frame1);
    hoyre->addWidget(Frame2);
    hoyre->addStretch(1);
    // Below the class grid: the printout, the imports and the way out.
    auto* knapper = new QGridLayout;
    knapper->addWidget(SSCommand6, 0, 0);
    knapper->addWidget(SSCommand1, 0, 1);
    knapper->addWidget(SSCommand9, 1, 0);
    knapper->addWidget(SSCommand2, 1, 1);

    // ---- the grids and the transfer panel
    MSFlexGrid1 = lagRankinggrid("MSFlexGrid1", QStringLiteral("Rankingliste"), this);
    SSPanel1 = new QGroupBox(QString::fromUtf8("Overføring av spillere til puljer"), this);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    MSFlexGrid2 = lagRankinggrid("MSFlexGrid2", QStringLiteral("Utvalgte spillere"), SSPanel1);
    SSCommand7 = lagKnapp("SSCommand7", QStringLiteral("Tilbakestill alle utvalgte spillere"), SSPanel1);
    SSCommand10 = lagKnapp("SSCommand10", QStringLiteral("Tilbakestill 1 utvalgt spiller"), SSPanel1);
    Label7 = lagEtikett("Label7", QStringLiteral("Puljer:"), SSPanel1);
    Text8 = lagTekst("Text8", QStringLiteral("Puljer:"), SSPanel1);
    // The list defaults to four pools.
    Text8->setText(QStringLiteral("1,2,3,4"));
    Label8 = lagEtikett("Label8", QString(), SSPanel1);
    Label8->setWordWrap(true);
    Label8->setMinimumHeight(Label8->fontMetrics().lineSpacing() * 3);
    Label8->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SSCommand8 = lagKnapp("SSCommand8", Overfor, SSPanel1);
    auto* panel = new QVBoxLayout(SSPanel1);
    panel->addWidget(MSFlexGrid2, 1);
    auto* tilbake = new QHBoxLayout;
    tilbake->addWidget(SSCommand7);
    tilbake->addWidget(SSCommand10);
    panel->addLayout(tilbake);
    auto* puljer = new QHBoxLayout;
    puljer->addWidget(Label7);
    puljer->addWidget(Text8, 1);
    panel->addLayout(puljer);
    panel->addWidget(Label8);
    panel->addWidget(SSCommand8);

    auto* topp = new QHBoxLayout;
    topp->addLayout(venstre, 4);
    topp->addSpacing(12);
    topp->addLayout(spiller, 3);
    topp->addSpacing(12);
    topp->addLayout(hoyre, 3);
    auto* klassegrid = new QVBoxLayout;
    klassegrid->addWidget(MSFlexGrid1, 1);
    klassegrid->addLayout(knapper);
    auto* bunn = new QHBoxLayout;
    bunn->addLayout(klassegrid, 5);
    bunn->addWidget(SSPanel1, 4);
    auto* hele = new QVBoxLayout(this);
    hele->addWidget(Text9);
    hele->addLayout(topp);
    hele->addLayout(bunn, 1);
    // Tab goes in the order the window is read: above the grids the class
    // column, the player column and the modes column, each from top to bottom
    // (of the two frames that take turns at one place, both where it stands);
    // below them the class grid with its buttons row by row, then the
    // transfer panel.
    tabRekke({Combo2, Option9, Option10, Option12, Option13, Option14, Combo1[0], Combo1[1], Combo1[2], Combo1[3],
              Combo1[4], Combo3, Text5, Text6, Text1, Text2, Text3, Text4, Text10, SSCommand4, SSCommand5, Option1,
              Option2, Option4, Option3, Option6, Option5, Option11, Option7, Option8, Check1, SSCommand11, MSFlexGrid1,
              SSCommand6, SSCommand1, SSCommand9, SSCommand2, MSFlexGrid2, SSCommand7, SSCommand10, Text8, SSCommand8});

    // ---- events
    auto medVern = [this](auto fn) { return [this, fn](auto&&...) { vern(fn); }; };
    // medVern wraps a handler so that the signal's arguments are dropped and it runs through vern.
    // clicked comes only from the user, so an option checked from code reaches klikk through velg
    // instead.
    for (QRadioButton* o : {Option1, Option2, Option3, Option4, Option5, Option6, Option11, Option7, Option8, Option9,
                            Option10, Option12, Option13, Option14})
        connect(o, &QRadioButton::clicked, this, medVern([this, o] { klikk(o); }));
    // The filter stores the play form on the press, before the click reaches klikk.
    for (QRadioButton* o : {Option7, Option8})
        o->installEventFilter(this);
    // Check1 stores the options only on a mouse release inside it.
    connect(Check1, &Slippboks::sluppet, this, medVern([this] { Lagre_Klasseopsjoner(); }));
    connect(SSCommand11, &QPushButton::clicked, this, medVern([this] { Lagre_Klasseopsjoner(); }));
    connect(Combo2, &QComboBox::activated, this, medVern([this] { sportValgt(); }));
    for (int i = 0; i < 5; ++i)
        connect(Combo1[i], &QComboBox::activated, this,
                [this, i](int indeks) { vern([this, i, indeks] { klasseboksValgt(i, indeks); }); });
    connect(Combo3, &QComboBox::activated, this, [this](int indeks) { vern([this, indeks] { listeValgt(indeks); }); });
    connect(MSFlexGrid1, &QTableWidget::cellClicked, this,
            [this](int rad, int) { vern([this, rad] { klassegridKlikket(rad); }); });
    // Row 0 holds the headings; a click there keeps the earlier pick.
    connect(MSFlexGrid2, &QTableWidget::cellClicked, this, [this](int rad, int) {
        if (rad >= 1)
            ValgtUtvalgsrad = rad;
    });
    connect(SSCommand4, &QPushButton::clicked, this, medVern([this] { lagre(); }));
    connect(SSCommand5, &QPushButton::clicked, this, medVern([this] { slett(); }));
    connect(SSCommand7, &QPushButton::clicked, this, medVern([this] { tilbakestillUtvalg(); }));
    connect(SSCommand10, &QPushButton::clicked, this, medVern([this] { taTilbake(); }));
    connect(SSCommand8, &QPushButton::clicked, this, medVern([this] { overfor(); }));
    connect(SSCommand9, &QPushButton::clicked, this, medVern([this] { importer(false); }));
    connect(SSCommand2, &QPushButton::clicked, this, medVern([this] { importer(true); }));
    connect(SSCommand6, &QPushButton::clicked, this, medVern([this] { skrivUt(); }));
    connect(SSCommand1, &QPushButton::clicked, this, [this] {
        lukkArbeidsvindu(this);
    });
    for (QLineEdit* t : {Text4, Text10})
        connect(t, &QLineEdit::textChanged, this, [this, t](const QString& s) {
            // m_trimmer stops the setText below from trimming again through its own textChanged. "
            // 12 " becomes "12".
            if (m_trimmer || s.trimmed() == s)
                return;
            m_trimmer = true;
            t->setText(s.trimmed());
            m_trimmer = false;
        });
}

void Ranking::lastInn()
{
    // The window opens on class 1, with the stored play form, or individual play when the class
    // has no data.
    m_state.AktivRankingKlasse = 1;
    MSFlexGrid1->setColumnCount(6);
    MSFlexGrid1->setRowCount(1);
    const auto k = lesKlassedata(m_state.db(), 1);
    KlasseSpilleform = k ? lagretSpilleform(*k) : IndividueltSpill;
    oppsett(KlasseSpilleform != IndividueltSpill, Anledning::Lasting, erLagspill(KlasseSpilleform));
    // Each ranking class goes into the box of its group, with its number as item data for
    // klasseboksValgt.
    for (const Rankingklasse& r : rankingklasser())
        Combo1[static_cast<int>(gruppeFor(r.KlasseNr))]->addItem(r.kort(), r.KlasseNr);
    for (QComboBox* c : Combo1)
        settTekst(c, QStringLiteral("Ranking klasse"));
    Combo2->addItem(QStringLiteral("BOCCIA"));
    Combo2->addItem(QStringLiteral("CURLING"));
    settTekst(Combo2, QStringLiteral("BOCCIA"));
    // Only the first box stays visible, and Fyll_Bocciaklasser fills the list box for the checked
    // Senior option, classes 1 to 10.
    for (int i = 1; i < 5; ++i)
        Combo1[i]->hide();
    Fyll_Bocciaklasser();
    // The buttons as the chosen new-entry mode has them.
    SSCommand4->setEnabled(true);
    for (QPushButton* b : {SSCommand5, SSCommand6, SSCommand9, SSCommand2, SSCommand8})
        b->setEnabled(false);
}

void Ranking::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    m_aktivering.vist(this, m_state, m_meldinger, [this] { aktiver(); });
}

bool Ranking::eventFilter(QObject* o, QEvent* e)
{
    // Any mouse button pressed on a play-form option stores that play form.
    if ((o == Option7 || o == Option8) && e->type() == QEvent::MouseButtonPress
        && static_cast<QWidget*>(o)->isEnabled())
        vern([this, o] {
            // The form stored is that of the option pressed, for the active class, even when that
            // option is already checked.
            lagreSpilleform(m_state.db(), m_state.AktivRankingKlasse, o == Option7 ? IndividueltSpill : Lagspillform);
        });
    // The event is passed on, so the click that follows still checks the option and runs klikk.
    return QWidget::eventFilter(o, e);
}

void Ranking::aktiver()
{
    if (auto* sw = qobject_cast<QMdiSubWindow*>(parentWidget()); sw && !sw->isMaximized())
        sw->showMaximized();
    // The selection is emptied in the database each time the window is activated, including on
    // return from an import window.
    Nullstill_Utvalg(m_state.db());
    Label8->setText(QStringLiteral("Angi de puljene som skal benyttes, adskilt med komma eks. 1,2,3,4.  Maks. 10 "
                                   "puljer godtas. Obs at puljene ikke kan inneholde lag fra før!"));
    Vis_Klassedata();
    // The federation import button is shown only when the configuration enables it.
    SSCommand2->setVisible(m_state.konfig.rankingImport);
}

// ---- the class

QString Ranking::klasseTekst(int klasseNr, const QString& navn) const
{
    // Class 3 named "X" gives "Liste nr. : 3  X".
    return QStringLiteral("Liste nr. : %1  %2").arg(klasseNr).arg(navn);
}

QString Ranking::foreslattRankingNr(int klasseNr) const
{
    // The text is empty when the next number would lie above 32767.
    return forslagTekst(Finn_Neste_RankingNr(m_state.db(), klasseNr));
}

void Ranking::tomFelt(bool ogsaRankingNr)
{
    // The names, the club and the drawn number are always cleared. The ranking number is cleared
    // only when asked, so a proposal in it can stay.
    for (QLineEdit* t : {Text1, Text2, Text3, Text10})
        t->clear();
    if (ogsaRankingNr)
        Text4->clear();
}

void Ranking::visKlasseboks(int klasseNr)
{
    for (QComboBox* c : Combo1)
        c->hide();
    const Klassegruppe g = gruppeFor(klasseNr);
    // Only the box of the class's group is shown. The group's sport sets Combo2 and decides which
    // frame is visible.
    Combo1[static_cast<int>(g)]->show();
    const bool boccia = QLatin1String(gruppe(g).sport) == QLatin1String("BOCCIA");
    settTekst(Combo2, QString::fromLatin1(gruppe(g).sport));
    Frame3->setVisible(boccia);
    Frame4->setVisible(!boccia);
}

void Ranking::Vis_Klassedata()
{
    const int n = m_state.AktivRankingKlasse;
    // The grid is filled first, because that sets the play form options from the stored class
    // data.
    Fyll_Rankingliste(n);
    tomFelt(true);
    settTekst(Combo3, QStringLiteral("Rankingliste nr. : %1").arg(n));
    Text5->setText(QString::number(n));
    visKlasseboks(n);
    QComboBox* boks = Combo1[static_cast<int>(gruppeFor(n))];
    const auto k = lesKlassedata(m_state.db(), n);
    if (!k) {
        // A class without data gets defaults: tie-break on for classes 1 to 4 only, Senior,
        // individual play, Boccia and no name.
        Check1->setChecked(n >= 1 && n <= 4);
        velg(Option9);
        velg(Option7);
        settTekst(Combo2, QStringLiteral("BOCCIA"));
        Text6->clear();
        settTekst(boks, QString());
        return;
    }
    Text6->setText(k->KlasseNavn);
    settTekst(boks, k->KlasseNavn);
    Check1->setChecked(k->TieBreak);
    settTekst(Combo2, k->TypeSpill == QLatin1String("BOCCIA") ? QStringLiteral("BOCCIA") : QStringLiteral("CURLING"));
    // The option here follows vistSpilleform, while Fyll_Rankingliste above used lagretSpilleform.
    velg(erLagspill(vistSpilleform(*k)) ? Option8 : Option7);
    // For Curling the Senior and Junior options are unchecked and disabled, and tie-break is
    // turned off. For Boccia they are enabled, and SENIOR picks Senior while any other type picks
    // Junior.
    if (Combo2->currentText() != QLatin1String("BOCCIA")) {
        fravelg(Option9);
        fravelg(Option10);
        Option9->setEnabled(false);
        Option10->setEnabled(false);
        Check1->setEnabled(false);
        Check1->setChecked(false);
    } else {
        Option9->setEnabled(true);
        Option10->setEnabled(true);
        Check1->setEnabled(true);
        velg(k->KlasseType == QLatin1String("SENIOR") ? Option9 : Option10);
    }
}

void Ranking::Fyll_Rankingliste(int klasseNr)
{
    // clearContents also removes the heading items; settOverskrifter writes them back below.
    MSFlexGrid1->setRowCount(1);
    MSFlexGrid1->clearContents();
    const auto k = lesKlassedata(m_state.db(), klasseNr);
    // Without class data the play form stays as it was, from the previous class or the last option
    // clicked.
    if (k)
        KlasseSpilleform = lagretSpilleform(*k);
    // velg acts only when the option changes. It then relabels the fields and lays out the grids
    // through spilleformValgt.
    velg(erLagspill(KlasseSpilleform) ? Option8 : Option7);
    if (k)
        Check1->setChecked(k->TieBreak);
    const bool lag = erLagspill(KlasseSpilleform);
    settOverskrifter(MSFlexGrid1, rankingOverskrifter(lag));
    settOverskrifter(MSFlexGrid2, rankingOverskrifter(lag));
    // Only the selection grid's widths are set here; the class grid keeps its layout.
    settBredder(MSFlexGrid2, utvalgsgridBredder(lag));
    fyllGrid(MSFlexGrid1, kv::Fyll_Rankingliste(m_state.db(), klasseNr, KlasseSpilleform));
}

void Ranking::Lagre_Klasseopsjoner()
{
    const QString form = Option7->isChecked() ? IndividueltSpill : Lagspillform;
    // KlasseSpilleform follows the options only when the store returns true. The layout below uses
    // whichever form it then holds.
    if (kv::Lagre_Klasseopsjoner(m_state.db(), m_state.AktivRankingKlasse, Check1->isChecked(), form))
        KlasseSpilleform = form;
    const bool lag = KlasseSpilleform != IndividueltSpill;
    // Applies the save layout, with the class grid and the headings both following the form.
    oppsett(lag, Anledning::Lagring, lag);
}

void Ranking::Fyll_Bocciaklasser()
{
    Combo3->clear();
    // Senior lists classes 1 to 10 and Junior 11 to 20, each under its long name.
    const int fra = Option9->isChecked() ? 1 : 11;
    for (int n = fra; n < fra + 10; ++n)
        Combo3->addItem(rankingklasse(n)->lang(), n);
}

void Ranking::Fyll_Curlingklasser()
{
    Combo3->clear();
    const Klassegruppe g = Option12->isChecked()   ? Klassegruppe::CurlingHerrer
                           : Option13->isChecked() ? Klassegruppe::CurlingDamer
                                                   : Klassegruppe::CurlingJunior;
    for (int n = gruppe(g).fra; n <= gruppe(g).til; ++n)
        Combo3->addItem(rankingklasse(n)->lang(), n);
}

void Ranking::velg(QRadioButton* o)
{
    // An option that is already checked is left alone, so its handler does not run a second time.
    if (o->isChecked())
        return;
    o->setChecked(true);
    // setChecked does not emit clicked, so the handler is called here directly.
    klikk(o);
}

void Ranking::klikk(QRadioButton* o)
{
    if (o == Option7 || o == Option8)
        spilleformValgt(o == Option8);
    else if (o == Option9 || o == Option10 || o == Option12 || o == Option13 || o == Option14)
        gruppevalg(o);
    else
        modus(o);
}

void Ranking::sportValgt()
{
    // The text is compared in capitals. Any text other than the two sports changes nothing.
    const QString sport = Combo2->currentText().toUpper();
    int n = 0;
    if (sport == QLatin1String("BOCCIA")) {
        Frame3->show();
        Frame4->hide();
        Text6->clear();
        velg(Option9);
        Fyll_Bocciaklasser();
        fravelg(Option10);
        // The Boccia options and tie-break are enabled again after a Curling choice disabled them.
        for (QWidget* w : std::initializer_list<QWidget*>{Option9, Option10, Check1})
            w->setEnabled(true);
        n = 1;
    } else if (sport == QLatin1String("CURLING")) {
        Frame3->hide();
        Frame4->show();
        Text6->clear();
        velg(Option12);
        Fyll_Curlingklasser();
        fravelg(Option9);
        fravelg(Option10);
        Option9->setEnabled(false);
        Option10->setEnabled(false);
        Check1->setEnabled(false);
        Check1->setChecked(false);
        // Each sport opens on its first class: 1 for Boccia, shown in box 0, and 21 for Curling,
        // shown in box 2.
        n = 21;
    } else {
        return;
    }
    for (QComboBox* c : Combo1)
        c->hide();
    QComboBox* boks = Combo1[n == 1 ? 0 : 2];
    boks->show();
    // The active class must be set before tilbakestillUtvalg, which refills the class grid for it.
    m_state.AktivRankingKlasse = n;
    tilbakestillUtvalg();
    const QString navn = klassenavn(m_state.db(), n);
    settTekst(Combo3, klasseTekst(n, navn));
    Text5->setText(QString::number(n));
    Text6->setText(navn);
    settTekst(boks, Text6->text());
}

void Ranking::gruppevalg(QRadioButton* o)
{
    const Klassegruppe g = o == Option9    ? Klassegruppe::BocciaSenior
                           : o == Option10 ? Klassegruppe::BocciaJunior
                           : o == Option12 ? Klassegruppe::CurlingHerrer
                           : o == Option13 ? Klassegruppe::CurlingDamer
                                           : Klassegruppe::CurlingJunior;
    for (QComboBox* c : Combo1)
        c->hide();
    QComboBox* boks = Combo1[static_cast<int>(g)];
    boks->show();
    Combo3->clear();
    // The group's classes are listed by short name, while Fyll_Bocciaklasser and
    // Fyll_Curlingklasser use the long names.
    for (int n = gruppe(g).fra; n <= gruppe(g).til; ++n)
        Combo3->addItem(rankingklasse(n)->kort(), n);
    const int n = gruppe(g).fra;
    m_state.AktivRankingKlasse = n;
    tilbakestillUtvalg();
    const QString navn = klassenavn(m_state.db(), n);
    settTekst(Combo3, klasseTekst(n, navn));
    Text5->setText(QString::number(n));
    Text6->setText(navn);
    settTekst(boks, Text6->text());
}

void Ranking::klasseboksValgt(int boks, int indeks)
{
    // A negative index names no item and is ignored.
    if (indeks < 0)
        return;
    const int n = Combo1[boks]->itemData(indeks).toInt();
    m_state.AktivRankingKlasse = n;
    const QString navn = klassenavn(m_state.db(), n);
    settTekst(Combo3, klasseTekst(n, navn));
    Text5->setText(QString::number(n));
    Text6->setText(navn);
    // The class becomes active before the selection reset refills the grid. Then the fields are
    // emptied and the next free ranking number is proposed.
    tilbakestillUtvalg();
    tomFelt(false);
    Text4->setText(foreslattRankingNr(n));
}

void Ranking::listeValgt(int indeks)
{
    if (indeks < 0)
        return;
    const int n = Combo3->itemData(indeks).toInt();
    // The grid is filled for the new class before it becomes active; tilbakestillUtvalg then fills
    // it once more from the active class.
    Fyll_Rankingliste(n);
    m_state.AktivRankingKlasse = n;
    tilbakestillUtvalg();
    const QString navn = klassenavn(m_state.db(), n);
    visKlasseboks(n);
    settTekst(Combo1[static_cast<int>(gruppeFor(n))], klasseTekst(n, navn));
    Text5->setText(QString::number(n));
    Text6->setText(navn);
    tomFelt(false);
    Text4->setText(foreslattRankingNr(n));
}

void Ranking::spilleformValgt(bool lag)
{
    Label2->setText(lag ? QStringLiteral("Lag") : QStringLiteral("Fornavn"));
    Label3->setText(lag ? QStringLiteral("Lag forts.") : QStringLiteral("Etternavn"));
    Text1->setAccessibleName(Label2->text());
    Text2->setAccessibleName(Label3->text());
    // Team play hides the club field and relabels the name fields as the two parts of the team
    // name.
    Label5->setVisible(!lag);
    Text3->setVisible(!lag);
    // Only the window's copy changes here. The database gets the form from the press filter or
    // from Lagre_Klasseopsjoner.
    KlasseSpilleform = lag ? Lagspillform : IndividueltSpill;
    oppsett(lag, Anledning::Spilleformvalg, lag);
}

// ---- grids

void Ranking::settOverskrifter(QTableWidget* g, const Gridrad& o)
{
    // The heading row is created when the grid has none.
    if (g->rowCount() < 1)
        g->setRowCount(1);
    settRad(g, 0, o);
    for (int k = 0; k < 6; ++k) {
        QFont f = g->item(0, k)->font();
        f.setBold(true);
        g->item(0, k)->setFont(f);
        g->item(0, k)->setBackground(QColor(0xE0, 0xE0, 0xE0));
        // Headings stay enabled but cannot be selected or edited.
        g->item(0, k)->setFlags(Qt::ItemIsEnabled);
    }
}

void Ranking::oppsett(bool klasseLag, Anledning anledning, bool overskriftLag)
{
    settOverskrifter(MSFlexGrid1, rankingOverskrifter(overskriftLag));
    settOverskrifter(MSFlexGrid2, rankingOverskrifter(overskriftLag));
    // The class grid's widths follow klasseLag and the occasion. The headings of both grids and
    // the selection grid's widths follow overskriftLag.
    settBredder(MSFlexGrid1, klassegridBredder(klasseLag, anledning));
    settBredder(MSFlexGrid2, utvalgsgridBredder(overskriftLag));
}

void Ranking::fyllGrid(QTableWidget* g, const std::vector<Gridrad>& rader)
{
    // Row 0 keeps the headings and the data rows start at row 1.
    g->setRowCount(1 + int(rader.size()));
    for (size_t i = 0; i < rader.size(); ++i)
        settRad(g, int(i) + 1, rader[i]);
}

void Ranking::tomUtvalgsgrid()
{
    MSFlexGrid2->setRowCount(1);
    settOverskrifter(MSFlexGrid2, utvalgOverskrifter());
    // No selection row is picked after emptying.
    ValgtUtvalgsrad = 0;
}

// ---- modes and picking

void Ranking::modus(QRadioButton* o)
{
    auto aktive = [](std::initializer_list<QPushButton*> knapper, bool på) {
        for (QPushButton* b : knapper)
            b->setEnabled(på);
    };
    // New entry and change enable only the save button, relabelled for the mode, and clear every
    // field.
    if (o == Option1 || o == Option2) {
        aktive({SSCommand4}, true);
        aktive({SSCommand5, SSCommand6, SSCommand9, SSCommand2, SSCommand8}, false);
        SSCommand4->setText(o == Option1 ? QStringLiteral("Lagre Lag/Spiller i Rankingliste")
                                         : QStringLiteral("Endre Lag/Spiller i Rankingliste"));
        SSCommand8->setText(Overfor);
        tomFelt(true);
    } else if (o == Option4) {
        aktive({SSCommand5}, true);
        aktive({SSCommand4, SSCommand6, SSCommand9, SSCommand2, SSCommand8}, false);
        SSCommand8->setText(Overfor);
        tomFelt(true);
    } else if (o == Option3) {
        aktive({SSCommand6}, true);
        // Reports leave the transfer button as it was.
        aktive({SSCommand5, SSCommand4, SSCommand9, SSCommand2}, false);
        SSCommand8->setText(Overfor);
    } else if (o == Option6) {
        aktive({SSCommand9, SSCommand2}, true);
        aktive({SSCommand5, SSCommand4, SSCommand6, SSCommand8}, false);
        SSCommand8->setText(Overfor);
        tomFelt(false);
    } else if (o == Option5) {
        aktive({SSCommand8}, true);
        aktive({SSCommand5, SSCommand4, SSCommand6, SSCommand9, SSCommand2}, false);
        SSCommand8->setText(QString::fromUtf8("Overfør utvalgte spillere fra Rankingliste  til puljer"));
        tomFelt(false);
        // Choosing selected transfer empties the selection grid and the selection in the database,
        // then refills the class grid.
        MSFlexGrid2->setRowCount(1);
        MSFlexGrid2->clearContents();
        ValgtUtvalgsrad = 0;
        Label8->setText(QStringLiteral("Angi 4 puljer, adskilt med komma som skal benyttes, eks. 1,2,3,4"));
        tomUtvalg(m_state.db());
        tilbakestillUtvalg();
    } else if (o == Option11) {
        // Transfer all enables the transfer button and leaves the other buttons as they were.
        aktive({SSCommand8}, true);
        SSCommand8->setText(QString::fromUtf8("Overfør alle spillere fra Rankingliste  til puljer"));
    }
}

void Ranking::klassegridKlikket(int rad)
{
    // The heading row and rows past the end are ignored.
    if (rad < 1 || rad >= MSFlexGrid1->rowCount())
        return;
    // The current column is kept, or 0 when none is current.
    MSFlexGrid1->setCurrentCell(rad, MSFlexGrid1->currentColumn() < 0 ? 0 : MSFlexGrid1->currentColumn());
    if (Option2->isChecked() || Option4->isChecked()) {
        const Gridrad c = celler(MSFlexGrid1, rad);
        const double nr = lesNummer(c[0]);
        // The row's Nr becomes ValgtNr for a later save or delete. A number outside -32768..32767
        // gives 0; "7" gives 7.
        ValgtNr = nr < -32768 || nr > 32767 ? 0 : int(nr);
        Text1->setText(c[1]);
        Text2->setText(c[2]);
        Text3->setText(c[3]);
        Text4->setText(c[4]);
        Text10->setText(c[5]);
    } else if (Option5->isChecked()) {
        Flytt_Til_Utvalg();
    } else if (Option11->isChecked()) {
        // flyttAlle returns how many entries it moved. Only a positive count rebuilds the
        // selection grid and refills the class grid from umarkerteRader.
        if (flyttAlle(m_state.db(), m_meldinger, m_state.AktivRankingKlasse, celler(MSFlexGrid1, rad)) > 0) {
            tomUtvalgsgrid();
            fyllGrid(MSFlexGrid2, utvalgRader(m_state.db()));
            settOverskrifter(MSFlexGrid1, rankingOverskrifter(erLagspill(KlasseSpilleform)));
            fyllGrid(MSFlexGrid1, umarkerteRader(m_state.db(), m_state.AktivRankingKlasse));
        }
    }
}

// ---- the selection list

void Ranking::Flytt_Til_Utvalg()
{
    const int rad = MSFlexGrid1->currentRow();
    // A data row must be picked; klassegridKlikket has just made the clicked row current.
    if (MSFlexGrid1->rowCount() < 2 || rad < 1)
        return;
    if (!kv::Flytt_Til_Utvalg(m_state.db(), m_meldinger, m_state.AktivRankingKlasse, celler(MSFlexGrid1, rad)))
        return;
    tomUtvalgsgrid();
    fyllGrid(MSFlexGrid2, utvalgRader(m_state.db()));
    settOverskrifter(MSFlexGrid1, rankingOverskrifter(erLagspill(KlasseSpilleform)));
    fyllGrid(MSFlexGrid1, umarkerteRader(m_state.db(), m_state.AktivRankingKlasse));
    // The first remaining row is made current again.
    if (MSFlexGrid1->rowCount() > 1)
        MSFlexGrid1->setCurrentCell(1, 0);
}

void Ranking::taTilbake()
{
    // ValgtUtvalgsrad must name a data row of the selection grid.
    if (ValgtUtvalgsrad < 1 || ValgtUtvalgsrad >= MSFlexGrid2->rowCount())
        return;
    const Gridrad rad = celler(MSFlexGrid2, ValgtUtvalgsrad);
    // The empty row the grid keeps after its last player went back holds nobody.
    if (rad[0].trimmed().isEmpty())
        return;
    // The database is changed first; the grids then follow without a reload.
    kv::taTilbake(m_state.db(), m_state.AktivRankingKlasse, rad);

    // The player stands in the class grid again, in number order.
    std::vector<Gridrad> klasse;
    for (int r = 1; r < MSFlexGrid1->rowCount(); ++r)
        klasse.push_back(celler(MSFlexGrid1, r));
    klasse.push_back(rad);
    // Rows are sorted by their Nr text read as a number, and equal ones keep their order.
    // Returning 3 to 1,2,5 gives 1,2,3,5.
    std::stable_sort(klasse.begin(), klasse.end(),
                     [](const Gridrad& a, const Gridrad& b) { return Val(a[0]) < Val(b[0]); });
    fyllGrid(MSFlexGrid1, klasse);

    // Two rows means the headings and this player. The row is then emptied rather than removed,
    // and the check above skips it later.
    if (MSFlexGrid2->rowCount() == 2) {
        MSFlexGrid2->clearContents();
    } else {
        MSFlexGrid2->removeRow(ValgtUtvalgsrad);
    }
    // The pick is cleared, so pressing the button again does nothing until a row is clicked.
    ValgtUtvalgsrad = 0;
}

void Ranking::tilbakestillUtvalg()
{
    // Nullstill_Utvalg runs first, then Tom_Utvalgsliste empties the list and refills the class
    // grid.
    kv::Nullstill_Utvalg(m_state.db());
    Tom_Utvalgsliste();
}

void Ranking::Tom_Utvalgsliste()
{
    tomUtvalg(m_state.db());
    tomUtvalgsgrid();
    MSFlexGrid1->setRowCount(1);
    // The class grid is refilled, with its headings, from the active class.
    Fyll_Rankingliste(m_state.AktivRankingKlasse);
}

void Ranking::importer(bool forbundet)
{
    // The selection is emptied before the import window opens.
    Tom_Utvalgsliste();
    auto* w = new HentRanking(m_state, m_meldinger, forbundet ? Rankingkilde::Forbundet : Rankingkilde::AnnenTurnering,
                              window());
    // Back in this window after the import window: it is activated again and
    // shows the lists as they now are.
    QPointer<Ranking> meg(this);
    // meg turns null if this window is deleted first, and the lambda then does nothing.
    connect(w, &QObject::destroyed, this, [meg] {
        if (meg)
            meg->vern([&] { meg->aktiver(); });
    });
    w->show();
    w->raise();
    w->activateWindow();
}

// ---- saving, deleting and seeding

void Ranking::lagre()
{
    Oppforing o;
    o.klasseNr = m_state.AktivRankingKlasse;
    o.klasseNavn = Text6->text();
    o.spilleform = KlasseSpilleform;
    // Any mode other than Option1 and Option2 is passed as Annen.
    o.modus = Option1->isChecked() ? Lagremodus::Ny : Option2->isChecked() ? Lagremodus::Endre : Lagremodus::Annen;
    // ValgtNr is the Nr of the class grid row last clicked in change or delete mode.
    o.valgtNr = ValgtNr;
    o.fornavn = Text1->text();
    o.etternavn = Text2->text();
    o.klubb = Text3->text();
    o.rankNr = Text4->text();
    o.trukket = Text10->text();
    const Lagresvar svar = lagreOppforing(m_state.db(), m_meldinger, o);
    switch (svar.utfall) {
    case Lagreutfall::Avvist:
        return;
    case Lagreutfall::LagtTil:
        // The grid is refilled and the fields are emptied, except that the ranking field keeps its
        // text until the proposal below.
        Fyll_Rankingliste(o.klasseNr);
        tomFelt(false);
        // The next free number is proposed in the field the new entry used: ranking number or
        // drawn number.
        if (svar.medRankingNr)
            Text4->setText(forslagTekst(Finn_Neste_RankingNr(m_state.db(), o.klasseNr)));
        else
            Text10->setText(forslagTekst(Finn_Neste_TrukketNr(m_state.db(), o.klasseNr)));
        break;
    case Lagreutfall::Endret:
        // A change refills the grid and keeps the fields.
        Fyll_Rankingliste(o.klasseNr);
        break;
    case Lagreutfall::IkkeFunnet:
    case Lagreutfall::IngenModus:
        break;
    }
    // Reached by every outcome except Avvist, which returns above.
    Lagre_Klasseopsjoner();
}

void Ranking::slett()
{
    // Only an actual deletion clears the fields and refills the grid.
    if (slettOppforing(m_state.db(), m_meldinger, m_state.AktivRankingKlasse, ValgtNr, Text1->text())
        != Slettutfall::Slettet)
        return;
    tomFelt(true);
    Fyll_Rankingliste(m_state.AktivRankingKlasse);
}

QString Ranking::utskriftsnavn() const
{
    // Text5 "3" gives "Rankingliste nr 3", and an empty Text5 leaves "Rankingliste nr".
    return QStringLiteral("Rankingliste nr %1").arg(Text5->text().trimmed()).trimmed();
}

void Ranking::skrivUt()
{
    // Without a printer from the shell, the window makes one of its own, kept for the window's
    // lifetime and reused.
    if (!skriver) {
        if (!m_egenSkriver)
            m_egenSkriver = std::make_unique<QPrinter>();
        skriver = m_egenSkriver.get();
    }
    // Qt's print dialog offers printing to a PDF file beside the printers.
    const bool valgt = utskriftsdialog ? utskriftsdialog(*skriver)
                                       : QPrintDialog(skriver, this).exec() == QDialog::Accepted;
    if (!valgt)
        return;
    Ventepeker vent;
    // The canvas draws onto the chosen printer and is closed once the printout returns.
    PrinterCanvas c(*skriver);
    // Individual play is read from Option7 and the class number from Text5.
    Start_Rankingutskrift(m_state, m_meldinger, c, Text5->text(), Option7->isChecked());
    c.close();
    // exchange empties etterUtskrift so that it runs only once; the print hook sets it again for
    // the next printout.
    if (const std::function<void()> etter = std::exchange(etterUtskrift, {}))
        etter();
}

void Ranking::overfor()
{
    Seedingvalg valg;
    valg.puljeliste = Text8->text();
    valg.klasse = Text6->text();
    // The sport is passed as the box shows it; only the comparison below uses capitals.
    valg.typeSpill = Combo2->currentText();
    valg.spilleform = Option7->isChecked() ? IndividueltSpill : Lagspillform;
    valg.tieBreak = Check1->isChecked();
    // Curling sends HERRER, DAMER or JUNIOR from its options; any other sport sends SENIOR or
    // JUNIOR from the Boccia options.
    if (Combo2->currentText().toUpper() == QLatin1String("CURLING"))
        valg.klasseType = Option12->isChecked()   ? QStringLiteral("HERRER")
                          : Option13->isChecked() ? QStringLiteral("DAMER")
                                                  : QStringLiteral("JUNIOR");
    else
        valg.klasseType = Option9->isChecked() ? QStringLiteral("SENIOR") : QStringLiteral("JUNIOR");
    // The result is not used, and the grids are not refreshed here.
    Overfor_Til_Puljer(m_state, m_meldinger, valg);
}

} // namespace kv
