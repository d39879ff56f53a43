/*
 * Implements a Canvas on a QPrinter. The first beginPage starts the job with QPainter::begin, and
 * later pages call newPage, each after applying the page size and orientation. finishDocument ends
 * the painter for a real printer, while PDF output stays open across documents until close.
 */
#include "printing/ui/printercanvas.h"

#include "printing/printererror.h"

#include <QPageSize>
#include <QPrinter>

namespace kv {

PrinterCanvas::PrinterCanvas(QPrinter& printer) : m_printer(printer)
{
}

PrinterCanvas::~PrinterCanvas()
{
    // Sends what was drawn; a failure to send can only be learnt from close().
    if (painter().isActive())
        painter().end();
}

QPaintDevice& PrinterCanvas::device() const
{
    return m_printer;
}

bool PrinterCanvas::toFile() const
{
    return m_printer.outputFormat() == QPrinter::PdfFormat;
}

// Point margins times 20 give twips. The page format is ignored.
QMarginsF PrinterCanvas::pageMargins(const PageFormat&) const
{
    // The printer's own margins: the painter starts at its printable area.
    return m_printer.pageLayout().margins(QPageLayout::Point) * 20.0;
}

void PrinterCanvas::applyFormat(const PageFormat& format)
{
    // Any paper other than A5 is printed as A4.
    m_printer.setPageSize(QPageSize(format.paper == Paper::A5 ? QPageSize::A5 : QPageSize::A4));
    m_printer.setPageOrientation(format.orientation == Orientation::Landscape ? QPageLayout::Landscape
                                                                              : QPageLayout::Portrait);
}

void PrinterCanvas::checkState() const
{
    switch (m_printer.printerState()) {
    case QPrinter::Error:
        throw PrinterError(PrinterError::Fault, QStringLiteral("The printer reports an error."));
    case QPrinter::Aborted:
        throw PrinterError(PrinterError::Fault, QStringLiteral("The print job was cancelled."));
    default:
        break;
    }
}

void PrinterCanvas::beginPage(const PageFormat& format, int)
{
    if (!painter().isActive()) {
        // PDF output needs a file name, and a real printer must be valid.
        if (toFile() ? m_printer.outputFileName().isEmpty() : !m_printer.isValid())
            throw PrinterError(PrinterError::NotAvailable, QStringLiteral("No printer is available."));
        applyFormat(format);
        if (!painter().begin(&m_printer))
            throw PrinterError(PrinterError::Fault, QStringLiteral("The printer cannot start the job."));
    } else {
        applyFormat(format);
        if (!m_printer.newPage())
            throw PrinterError(PrinterError::Fault, QStringLiteral("The printer takes no new page."));
    }
    // The printer's state is checked after every begin or new page, so an error or a cancelled job
    // stops the printout at its next page.
    checkState();
    startPainting();
}

void PrinterCanvas::finishDocument(bool afterFault)
{
    // A file takes the following documents too; close() writes it out.
    if (toFile() || !painter().isActive())
        return;
    const bool sent = painter().end();
    // After a fault that has already been reported, a failed send raises nothing more.
    if (!sent && !afterFault)
        throw PrinterError(PrinterError::Fault, QStringLiteral("The print job could not be sent."));
}

void PrinterCanvas::close()
{
    endDocument();
    // For a PDF this ends the painter and so finishes the file. For a printer the painter was
    // already ended by endDocument.
    if (painter().isActive() && !painter().end())
        throw PrinterError(PrinterError::Fault, QStringLiteral("The PDF file could not be finished."));
}

} // namespace kv
