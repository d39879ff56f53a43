// Court and day placement: the grid of every pool size on every court count
// that a one-day setup accepts, the fixed layout of ten teams on five courts,
// the repairs that test every court, the waiting matches, the time grid and
// the steps of match times.

#include "app/schedulestate.h"
#include "database/database.h"
#include "schedule/kampliste.h"
#include "schedule/kamptider.h"
#include "schedule/kampoppsettlagring.h"
#include "schedule/plassering.h"
#include "schedule/plasseringsgrid.h"
#include "schedule/serieoppsett.h"
#include "schedule/tidsrutenett.h"
#include "schedule/tilagfembaner.h"
#include "support/fixtures.h"

#include <QTest>

#include <algorithm>
#include <map>
#include <set>

using namespace kv;
using kvtest::ScriptedMessages;
using kvtest::TempTournament;

namespace {

// Team names of the pool used throughout: two of them begin with "-", and
// one is "-" alone, so that a test catches any reader that takes a name
// beginning with "-" for an empty slot.
QString lagNavn(int nr)
{
    switch (nr) {
    case 3: return QStringLiteral("-Ski IL");
    case 7: return QStringLiteral("-");
    case 11: return QStringLiteral("--");
    default: return QStringLiteral("Lag %1").arg(nr);
    }
}

void leggInnLag(Database& db, int pulje, int antall)
{
    db.transaction([&] {
        for (int nr = 1; nr <= antall; ++nr)
            db.exec(QStringLiteral("INSERT INTO SerieTabell (Pulje, Nr, Lag) VALUES (?, ?, ?)"),
                    {pulje, nr, lagNavn(nr)});
    });
}

// The timed match list of a pool of `lag` teams on `baner` courts, as the
// schedule driver hands it to the placement.
void byggListe(ScheduleState& s, const Database& db, int lag, int baner, bool retur = false, int kamper2 = 2,
               int start = 900)
{
    s.Kampliste.tom();
    s.AntallBaner = baner;
    for (int c = 0; c < 6; ++c)
        s.Banenavn[static_cast<size_t>(c)] = c < baner ? QStringLiteral("Bane %1").arg(c + 1) : QString();
    s.Innstillinger.Returoppsett = retur;
    s.Innstillinger.StartTid = start;
    s.Innstillinger.PauseStart = QStringLiteral("1200");
    s.Innstillinger.PauseVarighet = QStringLiteral("30");
    // Short enough that even 105 matches on one court end within the day:
    // before midnight from 09:00, before 06:00 from 21:00.
    s.Intervall = baner == 1 ? 5 : 15;
    s.AntallKamper = kamper2;
    QVERIFY(buildRoundRobin(s, db, 1, lag));
    s.TiLagFemBaner = lag == 10 && baner == 5;
    Sett_Kamptider(s);
}

using Par = std::pair<QString, QString>;

std::multiset<Par> listensKamper(const ScheduleState& s)
{
    std::multiset<Par> ut;
    for (int i = 1; i <= s.AntallKamper; ++i)
        ut.insert({s.Kampliste[i].HLag.text(), s.Kampliste[i].BLag.text()});
    return ut;
}

QString beskriv(const GridRad& r)
{
    return QStringLiteral("bane %1 pos %2 kamp %3 %4-%5 %6")
        .arg(r.BaneNr)
        .arg(r.Pos ? QString::number(*r.Pos) : QStringLiteral("-"))
        .arg(r.KampNr)
        .arg(r.HLag.trimmed(), r.BLag.trimmed(), r.KampTid);
}

// The promises of a placed day: no team twice at one position or at one
// time, every match of the list placed or waiting exactly once, each court's
// times rising strictly with its positions, and every row of the pool. Times
// are taken in the day's order: a day that runs past midnight starts its
// hours again at "00", and "2400" is midnight too.
void sjekkPlassering(const ScheduleState& s, const KampOppsettGrid& grid, int pulje)
{
    const int start = hhmmTilMinutter(QString::number(s.Innstillinger.StartTid));
    const auto dagensMinutt = [&](const QString& tid) { return ((hhmmTilMinutter(tid) - start) % 1440 + 1440) % 1440; };
    const std::vector<GridRad> rader = grid.rader();
    std::multiset<Par> funnet;
    std::map<std::pair<int, int>, std::set<QString>> lagPaPos;
    std::map<std::pair<int, int>, std::set<QString>> lagPaTid;
    std::map<int, std::vector<const GridRad*>> perBane;
    for (const GridRad& r : rader) {
        QVERIFY2(r.Pulje == pulje, qPrintable(beskriv(r)));
        const bool kamp = s.TiLagFemBaner ? r.kilde() : (r.plassertKamp() || r.BaneNr == VenteBane);
        if (!kamp)
            continue;
        funnet.insert({r.HLag, r.BLag});
        if (r.BaneNr == VenteBane)
            continue;
        QVERIFY2(!r.tom(), qPrintable(beskriv(r)));
        const int pos = s.TiLagFemBaner ? 0 : r.Pos.value_or(0);
        const std::pair<int, int> posNokkel(r.Dag, pos);
        const std::pair<int, int> tidNokkel(r.Dag, dagensMinutt(r.KampTid));
        for (const QString& lag : {r.HLag, r.BLag}) {
            if (!s.TiLagFemBaner)
                QVERIFY2(lagPaPos[posNokkel].insert(lag).second,
                         qPrintable(QStringLiteral("twice at one position: ") + beskriv(r)));
            QVERIFY2(lagPaTid[tidNokkel].insert(lag).second,
                     qPrintable(QStringLiteral("twice at one time: ") + beskriv(r)));
        }
        perBane[r.BaneNr].push_back(&r);
    }
    QVERIFY(funnet == listensKamper(s));
    for (auto& [bane, liste] : perBane) {
        if (s.TiLagFemBaner)
            continue;
        std::stable_sort(liste.begin(), liste.end(), [](const GridRad* a, const GridRad* b) { return *a->Pos < *b->Pos; });
        for (size_t i = 1; i < liste.size(); ++i)
            QVERIFY2(*liste[i - 1]->Pos < *liste[i]->Pos
                         && dagensMinutt(liste[i - 1]->KampTid) < dagensMinutt(liste[i]->KampTid),
                     qPrintable(beskriv(*liste[i - 1]) + QStringLiteral(" / ") + beskriv(*liste[i])));
    }
}

// A match list written by hand: "A-B" pairs dealt to the courts in turn and
// timed from 09:00 every 20 minutes.
ScheduleState handliste(const QStringList& kamper, int baner)
{
    ScheduleState s;
    s.Kampliste.tom();
    s.AntallKamper = static_cast<int>(kamper.size());
    s.AntallBaner = baner;
    for (int c = 0; c < baner; ++c)
        s.Banenavn[static_cast<size_t>(c)] = QStringLiteral("Bane %1").arg(c + 1);
    for (int i = 1; i <= s.AntallKamper; ++i) {
        const QStringList lag = kamper[i - 1].split(QLatin1Char('-'));
        s.Kampliste[i].HLag = lag[0];
        s.Kampliste[i].BLag = lag[1];
    }
    s.Innstillinger.StartTid = 900;
    s.Intervall = 20;
    Fordel_Baner(s);
    Sett_Kamptider(s);
    return s;
}

// One grid row in short: court, position, match, teams ("tom" for an empty
// slot), time, and "k" for a source row.
QString lagNr(const QString& navn)
{
    const QString n = navn.trimmed();
    for (int nr = 1; nr <= 15; ++nr) {
        if (n == lagNavn(nr))
            return QString::number(nr);
    }
    return n;
}

QString kort(const GridRad& r)
{
    const QString lag = r.tom() ? QStringLiteral("tom") : lagNr(r.HLag) + QLatin1Char('-') + lagNr(r.BLag);
    return QStringLiteral("%1 %2 %3 %4 %5%6")
        .arg(r.BaneNr)
        .arg(r.Pos ? QString::number(*r.Pos) : QStringLiteral("-"))
        .arg(r.KampNr)
        .arg(lag, r.KampTid, r.kilde() ? QStringLiteral(" k") : QString());
}

QStringList kort(const KampOppsettGrid& grid)
{
    QStringList ut;
    for (const GridRad& r : grid.rader())
        ut.append(kort(r));
    return ut;
}

// A grid row of the given kind written by hand, on day 1 of pool 1.
GridRad gridRad(int bane, int pos, int kampNr, const QString& h, const QString& b, const QString& tid)
{
    GridRad r;
    r.Pulje = 1;
    r.BaneNr = bane;
    if (pos > 0)
        r.Pos = pos;
    r.KampNr = kampNr;
    r.HLag = h.isEmpty() ? tomRuteTekst() : Tekst30(h).text();
    r.BLag = b.isEmpty() ? tomRuteTekst() : Tekst30(b).text();
    r.KampTid = tid;
    return r;
}

bool avvistEnDag(int lag, int baner)
{
    return (lag == 10 && baner == 6) || (lag == 11 && baner == 6) || (lag >= 12 && baner == 2)
           || (lag == 14 && baner == 3) || (lag == 15 && baner == 3);
}

} // namespace

class TestPlassering : public QObject {
    Q_OBJECT
private slots:
    void everyPoolOnEveryCourtCount_data();
    void everyPoolOnEveryCourtCount();
    void frameOfThePlacement();
    void repairTestsEveryCourtAtThePosition();
    void twelveTeamsOnFourCourts();
    void tenTeamsOnFiveCourts();
    void waitingMatchesIntoFreeSlots();
    void timeGridAddsMissingTimes();
    void timeGridAppendsTwoRows_data();
    void timeGridAppendsTwoRows();
    void timeSteps_data();
    void timeSteps();
    void emptySlotMarker();
    void failureKeepsRowsAndSpeaks_data();
    void failureKeepsRowsAndSpeaks();
};

void TestPlassering::everyPoolOnEveryCourtCount_data()
{
    QTest::addColumn<int>("lag");
    QTest::addColumn<int>("baner");
    QTest::addColumn<int>("kamper2");
    for (int lag = 2; lag <= 15; ++lag) {
        for (int baner = 1; baner <= 6; ++baner) {
            if (avvistEnDag(lag, baner))
                continue;
            for (int kamper2 : lag == 2 ? QList<int>{2, 3, 4} : QList<int>{2})
                QTest::addRow("%d lag %d baner%s", lag, baner,
                              lag == 2 ? qPrintable(QStringLiteral(" %1 kamper").arg(kamper2)) : "")
                    << lag << baner << kamper2;
        }
    }
}

void TestPlassering::everyPoolOnEveryCourtCount()
{
    QFETCH(int, lag);
    QFETCH(int, baner);
    QFETCH(int, kamper2);
    TempTournament t(1);
    Database& db = t.state.db();
    leggInnLag(db, 1, 15);
    // From 09:00, and from 21:00 on into the night.
    for (const auto& [retur, start] : {std::pair(false, 900), std::pair(true, 900), std::pair(false, 2100)}) {
        ScheduleState s;
        byggListe(s, db, lag, baner, retur, kamper2, start);
        s.AntallLag = lag;
        KampOppsettGrid grid;
        ScriptedMessages msg;
        QVERIFY(Plasser_Kamper_FlereBaner(grid, s, 4, QStringLiteral("Norsk"), msg));
        QVERIFY(msg.shown.empty());
        sjekkPlassering(s, grid, 4);
        if (QTest::currentTestFailed())
            return;

        writeComputedSchedule(db, s, 4, grid);
        const std::vector<GridRad> lagret = Les_KampOppsett_FlereBaner(db).rader();
        const std::vector<GridRad> iMinnet = grid.rader();
        QCOMPARE(lagret.size(), iMinnet.size());
        for (size_t i = 0; i < lagret.size(); ++i) {
            const GridRad& a = lagret[i];
            const GridRad& b = iMinnet[i];
            QVERIFY2(a.Pulje == b.Pulje && a.BaneNr == b.BaneNr && a.BaneNavn == b.BaneNavn && a.Pos == b.Pos
                         && a.KampNr == b.KampNr && a.HLag == b.HLag && a.BLag == b.BLag && a.KampTid == b.KampTid
                         && a.Status1 == b.Status1 && a.Status2 == b.Status2 && a.Dag == b.Dag,
                     qPrintable(beskriv(a)));
        }
        QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM KampOppsett WHERE PuljeNr = 4")).toInt(),
                 s.AntallKamper);
        QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM KampOppsett")).toInt(), s.AntallKamper);
    }
}

void TestPlassering::frameOfThePlacement()
{
    ScriptedMessages msg;
    KampOppsettGrid grid;
    grid.leggTil(gridRad(2, 1, 1, "Gammel", "Rad", "0900"));

    // One court: the source rows and court 1's slots, nothing else; the
    // source rows of court 1 leave every later selection.
    ScheduleState s = handliste({"A-B", "C-D"}, 1);
    QVERIFY(Plasser_Kamper_FlereBaner(grid, s, 1, QStringLiteral("Norsk"), msg));
    QCOMPARE(kort(grid), (QStringList{"1 - 1 A-B 0900", "1 - 2 C-D 0920", "1 1 1 A-B 0900", "1 2 2 C-D 0920"}));
    for (const GridRad& r : grid.rader())
        QVERIFY(!r.Status1);

    // A list without a day-1 match leaves the grid empty.
    for (int i = 1; i <= s.AntallKamper; ++i)
        s.Kampliste[i].Dag = 2;
    QVERIFY(Plasser_Kamper_FlereBaner(grid, s, 1, QStringLiteral("Norsk"), msg));
    QCOMPARE(grid.antall(), 0);
    QVERIFY(msg.shown.empty());
}

// Court 3's waiting match C-X fits the empty court-2 slot at position 1 by
// courts 1 and 2, but court 3 plays C-D there: the repair must test court 3
// too. The fill calls then move X-E into that slot and give C-X the place it
// left.
void TestPlassering::repairTestsEveryCourtAtThePosition()
{
    const ScheduleState s = handliste({"A-B", "A-F", "C-D", "X-E", "G-H", "C-X"}, 3);
    KampOppsettGrid grid;
    ScriptedMessages msg;
    QVERIFY(Plasser_Kamper_FlereBaner(grid, s, 1, QStringLiteral("Norsk"), msg));
    const QStringList forventet{
        "1 - 1 A-B 0900",   "2 - 2 A-F 0900 k", "3 - 3 C-D 0900 k", "1 - 4 X-E 0920",   "2 - 5 G-H 0920 k",
        "3 - 6 C-X 0920 k", "1 1 1 A-B 0900",   "1 2 4 C-X 0920",   "2 1 2 X-E 0900",   "2 2 5 G-H 0920",
        "3 1 3 C-D 0900",   "3 2 6 A-F 0920",
    };
    QCOMPARE(kort(grid), forventet);
}

// Twelve teams on four courts: many matches of the twelve-team order meet a
// team of an earlier court at their position (at position 3 team 5 plays
// three times), go waiting and come back through the repairs and the fill
// calls. The slot rows below were worked out step by step apart from this
// code ("court position match home-away time", teams by number). Match 39
// then moves from position 10 to the end of court 3, one interval after
// court 3's latest time 13:15.
const QStringList TolvLagFireBaner{
    "1 1 1 1-4 0900",    "1 2 5 11-3 0915",    "1 3 9 10-8 0930",    "1 4 13 10-12 0945",  "1 5 17 1-2 1000",
    "1 6 21 5-10 1015",  "1 7 25 2-12 1030",   "1 8 29 7-4 1045",    "1 9 33 4-10 1100",   "1 10 37 9-11 1115",
    "1 11 41 4-8 1130",  "1 12 45 12-4 1145",  "1 13 49 4-9 1200",   "1 14 53 1-10 1245",  "1 15 57 9-3 1300",
    "1 16 61 8-6 1315",  "1 17 65 4-2 1330",   "2 1 2 6-9 0900",     "2 2 6 12-8 0915",    "2 3 10 6-4 0930",
    "2 4 14 9-7 0945",   "2 5 18 6-11 1000",   "2 6 22 1-6 1015",    "2 7 26 6-5 1030",    "2 8 30 6-12 1045",
    "2 9 34 1-9 1100",   "2 10 38 2-6 1115",   "2 11 42 9-12 1130",  "2 12 46 7-8 1145",   "2 13 50 3-1 1200",
    "2 14 54 2-5 1245",  "2 15 58 2-7 1300",   "2 16 62 9-5 1315",   "2 17 66 11-12 1330", "3 1 3 12-3 0900",
    "3 2 7 4-5 0915",    "3 3 11 2-9 0930",    "3 4 15 5-1 0945",    "3 5 19 3-4 1000",    "3 6 23 11-7 1015",
    "3 7 27 3-7 1030",   "3 8 31 10-2 1045",   "3 9 35 6-7 1100",    "3 17 39 10-3 1330",  "3 11 43 3-6 1130",
    "3 12 47 5-3 1145",  "3 13 51 10-6 1200",  "3 14 55 12-7 1245",  "3 15 59 1-12 1300",  "3 16 63 1-11 1315",
    "4 1 4 7-10 0900",   "4 2 8 9-10 0915",    "4 3 12 7-1 0930",    "4 4 16 11-4 0945",   "4 5 20 5-7 1000",
    "4 6 24 3-8 1015",   "4 7 28 8-1 1030",    "4 8 32 11-8 1045",   "4 9 36 8-2 1100",    "4 10 40 5-12 1115",
    "4 11 44 10-11 1130", "4 12 48 2-11 1145", "4 13 52 5-11 1200",  "4 14 56 8-9 1245",   "4 15 60 5-8 1300",
    "4 16 64 2-3 1315",
};

void TestPlassering::twelveTeamsOnFourCourts()
{
    TempTournament t(1);
    leggInnLag(t.state.db(), 1, 12);
    ScheduleState s;
    byggListe(s, t.state.db(), 12, 4);
    s.AntallLag = 12;
    QCOMPARE(s.AntallKamper, 66);

    // The source rows are the list itself, court 1's marked as laid out.
    QStringList forventet;
    for (int i = 1; i <= 66; ++i) {
        const KampInfo& k = s.Kampliste[i];
        forventet.append(QStringLiteral("%1 - %2 %3-%4 %5%6")
                             .arg(k.BaneNr)
                             .arg(i)
                             .arg(lagNr(k.HLag), lagNr(k.BLag), k.KampTid, k.BaneNr == 1 ? QString() : QStringLiteral(" k")));
    }
    forventet += TolvLagFireBaner;
    KampOppsettGrid grid;
    ScriptedMessages msg;
    QVERIFY(Plasser_Kamper_FlereBaner(grid, s, 1, QStringLiteral("Norsk"), msg));
    QCOMPARE(kort(grid), forventet);
    sjekkPlassering(s, grid, 1);

    // The move mends nothing any more: without it match 39 stays at its
    // place and the day holds no collision either.
    s.AntallLag = 0;
    QVERIFY(Plasser_Kamper_FlereBaner(grid, s, 1, QStringLiteral("Norsk"), msg));
    forventet[forventet.indexOf(QStringLiteral("3 17 39 10-3 1330"))] = QStringLiteral("3 10 39 10-3 1115");
    QCOMPARE(kort(grid), forventet);
    sjekkPlassering(s, grid, 1);
}

// The fixed layout by slot (rows) and court (columns): generated match numbers.
const int TiLagRutenett[9][5] = {
    {1, 23, 2, 24, 21},   {3, 25, 4, 5, 6},     {26, 27, 28, 29, 30}, {8, 9, 10, 11, 37},  {17, 18, 19, 38, 16},
    {44, 22, 20, 39, 13}, {12, 34, 35, 36, 7},  {33, 32, 43, 42, 40}, {45, 41, 15, 14, 31},
};

void TestPlassering::tenTeamsOnFiveCourts()
{
    TempTournament t(1);
    leggInnLag(t.state.db(), 1, 10);
    ScheduleState s;
    byggListe(s, t.state.db(), 10, 5);
    s.AntallLag = 10;
    QVERIFY(s.TiLagFemBaner);
    const ScheduleState generert = s;
    KampOppsettGrid grid;
    ScriptedMessages msg;
    QVERIFY(Plasser_Kamper_FlereBaner(grid, s, 1, QStringLiteral("Norsk"), msg));

    const std::vector<GridRad> rader = grid.rader();
    QCOMPARE(rader.size(), size_t(54));
    // The matches are the source rows, each found by its two teams.
    std::map<Par, GridRad> perKamp;
    for (const GridRad& r : rader) {
        if (r.kilde())
            perKamp[{r.HLag, r.BLag}] = r;
    }
    QCOMPARE(perKamp.size(), size_t(45));
    for (int pos = 1; pos <= 9; ++pos) {
        const QString tid = generert.Kampliste[1 + 5 * (pos - 1)].KampTid;
        std::set<QString> lag;
        for (int bane = 1; bane <= 5; ++bane) {
            const KampInfo& k = generert.Kampliste[TiLagRutenett[pos - 1][bane - 1]];
            const GridRad& r = perKamp.at({k.HLag.text(), k.BLag.text()});
            QCOMPARE(r.BaneNr, bane);
            QCOMPARE(r.BaneNavn, std::optional<QString>(QStringLiteral("Bane %1").arg(bane)));
            QCOMPARE(r.KampTid, tid);
            QCOMPARE(r.KampNr, (bane - 1) * 9 + pos);
            QVERIFY(!r.Pos.has_value());
            lag.insert(r.HLag);
            lag.insert(r.BLag);
        }
        QCOMPARE(lag.size(), size_t(10));
    }
    // Court 1's nine slot rows stay as they were written.
    QStringList bane1;
    for (const GridRad& r : rader) {
        if (!r.kilde())
            bane1.append(kort(r));
    }
    QStringList forventet;
    for (int pos = 1; pos <= 9; ++pos) {
        const KampInfo& k = generert.Kampliste[1 + 5 * (pos - 1)];
        forventet.append(QStringLiteral("1 %1 %2 %3-%4 %5")
                             .arg(pos)
                             .arg(k.KampNr)
                             .arg(lagNr(k.HLag), lagNr(k.BLag), k.KampTid));
    }
    QCOMPARE(bane1, forventet);
}

void TestPlassering::waitingMatchesIntoFreeSlots()
{
    // Court 1's E-F moves into the free slot at 09:00; C-D may not, as the
    // waiting A-C holds C at that time. The second phase then places A-C
    // with only two courts in use.
    ScheduleState s;
    s.AntallBaner = 2;
    KampOppsettGrid grid;
    grid.leggTil(gridRad(1, 1, 1, "A", "B", "0900"));
    grid.leggTil(gridRad(1, 2, 3, "C", "D", "0920"));
    grid.leggTil(gridRad(1, 3, 5, "E", "F", "0940"));
    grid.leggTil(gridRad(2, 1, 2, "", "", "0900"));
    grid.leggTil(gridRad(2, 2, 4, "G", "H", "0920"));
    grid.leggTil(gridRad(2, 3, 6, "", "", "0940"));
    grid.leggTil(gridRad(VenteBane, 1, 2, "A", "C", "0900"));
    Plasser_Ventende_Kamper(grid, s, 1, 1);
    const QStringList etter{"1 1 1 A-B 0900", "1 2 3 C-D 0920", "1 3 5 A-C 0940",
                            "2 1 2 E-F 0900", "2 2 4 G-H 0920", "2 3 6 tom 0940"};
    QCOMPARE(kort(grid), etter);

    // With nothing waiting a call changes nothing, not even by a move.
    Plasser_Ventende_Kamper(grid, s, 1, 2);
    QCOMPARE(kort(grid), etter);
}

void TestPlassering::timeGridAddsMissingTimes()
{
    // Court 1's source rows give no time: the added slot gets court 1's
    // position, receives the waiting match and the empty slot's number.
    ScheduleState s;
    s.AntallBaner = 2;
    KampOppsettGrid grid;
    for (const char* tid : {"0900", "0920"}) {
        GridRad kilde = gridRad(1, 0, tid[2] == '0' ? 1 : 3, tid[2] == '0' ? "A" : "C", tid[2] == '0' ? "B" : "D", tid);
        kilde.Status2 = true;
        grid.leggTil(kilde);
    }
    grid.leggTil(gridRad(1, 1, 1, "A", "B", "0900"));
    grid.leggTil(gridRad(1, 2, 3, "C", "D", "0920"));
    grid.leggTil(gridRad(2, 1, 2, "", "", "0900"));
    grid.leggTil(gridRad(VenteBane, 1, 2, "A", "E", "0900"));
    Fyll_Tidsrutenett(grid, s, 1, 1);
    QCOMPARE(kort(grid), (QStringList{"1 - 1 A-B 0900", "1 - 3 C-D 0920", "1 1 1 A-B 0900", "1 2 3 C-D 0920",
                                      "2 1 999 tom 0900", "2 2 2 A-E 0920"}));
    for (const GridRad& r : grid.rader())
        QCOMPARE(r.Pulje, std::optional<int>(1));
}

void TestPlassering::timeGridAppendsTwoRows_data()
{
    QTest::addColumn<QString>("tid1");
    QTest::addColumn<QString>("tid2");
    QTest::addColumn<QString>("ny1");
    QTest::addColumn<QString>("ny2");
    // 20 minutes between matches, a pause of 30 minutes from 12:00.
    QTest::newRow("after the pause that starts at the latest time") << "1140" << "1200" << "1250" << "1310";
    QTest::newRow("the first added time turns at midnight") << "2320" << "2340" << "0000" << "0020";
    QTest::newRow("the last time is midnight") << "2340" << "0000" << "0020" << "0040";
    QTest::newRow("the day runs past midnight") << "2350" << "0010" << "0030" << "0050";
}

void TestPlassering::timeGridAppendsTwoRows()
{
    QFETCH(QString, tid1);
    QFETCH(QString, tid2);
    QFETCH(QString, ny1);
    QFETCH(QString, ny2);
    // No court lacks a time: two rows of slots follow the day's latest time,
    // that of its last position.
    ScheduleState s;
    s.AntallBaner = 2;
    s.Intervall = 20;
    s.Innstillinger.PauseStart = QStringLiteral("1200");
    s.Innstillinger.PauseVarighet = QStringLiteral("30");
    KampOppsettGrid grid;
    grid.leggTil(gridRad(1, 1, 1, "A", "B", tid1));
    grid.leggTil(gridRad(1, 2, 3, "C", "D", tid2));
    grid.leggTil(gridRad(2, 1, 2, "E", "F", tid1));
    grid.leggTil(gridRad(2, 2, 4, "", "", tid2));
    grid.leggTil(gridRad(VenteBane, 2, 4, "C", "E", tid2));
    Fyll_Tidsrutenett(grid, s, 1, 1);
    QCOMPARE(kort(grid), (QStringList{"1 1 1 A-B " + tid1, "1 2 3 C-D " + tid2, "2 1 2 E-F " + tid1,
                                      "2 2 999 tom " + tid2, "1 3 4 C-E " + ny1, "2 3 999 tom " + ny1,
                                      "1 4 999 tom " + ny2, "2 4 999 tom " + ny2}));
}

void TestPlassering::timeSteps_data()
{
    QTest::addColumn<bool>("neste");
    QTest::addColumn<QString>("tid");
    QTest::addColumn<int>("dag");
    QTest::addColumn<int>("intervall");
    QTest::addColumn<QString>("ut");
    // Day 1: pause from 12:00 for 30 minutes. Day 2: pause from 13:00 for
    // 45 minutes, 10 minutes between matches.
    QTest::newRow("1150 + 15") << true << "1150" << 1 << 15 << "1205";
    QTest::newRow("1145 + 15 lands on the pause") << true << "1145" << 1 << 15 << "1200";
    QTest::newRow("pause at equality") << true << "1200" << 1 << 15 << "1245";
    QTest::newRow("three digits") << true << "930" << 1 << 15 << "0945";
    QTest::newRow("2350 + 15 turns at midnight") << true << "2350" << 1 << 15 << "0005";
    QTest::newRow("0 stays") << true << "0" << 1 << 15 << "0000";
    QTest::newRow("steps over the pause") << true << "1150" << 1 << 25 << "1215";
    QTest::newRow("interval 0 keeps the pause") << true << "1200" << 1 << 0 << "1230";
    QTest::newRow("2330 + 90 keeps the hour") << true << "2330" << 1 << 90 << "0100";
    QTest::newRow("minutes above 59 carry") << true << "1075" << 1 << 15 << "1130";
    QTest::newRow("00:05") << true << "5" << 1 << 15 << "0020";
    QTest::newRow("day 2 pause") << true << "1300" << 2 << 15 << "1355";
    QTest::newRow("day 2 ignores day 1's pause") << true << "1200" << 2 << 15 << "1210";
    QTest::newRow("1150 + 30") << false << "1150" << 1 << 30 << "1220";
    QTest::newRow("0945 + 30") << false << "0945" << 1 << 30 << "1015";
    QTest::newRow("2350 + 30 counts on") << false << "2350" << 1 << 30 << "2420";
    QTest::newRow("0955 + 5") << false << "0955" << 1 << 5 << "1000";
    QTest::newRow("930 + 30") << false << "930" << 1 << 30 << "1000";
    QTest::newRow("1075 + 15") << false << "1075" << 1 << 15 << "1130";
    QTest::newRow("day 2 takes its own interval") << false << "1150" << 2 << 15 << "1200";
}

void TestPlassering::timeSteps()
{
    QFETCH(bool, neste);
    QFETCH(QString, tid);
    QFETCH(int, dag);
    QFETCH(int, intervall);
    QFETCH(QString, ut);
    ScheduleState s;
    s.Intervall = intervall;
    s.Innstillinger.PauseStart = QStringLiteral("1200");
    s.Innstillinger.PauseVarighet = QStringLiteral("30");
    s.Innstillinger.PauseStartDag2 = QStringLiteral("1300");
    s.Innstillinger.PauseVarighetDag2 = QStringLiteral("45");
    s.Innstillinger.IntervallDag2 = QStringLiteral("10");
    QCOMPARE(neste ? Neste_Kamptid(s, tid.toInt(), dag) : Legg_Til_Intervall(s, tid, dag), ut);
}

void TestPlassering::emptySlotMarker()
{
    QVERIFY(erTomRute(tomRuteTekst()));
    QCOMPARE(tomRuteTekst(), QStringLiteral("-") + QString(27, ' '));
    for (const QString& navn : {QStringLiteral("-"), QStringLiteral("-Ski IL"), QStringLiteral("--")})
        QVERIFY2(!erTomRute(Tekst30(navn).text()), qPrintable(navn));
    GridRad tom = gridRad(2, 1, 5, "", "", "0900");
    QVERIFY(!kolliderer(tomRuteTekst(), tomRuteTekst(), tom));
    QVERIFY(kolliderer(Tekst30("-").text(), Tekst30("X").text(), gridRad(1, 1, 1, "-", "Y", "0900")));
    QVERIFY_THROWS_EXCEPTION(ScheduleException, hhmmTilMinutter(u""));
}

void TestPlassering::failureKeepsRowsAndSpeaks_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<QString>("tittel");
    QTest::addColumn<QString>("tekst");
    const QString no = "Feil oppstått ifm kampoppsett og kontroll av kamp kollisjoner";
    QTest::newRow("Norsk") << "Norsk" << "Feil ifm Kampkollisjon Dag 1" << no;
    QTest::newRow("Dansk") << "Dansk" << "Fejl ifm Kampkollisjon Dag 1"
                           << "Fejl oppstått ifm Kampprogram og kontroll av kamp kollisjoner";
    QTest::newRow("English") << "English" << "Problem concerning match collision Day 1"
                             << "An error is discovered during control of match collisions";
    QTest::newRow("Chinese") << "Chinese " << "Problem concerning match collision Day 1"
                             << "An error is discovered during control of match collisions";
    QTest::newRow("Svensk") << "Svensk" << "Fel ifm Matchkollision Dag 1"
                            << "Fel observerad ifm matchuppställning och kontroll av match kollisioner";
    QTest::newRow("Finnish") << "Finnish" << "Väärä, jos ottelu 1. päivä"
                             << "Yritä vähentää kurssien määrää, otteluiden asennuksessa havaittuja virheitä ja "
                                "ottelujen törmäysten hallintaa";
    QTest::newRow("other") << "Klingon" << "Feil ifm Kampkollisjon Dag 1" << no;
}

void TestPlassering::failureKeepsRowsAndSpeaks()
{
    QFETCH(QString, sprak);
    QFETCH(QString, tittel);
    QFETCH(QString, tekst);
    // A count past the list's last entry: the rows written before it stay.
    ScheduleState s;
    s.Kampliste.tom();
    s.AntallKamper = KampInfoListe::Siste + 1;
    for (int i = 1; i <= KampInfoListe::Siste; ++i) {
        s.Kampliste[i].KampNr = i;
        s.Kampliste[i].BaneNr = 1;
        s.Kampliste[i].Dag = 1;
    }
    KampOppsettGrid grid;
    ScriptedMessages msg;
    QVERIFY(!Plasser_Kamper_FlereBaner(grid, s, 1, sprak, msg));
    QCOMPARE(grid.antall(), KampInfoListe::Siste);
    QCOMPARE(msg.shown.size(), size_t(1));
    QCOMPARE(msg.last().icon, MsgIcon::None);
    QCOMPARE(msg.last().title, tittel);
    QCOMPARE(msg.last().text, tekst);
}

QTEST_GUILESS_MAIN(TestPlassering)
#include "test_plassering.moc"
