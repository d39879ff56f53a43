// The joint schedule of two pools on three courts: the match clock, the court
// names, the exact rows of small pools, the repair over every pool size and
// own-court count, every refusal in every language, and a failure mid-run.

#include "app/schedulestate.h"
#include "database/database.h"
#include "schedule/kampoppsettutdata.h"
#include "schedule/topuljer.h"
#include "support/fixtures.h"
#include "support/opptak.h"

#include <QTest>

#include <map>
#include <set>

using namespace kv;
using kvtest::ShownMessage;
using kvtest::TempTournament;

namespace {

// Replaces a pool's teams with antall rows numbered 1 to antall and named prefix plus number. For
// example, prefix "T" and antall 4 give T1 to T4. Antall 0 leaves the pool empty, so a test can
// make a pool with no teams.
void leggInnLag(Database& db, int pulje, const QString& prefiks, int antall)
{
    // The old rows are removed first, so seeding 9 teams and then 3 leaves no stray teams numbered
    // 4 to 9 in the pool.
    db.exec(QStringLiteral("DELETE FROM SerieTabell WHERE Pulje = ?"), {pulje});
    for (int nr = 1; nr <= antall; ++nr)
        db.exec(QStringLiteral("INSERT INTO SerieTabell (Pulje, Nr, Lag) VALUES (?, ?, ?)"),
                {pulje, nr, prefiks + QString::number(nr)});
}

// Resets every field the joint run reads to one valid baseline, so a change from one case never
// carries into the next. AktivPulje 7 is neither scheduled pool, so later checks that the run
// gives back the current pool can tell 7 apart from 1 or 2.
void standardFelt(AppState& s, const QString& kamper1 = QStringLiteral("2"))
{
    ScheduleSettings& inn = s.schedule.Innstillinger;
    // Kamper1 is text. The refusal cases feed it empty, blank, word, decimal and negative values.
    inn.Kamper1 = kamper1;
    inn.PuljeValg = QStringLiteral("1,2");
    // After a run these three names come back in Bane as "B1,B2,B3".
    inn.ToPuljerBaner = QStringLiteral("B1,B2,B3");
    // StartTid is hhmm: 1000 is 10:00, and with interval 20 the expected rows read 1000, 1020,
    // 1040 and 1100.
    inn.StartTid = 1000;
    inn.Intervall = QStringLiteral("20");
    // The pause is at 12:00 but lasts zero minutes, so the rows run straight on through 1200 and
    // 1220.
    inn.PauseStart = QStringLiteral("1200");
    inn.PauseVarighet = QStringLiteral("0");
    // With this false, one run calls the print callback once (see utskriftOgDommerkort).
    inn.Dommerkort23 = false;
    s.AktivPulje = 7;
}

// The grid's rows in written order, one line each:
// "court pos nr home-away time dag pulje name".
QStringList rader(const Database& db)
{
    // Rows are read in rowid order, so the test checks the order of writing and not just the set
    // of rows.
    QStringList ut;
    for (const Row& r : db.query(QStringLiteral(
             "SELECT BaneNr, Pos, KampNr, HLag, BLag, KampTid, Dag, Pulje, BaneNavn FROM KampOppsett_FlereBaner "
             "ORDER BY rowid"))) {
        // A null Dag or Pulje prints as "-" so it differs from an empty value, e.g. "3 1 3 *-*
        // 1000 - - B3". Team names are trimmed but BaneNavn is not, which leaves court-99 lines
        // ending in a blank.
        ut << QStringLiteral("%1 %2 %3 %4-%5 %6 %7 %8 %9")
                  .arg(r.toInt(u"BaneNr"))
                  .arg(r.toInt(u"Pos"))
                  .arg(r.toInt(u"KampNr"))
                  .arg(r.text(u"HLag").trimmed(), r.text(u"BLag").trimmed(), r.text(u"KampTid"),
                       r.isNull(u"Dag") ? QStringLiteral("-") : r.text(u"Dag"),
                       r.isNull(u"Pulje") ? QStringLiteral("-") : r.text(u"Pulje"), r.text(u"BaneNavn"));
    }
    return ut;
}

// Output sink for the run. It counts tomListe calls and keeps the last settOppsettdata text, so
// the refusal test can check the header shown above an empty list; all other views do nothing.
class Utdata : public KampoppsettUtdata {
public:
    void tomListe() override { ++tomt; }
    void leggTilLinje(const QString&) override {}
    void settOppsettdata(const QString& t) override { tekst = t; }
    void Vis_Kampoppsett_FlereBaner() override {}
    void Vis_Kampoppsett_TiLag_FemBaner() override {}
    void Vis_Kampoppsett_En_Bane(int) override {}
    void Print_Kamprekkefolge(int) override {}
    int tomt = 0;
    QString tekst;
};

} // namespace

class TestToPuljer : public QObject {
    Q_OBJECT
private slots:
    void klokke_data();
    void klokke();
    void baner_data();
    void baner();
    void kollisjonErEksakt();
    void toFirelagspuljer();
    void nummerering();
    void utskriftOgDommerkort();
    void allePuljestorrelser();
    void avvisninger();
    void feilMidtIKjoringen();
};

// Each row gives start hhmm, interval and pause length in minutes, pause hhmm, the times expected
// in order, and minutes since start. In "pause reached", 1000 and 1030 come first; the 1100 slot
// hits the pause and moves 30 minutes to 1130, minute 90.
void TestToPuljer::klokke_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<double>("intervall");
    QTest::addColumn<QString>("pause");
    QTest::addColumn<double>("lengde");
    QTest::addColumn<QStringList>("tider");
    QTest::addColumn<QList<int>>("minutter");
    QTest::newRow("pause reached") << 1000 << 30.0 << "1100" << 30.0
                                   << QStringList{"1000", "1030", "1130", "1200"} << QList<int>{0, 30, 90, 120};
    // A pause earlier than the start shifts nothing.
    QTest::newRow("pause before start") << 1000 << 30.0 << "0900" << 30.0 << QStringList{"1000", "1030"}
                                        << QList<int>{0, 30};
    QTest::newRow("three-digit start") << 930 << 15.0 << "1200" << 0.0 << QStringList{"0930", "0945", "1000"}
                                       << QList<int>{0, 15, 30};
    // Start 45 reads as 00:45 and is padded to "0045". Adding 10 twice carries the hour: 0055,
    // then 0105, minute 20.
    QTest::newRow("start below 100") << 45 << 10.0 << "1200" << 0.0 << QStringList{"0045", "0055", "0105"}
                                     << QList<int>{0, 10, 20};
    // The clock wraps at midnight: 2330 plus 30 gives "0000".
    QTest::newRow("past midnight") << 2330 << 30.0 << "1200" << 0.0 << QStringList{"2330", "0000", "0030"}
                                   << QList<int>{0, 30, 60};
    // A zero start or a zero interval must yield no time at all.
    QTest::newRow("no start") << 0 << 30.0 << "1200" << 0.0 << QStringList{} << QList<int>{};
    QTest::newRow("no interval") << 1000 << 0.0 << "1200" << 0.0 << QStringList{} << QList<int>{};
}

// Draws up to four times from neste(), which returns an optional value, and compares only as many
// as the row expects. The clock may give more, except that an empty expectation requires no times
// at all.
void TestToPuljer::klokke()
{
    QFETCH(int, start);
    QFETCH(double, intervall);
    QFETCH(QString, pause);
    QFETCH(double, lengde);
    QFETCH(QStringList, tider);
    QFETCH(QList<int>, minutter);
    Kampklokke k(start, intervall, pause, lengde);
    QStringList t;
    QList<int> m;
    // Four draws cover the longest expected list, the four times of "pause reached".
    for (int i = 0; i < 4; ++i) {
        if (const auto n = k.neste()) {
            t << n->tekst;
            m << n->minutt;
        }
    }
    QCOMPARE(t.mid(0, tider.size()), tider);
    QCOMPARE(m.mid(0, minutter.size()), minutter);
    if (tider.isEmpty())
        QVERIFY(t.isEmpty());
}

// lesTreBaner must find exactly three names. Blanks around names are trimmed, one trailing comma
// is allowed, and the long third name comes back as "Bane numm" while the 14-character second is
// kept whole. Two names, four names or names split only by blanks give no value.
void TestToPuljer::baner_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QStringList>("navn");
    QTest::newRow("blanks") << "A, B ,C" << QStringList{"A", "B", "C"};
    QTest::newRow("trailing comma") << "1,2,3," << QStringList{"1", "2", "3"};
    QTest::newRow("long third") << "Bane en,Bane nummer to, Bane nummer tre" << QStringList{"Bane en", "Bane nummer to", "Bane numm"};
    QTest::newRow("two") << "1,2" << QStringList{};
    QTest::newRow("two and a comma") << "1,2," << QStringList{};
    QTest::newRow("blanks only") << "1 2 3" << QStringList{};
    QTest::newRow("four") << "1,2,3,4" << QStringList{};
}

// An empty expected list means lesTreBaner must return no value.
void TestToPuljer::baner()
{
    QFETCH(QString, tekst);
    QFETCH(QStringList, navn);
    const auto b = lesTreBaner(tekst);
    QCOMPARE(b.has_value(), !navn.isEmpty());
    if (b)
        QCOMPARE((QStringList{(*b)[0], (*b)[1], (*b)[2]}), navn);
}

// kolliderer compares names exactly and across home and away. "ski" and "Asker " do not match
// "Ski" and "Asker". Once b.HLag is "Asker", it equals a.BLag and the rows clash. Two rows that
// both hold fyllMerke() never clash.
void TestToPuljer::kollisjonErEksakt()
{
    ToPuljerRad a, b;
    a.HLag = QStringLiteral("Ski");
    a.BLag = QStringLiteral("Asker");
    b.HLag = QStringLiteral("ski");
    b.BLag = QStringLiteral("Asker ");
    QVERIFY(!kolliderer(a, b)); // case and trailing blanks count
    b.HLag = QStringLiteral("Asker");
    QVERIFY(kolliderer(a, b));
    ToPuljerRad f;
    f.HLag = f.BLag = fyllMerke();
    ToPuljerRad g = f;
    QVERIFY(!kolliderer(f, g)); // markers name no team
}

// Two 4-team pools, two own-court matches each, from 10:00 every 20 minutes:
// every row in written order.
void TestToPuljer::toFirelagspuljer()
{
    TempTournament t(4);
    AppState& s = t.state;
    leggInnLag(s.db(), 1, QStringLiteral("T"), 4);
    leggInnLag(s.db(), 2, QStringLiteral("U"), 4);
    standardFelt(s);
    Utdata ut;
    // Runs the joint schedule with an output sink and no print callback; laget in the result tells
    // whether a setup was made.
    const ToPuljerUtfall u = C_Utskrift1_Click(s, t.messages, &ut, {});
    QVERIFY(u.laget);
    // A successful run shows no message.
    QVERIFY(t.messages.shown.empty());
    // Court 3 opens at the start like the own courts. Pool T's first two
    // staged matches clash with its own court's rows at slots 1 and 2 and
    // wait; the second pass places them at 11:20 and 11:40, where the own
    // court has fillers, and pool U's first two at 12:00 and 12:20. The slots
    // at 10:00 and 10:20 stay free: each waiting match clashes there. U1-U3
    // and U2-U4 keep waiting with their list numbers.
    const QStringList forventet{
        "1 1 1 T4-T1 1000 1 - B1",
        "1 2 2 T2-T3 1020 1 - B1",
        "2 1 1 U4-U1 1000 2 - B2",
        "2 2 2 U2-U3 1020 2 - B2",
        "3 1 3 *-* 1000 - - B3",
        "3 2 4 *-* 1020 - - B3",
        "3 3 3 T3-T4 1040 1 2 B3",
        "3 4 4 T1-T2 1100 1 2 B3",
        "3 5 5 T2-T4 1120 1 - B3",
        "3 6 6 T1-T3 1140 1 - B3",
        "3 7 3 U1-U2 1200 2 - B3",
        "3 8 4 U3-U4 1220 2 - B3",
        "1 3 5 #-# 1040 1 - B1",
        "1 4 6 #-# 1100 1 - B1",
        "1 5 3 #-# 1120 1 - B1",
        "1 6 4 #-# 1140 1 - B1",
        "1 7 5 #-# 1200 1 - B1",
        "1 8 6 #-# 1220 1 - B1",
        "2 3 5 #-# 1040 2 - B2",
        "2 4 6 #-# 1100 2 - B2",
        "2 5 3 #-# 1120 2 - B2",
        "2 6 4 #-# 1140 2 - B2",
        "2 7 5 #-# 1200 2 - B2",
        "2 8 6 #-# 1220 2 - B2",
        "99 1 3 U1-U3 1120 2 2 ",
        "99 2 4 U2-U4 1140 2 2 ",
    };
    // Court 1 and court 2 are the pools' own courts, so BaneNr equals Dag; 3 is the shared court
    // and 99 the waiting list. "#-#" rows are fillers and "*-*" free slots; both are marked by
    // name, not by pool.
    KV_COMPARE_LINES(rader(s.db()), forventet);
    // The run leaves the current pool as it found it.
    QCOMPARE(s.AktivPulje, 7);
    QVERIFY(s.schedule.OppsettLaget);
    // On success the three court names become the schedule's Bane.
    QCOMPARE(s.schedule.Innstillinger.Bane, QStringLiteral("B1,B2,B3"));
    // The pool numbers from PuljeValg "1,2" are kept in order.
    QCOMPARE(s.schedule.ToPuljer.ForstePulje23, 1);
    QCOMPARE(s.schedule.ToPuljer.AndrePulje23, 2);
    // A 4-team pool has 4·3/2 = 6 matches, so each pool counts 6.
    QCOMPARE(s.schedule.ToPuljer.AntallKamper, (std::array<int, 2>{6, 6}));
}

// Pool 1 of 5 teams plays matches 1 to 5 on its own court; its five staged
// matches all reach court 3 and are numbered 6 to 10 in time order, whatever
// their list numbers. Pool 2 stages nothing and gets fillers only at the
// court-3 times after its own matches.
void TestToPuljer::nummerering()
{
    TempTournament t(4);
    AppState& s = t.state;
    leggInnLag(s.db(), 1, QStringLiteral("T"), 5);
    leggInnLag(s.db(), 2, QStringLiteral("U"), 3);
    // " 5 " with blanks is accepted as 5; blanks alone are refused.
    standardFelt(s, QStringLiteral(" 5 "));
    // A null output sink is accepted.
    QVERIFY(C_Utskrift1_Click(s, t.messages, nullptr, {}).laget);
    const QStringList forventet{
        "1 1 1 T1-T2 1000 1 - B1",
        "1 2 2 T3-T4 1020 1 - B1",
        "1 3 3 T5-T1 1040 1 - B1",
        "1 4 4 T2-T3 1100 1 - B1",
        "1 5 5 T5-T4 1120 1 - B1",
        "2 1 1 U1-U2 1000 2 - B2",
        "2 2 2 U3-U1 1020 2 - B2",
        "2 3 3 U2-U3 1040 2 - B2",
        "3 1 6 T3-T5 1000 1 - B3",
        "3 2 7 T2-T5 1020 1 2 B3",
        "3 3 8 T4-T2 1040 1 - B3",
        "3 4 9 T4-T1 1100 1 - B3",
        "3 5 10 T1-T3 1120 1 - B3",
        "2 4 9 #-# 1100 2 - B2",
        "2 5 10 #-# 1120 2 - B2",
    };
    // Pool 1 has 5·4/2 = 10 matches: 5 on court 1 and 5 on court 3. Pool 2's 3 teams give 3
    // matches, all on court 2; its fillers at 1100 and 1120 carry numbers 9 and 10, the court-3
    // numbers at those times.
    KV_COMPARE_LINES(rader(s.db()), forventet);
}

void TestToPuljer::utskriftOgDommerkort()
{
    // Checks the print step. The callback counts its calls, records the current pool it sees, and
    // sets another pool, so the test can check that the run restores 7 afterwards.
    TempTournament t(4);
    AppState& s = t.state;
    leggInnLag(s.db(), 1, QStringLiteral("T"), 3);
    leggInnLag(s.db(), 2, QStringLiteral("U"), 3);
    standardFelt(s);
    int utskrifter = 0;
    int puljeUnderUtskrift = 0;
    const auto skrivUt = [&] {
        ++utskrifter;
        puljeUnderUtskrift = s.AktivPulje;
        s.AktivPulje = 2; // a printout that leaves another pool current
    };
    QVERIFY(C_Utskrift1_Click(s, t.messages, nullptr, skrivUt).laget);
    QCOMPARE(utskrifter, 1);
    // The printout sees the caller's pool, 7, not a scheduled pool.
    QCOMPARE(puljeUnderUtskrift, 7);
    QCOMPARE(s.AktivPulje, 7);
    s.schedule.Innstillinger.Dommerkort23 = true;
    // With Dommerkort23 true the run still succeeds but does not call the callback, so the count
    // stays 1.
    QVERIFY(C_Utskrift1_Click(s, t.messages, nullptr, skrivUt).laget);
    QCOMPARE(utskrifter, 1);
    QVERIFY(t.messages.shown.empty());
}

// Every pair of pool sizes 3 to 9 with every own-court count 0 to 36: no team
// twice at one time on the three courts, every match once on courts 1 to 3
// or 99, nothing left on 93, the court-3 matches numbered after the own court.
void TestToPuljer::allePuljestorrelser()
{
    // 7 pool sizes × 7 pool sizes × 37 own-court counts = 1813 runs on one tournament file.
    TempTournament t(4);
    AppState& s = t.state;
    // Turns off SQLite's sync on every write; the file is thrown away after the test.
    s.db().exec(QStringLiteral("PRAGMA synchronous = OFF")); // some 1800 writes of a scratch file
    for (int n1 = 3; n1 <= 9; ++n1) {
        for (int n2 = 3; n2 <= 9; ++n2) {
            leggInnLag(s.db(), 1, QStringLiteral("T"), n1);
            leggInnLag(s.db(), 2, QStringLiteral("T"), n2); // the same names in both pools
            for (int k1 = 0; k1 <= 36; ++k1) {
                // A case label such as "5/7 Kamper1 12" tells which combination failed.
                const QByteArray fall = QByteArray::number(n1) + "/" + QByteArray::number(n2) + " Kamper1 "
                                        + QByteArray::number(k1);
                standardFelt(s, QString::number(k1));
                // A 10-minute interval keeps even the longest run of slots inside one day.
                s.schedule.Innstillinger.Intervall = QStringLiteral("10");
                QVERIFY2(C_Utskrift1_Click(s, t.messages, nullptr, {}).laget, fall);
                const Rows rows = s.db().query(QStringLiteral(
                    "SELECT BaneNr, KampNr, HLag, BLag, KampTid, Dag FROM KampOppsett_FlereBaner ORDER BY rowid"));
                std::map<QString, std::set<QString>> paTid;
                std::map<int, std::multiset<QString>> kamper;
                std::map<int, int> hoyesteEgen;
                std::map<int, std::vector<std::pair<QString, int>>> bane3;
                for (const Row& r : rows) {
                    const int bane = r.toInt(u"BaneNr");
                    const QString h = r.text(u"HLag"), b = r.text(u"BLag");
                    // No row may be left on the staging court.
                    QVERIFY2(bane != Stagingbane, fall);
                    // Fillers and free slots name no team and belong to no pool, so they are left
                    // out of every count.
                    if (h == fyllMerke() || h == friRuteMerke())
                        continue;
                    const int d = r.toInt(u"Dag");
                    QVERIFY2(d == 1 || d == 2, fall);
                    // A real match lies on its own pool's court (BaneNr equal to Dag), the shared
                    // court, or the waiting list.
                    QVERIFY2(bane == d || bane == FellesBane || bane == Ventebane, fall);
                    kamper[d].insert(h.trimmed() + QLatin1Char('-') + b.trimmed());
                    // Tracks the highest match number on each pool's own court, the base for
                    // court-3 numbering.
                    if (bane == d)
                        hoyesteEgen[d] = std::max(hoyesteEgen[d], r.toInt(u"KampNr"));
                    if (bane == FellesBane)
                        bane3[d].push_back({r.text(u"KampTid"), r.toInt(u"KampNr")});
                    // Waiting matches have no playing slot, so they count as matches but not in
                    // the clash check.
                    if (bane == Ventebane)
                        continue;
                    // A team is a pool's name; the pools share names, so the
                    // pool marker keeps them apart.
                    std::set<QString>& lag = paTid[r.text(u"KampTid")];
                    // The key is pool number plus team name, so "T1" in pool 1 and "T1" in pool 2
                    // are different teams. insert returns false when the same team already plays
                    // at this time.
                    for (const QString& x : {h, b})
                        QVERIFY2(lag.insert(QString::number(d) + x).second, fall + " " + x.toUtf8());
                }
                for (int d : {1, 2}) {
                    const int n = d == 1 ? n1 : n2;
                    // Every pair must appear once: n·(n−1)/2 matches, e.g. 36 for 9 teams, which
                    // is why k1 runs up to 36.
                    QCOMPARE(static_cast<int>(kamper[d].size()), n * (n - 1) / 2);
                    // Turning the multiset into a set loses nothing, so no match appears twice.
                    QCOMPARE(std::set<QString>(kamper[d].begin(), kamper[d].end()).size(), kamper[d].size());
                    std::vector<std::pair<QString, int>>& c3 = bane3[d];
                    // Sorts the court-3 matches by hhmm time text, then by number; stable_sort
                    // keeps equal entries in their read order.
                    std::stable_sort(c3.begin(), c3.end());
                    for (size_t i = 0; i < c3.size(); ++i)
                        QCOMPARE(c3[i].second, hoyesteEgen[d] + static_cast<int>(i) + 1);
                }
            }
        }
    }
}

namespace {

// One refusal case: a label, a change applied on top of the baseline, the expected Norwegian and
// English texts, the icon (Warning unless set), and whether the run asks to select a tab.
struct Avvisning {
    const char* navn;
    std::function<void(AppState&)> endre;
    QString norsk;
    QString engelsk;
    MsgIcon ikon = MsgIcon::Warning;
    bool velgFane = false;
};

// k1, pv and bn build setters that capture a string-literal pointer. Literals live for the whole
// program, so the stored lambdas stay valid.
std::vector<Avvisning> avvisningsfall()
{
    const QString kamper1No = QString::fromUtf8("Du må angi antall kamper for første pulje!!");
    const QString kamper1En = QStringLiteral("You have to decide number of matches for first group!!");
    const QString korrNo = QString::fromUtf8("Du har ikke angitt puljene korrekt!\nKorriger puljedata og prøv igjen.");
    const QString korrEn = QStringLiteral("You have not specified the groups correctly!\nUpdate groupdata and try again.");
    const QString omrNo = QString::fromUtf8(
        "Du har ikke angitt puljene korrekt!\nGyldige puljenr er 1 til 30, korriger puljedata og prøv igjen.");
    const QString omrEn =
        QStringLiteral("You have not specified the groups correct!\nValid group numbers are 1 to 30, update groupdata and try again.");
    const QString baneNo = QString::fromUtf8("Du må angi 3 baner, adskilt med komma!\nKorriger og prøv igjen!");
    const QString baneEn = QStringLiteral("You have to write 3 courts, separated by comma!\nModify and try again!");
    const QString tidNo = QString::fromUtf8("Starttid og intervall må være større enn 0!");
    const QString tidEn = QStringLiteral("Start time and interval must be greater than 0!");
    const auto k1 = [](const char* v) { return [v](AppState& s) { s.schedule.Innstillinger.Kamper1 = QString::fromUtf8(v); }; };
    const auto pv = [](const char* v) { return [v](AppState& s) { s.schedule.Innstillinger.PuljeValg = QString::fromUtf8(v); }; };
    const auto bn = [](const char* v) { return [v](AppState& s) { s.schedule.Innstillinger.ToPuljerBaner = QString::fromUtf8(v); }; };
    // The pool cases depend on the teams seeded in avvisninger: pool 3 has 10 teams, pool 4 has 2
    // and pool 5 none.
    return {
        {"Kamper1 empty", k1(""), kamper1No, kamper1En},
        {"Kamper1 blanks", k1("  "), kamper1No, kamper1En},
        {"Kamper1 text", k1("ti"), kamper1No, kamper1En},
        {"Kamper1 decimal", k1("2.5"), kamper1No, kamper1En},
        {"Kamper1 negative", k1("-1"), kamper1No, kamper1En},
        {"pools without comma", pv("1;2"), korrNo, korrEn},
        {"second comma", pv("1,2,3"),
         QString::fromUtf8("Du har ikke angitt puljene korrekt!\nYou have not specified the groups correctly"), korrEn},
        {"pool 0", pv("0,2"), omrNo, omrEn},
        {"pool 31", pv("1,31"), omrNo, omrEn},
        {"same pool twice", pv("1, 1"), korrNo, korrEn},
        {"first pool over 9", pv("3,1"),
         QString::fromUtf8("Den første av de angitte puljene har mer enn 9 lag!\nKorrekt kampoppsett er da ikke mulig!"),
         QStringLiteral("The first group has more than 9 teams!\nCorrect competition setup is then not possible!"),
         MsgIcon::Warning, true},
        {"second pool over 9", pv("1,3"),
         QString::fromUtf8("Den andre av de angitte puljene har mer enn 9 lag!\nKorrekt kampoppsett er da ikke mulig!"),
         QStringLiteral("The second group has more than 9 teams!\nCorrect competition setup is then not possible!"),
         MsgIcon::Warning, true},
        {"second pool without teams", pv("1,5"), QString::fromUtf8("Kampoppsett ikke mulig, ingen lag definert i puljen!!"),
         QStringLiteral("Competition setup not possible, no teams is found in the group!!"), MsgIcon::Critical},
        {"two courts", bn("1,2"), baneNo, baneEn},
        {"four courts", bn("1,2,3,4"), baneNo, baneEn},
        {"court name too long", bn("1,xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx,3"),
         QString::fromUtf8("Banenavnet \"xxxxxxxxxxxxxxxxxxxx...\" i feltet \"Tre baner\" er for langt: 60 tegn, "
                           "høyst 50.\rKampoppsettet er ikke laget."),
         QStringLiteral("The court name \"xxxxxxxxxxxxxxxxxxxx...\" in the field \"Three courts\" is too long: "
                        "60 characters, at most 50.\rThe competition setup is not made.")},
        {"two teams", pv("1,4"),
         QString::fromUtf8("Kampoppsett ikke tilgjengelig for \n2 lag i puljen.\n Gyldig antall lag er 3 - 15."),
         QStringLiteral("Competition setup not available for \n2 teams in the group.\n Valid number of teams is 3 - 15."),
         MsgIcon::Information},
        {"start 0", [](AppState& s) { s.schedule.Innstillinger.StartTid = 0; }, tidNo, tidEn},
        {"interval 0", [](AppState& s) { s.schedule.Innstillinger.Intervall = QStringLiteral("0"); }, tidNo, tidEn},
        {"interval empty", [](AppState& s) { s.schedule.Innstillinger.Intervall.clear(); }, tidNo, tidEn},
    };
}

} // namespace

// Each refusal in every language: one message, the grid and the joint state
// as they were, no setup to print sheets from, the current pool given back.
void TestToPuljer::avvisninger()
{
    // Pool 3 with 10 teams and pool 4 with 2 exist only to trigger the size refusals; pool 5 is
    // left empty.
    TempTournament t(6);
    AppState& s = t.state;
    leggInnLag(s.db(), 1, QStringLiteral("T"), 4);
    leggInnLag(s.db(), 2, QStringLiteral("U"), 4);
    leggInnLag(s.db(), 3, QStringLiteral("V"), 10);
    leggInnLag(s.db(), 4, QStringLiteral("W"), 2);
    standardFelt(s);
    // One good run first, so the grid and Bane hold a known result that every refusal must leave
    // untouched.
    QVERIFY(C_Utskrift1_Click(s, t.messages, nullptr, {}).laget);
    const QStringList for_ = rader(s.db());
    const QString bane = s.schedule.Innstillinger.Bane;
    for (const Avvisning& a : avvisningsfall()) {
        // Norsk is compared exactly and Dansk, Svensk and Finnish only need to be non-empty. Every
        // other value, including "Chinese " with its trailing blank and "Klingon", must give the
        // English text.
        for (const QString& sprak : QStringList{"Norsk", "Dansk", "English", "Svensk", "Finnish", "Chinese ", "Klingon"}) {
            const QByteArray fall = QByteArray(a.navn) + " / " + sprak.toUtf8();
            standardFelt(s);
            s.Sprak = sprak;
            a.endre(s);
            // Set true beforehand, so the check below shows that a refusal clears it.
            s.schedule.OppsettLaget = true;
            t.messages.clear();
            Utdata ut;
            bool skrevet = false;
            // The callback marks any printout; a refused run must not print.
            const ToPuljerUtfall u = C_Utskrift1_Click(s, t.messages, &ut, [&] { skrevet = true; });
            QVERIFY2(!u.laget && !skrevet, fall);
            // Only the two over-9-teams refusals ask to select the tab.
            QCOMPARE(u.velgFane, a.velgFane);
            QVERIFY2(t.messages.shown.size() == 1, fall);
            const ShownMessage& m = t.messages.shown.front();
            QVERIFY2(m.icon == a.ikon, fall);
            if (sprak == QLatin1String("Norsk"))
                QCOMPARE(m.text, a.norsk);
            else if (sprak == QLatin1String("Dansk") || sprak == QLatin1String("Svensk") || sprak == QLatin1String("Finnish"))
                QVERIFY2(!m.text.isEmpty(), fall);
            else
                QCOMPARE(m.text, a.engelsk);
            // The grid is compared row by row with the earlier good result.
            QCOMPARE(rader(s.db()), for_);
            QCOMPARE(s.schedule.Innstillinger.Bane, bane);
            QVERIFY2(!s.schedule.OppsettLaget, fall);
            QCOMPARE(s.AktivPulje, 7);
        }
    }
    // The team-count refusal also names the pool above the empty list.
    s.Sprak = QStringLiteral("Norsk");
    standardFelt(s);
    s.schedule.Innstillinger.PuljeValg = QStringLiteral("1,4");
    Utdata ut;
    C_Utskrift1_Click(s, t.messages, &ut, {});
    // The header names pool 4 and its 2 teams even though the setup is refused.
    QCOMPARE(ut.tekst, QString::fromUtf8("KAMPREKKEFØLGE, Pulje : 4,    Antall lag : 2"));
    // At least one empty-list call shows the refused pool's list was cleared.
    QVERIFY(ut.tomt > 0);
}

// A fault while the rows are written, and a fault while a match list is built
// (a team number missing): the grid and the state stay as they were, and the
// repair's message tells of it.
void TestToPuljer::feilMidtIKjoringen()
{
    // Sets up a good run first, then two faults, and checks after each that the grid, Bane,
    // OppsettLaget and the current pool are as before.
    TempTournament t(4);
    AppState& s = t.state;
    leggInnLag(s.db(), 1, QStringLiteral("T"), 4);
    leggInnLag(s.db(), 2, QStringLiteral("U"), 4);
    standardFelt(s);
    QVERIFY(C_Utskrift1_Click(s, t.messages, nullptr, {}).laget);
    const QStringList for_ = rader(s.db());
    const QString bane = s.schedule.Innstillinger.Bane;

    // The trigger aborts any insert onto court 99. Two 4-team pools leave matches waiting there,
    // as in toFirelagspuljer, so the run fails while writing rows.
    s.db().exec(QStringLiteral("CREATE TRIGGER feil BEFORE INSERT ON KampOppsett_FlereBaner WHEN NEW.BaneNr = 99 "
                               "BEGIN SELECT RAISE(ABORT, 'injected'); END"));
    standardFelt(s);
    // New court names mean a partly written run would show up in Bane or in BaneNavn.
    s.schedule.Innstillinger.ToPuljerBaner = QStringLiteral("X,Y,Z");
    QVERIFY(!C_Utskrift1_Click(s, t.messages, nullptr, {}).laget);
    // The failure is reported under the repair's title and text.
    QCOMPARE(t.messages.last().title, QStringLiteral("Feil ifm Kampkollisjon"));
    QCOMPARE(t.messages.last().text, QStringLiteral("Feil oppstått ifm kampoppsett og kontroll av kamp kollisjoner"));
    QCOMPARE(rader(s.db()), for_);
    QCOMPARE(s.schedule.Innstillinger.Bane, bane);
    QVERIFY(!s.schedule.OppsettLaget);
    QCOMPARE(s.AktivPulje, 7);

    s.db().exec(QStringLiteral("DROP TRIGGER feil"));
    // Moving team 3 of pool 2 to number 9 leaves numbers 1, 2, 4 and 9, so a list that asks for
    // team 3 finds none.
    s.db().exec(QStringLiteral("UPDATE SerieTabell SET Nr = 9 WHERE Pulje = 2 AND Nr = 3"));
    t.messages.clear();
    standardFelt(s);
    QVERIFY(!C_Utskrift1_Click(s, t.messages, nullptr, {}).laget);
    // Exactly one message is shown for this fault.
    QCOMPARE(t.messages.shown.size(), size_t(1));
    QCOMPARE(t.messages.last().title, QStringLiteral("Feil ifm Kampkollisjon"));
    QCOMPARE(rader(s.db()), for_);
    QCOMPARE(s.AktivPulje, 7);
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestToPuljer)
#include "test_topuljer.moc"
