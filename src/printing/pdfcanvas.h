#pragma once

// A drawing surface that writes a PDF file.
//
// Every document drawn on one PdfCanvas goes into its one file, each document
// from a new page (a printout that prints in several documents, such as one per
// day, gives one file). The file is written out by close(), or when the canvas
// goes; a canvas on which nothing was drawn writes no file.

#include "printing/paintercanvas.h"

#include <QPdfWriter>

namespace kv {

class PdfCanvas : public PainterCanvas {
public:
    // Resolution of the file's coordinates.
    static constexpr int Resolution = 1200;

    explicit PdfCanvas(const QString& filePath);
    ~PdfCanvas() override;

    // Ends an open document and writes out the file; a failure raises 482.
    void close() override;
    QString filePath() const { return m_filePath; }
    // Pages written so far, over all documents.
    int pagesWritten() const { return m_pagesWritten; }

protected:
    QPaintDevice& device() const override { return m_writer; }
    void beginPage(const PageFormat& format, int number) override;
    void finishDocument(bool afterFault) override;

private:
    QString m_filePath;
    mutable QPdfWriter m_writer;  // measuring on it changes nothing
    int m_pagesWritten = 0;
};

} // namespace kv
