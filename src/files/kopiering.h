#pragma once

// Saving the open tournament under another name.

#include <QString>

namespace kv {

struct AppState;
class MessageService;

// Copies the open tournament database into state.Katalog under navn (".bcd"
// added when it has no extension) and makes the copy the open tournament. The
// copy is taken with SQLite's backup API, which is safe while the file is open.
// An existing file is never overwritten. On failure the tournament of before
// stays open under its own name. Returns whether the copy was made.
bool Kopier_Turnering(AppState& state, MessageService& msg, const QString& navn);

} // namespace kv
