// The screen listing of a schedule: the match line and the caption, the
// completion of the grid (waiting matches placed without a collision,
// numbering, empty slots gone, midnight), one and several courts, two days,
// the return setup and its print-list rows, ten teams on five courts, a cup
// round and its return pass, and the count check's message.

#include "app/appstate.h"
#include "app/kampinfo.h"
#include "database/database.h"
#include "schedule/kampoppsettcup.h"
#include "schedule/kampoppsettliste.h"
#include "schedule/kampoppsettlagring.h"
#include "schedule/kampoppsettpulje.h"
#include "schedule/plasseringsgrid.h"
#include "support/fixtures.h"
#include "support/kampoppsettopptak.h"
#include "support/opptak.h"

#include <QTest>

#include <functional>
#include <map>
#include <set>

using namespace kv;
using kvtest::KampoppsettOpptak;
using kvtest::TempTournament;

namespace {

// Turns a team name into the form the grid stores; an empty name gives the empty-slot text
// instead, so callers can build an empty slot just by passing "".
QString n30(const QString& s)
{
    return s.isEmpty() ? tomRuteTekst() : Tekst30(s).text();
}

// A slot row of pool 1; an empty home team makes an empty slot.
GridRad rute(int bane, int pos, int kampNr, const QString& h, const QString& b, const QString& tid, int dag = 1)
{
    GridRad r;
    r.Pulje = 1;
    r.BaneNr = bane;
    r.Pos = pos;
    r.KampNr = kampNr;
    r.HLag = n30(h);
    // The away side follows the home side's emptiness: with no home team the row becomes a full
    // empty slot, whatever b holds.
    r.BLag = h.isEmpty() ? tomRuteTekst() : n30(b);
    // The time is kept as the four-digit text the listing prints, e.g. "1030"; the optional day
    // defaults to day 1.
    r.KampTid = tid;
    r.Dag = dag;
    return r;
}

// Builds a row on VenteBane; the listing has to find such a row a free slot or list it apart as
// not placed.
GridRad vent(int pos, int kampNr, const QString& h, const QString& b, const QString& tid, int dag = 1)
{
    return rute(VenteBane, pos, kampNr, h, b, tid, dag);
}

// Builds a source row for the ten-teams-on-five-courts listing, with both status flags set.
GridRad kilde(int bane, int kampNr, const QString& h, const QString& b, const QString& tid)
{
    GridRad r = rute(bane, 0, kampNr, h, b, tid);
    // rute set Pos to 0; clearing it leaves the row with no position at all, unlike a slot row.
    r.Pos.reset();
    r.Status1 = r.Status2 = true;
    return r;
}

// A match line as the listing writes it, spelled out column by column.
QString L(int nr, const QString& h, const QString& b, const QString& tid)
{
    // The number is right-aligned in three columns and each team is padded to 28, so the dash
    // lands at 3 + 4 + 28 + 28 + 5 = 68. For example, match 7 starts with "  7".
    return QStringLiteral("%1    %2%3     -     %4").arg(nr, 3).arg(h, -28).arg(b, -28).arg(tid);
}

// One listing case: the setup it is run with, the grid rows written before the listing, and the
// lines and count message the listing must produce.
struct Tilfelle {
    int baner = 1;
    int antallKamper = 0;
    QString sprak = QStringLiteral("Norsk");
    bool toDager = false;
    bool retur = false;
    bool utenTid = false;
    int antallLag = 0;
    std::vector<GridRad> rader;
    QStringList linjer;
    // Left empty when the count check must stay silent; it is compared as an optional, so a
    // message where none is expected fails.
    std::optional<QString> melding;
};

// Builds the setup state the listing reads. Court i is named by the i-th letter from A, which is
// what the headings and the stored BaneNavn are checked against.
ScheduleState oppsett(const Tilfelle& c)
{
    ScheduleState s;
    s.AntallBaner = c.baner;
    const char* navn[] = {"A", "B", "C", "D", "E", "F"};
    for (int i = 0; i < c.baner; ++i)
        s.Banenavn[static_cast<size_t>(i)] = QString::fromLatin1(navn[i]);
    s.AntallKamper = c.antallKamper;
    s.AntallLag = c.antallLag;
    // The interval is set both as a number and as settings text, so every path that reads either
    // form sees the same 30 minutes.
    s.Intervall = 30;
    s.Innstillinger.Intervall = QStringLiteral("30");
    s.AndreDag = c.toDager;
    s.Innstillinger.NormalPlussRetur = c.retur;
    // EnkelUtskrift is the switch behind the cases whose match lines stop after the away column,
    // without a time.
    s.Innstillinger.EnkelUtskrift = c.utenTid;
    return s;
}

// Gathers the rows into one grid and stores it, so each case starts the listing from exactly its
// own rows.
void skrivGrid(Database& db, const std::vector<GridRad>& rader)
{
    KampOppsettGrid g;
    for (const GridRad& r : rader)
        g.leggTil(r);
    Skriv_KampOppsett_FlereBaner(db, g);
}

} // namespace

// Registering the case type lets QTest carry a whole Tilfelle in one data column.
Q_DECLARE_METATYPE(Tilfelle)

class TestKampoppsettListe : public QObject {
    Q_OBJECT
private slots:
    void matchLineAndCaption();
    void listings_data();
    void listings();
    void returnRowsReplaceOnlyReturnRows();
    void tenTeamsOnFiveCourts();
    void cupRoundAndItsReturnPass();
    void everyPoolSizeOnEveryCourtCount();
    void countMessage_data();
    void countMessage();
};

void TestKampoppsettListe::matchLineAndCaption()
{
    const QString alfa = n30(QStringLiteral("Alfa"));
    const QString beta = n30(QStringLiteral("Beta"));
    const QString lang = QStringLiteral("Et svært langt lagnavn på 30 t");
    // The name is exactly 30 characters long, so the mid(7, 62) row below shows each column
    // cutting it to its first 28.
    QCOMPARE(lang.size(), 30);
    const struct {
        QString faktisk, forventet;
    } rader[] = {
        {kampLinje(7, alfa, beta, QStringLiteral("1030"), false),
         QStringLiteral("  7    Alfa                        Beta                             -     1030")},
        {kampLinje(12, alfa, beta, QStringLiteral("1030"), false).left(3), QStringLiteral(" 12")},
        {kampLinje(105, alfa, beta, QStringLiteral("1030"), false).left(3), QStringLiteral("105")},
        {kampLinje(7, alfa, beta, QStringLiteral("1030"), true),
         QStringLiteral("  7    Alfa                        Beta                        ")},
        {kampLinje(1, lang, lang, QStringLiteral("0900"), false).mid(7, 62),
         QStringLiteral("Et svært langt lagnavn på 30Et svært langt lagnavn på 30     -")},
        {ventendeLinje(alfa, beta), QStringLiteral("       Alfa                        Beta                        ")},
        {oppsettdataTekst(3, 6, 15), QStringLiteral("Pulje :  3,    Antall lag :  6,   Antall kamper :  15")},
        {returTid(570) + QLatin1Char(' ') + returTid(900) + QLatin1Char(' ') + returTid(1445) + QLatin1Char(' ')
             + returTid(725),
         QStringLiteral("930 1500 2405 1205")},
    };
    for (const auto& r : rader)
        QCOMPARE(r.faktisk, r.forventet);
    // With the last flag set, the line ends after the away column: 3 + 4 + 28 + 28 = 63
    // characters.
    QCOMPARE(kampLinje(7, alfa, beta, QStringLiteral("1030"), true).size(), 63);
    QCOMPARE(kampLinje(7, alfa, beta, QStringLiteral("1030"), false).indexOf(QLatin1Char('-')), 68);

    // The caption must line up with the match lines: the home team at 7, the same column as in
    // kampLinje.
    const QString& h = kolonneOverskrift();
    QCOMPARE(h.size(), 124);
    QCOMPARE(h.indexOf(QStringLiteral("Hjemmelag")), 7);
    QCOMPARE(h.indexOf(QStringLiteral("Bortelag")), 53);
    QCOMPARE(h.indexOf(QStringLiteral("Resultat")), 107);
    QCOMPARE(h.indexOf(QStringLiteral("KampTid")), 117);
}

void TestKampoppsettListe::listings_data()
{
    QTest::addColumn<Tilfelle>("c");
    const QString a = QStringLiteral("Alfa"), b = QStringLiteral("Beta"), g = QStringLiteral("Gamma"),
                  d = QStringLiteral("Delta");

    {
        // Empty slots go and the numbers close up.
        Tilfelle c;
        // The setup counts three matches; the 999 empty slot is dropped, so the listing shows
        // exactly three and the count check stays silent.
        c.antallKamper = 3;
        c.rader = {rute(1, 1, 1, a, b, "1000"), rute(1, 2, 999, "", "", "1030"), rute(1, 3, 2, g, a, "1100"),
                   rute(1, 4, 3, b, g, "1130")};
        c.linjer = {"Bane: A", L(1, a, b, "1000"), L(2, g, a, "1100"), L(3, b, g, "1130")};
        QTest::newRow("one court") << c;
        // The same rows without times: each expected line is the timed line cut to its first 63
        // characters.
        c.utenTid = true;
        c.linjer = {"Bane: A", L(1, a, b, "1000").left(63), L(2, g, a, "1100").left(63), L(3, b, g, "1130").left(63)};
        QTest::newRow("one court without times") << c;
    }
    {
        // Two waiting matches: the first to the end of court A; the second
        // to court B, one interval later still, because Beta plays at 1100.
        Tilfelle c;
        // Court C holds only an empty slot. Once that slot is dropped, only its heading is left.
        c.baner = 3;
        c.antallKamper = 5;
        const QString t5 = QStringLiteral("T5"), t6 = QStringLiteral("T6");
        c.rader = {rute(1, 1, 1, a, b, "1000"), rute(1, 2, 2, g, d, "1030"), rute(2, 1, 3, t5, t6, "1000"),
                   rute(2, 2, 999, "", "", "1030"), rute(3, 1, 999, "", "", "1000"), vent(3, 5, b, t6, "1030"),
                   vent(2, 4, b, t5, "1030")};
        // Numbers follow court order, not the stored KampNr. T5-T6, stored as 3, becomes 4,
        // because court A now carries three matches. The waiting row with Pos 2 is placed before
        // the one with Pos 3.
        c.linjer = {"Bane: A", L(1, a, b, "1000"), L(2, g, d, "1030"), L(3, b, t5, "1100"),
                    "Bane: B", L(4, t5, t6, "1000"), L(5, b, t6, "1130"),
                    "Bane: C"};
        QTest::newRow("three courts, waiting matches placed") << c;
    }
    {
        // Six courts; the grid holds one match fewer than the setup: the
        // count check speaks.
        Tilfelle c;
        // Seven matches are set up but only six are written, one per court, so the listing still
        // shows all six and reports 6 against 7.
        c.baner = 6;
        c.antallKamper = 7;
        for (int k = 1; k <= 6; ++k)
            c.rader.push_back(rute(k, 1, k, QStringLiteral("H%1").arg(k), QStringLiteral("B%1").arg(k), "1000"));
        for (int k = 1; k <= 6; ++k) {
            // Court headings are built from the letter of each court number, A to F.
            c.linjer << QStringLiteral("Bane: ") + QLatin1Char(char('A' + k - 1))
                     << L(k, QStringLiteral("H%1").arg(k), QStringLiteral("B%1").arg(k), "1000");
        }
        c.melding = QStringLiteral("Feil ifm kampoppsett, kamper i kampoppsett= 6, det skal være : 7\r"
                                   "Prøv å redusere antall baner, kjør kampoppsett på nytt");
        QTest::newRow("six courts, a match short") << c;
    }
    {
        // No court has a slot: the match stays waiting, is listed and
        // numbered, and the count holds.
        Tilfelle c;
        // A lone waiting match with no slot anywhere. It goes under the caption for matches not
        // placed, in the ventendeLinje layout: seven blanks, then two 28-wide columns.
        c.antallKamper = 1;
        c.rader = {vent(1, 1, a, b, "1000")};
        c.linjer = {"Bane: A", "Kamper som ikke er automatisk innplassert:", QString(7, ' ') + n30(a).left(28) + n30(b).left(28)};
        QTest::newRow("court without slots") << c;
    }
    {
        // After midnight the day carries on: 0010 after 2340 is 2410, numbered
        // and listed after the evening. A court's times always increase: the
        // next morning's 0700 after 3030 is 3100, not 0700 beside it.
        Tilfelle c;
        c.antallKamper = 2;
        c.rader = {rute(1, 1, 1, a, b, "2340"), rute(1, 2, 2, g, d, "0010")};
        c.linjer = {"Bane: A", L(1, a, b, "2340"), L(2, g, d, "2410")};
        QTest::newRow("midnight") << c;
        // On the next morning, 0630 after 2330 is read as 3030, i.e. 0630 plus 2400. Court B's
        // 0700 becomes 3100 too, because both courts share that morning.
        c.antallKamper = 4;
        c.baner = 2;
        c.rader = {rute(1, 1, 1, a, b, "2330"), rute(1, 2, 2, g, d, "0630"), rute(1, 3, 3, a, d, "0700"),
                   rute(2, 3, 4, b, g, "0700")};
        c.linjer = {"Bane: A", L(1, a, b, "2330"), L(2, g, d, "3030"), L(3, a, d, "3100"), "Bane: B",
                    L(4, b, g, "3100")};
        QTest::newRow("the next morning") << c;
        c.baner = 1;
        // The waiting match, stored at 0630, must still come after 3030 on the one court, so it
        // becomes 3100.
        c.rader = {rute(1, 1, 1, a, b, "2330"), rute(1, 2, 2, g, d, "0630"), vent(2, 3, a, d, "0630")};
        c.antallKamper = 3;
        c.linjer = {"Bane: A", L(1, a, b, "2330"), L(2, g, d, "3030"), L(3, a, d, "3100")};
        QTest::newRow("a waiting match after the night") << c;
    }
    {
        // Return setup: each court's block lists the normal half, then the return half with home
        // and away swapped and the match numbers kept. A 78-dash line closes the block.
        Tilfelle c;
        c.baner = 2;
        c.antallKamper = 3;
        c.retur = true;
        c.rader = {rute(1, 1, 1, a, b, "1000"), rute(1, 2, 2, g, d, "1030"), rute(2, 1, 3, a, g, "1100")};
        const QString strek(78, '-');
        // The normal times run 1000 and 1030 on A and 1100 on B. The return half starts one
        // interval after the latest of them, 1100, and keeps that order: 1130 and 1200 on A, then
        // 1230 on B.
        c.linjer = {"Normaloppsett:", "Bane: A", L(1, a, b, "1000"), L(2, g, d, "1030"), "", "Returoppsett:",
                    "Bane: A", L(1, b, a, "1130"), L(2, d, g, "1200"), strek,
                    "Normaloppsett:", "Bane: B", L(3, a, g, "1100"), "", "Returoppsett:",
                    "Bane: B", L(3, g, a, "1230"), strek};
        QTest::newRow("return setup") << c;
    }
    {
        // Two days: the waiting match goes to the end of court A's day 2;
        // court B has no day-2 slot and keeps its heading.
        Tilfelle c;
        c.baner = 2;
        c.antallKamper = 4;
        c.toDager = true;
        c.rader = {rute(1, 1, 1, a, b, "1000"), rute(2, 1, 2, g, d, "1000"), rute(1, 2, 3, g, d, "1000", 2),
                   vent(3, 4, a, g, "1000", 2)};
        c.linjer = {"Bane: A  (Dag 1)", L(1, a, b, "1000"), "Bane: B  (Dag 1)", L(2, g, d, "1000"),
                    "Bane: A  (Dag 2)", L(3, g, d, "1000"), L(4, a, g, "1030"), "Bane: B  (Dag 2)"};
        QTest::newRow("two days") << c;
        c.sprak = QStringLiteral("English");
        c.linjer = {"Court: A  (Day 1)", L(1, a, b, "1000"), "Track: B  (Day 1)", L(2, g, d, "1000"),
                    "Court: A  (Day 2)", L(3, g, d, "1000"), L(4, a, g, "1030"), "Court: B  (Day 2)"};
        QTest::newRow("two days, English") << c;
        // With the trailing blank, the language gets no court headings at all; only the match
        // lines remain, in the same order and numbering.
        c.sprak = QStringLiteral("Chinese ");
        c.linjer = {L(1, a, b, "1000"), L(2, g, d, "1000"), L(3, g, d, "1000"), L(4, a, g, "1030")};
        QTest::newRow("two days, a language without headings") << c;
    }
}

void TestKampoppsettListe::listings()
{
    QFETCH(Tilfelle, c);
    TempTournament t(2);
    Database& db = t.state.db();
    skrivGrid(db, c.rader);
    const ScheduleState s = oppsett(c);
    // Lists pool 1. The result is the screen lines plus the count check's optional message.
    const Skjermliste l = Vis_Kampoppsett_FlereBaner(db, s, 1, c.sprak);
    KV_COMPARE_LINES(l.linjer, c.linjer);
    QCOMPARE(l.melding, c.melding);

    // The completed grid is stored: no empty slot left, court names written.
    const KampOppsettGrid g = Les_KampOppsett_FlereBaner(db);
    // The listing writes the completed grid back: no slot row may still be empty afterwards.
    QVERIFY(!g.finnes([](const GridRad& r) { return r.rute() && r.tom(); }));
    for (const GridRad& r : g.rader()) {
        // Only real court numbers are checked; rows on other courts, such as the waiting one,
        // carry no court letter to compare.
        if (r.BaneNr >= 1 && r.BaneNr <= c.baner)
            QCOMPARE(r.BaneNavn.value_or(QString()), QString(QLatin1Char(char('A' + r.BaneNr - 1))));
    }
}

void TestKampoppsettListe::returnRowsReplaceOnlyReturnRows()
{
    TempTournament t(2);
    Database& db = t.state.db();
    Tilfelle c;
    c.baner = 2;
    c.antallKamper = 3;
    c.retur = true;
    skrivGrid(db, {rute(1, 1, 1, "Alfa", "Beta", "1000"), rute(1, 2, 2, "Gamma", "Delta", "1030"),
                   rute(2, 1, 3, "Alfa", "Gamma", "1100")});
    // Two rows are added by hand: a pool-1 row numbered 2 and a PuljeNr 2 row numbered 9. The
    // expected rows show the first kept and the second gone.
    db.exec(QStringLiteral("INSERT INTO KampOppsett1 (PuljeNr, KampNr, HLag, BLag) VALUES (1, 2, 'x', 'y'), "
                           "(2, 9, 'gammel', 'retur')"));
    const ScheduleState s = oppsett(c);
    // Listing twice must give the same rows: the second pass replaces the return rows instead of
    // adding a second set.
    for (int gang = 0; gang < 2; ++gang) {
        Vis_Kampoppsett_FlereBaner(db, s, 1, QStringLiteral("Norsk"));
        QStringList rader;
        // Rows are read back in KampNr order. A NULL Dag prints as "-", so the hand-inserted row,
        // which has no court, name, time or day, reads "1 2 x-y    -".
        for (const Row& r : db.query(QStringLiteral("SELECT PuljeNr, KampNr, HLag, BLag, BaneNr, BaneNavn1, KampTid, "
                                                    "Dag FROM KampOppsett1 ORDER BY KampNr")))
            rader << QStringLiteral("%1 %2 %3-%4 %5 %6 %7 %8")
                         .arg(r.toInt(u"PuljeNr"))
                         .arg(r.toInt(u"KampNr"))
                         .arg(r.text(u"HLag").trimmed(), r.text(u"BLag").trimmed(), r.text(u"BaneNr"),
                              r.text(u"BaneNavn1"), r.text(u"KampTid"), r.isNull(u"Dag") ? QStringLiteral("-") : r.text(u"Dag"));
        // The return half starts after the latest normal time of all courts
        // and keeps the normal half's order of time; its rows are on day 1.
        KV_COMPARE_LINES(rader, (QStringList{"1 2 x-y    -", "1 4 Beta-Alfa 1 A 1130 1", "1 5 Delta-Gamma 1 A 1200 1",
                                             "1 6 Gamma-Alfa 2 B 1230 1"}));
    }
}

void TestKampoppsettListe::tenTeamsOnFiveCourts()
{
    TempTournament t(2);
    Database& db = t.state.db();
    KampOppsettGrid g;
    // Three source rows, plus a slot row that repeats match 1. The expected listing shows Eps-Zeta
    // only once, so the duplicate adds no line.
    for (const GridRad& r : {kilde(1, 2, "Alfa", "Beta", "1030"), kilde(3, 3, "Gamma", "Delta", "1000"),
                             kilde(1, 1, "Eps", "Zeta", "1000"), rute(1, 1, 1, "Eps", "Zeta", "1000")})
        g.leggTil(r);
    ScheduleState s;
    s.AntallBaner = 5;
    // Headings here are "Bane:" followed by the court number, with no blank. Courts 2, 4 and 5
    // keep a heading with no match. Within court 1, the 1000 match is listed before the 1030 one,
    // though it was added after it.
    const QStringList forventet{"Bane:1", L(1, "Eps", "Zeta", "1000"), L(2, "Alfa", "Beta", "1030"), "Bane:2",
                                "Bane:3", L(3, "Gamma", "Delta", "1000"), "Bane:4", "Bane:5"};
    KV_COMPARE_LINES(Vis_Kampoppsett_TiLag_FemBaner(g, s), forventet);
}

void TestKampoppsettListe::cupRoundAndItsReturnPass()
{
    TempTournament t(2);
    AppState& app = t.state;
    Database& db = app.db();
    db.transaction([&] {
        // Fills all 32 cup places of cup pool 1 with named pairs, so whichever matches the round
        // picks have readable teams.
        for (int nr = 1; nr <= 32; ++nr)
            db.exec(QStringLiteral("UPDATE CupTabell SET HLag = ?, BLag = ? WHERE Nr = ? AND CupPulje = ?"),
                    {QStringLiteral("H%1").arg(nr), QStringLiteral("B%1").arg(nr), nr, 1});
    });
    // A series pool's placement is in the grid before the cup round.
    skrivGrid(db, {rute(1, 1, 1, "Serie1", "Serie2", "0800")});
    app.Sprak = QStringLiteral("Norsk");
    app.AktivPulje = 1;
    app.Cupmodus = true;
    app.AktivCupPulje = 1;
    app.cup.CupRunde = 3; // quarter-finals: matches 25 to 28
    app.Utdata = QStringLiteral("Skjerm");
    ScheduleSettings& inn = app.schedule.Innstillinger;
    inn.Bane = QStringLiteral("A,B");
    inn.StartTid = 900;
    KampoppsettOpptak ut;
    Generer_Kampoppsett_Cup(app, t.messages, ut);
    // The recorder keeps each output call by name. The round must end by calling the one-court
    // listing with the argument shown.
    QCOMPARE(ut.kall.last(), QStringLiteral("Vis_Kampoppsett_En_Bane 8"));

    Skjermliste l = Vis_Kampoppsett_FlereBaner(db, app.schedule, 1, app.Sprak);
    // Quarter-final matches alternate between the two courts from 0900, one interval apart: 25 and
    // 27 on A, 26 and 28 on B, numbered in court order. The series row written before does not
    // appear.
    KV_COMPARE_LINES(l.linjer, (QStringList{"Bane: A", L(1, "H25", "B25", "0900"), L(2, "H27", "B27", "0930"),
                                            "Bane: B", L(3, "H26", "B26", "0900"), L(4, "H28", "B28", "0930")}));
    QCOMPARE(l.melding, std::nullopt);

    // The return pass recomputes the cup round with home and away exchanged;
    // the pool has stored no return time and no normal interval: the
    // defaults of an empty box apply.
    db.exec(QStringLiteral("UPDATE PuljeData SET RStartTid1 = NULL, RInterVall1 = NULL, NStartTid1 = '0830', "
                           "NInterVall1 = NULL WHERE PuljeNr = 1"));
    // Returpass hands back the pool's normal start and interval. The stored '0830' is taken over
    // as the start; the NULL interval falls back to 30.
    const NormaleTider normal = Returpass(app, t.messages, ut);
    QCOMPARE(normal.start, QStringLiteral("0830"));
    QCOMPARE(normal.intervall, QStringLiteral("30"));
    // The settings' start time is set from the stored normal start, 0830, as the number 830.
    QCOMPARE(inn.StartTid, 830);
    QVERIFY(!inn.Returoppsett);
    QVERIFY(!app.schedule.NormalOgRetur);
    QCOMPARE(app.Utdata, QStringLiteral("Skjerm"));
    l = Vis_Kampoppsett_FlereBaner(db, app.schedule, 1, app.Sprak);
    // The return pass lists the same four matches with home and away swapped and the same court
    // placement and numbers.
    KV_COMPARE_LINES(l.linjer, (QStringList{"Bane: A", L(1, "B25", "H25", "1300"), L(2, "B27", "H27", "1330"),
                                            "Bane: B", L(3, "B26", "H26", "1300"), L(4, "B28", "H28", "1330")}));
    QVERIFY(t.messages.shown.empty());
}

// Over every pool size the round-robin tables schedule and every court
// count: the listing holds every match of the pool exactly once, and the
// listed grid has no team twice at one time on one day.
void TestKampoppsettListe::everyPoolSizeOnEveryCourtCount()
{
    TempTournament t(2);
    AppState& app = t.state;
    Database& db = app.db();
    app.Sprak = QStringLiteral("Norsk");
    app.AktivPulje = 1;
    KampoppsettOpptak ut;
    int listet = 0;
    for (int lag = 3; lag <= 15; ++lag) {
        // The pool's teams are rewritten for each size, so each size starts from exactly its own
        // teams.
        db.exec(QStringLiteral("DELETE FROM SerieTabell WHERE Pulje = 1"));
        for (int nr = 1; nr <= lag; ++nr)
            db.exec(QStringLiteral("INSERT INTO SerieTabell (Pulje, Nr, Lag) VALUES (1, ?, ?)"),
                    {nr, QStringLiteral("Lag %1").arg(nr)});
        for (int baner = 1; baner <= 6; ++baner) {
            const QString tilfelle = QStringLiteral("%1 teams on %2 courts").arg(lag).arg(baner);
            QStringList felt;
            for (int b = 1; b <= baner; ++b)
                felt << QString::number(b);
            // A fresh setup state for each run, so no flag or placement carries over from the
            // previous combination.
            app.schedule = ScheduleState();
            // The court field lists the court numbers joined by commas, e.g. "1,2,3" for three
            // courts.
            app.schedule.Innstillinger.Bane = felt.join(QLatin1Char(','));
            // Ten minutes a match: a day on one court ends before morning.
            app.schedule.Innstillinger.StartTid = 800;
            app.schedule.Innstillinger.Intervall = QStringLiteral("10");
            app.Utdata = QStringLiteral("Skjerm");
            t.messages.clear();
            Generer_Kampoppsett_Pulje(app, t.messages, ut);
            const ScheduleState& s = app.schedule;
            // Some combinations are refused by the engine; they are skipped but not counted. The
            // check at the end demands that more than 40 of the 78 were listed.
            if (!s.OppsettLaget)
                continue; // a combination the engine refuses, with its message
            ++listet;
            QStringList linjer;
            // When the engine chose the ten-teams-on-five-courts layout, the lines come from that
            // listing, read from the stored grid. It has no count message.
            if (s.TiLagFemBaner) {
                linjer = Vis_Kampoppsett_TiLag_FemBaner(Les_KampOppsett_FlereBaner(db), s);
            } else {
                const Skjermliste l = Vis_Kampoppsett_FlereBaner(db, s, 1, app.Sprak);
                QVERIFY2(!l.melding, qPrintable(tilfelle + QLatin1String(": ") + l.melding.value_or(QString())));
                linjer = l.linjer;
            }
            QVERIFY2(t.messages.shown.empty(), qPrintable(tilfelle + QLatin1String(": ") + t.messages.texts().join(u' ')));

            std::map<std::pair<QString, QString>, int> par;
            for (const QString& l : linjer) {
                // Headings and the not-placed caption carry no teams. Every other line holds home
                // in columns 7 to 34 and away in columns 35 to 62, as L builds them.
                if (l.startsWith(QLatin1String("Bane:")) || l.startsWith(QLatin1String("Kamper som")))
                    continue;
                QString h = l.mid(7, 28).trimmed();
                QString b = l.mid(35, 28).trimmed();
                // The pair is put in order, so A-B and B-A count as the same match.
                if (b < h)
                    std::swap(h, b);
                ++par[{h, b}];
            }
            // A round robin of n teams has n(n-1)/2 matches: 6 teams give 15, 15 teams give 105.
            QVERIFY2(int(par.size()) == lag * (lag - 1) / 2, qPrintable(tilfelle));
            for (const auto& [p, antall] : par)
                QVERIFY2(antall == 1, qPrintable(tilfelle + QLatin1String(": ") + p.first + u'-' + p.second));

            // No team twice at one time on a day.
            std::set<std::tuple<int, QString, QString>> opptatt;
            for (const GridRad& r : Les_KampOppsett_FlereBaner(db).rader()) {
                // Counts the source rows in the ten-team layout, and otherwise only slot rows
                // placed on a court, so waiting and empty rows cannot clash.
                const bool med = s.TiLagFemBaner ? r.kilde() : r.rute() && r.paBane();
                if (!med)
                    continue;
                for (const QString& navn : {r.HLag, r.BLag}) {
                    // The insert fails when the same team is already at that day and time, which
                    // names the clashing team.
                    QVERIFY2(opptatt.insert({r.Dag, r.KampTid, navn}).second,
                             qPrintable(tilfelle + QLatin1String(": ") + navn.trimmed() + QLatin1String(" twice at ")
                                        + r.KampTid));
                }
            }
        }
    }
    QVERIFY(listet > 40);
}

void TestKampoppsettListe::countMessage_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<int>("hoyeste");
    QTest::addColumn<QString>("melding");
    // The set-up count is 45 in every row. A highest number of 44 or 46 must give the message, and
    // 45 must give none.
    const QString no = QStringLiteral("Feil ifm kampoppsett, kamper i kampoppsett= 44, det skal være : 45\r"
                                      "Prøv å redusere antall baner, kjør kampoppsett på nytt");
    const QString en = QStringLiteral("Failed to create a setup, matches in setup= 44, it shall be : 45\r"
                                      "Try to reduce number of courts, run competition setup again");
    QTest::newRow("Norsk") << "Norsk" << 44 << no;
    QTest::newRow("English") << "English" << 44 << en;
    // A language other than Norwegian gets the English text, except "Chinese " with its trailing
    // blank, which gets no message at all.
    QTest::newRow("Chinese") << "Chinese" << 44 << en;
    QTest::newRow("Chinese with a blank") << "Chinese " << 44 << QString();
    QTest::newRow("more than set up") << "Norsk" << 46
                                      << QStringLiteral("Feil ifm kampoppsett, kamper i kampoppsett= 46, det skal være "
                                                        ": 45\rPrøv å redusere antall baner, kjør kampoppsett på nytt");
    QTest::newRow("as set up") << "Norsk" << 45 << QString();
}

void TestKampoppsettListe::countMessage()
{
    QFETCH(QString, sprak);
    QFETCH(int, hoyeste);
    QFETCH(QString, melding);
    // value_or turns "no message" into an empty string, so the rows that expect no message compare
    // against QString().
    QCOMPARE(antallMelding(sprak, hoyeste, 45).value_or(QString()), melding);
}

QTEST_GUILESS_MAIN(TestKampoppsettListe)
#include "test_kampoppsettliste.moc"
