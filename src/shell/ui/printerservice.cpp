/*
 * SystemPrinters answers from QPrinterInfo and runs Qt's print dialog on the program's printer.
 */
#include "shell/ui/printerservice.h"

#include "shell/ui/dialogeier.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace kv {

QStringList SystemPrinters::printers() const
{
    return QPrinterInfo::availablePrinterNames();
}

QString SystemPrinters::defaultPrinter() const
{
    return QPrinterInfo::defaultPrinterName();
}

bool SystemPrinters::choose(QPrinter& printer, QWidget* parent)
{
    // tilbake lives until choose returns, so it spans the whole modal dialog.
    const TastaturTilbake tilbake(parent);
    QPrintDialog d(&printer, parent);
    // A printout is printed whole: no page range, selection or current page.
    d.setOption(QAbstractPrintDialog::PrintPageRange, false);
    d.setOption(QAbstractPrintDialog::PrintSelection, false);
    d.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    // Print to file stays on offer, as the PDF choice.
    d.setOption(QAbstractPrintDialog::PrintToFile, true);
    return d.exec() == QDialog::Accepted;
}

} // namespace kv
