// The cup file, the older-format series save, the resets and the New button.

#include "files/konvertering.h"
#include "files/lagring.h"
#include "files/nyturnering.h"
#include "files/records.h"
#include "app/appstate.h"
#include "support/fixtures.h"
#include "oldfiles.h"

#include <QtEndian>
#include <QtTest>

using namespace kv;
using kvtest::ScriptedMessages;

namespace {

// Reads the whole file in one go; a file that cannot be opened yields an empty array, so a size or
// byte comparison against it fails instead of the test stopping.
QByteArray lesAlt(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads a signed 16-bit little-endian integer at a byte offset. Offsets here are positions in
// 66-byte cup records: the last field of record 3, for example, is at 2 * 66 + 64 = 196.
int i16(const QByteArray& b, int offset)
{
    return qFromLittleEndian<qint16>(b.constData() + offset);
}

// A state with cup rows of the first round filled in.
void fyllCup(AppState& s, const QString& katalog)
{
    // The folder is stored as the caller gives it; cupFileIsWrittenRecordByRecord passes it
    // without a trailing separator to check that the save adds one.
    s.Katalog = katalog;
    s.TurneringNavn = QString::fromUtf8("Høstcup");
    s.AntallCuplag = 8;
    s.cup.CupRundeFra = 1;
    // Fills the 34 cup rows with indices 1 to 34. Row n gets n and 40 - n as its two numbers (row
    // 2: 2 and 38), so each record in the written file can be checked against its index.
    for (int n = 1; n <= 34; ++n)
        s.files.Cupposter[n] = CupPost{0, QStringLiteral("Hjemme %1").arg(n), QStringLiteral("Borte %1").arg(n), n, 40 - n};
    // Row 1's second number is set to a distinct value, 77, so the test can tell that the first
    // record's last field still comes from row 1.
    s.files.Cupposter[1].BPoeng = 77;
    // The change mark is set so a test can see it cleared after a successful save and kept after a
    // failed one.
    s.files.CupdataEndret = true;
}

} // namespace

class TestLagring : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the stored cup name, the same-name flag, and the name chosen last. It also
    // gives the file expected on disk and the name expected in the header. Any other extension, or
    // none, becomes ".cup". With the flag off, the file takes the name chosen last, while the
    // header keeps the stored cup name.
    void cupFileIsWrittenRecordByRecord_data()
    {
        QTest::addColumn<QString>("cupfilnavn");
        QTest::addColumn<bool>("sammeNavn");
        QTest::addColumn<QString>("filnavn");
        QTest::addColumn<QString>("fil");     // the file written
        QTest::addColumn<QString>("hodeNavn"); // the name in the header
        QTest::newRow("other extension") << "Finale.old" << true << "" << "Finale.cup" << "Finale.cup";
        QTest::newRow("no dot") << "Finale" << true << "" << "Finale.cup" << "Finale.cup";
        QTest::newRow("name chosen last") << "Finale.cup" << false << "Annet.cup" << "Annet.cup" << "Finale.cup";
    }
    void cupFileIsWrittenRecordByRecord()
    {
        QFETCH(QString, cupfilnavn);
        QFETCH(bool, sammeNavn);
        QFETCH(QString, filnavn);
        QFETCH(QString, fil);
        QFETCH(QString, hodeNavn);
        QTemporaryDir dir;
        AppState s;
        ScriptedMessages m;
        // The folder has no trailing '/'. The check below expects Lagre_Cupfil to store it with
        // one.
        fyllCup(s, dir.path()); // without the trailing separator
        s.files.Cupfilnavn = cupfilnavn;
        s.files.LagreUnderSammeNavn = sammeNavn;
        s.Filnavn = filnavn;

        QVERIFY(Lagre_Cupfil(s, m));
        QVERIFY(m.shown.empty());
        QCOMPARE(s.Katalog, dir.path() + QLatin1Char('/'));
        // After a successful save the name chosen last is cleared, even in the row where it gave
        // the file its name.
        QCOMPARE(s.Filnavn, QString());
        QVERIFY(!s.files.CupdataEndret);
        const QByteArray b = lesAlt(dir.filePath(fil));
        // 34 records of 66 bytes (2244 in all). Each record holds a 2-byte integer, two 30-byte
        // Latin-1 texts padded with spaces, and two 2-byte integers: 2 + 30 + 30 + 2 + 2 = 66.
        QCOMPARE(b.size(), 34 * 66);
        // The first record works as a header. It carries 1 where the other records carry 0 (the
        // cup was filled with its round starting at 1). Its text fields hold the file name and the
        // tournament name rather than team names.
        QCOMPARE(i16(b, 0), 1);
        QCOMPARE(b.mid(2, 30), hodeNavn.toLatin1().leftJustified(30, ' '));
        // The tournament name is written in Latin-1, where 'ø' is the single byte F8.
        QCOMPARE(b.mid(32, 30), QByteArray("H\xF8stcup").leftJustified(30, ' '));
        // The header's first number field holds the number of cup teams, 8 in fyllCup.
        QCOMPARE(i16(b, 62), 8);
        QCOMPARE(i16(b, 64), 77);
        // Record r starts at (r - 1) * 66. For r = 2 that is 66: the home team is at 68, the away
        // team at 98, and the numbers 2 and 38 are at 128 and 130.
        for (int r = 2; r <= 34; ++r) {
            const int o = (r - 1) * 66;
            QCOMPARE(i16(b, o), 0);
            QCOMPARE(b.mid(o + 2, 30), QStringLiteral("Hjemme %1").arg(r).toLatin1().leftJustified(30, ' '));
            QCOMPARE(b.mid(o + 32, 30), QStringLiteral("Borte %1").arg(r).toLatin1().leftJustified(30, ' '));
            QCOMPARE(i16(b, o + 62), r);
            QCOMPARE(i16(b, o + 64), 40 - r);
        }
        // The written bytes must parse back with the reader, so writer and reader agree on the
        // layout.
        QVERIFY(lesCupfil(b).has_value());
    }

    // A default state has no cup rows. The save is refused with one beep and an information
    // message, the change mark stays, and the folder stays empty.
    void cupRoundWithoutDataSavesNothing()
    {
        QTemporaryDir dir;
        AppState s;
        ScriptedMessages m;
        s.Katalog = dir.path();
        s.files.Cupfilnavn = QStringLiteral("Tom.cup");
        s.files.CupdataEndret = true;
        QVERIFY(!Lagre_Cupfil(s, m));
        QCOMPARE(m.beeps, 1);
        QCOMPARE(m.texts(), QStringList{QString::fromUtf8("Inneholder ingen data\nTrykk OK for å fortsette")});
        QCOMPARE(m.last().title, QString::fromUtf8("'Lagre Fil' ikke utført"));
        QVERIFY(s.files.CupdataEndret);
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    // The folder points at a subfolder that does not exist, so the file cannot be created.
    void aFailedSaveKeepsTheChangeMarks()
    {
        QTemporaryDir dir;
        AppState s;
        ScriptedMessages m;
        fyllCup(s, dir.filePath(QStringLiteral("mangler")));
        s.files.Cupfilnavn = QStringLiteral("Finale.cup");
        s.Filnavn = QStringLiteral("Finale.cup");
        QVERIFY(!Lagre_Cupfil(s, m));
        QCOMPARE(m.texts(), QStringList{QStringLiteral("Den angitte 'Path' finnes ikke")});
        QVERIFY(s.files.CupdataEndret);
        // Unlike a successful save, the failed one leaves the name chosen last in place.
        QCOMPARE(s.Filnavn, QStringLiteral("Finale.cup"));

        // The series save is checked in the same missing folder. It gives the same message and
        // keeps SeriedataEndret set.
        s.files.Seriefilnavn = QStringLiteral("Vinter.bca");
        s.files.LagdataEndret = true;
        s.SeriedataEndret = true;
        m.clear();
        QVERIFY(!Lagre_Seriefil(s, m));
        QCOMPARE(m.texts(), QStringList{QStringLiteral("Den angitte 'Path' finnes ikke")});
        QVERIFY(s.SeriedataEndret);
    }

    // Each row gives the language, series file name, team-data change flag, expected title and
    // text, and expected beeps. A wildcard name, even padded with spaces or in capitals, is
    // refused without a beep, and so is a name that leads out of the folder. The Danish
    // invalid-name message is the Norwegian one. "Chinese " (with its trailing space) shows no
    // message at all but still refuses, and still beeps when there is no data.
    void seriesSaveRefusals_data()
    {
        QTest::addColumn<QString>("sprak");
        QTest::addColumn<QString>("seriefil");
        QTest::addColumn<bool>("lagdata");
        QTest::addColumn<QString>("tittel");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("beeps");
        QTest::newRow("none no") << "Norsk" << "*.bcd" << true << "Mislykket lagring"
                                 << "Ugyldig filnavn, ingen lagring foretatt" << 0;
        QTest::newRow("none da") << "Dansk" << " *.BCD " << true << "Mislykket lagring"
                                 << "Ugyldig filnavn, ingen lagring foretatt" << 0;
        QTest::newRow("none en") << "English" << "*.bcd" << true << "File Not Saved"
                                 << "Unvalid filename, file not saved" << 0;
        QTest::newRow("none sv") << "Svensk" << "*.bcd" << true << "Mislyckat lagring"
                                 << QString::fromUtf8("Ogiltigt filnamn, inga lagring utförd") << 0;
        QTest::newRow("none fi") << "Finnish" << "*.bcd" << true << QString::fromUtf8("Tallennus epäonnistui")
                                 << "Virheellinen tiedostonimi, tallennusta ei tehty" << 0;
        QTest::newRow("none chinese") << "Chinese " << "*.bcd" << true << "" << "" << 0;
        QTest::newRow("leads out of the folder") << "Norsk" << "../Vinter.bca" << true << "Mislykket lagring"
                                                 << "Ugyldig filnavn, ingen lagring foretatt" << 0;
        QTest::newRow("no data no") << "Norsk" << "Vinter.bca" << false << QString::fromUtf8("'Lagre Fil' ikke utført")
                                    << QString::fromUtf8("Inneholder ingen data\nTrykk OK for å fortsette") << 1;
        QTest::newRow("no data en") << "English" << "Vinter.bca" << false << "File not saved"
                                    << "Contains no data\nClick OK to continue" << 1;
        QTest::newRow("no data da") << "Dansk" << "Vinter.bca" << false << QString::fromUtf8("'Lagre Fil' ikke utført")
                                    << QString::fromUtf8("Indholder ingen data\nTrykk OK for å fortsette") << 1;
        QTest::newRow("no data sv") << "Svensk" << "Vinter.bca" << false << QString::fromUtf8("'Lagre Fil' inte utfört")
                                    << QString::fromUtf8("Innehåller inga data\nTryck OK för att fortsätta") << 1;
        QTest::newRow("no data fi") << "Finnish" << "Vinter.bca" << false
                                    << QString::fromUtf8("'Tallenna tiedosto' ei suoritettu")
                                    << QString::fromUtf8("Ei sisällä tietoja\nJatka painamalla OK") << 1;
        QTest::newRow("no data chinese") << "Chinese " << "Vinter.bca" << false << "" << "" << 1;
    }
    void seriesSaveRefusals()
    {
        QFETCH(QString, sprak);
        QFETCH(QString, seriefil);
        QFETCH(bool, lagdata);
        QFETCH(QString, tittel);
        QFETCH(QString, tekst);
        QFETCH(int, beeps);
        QTemporaryDir dir;
        AppState s;
        ScriptedMessages m;
        s.Sprak = sprak;
        s.Katalog = dir.path() + QLatin1Char('/');
        s.files.Seriefilnavn = seriefil;
        s.files.LagdataEndret = lagdata;
        s.SeriedataEndret = true;
        QVERIFY(!Lagre_Seriefil(s, m));
        // An empty expected text stands for no message shown; only then is the title left
        // unchecked.
        QCOMPARE(m.texts(), tekst.isEmpty() ? QStringList() : QStringList{tekst});
        if (!tekst.isEmpty()) {
            QCOMPARE(m.last().title, tittel);
            QCOMPARE(m.last().icon, MsgIcon::Information);
        }
        QCOMPARE(m.beeps, beeps);
        QVERIFY(s.SeriedataEndret);
        // No row may leave any file behind.
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    // A converted file written back is the file that was read.
    void seriesSaveWritesTheFileLayout()
    {
        // Builds an older-format file: a header, the main text naming "Vinter.BCA", two teams in
        // records 15 and 16, and one match. It then converts it, so the state holds exactly what
        // that file held.
        kvtest::TempTournament t;
        AppState& s = t.state;
        kvtest::BcaFile f;
        f.header(1, QString::fromUtf8("Vår"), 1, 2, 2);
        f.mainText(2, QStringLiteral("Vinter.BCA"));
        f.team(15, 1, QString::fromUtf8("Åsane"), {1, 1, 0, 0, 3, 1, 2});
        f.team(16, 2, QStringLiteral("Fana"), {1, 0, 0, 1, 1, 3, 0});
        f.match(1, 1, QString::fromUtf8("Åsane"), QStringLiteral("Fana"), 3, 1);
        QVERIFY(f.save(t.path(QStringLiteral("Gammel.BCA"))));
        s.Katalog = t.dir.path() + QLatin1Char('/');
        s.Filnavn = QStringLiteral("Gammel.BCA");
        QCOMPARE(Konverter_Gammel_Filversjon(s, t.messages).utfall, Konvertering::Konvertert);

        s.SeriedataEndret = true;
        QVERIFY(Lagre_Seriefil(s, t.messages));
        // The test expects the series name from the file's main text, saved with a lowercase
        // extension.
        QCOMPARE(s.files.Seriefilnavn, QStringLiteral("Vinter.bca"));
        QVERIFY(!s.SeriedataEndret);
        // Byte-for-byte equality shows that converting and saving reproduces the file layout
        // unchanged.
        QCOMPARE(lesAlt(t.path(QStringLiteral("Vinter.bca"))), f.bytes());

        // Under the name chosen last, which becomes the series file's name.
        s.files.LagreUnderSammeNavn = false;
        // With same-name saving off, the name chosen last decides both the file written and the
        // series file name kept afterwards.
        s.Filnavn = QStringLiteral("Kopi.bca");
        QVERIFY(Lagre_Seriefil(s, t.messages));
        QCOMPARE(s.files.Seriefilnavn, QStringLiteral("Kopi.bca"));
        QCOMPARE(lesAlt(t.path(QStringLiteral("Kopi.bca"))), f.bytes());
        // The messages recorder is shared by the conversion and both saves; none of them may show
        // anything.
        QCOMPARE(t.messages.texts(), QStringList());
    }

    void resetsEmptyTheImages()
    {
        AppState s;
        s.files.Lagposter[7] = LagPost{3, QStringLiteral("X"), 1, 2, 3, 4, 5, 6, 7, QStringLiteral("K"), QStringLiteral("T")};
        s.files.Kampposter[600] = KampPost{42, 3, QStringLiteral("A"), QStringLiteral("B"), 1, 2};
        s.cup.sluttabell.Cuplagnavn[0] = QStringLiteral("Null");
        s.cup.sluttabell.Cuplagnavn[32] = QStringLiteral("Siste");
        s.files.Cuplagliste[34] = CupLagOppforing{5, QStringLiteral("Lag")};
        s.files.Cuplagliste[35] = CupLagOppforing{6, QStringLiteral("Blir")};
        s.files.Cupposter[34] = CupPost{1, QStringLiteral("A"), QStringLiteral("B"), 1, 1};
        s.files.Cupfilnavn = QStringLiteral("Finale.cup");
        s.SeriedataEndret = s.files.CupdataEndret = s.files.LagdataEndret = true;
        s.TurneringNavn = QStringLiteral("Vinter");

        // The series reset blanks team and match records: numbers become 0 and texts become spaces
        // at their field width (30 for names, 10 for the game type). It leaves each match record's
        // first integer, the final-table name at index 0, and the tournament name. It blanks the
        // name at index 32 and clears all three change marks.
        Nullstill_Seriedata(s);
        QCOMPARE(s.files.Lagposter[7].Nr, 0);
        QCOMPARE(s.files.Lagposter[7].Lag, QString(30, u' '));
        QCOMPARE(s.files.Lagposter[7].Poeng, 0);
        QCOMPARE(s.files.Lagposter[7].TypeSpill, QString(10, u' '));
        QCOMPARE(s.files.Kampposter[600].ubrukt, 42); // the first integer is left
        QCOMPARE(s.files.Kampposter[600].Pulje, 0);
        QCOMPARE(s.files.Kampposter[600].HLag, QString(30, u' '));
        QCOMPARE(s.cup.sluttabell.Cuplagnavn[0], QStringLiteral("Null"));
        QCOMPARE(s.cup.sluttabell.Cuplagnavn[32], QString(30, u' '));
        QVERIFY(!s.SeriedataEndret && !s.files.CupdataEndret && !s.files.LagdataEndret);
        QCOMPARE(s.TurneringNavn, QStringLiteral("Vinter"));

        // The cup reset blanks cup rows and cup team entries up to index 34, but entry 35 keeps
        // its number 6. It also blanks final-table index 0, sets the cup name back to the "*.cup"
        // wildcard and restores the default tournament name.
        Nullstill_Cupdata(s);
        QCOMPARE(s.files.Cupposter[34].Nr, 0);
        QCOMPARE(s.files.Cupposter[34].HLag, QString(30, u' '));
        QCOMPARE(s.files.Cuplagliste[34].Nr, 0);
        QCOMPARE(s.files.Cuplagliste[35].Nr, 6);
        QCOMPARE(s.cup.sluttabell.Cuplagnavn[0], QString(30, u' '));
        QCOMPARE(s.files.Cupfilnavn, QStringLiteral("*.cup"));
        QCOMPARE(s.TurneringNavn, QStringLiteral("Kvelmora"));

        s.files.Seriefilnavn = QStringLiteral("V.bca");
        s.AktivPulje = 4;
        s.AktivCupPulje = 3;
        s.AntallCuplag = 32;
        s.files.LagdataEndret = true;
        // The defaults put the wildcard series name back, set both active pools to 1 and the cup
        // team count to 16, and clear the team-data change mark.
        Sett_Standardverdier(s);
        QCOMPARE(s.files.Seriefilnavn, QStringLiteral("*.bcd"));
        QCOMPARE(s.AktivPulje, 1);
        QCOMPARE(s.AktivCupPulje, 1);
        QCOMPARE(s.AntallCuplag, 16);
        QVERIFY(!s.files.LagdataEndret);
    }

    // A default state names no older file. In both modes Ny_Turnering asks nothing, changes
    // nothing, and only asks for the basic data to be shown.
    void newButtonWithoutOlderFileAsksNothing()
    {
        AppState s;
        ScriptedMessages m;
        s.TurneringNavn = QStringLiteral("Vinter");
        s.AktivPulje = 3;
        for (bool cup : {false, true}) {
            s.Cupmodus = cup;
            const NyTurneringUtfall u = Ny_Turnering(s, m);
            QVERIFY(u.visGrunndata);
            QVERIFY(!u.fyllCupLag);
        }
        QVERIFY(m.shown.empty());
        QCOMPARE(s.TurneringNavn, QStringLiteral("Vinter"));
        QCOMPARE(s.AktivPulje, 3);
    }

    // Confirmation texts per language. English and "Chinese " share the English text, which ends
    // in a bare newline; the Finnish title has a single '!'.
    void newButtonAfterAConversionConfirms_data()
    {
        QTest::addColumn<QString>("sprak");
        QTest::addColumn<QString>("tittel");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("no") << "Norsk" << "Ny Turnering!!"
                            << QString::fromUtf8("Ønsker du å opprette ny turnering?\nKlikk 'Ja (Yes)' for å bekrefte");
        QTest::newRow("en") << "English" << "New Tournament!!" << "Do you want to create a new Tournament?\n";
        QTest::newRow("chinese") << "Chinese " << "New Tournament!!" << "Do you want to create a new Tournament?\n";
        QTest::newRow("sv") << "Svensk" << "Ny Turnering!!"
                            << QString::fromUtf8("Vill du opprätta en ny turnering?\nKlick 'Ja (Yes)' för att bekräfta");
        QTest::newRow("fi") << "Finnish" << "Uusi turnaus!"
                            << QString::fromUtf8("Haluatko luoda uuden turnauksen?\nNapsauta 'Kyllä' vahvistaaksesi");
    }
    void newButtonAfterAConversionConfirms()
    {
        QFETCH(QString, sprak);
        QFETCH(QString, tittel);
        QFETCH(QString, tekst);
        AppState s;
        ScriptedMessages m;
        s.Sprak = sprak;
        // A name with trailing spaces, not the wildcard, counts as an older file, so the question
        // is asked.
        s.files.Seriefilnavn = QStringLiteral("Vinter.bca   ");
        s.TurneringNavn = QStringLiteral("Vinter");
        s.AktivPulje = 3;
        s.AktivCupPulje = 2;
        s.AntallCuplag = 8;

        // Answering No leaves the tournament and its pools as they were.
        m.answer(MsgAnswer::No);
        QVERIFY(!Ny_Turnering(s, m).visGrunndata);
        QCOMPARE(m.texts(), QStringList{tekst});
        QCOMPARE(m.last().title, tittel);
        QCOMPARE(m.last().buttons, MsgButtons::YesNo);
        QCOMPARE(s.TurneringNavn, QStringLiteral("Vinter"));
        QCOMPARE(s.AktivPulje, 3);

        // Yes resets the same fields Sett_Standardverdier does, plus the tournament name.
        m.answer(MsgAnswer::Yes);
        QVERIFY(Ny_Turnering(s, m).visGrunndata);
        QCOMPARE(s.TurneringNavn, QStringLiteral("Kvelmora"));
        QCOMPARE(s.AktivPulje, 1);
        QCOMPARE(s.AktivCupPulje, 1);
        QCOMPARE(s.AntallCuplag, 16);
        QCOMPARE(s.files.Seriefilnavn, QStringLiteral("*.bcd"));
    }

    void newButtonOffersToSaveChangedSeriesData()
    {
        QTemporaryDir dir;
        AppState s;
        ScriptedMessages m;
        s.Katalog = dir.path();
        s.files.Seriefilnavn = QStringLiteral("Vinter.bca                    ");
        s.files.LagdataEndret = true;
        s.SeriedataEndret = true;
        // Answers are used in the order the questions come: first whether to save, then whether to
        // start a new tournament.
        m.answer(MsgAnswer::Yes); // save
        m.answer(MsgAnswer::No);  // but no new tournament
        QVERIFY(!Ny_Turnering(s, m).visGrunndata);
        QCOMPARE(m.beeps, 1);
        // The padded series name is shown trimmed inside the angle brackets.
        QCOMPARE(m.shown.front().text,
                 QStringLiteral("Data er endret siden du sist lagret unna,\n skal fil <Vinter.bca> oppdateres?"));
        QCOMPARE(m.shown.front().title, QStringLiteral("NY TURNERING"));
        // The save happens even though the new tournament is declined. It writes 1099 records of
        // 68 bytes (74,732 bytes) and clears the series change mark.
        QCOMPARE(lesAlt(dir.filePath(QStringLiteral("Vinter.bca"))).size(), 1099 * 68);
        QVERIFY(!s.SeriedataEndret);
    }

    void newButtonInCupMode()
    {
        QTemporaryDir dir;
        AppState s;
        ScriptedMessages m;
        s.Cupmodus = true;
        fyllCup(s, dir.path());
        // The trailing space is trimmed both in the question and in the file written.
        s.files.Cupfilnavn = QStringLiteral("Finale.cup ");
        const QString slett = QString::fromUtf8("SKAL ALLE GAMLE DATA SLETTES FRA LISTA ?\n\n  KLIKK 'JA' for å bekrefte!");

        // Save the changed cup data, then keep the list: nothing more happens.
        m.answer(MsgAnswer::Yes);
        // The No answers the clearing question, so the list is kept and neither flag of the result
        // is set.
        m.answer(MsgAnswer::No);
        NyTurneringUtfall u = Ny_Turnering(s, m);
        QVERIFY(!u.visGrunndata && !u.fyllCupLag);
        QCOMPARE(m.texts(), (QStringList{QStringLiteral("Data er endret siden du sist lagret unna,\n skal fil <Finale.cup> "
                                                        "oppdateres?"),
                                         slett}));
        QCOMPARE(m.shown.front().title, QStringLiteral("NY TURNERING / CupSpill"));
        QCOMPARE(m.last().title, QStringLiteral("Ny Turnering / Slette CUPLAG"));
        QVERIFY(s.files.CupfilLagret);
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("Finale.cup"))));
        QVERIFY(!s.files.CupdataEndret);

        // Unchanged data: only the clearing question; yes empties the cup images.
        m.clear();
        // The first run cleared CupdataEndret, so this time only the clearing question comes. Yes
        // returns both flags and blanks the cup images, row 5 included.
        m.answer(MsgAnswer::Yes);
        u = Ny_Turnering(s, m);
        QVERIFY(u.visGrunndata && u.fyllCupLag);
        QCOMPARE(m.texts(), QStringList{slett});
        QCOMPARE(s.files.Cupfilnavn, QStringLiteral("*.cup"));
        QCOMPARE(s.files.Cupposter[5].HLag, QString(30, u' '));
    }
};

// Runs the tests with a QCoreApplication, as no widget is needed.
QTEST_GUILESS_MAIN(TestLagring)
#include "test_lagring.moc"
