/*
 * Builds the referee window: a form for adding a referee, the register grid of all referees, a
 * grid of the picked referee's matches, counters, and buttons for printouts, sorting and the
 * tournament report. The work itself is handed to functions of the referee modules; each button
 * and grid handler except Ferdig is wrapped by guarded with the state and the message service. A
 * click on a register row sets state.resultat.DommerNr and the ValgtDommer label, and the delete
 * and print buttons then rely on both. Adding or deleting a referee reloads the register and
 * counters from the database, and the window closes itself when the tournament is replaced.
 */
#include "referees/ui/dommer.h"

#include "app/appstate.h"
#include "app/messageservice.h"
#include "app/numtext.h"
#include "referees/dommerrapporter.h"
#include "referees/epost.h"
#include "referees/turneringsrapport.h"
#include "referees/ui/vbmail.h"
#include "shell/ui/guarded.h"
#include "shell/ui/ventepeker.h"
#include "shell/ui/vinduhjelp.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

// Colour of the window's captions.
const QColor MorkBla(0, 0, 0x80);

// Widths are given in twips; the screen has 15 to a pixel.
int px(double twips)
{
    // Rounds to the nearest pixel: 615 twips gives 41 pixels, and 500 twips gives 33.
    return int(std::lround(twips / 15.0));
}

void settCelle(QTableWidget* g, int rad, int kol, const QString& tekst, Qt::Alignment just)
{
    auto* item = new QTableWidgetItem(tekst);
    item->setTextAlignment(just | Qt::AlignVCenter);
    // Row 0 is the heading row in every grid here, and only it is shaded grey.
    if (rad == 0)
        item->setBackground(QColor(0xE8, 0xE8, 0xE8));
    g->setItem(rad, kol, item);
}

// The widths are those of the window's design font; a heading in the font in
// use must still be readable, so no column is made narrower than its heading.
void settBredde(QTableWidget* g, int kol, int twips)
{
    int bredde = px(twips);
    if (const QTableWidgetItem* o = g->item(0, kol))
        bredde = std::max(bredde, QFontMetrics(g->font()).horizontalAdvance(o->text()) + 12);
    g->setColumnWidth(kol, bredde);
}

QString celle(const QTableWidget* g, int rad, int kol)
{
    const QTableWidgetItem* i = g->item(rad, kol);
    // A cell that was never set has no item, and it reads as an empty string.
    return i ? i->text() : QString();
}

// A caption in dark blue.
QLabel* lagBlaEtikett(const char* navn, const QString& tekst, QWidget* parent)
{
    QLabel* l = lagEtikett(QString::fromLatin1(navn), tekst, parent);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, MorkBla);
    l->setPalette(p);
    return l;
}

// A counter: read-only, centred.
QLineEdit* lagTeller(const char* navn, const QString& etikett, QWidget* parent)
{
    QLineEdit* t = lagTekst(QString::fromLatin1(navn), etikett, parent);
    t->setReadOnly(true);
    t->setAlignment(Qt::AlignCenter);
    // The same width as the number field Text4: 615 twips, which is 41 px, plus 10.
    t->setFixedWidth(px(615) + 10);
    return t;
}

} // namespace

Dommer::Dommer(AppState& state, MessageService& meldinger, UtskriftFor skrivUt, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
    , m_meldinger(meldinger)
    , m_skrivUt(std::move(skrivUt))
{
    setObjectName(QStringLiteral("Dommer"));
    setWindowTitle(QStringLiteral("Dommere"));
    // Default mail client factory, called only in SSCommand12_Click after a report has been saved.
    epostklient = [] { return std::make_unique<XdgEpost>(); };
    // The controls must exist before lastInn fills the grids, labels and counters.
    lagKontroller();
    lastInn();
    // The window belongs to the tournament it was opened on.
    connect(&m_state.tournament, &Tournament::tournamentReplaced, this, [this] { lukk(); });
}

void Dommer::lagKontroller()
{
    Label1 = lagBlaEtikett("Label1", QStringLiteral("Administrasjon av turneringsdommere"), this);
    QFont stor(QStringLiteral("Arial"));
    stor.setPointSizeF(15.75);
    Label1->setFont(stor);

    Text4 = lagTekst("Text4", QStringLiteral("Nr.:"), this);
    Text4->setFixedWidth(px(615) + 10);
    Text1 = lagTekst("Text1", QStringLiteral("Fornavn:"), this);
    Text2 = lagTekst("Text2", QStringLiteral("Etternavn:"), this);
    // The names fit the table's fields.
    Text1->setMaxLength(50);
    Text2->setMaxLength(50);
    SSCheck1 = lagAvkryss("SSCheck1", QStringLiteral("Boccia"), this);
    SSCheck2 = lagAvkryss("SSCheck2", QStringLiteral("Curling"), this);
    SSCheck4 = lagAvkryss("SSCheck4", QString::fromUtf8("Håndball"), this);
    SSCheck3 = lagAvkryss("SSCheck3", QStringLiteral("Fotball"), this);
    // The handball and football boxes are hidden, but SSCommand2_Click still reads them and
    // tomFelter still clears them.
    SSCheck4->hide();
    SSCheck3->hide();

    SSCommand2 = lagKnapp("SSCommand2", QStringLiteral("Lagre Dommer"), this);
    SSCommand3 = lagKnapp("SSCommand3", QStringLiteral("   Slett     Dommer"), this);
    // Heights from the design in twips: 1215 is 81 px and 735 is 49 px.
    SSCommand2->setMinimumHeight(px(1215));
    SSCommand3->setMinimumHeight(px(735));
    SSCommand4 = lagKnapp("SSCommand4", QStringLiteral("    Skriv Rapport for valgt dommer"), this);
    SSCommand7 =
        lagKnapp("SSCommand7", QString::fromUtf8("Skriv Rapport over de        dommere som har dømt kamper "), this);
    Label7 = lagBlaEtikett("Label7", QStringLiteral("Dommer : "), this);
    ValgtDommer = lagBlaEtikett("ValgtDommer", QString(), this);
    MSFlexGrid1 = lagGrid("MSFlexGrid1", QStringLiteral("Kamper"), this);
    MSFlexGrid1->setMinimumSize(px(7335), px(3375));
    MSFlexGrid1->setColumnCount(5);
    MSFlexGrid2 = lagGrid("MSFlexGrid2", QStringLiteral("Dommere"), this);
    MSFlexGrid2->setMinimumSize(px(4335), px(6375));
    MSFlexGrid2->setColumnCount(3);

    SSCommand6 = lagKnapp("SSCommand6", QString::fromUtf8("Sortèr på nr"), this);
    SSCommand10 = lagKnapp("SSCommand10", QString::fromUtf8("Sortèr på navn"), this);
    SSCommand11 = lagKnapp("SSCommand11", QString::fromUtf8("Sortèr på kamper"), this);
    Label6 = lagBlaEtikett("Label6", QStringLiteral("KLikk i liste over for å velge dommer for å administrere!"), this);
    Label6->setAlignment(Qt::AlignCenter);
    Label6->setWordWrap(true);
    SSCommand1 = lagKnapp("SSCommand1", QStringLiteral("Ferdig"), this);
    SSCommand1->setMinimumSize(px(1215), px(975));
    SSCommand8 = lagKnapp("SSCommand8", QStringLiteral("Vis Dato Dommerfil:"), this);
    Text3 = lagTekst("Text3", QStringLiteral("Dato Dommerfil"), this);
    Text3->setReadOnly(true);
    Text3->setAlignment(Qt::AlignCenter);
    {
        QFont f(QStringLiteral("Arial Narrow"));
        f.setPointSizeF(9.75);
        Text3->setFont(f);
        QPalette p = Text3->palette();
        p.setColor(QPalette::Text, Qt::blue);
        Text3->setPalette(p);
    }
    SSCommand9 = lagKnapp("SSCommand9", QStringLiteral("Sett 0 for antall kamper"), this);
    // Hidden, so the reset of match counts in SSCommand9_Click is not offered in the window.
    SSCommand9->hide();
    Lagre_DommerFil = lagKnapp("Lagre_DommerFil", QStringLiteral("Lagre Turneringsrapport for oversending forbundet"), this);
    Lagre_DommerFil->setMinimumHeight(px(735));
    SSCommand12 = lagKnapp(
        "SSCommand12",
        QStringLiteral("Start epost for oversending TurneringsRapport som vedlegg til epost til Forbundet"), this);
    // Hidden like SSCommand9; it still keeps its place in the layout and the tab order.
    SSCommand12->hide();
    SSCommand5 = lagKnapp("SSCommand5", QString::fromUtf8("Hent forhåndsdefinerte Dommere fra forbundet"), this);
    SSCommand5->setMinimumHeight(px(735));
    Text7 = lagTeller("Text7", QStringLiteral("Totalt antall dommere:"), this);
    Text5 = lagTeller("Text5", QStringLiteral("Antall Boccia dommere:"), this);
    Text6 = lagTeller("Text6", QStringLiteral("Antall Curling dommere:"), this);

    // Left: the entry of a referee, the printouts and the picked referee's
    // matches; middle: the register; right: the counters.
    auto* venstre = new QVBoxLayout;
    venstre->addWidget(Label1);
    auto* felt = new QGridLayout;
    felt->addWidget(lagBlaEtikett("Label2_1", QStringLiteral("Nr.:"), this), 0, 0);
    felt->addWidget(lagBlaEtikett("Label2_0", QStringLiteral("Fornavn:"), this), 0, 1);
    felt->addWidget(lagBlaEtikett("Label3", QStringLiteral("Etternavn:"), this), 0, 2);
    felt->addWidget(Text4, 1, 0);
    felt->addWidget(Text1, 1, 1);
    felt->addWidget(Text2, 1, 2);
    auto* typeSpill = lagBlaEtikett("Label4", QStringLiteral("Type Spill:"), this);
    QFont tf(QStringLiteral("Arial"));
    tf.setPointSizeF(11.25);
    typeSpill->setFont(tf);
    felt->addWidget(typeSpill, 2, 0, 1, 3);
    auto* sporter = new QHBoxLayout;
    for (QCheckBox* c : {SSCheck1, SSCheck2, SSCheck4, SSCheck3})
        sporter->addWidget(c);
    sporter->addStretch(1);
    felt->addLayout(sporter, 3, 0, 1, 3);
    felt->setColumnStretch(1, 1);
    felt->setColumnStretch(2, 1);
    auto* knapperHoyre = new QVBoxLayout;
    knapperHoyre->addWidget(SSCommand2);
    knapperHoyre->addWidget(SSCommand3);
    auto* feltOgLuft = new QVBoxLayout;
    feltOgLuft->addLayout(felt);
    feltOgLuft->addStretch(1);
    auto* innlegging = new QHBoxLayout;
    innlegging->addLayout(feltOgLuft, 1);
    innlegging->addLayout(knapperHoyre);
    venstre->addLayout(innlegging);
    venstre->addWidget(SSCommand4);
    venstre->addWidget(SSCommand7);
    auto* valgt = new QHBoxLayout;
    valgt->addWidget(Label7);
    valgt->addWidget(ValgtDommer, 1);
    venstre->addLayout(valgt);
    // The matches grid takes the spare height of the left column.
    venstre->addWidget(MSFlexGrid1, 1);
    venstre->addWidget(SSCommand12);
    auto* nede = new QHBoxLayout;
    nede->addWidget(Lagre_DommerFil, 1);
    nede->addWidget(SSCommand5, 1);
    venstre->addLayout(nede);

    auto* midt = new QVBoxLayout;
    midt->addWidget(MSFlexGrid2, 1);
    auto* sortering = new QHBoxLayout;
    sortering->addWidget(SSCommand6);
    sortering->addWidget(SSCommand10, 1);
    sortering->addWidget(SSCommand11);
    midt->addLayout(sortering);
    midt->addWidget(Label6);
    midt->addWidget(SSCommand9);
    auto* dato = new QHBoxLayout;
    dato->addWidget(SSCommand8);
    dato->addWidget(Text3);
    dato->addStretch(1);
    dato->addWidget(SSCommand1);
    midt->addLayout(dato);

    auto* hoyre = new QGridLayout;
    const std::pair<const char*, QLineEdit*> tellere[] = {{"Totalt antall dommere:", Text7},
                                                          {"Antall Boccia dommere:", Text5},
                                                          {"Antall Curling dommere:", Text6}};
    const char* navn[] = {"Label13", "Label5", "Label12"};
    // Label names are paired with the counters by index: Label13 with the total, Label5 with
    // boccia, Label12 with curling.
    int r = 0;
    for (const auto& [tekst, t] : tellere) {
        QLabel* l = lagEtikett(navn[r], QString::fromUtf8(tekst), this);
        hoyre->addWidget(l, r, 0);
        hoyre->addWidget(t, r, 1);
        ++r;
    }
    hoyre->setRowStretch(r, 1);

    // Where the work area is smaller than the window needs, its content
    // scrolls as a whole.
    auto* hoved = new QHBoxLayout(rullbartInnhold(this));
    // The left column gets three parts of the width to the middle's two; the counters take only
    // what they need.
    hoved->addLayout(venstre, 3);
    hoved->addLayout(midt, 2);
    hoved->addLayout(hoyre);
    // Tab goes in the order the window is read, column by column: the entry
    // with its buttons beside it, the printouts, the matches and the buttons
    // below them; the register with its rows of buttons; the counters.
    tabRekke({Text4, Text1, Text2, SSCheck1, SSCheck2, SSCheck4, SSCheck3, SSCommand2, SSCommand3, SSCommand4,
              SSCommand7, MSFlexGrid1, SSCommand12, Lagre_DommerFil, SSCommand5, MSFlexGrid2, SSCommand6,
              SSCommand10, SSCommand11, SSCommand9, SSCommand8, Text3, SSCommand1, Text7, Text5, Text6});

    // Wraps a handler in guarded with the window's state and message service; only the Ferdig
    // button is connected without it.
    auto vern = [this](auto fn) { return guarded(m_state, m_meldinger, std::move(fn)); };
    // Only the row of the click is used; the column is ignored.
    connect(MSFlexGrid2, &QTableWidget::cellClicked, this, vern([this](int rad, int) { MSFlexGrid2_Click(rad); }));
    connect(MSFlexGrid1, &QTableWidget::cellClicked, this, vern([this] { MSFlexGrid1_Click(); }));
    connect(SSCommand2, &QPushButton::clicked, this, vern([this] { SSCommand2_Click(); }));
    connect(SSCommand3, &QPushButton::clicked, this, vern([this] { SSCommand3_Click(); }));
    connect(SSCommand4, &QPushButton::clicked, this, vern([this] { SSCommand4_Click(); }));
    connect(SSCommand7, &QPushButton::clicked, this, vern([this] { SSCommand7_Click(); }));
    connect(SSCommand8, &QPushButton::clicked, this, vern([this] { SSCommand8_Click(); }));
    connect(SSCommand9, &QPushButton::clicked, this, vern([this] { SSCommand9_Click(); }));
    connect(Lagre_DommerFil, &QPushButton::clicked, this, vern([this] { Lagre_DommerFil_Click(); }));
    connect(SSCommand12, &QPushButton::clicked, this, vern([this] { SSCommand12_Click(); }));
    connect(SSCommand5, &QPushButton::clicked, this, vern([this] {
                // The flag is set before the signal is emitted, so it is already in place for
                // whatever handles hentDommerliste.
                m_state.files.ImportDommerliste = true;
                emit hentDommerliste();
            }));
    connect(SSCommand6, &QPushButton::clicked, this, vern([this] { sorter(Registersortering::Nr); }));
    connect(SSCommand10, &QPushButton::clicked, this, vern([this] { sorter(Registersortering::Navn); }));
    connect(SSCommand11, &QPushButton::clicked, this, vern([this] { sorter(Registersortering::Kamper); }));
    connect(SSCommand1, &QPushButton::clicked, this, [this] { lukk(); });
}

void Dommer::lastInn()
{
    // An empty register shows nothing until the first referee is added; a
    // failure has been told.
    if (lastDommerregister(m_state, m_meldinger) != LastUtfall::Lastet)
        return;
    settRegisterOverskrift();
    fyllRegister();
    // The caption is replaced only when the language supplies one; otherwise "Dommer : " stays.
    if (const auto e = valgtDommerEtikett(m_state.Sprak))
        Label7->setText(*e);
    settKampOverskrift();
}

void Dommer::settRegisterOverskrift()
{
    // Leaves only the heading row; the data rows are added later by visRegister, which grows the
    // row count.
    MSFlexGrid2->clearContents();
    MSFlexGrid2->setColumnCount(3);
    MSFlexGrid2->setRowCount(1);
    const int bredder[] = {500, 2400, 700};
    const Qt::Alignment just[] = {Qt::AlignHCenter, Qt::AlignLeft, Qt::AlignHCenter};
    const auto o = Sett_Dommerregister_Overskrift(m_state.Sprak, m_state.resultat.AntallDommere);
    for (int c = 0; c < 3; ++c) {
        // Without a heading from Sett_Dommerregister_Overskrift the cells stay empty, so
        // settBredde falls back to the twip widths alone.
        settCelle(MSFlexGrid2, 0, c, o ? (*o)[c] : QString(), just[c]);
        settBredde(MSFlexGrid2, c, bredder[c]);
    }
}

void Dommer::settKampOverskrift()
{
    const Kamprad o = Sett_Dommerkamper_Overskrift();
    MSFlexGrid1->clearContents();
    MSFlexGrid1->setColumnCount(5);
    MSFlexGrid1->setRowCount(1);
    const int bredder[] = {500, 500, 2300, 2300, 1000};
    for (int c = 0; c < 5; ++c) {
        settCelle(MSFlexGrid1, 0, c, o[c], Qt::AlignHCenter);
        settBredde(MSFlexGrid1, c, bredder[c]);
    }
}

void Dommer::visRegister(const std::vector<Registerrad>& rader)
{
    // The row count is one more than the data rows, to keep the heading: 12 referees give 13 rows,
    // and any older rows beyond that are dropped.
    MSFlexGrid2->setRowCount(1 + int(rader.size()));
    const Qt::Alignment just[] = {Qt::AlignHCenter, Qt::AlignLeft, Qt::AlignHCenter};
    for (size_t r = 0; r < rader.size(); ++r)
        for (int c = 0; c < 3; ++c)
            settCelle(MSFlexGrid2, int(r) + 1, c, rader[r][c], just[c]);
}

void Dommer::visKamper(const std::vector<Kamprad>& rader)
{
    MSFlexGrid1->setRowCount(1 + int(rader.size()));
    for (size_t r = 0; r < rader.size(); ++r)
        for (int c = 0; c < 5; ++c)
            settCelle(MSFlexGrid1, int(r) + 1, c, rader[r][c], Qt::AlignHCenter);
}

void Dommer::fyllRegister()
{
    Text5->clear();
    Text6->clear();
    Text7->clear();
    const Registerfyll f = Hent_Dommere(m_state, m_meldinger);
    visRegister(f.rader);
    if (f.tellere) {
        // The counters come in the order total, boccia, curling, filling Text7, Text5 and Text6.
        Text7->setText(QString::number((*f.tellere)[0]));
        Text5->setText(QString::number((*f.tellere)[1]));
        Text6->setText(QString::number((*f.tellere)[2]));
    }
    // The column passed to sorterRegister becomes 2 after every fill; a click on a register row
    // sets it to 1.
    m_gjeldendeKolonne = 2;
    MSFlexGrid2->clearSelection();
}

void Dommer::oppdaterRegister()
{
    // The referees are recounted first, because the heading from Sett_Dommerregister_Overskrift is
    // built from AntallDommere.
    m_state.resultat.AntallDommere = m_state.db().scalar(QStringLiteral("SELECT count(*) FROM Dommere")).toInt();
    settRegisterOverskrift();
    fyllRegister();
}

void Dommer::aktiver()
{
    // Activating the window refreshes the referee file date shown in Text3.
    SSCommand8_Click();
}

void Dommer::MSFlexGrid2_Click(int rad)
{
    // A click on the heading row, or on a row past the end, picks no one.
    if (rad < 1 || rad >= MSFlexGrid2->rowCount())
        return;
    // The number is read from the grid's first column through Val, so the text shown decides which
    // referee is picked.
    const int nr = int(Val(celle(MSFlexGrid2, rad, 0)));
    m_state.resultat.DommerNr = nr;
    ValgtDommer->setText(QString::number(nr) + QLatin1Char(' ') + celle(MSFlexGrid2, rad, 1));
    Text4->setText(QString::number(nr));
    m_gjeldendeKolonne = 1;
    // If the referee is not found, the form keeps its earlier names and boxes, while the number,
    // label and matches still change.
    if (const auto d = hentDommer(m_state.db(), nr)) {
        Text1->setText(d->fornavn);
        Text2->setText(d->etternavn);
        SSCheck1->setChecked(d->boccia);
        SSCheck2->setChecked(d->curling);
    }
    // The matches grid is reset to its heading before the picked referee's matches are shown.
    settKampOverskrift();
    visKamper(Dommerkamper(m_state.db(), nr));
}

void Dommer::MSFlexGrid1_Click()
{
    std::vector<Kamprad> rader;
    // The matches are read back from the grid rather than the database, so sorting works on the
    // rows shown.
    for (int r = 1; r < MSFlexGrid1->rowCount(); ++r)
        rader.push_back({celle(MSFlexGrid1, r, 0), celle(MSFlexGrid1, r, 1), celle(MSFlexGrid1, r, 2),
                         celle(MSFlexGrid1, r, 3), celle(MSFlexGrid1, r, 4)});
    sorterKamper(rader);
    visKamper(rader);
}

void Dommer::sorter(Registersortering s)
{
    std::vector<Registerrad> rader;
    // The register rows are read back from the grid as well; the sort uses the column last set in
    // m_gjeldendeKolonne.
    for (int r = 1; r < MSFlexGrid2->rowCount(); ++r)
        rader.push_back({celle(MSFlexGrid2, r, 0), celle(MSFlexGrid2, r, 1), celle(MSFlexGrid2, r, 2)});
    sorterRegister(m_state, rader, m_gjeldendeKolonne, s);
    visRegister(rader);
}

void Dommer::tomFelter()
{
    Text4->clear();
    Text1->clear();
    Text2->clear();
    // All four boxes, the hidden ones included, are cleared.
    for (QCheckBox* c : {SSCheck1, SSCheck2, SSCheck3, SSCheck4})
        c->setChecked(false);
}

void Dommer::SSCommand2_Click()
{
    // The hidden boxes' states are passed along too, SSCheck3 before SSCheck4, after the two
    // visible ones.
    const NyDommer d{Text4->text(),          Text1->text(),          Text2->text(),          SSCheck1->isChecked(),
                     SSCheck2->isChecked(), SSCheck3->isChecked(), SSCheck4->isChecked()};
    switch (Legg_Til_Dommer(m_state, m_meldinger, d)) {
    // A refused number clears only the number field, so the names stay for another try.
    case LeggTilUtfall::AvvistNummer:
        Text4->clear();
        break;
    case LeggTilUtfall::Avvist:
        break;
    // After an add, the form is emptied, no referee is picked, and the register and counters are
    // reloaded.
    case LeggTilUtfall::Lagt:
        tomFelter();
        ValgtDommer->clear();
        oppdaterRegister();
        break;
    }
}

void Dommer::SSCommand3_Click()
{
    // Whether a referee is picked is read from the ValgtDommer label; DommerNr still holds the
    // last picked number after the label is cleared.
    switch (Slett_Dommer(m_state, m_meldinger, !ValgtDommer->text().isEmpty(), m_state.resultat.DommerNr)) {
    case SlettUtfall::Slettet:
        ValgtDommer->clear();
        oppdaterRegister();
        tomFelter();
        break;
    case SlettUtfall::Borte:
        // Someone else's change: the register as it is now, and nobody picked.
        ValgtDommer->clear();
        oppdaterRegister();
        visIngenDommerValgt(m_state, m_meldinger);
        break;
    case SlettUtfall::Avvist:
    case SlettUtfall::IkkeValgt:
        break;
    }
}

void Dommer::SSCommand4_Click()
{
    // An empty ValgtDommer label means no referee is picked.
    if (ValgtDommer->text().isEmpty()) {
        visIngenValgtForUtskrift(m_state, m_meldinger);
        return;
    }
    // The number and the label are read now and captured by reference in the print callback.
    const int nr = m_state.resultat.DommerNr;
    const QString valgt = ValgtDommer->text();
    skrivDommerutskrift(m_state, m_meldinger, skriver(QStringLiteral("Kampliste dommer ") + valgt),
                        [&](Canvas& c) { Skriv_Dommerkamper(m_state, c, nr, valgt); });
}

void Dommer::SSCommand7_Click()
{
    skrivDommerutskrift(m_state, m_meldinger, skriver(QStringLiteral("Dommerrapport")),
                        [&](Canvas& c) { Skriv_Dommerrapport(m_state, c); });
}

void Dommer::SSCommand8_Click()
{
    const QString dato = listeDato(m_state.db());
    // An empty date leaves the earlier text in Text3 in place.
    if (!dato.isEmpty())
        Text3->setText(dato);
}

void Dommer::SSCommand9_Click()
{
    nullstillKamptall(m_state.db());
}

void Dommer::Lagre_DommerFil_Click()
{
    Ventepeker vent;
    // Place code 3 means the fixed report folder; after a successful save no confirmation is shown
    // and no printout is offered.
    Lagre_Turneringsrapport(m_state, m_meldinger, skriver(QStringLiteral("Turneringsrapport")), 3);
}

void Dommer::SSCommand12_Click()
{
    bool lagret = false;
    {
        Ventepeker vent;
        lagret = Lagre_Turneringsrapport(m_state, m_meldinger, skriver(QStringLiteral("Turneringsrapport")), 3);
    }
    // Only a report that is there now goes by mail.
    if (lagret)
        visVBMail(m_state, m_meldinger, epostklient(), this);
}

Utskrift Dommer::skriver(const QString& navn) const
{
    // Without a printer source, an empty Utskrift is passed on, and skrivUtRapport treats it as
    // nothing to print.
    return m_skrivUt ? m_skrivUt(navn) : Utskrift();
}

void Dommer::lukk()
{
    lukkArbeidsvindu(this);
}

} // namespace kv
