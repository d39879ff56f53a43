// The standings engine on real tournament files: applying results by the
// points rules of each sport, tie-breaks, taking results back, renaming, the
// head-to-head keys, the recomputation of points, and the read models of a
// pool named by the caller.

#include "database/database.h"
#include "app/appstate.h"
#include "standings/dommerliste.h"
#include "standings/resultatliste.h"
#include "standings/serietabellvisning.h"
#include "standings/standings.h"
#include "support/fixtures.h"

#include <QTest>

using namespace kv;
using kvtest::TempTournament;

namespace {

// A pool of the given teams (running numbers 1, 2, … in this order).
void lagPulje(AppState& s, int pulje, const QStringList& lag, const QString& typeSpill = QStringLiteral("BOCCIA"),
              bool tieBreak = false)
{
    s.db().exec(QStringLiteral("UPDATE PuljeData SET TypeSpill=?, Tie_Break=? WHERE PuljeNr=?"),
                {typeSpill, tieBreak, pulje});
    int nr = 1;
    for (const QString& l : lag)
        s.db().exec(QStringLiteral("INSERT INTO SerieTabell (Pulje, Nr, Lag, Kamper, Seire, Uavgjort, Tap, HPoeng, "
                                   "BPoeng, Poeng) VALUES (?, ?, ?, 0, 0, 0, 0, 0, 0, 0)"),
                    {pulje, nr++, l});
}

void brukPulje(AppState& s, int pulje)
{
    const Row r = s.db().one(QStringLiteral("SELECT TypeSpill, Tie_Break FROM PuljeData WHERE PuljeNr=?"), {pulje});
    s.AktivPulje = pulje;
    s.AktivTypeSpill = r.text(u"TypeSpill");
    s.TieBreakAktiv = r.yes(u"Tie_Break");
}

// "A 3-2" style: home team, away team, scores and an optional tie-break winner ('H' or 'B').
bool reg(TempTournament& t, const QString& h, const QString& b, const QString& hp, const QString& bp, char tb = 0,
         const QString& dommer = {})
{
    Kampresultat k{h, b, hp, bp, tb == 'H', tb == 'B', dommer};
    return registrerResultat(t.state, t.messages, k, SettResultat{});
}

// One team's standings as text: Kamper/Seire/Uavgjort/Tap HPoeng-BPoeng Poeng TB_S/TB_T.
QString rad(const Database& db, int pulje, const QString& lag)
{
    const Row r = db.one(QStringLiteral("SELECT * FROM SerieTabell WHERE Pulje=? AND Lag=?"), {pulje, lag});
    auto tb = [&](const char* f) { return r.isNull(QString::fromLatin1(f)) ? QStringLiteral("null") : r.text(QString::fromLatin1(f)); };
    return QStringLiteral("%1/%2/%3/%4 %5-%6 %7 %8/%9")
        .arg(r.toInt(u"Kamper"))
        .arg(r.toInt(u"Seire"))
        .arg(r.toInt(u"Uavgjort"))
        .arg(r.toInt(u"Tap"))
        .arg(r.toInt(u"HPoeng"))
        .arg(r.toInt(u"BPoeng"))
        .arg(r.toInt(u"Poeng"))
        .arg(tb("TB_S"), tb("TB_T"));
}

// Every row of both tables that a registration touches, for "nothing changed".
QStringList alt(const Database& db)
{
    QStringList out;
    for (const char* sql : {"SELECT * FROM SerieTabell ORDER BY rowid", "SELECT * FROM Resultater ORDER BY rowid",
                            "SELECT * FROM SETResultat ORDER BY rowid"}) {
        for (const Row& r : db.query(QString::fromLatin1(sql))) {
            QStringList cells;
            for (const QVariant& v : r.values())
                cells.append(v.isNull() ? QStringLiteral("null") : v.toString());
            out.append(cells.join(QLatin1Char('|')));
        }
    }
    return out;
}

QStringList rekkefolge(const Database& db, int pulje)
{
    QStringList out;
    for (const TabellRad& r : lesSerieTabell(db, pulje))
        out.append(r.lag + QLatin1Char(' ') + QString::number(r.sortering1) + r.sortering2);
    return out;
}

} // namespace

class TestStandings : public QObject {
    Q_OBJECT
private slots:
    void bocciaSequenceGivesExactRows();
    void pointsOfAMatchBySport_data();
    void pointsOfAMatchBySport();
    void tieBreakBothWaysAndTakeBack();
    void takeBackRestoresRows_data();
    void takeBackRestoresRows();
    void takeBackOfAMissingTeamChangesNothing();
    void failureMidRegistrationLeavesNothing();
    void numbersOfResultsAndVolleyballSets();
    void renameReachesOnlyThePoolsResults();
    void headToHeadOfTwoLevelTeams_data();
    void headToHeadOfTwoLevelTeams();
    void headToHeadOfThreeLevelTeams();
    void recomputationEqualsIncremental();
    void theSameTeamOnEveryPath_data();
    void theSameTeamOnEveryPath();
    void volleyballByOneRule_data();
    void volleyballByOneRule();
    void refereesOfTheSportByOneRule_data();
    void refereesOfTheSportByOneRule();
    void readModelsOfAnotherPoolLeaveTheState();
};

void TestStandings::bocciaSequenceGivesExactRows()
{
    TempTournament t;
    t.state.SeierPoengBoccia = 3;
    lagPulje(t.state, 1, {"Alfa", "Beta", "Gamma", "Delta"});
    lagPulje(t.state, 2, {"Alfa"});
    brukPulje(t.state, 1);
    const Database& db = t.state.db();

    struct Steg {
        const char* h; const char* b; const char* hp; const char* bp;
        QStringList etter; // Alfa, Beta, Gamma, Delta
    };
    const Steg steg[] = {
        // Every team of the pool gets empty tie-break texts, players or not.
        {"Alfa", "Beta", "3", "1", {"1/1/0/0 3-1 3 /", "1/0/0/1 1-3 0 /", "0/0/0/0 0-0 0 /", "0/0/0/0 0-0 0 /"}},
        {"Gamma", "Alfa", "1", "3", {"2/2/0/0 6-2 6 /", "1/0/0/1 1-3 0 /", "1/0/0/1 1-3 0 /", "0/0/0/0 0-0 0 /"}},
        {"Beta", "Delta", "2", "2", {"2/2/0/0 6-2 6 /", "2/0/1/1 3-5 1 /", "1/0/0/1 1-3 0 /", "1/0/1/0 2-2 1 /"}},
        // A leading zero, trailing letters and an empty box read as numbers.
        {"Delta", "Gamma", "04", "2 mål", {"2/2/0/0 6-2 6 /", "2/0/1/1 3-5 1 /", "2/0/0/2 3-7 0 /", "2/1/1/0 6-4 4 /"}},
        {"Alfa", "Delta", "", "", {"3/2/1/0 6-2 7 /", "2/0/1/1 3-5 1 /", "2/0/0/2 3-7 0 /", "3/1/2/0 6-4 5 /"}},
    };
    for (const Steg& s : steg) {
        QVERIFY(reg(t, QString::fromUtf8(s.h), QString::fromUtf8(s.b), QString::fromUtf8(s.hp), QString::fromUtf8(s.bp)));
        const QStringList faktisk{rad(db, 1, "Alfa"), rad(db, 1, "Beta"), rad(db, 1, "Gamma"), rad(db, 1, "Delta")};
        QCOMPARE(faktisk, s.etter);
    }
    QCOMPARE(rad(db, 2, "Alfa"), QStringLiteral("0/0/0/0 0-0 0 null/null"));
    QVERIFY(t.messages.shown.empty());

    QStringList res;
    for (const Row& r : db.query(QStringLiteral("SELECT * FROM Resultater ORDER BY rowid")))
        res.append(QStringLiteral("%1 %2-%3 %4:%5 %6 %7")
                       .arg(r.text(u"Nr"), r.text(u"HLag"), r.text(u"BLag"), r.text(u"HPoeng"), r.text(u"BPoeng"),
                            r.isNull(u"TieBreak") ? QStringLiteral("null") : r.text(u"TieBreak"),
                            r.isNull(u"Dommer_Nr") ? QStringLiteral("null") : r.text(u"Dommer_Nr")));
    QCOMPARE(res, (QStringList{"1 Alfa-Beta 3:1 null null", "2 Gamma-Alfa 1:3 null null", "3 Beta-Delta 2:2 null null",
                               "4 Delta-Gamma 4:2 null null", "5 Alfa-Delta 0:0 null null"}));
    QCOMPARE(rekkefolge(db, 1).first(), QStringLiteral("Alfa 0"));
}

void TestStandings::pointsOfAMatchBySport_data()
{
    QTest::addColumn<QVariant>("typeSpill");
    QTest::addColumn<bool>("tieBreak");
    QTest::addColumn<QString>("hp");
    QTest::addColumn<QString>("bp");
    QTest::addColumn<QString>("vinner"); // tie-break winner: "H", "B" or ""
    QTest::addColumn<int>("hjemmePoeng");
    QTest::addColumn<int>("bortePoeng");
    QTest::addColumn<QString>("merke");

    // Points for a win: Boccia 3, Curling 2, Fotball 4, Håndball 5, Volleyball 6, Ishockey 7, others 9.
    QTest::newRow("boccia win") << QVariant("BOCCIA") << false << "3" << "1" << "" << 3 << 0 << "";
    QTest::newRow("curling away win") << QVariant("CURLING") << false << "1" << "3" << "" << 0 << 2 << "";
    QTest::newRow("fotball draw") << QVariant("FOTBALL") << false << "2" << "2" << "" << 1 << 1 << "";
    QTest::newRow("håndball mixed case") << QVariant(QString::fromUtf8("Håndball")) << false << "5" << "4" << "" << 5 << 0 << "";
    QTest::newRow("volleyball") << QVariant("VOLLEYBALL") << false << "3" << "0" << "" << 6 << 0 << "";
    QTest::newRow("ishockey") << QVariant("ishockey") << false << "0" << "1" << "" << 0 << 7 << "";
    QTest::newRow("other sport") << QVariant("Bowling") << false << "9" << "1" << "" << 9 << 0 << "";
    QTest::newRow("empty sport") << QVariant("") << false << "9" << "1" << "" << 9 << 0 << "";
    QTest::newRow("null sport") << QVariant() << false << "9" << "1" << "" << 9 << 0 << "";
    QTest::newRow("tie-break home") << QVariant("BOCCIA") << true << "2" << "2" << "H" << 3 << 0 << "TB-H";
    QTest::newRow("tie-break away") << QVariant("CURLING") << true << "2" << "02" << "B" << 0 << 2 << "TB-B";
    QTest::newRow("tie-break pool, won match") << QVariant("BOCCIA") << true << "4" << "2" << "" << 3 << 0 << "";
}

void TestStandings::pointsOfAMatchBySport()
{
    QFETCH(QVariant, typeSpill);
    QFETCH(bool, tieBreak);
    QFETCH(QString, hp);
    QFETCH(QString, bp);
    QFETCH(QString, vinner);
    QFETCH(int, hjemmePoeng);
    QFETCH(int, bortePoeng);
    QFETCH(QString, merke);

    TempTournament t;
    AppState& s = t.state;
    s.SeierPoengBoccia = 3;
    s.SeierPoengCurling = 2;
    s.SeierPoengFotball = 4;
    s.SeierPoengHandball = 5;
    s.SeierPoengVolleyball = 6;
    s.SeierPoengIshockey = 7;
    s.SeierPoeng = 9;
    lagPulje(s, 2, {"H", "B"}, QString(), tieBreak);
    s.db().exec(QStringLiteral("UPDATE PuljeData SET TypeSpill=? WHERE PuljeNr=2"), {typeSpill});
    brukPulje(s, 2);
    QVERIFY(reg(t, "H", "B", hp, bp, vinner.isEmpty() ? 0 : vinner.at(0).toLatin1()));

    const Row h = s.db().one(QStringLiteral("SELECT * FROM SerieTabell WHERE Lag='H'"));
    const Row b = s.db().one(QStringLiteral("SELECT * FROM SerieTabell WHERE Lag='B'"));
    QCOMPARE(h.toInt(u"Poeng"), hjemmePoeng);
    QCOMPARE(b.toInt(u"Poeng"), bortePoeng);
    QCOMPARE(h.text(u"TB_S"), QString(vinner == "H" ? "1" : ""));
    QCOMPARE(h.text(u"TB_T"), QString(vinner == "B" ? "1" : ""));
    QCOMPARE(b.text(u"TB_S"), QString(vinner == "B" ? "1" : ""));
    const Row r = s.db().one(QStringLiteral("SELECT * FROM Resultater"));
    QCOMPARE(r.isNull(u"TieBreak"), merke.isEmpty());
    QCOMPARE(r.text(u"TieBreak"), merke);
    QCOMPARE(s.resultat.TieBreakAvgjort, !merke.isEmpty());
}

void TestStandings::tieBreakBothWaysAndTakeBack()
{
    TempTournament t;
    AppState& s = t.state;
    s.SeierPoengBoccia = 3;
    lagPulje(s, 1, {"A", "B", "C"}, "BOCCIA", true);
    lagPulje(s, 2, {"X", "Y"}, "BOCCIA", false);
    brukPulje(s, 1);
    const Database& db = s.db();

    QVERIFY(reg(t, "A", "B", "2", "2", 'B'));
    QCOMPARE(rad(db, 1, "A"), QStringLiteral("1/0/1/0 2-2 0 /1"));
    QCOMPARE(rad(db, 1, "B"), QStringLiteral("1/0/1/0 2-2 3 1/"));
    QVERIFY(reg(t, "A", "C", "1", "1", 'H'));
    QCOMPARE(rad(db, 1, "A"), QStringLiteral("2/0/2/0 3-3 3 1/1"));
    QCOMPARE(rad(db, 1, "C"), QStringLiteral("1/0/1/0 1-1 0 /1"));

    // A draw without tie-break right after one with it carries no mark.
    brukPulje(s, 2);
    QVERIFY(reg(t, "X", "Y", "1", "1"));
    QVERIFY(db.one(QStringLiteral("SELECT TieBreak FROM Resultater WHERE Pulje=2")).isNull(u"TieBreak"));
    QCOMPARE(rad(db, 2, "X"), QStringLiteral("1/0/1/0 1-1 1 /"));

    // Taking back the draw B won: B loses the points for a win, A its tie-break lost.
    brukPulje(s, 1);
    QVERIFY(Slett_Kampresultat(s, t.messages, resultaterIPulje(db, 1).front().id));
    QCOMPARE(rad(db, 1, "A"), QStringLiteral("1/0/1/0 1-1 3 1/0"));
    QCOMPARE(rad(db, 1, "B"), QStringLiteral("0/0/0/0 0-0 0 0/"));
    // A won match taken back recomputes the pool; the tie-break A won keeps its worth.
    QVERIFY(reg(t, "B", "C", "5", "0"));
    QVERIFY(Slett_Kampresultat(s, t.messages, resultaterIPulje(db, 1).back().id));
    QCOMPARE(rad(db, 1, "A"), QStringLiteral("1/0/1/0 1-1 3 1/0"));
    QCOMPARE(rad(db, 1, "C"), QStringLiteral("1/0/1/0 1-1 0 /1"));
    QCOMPARE(rad(db, 1, "B"), QStringLiteral("0/0/0/0 0-0 0 0/"));
    QVERIFY(t.messages.shown.empty());
}

void TestStandings::takeBackRestoresRows_data()
{
    QTest::addColumn<QString>("hp");
    QTest::addColumn<QString>("bp");
    QTest::addColumn<char>("vinner");
    QTest::newRow("home win") << "3" << "1" << char(0);
    QTest::newRow("away win") << "1" << "3" << char(0);
    QTest::newRow("draw") << "2" << "2" << char(0);
    QTest::newRow("tie-break home") << "2" << "2" << 'H';
    QTest::newRow("tie-break away") << "0" << "0" << 'B';
}

void TestStandings::takeBackRestoresRows()
{
    QFETCH(QString, hp);
    QFETCH(QString, bp);
    QFETCH(char, vinner);
    TempTournament t;
    AppState& s = t.state;
    s.SeierPoengCurling = 2;
    lagPulje(s, 1, {"A", "B", "C", "D"}, "CURLING", vinner != 0);
    brukPulje(s, 1);
    // Earlier matches, whose points must survive the take-back.
    QVERIFY(reg(t, "A", "C", "4", "1"));
    QVERIFY(reg(t, "D", "B", "1", "1", vinner ? 'H' : 0));
    QVERIFY(reg(t, "B", "C", "0", "2"));
    const QStringList for_ = alt(s.db());

    QVERIFY(reg(t, "A", "B", hp, bp, vinner));
    QVERIFY(alt(s.db()) != for_);
    QVERIFY(Slett_Kampresultat(s, t.messages, resultaterIPulje(s.db(), 1).back().id));
    QVERIFY(t.messages.shown.empty());
    // The head-to-head keys are left as the registration set them; the counts
    // come back, a tie-break count as its number.
    s.db().exec(QStringLiteral("UPDATE SerieTabell SET Sortering1=NULL, Sortering2=NULL"));
    s.db().exec(QStringLiteral("UPDATE SerieTabell SET TB_S='' WHERE TB_S='0'"));
    s.db().exec(QStringLiteral("UPDATE SerieTabell SET TB_T='' WHERE TB_T='0'"));
    QStringList etter = alt(s.db());
    QStringList forUtenNokler = for_;
    for (QString& l : forUtenNokler) {
        QStringList c = l.split('|');
        if (c.size() == 15) { // a standings row: drop its keys
            c[11] = c[12] = QStringLiteral("null");
            l = c.join('|');
        }
    }
    QCOMPARE(etter, forUtenNokler);
}

void TestStandings::takeBackOfAMissingTeamChangesNothing()
{
    TempTournament t;
    AppState& s = t.state;
    lagPulje(s, 1, {"A", "B"});
    brukPulje(s, 1);
    QVERIFY(reg(t, "A", "B", "3", "1"));
    // The away team has left the pool: neither row may change.
    s.db().exec(QStringLiteral("UPDATE SerieTabell SET Lag='Ny B' WHERE Lag='B'"));
    const QStringList for_ = alt(s.db());
    QVERIFY(!Slett_Kampresultat(s, t.messages, resultaterIPulje(s.db(), 1).front().id));
    QCOMPARE(t.messages.last().text, QString::fromUtf8("Kampen ble ikke funnet i databasen. Sletting ikke mulig!!"));
    QCOMPARE(t.messages.last().icon, MsgIcon::Warning);
    QCOMPARE(alt(s.db()), for_);
    // A result that is gone: the same message.
    t.messages.clear();
    QVERIFY(!Slett_Kampresultat(s, t.messages, 999));
    QCOMPARE(t.messages.shown.size(), size_t(1));
    // A team found by the database's comparison of names, in another case.
    s.db().exec(QStringLiteral("UPDATE SerieTabell SET Lag='b' WHERE Lag='Ny B'"));
    QVERIFY(Slett_Kampresultat(s, t.messages, resultaterIPulje(s.db(), 1).front().id));
    QCOMPARE(rad(s.db(), 1, "b"), QStringLiteral("0/0/0/0 0-0 0 /"));
}

void TestStandings::failureMidRegistrationLeavesNothing()
{
    TempTournament t;
    AppState& s = t.state;
    lagPulje(s, 1, {"A", "B"}, "VOLLEYBALL");
    brukPulje(s, 1);
    QVERIFY(reg(t, "A", "B", "3", "1"));
    const QStringList for_ = alt(s.db());

    // The set row fails after the standings and the result were written.
    s.db().exec(QStringLiteral("CREATE TEMP TRIGGER feil BEFORE INSERT ON main.SETResultat "
                               "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    QVERIFY(!reg(t, "B", "A", "3", "0"));
    QCOMPARE(alt(s.db()), for_);
    QCOMPARE(t.messages.last().text, QString::fromUtf8("Resultatet er ikke lagret, ingenting er endret:\r\n"
                                                       "Fil: %1\nÅrsak: ukjent feil (disk full)")
                                         .arg(s.Databasefil));
    s.db().exec(QStringLiteral("DROP TRIGGER feil"));

    // Another program holds the file: the file and the cause in our words,
    // when a result is stored and when one is taken back.
    {
        auto annet = Database::open(s.Databasefil);
        annet->exec(QStringLiteral("BEGIN IMMEDIATE"));
        const QString iBruk =
            QString::fromUtf8("Fil: %1\nÅrsak: filen er i bruk av et annet program (database is locked)").arg(s.Databasefil);
        QVERIFY(!reg(t, "B", "A", "3", "0"));
        QCOMPARE(t.messages.last().text,
                 QString::fromUtf8("Resultatet er ikke lagret, ingenting er endret:\r\n") + iBruk);
        QVERIFY(!Slett_Kampresultat(s, t.messages, resultaterIPulje(s.db(), 1).front().id));
        QCOMPARE(t.messages.last().text, QString::fromUtf8("Kampen ble ikke slettet, ingenting er endret:\r\n") + iBruk);
    }
    QCOMPARE(alt(s.db()), for_);

    // A sum past the 16-bit limit: refused with its own message, nothing stored.
    s.Sprak = QStringLiteral("English");
    s.db().exec(QStringLiteral("UPDATE SerieTabell SET HPoeng=32000 WHERE Lag='B'"));
    const QStringList for2 = alt(s.db());
    QVERIFY(!reg(t, "B", "A", "800", "0"));
    QCOMPARE(alt(s.db()), for2);
    QCOMPARE(t.messages.last().text, QStringLiteral("The result is not stored: a total in the standings would exceed 32767!"));
    QVERIFY(!s.resultat.TieBreakAvgjort);
}

void TestStandings::numbersOfResultsAndVolleyballSets()
{
    TempTournament t;
    AppState& s = t.state;
    lagPulje(s, 1, {"A", "B"});
    lagPulje(s, 2, {"X", "Y"}, "VOLLEYBALL");
    brukPulje(s, 1);
    for (int i = 0; i < 3; ++i)
        QVERIFY(reg(t, "A", "B", "1", "0", 0, i == 0 ? "12" : i == 1 ? "-4" : "0"));
    brukPulje(s, 2);
    QVERIFY(reg(t, "X", "Y", "3", "0"));
    QVERIFY(reg(t, "Y", "X", "3", "1"));
    // Next without a set count: the row count + 1, and a set row with match 0.
    QVERIFY(reg(t, "X", "Y", "2", "3"));
    // With a set count: its number and the set points.
    s.resultat.AktivKampNr = 42;
    s.resultat.AntallSett = QStringLiteral("3");
    SettResultat sett{"X", "Y", {"25", "20", "25", "", ""}, {"20", "25", "22", "", ""}};
    QVERIFY(registrerResultat(s, t.messages, Kampresultat{"X", "Y", "2", "1"}, sett));

    QStringList nr;
    for (const Row& r : s.db().query(QStringLiteral("SELECT Nr, Dommer_Nr FROM Resultater ORDER BY rowid")))
        nr.append(r.text(u"Nr") + QLatin1Char('/') + (r.isNull(u"Dommer_Nr") ? QStringLiteral("-") : r.text(u"Dommer_Nr")));
    QCOMPARE(nr, (QStringList{"1/12", "2/-4", "3/-", "4/-", "5/-", "6/-", "42/-"}));
    const Rows sets = s.db().query(QStringLiteral("SELECT * FROM SETResultat ORDER BY rowid"));
    QCOMPARE(sets.size(), size_t(4));
    QCOMPARE(sets[0].toInt(u"KampNr"), 0);
    QCOMPARE(sets[0].toInt(u"AntSet"), 0);
    QCOMPARE(sets[0].toInt(u"HPoeng1"), 0);
    const Row& v = sets[3];
    QCOMPARE(v.toInt(u"KampNr"), 42);
    QCOMPARE(v.toInt(u"AntSet"), 3);
    QCOMPARE(v.text(u"HLag") + v.text(u"BLag"), QStringLiteral("XY"));
    QCOMPARE((QList<int>{v.toInt(u"HPoeng1"), v.toInt(u"HPoeng3"), v.toInt(u"BPoeng2"), v.toInt(u"BPoeng5")}),
             (QList<int>{25, 25, 25, 0}));
    QVERIFY(v.isNull(u"A_KampPoeng"));
}

void TestStandings::renameReachesOnlyThePoolsResults()
{
    TempTournament t(3);
    AppState& s = t.state;
    lagPulje(s, 3, {"Orkla", "Lyn"});
    lagPulje(s, 1, {"Orkla", "Lyn"});
    for (int p : {3, 1}) {
        brukPulje(s, p);
        QVERIFY(reg(t, "Orkla", "Lyn", "1", "0"));
        QVERIFY(reg(t, "Lyn", "Orkla", "1", "0"));
    }
    s.db().exec(QStringLiteral("UPDATE Resultater SET BLag='ORKLA' WHERE Pulje=3 AND BLag='Orkla'"));
    brukPulje(s, 3);
    Endre_Lagnavn_Resultater(s, QStringLiteral("Orkla "), QStringLiteral("  Orkla IL "));
    QStringList navn;
    for (const Row& r : s.db().query(QStringLiteral("SELECT Pulje, HLag, BLag FROM Resultater ORDER BY rowid")))
        navn.append(r.text(u"Pulje") + ':' + r.text(u"HLag") + '-' + r.text(u"BLag"));
    QCOMPARE(navn, (QStringList{"3:Orkla IL-Lyn", "3:Lyn-Orkla IL", "1:Orkla-Lyn", "1:Lyn-Orkla"}));
}

void TestStandings::headToHeadOfTwoLevelTeams_data()
{
    // Results (home away h b) in stored order among teams A-F (running numbers
    // 1-6), and the standings order with each team's keys.
    QTest::addColumn<QStringList>("kamper");
    QTest::addColumn<QStringList>("forventet");
    // A and B end level at 3 points and 3-3 goals; D and C only make it so.
    QTest::newRow("A beat B at home") << QStringList{"A B 2 1", "B C 2 1", "D A 2 1"}
                                      << QStringList{"D 0", "A 2*", "B 1*", "E 0", "F 0", "C 0"};
    QTest::newRow("B beat A at home") << QStringList{"B A 2 1", "A C 2 1", "D B 2 1"}
                                      << QStringList{"D 0", "B 2*", "A 1*", "E 0", "F 0", "C 0"};
    QTest::newRow("A won away") << QStringList{"B A 1 2", "B C 2 1", "D A 2 1"}
                                << QStringList{"D 0", "A 2*", "B 1*", "E 0", "F 0", "C 0"};
    QTest::newRow("drawn") << QStringList{"A B 1 1", "C D 0 0"}
                           << QStringList{"A 1-", "B 1-", "C 1-", "D 1-", "E 0", "F 0"};
    QTest::newRow("never met") << QStringList{"A C 1 0", "B D 1 0"}
                               << QStringList{"A 0", "B 0", "E 0", "F 0", "C 0", "D 0"};
    QTest::newRow("met twice, later decides") << QStringList{"A B 1 0", "B A 1 0"}
                                              << QStringList{"B 2*", "A 1*", "C 0", "D 0", "E 0", "F 0"};
    // A and B equal in points and difference, not in goals scored: no keys,
    // while E and F further down still get theirs.
    QTest::newRow("goals scored differ") << QStringList{"A B 1 0", "C A 5 4", "B D 2 1", "E F 1 1"}
                                         << QStringList{"C 0", "A 0", "B 0", "E 1-", "F 1-", "D 0"};
}

void TestStandings::headToHeadOfTwoLevelTeams()
{
    QFETCH(QStringList, kamper);
    QFETCH(QStringList, forventet);
    TempTournament t;
    lagPulje(t.state, 1, {"A", "B", "C", "D", "E", "F"});
    brukPulje(t.state, 1);
    // Keys left from before are cleared.
    t.state.db().exec(QStringLiteral("UPDATE SerieTabell SET Sortering1=2, Sortering2='*'"));
    for (const QString& k : kamper) {
        const QStringList f = k.split(' ');
        QVERIFY(reg(t, f[0], f[1], f[2], f[3]));
    }
    QCOMPARE(rekkefolge(t.state.db(), 1), forventet);
}

void TestStandings::headToHeadOfThreeLevelTeams()
{
    TempTournament t;
    lagPulje(t.state, 1, {"A", "B", "C", "D", "E", "F"});
    brukPulje(t.state, 1);
    // B beat A, C beat B, A drew with C; the other matches bring A, B and C
    // level at 4 points and 2-2 goals.
    for (const char* k : {"A B 0 1", "B C 0 1", "A C 0 0", "A D 2 1", "B E 1 1", "F C 2 1"}) {
        const QStringList f = QString::fromLatin1(k).split(' ');
        QVERIFY(reg(t, f[0], f[1], f[2], f[3]));
    }
    // (A, B) gives A 1 and B 2; (B, C) then gives B 1 and C 2; A and C are no neighbours.
    QCOMPARE(rekkefolge(t.state.db(), 1), (QStringList{"C 2*", "A 1*", "B 1*", "F 0", "E 0", "D 0"}));
    // Level on every key: running-number order.
    TempTournament u;
    lagPulje(u.state, 1, {"P", "Q", "R"});
    brukPulje(u.state, 1);
    QVERIFY(reg(u, "R", "Q", "1", "1"));
    QCOMPARE(rekkefolge(u.state.db(), 1), (QStringList{"Q 1-", "R 1-", "P 0"}));
}

void TestStandings::recomputationEqualsIncremental()
{
    TempTournament t(3);
    AppState& s = t.state;
    s.AntallPuljer = 3;
    s.SeierPoengBoccia = 3;
    s.SeierPoengCurling = 2;
    const QStringList lag{"A", "B", "C", "D", "E"};
    lagPulje(s, 1, lag, "BOCCIA", true);
    lagPulje(s, 2, lag, "CURLING", true);
    // Every pair twice, a third of them drawn and decided by tie-break.
    for (int p : {1, 2}) {
        brukPulje(s, p);
        int i = 0;
        for (int a = 0; a < lag.size(); ++a)
            for (int b = 0; b < lag.size(); ++b)
                if (a != b) {
                    const int hp = (i * 7) % 5, bp = i % 3 == 0 ? hp : (i * 3) % 4;
                    QVERIFY(reg(t, lag[a], lag[b], QString::number(hp), QString::number(bp), i % 2 ? 'H' : 'B'));
                    ++i;
                }
    }
    auto poeng = [&](int p) {
        QStringList out;
        for (const TabellRad& r : lesSerieTabell(s.db(), p, false))
            out.append(QString::number(r.poeng));
        return out;
    };
    const QStringList p1 = poeng(1), p2 = poeng(2);
    Beregn_Poeng(s, 0);
    QCOMPARE(poeng(1), p1);
    QCOMPARE(poeng(2), p2);

    // Pool 1 becomes curling: recomputed, it equals the same results applied as curling.
    s.db().exec(QStringLiteral("UPDATE PuljeData SET TypeSpill='CURLING' WHERE PuljeNr=1"));
    Beregn_Poeng(s, 1);
    QCOMPARE(poeng(1), p2);
    // A pool without its PuljeData row is passed over; no pools, nothing changes.
    s.db().exec(QStringLiteral("DELETE FROM PuljeData WHERE PuljeNr=2"));
    s.db().exec(QStringLiteral("UPDATE SerieTabell SET Poeng=0 WHERE Pulje=2"));
    Beregn_Poeng(s, 0);
    QCOMPARE(poeng(2), QStringList(5, "0"));
    s.AntallPuljer = 0;
    s.db().exec(QStringLiteral("UPDATE SerieTabell SET Poeng=99 WHERE Pulje=1"));
    Beregn_Poeng(s, 0);
    QCOMPARE(poeng(1), QStringList(5, "99"));
    // Curling 4 wins, 2 draws, 3 losses: 14 points at 3 for a win, 10 at 2.
    s.AntallPuljer = 3;
    lagPulje(s, 3, {"Z"}, "CURLING");
    s.db().exec(QStringLiteral("UPDATE SerieTabell SET Seire=4, Uavgjort=2, Tap=3 WHERE Pulje=3"));
    s.SeierPoengCurling = 3;
    Beregn_Poeng(s, 3);
    QCOMPARE(poeng(3), QStringList{"14"});
    s.SeierPoengCurling = 2;
    Beregn_Poeng(s, 0);
    QCOMPARE(poeng(3), QStringList{"10"});
}

void TestStandings::theSameTeamOnEveryPath_data()
{
    QTest::addColumn<QString>("lagret"); // the team's name in its standings row
    QTest::addColumn<QString>("brukt");  // the name a result gives
    QTest::addColumn<bool>("samme");
    const auto row = [](const char* name, const char* lagret, const char* brukt, bool samme) {
        QTest::newRow(name) << QString::fromUtf8(lagret) << QString::fromUtf8(brukt) << samme;
    };
    row("exact", "Bodø", "Bodø", true);
    row("blanks stored", "  Bodø    ", "Bodø", true);
    row("blanks given", "Bodø", " Bodø  ", true);
    row("tab and blank", "Bodø\t", " Bodø", true);
    row("case", "BODØ IL", "bodø il", true);
    row("æ ø å in either case", "Ærfugl Ørsta Å", "ærfugl øRSTA å", true);
    row("inner blanks count", "Bodø IL", "Bodø  IL", false);
    row("ø is not o", "Bodø", "Bodo", false);
    row("å is not aa", "Åsane", "Aasane", false);
    row("é is not e", "René", "Rene", false);
}

void TestStandings::theSameTeamOnEveryPath()
{
    QFETCH(QString, lagret);
    QFETCH(QString, brukt);
    QFETCH(bool, samme);
    TempTournament t;
    AppState& s = t.state;
    lagPulje(s, 1, {lagret, "Motstander"});
    brukPulje(s, 1);
    const auto seire = [&] {
        return s.db().scalar(QStringLiteral("SELECT Seire FROM SerieTabell WHERE Nr=1 AND Pulje=1")).toInt();
    };

    // Store: the result reaches the team's row, or is refused with nothing stored.
    const QStringList for_ = alt(s.db());
    QCOMPARE(reg(t, brukt, "Motstander", "2", "1"), samme);
    QCOMPARE(seire(), samme ? 1 : 0);
    if (!samme) {
        QCOMPARE(alt(s.db()), for_);
        // A result stored under that name by another way.
        s.db().exec(QStringLiteral("INSERT INTO Resultater (Nr, Pulje, HLag, BLag, HPoeng, BPoeng) "
                                   "VALUES (1, 1, ?, 'Motstander', 2, 1)"),
                    {brukt});
    }

    // Take back: the same team is found, another is not and nothing changes.
    const qint64 id = resultaterIPulje(s.db(), 1).front().id;
    const QStringList for2 = alt(s.db());
    t.messages.clear();
    QCOMPARE(Slett_Kampresultat(s, t.messages, id), samme);
    if (samme) {
        QCOMPARE(seire(), 0);
        QVERIFY(resultaterIPulje(s.db(), 1).empty());
        QVERIFY(t.messages.shown.empty());
        s.db().exec(QStringLiteral("INSERT INTO Resultater (Nr, Pulje, HLag, BLag, HPoeng, BPoeng) "
                                   "VALUES (1, 1, ?, 'Motstander', 2, 1)"),
                    {brukt});
    } else {
        QCOMPARE(alt(s.db()), for2);
        QCOMPARE(t.messages.last().text, QString::fromUtf8("Kampen ble ikke funnet i databasen. Sletting ikke mulig!!"));
    }

    // Rename: the results that name the same team take the new name.
    Endre_Lagnavn_Resultater(s, lagret, QStringLiteral(" Nytt navn "));
    QCOMPARE(s.db().scalar(QStringLiteral("SELECT HLag FROM Resultater")).toString(),
             samme ? QStringLiteral("Nytt navn") : brukt);
    QCOMPARE(s.db().scalar(QStringLiteral("SELECT BLag FROM Resultater")).toString(), QStringLiteral("Motstander"));
}

void TestStandings::volleyballByOneRule_data()
{
    QTest::addColumn<QString>("typeSpill");
    QTest::addColumn<bool>("volleyball");
    QTest::newRow("as offered") << "VOLLEYBALL" << true;
    QTest::newRow("as typed") << " Volleyball  " << true;
    QTest::newRow("lower case") << "volleyball" << true;
    QTest::newRow("another word") << "VOLLEY BALL" << false;
    QTest::newRow("another sport") << "BOCCIA" << false;
}

void TestStandings::volleyballByOneRule()
{
    QFETCH(QString, typeSpill);
    QFETCH(bool, volleyball);
    TempTournament t;
    AppState& s = t.state;
    s.SeierPoengVolleyball = 2;
    s.SeierPoeng = 3;
    lagPulje(s, 1, {"A", "B"}, typeSpill);
    brukPulje(s, 1);
    // The set row goes with a volleyball pool only, and the points for a win follow the same rule.
    QVERIFY(reg(t, "A", "B", "3", "1"));
    QCOMPARE(s.db().scalar(QStringLiteral("SELECT count(*) FROM SETResultat")).toInt(), volleyball ? 1 : 0);
    if (typeSpill != QLatin1String("BOCCIA"))
        QCOMPARE(s.db().scalar(QStringLiteral("SELECT Poeng FROM SerieTabell WHERE Lag='A'")).toInt(), volleyball ? 2 : 3);
}

void TestStandings::refereesOfTheSportByOneRule_data()
{
    QTest::addColumn<QString>("typeSpill");
    QTest::addColumn<QString>("dommer"); // the referee of the sport listed and found; empty: none listed
    QTest::addColumn<QString>("overskrift");
    QTest::newRow("as offered") << "BOCCIA" << "7" << "Dommer (BOCCIA, 1 stk)";
    QTest::newRow("as typed") << " Boccia  " << "7" << "Dommer (BOCCIA, 1 stk)";
    QTest::newRow("lower case") << "curling" << "9" << "Dommer (CURLING, 1 stk)";
    QTest::newRow("handball, lower case") << QString::fromUtf8("håndball") << "11"
                                          << QString::fromUtf8("Dommer (HÅNDBALL, 1 stk)");
    QTest::newRow("another sport") << "VOLLEYBALL" << "" << "Dommer (, 0 stk)";
}

// The referee grid and the look-ups know the pool's sport by the one rule
// (trimmed, upper case), as the points for a win do.
void TestStandings::refereesOfTheSportByOneRule()
{
    QFETCH(QString, typeSpill);
    QFETCH(QString, dommer);
    QFETCH(QString, overskrift);
    TempTournament t;
    AppState& s = t.state;
    lagPulje(s, 1, {"A", "B"}, typeSpill);
    brukPulje(s, 1);
    for (const auto& [nr, kolonne] : {std::pair{7, "Dommer_Boccia"}, std::pair{9, "Dommer_Curling"},
                                      std::pair{11, "Dommer_Handball"}})
        s.db().exec(QStringLiteral("INSERT INTO Dommere (DommerNR, Dommer_FNavn, Dommer_ENavn, %1) "
                                   "VALUES (?, 'Per', ?, -1)")
                        .arg(QLatin1String(kolonne)),
                    {nr, QStringLiteral("Dommer %1").arg(nr)});

    const Dommerliste d = Fyll_Dommerliste(s.db(), 1, QStringLiteral("Norsk"));
    QCOMPARE(d.rader.size(), size_t(dommer.isEmpty() ? 0 : 1));
    if (!dommer.isEmpty())
        QCOMPARE(d.rader.front().at(0), dommer);
    QCOMPARE(d.overskrift[1], overskrift);
    // The look-up by number finds only the sport's referee; without a sport of
    // the grid's, any referee.
    for (const QString nr : {"7", "9", "11"}) {
        const DommerOppslag o = Hent_Dommer_Nummer(s, nr);
        QCOMPARE(o.utfall == DommerUtfall::Funnet, dommer.isEmpty() || nr == dommer);
    }
}

// Pool 2's grid, results and referees, built while pool 1 is the current
// pool: each shows pool 2, and the state (current pool, its tie-break, the
// results mark, the place counter) stays as it was.
void TestStandings::readModelsOfAnotherPoolLeaveTheState()
{
    TempTournament t(2);
    AppState& s = t.state;
    lagPulje(s, 1, {"Alfa", "Beta"});
    lagPulje(s, 2, {"Xenia", "Ypsilon", "Zeta"}, "CURLING", true);
    for (int nr : {7, 9})
        s.db().exec(QStringLiteral("INSERT INTO Dommere (DommerNR, Dommer_FNavn, Dommer_ENavn, Dommer_Boccia, "
                                   "Dommer_Curling) VALUES (?, 'Per', ?, ?, ?)"),
                    {nr, QStringLiteral("Dommer %1").arg(nr), nr == 7, nr == 9});
    brukPulje(s, 2);
    QVERIFY(reg(t, "Zeta", "Xenia", "3", "1", 0, "9"));
    brukPulje(s, 1);
    s.Teller = 0;
    s.ResultaterFinnes = false;
    const Database& db = s.db();

    const SerieTabellVisning v
        = byggSerieTabell(db, 2, QStringLiteral("English"), {true, false, QStringLiteral("Individuelt")});
    QVERIFY(v.tieBreakAktiv && v.resultaterFinnes);
    QCOMPARE(v.overskrift.size(), 13);
    QCOMPARE(v.overskrift.at(1), QStringLiteral("Players"));
    QCOMPARE(v.overskrift.mid(11), (QStringList{"TB-W", "TB-L"}));
    QCOMPARE(v.lag, (QStringList{"Zeta", "Ypsilon", "Xenia"}));
    QCOMPARE(v.rader.front().mid(0, 10), (QStringList{"1", "Zeta", "1", "1", "0", "0", "3", "1", "2", "3"}));
    // The refill shows the tie-break columns as its caller has them.
    const SerieTabellVisning r
        = byggSerieTabell(db, 1, QStringLiteral("Norsk"), {false, false, QStringLiteral("Lagspill")});
    QVERIFY(!r.tieBreakAktiv && !r.resultaterFinnes);
    QCOMPARE(r.overskrift.size(), 11);
    QCOMPARE(r.lag, (QStringList{"Alfa", "Beta"}));

    const auto lagret = Fyll_Resultater_Pulje(db, 2);
    QCOMPARE(lagret.size(), size_t(1));
    QCOMPARE(lagret.front().celler, (QStringList{"1", "Zeta", "Xenia", "3", "-", "1", "9"}));
    QCOMPARE(Vis_Resultatliste(db, 2, QStringLiteral("English")).front().celler.at(6), QString());
    QVERIFY(Fyll_Resultater_Pulje(db, 1).empty());

    const Dommerliste d = Fyll_Dommerliste(db, 2, QStringLiteral("Norsk"));
    QCOMPARE(d.rader.size(), size_t(1));
    QCOMPARE(d.rader.front(), (Dommerrad{"9", "Dommer 9, Per", "1"}));
    QCOMPARE(d.overskrift[1], QStringLiteral("Dommer (CURLING, 1 stk)"));

    QCOMPARE(s.AktivPulje, 1);
    QVERIFY(!s.TieBreakAktiv);
    QVERIFY(!s.ResultaterFinnes);
    QCOMPARE(s.Teller, 0);
    QCOMPARE(s.resultat.AntallDommere, 0);
}

QTEST_GUILESS_MAIN(TestStandings)
#include "test_standings.moc"
