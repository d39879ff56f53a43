#pragma once

// The tables of a tournament database, as data: creation, upgrade of older files
// and the imports all read this one description.

#include <QString>
#include <QStringList>

#include <vector>

namespace kv {

class Database;

enum class FieldType { Int16, YesNo, Text, Memo, Date };

struct FieldDef {
    const char* name;
    FieldType type;
    int size = 0; // greatest length of a text
};

struct IndexDef {
    const char* name;
    std::vector<const char*> fields;
};

struct TableDef {
    const char* name;
    std::vector<FieldDef> fields;
    std::vector<IndexDef> indexes;

    const FieldDef* field(QStringView name) const;
};

constexpr int CurrentDatabaseId = 23;
// The layout of the file, kept in PRAGMA user_version (DatabaseID stays 23).
// 0: text columns declared with the collation NORSK; 1: no collation on columns.
constexpr int CurrentLayout = 1;

const std::vector<TableDef>& tournamentSchema();
// The table of the schema called name; a name it does not hold throws a
// DbException (TableMissing).
const TableDef& schemaTable(const char* name);

// The SQL that makes a table, a missing column or an index. Every name in it
// comes from the schema above, never from input.
QString createTableSql(const TableDef& table);
QString addColumnSql(const TableDef& table, const FieldDef& field);
QString createIndexSql(const TableDef& table, const IndexDef& index);
QString sqliteIndexName(const TableDef& table, const IndexDef& index);

// Makes every table of the schema in an empty database, of the current layout.
void createSchema(Database& db);
// The layout number of the file (PRAGMA user_version).
int layoutVersion(const Database& db);
// Whether the file shows itself a tournament: a table Versjon with the
// tournament's fields, at least DatabaseID.
bool isTournamentFile(const Database& db);
// Runs each layout step the file has not had yet (each once, recording its
// number), then adds every table, field and index that the file lacks; rows
// and their rowids are kept. Returns true when anything changed. The caller
// provides the transaction.
bool upgradeSchema(Database& db);

} // namespace kv
