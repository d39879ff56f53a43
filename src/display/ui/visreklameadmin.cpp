/*
 * Editor window for the information text: a large text field, buttons to fetch and to save stored
 * texts 1 to 3, choices of display font size and page interval, and buttons that put the text, or
 * the three stored texts in turn, on the external screen. Every edit and choice is written
 * straight into AppState's reklameAdmin, which the information window reads on activation; the
 * editor reaches that window through that state and the Visningsvinduer registry. Saves and
 * fetches go to the database through lesInfotekster and lagreInfotekst, and closing resets the
 * choices to their defaults.
 */
#include "display/ui/visreklameadmin.h"

#include "app/appstate.h"
#include "app/language.h"
#include "display/infotekst.h"
#include "app/errorboundary.h"
#include "app/messageservice.h"
#include "display/ui/visningsvinduer.h"
#include "display/visningsside.h"
#include "shell/ui/dialogeier.h"
#include "shell/ui/vinduhjelp.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

namespace kv {

namespace {

// Texts of the five languages, set on the controls at load when the language is one of them; the
// Sporsmal texts are the overwrite questions that lagre asks.
const LangText TekstTittel{"Vis Reklame Administrasjon", "Vis Reklame Administrasjon",
                           "Show Advertising Administration", "Visa Reklam Administration", "Näytä mainoshallinto"};
const LangText TekstSSCommand1{"Vis info-tekst på ekstern skjerm", "Show info-tekst på ekstern skærm",
                               "Show info-text on external screen", "Visa info-tekst på ekstern skãrm",
                               "Näytä infoteksti ulkoisella näytöllä"};
const LangText TekstSSCommand2{"Avbryt / Ferdig", "Afbryt / Ferdig", "Exit", "Ferdig", "Valmis"};
const LangText TekstSSCommand3{"Lagre Info-tekst 1", "Gem Info-tekst 1", "Save Info-text 1", "Spara Info-tekst 1",
                               "Tallenna tietoteksti 1"};
const LangText TekstSSCommand4{"Lagre Info-tekst 2", "Gem Info-tekst 2", "Save Info-text 2", "Spara Info-tekst 2",
                               "Tallenna tietoteksti 2"};
const LangText TekstSSCommand5{"Lagre Info-test 3", "Gem Info-tekst 3", "Save Info-text 3", "Spara Info-test 3",
                               "Tallenna tietoteksti 3"};
const LangText TekstSSCommand6{"Hent Info-tekst 1", "Hent Info-tekst 1", "Get Info-text 1", "Hãmta Info-tekst 1",
                               "Hanki tietoteksti 1"};
const LangText TekstSSCommand7{"Hent Info-tekst 2", "Hent Info-tekst 2", "Get Info-text 2", "Hãmta Info-tekst 2",
                               "Hanki tietoteksti 2"};
const LangText TekstSSCommand8{"Hent Info-tekst 3", "Hent Info-tekst 3", "Get Info-text 3", "Hãmta Info-tekst 3",
                               "Hanki tietoteksti 3"};
const LangText TekstSSCommand9{"Slett tekstfeltet", "Slett tekstfeltet", "Delete Info-text field", "Radera tekstfãltet",
                               "Poista tekstikenttä"};
const LangText TekstSSCommand10{"Vis løpende 3 tekster", "Show løpende 3 tekster", "Show 3 texts continuesly",
                                "Visa lõpande 3 tekster", "Näytä nykyiset 3 tekstiä"};
const LangText TekstFrame1{"Intervall", "Intervall", "Intervall", "Intervall", "Intervalli"};
const LangText TekstSSFrame1{"Visnings-størrelse", "Visnings-størrelse", "Display fontsize", "Visnings-storlek",
                             "Impression Koko"};
const LangText TekstLabel1{
    "Skriv inn ønsket tekst i det hvite feltet over, avslutt med å trykke 'Vis Info-tekst på ekstern skjerm' eller 'Lagre Info-tekst x'",
    "Skriv ind ønsket tekst i det hvite feltet over, afslutt med å trykke 'Show Info-tekst på ekstern skærm' eller 'Gem Info-tekst x'",
    "Write the text to be displayed in the white field above, then press 'Show Info-text on external screen' or 'Save Info-text x'",
    "Skriv inn  õnskat text i det vita fãltet õver, avsluta med att trycka 'Visa Info-tekst på ekstern skãrm' eller 'Spara Info-text x'",
    "Kirjoita haluamasi teksti yllä olevaan valkoiseen ruutuun. Lopeta painamalla 'Näytä tietoteksti ulkoisella näytöllä' tai 'Tallenna tietoteksti x'."};
const LangText Sporsmal1{
    "Ønsker du å overskrive eksisterende Info-tekst 1?", "Ønsker du å overskrive eksisterende Info-tekst 1?",
    "Do you want to replace the existing Info-text 1?", "Õnsker du att õverskriva eksisterande Info-text 1?",
    "Haluatko korvata olemassa olevan Info-tekstin 1?"};
const LangText Sporsmal2{
    "Ønsker du å overskrive eksisterende Info-tekst 2?", "Ønsker du å overskrive eksisterende Info-tekst 2?",
    "Do you want to replace the existing Info-text 2?", "Õnsker du att õverskriva eksisterande Info-text 2?",
    "Haluatko korvata olemassa olevan Info-tekstin 2?"};
const LangText Sporsmal3{
    "Ønsker du å overskrive eksisterende Info-tekst 3?", "Ønsker du å overskrive eksisterende Info-tekst 3?",
    "Do you want to replace the existing Info-text 3?", "Õnsker du att õverskriva eksisterande Info-text 3?",
    "Haluatko korvata olemassa olevan Info-tekstin 3?"};

// A push button with its text read as UTF-8 and the given object name.
QPushButton* knapp(QWidget* forelder, const QString& navn, const char* tekst)
{
    auto* b = new QPushButton(QString::fromUtf8(tekst), forelder);
    b->setObjectName(navn);
    return b;
}

} // namespace

VisReklame_Admin::VisReklame_Admin(Visningsvinduer& vinduer, QWidget* eier)
    : QWidget(eier, EgetVindu), m_vinduer(vinduer)
{
    setObjectName(QStringLiteral("VisReklame_Admin"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("VisReklame Administrasjon"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(pal);
    // valg refers into the shared state, so the settings below read and write the same choices the
    // information window uses.
    AppState& s = m_vinduer.state();
    VisReklameAdminValg& valg = s.display.reklameAdmin;

    Text1 = new QTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(QStringLiteral("Info-tekst"));
    Text1->setAcceptRichText(false);
    // Tab moves on to the next control: the text is lines, not a table.
    Text1->setTabChangesFocus(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont f(QStringLiteral("Comic Sans MS"));
    f.setPointSize(36);
    Text1->setFont(f);
    Text1->setMinimumSize(640, 300);
    Text1->document()->setDefaultTextOption(QTextOption(Qt::AlignCenter));
    // The field starts from the text the information window last showed, so the editor opens on
    // what the screen shows.
    Text1->setPlainText(s.display.VisReklameTekst);

    const char* hentTekster[] = {"Hent Info-tekst 1", "Hent Info-tekst 2", "Hent Info-tekst 3"};
    const char* lagreTekster[] = {"Lagre Info-tekst 1", "Lagre Info-tekst 2", "Lagre Info-tekst 3"};
    // The object names follow the design's numbering: for i = 0, Hent is SSCommand6 and Lagre
    // SSCommand3.
    for (int i = 0; i < 3; ++i) {
        Hent[std::size_t(i)] = knapp(this, QStringLiteral("SSCommand%1").arg(6 + i), hentTekster[i]);
        Lagre[std::size_t(i)] = knapp(this, QStringLiteral("SSCommand%1").arg(3 + i), lagreTekster[i]);
    }
    SSCommand9 = knapp(this, QStringLiteral("SSCommand9"), "Slett tekstfeltet");
    // These Norwegian texts stay for a language outside the five; the load below replaces them
    // otherwise.
    Label1 = new QLabel(QString::fromUtf8("Skriv inn ønsket tekst i det hvite feltet over, avslutt med å trykke "
                                          "\"Vis info-tekst på ekstern skjerm\" eller Lagre Info-tekst x"),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(QFont(QStringLiteral("MS Sans Serif"), 12));
    Label1->setMinimumWidth(280);

    SSFrame1 = new QGroupBox(QString::fromUtf8("Visningsstørrelse"), this);
    SSFrame1->setObjectName(QStringLiteral("SSFrame1"));
    auto* skrift = new QGridLayout(SSFrame1);
    const int storrelser[] = {26, 30, 36, 48, 60, 72};
    // Six sizes in three rows and two columns: i % 3 is the row and i / 3 the column, so Font=48
    // (i = 3) starts the second column; the buttons are Option1 to Option6.
    for (int i = 0; i < 6; ++i) {
        auto* o = new QRadioButton(QStringLiteral("Font=%1").arg(storrelser[i]), SSFrame1);
        o->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        o->setAccessibleName(o->text());
        skrift->addWidget(o, i % 3, i / 3);
        Skrift[std::size_t(i)] = o;
    }
    Frame1 = new QGroupBox(QStringLiteral("Intervall"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* intervall = new QGridLayout(Frame1);
    const char* intervaller[] = {"10 Sek.", "20 Sek.", "30 Sek.", "1 Min."};
    for (int i = 0; i < 4; ++i) {
        auto* o = new QRadioButton(QString::fromLatin1(intervaller[i]), Frame1);
        o->setObjectName(QStringLiteral("Option%1").arg(7 + i));
        o->setAccessibleName(o->text());
        // The first three intervals fill column 0 and 1 Min. (i = 3) goes to row 0 of column 1,
        // leaving row 3 for the SSCommand10 button across both columns.
        intervall->addWidget(o, i < 3 ? i : 0, i < 3 ? 0 : 1);
        Intervall[std::size_t(i)] = o;
    }
    SSCommand10 = knapp(Frame1, QStringLiteral("SSCommand10"), "Vis løpende 3 tekster");
    intervall->addWidget(SSCommand10, 3, 0, 1, 2);
    SSCommand1 = knapp(this, QStringLiteral("SSCommand1"), "Vis info-tekst på ekstern skjerm");
    SSCommand2 = knapp(this, QStringLiteral("SSCommand2"), "Avbryt / Ferdig");

    // The text stretches beside a column of fetch buttons, a gap and the save buttons; below, the
    // label stretches beside the two frames and the remaining buttons.
    auto* hoved = new QVBoxLayout(this);
    auto* topp = new QHBoxLayout;
    topp->addWidget(Text1, 1);
    auto* hoyre = new QVBoxLayout;
    for (QPushButton* b : Hent)
        hoyre->addWidget(b);
    hoyre->addStretch(1);
    for (QPushButton* b : Lagre)
        hoyre->addWidget(b);
    topp->addLayout(hoyre);
    hoved->addLayout(topp);
    auto* bunn = new QHBoxLayout;
    bunn->addWidget(Label1, 1);
    bunn->addWidget(SSFrame1);
    bunn->addWidget(Frame1);
    bunn->addWidget(SSCommand1);
    auto* bunnHoyre = new QVBoxLayout;
    bunnHoyre->addWidget(SSCommand9);
    bunnHoyre->addWidget(SSCommand2);
    bunn->addLayout(bunnHoyre);
    hoved->addLayout(bunn);
    // Tab goes in the order the window is read: the text, the buttons beside
    // it from top to bottom, then along the bottom the sizes and intervals
    // row by row and the buttons.
    tabRekke({Text1, Hent[0], Hent[1], Hent[2], Lagre[0], Lagre[1], Lagre[2], Skrift[0], Skrift[3], Skrift[1],
              Skrift[4], Skrift[2], Skrift[5], Intervall[0], Intervall[3], Intervall[1], Intervall[2], SSCommand10,
              SSCommand1, SSCommand9, SSCommand2});
    // The window can't be made smaller than its layout needs, such as the text's 640 by 300
    // minimum.
    hoved->setSizeConstraint(QLayout::SetMinimumSize);

    // skrift and intervall count from 1, so they must lie in 1..6 and 1..4. Both are checked
    // before the toggled handlers are connected, so the load neither writes them back nor changes
    // the field's font, which stays at 36 points until a size is picked.
    Skrift[std::size_t(valg.skrift - 1)]->setChecked(true);
    Intervall[std::size_t(valg.intervall - 1)]->setChecked(true);
    // The choices' text equals the field's text from the start, since the textChanged handler only
    // follows later edits.
    valg.tekst = Text1->toPlainText();

    // The preview: smaller than the external screen's sizes; "Font=72" leaves it.
    const int forhandsvisning[] = {18, 22, 28, 34, 44};
    // Picking Font=48 (i = 3) stores skrift 4 and previews at 34 points; Font=72 (i = 5) stores 6
    // and keeps whatever preview size the field had.
    for (int i = 0; i < 6; ++i)
        connect(Skrift[std::size_t(i)], &QRadioButton::toggled, this, [this, i, forhandsvisning](bool p) {
            // toggled fires for the button going off as well as the one coming on; only the latter
            // records its choice.
            if (!p)
                return;
            m_vinduer.state().display.reklameAdmin.skrift = i + 1;
            if (i < 5) {
                QFont f = Text1->font();
                f.setPointSize(forhandsvisning[i]);
                Text1->setFont(f);
            }
        });
    for (int i = 0; i < 4; ++i)
        connect(Intervall[std::size_t(i)], &QRadioButton::toggled, this, [this, i](bool p) {
            if (p)
                m_vinduer.state().display.reklameAdmin.intervall = i + 1;
        });
    // Each edit goes straight to reklameAdmin.tekst, which the information window shows on its
    // next activation.
    connect(Text1, &QTextEdit::textChanged, this,
            [this] { m_vinduer.state().display.reklameAdmin.tekst = Text1->toPlainText(); });
    MessageService& m = m_vinduer.meldinger();
    // Button i works on stored text i + 1, and each click runs inside runGuarded with the window's
    // state and message service.
    for (int i = 0; i < 3; ++i) {
        connect(Lagre[std::size_t(i)], &QPushButton::clicked, this,
                [this, i, &m] { runGuarded(m_vinduer.state(), m, [this, i] { lagre(i + 1); }); });
        connect(Hent[std::size_t(i)], &QPushButton::clicked, this,
                [this, i, &m] { runGuarded(m_vinduer.state(), m, [this, i] { hent(i + 1); }); });
    }
    // Clearing emits textChanged, so the choices' text empties too.
    connect(SSCommand9, &QPushButton::clicked, Text1, &QTextEdit::clear);
    // SSCommand1 shows the field's text alone; SSCommand10 shows it and then also starts the
    // stored texts in turn.
    connect(SSCommand1, &QPushButton::clicked, this,
            [this, &m] { runGuarded(m_vinduer.state(), m, [this] { visPaEksternSkjerm(false); }); });
    connect(SSCommand10, &QPushButton::clicked, this,
            [this, &m] { runGuarded(m_vinduer.state(), m, [this] { visPaEksternSkjerm(true); }); });
    // Closing goes through closeEvent, which resets the choices.
    connect(SSCommand2, &QPushButton::clicked, this, &QWidget::close);

    // Load: the texts of the language, then the questions.
    const QString& sprak = s.Sprak;
    // Lang::Other keeps the Norwegian texts given above.
    if (langOf(sprak, Chinese::None) != Lang::Other) {
        const auto t = [&](const LangText& l) { return tekst(sprak, l); };
        setWindowTitle(t(TekstTittel));
        SSCommand1->setText(t(TekstSSCommand1));
        SSCommand2->setText(t(TekstSSCommand2));
        Lagre[0]->setText(t(TekstSSCommand3));
        Lagre[1]->setText(t(TekstSSCommand4));
        Lagre[2]->setText(t(TekstSSCommand5));
        Hent[0]->setText(t(TekstSSCommand6));
        Hent[1]->setText(t(TekstSSCommand7));
        Hent[2]->setText(t(TekstSSCommand8));
        SSCommand9->setText(t(TekstSSCommand9));
        SSCommand10->setText(t(TekstSSCommand10));
        Frame1->setTitle(t(TekstFrame1));
        SSFrame1->setTitle(t(TekstSSFrame1));
        Label1->setText(t(TekstLabel1));
    }
    // The questions are set for every language, Lang::Other included.
    Sett_Infotekstmeldinger();
}

VisReklame_Admin::~VisReklame_Admin() = default;

// Fills m_sporsmal with the three overwrite questions; lagre asks the one of its slot.
void VisReklame_Admin::Sett_Infotekstmeldinger()
{
    // A language outside the five asks in English.
    const QString& sprak = m_vinduer.state().Sprak;
    const QString spraket = langOf(sprak, Chinese::None) == Lang::Other ? SprakEnglish : sprak;
    const LangText* sporsmal[] = {&Sporsmal1, &Sporsmal2, &Sporsmal3};
    for (int i = 0; i < 3; ++i)
        m_sporsmal[std::size_t(i)] = tekst(spraket, *sporsmal[i]);
}

// Saves the field as stored text n (1 to 3), asking first only when that slot already holds a
// non-empty text; an absent or empty text is overwritten without a question.
void VisReklame_Admin::lagre(int n)
{
    Database& db = m_vinduer.state().db();
    const Infotekster t = lesInfotekster(db);
    const auto& gammel = t[std::size_t(n - 1)];
    if (gammel && !gammel->isEmpty()) {
        const MsgAnswer svar = m_vinduer.meldinger().show(MsgIcon::None, QString(), m_sporsmal[std::size_t(n - 1)],
                                                          MsgButtons::OkCancel);
        // The answer is also left in the shared state: 1 for OK, 2 for Cancel.
        m_vinduer.state().Svar = svar == MsgAnswer::Ok ? 1 : 2;
        if (svar != MsgAnswer::Ok)
            return;
    }
    lagreInfotekst(db, n, Text1->toPlainText());
}

// Loads stored text n into the field; an absent text empties it, and either way textChanged
// carries it into the choices.
void VisReklame_Admin::hent(int n)
{
    const Infotekster t = lesInfotekster(m_vinduer.state().db());
    const auto& tekst = t[std::size_t(n - 1)];
    Text1->setPlainText(tekst ? *tekst : QString());
}

// Closing the open information window first makes visReklame load a fresh one, whose activation
// reads the new VisLopendeTekster and the current choices; lukk also clears that window's starter,
// so the keyboard stays with this editor.
void VisReklame_Admin::visPaEksternSkjerm(bool lopende)
{
    m_vinduer.lukk({Visning::VisReklame});
    m_vinduer.state().display.VisLopendeTekster = lopende;
    m_vinduer.visReklame();
}

void VisReklame_Admin::closeEvent(QCloseEvent* e)
{
    // Closed, the editor reads as one loaded afresh: the design's choices, and
    // in its field the text the information window shows, so that a later
    // activation of that window keeps its text.
    DisplayState& d = m_vinduer.state().display;
    d.reklameAdmin = {};
    d.reklameAdmin.tekst = d.VisReklameTekst;
    QWidget::closeEvent(e);
}

} // namespace kv
