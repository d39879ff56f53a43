/*
 * Builds the non-modal print dialog over the main window and writes its choices straight into the
 * shared AppState, so the main window's print buttons print under the same settings. Every handler
 * runs through guarded with the state and the message service. Captions and pool labels come from
 * the language tables in utskriftsdialog. On each activation the configuration decides which pair
 * of arrows picks the range of pools, and the range goes back to 1 to 1. Printing reads the
 * choices first, lets the user choose the printer through velgSkriver, then draws the standings or
 * the results with skrivPaaSkriver.
 */
#include "printing/ui/utskrift.h"

#include "app/appstate.h"
#include "printing/canvas.h"
#include "printing/serietabell.h"
#include "printing/sideoppsett.h"
#include "printing/utskriftsdialog.h"
#include "printing/utskriftsfil.h"
#include "shell/ui/printerservice.h"
#include "printing/ui/skriverjobb.h"
#include "shell/ui/guarded.h"
#include "shell/ui/hovedmeny2.h"
#include "shell/ui/vinduhjelp.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace kv {

namespace {

// Creates a child of type W under forelder and gives it the object name navn; the parent owns it
// and deletes it.
template <class W>
W* lag(QWidget* forelder, const char* navn)
{
    auto* w = new W(forelder);
    w->setObjectName(QString::fromLatin1(navn));
    return w;
}

// An arrow bar that picks a pool number from 1 to maks and starts at 1; each page step moves one
// pool.
QScrollBar* pil(QWidget* forelder, const char* navn, Qt::Orientation retning, int maks)
{
    auto* p = lag<QScrollBar>(forelder, navn);
    p->setOrientation(retning);
    p->setRange(1, maks);
    p->setValue(1);
    p->setPageStep(1);
    if (retning == Qt::Horizontal)
        p->setFixedSize(110, 22);
    else
        p->setFixedSize(22, 44);
    return p;
}

// Turns a pool label into an accessible name by trimming, dropping one trailing colon and trimming
// again, so "TIL PULJE   : " becomes "TIL PULJE".
QString utenKolon(QString etikett)
{
    etikett = etikett.trimmed();
    if (etikett.endsWith(QLatin1Char(':')))
        etikett.chop(1);
    return etikett.trimmed();
}

} // namespace

UTSKRIFT::UTSKRIFT(Hovedmeny2& h)
    : QDialog(&h, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_h(h), m_state(h.state()),
      m_msg(h.meldinger())
{
    // The default choice asks the main window's printer service, with this dialog as parent;
    // skrivUt calls whatever the member holds when printing starts.
    skrivervalg = [this](QPrinter& p) { return m_h.skrivere().choose(p, this); };
    setObjectName(QStringLiteral("UTSKRIFT"));
    // Closing deletes the dialog, so no pointer to it may be used after close.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    Text1 = lag<QLineEdit>(this, "Text1");
    Text2 = lag<QLineEdit>(this, "Text2");
    for (QLineEdit* t : {Text1, Text2}) {
        t->setEnabled(false);
        t->setMinimumWidth(150);
    }
    // These ranges (50 horizontal, 25 vertical) hold only until the first activation, when aktiver
    // sets the shown pair to 1 to 99 and decides which pair is visible.
    HScroll1 = pil(this, "HScroll1", Qt::Horizontal, 50);
    HScroll2 = pil(this, "HScroll2", Qt::Horizontal, 50);
    VScroll1 = pil(this, "VScroll1", Qt::Vertical, 25);
    VScroll2 = pil(this, "VScroll2", Qt::Vertical, 25);
    HScroll1->setVisible(false);
    HScroll2->setVisible(false);
    SSCommand1 = lag<QPushButton>(this, "SSCommand1");

    Frame3 = lag<QGroupBox>(this, "Frame3");
    O_Portrett = lag<QRadioButton>(Frame3, "O_Portrett");
    O_Landskap = lag<QRadioButton>(Frame3, "O_Landskap");
    Text3 = lag<QLineEdit>(Frame3, "Text3");
    Text3->setReadOnly(true);
    Text3->setEnabled(false);
    Text4 = lag<QLineEdit>(Frame3, "Text4");
    Text4->setEnabled(false);
    for (QLineEdit* t : {Text3, Text4})
        t->setFixedWidth(44);
    auto* frame3 = new QGridLayout(Frame3);
    auto* fontP = new QLabel(QStringLiteral("Font:"), Frame3);
    auto* fontL = new QLabel(QStringLiteral("Font:"), Frame3);
    fontP->setBuddy(Text3);
    fontL->setBuddy(Text4);
    frame3->addWidget(O_Portrett, 0, 0);
    frame3->addWidget(fontP, 0, 1);
    frame3->addWidget(Text3, 0, 2);
    frame3->addWidget(O_Landskap, 1, 0);
    frame3->addWidget(fontL, 1, 1);
    frame3->addWidget(Text4, 1, 2);

    auto* hva = new QWidget(this);
    Option1 = lag<QRadioButton>(hva, "Option1");
    Option2 = lag<QRadioButton>(hva, "Option2");
    Option3 = lag<QRadioButton>(hva, "Option3");
    auto* hvaLag = new QVBoxLayout(hva);
    hvaLag->setContentsMargins(0, 0, 0, 0);
    for (QRadioButton* o : {Option1, Option2, Option3})
        hvaLag->addWidget(o);

    SSFrame1 = lag<QGroupBox>(this, "SSFrame1");
    SSOption1 = lag<QRadioButton>(SSFrame1, "SSOption1");
    SSOption2 = lag<QRadioButton>(SSFrame1, "SSOption2");
    auto* ssLag = new QVBoxLayout(SSFrame1);
    ssLag->addWidget(SSOption1);
    ssLag->addWidget(SSOption2);

    C_Print = lag<QPushButton>(this, "C_Print");
    C_Avbryt = lag<QPushButton>(this, "C_Avbryt");
    C_Print->setDefault(true);

    // Both pairs of arrows stand in the same place; one of them is shown.
    auto* venstre = new QGridLayout;
    venstre->addWidget(Text1, 0, 0);
    venstre->addWidget(HScroll1, 0, 1);
    venstre->addWidget(VScroll1, 0, 1);
    venstre->addWidget(Text2, 1, 0);
    venstre->addWidget(HScroll2, 1, 1);
    venstre->addWidget(VScroll2, 1, 1);
    venstre->addWidget(SSCommand1, 2, 0, Qt::AlignLeft);
    venstre->setRowStretch(3, 1);
    venstre->addWidget(hva, 4, 0, 1, 2);
    auto* hoyre = new QVBoxLayout;
    hoyre->addWidget(Frame3);
    hoyre->addWidget(SSFrame1);
    hoyre->addStretch(1);
    hoyre->addWidget(C_Print);
    hoyre->addWidget(C_Avbryt);
    auto* lay = new QHBoxLayout(this);
    lay->addLayout(venstre, 1);
    lay->addLayout(hoyre);
    // Tab goes in the order the window is read: the left column (the pools,
    // then what is printed) before the right (the printer's choices, the
    // options, the buttons).
    tabRekke({Text1, Text2, SSCommand1, Option1, Option2, Option3, O_Portrett, Text3, O_Landskap, Text4, SSOption1,
              SSOption2, C_Print, C_Avbryt});

    // The choices it is made with: portrait, one pool per sheet, the standings
    // each followed by its results.
    O_Portrett->setChecked(true);
    // The default choices are checked before any handler is connected, so neither staende nor the
    // option handlers run here; showEvent copies Option3 into MedKampresultater instead.
    SSOption1->setChecked(true);
    Option3->setChecked(true);

    // Every change of an arrow passes through pilEndret, including a change made by another
    // arrow's handler.
    for (QScrollBar* p : {HScroll1, HScroll2, VScroll1, VScroll2})
        connect(p, &QScrollBar::valueChanged, this, guarded(m_state, m_msg, [this, p] { pilEndret(p); }));
    connect(SSCommand1, &QPushButton::clicked, this, guarded(m_state, m_msg, [this] { allePuljer(); }));
    connect(O_Landskap, &QRadioButton::toggled, this, guarded(m_state, m_msg, [this](bool pa) {
                if (pa)
                    liggende();
            }));
    connect(O_Portrett, &QRadioButton::toggled, this, guarded(m_state, m_msg, [this](bool pa) {
                if (pa)
                    staende();
            }));
    connect(Text4, &QLineEdit::textChanged, this, guarded(m_state, m_msg, [this] { storrelseEndret(); }));
    Text4->installEventFilter(this);
    // Each result choice writes, once checked, whether match results follow the standings: only
    // Option3 sets MedKampresultater to true.
    for (auto [valg, med] : {std::pair{Option1, false}, std::pair{Option2, false}, std::pair{Option3, true}})
        connect(valg, &QRadioButton::toggled, this, guarded(m_state, m_msg, [this, med = med](bool pa) {
                    if (pa)
                        m_state.MedKampresultater = med;
                }));
    // Several pools per sheet is offered for the standings alone.
    connect(SSOption1, &QRadioButton::toggled, this, guarded(m_state, m_msg, [this](bool pa) {
                if (!pa)
                    return;
                Option2->setEnabled(true);
                Option3->setEnabled(true);
            }));
    connect(SSOption2, &QRadioButton::toggled, this, guarded(m_state, m_msg, [this](bool pa) {
                if (!pa)
                    return;
                // Several pools per sheet forces the standings-only choice and locks the other
                // two; going back to SSOption1 unlocks them but leaves Option1 checked.
                Option1->setChecked(true);
                Option2->setEnabled(false);
                Option3->setEnabled(false);
            }));
    connect(C_Print, &QPushButton::clicked, this, guarded(m_state, m_msg, [this] { skrivUt(); }));
    // Cancel only closes: closeEvent disables the main window's Combo2 and FSize again, and the
    // dialog is then deleted.
    connect(C_Avbryt, &QPushButton::clicked, this, &QDialog::close);

    // Text4's handler is already connected, so this runs storrelseEndret. A stored size of 16
    // comes back as the text "12" and is stored as 12. FSize gets that text in landscape and "10"
    // otherwise.
    Text4->setText(QString::number(m_state.Skriftstorrelse));
    Text3->setText(QString::number(m_state.FontSize));
    settTekster();
}

void UTSKRIFT::settTekster()
{
    const Utskriftstekster* t = utskriftstekster(m_state.Sprak);
    if (!t)
        t = &utskriftsteksterStart();
    auto s = [](const char* tekst) { return QString::fromUtf8(tekst); };
    setWindowTitle(s(t->tittel));
    Frame3->setTitle(s(t->Frame3));
    O_Portrett->setText(s(t->O_Portrett));
    O_Landskap->setText(s(t->O_Landskap));
    SSFrame1->setTitle(s(t->SSFrame1));
    SSOption1->setText(s(t->SSOption1));
    SSOption2->setText(s(t->SSOption2));
    C_Print->setText(s(t->C_Print));
    C_Avbryt->setText(s(t->C_Avbryt));
    SSCommand1->setText(s(t->SSCommand1));
    Option1->setText(s(t->Option1));
    Option2->setText(s(t->Option2));
    Option3->setText(s(t->Option3));
    // Both size boxes carry the visible label "Font:", so the orientation caption is added to tell
    // their accessible names apart.
    Text3->setAccessibleName(QStringLiteral("Font: ") + O_Portrett->text());
    Text4->setAccessibleName(QStringLiteral("Font: ") + O_Landskap->text());
    // Without activation labels for the language, the Norwegian labels name the boxes; each arrow
    // shares its text box's name.
    const Puljeetiketter e = aktiveringsetiketter(m_state.Sprak).value_or(
        Puljeetiketter{QStringLiteral("FRA PULJE : "), QStringLiteral("TIL PULJE : ")});
    for (QWidget* w : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(HScroll1), static_cast<QWidget*>(VScroll1)})
        w->setAccessibleName(utenKolon(e.fra));
    for (QWidget* w : {static_cast<QWidget*>(Text2), static_cast<QWidget*>(HScroll2), static_cast<QWidget*>(VScroll2)})
        w->setAccessibleName(utenKolon(e.til));
}

bool UTSKRIFT::vertikale() const
{
    // Read on every call, so fraPulje and tilPulje switch pairs at once, while the visible pair
    // changes only at the next activation.
    return m_state.konfig.vertikalePiler;
}

int UTSKRIFT::fraPulje() const
{
    return (vertikale() ? VScroll1 : HScroll1)->value();
}

int UTSKRIFT::tilPulje() const
{
    return (vertikale() ? VScroll2 : HScroll2)->value();
}

bool UTSKRIFT::event(QEvent* e)
{
    // Every activation, including the return to the front after the printer's window, resets the
    // range before Qt handles the event.
    if (e->type() == QEvent::WindowActivate)
        runGuarded(m_state, m_msg, [this] { aktiver(); });
    return QDialog::event(e);
}

void UTSKRIFT::aktiver()
{
    // The configuration decides the pair of arrows; the range starts at 1 to 1
    // each time the dialog comes to the front.
    const bool v = vertikale();
    HScroll1->setVisible(!v);
    HScroll2->setVisible(!v);
    VScroll1->setVisible(v);
    VScroll2->setVisible(v);
    QScrollBar* forste = v ? VScroll1 : HScroll1;
    QScrollBar* siste = v ? VScroll2 : HScroll2;
    forste->setMaximum(99);
    siste->setMaximum(99);
    // Setting the last bar to 1 fires pilEndret, which pulls a higher first down with it. The
    // texts those handlers write are then overwritten below, if the language has activation
    // labels.
    siste->setValue(1);
    forste->setValue(1);
    if (const auto e = aktiveringsetiketter(m_state.Sprak)) {
        Text1->setText(e->fra + QString::number(forste->value()));
        Text2->setText(e->til + QString::number(siste->value()));
    }
    // Only landscape is restored from the state; checking it runs liggende, which rewrites the
    // main window's printer box and size.
    if (m_state.Liggende) {
        O_Landskap->setChecked(true);
        Text4->setEnabled(true);
    }
}

void UTSKRIFT::pilEndret(QScrollBar* pil)
{
    const bool vertikal = pil == VScroll1 || pil == VScroll2;
    const Puljeetiketter e = endringsetiketter(m_state.Sprak, vertikal);
    // An empty label, which endringsetiketter gives both texts for Lang::Other, leaves the text as
    // it is.
    auto vis = [](QLineEdit* t, const QString& etikett, int verdi) {
        if (!etikett.isEmpty())
            t->setText(etikett + QString::number(verdi));
    };
    // Moving the first past the last pushes the last up, and moving the last below the first pulls
    // the first down; that setValue fires the other bar's pilEndret, which updates its text. With
    // 1 to 3, moving the first to 5 makes both texts read 5.
    if (pil == HScroll1) {
        if (HScroll1->value() >= HScroll2->value())
            HScroll2->setValue(HScroll1->value());
        vis(Text1, e.fra, HScroll1->value());
    } else if (pil == HScroll2) {
        if (HScroll2->value() < HScroll1->value())
            HScroll1->setValue(HScroll2->value());
        vis(Text2, e.til, HScroll2->value());
    } else if (pil == VScroll1) {
        vis(Text1, e.fra, VScroll1->value());
        if (VScroll2->value() < VScroll1->value())
            VScroll2->setValue(VScroll1->value());
    } else {
        vis(Text2, e.til, VScroll2->value());
        if (VScroll2->value() < VScroll1->value())
            VScroll1->setValue(VScroll2->value());
    }
}

void UTSKRIFT::allePuljer()
{
    // The first is set to 1 before the last, so no pull-down happens; QScrollBar clamps
    // AntallPuljer into the bar's range.
    QScrollBar* forste = vertikale() ? VScroll1 : HScroll1;
    QScrollBar* siste = vertikale() ? VScroll2 : HScroll2;
    forste->setValue(1);
    siste->setValue(m_state.AntallPuljer);
}

void UTSKRIFT::visSkrifttekst(const QString& tekst)
{
    // The main window's printer box shows the orientation; the printer font
    // itself is kept in its own setting.
    if (tekst.isEmpty())
        return;
    // Nothing is written when the main window has no Combo2 combo box; otherwise its items are
    // replaced by this one word.
    if (auto* combo2 = qobject_cast<QComboBox*>(m_h.kontroll(QStringLiteral("Combo2")))) {
        combo2->clear();
        combo2->addItem(tekst);
    }
}

void UTSKRIFT::visStorrelse(const QString& tekst)
{
    if (auto* fsize = qobject_cast<QLineEdit*>(m_h.kontroll(QStringLiteral("FSize"))))
        fsize->setText(tekst);
}

void UTSKRIFT::liggende()
{
    m_state.Liggende = true;
    Text4->setEnabled(true);
    visSkrifttekst(liggendeOrd(m_state.Sprak));
    visStorrelse(QString::number(m_state.Skriftstorrelse));
}

void UTSKRIFT::staende()
{
    // Portrait writes only the word; the stored landscape size stays for the next switch to
    // landscape.
    visSkrifttekst(staendeOrd(m_state.Sprak));
    m_state.Liggende = false;
    Text4->setEnabled(false);
}

void UTSKRIFT::storrelseEndret()
{
    const QString tekst = Text4->text();
    // Typing "15" gives the text "12" and the size 12; a text that is no number gives an empty
    // text and the size 0.
    const Storrelsesvalg s = skriftstorrelseEndret(tekst);
    if (s.tekst != tekst) {
        // Blocked, so writing the corrected text does not call storrelseEndret again.
        const QSignalBlocker stille(Text4);
        Text4->setText(s.tekst);
    }
    m_state.Skriftstorrelse = s.storrelse;
    visStorrelse(m_state.Liggende ? s.tekst : QStringLiteral("10"));
}

bool UTSKRIFT::eventFilter(QObject* o, QEvent* e)
{
    // On focus out, a size that Val reads as below 10 becomes "10". This write is not blocked, so
    // if the text changes, storrelseEndret runs again and stores it.
    if (o == Text4 && e->type() == QEvent::FocusOut)
        runGuarded(m_state, m_msg, [this] { Text4->setText(skriftstorrelseForlatt(Text4->text())); });
    return QDialog::eventFilter(o, e);
}

void UTSKRIFT::showEvent(QShowEvent* e)
{
    // Copied on every show, because the option handlers act only when a choice changes.
    m_state.MedKampresultater = Option3->isChecked();
    m_h.settAktive({"Combo2", "FSize"}, true);
    m_h.settAktive({"Combo1"}, false);
    QDialog::showEvent(e);
}

void UTSKRIFT::closeEvent(QCloseEvent* e)
{
    m_h.settAktive({"Combo2", "FSize"}, false);
    QDialog::closeEvent(e);
}

void UTSKRIFT::skrivUt()
{
    // The choices are read first: when the printer's window closes, this dialog
    // comes to the front again, and that puts its range back to 1 to 1.
    const int fra = fraPulje();
    const int til = tilPulje();
    // Only Option2 prints the results alone; Option1 and Option3 both print standings, and
    // MedKampresultater decides whether results follow them.
    const bool resultater = Option2->isChecked();
    const bool enPuljePerArk = SSOption1->isChecked();
    // The printer is chosen here, a PDF file among them; the main window's
    // print buttons then print on the same printer.
    const QString navn = resultater ? QStringLiteral("Kampresultater pulje ") + puljeomrade(fra, til)
                                    : serietabellnavn(m_state.MedKampresultater, fra, til);
    if (!velgSkriver(m_h, navn, skrivervalg))
        return;
    // A local copy of the program's print settings, given this dialog's sheet choice.
    Utskriftsvalg v = utskriftsvalg(m_state);
    v.EnPuljePerArk = enPuljePerArk;
    // klar is true because velgSkriver has just made the printer ready.
    skrivPaaSkriver(
        m_h, navn,
        [&](Canvas& c) {
            // The canvas always starts in portrait at the settings' font size, whatever
            // orientation the dialog shows.
            c.setOrientation(Orientation::Portrait);
            c.setFontSize(v.FontSize);
            if (resultater)
                Print_Kampresultater(m_state, m_msg, fra, til, v, c);
            else
                Print_SerieTabell(m_state, m_msg, fra, til, v, c);
        },
        skriverfeilTekst(m_state.Sprak), true);
}

} // namespace kv
