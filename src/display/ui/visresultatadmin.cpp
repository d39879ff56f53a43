/*
 * Lets the organiser set how results appear on the external screen, and start or stop the display
 * windows. Each choice (page interval, Full HD or low resolution for the four- and six-pool
 * displays, automatic moving) is written into the shared admin record of DisplayState as its
 * control changes; the display windows read it from there, and closing this window resets that
 * record. The start buttons check that a tournament is open, close the other display windows
 * through Visningsvinduer, and open the four- or six-pool display. The pool list in Text1 is
 * evaluated when focus moves to another control here, and every activation reapplies the
 * language's texts and refits the window's size.
 */
#include "display/ui/visresultatadmin.h"

#include "app/appstate.h"
#include "app/language.h"
#include "display/puljevalg.h"
#include "app/errorboundary.h"
#include "app/messageservice.h"
#include "display/ui/visningsoppsett.h"
#include "display/ui/visningsvindu.h"
#include "display/ui/visningsvinduer.h"
#include "display/visningsside.h"
#include "shell/ui/dialogeier.h"
#include "shell/ui/vinduhjelp.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>


namespace kv {

namespace {

// The texts set at each activation, by language.
const LangText TekstTittel{"Administrasjon Vis Resultat", "Administrasjon Vis Resultat",
                           "Administrasjon Vis Resultat/Show Results", "Administrasjon Vis Resultat/Visa Resultat",
                           "Hallinnonäkymän tulos / Visa-tulos"};
// The pool instruction shown above Text1, in each language; the field itself starts as "1-"
// followed by the pool count, a range in the form the text describes.
const LangText TekstLabel1{
    "Angi første og siste pulje som skal inngå, adskildt med bindestrek (f.eks 1-12), eller angi ønskede puljer med komma i mellom f.eks 11,13,16,22,23",
    "Angive første og siste pulje som skal indgå, adskildt med bindestrek (f.eks 1-12), eller angive ønskede puljer med komma i mellom f.eks 11,13,16,22,23",
    "Write first and last group to be shown, separated with - (ex. 1-12), or write the groups separated with comma ex.11,13,16,22,23",
    "Ange fõrsta och sista grupp som skall ingå, avskiljt med bindestreck (t.ex 1-12), eller angi õnskade grupper med komma i mellan t.ex 11,13,16,22,23",
    "Syötä ensimmäinen ja viimeinen sisällytettävä ryhmä erotettuna tavuviivoilla (esim. 1-12) tai määritä halutut ryhmät pilkuilla esimerkiksi 11,13,16,22,23 välillä"};
// Label2 is built from 2a and 2b on one line and 2c on the next.
const LangText TekstLabel2a{
    "For å kunne vise Resultater på egen (ekstern) skjerm må PC'en settes opp med en tilleggskjerm. Kople til den eksterne skjermen, Gå inn og endre 'Skjerminnstillinger'",
    "For å kunne vise Resultater på egen (ekstern) skærm må PC'en settes opp med en tilleggskærm. Kople til den eksterne skærmen, Gå ind og endre 'Skærminnstillinger'",
    "To be able to show results on an external monitor the PC has to be configured with an extra monitor/screen. Connect the extra monitor and change 'Screen options'",
    "Fõr att kunna visa Resultaten på egen (extern) skãrm måste PCen sättas upp med en tilleggskãrm. Kopla til den eksterna skãrmen, Gå inn och ãndra 'Skãrminnstãlningar'",
    "Jotta tulokset voidaan näyttää omalla (ulkoisella) näytöllä, tietokone on asetettava lisänäytöllä. Yhdistä ulkoiseen näyttöön, mene sisään ja muuta 'Näyttöasetukset'"};
const LangText TekstLabel2b{" Velg opsjon: Utvid disse skjermene", " Velg opsjon: Utvid disse skærmene",
                            " Choose option: Extend these screens", " Vãlj option: Utvidga dessa skãrmar",
                            " Valitse vaihtoehto: Laajenna näitä näyttöjä"};
const LangText TekstLabel2c{"Observer at den skjermen som Resultater vises på skal være Skjerm 2",
                            "Observer at den skærmen som Resultater vises på skal være Skærm 2",
                            "Observ that the screen to be used for external display has to be Screen 2",
                            "Observer at den skãrmen som Resultat visas på skall vara Skãrm 2",
                            "Huomaa, että näytön, jolla Tulokset näytetään, tulisi olla Näyttö 2"};
const LangText TekstLabel341{"Opsjon 1", "Opsjon 1", "Option 1", "Option 1", "Vaihtoehto 1"};
const LangText TekstLabel342{"Opsjon 2", "Opsjon 2", "Option 2", "Option 2", "Vaihtoehto 2"};
const LangText TekstSSFrame1{"Opsjoner for visning på ekstern skjerm", "Opsjoner for visning på ekstern skærm",
                             "Options for display results on external monitor", "Optioner fõr visning på extern skãrm",
                             "Vaihtoehdot ulkoiselle näytölle"};
const LangText TekstSSFrame2{"Visning av Resultat-tabeller på denne skjerm",
                             "Visning av Resultat-tabeller på denne skærm", "Display Results on this monitor",
                             "Visning av Resultat-tabeller på denna skãrm", "Tulostaulukoiden näyttö tällä näytöllä"};
const LangText TekstSSCommand1{"Avslutt", "Avslutt", "EXIT", "Avsluta", "Poistuminen"};
// SSCommand21 and 22 form the two lines of SSCommand2, the six-pool start; SSCommand31 and 32 form
// those of SSCommand3, the four-pool start.
const LangText TekstSSCommand21{
    "Start visning av Resultat tabeller på ekstern skjerm", "Start fremvisning av Resultat-tabeller på ekstern skærm",
    "Start Display of tables on external monitor", "Starta visning av Resultat-tabeller på extern skãrm",
    "Aloita tulostaulukoiden näyttäminen ulkoisella näytöllä"};
const LangText TekstSSCommand22{"6 puljer vises pr skjerm!", "6 puljer vises pr skærm!", "6 groups pr screen!",
                                "6 grupper visas pr skãrm!", "6 ryhmää näytetään ruutua kohti!"};
const LangText TekstSSCommand31{
    "Start visning av Resultat tabeller på ekstern skjerm", "Start fremvisning av Resultat tabeller på ekstern skærm",
    "Start Display of tables on external monitor", "Starta visning av Resultat tabeller på extern skãrm",
    "Aloita tulostaulukoiden näyttäminen ulkoinen näyttö"};
const LangText TekstSSCommand32{"4 puljer vises pr skjerm!", "4 puljer vises pr skærm!", "4 groups pr screen!",
                                "4 grupper visas pr skãrm!", "4 ryhmää näytetään ruutua kohti!"};
const LangText TekstSSCommand5{"Endre Valg", "Endre Valg", "Change your choice", "Ãndra Val", "Vaihda asetukset"};
const LangText TekstSSCommand6{"Stopp visning på ekstern skjerm", "Stopp visning på ekstern skærm",
                               "Stop display on external monitor", "Stoppa visning på extern skãrm",
                               "Lopeta katseleminen ulkoisella näytöllä"};
const LangText TekstSSCommand7{"Vis Reklametekst", "Show Reklametekst", "Show Advertising Text", "Visa Reklam tekst",
                               "Näytä mainosteksti"};
const LangText TekstCheck1{"Automatisk overflytting til ekstern skjerm", "Automatisk overflytting til ekstern skærm",
                           "Automatic display on external monitor", "Automatisk overflytning til extern skãrm",
                           "Automaattinen siirto ulkoiselle näytölle"};

// Design texts, shown until settTekster replaces them; with an unrecognised language they stay.
const char* const Label1Design = "Angi første og siste pulje som skal inngå, adskildt med bindestrek: (eks. 1-12), "
                                 "eller angi ønskede puljer med komma i mellom f.eks 11,13,14,20,23";
const char* const FullHd = "Oppløsning på skjerm Full HD (1920 x 1080)";
const char* const LavOpplosning = " Oppløsning på skjerm : 1024 x 768";

// The accessible name is trimmed because some labels, such as the low-resolution one, begin with a
// space.
QRadioButton* valg(QWidget* forelder, const char* navn, const QString& tekst)
{
    auto* o = new QRadioButton(tekst, forelder);
    o->setObjectName(QString::fromLatin1(navn));
    o->setAccessibleName(tekst.trimmed());
    return o;
}

QPushButton* knapp(QWidget* forelder, const char* navn, const QString& tekst)
{
    auto* b = new QPushButton(tekst, forelder);
    b->setObjectName(QString::fromLatin1(navn));
    return b;
}

QLabel* etikett(QWidget* forelder, const char* navn, const QString& tekst)
{
    auto* l = new QLabel(tekst, forelder);
    l->setObjectName(QString::fromLatin1(navn));
    l->setWordWrap(true);
    return l;
}

// Fills the widget's background with the given colour; without autofill, the palette's Window
// colour would not be painted.
void bakgrunn(QWidget* w, unsigned int v)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, bgr(v));
    w->setPalette(p);
}

} // namespace

// Builds the frames for option 1 (four pools) and option 2 (six pools), the frame of shared
// choices and the bottom row, all placed by layouts rather than by design rectangles.
VisResultat_Admin::VisResultat_Admin(Visningsvinduer& vinduer, QWidget* eier)
    : QWidget(eier, EgetVindu), m_vinduer(vinduer)
{
    setObjectName(QStringLiteral("VisResultat_Admin"));
    // Deleted on close, so each opening builds a new window, whose constructor reads the admin
    // record again.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Administrasjon Vis Resultat"));
    AppState& s = m_vinduer.state();
    VisResultatAdminValg& valgene = s.display.admin;

    QFont fet(font());
    fet.setBold(true);

    SSFrame2 = new QGroupBox(QStringLiteral("VisResultat"), this);
    SSFrame2->setObjectName(QStringLiteral("SSFrame2"));
    // SSCommand3 and its two resolution choices make up option 1, the four-pool display.
    SSCommand3 = knapp(SSFrame2, "SSCommand3",
                       QStringLiteral("Start Visning av Resultat-tabeller på ekstern skjerm, 4 puljer"));
    Option5 = valg(SSFrame2, "Option5", QString::fromUtf8(FullHd));
    Option6 = valg(SSFrame2, "Option6", QString::fromUtf8(LavOpplosning));
    auto* f2 = new QVBoxLayout(SSFrame2);
    for (QWidget* w :
         {static_cast<QWidget*>(SSCommand3), static_cast<QWidget*>(Option5), static_cast<QWidget*>(Option6)})
        f2->addWidget(w);
    Label3 = etikett(this, "Label3", QStringLiteral("Opsjon 1"));

    SSFrame4 = new QGroupBox(QStringLiteral("VisResultat"), this);
    SSFrame4->setObjectName(QStringLiteral("SSFrame4"));
    // SSCommand2 and its two resolution choices make up option 2, the six-pool display.
    SSCommand2 = knapp(SSFrame4, "SSCommand2",
                       QStringLiteral("Start Visning av Resultat-tabeller på ekstern skjerm, 6 puljer"));
    Option7 = valg(SSFrame4, "Option7", QString::fromUtf8(FullHd));
    Option8 = valg(SSFrame4, "Option8", QString::fromUtf8(LavOpplosning));
    auto* f4 = new QVBoxLayout(SSFrame4);
    for (QWidget* w :
         {static_cast<QWidget*>(SSCommand2), static_cast<QWidget*>(Option7), static_cast<QWidget*>(Option8)})
        f4->addWidget(w);
    Label4 = etikett(this, "Label4", QStringLiteral("Opsjon 2"));
    for (QRadioButton* o : {Option5, Option6, Option7, Option8})
        o->setFont(fet);
    for (QLabel* l : {Label3, Label4}) {
        l->setFont(fet);
        l->setAlignment(Qt::AlignCenter);
    }

    // The shared choices: page interval, automatic moving and the pool list.
    SSFrame1 = new QGroupBox(QStringLiteral("Opsjoner for visning på ekstern skjerm"), this);
    SSFrame1->setObjectName(QStringLiteral("SSFrame1"));
    const char* intervaller[] = {"5 sek.", "15 sek.", "30 sek.", "1 min."};
    for (int i = 0; i < 4; ++i) {
        // Created under one shared name, then renamed Option1 to Option4 by index.
        Option[std::size_t(i)] = valg(SSFrame1, "Option", QString::fromUtf8(intervaller[i]));
        Option[std::size_t(i)]->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        Option[std::size_t(i)]->setFont(fet);
        bakgrunn(Option[std::size_t(i)], 0xC0E0FF);
        // The height each radio button asks for becomes its floor, so the layout cannot squeeze
        // the coloured buttons.
        Option[std::size_t(i)]->setMinimumHeight(Option[std::size_t(i)]->sizeHint().height());
    }
    Check1 = new QCheckBox(QStringLiteral("Automatisk overflytting til ekstern skjerm"), SSFrame1);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setAccessibleName(Check1->text());
    Check1->setFont(QFont(QStringLiteral("Arial"), 12));
    bakgrunn(Check1, 0x80C0FF);
    Label1 = etikett(SSFrame1, "Label1", QString::fromUtf8(Label1Design));
    bakgrunn(Label1, 0xC0E0FF);
    Label1->setFont(QFont(QStringLiteral("Arial"), 10));
    Text1 = new QLineEdit(SSFrame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setFont(fet);
    Text1->setAccessibleName(QStringLiteral("Puljer"));
    // SSCommand5 sits beside Text1; clicking it moves focus off the field, which evaluates the
    // list.
    SSCommand5 = knapp(SSFrame1, "SSCommand5", QStringLiteral("Endre Valg"));
    auto* f1 = new QVBoxLayout(SSFrame1);
    auto* f1topp = new QHBoxLayout;
    auto* intervall = new QGridLayout;
    // Two rows and two columns, filled down each column: Option[0] and Option[1] on the left,
    // Option[2] and Option[3] on the right; this is why Tab visits them in the order 0, 2, 1, 3.
    for (int i = 0; i < 4; ++i)
        intervall->addWidget(Option[std::size_t(i)], i % 2, i / 2);
    f1topp->addLayout(intervall);
    // Check1 takes the rest of the row's width.
    f1topp->addWidget(Check1, 1);
    f1->addLayout(f1topp);
    f1->addWidget(Label1);
    auto* f1felt = new QHBoxLayout;
    f1felt->addWidget(Text1, 1);
    f1felt->addWidget(SSCommand5);
    f1->addLayout(f1felt);

    // SSCommand6 stops the displays; it stands at the bottom of option 1's row.
    SSCommand6 = knapp(this, "SSCommand6", QStringLiteral("Stopp visning på Storskjerm"));
    Label2 = etikett(this, "Label2", QStringLiteral("Tilkopling av ekstra skjerm ..."));
    Label2->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label2->setAlignment(Qt::AlignCenter);
    bakgrunn(Label2, 0xE0E0E0);
    SSCommand1 = knapp(this, "SSCommand1", QStringLiteral("Avslutt"));
    SSCommand7 = knapp(this, "SSCommand7", QStringLiteral("Vis Reklametekst"));
    // Form_Activate shows it only when the configuration has advertising on the external screen.
    SSCommand7->hide();

    auto* hoved = new QVBoxLayout(this);
    // The window cannot be made smaller than its layout's minimum size.
    hoved->setSizeConstraint(QLayout::SetMinimumSize);
    auto* rad1 = new QHBoxLayout;
    rad1->addWidget(Label3);
    rad1->addWidget(SSFrame2, 1);
    rad1->addWidget(SSCommand6, 0, Qt::AlignBottom);
    hoved->addLayout(rad1);
    auto* rad2 = new QHBoxLayout;
    rad2->addWidget(Label4);
    rad2->addWidget(SSFrame4, 1);
    // A gap as wide as SSCommand6 keeps SSFrame4 lined up under SSFrame2.
    rad2->addSpacing(SSCommand6->sizeHint().width());
    hoved->addLayout(rad2);
    hoved->addWidget(SSFrame1);
    hoved->addWidget(Label2);
    auto* bunn = new QHBoxLayout;
    bunn->addWidget(SSCommand1, 1);
    bunn->addWidget(SSCommand7);
    hoved->addLayout(bunn);
    // Tab goes in the order the window is read: the first option and the stop
    // button beside it, the second option, then the frame of the choices with
    // its intervals row by row, and the row at the bottom.
    tabRekke({SSCommand3, Option5, Option6, SSCommand6, SSCommand2, Option7, Option8, Option[0], Option[2], Option[1],
              Option[3], Check1, Text1, SSCommand5, SSCommand1, SSCommand7});

    // The choices, as the design has them.
    Option[std::size_t(valgene.intervall - 1)]->setChecked(true);
    (valgene.fullHd4 ? Option5 : Option6)->setChecked(true);
    (valgene.fullHd6 ? Option7 : Option8)->setChecked(true);
    Check1->setChecked(valgene.automatiskFlytting);

    MessageService& m = m_vinduer.meldinger();
    for (int i = 0; i < 4; ++i)
        connect(Option[std::size_t(i)], &QRadioButton::clicked, this, [this, i] {
            DisplayState& d = m_vinduer.state().display;
            d.admin.intervall = i + 1;
            d.VisIntervall = sideintervall(i + 1);
        });
    // toggled also fires on unchecking, so choosing Option6 sets fullHd4 to false through Option5;
    // Option8 does the same through Option7.
    connect(Option5, &QRadioButton::toggled, this, [this](bool p) { m_vinduer.state().display.admin.fullHd4 = p; });
    connect(Option7, &QRadioButton::toggled, this, [this](bool p) { m_vinduer.state().display.admin.fullHd6 = p; });
    // Choosing low resolution for either display closes VisResultater, VisResultat1 to
    // VisResultat3 and VisReklame; VisResultat4 is not in the list.
    for (QRadioButton* o : {Option6, Option8})
        connect(o, &QRadioButton::clicked, this, [this, &m] {
            runGuarded(m_vinduer.state(), m, [this] {
                m_vinduer.lukk({Visning::VisResultater, Visning::VisResultat1, Visning::VisResultat2,
                                Visning::VisResultat3, Visning::VisReklame});
            });
        });
    connect(Check1, &QCheckBox::toggled, this,
            [this](bool p) { m_vinduer.state().display.admin.automatiskFlytting = p; });
    // Each start runs inside runGuarded with the shared state and the message service.
    connect(SSCommand2, &QPushButton::clicked, this,
            [this, &m] { runGuarded(m_vinduer.state(), m, [this] { SSCommand2_Click(); }); });
    connect(SSCommand3, &QPushButton::clicked, this,
            [this, &m] { runGuarded(m_vinduer.state(), m, [this] { SSCommand3_Click(); }); });
    connect(SSCommand7, &QPushButton::clicked, this,
            [this, &m] { runGuarded(m_vinduer.state(), m, [this] { m_vinduer.visReklameAdmin(); }); });
    // The stop acts at the press of any mouse button (below), and when the
    // button is pressed from the keyboard or by assistive technology; after a
    // mouse press the click finds nothing left to close.
    connect(SSCommand6, &QPushButton::clicked, this,
            [this, &m] { runGuarded(m_vinduer.state(), m, [this] { SSCommand6_MouseDown(); }); });
    // Avslutt closes the window, and closeEvent then resets the admin record.
    connect(SSCommand1, &QPushButton::clicked, this, &QWidget::close);
    // eventFilter watches Text1 for losing focus, Avslutt for gaining focus, and the stop button
    // for mouse presses.
    Text1->installEventFilter(this);
    SSCommand1->installEventFilter(this);
    SSCommand6->installEventFilter(this);

    // Load.
    Text1->setText(QStringLiteral("1-") + QString::number(s.AntallPuljer));
    // Its top where the main window's work area begins, below the menu and
    // the tool bars.
    move(px(100), arbeidsflatensHjorne(eier).y());
}

VisResultat_Admin::~VisResultat_Admin() = default;

// Replaces each design text with the current language's text, joining two-line texts with a
// newline.
void VisResultat_Admin::settTekster()
{
    const QString& sprak = m_vinduer.state().Sprak;
    // An unrecognised language leaves every text as the constructor set it.
    if (langOf(sprak, Chinese::None) == Lang::Other)
        return;
    const auto t = [&](const LangText& l) { return tekst(sprak, l); };
    setWindowTitle(t(TekstTittel));
    Label1->setText(t(TekstLabel1));
    Label2->setText(t(TekstLabel2a) + t(TekstLabel2b) + QLatin1Char('\n') + t(TekstLabel2c));
    Label3->setText(t(TekstLabel341));
    Label4->setText(t(TekstLabel342));
    SSFrame1->setTitle(t(TekstSSFrame1));
    SSFrame2->setTitle(t(TekstSSFrame2));
    SSCommand1->setText(t(TekstSSCommand1));
    SSCommand2->setText(t(TekstSSCommand21) + QLatin1Char('\n') + t(TekstSSCommand22));
    SSCommand3->setText(t(TekstSSCommand31) + QLatin1Char('\n') + t(TekstSSCommand32));
    SSCommand5->setText(t(TekstSSCommand5));
    SSCommand6->setText(t(TekstSSCommand6));
    SSCommand7->setText(t(TekstSSCommand7));
    Check1->setText(t(TekstCheck1));
    // The accessible name follows the new text.
    Check1->setAccessibleName(Check1->text());
}

void VisResultat_Admin::Form_Activate()
{
    // Focus goes to Text1 on each activation, so leaving the field later evaluates the pool list.
    Text1->setFocus(Qt::OtherFocusReason);
    SSCommand7->setVisible(m_vinduer.state().konfig.reklameEksternSkjerm);
    settTekster();
    // The texts of the language may need more room than the design's.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // adjustSize takes the refreshed size hint; the height is then raised to what the width needs
    // when wrapped labels ask for more, and never lowered.
    adjustSize();
    resize(width(), std::max(height(), heightForWidth(width())));
}

bool VisResultat_Admin::event(QEvent* e)
{
    // The base class handles the event first; the activation work then runs on every
    // WindowActivate, not only the first one.
    const bool r = QWidget::event(e);
    if (e->type() == QEvent::WindowActivate)
        runGuarded(m_vinduer.state(), m_vinduer.meldinger(), [this] { Form_Activate(); });
    return r;
}

bool VisResultat_Admin::eventFilter(QObject* o, QEvent* e)
{
    if (o == Text1 && e->type() == QEvent::FocusOut) {
        // Leaving the window is not leaving the field: only a move of the
        // focus to another control of this window evaluates it.
        const QWidget* ny = QApplication::focusWidget();
        // For example, clicking into a display window leaves the field unevaluated, while tabbing
        // to SSCommand5 evaluates it.
        if (ny && ny->window() == this)
            runGuarded(m_vinduer.state(), m_vinduer.meldinger(), [this] { Text1_LostFocus(); });
    } else if (o == SSCommand1 && e->type() == QEvent::FocusIn) {
        // Focus reaching Avslutt, by Tab or by click, closes the window at once.
        close();
        return false;
    } else if (o == SSCommand6 && e->type() == QEvent::MouseButtonPress) {
        // A mouse press stops the displays before the button is released.
        runGuarded(m_vinduer.state(), m_vinduer.meldinger(), [this] { SSCommand6_MouseDown(); });
    }
    return QWidget::eventFilter(o, e);
}

void VisResultat_Admin::closeEvent(QCloseEvent* e)
{
    // The choices go back to the design defaults with the window.
    m_vinduer.state().display.admin = {};
    // The next window's constructor reads this reset record for its initial choices.
    QWidget::closeEvent(e);
}

// evaluerAdminvalg judges the text against the pool count, the language and whether harRaderI
// finds rows, and visPuljevalgsvar reports the answer at Text1.
void VisResultat_Admin::Text1_LostFocus()
{
    AppState& s = m_vinduer.state();
    const Puljevalgsvar svar = evaluerAdminvalg(s.display, Text1->text(), s.AntallPuljer, s.Sprak, harRaderI(s));
    m_vinduer.visPuljevalgsvar(Text1, svar);
}

// True when a database file is open; otherwise it shows a message, in Norwegian only when the
// language is exactly SprakNorsk, and returns false.
bool VisResultat_Admin::turneringApen()
{
    AppState& s = m_vinduer.state();
    if (!s.Databasefil.isEmpty())
        return true;
    const bool norsk = s.Sprak == SprakNorsk;
    m_vinduer.meldinger().show(MsgIcon::Information,
                               norsk ? QStringLiteral("Resultater...") : QStringLiteral("Results..."),
                               norsk ? QStringLiteral("Du må åpne en Turnering først!")
                                     : QStringLiteral("You have to open a Tournament first!"));
    return false;
}

// Six-pool start: the other display windows are closed, then VisResultat3 opens; VisResultat4 is
// not in the list.
void VisResultat_Admin::SSCommand2_Click()
{
    if (!turneringApen())
        return;
    // The main window keeps its state: the display stands on a screen of its
    // own, and the organiser goes on working in a maximised main window.
    m_vinduer.lukk({Visning::VisResultat1, Visning::VisResultat2, Visning::VisResultat3, Visning::VisReklame});
    m_vinduer.visResultat3();
}

// Four-pool start: closes frmKampOppsett, then the other display windows, then DefLag and Endring,
// clears ValgFraVisTabell and opens VisResultat4.
void VisResultat_Admin::SSCommand3_Click()
{
    if (!turneringApen())
        return;
    m_vinduer.lukkArbeidsvinduer({"frmKampOppsett"});
    m_vinduer.lukk({Visning::VisResultat1, Visning::VisResultat2, Visning::VisResultat3, Visning::VisReklame});
    m_vinduer.lukkArbeidsvinduer({"DefLag", "Endring"});
    m_vinduer.state().display.ValgFraVisTabell = false;
    m_vinduer.visResultat4();
}

// Closes every display window, the four- and six-pool ones included; this window stays open.
void VisResultat_Admin::SSCommand6_MouseDown()
{
    m_vinduer.lukk({Visning::VisResultater, Visning::VisResultat1, Visning::VisResultat2, Visning::VisResultat3,
                    Visning::VisResultat4, Visning::VisReklame});
}

// An intervall of 4, the 1-minute choice, opens VisResultat1 and closes VisResultat2; any other
// value opens VisResultat2 and closes VisResultat1; VisResultater, VisResultat3 and VisReklame
// close either way.
void VisResultat_Admin::Start_Visning_HD()
{
    const bool tre = m_vinduer.state().display.admin.intervall == 4;
    m_vinduer.lukk({Visning::VisResultater, Visning::VisResultat3, Visning::VisReklame,
                    tre ? Visning::VisResultat2 : Visning::VisResultat1});
    if (tre)
        m_vinduer.visResultat1();
    else
        m_vinduer.visResultat2();
}

} // namespace kv
