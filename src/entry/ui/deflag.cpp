/*
 * Work window for entering the teams or players of the current pool, the participants of a chosen
 * team, and the pool's options. Additions, deletions, renames and option changes go to the
 * tournament file at once through the entry functions, inside the error boundary (guarded or
 * runGuarded), and the lists are then refilled from the file. m_laster marks refills made by code,
 * so the selection handlers do nothing during them; m_sisteFelt remembers the field last worked in
 * and decides what Return does. On leaving a pool forlaterPulje writes what the window shows, and
 * puljeByttet loads the new pool's options and teams.
 */
#include "entry/ui/deflag.h"

#include "entry/lag.h"
#include "entry/puljeopsjoner.h"
#include "shell/ui/vinduhjelp.h"
#include "shell/ui/guarded.h"
#include "app/appstate.h"
#include "app/filenames.h"
#include "app/language.h"
#include "app/numtext.h"
#include "app/sammenligning.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QVBoxLayout>

#include <utility>

namespace kv {

namespace {

// The first title; tittelEtter keeps what stands before the second blank, and this keyword has
// none, so it stays whole.
const QString Nokkelord = QStringLiteral("INNLEGGING-LAG");

// Captions set when the window opens. A null text keeps the designed one.
struct Tekster {
    // One caption per control, in the order settTekster applies them; each field bears its
    // control's object name.
    const char* f_opsjon;
    const char* o_lagspill;
    const char* o_individuelt;
    const char* frame1;
    const char* c_ok;
    const char* f_forening;
    const char* f_type_spill;
    const char* p_klasse;
    const char* check1;
    const char* frame2;
    const char* l_deltakere;
    const char* label1;
    const char* label2;
    const char* command1;
    const char* c_lagre;
    const char* c_ferdig;
};

// The window as designed: a language without its own captions keeps these.
const Tekster Design{"Opsjoner for puljen:",
                     "Lagspill",
                     "Individuelt spill",
                     "ANGI NAVN PÅ LAG :",
                     "Legg inn nytt lag og deltakere",
                     "Lag",
                     "Type Spill",
                     "Klasse",
                     "Tie-Break ved uavgjort spill",
                     "Angi navn på deltagere",
                     "Deltakere:",
                     "Klikk på ønsket lag i tabellen over for å vise/legge inn deltakere i dette laget.",
                     "Klikk på deltakernavn for enten å slette eller endre navn",
                     "Legg inn deltaker",
                     "Lagre puljedata",
                     "OK"};

// velgTabell picks the language's table; when it returns null, settTekster falls back to Design.
const Tekster* teksterFor(const QString& sprak)
{
    static const Tekster norsk{"Opsjoner for puljen", "Lagspill", "Individuelt spill", "Skriv navn på lag/spiller",
                               "Legg inn nytt lag og deltakere", "Lag", "Type Spill", "Klasse",
                               "Tie Break ved uavgjort spill", "Angi navn på deltaker (3 stk)", "Deltakere/Lag",
                               "Klikk på ønsket lag i tabellen over for å vise/legge inn deltaker i dette laget",
                               nullptr, "Legg inn deltaker", "Lagre puljedata", "OK"};
    static const Tekster dansk{"Optioner for puljen", "Holdspil", "Individuelt spil", "Skriv navn på hold/spiller",
                               "Indlæg nyt hold og deltagere", "Hold", "Type spil", "Klasse",
                               "Tie Break ved uafgjort spil", "Angiv navn på deltagere (3 stk)", "Deltagere/Hold",
                               "Klik på ønsket hold i tabellen ovenfor for at vise/indlægge deltager på dette hold",
                               "For at slette en deltager, klik på navnet ovenfor, tryk derefter 'Delete'",
                               "Indlæg deltager", "Gem puljedata", "OK"};
    static const Tekster english{"Options for the group", "Team event", "Individuell event", "Write name of Team/player",
                                 "Save new team and players", "Team", "Type of game", "Classification",
                                 "Tie Break when draw", "Write name of 3 players", "Players/Team",
                                 "Klick a team in table above to view/register a player in this team",
                                 "To delete one player, klick the name above, then push 'Delete'", "Register player",
                                 "Save Groupdata", "OK / Exit"};
    static const Tekster svensk{"Alternativ för gruppen", "Lagspel", "Individuellt spel", "Skriv namn på lag/spelare",
                                "Lägg in nytt lag och deltagare", "Lag", "Typ av spel", "Klass",
                                "Tie Break vid oavgjort spel", "Ange namn på deltagare (3 st)", "Deltagare/Lag",
                                "Klicka på önskat lag i tabellen ovan för att visa/lägga in deltagare i detta lag",
                                "För att radera en deltagare, klicka på namnet ovan, tryck sedan 'Delete'",
                                "Lägg in deltagare", "Spara gruppdata", "OK"};
    static const Tekster finnish{"Ryhmän asetukset", "Joukkuepeli", "Yksilöpeli", "Kirjoita joukkueen/pelaajan nimi",
                                 "Tallenna uusi joukkue ja pelaajat", "Joukkue", "Pelityyppi", "Luokka",
                                 "Tie Break tasapelissä", "Kirjoita 3 pelaajan nimet", "Pelaajat/Joukkue",
                                 "Napsauta joukkuetta yllä olevassa taulukossa nähdäksesi/lisätäksesi sen pelaajat",
                                 "Poista pelaaja napsauttamalla nimeä yllä ja paina sitten 'Delete'",
                                 "Lisää pelaaja", "Tallenna ryhmän tiedot", "OK"};
    return velgTabell(sprak, norsk, dansk, english, svensk, finnish);
}

// The entry frame and its button for players and for teams.
struct SpilleformTekster {
    const char* frameSpiller;
    const char* okSpiller;
    const char* frameLag;
    const char* okLag;
};

// Chosen as in teksterFor; without a table, Frame1 and C_OK keep their captions.
const SpilleformTekster* spilleformTekster(const QString& sprak)
{
    static const SpilleformTekster norsk{"Skriv navn på deltaker", "Registrer ny deltaker", "Skriv navn på lag",
                                         "Registrer nytt lag"};
    static const SpilleformTekster dansk{"Skriv navn på deltaker", "Registrer ny deltaker", "Skriv navn på hold",
                                         "Registrer nytt hold"};
    static const SpilleformTekster english{"Write name of player", "Registration new player", "Write name of team",
                                           "Registration new team"};
    static const SpilleformTekster svensk{"Skriv namn på spelare", "Registrera ny spelare", "Skriv namn på lag",
                                          "Registrera nytt lag"};
    static const SpilleformTekster finnish{"Kirjoita pelaajan nimi", "Rekisteröi uudet pelaajat",
                                           "Kirjoita joukkueen nimi", "Rekisteröi uusi joukkue"};
    return velgTabell(sprak, norsk, dansk, english, svensk, finnish);
}

// The label before a chosen team's name in the participant frame.
std::optional<QString> lagEtikett(const QString& sprak)
{
    // Norwegian and Swedish share a label; an unknown language gives nothing, and velgLag then
    // leaves Frame2's title as it is.
    switch (langOf(sprak, Chinese::None)) {
    case Lang::Norsk:
    case Lang::Svensk: return QStringLiteral("Lag : ");
    case Lang::Dansk: return QStringLiteral("Hold : ");
    case Lang::English: return QStringLiteral("Team : ");
    case Lang::Finnish: return QStringLiteral("Joukkue : ");
    case Lang::Other: break;
    }
    return std::nullopt;
}

// The text before its second blank (all of it when there is none).
QString forAndreBlank(const QString& tekst)
{
    // Example: "A B C" gives "A B"; "A B" and "AB" come back whole.
    const int forste = tekst.indexOf(QLatin1Char(' '));
    if (forste < 0)
        return tekst;
    const int andre = tekst.indexOf(QLatin1Char(' '), forste + 1);
    return andre < 0 ? tekst : tekst.left(andre);
}

// Creates a child of parent with an object name; under Qt's parent-child ownership the parent
// deletes it.
template <class W>
W* lag(QWidget* parent, const char* navn)
{
    auto* w = new W(parent);
    w->setObjectName(QString::fromUtf8(navn));
    return w;
}

// A null caption leaves the control's current text, so a table without an entry keeps the text
// already set.
void settTekst(QGroupBox* w, const char* t) { if (t) w->setTitle(QString::fromUtf8(t)); }
void settTekst(QAbstractButton* w, const char* t) { if (t) w->setText(QString::fromUtf8(t)); }
void settTekst(QLabel* w, const char* t) { if (t) w->setText(QString::fromUtf8(t)); }

} // namespace

// Captions and lists need the controls that byggVindu creates; m_spilleform starts from the
// state's play option, so forlaterPulje has a value before any radio button is clicked.
DefLag::DefLag(AppState& state, MessageService& meldinger, QWidget* parent)
    : QWidget(parent), m_state(state), m_meldinger(meldinger)
{
    setObjectName(QStringLiteral("DefLag"));
    setWindowTitle(Nokkelord);
    byggVindu();
    settTekster();
    fyllLister();
    m_spilleform = m_state.Spilleform;
}

DefLag::~DefLag()
{
    // Nothing is left to save: every change was written at once.
    m_state.files.LagreUnderSammeNavn = true;
}

// Builds the three columns, turns off auto-default on every push button so that Return never
// presses a focused button by itself, installs the window as event filter on every child so that
// eventFilter handles Return, and connects the signals.
void DefLag::byggVindu()
{
    // Left: the team list and the participants of the chosen team.
    List1 = lag<QListWidget>(this, "List1");
    // Its entries begin with a blank; a name of full length shows whole after it.
    List1->setMinimumWidth(navnelisteBredde(List1, QStringLiteral(" ")));
    Label1 = lag<QLabel>(this, "Label1");
    Label1->setWordWrap(true);
    L_Deltakere = lag<QLabel>(this, "L_Deltakere");
    List2 = lag<QListWidget>(this, "List2");
    L_Deltakere->setBuddy(List2);
    Frame2 = lag<QGroupBox>(this, "Frame2");
    Text2 = lag<QLineEdit>(Frame2, "Text2");
    C_Reset = lag<QPushButton>(Frame2, "C_Reset");
    Command1 = lag<QPushButton>(Frame2, "Command1");
    Label2 = lag<QLabel>(Frame2, "Label2");
    Label2->setWordWrap(true);
    Text1 = lag<QLineEdit>(Frame2, "Text1");
    SSCommand1 = lag<QPushButton>(Frame2, "SSCommand1");
    SSCommand2 = lag<QPushButton>(Frame2, "SSCommand2");
    C_Reset->setText(QStringLiteral("Reset"));
    SSCommand1->setText(QStringLiteral("Slett deltaker"));
    SSCommand2->setText(QStringLiteral("Endre navn på deltaker"));
    // The participant frame stays disabled until velgLag enables it for a chosen team.
    Frame2->setEnabled(false);
    {
        auto* g = new QGridLayout(Frame2);
        g->addWidget(Text2, 0, 0, 1, 2);
        g->addWidget(C_Reset, 1, 0);
        g->addWidget(Command1, 1, 1);
        g->addWidget(Label2, 2, 0, 1, 2);
        g->addWidget(Text1, 3, 0, 1, 2);
        g->addWidget(SSCommand1, 4, 0);
        g->addWidget(SSCommand2, 4, 1);
    }
    auto* venstre = new QVBoxLayout;
    venstre->addWidget(List1, 3);
    venstre->addWidget(Label1);
    venstre->addWidget(L_Deltakere);
    venstre->addWidget(List2, 1);
    venstre->addWidget(Frame2);

    // Middle: name entry, club, type of game and class.
    Frame1 = lag<QGroupBox>(this, "Frame1");
    NyttLag = lag<QLineEdit>(Frame1, "NyttLag");
    C_OK = lag<QPushButton>(Frame1, "C_OK");
    {
        auto* v = new QVBoxLayout(Frame1);
        v->addWidget(NyttLag);
        v->addWidget(C_OK);
    }
    F_Forening = lag<QGroupBox>(this, "F_Forening");
    T_Forening = lag<QLineEdit>(F_Forening, "T_Forening");
    (new QVBoxLayout(F_Forening))->addWidget(T_Forening);
    F_Type_Spill = lag<QGroupBox>(this, "F_Type_Spill");
    T_TypeSpill = lag<QComboBox>(F_Type_Spill, "T_TypeSpill");
    T_TypeSpill->setEditable(true);
    T_TypeSpill->setInsertPolicy(QComboBox::NoInsert);
    // NavnLengde caps what can be typed; kortTypeSpill later cuts the type of game to 10
    // characters.
    T_TypeSpill->lineEdit()->setMaxLength(NavnLengde);
    // What is typed is kept as typed, never completed from the list.
    T_TypeSpill->setCompleter(nullptr);
    (new QVBoxLayout(F_Type_Spill))->addWidget(T_TypeSpill);
    P_Klasse = lag<QGroupBox>(this, "P_Klasse");
    Check1 = lag<QCheckBox>(P_Klasse, "Check1");
    Option1 = lag<QRadioButton>(P_Klasse, "Option1");
    Option2 = lag<QRadioButton>(P_Klasse, "Option2");
    Option3 = lag<QRadioButton>(P_Klasse, "Option3");
    Option1->setText(QStringLiteral("Senior"));
    Option2->setText(QStringLiteral("Junior"));
    Option3->setText(QStringLiteral("Junior"));
    Option1->setChecked(true);
    // Option3 is shown only for curling, which has three subdivisions.
    Option3->setVisible(false);
    Combo1 = lag<QComboBox>(P_Klasse, "Combo1");
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->lineEdit()->setMaxLength(NavnLengde);
    Combo1->setCompleter(nullptr);
    {
        auto* v = new QVBoxLayout(P_Klasse);
        v->addWidget(Check1);
        auto* h = new QHBoxLayout;
        h->addWidget(Option1);
        h->addWidget(Option2);
        h->addWidget(Option3);
        h->addStretch();
        v->addLayout(h);
        v->addWidget(Combo1);
    }
    auto* midt = new QVBoxLayout;
    midt->addWidget(Frame1);
    midt->addWidget(F_Forening);
    midt->addWidget(F_Type_Spill);
    midt->addWidget(P_Klasse);
    midt->addStretch();

    // Right: play option, saving the options, closing.
    F_Opsjon = lag<QGroupBox>(this, "F_Opsjon");
    O_Lagspill = lag<QRadioButton>(F_Opsjon, "O_Lagspill");
    O_Individuelt = lag<QRadioButton>(F_Opsjon, "O_Individuelt");
    {
        auto* v = new QVBoxLayout(F_Opsjon);
        v->addWidget(O_Lagspill);
        v->addWidget(O_Individuelt);
    }
    C_LagrePuljedata = lag<QPushButton>(this, "C_LagrePuljedata");
    C_Ferdig = lag<QPushButton>(this, "C_Ferdig");
    C_Ferdig->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    auto* hoyre = new QVBoxLayout;
    hoyre->addWidget(F_Opsjon);
    hoyre->addWidget(C_LagrePuljedata);
    hoyre->addStretch();
    hoyre->addWidget(C_Ferdig);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(venstre, 3);
    layout->addLayout(midt, 3);
    layout->addLayout(hoyre, 2);
    resize(800, 520);

    // A player's club is typed after the name and before the name is registered.
    setTabOrder(NyttLag, T_Forening);
    setTabOrder(T_Forening, C_OK);

    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
    // The window sees the keys before its controls.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);

    // What reaches the tournament file runs inside the error boundary.
    auto vern = [this](auto slot) { return guarded(m_state, m_meldinger, slot); };
    // The text-change slot that follows is not wrapped: it only records that Return should add a
    // team.
    connect(C_OK, &QPushButton::clicked, this, vern([this] { leggTilLag(); }));
    connect(NyttLag, &QLineEdit::textChanged, this, [this] { m_sisteFelt = QStringLiteral("Lag"); });
    // A choice is a click or a move with the keys, not the focus coming to the list.
    // A click that changes the choice has picked the team as the button went
    // down; its end then picks it no second time (which would tell a failure
    // twice). A click on the team already chosen picks it again.
    connect(List1, &QListWidget::itemSelectionChanged, this, vern([this] {
        // m_laster is set while code refills the list, so a clear or a reload does not count as a
        // choice.
        if (!m_laster && !List1->selectedItems().isEmpty()) {
            m_lagValgtVedTrykk = true;
            velgLag();
        }
    }));
    connect(List1, &QListWidget::itemClicked, this, vern([this] {
        // std::exchange reads and resets the flag in one step, so only the first click end after a
        // selection change is skipped.
        if (std::exchange(m_lagValgtVedTrykk, false))
            return;
        velgLag();
    }));
    connect(Command1, &QPushButton::clicked, this, vern([this] { leggTilDeltaker(); }));
    // Reset empties the participant name box only; nothing is stored.
    connect(C_Reset, &QPushButton::clicked, Text2, &QLineEdit::clear);
    connect(List2, &QListWidget::itemSelectionChanged, this, [this] {
        if (!m_laster && !List2->selectedItems().isEmpty())
            velgDeltaker();
    });
    // A click on the participant already chosen loads it into Text1 again, which the selection
    // signal alone would not do.
    connect(List2, &QListWidget::itemClicked, this, [this] { velgDeltaker(); });
    connect(SSCommand1, &QPushButton::clicked, this, vern([this] { slettDeltakerKnapp(); }));
    connect(SSCommand2, &QPushButton::clicked, this, vern([this] { endreDeltaker(); }));
    // activated is emitted for a choice the user makes, not when code sets the index; m_laster
    // still guards the refills.
    connect(T_TypeSpill, &QComboBox::activated, this, vern([this] {
        if (!m_laster)
            velgTypeSpill();
    }));
    connect(Combo1, &QComboBox::activated, this, vern([this] { klasseEndret(); }));
    // Typing in the class box stores the class at every keystroke; textEdited, unlike textChanged,
    // is not emitted for the window's own setEditText.
    connect(Combo1->lineEdit(), &QLineEdit::textEdited, this, vern([this] { klasseEndret(); }));
    connect(O_Individuelt, &QRadioButton::clicked, this, &DefLag::individuelt);
    connect(O_Lagspill, &QRadioButton::clicked, this, &DefLag::lagspill);
    connect(C_LagrePuljedata, &QPushButton::clicked, this, vern([this] { lagrePuljedata(); }));
    connect(C_Ferdig, &QPushButton::clicked, this, &DefLag::ferdig);
}

// Applies the language's table, or Design, caption by caption; label2 falls back to Design even
// within a table, because the Norwegian one has none. The accessible names are then taken from the
// captions now shown, so they follow the language.
void DefLag::settTekster()
{
    const Tekster* t = teksterFor(m_state.Sprak);
    const Tekster& d = t ? *t : Design;
    settTekst(F_Opsjon, d.f_opsjon);
    settTekst(O_Lagspill, d.o_lagspill);
    settTekst(O_Individuelt, d.o_individuelt);
    settTekst(Frame1, d.frame1);
    settTekst(C_OK, d.c_ok);
    settTekst(F_Forening, d.f_forening);
    settTekst(F_Type_Spill, d.f_type_spill);
    settTekst(P_Klasse, d.p_klasse);
    settTekst(Check1, d.check1);
    settTekst(Frame2, d.frame2);
    settTekst(L_Deltakere, d.l_deltakere);
    settTekst(Label1, d.label1);
    settTekst(Label2, d.label2 ? d.label2 : Design.label2);
    settTekst(Command1, d.command1);
    settTekst(C_LagrePuljedata, d.c_lagre);
    settTekst(C_Ferdig, d.c_ferdig);

    settTilgjengeligNavn(List1, Label1->text());
    settTilgjengeligNavn(List2, L_Deltakere->text());
    settTilgjengeligNavn(Text2, Frame2->title());
    settTilgjengeligNavn(Text1, Label2->text());
    settTilgjengeligNavn(NyttLag, Frame1->title());
    settTilgjengeligNavn(T_Forening, F_Forening->title());
    settTilgjengeligNavn(T_TypeSpill, F_Type_Spill->title());
    settTilgjengeligNavn(Combo1, P_Klasse->title());
}

// m_laster stays set while the boxes are filled, so handlers that check it do nothing; index -1
// leaves both boxes with no choice.
void DefLag::fyllLister()
{
    m_laster = true;
    T_TypeSpill->clear();
    T_TypeSpill->addItems(typerSpill(m_state.Sprak));
    T_TypeSpill->setCurrentIndex(-1);
    Combo1->clear();
    Combo1->addItems(klasserForSprak(m_state.Sprak));
    Combo1->setCurrentIndex(-1);
    m_laster = false;
}

// ---- Caption and team list ----

QString DefLag::tittelEtter(const QString& tittel, const QString& sprak, int pulje, const QString& klasse,
                            bool harTurnering)
{
    // With no tournament name the title stays as it is.
    if (!harTurnering)
        return tittel;
    // Cuts the title before its second blank, so an earlier pool and class go: with Norsk and pool
    // 2, "INNLEGGING-LAG  -  Pulje : 1 - Klasse : X" becomes "INNLEGGING-LAG " and then gains "  -
    // Pulje : 2 - Klasse : " and the class. An unknown language keeps only the cut title.
    const QString kort = forAndreBlank(tittel);
    const char* puljeTekst = nullptr;
    const char* klasseTekst = nullptr;
    switch (langOf(sprak, Chinese::None)) {
    case Lang::Norsk:
    case Lang::Dansk: puljeTekst = "Pulje : "; klasseTekst = " - Klasse : "; break;
    case Lang::English: puljeTekst = "Group : "; klasseTekst = " - Class : "; break;
    case Lang::Svensk: puljeTekst = "Grupp : "; klasseTekst = " - Klass : "; break;
    case Lang::Finnish: puljeTekst = "Ryhmä: "; klasseTekst = " - Luokka : "; break;
    case Lang::Other: return kort;
    }
    return kort + QStringLiteral("  -  ") + QString::fromUtf8(puljeTekst) + Str(pulje) + QString::fromUtf8(klasseTekst)
           + klasse;
}

// Reads AktivPulje and AktivKlasse from the state, so they must be set before the redraw.
void DefLag::tegn()
{
    setWindowTitle(tittelEtter(windowTitle(), m_state.Sprak, m_state.AktivPulje, m_state.AktivKlasse,
                               !m_state.TurneringNavn.isEmpty()));
    Fyll_Lagliste_Innlegging();
}

// Each entry gets a leading blank, which velgLag trims off again; with no tournament open the list
// stays empty.
void DefLag::Fyll_Lagliste_Innlegging()
{
    // A load that fails (the file held by another program) still ends the
    // loading, so that the lists answer clicks again.
    const QScopedValueRollback<bool> laster(m_laster, true);
    List1->clear();
    if (m_state.tournamentOpen())
        for (const QString& l : lagIPulje(m_state.db(), m_state.AktivPulje))
            List1->addItem(QLatin1Char(' ') + l);
}

// ---- Teams and players ----

void DefLag::leggTilLag()
{
    // The checks that need no file come first, so a refusal there leaves both fields as typed.
    const QString navn = NyttLag->text();
    const QString klubb = T_Forening->text();
    const LagSvar forhand = sjekkLagnavn(navn, klubb);
    // Blanks alone: the box is trimmed to empty, and nothing is said.
    if (forhand == LagSvar::Tomt) {
        NyttLag->setText(navn.trimmed());
        return;
    }
    if (forhand != LagSvar::Lagt) {
        // Refused where it was typed: the text stays for correcting.
        vis(m_meldinger, meldingLag(forhand, m_state.Sprak, navn));
        (forhand == LagSvar::KlubbForLang || forhand == LagSvar::KlubbUgyldig ? T_Forening : NyttLag)->setFocus();
        return;
    }
    tegn();
    // With no tournament open the addition counts as IngenFil: it is reported and both fields keep
    // their text.
    const LagSvar svar =
        m_state.tournamentOpen() ? kv::leggTilLag(m_state, m_state.db(), navn, klubb) : LagSvar::IngenFil;
    if (svar == LagSvar::IngenFil) {
        vis(m_meldinger, meldingLag(svar, m_state.Sprak, navn));
        return;
    }
    // A duplicate (Finnes) is reported and the club stays typed; on Lagt the club is cleared. The
    // name box is cleared in both cases.
    if (svar == LagSvar::Finnes)
        vis(m_meldinger, meldingLag(svar, m_state.Sprak, navn));
    else
        T_Forening->clear();
    NyttLag->clear();
    Fyll_Lagliste_Innlegging();
    // Set for Finnes as well as for Lagt.
    m_state.SeriedataEndret = true;
    m_state.files.LagdataEndret = true;
}

// Acts on the current item, not on the clicked one. Clearing List2 under m_laster keeps
// velgDeltaker from firing. In individual play the player's stored club is shown; in team play the
// participants are listed.
void DefLag::velgLag()
{
    QListWidgetItem* item = List1->currentItem();
    if (!item)
        return;
    Frame2->setEnabled(true);
    m_laster = true;
    List2->clear();
    m_laster = false;
    T_Forening->clear();
    // The leading blank of the entry is trimmed off; the participant functions look the team up by
    // this name.
    m_valgtLag = item->text().trimmed();
    if (const auto etikett = lagEtikett(m_state.Sprak))
        Frame2->setTitle(*etikett + m_valgtLag);
    if (!m_state.tournamentOpen())
        return;
    if (O_Individuelt->isChecked()) {
        const QString klubb = klubbFor(m_state.db(), m_state.AktivPulje, m_valgtLag);
        if (!klubb.isEmpty())
            T_Forening->setText(klubb);
    } else {
        visDeltakere();
    }
}

// ---- Participants ----

void DefLag::visDeltakere()
{
    // Refilled under m_laster, so List2's selection signal does not pick a participant.
    const QScopedValueRollback<bool> laster(m_laster, true);
    List2->clear();
    List2->addItems(deltakereFor(m_state.db(), m_state.AktivPulje, m_valgtLag));
}

// With no team chosen the message comes even without a tournament; an added participant is
// appended to List2 as typed, as it was stored, with no reload.
void DefLag::leggTilDeltaker()
{
    if (m_valgtLag.isEmpty()) {
        vis(m_meldinger, meldingVelgLagForst());
        return;
    }
    if (!m_state.tournamentOpen())
        return;
    const QString navn = Text2->text();
    const DeltakerSvar svar = kv::leggTilDeltaker(m_state, m_state.db(), m_valgtLag, navn);
    if (svar == DeltakerSvar::Lagt) {
        List2->addItem(navn);
        Text2->clear();
        Text2->setFocus();
        return;
    }
    vis(m_meldinger, meldingDeltaker(svar, m_state.Sprak, m_valgtLag));
}

// Keeps the chosen name, trimmed, for deleting and renaming; Text1 holds the copy the user may
// edit.
void DefLag::velgDeltaker()
{
    Text1->clear();
    if (QListWidgetItem* item = List2->currentItem()) {
        m_valgtDeltaker = item->text().trimmed();
        Text1->setText(m_valgtDeltaker);
    }
}

// The Delete-key path: it deletes without asking, then velgLag redraws the team's frame from the
// file.
void DefLag::slettValgtDeltaker()
{
    if (m_state.tournamentOpen() && !m_valgtLag.isEmpty())
        slettDeltaker(m_state.db(), m_state.AktivPulje, m_valgtLag, m_valgtDeltaker);
    velgLag();
    m_valgtDeltaker.clear();
    Text1->clear();
}

// Asks first; any answer but Yes leaves the participant, and Text1 is emptied either way.
void DefLag::slettDeltakerKnapp()
{
    if (Text1->text().isEmpty()) {
        vis(m_meldinger, meldingIngenNavnForSletting());
    } else if (vis(m_meldinger, meldingBekreftSletting(Text1->text())) == MsgAnswer::Yes) {
        // The chosen participant goes, whatever the box was changed to.
        if (m_state.tournamentOpen() && !m_valgtLag.isEmpty())
            slettDeltaker(m_state.db(), m_state.AktivPulje, m_valgtLag, m_valgtDeltaker);
        velgLag();
        m_valgtDeltaker.clear();
    }
    Text1->clear();
}

// Renames only when a new name is typed and a participant is selected; the checks match those for
// adding a participant.
void DefLag::endreDeltaker()
{
    const QString ny = Text1->text();
    QListWidgetItem* item = List2->currentItem();
    if (ny.isEmpty() || !item || !item->isSelected())
        return;
    // Example: with NavnLengde at 50, a name of 51 characters is refused with the ForLangt message
    // and stays for correcting.
    if (ny.size() > NavnLengde) {
        vis(m_meldinger, meldingDeltaker(DeltakerSvar::ForLangt, m_state.Sprak, m_valgtLag));
        Text1->setFocus();
        return;
    }
    // Refused as a participant name is when it is added: nothing said.
    if (harKontrolltegn(ny)) {
        Text1->setFocus();
        return;
    }
    if (!m_state.tournamentOpen())
        return;
    kv::endreDeltaker(m_state.db(), m_state.AktivPulje, m_valgtLag, m_valgtDeltaker, ny);
    // The list shows what is stored, never a change that was not.
    visDeltakere();
    m_valgtDeltaker.clear();
    Text1->clear();
}

// ---- Pool options ----

void DefLag::aktiver()
{
    // Options first, as stored (not as a type choice), then the title and team list.
    lastOpsjoner(false);
    tegn();
}

// Also re-enables what a curling type disabled, such as the tie-break box.
void DefLag::tomOpsjoner()
{
    // A pool whose options were never stored shows none, not those of the
    // pool shown before.
    T_TypeSpill->setCurrentIndex(-1);
    T_TypeSpill->setEditText(QString());
    Combo1->clear();
    Combo1->addItems(klasserForSprak(m_state.Sprak));
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QString());
    Check1->setChecked(false);
    Check1->setEnabled(true);
    Option1->setText(QStringLiteral("Senior"));
    Option2->setText(QStringLiteral("Junior"));
    for (QRadioButton* b : {Option1, Option2, Option3})
        b->setEnabled(true);
    Option3->setVisible(false);
    Option1->setChecked(true);
}

// somTypevalg true (from puljeByttet) rebuilds the subdivision and class list as choosing the type
// would; false (from aktiver) only sets the captions and the checked button. In cup mode, or with
// no file open, nothing loads. The play option comes from the state, not from the row.
void DefLag::lastOpsjoner(bool somTypevalg)
{
    if (!m_state.tournamentOpen() || m_state.Cupmodus)
        return;
    const QScopedValueRollback<bool> laster(m_laster, true);
    const auto o = lesPuljeOpsjoner(m_state.db(), m_state.AktivPulje);
    if (!o || !o->lagret) {
        tomOpsjoner();
    } else {
        // Index -1 first, so the box shows the stored text even when the list does not hold it.
        T_TypeSpill->setCurrentIndex(-1);
        T_TypeSpill->setEditText(o->typeSpill);
        Check1->setChecked(o->tieBreak);
        if (somTypevalg) {
            visUnderdeling(o->typeSpill, o->klasseT);
            // Set after visUnderdeling, which clears the class box.
            Combo1->setEditText(o->klasse);
        } else {
            Combo1->setEditText(o->klasse);
            Text2->clear();
            const QString type = sport(o->typeSpill);
            if (type == QLatin1String("BOCCIA")) {
                Option3->setVisible(false);
                Option1->setText(QStringLiteral("Senior"));
                Option2->setText(QStringLiteral("Junior"));
                // A stored subdivision other than these leaves the buttons as they were.
                if (o->klasseT == QLatin1String("SENIOR"))
                    Option1->setChecked(true);
                else if (o->klasseT == QLatin1String("JUNIOR"))
                    Option2->setChecked(true);
            } else if (type == QLatin1String("CURLING")) {
                Option3->setVisible(true);
                Option1->setText(QStringLiteral("Herrer"));
                Option2->setText(QStringLiteral("Damer"));
                if (o->klasseT == QLatin1String("HERRER"))
                    Option1->setChecked(true);
                else if (o->klasseT == QLatin1String("DAMER"))
                    Option2->setChecked(true);
                else if (o->klasseT == QLatin1String("JUNIOR"))
                    Option3->setChecked(true);
            }
        }
    }
    // Both branches also call the slot, since setChecked does not emit clicked.
    if (m_state.Spilleform == Individuelt) {
        O_Individuelt->setChecked(true);
        individuelt();
    } else {
        O_Lagspill->setChecked(true);
        lagspill();
    }
}

// Captions, subdivision and class list for a type of game, as choosing it does.
void DefLag::visUnderdeling(const QString& typeSpill, const QString& klasseT)
{
    // The captions return to Senior and Junior first; klasseT is compared in capitals, so case
    // does not matter.
    Option1->setText(QStringLiteral("Senior"));
    Option2->setText(QStringLiteral("Junior"));
    const QString type = sport(typeSpill);
    const QString t = klasseT.toUpper();
    if (type == QLatin1String("BOCCIA")) {
        Option3->setVisible(false);
        Option1->setEnabled(true);
        Option2->setEnabled(true);
        Check1->setEnabled(true);
        (t == QLatin1String("JUNIOR") ? Option2 : Option1)->setChecked(true);
        Combo1->clear();
        Combo1->addItems(bocciaKlasser());
    } else if (type == QLatin1String("CURLING")) {
        Option1->setText(QStringLiteral("Herrer"));
        Option2->setText(QStringLiteral("Damer"));
        for (QRadioButton* b : {Option1, Option2, Option3})
            b->setEnabled(true);
        Option3->setVisible(true);
        velgUnderdeling(nullptr);
        // Curling has no tie-break here: the box is unchecked and disabled.
        Check1->setChecked(false);
        Check1->setEnabled(false);
        // Example: DAMER checks Option2; an empty or unknown value checks Option1 (Herrer).
        velgUnderdeling(t == QLatin1String("JUNIOR")  ? Option3
                        : t == QLatin1String("DAMER") ? Option2
                                                      : Option1);
        Combo1->clear();
        Combo1->addItems(curlingKlasser());
    } else {
        // Any other type: blank subdivision captions and an empty class list; the checked button
        // stays as it was.
        Option1->setText(QStringLiteral(" "));
        Option2->setText(QStringLiteral(" "));
        Combo1->clear();
    }
    Combo1->setCurrentIndex(-1);
}

// Chooses one subdivision button, or none.
void DefLag::velgUnderdeling(QRadioButton* valgt)
{
    // Auto-exclusivity is turned off around each change because an exclusive radio button cannot
    // be unchecked directly; with valgt null every button ends unchecked.
    for (QRadioButton* b : {Option1, Option2, Option3}) {
        b->setAutoExclusive(false);
        b->setChecked(b == valgt);
        b->setAutoExclusive(true);
    }
}

// After a type is chosen, Return saves the options. The stored subdivision carries over when it
// fits the new type: JUNIOR stored for boccia checks Option3 under curling.
void DefLag::velgTypeSpill()
{
    m_sisteFelt = QStringLiteral("Klasse");
    QString klasseT;
    if (m_state.tournamentOpen())
        if (const auto o = lesPuljeOpsjoner(m_state.db(), m_state.AktivPulje))
            klasseT = o->klasseT;
    m_laster = true;
    visUnderdeling(T_TypeSpill->currentText(), klasseT);
    m_laster = false;
}

// Runs when the type box loses focus to anything but its own popup, and again before saving.
void DefLag::forlattTypeSpill()
{
    const QString kort = kortTypeSpill(T_TypeSpill->currentText());
    if (kort != T_TypeSpill->currentText())
        T_TypeSpill->setEditText(kort);
    // The older file format keeps the type of game of each pool.
    const int p = m_state.AktivPulje;
    // Only pools inside the older format's table are written; the text is padded or cut to exactly
    // 10 characters.
    if (p >= 0 && p < AntallLagposter && !harKontrolltegn(kort))
        m_state.files.Lagposter[p].TypeSpill = kort.leftJustified(10, QLatin1Char(' '), true);
}

void DefLag::klasseEndret()
{
    // A class with a control character is not stored (there is no message for it).
    if (m_laster || !m_state.tournamentOpen() || harKontrolltegn(Combo1->currentText()))
        return;
    lagreKlasse(m_state, m_state.AktivPulje, Combo1->currentText());
}

void DefLag::settSpilleformTekster(bool spiller)
{
    if (const SpilleformTekster* t = spilleformTekster(m_state.Sprak)) {
        Frame1->setTitle(QString::fromUtf8(spiller ? t->frameSpiller : t->frameLag));
        C_OK->setText(QString::fromUtf8(spiller ? t->okSpiller : t->okLag));
        settTilgjengeligNavn(NyttLag, Frame1->title());
    }
}

void DefLag::individuelt()
{
    settSpilleform(true);
}

void DefLag::lagspill()
{
    settSpilleform(false);
}

// Both the state and m_spilleform follow the choice at once, so forlaterPulje writes it for the
// pool. The participant controls hide in individual play, and the club field is emptied either
// way.
void DefLag::settSpilleform(bool individuelt)
{
    // Players have a club; teams have participants.
    settSpilleformTekster(individuelt);
    F_Forening->setVisible(individuelt);
    m_state.Spilleform = individuelt ? Individuelt : Lagspill;
    m_spilleform = m_state.Spilleform;
    for (QWidget* w : {static_cast<QWidget*>(Frame2), static_cast<QWidget*>(L_Deltakere),
                       static_cast<QWidget*>(List2), static_cast<QWidget*>(Label1)})
        w->setVisible(!individuelt);
    T_Forening->clear();
}

// puljedataLagret goes out only after lagrePuljeOpsjoner returns; a DbException leaves before the
// signal.
void DefLag::lagrePuljedata()
{
    if (!m_state.tournamentOpen())
        return;
    // The type of game as the box shows it, cut as when the box is left, also
    // when the focus never left it.
    forlattTypeSpill();
    // A type of game or class with a control character is refused: nothing is saved.
    for (QComboBox* c : {T_TypeSpill, Combo1}) {
        if (harKontrolltegn(c->currentText())) {
            c->setFocus();
            return;
        }
    }
    PuljeValg v;
    v.typeSpill = T_TypeSpill->currentText();
    v.klasse = Combo1->currentText();
    // Ingen when no button is checked; klasseTFor then stores JUNIOR for boccia and HERRER for
    // curling.
    v.underdeling = Option1->isChecked()   ? Underdeling::Valg1
                    : Option2->isChecked() ? Underdeling::Valg2
                    : Option3->isChecked() ? Underdeling::Valg3
                                           : Underdeling::Ingen;
    v.tieBreak = Check1->isChecked();
    v.spilleform = m_state.Spilleform;
    lagrePuljeOpsjoner(m_state, m_state.db(), m_state.AktivPulje, v);
    emit puljedataLagret();
}

// ---- Pool switch ----

void DefLag::forlaterPulje()
{
    // Writes the pool being left with m_spilleform; a control character in either box skips the
    // write, and nothing is said.
    if (!m_state.tournamentOpen() || m_state.Cupmodus || harKontrolltegn(T_TypeSpill->currentText())
        || harKontrolltegn(Combo1->currentText()))
        return;
    skrivPuljevalg(m_state, m_state.db(), m_state.AktivPulje, T_TypeSpill->currentText(), Combo1->currentText(),
                   m_spilleform);
}

// The lists are emptied under m_laster so that no choice fires; the new pool's options then load
// as a type choice.
void DefLag::puljeByttet()
{
    m_laster = true;
    List2->clear();
    List1->clear();
    m_laster = false;
    // A neutral frame caption until a team of the new pool is chosen.
    Frame2->setTitle(QStringLiteral("Lag:"));
    // The team chosen belongs to the pool left: participants must not be
    // added to it in the new pool.
    m_valgtLag.clear();
    m_valgtDeltaker.clear();
    Text1->clear();
    lastOpsjoner(true);
    tegn();
}

// ---- Keys and closing ----

void DefLag::enter()
{
    // Return acts on the field last worked in: the team name adds a team, the participant box adds
    // a participant, and "Klasse" (set by a type choice and by focus on the rename box) saves the
    // options; anything else closes the window.
    if (m_sisteFelt == QLatin1String("Lag"))
        leggTilLag();
    else if (m_sisteFelt == QLatin1String("Deltaker"))
        leggTilDeltaker();
    else if (m_sisteFelt == QLatin1String("Klasse"))
        lagrePuljedata();
    else
        ferdig();
}

void DefLag::ferdig()
{
    lukkArbeidsvindu(this);
}

void DefLag::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Loaded once as the window is opened, again whenever the user comes to it
    // from another work window, and, after a load that failed (the file held
    // by another program), when the user comes back to it.
    m_aktivering.vist(this, m_state, m_meldinger, [this] { aktiver(); });
}

void DefLag::closeEvent(QCloseEvent* e)
{
    emit lukkes();
    QWidget::closeEvent(e);
}

// Return anywhere runs enter and is consumed; Delete on the participant list deletes without
// asking. A mouse press on the team list's viewport clears m_lagValgtVedTrykk, so only a press
// that changes the choice leaves it set. Focus coming to the name box empties the club field.
bool DefLag::eventFilter(QObject* o, QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            runGuarded(m_state, m_meldinger, [this] { enter(); });
            return true;
        }
        if (key == Qt::Key_Delete && o == List2) {
            runGuarded(m_state, m_meldinger, [this] { slettValgtDeltaker(); });
            return true;
        }
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::FocusIn:
        if (e->type() == QEvent::MouseButtonPress && o == List1->viewport())
            m_lagValgtVedTrykk = false;
        if (o == Text2)
            m_sisteFelt = QStringLiteral("Deltaker");
        else if (o == Text1)
            m_sisteFelt = QStringLiteral("Klasse");
        else if (o == NyttLag && e->type() == QEvent::FocusIn)
            T_Forening->clear();
        break;
    case QEvent::FocusOut:
        // Popup focus reasons are left out, so opening the type list does not cut the text.
        if ((o == T_TypeSpill || o == T_TypeSpill->lineEdit())
            && static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason)
            forlattTypeSpill();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(o, e);
}

} // namespace kv
