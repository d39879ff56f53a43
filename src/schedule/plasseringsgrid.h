#pragma once

// The placement grid `KampOppsett_FlereBaner` of one computation, held in
// memory while the matches are laid out on the courts and written to the
// tournament database in one go afterwards. Rows keep the order in which they
// were written: a selection walks them in that order, and the first row found
// is the one written first.
//
// Kinds of rows:
// - source row: one per match of the list, `Status1` and `Status2` true, no
//   `Pos` (a court-1 source row gets `Status1` false once its slot exists);
// - slot row: `Status1` and `Status2` false, a court below 90 and a `Pos`;
//   it holds a match or is an empty slot;
// - waiting row: court 99, the position where the match collided.
// A position n stands for the same time on every court.

#include <QString>

#include <optional>
#include <vector>

namespace kv {

// Court number of the matches that wait for a free slot.
inline constexpr int VenteBane = 99;
// Court numbers from this one up are no courts.
inline constexpr int ForsteIkkeBane = 90;
// Match number of a slot that the completion of the time grid adds.
inline constexpr int PlassholderKampNr = 999;

// The text in `HLag` and `BLag` of an empty slot: "-" and 27 blanks. A team
// name in the grid always has exactly 30 characters (the match list pads
// every name), so no team, not even one called "-" or "-Ski IL", can carry it.
const QString& tomRuteTekst();
// The length of that text; a team name never has it.
inline constexpr qsizetype TomRuteLengde = 28;
// Whether a home-team text marks an empty slot. Every reader of the grid
// tells an empty slot by this function and nothing else. The length is
// compared first: the placement asks this of every row many times over.
inline bool erTomRute(const QString& hlag)
{
    return hlag.size() == TomRuteLengde && hlag == tomRuteTekst();
}

struct GridRad {
    std::optional<int> Pulje;
    int BaneNr = 0;
    std::optional<QString> BaneNavn; // none when not written
    std::optional<int> Pos;  // none on source rows
    int KampNr = 0;
    QString HLag;
    QString BLag;
    QString KampTid;         // "hhmm"
    bool Status1 = false;
    bool Status2 = false;
    int Dag = 1;

    bool tom() const { return erTomRute(HLag); }
    bool kilde() const { return Status1 && Status2; }
    bool rute() const { return !Status1 && !Status2; }
    bool paBane() const { return BaneNr < ForsteIkkeBane; }
    // Holds a match on a court at a position: a filled slot.
    bool plassertKamp() const { return rute() && paBane() && Pos && !tom(); }
};

// Minutes after midnight of "hhmm": the number's last two digits are the
// minutes, the digits before them the hours (which may run past 23); none
// when the text is not a time.
std::optional<int> hhmmMinutter(const QString& tid);

// Two matches collide when they share a team: any of home or away against any
// of home or away, compared exactly as stored. An empty slot never collides.
bool kolliderer(const QString& hlag, const QString& blag, const GridRad& x);
inline bool kolliderer(const GridRad& a, const GridRad& b) { return kolliderer(a.HLag, a.BLag, b); }

class KampOppsettGrid {
public:
    // Appends a row; returns its index. Indices stay valid until komprimer().
    int leggTil(GridRad rad);
    // Takes a row out of every later selection.
    void slett(int i) { m_slettet[static_cast<size_t>(i)] = true; }
    bool slettet(int i) const { return m_slettet[static_cast<size_t>(i)]; }

    GridRad& operator[](int i) { return m_rader[static_cast<size_t>(i)]; }
    const GridRad& operator[](int i) const { return m_rader[static_cast<size_t>(i)]; }
    // Rows written so far, deleted ones included: the end of an index loop.
    int storrelse() const { return static_cast<int>(m_rader.size()); }

    // `KampTid` of a row read as a number (Val), kept until the text changes.
    double tidTall(int i) const;

    // The live rows that pass the filter, in the order written.
    template <class F>
    std::vector<int> velg(F&& f) const
    {
        std::vector<int> ut;
        for (int i = 0; i < storrelse(); ++i) {
            if (!slettet(i) && f((*this)[i]))
                ut.push_back(i);
        }
        return ut;
    }
    // The first of them, or none.
    template <class F>
    std::optional<int> forste(F&& f) const
    {
        for (int i = 0; i < storrelse(); ++i) {
            if (!slettet(i) && f((*this)[i]))
                return i;
        }
        return std::nullopt;
    }
    template <class F>
    bool finnes(F&& f) const
    {
        return forste(std::forward<F>(f)).has_value();
    }

    // The live rows in the order written.
    std::vector<GridRad> rader() const;
    int antall() const;
    void tom();
    // Drops deleted rows for good.
    void komprimer();

private:
    struct Tid {
        QString tekst;
        double tall = 0;
        bool lest = false;
    };
    std::vector<GridRad> m_rader;
    std::vector<bool> m_slettet;
    mutable std::vector<Tid> m_tider;
};

} // namespace kv
