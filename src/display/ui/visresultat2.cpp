/*
 * Builds and drives a four-panel results window. Each panel holds two title fields, a coloured
 * standings grid and one match-result grid, placed in design units by m_oppsett and laid out again
 * on each resize. The buttons and interval choices lie outside the design area. Form_Activate
 * resets the page position, fills the first page and toggles the timer through SSCommand1_Click,
 * whose interval comes from d.admin.intervall. fyll reads the page at d.VisningPosisjon with
 * lesSide, shows or hides grids field by field, and stores the next position. Fyll_Seks_Puljer2
 * calls it with panels and localised headers; Fyll_Seks_Puljer2_UtenPaneler calls it without
 * panels and with fixed Norwegian or English headers.
 */
#include "display/ui/visresultat2.h"

#include "app/appstate.h"
#include "app/language.h"
#include "app/errorboundary.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kv {

namespace {

// Each LangText holds one text per supported language. Only .no is used until a known language
// replaces it.
const LangText Vindustittel{"Vis Resultater på Full HD skjerm 1920 x 1080",
                            "Vis Resultater på Full HD skærm 1920 x 1080", "Show Results on Full HD skjerm 1920 x 1080",
                            "Visa Resultat på Full HD skãrm 1920 x 1080",
                            "Katso tulokset Full HD -näytöllä 1920 x 1080"};
// Label shown at load. Once the carousel is toggled, KarusellStart or KarusellStopp takes its
// place.
const LangText KarusellVedLast{"Start Resultat Karusell", "Start Resultat Karusell", "Start Result Carusell",
                               "Starta Resultat Karusell", "Alkutulosten karuselli"};
const LangText KarusellStart{"Start Resultat Karusell", "Start Resultat Karusell", "Start Showing Results",
                             "Starta Resultat Karusell", "Alkutulosten karuselli"};
const LangText KarusellStopp{"Stopp Resultat Karusell", "Stopp Resultat Karusell", "Stop Showing Results",
                             "Stoppa Resultat Karusell", "Pysäytä tulosten karuselli"};
const LangText FlerePuljer{"Vis Flere Puljer", "Vis Flere Puljer", "Show more groups", "Visa Flere Grupper",
                           "Näytä useita ryhmiä"};
const LangText StoppVisning{"Stopp Visning", "Stopp Visning", "Exit Showing Results", "Stoppa Visningen",
                            "Pysäytä näyttö"};
const LangText Intervaller[] = {{"5 sek.", "5 sek.", "5 sec.", "5 sek.", "5 sek."},
                                {"15 sek.", "15 sek.", "15 sec.", "15 sek.", "15 sek."},
                                {"30 sek.", "30 sek.", "30 sec.", "30 sek.", "30 sek."},
                                {"1 min.", "1 min.", "1 min.", "1 min.", "1 min."}};

const LangText Kolonne2{"Kamper", "Kamper", "Matches", "Matcher", "Ottelut"};
const LangText Kolonne3{"BallPoeng", "BallPoeng", "Score", "BallPoäng", "Pisteet"};
const LangText Kolonne4{"Poeng", "Poeng", "Points", "Poäng", "Pistettä"};
const LangText Puljetittel{"Lag/Spillere i Pulje : ", "Hold/Spillere i Pulje : ", "Teams/Players in group : ",
                           "Lag/Spelare i Grupp : ", "Joukkue / pelaaja ryhmässä : "};
const LangText Tabelltittel{"Resultater i Pulje : ", "Resultater i Pulje : ", "Results in Group : ",
                            "Resultat i Grupp : ", "Tulokset ryhmässä: "};
const LangText Resultattittel{"Kampresultater i Pulje : ", "Kampresultater i Pulje : ", "Match results in Group : ",
                              "Matchresultat i Grupp : ", "Ottelutulokset ryhmässä: "};
// Result column headers, written by Fyll_Kampresultater for columns 0..3.
const LangText Resultatkolonner[] = {{"Nr", "Nr", "Nr", "Nr", "Nr"},
                                     {"Hjemmelag", "Hjemmehold", "Home Team", "Hemmalag", "Kotijoukkue"},
                                     {"Bortelag", "Bortehold", "Away Team", "Bortalag", "Vierasjoukkue"},
                                     {"Resultat", "Res.", "Result", "Res.", "Tulos"}};

// Localised texts are written only when the language maps to a Lang other than Other.
bool kjent(const QString& sprak)
{
    return langOf(sprak, Chinese::None) != Lang::Other;
}

// Creates a centred, grey-backed title field that takes focus only by click. It is parented to its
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

// The design area is 31830 x 17580, and every rectangle passed to legg below uses those units.
VisResultat2::VisResultat2(AppState& state, MessageService& meldinger, Klokke& klokke)
    : Visningsvindu(state, meldinger, klokke, QStringLiteral("VisResultat2")), m_oppsett(QSize(31830, 17580))
{
    DisplayState& d = m_state.display;
    setWindowTitle(QStringLiteral("Vis Resultater på Full HD Skjerm (1920x1080)"));

    // The four panels sit side by side, 7080 apart. The per-index tables give each panel its own
    // child offsets; for example, panel 2's standings grid starts at x 0.
    const QPoint panel[] = {{120, 120}, {7200, 120}, {14280, 120}, {21360, 120}};
    const int text23X[] = {600, 600, 480, 600};
    const int grid1X[] = {120, 120, 0, 120};
    const int text1X[] = {840, 840, 1200, 1080};
    const int grid2X[] = {600, 360, 360, 360};
    const int grid2B[] = {6225, 6225, 6345, 6465};
    const Qt::Alignment m = Qt::AlignHCenter, v = Qt::AlignLeft;
    for (std::size_t i = 0; i < 4; ++i) {
        auto* p = new QFrame(this);
        p->setObjectName(QStringLiteral("SSPanel%1").arg(i + 1));
        p->setFrameStyle(QFrame::Panel | QFrame::Raised);
        p->setLineWidth(2);
        p->setAutoFillBackground(true);
        QPalette pp = p->palette();
        pp.setColor(QPalette::Window, bgr(0xE0E0E0));
        p->setPalette(pp);
        m_oppsett.legg(p, QRect(panel[i], QSize(i == 2 ? 7005 : 7000, 15360)));
        SSPanel[i] = p;
        Text2[i] = tittelfelt(p, QStringLiteral("Text2_%1").arg(i), QStringLiteral("Text2"), 14.25);
        Text3[i] = tittelfelt(p, QStringLiteral("Text3_%1").arg(i), QStringLiteral("Text3"), 14.25);
        m_oppsett.legg(Text2[i], QRect(text23X[i], 120, 5500, 450));
        m_oppsett.legg(Text3[i], QRect(text23X[i], 600, 5500, 450));
        // Standings grid with five columns plus a merkekolonne of width 400. Panel 3 uses Arial
        // Narrow, and only panel 0's grid gets a different fifth colour in settFarger.
        auto* g = new Visningsgrid(
            QStringLiteral("MSFlexGrid1_%1").arg(i),
            {{400, m}, {2850, v}, {850, m}, {1000, m}, {850, m}, Visningsgrid::merkekolonne(400)}, p);
        QFont gf(i == 3 ? QStringLiteral("Arial Narrow") : QStringLiteral("Arial"));
        gf.setPointSizeF(8.25);
        g->setFont(gf);
        g->settFarger(bgr(0xE0E0E0), bgr(0x400000), bgr(0xC0C000), bgr(0x000040),
                      i == 0 ? bgr(0x800000) : bgr(0xC0C0C0));
        g->settFyllFlate(true);
        m_oppsett.legg(g, QRect(grid1X[i], 1080, i == 2 ? 6825 : 6705, 4650));
        MSFlexGrid1[i] = g;
        Text1[i] = tittelfelt(p, QStringLiteral("Text1_%1").arg(i), QStringLiteral("Text1"), 12);
        m_oppsett.legg(Text1[i], QRect(text1X[i], 6000, 5000, 405));
        // One result grid per panel, holding all of that pool's results. Two of its colours come
        // from this window's palette.
        auto* r
            = new Visningsgrid(QStringLiteral("MSFlexGrid2_%1").arg(i), {{450, m}, {2250, v}, {2250, v}, {800, m}}, p);
        QFont rf(QStringLiteral("Arial"));
        rf.setPointSizeF(i == 0 ? 8.25 : 9.75);
        r->setFont(rf);
        r->settFarger(bgr(0xE0E0E0), palette().color(QPalette::WindowText), bgr(0xC0C000),
                      palette().color(QPalette::ButtonText), bgr(0xC0C0C0));
        // The size passed to legg matches the grid font: 8.25 for panel 0 and 9.75 for the others.
        m_oppsett.legg(r, QRect(grid2X[i], 6480, grid2B[i], 8775), i == 0 ? 8.25 : 9.75);
        MSFlexGrid2[i] = r;
    }

    // Below the panels, outside the visible area of the maximised window.
    SSCommand1 = new QPushButton(QString::fromUtf8(KarusellVedLast.no), this);
    SSCommand1->setObjectName(QStringLiteral("SSCommand1"));
    QFont bf(QStringLiteral("Arial"));
    bf.setPointSizeF(9.75);
    bf.setBold(true);
    SSCommand1->setFont(bf);
    m_oppsett.legg(SSCommand1, QRect(28800, 19440, 2055, 855));
    // The interval choices also lie beyond the design width. Nothing here reads which one is
    // checked; they only receive texts.
    const QRect valgplass[]
        = {{31200, 19440, 855, 315}, {31200, 19920, 855, 255}, {32280, 19440, 855, 315}, {32280, 19800, 855, 375}};
    for (int i = 0; i < 4; ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(Intervaller[i].no), this);
        o->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        o->setAccessibleName(o->text());
        m_oppsett.legg(o, valgplass[i]);
        Option[std::size_t(i)] = o;
    }
    Option[0]->setChecked(true);
    C_FlerePuljer = new QPushButton(QString::fromUtf8(FlerePuljer.no), this);
    C_FlerePuljer->setObjectName(QStringLiteral("C_FlerePuljer"));
    m_oppsett.legg(C_FlerePuljer, QRect(33480, 19440, 1695, 855));
    // "Ferdig" remains only with an unknown language; otherwise StoppVisning replaces it.
    C_OK = new QPushButton(QStringLiteral("Ferdig"), this);
    C_OK->setObjectName(QStringLiteral("C_OK"));
    m_oppsett.legg(C_OK, QRect(35640, 19200, 1935, 1095));
    connect(SSCommand1, &QPushButton::clicked, this,
            [this] { runGuarded(m_state, m_meldinger, [this] { SSCommand1_Click(); }); });
    connect(C_FlerePuljer, &QPushButton::clicked, this,
            [this] { runGuarded(m_state, m_meldinger, [this] { C_FlerePuljer_Click(); }); });
    connect(C_OK, &QPushButton::clicked, this, &QWidget::close);

    // Load.
    plasserEkstern();
    // Computed once at load. C_FlerePuljer_Click reuses this value, so a later change to
    // d.admin.intervall reaches only SSCommand1_Click.
    d.VisIntervall = sideintervall(d.admin.intervall);
    const QString& sprak = m_state.Sprak;
    if (kjent(sprak)) {
        setWindowTitle(tekst(sprak, Vindustittel));
        SSCommand1->setText(tekst(sprak, KarusellVedLast));
        C_FlerePuljer->setText(tekst(sprak, FlerePuljer));
        C_OK->setText(tekst(sprak, StoppVisning));
        for (int i = 0; i < 4; ++i)
            Option[std::size_t(i)]->setText(tekst(sprak, Intervaller[i]));
    }
    // The window is resized to the design size before the first bruk, so the children are laid out
    // for that size.
    resize(m_oppsett.designstorrelse());
    m_oppsett.bruk(size(), true);
}

// Reapplies the layout to each new size after the base class has handled the event.
void VisResultat2::resizeEvent(QResizeEvent* e)
{
    Visningsvindu::resizeEvent(e);
    m_oppsett.bruk(size(), true);
}

void VisResultat2::Form_Activate()
{
    DisplayState& d = m_state.display;
    // Paging restarts at position 1. SSCommand1_Click starts the timer when VisningTimerAktiv is
    // false. The flag is then cleared regardless, so the next toggle again takes the start branch.
    d.VisningPosisjon = 1;
    Fyll_Seks_Puljer2();
    SSCommand1_Click();
    d.VisningTimerAktiv = false;
}

// Sets a fixed interval of 65000 regardless of d.admin.intervall, without touching
// VisningTimerAktiv or the button.
void VisResultat2::Start_Karusell_Standard()
{
    Timer1().settIntervall(65000);
}

// Toggles on d.VisningTimerAktiv: starting uses sideintervall(d.admin.intervall), and stopping
// sets 0. The button then names the next action in the matching colour, and C_FlerePuljer is
// enabled only while stopped.
void VisResultat2::SSCommand1_Click()
{
    DisplayState& d = m_state.display;
    const bool start = !d.VisningTimerAktiv;
    if (start) {
        Timer1().settIntervall(sideintervall(d.admin.intervall));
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
    C_FlerePuljer->setEnabled(!start);
}

void VisResultat2::C_FlerePuljer_Click()
{
    // Sets the timer to the VisIntervall fixed at load, then shows the next page.
    Timer1().settIntervall(m_state.display.VisIntervall);
    Fyll_Seks_Puljer2();
}

// Unlike the three-panel window, every result goes into the panel's single grid. The grid is
// cleared and its headers are rewritten on each call, localised only for a known language.
void VisResultat2::Fyll_Kampresultater(std::size_t i, const std::vector<QStringList>& resultater)
{
    Visningsgrid* r = MSFlexGrid2[i];
    r->tomTilOverskrift();
    const QString& sprak = m_state.Sprak;
    if (kjent(sprak)) {
        for (int k = 0; k < 4; ++k)
            r->settOverskrift(k, tekst(sprak, Resultatkolonner[k]));
    }
    for (const QStringList& rad : resultater)
        r->leggTilRad(rad);
}

void VisResultat2::Fyll_Seks_Puljer2()
{
    // Panel mode, with the table in standard order.
    fyll(true, Tabellorden::Standard);
}

void VisResultat2::Fyll_Seks_Puljer2_UtenPaneler()
{
    // Without panels: the table comes in UtenNr order and SSPanel visibility is left alone.
    fyll(false, Tabellorden::UtenNr);
}

void VisResultat2::fyll(bool panelvisning, Tabellorden orden)
{
    DisplayState& d = m_state.display;
    // lesSide reads the page at d.VisningPosisjon, continuing after m_sistePulje, with the rows in
    // the given order.
    const Sidefyll f = lesSide(m_state, Sidevariant::VisResultat2, d.VisningPosisjon, m_sistePulje, orden);
    // Every grid and Text1 is hidden and all title fields are emptied up front. Any field not
    // filled below stays blank.
    for (std::size_t i = 0; i < 4; ++i) {
        MSFlexGrid1[i]->hide();
        MSFlexGrid2[i]->hide();
        Text1[i]->hide();
        Text2[i]->clear();
        Text3[i]->clear();
    }
    // Panels 1..3 are shown again. Panel 0 is never hidden by this method.
    if (panelvisning)
        for (std::size_t i = 1; i < 4; ++i)
            SSPanel[i]->show();
    // When f.vandret is false, the method stops here. Panels may be visible, but all grids stay
    // hidden and the position is kept.
    if (!f.vandret)
        return;
    m_sistePulje = f.side.sistePulje;
    const QString& sprak = m_state.Sprak;
    // Only an exact match with SprakNorsk gives Norwegian in the panel-less headers; any other
    // language gets English.
    const bool norsk = sprak == SprakNorsk;
    for (std::size_t i = 0; i < 4; ++i) {
        const Puljeside& p = f.felt[i];
        // A Skjult field hides its panel and all later ones, never panel 0, because the inner loop
        // starts at max(i, 1). For example, if field 2 is Skjult, SSPanel[2] and SSPanel[3] are
        // hidden.
        if (p.felt.visning == Feltvisning::Skjult) {
            if (panelvisning)
                for (std::size_t j = std::max<std::size_t>(i, 1); j < 4; ++j)
                    SSPanel[j]->hide();
            break;
        }
        // A non-pool field ends the page and leaves its panel without grids.
        if (p.felt.visning != Feltvisning::Pulje)
            break;
        Visningsgrid* g = MSFlexGrid1[i];
        g->tomTilOverskrift();
        const QString n = QString::number(p.felt.pulje);
        // Without panels, the headers use fixed texts. With panels they are localised, and with an
        // unknown language neither branch writes anything.
        if (!panelvisning) {
            g->settOverskrift(0, QStringLiteral("PL."));
            g->settOverskrift(1, norsk ? QStringLiteral("Spiller/lag") : QStringLiteral("Player/Team"));
            g->settOverskrift(2, norsk ? QStringLiteral("Kamper") : QStringLiteral("Matches"));
            g->settOverskrift(3, norsk ? QStringLiteral("BallPoeng") : QStringLiteral("Score"));
            g->settOverskrift(4, norsk ? QStringLiteral("Poeng") : QStringLiteral("Points"));
            Text2[i]->setText((norsk ? QStringLiteral("Resultater i Pulje : ") : QStringLiteral("Results in Group : "))
                              + n);
            Text1[i]->setText(
                (norsk ? QStringLiteral("Kampresultater i Pulje : ") : QStringLiteral("Matchresults in Group : ")) + n);
        } else if (kjent(sprak)) {
            g->settOverskrift(0, QStringLiteral("Pl"));
            g->settOverskrift(1, tekst(sprak, Puljetittel) + n);
            g->settOverskrift(2, tekst(sprak, Kolonne2));
            g->settOverskrift(3, tekst(sprak, Kolonne3));
            g->settOverskrift(4, tekst(sprak, Kolonne4));
            Text2[i]->setText(tekst(sprak, Tabelltittel) + n);
            Text1[i]->setText(tekst(sprak, Resultattittel) + n);
        }
        // The titles are already written at this point. A pool whose data was not read therefore
        // shows titles over hidden grids.
        if (!p.puljedataLest)
            break;
        // In panel mode the type of play follows the class in brackets, as "klasse  (typeSpill)".
        // Without panels, the class stands alone.
        Text3[i]->setText(panelvisning ? p.klasse + QStringLiteral("  (") + p.typeSpill + QLatin1Char(')') : p.klasse);
        g->show();
        MSFlexGrid2[i]->show();
        Text1[i]->show();
        for (const QStringList& rad : p.tabell)
            g->leggTilRad(rad);
        // If no results were read, the loop stops after the standings. The result grid, already
        // shown, is not refilled.
        if (!p.resultaterLest)
            break;
        Fyll_Kampresultater(i, p.resultater);
    }
    // The next fill continues from f.nyPosisjon. This line is reached only after a moved page.
    d.VisningPosisjon = f.nyPosisjon;
}

} // namespace kv
