/*
 * Builds the rows of the result window's results grids from the Resultater table and the plain
 * texts copied to the clipboard from the team list, the standings grid and the results grid. Each
 * grid row carries its cells, the result's Nr and its rowid, so callers can reach the stored row
 * again. The copy texts place the cells in fixed-width fields through felt, and celle gives an
 * empty text for a missing column. Every line of a copy text ends with a carriage return.
 */
#include "standings/resultatliste.h"

#include "database/database.h"
#include "app/appstate.h"

namespace kv {

namespace {

const QChar CR = QLatin1Char('\r');

// A cell in a field: its trimmed text padded to the width, or, when it does
// not fit, the cell as it stands.
QString felt(const QString& celle, int bredde)
{
    const QString t = celle.trimmed();
    // "  7 " at width 5 gives "7    ". A cell whose trimmed text is as long as the width or longer
    // is kept untrimmed and unpadded, so the columns after it move right.
    return t.size() < bredde ? t.leftJustified(bredde) : celle;
}

QString celle(const QStringList& rad, int i)
{
    return i < rad.size() ? rad.at(i) : QString();
}

} // namespace

std::vector<Resultatlinje> Fyll_Resultater_Pulje(const Database& db, int pulje)
{
    std::vector<Resultatlinje> out;
    int n = 0;
    for (const Row& r : db.query(QStringLiteral("SELECT rowid AS rid, * FROM Resultater WHERE Pulje=? ORDER BY rowid"), {pulje}))
        out.push_back({{QString::number(++n), r.text(u"HLag"), r.text(u"BLag"), r.text(u"HPoeng"), QStringLiteral("-"),
                        r.text(u"BPoeng"), r.text(u"Dommer_Nr")},
                       r.toInt(u"Nr"), r.toLong(u"rid")});
    return out;
}

std::vector<Resultatlinje> Vis_Resultatliste(const Database& db, int pulje, const QString& sprak)
{
    const bool norsk = sprak == QLatin1String("Norsk");
    std::vector<Resultatlinje> out;
    int n = 0;
    // Equal numbers (possible after a deletion): the one stored later first.
    for (const Row& r : db.query(
             QStringLiteral("SELECT rowid AS rid, * FROM Resultater WHERE Pulje=? ORDER BY Nr DESC, rowid DESC"), {pulje}))
        out.push_back({{QString::number(++n), r.text(u"HLag"), r.text(u"BLag"), r.text(u"HPoeng"), QStringLiteral("-"),
                        r.text(u"BPoeng"), norsk ? r.text(u"Dommer_Nr") : QString(), r.text(u"TieBreak")},
                       r.toInt(u"Nr"), r.toLong(u"rid")});
    return out;
}

QString kopiSporsmal(const QString& sprak)
{
    return sprak == QLatin1String("Norsk") ? QString::fromUtf8("Ønsker du å kopier dataene over på Utklippstavla?")
                                           : QStringLiteral("Do you want to copy this data to the clipboard?");
}

QString kopiLagliste(const QStringList& lag)
{
    QString t;
    for (const QString& l : lag)
        t += l + CR;
    return t;
}

QString kopiSerieTabell(const AppState& state, const std::vector<QStringList>& rader)
{
    const bool norsk = state.Sprak == QLatin1String("Norsk");
    QString t = (norsk ? QStringLiteral("Resultat tabell i pulje ") : QStringLiteral("Results in group "))
        + QString::number(state.AktivPulje) + QStringLiteral(" :") + CR;
    t += norsk ? QStringLiteral("PL   Lag                    Kamper   Seire    Uavgj.     Tap            +P  -P   Poeng")
               : QStringLiteral("Pl.  Team                   Matches   Win     Draw      Loss           +P  -P    Points");
    t += CR;
    for (const QStringList& r : rader) {
        // The team's field reaches the heading's next column; a longer name is
        // written whole with one blank after it.
        const QString lag = celle(r, 1).trimmed();
        // The team name is padded to 23 characters. Cell 8 of the row is not copied: the line goes
        // from cell 7 straight to cell 9.
        t += felt(celle(r, 0), 5) + (lag.size() < 23 ? lag.leftJustified(23) : lag + QLatin1Char(' '))
            + felt(celle(r, 2), 9) + felt(celle(r, 3), 9) + felt(celle(r, 4), 10) + felt(celle(r, 5), 15)
            + felt(celle(r, 6), 5) + felt(celle(r, 7), 10) + felt(celle(r, 9), 10) + CR;
    }
    return t;
}

QString kopiResultater(const AppState& state, const std::vector<QStringList>& rader)
{
    // The heading is Norwegian whatever the interface language. The last cell is copied as it
    // stands, with no trimming and no padding.
    QString t = QStringLiteral("Kampresultater i pulje ") + QString::number(state.AktivPulje) + QStringLiteral(" :") + CR;
    for (const QStringList& r : rader)
        t += felt(celle(r, 0), 4) + celle(r, 1).trimmed().leftJustified(30) + celle(r, 2).trimmed().leftJustified(30)
            + felt(celle(r, 3), 4) + felt(celle(r, 4), 4) + celle(r, 5) + CR;
    return t;
}

} // namespace kv
