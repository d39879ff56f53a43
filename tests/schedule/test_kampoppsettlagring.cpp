// The schedule tables: clearing them, storing the match list, saving an
// edited setup, and the referee sheets' print list with its marks and order.

#include "app/schedulestate.h"
#include "database/database.h"
#include "schedule/kampoppsettlagring.h"
#include "schedule/plasseringsgrid.h"
#include "schedule/topuljer.h"
#include "support/fixtures.h"

#include <QSignalSpy>
#include <QTest>

using namespace kv;
using kvtest::ScriptedMessages;
using kvtest::TempTournament;

namespace {

// A match list of `n` matches "H1"-"B1", … timed "0900", "0920", ….
void liste(ScheduleState& s, int n, int baner = 2)
{
    s.Kampliste.tom();
    // Match count and court count are set alongside the list: saving checks each court against
    // AntallBaner, so `liste(s, 3, 4)` gives the refusal "Gyldige baner er 1 - 4" and `liste(s, 1,
    // 2)` gives "1 - 2".
    s.AntallKamper = n;
    s.AntallBaner = baner;
    for (int i = 1; i <= n; ++i) {
        KampInfo& k = s.Kampliste[i];
        k.KampNr = i;
        k.HLag = QStringLiteral("H%1").arg(i);
        k.BLag = QStringLiteral("B%1").arg(i);
        // The time steps by 20 in the hhmm number itself, padded to four digits: match 1 is 900 →
        // "0900", match 3 is 900 + 40 → "0940". Every call here asks for three matches or fewer.
        k.KampTid = QStringLiteral("%1").arg(900 + 20 * (i - 1), 4, 10, QLatin1Char('0'));
    }
}

// The rows of a table as "field=value" texts in the order written.
QStringList rader(const Database& db, const QString& sql, const QVariantList& params = {})
{
    // Each row becomes one text with its fields joined by "|". A null field is written "null", so
    // it differs from an empty text: an empty DommerNavn shows as nothing between two bars.
    QStringList ut;
    for (const Row& r : db.query(sql, params)) {
        QStringList felt;
        for (int i = 0; i < r.size(); ++i)
            felt.append(r.at(i).isNull() ? QStringLiteral("null") : r.at(i).toString());
        ut.append(felt.join(QLatin1Char('|')));
    }
    return ut;
}

// Returns every pool's rows, not just one pool's. Tests take this before a call and compare it
// after to show that nothing was written.
QStringList lagret(const Database& db)
{
    return rader(db, QStringLiteral("SELECT PuljeNr, KampNr, HLag, BLag, KampTid, BaneNr, DommerNavn FROM KampOppsett "
                                    "ORDER BY rowid"));
}

// Writes an old row whose teams are "Gml H" and "Gml B". BaneNr and DommerNavn are left null, so
// it reads back as "1|1|Gml H|Gml B|0800|null|null".
void lagreRad(Database& db, int pulje, int nr, const QString& tid)
{
    db.exec(QStringLiteral("INSERT INTO KampOppsett (PuljeNr, KampNr, HLag, BLag, KampTid) VALUES (?, ?, ?, ?, ?)"),
            {pulje, nr, QStringLiteral("Gml H"), QStringLiteral("Gml B"), tid});
}

// Builds n edited rows, all on one court. Match i is timed 1000 + i, so match 2 gets "1002".
std::vector<ManuellKamp> manuelt(int n, const QString& bane = QStringLiteral("2"))
{
    std::vector<ManuellKamp> ut;
    for (int i = 1; i <= n; ++i)
        ut.push_back({i, QStringLiteral("%1").arg(1000 + i), bane});
    return ut;
}

// Builds a slot row of pool 1 at a court and position. Its court name is "Bane <court>" and its
// away team is always "Borte".
GridRad rute(int bane, int pos, int nr, const QString& h, const QString& tid)
{
    GridRad r;
    r.Pulje = 1;
    r.BaneNr = bane;
    r.BaneNavn = QStringLiteral("Bane %1").arg(bane);
    r.Pos = pos;
    r.KampNr = nr;
    r.HLag = h;
    r.BLag = QStringLiteral("Borte");
    r.KampTid = tid;
    return r;
}

// Match numbers of the print list in the order written, with their marks:
// "3:1" is match 3 marked first, "4" match 4 unmarked.
QStringList merker(const Database& db)
{
    QStringList ut;
    for (const Row& r : db.query(QStringLiteral("SELECT KampNr, PrintMarkert, PrintOrder FROM KampOppsett1 ORDER BY rowid"))) {
        QString m = QString::number(r.toInt(u"KampNr"));
        // A marked row with no PrintOrder shows "?". An unmarked row that still holds a PrintOrder
        // shows "!", so a mark or order left over from an earlier call shows up in the comparison.
        if (r.yes(u"PrintMarkert"))
            m += QLatin1Char(':') + (r.isNull(u"PrintOrder") ? QStringLiteral("?") : QString::number(r.toInt(u"PrintOrder")));
        else if (!r.isNull(u"PrintOrder"))
            m += QStringLiteral("!");
        ut.append(m);
    }
    return ut;
}

} // namespace

// Tests the clearing and storing of KampOppsett, the saving of an edited setup, the print list
// KampOppsett1 with its marks, and the grid writers. Each test uses its own TempTournament.
class TestKampoppsettLagring : public QObject {
    Q_OBJECT
private slots:
    void clearingAndStoringTheMatchList();
    void saveEditedSetup();
    void saveRefusedBeforeAnythingChanges_data();
    void saveRefusedBeforeAnythingChanges();
    void saveTexts_data();
    void saveTexts();
    void printListRangesAndOrder();
    void printListOfTenOnFive();
    void printListFailureLeavesItAsItWas();
    void gridWritersLeaveTheGridOnAFault();
};

void TestKampoppsettLagring::clearingAndStoringTheMatchList()
{
    TempTournament t(3);
    Database& db = t.state.db();
    // Rows are placed in every schedule table first, so the clearing below can be seen to empty
    // all three.
    lagreRad(db, 1, 1, QStringLiteral("0900"));
    lagreRad(db, 3, 1, QStringLiteral("0900"));
    db.exec(QStringLiteral("INSERT INTO KampOppsett1 (PuljeNr, KampNr) VALUES (1, 1)"));
    KampOppsettGrid grid;
    grid.leggTil(rute(1, 1, 1, QStringLiteral("H"), QStringLiteral("0900")));
    Skriv_KampOppsett_FlereBaner(db, grid);

    ScheduleState s;
    liste(s, 3);
    s.Kampliste[2].HLag = QStringLiteral("Tolv tegn IL");
    // The whole table is replaced, not only pool 3's rows: the rows of pool 1 and the old pool 3
    // written above are gone afterwards.
    Oppdater_Kampoppsett(db, s, 3);
    // Team names are padded to 30 characters: "H1" gets 28 spaces, and the 12-character "Tolv tegn
    // IL" gets 18.
    const QString blank18(18, ' ');
    QCOMPARE(rader(db, QStringLiteral("SELECT PuljeNr, KampNr, HLag, BLag, KampTid, BaneNr, BaneNavn1, Dag, DommerNavn, "
                                      "PrintOrder FROM KampOppsett ORDER BY rowid")),
             (QStringList{"3|1|H1" + QString(28, ' ') + "|B1" + QString(28, ' ') + "|0900|null|null|null||null",
                          "3|2|Tolv tegn IL" + blank18 + "|B2" + QString(28, ' ') + "|0920|null|null|null||null",
                          "3|3|H3" + QString(28, ' ') + "|B3" + QString(28, ' ') + "|0940|null|null|null||null"}));

    // No matches: the table is emptied and nothing appended.
    s.AntallKamper = 0;
    Oppdater_Kampoppsett(db, s, 3);
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM KampOppsett")).toInt(), 0);

    lagreRad(db, 2, 1, QStringLiteral("0900"));
    // This table was emptied just above, so the pool 2 row makes the clearing of KampOppsett
    // visible.
    Slett_Kampoppsett_Tabeller(db);
    for (const char* tabell : {"KampOppsett_FlereBaner", "KampOppsett", "KampOppsett1"})
        QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabell))).toInt(), 0);
    Slett_Kampoppsett_Tabeller(db); // empty tables: nothing to do, nothing said
    QVERIFY(t.messages.shown.empty());
}

void TestKampoppsettLagring::saveEditedSetup()
{
    TempTournament t(3);
    AppState& app = t.state;
    Database& db = app.db();
    liste(app.schedule, 2, 4);
    app.AktivPulje = 3;
    // Svar starts at 1, so a change to it shows whether a question was asked. It stays 1 while
    // nothing is stored, then holds 7 after "No" and 6 after "Yes".
    app.Svar = 1;

    // Nothing stored yet: no question, the rows appended. Each save is
    // announced for its pool; a refusal or "No" announces nothing.
    QSignalSpy lagretSignal(&app.tournament, &Tournament::scheduleStored);
    ScriptedMessages msg;
    // The rows are given with match 2 first and with court "4 " carrying a space. The stored
    // result lists match 1 first on court 4, so rows are written in match order with the court
    // trimmed.
    std::vector<ManuellKamp> rad{{2, QStringLiteral("1130"), QStringLiteral("3")}, {1, QStringLiteral("1100"), QStringLiteral("4 ")}};
    QCOMPARE(Lagre_Kampoppsett(app, msg, rad), LagreUtfall::Lagret);
    QVERIFY(msg.shown.empty());
    QCOMPARE(app.Svar, 1);
    const QString h1 = "H1" + QString(28, ' ');
    const QString b1 = "B1" + QString(28, ' ');
    const QString h2 = "H2" + QString(28, ' ');
    const QString b2 = "B2" + QString(28, ' ');
    QCOMPARE(lagret(db), (QStringList{"3|1|" + h1 + "|" + b1 + "|1100|4|", "3|2|" + h2 + "|" + b2 + "|1130|3|"}));
    QCOMPARE(lagretSignal.size(), 1);
    // The signal carries the number of the pool that was saved, here the active pool 3.
    QCOMPARE(lagretSignal.takeFirst().at(0).toInt(), 3);

    // Another pool's rows stay; "No" changes nothing.
    lagreRad(db, 1, 1, QStringLiteral("0800"));
    const QStringList for_ = lagret(db);
    msg.answer(MsgAnswer::No);
    // Pool 3 already has rows, so the Yes/No question comes up. The scripted "No" gives
    // IkkeOverskrevet and leaves the table as it was.
    QCOMPARE(Lagre_Kampoppsett(app, msg, manuelt(2)), LagreUtfall::IkkeOverskrevet);
    QCOMPARE(msg.shown.size(), size_t(1));
    QCOMPARE(msg.last().icon, MsgIcon::Question);
    QCOMPARE(msg.last().buttons, MsgButtons::YesNo);
    QCOMPARE(app.Svar, 7);
    QCOMPARE(lagret(db), for_);
    QVERIFY(lagretSignal.isEmpty());

    // "Yes" replaces the pool's rows only.
    msg.answer(MsgAnswer::Yes);
    QCOMPARE(Lagre_Kampoppsett(app, msg, manuelt(2)), LagreUtfall::Lagret);
    QCOMPARE(app.Svar, 6);
    // Pool 1's old row is kept. Pool 3's two rows are replaced by the edited ones, timed 1001 and
    // 1002 on court 2.
    QCOMPARE(lagret(db), (QStringList{"1|1|Gml H|Gml B|0800|null|null", "3|1|" + h1 + "|" + b1 + "|1001|2|",
                                      "3|2|" + h2 + "|" + b2 + "|1002|2|"}));

    // A fault in the middle of the writing leaves the rows stored before.
    const QStringList for_feil = lagret(db);
    // The trigger aborts only the insert of match 2, after match 1 has been written. The throw
    // must still leave the earlier rows in place, so the save is all or nothing.
    db.exec(QStringLiteral("CREATE TRIGGER feil BEFORE INSERT ON KampOppsett WHEN NEW.KampNr = 2 "
                           "BEGIN SELECT RAISE(ABORT, 'injected'); END"));
    msg.answer(MsgAnswer::Yes);
    QVERIFY_THROWS_EXCEPTION(DbException, Lagre_Kampoppsett(app, msg, manuelt(2, QStringLiteral("1"))));
    QCOMPARE(lagret(db), for_feil);
    db.exec(QStringLiteral("DROP TRIGGER feil"));

    // With no matches a "Yes" leaves the pool without rows.
    app.schedule.AntallKamper = 0;
    msg.answer(MsgAnswer::Yes);
    // With AntallKamper 0 an empty list is accepted, and the "Yes" removes pool 3's rows while
    // pool 1's row remains.
    QCOMPARE(Lagre_Kampoppsett(app, msg, {}), LagreUtfall::Lagret);
    QCOMPARE(lagret(db), (QStringList{"1|1|Gml H|Gml B|0800|null|null"}));
}

void TestKampoppsettLagring::saveRefusedBeforeAnythingChanges_data()
{
    QTest::addColumn<int>("rader");
    QTest::addColumn<int>("slettNr");  // a match number whose row is replaced by another
    QTest::addColumn<int>("erstatning");
    QTest::addColumn<QString>("bane");
    QTest::addColumn<QString>("tid");
    QTest::addColumn<QString>("tekst");
    // All four row-count cases give one text: the pool has 3 matches, so any set that is not
    // exactly matches 1 to 3 is refused.
    const QString rad = "Kampoppsettet er ikke lagret: oppsettet må ha én rad for hver av puljens 3 kamper.";
    QTest::newRow("short list") << 2 << 0 << 0 << "1" << "" << rad;
    QTest::newRow("a row too many") << 4 << 0 << 0 << "1" << "" << rad;
    // "A match twice" gives row 2 the number 1. "A number outside" gives row 3 the number 9.
    QTest::newRow("a match twice") << 3 << 2 << 1 << "1" << "" << rad;
    QTest::newRow("a number outside") << 3 << 3 << 9 << "1" << "" << rad;
    QTest::newRow("court 0") << 3 << 0 << 0 << "0" << ""
                             << "Kampoppsettet er ikke lagret: kamp nr 1 har bane \"0\". Gyldige baner er 1 - 4.";
    QTest::newRow("no court") << 3 << 0 << 0 << "" << ""
                              << "Kampoppsettet er ikke lagret: kamp nr 1 har bane \"\". Gyldige baner er 1 - 4.";
    QTest::newRow("court 5") << 3 << 0 << 0 << "5" << ""
                             << "Kampoppsettet er ikke lagret: kamp nr 1 har bane \"5\". Gyldige baner er 1 - 4.";
    // The typed text "%3" must appear as typed in the refusal.
    QTest::newRow("court typed as %3") << 3 << 0 << 0 << "%3" << ""
                                       << "Kampoppsettet er ikke lagret: kamp nr 1 har bane \"%3\". Gyldige baner er 1 - 4.";
    // "kl. 10:00" is 9 characters, one more than the 8 allowed.
    QTest::newRow("time of 9") << 3 << 0 << 0 << "1" << "kl. 10:00"
                               << "Kampoppsettet er ikke lagret: kamptiden \"kl. 10:00\" for kamp nr 1 er lengre enn 8 tegn.";
}

void TestKampoppsettLagring::saveRefusedBeforeAnythingChanges()
{
    QFETCH(int, rader);
    QFETCH(int, slettNr);
    QFETCH(int, erstatning);
    QFETCH(QString, bane);
    QFETCH(QString, tid);
    QFETCH(QString, tekst);
    TempTournament t(3);
    AppState& app = t.state;
    liste(app.schedule, 3, 4);
    app.AktivPulje = 3;
    // Two old rows are stored for pool 3, so the comparison shows that a refusal deletes nothing.
    lagreRad(app.db(), 3, 1, QStringLiteral("0900"));
    lagreRad(app.db(), 3, 2, QStringLiteral("0920"));
    const QStringList for_ = lagret(app.db());

    std::vector<ManuellKamp> rad = manuelt(rader, bane);
    // slettNr counts from 1, so row slettNr - 1 of the vector has its match number replaced.
    if (slettNr > 0)
        rad[static_cast<size_t>(slettNr - 1)].KampNr = erstatning;
    if (!tid.isEmpty())
        rad[0].KampTid = tid;
    ScriptedMessages msg;
    // A "Yes" is scripted, yet only the warning is shown: the check runs before the overwrite
    // question, so the answer is never used.
    msg.answer(MsgAnswer::Yes);
    QCOMPARE(Lagre_Kampoppsett(app, msg, rad), LagreUtfall::Avvist);
    QCOMPARE(msg.shown.size(), size_t(1)); // refused before the question
    QCOMPARE(msg.last().icon, MsgIcon::Warning);
    QCOMPARE(msg.last().text, tekst);
    QCOMPARE(lagret(app.db()), for_);
}

void TestKampoppsettLagring::saveTexts_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<QString>("tittel");
    QTest::addColumn<QString>("sporsmal");
    QTest::addColumn<QString>("avvist");
    // The Norwegian title ends in a space. Dansk shares the Norwegian title and question but has
    // its own refusal. "Chinese " with its trailing space, and Finnish, both get the English
    // texts.
    const QString noTittel = "Lagre KampOppsett ";
    const QString noSporsmal = "Det er allerede lagret Kampoppsett for denne puljen, ønsker du å overskrive dette?";
    const QString enTittel = "Save Competition setup";
    const QString enSporsmal = "There are already stored data for this group, do you want to replace this?";
    const QString enAvvist = "The competition setup is not saved: match no 1 has court \"9\". Valid courts are 1 - 2.";
    QTest::newRow("Norsk") << "Norsk" << noTittel << noSporsmal
                           << "Kampoppsettet er ikke lagret: kamp nr 1 har bane \"9\". Gyldige baner er 1 - 2.";
    QTest::newRow("Dansk") << "Dansk" << noTittel << noSporsmal
                           << "Kampprogrammet er ikke gemt: kamp nr 1 har bane \"9\". Gyldige baner er 1 - 2.";
    QTest::newRow("English") << "English" << enTittel << enSporsmal << enAvvist;
    QTest::newRow("Chinese") << "Chinese " << enTittel << enSporsmal << enAvvist;
    QTest::newRow("Svensk") << "Svensk" << "Spara Matchuppställning "
                            << "Det är redan sparat data för denna grupp, önsker du att ersätta detta?"
                            << "Matchuppställningen är inte sparad: match nr 1 har bana \"9\". Giltiga banor är 1 - 2.";
    QTest::newRow("Finnish") << "Finnish" << enTittel << enSporsmal << enAvvist;
}

void TestKampoppsettLagring::saveTexts()
{
    QFETCH(QString, sprak);
    QFETCH(QString, tittel);
    QFETCH(QString, sporsmal);
    QFETCH(QString, avvist);
    TempTournament t(1);
    AppState& app = t.state;
    app.Sprak = sprak;
    liste(app.schedule, 1, 2);
    lagreRad(app.db(), 1, 1, QStringLiteral("0900"));
    ScriptedMessages msg;
    // Court 9 lies outside the two courts, so the save is refused with the warning in the chosen
    // language.
    QCOMPARE(Lagre_Kampoppsett(app, msg, manuelt(1, QStringLiteral("9"))), LagreUtfall::Avvist);
    QCOMPARE(msg.last().title, tittel);
    QCOMPARE(msg.last().text, avvist);
    // Court 2 is valid and pool 1 has a stored row, so the overwrite question comes up. No answer
    // is scripted, and the outcome is IkkeOverskrevet.
    QCOMPARE(Lagre_Kampoppsett(app, msg, manuelt(1)), LagreUtfall::IkkeOverskrevet);
    QCOMPARE(msg.last().title, tittel);
    QCOMPARE(msg.last().text, sporsmal);
}

void TestKampoppsettLagring::printListRangesAndOrder()
{
    TempTournament t(1);
    Database& db = t.state.db();
    ScheduleState s;
    s.AntallKamper = 10;
    // Matches 1 to 10 on two courts, two at each time, written court 2
    // first. Beside them the rows that are no matches of a court.
    KampOppsettGrid grid;
    // Two matches share each time: match 3 gives (3 - 1) / 2 = 1, so "0920", the same time as
    // match 4.
    const auto tid = [](int nr) { return QStringLiteral("%1").arg(900 + 20 * ((nr - 1) / 2), 4, 10, QLatin1Char('0')); };
    for (int nr : {2, 4, 6, 8, 10})
        grid.leggTil(rute(2, nr / 2, nr, QStringLiteral("H"), tid(nr)));
    for (int nr : {1, 3, 5, 7, 9})
        grid.leggTil(rute(1, (nr + 1) / 2, nr, QStringLiteral("H"), tid(nr)));
    // The waiting row, the row on court 93, the row on court 3 and the source row with no position
    // all stay out of the print list: only matches 1 to 10 and the return rows appear below.
    GridRad vent = rute(VenteBane, 1, 11, QStringLiteral("V"), QStringLiteral("0900"));
    vent.BaneNavn.reset();
    grid.leggTil(vent);
    grid.leggTil(rute(93, 1, 12, QStringLiteral("To puljer"), QStringLiteral("0900")));
    grid.leggTil(rute(3, 1, 13, QStringLiteral("*"), QStringLiteral("0900")));
    GridRad kilde = rute(1, 0, 14, QStringLiteral("K"), QStringLiteral("0900"));
    kilde.Pos.reset();
    kilde.Status1 = kilde.Status2 = true;
    grid.leggTil(kilde);
    Skriv_KampOppsett_FlereBaner(db, grid);
    // The return half, kept above the normal matches.
    for (int nr = 11; nr <= 13; ++nr)
        db.exec(QStringLiteral("INSERT INTO KampOppsett1 (PuljeNr, KampNr, KampTid, BaneNr, PrintMarkert, PrintOrder) "
                               "VALUES (1, ?, '1500', 1, ?, 7)"),
                {nr, true});

    // Rebuilt in the order of time and match number.
    Fyll_Kampoppsett1(db, s, 3, 5);
    // The range 3 to 5 marks matches 3, 4 and 5 with orders 1 to 3. The return rows stay on top,
    // but their earlier marks are cleared.
    QCOMPARE(merker(db), (QStringList{"11", "12", "13", "1", "2", "3:1", "4:2", "5:3", "6", "7", "8", "9", "10"}));
    // The print row takes its court name, court and time from the grid, and gets day 1.
    QCOMPARE(rader(db, QStringLiteral("SELECT PuljeNr, KampNr, BaneNavn1, HLag, BLag, BaneNr, KampTid, Dag, DommerNavn "
                                      "FROM KampOppsett1 WHERE KampNr = 3")),
             QStringList{"1|3|Bane 1|H|Borte|1|0920|1|null"});

    // A second call leaves no old mark; at one time court 1 comes first.
    Fyll_Kampoppsett1(db, s, 4, 3);
    QCOMPARE(merker(db), (QStringList{"11", "12", "13", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    // The courts of matches 3 and 4 are swapped at 0920. Rows stay in match-number order, while
    // the numbering follows the court, so match 4 on court 1 now gets 1.
    db.exec(QStringLiteral("UPDATE KampOppsett_FlereBaner SET BaneNr = 2 WHERE KampNr = 3"));
    db.exec(QStringLiteral("UPDATE KampOppsett_FlereBaner SET BaneNr = 1 WHERE KampNr = 4"));
    Fyll_Kampoppsett1(db, s, 3, 4);
    QCOMPARE(merker(db), (QStringList{"11", "12", "13", "1", "2", "3:2", "4:1", "5", "6", "7", "8", "9", "10"}));

    // A range above the match count marks the return rows.
    Fyll_Kampoppsett1(db, s, 11, 12);
    QCOMPARE(merker(db), (QStringList{"11:1", "12:2", "13", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));

    // An empty grid leaves the return rows only, unmarked.
    Skriv_KampOppsett_FlereBaner(db, KampOppsettGrid());
    // With the grid empty only the three return rows are left. The range 1 to 20 covers 11 to 13,
    // which get orders 1 to 3.
    Fyll_Kampoppsett1(db, s, 1, 20);
    QCOMPARE(merker(db), (QStringList{"11:1", "12:2", "13:3"}));
}

void TestKampoppsettLagring::printListOfTenOnFive()
{
    // The fixed layout's matches are the source rows, written in the order of
    // time and match number and numbered by time and court; court 1's slot
    // rows stay out.
    TempTournament t(1);
    Database& db = t.state.db();
    ScheduleState s;
    s.AntallKamper = 45;
    s.TiLagFemBaner = true;
    KampOppsettGrid grid;
    for (int nr : {7, 2, 5}) {
        // The court is nr % 5 + 1, so matches 7 and 2 go on court 3 and match 5 on court 1. Match
        // 7 is at 0900, the other two at 0920. Rows are written 7, 2, 5; the numbering gives 7
        // order 1, then at 0920 match 5 on court 1 order 2 and match 2 on court 3 order 3.
        GridRad r = rute(nr % 5 + 1, 0, nr, QStringLiteral("H"), nr == 7 ? QStringLiteral("0900") : QStringLiteral("0920"));
        r.Pos.reset();
        r.Status1 = r.Status2 = true;
        grid.leggTil(r);
    }
    // A slot row with a position, left out when TiLagFemBaner is set.
    grid.leggTil(rute(1, 1, 1, QStringLiteral("H"), QStringLiteral("0900")));
    Skriv_KampOppsett_FlereBaner(db, grid);
    Fyll_Kampoppsett1(db, s, 1, 45);
    QCOMPARE(merker(db), (QStringList{"7:1", "2:3", "5:2"}));
}

void TestKampoppsettLagring::printListFailureLeavesItAsItWas()
{
    TempTournament t(1);
    Database& db = t.state.db();
    ScheduleState s;
    s.AntallKamper = 2;
    KampOppsettGrid grid;
    grid.leggTil(rute(1, 1, 1, QStringLiteral("H"), QStringLiteral("0900")));
    grid.leggTil(rute(1, 2, 2, QStringLiteral("H"), QStringLiteral("0920")));
    Skriv_KampOppsett_FlereBaner(db, grid);
    // This marks only match 2, giving the list "1", "2:1" that is checked next.
    Fyll_Kampoppsett1(db, s, 2, 2);
    const QStringList for_ = merker(db);
    QCOMPARE(for_, (QStringList{"1", "2:1"}));

    // A time too long for the print list stops the rebuild, which says so.
    db.exec(QStringLiteral("UPDATE KampOppsett_FlereBaner SET KampTid = '09:20 - 09:40' WHERE KampNr = 2"));
    // The 13-character time stops the rebuild with DbException. The earlier rows and marks must
    // survive unchanged.
    QVERIFY_THROWS_EXCEPTION(DbException, Fyll_Kampoppsett1(db, s, 1, 1));
    QCOMPARE(merker(db), for_);
}

// The grid is replaced in one go by the writer of a series or cup round and
// by that of the two-pool build: a fault on the way leaves the grid stored
// before, row for row.
void TestKampoppsettLagring::gridWritersLeaveTheGridOnAFault()
{
    TempTournament t;
    Database& db = t.state.db();
    // Dumps every column of every grid row, with nulls as "null", so the comparison covers row for
    // row and field for field.
    const auto gridRader = [&] {
        QStringList ut;
        for (const Row& r : db.query(QStringLiteral("SELECT * FROM KampOppsett_FlereBaner ORDER BY rowid"))) {
            QStringList felt;
            for (int i = 0; i < r.size(); ++i)
                felt << (r.at(i).isNull() ? QStringLiteral("null") : r.at(i).toString());
            ut << felt.join(QLatin1Char('|'));
        }
        return ut;
    };
    const auto grid = [](const QString& lag) {
        KampOppsettGrid g;
        for (int nr = 1; nr <= 3; ++nr) {
            GridRad r;
            r.Pulje = 1;
            r.BaneNr = 1;
            r.Pos = nr;
            r.KampNr = nr;
            r.HLag = lag + QString::number(nr);
            r.BLag = QStringLiteral("B");
            r.KampTid = QStringLiteral("1000");
            g.leggTil(r);
        }
        return g;
    };
    Skriv_KampOppsett_FlereBaner(db, grid(QStringLiteral("Gammel ")));
    const QStringList for_ = gridRader();
    QCOMPARE(for_.size(), 3);
    // The trigger aborts the insert of match 2. Both writers below hit it part way through their
    // three rows.
    db.exec(QStringLiteral("CREATE TRIGGER feil BEFORE INSERT ON KampOppsett_FlereBaner WHEN NEW.KampNr = 2 "
                           "BEGIN SELECT RAISE(ABORT, 'injected'); END"));

    QVERIFY_THROWS_EXCEPTION(DbException, Skriv_KampOppsett_FlereBaner(db, grid(QStringLiteral("Ny "))));
    QCOMPARE(gridRader(), for_);

    // Three two-pool rows, with matches 1 to 3 on courts 1 to 3.
    ToPuljerGrid toPuljer(3);
    for (int nr = 1; nr <= 3; ++nr) {
        toPuljer[static_cast<size_t>(nr - 1)].KampNr = nr;
        toPuljer[static_cast<size_t>(nr - 1)].BaneNr = nr;
    }
    QVERIFY_THROWS_EXCEPTION(DbException, Skriv_ToPuljer(db, toPuljer, {"1", "2", "3"}));
    QCOMPARE(gridRader(), for_);
    // After both throws no transaction is left open on the connection.
    QVERIFY(!db.inTransaction());
}

// Runs the test object with a core application and no GUI.
QTEST_GUILESS_MAIN(TestKampoppsettLagring)
#include "test_kampoppsettlagring.moc"
