/*
 * Implements drawing and measuring on a QPainter in twips. startPainting sets the transform for
 * each page. A one-entry cache keeps the QFont and its metrics, measured on device(), for the last
 * font spec, so repeated texts in one font rebuild nothing.
 */
#include "printing/paintercanvas.h"

#include <QPaintDevice>
#include <QPen>

namespace kv {

namespace {
constexpr double TwipsPerInch = 1440;
}

void PainterCanvas::startPainting(QPointF origin)
{
    // The transform is reset so that the translation and scale of a previous page do not compound;
    // at 1200 dpi, one twip becomes 0.833 device units.
    m_painter.resetTransform();
    m_painter.translate(origin);
    m_painter.scale(device().logicalDpiX() / TwipsPerInch, device().logicalDpiY() / TwipsPerInch);
}

const QFont& PainterCanvas::qfont(const FontSpec& font) const
{
    // Only a change of spec rebuilds the font and its metrics.
    if (!m_spec || !(*m_spec == font)) {
        m_font = printerFont(font);
        m_metrics.emplace(m_font, &device());
        m_spec = font;
    }
    return m_font;
}

const QFontMetricsF& PainterCanvas::metrics(const FontSpec& font) const
{
    qfont(font);
    return *m_metrics;
}

double PainterCanvas::measureWidth(const FontSpec& font, const QString& text) const
{
    return metrics(font).horizontalAdvance(text);
}

Canvas::FontMeasures PainterCanvas::measureFont(const FontSpec& font) const
{
    const QFontMetricsF& m = metrics(font);
    return {m.lineSpacing(), m.ascent()};
}

void PainterCanvas::drawText(double x, double y, const QString& text, const FontSpec& font)
{
    m_painter.setFont(qfont(font));
    m_painter.setPen(Qt::black);
    // Qt places a text by its baseline; the print position is its top.
    m_painter.drawText(QPointF(x, y + metrics(font).ascent()), text);
}

void PainterCanvas::drawDot(QPointF at, double width, const QColor& colour)
{
    m_painter.fillRect(QRectF(at.x() - width / 2, at.y() - width / 2, width, width), colour);
}

void PainterCanvas::drawLine(double x1, double y1, double x2, double y2, int dots)
{
    // A dot is 1440/600 = 2.4 twips wide, so a width of 3 dots is 7.2 twips.
    const double w = dots * TwipsPerInch / LineDotsPerInch;
    if (x1 == x2 && y1 == y2) {
        drawDot({x1, y1}, w, Qt::black);
        return;
    }
    m_painter.setPen(QPen(Qt::black, w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    m_painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PainterCanvas::drawBox(double x1, double y1, double x2, double y2, int dots, const std::optional<QColor>& fill)
{
    const double w = dots * TwipsPerInch / LineDotsPerInch;
    const QColor colour = fill.value_or(Qt::black);
    if (x1 == x2 && y1 == y2) {
        drawDot({x1, y1}, w, colour);
        return;
    }
    m_painter.setPen(QPen(colour, w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // The pen takes the fill colour too, and the brush is reset afterwards so that later shapes
    // are not filled.
    m_painter.setBrush(fill ? QBrush(colour) : QBrush(Qt::NoBrush));
    // normalized() lets the two corners come in any order.
    m_painter.drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
    m_painter.setBrush(Qt::NoBrush);
}

} // namespace kv
