/*
 * Edits the courts of table `Baner` in a grid of three columns: name, number and type. Each time
 * the window is activated, the count list is refilled and the grid is reloaded from the table.
 * Choosing a count rebuilds the grid with that many default rows, and the type box writes into the
 * current row's third cell. Closing writes the grid through `skrivBaner`; a refusal shows its
 * message and keeps the window open. `AntallDefinerteBaner` is set each time the grid is loaded,
 * rebuilt or saved.
 */
#include "schedule/ui/baner.h"

#include "shell/ui/dialogeier.h"
#include "app/appstate.h"
#include "app/errorboundary.h"
#include "app/messageservice.h"
#include "database/database.h"
#include "schedule/baner.h"
#include "shell/ui/guarded.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kv {

namespace {

// A cell that was never given an item reads as an empty text instead of a null pointer.
QString celle(const QTableWidget* g, int rad, int kol)
{
    const QTableWidgetItem* i = g->item(rad, kol);
    return i ? i->text() : QString();
}

} // namespace

Baner::Baner(AppState& state, MessageService& meldinger, QWidget* parent)
    : QWidget(parent, EgetVindu)
    , m_state(state)
    , m_meldinger(meldinger)
{
    setObjectName(QStringLiteral("Baner"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(pal);

    // Columns are name, number and type; cells change only through the count list and the type
    // box, never by direct editing.
    MSFlexGrid1 = new QTableWidget(0, 3, this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setAccessibleName(QStringLiteral("Baner"));
    MSFlexGrid1->horizontalHeader()->hide();
    MSFlexGrid1->verticalHeader()->hide();
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    MSFlexGrid1->setTabKeyNavigation(false);
    MSFlexGrid1->setColumnWidth(0, 90);
    MSFlexGrid1->setColumnWidth(1, 40);
    MSFlexGrid1->horizontalHeader()->setStretchLastSection(true);
    C_Baner = new QComboBox(this);
    C_Baner->setObjectName(QStringLiteral("C_Baner"));
    C_Baner->setAccessibleName(QStringLiteral("Antall baner"));
    T_BaneType = new QLineEdit(this);
    T_BaneType->setObjectName(QStringLiteral("T_BaneType"));
    T_BaneType->setAccessibleName(QStringLiteral("Banetype"));
    T_BaneType->setMaxLength(BanetekstLengde);
    C_Ferdig = new QPushButton(this);
    C_Ferdig->setObjectName(QStringLiteral("C_Ferdig"));
    C_Ferdig->setAutoDefault(false);

    auto* hoyre = new QVBoxLayout;
    hoyre->addWidget(C_Baner);
    hoyre->addWidget(T_BaneType);
    hoyre->addStretch(1);
    hoyre->addWidget(C_Ferdig);
    auto* hoved = new QHBoxLayout(this);
    hoved->addWidget(MSFlexGrid1, 1);
    hoved->addLayout(hoyre);

    const Banertekster t = banertekster(m_state.Sprak);
    setWindowTitle(t.tittel);
    C_Ferdig->setText(t.ferdig);
    resize(400, 250);

    // Wraps a slot so it runs through `guarded` with this window's state and message service.
    auto vern = [this](auto slot) { return guarded(m_state, m_meldinger, slot); };
    connect(C_Baner, &QComboBox::activated, this, vern([this](int i) { velgAntall(i); }));
    // A click on a court readies the type box for it; the type shown before
    // is not written into the clicked court.
    connect(MSFlexGrid1, &QTableWidget::cellClicked, this, [this] {
        const QSignalBlocker blokk(T_BaneType);
        T_BaneType->clear();
        T_BaneType->setFocus();
    });
    // With no current row (-1) the typed text goes nowhere.
    connect(T_BaneType, &QLineEdit::textChanged, this, [this](const QString& tekst) {
        const int rad = MSFlexGrid1->currentRow();
        if (rad >= 0)
            MSFlexGrid1->setItem(rad, 2, new QTableWidgetItem(tekst));
    });
    connect(C_Ferdig, &QPushButton::clicked, this, &QWidget::close);
}

bool Baner::event(QEvent* e)
{
    // Runs on every activation, not only the first, so the grid shows the table again after other
    // windows change it.
    if (e->type() == QEvent::WindowActivate)
        runGuarded(m_state, m_meldinger, [this] { aktiver(); });
    return QWidget::event(e);
}

void Baner::aktiver()
{
    const Banertekster t = banertekster(m_state.Sprak);
    C_Baner->clear();
    C_Baner->addItem(QStringLiteral("1 bane"), 1);
    for (int n = 2; n <= 20; ++n)
        C_Baner->addItem(QString::number(n) + t.suffiks, n);
    // No count is preselected, so the list shows nothing chosen until the user picks one.
    C_Baner->setCurrentIndex(-1);
    // Without an open tournament the grid keeps whatever it already shows.
    if (!m_state.tournamentOpen())
        return;
    const std::vector<BaneRad> baner = lesBaner(m_state.db());
    m_state.AntallDefinerteBaner = int(baner.size());
    // An empty table leaves the grid as it was, for example a grid just built from the count list,
    // while the count becomes 0.
    if (baner.empty())
        return;
    MSFlexGrid1->setRowCount(0);
    for (const BaneRad& b : baner) {
        const int rad = MSFlexGrid1->rowCount();
        MSFlexGrid1->insertRow(rad);
        MSFlexGrid1->setItem(rad, 0, new QTableWidgetItem(b.BaneNavn));
        MSFlexGrid1->setItem(rad, 1, new QTableWidgetItem(QString::number(b.BaneNr)));
        MSFlexGrid1->setItem(rad, 2, new QTableWidgetItem(b.Banetype));
    }
}

void Baner::velgAntall(int indeks)
{
    if (indeks < 0)
        return;
    // The item data is the count itself; for example, index 2 holds 3 and gives rows numbered 1, 2
    // and 3, each with the language's court text and an empty type, replacing any names typed
    // before.
    const int antall = C_Baner->itemData(indeks).toInt();
    const QString bane = banertekster(m_state.Sprak).bane;
    MSFlexGrid1->setRowCount(0);
    for (int i = 1; i <= antall; ++i) {
        MSFlexGrid1->insertRow(i - 1);
        MSFlexGrid1->setItem(i - 1, 0, new QTableWidgetItem(bane));
        MSFlexGrid1->setItem(i - 1, 1, new QTableWidgetItem(QString::number(i)));
        MSFlexGrid1->setItem(i - 1, 2, new QTableWidgetItem(QString()));
    }
    m_state.AntallDefinerteBaner = antall;
}

// The table gets the courts the grid shows, counted when the window closes.
bool Baner::lagre()
{
    std::vector<BaneRad> baner;
    // Numbers come from the grid order (row r is court r + 1), not from the number column.
    for (int r = 0; r < MSFlexGrid1->rowCount(); ++r)
        baner.push_back({r + 1, celle(MSFlexGrid1, r, 0), celle(MSFlexGrid1, r, 2)});
    // `skrivBaner` returns a message when it refuses the courts; in that case the count stays
    // unchanged.
    if (const std::optional<QString> feil = skrivBaner(m_state.db(), baner, m_state.Sprak)) {
        m_meldinger.show(MsgIcon::Warning, windowTitle(), *feil);
        return false;
    }
    m_state.AntallDefinerteBaner = int(baner.size());
    return true;
}

void Baner::closeEvent(QCloseEvent* e)
{
    bool lagret = true;
    if (m_state.tournamentOpen())
        runGuarded(m_state, m_meldinger, [&] { lagret = lagre(); });
    // A failed save cancels the close, so the grid's unsaved courts stay on screen.
    if (!lagret) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

} // namespace kv
