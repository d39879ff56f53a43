/*
 * Opens the source of an import after checking the file's first bytes. SQLite files are wrapped in
 * a read-only SqliteKilde, Jet/Access files go to the reader installed with settJetLeser, and
 * anything else is refused with a DbException. The reader is kept in a function-local static, so
 * settJetLeser must run before apneImportKilde meets a Jet file. The path checks come first, so a
 * missing, non-regular or unreadable path is reported with its own cause before any byte is read.
 */
#include "files/importkilde.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <utility>

namespace kv {

namespace {

// Names of tables reach SQL text only when they are plain identifiers from the
// program itself; an import never names a table from a file.
bool erIdentifikator(const QString& s)
{
    // Built once. "Lag_2" matches, but "2Lag" and "Lag-2" do not, so no quote or space can reach
    // the SQL text.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(s).hasMatch();
}

class SqliteKilde : public ImportKilde {
public:
    explicit SqliteKilde(std::unique_ptr<Database> db) : m_db(std::move(db)) {}

    bool harTabell(const QString& tabell) const override { return m_db->hasTable(tabell); }

    QStringList tabeller() const override
    {
        QStringList out;
        // SQLite's own tables, whose names begin with "sqlite_", are left out.
        for (const Row& r : m_db->query(
                 QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%' "
                                "ORDER BY rowid")))
            out.append(r.text(u"name"));
        return out;
    }

    Rows rader(const QString& tabell) const override
    {
        // A name that fails either check gives TableMissing instead of an SQL error from the
        // query.
        if (!erIdentifikator(tabell) || !harTabell(tabell))
            throw DbException(DbError::TableMissing, QStringLiteral("Table not found: ") + tabell);
        return m_db->query(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(tabell));
    }

private:
    std::unique_ptr<Database> m_db;
};

// One reader is kept for the whole program; it stays empty until settJetLeser fills it.
JetLeser& jetLeser()
{
    static JetLeser leser;
    return leser;
}

} // namespace

void settJetLeser(JetLeser leser)
{
    jetLeser() = std::move(leser);
}

Filformat filformat(const QByteArray& header)
{
    if (header.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return Filformat::SQLite;
    // A Jet/Access file: bytes 4 to 19 of its first page name the format.
    if (header.size() >= 20 && header.mid(0, 4) == QByteArray("\x00\x01\x00\x00", 4)
        && (header.mid(4, 16) == QByteArray("Standard Jet DB\0", 16)
            || header.mid(4, 16) == QByteArray("Standard ACE DB\0", 16)))
        return Filformat::Jet;
    return Filformat::Ukjent;
}

Filformat filformatForFil(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return Filformat::Ukjent;
    // 32 bytes cover both checks in filformat: 16 for SQLite and 20 for Jet. A shorter file gives
    // Ukjent.
    return filformat(f.read(32));
}

std::unique_ptr<ImportKilde> apneImportKilde(const QString& path)
{
    const QFileInfo fi(path);
    if (path.isEmpty() || !fi.exists())
        throw DbException(DbError::FileNotFound, QStringLiteral("File not found: ") + path, DbCause::Unknown, path);
    if (!fi.isFile())
        throw DbException(DbError::CannotOpen, QStringLiteral("Not a file: ") + path, DbCause::NotADatabase, path);
    if (!fi.isReadable())
        throw DbException(DbError::CannotOpen, QStringLiteral("Cannot open: ") + path, DbCause::NoAccess, path);
    switch (filformatForFil(path)) {
    case Filformat::SQLite:
        // Opened read-only, so an import never writes to the source database.
        return std::make_unique<SqliteKilde>(Database::open(path, Database::Mode::ReadOnly));
    case Filformat::Jet:
        if (!jetLeser())
            throw DbException(DbError::CannotOpen, QStringLiteral("No reader for this format: ") + path, DbCause::Unknown,
                              path);
        // The reader may throw as well; the one from installerJetLeser does so for a file libmdb
        // cannot open.
        return jetLeser()(path);
    case Filformat::Ukjent:
        break;
    }
    throw DbException(DbError::CannotOpen, QStringLiteral("Not a database: ") + path, DbCause::NotADatabase, path);
}

} // namespace kv
