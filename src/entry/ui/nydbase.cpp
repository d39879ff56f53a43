/*
 * The modal dialog that asks for the name of a new tournament: a prompt, a line edit of at most 32
 * characters and two buttons, with texts from a per-language table. The confirm button and Enter
 * both run ferdig, which checks the name with sjekkNyttTurneringsnavn, keeps the dialog open on an
 * empty, invalid or existing name, and otherwise asks for confirmation before storing the path and
 * its file name. Every other way out goes through the overridden reject, so after exec the caller
 * reads NyTurneringAvbrutt first and only then databasefil and databasetittel.
 */
#include "entry/ui/nydbase.h"

#include "entry/nyturnering.h"
#include "shell/ui/vinduhjelp.h"
#include "app/appstate.h"
#include "app/language.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv {

namespace {

// Caption, prompt, cancel, confirm.
struct Tekster {
    // Each field is UTF-8 text, turned into a QString only when settTekster shows it.
    const char* tittel;
    const char* ledetekst;
    const char* avbryt;
    const char* ferdig;
};

// The window as designed: kept for a language without its own texts.
const Tekster Design{"Opprette ny database / turnering for Kvelmora", "Angi navn på den nye turneringen / databasen:",
                     "&Avbryt", " Lagre ny database"};

// velgTabell gets the five tables in a fixed order, norsk, dansk, english, svensk, finnish; a null
// answer means the language has no table, and Design is used.
const Tekster* teksterFor(const QString& sprak)
{
    // Function-local statics, built on the first call and returned by address, so the pointer
    // stays valid after the function returns.
    static const Tekster norsk{"Opprette ny database/turnering", "Angi navn på den nye turneringen/databasen",
                               "Avbryt", "Lagre ny database"};
    static const Tekster dansk{"Opprette ny database/turnering", "Angi navn på den nye turneringen/databasen",
                               "Afbryt", "Gem ny database"};
    static const Tekster english{"Establish new database/Tournament",
                                 "Enter the name of the new tournament / database", "Exit", "Save the new database"};
    static const Tekster svensk{"Etablera ny database/turnering", "Angi namn på den nya turneringen/databasen",
                                "Avbryta", "Spara nya databasen"};
    static const Tekster finnish{"Perusta uusi tietokanta / turnaus", "Kirjoita uuden turnauksen / tietokannan nimi",
                                 "Peruuttaminen", "Tallenna uusi tietokanta"};
    const Tekster* t = velgTabell(sprak, norsk, dansk, english, svensk, finnish);
    return t ? t : &Design;
}

} // namespace

// Builds the widgets and layout, sets the texts and gives the name edit the focus, so typing can
// start at once.
NyDBase::NyDBase(AppState& state, MessageService& meldinger, QWidget* parent)
    : QDialog(parent), m_state(state), m_meldinger(meldinger)
{
    setObjectName(QStringLiteral("NyDBase"));
    setModal(true);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    MaskedEdit1 = new QLineEdit(this);
    MaskedEdit1->setObjectName(QStringLiteral("MaskedEdit1"));
    // The name becomes a file name; 32 characters fit the rest of the program.
    MaskedEdit1->setMaxLength(32);
    MaskedEdit1->setMinimumWidth(320);
    // The label's shortcut, when its text has one, moves the focus to the name edit.
    Label1->setBuddy(MaskedEdit1);
    C_Avbryt = new QPushButton(this);
    C_Avbryt->setObjectName(QStringLiteral("C_Avbryt"));
    C_Ferdig = new QPushButton(this);
    C_Ferdig->setObjectName(QStringLiteral("C_Ferdig"));
    // Enter anywhere confirms, also with the focus on a button.
    C_Avbryt->setAutoDefault(false);
    C_Ferdig->setAutoDefault(false);

    auto* knapper = new QHBoxLayout;
    knapper->addStretch();
    knapper->addWidget(C_Avbryt);
    knapper->addWidget(C_Ferdig);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(MaskedEdit1);
    layout->addSpacing(8);
    layout->addLayout(knapper);

    connect(C_Ferdig, &QPushButton::clicked, this, &NyDBase::ferdig);
    // This connects to the overridden reject, so the cancel button also sets the cancel mark.
    connect(C_Avbryt, &QPushButton::clicked, this, &NyDBase::reject);

    // The dialog starts as not cancelled; only reject sets the mark.
    m_avbrutt = false;
    settTekster();
    MaskedEdit1->setFocus();
}

void NyDBase::settTekster()
{
    const Tekster* t = teksterFor(m_state.Sprak);
    setWindowTitle(QString::fromUtf8(t->tittel));
    Label1->setText(QString::fromUtf8(t->ledetekst));
    C_Avbryt->setText(QString::fromUtf8(t->avbryt));
    C_Ferdig->setText(QString::fromUtf8(t->ferdig));
    // The edit's accessible name is the prompt, so it follows the chosen language too.
    settTilgjengeligNavn(MaskedEdit1, Label1->text());
}

// Empty names only beep, while invalid and existing names get a message; in all three cases the
// dialog stays open with the focus back in the edit. Declining the confirmation ends the whole
// dialog as a cancel instead of asking for the name again.
void NyDBase::ferdig()
{
    const QString navn = MaskedEdit1->text();
    QString sti;
    switch (sjekkNyttTurneringsnavn(m_state, navn, &sti)) {
    case NavnSjekk::Tomt:
        m_meldinger.beep();
        MaskedEdit1->setFocus();
        return;
    case NavnSjekk::Ugyldig:
        vis(m_meldinger, meldingUgyldigFilnavn(m_state.Sprak));
        MaskedEdit1->setFocus();
        return;
    case NavnSjekk::Finnes:
        vis(m_meldinger, meldingNavnFinnes(m_state.Sprak));
        MaskedEdit1->setFocus();
        return;
    case NavnSjekk::Ok:
        break;
    }
    if (vis(m_meldinger, meldingBekreftNyDatabase(m_state.Sprak, navn)) == MsgAnswer::Ok) {
        m_databasefil = sti;
        // The title is the last part of the checked path, without its directories.
        m_databasetittel = QFileInfo(sti).fileName();
        // After a confirmed name NyTurneringAvbrutt reads false, which the caller checks before it
        // uses the path.
        m_avbrutt = false;
        accept();
    } else {
        reject();
    }
}

void NyDBase::reject()
{
    // Cancel, the close box and Escape all leave without a new tournament.
    m_avbrutt = true;
    QDialog::reject();
}

// Return and the keypad's Enter both run ferdig, whatever has the focus. Every other key, Escape
// included, goes to QDialog, whose Escape handling calls the overridden reject.
void NyDBase::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        ferdig();
        return;
    }
    QDialog::keyPressEvent(e);
}

} // namespace kv
