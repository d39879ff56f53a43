/*
 * The basic-data window of a tournament: label and box rows for name, date, place, number of cup
 * teams or pools, players and database name, plus the intermediate-play checkbox. Each showing
 * fills the boxes from lesGrunndata. Leaving the name, date or place box writes it into AppState
 * at once and marks the data changed. lagre treats those three boxes as left, gathers every value
 * into a Grunndata and hands it to lagreGrunndata. A refusal is shown and focuses the box at
 * fault; success emits lagret and closes the window. avbryt rereads the stored data and closes.
 * Cup mode shows the cup-team row with the Design texts, otherwise the pool row in the interface
 * language.
 */
#include "entry/ui/tdata.h"

#include "entry/grunndata.h"
#include "shell/ui/vinduhjelp.h"
#include "shell/ui/guarded.h"
#include "app/appstate.h"
#include "app/filenames.h"
#include "app/language.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace kv {

namespace {

// text6 to text3 label the box rows, label1 to label3 are the hints beside the three count boxes,
// and label5 is the instruction line under the grid.
struct Tekster {
    const char* tittel;
    const char* text6, *text2, *text1, *text4, *text5, *text7, *text3;
    const char* label5, *avbryt, *lagre, *mellomspill, *label1, *label2, *label3;
};

// The window as designed: cup mode and a language without its own texts.
const Tekster Design{"TURNERINGSDATA", "Turneringsnavn:", "Turneringsdato:", "Turneringssted:", "Antall Cuplag:",
                     "Antall Puljer:", "Ant. deltakere/lag:", "Databasenavn:",
                     "For å endre data, skriv/endre i de innrammede områdene, etterfulgt av LagreData", "Avbryt",
                     "Lagre Data", "Mellomspill/Sluttspill", "(4, 8, 16 eller 32)", "(1 til 99, Def.=50)",
                     "( Alltid 3 stk)"};

// langOf maps the language to one of the Lang values; Lang::Other, a language with no table, falls
// through to Design.
const Tekster& teksterFor(const QString& sprak)
{
    static const Tekster norsk{"Turneringsdata", "Turneringsnavn", "Turneringsdato", "Turneringssted",
                               "Antall Cup lag", "Antall Puljer", "Antall deltakere/lag", "Databasenavn",
                               "For å endre data skriv/endre i de innrammede områdene etterfulgt av Lagre Data",
                               "Avbryt", "Lagre Data", "Mellomspill/Sluttspill", "4,8,16 eller 32",
                               "1 til 99, Def. -50", "Alltid 3 stk."};
    static const Tekster dansk{"Turneringsdata", "Turneringsnavn", "Turneringsdato", "Turneringssted",
                               "Antall Cup hold", "Antall Puljer", "Antall deltakere/hold", "Databasenavn",
                               "For å endre data skriv/endre i de innrammede områdene efterfulgt av Gem Data",
                               "Afbryt", "Gem Data", "Mellomspill/Sluttspill", "4,8,16 eller 32",
                               "1 til 99, Def. -50", "Alltid 3 stk."};
    static const Tekster english{"Tournament Data", "Tournament Name", "Tournament Date", "Tournament Place",
                                 "Number of Cup teams", "Number of Groups", "Number of players/teams",
                                 "Database name", "To change data write/change data in the frames above and click Save Data",
                                 "Exit", "Save Data", "", "4,8,16 or 32", "1 till 99, Def. -50", "Allways 3"};
    static const Tekster svensk{"Turneringsdata", "Turneringsnamn", "Turneringsdatum", "Turneringsort",
                                "Antal Cuplag", "Antal Grupper", "Antal deltagare/lag", "Databasnamn",
                                "För att ändra data skriv/ändra i de inramade områdena följt av Spara Data",
                                "Avbryt", "Spara Data", "Mellanspel/Slutspel", "4,8,16 eller 32",
                                "1 till 99, Def. -50", "Alltid 3 st."};
    static const Tekster finnish{"Turnauksen tiedot", "Turnauksen nimi", "Turnauksen päivämäärä",
                                 "Turnauksen paikka", "Cup-joukkueiden määrä", "Ryhmien määrä",
                                 "Pelaajia/joukkue", "Tietokannan nimi",
                                 "Muuta tietoja kirjoittamalla kehystettyihin kenttiin ja valitse Tallenna tiedot",
                                 "Peruuta", "Tallenna tiedot", "Välipelit/Loppupelit", "4,8,16 tai 32",
                                 "1 - 99, olet. 50", "Aina 3"};
    switch (langOf(sprak, Chinese::None)) {
    case Lang::Norsk: return norsk;
    case Lang::Dansk: return dansk;
    case Lang::English: return english;
    case Lang::Svensk: return svensk;
    case Lang::Finnish: return finnish;
    case Lang::Other: break;
    }
    return Design;
}

// Creates a child label with its object name set, so it can be looked up by name; boks does the
// same for line edits.
QLabel* etikett(QWidget* parent, const char* navn)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromUtf8(navn));
    return l;
}

QLineEdit* boks(QWidget* parent, const char* navn)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromUtf8(navn));
    return e;
}

} // namespace

Tdata::Tdata(AppState& state, MessageService& meldinger, QWidget* parent)
    : QWidget(parent), m_state(state), m_meldinger(meldinger)
{
    setObjectName(QStringLiteral("Tdata"));

    Text6 = etikett(this, "Text6");
    Text2 = etikett(this, "Text2");
    Text1 = etikett(this, "Text1");
    Text4 = etikett(this, "Text4");
    Text5 = etikett(this, "Text5");
    Text7 = etikett(this, "Text7");
    Text3 = etikett(this, "Text3");
    Label1 = etikett(this, "Label1");
    Label2 = etikett(this, "Label2");
    Label3 = etikett(this, "Label3");
    Label5 = etikett(this, "Label5");
    Label5->setWordWrap(true);

    Visturnering = boks(this, "Visturnering");
    T_Dato = boks(this, "T_Dato");
    T_Sted = boks(this, "T_Sted");
    T_A_Cuplag = boks(this, "T_A_Cuplag");
    T_A_Puljer = boks(this, "T_A_Puljer");
    T_A_Deltakere = boks(this, "T_A_Deltakere");
    // The player count and database name are shown but cannot be edited; lagre still passes the
    // player box's text on.
    T_A_Deltakere->setEnabled(false);
    T_DBasenavn = boks(this, "T_DBasenavn");
    T_DBasenavn->setEnabled(false);
    for (QLineEdit* e : {T_A_Cuplag, T_A_Puljer, T_A_Deltakere})
        e->setMaximumWidth(70);
    C_Mellomspill = new QCheckBox(this);
    C_Mellomspill->setObjectName(QStringLiteral("C_Mellomspill"));
    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    C_Avbryt = new QPushButton(this);
    C_Avbryt->setObjectName(QStringLiteral("C_Avbryt"));

    auto* grid = new QGridLayout;
    int rad = 0;
    // One grid row per call, with rad advancing by reference. With no hint the box spans columns 1
    // and 2; with a hint, as for Text4, T_A_Cuplag and Label1 on row 3, the box takes column 1 and
    // the hint column 2. Each label becomes its box's buddy, which settTekster relies on.
    auto linje = [&](QLabel* tekst, QLineEdit* felt, QLabel* hint = nullptr, bool bred = true) {
        tekst->setBuddy(felt);
        grid->addWidget(tekst, rad, 0);
        if (bred && !hint)
            grid->addWidget(felt, rad, 1, 1, 2);
        else
            grid->addWidget(felt, rad, 1);
        if (hint)
            grid->addWidget(hint, rad, 2);
        ++rad;
    };
    linje(Text6, Visturnering);
    linje(Text2, T_Dato);
    linje(Text1, T_Sted);
    linje(Text4, T_A_Cuplag, Label1);
    linje(Text5, T_A_Puljer, Label2);
    linje(Text7, T_A_Deltakere, Label3);
    linje(Text3, T_DBasenavn);
    // The checkbox takes row 7, after the seven box rows, under the boxes.
    grid->addWidget(C_Mellomspill, rad++, 1, 1, 2);
    // Only column 2 stretches, so the hints and the wide boxes take any extra width.
    grid->setColumnStretch(2, 1);

    auto* knapper = new QHBoxLayout;
    knapper->addStretch();
    knapper->addWidget(Command1);
    knapper->addWidget(C_Avbryt);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(Label5);
    layout->addLayout(knapper);
    setMinimumWidth(520);

    // Only these three boxes are watched; the count boxes are read directly when lagre runs.
    for (QLineEdit* e : {Visturnering, T_Dato, T_Sted})
        e->installEventFilter(this);
    // Both buttons run through guarded, so whatever guarded catches from saving or cancelling goes
    // to the message service.
    connect(Command1, &QPushButton::clicked, this, guarded(m_state, m_meldinger, [this] { lagre(); }));
    connect(C_Avbryt, &QPushButton::clicked, this, guarded(m_state, m_meldinger, [this] { avbryt(); }));

    settTekster();
}

// In cup mode the Design texts are used whatever the language.
void Tdata::settTekster()
{
    const bool cup = m_state.Cupmodus;
    const Tekster& t = cup ? Design : teksterFor(m_state.Sprak);
    setWindowTitle(QString::fromUtf8(t.tittel));
    Text6->setText(QString::fromUtf8(t.text6));
    Text2->setText(QString::fromUtf8(t.text2));
    Text1->setText(QString::fromUtf8(t.text1));
    Text4->setText(QString::fromUtf8(t.text4));
    Text5->setText(QString::fromUtf8(t.text5));
    Text7->setText(QString::fromUtf8(t.text7));
    Text3->setText(QString::fromUtf8(t.text3));
    Label5->setText(QString::fromUtf8(t.label5));
    C_Avbryt->setText(QString::fromUtf8(t.avbryt));
    Command1->setText(QString::fromUtf8(t.lagre));
    C_Mellomspill->setText(QString::fromUtf8(t.mellomspill));
    Label1->setText(QString::fromUtf8(t.label1));
    Label2->setText(QString::fromUtf8(t.label2));
    Label3->setText(QString::fromUtf8(t.label3));
    // Each box's accessible name is its label's text, reached through the buddy that linje set.
    for (QLabel* l : {Text6, Text2, Text1, Text4, Text5, Text7, Text3})
        settTilgjengeligNavn(l->buddy(), l->text());
    // The checkbox's accessible name is always the Design text, so it is never empty even where a
    // table, as the English one does, gives the box no text.
    settTilgjengeligNavn(C_Mellomspill, Design.mellomspill);

    // Exactly one of the cup-team row and the pool row is shown, as chosen by cup mode.
    for (QWidget* w : {static_cast<QWidget*>(Text4), static_cast<QWidget*>(T_A_Cuplag), static_cast<QWidget*>(Label1)})
        w->setVisible(cup);
    for (QWidget* w : {static_cast<QWidget*>(Text5), static_cast<QWidget*>(T_A_Puljer), static_cast<QWidget*>(Label2)})
        w->setVisible(!cup);
    C_Mellomspill->setVisible(m_state.konfig.cupspill);
}

// Data is reloaded on every showing, not only the first, and runGuarded deals with any failure of
// the read.
void Tdata::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    runGuarded(m_state, m_meldinger, [this] { visData(); });
}

void Tdata::visData()
{
    // With no open tournament the boxes keep what they hold.
    if (!m_state.tournamentOpen())
        return;
    const Grunndata g = lesGrunndata(m_state, m_state.db());
    // An empty cup-team value leaves the box as it was; every other box is always overwritten.
    if (!g.cuplag.isEmpty())
        T_A_Cuplag->setText(g.cuplag);
    Visturnering->setText(g.turneringNavn);
    T_A_Puljer->setText(g.puljer);
    T_A_Deltakere->setText(g.deltakere);
    T_Dato->setText(g.turneringDato);
    T_Sted->setText(g.turneringSted);
    T_DBasenavn->setText(m_state.Databasetittel);
    // The intermediate-play mark is loaded in both modes, since saving writes it in both.
    C_Mellomspill->setChecked(g.mellomspill);
    // The cursor at the end and the name selected back to its start.
    Visturnering->setFocus();
    Visturnering->end(false);
    Visturnering->home(true);
}

// Focus given by setFocus in visData has neither the mouse nor the tab reasons, so it keeps the
// selection made there. The filter never eats an event: each one goes on to the base filter.
bool Tdata::eventFilter(QObject* o, QEvent* e)
{
    auto* felt = qobject_cast<QLineEdit*>(o);
    if (felt && e->type() == QEvent::FocusIn) {
        // Entering a box puts the cursor at the end of its text (after the
        // line edit's own handling of the click or tab).
        const auto grunn = static_cast<QFocusEvent*>(e)->reason();
        if (grunn == Qt::MouseFocusReason || grunn == Qt::TabFocusReason || grunn == Qt::BacktabFocusReason)
            QTimer::singleShot(0, felt, [felt] { felt->end(false); });
    }
    else if (felt && e->type() == QEvent::FocusOut)
        forlattFelt(felt);
    return QWidget::eventFilter(o, e);
}

// What a box holds becomes the tournament's value when the box is left; an
// emptied box gets the value back.
void Tdata::forlattFelt(QLineEdit* felt)
{
    // The name is stored as typed, with no cut and no trimming; an emptied box gets the stored
    // name back.
    if (felt == Visturnering) {
        if (felt->text().isEmpty())
            felt->setText(m_state.TurneringNavn);
        else
            m_state.TurneringNavn = felt->text();
    } else if (felt == T_Dato || felt == T_Sted) {
        QString& verdi = felt == T_Dato ? m_state.TurneringDato : m_state.TurneringSted;
        // The date is cut to 30 characters and the place to 45, then trimmed: a place typed as "
        // Oslo  " is stored and shown as "Oslo". The control-character test looks at the whole
        // typed text, not only the cut part.
        const QString kort = felt->text().left(felt == T_Dato ? 30 : 45).trimmed();
        // A text with a control character is refused as an empty one is.
        if (kort.isEmpty() || harKontrolltegn(felt->text())) {
            felt->setText(verdi);
        } else {
            verdi = kort;
            felt->setText(kort);
        }
    }
    // Leaving any of the three boxes sets the changed mark, even when its text did not change.
    if (m_state.Cupmodus)
        m_state.files.CupdataEndret = true;
    else
        m_state.SeriedataEndret = true;
}

void Tdata::lagre()
{
    m_state.files.LagreUnderSammeNavn = false;
    if (!m_state.tournamentOpen())
        return;
    // What the boxes show is what is saved, whether or not the focus ever
    // left them (a shortcut or an accessibility action presses the button
    // without moving it): each box counts as left.
    for (QLineEdit* felt : {Visturnering, T_Dato, T_Sted})
        forlattFelt(felt);

    // The three texts come from AppState, just updated by forlattFelt; the counts and the checkbox
    // come straight from the window.
    Grunndata g;
    g.turneringNavn = m_state.TurneringNavn;
    g.turneringDato = m_state.TurneringDato;
    g.turneringSted = m_state.TurneringSted;
    g.puljer = T_A_Puljer->text();
    g.cuplag = T_A_Cuplag->text();
    g.deltakere = T_A_Deltakere->text();
    g.mellomspill = C_Mellomspill->isChecked();

    const GrunndataSvar svar = lagreGrunndata(m_state, m_state.db(), g);
    if (svar != GrunndataSvar::Lagret) {
        vis(m_meldinger, meldingGrunndata(svar, m_state.Sprak));
        const bool navn = svar == GrunndataSvar::NavnForLangt || svar == GrunndataSvar::NavnUgyldig;
        if (navn) {
            // A refused name is not kept: the box shows the stored one again.
            m_state.TurneringNavn = lagretTurneringsnavn(m_state.db());
            Visturnering->setText(m_state.TurneringNavn.trimmed());
        }
        // Name refusals focus the name box, an invalid cup-team count focuses the cup box, and any
        // other refusal focuses the pool box, with its text selected for retyping.
        QLineEdit* feil = navn ? Visturnering
                          : svar == GrunndataSvar::UgyldigeCuplag ? T_A_Cuplag
                                                                   : T_A_Puljer;
        feil->setFocus();
        feil->selectAll();
        return;
    }
    // In cup mode the box is rewritten from AntallCuplag in the state once saving succeeds.
    if (m_state.Cupmodus)
        T_A_Cuplag->setText(QString::number(m_state.AntallCuplag));
    // lagret is emitted before the window closes, so the main window's handler refreshes the pool
    // lists while this window still exists.
    emit lagret();
    lukkArbeidsvindu(this);
}

void Tdata::avbryt()
{
    // When the series file name is *.BCD (any case, surrounding blanks ignored), the
    // series-changed mark is cleared.
    if (m_state.files.Seriefilnavn.trimmed().toUpper() == QLatin1String("*.BCD"))
        m_state.SeriedataEndret = false;
    // What was typed but not stored goes: the next showing shows what is stored.
    if (m_state.tournamentOpen())
        lesLagretTurneringsdata(m_state, m_state.db());
    lukkArbeidsvindu(this);
}

} // namespace kv
