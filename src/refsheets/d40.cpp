// The layout D40: the sheets of the class "Klasse Fri", whose teams may have
// many participants. Its frame, heading, team boxes, grids, footer and free
// text stand where D30's do, with D30's texts; its own are the layout code and
// the participant lists under the team boxes: twelve numbered lines in two
// columns in Norwegian, three "Player" lines in every other language.
//
// The lists set the font sizes of the rest of the page: each list prints at
// 10 points and then sets 12, at which the grid headings, the footer and the
// free text print. The English away list sets no size of its own and prints at
// the 12 points the home list leaves.

#include "app/appstate.h"
#include "app/sammenligning.h"
#include "database/database.h"
#include "refsheets/dommerskjema.h"
#include "refsheets/medlemmer.h"
#include "refsheets/oppsett.h"
#include "refsheets/utvalg.h"

#include <optional>

namespace kv {

namespace {

// One line of a participant list: where it stands (Y below the top offset),
// its key, the dots of the blank it prints when the team has no participant
// for it, and the right edge of its column (0: the name is not held to one).
struct Deltakerlinje {
    double x;
    double y;
    const char* nokkel;
    int prikker;
    double kant = 0;
};

// One side's list in one language.
struct Deltakerliste {
    std::vector<Deltakerlinje> linjer;
    std::optional<double> storrelse;  // the list's font size, 12 set after it; none: the list sets no size
    int navnetegn = -1;               // the characters of a name printed; -1 the whole name
    Canvas::End blankSlutt = Canvas::End::Stay;
};

// Norwegian: the right column's two-digit keys stand 100 twips left of the
// one-digit ones. The home blanks differ in length from line to line. A name
// ends inside its column: the left column 100 twips before the right column's
// keys, the right column at the right edge of its team box, so that no name
// runs into the next column, into the other team's half or past the frame.
const Deltakerliste& norskHjemme()
{
    static const Deltakerliste l{{{1250, 3200, "1: ", 25, 3400},
                                  {1250, 3450, "2: ", 25, 3400},
                                  {1250, 3700, "3: ", 23, 3400},
                                  {1250, 3950, "4: ", 21, 3400},
                                  {1250, 4200, "5: ", 20, 3400},
                                  {1250, 4450, "6: ", 18, 3400},
                                  {3600, 3200, "7: ", 18, 5650},
                                  {3600, 3450, "8: ", 20, 5650},
                                  {3600, 3700, "9: ", 20, 5650},
                                  {3500, 3950, "10: ", 18, 5650},
                                  {3500, 4200, "11: ", 16, 5650},
                                  {3500, 4450, "12: ", 16, 5650}},
                                 10,
                                 20,
                                 Canvas::End::Stay};
    return l;
}

const Deltakerliste& norskBorte()
{
    static const Deltakerliste l{{{6000, 3200, "1: ", 15, 8050},
                                  {6000, 3450, "2: ", 15, 8050},
                                  {6000, 3700, "3: ", 15, 8050},
                                  {6000, 3950, "4: ", 15, 8050},
                                  {6000, 4200, "5: ", 15, 8050},
                                  {6000, 4450, "6: ", 15, 8050},
                                  {8250, 3200, "7: ", 15, 10400},
                                  {8250, 3450, "8: ", 15, 10400},
                                  {8250, 3700, "9: ", 15, 10400},
                                  {8150, 3950, "10: ", 15, 10400},
                                  {8150, 4200, "11: ", 15, 10400},
                                  {8150, 4450, "12: ", 15, 10400}},
                                 10,
                                 20,
                                 Canvas::End::Stay};
    return l;
}

// English: three lines a side; a name ends at the right edge of its team box.
const Deltakerliste& engelskHjemme()
{
    static const Deltakerliste l{
        {{1250, 3300, "Player 1: ", 16, 5650}, {1250, 3650, "Player 2: ", 13, 5650}, {1250, 4000, "Player 3: ", 11, 5650}},
        10,
        -1,
        Canvas::End::Stay};
    return l;
}

const Deltakerliste& engelskBorte()
{
    static const Deltakerliste l{
        {{6050, 3300, "Player 1: ", 43, 10400}, {6050, 3650, "Player 2: ", 43, 10400}, {6050, 4000, "Player 3: ", 43, 10400}},
        std::nullopt,
        -1,
        Canvas::End::Line};
    return l;
}

// The team boxes of D30, then each side's participant list under its box.
class Friklasseblokk : public Lagnavnblokk {
public:
    using Lagnavnblokk::Lagnavnblokk;

    void tegn(Arkside& s) const override
    {
        tegnBoks(s, 0);
        tegnBoks(s, 1);
        for (int side = 0; side < 2; ++side) {
            const QString& lag = side == 0 ? s.rad.HLag : s.rad.BLag;
            const QStringList navn = deltakere(s.db, lagetsPulje(s.db, s.v, lag), lag, s.rad.tomRute);
            const Deltakerliste& l = s.v.norsk() ? (side == 0 ? norskHjemme() : norskBorte())
                                                 : (side == 0 ? engelskHjemme() : engelskBorte());
            tegnListe(s, l, navn);
        }
    }

private:
    // A line shows the participant of its number, or its blank when the team
    // has fewer; participants beyond the last line are not printed.
    static void tegnListe(Arkside& s, const Deltakerliste& l, const QStringList& navn)
    {
        Canvas& c = s.c;
        if (l.storrelse)
            c.setFontSize(*l.storrelse);
        for (size_t i = 0; i < l.linjer.size(); ++i) {
            const Deltakerlinje& linje = l.linjer[i];
            const QString nokkel = QString::fromUtf8(linje.nokkel);
            c.moveTo(linje.x, s.y(linje.y));
            if (static_cast<qsizetype>(i) < navn.size())
                c.print(nokkel + tilKant(c, linje.x, nokkel, navn[static_cast<qsizetype>(i)].left(l.navnetegn), linje.kant));
            else
                c.print(nokkel + QString(linje.prikker, QLatin1Char('.')), l.blankSlutt);
        }
        if (l.storrelse)
            c.setFontSize(12);
    }
};

const Friklasseblokk& sider()
{
    static const Friklasseblokk blokk(dynamic_cast<const Lagnavnblokk&>(*oppsettD30().side).boks());
    return blokk;
}

} // namespace

const Arkoppsett& oppsettD40()
{
    static const Arkoppsett o = [] {
        Arkoppsett a = oppsettD30();
        a.kode = QStringLiteral("D40");
        a.side = &sider();
        return a;
    }();
    return o;
}

// All courts, in both passes: the print list is rebuilt for the matches fra
// to til and its marked rows print by day and print order, which numbers them
// by time, court and the order they were stored, whatever sort is chosen.
void Dommerskjema40(Arkjobb& j, int fra, int til, int opsjon)
{
    Database& db = j.state.db();
    std::vector<Arkrad> rader = velgAlleBaner(db, j.state.schedule, fra, til, 0, false);
    for (Arkrad& r : rader)
        r.returmerke = opsjon != 0;
    skrivDommerskjema(j.c, db, j.v, oppsettD40(), rader);
}

// Every match of the chosen court, in the order the placement stored them; the
// return pass prints the same rows with the return mark.
void Dommerskjema40_Banevalg(Arkjobb& j, int, int, int opsjon)
{
    const Database& db = j.state.db();
    std::vector<Arkrad> rader = velgEnBane(db, j.v.ValgtBane);
    for (Arkrad& r : rader)
        r.returmerke = opsjon != 0;
    skrivDommerskjema(j.c, db, j.v, oppsettD40(), rader);
}

} // namespace kv
