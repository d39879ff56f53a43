// The team entry window: teams and players, participants, pool options, the
// pool switch, the Enter key and the texts.

#include "entry/lag.h"
#include "entry/puljeopsjoner.h"
#include "entry/ui/deflag.h"
#include "shell/pulje.h"
#include "support/fixtures.h"
#include "support/gui.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

using namespace kv;
using kvtest::TempTournament;
using kvtest::skrivOgEnter;
using kvtest::tekster;
using kvtest::velg;
using kvtest::vis;

namespace {

// Builds a fresh tournament for each test and sets its language, active class and team play; the
// helpers write teams directly and read teams and participants straight from the database, so the
// tests check what is stored and not only what the window shows.
struct Oppsett {
    // Declared first because s and db below are references bound into it, and members are
    // initialized in declaration order; the tests later read and update PuljeData rows for pools
    // 1, 2 and 3 and expect those rows to exist.
    TempTournament t{3};
    AppState& s = t.state;
    Database& db = t.state.db();
    // With no arguments a test runs in Norwegian and in "Klasse 2", whose participant limit is 3
    // (see participantLimit).
    Oppsett(const QString& sprak = QStringLiteral("Norsk"), const QString& klasse = QStringLiteral("Klasse 2"))
    {
        s.Sprak = sprak;
        s.AktivKlasse = klasse;
        // Team play is the starting option; tests that need the club box switch the state to
        // "Individuelt" themselves.
        s.Spilleform = QStringLiteral("Lagspill");
    }
    // Inserts a team row without any of the window's checks, so a test can set up names the window
    // would trim or refuse, such as "  Lag B ".
    void lag(int pulje, const QString& navn, int nr = 0)
    {
        db.exec("INSERT INTO SerieTabell (Pulje, Nr, Lag) VALUES (?, ?, ?)", {pulje, nr, navn});
    }
    // Returns "Nr Lag" strings in insertion (rowid) order rather than by Nr, so a single
    // comparison shows both the stored order and the number each row carries.
    QStringList lagNavn(int pulje = 1) const
    {
        QStringList out;
        for (const Row& r : db.query("SELECT Nr, Lag FROM SerieTabell WHERE Pulje=? ORDER BY rowid", {pulje}))
            out.append(QStringLiteral("%1 %2").arg(r.toInt(u"Nr")).arg(r.text(u"Lag")));
        return out;
    }
    // Names come back exactly as stored, outer blanks included, in insertion order.
    QStringList deltakere(const QString& lag, int pulje = 1) const
    {
        QStringList out;
        for (const Row& r : db.query("SELECT Deltaker FROM Deltakere WHERE Pulje=? AND Lag=? ORDER BY rowid",
                                     {pulje, lag}))
            out.append(r.text(u"Deltaker"));
        return out;
    }
};

// Pastes text into a box, replacing what it holds (a paste can bring in what
// no key types: tabs, line breaks and other control characters).
void lim(QLineEdit* felt, const QString& tekst)
{
    // Focus first so the paste lands in this box; selectAll makes the paste replace whatever the
    // box held.
    felt->setFocus();
    felt->selectAll();
    QGuiApplication::clipboard()->setText(tekst);
    felt->paste();
    // Guards the test's own premise: if the box dropped a character on paste, later checks would
    // test a different text. A failing QCOMPARE in a void helper only returns from the helper.
    QCOMPARE(felt->text(), tekst);
}

// What the shell does on a pool switch.
void byttPulje(DefLag& w, AppState& s, int pulje)
{
    // Must run before AktivPulje changes, so text typed but not saved is written into the pool
    // being left and not into the one entered.
    w.forlaterPulje();
    s.AktivPulje = pulje;
    // Loads the new pool's stored settings into the state before the window redraws from it.
    lesPuljeInnstillinger(s);
    w.puljeByttet();
}

} // namespace

// Each private slot is one QTest test; a slot with a _data partner runs once per row added there,
// reading that row's columns with QFETCH, and the row name appears in any failure report.
class TestDefLag : public QObject {
    Q_OBJECT
private slots:
    void teamRefusals_data();
    void teamRefusals();
    void teamsAreNumberedInStoredOrderAfterARemoval();
    void blankNameOnlyTrims();
    void missingFileIsRefused_data();
    void missingFileIsRefused();
    void enterRightAfterOpeningCloses();
    void caption_data();
    void caption();
    void participantLimit_data();
    void participantLimit();
    void participantRefusals_data();
    void participantRefusals();
    void participantsAreStoredAsTyped();
    void deletingAndRenamingParticipants();
    void controlCharactersInNamesAreRefused_data();
    void controlCharactersInNamesAreRefused();
    void listsPickByKeys();
    void theSameNameOnEveryPath_data();
    void theSameNameOnEveryPath();
    void participantWithOuterBlanksIsRenamedAndDeleted();
    void savingPoolOptions_data();
    void savingPoolOptions();
    void poolOptionsAndTheirPointsTogether();
    void choosingATypeOfGame();
    void classIsWrittenAtOnce();
    void typeOfGameIsCutWhenLeft();
    void neverSavedPoolShowsEmptyOptions();
    void storedOptionsShownByTheSport_data();
    void storedOptionsShownByTheSport();
    void poolSwitchWritesBackAndLoadsTheNewPool();
    void individualPlay();
    void texts_data();
    void texts();
};

// Each row gives the language, a team already stored (empty for none), the name typed, a club
// typed (non-empty also switches to individual play), whether a message appears, its icon, title
// and text, the beep count, and what the name box holds afterwards.
void TestDefLag::teamRefusals_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<QString>("lagret");
    QTest::addColumn<QString>("navn");
    QTest::addColumn<QString>("klubb"); // individual play when not empty
    QTest::addColumn<bool>("vises");
    QTest::addColumn<int>("ikon");
    QTest::addColumn<QString>("tittel");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("pip");
    QTest::addColumn<QString>("boksEtter");

    // Icons are compared as ints because the column is declared int; Ok is the only button
    // expected on these refusals.
    const int ingen = int(MsgIcon::None), info = int(MsgIcon::Information);
    const QString apoNo = QString::fromUtf8("Ugyldig tegn funnet i navnet, obs at apostrof ikke kan benyttes i navn! ");
    const QString apoEn = QStringLiteral("Invalid character found in name, obs thar apostrophe cannot be used in name! ");
    // An apostrophe is refused with a message that has no icon and no title, no beep sounds, and
    // the name stays in the box for correcting.
    QTest::newRow("apostrophe") << "Norsk" << "" << "O'Brien" << "" << true << ingen << "" << apoNo << 0 << "O'Brien";
    QTest::newRow("apostrophe, en") << "English" << "" << "O'Brien" << "" << true << ingen << "" << apoEn << 0
                                    << "O'Brien";
    // The language "Chinese" gets the English text for this refusal.
    QTest::newRow("apostrophe, Chinese") << "Chinese" << "" << "O'Brien" << "" << true << ingen << "" << apoEn << 0
                                         << "O'Brien";
    // With the trailing blank the language matches none the window has texts for: nothing is
    // stored, yet no message is shown at all.
    QTest::newRow("apostrophe, other") << "Chinese " << "" << "O'Brien" << "" << false << ingen << "" << "" << 0
                                       << "O'Brien";
    // Duplicates compare without case and without outer blanks; the refusal beeps once and empties
    // the name box. The text is built from the typed name, so "Lag A " keeps its trailing blank
    // and gives two blanks before "is".
    QTest::newRow("duplicate, other case") << "Norsk" << "Lag A" << "lag a" << "" << true << info
                                           << " Innlegging av Lag " << "lag a finnes allerede i denne puljen!" << 1
                                           << "";
    QTest::newRow("duplicate, trailing blank") << "English" << "Lag A" << "Lag A " << "" << true << info
                                               << " Registration of Team " << "Lag A  is already in this group!" << 1
                                               << "";
    // Here the padding is on the stored name and not on the typed one; it is still a duplicate.
    QTest::newRow("duplicate of a padded name") << "Svensk" << "Lag B        " << "Lag B" << "" << true << info
                                                << " Registrering av Lag " << "Lag B finns redan i denna grupp!!" << 1
                                                << "";
    // Case folding covers Ø as well, so "ØRN" matches the stored "Ørn".
    QTest::newRow("duplicate, Danish") << "Dansk" << QString::fromUtf8("Ørn") << QString::fromUtf8("ØRN") << ""
                                       << true << info << " Innlegging av Hold "
                                       << QString::fromUtf8("ØRN finnes allerede i denne puljen!!") << 1 << "";
    // In the unknown language the duplicate still beeps once but shows nothing.
    QTest::newRow("duplicate, other") << "Chinese " << "Lag A" << "LAG A" << "" << false << info << "" << "" << 1
                                      << "";
    // 51 characters, one past the 50 allowed; the long name stays in the box and no beep sounds.
    const QString lang(51, QLatin1Char('x'));
    QTest::newRow("name too long") << "Norsk" << "" << lang << "" << true << info << " Innlegging av Lag "
                                   << QString::fromUtf8("Navnet kan ikke være lengre enn 50 tegn!") << 0 << lang;
    // The club has the same 50-character limit in individual play, and the valid player name "Ola"
    // stays in its box.
    QTest::newRow("club too long") << "English" << "" << "Ola" << QString(51, QLatin1Char('k')) << true << info
                                   << " Registration of Team " << "The club name cannot be longer than 50 characters!"
                                   << 0 << "Ola";
}

void TestDefLag::teamRefusals()
{
    QFETCH(QString, sprak);
    QFETCH(QString, lagret);
    QFETCH(QString, navn);
    QFETCH(QString, klubb);
    QFETCH(bool, vises);
    QFETCH(int, ikon);
    QFETCH(QString, tittel);
    QFETCH(QString, tekst);
    QFETCH(int, pip);
    QFETCH(QString, boksEtter);
    Oppsett o(sprak);
    if (!lagret.isEmpty())
        o.lag(1, lagret, 1);
    if (!klubb.isEmpty())
        o.s.Spilleform = QStringLiteral("Individuelt");
    // Captured before the window opens, so the last check proves the refused entry neither added,
    // changed nor removed any row.
    const QStringList for_ = o.lagNavn();
    DefLag w(o.s, o.t.messages);
    vis(w);
    w.NyttLag->setFocus();
    QTest::keyClicks(w.NyttLag, navn);
    // The club box is only used in individual play, which was set above whenever klubb is not
    // empty.
    if (!klubb.isEmpty()) {
        w.T_Forening->setFocus();
        QTest::keyClicks(w.T_Forening, klubb);
    }
    // Enter goes to the name box even after the club was typed; the window takes Enter there as
    // the request to add.
    QTest::keyClick(w.NyttLag, Qt::Key_Return);

    // shown.size() is a size_t, so the expected count is cast to that type for QCOMPARE.
    QCOMPARE(o.t.messages.shown.size(), size_t(vises ? 1 : 0));
    if (vises) {
        QCOMPARE(int(o.t.messages.last().icon), ikon);
        QCOMPARE(o.t.messages.last().title, tittel);
        QCOMPARE(o.t.messages.last().text, tekst);
        QCOMPARE(o.t.messages.last().buttons, MsgButtons::Ok);
    }
    QCOMPARE(o.t.messages.beeps, pip);
    QCOMPARE(w.NyttLag->text(), boksEtter);
    // For "duplicate, other case" the list stays {"1 Lag A"}, the row stored before the window
    // opened.
    QCOMPARE(o.lagNavn(), for_);
}

void TestDefLag::teamsAreNumberedInStoredOrderAfterARemoval()
{
    Oppsett o;
    DefLag w(o.s, o.t.messages);
    vis(w);
    // The second name has outer blanks, which are trimmed before it is stored.
    for (const char* navn : {"Kvelmora IL", "  Bøfjord BK ", "Åsen"})
        skrivOgEnter(w.NyttLag, QString::fromUtf8(navn));
    QVERIFY(o.t.messages.shown.empty());
    // Numbers 1 to 3 follow the order of addition.
    QCOMPARE(o.lagNavn(), (QStringList{"1 Kvelmora IL", QString::fromUtf8("2 Bøfjord BK"), QString::fromUtf8("3 Åsen")}));
    // The window's list shows each team name after one leading blank.
    QCOMPARE(tekster(w.List1),
             (QStringList{" Kvelmora IL", QString::fromUtf8(" Bøfjord BK"), QString::fromUtf8(" Åsen")}));
    // A new team starts with no club (Lag2 null) and with every count and point at zero.
    QCOMPARE(o.db.scalar("SELECT count(*) FROM SerieTabell WHERE Lag2 IS NOT NULL").toInt(), 0);
    QCOMPARE(o.db.scalar("SELECT sum(Kamper+Seire+Uavgjort+Tap+HPoeng+BPoeng+Poeng) FROM SerieTabell").toInt(), 0);
    // Both change flags are raised, so stored data is known to have changed.
    QVERIFY(o.s.SeriedataEndret);
    QVERIFY(o.s.files.LagdataEndret);
    // A successful addition empties the box for the next name.
    QVERIFY(w.NyttLag->text().isEmpty());

    // Elsewhere a team is removed and two numbers swapped; the next addition
    // numbers the pool in stored order again.
    o.db.exec("DELETE FROM SerieTabell WHERE Lag=?", {QString::fromUtf8("Bøfjord BK")});
    // Only pool 1 rows exist at this point: Kvelmora goes from Nr 1 to 3 and Åsen from 3 to 1, so
    // numbers and stored order now disagree.
    o.db.exec("UPDATE SerieTabell SET Nr=CASE Nr WHEN 1 THEN 3 ELSE 1 END");
    // A row in another pool with Nr 7 shows that renumbering stays within the active pool.
    o.lag(2, "Andre puljen", 7);
    skrivOgEnter(w.NyttLag, "Nytt lag");
    // Renumbering follows rowid: Kvelmora (oldest) becomes 1, Åsen 2 and the new team 3, closing
    // the gap the deletion left.
    QCOMPARE(o.lagNavn(), (QStringList{"1 Kvelmora IL", QString::fromUtf8("2 Åsen"), "3 Nytt lag"}));
    QCOMPARE(o.lagNavn(2), QStringList{"7 Andre puljen"});
    QCOMPARE(tekster(w.List1), (QStringList{" Kvelmora IL", QString::fromUtf8(" Åsen"), " Nytt lag"}));
}

void TestDefLag::blankNameOnlyTrims()
{
    Oppsett o;
    DefLag w(o.s, o.t.messages);
    vis(w);
    // A name of blanks alone is trimmed to nothing and dropped silently: no message, no beep, no
    // row, and unlike an early Enter on the team list it does not close the window.
    skrivOgEnter(w.NyttLag, "   ");
    QVERIFY(w.NyttLag->text().isEmpty());
    QVERIFY(o.t.messages.shown.empty());
    QCOMPARE(o.t.messages.beeps, 0);
    QVERIFY(o.lagNavn().isEmpty());
    QVERIFY(w.isVisible());
}

void TestDefLag::missingFileIsRefused_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<QString>("tittel");
    QTest::addColumn<QString>("tekst");
    // Rows give the language and the expected title and text of the refusal.
    QTest::newRow("Norsk") << "Norsk" << "Feil i Grunndata"
                           << QString::fromUtf8("Navn på Resultatfil mangler.\n\nOppdater grunndata først,\n"
                                                "Forsøk deretter å legge inn lag på nytt.");
    QTest::newRow("English") << "English" << "Fault in Basic data"
                             << QStringLiteral("Name of Result file is missing.\n\nUpdate basic data first,\n"
                                               "Then try to enter the new team again.");
}

void TestDefLag::missingFileIsRefused()
{
    QFETCH(QString, sprak);
    QFETCH(QString, tittel);
    QFETCH(QString, tekst);
    Oppsett o(sprak);
    // A database file name that is only the wildcard pattern is treated as a missing result file.
    o.s.Databasefil = QStringLiteral("*.bcd");
    DefLag w(o.s, o.t.messages);
    vis(w);
    skrivOgEnter(w.NyttLag, "Lag A");
    QCOMPARE(o.t.messages.shown.size(), size_t(1));
    QCOMPARE(o.t.messages.last().icon, MsgIcon::Information);
    QCOMPARE(o.t.messages.last().title, tittel);
    QCOMPARE(o.t.messages.last().text, tekst);
    // Refused with one beep and no team row.
    QCOMPARE(o.t.messages.beeps, 1);
    QVERIFY(o.lagNavn().isEmpty());
}

void TestDefLag::enterRightAfterOpeningCloses()
{
    Oppsett o;
    DefLag w(o.s, o.t.messages);
    vis(w);
    // SisteFelt names the last field used; right after opening it is empty.
    QVERIFY(w.SisteFelt().isEmpty());
    // With no field used yet, Enter on the team list closes the window instead of choosing a team.
    QTest::keyClick(w.List1, Qt::Key_Return);
    QVERIFY(!w.isVisible());
}

void TestDefLag::caption_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<QString>("turnering");
    QTest::addColumn<QString>("forste");
    QTest::addColumn<QString>("andre");
    // Columns: language, tournament name, the title after showing, and the title after a redraw;
    // the first title has two blanks before the dash, a redrawn one three.
    QTest::newRow("Norsk") << "Norsk" << "Kvelmora" << "INNLEGGING-LAG  -  Pulje :  2 - Klasse : Klasse 2"
                           << "INNLEGGING-LAG   -  Pulje :  2 - Klasse : Klasse 2";
    QTest::newRow("English") << "English" << "Kvelmora" << "INNLEGGING-LAG  -  Group :  2 - Class : Klasse 2"
                             << "INNLEGGING-LAG   -  Group :  2 - Class : Klasse 2";
    QTest::newRow("Finnish") << "Finnish" << "Kvelmora"
                             << QString::fromUtf8("INNLEGGING-LAG  -  Ryhmä:  2 - Luokka : Klasse 2")
                             << QString::fromUtf8("INNLEGGING-LAG   -  Ryhmä:  2 - Luokka : Klasse 2");
    // Without a tournament name, or in a language with no texts, the title stays plain.
    QTest::newRow("no tournament name") << "Norsk" << "" << "INNLEGGING-LAG" << "INNLEGGING-LAG";
    QTest::newRow("Chinese") << "Chinese " << "Kvelmora" << "INNLEGGING-LAG" << "INNLEGGING-LAG";
}

void TestDefLag::caption()
{
    QFETCH(QString, sprak);
    QFETCH(QString, turnering);
    QFETCH(QString, forste);
    QFETCH(QString, andre);
    Oppsett o(sprak);
    o.s.TurneringNavn = turnering;
    o.s.AktivPulje = 2;
    DefLag w(o.s, o.t.messages);
    // Before showing the title is plain; showing builds the full one from language, pool and
    // class.
    QCOMPARE(w.windowTitle(), QStringLiteral("INNLEGGING-LAG"));
    vis(w);
    QCOMPARE(w.windowTitle(), forste);
    w.tegn();
    QCOMPARE(w.windowTitle(), andre);
    // A second redraw still gives three blanks, so the extra blank is added once and not per
    // redraw.
    w.tegn();
    QCOMPARE(w.windowTitle(), andre);
}

void TestDefLag::participantLimit_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<QString>("klasse");
    QTest::addColumn<int>("maks");
    QTest::addColumn<QString>("tittel");
    QTest::addColumn<QString>("tekst");
    const QString no = QString::fromUtf8("Det er ikke plass til flere deltakere for dette lag!\n"
                                         "Før du kan legge inn ny deltaker, må du slette en av de eksisterende!");
    const QString en = QStringLiteral("There is no place for more participants in this team!\n"
                                      "Before you add a new participant, one of the existing has to be deleted!");
    // The limit depends on the class: 3 for "Klasse 2" and 25 for "Klasse Fri"; the class is
    // matched with case, so "klasse fri" falls back to 3.
    QTest::newRow("Klasse 2") << "Norsk" << "Klasse 2" << 3 << "Innlegging deltakere for Lag A" << no;
    QTest::newRow("Klasse Fri") << "Norsk" << "Klasse Fri" << 25 << "Innlegging deltakere for Lag A" << no;
    QTest::newRow("klasse fri, small letters") << "English" << "klasse fri" << 3
                                               << "Registration of participants for Lag A" << en;
    QTest::newRow("Swedish title") << "Svensk" << "Klasse 2" << 3 << QString::fromUtf8("Inläggning deltakere för Lag A")
                                   << QString::fromUtf8("Det är inte plats till flera deltagare för detta lag!\n"
                                                        "Innan du kann lägga inn ny deltagare, måste du radera än av "
                                                        "dom existerande!");
}

void TestDefLag::participantLimit()
{
    QFETCH(QString, sprak);
    QFETCH(QString, klasse);
    QFETCH(int, maks);
    QFETCH(QString, tittel);
    QFETCH(QString, tekst);
    Oppsett o(sprak, klasse);
    o.lag(1, "Lag A", 1);
    // Set far above any limit; the check below expects the window to rewrite it to the number of
    // participants actually stored.
    o.s.AntallDeltakere = 99;
    DefLag w(o.s, o.t.messages);
    vis(w);
    velg(w.List1, " Lag A");
    // List items carry a leading blank; ValgtLag gives the team's name without it.
    QCOMPARE(w.ValgtLag(), QStringLiteral("Lag A"));
    // The participant frame becomes usable only once a team is chosen.
    QVERIFY(w.Frame2->isEnabled());
    for (int i = 1; i <= maks; ++i)
        skrivOgEnter(w.Text2, QStringLiteral("Spiller %1").arg(i));
    QVERIFY(o.t.messages.shown.empty());
    QCOMPARE(o.deltakere("Lag A").size(), maks);
    QCOMPARE(w.List2->count(), maks);
    QCOMPARE(o.s.AntallDeltakere, maks);

    // One past the limit is refused with a message; nothing is stored and the typed name stays in
    // the box.
    skrivOgEnter(w.Text2, "En til");
    QCOMPARE(o.t.messages.shown.size(), size_t(1));
    QCOMPARE(o.t.messages.last().icon, MsgIcon::Information);
    QCOMPARE(o.t.messages.last().title, tittel);
    QCOMPARE(o.t.messages.last().text, tekst);
    QCOMPARE(o.deltakere("Lag A").size(), maks);
    QCOMPARE(w.Text2->text(), QStringLiteral("En til"));
}

void TestDefLag::participantRefusals_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<QString>("navn");
    QTest::addColumn<bool>("vises");
    QTest::addColumn<QString>("tittel");
    QTest::addColumn<QString>("tekst");
    // Existing participant names compare without case; the unknown language refuses silently; an
    // apostrophe gets no message here yet is not stored either; 51 characters exceeds the limit of
    // 50.
    QTest::newRow("exists, other case") << "Norsk" << "OLA" << true << "Innlegging deltakere for Lag A"
                                        << "Angitt deltaker finnes allerede, velg nytt navn!";
    QTest::newRow("exists, en") << "English" << "ola" << true << "Registration of participants for Lag A"
                                << "Given participant exists already, write a new name!";
    QTest::newRow("exists, sv") << "Svensk" << "Ola" << true << QString::fromUtf8("Inläggning deltagare för Lag A")
                                << QString::fromUtf8("Angiven deltagare finns redan, välj nytt namn!");
    QTest::newRow("exists, other language") << "Chinese " << "Ola" << false << "" << "";
    QTest::newRow("apostrophe: nothing") << "Norsk" << "O'Neil" << false << "" << "";
    QTest::newRow("too long") << "Norsk" << QString(51, QLatin1Char('x')) << true << "Innlegging deltakere for Lag A"
                              << QString::fromUtf8("Navnet kan ikke være lengre enn 50 tegn!");
}

void TestDefLag::participantRefusals()
{
    QFETCH(QString, sprak);
    QFETCH(QString, navn);
    QFETCH(bool, vises);
    QFETCH(QString, tittel);
    QFETCH(QString, tekst);
    Oppsett o(sprak);
    o.lag(1, "Lag A", 1);
    o.db.exec("INSERT INTO Deltakere (Pulje, Lag, Deltaker) VALUES (1, 'Lag A', 'Ola')");
    DefLag w(o.s, o.t.messages);
    vis(w);
    velg(w.List1, " Lag A");
    skrivOgEnter(w.Text2, navn);
    QCOMPARE(o.t.messages.shown.size(), size_t(vises ? 1 : 0));
    if (vises) {
        QCOMPARE(o.t.messages.last().icon, MsgIcon::Information);
        QCOMPARE(o.t.messages.last().title, tittel);
        QCOMPARE(o.t.messages.last().text, tekst);
    }
    // In every row the team still holds only "Ola", in the file and in the list.
    QCOMPARE(o.deltakere("Lag A"), QStringList{"Ola"});
    QCOMPARE(tekster(w.List2), QStringList{"Ola"});
}

void TestDefLag::participantsAreStoredAsTyped()
{
    Oppsett o;
    o.lag(1, "Lag A", 1);
    o.lag(1, "Lag B", 2);
    o.db.exec("INSERT INTO Deltakere (Pulje, Lag, Deltaker) VALUES (1, 'Lag A', 'Ola')");
    DefLag w(o.s, o.t.messages);
    vis(w);
    // Disabled while no team is chosen.
    QVERIFY(!w.Frame2->isEnabled());
    velg(w.List1, " Lag B");
    // The frame title names the chosen team.
    QCOMPARE(w.Frame2->title(), QStringLiteral("Lag : Lag B"));
    // "Ola" already belongs to Lag A; a participant name only has to be unique within its own
    // team.
    skrivOgEnter(w.Text2, "Ola");
    // Unlike team names, participant names are stored with their outer blanks.
    skrivOgEnter(w.Text2, "  Kari ");
    QVERIFY(o.t.messages.shown.empty());
    QCOMPARE(o.deltakere("Lag B"), (QStringList{"Ola", "  Kari "}));
    QVERIFY(w.Text2->text().isEmpty());
    // Focus returns to the entry box, ready for the next name.
    QVERIFY(w.Text2->hasFocus());
    QCOMPARE(tekster(w.List2), (QStringList{"Ola", "  Kari "}));
    // Choosing a team lists its own participants.
    velg(w.List1, " Lag A");
    QCOMPARE(tekster(w.List2), QStringList{"Ola"});
    // Reset empties the entry box.
    QTest::keyClicks(w.Text2, "Per");
    QTest::mouseClick(w.C_Reset, Qt::LeftButton);
    QVERIFY(w.Text2->text().isEmpty());
}

void TestDefLag::deletingAndRenamingParticipants()
{
    Oppsett o;
    o.lag(1, "Lag A", 1);
    // " Kari " is stored padded; the rename box shows it trimmed.
    for (const char* d : {"Ola", " Kari ", "Per", "Pål"})
        o.db.exec("INSERT INTO Deltakere (Pulje, Lag, Deltaker) VALUES (1, 'Lag A', ?)", {QString::fromUtf8(d)});
    DefLag w(o.s, o.t.messages);
    vis(w);
    velg(w.List1, " Lag A");

    // The Delete key removes the chosen participant without asking.
    velg(w.List2, " Kari ");
    QCOMPARE(w.Text1->text(), QStringLiteral("Kari"));
    // The Delete key acts on the participant list itself.
    QTest::keyClick(w.List2, Qt::Key_Delete);
    QVERIFY(o.t.messages.shown.empty());
    QCOMPARE(o.deltakere("Lag A"), (QStringList{"Ola", "Per", QString::fromUtf8("Pål")}));
    QCOMPARE(tekster(w.List2), (QStringList{"Ola", "Per", QString::fromUtf8("Pål")}));
    // Deleting also empties the rename box.
    QVERIFY(w.Text1->text().isEmpty());

    // The button asks first: No keeps, Yes deletes the chosen one.
    velg(w.List2, "Per");
    // The question has no icon and no title and names the chosen participant; the count of 3 shows
    // the first answer kept the row, and the rename box is emptied regardless.
    QTest::mouseClick(w.SSCommand1, Qt::LeftButton);
    QCOMPARE(o.t.messages.last().icon, MsgIcon::None);
    QCOMPARE(o.t.messages.last().buttons, MsgButtons::YesNo);
    QCOMPARE(o.t.messages.last().title, QString());
    QCOMPARE(o.t.messages.last().text, QString::fromUtf8("Ønsker du å slette : Per?"));
    QCOMPARE(o.deltakere("Lag A").size(), 3);
    QVERIFY(w.Text1->text().isEmpty());
    // Chosen again because the refused deletion emptied the choice shown in the rename box.
    velg(w.List2, "Per");
    // The answer is queued before the click whose question it answers.
    o.t.messages.answer(MsgAnswer::Yes);
    QTest::mouseClick(w.SSCommand1, Qt::LeftButton);
    QCOMPARE(o.deltakere("Lag A"), (QStringList{"Ola", QString::fromUtf8("Pål")}));

    // With nothing chosen the button says so.
    QTest::mouseClick(w.SSCommand1, Qt::LeftButton);
    QCOMPARE(o.t.messages.last().icon, MsgIcon::Information);
    QCOMPARE(o.t.messages.last().title, QStringLiteral("Sletting av deltaker"));
    QCOMPARE(o.t.messages.last().text, QStringLiteral("Det er ikke angitt noe navn for sletting!"));

    // Renaming changes the entry and the row; a second rename without choosing
    // again changes nothing, and the list shows what is stored.
    velg(w.List2, "Ola");
    // Set directly; the rename only reads the box when SSCommand2 is clicked.
    w.Text1->setText("Ole");
    QTest::mouseClick(w.SSCommand2, Qt::LeftButton);
    QCOMPARE(o.deltakere("Lag A"), (QStringList{"Ole", QString::fromUtf8("Pål")}));
    QCOMPARE(tekster(w.List2), (QStringList{"Ole", QString::fromUtf8("Pål")}));
    QVERIFY(w.Text1->text().isEmpty());
    w.Text1->setText("Olav");
    QTest::mouseClick(w.SSCommand2, Qt::LeftButton);
    // Both the list and the rows still hold "Ole" after the second click.
    QCOMPARE(tekster(w.List2), (QStringList{"Ole", QString::fromUtf8("Pål")}));
    QCOMPARE(o.deltakere("Lag A"), (QStringList{"Ole", QString::fromUtf8("Pål")}));
}

void TestDefLag::controlCharactersInNamesAreRefused_data()
{
    QTest::addColumn<QString>("felt");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("melding"); // the field's refusal, empty where it says nothing
    const QString ugyldig = QString::fromUtf8("Ugyldig tegn funnet i navnet, obs at apostrof ikke kan benyttes i navn! ");
    // Six fields; only team and club answer with the invalid-character text, the other four refuse
    // without a message.
    const struct { const char* felt; const char* melding; } felter[] = {
        {"team", "ugyldig"}, {"club", "ugyldig"}, {"participant", ""}, {"renamed participant", ""},
        {"class", ""}, {"type of game", ""}};
    // Four control characters, among them the two-character line break CR LF and the delete
    // character.
    const struct { const char* navn; const char* tegn; } tegn[] = {
        {"tab", "\t"}, {"line break", "\r\n"}, {"escape", "\x1b"}, {"delete", "\x7f"}};
    // 6 × 4 = 24 rows named "field, character", such as "club, tab", each with the text "Navn" +
    // the character + "X".
    for (const auto& f : felter)
        for (const auto& t : tegn)
            QTest::addRow("%s, %s", f.felt, t.navn)
                << QString::fromLatin1(f.felt) << QStringLiteral("Navn") + QString::fromLatin1(t.tegn) + QStringLiteral("X")
                << (*f.melding ? ugyldig : QString());
}

// A control character in any name typed in the window: refused with the
// field's refusal, and nothing reaches the file.
void TestDefLag::controlCharactersInNamesAreRefused()
{
    QFETCH(QString, felt);
    QFETCH(QString, tekst);
    QFETCH(QString, melding);
    Oppsett o;
    o.lag(1, "Lag A", 1);
    o.db.exec("INSERT INTO Deltakere (Pulje, Lag, Deltaker) VALUES (1, 'Lag A', 'Per')");
    // The club box is only used in individual play.
    if (felt == "club")
        o.s.Spilleform = QStringLiteral("Individuelt");
    // Gives pool 1 known options before the snapshot, so a refused class or type would show as a
    // change; Opsjon is set to the current play form so writing the pool back on a switch leaves
    // it as it was.
    o.db.exec("UPDATE PuljeData SET TypeSpill='BOCCIA', Klasse='Klasse 2', Klasse_T='SENIOR', Tie_Break=0, "
              "Opsjon=? WHERE PuljeNr=1",
              {o.s.Spilleform});
    // Snapshots every column of every row of the three tables as pipe-joined strings, with nulls
    // shown as "null", so any write at all shows up as a difference.
    auto alt = [&] {
        QStringList out;
        for (const char* sql : {"SELECT * FROM SerieTabell ORDER BY rowid", "SELECT * FROM Deltakere ORDER BY rowid",
                                "SELECT * FROM PuljeData ORDER BY rowid"})
            for (const Row& r : o.db.query(QString::fromLatin1(sql))) {
                QStringList c;
                for (const QVariant& v : r.values())
                    c.append(v.isNull() ? QStringLiteral("null") : v.toString());
                out.append(c.join('|'));
            }
        return out;
    };
    const QStringList for_ = alt();
    DefLag w(o.s, o.t.messages);
    vis(w);
    QLineEdit* boks = nullptr;
    if (felt == "team") {
        lim(w.NyttLag, tekst);
        QTest::keyClick(w.NyttLag, Qt::Key_Return);
        boks = w.NyttLag;
    } else if (felt == "club") {
        w.NyttLag->setFocus();
        // A valid player name first, so only the club can cause the refusal.
        QTest::keyClicks(w.NyttLag, "Ola");
        lim(w.T_Forening, tekst);
        QTest::keyClick(w.T_Forening, Qt::Key_Return);
        boks = w.T_Forening;
    } else if (felt == "participant") {
        velg(w.List1, " Lag A");
        lim(w.Text2, tekst);
        QTest::keyClick(w.Text2, Qt::Key_Return);
        boks = w.Text2;
        // The list still shows only "Per"; the refused name was not added to it.
        QCOMPARE(tekster(w.List2), QStringList{"Per"});
    } else if (felt == "renamed participant") {
        velg(w.List1, " Lag A");
        velg(w.List2, "Per");
        lim(w.Text1, tekst);
        QTest::mouseClick(w.SSCommand2, Qt::LeftButton);
        boks = w.Text1;
        // The participant keeps the name "Per" in the list.
        QCOMPARE(tekster(w.List2), QStringList{"Per"});
    } else {
        // The class box writes as it is typed into; saving writes both boxes.
        QComboBox* c = felt == "class" ? w.Combo1 : w.T_TypeSpill;
        // Pasted into the combo's line edit, where an editable combo box keeps its text.
        lim(c->lineEdit(), tekst);
        QTest::mouseClick(w.C_LagrePuljedata, Qt::LeftButton);
        boks = c->lineEdit();
        // The class box writes while it is typed into, yet the refused text must not become the
        // active class either.
        QCOMPARE(o.s.AktivKlasse, QStringLiteral("Klasse 2"));
        // Nor does it go into the record kept for the older file format.
        QVERIFY(!o.s.files.Lagposter[1].TypeSpill.contains(tekst.left(4)));
    }
    // texts() lists every message shown: exactly one for team and club, none for the others.
    QCOMPARE(o.t.messages.texts(), melding.isEmpty() ? QStringList{} : QStringList{melding});
    // The text stays for correcting, where the focus is.
    QCOMPARE(boks->text(), tekst);
    QVERIFY(boks->hasFocus());
    // Nothing in the three tables has changed.
    QCOMPARE(alt(), for_);
    // A pool switch does not carry the refused text into the pool left either.
    byttPulje(w, o.s, 2);
    QCOMPARE(alt(), for_);
}

void TestDefLag::listsPickByKeys()
{
    Oppsett o;
    o.lag(1, "Lag A", 1);
    o.lag(1, "Lag B", 2);
    for (const char* d : {"Ola", "Kari"})
        o.db.exec("INSERT INTO Deltakere (Pulje, Lag, Deltaker) VALUES (1, 'Lag B', ?)", {QString::fromUtf8(d)});
    DefLag w(o.s, o.t.messages);
    vis(w);
    // Arrow keys move the current item and that alone picks it, no click needed; two presses from
    // the start land on Lag B.
    w.List1->setFocus();
    QTest::keyClick(w.List1, Qt::Key_Down);
    QTest::keyClick(w.List1, Qt::Key_Down);
    QCOMPARE(w.ValgtLag(), QStringLiteral("Lag B"));
    // Choosing Lag B lists its participants in stored order.
    QCOMPARE(tekster(w.List2), (QStringList{"Ola", "Kari"}));
    w.List2->setFocus();
    QTest::keyClick(w.List2, Qt::Key_Down);
    QTest::keyClick(w.List2, Qt::Key_Down);
    // Moving the current participant fills the rename box.
    QCOMPARE(w.Text1->text(), QStringLiteral("Kari"));
    // The key goes to the team list even though the participant list holds the focus.
    QTest::keyClick(w.List1, Qt::Key_Up);
    QCOMPARE(w.ValgtLag(), QStringLiteral("Lag A"));
    // Lag A has no participants, so choosing it empties the list.
    QVERIFY(w.List2->count() == 0);
}

void TestDefLag::theSameNameOnEveryPath_data()
{
    // A stored name and the name given (chosen from a list, or typed); the
    // same rule holds for a team's and a participant's name.
    QTest::addColumn<QString>("lagret");
    QTest::addColumn<QString>("gitt");
    QTest::addColumn<bool>("samme");
    // Adds one row of stored name, given name and whether they count as the same.
    const auto row = [](const char* name, const char* lagret, const char* gitt, bool samme) {
        QTest::newRow(name) << QString::fromUtf8(lagret) << QString::fromUtf8(gitt) << samme;
    };
    row("exact", "Per Ås", "Per Ås", true);
    // Outer blanks are ignored on the stored side and on the given side.
    row("blanks stored", "  Per Ås ", "Per Ås", true);
    row("blanks given", "Per Ås", " Per Ås   ", true);
    // Case folding includes Æ, Ø and Å.
    row("case", "PER ÅS", "per ås", true);
    row("æ ø å", "Øyvind Ærø", "øYVIND æRØ", true);
    // Inner blanks count, and a letter with a ring or accent is never folded to the plain letter.
    row("inner blanks count", "Per Ås", "Per  Ås", false);
    row("å is not a", "Per Ås", "Per As", false);
    row("é is not e", "Pér", "Per", false);
}

void TestDefLag::theSameNameOnEveryPath()
{
    QFETCH(QString, lagret);
    QFETCH(QString, gitt);
    QFETCH(bool, samme);
    Oppsett o;
    for (int p : {1, 2, 3}) {
        // Each pool gets the same team (club "Klubb") with two participants, one named like the
        // team and "Annen", so one given name serves both team and participant lookups; each step
        // below uses its own pool so earlier steps cannot affect later ones.
        o.db.exec("INSERT INTO SerieTabell (Pulje, Nr, Lag, Lag2) VALUES (?, 1, ?, 'Klubb')", {p, lagret});
        for (const QString& d : {lagret, QStringLiteral("Annen")})
            o.db.exec("INSERT INTO Deltakere (Pulje, Lag, Deltaker) VALUES (?, ?, ?)", {p, lagret, d});
    }
    const QStringList begge{lagret, QStringLiteral("Annen")};

    // Looking up: the club of a player, the team's participants.
    QCOMPARE(klubbFor(o.db, 1, gitt), samme ? QStringLiteral("Klubb") : QString());
    QCOMPARE(deltakereFor(o.db, 1, gitt), samme ? begge : QStringList());
    // Renaming a participant of the team.
    QCOMPARE(endreDeltaker(o.db, 1, gitt, gitt, QString::fromUtf8("Omdøpt")), samme);
    const QStringList omdopt{QString::fromUtf8("Omdøpt"), QStringLiteral("Annen")};
    QCOMPARE(deltakereFor(o.db, 1, lagret), samme ? omdopt : begge);
    // Deleting one.
    QCOMPARE(slettDeltaker(o.db, 2, gitt, gitt), samme ? 1 : 0);
    QCOMPARE(deltakereFor(o.db, 2, lagret), samme ? QStringList{QStringLiteral("Annen")} : begge);
    // Adding the participant again, and the team again.
    o.s.AktivPulje = 3;
    // On a match the answer is Finnes and nothing is added; otherwise the participant goes to team
    // gitt, a different team, so the stored team's list below is unchanged in both cases.
    QCOMPARE(leggTilDeltaker(o.s, o.db, gitt, gitt), samme ? DeltakerSvar::Finnes : DeltakerSvar::Lagt);
    QCOMPARE(deltakereFor(o.db, 3, lagret), begge);
    QCOMPARE(leggTilLag(o.s, o.db, gitt, QString()), samme ? LagSvar::Finnes : LagSvar::Lagt);
    // Without a match pool 3 ends with 2 teams.
    QCOMPARE(lagIPulje(o.db, 3).size(), samme ? 1 : 2);
}

void TestDefLag::participantWithOuterBlanksIsRenamedAndDeleted()
{
    Oppsett o;
    // Names with outer blanks, as an older file or an import brings them.
    o.lag(1, "  Lag B ", 1);
    for (const char* d : {"  Per ", "Kari"})
        o.db.exec("INSERT INTO Deltakere (Pulje, Lag, Deltaker) VALUES (1, '  Lag B ', ?)", {QString::fromUtf8(d)});
    DefLag w(o.s, o.t.messages);
    vis(w);
    // The team list puts one blank before the stored "  Lag B ", giving three.
    velg(w.List1, "   Lag B ");
    QCOMPARE(tekster(w.List2), (QStringList{"  Per ", "Kari"}));

    velg(w.List2, "  Per ");
    // The rename box shows the name trimmed.
    QCOMPARE(w.Text1->text(), QStringLiteral("Per"));
    w.Text1->setText(QString::fromUtf8("Pål"));
    QTest::mouseClick(w.SSCommand2, Qt::LeftButton);
    // Rename finds the padded row although the box held the trimmed name.
    QCOMPARE(o.deltakere("  Lag B "), (QStringList{QString::fromUtf8("Pål"), "Kari"}));
    // The list is rebuilt from what is stored.
    QCOMPARE(tekster(w.List2), o.deltakere("  Lag B "));

    velg(w.List2, QString::fromUtf8("Pål"));
    // Delete finds the renamed row by its stored name.
    QTest::keyClick(w.List2, Qt::Key_Delete);
    QCOMPARE(o.deltakere("  Lag B "), QStringList{"Kari"});
    QCOMPARE(tekster(w.List2), QStringList{"Kari"});
    QVERIFY(o.t.messages.shown.empty());
}

void TestDefLag::savingPoolOptions_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("skrevet"); // typed rather than chosen
    QTest::addColumn<QString>("valg");   // subdivision button clicked, or none
    QTest::addColumn<bool>("tieBreak");
    QTest::addColumn<QString>("klasseT");
    QTest::addColumn<int>("poeng"); // 2 wins and 1 draw
    // Boccia: Option1 gives SENIOR and Option2 JUNIOR; curling: Option2 DAMER, Option3 JUNIOR, and
    // none chosen stores HERRER; the other type stores an empty Klasse_T.
    QTest::newRow("Boccia junior") << "BOCCIA" << false << "Option2" << true << "JUNIOR" << 7;
    QTest::newRow("Boccia senior") << "BOCCIA" << false << "Option1" << false << "SENIOR" << 7;
    QTest::newRow("Curling, none chosen") << "CURLING" << false << "" << false << "HERRER" << 7;
    QTest::newRow("Curling junior") << "CURLING" << false << "Option3" << false << "JUNIOR" << 7;
    QTest::newRow("Curling women") << "CURLING" << false << "Option2" << false << "DAMER" << 7;
    // Points for 2 wins and 1 draw: BOCCIA and CURLING have 3 for a win, 2 × 3 + 1 = 7; other
    // games use SeierPoeng 2, 2 × 2 + 1 = 5.
    QTest::newRow("other") << "ANDRE" << false << "Option2" << false << "" << 5;
    // Typed with small letters or with blanks, the type is still recognized as Boccia for the
    // subdivision and the points.
    QTest::newRow("boccia typed small") << "boccia" << true << "Option2" << false << "JUNIOR" << 7;
    QTest::newRow("boccia typed with blanks") << " Boccia " << true << "Option2" << false << "JUNIOR" << 7;
}

void TestDefLag::savingPoolOptions()
{
    QFETCH(QString, type);
    QFETCH(bool, skrevet);
    QFETCH(QString, valg);
    QFETCH(bool, tieBreak);
    QFETCH(QString, klasseT);
    QFETCH(int, poeng);
    Oppsett o;
    o.s.SeierPoeng = 2;
    o.s.SeierPoengBoccia = 3;
    o.s.SeierPoengCurling = 3;
    // Poeng starts at 0, so the value after saving can only come from the recount.
    o.db.exec("INSERT INTO SerieTabell (Pulje, Nr, Lag, Seire, Uavgjort, Poeng) VALUES (1, 1, 'Lag A', 2, 1, 0)");
    DefLag w(o.s, o.t.messages);
    vis(w);
    if (skrevet) {
        w.T_TypeSpill->setFocus();
        QTest::keyClicks(w.T_TypeSpill->lineEdit(), type);
    } else {
        velg(w.T_TypeSpill, type);
    }
    if (valg.isEmpty())
        w.Option1->setChecked(false);
    else
        QTest::mouseClick(w.findChild<QRadioButton*>(valg), Qt::LeftButton);
    w.Check1->setChecked(tieBreak);
    w.Combo1->setEditText("Klasse 3");
    // Created before the click so the signal the save emits is counted.
    QSignalSpy lagret(&w, &DefLag::puljedataLagret);
    QTest::mouseClick(w.C_LagrePuljedata, Qt::LeftButton);

    QCOMPARE(lagret.size(), 1);
    QVERIFY(o.t.messages.shown.empty());
    const Row r = o.db.one("SELECT * FROM PuljeData WHERE PuljeNr=1");
    QCOMPARE(r.text(u"TypeSpill"), type);
    QCOMPARE(r.text(u"Klasse"), QStringLiteral("Klasse 3"));
    QCOMPARE(r.text(u"Klasse_T"), klasseT);
    // The tie-break is stored as -1 when on and 0 when off.
    QCOMPARE(r.value(u"Tie_Break").toInt(), tieBreak ? -1 : 0);
    QCOMPARE(r.text(u"Opsjon"), QStringLiteral("Lagspill"));
    // Saving also makes the saved class the active class.
    QCOMPARE(o.s.AktivKlasse, QStringLiteral("Klasse 3"));
    // The points follow the type of game just saved.
    QCOMPARE(o.db.scalar("SELECT Poeng FROM SerieTabell WHERE Lag='Lag A'").toInt(), poeng);
    // The pool's other rows are untouched.
    QVERIFY(o.db.one("SELECT Klasse FROM PuljeData WHERE PuljeNr=2").text(u"Klasse").isEmpty());
}

// The options and the points they give are stored together or not at all:
// a recount that fails leaves the pool's row as it was, and nothing is
// announced.
void TestDefLag::poolOptionsAndTheirPointsTogether()
{
    Oppsett o;
    o.db.exec("INSERT INTO SerieTabell (Pulje, Nr, Lag, Seire, Uavgjort, Poeng) VALUES (1, 1, 'Lag A', 2, 1, 0)");
    // The whole pool row is kept for comparison after the failure.
    const QVariantList for_ = o.db.one("SELECT * FROM PuljeData WHERE PuljeNr=1").values();
    // The trigger aborts any update of SerieTabell, so the recount of points fails after the
    // options would have been written.
    o.db.exec("CREATE TRIGGER kv_feil BEFORE UPDATE ON SerieTabell BEGIN SELECT RAISE(ABORT, 'kv-testfeil'); END");
    QSignalSpy endret(&o.s.tournament, &Tournament::poolDataChanged);
    const PuljeValg valg{QStringLiteral("BOCCIA"), QStringLiteral("Klasse 3")};
    // The DbException reaches the caller; the row compared below shows the options write was
    // undone together with the recount.
    QVERIFY_THROWS_EXCEPTION(DbException, lagrePuljeOpsjoner(o.s, o.db, 1, valg));
    QCOMPARE(o.db.one("SELECT * FROM PuljeData WHERE PuljeNr=1").values(), for_);
    QCOMPARE(endret.size(), 0);

    o.db.exec("DROP TRIGGER kv_feil");
    // Without the trigger the recount gives 7 for 2 wins and 1 draw under BOCCIA, and the change
    // is announced once.
    lagrePuljeOpsjoner(o.s, o.db, 1, valg);
    QCOMPARE(o.db.scalar("SELECT Poeng FROM SerieTabell").toInt(), 7);
    QCOMPARE(endret.size(), 1);
}

void TestDefLag::choosingATypeOfGame()
{
    Oppsett o;
    // The stored subdivision is DAMER, so curling shows its second button chosen.
    o.db.exec("UPDATE PuljeData SET Klasse_T='DAMER' WHERE PuljeNr=1");
    DefLag w(o.s, o.t.messages);
    vis(w);
    w.Check1->setChecked(true);
    velg(w.T_TypeSpill, "CURLING");
    // Choosing a type moves the last field to the class box.
    QCOMPARE(w.SisteFelt(), QStringLiteral("Klasse"));
    // Curling unchecks and disables the tie-break and shows a third subdivision button.
    QVERIFY(!w.Check1->isChecked());
    QVERIFY(!w.Check1->isEnabled());
    QVERIFY(w.Option3->isVisibleTo(&w));
    QCOMPARE(w.Option1->text(), QStringLiteral("Herrer"));
    QCOMPARE(w.Option2->text(), QStringLiteral("Damer"));
    QVERIFY(w.Option2->isChecked());
    // Curling's class list: four classes for men, four for women, a junior class and a trailing
    // empty item.
    QCOMPARE(tekster(w.Combo1),
             (QStringList{"Klasse 1 Herrer", "Klasse 2 Herrer", "Klasse 3 Herrer", QString::fromUtf8("Klasse åpen Herrer"),
                          "Klasse 1 Damer", "Klasse 2 Damer", "Klasse 3 Damer", QString::fromUtf8("Klasse åpen Damer"),
                          "Klasse Junior", ""}));

    // Back to Boccia: tie-break usable again, third button hidden, Senior chosen, 12 classes with
    // "Klasse Fri" at index 10.
    velg(w.T_TypeSpill, "BOCCIA");
    QVERIFY(w.Check1->isEnabled());
    QVERIFY(!w.Option3->isVisibleTo(&w));
    QCOMPARE(w.Option1->text(), QStringLiteral("Senior"));
    QVERIFY(w.Option1->isChecked());
    const QStringList boccia = tekster(w.Combo1);
    QVERIFY(boccia.contains("Klasse 3 S"));
    QCOMPARE(boccia.size(), 12);
    QCOMPARE(boccia.at(10), QStringLiteral("Klasse Fri"));

    // Any other type blanks the subdivision and empties the class list; the
    // tie-break box keeps its state.
    w.Check1->setChecked(true);
    velg(w.T_TypeSpill, "ANDRE");
    QCOMPARE(w.Option1->text(), QStringLiteral(" "));
    QCOMPARE(w.Option2->text(), QStringLiteral(" "));
    QCOMPARE(w.Combo1->count(), 0);
    QVERIFY(w.Check1->isChecked());
    // Enter now saves the options.
    QTest::keyClick(w.T_TypeSpill, Qt::Key_Return);
    QCOMPARE(o.db.one("SELECT TypeSpill FROM PuljeData WHERE PuljeNr=1").text(u"TypeSpill"), QStringLiteral("ANDRE"));
}

void TestDefLag::classIsWrittenAtOnce()
{
    Oppsett o;
    DefLag w(o.s, o.t.messages);
    vis(w);
    w.Combo1->setFocus();
    // Each keystroke writes the class to pool 1's row at once, with no save.
    QTest::keyClicks(w.Combo1->lineEdit(), "Klasse X");
    QCOMPARE(o.db.one("SELECT Klasse FROM PuljeData WHERE PuljeNr=1").text(u"Klasse"), QStringLiteral("Klasse X"));
    const int i = w.Combo1->findText("Klasse Fri");
    w.Combo1->setCurrentIndex(i);
    // Setting the index does not emit activated, so the test emits it as a user's pick would.
    emit w.Combo1->activated(i);
    QCOMPARE(o.db.one("SELECT Klasse FROM PuljeData WHERE PuljeNr=1").text(u"Klasse"), QStringLiteral("Klasse Fri"));
    // Class names are held to 50 characters, like team names.
    QCOMPARE(w.Combo1->lineEdit()->maxLength(), 50);
}

void TestDefLag::typeOfGameIsCutWhenLeft()
{
    Oppsett o;
    DefLag w(o.s, o.t.messages);
    vis(w);
    w.T_TypeSpill->setFocus();
    QTest::keyClicks(w.T_TypeSpill->lineEdit(), "Volleyball 2");
    w.NyttLag->setFocus();
    // Leaving the box cuts the type to 10 characters: "Volleyball 2" becomes "Volleyball", and the
    // record for the older file format gets the same value.
    QCOMPARE(w.T_TypeSpill->currentText(), QStringLiteral("Volleyball"));
    QCOMPARE(o.s.files.Lagposter[1].TypeSpill, QStringLiteral("Volleyball"));
    w.T_TypeSpill->setFocus();
    w.T_TypeSpill->setEditText("Bordtennis-lag");
    w.NyttLag->setFocus();
    // "Bordtennis-lag" is cut to "Bordtennis", also 10 characters.
    QCOMPARE(w.T_TypeSpill->currentText(), QStringLiteral("Bordtennis"));
    w.T_TypeSpill->setFocus();
    w.T_TypeSpill->setEditText("Golf");
    w.NyttLag->setFocus();
    // A shorter type is padded with blanks to 10 characters in that record: "Golf" plus six
    // blanks.
    QCOMPARE(o.s.files.Lagposter[1].TypeSpill, QStringLiteral("Golf      "));

    // Typed and saved without the focus ever leaving or entering the box
    // (a shortcut, an accessibility action): the save applies the same rule.
    w.NyttLag->setFocus();
    // The focus stays on the name box; the text goes into the combo's line edit directly, so no
    // focus change triggers the cut.
    w.T_TypeSpill->lineEdit()->selectAll();
    QTest::keyClicks(w.T_TypeSpill->lineEdit(), "Volleyball 3");
    QVERIFY(!w.T_TypeSpill->hasFocus());
    // click() saves without moving the focus, unlike a mouse click.
    w.C_LagrePuljedata->click();
    QCOMPARE(w.T_TypeSpill->currentText(), QStringLiteral("Volleyball"));
    QCOMPARE(o.db.one("SELECT TypeSpill FROM PuljeData WHERE PuljeNr=1").text(u"TypeSpill"), QStringLiteral("Volleyball"));
    QCOMPARE(o.s.files.Lagposter[1].TypeSpill, QStringLiteral("Volleyball"));
}

void TestDefLag::storedOptionsShownByTheSport_data()
{
    QTest::addColumn<QString>("typeSpill");
    // Both the offered spelling and a padded small-letter one stand for curling.
    QTest::newRow("as offered") << "CURLING";
    QTest::newRow("as typed") << " curling ";
}

// The activation and the pool switch know the stored sport by one rule.
void TestDefLag::storedOptionsShownByTheSport()
{
    QFETCH(QString, typeSpill);
    Oppsett o;
    // Both pools are stored alike, so opening and switching must show the same options.
    for (int p : {1, 2})
        o.db.exec("UPDATE PuljeData SET TypeSpill=?, Klasse='Klasse 1', Klasse_T='DAMER', Tie_Break=0 WHERE PuljeNr=?",
                  {typeSpill, p});
    DefLag w(o.s, o.t.messages);
    vis(w);
    // Step 1 checks what opening shows, step 2 what the switch to pool 2 shows.
    for (int steg : {1, 2}) {
        if (steg == 2)
            byttPulje(w, o.s, 2);
        QCOMPARE(w.Option1->text(), QStringLiteral("Herrer"));
        QVERIFY(w.Option3->isVisibleTo(&w));
        QVERIFY(w.Option2->isChecked());
    }
}

void TestDefLag::neverSavedPoolShowsEmptyOptions()
{
    Oppsett o;
    // Pool 1 is fully saved; pool 2 has every option null, as a pool never saved.
    o.db.exec("UPDATE PuljeData SET TypeSpill='CURLING', Klasse='Klasse 1 Damer', Klasse_T='DAMER', Tie_Break=0 "
              "WHERE PuljeNr=1");
    o.db.exec("UPDATE PuljeData SET TypeSpill=NULL, Klasse=NULL, Klasse_T=NULL, Tie_Break=NULL WHERE PuljeNr=2");
    DefLag w(o.s, o.t.messages);
    vis(w);
    QCOMPARE(w.T_TypeSpill->currentText(), QStringLiteral("CURLING"));
    QCOMPARE(w.Combo1->currentText(), QStringLiteral("Klasse 1 Damer"));
    QVERIFY(w.Option3->isVisibleTo(&w));
    QVERIFY(w.Option2->isChecked());

    byttPulje(w, o.s, 2);
    // Nulls show as empty boxes, the tie-break off but usable, Senior chosen and the third button
    // hidden.
    QCOMPARE(w.T_TypeSpill->currentText(), QString());
    QCOMPARE(w.Combo1->currentText(), QString());
    QVERIFY(!w.Check1->isChecked());
    QVERIFY(w.Check1->isEnabled());
    QVERIFY(!w.Option3->isVisibleTo(&w));
    QCOMPARE(w.Option1->text(), QStringLiteral("Senior"));
    QVERIFY(w.Option1->isChecked());
    // Activation of the window shows the same.
    w.aktiver();
    QCOMPARE(w.T_TypeSpill->currentText(), QString());
    QCOMPARE(w.Combo1->currentText(), QString());

    // A pool saved with a tie-break alone shows its tie-break, so that saving
    // it again keeps it.
    o.db.exec("UPDATE PuljeData SET TypeSpill='', Klasse='', Tie_Break=-1, Opsjon='Lagspill' WHERE PuljeNr=3");
    byttPulje(w, o.s, 3);
    QVERIFY(w.Check1->isChecked());
    QTest::mouseClick(w.C_LagrePuljedata, Qt::LeftButton);
    // yes() reads the column as a truth value; the tie-break is still on after saving again.
    QVERIFY(o.db.one("SELECT Tie_Break FROM PuljeData WHERE PuljeNr=3").yes(u"Tie_Break"));
}

void TestDefLag::poolSwitchWritesBackAndLoadsTheNewPool()
{
    Oppsett o;
    o.lag(1, "Lag A", 1);
    o.lag(2, "Lag X", 1);
    o.lag(2, "Lag Y", 2);
    // Pool 2 has two teams and full Boccia options: class "Klasse 4", JUNIOR, tie-break on, team
    // play.
    o.db.exec("UPDATE PuljeData SET TypeSpill='BOCCIA', Klasse='Klasse 4', Klasse_T='JUNIOR', Tie_Break=-1, "
              "Opsjon='Lagspill' WHERE PuljeNr=2");
    DefLag w(o.s, o.t.messages);
    vis(w);
    // A team is chosen in pool 1 so the test can show the choice does not survive the switch.
    velg(w.List1, " Lag A");
    // Typed but not saved: the switch writes it into the pool left.
    w.T_TypeSpill->setEditText("ANDRE ");
    w.Combo1->setEditText("Klasse 5");
    // The play option is changed too, without saving.
    QTest::mouseClick(w.O_Individuelt, Qt::LeftButton);
    byttPulje(w, o.s, 2);

    const Row forlatt = o.db.one("SELECT * FROM PuljeData WHERE PuljeNr=1");
    // The pool left gets the type, the class and Individuelt that were typed or clicked.
    QCOMPARE(forlatt.text(u"TypeSpill"), QStringLiteral("ANDRE"));
    QCOMPARE(forlatt.text(u"Klasse"), QStringLiteral("Klasse 5"));
    QCOMPARE(forlatt.text(u"Opsjon"), QStringLiteral("Individuelt"));

    QCOMPARE(tekster(w.List1), (QStringList{" Lag X", " Lag Y"}));
    QCOMPARE(w.T_TypeSpill->currentText(), QStringLiteral("BOCCIA"));
    QCOMPARE(w.Combo1->currentText(), QStringLiteral("Klasse 4"));
    // The class list is Boccia's, since the new pool's type is Boccia.
    QVERIFY(w.Combo1->findText("Klasse 3 S") >= 0);
    QVERIFY(w.Check1->isChecked());
    QVERIFY(w.Option2->isChecked());
    // Pool 2's stored Lagspill replaces the individual option chosen in pool 1.
    QVERIFY(w.O_Lagspill->isChecked());
    // With no team chosen the frame title carries no name.
    QCOMPARE(w.Frame2->title(), QStringLiteral("Lag:"));
    QVERIFY(w.List2->count() == 0);
    // The caption is rebuilt with the new pool number and class.
    QVERIFY(w.windowTitle().contains(QStringLiteral("Pulje :  2 - Klasse : Klasse 4")));
    // The team chosen in the pool left is no longer the team of an addition.
    QVERIFY(w.ValgtLag().isEmpty());
    skrivOgEnter(w.Text2, "Ola");
    // With no team chosen, adding a participant asks to choose one first (question icon) and
    // stores nothing.
    QCOMPARE(o.t.messages.last().icon, MsgIcon::Question);
    QCOMPARE(o.t.messages.last().title, QStringLiteral("Innlegging deltakere"));
    QCOMPARE(o.t.messages.last().text, QString::fromUtf8("Velg først et lag for å legge inn deltakere i"));
    QCOMPARE(o.db.scalar("SELECT count(*) FROM Deltakere").toInt(), 0);
}

void TestDefLag::individualPlay()
{
    Oppsett o(QStringLiteral("English"));
    DefLag w(o.s, o.t.messages);
    vis(w);
    // The club frame is hidden in team play.
    QVERIFY(!w.F_Forening->isVisibleTo(&w));
    QCOMPARE(w.Frame1->title(), QStringLiteral("Write name of team"));
    QTest::mouseClick(w.O_Individuelt, Qt::LeftButton);
    // Clicking the individual option sets Spilleform on the state at once.
    QCOMPARE(o.s.Spilleform, QStringLiteral("Individuelt"));
    QVERIFY(w.F_Forening->isVisibleTo(&w));
    // The participant widgets are hidden in individual play.
    for (QWidget* skjult : {static_cast<QWidget*>(w.Frame2), static_cast<QWidget*>(w.List2),
                            static_cast<QWidget*>(w.L_Deltakere), static_cast<QWidget*>(w.Label1)})
        QVERIFY(!skjult->isVisibleTo(&w));
    QCOMPARE(w.Frame1->title(), QStringLiteral("Write name of player"));
    QCOMPARE(w.C_OK->text(), QStringLiteral("Registration new player"));

    w.NyttLag->setFocus();
    QTest::keyClicks(w.NyttLag, "Ola Nordmann");
    // The club comes next with the Tab key.
    QTest::keyClick(w.NyttLag, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.T_Forening);
    // The club is typed with outer blanks and stored trimmed as Lag2.
    QTest::keyClicks(w.T_Forening, QString::fromUtf8(" Bøfjord IL "));
    QTest::keyClick(w.T_Forening, Qt::Key_Return);
    QCOMPARE(o.db.one("SELECT Lag, Lag2 FROM SerieTabell").values(),
             (QVariantList{"Ola Nordmann", QString::fromUtf8("Bøfjord IL")}));
    // The club box is emptied after the addition.
    QVERIFY(w.T_Forening->text().isEmpty());
    velg(w.List1, " Ola Nordmann");
    // Choosing the player shows their stored club.
    QCOMPARE(w.T_Forening->text(), QString::fromUtf8("Bøfjord IL"));
    // Entering the name box empties the club box.
    w.NyttLag->setFocus();
    QVERIFY(w.T_Forening->text().isEmpty());

    // Saved, the play option comes back on the next opening.
    QTest::mouseClick(w.C_LagrePuljedata, Qt::LeftButton);
    QCOMPARE(o.db.one("SELECT Opsjon FROM PuljeData WHERE PuljeNr=1").text(u"Opsjon"), QStringLiteral("Individuelt"));
}

void TestDefLag::texts_data()
{
    // Columns: language, the ten texts in the order listed below, the types of game offered, and
    // the number of class items.
    QTest::addColumn<QString>("sprak");
    // F_Opsjon, O_Lagspill, O_Individuelt, Check1, P_Klasse, L_Deltakere, Label2, Command1, C_LagrePuljedata, C_Ferdig
    QTest::addColumn<QStringList>("tekster");
    QTest::addColumn<QStringList>("typer");
    QTest::addColumn<int>("klasser");
    // Norwegian offers three types and 12 class items, the last one empty.
    QTest::newRow("Norsk") << "Norsk"
                           << QStringList{"Opsjoner for puljen", "Lagspill", "Individuelt spill",
                                          "Tie Break ved uavgjort spill", "Klasse", "Deltakere/Lag",
                                          QString::fromUtf8("Klikk på deltakernavn for enten å slette eller endre navn"),
                                          "Legg inn deltaker", "Lagre puljedata", "OK"}
                           << QStringList{"BOCCIA", "CURLING", "ANDRE"} << 12;
    // English offers "Other" as the third type and has 11 class items.
    QTest::newRow("English") << "English"
                             << QStringList{"Options for the group", "Team event", "Individuell event",
                                            "Tie Break when draw", "Classification", "Players/Team",
                                            "To delete one player, klick the name above, then push 'Delete'",
                                            "Register player", "Save Groupdata", "OK / Exit"}
                             << QStringList{"BOCCIA", "CURLING", "Other"} << 11;
    // "Chinese" has its own label texts, no types of game and a class list holding only the empty
    // item.
    QTest::newRow("Chinese") << "Chinese"
                             << QStringList{"Opsjoner for puljen:", "Lagspill", "Individuelt spill",
                                            "Tie-Break ved uavgjort spill", "Klasse", "Deltakere:",
                                            QString::fromUtf8("Klikk på deltakernavn for enten å slette eller endre navn"),
                                            "Legg inn deltaker", "Lagre puljedata", "OK"}
                             << QStringList{} << 1;
}

void TestDefLag::texts()
{
    QFETCH(QString, sprak);
    QFETCH(QStringList, tekster);
    QFETCH(QStringList, typer);
    QFETCH(int, klasser);
    Oppsett o(sprak);
    DefLag w(o.s, o.t.messages);
    // The texts are read without showing the window, so the constructor alone sets them.
    QCOMPARE((QStringList{w.F_Opsjon->title(), w.O_Lagspill->text(), w.O_Individuelt->text(), w.Check1->text(),
                          w.P_Klasse->title(), w.L_Deltakere->text(), w.Label2->text(), w.Command1->text(),
                          w.C_LagrePuljedata->text(), w.C_Ferdig->text()}),
             tekster);
    QCOMPARE(kvtest::tekster(w.T_TypeSpill), typer);
    QCOMPARE(w.Combo1->count(), klasser);
    // In every row the last class item is the empty one.
    QCOMPARE(w.Combo1->itemText(klasser - 1), QString());
    // These three buttons have the same texts in every language tested.
    QCOMPARE((QStringList{w.C_Reset->text(), w.SSCommand1->text(), w.SSCommand2->text()}),
             (QStringList{"Reset", "Slett deltaker", "Endre navn på deltaker"}));
    QCOMPARE(w.windowTitle(), QStringLiteral("INNLEGGING-LAG"));
    // The name box's accessible name follows the frame title, so both give the same label.
    QCOMPARE(w.NyttLag->accessibleName(), w.Frame1->title());
}

// QTEST_MAIN creates the application object that widgets and the clipboard need, then runs every
// test slot.
QTEST_MAIN(TestDefLag)
#include "test_deflag.moc"
