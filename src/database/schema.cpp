#include "database/schema.h"

#include "database/database.h"

#include <QSet>

namespace kv {

namespace {

using F = FieldDef;
// Short aliases so that each FieldDef of makeSchema stays brief; Int16 and YesNo both end up as
// INTEGER columns with the same range check, which the yes/no values -1 and 0 lie inside.
constexpr FieldType I = FieldType::Int16;
constexpr FieldType B = FieldType::YesNo;
constexpr FieldType T = FieldType::Text;
constexpr FieldType M = FieldType::Memo;
constexpr FieldType D = FieldType::Date;

// The third member of each table lists its indexes by a short name. The stored name gets the
// table's name in front, so the three indexes called Pulje_Nr become Deltakere_Pulje_Nr,
// KampOppsett_Pulje_Nr and KampOppsett1_Pulje_Nr. Text fields carry their greatest length; memo
// and date fields carry none.
std::vector<TableDef> makeSchema()
{
    return {
        {"Versjon",
         {F{"TurneringsNavn", T, 50}, F{"TurneringsDato", T, 50}, F{"TurneringSted", T, 50}, F{"Puljer", I},
          F{"Deltakere", I}, F{"ToTrePoeng", I}, F{"DatabaseID", I}, F{"ADDR3", T, 50}, F{"PHON", T, 20},
          F{"LagetDato", D}, F{"ToTrePoeng_Futball", I}, F{"ToTrePoeng_Ishockey", I}, F{"Memo1", M},
          F{"Memo2", M}, F{"Memo3", M}},
         {}},
        {"PuljeData",
         {F{"PuljeNr", I},      F{"Klasse", T, 50},      F{"TypeSpill", T, 50},   F{"Opsjon", T, 50},
          F{"Klasse_T", T, 50}, F{"Baner1", T, 50},      F{"Baner2", T, 50},      F{"Tie_Break", B},
          F{"A_Cuplag", I},     F{"NStartTid1", T, 6},   F{"NInterVall1", T, 6},  F{"NStartPause1", T, 6},
          F{"NPause1", T, 6},   F{"NStartTid2", T, 6},   F{"NInterVall2", T, 6},  F{"NStartPause2", T, 6},
          F{"NPause2", T, 6},   F{"RStartTid1", T, 6},   F{"RInterVall1", T, 6},  F{"RStartPause1", T, 6},
          F{"RPause1", T, 6},   F{"RStartTid2", T, 6},   F{"RInterVall2", T, 6},  F{"RStartPause2", T, 6},
          F{"RPause2", T, 6},   F{"FriTekst", M},        F{"T_Dato", T, 30},      F{"T_Navn", T, 30},
          F{"T_Sted", T, 50},   F{"Memo1", M},           F{"Dag2Angitt", B},      F{"Lag1Dag2", T, 10},
          F{"KO_Opsjon1", B}},
         {}},
        {"SerieTabell",
         {F{"Pulje", I}, F{"Nr", I}, F{"Lag", T, 50}, F{"Lag2", T, 50}, F{"Kamper", I}, F{"Seire", I},
          F{"Uavgjort", I}, F{"Tap", I}, F{"HPoeng", I}, F{"BPoeng", I}, F{"Poeng", I}, F{"Sortering1", I},
          F{"Sortering2", T, 10}, F{"TB_S", T, 50}, F{"TB_T", T, 50}},
         {}},
        {"Resultater",
         {F{"Nr", I}, F{"Pulje", I}, F{"HLag", T, 50}, F{"BLag", T, 50}, F{"HPoeng", I}, F{"BPoeng", I},
          F{"Dommer_Nr", I}, F{"TieBreak", T, 50}, F{"Opsjon", T, 50}},
         {}},
        {"SETResultat",
         {F{"KampNr", I},  F{"AntSet", I},  F{"Pulje", I},       F{"HLag", T, 50},    F{"BLag", T, 50},
          F{"HPoeng1", I}, F{"HPoeng2", I}, F{"HPoeng3", I},     F{"HPoeng4", I},     F{"HPoeng5", I},
          F{"BPoeng1", I}, F{"BPoeng2", I}, F{"BPoeng3", I},     F{"BPoeng4", I},     F{"BPoeng5", I},
          F{"A_KampPoeng", I}, F{"B_KampPoeng", I}},
         {}},
        {"Deltakere", {F{"Pulje", I}, F{"Lag", T, 50}, F{"Deltaker", T, 50}}, {{"Pulje_Nr", {"Pulje"}}}},
        {"CupLag", {F{"Nr", I}, F{"Lag", T, 50}, F{"CupPulje", I}}, {}},
        {"TCupLag", {F{"Nr", I}, F{"Lag", T, 50}, F{"CupPulje", I}}, {}},
        {"CupTabell",
         {F{"Nr", I}, F{"HLag", T, 50}, F{"BLag", T, 50}, F{"HPoeng", I}, F{"BPoeng", I}, F{"XFinale", I},
          F{"CupPulje", I}},
         {}},
        {"CupPuljeData",
         {F{"PuljeNr", I}, F{"CupKlasse", T, 50}, F{"CupTypeSpill", T, 50}, F{"A_Cuplag", I}, F{"Int1", I},
          F{"Int2", I}, F{"Text1", T, 50}, F{"Text2", T, 50}},
         {}},
        {"Ranking",
         {F{"Nr", I}, F{"ForNavn", T, 50}, F{"EtterNavn", T, 50}, F{"Klubb", T, 50}, F{"Rank_Nr", I},
          F{"Trukket", I}, F{"KlasseNr", I}, F{"Klasse_Navn", T, 50}, F{"Klasse_Type", T, 50}, F{"Opt1", B},
          F{"Opt2", B}, F{"Pulje1", I}, F{"Pulje2", I}},
         {}},
        {"Ranking_KlData",
         {F{"KlasseNr", I}, F{"TypeSpill", T, 50}, F{"KlasseType", T, 50}, F{"KlasseNavn", T, 50},
          F{"SpillOpsjon", T, 50}, F{"TieBreak", B}, F{"Lagspill", B}, F{"Indispill", B}},
         {{"Klasse_Nr", {"KlasseNr"}}}},
        {"Baner", {F{"BaneNr", I}, F{"BaneNavn", T, 30}, F{"Banetype", T, 30}}, {}},
        {"KampOppsett",
         {F{"PuljeNr", I}, F{"KampNr", I}, F{"BaneNavn1", T, 50}, F{"HLag", T, 50}, F{"BLag", T, 50},
          F{"BaneNr", I}, F{"KampTid", T, 8}, F{"Dag", I}, F{"DommerNavn", T, 50}, F{"PrintOrder", I}},
         {{"Pulje_Nr", {"PuljeNr"}}}},
        {"KampOppsett1",
         {F{"PuljeNr", I}, F{"KampNr", I}, F{"BaneNavn1", T, 50}, F{"HLag", T, 50}, F{"BLag", T, 50},
          F{"BaneNr", I}, F{"KampTid", T, 8}, F{"Dag", I}, F{"DommerNavn", T, 50}, F{"PrintOrder", I},
          F{"PrintMarkert", B}, F{"PrintFra", I}, F{"PrintTil", I}},
         {{"Pulje_Nr", {"PuljeNr"}}}},
        {"KampOppsett_FlereBaner",
         {F{"Pulje", I}, F{"BaneNr", I}, F{"BaneNavn", T, 50}, F{"Pos", I}, F{"KampNr", I}, F{"HLag", T, 50},
          F{"BLag", T, 50}, F{"KampTid", T, 50}, F{"Status1", B}, F{"Status2", B}, F{"Dag", I}},
         {{"Pulje", {"Pulje"}}}},
        {"Dommere",
         {F{"DommerNR", I}, F{"Dommer_FNavn", T, 50}, F{"Dommer_ENavn", T, 50}, F{"Dommer_Lag", T, 50},
          F{"Dommer_Kamper", I}, F{"Dommer_Curling", B}, F{"Dommer_Boccia", B}, F{"Dommer_Fotball", B},
          F{"Dommer_Handball", B}},
         {{"DommerNr", {"DommerNR"}}}},
    };
}

// Schema names go in double quotes without escaping, as the literals of makeSchema hold no quote;
// a name read from a file goes through quotedName instead.
QString quoted(const char* name)
{
    return QLatin1Char('"') + QLatin1String(name) + QLatin1Char('"');
}

// Example: the text field Lag of size 50 gives "Lag" TEXT CONSTRAINT "len_Lag" CHECK
// (length("Lag") <= 50), and Puljer gives "Puljer" INTEGER CONSTRAINT "i16_Puljer" CHECK ("Puljer"
// BETWEEN -32768 AND 32767). A NULL passes both checks, as a CHECK fails only on false.
QString columnSql(const FieldDef& f)
{
    const QString n = quoted(f.name);
    switch (f.type) {
    case FieldType::Int16:
    case FieldType::YesNo:
        return n + QStringLiteral(" INTEGER CONSTRAINT \"i16_%1\" CHECK (%2 BETWEEN -32768 AND 32767)")
                       .arg(QLatin1String(f.name), n);
    case FieldType::Text:
        return n + QStringLiteral(" TEXT CONSTRAINT \"len_%1\" CHECK (length(%2) <= %3)")
                       .arg(QLatin1String(f.name), n)
                       .arg(f.size);
    case FieldType::Memo:
        return n + QStringLiteral(" TEXT");
    // Memo and Date columns are plain TEXT, with no length check.
    case FieldType::Date:
        return n + QStringLiteral(" TEXT");
    }
    // Reached only for a type outside the enum; the column then has no declared type.
    return n;
}

// A name read from the file itself, as an SQL identifier.
QString quotedName(const QString& name)
{
    // Each quote inside the name is doubled, so a column named a"b becomes "a""b".
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// The affinity of a declared column type, by SQLite's rules, as a type of our
// own words: a column the schema does not know keeps how its values are kept.
QString affinityOf(const QString& declared)
{
    // The tests run in SQLite's order, and that order decides mixed words: "POINT" contains INT
    // and so is INTEGER; "VARCHAR(50)" is TEXT; an empty type is left without one (kept as given);
    // "DECIMAL" falls through to NUMERIC. Each result begins with a space so it can follow the
    // quoted name directly.
    const QString t = declared.toUpper();
    if (t.contains(QLatin1String("INT")))
        return QStringLiteral(" INTEGER");
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("CLOB")) || t.contains(QLatin1String("TEXT")))
        return QStringLiteral(" TEXT");
    if (t.isEmpty() || t.contains(QLatin1String("BLOB")))
        return QString();
    if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA")) || t.contains(QLatin1String("DOUB")))
        return QStringLiteral(" REAL");
    return QStringLiteral(" NUMERIC");
}

// Layout step 1: the text columns lose the collation they were declared with
// (the program's queries say it instead). Each table of the schema that the
// file holds is made again: its columns in their order (those the schema does
// not know with their affinity), every row with its rowid, and its indexes
// and triggers.
void rebuildWithoutColumnCollation(Database& db)
{
    // The rename below must not try to mend views or triggers that name the
    // table while it is gone; and every row is kept, also one that another
    // tool wrote past the checks.
    db.exec(QStringLiteral("PRAGMA legacy_alter_table=ON"));
    db.exec(QStringLiteral("PRAGMA ignore_check_constraints=ON"));
    // The table is found without regard to case. Its spelling in the file is used for reading and
    // dropping, while the rebuilt table gets the schema's spelling.
    for (const TableDef& t : tournamentSchema()) {
        const Rows found = db.query(
            QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE"),
            {QLatin1String(t.name)});
        if (found.empty())
            continue;
        const QString table = found.front().text(u"name");
        // Both lists follow the columns in cid order, so the INSERT and the SELECT below name the
        // same columns in the same order.
        QStringList defs, names;
        for (const Row& c : db.query(QStringLiteral("SELECT name, type FROM pragma_table_info(?) ORDER BY cid"),
                                     {table})) {
            const QString name = c.text(u"name");
            const FieldDef* f = t.field(name);
            // A schema column is declared again from the schema, with its checks and without any
            // collation; a column the schema lacks keeps only its affinity, which drops any
            // collation its declared type carried.
            defs.append(f ? columnSql(*f) : quotedName(name) + affinityOf(c.text(u"type")));
            // A schema column takes the schema's spelling, so a file's "puljenr" becomes
            // "PuljeNr"; the SELECT from the old table still finds it, because SQLite column names
            // ignore case.
            names.append(f ? quoted(f->name) : quotedName(name));
        }
        // The file's own statements of the table's indexes and triggers, as
        // the engine parsed and stored them.
        const Rows companions = db.query(
            QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE type IN ('index', 'trigger') "
                           "AND tbl_name=? AND sql IS NOT NULL ORDER BY rowid"),
            {table});

        // The temporary name is built from the schema's name, so it is the same whatever spelling
        // the file used.
        const QString temp = QStringLiteral("\"kv_ny_%1\"").arg(QLatin1String(t.name));
        db.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(temp, defs.join(QStringLiteral(", "))));
        const QString cols = names.join(QStringLiteral(", "));
        // Copying rowid keeps each row's identity, which queries such as those on min(rowid) of
        // Versjon depend on.
        db.exec(QStringLiteral("INSERT INTO %1 (rowid, %2) SELECT rowid, %2 FROM %3 ORDER BY rowid")
                    .arg(temp, cols, quotedName(table)));
        // Dropping the table also drops its indexes and triggers, which is why their statements
        // were read beforehand.
        db.exec(QStringLiteral("DROP TABLE %1").arg(quotedName(table)));
        db.exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(temp, quoted(t.name)));
        // An index the schema knows is made again from the schema under its stored name. Every
        // other index, and every trigger, is made again from the file's own statement.
        for (const Row& c : companions) {
            const IndexDef* own = nullptr;
            for (const IndexDef& i : t.indexes)
                if (c.text(u"type") == QLatin1String("index") && sqliteIndexName(t, i) == c.text(u"name"))
                    own = &i;
            db.exec(own ? createIndexSql(t, *own) : c.text(u"sql"));
        }
    }
    db.exec(QStringLiteral("PRAGMA ignore_check_constraints=OFF"));
    db.exec(QStringLiteral("PRAGMA legacy_alter_table=OFF"));
}

// version is the layout number a file has once run has finished.
struct LayoutStep {
    int version;
    void (*run)(Database&);
};

// The steps that bring a file from one layout to the next, in order. A step
// is never changed once released: a new change is a new step.
const std::vector<LayoutStep>& layoutSteps()
{
    // The steps must stand in rising order of version: upgradeSchema runs them in vector order and
    // writes each number as it goes.
    static const std::vector<LayoutStep> steps{
        {1, rebuildWithoutColumnCollation},
    };
    return steps;
}

} // namespace

// The first field whose name matches without regard to case, or null when none does.
const FieldDef* TableDef::field(QStringView n) const
{
    for (const FieldDef& f : fields) {
        if (n.compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0)
            return &f;
    }
    return nullptr;
}

const std::vector<TableDef>& tournamentSchema()
{
    // Built on the first call only; the references handed out stay valid for the rest of the run.
    static const std::vector<TableDef> schema = makeSchema();
    return schema;
}

const TableDef& schemaTable(const char* name)
{
    // An exact, case-sensitive match, unlike TableDef::field.
    for (const TableDef& t : tournamentSchema())
        if (qstrcmp(t.name, name) == 0)
            return t;
    throw DbException(DbError::TableMissing, QStringLiteral("No table ") + QLatin1String(name));
}

QString createTableSql(const TableDef& table)
{
    QStringList cols;
    for (const FieldDef& f : table.fields)
        cols.append(columnSql(f));
    // Example: CupLag gives CREATE TABLE "CupLag" ("Nr" INTEGER …, "Lag" TEXT …, "CupPulje"
    // INTEGER …), with the columns in schema order.
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(quoted(table.name), cols.join(QStringLiteral(", ")));
}

QString addColumnSql(const TableDef& table, const FieldDef& field)
{
    return QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(quoted(table.name), columnSql(field));
}

QString sqliteIndexName(const TableDef& table, const IndexDef& index)
{
    // Index names are per file in SQLite: the table's name in front keeps them apart.
    return QLatin1String(table.name) + QLatin1Char('_') + QLatin1String(index.name);
}

QString createIndexSql(const TableDef& table, const IndexDef& index)
{
    QStringList cols;
    for (const char* f : index.fields)
        cols.append(quoted(f));
    // IF NOT EXISTS makes the statement do nothing when an index of that name is already there.
    return QStringLiteral("CREATE INDEX IF NOT EXISTS \"%1\" ON %2 (%3)")
        .arg(sqliteIndexName(table, index), quoted(table.name), cols.join(QStringLiteral(", ")));
}

void createSchema(Database& db)
{
    // CREATE TABLE fails on a table that is already present, so the file must not yet hold any of
    // these tables.
    for (const TableDef& t : tournamentSchema()) {
        db.exec(createTableSql(t));
        for (const IndexDef& i : t.indexes)
            db.exec(createIndexSql(t, i));
    }
    // A new file is written straight at CurrentLayout, so upgradeSchema later runs none of the
    // layout steps on it.
    db.exec(QStringLiteral("PRAGMA user_version=%1").arg(CurrentLayout));
}

int layoutVersion(const Database& db)
{
    // A file that never set user_version reads 0, so every layout step runs on it.
    return db.scalar(QStringLiteral("PRAGMA user_version")).toInt();
}

bool isTournamentFile(const Database& db)
{
    if (!db.hasTable(QStringLiteral("Versjon")))
        return false;
    // The column name is compared without regard to case, so a file's "DatabaseId" also counts.
    for (const Row& r : db.query(QStringLiteral("SELECT name FROM pragma_table_info('Versjon')"))) {
        if (r.text(u"name").compare(QLatin1String("DatabaseID"), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool upgradeSchema(Database& db)
{
    bool changed = false;
    // Read once. Each step is compared with the file's starting layout, not with the number the
    // previous step wrote.
    const int from = layoutVersion(db);
    for (const LayoutStep& step : layoutSteps()) {
        if (step.version <= from)
            continue;
        step.run(db);
        // The number is written after each step, so the file records the last step that ran.
        db.exec(QStringLiteral("PRAGMA user_version=%1").arg(step.version));
        changed = true;
    }
    // This stage runs on every call, also when no layout step ran. Column names are compared in
    // lower case, so "Puljenr" counts as PuljeNr.
    for (const TableDef& t : tournamentSchema()) {
        if (!db.hasTable(QLatin1String(t.name))) {
            db.exec(createTableSql(t));
            changed = true;
        } else {
            QSet<QString> have;
            for (const QString& c : db.columns(QLatin1String(t.name)))
                have.insert(c.toLower());
            for (const FieldDef& f : t.fields) {
                if (!have.contains(QString::fromLatin1(f.name).toLower())) {
                    // ADD COLUMN puts the column last, and the rows already in the table get NULL
                    // in it, which passes its check.
                    db.exec(addColumnSql(t, f));
                    changed = true;
                }
            }
        }
        for (const IndexDef& i : t.indexes) {
            // The index is looked up by its stored name, compared exactly, case included.
            const bool exists = db.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='index' AND name=?"),
                                          {sqliteIndexName(t, i)})
                                    .toInt() > 0;
            if (!exists) {
                db.exec(createIndexSql(t, i));
                changed = true;
            }
        }
    }
    // True when a step ran or when any table, column or index was added.
    return changed;
}

} // namespace kv
