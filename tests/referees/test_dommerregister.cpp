// The referee register: its rows, counters and headings, the sorts, adding
// and deleting with their refusals in order, and the two referee printouts.

#include "app/numtext.h"
#include "database/database.h"
#include "files/apning.h"
#include "printing/pdfcanvas.h"
#include "printing/recordingcanvas.h"
#include "referees/dommerrapporter.h"
#include "referees/dommerregister.h"
#include "support/gui.h"
#include "support/opptak.h"

#include "dommerfixtur.h"

#include <QPixmap>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

using namespace kv;
using kvtest::DommerTurnering;

// Tests the referee register and its printouts against a fixture tournament. Each slot builds a
// fixture, calls the register functions on its state and database, and checks what comes back:
// rows, counters, the messages caught by the fixture's message sink, or the lines drawn on a
// RecordingCanvas. The loading and fetching functions share the state's DommerdataFeil flag. A
// failed fetch sets it, opening a tournament clears it, and adding a referee reads it. The helpers
// below turn rows into text, send printouts to a recording canvas, and count the rows of one
// referee number. The PDF slot is skipped unless pdftoppm can be found.
Q_DECLARE_METATYPE(kv::LeggTilUtfall)

namespace {

// Joins the first three columns of each row with '|', so a whole register compares as one string
// list; for example the row {"7", "Li, Kari", "2"} becomes "7|Li, Kari|2".
QStringList somTekst(const std::vector<Registerrad>& rader)
{
    QStringList out;
    for (const Registerrad& r : rader)
        out << r[0] + u'|' + r[1] + u'|' + r[2];
    return out;
}

// Wraps a RecordingCanvas as a Utskrift, so the printing code under test runs kjorUtskrift on it
// instead of on a printer. The lambda holds the canvas by reference, so the canvas must live as
// long as the function is used; each test calls it at once.
Utskrift pa(RecordingCanvas& c)
{
    return [&c](const std::function<void(Canvas&)>& u) { kjorUtskrift(c, u); };
}

// Counts the rows that carry one referee number, so that duplicate rows show up as more than one;
// the delete test uses it to see that every row of a number goes.
int rader(const AppState& s, int nr)
{
    return s.db().scalar(QStringLiteral("SELECT count(*) FROM Dommere WHERE DommerNR=?"), {nr}).toInt();
}

} // namespace

// Each _data slot feeds the rows that its same-named slot reads with QFETCH.
class TestDommerregister : public QObject {
    Q_OBJECT
private slots:
    void registerOgTellere();
    void overskrifter_data();
    void overskrifter();
    void tomOgManglendeTabell();
    void gammelDatabaseFaarFeltet();
    void annenFeilMerkes();
    void apningNullstillerFeilen();
    void sortering();
    void leggTil_data();
    void leggTil();
    void slett();
    void kampliste();
    void rapportOverDommere();
    void skriverfeil_data();
    void skriverfeil();
    void rapportSomPdf();
};

void TestDommerregister::registerOgTellere()
{
    DommerTurnering f;
    // Adds referee 900, who has no last name and no match, to the three referees of the fixture.
    kvtest::Bygger(f.t).dommer({.nr = 900, .fornavn = "Solo"});
    // The load has to run before the fetch, because it is what sets AntallDommere; with referee
    // 900 added, it counts four.
    QCOMPARE(lastDommerregister(f.s, f.msg), LastUtfall::Lastet);
    QCOMPARE(f.s.resultat.AntallDommere, 4);
    const Registerfyll r = Hent_Dommere(f.s, f.msg);
    // Name as last name, comma, first name; the first name alone without a
    // last name; results counted in every pool.
    QCOMPARE(somTekst(r.rader), (QStringList{"7|Li, Kari|2", "42|Nordmann, Ola|1", "850|Dommer, Egen|1", "900|Solo|0"}));
    QVERIFY(r.tellere);
    // The first counter matches the four referees that were loaded.
    QCOMPARE(*r.tellere, (std::array<int, 3>{4, 2, 2}));
    QVERIFY(f.msg.shown.empty());
    // listeDato reads the PHON field of Versjon; it stays empty until that field is written.
    QCOMPARE(listeDato(f.s.db()), QString());
    f.s.db().exec(QStringLiteral("UPDATE Versjon SET PHON='2026,03,01'"));
    QCOMPARE(listeDato(f.s.db()), QStringLiteral("2026,03,01"));
}

void TestDommerregister::overskrifter_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<QStringList>("overskrift");
    QTest::addColumn<QString>("etikett");
    // The middle heading carries the count passed in (3), in each language's own form.
    QTest::newRow("Norsk") << "Norsk" << QStringList{"Nr.", "Dommer (3 stk)", "Kamper"}
                           << "Følgende kamper dømt av dommer: ";
    QTest::newRow("Dansk") << "Dansk" << QStringList{"Nr.", "Dommer (3 stk)", "Kampe"}
                           << "Følgende kamper bedømmes af dommer: ";
    QTest::newRow("English") << "English" << QStringList{"No.", "Referee (3)", "Matches"}
                             << "The following matces judged by judge: ";
    QTest::newRow("Chinese") << "Chinese" << QStringList{"No.", "Referee (3)", "Matches"}
                             << "The following matces judged by judge: ";
    QTest::newRow("Svensk") << "Svensk" << QStringList{"Nr.", "Domare (3 stk)", "Matcher"}
                            << "Följande matcher bedömdes av domaren: ";
    QTest::newRow("Finnish") << "Finnish" << QStringList{"Nr.", "Tuomari (3 )", "Ottelut"}
                             << "Följande matcher bedömdes av domaren: ";
    // The name has a trailing space, so it matches none of the languages above: no heading row and
    // an empty label.
    QTest::newRow("another language: none") << "Chinese " << QStringList{} << "";
}

void TestDommerregister::overskrifter()
{
    QFETCH(QString, sprak);
    QFETCH(QStringList, overskrift);
    QFETCH(QString, etikett);
    const auto o = Sett_Dommerregister_Overskrift(sprak, 3);
    // An absent heading becomes an empty list, so it can be compared with the empty row.
    const QStringList faktisk = o ? QStringList{(*o)[0], (*o)[1], (*o)[2]} : QStringList{};
    QCOMPARE(faktisk, overskrift);
    QCOMPARE(valgtDommerEtikett(sprak).value_or(QString()), etikett);
    // The headings of the match list are the same whatever the language.
    const Kamprad k = Sett_Dommerkamper_Overskrift();
    QCOMPARE(QStringList(k.begin(), k.end()), (QStringList{"Pulje", "Kamp", "Hjemmelag", "Bortelag", "Resultat"}));
}

void TestDommerregister::tomOgManglendeTabell()
{
    kvtest::TempTournament t;
    // No referee yet: nothing said, nothing to fill.
    QCOMPARE(lastDommerregister(t.state, t.messages), LastUtfall::Tom);
    QVERIFY(t.messages.shown.empty());
    t.state.db().exec(QStringLiteral("DROP TABLE Dommere"));
    // Once the table is gone, the load fails and reports it under the register's own title.
    QCOMPARE(lastDommerregister(t.state, t.messages), LastUtfall::Feilet);
    QCOMPARE(t.messages.last().title, QStringLiteral("Administrasjon Dommere"));
    QVERIFY(t.messages.last().text.startsWith(QStringLiteral("Finner ikke Tabell=Dommere!")));
}

void TestDommerregister::gammelDatabaseFaarFeltet()
{
    DommerTurnering f(QStringLiteral("English"));
    // Dropping Dommer_Nr makes the register look like one from an older database.
    f.s.db().exec(QStringLiteral("ALTER TABLE Resultater DROP COLUMN Dommer_Nr"));
    Registerfyll r = Hent_Dommere(f.s, f.msg);
    QCOMPARE(f.msg.last().title, QStringLiteral("Retrieving judges"));
    QCOMPARE(f.msg.last().text,
             QStringLiteral("Could not load judges, database was updated, try to restart this feature!"));
    QVERIFY(r.rader.empty());
    // This failure reports in English because the fixture is English. Unlike a real database
    // fault, it leaves the error flag unset, so adding referees is not blocked.
    QVERIFY(!f.s.dommer.DommerdataFeil);
    // The next opening lists them, none with a match.
    f.msg.clear();
    // The second fetch succeeds with every count at 0, so the first fetch must have put the column
    // back, empty.
    r = Hent_Dommere(f.s, f.msg);
    QVERIFY(f.msg.shown.empty());
    QCOMPARE(somTekst(r.rader), (QStringList{"7|Li, Kari|0", "42|Nordmann, Ola|0", "850|Dommer, Egen|0"}));
}

void TestDommerregister::annenFeilMerkes()
{
    DommerTurnering f;
    // A missing Resultater table is a different failure from a missing column: there are no
    // counters, the flag is set, and the message is in the fixture's Norwegian.
    f.s.db().exec(QStringLiteral("DROP TABLE Resultater"));
    const Registerfyll r = Hent_Dommere(f.s, f.msg);
    QVERIFY(!r.tellere);
    QVERIFY(f.s.dommer.DommerdataFeil);
    QCOMPARE(f.msg.last().title, QStringLiteral("Henter dommere"));
    QCOMPARE(f.msg.last().text, QStringLiteral("Kan ikke laste dommere, feil ved databasen!"));
}

void TestDommerregister::apningNullstillerFeilen()
{
    DommerTurnering f;
    // The flag is set by hand and the state is pointed at the fixture's own file, so the open can
    // be seen to clear it.
    f.s.dommer.DommerdataFeil = true;
    f.s.Katalog = f.t.dir.path() + QLatin1Char('/');
    f.s.Filnavn = QStringLiteral("Test.bcd");
    QVERIFY(Apne_Valgt_Turnering(f.s, f.msg));
    QVERIFY(!f.s.dommer.DommerdataFeil);
}

void TestDommerregister::sortering()
{
    AppState s;
    const std::vector<Registerrad> rader{
        {"12", "ola", "3"}, {"5", "Zeta", "3"}, {"800", "Ola", "10"}, {"41", "alfa", "9"}, {"7", "Ola", "3"}};
    struct Trykk {
        Registersortering s;
        int kolonne; // the grid's current column
        QStringList nr;
    };
    // From an ascending start, each press alternates; numbers compare as numbers, names
    // with case (capitals first), equal keys keep their order.
    const Trykk trykk[] = {
        {Registersortering::Nr, 2, {"5", "7", "12", "41", "800"}},
        {Registersortering::Nr, 2, {"800", "41", "12", "7", "5"}},
        {Registersortering::Navn, 1, {"800", "7", "5", "41", "12"}},
        {Registersortering::Navn, 1, {"12", "41", "5", "800", "7"}},
        {Registersortering::Kamper, 2, {"800", "41", "12", "5", "7"}},
        {Registersortering::Kamper, 2, {"12", "5", "7", "41", "800"}},
        // After a pick the keys run from the name to the count.
        {Registersortering::Kamper, 1, {"800", "41", "12", "5", "7"}},
    };
    // The presses work on one vector in turn, so each sort starts from the order the previous one
    // left.
    std::vector<Registerrad> r = rader;
    for (const Trykk& t : trykk) {
        sorterRegister(s, r, t.kolonne, t.s);
        QStringList nr;
        for (const Registerrad& x : r)
            nr << x[0];
        QCOMPARE(nr, t.nr);
    }
    // The pools compare as numbers, so pool "10" ends up last even though as text it would sort
    // before "2". The two pool-2 matches come out with 5 before 3.
    std::vector<Kamprad> k{{"2", "5", "A", "B", "1-0"}, {"10", "1", "C", "D", "2-2"}, {"2", "3", "E", "F", "0-1"},
                           {"1", "9", "G", "H", "3-3"}};
    sorterKamper(k);
    QStringList kamp;
    for (const Kamprad& x : k)
        kamp << x[1];
    QCOMPARE(kamp, (QStringList{"9", "5", "3", "1"}));
}

// The rows follow the order in which the refusals win. A missing name beats everything else: 850
// with no first name is refused for the name although 850 exists. Next comes a missing sport, then
// the 800-999 range, then the upper limit, then a duplicate.
void TestDommerregister::leggTil_data()
{
    QTest::addColumn<QString>("nr");
    QTest::addColumn<QString>("fornavn");
    QTest::addColumn<bool>("sport");
    QTest::addColumn<bool>("lasteFeil");
    QTest::addColumn<kv::LeggTilUtfall>("utfall");
    QTest::addColumn<QString>("melding");
    const QString omrade = QStringLiteral("Feil Dommernummer angitt!\rKun Dommernummer i serien 800-999 er tillatt!");
    const QString finnes = QStringLiteral("Dommernummer finnes allerede, velg nytt dommernummer !");
    const QString hoyt = QString::fromUtf8("Dommernummer for høyt, høyeste tillatte nummer er 999!");
    using U = LeggTilUtfall;
    QTest::newRow("all empty: the name first") << "" << "" << false << false << U::Avvist << "Skriv inn navn på dommer";
    QTest::newRow("a last name is no first name") << "850" << "" << true << false << U::Avvist
                                                  << "Skriv inn navn på dommer";
    QTest::newRow("no sport") << "799" << "Kari" << false << false << U::Avvist << "Velg minimum en type spill !";
    QTest::newRow("799") << "799" << "Kari" << true << false << U::AvvistNummer << omrade;
    QTest::newRow("empty number") << "" << "Kari" << true << false << U::AvvistNummer << omrade;
    QTest::newRow("no number") << "tre" << "Kari" << true << false << U::AvvistNummer << omrade;
    // A fraction fails the range check, so "1000.5" gets the range message while "1000" gets the
    // too-high one.
    QTest::newRow("a fraction") << "850.5" << "Kari" << true << false << U::AvvistNummer << omrade;
    QTest::newRow("a fraction above 999") << "1000.5" << "Kari" << true << false << U::AvvistNummer << omrade;
    QTest::newRow("1000") << "1000" << "Kari" << true << false << U::Avvist << hoyt;
    // 70000 gets the same too-high message as 1000.
    QTest::newRow("beyond 16 bits") << "70000" << "Kari" << true << false << U::Avvist << hoyt;
    QTest::newRow("850 exists") << "850" << "Kari" << true << false << U::Avvist << finnes;
    // Val reads the leading digits, so "850abc" is taken as 850 and hits the duplicate check.
    QTest::newRow("850abc reads 850") << "850abc" << "Kari" << true << false << U::Avvist << finnes;
    // After a failed load, a duplicate number is reported as a database error instead of as a
    // duplicate.
    QTest::newRow("exists after a failed load") << "850" << "Kari" << true << true << U::Avvist
                                                << "Feil ved databasen, kan ikke legge inn Dommer !";
    QTest::newRow("800") << "800" << "Kari" << true << false << U::Lagt << "";
    // The leading space is accepted, and the add goes through even though the error flag is set.
    QTest::newRow("999 after a failed load") << " 999" << "Kari" << true << true << U::Lagt << "";
}

void TestDommerregister::leggTil()
{
    QFETCH(QString, nr);
    QFETCH(QString, fornavn);
    QFETCH(bool, sport);
    QFETCH(bool, lasteFeil);
    QFETCH(kv::LeggTilUtfall, utfall);
    QFETCH(QString, melding);
    DommerTurnering f;
    f.s.dommer.DommerdataFeil = lasteFeil;
    // The row count before and after shows whether a refusal wrote anything.
    const int for_ = f.s.db().scalar(QStringLiteral("SELECT count(*) FROM Dommere")).toInt();
    // According to the checks below, the first flag ticks Boccia and the other three leave their
    // sports empty.
    QCOMPARE(Legg_Til_Dommer(f.s, f.msg, {nr, fornavn, QStringLiteral("Etter"), sport, false, false, false}), utfall);
    const int etter = f.s.db().scalar(QStringLiteral("SELECT count(*) FROM Dommere")).toInt();
    if (utfall != LeggTilUtfall::Lagt) {
        QCOMPARE(f.msg.shown.size(), size_t(1));
        QCOMPARE(f.msg.last().title, QStringLiteral("Innlegging Dommere"));
        QCOMPARE(f.msg.last().text, melding);
        QCOMPARE(f.msg.last().icon, MsgIcon::Information);
        QCOMPARE(etter, for_);
        return;
    }
    QVERIFY(f.msg.shown.empty());
    QCOMPARE(etter, for_ + 1);
    // Only the ticked sport is written, as yes; the others stay without value.
    const Row r = f.s.db().one(QStringLiteral("SELECT * FROM Dommere ORDER BY rowid DESC"));
    // The expected number goes through the same Val, so " 999" compares as 999.
    QCOMPARE(r.toInt(u"DommerNR"), int(Val(nr)));
    QCOMPARE(r.text(u"Dommer_FNavn"), fornavn);
    QCOMPARE(r.text(u"Dommer_ENavn"), QStringLiteral("Etter"));
    // A ticked sport is stored as -1.
    QCOMPARE(r.toInt(u"Dommer_Boccia"), -1);
    QVERIFY(r.isNull(u"Dommer_Curling") && r.isNull(u"Dommer_Fotball") && r.isNull(u"Dommer_Handball"));
    QVERIFY(r.isNull(u"Dommer_Kamper") && r.isNull(u"Dommer_Lag"));
}

void TestDommerregister::slett()
{
    // "Chinese " has no texts of its own, so the messages below come in English.
    DommerTurnering f(QStringLiteral("Chinese "));
    // Two rows share number 901, so that the final delete can be seen to remove both.
    kvtest::Bygger(f.t).dommer({.nr = 901, .fornavn = "Ny", .etternavn = "Dommer"}).dommer({.nr = 901, .fornavn = "To"});
    struct Tilfelle {
        bool valgt;
        int nr;
        SlettUtfall utfall;
        QString melding;
    };
    // English for a language without texts; refusals in their order.
    const Tilfelle tilfeller[] = {
        {false, 850, SlettUtfall::IkkeValgt, "No judge selected, first select a judge and try again "},
        {true, 42, SlettUtfall::Avvist,
         "You do not have permission to delete judges approved by the affiliate\rOnly custom judges in the series "
         "800-999 can be deleted!"},
        {true, -3, SlettUtfall::Avvist,
         "You do not have permission to delete judges approved by the affiliate\rOnly custom judges in the series "
         "800-999 can be deleted!"},
        {true, 850, SlettUtfall::Avvist,
         "There are registered matches with this judge\rYou must delete these matches before the judge can be "
         "deleted!"},
        {true, 902, SlettUtfall::Borte, ""},
    };
    for (const Tilfelle& t : tilfeller) {
        // Each case starts from an empty sink, so texts() holds only that case's message.
        f.msg.clear();
        QCOMPARE(Slett_Dommer(f.s, f.msg, t.valgt, t.nr), t.utfall);
        QCOMPARE(f.msg.texts(), t.melding.isEmpty() ? QStringList{} : QStringList{t.melding});
        if (!t.melding.isEmpty())
            QCOMPARE(f.msg.last().title, QStringLiteral("Delete Judge"));
    }
    // The question names the referee; No keeps him, Yes takes every row of his number.
    f.msg.clear();
    // With no answer set, the sink answers the question with something other than Yes, so the
    // referee stays and the result is Avvist.
    QCOMPARE(Slett_Dommer(f.s, f.msg, true, 901), SlettUtfall::Avvist);
    // The name in the question is "Ny Dommer", from the first 901 row.
    QCOMPARE(f.msg.last().text, QStringLiteral("Do you really want to delete Judge :901 Ny Dommer?"));
    QCOMPARE(f.msg.last().buttons, MsgButtons::YesNo);
    QCOMPARE(f.msg.last().icon, MsgIcon::Question);
    QCOMPARE(rader(f.s, 901), 2);
    f.msg.answer(MsgAnswer::Yes);
    QCOMPARE(Slett_Dommer(f.s, f.msg, true, 901), SlettUtfall::Slettet);
    QCOMPARE(rader(f.s, 901), 0);
}

void TestDommerregister::kampliste()
{
    DommerTurnering f;
    // In the fixture, referee 7 has two matches, which are the two rows printed below.
    QCOMPARE(Dommerkamper(f.s.db(), 7).size(), size_t(2));
    RecordingCanvas c;
    QVERIFY(skrivDommerutskrift(f.s, f.msg, pa(c),
                                [&](Canvas& cv) { Skriv_Dommerkamper(f.s, cv, 7, QStringLiteral("7 Li, Kari")); }));
    // Numbers below 10 one step right; the score as home, " - ", away.
    KV_COMPARE_LINES(c.lines(), QStringList({
        "page 1 A4 portrait",
        "font Arial 12",
        "text 1000,1000 \"Vårcup\"",
        "text 1000,1576 \"Kampliste for Dommer : 7 Li, Kari\"",
        "font Arial 9 underline",
        "text 1000,2152 \"Nr.\"",
        "text 1500,2152 \"Pulje\"",
        "text 2300,2152 \"Kamp\"",
        "text 3200,2152 \"Hjemmelag\"",
        "text 5800,2152 \"Bortelag\"",
        "text 8500,2152 \"Resultat\"",
        "font Arial 9",
        "text 1050,2368 \" 1 \"",
        "text 1600,2368 \" 1 \"",
        "text 2400,2368 \" 1 \"",
        "text 3200,2368 \"Alfa\"",
        "text 5800,2368 \"Beta\"",
        "text 8500,2368 \"5 - 3\"",
        "text 1050,2584 \" 2 \"",
        "text 1600,2584 \" 2 \"",
        "text 2400,2584 \" 5 \"",
        "text 3200,2584 \"Ypsilon\"",
        "text 5800,2584 \"Xenia\"",
        "text 8500,2584 \"3 - 3\"",
        "end",
    }));
}

void TestDommerregister::rapportOverDommere()
{
    // Referees are added in the order 812, 5, 900, 42, and that is the order the report prints
    // them in.
    kvtest::TempTournament t(1);
    AppState& s = t.state;
    s.TurneringNavn = QStringLiteral("Cup");
    s.TurneringSted = QStringLiteral("Moss");
    s.TurneringDato = QStringLiteral("1. mai 2026");
    kvtest::Bygger(t)
        .pulje(1, {.typeSpill = "BOCCIA"})
        .lag(1, {"A", "B"})
        .dommer({.nr = 812, .fornavn = "Siv", .etternavn = "Berg"})
        .dommer({.nr = 5, .etternavn = "Uten"})
        .dommer({.nr = 900, .fornavn = "Ingen", .etternavn = "Kamper"})
        .dommer({.nr = 42, .fornavn = "Ola"})
        .resultat(1, "A", "B", 1, 0, kvtest::TieBreak::Ingen, 42)
        .resultat(1, "B", "A", 2, 0, kvtest::TieBreak::Ingen, 5)
        .resultat(1, "A", "B", 3, 0, kvtest::TieBreak::Ingen, 42)
        .resultat(1, "B", "A", 4, 0, kvtest::TieBreak::Ingen, 812);
    RecordingCanvas c;
    QVERIFY(skrivDommerutskrift(s, t.messages, pa(c), [&](Canvas& cv) { Skriv_Dommerrapport(s, cv); }));
    // The table's order; a referee without a match left out; 5, 42 and 812
    // padded to end together; an empty name prints nothing.
    KV_COMPARE_LINES(c.lines(), QStringList({
        "page 1 A4 portrait",
        "font Arial 12",
        "text 1000,1000 \"Cup\"",
        "text 1000,1288 \"Moss\"",
        "text 1000,1576 \"1. mai 2026\"",
        "text 1000,2152 \"Dommerrapport over dømte kamper per dommer\"",
        "font Arial 9 underline",
        "text 1000,2728 \"Nr.\"",
        "text 1500,2728 \"Navn\"",
        "text 5800,2728 \"Antall kamper\"",
        "font Arial 9",
        "text 900,2944 \"812\"",
        "text 1500,2944 \"Siv\"",
        "text 2800,2944 \"Berg\"",
        "text 6200,2944 \" 1 \"",
        "text 900,3160 \"    5\"",
        "text 2800,3160 \"Uten\"",
        "text 6200,3160 \" 1 \"",
        "text 900,3376 \"  42\"",
        "text 1500,3376 \"Ola\"",
        "text 6200,3376 \" 2 \"",
        "end",
    }));
    // A language without printed texts prints the list without title and headings.
    s.Sprak = QStringLiteral("Chinese ");
    // The canvas is cleared so the second run is compared on its own.
    c.clear();
    QVERIFY(skrivDommerutskrift(s, t.messages, pa(c), [&](Canvas& cv) { Skriv_Dommerrapport(s, cv); }));
    // The title line and the three headings are missing; the tournament lines and the rows stay.
    QCOMPARE(c.texts(), (QStringList{"Cup", "Moss", "1. mai 2026", "812", "Siv", "Berg", " 1 ", "    5", "Uten", " 1 ",
                                     "  42", "Ola", " 2 "}));
}

void TestDommerregister::skriverfeil_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<int>("feil");
    QTest::addColumn<QString>("melding");
    // Norsk gets its own printer message; Dansk gets the English one.
    QTest::newRow("Norsk, a fault") << "Norsk" << int(PrinterError::Fault)
                                    << "Det er feil med skriveren eller utskrift avbrutt";
    QTest::newRow("Dansk, no printer") << "Dansk" << int(PrinterError::NotAvailable)
                                       << "There are something wrong with the printer or print has been terminated";
}

void TestDommerregister::skriverfeil()
{
    QFETCH(QString, sprak);
    QFETCH(int, feil);
    QFETCH(QString, melding);
    DommerTurnering f(sprak);
    RecordingCanvas c;
    // The canvas is set to fail with the chosen error partway through the report, after some lines
    // have already been drawn.
    c.failAt(5, feil);
    // The printout returns false and shows one message with only an OK button.
    QVERIFY(!skrivDommerutskrift(f.s, f.msg, pa(c), [&](Canvas& cv) { Skriv_Dommerrapport(f.s, cv); }));
    QCOMPARE(f.msg.texts(), QStringList{melding});
    QCOMPARE(f.msg.last().buttons, MsgButtons::Ok);
    // The job is ended: what was printed goes out.
    QCOMPARE(c.lines().last(), QStringLiteral("end"));
}

void TestDommerregister::rapportSomPdf()
{
    // The slot is skipped instead of failing when there is no pdftoppm to turn the PDF into an
    // image.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("pdftoppm (poppler-utils) is not installed: the PDF is not rendered");
    DommerTurnering f;
    const std::pair<QString, std::function<void(Canvas&)>> utskrifter[] = {
        {QStringLiteral("dommerrapport"), [&](Canvas& cv) { Skriv_Dommerrapport(f.s, cv); }},
        {QStringLiteral("kampliste"), [&](Canvas& cv) { Skriv_Dommerkamper(f.s, cv, 7, QStringLiteral("7 Li, Kari")); }},
    };
    for (const auto& [navn, utskrift] : utskrifter) {
        const QString pdf = f.t.path(navn + QStringLiteral(".pdf"));
        {
            PdfCanvas c(pdf);
            kjorUtskrift(c, utskrift);
        }
        QProcess p;
        const QString png = f.t.path(navn);
        // With -singlefile, pdftoppm writes one image to the given name plus ".png", which is the
        // name read back below; -r 80 sets the resolution.
        p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                                             QStringLiteral("-singlefile"), pdf, png});
        // The conversion may take up to 30 seconds before the slot fails.
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        const QImage bilde(png + QStringLiteral(".png"));
        QVERIFY(!bilde.isNull());
        // The rendered page goes to kvtest::bilde under the printout's name.
        kvtest::bilde(QPixmap::fromImage(bilde), navn);
    }
}

QTEST_MAIN(TestDommerregister)
#include "test_dommerregister.moc"
