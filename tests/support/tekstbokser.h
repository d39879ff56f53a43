#pragma once

// Where each printed text stands and how far its ink reaches, in the metrics of
// the PDF file that the printout writes at the same time: the test of a
// printout's columns finds every text that runs into another text on its line
// or past the edge of the paper, however the printout placed it.

#include "printing/pdfcanvas.h"

#include <QStringList>

#include <vector>

namespace kvtest {

class TekstboksCanvas : public kv::PdfCanvas {
public:
    struct Tekst {
        int dokument = 0;  // counted from 1
        int side = 0;      // the page of its document
        double x = 0, y = 0;
        // Where the ink begins and ends: leading and trailing blanks are no ink.
        double fra = 0, til = 0;
        double hoyde = 0;
        double sidebredde = 0;  // the printable width of its page
        QString tekst;
    };

    explicit TekstboksCanvas(const QString& pdf) : PdfCanvas(pdf) {}
    const std::vector<Tekst>& tekster() const { return m_tekster; }

    // Every text whose ink crosses a vertical line drawn beside it (a column
    // line of a table, the side of a box), one line each.
    QStringList overStrek() const;

    // The lowest point of the vertical lines drawn on a page of a document
    // that begin above y (the column lines and box sides of a table above
    // it); 0 when there is none.
    double strekBunnOver(int dokument, int side, double y) const;

protected:
    void beginPage(const PageFormat& format, int number) override;
    void drawText(double x, double y, const QString& text, const kv::FontSpec& font) override;
    void drawLine(double x1, double y1, double x2, double y2, int dots) override;
    void drawBox(double x1, double y1, double x2, double y2, int dots, const std::optional<QColor>& fill) override;

private:
    struct Strek {
        int dokument, side;
        double x, y1, y2;
    };
    void strek(double x1, double y1, double x2, double y2);

    std::vector<Tekst> m_tekster;
    std::vector<Strek> m_streker;
    int m_dokument = 0;
    int m_side = 0;
};

// Every text that runs into a text after it on its line (closer than `luft`
// twips to it, or over it), and every text that runs past the printable width,
// one line each: `"a" (p1 3400..5120) runs into "b" (p1 5000..5400)`.
// Texts stand on one line when their heights overlap by half the smaller one.
QStringList overtrykk(const TekstboksCanvas& c, double luft = 0);

// Every two texts whose lines overlap on the page both across and down, on
// one line or on lines that run together: `"a" (p1 1300..2400, 1839..2031)
// overlaps "b" (p1 1300..2600, 1910..2102)`. A text line's height holds the
// room above the capitals and below the descenders; lines that share no more
// than `rom` twips of it do not touch in ink.
QStringList overHverandre(const TekstboksCanvas& c, double rom = 0);

// The PDF file of a test's data row, in mappe or, when the environment
// variable KV_PDF names a folder, there, so that every row's printout can be
// looked at: the row's name with every run of other characters than letters
// and digits as "_".
QString pdfForRaden(const QString& mappe);

// The printed texts alone, in the order drawn.
QStringList tekstene(const TekstboksCanvas& c);

} // namespace kvtest
