/*
 * Shows four chosen pools on the external screen, one raised panel for each, holding a results
 * line, the class and type of game, and the standings; it turns the pages on a timer and has no
 * buttons of its own. The constructor fits the panels to Full HD or to the smaller screen, as
 * fullHd4 says. Form_Activate starts at position 1, fills the first page, toggles the carousel and
 * sets the tournament name; each tick fills the next page. Each fill reads a page through lesSide
 * from the shared position and the last pool shown, writes the new position back, and raises a
 * message when pool data was not read.
 */
#include "display/ui/visresultat4.h"

#include "app/appstate.h"
#include "app/language.h"
#include "app/messageservice.h"

#include <QFrame>
#include <QLineEdit>

namespace kv {

namespace {

const LangText Kolonne2{"Kamper", "Kamper", "Matches", "Matcher", "Ottelut"};
const LangText Kolonne3{"BallPoeng", "BallPoeng", "Score", "BallPoäng", "Pisteet"};
const LangText Kolonne4{"Poeng", "Poeng", "Points", "Poäng", "Pistettä"};
const LangText Puljeoverskrift{"Lag/Spillere i Pulje : ", "Hold/Spillere i Pulje : ", "Teams/Players in group : ",
                               "Lag/Spelare i Grupp : ", "Joukkue / pelaaja ryhmässä : "};
const LangText Resultatlinje{"Resultater i Pulje : ", "Resultater i Pulje : ", "Results in Group : ",
                             "Resultat i Grupp : ", "Tulokset ryhmässä: "};

// True when langOf recognises the language; otherwise the fill sets no headings and leaves Text2
// empty.
bool kjent(const QString& sprak)
{
    return langOf(sprak, Chinese::None) != Lang::Other;
}

// A centred, click-focused field on a light grey base; its object name also serves as its
// accessible name.
QLineEdit* tekstfelt(QWidget* forelder, const QString& navn, const QString& designtekst)
{
    auto* t = new QLineEdit(designtekst, forelder);
    t->setObjectName(navn);
    t->setAccessibleName(navn);
    t->setAlignment(Qt::AlignCenter);
    t->setFocusPolicy(Qt::ClickFocus);
    QPalette p = t->palette();
    p.setColor(QPalette::Base, bgr(0xE0E0E0));
    t->setPalette(p);
    return t;
}

} // namespace

VisResultat4::VisResultat4(AppState& state, MessageService& meldinger, Klokke& klokke)
    : Visningsvindu(state, meldinger, klokke, QStringLiteral("VisResultat4")), m_oppsett(QSize(23130, 15015))
{
    DisplayState& d = m_state.display;
    setWindowTitle(QStringLiteral("VisResultat4"));
    Text1 = tekstfelt(this, QStringLiteral("Text1"), QString());
    Text1->setFont(QFont(QStringLiteral("MS Sans Serif"), 12));
    m_oppsett.legg(Text1, QRect(6600, 0, 9255, 495), 12);

    // Panel corners in design units; tekstX gives each panel its own left offset for its two text
    // lines.
    const QPoint panel[] = {{120, 480}, {13440, 480}, {120, 8280}, {13560, 8280}};
    const int tekstX[] = {1920, 1680, 1560, 1440};
    const Qt::Alignment m = Qt::AlignHCenter;
    for (int k = 0; k < 4; ++k) {
        auto* p = new QFrame(this);
        p->setObjectName(QStringLiteral("SSPanel%1").arg(k + 1));
        p->setFrameStyle(QFrame::Panel | QFrame::Raised);
        p->setLineWidth(2);
        m_oppsett.legg(p, QRect(panel[k], QSize(8655, 6255)));
        SSPanel[std::size_t(k)] = p;
        // The text lines and the grid are children of the panel, so hiding a panel hides its text
        // and grid with it.
        Text2[std::size_t(k)] = tekstfelt(p, QStringLiteral("Text2_%1").arg(k), QStringLiteral("Text2"));
        Text3[std::size_t(k)] = tekstfelt(p, QStringLiteral("Text3_%1").arg(k), QStringLiteral("Text3"));
        for (QLineEdit* t : {Text2[std::size_t(k)], Text3[std::size_t(k)]})
            t->setFont(QFont(QStringLiteral("Arial"), 10));
        m_oppsett.legg(Text2[std::size_t(k)], QRect(tekstX[k], 120, 5500, 330), 10);
        m_oppsett.legg(Text3[std::size_t(k)], QRect(tekstX[k], 480, 5500, 330), 10);
        auto* g = new Visningsgrid(
            QStringLiteral("MSFlexGrid1_%1").arg(k),
            {{400, m}, {3500, Qt::AlignLeft}, {1000, m}, {1400, m}, {950, m}, Visningsgrid::merkekolonne(500)}, p);
        g->setFont(QFont(QStringLiteral("Arial"), 9));
        g->settFyllFlate(true);
        g->hide();
        // The grid sits below the text lines at y 840; the first panel's grid starts at x 240 and
        // the others at 360, and the last is 5205 high instead of 5250.
        m_oppsett.legg(g, QRect(k == 0 ? 240 : 360, 840, 8145, k == 3 ? 5205 : 5250));
        MSFlexGrid1[std::size_t(k)] = g;
    }

    // Load.
    plasserEkstern();
    if (d.admin.fullHd4) {
        setWindowTitle(QStringLiteral("Vis Resultater på Full HD Skjerm (1920 x 1080)"));
    } else {
        setWindowTitle(QStringLiteral("Vis Resultater på Skjerm (1360 x 768)"));
        // Two rows of two panels side by side, none over another; each grid
        // fills its panel below the panel's two text lines.
        const QPoint lav[] = {{50, 600}, {9200, 600}, {50, 5700}, {9200, 5700}};
        for (int k = 0; k < 4; ++k) {
            m_oppsett.flytt(SSPanel[std::size_t(k)], QRect(lav[k], QSize(9000, 5000)));
            // Each grid runs from y 840 to 120 short of the bottom of the 5000-high panel, 5000 -
            // 840 - 120 = 4040 high; the design area becomes 18250 by 10750.
            m_oppsett.flytt(MSFlexGrid1[std::size_t(k)], QRect(k == 0 ? 240 : 360, 840, 8400, 5000 - 840 - 120));
        }
        m_oppsett.settDesign(QSize(9200 + 9000 + 50, 5700 + 5000 + 50));
    }
    d.VisIntervall = sideintervall(d.admin.intervall);
    // The Norwegian entry is null: the title is taken from this table only when the language is
    // neither Norwegian nor unrecognised, and otherwise the title set above stays.
    static const LangText Tittel{
        nullptr, "Vis Resultater på Full HD skærm 1920 x 1080", "Show Results on Full HD skjerm 1920 x 1800",
        "Visa Resultat på Full HD skãrm 1920 x 1080", "Katso tulokset Full HD -näytöllä 1920 x 1080"};
    const Lang l = langOf(m_state.Sprak, Chinese::None);
    if (l != Lang::Norsk && l != Lang::Other)
        setWindowTitle(tekst(m_state.Sprak, Tittel));
    resize(m_oppsett.designstorrelse());
    m_oppsett.bruk(size(), true);
}

void VisResultat4::resizeEvent(QResizeEvent* e)
{
    Visningsvindu::resizeEvent(e);
    m_oppsett.bruk(size(), true);
}

void VisResultat4::Form_Activate()
{
    DisplayState& d = m_state.display;
    d.VisningPosisjon = 1;
    Fyll_Seks_Puljer2();
    Start_Stopp_Karusell();
    d.VisningTimerAktiv = false;
    Text1->setText(m_state.TurneringNavn);
}

// Starts the timer at the admin interval while the shared flag reads stopped, and sets the
// interval to 0 while it reads running.
void VisResultat4::Start_Stopp_Karusell()
{
    DisplayState& d = m_state.display;
    if (!d.VisningTimerAktiv) {
        Timer1().settIntervall(sideintervall(d.admin.intervall));
        d.VisningTimerAktiv = true;
    } else {
        Timer1().settIntervall(0);
        d.VisningTimerAktiv = false;
    }
}

// Every tick comes here: the timer is set to VisIntervall, then the next page is filled.
void VisResultat4::Vis_Flere_Puljer()
{
    Timer1().settIntervall(m_state.display.VisIntervall);
    Fyll_Seks_Puljer2();
}

void VisResultat4::Fyll_Seks_Puljer2()
{
    DisplayState& d = m_state.display;
    const Sidefyll f = lesSide(m_state, Sidevariant::VisResultat4, d.VisningPosisjon, m_sistePulje);
    // Every grid is hidden and both text lines of every panel are cleared before the new page is
    // written.
    for (int k = 0; k < 4; ++k) {
        MSFlexGrid1[std::size_t(k)]->hide();
        Text2[std::size_t(k)]->clear();
        Text3[std::size_t(k)]->clear();
    }
    const QString& sprak = m_state.Sprak;
    // A read that did not advance counts as a failure, and all four panels are then shown empty.
    bool feil = !f.vandret;
    if (f.vandret) {
        m_sistePulje = f.side.sistePulje;
        for (std::size_t k = 0; k < 4; ++k) {
            Visningsgrid* g = MSFlexGrid1[k];
            g->tomTilOverskrift();
            if (kjent(sprak)) {
                g->settOverskrift(0, QStringLiteral("Pl"));
                g->settOverskrift(2, tekst(sprak, Kolonne2));
                g->settOverskrift(3, tekst(sprak, Kolonne3));
                g->settOverskrift(4, tekst(sprak, Kolonne4));
            }
            for (QFrame* p : SSPanel)
                p->show();
            const Puljeside& p = f.felt[k];
            // For example, when the third field is not a pool, panels 2 and 3 are hidden and
            // panels 0 and 1 keep their pools.
            if (p.felt.visning != Feltvisning::Pulje) {
                // The chosen pools ran out: the panels from here on go.
                for (std::size_t j = k; j < 4; ++j)
                    SSPanel[j]->hide();
                break;
            }
            const QString n = QString::number(p.felt.pulje);
            if (kjent(sprak)) {
                g->settOverskrift(1, tekst(sprak, Puljeoverskrift) + n);
                Text2[k]->setText(tekst(sprak, Resultatlinje) + n);
            }
            // Unread data stops the page with this panel's heading and Text2 set but its grid
            // hidden and Text3 empty, and it raises the message below.
            if (!p.puljedataLest) {
                feil = true;
                break;
            }
            Text3[k]->setText(p.klasse + QStringLiteral("  (") + p.typeSpill + QLatin1Char(')'));
            g->show();
            for (const QStringList& rad : p.tabell)
                g->leggTilRad(rad);
        }
    } else {
        for (QFrame* p : SSPanel)
            p->show();
    }
    // The position is written back in both branches, a failed read included.
    d.VisningPosisjon = f.nyPosisjon;
    if (feil) {
        // The page timer waits while the message is up, so that messages do not pile up.
        const int intervall = Timer1().intervall();
        Timer1().settIntervall(0);
        m_meldinger.show(MsgIcon::None, QString(),
                         QStringLiteral("Velg: Innlegging Resultater først, prøv deretter på nytt!"));
        // The saved interval is put back only if the window is still visible after the message;
        // otherwise the timer stays at 0.
        if (isVisible())
            Timer1().settIntervall(intervall);
    }
}

} // namespace kv
