// Converting an older tournament file into a tournament database.

#include "database/database.h"
#include "files/konvertering.h"
#include "files/records.h"
#include "app/appstate.h"
#include "support/fixtures.h"
#include "oldfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QtTest>

using namespace kv;
using kvtest::BcaFile;

// Drives Konverter_Gammel_Filversjon, which turns a chosen older tournament file into a new
// tournament database, using files built byte by byte with BcaFile. Each test makes an Oppsett.
// Its temporary tournament is already open, and its state names the chosen file through Katalog
// and Filnavn. The test then checks the returned outcome, the messages shown, AppState and the
// files left in the folder. eksempel builds one fully filled file that several tests convert.
// Other tests feed refusals, damaged bytes, leftovers of an interrupted run or random input, and
// expect Avbrutt with one message or none while the open tournament stays as it was.
class TestKonvertering : public QObject {
    Q_OBJECT

    // A tournament is open while the file is chosen, as in the program.
    struct Oppsett {
        // The fixture's open database Open.bcd stays in the folder, so a refusal can be checked
        // against its path and against the folder's file count.
        kvtest::TempTournament t{2, QStringLiteral("Open.bcd")};
        Oppsett(const QString& filnavn)
        {
            // Katalog keeps its trailing slash and Filnavn holds a bare name; every expected
            // result path is built in this same folder.
            t.state.Katalog = t.dir.path() + QLatin1Char('/');
            t.state.Filnavn = filnavn;
        }
        QString path(const QString& f) const { return t.path(f); }
    };

    // Builds a file using every part the converter reads: a header with version 1, the name, 2
    // pools, 3 teams per pool and 3 points for a win, then pool texts, lane records, sixteen time
    // records, place, date, teams and matches.
    static BcaFile eksempel()
    {
        BcaFile f;
        f.header(1, QString::fromUtf8("Vintercup Ålesund"), 2, 3, 3);
        f.spare(1, QStringLiteral("Senior"), QStringLiteral("BOCCIA"));
        f.mainText(2, QStringLiteral("VINTER.BCA"));
        f.spare(2, QStringLiteral("Junior"), QStringLiteral("CURLING"));
        // Pool 1's lanes are both texts of record 31 run together, so Baner1 reads "Bane 1Bane 2";
        // record 51 gives Baner2 "Reservex" the same way, and record 32, with an empty second
        // text, gives pool 2 just "Hall B".
        f.spare(31, QStringLiteral("Bane 1"), QStringLiteral("Bane 2"));
        f.spare(32, QStringLiteral("Hall B"), QString());
        f.spare(51, QStringLiteral("Reserve"), QStringLiteral("x"));
        // Times: normal day 1, normal day 2, return day 1, return day 2.
        const int rec[16] = {490, 491, 492, 493, 480, 481, 482, 483, 495, 496, 497, 498, 485, 486, 487, 488};
        // Each time text is "T", a two-digit index, ":00" and the tail "xyz"; only the leading six
        // characters such as "T00:00" are expected back, and the index shows which record fed
        // which column.
        for (int i = 0; i < 16; ++i)
            f.spare(rec[i], QString(), QStringLiteral("T%1:00xyz").arg(i, 2, 10, QLatin1Char('0')));
        // Record 498 gets this main text after the loop gave it a time text (rec[11]); the place
        // read back must still be "Ålesund".
        f.mainText(498, QString::fromUtf8("Ålesund"));
        f.mainText(499, QStringLiteral("12. januar 1999"));
        // The seven numbers land in Kamper, Seire, Uavgjort, Tap, HPoeng, BPoeng and Poeng in that
        // order, as the expected table further down shows.
        f.team(15, 1, QString::fromUtf8("Brøndby IF"), {4, 3, 1, 0, 12, 4, 10});
        f.team(16, 2, QStringLiteral("O'Neill"), {4, 0, 0, 4, 1, 9, 0});
        f.team(17, 3, QString::fromUtf8("Æsir"), {0, 0, 0, 0, 0, 0, 0});
        // Records 30 to 32 fill pool 2; record 31 has no name and no row for pool 2, team 2 is
        // expected, so a nameless team is left out.
        f.team(30, 1, QStringLiteral("Lag A"), {1, 1, 0, 0, 2, 1, 3});
        f.team(31, 2, QString(), {0, 0, 0, 0, 0, 0, 0});
        f.team(32, 3, QStringLiteral("Lag C"), {1, 0, 0, 1, 1, 2, 0});
        // A team beyond the pool's three teams is not taken.
        f.team(18, 4, QStringLiteral("Utenfor"), {0, 0, 0, 0, 0, 0, 0});
        f.match(1, 1, QString::fromUtf8("Brøndby IF"), QStringLiteral("O'Neill"), 3, 1);
        f.match(3, 2, QStringLiteral("Lag A"), QStringLiteral("Lag C"), 2, 1);
        // Record 599 is the highest match record used here; it still becomes a Resultater row, and
        // Kampposter[599] is read back in the state.
        f.match(599, 2, QStringLiteral("Lag C"), QStringLiteral("Lag A"), 0, 0);
        return f;
    }

private slots:
    void convertsEveryFieldIntoANewDatabase()
    {
        // Converting Vinter.bca must create Vinter.BCD beside it: the base name is kept and the
        // extension becomes an upper-case .BCD.
        Oppsett o(QStringLiteral("Vinter.bca"));
        QVERIFY(eksempel().save(o.path(QStringLiteral("Vinter.bca"))));
        AppState& s = o.t.state;

        const KonverterResultat r = Konverter_Gammel_Filversjon(s, o.t.messages);
        QCOMPARE(r.utfall, Konvertering::Konvertert);
        QCOMPARE(o.t.messages.texts(), QStringList());
        const QString bcd = o.path(QStringLiteral("Vinter.BCD"));
        QCOMPARE(r.databasefil, bcd);
        QCOMPARE(s.Databasefil, bcd);
        QCOMPARE(s.db().path(), bcd);
        QCOMPARE(s.Databasetittel, QStringLiteral("Vinter.BCD"));
        // Filnavn is emptied once a conversion succeeds, which is why the random test sets it
        // again before each round.
        QCOMPARE(s.Filnavn, QString());
        // Texts from the file keep their fixed width in the state, brought to 30 characters by
        // fastBredde, while Versjon holds the name without the padding.
        QCOMPARE(s.TurneringNavn, fastBredde(QString::fromUtf8("Vintercup Ålesund"), 30));
        QCOMPARE(s.files.Seriefilnavn, fastBredde(QStringLiteral("VINTER.BCA"), 30));
        QCOMPARE(s.AntallPuljer, 2);
        QCOMPARE(s.AktivPulje, 1);
        // After a conversion only the team data flag is raised; the series data flag stays down.
        QVERIFY(s.files.LagdataEndret);
        QVERIFY(!s.SeriedataEndret);
        QCOMPARE(s.SeierPoeng, 3);
        // The raw records stay in the state by record index: Lagposter[16] is the second team
        // eksempel wrote.
        QCOMPARE(s.files.Lagposter[16].Lag.trimmed(), QStringLiteral("O'Neill"));
        QCOMPARE(s.files.Kampposter[599].HLag.trimmed(), QStringLiteral("Lag C"));

        Database& db = s.db();
        const Row v = db.one(QStringLiteral("SELECT * FROM Versjon"));
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Versjon")).toInt(), 1);
        QCOMPARE(v.text(u"TurneringsNavn"), QString::fromUtf8("Vintercup Ålesund"));
        QCOMPARE(v.text(u"TurneringsDato"), QStringLiteral("12. januar 1999"));
        QCOMPARE(v.text(u"TurneringSted"), QString::fromUtf8("Ålesund"));
        QCOMPARE(v.toInt(u"DatabaseID"), 23);
        // ToTrePoeng mirrors the header's points for a win, 3 here.
        QCOMPARE(v.toInt(u"ToTrePoeng"), 3);
        QCOMPARE(v.toInt(u"Puljer"), 2);
        QCOMPARE(v.text(u"LagetDato"), QStringLiteral("12-12-2026"));

        const Rows lag = db.query(QStringLiteral("SELECT * FROM SerieTabell ORDER BY rowid"));
        // Seven team records were written, but five rows come back: the nameless pool 2 team is
        // dropped, and so is team 4 of pool 1, beyond the three teams per pool in the header.
        QCOMPARE(int(lag.size()), 5);
        struct L {
            int pulje, nr;
            const char* navn;
            int kamper, seire, uavgjort, tap, h, b, poeng;
        };
        const L ventet[] = {{1, 1, "Brøndby IF", 4, 3, 1, 0, 12, 4, 10}, {1, 2, "O'Neill", 4, 0, 0, 4, 1, 9, 0},
                            {1, 3, "Æsir", 0, 0, 0, 0, 0, 0, 0},          {2, 1, "Lag A", 1, 1, 0, 0, 2, 1, 3},
                            {2, 3, "Lag C", 1, 0, 0, 1, 1, 2, 0}};
        for (int i = 0; i < 5; ++i) {
            const Row& r = lag[i];
            const L& e = ventet[i];
            QCOMPARE(r.toInt(u"Pulje"), e.pulje);
            QCOMPARE(r.toInt(u"Nr"), e.nr);
            // The name keeps its 30 characters with their blanks.
            QCOMPARE(r.text(u"Lag"), fastBredde(QString::fromUtf8(e.navn), 30));
            QCOMPARE(r.toInt(u"Kamper"), e.kamper);
            QCOMPARE(r.toInt(u"Seire"), e.seire);
            QCOMPARE(r.toInt(u"Uavgjort"), e.uavgjort);
            QCOMPARE(r.toInt(u"Tap"), e.tap);
            QCOMPARE(r.toInt(u"HPoeng"), e.h);
            QCOMPARE(r.toInt(u"BPoeng"), e.b);
            QCOMPARE(r.toInt(u"Poeng"), e.poeng);
        }

        // Klasse and TypeSpill are padded to 12 and 10 characters, while the lane and time columns
        // hold the joined or shortened texts with no padding.
        const Row p1 = db.one(QStringLiteral("SELECT * FROM PuljeData WHERE PuljeNr=1"));
        QCOMPARE(p1.text(u"Klasse"), fastBredde(QStringLiteral("Senior"), 12));
        QCOMPARE(p1.text(u"TypeSpill"), fastBredde(QStringLiteral("BOCCIA"), 10));
        QCOMPARE(p1.text(u"Baner1"), QStringLiteral("Bane 1Bane 2"));
        QCOMPARE(p1.text(u"Baner2"), QStringLiteral("Reservex"));
        // NStartTid1 comes from record 490 (rec[0]) and NPause2 from 483 (rec[7]); on the return
        // day RStartTid1 comes from 495 (rec[8]) and RPause2 from 488 (rec[15]).
        QCOMPARE(p1.text(u"NStartTid1"), QStringLiteral("T00:00"));
        QCOMPARE(p1.text(u"NPause2"), QStringLiteral("T07:00"));
        QCOMPARE(p1.text(u"RStartTid1"), QStringLiteral("T08:00"));
        QCOMPARE(p1.text(u"RPause2"), QStringLiteral("T15:00"));
        const Row p2 = db.one(QStringLiteral("SELECT * FROM PuljeData WHERE PuljeNr=2"));
        QCOMPARE(p2.text(u"TypeSpill"), fastBredde(QStringLiteral("CURLING"), 10));
        QCOMPARE(p2.text(u"Baner1"), QStringLiteral("Hall B"));
        // Pool 2 reads the same time records as pool 1 here, so it also shows T00:00.
        QCOMPARE(p2.text(u"NStartTid1"), QStringLiteral("T00:00"));
        // Exactly one PuljeData row per pool is expected, however many records fed it.
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM PuljeData WHERE PuljeNr=1")).toInt(), 1);

        const Rows res = db.query(QStringLiteral("SELECT * FROM Resultater ORDER BY rowid"));
        // All three match records become rows in record order (1, 3, then 599), and the second
        // keeps its pool 2.
        QCOMPARE(int(res.size()), 3);
        QCOMPARE(res[0].toInt(u"Nr"), 1);
        QCOMPARE(res[0].text(u"HLag"), fastBredde(QString::fromUtf8("Brøndby IF"), 30));
        QCOMPARE(res[0].text(u"BLag"), fastBredde(QStringLiteral("O'Neill"), 30));
        QCOMPARE(res[0].toInt(u"HPoeng"), 3);
        QCOMPARE(res[0].toInt(u"BPoeng"), 1);
        QCOMPARE(res[1].toInt(u"Nr"), 3);
        QCOMPARE(res[1].toInt(u"Pulje"), 2);
        QCOMPARE(res[2].toInt(u"Nr"), 599);
    }

    // Points for a win are taken from the header only when it says 2 or 3; any other value, such
    // as 0 or 7, gives 2.
    void pointsForAWinFollowTheHeader_data()
    {
        QTest::addColumn<int>("tap");
        QTest::addColumn<int>("poeng");
        QTest::newRow("2") << 2 << 2;
        QTest::newRow("3") << 3 << 3;
        QTest::newRow("0") << 0 << 2;
        QTest::newRow("7") << 7 << 2;
    }
    void pointsForAWinFollowTheHeader()
    {
        QFETCH(int, tap);
        QFETCH(int, poeng);
        Oppsett o(QStringLiteral("P.BCA"));
        BcaFile f;
        // A header with one pool and two teams, with no team or match records, is enough for a
        // conversion to succeed.
        f.header(1, QStringLiteral("P"), 1, 2, tap);
        QVERIFY(f.save(o.path(QStringLiteral("P.BCA"))));
        QCOMPARE(Konverter_Gammel_Filversjon(o.t.state, o.t.messages).utfall, Konvertering::Konvertert);
        QCOMPARE(o.t.state.SeierPoeng, poeng);
        // SeierPoengEndret is expected to be raised in every row, also where the header's value
        // was replaced by 2.
        QVERIFY(o.t.state.SeierPoengEndret);
        QCOMPARE(o.t.state.db().scalar(QStringLiteral("SELECT ToTrePoeng FROM Versjon")).toInt(), poeng);
    }

    // Two kinds of refusal: a header version other than 1, and a chosen name whose extension is
    // not .bca in either case, or that has no extension. Each language has its own title and text.
    // For "Chinese " the version refusal shows nothing, while the extension refusal shows an
    // English title over the Norwegian text.
    void refusalsLeaveTheOpenTournament_data()
    {
        QTest::addColumn<QString>("sprak");
        QTest::addColumn<QString>("filnavn");
        QTest::addColumn<int>("versjon");
        QTest::addColumn<QString>("tittel");
        QTest::addColumn<QString>("tekst");
        // The version is right-aligned in two places, so -1 fills both while 2, 0 and 5 get a
        // leading blank after " = ".
        QTest::newRow("version no") << "Norsk" << "V.bca" << 2 << "FEIL FILVERSJON"
                                    << "UGYLDIG FILVERSJON,\n      FILVERSJON =  2";
        QTest::newRow("version da") << "Dansk" << "V.bca" << 0 << "FORKERT FILVERSJON"
                                    << "UGYLDIG FILVERSJON,\n      FILVERSJON =  0";
        QTest::newRow("version en") << "English" << "V.BCA" << -1 << "UNVALID FILE VERSION"
                                    << "Unvalid Fileversion,\n      FILE VERSION = -1";
        QTest::newRow("version sv") << "Svensk" << "V.BCA" << 5 << "FEL FILVERSION"
                                    << "OGILTIG FILVERSION,\n      FILVERSION =  5";
        QTest::newRow("version fi") << "Finnish" << "V.BCA" << 5 << "VIRHEEN TIEDOSTOVAIHTO"
                                    << "VIRHEELLINEN TIEDOSTOVAIHTO,\n      tiedoston versio =  5";
        QTest::newRow("version chinese") << "Chinese " << "V.BCA" << 5 << "" << "";
        QTest::newRow("extension no") << "Norsk" << "V.txt" << 1 << "FORKERT FILVERSJON" << "UKjent Filversjon";
        QTest::newRow("extension da") << "Dansk" << "V.txt" << 1 << "FEJL FILVERSJON" << "UKendt Filversjon";
        QTest::newRow("extension chinese") << "Chinese " << "V.txt" << 1 << "WRONG FILE VERSION"
                                           << "UKjent Filversjon";
        QTest::newRow("extension sv") << "Svensk" << "V.txt" << 1 << "FEL FILVERSION" << QString::fromUtf8("Okänt Filversion");
        QTest::newRow("extension fi") << "Finnish" << "V" << 1 << "VIRHEEN TIEDOSTOVAIHTO"
                                      << "Tuntematon tiedostoversio";
    }
    void refusalsLeaveTheOpenTournament()
    {
        QFETCH(QString, sprak);
        QFETCH(QString, filnavn);
        QFETCH(int, versjon);
        QFETCH(QString, tittel);
        QFETCH(QString, tekst);
        Oppsett o(filnavn);
        AppState& s = o.t.state;
        s.Sprak = sprak;
        BcaFile f;
        // Apart from its version, the file is a well-formed one, so the version or the extension
        // alone causes the refusal.
        f.header(versjon, QStringLiteral("Feil"), 1, 1, 3);
        QVERIFY(f.save(o.path(filnavn)));
        // The open database's path is kept to show that the refusal leaves the current tournament
        // in place.
        const QString apen = s.Databasefil;

        QCOMPARE(Konverter_Gammel_Filversjon(s, o.t.messages).utfall, Konvertering::Avbrutt);
        // An empty expected text means the language has no message for this refusal, so nothing at
        // all may be shown.
        if (tekst.isEmpty()) {
            QCOMPARE(o.t.messages.texts(), QStringList());
        } else {
            QCOMPARE(o.t.messages.texts(), QStringList{tekst});
            QCOMPARE(o.t.messages.last().title, tittel);
            QCOMPARE(o.t.messages.last().icon, MsgIcon::Information);
        }
        QCOMPARE(s.Databasefil, apen);
        QCOMPARE(s.TurneringNavn, QStringLiteral("Kvelmora"));
        QCOMPARE(s.files.Seriefilnavn, QStringLiteral("*.bcd"));
        // Only the open database and the chosen file remain, so no database or temporary file was
        // left behind.
        QCOMPARE(QDir(o.t.dir.path()).entryList(QDir::Files).size(), 2); // the open one and the chosen file
    }

    // A conversion killed half-way left its temporary file and journal: the
    // next try clears them and converts; nothing half-made is ever a ".BCD".
    void whatAnInterruptedRunLeftIsClearedOnTheNextTry()
    {
        Oppsett o(QStringLiteral("Vinter.bca"));
        QVERIFY(eksempel().save(o.path(QStringLiteral("Vinter.bca"))));
        const QString bcd = o.path(QStringLiteral("Vinter.BCD"));
        // temporaryPath is derived from the target path; leftovers planted there mimic a run
        // stopped after the temporary database and its journal were created.
        const QString temp = Database::temporaryPath(bcd);
        QCOMPARE(QFileInfo(temp).dir(), QFileInfo(bcd).dir());
        for (const QString& f : {temp, temp + QStringLiteral("-journal")}) {
            QFile half(f);
            QVERIFY(half.open(QIODevice::WriteOnly));
            // Each leftover starts with SQLite's 16-byte header string followed by 1000 filler
            // bytes, like a database file cut off mid-write.
            half.write(QByteArray("SQLite format 3\0", 16) + QByteArray(1000, '\x7f'));
        }
        // The open window lists no database for it.
        QCOMPARE(QDir(o.t.dir.path()).entryList({QStringLiteral("*.bcd"), QStringLiteral("*.BCD")}, QDir::Files),
                 QStringList{QStringLiteral("Open.bcd")});

        const KonverterResultat r = Konverter_Gammel_Filversjon(o.t.state, o.t.messages);
        QCOMPARE(r.utfall, Konvertering::Konvertert);
        QCOMPARE(o.t.messages.texts(), QStringList());
        // Both leftovers must be gone afterwards, and the finished file must pass SQLite's
        // integrity_check.
        QVERIFY(!QFileInfo::exists(temp));
        QVERIFY(!QFileInfo::exists(temp + QStringLiteral("-journal")));
        Database& db = o.t.state.db();
        QCOMPARE(db.path(), bcd);
        QCOMPARE(db.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        // Five team rows and two pools show that the whole example was converted, rather than
        // something built on the leftovers.
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM SerieTabell")).toInt(), 5);
        QCOMPARE(db.scalar(QStringLiteral("SELECT Puljer FROM Versjon")).toInt(), 2);
    }

    void aDatabaseFileIsHandedBack()
    {
        // A chosen .bcd is not converted: the result hands back its full path as a database to
        // open, and Filnavn is widened to that full path.
        Oppsett o(QStringLiteral("Annen.bcd"));
        const KonverterResultat r = Konverter_Gammel_Filversjon(o.t.state, o.t.messages);
        QCOMPARE(r.utfall, Konvertering::Database);
        QCOMPARE(r.databasefil, o.path(QStringLiteral("Annen.bcd")));
        QCOMPARE(o.t.state.Filnavn, o.path(QStringLiteral("Annen.bcd")));
        QCOMPARE(o.t.messages.texts(), QStringList());
    }

    void anExistingDatabaseIsNeverTouched()
    {
        Oppsett o(QStringLiteral("Vinter.bca"));
        QVERIFY(eksempel().save(o.path(QStringLiteral("Vinter.bca"))));
        // A file already named Vinter.BCD blocks the conversion; its bytes are plain text, so any
        // write to it would show in the read-back below.
        QFile gammel(o.path(QStringLiteral("Vinter.BCD")));
        QVERIFY(gammel.open(QIODevice::WriteOnly));
        gammel.write("not to be touched");
        gammel.close();
        AppState& s = o.t.state;
        const QString apen = s.Databasefil;

        QCOMPARE(Konverter_Gammel_Filversjon(s, o.t.messages).utfall, Konvertering::Avbrutt);
        // The message puts a fixed Norwegian text, the file's full path and the cause on their own
        // lines, under the title checked next.
        QCOMPARE(o.t.messages.texts(),
                 QStringList{QString::fromUtf8("Feil ved opprettelse av ny database.\nDatabase med samme navn finnes "
                                               "fra før.\nSlett denne først og prøv igjen!\n\n"
                                               "Fil: %1\nÅrsak: en fil med samme navn finnes fra før")
                                 .arg(o.path(QStringLiteral("Vinter.BCD")))});
        QCOMPARE(o.t.messages.shown[0].title, QStringLiteral("Konvertere gammelt filformat"));
        QVERIFY(gammel.open(QIODevice::ReadOnly));
        QCOMPARE(gammel.readAll(), QByteArray("not to be touched"));
        // The state, its database connection and its tournament fields must still match the open
        // tournament.
        QCOMPARE(s.Databasefil, apen);
        QCOMPARE(s.db().path(), apen);
        QCOMPARE(s.TurneringNavn, QStringLiteral("Kvelmora"));
        QCOMPARE(s.AntallPuljer, 2);
        QCOMPARE(s.files.Seriefilnavn, QStringLiteral("*.bcd"));
    }

    // Only a file of exactly the full BcaFile size is read: no bytes, a cut file, one byte missing
    // and 68 extra bytes all give the same end-of-file message under "Disk Feil". Header counts
    // the format cannot hold are refused after reading, and the text names both counts.
    void damagedFilesGiveTheirMessageAndNoDatabase_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("tittel");
        QTest::addColumn<QString>("tekst");
        const QString eof = QString::fromUtf8("Filen har en ikke standard 'end-of-file' eller det ble forsøkt lese "
                                              "utenfor 'end-of-file' merket");
        // hel is the bytes of an empty BcaFile, which has the full expected length.
        const QByteArray hel = BcaFile().bytes();
        QTest::newRow("empty") << QByteArray() << "Disk Feil" << eof;
        QTest::newRow("short") << hel.left(68 * 600) << "Disk Feil" << eof;
        QTest::newRow("one byte short") << hel.left(hel.size() - 1) << "Disk Feil" << eof;
        QTest::newRow("long") << hel + QByteArray(68, ' ') << "Disk Feil" << eof;
        BcaFile mange;
        mange.header(1, QStringLiteral("X"), 33, 1, 3);
        QTest::newRow("too many pools") << mange.bytes() << "Feil ved opprettelse av ny database"
                                        << "Filen har flere puljer eller lag enn filformatet rommer (33 puljer, 1 lag).";
        BcaFile negativ;
        negativ.header(1, QStringLiteral("X"), -2, 1, 3);
        QTest::newRow("negative pools") << negativ.bytes() << "Feil ved opprettelse av ny database"
                                        << "Filen har flere puljer eller lag enn filformatet rommer (-2 puljer, 1 lag).";
        BcaFile forMangeLag;
        // 32 pools are refused here only because of the 40 teams, so pools and teams are weighed
        // together.
        forMangeLag.header(1, QStringLiteral("X"), 32, 40, 3);
        QTest::newRow("teams beyond record 500") << forMangeLag.bytes() << "Feil ved opprettelse av ny database"
                                                 << "Filen har flere puljer eller lag enn filformatet rommer (32 puljer, 40 lag).";
    }
    void damagedFilesGiveTheirMessageAndNoDatabase()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, tittel);
        QFETCH(QString, tekst);
        Oppsett o(QStringLiteral("Skadet.BCA"));
        QFile f(o.path(QStringLiteral("Skadet.BCA")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        QCOMPARE(Konverter_Gammel_Filversjon(o.t.state, o.t.messages).utfall, Konvertering::Avbrutt);
        QCOMPARE(o.t.messages.texts(), QStringList{tekst});
        QCOMPARE(o.t.messages.last().title, tittel);
        // After any refusal no Skadet.BCD may exist, and the open tournament's name is untouched.
        QVERIFY(!QFileInfo::exists(o.path(QStringLiteral("Skadet.BCD"))));
        QCOMPARE(o.t.state.TurneringNavn, QStringLiteral("Kvelmora"));
    }

    void aMissingFileIsReportedAndNotMade()
    {
        // Nothing is written before the call, so the chosen file does not exist; the converter
        // must report it and must not create it.
        Oppsett o(QStringLiteral("Borte.BCA"));
        QCOMPARE(Konverter_Gammel_Filversjon(o.t.state, o.t.messages).utfall, Konvertering::Avbrutt);
        QCOMPARE(o.t.messages.texts(), QStringList{QStringLiteral("Den angitte 'Path' finnes ikke")});
        QVERIFY(!QFileInfo::exists(o.path(QStringLiteral("Borte.BCA"))));
    }

    // Random and truncated input never crashes and never leaves half a database.
    void randomInputIsReadSafely()
    {
        // The setup's file name is empty because each round sets its own.
        Oppsett o{QString()};
        QRandomGenerator rng(20261212);
        const QByteArray god = eksempel().bytes();
        // The 150 rounds cycle through three kinds of input, 50 rounds of each.
        for (int i = 0; i < 150; ++i) {
            QByteArray b;
            switch (i % 3) {
            case 0: // random bytes of the right length with a valid version
                b.resize(god.size());
                for (char& c : b)
                    c = static_cast<char>(rng.bounded(256));
                b[0] = 1;
                b[1] = 0;
                break;
            case 1: // the good file truncated somewhere
                // bounded(god.size()) never reaches the full size, so every truncated file is at
                // least one byte short and must be refused.
                b = god.left(rng.bounded(god.size()));
                break;
            default: // the good file with a few bytes of the header and teams changed
                b = god;
                for (int k = 0; k < 6; ++k)
                    b[rng.bounded(68 * 40)] = static_cast<char>(rng.bounded(256));
                b[0] = 1;
                b[1] = 0;
                break;
            }
            // The reader accepts a file exactly when it is 1099*68 bytes long, whatever the bytes
            // are.
            QVERIFY(lesTurneringsfil(b).has_value() == (b.size() == 1099 * 68));
            // The cup slice is exactly 34*66 bytes about half the time, and only then may it read;
            // otherwise its length is random below 3*34*66. Records that were read must write back
            // to the same length.
            const QByteArray cup = b.left(rng.bounded(2) ? 34 * 66 : rng.bounded(3 * 34 * 66));
            const auto cupposter = lesCupfil(cup);
            QCOMPARE(cupposter.has_value(), cup.size() == 34 * 66);
            if (cupposter)
                QCOMPARE(skrivCupfil(*cupposter).size(), cup.size());

            const QString navn = QStringLiteral("F%1.BCA").arg(i);
            QFile f(o.path(navn));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(b);
            f.close();
            // Katalog and Filnavn are set again in every round because a successful conversion
            // empties Filnavn.
            o.t.state.Katalog = o.t.dir.path() + QLatin1Char('/');
            o.t.state.Filnavn = navn;
            // Messages are cleared so the single-message check covers this round alone.
            o.t.messages.clear();
            const KonverterResultat r = Konverter_Gammel_Filversjon(o.t.state, o.t.messages);
            const QString bcd = o.path(QStringLiteral("F%1.BCD").arg(i));
            // Either F<i>.BCD became the open database with one Versjon row, or it does not exist
            // and exactly one message was shown.
            if (r.utfall == Konvertering::Konvertert) {
                QCOMPARE(o.t.state.Databasefil, bcd);
                QVERIFY(o.t.state.db().scalar(QStringLiteral("SELECT count(*) FROM Versjon")).toInt() == 1);
            } else {
                QVERIFY(!QFileInfo::exists(bcd));
                QCOMPARE(o.t.messages.shown.size(), size_t(1));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestKonvertering)
#include "test_konvertering.moc"
