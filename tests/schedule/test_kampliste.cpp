// The match list itself: fixed-length names, dealing the courts, the return
// swap, the bounds of the list, and the start times court by court.

#include "schedule/kamptider.h"
#include "app/schedulestate.h"
#include "schedule/kampliste.h"

#include <QTest>

#include <climits>
#include <functional>

using namespace kv;

namespace {

// A list of `kamper` named matches ("H1"-"B1", …), dealt to `baner` courts.
ScheduleState liste(int kamper, int baner)
{
    // Builds the list from scratch. Each match i is named "H<i>" against "B<i>", and Fordel_Baner
    // then numbers the matches and deals the courts, so callers get a list that is already
    // numbered and has its courts.
    ScheduleState s;
    // Clearing first means entries beyond `kamper` hold blank names and no number. Tests that look
    // past the last match rely on that.
    s.Kampliste.tom();
    s.AntallKamper = kamper;
    s.AntallBaner = baner;
    for (int i = 1; i <= kamper; ++i) {
        s.Kampliste[i].HLag = QStringLiteral("H%1").arg(i);
        s.Kampliste[i].BLag = QStringLiteral("B%1").arg(i);
    }
    // With a court count outside 1 to 6, this call numbers nothing and deals nothing (see
    // courtCountOutsideOneToSixWritesNothing).
    Fordel_Baner(s);
    return s;
}

// Court numbers of matches `fra` to `til`, both ends included, in list order.
QList<int> baner(const ScheduleState& s, int fra, int til)
{
    QList<int> out;
    for (int i = fra; i <= til; ++i)
        out.append(s.Kampliste[i].BaneNr);
    return out;
}

// Only matches 1 to AntallKamper are read. A match with no time gives an empty string, so three
// untimed matches joined by blanks read as two blanks.
QStringList tider(const ScheduleState& s)
{
    QStringList out;
    for (int i = 1; i <= s.AntallKamper; ++i)
        out.append(s.Kampliste[i].KampTid);
    return out;
}

// Returns the number of a thrown ScheduleException, or 0 when `f` returns normally. Any other
// exception is not caught here.
int feilNr(const std::function<void()>& f)
{
    try {
        f();
    } catch (const ScheduleException& e) {
        return e.number();
    }
    return 0;
}

} // namespace

class TestKampliste : public QObject {
    Q_OBJECT
private slots:
    void namesAreThirtyCharacters();
    void courtsDealtInTurn_data();
    void courtsDealtInTurn();
    void courtCountOutsideOneToSixWritesNothing();
    void splitModeByFirstPoolMatches_data();
    void splitModeByFirstPoolMatches();
    void splitModeWithoutNumberStopsAtFirstMatch();
    void listNeverWritesPastItsLastEntry();
    void returnSwapExchangesNamesOnly();
    void clearingKeepsNumbersAndCourts();
    void startTimesPerCourt_data();
    void startTimesPerCourt();
    void badPauseFieldsStopTheTiming();
    void matchOnUnknownCourtGetsNoTime();
};

// A new name is thirty blanks. Longer text is cut to its first thirty characters, and shorter text
// is padded on the right with blanks; trimmed() gives the name without that padding.
void TestKampliste::namesAreThirtyCharacters()
{
    KampInfo k;
    QCOMPARE(k.HLag.text(), QString(30, ' '));
    k.HLag = QString(40, 'x') + "y";
    QCOMPARE(k.HLag.text(), QString(30, 'x'));
    k.BLag = QStringLiteral("Ålesund IL");
    QCOMPARE(k.BLag.text(), QStringLiteral("Ålesund IL") + QString(20, ' '));
    QCOMPARE(k.BLag.trimmed(), QStringLiteral("Ålesund IL"));
}

// Match i goes to court ((i-1) mod courts)+1. With 4 courts, match 45 gives 44 mod 4 = 0, so court
// 1; match 91 gives 90 mod 4 = 2, so court 3.
void TestKampliste::courtsDealtInTurn_data()
{
    QTest::addColumn<int>("courts");
    QTest::addColumn<QList<int>>("first12");
    QTest::addColumn<int>("m45");
    QTest::addColumn<int>("m91");
    QTest::addColumn<int>("m105");
    QTest::newRow("1") << 1 << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1} << 1 << 1 << 1;
    QTest::newRow("2") << 2 << QList<int>{1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2} << 1 << 1 << 1;
    QTest::newRow("3") << 3 << QList<int>{1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3} << 3 << 1 << 3;
    QTest::newRow("4") << 4 << QList<int>{1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4} << 1 << 3 << 1;
    QTest::newRow("5") << 5 << QList<int>{1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2} << 5 << 1 << 5;
    QTest::newRow("6") << 6 << QList<int>{1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6} << 3 << 1 << 3;
}

void TestKampliste::courtsDealtInTurn()
{
    QFETCH(int, courts);
    QFETCH(QList<int>, first12);
    QFETCH(int, m45);
    QFETCH(int, m91);
    QFETCH(int, m105);
    const ScheduleState s = liste(105, courts);
    QCOMPARE(baner(s, 1, 12), first12);
    QCOMPARE(s.Kampliste[45].BaneNr, m45);
    QCOMPARE(s.Kampliste[91].BaneNr, m91);
    QCOMPARE(s.Kampliste[105].BaneNr, m105);
    for (int i = 1; i <= 105; ++i)
        QCOMPARE(s.Kampliste[i].KampNr, i);
    // Only 105 matches exist, so entry 106 keeps the 0 that clearing left.
    QCOMPARE(s.Kampliste[106].KampNr, 0);
}

void TestKampliste::courtCountOutsideOneToSixWritesNothing()
{
    // Court counts of 0, 7 and -1 leave match numbers at 0 as well as court numbers, not just the
    // courts.
    for (int courts : {0, 7, -1}) {
        ScheduleState s = liste(10, courts);
        for (int i = 1; i <= 10; ++i) {
            QCOMPARE(s.Kampliste[i].KampNr, 0);
            QCOMPARE(s.Kampliste[i].BaneNr, 0);
        }
    }
    // No matches: nothing to number, nothing to swap.
    ScheduleState s = liste(0, 3);
    // With no matches the swap touches nothing, so entry 1 stays unnumbered and blank.
    Bytt_Hjemme_Borte(s);
    QCOMPARE(s.Kampliste[1].KampNr, 0);
    QCOMPARE(s.Kampliste[1].HLag.trimmed(), QString());
}

// In split mode the first Kamper1 matches go to court 1 and the rest to court 2. The text is
// trimmed and the count is held between 0 and the number of matches, so "50" of 36 gives 36.
// AntallBaner plays no part.
void TestKampliste::splitModeByFirstPoolMatches_data()
{
    QTest::addColumn<QString>("kamper1");
    QTest::addColumn<int>("courts");
    QTest::addColumn<int>("onCourt1");
    QTest::newRow("10 of 36") << "10" << 3 << 10;
    QTest::newRow("blanks around") << " 10 " << 3 << 10;
    QTest::newRow("zero") << "0" << 3 << 0;
    QTest::newRow("negative") << "-4" << 3 << 0;
    QTest::newRow("all") << "36" << 3 << 36;
    QTest::newRow("more than all") << "50" << 3 << 36;
    QTest::newRow("court count ignored (0)") << "12" << 0 << 12;
    QTest::newRow("court count ignored (9)") << "12" << 9 << 12;
}

void TestKampliste::splitModeByFirstPoolMatches()
{
    QFETCH(QString, kamper1);
    QFETCH(int, courts);
    QFETCH(int, onCourt1);
    ScheduleState s;
    s.Kampliste.tom();
    s.AntallKamper = 36;
    s.AntallBaner = courts;
    s.Innstillinger.ToPuljerDelt = true;
    s.Innstillinger.Kamper1 = kamper1;
    Fordel_Baner(s);
    for (int i = 1; i <= 36; ++i) {
        QCOMPARE(s.Kampliste[i].KampNr, i);
        QCOMPARE(s.Kampliste[i].BaneNr, i <= onCourt1 ? 1 : 2);
    }
}

// The split count must parse as a whole number. Empty text, letters and "1 0" throw TypeMismatch
// after match 1 has its number but before it has a court, and match 2 is never reached.
void TestKampliste::splitModeWithoutNumberStopsAtFirstMatch()
{
    for (const QString& text : {QString(), QStringLiteral("ti"), QStringLiteral("1 0")}) {
        ScheduleState s;
        s.Kampliste.tom();
        s.AntallKamper = 36;
        s.Innstillinger.ToPuljerDelt = true;
        s.Innstillinger.Kamper1 = text;
        QCOMPARE(feilNr([&] { Fordel_Baner(s); }), int(ScheduleError::TypeMismatch));
        QCOMPARE(s.Kampliste[1].KampNr, 1);
        QCOMPARE(s.Kampliste[1].BaneNr, 0);
        QCOMPARE(s.Kampliste[2].KampNr, 0);
    }
}

// The list has entries up to 110. With 112 matches, entries 1 to 110 are numbered and the next
// write throws SubscriptOutOfRange. Indexes 111 and -1 throw in the same way, and so does the swap
// when AntallKamper is past the end.
void TestKampliste::listNeverWritesPastItsLastEntry()
{
    ScheduleState s;
    s.Kampliste.tom();
    s.AntallKamper = 112;
    s.AntallBaner = 2;
    QCOMPARE(feilNr([&] { Fordel_Baner(s); }), int(ScheduleError::SubscriptOutOfRange));
    QCOMPARE(s.Kampliste[110].KampNr, 110);
    QCOMPARE(feilNr([&] { s.Kampliste[111]; }), int(ScheduleError::SubscriptOutOfRange));
    QCOMPARE(feilNr([&] { s.Kampliste[-1]; }), int(ScheduleError::SubscriptOutOfRange));
    QCOMPARE(feilNr([&] { Bytt_Hjemme_Borte(s); }), int(ScheduleError::SubscriptOutOfRange));
}

// The swap exchanges only the two name fields of matches 1 to AntallKamper. Team numbers, match
// number, court and time stay put, and a second swap restores the first order.
void TestKampliste::returnSwapExchangesNamesOnly()
{
    ScheduleState s = liste(3, 2);
    s.Kampliste[2].HLag = QString(30, 'L');
    s.Kampliste[2].BLag = QStringLiteral("Bø");
    s.Kampliste[2].HLagNr = 7;
    s.Kampliste[2].BLagNr = 9;
    s.Kampliste[2].KampTid = QStringLiteral("1030");
    Bytt_Hjemme_Borte(s);
    const KampInfo& k = s.Kampliste[2];
    QCOMPARE(k.HLag.text(), QStringLiteral("Bø") + QString(28, ' '));
    QCOMPARE(k.BLag.text(), QString(30, 'L'));
    QCOMPARE(k.HLagNr, 7);
    QCOMPARE(k.BLagNr, 9);
    QCOMPARE(k.KampNr, 2);
    QCOMPARE(k.BaneNr, 2);
    QCOMPARE(k.KampTid, QStringLiteral("1030"));
    QCOMPARE(s.Kampliste[3].HLag.trimmed(), QStringLiteral("B3"));
    // Entry 4 lies past AntallKamper = 3, so its blank home name stays blank after the swap.
    QCOMPARE(s.Kampliste[4].HLag.trimmed(), QString()); // beyond the list
    Bytt_Hjemme_Borte(s);
    QCOMPARE(s.Kampliste[2].HLag.text(), QString(30, 'L'));
    QCOMPARE(s.Kampliste[3].HLag.trimmed(), QStringLiteral("H3"));
}

// tom(false) leaves times alone. tom() blanks the names and resets match number, time, day and
// manual court, but keeps the team numbers and the dealt court. Entry 0 is never touched by
// either.
void TestKampliste::clearingKeepsNumbersAndCourts()
{
    ScheduleState s = liste(5, 2);
    s.Kampliste[3].HLagNr = 4;
    s.Kampliste[3].KampTid = QStringLiteral("1000");
    s.Kampliste[3].Dag = 2;
    s.Kampliste[3].BaneNrManuell = 3;
    s.Kampliste[0].HLag = QStringLiteral("spare");
    s.Kampliste.tom(false);
    QCOMPARE(s.Kampliste[3].KampTid, QStringLiteral("1000"));
    s.Kampliste.tom();
    const KampInfo& k = s.Kampliste[3];
    QCOMPARE(k.KampNr, 0);
    QCOMPARE(k.HLag.text(), QString(30, ' '));
    QCOMPARE(k.KampTid, QString());
    QCOMPARE(k.Dag, 0);
    QCOMPARE(k.BaneNrManuell, 0);
    QCOMPARE(k.HLagNr, 4);
    QCOMPARE(k.BaneNr, 1);
    QCOMPARE(s.Kampliste[0].HLag.trimmed(), QStringLiteral("spare"));
}

// Times are HHMM numbers, and each court runs its own clock. On one court from 1000 every 30
// minutes with a 60-minute pause at 1200, the match after 1200 comes 30 + 60 minutes later, at
// 1330.
void TestKampliste::startTimesPerCourt_data()
{
    QTest::addColumn<int>("matches");
    QTest::addColumn<int>("courts");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("interval");
    QTest::addColumn<QString>("pauseStart");
    QTest::addColumn<QString>("pauseLength");
    QTest::addColumn<QString>("times");

    QTest::newRow("one court, pause at a due time")
        << 7 << 1 << 1000 << 30 << "1200" << "60" << "1000 1030 1100 1130 1200 1330 1400";
    QTest::newRow("pause between due times")
        << 7 << 1 << 1000 << 30 << "1215" << "60" << "1000 1030 1100 1130 1200 1230 1400";
    QTest::newRow("three courts, pause after the last")
        << 9 << 3 << 1000 << 30 << "1200" << "60" << "1000 1000 1000 1030 1030 1030 1100 1100 1100";
    QTest::newRow("two courts, each its own pause")
        << 12 << 2 << 1100 << 30 << "1200" << "30"
        << "1100 1100 1130 1130 1200 1200 1300 1300 1330 1330 1400 1400";
    QTest::newRow("pause at the start") << 3 << 1 << 1000 << 30 << "1000" << "60" << "1000 1130 1200";
    QTest::newRow("pause before the start") << 3 << 1 << 1000 << 30 << "0900" << "60" << "1000 1030 1100";
    QTest::newRow("pause of no length") << 3 << 1 << 1000 << 30 << "1030" << "0" << "1000 1030 1100";
    QTest::newRow("0930") << 2 << 1 << 930 << 30 << "1200" << "0" << "0930 1000";
    QTest::newRow("0045") << 2 << 1 << 45 << 30 << "1200" << "0" << "0045 0115";
    QTest::newRow("0005") << 2 << 1 << 5 << 30 << "1200" << "0" << "0005 0035";
    QTest::newRow("midnight, 30") << 2 << 1 << 2330 << 30 << "1200" << "0" << "2330 0000";
    // Past midnight the clock wraps. 2330 plus 90 minutes is 0100, and a 3000-minute step drops
    // two whole days (2880) and adds the remaining 120 minutes: 0130.
    QTest::newRow("midnight, 90 keeps the hour") << 3 << 1 << 2330 << 90 << "1200" << "0" << "2330 0100 0230";
    QTest::newRow("midnight, a step of days") << 2 << 1 << 2330 << 3000 << "1200" << "0" << "2330 0130";
    // A start of 2400 is written as given. The next time on the same court is 30 minutes on, after
    // midnight: 0030.
    QTest::newRow("2400") << 4 << 2 << 2400 << 30 << "1200" << "0" << "2400 2400 0030 0030";
    // A start with 75 minutes is written as given. As a time it is 11:15, so the next match is at
    // 1145.
    QTest::newRow("minutes of 60 and more") << 2 << 1 << 1075 << 30 << "1200" << "0" << "1075 1145";
    // Whole days are taken off by division, in either direction: no step, however
    // large or negative, loops for ever or shows a negative time.
    QTest::newRow("a step of four thousand years") << 3 << 1 << 1000 << INT_MAX << "1200" << "0" << "1000 1207 1414";
    QTest::newRow("a step back past midnight") << 3 << 1 << 15 << -30 << "1200" << "0" << "0015 2345 2315";
    // A step of minus three days and one hour drops the days and goes back one hour: 1000 becomes
    // 0900, then 0800.
    QTest::newRow("a step back of days") << 3 << 1 << 1000 << -(3 * 1440 + 60) << "1200" << "0" << "1000 0900 0800";
    QTest::newRow("a pause of a day and more") << 3 << 1 << 1000 << 30 << "1030" << "1470" << "1000 1030 1130";
    QTest::newRow("a pause back in time") << 3 << 1 << 1000 << 30 << "1030" << "-120" << "1000 1030 0900";
    QTest::newRow("a pause back past midnight") << 3 << 1 << 100 << 30 << "0130" << "-240" << "0100 0130 2200";
    QTest::newRow("a pause too long for a number")
        << 3 << 1 << 1000 << 30 << "1030" << QString(400, QLatin1Char('9')) << "1000 1030 1100";
    // A start or interval of 0 writes no time at all, so the three empty strings join to two
    // blanks.
    QTest::newRow("no start time") << 3 << 2 << 0 << 30 << "1200" << "0" << "  ";
    QTest::newRow("no interval") << 3 << 2 << 1000 << 0 << "1200" << "0" << "  ";
}

void TestKampliste::startTimesPerCourt()
{
    QFETCH(int, matches);
    QFETCH(int, courts);
    QFETCH(int, start);
    QFETCH(int, interval);
    QFETCH(QString, pauseStart);
    QFETCH(QString, pauseLength);
    QFETCH(QString, times);
    ScheduleState s = liste(matches, courts);
    s.Innstillinger.StartTid = start;
    s.Innstillinger.PauseStart = pauseStart;
    s.Innstillinger.PauseVarighet = pauseLength;
    s.Intervall = interval;
    // Set beforehand so the test can check that timing clears it and puts every match on day 1.
    s.AndreDag = true;
    Sett_Kamptider(s);
    QCOMPARE(tider(s).join(' '), times);
    for (int i = 1; i <= matches; ++i)
        QCOMPARE(s.Kampliste[i].Dag, 1);
    // The entry after the last match must get no time.
    QCOMPARE(s.Kampliste[matches + 1].KampTid, QString());
    QCOMPARE(s.AndreDag, false);
}

// A pause start that does not parse throws before anything is written. An empty pause length
// throws only once the pause is reached, after the first match already has 1000.
void TestKampliste::badPauseFieldsStopTheTiming()
{
    // A pause start that is not a time stops before any time is written.
    for (const QString& start : {QString(), QStringLiteral("kl12"), QStringLiteral("12:x")}) {
        ScheduleState s = liste(4, 1);
        s.Intervall = 30;
        s.Innstillinger.PauseStart = start;
        QCOMPARE(feilNr([&] { Sett_Kamptider(s); }), int(ScheduleError::TypeMismatch));
        QCOMPARE(tider(s).join(' '), QStringLiteral("   "));
    }
    // A pause length that is not a number stops when the pause falls due.
    ScheduleState s = liste(4, 1);
    s.Intervall = 30;
    s.Innstillinger.PauseStart = QStringLiteral("1030");
    s.Innstillinger.PauseVarighet = QString();
    QCOMPARE(feilNr([&] { Sett_Kamptider(s); }), int(ScheduleError::TypeMismatch));
    QCOMPARE(tider(s).join(' '), QStringLiteral("1000   "));
}

// Court 5 does not exist with 2 courts, so match 3 gets no time but is still set to day 1. Match 4
// on court 2 continues that court's clock, from the default start of 1000 to 1030.
void TestKampliste::matchOnUnknownCourtGetsNoTime()
{
    ScheduleState s = liste(4, 2);
    s.Kampliste[3].BaneNr = 5;
    s.Intervall = 30;
    Sett_Kamptider(s);
    QCOMPARE(tider(s).join(' '), QStringLiteral("1000 1000  1030"));
    QCOMPARE(s.Kampliste[3].Dag, 1);
}

QTEST_GUILESS_MAIN(TestKampliste)
#include "test_kampliste.moc"
