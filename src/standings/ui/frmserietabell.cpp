#include "standings/ui/frmserietabell.h"

#include "shell/ui/vinduhjelp.h"
#include "app/appstate.h"
#include "app/language.h"
#include "app/messageservice.h"
#include "app/numtext.h"
#include "app/sammenligning.h"
#include "app/tekster.h"
#include "shell/ui/guarded.h"
#include "app/tournament.h"
#include "shell/ui/hovedmeny2.h"
#include "shell/ui/ventepeker.h"
#include "shell/ui/vinduhjelp.h"
#include "standings/dommerliste.h"
#include "standings/resultatinnlegging.h"
#include "standings/resultatliste.h"
#include "standings/serietabellvisning.h"
#include "standings/standings.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

const QColor LysGra(0xC0, 0xC0, 0xC0);
const QColor Poengfarge(0xE0, 0xE0, 0xE0);

// Widths are given in twips; the screen has 15 to a pixel.
int px(double twips)
{
    return int(std::lround(twips / 15.0));
}

// A grid in the manner of the window's flex grids: no headers of its own, row
// 0 holding the headings where the grid has them.
QTableWidget* lagGrid(const char* navn, QWidget* parent)
{
    auto* g = new QTableWidget(parent);
    g->setObjectName(QString::fromLatin1(navn));
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->setDefaultSectionSize(20);
    g->setWordWrap(false);
    // The arrow keys move inside the grid; Tab moves on to the next control.
    g->setTabKeyNavigation(false);
    return g;
}

void settCelle(QTableWidget* g, int rad, int kol, const QString& tekst, Qt::Alignment just)
{
    auto* item = new QTableWidgetItem(tekst);
    item->setTextAlignment(just);
    g->setItem(rad, kol, item);
}

// The widths are those of the window's design font; a heading in the font in
// use must still be readable, so no column is made narrower than its heading.
void settBredde(QTableWidget* g, int kol, int bredde)
{
    if (const QTableWidgetItem* o = g->item(0, kol)) {
        const QFontMetrics fm(o->font());
        bredde = std::max(bredde, fm.horizontalAdvance(o->text()) + 8);
    }
    g->setColumnWidth(kol, bredde);
}

// A number column is widened where a cell holds more than its width shows (a
// score of three digits, a goal difference below -9, a referee's number of
// several digits), so that no number is cut; the name column keeps its width.
void visTallHele(QTableWidget* g)
{
    const int marg = 2 * g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 4;
    for (int c = 0; c < g->columnCount(); ++c) {
        if (c == 1)
            continue;
        int bredde = g->columnWidth(c);
        for (int r = 0; r < g->rowCount(); ++r) {
            if (const QTableWidgetItem* i = g->item(r, c); i && !i->text().isEmpty())
                bredde = std::max(bredde, QFontMetrics(i->font()).horizontalAdvance(i->text()) + marg);
        }
        if (bredde != g->columnWidth(c))
            g->setColumnWidth(c, bredde);
    }
}

QString celle(const QTableWidget* g, int rad, int kol)
{
    const QTableWidgetItem* i = g->item(rad, kol);
    return i ? i->text() : QString();
}

QScrollBar* lagPil(const char* navn, Qt::Orientation retning, const QString& etikett, QWidget* parent)
{
    auto* s = new QScrollBar(retning, parent);
    s->setObjectName(QString::fromLatin1(navn));
    s->setAccessibleName(etikett);
    s->setRange(0, 32767);
    s->setSingleStep(1);
    s->setPageStep(1);
    if (retning == Qt::Horizontal)
        s->setFixedWidth(60);
    else
        s->setFixedHeight(34);
    return s;
}

} // namespace

frmSerieTabell::frmSerieTabell(AppState& state, MessageService& meldinger, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
    , m_meldinger(meldinger)
{
    setObjectName(QStringLiteral("frmSerieTabell"));
    setWindowTitle(QStringLiteral("SerieTabell"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, LysGra);
    // Greyed-out text must stay readable on the grey background.
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x60, 0x60, 0x60));
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor(0x60, 0x60, 0x60));
    setPalette(pal);
    lagKontroller();
    lastInn();

    // The window reads again what changes elsewhere (an import, another
    // window) in its pool or in every pool; its own result it has shown
    // already. Another tournament is not its tournament: it closes.
    const Tournament& t = m_state.tournament;
    connect(&t, &Tournament::resultsChanged, this, &frmSerieTabell::dataEndret);
    connect(&t, &Tournament::teamsChanged, this, &frmSerieTabell::dataEndret);
    connect(&t, &Tournament::poolDataChanged, this, &frmSerieTabell::dataEndret);
    connect(&t, &Tournament::tournamentReplaced, this, &frmSerieTabell::lukkUtenSporsmal);
}

frmSerieTabell::~frmSerieTabell() = default;

void frmSerieTabell::lagKontroller()
{
    // ---- the standings and the referee side
    MSFlexGrid1 = lagGrid("MSFlexGrid1", this);
    MSFlexGrid1->setAccessibleName(QStringLiteral("Tabell"));
    MSFlexGrid1->setFrameShape(QFrame::NoFrame);

    Label9 = new QLabel(QString::fromUtf8("Dommer som har dømt kampen:"), this);
    Label9->setObjectName(QStringLiteral("Label9"));
    Text6 = lagTekst("Text6", QStringLiteral("Dommernummer"), this);
    Text6->setMaximumWidth(60);
    Text5 = lagTekst("Text5", QStringLiteral("Dommernavn"), this);
    Check1 = new QCheckBox(QStringLiteral("Dommer obligatorisk"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setChecked(true);
    MSFlexGrid3 = lagGrid("MSFlexGrid3", this);
    MSFlexGrid3->setAccessibleName(QStringLiteral("Dommere"));
    MSFlexGrid3->setColumnCount(3);
    MSFlexGrid3->setRowCount(1);
    // The name takes what the number columns leave: the list never scrolls
    // sideways, with or without its scroll bar.
    MSFlexGrid3->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    SSCommand2 = lagKnapp(QStringLiteral("SSCommand2"), QString::fromUtf8("Sortèr på nr"), this);
    SSCommand3 = lagKnapp(QStringLiteral("SSCommand3"), QString::fromUtf8("Sortèr på Navn"), this);
    SSCommand4 = lagKnapp(QStringLiteral("SSCommand4"), QString::fromUtf8("Sortèr på kamper"), this);
    SSCommand5 = lagKnapp(QStringLiteral("SSCommand5"), QStringLiteral("Slett Input"), this);

    auto* dommerside = new QWidget(this);
    dommerside->setFixedWidth(px(550 + 2900 + 490) + 4);
    auto* dommer = new QVBoxLayout(dommerside);
    dommer->setContentsMargins(0, 0, 0, 0);
    dommer->addWidget(Label9);
    auto* dommerBokser = new QHBoxLayout;
    dommerBokser->addWidget(Text6);
    dommerBokser->addWidget(Text5, 1);
    dommer->addLayout(dommerBokser);
    dommer->addWidget(Check1);
    dommer->addWidget(MSFlexGrid3, 1);
    auto* sortering = new QGridLayout;
    sortering->addWidget(SSCommand2, 0, 0);
    sortering->addWidget(SSCommand3, 0, 1);
    sortering->addWidget(SSCommand4, 1, 0);
    sortering->addWidget(SSCommand5, 1, 1);
    dommer->addLayout(sortering);

    // ---- the result entry
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    List1 = new QListWidget(Frame1);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setAccessibleName(QStringLiteral("Lag"));
    List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    List1->setFixedWidth(190);
    Option1 = new QRadioButton(QStringLiteral("Hjemmelag"), Frame1);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2 = new QRadioButton(QStringLiteral("Bortelag"), Frame1);
    Option2->setObjectName(QStringLiteral("Option2"));
    Option3 = new QRadioButton(QStringLiteral("TB"), Frame1);
    Option3->setObjectName(QStringLiteral("Option3"));
    Option3->setAccessibleName(QStringLiteral("TB hjemmelag"));
    Option4 = new QRadioButton(QStringLiteral("TB"), Frame1);
    Option4->setObjectName(QStringLiteral("Option4"));
    Option4->setAccessibleName(QStringLiteral("TB bortelag"));
    m_sider = new QButtonGroup(this);
    m_sider->addButton(Option1, 1);
    m_sider->addButton(Option2, 2);
    m_sider->addButton(Option3, 3);
    m_sider->addButton(Option4, 4);
    Option1->setChecked(true);
    Option3->hide();
    Option4->hide();
    Text1 = lagTekst("Text1", QStringLiteral("Hjemmelag"), Frame1);
    Text2 = lagTekst("Text2", QStringLiteral("Bortelag"), Frame1);
    Text1->setReadOnly(true);
    Text2->setReadOnly(true);
    Text3 = lagTekst("Text3", QStringLiteral("Poeng hjemmelag"), Frame1);
    Text4 = lagTekst("Text4", QStringLiteral("Poeng bortelag"), Frame1);
    for (QLineEdit* t : {Text3, Text4}) {
        t->setMaximumWidth(70);
        t->setAlignment(Qt::AlignCenter);
        QPalette p = t->palette();
        p.setColor(QPalette::Base, Poengfarge);
        t->setPalette(p);
    }
    FlatScrollBar1 = lagPil("FlatScrollBar1", Qt::Horizontal, QStringLiteral("Poeng hjemmelag"), Frame1);
    FlatScrollBar2 = lagPil("FlatScrollBar2", Qt::Horizontal, QStringLiteral("Poeng bortelag"), Frame1);
    VScroll1 = lagPil("VScroll1", Qt::Vertical, QStringLiteral("Poeng hjemmelag"), Frame1);
    VScroll2 = lagPil("VScroll2", Qt::Vertical, QStringLiteral("Poeng bortelag"), Frame1);
    VScroll1->hide();
    VScroll2->hide();
    C_Resultat = lagKnapp(QStringLiteral("C_Resultat"), QString(), Frame1);
    C_VisSetRes = lagKnapp(QStringLiteral("C_VisSetRes"), QStringLiteral("Sett"), Frame1);
    C_VisSetRes->setToolTip(QStringLiteral("Sett Resultater"));
    C_VisSetRes->hide();

    auto* inn = new QGridLayout;
    inn->addWidget(Option1, 0, 0);
    inn->addWidget(Text1, 0, 1);
    inn->addWidget(Text3, 0, 2);
    inn->addWidget(FlatScrollBar1, 0, 3);
    inn->addWidget(VScroll1, 0, 4);
    inn->addWidget(Option3, 0, 5);
    inn->addWidget(Option2, 1, 0);
    inn->addWidget(Text2, 1, 1);
    inn->addWidget(Text4, 1, 2);
    inn->addWidget(FlatScrollBar2, 1, 3);
    inn->addWidget(VScroll2, 1, 4);
    inn->addWidget(Option4, 1, 5);
    auto* knapper = new QHBoxLayout;
    knapper->addWidget(C_Resultat, 1);
    knapper->addWidget(C_VisSetRes);
    inn->addLayout(knapper, 2, 0, 1, 6);
    inn->setColumnStretch(1, 1);
    inn->setRowStretch(3, 1);
    // ---- the volleyball sets
    // The set frame lies over the entry controls while it is shown; the team
    // list beside them stays in reach.
    F_VolleyBall = new QGroupBox(QStringLiteral("Sett Resultater"), Frame1);
    F_VolleyBall->setAutoFillBackground(true);
    F_VolleyBall->setObjectName(QStringLiteral("F_VolleyBall"));
    F_VolleyBall->hide();
    Set_HLag = lagTekst("Set_HLag", QStringLiteral("Hjemmelag:"), F_VolleyBall);
    Set_BLag = lagTekst("Set_BLag", QStringLiteral("Bortelag:"), F_VolleyBall);
    Set_HLag->setEnabled(false);
    Set_BLag->setEnabled(false);
    auto* sett = new QGridLayout(F_VolleyBall);
    sett->addWidget(new QLabel(QStringLiteral("Sett Nummer"), F_VolleyBall), 0, 2, 1, 5, Qt::AlignCenter);
    sett->addWidget(new QLabel(QStringLiteral("Hjemmelag:"), F_VolleyBall), 2, 0);
    sett->addWidget(Set_HLag, 2, 1);
    sett->addWidget(new QLabel(QStringLiteral("Bortelag:"), F_VolleyBall), 3, 0);
    sett->addWidget(Set_BLag, 3, 1);
    for (int i = 0; i < 5; ++i) {
        sett->addWidget(new QLabel(QString::number(i + 1), F_VolleyBall), 1, 2 + i, Qt::AlignCenter);
        H_Set[i] = lagTekst("", QStringLiteral("Hjemmelag sett %1").arg(i + 1), F_VolleyBall);
        H_Set[i]->setObjectName(QStringLiteral("H_Set(%1)").arg(i));
        B_Set[i] = lagTekst("", QStringLiteral("Bortelag sett %1").arg(i + 1), F_VolleyBall);
        B_Set[i]->setObjectName(QStringLiteral("B_Set(%1)").arg(i));
        for (QLineEdit* t : {H_Set[i], B_Set[i]}) {
            t->setMaximumWidth(34);
            t->setAlignment(Qt::AlignCenter);
        }
        sett->addWidget(H_Set[i], 2, 2 + i);
        sett->addWidget(B_Set[i], 3, 2 + i);
    }
    T_ASet = lagTekst("T_ASet", QStringLiteral("Antall Sett:"), F_VolleyBall);
    T_KampNr = lagTekst("T_KampNr", QStringLiteral("KampNr.:"), F_VolleyBall);
    T_HSum = lagTekst("T_HSum", QStringLiteral("Samlet Poeng Sum hjemmelag"), F_VolleyBall);
    T_BSum = lagTekst("T_BSum", QStringLiteral("Samlet Poeng Sum bortelag"), F_VolleyBall);
    T_ASet->setEnabled(false);
    T_KampNr->setEnabled(false);
    for (QLineEdit* t : {T_ASet, T_KampNr, T_HSum, T_BSum})
        t->setMaximumWidth(50);
    sett->addWidget(new QLabel(QStringLiteral("Samlet Poeng Sum"), F_VolleyBall), 1, 7);
    sett->addWidget(T_HSum, 2, 7);
    sett->addWidget(T_BSum, 3, 7);
    auto* settBunn = new QHBoxLayout;
    settBunn->addWidget(new QLabel(QStringLiteral("Antall Sett:"), F_VolleyBall));
    settBunn->addWidget(T_ASet);
    settBunn->addWidget(new QLabel(QStringLiteral("KampNr.:"), F_VolleyBall));
    settBunn->addWidget(T_KampNr);
    settBunn->addStretch(1);
    C_LagSetRes = lagKnapp(QStringLiteral("C_LagSetRes"), QStringLiteral("Beregn"), F_VolleyBall);
    C_LagSetRes->setToolTip(QStringLiteral("Tell settene og overfør resultatet"));
    C_VisKampres = lagKnapp(QStringLiteral("C_VisKampres"), QStringLiteral("Tilbake"), F_VolleyBall);
    C_VisKampres->setToolTip(QStringLiteral("Tilbake til resultatinnleggingen"));
    settBunn->addWidget(C_LagSetRes);
    settBunn->addWidget(C_VisKampres);
    sett->addLayout(settBunn, 4, 0, 1, 8);

    auto* innPanel = new QWidget(Frame1);
    innPanel->setObjectName(QStringLiteral("innPanel"));
    innPanel->setLayout(inn);
    inn->setContentsMargins(0, 0, 0, 0);
    auto* over = new QGridLayout;
    over->addWidget(innPanel, 0, 0);
    over->addWidget(F_VolleyBall, 0, 0);
    F_VolleyBall->raise();
    auto* frame1 = new QHBoxLayout(Frame1);
    frame1->addWidget(List1);
    frame1->addLayout(over, 1);

    // ---- the results list
    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->hide();
    Label8 = new QLabel(Frame2);
    Label8->setObjectName(QStringLiteral("Label8"));
    MSFlexGrid2 = lagGrid("MSFlexGrid2", Frame2);
    MSFlexGrid2->setAccessibleName(QStringLiteral("Kampresultater"));
    auto* frame2 = new QVBoxLayout(Frame2);
    frame2->addWidget(Label8);
    frame2->addWidget(MSFlexGrid2, 1);

    C_KampRes[0] = lagKnapp(QStringLiteral("C_KampRes(0)"), QString(), this);
    C_KampRes[0]->setToolTip(QStringLiteral("Viser kampresultater"));
    C_KampRes[1] = lagKnapp(QStringLiteral("C_KampRes(1)"), QString(), this);
    C_KampRes[1]->setToolTip(QStringLiteral("Innlegging resulteter for aktuell pulje"));
    C_KampRes[1]->hide();
    SSCommand1 = lagKnapp(QStringLiteral("SSCommand1"), QStringLiteral("Ferdig / Exit"), this);

    auto* bunn = new QHBoxLayout;
    bunn->addWidget(Frame1);
    bunn->addWidget(Frame2);
    auto* knapperad = new QHBoxLayout;
    knapperad->addWidget(C_KampRes[0]);
    knapperad->addWidget(C_KampRes[1]);
    knapperad->addStretch(1);
    knapperad->addWidget(SSCommand1);

    auto* venstre = new QVBoxLayout;
    venstre->addWidget(MSFlexGrid1, 3);
    venstre->addLayout(bunn, 2);
    venstre->addLayout(knapperad);
    // Where the work area is smaller than the window needs (the team list
    // shows a name of full length whole), its content scrolls as a whole.
    auto* hoved = new QHBoxLayout(rullbartInnhold(this));
    hoved->setContentsMargins(4, 4, 4, 4);
    hoved->setSpacing(4);
    dommer->setSpacing(4);
    venstre->setSpacing(4);
    hoved->addLayout(venstre, 1);
    hoved->addWidget(dommerside);

    // ---- events
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { velgLag(i->text()); });
    // Assistive technology picks a team with the toggle action of its entry,
    // which selects the entry without making it the current one; keys and
    // clicks move the current entry with the selection and pick by Enter,
    // space or the click itself. A drag with the mouse, which selects ahead of
    // the current entry too, picks nothing on its way.
    connect(List1->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this](const QItemSelection& valgt) {
        const QModelIndexList nye = valgt.indexes();
        if (nye.size() == 1 && nye.first() != List1->currentIndex() && QGuiApplication::mouseButtons() == Qt::NoButton)
            velgLag(nye.first().data().toString());
    });
    connect(Text3, &QLineEdit::textChanged, this, [this] { poengEndret(1); });
    connect(Text4, &QLineEdit::textChanged, this, [this] { poengEndret(2); });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { pilEndret(1, v); });
    connect(FlatScrollBar1, &QScrollBar::valueChanged, this, [this](int v) { pilEndret(1, v); });
    connect(VScroll2, &QScrollBar::valueChanged, this, [this](int v) { pilEndret(2, v); });
    connect(FlatScrollBar2, &QScrollBar::valueChanged, this, [this](int v) { pilEndret(2, v); });
    // What reaches the tournament file runs inside the error boundary.
    auto vern = [this](auto slot) { return guarded(m_state, m_meldinger, slot); };
    connect(C_Resultat, &QPushButton::clicked, this, vern([this] { lagreKnapp(); }));
    connect(SSCommand1, &QPushButton::clicked, this, &frmSerieTabell::lukk);
    connect(C_VisSetRes, &QPushButton::clicked, this, [this] {
        F_VolleyBall->show();
        oppdaterOppsett();
    });
    connect(C_VisKampres, &QPushButton::clicked, this, [this] { F_VolleyBall->hide(); });
    connect(C_LagSetRes, &QPushButton::clicked, this, vern([this] { tellSett(); }));
    connect(C_KampRes[0], &QPushButton::clicked, this, vern([this] { visResultatliste(true); }));
    connect(C_KampRes[1], &QPushButton::clicked, this, vern([this] { visResultatliste(false); }));
    connect(MSFlexGrid3, &QTableWidget::cellClicked, this, vern([this](int rad, int) { taDommer(rad); }));
    connect(SSCommand2, &QPushButton::clicked, this, vern([this] { sorterDommere(0); }));
    connect(SSCommand3, &QPushButton::clicked, this, vern([this] { sorterDommere(1); }));
    connect(SSCommand4, &QPushButton::clicked, this, vern([this] { sorterDommere(2); }));
    connect(SSCommand5, &QPushButton::clicked, this, [this] {
        Text5->clear();
        Text6->clear();
        m_state.resultat.DommerValgt = false;
    });

    // Tab follows the reading order: the standings, the entry row by row
    // (team, score, tie-break), the sets in their frame, the results list,
    // then the referee side beside them, and last the row at the bottom,
    // from the results button on the left to the referee buttons on the
    // right. Hidden and disabled controls are passed over.
    tabRekke({MSFlexGrid1, List1, Option1, Text1, Text3, FlatScrollBar1, VScroll1, Option3, Option2, Text2, Text4,
              FlatScrollBar2, VScroll2, Option4, C_Resultat, C_VisSetRes, Set_HLag, H_Set[0], H_Set[1], H_Set[2],
              H_Set[3], H_Set[4], T_HSum, Set_BLag, B_Set[0], B_Set[1], B_Set[2], B_Set[3], B_Set[4], T_BSum, T_ASet,
              T_KampNr, C_LagSetRes, C_VisKampres, MSFlexGrid2, Text6, Text5, Check1, MSFlexGrid3, SSCommand2,
              SSCommand3, C_KampRes[0], C_KampRes[1], SSCommand1, SSCommand4, SSCommand5});

    // The window sees every key first (Enter), the referee boxes are looked up
    // when the focus leaves them, and a right click copies three of the controls.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    for (QAbstractScrollArea* a : {static_cast<QAbstractScrollArea*>(List1), static_cast<QAbstractScrollArea*>(MSFlexGrid1),
                                   static_cast<QAbstractScrollArea*>(MSFlexGrid2)})
        a->viewport()->installEventFilter(this);
}

// What happens once, when the window is made.
void frmSerieTabell::lastInn()
{
    const char* ferdig = nullptr;
    switch (langOf(m_state.Sprak, Chinese::None)) {
    case Lang::Norsk: ferdig = "Ferdig"; break;
    case Lang::Dansk: ferdig = "Udført"; break;
    case Lang::English: ferdig = "EXIT"; break;
    case Lang::Svensk: ferdig = "KLAR"; break;
    case Lang::Finnish: ferdig = "Valmis"; break;
    default: break;
    }
    if (ferdig)
        SSCommand1->setText(QString::fromUtf8(ferdig));
    resize(px(15330), px(8985));

    // A referee is asked for only in Norwegian.
    const bool norsk = m_state.Sprak == SprakNorsk;
    Check1->setChecked(norsk);
    for (QWidget* w : std::initializer_list<QWidget*>{Check1, Text5, Text6, Label9, SSCommand2, SSCommand3, SSCommand4,
                                                       SSCommand5, MSFlexGrid3})
        w->setVisible(norsk);
    Label9->parentWidget()->setVisible(norsk);

    Sett_Dommerliste_Overskrift();
    settTekstTabellTekster();
}

Hovedmeny2* frmSerieTabell::hovedmeny() const
{
    return dynamic_cast<Hovedmeny2*>(window());
}

void frmSerieTabell::settHovedkontroller(std::initializer_list<const char*> navn, bool aktiv)
{
    if (Hovedmeny2* h = hovedmeny())
        h->settAktive(navn, aktiv);
}

void frmSerieTabell::aktiver()
{
    if (!m_state.tournamentOpen())
        return;
    settHovedkontroller({"VPIL", "HPil", "Combo1", "G_Combo1", "Printer", "G_Printer", "G_VPIL", "G_HPIL"}, true);
    Sett_Resultatmeldinger(m_state);
    try {
        settTabell(true);
        Sett_Tabelltekster(m_state);
        settTittel();
        if (Hovedmeny2* h = hovedmeny())
            h->visTypeSpill();
        m_state.DommerlisteTypeSpill = m_state.AktivTypeSpill;
        visVolleyball();
        Check1->setEnabled(!m_state.konfig.DommerPaakrevd);
        Fyll_Dommerliste();
    } catch (const DbException&) {
        // The window shows what it could; the caller reports the error, and
        // the next activation tries again.
        visKonfigValg();
        throw;
    }
    visKonfigValg();
}

void frmSerieTabell::visKonfigValg()
{
    Check1->setEnabled(!m_state.konfig.DommerPaakrevd);
    const bool vertikal = m_state.konfig.vertikalePiler;
    VScroll1->setVisible(vertikal);
    VScroll2->setVisible(vertikal);
    FlatScrollBar1->setVisible(!vertikal);
    FlatScrollBar2->setVisible(!vertikal);
}

void frmSerieTabell::settTittel()
{
    const Tabelltekster& t = m_state.tabelltekster;
    setWindowTitle(forsteOrd(windowTitle()) + QStringLiteral(" - ") + t.TekstPuljeNr.left(5) + QLatin1Char(':')
                   + Str(m_state.AktivPulje) + QStringLiteral(" - ") + t.TekstKlasse + QStringLiteral(": ")
                   + m_state.AktivKlasse);
}

void frmSerieTabell::settTekstTabellTekster()
{
    const Tabelltekster& t = m_state.tabelltekster;
    Frame1->setTitle(t.TekstInnleggingResultater);
    Frame2->setTitle(t.TekstKampresultater);
    C_KampRes[0]->setText(t.TekstVisKampresultater);
    C_KampRes[1]->setText(t.TekstInnleggingResultater2);
    C_Resultat->setText(t.TekstLeggInnResultater);
}

// The standings grid, the pick list and the results grid, as the activation
// and the refill after a result build them.
void frmSerieTabell::settTabell(bool aktivering)
{
    static const int bredder[] = {420, 3200, 900, 800, 900, 900, 750, 750, 500, 900, 180, 610, 560};
    const SerieTabellVisning v = byggSerieTabell(m_state.db(), m_state.AktivPulje, m_state.Sprak,
                                                 {aktivering, m_state.TieBreakAktiv, m_state.Spilleform});
    // The activation takes the pool's tie-break setting up; the refill counts the places.
    if (aktivering)
        m_state.TieBreakAktiv = v.tieBreakAktiv;
    else
        m_state.Teller = int(v.rader.size()) + 1;
    m_state.ResultaterFinnes = v.resultaterFinnes;
    Sett_Tabelltekster(m_state);

    QTableWidget* g = MSFlexGrid1;
    g->setUpdatesEnabled(false);
    g->setRowCount(1);
    g->setColumnCount(v.overskrift.size());
    auto just = [](int c) { return c == 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter; };
    for (int c = 0; c < v.overskrift.size(); ++c) {
        settCelle(g, 0, c, v.overskrift.at(c), just(c));
        QTableWidgetItem* item = g->item(0, c);
        item->setBackground(c == 8 ? LysGra : QColor(0xE8, 0xE8, 0xE8));
        if (c >= 11 && v.tbOverskriftFet) {
            QFont f = item->font();
            f.setBold(true);
            item->setFont(f);
        }
    }
    if (aktivering) {
        for (int c = 0; c < g->columnCount(); ++c)
            settBredde(g, c, px(bredder[c]));
    } else if (g->columnCount() == 13) {
        settBredde(g, 11, px(610));
        settBredde(g, 12, px(560));
    }
    settTekstTabellTekster();
    g->setRowCount(1 + int(v.rader.size()));
    for (int r = 0; r < int(v.rader.size()); ++r)
        for (int c = 0; c < v.rader[r].size(); ++c)
            settCelle(g, r + 1, c, v.rader[r].at(c), just(c));
    visTallHele(g);
    g->setUpdatesEnabled(true);

    List1->clear();
    QFont f = List1->font();
    f.setPointSize(v.listeFontstorrelse);
    List1->setFont(f);
    // A name of full length shows whole in the list's font.
    List1->setFixedWidth(std::max(190, navnelisteBredde(List1)));
    List1->addItems(v.lag);

    if (aktivering) {
        Option3->setVisible(m_state.TieBreakAktiv);
        Option4->setVisible(m_state.TieBreakAktiv);
        // The results grid keeps the pool's results in stored order.
        fyllResultatgrid(Fyll_Resultater_Pulje(m_state.db(), m_state.AktivPulje), false);
    } else {
        fyllResultatgrid({}, true);
    }
}

// The results grid: the pool's results in stored order (seven columns), or
// the results list, newest first (eight columns in the list's widths).
void frmSerieTabell::fyllResultatgrid(const std::vector<Resultatlinje>& linjer, bool resultatliste)
{
    static const int bredder[] = {550, 2550, 2550, 500, 200, 500, 800, 760};
    MSFlexGrid2->setRowCount(0);
    MSFlexGrid2->setColumnCount(resultatliste ? 8 : 7);
    if (resultatliste)
        for (int c = 0; c < 8; ++c)
            MSFlexGrid2->setColumnWidth(c, px(bredder[c]));
    MSFlexGrid2->setRowCount(int(linjer.size()));
    for (int r = 0; r < int(linjer.size()); ++r)
        for (int c = 0; c < linjer[r].celler.size(); ++c)
            settCelle(MSFlexGrid2, r, c, linjer[r].celler.at(c),
                      c == 1 || c == 2 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
}

void frmSerieTabell::Fyll_SerieTabell()
{
    settTabell(false);
}

void frmSerieTabell::Sett_Dommerliste_Overskrift()
{
    Dommerrad forrige{celle(MSFlexGrid3, 0, 0), celle(MSFlexGrid3, 0, 1), celle(MSFlexGrid3, 0, 2)};
    const Dommerrad o = kv::Sett_Dommerliste_Overskrift(m_state, forrige);
    MSFlexGrid3->setColumnCount(3);
    MSFlexGrid3->setRowCount(1);
    static const int bredder[] = {550, 2900, 490};
    for (int c = 0; c < 3; ++c) {
        settCelle(MSFlexGrid3, 0, c, o[c], c == 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        MSFlexGrid3->item(0, c)->setBackground(QColor(0xE8, 0xE8, 0xE8));
        MSFlexGrid3->setColumnWidth(c, px(bredder[c]));
    }
}

void frmSerieTabell::Fyll_Dommerliste()
{
    Dommerrad forrige{celle(MSFlexGrid3, 0, 0), celle(MSFlexGrid3, 0, 1), celle(MSFlexGrid3, 0, 2)};
    const Dommerliste d = kv::Fyll_Dommerliste(m_state.db(), m_state.AktivPulje, m_state.Sprak, forrige);
    m_state.resultat.AntallDommere = int(d.rader.size());
    Sett_Dommerliste_Overskrift();
    MSFlexGrid3->setRowCount(1 + int(d.rader.size()));
    for (int r = 0; r < int(d.rader.size()); ++r)
        for (int c = 0; c < 3; ++c)
            settCelle(MSFlexGrid3, r + 1, c, d.rader[r][c], c == 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    MSFlexGrid3->item(0, 1)->setText(d.overskrift[1]);
    // A referee is told by the number: every number shows whole, the name
    // column gives way.
    visTallHele(MSFlexGrid3);
    // No referee is chosen after a fill: the boxes are emptied, and so is the
    // flag, or a result could pass the referee check with no referee number.
    MSFlexGrid3->setCurrentCell(0, 1);
    MSFlexGrid3->clearSelection();
    Text5->clear();
    Text6->clear();
    m_state.resultat.DommerValgt = false;
}

void frmSerieTabell::sorterDommere(int kolonne)
{
    std::vector<Dommerrad> rader;
    for (int r = 1; r < MSFlexGrid3->rowCount(); ++r)
        rader.push_back({celle(MSFlexGrid3, r, 0), celle(MSFlexGrid3, r, 1), celle(MSFlexGrid3, r, 2)});
    sorterDommerliste(m_state, rader, kolonne);
    for (int r = 0; r < int(rader.size()); ++r)
        for (int c = 0; c < 3; ++c)
            MSFlexGrid3->item(r + 1, c)->setText(rader[r][c]);
}

void frmSerieTabell::taDommer(int rad)
{
    if (MSFlexGrid3->rowCount() < 2)
        return;
    const DommerOppslag o = dommerFraListe(m_state, celle(MSFlexGrid3, rad, 0));
    if (o.utfall == DommerUtfall::Funnet)
        visDommerOppslag(o, false);
}

void frmSerieTabell::Hent_Dommer_Nummer()
{
    visDommerOppslag(kv::Hent_Dommer_Nummer(m_state, Text6->text()), true);
}

void frmSerieTabell::Hent_Dommer_Navn()
{
    // A name not found stays for correction.
    visDommerOppslag(kv::Hent_Dommer_Navn(m_state, Text5->text(), Text6->text()), false);
}

bool frmSerieTabell::visDommerOppslag(const DommerOppslag& o, bool tomNavnVedFeil)
{
    if (o.utfall == DommerUtfall::Funnet) {
        Text5->setText(o.navn);
        Text6->setText(o.nr);
        m_state.resultat.DommerValgt = true;
    } else if (o.utfall == DommerUtfall::IkkeFunnet) {
        // Neither the box and its message nor the move to the number box is
        // a leaving of a referee box that looks it up again.
        m_oppslag = true;
        m_meldinger.show(MsgIcon::Warning, QString(), dommerIkkeFunnetTekst(m_state.Sprak));
        Text6->clear();
        if (tomNavnVedFeil)
            Text5->clear();
        m_state.resultat.DommerValgt = false;
        Text6->setFocus();
        m_oppslag = false;
        return false;
    }
    return true;
}

void frmSerieTabell::velgLag(const QString& lag)
{
    const bool vertikal = m_state.konfig.vertikalePiler;
    const bool volleyball = erVolleyball(m_state.AktivTypeSpill);
    if (Option1->isChecked()) {
        Text1->setText(lag);
        Text3->setText(QString::number((vertikal ? VScroll1 : FlatScrollBar1)->value()));
        if (volleyball)
            Set_HLag->setText(lag);
        Option2->setChecked(true);
    } else {
        // Further picks replace the away team until the home side is chosen again.
        Text2->setText(lag);
        Text4->setText(QString::number((vertikal ? VScroll2 : FlatScrollBar2)->value()));
        if (volleyball)
            Set_BLag->setText(lag);
    }
}

void frmSerieTabell::poengEndret(int side)
{
    if (m_synk)
        return;
    // The arrows follow the typed number; the text stays as typed.
    const qint64 v = lesHeltall((side == 1 ? Text3 : Text4)->text());
    m_synk = true;
    settPiler(side, int(std::clamp<qint64>(v, 0, 32767)));
    m_synk = false;
}

void frmSerieTabell::pilEndret(int side, int verdi)
{
    if (m_synk)
        return;
    m_synk = true;
    settPiler(side, verdi);
    (side == 1 ? Text3 : Text4)->setText(QString::number(verdi));
    m_synk = false;
}

void frmSerieTabell::settPiler(int side, int verdi)
{
    (side == 1 ? VScroll1 : VScroll2)->setValue(verdi);
    (side == 1 ? FlatScrollBar1 : FlatScrollBar2)->setValue(verdi);
}

// All four arrows to 0; a score box whose arrow held another value shows "0".
void frmSerieTabell::nullstillPiler()
{
    for (int side : {1, 2}) {
        QScrollBar* pil = side == 1 ? FlatScrollBar1 : FlatScrollBar2;
        if (pil->value() != 0)
            pilEndret(side, 0);
    }
}

Kampresultat frmSerieTabell::lesKamp() const
{
    return {Text1->text(), Text2->text(), Text3->text(), Text4->text(), Option3->isChecked(), Option4->isChecked(),
            Text6->text()};
}

SettResultat frmSerieTabell::lesSett() const
{
    SettResultat s;
    s.hLag = Set_HLag->text();
    s.bLag = Set_BLag->text();
    for (int i = 0; i < 5; ++i) {
        s.hSett[i] = H_Set[i]->text();
        s.bSett[i] = B_Set[i]->text();
    }
    return s;
}

void frmSerieTabell::lagreKnapp()
{
    // Pressed by the keyboard or assistive technology, the button leaves the
    // focus where it was: the box has not been left, so it is looked up here.
    const QWidget* f = QApplication::focusWidget();
    if (f == Text6 && !visDommerOppslag(kv::Hent_Dommer_Nummer(m_state, Text6->text()), true))
        return;
    if (f == Text5 && !visDommerOppslag(kv::Hent_Dommer_Navn(m_state, Text5->text(), Text6->text()), false))
        return;
    registrerResultat();
}

void frmSerieTabell::registrerResultat()
{
    Ventepeker vent;

    const Kampresultat k = lesKamp();
    const Avvisning a = sjekkResultat(m_state, k, Check1->isChecked());
    if (a != Avvisning::Ingen) {
        visAvvisning(m_state, m_meldinger, a);
        if (a == Avvisning::IngenLag || a == Avvisning::KunEttLag || a == Avvisning::SammeLag)
            nullstillPiler();
        return;
    }
    if (!parKanLagres(m_state, m_meldinger, k))
        return;
    const bool dommerValgt = m_state.resultat.DommerValgt;
    if (Check1->isChecked())
        m_state.resultat.DommerValgt = false;
    m_lagrer = true;
    const bool lagret = kv::registrerResultat(m_state, m_meldinger, k, lesSett());
    m_lagrer = false;
    if (!lagret) {
        m_state.resultat.DommerValgt = dommerValgt;
        return;
    }
    Text5->clear();
    Text6->clear();
    try {
        Fyll_SerieTabell();
        nullstillInnlegging();
        Fyll_Dommerliste();
    } catch (const DbException& e) {
        // The result is stored; the grids show it at the next refill.
        nullstillInnlegging();
        reportError(m_state, m_meldinger, e);
    }
}

void frmSerieTabell::nullstillInnlegging()
{
    nullstillPiler();
    Text1->clear();
    Text2->clear();
    Text3->clear();
    Text4->clear();
    Option1->setChecked(true);
    tomSettFelt();
    visVolleyball();
}

// The set entry serves only the result stored right after it.
void frmSerieTabell::tomSettFelt()
{
    Set_HLag->clear();
    Set_BLag->clear();
    for (int i = 0; i < 5; ++i) {
        H_Set[i]->clear();
        B_Set[i]->clear();
    }
    T_KampNr->clear();
    T_ASet->clear();
    m_state.resultat.AktivKampNr = 0;
    m_state.resultat.AntallSett.clear();
}

void frmSerieTabell::visVolleyball()
{
    const bool volleyball = erVolleyball(m_state.AktivTypeSpill);
    F_VolleyBall->setVisible(volleyball);
    C_VisSetRes->setVisible(volleyball);
    oppdaterOppsett();
}

// Frames shown or hidden take their places at once, not only when the event
// loop next lays the window out.
void frmSerieTabell::oppdaterOppsett()
{
    if (layout())
        layout()->activate();
}

void frmSerieTabell::tellSett()
{
    const SettTelling t = kv::tellSett(lesSett());
    if (t.feil == SettTelling::Feil::LagMangler) {
        visSettFeil(m_state, m_meldinger, t.feil);
        return;
    }
    m_state.resultat.AntallSett = t.antall ? QString::number(t.antall) : QString();
    T_ASet->setText(m_state.resultat.AntallSett);
    if (t.feil == SettTelling::Feil::IngenSett) {
        visSettFeil(m_state, m_meldinger, t.feil);
        return;
    }
    T_HSum->setText(QString::number(t.hSum));
    T_BSum->setText(QString::number(t.bSum));
    Text3->setText(QString::number(t.hjemme));
    Text4->setText(QString::number(t.borte));
    m_state.resultat.AktivKampNr = nesteKampNr(m_state);
    T_KampNr->setText(QString::number(m_state.resultat.AktivKampNr));
    F_VolleyBall->hide();
}

void frmSerieTabell::visResultatliste(bool vis)
{
    if (vis) {
        Label8->setText(m_state.TieBreakAktiv ? m_state.tabelltekster.TekstResultatlinjeTB
                                              : m_state.tabelltekster.TekstResultatlinje);
        Frame1->hide();
        Frame2->show();
        C_KampRes[1]->show();
        C_KampRes[0]->hide();
        oppdaterOppsett();
        Vis_Resultatliste();
    } else {
        Frame2->hide();
        Frame1->show();
        C_KampRes[1]->hide();
        C_KampRes[0]->show();
        oppdaterOppsett();
    }
}

void frmSerieTabell::Vis_Resultatliste()
{
    fyllResultatgrid(kv::Vis_Resultatliste(m_state.db(), m_state.AktivPulje, m_state.Sprak), true);
}

void frmSerieTabell::puljeByttet()
{
    if (!m_state.tournamentOpen())
        return;
    Option3->setVisible(m_state.TieBreakAktiv);
    Option4->setVisible(m_state.TieBreakAktiv);
    visVolleyball();
    Label8->setText(m_state.TieBreakAktiv ? m_state.tabelltekster.TekstResultatlinjeTB
                                          : m_state.tabelltekster.TekstResultatlinje);
    Text1->clear();
    Text2->clear();
    Text3->clear();
    Text4->clear();
    Option1->setChecked(true);
    // A set count made in the pool being left does not belong to this one.
    tomSettFelt();
    try {
        Fyll_SerieTabell();
        if (m_state.AktivTypeSpill != m_state.DommerlisteTypeSpill) {
            Fyll_Dommerliste();
            m_state.DommerlisteTypeSpill = m_state.AktivTypeSpill;
        }
        m_state.Teller = 1;
        fyllResultatgrid(Fyll_Resultater_Pulje(m_state.db(), m_state.AktivPulje), false);
    } catch (const DbException& e) {
        reportError(m_state, m_meldinger, e);
    }
    // The caption names the pool shown.
    settTittel();
}

void frmSerieTabell::kopier(QObject* kilde)
{
    if (m_meldinger.show(MsgIcon::None, QString(), kopiSporsmal(m_state.Sprak), MsgButtons::OkCancel) != MsgAnswer::Ok)
        return;
    QString tekst;
    if (kilde == List1->viewport()) {
        QStringList lag;
        for (int i = 0; i < List1->count(); ++i)
            lag.append(List1->item(i)->text());
        tekst = kopiLagliste(lag);
    } else {
        QTableWidget* g = kilde == MSFlexGrid1->viewport() ? MSFlexGrid1 : MSFlexGrid2;
        std::vector<QStringList> rader;
        for (int r = g == MSFlexGrid1 ? 1 : 0; r < g->rowCount(); ++r) {
            QStringList celler;
            for (int c = 0; c < g->columnCount(); ++c)
                celler.append(celle(g, r, c));
            rader.push_back(celler);
        }
        tekst = g == MSFlexGrid1 ? kopiSerieTabell(m_state, rader) : kopiResultater(m_state, rader);
    }
    QClipboard* utklipp = QGuiApplication::clipboard();
    utklipp->clear();
    utklipp->setText(tekst);
}

void frmSerieTabell::enter()
{
    ResultatState& r = m_state.resultat;
    if (!r.DommerValgt) {
        if (!Text6->text().isEmpty()) {
            Hent_Dommer_Nummer();
        } else if (!Text5->text().isEmpty()) {
            Hent_Dommer_Navn();
        } else {
            m_oppslag = true;
            m_meldinger.show(MsgIcon::Warning, QString(), ingenDommerTekst());
            m_oppslag = false;
            Text5->clear();
            Text6->clear();
            return;
        }
        // The referee is the last field of an entry: once he is found, the
        // same Enter stores the entry, so that a result needs no mouse. With
        // no entry typed yet, Enter only finds him.
        if (r.DommerValgt && Frame1->isVisible() && !Text1->text().isEmpty())
            registrerResultat();
        return;
    }
    if (Frame1->isVisible() && !Text6->text().isEmpty()) {
        Hent_Dommer_Nummer();
        if (r.DommerValgt)
            registrerResultat();
    }
}

void frmSerieTabell::dataEndret(int pulje)
{
    if (m_lagrer || (pulje != 0 && pulje != m_state.AktivPulje))
        return;
    runGuarded(m_state, m_meldinger, [this] { aktiver(); });
}

void frmSerieTabell::lukkUtenSporsmal()
{
    lukkArbeidsvindu(this);
}

void frmSerieTabell::lukk()
{
    if (!Text1->text().isEmpty()
        && m_meldinger.show(MsgIcon::Warning, QString(), ulagretResultatTekst(m_state.Sprak), MsgButtons::OkCancel)
            != MsgAnswer::Ok)
        return;
    lukkUtenSporsmal();
}

bool frmSerieTabell::eventFilter(QObject* o, QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress: {
        const int k = static_cast<QKeyEvent*>(e)->key();
        const bool enterTast = k == Qt::Key_Return || k == Qt::Key_Enter;
        // In the team list and the referee grid, Enter or space picks the
        // current entry as a click on it does.
        if ((enterTast || k == Qt::Key_Space) && (o == List1 || o == MSFlexGrid3)) {
            runGuarded(m_state, m_meldinger, [this, o] {
                if (o == MSFlexGrid3)
                    taDommer(MSFlexGrid3->currentRow());
                else if (const QListWidgetItem* i = List1->currentItem())
                    velgLag(i->text());
            });
            return true;
        }
        if (enterTast) {
            runGuarded(m_state, m_meldinger, [this] { enter(); });
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
        // Typing into a score box replaces the score.
        if (o == Text3 || o == Text4) {
            auto* t = static_cast<QLineEdit*>(o);
            QMetaObject::invokeMethod(t, [t] { t->selectAll(); }, Qt::QueuedConnection);
        }
        break;
    case QEvent::FocusOut: {
        // Leaving a referee box looks it up; a message box taking the focus does not.
        const auto grunn = static_cast<QFocusEvent*>(e)->reason();
        if (m_oppslag || grunn == Qt::ActiveWindowFocusReason || grunn == Qt::PopupFocusReason)
            break;
        if (o == Text6)
            runGuarded(m_state, m_meldinger, [this] { Hent_Dommer_Nummer(); });
        else if (o == Text5)
            runGuarded(m_state, m_meldinger, [this] { Hent_Dommer_Navn(); });
        break;
    }
    case QEvent::Show:
    case QEvent::Hide:
        // The controls under the set frame are out of reach while it lies
        // over them, for the mouse and the Tab key alike.
        if (o == F_VolleyBall)
            if (auto* under = Frame1->findChild<QWidget*>(QStringLiteral("innPanel"), Qt::FindDirectChildrenOnly))
                under->setEnabled(e->type() == QEvent::Hide);
        break;
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(e)->button() == Qt::RightButton
            && (o == List1->viewport() || o == MSFlexGrid1->viewport() || o == MSFlexGrid2->viewport())) {
            kopier(o);
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(o, e);
}

bool frmSerieTabell::event(QEvent* e)
{
    // Back from the configuration window (or any other window): the referee
    // requirement and the arrows follow what was chosen there at once, or a
    // user who switched the requirement off would still find the box locked.
    if (e->type() == QEvent::WindowActivate && m_state.tournamentOpen())
        visKonfigValg();
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            runGuarded(m_state, m_meldinger, [this] { enter(); });
            return true;
        }
    }
    return QWidget::event(e);
}

void frmSerieTabell::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    m_aktivering.vist(this, m_state, m_meldinger, [this] { aktiver(); });
}

void frmSerieTabell::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    const double w = width() * 15.0;
    static const double deler[] = {50, 6, 27, 30, 28, 28, 33, 33, 50, 28, 38, 40, 44};
    const int kolonner = m_state.TieBreakAktiv ? 13 : 11;
    for (int c = 0; c < std::min(kolonner, MSFlexGrid1->columnCount()); ++c)
        settBredde(MSFlexGrid1, c, px(w / deler[c]));
    visTallHele(MSFlexGrid1);
    const double dommer[] = {45, 5.75, 45};
    for (int c = 0; c < 3; ++c)
        settBredde(MSFlexGrid3, c, px(w / dommer[c]));
    const double res[] = {45, 9, 9, 45, 45, 45, 45};
    for (int c = 0; c < std::min(7, MSFlexGrid2->columnCount()); ++c)
        MSFlexGrid2->setColumnWidth(c, px(w / res[c]));
}

void frmSerieTabell::closeEvent(QCloseEvent* e)
{
    settHovedkontroller({"VPIL", "HPil", "G_Combo1", "Printer", "G_VPIL", "G_HPIL"}, false);
    QWidget::closeEvent(e);
}

} // namespace kv
