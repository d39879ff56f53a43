// The shell's own windows, driven through the main window: configuration,
// language, help, about and system data, the printer font, the information
// pop-up and the barcode test on a pseudo-terminal.

#include "shell/innstillinger.h"
#include "app/language.h"
#include "shell/qtsprak.h"
#include "shell/ui/hjelpevindu.h"
#include "shell/ui/hovedmeny2.h"
#include "shell/ui/konfigvindu.h"
#include "shell/ui/popup.h"
#include "shell/ui/qtmessageservice.h"
#include "shell/ui/sprakvindu.h"
#include "shell/ui/strekkodetest.h"
#include "support/fixtures.h"
#include "support/gui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QSignalSpy>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>

using namespace kv;

// The slots drive the shell's windows through Hovedmeny2, either by triggering its named commands
// or by calling its accessors. They check the resulting AppState, database rows, settings file and
// message records. Dialogs are replaced through the window's std::function members or answered
// with keys, so no test waits on a person.
class TestVinduer : public QObject {
    Q_OBJECT
private slots:
    // Test mode sends QStandardPaths to separate test locations, so anything written there stays
    // out of the user's real folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void configurationCaptionsAndDefaults_data();
    void configurationCaptionsAndDefaults();
    void configurationOptionsReachTheirReaders();
    void pointsForAWin();
    void languageWindowWritesTheSettingsFile();
    void qtsOwnButtonsFollowTheLanguage_data();
    void qtsOwnButtonsFollowTheLanguage();
    void questionKeys_data();
    void questionKeys();
    void helpAboutAndSystemData();
    void printerFont();
    void rightClickShowsThePopup();
    void barcodeTestShowsWhatArrives();
};

// Each name is an objectName that the test looks up with findChild, so renaming a control in the
// window breaks its row here.
void TestVinduer::configurationCaptionsAndDefaults_data()
{
    QTest::addColumn<QString>("navn");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("avkrysset");
    const struct {
        const char* navn;
        const char* tekst;
        bool avkrysset;
    } rader[] = {
        {"Check1", "Marker dersom vertikale piler for resultat-innlegging ønskes.", false},
        {"Check4", "Mulighet for import av rankinglister fra Forbundet", false},
        {"Check6", "Mulighet for å vise reklame/infotekst på ekstern skjerm", true},
        {"O_Printerfontsize", "Marker dersom det IKKE er tillatt å endre Font-størrelse ved utskrift", false},
        {"Option1", "2 poeng", false},
        {"Option2", "3 poeng", true},
    };
    // The control name doubles as the row tag, so a failure names the control.
    for (const auto& r : rader)
        QTest::newRow(r.navn) << QString::fromUtf8(r.navn) << QString::fromUtf8(r.tekst) << r.avkrysset;
}

// The configuration window is reached through its accessor without being shown, and the defaults
// are checked on a fresh AppState.
void TestVinduer::configurationCaptionsAndDefaults()
{
    QFETCH(QString, navn);
    QFETCH(QString, tekst);
    QFETCH(bool, avkrysset);
    AppState state;
    kvtest::ScriptedMessages msg;
    Hovedmeny2 h(state, msg);
    auto* knapp = h.konfigVindu()->findChild<QAbstractButton*>(navn);
    QVERIFY(knapp);
    QCOMPARE(knapp->text(), tekst);
    QCOMPARE(knapp->isChecked(), avkrysset);
}

void TestVinduer::configurationOptionsReachTheirReaders()
{
    AppState state;
    kvtest::ScriptedMessages msg;
    Hovedmeny2 h(state, msg);
    h.kommando("OppsettKonfig")->trigger();
    Konfig* k = h.findChild<Konfig*>();
    QVERIFY(k && k->isVisible());
    // Frame1 stays hidden when the window opens through its command.
    QVERIFY(!k->Frame1->isVisible());

    // The defaults of a run.
    QVERIFY(!k->Check1->isChecked());
    QVERIFY(k->Check6->isChecked());
    QVERIFY(k->C_DommerPaakrevd->isChecked());

    // Each click writes straight into state.konfig, with no confirm step. The printer-font option
    // sets both SkriftLast and fastSkriftstorrelse, and a second click clears SkriftLast again.
    k->Check1->click();
    QVERIFY(state.konfig.vertikalePiler);
    k->Check4->click();
    QVERIFY(state.konfig.rankingImport);
    k->Check6->click();
    QVERIFY(!state.konfig.reklameEksternSkjerm);
    k->O_Printerfontsize->click();
    QVERIFY(state.SkriftLast);
    QVERIFY(state.konfig.fastSkriftstorrelse);
    k->O_Printerfontsize->click();
    QVERIFY(!state.SkriftLast);
    k->C_DommerPaakrevd->click();
    QVERIFY(!state.konfig.DommerPaakrevd);

    // The tool bar and the cup menu follow at once.
    QVERIFY(!h.kontroll("Picture2")->isHidden());
    QVERIFY(h.kontroll("Picture1")->isHidden());
    k->C_StorVerktoylinje->click();
    QVERIFY(!state.konfig.storVerktoylinje);
    QVERIFY(!h.kontroll("Picture1")->isHidden());
    QVERIFY(h.kontroll("Picture2")->isHidden());
    QVERIFY(h.kommando("Cupspill")->isVisible());
    // Clearing Check3 turns cupspill off and hides the Cupspill command straight away.
    k->Check3->click();
    QVERIFY(!state.konfig.cupspill);
    QVERIFY(!h.kommando("Cupspill")->isVisible());

    k->C_Ferdig->click();
    QVERIFY(!k->isVisible());
    // Shown again, the window shows what it left.
    h.kommando("OppsettKonfig")->trigger();
    QVERIFY(k->Check1->isChecked());
    QVERIFY(!k->C_DommerPaakrevd->isChecked());
    QVERIFY(!k->C_StorVerktoylinje->isChecked());
}

// Pool 1 plays "Fotball" and pool 2 "BOCCIA". Each holds one team with 2 wins, 1 draw and 7
// points, which fits 3 points a win and 1 a draw (2 x 3 + 1 = 7).
void TestVinduer::pointsForAWin()
{
    kvtest::TempTournament t(2);
    auto& db = t.state.db();
    db.exec("UPDATE PuljeData SET TypeSpill=? WHERE PuljeNr=1", {"Fotball"});
    db.exec("UPDATE PuljeData SET TypeSpill=? WHERE PuljeNr=2", {"BOCCIA"});
    db.exec("INSERT INTO SerieTabell (Pulje, Nr, Lag, Seire, Uavgjort, Poeng) VALUES (1, 1, 'Alfa', 2, 1, 7)");
    db.exec("INSERT INTO SerieTabell (Pulje, Nr, Lag, Seire, Uavgjort, Poeng) VALUES (2, 1, 'Beta', 2, 1, 7)");
    Hovedmeny2 h(t.state, t.messages);
    Konfig* k = h.konfigVindu();

    // Nothing changed: "Ferdig" recomputes nothing.
    k->show();
    QVERIFY(k->Option2->isChecked());
    QVERIFY(!t.state.SeierPoengEndret);
    k->C_Ferdig->click();
    // With no choice changed, SeierPoengEndret stays false, and Ferdig leaves Alfa at 7.
    QCOMPARE(db.scalar("SELECT Poeng FROM SerieTabell WHERE Lag='Alfa'").toInt(), 7);

    // "2 poeng", chosen from code as a conversion does.
    k->Option1->setChecked(true);
    QCOMPARE(db.scalar("SELECT ToTrePoeng FROM Versjon").toInt(), 2);
    QCOMPARE(t.state.SeierPoeng, 2);
    QCOMPARE(t.state.SeierPoengFotball, 2);
    QCOMPARE(t.state.SeierPoengBoccia, 3);
    QVERIFY(t.state.SeierPoengEndret);
    k->show();
    k->C_Ferdig->click();
    // Ferdig recomputes the table: Alfa in the "Fotball" pool drops to 5 (2 x 2 + 1), Beta in the
    // BOCCIA pool keeps 7 (2 x 3 + 1), and the change flag is cleared.
    QCOMPARE(db.scalar("SELECT Poeng FROM SerieTabell WHERE Lag='Alfa'").toInt(), 5);
    QCOMPARE(db.scalar("SELECT Poeng FROM SerieTabell WHERE Lag='Beta'").toInt(), 7);
    QVERIFY(!t.state.SeierPoengEndret);

    // Shown again, the window takes the tournament's value without storing anything.
    t.state.SeierPoeng = 3;
    k->show();
    QVERIFY(k->Option2->isChecked());
    QVERIFY(!t.state.SeierPoengEndret);
    QCOMPARE(db.scalar("SELECT ToTrePoeng FROM Versjon").toInt(), 2);
}

void TestVinduer::languageWindowWritesTheSettingsFile()
{
    QTemporaryDir dir;
    const QString fil = dir.filePath("Kvelmora.$_$");
    AppState state;
    kvtest::ScriptedMessages msg;
    Hovedmeny2 h(state, msg);
    // The settings file lives in a temporary folder, so lesSprak reads back exactly what the
    // language window wrote.
    h.settInnstillingsfil(fil);
    QSignalSpy byttet(&h, &Hovedmeny2::sprakByttet);

    h.kommando("OppsettSprak")->trigger();
    frmSprak* s = h.findChild<frmSprak*>();
    QVERIFY(s && s->isVisible());
    // The five entries are in a fixed order: index 2 is English, 3 is Svensk and 4 is Finnish, and
    // the later setCurrentIndex calls rely on this order.
    QCOMPARE(s->Combo1->count(), 5);
    QCOMPARE(s->Combo1->itemText(4), QStringLiteral("Finnish"));
    s->Combo1->setCurrentIndex(2);
    s->C_OK->click();
    QCOMPARE(state.Sprak, QStringLiteral("English"));
    QCOMPARE(byttet.count(), 1);
    QCOMPARE(lesSprak(fil), QStringLiteral("English"));
    QCOMPARE(state.tabelltekster.TekstPuljeNr, QStringLiteral("Group nr."));
    QCOMPARE(state.resultatmeldinger.MeldingIngenLag, QStringLiteral("No teams/players are selected!"));
    // After switching to English, the mnuDommere command is hidden.
    QVERIFY(!h.kommando("mnuDommere")->isVisible());

    // Only the five are offered: the box takes no typed text, keys only move
    // among the five.
    h.kommando("OppsettSprak")->trigger();
    // The test waits until exactly one language window is left, so findChild cannot pick up the
    // earlier one.
    QTRY_COMPARE(h.findChildren<frmSprak*>().size(), 1);
    s = h.findChild<frmSprak*>();
    QVERIFY(!s->Combo1->isEditable());
    QCOMPARE(s->Combo1->currentText(), QStringLiteral("English"));
    s->Combo1->setFocus();
    // Typed keys may move the selection, but the current text must still be one of the offered
    // languages.
    QTest::keyClicks(s->Combo1, "Chinese ");
    QVERIFY(languages().contains(s->Combo1->currentText()));
    s->Combo1->setCurrentIndex(3);
    s->C_OK->click();
    QCOMPARE(state.Sprak, QStringLiteral("Svensk"));
    QCOMPARE(lesSprak(fil), QStringLiteral("Svensk"));
    QCOMPARE(byttet.count(), 2);

    // A language outside the five, as the settings file may hold one, shows
    // no choice, and OK then changes nothing.
    state.Sprak = QStringLiteral("Chinese ");
    h.kommando("OppsettSprak")->trigger();
    QTRY_COMPARE(h.findChildren<frmSprak*>().size(), 1);
    s = h.findChild<frmSprak*>();
    // With no matching entry, the combo shows index -1. OK then leaves both Sprak and the file as
    // they were, and no language-change signal is counted.
    QCOMPARE(s->Combo1->currentIndex(), -1);
    s->C_OK->click();
    QCOMPARE(state.Sprak, QStringLiteral("Chinese "));
    QCOMPARE(lesSprak(fil), QStringLiteral("Svensk"));

    // Cancel leaves everything.
    h.kommando("OppsettSprak")->trigger();
    QTRY_COMPARE(h.findChildren<frmSprak*>().size(), 1);
    s = h.findChild<frmSprak*>();
    s->Combo1->setCurrentIndex(0);
    s->C_Avbryt->click();
    QCOMPARE(state.Sprak, QStringLiteral("Chinese "));
    QCOMPARE(lesSprak(fil), QStringLiteral("Svensk"));
    QCOMPARE(byttet.count(), 2);
}

// Norwegian may be installed under any of three file names. English needs no file, because Qt's
// own texts are English.
void TestVinduer::qtsOwnButtonsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<QStringList>("filer"); // any one of them gives the texts
    QTest::addColumn<QStringList>("knapper"); // Yes, No, Cancel, Retry
    QTest::newRow("Norsk") << "Norsk" << QStringList{"qtbase_nb", "qtbase_no", "qtbase_nn"}
                           << QStringList{"Ja", "Nei", "Avbryt", QString::fromUtf8("Prøv på nytt")};
    QTest::newRow("Dansk") << "Dansk" << QStringList{"qtbase_da"}
                           << QStringList{"Ja", "Nej", "Annuller", QString::fromUtf8("Prøv igen")};
    QTest::newRow("Finnish") << "Finnish" << QStringList{"qtbase_fi"}
                             << QStringList{QString::fromUtf8("Kyllä"), "Ei", "Peru", "Yritä uudelleen"};
    QTest::newRow("English") << "English" << QStringList{} << QStringList{"Yes", "No", "Cancel", "Retry"};
}

// Qt's own buttons follow the language chosen in the language window.
void TestVinduer::qtsOwnButtonsFollowTheLanguage()
{
    QFETCH(QString, sprak);
    QFETCH(QStringList, filer);
    QFETCH(QStringList, knapper);
    // The row is skipped only when its language needs a translation file and none of the listed
    // files is installed.
    const QString mappe = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const bool installert = std::any_of(filer.begin(), filer.end(),
                                        [&](const QString& f) { return QFile::exists(mappe + '/' + f + ".qm"); });
    if (!filer.isEmpty() && !installert)
        QSKIP("Qt's translation for this language is not installed");
    QTemporaryDir dir;
    AppState state;
    // The test starts from a different language, so choosing the row's language is a real change
    // that the buttons must follow.
    state.Sprak = sprak == "English" ? QStringLiteral("Norsk") : QStringLiteral("English");
    brukQtOversettelse(state.Sprak);
    kvtest::ScriptedMessages msg;
    Hovedmeny2 h(state, msg);
    h.settInnstillingsfil(dir.filePath("Kvelmora.$_$"));
    h.kommando("OppsettSprak")->trigger();
    frmSprak* s = h.findChild<frmSprak*>();
    QVERIFY(s);
    s->Combo1->setCurrentIndex(languages().indexOf(sprak));
    s->C_OK->click();
    QCOMPARE(state.Sprak, sprak);

    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::Retry);
    QStringList vist;
    // The "&" marks a keyboard mnemonic in the button text and is removed before comparing.
    for (auto b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel, QMessageBox::Retry})
        vist.append(box.button(b)->text().remove(QLatin1Char('&')));
    QCOMPARE(vist, knapper);
    box.setText(QStringLiteral("Kvelmora"));
    kvtest::bilde(box, QStringLiteral("qtknapper-%1").arg(sprak));
    // Switching back to English keeps this row's translation out of the rows and tests that follow
    // in the same process.
    brukQtOversettelse(QStringLiteral("English"));
}

void TestVinduer::questionKeys_data()
{
    QTest::addColumn<int>("knapper");
    QTest::addColumn<int>("tast");
    QTest::addColumn<int>("svar");
    QTest::newRow("Yes or No, Enter") << int(MsgButtons::YesNo) << int(Qt::Key_Return) << int(MsgAnswer::Yes);
    QTest::newRow("No the default, Enter") << int(MsgButtons::YesNoDefaultNo) << int(Qt::Key_Return) << int(MsgAnswer::No);
    QTest::newRow("No the default, Escape") << int(MsgButtons::YesNoDefaultNo) << int(Qt::Key_Escape) << int(MsgAnswer::No);
}

// The message box of the program: Enter presses the default button, which is
// No for a question whose Yes does harm by mistake.
void TestVinduer::questionKeys()
{
    QFETCH(int, knapper);
    QFETCH(int, tast);
    QFETCH(int, svar);
    QtMessageService meldinger;
    // The handler runs when the box is modal: it saves a picture of the box, then presses the
    // row's key.
    kvtest::naarModal<QMessageBox>([tast](QMessageBox* b) {
        kvtest::bilde(*b, QStringLiteral("sporsmal-") + QTest::currentDataTag());
        QTest::keyClick(b, Qt::Key(tast));
    });
    // The columns are plain ints, so the buttons and the expected answer are cast back to their
    // enum types here.
    QCOMPARE(int(meldinger.show(MsgIcon::Question, "Kvelmora", "Slette?", MsgButtons(knapper))), svar);
}

void TestVinduer::helpAboutAndSystemData()
{
    AppState state;
    state.Skjermopplosning = "1920 x 1080";
    kvtest::ScriptedMessages msg;
    Hovedmeny2 h(state, msg);
    h.kommando("G_Hjelp")->trigger();
    auto* hjelp = h.findChild<Hjelpevindu*>();
    QVERIFY(hjelp && hjelp->isVisible());
    QVERIFY(hjelp->Tekst->toPlainText().contains("Du må åpne en Turnering først!"));
    QVERIFY(hjelp->Tekst->toPlainText().contains("Test av strekkodeleser"));
    // Each topic number must appear as a named anchor in the help HTML, and a failing number is
    // printed as its anchor.
    for (int emne : {11, 12, 14, 21, 22, 40, 75, 100})
        QVERIFY2(hjelp->Tekst->toHtml().contains("name=\"" + hjelpeAnker(emne) + "\""), qPrintable(hjelpeAnker(emne)));

    h.kommando("HjelpOm")->trigger();
    QCOMPARE(msg.last().title, QStringLiteral("Om Kvelmora"));
    // KV_VERSION is joined to the literals at compile time, so the text must carry the build's own
    // version string.
    QVERIFY(msg.last().text.startsWith("Kvelmora\nVersjon " KV_VERSION "\n"));
    h.kommando("HjelpSystemdata")->trigger();
    QCOMPARE(msg.last().title, QStringLiteral("Systemdata"));
    QVERIFY(msg.last().text.startsWith("Operativsystem: " + QSysInfo::prettyProductName() + "\n"));
    QVERIFY(msg.last().text.endsWith("\nSkjermoppløsning: 1920 x 1080\nProgramversjon: " KV_VERSION));
}

void TestVinduer::printerFont()
{
    AppState state;
    kvtest::ScriptedMessages msg;
    Hovedmeny2 h(state, msg);
    auto* combo2 = qobject_cast<QComboBox*>(h.kontroll("Combo2"));
    auto* fsize = qobject_cast<QLineEdit*>(h.kontroll("FSize"));
    QCOMPARE(fsize->text(), QStringLiteral("10"));

    QFont tilbud;
    // The font dialog is replaced by a lambda, so no real dialog opens. tilbud records the font
    // the window offers, and the lambda returns its own choice.
    h.skriftdialog = [&](const QFont& f) -> std::optional<QFont> {
        tilbud = f;
        QFont valgt("Liberation Serif");
        valgt.setPointSize(14);
        return valgt;
    };
    h.kommando("SkriverFontOppsett")->trigger();
    QCOMPARE(state.FontSize, 12.0);
    QCOMPARE(fsize->text(), QStringLiteral("12"));
    QCOMPARE(combo2->currentText(), QStringLiteral("Liberation Serif"));
    QCOMPARE(state.Skriftnavn, QStringLiteral("Liberation Serif"));

    // Cancel changes nothing; the dialog starts from the last choice.
    h.skriftdialog = [&](const QFont& f) -> std::optional<QFont> { tilbud = f; return std::nullopt; };
    h.kommando("SkriverFontOppsett")->trigger();
    // The second run of the dialog is offered size 12, the result of the first run, and cancelling
    // leaves the stored size and the family as they were.
    QCOMPARE(tilbud.pointSizeF(), 12.0);
    QCOMPARE(state.FontSize, 12.0);
    QCOMPARE(combo2->currentText(), QStringLiteral("Liberation Serif"));

    bool vist = false;
    // The printer setup dialog is replaced as well. After it is shown and returns false, Combo2 is
    // expected to be empty.
    h.skriveroppsettdialog = [&](QPrinter&) { vist = true; return false; };
    h.kommando("SkriverOppsett")->trigger();
    QVERIFY(vist);
    QCOMPARE(combo2->currentText(), QString());
}

void TestVinduer::rightClickShowsThePopup()
{
    AppState state;
    kvtest::ScriptedMessages msg;
    Hovedmeny2 h(state, msg);
    h.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h));
    // The right-click on the G_Res tool button should bring up the information pop-up with a text
    // about results.
    auto* knapp = h.findChild<QToolButton*>("G_Res");
    QVERIFY(knapp);
    QTest::mouseClick(knapp, Qt::RightButton);
    auto* p = h.findChild<POPUP*>();
    QVERIFY(p && p->isVisible());
    QVERIFY(p->Melding->text().startsWith("Resultater"));
    QCOMPARE(p->windowTitle(), QStringLiteral("Informasjon"));
    p->C_Lukk->click();
    QVERIFY(!p->isVisible());
}

void TestVinduer::barcodeTestShowsWhatArrives()
{
    int master = -1, slave = -1;
    char navn[256] = {};
    // A pseudo-terminal stands in for the serial port; a box without one
    // (a bare container) cannot run this test.
    if (openpty(&master, &slave, navn, nullptr, nullptr) != 0)
        QSKIP("no pseudo-terminal available");
    // Raw mode turns off echo, line buffering and CR/NL translation on the slave side, so the
    // bytes reach the window exactly as they were written.
    termios raw{};
    tcgetattr(slave, &raw);
    cfmakeraw(&raw);
    tcsetattr(slave, TCSANOW, &raw);

    AppState state;
    kvtest::ScriptedMessages msg;
    Hovedmeny2 h(state, msg);
    h.kommando("HjelpTestStrekkode")->trigger();
    auto* w = h.findChild<frmTestStrekkode*>();
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->CboHastighet->currentText(), QStringLiteral("9600"));

    // A port that cannot be opened is reported.
    w->CboPort->setEditText("/dev/kvelmora-finnes-ikke");
    w->C_Apne->click();
    QCOMPARE(msg.shown.size(), size_t(1));
    QCOMPARE(msg.last().icon, MsgIcon::Critical);
    QVERIFY(msg.last().text.startsWith("Kunne ikke åpne porten /dev/kvelmora-finnes-ikke\n"));
    QVERIFY(!w->portApen());

    w->CboPort->setEditText(QString::fromLocal8Bit(navn));
    w->C_Apne->click();
    QVERIFY(w->portApen());
    QVERIFY(!w->C_Apne->isEnabled());
    QVERIFY(w->LblStatus->text().contains("er åpen"));
    const char kode[] = "7038010001234\r\n";
    // Using sizeof kode - 1 leaves out the closing NUL, so only the code and its "\r\n" are
    // written.
    QCOMPARE(::write(master, kode, sizeof kode - 1), ssize_t(sizeof kode - 1));
    // The data arrives through the event loop, so the test polls. The window is expected to show
    // the code with a single "\n", without the "\r".
    QTRY_COMPARE(w->TxtMottatt->toPlainText(), QStringLiteral("7038010001234\n"));
    kvtest::bilde(*w, QStringLiteral("strekkode"));

    w->C_Lukk->click();
    // Closing the port enables the open button again and resets the status text.
    QVERIFY(!w->portApen());
    QVERIFY(w->C_Apne->isEnabled());
    QCOMPARE(w->LblStatus->text(), QStringLiteral("Ingen port er åpen."));
    ::close(slave);
    ::close(master);
}

QTEST_MAIN(TestVinduer)
#include "test_vinduer.moc"
