// The referee-sheet tab of the match-setup window: the range of matches or one
// court, the order of the sheets, the team colours and the number of ends by
// sport, the sheet options, the preview of the first match's sheet and the
// print button.

#include "app/appstate.h"
#include "app/errorboundary.h"
#include "app/messageservice.h"
#include "database/database.h"
#include "refsheets/dommerkort.h"
#include "refsheets/dommerskjema.h"
#include "refsheets/forhandsvisning.h"
#include "refsheets/oppsett.h"
#include "printing/ui/skriverjobb.h"
#include "printing/utskriftsfil.h"
#include "schedule/oppsetttekster.h"
#include "schedule/puljefelt.h"
#include "schedule/ui/frmkampoppsett.h"
#include "shell/ui/guarded.h"
#include "shell/ui/hovedmeny2.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace kv {

namespace {

const QString Boccia = QStringLiteral("BOCCIA");
const QString Curling = QStringLiteral("CURLING");

// The preview is drawn at this resolution and scaled into its frame.
constexpr int PreviewDpi = 72;

QScrollBar* lagRullefelt(const char* navn, const QString& etikett, Qt::Orientation retning, QWidget* parent)
{
    auto* r = new QScrollBar(retning, parent);
    r->setObjectName(QLatin1String(navn));
    r->setAccessibleName(etikett);
    r->setRange(1, 1);
    r->setValue(1);
    r->setPageStep(1);
    if (retning == Qt::Horizontal)
        r->setMinimumWidth(150);
    else
        r->setFixedHeight(40);
    return r;
}

// An option with the colour pair beside it: "------" and the away colour's
// word in its colour.
QHBoxLayout* fargevalg(QRadioButton* valg, const char* ord, const QColor& farge, QWidget* parent)
{
    auto* l = new QHBoxLayout;
    auto* strek = new QLabel(QStringLiteral("------"), parent);
    auto* navn = new QLabel(QString::fromUtf8(ord), parent);
    navn->setStyleSheet(QStringLiteral("color: %1; font-weight: bold").arg(farge.name()));
    l->addWidget(valg);
    l->addWidget(strek);
    l->addWidget(navn);
    l->addStretch(1);
    return l;
}

// The colour words of the Boccia options by language; none for a language
// outside the five.
struct Fargeord {
    const char* sprak;
    const char* rodt;
    const char* blatt;
    const char* gult;
};
const Fargeord BocciaFarger[] = {
    {"Norsk", "Rødt", "Blått", "Gult"},
    {"Dansk", "Rødt", "Blått", "Gult"},
    {"English", "Red", "Blue", "Yellow"},
    {"Svensk", "Rödt", "Blått", "Gult"},
    {"Finnish", "Punainen", "Sininen", "Keltainen"},
};

// The type of game the sheets follow: the series pool's, or in cup mode the
// cup pool's; none when the pool has no row.
std::optional<QString> arkensTypeSpill(const AppState& state)
{
    if (state.Cupmodus)
        return cupTypeSpill(state.db(), state.AktivCupPulje);
    const std::optional<Puljerad> p = lesPuljerad(state.db(), state.AktivPulje);
    if (!p)
        return std::nullopt;
    return p->TypeSpill.value_or(QString());
}

} // namespace

void frmKampOppsett::lagDommerskjemaFane(QWidget* tab1)
{
    Label35 = lagEtikett("Label35", QStringLiteral("Opsjoner - Dommerskjema "), tab1);
    QFont overskrift(QStringLiteral("Arial"));
    overskrift.setPointSize(12);
    overskrift.setUnderline(true);
    Label35->setFont(overskrift);
    Label27 = lagEtikett("Label27", QStringLiteral("Kampoppsett ikke mulig for denne puljen!!"), tab1);
    Label27->setStyleSheet(QStringLiteral("color: #C00000"));
    Label27->hide();

    // The preview.
    Picture1 = new QFrame(tab1);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFixedSize(321, 409);
    Picture1->setAutoFillBackground(true);
    QPalette grå = Picture1->palette();
    grå.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    Picture1->setPalette(grå);
    Label8 = lagEtikett("Label8", QStringLiteral("Dommerskjema for Boccia/Curling"), Picture1);
    Label8->setAlignment(Qt::AlignCenter);
    Forhandsvisning = new QLabel(Picture1);
    Forhandsvisning->setObjectName(QStringLiteral("Forhandsvisning"));
    Forhandsvisning->setAlignment(Qt::AlignCenter);
    Forhandsvisning->setAccessibleName(QStringLiteral("Forhåndsvisning av dommerskjema"));
    auto* bilde = new QVBoxLayout(Picture1);
    bilde->setContentsMargins(4, 2, 4, 4);
    bilde->setSpacing(2);
    bilde->addWidget(Label8);
    bilde->addWidget(Forhandsvisning, 1);

    // The range.
    Frame5 = lagRamme("Frame5", QStringLiteral("Alle baner"), tab1);
    Label3 = lagEtikett("Label3", QStringLiteral("Første kamp:"), Frame5);
    Text3 = lagTekst("Text3", QStringLiteral("Første kamp"), Frame5);
    Label4 = lagEtikett("Label4", QStringLiteral("Siste kamp:"), Frame5);
    Text4 = lagTekst("Text4", QStringLiteral("Siste kamp"), Frame5);
    QFont fet = Text3->font();
    fet.setBold(true);
    for (QLineEdit* t : {Text3, Text4}) {
        t->setReadOnly(true);
        t->setFont(fet);
        t->setAlignment(Qt::AlignCenter);
        t->setFixedWidth(52);
        t->setText(QStringLiteral("1"));
    }
    HScroll1 = lagRullefelt("HScroll1", QStringLiteral("Første kamp"), Qt::Horizontal, Frame5);
    VScroll1 = lagRullefelt("VScroll1", QStringLiteral("Første kamp"), Qt::Vertical, Frame5);
    HScroll2 = lagRullefelt("HScroll2", QStringLiteral("Siste kamp"), Qt::Horizontal, Frame5);
    VScroll2 = lagRullefelt("VScroll2", QStringLiteral("Siste kamp"), Qt::Vertical, Frame5);
    VScroll1->hide();
    VScroll2->hide();
    C_Allekamper = lagKnapp("C_Allekamper", QStringLiteral("Alle kamper"), Frame5);
    auto* omfang = new QGridLayout(Frame5);
    omfang->addWidget(Label3, 0, 0);
    omfang->addWidget(Text3, 0, 1);
    omfang->addWidget(HScroll1, 0, 2);
    omfang->addWidget(VScroll1, 0, 3);
    omfang->addWidget(Label4, 1, 0);
    omfang->addWidget(Text4, 1, 1);
    omfang->addWidget(HScroll2, 1, 2);
    omfang->addWidget(VScroll2, 1, 3);
    omfang->addWidget(C_Allekamper, 2, 0, 1, 4, Qt::AlignLeft);

    // One court or all.
    Frame4 = lagRamme("Frame4", QStringLiteral("Valg av enkelt bane:"), tab1);
    QFont rammefont(QStringLiteral("Arial"));
    rammefont.setPointSizeF(9.75);
    rammefont.setBold(true);
    Frame4->setFont(rammefont);
    auto* baner = new QGridLayout(Frame4);
    for (int i = 0; i < 6; ++i) {
        SSOptionBane[i] = lagValg(QStringLiteral("SSOption%1").arg(13 + i).toLatin1().constData(),
                                  QStringLiteral("Bane %1").arg(i + 1), Frame4);
        SSOptionBane[i]->setFont(QFont());
        baner->addWidget(SSOptionBane[i], i % 3, i / 3);
    }
    SSOption19 = lagValg("SSOption19", QStringLiteral("Alle  baner"), Frame4);
    SSOption19->setFont(QFont());
    SSOption19->setChecked(true);
    baner->addWidget(SSOption19, 3, 0, 1, 2);

    // The order of the sheets.
    Frame3 = lagRamme("Frame3", QStringLiteral("Sortering dommerskjemaer"), tab1);
    SSOption12 = lagValg("SSOption12", QStringLiteral("Kamp tid"), Frame3);
    SSOption11 = lagValg("SSOption11", QStringLiteral("Bane nr."), Frame3);
    SSOption12->setChecked(true);
    auto* sortering = new QVBoxLayout(Frame3);
    sortering->addWidget(SSOption12);
    sortering->addWidget(SSOption11);

    C_Deltakernavn = lagAvkryss("C_Deltakernavn", QStringLiteral("Deltakernavn"), tab1);
    C_Deltakernavn->setEnabled(false);
    C_TomtDommerSkjema = lagAvkryss("C_TomtDommerSkjema", QStringLiteral("Tomt dommerskjema"), tab1);
    O_Boccia = lagValg("O_Boccia", QStringLiteral("Boccia"), tab1);
    O_Curling = lagValg("O_Curling", QStringLiteral("Curling"), tab1);
    O_Boccia->hide();
    O_Curling->hide();

    // Colours.
    SSFrame8 = lagRamme("SSFrame8", QStringLiteral("Opsjoner Boccia"), tab1);
    SSFrame3 = lagRamme("SSFrame3", QStringLiteral("Farger"), SSFrame8);
    SSOption5 = lagValg("SSOption5", QString::fromUtf8("Rød"), SSFrame3);
    SSOption6 = lagValg("SSOption6", QString::fromUtf8("Rød"), SSFrame3);
    SSOption5->setChecked(true);
    auto* bocciafarger = new QVBoxLayout(SSFrame3);
    bocciafarger->addLayout(fargevalg(SSOption5, "Blå", QColor(0, 0, 255), SSFrame3));
    bocciafarger->addLayout(fargevalg(SSOption6, "Gul", QColor(255, 255, 0), SSFrame3));
    (new QVBoxLayout(SSFrame8))->addWidget(SSFrame3);
    SSFrame2 = lagRamme("SSFrame2", QStringLiteral("Opsjoner Curling"), tab1);
    SSFrame6 = lagRamme("SSFrame6", QStringLiteral("Farger"), SSFrame2);
    O_Yellowblue = lagValg("O_Yellowblue", QString::fromUtf8("Blå "), SSFrame6);
    O_RedWhite = lagValg("O_RedWhite", QString::fromUtf8("Rød"), SSFrame6);
    O_Yellowblue->setChecked(true);
    auto* curlingfarger = new QVBoxLayout(SSFrame6);
    curlingfarger->addLayout(fargevalg(O_Yellowblue, "Gul", QColor(255, 255, 0), SSFrame6));
    curlingfarger->addLayout(fargevalg(O_RedWhite, "Hvit", QColor(255, 255, 255), SSFrame6));
    (new QVBoxLayout(SSFrame2))->addWidget(SSFrame6);

    // Ends.
    SSFrame5 = lagRamme("SSFrame5", QStringLiteral("Omganger i Boccia"), tab1);
    SSOption7 = lagValg("SSOption7", QStringLiteral("4 omganger"), SSFrame5);
    SSOption8 = lagValg("SSOption8", QStringLiteral("6 omganger"), SSFrame5);
    SSOption7->setChecked(true);
    auto* bocciaomganger = new QVBoxLayout(SSFrame5);
    bocciaomganger->addWidget(SSOption7);
    bocciaomganger->addWidget(SSOption8);
    SSFrame7 = lagRamme("SSFrame7", QStringLiteral("Omganger i Curling"), tab1);
    SSOption10 = lagValg("SSOption10", QStringLiteral("4 omganger"), SSFrame7);
    SSOption9 = lagValg("SSOption9", QStringLiteral("6 omganger"), SSFrame7);
    SSOption10->setChecked(true);
    auto* curlingomganger = new QVBoxLayout(SSFrame7);
    curlingomganger->addWidget(SSOption10);
    curlingomganger->addWidget(SSOption9);
    // Each sport's frame stands at the same place as the other's: the one
    // shown last covers the other wholly.
    for (QWidget* f : {SSFrame8, SSFrame2, SSFrame5, SSFrame7}) {
        QPalette p = f->palette();
        p.setColor(QPalette::Window, p.color(QPalette::Button).lighter(104));
        f->setPalette(p);
        f->setAutoFillBackground(true);
    }

    // The sheet options.
    F_MangeLag = lagRamme("F_MangeLag", QStringLiteral("Opsjon dommerskjemaer"), tab1);
    S_EnkelUtskrift = lagAvkryss("S_EnkelUtskrift", QStringLiteral("Utskrift uten tidsangivelse i kampoppsettet"),
                                 F_MangeLag);
    S_UtenExtraOmgang = lagAvkryss("S_UtenExtraOmgang", QStringLiteral("Dommerskjema uten Ekstra Omganger"), F_MangeLag);
    S_UtenExtraOmgang->setChecked(true);
    SSCheck1 = lagAvkryss("SSCheck1", QStringLiteral("Mulighet for kunne Endre farger "), F_MangeLag);
    SSCheck2 = lagAvkryss("SSCheck2", QString::fromUtf8("Mulighet for å kunne Endre antall omganger"), F_MangeLag);
    SSCheck2->setChecked(true);
    auto* valg = new QVBoxLayout(F_MangeLag);
    for (QCheckBox* c : {S_EnkelUtskrift, S_UtenExtraOmgang, SSCheck1, SSCheck2})
        valg->addWidget(c);

    C_Skriv_Dommerkort = lagKnapp("C_Skriv_Dommerkort", QStringLiteral("Skriv Dommerkort"), tab1);
    C_Skriv_Dommerkort->setMinimumSize(129, 73);

    auto* navnvalg = new QVBoxLayout;
    navnvalg->addWidget(C_Deltakernavn);
    navnvalg->addWidget(C_TomtDommerSkjema);
    navnvalg->addWidget(Frame3);
    navnvalg->addStretch(1);
    // The frames of the two sports share one place, one over the other;
    // loading a pool shows the one of its sport.
    auto* farger = new QGridLayout;
    farger->addWidget(SSFrame8, 0, 0, Qt::AlignTop);
    farger->addWidget(SSFrame2, 0, 0, Qt::AlignTop);
    auto* omganger = new QGridLayout;
    omganger->addWidget(SSFrame5, 0, 0, Qt::AlignTop);
    omganger->addWidget(SSFrame7, 0, 0, Qt::AlignTop);
    auto* valgrutenett = new QGridLayout;
    valgrutenett->addWidget(Frame5, 0, 0, 1, 2);
    valgrutenett->addWidget(Frame4, 0, 2);
    valgrutenett->addLayout(navnvalg, 1, 0);
    valgrutenett->addLayout(farger, 1, 1);
    valgrutenett->addLayout(omganger, 1, 2);
    valgrutenett->addWidget(F_MangeLag, 2, 0, 1, 2, Qt::AlignTop);
    valgrutenett->addWidget(C_Skriv_Dommerkort, 2, 2, Qt::AlignRight | Qt::AlignTop);
    valgrutenett->setRowStretch(3, 1);
    auto* hoyre = new QVBoxLayout;
    hoyre->addWidget(Label35, 0, Qt::AlignHCenter);
    hoyre->addWidget(Label27);
    hoyre->addLayout(valgrutenett, 1);
    auto* t1 = new QHBoxLayout(tab1);
    t1->addWidget(Picture1, 0, Qt::AlignTop);
    t1->addLayout(hoyre, 1);
}

void frmKampOppsett::kobleDommerskjemaFane()
{
    auto vern = [this](auto slot) { return guarded(m_state, m_meldinger, slot); };
    connect(HScroll1, &QScrollBar::valueChanged, this, vern([this] { omfangEndret(false, true); }));
    connect(HScroll2, &QScrollBar::valueChanged, this, vern([this] { omfangEndret(false, false); }));
    connect(VScroll1, &QScrollBar::valueChanged, this, vern([this] { omfangEndret(true, true); }));
    connect(VScroll2, &QScrollBar::valueChanged, this, vern([this] { omfangEndret(true, false); }));
    connect(Text3, &QLineEdit::textChanged, this, [this](const QString& t) { inn().ForsteKamp = t; });
    connect(Text4, &QLineEdit::textChanged, this, [this](const QString& t) { inn().SisteKamp = t; });
    connect(C_Allekamper, &QPushButton::clicked, this, vern([this] { Allekamper(); }));
    for (int i = 0; i < 6; ++i)
        connect(SSOptionBane[i], &QRadioButton::toggled, this, [this, i](bool pa) {
            if (pa)
                baneValgt(i + 1);
        });
    connect(SSOption19, &QRadioButton::toggled, this, [this](bool pa) {
        if (pa)
            baneValgt(0);
    });
    connect(SSOption11, &QRadioButton::toggled, this, [this] {
        inn().SorterPaBane = SSOption11->isChecked() && !SSOption12->isChecked();
    });
    connect(C_Deltakernavn, &QCheckBox::toggled, this, [this](bool pa) { inn().Deltakernavn = pa; });
    connect(C_TomtDommerSkjema, &QCheckBox::toggled, this, vern([this](bool pa) { tomtDommerskjema(pa); }));
    for (QRadioButton* r : {SSOption5, SSOption6, O_Yellowblue, O_RedWhite})
        connect(r, &QRadioButton::toggled, this, vern([this, r](bool pa) {
            if (pa)
                fargeValgt(r);
        }));
    connect(O_Boccia, &QRadioButton::toggled, this, [this](bool pa) {
        if (pa)
            inn().BortefargeSport = QString::fromUtf8("Blått");
    });
    connect(O_Curling, &QRadioButton::toggled, this, [this](bool pa) {
        if (pa)
            inn().BortefargeSport = QStringLiteral("Hvitt");
    });
    for (QRadioButton* r : {SSOption7, SSOption8, SSOption9, SSOption10})
        connect(r, &QRadioButton::toggled, this, vern([this](bool pa) {
            if (pa)
                omgangerValgt();
        }));
    connect(S_UtenExtraOmgang, &QCheckBox::toggled, this, vern([this](bool pa) {
        inn().UtenEkstraOmganger = pa;
        visForhandsvisning();
    }));
    connect(S_EnkelUtskrift, &QCheckBox::toggled, this, vern([this] { visForhandsvisning(); }));
    connect(SSCheck1, &QCheckBox::toggled, this, vern([this](bool pa) { visFargeOgOmgangsrammer(true, pa); }));
    connect(SSCheck2, &QCheckBox::toggled, this, vern([this](bool pa) { visFargeOgOmgangsrammer(false, pa); }));
    connect(C_Skriv_Dommerkort, &QPushButton::clicked, this, vern([this] { C_Skriv_Dommerkort_Click(); }));

    // A new window starts from its own controls.
    ScheduleSettings& s = inn();
    s.UtenEkstraOmganger = S_UtenExtraOmgang->isChecked();
    s.SorterPaBane = false;
    s.Deltakernavn = false;
    s.TomtDommerskjema = false;
    s.ValgtBane = 0;
    s.OmgangerBoccia = 4;
    s.OmgangerCurling = 4;
    s.CurlingGulBla = true;
    s.EndreFarger = false;
    s.EndreOmganger = true;
    s.Hjemmefarge.clear();
    s.Bortefarge.clear();
    s.BortefargeSport.clear();
}

// A range bar moved. The first bar is never above the last: the other bar
// follows. The horizontal first bar shows its match in the preview and clears
// the blank sheet.
void frmKampOppsett::omfangEndret(bool vertikal, bool forste)
{
    QScrollBar* en = vertikal ? VScroll1 : HScroll1;
    QScrollBar* to = vertikal ? VScroll2 : HScroll2;
    if (forste) {
        Text3->setText(QString::number(en->value()));
        if (en->value() > to->value())
            to->setValue(en->value());
        if (!vertikal) {
            C_TomtDommerSkjema->setChecked(false);
            visForhandsvisning();
        }
    } else {
        Text4->setText(QString::number(to->value()));
        if (to->value() < en->value())
            en->setValue(to->value());
    }
}

void frmKampOppsett::Allekamper()
{
    if (!m_state.schedule.OppsettLaget)
        return;
    for (QScrollBar* r : {VScroll1, HScroll1})
        r->setValue(1);
    for (QScrollBar* r : {VScroll2, HScroll2})
        r->setValue(m_state.schedule.AntallKamper);
}

// A court (1 to 6) or every court (0). The bars stay where they are.
void frmKampOppsett::baneValgt(int bane)
{
    inn().ValgtBane = bane;
    Frame5->setEnabled(bane == 0);
    Frame3->setVisible(bane == 0);
    Text3->setText(QStringLiteral("1"));
    Text4->setText(bane == 0 ? QStringLiteral("1") : QString::number(m_state.schedule.AntallKamper));
}

void frmKampOppsett::fargeValgt(QRadioButton* valg)
{
    ScheduleSettings& s = inn();
    const QString type = m_state.Cupmodus ? arkensTypeSpill(m_state).value_or(QString()) : m_state.AktivTypeSpill;
    if (valg == SSOption5 || valg == SSOption6) {
        if (type != Boccia)
            return;
        for (const Fargeord& f : BocciaFarger) {
            if (m_state.Sprak != QLatin1String(f.sprak))
                continue;
            s.Hjemmefarge = QString::fromUtf8(f.rodt);
            s.Bortefarge = QString::fromUtf8(valg == SSOption5 ? f.blatt : f.gult);
        }
    } else {
        if (type != Curling)
            return;
        const bool norsk = m_state.Sprak == QLatin1String("Norsk");
        s.CurlingGulBla = valg == O_Yellowblue;
        if (valg == O_Yellowblue) {
            s.Hjemmefarge = norsk ? QString::fromUtf8("Blått") : QStringLiteral("Blue");
            s.Bortefarge = norsk ? QStringLiteral("Gult") : QStringLiteral("Yellow");
        } else {
            s.Hjemmefarge = norsk ? QString::fromUtf8("Rødt") : QStringLiteral("Red");
            s.Bortefarge = norsk ? QStringLiteral("Hvitt") : QStringLiteral("White");
        }
    }
    visForhandsvisning();
}

// The sheets read the Boccia pair for "BOCCIA" and the Curling pair for every
// other type of game.
void frmKampOppsett::omgangerValgt()
{
    inn().OmgangerBoccia = SSOption7->isChecked() ? 4 : 6;
    inn().OmgangerCurling = SSOption10->isChecked() ? 4 : 6;
    visForhandsvisning();
}

// "Mulighet for å kunne Endre farger" (farger) or "... antall omganger": set,
// the frame of the pool's sport is shown; cleared, both frames are hidden.
void frmKampOppsett::visFargeOgOmgangsrammer(bool farger, bool pa)
{
    const std::optional<QString> type = arkensTypeSpill(m_state);
    QGroupBox* curling = farger ? SSFrame2 : SSFrame7;
    QGroupBox* boccia = farger ? SSFrame8 : SSFrame5;
    if (farger)
        inn().EndreFarger = pa;
    else
        inn().EndreOmganger = pa;
    if (!pa) {
        curling->hide();
        boccia->hide();
        return;
    }
    if (type == Curling)
        curling->show();
    else
        boccia->show();
}

void frmKampOppsett::tomtDommerskjema(bool pa)
{
    inn().TomtDommerskjema = pa;
    if (!pa)
        return;
    Text3->setText(QStringLiteral("1"));
    Text4->setText(QStringLiteral("1"));
    visForhandsvisning();
}

// What loading a pool sets on the tab: the ends options from the settings, the
// blank sheet cleared, and for Boccia its preview title and only the Boccia
// frames shown.
void frmKampOppsett::lastDommerskjemavalg(const QString& typeSpill)
{
    visDommerskjemavalg();
    if (typeSpill == Boccia) {
        Label8->setText(QStringLiteral("Dommerskjema for Boccia"));
        SSFrame8->show();
        SSFrame5->show();
        SSFrame2->hide();
        SSFrame7->hide();
    }
}

// The colour words of the sheets for the current pool's type of game: the
// series pool's row, or in cup mode the cup pool's. A pool without a row
// leaves them as they are. In cup mode the colour and ends frames follow the
// cup pool's sport as loading a series pool sets them by its own; a type
// other than Boccia and Curling leaves them as they are.
void frmKampOppsett::settLagfarger()
{
    const std::optional<QString> type = arkensTypeSpill(m_state);
    if (!type)
        return;
    ScheduleSettings& s = inn();
    const Lagfarger f = lagfarger(*type, s.CurlingGulBla, m_state.Sprak);
    s.Hjemmefarge = f.hjemme;
    s.Bortefarge = f.borte;
    if (m_state.Cupmodus && (*type == Boccia || *type == Curling)) {
        const bool curling = *type == Curling;
        for (QWidget* r : {SSFrame2, SSFrame7})
            r->setVisible(curling);
        for (QWidget* r : {SSFrame8, SSFrame5})
            r->setVisible(!curling);
        if (!curling) {
            Label8->setText(QStringLiteral("Dommerskjema for Boccia"));
        } else {
            // The preview's caption as the window's language gives it, not the
            // Boccia caption a Boccia series pool left.
            for (const Oppsetttekst& t : oppsetttekster())
                if (qstrcmp(t.kontroll, "Label8") == 0)
                    Label8->setText(QString::fromUtf8(t.tekst[oppsettSprakKolonne(m_state.Sprak)]));
        }
    }
}

// The tab's options as the settings hold them.
void frmKampOppsett::visDommerskjemavalg()
{
    const ScheduleSettings& s = inn();
    (s.OmgangerBoccia == 4 ? SSOption7 : SSOption8)->setChecked(true);
    (s.OmgangerCurling == 4 ? SSOption10 : SSOption9)->setChecked(true);
    C_TomtDommerSkjema->setChecked(s.TomtDommerskjema);
    (s.ValgtBane >= 1 && s.ValgtBane <= 6 ? SSOptionBane[s.ValgtBane - 1] : SSOption19)->setChecked(true);
}

// Entering the tab: the court captions, the name option for team play, the
// pair of bars the configuration asks for, the range bars up to the number of
// matches, and the preview of the first match.
void frmKampOppsett::dommerskjemaFaneValgt()
{
    ScheduleSettings& s = inn();
    Frame4->setVisible(!s.Dommerkort23);
    for (int i = 0; i < 6; ++i)
        SSOptionBane[i]->setText(m_state.schedule.Banenavn[static_cast<size_t>(i)]);
    C_Deltakernavn->setEnabled(m_state.Spilleform == QLatin1String("Lagspill"));
    const bool vertikal = m_state.konfig.vertikalePiler;
    for (QScrollBar* r : {VScroll1, VScroll2})
        r->setVisible(vertikal);
    for (QScrollBar* r : {HScroll1, HScroll2})
        r->setVisible(!vertikal);
    visDommerskjemavalg();
    QScrollBar* forste = vertikal ? VScroll1 : HScroll1;
    QScrollBar* siste = vertikal ? VScroll2 : HScroll2;
    // The sheets of the joint schedule: it is rebuilt, and the range reaches
    // the chosen pool's last match.
    if (s.Dommerkort23) {
        if (dommerkortToPuljer()) {
            Text3->setText(QString::number(forste->value()));
            Text4->setText(QString::number(siste->value()));
        }
        return;
    }
    if (!m_state.schedule.OppsettLaget) {
        Text3->setText(s.ForsteKamp);
        Text4->setText(s.SisteKamp);
        return;
    }
    Text3->setText(QString::number(forste->value()));
    Text4->setText(QString::number(siste->value()));
    for (QScrollBar* r : {HScroll1, HScroll2, VScroll1, VScroll2})
        r->setRange(1, std::max(1, m_state.schedule.AntallKamper));
    // A cup round has no series pool data to ask for: its preview follows at once.
    if (!m_state.Cupmodus && !lesPuljerad(m_state.db(), m_state.AktivPulje)) {
        const bool norsk = m_state.Sprak == QLatin1String("Norsk");
        m_meldinger.show(MsgIcon::None, QString(),
                         norsk ? QStringLiteral("Mangler Puljedata for denne puljen,\ngå til Grunndata og Lagre Data!")
                               : QStringLiteral("Groupdata is missing for this group,\ngo to Basic Data and Save Data!"));
        return;
    }
    visForhandsvisning();
}

// The preview: the sheet of the match in "Første kamp" as the options give it.
// A match without a placed slot leaves the preview as it was; before any
// match is shown it is a blank sheet.
void frmKampOppsett::visForhandsvisning()
{
    if (!m_state.tournamentOpen())
        return;
    const Database& db = m_state.db();
    Dommerskjemavalg v = dommerskjemavalg(m_state);
    std::optional<Arkrad> rad = forhandsvisningsrad(db, v.Pulje, Text3->text().toInt());
    if (!rad) {
        if (m_forhandsvistKamp || !Forhandsvisning->pixmap().isNull())
            return;
        rad = Arkrad{};
        v.Tomt = true;
    }
    m_forhandsvistKamp = v.Tomt ? std::nullopt : std::optional<int>(rad->KampNr);
    const QImage side = tegnForhandsvisning(db, v, oppsettD30(), *rad, PreviewDpi);
    const QSize plass = Picture1->size() - QSize(8, Label8->sizeHint().height() + 8);
    Forhandsvisning->setPixmap(
        QPixmap::fromImage(side.scaled(plass, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void frmKampOppsett::C_Skriv_Dommerkort_Click()
{
    Dommerkortvalg k = dommerkortvalg(m_state);
    k.HScroll1 = HScroll1->value();
    k.HScroll2 = HScroll2->value();
    k.VScroll1 = VScroll1->value();
    k.VScroll2 = VScroll2->value();
    const Dommerskjemavalg v = dommerskjemavalg(m_state);
    Hovedmeny2* h = hovedmeny();
    if (!h)
        return;
    const QString feil = m_state.Sprak == QLatin1String("Norsk") ? QStringLiteral("Feil med utskriften ")
                                                                 : QStringLiteral("Error when printing");
    // The sheets of the joint schedule of two pools are named by the pool they
    // are for, apart from that pool's own sheets.
    const ScheduleState::ToPuljerValg& to = m_state.schedule.ToPuljer;
    const QString navn = k.Dommerkort23
        ? QStringLiteral("Dommerskjema 2 puljer pulje %1").arg(to.ForstePuljeValgt ? to.ForstePulje23 : to.AndrePulje23)
        : QStringLiteral("Dommerskjema ") + utskriftspulje(m_state);
    skrivPaaSkriver(
        *h, navn, [&](Canvas& c) { kv::C_Skriv_Dommerkort_Click(m_state, m_meldinger, c, k, v); }, feil);
}

} // namespace kv
