/*
 * Builds a fixed-size report window whose widgets are laid out from twip coordinates, then runs
 * the match-setup report for the current pool. On each show, the current pool number is written
 * into Text1, and a signal copies it into the hidden Text2, so the report always covers a single
 * pool. The report button prepares the report data, rebuilds the setup through this object as a
 * KampoppsettUtdata whose listing overrides do nothing, and generates PDF, HTML or screen output
 * on A4 or A5. Screen output goes to a text browser that is made on first use and reused after
 * that.
 */
#include "schedule/ui/rapport_kampoppsett.h"

#include "app/appstate.h"
#include "app/errorboundary.h"
#include "app/messageservice.h"
#include "schedule/kampoppsettrapport.h"
#include "shell/ui/guarded.h"
#include "shell/ui/vinduhjelp.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>

#include <cmath>

namespace kv {

namespace {

// Design places are in twips, 15 to a pixel.
QRect px(int x, int y, int b, int h)
{
    // Integer division drops remainders: px(120, 840, 2415, 615) gives (8, 56, 161, 41).
    return {x / 15, y / 15, b / 15, h / 15};
}

// Sets a new Arial font at the given size rather than changing the widget's inherited font.
void skrift(QWidget* w, double punkt)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(punkt);
    w->setFont(f);
}

} // namespace

Rapport_Kampoppsett::Rapport_Kampoppsett(AppState& state, MessageService& meldinger, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
    , m_meldinger(meldinger)
{
    setObjectName(QStringLiteral("Rapport_Kampoppsett"));
    setWindowTitle(QStringLiteral("Kampoppsett Rapporter"));
    // 7020/15 = 468 and 4365/15 = 291, so the window is fixed at 468×291 pixels.
    setFixedSize(7020 / 15, 4365 / 15);
    // The dark blue text palette is applied by the loop below to the labels, frames and line
    // edits; the buttons keep the default palette.
    QPalette blaa = palette();
    blaa.setColor(QPalette::WindowText, QColor(0, 0, 64));
    blaa.setColor(QPalette::Text, QColor(0, 0, 64));

    Label4 = lagEtikett(QStringLiteral("Label4"), QStringLiteral("Elektroniske Rapporter Kampoppsett "), this);
    Label4->setGeometry(px(120, 120, 6855, 495));
    skrift(Label4, 20.25);
    Label1 = lagEtikett(QStringLiteral("Label1"), QStringLiteral("Velg rapportformat for kampoppsettet :"), this, true);
    Label1->setGeometry(px(120, 840, 2415, 615));
    skrift(Label1, 12);
    Label5 = lagEtikett(QStringLiteral("Label5"), QString::fromUtf8("Følgende pulje er valgt for kampoppsett:"), this, true);
    Label5->setGeometry(px(4200, 840, 2655, 615));
    skrift(Label5, 12);

    Frame2 = lagRamme(QStringLiteral("Frame2"), QStringLiteral("Format"), this);
    Frame2->setGeometry(px(120, 1440, 1935, 1575));
    skrift(Frame2, 9.75);
    SSOption1 = lagValg(QStringLiteral("SSOption1"), QStringLiteral("PDF"), Frame2);
    SSOption1->setGeometry(px(120, 240, 1700, 300));
    SSOption2 = lagValg(QStringLiteral("SSOption2"), QStringLiteral("HTML"), Frame2);
    SSOption2->setGeometry(px(120, 720, 1700, 300));
    SSOption3 = lagValg(QStringLiteral("SSOption3"), QStringLiteral("Skjerm-rapport"), Frame2);
    SSOption3->setGeometry(px(120, 1080, 1700, 300));
    // Radio buttons that share a parent frame are exclusive, so PDF and A4 are the choices until
    // the user picks others.
    SSOption1->setChecked(true);

    Frame1 = lagRamme(QStringLiteral("Frame1"), QStringLiteral("Utskriftsfont"), this);
    Frame1->setGeometry(px(2280, 1560, 1335, 1455));
    skrift(Frame1, 9.75);
    SSOption4 = lagValg(QStringLiteral("SSOption4"), QStringLiteral("A4"), Frame1);
    SSOption4->setGeometry(px(120, 360, 1100, 300));
    SSOption5 = lagValg(QStringLiteral("SSOption5"), QStringLiteral("A5"), Frame1);
    SSOption5->setGeometry(px(120, 720, 1100, 300));
    SSOption4->setChecked(true);

    Label2 = lagEtikett(QStringLiteral("Label2"), QStringLiteral("Valgt pulje:"), this);
    Label2->setGeometry(px(4680, 1560, 975, 255));
    skrift(Label2, 9.75);
    Text1 = lagTekst(QStringLiteral("Text1"), QStringLiteral("Valgt pulje:"), this);
    Text1->setGeometry(px(5760, 1440, 495, 375));
    Text1->setText(QStringLiteral("1"));
    // Text1 is read-only here; aktiver overwrites the "1" with AktivPulje every time the window is
    // shown.
    Text1->setEnabled(false);
    Text1->setAlignment(Qt::AlignCenter);
    skrift(Text1, 12);
    Label3 = lagEtikett(QStringLiteral("Label3"), QStringLiteral("Siste pulje:"), this);
    Label3->setGeometry(px(4680, 1920, 975, 255));
    Label3->hide();
    Text2 = lagTekst(QStringLiteral("Text2"), QStringLiteral("Siste pulje:"), this);
    Text2->setGeometry(px(5760, 1920, 495, 405));
    Text2->setText(QStringLiteral("1"));
    Text2->setEnabled(false);
    // Text2 holds the last pool of the range and is kept equal to Text1 by the connection below,
    // so forste and siste are always the same.
    Text2->hide();

    SSCommand1 = lagKnapp(QStringLiteral("SSCommand1"), QStringLiteral("Elektronisk Rapport Kampoppsett"), this);
    SSCommand1->setGeometry(px(120, 3240, 2415, 975));
    // The caption is long for its button: the font steps down until it fits.
    for (QFont f = SSCommand1->font(); f.pointSizeF() > 6; f.setPointSizeF(f.pointSizeF() - 0.5)) {
        SSCommand1->setFont(f);
        if (QFontMetrics(f).horizontalAdvance(SSCommand1->text()) <= SSCommand1->width() - 12)
            break;
    }
    SSCommand2 = lagKnapp(QStringLiteral("SSCommand2"), QStringLiteral("Avslutt"), this);
    SSCommand2->setGeometry(px(5400, 3360, 1575, 975));

    // The list is typed as QWidget* because the widgets have different types.
    for (QWidget* w : std::initializer_list<QWidget*>{Label4, Label1, Label5, Label2, Label3, Frame1, Frame2, Text1, Text2})
        w->setPalette(blaa);

    connect(Text1, &QLineEdit::textChanged, Text2, &QLineEdit::setText);
    connect(SSCommand1, &QPushButton::clicked, this, guarded(m_state, m_meldinger, [this] { SSCommand1_Click(); }));
    connect(SSCommand2, &QPushButton::clicked, this, [this] { lukkArbeidsvindu(this); });
}

// The base handler runs first, then the pool is refreshed on every show, not only the first.
void Rapport_Kampoppsett::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    aktiver();
}

void Rapport_Kampoppsett::aktiver()
{
    Text1->setText(QString::number(m_state.AktivPulje));
}

void Rapport_Kampoppsett::SSCommand1_Click()
{
    // Non-numeric text parses as 0; "2.5" rounds to 3.
    const int forste = static_cast<int>(std::lround(Text1->text().toDouble()));
    const int siste = static_cast<int>(std::lround(Text2->text().toDouble()));
    forberedRapportdata(m_state.db(), m_state.AntallPuljer, forste, siste);
    // A refused setup has been told; no report is written of it.
    if (!byggKampoppsettForRapport(m_state, m_meldinger, *this, forste, siste))
        return;

    // HTML is used if SSOption2 is checked, Screen if SSOption3 is checked, otherwise PDF. The A5
    // flag comes from SSOption5. Generation uses AktivPulje, not forste.
    const Rapportformat_KO format = SSOption2->isChecked()   ? Rapportformat_KO::Html
                                    : SSOption3->isChecked() ? Rapportformat_KO::Skjerm
                                                             : Rapportformat_KO::Pdf;
    const bool laget = Generer_Kampoppsett_Rapport(m_state, m_meldinger, m_state.AktivPulje, format,
                                                   SSOption5->isChecked(),
                                                   [this](const QString& html) { visSkjermrapport(html); });
    // Only an HTML report gets the folder message. Its text is Norwegian only when Sprak is
    // exactly "Norsk" and English for any other language.
    if (laget && format == Rapportformat_KO::Html) {
        const bool norsk = m_state.Sprak == QLatin1String("Norsk");
        const QString mappe = QDir::toNativeSeparators(kampoppsettRapportMappe(m_state));
        m_meldinger.info(QString(),
                         (norsk ? QStringLiteral("Rapporten(e) er klare, de er lagret under katalog : ")
                                : QStringLiteral("The report(s) is ready, and is save in directory : "))
                             + mappe);
    }
}

void Rapport_Kampoppsett::visSkjermrapport(const QString& html)
{
    // The browser has no parent, so it is a window of its own. With delete-on-close off, closing
    // only hides it and the pointer stays valid. It is deleted later, when this widget is
    // destroyed.
    if (!skjermrapport) {
        skjermrapport = new QTextBrowser;
        skjermrapport->setObjectName(QStringLiteral("skjermrapport"));
        skjermrapport->setAttribute(Qt::WA_DeleteOnClose, false);
        skjermrapport->setWindowTitle(windowTitle());
        connect(this, &QObject::destroyed, skjermrapport, &QObject::deleteLater);
    }
    skjermrapport->setHtml(html);
    // Each call replaces the content and resets the window to 900×700 at the top-left corner.
    skjermrapport->move(0, 0);
    skjermrapport->resize(900, 700);
    skjermrapport->show();
}

} // namespace kv
