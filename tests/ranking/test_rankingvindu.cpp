// The ranking window and its import windows driven as a user drives them:
// opening from the main window, the choice of sport, group and class, the
// play-form and tie-break events, entries, modes, the selection list, seeding
// into pools that the result window then shows, and the imports.

#include "app/tournamentfile.h"
#include "database/database.h"
#include "files/importkilde.h"
#include "files/ui/fillister.h"
#include "ranking/klassedata.h"
#include "ranking/ui/hentranking.h"
#include "ranking/ui/ranking.h"
#include "ranking/ui/rankingvinduer.h"
#include "shell/ui/hovedmeny2.h"
#include "standings/ui/frmserietabell.h"
#include "support/bygger.h"
#include "support/fixtures.h"
#include "support/gui.h"
#include "support/opptak.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

using namespace kv;
using kvtest::rad;
using kvtest::tekster;

namespace {

// Collects every data row of a grid as one '|'-joined string, starting at row 1 so the heading row
// is left out. A grid with only its heading gives an empty list, so tests compare the heading
// separately with rad.
QStringList grid(const QTableWidget* g)
{
    QStringList out;
    // Empty cells stay as empty fields, so "1|A|A||1|" is an entry with no club and no drawn
    // number.
    for (int r = 1; r < g->rowCount(); ++r)
        out.append(rad(g, r).join(QLatin1Char('|')));
    return out;
}

// Runs a query and turns each result row into one '|'-joined string so whole tables compare as
// string lists. A NULL becomes "-" so that it differs from an empty text: a row (1, NULL, 'A')
// reads "1|-|A".
QStringList kolonne(const Database& db, const char* sql)
{
    QStringList out;
    for (const Row& r : db.query(QString::fromUtf8(sql))) {
        QStringList v;
        for (const QVariant& x : r.values())
            v.append(x.isNull() ? QStringLiteral("-") : x.toString());
        out.append(v.join(QLatin1Char('|')));
    }
    return out;
}

// Clicks a button the way a user would, but only after checking that it is visible and enabled.
// The check names the button on failure, so a click on a hidden or disabled control fails the test
// instead of passing quietly.
void klikk(QAbstractButton* b)
{
    QVERIFY2(b->isVisible() && b->isEnabled(), qPrintable(b->objectName()));
    // QVERIFY2 returns from this helper when it fails, so the click is never sent in that case.
    // The point is 8 pixels in from the left at half height, which lands inside the radio and
    // check boxes as well as on push buttons.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
}

// A tournament of five pools; pool 5 holds teams, pools 1 to 4 are empty.
struct Turnering {
    // s, msg and db below are references into this member, so it must stay declared first; members
    // are built in declaration order.
    kvtest::TempTournament t{5};
    AppState& s = t.state;
    kvtest::ScriptedMessages& msg = t.messages;
    Database& db = t.state.db();
    // Built by apne; a second apne replaces it and destroys the earlier main window with its child
    // windows.
    std::unique_ptr<Hovedmeny2> h;

    // medLag=false leaves pool 5 empty too, which gives the empty-tournament warning that
    // openingShowsClassOne checks.
    explicit Turnering(bool medLag = true)
    {
        // Runs before anything else so the class rows in Ranking_KlData exist; later tests update
        // and delete those rows by KlasseNr.
        Opprett_Rankingklasser(db);
        if (medLag)
            kvtest::Bygger(t)
                .pulje(5, {.typeSpill = "BOCCIA", .klasse = "Senior", .spilleform = "Lagspill"})
                .lag(5, {"Alfa", "Beta"});
        // Points the state's data folder at the temporary folder so any file the windows look for
        // stays inside the test.
        s.dataFolder = t.dir.path();
    }

    // Opens the ranking window the way a user does: build the main window, show it, report the
    // tournament as opened, wait until it is on screen, then trigger the "G_Ranking" command.
    // Returns nullptr if the window never shows, so each caller's QVERIFY(w) fails.
    Ranking* apne()
    {
        h = std::make_unique<Hovedmeny2>(s, msg);
        h->show();
        h->turneringApnet();
        if (!QTest::qWaitForWindowExposed(h.get()))
            return nullptr;
        h->kommando(QStringLiteral("G_Ranking"))->trigger();
        // The window is found through the main window's MDI area rather than returned by the
        // command.
        return h->finnVindu<Ranking>();
    }

    // Puts an entry straight into the Ranking table, bypassing the window's checks. Opt1 and Opt2
    // start at 0, so nothing is marked as moved. tu.rad(22, 1, "A", "A", 1, 0) gives list 22 entry
    // 1 with rank 1 and no drawn number. Later tests read Opt2 as the mark of a moved entry and
    // KlasseNr 99 as the selection list.
    void rad(int klasse, int nr, const QString& fornavn, const QString& etternavn, int rank, int trukket,
             const QString& klubb = QString())
    {
        db.exec(QStringLiteral("INSERT INTO Ranking (Nr, ForNavn, EtterNavn, Klubb, Rank_Nr, Trukket, KlasseNr, Opt1, "
                               "Opt2) VALUES (?, ?, ?, ?, ?, ?, ?, 0, 0)"),
                {nr, fornavn, etternavn, klubb, rank, trukket, klasse});
    }
};

// Types an entry and saves it.
void leggInn(Ranking& w, const QString& fornavn, const QString& etternavn, const QString& klubb, const QString& rank,
             const QString& trukket)
{
    kvtest::skriv(w.Text1, fornavn);
    kvtest::skriv(w.Text2, etternavn);
    // The club field is hidden in team play (playFormAndTieBreakEvents checks this), so it is only
    // typed into when shown.
    if (w.Text3->isVisible())
        kvtest::skriv(w.Text3, klubb);
    kvtest::skriv(w.Text4, rank);
    kvtest::skriv(w.Text10, trukket);
    // SSCommand4 is the save button; its caption changes with the mode, but it saves in both the
    // new-entry and change modes.
    klikk(w.SSCommand4);
}

} // namespace

// Each slot builds its own Turnering, so no database state carries over between tests.
class TestRankingVindu : public QObject {
    Q_OBJECT
private slots:
    // Closes every window left open after each test so the next one starts with no windows on
    // screen.
    void cleanup() { kvtest::lukkAlleVinduer(); }
    void openingShowsClassOne();
    void sportGroupAndClassChoices();
    void playFormAndTieBreakEvents();
    void activationShowsTheStoredPlayForm();
    void classWithoutItsRow();
    void entriesAddedChangedAndDeleted();
    void modesSetTheButtons();
    void selectionListInTheWindow();
    void takeBackAfterARebuildDoesNothing();
    void seedingScenarioReachesTheResultWindow();
    void aDatabaseErrorShowsOneMessage();
    void importWindows();
    void importWindowStartsInAFolderThatExists();
    void importErrorsStopAtTheBoundary();
    void pictures();
};

void TestRankingVindu::openingShowsClassOne()
{
    Turnering tu(false);
    // A value other than 1 shows that opening the window resets the active class to 1, whatever
    // was active before.
    tu.s.AktivRankingKlasse = 17;
    Ranking* w = tu.apne();
    QVERIFY(w);
    // An empty tournament is warned of, and the window opens all the same.
    QCOMPARE(tu.msg.shown.size(), size_t(1));
    QCOMPARE(tu.msg.last().icon, MsgIcon::Warning);
    QCOMPARE(tu.msg.last().text, QString::fromUtf8("Ingen Spillere/Lag finnes, tom database!\r"
                                                   "men du kan fortsette ved å legge inn lag fra Rankinglistene"));
    // The window is a subwindow of the MDI area; it is the subwindow that is maximized.
    QVERIFY(w->parentWidget()->isMaximized());
    QCOMPARE(tu.s.AktivRankingKlasse, 1);
    QCOMPARE(w->Text5->text(), QStringLiteral("1"));
    QCOMPARE(w->Text6->text(), QStringLiteral("Klasse 1 (BC1)"));
    QCOMPARE(w->Combo1[0]->currentText(), QStringLiteral("Klasse 1 (BC1)"));
    QVERIFY(w->Combo1[0]->isVisible());
    // Only the Boccia senior class box is visible; the other four boxes belong to other sport and
    // group choices.
    for (int i = 1; i < 5; ++i)
        QVERIFY(!w->Combo1[i]->isVisible());
    QCOMPARE(w->Combo3->currentText(), QStringLiteral("Rankingliste nr. : 1"));
    QCOMPARE(tekster(w->Combo3).first(), QStringLiteral("1. Boccia/Senior Klasse 1 (BC1)"));
    // Boccia senior fills the list box with ten classes, 1 to 10.
    QCOMPARE(tekster(w->Combo3).size(), 10);
    // The fifth class box holds the single curling junior class, even while it is hidden.
    QCOMPARE(tekster(w->Combo1[4]), QStringList{"29. Klasse Junior"});
    QCOMPARE(w->Combo2->currentText(), QStringLiteral("BOCCIA"));
    QVERIFY(w->Frame3->isVisible() && !w->Frame4->isVisible());
    QVERIFY(w->Option9->isChecked() && w->Option7->isChecked());
    QCOMPARE(rad(w->MSFlexGrid1, 0), (QStringList{"Nr", "Fornavn", "Etternavn", "Klubb/Lag", "Rank", "Trukket"}));
    QCOMPARE(w->MSFlexGrid1->rowCount(), 1);
    QCOMPARE(w->Label8->text(), QStringLiteral("Angi de puljene som skal benyttes, adskilt med komma eks. 1,2,3,4.  "
                                               "Maks. 10 puljer godtas. Obs at puljene ikke kan inneholde lag fra før!"));
    QCOMPARE(w->Text8->text(), QStringLiteral("1,2,3,4"));
    // The federation's import only with the configuration's option, from the next activation.
    QVERIFY(!w->SSCommand2->isVisible());
    tu.s.konfig.rankingImport = true;
    QVERIFY(!w->SSCommand2->isVisible());
    w->aktiver();
    QVERIFY(w->SSCommand2->isVisible());
    // The new-entry mode's buttons until a mode is chosen.
    QVERIFY(w->SSCommand4->isEnabled());
    // Each of these stays disabled until a mode button is clicked, whether or not SSCommand2 is
    // shown.
    for (QPushButton* b : {w->SSCommand5, w->SSCommand6, w->SSCommand9, w->SSCommand2, w->SSCommand8})
        QVERIFY(!b->isEnabled());
    // The button again brings the same window; "  Ferdig" closes it; another opening starts at class 1.
    tu.s.AktivRankingKlasse = 5;
    tu.h->kommando(QStringLiteral("G_Ranking"))->trigger();
    QCOMPARE(tu.h->finnVindu<Ranking>(), w);
    QCOMPARE(tu.h->mdiArea()->subWindowList().size(), 1);
    // SSCommand1 is the "  Ferdig" button. The short wait lets pending events run so that the
    // close has taken effect before the lookup.
    w->SSCommand1->click();
    QTest::qWait(5);
    QVERIFY(!tu.h->finnVindu<Ranking>());
    // A second apne builds a new main window, so the reset to class 1 happens on a fresh opening.
    QVERIFY(tu.apne());
    QCOMPARE(tu.s.AktivRankingKlasse, 1);
    // Closing through the main window's function ends the same way as the button.
    lukkRanking(*tu.h);
    QTest::qWait(5);
    QVERIFY(!tu.h->finnVindu<Ranking>());
}

void TestRankingVindu::sportGroupAndClassChoices()
{
    Turnering tu;
    // Two entries in class 22 with ranks 1 and 4, so the proposed next rank for that class can be
    // traced.
    tu.rad(22, 1, "A", "A", 1, 0);
    tu.rad(22, 2, "B", "B", 4, 0);
    Ranking* w = tu.apne();
    QVERIFY(w);
    // Picking the sport moves to the first class of the default curling group, 21. The Boccia
    // frame gives way to the curling frame.
    kvtest::velg(w->Combo2, "CURLING");
    QCOMPARE(tu.s.AktivRankingKlasse, 21);
    QVERIFY(!w->Frame3->isVisible() && w->Frame4->isVisible());
    QVERIFY(w->Option12->isChecked());
    QVERIFY(w->Combo1[2]->isVisible());
    QCOMPARE(tekster(w->Combo3), (QStringList{"21. Curling/Herrer Klasse 1", "22. Curling/Herrer Klasse 2",
                                              "23. Curling/Herrer Klasse 3", "24. Curling/Herrer Klasse Åpen"}));
    QCOMPARE(w->Combo3->currentText(), QStringLiteral("Liste nr. : 21  Klasse 1"));
    QCOMPARE(w->Text5->text(), QStringLiteral("21"));
    QCOMPARE(w->Text6->text(), QStringLiteral("Klasse 1"));
    QCOMPARE(w->Combo1[2]->currentText(), QStringLiteral("Klasse 1"));
    // Curling has no tie-break, so the box is both unchecked and disabled. The Boccia group
    // options are cleared as well.
    QVERIFY(!w->Check1->isEnabled() && !w->Check1->isChecked());
    QVERIFY(!w->Option9->isEnabled() && !w->Option9->isChecked() && !w->Option10->isChecked());
    // A class from the list box: the next ranking number is proposed, the other fields are empty.
    w->Text1->setText(QStringLiteral("rest"));
    kvtest::velg(w->Combo3, 1);
    QCOMPARE(tu.s.AktivRankingKlasse, 22);
    QCOMPARE(w->Combo1[2]->currentText(), QStringLiteral("Liste nr. : 22  Klasse 2"));
    // The proposal is the highest rank in the list plus one: ranks 1 and 4 give 5, not the count
    // of entries plus one.
    QCOMPARE(w->Text4->text(), QStringLiteral("5"));
    QVERIFY(w->Text1->text().isEmpty());
    // Trukket 0 is shown as an empty cell, just as the empty club is.
    QCOMPARE(grid(w->MSFlexGrid1), (QStringList{"1|A|A||1|", "2|B|B||4|"}));

    kvtest::velg(w->Combo2, "BOCCIA");
    QCOMPARE(tu.s.AktivRankingKlasse, 1);
    // Going back to Boccia re-enables the tie-break box and selects the senior group again.
    QVERIFY(w->Check1->isEnabled() && w->Option9->isChecked() && w->Option9->isEnabled());
    QCOMPARE(tekster(w->Combo3).at(9), QStringLiteral("10. Boccia/Senior Klasse Åpen"));
    // The junior option of the Boccia frame.
    klikk(w->Option10);
    // The junior group starts at class 11, so its lists run from 11 upward.
    QCOMPARE(tu.s.AktivRankingKlasse, 11);
    QVERIFY(w->Combo1[1]->isVisible() && !w->Combo1[0]->isVisible());
    QCOMPARE(tekster(w->Combo3).first(), QStringLiteral("11. Klasse 1 (BC1)"));
    QCOMPARE(w->Combo3->currentText(), QStringLiteral("Liste nr. : 11  Klasse 1 (BC1)"));
    // A class box: class 13 with an empty list proposes 1.
    kvtest::velg(w->Combo1[1], 2);
    QCOMPARE(tu.s.AktivRankingKlasse, 13);
    QCOMPARE(w->Text6->text(), QStringLiteral("Klasse 1 Renne (BC3)"));
    QCOMPARE(w->Combo3->currentText(), QStringLiteral("Liste nr. : 13  Klasse 1 Renne (BC3)"));
    QCOMPARE(w->Text4->text(), QStringLiteral("1"));
    // Curling junior: one class in the list.
    kvtest::velg(w->Combo2, "CURLING");
    // The curling junior option selects class 29, the only class of that group.
    klikk(w->Option14);
    QCOMPARE(tu.s.AktivRankingKlasse, 29);
    QCOMPARE(tekster(w->Combo3), QStringList{"29. Klasse Junior"});
    // Setting a box's text runs nothing.
    w->Combo2->setEditText(QStringLiteral("BOCCIA"));
    QCOMPARE(tu.s.AktivRankingKlasse, 29);
}

void TestRankingVindu::playFormAndTieBreakEvents()
{
    Turnering tu;
    tu.rad(2, 1, "Lag", "En", 1, 0, "Klubb");
    Ranking* w = tu.apne();
    QVERIFY(w);
    // Index 1 of the senior box is class 2, which holds the one entry added above.
    kvtest::velg(w->Combo1[0], 1);
    QCOMPARE(tu.s.AktivRankingKlasse, 2);
    // Re-reads the class row from the database at each call, so each check sees what has been
    // stored rather than what the window shows.
    auto spillOpsjon = [&] { return lesKlassedata(tu.db, 2)->SpillOpsjon; };
    // A press on "Lagspill" stores it at once; the click shows team play.
    QTest::mousePress(w->Option8, Qt::LeftButton, {}, QPoint(8, 8));
    QCOMPARE(spillOpsjon(), Lagspillform);
    QTest::mouseRelease(w->Option8, Qt::LeftButton, {}, QPoint(8, 8));
    QVERIFY(w->Option8->isChecked());
    QCOMPARE(w->Label2->text(), QStringLiteral("Lag"));
    QCOMPARE(w->Label3->text(), QStringLiteral("Lag forts."));
    QVERIFY(!w->Text3->isVisible() && !w->Label5->isVisible());
    QCOMPARE(w->KlasseSpilleform, Lagspillform);
    QCOMPARE(rad(w->MSFlexGrid1, 0), (QStringList{"Nr", "Lag", "Lag forts.", "", "Rank", "Trukket"}));
    QCOMPARE(rad(w->MSFlexGrid2, 0), (QStringList{"Nr", "Lag", "Lag forts.", "", "Rank", "Trukket"}));
    // In team play the club column shrinks to almost nothing, and the first name column becomes
    // the wide team column.
    QVERIFY(w->MSFlexGrid1->columnWidth(3) <= 8);
    QCOMPARE(w->MSFlexGrid1->columnWidth(1), 170);
    // The rows keep what the last fill wrote: the club of the ranked entry.
    QCOMPARE(grid(w->MSFlexGrid1), QStringList{"1|Lag|En|Klubb|1|"});
    // The keyboard changes the window and stores nothing.
    w->Option8->setFocus();
    // An arrow key moves the radio choice back to individual play and relabels the window. The
    // stored value stays team play.
    QTest::keyClick(w->Option8, Qt::Key_Left);
    QVERIFY(w->Option7->isChecked());
    QCOMPARE(w->Label2->text(), QStringLiteral("Fornavn"));
    QCOMPARE(spillOpsjon(), Lagspillform);
    w->Check1->setFocus();
    // The space bar checks the box without storing the tie-break.
    QTest::keyClick(w->Check1, Qt::Key_Space);
    QVERIFY(w->Check1->isChecked());
    QVERIFY(!lesKlassedata(tu.db, 2)->TieBreak);
    // A release over the tie-break box stores what the window shows: tie-break and individual play.
    QTest::mouseClick(w->Check1, Qt::LeftButton, {}, QPoint(6, w->Check1->height() / 2));
    QVERIFY(!w->Check1->isChecked());
    QCOMPARE(spillOpsjon(), IndividueltSpill);
    QVERIFY(!lesKlassedata(tu.db, 2)->TieBreak);
    // A second click checks the box again and now stores tie-break on.
    QTest::mouseClick(w->Check1, Qt::LeftButton, {}, QPoint(6, w->Check1->height() / 2));
    QVERIFY(lesKlassedata(tu.db, 2)->TieBreak);
    // The hidden button stores the same way.
    w->Option8->click();
    w->SSCommand11->click();
    QCOMPARE(spillOpsjon(), Lagspillform);
    // The width differs from the 170 seen after the mouse press, so this path sets the grid up
    // differently from the mouse path.
    QCOMPARE(w->MSFlexGrid1->columnWidth(1), 167);
}

void TestRankingVindu::activationShowsTheStoredPlayForm()
{
    Turnering tu;
    // Class 1 stored as team play without the team mark; class 2 with the mark only.
    tu.db.exec(QStringLiteral("UPDATE Ranking_KlData SET SpillOpsjon='Lagspill', Lagspill=0 WHERE KlasseNr=1"));
    tu.db.exec(QStringLiteral("UPDATE Ranking_KlData SET SpillOpsjon='', Lagspill=-1, TieBreak=-1 WHERE KlasseNr=2"));
    // Tie-break is stored for a curling class, to show that the curling frame ignores it.
    tu.db.exec(QStringLiteral("UPDATE Ranking_KlData SET TieBreak=-1 WHERE KlasseNr=21"));
    Ranking* w = tu.apne();
    QVERIFY(w);
    // The stored SpillOpsjon wins over the Lagspill mark being 0.
    QVERIFY(w->Option8->isChecked());
    QCOMPARE(w->KlasseSpilleform, Lagspillform);
    QCOMPARE(w->Label2->text(), QStringLiteral("Lag"));
    // A release over the tie-break box keeps the stored team play.
    QTest::mouseClick(w->Check1, Qt::LeftButton, {}, QPoint(6, w->Check1->height() / 2));
    QCOMPARE(lesKlassedata(tu.db, 1)->SpillOpsjon, Lagspillform);
    // Class 2: the mark decides when nothing is stored.
    tu.s.AktivRankingKlasse = 2;
    // Class 2 has an empty SpillOpsjon, so team play comes from Lagspill=-1 and tie-break from
    // TieBreak=-1.
    w->aktiver();
    QVERIFY(w->Option8->isChecked());
    QVERIFY(w->Check1->isChecked());
    // A curling class shows the tie-break box unchecked and disabled whatever is stored.
    tu.s.AktivRankingKlasse = 21;
    // Activating a curling class also switches the sport box to CURLING.
    w->aktiver();
    QVERIFY(!w->Check1->isChecked() && !w->Check1->isEnabled());
    QCOMPARE(w->Combo2->currentText(), QStringLiteral("CURLING"));
    QVERIFY(w->Option7->isChecked());
}

void TestRankingVindu::classWithoutItsRow()
{
    Turnering tu;
    // Two classes lose their options row while keeping their place in the class lists.
    tu.db.exec(QStringLiteral("DELETE FROM Ranking_KlData WHERE KlasseNr IN (3, 6)"));
    Ranking* w = tu.apne();
    QVERIFY(w);
    // Index 2 of the senior box is class 3. With no row, its name is empty, and the list box
    // heading ends in the two blanks with nothing after them.
    kvtest::velg(w->Combo1[0], 2);
    QCOMPARE(tu.s.AktivRankingKlasse, 3);
    QCOMPARE(w->Text6->text(), QString());
    QCOMPARE(w->Combo3->currentText(), QStringLiteral("Liste nr. : 3  "));
    w->aktiver();
    // The two classes without a row do not show the same box state: class 3 shows tie-break
    // checked and class 6 unchecked.
    QVERIFY(w->Check1->isChecked());
    QVERIFY(w->Option9->isChecked() && w->Option7->isChecked());
    QCOMPARE(w->Combo2->currentText(), QStringLiteral("BOCCIA"));
    QCOMPARE(w->Text6->text(), QString());
    tu.s.AktivRankingKlasse = 6;
    w->aktiver();
    QVERIFY(!w->Check1->isChecked());
    // Nothing of the class options is stored for it.
    QTest::mousePress(w->Option8, Qt::LeftButton, {}, QPoint(8, 8));
    QTest::mouseRelease(w->Option8, Qt::LeftButton, {}, QPoint(8, 8));
    QCOMPARE(tu.db.scalar(QStringLiteral("SELECT count(*) FROM Ranking_KlData WHERE KlasseNr=6")).toInt(), 0);
}

void TestRankingVindu::entriesAddedChangedAndDeleted()
{
    Turnering tu;
    Ranking* w = tu.apne();
    QVERIFY(w);
    kvtest::velg(w->Combo1[0], 4); // class 5
    QCOMPARE(w->Text4->text(), QStringLiteral("1"));
    leggInn(*w, "Kari", "Nordmann", "Oslo", "1", "");
    QVERIFY(tu.msg.shown.empty());
    // After a save the fields clear and the proposal moves on: rank 1 stored gives 2.
    QCOMPARE(w->Text4->text(), QStringLiteral("2"));
    QVERIFY(w->Text1->text().isEmpty() && w->Text3->text().isEmpty());
    leggInn(*w, "O'Neill", "Åsen", "Bø", "2", "");
    leggInn(*w, "Per", "Pan", "Fana", "", "1");
    // An entry with a drawn number proposes the next drawn number and empties the rank field.
    QCOMPARE(w->Text10->text(), QStringLiteral("2"));
    QVERIFY(w->Text4->text().isEmpty());
    // Blanks around a number go as they are typed.
    kvtest::skriv(w->Text4, QStringLiteral(" 7 "));
    QCOMPARE(w->Text4->text(), QStringLiteral("7"));
    // A refusal keeps the fields as typed.
    leggInn(*w, "Ola", "", "K", "3", "");
    QCOMPARE(tu.msg.last().text,
             QString::fromUtf8("Mangefull informasjon for spiller/lag er angitt, kompletter data og prøv igjen!"));
    QCOMPARE(w->Text1->text(), QStringLiteral("Ola"));
    leggInn(*w, "Ola", "Li", "K", "3", "2");
    QCOMPARE(tu.msg.last().text,
             QString::fromUtf8("Obs du må velge enten Ranking Nr eller Trukket Nr, ikke begge deler!!"));
    leggInn(*w, "Ola", "Li", "K", "0", "");
    QCOMPARE(tu.msg.last().text, QString::fromUtf8("Ranking Nr eller Trukket Nr må oppgis!!"));
    leggInn(*w, QString(51, QLatin1Char('x')), "Li", "K", "3", "");
    QCOMPARE(tu.msg.last().text, QString::fromUtf8("Navnet kan ikke være lengre enn 50 tegn!"));
    // Only the three accepted entries exist; the apostrophe and the Norwegian letters come back
    // unchanged from the database.
    QCOMPARE(grid(w->MSFlexGrid1),
             (QStringList{"1|Kari|Nordmann|Oslo|1|", QString::fromUtf8("2|O'Neill|Åsen|Bø|2|"), "3|Per|Pan|Fana||1"}));
    // Each entry stores its class's name, here "Klasse 2" for list 5, rather than the list number.
    QCOMPARE(kolonne(tu.db, "SELECT Klasse_Navn FROM Ranking"), QStringList(3, QStringLiteral("Klasse 2")));

    // Change mode: pick O'Neill, give a new surname.
    klikk(w->Option2);
    QCOMPARE(w->SSCommand4->text(), QStringLiteral("Endre Lag/Spiller i Rankingliste"));
    // Picking a row in change mode loads it into the fields. ValgtNr holds the picked entry's
    // number, and an empty drawn field means drawn 0.
    kvtest::velg(w->MSFlexGrid1, 2);
    QCOMPARE(w->ValgtNr, 2);
    QCOMPARE(w->Text1->text(), QStringLiteral("O'Neill"));
    QCOMPARE(w->Text4->text(), QStringLiteral("2"));
    QVERIFY(w->Text10->text().isEmpty());
    // Earlier refusals are cleared so the check that follows sees only this save.
    tu.msg.clear();
    kvtest::skriv(w->Text2, QStringLiteral("Vik"));
    klikk(w->SSCommand4);
    QVERIFY(tu.msg.shown.empty());
    QCOMPARE(rad(w->MSFlexGrid1, 2), (QStringList{"2", "O'Neill", "Vik", QString::fromUtf8("Bø"), "2", ""}));

    // Delete mode: the picked entry goes; the gap stays.
    klikk(w->Option4);
    QVERIFY(w->Text1->text().isEmpty());
    // Deleting with nothing picked gives a message instead of deleting.
    klikk(w->SSCommand5);
    QCOMPARE(tu.msg.last().title, QStringLiteral("Slette Spiller"));
    kvtest::velg(w->MSFlexGrid1, 1);
    klikk(w->SSCommand5);
    // Entries are not renumbered after a delete: 2 and 3 keep their numbers.
    QCOMPARE(grid(w->MSFlexGrid1), (QStringList{"2|O'Neill|Vik|Bø|2|", "3|Per|Pan|Fana||1"}));
    QVERIFY(w->Text1->text().isEmpty());
}

void TestRankingVindu::modesSetTheButtons()
{
    Turnering tu;
    Ranking* w = tu.apne();
    QVERIFY(w);
    tu.s.konfig.rankingImport = true;
    w->aktiver();
    // The buttons in a fixed order: save, delete, take-back, import, federation import, transfer.
    const QList<QPushButton*> alle{w->SSCommand4, w->SSCommand5, w->SSCommand6, w->SSCommand9, w->SSCommand2,
                                   w->SSCommand8};
    // Returns one character per button, '1' for enabled. "100001" means only save and transfer are
    // enabled.
    auto aktive = [&] {
        QString s;
        for (QPushButton* b : alle)
            s += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    };
    struct Steg {
        QRadioButton* o;
        const char* aktive;
        const char* overfor;
    };
    const QString vanlig = QString::fromUtf8("Overfør spillere fra Rankingliste  til puljer");
    // Each step clicks a mode and checks the buttons and the transfer caption. The table runs in
    // order, so the second Option3 step shows the selection caption going back to the plain text.
    const Steg steg[] = {
        {w->Option11, "100001", "Overfør alle spillere fra Rankingliste  til puljer"},
        {w->Option3, "001001", "Overfør spillere fra Rankingliste  til puljer"},
        {w->Option6, "000110", "Overfør spillere fra Rankingliste  til puljer"},
        {w->Option5, "000001", "Overfør utvalgte spillere fra Rankingliste  til puljer"},
        {w->Option3, "001001", "Overfør spillere fra Rankingliste  til puljer"},
        {w->Option4, "010000", "Overfør spillere fra Rankingliste  til puljer"},
        {w->Option2, "100000", "Overfør spillere fra Rankingliste  til puljer"},
        {w->Option1, "100000", "Overfør spillere fra Rankingliste  til puljer"},
    };
    for (const Steg& s : steg) {
        klikk(s.o);
        QCOMPARE(aktive(), QString::fromLatin1(s.aktive));
        QCOMPARE(w->SSCommand8->text(), QString::fromUtf8(s.overfor));
    }
    QCOMPARE(w->SSCommand4->text(), QStringLiteral("Lagre Lag/Spiller i Rankingliste"));
    klikk(w->Option5);
    // In selection mode the pool hint asks for four pools instead of allowing up to ten.
    QCOMPARE(w->Label8->text(), QStringLiteral("Angi 4 puljer, adskilt med komma som skal benyttes, eks. 1,2,3,4"));
    // A save from the move-all mode after the new-entry mode adds nothing and stores the class options.
    klikk(w->Option1);
    klikk(w->Option11);
    w->Text1->setText(QStringLiteral("A"));
    w->Text2->setText(QStringLiteral("B"));
    w->Text4->setText(QStringLiteral("1"));
    // Team play is chosen by code so the save, not the option, is what stores it.
    w->Option8->click();
    klikk(w->SSCommand4);
    QVERIFY(tu.msg.shown.empty());
    QCOMPARE(tu.db.scalar(QStringLiteral("SELECT count(*) FROM Ranking")).toInt(), 0);
    QCOMPARE(lesKlassedata(tu.db, 1)->SpillOpsjon, Lagspillform);
}

void TestRankingVindu::selectionListInTheWindow()
{
    Turnering tu;
    // Entries 1 to 3 are ranked 1 to 3. Entry 4 has no rank and is drawn 1.
    for (int i = 1; i <= 4; ++i)
        tu.rad(1, i, QStringLiteral("P%1").arg(i), QStringLiteral("E%1").arg(i), i <= 3 ? i : 0, i <= 3 ? 0 : 1,
               QStringLiteral("K%1").arg(i));
    Ranking* w = tu.apne();
    QVERIFY(w);
    klikk(w->Option5);
    // A click on the heading row moves nothing.
    kvtest::velg(w->MSFlexGrid1, 0);
    QCOMPARE(w->MSFlexGrid2->rowCount(), 1);
    // Moving row 3 and then row 1 still lists the selection in number order, P1 before P3,
    // whatever order they were moved in.
    kvtest::velg(w->MSFlexGrid1, 3);
    kvtest::velg(w->MSFlexGrid1, 1);
    QCOMPARE(grid(w->MSFlexGrid2), (QStringList{"1|P1|E1|K1|1|", "3|P3|E3|K3|3|"}));
    QCOMPARE(grid(w->MSFlexGrid1), (QStringList{"2|P2|E2|K2|2|", "4|P4|E4|K4||1"}));
    QCOMPARE(w->MSFlexGrid1->currentRow(), 1);
    // Take P3 back: it stands in number order again.
    kvtest::velg(w->MSFlexGrid2, 2);
    QCOMPARE(w->ValgtUtvalgsrad, 2);
    klikk(w->SSCommand10);
    QCOMPARE(w->ValgtUtvalgsrad, 0);
    QCOMPARE(grid(w->MSFlexGrid2), QStringList{"1|P1|E1|K1|1|"});
    QCOMPARE(grid(w->MSFlexGrid1), (QStringList{"2|P2|E2|K2|2|", "3|P3|E3|K3|3|", "4|P4|E4|K4||1"}));
    // Opt2 is -1 only for the entry still selected; the one taken back loses its mark.
    QCOMPARE(kolonne(tu.db, "SELECT Opt2 FROM Ranking WHERE KlasseNr=1 ORDER BY Nr"),
             (QStringList{"-1", "0", "0", "0"}));
    // Taking back the only player leaves a blank grid with one empty row.
    kvtest::velg(w->MSFlexGrid2, 1);
    klikk(w->SSCommand10);
    QCOMPARE(w->MSFlexGrid2->rowCount(), 2);
    QCOMPARE(rad(w->MSFlexGrid2, 0), QStringList(6, QString()));
    QCOMPARE(tu.db.scalar(QStringLiteral("SELECT count(*) FROM Ranking WHERE KlasseNr=99")).toInt(), 0);
    // The empty row holds nobody to take back.
    kvtest::velg(w->MSFlexGrid2, 1);
    klikk(w->SSCommand10);
    QCOMPARE(w->MSFlexGrid1->rowCount(), 5);
    // Moving one that is in the list already.
    kvtest::velg(w->MSFlexGrid1, 1);
    // Refilling class 1 from the database puts the moved entry back in row 1 while its mark
    // remains. Picking it again therefore meets the duplicate check.
    w->Fyll_Rankingliste(1);
    kvtest::velg(w->MSFlexGrid1, 1);
    QCOMPARE(tu.msg.last().text, QStringLiteral("Den angitte spiller/lag er allerede flyttet!"));
    // Move-all: the rest of the class.
    klikk(w->Option11);
    kvtest::velg(w->MSFlexGrid1, 3);
    QCOMPARE(grid(w->MSFlexGrid2).size(), 4);
    QCOMPARE(w->MSFlexGrid1->rowCount(), 1);
    // The reset empties the list and clears the marks.
    klikk(w->SSCommand7);
    QCOMPARE(w->MSFlexGrid2->rowCount(), 1);
    QCOMPARE(rad(w->MSFlexGrid2, 0), (QStringList{"Nr", "Fornavn", "Etternavn", "Klubb/Lag", "Rank", "Trukket"}));
    QCOMPARE(grid(w->MSFlexGrid1).size(), 4);
    QCOMPARE(tu.db.scalar(QStringLiteral("SELECT count(*) FROM Ranking WHERE Opt2<>0 OR KlasseNr=99")).toInt(), 0);
}

void TestRankingVindu::takeBackAfterARebuildDoesNothing()
{
    Turnering tu;
    for (int i = 1; i <= 3; ++i)
        tu.rad(1, i, QStringLiteral("P%1").arg(i), QStringLiteral("E"), i, 0);
    Ranking* w = tu.apne();
    QVERIFY(w);
    klikk(w->Option5);
    // The grid shrinks after each move, so picking row 1 twice moves P1 and then P2.
    kvtest::velg(w->MSFlexGrid1, 1);
    kvtest::velg(w->MSFlexGrid1, 1);
    kvtest::velg(w->MSFlexGrid2, 2);
    QCOMPARE(w->ValgtUtvalgsrad, 2);
    // A move rebuilds the selection grid: the row chosen before is gone.
    kvtest::velg(w->MSFlexGrid1, 1);
    QCOMPARE(w->ValgtUtvalgsrad, 0);
    klikk(w->SSCommand10);
    QCOMPARE(grid(w->MSFlexGrid2).size(), 3);
    QCOMPARE(tu.db.scalar(QStringLiteral("SELECT count(*) FROM Ranking WHERE KlasseNr=99")).toInt(), 3);
    // Row 2 chosen again is read and removed as one.
    kvtest::velg(w->MSFlexGrid2, 2);
    klikk(w->SSCommand10);
    QCOMPARE(grid(w->MSFlexGrid2), (QStringList{"1|P1|E||1|", "3|P3|E||3|"}));
    QCOMPARE(kolonne(tu.db, "SELECT ForNavn FROM Ranking WHERE KlasseNr=99 ORDER BY Nr"), (QStringList{"P1", "P3"}));
    QCOMPARE(grid(w->MSFlexGrid1), QStringList{"2|P2|E||2|"});
}

void TestRankingVindu::seedingScenarioReachesTheResultWindow()
{
    Turnering tu;
    Ranking* w = tu.apne();
    QVERIFY(w);
    QVERIFY(tu.msg.shown.empty());
    // Curling, women, class 2.
    kvtest::velg(w->Combo2, "CURLING");
    // The women option starts at class 25.
    klikk(w->Option13);
    QCOMPARE(tu.s.AktivRankingKlasse, 25);
    kvtest::velg(w->Combo1[3], "26. Klasse 2 Damer");
    QCOMPARE(tu.s.AktivRankingKlasse, 26);
    QCOMPARE(w->Text5->text(), QStringLiteral("26"));
    QCOMPARE(w->Text6->text(), QStringLiteral("Klasse 2"));
    QCOMPARE(w->Text4->text(), QStringLiteral("1"));
    const char* spillere[][3] = {{"Kari", "Nordmann", "Oslo CK"}, {"Siri", "Fana", "Fana CK"},
                                 {"Anne", "Berg", "Bergen CK"},   {"Liv", "Dal", "Dal CK"},
                                 {"Eva", "Lund", "Lund CK"},      {"Mia", "O'Neill", "Ørsta CK"}};
    for (const auto& s : spillere)
        leggInn(*w, QString::fromUtf8(s[0]), QString::fromUtf8(s[1]), QString::fromUtf8(s[2]), w->Text4->text(), "");
    QCOMPARE(w->Text4->text(), QStringLiteral("7"));
    leggInn(*w, "Tone", QString::fromUtf8("Ås"), QString::fromUtf8("Ås CK"), "", "1");
    // The drawn proposal after Tone's 1 is 2.
    leggInn(*w, "Guro", "Vik", "Vik CK", "", w->Text10->text());
    QVERIFY2(tu.msg.shown.empty(), qPrintable(tu.msg.texts().join(QLatin1Char('\n'))));
    QCOMPARE(w->MSFlexGrid1->rowCount(), 9);
    QCOMPARE(rad(w->MSFlexGrid1, 8), (QStringList{"8", "Guro", "Vik", "Vik CK", "", "2"}));

    // Select mode: seven moves, a take-back.
    klikk(w->Option5);
    QCOMPARE(w->SSCommand8->text(), QString::fromUtf8("Overfør utvalgte spillere fra Rankingliste  til puljer"));
    // Each pick of row 1 moves the entry now first in the grid, so eight picks move all eight
    // entries in turn.
    for (int i = 0; i < 8; ++i)
        kvtest::velg(w->MSFlexGrid1, 1);
    QCOMPARE(w->MSFlexGrid1->rowCount(), 1);
    // Row 8 of the selection grid is Guro, the last entry; taking her back leaves seven selected.
    kvtest::velg(w->MSFlexGrid2, 8);
    klikk(w->SSCommand10);
    QCOMPARE(grid(w->MSFlexGrid1), QStringList{"8|Guro|Vik|Vik CK||2"});
    QCOMPARE(w->MSFlexGrid2->rowCount(), 8);

    // Seeding into pools 1 to 4.
    kvtest::skriv(w->Text8, QStringLiteral("1,2,3,4"));
    // The seeding runs back and forth over the pools. Ranks 1 to 4 go to pools 1 to 4, ranks 5 and
    // 6 come back to pools 4 and 3, and the first drawn entry lands in pool 2. Guro, taken back,
    // is nowhere.
    klikk(w->SSCommand8);
    QCOMPARE(tu.msg.shown.size(), size_t(1));
    QCOMPARE(tu.msg.last().text, QString::fromUtf8("Vellykket overføring av lag/spillere til puljene - ferdig!"));
    QCOMPARE(tu.msg.last().title, QStringLiteral("Flytting til Puljer"));
    // A pool row's Lag holds first and last name joined by a blank, and Lag2 holds the club.
    KV_COMPARE_LINES(kolonne(tu.db, "SELECT Pulje, Nr, Lag, Lag2 FROM SerieTabell WHERE Pulje<5 ORDER BY Pulje, Nr"),
                     (QStringList{"1|1|Kari Nordmann|Oslo CK", "2|1|Siri Fana|Fana CK",
                                  QString::fromUtf8("2|2|Tone Ås|Ås CK"), "3|1|Anne Berg|Bergen CK",
                                  QString::fromUtf8("3|2|Mia O'Neill|Ørsta CK"), "4|1|Liv Dal|Dal CK",
                                  "4|2|Eva Lund|Lund CK"}));
    // All four pools get the same class data: the class name, the sport, the play form, tie-break
    // 0 and the group in capitals.
    QCOMPARE(kolonne(tu.db, "SELECT DISTINCT Klasse, TypeSpill, Opsjon, Tie_Break, Klasse_T FROM PuljeData "
                            "WHERE PuljeNr<5"),
             QStringList{"Klasse 2|CURLING|Individuelt|0|DAMER"});
    // The grids keep what they showed; the list is empty in the database.
    QCOMPARE(w->MSFlexGrid2->rowCount(), 8);
    // After a successful transfer no marks or list 99 rows are left, even though the grid still
    // shows the selection.
    QCOMPARE(tu.db.scalar(QStringLiteral("SELECT count(*) FROM Ranking WHERE KlasseNr=99 OR Opt2<>0")).toInt(), 0);

    // The result window shows a seeded pool.
    kvtest::velgPulje(*tu.h, 2);
    // Opening the result window closes the ranking window, as the check that follows shows.
    tu.h->kommando(QStringLiteral("G_Res"))->trigger();
    auto* res = tu.h->finnVindu<frmSerieTabell>();
    QVERIFY(res);
    QVERIFY(!tu.h->finnVindu<Ranking>());
    QCOMPARE(tekster(res->List1), (QStringList{"Siri Fana", QString::fromUtf8("Tone Ås")}));
    QCOMPARE(res->windowTitle(), QStringLiteral("SerieTabell - Pulje: 2 - Klasse: Klasse 2"));
    kvtest::bilde(*tu.h, QStringLiteral("Resultatvindu-etter-seeding"));
}

void TestRankingVindu::aDatabaseErrorShowsOneMessage()
{
    Turnering tu;
    for (int i = 1; i <= 3; ++i)
        tu.rad(1, i, QStringLiteral("P%1").arg(i), QStringLiteral("E"), i, 0);
    Ranking* w = tu.apne();
    QVERIFY(w);
    klikk(w->Option5);
    kvtest::velg(w->MSFlexGrid1, 1);
    kvtest::velg(w->MSFlexGrid1, 1);
    // The trigger makes any insert into pool 2 fail. With two selected entries and the default
    // pools "1,2,3,4", the second entry is the one that fails.
    tu.db.exec(QStringLiteral("CREATE TRIGGER stopp BEFORE INSERT ON SerieTabell WHEN new.Pulje=2 "
                              "BEGIN SELECT RAISE(ABORT, 'stopp'); END"));
    // A copy of the whole Ranking table, marks and list 99 rows included, taken before the failing
    // transfer.
    const QStringList for_ = kolonne(tu.db, "SELECT * FROM Ranking ORDER BY rowid");
    klikk(w->SSCommand8);
    QCOMPARE(tu.msg.shown.size(), size_t(1));
    QCOMPARE(tu.msg.last().icon, MsgIcon::Warning);
    QCOMPARE(tu.msg.last().title, QStringLiteral("Kvelmora"));
    // The failure undoes the whole transfer: the ranking rows are as before, and pool 1's row is
    // gone as well.
    QCOMPARE(kolonne(tu.db, "SELECT * FROM Ranking ORDER BY rowid"), for_);
    QCOMPARE(tu.db.scalar(QStringLiteral("SELECT count(*) FROM SerieTabell WHERE Pulje<5")).toInt(), 0);
    QCOMPARE(grid(w->MSFlexGrid2).size(), 2);
}

void TestRankingVindu::importWindows()
{
    Turnering tu;
    tu.rad(1, 1, "Gammel", "Spiller", 1, 0);
    // Another tournament with a ranking list in class 1.
    kvtest::TempTournament kilde(2, QStringLiteral("Annen.bcd"));
    Opprett_Rankingklasser(kilde.state.db());
    kilde.state.db().exec(QStringLiteral("INSERT INTO Ranking (Nr, ForNavn, EtterNavn, Klubb, Rank_Nr, Trukket, "
                                         "KlasseNr, Opt1, Opt2) VALUES (1, 'Ny', 'Spiller', 'K', 1, 0, 1, 0, 0)"));
    kilde.state.tournament.close();
    QFile(kilde.dir.filePath(QStringLiteral("Annen.bcd"))).copy(tu.t.path(QStringLiteral("Annen.bcd")));
    // A file with the tournament extension that holds plain text, not a database.
    QFile tekst(tu.t.path(QStringLiteral("Feil.bcd")));
    QVERIFY(tekst.open(QIODevice::WriteOnly));
    tekst.write("ingen database");
    tekst.close();
    // The folder is given with a trailing slash; the checks below show when the window strips it
    // and when it is put back.
    tu.s.Katalog = tu.t.dir.path() + QLatin1Char('/');

    Ranking* w = tu.apne();
    QVERIFY(w);
    klikk(w->Option5);
    kvtest::velg(w->MSFlexGrid1, 1);
    // Switching to the import mode and opening the import window takes the moved entry out of the
    // list.
    klikk(w->Option6);
    klikk(w->SSCommand9);
    auto* hent = tu.h->findChild<HentRanking*>(QStringLiteral("HentRanking"));
    QVERIFY(hent);
    QVERIFY(QTest::qWaitForWindowExposed(hent));
    QCOMPARE(hent->windowTitle(), QStringLiteral("Hent Ranking"));
    QVERIFY(hent->isWindow());
    // The button emptied the list and kept the mark.
    QCOMPARE(tu.db.scalar(QStringLiteral("SELECT count(*) FROM Ranking WHERE KlasseNr=99")).toInt(), 0);
    QCOMPARE(tu.db.scalar(QStringLiteral("SELECT Opt2 FROM Ranking WHERE KlasseNr=1")).toInt(), -1);
    QCOMPARE(hent->TextBox->text(), QStringLiteral("*.bcd"));
    // The pattern is selected so that typing replaces it.
    QCOMPARE(hent->TextBox->selectedText(), QStringLiteral("*.bcd"));
    QCOMPARE(tu.s.Katalog, tu.t.dir.path());
    QCOMPARE(hent->PathSpec->text(), tu.t.dir.path());
    QCOMPARE(tekster(hent->FileListBox), (QStringList{"Annen.bcd", "Feil.bcd", "Test.bcd"}));
    // A file that is no database: the message, nothing changed, the window stays.
    kvtest::velg(hent->FileListBox, "Feil.bcd");
    QCOMPARE(hent->TextBox->text(), QStringLiteral("Feil.bcd"));
    tu.msg.clear();
    klikk(hent->SSCommand1[0]);
    QCOMPARE(tu.msg.texts(), QStringList{"Mislykket import av rankinglister.\nIngen rankinglister er endret."});
    QVERIFY(hent->isVisible());
    QCOMPARE(kolonne(tu.db, "SELECT ForNavn FROM Ranking"), QStringList{"Gammel"});
    // The other tournament, by double-click: the question, then the lists replaced.
    tu.msg.answer(MsgAnswer::Yes);
    // A double-click imports at once. The answer Yes was set in advance for the delete question,
    // so the old lists are replaced.
    emit hent->FileListBox->itemDoubleClicked(hent->FileListBox->findItems("Annen.bcd", Qt::MatchExactly).first());
    QTest::qWait(5);
    QVERIFY(!tu.h->findChild<HentRanking*>());
    // Message 0 is the failure above and message 1 is the delete question.
    QCOMPARE(tu.msg.shown.at(1).title, QStringLiteral("Slette Rankinglister"));
    QCOMPARE(kolonne(tu.db, "SELECT ForNavn FROM Ranking"), QStringList{"Ny"});
    // After the import the folder has its trailing slash again, and the file name and import path
    // are recorded.
    QCOMPARE(tu.s.Katalog, tu.t.dir.path() + QLatin1Char('/'));
    QCOMPARE(tu.s.Filnavn, QStringLiteral("Annen.bcd"));
    QCOMPARE(tu.s.files.Importfil, tu.t.path(QStringLiteral("Annen.bcd")));
    // Back in the ranking window, the imported list is shown.
    QCOMPARE(grid(w->MSFlexGrid1), QStringList{"1|Ny|Spiller|K|1|"});

    // The federation's window: only with the option; its pattern; a typed pattern lists other files.
    tu.s.konfig.rankingImport = true;
    w->aktiver();
    klikk(w->Option6);
    klikk(w->SSCommand2);
    auto* hent2 = tu.h->findChild<HentRanking*>(QStringLiteral("HentRanking2"));
    QVERIFY(hent2);
    QVERIFY(QTest::qWaitForWindowExposed(hent2));
    QCOMPARE(hent2->windowTitle(), QStringLiteral("Hent Ranking 2"));
    QCOMPARE(hent2->TextBox->text(), QStringLiteral("*.rlt"));
    QCOMPARE(hent2->FileListBox->count(), 0);
    // The new pattern takes effect once focus leaves the pattern box.
    kvtest::skriv(hent2->TextBox, QStringLiteral("*.bcd"));
    hent2->SSCommand1[1]->setFocus();
    QCOMPARE(hent2->FileListBox->count(), 3);
    // "Avbryt" closes it; the state's referee-list flag is cleared.
    tu.s.files.ImportDommerliste = true;
    klikk(hent2->SSCommand1[1]);
    QTest::qWait(5);
    QVERIFY(!tu.h->findChild<HentRanking*>());
    QVERIFY(!tu.s.files.ImportDommerliste);
}

void TestRankingVindu::importWindowStartsInAFolderThatExists()
{
    Turnering tu;
    // The folder does not exist, so the window falls back to the temporary folder that contains
    // it.
    tu.s.Katalog = tu.t.path(QStringLiteral("borte/"));
    HentRanking w(tu.s, tu.msg, Rankingkilde::Forbundet);
    QCOMPARE(w.DirsBox->mappe(), tu.t.dir.path());
    QCOMPARE(w.PathSpec->text(), tu.t.dir.path());
    // No question when the chosen name is no file; the window stays.
    w.SSCommand1_Click(0);
    QCOMPARE(tu.msg.texts(), QStringList{"Mislykket import av rankinglister.\nIngen rankinglister er endret."});
}

void TestRankingVindu::importErrorsStopAtTheBoundary()
{
    Turnering tu;
    tu.rad(1, 1, "Gammel", "Spiller", 1, 0);
    // A federation file whose reader fails with an error of its own.
    QFile fil(tu.t.path(QStringLiteral("forbund.rlt")));
    QVERIFY(fil.open(QIODevice::WriteOnly));
    // A 20-byte header followed by 2048 zero bytes.
    fil.write(QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20) + QByteArray(2048, '\0'));
    fil.close();
    // Replaces the file reader with one that always throws, so the error comes from inside the
    // reader.
    settJetLeser([](const QString&) -> std::unique_ptr<ImportKilde> { throw std::runtime_error("leseren feilet"); });
    tu.s.Katalog = tu.t.dir.path();
    HentRanking w(tu.s, tu.msg, Rankingkilde::Forbundet);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    kvtest::velg(w.FileListBox, "forbund.rlt");
    // Runs one way of starting the import and records whether any exception got out of the window.
    // It then puts back the normal reader so the throwing reader does not outlast the attempt. The
    // checks require one message, the window still open and the old ranking list unchanged.
    const auto forsok = [&](const std::function<void()>& handling) {
        tu.msg.clear();
        bool slapp = false;
        try {
            handling();
        } catch (...) {
            slapp = true;
        }
        settJetLeser({});
        QVERIFY2(!slapp, "an error went past the window");
        QCOMPARE(tu.msg.shown.size(), size_t(1));
        QVERIFY(w.isVisible());
        QCOMPARE(kolonne(tu.db, "SELECT ForNavn FROM Ranking"), QStringList{"Gammel"});
    };
    forsok([&] { klikk(w.SSCommand1[0]); });
    // Set again because the previous attempt put back the normal reader.
    settJetLeser([](const QString&) -> std::unique_ptr<ImportKilde> { throw std::runtime_error("leseren feilet"); });
    // The same failure reached through a double-click instead of the open button.
    forsok([&] { emit w.FileListBox->itemDoubleClicked(w.FileListBox->item(0)); });
}

void TestRankingVindu::pictures()
{
    Turnering tu;
    tu.rad(1, 1, "Kari", "Nordmann", 1, 0, "Oslo BK");
    tu.rad(1, 2, "Ola", "O'Neill", 2, 0, QString::fromUtf8("Ørsta IL"));
    tu.rad(1, 3, "Per", "Pan", 0, 1, "Fana");
    // An entry in curling class 21 so the curling picture has a row.
    tu.rad(21, 1, "Kvelmora", "Curlingklubb lag 1", 1, 0);
    tu.s.konfig.rankingImport = true;
    Ranking* w = tu.apne();
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    klikk(w->Option5);
    // Row 2 is moved so the picture shows both grids filled.
    kvtest::velg(w->MSFlexGrid1, 2);
    kvtest::bilde(*tu.h, QStringLiteral("Ranking-individuelt"));
    // The check fails with every line of the returned list printed.
    QVERIFY2(kvtest::klippetTekst(*w).isEmpty(), qPrintable(kvtest::klippetTekst(*w).join(QLatin1Char('\n'))));
    kvtest::velg(w->Combo2, "CURLING");
    // Team play on curling gives the team headings for the second picture.
    w->Option8->click();
    kvtest::bilde(*tu.h, QStringLiteral("Ranking-lagspill"));
    QVERIFY2(kvtest::klippetTekst(*w).isEmpty(), qPrintable(kvtest::klippetTekst(*w).join(QLatin1Char('\n'))));
    klikk(w->Option6);
    klikk(w->SSCommand2);
    auto* hent = tu.h->findChild<HentRanking*>();
    QVERIFY(hent && QTest::qWaitForWindowExposed(hent));
    kvtest::bilde(*hent, QStringLiteral("HentRanking2"));
}

// The test class is declared in this file, so its moc output must be included here for Q_OBJECT to
// link.
QTEST_MAIN(TestRankingVindu)
#include "test_rankingvindu.moc"
