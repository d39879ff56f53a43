#pragma once

// Saving the open tournament under another name.

#include <QString>

namespace kv {

struct AppState;
class MessageService;
class Database;

// Copies the open tournament database into state.Katalog under navn (".bcd"
// added when it has no extension) and makes the copy the open tournament. The
// copy is taken with SQLite's backup API, which is safe while the file is open.
// An existing file is never overwritten. On failure the tournament of before
// stays open under its own name. Returns whether the copy was made.
bool Kopier_Turnering(AppState& state, MessageService& msg, const QString& navn);

// The whole database db written to a new file at path; nothing is left at path
// when it fails. Returns the SQLite result code (SQLITE_OK on success).
int kopierDatabase(const Database& db, const QString& path);

} // namespace kv
