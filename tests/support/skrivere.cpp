/*
 * Each choose call logs the proposed PDF file, then takes the next scripted answer; an empty
 * script cancels.
 */
#include "support/skrivere.h"

#include <QPrinter>

namespace kvtest {

bool ScriptedPrinters::choose(QPrinter& printer, QWidget*)
{
    // Logged before the script is read, so an unscripted dialog still records its proposal.
    foreslaatt << (printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString());
    if (script.empty())
        return false;
    const Skrivervalg v = script.front();
    script.pop_front();
    switch (v.svar) {
    case Skrivervalg::Svar::Avbryt:
        return false;
    case Skrivervalg::Svar::Godta:
        return true;
    case Skrivervalg::Svar::TilFil:
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(v.fil);
        return true;
    }
    return false;
}

} // namespace kvtest
