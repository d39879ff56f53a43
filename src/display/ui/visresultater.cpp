/*
 * Builds and runs the on-screen result display. Six standings grids and a hidden frame of interval
 * options and carousel buttons are placed in design units by a Twipsoppsett, which rescales them
 * to the window on every resize. The constructor reads the shared DisplayState to choose the
 * window's size and place and which interval option is checked. Form_Activate fills the first page
 * and toggles the carousel through Set_Timer. Each timer tick then fills the next page through
 * lesSide, which advances VisningPosisjon in DisplayState. The pool list, highest pool and page
 * start left by the last fill feed the printout, and Form_Unload clears VisningPagar.
 */
#include "display/ui/visresultater.h"

#include "shell/ui/vinduhjelp.h"
#include "app/appstate.h"
#include "app/language.h"
#include "display/utskrift.h"
#include "printing/canvas.h"
#include "app/errorboundary.h"

#include <QFrame>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace kv {

namespace {

// Each LangText holds one text per language. The constructor shows the .no entries and replaces
// them through tekst() only when the program's language is recognised.
const LangText Vindustittel{"Resultater i 6 puljer", "Resultater i 6 puljer", "Results in 6 groups",
                            "Resultat i 6 grupper", "Tulokset 6 ryhmässä"};
const LangText KarusellVedLast{"Start Resultat Karusell", "Start Resultat Karusell", "Start Result Carusell",
                               "Starta Resultat Karusell", "Alkutulosten karuselli"};
// Set by settKarusellTekst while the carousel runs; KarusellStopp replaces it when the carousel
// stops.
const LangText KarusellGaar{"Stopp Resultat Karusell", "Stopp Resultat Karusell", "Stop Results Carusell",
                            "Stoppa Resultat Karusell", "Lopeta tulosten karuselli"};
const LangText KarusellStopp{"Start Resultat Karusell", "Start Resultat Karusell", "Start Results Carusell",
                             "Starta Resultat Karusell", "Alkutulosten karuselli"};
const LangText Utskrift{"Utskrift", "Udskrift", "Print", "Utskrift", "Painatus"};
const LangText FlerePuljer{"Vis Flere Puljer", "Vis Flere Puljer", "Show more groups", "Visa Flera Grupper",
                           "Näytä useita ryhmiä"};
const LangText StoppVisning{"Stopp Visning", "Stopp Visning", "Exit Results", "Stoppa Visningen", "Pysäytä näyttö"};
// Given in the order of Option[0..3]. valgtIntervall maps the checked index i to sideintervall(i +
// 1).
const LangText Intervaller[] = {{"5 sek.", "5 sek.", "5 sec.", "5 sek.", "5 sek."},
                                {"15 sek.", "15 sek.", "15 sec.", "15 sek.", "15 sek."},
                                {"30 sek.", "30 sek.", "30 sec.", "30 sek.", "30 sek."},
                                {"1 min.", "1 min.", "1 min.", "1 min.", "1 min."}};

// The grids' headings and the pool title's label.
const LangText Kolonne2{"Kamper", "Kamper", "Matches", "Matcher", "Taistelut"};
const LangText Kolonne3{"BallPoeng", "BallPoeng", "Score", "BallPoäng", "Pisteet"};
const LangText Kolonne4{"Poeng", "Poeng", "Points", "Poäng", "Pistettä"};
const LangText Puljetittel{"Lag/Spillere i Pulje : ", "Hold/Spillere i Pulje : ", "Teams/Players in Group : ",
                           "Lag/Spelare i Grupp : ", "Joukkue / pelaaja ryhmässä: "};

// When langOf does not recognise the language, every button keeps its .no text and
// Fyll_Seks_Puljer2 sets no heading texts on the grids.
bool kjent(const QString& sprak)
{
    return langOf(sprak, Chinese::None) != Lang::Other;
}

// Returns six columns: the five whose headings Fyll_Seks_Puljer2 sets, then a marker column from
// merkekolonne, with widths in the layout's design units. An ongoing display widens column 1 from
// 4400 to 4700, column 3 from 1400 to 1500 and the marker column from 200 to 300.
std::vector<Visningsgrid::Kolonne> kolonner(bool pagar)
{
    const Qt::Alignment m = Qt::AlignHCenter, v = Qt::AlignLeft;
    if (pagar)
        return {{500, m}, {4700, v}, {1200, m}, {1500, m}, {1200, m}, Visningsgrid::merkekolonne(300)};
    return {{500, m}, {4400, v}, {1200, m}, {1400, m}, {1200, m}, Visningsgrid::merkekolonne(200)};
}

} // namespace

// The design size is 20475 x 10335. Every rectangle passed to m_oppsett.legg is in these units,
// and bruk scales them to the real window size.
VisResultater::VisResultater(AppState& state, MessageService& meldinger, Klokke& klokke)
    : Visningsvindu(state, meldinger, klokke, QStringLiteral("VisResultater")), m_oppsett(QSize(20475, 10335))
{
    const DisplayState& d = m_state.display;
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, bgr(0x808080));
    pal.setColor(QPalette::WindowText, bgr(0x400000));
    setPalette(pal);
    setFont(QFont(QStringLiteral("Arial"), 12));

    // Two rows of three grids, each 6600 x 4050. They are spaced 6720 across and 4200 down, so the
    // right edge of the last column is at 13440 + 6600 = 20040, inside the design width.
    const QPoint plass[] = {{0, 120}, {6720, 120}, {13440, 120}, {0, 4320}, {6720, 4320}, {13440, 4320}};
    for (int k = 0; k < 6; ++k) {
        // The column widths are fixed from VisningPagar as it stands at construction.
        auto* g = new Visningsgrid(QStringLiteral("MSFlexGrid1_%1").arg(k), kolonner(d.VisningPagar), this);
        g->setFont(QFont(QStringLiteral("Arial"), 10));
        g->settFarger(bgr(0xE0E0E0), bgr(0x400000), bgr(0xC0C000), bgr(0x000040), bgr(0xC0C0C0));
        g->settFyllFlate(true);
        g->hide();
        m_oppsett.legg(g, QRect(plass[k], QSize(6600, 4050)));
        MSFlexGrid1[std::size_t(k)] = g;
    }

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setAutoFillBackground(true);
    QPalette fp = Frame1->palette();
    fp.setColor(QPalette::Window, bgr(0xC0C0C0));
    Frame1->setPalette(fp);
    m_oppsett.legg(Frame1, QRect(6120, 8400, 5175, 1695));
    const QRect valgplass[]
        = {{1320, 240, 1200, 300}, {1320, 600, 1200, 300}, {1320, 960, 1200, 300}, {1320, 1320, 1200, 300}};
    for (int i = 0; i < 4; ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(Intervaller[i].no), Frame1);
        o->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        o->setAccessibleName(o->text());
        m_oppsett.legg(o, valgplass[i]);
        Option[std::size_t(i)] = o;
    }
    // This keeps one option checked until the interval from the state is applied below.
    Option[0]->setChecked(true);
    auto knapp = [this](QWidget* forelder, const char* navn, const char* tekst, const QRect& r) {
        auto* b = new QPushButton(QString::fromUtf8(tekst), forelder);
        b->setObjectName(QString::fromLatin1(navn));
        m_oppsett.legg(b, r);
        return b;
    };
    SSCommand1 = knapp(Frame1, "SSCommand1", KarusellVedLast.no, QRect(120, 360, 1095, 1335));
    C_FlerePuljer = knapp(Frame1, "C_FlerePuljer", FlerePuljer.no, QRect(4080, 360, 855, 1215));
    C_Print = knapp(Frame1, "C_Print", Utskrift.no, QRect(3120, 720, 855, 855));
    C_Print->hide();
    C_OK = knapp(this, "C_OK", StoppVisning.no, QRect(18600, 8640, 1335, 855));
    // Frame1 stays hidden in this file. Its options still decide the interval that valgtIntervall
    // returns.
    Frame1->hide();

    connect(SSCommand1, &QPushButton::clicked, this,
            [this] { runGuarded(m_state, m_meldinger, [this] { SSCommand1_Click(); }); });
    connect(C_FlerePuljer, &QPushButton::clicked, this,
            [this] { runGuarded(m_state, m_meldinger, [this] { C_FlerePuljer_Click(); }); });
    // This is not wrapped in runGuarded, because it only closes the window through
    // lukkArbeidsvindu.
    connect(C_OK, &QPushButton::clicked, this, [this] { C_OK_Click(); });
    connect(C_Print, &QPushButton::clicked, this,
            [this] { runGuarded(m_state, m_meldinger, [this] { Print_Seks_Puljer(); }); });

    // Load.
    setWindowTitle(m_state.TurneringNavn);
    C_OK->hide();
    // There are three placements. An ongoing display shows the stop button and takes a fixed size
    // at the top-left corner. With automatic moving, the window goes to the external screen.
    // Otherwise it keeps its design size, with its left edge at half the primary screen's width,
    // or at 0 when there is no primary screen.
    if (d.VisningPagar) {
        C_OK->show();
        resize(px(18200), px(8605));
        plasserNormalt(QPoint(px(10), px(10)));
    } else if (d.admin.automatiskFlytting) {
        plasserEkstern();
    } else {
        const QScreen* s = QGuiApplication::primaryScreen();
        resize(m_oppsett.designstorrelse());
        plasserNormalt(QPoint(s ? s->geometry().width() / 2 : 0, px(25)));
    }
    // intervall must be 1..4 because it indexes Option directly. When the display was started from
    // the table dialog, the visTabell interval replaces the admin one and the more-pools button is
    // hidden.
    Option[std::size_t(d.admin.intervall - 1)]->setChecked(true);
    if (d.ValgFraVisTabell) {
        Option[std::size_t(d.visTabell.intervall - 1)]->setChecked(true);
        C_FlerePuljer->hide();
    } else {
        Option[std::size_t(d.admin.intervall - 1)]->setChecked(true);
        C_FlerePuljer->show();
    }
    const QString& sprak = m_state.Sprak;
    if (kjent(sprak)) {
        setWindowTitle(tekst(sprak, Vindustittel));
        SSCommand1->setText(tekst(sprak, KarusellVedLast));
        C_Print->setText(tekst(sprak, Utskrift));
        C_FlerePuljer->setText(tekst(sprak, FlerePuljer));
        C_OK->setText(tekst(sprak, StoppVisning));
        for (int i = 0; i < 4; ++i)
            Option[std::size_t(i)]->setText(tekst(sprak, Intervaller[i]));
    }
    // Places every widget for the size chosen above. resizeEvent repeats this on each later
    // resize.
    m_oppsett.bruk(size(), true);
}

void VisResultater::resizeEvent(QResizeEvent* e)
{
    Visningsvindu::resizeEvent(e);
    m_oppsett.bruk(size(), true);
}

void VisResultater::Form_Activate()
{
    DisplayState& d = m_state.display;
    // The display starts again from position 1. VisFraPulje takes entry 1 of the pool list as the
    // last fill left it, which is 0 before any page has been read.
    d.VisningPosisjon = 1;
    d.VisFraPulje = m_puljeliste[1];
    Fyll_Seks_Puljer2();
    // SSCommand1_Click toggles the carousel, so it starts only if VisningTimerAktiv is clear at
    // this point.
    SSCommand1_Click();
    // This applies to an ongoing display of a pool range whose ends differ by less than six. For
    // example, 1 to 6 (difference 5) takes this path and gets a 65000 ms interval, while 1 to 7
    // does not.
    if (d.VisningPagar && d.VisPuljeValg == 1 && d.VisTilPulje - d.VisFraPulje < 6)
        Start_Karusell_Standard();
    // Because the flag is cleared after the start, the next Set_Timer call takes its starting
    // branch again.
    d.VisningTimerAktiv = false;
}

void VisResultater::Timer1_Timer()
{
    // Each tick shows the next page, at the interval set by Set_Timer or Start_Karusell_Standard.
    C_FlerePuljer_Click();
}

void VisResultater::C_FlerePuljer_Click()
{
    Fyll_Seks_Puljer2();
}

void VisResultater::C_OK_Click()
{
    lukkArbeidsvindu(this);
}

void VisResultater::Form_Unload()
{
    // The constructor reads this shared flag, so the next VisResultater is laid out as a display
    // that is not ongoing.
    m_state.display.VisningPagar = false;
}

void VisResultater::SSCommand1_Click()
{
    Set_Timer();
}

void VisResultater::Start_Karusell_Standard()
{
    Timer1().settIntervall(65000);
}

int VisResultater::valgtIntervall() const
{
    // The first checked option wins. With none checked the result is 0, and Set_Timer then leaves
    // the timer's interval as it was.
    for (int i = 0; i < 4; ++i)
        if (Option[std::size_t(i)]->isChecked())
            return sideintervall(i + 1);
    return 0;
}

void VisResultater::settKarusellTekst(bool gaar)
{
    // The text changes only for a recognised language. The colour and the two buttons change in
    // every case, so printing and more-pools can't be used while the carousel runs.
    if (kjent(m_state.Sprak))
        SSCommand1->setText(tekst(m_state.Sprak, gaar ? KarusellGaar : KarusellStopp));
    QPalette p = SSCommand1->palette();
    p.setColor(QPalette::ButtonText, gaar ? bgr(0x000080) : bgr(0x400000));
    SSCommand1->setPalette(p);
    C_Print->setEnabled(!gaar);
    C_FlerePuljer->setEnabled(!gaar);
}

void VisResultater::Set_Timer()
{
    DisplayState& d = m_state.display;
    // The shared flag decides the direction, so any window that sets VisningTimerAktiv changes
    // what the next call does.
    if (!d.VisningTimerAktiv) {
        if (const int ms = valgtIntervall())
            Timer1().settIntervall(ms);
        d.VisningTimerAktiv = true;
        settKarusellTekst(true);
    } else {
        Timer1().settIntervall(0);
        settKarusellTekst(false);
        d.VisningTimerAktiv = false;
    }
}

void VisResultater::Fyll_Seks_Puljer2()
{
    DisplayState& d = m_state.display;
    // lesSide reads the page at VisningPosisjon, given the highest pool of the previous page. When
    // vandret is false, every grid stays hidden and the position, list and page start keep their
    // old values.
    const Sidefyll f = lesSide(m_state, Sidevariant::VisResultater, d.VisningPosisjon, m_sistePulje);
    for (Visningsgrid* g : MSFlexGrid1)
        g->hide();
    if (!f.vandret)
        return;
    m_puljeliste = f.side.puljeliste;
    m_sistePulje = f.side.sistePulje;
    m_sidestart = f.side.startPosisjon;
    const QString& sprak = m_state.Sprak;
    for (std::size_t k = 0; k < MSFlexGrid1.size(); ++k) {
        Visningsgrid* g = MSFlexGrid1[k];
        g->tomTilOverskrift();
        if (kjent(sprak)) {
            g->settOverskrift(0, QStringLiteral("Pl"));
            g->settOverskrift(2, tekst(sprak, Kolonne2));
            g->settOverskrift(3, tekst(sprak, Kolonne3));
            g->settOverskrift(4, tekst(sprak, Kolonne4));
        }
        const Puljeside& p = f.felt[k];
        // The first field that is not a pool ends the page, so that grid and every grid after it
        // stay hidden. For example, a page of three pools leaves grids 3 to 5 hidden.
        if (p.felt.visning != Feltvisning::Pulje)
            break;
        g->show();
        // A pool whose data was not read is shown without its title or rows, and it ends the page.
        if (!p.puljedataLest)
            break;
        if (kjent(sprak))
            g->settOverskrift(1, tekst(sprak, Puljetittel) + QString::number(p.felt.pulje) + QStringLiteral("   (")
                                     + p.typeSpill + QLatin1Char(')'));
        for (const QStringList& rad : p.tabell)
            g->leggTilRad(rad);
    }
    d.VisningPosisjon = f.nyPosisjon;
    const int n = f.nyPosisjon;
    // The next page's first pool is looked up only for positions 1..50, which lie inside the
    // 51-entry list. Any other position gives 0.
    m_sidepulje = n >= 1 && n <= 50 ? m_puljeliste[std::size_t(n)] : 0;
}

void VisResultater::Fyll_Seks_Puljer_Fortlopende()
{
    // This fill is steered by m_sidepulje and leaves VisningPosisjon unchanged.
    const Fortlopende f = lesFortlopende(m_state, m_sidepulje);
    for (Visningsgrid* g : MSFlexGrid1)
        g->hide();
    // The loop stops at six fields, or earlier when lesFortlopende returns fewer.
    for (std::size_t k = 0; k < f.felt.size() && k < MSFlexGrid1.size(); ++k) {
        const Puljeside& p = f.felt[k];
        Visningsgrid* g = MSFlexGrid1[k];
        g->tomTilOverskrift();
        // These headings are fixed texts, whatever the language.
        g->settOverskrift(0, QStringLiteral("PL."));
        g->settOverskrift(2, QStringLiteral("Kamper"));
        g->settOverskrift(3, QStringLiteral("Mål"));
        g->settOverskrift(4, QStringLiteral("Poeng"));
        g->show();
        if (!p.puljedataLest)
            break;
        g->settOverskrift(1, QStringLiteral("Pulje : ") + QString::number(p.felt.pulje) + QStringLiteral("  - Klasse: ")
                                 + p.klasse);
        for (const QStringList& rad : p.tabell)
            g->leggTilRad(rad);
    }
    m_sidepulje = f.nestePulje;
}

void VisResultater::Print_Seks_Puljer()
{
    // When skriverflate is unset or returns a null canvas, nothing is printed.
    if (!skriverflate)
        return;
    const std::shared_ptr<Canvas> flate = skriverflate();
    if (!flate)
        return;
    Visningsliste liste;
    // Hands over the page state stored by the last fill, so the printout starts from the pool list
    // of the page on screen.
    liste.puljeliste = m_puljeliste;
    liste.sistePulje = m_sistePulje;
    liste.startPosisjon = m_sidestart;
    // The printout returns a position, and the display reads its next page from there.
    m_state.display.VisningPosisjon
        = kv::Print_Seks_Puljer(m_state, m_meldinger, *flate, liste, QDateTime(m_state.today(), QTime::currentTime()));
    flate->close();
}

} // namespace kv
