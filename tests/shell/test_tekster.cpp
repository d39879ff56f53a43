// The shell's text tables and word helpers.

#include "app/appstate.h"
#include "app/tekster.h"

#include <QTest>

using namespace kv;

// Each test builds its own AppState, sets its Sprak, and runs one shell text function on it. Rows
// come from the matching _data slot, and each assertion reads the field that the function under
// test fills.
class TestTekster : public QObject {
    Q_OBJECT
private slots:
    void tableTextsByLanguage_data();
    void tableTextsByLanguage();
    void resultHeadingColumns();
    void resultMessages_data();
    void resultMessages();
    void unknownLanguageLeavesTexts();
    void firstWords_data();
    void firstWords();
};

// Only "English" and "Chinese " (with a trailing blank) expect English texts. "Chinese" without
// the blank and "Dansk" expect the Norwegian ones, the same as "Norsk". So the language match is
// exact, down to the blank.
void TestTekster::tableTextsByLanguage_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<QString>("puljeNr");
    QTest::addColumn<QString>("leggInn");
    QTest::addColumn<QString>("lagspill");
    QTest::newRow("norsk") << "Norsk" << "Pulje nr." << "Legg inn Kamp Resultater   " << "Lag spill";
    QTest::newRow("english") << "English" << "Group nr." << "Register the Match Scores   " << "Team";
    QTest::newRow("chinese blank") << "Chinese " << "Group nr." << "Register the Match Scores   " << "Team";
    QTest::newRow("chinese plain") << "Chinese" << "Pulje nr." << "Legg inn Kamp Resultater   " << "Lag spill";
    QTest::newRow("dansk") << "Dansk" << "Pulje nr." << "Legg inn Kamp Resultater   " << "Lag spill";
}

// A fresh AppState for each row keeps one row's texts from leaking into the next.
void TestTekster::tableTextsByLanguage()
{
    QFETCH(QString, sprak);
    QFETCH(QString, puljeNr);
    QFETCH(QString, leggInn);
    QFETCH(QString, lagspill);
    AppState s;
    s.Sprak = sprak;
    Sett_Tabelltekster(s);
    QCOMPARE(s.tabelltekster.TekstPuljeNr, puljeNr);
    QCOMPARE(s.tabelltekster.TekstLeggInnResultater, leggInn);
    QCOMPARE(s.tabelltekster.TekstLagspill, lagspill);
    // In every row the second entry text is expected to equal the first, whatever the language.
    QCOMPARE(s.tabelltekster.TekstInnleggingResultater2, s.tabelltekster.TekstInnleggingResultater);
}

// Sprak is left unset here, and the heading is expected in Norwegian ("Hjemmelag", "Bortelag",
// "Dommer").
void TestTekster::resultHeadingColumns()
{
    AppState s;
    Sett_Tabelltekster(s);
    const QString& no = s.tabelltekster.TekstResultatlinjeTB;
    // The heading is a fixed-width line of 150 characters, and each column is checked by its
    // character offset rather than by splitting on blanks.
    QCOMPARE(no.size(), 150);
    QCOMPARE(no.indexOf("Nr."), 4);
    QCOMPARE(no.indexOf("Hjemmelag"), 12);
    QCOMPARE(no.indexOf("Bortelag"), 61);
    QCOMPARE(no.indexOf("Resultat"), 114);
    QCOMPARE(no.indexOf("Dommer"), 132);
    QCOMPARE(no.indexOf("Tie-Break"), 141);
    // The plain heading is the tie-break heading cut before "Tie-Break". "Dommer" starts at 132
    // and is 6 characters long, so 132 + 6 = 138 keeps the referee column and drops only the
    // tie-break part.
    QCOMPARE(s.tabelltekster.TekstResultatlinje.size(), 138);
    QCOMPARE(s.tabelltekster.TekstResultatlinje, no.left(138));

    // The same state is reused, so the second call must overwrite every heading set by the first.
    s.Sprak = "English";
    Sett_Tabelltekster(s);
    const QString& en = s.tabelltekster.TekstResultatlinjeTB;
    QCOMPARE(en.size(), 150);
    QCOMPARE(en.indexOf("No."), 4);
    QCOMPARE(en.indexOf("Home Team"), 12);
    QCOMPARE(en.indexOf("Away Team"), 60);
    QCOMPARE(en.indexOf("Result"), 112);
    QCOMPARE(en.indexOf("Tie-Break"), 141);
    // The English plain heading is cut at 118. "Result" starts at 112 and has 6 letters, so it
    // ends at 118, and nothing after it is kept.
    QCOMPARE(s.tabelltekster.TekstResultatlinje, en.left(118));
}

void TestTekster::resultMessages_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<QString>("sammeLag");
    QTest::addColumn<QString>("bortelag");
    QTest::addColumn<QString>("tittel");
    // The same-team message breaks with "\r\n" and indents its second line by 10 blanks. The
    // away-team message breaks with a bare "\r" and indents by 11, so the exact whitespace is part
    // of each expected text.
    const QString ti(10, ' '), elleve(11, ' ');
    QTest::newRow("norsk") << "Norsk" << "Du har angitt samme lag 2 ganger,\r\n" + ti + "klikk OK og prøv igjen"
                           << "'Bortelag' ikke funnet i denne puljen,\r" + elleve + "Klikk OK og prøv igjen"
                           << "Innlegging Resultater!";
    QTest::newRow("english") << "English" << "You have written the same team twice,\r\n" + ti + "Click OK and try again"
                             << "'Away Team' not found in this group,\r" + elleve + "Click OK and try again"
                             << "Register Scores!";
    QTest::newRow("svensk") << "Svensk" << "Du har angivit samma lag 2 gånger,\r\n" + ti + "click OK och prova igen"
                            << "'Bortalag' finns inte i denna grupp,\r" + elleve + "click OK och prova igen"
                            << "Registrering Resultat!";
    QTest::newRow("finnish") << "Finnish"
                             << "Olet kirjoittanut samaan joukkueeseen kahdesti,\r\n" + ti + "Napsauta OK ja yritä uudelleen"
                             << "'Vierasjoukkue' ei ole tässä ryhmässä,\r" + elleve + "Napsauta OK ja yritä uudelleen"
                             << "Rekisteröintitulos!";
    QTest::newRow("dansk") << "Dansk" << "Du har angitt samme hold 2 ganger,\r\n" + ti + "klikk OK og prøv igen"
                           << "'Bortelag' ikke funnet i denne puljen,\r" + elleve + "Klikk OK og prøv igen"
                           << "Indlegging Resultater!";
}

// Only three of the result messages are checked per language, but each row covers all three.
void TestTekster::resultMessages()
{
    QFETCH(QString, sprak);
    QFETCH(QString, sammeLag);
    QFETCH(QString, bortelag);
    QFETCH(QString, tittel);
    AppState s;
    s.Sprak = sprak;
    Sett_Resultatmeldinger(s);
    QCOMPARE(s.resultatmeldinger.MeldingSammeLag, sammeLag);
    QCOMPARE(s.resultatmeldinger.MeldingBortelagIkkeFunnet, bortelag);
    QCOMPARE(s.resultatmeldinger.MeldingTittelInnlegging, tittel);
}

// An unknown language is expected to leave the texts from the previous call in place, here the
// English ones, rather than reset them to Norwegian.
void TestTekster::unknownLanguageLeavesTexts()
{
    AppState s;
    s.Sprak = "English";
    Sett_Tabelltekster(s);
    Sett_Resultatmeldinger(s);
    s.Sprak = "Klingon";
    Sett_Tabelltekster(s);
    Sett_Resultatmeldinger(s);
    QCOMPARE(s.tabelltekster.TekstLag, QStringLiteral("Team"));
    QCOMPARE(s.resultatmeldinger.MeldingIngenLag, QStringLiteral("No teams/players are selected!"));
    // The refusal: English for English and "Chinese ", Norwegian for the rest.
    const std::pair<const char*, const char*> apne[] = {
        {"Norsk", "Du må åpne en Turnering først!"},      {"Dansk", "Du må åpne en Turnering først!"},
        {"Svensk", "Du må åpne en Turnering først!"},     {"Finnish", "Du må åpne en Turnering først!"},
        {"Klingon", "Du må åpne en Turnering først!"},    {"English", "You have to open a Tournament first!"},
        {"Chinese ", "You have to open a Tournament first!"}};
    // The same state is reused across entries, so each call must overwrite TekstApneTurnering. The
    // literals are decoded as UTF-8 because they contain "å".
    for (const auto& [sprak, tekst] : apne) {
        s.Sprak = sprak;
        Melding_Apne_Turnering(s);
        QCOMPARE(s.TekstApneTurnering, QString::fromUtf8(tekst));
    }
}

// Each word helper cuts at blanks. In "KAMPOPPSETT  -  Pulje :  2" the two blanks after the first
// word leave an empty second word, so the two-word result is "KAMPOPPSETT " with one trailing
// blank. With " A B" the first word is empty and the first two words are " A".
void TestTekster::firstWords_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("ett");
    QTest::addColumn<QString>("to");
    QTest::newRow("caption") << "KAMPOPPSETT  -  Pulje :  2" << "KAMPOPPSETT" << "KAMPOPPSETT ";
    QTest::newRow("two words") << "RESULTAT-TABEL Pulje 1" << "RESULTAT-TABEL" << "RESULTAT-TABEL Pulje";
    QTest::newRow("one word") << "ENDRING" << "ENDRING" << "ENDRING";
    QTest::newRow("empty") << "" << "" << "";
    QTest::newRow("leading blank") << " A B" << "" << " A";
}

// Both helpers return their result and also leave it in s.ForsteOrd. The second call overwrites
// what the first stored.
void TestTekster::firstWords()
{
    QFETCH(QString, tekst);
    QFETCH(QString, ett);
    QFETCH(QString, to);
    AppState s;
    QCOMPARE(Hent_Forste_Ord(s, tekst), ett);
    QCOMPARE(s.ForsteOrd, ett);
    QCOMPARE(Hent_To_Forste_Ord(s, tekst), to);
    QCOMPARE(s.ForsteOrd, to);
}

QTEST_MAIN(TestTekster)
#include "test_tekster.moc"
