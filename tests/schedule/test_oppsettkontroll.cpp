// The checks on a computed schedule: missing matches, collisions (general and
// of the fixed ten-on-five layout) with their messages in each language, the
// matches per team and day, the game plan lines, the clipboard text and the
// manual corrections of the stored schedule.

#include "app/appstate.h"
#include "app/kampinfo.h"
#include "app/tournament.h"
#include "database/database.h"
#include "schedule/kampoppsettlagring.h"
#include "schedule/oppsettkontroll.h"
#include "schedule/plasseringsgrid.h"
#include "support/bygger.h"
#include "support/fixtures.h"
#include "support/opptak.h"

#include <QSignalSpy>
#include <QTest>

using namespace kv;
using kvtest::TempTournament;

namespace {

// Returns a name in the form the schedule stores it, so expected texts built here match the stored
// rows character for character.
QString n30(const QString& s)
{
    return Tekst30(s).text();
}

// Builds one grid row of pool 1. Both team names go through n30, as the stored grid keeps them,
// and the day defaults to 1.
GridRad rute(int bane, int pos, int kampNr, const QString& h, const QString& b, const QString& tid, int dag = 1)
{
    GridRad r;
    r.Pulje = 1;
    r.BaneNr = bane;
    r.Pos = pos;
    r.KampNr = kampNr;
    r.HLag = n30(h);
    r.BLag = n30(b);
    r.KampTid = tid;
    r.Dag = dag;
    return r;
}

// Gathers the rows into one KampOppsettGrid and writes them in a single
// Skriv_KampOppsett_FlereBaner call, so each test stores exactly the rows it lists.
void skrivGrid(Database& db, const std::vector<GridRad>& rader)
{
    KampOppsettGrid g;
    for (const GridRad& r : rader)
        g.leggTil(r);
    Skriv_KampOppsett_FlereBaner(db, g);
}

// Stores the planned matches of a pool, numbered from 1 in list order, all at time 1000.
// manualCorrections relies on that time to see that pool 2 was left untouched.
void lagre(Database& db, int pulje, const QList<std::pair<QString, QString>>& kamper)
{
    int nr = 0;
    for (const auto& [h, b] : kamper)
        db.exec(QStringLiteral("INSERT INTO KampOppsett (PuljeNr, KampNr, HLag, BLag, KampTid) VALUES (?, ?, ?, ?, '1000')"),
                {pulje, ++nr, n30(h), n30(b)});
}

// A grid where Beta plays twice at 1030 on day 1 (match 3 on court 1 and
// match 4 on court 2, neither in the first position), and Gamma twice at
// 1100 on day 2.
std::vector<GridRad> kollisjonsgrid()
{
    // Matches 3 and 4 stand in position 2. collisions moves them to position 1 (g[2] and g[3]) to
    // test rows that open their courts.
    return {rute(1, 1, 1, "Alfa", "Beta", "1000"),  rute(2, 1, 2, "Gamma", "Delta", "1000"),
            rute(1, 2, 3, "Alfa", "Beta", "1030"),  rute(2, 2, 4, "Beta", "Gamma", "1030"),
            rute(1, 3, 5, "Gamma", "Alfa", "1100", 2), rute(2, 3, 6, "Delta", "Gamma", "1100", 2)};
}

} // namespace

class TestOppsettkontroll : public QObject {
    Q_OBJECT
private slots:
    void missingMatches_data();
    void missingMatches();
    void collisions_data();
    void collisions();
    void collisionsAtOneRealTime_data();
    void collisionsAtOneRealTime();
    void matchesPerDay();
    void gamePlan();
    void clipboardText();
    void manualCorrections();
};

// "Chinese " with its trailing blank is not one of the tables' languages, so the header is
// expected in English while the title stays Norwegian.
void TestOppsettkontroll::missingMatches_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<QString>("overskrift");
    QTest::newRow("Norsk") << "Norsk" << "Følgende kamp(er) mangler i kampoppsettet:";
    QTest::newRow("English") << "English" << "The following match(es) are missing from the match setup:";
    QTest::newRow("Chinese with a blank") << "Chinese " << "The following match(es) are missing from the match setup:";
}

void TestOppsettkontroll::missingMatches()
{
    QFETCH(QString, sprak);
    QFETCH(QString, overskrift);
    TempTournament t(2);
    Database& db = t.state.db();
    // Nothing stored, or an empty grid: no message.
    QVERIFY(!Sjekk_ManglendeKamper(db, sprak));
    // Four matches are stored but no grid is written yet, so there is still nothing to compare and
    // no message.
    lagre(db, 1, {{"Alfa", "Beta"}, {"Gamma", "Delta"}, {"Beta", "Gamma"}, {"Delta", "Alfa"}});
    QVERIFY(!Sjekk_ManglendeKamper(db, sprak));
    // Match 2 is held with home and away exchanged, match 4 not at all.
    skrivGrid(db, {rute(1, 1, 1, "Alfa", "Beta", "1000"), rute(1, 2, 2, "Delta", "Gamma", "1030"),
                   rute(1, 3, 3, "Beta", "Gamma", "1100")});
    // The message gives the header, then "Kampnr: 2", then the stored pairs not held as planned.
    // Match 2 counts as missing because home and away are swapped; match 4 is missing outright.
    const std::optional<Kontrollmelding> m = Sjekk_ManglendeKamper(db, sprak);
    QVERIFY(m);
    QCOMPARE(m->ikon, MsgIcon::Warning);
    QCOMPARE(m->tittel, QStringLiteral("Manglende kamper"));
    QCOMPARE(m->tekst, overskrift + QStringLiteral("\nKampnr: 2\n") + n30("Gamma") + QLatin1Char('-') + n30("Delta")
                           + QLatin1Char('\n') + n30("Delta") + QLatin1Char('-') + n30("Alfa"));
}

void TestOppsettkontroll::collisions_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<bool>("dag2");
    QTest::addColumn<bool>("tiLag");
    QTest::addColumn<bool>("foerstePosisjon"); // the colliding day-1 rows stand first on their courts
    QTest::addColumn<int>("ikon");
    QTest::addColumn<QString>("tittel");
    QTest::addColumn<QString>("tekst");
    const int advarsel = int(MsgIcon::Warning);
    const int ingen = int(MsgIcon::None);
    // With the day-1 collision outside the first position, it is reported first even when day 2 is
    // checked. The Norwegian text then reads "Kamp nr", while the other collision rows expect
    // "Kampnr" or "Match #".
    QTest::newRow("Norsk, day 1") << "Norsk" << true << false << false << advarsel << "Kampkollisjon Funnet - Dag 1!"
                                  << "Det ble funnet kampkollisjon for Kamp nr: 3 - 4";
    QTest::newRow("English, day 1") << "English" << false << false << false << advarsel
                                    << "Match collision Found - Day 1!" << "A match collision was found for match nr: 3 - 4";
    QTest::newRow("a language the tables lack") << "Chinese " << false << false << false << advarsel
                                                << "Match collision Found - Day 1!"
                                                << "A match collision was found for match nr: 3 - 4";
    QTest::newRow("Norsk, day 2") << "Norsk" << true << false << true << advarsel << "Kampkollisjon Funnet - Dag 2!"
                                  << "Det ble funnet kampkollisjon for Kampnr: 5 - 6";
    QTest::newRow("English, day 2") << "English" << true << false << true << advarsel
                                    << "Match collision Found - Day 2!" << "Match collision found for Match #: 5 - 6";
    // Rows 3 and 4 now open their courts and are not reported as a day-1 collision, and day 2 is
    // not checked, so the result is OK with no icon.
    QTest::newRow("Norsk, day 2 not chosen") << "Norsk" << false << false << true << ingen << "Kampkollisjoner=OK"
                                             << "Det ble ikke funnet kampkollisjoner!";
    QTest::newRow("English, clear") << "English" << false << false << true << ingen << "Match collisions=OK"
                                    << "No match collisions were found!";
    // Only with tiLag set are the fixed-layout rows 7 and 8 (Alfa twice at 0900) reported, and
    // this happens even though the day-1 rows stand first.
    QTest::newRow("ten on five, Norsk") << "Norsk" << false << true << true << advarsel
                                        << "Kampkollisjon Funnet - Dag 1!"
                                        << "Det ble funnet kampkollisjon for Kampnr: 7 - 8";
    QTest::newRow("ten on five, English") << "English" << false << true << true << advarsel
                                          << "Match collision Found - Day 1!" << "Match collision found for Match #: 7 - 8";
}

void TestOppsettkontroll::collisions()
{
    QFETCH(QString, sprak);
    QFETCH(bool, dag2);
    QFETCH(bool, tiLag);
    QFETCH(bool, foerstePosisjon);
    QFETCH(int, ikon);
    QFETCH(QString, tittel);
    QFETCH(QString, tekst);
    TempTournament t(2);
    Database& db = t.state.db();
    std::vector<GridRad> g = kollisjonsgrid();
    if (foerstePosisjon) {
        g[2].Pos = 1;
        g[3].Pos = 1;
    }
    // Source rows of the fixed layout: match 7 and 8 share Alfa at 0900.
    GridRad k7 = rute(1, 0, 7, "Alfa", "Eps", "0900");
    GridRad k8 = rute(3, 0, 8, "Zeta", "Alfa", "0900");
    for (GridRad* k : {&k7, &k8}) {
        k->Pos.reset();
        k->Status1 = k->Status2 = true;
        g.push_back(*k);
    }
    // A placeholder numbered above the matches is never the first of a pair.
    g.push_back(rute(3, 4, 999, "Beta", "Eps", "1030"));
    skrivGrid(db, g);
    // The result is compared on icon, title and text; the day-2 flag, the ten-on-five flag and the
    // language come from the data row.
    const Kontrollmelding m = Sjekk_Kampkollisjon(db, 1, 8, dag2, tiLag, sprak);
    QCOMPARE(int(m.ikon), ikon);
    QCOMPARE(m.tittel, tittel);
    QCOMPARE(m.tekst, tekst);
}

// Two matches of Beta: the check compares the times as times, not as texts.
void TestOppsettkontroll::collisionsAtOneRealTime_data()
{
    QTest::addColumn<QString>("tid1");
    QTest::addColumn<QString>("tid2");
    QTest::addColumn<bool>("kollisjon");

    // Beta plays match 3 at tid1 and match 4 at tid2 on different courts, both in position 2. A
    // collision is expected only when the two stand for the same clock time.
    QTest::newRow("written alike") << "1030" << "1030" << true;
    QTest::newRow("without the leading zero") << "930" << "0930" << true;
    // Times past midnight keep counting past 24. For example, 2430 is half past midnight, so 2430
    // against 2400 is half an hour apart.
    QTest::newRow("past midnight, both carried") << "2430" << "2430" << true;
    QTest::newRow("half an hour after midnight and midnight") << "2430" << "2400" << false;
    // 3100 is seven o'clock the next morning (31 − 24), a different real time from 0700 on the day
    // itself.
    QTest::newRow("the next morning is another time") << "0700" << "3100" << false;
}

void TestOppsettkontroll::collisionsAtOneRealTime()
{
    QFETCH(QString, tid1);
    QFETCH(QString, tid2);
    QFETCH(bool, kollisjon);
    TempTournament t(2);
    Database& db = t.state.db();
    // Gamma and Alfa also appear twice, but at 0900 and at the varying times. Only matches 3 and 4
    // can share a time, depending on tid1 and tid2.
    skrivGrid(db, {rute(1, 1, 1, "Alfa", "Gamma", "0900"), rute(2, 1, 2, "Delta", "Eps", "0900"),
                   rute(1, 2, 3, "Alfa", "Beta", tid1), rute(2, 2, 4, "Beta", "Gamma", tid2)});
    const Kontrollmelding m = Sjekk_Kampkollisjon(db, 1, 4, false, false, QStringLiteral("Norsk"));
    QCOMPARE(m.ikon == MsgIcon::Warning, kollisjon);
    if (kollisjon)
        QCOMPARE(m.tekst, QStringLiteral("Det ble funnet kampkollisjon for Kamp nr: 3 - 4"));
}

void TestOppsettkontroll::matchesPerDay()
{
    TempTournament t(2);
    QStringList lag;
    for (int i = 1; i <= 17; ++i)
        lag << QStringLiteral("Lag %1").arg(i);
    // A team may be named with more than the 30 characters a schedule keeps:
    // it is found by the name as the schedule holds it.
    const QString langt = QStringLiteral("Lag 16 Boccia- og Curlingklubben i Drammen");
    // Index 15 is team 16, so the long name replaces "Lag 16"; grid row 3 uses it as given, and
    // rute stores its schedule form.
    lag[15] = langt;
    kvtest::Bygger(t).lag(1, lag);
    Database& db = t.state.db();
    std::vector<GridRad> g;
    // Lag 17 plays twice on day 1 and once on day 2; Lag 16 once on day 2.
    g.push_back(rute(1, 1, 1, "Lag 17", "Lag 1", "1000"));
    g.push_back(rute(1, 2, 2, "Lag 2", "Lag 17", "1030"));
    g.push_back(rute(2, 1, 3, "Lag 17", langt, "1000", 2));
    skrivGrid(db, g);
    // One entry per team number in the pool: index 16 is Lag 17, with two day-1 matches and one
    // day-2 match. Lag 6 at index 5 has no match and is left with an empty name.
    const std::vector<DagKamper> d = Sjekk_dag1_dag2_kamper(db, 1);
    QCOMPARE(d.size(), size_t(17));
    QCOMPARE(d[16].Navn, n30("Lag 17"));
    QCOMPARE(d[16].Dag1, 2);
    QCOMPARE(d[16].Dag2, 1);
    QVERIFY(d[5].Navn.isEmpty());
    // Only teams with matches get a line, in team order. The long name is printed in its
    // 30-character form, and an unknown language yields no lines at all.
    KV_COMPARE_LINES(dagrapportLinjer(d, QStringLiteral("Norsk")),
                     (QStringList{n30("Lag 1") + "   Dag 1: 1   Dag 2:  0", n30("Lag 2") + "   Dag 1: 1   Dag 2:  0",
                                  n30(langt) + "   Dag 1: 0   Dag 2:  1", n30("Lag 17") + "   Dag 1: 2   Dag 2:  1"}));
    QCOMPARE(dagrapportLinjer(d, QStringLiteral("English")).first(), n30("Lag 1") + "   Day 1: 1   Day 2:  0");
    QVERIFY(dagrapportLinjer(d, QStringLiteral("Chinese ")).isEmpty());
}

void TestOppsettkontroll::gamePlan()
{
    TempTournament t(2);
    const QString lang = QStringLiteral("Idrettslaget med et langt navn nummer to");
    Database& db = t.state.db();
    // Names as an import brings them in, an apostrophe included.
    int nr = 0;
    // The teams are inserted directly, in the SerieTabell order that sets the order of the game
    // plan. "Uten kamp" has no match but still gets its heading.
    for (const QString& navn : {QStringLiteral("Alfa"), lang, QStringLiteral("O'Neill"), QStringLiteral("Uten kamp")})
        db.exec(QStringLiteral("INSERT INTO SerieTabell (Pulje, Nr, Lag) VALUES (1, ?, ?)"), {++nr, navn});
    const QString lang30 = lang.left(30);
    skrivGrid(db, {rute(1, 1, 1, "Alfa", lang30, "1000"), rute(1, 2, 2, "O'Neill", "Alfa", "1030"),
                   rute(2, 1, 3, lang30, "O'Neill", "0900", 2)});
    // Right-aligns the match number so that it ends in column 14. For example, match 1 gets 11 + 3
    // − 1 = 13 spaces before it.
    const auto linje = [](int nr, const QString& h, const QString& b, const QString& tid) {
        return QString(11 + 3 - QString::number(nr).size(), QLatin1Char(' ')) + QString::number(nr) + "    "
               + n30(h) + n30(b) + "   " + tid;
    };
    // Each team opens with its name and two blanks and ends with a blank line. A blank line also
    // separates its day-1 matches from its day-2 matches, which is why Alfa, with no day-2 match,
    // has one blank and the long-named team has two.
    KV_COMPARE_LINES(spilleplanLinjer(db, 1, false),
                     (QStringList{"Alfa  ", linje(1, "Alfa", lang30, "1000"), linje(2, "O'Neill", "Alfa", "1030"), "",
                                  lang30 + "  ", linje(1, "Alfa", lang30, "1000"), "", linje(3, lang30, "O'Neill", "0900"), "",
                                  "O'Neill  ", linje(2, "O'Neill", "Alfa", "1030"), "", linje(3, lang30, "O'Neill", "0900"), "",
                                  "Uten kamp  ", ""}));
    QCOMPARE(spilleplanLinjer(db, 1, true).at(1), linje(1, "Alfa", lang30, "1000") + "  1");
    QCOMPARE(spilleplanOverskrift(QStringLiteral("English"), 3), QStringLiteral("Group : 3"));
    QCOMPARE(spilleplanOverskrift(QStringLiteral("Norsk"), 3), QStringLiteral("Pulje : 3"));
    // A language without a heading yields an empty optional rather than an empty text.
    QVERIFY(!spilleplanOverskrift(QStringLiteral("Chinese "), 3));
}

void TestOppsettkontroll::clipboardText()
{
    // Lines are joined with carriage returns after the heading, so an empty line becomes a lone
    // "\r".
    QCOMPARE(utklippstekst(2, {}), QStringLiteral("Kampoppsett i pulje 2:\r"));
    QCOMPARE(utklippstekst(2, {"Bane: A", ""}), QStringLiteral("Kampoppsett i pulje 2:\rBane: A\r\r"));
}

void TestOppsettkontroll::manualCorrections()
{
    TempTournament t(2);
    AppState& app = t.state;
    Database& db = app.db();
    lagre(db, 1, {{"Alfa", "Beta"}, {"Gamma", "Delta"}});
    lagre(db, 2, {{"Nord", "Syd"}});
    // Counts the scheduleStored signals. Only the two accepted edits below may emit one; the three
    // rejected ones must not.
    QSignalSpy lagret(&app.tournament, &Tournament::scheduleStored);
    QVERIFY(lagreKamptid(app, 1, 2, QStringLiteral("9.30")));
    QVERIFY(lagreBanenr(app, 1, 2, QStringLiteral("3b")));
    // Rejected: a nine-digit time and a court number of 40000, then a match number that pool 1
    // does not hold.
    QVERIFY(!lagreKamptid(app, 1, 2, QStringLiteral("123456789")));
    QVERIFY(!lagreBanenr(app, 1, 2, QStringLiteral("40000")));
    QVERIFY(!lagreKamptid(app, 1, 7, QStringLiteral("1000")));
    QCOMPARE(lagret.count(), 2);
    const std::vector<LagretKamp> k = lesLagretKampoppsett(db, 1);
    QCOMPARE(k.size(), size_t(2));
    QCOMPARE(k[1].KampTid, QStringLiteral("9.30"));
    // The court entered as "3b" reads back as 3, and match 1, whose court was never set, reads
    // back with no court.
    QCOMPARE(k[1].BaneNr, std::optional<int>(3));
    QCOMPARE(k[0].BaneNr, std::nullopt);
    QCOMPARE(lesLagretKampoppsett(db, 2).front().KampTid, QStringLiteral("1000"));
}

QTEST_GUILESS_MAIN(TestOppsettkontroll)
#include "test_oppsettkontroll.moc"
