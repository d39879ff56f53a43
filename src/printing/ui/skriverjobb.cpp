/*
 * Prepares the main window's QPrinter for a printout and then runs it. klargjorSkriver makes sure
 * there is a usable printer or a fresh PDF file name, asking through the printer choice until it
 * gets one. skrivPaaSkriver and skriverjobb print on a PrinterCanvas. utskriftFerdig then compares
 * the file's path and modification time before and after, records the written PDF in
 * skrevneUtskrifter and shows it in the status bar.
 */
#include "printing/ui/skriverjobb.h"

#include "printing/printererror.h"
#include "printing/ui/printercanvas.h"
#include "shell/ui/dialogeier.h"
#include "shell/ui/printerservice.h"
#include "printing/utskriftsfil.h"
#include "shell/ui/hovedmeny2.h"
#include "shell/ui/ventepeker.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QStatusBar>

namespace kv {

namespace {

bool tilFil(const QPrinter& p)
{
    return p.outputFormat() == QPrinter::PdfFormat;
}

QString fullSti(const QString& fil)
{
    return QFileInfo(fil).absoluteFilePath();
}

bool alleredeSkrevet(Hovedmeny2& h, const QString& fil)
{
    return h.skrevneUtskrifter().contains(fullSti(fil));
}

// Whether the printer can take the printout as it stands.
bool skriverKlar(Hovedmeny2& h, QPrinter& p)
{
    // A PDF is ready only if it has a name that is not yet in the list of written files, so a
    // second printout does not silently replace the first.
    if (tilFil(p))
        return !p.outputFileName().isEmpty() && !alleredeSkrevet(h, p.outputFileName());
    PrinterService& s = h.skrivere();
    const QString skriver = brukbarSkriver(p.printerName(), s.printers(), s.defaultPrinter());
    if (skriver.isEmpty())
        return false;
    // The printer switches to the usable printer that was found.
    if (p.printerName() != skriver)
        p.setPrinterName(skriver);
    return true;
}

} // namespace

bool velgSkriver(Hovedmeny2& h, const QString& utskrift, const std::function<bool(QPrinter&)>& dialog)
{
    QPrinter& p = h.skriver();
    const QString foer = p.outputFileName();
    // A file name is proposed when printing to a file whose name is empty or already written. The
    // old name is restored if the dialog is cancelled.
    const bool foreslaatt = tilFil(p) && (foer.isEmpty() || alleredeSkrevet(h, foer));
    if (foreslaatt)
        p.setOutputFileName(foreslattUtskriftsfil(h.state(), utskrift));
    if (!dialog(p)) {
        // The proposal is no choice: the printer keeps the file it had.
        if (foreslaatt)
            p.setOutputFileName(foer);
        return false;
    }
    // valgt is true, so the choice opens again only if the file question is refused.
    return klargjorSkriver(h, utskrift, true);
}

bool klargjorSkriver(Hovedmeny2& h, const QString& utskrift, bool valgt)
{
    QPrinter& p = h.skriver();
    PrinterService& skrivere = h.skrivere();
    // The choice opens at once only when the caller has not chosen and the printer is not ready.
    bool velg = !valgt && !skriverKlar(h, p);
    if (velg)
        p.setOutputFileName(foreslattUtskriftsfil(h.state(), utskrift));
    // Whether the printer was just chosen in the print dialog.
    bool fraDialog = valgt;
    for (;;) {
        if (velg) {
            if (!skrivere.choose(p, dialogeier(&h))) {
                // The proposal is no choice: the next printout asks again.
                p.setOutputFileName(QString());
                return false;
            }
            fraDialog = true;
        }
        // From here on, every further pass of the loop opens the choice.
        velg = true;
        if (!tilFil(p))
            return true;
        const QString fil = p.outputFileName();
        if (fil.isEmpty())
            continue;
        // The choice is accepted when the file does not exist, when it came from a dialog whose
        // service confirms replacement itself, or when the user answers Yes.
        if (!QFileInfo::exists(fil) || (fraDialog && skrivere.confirmsReplace())
            || h.meldinger().show(MsgIcon::Question, QString(), erstattFilSporsmal(h.state().Sprak, fil),
                                  MsgButtons::YesNo)
                == MsgAnswer::Yes)
            return true;
        // No keeps the file: the dialog comes again for another name.
    }
}

Utskriftsspor utskriftsspor(Hovedmeny2& h)
{
    QPrinter& p = h.skriver();
    if (!tilFil(p) || p.outputFileName().isEmpty())
        return {};
    const QFileInfo fi(p.outputFileName());
    // A missing file gives an invalid time.
    return {fi.absoluteFilePath(), fi.exists() ? fi.lastModified() : QDateTime()};
}

void utskriftFerdig(Hovedmeny2& h, const Utskriftsspor& foer)
{
    const Utskriftsspor etter = utskriftsspor(h);
    // A printout that wrote nothing (no data, a fault before the first page)
    // leaves the file as it was.
    if (etter.fil.isEmpty() || etter.fil != foer.fil || !etter.endret.isValid() || etter.endret == foer.endret)
        return;
    // Each path is kept only once.
    if (!alleredeSkrevet(h, etter.fil))
        h.skrevneUtskrifter().append(etter.fil);
    visUtskriftsfil(h, {etter.fil});
}

void visUtskriftsfil(Hovedmeny2& h, const QStringList& filer)
{
    QStatusBar* linje = h.statusBar();
    // The label is made once, found by its object name, and reused for later printouts.
    auto* etikett = linje->findChild<QLabel*>(QStringLiteral("Utskriftsfil"));
    if (!etikett) {
        etikett = new QLabel(linje);
        etikett->setObjectName(QStringLiteral("Utskriftsfil"));
        linje->addWidget(etikett, 1);
    }
    etikett->setText(utskriftSkrevetTekst(h.state().Sprak, filer.join(QStringLiteral(", "))));
}

QString utskriftsfilTekst(const Hovedmeny2& h)
{
    // findChild searches recursively, so it finds the label inside the status bar.
    const auto* etikett = h.findChild<QLabel*>(QStringLiteral("Utskriftsfil"));
    return etikett ? etikett->text() : QString();
}

namespace {

// The file state is recorded at construction and utskriftFerdig runs after close, so printouts
// made through skriverjobb get the same bookkeeping as skrivPaaSkriver.
class Skriverjobb : public PrinterCanvas {
public:
    explicit Skriverjobb(Hovedmeny2& h) : PrinterCanvas(h.skriver()), m_h(h), m_foer(utskriftsspor(h)) {}
    void close() override
    {
        PrinterCanvas::close();
        utskriftFerdig(m_h, m_foer);
    }

private:
    Hovedmeny2& m_h;
    Utskriftsspor m_foer;
};

} // namespace

std::shared_ptr<Canvas> skriverjobb(Hovedmeny2& h, const QString& utskrift)
{
    // nullptr means that the user cancelled the printer choice.
    if (!klargjorSkriver(h, utskrift))
        return nullptr;
    return std::make_shared<Skriverjobb>(h);
}

bool skrivPaaSkriver(Hovedmeny2& h, const QString& navn, const std::function<void(Canvas&)>& utskrift,
                     const QString& feilmelding, bool klar)
{
    // A caller that has already prepared the printer passes klar to skip the preparation.
    if (!klar && !klargjorSkriver(h, navn))
        return false;
    const Utskriftsspor foer = utskriftsspor(h);
    {
        Ventepeker vent;
        // The canvas is destroyed at the end of the block, which ends any active painter, before
        // utskriftFerdig looks at the file.
        PrinterCanvas canvas(h.skriver());
        utskrift(canvas);
        try {
            canvas.close();
        } catch (const PrinterError&) {
            // A send failure is shown with the caller's text, and the function still returns true.
            h.meldinger().show(MsgIcon::None, QString(), feilmelding);
        }
    }
    utskriftFerdig(h, foer);
    return true;
}

} // namespace kv
