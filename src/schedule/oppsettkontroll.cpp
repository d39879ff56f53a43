/*
 * Checks the placed match setup and builds reports from it, using the placement grid that
 * Les_KampOppsett_FlereBaner reads from the database and the stored KampOppsett table. It finds
 * stored matches that have no placed grid row, and the first pair of same-day matches whose times
 * are equal and that collide. It also counts each team's matches per day and builds the per-team
 * play plan lines, their heading and the clipboard text. Each check reads the grid again, so it
 * sees the grid as it was last written. The last two functions write a new time or court number to
 * one stored match and emit scheduleStored for the pool only when a row changed.
 */
#include "schedule/oppsettkontroll.h"

#include "app/appstate.h"
#include "app/kampinfo.h"
#include "app/language.h"
#include "app/tournament.h"
#include "app/numtext.h"
#include "database/database.h"
#include "schedule/kampoppsettlagring.h"
#include "schedule/plasseringsgrid.h"

#include <algorithm>
#include <limits>

namespace kv {

namespace {

// The English texts stand in for a language the tables do not list.
QString t(const QString& sprak, const LangText& tekst)
{
    // Languages that langOf gives as Other get the English entry; every other language goes
    // through kv::tekst with plain Chinese.
    const Lang l = langOf(sprak, Chinese::Plain);
    if (l == Lang::Other)
        return QString::fromUtf8(tekst.en);
    return kv::tekst(sprak, tekst, Chinese::Plain);
}

const LangText ManglerOverskrift{"Følgende kamp(er) mangler i kampoppsettet:",
                                 "Følgende kamp(er) mangler i kampopsætningen:",
                                 "The following match(es) are missing from the match setup:",
                                 "Följande match(er) saknas i matchuppsättningen:",
                                 "Seuraavat ottelut puuttuvat otteluasetuksista:"};

// The collision texts: prefix and title of day 1 and day 2.
struct Kollisjonstekster {
    // The day-1 or day-2 prefix and title form a collision message; klar and klarTittel form the
    // reply when no collision is found.
    LangText prefiks1, tittel1, prefiks2, tittel2, klar, klarTittel;
};

const Kollisjonstekster Generell{
    {"Det ble funnet kampkollisjon for Kamp nr: ", "Matchkollision fundet for kamp #: ",
     "A match collision was found for match nr: ", "Matchkollision hittades för match #: ",
     "Ottelulle # löytyi otteluyhteentörmäys: "},
    {"Kampkollisjon Funnet - Dag 1!", "Kampkollision Funnet - Dag 1!", "Match collision Found - Day 1!",
     "Matchkollision Funnet - Dag 1!", "Matchkollision Funnet - Dag 1!"},
    {"Det ble funnet kampkollisjon for Kampnr: ", "Matchkollision fundet for kamp #: ",
     "Match collision found for Match #: ", "Matchkollision hittades för match #: ",
     "Ottelulle # löytyi otteluyhteentörmäys: "},
    {"Kampkollisjon Funnet - Dag 2!", "Kampkollision Funnet - Dag 2!", "Match collision Found - Day 2!",
     "Matchkollision Funnet - Dag 2!", "Ottelun yhteentörmäys löytyi - 2. päivä!"},
    {"Det ble ikke funnet kampkollisjoner!", "Ingen kollisioner blev fundet!", "No match collisions were found!",
     "Inga kollisioner hittades!", "Törmäyksiä ei löytynyt!"},
    {"Kampkollisjoner=OK", "Kampkollisioner=OK", "Match collisions=OK", "Kampkollisioner=OK",
     "Taistelu törmäyksiä=OK"},
};

// Sjekk_Kampkollisjon uses this set for the ten-teams-on-five-courts layout and Generell for every
// other layout.
const Kollisjonstekster TiLag{
    {"Det ble funnet kampkollisjon for Kampnr: ", "Matchkollision fundet for kamp #: ",
     "Match collision found for Match #: ", "Matchkollision hittades för match #: ",
     "Ottelulle # löytyi otteluyhteentörmäys: "},
    {"Kampkollisjon Funnet - Dag 1!", "Kampkollision Funnet - Dag 1!", "Match collision Found - Day 1!",
     "Matchkollision Funnet - Dag 1!", "Ottelun yhteentörmäys löytyi - 1. päivä!"},
    {"Det ble funnet kampkollisjon for Kampnr: ", "Matchkollision fundet for kamp #: ",
     "Match collision found for Match #: ", "DMatchkollision hittades för match #: ",
     "Ottelulle # löytyi otteluyhteentörmäys: "},
    {"Kampkollisjon Funnet - Dag 2!", "Kampkollision Funnet - Dag 2!", "Match collision Found - Day 2!",
     "Matchkollision Funnet - Dag 2!", "Ottelun yhteentörmäys löytyi - 2. päivä!"},
    {"Det ble ikke funnet kampkollisjoner!", "Ingen kollisioner blev fundet!", "No collisions were found!",
     "Inga kollisioner hittades!", "Törmäyksiä ei löytynyt!"},
    {"Kampkollisjoner=OK", "Kampkollisioner=OK", "Match collisions=OK", "Kampkollisioner=OK",
     "Peli Törmäykset = OK"},
};

// Whether two match times are one time: "930" and "0930" are, and "2430"
// is 00:30 after midnight, half an hour after "2400". Texts that are no
// times compare as they stand.
bool sammeTid(const QString& a, const QString& b)
{
    // A time is up to six digits, split as hhmm into hours n/100 and minutes n%100. For example
    // "0930" and "930" both give 570, "2430" gives 1470 and "2400" gives 1440. The six-digit limit
    // keeps toInt within range.
    const auto minutter = [](const QString& t) -> std::optional<int> {
        const QString v = t.trimmed();
        if (v.isEmpty() || v.size() > 6 || !std::all_of(v.begin(), v.end(), [](QChar c) { return c.isDigit(); }))
            return std::nullopt;
        const int n = v.toInt();
        return 60 * (n / 100) + n % 100;
    };
    const std::optional<int> x = minutter(a);
    const std::optional<int> y = minutter(b);
    if (x && y)
        return *x == *y;
    // If either text is empty, longer than six characters or has a non-digit such as "9:30", the
    // texts must match exactly.
    return a == b;
}

struct Dagetiketter {
    const char* dag1;
    const char* dag2;
};

} // namespace

std::optional<Kontrollmelding> Sjekk_ManglendeKamper(const Database& db, const QString& sprak)
{
    // An empty KampOppsett gives no message, as does a grid with no placed row.
    const Rows lagret = db.query(QStringLiteral("SELECT KampNr, HLag, BLag FROM KampOppsett ORDER BY rowid"));
    if (lagret.empty())
        return std::nullopt;
    const KampOppsettGrid grid = Les_KampOppsett_FlereBaner(db);
    if (!grid.finnes([](const GridRad& r) { return r.rute(); }))
        return std::nullopt;
    QString tekst;
    for (const Row& m : lagret) {
        const QString h = m.text(u"HLag");
        const QString b = m.text(u"BLag");
        // The team names must match exactly and in the same order, so a grid row with home and
        // away swapped does not count as the stored match.
        if (grid.finnes([&](const GridRad& r) { return r.rute() && r.HLag == h && r.BLag == b; }))
            continue;
        // The first missing match adds the heading and its match number, and each later one adds
        // only its "home-away" line. For example, two missing matches give four lines.
        if (tekst.isEmpty())
            tekst = t(sprak, ManglerOverskrift) + QLatin1Char('\n') + QStringLiteral("Kampnr: ")
                    + QString::number(m.toInt(u"KampNr")) + QLatin1Char('\n') + h + QLatin1Char('-') + b;
        else
            tekst += QLatin1Char('\n') + h + QLatin1Char('-') + b;
    }
    if (tekst.isEmpty())
        return std::nullopt;
    return Kontrollmelding{MsgIcon::Warning, QStringLiteral("Manglende kamper"), tekst};
}

Kontrollmelding Sjekk_Kampkollisjon(const Database& db, int pulje, int antallKamper, bool dag2Valgt,
                                    bool tiLagFemBaner, const QString& sprak)
{
    const Kollisjonstekster& tx = tiLagFemBaner ? TiLag : Generell;
    const KampOppsettGrid g = Les_KampOppsett_FlereBaner(db);
    // Day 2 is only checked when it was chosen.
    for (int dag = 1; dag <= (dag2Valgt ? 2 : 1); ++dag) {
        const std::vector<int> rader = g.velg([&](const GridRad& r) {
            // The ten-team layout selects rows by Status1, and the others need Pos above 1, where
            // a missing Pos counts as 0.
            const bool med = tiLagFemBaner ? r.Status1 : r.Pos.value_or(0) > 1;
            return r.Pulje == pulje && med && r.Dag == dag;
        });
        for (int a : rader) {
            const GridRad& A = g[a];
            // A match numbered above antallKamper is never the first of a pair, but it can still
            // be found as the second.
            if (A.KampNr > antallKamper)
                continue;
            for (int b : rader) {
                const GridRad& B = g[b];
                // The first pair found ends the search, and its message names A and then B.
                if (sammeTid(A.KampTid, B.KampTid) && B.KampNr != A.KampNr && B.Dag == A.Dag && kolliderer(A, B)) {
                    return Kontrollmelding{MsgIcon::Warning, t(sprak, dag == 1 ? tx.tittel1 : tx.tittel2),
                                           t(sprak, dag == 1 ? tx.prefiks1 : tx.prefiks2) + QString::number(A.KampNr)
                                               + QStringLiteral(" - ") + QString::number(B.KampNr)};
                }
            }
        }
    }
    // No collision on any checked day gives the OK texts with no icon.
    return Kontrollmelding{MsgIcon::None, t(sprak, tx.klarTittel), t(sprak, tx.klar)};
}

std::vector<DagKamper> Sjekk_dag1_dag2_kamper(const Database& db, int pulje)
{
    const KampOppsettGrid g = Les_KampOppsett_FlereBaner(db);
    // Only rows with Pos above 0 are counted.
    const std::vector<int> rader = g.velg([](const GridRad& r) { return r.Pos.value_or(0) > 0; });
    std::vector<DagKamper> ut;
    for (const Row& lag : db.query(QStringLiteral("SELECT Lag FROM SerieTabell WHERE Pulje = ? ORDER BY rowid"), {pulje})) {
        // The schedule keeps the first 30 characters of a name.
        const QString navn = Tekst30(lag.text(u"Lag").trimmed()).trimmed();
        DagKamper d;
        const auto tell = [&](const GridRad& r) {
            if (r.Dag == 1)
                ++d.Dag1;
            else if (r.Dag == 2)
                ++d.Dag2;
        };
        for (int i : rader) {
            const GridRad& r = g[i];
            // A row with the team on both sides counts twice. Navn takes the grid's untrimmed
            // spelling, and a team with no row keeps an empty name.
            if (r.HLag.trimmed() == navn) {
                d.Navn = r.HLag;
                tell(r);
            }
            if (r.BLag.trimmed() == navn) {
                d.Navn = r.BLag;
                tell(r);
            }
        }
        // There is one entry per team of the pool, in table order, even when it has no matches.
        ut.push_back(d);
    }
    return ut;
}

QStringList dagrapportLinjer(const std::vector<DagKamper>& kamper, const QString& sprak)
{
    static const Dagetiketter no{"   Dag 1: ", "   Dag 2:  "};
    static const Dagetiketter en{"   Day 1: ", "   Day 2:  "};
    static const Dagetiketter fi{"   1. päivä: ", "   Päivä 2:  "};
    // When velgTabell gives no table, the result is an empty list.
    const Dagetiketter* e = velgTabell(sprak, no, no, en, no, fi, Chinese::Plain);
    QStringList ut;
    if (!e)
        return ut;
    for (const DagKamper& d : kamper) {
        // Teams that were not found in the grid are left out of the report.
        if (d.Navn.isEmpty())
            continue;
        ut << d.Navn + QString::fromUtf8(e->dag1) + QString::number(d.Dag1) + QString::fromUtf8(e->dag2)
                  + QString::number(d.Dag2);
    }
    return ut;
}

QStringList spilleplanLinjer(const Database& db, int pulje, bool visDag)
{
    const KampOppsettGrid g = Les_KampOppsett_FlereBaner(db);
    // Strips trailing spaces only; leading spaces still count when names are compared.
    const auto uten = [](const QString& s) {
        qsizetype n = s.size();
        while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
            --n;
        return s.left(n);
    };
    QStringList ut;
    for (const Row& lag : db.query(QStringLiteral("SELECT Lag FROM SerieTabell WHERE Pulje = ? ORDER BY Nr"), {pulje})) {
        // The team line holds the first 30 characters of the name followed by two spaces.
        const QString navn = lag.text(u"Lag").left(30);
        ut << navn + QStringLiteral("  ");
        const QString n = uten(navn);
        std::vector<int> rader = g.velg([&](const GridRad& r) {
            // A home row is taken whatever its Pos, but an away row needs Pos above 0.
            return r.rute() && (uten(r.HLag) == n || (uten(r.BLag) == n && r.Pos.value_or(0) > 0));
        });
        // Rows are sorted by day, then by KampTid compared as text. Equal keys keep their grid
        // order.
        std::stable_sort(rader.begin(), rader.end(), [&](int a, int b) {
            if (g[a].Dag != g[b].Dag)
                return g[a].Dag < g[b].Dag;
            return g[a].KampTid < g[b].KampTid;
        });
        int dag = 1;
        for (int i : rader) {
            const GridRad& r = g[i];
            // An empty line goes before the first match of each later day.
            if (r.Dag > dag) {
                ut << QString();
                dag = r.Dag;
            }
            // The match number is right-aligned in 14 characters, and each team name is padded or
            // cut to 30.
            QString linje = QString::number(r.KampNr).rightJustified(14) + QStringLiteral("    ")
                            + r.HLag.leftJustified(30, QLatin1Char(' '), true)
                            + r.BLag.leftJustified(30, QLatin1Char(' '), true) + QStringLiteral("   ") + r.KampTid;
            if (visDag)
                linje += QStringLiteral("  ") + QString::number(r.Dag);
            ut << linje;
        }
        // An empty line ends each team's block.
        ut << QString();
    }
    return ut;
}

std::optional<QString> spilleplanOverskrift(const QString& sprak, int pulje)
{
    static const char* no = "Pulje : ";
    static const char* en = "Group : ";
    static const char* sv = "Grupp : ";
    static const char* fi = "Ryhmä : ";
    // Here the Chinese choice is None, and with no table the heading is empty.
    const char* const* e = velgTabell(sprak, no, no, en, sv, fi, Chinese::None);
    if (!e)
        return std::nullopt;
    return QString::fromUtf8(*e) + QString::number(pulje);
}

QString utklippstekst(int pulje, const QStringList& linjer)
{
    // The heading and every line end with a carriage return.
    QString s = QStringLiteral("Kampoppsett i pulje ") + QString::number(pulje) + QStringLiteral(":\r");
    for (const QString& l : linjer)
        s += l + QLatin1Char('\r');
    return s;
}

QString utklippSporsmal()
{
    return QStringLiteral("Ønsker du å kopier dataene over på Utklippstavla?");
}

std::vector<LagretKamp> lesLagretKampoppsett(const Database& db, int pulje)
{
    std::vector<LagretKamp> ut;
    for (const Row& r : db.query(
             QStringLiteral("SELECT KampNr, HLag, BLag, KampTid, BaneNr FROM KampOppsett WHERE PuljeNr = ? ORDER BY rowid"),
             {pulje})) {
        LagretKamp k;
        k.KampNr = r.toInt(u"KampNr");
        k.HLag = r.text(u"HLag");
        k.BLag = r.text(u"BLag");
        k.KampTid = r.text(u"KampTid");
        // A null BaneNr leaves the field at its default.
        if (!r.isNull(u"BaneNr"))
            k.BaneNr = r.toInt(u"BaneNr");
        ut.push_back(k);
    }
    return ut;
}

bool lagreKamptid(AppState& app, int pulje, int kampNr, const QString& tid)
{
    // A time longer than eight characters is rejected before anything is written.
    if (tid.size() > 8)
        return false;
    // If no row matches the pool and match number, the result is false and no signal is emitted.
    if (app.db().exec(QStringLiteral("UPDATE KampOppsett SET KampTid = ? WHERE PuljeNr = ? AND KampNr = ?"),
                      {tid, pulje, kampNr})
        == 0)
        return false;
    emit app.tournament.scheduleStored(pulje);
    return true;
}

bool lagreBanenr(AppState& app, int pulje, int kampNr, const QString& bane)
{
    // The court number must fit in a 16-bit signed integer: "40000" is rejected, and so is any
    // text for which ValInt gives a value outside that range.
    const qint64 nr = ValInt(bane);
    if (nr < std::numeric_limits<qint16>::min() || nr > std::numeric_limits<qint16>::max())
        return false;
    if (app.db().exec(QStringLiteral("UPDATE KampOppsett SET BaneNr = ? WHERE PuljeNr = ? AND KampNr = ?"),
                      {static_cast<int>(nr), pulje, kampNr})
        == 0)
        return false;
    emit app.tournament.scheduleStored(pulje);
    return true;
}

} // namespace kv
