// The tournament database: creation, opening, upgrade, bad files, transactions
// and text comparison.

#include "database/database.h"
#include "database/schema.h"
#include "app/tournamentfile.h"
#include "app/appstate.h"
#include "app/filenames.h"
#include "app/language.h"
#include "app/numtext.h"
#include "support/fixtures.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTest>

#include <sqlite3.h>

using namespace kv;
using kvtest::TempTournament;

namespace {

QByteArray fileHash(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

int count(const Database& db, const QString& sql, const QVariantList& p = {})
{
    return db.scalar(sql, p).toInt();
}

const QString openError = QString::fromUtf8("Feil ved åpning av databasen, den kan f.eks. være skrivebeskyttet!!\n"
                                            "Kontrollér status på database-filen ved hjelp av Explorer/Utforsker");

} // namespace

class TestDatabase : public QObject {
    Q_OBJECT
private slots:
    void creationMakesEveryTableFieldAndIndex();
    void creationWritesFirstRows();
    void creationRefusesAnExistingFile();
    void creationInAMissingFolderLeavesNothing();
    void openReadsHeaderAndPoints_data();
    void openReadsHeaderAndPoints();
    void olderFileIsUpgradedWithRowsKept();
    void badFilesAreRefusedUntouched_data();
    void badFilesAreRefusedUntouched();
    void failedMultiRowWriteLeavesFileAsItWas();
    void namesWithApostrophesAndNordicLetters();
    void norwegianOrder_data();
    void norwegianOrder();
    void failedCommitLeavesNoTransactionOpen();
    void keptQuerySeesAFieldAddedSince();
    void tooLongTextAndOverflowAreRefused();
    void rankingClasses();
    void textConventions();
};

void TestDatabase::creationMakesEveryTableFieldAndIndex()
{
    TempTournament t;
    Database& db = t.state.db();
    QStringList tables;
    for (const Row& r : db.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name")))
        tables.append(r.text(u"name"));
    QStringList expected{"Baner", "CupLag", "CupPuljeData", "CupTabell", "Deltakere", "Dommere",
                         "KampOppsett", "KampOppsett1", "KampOppsett_FlereBaner", "PuljeData", "Ranking",
                         "Ranking_KlData", "Resultater", "SETResultat", "SerieTabell", "TCupLag", "Versjon"};
    std::sort(expected.begin(), expected.end());
    std::sort(tables.begin(), tables.end());
    QCOMPARE(tables, expected);

    QCOMPARE(db.columns("KampOppsett1"),
             QStringList({"PuljeNr", "KampNr", "BaneNavn1", "HLag", "BLag", "BaneNr", "KampTid", "Dag", "DommerNavn",
                          "PrintOrder", "PrintMarkert", "PrintFra", "PrintTil"}));
    QCOMPARE(db.columns("Ranking_KlData"),
             QStringList({"KlasseNr", "TypeSpill", "KlasseType", "KlasseNavn", "SpillOpsjon", "TieBreak",
                          "Lagspill", "Indispill"}));
    QCOMPARE(db.columns("PuljeData").size(), 33);
    for (const TableDef& td : tournamentSchema())
        QCOMPARE(db.columns(QLatin1String(td.name)).size(), int(td.fields.size()));

    QStringList indexes;
    for (const Row& r : db.query(QStringLiteral(
             "SELECT tbl_name || '.' || name AS n FROM sqlite_master WHERE type='index' AND sql IS NOT NULL ORDER BY n")))
        indexes.append(r.text(u"n"));
    QCOMPARE(indexes, QStringList({"Deltakere.Deltakere_Pulje_Nr", "Dommere.Dommere_DommerNr",
                                   "KampOppsett.KampOppsett_Pulje_Nr", "KampOppsett1.KampOppsett1_Pulje_Nr",
                                   "KampOppsett_FlereBaner.KampOppsett_FlereBaner_Pulje",
                                   "Ranking_KlData.Ranking_KlData_Klasse_Nr"}));
}

void TestDatabase::creationWritesFirstRows()
{
    TempTournament t(3);
    Database& db = t.state.db();
    const Row v = db.one(QStringLiteral("SELECT * FROM Versjon"));
    QCOMPARE(count(db, "SELECT count(*) FROM Versjon"), 1);
    QCOMPARE(v.text(u"TurneringsNavn"), QStringLiteral("Kvelmora"));
    QCOMPARE(v.text(u"TurneringsDato"), QStringLiteral("12. desember 2026"));
    QCOMPARE(v.text(u"TurneringSted"), QString());
    QCOMPARE(v.toInt(u"DatabaseID"), 23);
    QCOMPARE(v.text(u"LagetDato"), QStringLiteral("12-12-2026"));
    QCOMPARE(v.toInt(u"ToTrePoeng"), 3); // the run's points for a win
    QVERIFY(v.isNull(u"PHON"));
    QVERIFY(v.isNull(u"ToTrePoeng_Ishockey"));

    // One pool row for each number 1..99, never two for one pool; the pools in
    // use carry blank texts, the others only their number.
    QCOMPARE(count(db, "SELECT count(*) FROM PuljeData"), 99);
    QCOMPARE(count(db, "SELECT count(DISTINCT PuljeNr) FROM PuljeData"), 99);
    QCOMPARE(db.one("SELECT Klasse FROM PuljeData WHERE PuljeNr=3").value(u"Klasse"), QVariant(QString()));
    QVERIFY(db.one("SELECT Klasse FROM PuljeData WHERE PuljeNr=4").isNull(u"Klasse"));
    QVERIFY(db.one("SELECT Tie_Break FROM PuljeData WHERE PuljeNr=1").isNull(u"Tie_Break"));

    QCOMPARE(count(db, "SELECT count(*) FROM CupPuljeData"), 8);
    QVERIFY(db.one("SELECT A_Cuplag FROM CupPuljeData WHERE PuljeNr=8").isNull(u"A_Cuplag"));
    QCOMPARE(count(db, "SELECT count(*) FROM CupTabell"), 256);
    QCOMPARE(count(db, "SELECT count(*) FROM CupTabell WHERE HLag='' AND BLag='' AND HPoeng=0 AND XFinale=0"), 256);
    QCOMPARE(count(db, "SELECT count(*) FROM CupTabell WHERE CupPulje=5 AND Nr BETWEEN 1 AND 32"), 32);
    for (const char* empty : {"SerieTabell", "Resultater", "Ranking_KlData", "Dommere", "Ranking", "Baner"})
        QCOMPARE(count(db, QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(empty))), 0);
    QCOMPARE(t.state.Databasefil, t.path("Test.bcd"));
    QCOMPARE(t.state.AktivPulje, 1);
    QVERIFY(t.messages.shown.empty());
}

void TestDatabase::creationRefusesAnExistingFile()
{
    TempTournament t;
    const QString file = t.path("Test.bcd");
    t.state.db().exec("UPDATE Versjon SET TurneringSted='Bodø'");
    const QByteArray before = fileHash(file);
    AppState other;
    kvtest::ScriptedMessages msg;
    QCOMPARE(Opprett_Ny_Database(other, msg, file), CreateResult::Exists);
    QCOMPARE(msg.shown.size(), size_t(1));
    QCOMPARE(msg.last().icon, MsgIcon::Warning);
    QCOMPARE(msg.last().title, QStringLiteral("Konvertere gammelt filformat"));
    QCOMPARE(msg.last().text, QString::fromUtf8("Feil ved opprettelse av ny database.\nDatabase med samme navn finnes fra "
                                                "før.\nSlett denne først og prøv igjen!"));
    QCOMPARE(fileHash(file), before);
    QVERIFY(!other.tournamentOpen());

    // Tried from the open tournament itself: it stays open with its own header.
    t.state.TurneringNavn = QString::fromUtf8("Vårcup");
    t.state.TurneringDato = QStringLiteral("1. mai 2026");
    t.state.TurneringSted = QStringLiteral("Hamar");
    t.state.AktivPulje = 2;
    QCOMPARE(Opprett_Ny_Database(t.state, t.messages, file), CreateResult::Exists);
    QCOMPARE(t.state.TurneringNavn, QString::fromUtf8("Vårcup"));
    QCOMPARE(t.state.TurneringDato, QStringLiteral("1. mai 2026"));
    QCOMPARE(t.state.TurneringSted, QStringLiteral("Hamar"));
    QCOMPARE(t.state.AktivPulje, 2);
    QCOMPARE(t.state.db().path(), file);
}

void TestDatabase::creationInAMissingFolderLeavesNothing()
{
    QTemporaryDir dir;
    AppState s;
    kvtest::ScriptedMessages msg;
    QCOMPARE(Opprett_Ny_Database(s, msg, dir.filePath("nope/T.bcd")), CreateResult::Failed);
    QCOMPARE(msg.last().title, QStringLiteral("Feil ved opprettelse av ny database"));
    QVERIFY(s.Databasefil.isEmpty());
    QVERIFY(!QFile::exists(dir.filePath("nope/T.bcd")));
}

void TestDatabase::openReadsHeaderAndPoints_data()
{
    QTest::addColumn<QVariant>("toTre");
    QTest::addColumn<int>("seier");
    QTest::newRow("two") << QVariant(2) << 2;
    QTest::newRow("three") << QVariant(3) << 3;
    QTest::newRow("null") << QVariant() << 3;
    QTest::newRow("nonsense") << QVariant(7) << 3;
}

void TestDatabase::openReadsHeaderAndPoints()
{
    QFETCH(QVariant, toTre);
    QFETCH(int, seier);
    TempTournament t;
    t.state.db().exec("UPDATE Versjon SET DatabaseID=NULL, TurneringsNavn=?, TurneringSted=?, Puljer=4, Deltakere=NULL, "
                      "ToTrePoeng=?, ToTrePoeng_Ishockey=1, ADDR3='MellomSpill'",
                      {QString::fromUtf8("Vårcup"), QString::fromUtf8("Tromsø"), toTre});
    const QString file = t.state.Databasefil;
    t.state.tournament.close();

    AppState s;
    kvtest::ScriptedMessages msg;
    QVERIFY(Apne_Database(s, msg, file));
    QVERIFY(msg.shown.empty());
    QCOMPARE(s.Databasefil, file);
    QCOMPARE(s.db().scalar("SELECT DatabaseID FROM Versjon").toInt(), 23);
    QCOMPARE(s.TurneringNavn, QString::fromUtf8("Vårcup"));
    QCOMPARE(s.TurneringSted, QString::fromUtf8("Tromsø"));
    QCOMPARE(s.AntallPuljer, 4);
    QCOMPARE(s.AntallDeltakere, 3);
    QVERIFY(s.MellomspillAktiv);
    QCOMPARE(s.SeierPoeng, seier);
    // The ice-hockey column holds a print option, never points.
    QCOMPARE(s.SeierPoengIshockey, seier);
    QCOMPARE(s.SeierPoengBoccia, 3);
    QCOMPARE(s.SeierPoengCurling, 3);
    QCOMPARE(s.seierPoengFor(QString::fromUtf8("håndball")), seier);
    QCOMPARE(s.seierPoengFor("Boccia"), 3);
}

void TestDatabase::olderFileIsUpgradedWithRowsKept()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("Old.bcd");
    {
        sqlite3* raw = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(file).constData(), &raw), SQLITE_OK);
        const char* sql =
            "CREATE TABLE Versjon (TurneringsNavn TEXT, Puljer INTEGER, ToTrePoeng INTEGER, DatabaseID INTEGER);"
            "INSERT INTO Versjon VALUES ('Gammel', 2, 2, 19);"
            "CREATE TABLE Resultater (Nr INTEGER, Pulje INTEGER, HLag TEXT, BLag TEXT, HPoeng INTEGER, BPoeng INTEGER);"
            "INSERT INTO Resultater VALUES (1, 1, 'A', 'B', 3, 1);"
            "CREATE TABLE SerieTabell (Pulje INTEGER, Nr INTEGER, Lag TEXT, Poeng INTEGER);"
            "INSERT INTO SerieTabell VALUES (1, 1, 'A', 3), (1, 2, 'B', 0);";
        QCOMPARE(sqlite3_exec(raw, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(raw);
    }
    AppState s;
    kvtest::ScriptedMessages msg;
    QVERIFY(Apne_Database(s, msg, file));
    Database& db = s.db();
    QCOMPARE(s.TurneringNavn, QStringLiteral("Gammel"));
    QCOMPARE(s.SeierPoeng, 2);
    QCOMPARE(db.scalar("SELECT DatabaseID FROM Versjon").toInt(), 23);
    QVERIFY(db.hasTable("Dommere"));
    QVERIFY(db.hasTable("Ranking"));
    QVERIFY(db.columns("Resultater").contains("Dommer_Nr"));
    QCOMPARE(db.columns("SerieTabell").size(), 15);
    const Row r = db.one("SELECT * FROM Resultater");
    QCOMPARE(r.text(u"HLag"), QStringLiteral("A"));
    QVERIFY(r.isNull(u"Dommer_Nr"));
    QCOMPARE(r.toInt(u"Dommer_Nr"), 0);
    QCOMPARE(count(db, "SELECT count(*) FROM SerieTabell WHERE Pulje=1"), 2);
    QCOMPARE(count(db, "SELECT count(*) FROM sqlite_master WHERE name='Dommere_DommerNr'"), 1);
}

void TestDatabase::badFilesAreRefusedUntouched_data()
{
    QTest::addColumn<QString>("kind");
    for (const char* k : {"missing", "empty", "text", "truncated", "truncatedlate", "readonly", "foreign", "inuse"})
        QTest::newRow(k) << QString::fromLatin1(k);
}

void TestDatabase::badFilesAreRefusedUntouched()
{
    QFETCH(QString, kind);
    TempTournament open; // the tournament that is open before the attempt
    QTemporaryDir dir;
    const QString file = dir.filePath("Bad.bcd");
    sqlite3* locker = nullptr;
    if (kind == "empty") {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
    } else if (kind == "text") {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Standard Jet DB and then some text that is no SQLite file at all\n");
    } else if (kind.startsWith("truncated") || kind == "readonly" || kind == "inuse") {
        {
            TempTournament src;
            QVERIFY(QFile::copy(src.state.Databasefil, file));
        }
        if (kind == "truncated") {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadWrite));
            f.resize(1000);
        } else if (kind == "truncatedlate") {
            // Cut off after the table list: the header reads, the rows do not.
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadWrite));
            f.resize(f.size() / 2);
        } else if (kind == "readonly") {
            QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadUser);
        } else {
            QCOMPARE(sqlite3_open(QFile::encodeName(file).constData(), &locker), SQLITE_OK);
            QCOMPARE(sqlite3_exec(locker, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        }
    } else if (kind == "foreign") {
        sqlite3* raw = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(file).constData(), &raw), SQLITE_OK);
        sqlite3_exec(raw, "CREATE TABLE Other (x INTEGER); INSERT INTO Other VALUES (1);", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
    }
    const QByteArray before = QFile::exists(file) ? fileHash(file) : QByteArray();

    AppState& s = open.state;
    const QString wasOpen = s.Databasefil;
    QVERIFY(!Apne_Database(s, open.messages, file));
    QCOMPARE(open.messages.texts(), QStringList{openError});
    QCOMPARE(open.messages.last().icon, MsgIcon::Warning);
    QCOMPARE(s.Databasefil, wasOpen);
    QCOMPARE(s.db().path(), wasOpen);
    QCOMPARE(s.TurneringNavn, QStringLiteral("Kvelmora"));
    if (locker) {
        sqlite3_exec(locker, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(locker);
    }
    if (kind == "missing")
        QVERIFY(!QFile::exists(file));
    else
        QCOMPARE(fileHash(file), before);
}

void TestDatabase::failedMultiRowWriteLeavesFileAsItWas()
{
    TempTournament t;
    Database& db = t.state.db();
    db.exec("INSERT INTO SerieTabell (Pulje, Nr, Lag, Poeng) VALUES (1, 1, 'A', 0)");
    const QByteArray before = fileHash(t.state.Databasefil);
    bool threw = false;
    try {
        db.transaction([&] {
            db.exec("UPDATE SerieTabell SET Poeng=3 WHERE Lag='A'");
            db.transaction([&] { db.exec("INSERT INTO Resultater (Pulje, HLag) VALUES (1, 'A')"); });
            db.exec("INSERT INTO Resultater (Pulje, HLag) VALUES (1, ?)", {QString(51, QLatin1Char('x'))});
        });
    } catch (const DbException& e) {
        threw = true;
        QCOMPARE(e.error(), DbError::TextTooLong);
    }
    QVERIFY(threw);
    QVERIFY(!db.inTransaction());
    QCOMPARE(count(db, "SELECT Poeng FROM SerieTabell"), 0);
    QCOMPARE(count(db, "SELECT count(*) FROM Resultater"), 0);
    QCOMPARE(fileHash(t.state.Databasefil), before);
}

void TestDatabase::namesWithApostrophesAndNordicLetters()
{
    TempTournament t;
    Database& db = t.state.db();
    const QStringList names{QString::fromUtf8("O'Brien's IL"), QString::fromUtf8("Ålesund"), QString::fromUtf8("Ørsta"),
                            QString::fromUtf8("Ærfugl"), "Zeta", "alta"};
    int nr = 1;
    for (const QString& n : names)
        db.exec("INSERT INTO SerieTabell (Pulje, Nr, Lag) VALUES (1, ?, ?)", {nr++, n});
    QCOMPARE(db.one("SELECT Nr FROM SerieTabell WHERE Lag=?", {QString::fromUtf8("o'brien's il")}).toInt(u"Nr"), 1);
    QCOMPARE(db.one("SELECT Nr FROM SerieTabell WHERE Lag=?", {QString::fromUtf8("ÅLESUND")}).toInt(u"Nr"), 2);
    QCOMPARE(db.one("SELECT Nr FROM SerieTabell WHERE Lag=?", {QString::fromUtf8("øRSTA")}).toInt(u"Nr"), 3);
    QCOMPARE(db.one("SELECT Nr FROM SerieTabell WHERE Lag=?", {QString::fromUtf8("æRFUGL")}).toInt(u"Nr"), 4);
    QStringList sorted;
    for (const Row& r : db.query("SELECT Lag FROM SerieTabell ORDER BY Lag"))
        sorted.append(r.text(u"Lag"));
    QCOMPARE(sorted, QStringList({"alta", QString::fromUtf8("O'Brien's IL"), "Zeta", QString::fromUtf8("Ærfugl"),
                                  QString::fromUtf8("Ørsta"), QString::fromUtf8("Ålesund")}));
    // The order written is kept without an ordering clause.
    QCOMPARE(db.query("SELECT Lag FROM SerieTabell").front().text(u"Lag"), names.front());
    // Field names are found without regard to case.
    QCOMPARE(db.one("SELECT puljenr FROM PULJEDATA WHERE Puljenr=2").toInt(u"PuljeNr"), 2);
}

void TestDatabase::norwegianOrder_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("order"); // -1: a first, 0: equal, 1: b first
    const auto row = [](const char* name, const char* a, const char* b, int order) {
        QTest::newRow(name) << QString::fromUtf8(a) << QString::fromUtf8(b) << order;
    };
    row("case", "bodø", "BODØ", 0);
    row("capital æ", "Æ", "æ", 0);
    row("z before æ", "Zeta", "ærfugl", -1);
    row("æ before ø", "Æ", "ø", -1);
    row("ø before å", "Øst", "ås", -1);
    row("ä as æ", "äb", "æc", -1);
    row("ö as ø", "Örn", "Øst", -1);
    row("ü as y, after u", "Muus", "Müller", -1);
    row("ü as y, before æ", "Müller", "Mæland", -1);
    row("é with e", "André", "Andrea", -1);
    row("é before f", "é", "f", -1);
    row("e before é", "Rene", "René", -1);
    row("é is not e", "René", "RENE", 1);
    row("accent folds case", "RENÉ", "rené", 0);
    row("shorter first", "Ås", "Åsane", -1);
    row("ascii", "alta", "Alta IL", -1);
}

void TestDatabase::norwegianOrder()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, order);
    QCOMPARE(compareNorsk(a, b), order);
    QCOMPARE(compareNorsk(b, a), -order);
    // The same order in SQL, through the text columns' collation.
    TempTournament t;
    Database& db = t.state.db();
    db.exec("INSERT INTO SerieTabell (Nr, Lag) VALUES (1, ?), (2, ?)", {b, a});
    QCOMPARE(count(db, "SELECT count(*) FROM SerieTabell WHERE Lag=?", {a}), order == 0 ? 2 : 1);
    const Rows sorted = db.query("SELECT Nr FROM SerieTabell ORDER BY Lag, Nr");
    QCOMPARE(sorted.front().toInt(u"Nr"), order < 0 ? 2 : 1);
}

void TestDatabase::failedCommitLeavesNoTransactionOpen()
{
    TempTournament t;
    Database& db = t.state.db();
    // Another program reading the file keeps the commit from finishing.
    sqlite3* reader = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(t.state.Databasefil).constData(), &reader), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    QCOMPARE(sqlite3_prepare_v2(reader, "SELECT PuljeNr FROM PuljeData", -1, &st, nullptr), SQLITE_OK);
    QCOMPARE(sqlite3_step(st), SQLITE_ROW);
    try {
        db.transaction([&] { db.exec("UPDATE Versjon SET TurneringSted='Hamar'"); });
        QFAIL("the commit should fail while the file is read elsewhere");
    } catch (const DbException& e) {
        QCOMPARE(e.error(), DbError::InUse);
    }
    sqlite3_finalize(st);
    sqlite3_close(reader);
    QVERIFY(!db.inTransaction());
    QCOMPARE(db.scalar("SELECT TurneringSted FROM Versjon").toString(), QString());
    // The next change works as usual.
    db.transaction([&] { db.transaction([&] { db.exec("UPDATE Versjon SET TurneringSted='Gjøvik'"); }); });
    QVERIFY(!db.inTransaction());
    QCOMPARE(db.scalar("SELECT TurneringSted FROM Versjon").toString(), QString::fromUtf8("Gjøvik"));
}

void TestDatabase::keptQuerySeesAFieldAddedSince()
{
    TempTournament t;
    Database& db = t.state.db();
    db.exec("CREATE TABLE Ekstra (A INTEGER)");
    db.exec("INSERT INTO Ekstra (A) VALUES (1)");
    QCOMPARE(db.one("SELECT * FROM Ekstra").size(), 1);
    db.exec("ALTER TABLE Ekstra ADD COLUMN B INTEGER");
    db.exec("UPDATE Ekstra SET B=7");
    const Row r = db.one("SELECT * FROM Ekstra");
    QCOMPARE(r.columns(), QStringList({"A", "B"}));
    QCOMPARE(r.toInt(u"B"), 7);
}

void TestDatabase::tooLongTextAndOverflowAreRefused()
{
    TempTournament t;
    Database& db = t.state.db();
    db.exec("INSERT INTO SerieTabell (Lag) VALUES (?)", {QString(50, QChar(0xE5))}); // 50 letters fit
    struct Case {
        const char* sql;
        QVariant value;
        DbError error;
    } cases[] = {
        {"INSERT INTO SerieTabell (Lag) VALUES (?)", QString(51, QLatin1Char('a')), DbError::TextTooLong},
        {"INSERT INTO KampOppsett (KampTid) VALUES (?)", QStringLiteral("123456789"), DbError::TextTooLong},
        {"INSERT INTO SerieTabell (Poeng) VALUES (?)", 32768, DbError::NumericOverflow},
        {"INSERT INTO SerieTabell (Poeng) VALUES (?)", -32769, DbError::NumericOverflow},
        {"INSERT INTO NoSuchTable (x) VALUES (?)", 1, DbError::TableMissing},
        {"INSERT INTO SerieTabell (NoSuchField) VALUES (?)", 1, DbError::FieldMissing},
    };
    for (const Case& c : cases) {
        try {
            db.exec(QString::fromLatin1(c.sql), {c.value});
            QFAIL(c.sql);
        } catch (const DbException& e) {
            QCOMPARE(e.error(), c.error);
        }
    }
    try {
        db.one("SELECT * FROM SerieTabell WHERE Pulje=99");
        QFAIL("expected no current record");
    } catch (const DbException& e) {
        QCOMPARE(e.number(), 3021);
    }
}

void TestDatabase::rankingClasses()
{
    TempTournament t;
    Database& db = t.state.db();
    Opprett_Rankingklasser(db);
    QCOMPARE(count(db, "SELECT count(*) FROM Ranking_KlData"), 29);
    const Rows rows = db.query("SELECT * FROM Ranking_KlData");
    QCOMPARE(rows[0].text(u"KlasseNavn"), QStringLiteral("Klasse 1 (BC1)"));
    QCOMPARE(rows[10].text(u"KlasseType"), QStringLiteral("JUNIOR"));
    QCOMPARE(rows[19].text(u"KlasseNavn"), QString::fromUtf8("Klasse Åpen"));
    QCOMPARE(rows[24].text(u"KlasseType"), QStringLiteral("DAMER"));
    QCOMPARE(rows[28].text(u"KlasseNavn"), QStringLiteral("Klasse Junior"));
    QCOMPARE(rows[28].toInt(u"KlasseNr"), 29);
    QVERIFY(rows[5].isNull(u"Lagspill"));
    // 29 rows stay as they are; any other count is replaced by the defaults.
    db.exec("UPDATE Ranking_KlData SET SpillOpsjon='Lagspill' WHERE KlasseNr=1");
    Opprett_Rankingklasser(db);
    QCOMPARE(db.scalar("SELECT SpillOpsjon FROM Ranking_KlData WHERE KlasseNr=1").toString(), QStringLiteral("Lagspill"));
    db.exec("DELETE FROM Ranking_KlData WHERE KlasseNr=7");
    Opprett_Rankingklasser(db);
    QCOMPARE(count(db, "SELECT count(*) FROM Ranking_KlData"), 29);
    QCOMPARE(db.scalar("SELECT SpillOpsjon FROM Ranking_KlData WHERE KlasseNr=1").toString(), QString());
}

void TestDatabase::textConventions()
{
    QCOMPARE(Str(4), QStringLiteral(" 4"));
    QCOMPARE(Str(0), QStringLiteral(" 0"));
    QCOMPARE(Str(-3), QStringLiteral("-3"));
    const std::pair<const char*, double> vals[] = {{"", 0},      {"12", 12},     {" 1 2", 12}, {"7abc", 7},
                                                  {"abc", 0},   {"-4", -4},     {"3.5x", 3.5}, {"1-2", 1}};
    for (const auto& [in, out] : vals)
        QCOMPARE(Val(QString::fromLatin1(in)), out);
    const LangText t{"Norsk", "Dansk", "English", nullptr, nullptr};
    QCOMPARE(tekst("English", t), QStringLiteral("English"));
    QCOMPARE(tekst("Svensk", t), QStringLiteral("Norsk"));
    QCOMPARE(tekst("Chinese ", t), QStringLiteral("English"));
    QCOMPARE(tekst("Chinese", t), QStringLiteral("Norsk"));
    QCOMPARE(tekst("Chinese", t, Chinese::Plain), QStringLiteral("English"));
    QCOMPARE(tekst("Klingon", t), QStringLiteral("Norsk"));

    for (const char* ok : {"Vårcup 2026", "O'Brien", "NM-boccia.2"})
        QVERIFY2(erTryggtFilnavn(QString::fromUtf8(ok)), ok);
    for (const char* bad : {"", "  ", "../x", "a/b", "a\\b", "a:b", "x..y", "tab\there", "q?", "<x>", "a|b", "st\"e"})
        QVERIFY2(!erTryggtFilnavn(QString::fromUtf8(bad)), bad);
}

QTEST_GUILESS_MAIN(TestDatabase)
#include "test_database.moc"
