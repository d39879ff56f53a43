// Tab 3 of the setup window, "2 puljer / 3 baner": the joint schedule of two
// pools on three courts, its printout and the way to its referee sheets.

#include "schedule/ui/frmkampoppsett.h"

#include "app/appstate.h"
#include "app/errorboundary.h"
#include "app/messageservice.h"
#include "printing/pdfcanvas.h"
#include "printing/printererror.h"
#include "printing/ui/printercanvas.h"
#include "printing/ui/skriverjobb.h"
#include "schedule/topuljer.h"
#include "schedule/topuljerutskrift.h"
#include "shell/ui/guarded.h"
#include "shell/ui/hovedmeny2.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kv {

namespace {

// A file beside `fil` for pool marker d that does not exist yet:
// "Oppsett.pdf" gives "Oppsett_1.pdf", or "Oppsett_1 (2).pdf" when that is taken.
QString ledigFil(const QString& fil, int d)
{
    const QFileInfo f(fil);
    const QString stamme = f.path() + QLatin1Char('/') + f.completeBaseName() + QLatin1Char('_') + QString::number(d);
    QString navn = stamme + QStringLiteral(".pdf");
    for (int n = 2; QFileInfo::exists(navn); ++n)
        navn = stamme + QStringLiteral(" (%1).pdf").arg(n);
    return navn;
}

// The layout that holds `w`, searched from `l` down through its layouts.
QLayout* holder(QLayout* l, QWidget* w)
{
    if (!l)
        return nullptr;
    if (l->indexOf(w) >= 0)
        return l;
    for (int i = 0; i < l->count(); ++i) {
        if (QLayout* h = holder(l->itemAt(i)->layout(), w))
            return h;
    }
    return nullptr;
}

} // namespace

void frmKampOppsett::lagToPuljerFane()
{
    QWidget* tab3 = F_Opsjoner->parentWidget();
    C_Utskrift1 = lagKnapp(QStringLiteral("C_Utskrift1"), QStringLiteral("Skriv ut kampoppsett 2 puljer på 3 baner"), tab3);
    P_Dommerkort2_3 = lagKnapp(QStringLiteral("P_Dommerkort2_3"), QStringLiteral("Skriv ut dommerkort"), tab3);
    if (auto* t3 = qobject_cast<QVBoxLayout*>(tab3->layout())) {
        auto* knapper = new QHBoxLayout;
        knapper->addWidget(C_Utskrift1);
        knapper->addWidget(P_Dommerkort2_3);
        knapper->addStretch(1);
        t3->insertLayout(t3->indexOf(Label41), knapper);
    }

    connect(C_Utskrift1, &QPushButton::clicked, this, guarded(m_state, m_meldinger, [this] { C_Utskrift1_Click(); }));
    connect(P_Dommerkort2_3, &QPushButton::clicked, this, guarded(m_state, m_meldinger, [this] {
                inn().Dommerkort23 = true;
                SSTab2->setTabEnabled(1, true);
                SSTab2->setCurrentIndex(1);
            }));
    toPuljerFlate = [this](int d) { return skriverflateToPuljer(d); };

    QWidget* tab1 = Label35->parentWidget();
    Frame_2_3 = lagRamme(QStringLiteral("Frame_2_3"), QStringLiteral("2 puljer 3 baner"), tab1);
    SSOption3 = lagValg(QStringLiteral("SSOption3"), QString(), Frame_2_3);
    SSOption4 = lagValg(QStringLiteral("SSOption4"), QString(), Frame_2_3);
    SSOption3->setChecked(true);
    auto* valg = new QHBoxLayout(Frame_2_3);
    valg->addWidget(SSOption3);
    valg->addWidget(SSOption4);
    // It takes the place of the one-court choice, which the joint sheets hide.
    if (auto* rutenett = qobject_cast<QGridLayout*>(holder(tab1->layout(), Frame4))) {
        int rad = 0, kolonne = 0, rader = 0, kolonner = 0;
        rutenett->getItemPosition(rutenett->indexOf(Frame4), &rad, &kolonne, &rader, &kolonner);
        rutenett->addWidget(Frame_2_3, rad, kolonne, Qt::AlignLeft | Qt::AlignTop);
    }
    Frame_2_3->hide();
    // The range of sheets reaches the chosen pool's last match.
    connect(this, &frmKampOppsett::toPuljerKampMaksEndret, this, [this](int maks) {
        for (QScrollBar* r : {HScroll1, HScroll2, VScroll1, VScroll2})
            r->setRange(1, std::max(1, maks));
    });
    connect(SSOption3, &QRadioButton::toggled, this, [this](bool forste) {
        m_state.schedule.ToPuljer.ForstePuljeValgt = forste;
        emit toPuljerKampMaksEndret(toPuljerKampMaks());
    });
}

int frmKampOppsett::toPuljerKampMaks() const
{
    const ScheduleState::ToPuljerValg& t = m_state.schedule.ToPuljer;
    return t.AntallKamper[t.ForstePuljeValgt ? 0 : 1];
}

bool frmKampOppsett::dommerkortToPuljer()
{
    ScheduleSettings& s = inn();
    s.ToPuljerDelt = true;
    Frame_2_3->hide();
    C_Utskrift1_Click();
    const ScheduleState::ToPuljerValg& t = m_state.schedule.ToPuljer;
    if (t.ForstePulje23 == 0) {
        m_meldinger.show(MsgIcon::Warning, QString(),
                         m_state.Sprak == QLatin1String("Norsk")
                             ? QString::fromUtf8("Feil/manglende pulje- eller bane data, gå tilbake å prøv på nytt!")
                             : QStringLiteral("Wrong/missing group- or court data, go back and try again!"));
        return false;
    }
    // A refused or failed build has told why; there is no schedule to offer.
    if (!m_state.schedule.OppsettLaget)
        return false;
    const QString ord = m_state.Sprak == QLatin1String("Norsk") ? QStringLiteral("Pulje ") : QStringLiteral("Group ");
    SSOption3->setText(ord + QString::number(t.ForstePulje23));
    SSOption4->setText(ord + QString::number(t.AndrePulje23));
    m_state.schedule.ToPuljer.ForstePuljeValgt = SSOption3->isChecked();
    m_state.schedule.AntallBaner = 3;
    Frame_2_3->show();
    emit toPuljerKampMaksEndret(toPuljerKampMaks());
    return true;
}

std::shared_ptr<Canvas> frmKampOppsett::skriverflateToPuljer(int d)
{
    Hovedmeny2* h = hovedmeny();
    if (!h)
        return nullptr;
    QPrinter& p = h->skriver();
    if (p.outputFormat() == QPrinter::PdfFormat && !p.outputFileName().isEmpty())
        return std::make_shared<PdfCanvas>(ledigFil(p.outputFileName(), d));
    // Both documents go to the printer as two print jobs.
    if (d == 1 || !m_toPuljerSkriver)
        m_toPuljerSkriver = std::make_shared<PrinterCanvas>(p);
    return m_toPuljerSkriver;
}

void frmKampOppsett::C_Utskrift1_Click()
{
    std::vector<std::shared_ptr<Canvas>> flater;
    const auto skrivUt = [&] {
        // The printer is made ready once for both documents; Cancel prints nothing.
        if (Hovedmeny2* h = hovedmeny(); h && !klargjorSkriver(*h, QString::fromUtf8("Kamprekkefølge 2 puljer")))
            return;
        Print_Kamprekkefolge_ToPuljer(m_state, m_meldinger, [&](int d) -> Canvas& {
            std::shared_ptr<Canvas> c = toPuljerFlate ? toPuljerFlate(d) : nullptr;
            if (!c)
                throw PrinterError(PrinterError::NotAvailable, QStringLiteral("no printer"));
            flater.push_back(c);
            return *c;
        });
    };
    const ToPuljerUtfall u = kv::C_Utskrift1_Click(m_state, m_meldinger, this, skrivUt);
    QStringList filer;
    for (const std::shared_ptr<Canvas>& c : flater) {
        runGuarded(m_state, m_meldinger, [&] { c->close(); });
        if (const auto* pdf = dynamic_cast<const PdfCanvas*>(c.get()); pdf && QFileInfo::exists(pdf->filePath()))
            filer << pdf->filePath();
    }
    m_toPuljerSkriver.reset();
    // The documents went to files beside the one chosen; that one is taken
    // too, so the next printout proposes its own.
    if (Hovedmeny2* h = hovedmeny(); h && !filer.isEmpty()) {
        h->skrevneUtskrifter().append(QFileInfo(h->skriver().outputFileName()).absoluteFilePath());
        visUtskriftsfil(*h, filer);
    }
    if (u.velgFane)
        SSTab2->setCurrentIndex(3);
    if (u.laget)
        Bane->setText(inn().Bane);
}

} // namespace kv
