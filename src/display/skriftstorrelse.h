#pragma once

// The size of the text of a display grid: the largest font at which every row
// of the grid and every text of each column fit the area the grid has on the
// screen, so that a pool's standings fill their panel on any screen size and
// read from across a hall.

#include <QFont>
#include <QSizeF>
#include <QStringList>

#include <functional>
#include <vector>

namespace kv {

// How big a text is at a font of a given pixel size.
struct Skriftmal {
    // The height of one line of text.
    std::function<double(int piksler)> linjehoyde;
    // The width of a text on one line.
    std::function<double(int piksler, const QString& tekst)> bredde;
};

// The metrics of a font family (its other properties kept) at any pixel size.
Skriftmal skriftmal(const QFont& font);

struct Gridflate {
    QSizeF flate;                 // the area the rows fill, in pixels
    int rader = 0;                // rows, the heading row included
    std::vector<double> kolonner; // the width of each column, in pixels
    // The texts of each column (the heading's and each row's).
    std::vector<QStringList> tekster;
    double radluft = 0;   // what a row needs beyond its line of text
    double cellluft = 0;  // what a cell needs beyond its text's width
    // Per column, what its cells need beyond their text's width in place of
    // cellluft (a column past the end takes cellluft): a text that stands
    // centred across its whole cell needs less than one between margins.
    std::vector<double> kolonneluft;
};

// The largest pixel size from minst up to storst at which every row and every
// column's texts fit; minst when not even that fits.
int storsteSkrift(const Gridflate& g, const Skriftmal& mal, int minst = 6, int storst = 400);

// Whether every row and column fits at that pixel size.
bool passer(const Gridflate& g, const Skriftmal& mal, int piksler);

} // namespace kv
