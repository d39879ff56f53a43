// A schedule over two days: the split at the break time with the day-2
// times, the two-day listing with its waiting matches, numbering, return
// setup and print list, the fixed moves, and every pool on every court count
// that two days accept placed without a team twice at one time and without
// a match lost.

#include "app/appstate.h"
#include "database/database.h"
// The data-entry messages in the same unit: each message type has a name of its own.
#include "entry/melding.h"
#include "schedule/flyttkamper.h"
#include "schedule/kampoppsettlagring.h"
#include "schedule/kampoppsettpulje.h"
#include "schedule/kampoppsettrapport.h"
#include "schedule/plasseringsgrid.h"
#include "schedule/tidsrutenett.h"
#include "schedule/todager.h"
#include "support/fixtures.h"
#include "support/kampoppsettopptak.h"
#include "support/opptak.h"

#include <QTest>

#include <algorithm>
#include <map>
#include <set>

using namespace kv;
using kvtest::KampoppsettOpptak;
using kvtest::ScriptedMessages;
using kvtest::TempTournament;

namespace {

QString lagNavn(int nr)
{
    switch (nr) {
    case 3: return QStringLiteral("-Ski IL");
    case 7: return QStringLiteral("-");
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

// A slot row of pool 1 written by hand; an empty team name makes an empty slot.
GridRad rute(int bane, int pos, int kampNr, const QString& h, const QString& b, const QString& tid, int dag = 1)
{
    GridRad r;
    r.Pulje = 1;
    r.BaneNr = bane;
    r.BaneNavn = bane < 90 ? std::optional<QString>(QStringLiteral("B%1").arg(bane)) : std::nullopt;
    r.Pos = pos;
    r.KampNr = kampNr;
    r.HLag = h.isEmpty() ? tomRuteTekst() : Tekst30(h).text();
    r.BLag = b.isEmpty() ? tomRuteTekst() : Tekst30(b).text();
    r.KampTid = tid;
    r.Dag = dag;
    return r;
}

ScheduleState oppsett(int baner)
{
    ScheduleState s;
    s.AntallBaner = baner;
    for (int c = 1; c <= 6; ++c)
        s.Banenavn[static_cast<size_t>(c - 1)] = c <= baner ? QStringLiteral("B%1").arg(c) : QString();
    s.Intervall = 30;
    s.Innstillinger.Intervall = QStringLiteral("30");
    return s;
}

// A row as "court pos match home-away time day".
QString kort(const GridRad& r)
{
    const QString lag = r.tom() ? QStringLiteral("tom") : r.HLag.trimmed() + QLatin1Char('-') + r.BLag.trimmed();
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(r.BaneNr)
        .arg(r.Pos ? QString::number(*r.Pos) : QStringLiteral("-"))
        .arg(r.KampNr)
        .arg(lag, r.KampTid)
        .arg(r.Dag);
}

QStringList kort(const KampOppsettGrid& g)
{
    QStringList ut;
    for (const GridRad& r : g.rader())
        ut << kort(r);
    return ut;
}

QStringList kort(const std::vector<Kampoppsett1Rad>& rader)
{
    QStringList ut;
    for (const Kampoppsett1Rad& r : rader)
        ut << QStringLiteral("%1 %2 %3 %4 %5-%6 %7 %8")
                  .arg(r.PuljeNr)
                  .arg(r.KampNr)
                  .arg(r.BaneNr)
                  .arg(r.BaneNavn1, r.HLag.trimmed(), r.BLag.trimmed(), r.KampTid)
                  .arg(r.Dag);
    return ut;
}

// A match line of the listing: number in three places, four blanks, both
// teams in 28 places each, the empty result column and the time.
QString linje(int nr, const QString& h, const QString& b, const QString& tid)
{
    return QString::number(nr).rightJustified(3) + QStringLiteral("    ") + h.leftJustified(28) + b.leftJustified(28)
           + QStringLiteral("     -     ") + tid;
}

} // namespace

class TestToDager : public QObject {
    Q_OBJECT
private slots:
    void splitAtTheBreakTime();
    void dayTwoTimes_data();
    void dayTwoTimes();
    void splitOfPools_data();
    void splitOfPools();
    void twoDayListing();
    void headingsAndLinesByLanguage();
    void waitingMatchesAndNumbering();
    void fixedMoves_data();
    void fixedMoves();
    void fixedMovesNeverCollide();
    void everyPoolOverTwoDays_data();
    void everyPoolOverTwoDays();
    void aDayOfTwentyFourHoursIsRefused();
    void anEmptySlotDoesNotLengthenTheDay();
    void everyRoadJudgesTheDayAlike_data();
    void everyRoadJudgesTheDayAlike();
};

// Rows at or after the break time go to day 2 (a match at the break time
// included); after midnight the hours 00 to 06 count as 24 to 30, "0700"
// stays where it begins its court, and a time earlier than its court's
// previous one comes a day later ("0700" after "0030" is 3100); day 2 starts
// at its start time with its pause; the print list gets the pool's rows on
// the courts in match-number order.
void TestToDager::splitAtTheBreakTime()
{
    ScheduleState s = oppsett(2);
    s.Innstillinger.BruddDag2 = QStringLiteral("1500");
    s.Innstillinger.StartTidDag2 = 900;
    s.Innstillinger.PauseStartDag2 = QStringLiteral("1430");
    s.Innstillinger.PauseVarighetDag2 = QStringLiteral("30");

    KampOppsettGrid g;
    GridRad kilde = rute(1, 0, 1, "A", "B", "1600");
    kilde.Pos.reset();
    kilde.Status1 = kilde.Status2 = true;
    g.leggTil(kilde);
    g.leggTil(rute(1, 1, 1, "A", "B", "1455"));
    g.leggTil(rute(1, 2, 2, "C", "D", "1500"));
    g.leggTil(rute(2, 2, 3, "E", "F", "1455"));
    g.leggTil(rute(2, 3, 4, "", "", "1500"));
    g.leggTil(rute(1, 3, 5, "G", "H", "0030"));
    g.leggTil(rute(2, 1, 6, "I", "J", "0700"));
    g.leggTil(rute(1, 4, 8, "K", "L", "0700"));
    g.leggTil(rute(VenteBane, 2, 7, "A", "C", "1500"));
    GridRad annen = rute(1, 1, 1, "X", "Y", "1600");
    annen.Pulje = 2;
    g.leggTil(annen);

    const std::vector<Kampoppsett1Rad> kopi = Fordel_Kamper_ToDager(g, s, 1);
    QCOMPARE(kort(g), (QStringList{"1 - 1 A-B 1600 1", "1 1 1 A-B 1455 1", "1 2 2 C-D 0900 2", "2 2 3 E-F 1455 1",
                                   "2 3 4 tom 0900 2", "1 3 5 G-H 1900 2", "2 1 6 I-J 0700 1", "1 4 8 K-L 2530 2",
                                   "99 2 7 A-C 0900 2", "1 1 1 X-Y 1600 1"}));
    QCOMPARE(kort(kopi), (QStringList{"1 1 1 B1 A-B 1455 1", "1 2 1 B1 C-D 0900 2", "1 3 2 B2 E-F 1455 1",
                                      "1 4 2 B2 --- 0900 2", "1 5 1 B1 G-H 1900 2", "1 6 2 B2 I-J 0700 1",
                                      "1 8 1 B1 K-L 2530 2"}));

    // An empty break time reads 0: every row goes to day 2.
    s.Innstillinger.BruddDag2 = QString();
    KampOppsettGrid alle;
    alle.leggTil(rute(1, 1, 1, "A", "B", "0800"));
    alle.leggTil(rute(1, 2, 2, "C", "D", "0830"));
    Fordel_Kamper_ToDager(alle, s, 1);
    QCOMPARE(kort(alle), (QStringList{"1 1 1 A-B 0900 2", "1 2 2 C-D 0930 2"}));
}

void TestToDager::dayTwoTimes_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("pauseStart");
    QTest::addColumn<QString>("pause");
    QTest::addColumn<QStringList>("inn");
    QTest::addColumn<QStringList>("ut");

    QTest::newRow("shifted to the start, distances kept") << 900 << "1430" << "45"
                                                         << QStringList{"1500", "1500", "1535", "1610"}
                                                         << QStringList{"0900", "0900", "0935", "1010"};
    QTest::newRow("a match at the pause start is not moved") << 900 << "1000" << "15"
                                                             << QStringList{"1500", "1600", "1635"}
                                                             << QStringList{"0900", "1000", "1050"};
    QTest::newRow("pause before the start moves every match") << 900 << "0800" << "20"
                                                              << QStringList{"1500", "1530"}
                                                              << QStringList{"0920", "0950"};
    QTest::newRow("pause of no length") << 900 << "0800" << "0" << QStringList{"1500", "1530"}
                                        << QStringList{"0900", "0930"};
    QTest::newRow("day 2 runs on past 2400") << 2300 << "3000" << "0" << QStringList{"1500", "1530", "1600", "1630"}
                                             << QStringList{"2300", "2330", "2400", "2430"};
    QTest::newRow("a start later than its first match") << 1005 << "2400" << "0" << QStringList{"0800", "0830"}
                                                        << QStringList{"1005", "1035"};
    // A continuous day of more than four days writes five digits.
    QTest::newRow("the earliest by number, not by text") << 900 << "2400" << "0" << QStringList{"10100", "9900"}
                                                         << QStringList{"1100", "0900"};
}

void TestToDager::dayTwoTimes()
{
    QFETCH(int, start);
    QFETCH(QString, pauseStart);
    QFETCH(QString, pause);
    QFETCH(QStringList, inn);
    QFETCH(QStringList, ut);

    ScheduleState s = oppsett(1);
    s.Innstillinger.StartTidDag2 = start;
    s.Innstillinger.PauseStartDag2 = pauseStart;
    s.Innstillinger.PauseVarighetDag2 = pause;
    KampOppsettGrid g;
    for (int i = 0; i < inn.size(); ++i)
        g.leggTil(rute(1, i + 1, i + 1, QStringLiteral("H%1").arg(i), QStringLiteral("B%1").arg(i), inn[i], 2));
    // A day-1 row and a row without a time are left alone.
    g.leggTil(rute(1, 9, 9, "X", "Y", "1700", 1));
    g.leggTil(rute(1, 10, 10, "Z", "W", "", 2));
    Juster_Kamptider_Dag2(g, s, 1);
    QStringList faktisk;
    for (const GridRad& r : g.rader())
        faktisk << r.KampTid;
    QCOMPARE(faktisk, ut + QStringList({"1700", ""}));
}

void TestToDager::splitOfPools_data()
{
    QTest::addColumn<int>("lag");
    QTest::addColumn<QString>("bane");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("intervall");
    QTest::addColumn<QString>("brudd");
    QTest::addColumn<QStringList>("kamper"); // print list: "number court time day home-away"

    // 2300, 2330, then 0000 after midnight: read as 2400, at the break.
    QTest::newRow("3 teams on 1 court past midnight")
        << 3 << "A" << 2300 << 30 << "2400"
        << QStringList{"1 1 2300 1 1-2", "2 1 2330 1 3-1", "3 1 0900 2 2-3"};
    // Day 2 from 0900; the match due at the pause start 0930 stays, the next
    // one comes the pause (15) later.
    QTest::newRow("5 teams on 2 courts, pause on day 2")
        << 5 << "A,B" << 1000 << 30 << "1100"
        << QStringList{"1 1 1000 1 1-2",  "2 1 1030 1 5-1",  "3 2 1000 1 3-4",  "4 2 1030 1 2-3",
                       "5 1 0900 2 5-4",  "6 1 0930 2 2-5",  "7 1 1015 2 3-5",  "8 2 0900 2 1-3",
                       "9 2 0930 2 4-1",  "10 2 1015 2 4-2"};
    // The continuous day runs on to 1100 next morning: the times from 0700
    // on come after the night, on day 2, not back on day 1 beside the
    // morning's matches. Day 1 ends at 2130; day 2 keeps the order.
    QTest::newRow("11 teams on 1 court past the next morning")
        << 11 << "A" << 800 << 30 << "2200"
        << QStringList{"1 1 0800 1 1-4", "2 1 0830 1 6-9", "3 1 0900 1 2-5", "4 1 0930 1 7-10", "5 1 1000 1 3-6",
                       "6 1 1030 1 11-8", "7 1 1100 1 4-5", "8 1 1130 1 9-10", "9 1 1200 1 2-3", "10 1 1230 1 10-11",
                       "11 1 1300 1 5-1", "12 1 1330 1 10-6", "13 1 1400 1 4-2", "14 1 1430 1 9-7", "15 1 1500 1 11-4",
                       "16 1 1530 1 10-8", "17 1 1600 1 1-2", "18 1 1630 1 2-11", "19 1 1700 1 3-4", "20 1 1730 1 8-9",
                       "21 1 1800 1 5-10", "22 1 1830 1 1-6", "23 1 1900 1 2-7", "24 1 1930 1 3-8", "25 1 2000 1 4-9",
                       "26 1 2030 1 1-11", "27 1 2100 1 10-2", "28 1 2130 1 8-1", "29 1 0900 2 7-4", "30 1 0930 2 9-3",
                       "31 1 1015 2 5-11", "32 1 1045 2 5-8", "33 1 1115 2 4-10", "34 1 1145 2 1-9", "35 1 1215 2 11-3",
                       "36 1 1245 2 8-2", "37 1 1315 2 6-4", "38 1 1345 2 9-5", "39 1 1415 2 10-3", "40 1 1445 2 11-7",
                       "41 1 1515 2 4-8", "42 1 1545 2 2-9", "43 1 1615 2 3-1", "44 1 1645 2 9-11", "45 1 1715 2 1-10",
                       "46 1 1745 2 6-5", "47 1 1815 2 6-7", "48 1 1845 2 3-7", "49 1 1915 2 5-3", "50 1 1945 2 2-6",
                       "51 1 2015 2 6-11", "52 1 2045 2 7-1", "53 1 2115 2 8-6", "54 1 2145 2 5-7", "55 1 2215 2 7-8"};
    // From 0800 to 1100 next morning in hours.
    QTest::newRow("8 teams on 1 court, 60 minutes")
        << 8 << "A" << 800 << 60 << "2200"
        << QStringList{"1 1 0800 1 2-3", "2 1 0900 1 1-5", "3 1 1000 1 7-4", "4 1 1100 1 6-8", "5 1 1200 1 1-2",
                       "6 1 1300 1 3-4", "7 1 1400 1 5-6", "8 1 1500 1 8-7", "9 1 1600 1 4-1", "10 1 1700 1 5-2",
                       "11 1 1800 1 8-3", "12 1 1900 1 6-7", "13 1 2000 1 4-2", "14 1 2100 1 8-1", "15 1 0900 2 7-5",
                       "16 1 1015 2 3-6", "17 1 1115 2 2-8", "18 1 1215 2 5-4", "19 1 1315 2 6-1", "20 1 1415 2 3-7",
                       "21 1 1515 2 4-8", "22 1 1615 2 2-6", "23 1 1715 2 3-5", "24 1 1815 2 1-7", "25 1 1915 2 4-6",
                       "26 1 2015 2 8-5", "27 1 2115 2 7-2", "28 1 2215 2 1-3"};
    // Each court runs from 0800 to 1000 next morning on its own.
    QTest::newRow("8 teams on 2 courts, 120 minutes")
        << 8 << "A,B" << 800 << 120 << "2200"
        << QStringList{"1 1 0800 1 2-3", "2 1 1000 1 7-4", "3 1 1200 1 1-2", "4 1 1400 1 5-6", "5 1 1600 1 4-1",
                       "6 1 1800 1 8-3", "7 1 2000 1 4-2", "8 2 0800 1 1-5", "9 2 1000 1 6-8", "10 2 1200 1 3-4",
                       "11 2 1400 1 8-7", "12 2 1600 1 5-2", "13 2 1800 1 6-7", "14 2 2000 1 8-1", "15 1 0900 2 7-5",
                       "16 1 1115 2 2-8", "17 1 1315 2 6-1", "18 1 1515 2 4-8", "19 1 1715 2 3-5", "20 1 1915 2 4-6",
                       "21 1 2115 2 7-2", "22 2 0900 2 3-6", "23 2 1115 2 5-4", "24 2 1315 2 3-7", "25 2 1515 2 2-6",
                       "26 2 1715 2 1-7", "27 2 1915 2 8-5", "28 2 2115 2 1-3"};
}

// A few pools end to end: which matches go to day 2 and at what times.
void TestToDager::splitOfPools()
{
    QFETCH(int, lag);
    QFETCH(QString, bane);
    QFETCH(int, start);
    QFETCH(int, intervall);
    QFETCH(QString, brudd);
    QFETCH(QStringList, kamper);

    TempTournament t(1);
    AppState& app = t.state;
    Database& db = app.db();
    db.transaction([&] {
        for (int nr = 1; nr <= lag; ++nr)
            db.exec(QStringLiteral("INSERT INTO SerieTabell (Pulje, Nr, Lag) VALUES (1, ?, ?)"), {nr, QString::number(nr)});
    });
    app.Utdata = QStringLiteral("Skjerm");
    ScheduleSettings& inn = app.schedule.Innstillinger;
    inn.Bane = bane;
    inn.StartTid = start;
    inn.Intervall = QString::number(intervall);
    inn.ToDager = true;
    inn.BruddDag2 = brudd;
    inn.StartTidDag2 = 900;
    inn.PauseStartDag2 = QStringLiteral("0930");
    inn.PauseVarighetDag2 = QStringLiteral("15");
    ScriptedMessages msg;
    KampoppsettOpptak ut;
    Generer_Kampoppsett_Pulje(app, msg, ut);
    QVERIFY(msg.shown.empty());

    QStringList print;
    for (const Row& r : db.query(QStringLiteral("SELECT KampNr, BaneNr, KampTid, Dag, HLag, BLag FROM KampOppsett1 "
                                                "ORDER BY KampNr")))
        print << QStringLiteral("%1 %2 %3 %4 %5-%6")
                     .arg(r.toInt(u"KampNr"))
                     .arg(r.toInt(u"BaneNr"))
                     .arg(r.text(u"KampTid"))
                     .arg(r.toInt(u"Dag"))
                     .arg(r.text(u"HLag").trimmed(), r.text(u"BLag").trimmed());
    QCOMPARE(print, kamper);
}

// Four teams on two courts over two days, end to end: the listing of both
// days, the print list, the grid, and the return setup.
void TestToDager::twoDayListing()
{
    TempTournament t(1);
    AppState& app = t.state;
    leggInnLag(app.db(), 1, 4);
    app.Utdata = QStringLiteral("Skjerm");
    ScheduleSettings& inn = app.schedule.Innstillinger;
    inn.Bane = QStringLiteral("Nord,Sør");
    inn.ToDager = true;
    inn.BruddDag2 = QStringLiteral("1100");
    inn.StartTidDag2 = 930;
    inn.NormalPlussRetur = true;
    ScriptedMessages msg;
    KampoppsettOpptak ut;
    Generer_Kampoppsett_Pulje(app, msg, ut);
    QVERIFY(msg.shown.empty());
    QVERIFY(app.schedule.OppsettLaget);
    QVERIFY(app.schedule.AndreDag);
    QCOMPARE(ut.kall, (QStringList{"tomListe", "Oppsettdata: Pulje :  1,    Antall lag :  4,   Antall kamper :  6"}));

    // 4-1, 2-3 at 1000; 1-3, 2-4 at 1030; 3-4, 1-2 from 1100 on day 2 at 0930.
    const QString l1 = lagNavn(1), l2 = lagNavn(2), l3 = lagNavn(3), l4 = lagNavn(4);
    const QString strek(78, QLatin1Char('-'));
    const QStringList forventet{
        "Normaloppsett:", "", "Returoppsett:", "Bane: Nord",
        // The normal half's times in order (day 1's 1000 and 1030, day 2's
        // 0930) one interval apart from the latest normal time (1030), home
        // and away exchanged.
        linje(1, l1, l4, "1100"), linje(2, l3, l1, "1130"), linje(5, l4, l3, "1200"), strek,
        "Normaloppsett:", "", "Returoppsett:", "Bane: Sør",
        linje(3, l3, l2, "1100"), linje(4, l4, l2, "1130"), linje(6, l2, l1, "1200"), strek,
        "Bane: Nord  (Dag 1)", linje(1, l4, l1, "1000"), linje(2, l1, l3, "1030"),
        "Bane: Sør  (Dag 1)", linje(3, l2, l3, "1000"), linje(4, l2, l4, "1030"),
        "Bane: Nord  (Dag 2)", linje(5, l3, l4, "0930"),
        "Bane: Sør  (Dag 2)", linje(6, l1, l2, "0930"),
    };
    KV_COMPARE_LINES(ut.liste, forventet);
    QCOMPARE(ut.liste[17], QStringLiteral("  1    Lag 4                       Lag 1                            -     1000"));

    QStringList print;
    for (const Row& r : app.db().query(QStringLiteral("SELECT PuljeNr, KampNr, BaneNr, BaneNavn1, HLag, BLag, KampTid, "
                                                      "Dag FROM KampOppsett1 ORDER BY rowid"))) {
        print << QStringLiteral("%1 %2 %3 %4 %5-%6 %7 %8")
                     .arg(r.toInt(u"PuljeNr"))
                     .arg(r.toInt(u"KampNr"))
                     .arg(r.toInt(u"BaneNr"))
                     .arg(r.text(u"BaneNavn1"), r.text(u"HLag").trimmed(), r.text(u"BLag").trimmed(), r.text(u"KampTid"))
                     .arg(r.toInt(u"Dag"));
    }
    QCOMPARE(print, (QStringList{"1 1 1 Nord Lag 4-Lag 1 1000 1", "1 2 1 Nord Lag 1--Ski IL 1030 1",
                                 "1 3 2 Sør Lag 2--Ski IL 1000 1", "1 4 2 Sør Lag 2-Lag 4 1030 1",
                                 "1 5 1 Nord -Ski IL-Lag 4 0930 2", "1 6 2 Sør Lag 1-Lag 2 0930 2"}));

    // The grid keeps its source rows and the numbered slots, with the court
    // names written once day 2 was listed.
    const std::vector<GridRad> grid = Les_KampOppsett_FlereBaner(app.db()).rader();
    int ruter = 0;
    for (const GridRad& r : grid) {
        if (!r.rute())
            continue;
        ++ruter;
        QCOMPARE(r.BaneNavn.value_or(QString()), r.BaneNr == 1 ? QStringLiteral("Nord") : QStringLiteral("Sør"));
    }
    QCOMPARE(ruter, 6);
}

// Court headings in each language (English for the Chinese setting and any
// other text), one blank less before "(" from court 4 on, and lines without
// times when asked for.
void TestToDager::headingsAndLinesByLanguage()
{
    const auto overskrifter = [](const QString& sprak, bool enkel) {
        ScheduleState s = oppsett(4);
        s.Innstillinger.EnkelUtskrift = enkel;
        KampOppsettGrid g;
        for (int c = 1; c <= 4; ++c)
            g.leggTil(rute(c, 1, c, QStringLiteral("H%1").arg(c), QStringLiteral("B%1").arg(c), "1000"));
        g.leggTil(rute(1, 2, 5, "H1", "B1", "1030", 2));
        const ToDagerListe l = Vis_Kampoppsett_ToDager(g, s, 1, 8, sprak);
        return QStringList{l.linjer[0], l.linjer[6], l.linjer[8], l.linjer[1]};
    };
    QCOMPARE(overskrifter(QStringLiteral("Norsk"), false),
             (QStringList{"Bane: B1  (Dag 1)", "Bane: B4 (Dag 1)", "Bane: B1  (Dag 2)", linje(1, "H1", "B1", "1000")}));
    QCOMPARE(overskrifter(QStringLiteral("Dansk"), false).mid(0, 3),
             (QStringList{"Bane: B1  (Dag 1)", "Bane: B4 (Dag 1)", "Bane: B1  (Dag 2)"}));
    QCOMPARE(overskrifter(QStringLiteral("Svensk"), false).mid(0, 3),
             (QStringList{"Bana: B1  (Dag 1)", "Bana: B4 (Dag 1)", "Bana: B1  (Dag 2)"}));
    QCOMPARE(overskrifter(QStringLiteral("Finnish"), false).mid(0, 3),
             (QStringList{"Tuomioistuin: B1  (1. päivä)", "Tuomioistuin: B4 (1. päivä)", "Tuomioistuin: B1  (2. päivä)"}));
    for (const char* sprak : {"English", "Chinese ", "Chinese", "Deutsch"})
        QCOMPARE(overskrifter(QString::fromUtf8(sprak), false).mid(0, 3),
                 (QStringList{"Court: B1  (Day 1)", "Court: B4 (Day 1)", "Court: B1  (Day 2)"}));
    const QString enkel = overskrifter(QStringLiteral("Norsk"), true).last();
    QCOMPARE(enkel.size(), 63);
    QCOMPARE(enkel, linje(1, "H1", "B1", "1000").left(63));
}

// Every waiting match is placed, in order of its position, at the end of the
// next court in turn and round again, one interval after that court's latest
// time of its day and later while one of its teams plays then; the matches
// are numbered by day, court and time, and the empty slots go.
void TestToDager::waitingMatchesAndNumbering()
{
    ScheduleState s = oppsett(2);
    KampOppsettGrid g;
    g.leggTil(rute(1, 1, 1, "A", "B", "0900"));
    g.leggTil(rute(1, 2, 3, "C", "D", "0930"));
    g.leggTil(rute(1, 3, 5, "E", "F", "1000"));
    g.leggTil(rute(2, 1, 2, "C", "E", "0900"));
    g.leggTil(rute(2, 2, 4, "", "", "0930"));
    g.leggTil(rute(2, 3, 6, "A", "D", "1000"));
    g.leggTil(rute(1, 4, 9, "G", "H", "1200", 2)); // day 2: its time does not count for day 1
    g.leggTil(rute(VenteBane, 2, 4, "A", "F", "0930"));
    g.leggTil(rute(VenteBane, 3, 7, "B", "C", "1000"));
    g.leggTil(rute(VenteBane, 1, 8, "D", "F", "0900"));

    const ToDagerListe l = Vis_Kampoppsett_ToDager(g, s, 1, 6, QStringLiteral("Norsk"));
    QCOMPARE(kort(g), (QStringList{"1 1 1 A-B 0900 1", "1 2 2 C-D 0930 1", "1 3 3 E-F 1000 1", "2 1 6 C-E 0900 1",
                                   "2 3 7 A-D 1000 1", "1 4 9 G-H 1200 2", "2 2 8 A-F 1100 1", "1 3 5 B-C 1100 1",
                                   "1 1 4 D-F 1030 1"}));
    QCOMPARE(l.kampoppsett1.size(), size_t(9));
    QCOMPARE(l.linjer.size(), 4 + 9);
}

void TestToDager::fixedMoves_data()
{
    QTest::addColumn<int>("prosedyre");
    QTest::addColumn<int>("baner");
    QTest::addColumn<QStringList>("flytt"); // "match court time day" of each moved match

    // Day 1 steps 30 minutes, day 2 20; the target courts end at 1500 (court
    // 3 at 1530), with an empty slot at 1545 on court 2 of day 2.
    QTest::newRow("57, 12 teams, 3 courts") << 0 << 3 << QStringList{"57 3 1550 2"};
    QTest::newRow("57, 12 teams, 4 courts") << 0 << 4 << QStringList{};
    QTest::newRow("77, 13 teams, 4 courts") << 1 << 4 << QStringList{"77 2 1605 2"};
    QTest::newRow("77, 13 teams, 5 courts") << 1 << 5 << QStringList{};
    QTest::newRow("75, 14 teams, 4 courts") << 2 << 4 << QStringList{"75 2 1530 1"};
    QTest::newRow("57, 14 teams, 5 courts") << 2 << 5 << QStringList{"57 2 1530 1"};
    QTest::newRow("14 teams, 6 courts") << 2 << 6 << QStringList{};
    QTest::newRow("82 and 87, 14 teams, 5 courts") << 3 << 5 << QStringList{"82 1 1520 2", "87 2 1605 2"};
    QTest::newRow("82 and 87, 14 teams, 4 courts") << 3 << 4 << QStringList{};
    QTest::newRow("105, 15 teams, 5 courts") << 4 << 5 << QStringList{"105 2 1530 1"};
    QTest::newRow("105, 15 teams, 6 courts") << 4 << 6 << QStringList{"105 1 1530 1"};
    QTest::newRow("97, 15 teams, 5 courts") << 5 << 5 << QStringList{"97 2 1605 2"};
    QTest::newRow("105 on day 2, 15 teams, 6 courts") << 5 << 6 << QStringList{"105 2 1605 2"};
    QTest::newRow("15 teams, 3 courts") << 5 << 3 << QStringList{};
}

// Each procedure moves its match to the end of its court on its day, one
// interval of that day after the latest time there (an empty slot counts,
// the other day does not), with the court's name; the match keeps its
// position and day.
void TestToDager::fixedMoves()
{
    QFETCH(int, prosedyre);
    QFETCH(int, baner);
    QFETCH(QStringList, flytt);

    ScheduleState s = oppsett(baner);
    s.Innstillinger.IntervallDag2 = QStringLiteral("20");
    KampOppsettGrid g;
    int lag = 0;
    const auto par = [&] {
        lag += 2;
        return std::pair(QStringLiteral("T%1").arg(lag - 1), QStringLiteral("T%1").arg(lag));
    };
    for (int dag = 1; dag <= 2; ++dag) {
        for (int c = 1; c <= 3; ++c) {
            for (const char* tid : {"1400", "1500"}) {
                const auto [h, b] = par();
                g.leggTil(rute(c, g.antall() + 1, 0, h, b, QString::fromLatin1(tid), dag));
            }
        }
    }
    g.leggTil(rute(3, 20, 0, "T91", "T92", "1530", 1));
    g.leggTil(rute(3, 21, 0, "T93", "T94", "1530", 2));
    g.leggTil(rute(2, 22, 0, "", "", "1545", 2));
    // The matches to move stand on court 6 of their day.
    const std::map<int, int> dagFor{{57, 0}, {75, 1}, {77, 2}, {82, 2}, {87, 2}, {97, 2}, {105, 0}};
    for (const auto& [nr, dag] : dagFor) {
        const bool bareDag2 = prosedyre == 0 || prosedyre == 5;
        const int d = dag != 0 ? dag : (bareDag2 ? 2 : 1);
        const auto [h, b] = par();
        g.leggTil(rute(6, 30 + nr, nr, h, b, "0900", d));
    }
    const KampOppsettGrid for_ = g;

    using Prosedyre = void (*)(KampOppsettGrid&, const ScheduleState&, int);
    constexpr Prosedyre prosedyrer[] = {Flytt_Kamp57_12Lag,    Flytt_Kamp77_13Lag,  Flytt_Kamp75_57_14Lag,
                                        Flytt_Kamp82_87_14Lag, Flytt_Kamp105_15Lag, Flytt_Kamp97_105_15Lag};
    prosedyrer[prosedyre](g, s, 1);

    QStringList flyttet;
    const std::vector<GridRad> etter = g.rader();
    const std::vector<GridRad> foran = for_.rader();
    for (size_t i = 0; i < etter.size(); ++i) {
        const GridRad& a = etter[i];
        const GridRad& b = foran[i];
        if (kort(a) == kort(b))
            continue;
        QCOMPARE(a.Pos, b.Pos);
        QCOMPARE(a.HLag, b.HLag);
        QCOMPARE(a.BaneNavn.value_or(QString()), QStringLiteral("B%1").arg(a.BaneNr));
        flyttet << QStringLiteral("%1 %2 %3 %4").arg(a.KampNr).arg(a.BaneNr).arg(a.KampTid).arg(a.Dag);
    }
    QCOMPARE(flyttet, flytt);
}

// A move that would put a team twice at one time, or a second match on the
// target court at one time, is not made.
void TestToDager::fixedMovesNeverCollide()
{
    ScheduleState s = oppsett(3);
    s.Innstillinger.IntervallDag2 = QStringLiteral("30");
    KampOppsettGrid g;
    g.leggTil(rute(3, 1, 1, "A", "B", "1500", 2));
    g.leggTil(rute(1, 2, 2, "C", "X", "1530", 2)); // X plays at the new time
    g.leggTil(rute(2, 3, 57, "X", "Y", "1000", 2));
    Flytt_Kamp57_12Lag(g, s, 1);
    QCOMPARE(kort(g).last(), QStringLiteral("2 3 57 X-Y 1000 2"));

    // A day-1 match moved by a day-2 move keeps its day: court 3 of day 1
    // already plays at the new time.
    KampOppsettGrid h;
    h.leggTil(rute(3, 1, 1, "A", "B", "1500", 2));
    h.leggTil(rute(3, 2, 2, "C", "D", "1530", 1));
    h.leggTil(rute(2, 3, 57, "X", "Y", "1000", 1));
    Flytt_Kamp57_12Lag(h, s, 1);
    QCOMPARE(kort(h).last(), QStringLiteral("2 3 57 X-Y 1000 1"));

    // No slot row with the number: nothing happens.
    KampOppsettGrid tom;
    tom.leggTil(rute(3, 1, 1, "A", "B", "1500", 2));
    Flytt_Kamp57_12Lag(tom, s, 1);
    QCOMPARE(kort(tom), QStringList{"3 1 1 A-B 1500 2"});
}

void TestToDager::everyPoolOverTwoDays_data()
{
    QTest::addColumn<int>("lag");
    QTest::addColumn<int>("baner");
    QTest::addColumn<bool>("retur");
    QTest::addColumn<bool>("lang");
    for (int lag = 2; lag <= 15; ++lag) {
        for (int baner = 1; baner <= 6; ++baner) {
            if (lag < 6 && baner > 2)
                continue; // the driver reads two courts at most
            if (toDagerAvvisning(lag, baner, QStringLiteral("Norsk")) || (lag == 14 && baner == 2))
                continue;
            for (bool retur : {false, true}) {
                for (bool lang : {false, true})
                    QTest::addRow("%d lag %d baner%s%s", lag, baner, retur ? " retur" : "", lang ? " lang" : "")
                        << lag << baner << retur << lang;
            }
        }
    }
}

// Through the driver to the listing: every match of the list is listed once
// on a court and copied once into the print list; on either day no team
// plays twice and no court holds two matches at once (a court's or a team's
// next match starts at least one interval later); day 2 begins at its start
// time. Besides short days split in the middle, long days: intervals that
// carry each court's continuous day past midnight (some 20 hours), with the
// break early on day 1, so that day 2 runs into the night.
void TestToDager::everyPoolOverTwoDays()
{
    QFETCH(int, lag);
    QFETCH(int, baner);
    QFETCH(bool, retur);
    QFETCH(bool, lang);

    TempTournament t(1);
    AppState& app = t.state;
    leggInnLag(app.db(), 1, 15);
    app.db().exec(QStringLiteral("DELETE FROM SerieTabell WHERE Nr > ?"), {lag});
    app.Utdata = QStringLiteral("Skjerm");
    ScheduleSettings& inn = app.schedule.Innstillinger;
    inn.Bane = QStringLiteral("1,2,3,4,5,6").left(2 * baner - 1);
    inn.ToDager = true;
    inn.Returoppsett = retur;
    inn.NormalPlussRetur = retur;
    inn.StartTid = 800;
    const int kamper = lag == 2 ? 3 : lag * (lag - 1) / 2;
    const int perBane = (kamper + baner - 1) / baner;
    const int intervall = !lang ? (baner == 1 ? 5 : 10)
                                : std::clamp(20 * 60 / std::max(perBane - 1, 1) / 5 * 5, 10, 15 * 60);
    inn.Intervall = QString::number(intervall);
    inn.PauseStart = QStringLiteral("1000");
    inn.PauseVarighet = QStringLiteral("20");
    const int midt = 8 * 60 + (kamper / baner / 2) * intervall;
    inn.BruddDag2 = lang ? QStringLiteral("1100") : minutterTilHhmm(midt);
    inn.StartTidDag2 = 900;
    inn.IntervallDag2 = QString::number(intervall);
    inn.PauseStartDag2 = QStringLiteral("0930");
    inn.PauseVarighetDag2 = QStringLiteral("15");

    ScriptedMessages msg;
    KampoppsettOpptak ut;
    Generer_Kampoppsett_Pulje(app, msg, ut);
    QCOMPARE(msg.shown.size(), size_t(lag == 2 ? 1 : 0));
    const ScheduleState& s = app.schedule;
    QVERIFY(s.OppsettLaget);
    QCOMPARE(s.AntallKamper, kamper);

    std::multiset<std::pair<QString, QString>> liste;
    for (int i = 1; i <= s.AntallKamper; ++i)
        liste.insert({s.Kampliste[i].HLag.text(), s.Kampliste[i].BLag.text()});

    std::multiset<std::pair<QString, QString>> plassert;
    std::map<std::pair<int, int>, std::set<QString>> lagPaTid;
    std::map<std::pair<int, int>, std::set<int>> banePaTid;
    std::map<std::pair<int, int>, std::vector<int>> tiderPaBane;
    std::map<std::pair<int, QString>, std::vector<int>> tiderForLag;
    int forsteDag2 = 24 * 60 * 2;
    for (const GridRad& r : Les_KampOppsett_FlereBaner(app.db()).rader()) {
        if (!r.rute())
            continue;
        QVERIFY2(r.BaneNr >= 1 && r.BaneNr <= baner, qPrintable(kort(r)));
        QVERIFY2(!r.tom(), qPrintable(kort(r)));
        QVERIFY(r.Pulje == 1);
        plassert.insert({r.HLag, r.BLag});
        const int tid = hhmmTilMinutter(r.KampTid);
        for (const QString& navn : {r.HLag, r.BLag})
            QVERIFY2(lagPaTid[std::pair(r.Dag, tid)].insert(navn).second,
                     qPrintable(QStringLiteral("team twice: ") + kort(r)));
        QVERIFY2(banePaTid[std::pair(r.Dag, tid)].insert(r.BaneNr).second,
                 qPrintable(QStringLiteral("court twice: ") + kort(r)));
        tiderPaBane[std::pair(r.Dag, r.BaneNr)].push_back(tid);
        for (const QString& navn : {r.HLag, r.BLag})
            tiderForLag[std::pair(r.Dag, navn)].push_back(tid);
        if (r.Dag == 2)
            forsteDag2 = std::min(forsteDag2, tid);
    }
    QVERIFY(plassert == liste);
    const auto hverForSeg = [&](std::vector<int>& tider) {
        std::sort(tider.begin(), tider.end());
        return std::adjacent_find(tider.begin(), tider.end(), [&](int a, int b) { return b - a < intervall; })
               == tider.end();
    };
    for (auto& [nokkel, tider] : tiderPaBane)
        QVERIFY2(hverForSeg(tider), qPrintable(QStringLiteral("court %1 on day %2").arg(nokkel.second).arg(nokkel.first)));
    for (auto& [nokkel, tider] : tiderForLag)
        QVERIFY2(hverForSeg(tider), qPrintable(nokkel.second.trimmed() + QStringLiteral(" on day %1").arg(nokkel.first)));
    if (s.AndreDag)
        QCOMPARE(forsteDag2, 9 * 60);

    QCOMPARE(app.db().scalar(QStringLiteral("SELECT COUNT(*) FROM KampOppsett1 WHERE PuljeNr = 1")).toInt(), kamper);
    // The day listings follow the return setup: one line per match.
    const qsizetype dag1 = ut.liste.indexOf(QStringLiteral("Bane: 1  (Dag 1)"));
    QVERIFY(retur ? dag1 > 0 : dag1 == 0);
    int kamplinjer = 0;
    for (const QString& l : ut.liste.mid(dag1))
        kamplinjer += l.contains(QLatin1String("     -     ")) ? 1 : 0;
    QCOMPARE(kamplinjer, kamper);

    // The return setup lists every match once, home and away exchanged, and
    // never puts a team or a court twice at one time.
    std::multiset<std::pair<QString, QString>> returKamper;
    std::map<QString, std::set<QString>> lagPaReturtid;
    std::map<QString, std::set<QString>> banePaReturtid;
    QString bane;
    for (const QString& l : ut.liste.mid(0, std::max<qsizetype>(dag1, 0))) {
        if (l.startsWith(QLatin1String("Bane: "))) {
            bane = l;
            continue;
        }
        if (!l.contains(QLatin1String("     -     ")))
            continue;
        QVERIFY2(!l.left(3).trimmed().isEmpty(), qPrintable(QStringLiteral("an empty slot in return: ") + l));
        const QString h = l.mid(7, 28).trimmed();
        const QString b = l.mid(35, 28).trimmed();
        const QString tid = l.mid(74).trimmed();
        returKamper.insert({b, h});
        for (const QString& navn : {h, b})
            QVERIFY2(lagPaReturtid[tid].insert(navn).second, qPrintable(QStringLiteral("team twice in return: ") + l));
        QVERIFY2(banePaReturtid[tid].insert(bane).second, qPrintable(QStringLiteral("court twice in return: ") + l));
    }
    if (retur) {
        std::multiset<std::pair<QString, QString>> kortListe;
        for (const auto& [h, b] : liste)
            kortListe.insert({h.left(28).trimmed(), b.left(28).trimmed()});
        QVERIFY(returKamper == kortListe);
    }
}

// A day of a two-day schedule that would last 24 hours or more from its start
// (15 teams on one court every 30 minutes, day 1 broken at 1500: 95 matches
// on day 2) is refused before anything is written, in the interface
// language; the schedule stored before stays as it was.
void TestToDager::aDayOfTwentyFourHoursIsRefused()
{
    TempTournament t(1);
    AppState& app = t.state;
    leggInnLag(app.db(), 1, 15);
    app.Utdata = QStringLiteral("Skjerm");
    app.Sprak = QStringLiteral("English");
    ScheduleSettings& inn = app.schedule.Innstillinger;
    inn.Bane = QStringLiteral("1,2,3");
    inn.ToDager = true;
    inn.StartTid = 1000;
    inn.Intervall = QStringLiteral("30");
    inn.BruddDag2 = QStringLiteral("1500");
    inn.StartTidDag2 = 1000;
    inn.IntervallDag2 = QStringLiteral("30");
    ScriptedMessages msg;
    KampoppsettOpptak ut;
    Generer_Kampoppsett_Pulje(app, msg, ut);
    QVERIFY(msg.shown.empty());
    QVERIFY(app.schedule.OppsettLaget);
    const auto lagret = [&] {
        QStringList rader;
        for (const char* tabell : {"KampOppsett_FlereBaner", "KampOppsett1"}) {
            for (const Row& r : app.db().query(QStringLiteral("SELECT * FROM ") + QLatin1String(tabell)))
                rader << r.text(u"KampTid") + r.text(u"HLag");
        }
        return rader;
    };
    const QStringList for_ = lagret();
    QVERIFY(!for_.isEmpty());

    for (const QString& utdata : {QStringLiteral("Skjerm"), QStringLiteral("Printer")}) {
        app.Utdata = utdata;
        inn.Bane = QStringLiteral("1");
        msg.shown.clear();
        ut.nullstill();
        Generer_Kampoppsett_Pulje(app, msg, ut);
        QCOMPARE(msg.shown.size(), size_t(1));
        QCOMPARE(msg.last().icon, MsgIcon::Critical);
        QCOMPARE(msg.last().title, QStringLiteral("Competition setup not possible!"));
        QVERIFY2(msg.last().text.startsWith(QStringLiteral("Day 2 lasts a day (24 hours) or more")),
                 qPrintable(msg.last().text));
        QVERIFY(!app.schedule.OppsettLaget);
        QCOMPARE(lagret(), for_);
    }
}

// Only matches make a day long: 11 teams on two courts every 60 minutes from
// 1000, broken at 1500, play day 2 from 1000 to 3300 (23 hours); the empty
// slots the placement leaves behind them (up to 3400) are no match. The
// schedule is made for the listing, the printer and the stored setup alike.
void TestToDager::anEmptySlotDoesNotLengthenTheDay()
{
    TempTournament t(1);
    AppState& app = t.state;
    leggInnLag(app.db(), 1, 11);
    app.Sprak = QStringLiteral("English");
    ScheduleSettings& inn = app.schedule.Innstillinger;
    inn.Bane = QStringLiteral("1,2");
    inn.ToDager = true;
    inn.StartTid = 1000;
    inn.Intervall = QStringLiteral("60");
    inn.BruddDag2 = QStringLiteral("1500");
    inn.StartTidDag2 = 1000;
    for (const QString& utdata : {QStringLiteral("Skjerm"), QStringLiteral("Printer"), QStringLiteral("Lagre")}) {
        app.Utdata = utdata;
        ScriptedMessages msg;
        KampoppsettOpptak ut;
        Slett_Kampoppsett_Tabeller(app.db());
        Generer_Kampoppsett_Pulje(app, msg, ut);
        QVERIFY2(msg.shown.empty(), qPrintable(utdata + QStringLiteral(": ") + msg.texts().join(QLatin1Char(' '))));
        QVERIFY2(app.schedule.OppsettLaget, qPrintable(utdata));
        QCOMPARE(app.db().scalar(QStringLiteral("SELECT MAX(KampTid) FROM KampOppsett1 WHERE HLag NOT LIKE '-%'"))
                     .toString(),
                 QStringLiteral("3300"));
    }
}

QTEST_GUILESS_MAIN(TestToDager)
// Long two-day schedules on each road: the listing ("Vis Kampoppsett"), the
// printed match order and the stored setup a report builds. On each road the
// schedule is either refused, leaving nothing stored, or every match it
// stores (the grid and the print list) lies within 24 hours of its day's
// start; and every road gives the same verdict as the listing.
void TestToDager::everyRoadJudgesTheDayAlike_data()
{
    QTest::addColumn<int>("lag");
    QTest::addColumn<QString>("baner");
    QTest::addColumn<int>("intervall");
    QTest::addColumn<QString>("brudd");
    QTest::addColumn<int>("start2");
    QTest::newRow("14 teams on 5 courts every 90") << 14 << "1,2,3,4,5" << 90 << "1500" << 1000;
    QTest::newRow("11 teams on 2 courts every 60") << 11 << "1,2" << 60 << "1500" << 1000;
    QTest::newRow("12 teams on 4 courts every 90, break 1200") << 12 << "1,2,3,4" << 90 << "1200" << 1000;
    QTest::newRow("14 teams on 6 courts every 90, day 2 from 2200") << 14 << "1,2,3,4,5,6" << 90 << "1500" << 2200;
    QTest::newRow("15 teams on 1 court every 30") << 15 << "1" << 30 << "1500" << 1000;
    QTest::newRow("13 teams on 4 courts every 30") << 13 << "1,2,3,4" << 30 << "1500" << 1000;
}

void TestToDager::everyRoadJudgesTheDayAlike()
{
    QFETCH(int, lag);
    QFETCH(QString, baner);
    QFETCH(int, intervall);
    QFETCH(QString, brudd);
    QFETCH(int, start2);
    std::optional<bool> listingen;
    for (const QString& vei : {QStringLiteral("Skjerm"), QStringLiteral("Printer"), QStringLiteral("Lagre")}) {
        TempTournament t(1);
        AppState& app = t.state;
        leggInnLag(app.db(), 1, lag);
        app.Sprak = QStringLiteral("English");
        ScheduleSettings& inn = app.schedule.Innstillinger;
        inn.Bane = baner;
        inn.ToDager = true;
        inn.StartTid = 1000;
        inn.Intervall = QString::number(intervall);
        inn.BruddDag2 = brudd;
        inn.StartTidDag2 = start2;
        ScriptedMessages msg;
        KampoppsettOpptak ut;
        if (vei == QLatin1String("Lagre")) {
            app.Utdata = QStringLiteral("Skjerm");
            byggKampoppsettForRapport(app, msg, ut, 1, 1);
        } else {
            app.Utdata = vei;
            Generer_Kampoppsett_Pulje(app, msg, ut);
        }
        const bool laget = app.schedule.OppsettLaget;
        QVERIFY2(laget || msg.shown.size() == 1, qPrintable(vei));
        if (!listingen)
            listingen = laget;
        QVERIFY2(laget == *listingen, qPrintable(vei + QStringLiteral(" judges otherwise than the listing")));
        if (!laget)
            continue;
        const auto innenfor = [&](const QString& tid, int dag, const QString& hvor) {
            const int hhmm = dag == 2 ? start2 : 1000;
            const int m = hhmmTilMinutter(tid);
            QVERIFY2(m < 60 * (hhmm / 100) + hhmm % 100 + 24 * 60,
                     qPrintable(QStringLiteral("%1: %2 at %3 on day %4").arg(vei, hvor, tid).arg(dag)));
        };
        for (const GridRad& r : Les_KampOppsett_FlereBaner(app.db()).rader()) {
            if (r.rute() && r.Pos.value_or(0) > 0 && r.BaneNr >= 1 && r.BaneNr <= 6 && !r.tom())
                innenfor(r.KampTid, r.Dag, QStringLiteral("grid"));
        }
        for (const Row& r : app.db().query(QStringLiteral("SELECT KampTid, Dag, HLag FROM KampOppsett1"))) {
            if (!erTomRute(r.text(u"HLag")))
                innenfor(r.text(u"KampTid"), r.toInt(u"Dag"), QStringLiteral("print list"));
        }
    }
}

#include "test_todager.moc"
