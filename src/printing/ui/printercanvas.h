#pragma once

// A drawing surface on the system printer: the program's one printer object
// (the main window's, which its printer set-up edits). Positions start at the
// printer's printable area. Each document is one print job, sent when it ends.
//
// A printer set to write a PDF file (QPrinter::PdfFormat, "print to file") takes
// every document of this canvas into its one file, each from a new page, as the
// PDF canvas does; close() writes the file out.
//
// Faults: no usable printer (or a PDF output without a file name) raises 484 at
// the first drawing; a printer that fails or a job that is cancelled raises 482.
// The canvas only prints: choosing a printer is the print dialog's, and neither
// changes the system's default printer.

#include "printing/paintercanvas.h"

class QPrinter;

namespace kv {

class PrinterCanvas : public PainterCanvas {
public:
    explicit PrinterCanvas(QPrinter& printer);
    ~PrinterCanvas() override;

    void close() override;

protected:
    QPaintDevice& device() const override;
    void beginPage(const PageFormat& format, int number) override;
    void finishDocument(bool afterFault) override;
    QMarginsF pageMargins(const PageFormat& format) const override;

private:
    bool toFile() const;
    void applyFormat(const PageFormat& format);
    void checkState() const;

    QPrinter& m_printer;
};

} // namespace kv
