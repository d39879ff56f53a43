/*
 * Shows one round of the current cup pool's bracket in a table and takes match results into it.
 * Each round option looks up its team count, caption and print caption in a table, moves the
 * previous round's winners on through the cup layer, and fills the grid from the matches it
 * returns. A click on a row loads that match into the entry fields, and Enter or the button saves
 * it and refills the round. The final-table button first checks all results: if one round needs
 * correcting it switches to that round without moving winners on, otherwise it swaps the round
 * grid for the computed final table.
 */
#include "cup/ui/cuptabellvindu.h"

#include "app/appstate.h"
#include "app/messageservice.h"
#include "app/numtext.h"
#include "app/tekster.h"
#include "cup/cupbracket.h"
#include "cup/cupresultater.h"
#include "shell/ui/guarded.h"
#include "shell/ui/vinduhjelp.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace kv {

namespace {

// Window measures are kept in twips; dividing by 15 gives pixels, so a height of 6135 twips
// becomes 409 pixels.
constexpr int Twips = 15;  // twips per pixel on a 96 dpi screen

struct Rundeopsjon {
    int lag;                // teams of the round listed
    const char* tekst;      // the option's caption
    const char* ramme;      // Frame1's caption
    const char* utskrift;   // C_Print's caption
};

// Entry 0 is empty so the radio ids 1..6 index this table directly, and an unchosen option (0)
// yields 0 teams.
const Rundeopsjon Opsjoner[7] = {
    {0, "", "", ""},
    {32, "16-dels finale (32 lag)", "&Cup Spill : 16-delsfinale", "&PRINT CUP (16-dels finale)"},
    {16, "8-dels finale (16 lag)", "&Cup Spill : 8-delsfinale", "&PRINT CUP (8-dels finale)"},
    {8, "Kvart-finale (8 lag)", "&Cup Spill : Kvart-finale", "&PRINT CUP (kvart-finale)"},
    {4, "Semi-finale (4 lag)", "&Cup Spill : Semi-finale", "&PRINT CUP (semi-finale)"},
    {2, "Finale (2 lag)", "&Cup Spill : Finale", "&PRINT CUP (finale)"},
    {1, "Bronsefinale", "&Cup Spill : Bronse-Finale", "&PRINT CUP (3/4-plass)"},
};

// Maps a round's team count to its option index, for example 8 to 3 and 1 to the bronze option 6;
// any other count gives 0, which velgOpsjon ignores.
int opsjonFor(int lag)
{
    for (int i = 1; i <= 6; ++i)
        if (Opsjoner[i].lag == lag)
            return i;
    return 0;
}

// Builds a cell with text and alignment; the grid takes ownership once the cell is set into it.
QTableWidgetItem* celle(const QString& t, Qt::Alignment a)
{
    auto* it = new QTableWidgetItem(t);
    it->setTextAlignment(a);
    return it;
}

} // namespace

CupTabell::CupTabell(AppState& state, MessageService& meldinger, QWidget* parent)
    : QWidget(parent), m_state(state), m_meldinger(meldinger)
{
    setObjectName(QStringLiteral("CupTabell"));
    setWindowTitle(QStringLiteral("CupTabell"));

    Frame1 = lagRamme(QStringLiteral("Frame1"), QStringLiteral("Cup&Tabell "), this);
    MSFlexGrid1 = lagGrid(QStringLiteral("MSFlexGrid1"), QStringLiteral("Cup Tabell"), Frame1);
    MSFlexGrid1->setColumnCount(5);
    MSFlexGrid2 = lagGrid(QStringLiteral("MSFlexGrid2"), QStringLiteral("Slutt-tabell"), Frame1);
    MSFlexGrid2->setColumnCount(4);
    MSFlexGrid2->hide();
    auto* f1 = new QVBoxLayout(Frame1);
    f1->addWidget(MSFlexGrid1);
    f1->addWidget(MSFlexGrid2);

    Frame3 = lagRamme(QStringLiteral("Frame3"), QStringLiteral("&Opsjon :"), this);
    m_opsjoner = new QButtonGroup(this);
    auto* f3 = new QVBoxLayout(Frame3);
    for (int i = 1; i <= 6; ++i) {
        Option[i] = lagValg(QStringLiteral("Option%1").arg(i), QString::fromUtf8(Opsjoner[i].tekst), Frame3);
        m_opsjoner->addButton(Option[i], i);
        f3->addWidget(Option[i]);
    }
    // The bronze option stays hidden until Check1 is ticked (see the toggled connection below).
    Option[6]->hide();
    Option[1]->setChecked(true);
    C_Sluttabell = lagKnapp(QStringLiteral("C_Sluttabell"), QStringLiteral("&Vis Slutt-tabell"), Frame3);
    Check1 = lagAvkryss(QStringLiteral("Check1"), QString::fromUtf8("Kjøre BronseFinale?"), Frame3);
    f3->addWidget(C_Sluttabell);
    f3->addWidget(Check1);

    Frame4 = lagRamme(QStringLiteral("Frame4"), QStringLiteral("&Innlegging Cup Resultater"), this);
    Text1 = lagTekst(QStringLiteral("Text1"), QStringLiteral("Hjemmelag"), Frame4);
    Text2 = lagTekst(QStringLiteral("Text2"), QStringLiteral("Bortelag"), Frame4);
    Text3 = lagTekst(QStringLiteral("Text3"), QStringLiteral("Poeng hjemmelag"), Frame4);
    Text4 = lagTekst(QStringLiteral("Text4"), QStringLiteral("Poeng bortelag"), Frame4);
    Text3->setAlignment(Qt::AlignRight);
    Text4->setAlignment(Qt::AlignRight);
    Text3->setMaximumWidth(60);
    Text4->setMaximumWidth(60);
    auto lagPil = [this](const QString& navn, const QString& etikett) {
        auto* s = new QScrollBar(Qt::Vertical, Frame4);
        s->setObjectName(navn);
        s->setRange(0, 50);
        // The arrow up counts up, as on a score board.
        s->setInvertedAppearance(true);
        s->setInvertedControls(true);
        s->setFixedHeight(40);
        settTilgjengeligNavn(s, etikett);
        return s;
    };
    VScroll1 = lagPil(QStringLiteral("VScroll1"), QStringLiteral("Poeng hjemmelag"));
    VScroll2 = lagPil(QStringLiteral("VScroll2"), QStringLiteral("Poeng bortelag"));
    C_LeggInn = lagKnapp(QStringLiteral("C_LeggInn"), QStringLiteral("Legg inn resultat"), Frame4);
    C_Reset = lagKnapp(QStringLiteral("C_Reset"), QStringLiteral("Reset"), Frame4);
    auto* f4 = new QGridLayout(Frame4);
    f4->addWidget(Text1, 0, 0);
    f4->addWidget(Text3, 0, 1);
    f4->addWidget(VScroll1, 0, 2);
    f4->addWidget(Text2, 1, 0);
    f4->addWidget(Text4, 1, 1);
    f4->addWidget(VScroll2, 1, 2);
    f4->addWidget(C_LeggInn, 2, 0);
    f4->addWidget(C_Reset, 2, 1, 1, 2);

    C_Print = lagKnapp(QStringLiteral("C_Print"), QStringLiteral("Utskrift"), this);
    C_SorterLag = lagKnapp(QStringLiteral("C_SorterLag"), QString::fromUtf8("Sortér Lagene"), this);
    C_Ferdig = lagKnapp(QStringLiteral("C_Ferdig"), QStringLiteral("Ferdig"), this);

    auto* hoyre = new QVBoxLayout;
    hoyre->addWidget(Frame3);
    hoyre->addWidget(Frame4);
    hoyre->addWidget(C_Print);
    auto* knapper = new QHBoxLayout;
    knapper->addWidget(C_SorterLag);
    knapper->addWidget(C_Ferdig);
    hoyre->addLayout(knapper);
    hoyre->addStretch();
    auto* panel = new QWidget(this);
    panel->setLayout(hoyre);
    panel->setMaximumWidth(330);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(Frame1, 1);
    layout->addWidget(panel);
    // Tab goes in the order the window is read: the table, then the column
    // beside it, the entry row by row (team and score).
    tabRekke({MSFlexGrid1, MSFlexGrid2, Option[1], Option[2], Option[3], Option[4], Option[5], Option[6], C_Sluttabell,
              Check1, Text1, Text3, Text2, Text4, C_LeggInn, C_Reset, C_Print, C_SorterLag, C_Ferdig});
    // The widget fonts need more room than the window's measures in twips give.
    resize(880, 6135 / Twips + 40);

    // The window sees Enter before its controls: it stores the entry.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);

    // Wraps a slot with guarded so that its failures are handled through the app state and message
    // service.
    auto vern = [this](auto slot) { return guarded(m_state, m_meldinger, slot); };
    for (int i = 1; i <= 5; ++i)
        connect(Option[i], &QRadioButton::clicked, this, vern([this, i] { opsjon(i); }));
    connect(Option[6], &QRadioButton::clicked, this, vern([this] { bronseOpsjon(); }));
    // Ticking or unticking the bronze check box shows or hides the bronze round option.
    connect(Check1, &QCheckBox::toggled, Option[6], &QWidget::setVisible);
    connect(MSFlexGrid1, &QTableWidget::cellClicked, this, [this](int rad, int) { velgKamp(rad); });
    // Each arrow writes its value into its score field; velgKamp and leggInn block these signals
    // when they set an arrow themselves.
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { Text3->setText(QString::number(v)); });
    connect(VScroll2, &QScrollBar::valueChanged, this, [this](int v) { Text4->setText(QString::number(v)); });
    connect(C_LeggInn, &QPushButton::clicked, this, vern([this] { leggInn(); }));
    connect(C_Reset, &QPushButton::clicked, this, [this] { reset(); });
    connect(C_Sluttabell, &QPushButton::clicked, this, vern([this] { sluttabell(); }));
    connect(C_Print, &QPushButton::clicked, this, [this] { emit skrivUt(); });
    connect(C_SorterLag, &QPushButton::clicked, this, [this] {
        m_state.CuplagHentet = false;
        emit sorterLag();
    });
    connect(C_Ferdig, &QPushButton::clicked, this, [this] { lukkArbeidsvindu(this); });

    // Load: the round the schedule was last built for. Its winners move on by
    // the size of the cup pool shown, which may differ from the pool left.
    if (m_state.cup.CupRunde >= 2 && m_state.cup.CupRunde <= 5)
        runGuarded(m_state, m_meldinger, [this] {
            // The pool size is read before the round is chosen, because opsjon uses it to work out
            // which round's winners move on.
            if (const std::optional<int> n = lesAntallCuplag(m_state.db(), m_state.AktivCupPulje))
                m_state.AntallCuplag = *n;
            velgOpsjon(m_state.cup.CupRunde);
        });
}

int CupTabell::valgtOpsjon() const
{
    // checkedId is -1 when no option is checked, for instance after the final-table view clears
    // them all, so this clamps it to 0.
    return std::max(0, m_opsjoner->checkedId());
}

void CupTabell::velgOpsjon(int i)
{
    // Returning when the option is already checked keeps its handling, including moving winners,
    // from running twice for the same round.
    if (i < 1 || i > 6 || Option[i]->isChecked())
        return;
    Option[i]->setChecked(true);
    if (i == 6)
        bronseOpsjon();
    else
        opsjon(i);
}

void CupTabell::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (m_forsteVisning) {
        m_forsteVisning = false;
        // The first stored window place is in twips; a Left of 0 is taken as no place stored, so
        // the default geometry stays.
        const auto& p = m_state.Vindusplasseringer[0];
        if (p.Left != 0)
            if (QWidget* ramme = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this)
                ramme->setGeometry(p.Left / Twips, p.Top / Twips, p.Width / Twips, p.Height / Twips);
    }
    m_aktivering.vist(this, m_state, m_meldinger, [this] { aktiver(); });
}

void CupTabell::closeEvent(QCloseEvent* e)
{
    // Inside the MDI area the subwindow frame is the widget that is moved and sized, so its
    // geometry is the one stored.
    QWidget* ramme = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
    auto& p = m_state.Vindusplasseringer[0];
    const QRect g = ramme->geometry();
    p = {g.left() * Twips, g.height() * Twips, g.width() * Twips, g.top() * Twips};
    emit lukkes();
    QWidget::closeEvent(e);
}

bool CupTabell::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            runGuarded(m_state, m_meldinger, [this] { leggInn(); });
            // Consuming the key keeps Enter from also reaching the focused control after the
            // result is stored.
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void CupTabell::aktiver()
{
    // Emitted first so that the other cup windows close before this one reloads its data.
    emit aktivert();
    MSFlexGrid1->setRowCount(0);
    // The match number (up to two digits) whole; the team columns share what
    // the number and score columns leave of the grid, which never scrolls
    // sideways, whether or not its rows need a scroll bar, and is wide enough
    // that each shows a team name of full length whole.
    MSFlexGrid1->setColumnWidth(0, tallkolonneBredde(MSFlexGrid1, QStringLiteral("99"), 300 / Twips));
    MSFlexGrid1->setColumnWidth(3, 700 / Twips);
    MSFlexGrid1->setColumnWidth(4, 700 / Twips);
    for (int k : {1, 2})
        MSFlexGrid1->horizontalHeader()->setSectionResizeMode(k, QHeaderView::Stretch);
    MSFlexGrid1->setMinimumWidth(navnegridBredde(MSFlexGrid1, {1, 2}));
    MSFlexGrid2->setRowCount(0);
    for (int k = 0; k < 4; ++k)
        MSFlexGrid2->setColumnWidth(k, (k % 2 ? 2500 : 500) / Twips);
    if (const auto d = lesCupPuljeData(m_state.db(), m_state.AktivCupPulje)) {
        if (d->A_Cuplag)
            m_state.AntallCuplag = *d->A_Cuplag;
        // Only the bronze modes 0, 1 and 2 are taken; any other stored value leaves the current
        // mode as it is.
        if (d->Int1 && (*d->Int1 == 0 || *d->Int1 == 1 || *d->Int1 == 2))
            m_state.Bronsemodus = *d->Int1;
    }
    Sett_CupTabell_Overskrift();
    // With no option chosen this asks for 0 teams, which lists the range last set.
    Fyll_CupTabell_Runde(Opsjoner[valgtOpsjon()].lag);
}

void CupTabell::settTittel()
{
    if (!m_state.TurneringNavn.isEmpty())
        setWindowTitle(Hent_Forste_Ord(m_state, m_state.TurneringNavn));
}

void CupTabell::Sett_CupTabell_Overskrift()
{
    settTittel();
    for (int i = 1; i <= 4; ++i)
        Option[i]->setEnabled(true);
    if (const std::optional<int> n = lesAntallCuplag(m_state.db(), m_state.AktivCupPulje))
        m_state.AntallCuplag = *n;
    int valgt = 0;
    QString ramme;
    // Only 4, 8, 16 and 32 teams are handled; any other size returns here, leaving all options
    // enabled and the frame caption unchanged.
    switch (m_state.AntallCuplag) {
    case 4: valgt = 4; ramme = QStringLiteral("Cup Tabell : Semi-finale"); break;
    case 8: valgt = 3; ramme = QStringLiteral("Cup Tabell : 4-delsfinale"); break;
    case 16: valgt = 2; ramme = QStringLiteral("Cup Tabell : 8-delsfinale"); break;
    case 32: valgt = 1; ramme = QStringLiteral("Cup Tabell : 16-delsfinale"); break;
    default: return;
    }
    // Options for rounds bigger than the pool are disabled; with 16 teams valgt is 2, so only
    // Option[1] (32 teams) is disabled and the 8-team round of 16 is chosen.
    for (int i = 1; i < valgt; ++i)
        Option[i]->setEnabled(false);
    Frame1->setTitle(ramme);
    velgOpsjon(valgt);
}

void CupTabell::Fyll_CupTabell_Runde(int lag)
{
    const std::vector<CupKamp> kamper = kv::Fyll_CupTabell_Runde(m_state, lag);
    MSFlexGrid1->setRowCount(0);
    MSFlexGrid1->setRowCount(int(kamper.size()));
    const Qt::Alignment midt = Qt::AlignCenter;
    const Qt::Alignment venstre = Qt::AlignLeft | Qt::AlignVCenter;
    for (int i = 0; i < int(kamper.size()); ++i) {
        const CupKamp& k = kamper[i];
        auto poeng = [](const std::optional<int>& p) { return p ? QString::number(*p) : QString(); };
        MSFlexGrid1->setItem(i, 0, celle(QString::number(i + 1), midt));
        MSFlexGrid1->setItem(i, 1, celle(k.HLag, venstre));
        MSFlexGrid1->setItem(i, 2, celle(k.BLag, venstre));
        MSFlexGrid1->setItem(i, 3, celle(poeng(k.HPoeng), midt));
        MSFlexGrid1->setItem(i, 4, celle(poeng(k.BPoeng), midt));
        // The match's Nr travels with the row in column 0's user data, so velgKamp can recover it
        // whatever the row order.
        MSFlexGrid1->item(i, 0)->setData(Qt::UserRole, k.Nr);
    }
}

void CupTabell::visRunde()
{
    m_state.cup.Sluttabellvisning = false;
    MSFlexGrid2->hide();
    MSFlexGrid1->show();
    Frame4->setEnabled(true);
}

void CupTabell::opsjon(int i)
{
    const Rundeopsjon& o = Opsjoner[i];
    visRunde();
    m_state.cup.CupRunde = i;
    m_state.cup.runde = o.lag;
    Frame1->setTitle(QString::fromUtf8(o.ramme));
    C_Print->setText(QString::fromUtf8(o.utskrift));
    // Choosing the final turns the bronze final flag off again; bronseOpsjon turns it on.
    if (i == 5)
        m_state.cup.Bronsefinale = false;
    // The winners of the round before move on first.
    const int fra = flyttesFra(i, m_state.AntallCuplag);
    // Winners are not moved while the last final-table check found a round to correct, so a draw
    // is never carried forward.
    if (fra != 0 && !m_UavgjortFunnet)
        Flytt_Vinnere(m_state, fra);
    Sett_Cuprunde(m_state.cup, o.lag);
    Fyll_CupTabell_Runde(o.lag);
}

void CupTabell::bronseOpsjon()
{
    visRunde();
    m_state.cup.Bronsefinale = true;
    m_state.cup.CupRunde = 6;
    m_state.cup.runde = 1;
    Frame1->setTitle(QString::fromUtf8(Opsjoner[6].ramme));
    C_Print->setText(QString::fromUtf8(Opsjoner[6].utskrift));
    Fyll_Bronsefinale(m_state);
    Fyll_CupTabell_Runde(1);
}

void CupTabell::velgKamp(int rad)
{
    // cellClicked can report a row that is gone after the grid is refilled, so out-of-range rows
    // are ignored.
    if (rad < 0 || rad >= MSFlexGrid1->rowCount())
        return;
    auto tekst = [this, rad](int k) { return MSFlexGrid1->item(rad, k) ? MSFlexGrid1->item(rad, k)->text() : QString(); };
    m_valgtNr = MSFlexGrid1->item(rad, 0) ? MSFlexGrid1->item(rad, 0)->data(Qt::UserRole).toInt() : 0;
    Text1->setText(tekst(1));
    Text2->setText(tekst(2));
    Text3->setText(tekst(3));
    Text4->setText(tekst(4));
    // An arrow at 0 stays there; a score the arrow cannot show leaves it still.
    auto pil = [](QScrollBar* s, const QString& t) {
        if (s->value() == 0)
            return;
        // The score text is parsed and rounded, so "3" puts the arrow at 3, while 60 lies outside
        // the range 0..50 and leaves it where it is.
        const double v = std::nearbyint(Val(t));
        if (v >= s->minimum() && v <= s->maximum()) {
            // Blocking keeps the arrow from writing its rounded value back over the score text
            // just loaded.
            const QSignalBlocker b(s);
            s->setValue(int(v));
        }
    };
    pil(VScroll1, tekst(3));
    pil(VScroll2, tekst(4));
}

void CupTabell::leggInn()
{
    const CupResultatUtfall u =
        Lagre_Cupresultat(m_state, m_meldinger, {Text1->text(), Text2->text(), Text3->text(), Text4->text(), m_valgtNr});
    // Any other outcome leaves the entry as it stands so the user can correct it; a match not
    // found still refreshes and clears the entry.
    if (u != CupResultatUtfall::Lagret && u != CupResultatUtfall::IkkeFunnet)
        return;
    Fyll_CupTabell_Runde(Opsjoner[valgtOpsjon()].lag);
    Text1->clear();
    Text2->clear();
    {
        // Blocking keeps the reset arrows from writing "0" into the score fields, which are
        // cleared just after.
        const QSignalBlocker b1(VScroll1), b2(VScroll2);
        VScroll1->setValue(0);
        VScroll2->setValue(0);
    }
    Text3->clear();
    Text4->clear();
    m_valgtNr = 0;
    m_state.files.CupdataEndret = true;
}

void CupTabell::reset()
{
    Text1->clear();
    Text2->clear();
    // The arrows are blocked below, so the fields are set to "0" here rather than through their
    // signals.
    Text3->setText(QStringLiteral("0"));
    Text4->setText(QStringLiteral("0"));
    const QSignalBlocker b1(VScroll1), b2(VScroll2);
    VScroll1->setValue(0);
    VScroll2->setValue(0);
    m_valgtNr = 0;
}

void CupTabell::sluttabell()
{
    const int valgt = valgtOpsjon();
    // The round on view is remembered before the options are cleared further down.
    if (valgt != 0)
        m_VisRundeLag = Opsjoner[valgt].lag;
    Frame4->setEnabled(false);
    reset();
    m_state.cup.Sluttabellvisning = true;
    Frame1->setTitle(QStringLiteral("Cup Spill : Slutt-resultater"));
    C_Print->setText(QStringLiteral("&PRINT CUP (slutt-tabell)"));
    const bool bronse = Check1->isChecked();
    m_UavgjortFunnet = false;
    // The check yields the team count of a round that needs correcting; the flag is set before
    // velgOpsjon runs so that opsjon skips moving winners.
    if (const std::optional<int> runde = Sjekk_Cupresultater(m_state, m_meldinger, bronse)) {
        m_UavgjortFunnet = true;
        // The round to correct is chosen without moving winners on.
        const int i = opsjonFor(*runde);
        // The bronze round is hidden unless Check1 is ticked, so the box is ticked first to make
        // Option[6] visible before it is chosen.
        if (i == 6) {
            Check1->setChecked(true);
            velgOpsjon(6);
        } else {
            velgOpsjon(i);
        }
        m_VisRundeLag = *runde;
        visRunde();
        Fyll_CupTabell_Runde(m_VisRundeLag);
        return;
    }
    MSFlexGrid1->hide();
    MSFlexGrid1->setRowCount(0);
    MSFlexGrid2->setRowCount(0);
    MSFlexGrid2->show();
    Beregn_Sluttabell(m_state, bronse);
    const QList<QStringList> rader = sluttabellRader(m_state.cup);
    MSFlexGrid2->setRowCount(int(rader.size()));
    for (int r = 0; r < rader.size(); ++r)
        for (int k = 0; k < 4; ++k)
            MSFlexGrid2->setItem(r, k, celle(rader[r][k], k % 2 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter));
    // No round is chosen in the final-table view.
    m_opsjoner->setExclusive(false);
    for (int i = 1; i <= 6; ++i)
        Option[i]->setChecked(false);
    m_opsjoner->setExclusive(true);
}

} // namespace kv
