#pragma once

// The print settings of the standings, results and cup table printouts, and the
// page set-up they all begin with: the printer font, its size and the page
// orientation, and the three metrics by which they place their columns (the
// left margin, the alignment width and the column unit). The metrics follow
// the measured width of the printer font and the width of the page.

#include <QString>

namespace kv {

struct AppState;
class Canvas;

// The settings of one print run.
struct Utskriftsvalg {
    bool Liggende = false;          // standings and results in landscape
    int Skriftstorrelse = 10;       // font size of landscape printing
    bool SkriftLast = false;        // the printouts may not change the font size
    double FontSize = 10;           // the printer font size chosen in the font dialog
    QString Skriftnavn;             // the printer font; empty or unknown: the default font
    bool MedKampresultater = false; // each pool's results follow its standings
    bool EnPuljePerArk = false;     // "1 pulje pr. ark": every pool ends its page
};

// The settings the program holds now; one pool per sheet is off (only the
// print dialog offers it).
Utskriftsvalg utskriftsvalg(const AppState& state);

// The printout a set-up is for.
enum class Utskriftstype { CupTabell, SerieTabell, ResultaterAlene, ResultaterEtterTabell };

// What the set-up measured, in twips; the body size in points.
struct Sidemaal {
    int Venstremarg = 0;
    int Justeringsbredde = 0;
    int kroppsstorrelse = 10;
    qint64 kolonnebredde = 0;  // the column unit: the page width / 12
};

// Rounds to the nearest whole number, a half to the even neighbour.
qint64 avrund(double v);

// The font the printouts ask the printer for: the chosen printer font, or the
// default font when none is chosen or no installed face has the name.
QString utskriftsskrift(const QString& skriftnavn);

// Prepares the canvas and measures, in the order that decides which font each
// measurement is taken in:
//  0. standings and results: the printer font, at the size the caller left;
//  1. cup table: the printer font and the font dialog's size;
//  2. all: the alignment width, w("x") for "Courier 10cpi", "Courier New",
//     "MS Sans Serif" and "System" (exact names), else 0;
//  3. standings: the font dialog's size;
//  4. standings: landscape with `Skriftstorrelse` (unless `SkriftLast`) when
//     `Liggende`, else portrait;
//  5. all: the body size;
//  6. all: the left margin, w("xxxxxx") (cup table, standings) or
//     w("xxxxxxxxxx") (results);
//  7. cup table: portrait;
//  8. results alone: orientation and landscape size as in 4; results after the
//     standings: the landscape size only;
//  9. all: the column unit.
// Prints nothing; the canvas keeps the font, size and orientation.
Sidemaal Sett_Sideoppsett(Canvas& c, const Utskriftsvalg& v, Utskriftstype type);

} // namespace kv
