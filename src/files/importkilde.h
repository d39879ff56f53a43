#pragma once

// The source of an import: another tournament's database or the federation's
// referee list. Our own files are SQLite; files of the older engine (Jet, as
// the federation and the older program wrote them) are read read-only through
// libmdb. Every import is written once against this interface.

#include "database/database.h"

#include <QString>

#include <memory>

namespace kv {

enum class Filformat { SQLite, Jet, Ukjent };

// Tells the formats apart by the file's first bytes.
Filformat filformat(const QByteArray& header);
Filformat filformatForFil(const QString& path);

class ImportKilde {
public:
    virtual ~ImportKilde() = default;
    // Table names compare without regard to case.
    virtual bool harTabell(const QString& tabell) const = 0;
    // Every row of a table in the order the file gives them; fields are read by
    // name without regard to case, as Row does. A yes/no field reads as a bool.
    // Throws DbException (TableMissing, or the file's read error).
    virtual Rows rader(const QString& tabell) const = 0;
    virtual QStringList tabeller() const = 0;
};

// Opens path read-only. Throws DbException: FileNotFound for a missing file,
// CannotOpen for a file of neither format or one that cannot be read.
std::unique_ptr<ImportKilde> apneImportKilde(const QString& path);

} // namespace kv
