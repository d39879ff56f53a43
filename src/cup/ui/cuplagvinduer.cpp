/*
 * Three work windows around the teams of the active cup pool: DefCupLag types teams in one at a
 * time, CupPuljeData edits the pool's class, game type and bronze-final option, and Cup_Endringer
 * renames a team. Each window fills itself in aktiver, reached from showEvent through
 * m_aktivering, and runs its actions through guarded or runGuarded with the shared state and
 * message service. The team lists keep each row's id under Qt::UserRole, and deleting and renaming
 * pass that id on rather than the shown text. DefCupLag and Cup_Endringer filter their children's
 * events so that Enter acts from anywhere in the window.
 */
#include "cup/ui/cuplagvinduer.h"

#include "app/appstate.h"
#include "app/messageservice.h"
#include "app/tekster.h"
#include "cup/cupbracket.h"
#include "shell/ui/guarded.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kv {

namespace {

// Window sizes are given in twips and divided by this, the twips per pixel at 96 dots per inch:
// 8160 / 15 gives 544 pixels.
constexpr int Twips = 15;

bool erEnter(QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(e)->key();
    // Both the main Return key and the keypad Enter count.
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

// ---- DefCupLag ----

DefCupLag::DefCupLag(AppState& state, MessageService& meldinger, QWidget* parent)
    : QWidget(parent), m_state(state), m_meldinger(meldinger)
{
    setObjectName(QStringLiteral("DefCupLag"));
    setWindowTitle(QStringLiteral("Innlegging-Cup-Lag"));
    auto* Label2 = lagEtikett(QStringLiteral("Label2"),
                              QString::fromUtf8("Klikk på feltet til venstre, skriv så inn navnet på laget."), this, true);
    auto* Label3 = lagEtikett(QStringLiteral("Label3"),
                              QString::fromUtf8("Etter hvert lag, trykk ENTER (eller klikk 'Legg til lag') og laget "
                                                "flyttes ned i listen under. Det er nå klart for å taste neste lag."),
                              this, true);
    auto* Label4 = lagEtikett(QStringLiteral("Label4"),
                              QString::fromUtf8("Når puljen er full (8,16 eller 32 lag), fylles/vises automatisk "
                                                "cuptabellen og  det er klart for å legge inn cup-resultater."),
                              this, true);
    auto* Label5 = lagEtikett(QStringLiteral("Label5"),
                              QString::fromUtf8("OBS! Du må alltid angi rett antall lag (4, 8, 16 eller 32), ellers "
                                                "kommer du ikke videre til innlegging av cup-resultater."),
                              this, true);
    Label7 = lagEtikett(QStringLiteral("Label7"), QString::fromUtf8("Navn på nytt lag"), this);
    NyttLag = lagTekst(QStringLiteral("NyttLag"), QString::fromUtf8("Navn på nytt lag"), this);
    C_OK = lagKnapp(QStringLiteral("C_OK"), QStringLiteral("&Legg til Lag"), this);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    settTilgjengeligNavn(List1, QStringLiteral("Cup-lag"));
    // A name of full length shows whole after the widest of the numbers
    // (up to 32 teams) that the entries begin with.
    {
        const QFontMetrics fm = List1->fontMetrics();
        const QString en = cupLagLinje(8, QString()), to = cupLagLinje(32, QString());
        List1->setMinimumWidth(navnelisteBredde(List1, fm.horizontalAdvance(en) > fm.horizontalAdvance(to) ? en : to));
    }
    C_Avbryt = lagKnapp(QStringLiteral("C_Avbryt"), QStringLiteral("Avbryt"), this);
    C_Oppdater = lagKnapp(QStringLiteral("C_Oppdater"), QStringLiteral("Oppdater CupTabell"), this);
    C_Oppdater->hide();

    auto* venstre = new QVBoxLayout;
    venstre->addWidget(Label7);
    auto* rad = new QHBoxLayout;
    rad->addWidget(NyttLag);
    rad->addWidget(C_OK);
    venstre->addLayout(rad);
    venstre->addWidget(List1);
    auto* hoyre = new QVBoxLayout;
    for (QLabel* l : {Label2, Label3, Label4, Label5})
        hoyre->addWidget(l);
    hoyre->addStretch();
    hoyre->addWidget(C_Avbryt);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(venstre, 1);
    layout->addLayout(hoyre, 1);
    // The notes beside the list are as wide as the list, which shows a name of
    // full length: wider than designed where the font needs it.
    const QMargins m = layout->contentsMargins();
    // The window is at least the designed 544 by 322 pixels, or twice the list width plus spacing
    // and margins when that is wider.
    resize(std::max(8160 / Twips, 2 * List1->minimumWidth() + layout->spacing() + m.left() + m.right()),
           4830 / Twips);

    // Only children that exist now get the filter; a child made later would not have Enter or
    // Delete handled here.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    auto vern = [this](auto slot) { return guarded(m_state, m_meldinger, slot); };
    connect(C_OK, &QPushButton::clicked, this, vern([this] { leggTil(); }));
    // textEdited fires only for user typing, so clearing the entry from code never marks the cup
    // data changed.
    connect(NyttLag, &QLineEdit::textEdited, this, [this] { m_state.files.CupdataEndret = true; });
    // Cancel closes outside the guard and leaves CupdataEndret as it was.
    connect(C_Avbryt, &QPushButton::clicked, this, [this] {
        List1->clear();
        NyttLag->clear();
        lukkArbeidsvindu(this);
    });
}

void DefCupLag::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    m_aktivering.vist(this, m_state, m_meldinger, [this] { aktiver(); });
}

bool DefCupLag::eventFilter(QObject* o, QEvent* e)
{
    // Enter in any filtered child, buttons and list included, adds the typed team and is consumed.
    if (erEnter(e)) {
        runGuarded(m_state, m_meldinger, [this] { leggTil(); });
        return true;
    }
    // Delete removes a team only when pressed in the list; elsewhere the key passes on.
    if (o == List1 && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        runGuarded(m_state, m_meldinger, [this] { slett(); });
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void DefCupLag::aktiver()
{
    // When lesCupstorrelse refuses, the window closes before any list is filled.
    if (!lesCupstorrelse(m_state, m_meldinger)) {
        lukkArbeidsvindu(this);
        return;
    }
    Fyll_CupLag();
}

void DefCupLag::Fyll_CupLag()
{
    // m_antall counts the entries shown and is the team count handed to leggTilCuplag, so it must
    // be rebuilt together with the list.
    m_antall = 0;
    List1->clear();
    for (const CupLagRad& l : lesCupLag(m_state.db(), m_state.AktivCupPulje)) {
        auto* it = new QListWidgetItem(cupLagLinje(++m_antall, l.Lag), List1);
        // The row id is carried along so that deleting works on the stored row, not on the
        // numbered text.
        it->setData(Qt::UserRole, l.id);
    }
}

void DefCupLag::leggTil()
{
    const LeggTilCuplag u = leggTilCuplag(m_state, m_meldinger, NyttLag->text(), m_antall);
    // Full and Finnes drop the typed name but leave the list alone. ForLangt keeps the text so it
    // can be corrected. TomtNavn refreshes the list without touching the entry.
    switch (u) {
    case LeggTilCuplag::IngenTurnering:
        return;
    case LeggTilCuplag::Full:
    case LeggTilCuplag::Finnes:
        NyttLag->clear();
        return;
    case LeggTilCuplag::ForLangt:
        return;
    case LeggTilCuplag::TomtNavn:
        break;
    case LeggTilCuplag::Lagt:
    case LeggTilCuplag::LagtOgTrukket:
        NyttLag->clear();
        break;
    }
    // The list is reloaded from the database after a change, and trukket is emitted only after
    // that reload.
    Fyll_CupLag();
    if (u == LeggTilCuplag::LagtOgTrukket)
        emit trukket();
}

void DefCupLag::slett()
{
    QListWidgetItem* it = List1->currentItem();
    // The id is 0 when no current item is selected. The list is emptied before the delete and
    // refilled from the database after it, which renumbers the remaining teams from 1.
    const qint64 id = it && it->isSelected() ? it->data(Qt::UserRole).toLongLong() : 0;
    List1->clear();
    slettCuplag(m_state, id);
    Fyll_CupLag();
}

// ---- CupPuljeData ----

CupPuljeData::CupPuljeData(AppState& state, MessageService& meldinger, QWidget* parent)
    : QWidget(parent), m_state(state), m_meldinger(meldinger)
{
    setObjectName(QStringLiteral("CupPuljeData"));
    setWindowTitle(QStringLiteral("Puljedata CupSpill"));
    T_CupKlasse = lagTekst(QStringLiteral("T_CupKlasse"), QStringLiteral("Klasse:"), this);
    C_TypeCupspill = new QComboBox(this);
    C_TypeCupspill->setObjectName(QStringLiteral("C_TypeCupspill"));
    C_TypeCupspill->setEditable(true);
    settTilgjengeligNavn(C_TypeCupspill, QStringLiteral("Type Spill:"));
    T_AntallCuplag = lagTekst(QStringLiteral("T_AntallCuplag"), QStringLiteral("Antall Lag :"), this);
    // The team count is shown read-only in bold and is set only from the stored pool data.
    T_AntallCuplag->setEnabled(false);
    T_AntallCuplag->setAlignment(Qt::AlignCenter);
    QFont fet = T_AntallCuplag->font();
    fet.setBold(true);
    T_AntallCuplag->setFont(fet);
    T_AntallCuplag->setMaximumWidth(60);
    C_BronseFinale = new QComboBox(this);
    C_BronseFinale->setObjectName(QStringLiteral("C_BronseFinale"));
    C_BronseFinale->setEditable(true);
    settTilgjengeligNavn(C_BronseFinale, QStringLiteral("Opsjon ifm borteseier i Bronsefinale"));
    C_Lagre = lagKnapp(QStringLiteral("C_Lagre"), QStringLiteral("Lagre PuljeData"), this);
    C_Ferdig = lagKnapp(QStringLiteral("C_Ferdig"), QStringLiteral("Ferdig"), this);

    auto* skjema = new QFormLayout;
    skjema->addRow(lagEtikett(QStringLiteral("Label1"), QStringLiteral("Klasse:"), this), T_CupKlasse);
    skjema->addRow(lagEtikett(QStringLiteral("Label2"), QStringLiteral("Type Spill:"), this), C_TypeCupspill);
    skjema->addRow(lagEtikett(QStringLiteral("Label3"), QStringLiteral("Antall Lag :"), this), T_AntallCuplag);
    skjema->addRow(lagEtikett(QStringLiteral("Label4"), QStringLiteral("Opsjon ifm borteseier i Bronsefinale"), this),
                   C_BronseFinale);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(skjema);
    layout->addWidget(lagEtikett(QStringLiteral("Label5"),
                                 QString::fromUtf8("Normal : Hele sluttabellen påvirkes dersom borteseier i bronsefinale"),
                                 this, true));
    layout->addWidget(lagEtikett(QStringLiteral("Label6"),
                                 QString::fromUtf8("Enkel : Kun 3 og 4 plass byttes om dersom borteseier i bronsefinale"),
                                 this, true));
    layout->addWidget(lagEtikett(QStringLiteral("Label7"),
                                 QString::fromUtf8("Puljedata for respektive pulje kommer frem på utskriften av "
                                                   "kampoppsettet."),
                                 this, true));
    auto* knapper = new QHBoxLayout;
    knapper->addStretch();
    knapper->addWidget(C_Lagre);
    knapper->addWidget(C_Ferdig);
    layout->addLayout(knapper);
    resize(8235 / Twips, 3600 / Twips);

    auto vern = [this](auto slot) { return guarded(m_state, m_meldinger, slot); };
    // The save result is ignored here; only Ferdig below acts on it.
    connect(C_Lagre, &QPushButton::clicked, this, vern([this] { lagre(); }));
    // A refused save leaves the window open with what was typed.
    connect(C_Ferdig, &QPushButton::clicked, this, vern([this] {
        if (lagre())
            lukkArbeidsvindu(this);
    }));
}

void CupPuljeData::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    m_aktivering.vist(this, m_state, m_meldinger, [this] { aktiver(); });
}

void CupPuljeData::closeEvent(QCloseEvent* e)
{
    // Closing clears the flag that marks this window as open, whichever way it is closed.
    m_state.CupPuljeDataApen = false;
    QWidget::closeEvent(e);
}

void CupPuljeData::Nullstill_CupPuljeData_Felter()
{
    // Items are cleared before they are added, so repeated activations do not pile them up.
    // addItems makes the first item current in an empty combo box, so the edit text is blanked
    // afterwards.
    C_TypeCupspill->clear();
    C_TypeCupspill->addItems({QStringLiteral("BOCCIA"), QStringLiteral("CURLING")});
    T_CupKlasse->clear();
    C_TypeCupspill->setEditText(QString());
    T_AntallCuplag->clear();
    C_BronseFinale->clear();
    C_BronseFinale->addItems({QStringLiteral("Normal"), QStringLiteral("Enkel")});
    C_BronseFinale->setEditText(QString());
}

void CupPuljeData::aktiver()
{
    Nullstill_CupPuljeData_Felter();
    // The title is replaced on each activation with the active pool's number.
    setWindowTitle(QStringLiteral("Puljedata Cup -  Pulje: ") + QString::number(m_state.AktivCupPulje));
    const std::optional<CupPuljeVerdier> d = lesCupPuljeData(m_state.db(), m_state.AktivCupPulje);
    // A pool with no stored data keeps its fields blank, and Bronsemodus keeps whatever value it
    // had.
    if (!d)
        return;
    T_CupKlasse->setText(d->CupKlasse);
    C_TypeCupspill->setEditText(d->CupTypeSpill);
    if (d->A_Cuplag)
        T_AntallCuplag->setText(QString::number(*d->A_Cuplag));
    // Int1 1 means Normal and 2 means Enkel, and each sets Bronsemodus to match. Any other value
    // leaves the box blank, so it falls through to Normal below.
    if (d->Int1 == 1) {
        C_BronseFinale->setEditText(QStringLiteral("Normal"));
        m_state.Bronsemodus = 1;
    } else if (d->Int1 == 2) {
        C_BronseFinale->setEditText(QStringLiteral("Enkel"));
        m_state.Bronsemodus = 2;
    }
    // For an editable combo box currentText is the edit text, so this catches the blank left by
    // the reset.
    if (C_BronseFinale->currentText().isEmpty()) {
        C_BronseFinale->setEditText(QStringLiteral("Normal"));
        m_state.Bronsemodus = 1;
    }
}

bool CupPuljeData::lagre()
{
    // The pool comes from AktivCupPulje, so the save goes to whichever pool is active at that
    // moment.
    if (!lagreCupPuljeData(m_state, m_meldinger, m_state.AktivCupPulje, T_CupKlasse->text(),
                           C_TypeCupspill->currentText(), C_BronseFinale->currentText()))
        return false;
    // A save that leaves Bronsemodus at 1 puts Normal back in the box, whatever was typed there.
    if (m_state.Bronsemodus == 1)
        C_BronseFinale->setEditText(QStringLiteral("Normal"));
    return true;
}

// ---- Cup_Endringer ----

Cup_Endringer::Cup_Endringer(AppState& state, MessageService& meldinger, QWidget* parent)
    : QWidget(parent), m_state(state), m_meldinger(meldinger)
{
    setObjectName(QStringLiteral("Cup_Endringer"));
    setWindowTitle(QStringLiteral("ENDRINGER - CUP"));
    Frame1 = lagRamme(QStringLiteral("Frame1"), QString::fromUtf8("&ENDRING NAVN PÅ LAG"), this);
    List1 = new QListWidget(Frame1);
    List1->setObjectName(QStringLiteral("List1"));
    QFont fet = List1->font();
    fet.setBold(true);
    List1->setFont(fet);
    settTilgjengeligNavn(List1, QStringLiteral("Cup-lag"));
    List1->setMinimumWidth(navnelisteBredde(List1));
    Text1 = lagTekst(QStringLiteral("Text1"), QStringLiteral("Nytt navn"), Frame1);
    C_Endring = lagKnapp(QStringLiteral("C_Endring"), QString::fromUtf8("Utfør Endring"), Frame1);
    auto* f1 = new QVBoxLayout(Frame1);
    f1->addWidget(List1);
    auto* rad = new QHBoxLayout;
    rad->addWidget(Text1);
    rad->addWidget(C_Endring);
    f1->addLayout(rad);
    C_Ferdig = lagKnapp(QStringLiteral("C_Ferdig"), QStringLiteral("Ferdig"), this);
    auto* panel = new QVBoxLayout;
    panel->addWidget(lagEtikett(QStringLiteral("Label1"), QString::fromUtf8("Klikk på det laget du ønsker å endre."),
                                this, true));
    panel->addWidget(lagEtikett(QStringLiteral("Label2"),
                                QString::fromUtf8("Korriger/skriv nytt navn i korrigerings- feltet nede til venstre."),
                                this, true));
    panel->addWidget(lagEtikett(QStringLiteral("Label3"),
                                QString::fromUtf8("Klikk på 'Utfør Endring' når du er klar og endringen utføres."), this,
                                true));
    panel->addStretch();
    panel->addWidget(C_Ferdig);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(Frame1, 3);
    layout->addLayout(panel, 2);
    resize(9495 / Twips, 4650 / Twips);

    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    // Clicking a team copies its name into the edit field as the starting point for the
    // correction.
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) { Text1->setText(it->text()); });
    connect(C_Endring, &QPushButton::clicked, this, guarded(m_state, m_meldinger, [this] { endre(); }));
    connect(C_Ferdig, &QPushButton::clicked, this, [this] { lukkArbeidsvindu(this); });
}

void Cup_Endringer::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    m_aktivering.vist(this, m_state, m_meldinger, [this] { aktiver(); });
}

bool Cup_Endringer::eventFilter(QObject* o, QEvent* e)
{
    // Enter anywhere in the window, the list included, runs the rename.
    if (erEnter(e)) {
        runGuarded(m_state, m_meldinger, [this] { endre(); });
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void Cup_Endringer::aktiver()
{
    // The title is reworked by Hent_Forste_Ord only when a tournament name is set.
    if (!m_state.TurneringNavn.isEmpty())
        setWindowTitle(Hent_Forste_Ord(m_state, windowTitle()));
    List1->clear();
    // Names are listed bare, without the running numbers DefCupLag shows, each with its row id.
    for (const CupLagRad& l : lesCupLag(m_state.db(), m_state.AktivCupPulje)) {
        auto* it = new QListWidgetItem(l.Lag, List1);
        it->setData(Qt::UserRole, l.id);
    }
}

void Cup_Endringer::endre()
{
    // A blank new name, or no selected team, does nothing and shows no message.
    if (Text1->text().trimmed().isEmpty())
        return;
    QListWidgetItem* it = List1->currentItem();
    if (!it || !it->isSelected())
        return;
    // A refused rename leaves the list and the typed text as they are.
    if (!Endre_Cuplag(m_state, m_meldinger, it->data(Qt::UserRole).toLongLong(), Text1->text()))
        return;
    // On success only this item is updated, with the trimmed name, instead of reloading the list;
    // endret is emitted afterwards.
    it->setText(Text1->text().trimmed());
    Text1->clear();
    emit endret();
}

} // namespace kv
