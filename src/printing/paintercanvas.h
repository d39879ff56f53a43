#pragma once

// The drawing of the back ends that paint with a QPainter (PDF file, picture,
// system printer). The painter draws in twips: a transform takes them to the
// device's units, and fonts are sized in twips (see printerFont()), so that a
// text measures the same on every device and every resolution, and the preview
// places every text where the PDF and the printer do.

#include "printing/canvas.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPointF>

#include <optional>

class QPaintDevice;

namespace kv {

class PainterCanvas : public Canvas {
public:
    // setDrawWidth() counts dots of a printer of this resolution on every output,
    // so that a line is as wide on paper as in the PDF and in the preview.
    static constexpr double LineDotsPerInch = 600;

protected:
    PainterCanvas() = default;

    // The device drawn on: it exists before the first page.
    virtual QPaintDevice& device() const = 0;
    QPainter& painter() { return m_painter; }
    // Called by a back end once its painter is active on a new page: sets the
    // transform from twips to the device. `origin` is where the printable area's
    // top left lies on the painted surface, in device units.
    void startPainting(QPointF origin = {});

    void drawText(double x, double y, const QString& text, const FontSpec& font) override;
    void drawLine(double x1, double y1, double x2, double y2, int dots) override;
    void drawBox(double x1, double y1, double x2, double y2, int dots, const std::optional<QColor>& fill) override;
    double measureWidth(const FontSpec& font, const QString& text) const override;
    FontMeasures measureFont(const FontSpec& font) const override;

private:
    const QFont& qfont(const FontSpec& font) const;
    const QFontMetricsF& metrics(const FontSpec& font) const;
    // A line or box of one point: a square of the line's width.
    void drawDot(QPointF at, double width, const QColor& colour);

    QPainter m_painter;
    // The font last used: printouts keep one font for many texts.
    mutable std::optional<FontSpec> m_spec;
    mutable QFont m_font;
    mutable std::optional<QFontMetricsF> m_metrics;
};

} // namespace kv
