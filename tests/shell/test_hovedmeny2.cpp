// The main window driven offscreen: commands, the open-tournament refusal, the
// pool switch and its refresh of the open pool windows.

#include "app/tekster.h"
#include "shell/ui/hovedmeny2.h"
#include "shell/ui/puljevindu.h"
#include "support/fixtures.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using namespace kv;

namespace {

// A pool window that records what the main window tells it.
class TestVindu : public QWidget, public PuljeVindu {
public:
    // Holds a reference rather than a copy, so each callback reads the AppState as it is at the
    // moment the main window calls it, and the state must outlive the window.
    explicit TestVindu(AppState& s) : state(s) {}
    // Records AktivPulje at call time. The switch test expects the old pool here, which shows the
    // main window calls this before it changes the active pool.
    void forlaterPulje() override { forlatt.append(state.AktivPulje); }
    // Records the new pool and the game type seen during the call, so a test can check that the
    // pool's settings were loaded before the open windows were told.
    void puljeByttet() override { byttet.append(state.AktivPulje); typeVedBytte = state.AktivTypeSpill; }
    AppState& state;
    // Both lists keep the calls in the order they arrived.
    QList<int> forlatt, byttet;
    QString typeVedBytte;
};

// A plain widget that is not a PuljeVindu, used to check that finnVindu and visArbeidsvindu go by
// the widget's type.
class AnnetVindu : public QWidget {};

} // namespace

// Each slot builds its own Hovedmeny2 over a fresh state, so no test depends on what another left
// behind.
class TestHovedmeny2 : public QObject {
    Q_OBJECT
private slots:
    void everyNamedCommandIsThere();
    void captionsPlacesAndTips_data();
    void captionsPlacesAndTips();
    void cupArrowsLeaveThePoolBeforeTheStep();
    void refusesWithoutTournament();
    void poolSwitchLoadsSettingsAndRefreshesWindows();
    void openingKeepsSettingsOfEmptyColumns();
    void arrowsGoRoundAndCupModeStepsCupPools();
    void workWindowsReplaceEachOther();
    void languageDecidesRefereeAndRankingControls();
    void exitClosesTheTournamentAndTheWindows();
};

// Looks up each command by name through kommando and checks that it exists and carries that name
// as its objectName; QVERIFY2 names the missing one on failure.
void TestHovedmeny2::everyNamedCommandIsThere()
{
    AppState state;
    kvtest::ScriptedMessages msg;
    Hovedmeny2 h(state, msg);
    const char* navn[] = {"FilNyTurnering", "FilHentFil", "FilImporter", "FilLagreFilSom", "LagreDommerfilSom",
                          "LagreTurneringsrapportDesktop", "HentServerdatabase", "FilAvsluttCup",
                          "SkriverFontOppsett", "SkriverOppsett", "FilAvslutt", "TdataGrunndata",
                          "TdataInnleggingLag", "TdataInnleggRes", "Def_baner", "EndringTurneringsdata", "Cupspill",
                          "ReturSeriespill", "HentCupLag", "Cup_Res", "Cup_PuljeData", "CupOppsett", "Mellom_Spill",
                          "VisTabeller", "VisKampOppsett", "VisTab_Skjerm", "VisTab_Printer", "Elektronisk_Rapport",
                          "Dommere", "Test_Dommer", "Ny", "Fil", "Disk", "Printer", "Res", "Kampopp", "VisRes",
                          "VPIL", "HPil", "Hjelp", "G_Fil", "G_Printer", "G_Res", "G_Kampopp", "G_VisRes",
                          "G_Ranking", "G_Dommere", "G_VPIL", "G_HPIL", "G_Hjelp"};
    for (const char* n : navn) {
        QAction* a = h.kommando(QString::fromUtf8(n));
        QVERIFY2(a, n);
        QCOMPARE(a->objectName(), QString::fromUtf8(n));
    }
    // Nobody has connected the other subsystems' commands in this test build of
    // the window: they stay disabled; the shell's own are enabled.
    QVERIFY(h.kommando("FilAvslutt")->isEnabled());
    // G_HPIL is a shell command and is enabled at start. FilAvsluttCup is only enabled once cup
    // mode is set, as the arrows test shows.
    QVERIFY(h.kommando("G_HPIL")->isEnabled());
    QVERIFY(!h.kommando("FilAvsluttCup")->isEnabled());
    // FilHentFil exists but is hidden, matching its row in the caption table.
    QVERIFY(!h.kommando("FilHentFil")->isVisible());
    // kontroll finds the widgets that are not actions (combo boxes, edits, frames) by object name.
    for (const char* k : {"Combo1", "G_Combo1", "Combo2", "FSize", "T_TypeSpill", "T_TypeSpill2", "SSFrame1"})
        QVERIFY2(h.kontroll(QString::fromUtf8(k)), k);
    // A tool button's tip is read from the button itself; the caption test does the same for every
    // name that has a button.
    QCOMPARE(h.findChild<QToolButton*>("G_Fil")->toolTip(), QStringLiteral("Åpne Database"));
}

// Each table row becomes one data-driven run, named after the command, so a failure reports which
// command broke.
void TestHovedmeny2::captionsPlacesAndTips_data()
{
    // name, caption (or tool tip of a button), menu that holds it ("" = the menu
    // bar or a tool bar), shown in series mode at start
    QTest::addColumn<QString>("navn");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("meny");
    QTest::addColumn<bool>("synlig");
    // The rows are UTF-8 literals and are converted with fromUtf8, because captions such as "Åpne
    // Database" and "Importèr" hold non-ASCII letters.
    const struct {
        const char* navn;
        const char* tekst;
        const char* meny;
        bool synlig;
    } rader[] = {
        {"FilNyTurnering", "&Ny Turnering", "mnuFil", true},
        {"FilHentFil", "&Hent Fil / Turnering (egen PC)", "mnuFil", false},
        {"HentServerdatabase", "Hent Fil/Turnering", "mnuFil", true},
        {"FilImporter", "Importèr data fra annen Turnering", "mnuFil", true},
        {"FilLagreFilSom", "Lagre Turnering Som", "mnuFil", true},
        {"LagreDommerfilSom", "Lagre Turneringsrapport Som", "mnuFil", true},
        {"LagreTurneringsrapportDesktop", "Lagre Turneringsrapport på ~/Kvelmora7", "mnuFil", true},
        {"FilAvsluttCup", "Avslutt &Cup", "mnuFil", true},
        {"SkriverFontOppsett", "Skriver&FontOppsett", "mnuFil", true},
        {"SkriverOppsett", "Skriver&Oppsett", "mnuFil", true},
        {"mnuTdata", "&Turneringsdata", "", true},
        {"TdataGrunndata", "&Grunndata for Turnering", "mnuTdata", true},
        {"TdataInnleggingLag", "Innlegging &Lag/Puljedata", "mnuTdata", true},
        {"TdataInnleggRes", "Innlegging &Resultater", "mnuTdata", true},
        {"Def_baner", "Innlegging &Baner", "mnuTdata", false},
        {"EndringTurneringsdata", "&Endring Turneringsdata", "", true},
        {"Cupspill", "&CupSpill", "", true},
        {"ReturSeriespill", "&Seriespill", "", false},
        {"HentCupLag", "&HentCupLag", "", false},
        {"Cup_Res", "&Cup Resultater", "", false},
        {"Cup_PuljeData", "PuljeData CupSpill", "", false},
        {"CupOppsett", "Cup&oppsett", "", false},
        {"Mellom_Spill", "&MellomSpill/SluttSpill", "", false},
        {"VisTabeller", "&VisTabeller", "", true},
        {"VisKampOppsett", "&Kampoppsett/Dommerkort", "VisTabeller", true},
        {"VisTab_Skjerm", "&Skjerm", "VisTabeller", true},
        {"VisTab_Printer", "&Printer", "VisTabeller", true},
        {"Elektronisk_Rapport", "Elektronisk Resultatrapport", "VisTabeller", false},
        {"mnuDommere", "&Dommere", "", true},
        {"Dommere", "Administrasjon av Turneringsdommere", "mnuDommere", true},
        {"mnuHjelp", "&Hjelp", "", true},
        {"Test_Dommer", "Test", "mnuHjelp", false},
        {"Fil", "Åpne Database", "", true},
        {"VisRes", "Vis resultater", "", true},
    };
    // The row name is the command name, so "VisRes" and "Fil" each get a row of their own.
    for (const auto& r : rader)
        QTest::newRow(r.navn) << QString::fromUtf8(r.navn) << QString::fromUtf8(r.tekst) << QString::fromUtf8(r.meny)
                              << r.synlig;
}

// Checks one command's caption or tip, the menu that holds it, and whether it is visible in series
// mode right after construction.
void TestHovedmeny2::captionsPlacesAndTips()
{
    QFETCH(QString, navn);
    QFETCH(QString, tekst);
    QFETCH(QString, meny);
    QFETCH(bool, synlig);
    AppState state;
    kvtest::ScriptedMessages msg;
    Hovedmeny2 h(state, msg);
    QAction* a = h.kommando(navn);
    QVERIFY(a);
    // When a tool button shares the command's name, what the user sees is the button's tip. For
    // example, "Fil" is expected to show "Åpne Database" as its tip, not as its action text.
    if (QToolButton* knapp = h.findChild<QToolButton*>(navn))
        QCOMPARE(knapp->toolTip(), tekst);
    else
        QCOMPARE(a->text(), tekst);
    QString holder;
    // Only QMenu holders count. A QMenuBar or QToolBar is not a QMenu, so a top-level entry leaves
    // holder empty and matches "". If an action sits in several menus, the last one listed wins.
    for (QObject* o : a->associatedObjects())
        if (auto* m = qobject_cast<QMenu*>(o))
            holder = m->objectName();
    // "VisKampOppsett" expects the holder "VisTabeller", so the submenu object bears the same name
    // as the VisTabeller command.
    QCOMPARE(holder, meny);
    QCOMPARE(a->isVisible(), synlig);
}

// The cup arrows must announce that the current cup pool is left while AktivCupPulje still holds
// the old number, then step and announce the new one.
void TestHovedmeny2::cupArrowsLeaveThePoolBeforeTheStep()
{
    kvtest::TempTournament t(2);
    Hovedmeny2 h(t.state, t.messages);
    // The tournament is opened first so the pool lists are filled. Cupmodus is then set in the
    // state before settModusEgenskaper(true) applies cup mode to the controls.
    h.turneringApnet();
    t.state.Cupmodus = true;
    t.state.AktivCupPulje = 3;
    h.settModusEgenskaper(true);
    QList<int> forlatt, ny;
    // The handler samples AktivCupPulje when the signal fires. Getting 3, not 2, proves
    // cupPuljeForlates fires before the step.
    connect(&h, &Hovedmeny2::cupPuljeForlates, this, [&] { forlatt.append(t.state.AktivCupPulje); });
    connect(&h, &Hovedmeny2::cupPuljeEndret, this, [&](int p) { ny.append(p); });
    // VPIL steps back: cup pool 3 becomes 2, and cupPuljeEndret carries the new number, 2.
    h.kommando("VPIL")->trigger();
    QCOMPARE(forlatt, QList<int>{3});
    QCOMPARE(ny, QList<int>{2});
    // ByttetMedPil marks that the switch came from an arrow rather than from a list.
    QVERIFY(t.state.ByttetMedPil);
    // The large list shows cup pools as "CupPulje:" followed by two spaces and the number.
    QCOMPARE(h.gCombo1()->currentText(), QStringLiteral("CupPulje:  2"));
    // The small and large frames of the pool controls take the cup colour.
    QVERIFY(h.kontroll("SSFrame1")->styleSheet().contains(QStringLiteral("#ffff00")));

    // With no tournament the arrows refuse and step nothing.
    t.state.Databasefil.clear();
    // With Databasefil cleared, HPil warns and returns early. ny stays {2}, AktivCupPulje stays 2,
    // and the warning is the last message.
    h.kommando("HPil")->trigger();
    QCOMPARE(ny, QList<int>{2});
    QCOMPARE(t.state.AktivCupPulje, 2);
    QCOMPARE(t.messages.last().text, QStringLiteral("Du må åpne en Turnering først!"));
}

// sjekkTurnering picks the warning text from state.Sprak at call time, shows exactly one Warning,
// and returns false.
void TestHovedmeny2::refusesWithoutTournament()
{
    AppState state;
    kvtest::ScriptedMessages msg;
    Hovedmeny2 h(state, msg);
    for (const auto& [sprak, tekst] : {std::pair{"Norsk", "Du må åpne en Turnering først!"},
                                       std::pair{"English", "You have to open a Tournament first!"}}) {
        state.Sprak = QString::fromUtf8(sprak);
        // Clearing before each language makes the count of one refer to this call alone.
        msg.clear();
        QVERIFY(!h.sjekkTurnering());
        QCOMPARE(msg.shown.size(), size_t(1));
        QCOMPARE(msg.last().text, QString::fromUtf8(tekst));
        QCOMPARE(msg.last().icon, MsgIcon::Warning);
    }
    // With an open temporary tournament the check passes and shows nothing.
    kvtest::TempTournament t;
    Hovedmeny2 h2(t.state, t.messages);
    QVERIFY(h2.sjekkTurnering());
    QVERIFY(t.messages.shown.empty());
}

// Pools 1 and 2 get distinct settings and pool 3 gets NULL in every column, so one run can check
// loading values, the window callbacks and the defaults.
void TestHovedmeny2::poolSwitchLoadsSettingsAndRefreshesWindows()
{
    kvtest::TempTournament t(3);
    auto& db = t.state.db();
    db.exec("UPDATE PuljeData SET TypeSpill=?, Klasse=?, Opsjon=?, Tie_Break=? WHERE PuljeNr=?",
            {"BOCCIA", "A-klassen", "Lagspill", false, 1});
    db.exec("UPDATE PuljeData SET TypeSpill=?, Klasse=?, Opsjon=?, Tie_Break=? WHERE PuljeNr=?",
            {"Curling", "Åpen", "Individuelt", true, 2});
    db.exec("UPDATE PuljeData SET TypeSpill=NULL, Klasse=NULL, Opsjon=NULL, Tie_Break=NULL WHERE PuljeNr=?", {3});
    // AntallPuljer decides how many entries the pool lists get: three here.
    t.state.AntallPuljer = 3;

    Hovedmeny2 h(t.state, t.messages);
    // Opening selects pool 1 and loads its row, giving the type BOCCIA.
    h.turneringApnet();
    QCOMPARE(t.state.AktivPulje, 1);
    QCOMPARE(t.state.AktivTypeSpill, QStringLiteral("BOCCIA"));
    // The small list writes "Puljenr. 1", while the large one writes "Pulje nr.  2" with two
    // spaces; the two formats differ.
    QCOMPARE(h.combo1()->count(), 3);
    QCOMPARE(h.gCombo1()->itemText(1), QStringLiteral("Pulje nr.  2"));
    QCOMPARE(h.combo1()->currentText(), QStringLiteral("Puljenr. 1"));

    // The window is handed to visArbeidsvindu, and finnVindu then finds it by its type.
    auto* w = new TestVindu(t.state);
    h.visArbeidsvindu(w);
    QCOMPARE(h.finnVindu<TestVindu>(), w);

    // Choosing pool 2 in the large list.
    h.gCombo1()->setCurrentIndex(1);
    // Qt emits activated only on user interaction, not from setCurrentIndex, so the test emits it
    // by hand after moving the index.
    emit h.gCombo1()->activated(1);
    QCOMPARE(t.state.AktivPulje, 2);
    // forlatt holds 1 and byttet holds 2, and the type seen during the switch was already Curling.
    // The old pool is announced, then the row is loaded, then the windows are told.
    QCOMPARE(w->forlatt, QList<int>{1});
    QCOMPARE(w->byttet, QList<int>{2});
    QCOMPARE(w->typeVedBytte, QStringLiteral("Curling"));
    QCOMPARE(t.state.AktivKlasse, QStringLiteral("Åpen"));
    QCOMPARE(t.state.Spilleform, QStringLiteral("Individuelt"));
    QVERIFY(t.state.TieBreakAktiv);
    QCOMPARE(h.combo1()->currentText(), QStringLiteral("Puljenr. 2"));
    QCOMPARE(qobject_cast<QLineEdit*>(h.kontroll("T_TypeSpill"))->text(), QStringLiteral("Curling"));
    // The Opsjon value "Individuelt" appears as "Individuelt spill" in the second type field.
    QCOMPARE(qobject_cast<QLineEdit*>(h.kontroll("T_TypeSpill2"))->text(), QStringLiteral("Individuelt spill"));

    // An empty pool row: no type, the default play option, no tie-break.
    h.kommando("HPil")->trigger();
    // HPil steps forward from 2 to 3. Pool 3's NULL columns reset the settings on a switch: an
    // empty type, the play form "Lagspill", and no tie-break.
    QCOMPARE(t.state.AktivPulje, 3);
    QCOMPARE(t.state.AktivTypeSpill, QString());
    QCOMPARE(t.state.Spilleform, QStringLiteral("Lagspill"));
    QVERIFY(!t.state.TieBreakAktiv);
    QCOMPARE(w->byttet, (QList<int>{2, 3}));
    // After the switch the output target is "Skjerm".
    QCOMPARE(t.state.Utdata, QStringLiteral("Skjerm"));
}

// Preset settings are placed in the state before opening to see which ones the opening overwrites.
void TestHovedmeny2::openingKeepsSettingsOfEmptyColumns()
{
    kvtest::TempTournament t(2);
    t.state.db().exec("UPDATE PuljeData SET TypeSpill=NULL, Klasse=NULL, Opsjon=NULL, Tie_Break=NULL WHERE PuljeNr=1");
    t.state.db().exec("UPDATE PuljeData SET TypeSpill=?, Klasse=NULL, Opsjon=?, Tie_Break=? WHERE PuljeNr=2",
                      {"CURLING", "Individuelt", true});
    t.state.AntallPuljer = 2;
    t.state.AktivTypeSpill = QStringLiteral("BOCCIA");
    t.state.AktivKlasse = QStringLiteral("BC1");
    t.state.Spilleform = QStringLiteral("Individuelt");
    t.state.TieBreakAktiv = true;
    Hovedmeny2 h(t.state, t.messages);

    // Opening: a column without a value leaves its setting as it was.
    h.turneringApnet();
    // Pool 1 is all NULL, so BOCCIA, BC1, Individuelt and the tie-break survive the opening
    // unchanged.
    QCOMPARE(t.state.AktivTypeSpill, QStringLiteral("BOCCIA"));
    QCOMPARE(t.state.AktivKlasse, QStringLiteral("BC1"));
    QCOMPARE(t.state.Spilleform, QStringLiteral("Individuelt"));
    QVERIFY(t.state.TieBreakAktiv);

    // A pool switch empties it.
    h.byttPulje(2);
    // byttPulje(2) overwrites every setting, so the NULL Klasse becomes an empty string.
    QCOMPARE(t.state.AktivTypeSpill, QStringLiteral("CURLING"));
    QCOMPARE(t.state.AktivKlasse, QString());
    // Switching back to pool 1 turns its NULL columns into an empty type, "Lagspill" and no
    // tie-break.
    h.byttPulje(1);
    QCOMPARE(t.state.AktivTypeSpill, QString());
    QCOMPARE(t.state.Spilleform, QStringLiteral("Lagspill"));
    QVERIFY(!t.state.TieBreakAktiv);

    // A tournament opened in cup mode leaves the series pool's settings alone.
    t.state.db().exec("UPDATE PuljeData SET TypeSpill=? WHERE PuljeNr=1", {"VOLLEYBALL"});
    // Pool 1 now holds VOLLEYBALL, yet opening in cup mode does not load it, and the type stays
    // empty from the previous switch.
    t.state.Cupmodus = true;
    h.turneringApnet();
    QCOMPARE(t.state.AktivTypeSpill, QString());
}

// The series arrows wrap both ways: VPIL from pool 1 goes to the last pool, 2, and G_HPIL from 2
// goes to 1.
void TestHovedmeny2::arrowsGoRoundAndCupModeStepsCupPools()
{
    kvtest::TempTournament t(2);
    Hovedmeny2 h(t.state, t.messages);
    h.turneringApnet();
    h.kommando("VPIL")->trigger();
    QCOMPARE(t.state.AktivPulje, 2);
    h.kommando("G_HPIL")->trigger();
    QCOMPARE(t.state.AktivPulje, 1);

    t.state.Cupmodus = true;
    // Starting at cup pool 8, a forward step lands on 1, while the series AktivPulje is left at 1.
    t.state.AktivCupPulje = 8;
    h.settModusEgenskaper(true);
    // Cup mode disables the small list, shows Picture1 and hides Picture2, hides VisRes and
    // VisTabeller, shows Cup_Res and enables FilAvsluttCup.
    QVERIFY(!h.combo1()->isEnabled());
    QVERIFY(!h.kontroll("Picture1")->isHidden());
    QVERIFY(h.kontroll("Picture2")->isHidden());
    QVERIFY(!h.kommando("VisRes")->isVisible());
    QVERIFY(h.kommando("FilAvsluttCup")->isEnabled());
    QVERIFY(h.kommando("Cup_Res")->isVisible());
    QVERIFY(!h.kommando("VisTabeller")->isVisible());
    // The help context is kept as a dynamic property and changes with the mode: 72 in cup mode, 11
    // in series mode.
    QCOMPARE(h.kommando("FilNyTurnering")->property("HelpContextID").toInt(), 72);
    h.kommando("HPil")->trigger();
    QCOMPARE(t.state.AktivCupPulje, 1);
    QCOMPARE(t.state.AktivPulje, 1);
    QCOMPARE(h.combo1()->currentText(), QStringLiteral("CupPulje:  1"));

    // Leaving cup mode reverses the controls. The small list goes back to series text, and Printer
    // stays disabled.
    t.state.Cupmodus = false;
    h.settModusEgenskaper(false);
    QVERIFY(h.kommando("VisRes")->isVisible());
    QVERIFY(h.kontroll("Picture1")->isHidden());
    QVERIFY(!h.kontroll("Picture2")->isHidden());
    QVERIFY(!h.kommando("Printer")->isEnabled());
    QVERIFY(!h.kommando("Cup_Res")->isVisible());
    QCOMPARE(h.kommando("FilNyTurnering")->property("HelpContextID").toInt(), 11);
    QCOMPARE(h.combo1()->currentText(), QStringLiteral("Puljenr. 1"));
}

// Showing a new work window removes the one before it. The old widget is deleted later, which is
// why the test waits with QTRY_VERIFY on the QPointer.
void TestHovedmeny2::workWindowsReplaceEachOther()
{
    AppState state;
    kvtest::ScriptedMessages msg;
    Hovedmeny2 h(state, msg);
    QPointer<AnnetVindu> a = new AnnetVindu;
    h.visArbeidsvindu(a);
    QCOMPARE(h.finnVindu<AnnetVindu>(), a.data());
    // finnVindu returns null when no window of that type is shown.
    QVERIFY(!h.finnVindu<TestVindu>());
    auto* b = new TestVindu(state);
    h.visArbeidsvindu(b);
    QTRY_VERIFY(a.isNull());
    QCOMPARE(h.mdiArea()->subWindowList().size(), 1);
    // Closing by type also completes asynchronously, so the subwindow count is polled until it
    // reaches zero.
    h.lukkVindu<TestVindu>();
    QTRY_COMPARE(h.mdiArea()->subWindowList().size(), 0);
}

// Changing Sprak alone updates nothing; Sett_Menytekster must be called. In English it hides the
// referee menu, its button and the ranking button.
void TestHovedmeny2::languageDecidesRefereeAndRankingControls()
{
    AppState state;
    kvtest::ScriptedMessages msg;
    Hovedmeny2 h(state, msg);
    QVERIFY(h.kommando("mnuDommere")->isVisible());
    state.Sprak = QStringLiteral("English");
    h.Sett_Menytekster();
    QVERIFY(!h.kommando("mnuDommere")->isVisible());
    QVERIFY(!h.kommando("G_Dommere")->isVisible());
    QVERIFY(!h.kommando("G_Ranking")->isVisible());
}

// Exit must hide the main window and every other top-level widget, delete the work window, and
// emit avslutter exactly once. It must also close the database and clear Databasefil without
// showing any message.
void TestHovedmeny2::exitClosesTheTournamentAndTheWindows()
{
    kvtest::TempTournament t(2);
    Hovedmeny2 h(t.state, t.messages);
    // The window is shown so that the later isVisible checks mean something.
    h.show();
    h.turneringApnet();
    QSignalSpy slutt(&h, &Hovedmeny2::avslutter);
    QPointer<AnnetVindu> arbeid = new AnnetVindu;
    h.visArbeidsvindu(arbeid);
    // A separate top-level widget on the stack, used to check that exit hides windows outside the
    // main window as well.
    QWidget frittstaende;
    frittstaende.show();
    h.kommando("FilAvslutt")->trigger();
    QVERIFY(!h.isVisible());
    QVERIFY(!frittstaende.isVisible());
    QTRY_VERIFY(arbeid.isNull());
    QCOMPARE(slutt.count(), 1);
    QVERIFY(!t.state.tournament.isOpen());
    QVERIFY(t.state.Databasefil.isEmpty());
    QVERIFY(t.messages.shown.empty());
}

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestHovedmeny2)
#include "test_hovedmeny2.moc"
