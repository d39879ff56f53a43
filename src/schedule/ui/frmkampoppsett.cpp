#include "schedule/ui/frmkampoppsett.h"

#include "shell/ui/vinduhjelp.h"
#include "app/appstate.h"
#include "app/errorboundary.h"
#include "app/language.h"
#include "app/messageservice.h"
#include "app/numtext.h"
#include "database/database.h"
#include "schedule/baneliste.h"
#include "schedule/baner.h"
#include "schedule/kampoppsettcup.h"
#include "schedule/kampoppsettlagring.h"
#include "schedule/kampoppsettliste.h"
#include "schedule/kampoppsettpulje.h"
#include "schedule/oppsetttekster.h"
#include "schedule/tidssteg.h"
#include "shell/ui/guarded.h"
#include "shell/ui/hovedmeny2.h"
#include "shell/ui/vinduhjelp.h"
#include "standings/standings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

const QColor Bakgrunn(0xE0, 0xE0, 0xE0);

// The longest line a listing writes: number, teams, the result column and
// the match time.
constexpr int ListeLinjeTegn = 78;

int px(double twips)
{
    return int(std::lround(twips / 15.0));
}

// A box that only its arrows change: shown greyed, as a value and not a field.
QLineEdit* lagTidsboks(const char* navn, const QString& etikett, QWidget* parent)
{
    QLineEdit* t = lagTekst(navn, etikett, parent);
    t->setReadOnly(true);
    t->setEnabled(false);
    t->setFixedWidth(52);
    t->setAlignment(Qt::AlignCenter);
    return t;
}

// A box with its arrows beside it.
QHBoxLayout* medPiler(QLineEdit* boks, Spinner* piler)
{
    auto* l = new QHBoxLayout;
    l->setSpacing(1);
    l->addWidget(boks);
    l->addWidget(piler);
    l->addStretch(1);
    return l;
}

// A list that asks for a width of its own choosing where the layout has room.
class Listeboks : public QListWidget {
public:
    using QListWidget::QListWidget;
    QSize sizeHint() const override
    {
        const QSize h = QListWidget::sizeHint();
        return {std::max(h.width(), onsketBredde), h.height()};
    }
    int onsketBredde = 0;
};

} // namespace

Spinner::Spinner(const QString& navn, const QString& etikett, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(navn);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    opp = new QToolButton(this);
    opp->setObjectName(QStringLiteral("opp"));
    opp->setArrowType(Qt::UpArrow);
    opp->setAccessibleName(etikett + QStringLiteral(" opp"));
    ned = new QToolButton(this);
    ned->setObjectName(QStringLiteral("ned"));
    ned->setArrowType(Qt::DownArrow);
    ned->setAccessibleName(etikett + QStringLiteral(" ned"));
    for (QToolButton* b : {opp, ned}) {
        b->setFixedSize(18, 11);
        b->setAutoRepeat(true);
        l->addWidget(b);
    }
}

frmKampOppsett::frmKampOppsett(AppState& state, MessageService& meldinger, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
    , m_meldinger(meldinger)
{
    setObjectName(QStringLiteral("frmKampOppsett"));
    setWindowTitle(QStringLiteral("KampOppsett"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Bakgrunn);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x60, 0x60, 0x60));
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor(0x40, 0x40, 0x40));
    setPalette(pal);
    lagKontroller();
    kobleKontroller();
    lagToPuljerFane();
    ordneTabRekke();
    innstillingerFraKontroller();
    // A load that fails here (the file locked, say) is left to the activation
    // that follows as the window is shown: it loads again and tells why when
    // that fails too. One failure, one message.
    try {
        lastInn();
    } catch (const std::exception&) {
        m_ikkeLastet = true;
    }

    // Another tournament is not this window's: it closes without storing.
    connect(&m_state.tournament, &Tournament::tournamentReplaced, this, &frmKampOppsett::lukkUtenLagring);
}

frmKampOppsett::~frmKampOppsett() = default;

ScheduleSettings& frmKampOppsett::inn() const
{
    return m_state.schedule.Innstillinger;
}

void frmKampOppsett::lagKontroller()
{
    // ---- the top band
    auto* Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    Label1 = lagEtikett("Label1", QStringLiteral("Starttid (0000-2400)"), Frame1);
    Text1 = lagTidsboks("Text1", QStringLiteral("Starttid"), Frame1);
    Spin1 = new Spinner(QStringLiteral("Spin1"), QStringLiteral("Starttid"), Frame1);
    Label2 = lagEtikett("Label2", QStringLiteral("Intervall (0-200 min)"), Frame1);
    Text2 = lagTidsboks("Text2", QStringLiteral("Intervall"), Frame1);
    Spin2 = new Spinner(QStringLiteral("Spin2"), QStringLiteral("Intervall"), Frame1);
    F_Pause1 = lagRamme("F_Pause1", QStringLiteral("Pause 1. dag "), Frame1);
    Label6 = lagEtikett("Label6", QStringLiteral("Start pause:"), F_Pause1);
    Text5 = lagTidsboks("Text5", QStringLiteral("Start pause 1. dag"), F_Pause1);
    Spin3 = new Spinner(QStringLiteral("Spin3"), QStringLiteral("Start pause 1. dag"), F_Pause1);
    Label7 = lagEtikett("Label7", QStringLiteral("Varighet:0-200 min."), F_Pause1);
    Text6 = lagTidsboks("Text6", QStringLiteral("Varighet pause 1. dag"), F_Pause1);
    Spin4 = new Spinner(QStringLiteral("Spin4"), QStringLiteral("Varighet pause 1. dag"), F_Pause1);
    Label5 = lagEtikett("Label5", QStringLiteral("Type Turnering:"), Frame1);
    T_TypeSpill = new QComboBox(Frame1);
    T_TypeSpill->setObjectName(QStringLiteral("T_TypeSpill"));
    T_TypeSpill->setAccessibleName(QStringLiteral("Type turnering"));
    T_TypeSpill->setEditable(true);
    T_TypeSpill->lineEdit()->setReadOnly(true);
    T_TypeSpill->setInsertPolicy(QComboBox::NoInsert);
    T_TypeSpill->setMinimumWidth(120);
    L_Bane = lagEtikett("L_Bane", QStringLiteral("Bane :"), Frame1);
    Bane = lagTekst("Bane", QStringLiteral("Baner"), Frame1);
    Bane->setMinimumWidth(150);
    O_Normaloppsett = lagValg("O_Normaloppsett", QStringLiteral("Normal oppsett"), Frame1);
    O_Returoppsett = lagValg("O_Returoppsett", QStringLiteral("Retur oppsett"), Frame1);
    m_oppsett = new QButtonGroup(this);
    m_oppsett->addButton(O_Normaloppsett);
    m_oppsett->addButton(O_Returoppsett);
    O_Normaloppsett->setChecked(true);
    Check1 = lagAvkryss("Check1", QStringLiteral("Normal + Retur"), Frame1);
    L_Klasse = lagEtikett("L_Klasse", QStringLiteral("Klasse:"), Frame1);
    Klasse = lagTekst("Klasse", QStringLiteral("Klasse"), Frame1);
    Klasse->setReadOnly(true);
    Klasse->setMinimumWidth(120);
    SSFrame4 = lagRamme("SSFrame4", QString(), Frame1);
    SSFrame9 = lagRamme("SSFrame9", QStringLiteral("Herrer/Damer/Junior"), Frame1);
    SSFrame9->hide();
    const char* klassenavn[] = {"Option1", "Option2", "Option3", "Option4", "Option5"};
    const char* klassetekst[] = {"Senior", "Junior", "Herrer", "Damer", "Junior"};
    auto* boccia = new QHBoxLayout(SSFrame4);
    auto* curling = new QHBoxLayout(SSFrame9);
    for (int i = 0; i < 5; ++i) {
        Option[i] = lagValg(klassenavn[i], QString::fromLatin1(klassetekst[i]), i < 2 ? SSFrame4 : SSFrame9);
        (i < 2 ? boccia : curling)->addWidget(Option[i]);
    }
    boccia->setContentsMargins(6, 2, 6, 2);
    curling->setContentsMargins(6, 2, 6, 2);
    Option[0]->setChecked(true);
    Option[2]->setChecked(true);
    SSCommand1 = lagKnapp("SSCommand1", QStringLiteral("Vis KampOppsett"), Frame1);
    SSCommand1->setMinimumHeight(44);

    auto* tid = new QGridLayout;
    tid->addWidget(Label1, 0, 0);
    tid->addLayout(medPiler(Text1, Spin1), 1, 0);
    tid->addWidget(Label2, 2, 0);
    tid->addLayout(medPiler(Text2, Spin2), 3, 0);
    // Each caption beside its box, as in the second day's pause, so that the
    // band above the pages stays low.
    auto* pause = new QGridLayout(F_Pause1);
    pause->addWidget(Label6, 0, 0);
    pause->addLayout(medPiler(Text5, Spin3), 0, 1);
    pause->addWidget(Label7, 1, 0);
    pause->addLayout(medPiler(Text6, Spin4), 1, 1);
    auto* spill = new QGridLayout;
    spill->addWidget(Label5, 0, 0);
    spill->addWidget(T_TypeSpill, 1, 0);
    spill->addWidget(L_Bane, 2, 0);
    spill->addWidget(Bane, 3, 0);
    auto* oppsett = new QVBoxLayout;
    oppsett->addWidget(O_Normaloppsett);
    oppsett->addWidget(O_Returoppsett);
    oppsett->addWidget(Check1);
    oppsett->addStretch(1);
    auto* klasse = new QGridLayout;
    klasse->addWidget(L_Klasse, 0, 0);
    klasse->addWidget(Klasse, 1, 0);
    klasse->addWidget(SSFrame4, 2, 0, 2, 1);
    klasse->addWidget(SSFrame9, 2, 0, 2, 1);
    auto* band = new QHBoxLayout(Frame1);
    band->setContentsMargins(6, 4, 6, 4);
    band->addLayout(tid);
    band->addWidget(F_Pause1);
    band->addSpacing(6);
    band->addLayout(spill);
    band->addSpacing(6);
    band->addLayout(oppsett);
    band->addSpacing(6);
    band->addLayout(klasse);
    band->addStretch(1);
    band->addWidget(SSCommand1, 0, Qt::AlignVCenter);

    // ---- the tab strip
    SSTab2 = new QTabWidget(this);
    SSTab2->setObjectName(QStringLiteral("SSTab2"));
    auto* tab0 = new QWidget;
    auto* tab1 = new QWidget;
    auto* tab2 = new QWidget;
    auto* tab3 = new QWidget;
    auto* tab4 = new QWidget;
    auto* tab5 = new QWidget;
    const char* tabtekst[] = {"KampOppsett", "DommerSkjema", "Opsjoner", "2 puljer / 3 baner", "Manuelt Kampoppsett",
                              "Spilleplan"};
    int nr = 0;
    for (QWidget* t : {tab0, tab1, tab2, tab3, tab4, tab5}) {
        t->setObjectName(QStringLiteral("SSTab2(%1)").arg(nr));
        // A page that needs more room than the window has scrolls; the band
        // above the pages and the command column stay in view.
        auto* rulle = new Rulleflate(t);
        rulle->setObjectName(QStringLiteral("SSTab2Rulle(%1)").arg(nr));
        SSTab2->addTab(rulle, QString::fromLatin1(tabtekst[nr++]));
    }

    // Tab 0.
    const QFont fast = [] {
        QFont f(QStringLiteral("Courier New"));
        f.setStyleHint(QFont::TypeWriter);
        f.setPointSizeF(8.25);
        return f;
    }();
    Oppsettdata = lagEtikett("Oppsettdata", QString(), tab0);
    // The heading stands in the window's own font, which sets its words
    // above the columns of the list's fixed-width lines.
    Panel1 = lagEtikett("Panel1", QString(), tab0);
    List1 = new Listeboks(tab0);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setAccessibleName(QStringLiteral("Kampoppsett"));
    List1->setFont(fast);
    // Never narrower than every column of a listing line (number, teams,
    // result and time); as wide as the whole heading where there is room.
    {
        const int kant = 2 * List1->frameWidth() + 4
                         + List1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, List1);
        const int linje = QFontMetrics(fast).horizontalAdvance(QString(ListeLinjeTegn, QLatin1Char('0'))) + 8;
        // The heading stands a frame and a little margin in from the list's edge.
        const int overskrift = Panel1->fontMetrics().horizontalAdvance(kolonneOverskrift()) + List1->frameWidth() + 8;
        List1->setMinimumWidth(linje + kant);
        static_cast<Listeboks*>(List1)->onsketBredde = std::max(linje, overskrift) + kant;
    }
    Frame2 = lagRamme("Frame2", QStringLiteral("Fordeling Kampoppsett over Dag 1 og Dag 2"), tab0);
    List2 = new QListWidget(Frame2);
    List2->setObjectName(QStringLiteral("List2"));
    List2->setAccessibleName(QStringLiteral("Fordeling av kamper"));
    (new QVBoxLayout(Frame2))->addWidget(List2);
    // A few lines of the distribution show; the list scrolls for the rest.
    List2->setMinimumHeight(3 * QFontMetrics(fast).lineSpacing() + 2 * List2->frameWidth() + 6);
    Frame2->hide();
    F_Fleredager = lagRamme("F_Fleredager", QStringLiteral("Spill over 2 dager "), tab0);
    SSOption1 = lagValg("SSOption1", QStringLiteral("1 dag"), F_Fleredager);
    SSOption2 = lagValg("SSOption2", QStringLiteral("2 dager"), F_Fleredager);
    m_dager = new QButtonGroup(this);
    m_dager->addButton(SSOption1);
    m_dager->addButton(SSOption2);
    SSOption1->setChecked(true);
    auto* P_Fleredager = new QWidget(F_Fleredager);
    P_Fleredager->setObjectName(QStringLiteral("P_Fleredager"));
    Label30 = lagEtikett("Label30", QStringLiteral("Angi tidspunkt for å bryte for Dag 2:"), P_Fleredager, true);
    Text8 = lagTekst("Text8", QStringLiteral("Tidspunkt for å bryte for dag 2"), P_Fleredager);
    Text8->setFixedWidth(52);
    Text8->setAlignment(Qt::AlignCenter);
    Text8->setEnabled(false);
    Label34 = lagEtikett("Label34", QStringLiteral("(f.eks. 1600)"), P_Fleredager);
    Label29 = lagEtikett("Label29", QStringLiteral("Starttid 2. dag:"), P_Fleredager);
    Text7 = lagTidsboks("Text7", QStringLiteral("Starttid 2. dag"), P_Fleredager);
    Spin5 = new Spinner(QStringLiteral("Spin5"), QStringLiteral("Starttid 2. dag"), P_Fleredager);
    F_Pause2 = lagRamme("F_Pause2", QStringLiteral("Pause 2. dag"), P_Fleredager);
    Label31 = lagEtikett("Label31", QStringLiteral("Start pause:"), F_Pause2);
    Text9 = lagTidsboks("Text9", QStringLiteral("Start pause 2. dag"), F_Pause2);
    Spin7 = new Spinner(QStringLiteral("Spin7"), QStringLiteral("Start pause 2. dag"), F_Pause2);
    Label32 = lagEtikett("Label32", QStringLiteral("Varighet:0-200 min."), F_Pause2);
    Text10 = lagTidsboks("Text10", QStringLiteral("Varighet pause 2. dag"), F_Pause2);
    Spin8 = new Spinner(QStringLiteral("Spin8"), QStringLiteral("Varighet pause 2. dag"), F_Pause2);
    Label52 = lagEtikett("Label52", QStringLiteral("Intervall for dag 2 er det  samme som for dag 1"), P_Fleredager, true);
    auto* pause2 = new QGridLayout(F_Pause2);
    pause2->addWidget(Label31, 0, 0);
    pause2->addLayout(medPiler(Text9, Spin7), 0, 1);
    pause2->addWidget(Label32, 1, 0);
    pause2->addLayout(medPiler(Text10, Spin8), 1, 1);
    auto* dag2 = new QGridLayout(P_Fleredager);
    dag2->setContentsMargins(0, 0, 0, 0);
    dag2->addWidget(Label30, 0, 0, 1, 2);
    auto* brudd = new QHBoxLayout;
    brudd->addWidget(Text8);
    brudd->addWidget(Label34);
    brudd->addStretch(1);
    dag2->addLayout(brudd, 1, 0, 1, 2);
    dag2->addWidget(Label29, 2, 0);
    dag2->addLayout(medPiler(Text7, Spin5), 2, 1);
    dag2->addWidget(F_Pause2, 3, 0, 1, 2);
    dag2->addWidget(Label52, 4, 0, 1, 2);
    auto* fleredager = new QVBoxLayout(F_Fleredager);
    auto* dagvalg = new QHBoxLayout;
    dagvalg->addWidget(SSOption1);
    dagvalg->addWidget(SSOption2);
    dagvalg->addStretch(1);
    fleredager->addLayout(dagvalg);
    fleredager->addWidget(P_Fleredager);
    fleredager->addStretch(1);
    F_Fleredager->setFixedWidth(270);
    auto* hoyre0 = new QVBoxLayout;
    hoyre0->addWidget(F_Fleredager);
    hoyre0->addWidget(Frame2, 1);
    auto* venstre0 = new QVBoxLayout;
    venstre0->addWidget(Oppsettdata);
    venstre0->addWidget(Panel1);
    venstre0->addWidget(List1, 1);
    auto* t0 = new QHBoxLayout(tab0);
    t0->addLayout(venstre0, 1);
    t0->addLayout(hoyre0);

    // Tab 1.
    lagDommerskjemaFane(tab1);

    // Tab 2.
    SSFrame1 = lagRamme("SSFrame1", QString(), tab2);
    A4 = lagValg("A4", QStringLiteral("A4"), SSFrame1);
    A5 = lagValg("A5", QStringLiteral("A5"), SSFrame1);
    A4->setChecked(true);
    auto* papir = new QHBoxLayout(SSFrame1);
    papir->addWidget(A4);
    papir->addWidget(A5);
    F_FriTekst = lagRamme("F_FriTekst", QString::fromUtf8("Fri-Tekst pr. pulje som skrives nederst på kampoppsettet"),
                          tab2);
    T_FriTekst = new QPlainTextEdit(F_FriTekst);
    T_FriTekst->setObjectName(QStringLiteral("T_FriTekst"));
    T_FriTekst->setAccessibleName(QStringLiteral("Fri tekst"));
    // Tab moves on to the next control; the text is lines, not a table.
    T_FriTekst->setTabChangesFocus(true);
    (new QVBoxLayout(F_FriTekst))->addWidget(T_FriTekst);
    Check2 = lagAvkryss("Check2", QString::fromUtf8("Fritekst skal skrives ut også på dommerskjema"), tab2);
    F_baner = lagRamme("F_baner", QStringLiteral("Valg blant tilgjengelige Baner"), tab2);
    C_Baner = new QComboBox(F_baner);
    C_Baner->setObjectName(QStringLiteral("C_Baner"));
    C_Baner->setAccessibleName(QStringLiteral("Velg bane"));
    C_ResetBaneValg = lagKnapp("C_ResetBaneValg", QStringLiteral("Reset-bane-valg"), F_baner);
    auto* baner = new QHBoxLayout(F_baner);
    baner->addWidget(C_Baner, 1);
    baner->addWidget(C_ResetBaneValg);
    F_baner->hide();
    Label33 = lagEtikett("Label33", QStringLiteral("Intervall 2. dag:"), tab2);
    Text11 = lagTidsboks("Text11", QStringLiteral("Intervall 2. dag"), tab2);
    Spin6 = new Spinner(QStringLiteral("Spin6"), QStringLiteral("Intervall 2. dag"), tab2);
    for (QWidget* w : std::initializer_list<QWidget*>{Label33, Text11, Spin6})
        w->hide();
    auto* t2 = new QVBoxLayout(tab2);
    t2->addWidget(SSFrame1, 0, Qt::AlignLeft);
    t2->addWidget(F_FriTekst, 1);
    t2->addWidget(Check2);
    t2->addWidget(F_baner);
    auto* dag2intervall = new QHBoxLayout;
    dag2intervall->addWidget(Label33);
    dag2intervall->addLayout(medPiler(Text11, Spin6));
    t2->addLayout(dag2intervall);

    // Tab 3.
    SSPanel1 = lagEtikett("SSPanel1", QStringLiteral("Dette er en opsjon med kampoppsett for 2 puljer fordelt på 3 baner"),
                          tab3, true);
    SSPanel1->setFrameShape(QFrame::Panel);
    SSPanel1->setFrameShadow(QFrame::Raised);
    F_Opsjoner = lagRamme("F_Opsjoner", QStringLiteral("Opsjoner"), tab3);
    Label38 = lagEtikett("Label38", QString::fromUtf8("Angi antall kamper i første pulje/bane:"), F_Opsjoner, true);
    Kamper1 = lagTekst("Kamper1", QString::fromUtf8("Antall kamper i første pulje"), F_Opsjoner);
    Label37 = lagEtikett("Label37", QString(), F_Opsjoner, true);
    Label39 = lagEtikett("Label39", QString(), F_Opsjoner, true);
    T_PuljeValg = lagTekst("T_PuljeValg", QStringLiteral("To puljer"), F_Opsjoner);
    Label40 = lagEtikett("Label40", QString(), F_Opsjoner, true);
    T_2puljer = lagTekst("T_2puljer", QStringLiteral("Tre baner"), F_Opsjoner);
    T_2puljer->setText(QStringLiteral("1,2,3"));
    C_OppdaterPuljer = lagKnapp("C_OppdaterPuljer", QStringLiteral("Oppdater puljer"), F_Opsjoner);
    for (QLineEdit* t : {Kamper1, T_PuljeValg, T_2puljer})
        t->setFixedWidth(90);
    auto* ops = new QGridLayout(F_Opsjoner);
    ops->addWidget(Label38, 0, 0);
    ops->addWidget(Kamper1, 0, 1);
    ops->addWidget(Label37, 1, 0, 1, 3);
    ops->addWidget(Label39, 2, 0);
    ops->addWidget(T_PuljeValg, 2, 1);
    ops->addWidget(C_OppdaterPuljer, 2, 2);
    ops->addWidget(Label40, 3, 0);
    ops->addWidget(T_2puljer, 3, 1);
    ops->setColumnStretch(0, 1);
    Label41 = lagEtikett("Label41", QString(), tab3, true);
    Label36 = lagEtikett("Label36", QString(), tab3, true);
    auto* t3 = new QVBoxLayout(tab3);
    t3->addWidget(SSPanel1);
    t3->addWidget(F_Opsjoner);
    t3->addWidget(Label41);
    t3->addWidget(Label36);
    t3->addStretch(1);

    // ---- the command column
    SSCommand5 = lagKnapp("SSCommand5", QStringLiteral("Lagre PuljeData"), this);
    C_Avbryt = lagKnapp("C_Avbryt", QStringLiteral("OK  / Avslutt "), this);
    auto* kommandoer = new QVBoxLayout;
    kommandoer->addWidget(SSCommand5);
    lagUtskriftsknapper(kommandoer);
    kommandoer->addWidget(C_Avbryt);
    kommandoer->addStretch(1);
    lagListeKontroller(tab4, tab5, kommandoer);
    lagUtskriftsknapperPaFaner();

    auto* under = new QHBoxLayout;
    under->addWidget(SSTab2, 1);
    under->addLayout(kommandoer);
    // Where the work area is narrower or lower than the band and the command
    // column need, the window's content scrolls as a whole.
    auto* hoved = new QVBoxLayout(rullbartInnhold(this));
    hoved->setContentsMargins(4, 4, 4, 4);
    hoved->addWidget(Frame1);
    hoved->addLayout(under, 1);

    m_bokser = {Text1, Text2, Text5, Text6, Text7, Text11, Text9, Text10};
    m_spinnere = {Spin1, Spin2, Spin3, Spin4, Spin5, Spin6, Spin7, Spin8};
}

void frmKampOppsett::kobleKontroller()
{
    auto vern = [this](auto slot) { return guarded(m_state, m_meldinger, slot); };
    for (int i = 0; i < AntallTidsfelt; ++i) {
        connect(m_bokser[i], &QLineEdit::textChanged, this, [this, i] { tidEndret(i); });
        const bool tid = erKlokkeslett(i);
        connect(m_spinnere[i]->opp, &QToolButton::clicked, this, [this, i, tid] { tid ? tidSteg(i, true) : minuttSteg(i, true); });
        connect(m_spinnere[i]->ned, &QToolButton::clicked, this, [this, i, tid] { tid ? tidSteg(i, false) : minuttSteg(i, false); });
    }
    connect(Text8, &QLineEdit::textChanged, this, [this](const QString& t) { inn().BruddDag2 = t; });
    connect(Bane, &QLineEdit::textChanged, this, [this](const QString& t) { inn().Bane = t; });
    connect(Klasse, &QLineEdit::textChanged, this, [this](const QString& t) { inn().Klasse = t; });
    connect(T_TypeSpill, &QComboBox::editTextChanged, this, [this](const QString& t) { inn().TypeSpill = t; });
    connect(T_FriTekst, &QPlainTextEdit::textChanged, this, [this] { inn().FriTekst = T_FriTekst->toPlainText(); });
    connect(Kamper1, &QLineEdit::textChanged, this, [this](const QString& t) { inn().Kamper1 = t; });
    connect(T_PuljeValg, &QLineEdit::textChanged, this, [this](const QString& t) { inn().PuljeValg = t; });
    connect(T_2puljer, &QLineEdit::textChanged, this, [this](const QString& t) { inn().ToPuljerBaner = t; });
    connect(A5, &QRadioButton::toggled, this, [this](bool pa) { inn().A5 = pa; });

    connect(O_Returoppsett, &QRadioButton::toggled, this, vern([this](bool pa) {
        if (pa && !m_byttLaast)
            byttOppsett(Oppsettvalg::Retur);
    }));
    connect(O_Normaloppsett, &QRadioButton::toggled, this, vern([this](bool pa) {
        if (pa && !m_byttLaast)
            byttOppsett(Oppsettvalg::Normal);
    }));
    connect(Check1, &QCheckBox::toggled, this, [this](bool pa) { check1Endret(pa); });
    connect(SSOption1, &QRadioButton::toggled, this, [this](bool pa) {
        if (pa)
            enDag();
    });
    connect(SSOption2, &QRadioButton::toggled, this, [this](bool pa) {
        if (pa)
            toDager();
    });
    connect(S_EnkelUtskrift, &QCheckBox::toggled, this, vern([this](bool pa) {
        inn().EnkelUtskrift = pa;
        lagreEnkelUtskrift(m_state.db(), pa);
    }));
    connect(Check2, &QCheckBox::toggled, this, vern([this](bool pa) {
        inn().FriTekstPaDommerskjema = pa;
        lagreFriTekstPaDommerskjema(m_state.db(), pa);
    }));
    connect(T_TypeSpill, &QComboBox::activated, this, vern([this] { typeSpillValgt(); }));
    connect(C_Baner, &QComboBox::activated, this, vern([this](int i) { velgBaneFraListe(i); }));
    connect(C_ResetBaneValg, &QPushButton::clicked, this, [this] { Bane->clear(); });
    connect(C_OppdaterPuljer, &QPushButton::clicked, this, [this] {
        T_PuljeValg->setText(QString::number(m_state.AktivPulje) + QStringLiteral(", ")
                             + QString::number(m_state.AktivPulje + 1));
    });
    connect(SSTab2, &QTabWidget::currentChanged, this, vern([this](int tab) { tabByttet(tab); }));
    kobleDommerskjemaFane();
    connect(SSCommand1, &QPushButton::clicked, this, vern([this] { SSCommand1_Click(); }));
    connect(SSCommand5, &QPushButton::clicked, this, vern([this] { lagrePuljedata(); }));
    connect(C_Avbryt, &QPushButton::clicked, this, [this] {
        lukkArbeidsvindu(this);
    });

    kobleListeKontroller();

    // Leaving the break time, the type of game or the court box tidies it.
    for (QWidget* w : std::initializer_list<QWidget*>{Text8, T_TypeSpill, Bane})
        w->installEventFilter(this);
    T_TypeSpill->lineEdit()->installEventFilter(this);
}

// The band above the pages column by column, the tab strip, the controls of
// each page (of two frames that take turns at one place, both where it
// stands), then the command column beside the pages.
void frmKampOppsett::ordneTabRekke()
{
    tabRekke({Text1, Spin1->opp, Spin1->ned, Text2, Spin2->opp, Spin2->ned, Text5, Spin3->opp, Spin3->ned, Text6,
              Spin4->opp, Spin4->ned, T_TypeSpill, Bane, O_Normaloppsett, O_Returoppsett, Check1, Klasse, Option[0],
              Option[1], Option[2], Option[3], Option[4], SSCommand1, SSTab2,
              // KampOppsett
              List1, SSOption1, SSOption2, Text8, Text7, Spin5->opp, Spin5->ned, Text9, Spin7->opp, Spin7->ned, Text10,
              Spin8->opp, Spin8->ned, List2, SSCommand2,
              // DommerSkjema
              Text3, Text4, C_Allekamper, C_Deltakernavn, C_TomtDommerSkjema, SSOption12,
              SSOption11, SSOption5, SSOption6, O_Yellowblue, O_RedWhite, S_EnkelUtskrift, S_UtenExtraOmgang, SSCheck1,
              SSCheck2, SSOptionBane[0], SSOptionBane[3], SSOptionBane[1], SSOptionBane[4], SSOptionBane[2],
              SSOptionBane[5], SSOption19, SSOption3, SSOption4, SSOption7, SSOption8, SSOption10, SSOption9,
              C_Skriv_Dommerkort,
              // Opsjoner
              A4, A5, T_FriTekst, Check2, C_Baner, C_ResetBaneValg, Text11, Spin6->opp, Spin6->ned,
              // 2 puljer / 3 baner
              Kamper1, T_PuljeValg, C_OppdaterPuljer, T_2puljer, C_Utskrift1, P_Dommerkort2_3,
              // Manuelt Kampoppsett
              G_KampOppSett, C_LagreOppsett, C_Print_LagretKO,
              // Spilleplan
              SSCommand6, SSCommand7, List3,
              // the command column
              SSCommand4, SSCommand5, SSCommand3, C_HjelpomPDF, C_OK, SSCommand8, C_Avbryt});
}

// A new window starts from its own controls: the settings the drivers read
// keep nothing of an earlier window's pool, which the controls would only
// replace where the new pool's columns differ from them.
void frmKampOppsett::innstillingerFraKontroller()
{
    ScheduleSettings& s = inn();
    s.Bane = Bane->text();
    s.Klasse = Klasse->text();
    s.TypeSpill = T_TypeSpill->currentText();
    s.FriTekst = T_FriTekst->toPlainText();
    s.BruddDag2 = Text8->text();
    s.Kamper1 = Kamper1->text();
    s.PuljeValg = T_PuljeValg->text();
    s.ToPuljerBaner = T_2puljer->text();
    s.A5 = A5->isChecked();
    s.NormalPlussRetur = Check1->isChecked();
    s.Returoppsett = false;
}

// What happens once, when the window is made.
void frmKampOppsett::lastInn()
{
    settTekster();
    // The time boxes are set for one day until the pool says otherwise.
    enDag();
    m_pulje = m_state.AktivPulje;

    if (m_state.Cupmodus) {
        const std::optional<Row> r = m_state.db().first(
            QStringLiteral("SELECT * FROM CupPuljeData WHERE PuljeNr = ? ORDER BY rowid"), {m_state.AktivCupPulje});
        if (r) {
            T_TypeSpill->setEditText(QString());
            if (!r->isNull(u"CupTypeSpill"))
                T_TypeSpill->setEditText(r->text(u"CupTypeSpill"));
            if (!r->isNull(u"CupKlasse"))
                Klasse->setText(r->text(u"CupKlasse"));
        }
    } else if (const std::optional<Puljerad> p = lesPuljerad(m_state.db(), m_pulje)) {
        T_TypeSpill->setEditText(p->TypeSpill.value_or(QString()));
        if (p->Klasse)
            Klasse->setText(*p->Klasse);
        if (p->Baner1)
            Bane->setText(*p->Baner1);
        if (p->Dag2Angitt)
            (*p->Dag2Angitt ? SSOption2 : SSOption1)->setChecked(true);
        if (p->Lag1Dag2)
            Text8->setText(*p->Lag1Dag2);
        if (p->KO_Opsjon1)
            Check1->setChecked(*p->KO_Opsjon1);
    }
    if (!m_state.Cupmodus)
        fyllVersjonvalg();

    // The list of types; the text shown stays, also a type not in it.
    const QString type = T_TypeSpill->currentText();
    T_TypeSpill->addItems({QStringLiteral("BOCCIA"), QStringLiteral("CURLING"), QStringLiteral("ANDRE")});
    T_TypeSpill->setCurrentIndex(-1);
    T_TypeSpill->setEditText(type);

    resize(px(16500), px(9200));
    m_state.schedule.AntallBaner = 1;
}

void frmKampOppsett::fyllVersjonvalg()
{
    const Arkvalg a = lesArkvalg(m_state.db());
    if (a.EnkelUtskrift)
        S_EnkelUtskrift->setChecked(*a.EnkelUtskrift);
    if (a.FriTekstPaDommerskjema)
        Check2->setChecked(*a.FriTekstPaDommerskjema);
    inn().EnkelUtskrift = S_EnkelUtskrift->isChecked();
    inn().FriTekstPaDommerskjema = Check2->isChecked();
}

// The captions in the interface language. With a language the texts are set
// and the last tab is left current, so that the first activation prepares the
// schedule tab; without one the design texts and tab 1 stay.
void frmKampOppsett::settTekster()
{
    const int kolonne = oppsettSprakKolonne(m_state.Sprak);
    for (const Oppsetttekst& t : oppsetttekster()) {
        const QString navn = QString::fromLatin1(t.kontroll);
        const QString tekst = QString::fromUtf8(t.tekst[kolonne]);
        if (navn.startsWith(QLatin1String("SSTab2("))) {
            SSTab2->setTabText(navn.mid(7, 1).toInt(), tekst);
            continue;
        }
        QWidget* w = findChild<QWidget*>(navn);
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            b->setText(tekst);
        else if (auto* l = qobject_cast<QLabel*>(w))
            l->setText(tekst);
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            g->setTitle(tekst);
        else if (auto* c = qobject_cast<QComboBox*>(w))
            c->setPlaceholderText(tekst);
    }
    const QSignalBlocker blokk(SSTab2);
    SSTab2->setCurrentIndex(kolonne == 5 ? 1 : 5);
    // The two-day box keeps its width: it is as tall as its wrapped captions
    // make it, never squeezed below that.
    F_Fleredager->setMinimumHeight(F_Fleredager->heightForWidth(F_Fleredager->width()));
}

void frmKampOppsett::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    m_aktivering.vist(this, m_state, m_meldinger, [this] { aktiver(); });
}

Hovedmeny2* frmKampOppsett::hovedmeny() const
{
    return dynamic_cast<Hovedmeny2*>(window());
}

void frmKampOppsett::settHovedkontroller(std::initializer_list<const char*> navn, bool aktiv)
{
    if (Hovedmeny2* h = hovedmeny())
        h->settAktive(navn, aktiv);
}

void frmKampOppsett::settTittel(const QString& puljetekst)
{
    setWindowTitle(m_state.Cupmodus ? QStringLiteral("Kampoppsett Cup")
                                    : QStringLiteral("KAMPOPPSETT  -  Pulje : ") + puljetekst);
}

void frmKampOppsett::aktiver()
{
    if (!m_state.tournamentOpen())
        return;
    if (m_ikkeLastet) {
        lastInn();
        m_ikkeLastet = false;
    }
    m_state.Utdata = QStringLiteral("Skjerm");
    m_state.schedule.AntallBaner = 1;
    settHovedkontroller({"VPIL", "HPil", "G_VPIL", "G_HPIL", "G_Combo1", "Combo2", "FSize"}, true);
    settHovedkontroller({"Combo1"}, false);
    settTittel(QString::number(m_state.AktivPulje));
    // The window shows the current pool, whatever changed it meanwhile; the
    // class options show the pool's class either way.
    if (!m_state.Cupmodus) {
        if (m_pulje != m_state.AktivPulje)
            visPulje();
        else
            visKlasse(lesPuljerad(m_state.db(), m_pulje));
    }
    // Every activation shows the normal setup, and home and away stay as
    // they are until the return setup is chosen again.
    {
        m_byttLaast = true;
        O_Normaloppsett->setChecked(true);
        m_byttLaast = false;
    }
    inn().Returoppsett = false;
    T_PuljeValg->setText(QString::number(m_state.AktivPulje) + QStringLiteral(", ")
                         + QString::number(m_state.AktivPulje + 1));
    Laster_PuljeData();
    SSCommand1_Click();
}

// The class frames for a type of game; `skjulAndre` hides both for a type
// that has no classes.
void frmKampOppsett::visKlassevalg(const QString& typeSpill, bool skjulAndre)
{
    const Klassevalg v = klassevalg(typeSpill, std::nullopt);
    if (v.ramme == Klassevalg::Ramme::Uendret) {
        if (skjulAndre) {
            SSFrame4->hide();
            SSFrame9->hide();
        }
        return;
    }
    SSFrame4->setVisible(v.ramme == Klassevalg::Ramme::Boccia);
    SSFrame9->setVisible(v.ramme == Klassevalg::Ramme::Curling);
}

Oppsettvalg frmKampOppsett::vistOppsett() const
{
    return O_Normaloppsett->isChecked() ? Oppsettvalg::Normal : Oppsettvalg::Retur;
}

Tidsfelt frmKampOppsett::tider() const
{
    Tidsfelt t;
    for (int i = 0; i < AntallTidsfelt; ++i)
        t[i] = m_bokser[i]->text();
    return t;
}

void frmKampOppsett::settTider(const LesteTidsfelt& verdier)
{
    for (int i = 0; i < AntallTidsfelt; ++i)
        if (verdier[i])
            m_bokser[i]->setText(*verdier[i]);
}

void frmKampOppsett::fyllTommeTider(Standardtider standard)
{
    const Tidsfelt& d = standardtider(standard);
    for (int i = 0; i < AntallTidsfelt; ++i)
        if (m_bokser[i]->text().isEmpty())
            m_bokser[i]->setText(d[i]);
}

void frmKampOppsett::Laster_PuljeData()
{
    Database& db = m_state.db();
    const std::optional<Puljerad> p = lesPuljerad(db, m_pulje);
    T_FriTekst->clear();
    if (p && p->FriTekst)
        T_FriTekst->setPlainText(*p->FriTekst);
    // A stored time that cannot be used gives way to its default; the user is
    // told which, of either setup, once as the pool is loaded.
    std::vector<ErstattetTid> erstattet;
    const Oppsettvalg vist = vistOppsett();
    if (const std::optional<LesteTidsfelt> t = lesTidsfelt(db, m_pulje, vist, &erstattet))
        settTider(*t);
    fyllTommeTider(Standardtider::Lasting);
    lesTidsfelt(db, m_pulje, vist == Oppsettvalg::Normal ? Oppsettvalg::Retur : Oppsettvalg::Normal,
                &erstattet);
    if (!erstattet.empty())
        m_meldinger.show(MsgIcon::Warning, tidsfeltTittel(m_state.Sprak),
                         erstattetTekst(m_state.Sprak, m_pulje, erstattet));
    // The number of ends on the referee sheets follows the sport and the play
    // option: team play has six ends in Boccia and four in Curling.
    const QString type = p && p->TypeSpill ? *p->TypeSpill : QString();
    const bool lagspill = m_state.Spilleform == QLatin1String("Lagspill");
    if (type == QLatin1String("BOCCIA"))
        inn().OmgangerBoccia = lagspill ? 6 : 4;
    else if (type == QLatin1String("CURLING"))
        inn().OmgangerCurling = lagspill ? 4 : 6;
    inn().TomtDommerskjema = false;
    lastDommerskjemavalg(type);
}

// A box changed, by a step, by loading or by other code: it is trimmed, a
// negative interval becomes 0, and its number goes where the steps and the
// drivers read it.
void frmKampOppsett::tidEndret(int i)
{
    QLineEdit* b = m_bokser[i];
    const QString trimmet = b->text().trimmed();
    if (trimmet != b->text()) {
        b->setText(trimmet);
        return;
    }
    if ((i == B2 || i == B11) && Val(trimmet) < 0) {
        b->setText(QStringLiteral("0"));
        return;
    }
    ScheduleSettings& s = inn();
    switch (i) {
    case B1: s.StartTid = static_cast<int>(ValInt(trimmet)); break;
    case B2:
        s.Intervall = trimmet;
        m_state.schedule.Intervall = static_cast<int>(ValInt(trimmet));
        break;
    case B5:
        s.PauseStart = trimmet;
        m_startPause = ValInt(trimmet);
        break;
    case B6: s.PauseVarighet = trimmet; break;
    case B7: s.StartTidDag2 = static_cast<int>(ValInt(trimmet)); break;
    case B11: s.IntervallDag2 = trimmet; break;
    case B9:
        s.PauseStartDag2 = trimmet;
        m_startPauseDag2 = ValInt(trimmet);
        break;
    case B10: s.PauseVarighetDag2 = trimmet; break;
    default: break;
    }
}

// A time step starts from the number the box last gave, not from its text.
void frmKampOppsett::tidSteg(int i, bool opp)
{
    qint64 fra = 0;
    switch (i) {
    case B1: fra = inn().StartTid; break;
    case B5: fra = m_startPause; break;
    case B7: fra = inn().StartTidDag2; break;
    case B9: fra = m_startPauseDag2; break;
    default: return;
    }
    m_bokser[i]->setText(kv::tidSteg(fra, i == B1 ? 5 : 15, opp));
}

void frmKampOppsett::minuttSteg(int i, bool opp)
{
    if (const std::optional<QString> ny = kv::minuttSteg(m_bokser[i]->text(), opp))
        m_bokser[i]->setText(*ny);
}

// The switch between the normal and the return setup: the setup shown is
// stored in its own columns before the other one is loaded, so no edit is
// lost. When it cannot be stored the shown setup stays.
void frmKampOppsett::byttOppsett(Oppsettvalg til)
{
    const Oppsettvalg fra = til == Oppsettvalg::Retur ? Oppsettvalg::Normal : Oppsettvalg::Retur;
    const auto tilbake = [this, fra] {
        m_byttLaast = true;
        (fra == Oppsettvalg::Normal ? O_Normaloppsett : O_Returoppsett)->setChecked(true);
        m_byttLaast = false;
    };
    Lagring l = Lagring::IngenRad;
    try {
        l = lagreTidsfelt(m_state, m_meldinger, m_pulje, fra, tider());
    } catch (...) {
        tilbake();
        throw;
    }
    if (l != Lagring::Lagret) {
        tilbake();
        return;
    }
    if (const std::optional<LesteTidsfelt> t = lesTidsfelt(m_state.db(), m_pulje, til))
        settTider(*t);
    const bool retur = til == Oppsettvalg::Retur;
    inn().Returoppsett = retur;
    fyllTommeTider(retur ? Standardtider::Retur : Standardtider::Normal);
    List1->clear();
    if (retur)
        Check1->setEnabled(false);
    else
        Check1->setEnabled(!SSOption2->isChecked());
}

void frmKampOppsett::check1Endret(bool pa)
{
    inn().NormalPlussRetur = pa;
    if (pa) {
        // Only the normal setup can be shown while the box can be ticked. A
        // pool change can tick it while the return setup is shown: home and
        // away then stop being swapped with it.
        m_byttLaast = true;
        O_Normaloppsett->setChecked(true);
        m_byttLaast = false;
        inn().Returoppsett = false;
        O_Returoppsett->setEnabled(false);
    } else {
        O_Returoppsett->setEnabled(true);
    }
}

void frmKampOppsett::enDag()
{
    F_Pause2->setEnabled(false);
    Check1->setEnabled(true);
    Text8->setEnabled(false);
    for (Spinner* s : {Spin5, Spin6, Spin7, Spin8})
        s->setEnabled(false);
    Frame2->setEnabled(false);
    m_state.schedule.Intervall = static_cast<int>(ValInt(Text2->text()));
    m_state.schedule.AndreDag = false;
    inn().ToDager = false;
}

void frmKampOppsett::toDager()
{
    F_Pause2->setEnabled(true);
    Check1->setEnabled(false);
    Check1->setChecked(false);
    Text8->setEnabled(true);
    if (Val(Text8->text()) < 1200)
        Text8->setText(QStringLiteral("1500"));
    for (Spinner* s : {Spin5, Spin6, Spin7, Spin8})
        s->setEnabled(true);
    Frame2->setEnabled(true);
    m_state.schedule.AndreDag = true;
    inn().ToDager = true;
}

void frmKampOppsett::generer()
{
    if (m_state.Cupmodus)
        Generer_Kampoppsett_Cup(m_state, m_meldinger, *this);
    else
        Generer_Kampoppsett_Pulje(m_state, m_meldinger, *this);
    // The drivers write the court list back as they read it.
    if (Bane->text() != inn().Bane)
        Bane->setText(inn().Bane);
}

void frmKampOppsett::SSCommand1_Click()
{
    ryddBoksMedFokus();
    m_state.Utdata = QStringLiteral("Skjerm");
    List2->clear();
    if (SSTab2->currentIndex() != 0) {
        SSTab2->setCurrentIndex(0);
        return;
    }
    // A time the engine cannot use stops the schedule before anything runs.
    const QString brudd = Text8->text();
    if (const std::optional<Feltfeil> feil = sjekkTidsfelt(tider(), SSOption2->isChecked() ? &brudd : nullptr)) {
        m_meldinger.show(MsgIcon::Warning, tidsfeltTittel(m_state.Sprak), feltfeilTekst(m_state.Sprak, *feil, true));
        return;
    }
    if (m_state.Cupmodus) {
        generer();
        return;
    }
    // So is a court list the tables cannot keep, before anything is emptied.
    if (const std::optional<QString> feil = banelisteFeil(Bane->text(), Banefelt::Bane, m_state.Sprak)) {
        m_meldinger.show(MsgIcon::Warning, banelisteFeilTittel(m_state.Sprak), *feil);
        return;
    }
    // The tables are emptied and the new schedule written in one transaction:
    // a failure on the way (the drivers pass it on inside it) leaves the
    // schedule stored before as it was.
    Database& db = m_state.db();
    db.transaction([&] {
        Slett_Kampoppsett_Tabeller(db);
        generer();
        // Only a schedule made now, for this pool, over one day is stored.
        if (!inn().ToDager && m_state.schedule.OppsettLaget)
            Oppdater_Kampoppsett(db, m_state.schedule, m_state.AktivPulje);
    });
    if (!inn().ToDager && m_state.schedule.OppsettLaget && !m_state.schedule.TiLagFemBaner)
        Sjekk_ManglendeKamper();
}

// The tab driver: what each tab needs when it becomes current.
void frmKampOppsett::tabByttet(int tab)
{
    ScheduleSettings& s = inn();
    Label27->hide();
    s.AlleKamper = false;
    SSTab2->setTabEnabled(1, true);
    switch (tab) {
    case 0:
        s.Dommerkort23 = false;
        s.ForsteKamp = QStringLiteral("1");
        s.SisteKamp = QStringLiteral("1");
        s.ValgtBane = 0;
        m_state.Utdata = QStringLiteral("Skjerm");
        s.ToPuljerDelt = false;
        Bane->setEnabled(true);
        s.StartTid = static_cast<int>(ValInt(Text1->text()));
        s.StartTidDag2 = static_cast<int>(ValInt(Text7->text()));
        O_Normaloppsett->setEnabled(true);
        O_Returoppsett->setEnabled(true);
        SSCommand1->setEnabled(true);
        generer();
        break;
    case 1: {
        if (s.Dommerkort23) {
            dommerskjemaFaneValgt();
            break;
        }
        if (Frame_2_3)
            Frame_2_3->hide();
        m_state.Utdata = QStringLiteral("Skjerm");
        s.ToPuljerDelt = false;
        Bane->setEnabled(true);
        generer();
        settLagfarger();
        if (m_state.schedule.OppsettLaget) {
            O_Normaloppsett->setEnabled(false);
            O_Returoppsett->setEnabled(false);
            SSCommand1->setEnabled(false);
            s.ToPuljerDelt = false;
            m_state.Utdata = QStringLiteral("Skjerm");
        } else {
            s.ForsteKamp.clear();
            s.SisteKamp.clear();
            Label27->show();
        }
        dommerskjemaFaneValgt();
        break;
    }
    case 2: {
        s.ToPuljerDelt = false;
        List2->clear();
        m_state.Utdata = QStringLiteral("Skjerm");
        Bane->setEnabled(true);
        SSCommand1->setEnabled(true);
        C_Baner->clear();
        const LangText ledetekst{"Velg bane...", "Vælg bane...", "Select court...", "Välj bana...",
                                 "Valitse polku ..."};
        if (langOf(m_state.Sprak, Chinese::Plain) != Lang::Other)
            C_Baner->setPlaceholderText(tekst(m_state.Sprak, ledetekst, Chinese::Plain));
        for (const BaneRad& b : lesBaner(m_state.db()))
            C_Baner->addItem(b.BaneNavn + QLatin1Char(' ') + QString::number(b.BaneNr), b.BaneNr);
        C_Baner->setCurrentIndex(-1);
        break;
    }
    case 3:
        SSTab2->setTabEnabled(1, false);
        Bane->setEnabled(false);
        s.ToPuljerDelt = true;
        break;
    case 4:
        s.ToPuljerDelt = false;
        Laster_Kampoppsett();
        break;
    case 5:
        SSCommand6_Click();
        break;
    default:
        break;
    }
}

void frmKampOppsett::typeSpillValgt()
{
    const QString type = T_TypeSpill->currentText();
    velgTypeSpill(m_state, m_pulje, type, Klasse->text());
    if (Hovedmeny2* h = hovedmeny())
        h->visTypeSpill();
    Beregn_Poeng(m_state, m_pulje);
    if (SSTab2->currentIndex() != 1)
        return;
    const std::optional<Puljerad> p = lesPuljerad(m_state.db(), m_pulje);
    const Lagfarger f = lagfarger(p && p->TypeSpill ? *p->TypeSpill : type, inn().CurlingGulBla, m_state.Sprak);
    inn().Hjemmefarge = f.hjemme;
    inn().Bortefarge = f.borte;
}

void frmKampOppsett::velgBaneFraListe(int indeks)
{
    if (indeks < 0)
        return;
    QString bane = Bane->text();
    switch (velgBane(bane, C_Baner->itemData(indeks).toInt())) {
    case BaneValg::Lagt: Bane->setText(bane); break;
    case BaneValg::Finnes: m_meldinger.show(MsgIcon::Warning, QString(), baneFinnesTekst(m_state.Sprak)); break;
    case BaneValg::Ugyldig: break;
    }
}

// The pool's fields as the window shows them, without "Normal + Retur".
Puljefelt frmKampOppsett::puljefelt() const
{
    Puljefelt f;
    f.tider = tider();
    f.Klasse = Klasse->text();
    f.TypeSpill = T_TypeSpill->currentText();
    f.Baner1 = Bane->text();
    f.FriTekst = T_FriTekst->toPlainText();
    f.Lag1Dag2 = Text8->text();
    f.Dag2Angitt = SSOption2->isChecked();
    return f;
}

void frmKampOppsett::lagrePuljedata()
{
    ryddBoksMedFokus();
    Puljefelt f = puljefelt();
    f.KO_Opsjon1 = Check1->isChecked();
    lagrePuljefelt(m_state, m_meldinger, m_pulje, vistOppsett(), f, true);
}

// What closing and the pool change store: all but "Normal + Retur".
bool frmKampOppsett::lagreVedLukking()
{
    ryddBoksMedFokus();
    return lagrePuljefelt(m_state, m_meldinger, m_pulje, vistOppsett(), puljefelt(), false)
           == Lagring::Lagret;
}

void frmKampOppsett::forlaterPulje()
{
    if (m_state.Cupmodus)
        return;
    ScheduleSettings& s = inn();
    s.ForsteKamp = QStringLiteral("1");
    s.SisteKamp = QStringLiteral("1");
    s.ValgtBane = 0;
    runGuarded(m_state, m_meldinger, [this] { lagreVedLukking(); });
    List2->clear();
}

void frmKampOppsett::puljeByttet()
{
    if (m_state.Cupmodus || !m_state.tournamentOpen())
        return;
    runGuarded(m_state, m_meldinger, [this] {
        Slett_Kampoppsett_Tabeller(m_state.db());
        settTittel(Str(m_state.AktivPulje));
        visPulje();
        Laster_PuljeData();
        if (SSOption1->isChecked())
            enDag();
        SSCommand1_Click();
    });
}

// The current pool's class, type of game, courts and days in place of those
// shown (its times and free text are `Laster_PuljeData`'s): a column without a
// value shows what a new window shows, never the value of the pool shown
// before. From here on every store writes to this pool.
void frmKampOppsett::visPulje()
{
    const int pulje = m_state.AktivPulje;
    const std::optional<Puljerad> p = lesPuljerad(m_state.db(), pulje);
    m_pulje = pulje;
    const auto verdi = [&p](const std::optional<QString> Puljerad::*felt) {
        return p && (*p).*felt ? *((*p).*felt) : QString();
    };
    Klasse->setText(verdi(&Puljerad::Klasse));
    T_TypeSpill->setEditText(verdi(&Puljerad::TypeSpill));
    Bane->setText(verdi(&Puljerad::Baner1));
    Check1->setChecked(p && p->KO_Opsjon1.value_or(false));
    const QString brudd = verdi(&Puljerad::Lag1Dag2);
    Text8->setText(Val(brudd) < 1000 ? QStringLiteral("1500") : brudd);
    (p && p->Dag2Angitt.value_or(false) ? SSOption2 : SSOption1)->setChecked(true);
    visKlasse(p);
}

// The class frames of the current type of game, the option of the pool's class.
void frmKampOppsett::visKlasse(const std::optional<Puljerad>& p)
{
    visKlassevalg(m_state.AktivTypeSpill, true);
    const Klassevalg v = klassevalg(m_state.AktivTypeSpill, p ? p->Klasse_T : std::nullopt);
    if (v.option > 0)
        Option[v.option - 1]->setChecked(true);
}

void frmKampOppsett::tomListe()
{
    List1->clear();
}

void frmKampOppsett::leggTilLinje(const QString& linje)
{
    List1->addItem(linje);
}

void frmKampOppsett::settOppsettdata(const QString& tekst)
{
    Oppsettdata->setText(tekst);
    // The column heading stands with the caption, whichever listing comes first.
    Panel1->setText(kolonneOverskrift());
    Panel1->adjustSize();
}

void frmKampOppsett::ryddBoks(QObject* o)
{
    if (o == Text8 && Text8->text().size() < 4) {
        Text8->setText(QStringLiteral("1600"));
    } else if (o == T_TypeSpill || o == T_TypeSpill->lineEdit()) {
        bool kuttet = false;
        const QString ny = kuttTypeSpill(T_TypeSpill->currentText(), &kuttet);
        if (kuttet) {
            m_meldinger.beep();
            T_TypeSpill->setEditText(ny);
        }
    } else if (o == Bane) {
        bool kuttet = false;
        const QString ny = forlatBane(m_state, Bane->text(), &kuttet);
        if (kuttet) {
            m_meldinger.beep();
            Bane->setText(ny);
        }
    }
}

void frmKampOppsett::ryddBoksMedFokus()
{
    if (QWidget* f = QApplication::focusWidget(); f && isAncestorOf(f))
        ryddBoks(f);
}

bool frmKampOppsett::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusOut) {
        const auto grunn = static_cast<QFocusEvent*>(e)->reason();
        if (grunn != Qt::ActiveWindowFocusReason && grunn != Qt::PopupFocusReason)
            ryddBoks(o);
    }
    return QWidget::eventFilter(o, e);
}

void frmKampOppsett::lukkUtenLagring()
{
    m_lukkes = true;
    lukkArbeidsvindu(this);
}

void frmKampOppsett::closeEvent(QCloseEvent* e)
{
    // The placement is kept for the run; the window opens at its own place.
    const auto kort = [](int v) { return std::clamp(v * 15, -32768, 32767); };
    const QWidget& ramme = parentWidget() ? *parentWidget() : *this;
    m_state.Vindusplasseringer[2] = {kort(ramme.x()), kort(ramme.height()), kort(ramme.width()), kort(ramme.y())};
    settHovedkontroller({"Combo1", "G_Combo1"}, true);
    if (!m_lukkes && !m_state.Cupmodus && m_state.tournamentOpen()) {
        m_lukkes = true;
        runGuarded(m_state, m_meldinger, [this] {
            if (lagreVedLukking())
                m_state.files.LagreUnderSammeNavn = true;
        });
    }
    QWidget::closeEvent(e);
}

} // namespace kv
