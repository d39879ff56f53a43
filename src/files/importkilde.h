#pragma once

// The source of an import: another tournament's database or the federation's
// referee list. Our own files are SQLite; files of the Jet/Access format
// (.mdb-style, as the federation's lists and older tournaments come) are read read-only through
// libmdb (see settJetLeser). Every import is written once against this interface.

#include "database/database.h"

#include <QString>

#include <functional>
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

// The reader of Jet/Access files lives in a library of its own (it
// pulls in libmdb and glib); the program installs it at start-up with
// installerJetLeser() from files/jet/jetkilde.h. Without it such a file
// cannot be opened.
using JetLeser = std::function<std::unique_ptr<ImportKilde>(const QString& path)>;
void settJetLeser(JetLeser leser);

// Opens path read-only. Throws DbException: FileNotFound for a missing file,
// CannotOpen for a file of neither format or one that cannot be read.
std::unique_ptr<ImportKilde> apneImportKilde(const QString& path);

} // namespace kv
