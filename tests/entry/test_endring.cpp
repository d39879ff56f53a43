// The change window and its engine: each kind of change with its refusals and
// messages, the standings after results are taken back, the type of game and
// class, and the window driven from the main window's command, drag and drop
// included.

#include "database/database.h"
#include "entry/endring.h"
#include "entry/lag.h"
#include "entry/ui/endring.h"
#include "shell/pulje.h"
#include "shell/ui/hovedmeny2.h"
#include "support/bygger.h"
#include "support/fixtures.h"
#include "support/gui.h"

#include <QAction>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

using namespace kv;
using kvtest::Bygger;
using kvtest::TempTournament;
using kvtest::TieBreak;

namespace {

// Runs the query and renders each row as its column values joined by '|', with SQL NULL written as
// the word null so it differs from an empty text. For example, a row with Nr 1, Lag 'Alfa IL' and
// an empty Lag2 gives "1|Alfa IL|", while a NULL Lag2 gives "2|Beta|null". An empty result gives
// an empty list.
QStringList rader(const Database& db, const QString& sql, const QVariantList& p = {})
{
    QStringList out;
    for (const Row& r : db.query(sql, p)) {
        QStringList felt;
        for (const QVariant& v : r.values())
            felt.append(v.isNull() ? QStringLiteral("null") : v.toString());
        out.append(felt.join(QLatin1Char('|')));
    }
    return out;
}

// Everything a change may touch.
QStringList alt(const Database& db)
{
    // The four tables always come in this order, each in rowid order. An added, removed, reordered
    // or edited row in any of them therefore changes the list, which makes it a before-and-after
    // snapshot for asserting that a change left everything as it was.
    return rader(db, "SELECT * FROM SerieTabell ORDER BY rowid") + rader(db, "SELECT * FROM Resultater ORDER BY rowid")
        + rader(db, "SELECT * FROM Deltakere ORDER BY rowid") + rader(db, "SELECT * FROM PuljeData ORDER BY rowid");
}

// Rows stay in rowid order, so the list shows the stored order and the running numbers together.
// For example, a swap of X and Z in X, Y, Z gives "3|X", "2|Y", "1|Z": the rows keep their places
// and only the numbers move.
QStringList lag(const Database& db, int pulje = 1)
{
    return rader(db, "SELECT Nr, Lag FROM SerieTabell WHERE Pulje=? ORDER BY rowid", {pulje});
}

// The standings of a pool as numbers, tie-break counts read as numbers (an
// empty count is 0), by team name.
QStringList tabell(const Database& db, int pulje = 1)
{
    // Each line reads as: team, matches, wins, draws, losses, own:against score, points, the two
    // tie-break counts, then the two sort fields written back to back after "s". A pool with no
    // results gives lines such as "Alfa K0 S0 U0 T0 0:0 P0 tb0/0 s0".
    QStringList out;
    for (const TabellRad& r : lesSerieTabell(db, pulje))
        out.append(QStringLiteral("%1 K%2 S%3 U%4 T%5 %6:%7 P%8 tb%9/%10 s%11%12")
                       .arg(r.lag)
                       .arg(r.kamper)
                       .arg(r.seire)
                       .arg(r.uavgjort)
                       .arg(r.tap)
                       .arg(r.hPoeng)
                       .arg(r.bPoeng)
                       .arg(r.poeng)
                       .arg(lesHeltall(r.tbS))
                       .arg(lesHeltall(r.tbT))
                       .arg(r.sortering1)
                       .arg(r.sortering2));
    return out;
}

// Pool 1: Alfa, Beta, Gamma, and Alfa's 2:1 win over Beta.
struct Pulje {
    TempTournament t{2};
    AppState& s = t.state;
    Database& db = t.state.db();
    explicit Pulje(const QString& sprak = QStringLiteral("Norsk"))
    {
        // The constructor builds the pool, makes it the active one and reads its settings. It sets
        // the language and then clears SeriedataEndret last, so that writes made during setup
        // never count as a change in the assertions that follow.
        Bygger(t).pulje(1, {.typeSpill = "BOCCIA", .klasse = "Senior"}).lag(1, {"Alfa", "Beta", "Gamma"}).resultat(
            1, "Alfa", "Beta", 2, 1);
        s.AktivPulje = 1;
        lesPuljeInnstillinger(s);
        s.Sprak = sprak;
        s.SeriedataEndret = false;
    }
    // Runs a change against the fixture's state. Every message it raises goes to the recording
    // sink t.messages, where the tests read the titles, texts, buttons and queued answers.
    Endringsutfall endre(const Endringsvalg& v) { return utforEndring(s, t.messages, v); }
};

// Fills only the kind, the text, the team number and the old name; every other field keeps its
// default. lagNr 0 and an empty old name are the defaults for kinds that pick no team.
Endringsvalg valg(Endringstype type, const QString& tekst, int lagNr = 0, const QString& gammelt = {})
{
    Endringsvalg v;
    v.type = type;
    v.tekst = tekst;
    v.lagNr = lagNr;
    v.gammeltNavn = gammelt;
    return v;
}

// Kind 4 for the first stored result of the pool with these names (trimmed)
// and scores; no result when there is none.
Endringsvalg kamp(const Database& db, const QString& h, const QString& b, int hp, int bp)
{
    // The text is built from the names as given, untrimmed. The search compares the trimmed names
    // and both scores with each stored result of pool 1 and keeps only the first hit. For example,
    // " B ", "A", 4, 0 finds the first stored B - A 4 - 0. With no hit, resultatId keeps its
    // default, which is how the "no such result" refusal is reached, since Beta - Alfa 2 - 1 is
    // not stored.
    Endringsvalg v = valg(Endringstype::SlettKamp, h + " - " + b);
    for (const Resultat& r : resultaterIPulje(db, 1))
        if (r.hLag == h.trimmed() && r.bLag == b.trimmed() && r.hPoeng == hp && r.bPoeng == bp) {
            v.resultatId = r.id;
            break;
        }
    return v;
}

// A drop of what the view drags, as the drop button receives it.
void slipp(Slippknapp* knapp, QAbstractItemView* kilde)
{
    // Builds the payload from the view's current selection, just as a drag from that view would.
    // It then sends the enter and drop events directly to the button's centre, so no real drag
    // loop runs. A failed QVERIFY records the failure and returns from this helper only.
    std::unique_ptr<QMimeData> data(kilde->model()->mimeData(kilde->selectionModel()->selectedIndexes()));
    QVERIFY(data && data->hasFormat(Slippknapp::mimeType()));
    const QPoint p = knapp->rect().center();
    QDragEnterEvent inn(p, Qt::MoveAction | Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(knapp, &inn);
    QVERIFY(inn.isAccepted());
    QDropEvent slipp(QPointF(p), Qt::MoveAction | Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(knapp, &slipp);
    QVERIFY(slipp.isAccepted());
}

} // namespace

// Each private slot is one test function. A slot ending in _data supplies the rows, and QTest runs
// its partner slot once per row.
class TestEndring : public QObject {
    Q_OBJECT
private slots:
    void refusalsChangeNothing_data();
    void refusalsChangeNothing();
    void renameReachesResultsAndParticipants();
    void addAndRemoveRenumberInStoredOrder();
    void swapOfRunningNumbers_data();
    void swapOfRunningNumbers();
    void takingBackResultsLeavesTheStandingsOfTheRest_data();
    void takingBackResultsLeavesTheStandingsOfTheRest();
    void takingBackTheChosenOfTwoEqualResults_data();
    void takingBackTheChosenOfTwoEqualResults();
    void deletingAllResults();
    void deletingThePool_data();
    void deletingThePool();
    void namesWithApostrophesAreNamesLikeAnyOther();
    void aFailureLeavesThePoolAsItWas();
    void typeOfGameAndClass();

    void windowFromItsCommandWithDragAndDrop();
    void picksAndTheirRefusals();
    void texts_data();
    void texts();
    void poolSwitchAndPlacement();
};

// Columns: the language, the change kind as a number (cast to Endringstype), the typed text, the
// team number, the expected title and text of the single message, and whether the outcome reports
// the change as finished.
void TestEndring::refusalsChangeNothing_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("lagNr");
    QTest::addColumn<QString>("tittel");
    QTest::addColumn<QString>("melding");
    QTest::addColumn<bool>("avsluttet");

    // The shared expected text for refusals where no kind or no usable text was given.
    const QString ingen = "Ingen opsjoner for endringer er valgt eller tilstrekkelig data for å utføre endringen!";
    QTest::newRow("rename: apostrophe") << "Norsk" << 1 << "O'Neil" << 1 << ""
                                        << "Ugyldig tegn i navnet, obs at apostrof ikke kan benyttes i navn!" << false;
    QTest::newRow("rename: apostrophe, English")
        << "English" << 1 << "O'Neil" << 1 << ""
        << "Not valid characters in name, obs that apostrophe is not allowed in names!" << false;
    // Duplicate names are found ignoring case and surrounding blanks, yet the message echoes the
    // text as typed. " beta " gives a leading blank and a double blank before the rest of the
    // message.
    QTest::newRow("rename: the pool has the name (case, blanks)")
        << "Norsk" << 1 << " beta " << 1 << " Innlegging av Lag " << " beta  finnes allerede i denne puljen!" << true;
    QTest::newRow("rename: the pool has the name, English")
        << "English" << 1 << "GAMMA" << 1 << " Registration of Team " << "GAMMA exists already in this group!" << true;
    QTest::newRow("rename: blank") << "Norsk" << 1 << "   " << 1 << "" << ingen << false;
    QTest::newRow("add: the pool has the name") << "Norsk" << 2 << "ALFA " << 0 << " Innlegging av Lag "
                                                << "ALFA  finnes allerede i denne puljen!" << true;
    QTest::newRow("add: the pool has the name, Swedish")
        << "Svensk" << 2 << "alfa" << 0 << " Inlãggning av Lag " << "alfa finnes redan i denna grupp!" << true;
    QTest::newRow("add: apostrophe, Finnish")
        << "Finnish" << 2 << "D'Artagnan" << 0 << ""
        << "Virheellinen tunniste nimessä, huomaa, että apostrofia ei voi käyttää nimessä!" << false;
    QTest::newRow("add: blank") << "English" << 2 << " " << 0 << ""
                                << "No options for changes are selected or unsufficient data to fulfill changes!"
                                << false;
    // The team text carries trailing blanks. The refusal names the team as "<Alfa>", so the stored
    // name is used rather than the text.
    QTest::newRow("remove: the team has results")
        << "Norsk" << 3 << "Alfa  " << 1 << "FJERNE LAG" << "<Alfa> HAR INNLAGT KAMPRESULTATER, DISSE MÅ FJERNES FØRST"
        << true;
    QTest::newRow("remove: the team has results, English")
        << "English" << 3 << "Beta" << 2 << "Remove a Team"
        << "<Beta> has registered match results, these has to be deleted first" << true;
    QTest::newRow("take back: no such result") << "English" << 4 << "Beta - Alfa    2 - 1" << 0 << ""
                                               << "Den angitte Kampen ikke funnet!!!" << true;
    QTest::newRow("swap: no comma") << "Norsk" << 5 << "Alfa Beta" << 0 << ""
                                    << "Kan ikke utføre endringen pga ufullstendige data!" << true;
    QTest::newRow("swap: a team not in the pool") << "Dansk" << 5 << "Alfa, Delta" << 0 << ""
                                                  << "Kan ikke utføre endringen pga ufullstendige data!" << true;
    QTest::newRow("swap: no comma, English") << "English" << 5 << "Alfa" << 0 << ""
                                             << "Can not complete this change due to incomplete data!" << true;
    QTest::newRow("no kind chosen, Swedish")
        << "Svensk" << 0 << "Alfa" << 0 << ""
        << "Inga optioner fõr ãndringer ãr valda eller ofullstãndiga data fõr att utfõra ãndringen!" << false;
}

// The participant row gives Deltakere content, so the snapshot would catch a rename or removal
// that touched participants. Each row must show exactly one message and leave all four tables
// unchanged. Even so, the outcome may report the change as finished, and SeriedataEndret must
// always equal that flag.
void TestEndring::refusalsChangeNothing()
{
    QFETCH(QString, sprak);
    QFETCH(int, type);
    QFETCH(QString, tekst);
    QFETCH(int, lagNr);
    QFETCH(QString, tittel);
    QFETCH(QString, melding);
    QFETCH(bool, avsluttet);
    Pulje p(sprak);
    p.db.exec("INSERT INTO Deltakere (Pulje, Lag, Deltaker) VALUES (1, 'Alfa', 'Kari')");
    const QStringList før = alt(p.db);
    // Kind 4 takes a result id rather than text, so it goes through kamp(). Beta - Alfa 2 - 1 is
    // not stored, only Alfa - Beta, so no id is found.
    Endringsvalg v = type == 4 ? kamp(p.db, "Beta", "Alfa", 2, 1) : valg(Endringstype(type), tekst, lagNr, "Alfa");
    const Endringsutfall ut = p.endre(v);
    QCOMPARE(alt(p.db), før);
    QCOMPARE(p.t.messages.shown.size(), size_t(1));
    QCOMPARE(p.t.messages.last().title, tittel);
    QCOMPARE(p.t.messages.last().text, melding);
    QCOMPARE(ut.avsluttet, avsluttet);
    QCOMPARE(p.s.SeriedataEndret, avsluttet);
    // Only a take-back refusal may ask for the text field to be emptied.
    QVERIFY(!ut.tomTekst || type == 4);
}

void TestEndring::renameReachesResultsAndParticipants()
{
    Pulje p;
    // Pool 2 also has an Alfa, with a result and a participant. The expected rows show that a
    // rename in pool 1 leaves them untouched.
    Bygger(p.t).lag(2, {"Alfa", "Delta"}).resultat(2, "Alfa", "Delta", 1, 0).deltakere(2, "Alfa", {"Per"});
    Bygger(p.t).deltakere(1, "Alfa", {"Kari", "Ola"});
    // The stored home name becomes " alfa", and the next row stores "alfa" as the away side. Both
    // are renamed below, so results are matched within the pool ignoring case and surrounding
    // blanks.
    p.db.exec("UPDATE Resultater SET HLag=' alfa' WHERE Pulje=1");
    p.db.exec("INSERT INTO Resultater (Pulje, HLag, BLag, HPoeng, BPoeng) VALUES (1, 'Gamma', 'alfa', 0, 0)");
    const QStringList tabellFør = tabell(p.db);
    // The new name is trimmed when stored. The old name "Alfa" must match what the list shows for
    // team 1.
    Endringsvalg v = valg(Endringstype::NyttNavn, "  Alfa IL  ", 1, "Alfa");
    const Endringsutfall ut = p.endre(v);
    QVERIFY(p.t.messages.shown.empty());
    QVERIFY(ut.avsluttet && ut.tomTekst && ut.tomKlubb);
    QCOMPARE(rader(p.db, "SELECT Nr, Lag, Lag2 FROM SerieTabell WHERE Pulje=1 ORDER BY rowid"),
             QStringList({"1|Alfa IL|", "2|Beta|null", "3|Gamma|null"}));
    QCOMPARE(rader(p.db, "SELECT Pulje, HLag, BLag FROM Resultater ORDER BY rowid"),
             QStringList({"1|Alfa IL|Beta", "2|Alfa|Delta", "1|Gamma|Alfa IL"}));
    QCOMPARE(rader(p.db, "SELECT Pulje, Lag, Deltaker FROM Deltakere ORDER BY rowid"),
             QStringList({"2|Alfa|Per", "1|Alfa IL|Kari", "1|Alfa IL|Ola"}));
    // The standings are compared line by line with only the leading name replaced, so the rename
    // keeps every count and point.
    QCOMPARE(tabell(p.db), QStringList(tabellFør).replaceInStrings(QRegularExpression("^Alfa "), "Alfa IL "));

    // The same team in another case is no other team; the club is stored.
    v = valg(Endringstype::NyttNavn, "ALFA IL", 1, "Alfa IL");
    // The club is stored trimmed: " Klubben " becomes "Klubben".
    v.klubb = " Klubben ";
    p.endre(v);
    QVERIFY(p.t.messages.shown.empty());
    QCOMPARE(rader(p.db, "SELECT Lag, Lag2 FROM SerieTabell WHERE Pulje=1 AND Nr=1"), QStringList({"ALFA IL|Klubben"}));
    QCOMPARE(rader(p.db, "SELECT HLag FROM Resultater WHERE Pulje=1 ORDER BY rowid LIMIT 1"), QStringList({"ALFA IL"}));

    // A list entry that no longer shows the stored team changes nothing.
    const QStringList før = alt(p.db);
    // The old name "Alfa" no longer matches team 1, which is now stored as "ALFA IL". No table
    // changes and no message is shown.
    p.endre(valg(Endringstype::NyttNavn, "Ny", 1, "Alfa"));
    QCOMPARE(alt(p.db), før);
    QVERIFY(p.t.messages.shown.empty());
}

void TestEndring::addAndRemoveRenumberInStoredOrder()
{
    Pulje p;
    Endringsvalg v = valg(Endringstype::LeggTilLag, "  Delta ");
    v.klubb = "IL";
    // The new team is trimmed to "Delta", gets the next number, 4, zero counts and the club in
    // Lag2. The existing rows keep their results, with Alfa on 1 match and 3 points from the 2:1
    // win.
    Endringsutfall ut = p.endre(v);
    QVERIFY(ut.avsluttet && ut.tomTekst && !ut.tomKlubb);
    QCOMPARE(rader(p.db, "SELECT Nr, Lag, Lag2, Kamper, Poeng FROM SerieTabell WHERE Pulje=1 ORDER BY rowid"),
             QStringList({"1|Alfa|null|1|3", "2|Beta|null|1|0", "3|Gamma|null|0|0", "4|Delta|IL|0|0"}));
    // A team without results goes; the rest are numbered 1..n.
    ut = p.endre(valg(Endringstype::TaBortLag, "Gamma", 3));
    // Removing Gamma, number 3, renumbers Delta from 4 to 3.
    QVERIFY(ut.avsluttet && ut.tomTekst && ut.tomKlubb && ut.markering);
    QCOMPARE(lag(p.db), QStringList({"1|Alfa", "2|Beta", "3|Delta"}));
    // Adding to an empty pool gives number 1.
    p.s.AktivPulje = 2;
    p.endre(valg(Endringstype::LeggTilLag, "Epsilon"));
    QCOMPARE(lag(p.db, 2), QStringList({"1|Epsilon"}));
    QVERIFY(p.t.messages.shown.empty());
}

void TestEndring::swapOfRunningNumbers_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QStringList>("etter");
    // A swap exchanges only the running numbers; rowid order stays. Blanks around the names are
    // trimmed, and naming the same team twice leaves the numbers as they were.
    QTest::newRow("X, Z") << "X, Z" << QStringList{"3|X", "2|Y", "1|Z"};
    QTest::newRow("blanks around the comma") << " Z ,  X " << QStringList{"3|X", "2|Y", "1|Z"};
    QTest::newRow("the same team twice") << "Y, Y" << QStringList{"1|X", "2|Y", "3|Z"};
}

void TestEndring::swapOfRunningNumbers()
{
    QFETCH(QString, tekst);
    QFETCH(QStringList, etter);
    // This tournament is built without pool settings being read, which is enough for a swap.
    TempTournament t;
    Bygger(t).lag(1, {"X", "Y", "Z"});
    t.state.Sprak = "Norsk";
    const Endringsutfall ut = utforEndring(t.state, t.messages, valg(Endringstype::ByttPlass, tekst));
    QVERIFY(t.messages.shown.empty());
    QVERIFY(ut.avsluttet && !ut.tomTekst);
    QCOMPARE(lag(t.state.db()), etter);
    // lagIPulje lists the pool by running number: after a swap of X and Z its first entry is Z,
    // the team now numbered 1.
    QCOMPARE(lagIPulje(t.state.db(), 1).first(), etter.contains("1|Z") ? "Z" : "X");
    // Adding a team numbers the pool again in the order it was stored.
    utforEndring(t.state, t.messages, valg(Endringstype::LeggTilLag, "W"));
    // After adding W the numbers follow rowid order again, so the earlier swap is undone: X, Y, Z,
    // W get 1 to 4.
    QCOMPARE(lag(t.state.db()), QStringList({"1|X", "2|Y", "3|Z", "4|W"}));
}

void TestEndring::takingBackResultsLeavesTheStandingsOfTheRest_data()
{
    QTest::addColumn<bool>("tieBreak");
    QTest::newRow("pool with tie-break") << true;
    QTest::newRow("pool without tie-break") << false;
}

void TestEndring::takingBackResultsLeavesTheStandingsOfTheRest()
{
    QFETCH(bool, tieBreak);
    const PuljeValg opsjoner{.typeSpill = "CURLING", .klasse = "Senior", .tieBreak = tieBreak};
    // The results that stay, in both tournaments.
    auto resten = [](Bygger& b) {
        // These three results are built into both tournaments. Once the extra results are taken
        // back from the full one, the two must match in their standings and their stored results.
        b.resultat(1, "A", "C", 3, 1).resultat(1, "C", "D", 2, 2, TieBreak::Borte).resultat(1, "B", "D", 1, 0);
    };
    TempTournament full(1);
    Bygger bf(full);
    bf.pulje(1, opsjoner).lag(1, {"A", "B", "C", "D"});
    // The first result taken back. With tie-break it is a draw won at home on tie-break; without
    // it the marker still goes through the builder.
    bf.resultat(1, "A", "B", 1, 1, TieBreak::Hjemme); // a draw won on tie-break (or a plain draw)
    resten(bf);
    bf.resultat(1, "B", "A", 4, 0); // a won match
    // An identical second copy of the result. kamp() returns only the first match, so one
    // take-back removes one copy and this one stays.
    bf.resultat(1, "B", "A", 4, 0); // the same again: only the first goes
    full.state.Sprak = "Norsk";
    lesPuljeInnstillinger(full.state);

    TempTournament bare(1);
    Bygger bb(bare);
    bb.pulje(1, opsjoner).lag(1, {"A", "B", "C", "D"});
    resten(bb);
    bb.resultat(1, "B", "A", 4, 0);

    // One answer is queued before each change, because each take-back asks one question first.
    full.messages.answer(MsgAnswer::Yes);
    Endringsutfall ut = utforEndring(full.state, full.messages, kamp(full.state.db(), "A", "B", 1, 1));
    QVERIFY(ut.avsluttet && ut.tomTekst && ut.resultater && ut.markering);
    full.messages.answer(MsgAnswer::Yes);
    ut = utforEndring(full.state, full.messages, kamp(full.state.db(), " B ", "A", 4, 0));
    // The number in the question is the result's place among the pool's current results, not its
    // rowid. The first take-back is place 1. After it, A-C, C-D, B-D and then the first B-A
    // remain, so that B-A is number 4, although its rowid is 5.
    QCOMPARE(full.messages.texts(), (QStringList{"Vil du virkelig slette kampen A - B  1 - 1 (kamp nr 1)?",
                                                 "Vil du virkelig slette kampen B - A  4 - 0 (kamp nr 4)?"}));
    // The compared lines include the tie-break counts, so the rows with and without tie-break both
    // check that taking a result back removes its tie-break effect as well.
    QCOMPARE(tabell(full.state.db()), tabell(bare.state.db()));
    QCOMPARE(rader(full.state.db(), "SELECT HLag, BLag, HPoeng, BPoeng, TieBreak FROM Resultater ORDER BY rowid"),
             rader(bare.state.db(), "SELECT HLag, BLag, HPoeng, BPoeng, TieBreak FROM Resultater ORDER BY rowid"));
}

void TestEndring::takingBackTheChosenOfTwoEqualResults_data()
{
    QTest::addColumn<QString>("sprak");
    // How the row is marked: "click" rows with the mouse, "up"/"down" the
    // arrow keys and "space" after them, "keys" the window driven by keys
    // alone: the grid takes the focus with its first row current, unmarked.
    QTest::addColumn<QStringList>("markering");
    // Whether the question is answered Yes, the expected question text, and the referees left
    // afterwards.
    QTest::addColumn<bool>("ja");
    QTest::addColumn<QString>("sporsmal");
    QTest::addColumn<QStringList>("igjen"); // the referees of the results left
    // The grid's rows: 1 the pool's own result without a referee, 2 by 801, 3 by 802.
    const QString nr2 = "Vil du virkelig slette kampen Alfa - Beta  2 - 1 (kamp nr 2, dommer 801)?";
    // The grid's rows are numbered from 1 in the question. Each of these questions names the
    // referee, while row 1 has none and its question stops after the match number.
    const QString nr3 = "Vil du virkelig slette kampen Alfa - Beta  2 - 1 (kamp nr 3, dommer 802)?";
    const QStringList uten801{"null", "802"}, uten802{"null", "801"}, alle{"null", "801", "802"};
    QTest::newRow("802 clicked, Yes") << "Norsk" << QStringList{"click 3"} << true << nr3 << uten802;
    QTest::newRow("801 clicked, Yes") << "Norsk" << QStringList{"click 2"} << true << nr2 << uten801;
    QTest::newRow("802 clicked, No") << "Norsk" << QStringList{"click 3"} << false << nr3 << alle;
    QTest::newRow("802 clicked, then 801") << "Norsk" << QStringList{"click 3", "click 2"} << true << nr2 << uten801;
    QTest::newRow("802 clicked, the arrow up to 801")
        << "Norsk" << QStringList{"click 3", "up"} << true << nr2 << uten801;
    QTest::newRow("801 clicked, the arrow down to 802")
        << "Norsk" << QStringList{"click 2", "down"} << true << nr3 << uten802;
    // In "keys" rows the first row is current but unmarked. The first Down moves to row 2 (801),
    // and later Downs stop at the last row, 3 (802). So three Downs reach 802, and one Up then
    // returns to 801.
    QTest::newRow("keys alone: down to 802, up to 801")
        << "Norsk" << QStringList{"keys", "down", "down", "down", "up"} << true << nr2 << uten801;
    QTest::newRow("keys alone: down to 802") << "Norsk" << QStringList{"keys", "down", "down", "down"} << true << nr3
                                            << uten802;
    QTest::newRow("without a referee") << "Norsk" << QStringList{"click 1"} << true
                                       << "Vil du virkelig slette kampen Alfa - Beta  2 - 1 (kamp nr 1)?"
                                       << QStringList{"801", "802"};
    QTest::newRow("Dansk") << "Dansk" << QStringList{"click 3", "up"} << true
                           << "Ønsker du virkelig at slette kampen Alfa - Beta  2 - 1 (kamp nr 2, dommer 801)?"
                           << uten801;
    QTest::newRow("English") << "English" << QStringList{"click 3"} << true
                             << "Do you really want to delete the match Alfa - Beta  2 - 1 (match no 3, referee 802)?"
                             << uten802;
    // Space on the current but unmarked first row marks it, so the pool's own result, the one
    // without a referee, is the one taken back.
    QTest::newRow("keys alone: space marks the first row")
        << "Norsk" << QStringList{"keys", "space"} << true
        << "Vil du virkelig slette kampen Alfa - Beta  2 - 1 (kamp nr 1)?" << QStringList{"801", "802"};
    QTest::newRow("Svensk") << "Svensk" << QStringList{"keys", "down"} << true
                            << "Vill du verkligen radera matchen Alfa - Beta  2 - 1 (match nr 2, domare 801)?"
                            << uten801;
    QTest::newRow("Finnish") << "Finnish" << QStringList{"click 3"} << false
                             << "Haluatko varmasti poistaa ottelun Alfa - Beta  2 - 1 (ottelu nro 3, tuomari 802)?"
                             << alle;
}

// Two equal results by different referees: the row the grid marks when the
// change is carried out is the one taken back, however it was marked (a
// click, the arrow keys, or the keys alone, the change button pressed by its
// key), after a question naming the match's number, teams, score and referee,
// No the default.
void TestEndring::takingBackTheChosenOfTwoEqualResults()
{
    QFETCH(QString, sprak);
    QFETCH(QStringList, markering);
    QFETCH(bool, ja);
    QFETCH(QString, sporsmal);
    QFETCH(QStringList, igjen);
    Pulje p(sprak);
    // Two more results equal to the fixture's Alfa - Beta 2 - 1, by referees 801 and 802. All
    // three rows show the same teams and score.
    Bygger(p.t).resultat(1, "Alfa", "Beta", 2, 1, TieBreak::Ingen, 801).resultat(1, "Alfa", "Beta", 2, 1, TieBreak::Ingen, 802);
    const QStringList tabellFor = tabell(p.db);
    // The window is built directly on the fixture's state and sink, without the main window.
    Endring w(p.s, p.t.messages);
    kvtest::vis(w);
    const bool taster = markering.first() == "keys";
    if (taster) {
        // The kind by its button's key, which leaves the focus in the grid.
        w.Option4->setFocus();
        // Pressing Space on the radio button chooses kind 4 as a key would. The next check
        // requires the focus to pass to the grid.
        QTest::keyClick(w.Option4, Qt::Key_Space);
        QVERIFY(w.Option4->isChecked());
        QVERIFY(w.MSFlexGrid2->hasFocus());
    } else {
        w.Option4->click();
    }
    // kvtest::rad counts rows from 0 and its last column is the referee, so grid rows 2 and 3 hold
    // 801 and 802.
    QCOMPARE(kvtest::rad(w.MSFlexGrid2, 1).last(), "801");
    QCOMPARE(kvtest::rad(w.MSFlexGrid2, 2).last(), "802");
    for (const QString& steg : markering) {
        // The number after "click" counts rows from 1 like the questions, while velg takes a
        // 0-based row, hence the minus one.
        if (steg.startsWith("click"))
            kvtest::velg(w.MSFlexGrid2, steg.section(' ', 1).toInt() - 1, 1);
        else if (steg != "keys")
            QTest::keyClick(w.MSFlexGrid2, steg == "up" ? Qt::Key_Up : steg == "down" ? Qt::Key_Down : Qt::Key_Space);
    }
    // The marked row is what the name field describes.
    const QList<QModelIndex> markert = w.MSFlexGrid2->selectionModel()->selectedRows();
    // Exactly one row is marked. Its text matches all three results, so only the question and the
    // rows left can show which one was taken back.
    QCOMPARE(markert.size(), 1);
    QCOMPARE(w.Text1->text(), "Alfa - Beta    2 - 1");
    QVERIFY(w.C_Endring->isEnabled());
    // Saves a picture of the window named after the data row.
    kvtest::bilde(w, QStringLiteral("Endring-markert-") + QTest::currentDataTag());
    // The earlier messages are cleared so that the question is the only one counted after the
    // button is pressed.
    p.t.messages.clear();
    p.t.messages.answer(ja ? MsgAnswer::Yes : MsgAnswer::No);
    if (taster) {
        // Tab on to the change button and press it.
        for (int i = 0; i < 20 && !w.C_Endring->hasFocus(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The loop above tabs at most 20 times. A focus chain that never reaches the button
        // therefore fails here instead of looping.
        QVERIFY(w.C_Endring->hasFocus());
        QTest::keyClick(w.C_Endring, Qt::Key_Space);
    } else {
        QTest::mouseClick(w.C_Endring, Qt::LeftButton);
    }
    QCOMPARE(p.t.messages.texts(), QStringList{sporsmal});
    // The question offers Yes and No with No as the default.
    QCOMPARE(int(p.t.messages.last().buttons), int(MsgButtons::YesNoDefaultNo));
    // The referees of the remaining results, in rowid order, with NULL for the pool's own result.
    QCOMPARE(rader(p.db, "SELECT Dommer_Nr FROM Resultater ORDER BY rowid"), igjen);
    if (!ja)
        QCOMPARE(tabell(p.db), tabellFor);
    // The grid is reloaded after the change, one row per remaining result, and the same three rows
    // after a No.
    QCOMPARE(w.MSFlexGrid2->rowCount(), igjen.size());
}

void TestEndring::deletingAllResults()
{
    Pulje p;
    // A second pool 1 result and a result in pool 2, which the deletion must leave alone.
    Bygger(p.t).resultat(1, "Gamma", "Alfa", 1, 1).lag(2, {"X", "Y"}).resultat(2, "X", "Y", 1, 0);
    p.s.SeriedataEndret = false;
    const QStringList før = alt(p.db);
    p.t.messages.answer(MsgAnswer::No);
    // Answering No to the warning question leaves every table as it was and reports no finished
    // change.
    Endringsutfall ut = p.endre(valg(Endringstype::SlettAlleKamper, {}));
    QCOMPARE(alt(p.db), før);
    QVERIFY(!ut.avsluttet);
    const kvtest::ShownMessage& m = p.t.messages.last();
    QCOMPARE(m.icon, MsgIcon::Warning);
    QCOMPARE(m.buttons, MsgButtons::YesNo);
    QCOMPARE(m.title, "Slette alle kampresultater i puljen");
    QCOMPARE(m.text, "Ønsker du virkelig å slette alle kampresultatene i Pulje/Grupp 1?");

    p.t.messages.clear();
    p.t.messages.answer(MsgAnswer::Yes);
    ut = p.endre(valg(Endringstype::SlettAlleKamper, {}));
    // On Yes the results are gone and the result flag is set, yet the outcome is not reported as
    // finished and SeriedataEndret stays false. The question is the only message shown.
    QVERIFY(!ut.avsluttet && ut.resultater && ut.tomTekst);
    QVERIFY(!p.s.SeriedataEndret);
    QCOMPARE(p.t.messages.shown.size(), size_t(1));
    QCOMPARE(rader(p.db, "SELECT count(*) FROM Resultater WHERE Pulje=1"), QStringList({"0"}));
    QCOMPARE(rader(p.db, "SELECT count(*) FROM Resultater WHERE Pulje=2"), QStringList({"1"}));
    // All three teams drop to zero counts and points.
    QCOMPARE(tabell(p.db), QStringList({"Alfa K0 S0 U0 T0 0:0 P0 tb0/0 s0", "Beta K0 S0 U0 T0 0:0 P0 tb0/0 s0",
                                        "Gamma K0 S0 U0 T0 0:0 P0 tb0/0 s0"}));

    // With Finnish set, the expected question is in English.
    p.s.Sprak = "Finnish";
    p.t.messages.answer(MsgAnswer::No);
    p.endre(valg(Endringstype::SlettAlleKamper, {}));
    QCOMPARE(p.t.messages.last().text, "Do you really want to delete all matchresults in Group 1?");
}

void TestEndring::deletingThePool_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<bool>("slettResultater");
    QTest::addColumn<QStringList>("meldinger");
    // Two answers are queued. The first approves deleting the pool's data, and the second decides
    // whether its results go too when the pool holds results.
    QTest::newRow("results deleted")
        << "Norsk" << true
        << QStringList{"Sletting av Pulje|Vil du virkelig slette alle data i Pulje 1?",
                       "Sletting av Pulje|Pulje 1 inneholder kampresultater - vil du fortsatt slette alt?"};
    QTest::newRow("results kept, English")
        << "English" << false
        << QStringList{"Erasing group|Do you really want to delete all data in Group 1?",
                       "Delete a complete Group|Group 1 contains matchresults - do you want to continue to delete?"};
    // The second question has no text in this language: the Yes to the first stands.
    QTest::newRow("results deleted unasked, another language")
        << "Chinese " << true << QStringList{"Sletting av Pulje|Vil du virkelig slette alle data i Pulje 1?"};
}

void TestEndring::deletingThePool()
{
    QFETCH(QString, sprak);
    QFETCH(bool, slettResultater);
    QFETCH(QStringList, meldinger);
    Pulje p(sprak);
    // Tie-break on and a different uppercase class are set, so the reset becomes visible.
    // Afterwards the row keeps type of game and class, Klasse_T reads SENIOR and Tie_Break is 0.
    p.db.exec("UPDATE PuljeData SET Tie_Break=1, Klasse_T='JUNIOR' WHERE PuljeNr=1");
    p.t.messages.answer(MsgAnswer::Yes);
    // Queued answers are taken in the order the questions are asked.
    p.t.messages.answer(slettResultater ? MsgAnswer::Yes : MsgAnswer::No);
    const Endringsutfall ut = p.endre(valg(Endringstype::SlettPulje, {}));
    // A pool deletion reports both a finished change and a need to refresh the pool picker.
    QVERIFY(ut.avsluttet && ut.aktiver);
    QStringList vist;
    for (const auto& m : p.t.messages.shown)
        vist.append(m.title + "|" + m.text);
    QCOMPARE(vist, meldinger);
    // The pool's teams are gone in every case; only the results depend on the second answer.
    QCOMPARE(lag(p.db), QStringList());
    QCOMPARE(rader(p.db, "SELECT count(*) FROM Resultater WHERE Pulje=1"), QStringList({slettResultater ? "0" : "1"}));
    QCOMPARE(rader(p.db, "SELECT TypeSpill, Klasse, Klasse_T, Tie_Break FROM PuljeData WHERE PuljeNr=1"),
             QStringList({"BOCCIA|Senior|SENIOR|0"}));

    // No to the first question changes nothing.
    Pulje q(sprak);
    // A fresh fixture, so this part does not depend on the deletions above.
    const QStringList før = alt(q.db);
    q.t.messages.answer(MsgAnswer::No);
    QVERIFY(!q.endre(valg(Endringstype::SlettPulje, {})).avsluttet);
    QCOMPARE(alt(q.db), før);
}

void TestEndring::namesWithApostrophesAreNamesLikeAnyOther()
{
    // Names read from older files may hold apostrophes.
    TempTournament t(1);
    Bygger(t).lag(1, {"Alfa", "Beta"});
    // The apostrophe is written through SQL with a doubled quote, because adding or renaming
    // refuses an apostrophe.
    t.state.db().exec("UPDATE SerieTabell SET Lag='O''Brien' WHERE Lag='Alfa'");
    t.state.db().exec("INSERT INTO Deltakere (Pulje, Lag, Deltaker) VALUES (1, 'O''Brien', 'Kari')");
    Bygger(t).resultat(1, "O'Brien", "Beta", 3, 0).resultat(1, "Beta", "O'Brien", 1, 0);
    t.state.Sprak = "Norsk";
    lesPuljeInnstillinger(t.state);
    // A swap with an apostrophe name works: the numbers change and the rowid order stays.
    utforEndring(t.state, t.messages, valg(Endringstype::ByttPlass, "O'Brien, Beta"));
    QCOMPARE(lag(t.state.db()), QStringList({"2|O'Brien", "1|Beta"}));
    t.messages.answer(MsgAnswer::Yes);
    // The take-back finds the result by its stored id, and the question shows the name with its
    // apostrophe.
    utforEndring(t.state, t.messages, kamp(t.state.db(), "O'Brien", "Beta", 3, 0));
    QCOMPARE(rader(t.state.db(), "SELECT HLag, BLag FROM Resultater"), QStringList({"Beta|O'Brien"}));
    // Renaming away from the apostrophe name reaches the remaining result and the participant row.
    utforEndring(t.state, t.messages, valg(Endringstype::NyttNavn, "Obrien", 2, "O'Brien"));
    QCOMPARE(rader(t.state.db(), "SELECT HLag, BLag FROM Resultater"), QStringList({"Beta|Obrien"}));
    QCOMPARE(rader(t.state.db(), "SELECT Lag FROM Deltakere"), QStringList({"Obrien"}));
    // Only the take-back question was shown; the swap and the rename raised no message.
    QCOMPARE(t.messages.texts(), QStringList{"Vil du virkelig slette kampen O'Brien - Beta  3 - 0 (kamp nr 1)?"});
}

void TestEndring::aFailureLeavesThePoolAsItWas()
{
    Pulje p;
    Bygger(p.t).deltakere(1, "Alfa", {"Kari"});
    // The results can no longer be written, after the team's row has been.
    p.db.exec("CREATE TRIGGER stopp BEFORE UPDATE ON Resultater BEGIN SELECT RAISE(ABORT, 'stopp'); END");
    // The trigger aborts every update of Resultater. The rename's write to SerieTabell, made
    // before that, must then be rolled back, so the snapshot taken here is compared afterwards.
    const QStringList før = alt(p.db);
    // Without the window, the database error reaches the caller as a DbException.
    QVERIFY_THROWS_EXCEPTION(DbException, p.endre(valg(Endringstype::NyttNavn, "Ny", 1, "Alfa")));
    QCOMPARE(alt(p.db), før);
    QVERIFY(!p.s.SeriedataEndret);

    // Through the window the error is reported and the pool stays.
    p.db.exec("CREATE TRIGGER stopp2 BEFORE DELETE ON Resultater BEGIN SELECT RAISE(ABORT, 'stopp'); END");
    // A second trigger blocks deletions of results. The window catches the failure, shows an error
    // after the question and leaves the pool as it was.
    Endring w(p.s, p.t.messages);
    kvtest::vis(w);
    w.Option4->click();
    kvtest::velg(w.MSFlexGrid2, 0, 1);
    QCOMPARE(w.Text1->text(), "Alfa - Beta    2 - 1");
    p.t.messages.clear();
    p.t.messages.answer(MsgAnswer::Yes);
    w.C_Endring->click();
    QCOMPARE(alt(p.db), før);
    // Two messages: the question, then the error.
    QCOMPARE(p.t.messages.shown.size(), size_t(2));
    QVERIFY(p.t.messages.last().text.startsWith("Kampen ble ikke slettet, ingenting er endret:"));
}

void TestEndring::typeOfGameAndClass()
{
    Pulje p;
    // Curling wins here are worth 2 points. Switching the type recomputes the points from the
    // stored results, so Alfa's 2:1 win and Gamma's 1:0 win over Beta give 2 each, where the
    // boccia win gave Alfa 3.
    p.s.SeierPoengCurling = 2;
    Bygger(p.t).resultat(1, "Gamma", "Beta", 1, 0);
    p.s.AktivPulje = 1;
    velgTypeSpillEndring(p.s, "CURLING", "Senior");
    QCOMPARE(p.s.AktivTypeSpill, "CURLING");
    QCOMPARE(rader(p.db, "SELECT TypeSpill FROM PuljeData WHERE PuljeNr=1"), QStringList({"CURLING"}));
    QCOMPARE(rader(p.db, "SELECT Lag, Poeng FROM SerieTabell WHERE Pulje=1 ORDER BY rowid"),
             QStringList({"Alfa|2", "Beta|0", "Gamma|2"}));
    // Typed texts are cut when the field is left; the points stay.
    QCOMPARE(forlatTypeSpillEndring(p.s, "ISHOCKEY"), "ISHOCKEY");
    // Leaving a field returns and stores the cut text: "VANNPOLO  XY" gives "VANNPOLO" and
    // "Veteraner    13" gives "Veteraner", while "ISHOCKEY" and "Junior  " come back unchanged.
    QCOMPARE(forlatTypeSpillEndring(p.s, "VANNPOLO  XY"), "VANNPOLO");
    QCOMPARE(forlatKlasseEndring(p.s, "Junior  "), "Junior  ");
    QCOMPARE(forlatKlasseEndring(p.s, "Veteraner    13"), "Veteraner");
    QCOMPARE(rader(p.db, "SELECT TypeSpill, Klasse FROM PuljeData WHERE PuljeNr=1"), QStringList({"VANNPOLO|Veteraner"}));
    // Leaving the field stores the text in PuljeData but leaves the active type and the points as
    // they were, while still marking the series data as changed.
    QCOMPARE(p.s.AktivTypeSpill, "CURLING");
    QVERIFY(p.s.SeriedataEndret);
    // A pool without a row: a pick adds it, leaving a field adds nothing.
    p.db.exec("DELETE FROM PuljeData WHERE PuljeNr=2");
    // Pool 2 now has no PuljeData row.
    p.s.AktivPulje = 2;
    // Leaving a field when there is no row inserts nothing.
    forlatKlasseEndring(p.s, "Senior");
    QCOMPARE(rader(p.db, "SELECT count(*) FROM PuljeData WHERE PuljeNr=2"), QStringList({"0"}));
    // A pick inserts the row, with the empty class stored as NULL.
    velgTypeSpillEndring(p.s, "BOCCIA", "");
    QCOMPARE(rader(p.db, "SELECT TypeSpill, Klasse FROM PuljeData WHERE PuljeNr=2"), QStringList({"BOCCIA|null"}));

    // Typed through the window and carried out without the focus leaving the
    // fields (a shortcut, an accessibility action): what they show is stored.
    p.s.AktivPulje = 1;
    // The window stores both fields as they are shown when the change is carried out while the
    // focus is still in the class field, with the same cut as when a field is left.
    Endring w(p.s, p.t.messages);
    kvtest::vis(w);
    w.Option7->click();
    QTest::mouseClick(w.T_Klasse, Qt::LeftButton);
    w.T_Klasse->selectAll();
    QTest::keyClicks(w.T_Klasse, "Veteraner    13");
    w.T_TypeSpill->lineEdit()->selectAll();
    QTest::keyClicks(w.T_TypeSpill->lineEdit(), "ISHOCKEY");
    QVERIFY(w.T_Klasse->hasFocus() && w.C_Endring->isEnabled());
    w.C_Endring->click();
    QCOMPARE(rader(p.db, "SELECT TypeSpill, Klasse FROM PuljeData WHERE PuljeNr=1"), QStringList({"ISHOCKEY|Veteraner"}));
    QCOMPARE(w.T_Klasse->text(), "Veteraner");
}

void TestEndring::windowFromItsCommandWithDragAndDrop()
{
    Pulje p;
    Bygger(p.t).lag(1, {"Delta"});
    Hovedmeny2 h(p.s, p.t.messages);
    h.show();
    // The command is checked as enabled only after the main window is told a tournament is open.
    h.turneringApnet();
    QAction* kommando = h.kommando("EndringTurneringsdata");
    QVERIFY(kommando->isEnabled());
    kommando->trigger();
    Endring* w = h.finnVindu<Endring>();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), "ENDRING TURENERINGSDATA");
    // The list follows the stored order, so Delta, added last, comes last. The grid stays empty
    // until kind 4 is chosen.
    QCOMPARE(kvtest::tekster(w->List1), QStringList({"Alfa", "Beta", "Gamma", "Delta"}));
    QCOMPARE(w->MSFlexGrid2->rowCount(), 0);
    kvtest::bilde(h, "Endring-norsk");

    // Remove Gamma by dragging it onto the drop button.
    w->Option3->click();
    // Kind 3 makes the team list the drag source.
    QVERIFY(w->List1->dragEnabled());
    kvtest::velg(w->List1, "Gamma");
    QCOMPARE(w->Text1->text(), "Gamma");
    // While a team is picked, the main window's pool picker is hidden and the HPil command is
    // disabled. They come back once the removal is done.
    QVERIFY(h.combo1()->isHidden());
    QVERIFY(!h.kommando("HPil")->isEnabled());
    slipp(w->AniButton1, w->List1);
    // Gamma is removed, Delta is renumbered from 4 to 3, and the list and the name field follow.
    QCOMPARE(lag(p.db), QStringList({"1|Alfa", "2|Beta", "3|Delta"}));
    QCOMPARE(kvtest::tekster(w->List1), QStringList({"Alfa", "Beta", "Delta"}));
    QCOMPARE(w->Text1->text(), "");
    QVERIFY(!h.combo1()->isHidden());
    QVERIFY(h.kommando("HPil")->isEnabled());

    // Take back the result by dragging its row.
    w->Option4->click();
    // The grid row holds the number, home team, away team, scores around a "-", and an empty
    // referee.
    QCOMPARE(kvtest::rad(w->MSFlexGrid2, 0), QStringList({"1", "Alfa", "Beta", "2", "-", "1", ""}));
    // Kind 4 moves the drag source from the list to the grid.
    QVERIFY(w->MSFlexGrid2->dragEnabled() && !w->List1->dragEnabled());
    kvtest::velg(w->MSFlexGrid2, 0, 2);
    QCOMPARE(w->Text1->text(), "Alfa - Beta    2 - 1");
    // While a result is picked, the HPil command is hidden, not just disabled; it shows again
    // after the take-back.
    QVERIFY(!h.kommando("HPil")->isVisible());
    p.t.messages.answer(MsgAnswer::Yes);
    slipp(w->AniButton1, w->MSFlexGrid2);
    QCOMPARE(p.t.messages.texts(), QStringList{"Vil du virkelig slette kampen Alfa - Beta  2 - 1 (kamp nr 1)?"});
    p.t.messages.clear();
    QCOMPARE(rader(p.db, "SELECT count(*) FROM Resultater"), QStringList({"0"}));
    QCOMPARE(w->MSFlexGrid2->rowCount(), 0);
    QVERIFY(h.kommando("HPil")->isVisible());

    // Rename with the execute button; the list follows.
    w->Option1->click();
    // Picking a team fills the name field, and the typed new name replaces it before the change is
    // carried out.
    kvtest::velg(w->List1, "Beta");
    QCOMPARE(w->Text1->text(), "Beta");
    kvtest::skriv(w->Text1, "Beta BK");
    w->C_Endring->click();
    QCOMPARE(kvtest::tekster(w->List1), QStringList({"Alfa", "Beta BK", "Delta"}));
    QVERIFY(p.t.messages.shown.empty());

    // A type of game picked for the pool shows in the main window.
    w->Option7->click();
    // Picking a type of game updates the field of the same name in the main window at once.
    kvtest::velg(w->T_TypeSpill, "CURLING");
    QCOMPARE(qobject_cast<QLineEdit*>(h.kontroll("T_TypeSpill"))->text(), "CURLING");

    // A drop of something else is not taken.
    QMimeData annet;
    // A plain text payload lacks the drop button's format. The event is ignored before sending,
    // because a Qt event starts accepted, so isAccepted reflects only the button's answer.
    annet.setText("Alfa");
    QDragEnterEvent inn(QPoint(5, 5), Qt::CopyAction, &annet, Qt::LeftButton, Qt::NoModifier);
    inn.ignore();
    QApplication::sendEvent(w->AniButton1, &inn);
    QVERIFY(!inn.isAccepted());

    w->Option3->click();
    kvtest::velg(w->List1, "Alfa");
    // Picking a team hides the main window's pool picker again. Closing the window shows it but
    // leaves it and the G_HPIL command disabled.
    QVERIFY(h.combo1()->isHidden());
    w->C_Ferdig->click();
    // The window closes asynchronously, so the check retries until it is gone.
    QTRY_VERIFY(!h.finnVindu<Endring>());
    QVERIFY(!h.combo1()->isHidden());
    QVERIFY(!h.combo1()->isEnabled());
    QVERIFY(!h.kommando("G_HPIL")->isEnabled());
}

void TestEndring::picksAndTheirRefusals()
{
    Pulje p;
    Endring w(p.s, p.t.messages);
    kvtest::vis(w);
    kvtest::velg(w.List1, "Beta");
    // A pick before any kind is chosen beeps and shows a message, but the list still moves to Beta
    // at index 1.
    QCOMPARE(p.t.messages.beeps, 1);
    QCOMPARE(p.t.messages.last().title, "ENDRINGSMENY");
    QCOMPARE(p.t.messages.last().text, "VELG EN AV ENDRINGSTYPENE FØRST");
    QCOMPARE(w.ValgtIndeks(), 1);
    w.Option6->click();
    // Kind 6 shows which pool loses all its results. Picking a grid row under it is refused with a
    // second beep, because rows are picked for kind 4.
    QCOMPARE(w.Label1->title(), "Alle kampene i Pulje 1 blir slettet!");
    QCOMPARE(w.MSFlexGrid2->rowCount(), 1);
    kvtest::velg(w.MSFlexGrid2, 0, 1);
    QCOMPARE(p.t.messages.last().text, "VELG 'SLETTE KAMPRESULTAT' FØRST");
    QCOMPARE(p.t.messages.beeps, 2);

    // Three picks for a swap leave the first and the third.
    w.Option5->click();
    // For a swap the name field is read-only and filled from the list picks.
    QVERIFY(w.Text1->isReadOnly());
    QCOMPARE(w.Label1->title(), "Markèr de 2 lagene som skal bytte plass");
    for (const char* n : {"Gamma", "Alfa", "Beta"})
        kvtest::velg(w.List1, n);
    // After three picks the field holds the first and the third, so the middle pick, Alfa, drops
    // out.
    QCOMPARE(w.Text1->text(), "Gamma, Beta");

    p.t.messages.clear();
    w.Option2->click();
    QCOMPARE(w.Label1->title(), "Angi navn på nytt lag");
    // Under kind 2 the typed name stays when a list team is picked, and a message asks for the new
    // team's name instead.
    kvtest::skriv(w.Text1, "Delta");
    kvtest::velg(w.List1, "Alfa");
    QCOMPARE(p.t.messages.last().title, "ENDRINGER");
    QCOMPARE(p.t.messages.last().text, "SKRIV NAVN PÅ NYTT LAG");
    QCOMPARE(w.Text1->text(), "Delta");
    w.C_Endring->click();
    // Carrying out the change adds Delta last in the list.
    QCOMPARE(kvtest::tekster(w.List1), QStringList({"Alfa", "Beta", "Gamma", "Delta"}));

    // Cancel empties the fields.
    w.Option1->click();
    // The name field is filled by the pick and then emptied by Cancel.
    kvtest::velg(w.List1, "Alfa");
    QCOMPARE(w.Text1->text(), "Alfa");
    w.C_Avbryt->click();
    QCOMPARE(w.Text1->text(), "");

    // Type of game and class are open to kind 7 only.
    QVERIFY(!w.T_TypeSpill->isEnabled());
    // Kind 7 enables the type and class fields, which offer three types of game.
    w.Option7->click();
    QVERIFY(w.T_TypeSpill->isEnabled() && w.T_Klasse->isEnabled());
    QCOMPARE(kvtest::tekster(w.T_TypeSpill), QStringList({"BOCCIA", "CURLING", "ANDRE"}));
    kvtest::velg(w.T_TypeSpill, "ANDRE");
    // Picking a type stores it in PuljeData at once, without the change button.
    QCOMPARE(rader(p.db, "SELECT TypeSpill FROM PuljeData WHERE PuljeNr=1"), QStringList({"ANDRE"}));
}

void TestEndring::texts_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<QString>("spilleform");
    QTest::addColumn<QStringList>("tekster");
    QTest::addColumn<QString>("ledetekst");
    QTest::addColumn<QString>("overskrift");
    // Blank runs that pad the grid heading so the result column starts at the same place. "Lag"
    // plus 121 blanks and "Spiller" plus 118 both make 124 characters, and the English "Team" plus
    // 123 makes 127.
    const QString b121(121, ' '), b10(10, ' '), b123(123, ' '), b13(13, ' '), b118(118, ' ');
    QTest::newRow("Norsk, team") << "Norsk" << "Lagspill"
                                 << QStringList{"ENDRING TURENERINGSDATA", "VELG TYPE ENDRING", "ENDRE NAVN PÅ LAG",
                                                "BYTTE PLASS for 2 LAG", "Lag i Puljen", "Utfør  \nEndring  ",
                                                "Avbryt  \nEndring  ", "Ferdig", "ANDRE"}
                                 << "Klikk på lag som skal endres" << "     Nr.  Lag" + b121 + "Resultat" + b10 + "Dommer";
    QTest::newRow("Norsk, player") << "Norsk" << "Individuelt"
                                   << QStringList{"ENDRING TURENERINGSDATA", "VELG TYPE ENDRING", "ENDRE NAVN PÅ SPILLER",
                                                  "BYTTE PLASS for 2 spillere", "Lag i Puljen", "Utfør  \nEndring  ",
                                                  "Avbryt  \nEndring  ", "Ferdig", "ANDRE"}
                                   << "Klikk på spiller som skal endres"
                                   << "     Nr.  Spiller" + b118 + "Resultat" + b10 + "Dommer";
    QTest::newRow("English, team") << "English" << "Lagspill"
                                   << QStringList{"ENDRING / CHANGE TOURNAMENT DATA", "SELECT TYPE OF CHANGE",
                                                  "CHANGE NAME OF A TEAM", "SWAP PLACES FOR 2 TEAMS",
                                                  "Teams in the group", "Execute  \nChanges  ", "Cancel   ", "EXIT    ",
                                                  "OTHER"}
                                   << "Select the team to be changed" << "     Nr.  Team" + b123 + "Result" + b13 + "Referee";
    // A language without its own texts gets the English ones.
    QTest::newRow("Chinese reads English") << "Chinese" << "Lagspill"
                                           << QStringList{"ENDRING / CHANGE TOURNAMENT DATA", "SELECT TYPE OF CHANGE",
                                                          "CHANGE NAME OF A TEAM", "SWAP PLACES FOR 2 TEAMS",
                                                          "Teams in the group", "Execute  \nChanges  ", "Cancel   ",
                                                          "EXIT    ", "OTHER"}
                                           << "Select the team to be changed"
                                           << "     Nr.  Team" + b123 + "Result" + b13 + "Referee";
}

void TestEndring::texts()
{
    QFETCH(QString, sprak);
    QFETCH(QString, spilleform);
    QFETCH(QStringList, tekster);
    QFETCH(QString, ledetekst);
    QFETCH(QString, overskrift);
    Pulje p(sprak);
    p.s.Spilleform = spilleform;
    Endring w(p.s, p.t.messages);
    kvtest::vis(w);
    // A team is picked first so that the language switch has a filled name field to empty.
    w.Option1->click();
    kvtest::velg(w.List1, "Alfa");
    QCOMPARE(w.Text1->text(), "Alfa");
    // Switching the language sets every text again from Sprak and Spilleform and empties the name
    // field.
    w.Endring_Language();
    QCOMPARE(QStringList({w.windowTitle(), w.Panel3D1->title(), w.Option1->text(), w.Option5->text(), w.Text3->text(),
                          w.C_Endring->text(), w.C_Avbryt->text(), w.C_Ferdig->text(), w.T_TypeSpill->itemText(2)}),
             tekster);
    QCOMPARE(w.Label1->title(), ledetekst);
    QCOMPARE(w.Label3->text(), overskrift);
    QCOMPARE(w.Text1->text(), "");
    // Label2 shows only when Spilleform is "Individuelt".
    QCOMPARE(w.Label2->isVisible(), spilleform == "Individuelt");
    QCOMPARE(w.T_TypeSpill->count(), 3);
    // On failure the message lists whatever kvtest::klippetTekst returns for the window.
    QVERIFY2(kvtest::klippetTekst(w).isEmpty(), qPrintable(kvtest::klippetTekst(w).join('\n')));
    // Pictures are saved only for the team rows in Norsk and English, with kind 4 chosen so the
    // grid heading shows.
    if (spilleform == "Lagspill" && (sprak == "Norsk" || sprak == "English")) {
        w.Option4->click();
        kvtest::bilde(w, "Endring-" + sprak);
    }

    // A language the window does not know changes nothing.
    p.s.Sprak = "Klingon";
    // With an unknown language the switch changes nothing: the title stays and the name field
    // keeps "Alfa".
    w.Text1->setText("Alfa");
    w.Endring_Language();
    QCOMPARE(w.windowTitle(), tekster.first());
    QCOMPARE(w.Text1->text(), "Alfa");
}

void TestEndring::poolSwitchAndPlacement()
{
    Pulje p;
    Bygger(p.t).lag(2, {"Delta", "Epsilon"}).pulje(2, {.typeSpill = "CURLING", .klasse = "Junior"});
    Hovedmeny2 h(p.s, p.t.messages);
    // Room for the window at the place it is given below.
    h.resize(1280, 800);
    // The window's stored place fits inside this size.
    h.show();
    h.turneringApnet();
    h.kommando("EndringTurneringsdata")->trigger();
    Endring* w = h.finnVindu<Endring>();
    QVERIFY(w);
    auto* sw = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    // The window's own place and size, widened or heightened where its layout
    // needs more.
    const QSize min = sw->minimumSizeHint();
    // The first opening places the window at the origin, 660 by 433, grown to the sub-window's
    // minimum size hint where that is larger.
    QCOMPARE(sw->geometry(), QRect(QPoint(0, 0), QSize(660, 433).expandedTo(min)));
    QCOMPARE(w->T_TypeSpill->currentText(), "BOCCIA");
    w->Option4->click();
    // Switching the pool in the main window reloads the list, the pool label, the type of game and
    // the class. The grid stays empty, even with kind 4 chosen, because pool 2 has no results.
    kvtest::velgPulje(h, 2);
    QCOMPARE(kvtest::tekster(w->List1), QStringList({"Delta", "Epsilon"}));
    QCOMPARE(w->Text3->text(), "Lag i pulje :  2");
    QCOMPARE(w->T_TypeSpill->currentText(), "CURLING");
    QCOMPARE(w->T_Klasse->text(), "Junior");
    QCOMPARE(w->MSFlexGrid2->rowCount(), 0);

    // The next opening in the run takes the place the window was closed at.
    sw->setGeometry(30, 20, 700, 500);
    // Closing after a move and a resize keeps that geometry for the next opening in the same run,
    // still grown to the minimum hint.
    w->C_Ferdig->click();
    QTRY_VERIFY(!h.finnVindu<Endring>());
    h.kommando("EndringTurneringsdata")->trigger();
    w = h.finnVindu<Endring>();
    QVERIFY(w);
    QCOMPARE(w->parentWidget()->geometry(), QRect(QPoint(30, 20), QSize(700, 500).expandedTo(min)));
}

// Generates the main function, which runs every private slot of TestEndring, each data-driven slot
// once per row.
QTEST_MAIN(TestEndring)
#include "test_endring.moc"
