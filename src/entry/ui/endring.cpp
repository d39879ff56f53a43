/*
 * Lets the user pick one of eight kinds of change to the active pool's tournament data, gather the
 * names or the match that the change needs, and pass them to the free function kv::utforEndring,
 * which does the work. The radio buttons run velgType, which sets the prompt, which fields can be
 * edited, which views allow dragging, and whether the results grid is filled. Presses in the team
 * list (listeValg) or the grid (gridValg, markeringEndret, velgResultat) fill Text1 and Text4 and
 * store the list row and the old name. C_Endring, or a drop on the Slippknapp, runs utforEndring,
 * which packs these into an Endringsvalg and then follows the flags of the returned
 * Endringsutfall. The m_markerer flag mutes reactions to grid marks that the code makes itself,
 * and m_utforer mutes the storing of fields on focus-out while a change runs.
 */
#include "entry/ui/endring.h"

#include "app/appstate.h"
#include "app/language.h"
#include "entry/melding.h"
#include "entry/puljeopsjoner.h"
#include "shell/ui/guarded.h"
#include "shell/ui/vinduhjelp.h"
#include "standings/resultatliste.h"
#include "standings/standings.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace kv {

namespace {

// Texts of the window that are the same in team and player wording.
struct Felles {
    // Window title, frame titles, button texts and the texts of kinds 4, 6, 7 and 8, none of which
    // differ between team and player wording.
    const char* tittel;
    const char* annenSport; // the third entry of the type-of-game list
    const char* panel;
    const char* label2;
    const char* text2;
    const char* fTypeSpill;
    const char* fKlasse;
    const char* cEndring;
    const char* cAvbryt;
    const char* cFerdig;
    const char* option4;
    const char* option6;
    const char* option7;
    const char* option8;
};

// Texts by wording, team or player.
struct Ordlyd {
    // Texts of kinds 1, 2, 3 and 5 and the heading above the list, all in either team or player
    // wording.
    const char* option1;
    const char* option2;
    const char* option3;
    const char* option5;
    const char* text3;
    // The prompts the language sets for kinds 1, 2, 3 and 5.
    const char* ledetekst1;
    const char* ledetekst2;
    const char* ledetekst3;
    const char* ledetekst5;
    // The column heading above the results grid: team or player word, the
    // blanks before the result word, the result word, the blanks before the
    // referee word, the referee word.
    const char* lagOrd;
    // Used as a count of spaces by overskrift; for example, the Norwegian team wording puts 121
    // spaces between "Lag" and "Resultat" and 10 spaces before "Dommer".
    int blanke1;
    const char* resultatOrd;
    int blanke2;
    const char* dommerOrd;
};

// One language's full set of texts; Endring_Language takes spiller or lag depending on
// individuelt().
struct Sprakdel {
    Felles felles;
    Ordlyd lag;
    Ordlyd spiller;
};

// velgTabell picks one of the five static tables by the language name; the shown callers treat a
// null result as an unknown language and change no text.
const Sprakdel* sprakdel(const QString& sprak)
{
    // Function-local statics are built once, on the first call; they point at string literals, so
    // the returned pointer stays valid for the whole run.
    static const Sprakdel norsk{
        {"ENDRING TURENERINGSDATA", "ANDRE", "VELG TYPE ENDRING", "LAG", "Kampresultater", "Type Spill", "Klasse",
         "Utfør  \nEndring  ", "Avbryt  \nEndring  ", "Ferdig", "SLETTING AV KAMP", "SLETTER ALLE KAMPER I PULJEN",
         "ENDRE TYPE SPILL ELLER KLASSE", "SLETTE ALLE LAG/SPILLERE I EN PULJE"},
        {"ENDRE NAVN PÅ LAG", "LEGGE TIL LAG", "TA BORT LAG", "BYTTE PLASS for 2 LAG", "Lag i Puljen",
         "Klikk på lag som skal endres", "Angi navn på nytt lag", "Klikk på lag som skal tas bort",
         "Markér de 2 lagene som skal bytte plass", "Lag", 121, "Resultat", 10, "Dommer"},
        {"ENDRE NAVN PÅ SPILLER", "LEGGE TIL SPILLER", "FJERNE SPILLER", "BYTTE PLASS for 2 spillere", "Lag i Puljen",
         "Klikk på spiller som skal endres", "Angi navn på ny spiller", "Klikk på spiller som skal tas bort",
         "Markér de 2 spillerne som skal bytte plass", "Spiller", 118, "Resultat", 10, "Dommer"}};
    static const Sprakdel dansk{
        {"ENDRING TURENERINGSDATA", "ANDRE", "VÆLG TYPE ÆNDRING", "HOLD", "Kampresultater", "Type spil", "Klasse",
         "Udfør ændring", "Annullér ændring", "Færdig", "SLETNING AF KAMP", "SLETTER ALLE KAMPE I PULJEN",
         "ÆNDRE TYPE SPIL ELLER KLASSE", "SLETTE ALLE HOLD/SPILLERE I EN PULJE"},
        {"ÆNDRE NAVN PÅ HOLD", "TILFØJE HOLD", "FJERNE HOLD", "BYTTE PLADS for 2 HOLD", "Hold i puljen",
         "Klik på hold som skal ændres", "Angiv navn på nyt hold", "Klik på hold som skal fjernes",
         "Markér de 2 hold som skal bytte plads", "Hold", 124, "Resultat", 13, "Dommer"},
        {"ENDRE NAVN PÅ SPILLER", "LEGGE TIL SPILLER", "FJERNE SPILLER", "BYTTE PLASS for 2 spillere",
         "Spillere i puljen", "Klikk på spiller som skal endres", "Angi navn på ny spiller",
         "Klikk på spiller som skal tas bort", "Markér de 2 spillerne som skal bytte plass", "Spiller", 122, "Resultat",
         13, "Dommer"}};
    static const Sprakdel english{
        {"ENDRING / CHANGE TOURNAMENT DATA", "OTHER", "SELECT TYPE OF CHANGE", "TEAM", "Match results", "Type of game",
         "Class", "Execute  \nChanges  ", "Cancel   ", "EXIT    ", "DELETE ONE MATCH",
         "DELETES ALL MATCHES IN THE GROUP", "CHANGE TYPE GAME OR CLASS", "DELETE ALL TEAMS/PLAYERS IN ONE GROUP"},
        {"CHANGE NAME OF A TEAM", "ADD ONE TEAM", "REMOVE ONE TEAM", "SWAP PLACES FOR 2 TEAMS", "Teams in the group",
         "Select the team to be changed", "Write name of new team", "Click the team to be removed",
         "Mark the 2 teams to be swapped", "Team", 123, "Result", 13, "Referee"},
        {"CHANGE NAME OF A PLAYER", "ADD ONE PLAYER", "REMOVE ONE PLAYER", "SWAP PLACES for 2 players",
         "Players in the group", "Select the player to be changed", "Write name of new player",
         "Click the player to be removed", "Mark the 2 players to be swapped", "Player", 121, "Result", 13,
         "Referee"}};
    static const Sprakdel svensk{
        {"ENDRING / ÃNDRA TURENERINGSDATA", "ANDRA", "VÄLJ TYP AV ÄNDRING", "LAG", "Matchresultat", "Typ av spel",
         "Klass", "Utför ändring", "Avbryt ändring", "Klar", "RADERING AV MATCH", "RADERAR ALLA MATCHER I GRUPPEN",
         "ÄNDRA TYP AV SPEL ELLER KLASS", "RADERA ALLA LAG/SPELARE I EN GRUPP"},
        {"ÄNDRA NAMN PÅ LAG", "LÄGGA TILL LAG", "TA BORT LAG", "BYTA PLATS för 2 LAG", "Lag i gruppen",
         "Klicka på lag som ska ändras", "Ange namn på nytt lag", "Klicka på lag som ska tas bort",
         "Markera de 2 lagen som ska byta plats", "Lag", 124, "Resultat", 11, "Domare"},
        {"ÄNDRA NAMN PÅ SPELARE", "LÄGGA TILL SPELARE", "TA BORT SPELARE", "BYTA PLATS för 2 spelare",
         "Spelare i gruppen", "Klicka på spelare som ska ändras", "Ange namn på ny spelare",
         "Klicka på spelare som ska tas bort", "Markera de 2 spelarna som ska byta plats", "Spelare", 121, "Resultat",
         11, "Domare"}};
    static const Sprakdel finnish{
        {"ENDRING / VAIHTO-TIEDON MUUTTAMINEN", "MUUTOS", "VALITSE MUUTOKSEN TYYPPI", "JOUKKUE", "Ottelutulokset",
         "Pelityyppi", "Luokka", "Suorita muutos", "Peruuta muutos", "Valmis", "POISTA YKSI OTTELU",
         "POISTAA KAIKKI RYHMÄN OTTELUT", "MUUTA PELITYYPPIÄ TAI LUOKKAA", "POISTA KAIKKI JOUKKUEET/PELAAJAT RYHMÄSTÄ"},
        {"MUUTA JOUKKUEEN NIMI", "LISÄÄ JOUKKUE", "POISTA JOUKKUE", "VAIHDA 2 JOUKKUEEN PAIKAT", "Joukkueet ryhmässä",
         "Napsauta muutettavaa joukkuetta", "Kirjoita uuden joukkueen nimi", "Napsauta poistettavaa joukkuetta",
         "Merkitse 2 joukkuetta, jotka vaihtavat paikkaa", "Joukkue", 123, "Tulokset", 9, "Tuomarit"},
        {"MUUTA PELAAJAN NIMI", "LISÄÄ PELAAJA", "POISTA PELAAJA", "VAIHDA 2 pelaajan paikat", "Pelaajat ryhmässä",
         "Napsauta muutettavaa pelaajaa", "Kirjoita uuden pelaajan nimi", "Napsauta poistettavaa pelaajaa",
         "Merkitse 2 pelaajaa, jotka vaihtavat paikkaa", "pelaaja", 121, "Tulokset", 9, "Tuomarit"}};
    return velgTabell(sprak, norsk, dansk, english, svensk, finnish, Chinese::Plain);
}

// The prompts the kind buttons set (kinds 1 to 5; kind 6 has the pool number).
struct Ledetekster {
    const char* lag[5];
    const char* spiller[5];
    const char* alleKamper[2]; // before and after the pool number
};

// Chosen the same way as sprakdel; velgType also uses a null result to leave Label2 and the
// read-only state of Text1 alone.
const Ledetekster* ledetekster(const QString& sprak)
{
    static const Ledetekster norsk{
        {"Klikk på lag som skal endres", "Angi navn på nytt lag", "Klikk på lag som skal tas bort",
         "Klikk på kamp som skal slettes", "Markèr de 2 lagene som skal bytte plass"},
        {"Klikk på navn som skal endres", "Angi navn på ny spiller", "Klikk på spiller som skal tas bort",
         "Klikk på kamp som skal slettes", "Markèr de 2 spillerne som skal bytte plass"},
        {"Alle kampene i Pulje ", " blir slettet!"}};
    static const Ledetekster dansk{
        {"Klik på hold som skal ændres", "Angiv navn på nyt hold", "Klik på hold som skal fjernes",
         "Klik på kamp som skal slettes", "Markér de 2 hold som skal bytte plads"},
        {"Klikk på navn som skal endres", "Angi navn på ny spiller", "Klikk på spiller som skal tas bort",
         "Klik på kamp som skal slettes", "Markèr de 2 spillerne som skal bytte plass"},
        {"Alle kampe i Pulje ", " bliver slettet!"}};
    static const Ledetekster english{
        {"Click the name of the team to be changed", "Write name of the new team", "Click the team to be removed",
         "Click the game to be removed", "Mark the 2 teams to be swapped"},
        {"Click the name of the player to be changed", "Write name of the new player",
         "Click the player to be removed", "Click the game to be removed", "Mark the 2 players to be swapped"},
        {"All games in Group ", " will be deleted!"}};
    static const Ledetekster svensk{
        {"Klicka på lag som ska ändras", "Ange namn på nytt lag", "Klicka på lag som ska tas bort",
         "Klicka på match som ska raderas", "Markera de 2 lagen som ska byta plats"},
        {"Klicka på spelare som ska ändras", "Ange namn på ny spelare", "Klicka på spelare som ska tas bort",
         "Klicka på match som ska raderas", "Markera de 2 spelarna som ska byta plats"},
        {"Alla matcher i Grupp ", " raderas!"}};
    static const Ledetekster finnish{
        {"Napsauta muutettavaa joukkuetta", "Kirjoita uuden joukkueen nimi", "Napsauta poistettavaa joukkuetta",
         "Napsauta poistettavaa ottelua", "Merkitse 2 joukkuetta, jotka vaihtavat paikkaa"},
        {"Napsauta muutettavaa pelaajaa", "Kirjoita uuden pelaajan nimi", "Napsauta poistettavaa pelaajaa",
         "Napsauta poistettavaa ottelua", "Merkitse 2 pelaajaa, jotka vaihtavat paikkaa"},
        {"Ryhmän ", " kaikki ottelut poistetaan!"}};
    return velgTabell(sprak, norsk, dansk, english, svensk, finnish, Chinese::Plain);
}

// The tables hold UTF-8 literals with letters such as æ, ø and ä, so they are decoded as UTF-8
// before being shown.
QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

// The column heading above the results grid.
QString overskrift(const Ordlyd& o)
{
    // With the English team wording this gives 5 spaces, "Nr.", 2 spaces, "Team", 123 spaces,
    // "Result", 13 spaces, "Referee". Label3 receives the text but is kept hidden.
    return QString(5, QLatin1Char(' ')) + QStringLiteral("Nr.") + QString(2, QLatin1Char(' ')) + u8(o.lagOrd)
        + QString(o.blanke1, QLatin1Char(' ')) + u8(o.resultatOrd) + QString(o.blanke2, QLatin1Char(' '))
        + u8(o.dommerOrd);
}

// The messages of a pick that the kind does not take.
Melding velgTypeForstMelding(const QString& sprak)
{
    // Shown when a list entry is pressed while no kind from 1 to 5 is chosen.
    static const LangText t{"VELG EN AV ENDRINGSTYPENE FØRST", "VÆLG EN AF DE ÆNDRINGSTYPER FØRST",
                            "CHOOSE ONE OF THE CHANGE TYPES FIRST", "VÄLJ EN AV FÖRÄNDRINGSTYPEN FÖRST",
                            "VVALITSE Yksi vaihtoehtotyypistä ensin"};
    static const LangText tittel{"ENDRINGSMENY", "ENDRINGSMENY", "CHANGE MENU", "ENDRINGSMENY",
                                 "Valikon muuttaminen"};
    Melding m;
    m.ikon = MsgIcon::Information;
    // sprakTekst returns an empty optional for a language the table lacks, and the message is then
    // neither shown nor heard.
    const auto tekst = sprakTekst(sprak, t, Chinese::Plain);
    // For a language the table does not know, not even the beep sounds.
    m.vises = tekst.has_value();
    m.pip = m.vises;
    m.tekst = tekst.value_or(QString());
    m.tittel = sprakTekst(sprak, tittel, Chinese::Plain).value_or(QString());
    return m;
}

// Shown when a team is pressed in the list during "add team", since that kind takes a typed name
// and no list pick. Only the text, title and shown flag are set; icon and beep keep their
// defaults.
Melding skrivNavnMelding(const QString& sprak)
{
    static const LangText t{"SKRIV NAVN PÅ NYTT LAG", "SKRIV NAVN PÅ NYTT HOLD", "WRITE NAME OF NEW TEAM",
                            "SKRIVA NAMN TILL NY LAG", "KIRJOITA NIMI UUSIAKSI LAINEN"};
    static const LangText tittel{"ENDRINGER", "ÆNDRINGER", "CHANGES", "FÖRÄNDRINGAR", "MUUTOKSET"};
    Melding m;
    const auto tekst = sprakTekst(sprak, t, Chinese::Plain);
    m.vises = tekst.has_value();
    m.tekst = tekst.value_or(QString());
    m.tittel = sprakTekst(sprak, tittel, Chinese::Plain).value_or(QString());
    return m;
}

// Shown when a team is pressed in the list while "delete one match" is chosen; that kind takes a
// grid row instead.
Melding andreTyperMelding(const QString& sprak)
{
    static const LangText t{"VELG EN AV DE ØVRIGE ENDRINGSTYPENE", "Vælg en af de andre typer ændringer",
                            "Choose one of the other types of change", "Välj en av de andra typerna av förändringar",
                            "Valitse yksi muun tyyppisistä muutoksista"};
    static const LangText tittel{"ENDRINGSMENY", "ENDRINGSMENY", "CHANGE MENU", "ENDRINGSMENY",
                                 "Valikon muuttaminen"};
    Melding m;
    const auto tekst = sprakTekst(sprak, t, Chinese::Plain);
    m.vises = tekst.has_value();
    m.tekst = tekst.value_or(QString());
    m.tittel = sprakTekst(sprak, tittel, Chinese::Plain).value_or(QString());
    return m;
}

// The grid is clicked while another kind than taking back one result is chosen.
Melding velgSlettKampMelding()
{
    // The text is Norwegian whatever language is set.
    Melding m{MsgIcon::Information, QStringLiteral("ENDRINGSMENY"), QStringLiteral("VELG 'SLETTE KAMPRESULTAT' FØRST")};
    m.pip = true;
    return m;
}

// Returns an empty string for a cell that has no item, which is the case after clearContents or
// for a row shorter than seven cells.
QString celle(const QTableWidget* g, int rad, int kolonne)
{
    const QTableWidgetItem* i = g->item(rad, kolonne);
    return i ? i->text() : QString();
}

} // namespace

// ---- The drop button ----

Slippknapp::Slippknapp(QWidget* parent) : QPushButton(parent)
{
    // Accepting drops lets a list entry or grid row be dragged onto the button to carry out the
    // chosen change.
    setAcceptDrops(true);
}

QString Slippknapp::mimeType()
{
    // The format that Qt item views put on their drags, so only drags from List1, MSFlexGrid2 or
    // another item view are taken.
    return QStringLiteral("application/x-qabstractitemmodeldatalist");
}

void Slippknapp::dragEnterEvent(QDragEnterEvent* e)
{
    // The button is drawn pressed while a drag in the right format hovers over it; dropEvent
    // raises it again.
    if (e->mimeData() && e->mimeData()->hasFormat(mimeType())) {
        setDown(true);
        e->acceptProposedAction();
    }
}

void Slippknapp::dragMoveEvent(QDragMoveEvent* e)
{
    // Each move must be accepted again, or the drop is refused once the cursor moves.
    if (e->mimeData() && e->mimeData()->hasFormat(mimeType()))
        e->acceptProposedAction();
}

void Slippknapp::dropEvent(QDropEvent* e)
{
    // Raised before the format check, so any drop leaves the button up.
    setDown(false);
    if (!e->mimeData() || !e->mimeData()->hasFormat(mimeType()))
        return;
    e->acceptProposedAction();
    // The dropped data is never read; the receiver runs utforEndring, which uses the window's
    // current picks.
    emit sluppet();
}

// ---- The window ----

Endring::Endring(AppState& state, MessageService& meldinger, QWidget* parent)
    : QWidget(parent), m_state(state), m_meldinger(meldinger)
{
    setObjectName(QStringLiteral("Endring"));
    // Placeholder title until Endring_Language sets the one for the language.
    setWindowTitle(QStringLiteral("ENDRING "));
    byggVindu();
    // Changes made elsewhere (or here) show in the team list at once.
    connect(&state.tournament, &Tournament::teamsChanged, this, guarded(state, meldinger, [this](int pulje) {
        if ((pulje == 0 || pulje == m_state.AktivPulje) && m_state.tournamentOpen())
            Fyll_Lagliste_Endring();
    }));
}

void Endring::byggVindu()
{
    // Creates every widget, wraps each user handler with guarded together with the state and the
    // message service, and lays the window out.
    Panel3D1 = lagRamme(QStringLiteral("Panel3D1"), QString(), this);
    auto* valg = new QVBoxLayout(Panel3D1);
    // Pointers to the member pointers let one loop create and store each button; button i+1 stands
    // for Endringstype(i+1), the same mapping that valgtType reads back.
    QRadioButton** knapper[] = {&Option1, &Option2, &Option3, &Option4, &Option5, &Option6, &Option7, &Option8};
    for (int i = 0; i < 8; ++i) {
        *knapper[i] = lagValg(QStringLiteral("Option%1").arg(i + 1), QString(), Panel3D1);
        valg->addWidget(*knapper[i]);
        const auto type = Endringstype(i + 1);
        connect(*knapper[i], &QRadioButton::clicked, this,
                guarded(m_state, m_meldinger, [this, type] { velgType(type); }));
    }
    // Norwegian texts for the time before a language is applied; Endring_Language overwrites them.
    Option7->setText(QStringLiteral("ENDRE TYPE SPILL ELLER KLASSE"));
    Option8->setText(QStringLiteral("SLETTE ALLE LAG/SPILLERE I EN PULJE"));
    valg->addStretch();

    Text3 = lagEtikett(QStringLiteral("Text3"), QString(), this);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    // Extended selection lets several entries be marked, as a swap needs two. Dragging starts off,
    // and velgType turns it on only for removing or swapping.
    List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    List1->setDragDropMode(QAbstractItemView::DragOnly);
    List1->setDragEnabled(false);
    settTilgjengeligNavn(List1, QStringLiteral("Lag i Puljen"));
    List1->setMinimumWidth(navnelisteBredde(List1));
    connect(List1, &QListWidget::itemPressed, this,
            guarded(m_state, m_meldinger, [this](QListWidgetItem* item) { listeValg(item); }));

    Label1 = lagRamme(QStringLiteral("Label1"), QString(), this);
    Text1 = lagTekst(QStringLiteral("Text1"), QStringLiteral("Navn"), Label1);
    // Stays read-only until velgType picks a kind that takes a typed name.
    Text1->setReadOnly(true);
    (new QVBoxLayout(Label1))->addWidget(Text1);
    // Any change to Text1, whether typed or set by listeValg or velgResultat, enables executing
    // and cancelling.
    connect(Text1, &QLineEdit::textChanged, this, [this] {
        C_Endring->setEnabled(true);
        C_Avbryt->setEnabled(true);
    });

    Label2 = lagRamme(QStringLiteral("Label2"), QStringLiteral("LAG"), this);
    Text4 = lagTekst(QStringLiteral("Text4"), QStringLiteral("LAG"), Label2);
    (new QVBoxLayout(Label2))->addWidget(Text4);
    // Text4 holds the second name field, sent as klubb. The frame is shown only in individual
    // play, by Endring_Language and velgType.
    Label2->hide();

    F_TypeSpill = lagRamme(QStringLiteral("F_TypeSpill"), QString(), this);
    T_TypeSpill = new QComboBox(F_TypeSpill);
    T_TypeSpill->setObjectName(QStringLiteral("T_TypeSpill"));
    T_TypeSpill->setEditable(true);
    // Typed text stays as edit text only; it is never added to the three fixed entries.
    T_TypeSpill->setInsertPolicy(QComboBox::NoInsert);
    T_TypeSpill->setEnabled(false);
    // The filter sees focus changes so that eventFilter can store the type of game when the field
    // is left.
    T_TypeSpill->installEventFilter(this);
    (new QVBoxLayout(F_TypeSpill))->addWidget(T_TypeSpill);
    // activated fires only when the user picks an entry, not when the code sets the text.
    connect(T_TypeSpill, &QComboBox::activated, this, guarded(m_state, m_meldinger, [this] { velgTypeSpill(); }));

    F_Klasse = lagRamme(QStringLiteral("F_Klasse"), QString(), this);
    T_Klasse = lagTekst(QStringLiteral("T_Klasse"), QStringLiteral("Klasse"), F_Klasse);
    T_Klasse->setEnabled(false);
    T_Klasse->installEventFilter(this);
    (new QVBoxLayout(F_Klasse))->addWidget(T_Klasse);

    C_Endring = lagKnapp(QStringLiteral("C_Endring"), QString(), this);
    C_Avbryt = lagKnapp(QStringLiteral("C_Avbryt"), QString(), this);
    C_Ferdig = lagKnapp(QStringLiteral("C_Ferdig"), QString(), this);
    // m_utforer is set outside runGuarded, so focus lost to a failure message is not treated as
    // leaving a field. The scope guard clears the flag however the lambda exits.
    connect(C_Endring, &QPushButton::clicked, this, [this] {
        // Also while the message of a failure is up.
        m_utforer = true;
        const auto ferdig = qScopeGuard([this] { m_utforer = false; });
        runGuarded(m_state, m_meldinger, [this] { utforEndring(); });
    });
    connect(C_Avbryt, &QPushButton::clicked, this, guarded(m_state, m_meldinger, [this] { avbryt(); }));
    connect(C_Ferdig, &QPushButton::clicked, this, guarded(m_state, m_meldinger, [this] { ferdig(); }));

    AniButton1 = new Slippknapp(this);
    AniButton1->setObjectName(QStringLiteral("AniButton1"));
    AniButton1->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    AniButton1->setIconSize(QSize(32, 32));
    AniButton1->setMinimumSize(64, 56);
    AniButton1->setAccessibleName(QStringLiteral("Slipp her"));
    // A drop runs the change the same way the button does, but without setting m_utforer.
    connect(AniButton1, &Slippknapp::sluppet, this, guarded(m_state, m_meldinger, [this] { utforEndring(); }));

    Text2 = lagEtikett(QStringLiteral("Text2"), QString(), this);
    // The heading the language gives; the grid shows its words in its own header.
    Label3 = lagEtikett(QStringLiteral("Label3"), QString(), this);
    Label3->hide();
    // Column 0 holds the match number, with the result id in Qt::UserRole. Columns 1 and 2 hold
    // the teams, 3 and 5 the scores, 4 the dash between them, and 6 the referee.
    MSFlexGrid2 = new QTableWidget(0, 7, this);
    MSFlexGrid2->setObjectName(QStringLiteral("MSFlexGrid2"));
    MSFlexGrid2->setAccessibleName(QStringLiteral("Kampresultater"));
    MSFlexGrid2->verticalHeader()->hide();
    MSFlexGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One row at a time, so markertResultat and markeringEndret can rely on at most one marked
    // row.
    MSFlexGrid2->setSelectionMode(QAbstractItemView::SingleSelection);
    MSFlexGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSFlexGrid2->setTabKeyNavigation(false);
    MSFlexGrid2->setDragDropMode(QAbstractItemView::DragOnly);
    MSFlexGrid2->setDragEnabled(false);
    MSFlexGrid2->verticalHeader()->setDefaultSectionSize(20);
    MSFlexGrid2->setWordWrap(false);
    // Twips are divided by 15 to get pixels; for example, 450 becomes 30 and 2750 becomes 183. The
    // two team columns then stretch beyond that.
    const int bredder[] = {450, 2750, 2750, 500, 200, 500, 1200}; // twips
    for (int k = 0; k < 7; ++k)
        MSFlexGrid2->setColumnWidth(k, bredder[k] / 15);
    MSFlexGrid2->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    MSFlexGrid2->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    // The result word stands above the dash between the two scores.
    MSFlexGrid2->horizontalHeader()->setSectionResizeMode(4, QHeaderView::ResizeToContents);
    // Only the row of a press matters; the column is ignored.
    connect(MSFlexGrid2, &QTableWidget::cellPressed, this,
            guarded(m_state, m_meldinger, [this](int rad, int) { gridValg(rad); }));
    // The arrow keys move the mark as a click does, and pick the row they mark.
    connect(MSFlexGrid2->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            guarded(m_state, m_meldinger, [this] { markeringEndret(); }));

    auto* hoyre = new QVBoxLayout;
    hoyre->addWidget(Label1);
    hoyre->addWidget(Label2);
    auto* typeKlasse = new QHBoxLayout;
    typeKlasse->addWidget(F_TypeSpill);
    typeKlasse->addWidget(F_Klasse);
    hoyre->addLayout(typeKlasse);
    auto* knapperRad = new QHBoxLayout;
    knapperRad->addWidget(C_Endring);
    knapperRad->addWidget(C_Avbryt);
    knapperRad->addWidget(AniButton1);
    knapperRad->addStretch();
    knapperRad->addWidget(C_Ferdig);
    hoyre->addLayout(knapperRad);
    hoyre->addStretch();

    auto* listeDel = new QVBoxLayout;
    listeDel->addWidget(Text3);
    listeDel->addWidget(List1);

    auto* topp = new QHBoxLayout;
    topp->addWidget(Panel3D1);
    topp->addLayout(listeDel, 1);
    topp->addLayout(hoyre, 1);

    auto* hele = new QVBoxLayout(this);
    // The upper part gets 3 shares of spare height and the grid 2.
    hele->addLayout(topp, 3);
    hele->addWidget(Text2);
    hele->addWidget(Label3);
    hele->addWidget(MSFlexGrid2, 2);

    // Tab goes through the window in the order it is read: the kinds, the
    // list, the boxes and the row of buttons beside it, the check mark where
    // it stands between them, then the results below.
    tabRekke({Option1, Option2, Option3, Option4, Option5, Option6, Option7, Option8, List1, Text1, Text4,
              T_TypeSpill, T_Klasse, C_Endring, C_Avbryt, AniButton1, C_Ferdig, MSFlexGrid2});
}

bool Endring::individuelt() const
{
    // Individual play selects player wording and shows the second name field.
    return m_state.Spilleform == Individuelt;
}

Endringstype Endring::valgtType() const
{
    // Radio buttons sharing a parent are exclusive, so at most one is checked; the first checked
    // one gives the kind, and Ingen is returned when none is, as right after opening.
    const QRadioButton* knapper[] = {Option1, Option2, Option3, Option4, Option5, Option6, Option7, Option8};
    for (int i = 0; i < 8; ++i)
        if (knapper[i]->isChecked())
            return Endringstype(i + 1);
    return Endringstype::Ingen;
}

void Endring::Endring_Language()
{
    // For an unknown language the window keeps all its current texts.
    const Sprakdel* s = sprakdel(m_state.Sprak);
    if (!s)
        return;
    const Felles& f = s->felles;
    const Ordlyd& o = individuelt() ? s->spiller : s->lag;
    setWindowTitle(u8(f.tittel));
    // Rebuilding the list leaves no current entry and an empty edit text, so callers must set the
    // type of game after this call.
    T_TypeSpill->clear();
    T_TypeSpill->addItems({QStringLiteral("BOCCIA"), QStringLiteral("CURLING"), u8(f.annenSport)});
    T_TypeSpill->setCurrentIndex(-1);
    Panel3D1->setTitle(u8(f.panel));
    Label2->setTitle(u8(f.label2));
    Text2->setText(u8(f.text2));
    F_TypeSpill->setTitle(u8(f.fTypeSpill));
    F_Klasse->setTitle(u8(f.fKlasse));
    C_Endring->setText(u8(f.cEndring));
    C_Avbryt->setText(u8(f.cAvbryt));
    C_Ferdig->setText(u8(f.cFerdig));
    Option4->setText(u8(f.option4));
    Option6->setText(u8(f.option6));
    Option7->setText(u8(f.option7));
    Option8->setText(u8(f.option8));

    Option1->setText(u8(o.option1));
    Option2->setText(u8(o.option2));
    Option3->setText(u8(o.option3));
    Option5->setText(u8(o.option5));
    Text3->setText(u8(o.text3));
    Label3->setText(overskrift(o));
    // Columns 3, 4 and 6 are headed by the result and referee words; the score and number columns
    // keep blank headings.
    MSFlexGrid2->setHorizontalHeaderLabels({QStringLiteral("Nr."), u8(o.lagOrd), QString(), QString(),
                                            u8(o.resultatOrd), QString(), u8(o.dommerOrd)});
    // The two team columns share what the others leave (the result word
    // among them), each wide enough for a team name of full length.
    MSFlexGrid2->setMinimumWidth(navnegridBredde(MSFlexGrid2, {1, 2}));
    Text1->clear();
    // The second name field is shown only in individual play and is emptied on each language pass.
    Label2->setVisible(individuelt());
    Text4->clear();

    // The prompt of a chosen kind 1, 2, 3 or 5 is redrawn in the new wording; other kinds keep
    // their current title.
    if (Option1->isChecked())
        Label1->setTitle(u8(o.ledetekst1));
    else if (Option2->isChecked())
        Label1->setTitle(u8(o.ledetekst2));
    else if (Option3->isChecked())
        Label1->setTitle(u8(o.ledetekst3));
    else if (Option5->isChecked())
        Label1->setTitle(u8(o.ledetekst5));
}

void Endring::aktiver()
{
    // The language pass must come first, because it empties the type-of-game field that the stored
    // pool options fill below.
    Endring_Language();
    tomResultatgrid();
    // tomResultatgrid leaves the rows in place, so the row count is set to zero as well.
    MSFlexGrid2->setRowCount(0);
    emit aktivert();
    m_state.display.VisningTimerAktiv = false;
    // When no options are stored for the pool, the class field keeps its text and the type-of-game
    // field stays empty.
    if (const auto o = lesPuljeOpsjoner(m_state.db(), m_state.AktivPulje)) {
        T_Klasse->setText(o->klasse);
        T_TypeSpill->setEditText(o->typeSpill);
    }
    Fyll_Lagliste_Endring();
}

void Endring::puljeByttet()
{
    // Does nothing while no tournament is open.
    if (!m_state.tournamentOpen())
        return;
    Endring_Language();
    // Takes class and type of game from the in-memory state rather than reading them from the
    // database, as aktiver does.
    T_Klasse->setText(m_state.AktivKlasse);
    T_TypeSpill->setEditText(m_state.AktivTypeSpill);
    Fyll_Lagliste_Endring();
    const Endringstype t = valgtType();
    // Kinds that show results (one match, all matches, whole pool) get the new pool's results;
    // other kinds keep the grid as it is.
    if (t == Endringstype::SlettKamp || t == Endringstype::SlettAlleKamper || t == Endringstype::SlettPulje)
        Fyll_Resultater_Pulje();
    // Overwrites the language's list heading with a fixed Norwegian text, for example "Lag i pulje
    // :  3".
    Text3->setText(QStringLiteral("Lag i pulje :  ") + QString::number(m_state.AktivPulje));
}

void Endring::Fyll_Lagliste_Endring()
{
    // Each entry keeps the team's nr in Qt::UserRole, and listeValg and utforEndring read that
    // number rather than the row position.
    List1->clear();
    for (const TabellRad& r : lesSerieTabell(m_state.db(), m_state.AktivPulje, false)) {
        auto* item = new QListWidgetItem(r.lag, List1);
        item->setData(Qt::UserRole, r.nr);
    }
}

void Endring::Fyll_Resultater_Pulje()
{
    // The kv:: qualifier calls the free function of the same name, not this member.
    const auto linjer = kv::Fyll_Resultater_Pulje(m_state.db(), m_state.AktivPulje);
    // No row of the new content is marked before the user marks it.
    const QScopedValueRollback<bool> vakt(m_markerer, true);
    MSFlexGrid2->selectionModel()->clear();
    MSFlexGrid2->clearContents();
    MSFlexGrid2->setRowCount(int(linjer.size()));
    for (int r = 0; r < int(linjer.size()); ++r)
        for (int k = 0; k < 7 && k < linjer[r].celler.size(); ++k) {
            auto* item = new QTableWidgetItem(linjer[r].celler.at(k));
            // The number, scores, dash and referee are centred; the two team names keep the
            // default alignment.
            if (k == 0 || k >= 3)
                item->setTextAlignment(Qt::AlignCenter);
            if (k == 0)
                item->setData(Qt::UserRole, linjer[r].id);
            MSFlexGrid2->setItem(r, k, item);
        }
}

void Endring::tomResultatgrid()
{
    // The cells are cleared; the rows stay, none of them marked.
    const QScopedValueRollback<bool> vakt(m_markerer, true);
    MSFlexGrid2->selectionModel()->clear();
    MSFlexGrid2->clearContents();
}

void Endring::settLedetekst(Endringstype type)
{
    const Ledetekster* l = ledetekster(m_state.Sprak);
    if (!l)
        return;
    // Kind 6 is handled first because its prompt carries the pool number; for example, English and
    // pool 3 give "All games in Group 3 will be deleted!". Index 0 to 4 covers kinds 1 to 5; kinds
    // 7, 8 and Ingen change no title.
    const auto i = int(type) - 1;
    if (type == Endringstype::SlettAlleKamper)
        Label1->setTitle(u8(l->alleKamper[0]) + QString::number(m_state.AktivPulje) + u8(l->alleKamper[1]));
    else if (i >= 0 && i < 5)
        Label1->setTitle(u8(individuelt() ? l->spiller[i] : l->lag[i]));
}

void Endring::velgType(Endringstype type)
{
    // Without a known language, Label2 and the read-only state for "delete one match" are left
    // unchanged.
    const bool kjentSprak = ledetekster(m_state.Sprak) != nullptr;
    const bool typeKlasse = type == Endringstype::TypeOgKlasse;
    T_TypeSpill->setEnabled(typeKlasse);
    T_Klasse->setEnabled(typeKlasse);
    // Only "delete one match" lets grid rows be dragged, and only removing or swapping lets list
    // entries be dragged, each onto the drop button.
    MSFlexGrid2->setDragEnabled(type == Endringstype::SlettKamp);
    List1->setDragEnabled(type == Endringstype::TaBortLag || type == Endringstype::ByttPlass);
    switch (type) {
    case Endringstype::NyttNavn:
    case Endringstype::LeggTilLag:
    case Endringstype::TaBortLag:
        settLedetekst(type);
        if (kjentSprak)
            Label2->setVisible(individuelt());
        // Renaming and adding take a typed name, so Text1 becomes editable.
        Text1->setReadOnly(false);
        Text1->clear();
        Text4->clear();
        // Team changes make no use of the results, so they are cleared.
        tomResultatgrid();
        // Adding starts with typing; renaming and removing start with a list pick.
        if (type == Endringstype::LeggTilLag)
            Text1->setFocus();
        else
            List1->setFocus();
        break;
    case Endringstype::SlettKamp:
        settLedetekst(type);
        if (kjentSprak) {
            Label2->hide();
            Text1->setReadOnly(false);
        }
        Text1->clear();
        // The grid must be filled before a row can be picked.
        Fyll_Resultater_Pulje();
        MSFlexGrid2->setFocus();
        break;
    case Endringstype::ByttPlass:
    case Endringstype::SlettAlleKamper:
        settLedetekst(type);
        if (kjentSprak)
            Label2->hide();
        // A swap takes its two names from list picks only, and "delete all matches" needs no text.
        Text1->setReadOnly(true);
        Text1->clear();
        Text4->clear();
        if (type == Endringstype::ByttPlass)
            tomResultatgrid();
        else
            Fyll_Resultater_Pulje();
        MSFlexGrid2->setFocus();
        break;
    case Endringstype::TypeOgKlasse:
    case Endringstype::SlettPulje:
        // No prompt for these kinds; Text4 and the read-only state of Text1 keep whatever an
        // earlier kind set.
        Label1->setTitle(QString());
        Text1->clear();
        if (typeKlasse)
            tomResultatgrid();
        else
            Fyll_Resultater_Pulje();
        break;
    case Endringstype::Ingen:
        break;
    }
}

void Endring::listeValg(QListWidgetItem* item)
{
    if (!item)
        return;
    // The row is stored before the kind check, so it changes even when the pick is refused.
    m_valgtIndeks = List1->row(item);
    const Endringstype type = valgtType();
    // Only kinds 1 to 5 take a list pick; "delete one match" passes this check but gets its own
    // message below.
    if (type < Endringstype::NyttNavn || type > Endringstype::ByttPlass) {
        vis(m_meldinger, velgTypeForstMelding(m_state.Sprak));
        return;
    }
    // false marks a team pick; velgResultat sends true for a match pick.
    emit endringForberedt(false);
    Text4->clear();
    C_Avbryt->setEnabled(true);
    C_Endring->setEnabled(true);
    const int nr = item->data(Qt::UserRole).toInt();
    // Reads the pool table again on each call and finds the team by nr; it is empty when the team
    // is no longer stored.
    auto rad = [&]() -> std::optional<TabellRad> {
        for (const TabellRad& r : lesSerieTabell(m_state.db(), m_state.AktivPulje, false))
            if (r.nr == nr)
                return r;
        return std::nullopt;
    };
    switch (type) {
    case Endringstype::NyttNavn: {
        m_gammeltNavn = item->text().trimmed();
        // Only a list entry that still shows the stored team is taken.
        if (const auto r = rad(); r && r->lag.trimmed() == m_gammeltNavn) {
            Text1->setText(r->lag);
            if (r->lag2)
                Text4->setText(*r->lag2);
        }
        break;
    }
    case Endringstype::LeggTilLag:
        vis(m_meldinger, skrivNavnMelding(m_state.Sprak));
        break;
    case Endringstype::TaBortLag:
        Text1->setText(item->text().trimmed());
        // The second name is filled only in individual play, and only when the stored team still
        // matches the picked name.
        if (individuelt())
            if (const auto r = rad(); r && r->lag.trimmed() == Text1->text().trimmed() && r->lag2)
                Text4->setText(*r->lag2);
        break;
    case Endringstype::SlettKamp:
        vis(m_meldinger, andreTyperMelding(m_state.Sprak));
        break;
    case Endringstype::ByttPlass: {
        // The first pick gives the first name, every later pick the second.
        QString t = Text1->text();
        if (t.isEmpty()) {
            Text1->setText(item->text());
        } else {
            if (const qsizetype komma = t.indexOf(QLatin1Char(',')); komma >= 0)
                t = t.left(komma).trimmed();
            Text1->setText(t + QStringLiteral(", ") + item->text());
        }
        break;
    }
    default:
        break;
    }
}

void Endring::gridValg(int rad)
{
    // Pressing the grid in any other kind gives a message and changes nothing.
    if (valgtType() != Endringstype::SlettKamp) {
        vis(m_meldinger, velgSlettKampMelding());
        return;
    }
    velgResultat(rad);
}

void Endring::markeringEndret()
{
    // Marks made by the code, or made in another kind, are ignored.
    if (m_markerer || valgtType() != Endringstype::SlettKamp)
        return;
    const QModelIndexList rader = MSFlexGrid2->selectionModel()->selectedRows();
    // An empty selection, as after clearing, picks nothing.
    if (rader.size() == 1)
        velgResultat(rader.first().row());
}

void Endring::velgResultat(int rad)
{
    // Out-of-range rows, such as -1 from an empty grid, are ignored.
    if (rad < 0 || rad >= MSFlexGrid2->rowCount())
        return;
    {
        // Moving the current cell also marks the row, and the flag stops markeringEndret from
        // running velgResultat again.
        const QScopedValueRollback<bool> vakt(m_markerer, true);
        MSFlexGrid2->setCurrentCell(rad, 5);
    }
    emit endringForberedt(true);
    C_Avbryt->setEnabled(true);
    C_Endring->setEnabled(true);
    // For example, a row with teams A and B and scores 3 and 1 gives "A - B    3 - 1".
    Text1->setText(celle(MSFlexGrid2, rad, 1).trimmed() + QStringLiteral(" - ") + celle(MSFlexGrid2, rad, 2).trimmed()
                   + QStringLiteral("    ") + celle(MSFlexGrid2, rad, 3).trimmed() + QStringLiteral(" - ")
                   + celle(MSFlexGrid2, rad, 5).trimmed());
}

void Endring::utforEndring()
{
    Endringsvalg v;
    // Collects every pick into one Endringsvalg; kv::utforEndring decides, by kind, which fields
    // it uses.
    v.type = valgtType();
    // The type of game and class are stored as their fields show them now,
    // whether or not the focus has left them.
    if (v.type == Endringstype::TypeOgKlasse) {
        // Both fields are stored here because eventFilter does not store them when focus moves to
        // the change button.
        forlatTypeSpill();
        forlatKlasse();
    }
    v.tekst = Text1->text();
    v.klubb = Text4->text();
    v.gammeltNavn = m_gammeltNavn;
    // lagNr keeps its default when the stored row no longer exists, for example after the list was
    // refilled with fewer teams.
    if (const QListWidgetItem* item = List1->item(m_valgtIndeks))
        v.lagNr = item->data(Qt::UserRole).toInt();
    // The result taken back is the one in the row the grid marks now,
    // however the mark got there.
    v.resultatId = markertResultat();
    const Endringsutfall ut = kv::utforEndring(m_state, m_meldinger, v);
    if (ut.tomTekst)
        Text1->clear();
    if (ut.tomKlubb)
        Text4->clear();
    // A full reload empties the grid, so the results are refilled only when no reload takes place.
    if (ut.aktiver) {
        List1->clear();
        aktiver();
    }
    if (ut.resultater && !ut.aktiver)
        Fyll_Resultater_Pulje();
    // The list is refilled after every change, even right after aktiver has filled it.
    Fyll_Lagliste_Endring();
    if (ut.markering)
        giMarkering();
    // Ferdig is enabled only when the outcome says the change is done.
    if (ut.avsluttet) {
        C_Ferdig->setEnabled(true);
        emit endringAvsluttet();
    }
}

// Returns 0 when not exactly one row is marked or the row has no number item; 0 is the value for
// "no result".
qint64 Endring::markertResultat() const
{
    const QModelIndexList rader = MSFlexGrid2->selectionModel()->selectedRows();
    if (rader.size() != 1)
        return 0;
    const QTableWidgetItem* nr = MSFlexGrid2->item(rader.first().row(), 0);
    return nr ? nr->data(Qt::UserRole).toLongLong() : 0;
}

void Endring::giMarkering()
{
    // A short press of the drop button: the team or result is gone.
    AniButton1->setDown(true);
    // Using the button as the timer's context means the lambda is dropped if the button is
    // destroyed within the 300 ms.
    QTimer::singleShot(300, AniButton1, [b = AniButton1] { b->setDown(false); });
}

// Clears only the two name fields; the stored list row, the old name and the grid mark stay.
void Endring::avbryt()
{
    Text1->clear();
    Text4->clear();
    C_Ferdig->setEnabled(true);
    emit endringAvbrutt();
}

void Endring::ferdig()
{
    lukkArbeidsvindu(this);
}

void Endring::velgTypeSpill()
{
    // Both the chosen type of game and the current class are passed in, then both buttons are
    // enabled.
    velgTypeSpillEndring(m_state, T_TypeSpill->currentText(), T_Klasse->text());
    emit typeSpillValgt();
    C_Avbryt->setEnabled(true);
    C_Endring->setEnabled(true);
}

void Endring::forlatTypeSpill()
{
    // The returned text is the value that was stored; the field is rewritten only when it differs,
    // so it always shows the stored value.
    const QString lagret = forlatTypeSpillEndring(m_state, T_TypeSpill->currentText());
    if (lagret != T_TypeSpill->currentText())
        T_TypeSpill->setEditText(lagret);
}

void Endring::forlatKlasse()
{
    const QString lagret = forlatKlasseEndring(m_state, T_Klasse->text());
    if (lagret != T_Klasse->text())
        T_Klasse->setText(lagret);
}

void Endring::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Hands aktiver to m_aktivering.vist on each show, together with the window, the state and the
    // message service.
    m_aktivering.vist(this, m_state, m_meldinger, [this] { aktiver(); });
}

void Endring::closeEvent(QCloseEvent* e)
{
    // m_lukket ensures the placement is saved and lukkes is sent only once, even if close events
    // repeat.
    if (!m_lukket) {
        m_lukket = true;
        // The placement is kept for the run, in twips.
        const auto kort = [](int v) { return std::clamp(v * 15, -32768, 32767); };
        // The parent, such as the MDI sub-window, gives the placement when there is one; otherwise
        // the window's own geometry is used.
        const QWidget& ramme = parentWidget() ? *parentWidget() : *this;
        m_state.Vindusplasseringer[4] = {kort(ramme.x()), kort(ramme.height()), kort(ramme.width()), kort(ramme.y())};
        emit lukkes();
    }
    QWidget::closeEvent(e);
}

bool Endring::eventFilter(QObject* o, QEvent* e)
{
    // Entering the type-of-game field readies the buttons, like a mouse press on the class field
    // below.
    if (e->type() == QEvent::FocusIn && o == T_TypeSpill) {
        C_Avbryt->setEnabled(true);
        C_Endring->setEnabled(true);
    } else if (e->type() == QEvent::FocusOut && m_state.tournamentOpen() && !m_utforer
               && static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason
               && QApplication::focusWidget() != C_Endring) {
        // The change button stores both fields as they show when it is
        // pressed: going to it stores nothing first, so a failure is told once.
        if (o == T_TypeSpill)
            runGuarded(m_state, m_meldinger, [this] { forlatTypeSpill(); });
        else if (o == T_Klasse)
            runGuarded(m_state, m_meldinger, [this] { forlatKlasse(); });
    } else if (e->type() == QEvent::MouseButtonPress && o == T_Klasse) {
        C_Avbryt->setEnabled(true);
        C_Endring->setEnabled(true);
    }
    // The event is always passed on to the base filter, so the watched fields still get it.
    return QWidget::eventFilter(o, e);
}

} // namespace kv
