/*
 * Qt windows for building cup stages from league tables: HCupLag picks teams from each series pool
 * into a cup list, ValgMellomSpill asks whether intermediate or final play comes next, and
 * MellomSpill fills that stage from chosen pools. In both team windows, Grid1 shows one pool's
 * table (lesTabell, then fyllTabell), and the user drags a row onto Grid2, a SlippGrid that
 * accepts drops only from its source and emits sluppet. The window's slipp then calls settInn,
 * which places the team at Grid2's current row and refuses duplicates. Grid2 is read and written
 * as string rows through lesRader and skrivRader, and those rows go to the save and close calls.
 * Key presses on Grid2 pass through each window's eventFilter, which deletes rows or types digits
 * into a position column.
 */
#include "cup/ui/lagvalgvinduer.h"

#include "app/appstate.h"
#include "app/messageservice.h"
#include "app/numtext.h"
#include "cup/lagvalg.h"
#include "shell/ui/guarded.h"
#include "shell/ui/vinduhjelp.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <vector>

namespace kv {

namespace {

// Window and column sizes are written in larger units and divided by this to give pixels; for
// example 7750 / 15 gives 516 with integer division.
constexpr int Twips = 15;

// Builds a three-column source grid that can start drags but never accepts drops, so teams are
// only copied out of it; it starts with no rows.
QTableWidget* kildeGrid(const QString& navn, const QString& tips, QWidget* parent)
{
    QTableWidget* g = lagGrid(navn, tips, parent);
    g->setRowCount(0);
    g->setColumnCount(3);
    g->setToolTip(tips);
    g->setDragEnabled(true);
    g->setDragDropMode(QAbstractItemView::DragOnly);
    return g;
}

// Column 0 gets the 1-based rank (i + 1), column 1 the team and column 2 the points; setting the
// row count to 0 first drops every old item, so no cell from the previous pool survives.
void fyllTabell(QTableWidget* g, const QList<Tabellag>& tabell)
{
    g->setRowCount(0);
    g->setRowCount(int(tabell.size()));
    for (int i = 0; i < tabell.size(); ++i) {
        g->setItem(i, 0, new QTableWidgetItem(QString::number(i + 1)));
        g->setItem(i, 1, new QTableWidgetItem(tabell[i].Lag));
        g->setItem(i, 2, new QTableWidgetItem(QString::number(tabell[i].Poeng)));
        g->item(i, 0)->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
        g->item(i, 2)->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
}

// Each row list gets exactly columnCount entries, with an empty string for any cell that has no
// item, so callers can index every column safely.
QList<QStringList> lesRader(const QTableWidget* g)
{
    QList<QStringList> rader;
    for (int r = 0; r < g->rowCount(); ++r) {
        QStringList rad;
        for (int k = 0; k < g->columnCount(); ++k)
            rad.append(g->item(r, k) ? g->item(r, k)->text() : QString());
        rader.append(rad);
    }
    return rader;
}

// value(k) yields an empty string for entries a row lacks, so short rows are padded with blanks,
// and entries past the grid's column count are dropped. The last column holds the name and is left
// aligned; the number columns are centred.
void skrivRader(QTableWidget* g, const QList<QStringList>& rader)
{
    g->setRowCount(0);
    g->setRowCount(int(rader.size()));
    for (int r = 0; r < rader.size(); ++r)
        for (int k = 0; k < g->columnCount(); ++k) {
            auto* it = new QTableWidgetItem(rader[r].value(k));
            it->setTextAlignment(k == g->columnCount() - 1 ? Qt::AlignLeft | Qt::AlignVCenter
                                                           : Qt::AlignHCenter | Qt::AlignTop);
            g->setItem(r, k, it);
        }
}

// Adds the team of the source grid's current row at the selected row of the
// chosen grid, unless the grid holds it already.
bool settInn(MessageService& msg, QTableWidget* kilde, QTableWidget* mal, QStringList rad, int lagKolonne)
{
    // The source must have a current row with an item in column 1, the team name; otherwise
    // nothing is inserted.
    const int r = kilde->currentRow();
    if (r < 0 || !kilde->item(r, 1))
        return false;
    const QString navn = kilde->item(r, 1)->text();
    // Names are compared trimmed, so "Lag A " and "Lag A" count as the same team; on a match a
    // warning is shown and the grid is left untouched.
    for (const QStringList& finnes : lesRader(mal))
        if (finnes.value(lagKolonne).trimmed() == navn.trimmed()) {
            msg.show(MsgIcon::Warning, QString(),
                     navn + QString::fromUtf8("\nfinnes allerede i puljen.\nVelg et annet lag!"));
            return false;
        }
    // rad is the caller's template copy, so callers must pass at least lagKolonne + 1 entries;
    // HCupLag passes 3 with lagKolonne 2, and MellomSpill passes 4 with lagKolonne 3.
    rad[lagKolonne] = navn;
    QList<QStringList> rader = lesRader(mal);
    // The new row goes before the target's current row, or at the end when none is selected. For
    // example, with current row 2 of 5 the team becomes row 2 and the old rows 2 to 4 move to 3 to
    // 5. std::min keeps the index inside the list.
    const int ved = mal->currentRow() >= 0 ? mal->currentRow() : int(rader.size());
    rader.insert(std::min(ved, int(rader.size())), rad);
    skrivRader(mal, rader);
    return true;
}

// Removes the current row and returns false when no row is selected.
bool slettValgt(QTableWidget* g)
{
    const int r = g->currentRow();
    if (r < 0 || r >= g->rowCount())
        return false;
    g->removeRow(r);
    return true;
}

// Sets the widths of a grid's number columns (the others are names) and makes
// the grid wide enough for them and a team name of full length beside its
// scroll bar.
void settKolonner(QTableWidget* g, const std::vector<std::pair<int, int>>& tall)
{
    // The width starts with room for a full team name, the frame on both sides and a vertical
    // scroll bar, then each (column, width) pair adds its width.
    int bredde = navnekolonneBredde(g) + 2 * g->frameWidth()
                 + g->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, g);
    for (const auto& [kolonne, b] : tall) {
        g->setColumnWidth(kolonne, b);
        bredde += b;
    }
    g->setMinimumWidth(bredde);
}

// The name column takes what the number columns leave of the grid's width,
// so that the grid never scrolls sideways.
void navnFyller(QTableWidget* g, int kolonne)
{
    g->horizontalHeader()->setSectionResizeMode(kolonne, QHeaderView::Stretch);
}

// A key that types a character into the position column: not Tab, Enter or
// another key that moves or acts.
bool tegntast(const QKeyEvent& k)
{
    return !k.text().isEmpty() && k.text().at(0).isPrint();
}

// Ignored when no row is current. A missing cell is created centred, so the first key on a blank
// position has somewhere to go; tastSiffer computes the new text from the old text and the key.
void tastInn(QTableWidget* g, int kolonne, QChar tast)
{
    const int r = g->currentRow();
    if (r < 0)
        return;
    QTableWidgetItem* it = g->item(r, kolonne);
    if (!it) {
        it = new QTableWidgetItem;
        it->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
        g->setItem(r, kolonne, it);
    }
    it->setText(tastSiffer(it->text(), tast));
}

} // namespace

// Headers are hidden and rows are selected whole, one at a time, and the grid accepts drops but
// never starts drags.
SlippGrid::SlippGrid(const QString& navn, const QString& etikett, QWidget* parent) : QTableWidget(parent)
{
    setObjectName(navn);
    setAccessibleName(etikett);
    setToolTip(etikett);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // With no edit triggers a typed key never opens a cell editor, so the owning window's
    // eventFilter handles digits and Delete instead.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    verticalHeader()->setDefaultSectionSize(20);
    setWordWrap(false);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DropOnly);
    // Tab moves on to the next control; the arrow keys move inside the grid.
    setTabKeyNavigation(false);
}

// Only drags from the grid set by settKilde are accepted; for any other source the drop cursor
// stays refused.
void SlippGrid::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->source() == m_kilde)
        e->acceptProposedAction();
}

// Acceptance is repeated on each move, so the drop stays allowed while the cursor crosses rows.
void SlippGrid::dragMoveEvent(QDragMoveEvent* e)
{
    if (e->source() == m_kilde)
        e->acceptProposedAction();
}

// The base class is not called, so the view inserts nothing itself; the owning window's slot
// builds the row from the source grid's current row.
void SlippGrid::dropEvent(QDropEvent* e)
{
    if (e->source() != m_kilde)
        return;
    // The row under the drop is where the team goes.
    const int r = rowAt(e->position().toPoint().y());
    // rowAt gives -1 below the last row; the current row then stays as it was, and settInn inserts
    // there or, with none, at the end.
    if (r >= 0)
        setCurrentCell(r, 0);
    // A copy action leaves the source row in place in the pool table.
    e->setDropAction(Qt::CopyAction);
    e->accept();
    emit sluppet();
}

// ---- HCupLag ----

HCupLag::HCupLag(AppState& state, MessageService& meldinger, QWidget* parent)
    : QWidget(parent), m_state(state), m_meldinger(meldinger)
{
    setObjectName(QStringLiteral("HCupLag"));
    setWindowTitle(QStringLiteral("Henter CupLag"));
    // Grid2's three columns are position, series pool and team name; slipp fills the pool and
    // name, and the user types the position.
    auto* slipp = new SlippGrid(QStringLiteral("Grid2"), QStringLiteral("Viser lag som er plukket ut for cup"), this);
    slipp->setColumnCount(3);
    Grid2 = slipp;
    Grid1 = kildeGrid(QStringLiteral("Grid1"), QStringLiteral("Viser serietabell pr. pulje"), this);
    // Drops are matched against this source, so it must be set before the user can drag.
    slipp->settKilde(Grid1);
    auto* Label1 = lagEtikett(QStringLiteral("Label1"), QStringLiteral(" Nr-Pulje - Cup Lag"), this);
    Puljenr = lagEtikett(QStringLiteral("Puljenr"), QStringLiteral("Serie-Pulje : 1"), this);
    UpDown1 = new QSpinBox(this);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setWrapping(true);
    UpDown1->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    settTilgjengeligNavn(UpDown1, QStringLiteral("Serie-Pulje"));
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    // 1 to 4 teams per pool, starting at 2; the valueChanged connection mirrors the value into
    // Lag_Pulje, whose text Oppdater_CupLag reads.
    HScroll1->setRange(1, 4);
    HScroll1->setValue(2);
    settTilgjengeligNavn(HScroll1, QStringLiteral("Antall lag som hentes pr. pulje"));
    Lag_Pulje = lagTekst(QStringLiteral("Lag_Pulje"), QStringLiteral("Antall lag som hentes pr. pulje"), this);
    Lag_Pulje->setAlignment(Qt::AlignCenter);
    Lag_Pulje->setText(QStringLiteral("2"));
    Lag_Pulje->setMaximumWidth(40);
    Label3 = lagEtikett(QStringLiteral("Label3"), QStringLiteral("Antall-lag :"), this);
    C_Oppfrisk = lagKnapp(QStringLiteral("C_Oppfrisk"), QStringLiteral("Oppdater"), this);
    C_SorterLag = lagKnapp(QStringLiteral("C_SorterLag"), QStringLiteral("Sorter Lagene"), this);
    C_LagreCupLag = lagKnapp(QStringLiteral("C_LagreCupLag"), QStringLiteral("Lagre Cup Lag"), this);
    C_Ferdig = lagKnapp(QStringLiteral("C_Ferdig"), QStringLiteral("Ferdig"), this);
    auto* Panel1 = lagEtikett(
        QStringLiteral("Panel1"),
        QString::fromUtf8("Som utgangspunkt velges 2 lag fra hver pulje, men dette kan endres fra 1-4. Trykk Oppdater "
                          "etterpå. Du kan legge til flere lag enkeltvis ved å dra disse fra den enkelte pulje. "
                          "Markèr i venstre felt hvor du vil legge inn lag enkeltvis, du kan også slette enkeltlag ved "
                          "først markere, trykk deretter DEL.\nBakgrunn på venstre felt med valgte lag blir mørk grønn "
                          "dersom korrekt antall lag er valgt (4, 8, 16 eller 32), ellers gul."),
        this, true);
    auto* Panel2 = lagEtikett(
        QStringLiteral("Panel2"),
        QString::fromUtf8("Du kan sortere lagenes innbyrdes plassering og derigjennom styre hvem som møter hvem. "
                          "Venstre kolonne i tabellen viser posisjon, denne er blank dersom dette aldri er fylt i. "
                          "Dersom du ønsker å endre plassering fyller du i et nummer (1-99) i denne kolonnen og trykker "
                          "Sorter Lagene. Alle lagene bør gis et posisjonsnummer for oppnå korrekt sortering."),
        this, true);

    auto* venstre = new QVBoxLayout;
    venstre->addWidget(Label1);
    venstre->addWidget(Grid2, 1);
    venstre->addWidget(Label3);
    auto* midt = new QVBoxLayout;
    auto* pulje = new QHBoxLayout;
    pulje->addWidget(Puljenr);
    pulje->addWidget(UpDown1);
    midt->addLayout(pulje);
    midt->addWidget(Grid1, 1);
    auto* antall = new QHBoxLayout;
    antall->addWidget(lagEtikett(QStringLiteral("Label2"), QStringLiteral("Antall lag som hentes pr. pulje  >>"), this));
    antall->addWidget(HScroll1, 1);
    antall->addWidget(Lag_Pulje);
    midt->addLayout(antall);
    auto* knapper = new QHBoxLayout;
    for (QPushButton* b : {C_Oppfrisk, C_SorterLag, C_LagreCupLag, C_Ferdig})
        knapper->addWidget(b);
    auto* topp = new QHBoxLayout;
    topp->addLayout(venstre, 1);
    topp->addLayout(midt, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topp, 1);
    layout->addLayout(knapper);
    layout->addWidget(Panel1);
    layout->addWidget(Panel2);
    settKolonner();
    // 7750 / 15 and 6810 / 15 give 516 by 454 pixels.
    resize(7750 / Twips, 6810 / Twips);
    // Tab goes through the window in the order it is read.
    tabRekke({Grid2, UpDown1, Grid1, HScroll1, Lag_Pulje, C_Oppfrisk, C_SorterLag, C_LagreCupLag, C_Ferdig});

    // The filter lets this window see Grid2's key presses before the grid handles them.
    Grid2->installEventFilter(this);
    // Slots that reach the database or state go through guarded with the shared state and message
    // service; sorting, closing and mirroring the scroll value are connected directly.
    auto vern = [this](auto slot) { return guarded(m_state, m_meldinger, slot); };
    connect(C_Oppfrisk, &QPushButton::clicked, this, vern([this] { Oppdater_CupLag(); }));
    // Sorts the picked rows on column 0, the typed position, and writes them back, so no database
    // call is involved.
    connect(C_SorterLag, &QPushButton::clicked, this, [this] {
        QList<QStringList> r = rader();
        sorterEtterTall(r, 0);
        settRader(r);
    });
    connect(C_LagreCupLag, &QPushButton::clicked, this,
            vern([this] { Lagre_HCupLag(m_state, m_meldinger, m_cupPulje, rader()); }));
    connect(C_Ferdig, &QPushButton::clicked, this, [this] { lukkArbeidsvindu(this); });
    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) { Lag_Pulje->setText(QString::number(v)); });
    // Scrolling to another pool shows that pool's table; aktiver blocks this signal while it sets
    // the range and value.
    connect(UpDown1, &QSpinBox::valueChanged, this, vern([this](int p) { visTabell(p); }));
    connect(slipp, &SlippGrid::sluppet, this, vern([this] { this->slipp(); }));
}

void HCupLag::settKolonner()
{
    // Grid1's rank takes up to two digits and its points up to three, with 300 / 15 = 20 and 500 /
    // 15 = 33 passed as the third argument.
    kv::settKolonner(Grid1, {{0, tallkolonneBredde(Grid1, QStringLiteral("99"), 300 / Twips)},
                             {2, tallkolonneBredde(Grid1, QStringLiteral("999"), 500 / Twips)}});
    navnFyller(Grid1, 1);
    // Position and series pool: up to two digits each.
    kv::settKolonner(Grid2, {{0, tallkolonneBredde(Grid2, QStringLiteral("99"), 300 / Twips)},
                             {1, tallkolonneBredde(Grid2, QStringLiteral("99"), 300 / Twips)}});
    navnFyller(Grid2, 2);
}

QList<QStringList> HCupLag::rader() const
{
    return lesRader(Grid2);
}

void HCupLag::settRader(const QList<QStringList>& r)
{
    skrivRader(Grid2, r);
}

// Activation is left to m_aktivering, with aktiver as the callback to run.
void HCupLag::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    m_aktivering.vist(this, m_state, m_meldinger, [this] { aktiver(); });
}

// lukkes is emitted before the rows are handed to lukkHCupLag, and the base close runs last.
void HCupLag::closeEvent(QCloseEvent* e)
{
    emit lukkes();
    runGuarded(m_state, m_meldinger, [this] { lukkHCupLag(m_state, m_meldinger, m_cupPulje, rader()); });
    QWidget::closeEvent(e);
}

// Delete removes the selected row, and a printable key is typed into column 0, the position. The
// team count and colour are refreshed after every key press on Grid2, arrows included.
bool HCupLag::eventFilter(QObject* o, QEvent* e)
{
    if (o == Grid2 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool egen = k->key() == Qt::Key_Delete || tegntast(*k);
        if (k->key() == Qt::Key_Delete)
            slettValgt(Grid2);
        else if (egen)
            tastInn(Grid2, 0, k->text().at(0));
        Sett_Farger();
        // Tab, the arrows and the other keys that type nothing move as in any grid.
        return egen;
    }
    return QWidget::eventFilter(o, e);
}

// Clears the pool table and resizes columns, then records the cup pool the later save and close
// calls will use and marks the cup data as changed.
void HCupLag::aktiver()
{
    Grid1->setRowCount(0);
    settKolonner();
    emit aktivert();
    m_cupPulje = m_state.AktivCupPulje;
    m_state.files.CupdataEndret = true;
    {
        // Blocking stops setRange and setValue from firing valueChanged, which would otherwise run
        // visTabell while the state is half set.
        const QSignalBlocker b(UpDown1);
        // With AntallPuljer 0 or less the range is still 1 to 1.
        UpDown1->setRange(1, std::max(1, m_state.AntallPuljer));
        // For example AktivPulje 7 with 5 pools shows pool 5, and AktivPulje 0 shows pool 1.
        m_visPulje = std::clamp(m_state.AktivPulje, 1, std::max(1, m_state.AntallPuljer));
        UpDown1->setValue(m_visPulje);
    }
    // When teams have been fetched already the list is rebuilt from the tables; otherwise the
    // saved cup list for this cup pool is loaded.
    if (m_state.CuplagHentet) {
        Oppdater_CupLag();
        return;
    }
    settRader(lesLagreteCuplag(m_state.db(), m_state.AktivCupPulje));
}

void HCupLag::Oppdater_CupLag()
{
    // Lag_Pulje's text, the number of teams per pool, is passed as typed.
    const QList<QStringList> r = kv::Oppdater_CupLag(m_state, m_meldinger, Lag_Pulje->text());
    settRader(r);
    if (!r.isEmpty() && r.front().value(2).isEmpty())
        return; // a name met twice: the rows stay blank
    // The table and the colour are refreshed only after a list with names in it.
    fyllTabell(Grid1, lesTabell(m_state.db(), m_visPulje));
    Sett_Farger();
}

void HCupLag::visTabell(int pulje)
{
    m_visPulje = pulje;
    Puljenr->setText(QStringLiteral("Pulje : ") + QString::number(pulje));
    fyllTabell(Grid1, lesTabell(m_state.db(), pulje));
}

// A count of 8, 16 or 32 teams gives a yellow background and any other count the tooltip
// background colour; for example 16 rows give yellow and 4 rows do not.
void HCupLag::Sett_Farger()
{
    const int n = Grid2->rowCount();
    QPalette p = Grid2->palette();
    p.setColor(QPalette::Base, n == 8 || n == 16 || n == 32 ? QColor(255, 255, 0) : p.color(QPalette::ToolTipBase));
    Grid2->setPalette(p);
    Label3->setText(QStringLiteral("Antall lag : ") + QString::number(n));
}

void HCupLag::slipp()
{
    // The template leaves the position blank, puts the pool now shown in column 1 and receives the
    // name in column 2; colours change only when a team was added.
    if (settInn(m_meldinger, Grid1, Grid2, {QString(), QString::number(m_visPulje), QString()}, 2))
        Sett_Farger();
}

// ---- ValgMellomSpill ----

ValgMellomSpill::ValgMellomSpill(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ValgMellomSpill"));
    setWindowTitle(QStringLiteral("Mellomspill/Sluttspill"));
    O_MSpill = lagValg(QStringLiteral("O_MSpill"), QStringLiteral("MellomSpill"), this);
    O_SSpill = lagValg(QStringLiteral("O_SSpill"), QStringLiteral("SluttSpill"), this);
    // Intermediate play is the default choice.
    O_MSpill->setChecked(true);
    C_StartSpill = lagKnapp(QStringLiteral("C_StartSpill"), QStringLiteral("Start"), this);
    C_Avbryt = lagKnapp(QStringLiteral("C_Avbryt"), QStringLiteral("Avbryt"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lagEtikett(QStringLiteral("Label1"), QStringLiteral("Velg mellom Mellomspill og Sluttspill:"), this));
    layout->addWidget(O_MSpill);
    layout->addWidget(O_SSpill);
    auto* knapper = new QHBoxLayout;
    knapper->addWidget(C_StartSpill);
    knapper->addWidget(C_Avbryt);
    layout->addLayout(knapper);
    // 6500 / 15 and 3300 / 15 give 433 by 220 pixels.
    resize(6500 / Twips, 3300 / Twips);
    // A click on either option emits valgEndret: true for intermediate play, false for final play.
    connect(O_MSpill, &QRadioButton::clicked, this, [this] { emit valgEndret(true); });
    connect(O_SSpill, &QRadioButton::clicked, this, [this] { emit valgEndret(false); });
    // start carries the current choice, so a listener needs no call back into this window.
    connect(C_StartSpill, &QPushButton::clicked, this, [this] { emit start(MellomspillValgt()); });
    connect(C_Avbryt, &QPushButton::clicked, this, [this] { lukkArbeidsvindu(this); });
}

bool ValgMellomSpill::MellomspillValgt() const
{
    return O_MSpill->isChecked();
}

// ---- MellomSpill ----

MellomSpill::MellomSpill(AppState& state, MessageService& meldinger, QWidget* parent)
    : QWidget(parent), m_state(state), m_meldinger(meldinger)
{
    setObjectName(QStringLiteral("MellomSpill"));
    setWindowTitle(QStringLiteral("MellomSpill"));
    Label1 = lagEtikett(QStringLiteral("Label1"), QString(), this, true);
    T_PuljerGSpill = lagTekst(QStringLiteral("T_PuljerGSpill"), QStringLiteral("Puljer"), this);
    QFont stor = T_PuljerGSpill->font();
    stor.setPointSizeF(12);
    T_PuljerGSpill->setFont(stor);
    Grid1 = kildeGrid(QStringLiteral("Grid1"), QStringLiteral("Viser serietabell pr. pulje"), this);
    Label5 = lagEtikett(QStringLiteral("Label5"), QString(), this);
    Puljenr = lagEtikett(QStringLiteral("Puljenr"), QStringLiteral("Pulje : 1"), this);
    UpDown1 = new QSpinBox(this);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setWrapping(true);
    // The spin box holds an index into m_fraPuljer, not a pool number; fyll sets its real range.
    UpDown1->setRange(0, 0);
    settTilgjengeligNavn(UpDown1, QStringLiteral("Pulje"));
    auto* slipp = new SlippGrid(QStringLiteral("Grid2"), QStringLiteral("Viser lag som er plukket ut for cup"), this);
    // Grid2's four columns are the new stage's pool, the number, the pool the team came from and
    // the team name, matching Label3's heading.
    slipp->setColumnCount(4);
    slipp->settKilde(Grid1);
    Grid2 = slipp;
    QFont overskrift = font();
    overskrift.setPointSizeF(13.5);
    overskrift.setBold(true);
    Label2 = lagEtikett(QStringLiteral("Label2"), QString(), this);
    Label4 = lagEtikett(QStringLiteral("Label4"), QString(), this);
    Label2->setFont(overskrift);
    Label4->setFont(overskrift);
    Label3 = lagEtikett(QStringLiteral("Label3"), QString(), this);
    Label6 = lagEtikett(QStringLiteral("Label6"), QString(), this);
    Label7 = lagEtikett(QStringLiteral("Label7"), QString(), this);
    auto* Label8 = lagEtikett(QStringLiteral("Label8"), QStringLiteral("Nr. : Nummering pr pulje"), this);
    O_MSPulje = lagValg(QStringLiteral("O_MSPulje"), QStringLiteral("Pulje"), this);
    O_Lagnr = lagValg(QStringLiteral("O_Lagnr"), QStringLiteral("Lag Nr."), this);
    O_MSPulje->setChecked(true);
    T_PuljerMSpill = lagTekst(QStringLiteral("T_PuljerMSpill"), QStringLiteral("Puljer"), this);
    // The field is disabled and only shows the text lagre receives from Lagre_MellomSpill.
    T_PuljerMSpill->setEnabled(false);
    T_PuljerMSpill->setFont(stor);
    C_Oppfrisk = lagKnapp(QStringLiteral("C_Oppfrisk"), QString(), this);
    C_SorterMSpill = lagKnapp(QStringLiteral("C_SorterMSpill"), QString(), this);
    C_LagreMspill = lagKnapp(QStringLiteral("C_LagreMspill"), QString(), this);
    C_Avslutt = lagKnapp(QStringLiteral("C_Avslutt"), QStringLiteral("AvSlutt"), this);

    auto* venstre = new QVBoxLayout;
    venstre->addWidget(Label2);
    venstre->addWidget(Label1);
    venstre->addWidget(T_PuljerGSpill);
    venstre->addWidget(C_Oppfrisk);
    auto* pulje = new QHBoxLayout;
    pulje->addWidget(Puljenr);
    pulje->addWidget(UpDown1);
    venstre->addLayout(pulje);
    venstre->addWidget(Label5);
    venstre->addWidget(Grid1, 1);
    auto* hoyre = new QVBoxLayout;
    hoyre->addWidget(Label4);
    hoyre->addWidget(Label3);
    hoyre->addWidget(Grid2, 1);
    auto* valg = new QHBoxLayout;
    valg->addWidget(O_MSPulje);
    valg->addWidget(O_Lagnr);
    hoyre->addLayout(valg);
    hoyre->addWidget(Label6);
    hoyre->addWidget(Label8);
    hoyre->addWidget(Label7);
    hoyre->addWidget(T_PuljerMSpill);
    hoyre->addWidget(C_SorterMSpill);
    hoyre->addWidget(C_LagreMspill);
    hoyre->addWidget(C_Avslutt);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(venstre, 1);
    layout->addLayout(hoyre, 1);
    settKolonner();
    resize(10000 / Twips, 6960 / Twips);
    tabRekke({T_PuljerGSpill, C_Oppfrisk, UpDown1, Grid1, Grid2, O_MSPulje, O_Lagnr, T_PuljerMSpill, C_SorterMSpill,
              C_LagreMspill, C_Avslutt});
    // Starts with intermediate-play texts; settSpill(false) switches every label and button to
    // final play.
    settSpill(true);

    Grid2->installEventFilter(this);
    auto vern = [this](auto slot) { return guarded(m_state, m_meldinger, slot); };
    connect(C_Oppfrisk, &QPushButton::clicked, this, vern([this] { fyll(); }));
    connect(C_SorterMSpill, &QPushButton::clicked, this, [this] { sorter(); });
    connect(C_LagreMspill, &QPushButton::clicked, this, vern([this] { lagre(); }));
    connect(C_Avslutt, &QPushButton::clicked, this, [this] { lukkArbeidsvindu(this); });
    connect(UpDown1, &QSpinBox::valueChanged, this, vern([this](int i) { visTabell(i); }));
    connect(slipp, &SlippGrid::sluppet, this, vern([this] { this->slipp(); }));
}

void MellomSpill::settSpill(bool mellomspill)
{
    m_mellomspill = mellomspill;
    const bool m = mellomspill;
    auto t = [m](const char* a, const char* b) { return QString::fromUtf8(m ? a : b); };
    Label2->setText(t("GrunnSpill", "MellomSpill"));
    Label4->setText(t("MellomSpill", "SluttSpill"));
    Label5->setText(t("Nr. Lag Grunnspill                   Poeng", "Nr. Lag Mellomspill                   Poeng"));
    Label3->setText(t("MS  Nr.  GS   Lag Mellomspill", "SS  Nr.  MS   Lag Sluttspill"));
    C_Oppfrisk->setText(t("Fyll i Mellomspill fra valgte Grunnspill puljer", "Fyll i Sluttspill fra valgte Mellomspill puljer"));
    C_SorterMSpill->setText(t("Sorter Lagene for Mellomspill", "Sorter Lagene for Sluttspill"));
    Label1->setText(t("Angi hvilke puljer som det skal hentes lag fra grunnspill til mellomspill, angi puljenr. adskilt "
                      "med komma, f.eks. 3,4,5,6.",
                      "Angi hvilke puljer som det skal hentes lag fra mellomspill til sluttspill, angi puljenr. adskilt "
                      "med komma, f.eks. 15,16."));
    C_LagreMspill->setText(t("Lagre lagene i puljer for MellomSpill", "Lagre lagene i puljer for SluttSpill"));
    Label6->setText(t("MS : Puljenr Mellomspill", "SS : Puljenr Sluttspill"));
    Label7->setText(t("GS: Puljenr. Gruppespill", "MS: Puljenr. Mellomspill"));
}

void MellomSpill::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    m_aktivering.vist(this, m_state, m_meldinger, [this] { aktiver(); });
}

// Delete removes the selected row, and a typed key goes to column 0, the stage pool, when the
// Pulje option is checked, or else to column 1, the number. Unlike HCupLag, nothing is recoloured.
bool MellomSpill::eventFilter(QObject* o, QEvent* e)
{
    if (o == Grid2 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Delete)
            slettValgt(Grid2);
        else if (tegntast(*k))
            tastInn(Grid2, O_MSPulje->isChecked() ? 0 : 1, k->text().at(0));
        else
            return false; // Tab, the arrows: move as in any grid
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void MellomSpill::settKolonner()
{
    // 300 / 15 = 20 and 500 / 15 = 33 are passed for rank and points; in Grid2, 350 / 15 = 23 and
    // 400 / 15 = 26 are passed.
    kv::settKolonner(Grid1, {{0, tallkolonneBredde(Grid1, QStringLiteral("99"), 300 / Twips)},
                             {2, tallkolonneBredde(Grid1, QStringLiteral("999"), 500 / Twips)}});
    navnFyller(Grid1, 1);
    // The pool, the number and the pool it came from: up to two digits each.
    kv::settKolonner(Grid2, {{0, tallkolonneBredde(Grid2, QStringLiteral("99"), 350 / Twips)},
                             {1, tallkolonneBredde(Grid2, QStringLiteral("99"), 400 / Twips)},
                             {2, tallkolonneBredde(Grid2, QStringLiteral("99"), 400 / Twips)}});
    navnFyller(Grid2, 3);
}

QList<QStringList> MellomSpill::rader() const
{
    return lesRader(Grid2);
}

void MellomSpill::settRader(const QList<QStringList>& r)
{
    skrivRader(Grid2, r);
}

void MellomSpill::aktiver()
{
    // Clears the old pool table and puts focus in the pool list field, the first thing the user
    // fills in.
    Grid1->setRowCount(0);
    settKolonner();
    T_PuljerGSpill->setFocus();
}

void MellomSpill::fyll()
{
    // The text is written back after the call, so any change the call makes to it shows in the
    // field.
    QString tekst = T_PuljerGSpill->text();
    bool ok = true;
    const QList<QStringList> r = Oppdater_LagMellomSpill(m_state, m_meldinger, m_mellomspill, tekst, m_fraPuljer, &ok);
    T_PuljerGSpill->setText(tekst);
    settRader(r);
    // The spin box is reset to the first source pool only on success and when the first row has a
    // name; if m_fraPuljer then holds four pools, the range becomes 0 to 3.
    if (ok && !(!r.isEmpty() && r.front().value(3).isEmpty())) {
        const QSignalBlocker b(UpDown1);
        UpDown1->setRange(0, std::max(0, int(m_fraPuljer.size()) - 1));
        UpDown1->setValue(0);
        visTabell(0);
    }
    // value(0) gives 0 when no pools were found, so the label then reads "Pulje : 0".
    Puljenr->setText(QStringLiteral("Pulje : ") + QString::number(m_fraPuljer.value(0)));
}

// The index is kept for slipp; value returns 0 for an index outside m_fraPuljer.
void MellomSpill::visTabell(int indeks)
{
    m_VistFraPulje = indeks;
    const int pulje = m_fraPuljer.value(indeks);
    Puljenr->setText(QStringLiteral("Pulje : ") + QString::number(pulje));
    fyllTabell(Grid1, lesTabell(m_state.db(), pulje));
}

void MellomSpill::sorter()
{
    QList<QStringList> r = rader();
    // Rows are ordered by the Val of columns 0, 1 and 2 in turn, so (2, 1, 3) comes after (1, 5,
    // 4). The stable sort keeps rows with equal numbers in their old order.
    std::stable_sort(r.begin(), r.end(), [](const QStringList& a, const QStringList& b) {
        for (int k = 0; k < 3; ++k) {
            const double x = Val(a.value(k)), y = Val(b.value(k));
            if (x != y)
                return x < y;
        }
        return false;
    });
    settRader(r);
}

bool MellomSpill::lagre()
{
    // til receives the text shown in T_PuljerMSpill; the result is returned, but the button's slot
    // ignores it.
    QString til;
    const bool lagret = Lagre_MellomSpill(m_state, m_meldinger, rader(), til);
    T_PuljerMSpill->setText(til);
    return lagret;
}

void MellomSpill::slipp()
{
    // The template leaves the stage pool and number blank, puts the pool shown in Grid1 in column
    // 2 and receives the name in column 3.
    settInn(m_meldinger, Grid1, Grid2, {QString(), QString(), QString::number(m_fraPuljer.value(m_VistFraPulje)), QString()},
            3);
}

} // namespace kv
