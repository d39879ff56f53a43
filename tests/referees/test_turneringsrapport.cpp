// Saving the tournament report: the place codes, the checks, the languages,
// the question about an existing file, every failure told; and its printout,
// recorded and as a PDF.

#include "database/database.h"
#include "printing/pdfcanvas.h"
#include "printing/recordingcanvas.h"
#include "referees/rapportfil.h"
#include "referees/turneringsrapport.h"
#include "support/gui.h"
#include "support/opptak.h"

#include "dommerfixtur.h"

#include <QFile>
#include <QPixmap>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

using namespace kv;
using kvtest::DommerTurnering;

namespace {

// Messages separate their lines with a carriage return. The expected texts are built with it.
const QString CR = QStringLiteral("\r");

// A missing file and an empty file both read as an empty array. feilVises uses this to tell
// whether a file existed before the save.
QByteArray les(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Prints on a recorder that the test keeps.
Utskrift pa(RecordingCanvas& c)
{
    // The lambda holds c by reference, so the recorder must outlive every call. Each test keeps it
    // on its own stack past the save.
    return [&c](const std::function<void(Canvas&)>& u) { kjorUtskrift(c, u); };
}

int antallRader(const QString& path)
{
    // Read-only row count of DommerData. The fixture's tournament yields 5 rows.
    return Database::open(path, Database::Mode::ReadOnly)->scalar(QStringLiteral("SELECT count(*) FROM DommerData")).toInt();
}

} // namespace

// Each slot is one Qt Test case. A slot ending in _data supplies the rows for the slot of the same
// name.
class TestTurneringsrapport : public QObject {
    Q_OBJECT
private slots:
    void stedkoder_data();
    void stedkoder();
    void sprak_data();
    void sprak();
    void sjekkerIRekkefolge_data();
    void sjekkerIRekkefolge();
    void finnesFraFor_data();
    void finnesFraFor();
    void mappeMangler_data();
    void mappeMangler();
    void feilVises_data();
    void feilVises();
    void filnavn_data();
    void filnavn();
    void forLangtNavn_data();
    void forLangtNavn();
    void utskrift();
    void utskriftKutterOgBryterSider();
    void utskriftFeilerMedTabellD();
    void utskriftSomPdf();
};

void TestTurneringsrapport::stedkoder_data()
{
    QTest::addColumn<int>("kode");
    QTest::addColumn<QString>("mappe");
    QTest::newRow("0 Turneringsrapport in the data folder") << 0 << "Turneringsrapport";
    QTest::newRow("1 the chosen folder") << 1 << "Valgt";
    QTest::newRow("2 the desktop") << 2 << "Skrivebord";
    QTest::newRow("3 the fixed report folder") << 3 << "Kvelmora7";
    // Any code other than 0 to 3 writes where 2 does.
    QTest::newRow("any other as 2") << 9 << "Skrivebord";
}

void TestTurneringsrapport::stedkoder()
{
    QFETCH(int, kode);
    QFETCH(QString, mappe);
    DommerTurnering f;
    // Code 1 writes to the folder in Katalog. Katalog ends in a slash, and the file name is
    // appended to it.
    QDir(f.t.dir.path()).mkdir(QStringLiteral("Valgt"));
    f.s.Katalog = f.t.path(QStringLiteral("Valgt/"));
    // The expected path is the code's folder plus the tournament's name with ".drs".
    const QString fil = f.t.path(mappe + QString::fromUtf8("/Vårcup.drs"));
    QVERIFY(Lagre_Turneringsrapport(f.s, f.msg, {}, kode));
    // The save records the path it wrote in dommer.Rapportfil. Later tests reopen the file through
    // it.
    QCOMPARE(f.s.dommer.Rapportfil, fil);
    QCOMPARE(antallRader(fil), 5);
    if (kode == 3) {
        // The main road writes and closes the file without a word.
        QVERIFY(f.msg.shown.empty());
        return;
    }
    // Where the file lies, then the offer of a printout (answered No).
    QCOMPARE(f.msg.shown.size(), size_t(2));
    QCOMPARE(f.msg.shown[0].title, QStringLiteral("Turneringsrapport til forbundet"));
    QCOMPARE(f.msg.shown[0].text, QStringLiteral("Turneringsrapport lagret OK!") + CR + CR
                                      + QStringLiteral("Rapporten finner du her: ") + CR + fil + CR + CR
                                      + QStringLiteral("Denne fil/rapport skal sendes forbundet!"));
    QCOMPARE(f.msg.shown[0].icon, MsgIcon::Information);
    QCOMPARE(f.msg.shown[1].buttons, MsgButtons::YesNo);
    QCOMPARE(f.msg.shown[1].icon, MsgIcon::Warning);
    QCOMPARE(f.msg.shown[1].text,
             QString::fromUtf8("Ønsker du skriftelig rapport av Turneringsrapporten som ligger klar for oversendelse "
                               "forbundet?")
                 + CR + CR + CR + QStringLiteral("Trykk Ja for rapport, ellers Nei!"));
    // The answer to the printout offer is kept in Svar: 7 after this No, and 6 after the Yes in
    // utskrift.
    QCOMPARE(f.s.Svar, 7);
}

void TestTurneringsrapport::sprak_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<QString>("navnMangler");
    QTest::addColumn<QString>("lagretTittel");
    QTest::addColumn<QString>("lagret");
    QTest::newRow("Norsk") << "Norsk"
                           << "Turneringsnavn er ikke angitt!\rAngi dette under Turneringsdata/Grunndata og prøv igjen!"
                           << "Turneringsrapport til forbundet" << "Turneringsrapport lagret OK!";
    QTest::newRow("Dansk") << "Dansk"
                           << "Turneringsnavn er ikke angivet!\rAngi dette under Turneringsdata/Grunndata og prøv igen!"
                           << "Turneringsrapport til forbundet" << "Turneringsrapport gemt OK!";
    QTest::newRow("English") << "English"
                             << "Tournament name is not given!\rWrite this under Tournament Data/Basic data and try again!"
                             << "Tournament report for ??" << "Tournament report saved OK!";
    QTest::newRow("Svensk") << "Svensk"
                            << "Turneringsnamn är inte angivet!\rAnge detta under Turneringsdata/Grunndata och prova igen!"
                            << "Turneringsrapport till ??" << "Turneringsrapport sparat OK!";
    QTest::newRow("Finnish")
        << "Finnish"
        << "Turnauksen nimeä ei ole määritelty!\rKirjoita tämä kohtaan Turnaustiedot / perustiedot ja yritä uudelleen!"
        << "Turnausraportti?" << "Turnausraportti tallennettu OK!";
    // No table for these: English, never silence.
    QTest::newRow("Chinese with a blank") << "Chinese "
                                          << "Tournament name is not given!\rWrite this under Tournament Data/Basic "
                                             "data and try again!"
                                          << "Tournament report for ??" << "Tournament report saved OK!";
    QTest::newRow("Chinese") << "Chinese"
                             << "Tournament name is not given!\rWrite this under Tournament Data/Basic data and try again!"
                             << "Tournament report for ??" << "Tournament report saved OK!";
    QTest::newRow("an old settings value") << "Deutsch"
                                           << "Tournament name is not given!\rWrite this under Tournament Data/Basic "
                                              "data and try again!"
                                           << "Tournament report for ??" << "Tournament report saved OK!";
}

void TestTurneringsrapport::sprak()
{
    QFETCH(QString, sprak);
    QFETCH(QString, navnMangler);
    QFETCH(QString, lagretTittel);
    QFETCH(QString, lagret);
    // The fixture is built with the language under test. Only the language changes between rows.
    DommerTurnering f(sprak);
    const QString navn = f.s.TurneringNavn;
    // An empty name trips the first check. The refusal returns false and shows a single warning.
    f.s.TurneringNavn.clear();
    QVERIFY(!Lagre_Turneringsrapport(f.s, f.msg, {}, 0));
    QCOMPARE(f.msg.last().text, navnMangler);
    QCOMPARE(f.msg.last().icon, MsgIcon::Warning);
    f.msg.clear();
    // With the name restored, code 0 saves and shows the location message and the printout offer.
    f.s.TurneringNavn = navn;
    QVERIFY(Lagre_Turneringsrapport(f.s, f.msg, {}, 0));
    QCOMPARE(f.msg.shown.size(), size_t(2));
    QCOMPARE(f.msg.shown[0].title, lagretTittel);
    QVERIFY(f.msg.shown[0].text.startsWith(lagret + CR + CR));
}

void TestTurneringsrapport::sjekkerIRekkefolge_data()
{
    QTest::addColumn<QString>("navn");
    QTest::addColumn<QString>("dato");
    QTest::addColumn<QString>("sted");
    QTest::addColumn<QString>("melding"); // empty: saved
    const QString andre = QString::fromUtf8("\rAngi dette under Turneringsdata/Grunndata og prøv igjen!");
    // Checks run in a fixed order (name, date, place, then the name as a file name), and only the
    // first one failing is told.
    QTest::newRow("all missing: the name") << "" << "" << "" << "Turneringsnavn er ikke angitt!" + andre;
    QTest::newRow("date and place missing: the date") << "Cup" << "" << "" << "Turnerings dato er ikke angitt!" + andre;
    QTest::newRow("place missing") << "Cup" << "1. mai" << "" << "Turnerings sted er ikke angitt!" + andre;
    // Only an empty value counts as missing. Blanks pass every check, and the save goes through.
    QTest::newRow("blanks count as given") << "Cup" << "  " << " " << "";
    QTest::newRow("a folder in the name") << "../Cup" << "1. mai" << "Moss"
                                          << "Turneringsnavnet kan ikke brukes som filnavn!" + andre;
    QTest::newRow("a separator in the name") << "Cup/2026" << "1. mai" << "Moss"
                                             << "Turneringsnavnet kan ikke brukes som filnavn!" + andre;
}

void TestTurneringsrapport::sjekkerIRekkefolge()
{
    QFETCH(QString, navn);
    QFETCH(QString, dato);
    QFETCH(QString, sted);
    QFETCH(QString, melding);
    DommerTurnering f;
    f.s.TurneringNavn = navn;
    f.s.TurneringDato = dato;
    f.s.TurneringSted = sted;
    // A snapshot of the temporary tree, so a refused save can be shown to leave no file or folder
    // behind.
    const QStringList for_ = QDir(f.t.dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const bool lagret = Lagre_Turneringsrapport(f.s, f.msg, {}, 3);
    QCOMPARE(lagret, melding.isEmpty());
    if (!lagret) {
        QCOMPARE(f.msg.shown.size(), size_t(1));
        QCOMPARE(f.msg.last().text, melding);
        // A refused save keeps the date as it was. A successful one sets it to the day of saving.
        QCOMPARE(f.s.TurneringDato, dato);
        QCOMPARE(QDir(f.t.dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), for_);
        QVERIFY(QDir(f.t.path(QStringLiteral("Kvelmora7"))).isEmpty());
    }
}

void TestTurneringsrapport::finnesFraFor_data()
{
    QTest::addColumn<int>("kode");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("etterpa"); // titles and texts of the messages after the question
    QTest::newRow("3, OK: nothing more") << 3 << true << QStringList{};
    // For code 3 the cancel message also says nothing was sent, and its title writes Forbundet
    // with a capital letter.
    QTest::newRow("3, Cancel") << 3 << false
                               << QStringList{"Turneringsrapport til Forbundet",
                                              "Lagring/Oversending avbrudt!\r\rTurneringsrapport ble ikke oppdatert, "
                                              "oversending ikke foretatt!"};
    QTest::newRow("0, Cancel") << 0 << false
                               << QStringList{"Turneringsrapport til forbundet",
                                              "Lagring avbrudt!\r\rTurneringsrapport ble ikke oppdatert!"};
    // On a rewrite with code 2, the location message opens with a capitalised line that differs
    // from the first save's text.
    QTest::newRow("2, OK: where it lies, the printout offered") << 2 << true
                                                                << QStringList{"Turneringsrapport til forbundet",
                                                                               "TURNERINGS-RAPPORT LAGRET OK!",
                                                                               "Turneringsrapport til forbundet",
                                                                               "Ønsker du skriftelig rapport av "
                                                                               "Turneringsrapport som ligger klar for "
                                                                               "oversendelse forbundet?\r\r\rTrykk Ja "
                                                                               "for rapport, ellers Nei!"};
}

void TestTurneringsrapport::finnesFraFor()
{
    QFETCH(int, kode);
    QFETCH(bool, ok);
    QFETCH(QStringList, etterpa);
    // English: the question is Norwegian all the same.
    DommerTurnering f(QStringLiteral("English"));
    QVERIFY(Lagre_Turneringsrapport(f.s, f.msg, {}, kode));
    // Status is changed in the existing file to show that the rewrite keeps it.
    Database::open(f.s.dommer.Rapportfil)->exec(QStringLiteral("UPDATE Versjon SET Status=7"));
    // A sixth result, refereed by 850, so a rewrite that goes through holds 6 rows against the
    // first save's 5.
    kvtest::Bygger(f.t).resultat(1, "Gamma", "Alfa", 0, 9, kvtest::TieBreak::Ingen, 850);
    // Kept so that a cancelled rewrite can be shown to leave the bytes unchanged.
    const QByteArray for_ = les(f.s.dommer.Rapportfil);
    f.s.TurneringDato = QStringLiteral("Sommer");
    f.msg.clear();
    // The scripted answer to the existing-file question decides the result. OK returns true and
    // Cancel returns false.
    f.msg.answer(ok ? MsgAnswer::Ok : MsgAnswer::Cancel);
    QCOMPARE(Lagre_Turneringsrapport(f.s, f.msg, {}, kode), ok);
    const kvtest::ShownMessage& q = f.msg.shown.at(0);
    QCOMPARE(q.title, QStringLiteral("Turneringsrapport til forbundet"));
    QCOMPARE(q.text, QStringLiteral("Database: ") + f.s.dommer.Rapportfil + CR + CR
                         + QString::fromUtf8("Rapport med samme navn finnes fra før.") + CR
                         + QString::fromUtf8("Ønsker du å oppdatere denne, trykk i såfall OK?") + CR
                         + QStringLiteral("Ellers trykk Avbryt for å avbryte!"));
    QCOMPARE(q.buttons, MsgButtons::OkCancel);
    QCOMPARE(q.icon, MsgIcon::Warning);
    QStringList sagt;
    for (size_t i = 1; i < f.msg.shown.size(); ++i) {
        // Of where the file lies, only its first line here (the codes' test has the rest).
        const QString& t = f.msg.shown[i].text;
        // Each later message adds its title and text. A text opening with "TURNERINGS" is cut at
        // its first carriage return.
        sagt << f.msg.shown[i].title << (t.startsWith(QLatin1String("TURNERINGS")) ? t.section(CR, 0, 0) : t);
    }
    QCOMPARE(sagt, etterpa);
    // The date is the tournament's as it stands; the rewrite keeps Status.
    QCOMPARE(f.s.TurneringDato, QStringLiteral("Sommer"));
    if (ok) {
        QCOMPARE(antallRader(f.s.dommer.Rapportfil), 6);
        const auto db = Database::open(f.s.dommer.Rapportfil, Database::Mode::ReadOnly);
        QCOMPARE(db->scalar(QStringLiteral("SELECT Status FROM Versjon")).toInt(), 7);
        QCOMPARE(db->scalar(QStringLiteral("SELECT TurneringsDato FROM Versjon")).toString(), QStringLiteral("Sommer"));
    } else {
        QCOMPARE(les(f.s.dommer.Rapportfil), for_);
    }
}

void TestTurneringsrapport::mappeMangler_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<int>("kode");
    QTest::addColumn<QString>("tittel");
    QTest::addColumn<QString>("tekst"); // %1: the fixed folder
    // Code 3 names the fixed folder's path. The rows for codes 1 and 2 name "Turneringsrapport"
    // rather than the folder's path.
    QTest::newRow("3, Norsk") << "Norsk" << 3 << "Turneringsrapport til forbundet"
                              << "Katalog ved navn %1 ikke funnet!\r\rOpprett denne og prøv igjen!";
    QTest::newRow("3, Finnish") << "Finnish" << 3 << "Turnausraportti liitolle?"
                                << "%1-nimistä hakemistoa ei löytynyt!\r\rLuo tämä ja yritä uudelleen!";
    QTest::newRow("3, English") << "English" << 3 << "Tournament report for ?"
                                << "Directory with name %1 was not found!\r\rCreate this and try again";
    QTest::newRow("2, Norsk") << "Norsk" << 2 << "Turneringsrapport til forbundet"
                              << "Katalog ved navn Turneringsrapport ikke funnet!\r\rOpprett denne og prøv igjen!";
    QTest::newRow("1, Svensk") << "Svensk" << 1 << "Turneringsrapport till forbundet?"
                               << "Katalog vid namn Turneringsrapport inte funnit!\r\rOpprätta denna och prova igen!";
}

void TestTurneringsrapport::mappeMangler()
{
    QFETCH(QString, sprak);
    QFETCH(int, kode);
    QFETCH(QString, tittel);
    QFETCH(QString, tekst);
    DommerTurnering f(sprak);
    const QString borte = f.t.path(QStringLiteral("Borte"));
    // All three folders point to the same missing directory, so every code fails to find its
    // folder.
    f.s.dommer.fastRapportmappe = borte;
    f.s.dommer.skrivebord = borte;
    f.s.Katalog = borte + QLatin1Char('/');
    QVERIFY(!Lagre_Turneringsrapport(f.s, f.msg, {}, kode));
    QCOMPARE(f.msg.shown.size(), size_t(1));
    QCOMPARE(f.msg.last().title, tittel);
    // The folder path is filled in only where the text has %1, which is in the code-3 rows.
    QCOMPARE(f.msg.last().text, tekst.contains(QLatin1String("%1")) ? tekst.arg(borte) : tekst);
    // The save makes no folder.
    QVERIFY(!QFileInfo::exists(borte));
    // The refused save leaves the fixture's date untouched.
    QCOMPARE(f.s.TurneringDato, QStringLiteral("1. mai 2026"));
}

void TestTurneringsrapport::feilVises_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<QString>("hva");
    QTest::addColumn<QString>("tittel");
    QTest::addColumn<QString>("arsak");
    QTest::newRow("a file that is no database") << "Norsk" << "garbage" << "Feil ved opprettelse av ny database"
                                                << "Årsak :  ";
    QTest::newRow("a report without DommerData") << "Dansk" << "no table" << "Fejl ved opprettelse av ny database"
                                                 << "Årsag :  ";
    QTest::newRow("the report in use") << "English" << "in use" << "Error when creating a new a new data base"
                                       << "Cause :  ";
    QTest::newRow("a new file failing half-way") << "Svensk" << "half-way" << "Fel vid skapande av ny databas"
                                                 << "Orsak :  ";
    QTest::newRow("a rewrite failing half-way") << "Finnish" << "rewrite half-way" << "Virhe luotaessa uutta tietokantaa"
                                                << "Syy :  ";
}

void TestTurneringsrapport::feilVises()
{
    QFETCH(QString, sprak);
    QFETCH(QString, hva);
    QFETCH(QString, tittel);
    QFETCH(QString, arsak);
    DommerTurnering f(sprak);
    const QString fil = f.fast();
    // Keeps the exclusive lock of the "in use" case open until the end of the test.
    std::unique_ptr<Database> holder;
    // Left empty, no step fails. Only the half-way cases set it.
    RapportSteg steg;
    if (hva == QLatin1String("garbage")) {
        QFile g(fil);
        QVERIFY(g.open(QIODevice::WriteOnly));
        // 5000 bytes of 'x' make a file that is not an SQLite database.
        g.write(QByteArray(5000, 'x'));
    } else if (hva == QLatin1String("no table")) {
        auto db = Database::create(fil);
        // A database with Versjon only, so the DommerData table is missing.
        Opprett_Versjon_Rapport(*db, {});
    } else if (hva == QLatin1String("in use")) {
        skrivNyRapport(fil, f.s.db(), {});
        // Another program writes in it.
        holder = Database::open(fil);
        // An exclusive transaction on a second connection keeps the save from writing the file.
        holder->exec(QStringLiteral("BEGIN EXCLUSIVE"));
    } else {
        // Only the rewrite case has an earlier report. The new-file case starts with no file.
        if (hva.startsWith(QLatin1String("rewrite")))
            skrivNyRapport(fil, f.s.db(), {});
        int n = 0;
        steg = [&n](const char*) {
            // The third step throws DiskFull, so the write fails part-way through.
            if (++n == 3)
                throw DbException(DbError::DiskFull, QStringLiteral("Disk full"));
        };
    }
    // Empty when no file existed, since les returns an empty array for a missing file.
    const QByteArray for_ = les(fil);
    f.msg.answer(MsgAnswer::Ok); // the question about an existing file
    QVERIFY(!Lagre_Turneringsrapport(f.s, f.msg, {}, 3, steg));
    QCOMPARE(f.msg.last().title, tittel);
    QVERIFY2(f.msg.last().text.startsWith(arsak) && f.msg.last().text.size() > arsak.size(),
             qPrintable(f.msg.last().text));
    // Even the failure messages carry the Information icon.
    QCOMPARE(f.msg.last().icon, MsgIcon::Information);
    // Nothing written: no new file, the old one as it was, the date unchanged.
    QCOMPARE(les(fil), for_);
    QCOMPARE(f.s.TurneringDato, QStringLiteral("1. mai 2026"));
    // No file before means none after, and one before means just that one: no temporary file is
    // left behind.
    QCOMPARE(QDir(f.t.path(QStringLiteral("Kvelmora7"))).entryList(QDir::Files | QDir::Hidden).size(),
             for_.isEmpty() ? 0 : 1);
}

// The file is the tournament's name with ".drs", which a name that ends in it
// already has.
void TestTurneringsrapport::filnavn_data()
{
    QTest::addColumn<QString>("navn");
    QTest::addColumn<QString>("fil");
    QTest::newRow("a plain name") << "Cup 2024" << "Cup 2024.drs";
    // The ".drs" ending is matched regardless of letter case, and a name that has it is used as it
    // is.
    QTest::newRow("a name ending in .drs") << "navn.drs" << "navn.drs";
    QTest::newRow("in capitals") << "Høstcup.DRS" << "Høstcup.DRS";
    // A dot elsewhere does not count, and neither does "drs" without its dot.
    QTest::newRow("a dot elsewhere") << "Cup 1.5" << "Cup 1.5.drs";
    QTest::newRow("drs without its dot") << "Vinterdrs" << "Vinterdrs.drs";
}

void TestTurneringsrapport::filnavn()
{
    QFETCH(QString, navn);
    QFETCH(QString, fil);
    DommerTurnering f;
    f.s.TurneringNavn = navn;
    // Katalog is reset before each code, and every code writes its own file with 5 rows.
    for (const int kode : {0, 1, 3}) {
        f.s.Katalog = f.t.path(QStringLiteral("Skrivebord/"));
        // rapportfilFor gives the path without writing. The save must then use that same path.
        const QString sti = rapportfilFor(f.s, kode);
        QCOMPARE(QFileInfo(sti).fileName(), fil);
        f.msg.clear();
        f.msg.answer(MsgAnswer::Ok);  // where it lies
        f.msg.answer(MsgAnswer::No);  // no printout
        QVERIFY(Lagre_Turneringsrapport(f.s, f.msg, {}, kode));
        QCOMPARE(f.s.dommer.Rapportfil, sti);
        QCOMPARE(antallRader(sti), 5);
    }
}

// A name the file system cannot take: our message with the file and the
// cause, in every language; nothing is left behind.
void TestTurneringsrapport::forLangtNavn_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<QString>("tittel");
    QTest::addColumn<QString>("tekst");  // %1 the file
    QTest::newRow("Norsk") << "Norsk" << "Feil ved opprettelse av ny database"
                           << "Årsak :  filnavnet er for langt\rFil :  %1";
    QTest::newRow("English") << "English" << "Error when creating a new a new data base"
                             << "Cause :  the file name is too long\rFile :  %1";
    QTest::newRow("Finnish") << "Finnish" << "Virhe luotaessa uutta tietokantaa"
                             << "Syy :  tiedostonimi on liian pitkä\rTiedosto :  %1";
}

void TestTurneringsrapport::forLangtNavn()
{
    QFETCH(QString, sprak);
    QFETCH(QString, tittel);
    QFETCH(QString, tekst);
    DommerTurnering f(sprak);
    // 300 characters in a single path component, more than common file systems accept.
    f.s.TurneringNavn = QString(300, QLatin1Char('x'));
    const QString fil = f.t.path(QStringLiteral("Kvelmora7/") + f.s.TurneringNavn + QStringLiteral(".drs"));
    QVERIFY(!Lagre_Turneringsrapport(f.s, f.msg, {}, 3));
    // A single message, holding the full path of the file that could not be made.
    QCOMPARE(f.msg.texts(), QStringList{tekst.arg(fil)});
    QCOMPARE(f.msg.last().title, tittel);
    QCOMPARE(f.msg.last().icon, MsgIcon::Information);
    // No file is left behind in the fixed folder.
    QVERIFY(QDir(f.t.path(QStringLiteral("Kvelmora7"))).entryList(QDir::Files | QDir::Hidden).isEmpty());
    // The date is untouched by the failed save.
    QCOMPARE(f.s.TurneringDato, QStringLiteral("1. mai 2026"));
}

void TestTurneringsrapport::utskrift()
{
    DommerTurnering f;
    RecordingCanvas c;
    f.msg.answer(MsgAnswer::Ok);  // where it lies
    f.msg.answer(MsgAnswer::Yes); // print it
    // Code 0 with a recorder: the printout runs after the Yes, on the canvas the test keeps.
    QVERIFY(Lagre_Turneringsrapport(f.s, f.msg, pa(c), 0));
    // The printout adds no message, so there are still only the location and the offer.
    QCOMPARE(f.msg.shown.size(), size_t(2));
    // The Yes leaves 6 in Svar.
    QCOMPARE(f.s.Svar, 6);
    // By referee number, one referee's rows in the order written; 7 at 650,
    // 42 at 550, 850 at 450; what the report does not hold prints nothing.
    KV_COMPARE_LINES(c.lines(), QStringList({
        "page 1 A4 portrait",
        "font Arial 16 bold",
        "text 500,500 \"Turneringsrapport\"",
        "font Arial 10",
        "text 500,1268 \"Turnering          : Vårcup\"",
        "text 500,1508 \"Turneringsdato : 12. desember 2026\"",
        "text 500,1748 \"Turneringssted : Moss\"",
        "font Arial 8",
        "text 500,2468 \"Dommer\"",
        "text 9700,2468 \"Hjemme-\"",
        "text 10500,2468 \"Borte-\"",
        "font Arial 8 underline",
        "text 500,2660 \"Nr.\"",
        "text 1100,2660 \"Fornavn\"",
        "text 2700,2660 \"Etternavn\"",
        "text 4500,2660 \"Type spill\"",
        "text 5450,2660 \"HjemmeLag\"",
        "text 7700,2660 \"BorteLag\"",
        "text 9700,2660 \"Poeng\"",
        "text 10500,2660 \"Poeng\"",
        "font Arial 8",
        "text 650,2852 \" 7 \"",
        "text 1100,2852 \"Kari\"",
        "text 2700,2852 \"Li\"",
        "text 4500,2852 \"BOCCIA\"",
        "text 5450,2852 \"Alfa\"",
        "text 7700,2852 \"Beta\"",
        "text 9900,2852 \" 5 \"",
        "text 10700,2852 \" 3 \"",
        "text 650,3044 \" 7 \"",
        "text 1100,3044 \"Kari\"",
        "text 2700,3044 \"Li\"",
        "text 4500,3044 \"CURLING\"",
        "text 5450,3044 \"Ypsilon\"",
        "text 7700,3044 \"Xenia\"",
        "text 9900,3044 \" 3 \"",
        "text 10700,3044 \" 3 \"",
        "text 550,3236 \" 42 \"",
        "text 1100,3236 \"Ola\"",
        "text 2700,3236 \"Nordmann\"",
        "text 4500,3236 \"BOCCIA\"",
        "text 5450,3236 \"Beta\"",
        "text 7700,3236 \"Gamma\"",
        "text 9900,3236 \" 1 \"",
        "text 10700,3236 \" 4 \"",
        "text 450,3428 \" 555 \"",
        "text 4500,3428 \"CURLING\"",
        "text 5450,3428 \"Xenia\"",
        "text 7700,3428 \"Ypsilon\"",
        "text 9900,3428 \" 6 \"",
        "text 10700,3428 \" 1 \"",
        "text 450,3620 \" 850 \"",
        "text 1100,3620 \"Egen\"",
        "text 2700,3620 \"Dommer\"",
        "end",
    }));
}

void TestTurneringsrapport::utskriftKutterOgBryterSider()
{
    // A report written by hand: long names, and more rows than a page holds.
    DommerTurnering f(QStringLiteral("Svensk"));
    // The file lies outside every report folder, because printing takes its path directly.
    const QString fil = f.t.path(QStringLiteral("lang.drs"));
    {
        // The report is built with the same table-creating calls the save uses. The block closes
        // it before printing.
        auto db = Database::create(fil);
        Opprett_Versjon_Rapport(*db, {});
        Opprett_DommerData_Rapport(*db);
        // One long row: a first name of 29 characters, a family name of 35, a home team of 40 and
        // an away team of 31.
        db->exec(QStringLiteral("INSERT INTO DommerData (Dommernr, Dommer_ForNavn, Dommer_EtterNavn, HLag, BLag, "
                                "HPoeng, BPoeng, Typespill) VALUES (9, 'Fornavn uten grense i lengden', ?, ?, ?, 1, 2, "
                                "'FOTBALL')"),
                 {QString(35, u'E'), QString(40, u'H'), QString(31, u'B')});
        // 80 rows with only a referee number, 100 to 179, so the list runs past one page.
        for (int i = 0; i < 80; ++i)
            db->exec(QStringLiteral("INSERT INTO DommerData (Dommernr) VALUES (?)"), {100 + i});
    }
    RecordingCanvas c;
    // Printing on its own, with no save and no messages.
    kjorUtskrift(c, [&](Canvas& cv) { Print_Turneringsrapport(f.s, fil, cv); });
    const QStringList t = c.texts();
    // In English for every language but Norwegian.
    QCOMPARE(t.first(), QStringLiteral("Tournament Report"));
    QVERIFY(t.contains(QStringLiteral("Date of Torurnament : 1. mai 2026")));
    // Each text keeps at most its characters (30 of the family name, 31 of a
    // team) and ends 100 twips before the next column: a long name never runs
    // into the next name or the points.
    const auto& ops = c.operations();
    // Finds the first page-1 text that starts at x. It skips the heading labels (Points, the name
    // and team headings, "Type of"), so what remains is the long row's text.
    const auto tekstVed = [&](double x) {
        auto o = std::find_if(ops.begin(), ops.end(), [&](const RecordingCanvas::Operation& op) {
            return op.kind == RecordingCanvas::Operation::Kind::Text && op.x1 == x && op.page == 1
                   && op.text.trimmed() != QStringLiteral("Points") && !op.text.contains(QStringLiteral("name"))
                   && !op.text.contains(QStringLiteral("team")) && !op.text.startsWith(QStringLiteral("Type of"));
        });
        return o == ops.end() ? QString() : o->text;
    };
    // x is where a column starts and neste where the next one starts. full is the stored text, and
    // tegn is the most characters the column keeps.
    const struct {
        double x, neste;
        QString full;
        int tegn;
    } kolonner[] = {{1100, 2700, QStringLiteral("Fornavn uten grense i lengden"), 29},
                    {2700, 4500, QString(35, u'E'), 30},
                    {4500, 5450, QStringLiteral("FOTBALL"), 7},
                    {5450, 7700, QString(40, u'H'), 31},
                    {7700, 9700, QString(31, u'B'), 31}};
    for (const auto& k : kolonner) {
        const QString s = tekstVed(k.x);
        QVERIFY2(!s.isEmpty() && k.full.startsWith(s) && s.size() <= k.tegn, qPrintable(s));
        // For the family name, for example, 35 E's are cut to at most 30, and the text must end by
        // 4500 - 100 = 4400.
        QVERIFY2(k.x + c.textWidth(s) <= k.neste - 100, qPrintable(s));
    }
    // A team name that fits its column is printed whole.
    QCOMPARE(tekstVed(4500), QStringLiteral("FOTBALL"));
    // The rows run on to a second page, from its top, without the headings.
    auto side2 = std::find_if(ops.begin(), ops.end(), [](const RecordingCanvas::Operation& o) {
        return o.kind == RecordingCanvas::Operation::Kind::Text && o.page == 2;
    });
    QVERIFY(side2 != ops.end());
    QCOMPARE(side2->y1, 0.0);
    // Page 2 opens at y 0 with a row number. Like 555 on page 1, a three-digit number starts at
    // 450.
    QCOMPARE(side2->x1, 450.0);
    QVERIFY(side2->text.startsWith(QStringLiteral(" 1")));
    // "Points" appears twice, once over the home column and once over the away column, on page 1
    // only, because page 2 carries no headings.
    QCOMPARE(std::count(t.begin(), t.end(), QStringLiteral("Points")), 2);
}

void TestTurneringsrapport::utskriftFeilerMedTabellD()
{
    DommerTurnering f;
    RecordingCanvas c;
    // The recorder is told to fail with PrinterError::Fault part-way through the printout.
    c.failAt(30, PrinterError::Fault);
    f.msg.answer(MsgAnswer::Ok);
    f.msg.answer(MsgAnswer::Yes);
    // The file is written; the printer's fault is told, and the job ended.
    QVERIFY(Lagre_Turneringsrapport(f.s, f.msg, pa(c), 2));
    // Three messages: the location, the offer, then the printer's fault under the
    // database-creation title.
    QCOMPARE(f.msg.shown.size(), size_t(3));
    QCOMPARE(f.msg.last().title, QStringLiteral("Feil ved opprettelse av ny database"));
    QCOMPARE(f.msg.last().text, QStringLiteral("Årsak :  Printer fault made by the test."));
    // The recorded job still ends after the fault.
    QCOMPARE(c.lines().last(), QStringLiteral("end"));
    // The fault does not undo the save: the file keeps its 5 rows.
    QCOMPARE(antallRader(f.s.dommer.Rapportfil), 5);
}

void TestTurneringsrapport::utskriftSomPdf()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("pdftoppm (poppler-utils) is not installed: the PDF is not rendered");
    DommerTurnering f;
    QVERIFY(Lagre_Turneringsrapport(f.s, f.msg, {}, 3));
    const QString pdf = f.t.path(QStringLiteral("rapport.pdf"));
    {
        // The canvas lives only in this block, so it is gone before pdftoppm reads the file.
        PdfCanvas c(pdf);
        kjorUtskrift(c, [&](Canvas& cv) { Print_Turneringsrapport(f.s, f.s.dommer.Rapportfil, cv); });
    }
    QProcess p;
    const QString png = f.t.path(QStringLiteral("rapport"));
    // At 80 dpi, -singlefile writes one image named after the given prefix plus ".png".
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                                         QStringLiteral("-singlefile"), pdf, png});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 0);
    const QImage bilde(png + QStringLiteral(".png"));
    QVERIFY(!bilde.isNull());
    // Something is printed in the title's place, top left.
    int morke = 0;
    // Counts the pixels darker than mid-grey in the top eighth of the left half, where the title
    // is drawn.
    for (int y = 0; y < bilde.height() / 8; ++y)
        for (int x = 0; x < bilde.width() / 2; ++x)
            morke += qGray(bilde.pixel(x, y)) < 128;
    QVERIFY(morke > 50);
    kvtest::bilde(QPixmap::fromImage(bilde), QStringLiteral("turneringsrapport"));
}

QTEST_MAIN(TestTurneringsrapport)
#include "test_turneringsrapport.moc"
