/*
 * Reads from the tournament database what a result-display page shows. lesSide first learns which
 * pools have standings rows, then lets gaSide walk the chosen pools to a page. It fills each pool
 * field with its standings cells and, when the variant needs them, its PuljeData class and game
 * type and its result cells. A database error stops the reading and sets where the next page
 * resumes. lesFortlopende instead fills up to six fields from consecutive pool numbers. harRaderI
 * gives a has-rows test that is filled only when first asked.
 */
#include "display/visningsside.h"

#include "app/appstate.h"
#include "database/database.h"
#include "standings/serietabellvisning.h"

#include <memory>
#include <optional>

namespace kv {

PuljeFlagg puljerMedRader(const Database& db)
{
    PuljeFlagg med{};
    // Only pools 0..50 are read, so the index never leaves the flag array's range.
    for (const Row& r : db.query(QStringLiteral("SELECT DISTINCT Pulje FROM SerieTabell WHERE Pulje BETWEEN 0 AND 50")))
        med[std::size_t(r.toInt(u"Pulje"))] = true;
    return med;
}

HarRader harRaderI(const AppState& state)
{
    // The cache is shared, so every copy of the returned function reads the pools at most once.
    // state is captured by reference and must outlive the function.
    auto medRader = std::make_shared<std::optional<PuljeFlagg>>();
    return [&state, medRader](int pulje) {
        if (!*medRader)
            *medRader = puljerMedRader(state.db());
        return (**medRader)[std::size_t(pulje)];
    };
}

bool leserPuljedata(Sidevariant v)
{
    // Every variant except VisResultat1 reads class and game type.
    return v != Sidevariant::VisResultat1;
}

bool leserResultater(Sidevariant v)
{
    return v == Sidevariant::VisResultat1 || v == Sidevariant::VisResultat2;
}

namespace {

// A number as digits, an empty cell for no value.
QString tall(const Row& r, QStringView felt)
{
    // Example: a null HPoeng with BPoeng 7 gives "-7" through stilling.
    return r.isNull(felt) ? QString() : QString::number(r.toLong(felt));
}

QString stilling(const Row& r)
{
    return tall(r, u"HPoeng") + QLatin1Char('-') + tall(r, u"BPoeng");
}

// The pool's class and type of game; NoCurrentRecord when the pool has no row.
void lesPuljedata(const Database& db, Puljeside& p)
{
    // Only the first PuljeData row by rowid counts; a missing row throws, per the header.
    const Row r = db.one(QStringLiteral("SELECT Klasse, TypeSpill FROM PuljeData WHERE PuljeNr=? ORDER BY rowid"),
                         {p.felt.pulje});
    p.klasse = r.text(u"Klasse");
    p.typeSpill = r.text(u"TypeSpill");
    p.puljedataLest = true;
}

} // namespace

std::vector<QStringList> tabellceller(const Database& db, int pulje, Tabellorden orden)
{
    std::vector<QStringList> celler;
    // Standard reuses the result window's table and picks six of its columns, joining HPoeng and
    // BPoeng into one cell.
    if (orden == Tabellorden::Standard) {
        // The standings as the result window has them: place, Lag, Kamper,
        // Seire, Uavgjort, Tap, HPoeng, BPoeng, +/-, Poeng, Sortering2.
        const SerieTabellVisning v = byggSerieTabell(db, pulje, QString(), {});
        celler.reserve(v.rader.size());
        for (const QStringList& c : v.rader)
            celler.push_back({c[0], c[1], c[2], c[6] + QLatin1Char('-') + c[7], c[9], c[10]});
        return celler;
    }
    // UtenNr orders the rows in SQL, with rowid only as the last tie-break.
    const Rows rader = db.query(QStringLiteral("SELECT * FROM SerieTabell WHERE Pulje=? ORDER BY Poeng DESC, "
                                               "(HPoeng-BPoeng) DESC, HPoeng DESC, Sortering1 DESC, rowid ASC"),
                                {pulje});
    celler.reserve(rader.size());
    int plass = 0;
    for (const Row& r : rader)
        celler.push_back({QString::number(++plass), r.text(u"Lag"), tall(r, u"Kamper"), stilling(r), tall(r, u"Poeng"),
                          r.text(u"Sortering2")});
    return celler;
}

std::vector<QStringList> resultatceller(const Database& db, int pulje)
{
    // The highest Nr comes first and gets number 1, matching the newest-first order of
    // Puljeside::resultater.
    const Rows rader = db.query(
        QStringLiteral("SELECT HLag, BLag, HPoeng, BPoeng FROM Resultater WHERE Pulje=? ORDER BY Nr DESC, rowid DESC"),
        {pulje});
    std::vector<QStringList> celler;
    celler.reserve(rader.size());
    int k = 0;
    for (const Row& r : rader)
        celler.push_back({QString::number(++k), r.text(u"HLag"), r.text(u"BLag"), stilling(r)});
    return celler;
}

Sidefyll lesSide(const AppState& state, Sidevariant v, int posisjon, int sistePulje, Tabellorden orden)
{
    Sidefyll s;
    PuljeFlagg medRader;
    const Database* db = nullptr;
    try {
        // If the pool flags cannot be read, the page is not walked. The fields are sized but left
        // empty, and the position stays the same.
        db = &state.db();
        medRader = puljerMedRader(*db);
    } catch (const DbException& e) {
        // Nothing is walked: the grids stay as the window prepared them.
        s.side.felt.resize(std::size_t(antallFelt(v)));
        s.felt.resize(s.side.felt.size());
        s.feilFelt = 0;
        s.feil = e.message();
        s.nyPosisjon = posisjon;
        return s;
    }
    s.vandret = true;
    // gaSide decides which fields are pools; reading follows its field order.
    s.side = gaSide(v, state.display.VisPuljer, medRader, posisjon, sistePulje);
    s.nyPosisjon = s.side.nyPosisjon;
    s.felt.resize(s.side.felt.size());
    for (std::size_t k = 0; k < s.felt.size(); ++k) {
        Puljeside& p = s.felt[k];
        p.felt = s.side.felt[k];
        // Only pool fields are read; other field types keep just their Sidefelt.
        if (p.felt.visning != Feltvisning::Pulje)
            continue;
        try {
            p.tabell = tabellceller(*db, p.felt.pulje, orden);
            p.tabellLest = true;
            if (leserPuljedata(v))
                lesPuljedata(*db, p);
            if (leserResultater(v)) {
                p.resultater = resultatceller(*db, p.felt.pulje);
                p.resultaterLest = true;
            }
        } catch (const DbException& e) {
            // The page ends here; the next page begins again with this pool.
            s.feilFelt = int(k);
            s.feil = e.message();
            s.nyPosisjon = p.felt.posisjon;
            // Fields after the failing one are cleared. The fields before it keep their data, and
            // the failing field keeps what it had read.
            for (std::size_t j = k + 1; j < s.felt.size(); ++j)
                s.felt[j].felt = {};
            break;
        }
    }
    return s;
}

Fortlopende lesFortlopende(const AppState& state, int fraPulje)
{
    Fortlopende f;
    f.nestePulje = fraPulje;
    try {
        const Database& db = state.db();
        int pulje = fraPulje;
        while (f.felt.size() < 6) {
            std::vector<QStringList> tabell;
            // Pools whose standings are empty are passed over; pool numbers above AntallPuljer end
            // the fill.
            while (pulje <= state.AntallPuljer && (tabell = tabellceller(db, pulje)).empty())
                ++pulje;
            if (pulje > state.AntallPuljer)
                break;
            Puljeside& p = f.felt.emplace_back();
            p.felt = {Feltvisning::Pulje, pulje, 0};
            p.tabell = std::move(tabell);
            p.tabellLest = true;
            // Set before the class read, so a failure there leaves nestePulje at this pool.
            f.nestePulje = pulje;
            lesPuljedata(db, p);
            f.nestePulje = ++pulje;
        }
        f.nestePulje = pulje;
    } catch (const DbException& e) {
        // If the class read fails, this is the field just added. If a standings read fails, it is
        // the last field filled, or -1 when none was.
        f.feilFelt = int(f.felt.size()) - 1;
        f.feil = e.message();
    }
    return f;
}

} // namespace kv
