// The result window driven through its named controls: the standings of a
// pool, the entry of results with their checks and messages, the referee of a
// result, volleyball sets, the results list and the clipboard copies.

#include "database/database.h"
#include "app/appstate.h"
#include "entry/ui/deflag.h"
#include "app/tournamentfile.h"
#include "shell/pulje.h"
#include "shell/ui/hovedmeny2.h"
#include "standings/resultatinnlegging.h"
#include "standings/standings.h"
#include "standings/ui/frmserietabell.h"
#include "support/fixtures.h"
#include "support/gui.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

using namespace kv;
using kvtest::TempTournament;
using kvtest::bilde;
using kvtest::tekster;
using kvtest::velg;

namespace {

// Sets the pool's type of game, tie-break flag and class, then adds each team to SerieTabell with
// running numbers 1, 2, 3… and every counter at zero. Those running numbers give the order the
// window shows before any result is stored. The pool's PuljeData row must already exist, since an
// UPDATE of a missing row changes nothing.
void lagPulje(AppState& s, int pulje, const QStringList& lag, const QString& typeSpill, bool tieBreak = false,
              const QString& klasse = QStringLiteral("Senior"))
{
    s.db().exec(QStringLiteral("UPDATE PuljeData SET TypeSpill=?, Tie_Break=?, Klasse=?, Opsjon='Lagspill' WHERE PuljeNr=?"),
                {typeSpill, tieBreak, klasse, pulje});
    int nr = 1;
    for (const QString& l : lag)
        s.db().exec(QStringLiteral("INSERT INTO SerieTabell (Pulje, Nr, Lag, Kamper, Seire, Uavgjort, Tap, HPoeng, "
                                   "BPoeng, Poeng) VALUES (?, ?, ?, 0, 0, 0, 0, 0, 0, 0)"),
                    {pulje, nr++, l});
}

// Adds one referee with the given Boccia and curling marks; handball and football are always 0.
// The lookups below find a referee only for the pool's own sport: the curling referee 20 is
// refused in the Boccia pool.
void lagDommer(AppState& s, int nr, const QString& fornavn, const QString& etternavn, bool boccia, bool curling = false)
{
    s.db().exec(QStringLiteral("INSERT INTO Dommere (DommerNR, Dommer_FNavn, Dommer_ENavn, Dommer_Boccia, "
                               "Dommer_Curling, Dommer_Handball, Dommer_Fotball) VALUES (?, ?, ?, ?, ?, 0, 0)"),
                {nr, fornavn, etternavn, boccia, curling});
}

// Sets the active pool and then reads the pool settings, in that order. An open window does not
// follow this by itself; the tests refresh it with puljeByttet or aktiver.
void brukPulje(AppState& s, int pulje)
{
    s.AktivPulje = pulje;
    lesPuljeInnstillinger(s);
}

// Stores a result through registrerResultat without going through the window, with any message
// going to the tournament's script. A tb of 'H' or 'B' marks the home or the away team as
// tie-break winner, and any other value marks none. An empty dommer stores no referee, and the
// results list then shows an empty referee cell for that result.
bool lagre(TempTournament& t, const QString& h, const QString& b, const QString& hp, const QString& bp, char tb = 0,
           const QString& dommer = {})
{
    return registrerResultat(t.state, t.messages, Kampresultat{h, b, hp, bp, tb == 'H', tb == 'B', dommer}, {});
}

// Returns one column's texts from row fra on. The default of 1 skips the heading row of the
// standings and referee grids; 0 is used for the results grid, which has no heading row. A cell
// without an item gives an empty string, so the list always holds one entry per row.
QStringList kolonne(const QTableWidget* g, int kol, int fra = 1)
{
    QStringList out;
    for (int r = fra; r < g->rowCount(); ++r)
        out.append(g->item(r, kol) ? g->item(r, kol)->text() : QString());
    return out;
}

// Picks the two teams and types the scores.
void angi(frmSerieTabell& w, const QString& h, const QString& b, const QString& hp, const QString& bp)
{
    // Option1 sends the first pick to the home box, and that pick moves the choice on to the away
    // box, so the second pick fills it. The scores are set after the picks because a pick writes
    // its own "0" into the score box, as the "0-0" after two picks shows.
    w.Option1->setChecked(true);
    velg(w.List1, h);
    velg(w.List1, b);
    w.Text3->setText(hp);
    w.Text4->setText(bp);
}

// Types the text key by key; a character without a key of its own comes as
// the text of a key event, as an input method gives it.
void tast(QWidget* w, const QString& tekst)
{
    // QTest::keyClick takes a plain char, so only characters below 128 can go through it as real
    // key presses.
    for (QChar c : tekst) {
        if (c.unicode() < 128)
            QTest::keyClick(w, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Reads the first value of the query as an int. A NULL, which sum() gives over no rows, reads as
// 0.
int antall(const AppState& s, const char* sql)
{
    return s.db().scalar(QString::fromLatin1(sql)).toInt();
}

// A tournament whose pool 1 is a Boccia pool with tie-break of four teams,
// pool 2 a volleyball pool of four, and three Boccia referees and one curler.
struct Turnering {
    // t is declared first, so it is built before s and msg bind to its state and its message
    // script; the order of these three members must stay as it is.
    TempTournament t;
    AppState& s = t.state;
    kvtest::ScriptedMessages& msg = t.messages;
    // The language is set before any pool or referee is made. brukPulje(1) comes last, so the
    // state holds pool 1 with its Boccia tie-break settings when a window is built on it.
    explicit Turnering(const QString& sprak = QStringLiteral("Norsk"))
    {
        s.Sprak = sprak;
        lagPulje(s, 1, {"Alfa", "Beta", "Gamma", "Delta"}, "BOCCIA", true);
        lagPulje(s, 2, {"Xenia", "Ypsilon", "Zeta", "Omega"}, "VOLLEYBALL", false, "Junior");
        lagDommer(s, 12, "Per", "Hansen", true);
        lagDommer(s, 14, "Kari", "Olsen", true);
        lagDommer(s, 15, "Ola", "Hansen", true);
        lagDommer(s, 20, "Curt", "Curl", false, true);
        brukPulje(s, 1);
    }
};

} // namespace

// Each slot whose name ends in _data fills the rows that Qt Test then runs the slot of the same
// name with. Every row builds a fresh Turnering, so no test sees another's results.
class TestFrmSerieTabell : public QObject {
    Q_OBJECT
private slots:
    void showsTheStandingsInTheLanguage_data();
    void showsTheStandingsInTheLanguage();
    void refusalsWithExactTexts_data();
    void refusalsWithExactTexts();
    void typedScoresMustBeWholeNumbers_data();
    void typedScoresMustBeWholeNumbers();
    void pickListsWorkByKeysAndAssistiveTechnology();
    void storedResultRefreshesAndResets();
    void everyNumberShowsWholeInItsColumn();
    void aPairWithAResultAsksFirst_data();
    void aPairWithAResultAsksFirst();
    void refereeLookupsAndSorting();
    void refereeChoiceEndsWithTheGridRefill_data();
    void refereeChoiceEndsWithTheGridRefill();
    void enterKeyLooksUpThenRegisters();
    void storeButtonLooksUpTheTypedReferee_data();
    void storeButtonLooksUpTheTypedReferee();
    void tabFollowsTheReadingOrder_data();
    void tabFollowsTheReadingOrder();
    void aResultIsEnteredByKeyboardAlone();
    void volleyballSetCount_data();
    void volleyballSetCount();
    void volleyballResultAndPoolSwitch();
    void resultsListAndClipboardCopies();
    void closeAsksAboutAnUnstoredEntry();
    void mainWindowCommandsOpenTheWindow();
    void typeOfGameStoredInTeamEntryReachesTheWindow();
    void aNewUserEntersTwoPools();
    void configurationReachesTheOpenWindow();
    void followsChangesMadeElsewhere();
};

// Each row gives the language, the expected window title, the heading row of the standings, the
// exit button text and the result button text. The Chinese language name carries a trailing blank,
// which the picture name trims. Its headings mix the English names with the Norwegian TB-S and
// TB-T, and its exit text names both languages.
void TestFrmSerieTabell::showsTheStandingsInTheLanguage_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<QString>("tittel");
    QTest::addColumn<QStringList>("overskrift");
    QTest::addColumn<QString>("ferdig");
    QTest::addColumn<QString>("resultatknapp");
    QTest::newRow("Norsk") << "Norsk" << "SerieTabell - Pulje: 1 - Klasse: Senior"
                           << QStringList{"PL", "Lag", "Kamper", "Seire", "Uavgjort", "Tap", "+P", "-P", "+/-",
                                          "Poeng", "*", "TB-S", "TB-T"}
                           << "Ferdig" << "Legg inn Kamp Resultater   ";
    QTest::newRow("English") << "English" << "SerieTabell - Group: 1 - Class: Senior"
                             << QStringList{"PL", "Team", "Matches", "Wins", "Draws", "Losses", "+Score", "-Score",
                                            "+/-", "Points", "*", "TB-W", "TB-L"}
                             << "EXIT" << "Register the Match Scores   ";
    QTest::newRow("Chinese") << "Chinese " << "SerieTabell - Group: 1 - Class: Senior"
                             << QStringList{"PL", "Team", "Matches", "Wins", "Draws", "Losses", "+Score", "-Score",
                                            "+/-", "Points", "*", "TB-S", "TB-T"}
                             << "Ferdig / Exit" << "Register the Match Scores   ";
}

void TestFrmSerieTabell::showsTheStandingsInTheLanguage()
{
    QFETCH(QString, sprak);
    QFETCH(QString, tittel);
    QFETCH(QStringList, overskrift);
    QFETCH(QString, ferdig);
    QFETCH(QString, resultatknapp);
    Turnering tu(sprak);
    frmSerieTabell w(tu.s, tu.msg);
    w.show();
    // Before any result the teams stand in their running-number order.
    QCOMPARE(tekster(w.List1), (QStringList{"Alfa", "Beta", "Gamma", "Delta"}));
    // The team list opens at 11 points; the refill after a result stored through the window sets
    // it to 12, as checked at the end.
    QCOMPARE(w.List1->font().pointSize(), 11);

    // Alfa beats Beta 3-1, and Gamma draws 2-2 with Delta with the tie-break going to Delta. Both
    // are stored past the window, so only aktiver brings them into it.
    QVERIFY(lagre(tu.t, "Alfa", "Beta", "3", "1"));
    QVERIFY(lagre(tu.t, "Gamma", "Delta", "2", "2", 'B'));
    // Two activations in a row must give the same grid as one; the expectations below hold after
    // the second.
    w.aktiver();
    w.aktiver();
    QCOMPARE(w.windowTitle(), tittel);
    bilde(w, QStringLiteral("frmSerieTabell_%1").arg(sprak.trimmed()));
    QCOMPARE(kvtest::rad(w.MSFlexGrid1, 0), overskrift);
    QVERIFY(w.MSFlexGrid1->item(0, 11)->font().bold());
    // Alfa has one win at 3-1, a difference of 2 and 3 points. Delta's draw won on tie-break gives
    // 3 points and a 1 under TB-S; Gamma's draw lost on tie-break gives 0 points and a 1 under
    // TB-T. Beta's loss gives -2 and 0 points. Delta ranks above Gamma on the same score.
    QCOMPARE(kvtest::rad(w.MSFlexGrid1, 1), (QStringList{"1", "Alfa", "1", "1", "0", "0", "3", "1", "2", "3", "", "", ""}));
    QCOMPARE(kvtest::rad(w.MSFlexGrid1, 2), (QStringList{"2", "Delta", "1", "0", "1", "0", "2", "2", "0", "3", "", "1", ""}));
    QCOMPARE(kvtest::rad(w.MSFlexGrid1, 3), (QStringList{"3", "Gamma", "1", "0", "1", "0", "2", "2", "0", "0", "", "", "1"}));
    QCOMPARE(kvtest::rad(w.MSFlexGrid1, 4), (QStringList{"4", "Beta", "1", "0", "0", "1", "1", "3", "-2", "0", "", "", ""}));
    // The team list follows the standings order, not the running numbers.
    QCOMPARE(tekster(w.List1), (QStringList{"Alfa", "Delta", "Gamma", "Beta"}));
    QCOMPARE(w.SSCommand1->text(), ferdig);
    QCOMPARE(w.C_Resultat->text(), resultatknapp);
    // A Boccia tie-break pool shows the options for the tie-break winner and hides the volleyball
    // set frame and its button.
    QVERIFY(w.Option3->isVisible() && w.Option4->isVisible());
    QVERIFY(!w.F_VolleyBall->isVisible() && !w.C_VisSetRes->isVisible());
    // The referee boxes, the referee grid, its buttons and the required box show only in
    // Norwegian, and only there does the box start ticked.
    const bool norsk = sprak == "Norsk";
    for (QWidget* c : std::initializer_list<QWidget*>{w.Text5, w.Text6, w.Label9, w.MSFlexGrid3, w.SSCommand2,
                                                       w.SSCommand5, w.Check1})
        QCOMPARE(c->isVisible(), norsk);
    QCOMPARE(w.Check1->isChecked(), norsk);
    // The referee requirement of the configuration locks the box.
    QVERIFY(!w.Check1->isEnabled());
    // Clearing the requirement reaches the window only through the next aktiver.
    tu.s.konfig.DommerPaakrevd = false;
    w.aktiver();
    QVERIFY(w.Check1->isEnabled());

    // A result stored through the window: the refill's tie-break headings.
    w.Check1->setChecked(false);
    angi(w, "Beta", "Gamma", "1", "0");
    w.C_Resultat->click();
    // The refill that follows a store writes its own tie-break heading: with an underscore, not
    // bold, and either Norwegian or English, so the Chinese row expects TB_W.
    QCOMPARE(w.MSFlexGrid1->item(0, 11)->text(), norsk ? QStringLiteral("TB_S") : QStringLiteral("TB_W"));
    QVERIFY(!w.MSFlexGrid1->item(0, 11)->font().bold());
    QCOMPARE(w.List1->font().pointSize(), 12);
    // With four teams, Teller stands at 5 after the refill.
    QCOMPARE(tu.s.Teller, 5);
}

// Each case gives the setup number that provokes it, the Norwegian and the English text, the icon,
// whether the message carries the entry's title, and whether the score arrows and the home score
// are reset afterwards.
void TestFrmSerieTabell::refusalsWithExactTexts_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<int>("oppsett");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("ikon");
    QTest::addColumn<bool>("medTittel");
    QTest::addColumn<bool>("pilerNullstilt");
    // Kept as ints because the QFETCH columns are int and are compared as such.
    const int advarsel = int(MsgIcon::Warning), sporsmal = int(MsgIcon::Question);
    struct Sak { int oppsett; const char* no; const char* en; int ikon; bool tittel; bool nullstilt; };
    // The texts must match whole, down to their \r\n and \r breaks and their runs of blanks.
    const Sak saker[] = {
        {0, "Ingen lag er angitt!", "No teams/players are selected!", advarsel, false, true},
        {1, "Kun ett lag er angitt!,\r\nKlikk OK og prøv igjen!", "Only one team/player is selected!,\r\nClick OK and try again!",
         sporsmal, true, true},
        {2, "Du har angitt samme lag 2 ganger,\r\n          klikk OK og prøv igjen",
         "You have written the same team twice,\r\n          Click OK and try again", sporsmal, true, true},
        {3, "'Hjemmelag' ikke funnet i denne puljen,\r          Klikk OK og prøv igjen",
         "'Home Team' not found in this group,\r          Click OK and try again", sporsmal, true, false},
        {4, "'Bortelag' ikke funnet i denne puljen,\r           Klikk OK og prøv igjen",
         "'Away Team' not found in this group,\r           Click OK and try again", sporsmal, true, false},
        {5, "OBS, du må velge DOMMER først!!!", "OBS, you have to choose a referee first!!!", advarsel, false, false},
        {6, "OBS - Tie-Break skal avgjøre kampen!\r\nMarker vinner av Tie-Break til høyre\n\nNår du er klar - Trykk Legg inn Resultat - på nytt",
         "OBS - Tie-Break will decide the winner!\r\nMark the winner of Tie-Break to the wright\n\nWhen done - Click Register Result - again",
         advarsel, false, false},
        {7, "Resultatet må være et tall fra 0 til 32767!", "The score must be a number from 0 to 32767!", advarsel, true, false},
        {8, "Resultatet må være et tall fra 0 til 32767!", "The score must be a number from 0 to 32767!", advarsel, true, false},
    };
    // Row names by setup number, in the same order as saker.
    const char* navn[] = {"no teams", "one team", "same team", "home not in pool", "away not in pool",
                          "no referee", "tie-break unmarked", "score too high", "negative score"};
    // Every case runs once per language, giving eighteen rows named like "one team English";
    // fromUtf8 keeps the Norwegian letters intact.
    for (const Sak& k : saker)
        for (const char* sprak : {"Norsk", "English"})
            QTest::addRow("%s %s", navn[k.oppsett], sprak)
                << QString::fromLatin1(sprak) << k.oppsett
                << QString::fromUtf8(QByteArray(sprak) == "Norsk" ? k.no : k.en) << k.ikon << k.tittel << k.nullstilt;
}

void TestFrmSerieTabell::refusalsWithExactTexts()
{
    QFETCH(QString, sprak);
    QFETCH(int, oppsett);
    QFETCH(QString, tekst);
    QFETCH(int, ikon);
    QFETCH(bool, medTittel);
    QFETCH(bool, pilerNullstilt);
    Turnering tu(sprak);
    frmSerieTabell w(tu.s, tu.msg);
    w.show();
    // Up to the referee check no referee is chosen, and the pool's teams from
    // the home check on play an unmarked tie-break draw: each entry fails its
    // own check and every later one, so the first in order must speak.
    w.Check1->setChecked(oppsett <= 5);
    switch (oppsett) {
    case 0: break;
    // Only the home team is picked, so the entry holds one team.
    case 1: w.Option1->setChecked(true); velg(w.List1, "Alfa"); break;
    // Alfa is picked twice, so home and away are the same team.
    case 2: angi(w, "Alfa", "Alfa", "1", "2"); break;
    // The pool's row now reads 'alfa', so the picked 'Alfa' no longer matches it: the check
    // against the pool's teams tells the two cases apart.
    case 3: angi(w, "Alfa", "Beta", "2", "2"); tu.s.db().exec("UPDATE SerieTabell SET Lag='alfa' WHERE Lag='Alfa'"); break;
    // A trailing blank in the stored name is enough for the away team not to match.
    case 4: angi(w, "Alfa", "Beta", "2", "2"); tu.s.db().exec("UPDATE SerieTabell SET Lag='Beta ' WHERE Lag='Beta'"); break;
    case 5: angi(w, "Alfa", "Beta", "2", "2"); break;
    // "02" reads as 2, which makes a 2-2 draw in the tie-break pool with no winner marked.
    case 6: angi(w, "Alfa", "Beta", "2", "02"); break;
    // 40000 lies above the 32767 limit and -1 below 0, so both setups get the range message.
    case 7: angi(w, "Alfa", "Beta", "40000", "2"); break;
    case 8: angi(w, "Alfa", "Beta", "3", "-1"); break;
    }
    // An empty home score is filled with 5, so the first two setups fail on their teams rather
    // than on the score.
    w.Text3->setText(w.Text3->text().isEmpty() ? QStringLiteral("5") : w.Text3->text());
    // Kept to show that a refusal from the home check on leaves the typed scores as they were.
    const QString h3 = w.Text3->text(), h4 = w.Text4->text();
    w.C_Resultat->click();

    // Exactly one message: the first failing check stops the store.
    QCOMPARE(tu.msg.shown.size(), size_t(1));
    QCOMPARE(tu.msg.last().text, tekst);
    QCOMPARE(int(tu.msg.last().icon), ikon);
    QCOMPARE(tu.msg.last().title, medTittel ? (sprak == "Norsk" ? QStringLiteral("Innlegging Resultater!")
                                                                : QStringLiteral("Register Scores!"))
                                            : QString());
    // Only the one-team and the same-team refusals beep, and only once.
    QCOMPARE(tu.msg.beeps, oppsett == 1 || oppsett == 2 ? 1 : 0);
    QCOMPARE(antall(tu.s, "SELECT count(*) FROM Resultater"), 0);
    QCOMPARE(antall(tu.s, "SELECT sum(Kamper) FROM SerieTabell"), 0);
    // The team refusals reset both score arrows to 0 and the home score to "0"; every later
    // refusal keeps the scores and the home team.
    if (pilerNullstilt) {
        QCOMPARE(w.FlatScrollBar1->value(), 0);
        QCOMPARE(w.VScroll1->value(), 0);
        QCOMPARE(w.Text3->text(), QStringLiteral("0"));
    } else {
        QCOMPARE(w.Text3->text(), h3);
        QCOMPARE(w.Text4->text(), h4);
        QVERIFY(!w.Text1->text().isEmpty());
    }
}

// poeng is the value the text must parse to, or -1 for any text that must be refused.
void TestFrmSerieTabell::typedScoresMustBeWholeNumbers_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("poeng"); // -1: refused
    QTest::newRow("letters") << "abc" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("blanks only") << "   " << -1;
    QTest::newRow("exponent") << "1e3" << -1;
    QTest::newRow("decimal comma") << "5,5" << -1;
    QTest::newRow("decimal point") << "3.9" << -1;
    QTest::newRow("blank between digits") << "1 2" << -1;
    QTest::newRow("trailing letters") << "7abc" << -1;
    QTest::newRow("400 digits") << QString(400, u'9') << -1;
    QTest::newRow("above the range") << "32768" << -1;
    // "-0" is refused although its value is zero; a sign is refused either way, as "+5" shows as
    // well.
    QTest::newRow("negative") << "-0" << -1;
    QTest::newRow("plus sign") << "+5" << -1;
    // A digit from another script is refused, even though it is a digit.
    QTest::newRow("other digits") << QString::fromUtf8("٣") << -1;
    QTest::newRow("zero") << "0" << 0;
    // Blanks around the number are dropped and leading zeros are read away: " 7 " gives 7 and
    // "0012" gives 12.
    QTest::newRow("outer blanks") << " 7 " << 7;
    QTest::newRow("leading zeros") << "0012" << 12;
    // 32767 is the largest value accepted; 32768 is the first one refused.
    QTest::newRow("largest") << "32767" << 32767;
}

// Scores typed with the keys: anything but a whole number from 0 to 32767 is
// refused with the range message and nothing is stored.
void TestFrmSerieTabell::typedScoresMustBeWholeNumbers()
{
    QFETCH(QString, tekst);
    QFETCH(int, poeng);
    // lesPoengsum is checked on its own first; the same text then goes through the window's keys.
    QCOMPARE(lesPoengsum(tekst), poeng < 0 ? std::nullopt : std::optional<int>(poeng));

    Turnering tu;
    frmSerieTabell w(tu.s, tu.msg);
    w.show();
    w.Check1->setChecked(false);
    // Takes a snapshot of every SerieTabell row, with NULL written out, so that a refusal must
    // leave the table unchanged value for value and not just in its counts.
    const auto tabell = [&] {
        QStringList rader;
        for (const Row& r : tu.s.db().query("SELECT * FROM SerieTabell ORDER BY rowid")) {
            QStringList c;
            for (const QVariant& v : r.values())
                c.append(v.isNull() ? QStringLiteral("null") : v.toString());
            rader.append(c.join('|'));
        }
        return rader;
    };
    const QStringList før = tabell();
    w.Option1->setChecked(true);
    velg(w.List1, "Alfa");
    velg(w.List1, "Beta");
    // Typed over the score the pick put there; the away score is typed too.
    w.Text3->selectAll();
    QTest::keyClick(w.Text3, Qt::Key_Backspace);
    tast(w.Text3, tekst);
    // The box keeps any text as typed; the check comes only when the result is stored.
    QCOMPARE(w.Text3->text(), tekst);
    w.Text4->selectAll();
    QTest::keyClicks(w.Text4, "1");
    w.C_Resultat->click();

    if (poeng < 0) {
        // Only the range message is expected, in Norwegian because the tournament uses the default
        // language.
        QCOMPARE(tu.msg.texts(), QStringList{QString::fromUtf8("Resultatet må være et tall fra 0 til 32767!")});
        QCOMPARE(tu.msg.last().title, QStringLiteral("Innlegging Resultater!"));
        QCOMPARE(antall(tu.s, "SELECT count(*) FROM Resultater"), 0);
        QCOMPARE(tabell(), før);
        // After a refusal the entry stays: the home team and the typed text remain.
        QCOMPARE(w.Text1->text(), QStringLiteral("Alfa"));
        QCOMPARE(w.Text3->text(), tekst);
    } else {
        QCOMPARE(tu.msg.texts(), QStringList{});
        const Row r = tu.s.db().one("SELECT HPoeng, BPoeng FROM Resultater");
        // An accepted value reaches both Resultater and Alfa's HPoeng in the standings.
        QCOMPARE(r.toInt(u"HPoeng"), poeng);
        QCOMPARE(r.toInt(u"BPoeng"), 1);
        QCOMPARE(tu.s.db().one("SELECT HPoeng FROM SerieTabell WHERE Lag='Alfa'").toInt(u"HPoeng"), poeng);
    }
    // The database must still pass its integrity check after either path.
    QCOMPARE(tu.s.db().scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
}

// The team list and the referee grid pick by the keys (arrows, then Enter or
// space) as by a click, and the team list also by the toggle action that
// assistive technology offers on a list entry. The arrows alone pick nothing.
void TestFrmSerieTabell::pickListsWorkByKeysAndAssistiveTechnology()
{
    Turnering tu;
    frmSerieTabell w(tu.s, tu.msg);
    w.show();
    // Key events reach the list only when its window is active.
    QApplication::setActiveWindow(&w);
    w.List1->setFocus();
    // Two Downs move from Alfa to Gamma without picking anything, so the home box stays empty.
    QTest::keyClick(w.List1, Qt::Key_Down);
    QTest::keyClick(w.List1, Qt::Key_Down);
    QVERIFY(w.Text1->text().isEmpty());
    // Return picks the current team, Gamma, and moves the choice on to the away box.
    QTest::keyClick(w.List1, Qt::Key_Return);
    QCOMPARE(w.Text1->text(), w.List1->currentItem()->text());
    QVERIFY(w.Option2->isChecked());
    // Down moves to Delta, which Space then picks.
    QTest::keyClick(w.List1, Qt::Key_Down);
    QVERIFY(w.Text2->text().isEmpty());
    QTest::keyClick(w.List1, Qt::Key_Space);
    QCOMPARE(w.Text2->text(), w.List1->currentItem()->text());
    QCOMPARE(w.Text1->text() + '-' + w.Text2->text(), QStringLiteral("Gamma-Delta"));
    // Picking a team puts "0" in its score box.
    QCOMPARE(w.Text3->text() + '-' + w.Text4->text(), QStringLiteral("0-0"));
    QVERIFY(tu.msg.shown.empty());

    // The toggle action on an entry that is not the current one.
    w.Option1->setChecked(true);
    // Through the accessibility interface the list has one child per team, with Beta at index 1.
    QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(w.List1);
    QVERIFY(liste && liste->childCount() == 4);
    QAccessibleInterface* beta = liste->child(1);
    QCOMPARE(beta->text(QAccessible::Name), QStringLiteral("Beta"));
    QVERIFY(beta->actionInterface());
    QVERIFY(beta->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    // Toggling Beta, which is not the current entry, picks it as home and moves the choice to
    // away. Toggling Alfa then fills the away box.
    beta->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(w.Text1->text(), QStringLiteral("Beta"));
    QVERIFY(w.Option2->isChecked());
    liste->child(0)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(w.Text1->text() + '-' + w.Text2->text(), QStringLiteral("Beta-Alfa"));

    // A drag with the mouse across the list picks nothing on its way.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.Option1->setChecked(true);
    auto midt = [&](int rad) { return w.List1->visualItemRect(w.List1->item(rad)).center(); };
    // Pressed on Delta, moved over Gamma and Beta and released on Beta: the boxes stay Beta-Alfa
    // and the choice stays on home.
    QTest::mousePress(w.List1->viewport(), Qt::LeftButton, {}, midt(3));
    QTest::mouseMove(w.List1->viewport(), midt(2));
    QTest::mouseMove(w.List1->viewport(), midt(1));
    QTest::mouseRelease(w.List1->viewport(), Qt::LeftButton, {}, midt(1));
    QCOMPARE(w.Text1->text() + '-' + w.Text2->text(), QStringLiteral("Beta-Alfa"));
    QVERIFY(w.Option1->isChecked());

    // The referee grid: the arrows move to a row, Enter or space takes its referee.
    w.MSFlexGrid3->setFocus();
    // Row 0 is the heading. Two Downs reach row 2, which is referee 14, since the numbers stand in
    // ascending order.
    w.MSFlexGrid3->setCurrentCell(0, 0);
    QTest::keyClick(w.MSFlexGrid3, Qt::Key_Down);
    QTest::keyClick(w.MSFlexGrid3, Qt::Key_Down);
    QVERIFY(w.Text6->text().isEmpty());
    // Return fills the number and the name and marks a referee as chosen.
    QTest::keyClick(w.MSFlexGrid3, Qt::Key_Return);
    QCOMPARE(w.Text6->text() + ' ' + w.Text5->text(), QStringLiteral("14 Kari Olsen"));
    QVERIFY(tu.s.resultat.DommerValgt);
    // Down moves to row 3, referee 15, which Space then picks.
    QTest::keyClick(w.MSFlexGrid3, Qt::Key_Down);
    QTest::keyClick(w.MSFlexGrid3, Qt::Key_Space);
    QCOMPARE(w.Text6->text(), QStringLiteral("15"));
    QVERIFY(tu.msg.shown.empty());
    // The picks register as the clicks do.
    w.Text3->setText(QStringLiteral("2"));
    w.C_Resultat->click();
    QVERIFY(tu.msg.shown.empty());
    QCOMPARE(antall(tu.s, "SELECT count(*) FROM Resultater WHERE HLag='Beta' AND BLag='Alfa' AND Dommer_Nr=15"), 1);
}

void TestFrmSerieTabell::storedResultRefreshesAndResets()
{
    Turnering tu;
    frmSerieTabell w(tu.s, tu.msg);
    w.show();
    // The referee from the grid, the tie-break draw refused until its winner is marked.
    velg(w.MSFlexGrid3, 3);
    QCOMPARE(w.Text5->text(), QStringLiteral("Ola Hansen"));
    QCOMPARE(w.Text6->text(), QStringLiteral("15"));
    // Gamma 2-2 Alfa: the first click brings the one tie-break message, Option3 then names Gamma
    // as winner, and the second click stores without a second message.
    angi(w, "Gamma", "Alfa", "2", "2");
    w.C_Resultat->click();
    QCOMPARE(tu.msg.shown.size(), size_t(1));
    w.Option3->setChecked(true);
    w.C_Resultat->click();
    QCOMPARE(tu.msg.shown.size(), size_t(1));

    const Row r = tu.s.db().one("SELECT * FROM Resultater");
    // The stored row holds TB-H for a tie-break won at home and the referee's number 15.
    QCOMPARE(r.text(u"HLag") + r.text(u"BLag") + r.text(u"TieBreak") + r.text(u"Dommer_Nr"),
             QStringLiteral("GammaAlfaTB-H15"));
    // Gamma now leads with 3 points and a tie-break win; the last column is left out of the
    // comparison.
    QCOMPARE(kvtest::rad(w.MSFlexGrid1, 1).mid(0, 12),
             (QStringList{"1", "Gamma", "1", "0", "1", "0", "2", "2", "0", "3", "", "1"}));
    QCOMPARE(tekster(w.List1).first(), QStringLiteral("Gamma"));
    // The entry is reset for the next result, and the referee is used up.
    for (QLineEdit* t : {w.Text1, w.Text2, w.Text3, w.Text4, w.Text5, w.Text6})
        QVERIFY(t->text().isEmpty());
    QVERIFY(w.Option1->isChecked());
    QVERIFY(!tu.s.resultat.DommerValgt);
    QVERIFY(tu.s.SeriedataEndret);
    // The results grid is not filled while the entry is shown.
    QCOMPARE(w.MSFlexGrid2->rowCount(), 0);
    // The third column of the referee grid counts the results each referee holds: 15 now has one.
    QCOMPARE(kolonne(w.MSFlexGrid3, 2), (QStringList{"0", "0", "1"}));
    // Without a referee now: refused; the same pair again with one, and it counts again.
    angi(w, "Gamma", "Alfa", "1", "0");
    w.C_Resultat->click();
    QCOMPARE(tu.msg.last().text, QString::fromUtf8("OBS, du må velge DOMMER først!!!"));
    // Row 1 is referee 12. The scripted Yes answers the question that names the stored 2-2 result.
    velg(w.MSFlexGrid3, 1);
    tu.msg.answer(MsgAnswer::Yes); // the pair has its result: store another one
    w.C_Resultat->click();
    QVERIFY(tu.msg.last().text.startsWith("Resultatet Gamma - Alfa  2 - 2 er allerede lagret"));
    QCOMPARE(antall(tu.s, "SELECT count(*) FROM Resultater WHERE HLag='Gamma'"), 2);
    // Referee 12 now counts one result as well.
    QCOMPARE(kolonne(w.MSFlexGrid3, 2), (QStringList{"1", "0", "1"}));
    // The heading counts only the Boccia referees: three of the four.
    QCOMPARE(w.MSFlexGrid3->item(0, 1)->text(), QStringLiteral("Dommer (BOCCIA, 3 stk)"));
}

// Scores of three digits and a goal difference below -9 show whole in the
// standings grid, when the window opens and when a result refills it, at the
// window's design size and on a laptop screen's width.
void TestFrmSerieTabell::everyNumberShowsWholeInItsColumn()
{
    // Alfa's 0 against Beta's 110 gives a three-digit score and a difference of -110 in the grid
    // from the start.
    Turnering tu;
    QVERIFY(lagre(tu.t, "Alfa", "Beta", "0", "110", 0, QStringLiteral("12")));
    frmSerieTabell w(tu.s, tu.msg);
    w.show();
    // Lists every cell, except the team names in column 1, whose text is wider than its column
    // once the style's focus margin on both sides and 2 more pixels are added.
    const auto kuttet = [&] {
        QStringList ut;
        const QTableWidget* g = w.MSFlexGrid1;
        for (int r = 0; r < g->rowCount(); ++r) {
            for (int c = 0; c < g->columnCount(); ++c) {
                const QTableWidgetItem* i = g->item(r, c);
                if (!i || i->text().isEmpty() || c == 1)
                    continue;
                const int trenger = QFontMetrics(i->font()).horizontalAdvance(i->text());
                if (trenger + 2 * g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 2
                    > g->columnWidth(c))
                    ut << QStringLiteral("%1 in column %2 (%3 px wide)").arg(i->text()).arg(c).arg(g->columnWidth(c));
            }
        }
        return ut;
    };
    // Checked first at the window's own size, then at 1366 by 620.
    for (const QSize storrelse : {w.size(), QSize(1366, 620)}) {
        w.resize(storrelse);
        QApplication::processEvents();
        QVERIFY2(kuttet().isEmpty(), qPrintable(kuttet().join(QLatin1Char('\n'))));
    }
    // A second three-digit score is stored through the window with referee 12, so the refill after
    // it must keep the widths as well.
    angi(w, "Gamma", "Delta", "1", "120");
    velg(w.MSFlexGrid3, 1);
    w.C_Resultat->click();
    QCOMPARE(antall(tu.s, "SELECT count(*) FROM Resultater"), 2);
    QVERIFY2(kuttet().isEmpty(), qPrintable(kuttet().join(QLatin1Char('\n'))));
    bilde(w, QStringLiteral("frmSerieTabell-tresifrede-tall"));

    // Referees are told apart by their numbers: three and five digits show
    // whole in the list they are picked from, beside the count of matches.
    lagDommer(tu.s, 801, "Kari", "Li", true);
    lagDommer(tu.s, 802, "Ola", "Dal", true);
    lagDommer(tu.s, 12345, "Siv", "Berg", true);
    w.Fyll_Dommerliste();
    QApplication::processEvents();
    const QTableWidget* d = w.MSFlexGrid3;
    QStringList dommerkutt;
    // Row 0 is the heading; only the number column and the count column are checked.
    for (int r = 1; r < d->rowCount(); ++r)
        for (int c : {0, 2}) {
            const QTableWidgetItem* i = d->item(r, c);
            const int trenger = QFontMetrics(i->font()).horizontalAdvance(i->text())
                + 2 * d->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, d) + 2;
            if (trenger > d->columnWidth(c))
                dommerkutt << QStringLiteral("%1 in column %2 (%3 px wide)").arg(i->text()).arg(c).arg(d->columnWidth(c));
        }
    QVERIFY2(dommerkutt.isEmpty(), qPrintable(dommerkutt.join(QLatin1Char('\n'))));
    // kvtest::skrollerSidelengs must report nothing for the window.
    QVERIFY(kvtest::skrollerSidelengs(w).isEmpty());
}

void TestFrmSerieTabell::aPairWithAResultAsksFirst_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<QString>("h");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("ja");
    QTest::addColumn<QString>("sporsmal"); // empty: nothing is asked
    // The question names the stored result in its stored order, Alfa - Beta 2 - 1, even when the
    // new entry has the teams turned; the two blanks after the team pair are part of the text.
    const QString norsk = QString::fromUtf8("Resultatet Alfa - Beta  2 - 1 er allerede lagret i puljen.\r\n"
                                            "Vil du lagre enda en kamp mellom disse lagene?");
    QTest::newRow("same order, No") << "Norsk" << "Alfa" << "Beta" << false << norsk;
    QTest::newRow("same order, Yes") << "Norsk" << "Alfa" << "Beta" << true << norsk;
    QTest::newRow("other order, No") << "Norsk" << "Beta" << "Alfa" << false << norsk;
    QTest::newRow("other order, Yes") << "Norsk" << "Beta" << "Alfa" << true << norsk;
    QTest::newRow("English") << "English" << "Beta" << "Alfa" << false
                             << "The result Alfa - Beta  2 - 1 is already stored in the group.\r\n"
                                "Do you want to store another match between these teams?";
    // Alfa-Gamma has no result yet, so nothing is asked and the result is stored.
    QTest::newRow("another pair") << "Norsk" << "Alfa" << "Gamma" << false << "";
}

// A second result of a pair (in either order) is stored only after a question
// that names the stored one, No the default; after No the entry stays.
void TestFrmSerieTabell::aPairWithAResultAsksFirst()
{
    QFETCH(QString, sprak);
    QFETCH(QString, h);
    QFETCH(QString, b);
    QFETCH(bool, ja);
    QFETCH(QString, sporsmal);
    Turnering tu(sprak);
    // The first result is stored past the window with referee 12; the box is then unticked, so the
    // new entry needs no referee.
    QVERIFY(lagre(tu.t, "Alfa", "Beta", "2", "1", 0, "12"));
    frmSerieTabell w(tu.s, tu.msg);
    w.show();
    w.Check1->setChecked(false);
    angi(w, h, b, "3", "0");
    // Earlier messages are cleared and one answer is scripted before the click.
    tu.msg.clear();
    tu.msg.answer(ja ? MsgAnswer::Yes : MsgAnswer::No);
    w.C_Resultat->click();
    // The result is stored after a Yes, or when no question was asked at all.
    const bool lagret = ja || sporsmal.isEmpty();
    if (sporsmal.isEmpty()) {
        QCOMPARE(tu.msg.texts(), QStringList{});
        // No question used the scripted answer, so it is dropped from the script.
        tu.msg.script.clear();
    } else {
        QCOMPARE(tu.msg.texts(), QStringList{sporsmal});
        // The question has Yes and No buttons with No as the default, under the entry title from
        // the state's message texts.
        QCOMPARE(int(tu.msg.last().buttons), int(MsgButtons::YesNoDefaultNo));
        QCOMPARE(tu.msg.last().title, tu.s.resultatmeldinger.MeldingTittelInnlegging);
    }
    QCOMPARE(antall(tu.s, "SELECT count(*) FROM Resultater"), lagret ? 2 : 1);
    // Each result adds one match to both teams, so one result sums to 2 matches and two results to
    // 4.
    QCOMPARE(antall(tu.s, "SELECT sum(Kamper) FROM SerieTabell WHERE Pulje=1"), lagret ? 4 : 2);
    // Refused, the entry stays as typed for a correction.
    QCOMPARE(w.Text1->text(), lagret ? QString() : h);
    QCOMPARE(w.Text3->text(), lagret ? QString() : QStringLiteral("3"));
}

void TestFrmSerieTabell::refereeLookupsAndSorting()
{
    Turnering tu;
    frmSerieTabell w(tu.s, tu.msg);
    w.show();
    // The one refusal text that every failed lookup gives.
    const QString ikkeFunnet = QStringLiteral("Denne dommer finnes ikke, velg en annen!!");
    // Each case gives the typed number and name, the boxes after the lookup, whether a referee
    // counts as chosen and whether the refusal is shown.
    struct Oppslag { const char* nr; const char* navn; const char* nrEtter; const char* navnEtter; bool funnet; bool melding; };
    const Oppslag saker[] = {
        {"12", "", "12", "Per Hansen", true, false},
        {"11.6", "", "12", "Per Hansen", true, false},   // rounded
        {"20", "", "", "", false, true},                  // a curling referee in a Boccia pool
        {"40000", "", "", "", false, true},               // no referee can have it
        {"abc", "", "", "", false, true},                 // not a number
        {"0", "", "0", "", false, false},                 // nothing happens
        {"", "hansen", "15", "Ola Hansen", true, false},  // the last one found stays
        {"", "  hansen ,  per ", "12", "Per Hansen", true, false},
        {"14", "Hansen", "14", "Kari Olsen", true, false}, // the number wins over the name
        {"", "Nordmann", "", "Nordmann", false, true},    // the typed name stays for correction
        {"", "O'Brien", "", "O'Brien", false, true},
    };
    // Each case starts with the messages cleared and no referee chosen. The number lookup runs
    // only when a number is typed; the name lookup always runs, after it.
    for (const Oppslag& o : saker) {
        tu.msg.clear();
        tu.s.resultat.DommerValgt = false;
        w.Text6->setText(QString::fromUtf8(o.nr));
        w.Text5->setText(QString::fromUtf8(o.navn));
        if (*o.nr)
            w.Hent_Dommer_Nummer();
        w.Hent_Dommer_Navn();
        QCOMPARE(w.Text6->text(), QString::fromUtf8(o.nrEtter));
        QCOMPARE(w.Text5->text(), QString::fromUtf8(o.navnEtter));
        QCOMPARE(tu.s.resultat.DommerValgt, o.funnet);
        QCOMPARE(tu.msg.texts(), o.melding ? QStringList{ikkeFunnet} : QStringList{});
    }
    // Leaving the number box looks it up.
    w.SSCommand5->click();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.Text6->setFocus();
    w.Text6->setText(QStringLiteral("14"));
    w.Text5->setFocus();
    QCOMPARE(w.Text5->text(), QStringLiteral("Kari Olsen"));
    // The clear button.
    w.SSCommand5->click();
    QVERIFY(w.Text5->text().isEmpty() && w.Text6->text().isEmpty() && !tu.s.resultat.DommerValgt);

    // Sorting after a stored result (the standings' refill counts its places,
    // the sort keeps its own direction): ascending, descending, ascending.
    w.Check1->setChecked(false);
    angi(w, "Alfa", "Beta", "1", "0");
    w.C_Resultat->click();
    QCOMPARE(tu.s.Teller, 5);
    // After the refill the referee grid stands in ascending number order.
    QCOMPARE(kolonne(w.MSFlexGrid3, 0), (QStringList{"12", "14", "15"}));
    // SSCommand3 sorts by name, shown as surname then first name, and SSCommand2 sorts by number;
    // each press turns that button's direction. The second press of the name button gives
    // descending names although the number button was pressed in between, so each button keeps a
    // direction of its own.
    w.SSCommand3->click();
    QCOMPARE(kolonne(w.MSFlexGrid3, 1), (QStringList{"Hansen, Ola", "Hansen, Per", "Olsen, Kari"}));
    w.SSCommand2->click();
    QCOMPARE(kolonne(w.MSFlexGrid3, 0), (QStringList{"15", "14", "12"}));
    w.SSCommand2->click();
    QCOMPARE(kolonne(w.MSFlexGrid3, 0), (QStringList{"12", "14", "15"}));
    w.SSCommand3->click();
    QCOMPARE(kolonne(w.MSFlexGrid3, 1), (QStringList{"Olsen, Kari", "Hansen, Per", "Hansen, Ola"}));
    QCOMPARE(w.MSFlexGrid3->item(0, 1)->text(), QStringLiteral("Dommer (BOCCIA, 3 stk)"));
}

void TestFrmSerieTabell::refereeChoiceEndsWithTheGridRefill_data()
{
    // 0 refills the grid through a new activation; 1 refills it through a result stored with the
    // box unticked.
    QTest::addColumn<int>("hvordan");
    QTest::newRow("window activated again") << 0;
    QTest::newRow("result stored with the box unticked") << 1;
}

// The referee grid's refill empties the referee boxes; a result entered after
// it must ask for a referee again instead of being stored without one.
void TestFrmSerieTabell::refereeChoiceEndsWithTheGridRefill()
{
    QFETCH(int, hvordan);
    Turnering tu;
    // The requirement locks the box ticked, so it is on only for the first way; the second way
    // must untick the box and tick it again.
    tu.s.konfig.DommerPaakrevd = hvordan == 0;
    frmSerieTabell w(tu.s, tu.msg);
    w.show();
    w.Text6->setText(QStringLiteral("12"));
    // A referee found by number counts as chosen before the refill.
    w.Hent_Dommer_Nummer();
    QVERIFY(tu.s.resultat.DommerValgt);
    if (hvordan == 0) {
        w.aktiver();
    } else {
        w.Check1->setChecked(false);
        angi(w, "Alfa", "Beta", "1", "0");
        w.C_Resultat->click();
        QCOMPARE(antall(tu.s, "SELECT count(*) FROM Resultater WHERE Dommer_Nr=12"), 1);
        // The box is ticked again, so the next entry must have a referee.
        w.Check1->setChecked(true);
    }
    // Both ways end with the boxes empty and no referee chosen.
    QVERIFY(w.Text5->text().isEmpty() && w.Text6->text().isEmpty());
    QVERIFY(!tu.s.resultat.DommerValgt);
    const int før = antall(tu.s, "SELECT count(*) FROM Resultater");
    angi(w, "Gamma", "Delta", "3", "1");
    w.C_Resultat->click();
    // The ticked box refuses Gamma-Delta with the referee message and nothing is stored.
    QCOMPARE(tu.msg.texts(), QStringList{QString::fromUtf8("OBS, du må velge DOMMER først!!!")});
    QCOMPARE(antall(tu.s, "SELECT count(*) FROM Resultater"), før);
    // Enter with the emptied boxes says so, and stores nothing.
    tu.msg.clear();
    // Enter in the home score box gives its own shorter text when the referee boxes are empty.
    QTest::keyClick(w.Text3, Qt::Key_Return);
    QCOMPARE(tu.msg.texts(), QStringList{QStringLiteral("Ingen Dommer valgt!")});
    QCOMPARE(antall(tu.s, "SELECT count(*) FROM Resultater"), før);
}

void TestFrmSerieTabell::enterKeyLooksUpThenRegisters()
{
    // English hides the referee controls and the box, yet Enter still looks at the referee boxes.
    Turnering tu(QStringLiteral("English"));
    frmSerieTabell w(tu.s, tu.msg);
    w.show();
    angi(w, "Alfa", "Beta", "3", "0");
    // The refusal for Enter has the same Norwegian text in English.
    QTest::keyClick(w.Text3, Qt::Key_Return);
    QCOMPARE(tu.msg.texts(), QStringList{"Ingen Dommer valgt!"});
    QCOMPARE(antall(tu.s, "SELECT count(*) FROM Resultater"), 0);
    // Enter on the referee's number finds him and stores the entry with him.
    w.Text6->setText(QStringLiteral("14"));
    // Key_Enter, the keypad key, acts here as Return does.
    QTest::keyClick(w.Text6, Qt::Key_Enter);
    QCOMPARE(antall(tu.s, "SELECT count(*) FROM Resultater WHERE Dommer_Nr=14"), 1);
    // Once stored, the entry is cleared, and no new message came.
    QVERIFY(w.Text1->text().isEmpty());
    QCOMPARE(tu.msg.shown.size(), size_t(1));
    // With no entry typed, Enter only finds the referee; the Enter of the
    // entry then registers with him.
    w.Text6->setText(QStringLiteral("14"));
    QTest::keyClick(w.Text6, Qt::Key_Enter);
    QCOMPARE(w.Text5->text(), QStringLiteral("Kari Olsen"));
    QCOMPARE(antall(tu.s, "SELECT count(*) FROM Resultater"), 1);
    angi(w, "Gamma", "Delta", "2", "1");
    // (Enter in the team list picks a team; in any other box it is the window's.)
    QTest::keyClick(w.Text4, Qt::Key_Return);
    QCOMPARE(antall(tu.s, "SELECT count(*) FROM Resultater WHERE Dommer_Nr=14"), 2);
    QCOMPARE(tu.msg.shown.size(), size_t(1));
}

// The store button pressed while the focus is still in a referee box (by
// the keyboard or assistive technology) looks up what the box shows, as
// leaving the box does, and stores with the referee found; one not found is
// said and nothing is stored.
void TestFrmSerieTabell::storeButtonLooksUpTheTypedReferee_data()
{
    QTest::addColumn<QString>("nr");
    QTest::addColumn<QString>("navn");
    QTest::addColumn<bool>("iNavnet");  // the focus in the name box, else the number box
    QTest::addColumn<bool>("kreves");   // a referee required
    QTest::addColumn<QString>("forst"); // a referee found before the typing
    QTest::addColumn<int>("lagret");    // the referee stored; -1: nothing stored
    QTest::addColumn<QStringList>("meldinger");
    const QStringList ingen;
    const QStringList ikkeFunnet{QStringLiteral("Denne dommer finnes ikke, velg en annen!!")};
    QTest::newRow("number, required") << "14" << "" << false << true << "" << 14 << ingen;
    QTest::newRow("number, free") << "14" << "" << false << false << "" << 14 << ingen;
    QTest::newRow("name, required") << "" << "olsen" << true << true << "" << 14 << ingen;
    QTest::newRow("name, free") << "" << "olsen" << true << false << "" << 14 << ingen;
    QTest::newRow("number changed after a find") << "12" << "" << false << false << "14" << 12 << ingen;
    QTest::newRow("unknown number after a find") << "99" << "" << false << false << "14" << -1 << ikkeFunnet;
    QTest::newRow("unknown number") << "99" << "" << false << false << "" << -1 << ikkeFunnet;
    QTest::newRow("unknown name") << "" << "Nordmann" << true << false << "" << -1 << ikkeFunnet;
}

void TestFrmSerieTabell::storeButtonLooksUpTheTypedReferee()
{
    QFETCH(QString, nr);
    QFETCH(QString, navn);
    QFETCH(bool, iNavnet);
    QFETCH(bool, kreves);
    QFETCH(QString, forst);
    QFETCH(int, lagret);
    QFETCH(QStringList, meldinger);
    Turnering tu;
    frmSerieTabell w(tu.s, tu.msg);
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // kreves sets the box, which decides whether a referee must be chosen.
    w.Check1->setChecked(kreves);
    // In rows with forst, referee 14 is found first, so what is typed afterwards must override
    // him.
    if (!forst.isEmpty()) {
        w.Text6->setText(forst);
        w.Hent_Dommer_Nummer();
        QVERIFY(tu.s.resultat.DommerValgt);
    }
    angi(w, "Alfa", "Beta", "3", "1");
    // The focus is put in the chosen box before its text is set, so the click comes while the box
    // still holds the focus and no focus-out lookup has run.
    QLineEdit* boks = iNavnet ? w.Text5 : w.Text6;
    boks->setFocus();
    QVERIFY(boks->hasFocus());
    w.Text6->setText(nr);
    w.Text5->setText(navn);
    tu.msg.clear();
    // For "unknown number after a find" the earlier 14 must not be used: nothing is stored.
    w.C_Resultat->click();
    QCOMPARE(tu.msg.texts(), meldinger);
    // One picture per row, named by its data tag.
    bilde(w, QStringLiteral("frmSerieTabell-lagret-fra-dommerboks-") + QString::fromLatin1(QTest::currentDataTag()));
    const Rows r = tu.s.db().query(QStringLiteral("SELECT Dommer_Nr FROM Resultater"));
    if (lagret < 0) {
        QVERIFY(r.empty());
        // When refused, the home team stays in the entry.
        QCOMPARE(w.Text1->text(), QStringLiteral("Alfa"));
    } else {
        QCOMPARE(int(r.size()), 1);
        QCOMPARE(r.front().at(0).toInt(), lagret);
    }
}

namespace {

// Presses a key where the focus is, as a user does.
void trykk(int tast, const QString& tekst = {})
{
    // Sends the key to whatever holds the focus. A failed QVERIFY here ends only this helper, but
    // the failure is still recorded for the test.
    QWidget* f = QApplication::focusWidget();
    QVERIFY(f);
    // With a text the characters are typed and the key code is ignored; otherwise the one key is
    // pressed.
    if (tekst.isEmpty())
        QTest::keyClick(f, Qt::Key(tast));
    else
        QTest::keyClicks(f, tekst);
}

// The controls the Tab key visits from `fra` until it comes back, at most 80.
QStringList tabRekke(QWidget* fra)
{
    // The start control is counted first. The walk stops when the focus is lost or comes back to
    // the start, and the 80 presses bound a cycle that never comes back.
    fra->setFocus(Qt::TabFocusReason);
    QStringList rekke{fra->objectName()};
    for (int i = 0; i < 80; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* f = QApplication::focusWidget();
        if (!f || f == fra)
            break;
        rekke << f->objectName();
    }
    return rekke;
}

} // namespace

void TestFrmSerieTabell::tabFollowsTheReadingOrder_data()
{
    QTest::addColumn<int>("pulje");
    QTest::addColumn<QStringList>("rekke");
    // The standings, the entry row by row, the referee beside it, then the
    // row at the bottom from left to right: the window's buttons and the
    // referee buttons that stand on that row.
    QTest::newRow("tie-break pool")
        << 1
        << QStringList{"MSFlexGrid1", "List1", "Option1",    "Text1",      "Text3",      "Text2",      "Text4",
                       "C_Resultat",  "Text6", "Text5",      "MSFlexGrid3", "SSCommand2", "SSCommand3", "C_KampRes(0)",
                       "SSCommand1",  "SSCommand4", "SSCommand5"};
    // The set frame lies over the entry: Tab runs through the sets, home row
    // before away row, and passes over the entry under the frame.
    QTest::newRow("volleyball pool")
        << 2
        << QStringList{"MSFlexGrid1", "List1",      "H_Set(0)",   "H_Set(1)",    "H_Set(2)",     "H_Set(3)",
                       "H_Set(4)",    "T_HSum",     "B_Set(0)",   "B_Set(1)",    "B_Set(2)",     "B_Set(3)",
                       "B_Set(4)",    "T_BSum",     "C_LagSetRes", "C_VisKampres", "Text6",      "Text5",
                       "MSFlexGrid3", "SSCommand2", "SSCommand3", "C_KampRes(0)", "SSCommand1",  "SSCommand4",
                       "SSCommand5"};
}

// Tab moves from control to control in reading order, leaving each grid at
// once; the arrow keys move inside a grid.
void TestFrmSerieTabell::tabFollowsTheReadingOrder()
{
    QFETCH(int, pulje);
    QFETCH(QStringList, rekke);
    Turnering tu;
    // The pool is set before the window is built, so the volleyball pool's window opens with its
    // set frame.
    brukPulje(tu.s, pulje);
    frmSerieTabell w(tu.s, tu.msg);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(tabRekke(w.MSFlexGrid1), rekke);
    // None of the three grids keeps Tab for itself, so one Tab leaves each of them.
    for (QTableWidget* g : {w.MSFlexGrid1, w.MSFlexGrid2, w.MSFlexGrid3})
        QVERIFY2(!g->tabKeyNavigation(), qPrintable(g->objectName()));
}

// Teams picked with the arrow keys and space, scores typed, the referee's
// number typed and Enter: the result is stored, without the mouse.
void TestFrmSerieTabell::aResultIsEnteredByKeyboardAlone()
{
    Turnering tu;
    frmSerieTabell w(tu.s, tu.msg);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.MSFlexGrid1->setFocus(Qt::OtherFocusReason);
    // Presses Tab up to 30 times until the target holds the focus, and reports whether it got
    // there.
    auto tabTil = [](QWidget* mal) {
        for (int i = 0; i < 30 && QApplication::focusWidget() != mal; ++i)
            trykk(Qt::Key_Tab);
        return QApplication::focusWidget() == mal;
    };
    // The list starts at its first team.
    QVERIFY(tabTil(w.List1));
    // Space picks Alfa, the current first team, as home; Down and then Space pick Beta as away.
    trykk(Qt::Key_Space);
    trykk(Qt::Key_Down);
    trykk(Qt::Key_Space);
    QCOMPARE(w.Text1->text(), QStringLiteral("Alfa"));
    QCOMPARE(w.Text2->text(), QStringLiteral("Beta"));
    QVERIFY(tabTil(w.Text3));
    // Key 0 with a text types the characters.
    trykk(0, QStringLiteral("3"));
    QVERIFY(tabTil(w.Text4));
    trykk(0, QStringLiteral("1"));
    QVERIFY(tabTil(w.Text6));
    trykk(0, QStringLiteral("12"));
    // Return in the referee's number box looks up 12 and stores the entry; the box is ticked by
    // default in Norwegian, so that referee is required.
    trykk(Qt::Key_Return);
    QCOMPARE(antall(tu.s, "SELECT count(*) FROM Resultater WHERE Dommer_Nr=12 AND HPoeng=3 AND BPoeng=1"), 1);
    QVERIFY(tu.msg.shown.empty());
    QVERIFY(w.Text1->text().isEmpty());
}

void TestFrmSerieTabell::volleyballSetCount_data()
{
    QTest::addColumn<QStringList>("hjemme");
    QTest::addColumn<QStringList>("borte");
    QTest::addColumn<QString>("melding");
    QTest::addColumn<QStringList>("forventet"); // T_ASet, Text3, Text4, T_HSum, T_BSum
    // Sets of 25-20, 20-25 and 25-22 give three sets, two won at home and one away, with sums
    // 25+20+25=70 and 20+25+22=67.
    QTest::newRow("three sets") << QStringList{"25", "20", "25", "", ""} << QStringList{"20", "25", "22", "", ""} << ""
                                << QStringList{"3", "2", "1", "70", "67"};
    // A 0 in the first home set brings the message and fills nothing.
    QTest::newRow("bad home first") << QStringList{"0", "25"} << QStringList{"25", "20"} << "Ingen resultater er angitt!"
                                    << QStringList{"", "", "", "", ""};
    // The 0 in the second away set still counts as a set: three sets, all won at home, with the
    // away sum 20+0+18=38.
    QTest::newRow("bad away passed over") << QStringList{"25", "25", "25"} << QStringList{"20", "0", "18"} << ""
                                          << QStringList{"3", "3", "0", "75", "38"};
    // A 25-25 set counts among the two sets but goes to neither team.
    QTest::newRow("level set won by nobody") << QStringList{"25", "25"} << QStringList{"25", "20"} << ""
                                             << QStringList{"2", "1", "0", "50", "45"};
    // Home 25 and 20 against away 99 and 25 give both sets to the away team. The third pair, with
    // 99 at home, is left out of the count and of the sums, which are 45 and 124.
    QTest::newRow("99 away, then a set") << QStringList{"25", "20", "99"} << QStringList{"99", "25", "1"} << ""
                                         << QStringList{"2", "0", "2", "45", "124"};
    // "25abc" reads as 25 and " 20" as 20, unlike the whole-number rule for typed scores.
    QTest::newRow("trailing letters") << QStringList{"25abc"} << QStringList{" 20"} << ""
                                      << QStringList{"1", "1", "0", "25", "20"};
}

void TestFrmSerieTabell::volleyballSetCount()
{
    QFETCH(QStringList, hjemme);
    QFETCH(QStringList, borte);
    QFETCH(QString, melding);
    QFETCH(QStringList, forventet);
    Turnering tu;
    // A result is stored in pool 1 first, so the set count in pool 2 gets match number 2.
    QVERIFY(lagre(tu.t, "Alfa", "Beta", "1", "0"));
    brukPulje(tu.s, 2);
    frmSerieTabell w(tu.s, tu.msg);
    w.show();
    QVERIFY(w.F_VolleyBall->isVisible() && w.C_VisSetRes->isVisible());
    // A count before any teams are picked is refused.
    w.C_LagSetRes->click();
    QCOMPARE(tu.msg.texts(), QStringList{QStringLiteral("Ett eller begge lagene er ikke korrekt angitt!")});
    tu.msg.clear();
    angi(w, "Xenia", "Zeta", "", "");
    // The picks copy the team names into the set frame.
    QCOMPARE(w.Set_HLag->text() + '-' + w.Set_BLag->text(), QStringLiteral("Xenia-Zeta"));
    for (int i = 0; i < hjemme.size(); ++i) {
        w.H_Set[i]->setText(hjemme[i]);
        w.B_Set[i]->setText(borte[i]);
    }
    // The count is made twice, with the frame shown again each time: a successful count hides the
    // frame, and a repeat must give the same numbers.
    for (int gang = 0; gang < 2; ++gang) {
        w.F_VolleyBall->show();
        w.C_LagSetRes->click();
        QCOMPARE(tu.msg.texts(), melding.isEmpty() ? QStringList{} : QStringList{melding});
        const QStringList faktisk{w.T_ASet->text(), melding.isEmpty() ? w.Text3->text() : QString(),
                                  melding.isEmpty() ? w.Text4->text() : QString(), w.T_HSum->text(), w.T_BSum->text()};
        QCOMPARE(faktisk, forventet);
        QCOMPARE(w.T_KampNr->text(), melding.isEmpty() ? QStringLiteral("2") : QString());
        // After a message the frame stays open for a correction.
        QCOMPARE(w.F_VolleyBall->isVisible(), !melding.isEmpty());
        tu.msg.clear();
    }
}

void TestFrmSerieTabell::volleyballResultAndPoolSwitch()
{
    Turnering tu;
    brukPulje(tu.s, 2);
    frmSerieTabell w(tu.s, tu.msg);
    w.show();
    w.Check1->setChecked(false);
    // Omega at home and Ypsilon away, with the scores left empty for the count to fill.
    angi(w, "Omega", "Ypsilon", "", "");
    // Sets of 25-21, 18-25, 25-10 and 25-23: three won at home and one away.
    const char* h[] = {"25", "18", "25", "25"};
    const char* b[] = {"21", "25", "10", "23"};
    for (int i = 0; i < 4; ++i) {
        w.H_Set[i]->setText(h[i]);
        w.B_Set[i]->setText(b[i]);
    }
    bilde(w, QStringLiteral("frmSerieTabell_sett"));
    w.C_LagSetRes->click();
    QCOMPARE(w.Text3->text() + ':' + w.Text4->text(), QStringLiteral("3:1"));
    // The home arrow follows the count and shows 3.
    QCOMPARE(w.FlatScrollBar1->value(), 3);
    w.C_Resultat->click();
    const Row r = tu.s.db().one("SELECT * FROM Resultater");
    QCOMPARE(r.toInt(u"Nr"), 1);
    // Scores of 3 and 1 read as 31.
    QCOMPARE(r.toInt(u"HPoeng") * 10 + r.toInt(u"BPoeng"), 31);
    const Row s = tu.s.db().one("SELECT * FROM SETResultat");
    QCOMPARE(s.toInt(u"KampNr"), 1);
    QCOMPARE(s.toInt(u"AntSet"), 4);
    QCOMPARE(s.text(u"HLag") + '-' + s.text(u"BLag"), QStringLiteral("Omega-Ypsilon"));
    // The second home set, 18, and the fourth away set, 23, read as 1823.
    QCOMPARE(s.toInt(u"HPoeng2") * 100 + s.toInt(u"BPoeng4"), 1823);
    // Emptied for the next match, and the set frame is back.
    for (QLineEdit* t : {w.Set_HLag, w.Set_BLag, w.H_Set[0], w.B_Set[3], w.T_ASet, w.T_KampNr})
        QVERIFY(t->text().isEmpty());
    QCOMPARE(tu.s.resultat.AktivKampNr, 0);
    QVERIFY(w.F_VolleyBall->isVisible());
    // Omega is first with one win, 3-1 in sets, a difference of 2 and 3 points; the place column
    // is skipped.
    QCOMPARE(kvtest::rad(w.MSFlexGrid1, 1).mid(1, 9), (QStringList{"Omega", "1", "1", "0", "0", "3", "1", "2", "3"}));

    // A count left pending does not follow the user into another pool.
    angi(w, "Xenia", "Zeta", "", "");
    // A one-set count for Xenia-Zeta takes match number 2 and is left unstored.
    w.H_Set[0]->setText("25");
    w.B_Set[0]->setText("3");
    w.C_LagSetRes->click();
    QCOMPARE(tu.s.resultat.AktivKampNr, 2);
    // The state is switched to pool 1 first, and only then is the window told.
    brukPulje(tu.s, 1);
    w.puljeByttet();
    QCOMPARE(tu.s.resultat.AktivKampNr, 0);
    QVERIFY(tu.s.resultat.AntallSett.isEmpty() && w.T_KampNr->text().isEmpty());
    QVERIFY(!w.F_VolleyBall->isVisible());
    QCOMPARE(w.windowTitle(), QStringLiteral("SerieTabell - Pulje: 1 - Klasse: Senior"));
    angi(w, "Alfa", "Beta", "1", "0");
    w.C_Resultat->click();
    // The Boccia result gets Nr 2, following pool 2's Nr 1; the pending count left nothing behind.
    QCOMPARE(antall(tu.s, "SELECT Nr FROM Resultater WHERE Pulje=1"), 2);
    // Only the volleyball match has set rows.
    QCOMPARE(antall(tu.s, "SELECT count(*) FROM SETResultat"), 1);
}

void TestFrmSerieTabell::resultsListAndClipboardCopies()
{
    Turnering tu;
    // The teams are renamed before any result, so that a 7-letter name and a 33-letter name test
    // the columns of the copy.
    tu.s.db().exec("UPDATE SerieTabell SET Lag='Orkla I' WHERE Lag='Alfa'");
    tu.s.db().exec("UPDATE SerieTabell SET Lag='Kvelmora Boccia og Curlingklubben' WHERE Lag='Delta'");
    QVERIFY(lagre(tu.t, "Orkla I", "Beta", "12", "1", 0, "12"));
    QVERIFY(lagre(tu.t, "Gamma", "Kvelmora Boccia og Curlingklubben", "2", "2", 'B'));
    frmSerieTabell w(tu.s, tu.msg);
    w.show();

    // The first results button swaps the standings frame for the results frame, and itself for the
    // second button.
    w.C_KampRes[0]->click();
    QVERIFY(!w.Frame1->isVisible() && w.Frame2->isVisible());
    QVERIFY(w.C_KampRes[1]->isVisible() && !w.C_KampRes[0]->isVisible());
    // The heading of the results list is the state's tie-break version of the text.
    QCOMPARE(w.Label8->text(), tu.s.tabelltekster.TekstResultatlinjeTB);
    QCOMPARE(w.Label8->text().indexOf("Tie-Break"), 141);
    bilde(w, QStringLiteral("frmSerieTabell_resultater"));
    // The newest result comes first. An away team's tie-break win shows TB-B, and a result stored
    // without a referee leaves his cell empty.
    QCOMPARE(kvtest::rad(w.MSFlexGrid2, 0),
             (QStringList{"1", "Gamma", "Kvelmora Boccia og Curlingklubben", "2", "-", "2", "", "TB-B"}));
    QCOMPARE(kvtest::rad(w.MSFlexGrid2, 1), (QStringList{"2", "Orkla I", "Beta", "12", "-", "1", "12", ""}));

    auto hoyreklikk = [&](QWidget* vp) {
        // A right click near the corner of the viewport.
        QTest::mouseClick(vp, Qt::RightButton, {}, QPoint(5, 5));
    };
    const QString sporsmal = QString::fromUtf8("Ønsker du å kopier dataene over på Utklippstavla?");
    QClipboard* utklipp = QGuiApplication::clipboard();
    // The Ok answer is scripted before each right click that should copy.
    tu.msg.answer(MsgAnswer::Ok);
    hoyreklikk(w.MSFlexGrid2->viewport());
    QCOMPARE(tu.msg.last().text, sporsmal);
    QCOMPARE(tu.msg.last().icon, MsgIcon::None);
    QCOMPARE(tu.msg.last().buttons, MsgButtons::OkCancel);
    auto sp = [](int n) { return QString(n, QLatin1Char(' ')); };
    const QString kvelmora = QStringLiteral("Kvelmora Boccia og Curlingklubben"); // 33 characters: written whole
    // Each line pads the number to 4, the home team to 30 ("Gamma" plus 25 blanks) and the away
    // team to 30 ("Beta" plus 26). Kvelmora's 33 letters are written whole with no blank after
    // them. The home score and "-" are each padded to 4 before the away score, and each line ends
    // in \r.
    QCOMPARE(utklipp->text(), "Kampresultater i pulje 1 :\r"
                                  "1   Gamma" + sp(25) + kvelmora + "2   -   2\r"
                                  "2   Orkla I" + sp(23) + "Beta" + sp(26) + "12  -   1\r");

    // The second button goes back to the standings.
    w.C_KampRes[1]->click();
    QVERIFY(w.Frame1->isVisible() && !w.Frame2->isVisible());
    tu.msg.answer(MsgAnswer::Ok);
    hoyreklikk(w.MSFlexGrid1->viewport());
    // The standings copy pads the place to 5 and the team to 23 ("Orkla I" plus 16); Kvelmora's 33
    // letters run over and get a single blank. Matches and wins are 9 wide, draws 10, losses 15,
    // +P 5 ("12" plus 3), -P 10 ("12" plus 8) and points 10, and each line ends in \r.
    QCOMPARE(utklipp->text(),
             "Resultat tabell i pulje 1 :\r"
             "PL   Lag                    Kamper   Seire    Uavgj.     Tap            +P  -P   Poeng\r"
             "1    Orkla I" + sp(16) + "1" + sp(8) + "1" + sp(8) + "0" + sp(9) + "0" + sp(14) + "12" + sp(3) + "1" + sp(9) + "3" + sp(9) + "\r"
             "2    " + kvelmora + " 1" + sp(8) + "0" + sp(8) + "1" + sp(9) + "0" + sp(14) + "2" + sp(4) + "2" + sp(9) + "3" + sp(9) + "\r"
             "3    Gamma" + sp(18) + "1" + sp(8) + "0" + sp(8) + "1" + sp(9) + "0" + sp(14) + "2" + sp(4) + "2" + sp(9) + "0" + sp(9) + "\r"
             "4    Beta" + sp(19) + "1" + sp(8) + "0" + sp(8) + "0" + sp(9) + "1" + sp(14) + "1" + sp(4) + "12" + sp(8) + "0" + sp(9) + "\r");
    tu.msg.answer(MsgAnswer::Ok);
    // The team list copies its names in standings order, each ended by \r.
    hoyreklikk(w.List1->viewport());
    QCOMPARE(utklipp->text(), QStringLiteral("Orkla I\rKvelmora Boccia og Curlingklubben\rGamma\rBeta\r"));

    // Cancel leaves the clipboard; a left click asks nothing.
    const size_t n = tu.msg.shown.size();
    tu.msg.answer(MsgAnswer::Cancel);
    hoyreklikk(w.MSFlexGrid1->viewport());
    QCOMPARE(utklipp->text(), QStringLiteral("Orkla I\rKvelmora Boccia og Curlingklubben\rGamma\rBeta\r"));
    QTest::mouseClick(w.MSFlexGrid1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(w.MSFlexGrid2->viewport(), Qt::MiddleButton, {}, QPoint(5, 5));
    // Only Cancel's question was shown; the left and the middle click added none.
    QCOMPARE(tu.msg.shown.size(), n + 1);

    // In English: no referee column, English headings.
    tu.s.Sprak = QStringLiteral("English");
    // The language reaches the window only through aktiver.
    w.aktiver();
    w.C_KampRes[0]->click();
    // In English the results list leaves the referee cell empty, even for Orkla I's result with
    // referee 12.
    QCOMPARE(kvtest::rad(w.MSFlexGrid2, 1).at(6), QString());
    QVERIFY(!w.Label8->text().contains("Dommer"));
    tu.msg.answer(MsgAnswer::Ok);
    w.C_KampRes[1]->click();
    hoyreklikk(w.MSFlexGrid1->viewport());
    QCOMPARE(tu.msg.last().text, QStringLiteral("Do you want to copy this data to the clipboard?"));
    // The English title and heading row of the standings copy.
    QVERIFY(utklipp->text().startsWith(
        "Results in group 1 :\rPl.  Team                   Matches   Win     Draw      Loss           +P  -P    Points\r"));
}

void TestFrmSerieTabell::closeAsksAboutAnUnstoredEntry()
{
    Turnering tu;
    // The window is made on the heap with delete-on-close off, so it can be closed, shown again
    // and still deleted here.
    auto* w = new frmSerieTabell(tu.s, tu.msg);
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->show();
    // Only an away team: closed without a question.
    w->Option2->setChecked(true);
    velg(w->List1, "Beta");
    w->SSCommand1->click();
    QVERIFY(tu.msg.shown.empty());
    QVERIFY(!w->isVisible());

    w->show();
    angi(*w, "Alfa", "Beta", "1", "0");
    w->SSCommand1->click(); // the script answers Cancel
    QCOMPARE(tu.msg.texts(), QStringList{"Det er angitt kampresultater som ikke er lagret, vil du fortsettte?"});
    QCOMPARE(tu.msg.last().icon, MsgIcon::Warning);
    // Cancel keeps the window open.
    QVERIFY(w->isVisible());
    // Ok confirms leaving without storing.
    tu.msg.answer(MsgAnswer::Ok);
    w->SSCommand1->click();
    QVERIFY(!w->isVisible());
    delete w;
}

void TestFrmSerieTabell::mainWindowCommandsOpenTheWindow()
{
    Turnering tu;
    Hovedmeny2 h(tu.s, tu.msg);
    h.show();
    // The tournament is treated as opened before the commands are used.
    h.turneringApnet();
    // Disabled first, to show that opening the result window enables it again.
    h.kommando("VPIL")->setEnabled(false);
    h.kommando("TdataInnleggRes")->trigger();
    auto* w = h.finnVindu<frmSerieTabell>();
    QVERIFY(w);
    // The window opens in an MDI subwindow that is maximized.
    QVERIFY(w->parentWidget()->isMaximized());
    QVERIFY(h.kommando("VPIL")->isEnabled());
    QCOMPARE(w->windowTitle(), QStringLiteral("SerieTabell - Pulje: 1 - Klasse: Senior"));
    // The main window getting the focus back (from a message box) is no new
    // activation: the chosen referee stays; coming from another work window is.
    w->Text6->setText(QStringLiteral("12"));
    w->Hent_Dommer_Nummer();
    auto* sw = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    // Deactivating and reactivating the same subwindow stands for the focus coming back from a
    // message box, so referee 12 stays.
    h.mdiArea()->setActiveSubWindow(nullptr);
    h.mdiArea()->setActiveSubWindow(sw);
    QCOMPARE(w->Text5->text(), QStringLiteral("Per Hansen"));
    // Activating a second subwindow in between makes the return a new activation, and that empties
    // the referee boxes.
    QMdiSubWindow* annen = h.mdiArea()->addSubWindow(new QWidget);
    annen->show();
    h.mdiArea()->setActiveSubWindow(annen);
    h.mdiArea()->setActiveSubWindow(sw);
    QVERIFY(w->Text5->text().isEmpty());
    delete annen;
    // The pool switch of the main window refreshes the open window.
    h.byttPulje(2);
    QCOMPARE(tekster(w->List1), (QStringList{"Xenia", "Ypsilon", "Zeta", "Omega"}));
    QVERIFY(w->F_VolleyBall->isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("SerieTabell - Pulje: 2 - Klasse: Junior"));
    // The tool-bar button brings the same window forward.
    h.kommando("G_Res")->trigger();
    QCOMPARE(h.mdiArea()->subWindowList().size(), 1);
    QCOMPARE(h.finnVindu<frmSerieTabell>(), w);
    w->SSCommand1->click();
    // The close is finished by the event loop; only then is the window gone and are the arrow
    // commands disabled.
    QCoreApplication::processEvents();
    QVERIFY(!h.finnVindu<frmSerieTabell>());
    QVERIFY(!h.kommando("VPIL")->isEnabled());
    QVERIFY(!h.kommando("G_HPIL")->isEnabled());
    // Without a tournament: the refusal.
    tu.s.Databasefil.clear();
    h.kommando("Res")->trigger();
    QCOMPARE(tu.msg.last().text, QString::fromUtf8("Du må åpne en Turnering først!"));
    QVERIFY(!h.finnVindu<frmSerieTabell>());
}

// A type of game stored in the team entry window is the current pool's at
// once: the main window shows it and the result window offers set entry,
// without a pool switch.
void TestFrmSerieTabell::typeOfGameStoredInTeamEntryReachesTheWindow()
{
    Turnering tu;
    Hovedmeny2 h(tu.s, tu.msg);
    h.show();
    h.turneringApnet();
    // The main window's type-of-game box, found by its object name.
    auto* typeBoks = qobject_cast<QLineEdit*>(h.kontroll("T_TypeSpill"));
    QVERIFY(typeBoks);
    QCOMPARE(typeBoks->text(), QStringLiteral("BOCCIA"));
    h.kommando("TdataInnleggingLag")->trigger();
    auto* lag = h.finnVindu<DefLag>();
    QVERIFY(lag);
    // The team window's combo is edited through its line edit and the class through its edit text;
    // Check1 is unticked before storing, and TieBreakAktiv is false afterwards.
    lag->T_TypeSpill->setFocus();
    lag->T_TypeSpill->lineEdit()->selectAll();
    QTest::keyClicks(lag->T_TypeSpill->lineEdit(), "VOLLEYBALL");
    lag->Check1->setChecked(false);
    lag->Combo1->setEditText("Senior 2");
    // The click stores the pool data. The state's active type, class and tie-break follow at once,
    // and so does the main window's box.
    QTest::mouseClick(lag->C_LagrePuljedata, Qt::LeftButton);
    QCOMPARE(tu.s.db().one("SELECT TypeSpill FROM PuljeData WHERE PuljeNr=1").text(u"TypeSpill"),
             QStringLiteral("VOLLEYBALL"));
    QCOMPARE(tu.s.AktivPulje, 1);
    QCOMPARE(tu.s.AktivTypeSpill, QStringLiteral("VOLLEYBALL"));
    QCOMPARE(tu.s.AktivKlasse, QStringLiteral("Senior 2"));
    QVERIFY(!tu.s.TieBreakAktiv);
    QCOMPARE(typeBoks->text(), QStringLiteral("VOLLEYBALL"));

    // Opened after the change, the window shows the set frame and no tie-break options for pool 1,
    // with the new class in its title.
    h.kommando("TdataInnleggRes")->trigger();
    auto* w = h.finnVindu<frmSerieTabell>();
    QVERIFY(w);
    QCOMPARE(tu.s.AktivPulje, 1);
    QVERIFY(w->F_VolleyBall->isVisible() && w->C_VisSetRes->isVisible());
    QVERIFY(!w->Option3->isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("SerieTabell - Pulje: 1 - Klasse: Senior 2"));
    // grab takes a picture of the main window and saves it.
    w->window()->grab().save(QStringLiteral("/tmp/frmSerieTabell_volleyball_fra_deflag.png"));
    // A volleyball result with its sets is stored for the pool.
    angi(*w, "Alfa", "Beta", "", "");
    w->C_VisSetRes->click();
    w->H_Set[0]->setText("25");
    w->B_Set[0]->setText("20");
    w->C_LagSetRes->click();
    w->Check1->setChecked(false);
    w->C_Resultat->click();
    QCOMPARE(tu.msg.texts(), QStringList{});
    QCOMPARE(antall(tu.s, "SELECT count(*) FROM SETResultat WHERE Pulje=1 AND HLag='Alfa'"), 1);
}

// Rows written as blank-separated cells, "." for an empty cell.
QStringList celler(const char* rad)
{
    QStringList out = QString::fromUtf8(rad).split(QLatin1Char(' '));
    for (QString& c : out)
        if (c == QLatin1String("."))
            c.clear();
    return out;
}

// Reads rows from fra and cells from fraKolonne, joined by blanks with "." for an empty cell, so a
// whole row compares as one string such as "Alfa 1 1 0 0 4 2 2 3 . . .".
QStringList radTekster(const QTableWidget* g, int fra, int fraKolonne = 0)
{
    QStringList out;
    for (int r = fra; r < g->rowCount(); ++r) {
        QStringList c = kvtest::rad(g, r).mid(fraKolonne);
        for (QString& t : c)
            if (t.isEmpty())
                t = QStringLiteral(".");
        out.append(c.join(QLatin1Char(' ')));
    }
    return out;
}

// Each C string is read as UTF-8.
QStringList linjer(std::initializer_list<const char*> l)
{
    QStringList out;
    for (const char* t : l)
        out.append(QString::fromUtf8(t));
    return out;
}

// The results list as the window shows it on its button, then back to the entry.
QStringList resultatliste(frmSerieTabell& w)
{
    // Read from row 0, since the results grid has no heading row. The second button then returns
    // to the entry, so the picks can go on.
    w.C_KampRes[0]->click();
    const QStringList out = radTekster(w.MSFlexGrid2, 0);
    w.C_KampRes[1]->click();
    return out;
}

void TestFrmSerieTabell::aNewUserEntersTwoPools()
{
    Turnering tu;
    Hovedmeny2 h(tu.s, tu.msg);
    // The main window is sized to 1280 by 760.
    h.resize(1280, 760);
    h.show();
    h.turneringApnet();
    h.kommando("G_Res")->trigger();
    auto* w = h.finnVindu<frmSerieTabell>();
    QVERIFY(w);
    // The main window is made active for the Return presses below.
    QApplication::setActiveWindow(&h);
    QVERIFY(QTest::qWaitForWindowActive(&h));
    // Before any result: the running-number order, zeros, and the last three columns empty.
    QCOMPARE(radTekster(w->MSFlexGrid1, 1, 1),
             linjer({"Alfa 0 0 0 0 0 0 0 0 . . .", "Beta 0 0 0 0 0 0 0 0 . . .", "Gamma 0 0 0 0 0 0 0 0 . . .",
                     "Delta 0 0 0 0 0 0 0 0 . . ."}));
    QCOMPARE(resultatliste(*w), QStringList{});

    // Pool 1: all six matches, each with a referee chosen as a user would (a
    // click in the referee grid, a number and Enter, a name and Enter), one
    // draw decided by tie-break. After each: the standings (team, matches,
    // wins, draws, losses, +P, -P, +/-, points, head-to-head mark, TB won,
    // TB lost), the results list newest first and the referees' counts.
    enum Valg { Rutenett, NummerEnter, NavnEnter };
    // Each step gives the teams, the scores, how the referee is chosen (for Rutenett the grid row,
    // otherwise the typed number or name), whether the home team wins a tie-break, and the
    // expected standings, results list and referee counts.
    struct Steg {
        const char* h; const char* b; const char* hp; const char* bp; Valg valg; const char* dommer; bool tbHjemme;
        QStringList tabell; QStringList resultater; QStringList dommere;
    };
    // In step 2 the 3-3 with the tie-break to Gamma gives Gamma 3 points and one TB won, and Delta
    // 0 points and one TB lost. Step 4 picks grid row 3, referee 15, after which the counts read
    // 2, 1, 1 for 12, 14 and 15. After six matches Alfa, Gamma and Beta each hold 6 points and
    // stand in the order of their differences 4, 3 and 1.
    const Steg steg[] = {
        {"Alfa", "Beta", "4", "2", Rutenett, "1", false,
         linjer({"Alfa 1 1 0 0 4 2 2 3 . . .", "Gamma 0 0 0 0 0 0 0 0 . . .", "Delta 0 0 0 0 0 0 0 0 . . .",
                 "Beta 1 0 0 1 2 4 -2 0 . . ."}),
         linjer({"1 Alfa Beta 4 - 2 12 ."}), {"1", "0", "0"}},
        {"Gamma", "Delta", "3", "3", NummerEnter, "14", true,
         linjer({"Alfa 1 1 0 0 4 2 2 3 . . .", "Gamma 1 0 1 0 3 3 0 3 . 1 .", "Delta 1 0 1 0 3 3 0 0 . . 1",
                 "Beta 1 0 0 1 2 4 -2 0 . . ."}),
         linjer({"1 Gamma Delta 3 - 3 14 TB-H", "2 Alfa Beta 4 - 2 12 ."}), {"1", "1", "0"}},
        {"Alfa", "Gamma", "1", "5", NavnEnter, "hansen, per", false,
         linjer({"Gamma 2 1 1 0 8 4 4 6 . 1 .", "Alfa 2 1 0 1 5 7 -2 3 . . .", "Delta 1 0 1 0 3 3 0 0 . . 1",
                 "Beta 1 0 0 1 2 4 -2 0 . . ."}),
         linjer({"1 Alfa Gamma 1 - 5 12 .", "2 Gamma Delta 3 - 3 14 TB-H", "3 Alfa Beta 4 - 2 12 ."}),
         {"2", "1", "0"}},
        {"Beta", "Delta", "2", "0", Rutenett, "3", false,
         linjer({"Gamma 2 1 1 0 8 4 4 6 . 1 .", "Beta 2 1 0 1 4 4 0 3 . . .", "Alfa 2 1 0 1 5 7 -2 3 . . .",
                 "Delta 2 0 1 1 3 5 -2 0 . . 1"}),
         linjer({"1 Beta Delta 2 - 0 15 .", "2 Alfa Gamma 1 - 5 12 .", "3 Gamma Delta 3 - 3 14 TB-H",
                 "4 Alfa Beta 4 - 2 12 ."}),
         {"2", "1", "1"}},
        {"Delta", "Alfa", "0", "6", NummerEnter, "14", false,
         linjer({"Alfa 3 2 0 1 11 7 4 6 . . .", "Gamma 2 1 1 0 8 4 4 6 . 1 .", "Beta 2 1 0 1 4 4 0 3 . . .",
                 "Delta 3 0 1 2 3 11 -8 0 . . 1"}),
         linjer({"1 Delta Alfa 0 - 6 14 .", "2 Beta Delta 2 - 0 15 .", "3 Alfa Gamma 1 - 5 12 .",
                 "4 Gamma Delta 3 - 3 14 TB-H", "5 Alfa Beta 4 - 2 12 ."}),
         {"2", "2", "1"}},
        {"Beta", "Gamma", "2", "1", Rutenett, "1", false,
         linjer({"Alfa 3 2 0 1 11 7 4 6 . . .", "Gamma 3 1 1 1 9 6 3 6 . 1 .", "Beta 3 2 0 1 6 5 1 6 . . .",
                 "Delta 3 0 1 2 3 11 -8 0 . . 1"}),
         linjer({"1 Beta Gamma 2 - 1 12 .", "2 Delta Alfa 0 - 6 14 .", "3 Beta Delta 2 - 0 15 .",
                 "4 Alfa Gamma 1 - 5 12 .", "5 Gamma Delta 3 - 3 14 TB-H", "6 Alfa Beta 4 - 2 12 ."}),
         {"3", "2", "1"}},
    };
    int n = 0;
    for (const Steg& k : steg) {
        angi(*w, k.h, k.b, k.hp, k.bp);
        // Marks the home team's tie-break win before the store.
        if (k.tbHjemme)
            w->Option3->setChecked(true);
        switch (k.valg) {
        case Rutenett:
            // Picks the grid row, then clicks the store button.
            velg(w->MSFlexGrid3, QByteArray(k.dommer).toInt());
            w->C_Resultat->click();
            break;
        case NummerEnter:
            // Enter looks the number up and registers with the referee found.
            w->Text6->setText(QString::fromLatin1(k.dommer));
            QTest::keyClick(w->Text6, Qt::Key_Return);
            break;
        case NavnEnter:
            // Found by name, he is stored by his number (the results list).
            w->Text5->setText(QString::fromLatin1(k.dommer));
            QTest::keyClick(w->Text5, Qt::Key_Return);
            break;
        }
        // No message may appear at any step.
        QVERIFY2(tu.msg.shown.empty(), qPrintable(tu.msg.texts().join('|')));
        // Each step adds exactly one result.
        QCOMPARE(antall(tu.s, "SELECT count(*) FROM Resultater"), ++n);
        QCOMPARE(radTekster(w->MSFlexGrid1, 1, 1), k.tabell);
        // The team list's order matches the standings' team column.
        QCOMPARE(tekster(w->List1), ([&] {
                     QStringList lag;
                     for (const QString& r : k.tabell)
                         lag.append(r.section(QLatin1Char(' '), 0, 0));
                     return lag;
                 }()));
        // The referee numbers stay ascending after each refill.
        QCOMPARE(kolonne(w->MSFlexGrid3, 0), (QStringList{"12", "14", "15"}));
        QCOMPARE(kolonne(w->MSFlexGrid3, 2), k.dommere);
        QCOMPARE(resultatliste(*w), k.resultater);
    }
    QCOMPARE(w->MSFlexGrid3->item(0, 1)->text(), QStringLiteral("Dommer (BOCCIA, 3 stk)"));
    bilde(*w->window(), QStringLiteral("frmSerieTabell"));

    // Pool 2, volleyball, through the main window's arrow: its own teams in
    // their order of entry, the set frame, no referees of its sport.
    h.kommando("HPil")->trigger();
    QCOMPARE(tu.s.AktivPulje, 2);
    QCOMPARE(w->windowTitle(), QStringLiteral("SerieTabell - Pulje: 2 - Klasse: Junior"));
    // A volleyball pool shows no tie-break columns: one "." after the points instead of three.
    QCOMPARE(radTekster(w->MSFlexGrid1, 1, 1),
             linjer({"Xenia 0 0 0 0 0 0 0 0 .", "Ypsilon 0 0 0 0 0 0 0 0 .", "Zeta 0 0 0 0 0 0 0 0 .",
                     "Omega 0 0 0 0 0 0 0 0 ."}));
    QVERIFY(w->F_VolleyBall->isVisible() && !w->Option3->isVisible());
    QCOMPARE(resultatliste(*w), QStringList{});
    // Only the heading row remains: the pool has no referees of its sport, and the heading counts
    // none.
    QCOMPARE(w->MSFlexGrid3->rowCount(), 1);
    QCOMPARE(w->MSFlexGrid3->item(0, 1)->text(), QStringLiteral("Dommer (, 0 stk)"));

    angi(*w, "Zeta", "Omega", "", "");
    w->C_VisSetRes->click();
    for (int i = 0; i < 3; ++i) {
        // Sets of 25-17, 19-25 and 25-17.
        w->H_Set[i]->setText(i == 1 ? "19" : "25");
        w->B_Set[i]->setText(i == 1 ? "25" : "17");
    }
    w->C_LagSetRes->click();
    QCOMPARE(w->Text3->text() + ':' + w->Text4->text(), QStringLiteral("2:1"));
    // Match number 7 follows pool 1's six results.
    QCOMPARE(w->T_KampNr->text(), QStringLiteral("7"));
    // Number 12 is looked up directly before the store.
    w->Text6->setText("12");
    w->Hent_Dommer_Nummer();
    w->C_Resultat->click();
    QVERIFY2(tu.msg.shown.empty(), qPrintable(tu.msg.texts().join('|')));
    // Zeta leads with one win, 2-1 in sets and 3 points; Omega is last with -1.
    QCOMPARE(radTekster(w->MSFlexGrid1, 1, 1),
             linjer({"Zeta 1 1 0 0 2 1 1 3 .", "Xenia 0 0 0 0 0 0 0 0 .", "Ypsilon 0 0 0 0 0 0 0 0 .",
                     "Omega 1 0 0 1 1 2 -1 0 ."}));
    QCOMPARE(resultatliste(*w), linjer({"1 Zeta Omega 2 - 1 12 ."}));
    QCOMPARE(w->MSFlexGrid3->rowCount(), 1);

    // The database holds exactly these rows.
    QStringList lagret;
    for (const Row& r : tu.s.db().query("SELECT * FROM Resultater ORDER BY rowid"))
        lagret.append(QStringList{r.text(u"Nr"), r.text(u"Pulje"), r.text(u"HLag"), r.text(u"BLag"), r.text(u"HPoeng"),
                                  r.text(u"BPoeng"), r.isNull(u"TieBreak") ? "null" : r.text(u"TieBreak"),
                                  r.text(u"Dommer_Nr")}
                          .join(' '));
    // TieBreak is NULL in the database for every result without one; only the 3-3 holds TB-H.
    QCOMPARE(lagret, linjer({"1 1 Alfa Beta 4 2 null 12", "2 1 Gamma Delta 3 3 TB-H 14", "3 1 Alfa Gamma 1 5 null 12",
                             "4 1 Beta Delta 2 0 null 15", "5 1 Delta Alfa 0 6 null 14", "6 1 Beta Gamma 2 1 null 12",
                             "7 2 Zeta Omega 2 1 null 12"}));
    QStringList sett;
    for (const Row& r : tu.s.db().query("SELECT * FROM SETResultat ORDER BY rowid")) {
        QStringList c{r.text(u"KampNr"), r.text(u"Pulje"), r.text(u"HLag"), r.text(u"BLag")};
        for (const char* f : {"HPoeng1", "HPoeng2", "HPoeng3", "HPoeng4", "HPoeng5", "BPoeng1", "BPoeng2", "BPoeng3",
                              "BPoeng4", "BPoeng5", "AntSet"})
            c.append(r.text(QString::fromLatin1(f)));
        sett.append(c.join(' '));
    }
    // The unused fourth and fifth sets are stored as 0, and AntSet holds 3.
    QCOMPARE(sett, linjer({"7 2 Zeta Omega 25 19 25 0 0 17 25 17 0 0 3"}));
    QStringList tabell;
    for (const Row& r : tu.s.db().query("SELECT * FROM SerieTabell ORDER BY Pulje, Nr")) {
        QStringList c;
        for (const char* f : {"Pulje", "Nr", "Lag", "Kamper", "Seire", "Uavgjort", "Tap", "HPoeng", "BPoeng", "Poeng",
                              "Sortering1", "Sortering2", "TB_S", "TB_T"}) {
            const QString t = r.text(QString::fromLatin1(f));
            // NULL is written as "null" and empty text as ".".
            c.append(r.isNull(QString::fromLatin1(f)) ? QStringLiteral("null") : t.isEmpty() ? QStringLiteral(".") : t);
        }
        tabell.append(c.join(' '));
    }
    // Poeng holds the same points the grid shows, with Gamma's 6 including the tie-break win; TB_S
    // and TB_T carry the tie-break win and loss. Pool 2's rows have no tie-break values.
    QCOMPARE(tabell, linjer({"1 1 Alfa 3 2 0 1 11 7 6 0 . . .", "1 2 Beta 3 2 0 1 6 5 6 0 . . .",
                             "1 3 Gamma 3 1 1 1 9 6 6 0 . 1 .", "1 4 Delta 3 0 1 2 3 11 0 0 . . 1",
                             "2 1 Xenia 0 0 0 0 0 0 0 0 . . .", "2 2 Ypsilon 0 0 0 0 0 0 0 0 . . .",
                             "2 3 Zeta 1 1 0 0 2 1 3 0 . . .", "2 4 Omega 1 0 0 1 1 2 0 0 . . ."}));
}

void TestFrmSerieTabell::configurationReachesTheOpenWindow()
{
    // The configuration window is a window of its own: when the user comes
    // back from it the result window follows it without a new activation.
    Turnering tu;
    frmSerieTabell w(tu.s, tu.msg);
    w.show();
    // Required referees lock the box, and the horizontal arrow shows by default.
    QVERIFY(!w.Check1->isEnabled() && w.FlatScrollBar1->isVisible());
    tu.s.konfig.DommerPaakrevd = false;
    tu.s.konfig.vertikalePiler = true;
    // A WindowActivate sent straight to the window, as returning from the configuration window
    // gives, applies both settings: the box is enabled and vertical arrows replace the flat one.
    QEvent aktiv(QEvent::WindowActivate);
    QApplication::sendEvent(&w, &aktiv);
    QVERIFY(w.Check1->isEnabled());
    QVERIFY(w.VScroll1->isVisible() && !w.FlatScrollBar1->isVisible());
}

void TestFrmSerieTabell::followsChangesMadeElsewhere()
{
    // Results stored and taken back by other code, and teams added to the
    // pool shown or to every pool, reach the open window at once; another
    // pool's change does not. Another tournament opened closes it.
    Turnering tu;
    frmSerieTabell w(tu.s, tu.msg);
    w.show();
    // Delta 2-0 Alfa, stored past the window, reaches the list at once, with the winner first and
    // the loser last.
    QVERIFY(lagre(tu.t, "Delta", "Alfa", "2", "0"));
    QCOMPARE(tekster(w.List1), (QStringList{"Delta", "Beta", "Gamma", "Alfa"}));
    // The home column of the results grid, read from row 0.
    QCOMPARE(kolonne(w.MSFlexGrid2, 1, 0), QStringList{"Delta"});
    // The one pool-1 result is taken back: the list returns to running-number order and the
    // results grid empties.
    taTilbakeResultat(tu.s, resultaterIPulje(tu.s.db(), 1).front().id);
    QCOMPARE(tekster(w.List1), (QStringList{"Alfa", "Beta", "Gamma", "Delta"}));
    QCOMPARE(w.MSFlexGrid2->rowCount(), 0);

    // A fifth team is written straight into pool 1.
    tu.s.db().exec("INSERT INTO SerieTabell (Pulje, Nr, Lag) VALUES (1, 5, 'Epsilon')");
    // A change signalled for pool 2 leaves pool 1's list at 4; a change signalled with 0, for
    // every pool, refills it to 5.
    emit tu.s.tournament.teamsChanged(2);
    QCOMPARE(w.List1->count(), 4);
    emit tu.s.tournament.teamsChanged(0);
    QCOMPARE(w.List1->count(), 5);
    bilde(w, QStringLiteral("frmSerieTabell_oppdatert"));

    // Creating another tournament hides the window.
    QCOMPARE(Opprett_Ny_Database(tu.s, tu.msg, tu.t.path("Annen.bcd")), CreateResult::Created);
    QVERIFY(w.isHidden());
}

// QTEST_MAIN supplies main with the application object; the moc include that follows is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestFrmSerieTabell)
#include "test_frmserietabell.moc"
