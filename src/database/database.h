#pragma once

// A thin layer over SQLite that gives the rest of the program what it needs of a
// tournament database: rows in the order written, bound parameters only, the
// engine errors that callers handle by number, and all-or-nothing transactions.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace kv {

// The error numbers are those the windows react to; keep them stable.
enum class DbError : int {
    None = 0,
    TableExists = 3010,
    NoCurrentRecord = 3021,
    FileNotFound = 3024,
    DiskFull = 3026,
    DiskIo = 3043,
    FolderMissing = 3044,
    CannotOpen = 3051,
    FieldMissing = 3061,
    BadSqlText = 3075,
    TableMissing = 3078,
    TextTooLong = 3163,
    FieldExists = 3191,
    InUse = 3196,
    DatabaseExists = 3204,
    ItemNotFound = 3265,
    NumericOverflow = 3349,
    Other = -1,
};

// What lies behind a failure, as far as the layer can tell, so that the user
// can be told the cause in words of the program rather than the engine's.
enum class DbCause {
    Unknown,
    NotFound,      // the file does not exist
    FolderMissing, // its folder does not exist
    Exists,        // a file of that name exists already
    NoAccess,      // the file or its folder may not be written (read-only, no permission)
    DiskFull,
    InUse,         // another program holds the file
    NotADatabase,  // the file is of another kind
    Damaged,       // the file is a database, but damaged
    IoError,       // the disk failed to read or write
    NameTooLong,   // the file's name (or its path) is longer than the file system takes
};

class DbException : public std::exception {
public:
    // Without a cause, the cause follows from the error where it can. file is
    // the database file the failure happened on, where the layer knows it.
    DbException(DbError error, QString message, DbCause cause = DbCause::Unknown, QString file = {});
    DbError error() const { return m_error; }
    int number() const { return static_cast<int>(m_error); }
    const QString& message() const { return m_message; }
    DbCause cause() const { return m_cause; }
    const QString& file() const { return m_file; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    DbError m_error;
    QString m_message;
    DbCause m_cause;
    QString m_file;
    QByteArray m_what;
};

// One row of a result. Field names are looked up without regard to case, as the
// callers spell them in several ways ("PuljeNr", "Puljenr").
class Row {
public:
    Row() = default;
    Row(std::shared_ptr<const QStringList> columns, QVariantList values);

    bool has(QStringView name) const { return indexOf(name) >= 0; }
    // Throws DbError::FieldMissing for a field the row does not have.
    const QVariant& value(QStringView name) const;
    const QVariant& at(int i) const { return m_values.at(i); }
    int size() const { return m_values.size(); }
    const QStringList& columns() const { return *m_columns; }
    const QVariantList& values() const { return m_values; }

    bool isNull(QStringView name) const { return value(name).isNull(); }
    // Null reads as 0, the empty text or no.
    int toInt(QStringView name) const;
    qint64 toLong(QStringView name) const;
    QString text(QStringView name) const;
    bool yes(QStringView name) const; // stored as -1/0; anything non-zero is yes

private:
    int indexOf(QStringView name) const;
    std::shared_ptr<const QStringList> m_columns;
    QVariantList m_values;
};

using Rows = std::vector<Row>;

class Database {
public:
    enum class Mode { ReadWrite, ReadOnly };

    // Opens an existing file; never creates one. A missing file is FileNotFound,
    // an unreadable or foreign file CannotOpen, a locked one InUse; for
    // writing, a read-only file or one in a folder that may not be written
    // (no journal could be made) is CannotOpen too. Each carries its cause.
    static std::unique_ptr<Database> open(const QString& path, Mode mode = Mode::ReadWrite);
    // Creates a new, empty file. An existing file is DatabaseExists, a missing
    // folder FolderMissing.
    static std::unique_ptr<Database> create(const QString& path);
    // Creates a new file at path whose whole content build writes (in one
    // transaction). The file is built under a temporary name in the same
    // folder and renamed into place only when complete, so that an interrupted
    // run never leaves a half-made file under path; a temporary left behind
    // by such a run is removed first. Errors as create(); a failed build
    // leaves nothing behind. Returns the complete file, opened.
    static std::unique_ptr<Database> createComplete(const QString& path, const std::function<void(Database&)>& build);
    // The temporary name createComplete builds path under.
    static QString temporaryPath(const QString& path);

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const QString& path() const { return m_path; }
    bool readOnly() const { return m_readOnly; }

    // Every value reaches SQLite as a bound parameter. A bool is bound as -1/0.
    Rows query(const QString& sql, const QVariantList& params = {}) const;
    // The first row; NoCurrentRecord when there is none.
    Row one(const QString& sql, const QVariantList& params = {}) const;
    std::optional<Row> first(const QString& sql, const QVariantList& params = {}) const;
    // The first column of the first row, or a null value.
    QVariant scalar(const QString& sql, const QVariantList& params = {}) const;
    // Runs a statement; returns the number of rows changed.
    int exec(const QString& sql, const QVariantList& params = {});
    qint64 lastInsertRowId() const;

    // SQLite's quick check of the whole file: a file that fails it (or cannot
    // even be read so far) throws CannotOpen with the cause Damaged. Reads only.
    void quickCheck() const;

    bool hasTable(const QString& table) const;
    QStringList columns(const QString& table) const;

    // Runs fn inside a transaction (a savepoint when nested): everything fn
    // writes lands, or nothing does when it throws.
    template <typename Fn>
    decltype(auto) transaction(Fn&& fn)
    {
        begin();
        try {
            if constexpr (std::is_void_v<decltype(fn())>) {
                fn();
                commit();
            } else {
                decltype(auto) r = fn();
                commit();
                return r;
            }
        } catch (...) {
            rollback();
            throw;
        }
    }
    bool inTransaction() const { return m_depth > 0; }

    // Writes a complete copy of the database to a new file at path (SQLite's
    // backup). Throws DbException (an existing file is DatabaseExists, a
    // folder that may not be written CannotOpen); a failed copy leaves no
    // file behind.
    void backupTo(const QString& path) const;

private:
    Database(sqlite3* db, QString path, bool readOnly);
    sqlite3_stmt* prepare(const QString& sql) const;
    void bind(sqlite3_stmt* st, const QVariantList& params) const;
    [[noreturn]] void fail(int rc, const QString& sql = {}) const;
    // Throws NoAccess when the file, or the journal a write makes beside it,
    // can no longer be written (made read-only while the program works), so
    // that a write fails before it begins rather than half-way on the disk.
    void checkWritable() const;
    void begin();
    void commit();
    void rollback();
    void plain(const char* sql);

    sqlite3* m_db = nullptr;
    QString m_path;
    bool m_readOnly = false;
    int m_depth = 0;
    mutable QHash<QString, sqlite3_stmt*> m_statements;
};

// The program's collation in SQL. The columns of a tournament file carry no
// collation (so that any SQLite tool can read the file); every query of the
// program that compares or orders a text says it, through this helper:
// "WHERE " + norsk(u"Lag") + "=?", "ORDER BY " + norsk(u"Lag").
QString norsk(QStringView expr);

// Registers the collation NORSK on a connection: letters compare without regard
// to case (æ ø å included), in Norwegian order (… z æ ø å).
void registerNorskCollation(sqlite3* db);
int compareNorsk(QStringView a, QStringView b);

} // namespace kv
