/*
 * Runs the dialog where the user picks the pools and the page interval for a results display on
 * this screen. Checking an interval option writes its number into display.visTabell at once. The
 * pool field is evaluated when the focus leaves it for another widget of this window, and the
 * answer goes with the field to Visningsvinduer::visPuljevalgsvar. The start button closes the
 * series table windows, sets the display flags, drops pools without rows from VisPuljer and opens
 * VisResultater. Closing the dialog in any way resets visTabell to its defaults.
 */
#include "display/ui/vistabell.h"

#include "app/appstate.h"
#include "app/language.h"
#include "display/puljevalg.h"
#include "app/errorboundary.h"
#include "app/messageservice.h"
#include "display/ui/visningsvindu.h"
#include "display/ui/visningsvinduer.h"
#include "display/visningsside.h"
#include "shell/ui/dialogeier.h"
#include "shell/ui/vinduhjelp.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>


namespace kv {

namespace {

// These texts replace the ones set in the constructor only when langOf recognises the program's
// language.
const LangText TekstTittel{"Vis Tabeller", "Vis Tabeller", "Show Results", "Visa Tabeller", "Näytä taulukot"};
const LangText TekstLabel2{"Velg hvilke puljer som skal inngå i visningen",
                           "Velg hvilke puljer som skal indgå i visningen", "Choose the groups to be shown",
                           "Välj vilka grupper som skall inngå i visningen",
                           "Vvalitse mitkä ryhmät sisällytetään näkymään"};
const LangText TekstLabel1{
    "Angi første og siste pulje som skal inngå i visningen adskilt med bindestrek f.eks. 1-12, eller angi ønskede puljer med komma i mellom f.eks. 11,13,14,21",
    "Angive første og siste pulje som skal inngå i visningen adskilt med bindestrek f.eks. 1-12, eller angive ønskede puljer med komma i mellom f.eks. 11,13,14,21",
    "Write first and last group to be included separated with - f.ex. 1-12, or write the groups separated with comma f.ex. 11,13,14,21",
    "Ange första och sista grupp som skall ingå i visningen adskilt med bindestrek t.ex. 1-12, eller ange önskade grupper med komma i mellan t.ex. 11,13,14,21",
    "Määritä ensimmäinen ja viimeinen ryhmä, joka sisällytetään näkymään, erottuna esimerkiksi tavuviivalla. 1-12 tai määritä halutut ryhmät pilkuilla esim. 11,13,14,21"};
const LangText TekstSSFrame1{"Opsjon for visning av tabeller", "Opsjon for visning av tabeller",
                             "Options for showing the results", "Option för visning av tabeller",
                             "Vaihtoehto taulukkojen näyttämiseen"};
const LangText TekstSSCommand5{"Endre Valg", "Endre Valg", "Change your choice", "Ändra Val", "Vaihda valintoja"};
const LangText TekstSSCommand3{
    "Start fremvisning av Resultat tabeller på denne skjerm", "Start fremvisning av Resultat tabeller på denne skærm",
    "Start showing the Results at this screen", "Starta fremvisning av Resultat tabeller på denna skärm",
    "Aloita tulostaulukoiden näyttäminen tällä näytöllä"};
const LangText TekstCommand1{"Avbryt", "Avbryt", "Exit", "Avbryta", "Peruuttaminen"};
const LangText TekstOption1{"5 sek.", "5 sek.", "5 sec.", "5 sek.", "5 sek."};
const LangText TekstOption2{"15 sek.", "15 sek.", "15 sec.", "15 sek.", "15 sek."};
const LangText TekstOption3{"30 sek.", "30 sek.", "30 sec.", "30 sek.", "30 sek."};
const LangText TekstOption7{"1 min.", "1 min.", "1 min.", "1 min.", "1 min."};

// Gives the widget a filled light-blue window background. It is used on Label1 and on each
// interval option.
void bakgrunn(QWidget* w)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, bgr(0xC0E0FF));
    w->setPalette(p);
}

} // namespace

VisTabell::VisTabell(Visningsvinduer& vinduer, QWidget* eier) : QWidget(eier, EgetVindu), m_vinduer(vinduer)
{
    setObjectName(QStringLiteral("VisTabell"));
    // The dialog is destroyed on close, after closeEvent has reset visTabell.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Vis Tabeller"));
    QFont fet(font());
    fet.setBold(true);

    Label2 = new QLabel(QStringLiteral("Velg hvilke puljer som skal inngå i visningen først"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont stor(QStringLiteral("MS Sans Serif"));
    stor.setPointSizeF(17.25);
    Label2->setFont(stor);
    Label2->setWordWrap(true);
    SSFrame1 = new QGroupBox(QStringLiteral("Opsjoner for visning på ekstern skjerm"), this);
    SSFrame1->setObjectName(QStringLiteral("SSFrame1"));
    Label1
        = new QLabel(QStringLiteral("Angi første og siste pulje som skal inngå, adskildt med bindestrek: (eks. 1-12), "
                                    "eller angi ønskede puljer med komma i mellom f.eks 11,13,14,20,23"),
                     SSFrame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setFont(QFont(QStringLiteral("Arial"), 10));
    bakgrunn(Label1);
    // The field starts as "1-30". Its text is read only when the focus leaves the field within
    // this window.
    Text1 = new QLineEdit(QStringLiteral("1-30"), SSFrame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(QStringLiteral("Puljer"));
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setFont(fet);
    SSCommand5 = new QPushButton(QStringLiteral("Endre Valg"), SSFrame1);
    SSCommand5->setObjectName(QStringLiteral("SSCommand5"));
    const char* navn[] = {"Option1", "Option2", "Option3", "Option7"};
    const LangText* tekster[] = {&TekstOption1, &TekstOption2, &TekstOption3, &TekstOption7};
    auto* valg = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(tekster[i]->no), SSFrame1);
        o->setObjectName(QString::fromLatin1(navn[i]));
        o->setAccessibleName(o->text());
        o->setFont(fet);
        bakgrunn(o);
        // Using i % 2 as the row and i / 2 as the column puts Option1 and Option2 in the first
        // column and Option3 and Option7 in the second.
        valg->addWidget(o, i % 2, i / 2);
        Option[std::size_t(i)] = o;
    }
    auto* ramme = new QVBoxLayout(SSFrame1);
    auto* topp = new QHBoxLayout;
    topp->addLayout(valg);
    topp->addStretch(1);
    ramme->addLayout(topp);
    ramme->addWidget(Label1);
    auto* felt = new QHBoxLayout;
    felt->addWidget(Text1, 1);
    felt->addWidget(SSCommand5);
    ramme->addLayout(felt);
    SSCommand3 = new QPushButton(QStringLiteral("Start fremvisning av Resultat tabeller på denne skjerm"), this);
    SSCommand3->setObjectName(QStringLiteral("SSCommand3"));
    Command1 = new QPushButton(QStringLiteral("Avbryt /Exit"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    QFont kf(QStringLiteral("MS Sans Serif"), 12);
    kf.setBold(true);
    Command1->setFont(kf);
    auto* hoved = new QVBoxLayout(this);
    // SetMinimumSize keeps the window at least as large as the layout needs, so the wrapped labels
    // are not cut off.
    hoved->setSizeConstraint(QLayout::SetMinimumSize);
    hoved->addWidget(Label2);
    hoved->addWidget(SSFrame1);
    auto* bunn = new QHBoxLayout;
    bunn->addWidget(SSCommand3, 1);
    bunn->addWidget(Command1);
    hoved->addLayout(bunn);
    // Tab goes in the order the window is read: the intervals row by row,
    // the pools and their button, then the row at the bottom.
    tabRekke({Option[0], Option[2], Option[1], Option[3], Text1, SSCommand5, SSCommand3, Command1});

    // visTabell.intervall must be 1..4 because it indexes Option directly. The option is checked
    // before the toggled handlers are connected, so this line writes nothing back to the state.
    Option[std::size_t(m_vinduer.state().display.visTabell.intervall - 1)]->setChecked(true);
    for (int i = 0; i < 4; ++i)
        connect(Option[std::size_t(i)], &QRadioButton::toggled, this, [this, i](bool p) {
            // Unchecking an option also emits toggled, with false. Only the newly checked option
            // writes, so the state holds its number from 1 to 4.
            if (p)
                m_vinduer.state().display.visTabell.intervall = i + 1;
        });
    MessageService& m = m_vinduer.meldinger();
    connect(SSCommand3, &QPushButton::clicked, this,
            [this, &m] { runGuarded(m_vinduer.state(), m, [this] { SSCommand3_Click(); }); });
    // Exit only closes the window; closeEvent then resets the dialog's choices.
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    // The filter on Text1 is what triggers the pool evaluation.
    Text1->installEventFilter(this);

    // Load.
    const QString& sprak = m_vinduer.state().Sprak;
    // When langOf does not recognise the language, the texts set above stay as they are.
    if (langOf(sprak, Chinese::None) != Lang::Other) {
        const auto t = [&](const LangText& l) { return tekst(sprak, l); };
        setWindowTitle(t(TekstTittel));
        Label2->setText(t(TekstLabel2));
        Label1->setText(t(TekstLabel1));
        SSFrame1->setTitle(t(TekstSSFrame1));
        SSCommand5->setText(t(TekstSSCommand5));
        SSCommand3->setText(t(TekstSSCommand3));
        Command1->setText(t(TekstCommand1));
        for (int i = 0; i < 4; ++i) {
            Option[std::size_t(i)]->setText(t(*tekster[i]));
            Option[std::size_t(i)]->setAccessibleName(Option[std::size_t(i)]->text());
        }
    }
}

VisTabell::~VisTabell() = default;

bool VisTabell::event(QEvent* e)
{
    // The base handling runs first. Each activation of the window then puts the focus in the pool
    // field, so moving on to any other widget evaluates it.
    const bool r = QWidget::event(e);
    if (e->type() == QEvent::WindowActivate)
        Text1->setFocus(Qt::OtherFocusReason);
    return r;
}

bool VisTabell::eventFilter(QObject* o, QEvent* e)
{
    if (o == Text1 && e->type() == QEvent::FocusOut) {
        // Only a move of the focus within the window evaluates the field.
        const QWidget* ny = QApplication::focusWidget();
        // Moving to another window, or to no focused widget at all, leaves the field unevaluated.
        if (ny && ny->window() == this)
            runGuarded(m_vinduer.state(), m_vinduer.meldinger(), [this] { Text1_LostFocus(); });
    }
    // The event is passed on in every case, so the field still loses the focus normally.
    return QWidget::eventFilter(o, e);
}

void VisTabell::closeEvent(QCloseEvent* e)
{
    // Every close, by Exit or by the window frame, returns the dialog's choices in the shared
    // display state to their defaults.
    m_vinduer.state().display.visTabell = {};
    QWidget::closeEvent(e);
}

void VisTabell::Text1_LostFocus()
{
    AppState& s = m_vinduer.state();
    // The evaluation receives the display state, the field's text, the pool count, the language
    // and whether the database has rows. Its answer goes with the field to visPuljevalgsvar.
    const Puljevalgsvar svar = evaluerVisTabellvalg(s.display, Text1->text(), s.AntallPuljer, s.Sprak, harRaderI(s));
    m_vinduer.visPuljevalgsvar(Text1, svar);
}

void VisTabell::SSCommand3_Click()
{
    AppState& s = m_vinduer.state();
    // Open series table windows are closed first. The flags set next steer VisResultater:
    // VisningPagar false selects its layout for a display that is not ongoing, and
    // ValgFraVisTabell makes it use visTabell.intervall and hide its more-pools button.
    m_vinduer.lukkArbeidsvinduer({"frmSerieTabell"});
    s.display.VisningPagar = false;
    // VisPuljeValg 1 is the value that VisResultater::Form_Activate tests before its range check.
    s.display.VisPuljeValg = 1;
    s.display.ValgFraVisTabell = true;
    // Marks that an interrupted evaluation left unfiltered go here.
    const PuljeFlagg medRader = puljerMedRader(s.db());
    // Pools 0..50 are checked. A pool without rows is removed from VisPuljer, and a pool with rows
    // keeps whatever choice it had.
    for (int p = 0; p <= 50; ++p)
        if (!medRader[std::size_t(p)])
            s.display.VisPuljer[std::size_t(p)] = false;
    // The display opens only after the flags and the pool set above are in place.
    m_vinduer.visResultater();
}

} // namespace kv
