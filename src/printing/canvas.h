#pragma once

// The one drawing interface of every printout and referee sheet.
//
// Positions are in twips (1440 to the inch) from the top left of the page's
// printable area, X to the right and Y downwards; a text stands with its left
// edge and its top at the print position. The rules of the print position, of
// numbers and of pages live here, once; a back end (PDF file, picture, system
// printer, the recorder of the tests) only measures and draws, so that no two
// outputs of one printout can differ in where things go.
//
// A back end's fault comes out of any call that draws, begins a page or ends a
// document as a PrinterError (482 or 484).

#include "printing/fonts.h"

#include <QColor>
#include <QMarginsF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace kv {

enum class Paper { A4, A5 };
enum class Orientation { Portrait = 1, Landscape = 2 };

class Canvas {
public:
    // Whether a printed item stays on its line (the print position moves on behind
    // it) or ends the line (X back to 0, Y one text line lower).
    enum class End { Stay, Line };

    struct PageFormat {
        Paper paper = Paper::A4;
        Orientation orientation = Orientation::Portrait;
    };

    // Draws the headings of a printout on a new page; see setHeadings().
    using Headings = std::function<void(Canvas&)>;

    virtual ~Canvas() = default;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Page format: A4 portrait at start. A change applies to the pages that begin
    // after it; the page sizes below report it at once.
    void setPaper(Paper paper) { m_format.paper = paper; }
    Paper paper() const { return m_format.paper; }
    void setOrientation(Orientation orientation) { m_format.orientation = orientation; }
    Orientation orientation() const { return m_format.orientation; }
    // The paper's size in the current orientation (A4 portrait: 11906 x 16838).
    double pageWidth() const;
    double pageHeight() const;
    // The printable area, whose top left is the origin of every position.
    double printableWidth() const;
    double printableHeight() const;

    // Font: "Arial" 10 points at start. The name is given back as it was set,
    // whichever face draws it (see fonts.h).
    void setFont(const FontSpec& font) { m_font = font; }
    const FontSpec& font() const { return m_font; }
    void setFontName(const QString& name) { m_font.name = name; }
    QString fontName() const { return m_font.name; }
    void setFontSize(double points) { m_font.size = points; }
    double fontSize() const { return m_font.size; }
    void setBold(bool on) { m_font.bold = on; }
    bool bold() const { return m_font.bold; }
    void setItalic(bool on) { m_font.italic = on; }
    bool italic() const { return m_font.italic; }
    void setUnderline(bool on) { m_font.underline = on; }
    bool underline() const { return m_font.underline; }

    // Measures in the current font, by the metrics of the output device.
    double textWidth(const QString& text) const;
    // The height of a text line: a line end moves Y down by this much.
    double textHeight() const;

    // The print position.
    void setX(double x)
    {
        m_advance.reset();
        m_x = x;
    }
    void setY(double y) { m_y = y; }
    double x() const
    {
        settleX();
        return m_x;
    }
    double y() const { return m_y; }
    void moveTo(double x, double y)
    {
        setX(x);
        m_y = y;
    }

    // Prints a text at the print position. A text that would cross the bottom of
    // a page that has something on it goes to a new page (see setHeadings()); an
    // empty text draws nothing, and with End::Line only ends the line.
    void print(const QString& text, End end = End::Stay);
    // Prints a number as numberText() writes it.
    void printNumber(qint64 n, End end = End::Stay);
    // Ends the line without printing.
    void newLine() { print(QString(), End::Line); }
    // A number printed as a value: a blank (or its minus sign) before the digits
    // and a blank after them: " 7 ", "-3 ".
    static QString numberText(qint64 n);

    // Line width in printer dots, 1 at start.
    void setDrawWidth(int dots) { m_drawWidth = dots < 1 ? 1 : dots; }
    int drawWidth() const { return m_drawWidth; }
    // A straight line, or a rectangle between two corners: outlined, or filled
    // in `fill` (the whole box, its border included). Both leave the print
    // position at (x2, y2). A line or box of one point draws a dot.
    void line(double x1, double y1, double x2, double y2);
    void box(double x1, double y1, double x2, double y2, std::optional<QColor> fill = std::nullopt);

    // Ends the current page: the next drawing begins a new one. A page is begun
    // only by drawing on it, so a new page right after a new page, at the start of
    // a document or before its end makes no empty page. X and Y go back to 0.
    void newPage();
    // Ends the document: what was drawn goes to the output. Ending a document in
    // which nothing was drawn does nothing. The next drawing begins a new document.
    // After a fault it ends what can still be ended and raises nothing more.
    void endDocument();
    // Ends the output as a whole: an open document is ended, and a file back end
    // writes out its file. Back ends that send each document at its end have
    // nothing more to do.
    virtual void close() { endDocument(); }
    // The page being drawn in the current document: 0 before anything is drawn.
    int pageNumber() const { return m_pageNumber; }

    // The break at the page bottom. While headings are set, every new page that a
    // break begins gets them: they are drawn with the print position at (0, 0) and
    // leave it where the text goes on; the text that caused the break keeps its X,
    // its font and the line width.
    // Without headings a break goes on at the top of the new page. An explicit
    // newPage() draws no headings: the printout draws its own.
    void setHeadings(Headings headings) { m_headings = std::move(headings); }
    const Headings& headings() const { return m_headings; }
    // Breaks to a new page when fewer than `height` twips are left below Y on a
    // page that has something on it (before a block that must stand together, a
    // row box with its texts), as a text's break does. True when it broke.
    bool ensureRoom(double height);

protected:
    Canvas() = default;

    struct FontMeasures {
        double height = 0;  // a text line
        double ascent = 0;  // from the top of the line to the baseline
    };

    // The margins that the PDF, the picture and the recorder give every page.
    static constexpr double StandardMargin = 360;

    // The paper's size in twips, by format and orientation.
    static QSizeF paperSize(const PageFormat& format);
    const PageFormat& pageFormat() const { return m_format; }

    // What a back end implements. Each may raise a PrinterError.
    // Begins page `number` of the document (number 1 begins the document).
    virtual void beginPage(const PageFormat& format, int number) = 0;
    virtual void drawText(double x, double y, const QString& text, const FontSpec& font) = 0;
    virtual void drawLine(double x1, double y1, double x2, double y2, int dots) = 0;
    virtual void drawBox(double x1, double y1, double x2, double y2, int dots, const std::optional<QColor>& fill) = 0;
    // Ends a begun document; `afterFault` when a fault was raised in it.
    virtual void finishDocument(bool afterFault) = 0;
    virtual double measureWidth(const FontSpec& font, const QString& text) const = 0;
    virtual FontMeasures measureFont(const FontSpec& font) const = 0;
    // The unprintable margins of a page of this format, in twips.
    virtual QMarginsF pageMargins(const PageFormat&) const
    {
        return {StandardMargin, StandardMargin, StandardMargin, StandardMargin};
    }

private:
    // Begins the page when nothing has been drawn on it yet.
    void startDrawing();
    void breakPage();
    template <typename F> void backEnd(F&& step);

    // A text that stayed on its line moves X on behind it; it is measured only
    // when X is next needed, as a printout mostly sets the next X itself.
    void settleX() const;

    PageFormat m_format;
    FontSpec m_font;
    mutable double m_x = 0;
    mutable std::optional<std::pair<QString, FontSpec>> m_advance;
    double m_y = 0;
    int m_drawWidth = 1;
    int m_pageNumber = 0;
    bool m_pageOpen = false;    // the current page is begun: something is drawn on it
    bool m_faulted = false;     // a fault was raised in the current document
    bool m_inHeadings = false;  // drawing the headings of a new page: no break
    Headings m_headings;
};

// Sets the headings of a printout for as long as it lives, and gives back the
// ones that were set before.
class HeadingScope {
public:
    HeadingScope(Canvas& canvas, Canvas::Headings headings) : m_canvas(canvas), m_previous(canvas.headings())
    {
        canvas.setHeadings(std::move(headings));
    }
    ~HeadingScope() { m_canvas.setHeadings(std::move(m_previous)); }
    HeadingScope(const HeadingScope&) = delete;
    HeadingScope& operator=(const HeadingScope&) = delete;

private:
    Canvas& m_canvas;
    Canvas::Headings m_previous;
};

// tekst cut, character by character from its end, until ledd and tekst printed
// from x end at kant in the canvas's font; ledd stays whole. kant 0: no edge.
// Blanks at the end are no ink: a text whose letters end at kant is given back
// as it stands, blanks included. A printout uses it to keep a name inside its
// column.
QString tilKant(const Canvas& c, double x, const QString& ledd, QString tekst, double kant);

// Prints tekst at the print position, cut by tilKant so that it ends at kant:
// a name that must end before the next column, or at the paper's edge.
void skrivTilKant(Canvas& c, const QString& tekst, double kant, Canvas::End slutt = Canvas::End::Stay);

// One heading of a line of column headings: its x, its text, and how many
// twips before the next heading's x it ends.
struct Kolonnetittel {
    double x;
    QString tekst;
    double luft = 100;
};

// Prints a line of column headings, each at its x and cut by tilKant so that
// it ends its luft before the next heading begins; the last one is whole and
// printed with `slutt`.
void skrivKolonnetitler(Canvas& c, const std::vector<Kolonnetittel>& titler, Canvas::End slutt = Canvas::End::Stay);

} // namespace kv
