#pragma once

// A drawing surface for tests: it keeps every operation in order, with fixed
// metrics, so that a test can assert "this heading at this point on page 2"
// whatever fonts the machine has. It can be told to fail, to test how a
// printout handles a printer fault.
//
// Metrics: every character is 10 twips wide per point of font size (100 twips
// at 10 points) and a text line is 24 twips high per point (240 at 10 points),
// in every font. Pages have the margins of the PDF, so they break where the
// PDF's pages break for texts of these metrics.

#include "printing/canvas.h"
#include "printing/printererror.h"

#include <QStringList>

#include <vector>

namespace kv {

class RecordingCanvas : public Canvas {
public:
    static constexpr double CharWidthPerPoint = 10;
    static constexpr double LineHeightPerPoint = 24;

    struct Operation {
        enum class Kind { Page, Text, Line, Box, End };
        Kind kind = Kind::Text;
        int page = 0;  // the page of its document it is drawn on (Page: the page begun)
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Text: at (x1, y1)
        QString text;
        FontSpec font;
        int dots = 1;  // Line and Box: the line width
        std::optional<QColor> fill;
        PageFormat format;  // Page: paper and orientation
    };

    RecordingCanvas() = default;

    const std::vector<Operation>& operations() const { return m_ops; }
    // The operations as text lines, one per operation, for a test to compare:
    //   page 1 A4 portrait
    //   font Arial 9 bold underline      (before a text whose font differs from the text before it)
    //   text 1300,700 "Dato: "
    //   line 1300,1400 9050,1400 w3
    //   box 800,850 800,850 w3 fill #000000
    //   end
    // Twips are written as whole numbers, or to one decimal where they have one.
    QStringList lines() const;
    // The texts alone, in the order drawn.
    QStringList texts() const;
    void clear() { m_ops.clear(); }

    // The n-th operation from now on (1: the next) raises a PrinterError with
    // `number` instead of being done; the ones after it are done again.
    void failAt(int n, int number = PrinterError::Fault)
    {
        m_failIn = n;
        m_failNumber = number;
    }

protected:
    void beginPage(const PageFormat& format, int number) override;
    void drawText(double x, double y, const QString& text, const FontSpec& font) override;
    void drawLine(double x1, double y1, double x2, double y2, int dots) override;
    void drawBox(double x1, double y1, double x2, double y2, int dots, const std::optional<QColor>& fill) override;
    void finishDocument(bool afterFault) override;
    double measureWidth(const FontSpec& font, const QString& text) const override;
    FontMeasures measureFont(const FontSpec& font) const override;

private:
    // Counts an operation, and raises the fault when it is the one to fail.
    void record(Operation op);

    std::vector<Operation> m_ops;
    int m_page = 0;
    int m_failIn = 0;
    int m_failNumber = PrinterError::Fault;
};

} // namespace kv
