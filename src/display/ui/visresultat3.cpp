/*
 * Shows the standings of the chosen pools on the external screen, six grids to a page, and turns
 * the pages on a timer. The constructor fits the grids to Full HD or to the smaller screen, as the
 * admin choice fullHd6 says. Form_Activate starts at position 1, fills the first page and toggles
 * the carousel; each tick and each press of C_FlerePuljer fills the next page. Each fill reads its
 * page through lesSide from the shared DisplayState position and the last pool shown, then writes
 * the new position back, so successive calls walk through the pools.
 */
#include "display/ui/visresultat3.h"

#include "app/appstate.h"
#include "app/language.h"
#include "app/errorboundary.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kv {

namespace {

// Headings for grid columns 2 to 4 and the pool label, one text per language; tekst picks the
// entry for the current language.
const LangText Kolonne2{"Kamper", "Kamper", "Matches", "Matcher", "Taistelut"};
const LangText Kolonne3{"BallPoeng", "BallPoeng", "Score", "BallPoäng", "Pisteet"};
const LangText Kolonne4{"Poeng", "Poeng", "Points", "Poäng", "Pistettä"};
const LangText Puljeord{"Pulje : ", "Pulje : ", "Group : ", "Grupp : ", "Ryhmässä: "};

// True when langOf recognises the language; with any other language the fill skips every
// settOverskrift call.
bool kjent(const QString& sprak)
{
    return langOf(sprak, Chinese::None) != Lang::Other;
}

} // namespace

// m_oppsett places each widget by a rectangle in design units against a 24000 by 15735 area, and
// bruk then fits them to the window's size.
VisResultat3::VisResultat3(AppState& state, MessageService& meldinger, Klokke& klokke)
    : Visningsvindu(state, meldinger, klokke, QStringLiteral("VisResultat3")), m_oppsett(QSize(24000, 15735))
{
    DisplayState& d = m_state.display;
    setWindowTitle(QStringLiteral("VisResultat3"));

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(QStringLiteral("Turnering"));
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setFocusPolicy(Qt::ClickFocus);
    Text1->setFont(QFont(QStringLiteral("Arial"), 12));
    QPalette tp = Text1->palette();
    tp.setColor(QPalette::Base, bgr(0xE0E0E0));
    Text1->setPalette(tp);
    m_oppsett.legg(Text1, QRect(7800, 120, 7575, 495), 12);

    // Two rows of three grids; the top row starts at y 840, below the name field, which ends at
    // 120 + 495 = 615.
    const QRect plass[] = {{120, 840, 7608, 6930},  {7800, 840, 7608, 6930},  {15480, 840, 7605, 6810},
                           {120, 8760, 7608, 6930}, {7800, 8760, 7608, 6930}, {15600, 8760, 7605, 6930}};
    const Qt::Alignment m = Qt::AlignHCenter;
    for (int k = 0; k < 6; ++k) {
        auto* g = new Visningsgrid(
            QStringLiteral("MSFlexGrid1_%1").arg(k),
            {{400, m}, {2300, Qt::AlignLeft}, {700, m}, {1000, m}, {700, m}, Visningsgrid::merkekolonne(200)}, this);
        g->setFont(QFont(QStringLiteral("Arial"), 9));
        g->settFyllFlate(true);
        g->hide();
        m_oppsett.legg(g, plass[k]);
        MSFlexGrid1[std::size_t(k)] = g;
    }

    // Beyond the window's design width: out of the public's sight.
    auto knapp = [this](const char* navn, const char* tekst, const QRect& r) {
        auto* b = new QPushButton(QString::fromUtf8(tekst), this);
        b->setObjectName(QString::fromLatin1(navn));
        m_oppsett.legg(b, r);
        return b;
    };
    SSCommand1 = knapp("SSCommand1", "Start Resultat Karusell", QRect(30480, 19440, 2055, 735));
    C_FlerePuljer = knapp("C_FlerePuljer", "Vis Flere Puljer", QRect(35040, 19440, 1455, 735));
    C_OK = knapp("C_OK", "Ferdig", QRect(36720, 19200, 855, 975));
    const char* valg[] = {"5 sek.", "15 sek.", "30 sek.", "1 min."};
    const QRect valgplass[]
        = {{32760, 19440, 975, 255}, {32760, 19920, 975, 255}, {33840, 19440, 975, 255}, {33840, 19800, 975, 255}};
    for (int i = 0; i < 4; ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(valg[i]), this);
        o->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        o->setAccessibleName(o->text());
        m_oppsett.legg(o, valgplass[i]);
        Option[std::size_t(i)] = o;
    }
    // The 5-second choice starts checked; the timer's interval itself comes from the admin record
    // through sideintervall.
    Option[0]->setChecked(true);
    connect(SSCommand1, &QPushButton::clicked, this,
            [this] { runGuarded(m_state, m_meldinger, [this] { SSCommand1_Click(); }); });
    connect(C_FlerePuljer, &QPushButton::clicked, this,
            [this] { runGuarded(m_state, m_meldinger, [this] { C_FlerePuljer_Click(); }); });
    connect(C_OK, &QPushButton::clicked, this, &QWidget::close);

    // Load.
    plasserEkstern();
    if (d.admin.fullHd6) {
        setWindowTitle(QStringLiteral("Vis Resultater på Full HD Skjerm (1920 x 1080)"));
    } else {
        setWindowTitle(QStringLiteral("Vis Resultater på Skjerm (1360 x 768)"));
        // Low-resolution layout: columns at x 50, 5100 and 10200 and rows at y 800 and 7000, each
        // grid 5000 by 6000; the design area then becomes 10200 + 5000 + 50 = 15250 by 7000 + 6000
        // + 50 = 13050.
        const QPoint lav[] = {{50, 800}, {5100, 800}, {10200, 800}, {50, 7000}, {5100, 7000}, {10200, 7000}};
        for (int k = 0; k < 6; ++k)
            m_oppsett.flytt(MSFlexGrid1[std::size_t(k)], QRect(lav[k], QSize(5000, 6000)));
        // Centred on the left edge of the second grid.
        m_oppsett.flytt(Text1, QRect(5100 - 7575 / 2, 120, 7575, 495));
        // The two rows of grids fill the screen, whatever its size.
        m_oppsett.settDesign(QSize(10200 + 5000 + 50, 7000 + 6000 + 50));
    }
    Text1->setText(m_state.TurneringNavn);
    // VisIntervall is the interval that C_FlerePuljer_Click later sets on the timer.
    d.VisIntervall = sideintervall(d.admin.intervall);
    resize(m_oppsett.designstorrelse());
    m_oppsett.bruk(size(), true);
}

void VisResultat3::resizeEvent(QResizeEvent* e)
{
    Visningsvindu::resizeEvent(e);
    m_oppsett.bruk(size(), true);
}

void VisResultat3::Form_Activate()
{
    DisplayState& d = m_state.display;
    d.VisningPosisjon = 1;
    Fyll_Seks_Puljer2();
    // Takes the start branch while the shared flag reads stopped, and the stop branch while it
    // reads running.
    SSCommand1_Click();
    d.VisningTimerAktiv = false;
}

// The start branch sets the timer to the admin interval and disables C_FlerePuljer, so pages turn
// by hand only while the carousel is stopped; the stop branch sets the interval to 0 and enables
// the button again.
void VisResultat3::SSCommand1_Click()
{
    DisplayState& d = m_state.display;
    QPalette p = SSCommand1->palette();
    if (!d.VisningTimerAktiv) {
        Timer1().settIntervall(sideintervall(d.admin.intervall));
        d.VisningTimerAktiv = true;
        SSCommand1->setText(QStringLiteral("Stopp Resultat Karusell"));
        p.setColor(QPalette::ButtonText, bgr(0x000080));
        C_FlerePuljer->setEnabled(false);
    } else {
        Timer1().settIntervall(0);
        SSCommand1->setText(QStringLiteral("Start Resultat Karusell"));
        p.setColor(QPalette::ButtonText, bgr(0x400000));
        d.VisningTimerAktiv = false;
        C_FlerePuljer->setEnabled(true);
    }
    SSCommand1->setPalette(p);
}

void VisResultat3::C_FlerePuljer_Click()
{
    // Each tick arrives here as well, so the timer is set to VisIntervall before every fill.
    Timer1().settIntervall(m_state.display.VisIntervall);
    Fyll_Seks_Puljer2();
}

void VisResultat3::Fyll_Seks_Puljer2()
{
    DisplayState& d = m_state.display;
    const Sidefyll f = lesSide(m_state, Sidevariant::VisResultat3, d.VisningPosisjon, m_sistePulje);
    // All grids are hidden first, so no grid from an earlier page stays up when this page has
    // fewer pools.
    for (Visningsgrid* g : MSFlexGrid1)
        g->hide();
    // When the read did not advance, every grid stays hidden and the position is kept.
    if (!f.vandret)
        return;
    m_sistePulje = f.side.sistePulje;
    const QString& sprak = m_state.Sprak;
    for (std::size_t k = 0; k < MSFlexGrid1.size(); ++k) {
        Visningsgrid* g = MSFlexGrid1[k];
        g->tomTilOverskrift();
        if (kjent(sprak)) {
            g->settOverskrift(0, QStringLiteral("Pl"));
            g->settOverskrift(2, tekst(sprak, Kolonne2));
            g->settOverskrift(3, tekst(sprak, Kolonne3));
            g->settOverskrift(4, tekst(sprak, Kolonne4));
            g->settOverskrift(5, QStringLiteral("*"));
        }
        const Puljeside& p = f.felt[k];
        // A field that is not a pool ends the page: this grid and the ones after it stay hidden.
        if (p.felt.visning != Feltvisning::Pulje)
            break;
        g->show();
        // A pool whose data was not read keeps a shown grid with only its headings, and the grids
        // after it stay hidden.
        if (!p.puljedataLest)
            break;
        if (kjent(sprak))
            g->settOverskrift(1, tekst(sprak, Puljeord) + QString::number(p.felt.pulje) + QStringLiteral("   (")
                                     + p.typeSpill + QLatin1Char(')'));
        for (const QStringList& rad : p.tabell)
            g->leggTilRad(rad);
    }
    // The next fill, by tick or by button, starts from the position lesSide returned.
    d.VisningPosisjon = f.nyPosisjon;
}

} // namespace kv
