// Saving the open tournament under another name.

#include "database/database.h"
#include "files/kopiering.h"
#include "app/appstate.h"
#include "support/fixtures.h"

#include <QtTest>

using namespace kv;

// Tests Kopier_Turnering, which saves the open tournament's database under a new name in the
// folder Katalog names and then makes the copy the open tournament. Each test builds a
// kvtest::TempTournament, sets the language and the state the copy reads, calls Kopier_Turnering
// with a name, and checks the result, the messages and beeps recorded, the state's database path
// and title, and the files on disk. A refused or failed copy must leave the original open and the
// folder unchanged. The last test calls Database::backupTo directly while another connection holds
// a read transaction.
class TestKopiering : public QObject {
    Q_OBJECT

private slots:
    // A name with no extension gets a lower-case .bcd added; an upper-case .BCD or a dot earlier
    // in the name is kept as given; in Finnish the success is not announced.
    void theCopyBecomesTheOpenTournament_data()
    {
        QTest::addColumn<QString>("sprak");
        QTest::addColumn<QString>("navn");
        QTest::addColumn<QString>("fil");
        QTest::addColumn<QString>("tittel");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("no extension") << "Norsk" << "Kopi" << "Kopi.bcd" << "Kopiering av Turnering"
                                      << QString::fromUtf8("Kopiering fullført!");
        QTest::newRow("upper case") << "English" << "KOPI.BCD" << "KOPI.BCD" << "Copy of Tournament"
                                    << "File copy completed!";
        QTest::newRow("dot before") << "Svensk" << "Vinter.2.bcd" << "Vinter.2.bcd" << "Kopiering av Turnering"
                                    << QString::fromUtf8("Kopiering fullförd!");
        QTest::newRow("finnish says nothing") << "Finnish" << "Kopi" << "Kopi.bcd" << "" << "";
    }
    void theCopyBecomesTheOpenTournament()
    {
        QFETCH(QString, sprak);
        QFETCH(QString, navn);
        QFETCH(QString, fil);
        QFETCH(QString, tittel);
        QFETCH(QString, tekst);
        kvtest::TempTournament t;
        AppState& s = t.state;
        s.Sprak = sprak;
        const QString original = s.Databasefil;
        // A row written before the copy shows that the copy carries the data, and it lets the
        // original be told apart afterwards.
        s.db().exec(QStringLiteral("INSERT INTO SerieTabell (Pulje, Nr, Lag) VALUES (1, 1, ?)"), {QStringLiteral("O'Neill")});
        // The copy goes into Katalog, here a subfolder, not beside the original.
        QDir(t.dir.path()).mkdir(QStringLiteral("sikkerhet"));
        s.Katalog = t.path(QStringLiteral("sikkerhet/"));

        QVERIFY(Kopier_Turnering(s, t.messages, navn));
        const QString kopi = t.path(QStringLiteral("sikkerhet/") + fil);
        QCOMPARE(s.Databasefil, kopi);
        QCOMPARE(s.Databasetittel, fil);
        QCOMPARE(s.db().path(), kopi);
        QCOMPARE(t.messages.texts(), tekst.isEmpty() ? QStringList() : QStringList{tekst});
        if (!tekst.isEmpty()) {
            QCOMPARE(t.messages.last().title, tittel);
            QCOMPARE(t.messages.last().icon, MsgIcon::Information);
        }
        // The copy holds the tournament, and later work goes into the copy only.
        QCOMPARE(s.db().scalar(QStringLiteral("SELECT Lag FROM SerieTabell")).toString(), QStringLiteral("O'Neill"));
        // Deleting in the open database after the copy must leave the original's one row, so the
        // state now writes into the copy only.
        s.db().exec(QStringLiteral("DELETE FROM SerieTabell"));
        auto gammel = Database::open(original, Database::Mode::ReadOnly);
        QCOMPARE(gammel->scalar(QStringLiteral("SELECT count(*) FROM SerieTabell")).toInt(), 1);
        QCOMPARE(gammel->scalar(QStringLiteral("SELECT count(*) FROM PuljeData")).toInt(),
                 s.db().scalar(QStringLiteral("SELECT count(*) FROM PuljeData")).toInt());
    }

    // Name refusals: a wildcard name means no file was chosen; a wrong extension or a folder part
    // is a format error and the only case that beeps; the current title, with or without .bcd, is
    // refused as a copy onto itself; an existing file in Katalog is refused as well.
    void refusalsKeepTheTournamentOpen_data()
    {
        QTest::addColumn<QString>("sprak");
        QTest::addColumn<QString>("navn");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("beeps");
        QTest::newRow("no file") << "Norsk" << "*.bcd" << "Du har ikke valgt noen fil for å skrive data til!" << 0;
        QTest::newRow("no file fi") << "Finnish" << "*.BCD"
                                    << "Et ole valinnut yhtään tiedostoa, johon kirjoittaa tietoja!" << 0;
        QTest::newRow("other extension") << "Norsk" << "Kopi.txt"
                                         << "Ugyldig format på filnavn, Eks format: 'Turnering1' eller 'Turnering1.bcd' "
                                         << 1;
        QTest::newRow("other extension en") << "English" << "Kopi.bc"
                                            << "Ugyldig format på filnavn, Eks format: 'Tournament1' eller "
                                               "'Tournament1.bcd' "
                                            << 1;
        QTest::newRow("a folder in the name") << "Norsk" << "../Kopi"
                                              << "Ugyldig format på filnavn, Eks format: 'Turnering1' eller "
                                                 "'Turnering1.bcd' "
                                              << 1;
        QTest::newRow("onto itself") << "Norsk" << "Test.bcd" << "Filen kan ikke kopieres til seg selv, velg annen fil!"
                                     << 0;
        QTest::newRow("onto itself en") << "English" << "Test"
                                        << "The file cannot replace an existing file, choose an other one:" << 0;
        QTest::newRow("exists") << "Norsk" << "Finnes" << "Filen finnes fra før, velg annen fil!" << 0;
        QTest::newRow("exists da") << "Dansk" << "Finnes.bcd" << "Filen finnes fra før, velg anden fil!" << 0;
        QTest::newRow("exists sv") << "Svensk" << "Finnes.bcd" << "Filen finnes från tidigare, välj en annan!" << 0;
    }
    void refusalsKeepTheTournamentOpen()
    {
        QFETCH(QString, sprak);
        QFETCH(QString, navn);
        QFETCH(QString, tekst);
        QFETCH(int, beeps);
        kvtest::TempTournament t;
        AppState& s = t.state;
        s.Sprak = sprak;
        // With the title Test.bcd, both Test and Test.bcd count as the open file itself.
        s.Databasetittel = QStringLiteral("Test.bcd");
        s.Katalog = t.dir.path() + QLatin1Char('/');
        // Finnes.bcd is an existing file that is not a database; it must be refused as existing
        // and keep its bytes.
        QFile annen(t.path(QStringLiteral("Finnes.bcd")));
        QVERIFY(annen.open(QIODevice::WriteOnly));
        annen.write("annen");
        annen.close();
        const QString original = s.Databasefil;
        // The folder listing taken before the call must match the one after it, so no copy or
        // temporary file may appear.
        const QStringList filer = QDir(t.dir.path()).entryList(QDir::Files);

        QVERIFY(!Kopier_Turnering(s, t.messages, navn));
        QCOMPARE(t.messages.texts().size(), 1);
        if (navn == QLatin1String("x"))
            QVERIFY2(t.messages.last().text.startsWith(tekst), qPrintable(t.messages.last().text));
        else
            QCOMPARE(t.messages.last().text, tekst);
        QCOMPARE(t.messages.beeps, beeps);
        QCOMPARE(s.Databasefil, original);
        QCOMPARE(s.Databasetittel, QStringLiteral("Test.bcd"));
        QCOMPARE(s.db().path(), original);
        QCOMPARE(s.db().scalar(QStringLiteral("SELECT count(*) FROM Versjon")).toInt(), 1);
        QCOMPARE(QDir(t.dir.path()).entryList(QDir::Files), filer);
        QVERIFY(annen.open(QIODevice::ReadOnly));
        QCOMPARE(annen.readAll(), QByteArray("annen"));
    }

    // A copy the database layer cannot make is never silent: the copy's own
    // message where it has one, with the file and the cause below it in the
    // same box.
    void aFailedCopyNamesTheFileAndTheCause_data()
    {
        QTest::addColumn<QString>("sprak");
        QTest::addColumn<QString>("mappe"); // "mangler" (gone) or "lesbar" (read-only)
        QTest::addColumn<QStringList>("tekster"); // %1: the file
        // Read-only rows reuse the language's onto-itself text, then a blank line and the file and
        // cause; "Chinese " gets the English texts.
        const char* ro[][3] = {
            {"Norsk", "Filen kan ikke kopieres til seg selv, velg annen fil!",
             "Fil: %1\nÅrsak: filen eller mappen er skrivebeskyttet (ingen skrivetilgang)"},
            {"Dansk", "Filen kan ikke kopieres til seg selv, velg anden fil!",
             "Fil: %1\nÅrsag: filen eller mappen er skrivebeskyttet (ingen skriveadgang)"},
            {"English", "The file cannot replace an existing file, choose an other one:",
             "File: %1\nCause: the file or its folder is read-only (no permission to write)"},
            {"Svensk", "Filen kan inte kopieres till seg själv, välj annan fil!",
             "Fil: %1\nOrsak: filen eller mappen är skrivskyddad (ingen skrivbehörighet)"},
            {"Finnish", "Tiedostoa ei voi kopioida itselleen, valitse toinen tiedosto!",
             "Tiedosto: %1\nSyy: tiedosto tai kansio on kirjoitussuojattu (ei kirjoitusoikeutta)"},
            {"Chinese ", "The file cannot replace an existing file, choose an other one:",
             "File: %1\nCause: the file or its folder is read-only (no permission to write)"},
        };
        for (const auto& r : ro)
            QTest::newRow(r[0]) << r[0] << "lesbar" << QStringList{QString::fromUtf8(r[1]) + "\n\n" + QString::fromUtf8(r[2])};
        // A missing folder gives only the file and cause line, with no text before it.
        QTest::newRow("missing folder") << "Norsk" << "mangler"
                                        << QStringList{QString::fromUtf8("Fil: %1\nÅrsak: mappen finnes ikke")};
        QTest::newRow("missing folder en") << "English" << "mangler"
                                           << QStringList{QString::fromUtf8("File: %1\nCause: the folder does not exist")};
    }
    void aFailedCopyNamesTheFileAndTheCause()
    {
        QFETCH(QString, sprak);
        QFETCH(QString, mappe);
        QFETCH(QStringList, tekster);
        kvtest::TempTournament t;
        AppState& s = t.state;
        s.Sprak = sprak;
        s.Databasetittel = QStringLiteral("Test.bcd");
        const QString original = s.Databasefil;
        if (mappe == QLatin1String("lesbar")) {
            QDir(t.dir.path()).mkdir(mappe);
            // The folder can be read and entered but not written, so the database layer cannot
            // create the copy in it.
            QFile::setPermissions(t.path(mappe), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser | QFile::ExeUser);
        }
        s.Katalog = t.path(mappe + QLatin1Char('/'));
        const QString maal = t.path(mappe + QStringLiteral("/Kopi.bcd"));

        QVERIFY(!Kopier_Turnering(s, t.messages, QStringLiteral("Kopi")));
        // Each %1 is filled with the full target path that the message must name.
        for (QString& tekst : tekster)
            tekst = tekst.arg(maal);
        QCOMPARE(t.messages.texts(), tekster);
        // SQLite's own "unable to open" wording must not reach the message; only the translated
        // cause is shown.
        QVERIFY(!t.messages.texts().join(QLatin1Char('\n')).contains(QLatin1String("unable to open")));
        // A read-only folder is reported as information under the language's copy title, while a
        // missing folder is a warning.
        if (mappe == QLatin1String("lesbar")) {
            QCOMPARE(t.messages.last().icon, MsgIcon::Information);
            QCOMPARE(t.messages.last().title, sprak == QLatin1String("English") || sprak == QLatin1String("Chinese ")
                                                  ? QStringLiteral("Copy of Tournament")
                                                  : sprak == QLatin1String("Finnish") ? QStringLiteral("Kopio turnauksesta")
                                                                                       : QStringLiteral("Kopiering av Turnering"));
        } else {
            QCOMPARE(t.messages.last().icon, MsgIcon::Warning);
        }
        QVERIFY(!QFileInfo::exists(maal));
        QCOMPARE(s.Databasefil, original);
        QCOMPARE(s.db().path(), original);
        QCOMPARE(s.db().scalar(QStringLiteral("SELECT count(*) FROM Versjon")).toInt(), 1);
        // Owner write access is given back so the temporary folder can be removed after the test.
        QFile::setPermissions(t.path(mappe), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void theCopyIsTakenWhileTheFileIsInUse()
    {
        kvtest::TempTournament t;
        t.state.db().exec(QStringLiteral("UPDATE Versjon SET TurneringsNavn='Vinter'"));
        // Another connection reads the file while it is copied.
        auto leser = Database::open(t.state.Databasefil, Database::Mode::ReadOnly);
        // The query inside the transaction starts the read before backupTo runs; the copy, opened
        // read-only, must hold the name set above.
        leser->transaction([&] {
            leser->query(QStringLiteral("SELECT count(*) FROM Versjon"));
            const QString kopi = t.path(QStringLiteral("kopi.bcd"));
            t.state.db().backupTo(kopi);
            auto k = Database::open(kopi, Database::Mode::ReadOnly);
            QCOMPARE(k->scalar(QStringLiteral("SELECT TurneringsNavn FROM Versjon")).toString(), QStringLiteral("Vinter"));
        });
    }
};

QTEST_GUILESS_MAIN(TestKopiering)
#include "test_kopiering.moc"
