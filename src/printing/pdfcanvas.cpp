#include "printing/pdfcanvas.h"

#include "printing/pagelayout.h"
#include "printing/printererror.h"

namespace kv {

PdfCanvas::PdfCanvas(const QString& filePath) : m_filePath(filePath), m_writer(filePath)
{
    m_writer.setResolution(Resolution);
    m_writer.setCreator(QStringLiteral("Kvelmora"));
    m_writer.setPageLayout(pageLayoutFor(pageFormat().paper, pageFormat().orientation, pageMargins(pageFormat())));
}

PdfCanvas::~PdfCanvas()
{
    // A canvas that goes without close() still leaves a complete file; a failure
    // to write it can only be learnt from close().
    if (painter().isActive())
        painter().end();
}

void PdfCanvas::beginPage(const PageFormat& format, int)
{
    m_writer.setPageLayout(pageLayoutFor(format.paper, format.orientation, pageMargins(format)));
    if (!painter().isActive()) {
        if (!painter().begin(&m_writer))
            throw PrinterError(PrinterError::Fault, QStringLiteral("The PDF file %1 cannot be written.").arg(filePath()));
    } else if (!m_writer.newPage()) {
        throw PrinterError(PrinterError::Fault, QStringLiteral("The PDF file %1 takes no new page.").arg(filePath()));
    }
    startPainting();
    ++m_pagesWritten;
}

void PdfCanvas::finishDocument(bool)
{
    // The file stays open for a following document; close() writes it out.
}

void PdfCanvas::close()
{
    endDocument();
    if (painter().isActive() && !painter().end())
        throw PrinterError(PrinterError::Fault, QStringLiteral("The PDF file %1 could not be finished.").arg(filePath()));
}

} // namespace kv
