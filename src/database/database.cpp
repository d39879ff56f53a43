/*
 * Wraps an SQLite connection for the program: opening, creating and backing up database files,
 * running statements from a cache of prepared statements into Row values, and nesting transactions
 * as savepoints. Engine and file-system failures become a DbException carrying an error code and a
 * cause. The code comes from mapError, the cause from mapCause, and trueCause then looks at the
 * file again, because the system error seen after a failed write may belong to a later call. Each
 * connection gets the NORSK collation, so SQL built with norsk() sorts æ ø å after z.
 * createComplete builds a new file under a temporary name and renames it into place only after the
 * build's transaction has committed.
 */
#include "database/database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace kv {

namespace {

// Gives the cause an error implies on its own; it is used only when the thrower passed
// DbCause::Unknown. Any error not listed, such as a syntax error, keeps the cause Unknown.
DbCause causeOfError(DbError error)
{
    switch (error) {
    case DbError::FileNotFound: return DbCause::NotFound;
    case DbError::FolderMissing: return DbCause::FolderMissing;
    case DbError::DatabaseExists: return DbCause::Exists;
    case DbError::InUse: return DbCause::InUse;
    case DbError::DiskFull: return DbCause::DiskFull;
    case DbError::DiskIo: return DbCause::IoError;
    default: return DbCause::Unknown;
    }
}

} // namespace

// A cause given explicitly wins over the derived one. m_what holds the error's integer value, a
// colon and the message, encoded as UTF-8.
DbException::DbException(DbError error, QString message, DbCause cause, QString file)
    : m_error(error)
    , m_message(std::move(message))
    , m_cause(cause != DbCause::Unknown ? cause : causeOfError(error))
    , m_file(std::move(file))
    , m_what(QStringLiteral("%1: %2").arg(static_cast<int>(error)).arg(m_message).toUtf8())
{
}

// ---------------------------------------------------------------- Row

Row::Row(std::shared_ptr<const QStringList> columns, QVariantList values)
    : m_columns(std::move(columns))
    , m_values(std::move(values))
{
}

// Names match without regard to case, and the first match wins. A row with no column list reports
// every name as missing (-1).
int Row::indexOf(QStringView name) const
{
    if (!m_columns)
        return -1;
    for (int i = 0; i < m_columns->size(); ++i) {
        if (m_columns->at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// A name that is not among the columns throws FieldMissing instead of returning an empty value, so
// a misspelt field fails at once.
const QVariant& Row::value(QStringView name) const
{
    const int i = indexOf(name);
    if (i < 0)
        throw DbException(DbError::FieldMissing, QStringLiteral("Field not found: ") + name.toString());
    return m_values.at(i);
}

// Narrows toLong's 64-bit result with a plain cast, so null and unparsable text give 0 here too.
int Row::toInt(QStringView name) const
{
    return static_cast<int>(toLong(name));
}

// Null reads as 0. Text is trimmed and then parsed, so " 12 " gives 12 and "12a" gives 0. Every
// other type goes through QVariant's own conversion.
qint64 Row::toLong(QStringView name) const
{
    const QVariant& v = value(name);
    if (v.isNull())
        return 0;
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        const qint64 n = v.toString().trimmed().toLongLong(&ok);
        return ok ? n : 0;
    }
    return v.toLongLong();
}

// Null gives a null QString, which a caller can tell apart from an empty text stored in the field.
QString Row::text(QStringView name) const
{
    const QVariant& v = value(name);
    return v.isNull() ? QString() : v.toString();
}

// Any nonzero value counts as yes. That covers the -1 that bind writes for true and a 1 written by
// another tool.
bool Row::yes(QStringView name) const
{
    return toLong(name) != 0;
}

// ---------------------------------------------------------------- collation

namespace {

// Weight of a case-folded character in Norwegian order: æ ø å follow z, the
// German ä ö ü sort as æ ø y, and other accented letters sort with their base
// letter (é with e). Letters that share a weight differ in the second pass.
uint norskWeight(char32_t c)
{
    // Example: "zebra" sorts before "ære", because 'z' is lower than the weight 'z'+1 given to æ.
    switch (c) {
    case U'æ': case U'ä':
        return 'z' + 1;
    case U'ø': case U'ö':
        return 'z' + 2;
    case U'å':
        return 'z' + 3;
    case U'ü':
        return 'y';
    default:
        break;
    }
    // Every code point below U+00C0 is its own weight, which covers all of ASCII, so digits and
    // punctuation keep their code order.
    if (c < 0xC0)
        return c;
    // Form D splits é (U+00E9) into e plus a combining accent, so the first unit gives é the
    // weight of 'e'.
    const QString base = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_D);
    return base.isEmpty() ? c : base.at(0).unicode();
}

// This is SQLite's comparison callback; the unused first parameter is the user-data pointer. When
// both keys are pure ASCII it compares the bytes directly, without building QStrings. Any other
// byte sends both keys through UTF-8 decoding to compareNorsk.
int collateNorsk(void*, int n1, const void* p1, int n2, const void* p2)
{
    const auto* a = static_cast<const unsigned char*>(p1);
    const auto* b = static_cast<const unsigned char*>(p2);
    bool ascii = true;
    for (int i = 0; i < n1 && ascii; ++i)
        ascii = a[i] < 0x80;
    for (int i = 0; i < n2 && ascii; ++i)
        ascii = b[i] < 0x80;
    if (ascii) {
        const int n = std::min(n1, n2);
        for (int i = 0; i < n; ++i) {
            // Only A–Z are folded by adding 32, which matches case folding for ASCII. Example:
            // "Ab" against "aC" gives a = a, then b < c, so -1.
            const int ca = (a[i] >= 'A' && a[i] <= 'Z') ? a[i] + 32 : a[i];
            const int cb = (b[i] >= 'A' && b[i] <= 'Z') ? b[i] + 32 : b[i];
            if (ca != cb)
                return ca < cb ? -1 : 1;
        }
        // A prefix sorts first, so "ab" comes before "abc". Keys that differ only in case compare
        // equal, as they do in compareNorsk.
        return n1 == n2 ? 0 : (n1 < n2 ? -1 : 1);
    }
    return compareNorsk(QString::fromUtf8(reinterpret_cast<const char*>(a), n1),
                        QString::fromUtf8(reinterpret_cast<const char*>(b), n2));
}

} // namespace

// Case-folds both strings and compares them letter by letter by weight, then by length, and only
// then by raw code points. Accents therefore decide only between words that are otherwise equal.
// Example: "éa" against "eb" gives -1 from a < b, while "é" against "e" gives 1 from 0xE9 > 0x65.
int compareNorsk(QStringView a, QStringView b)
{
    const QList<uint> ua = a.toString().toCaseFolded().toUcs4();
    const QList<uint> ub = b.toString().toCaseFolded().toUcs4();
    const qsizetype n = std::min(ua.size(), ub.size());
    for (qsizetype i = 0; i < n; ++i) {
        const uint wa = norskWeight(ua[i]);
        const uint wb = norskWeight(ub[i]);
        if (wa != wb)
            return wa < wb ? -1 : 1;
    }
    // Example: "ost" sorts before "osten", because all the shared letters are equal.
    if (ua.size() != ub.size())
        return ua.size() < ub.size() ? -1 : 1;
    // Same letters but for accents: "e" before "é", and the two stay different.
    for (qsizetype i = 0; i < n; ++i) {
        if (ua[i] != ub[i])
            return ua[i] < ub[i] ? -1 : 1;
    }
    return 0;
}

// Appends the collation clause to an expression for ORDER BY or a comparison. Example:
// norsk(u"navn") gives "navn COLLATE NORSK".
QString norsk(QStringView expr)
{
    return expr.toString() + QStringLiteral(" COLLATE NORSK");
}

// Must run on each connection before any statement names NORSK, which the constructor ensures. The
// return code is not checked.
void registerNorskCollation(sqlite3* db)
{
    sqlite3_create_collation(db, "NORSK", SQLITE_UTF8, nullptr, collateNorsk);
}

// ---------------------------------------------------------------- Database

namespace {

// First looks at the primary code, the low byte of an extended code, for engine failures. Schema
// mistakes all share SQLITE_ERROR, so for those the message text decides.
DbError mapError(int rc, const QString& text)
{
    const int primary = rc & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        return DbError::InUse;
    if (primary == SQLITE_CANTOPEN || primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT
        || primary == SQLITE_READONLY || primary == SQLITE_PERM || primary == SQLITE_AUTH)
        return DbError::CannotOpen;
    if (primary == SQLITE_FULL)
        return DbError::DiskFull;
    if (primary == SQLITE_IOERR)
        return DbError::DiskIo;
    // This test compares the full extended code, so it only matches when the caller passed one. A
    // failed CHECK is sorted by the constraint name in the message: len_ gives TextTooLong and
    // i16_ gives NumericOverflow. Any other CHECK failure falls through to the text tests.
    if (rc == SQLITE_CONSTRAINT_CHECK) {
        if (text.contains(QLatin1String("len_")))
            return DbError::TextTooLong;
        if (text.contains(QLatin1String("i16_")))
            return DbError::NumericOverflow;
    }
    if (text.startsWith(QLatin1String("no such table")))
        return DbError::TableMissing;
    if (text.startsWith(QLatin1String("no such column")) || text.contains(QLatin1String("has no column named")))
        return DbError::FieldMissing;
    if (text.startsWith(QLatin1String("duplicate column name")))
        return DbError::FieldExists;
    // The column tests must come first, because their messages could also reach this broader
    // "already exists" match.
    if (text.contains(QLatin1String("already exists")))
        return DbError::TableExists;
    if (text.contains(QLatin1String("syntax error")) || text.contains(QLatin1String("unrecognized token")))
        return DbError::BadSqlText;
    return DbError::Other;
}

// The cause of an engine error; for a file that could not be opened, read or
// written, the operating system's error of the failed call tells it.
DbCause mapCause(int rc, int sysErrno)
{
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return DbCause::InUse;
    case SQLITE_FULL:
        return DbCause::DiskFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return DbCause::NoAccess;
    case SQLITE_NOTADB:
        return DbCause::NotADatabase;
    case SQLITE_CORRUPT:
        return DbCause::Damaged;
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
        // For these two codes the engine code alone does not say why the call failed, so errno
        // decides. Any other errno, including 0 when no system call failed, gives IoError.
        switch (sysErrno) {
        case EACCES:
        case EPERM:
        case EROFS:
            return DbCause::NoAccess;
        case ENOSPC:
        case EDQUOT:
            return DbCause::DiskFull;
        case ENOENT:
            return DbCause::NotFound;
        case ENAMETOOLONG:
            return DbCause::NameTooLong;
        default:
            return DbCause::IoError;
        }
    default:
        return DbCause::Unknown;
    }
}

// Set if any of the owner, group or other write bits is on.
constexpr auto anyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;

// A file or folder whose write permission is off counts as read-only for root
// too; one marked immutable refuses writing to everyone.
bool writable(const QFileInfo& fi)
{
    // Makes three tests: Qt's own check, at least one write bit in the mode, and the system's
    // answer from access(W_OK). The write-bit test is needed because root passes the other two
    // tests on a file with no write bits.
    return fi.isWritable() && (fi.permissions() & anyWrite)
           && ::access(QFile::encodeName(fi.absoluteFilePath()).constData(), W_OK) == 0;
}

// A folder without write permission takes no new file and no journal.
bool writableFolder(const QFileInfo& file)
{
    // Tests the folder that contains the file, not the file itself.
    return writable(QFileInfo(file.absolutePath()));
}

// Whether a write to the existing database file at path can be made: the file,
// its folder (for the journal) and a journal already there.
bool canWrite(const QString& path)
{
    // If a journal is already present it must be writable too, since SQLite rewrites it.
    const QFileInfo fi(path);
    if (!writable(fi) || !writableFolder(fi))
        return false;
    const QFileInfo journal(path + QStringLiteral("-journal"));
    return !journal.exists() || writable(journal);
}

// The operating system's error of a failed write is often that of a later
// call (a look for the journal that is not there): a file that still exists
// in its folder but can no longer be written was made read-only.
DbCause trueCause(DbCause cause, const QString& path)
{
    // Only IoError and NotFound are looked at again; any other cause, or an empty path, stands
    // unchanged.
    if (path.isEmpty() || (cause != DbCause::IoError && cause != DbCause::NotFound))
        return cause;
    const QFileInfo fi(path);
    // Example: a file made read-only after it was opened fails a write with IOERR, and the errno
    // left by the journal probe gives NotFound. The file still exists and canWrite is false, so
    // the cause becomes NoAccess.
    if (fi.exists() && !canWrite(path))
        return DbCause::NoAccess;
    return cause;
}

// The error of the last call on db (the file at path), which failed with rc.
DbException engineError(sqlite3* db, int rc, const QString& text, const QString& path = {})
{
    // db is null when opening failed before a handle was allocated. errno then counts as 0, which
    // gives IoError for CANTOPEN and IOERR.
    const int sysErrno = db ? sqlite3_system_errno(db) : 0;
    return DbException(mapError(rc, text), text, trueCause(mapCause(rc, sysErrno), path), path);
}

// The rollback journal, the write-ahead log and its shared-memory file.
constexpr const char* companions[] = {"-journal", "-wal", "-shm"};

// A temporary database and the files SQLite keeps beside it.
void removeWithCompanions(const QString& path)
{
    // Failed removals are ignored here; anyLeft checks afterwards whether anything remains.
    for (const char* suffix : companions)
        QFile::remove(path + QLatin1String(suffix));
    QFile::remove(path);
}

// Whether anything of a temporary database is left: a journal left beside a
// new file of the same name would be played back into it.
bool anyLeft(const QString& path)
{
    for (const char* suffix : companions)
        if (QFileInfo::exists(path + QLatin1String(suffix)))
            return true;
    return QFileInfo::exists(path);
}

} // namespace

// The object owns db from here on, and the destructor closes it.
Database::Database(sqlite3* db, QString path, bool readOnly)
    : m_db(db)
    , m_path(std::move(path))
    , m_readOnly(readOnly)
{
    registerNorskCollation(m_db);
    // A locked file is retried for up to 200 ms before the engine gives up with BUSY, which
    // mapError reports as InUse.
    sqlite3_busy_timeout(m_db, 200);
    // Files come from other people too (imports, files sent by mail): the
    // triggers and views a file carries may not call functions with side
    // effects, and no statement may write the schema's own tables.
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
}

Database::~Database()
{
    // Cached statements must be finalized, otherwise close_v2 only defers the close.
    for (sqlite3_stmt* st : std::as_const(m_statements))
        sqlite3_finalize(st);
    sqlite3_close_v2(m_db);
}

// Checks the file before SQLite touches it, so each cause is exact: a missing file gives NotFound,
// a folder gives NotADatabase, and an unreadable file gives NoAccess.
std::unique_ptr<Database> Database::open(const QString& path, Mode mode)
{
    const QFileInfo fi(path);
    if (path.isEmpty() || !fi.exists())
        throw DbException(DbError::FileNotFound, QStringLiteral("File not found: ") + path, DbCause::NotFound, path);
    if (!fi.isFile())
        throw DbException(DbError::CannotOpen, QStringLiteral("Not a file: ") + path, DbCause::NotADatabase, path);
    if (!fi.isReadable())
        throw DbException(DbError::CannotOpen, QStringLiteral("Cannot open: ") + path, DbCause::NoAccess, path);
    const bool readOnly = mode == Mode::ReadOnly;
    // A file without write permission is read-only, for root too.
    if (!readOnly && (!fi.isWritable() || !(fi.permissions() & anyWrite)))
        throw DbException(DbError::CannotOpen, QStringLiteral("The file is read-only: ") + path, DbCause::NoAccess, path);
    // Every change needs a journal beside the file.
    if (!readOnly && !writableFolder(fi))
        throw DbException(DbError::CannotOpen, QStringLiteral("The folder is read-only: ") + fi.absolutePath(),
                          DbCause::NoAccess, path);

    sqlite3* db = nullptr;
    // NOMUTEX makes the connection do no locking of its own, so it must not be used from two
    // threads at once.
    const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr);
    // A failed open can still allocate a handle, so the handle is closed before throwing. The
    // error is always CannotOpen, and the cause comes from the engine and the file checks.
    if (rc != SQLITE_OK) {
        const QString msg = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
        const DbException e = engineError(db, rc, msg);
        sqlite3_close_v2(db);
        throw DbException(DbError::CannotOpen, msg, trueCause(e.cause(), path), path);
    }
    // The unique_ptr owns the connection from here, so a throw from the probes below closes it.
    std::unique_ptr<Database> d(new Database(db, path, readOnly));
    // SQLite reads lazily: make it read the header now, so that a file of
    // another format fails here rather than half-way through a command.
    d->query(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    if (!readOnly) {
        // A file that another program holds locked is "in use".
        d->plain("BEGIN IMMEDIATE");
        d->plain("ROLLBACK");
    }
    return d;
}

std::unique_ptr<Database> Database::create(const QString& path)
{
    // Anything already at the path refuses the create, and so does a missing or read-only folder.
    const QFileInfo fi(path);
    if (fi.exists())
        throw DbException(DbError::DatabaseExists, QStringLiteral("Database exists: ") + path, DbCause::Exists, path);
    if (!fi.absoluteDir().exists())
        throw DbException(DbError::FolderMissing, QStringLiteral("Folder not found: ") + fi.absolutePath(), DbCause::FolderMissing, path);
    if (!writableFolder(fi))
        throw DbException(DbError::CannotOpen, QStringLiteral("The folder is read-only: ") + fi.absolutePath(),
                          DbCause::NoAccess, path);
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString msg = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
        const DbException e = engineError(db, rc, msg);
        sqlite3_close_v2(db);
        throw DbException(DbError::CannotOpen, msg, trueCause(e.cause(), path), path);
    }
    std::unique_ptr<Database> d(new Database(db, path, false));
    // The page size only takes effect while the file is still empty, so it is set before anything
    // is written.
    d->plain("PRAGMA page_size=4096");
    return d;
}

// Example: "/data/liga.db" gives "/data/.liga.db.ny", a hidden name in the same folder as the
// target.
QString Database::temporaryPath(const QString& path)
{
    const QFileInfo fi(path);
    return fi.absolutePath() + QStringLiteral("/.") + fi.fileName() + QStringLiteral(".ny");
}

std::unique_ptr<Database> Database::createComplete(const QString& path, const std::function<void(Database&)>& build)
{
    const QFileInfo fi(path);
    // isSymLink also catches a dangling link, for which exists() reports false.
    if (fi.exists() || fi.isSymLink())
        throw DbException(DbError::DatabaseExists, QStringLiteral("Database exists: ") + path, DbCause::Exists, path);
    if (!fi.absoluteDir().exists())
        throw DbException(DbError::FolderMissing, QStringLiteral("Folder not found: ") + fi.absolutePath(), DbCause::FolderMissing, path);
    if (!writableFolder(fi))
        throw DbException(DbError::CannotOpen, QStringLiteral("The folder is read-only: ") + fi.absolutePath(),
                          DbCause::NoAccess, path);
    const QString temp = temporaryPath(path);
    // What an interrupted run left is never a database of ours.
    removeWithCompanions(temp);
    // If any leftover could not be removed, the create is refused rather than building on top of
    // it.
    if (anyLeft(temp))
        throw DbException(DbError::CannotOpen, QStringLiteral("Cannot remove: ") + temp, DbCause::NoAccess, path);
    {
        // The inner scope closes the temporary connection before the rename.
        std::unique_ptr<Database> db = create(temp);
        try {
            // The whole build runs in one transaction. On any exception the connection is dropped
            // first so its files are closed, then the files are removed and the exception is
            // rethrown.
            db->transaction([&] { build(*db); });
        } catch (...) {
            db.reset();
            removeWithCompanions(temp);
            throw;
        }
    }
    // The rename never replaces a file that appeared meanwhile.
    if (!QFile::rename(temp, path)) {
        // After a failed rename, a file now present at path is reported as Exists; any other
        // failure is reported as an I/O error.
        removeWithCompanions(temp);
        if (QFileInfo::exists(path))
            throw DbException(DbError::DatabaseExists, QStringLiteral("Database exists: ") + path, DbCause::Exists, path);
        throw DbException(DbError::CannotOpen, QStringLiteral("Cannot rename into place: ") + path, DbCause::IoError, path);
    }
    // The finished file is opened anew, so it goes through all of open's checks and probes.
    return open(path);
}

// Runs SQL text without the statement cache or parameters. The message comes from SQLite, or is
// the generic text for the code when SQLite gave none.
void Database::plain(const char* sql)
{
    char* err = nullptr;
    const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        const QString text = QString::fromUtf8(err ? err : sqlite3_errstr(rc));
        sqlite3_free(err);
        throw engineError(m_db, rc, text, m_path);
    }
}

// The destination must not exist yet. The exceptions thrown here carry no file path.
void Database::backupTo(const QString& path) const
{
    if (QFileInfo::exists(path))
        throw DbException(DbError::DatabaseExists, QStringLiteral("Database exists: ") + path);
    if (!QFileInfo(path).absoluteDir().exists())
        throw DbException(DbError::FolderMissing, QStringLiteral("Folder not found: ") + QFileInfo(path).absolutePath());
    if (!writableFolder(QFileInfo(path)))
        throw DbException(DbError::CannotOpen, QStringLiteral("The folder is read-only: ") + QFileInfo(path).absolutePath(),
                          DbCause::NoAccess);
    sqlite3* dest = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &dest,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup* b = sqlite3_backup_init(dest, "main", m_db, "main");
        if (b) {
            // -1 copies every page in one step, and SQLITE_DONE means the copy is complete.
            rc = sqlite3_backup_step(b, -1);
            if (rc == SQLITE_DONE)
                rc = SQLITE_OK;
            // finish is always called so the backup object is freed, but its code counts only when
            // the step itself succeeded.
            const int fin = sqlite3_backup_finish(b);
            if (rc == SQLITE_OK)
                rc = fin;
        } else {
            // When init fails, the reason is left on the destination connection.
            rc = sqlite3_extended_errcode(dest);
        }
    }
    // If the open failed, dest may be null, so the generic text for the code is used.
    const QString text = QString::fromUtf8(dest && rc != SQLITE_OK ? sqlite3_errmsg(dest) : sqlite3_errstr(rc));
    const DbCause cause = rc != SQLITE_OK ? engineError(dest, rc, text).cause() : DbCause::Unknown;
    const int closeRc = sqlite3_close_v2(dest);
    if (rc == SQLITE_OK)
        rc = closeRc;
    if (rc != SQLITE_OK) {
        // A partly written copy and its journal are removed before the error is thrown.
        QFile::remove(path);
        QFile::remove(path + QStringLiteral("-journal"));
        throw DbException(mapError(rc, text), text + QStringLiteral(": ") + path,
                          cause != DbCause::Unknown ? cause : mapCause(rc, 0));
    }
}

// Always throws. The extended code is preferred, because mapError tells CHECK failures apart only
// by that code.
void Database::fail(int rc, const QString& sql) const
{
    const int ext = sqlite3_extended_errcode(m_db);
    const QString text = QString::fromUtf8(sqlite3_errmsg(m_db));
    Q_UNUSED(sql);
    throw engineError(m_db, ext ? ext : rc, text, m_path);
}

// The cache is keyed by the exact SQL text. A hit is reset and its bindings cleared, so the caller
// always gets a fresh statement. A statement that fails to prepare is never cached, and cached
// statements stay until the destructor.
sqlite3_stmt* Database::prepare(const QString& sql) const
{
    auto it = m_statements.constFind(sql);
    if (it != m_statements.constEnd()) {
        sqlite3_reset(*it);
        sqlite3_clear_bindings(*it);
        return *it;
    }
    sqlite3_stmt* st = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    const int rc = sqlite3_prepare_v3(m_db, utf8.constData(), utf8.size(), SQLITE_PREPARE_PERSISTENT, &st, nullptr);
    if (rc != SQLITE_OK)
        fail(rc, sql);
    m_statements.insert(sql, st);
    return st;
}

void Database::bind(sqlite3_stmt* st, const QVariantList& params) const
{
    // The number of values must match the number of placeholders exactly; otherwise BadSqlText is
    // thrown before anything is bound.
    const int expected = sqlite3_bind_parameter_count(st);
    if (expected != params.size())
        throw DbException(DbError::BadSqlText,
                          QStringLiteral("%1 values for %2 parameters").arg(params.size()).arg(expected));
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& v = params.at(i);
        const int n = i + 1;
        int rc = SQLITE_OK;
        if (v.isNull()) {
            rc = sqlite3_bind_null(st, n);
        } else {
            switch (v.typeId()) {
            case QMetaType::Bool:
                // True is stored as -1 and false as 0.
                rc = sqlite3_bind_int(st, n, v.toBool() ? -1 : 0);
                break;
            // Every integer type is bound as a 64-bit integer.
            case QMetaType::Int: case QMetaType::UInt: case QMetaType::Short: case QMetaType::UShort:
            case QMetaType::Long: case QMetaType::LongLong: case QMetaType::ULongLong: case QMetaType::Char:
            case QMetaType::SChar: case QMetaType::UChar:
                rc = sqlite3_bind_int64(st, n, v.toLongLong());
                break;
            case QMetaType::Double: case QMetaType::Float:
                rc = sqlite3_bind_double(st, n, v.toDouble());
                break;
            case QMetaType::QByteArray: {
                const QByteArray b = v.toByteArray();
                rc = sqlite3_bind_blob(st, n, b.constData(), b.size(), SQLITE_TRANSIENT);
                break;
            }
            // Any other type, QString included, is bound as its toString text. SQLITE_TRANSIENT
            // makes SQLite copy the bytes, which is needed because b is a local.
            default: {
                const QByteArray b = v.toString().toUtf8();
                rc = sqlite3_bind_text(st, n, b.constData(), b.size(), SQLITE_TRANSIENT);
                break;
            }
            }
        }
        if (rc != SQLITE_OK)
            fail(rc);
    }
}

// Steps through every row before returning, then resets the cached statement so it holds no read
// lock.
Rows Database::query(const QString& sql, const QVariantList& params) const
{
    sqlite3_stmt* st = prepare(sql);
    bind(st, params);
    Rows rows;
    int ncol = 0;
    std::shared_ptr<QStringList> columns;
    for (;;) {
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW) {
            const int ext = sqlite3_extended_errcode(m_db);
            const QString text = QString::fromUtf8(sqlite3_errmsg(m_db));
            // The statement is reset before throwing so that it is not left half-run in the cache.
            sqlite3_reset(st);
            throw engineError(m_db, ext ? ext : rc, text, m_path);
        }
        if (!columns) {
            // Read the names after the first step: a kept statement is prepared
            // again there when a table has gained a field since ("SELECT *").
            ncol = sqlite3_column_count(st);
            columns = std::make_shared<QStringList>();
            columns->reserve(ncol);
            for (int c = 0; c < ncol; ++c)
                columns->append(QString::fromUtf8(sqlite3_column_name(st, c)));
        }
        QVariantList values;
        values.reserve(ncol);
        for (int c = 0; c < ncol; ++c) {
            switch (sqlite3_column_type(st, c)) {
            case SQLITE_INTEGER:
                // Integers become qlonglong, which Row::toLong reads through toLongLong.
                values.append(QVariant::fromValue<qlonglong>(sqlite3_column_int64(st, c)));
                break;
            case SQLITE_FLOAT:
                values.append(sqlite3_column_double(st, c));
                break;
            case SQLITE_TEXT:
                values.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                                sqlite3_column_bytes(st, c)));
                break;
            case SQLITE_BLOB:
                values.append(QByteArray(static_cast<const char*>(sqlite3_column_blob(st, c)),
                                         sqlite3_column_bytes(st, c)));
                break;
            default:
                // NULL becomes an invalid QVariant, which Row's isNull tests treat as null.
                values.append(QVariant());
            }
        }
        // All rows of one result share a single column list.
        rows.emplace_back(columns, std::move(values));
    }
    sqlite3_reset(st);
    return rows;
}

Row Database::one(const QString& sql, const QVariantList& params) const
{
    // Throws NoCurrentRecord when the query returns no rows.
    auto r = first(sql, params);
    if (!r)
        throw DbException(DbError::NoCurrentRecord, QStringLiteral("No current record."), DbCause::Unknown, m_path);
    return *r;
}

std::optional<Row> Database::first(const QString& sql, const QVariantList& params) const
{
    // The whole result is read even though only the first row is kept.
    Rows rows = query(sql, params);
    if (rows.empty())
        return std::nullopt;
    return std::move(rows.front());
}

QVariant Database::scalar(const QString& sql, const QVariantList& params) const
{
    // Uses the first column of the first row. With no row or no column it returns an invalid
    // QVariant, which toInt reads as 0.
    auto r = first(sql, params);
    return r && r->size() > 0 ? r->at(0) : QVariant();
}

void Database::checkWritable() const
{
    // Catches a file made read-only after it was opened. The check is skipped on a read-only
    // connection and for a file that no longer exists, whose error the engine then reports.
    if (!m_readOnly && QFileInfo::exists(m_path) && !canWrite(m_path))
        throw DbException(DbError::CannotOpen, QStringLiteral("The file is read-only: ") + m_path, DbCause::NoAccess,
                          m_path);
}

int Database::exec(const QString& sql, const QVariantList& params)
{
    sqlite3_stmt* st = prepare(sql);
    // A write of its own (outside a transaction) is checked here; one inside a
    // transaction was checked when the transaction began.
    if (m_depth == 0 && !sqlite3_stmt_readonly(st))
        checkWritable();
    bind(st, params);
    int rc;
    // Rows returned by the statement are stepped through and thrown away.
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        const int ext = sqlite3_extended_errcode(m_db);
        const QString text = QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_reset(st);
        throw engineError(m_db, ext, text, m_path);
    }
    sqlite3_reset(st);
    // Counts the rows changed by the latest completed INSERT, UPDATE or DELETE on this connection.
    return sqlite3_changes(m_db);
}

qint64 Database::lastInsertRowId() const
{
    // Returns the rowid of the latest insert on this connection, or 0 if there was none.
    return sqlite3_last_insert_rowid(m_db);
}

void Database::quickCheck() const
{
    // The check also tells rows that break a rule of their table (a text
    // longer than its field, written by a tool that ignored the rules): the
    // program reads those as they are, they are no damage to the file.
    static const QLatin1String regelbrudd[] = {QLatin1String("CHECK constraint failed"),
                                               QLatin1String("NULL value in "), QLatin1String("TEXT value in "),
                                               QLatin1String("NUMERIC value in "), QLatin1String("INTEGER value in "),
                                               QLatin1String("REAL value in "), QLatin1String("BLOB value in ")};
    // Collects every finding from the check except the rule breaks listed above.
    QStringList befunn;
    try {
        for (const Row& r : query(QStringLiteral("PRAGMA quick_check"))) {
            const QString linje = r.at(0).toString();
            if (std::none_of(std::begin(regelbrudd), std::end(regelbrudd),
                             [&](QLatin1String p) { return linje.startsWith(p); }))
                befunn.append(linje);
        }
        // If every line was a rule break, the file counts as "ok".
        if (befunn.isEmpty())
            befunn.append(QStringLiteral("ok"));
    } catch (const DbException& e) {
        // A check that fails because the file is damaged or is not a database becomes the finding
        // itself; any other error, such as a busy file, passes on.
        if (e.cause() != DbCause::Damaged && e.cause() != DbCause::NotADatabase)
            throw;
        befunn = QStringList{e.message()};
    }
    // Any finding other than the single "ok" throws Damaged, with the findings joined into the
    // message.
    if (befunn != QStringList{QStringLiteral("ok")})
        throw DbException(DbError::CannotOpen, QStringLiteral("The file is damaged: ") + befunn.join(QLatin1String("; ")),
                          DbCause::Damaged, m_path);
}

bool Database::hasTable(const QString& table) const
{
    // The table name is matched without regard to case, as SQLite matches table names.
    return scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE"),
                  {table}).toInt() > 0;
}

QStringList Database::columns(const QString& table) const
{
    QStringList out;
    // A table that does not exist gives an empty list.
    for (const Row& r : query(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table}))
        out.append(r.text(u"name"));
    return out;
}

void Database::begin()
{
    // The outermost level checks the file and takes the write lock at once. Inner levels are
    // savepoints named after the depth: at depth 1 the savepoint is kv1, at depth 2 it is kv2.
    if (m_depth == 0) {
        checkWritable();
        plain("BEGIN IMMEDIATE");
    }
    else
        plain(QStringLiteral("SAVEPOINT kv%1").arg(m_depth).toUtf8().constData());
    ++m_depth;
}

void Database::commit()
{
    // The level stays open until the commit succeeds: a failed COMMIT (the file
    // busy) leaves the transaction to the rollback that follows.
    if (m_depth == 1)
        plain("COMMIT");
    else
        plain(QStringLiteral("RELEASE kv%1").arg(m_depth - 1).toUtf8().constData());
    --m_depth;
}

void Database::rollback()
{
    // The depth is lowered first, so the level counts as closed even if the rollback fails.
    // ROLLBACK TO keeps the savepoint open, which is why RELEASE follows it. Example: from depth 2
    // it rolls back to kv1 and then releases kv1.
    --m_depth;
    try {
        if (m_depth == 0) {
            plain("ROLLBACK");
        } else {
            const QByteArray n = QByteArray::number(m_depth);
            plain(("ROLLBACK TO kv" + n).constData());
            plain(("RELEASE kv" + n).constData());
        }
    } catch (const DbException&) {
        // SQLite may already have rolled back on its own (e.g. after a full disk).
    }
}

} // namespace kv
