/*
 * Keeps a pool's SerieTabell rows in step with its Resultater. A new result is added to both
 * teams' rows and stored, and the head-to-head keys are then set again, all inside one transaction
 * opened by registrerResultat. Taking a result back subtracts the same contribution, with draws
 * decided by the tie-break mark stored with the result, and then deletes the row. Teams are
 * matched by name through sammeNavn, and both rows are found before either is written. beregnPoeng
 * can rebuild the points from wins, draws and tie-break counts; DbException reaches the caller,
 * except in the two entry points that turn it into a message and return false.
 */
#include "standings/standings.h"

#include "database/database.h"
#include "app/appstate.h"
#include "app/language.h"
#include "app/messageservice.h"
#include "app/numtext.h"
#include "app/sammenligning.h"
#include "app/tournamentfile.h"
#include "standings/serietabellvisning.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kv {

namespace {

// These are the marks written to Resultater.TieBreak for a tie-break won by the home or the away
// side; taTilbakeResultat compares against them, so both uses must stay the same.
const QString tbHjemme = QStringLiteral("TB-H");
const QString tbBorte = QStringLiteral("TB-B");

// A tie-break count is kept as text; the empty text counts 0.
QString tbPluss(const QString& tekst, int d)
{
    // For example, "2" with d of -1 gives "1".
    return QString::number(lesHeltall(tekst) + d);
}

// What one match adds to (or, with fortegn -1, takes from) one team's row.
struct Bidrag {
    // For one match each count is 0 or 1; poeng holds the win points W, 1 for a plain draw, or 0.
    int kamper = 0, seire = 0, uavgjort = 0, tap = 0, poeng = 0, tbS = 0, tbT = 0;
    qint64 scoret = 0, sluppetInn = 0;
};

// rid is the key of the UPDATE that follows; TB_S and TB_T are read as text because the counts are
// kept as text.
const QString radFelt = QStringLiteral(
    "SELECT rowid AS rid, Kamper, Seire, Uavgjort, Tap, HPoeng, BPoeng, Poeng, TB_S, TB_T FROM SerieTabell WHERE rowid=?");

// Reads the row afresh and writes it back with the contribution applied, so
// that a team meeting itself (two rows that are one) still adds up.
void leggTil(Database& db, qint64 rad, const Bidrag& b, int fortegn)
{
    const Row r = db.one(radFelt, {rad});
    // A tie-break field this match does not touch is written back with its stored text unchanged.
    const QString tbS = b.tbS ? tbPluss(r.text(u"TB_S"), fortegn * b.tbS) : r.text(u"TB_S");
    const QString tbT = b.tbT ? tbPluss(r.text(u"TB_T"), fortegn * b.tbT) : r.text(u"TB_T");
    // A null tie-break field stays null unless this match changes it. With fortegn -1 every count
    // goes down instead, for example Kamper 5 becomes 4.
    db.exec(QStringLiteral("UPDATE SerieTabell SET Kamper=?, Seire=?, Uavgjort=?, Tap=?, HPoeng=?, BPoeng=?, "
                           "Poeng=?, TB_S=?, TB_T=? WHERE rowid=?"),
            {r.toLong(u"Kamper") + fortegn * b.kamper, r.toLong(u"Seire") + fortegn * b.seire,
             r.toLong(u"Uavgjort") + fortegn * b.uavgjort, r.toLong(u"Tap") + fortegn * b.tap,
             r.toLong(u"HPoeng") + fortegn * b.scoret, r.toLong(u"BPoeng") + fortegn * b.sluppetInn,
             r.toLong(u"Poeng") + fortegn * b.poeng, r.isNull(u"TB_S") && !b.tbS ? QVariant() : QVariant(tbS),
             r.isNull(u"TB_T") && !b.tbT ? QVariant() : QVariant(tbT), rad});
}

// The first row of the pool whose Lag is the same team.
qint64 finnLag(const Rows& rader, const QString& lag)
{
    // When several rows name the same team, the first in rowid order is used.
    for (const Row& r : rader)
        if (sammeNavn(r.text(u"Lag"), lag))
            return r.toLong(u"rid");
    // Slett_Kampresultat shows its "not found" message for this error code.
    throw DbException(DbError::NoCurrentRecord, QStringLiteral("No current record."));
}

// Why a result could not be stored or taken back: the file and the cause in
// our words, and the engine's own words beside them.
QString filOgArsak(const AppState& state, const DbException& e)
{
    QString t = filfeilTekst(state.Sprak, state.Databasefil, e);
    // The engine's own message is added only when the cause is known.
    if (e.cause() != DbCause::Unknown)
        t += QStringLiteral(" (") + e.message() + QLatin1Char(')');
    return t;
}

// Level means equal points, equal goal difference and equal goals scored. These are the leading
// keys of the order in Sett_Innbyrdes_Sortering, so teams that are level end up as neighbours
// there.
bool liktPlassert(const Row& a, const Row& b)
{
    return a.toLong(u"Poeng") == b.toLong(u"Poeng")
        && a.toLong(u"HPoeng") - a.toLong(u"BPoeng") == b.toLong(u"HPoeng") - b.toLong(u"BPoeng")
        && a.toLong(u"HPoeng") == b.toLong(u"HPoeng");
}

} // namespace

qint64 lesHeltall(QStringView tekst)
{
    const double v = Val(tekst);
    // The clamp keeps the value inside the range std::llround can return. For example, 2e20 gives
    // 1e15, and 2.5 rounds to 3 while -2.5 rounds to -3.
    if (v >= 1e15)
        return qint64(1e15);
    if (v <= -1e15)
        return -qint64(1e15);
    return std::llround(v);
}

int seierPoengIPulje(const AppState& state, int pulje)
{
    // The pool's first PuljeData row by rowid decides; with no row, seierPoengFor gets an empty
    // type.
    const auto rad = state.db().first(QStringLiteral("SELECT TypeSpill FROM PuljeData WHERE PuljeNr=? ORDER BY rowid"),
                                      {pulje});
    return state.seierPoengFor(rad ? rad->text(u"TypeSpill") : QString());
}

void Oppdater_SerieTabell(AppState& state, const Kampresultat& k)
{
    Database& db = state.db();
    const int pulje = state.AktivPulje;
    const int w = seierPoengIPulje(state, pulje);
    const qint64 h = lesHeltall(k.hPoeng);
    const qint64 a = lesHeltall(k.bPoeng);

    // Tie-break counts of every team of the pool become texts, empty for none.
    db.exec(QStringLiteral("UPDATE SerieTabell SET TB_S='' WHERE Pulje=? AND TB_S IS NULL"), {pulje});
    db.exec(QStringLiteral("UPDATE SerieTabell SET TB_T='' WHERE Pulje=? AND TB_T IS NULL"), {pulje});

    const Rows rader = db.query(QStringLiteral("SELECT rowid AS rid, Lag FROM SerieTabell WHERE Pulje=? ORDER BY rowid"),
                                {pulje});
    // A missing team throws here, before either row is written.
    const qint64 hjemme = finnLag(rader, k.hLag);
    const qint64 borte = finnLag(rader, k.bLag);

    // A tie-break applies only to a level score in a pool with tie-break on; otherwise each side
    // of a draw gets 1 point.
    const bool tieBreak = h == a && state.TieBreakAktiv;
    auto bidrag = [&](qint64 egne, qint64 andres, bool vantTieBreak) {
        Bidrag b;
        b.kamper = 1;
        b.scoret = egne;
        b.sluppetInn = andres;
        if (egne > andres) {
            b.seire = 1;
            b.poeng = w;
        } else if (egne < andres) {
            b.tap = 1;
        } else {
            b.uavgjort = 1;
            if (!tieBreak)
                b.poeng = 1;
            else if (vantTieBreak) {
                b.poeng = w;
                b.tbS = 1;
            } else {
                b.tbT = 1;
            }
        }
        return b;
    };
    leggTil(db, hjemme, bidrag(h, a, k.tbHjemme), 1);
    leggTil(db, borte, bidrag(a, h, k.tbBorte), 1);
    // Lagre_Resultat reads this flag to choose the mark, so it must run after this function.
    state.resultat.TieBreakAvgjort = tieBreak;
}

void Lagre_Resultat(AppState& state, const Kampresultat& k)
{
    Database& db = state.db();
    // After a set count AktivKampNr is already set. Otherwise Nr is one past the count of results
    // in all pools, so 7 stored results give 8.
    const int nr = state.resultat.AktivKampNr != 0
        ? state.resultat.AktivKampNr
        : db.scalar(QStringLiteral("SELECT count(*) FROM Resultater")).toInt() + 1;
    QVariant merke;
    if (state.resultat.TieBreakAvgjort)
        merke = k.tbHjemme ? tbHjemme : tbBorte;
    // A referee number that reads as 0, the empty box included, is stored as null.
    const qint64 dommer = lesHeltall(k.dommerNr);
    db.exec(QStringLiteral("INSERT INTO Resultater (Nr, Pulje, HLag, BLag, HPoeng, BPoeng, TieBreak, Dommer_Nr) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {nr, state.AktivPulje, k.hLag, k.bLag, lesHeltall(k.hPoeng), lesHeltall(k.bPoeng), merke,
             dommer != 0 ? QVariant(dommer) : QVariant()});
}

void Lagre_SETResultat(AppState& state, const SettResultat& s)
{
    // The values must follow the column list: the four fixed values, five home sets, five away
    // sets and AntSet, which makes 15 values for the 15 placeholders.
    QVariantList v{state.resultat.AktivKampNr, state.AktivPulje, s.hLag, s.bLag};
    for (const QString& t : s.hSett)
        v.append(lesHeltall(t));
    for (const QString& t : s.bSett)
        v.append(lesHeltall(t));
    v.append(lesHeltall(state.resultat.AntallSett));
    state.db().exec(QStringLiteral("INSERT INTO SETResultat (KampNr, Pulje, HLag, BLag, HPoeng1, HPoeng2, HPoeng3, "
                                   "HPoeng4, HPoeng5, BPoeng1, BPoeng2, BPoeng3, BPoeng4, BPoeng5, AntSet) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    v);
}

bool registrerResultat(AppState& state, MessageService& msg, const Kampresultat& k, const SettResultat& sett)
{
    Database& db = state.db();
    try {
        db.transaction([&] {
            // The order matters. The standings come first because they set the flag that
            // Lagre_Resultat reads, and the head-to-head keys come last so that they see the new
            // result and the new points.
            Oppdater_SerieTabell(state, k);
            Lagre_Resultat(state, k);
            if (erVolleyball(state.AktivTypeSpill))
                Lagre_SETResultat(state, sett);
            Sett_Innbyrdes_Sortering(db, state.AktivPulje);
        });
    } catch (const DbException& e) {
        // The flag is cleared because the transaction's writes have not been kept.
        state.resultat.TieBreakAvgjort = false;
        const QString tittel = state.resultatmeldinger.MeldingTittelInnlegging;
        // An overflow gets its own text naming the limit; any other error adds the file and the
        // cause.
        if (e.error() == DbError::NumericOverflow) {
            msg.show(MsgIcon::Warning, tittel,
                     tekst(state.Sprak,
                           {"Resultatet er ikke lagret: en sum i tabellen ville blitt større enn 32767!",
                            "Resultatet er ikke gemt: en sum i tabellen ville blive større end 32767!",
                            "The result is not stored: a total in the standings would exceed 32767!",
                            "Resultatet har inte sparats: en summa i tabellen skulle bli större än 32767!",
                            "Tulosta ei tallennettu: taulukon summa ylittäisi 32767!"}));
        } else {
            msg.show(MsgIcon::Warning, tittel,
                     tekst(state.Sprak, {"Resultatet er ikke lagret, ingenting er endret:",
                                         "Resultatet er ikke gemt, intet er ændret:",
                                         "The result is not stored, nothing has been changed:",
                                         "Resultatet har inte sparats, inget har ändrats:",
                                         "Tulosta ei tallennettu, mitään ei muutettu:"})
                         + QStringLiteral("\r\n") + filOgArsak(state, e));
        }
        return false;
    }
    // These are reached only when the transaction has completed.
    state.SeriedataEndret = true;
    emit state.tournament.resultsChanged(state.AktivPulje);
    return true;
}

void beregnPoeng(AppState& state, int pulje)
{
    Database& db = state.db();
    // A pulje of 0 means pools 1 to AntallPuljer; pools without a PuljeData row are skipped.
    const int fra = pulje != 0 ? pulje : 1;
    const int til = pulje != 0 ? pulje : state.AntallPuljer;
    for (int p = fra; p <= til; ++p) {
        const auto data = db.first(QStringLiteral("SELECT TypeSpill FROM PuljeData WHERE PuljeNr=? ORDER BY rowid"), {p});
        if (!data)
            continue;
        const qint64 w = state.seierPoengFor(data->text(u"TypeSpill"));
        const Rows rader = db.query(
            QStringLiteral("SELECT rowid AS rid, Seire, Uavgjort, Poeng, TB_S, TB_T FROM SerieTabell WHERE Pulje=?"), {p});
        for (const Row& r : rader) {
            // A draw decided by tie-break is the winner's win and the loser's nothing,
            // as it was when the result was applied.
            const qint64 tbS = lesHeltall(r.text(u"TB_S"));
            const qint64 tbT = lesHeltall(r.text(u"TB_T"));
            // Example with W=3, Seire 4 and Uavgjort 3, of which TB_S is 1 and TB_T is 1: 3*(4+1)
            // + max(0, 3-1-1) = 16. The max keeps the draw term at zero if the tie-break counts
            // exceed the draws.
            const qint64 poeng
                = w * (r.toLong(u"Seire") + tbS) + std::max<qint64>(0, r.toLong(u"Uavgjort") - tbS - tbT);
            // Only rows whose points differ, or are null, are written.
            if (r.isNull(u"Poeng") || r.toLong(u"Poeng") != poeng)
                db.exec(QStringLiteral("UPDATE SerieTabell SET Poeng=? WHERE rowid=?"), {poeng, r.toLong(u"rid")});
        }
    }
}

void Beregn_Poeng(AppState& state, int pulje)
{
    if (!state.tournamentOpen())
        return;
    // All or nothing; an error goes on to the caller's boundary with the points
    // as they were.
    state.db().transaction([&] { beregnPoeng(state, pulje); });
}

void Sett_Innbyrdes_Sortering(Database& db, int pulje)
{
    // This is SerieTabellOrden without Sortering1, because this function computes Sortering1.
    const Rows s = db.query(QStringLiteral("SELECT rowid AS rid, Lag, Poeng, HPoeng, BPoeng, Sortering1, Sortering2 "
                                           "FROM SerieTabell WHERE Pulje=? "
                                           "ORDER BY Poeng DESC, (HPoeng-BPoeng) DESC, HPoeng DESC, Nr ASC, rowid ASC"),
                            {pulje});
    // A team with no level neighbour ends with key 0 and an empty mark, which clears keys left
    // from an earlier order.
    std::vector<int> s1(s.size(), 0);
    std::vector<QString> s2(s.size());
    std::optional<Rows> resultater;
    // Only adjacent pairs are compared. In a run of three level teams the middle one is set by
    // both pairs, and the later pair's values stay.
    for (size_t u = 0; u + 1 < s.size(); ++u) {
        const size_t l = u + 1;
        if (!liktPlassert(s[u], s[l]))
            continue;
        // The results are read once, and only when a level pair exists.
        if (!resultater)
            resultater = db.query(
                QStringLiteral("SELECT HLag, BLag, HPoeng, BPoeng FROM Resultater WHERE Pulje=? ORDER BY rowid"), {pulje});
        const QString lagU = s[u].text(u"Lag");
        const QString lagL = s[l].text(u"Lag");
        // The last mutual match visited decides.
        for (const Row& r : *resultater) {
            const QString h = r.text(u"HLag");
            const QString b = r.text(u"BLag");
            const bool uHjemme = sammeNavn(h, lagU) && sammeNavn(b, lagL);
            if (!uHjemme && !(sammeNavn(h, lagL) && sammeNavn(b, lagU)))
                continue;
            const qint64 hp = r.toLong(u"HPoeng");
            const qint64 bp = r.toLong(u"BPoeng");
            // A draw gives both teams 1 and "-"; a win gives the winner 2, the loser 1 and both
            // "*".
            if (hp == bp) {
                s1[u] = s1[l] = 1;
                s2[u] = s2[l] = QStringLiteral("-");
            } else {
                // Example with lagL at home winning 2-0: uHjemme is false and hp>bp is true, so
                // uVant is false and lagL gets 2.
                const bool uVant = (hp > bp) == uHjemme;
                s1[u] = uVant ? 2 : 1;
                s1[l] = uVant ? 1 : 2;
                s2[u] = s2[l] = QStringLiteral("*");
            }
        }
    }
    for (size_t i = 0; i < s.size(); ++i) {
        const Row& r = s[i];
        // Only rows whose keys change are written.
        if (r.isNull(u"Sortering1") || r.toInt(u"Sortering1") != s1[i] || r.isNull(u"Sortering2")
            || r.text(u"Sortering2") != s2[i])
            db.exec(QStringLiteral("UPDATE SerieTabell SET Sortering1=?, Sortering2=? WHERE rowid=?"),
                    {s1[i], s2[i], r.toLong(u"rid")});
    }
}

std::vector<Resultat> resultaterIPulje(const Database& db, int pulje)
{
    std::vector<Resultat> out;
    for (const Row& r : db.query(QStringLiteral("SELECT rowid AS rid, Nr, Pulje, HLag, BLag, HPoeng, BPoeng, Dommer_Nr, "
                                                "TieBreak FROM Resultater WHERE Pulje=? ORDER BY rowid"),
                                 {pulje}))
        out.push_back({r.toLong(u"rid"), r.toInt(u"Nr"), r.toInt(u"Pulje"), r.text(u"HLag"), r.text(u"BLag"),
                       r.toInt(u"HPoeng"), r.toInt(u"BPoeng"), r.value(u"Dommer_Nr"), r.text(u"TieBreak")});
    return out;
}

void taTilbakeResultat(AppState& state, qint64 resultatId)
{
    Database& db = state.db();
    const Row res = db.one(
        QStringLiteral("SELECT Pulje, HLag, BLag, HPoeng, BPoeng, TieBreak FROM Resultater WHERE rowid=?"), {resultatId});
    const int pulje = res.toInt(u"Pulje");
    const qint64 h = res.toLong(u"HPoeng");
    const qint64 a = res.toLong(u"BPoeng");
    const QString merke = res.text(u"TieBreak");
    // The teams are found by name, as the same team; both rows are found
    // before either is changed.
    const QString finn = QStringLiteral("SELECT rowid AS rid FROM SerieTabell WHERE ") + sqlSammeNavn(u"Lag")
        + QStringLiteral(" AND Pulje=? ORDER BY rowid");
    // Both lookups run before the transaction, so a missing row throws before anything changes.
    const qint64 hjemme = db.one(finn, {res.text(u"HLag"), pulje}).toLong(u"rid");
    const qint64 borte = db.one(finn, {res.text(u"BLag"), pulje}).toLong(u"rid");

    db.transaction([&] {
        // The win points are those of the pool's type as it is now.
        const int w = seierPoengIPulje(state, pulje);
        auto taTilbake = [&](qint64 rad, qint64 egne, qint64 andres, const QString& egetMerke) {
            Bidrag b;
            b.kamper = 1;
            b.scoret = egne;
            b.sluppetInn = andres;
            if (egne > andres) {
                b.seire = 1;
            } else if (egne < andres) {
                b.tap = 1;
            } else {
                b.uavgjort = 1;
                // The mark stored with the result decides, not the pool's
                // present tie-break setting.
                if (merke.isEmpty()) {
                    b.poeng = 1;
                } else if (merke == egetMerke) {
                    b.tbS = 1;
                    b.poeng = w;
                } else {
                    b.tbT = 1;
                }
            }
            // A win's points are not subtracted here. Instead, once the winner's Seire has
            // dropped, beregnPoeng rebuilds the whole pool's points from the counts inside the
            // same transaction.
            leggTil(db, rad, b, -1);
            if (egne > andres)
                beregnPoeng(state, pulje);
        };
        taTilbake(hjemme, h, a, tbHjemme);
        taTilbake(borte, a, h, tbBorte);
        // The result row is deleted only after both teams' rows are taken back.
        db.exec(QStringLiteral("DELETE FROM Resultater WHERE rowid=?"), {resultatId});
    });
    // This is emitted only when the transaction did not throw.
    emit state.tournament.resultsChanged(pulje);
}

bool Slett_Kampresultat(AppState& state, MessageService& msg, qint64 resultatId)
{
    try {
        taTilbakeResultat(state, resultatId);
        return true;
    } catch (const DbException& e) {
        // This error gets one fixed Norwegian text whatever the language.
        if (e.error() == DbError::NoCurrentRecord) {
            msg.show(MsgIcon::Warning, QString(),
                     QString::fromUtf8("Kampen ble ikke funnet i databasen. Sletting ikke mulig!!"));
        } else {
            msg.show(MsgIcon::Warning, QString(),
                     tekst(state.Sprak, {"Kampen ble ikke slettet, ingenting er endret:",
                                         "Kampen blev ikke slettet, intet er ændret:",
                                         "The match was not deleted, nothing has been changed:",
                                         "Matchen raderades inte, inget har ändrats:",
                                         "Ottelua ei poistettu, mitään ei muutettu:"})
                         + QStringLiteral("\r\n") + filOgArsak(state, e));
        }
        return false;
    }
}

void Endre_Lagnavn_Resultater(AppState& state, const QString& gammeltNavn, const QString& nyttNavn)
{
    Database& db = state.db();
    // Only the new name goes through navn; the old name is compared as given.
    const QString nytt = navn(nyttNavn);
    db.transaction([&] {
        // Home and away names are changed by two statements in one transaction; a result naming
        // the team on both sides gets both changed.
        db.exec(QStringLiteral("UPDATE Resultater SET HLag=? WHERE ") + sqlSammeNavn(u"HLag")
                    + QStringLiteral(" AND Pulje=?"),
                {nytt, gammeltNavn, state.AktivPulje});
        db.exec(QStringLiteral("UPDATE Resultater SET BLag=? WHERE ") + sqlSammeNavn(u"BLag")
                    + QStringLiteral(" AND Pulje=?"),
                {nytt, gammeltNavn, state.AktivPulje});
    });
    emit state.tournament.resultsChanged(state.AktivPulje);
}

std::vector<TabellRad> lesSerieTabell(const Database& db, int pulje, bool etterPlassering)
{
    const QString sql = QStringLiteral("SELECT rowid AS rid, * FROM SerieTabell WHERE Pulje=? ")
        + serieTabellSortering(etterPlassering);
    std::vector<TabellRad> out;
    for (const Row& r : db.query(sql, {pulje})) {
        TabellRad t;
        t.id = r.toLong(u"rid");
        t.nr = r.toInt(u"Nr");
        t.lag = r.text(u"Lag");
        // A null Lag2 leaves lag2 without a value, not an empty text.
        if (!r.isNull(u"Lag2"))
            t.lag2 = r.text(u"Lag2");
        t.kamper = r.toInt(u"Kamper");
        t.seire = r.toInt(u"Seire");
        t.uavgjort = r.toInt(u"Uavgjort");
        t.tap = r.toInt(u"Tap");
        t.hPoeng = r.toInt(u"HPoeng");
        t.bPoeng = r.toInt(u"BPoeng");
        t.poeng = r.toInt(u"Poeng");
        t.sortering1 = r.toInt(u"Sortering1");
        t.sortering2 = r.text(u"Sortering2");
        t.tbS = r.text(u"TB_S");
        t.tbT = r.text(u"TB_T");
        out.push_back(std::move(t));
    }
    return out;
}

} // namespace kv
