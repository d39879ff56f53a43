// The start of the program: the settings file and its language, the second-copy
// question and a tournament named on the command line.

#include "shell/innstillinger.h"
#include "files/apning.h"
#include "shell/oppstart.h"
#include "files/oldfiles.h"
#include "shell/ui/hovedmeny2.h"
#include "shell/ui/start.h"
#include "standings/ui/frmserietabell.h"
#include "support/fixtures.h"
#include "support/gui.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTest>

using namespace kv;

namespace {

// Runs the test in another current folder, as a program started there.
struct Mappebytte {
    // The folder that is current when the object is made; a member initializer runs before the
    // constructor body changes folders, so this holds the earlier folder, which the destructor
    // sets back for the tests that follow.
    QString for_ = QDir::currentPath();
    explicit Mappebytte(const QString& mappe) { QDir::setCurrent(mappe); }
    ~Mappebytte() { QDir::setCurrent(for_); }
};

} // namespace

// Startup tests: the language read from and written to the eighth line of the settings file, the
// question a second copy asks, the outcome of a file named on the command line, and the values set
// at a run's start. All slots share one temporary folder; each works on a file name of its own in
// it.
class TestOppstart : public QObject {
    Q_OBJECT
private slots:
    void languageFromSettingsFile_data();
    void languageFromSettingsFile();
    void writingTheLanguageKeepsTheOtherLines();
    void secondStartAsks();
    void commandLineFile_data();
    void commandLineFile();
    void runDefaults();

private:
    // Removed with its contents when the test object is destroyed, after every slot has run.
    QTemporaryDir m_dir;
};

// The language stands on the eighth line. Rows with fewer lines, an empty eighth line, garbled
// bytes or an unknown word must give "Norsk". CR LF endings are taken off, but a trailing blank
// stays ("Chinese ").
void TestOppstart::languageFromSettingsFile_data()
{
    QTest::addColumn<QByteArray>("innhold"); // "-" for no file at all
    QTest::addColumn<QString>("sprak");
    QTest::newRow("missing") << QByteArray("-") << "Norsk";
    QTest::newRow("empty") << QByteArray("") << "Norsk";
    QTest::newRow("seven lines") << QByteArray("1\n2\n3\n4\n5\n6\nEnglish\n") << "Norsk";
    QTest::newRow("eighth empty") << QByteArray("1\n2\n3\n4\n5\n6\n7\n\n") << "Norsk";
    QTest::newRow("english crlf") << QByteArray("a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nEnglish\r\n") << "English";
    QTest::newRow("svensk no end") << QByteArray("\n\n\n\n\n\n\nSvensk") << "Svensk";
    QTest::newRow("finnish more lines") << QByteArray("\n\n\n\n\n\n\nFinnish\nx\ny\n") << "Finnish";
    QTest::newRow("chinese blank kept") << QByteArray("\n\n\n\n\n\n\nChinese \n") << "Chinese ";
    QTest::newRow("garbled") << QByteArray("\x01\xff\xfe\n\x00\x00\n\n\n\n\n\n\xc3\x28\xa0\n", 18) << "Norsk";
    QTest::newRow("unknown word") << QByteArray("\n\n\n\n\n\n\nKlingon\n") << "Norsk";
}

// The file is removed first so that a file written by an earlier row never reaches this one; the
// "-" row then reads from no file at all.
void TestOppstart::languageFromSettingsFile()
{
    QFETCH(QByteArray, innhold);
    QFETCH(QString, sprak);
    const QString fil = m_dir.filePath(QStringLiteral("Kvelmora.$_$"));
    QFile::remove(fil);
    if (innhold != "-") {
        QFile f(fil);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(innhold);
    }
    AppState state;
    lesSprakVedOppstart(state, fil);
    QCOMPARE(state.Sprak, sprak);
}

// skrivSprak puts the language on the eighth line and ends every line it writes with CR LF, even
// lines that stood with LF alone.
void TestOppstart::writingTheLanguageKeepsTheOtherLines()
{
    const QString fil = m_dir.filePath(QStringLiteral("skriv.$_$"));
    // A new file: seven empty lines and the language.
    QVERIFY(skrivSprak(fil, QStringLiteral("Dansk")));
    QCOMPARE(lesSprak(fil), QStringLiteral("Dansk"));
    {
        QFile f(fil);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("\r\n\r\n\r\n\r\n\r\n\r\n\r\nDansk\r\n"));
    }
    // An existing file keeps its first seven lines, byte for byte in whatever
    // encoding they stand, and any after the eighth.
    {
        QFile f(fil);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("en\nto\ntre\nfire\nfem\nseks\nBr\xf8nn\xf8ysund\nNorsk\nni\n");
    }
    QVERIFY(skrivSprak(fil, QStringLiteral("English")));
    QFile f(fil);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The expected bytes show each LF turned into CR LF, "Norsk" on the eighth line replaced by
    // "English", and the ninth line "ni" kept.
    QCOMPARE(f.readAll(),
             QByteArray("en\r\nto\r\ntre\r\nfire\r\nfem\r\nseks\r\nBr\xf8nn\xf8ysund\r\nEnglish\r\nni\r\n"));
}

// startTillatt asks a Yes/No question only when another QLockFile already holds the lock file. The
// answer decides the result: No gives false, Yes gives true. Once the first lock is released, a
// new start goes ahead without a question.
void TestOppstart::secondStartAsks()
{
    const QString lasefil = m_dir.filePath(QStringLiteral("kvelmora.lock"));
    kvtest::ScriptedMessages msg;
    QLockFile forste(lasefil);
    QVERIFY(startTillatt(forste, msg));
    QVERIFY(msg.shown.empty());

    QLockFile andre(lasefil);
    // The scripted answer is set before the call that shows the question.
    msg.answer(MsgAnswer::No);
    QVERIFY(!startTillatt(andre, msg));
    QCOMPARE(msg.shown.size(), size_t(1));
    QCOMPARE(msg.last().icon, MsgIcon::Question);
    QCOMPARE(msg.last().buttons, MsgButtons::YesNo);
    QCOMPARE(msg.last().text, QStringLiteral("Kvelmora kjører allerede.\nVil du starte programmet en gang til?"));
    msg.answer(MsgAnswer::Yes);
    QVERIFY(startTillatt(andre, msg));

    // When the first copy has ended, nobody is asked.
    forste.unlock();
    msg.clear();
    QLockFile tredje(lasefil);
    QVERIFY(startTillatt(tredje, msg));
    QVERIFY(msg.shown.empty());
}

// Columns: the argument as typed, the expected outcome, and the file that should open, relative to
// the data folder. The current folder is "Under" inside the data folder. A bare name is therefore
// found in the data folder, while a path with folders is taken from the current folder:
// "./../Under/../Cup.BCD" runs Under, up, Under, up, and ends at the data folder's Cup.BCD.
void TestOppstart::commandLineFile_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<int>("utfall");
    QTest::addColumn<QString>("filnavn");
    QTest::newRow("database") << "Test.bcd" << int(Kommandolinjefil::Apnet) << "Test.bcd";
    QTest::newRow("upper case") << "Cup.BCD" << int(Kommandolinjefil::Apnet) << "Cup.BCD";
    QTest::newRow("missing") << "Finnes.bcd" << int(Kommandolinjefil::IkkeApnet) << "Finnes.bcd";
    // A name with no dot is sought as an older .BCA file; this one opens and is expected as the
    // database Vinter.BCD.
    QTest::newRow("older file, no dot") << "Vinter" << int(Kommandolinjefil::Apnet) << "Vinter.BCA";
    QTest::newRow("older file missing") << "Gammel" << int(Kommandolinjefil::IkkeApnet) << "Gammel.BCA";
    // %1 is the data folder; the program runs in its folder "Under".
    QTest::newRow("full path") << "%1/Vårcup 2026.bcd" << int(Kommandolinjefil::Apnet) << "Vårcup 2026.bcd";
    QTest::newRow("full path of an older file") << "%1/Vinter.BCA" << int(Kommandolinjefil::Apnet) << "Vinter.BCA";
    QTest::newRow("relative path") << "../Test.bcd" << int(Kommandolinjefil::Apnet) << "Test.bcd";
    QTest::newRow("relative path into a folder") << "./../Under/../Cup.BCD" << int(Kommandolinjefil::Apnet)
                                                 << "Cup.BCD";
    QTest::newRow("missing path") << "%1/Borte/Vårcup.bcd" << int(Kommandolinjefil::IkkeApnet)
                                  << "Borte/Vårcup.bcd";
    QTest::newRow("a folder") << "%1/Under/" << int(Kommandolinjefil::IkkeApnet) << "Under";
    // The colon makes the argument no file name, so nothing is tried and Filnavn stays empty.
    QTest::newRow("not a file name") << "Test:.bcd" << int(Kommandolinjefil::Ingen) << "";
    QTest::newRow("empty") << "" << int(Kommandolinjefil::Ingen) << "";
}

// The ranking classes are emptied before the open, so the count of 29 later proves that opening
// fills them again. The file named "Vårcup 2026.bcd" puts a non-ASCII letter and a space in a
// name, and Vinter.BCA serves as an older file.
void TestOppstart::commandLineFile()
{
    QFETCH(QString, argument);
    QFETCH(int, utfall);
    QFETCH(QString, filnavn);
    kvtest::TempTournament t(2);
    // Tournaments without their ranking classes, closed; the data folder is the
    // temporary folder.
    t.state.db().exec("DELETE FROM Ranking_KlData");
    t.state.tournament.close();
    t.state.Databasefil.clear();
    QVERIFY(QFile::copy(t.path("Test.bcd"), t.path("Cup.BCD")));
    QVERIFY(QFile::copy(t.path("Test.bcd"), t.path(QStringLiteral("Vårcup 2026.bcd"))));
    QVERIFY(kvtest::BcaFile().save(t.path("Vinter.BCA")));
    QVERIFY(QDir(t.dir.path()).mkdir("Under"));
    // The current folder stays "Under" until the slot returns; then the destructor sets it back.
    const Mappebytte under(t.path("Under"));
    argument.replace(QStringLiteral("%1"), t.dir.path());
    const auto r = apneKommandolinjefil(t.state, t.messages, argument);
    QCOMPARE(int(r), utfall);
    if (r == Kommandolinjefil::Ingen)
        QVERIFY(t.state.Filnavn.isEmpty());
    if (r == Kommandolinjefil::Apnet) {
        // An older file is compared as its converted database, e.g. Vinter.BCA as Vinter.BCD. The
        // canonical paths let "../Test.bcd" and the full path match the same file.
        const QString bcd = filnavn.endsWith(".BCA") ? filnavn.chopped(4) + ".BCD" : filnavn;
        QCOMPARE(QFileInfo(t.state.Databasefil).canonicalFilePath(), QFileInfo(t.path(bcd)).canonicalFilePath());
        QCOMPARE(t.state.db().scalar("SELECT COUNT(*) FROM Ranking_KlData").toInt(), 29);
        QVERIFY(t.messages.shown.empty());
        // The main window takes the tournament up and shows its results; the
        // start reaches the opening through the main window's files commands.
        Hovedmeny2 h(t.state, t.messages);
        // An older file was converted above: its database opens the same way.
        const bool eldre = filnavn.endsWith(".BCA");
        QVERIFY(apneFraKommandolinjen(h, {QStringLiteral("kvelmora"), eldre ? QStringLiteral("Test.bcd") : argument}));
        QCOMPARE(QFileInfo(t.state.Databasefil).canonicalFilePath(),
                 QFileInfo(t.path(eldre ? QStringLiteral("Test.bcd") : bcd)).canonicalFilePath());
        visApnetTurnering(h);
        QCOMPARE(h.combo1()->count(), t.state.AntallPuljer);
        QVERIFY(h.finnVindu<frmSerieTabell>());
        h.resize(1200, 700);
        h.show();
        kvtest::bilde(h, QStringLiteral("start_") + QString::fromUtf8(QTest::currentDataTag()).replace(u' ', u'_'));
    } else {
        QVERIFY(!t.state.tournamentOpen());
    }
    // A missing older file gives exactly one message.
    if (r == Kommandolinjefil::IkkeApnet && filnavn.endsWith(".BCA"))
        QCOMPARE(t.messages.shown.size(), size_t(1));
    if (filnavn == QLatin1String("Under")) {
        // A folder is no tournament file: the open command's refusal.
        QCOMPARE(t.messages.shown.size(), size_t(1));
    }
    // The message ends with the full path under the data folder, e.g. "Borte/Vårcup.bcd" joined to
    // it, even when the argument was a relative or full path.
    if (r == Kommandolinjefil::IkkeApnet && filnavn.endsWith(".bcd")) {
        // The open's message with the file and the cause below it, in one box.
        QCOMPARE(t.messages.shown.size(), size_t(1));
        QVERIFY(t.messages.last().text.endsWith(
            QString::fromUtf8("!!\nKontrollér status på database-filen ved hjelp av Explorer/Utforsker\n\n"
                              "Fil: %1\nÅrsak: filen finnes ikke")
                .arg(t.path(filnavn))));
        // The start shows it, through the main window, and opens nothing.
        const QStringList meldinger = t.messages.texts();
        // Cleared so that the comparison below sees only the messages of the second open.
        t.messages.clear();
        Hovedmeny2 h(t.state, t.messages);
        QVERIFY(!apneFraKommandolinjen(h, {QStringLiteral("kvelmora"), argument}));
        QCOMPARE(t.messages.texts(), meldinger);
        QVERIFY(!t.state.tournamentOpen());
    }
}

// settStartverdier sets these fields whatever they held before: 7 participants become 3, 2 cup
// pools become 8, Individuelt becomes Lagspill, both win points become 3, and a referee becomes
// required. opplosningTekst joins width and height with " x ".
void TestOppstart::runDefaults()
{
    AppState state;
    state.AntallDeltakere = 7;
    state.AntallCupPuljer = 2;
    state.Spilleform = "Individuelt";
    state.SeierPoengBoccia = 2;
    state.SeierPoengCurling = 2;
    state.konfig.DommerPaakrevd = false;
    settStartverdier(state);
    QCOMPARE(state.AntallDeltakere, 3);
    QCOMPARE(state.AntallCupPuljer, 8);
    QCOMPARE(state.Spilleform, QStringLiteral("Lagspill"));
    QCOMPARE(state.SeierPoengBoccia, 3);
    QCOMPARE(state.SeierPoengCurling, 3);
    QVERIFY(state.konfig.DommerPaakrevd);
    QCOMPARE(opplosningTekst(640, 480), QStringLiteral("640 x 480"));
}

// Creates the application object and runs each private slot in declaration order, with its _data
// rows.
QTEST_MAIN(TestOppstart)
#include "test_oppstart.moc"
