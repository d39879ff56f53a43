// The round-robin orders of pools of 2 to 15 teams and the cup-round
// loaders, read from a real tournament database.

#include "database/database.h"
#include "schedule/cupoppsett.h"
#include "app/schedulestate.h"
#include "schedule/serieoppsett.h"
#include "support/fixtures.h"

#include <QTest>

#include <functional>
#include <set>

using namespace kv;
using kvtest::TempTournament;

namespace {

// One fixed match order per pool size from 3 to 15 teams; parse joins the rows in order, so a row
// break carries no meaning and the total must be lag * (lag - 1) / 2 pairs, e.g. 6 teams give 10 +
// 5 = 15.
struct Orden {
    int lag;
    QStringList rader; // the rows of ten matches, home team first
};

// The fixed orders as the match lists must hold them.
const Orden ordener[] = {
    {3,
     {
        "1-2, 3-1, 2-3",
     }},
    {4,
     {
        "4-1, 2-3, 1-3, 2-4, 3-4, 1-2",
     }},
    {5,
     {
        "1-2, 3-4, 5-1, 2-3, 5-4, 1-3, 2-5, 4-1, 3-5, 4-2",
     }},
    {6,
     {
        "1-4, 2-5, 3-6, 4-2, 3-1, 5-6, 2-3, 1-6, 4-5, 6-2",
        "3-4, 5-1, 5-3, 6-4, 1-2",
     }},
    {7,
     {
        "1-4, 2-5, 3-6, 7-1, 5-4, 2-3, 6-7, 5-1, 4-3, 6-2",
        "5-7, 3-1, 4-6, 7-2, 3-5, 1-6, 2-4, 7-3, 6-5, 1-2",
        "4-7",
     }},
    {8,
     {
        "2-3, 1-5, 7-4, 6-8, 1-2, 3-4, 5-6, 8-7, 4-1, 5-2",
        "8-3, 6-7, 4-2, 8-1, 7-5, 3-6, 2-8, 5-4, 6-1, 3-7",
        "4-8, 2-6, 3-5, 1-7, 4-6, 8-5, 7-2, 1-3",
     }},
    {9,
     {
        "1-9, 2-8, 3-7, 4-6, 1-5, 2-9, 8-3, 7-4, 6-5, 1-2",
        "9-3, 8-4, 7-5, 6-1, 3-2, 9-4, 5-8, 7-6, 3-1, 2-4",
        "5-9, 8-6, 7-1, 4-3, 5-2, 6-9, 8-7, 4-1, 5-3, 6-2",
        "9-7, 1-8, 4-5, 3-6, 2-7, 9-8",
     }},
    {10,
     {
        "1-4, 6-9, 2-5, 7-10, 3-1, 8-6, 4-5, 9-10, 2-3, 7-8",
        "5-1, 10-6, 4-2, 9-7, 5-3, 10-8, 1-2, 6-7, 3-4, 8-9",
        "5-10, 1-6, 2-7, 3-8, 4-9, 6-5, 10-2, 8-1, 7-4, 9-3",
        "2-6, 5-8, 4-10, 1-9, 3-7, 8-2, 6-4, 9-5, 10-3, 7-1",
        "4-8, 2-9, 3-6, 5-7, 1-10",
     }},
    {11,
     {
        "1-4, 6-9, 2-5, 7-10, 3-6, 11-8, 4-5, 9-10, 2-3, 10-11",
        "5-1, 10-6, 4-2, 9-7, 11-4, 10-8, 1-2, 2-11, 3-4, 8-9",
        "5-10, 1-6, 2-7, 3-8, 4-9, 1-11, 10-2, 8-1, 7-4, 9-3",
        "5-11, 5-8, 4-10, 1-9, 11-3, 8-2, 6-4, 9-5, 10-3, 11-7",
        "4-8, 2-9, 3-1, 9-11, 1-10, 6-5, 6-7, 3-7, 5-3, 2-6",
        "6-11, 7-1, 8-6, 5-7, 7-8",
     }},
    {12,
     {
        "1-4, 6-9, 2-5, 7-10, 11-3, 12-8, 4-5, 9-10, 5-11, 1-11",
        "5-1, 5-12, 10-12, 9-7, 1-12, 10-8, 1-2, 6-11, 3-4, 2-11",
        "5-10, 1-6, 11-7, 3-8, 2-12, 6-5, 12-7, 8-1, 7-4, 6-12",
        "2-6, 11-8, 4-10, 1-9, 12-3, 8-2, 9-11, 9-5, 10-3, 11-4",
        "4-8, 9-12, 3-6, 10-11, 12-4, 7-8, 5-3, 8-9, 4-9, 3-1",
        "3-7, 7-1, 1-10, 2-3, 10-6, 6-7, 9-3, 2-7, 10-2, 5-8",
        "8-6, 6-4, 2-9, 5-7, 4-2, 11-12",
     }},
    {13,
     {
        "1-4, 6-9, 2-5, 7-10, 3-1, 8-6, 4-5, 13-11, 3-13, 3-11",
        "12-4, 10-6, 11-5, 9-7, 13-5, 10-8, 12-6, 6-7, 7-11, 8-9",
        "7-13, 1-6, 8-12, 3-8, 9-11, 6-5, 9-13, 8-1, 12-10, 9-3",
        "13-12, 5-8, 4-10, 1-9, 3-7, 8-2, 6-4, 9-5, 10-3, 7-1",
        "4-8, 2-9, 3-6, 5-7, 1-10, 1-11, 1-12, 1-13, 2-11, 2-12",
        "2-13, 7-8, 3-12, 2-3, 11-4, 5-1, 13-4, 4-2, 12-5, 5-3",
        "11-6, 1-2, 13-6, 3-4, 7-12, 5-10, 8-11, 2-7, 8-13, 4-9",
        "9-12, 10-2, 11-10, 7-4, 13-10, 2-6, 12-11, 9-10",
     }},
    {14,
     {
        "1-4, 1-13, 2-5, 2-11, 3-1, 2-13, 4-5, 3-11, 2-3, 3-13",
        "11-14, 4-11, 13-12, 4-13, 5-3, 11-5, 1-2, 13-5, 3-4, 11-6",
        "5-10, 13-6, 2-7, 11-7, 4-9, 13-7, 10-2, 11-8, 7-4, 13-8",
        "2-6, 5-8, 4-10, 1-9, 3-7, 8-2, 6-4, 9-5, 10-3, 7-1",
        "4-8, 2-9, 3-6, 5-7, 1-10, 1-11, 1-12, 6-9, 1-14, 7-10",
        "2-12, 8-6, 2-14, 9-10, 3-12, 7-8, 3-14, 10-6, 4-12, 9-7",
        "4-14, 10-8, 12-5, 6-7, 14-5, 8-9, 12-6, 1-6, 14-6, 3-8",
        "12-7, 6-5, 14-7, 8-1, 12-8, 9-3, 14-8, 9-11, 9-12, 9-13",
        "9-14, 10-11, 10-12, 10-13, 10-14, 12-11, 13-11, 5-1, 4-2, 14-12",
        "13-14",
     }},
    {15,
     {
        "1-4, 3-12, 2-5, 3-14, 3-1, 4-11, 15-14, 4-13, 11-15, 4-15",
        "5-1, 5-12, 4-2, 5-14, 5-3, 11-6, 1-2, 13-6, 3-4, 15-6",
        "5-10, 12-7, 2-7, 14-7, 4-9, 11-8, 10-2, 13-8, 7-4, 15-8",
        "2-6, 12-9, 4-10, 14-9, 3-7, 11-10, 6-4, 13-10, 10-3, 15-10",
        "4-8, 13-11, 3-6, 2-3, 1-10, 14-12, 1-12, 13-14, 1-14, 4-5",
        "2-11, 2-12, 2-13, 2-14, 2-15, 3-11, 6-9, 3-13, 7-10, 3-15",
        "8-6, 4-12, 13-12, 4-14, 7-8, 5-11, 10-6, 5-13, 9-7, 5-15",
        "10-8, 12-6, 6-7, 14-6, 8-9, 11-7, 1-6, 13-7, 3-8, 15-7",
        "6-5, 12-8, 8-1, 14-8, 9-3, 11-9, 5-8, 13-9, 1-9, 15-9",
        "8-2, 12-10, 9-5, 14-10, 7-1, 12-11, 2-9, 11-14, 5-7, 9-10",
        "1-11, 12-15, 1-13, 13-15, 1-15",
     }},
};

// Flattens the rows into (home, away) number pairs in table order, splitting each row on ", " and
// each pair on '-', so "1-2, 3-1" gives (1, 2) then (3, 1).
QList<QPair<int, int>> parse(const QStringList& rader)
{
    QList<QPair<int, int>> out;
    for (const QString& rad : rader)
        for (const QString& par : rad.split(QStringLiteral(", "))) {
            const QStringList ab = par.split('-');
            out.append({ab[0].toInt(), ab[1].toInt()});
        }
    return out;
}

// Builds the name that lagNr reads back: team 12 is "Lag 12".
QString lagNavn(int nr)
{
    return QStringLiteral("Lag %1").arg(nr);
}

// The team number in a name slot; 0 for a blank slot.
int lagNr(const Tekst30& navn)
{
    // Slots are padded to 30 characters, so the padding is trimmed before the number is read.
    const QString t = navn.trimmed();
    // mid(4) drops the four characters of "Lag ", so "Lag 12" gives 12; a blank slot gives 0,
    // which no team number uses.
    return t.isEmpty() ? 0 : t.mid(4).toInt();
}

// Writes the teams of one pool in a single transaction. With utenNr set, numbers run from 1 to lag
// + 1 and skip utenNr, so the pool still holds lag rows but one number in range is missing: lag 6
// without 4 writes 1, 2, 3, 5, 6, 7.
void fyllPulje(Database& db, int pulje, int lag, int utenNr = 0)
{
    db.transaction([&] {
        for (int nr = 1; nr <= lag + (utenNr ? 1 : 0); ++nr)
            if (nr != utenNr)
                db.exec(QStringLiteral("INSERT INTO SerieTabell (Pulje, Nr, Lag) VALUES (?, ?, ?)"),
                        {pulje, nr, lagNavn(nr)});
    });
}

// A cleared list with every entry outside the matches marked, so that a
// table that touches them shows.
ScheduleState nyListe(int baner, bool retur)
{
    ScheduleState s;
    s.Kampliste.tom();
    // Every entry from 0 through Siste gets its own mark, so a comparison after the build shows
    // exactly which entries the builder overwrote.
    for (int i = 0; i <= KampInfoListe::Siste; ++i)
        s.Kampliste[i].Ekstra = QStringLiteral("urørt %1").arg(i);
    s.AntallBaner = baner;
    s.Innstillinger.Returoppsett = retur;
    return s;
}

// Runs f and returns the error number of a DbException or ScheduleException it throws, or 0 when
// it returns normally; any other exception passes through to the test.
int feilNr(const std::function<void()>& f)
{
    try {
        f();
    } catch (const DbException& e) {
        return e.number();
    } catch (const ScheduleException& e) {
        return e.number();
    }
    return 0;
}

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data supplies the rows that the slot
// of the same name fetches with QFETCH.
class TestSerieoppsett : public QObject {
    Q_OBJECT
private slots:
    void ordersEqualTheFixedTables_data();
    void ordersEqualTheFixedTables();
    void twoTeamsByChosenCount_data();
    void twoTeamsByChosenCount();
    void tenTeamTableLeavesSwapToExtension();
    void missingTeamEndsTheTable_data();
    void missingTeamEndsTheTable();
    void teamRowsAsStored();
    void cupRoundsReadTheirRows_data();
    void cupRoundsReadTheirRows();
    void cupFinalOrBronzeFinal();
    void cupRoundWithMissingOrEmptyRows();
};

void TestSerieoppsett::ordersEqualTheFixedTables_data()
{
    QTest::addColumn<int>("lag");
    QTest::addColumn<bool>("retur");
    QTest::addColumn<int>("baner");
    for (const Orden& o : ordener) {
        // The court count varies with the pool size as (lag % 6) + 1, so 9 teams use 4 courts and
        // 12 teams use 1; the return rows all use 4.
        QTest::addRow("%d teams", o.lag) << o.lag << false << (o.lag % 6) + 1;
        QTest::addRow("%d teams, return", o.lag) << o.lag << true << 4;
    }
}

void TestSerieoppsett::ordersEqualTheFixedTables()
{
    QFETCH(int, lag);
    QFETCH(bool, retur);
    QFETCH(int, baner);
    TempTournament t;
    fyllPulje(t.state.db(), 2, lag);
    fyllPulje(t.state.db(), 1, 15); // another pool, not to be read
    QList<QPair<int, int>> forventet;
    for (const Orden& o : ordener)
        if (o.lag == lag)
            forventet = parse(o.rader);

    ScheduleState s = nyListe(baner, retur);
    // buildRoundRobin returns true for a size it has a table for and fills Kampliste from index 1.
    QVERIFY(buildRoundRobin(s, t.state.db(), 2, lag));
    // One match per pair of teams: 7 teams give 21, the 10 + 10 + 1 of the table.
    const int n = lag * (lag - 1) / 2;
    QCOMPARE(s.AntallKamper, n);
    QCOMPARE(s.AntallLag, lag);
    // Checks the table itself, so a mistyped row fails here before any match is compared.
    QCOMPARE(forventet.size(), n);

    std::set<std::pair<int, int>> par;
    QList<std::pair<int, int>> laget; // the pairs of the built list, by team number
    for (int i = 1; i <= n; ++i) {
        const KampInfo& k = s.Kampliste[i];
        const auto [h, b] = forventet[i - 1];
        // The return setup has home and away changed exactly once.
        QCOMPARE(QPair(lagNr(k.HLag), lagNr(k.BLag)), retur ? QPair(b, h) : QPair(h, b));
        QCOMPARE(k.KampNr, i);
        // Courts are handed out in turn: with 4 courts, match 5 is on court (5 - 1) % 4 + 1 = 1.
        QCOMPARE(k.BaneNr, (i - 1) % baner + 1);
        if (lag >= 10) // team numbers stay with the match as it was drawn
            QCOMPARE(QPair(k.HLagNr, k.BLagNr), QPair(h, b));
        const int x = lagNr(k.HLag);
        const int y = lagNr(k.BLag);
        // Both teams must differ and lie in 1..lag; the failure message gives the match index.
        QVERIFY2(x != y && std::min(x, y) >= 1 && std::max(x, y) <= lag, qPrintable(QString::number(i)));
        laget.append({x, y});
        // minmax makes 3-1 and 1-3 one key, so insert fails on the second meeting of any pair.
        QVERIFY2(par.insert(std::minmax(x, y)).second, qPrintable(QString::number(i)));
    }
    QCOMPARE(int(par.size()), n); // every pair meets once

    // Within a round no team plays twice.
    if (lag <= 9) {
        // A round holds lag / 2 matches, and with an odd count one team rests: 5 teams give 5
        // rounds of 2 matches. For every size up to 9, n is a whole number of rounds (lag - 1
        // rounds when even, lag when odd), so the loop never reads past n.
        const int runde = lag / 2;
        for (int r = 0; r < n; r += runde) {
            std::set<int> lagIRunden;
            for (int i = r; i < r + runde; ++i) {
                lagIRunden.insert(laget[i].first);
                lagIRunden.insert(laget[i].second);
            }
            // 2 * runde distinct teams in a round means none of them appears twice.
            QCOMPARE(int(lagIRunden.size()), 2 * runde);
        }
    }
    // Entries outside the list are left as they were, exchanges included.
    for (int i : {0, n + 1, 99, 110})
        if (i == 0 || i > n)
            QCOMPARE(s.Kampliste[i].Ekstra, QStringLiteral("urørt %1").arg(i));
    // Index 0 is not a match, so its home slot stays blank.
    QCOMPARE(s.Kampliste[0].HLag.trimmed(), QString());
    // The entry just past the list gets no match number.
    QCOMPARE(s.Kampliste[n + 1].KampNr, 0);
}

void TestSerieoppsett::twoTeamsByChosenCount_data()
{
    QTest::addColumn<int>("kamper");
    QTest::addColumn<bool>("retur");
    QTest::addColumn<QString>("orden");
    QTest::newRow("2") << 2 << false << "1-2 2-1";
    QTest::newRow("3") << 3 << false << "1-2 2-1 1-2";
    QTest::newRow("4") << 4 << false << "1-2 2-1 1-2 2-1";
    QTest::newRow("4, return") << 4 << true << "2-1 1-2 2-1 1-2";
}

void TestSerieoppsett::twoTeamsByChosenCount()
{
    QFETCH(int, kamper);
    QFETCH(bool, retur);
    QFETCH(QString, orden);
    TempTournament t;
    fyllPulje(t.state.db(), 1, 2);
    ScheduleState s = nyListe(2, retur);
    // With two teams the count is not derived from the team count; the builder takes it from
    // AntallKamper and leaves it unchanged.
    s.AntallKamper = kamper;
    QVERIFY(buildRoundRobin(s, t.state.db(), 1, 2));
    QCOMPARE(s.AntallKamper, kamper);
    QStringList got;
    for (int i = 1; i <= kamper; ++i) {
        got.append(QStringLiteral("%1-%2").arg(lagNr(s.Kampliste[i].HLag)).arg(lagNr(s.Kampliste[i].BLag)));
        // Matches alternate between the two courts.
        QCOMPARE(s.Kampliste[i].BaneNr, (i - 1) % 2 + 1);
    }
    QCOMPARE(got.join(' '), orden);
    // The entry after the last match stays blank, so the chosen count is not exceeded.
    QCOMPARE(s.Kampliste[kamper + 1].HLag.trimmed(), QString());

    // Pool sizes 1 and 16 are refused with false, while every size from 2 to 15 builds above.
    QVERIFY(!buildRoundRobin(s, t.state.db(), 1, 1));
    QVERIFY(!buildRoundRobin(s, t.state.db(), 1, 16));
}

void TestSerieoppsett::tenTeamTableLeavesSwapToExtension()
{
    TempTournament t;
    fyllPulje(t.state.db(), 1, 10);
    // The pool holds 10 teams, and AntallLag tells whether a larger pool's extension follows the
    // ten-team table; Serieoppsett_10_Lag is called directly with the same 45 matches each time.
    for (int antallLag : {10, 11, 15}) {
        ScheduleState s = nyListe(1, true);
        s.AntallLag = antallLag;
        s.AntallKamper = 45;
        Serieoppsett_10_Lag(s, t.state.db(), 1);
        // Match 1 is 1-4; swapped only when no extension follows.
        QCOMPARE(lagNr(s.Kampliste[1].HLag), antallLag == 10 ? 4 : 1);
        // Match 45 is numbered whichever AntallLag is set.
        QCOMPARE(s.Kampliste[45].KampNr, 45);
    }
}

void TestSerieoppsett::missingTeamEndsTheTable_data()
{
    QTest::addColumn<int>("lag");
    QTest::addColumn<int>("mangler");
    QTest::newRow("3 teams without 1") << 3 << 1;
    QTest::newRow("6 teams without 4") << 6 << 4;
    QTest::newRow("8 teams without 5") << 8 << 5;
    QTest::newRow("10 teams without 10") << 10 << 10;
    QTest::newRow("11 teams without 3") << 11 << 3;
    QTest::newRow("12 teams without 12") << 12 << 12;
    QTest::newRow("15 teams without 13") << 15 << 13;
}

void TestSerieoppsett::missingTeamEndsTheTable()
{
    QFETCH(int, lag);
    QFETCH(int, mangler);
    TempTournament t;
    fyllPulje(t.state.db(), 1, lag, mangler); // numbered 1 to lag + 1, without `mangler`
    ScheduleState s = nyListe(3, true);
    // The read stops at the absent number with NoCurrentRecord.
    QCOMPARE(feilNr([&] { buildRoundRobin(s, t.state.db(), 1, lag); }), int(DbError::NoCurrentRecord));

    // The teams read before the missing one are in place, no name of it or of
    // a later team is, and nothing past the failing table is numbered.
    QList<int> lesOrden;
    // Expected read order: with more than 10 teams and the gap above 10, teams 11 to lag come
    // first and then the ten-team table's teams 1 to 10; otherwise only teams 1 to min(lag, 10)
    // are read before the failure. For example, 15 teams without 13 read 11 and 12, then fail.
    if (lag > 10 && mangler > 10) {
        for (int k = 11; k <= lag; ++k)
            lesOrden.append(k);
    }
    for (int k = 1; k <= std::min(lag, 10); ++k)
        lesOrden.append(k);
    // The teams read before the gap: 6 teams without 4 give {1, 2, 3}.
    const QList<int> lest = lesOrden.mid(0, lesOrden.indexOf(mangler));
    QList<QPair<int, int>> forventet;
    for (const Orden& o : ordener)
        if (o.lag == std::min(lag, 10))
            forventet = parse(o.rader);
    // When the gap is above 10, the whole ten-team table is finished before the failure, so its 45
    // matches carry all names and their numbers.
    const bool tiLagFerdig = lag > 10 && mangler > 10;
    for (int i = 1; i <= lag * (lag - 1) / 2; ++i) {
        const KampInfo& k = s.Kampliste[i];
        if (i <= forventet.size()) {
            const auto [h, b] = forventet[i - 1];
            const bool ferdig = tiLagFerdig;
            // A name is set only for a team read before the failure; any other slot is blank,
            // which lagNr turns into 0.
            QCOMPARE(lagNr(k.HLag), ferdig || lest.contains(h) ? h : 0);
            QCOMPARE(lagNr(k.BLag), ferdig || lest.contains(b) ? b : 0);
            QCOMPARE(k.KampNr, ferdig ? i : 0);
        } else {
            // Past the ten-team or smaller table, a match may hold names but never those of the
            // missing team, and none is numbered.
            QVERIFY(lagNr(k.HLag) != mangler && lagNr(k.BLag) != mangler);
            QCOMPARE(k.KampNr, 0);
        }
    }
}

void TestSerieoppsett::teamRowsAsStored()
{
    TempTournament t;
    Database& db = t.state.db();
    const QString insert = QStringLiteral("INSERT INTO SerieTabell (Pulje, Nr, Lag) VALUES (?, ?, ?)");
    // A 40-character name is cut to the 30 places of a slot, as compared below.
    db.exec(insert, {1, 1, QString(40, 'A')});
    // A short name is padded with blanks to 30: "Bø" plus 28.
    db.exec(insert, {1, 2, QStringLiteral("Bø")});
    db.exec(insert, {1, 3, QStringLiteral("Først")});
    // With two rows for number 3, the first one stored is the one used.
    db.exec(insert, {1, 3, QStringLiteral("Sist")}); // a second row with the same number
    db.exec(insert, {1, 4, QStringLiteral("Fire")});
    // Number 9 lies outside a four-team pool and is never read.
    db.exec(insert, {1, 9, QStringLiteral("Ikke med")});
    ScheduleState s = nyListe(1, false);
    buildRoundRobin(s, db, 1, 4); // 4-1, 2-3, 1-3, 2-4, 3-4, 1-2
    // Match 1 is 4-1, so its away slot holds team 1.
    QCOMPARE(s.Kampliste[1].BLag.text(), QString(30, 'A'));
    QCOMPARE(s.Kampliste[2].HLag.text(), QStringLiteral("Bø") + QString(28, ' '));
    QCOMPARE(s.Kampliste[2].BLag.trimmed(), QStringLiteral("Først"));
    QCOMPARE(s.Kampliste[1].HLag.trimmed(), QStringLiteral("Fire"));

    // A row without a name is an error, never a blank name.
    db.exec(QStringLiteral("UPDATE SerieTabell SET Lag=NULL WHERE Nr=2"));
    s = nyListe(1, false);
    // A NULL name throws InvalidUseOfNull rather than giving a blank slot.
    QCOMPARE(feilNr([&] { buildRoundRobin(s, db, 1, 4); }), int(ScheduleError::InvalidUseOfNull));
    // After the failure no match is numbered.
    QCOMPARE(s.Kampliste[1].KampNr, 0);
}

void TestSerieoppsett::cupRoundsReadTheirRows_data()
{
    QTest::addColumn<int>("runde");
    QTest::addColumn<int>("forsteNr");
    QTest::addColumn<int>("kamper");
    // The rows of a cup pool share one numbering: 16 matches from 1, 8 from 17, 4 from 25 and 2
    // from 29; the final is row 31 and the bronze final row 32.
    QTest::newRow("round of 32") << 1 << 1 << 16;
    QTest::newRow("round of 16") << 2 << 17 << 8;
    QTest::newRow("quarter-finals") << 3 << 25 << 4;
    QTest::newRow("semi-finals") << 4 << 29 << 2;
}

void TestSerieoppsett::cupRoundsReadTheirRows()
{
    QFETCH(int, runde);
    QFETCH(int, forsteNr);
    QFETCH(int, kamper);
    TempTournament t;
    Database& db = t.state.db();
    // Each name carries its pool and row number, e.g. pool 2 row 17 gives "P2H17" and "P2B17", so
    // a match shows which row it was read from.
    db.exec(QStringLiteral("UPDATE CupTabell SET HLag='P' || CupPulje || 'H' || Nr, BLag='P' || CupPulje || 'B' || Nr"));
    using Laster = void (*)(ScheduleState&, const Database&, int);
    // Indexed by runde - 1, in the order of the data rows.
    const Laster lastere[] = {Cupoppsett_16delsfinale, Cupoppsett_8delsfinale, Cupoppsett_Kvartfinale,
                              Cupoppsett_Semifinale};
    for (bool retur : {false, true}) {
        ScheduleState s = nyListe(3, retur);
        // The caller sets the round's match count before loading.
        s.AntallKamper = kamper;
        lastere[runde - 1](s, db, 2);
        for (int k = 1; k <= kamper; ++k) {
            const KampInfo& m = s.Kampliste[k];
            // The k-th match of a round comes from row forsteNr + k - 1, so the second
            // quarter-final reads row 26.
            const QString h = QStringLiteral("P2H%1").arg(forsteNr + k - 1);
            const QString b = QStringLiteral("P2B%1").arg(forsteNr + k - 1);
            // The return setup exchanges home and away.
            QCOMPARE(m.HLag.trimmed(), retur ? b : h);
            QCOMPARE(m.BLag.trimmed(), retur ? h : b);
            QCOMPARE(m.KampNr, k);
            QCOMPARE(m.BaneNr, (k - 1) % 3 + 1);
        }
        QCOMPARE(s.Kampliste[kamper + 1].HLag.trimmed(), QString());
    }
}

void TestSerieoppsett::cupFinalOrBronzeFinal()
{
    TempTournament t;
    Database& db = t.state.db();
    db.exec(QStringLiteral("UPDATE CupTabell SET HLag='H' || Nr, BLag='B' || Nr WHERE CupPulje=1"));
    for (bool bronse : {false, true}) {
        ScheduleState s = nyListe(2, false);
        s.AntallKamper = 1;
        // The flag picks row 32 for the bronze final and row 31 for the final.
        Cupoppsett_Finale(s, db, 1, bronse);
        QCOMPARE(s.Kampliste[1].HLag.trimmed(), bronse ? QStringLiteral("H32") : QStringLiteral("H31"));
        QCOMPARE(s.Kampliste[1].BLag.trimmed(), bronse ? QStringLiteral("B32") : QStringLiteral("B31"));
        QCOMPARE(s.Kampliste[1].KampNr, 1);
        // Only one match is loaded.
        QCOMPARE(s.Kampliste[2].KampNr, 0);
    }
}

void TestSerieoppsett::cupRoundWithMissingOrEmptyRows()
{
    TempTournament t;
    Database& db = t.state.db();
    // Open pairs: blank names, numbered and given courts.
    ScheduleState s = nyListe(2, false);
    s.AntallKamper = 4;
    // Pool 1's rows exist but have no names yet, so the slots are filled with 30 blanks, numbered
    // and given courts.
    Cupoppsett_Kvartfinale(s, db, 1);
    QCOMPARE(s.Kampliste[4].HLag.text(), QString(30, ' '));
    // Match 4 on two courts goes to court (4 - 1) % 2 + 1 = 2.
    QCOMPARE(s.Kampliste[4].BaneNr, 2);

    // A cup pool without rows, or a missing match: nothing is numbered.
    s = nyListe(2, false);
    s.AntallKamper = 2;
    // Pool 12 has no rows, so the first read fails.
    QCOMPARE(feilNr([&] { Cupoppsett_Semifinale(s, db, 12); }), int(DbError::NoCurrentRecord));
    QCOMPARE(s.Kampliste[1].KampNr, 0);

    db.exec(QStringLiteral("UPDATE CupTabell SET HLag='H' || Nr, BLag='B' || Nr WHERE CupPulje=1"));
    // Removes the third quarter-final row; rows 25 and 26 remain before it.
    db.exec(QStringLiteral("DELETE FROM CupTabell WHERE CupPulje=1 AND Nr=27"));
    s = nyListe(2, false);
    s.AntallKamper = 4;
    QCOMPARE(feilNr([&] { Cupoppsett_Kvartfinale(s, db, 1); }), int(DbError::NoCurrentRecord));
    // Match 2 (row 26) was loaded before the failure on row 27, and match 3 stays blank.
    QCOMPARE(s.Kampliste[2].HLag.trimmed(), QStringLiteral("H26"));
    QCOMPARE(s.Kampliste[3].HLag.trimmed(), QString());
    QCOMPARE(s.Kampliste[1].KampNr, 0);

    // A row without a name is an error, from that match on.
    db.exec(QStringLiteral("UPDATE CupTabell SET BLag=NULL WHERE CupPulje=1 AND Nr=30"));
    s = nyListe(2, false);
    s.AntallKamper = 2;
    // Row 29 reads fully, but row 30's away name is NULL.
    QCOMPARE(feilNr([&] { Cupoppsett_Semifinale(s, db, 1); }), int(ScheduleError::InvalidUseOfNull));
    QCOMPARE(s.Kampliste[1].BLag.trimmed(), QStringLiteral("B29"));
    QCOMPARE(s.Kampliste[2].HLag.trimmed(), QStringLiteral("H30"));
    // Row 30's home name is set before its away name throws, so the away slot stays blank.
    QCOMPARE(s.Kampliste[2].BLag.trimmed(), QString());
    QCOMPARE(s.Kampliste[1].KampNr, 0);
}

// Builds main without a GUI application; the .moc include supplies the meta-object code for the
// Q_OBJECT class defined in this .cpp file.
QTEST_GUILESS_MAIN(TestSerieoppsett)
#include "test_serieoppsett.moc"
