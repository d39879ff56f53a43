// Opening record files and the disk-error dialogue.

#include "files/diskfeil.h"
#include "app/appstate.h"
#include "support/fixtures.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

using namespace kv;
using kvtest::ScriptedMessages;

// Checks the disk-error messages of Vis_Filfeil, the errno mapping of diskfeilnummer, and how
// Apne_Fil, lesFil and skrivFil react to real failures. ScriptedMessages queues the answers and
// records every message shown.
class TestDiskfeil : public QObject {
    Q_OBJECT

private slots:
    void everyMessageAndItsAnswers_data()
    {
        QTest::addColumn<int>("feil");
        QTest::addColumn<QString>("tekst");
        // Both 52 and 64 show this text, built from the state.Filnavn that the test below sets.
        const QString ugyldig = QStringLiteral("< Lag 1.cup >") + QStringLiteral(" er ugyldig filnavn!!");
        QTest::newRow("52") << 52 << ugyldig;
        QTest::newRow("54") << 54 << QString::fromUtf8("Du kan ikke åpne filen med denne Aksess-type");
        QTest::newRow("55") << 55 << QString::fromUtf8("Filen er allerede åpen");
        QTest::newRow("57") << 57 << QStringLiteral("Intern disk feil");
        QTest::newRow("62") << 62
                            << QString::fromUtf8("Filen har en ikke standard 'end-of-file' eller det ble forsøkt "
                                                 "lese utenfor 'end-of-file' merket");
        QTest::newRow("64") << 64 << ugyldig;
        QTest::newRow("68") << 68 << QStringLiteral("'Device' ikke tilgjengelig");
        QTest::newRow("71") << 71 << QStringLiteral("Sett inn diskett");
        QTest::newRow("76") << 76 << QStringLiteral("Den angitte 'Path' finnes ikke");
    }
    void everyMessageAndItsAnswers()
    {
        QFETCH(int, feil);
        QFETCH(QString, tekst);
        AppState state;
        state.Filnavn = QStringLiteral("Lag 1.cup");
        state.Sprak = QStringLiteral("English"); // the messages are Norwegian in every language
        ScriptedMessages m;
        // Retry and Ok both mean try again, Cancel and Abort give up, and Ignore ignores. Any
        // other answer, here Yes, leaves no decision. Every answer must come with the same text,
        // title, no icon and Retry/Cancel buttons.
        const std::pair<MsgAnswer, int> svar[] = {{MsgAnswer::Retry, ProvIgjen}, {MsgAnswer::Ok, ProvIgjen},
                                                  {MsgAnswer::Cancel, GiOpp},    {MsgAnswer::Abort, GiOpp},
                                                  {MsgAnswer::Ignore, Ignorer},  {MsgAnswer::Yes, IngenAvgjorelse}};
        // One ScriptedMessages serves all six rounds. Each round queues one answer before the
        // call, and last() reads the message that call showed.
        for (const auto& [a, ventet] : svar) {
            m.answer(a);
            QCOMPARE(Vis_Filfeil(state, m, feil), ventet);
            QCOMPARE(m.last().text, tekst);
            QCOMPARE(m.last().title, QStringLiteral("Disk Feil"));
            QCOMPARE(m.last().icon, MsgIcon::None);
            QCOMPARE(m.last().buttons, MsgButtons::RetryCancel);
        }
    }

    void aFullDiskAsksWithThreeButtons()
    {
        AppState state;
        ScriptedMessages m;
        for (MsgAnswer a : {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel}) {
            m.answer(a);
            // For 61 only Cancel gives up; Yes and No both return IngenAvgjorelse.
            QCOMPARE(Vis_Filfeil(state, m, 61), a == MsgAnswer::Cancel ? GiOpp : IngenAvgjorelse);
            QCOMPARE(m.last().text, QStringLiteral("Disken er full, Fortsette?"));
            QCOMPARE(m.last().icon, MsgIcon::Question);
            QCOMPARE(m.last().buttons, MsgButtons::YesNoCancel);
        }
    }

    void anErrorWithoutMessageShowsNothing()
    {
        AppState state;
        ScriptedMessages m;
        // Zero and the codes without a text return IngenAvgjorelse and show no message, so the
        // shown list stays empty.
        for (int feil : {0, 53, 70, 75, 3021})
            QCOMPARE(Vis_Filfeil(state, m, feil), IngenAvgjorelse);
        QVERIFY(m.shown.empty());
    }

    void systemErrorsMapToTheNearestNumber_data()
    {
        QTest::addColumn<int>("os");
        QTest::addColumn<int>("feil");
        QTest::newRow("ENOENT") << ENOENT << 76;
        QTest::newRow("ENOTDIR") << ENOTDIR << 76;
        QTest::newRow("EACCES") << EACCES << 54;
        QTest::newRow("EROFS") << EROFS << 54;
        QTest::newRow("EISDIR") << EISDIR << 64;
        QTest::newRow("ENAMETOOLONG") << ENAMETOOLONG << 64;
        QTest::newRow("EBADF") << EBADF << 52;
        QTest::newRow("ETXTBSY") << ETXTBSY << 55;
        QTest::newRow("EIO") << EIO << 57;
        QTest::newRow("ENOSPC") << ENOSPC << 61;
        QTest::newRow("EDQUOT") << EDQUOT << 61;
        QTest::newRow("ENXIO") << ENXIO << 68;
        QTest::newRow("ENOMEDIUM") << ENOMEDIUM << 71;
        // Any errno missing from the table, here EMFILE, falls back to 57, the same number EIO
        // gives.
        QTest::newRow("other") << EMFILE << 57;
    }
    void systemErrorsMapToTheNearestNumber()
    {
        QFETCH(int, os);
        QFETCH(int, feil);
        QCOMPARE(diskfeilnummer(os), feil);
    }

    void realOpenFailuresShowTheirMessage_data()
    {
        QTest::addColumn<QString>("fil"); // relative to a temporary folder; "" for no name at all
        QTest::addColumn<int>("modus");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("missing folder") << "mangler/x.cup" << int(Poster) << "Den angitte 'Path' finnes ikke";
        QTest::newRow("missing file read") << "x.bca" << int(LeseTekst) << "Den angitte 'Path' finnes ikke";
        // Opens the temporary folder itself as a file. The test expects the invalid-name text,
        // which is also what EISDIR maps to.
        QTest::newRow("a folder") << "." << int(Poster) << "< Lag.cup > er ugyldig filnavn!!";
        // A 300-character name is longer than common file systems allow, which is the ENAMETOOLONG
        // case that maps to 64.
        QTest::newRow("name too long") << QString(300, u'a') << int(SkriveTekst) << "< Lag.cup > er ugyldig filnavn!!";
        QTest::newRow("no name") << "" << int(Binaer) << "< Lag.cup > er ugyldig filnavn!!";
    }
    void realOpenFailuresShowTheirMessage()
    {
        QFETCH(QString, fil);
        QFETCH(int, modus);
        QFETCH(QString, tekst);
        QTemporaryDir dir;
        AppState state;
        state.Filnavn = QStringLiteral("Lag.cup");
        ScriptedMessages m;
        // An empty name stays a null QString instead of being joined to the folder.
        const QString path = fil.isEmpty() ? QString() : dir.filePath(fil);
        // Retry once, then give up: the same open is tried twice.
        m.answer(MsgAnswer::Retry);
        m.answer(MsgAnswer::Cancel);
        // Cancel on the second message makes Apne_Fil give up and return a null result.
        QVERIFY(!Apne_Fil(state, m, path, modus, 66));
        QCOMPARE(m.texts(), (QStringList{tekst, tekst}));
        // A failed open must not leave a new file behind. The folder and the empty name are left
        // out, since there is no new file to look for.
        if (!fil.isEmpty() && fil != QLatin1String("."))
            QVERIFY(!QFileInfo::exists(path));
    }

    void retryOpensOnceTheFolderIsThere()
    {
        QTemporaryDir dir;
        AppState state;
        // The "user" makes the folder while the message is shown, then asks again.
        struct Retter : ScriptedMessages {
            QString mappe;
            MsgAnswer show(MsgIcon i, const QString& t, const QString& x, MsgButtons b) override
            {
                QDir().mkpath(mappe);
                ScriptedMessages::show(i, t, x, b);
                return MsgAnswer::Retry;
            }
        } m;
        m.mappe = dir.filePath(QStringLiteral("ny"));
        auto f = Apne_Fil(state, m, dir.filePath(QStringLiteral("ny/a.cup")), Poster, 66);
        QVERIFY(f && f->isOpen());
        // Only the first, failed attempt showed a message.
        QCOMPARE(m.shown.size(), size_t(1));
    }

    void modesOpenAsAsked()
    {
        QTemporaryDir dir;
        AppState state;
        ScriptedMessages m;
        const QString p = dir.filePath(QStringLiteral("a.txt"));
        {
            // SkriveTekst creates the file, and skrivFil writes the three bytes.
            auto f = Apne_Fil(state, m, p, SkriveTekst);
            QVERIFY(f);
            QVERIFY(skrivFil(state, m, *f, "abc"));
        }
        {
            // TilfoyeTekst writes after the existing content.
            auto f = Apne_Fil(state, m, p, TilfoyeTekst);
            QVERIFY(f);
            f->write("def");
        }
        {
            auto f = Apne_Fil(state, m, p, LeseTekst);
            QVERIFY(f);
            // Each lesFil call reads from the start of the file: after all six bytes have been
            // read, a count of 4 still gives abcd and a count of 0 gives an empty array.
            QCOMPARE(*lesFil(state, m, *f), QByteArray("abcdef"));
            QCOMPARE(*lesFil(state, m, *f, 4), QByteArray("abcd"));
            QCOMPARE(*lesFil(state, m, *f, 0), QByteArray());
        }
        {
            // Records: read and write, the file kept; a shorter write cuts it.
            auto f = Apne_Fil(state, m, p, Poster, 2);
            QVERIFY(f);
            QCOMPARE(*lesFil(state, m, *f), QByteArray("abcdef"));
            QVERIFY(skrivFil(state, m, *f, "xy"));
            QCOMPARE(*lesFil(state, m, *f), QByteArray("xy"));
        }
        // Modes 6 and 0 are refused with a null result. The check on shown confirms that no call
        // in this test showed a message.
        QVERIFY(!Apne_Fil(state, m, p, 6));
        QVERIFY(!Apne_Fil(state, m, p, 0));
        QVERIFY(m.shown.empty());
    }

    void aFullDiskWhileWritingIsAsked()
    {
        // /dev/full accepts the open, but every write to it fails with ENOSPC.
        if (!QFileInfo::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full here");
        AppState state;
        ScriptedMessages m;
        auto f = Apne_Fil(state, m, QStringLiteral("/dev/full"), Poster, 66);
        QVERIFY(f);
        m.answer(MsgAnswer::Yes);
        // Even after Yes to the full-disk question, skrivFil reports the write as failed.
        QVERIFY(!skrivFil(state, m, *f, QByteArray(66, 'x')));
        QCOMPARE(m.texts(), QStringList{QStringLiteral("Disken er full, Fortsette?")});
    }
};

// Runs without a GUI application, since no window is shown.
QTEST_GUILESS_MAIN(TestDiskfeil)
#include "test_diskfeil.moc"
