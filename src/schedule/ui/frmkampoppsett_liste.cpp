// The setup window's listing of the computed schedule (tab 0) with its checks
// and its copy to the clipboard, the manual setup of the stored schedule
// (tab 4) and the game plan per team (tab 5). The lines come from core; the
// window only shows them.

#include "schedule/ui/frmkampoppsett.h"

#include "app/appstate.h"
#include "app/language.h"
#include "app/messageservice.h"
#include "app/numtext.h"
#include "database/database.h"
#include "schedule/kampoppsettlagring.h"
#include "schedule/kampoppsettliste.h"
#include "schedule/oppsettkontroll.h"
#include "schedule/plasseringsgrid.h"
#include "shell/ui/guarded.h"
#include "shell/ui/vinduhjelp.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kv {

namespace {

// Courier New with the TypeWriter hint asks for a fixed-pitch face, falling back to another
// monospace font if Courier New is missing. List2 and List3 show lines built of padded columns,
// which only line up when every character has the same width.
QFont fastFont()
{
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSizeF(8.25);
    return f;
}

// The editor of the time and court cells: a one-line box with centred text;
// a time holds at most 8 characters.
class KampTidDelegat : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Only columns 3 and 4 reach this editor, because Laster_Kampoppsett makes columns 0 to 2
    // read-only. Column 3 is named as the time and capped at 8 characters; any other column is
    // named as the court and has no length limit.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& indeks) const override
    {
        auto* e = new QLineEdit(parent);
        e->setObjectName(QStringLiteral("T_KampTid"));
        e->setAccessibleName(indeks.column() == 3 ? QStringLiteral("Kamptid") : QStringLiteral("Bane"));
        e->setAlignment(Qt::AlignCenter);
        if (indeks.column() == 3)
            e->setMaxLength(8);
        return e;
    }
    // A finished edit that leaves the cell's text as it was still goes to the
    // stored match: the stored value may differ from the text shown (an
    // emptied time, a court of 0).
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& indeks) const override
    {
        // When the text is unchanged, the cell is first emptied with the model's signals blocked.
        // The default store that follows then writes a value that differs from the cell's, so the
        // table reports itemChanged and kampOppsettEndret runs. The blocker keeps the emptying
        // step from reaching kampOppsettEndret as an edit to an empty text.
        if (const auto* e = qobject_cast<QLineEdit*>(editor); e && model->data(indeks, Qt::EditRole) == e->text()) {
            const QSignalBlocker stille(model);
            model->setData(indeks, QVariant(), Qt::EditRole);
        }
        QStyledItemDelegate::setModelData(editor, model, indeks);
    }
};

// The headings of the manual-setup grid; none for a language without them.
const std::array<const char*, 5>* kolonneTitler(const QString& sprak)
{
    // One static table per language, built once. velgTabell picks the table for sprak and can
    // return null, in which case Laster_Kampoppsett leaves all five headings empty.
    static const std::array<const char*, 5> no{"Nr", "HjemmeLag", "BorteLag", "KampTid", "Bane"};
    static const std::array<const char*, 5> da{"Nr", "Hjemmehold", "Bortehold", "KampTid", "Bane"};
    static const std::array<const char*, 5> en{"Nr", "Home team", "Away team", "Match Time", "Court"};
    static const std::array<const char*, 5> sv{"Nr", "HemmaLag", "BortaLag", "MatchTid", "Bana"};
    static const std::array<const char*, 5> fi{"Nr", "Kotijoukkueen", "Vierasjoukkueen", "Otteluaika", "Tuomioistuin"};
    return velgTabell(sprak, no, da, en, sv, fi);
}

// The committed value of a cell, which an edit that stores nothing brings back.
constexpr int Lagret = Qt::UserRole + 1;

} // namespace

// Frame2, List1, List2 and Panel1 must already exist when this runs. Tab 4 and tab 5 get their
// layouts here, while tab 0 only gains widgets inside layouts that already exist.
void frmKampOppsett::lagListeKontroller(QWidget* tab4, QWidget* tab5, QVBoxLayout* kommandoer)
{
    // The collision check stands in the command column, on every tab.
    SSCommand4 = lagKnapp(QStringLiteral("SSCommand4"), QStringLiteral("Kamp kollisjon?"), this);
    // Index 0 puts the collision check above every other button in the command column.
    kommandoer->insertWidget(0, SSCommand4);

    // Tab 0: the day report under its list.
    SSCommand2 = lagKnapp(QStringLiteral("SSCommand2"),
                          QStringLiteral("Vis skjermrapport med fordeling av Kamper Dag 1/Dag 2"), Frame2);
    SSCommand2->setMinimumHeight(36);
    // If Frame2's layout is not a vertical box, the button is created but never placed.
    if (auto* l = qobject_cast<QVBoxLayout*>(Frame2->layout()))
        l->addWidget(SSCommand2);
    List2->setFont(fastFont());
    Frame2->show();
    List1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The column heading is wider than the list: it stands in a strip of the
    // list's width and moves sideways with the list's lines.
    auto* stripe = new QScrollArea(Panel1->parentWidget());
    stripe->setObjectName(QStringLiteral("Panel1Ramme"));
    stripe->setFrameShape(QFrame::NoFrame);
    // A heading: no stop of the Tab key.
    stripe->setFocusPolicy(Qt::NoFocus);
    stripe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    stripe->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // An Ignored horizontal policy stops the wide heading from widening the window. The fixed
    // height equals Panel1's own preferred height.
    stripe->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    stripe->setFixedHeight(Panel1->sizeHint().height());
    // The strip first takes Panel1's place in the layout and then adopts Panel1 as its content.
    // With setWidgetResizable(false), Panel1 keeps its own wider size, so there is something to
    // scroll.
    Panel1->parentWidget()->layout()->replaceWidget(Panel1, stripe);
    stripe->setWidget(Panel1);
    stripe->setWidgetResizable(false);
    stripe->viewport()->setAutoFillBackground(false);
    Panel1->setAutoFillBackground(false);
    // The left margin is the list's frame width plus 2 pixels, which shifts the heading text the
    // same distance the list's lines sit inside the list frame.
    Panel1->setContentsMargins(List1->frameWidth() + 2, 0, 0, 0);
    // The link runs one way only: the list's horizontal scroll drives the strip, and the strip has
    // no scroll bar of its own to drive back.
    connect(List1->horizontalScrollBar(), &QScrollBar::valueChanged, stripe->horizontalScrollBar(),
            &QScrollBar::setValue);

    // Tab 4: the manual setup.
    Label56 = lagEtikett(QStringLiteral("Label56"), QStringLiteral("Manuelt Kampoppsett"), tab4);
    QFont tittel = Label56->font();
    tittel.setBold(true);
    Label56->setFont(tittel);
    G_KampOppSett = new QTableWidget(0, 5, tab4);
    G_KampOppSett->setObjectName(QStringLiteral("G_KampOppSett"));
    G_KampOppSett->setAccessibleName(QStringLiteral("Manuelt kampoppsett"));
    G_KampOppSett->verticalHeader()->hide();
    G_KampOppSett->verticalHeader()->setDefaultSectionSize(20);
    G_KampOppSett->setSelectionMode(QAbstractItemView::SingleSelection);
    // AnyKeyPressed lets typing on a selected cell start an edit straight away, without a
    // double-click first.
    G_KampOppSett->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                                   | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    G_KampOppSett->setWordWrap(false);
    // With Tab navigation off, the Tab key leaves the grid instead of stepping from cell to cell.
    G_KampOppSett->setTabKeyNavigation(false);
    G_KampOppSett->setItemDelegate(new KampTidDelegat(G_KampOppSett));
    // Widths are given in twips and divided by 15 (twips per pixel at 96 dpi), plus 8 pixels of
    // padding. For example, 2200 gives 146 + 8 = 154 pixels.
    const int bredder[] = {380, 2200, 2200, 1200, 800}; // twips
    for (int k = 0; k < 5; ++k)
        G_KampOppSett->setColumnWidth(k, bredder[k] / 15 + 8);
    // 6780 twips is the sum of the five column widths; 6780/15 = 452, plus 60 gives a minimum of
    // 512 pixels.
    G_KampOppSett->setMinimumWidth(6780 / 15 + 60);
    Label42 = lagEtikett(QStringLiteral("Label42"), QString(), tab4, true);
    Label44 = lagEtikett(QStringLiteral("Label44"), QString(), tab4, true);
    Label57 = lagEtikett(QStringLiteral("Label57"), QString(), tab4, true);
    Label55 = lagEtikett(QStringLiteral("Label55"), QString(), tab4, true);
    C_LagreOppsett = lagKnapp(QStringLiteral("C_LagreOppsett"), QStringLiteral("Lagre KampOppsett"), tab4);
    auto* hjelp = new QVBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{Label42, Label44, Label57, Label55})
        hjelp->addWidget(w);
    hjelp->addSpacing(12);
    hjelp->addWidget(C_LagreOppsett);
    hjelp->addStretch(1);
    auto* t4grid = new QHBoxLayout;
    // The grid and the help column share the width in the ratio 3 to 2.
    t4grid->addWidget(G_KampOppSett, 3);
    t4grid->addLayout(hjelp, 2);
    auto* t4 = new QVBoxLayout(tab4);
    t4->addWidget(Label56);
    t4->addLayout(t4grid, 1);

    // Tab 5: the game plan.
    Label53 = lagEtikett(QStringLiteral("Label53"), QStringLiteral("Viser spilleplan for alle lag i aktuell pulje"), tab5);
    Label54 = lagEtikett(QStringLiteral("Label54"), QStringLiteral("Pulje"), tab5);
    SSCommand6 = lagKnapp(QStringLiteral("SSCommand6"), QStringLiteral("Vis spilleplan pr lag iht Kampoppsett"), tab5);
    List3 = new QListWidget(tab5);
    List3->setObjectName(QStringLiteral("List3"));
    List3->setAccessibleName(QStringLiteral("Spilleplan"));
    List3->setFont(fastFont());
    auto* topp5 = new QHBoxLayout;
    topp5->addWidget(Label53);
    topp5->addSpacing(20);
    topp5->addWidget(Label54);
    topp5->addStretch(1);
    topp5->addWidget(SSCommand6);
    auto* t5 = new QVBoxLayout(tab5);
    t5->addLayout(topp5);
    t5->addWidget(List3, 1);
}

// Every slot is wrapped by guarded together with m_state and m_meldinger, so each handler runs
// through the same wrapper.
void frmKampOppsett::kobleListeKontroller()
{
    auto vern = [this](auto slot) { return guarded(m_state, m_meldinger, slot); };
    connect(SSCommand4, &QPushButton::clicked, this, vern([this] { SSCommand4_Click(); }));
    connect(SSCommand2, &QPushButton::clicked, this, vern([this] { SSCommand2_Click(); }));
    connect(SSCommand6, &QPushButton::clicked, this, vern([this] { SSCommand6_Click(); }));
    connect(C_LagreOppsett, &QPushButton::clicked, this, vern([this] { C_LagreOppsett_Click(); }));
    // A right-click on List1 opens no menu; it goes straight to the copy question.
    connect(List1, &QWidget::customContextMenuRequested, this, vern([this] { Kopier_Til_Utklippstavla(); }));
    // itemChanged fires for any cell, including during a load; the load blocks signals, and
    // kampOppsettEndret ignores every column except 3 and 4.
    connect(G_KampOppSett, &QTableWidget::itemChanged, this,
            vern([this](QTableWidgetItem* celle) { kampOppsettEndret(celle); }));
}

// The pool whose placement the grid holds: the cup pool in cup play.
int frmKampOppsett::listePulje() const
{
    return m_state.Cupmodus ? m_state.AktivCupPulje : m_state.AktivPulje;
}

// The list is always cleared and refilled from core for listePulje. A message from core, if there
// is one, appears after the lines are already in place.
void frmKampOppsett::visListe()
{
    List1->clear();
    const Skjermliste l = kv::Vis_Kampoppsett_FlereBaner(m_state.db(), m_state.schedule, listePulje(), m_state.Sprak);
    List1->addItems(l.linjer);
    if (l.melding)
        m_meldinger.show(MsgIcon::None, QString(), *l.melding);
}

void frmKampOppsett::Vis_Kampoppsett_FlereBaner()
{
    const ScheduleState& s = m_state.schedule;
    Oppsettdata->setText(oppsettdataTekst(m_state, s.AntallLag, s.AntallKamper));
    Panel1->setText(kolonneOverskrift());
    Panel1->adjustSize();
    visListe();
}

void frmKampOppsett::Vis_Kampoppsett_TiLag_FemBaner()
{
    const ScheduleState& s = m_state.schedule;
    Oppsettdata->setText(oppsettdataTekst(m_state, s.AntallLag, s.AntallKamper));
    Panel1->setText(kolonneOverskrift());
    Panel1->adjustSize();
    List1->addItems(kv::Vis_Kampoppsett_TiLag_FemBaner(Les_KampOppsett_FlereBaner(m_state.db()), s));
}

void frmKampOppsett::Vis_Kampoppsett_En_Bane(int antallLag)
{
    // With SSOption2 checked, everything runs twice. Because visListe clears List1 on each pass,
    // only the second pass's lines remain. With Check1 checked, each pass also writes the start
    // time and interval from Returpass into Text1 and Text2 before listing.
    const int passeringer = SSOption2->isChecked() ? 2 : 1;
    for (int i = 0; i < passeringer; ++i) {
        Oppsettdata->setText(oppsettdataTekst(m_state, antallLag, m_state.schedule.AntallKamper));
        Panel1->setText(kolonneOverskrift());
        Panel1->adjustSize();
        if (Check1->isChecked()) {
            const NormaleTider t = Returpass(m_state, m_meldinger, *this);
            Text1->setText(t.start);
            Text2->setText(t.intervall);
        }
        visListe();
    }
}

void frmKampOppsett::Sjekk_ManglendeKamper()
{
    if (const std::optional<Kontrollmelding> m = kv::Sjekk_ManglendeKamper(m_state.db(), m_state.Sprak))
        m_meldinger.show(m->ikon, m->tittel, m->tekst);
}

void frmKampOppsett::SSCommand4_Click()
{
    Kontrollmelding m;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The destructor restores the cursor when the scope ends, even if the check throws. The
        // result is shown only after the normal cursor is back.
        const struct Tilbake {
            ~Tilbake() { QApplication::restoreOverrideCursor(); }
        } tilbake;
        m = Sjekk_Kampkollisjon(m_state.db(), listePulje(), m_state.schedule.AntallKamper, SSOption2->isChecked(),
                                m_state.schedule.TiLagFemBaner, m_state.Sprak);
    }
    m_meldinger.show(m.ikon, m.tittel, m.tekst);
}

void frmKampOppsett::SSCommand2_Click()
{
    // The day report uses AktivPulje, not listePulje, so in cup play it can cover a different pool
    // from the one List1 shows.
    List2->clear();
    List2->addItems(dagrapportLinjer(Sjekk_dag1_dag2_kamper(m_state.db(), m_state.AktivPulje), m_state.Sprak));
}

void frmKampOppsett::SSCommand6_Click()
{
    List3->clear();
    if (const std::optional<QString> o = spilleplanOverskrift(m_state.Sprak, m_state.AktivPulje))
        Label54->setText(*o);
    List3->addItems(spilleplanLinjer(m_state.db(), m_state.AktivPulje, SSOption2->isChecked()));
}

void frmKampOppsett::Kopier_Til_Utklippstavla()
{
    // Any answer other than Ok leaves the clipboard untouched.
    if (m_meldinger.show(MsgIcon::None, QString(), utklippSporsmal(), MsgButtons::OkCancel) != MsgAnswer::Ok)
        return;
    QStringList linjer;
    // The lines are copied in list order, exactly as shown; utklippstekst adds the pool.
    for (int i = 0; i < List1->count(); ++i)
        linjer << List1->item(i)->text();
    QClipboard* utklipp = QGuiApplication::clipboard();
    utklipp->clear();
    utklipp->setText(utklippstekst(m_state.AktivPulje, linjer));
}

void frmKampOppsett::Laster_Kampoppsett(bool lagretBane)
{
    // Blocking signals for the whole load keeps the new cells from reaching kampOppsettEndret and
    // being written back to the database.
    const QSignalBlocker blokk(G_KampOppSett);
    // clear() also removes the header labels, which is why they are set again just below.
    G_KampOppSett->clear();
    QStringList titler(5);
    if (const auto* t = kolonneTitler(m_state.Sprak)) {
        for (int k = 0; k < 5; ++k)
            titler[k] = QString::fromUtf8((*t)[static_cast<size_t>(k)]);
    }
    G_KampOppSett->setHorizontalHeaderLabels(titler);
    const std::vector<LagretKamp> kamper = lesLagretKampoppsett(m_state.db(), m_state.AktivPulje);
    G_KampOppSett->setRowCount(static_cast<int>(kamper.size()));
    const QString forsteBane = m_state.schedule.Banenavn[0];
    for (int i = 0; i < static_cast<int>(kamper.size()); ++i) {
        const LagretKamp& k = kamper[static_cast<size_t>(i)];
        // With lagretBane, the cell shows the stored court number, or stays empty when none is
        // stored. Without it, every row shows the first court name.
        const QString bane = lagretBane ? (k.BaneNr ? QString::number(*k.BaneNr) : QString()) : forsteBane;
        // The names without the blanks that pad them to 30 characters.
        const auto navn = [](const QString& n) {
            // Only trailing blanks are cut, so "Lag A" padded with blanks becomes "Lag A"; a name
            // of blanks only becomes empty, and leading blanks stay.
            qsizetype i = n.size();
            while (i > 0 && n.at(i - 1) == QLatin1Char(' '))
                --i;
            return n.left(i);
        };
        const QString tekster[] = {QString::number(k.KampNr), navn(k.HLag), navn(k.BLag), k.KampTid, bane};
        for (int c = 0; c < 5; ++c) {
            auto* celle = new QTableWidgetItem(tekster[c]);
            // Each cell keeps its loaded text under Lagret. kampOppsettEndret uses it to restore
            // the cell after an edit that is rejected or not shown.
            celle->setData(Lagret, tekster[c]);
            // The team names (columns 1 and 2) keep the default alignment; every other column is
            // centred.
            if (c != 1 && c != 2)
                celle->setTextAlignment(Qt::AlignCenter);
            if (c < 3)
                celle->setFlags(celle->flags() & ~Qt::ItemIsEditable);
            G_KampOppSett->setItem(i, c, celle);
        }
    }
}

// A finished edit of a time or court cell goes to the stored match at once.
// A time is stored as typed; an emptied time is stored empty while the cell
// keeps its former time. A court is stored as its leading number; a court of
// 0 (or no number) is stored as 0 while the cell keeps its former text.
void frmKampOppsett::kampOppsettEndret(QTableWidgetItem* celle)
{
    const int kolonne = celle->column();
    if (kolonne != 3 && kolonne != 4)
        return;
    // The blocker stops the setData or setText below from firing itemChanged and calling this
    // method again.
    const QSignalBlocker blokk(G_KampOppSett);
    const QTableWidgetItem* nr = G_KampOppSett->item(celle->row(), 0);
    // A row without a number cell gives match number 0.
    const int kampNr = nr ? nr->text().toInt() : 0;
    const QString tekst = celle->text();
    const bool lagret = kolonne == 3 ? lagreKamptid(m_state, m_state.AktivPulje, kampNr, tekst)
                                     : lagreBanenr(m_state, m_state.AktivPulje, kampNr, tekst);
    // The cell keeps the new text only when the store succeeded and the value is shown as typed.
    // For example, a court typed as "0" is stored as 0, but ValInt gives 0, so the cell goes back
    // to its Lagret text and Lagret is left unchanged.
    const bool behold = lagret && (kolonne == 3 ? !tekst.isEmpty() : ValInt(tekst) != 0);
    if (behold)
        celle->setData(Lagret, tekst);
    else
        celle->setText(celle->data(Lagret).toString());
    // A failed store also puts the former text back, and adds a beep.
    if (!lagret)
        m_meldinger.beep();
}

void frmKampOppsett::C_LagreOppsett_Click()
{
    // Utdata is set before generer runs. Rows are read only if generer leaves OppsettLaget set.
    m_state.Utdata = QStringLiteral("Lagre");
    generer();
    if (!m_state.schedule.OppsettLaget)
        return;
    std::vector<ManuellKamp> rader;
    for (int i = 0; i < G_KampOppSett->rowCount(); ++i) {
        const auto tekst = [&](int k) {
            const QTableWidgetItem* c = G_KampOppSett->item(i, k);
            // A missing cell counts as empty text, so a missing number cell becomes match 0.
            return c ? c->text() : QString();
        };
        rader.push_back(ManuellKamp{tekst(0).toInt(), tekst(3), tekst(4)});
    }
    // After any outcome except Avvist, the grid is reloaded with the stored court numbers.
    if (Lagre_Kampoppsett(m_state, m_meldinger, rader) != LagreUtfall::Avvist)
        Laster_Kampoppsett(true);
}

} // namespace kv
