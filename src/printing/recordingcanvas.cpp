/*
 * Records every drawing call as an Operation through record(), which also counts down to an
 * injected fault, and renders the list as text lines for tests. Measurements come from fixed
 * per-point factors rather than from fonts. The page number is tracked from beginPage to
 * finishDocument so that each operation notes its page.
 */
#include "printing/recordingcanvas.h"

namespace kv {

namespace {

QString twips(double v)
{
    // Writes one decimal, then drops a trailing .0: 1300.0 becomes 1300, and -0.04, written -0.0,
    // becomes 0.
    QString s = QString::number(v, 'f', 1);
    if (s.endsWith(QLatin1String(".0")))
        s.chop(2);
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s;
}

QString point(double x, double y)
{
    return twips(x) + QLatin1Char(',') + twips(y);
}

QString fontLine(const FontSpec& f)
{
    QString s = QStringLiteral("font ") + f.name + QLatin1Char(' ') + QString::number(f.size);
    if (f.bold)
        s += QLatin1String(" bold");
    if (f.italic)
        s += QLatin1String(" italic");
    if (f.underline)
        s += QLatin1String(" underline");
    return s;
}

} // namespace

void RecordingCanvas::record(Operation op)
{
    // With failAt(3), two operations are recorded; the third brings m_failIn to 0 and throws
    // without being recorded. The count then stays at 0, so later operations succeed.
    if (m_failIn > 0 && --m_failIn == 0)
        throw PrinterError(m_failNumber, QStringLiteral("Printer fault made by the test."));
    m_ops.push_back(std::move(op));
}

void RecordingCanvas::beginPage(const PageFormat& format, int number)
{
    Operation op;
    op.kind = Operation::Kind::Page;
    op.page = number;
    op.format = format;
    record(std::move(op));
    // Set after record, so a page whose record throws leaves m_page unchanged.
    m_page = number;
}

void RecordingCanvas::drawText(double x, double y, const QString& text, const FontSpec& font)
{
    Operation op;
    op.kind = Operation::Kind::Text;
    op.page = m_page;
    op.x1 = x;
    op.y1 = y;
    op.text = text;
    op.font = font;
    record(std::move(op));
}

void RecordingCanvas::drawLine(double x1, double y1, double x2, double y2, int dots)
{
    record({Operation::Kind::Line, m_page, x1, y1, x2, y2, {}, {}, dots, {}, {}});
}

void RecordingCanvas::drawBox(double x1, double y1, double x2, double y2, int dots, const std::optional<QColor>& fill)
{
    record({Operation::Kind::Box, m_page, x1, y1, x2, y2, {}, {}, dots, fill, {}});
}

void RecordingCanvas::finishDocument(bool)
{
    Operation op;
    op.kind = Operation::Kind::End;
    op.page = m_page;
    // Reset before recording, so even a failed end leaves the next document's operations at page 0
    // until its first page.
    m_page = 0;
    record(std::move(op));
}

double RecordingCanvas::measureWidth(const FontSpec& font, const QString& text) const
{
    // "Dato: " at 10 points is 6 x 10 x 10 = 600 twips.
    return text.size() * font.size * CharWidthPerPoint;
}

Canvas::FontMeasures RecordingCanvas::measureFont(const FontSpec& font) const
{
    // At 10 points, the line is 240 twips and the ascent 192.
    const double height = font.size * LineHeightPerPoint;
    return {height, height * 0.8};
}

QStringList RecordingCanvas::lines() const
{
    QStringList out;
    std::optional<FontSpec> lastFont;
    for (const Operation& op : m_ops) {
        switch (op.kind) {
        case Operation::Kind::Page:
            out << QStringLiteral("page %1 %2 %3")
                       .arg(op.page)
                       .arg(op.format.paper == Paper::A5 ? QStringLiteral("A5") : QStringLiteral("A4"))
                       .arg(op.format.orientation == Orientation::Landscape ? QStringLiteral("landscape")
                                                                            : QStringLiteral("portrait"));
            break;
        case Operation::Kind::Text:
            // A font line is written only when the font changes; the End case resets lastFont so
            // that each document's first text repeats its font.
            if (!lastFont || !(*lastFont == op.font))
                out << fontLine(op.font);
            lastFont = op.font;
            out << QStringLiteral("text %1 \"%2\"").arg(point(op.x1, op.y1), op.text);
            break;
        case Operation::Kind::Line:
        case Operation::Kind::Box: {
            QString s = QStringLiteral("%1 %2 %3 w%4")
                            .arg(op.kind == Operation::Kind::Line ? QStringLiteral("line") : QStringLiteral("box"),
                                 point(op.x1, op.y1), point(op.x2, op.y2))
                            .arg(op.dots);
            if (op.fill)
                s += QStringLiteral(" fill ") + op.fill->name();
            out << s;
            break;
        }
        case Operation::Kind::End:
            out << QStringLiteral("end");
            lastFont.reset();
            break;
        }
    }
    return out;
}

QStringList RecordingCanvas::texts() const
{
    QStringList out;
    for (const Operation& op : m_ops)
        if (op.kind == Operation::Kind::Text)
            out << op.text;
    return out;
}

} // namespace kv
