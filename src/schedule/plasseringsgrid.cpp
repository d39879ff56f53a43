/*
 * Out-of-line parts of the placement grid: the empty-slot text, time parsing, the team collision
 * test, row storage, cached numeric times and compaction. Rows and their deletion flags grow
 * together in leggTil. The time cache lags behind: tidTall resizes it when first needed, and it is
 * cleared whenever rows are renumbered or dropped, so a cached time always belongs to the row at
 * its index.
 */
#include "schedule/plasseringsgrid.h"

#include "app/numtext.h"

#include <algorithm>

namespace kv {

const QString& tomRuteTekst()
{
    static const QString tekst = QStringLiteral("-").leftJustified(TomRuteLengde, QLatin1Char(' '));
    return tekst;
}

// Only 3 to 6 digits pass. "0930" gives 570 and "2530" gives 1530. Minutes over 59 are not
// refused: "0075" gives 75.
std::optional<int> hhmmMinutter(const QString& tid)
{
    if (tid.size() < 3 || tid.size() > 6 || !std::all_of(tid.begin(), tid.end(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    const int n = tid.toInt();
    return 60 * (n / 100) + n % 100;
}

// An empty slot on either side returns false before any names are compared, so two empty slots
// never collide even though their texts are equal.
bool kolliderer(const QString& hlag, const QString& blag, const GridRad& x)
{
    if (erTomRute(hlag) || x.tom())
        return false;
    return hlag == x.HLag || blag == x.HLag || hlag == x.BLag || blag == x.BLag;
}

int KampOppsettGrid::leggTil(GridRad rad)
{
    m_rader.push_back(std::move(rad));
    m_slettet.push_back(false);
    return static_cast<int>(m_rader.size()) - 1;
}

namespace {

// A time of digits only ("0930") is the number it spells, as Val reads it;
// anything else goes through Val. The grid reads its times many times over.
double tidSomTall(const QString& tekst)
{
    // Nine digits at most stay below the int range, so the number built below cannot overflow.
    if (tekst.isEmpty() || tekst.size() > 9)
        return Val(tekst);
    int n = 0;
    for (QChar c : tekst) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return Val(tekst);
        n = 10 * n + (c.unicode() - u'0');
    }
    return n;
}

} // namespace

double KampOppsettGrid::tidTall(int i) const
{
    const QString& tekst = m_rader[static_cast<size_t>(i)].KampTid;
    if (m_tider.size() < m_rader.size())
        m_tider.resize(m_rader.size());
    Tid& t = m_tider[static_cast<size_t>(i)];
    // The cached text is compared with the current one, so a KampTid changed through operator[] is
    // read again on the next call.
    if (!t.lest || t.tekst != tekst) {
        t.tekst = tekst;
        t.tall = tidSomTall(tekst);
        t.lest = true;
    }
    return t.tall;
}

std::vector<GridRad> KampOppsettGrid::rader() const
{
    std::vector<GridRad> ut;
    ut.reserve(m_rader.size());
    for (size_t i = 0; i < m_rader.size(); ++i) {
        if (!m_slettet[i])
            ut.push_back(m_rader[i]);
    }
    return ut;
}

int KampOppsettGrid::antall() const
{
    int n = 0;
    for (bool s : m_slettet)
        n += s ? 0 : 1;
    return n;
}

void KampOppsettGrid::tom()
{
    m_rader.clear();
    m_slettet.clear();
    m_tider.clear();
}

// Indices taken before this call no longer name the same rows, which is why the time cache is
// dropped.
void KampOppsettGrid::komprimer()
{
    std::vector<GridRad> igjen = rader();
    m_rader = std::move(igjen);
    m_slettet.assign(m_rader.size(), false);
    m_tider.clear();
}

} // namespace kv
