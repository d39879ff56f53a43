// The ranking lists without a window: the class table, the class grid's rows,
// the save of an entry with its checks, renumbering and next free numbers, the
// selection list, the snake seeding and the imports, on real tournament files.

#include "app/tournamentfile.h"
#include "database/database.h"
#include "database/schema.h"
#include "ranking/klassedata.h"
#include "ranking/klasser.h"
#include "ranking/rankingimport.h"
#include "ranking/rankingliste.h"
#include "ranking/seeding.h"
#include "ranking/utvalg.h"
#include "support/fixtures.h"
#include "support/opptak.h"

#include <QtTest>

using namespace kv;

namespace {

// Every row of the tables a ranking step may touch, for "exactly as it was".
QStringList dump(const Database& db)
{
    QStringList out;
    // Each output line is the table name, a colon and the row's fields joined by '|', in rowid
    // order. Two dumps are equal only when all four tables hold the same rows in the same order,
    // which is how the refusals below are shown to change nothing.
    for (const char* t : {"Ranking", "Ranking_KlData", "SerieTabell", "PuljeData"}) {
        for (const Row& r : db.query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(t)))) {
            QStringList felt;
            // A null field becomes <null> so that it stays distinct from an empty text, which
            // toString would also give.
            for (const QVariant& v : r.values())
                felt.append(v.isNull() ? QStringLiteral("<null>") : v.toString());
            out.append(QLatin1String(t) + QLatin1Char(':') + felt.join(QLatin1Char('|')));
        }
    }
    return out;
}

// Turns each grid row into one '|'-joined line so that a whole grid compares as a string list. An
// empty cell shows as nothing between two bars.
QStringList rader(const std::vector<Gridrad>& g)
{
    QStringList out;
    for (const Gridrad& r : g)
        out.append(QStringList(r.begin(), r.end()).join(QLatin1Char('|')));
    return out;
}

// A tournament of four pools with its 29 ranking classes.
struct Turnering {
    // The TempTournament owns the state and the database that the three references below point
    // into. It must stay the first member, because members are initialised in declaration order.
    kvtest::TempTournament t{4};
    AppState& s = t.state;
    kvtest::ScriptedMessages& msg = t.messages;
    Database& db = t.state.db();
    // Every Turnering starts with the ranking classes created, so Ranking_KlData holds its
    // defaults before any step of a test runs.
    Turnering() { Opprett_Rankingklasser(db); }

    // An entry as the database may hold it; a null QVariant is no value.
    void rad(int klasse, int nr, const QString& fornavn, const QString& etternavn, const QVariant& rank,
             const QVariant& trukket, const QString& klubb = QString())
    {
        // Inserts straight into the table, bypassing the save checks. This lets a test set up
        // entries that a save would refuse, such as negative or null numbers. Opt1 and Opt2 start
        // at 0, which the selection code reads as not moved.
        db.exec(QStringLiteral("INSERT INTO Ranking (Nr, ForNavn, EtterNavn, Klubb, Rank_Nr, Trukket, KlasseNr, "
                               "Opt1, Opt2) VALUES (?, ?, ?, ?, ?, ?, ?, 0, 0)"),
                {nr, fornavn, etternavn, klubb, rank, trukket, klasse});
    }

    // Goes through lagreOppforing with the class name looked up by klassenavn. Rank and drawn
    // number are passed as typed text, so blanks, decimals, text and overflow reach the checks.
    // valgtNr is the picked entry's number and matters only in change mode.
    Lagresvar lagre(int klasse, const QString& fornavn, const QString& etternavn, const QString& rank,
                    const QString& trukket, Lagremodus modus = Lagremodus::Ny, const QString& spilleform = IndividueltSpill,
                    const QString& klubb = QStringLiteral("Klubb"), int valgtNr = 0)
    {
        return lagreOppforing(db, msg,
                              {klasse, klassenavn(db, klasse), spilleform, modus, valgtNr, fornavn, etternavn, klubb,
                               rank, trukket});
    }

    // Lists the chosen columns of class k in insertion order, with '-' for null. felt is spliced
    // into the SQL text as it stands, so it must be a plain column list.
    QStringList klasse(int k, const char* felt = "Nr, ForNavn, Rank_Nr, Trukket")
    {
        // One '|'-joined line per entry, so a whole class compares against a literal list such as
        // "1|A|1|0".
        QStringList out;
        for (const Row& r : db.query(QStringLiteral("SELECT %1 FROM Ranking WHERE KlasseNr=? ORDER BY rowid")
                                         .arg(QLatin1String(felt)),
                                     {k})) {
            QStringList v;
            for (const QVariant& x : r.values())
                v.append(x.isNull() ? QStringLiteral("-") : x.toString());
            out.append(v.join(QLatin1Char('|')));
        }
        return out;
    }

    // Moves the players of class k with these numbers, as clicks in the select mode.
    void velg(int k, const QStringList& nr)
    {
        // Matches rows by the number in the first grid column and moves each one. A QVERIFY
        // failure here only returns from this helper, so the calling test keeps running after it.
        for (const Gridrad& r : Fyll_Rankingliste(db, k, IndividueltSpill))
            if (nr.contains(r[0]))
                QVERIFY(Flytt_Til_Utvalg(db, msg, k, r));
    }
};

} // namespace

class TestRanking : public QObject {
    Q_OBJECT
private slots:
    // Each _data slot feeds its rows to the slot of the same name without the suffix, one run per
    // row.
    void classTableRowByRow_data();
    void classTableRowByRow();
    void groupsAndDefaultsOfTheOpening();
    void playFormShownAndStored();
    void classGridFillOrderAndCells();
    void saveChecks_data();
    void saveChecks();
    void saveAddsRenumbersAndChanges();
    void deleteByPickedNumber();
    void nextFreeNumbers();
    void moveTakeBackAndReset();
    void moveAllMovesWhatTheGridShows();
    void namesWithApostrophesAreFound();
    void poolListReading_data();
    void poolListReading();
    void snakePlaces();
    void seedingWorkedExample();
    void seedingIntoOnePoolAndTwice();
    void seedingRefusalsChangeNothing_data();
    void seedingRefusalsChangeNothing();
    void seedingDatabaseErrorChangesNothing();
    void importFromAnotherTournament();
    void importFromTheFederationsFile();
    void failedImportsChangeNothing_data();
    void failedImportsChangeNothing();
};

void TestRanking::classTableRowByRow_data()
{
    QTest::addColumn<int>("nr");
    QTest::addColumn<QString>("typeSpill");
    QTest::addColumn<QString>("klasseType");
    QTest::addColumn<QString>("navn");
    QTest::addColumn<QString>("kort");
    QTest::addColumn<QString>("lang");
    // One row per ranking class 1 to 29. The short name is the number and the class name, with
    // curling appending its class type. The long name puts sport and type before the name. A few
    // short forms change case, and the rows pin exactly which.
    const char* const rader[][6] = {
        {"1", "BOCCIA", "SENIOR", "Klasse 1 (BC1)", "1. Klasse 1 (BC1)", "1. Boccia/Senior Klasse 1 (BC1)"},
        {"2", "BOCCIA", "SENIOR", "Klasse 1 (BC2)", "2. Klasse 1 (BC2)", "2. Boccia/Senior Klasse 1 (BC2)"},
        {"3", "BOCCIA", "SENIOR", "Klasse 1 Renne (BC3)", "3. Klasse 1 renne (BC3)", "3. Boccia/Senior Klasse 1 renne (BC3)"},
        {"4", "BOCCIA", "SENIOR", "Klasse 1 (BC4)", "4. Klasse 1 (BC4)", "4. Boccia/Senior Klasse 1 (BC4)"},
        {"5", "BOCCIA", "SENIOR", "Klasse 2", "5. Klasse 2", "5. Boccia/Senior Klasse 2"},
        {"6", "BOCCIA", "SENIOR", "Klasse 3", "6. Klasse 3", "6. Boccia/Senior Klasse 3"},
        {"7", "BOCCIA", "SENIOR", "Klasse 3 S", "7. Klasse 3 S", "7. Boccia/Senior Klasse 3 S"},
        {"8", "BOCCIA", "SENIOR", "Klasse 4", "8. Klasse 4", "8. Boccia/Senior Klasse 4"},
        {"9", "BOCCIA", "SENIOR", "Klasse 5", "9. Klasse 5", "9. Boccia/Senior Klasse 5"},
        {"10", "BOCCIA", "SENIOR", "Klasse Åpen", "10. Klasse Åpen", "10. Boccia/Senior Klasse Åpen"},
        {"11", "BOCCIA", "JUNIOR", "Klasse 1 (BC1)", "11. Klasse 1 (BC1)", "11. Boccia/Junior Klasse 1 (BC1)"},
        {"12", "BOCCIA", "JUNIOR", "Klasse 1 (BC2)", "12. Klasse 1 (BC2)", "12. Boccia/Junior Klasse 1 (BC2)"},
        {"13", "BOCCIA", "JUNIOR", "Klasse 1 Renne (BC3)", "13. Klasse 1 renne (BC3)", "13. Boccia/Junior Klasse 1 renne (BC3)"},
        {"14", "BOCCIA", "JUNIOR", "Klasse 1 (BC4)", "14. Klasse 1 (BC4)", "14. Boccia/Junior Klasse 1 (BC4)"},
        {"15", "BOCCIA", "JUNIOR", "Klasse 2", "15. Klasse 2", "15. Boccia/Junior Klasse 2"},
        {"16", "BOCCIA", "JUNIOR", "Klasse 3", "16. Klasse 3", "16. Boccia/Junior Klasse 3"},
        {"17", "BOCCIA", "JUNIOR", "Klasse 3 S", "17. Klasse 3 S", "17. Boccia/Junior Klasse 3 S"},
        {"18", "BOCCIA", "JUNIOR", "Klasse 4", "18. Klasse 4", "18. Boccia/Junior Klasse 4"},
        {"19", "BOCCIA", "JUNIOR", "Klasse 5", "19. Klasse 5", "19. Boccia/Junior Klasse 5"},
        {"20", "BOCCIA", "JUNIOR", "Klasse Åpen", "20. Klasse Åpen", "20. Boccia/Junior Klasse Åpen"},
        {"21", "CURLING", "HERRER", "Klasse 1", "21. Klasse 1 Herrer", "21. Curling/Herrer Klasse 1"},
        {"22", "CURLING", "HERRER", "Klasse 2", "22. Klasse 2 Herrer", "22. Curling/Herrer Klasse 2"},
        {"23", "CURLING", "HERRER", "Klasse 3", "23. Klasse 3 Herrer", "23. Curling/Herrer Klasse 3"},
        {"24", "CURLING", "HERRER", "Klasse Åpen", "24. Klasse åpen Herrer", "24. Curling/Herrer Klasse Åpen"},
        {"25", "CURLING", "DAMER", "Klasse 1", "25. Klasse 1 Damer", "25. Curling/Damer Klasse 1"},
        {"26", "CURLING", "DAMER", "Klasse 2", "26. Klasse 2 Damer", "26. Curling/Damer Klasse 2"},
        {"27", "CURLING", "DAMER", "Klasse 3", "27. Klasse 3 Damer", "27. Curling/Damer Klasse 3"},
        {"28", "CURLING", "DAMER", "Klasse Åpen", "28. Klasse åpen Damer", "28. Curling/Damer Klasse Åpen"},
        {"29", "CURLING", "JUNIOR", "Klasse Junior", "29. Klasse Junior", "29. Curling/Junior Klasse 5"},
    };
    // The row tag is the class number, so a failure names the class. fromUtf8 is needed for the
    // 'Å' in the open classes.
    for (const auto& r : rader)
        QTest::newRow(r[0]) << QString::fromLatin1(r[0]).toInt() << QString::fromUtf8(r[1]) << QString::fromUtf8(r[2])
                            << QString::fromUtf8(r[3]) << QString::fromUtf8(r[4]) << QString::fromUtf8(r[5]);
}

void TestRanking::classTableRowByRow()
{
    QFETCH(int, nr);
    QFETCH(QString, typeSpill);
    QFETCH(QString, klasseType);
    QFETCH(QString, navn);
    QFETCH(QString, kort);
    QFETCH(QString, lang);
    // rankingklasse gives null outside the table, as the next slot shows, so QVERIFY stops the run
    // before the pointer is used.
    const Rankingklasse* k = rankingklasse(nr);
    QVERIFY(k);
    QCOMPARE(k->KlasseNr, nr);
    QCOMPARE(k->typeSpill(), typeSpill);
    QCOMPARE(k->klasseType(), klasseType);
    QCOMPARE(k->klasseNavn(), navn);
    QCOMPARE(k->kort(), kort);
    QCOMPARE(k->lang(), lang);
}

void TestRanking::groupsAndDefaultsOfTheOpening()
{
    // Class numbers 0 and 30 lie just outside the 29 classes.
    QCOMPARE(rankingklasse(0), nullptr);
    QCOMPARE(rankingklasse(30), nullptr);
    // The first and last class of each group, so an off-by-one at any boundary fails. The groups
    // are 1–10 boccia senior, 11–20 boccia junior, from 21 curling men, 25–28 curling women, and
    // 29 curling junior.
    const std::pair<int, Klassegruppe> grupper[] = {{1, Klassegruppe::BocciaSenior},   {10, Klassegruppe::BocciaSenior},
                                                    {11, Klassegruppe::BocciaJunior},  {20, Klassegruppe::BocciaJunior},
                                                    {21, Klassegruppe::CurlingHerrer}, {25, Klassegruppe::CurlingDamer},
                                                    {28, Klassegruppe::CurlingDamer},  {29, Klassegruppe::CurlingJunior}};
    for (const auto& [k, g] : grupper)
        QCOMPARE(gruppeFor(k), g);
    QCOMPARE(QLatin1String(gruppe(Klassegruppe::CurlingHerrer).sport), QLatin1String("CURLING"));
    // fra is a group's first class number, so boccia junior begins at 11.
    QCOMPARE(gruppe(Klassegruppe::BocciaJunior).fra, 11);
    // The opening of a tournament writes the table's defaults, in class order.
    Turnering tu;
    // On a fresh tournament the rowid order is the order in which the classes were written.
    const Rows klasser = tu.db.query(QStringLiteral("SELECT * FROM Ranking_KlData ORDER BY rowid"));
    QCOMPARE(int(klasser.size()), AntallRankingklasser);
    for (const Rankingklasse& k : rankingklasser()) {
        // KlasseNr - 1 maps class 1 to row 0. The expected rows therefore lie in class order with
        // no gap.
        const Row& r = klasser.at(k.KlasseNr - 1);
        QCOMPARE(r.toInt(u"KlasseNr"), k.KlasseNr);
        QCOMPARE(r.text(u"TypeSpill"), k.typeSpill());
        QCOMPARE(r.text(u"KlasseType"), k.klasseType());
        QCOMPARE(r.text(u"KlasseNavn"), k.klasseNavn());
        // A fresh class has no stored play form and no tie-break.
        QCOMPARE(r.text(u"SpillOpsjon"), QString());
        QVERIFY(!r.yes(u"TieBreak"));
    }
}

void TestRanking::playFormShownAndStored()
{
    Turnering tu;
    // The stored play form decides what activation shows; the team mark only when it is empty.
    Klassedata k;
    // An empty Klassedata shows individual play.
    QCOMPARE(vistSpilleform(k), IndividueltSpill);
    k.Lagspill = true;
    // With no stored play form, the team flag alone chooses team play.
    QCOMPARE(vistSpilleform(k), Lagspillform);
    k.SpillOpsjon = IndividueltSpill;
    // A stored play form wins over the team flag.
    QCOMPARE(vistSpilleform(k), IndividueltSpill);
    QCOMPARE(lagretSpilleform(Klassedata{}), IndividueltSpill);

    // lagreSpilleform writes only the play form. Lagre_Klasseopsjoner writes tie-break and play
    // form together and reports whether there was a row to update.
    lagreSpilleform(tu.db, 3, Lagspillform);
    QCOMPARE(lesKlassedata(tu.db, 3)->SpillOpsjon, Lagspillform);
    QVERIFY(Lagre_Klasseopsjoner(tu.db, 3, true, IndividueltSpill));
    QCOMPARE(lesKlassedata(tu.db, 3)->SpillOpsjon, IndividueltSpill);
    QVERIFY(lesKlassedata(tu.db, 3)->TieBreak);
    // A class without its row stores nothing and has no name.
    tu.db.exec(QStringLiteral("DELETE FROM Ranking_KlData WHERE KlasseNr=5"));
    // Dumped after the deletion, so the comparison below shows that neither save call inserts a
    // row for the missing class.
    const QStringList for_ = dump(tu.db);
    lagreSpilleform(tu.db, 5, Lagspillform);
    QVERIFY(!Lagre_Klasseopsjoner(tu.db, 5, true, Lagspillform));
    QCOMPARE(dump(tu.db), for_);
    QVERIFY(!lesKlassedata(tu.db, 5));
    QCOMPARE(klassenavn(tu.db, 5), QString());
}

void TestRanking::classGridFillOrderAndCells()
{
    Turnering tu;
    // An empty class gives an empty grid.
    QVERIFY(Fyll_Rankingliste(tu.db, 1, IndividueltSpill).empty());
    tu.rad(1, 1, "R10", "E", 10, 0, "K10");
    tu.rad(1, 2, "D3", "E", 0, 3, "KD3");
    tu.rad(1, 3, "R1", "E", 1, 0, "K1");
    tu.rad(1, 4, "D1", "E", 0, 1, "KD1");
    tu.rad(1, 5, "R2", "E", 2, QVariant(), "K2");
    tu.rad(1, 6, "Tom", "E", 0, QVariant(), "KT");   // unranked without a drawn number: heads its block
    tu.rad(1, 7, "Neg", "E", -4, 0, "KN");            // not listed
    tu.rad(1, 8, "Null", "E", QVariant(), 5, "KX");   // not listed
    tu.rad(2, 9, "Annen", "Klasse", 1, 0);
    // Expected order: ranked entries by ranking number as a number (1, 2, 10, not text order),
    // then the unranked. Among the unranked, the one with no drawn number comes first, then drawn
    // numbers 1 and 3. A rank of 0 counts as unranked, while a negative rank or a null rank with a
    // drawn number keeps the entry out. A zero or null number shows as an empty cell, and class
    // 2's entry never appears.
    KV_COMPARE_LINES(rader(Fyll_Rankingliste(tu.db, 1, IndividueltSpill)),
                     (QStringList{"3|R1|E|K1|1|", "5|R2|E|K2|2|", "1|R10|E|K10|10|", "6|Tom|E|KT||",
                                  "4|D1|E|KD1||1", "2|D3|E|KD3||3"}));
    // Team play: a ranked team shows no club, an unranked one does.
    KV_COMPARE_LINES(rader(Fyll_Rankingliste(tu.db, 1, Lagspillform)),
                     (QStringList{"3|R1|E||1|", "5|R2|E||2|", "1|R10|E||10|", "6|Tom|E|KT||", "4|D1|E|KD1||1",
                                  "2|D3|E|KD3||3"}));

    // In team play the surname heading becomes the team name's continuation and the club heading
    // is blank.
    QCOMPARE(rankingOverskrifter(true), (Gridrad{"Nr", "Lag", "Lag forts.", "", "Rank", "Trukket"}));
    QCOMPARE(rankingOverskrifter(false), (Gridrad{"Nr", "Fornavn", "Etternavn", "Klubb/Lag", "Rank", "Trukket"}));
    // The selection list uses the individual headings whatever the class's play form.
    QCOMPARE(utvalgOverskrifter(), rankingOverskrifter(false));
    // The width tables, per occasion.
    using A = std::array<int, 6>;
    // Widths in column order Nr, name, surname, club, rank, drawn. For individual play the
    // occasion changes nothing. For team play the club column shrinks to 50 or 100 and the name
    // columns widen, with the exact values depending on the occasion.
    QCOMPARE(klassegridBredder(false, Anledning::Lasting), (A{500, 1700, 1800, 1700, 570, 700}));
    QCOMPARE(klassegridBredder(false, Anledning::Lagring), (A{500, 1700, 1800, 1700, 570, 700}));
    QCOMPARE(klassegridBredder(true, Anledning::Lasting), (A{500, 2550, 2500, 50, 600, 700}));
    QCOMPARE(klassegridBredder(true, Anledning::Spilleformvalg), (A{500, 2550, 2500, 100, 600, 700}));
    QCOMPARE(klassegridBredder(true, Anledning::Lagring), (A{500, 2500, 2500, 100, 600, 700}));
    QCOMPARE(utvalgsgridBredder(false), (A{500, 1000, 1700, 1500, 500, 650}));
    QCOMPARE(utvalgsgridBredder(true), (A{500, 2500, 1600, 100, 500, 650}));
}

void TestRanking::saveChecks_data()
{
    QTest::addColumn<QString>("spilleform");
    QTest::addColumn<QString>("fornavn");
    QTest::addColumn<QString>("etternavn");
    QTest::addColumn<QString>("klubb");
    QTest::addColumn<QString>("rank");
    QTest::addColumn<QString>("trukket");
    QTest::addColumn<QString>("tittel");
    QTest::addColumn<QString>("tekst");
    const QString m1 = QString::fromUtf8("Mangefull informasjon for spiller/lag er angitt, kompletter data og prøv igjen!");
    const QString m2 = QString::fromUtf8("Obs du må velge enten Ranking Nr eller Trukket Nr, ikke begge deler!!");
    const QString m3 = QString::fromUtf8("Ranking Nr eller Trukket Nr må oppgis!!");
    const QString m4 = QString::fromUtf8("Det angitte Ranking nummer finnes allerede i denne klassen\n"
                                         "oppdater Ranking nummer og prøv igjen!");
    const QString m5 = QString::fromUtf8("Det angitte 'Trukket' nummer finnes allerede i denne klassen\n"
                                         "oppdater 'Trukket' nummer og prøv igjen!");
    const QString stor = QString::fromUtf8("Ranking Nr og Trukket Nr må være mellom 1 og 32767!!");
    const QString t = QStringLiteral("Administrasjon Ranking Liste");
    const QString ind = IndividueltSpill, lag = Lagspillform;
    // 51 characters, one over the 50 a name or club may hold.
    const QString lang(51, QLatin1Char('x'));
    // The class holds ranking numbers 1 and 2 and drawn number 1.
    QTest::newRow("M1 no surname, individual") << ind << "Ola" << "" << "K" << "3" << "" << t << m1;
    // Team play needs the first part. The second alone is not enough, while the first alone is
    // accepted, as the save slot shows.
    QTest::newRow("M1 no name, team") << lag << "" << "Rest" << "" << "3" << "" << t << m1;
    QTest::newRow("name over 50") << ind << lang << "N" << "K" << "3" << "" << t
                                  << QString::fromUtf8("Navnet kan ikke være lengre enn 50 tegn!");
    QTest::newRow("surname over 50") << ind << "O" << lang << "K" << "3" << "" << t
                                     << QString::fromUtf8("Navnet kan ikke være lengre enn 50 tegn!");
    QTest::newRow("club over 50") << ind << "O" << "N" << lang << "3" << "" << t
                                  << QString::fromUtf8("Klubbnavnet kan ikke være lengre enn 50 tegn!");
    // Giving both a ranking number and a drawn number is refused.
    QTest::newRow("M2 both") << ind << "O" << "N" << "K" << "3" << "4" << t << m2;
    QTest::newRow("M3 neither") << ind << "O" << "N" << "K" << "" << "" << t << m3;
    // A rank of 0 counts as none.
    QTest::newRow("M3 zero") << ind << "O" << "N" << "K" << "0" << "" << t << m3;
    // Neither '-2' nor 'abc' counts as a number, so this is M3, not M2.
    QTest::newRow("M3 negative and text") << ind << "O" << "N" << "K" << "-2" << "abc" << t << m3;
    // 32768 is one past the largest value of a 16-bit signed number.
    QTest::newRow("above 32767") << ind << "O" << "N" << "K" << "32768" << "" << t << stor;
    // ' 0' reads as no rank, so only the drawn number is left, and 40000 is over the limit.
    QTest::newRow("drawn above 32767") << ind << "O" << "N" << "K" << " 0" << "40000" << t << stor;
    QTest::newRow("M4 ranking number taken") << ind << "O" << "N" << "K" << "2" << "" << t << m4;
    // Whichever way 1.5 is rounded, 1 and 2 are both taken, so the result is M4.
    QTest::newRow("M4 after rounding") << ind << "O" << "N" << "K" << "1.5" << "" << t << m4;
    // Drawn number 1 is already held by C.
    QTest::newRow("M5 drawn number taken") << ind << "O" << "N" << "K" << "" << "1" << t << m5;
}

void TestRanking::saveChecks()
{
    QFETCH(QString, spilleform);
    QFETCH(QString, fornavn);
    QFETCH(QString, etternavn);
    QFETCH(QString, klubb);
    QFETCH(QString, rank);
    QFETCH(QString, trukket);
    QFETCH(QString, tittel);
    QFETCH(QString, tekst);
    Turnering tu;
    // Ranks 1 and 2 and drawn number 1, the state the data rows assume.
    tu.rad(1, 1, "A", "A", 1, 0);
    tu.rad(1, 2, "B", "B", 2, 0);
    tu.rad(1, 3, "C", "C", 0, 1);
    // Dumped before the save so that a refusal can be shown to leave every row as it was.
    const QStringList for_ = dump(tu.db);
    const Lagresvar svar = tu.lagre(1, fornavn, etternavn, rank, trukket, Lagremodus::Ny, spilleform, klubb);
    QCOMPARE(svar.utfall, Lagreutfall::Avvist);
    // Each refusal shows exactly one message.
    QCOMPARE(tu.msg.shown.size(), size_t(1));
    QCOMPARE(tu.msg.last().icon, MsgIcon::Information);
    QCOMPARE(tu.msg.last().title, tittel);
    QCOMPARE(tu.msg.last().text, tekst);
    QCOMPARE(dump(tu.db), for_);
    // The change mode refuses the same (but for the numbers taken, which it does not test).
    tu.msg.clear();
    const Lagresvar endring = tu.lagre(1, fornavn, etternavn, rank, trukket, Lagremodus::Endre, spilleform, klubb, 1);
    // Only the M4 and M5 texts begin with 'Det angitte'. With entry 1 picked, change mode skips
    // the uniqueness test, so those rows change the entry. Every other row is refused with the
    // same text and no change.
    if (tekst.startsWith(QLatin1String("Det angitte"))) {
        QCOMPARE(endring.utfall, Lagreutfall::Endret);
    } else {
        QCOMPARE(endring.utfall, Lagreutfall::Avvist);
        QCOMPARE(tu.msg.last().text, tekst);
        QCOMPARE(dump(tu.db), for_);
    }
}

void TestRanking::saveAddsRenumbersAndChanges()
{
    Turnering tu;
    // Ranking numbers 1, 2, 4 and drawn number 1, then ranking number 3.
    QCOMPARE(tu.lagre(1, "B", "B", "2", "").utfall, Lagreutfall::LagtTil);
    QCOMPARE(tu.lagre(1, "D", "D", "", "1").utfall, Lagreutfall::LagtTil);
    QCOMPARE(tu.lagre(1, "A", "A", "1", "").utfall, Lagreutfall::LagtTil);
    QCOMPARE(tu.lagre(1, "E", "E", "4", "").utfall, Lagreutfall::LagtTil);
    // The blanks around ' 3 ' are accepted.
    const Lagresvar svar = tu.lagre(1, "C", "C", " 3 ", "");
    QCOMPARE(svar.utfall, Lagreutfall::LagtTil);
    // Set because the entry was saved with a ranking number. A drawn number alone leaves it false.
    QVERIFY(svar.medRankingNr);
    QVERIFY(tu.msg.shown.empty());
    // The expected Nr column shows A=1, B=2, C=3 and E=4, so ranked entries are numbered by
    // ranking number. D, drawn only, comes after them as 5, while the rows keep their insertion
    // order.
    QCOMPARE(tu.klasse(1), (QStringList{"2|B|2|0", "5|D|0|1", "1|A|1|0", "4|E|4|0", "3|C|3|0"}));
    // A saved row also carries its class number, the class name from Ranking_KlData, the club and
    // an unmarked Opt2.
    QCOMPARE(tu.klasse(1, "KlasseNr, Klasse_Navn, Klubb, Opt2").first(), QStringLiteral("1|Klasse 1 (BC1)|Klubb|0"));
    // The same numbers in another class; a drawn number equal to a ranking number.
    QCOMPARE(tu.lagre(2, "X", "X", "1", "").utfall, Lagreutfall::LagtTil);
    // Drawn number 2 sits beside ranking number 2 in one class, so the two kinds of number are
    // checked apart.
    QCOMPARE(tu.lagre(1, "F", "F", "", "2").utfall, Lagreutfall::LagtTil);
    QVERIFY(!tu.lagre(1, "G", "G", "", "3").medRankingNr);
    // A team needs its first part only; O'Neill is stored as typed.
    QCOMPARE(tu.lagre(2, "O'Neill", "", "", "1", Lagremodus::Ny, Lagspillform).utfall, Lagreutfall::LagtTil);
    QCOMPARE(tu.klasse(2, "ForNavn, EtterNavn"), (QStringList{"X|X", "O'Neill|"}));

    // A change: the picked number, no uniqueness test, no renumbering.
    const QStringList for_ = tu.klasse(1, "Nr, KlasseNr, Klasse_Navn");
    // Entry 5 (D, drawn 1) gets rank 2, which B already holds. Change mode accepts it and clears
    // the drawn number to 0.
    QCOMPARE(tu.lagre(1, "Ny", "Navn", "2", "", Lagremodus::Endre, IndividueltSpill, "Ny klubb", 5).utfall,
             Lagreutfall::Endret);
    QVERIFY(tu.msg.shown.empty());
    // D is the second row by rowid.
    QCOMPARE(tu.klasse(1, "Nr, ForNavn, EtterNavn, Klubb, Rank_Nr, Trukket").at(1),
             QStringLiteral("5|Ny|Navn|Ny klubb|2|0"));
    QCOMPARE(tu.klasse(1, "Nr, KlasseNr, Klasse_Navn"), for_);
    // No such number: M6 titled for the change.
    QCOMPARE(tu.lagre(1, "Ny", "Navn", "2", "", Lagremodus::Endre, IndividueltSpill, "K", 0).utfall,
             Lagreutfall::IkkeFunnet);
    QCOMPARE(tu.msg.last().title, QStringLiteral("Endre Spillerdata"));
    QCOMPARE(tu.msg.last().text, QStringLiteral("Fant ikke den angitte spiller/lag!"));
    // Neither mode: nothing saved, no message.
    tu.msg.clear();
    const QStringList alt = dump(tu.db);
    // Lagremodus::Annen is neither a new entry nor a change.
    QCOMPARE(tu.lagre(1, "Z", "Z", "9", "", Lagremodus::Annen).utfall, Lagreutfall::IngenModus);
    QCOMPARE(dump(tu.db), alt);
    QVERIFY(tu.msg.shown.empty());
}

void TestRanking::deleteByPickedNumber()
{
    Turnering tu;
    tu.rad(1, 1, "A", "A", 1, 0);
    tu.rad(1, 2, "B", "B", 2, 0);
    tu.rad(1, 3, "C", "C", 0, 1);
    const QStringList for_ = dump(tu.db);
    // An empty name box is refused before number 2 is even looked up.
    QCOMPARE(slettOppforing(tu.db, tu.msg, 1, 2, QString()), Slettutfall::Avvist);
    QCOMPARE(tu.msg.last().title, QStringLiteral("Slette Spiller"));
    QCOMPARE(tu.msg.last().text,
             QString::fromUtf8("Mangefull informasjon for spiller/lag er angitt, kompletter data og prøv igjen!"));
    // Number 9 is not in class 1.
    QCOMPARE(slettOppforing(tu.db, tu.msg, 1, 9, QStringLiteral("A")), Slettutfall::IkkeFunnet);
    QCOMPARE(tu.msg.last().text, QStringLiteral("Fant ikke den angitte spiller/lag!"));
    QCOMPARE(tu.msg.last().title, QStringLiteral("Slette Spiller"));
    QCOMPARE(dump(tu.db), for_);
    // The picked entry goes, whatever the name box holds; the gap stays.
    QCOMPARE(slettOppforing(tu.db, tu.msg, 1, 2, QStringLiteral("annet")), Slettutfall::Slettet);
    // Entry 2 is gone, and C keeps Nr 3 rather than being renumbered.
    QCOMPARE(tu.klasse(1), (QStringList{"1|A|1|0", "3|C|0|1"}));
}

void TestRanking::nextFreeNumbers()
{
    Turnering tu;
    // An empty class proposes 1 for both kinds of number.
    QCOMPARE(Finn_Neste_RankingNr(tu.db, 1), 1);
    QCOMPARE(Finn_Neste_TrukketNr(tu.db, 1), 1);
    tu.rad(1, 1, "A", "A", 1, 0);
    tu.rad(1, 2, "B", "B", 2, QVariant());
    tu.rad(1, 3, "C", "C", 5, 0);
    tu.rad(1, 4, "D", "D", 0, 2);
    tu.rad(1, 5, "E", "E", QVariant(), -7);
    // The highest rank is 5, so 6 is proposed and the free 3 and 4 are not reused. The highest
    // drawn number is 2, so 3 is proposed. E's null rank and negative drawn number change neither.
    QCOMPARE(Finn_Neste_RankingNr(tu.db, 1), 6);
    QCOMPARE(Finn_Neste_TrukketNr(tu.db, 1), 3);
    // A class whose entries all lack a ranking number still proposes 1.
    tu.rad(3, 1, "X", "X", QVariant(), 4);
    QCOMPARE(Finn_Neste_RankingNr(tu.db, 3), 1);
    tu.rad(4, 1, "Y", "Y", 32767, 0);
    // 32767 + 1 comes back as 32768, past the allowed range. forslagTekst shows such a proposal as
    // an empty text, while 32767 itself is shown.
    QCOMPARE(Finn_Neste_RankingNr(tu.db, 4), 32768);
    QCOMPARE(forslagTekst(32768), QString());
    QCOMPARE(forslagTekst(32767), QStringLiteral("32767"));
}

void TestRanking::moveTakeBackAndReset()
{
    Turnering tu;
    tu.rad(1, 1, "A", "A", 1, 0, "KA");
    tu.rad(1, 2, "B", "B", 2, 0, "KB");
    tu.rad(1, 3, "C", "C", 0, 1, "KC");
    tu.rad(2, 1, "Annen", "X", 1, 0);
    // The grid lists A and B by rank, then C by drawn number, so index 2 is C.
    const std::vector<Gridrad> grid = Fyll_Rankingliste(tu.db, 1, IndividueltSpill);
    QVERIFY(Flytt_Til_Utvalg(tu.db, tu.msg, 1, grid[2])); // C, drawn
    QVERIFY(Flytt_Til_Utvalg(tu.db, tu.msg, 1, grid[0])); // A, ranked
    // Already in the list: refused, nothing changes.
    const QStringList for_ = dump(tu.db);
    // grid[0] is A, which is already in the list.
    QVERIFY(!Flytt_Til_Utvalg(tu.db, tu.msg, 1, grid[0]));
    QCOMPARE(tu.msg.last().text, QStringLiteral("Den angitte spiller/lag er allerede flyttet!"));
    QCOMPARE(tu.msg.last().title, QStringLiteral("Flytte Spillere"));
    QCOMPARE(tu.msg.last().icon, MsgIcon::Information);
    QCOMPARE(dump(tu.db), for_);
    // The list by number; a missing number is no value.
    KV_COMPARE_LINES(rader(utvalgRader(tu.db)), (QStringList{"1|A|A|KA|1|", "3|C|C|KC||1"}));
    // The selection lives in Ranking as class 99, in the order moved (C, then A). Zero rank or
    // drawn numbers are stored there as null, and Opt2 is 0.
    QCOMPARE(tu.klasse(99, "Nr, Rank_Nr, Trukket, KlasseNr, Opt2"), (QStringList{"3|-|1|99|0", "1|1|-|99|0"}));
    // The class grid without the moved entries leaves only B.
    KV_COMPARE_LINES(rader(umarkerteRader(tu.db, 1)), (QStringList{"2|B|B|KB|2|"}));
    // Moved entries are marked with Opt2 = -1 in their own class.
    QCOMPARE(tu.klasse(1, "Nr, Opt2"), (QStringList{"1|-1", "2|0", "3|-1"}));
    // Taking A back: its list row goes and its mark is cleared.
    taTilbake(tu.db, 1, utvalgRader(tu.db)[0]);
    KV_COMPARE_LINES(rader(utvalgRader(tu.db)), (QStringList{"3|C|C|KC||1"}));
    QCOMPARE(tu.klasse(1, "Nr, Opt2"), (QStringList{"1|0", "2|0", "3|-1"}));
    // Emptying keeps the marks; the reset clears them in every class.
    tu.db.exec(QStringLiteral("UPDATE Ranking SET Opt2=-1 WHERE KlasseNr=2"));
    // tomUtvalg removes the selection rows only, so class 1's marks stay as they were.
    tomUtvalg(tu.db);
    QVERIFY(utvalgRader(tu.db).empty());
    QCOMPARE(tu.klasse(1, "Nr, Opt2"), (QStringList{"1|0", "2|0", "3|-1"}));
    // B is moved so that the reset has both a selection row and a mark to clear.
    QVERIFY(Flytt_Til_Utvalg(tu.db, tu.msg, 1, grid[1]));
    Nullstill_Utvalg(tu.db);
    QVERIFY(utvalgRader(tu.db).empty());
    // No entry in any class is left marked.
    QCOMPARE(tu.db.scalar(QStringLiteral("SELECT count(*) FROM Ranking WHERE Opt2<>0")).toInt(), 0);
    // A row without a number moves nothing.
    QVERIFY(!Flytt_Til_Utvalg(tu.db, tu.msg, 1, Gridrad{}));
    QVERIFY(utvalgRader(tu.db).empty());
}

void TestRanking::moveAllMovesWhatTheGridShows()
{
    Turnering tu;
    // P1 to P3 get ranks 1 to 3, and P4 and P5 get drawn numbers 1 and 2.
    for (int i = 1; i <= 5; ++i)
        tu.rad(1, i, QStringLiteral("P%1").arg(i), "E", i <= 3 ? i : 0, i <= 3 ? 0 : i - 3);
    // With P4 moved first, four players remain in the grid.
    tu.velg(1, {"4"});
    // A click on player 2 moves it, then every player the grid still shows.
    const std::vector<Gridrad> vist = umarkerteRader(tu.db, 1);
    // The grid now shows P1, P2, P3 and P5, and vist[1] is P2. The call moves P2 and the other
    // three and returns 4.
    QCOMPARE(flyttAlle(tu.db, tu.msg, 1, vist[1]), 4);
    QVERIFY(tu.msg.shown.empty());
    // Five selection rows: P4 and the four just moved.
    QCOMPARE(rader(utvalgRader(tu.db)).size(), 5);
    QVERIFY(umarkerteRader(tu.db, 1).empty());
    // With every player in the list already, a click is refused once.
    tu.db.exec(QStringLiteral("UPDATE Ranking SET Opt2=0"));
    const QStringList for_ = dump(tu.db);
    // Nothing moves, and one refusal is shown rather than one per row.
    QCOMPARE(flyttAlle(tu.db, tu.msg, 1, umarkerteRader(tu.db, 1)[0]), 0);
    QCOMPARE(tu.msg.shown.size(), size_t(1));
    QCOMPARE(dump(tu.db), for_);
}

void TestRanking::namesWithApostrophesAreFound()
{
    Turnering tu;
    tu.rad(1, 1, "O'Neill", "D'Arcy", 1, 0);
    tu.rad(1, 2, QString::fromUtf8("Åse"), QString(), 2, 0);
    // An explicit NULL surname, so the lookup must cope with a missing value as well as with
    // quotes in the names.
    tu.db.exec(QStringLiteral("UPDATE Ranking SET EtterNavn=NULL WHERE Nr=2"));
    for (const Gridrad& r : Fyll_Rankingliste(tu.db, 1, IndividueltSpill))
        QVERIFY(Flytt_Til_Utvalg(tu.db, tu.msg, 1, r));
    // Both entries were found and marked.
    QCOMPARE(tu.klasse(1, "Opt2"), (QStringList{"-1", "-1"}));
    for (const Gridrad& r : utvalgRader(tu.db))
        taTilbake(tu.db, 1, r);
    // Taking back finds the same entries and clears both marks.
    QCOMPARE(tu.klasse(1, "Opt2"), (QStringList{"0", "0"}));
    QVERIFY(utvalgRader(tu.db).empty());
}

void TestRanking::poolListReading_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QList<double>>("puljer");
    QTest::addColumn<bool>("flere");
    // The start value reads as the four pools in order.
    QTest::newRow("start value") << "1,2,3,4" << QList<double>{1, 2, 3, 4} << false;
    // Blanks are ignored and each part is rounded. 2.5 gives 2 and '3.5x' gives 4, so halves go to
    // the even number and text after the number is dropped.
    QTest::newRow("blanks and rounding") << " 5 , 2.5,3.5x, 7" << QList<double>{5, 2, 4, 7} << false;
    // An empty text reads as one pool 0.
    QTest::newRow("empty") << "" << QList<double>{0} << false;
    // An empty part reads as 0 wherever it stands.
    QTest::newRow("leading comma") << ",1" << QList<double>{0, 1} << false;
    QTest::newRow("trailing comma") << "1,2," << QList<double>{1, 2, 0} << false;
    QTest::newRow("ten") << "1,2,3,4,5,6,7,8,9,10" << QList<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << false;
    // Ten numbers and a trailing comma set flere, the sign that more than ten parts were given.
    QTest::newRow("a tenth comma") << "1,2,3,4,5,6,7,8,9,10," << QList<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << true;
    // Only the first ten of twelve parts are kept.
    QTest::newRow("eleven") << "1,1,1,1,1,1,1,1,1,2,3,4" << QList<double>{1, 1, 1, 1, 1, 1, 1, 1, 1, 2} << true;
}

void TestRanking::poolListReading()
{
    QFETCH(QString, tekst);
    QFETCH(QList<double>, puljer);
    QFETCH(bool, flere);
    const Puljeliste l = lesPuljeliste(tekst);
    QCOMPARE(QList<double>(l.puljer.begin(), l.puljer.end()), puljer);
    QCOMPARE(l.flere, flere);
}

void TestRanking::snakePlaces()
{
    // Places run 1 up to the pool count and back down, with each end repeated. For 10 players in 4
    // pools that gives 1,2,3,4,4,3,2,1,1,2.
    QCOMPARE(slangeplasser(10, 4), (std::vector<int>{1, 2, 3, 4, 4, 3, 2, 1, 1, 2}));
    QCOMPARE(slangeplasser(8, 3), (std::vector<int>{1, 2, 3, 3, 2, 1, 1, 2}));
    // With one pool every player gets place 1.
    QCOMPARE(slangeplasser(3, 1), (std::vector<int>{1, 1, 1}));
    QCOMPARE(slangeplasser(5, 2), (std::vector<int>{1, 2, 2, 1, 1}));
}

void TestRanking::seedingWorkedExample()
{
    Turnering tu;
    // Seven pools, so pool 7 in the list is within range.
    tu.s.AntallPuljer = 7;
    // Pool 5 already holds courts and a start time, which the seeding must keep.
    tu.db.exec(QStringLiteral("UPDATE PuljeData SET Baner1='B', NStartTid1='0900' WHERE PuljeNr=5"));
    // A to E ranked 1 to 5, F to H drawn 1 to 3, added to the list in the order H, A, G, B, F, C, E, D.
    const char* navn[] = {"A", "B", "C", "D", "E", "F", "G", "H"};
    for (int i = 0; i < 8; ++i)
        tu.rad(6, i + 1, QString::fromLatin1(navn[i]), QStringLiteral("Spiller"), i < 5 ? i + 1 : 0, i < 5 ? 0 : i - 4,
               QStringLiteral("Klubb %1").arg(navn[i]));
    tu.velg(6, {"8"});
    tu.velg(6, {"1"});
    tu.velg(6, {"7"});
    tu.velg(6, {"2"});
    tu.velg(6, {"6"});
    tu.velg(6, {"3"});
    tu.velg(6, {"5"});
    tu.velg(6, {"4"});
    // The list names pools 5, 2 and 7. With three places the snake gives 5,2,7,7,2,5,5,2 for eight
    // players.
    const Seedingvalg valg{"5,2,7", "Klasse 3", "BOCCIA", IndividueltSpill, true, "SENIOR"};
    QSignalSpy lag(&tu.s.tournament, &Tournament::teamsChanged);
    QSignalSpy puljedata(&tu.s.tournament, &Tournament::poolDataChanged);
    // Players take the places by ranking number, then by drawn number. A to E go to 5,2,7,7,2 and
    // F, G, H to 5,5,2. Within a pool the numbers follow the selection order, so pool 2 becomes H,
    // B, E.
    QVERIFY(Overfor_Til_Puljer(tu.s, tu.msg, valg));
    // The pools that got players and pool data are announced, each once.
    QCOMPARE(lag.size(), 3);
    QCOMPARE(puljedata.size(), 3);
    // The second teamsChanged emission carries pool 2, the list's second pool.
    QCOMPARE(lag.at(1).at(0).toInt(), 2);
    QCOMPARE(tu.msg.last().text, QString::fromUtf8("Vellykket overføring av lag/spillere til puljene - ferdig!"));
    QCOMPARE(tu.msg.last().title, QStringLiteral("Flytting til Puljer"));
    QCOMPARE(tu.msg.last().icon, MsgIcon::Information);
    QStringList puljer;
    // Sortering1 is shown as '-' when null, and every seeded row is expected to have it null.
    for (const Row& r : tu.db.query(
             QStringLiteral("SELECT Pulje, Nr, Lag, Lag2, Kamper, Poeng, Sortering1 FROM SerieTabell ORDER BY Pulje, Nr")))
        puljer.append(QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                          .arg(r.toInt(u"Pulje"))
                          .arg(r.toInt(u"Nr"))
                          .arg(r.text(u"Lag"), r.text(u"Lag2"))
                          .arg(r.toInt(u"Kamper"))
                          .arg(r.toInt(u"Poeng"))
                          .arg(r.isNull(u"Sortering1") ? "-" : "x"));
    // Pool 5 gets A, F, G; pool 2 B, E, H; pool 7 C and D; numbered in the order of the list.
    KV_COMPARE_LINES(puljer, (QStringList{"2|1|H Spiller|Klubb H|0|0|-", "2|2|B Spiller|Klubb B|0|0|-",
                                          "2|3|E Spiller|Klubb E|0|0|-", "5|1|A Spiller|Klubb A|0|0|-",
                                          "5|2|G Spiller|Klubb G|0|0|-", "5|3|F Spiller|Klubb F|0|0|-",
                                          "7|1|C Spiller|Klubb C|0|0|-", "7|2|D Spiller|Klubb D|0|0|-"}));
    // Each seeded pool gets the chosen class, sport, play form, tie-break stored as -1, and class
    // type.
    for (int p : {2, 5, 7}) {
        const Row r = tu.db.one(QStringLiteral("SELECT * FROM PuljeData WHERE PuljeNr=?"), {p});
        QCOMPARE(r.text(u"Klasse"), QStringLiteral("Klasse 3"));
        QCOMPARE(r.text(u"TypeSpill"), QStringLiteral("BOCCIA"));
        QCOMPARE(r.text(u"Opsjon"), QStringLiteral("Individuelt"));
        QCOMPARE(r.toInt(u"Tie_Break"), -1);
        QCOMPARE(r.text(u"Klasse_T"), QStringLiteral("SENIOR"));
    }
    // Pool 5's start time survives the seeding.
    QCOMPARE(tu.db.one(QStringLiteral("SELECT Baner1, NStartTid1 FROM PuljeData WHERE PuljeNr=5")).text(u"NStartTid1"),
             QStringLiteral("0900"));
    // Pool 1 is not in the list and keeps no class.
    QCOMPARE(tu.db.one(QStringLiteral("SELECT Klasse FROM PuljeData WHERE PuljeNr=1")).text(u"Klasse"), QString());
    // The list is empty and no mark is left.
    QVERIFY(utvalgRader(tu.db).empty());
    QCOMPARE(tu.db.scalar(QStringLiteral("SELECT count(*) FROM Ranking WHERE Opt2<>0")).toInt(), 0);
    // After the seeding the active pool is 1.
    QCOMPARE(tu.s.AktivPulje, 1);
    // Again at once: the first pool holds data now.
    QVERIFY(!Overfor_Til_Puljer(tu.s, tu.msg, valg));
    QCOMPARE(tu.msg.last().text, QString::fromUtf8("Første Pulje inneholder data fra før, kan ikke benyttes her!!"));
}

void TestRanking::seedingIntoOnePoolAndTwice()
{
    Turnering tu;
    // Four teams ranked 1 to 4, each with an empty second part.
    for (int i = 1; i <= 4; ++i)
        tu.rad(21, i, QStringLiteral("Lag%1").arg(i), QString(), i, 0);
    // All four are moved.
    tu.velg(21, {"1", "2", "3", "4"});
    // Pool 2 at two places; a team play list of curling women.
    QSignalSpy lag(&tu.s.tournament, &Tournament::teamsChanged);
    // '2,2' names pool 2 at both places, so every team lands there and one teamsChanged is sent.
    QVERIFY(Overfor_Til_Puljer(tu.s, tu.msg, {"2,2", "Klasse 1", "CURLING", Lagspillform, false, "DAMER"}));
    QCOMPARE(lag.size(), 1);
    // Lag is both name parts joined by a blank, so an empty second part leaves 'Lag1 '.
    QCOMPARE(tu.db.scalar(QStringLiteral("SELECT group_concat(Nr || ':' || Lag, ',') FROM SerieTabell WHERE Pulje=2"))
                 .toString(),
             QStringLiteral("1:Lag1 ,2:Lag2 ,3:Lag3 ,4:Lag4 "));
    const Row r = tu.db.one(QStringLiteral("SELECT * FROM PuljeData WHERE PuljeNr=2"));
    QCOMPARE(r.text(u"Opsjon"), QStringLiteral("Lagspill"));
    QCOMPARE(r.text(u"TypeSpill"), QStringLiteral("CURLING"));
    QCOMPARE(r.text(u"Klasse_T"), QStringLiteral("DAMER"));
    // A false tie-break is stored as 0, against -1 for true.
    QCOMPARE(r.toInt(u"Tie_Break"), 0);
    // The seeding writes nothing to Deltakere.
    QCOMPARE(tu.db.scalar(QStringLiteral("SELECT count(*) FROM Deltakere")).toInt(), 0);

    // Fewer players than places: the empty pools get their pool data all the same.
    tu.rad(1, 1, "Eneste", "Spiller", 1, 0);
    tu.velg(1, {"1"});
    // One player for two places: pool 3 gets the player, and pool 4 still gets its pool data.
    QVERIFY(Overfor_Til_Puljer(tu.s, tu.msg, {"3,4", "Klasse 1 (BC1)", "BOCCIA", IndividueltSpill, false, "JUNIOR"}));
    QCOMPARE(tu.db.scalar(QStringLiteral("SELECT count(*) FROM SerieTabell WHERE Pulje=3")).toInt(), 1);
    QCOMPARE(tu.db.one(QStringLiteral("SELECT Klasse_T FROM PuljeData WHERE PuljeNr=4")).text(u"Klasse_T"),
             QStringLiteral("JUNIOR"));
}

void TestRanking::seedingRefusalsChangeNothing_data()
{
    QTest::addColumn<QString>("liste");
    QTest::addColumn<bool>("velgSpillere");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("tittel");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("ikon");
    const QString m2 = QString::fromUtf8("Obs. Ingen puljer er angitt\r Korriger og prøv på nytt! ");
    const QString m3 = QString::fromUtf8("Høyeste tillatte puljenummer er : 4");
    const QString t = QStringLiteral("Flytting til Puljer");
    // Icons travel through the data as ints.
    const int ingen = int(MsgIcon::None), info = int(MsgIcon::Information);
    // Eleven parts bring up the question about more than ten pools. Here it ends in a refusal
    // titled for the seeding, with no text check. The database-error slot answers Ok instead.
    QTest::newRow("M1 cancel") << "1,2,3,4,1,2,3,4,1,2,3" << true << "" << t << "" << ingen;
    // Any empty, zero or negative part anywhere in the list gives M2.
    QTest::newRow("M2 empty list") << "" << true << "" << "" << m2 << ingen;
    QTest::newRow("M2 zero") << "0" << true << "" << "" << m2 << ingen;
    QTest::newRow("M2 leading comma") << ",1,2" << true << "" << "" << m2 << ingen;
    QTest::newRow("M2 negative first") << "-1,2" << true << "" << "" << m2 << ingen;
    QTest::newRow("M2 trailing comma") << "1,2," << true << "" << "" << m2 << ingen;
    QTest::newRow("M2 two commas") << "1,,2" << true << "" << "" << m2 << ingen;
    // 9 is past the four pools, but the 0 is reported, so M2 is checked over the whole list before
    // M3.
    QTest::newRow("M2 before M3") << "9,0" << true << "" << "" << m2 << ingen;
    // Pool 5 at the fourth place. The title names place 4, and the limit is the tournament's four
    // pools.
    QTest::newRow("M3 at place 4") << "1,2,3,5" << true << "" << "Overflytting av spillere pulje 4" << m3 << info;
    // 70000 does not fit 16 bits and is still reported as too high, at place 1.
    QTest::newRow("M3 beyond 16 bits") << "70000" << true << "" << "Overflytting av spillere pulje 1" << m3 << info;
    // Pool 3 already has a SerieTabell row, so the third place is refused.
    QTest::newRow("M4 third place") << "1,2,3" << true << "" << t
                                    << "Tredje Pulje inneholder data fra før, kan ikke benyttes her!!" << info;
    // No players are moved, so there is nothing to transfer.
    QTest::newRow("M5 empty selection") << "1,2" << false << "" << ""
                                        << QString::fromUtf8("Obs. Ingen lag er klare for overføring!")
                                        << int(MsgIcon::Critical);
    // Two parts of 26 joined by a blank make 53 characters, over 50.
    const QString femti(26, QLatin1Char('x'));
    QTest::newRow("composed name over 50") << "1,2" << true << femti << t
                                           << QString::fromUtf8("Navnet '%1 %1' er lengre enn 50 tegn, rett det i "
                                                                "Rankinglisten!")
                                                  .arg(femti)
                                           << info;
}

void TestRanking::seedingRefusalsChangeNothing()
{
    QFETCH(QString, liste);
    QFETCH(bool, velgSpillere);
    QFETCH(QString, lang);
    QFETCH(QString, tittel);
    QFETCH(QString, tekst);
    QFETCH(int, ikon);
    Turnering tu;
    // A SerieTabell row makes pool 3 count as holding data.
    tu.db.exec(QStringLiteral("INSERT INTO SerieTabell (Pulje, Nr, Lag) VALUES (3, 1, 'Fra før')"));
    tu.rad(1, 1, "A", "A", 1, 0);
    // Player 2 gets the long name in both parts when the row supplies one.
    tu.rad(1, 2, lang.isEmpty() ? QStringLiteral("B") : lang, lang.isEmpty() ? QStringLiteral("B") : lang, 2, 0);
    if (velgSpillere)
        tu.velg(1, {"1", "2"});
    const QStringList for_ = dump(tu.db);
    QVERIFY(!Overfor_Til_Puljer(tu.s, tu.msg, {liste, "Klasse 1 (BC1)", "BOCCIA", IndividueltSpill, true, "SENIOR"}));
    QCOMPARE(tu.msg.shown.size(), size_t(1));
    QCOMPARE(tu.msg.last().title, tittel);
    QCOMPARE(int(tu.msg.last().icon), ikon);
    // An empty expected text skips the text check.
    if (!tekst.isEmpty())
        QCOMPARE(tu.msg.last().text, tekst);
    // Every refusal leaves the four tables exactly as before.
    QCOMPARE(dump(tu.db), for_);
}

void TestRanking::seedingDatabaseErrorChangesNothing()
{
    Turnering tu;
    tu.rad(1, 1, "A", "A", 1, 0);
    tu.rad(1, 2, "B", "B", 2, 0);
    tu.velg(1, {"1", "2"});
    // The pool data of the second pool cannot be written.
    tu.db.exec(QStringLiteral("CREATE TRIGGER stopp BEFORE UPDATE ON PuljeData WHEN old.PuljeNr=2 "
                              "BEGIN SELECT RAISE(ABORT, 'stopp'); END"));
    const QStringList for_ = dump(tu.db);
    QSignalSpy lag(&tu.s.tournament, &Tournament::teamsChanged);
    // The trigger aborts the write for pool 2, and DbException reaches the caller.
    QVERIFY_THROWS_EXCEPTION(DbException,
                             Overfor_Til_Puljer(tu.s, tu.msg, {"1,2", "K", "BOCCIA", IndividueltSpill, false, "SENIOR"}));
    // Writes made before the abort are not left behind either.
    QCOMPARE(dump(tu.db), for_);
    QVERIFY(tu.msg.shown.empty());
    // No pool is announced after the failure.
    QCOMPARE(lag.size(), 0);
    // OK to more than ten pools seeds into the first ten.
    tu.db.exec(QStringLiteral("DROP TRIGGER stopp"));
    // Twelve pools, so pool 12 is valid, but it is the eleventh part.
    tu.s.AntallPuljer = 12;
    // Ok to the question about more than ten parts.
    tu.msg.answer(MsgAnswer::Ok);
    QVERIFY(Overfor_Til_Puljer(tu.s, tu.msg, {"10,9,8,7,6,5,4,3,2,1,12", "K", "BOCCIA", IndividueltSpill, false, "SENIOR"}));
    // The question offers Ok and Cancel.
    QCOMPARE(tu.msg.shown.front().buttons, MsgButtons::OkCancel);
    // The answer is recorded in Svar as 1.
    QCOMPARE(tu.s.Svar, 1);
    // Two players take the first two places, pools 10 and 9.
    QCOMPARE(tu.db.scalar(QStringLiteral("SELECT group_concat(Pulje, ',') FROM SerieTabell")).toString(),
             QStringLiteral("10,9"));
    // Pool 1, the tenth place, still gets pool data, while pool 12, the eleventh part, gets none.
    QCOMPARE(tu.db.one(QStringLiteral("SELECT Klasse FROM PuljeData WHERE PuljeNr=1")).text(u"Klasse"),
             QStringLiteral("K"));
    QCOMPARE(tu.db.one(QStringLiteral("SELECT Klasse FROM PuljeData WHERE PuljeNr=12")).text(u"Klasse"), QString());
}

namespace {

// A source file of the federation's layout, in SQLite: the tables and fields the
// import reads, with the federation's spelling.
void lagForbundsfil(const QString& path, bool medKlasser = true)
{
    auto db = Database::create(path);
    // The columns carry the federation's spelling (Fornavn, RankingNr, TrukketNr), unlike the
    // tournament's own Ranking table.
    db->exec(QStringLiteral("CREATE TABLE Ranking (Fornavn TEXT, Etternavn TEXT, Klubb TEXT, RankingNr INTEGER, "
                            "KlasseNr INTEGER, Nr INTEGER, KlasseNavn TEXT, KlasseType TEXT, TrukketNr INTEGER, "
                            "Annet TEXT)"));
    // 60 characters, over the 50 a name may hold.
    const QString lang(60, QLatin1Char('L'));
    // Row 2 has a surname that is too long and rank 40000. Row 4 has a text rank and drawn number
    // 2.5. Rows 1 and 3 are valid.
    const QList<QVariantList> rader{
        {"Kari", "Nordmann", "Klubb A", 1, 1, 1, "Klasse 1 (BC1)", "SENIOR", 0, "x"},
        {"O'Neill", lang, QString::fromUtf8("Bø IL"), 40000, 1, 2, "Klasse 1 (BC1)", "SENIOR", 0, "y"},
        {"Per", "Pan", "Klubb B", 0, 21, 1, "Klasse 1", "HERRER", 3, "z"},
        {"Tekst", "Tall", "K", "abc", 1, 3, "Klasse 1 (BC1)", "SENIOR", 2.5, "w"},
    };
    for (const QVariantList& r : rader)
        db->exec(QStringLiteral("INSERT INTO Ranking VALUES (?,?,?,?,?,?,?,?,?,?)"), r);
    // Without the class table, for the failed-import case.
    if (!medKlasser)
        return;
    db->exec(QStringLiteral("CREATE TABLE Ranking_KlData (KlasseNr INTEGER, TypeSpill TEXT, KlasseType TEXT, "
                            "KlasseNavn TEXT, SpillOpsjon TEXT, TieBreak INTEGER, Lagspill INTEGER, Indispill INTEGER)"));
    db->exec(QStringLiteral("INSERT INTO Ranking_KlData VALUES (1, 'BOCCIA', 'SENIOR', 'BC1 forbund', "
                            "'Individuelt spill', -1, 0, -1)"));
    db->exec(QStringLiteral("INSERT INTO Ranking_KlData VALUES (21, 'CURLING', 'HERRER', 'Herrer 1', 'Lagspill', 0, 1, 0)"));
}

// Like Turnering::klasse, but for any query, with '-' for null.
QStringList tabell(const Database& db, const char* sql)
{
    QStringList out;
    for (const Row& r : db.query(QString::fromLatin1(sql))) {
        QStringList v;
        for (const QVariant& x : r.values())
            v.append(x.isNull() ? QStringLiteral("-") : x.toString());
        out.append(v.join(QLatin1Char('|')));
    }
    return out;
}

} // namespace

void TestRanking::importFromAnotherTournament()
{
    Turnering tu;
    tu.rad(1, 1, "Gammel", "Spiller", 1, 0);
    // The other tournament: its classes changed, a selection row, marks and pool places.
    kvtest::TempTournament kilde(2, QStringLiteral("Annen.bcd"));
    Database& k = kilde.state.db();
    Opprett_Rankingklasser(k);
    // Only classes 1 and 2 remain in the source.
    k.exec(QStringLiteral("DELETE FROM Ranking_KlData WHERE KlasseNr>2"));
    k.exec(QStringLiteral("UPDATE Ranking_KlData SET SpillOpsjon='Lagspill', Lagspill=-1 WHERE KlasseNr=2"));
    // The second row is a selection row of class 99, with null club, rank and class fields and
    // pool place 1.
    k.exec(QStringLiteral("INSERT INTO Ranking (Nr, ForNavn, EtterNavn, Klubb, Rank_Nr, Trukket, KlasseNr, Klasse_Navn, "
                          "Klasse_Type, Opt1, Opt2, Pulje1, Pulje2) VALUES "
                          "(1, 'O''Neill', 'Ny', 'K', 3, 0, 2, 'Klasse 1 (BC2)', 'SENIOR', -1, -1, 2, 5), "
                          "(1, 'Utvalgt', 'X', NULL, NULL, 4, 99, NULL, NULL, 0, 0, 1, NULL)"));
    // Closed before the import reads the file.
    kilde.state.tournament.close();

    // Yes to the question about deleting the existing lists.
    tu.msg.answer(MsgAnswer::Yes);
    QCOMPARE(Importer_Rankinglister(tu.s, tu.msg, Rankingkilde::AnnenTurnering, kilde.dir.path(),
                                    QStringLiteral("Annen.bcd")),
             Importutfall::Importert);
    QCOMPARE(tu.msg.shown.size(), size_t(1));
    QCOMPARE(tu.msg.last().icon, MsgIcon::Question);
    QCOMPARE(tu.msg.last().title, QStringLiteral("Slette Rankinglister"));
    QCOMPARE(tu.msg.last().text,
             QString::fromUtf8("Dersom du fortsetter vil eksisterende rankinglister slettes,\rØnsker du å fortsette?"));
    // The source rows replace the old 'Gammel' entry. Marks, Opt1 and pool places are kept as they
    // were, while Klasse_Type comes out null.
    KV_COMPARE_LINES(tabell(tu.db, "SELECT Nr, ForNavn, EtterNavn, Klubb, Rank_Nr, Trukket, KlasseNr, Klasse_Navn, "
                                   "Klasse_Type, Opt1, Opt2, Pulje1, Pulje2 FROM Ranking ORDER BY rowid"),
                     (QStringList{"1|O'Neill|Ny|K|3|0|2|Klasse 1 (BC2)|-|-1|-1|2|5", "1|Utvalgt|X|-|-|4|99|-|-|0|0|1|-"}));
    // The class table holds only the source's two classes, with class 2's play form and team flag.
    KV_COMPARE_LINES(tabell(tu.db, "SELECT * FROM Ranking_KlData ORDER BY rowid"),
                     (QStringList{"1|BOCCIA|SENIOR|Klasse 1 (BC1)||0|0|0", "2|BOCCIA|SENIOR|Klasse 1 (BC2)|Lagspill|0|-1|0"}));
    // The state now points at the source's folder, with a trailing slash, and at its file name.
    QCOMPARE(tu.s.Katalog, kilde.dir.path() + QLatin1Char('/'));
    QCOMPARE(tu.s.Filnavn, QStringLiteral("Annen.bcd"));
    QCOMPARE(tu.s.files.Importfil, kilde.dir.path() + QStringLiteral("/Annen.bcd"));
    // The same file twice gives the same tables.
    const QStringList en = dump(tu.db);
    tu.msg.answer(MsgAnswer::Yes);
    // Given with a trailing slash, the folder gives the same tables.
    QCOMPARE(Importer_Rankinglister(tu.s, tu.msg, Rankingkilde::AnnenTurnering, kilde.dir.path() + QLatin1Char('/'),
                                    QStringLiteral("Annen.bcd")),
             Importutfall::Importert);
    QCOMPARE(dump(tu.db), en);
    // No to the question changes nothing.
    tu.db.exec(QStringLiteral("DELETE FROM Ranking"));
    const QStringList for_ = dump(tu.db);
    QCOMPARE(Importer_Rankinglister(tu.s, tu.msg, Rankingkilde::AnnenTurnering, kilde.dir.path(),
                                    QStringLiteral("Annen.bcd")),
             Importutfall::Avbrutt);
    QCOMPARE(dump(tu.db), for_);
}

void TestRanking::importFromTheFederationsFile()
{
    Turnering tu;
    // The federation file lies in this tournament's own folder.
    lagForbundsfil(tu.t.path(QStringLiteral("forbund.rlt")));
    tu.msg.answer(MsgAnswer::Yes);
    QCOMPARE(Importer_Rankinglister(tu.s, tu.msg, Rankingkilde::Forbundet, tu.t.dir.path(),
                                    QStringLiteral("forbund.rlt")),
             Importutfall::Importert);
    // The long surname, 40000 and the text "abc" are left empty; 2.5 is rounded to 2.
    QCOMPARE(tu.msg.last().text, QStringLiteral("Import ferdig, men 3 felt står tomme og 0 rader er utelatt."));
    QCOMPARE(tu.msg.last().title, QStringLiteral("Slette Rankinglister"));
    QCOMPARE(tu.msg.last().icon, MsgIcon::Information);
    // RankingNr and TrukketNr fill Rank_Nr and Trukket. Values that cannot be kept become null and
    // are counted, and no row is dropped. Opt1 and Opt2 start at 0, and no pool places are set.
    KV_COMPARE_LINES(tabell(tu.db, "SELECT Nr, ForNavn, EtterNavn, Klubb, Rank_Nr, Trukket, KlasseNr, Klasse_Navn, "
                                   "Klasse_Type, Opt1, Opt2, Pulje1, Pulje2 FROM Ranking ORDER BY rowid"),
                     (QStringList{"1|Kari|Nordmann|Klubb A|1|0|1|Klasse 1 (BC1)|SENIOR|0|0|-|-",
                                  QString::fromUtf8("2|O'Neill|-|Bø IL|-|0|1|Klasse 1 (BC1)|SENIOR|0|0|-|-"),
                                  "1|Per|Pan|Klubb B|0|3|21|Klasse 1|HERRER|0|0|-|-",
                                  "3|Tekst|Tall|K|-|2|1|Klasse 1 (BC1)|SENIOR|0|0|-|-"}));
    // The federation's class table is copied as it is, except that a team flag of 1 is stored as
    // -1.
    KV_COMPARE_LINES(tabell(tu.db, "SELECT * FROM Ranking_KlData ORDER BY rowid"),
                     (QStringList{"1|BOCCIA|SENIOR|BC1 forbund|Individuelt spill|-1|0|-1",
                                  "21|CURLING|HERRER|Herrer 1|Lagspill|0|-1|0"}));
}

void TestRanking::failedImportsChangeNothing_data()
{
    QTest::addColumn<QString>("fil");
    QTest::addColumn<QByteArray>("innhold");
    // The file holds Ranking but no Ranking_KlData.
    QTest::newRow("no class table") << "utenklasser.rlt" << QByteArray();
    QTest::newRow("no such file") << "finnes-ikke.rlt" << QByteArray();
    // A wildcard pattern given as the file name.
    QTest::newRow("the pattern") << "*.rlt" << QByteArray();
    // A text file, not SQLite.
    QTest::newRow("not a database") << "tekst.rlt" << QByteArray("Dette er ingen database\n");
    // A folder of that name.
    QTest::newRow("a folder") << "mappe.rlt" << QByteArray();
}

void TestRanking::failedImportsChangeNothing()
{
    QFETCH(QString, fil);
    QFETCH(QByteArray, innhold);
    Turnering tu;
    tu.rad(1, 1, "Gammel", "Spiller", 1, 0);
    if (fil == QLatin1String("utenklasser.rlt"))
        lagForbundsfil(tu.t.path(fil), false);
    if (!innhold.isEmpty()) {
        QFile f(tu.t.path(fil));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(innhold);
    }
    if (fil == QLatin1String("mappe.rlt"))
        QVERIFY(QDir(tu.t.dir.path()).mkdir(fil));
    const QStringList for_ = dump(tu.db);
    tu.msg.answer(MsgAnswer::Yes);
    // Every case fails before the question is asked, with the database unchanged.
    QCOMPARE(Importer_Rankinglister(tu.s, tu.msg, Rankingkilde::Forbundet, tu.t.dir.path(), fil), Importutfall::Feilet);
    // No question: one message of failure.
    QCOMPARE(tu.msg.shown.size(), size_t(1));
    QCOMPARE(tu.msg.last().icon, MsgIcon::Information);
    QCOMPARE(tu.msg.last().title, QStringLiteral("Slette Rankinglister"));
    QCOMPARE(tu.msg.last().text, QStringLiteral("Mislykket import av rankinglister.\nIngen rankinglister er endret."));
    QCOMPARE(dump(tu.db), for_);
}

QTEST_MAIN(TestRanking)
#include "test_ranking.moc"
