/*
 * Builds the standings grid of one pool as display texts. It chooses whether the tie-break columns
 * appear, then reads the pool's SerieTabell rows in placing order once the pool has any stored
 * result, and in running-number order before that. The header row, the data rows and the team pick
 * list all come out in that one order, so grid row i+1 and list entry i name the same team. The
 * pick list's font size follows the number of rows.
 */
#include "standings/serietabellvisning.h"

#include "database/database.h"
#include "app/tekster.h"

namespace kv {

const char* const SerieTabellOrden
    = "ORDER BY Poeng DESC, (HPoeng-BPoeng) DESC, HPoeng DESC, Sortering1 DESC, Nr ASC, rowid ASC";

// One stored result of the pool is enough to switch to placing order; a pool with no rows in
// Resultater gives false.
bool serieTabellEtterPlassering(const Database& db, int pulje)
{
    return db.scalar(QStringLiteral("SELECT count(*) FROM Resultater WHERE Pulje=?"), {pulje}).toInt() > 0;
}

QString serieTabellSortering(bool etterPlassering)
{
    // Both orders end on Nr and then rowid, so teams level on every other key still come out in a
    // fixed order.
    return etterPlassering ? QString::fromLatin1(SerieTabellOrden) : QStringLiteral("ORDER BY Nr ASC, rowid ASC");
}

namespace {

// A null count shows as an empty cell rather than "0", so a count never stored is told apart from
// a count of zero.
QString tall(const Row& r, QStringView felt)
{
    return r.isNull(felt) ? QString() : QString::number(r.toLong(felt));
}

// A tie-break count of exactly "0" shows empty; any other stored text, the empty text included,
// shows as it is.
QString tieBreak(const Row& r, QStringView felt)
{
    const QString t = r.text(felt);
    return t == QLatin1String("0") ? QString() : t;
}

// Only the row counts 10 to 15 have their own sizes. For example, 14 teams give 8 on activation
// and 9 on a refill, and any other count gives 11 or 12.
int fontstorrelse(int n, bool aktivering)
{
    struct { int n, aktivering, etterpaa; } const tabell[] = {
        {10, 10, 11}, {11, 9, 11}, {12, 9, 10}, {13, 9, 10}, {14, 8, 9}, {15, 8, 8}};
    for (const auto& t : tabell)
        if (t.n == n)
            return aktivering ? t.aktivering : t.etterpaa;
    return aktivering ? 11 : 12;
}

} // namespace

SerieTabellVisning byggSerieTabell(const Database& db, int pulje, const QString& sprak, const SerieTabellValg& valg)
{
    const bool aktivering = valg.aktivering;
    SerieTabellVisning v;
    v.tieBreakAktiv = valg.tieBreak;
    if (aktivering) {
        // On activation the pool's own setting replaces valg.tieBreak; a pool with no PuljeData
        // row shows no tie-break columns.
        const auto data = db.first(QStringLiteral("SELECT Tie_Break FROM PuljeData WHERE PuljeNr=? ORDER BY rowid"), {pulje});
        v.tieBreakAktiv = data && data->yes(u"Tie_Break");
    }
    v.resultaterFinnes = serieTabellEtterPlassering(db, pulje);
    const Rows rader = db.query(
        QStringLiteral("SELECT * FROM SerieTabell WHERE Pulje=? ") + serieTabellSortering(v.resultaterFinnes), {pulje});

    Tabelltekster t;
    Sett_Tabelltekster(t, sprak);
    v.overskrift = {QStringLiteral("PL"),
                    valg.spilleform == QLatin1String("Individuelt") ? t.TekstSpillere : t.TekstLag,
                    t.TekstKamper, t.TekstSeire, t.TekstUavgjort, t.TekstTap, t.TekstPlussPoeng, t.TekstMinusPoeng,
                    QStringLiteral("+/-"), t.TekstPoeng, QStringLiteral("*")};
    if (v.tieBreakAktiv) {
        if (aktivering) {
            const bool engelsk = sprak == QLatin1String("English");
            v.overskrift << (engelsk ? QStringLiteral("TB-W") : QStringLiteral("TB-S"))
                         << (engelsk ? QStringLiteral("TB-L") : QStringLiteral("TB-T"));
            v.tbOverskriftFet = true;
        } else {
            v.overskrift << t.TekstTBS << t.TekstTBT;
        }
    }

    // The PL cell is the running position in this query's order, counted from 1, not a stored
    // value.
    int plass = 0;
    for (const Row& r : rader) {
        QStringList c{QString::number(++plass), r.text(u"Lag"), tall(r, u"Kamper"), tall(r, u"Seire"),
                      tall(r, u"Uavgjort"), tall(r, u"Tap"), tall(r, u"HPoeng"), tall(r, u"BPoeng")};
        // The difference stays empty when either score is null instead of counting the null as
        // zero.
        c << (r.isNull(u"HPoeng") || r.isNull(u"BPoeng") ? QString()
                                                         : QString::number(r.toLong(u"HPoeng") - r.toLong(u"BPoeng")));
        c << tall(r, u"Poeng") << r.text(u"Sortering2");
        if (v.tieBreakAktiv)
            c << tieBreak(r, u"TB_S") << tieBreak(r, u"TB_T");
        v.lag.append(c.at(1));
        v.rader.push_back(std::move(c));
    }
    v.listeFontstorrelse = fontstorrelse(plass, aktivering);
    return v;
}

} // namespace kv
