/*
 * Implements the position, page and fault rules of Canvas over a back end's measure and draw
 * calls, plus helpers that cut texts to column edges. A print settles any pending X advance,
 * breaks the page if the text would cross the bottom, begins the page on first drawing, then draws
 * through backEnd, which marks the document faulted before rethrowing a PrinterError. A page
 * number of 0 means no document is begun; endDocument resets it before finishing. Breaks redraw
 * the headings with m_inHeadings set, which blocks further breaks while they draw.
 */
#include "printing/canvas.h"

#include "app/numtext.h"
#include "printing/printererror.h"

namespace kv {

QSizeF Canvas::paperSize(const PageFormat& format)
{
    // 210 x 297 mm and 148 x 210 mm, in whole twips.
    const QSizeF portrait = format.paper == Paper::A5 ? QSizeF(8391, 11906) : QSizeF(11906, 16838);
    // Example: A4 landscape gives 16838 x 11906 twips; with the standard 360 margins its printable
    // width is 16118.
    return format.orientation == Orientation::Landscape ? portrait.transposed() : portrait;
}

double Canvas::pageWidth() const
{
    return paperSize(m_format).width();
}

double Canvas::pageHeight() const
{
    return paperSize(m_format).height();
}

double Canvas::printableWidth() const
{
    const QMarginsF m = pageMargins(m_format);
    return pageWidth() - m.left() - m.right();
}

double Canvas::printableHeight() const
{
    const QMarginsF m = pageMargins(m_format);
    return pageHeight() - m.top() - m.bottom();
}

double Canvas::textWidth(const QString& text) const
{
    return text.isEmpty() ? 0 : measureWidth(m_font, text);
}

double Canvas::textHeight() const
{
    return measureFont(m_font).height;
}

QString Canvas::numberText(qint64 n)
{
    return Str(n) + QLatin1Char(' ');
}

// Runs one step of the back end; a fault marks the document, so that its end
// raises nothing more.
template <typename F> void Canvas::backEnd(F&& step)
{
    try {
        step();
    } catch (const PrinterError&) {
        m_faulted = true;
        throw;
    }
}

void Canvas::startDrawing()
{
    if (m_pageOpen)
        return;
    // A page number of 0 means this drawing begins a new document, so a fault left from the last
    // one is forgotten.
    if (m_pageNumber == 0)
        m_faulted = false;
    backEnd([&] { beginPage(m_format, m_pageNumber + 1); });
    // The counters move only after beginPage returns; a fault leaves the page unbegun and the
    // number unchanged.
    ++m_pageNumber;
    m_pageOpen = true;
}

void Canvas::settleX() const
{
    if (m_advance) {
        m_x += measureWidth(m_advance->second, m_advance->first);
        m_advance.reset();
    }
}

void Canvas::print(const QString& text, End end)
{
    settleX();
    if (!text.isEmpty()) {
        // No break on a page that has nothing on it yet or while headings draw; a break there
        // would make an empty page or recurse into the headings.
        if (!m_inHeadings && m_pageOpen && m_y + textHeight() > printableHeight())
            breakPage();
        startDrawing();
        backEnd([&] { drawText(m_x, m_y, text, m_font); });
        if (end == End::Stay)
            m_advance.emplace(text, m_font);
    }
    if (end == End::Line) {
        setX(0);
        m_y += textHeight();
    }
}

void Canvas::printNumber(qint64 n, End end)
{
    print(numberText(n), end);
}

void Canvas::line(double x1, double y1, double x2, double y2)
{
    startDrawing();
    backEnd([&] { drawLine(x1, y1, x2, y2, m_drawWidth); });
    moveTo(x2, y2);
}

void Canvas::box(double x1, double y1, double x2, double y2, std::optional<QColor> fill)
{
    startDrawing();
    backEnd([&] { drawBox(x1, y1, x2, y2, m_drawWidth, fill); });
    moveTo(x2, y2);
}

void Canvas::newPage()
{
    m_pageOpen = false;
    moveTo(0, 0);
}

void Canvas::endDocument()
{
    if (m_pageNumber > 0) {
        // The state is reset before finishDocument, so even when it raises, the next drawing
        // starts a fresh document.
        const bool afterFault = m_faulted;
        // Whatever happens now, the document is over: the next drawing begins a new one.
        m_pageNumber = 0;
        m_pageOpen = false;
        m_faulted = false;
        moveTo(0, 0);
        finishDocument(afterFault);
        return;
    }
    moveTo(0, 0);
}

bool Canvas::ensureRoom(double height)
{
    if (m_inHeadings || !m_pageOpen || m_y + height <= printableHeight())
        return false;
    breakPage();
    return true;
}

void Canvas::breakPage()
{
    // The text that caused the break goes on in its own font, line width and X.
    const double x = this->x();
    const FontSpec font = m_font;
    const int drawWidth = m_drawWidth;
    // The x() call above settles a pending advance before newPage moves X to 0, so the kept X
    // includes the text that stayed on its line.
    newPage();
    if (m_headings) {
        // The destructor clears m_inHeadings even when the headings raise.
        struct Flag {
            bool& on;
            explicit Flag(bool& f) : on(f) { on = true; }
            ~Flag() { on = false; }
        } drawing(m_inHeadings);
        m_headings(*this);
    }
    setX(x);
    m_font = font;
    m_drawWidth = drawWidth;
}

QString tilKant(const Canvas& c, double x, const QString& ledd, QString tekst, double kant)
{
    // The blanks that pad a stored name are no ink: a text whose letters end
    // at the edge is printed as it stands.
    qsizetype blekk = tekst.size();
    while (blekk > 0 && tekst.at(blekk - 1).isSpace())
        --blekk;
    // Example: tekst "Olsen   " has 5 inked letters; when "Olsen" fits before kant the blanks are
    // kept, otherwise it is cut from "Olsen" one letter at a time, down to empty if even ledd
    // alone does not fit.
    if (kant <= 0 || x + c.textWidth(ledd + tekst.left(blekk)) <= kant)
        return tekst;
    tekst.truncate(blekk);
    while (!tekst.isEmpty() && x + c.textWidth(ledd + tekst) > kant)
        tekst.chop(1);
    return tekst;
}

void skrivTilKant(Canvas& c, const QString& tekst, double kant, Canvas::End slutt)
{
    c.print(tilKant(c, c.x(), QString(), tekst, kant), slutt);
}

void skrivKolonnetitler(Canvas& c, const std::vector<Kolonnetittel>& titler, Canvas::End slutt)
{
    for (std::size_t i = 0; i < titler.size(); ++i) {
        const Kolonnetittel& t = titler[i];
        c.setX(t.x);
        // Example: headings at x 0 and 2000 with luft 100 cut the first one to end at 1900.
        if (i + 1 < titler.size())
            skrivTilKant(c, t.tekst, titler[i + 1].x - t.luft);
        else
            c.print(t.tekst, slutt);
    }
}

} // namespace kv
