/*
 * Builds and drives a three-panel results window. Each panel shows one pool's standings grid and
 * that pool's match results split over two grids, all placed in design units by m_oppsett and laid
 * out again on every resize. The constructor creates hidden interval choices and buttons, writes
 * localised texts when the interface language is known, and positions the window. Form_Activate
 * resets the page position, fills the first page and toggles the timer through SSCommand1_Click.
 * Each timer tick reaches Fyll_Seks_Puljer2, which reads the next page with lesSide and advances
 * d.VisningPosisjon. Page position, timer flag and interval are all shared through
 * m_state.display.
 */
#include "display/ui/visresultat1.h"

#include "app/appstate.h"
#include "app/language.h"
#include "app/errorboundary.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace kv {

namespace {

// Each LangText holds one text per supported language. The .no member serves as the design text
// until a known language replaces it.
const LangText Vindustittel{"Vis Resultater på HD skjerm 1920 x 1080", "Vis Resultater på HD skærm 1920 x 1080",
                            "Show Resultats on HD screen 1920 x 1080", "Visa Resultater på HD skärm 1920 x 1080",
                            "Katso tulokset HD-näytöllä 1920 x 1080"};
const LangText KarusellStart{"Start Resultat Karusell", "Start Resultat Karusell", "Start Result Carusell",
                             "Starta Resultat Karusell", "Alkutulosten karuselli"};
const LangText KarusellStopp{"Stopp Resultat Karusell", "Stopp Resultat Karusell", "Stop Result Carusell",
                             "Stoppa Resultat Karusell", "Pysäytä tulosten karuselli"};
const LangText FlerePuljer{"Vis Flere Puljer", "Vis Flere Puljer", "Show more groups", "Visa Flera Grupper",
                           "Näytä useita ryhmiä"};
const LangText StoppVisning{"Stopp Visning", "Stopp Visning", "Exit Showing Results", "Stoppa Visningen",
                            "Pysäytä näyttö"};
// Labels of the four interval choices, in the order Option[0..3]. Choice i gives sideintervall(i +
// 1) in SSCommand1_Click.
const LangText Intervaller[] = {{"5 sek.", "5 sek.", "5 sec.", "5 sek.", "5 sek."},
                                {"15 sek.", "15 sek.", "15 sec.", "15 sek.", "15 sek."},
                                {"30 sek.", "30 sek.", "30 sec.", "30 sek.", "30 sek."},
                                {"1 min.", "1 min.", "1 min.", "1 min.", "1 min."}};

const LangText Kolonne2{"Kamper", "Kamper", "Matches", "Matcher", "Kalusto"};
const LangText Kolonne3{"BallPoeng", "BallPoeng", "Score", "Score", "Pisteet"};
const LangText Kolonne4{"Poeng", "Poeng", "Points", "Poäng", "Pistettä"};
const LangText Puljetittel{"Lag/Spillere i Pulje : ", "Hold/Spillere i Pulje : ", "Teams/Players in group : ",
                           "Lag/Spelare i Grupp : ", "Joukkue / pelaaja ryhmässä: "};
const LangText Tabelltittel{"Resultater i Pulje : ", "Resultater i Pulje : ", "Results in Group : ",
                            "Resultater i Grupp : ", "Tulokset ryhmässä: "};
const LangText Resultattittel{"Kampresultater i Pulje : ", "Kampresultater i Pulje : ", "Match results in Group : ",
                              "Matchresultater i Grupp : ", "Ottelutulokset ryhmässä : "};
// Headers of the four columns of every match-result grid, written by column index 0..3.
const LangText Resultatkolonner[] = {{"Nr", "Nr", "Nr", "Nr", "Nr"},
                                     {"Hjemmelag", "Hjemmehold", "Home Team", "Hemmalag", "Kotijoukkue"},
                                     {"Bortelag", "Bortehold", "Away Team", "Bortalag", "Vierasjoukkue"},
                                     {"Res.", "Res.", "Res.", "Res.", "Tulos"}};

// Localised texts are written only when the language maps to a Lang other than Other. Otherwise
// widgets keep their design texts, such as the .no labels or the literal placeholders given to
// tittelfelt.
bool kjent(const QString& sprak)
{
    return langOf(sprak, Chinese::None) != Lang::Other;
}

// Creates a centred, grey-backed title field at the given point size. It takes focus only by
// click, so tabbing skips it. Being a child of the panel, it is shown and hidden along with that
// panel.
QLineEdit* tittelfelt(QWidget* forelder, const QString& navn, const QString& designtekst, double punkt)
{
    auto* t = new QLineEdit(designtekst, forelder);
    t->setObjectName(navn);
    t->setAccessibleName(navn);
    t->setAlignment(Qt::AlignCenter);
    t->setFocusPolicy(Qt::ClickFocus);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(punkt);
    t->setFont(f);
    QPalette p = t->palette();
    p.setColor(QPalette::Base, bgr(0xE0E0E0));
    t->setPalette(p);
    return t;
}

} // namespace

// The layout has a 29835 x 15630 design area. Every legg call records a rectangle in those units,
// and bruk is applied with the real size after construction and on each resize.
VisResultat1::VisResultat1(AppState& state, MessageService& meldinger, Klokke& klokke)
    : Visningsvindu(state, meldinger, klokke, QStringLiteral("VisResultat1")), m_oppsett(QSize(29835, 15630))
{
    const DisplayState& d = m_state.display;
    setWindowTitle(QStringLiteral("Vis Resultat på HD skjerm 1920 x 1080"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, bgr(0xE0E0E0));
    setPalette(pal);

    // Panel i sits at panelX[i]. The names run SSPanel2, SSPanel1, SSPanel3, so index 0 is the
    // leftmost panel. The per-index tables give each panel its own slightly different child
    // positions.
    const char* panelnavn[] = {"SSPanel2", "SSPanel1", "SSPanel3"};
    const int panelX[] = {120, 9600, 19200};
    const QRect text2[] = {{240, 120, 4215, 450}, {240, 120, 4335, 480}, {120, 120, 4455, 480}};
    const QPoint grid1[] = {{45, 600}, {50, 720}, {50, 720}};
    const QRect text1[] = {{360, 5760, 4095, 450}, {360, 5880, 4095, 450}, {240, 5880, 4335, 450}};
    const QRect grid2[] = {{120, 6240, 4575, 9015}, {120, 6360, 4575, 8895}, {120, 6480, 4575, 8775}};
    const Qt::Alignment m = Qt::AlignHCenter;
    for (std::size_t i = 0; i < 3; ++i) {
        auto* p = new QFrame(this);
        p->setObjectName(QString::fromLatin1(panelnavn[i]));
        p->setFrameStyle(QFrame::Panel | QFrame::Raised);
        p->setLineWidth(2);
        m_oppsett.legg(p, QRect(panelX[i], 120, 9495, 15375));
        Panel[i] = p;
        Text2[i] = tittelfelt(p, QStringLiteral("Text2_%1").arg(i), QStringLiteral("Text2"), 15.75);
        m_oppsett.legg(Text2[i], text2[i]);
        // Standings grid with five aligned columns plus a merkekolonne of width 125, filling its
        // area.
        auto* g = new Visningsgrid(
            QStringLiteral("MSFlexGrid1_%1").arg(i),
            {{300, m}, {1600, Qt::AlignLeft}, {780, m}, {1000, m}, {700, m}, Visningsgrid::merkekolonne(125)}, p);
        g->setFont(QFont(QStringLiteral("Arial"), 9));
        g->settFyllFlate(true);
        m_oppsett.legg(g, QRect(grid1[i], QSize(4620, 5010)));
        MSFlexGrid1[i] = g;
        Text1[i] = tittelfelt(p, QStringLiteral("Text1_%1").arg(i), QStringLiteral("Text1"), 14.25);
        m_oppsett.legg(Text1[i], text1[i]);
        // Each panel gets two result grids, stored at 2*i and 2*i+1. The first sits below Text1;
        // the second sits at x 4800 over the full panel height. For example, panel 1 uses
        // MSFlexGrid2[2] and MSFlexGrid2[3].
        for (std::size_t j = 0; j < 2; ++j) {
            auto* r = new Visningsgrid(QStringLiteral("MSFlexGrid2_%1").arg(2 * i + j),
                                       {{350, m}, {1600, m}, {1600, m}, {700, m}}, p);
            QFont f(QStringLiteral("Arial"));
            f.setPointSizeF(8.25);
            r->setFont(f);
            m_oppsett.legg(r, j == 0 ? grid2[i] : QRect(4800, 120, i == 2 ? 4515 : 4500, 15135), 8.25);
            MSFlexGrid2[2 * i + j] = r;
        }
    }

    // Hidden at the lower right: nothing shows them.
    const LangText* valg = Intervaller;
    // These radio buttons share this window as parent, so they are mutually exclusive. Checking
    // one later unchecks the others.
    for (int i = 0; i < 4; ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(valg[i].no), this);
        o->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        o->setAccessibleName(o->text());
        m_oppsett.legg(o, QRect(26000 + 900 * (i % 2), 15000 + 240 * (i / 2), 855, 255));
        o->hide();
        Option[std::size_t(i)] = o;
    }
    Option[0]->setChecked(true);
    // Creates a button on the row at y 15000 and hides it. Its clicks can only come from code, and
    // SSCommand1_Click is also called directly.
    auto knapp = [this](const char* navn, const char* tekst, int x) {
        auto* b = new QPushButton(QString::fromUtf8(tekst), this);
        b->setObjectName(QString::fromLatin1(navn));
        m_oppsett.legg(b, QRect(x, 15000, 1200, 500));
        b->hide();
        return b;
    };
    SSCommand1 = knapp("SSCommand1", KarusellStart.no, 22000);
    C_FlerePuljer = knapp("C_FlerePuljer", FlerePuljer.no, 23300);
    C_OK = knapp("C_OK", StoppVisning.no, 24600);
    // The handlers run inside runGuarded with m_state and m_meldinger. C_OK simply closes the
    // window.
    connect(SSCommand1, &QPushButton::clicked, this,
            [this] { runGuarded(m_state, m_meldinger, [this] { SSCommand1_Click(); }); });
    connect(C_FlerePuljer, &QPushButton::clicked, this,
            [this] { runGuarded(m_state, m_meldinger, [this] { C_FlerePuljer_Click(); }); });
    connect(C_OK, &QPushButton::clicked, this, &QWidget::close);

    // Load.
    if (d.admin.automatiskFlytting) {
        plasserEkstern();
    } else {
        const QScreen* s = QGuiApplication::primaryScreen();
        plasserNormalt(QPoint(s ? s->geometry().width() / 2 : 0, px(25)));
    }
    // d.admin.intervall must be 1..4 because it indexes Option[intervall - 1]. For example, 3
    // checks Option[2], which replaces the default set on Option[0].
    Option[std::size_t(d.admin.intervall - 1)]->setChecked(true);
    const QString& sprak = m_state.Sprak;
    if (kjent(sprak)) {
        setWindowTitle(tekst(sprak, Vindustittel));
        SSCommand1->setText(tekst(sprak, KarusellStart));
        C_FlerePuljer->setText(tekst(sprak, FlerePuljer));
        C_OK->setText(tekst(sprak, StoppVisning));
        for (int i = 0; i < 4; ++i)
            Option[std::size_t(i)]->setText(tekst(sprak, Intervaller[i]));
    }
    // The window is resized to the design size first, so bruk lays out the children for that size
    // before any resize event arrives.
    resize(m_oppsett.designstorrelse());
    m_oppsett.bruk(size(), true);
}

// Reapplies the layout to each new size after the base class has handled the event.
void VisResultat1::resizeEvent(QResizeEvent* e)
{
    Visningsvindu::resizeEvent(e);
    m_oppsett.bruk(size(), true);
}

void VisResultat1::Form_Activate()
{
    DisplayState& d = m_state.display;
    // This is read before the fill below replaces m_puljeliste. It therefore holds the list from
    // the previous fill, or zero before the first fill.
    d.VisFraPulje = m_puljeliste[1];
    d.VisningPosisjon = 1;
    Fyll_Seks_Puljer2();
    // This starts the timer when VisningTimerAktiv is false. The flag is then cleared regardless,
    // so the next toggle takes the start branch again.
    SSCommand1_Click();
    d.VisningTimerAktiv = false;
}

// Toggles on d.VisningTimerAktiv. When inactive, the first checked choice i gives sideintervall(i
// + 1); for example, Option[1] gives sideintervall(2), and with no choice checked the interval is
// left unchanged. When active, the interval is set to 0. The button text and colour then name the
// next action.
void VisResultat1::SSCommand1_Click()
{
    DisplayState& d = m_state.display;
    const bool start = !d.VisningTimerAktiv;
    if (start) {
        for (int i = 0; i < 4; ++i)
            if (Option[std::size_t(i)]->isChecked()) {
                Timer1().settIntervall(sideintervall(i + 1));
                break;
            }
        d.VisningTimerAktiv = true;
    } else {
        Timer1().settIntervall(0);
        d.VisningTimerAktiv = false;
    }
    if (kjent(m_state.Sprak))
        SSCommand1->setText(tekst(m_state.Sprak, start ? KarusellStopp : KarusellStart));
    QPalette p = SSCommand1->palette();
    p.setColor(QPalette::ButtonText, start ? bgr(0x000080) : bgr(0x400000));
    SSCommand1->setPalette(p);
    // C_FlerePuljer can be used only while the carousel is stopped.
    C_FlerePuljer->setEnabled(!start);
}

// Resets all six result grids to their header row. The headers get texts only when the language is
// known.
void VisResultat1::Sett_Kampresultat_Overskrifter()
{
    for (Visningsgrid* r : MSFlexGrid2) {
        r->tomTilOverskrift();
        if (kjent(m_state.Sprak))
            for (int k = 0; k < 4; ++k)
                r->settOverskrift(k, tekst(m_state.Sprak, Resultatkolonner[k]));
    }
}

// Results 0..33 go to the panel's first grid, and the 35th onward to the second. With 40 results,
// 34 rows land in MSFlexGrid2[2*i] and 6 in MSFlexGrid2[2*i+1]. Rows are appended to whatever the
// grids already hold.
void VisResultat1::Fyll_Kampresultater(std::size_t i, const std::vector<QStringList>& resultater)
{
    for (std::size_t k = 0; k < resultater.size(); ++k)
        MSFlexGrid2[2 * i + (k < 34 ? 0 : 1)]->leggTilRad(resultater[k]);
}

// Writes the pool number into the standings header and both title fields. With an unknown
// language, all three keep their previous text.
void VisResultat1::skrivTitler(std::size_t i, int pulje)
{
    const QString& sprak = m_state.Sprak;
    if (!kjent(sprak))
        return;
    const QString n = QString::number(pulje);
    MSFlexGrid1[i]->settOverskrift(1, tekst(sprak, Puljetittel) + n);
    Text2[i]->setText(tekst(sprak, Tabelltittel) + n);
    Text1[i]->setText(tekst(sprak, Resultattittel) + n);
}

void VisResultat1::Fyll_Seks_Puljer2()
{
    DisplayState& d = m_state.display;
    // All panels are hidden first and shown again one by one as fields are filled. A shorter page
    // therefore leaves the later panels hidden.
    for (QFrame* p : Panel)
        p->hide();
    const Sidefyll f = lesSide(m_state, Sidevariant::VisResultat1, d.VisningPosisjon, m_sistePulje);
    // The result grids are reset before the vandret check. When f.vandret is false, the method
    // returns with every panel hidden and d.VisningPosisjon unchanged.
    Sett_Kampresultat_Overskrifter();
    if (!f.vandret)
        return;
    // The pool list and last pool are updated only for a page that moved.
    m_puljeliste = f.side.puljeliste;
    m_sistePulje = f.side.sistePulje;
    Text2[0]->clear();
    Text2[1]->clear();
    const QString& sprak = m_state.Sprak;
    for (std::size_t i = 0; i < 3; ++i) {
        const Puljeside& p = f.felt[i];
        // A Skjult field ends the page: that panel and every later one stay hidden.
        if (p.felt.visning == Feltvisning::Skjult)
            break;
        Panel[i]->show();
        Visningsgrid* g = MSFlexGrid1[i];
        g->tomTilOverskrift();
        if (kjent(sprak)) {
            g->settOverskrift(0, QStringLiteral("Pl"));
            g->settOverskrift(2, tekst(sprak, Kolonne2));
            g->settOverskrift(3, tekst(sprak, Kolonne3));
            g->settOverskrift(4, tekst(sprak, Kolonne4));
        }
        skrivTitler(i, p.felt.pulje);
        // A field that is not a pool, or whose table was not read, stops the loop. Its panel stays
        // visible with titles and an empty standings grid.
        if (p.felt.visning != Feltvisning::Pulje || !p.tabellLest)
            break;
        for (const QStringList& rad : p.tabell)
            g->leggTilRad(rad);
        // If no results were read, the standings remain and the result grids keep only their
        // headers.
        if (!p.resultaterLest)
            break;
        Fyll_Kampresultater(i, p.resultater);
    }
    // The next call continues from f.nyPosisjon.
    d.VisningPosisjon = f.nyPosisjon;
}

} // namespace kv
