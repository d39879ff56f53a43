// The tournament database: creation, opening, upgrade, bad files, transactions
// and text comparison.

#include "database/database.h"
#include "database/schema.h"
#include "app/tournamentfile.h"
#include "app/appstate.h"
#include "app/filenames.h"
#include "app/language.h"
#include "app/numtext.h"
#include "files/apning.h"
#include "files/importkilde.h"
#include "support/fixtures.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTest>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <tuple>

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

// The fixed first part of the box shown when an open fails; the tests expect it to be followed by
// a blank line and then fileError's two lines.
const QString openError = QString::fromUtf8("Feil ved åpning av databasen, den kan f.eks. være skrivebeskyttet!!\n"
                                            "Kontrollér status på database-filen ved hjelp av Explorer/Utforsker");

// Our message of a failure on a file, in Norwegian.
QString fileError(const QString& file, const QString& cause)
{
    // The two-argument arg fills %1 and %2 in one pass, so a file name or cause that itself
    // contains a % sign is not read again as a placeholder.
    return QString::fromUtf8("Fil: %1\nÅrsak: %2").arg(file, cause);
}

// The CREATE TABLE text of the first layout (user_version 0): the text and memo
// columns declared with the collation NORSK.
QString oldCreateTableSql(const TableDef& t)
{
    // Each field of the table becomes one quoted column declaration, and the declarations are
    // joined with commas inside the CREATE TABLE text.
    QStringList cols;
    for (const FieldDef& f : t.fields) {
        const QString name = QLatin1String(f.name);
        const QString n = QLatin1Char('"') + name + QLatin1Char('"');
        // Int16 and YesNo share the 16-bit range check, so a YesNo holding -1 or 0 passes it.
        switch (f.type) {
        case FieldType::Int16:
        case FieldType::YesNo:
            // For a field named Poeng this gives "Poeng" INTEGER CONSTRAINT "i16_Poeng" CHECK
            // ("Poeng" BETWEEN -32768 AND 32767).
            cols.append(n + QStringLiteral(" INTEGER CONSTRAINT \"i16_%1\" CHECK (%2 BETWEEN -32768 AND 32767)").arg(name, n));
            break;
        case FieldType::Text:
            // The length check uses the field's size, so for a field of size 50 a 51-letter text
            // breaks it; COLLATE NORSK here is what a plain SQLite connection cannot resolve.
            cols.append(n + QStringLiteral(" TEXT COLLATE NORSK CONSTRAINT \"len_%1\" CHECK (length(%2) <= %3)")
                                .arg(name, n)
                                .arg(f.size));
            break;
        case FieldType::Memo:
            cols.append(n + QStringLiteral(" TEXT COLLATE NORSK"));
            break;
        // Dates are plain text with no check of their own.
        case FieldType::Date:
            cols.append(n + QStringLiteral(" TEXT"));
            break;
        }
    }
    // Indexes are not part of this text; a caller that wants them runs createIndexSql for each
    // IndexDef after this.
    return QStringLiteral("CREATE TABLE \"%1\" (%2)").arg(QLatin1String(t.name), cols.join(QStringLiteral(", ")));
}

// The team names of the standings rows the tests below write, in the order written.
const QStringList storedTeams{"bodø", "slettes", "Ålesund", "x", "alta", "Ærfugl", "Zeta"};

// Rows in every table, every field filled, and the second row of each table
// deleted again (so that rowids have a gap); SerieTabell gets the names above,
// a column and an index of another tool's.
void fillEveryTable(Database& db)
{
    // SerieTabell gets one row per stored team name, seven in all, and every other table gets
    // three rows. After the second row is deleted SerieTabell keeps six, the storedTeams.size() -
    // 1 that later checks expect.
    for (const TableDef& t : tournamentSchema()) {
        const bool serie = QLatin1String(t.name) == QLatin1String("SerieTabell");
        const int n = serie ? int(storedTeams.size()) : 3;
        QStringList cols, marks;
        for (const FieldDef& f : t.fields) {
            cols.append(QLatin1String(f.name));
            marks.append(QStringLiteral("?"));
        }
        // Every field of the schema is named, so the insert fills all the schema's columns, and
        // one ? mark is bound per field in the same order.
        const QString sql = QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                                .arg(QLatin1String(t.name), cols.join(','), marks.join(','));
        qint64 second = 0;
        for (int r = 0; r < n; ++r) {
            QVariantList v;
            // An Int16 value is (row + 1) * 100 + field index, which makes it unique per cell. Row
            // 3, the team "x", gets 400 plus the field's index; with Nr as the second field that
            // is the 401 a later query expects. YesNo alternates 0 and -1. Text and memo get "æ"
            // plus the row number, except SerieTabell.Lag.
            for (size_t i = 0; i < t.fields.size(); ++i) {
                const FieldDef& f = t.fields[i];
                switch (f.type) {
                case FieldType::Int16: v.append((r + 1) * 100 + int(i)); break;
                case FieldType::YesNo: v.append(r % 2 ? -1 : 0); break;
                case FieldType::Date: v.append(QStringLiteral("12-12-2026")); break;
                default:
                    v.append(serie && QLatin1String(f.name) == QLatin1String("Lag") ? storedTeams[r]
                                                                                  : QString::fromUtf8("æ%1").arg(r));
                }
            }
            db.exec(sql, v);
            // The rowid of the second row is taken as it is written rather than assumed to be 2.
            // Deleting it leaves a gap in the rowids that an upgrade must keep.
            if (r == 1)
                second = db.lastInsertRowId();
        }
        // This runs once per table; every table here has at least three rows, so a second row
        // always exists.
        db.exec(QStringLiteral("DELETE FROM \"%1\" WHERE rowid=?").arg(QLatin1String(t.name)), {second});
    }
    // DatabaseID 23 is the value a new tournament has. The column Merknad and the index Egen_Lag
    // are not in the schema, so they show whether an upgrade keeps what another tool added.
    db.exec("UPDATE Versjon SET DatabaseID=23");
    db.exec("ALTER TABLE SerieTabell ADD COLUMN Merknad TEXT");
    // Each note is tied to its row's rowid, giving for example 'm1' and 'm3' around the gap, so a
    // rebuild that renumbers rows changes the text.
    db.exec("UPDATE SerieTabell SET Merknad='m' || rowid");
    db.exec("CREATE INDEX Egen_Lag ON SerieTabell (Lag)");
}

// Every row of every table of the schema with its rowid, as text.
QStringList everyRow(const Database& db)
{
    // Rows are ordered by rowid and the rowid is the first cell. The list therefore changes if a
    // rebuild renumbers, drops or alters a row, or loses a column. NULL is written as "null" to
    // keep it apart from empty text.
    QStringList out;
    for (const TableDef& t : tournamentSchema()) {
        // SELECT * also returns columns the schema does not list, such as Merknad.
        for (const Row& r : db.query(QStringLiteral("SELECT rowid AS rid, * FROM \"%1\" ORDER BY rowid").arg(QLatin1String(t.name)))) {
            QStringList cells{QLatin1String(t.name)};
            for (const QVariant& v : r.values())
                cells.append(v.isNull() ? QStringLiteral("null") : v.toString());
            out.append(cells.join(QLatin1Char('|')));
        }
    }
    return out;
}

// A connection as any other SQLite tool has it: no collation of ours.
class PlainSqlite {
public:
    // The file is opened read-only through the C API with no collation registered, so any
    // statement naming NORSK fails just as it would in another tool.
    explicit PlainSqlite(const QString& path)
    {
        sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READONLY, nullptr);
    }
    ~PlainSqlite() { sqlite3_close(m_db); }
    // Each row's cells joined by '|', or the error.
    QStringList rows(const char* sql) const
    {
        sqlite3_stmt* st = nullptr;
        // A failed prepare, for example an unknown collation, comes back as a single "error: ..."
        // line instead of a throw, so a test can compare it as text.
        if (sqlite3_prepare_v2(m_db, sql, -1, &st, nullptr) != SQLITE_OK)
            return {QStringLiteral("error: ") + QString::fromUtf8(sqlite3_errmsg(m_db))};
        QStringList out;
        int rc;
        // Every cell is read as text: the number 401 comes back as "401" and user_version 0 as
        // "0".
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            QStringList cells;
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                cells.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c))));
            out.append(cells.join(QLatin1Char('|')));
        }
        // An error met while stepping is appended after any rows already read.
        if (rc != SQLITE_DONE)
            out.append(QStringLiteral("error: ") + QString::fromUtf8(sqlite3_errmsg(m_db)));
        sqlite3_finalize(st);
        return out;
    }

private:
    sqlite3* m_db = nullptr;
};

} // namespace

// Each private slot is one Qt Test case. A slot ending in _data supplies named rows to the slot of
// the same name without the suffix, which then runs once per row.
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
    void fileAnswersAnySqliteTool_data();
    void fileAnswersAnySqliteTool();
    void failedUpgradeLeavesTheFileAsItWas();
    void interruptedCreationLeavesNoFile();
    void readOnlyFolderNamesTheFileAndCause_data();
    void readOnlyFolderNamesTheFileAndCause();
    void failureAfterTheOpenIsShown();
};

void TestDatabase::creationMakesEveryTableFieldAndIndex()
{
    TempTournament t;
    Database& db = t.state.db();
    QStringList tables;
    // Both lists are sorted before the comparison, so the order in which tables were created does
    // not matter.
    for (const Row& r : db.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name")))
        tables.append(r.text(u"name"));
    QStringList expected{"Baner", "CupLag", "CupPuljeData", "CupTabell", "Deltakere", "Dommere",
                         "KampOppsett", "KampOppsett1", "KampOppsett_FlereBaner", "PuljeData", "Ranking",
                         "Ranking_KlData", "Resultater", "SETResultat", "SerieTabell", "TCupLag", "Versjon"};
    std::sort(expected.begin(), expected.end());
    std::sort(tables.begin(), tables.end());
    QCOMPARE(tables, expected);

    // The column order is checked for two tables and the column count for all of them, so a column
    // that is added, dropped or moved in creation shows up here.
    QCOMPARE(db.columns("KampOppsett1"),
             QStringList({"PuljeNr", "KampNr", "BaneNavn1", "HLag", "BLag", "BaneNr", "KampTid", "Dag", "DommerNavn",
                          "PrintOrder", "PrintMarkert", "PrintFra", "PrintTil"}));
    QCOMPARE(db.columns("Ranking_KlData"),
             QStringList({"KlasseNr", "TypeSpill", "KlasseType", "KlasseNavn", "SpillOpsjon", "TieBreak",
                          "Lagspill", "Indispill"}));
    QCOMPARE(db.columns("PuljeData").size(), 33);
    // Each table has exactly its schema's field count, so creation adds no column beyond the
    // schema.
    for (const TableDef& td : tournamentSchema())
        QCOMPARE(db.columns(QLatin1String(td.name)).size(), int(td.fields.size()));

    QStringList indexes;
    // "sql IS NOT NULL" leaves out SQLite's automatic indexes, which have no SQL text; only the
    // schema's named indexes remain, ordered as table.name.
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
    // Built with 3; the stored ToTrePoeng below is expected to be 3.
    TempTournament t(3);
    Database& db = t.state.db();
    const Row v = db.one(QStringLiteral("SELECT * FROM Versjon"));
    QCOMPARE(count(db, "SELECT count(*) FROM Versjon"), 1);
    QCOMPARE(v.text(u"TurneringsNavn"), QStringLiteral("Kvelmora"));
    QCOMPARE(v.text(u"TurneringsDato"), QStringLiteral("12. desember 2026"));
    // A blank place reads back as empty text, not as null.
    QCOMPARE(v.text(u"TurneringSted"), QString());
    QCOMPARE(v.toInt(u"DatabaseID"), 23);
    QCOMPARE(v.text(u"LagetDato"), QStringLiteral("12-12-2026"));
    QCOMPARE(v.toInt(u"ToTrePoeng"), 3); // the run's points for a win
    // PHON and the ice-hockey column are left null by creation.
    QVERIFY(v.isNull(u"PHON"));
    QVERIFY(v.isNull(u"ToTrePoeng_Ishockey"));

    // One pool row for each number 1..99, never two for one pool; the pools in
    // use carry blank texts, the others only their number.
    QCOMPARE(count(db, "SELECT count(*) FROM PuljeData"), 99);
    // A distinct count equal to the total count proves no pool number occurs twice.
    QCOMPARE(count(db, "SELECT count(DISTINCT PuljeNr) FROM PuljeData"), 99);
    // Pool 3 has an empty Klasse and pool 4 a null one, so the pools in use end at 3 here.
    QCOMPARE(db.one("SELECT Klasse FROM PuljeData WHERE PuljeNr=3").value(u"Klasse"), QVariant(QString()));
    QVERIFY(db.one("SELECT Klasse FROM PuljeData WHERE PuljeNr=4").isNull(u"Klasse"));
    // Tie_Break stays null even in a pool that is in use.
    QVERIFY(db.one("SELECT Tie_Break FROM PuljeData WHERE PuljeNr=1").isNull(u"Tie_Break"));

    // The cup part has 8 cup pools and 256 empty cup rows, 32 per pool (8 × 32 = 256), numbered
    // 1..32 within each pool; the count is checked for pool 5.
    QCOMPARE(count(db, "SELECT count(*) FROM CupPuljeData"), 8);
    QVERIFY(db.one("SELECT A_Cuplag FROM CupPuljeData WHERE PuljeNr=8").isNull(u"A_Cuplag"));
    QCOMPARE(count(db, "SELECT count(*) FROM CupTabell"), 256);
    QCOMPARE(count(db, "SELECT count(*) FROM CupTabell WHERE HLag='' AND BLag='' AND HPoeng=0 AND XFinale=0"), 256);
    QCOMPARE(count(db, "SELECT count(*) FROM CupTabell WHERE CupPulje=5 AND Nr BETWEEN 1 AND 32"), 32);
    // These tables start with no rows.
    for (const char* empty : {"SerieTabell", "Resultater", "Dommere", "Ranking", "Baner"})
        QCOMPARE(count(db, QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(empty))), 0);
    // A new tournament is open at once and has its ranking classes, as an opened one has.
    QCOMPARE(count(db, "SELECT count(*) FROM Ranking_KlData"), 29);
    QCOMPARE(t.state.Databasefil, t.path("Test.bcd"));
    QCOMPARE(t.state.AktivPulje, 1);
    // A creation that succeeds shows no message at all.
    QVERIFY(t.messages.shown.empty());
}

void TestDatabase::creationRefusesAnExistingFile()
{
    TempTournament t;
    const QString file = t.path("Test.bcd");
    // The file is changed first and then hashed, so an identical hash afterwards proves the
    // refused creation wrote nothing to it.
    t.state.db().exec("UPDATE Versjon SET TurneringSted='Bodø'");
    const QByteArray before = fileHash(file);
    // A second, empty state tries to create a tournament over the same file.
    AppState other;
    kvtest::ScriptedMessages msg;
    QCOMPARE(Opprett_Ny_Database(other, msg, file), CreateResult::Exists);
    // One box: the fixed text, and below it the file and the cause.
    QCOMPARE(msg.texts(), QStringList{QString::fromUtf8("Feil ved opprettelse av ny database.\nDatabase med samme navn "
                                                        "finnes fra før.\nSlett denne først og prøv igjen!\n\n")
                                      + fileError(file, QString::fromUtf8("en fil med samme navn finnes fra før"))});
    // The icon and title of this box are checked separately from its text.
    QCOMPARE(msg.last().icon, MsgIcon::Warning);
    QCOMPARE(msg.last().title, QStringLiteral("Konvertere gammelt filformat"));
    QCOMPARE(fileHash(file), before);
    QVERIFY(!other.tournamentOpen());

    // Tried from the open tournament itself: it stays open with its own header.
    t.state.TurneringNavn = QString::fromUtf8("Vårcup");
    t.state.TurneringDato = QStringLiteral("1. mai 2026");
    t.state.TurneringSted = QStringLiteral("Hamar");
    t.state.AktivPulje = 2;
    // The refusal must leave the header fields and the active pool in memory alone and keep the
    // same database open.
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
    // The folder "nope" does not exist; creation fails instead of making the folder.
    QCOMPARE(Opprett_Ny_Database(s, msg, dir.filePath("nope/T.bcd")), CreateResult::Failed);
    QCOMPARE(msg.last().title, QStringLiteral("Feil ved opprettelse av ny database"));
    // Here the box holds only the file and the cause, without a fixed text in front.
    QCOMPARE(msg.texts(), QStringList{fileError(dir.filePath("nope/T.bcd"), "mappen finnes ikke")});
    QVERIFY(s.Databasefil.isEmpty());
    QVERIFY(!QFile::exists(dir.filePath("nope/T.bcd")));
}

void TestDatabase::openReadsHeaderAndPoints_data()
{
    // toTre is the value stored in ToTrePoeng and seier is the win points expected after the open.
    // 2 and 3 are taken as stored, while null or any other number, here 7, gives 3.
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
    // DatabaseID is set to null to show that the open writes 23 back. Deltakere is null, yet
    // AntallDeltakere is expected as 3. ADDR3 set to 'MellomSpill' is what makes MellomspillAktiv
    // true. ToTrePoeng_Ishockey = 1 must not become points.
    t.state.db().exec("UPDATE Versjon SET DatabaseID=NULL, TurneringsNavn=?, TurneringSted=?, Puljer=4, Deltakere=NULL, "
                      "ToTrePoeng=?, ToTrePoeng_Ishockey=1, ADDR3='MellomSpill'",
                      {QString::fromUtf8("Vårcup"), QString::fromUtf8("Tromsø"), toTre});
    const QString file = t.state.Databasefil;
    // The file is closed so that a new state can open it afresh.
    t.state.tournament.close();

    AppState s;
    kvtest::ScriptedMessages msg;
    QVERIFY(Apne_Database(s, msg, file));
    QVERIFY(msg.shown.empty());
    QCOMPARE(s.Databasefil, file);
    // The open has written DatabaseID back to 23.
    QCOMPARE(s.db().scalar("SELECT DatabaseID FROM Versjon").toInt(), 23);
    QCOMPARE(s.TurneringNavn, QString::fromUtf8("Vårcup"));
    QCOMPARE(s.TurneringSted, QString::fromUtf8("Tromsø"));
    QCOMPARE(s.AntallPuljer, 4);
    QCOMPARE(s.AntallDeltakere, 3);
    QVERIFY(s.MellomspillAktiv);
    QCOMPARE(s.SeierPoeng, seier);
    // The ice-hockey column holds a print option, never points.
    QCOMPARE(s.SeierPoengIshockey, seier);
    // The boccia and curling win points stay 3 whatever ToTrePoeng holds.
    QCOMPARE(s.SeierPoengBoccia, 3);
    QCOMPARE(s.SeierPoengCurling, 3);
    // seierPoengFor gives the general points for a sport such as håndball and 3 for Boccia.
    QCOMPARE(s.seierPoengFor(QString::fromUtf8("håndball")), seier);
    QCOMPARE(s.seierPoengFor("Boccia"), 3);
}

void TestDatabase::olderFileIsUpgradedWithRowsKept()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("Old.bcd");
    {
        // The older file is written with the plain SQLite C API. It has three tables with only
        // some of their columns and DatabaseID 19.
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
    // The open upgrades the file: missing tables and columns are added, and DatabaseID becomes 23.
    QVERIFY(Apne_Database(s, msg, file));
    Database& db = s.db();
    QCOMPARE(s.TurneringNavn, QStringLiteral("Gammel"));
    QCOMPARE(s.SeierPoeng, 2);
    QCOMPARE(db.scalar("SELECT DatabaseID FROM Versjon").toInt(), 23);
    QVERIFY(db.hasTable("Dommere"));
    QVERIFY(db.hasTable("Ranking"));
    QVERIFY(db.columns("Resultater").contains("Dommer_Nr"));
    // SerieTabell grows from 4 columns to 15.
    QCOMPARE(db.columns("SerieTabell").size(), 15);
    const Row r = db.one("SELECT * FROM Resultater");
    QCOMPARE(r.text(u"HLag"), QStringLiteral("A"));
    // A new column on a kept row is null, and toInt reads that null as 0.
    QVERIFY(r.isNull(u"Dommer_Nr"));
    QCOMPARE(r.toInt(u"Dommer_Nr"), 0);
    QCOMPARE(count(db, "SELECT count(*) FROM SerieTabell WHERE Pulje=1"), 2);
    // The index of a table made by the upgrade is made too.
    QCOMPARE(count(db, "SELECT count(*) FROM sqlite_master WHERE name='Dommere_DommerNr'"), 1);
}

void TestDatabase::badFilesAreRefusedUntouched_data()
{
    // Each row names how Bad.bcd is prepared (kind) and the cause line the box must show; several
    // kinds share one cause.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("cause");
    const char* skadet = "filen er skadet\nÅpne en kopi eller den siste sikkerhetskopien av turneringen.";
    const std::pair<const char*, const char*> kinds[] = {
        {"missing", "filen finnes ikke"},
        {"empty", "filen er ikke en turneringsfil"},
        {"text", "filen er ikke en turneringsfil"},
        {"truncated", skadet},
        {"truncatedlate", skadet},
        // A byte of a table's page changed: the header and the table list read well.
        {"flipped", skadet},
        // The same in a file of the first layout, which an open would upgrade.
        {"flippedold", skadet},
        {"readonly", "filen eller mappen er skrivebeskyttet (ingen skrivetilgang)"},
        {"readonlyfolder", "filen eller mappen er skrivebeskyttet (ingen skrivetilgang)"},
        {"foreign", "filen er ikke en turneringsfil"},
        // Another program's file with a table of that name, but not ours.
        {"foreignversjon", "filen er ikke en turneringsfil"},
        {"inuse", "filen er i bruk av et annet program"},
    };
    for (const auto& [k, cause] : kinds)
        QTest::newRow(k) << QString::fromLatin1(k) << QString::fromUtf8(cause);
}

void TestDatabase::badFilesAreRefusedUntouched()
{
    QFETCH(QString, kind);
    QFETCH(QString, cause);
    TempTournament open; // the tournament that is open before the attempt
    QTemporaryDir dir;
    const QString file = dir.filePath("Bad.bcd");
    // locker holds an exclusive transaction for the inuse kind, and it is released after the
    // attempt.
    sqlite3* locker = nullptr;
    // "empty" is a file of zero bytes.
    if (kind == "empty") {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
    } else if (kind == "text") {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Standard Jet DB and then some text that is no SQLite file at all\n");
    } else if (kind.startsWith("truncated") || kind.startsWith("readonly") || kind == "inuse") {
        {
            // These kinds start from a copy of a good tournament file, made while src is still in
            // scope.
            TempTournament src;
            QVERIFY(QFile::copy(src.state.Databasefil, file));
        }
        if (kind == "truncated") {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // The file is cut to 1000 bytes, inside its first 4096-byte page.
            f.resize(1000);
        } else if (kind == "truncatedlate") {
            // Cut off after the table list: the header reads, the rows do not.
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadWrite));
            f.resize(f.size() / 2);
        } else if (kind == "readonly") {
            // The file is readable only, so a write open of it is refused.
            QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadUser);
        } else if (kind == "readonlyfolder") {
            // The file could be written, but no journal can be made beside it.
            QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser | QFile::ExeUser);
        } else {
            // BEGIN EXCLUSIVE keeps every other connection from reading or writing the file until
            // the ROLLBACK below.
            QCOMPARE(sqlite3_open(QFile::encodeName(file).constData(), &locker), SQLITE_OK);
            QCOMPARE(sqlite3_exec(locker, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        }
    } else if (kind.startsWith("flipped")) {
        {
            // "flipped" builds the current layout; "flippedold" writes the first layout's tables
            // with NORSK, so an open would try to upgrade the file before anything else.
            auto db = Database::create(file);
            if (kind == "flipped")
                createSchema(*db);
            else
                for (const TableDef& td : tournamentSchema())
                    db->exec(oldCreateTableSql(td));
            fillEveryTable(*db);
        }
        // SerieTabell's root page number is read with plain SQLite. Reading sqlite_master names no
        // collation, so this works on the old layout too.
        const int side = PlainSqlite(file).rows("SELECT rootpage FROM sqlite_master WHERE name='SerieTabell'").value(0).toInt();
        // Page 1 holds the file header and the table list, and those must stay readable.
        QVERIFY(side > 1);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // The page's kind: no kind of b-tree page has the number 1.
        f.seek(qint64(side - 1) * 4096);
        f.write("\x01", 1);
    } else if (kind == "foreign") {
        sqlite3* raw = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(file).constData(), &raw), SQLITE_OK);
        sqlite3_exec(raw, "CREATE TABLE Other (x INTEGER); INSERT INTO Other VALUES (1);", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
    } else if (kind == "foreignversjon") {
        sqlite3* raw = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(file).constData(), &raw), SQLITE_OK);
        sqlite3_exec(raw, "CREATE TABLE Versjon (Program TEXT, Utgave INTEGER); INSERT INTO Versjon VALUES ('Regnskap', 4);",
                     nullptr, nullptr, nullptr);
        sqlite3_close(raw);
    }
    // A missing file has no hash; its absence is checked instead.
    const QByteArray before = QFile::exists(file) ? fileHash(file) : QByteArray();

    AppState& s = open.state;
    const QString wasOpen = s.Databasefil;
    // The open is tried on the state of the tournament already open. It must fail and leave that
    // tournament open.
    QVERIFY(!Apne_Database(s, open.messages, file));
    // One box: the fixed text, and below it the file and the cause.
    QCOMPARE(open.messages.texts(), QStringList{openError + "\n\n" + fileError(file, cause)});
    QCOMPARE(open.messages.last().icon, MsgIcon::Warning);
    // This box has no title.
    QCOMPARE(open.messages.last().title, QString());
    QCOMPARE(s.Databasefil, wasOpen);
    QCOMPARE(s.db().path(), wasOpen);
    QCOMPARE(s.TurneringNavn, QStringLiteral("Kvelmora"));
    // The lock is released and its connection closed before the checks of the file and folder.
    if (locker) {
        sqlite3_exec(locker, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(locker);
    }
    if (kind == "missing")
        QVERIFY(!QFile::exists(file));
    else
        QCOMPARE(fileHash(file), before);
    // Nothing was made beside it (no journal, no temporary).
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             kind == "missing" ? QStringList() : QStringList{"Bad.bcd"});
    // Write permission is given back to the folder for every kind, so the temporary folder can be
    // removed.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The check's own failure names the file, wherever it is reported.
    if (kind.startsWith("flipped")) {
        // The damaged file opens read-only, and quickCheck must throw; the exception carries the
        // path it was given.
        const auto db = Database::open(file, Database::Mode::ReadOnly);
        QString named;
        try {
            db->quickCheck();
        } catch (const DbException& e) {
            named = e.file();
        }
        QCOMPARE(named, file);
    }
}

void TestDatabase::failedMultiRowWriteLeavesFileAsItWas()
{
    TempTournament t;
    Database& db = t.state.db();
    db.exec("INSERT INTO SerieTabell (Pulje, Nr, Lag, Poeng) VALUES (1, 1, 'A', 0)");
    const QByteArray before = fileHash(t.state.Databasefil);
    bool threw = false;
    try {
        // The outer transaction does three writes. The nested transaction ends without error, yet
        // its insert must be undone together with the rest when the third write throws.
        db.transaction([&] {
            db.exec("UPDATE SerieTabell SET Poeng=3 WHERE Lag='A'");
            db.transaction([&] { db.exec("INSERT INTO Resultater (Pulje, HLag) VALUES (1, 'A')"); });
            // 51 letters is more than the field allows, as the expected TextTooLong shows.
            db.exec("INSERT INTO Resultater (Pulje, HLag) VALUES (1, ?)", {QString(51, QLatin1Char('x'))});
        });
    } catch (const DbException& e) {
        threw = true;
        QCOMPARE(e.error(), DbError::TextTooLong);
    }
    QVERIFY(threw);
    // After the throw no transaction may stay open, or the next write would join it.
    QVERIFY(!db.inTransaction());
    QCOMPARE(count(db, "SELECT Poeng FROM SerieTabell"), 0);
    QCOMPARE(count(db, "SELECT count(*) FROM Resultater"), 0);
    // The file is byte for byte as before, so none of the failed work reached it.
    QCOMPARE(fileHash(t.state.Databasefil), before);
}

void TestDatabase::namesWithApostrophesAndNordicLetters()
{
    TempTournament t;
    Database& db = t.state.db();
    const QStringList names{QString::fromUtf8("O'Brien's IL"), QString::fromUtf8("Ålesund"), QString::fromUtf8("Ørsta"),
                            QString::fromUtf8("Ærfugl"), "Zeta", "alta"};
    int nr = 1;
    // Nr counts 1 to 6 in the order of names.
    for (const QString& n : names)
        db.exec("INSERT INTO SerieTabell (Pulje, Nr, Lag) VALUES (1, ?, ?)", {nr++, n});
    // norsk() wraps a field name in the program's Norwegian comparison. An = through it ignores
    // case, so "ÅLESUND" finds Ålesund and "o'brien's il" finds the row with the apostrophes.
    const QString byName = "SELECT Nr FROM SerieTabell WHERE " + norsk(u"Lag") + "=?";
    QCOMPARE(db.one(byName, {QString::fromUtf8("o'brien's il")}).toInt(u"Nr"), 1);
    QCOMPARE(db.one(byName, {QString::fromUtf8("ÅLESUND")}).toInt(u"Nr"), 2);
    QCOMPARE(db.one(byName, {QString::fromUtf8("øRSTA")}).toInt(u"Nr"), 3);
    QCOMPARE(db.one(byName, {QString::fromUtf8("æRFUGL")}).toInt(u"Nr"), 4);
    QStringList sorted;
    for (const Row& r : db.query("SELECT Lag FROM SerieTabell ORDER BY " + norsk(u"Lag")))
        sorted.append(r.text(u"Lag"));
    // Latin letters come first without regard to case, then Æ, Ø and Å; O'Brien's IL falls between
    // alta and Zeta.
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
    // Each row gives a pair and the expected sign. The test checks both orders, so every row also
    // tests symmetry.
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
    // é sorts after e, so René comes after RENE even though case is otherwise ignored.
    row("é is not e", "René", "RENE", 1);
    // Case is ignored on accented letters as well.
    row("accent folds case", "RENÉ", "rené", 0);
    row("shorter first", "Ås", "Åsane", -1);
    row("ascii", "alta", "Alta IL", -1);
}

void TestDatabase::norwegianOrder()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, order);
    // compareNorsk must return exactly -1, 0 or 1, since the result is compared with order and
    // with -order.
    QCOMPARE(compareNorsk(a, b), order);
    QCOMPARE(compareNorsk(b, a), -order);
    // The same order in SQL, through the collation the queries name.
    TempTournament t;
    Database& db = t.state.db();
    // b gets Nr 1 and a gets Nr 2, so a coming first in the order puts Nr 2 first.
    db.exec("INSERT INTO SerieTabell (Nr, Lag) VALUES (1, ?), (2, ?)", {b, a});
    // For equal names both rows match a's text; otherwise only a's own row matches.
    QCOMPARE(count(db, "SELECT count(*) FROM SerieTabell WHERE " + norsk(u"Lag") + "=?", {a}), order == 0 ? 2 : 1);
    // Nr breaks a tie between equal names: for "case", bodø and BODØ are equal, so Nr 1 comes
    // first.
    const Rows sorted = db.query("SELECT Nr FROM SerieTabell ORDER BY " + norsk(u"Lag") + ", Nr");
    QCOMPARE(sorted.front().toInt(u"Nr"), order < 0 ? 2 : 1);
}

void TestDatabase::failedCommitLeavesNoTransactionOpen()
{
    TempTournament t;
    Database& db = t.state.db();
    // Another program reading the file keeps the commit from finishing.
    sqlite3* reader = nullptr;
    // The reader keeps its read lock as long as its statement has stepped and is not finalized.
    QCOMPARE(sqlite3_open(QFile::encodeName(t.state.Databasefil).constData(), &reader), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    QCOMPARE(sqlite3_prepare_v2(reader, "SELECT PuljeNr FROM PuljeData", -1, &st, nullptr), SQLITE_OK);
    QCOMPARE(sqlite3_step(st), SQLITE_ROW);
    try {
        // The update itself goes through, but the commit needs the lock the reader holds, so it
        // fails with InUse.
        db.transaction([&] { db.exec("UPDATE Versjon SET TurneringSted='Hamar'"); });
        QFAIL("the commit should fail while the file is read elsewhere");
    } catch (const DbException& e) {
        QCOMPARE(e.error(), DbError::InUse);
    }
    // The reader is finalized and closed before the state is checked.
    sqlite3_finalize(st);
    sqlite3_close(reader);
    QVERIFY(!db.inTransaction());
    // The failed change is gone, and the place is still empty.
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
    // The table is outside the schema and is altered after a first query. A later query must show
    // the new column, not a column list kept from before.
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
    // 0xE5 is å. Fifty of them fit, though they take 100 bytes in UTF-8, so the limit counts
    // letters, not bytes.
    db.exec("INSERT INTO SerieTabell (Lag) VALUES (?)", {QString(50, QChar(0xE5))}); // 50 letters fit
    // Each case pairs a statement and a value with the error class its exec must throw. 32768 and
    // -32769 are one past each end of the 16-bit range.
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
    // A query for a row that does not exist throws with error number 3021 instead of returning an
    // empty row.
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
    // This is called on a tournament that already has its 29 classes from creation.
    Opprett_Rankingklasser(db);
    QCOMPARE(count(db, "SELECT count(*) FROM Ranking_KlData"), 29);
    const Rows rows = db.query("SELECT * FROM Ranking_KlData");
    // Rows come back in insertion order, so index 0 is KlasseNr 1 and index 28 is KlasseNr 29.
    QCOMPARE(rows[0].text(u"KlasseNavn"), QStringLiteral("Klasse 1 (BC1)"));
    QCOMPARE(rows[10].text(u"KlasseType"), QStringLiteral("JUNIOR"));
    QCOMPARE(rows[19].text(u"KlasseNavn"), QString::fromUtf8("Klasse Åpen"));
    QCOMPARE(rows[24].text(u"KlasseType"), QStringLiteral("DAMER"));
    QCOMPARE(rows[28].text(u"KlasseNavn"), QStringLiteral("Klasse Junior"));
    QCOMPARE(rows[28].toInt(u"KlasseNr"), 29);
    QVERIFY(rows[5].isNull(u"Lagspill"));
    // 29 rows stay as they are; any other count is replaced by the defaults.
    db.exec("UPDATE Ranking_KlData SET SpillOpsjon='Lagspill' WHERE KlasseNr=1");
    // The edited row survives because the count is still 29.
    Opprett_Rankingklasser(db);
    QCOMPARE(db.scalar("SELECT SpillOpsjon FROM Ranking_KlData WHERE KlasseNr=1").toString(), QStringLiteral("Lagspill"));
    db.exec("DELETE FROM Ranking_KlData WHERE KlasseNr=7");
    // With 28 rows left the table is filled anew with the defaults, so the edit to class 1 is
    // gone.
    Opprett_Rankingklasser(db);
    QCOMPARE(count(db, "SELECT count(*) FROM Ranking_KlData"), 29);
    QCOMPARE(db.scalar("SELECT SpillOpsjon FROM Ranking_KlData WHERE KlasseNr=1").toString(), QString());
}

void TestDatabase::textConventions()
{
    // Str puts a space before zero and positive numbers where a negative number has its minus
    // sign, so both have the same width.
    QCOMPARE(Str(4), QStringLiteral(" 4"));
    QCOMPARE(Str(0), QStringLiteral(" 0"));
    QCOMPARE(Str(-3), QStringLiteral("-3"));
    // Val skips spaces among the digits and stops at the first other character: " 1 2" is 12,
    // "3.5x" is 3.5 and "1-2" is 1. Empty or non-numeric text gives 0.
    const std::pair<const char*, double> vals[] = {{"", 0},      {"12", 12},     {" 1 2", 12}, {"7abc", 7},
                                                  {"abc", 0},   {"-4", -4},     {"3.5x", 3.5}, {"1-2", 1}};
    for (const auto& [in, out] : vals)
        QCOMPARE(Val(QString::fromLatin1(in)), out);
    // Dates, an invalid one (no month to name) included.
    const std::tuple<QDate, const char*, const char*> datoer[] = {
        {QDate(2026, 12, 12), "12. desember 2026", "12-12-2026"},
        {QDate(2027, 1, 5), "05. januar 2027", "05-01-2027"},
        {QDate(), "", ""},
        {QDate(2026, 13, 1), "", ""},
    };
    // An invalid date gives empty text in both the long and the short form.
    for (const auto& [d, lang, kort] : datoer) {
        QCOMPARE(langDato(d), QString::fromUtf8(lang));
        QCOMPARE(kortDato(d), QString::fromUtf8(kort));
    }
    // There are texts for Norsk, Dansk and English, and the two last entries are null.
    const LangText t{"Norsk", "Dansk", "English", nullptr, nullptr};
    QCOMPARE(tekst("English", t), QStringLiteral("English"));
    // A language with no text of its own, such as Svensk, gets Norsk. "Chinese " with a trailing
    // space gets English, while plain "Chinese" gets Norsk unless Chinese::Plain is passed.
    QCOMPARE(tekst("Svensk", t), QStringLiteral("Norsk"));
    QCOMPARE(tekst("Chinese ", t), QStringLiteral("English"));
    QCOMPARE(tekst("Chinese", t), QStringLiteral("Norsk"));
    QCOMPARE(tekst("Chinese", t, Chinese::Plain), QStringLiteral("English"));
    // An unknown language falls back to Norsk.
    QCOMPARE(tekst("Klingon", t), QStringLiteral("Norsk"));

    // Spaces, apostrophes, hyphens and single dots inside the name are accepted.
    for (const char* ok : {"Vårcup 2026", "O'Brien", "NM-boccia.2"})
        QVERIFY2(erTryggtFilnavn(QString::fromUtf8(ok)), ok);
    // Refused: empty or blank names, path separators, "..", control characters, characters some
    // file systems forbid, a leading dot and a bare ".bcd".
    for (const char* bad : {"", "  ", "../x", "a/b", "a\\b", "a:b", "x..y", "tab\there", "q?", "<x>", "a|b", "st\"e",
                            ".skjult", ".bcd", "linje\nskift", "retur\r", "esc\x1b", "del\x7f"})
        QVERIFY2(!erTryggtFilnavn(QString::fromUtf8(bad)), bad);
    // U+0085, a Unicode control character, is refused as well.
    QVERIFY(!erTryggtFilnavn(QStringLiteral("c1\u0085")));
    // A typed ".bcd" is not doubled; any other ending is kept.
    const std::pair<const char*, const char*> filer[] = {
        {"Vinter", "Vinter.bcd"}, {"Vinter.bcd", "Vinter.bcd"}, {"Vinter.BcD", "Vinter.bcd"},
        {"Vinter.bca", "Vinter.bca.bcd"}, {"Vinter.bcd.bcd", "Vinter.bcd.bcd"}, {"bcd", "bcd.bcd"}};
    // The ending is matched without regard to case and written in lower case. Only one trailing
    // .bcd counts, so "Vinter.bcd.bcd" stays as it is, and "bcd" with no dot gets the ending.
    for (const auto& [inn, ut] : filer)
        QCOMPARE(bcdFilnavn(QString::fromUtf8(inn)), QString::fromUtf8(ut));
    // A folder in a menu: the home folder as "~", a look-alike beside it as it stands.
    const QString hjem = QDir::homePath();
    // Only the home folder itself, or a path under it after a '/', is shortened. The home path
    // followed by "x/..." shares the prefix but not the folder, so it is kept whole.
    QCOMPARE(visningssti(hjem + QStringLiteral("/Kvelmora7")), QStringLiteral("~/Kvelmora7"));
    QCOMPARE(visningssti(hjem + QStringLiteral("/")), QStringLiteral("~"));
    QCOMPARE(visningssti(hjem + QStringLiteral("x/Kvelmora7")), hjem + QStringLiteral("x/Kvelmora7"));
    QCOMPARE(visningssti(QStringLiteral("/srv/rapporter")), QStringLiteral("/srv/rapporter"));
}

void TestDatabase::fileAnswersAnySqliteTool_data()
{
    QTest::addColumn<bool>("oldLayout");
    QTest::newRow("made by the program") << false;
    QTest::newRow("of the old layout") << true;
}

void TestDatabase::fileAnswersAnySqliteTool()
{
    QFETCH(bool, oldLayout);
    TempTournament t;
    QString file = t.state.Databasefil;
    if (oldLayout) {
        // The first layout is built by hand: its tables with NORSK and the schema's indexes,
        // filled the same way as the other case.
        t.state.tournament.close();
        file = t.path("Gammel.bcd");
        auto db = Database::create(file);
        for (const TableDef& td : tournamentSchema()) {
            db->exec(oldCreateTableSql(td));
            for (const IndexDef& i : td.indexes)
                db->exec(createIndexSql(td, i));
        }
        fillEveryTable(*db);
        // A text too long for its field, written by a tool that ignored the checks.
        db->exec("PRAGMA ignore_check_constraints=ON");
        db->exec("UPDATE Baner SET BaneNavn=? WHERE rowid=1", {QString(40, QLatin1Char('b'))});
        // A layout version of 0 is the first layout.
        QCOMPARE(layoutVersion(*db), 0);
        // A plain connection cannot even order a text column of this layout.
        QCOMPARE(PlainSqlite(file).rows("SELECT Lag FROM SerieTabell ORDER BY Lag"),
                 QStringList{"error: no such collation sequence: NORSK"});
    } else {
        fillEveryTable(t.state.db());
        t.state.tournament.close();
    }
    // The rows are taken before any upgrade through a read-only open, so the file stays as
    // written.
    const QStringList before = everyRow(*Database::open(file, Database::Mode::ReadOnly));
    const QByteArray bytes = fileHash(file);
    // An import source reads the file as it is.
    QCOMPARE(apneImportKilde(file)->rader("SerieTabell").size(), size_t(storedTeams.size() - 1));
    QCOMPARE(fileHash(file), bytes);

    AppState s;
    kvtest::ScriptedMessages msg;
    // If the open fails, the message texts are printed with the failure.
    QVERIFY2(Apne_Database(s, msg, file), qPrintable(msg.texts().join('\n')));
    QVERIFY(msg.shown.empty());
    QCOMPARE(layoutVersion(s.db()), CurrentLayout);
    // Every row with its rowid, and the column the schema does not know.
    QCOMPARE(everyRow(s.db()), before);
    // In the program, names order and compare as before.
    QStringList order;
    for (const Row& r : s.db().query("SELECT Lag FROM SerieTabell ORDER BY " + norsk(u"Lag")))
        order.append(r.text(u"Lag"));
    // These are storedTeams without "slettes", the second row that fillEveryTable deleted, in
    // Norwegian order.
    QCOMPARE(order, QStringList({"alta", QString::fromUtf8("bodø"), "x", "Zeta", QString::fromUtf8("Ærfugl"),
                                 QString::fromUtf8("Ålesund")}));
    QCOMPARE(count(s.db(), "SELECT count(*) FROM SerieTabell WHERE " + norsk(u"Lag") + "=?",
                   {QString::fromUtf8("ÅLESUND")}),
             1);
    s.tournament.close();

    // Any SQLite tool: ordering and comparing a text column, the whole file checked.
    const PlainSqlite plain(file);
    const QStringList all = plain.rows("select * from SerieTabell order by Lag");
    QCOMPARE(all.size(), storedTeams.size() - 1);
    QVERIFY2(!all.join(' ').contains("error"), qPrintable(all.join('\n')));
    // "x" is row 3, and its Nr is 401 as fillEveryTable built it.
    QCOMPARE(plain.rows("select Nr from SerieTabell where Lag = 'x'"), QStringList{"401"});
    QCOMPARE(plain.rows("pragma integrity_check"), QStringList{"ok"});
    // No stored SQL text mentions NORSK any more.
    QCOMPARE(plain.rows("select count(*) from sqlite_master where sql like '%NORSK%'"), QStringList{"0"});
    // Egen_Lag is the only index on SerieTabell, because the schema's indexes checked earlier
    // include none for it.
    QCOMPARE(plain.rows("select name from sqlite_master where type='index' and tbl_name='SerieTabell'"),
             QStringList{"Egen_Lag"});
    // Seven named indexes: the schema's six plus Egen_Lag.
    QCOMPARE(plain.rows("select count(*) from sqlite_master where type='index' and sql is not null"), QStringList{"7"});

    // The step ran once: opening again changes nothing.
    const QByteArray upgraded = fileHash(file);
    QVERIFY(Apne_Database(s, msg, file));
    s.tournament.close();
    // The second open left the hash unchanged, so the upgrade did not run again.
    QCOMPARE(fileHash(file), upgraded);
}

void TestDatabase::failedUpgradeLeavesTheFileAsItWas()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("Gammel.bcd");
    {
        auto db = Database::create(file);
        for (const TableDef& td : tournamentSchema())
            db->exec(oldCreateTableSql(td));
        fillEveryTable(*db);
        // Another tool's table of the name the rebuild of SerieTabell uses on its
        // way: that rebuild fails after the tables before it were made again.
        db->exec("CREATE TABLE kv_ny_SerieTabell (x INTEGER)");
    }
    const QByteArray before = fileHash(file);
    AppState s;
    kvtest::ScriptedMessages msg;
    // The open fails, and the one box starts with the fixed text and the file; the cause after it
    // is not checked.
    QVERIFY(!Apne_Database(s, msg, file));
    QCOMPARE(msg.shown.size(), size_t(1));
    QVERIFY(msg.last().text.startsWith(openError + QString::fromUtf8("\n\nFil: %1\nÅrsak: ").arg(file)));
    // The half-done upgrade is undone: the same bytes, no extra file and user_version still 0.
    QCOMPARE(fileHash(file), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Gammel.bcd"});
    QCOMPARE(PlainSqlite(file).rows("pragma user_version"), QStringList{"0"});
}

void TestDatabase::interruptedCreationLeavesNoFile()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("Avbrutt.bcd");
    // The path creation writes to before the file gets its final name.
    const QString temp = Database::temporaryPath(file);
    // A run killed half-way through writing the new file.
    const pid_t pid = fork();
    // The child writes 3000 rows and then exits in the middle of the build. _exit skips
    // destructors and exit handlers, so nothing is finished, rolled back or removed.
    if (pid == 0) {
        try {
            Database::createComplete(file, [](Database& db) {
                createSchema(db);
                for (int i = 0; i < 3000; ++i)
                    db.exec("INSERT INTO SerieTabell (Pulje, Nr, Lag) VALUES (1, 1, ?)", {QString(40, QChar(0xF8))});
                _exit(0);
            });
        } catch (const DbException&) {
            // Exit codes 2 and 3 tell a thrown error and a normal return apart from the planned
            // exit 0.
            _exit(2);
        }
        _exit(3);
    }
    int status = -1;
    QCOMPARE(waitpid(pid, &status, 0), pid);
    QVERIFY(WIFEXITED(status));
    // Status 0 shows the child reached its planned exit.
    QCOMPARE(WEXITSTATUS(status), 0);
    QVERIFY(!QFile::exists(file));
    // The temporary file and its journal are left behind, but the final name was never made.
    QVERIFY(QFile::exists(temp));
    QVERIFY(QFile::exists(temp + "-journal"));
    // What was left is no tournament file: not listed, not opened.
    QCOMPARE(QDir(dir.path()).entryList({"*.bcd"}, QDir::Files), QStringList());
    AppState s;
    kvtest::ScriptedMessages msg;
    QVERIFY(!Apne_Database(s, msg, file));
    QVERIFY(!s.tournamentOpen());

    // The next try makes the whole file and clears what was left.
    msg.clear();
    // Creation over the leftovers succeeds and removes them, so only the final file remains.
    QCOMPARE(Opprett_Ny_Database(s, msg, file), CreateResult::Created);
    QVERIFY(msg.shown.empty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Avbrutt.bcd"});
    QCOMPARE(count(s.db(), "SELECT count(*) FROM PuljeData"), 99);
    QCOMPARE(count(s.db(), "SELECT count(*) FROM SerieTabell"), 0);
    // The new file passes SQLite's integrity check.
    QCOMPARE(s.db().scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
    QCOMPARE(layoutVersion(s.db()), CurrentLayout);

    // A creation that fails while it writes leaves nothing either.
    s.tournament.close();
    const QString other = dir.filePath("Feil.bcd");
    // createComplete is called directly here: its build throws, and the temporary file it made
    // must be removed.
    try {
        Database::createComplete(other, [](Database& db) {
            createSchema(db);
            db.exec("INSERT INTO SerieTabell (Lag) VALUES (?)", {QString(51, QLatin1Char('x'))});
        });
        QFAIL("the build should fail");
    } catch (const DbException& e) {
        QCOMPARE(e.error(), DbError::TextTooLong);
    }
    // Only the earlier file is in the folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Avbrutt.bcd"});
}

void TestDatabase::readOnlyFolderNamesTheFileAndCause_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("Norsk") << "Norsk"
                           << QString::fromUtf8("Fil: %1\nÅrsak: filen eller mappen er skrivebeskyttet (ingen skrivetilgang)");
    QTest::newRow("Dansk") << "Dansk"
                           << QString::fromUtf8("Fil: %1\nÅrsag: filen eller mappen er skrivebeskyttet (ingen skriveadgang)");
    QTest::newRow("English") << "English"
                             << "File: %1\nCause: the file or its folder is read-only (no permission to write)";
    QTest::newRow("Svensk") << "Svensk"
                            << QString::fromUtf8("Fil: %1\nOrsak: filen eller mappen är skrivskyddad (ingen skrivbehörighet)");
    QTest::newRow("Finnish") << "Finnish"
                             << "Tiedosto: %1\nSyy: tiedosto tai kansio on kirjoitussuojattu (ei kirjoitusoikeutta)";
    // "Chinese " with a trailing space gets the English text, as tekst gives it.
    QTest::newRow("Chinese") << "Chinese "
                             << "File: %1\nCause: the file or its folder is read-only (no permission to write)";
}

void TestDatabase::readOnlyFolderNamesTheFileAndCause()
{
    QFETCH(QString, sprak);
    QFETCH(QString, tekst);
    QTemporaryDir dir;
    const QString folder = dir.filePath("Kvelmora");
    QVERIFY(QDir(dir.path()).mkdir("Kvelmora"));
    // The folder can be read and entered but not written, so no file can be made inside it.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser | QFile::ExeUser);
    const QString file = folder + "/Ny.bcd";
    AppState s;
    s.Sprak = sprak;
    kvtest::ScriptedMessages msg;
    QCOMPARE(Opprett_Ny_Database(s, msg, file), CreateResult::Failed);
    QCOMPARE(msg.texts(), QStringList{tekst.arg(file)});
    QCOMPARE(msg.last().title, QStringLiteral("Feil ved opprettelse av ny database"));
    // A Critical icon here, where an existing file gives a Warning.
    QCOMPARE(msg.last().icon, MsgIcon::Critical);
    QVERIFY(!s.tournamentOpen());
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
    // Write permission is given back so the temporary folder can be removed.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestDatabase::failureAfterTheOpenIsShown()
{
    TempTournament t;
    // Another tool's trigger refuses the default ranking classes.
    t.state.db().exec("DELETE FROM Ranking_KlData");
    t.state.db().exec("CREATE TRIGGER nei BEFORE INSERT ON Ranking_KlData BEGIN SELECT RAISE(ABORT, 'nei'); END");
    t.state.tournament.close();
    AppState s;
    // Katalog with its trailing '/' and Filnavn together name the fixture's file, as the expected
    // message shows.
    s.Katalog = t.dir.path() + '/';
    s.Filnavn = "Test.bcd";
    kvtest::ScriptedMessages msg;
    // The tournament is open all the same, and the failure is said.
    QVERIFY(Apne_Valgt_Turnering(s, msg));
    QVERIFY(s.tournamentOpen());
    // The trigger's message "nei" appears inside the cause.
    QCOMPARE(msg.texts(), QStringList{fileError(t.path("Test.bcd"), QString::fromUtf8("ukjent feil (nei)"))});
}

// Runs the slots as a test program without a GUI application object.
QTEST_GUILESS_MAIN(TestDatabase)
#include "test_database.moc"
