#pragma once

// What the open-file window does with the chosen file, apart from its windows.

#include <QString>

namespace kv {

struct AppState;
class MessageService;

// A file whose only attributes are read-only (and the archive mark, which this
// platform does not keep) is made writable again; a hidden file keeps its
// attributes. Nothing happens to a missing file.
void fjernSkrivebeskyttelse(const QString& path);

// Opens the tournament named by state.Katalog and state.Filnavn: a ".BCA" file
// is converted first, a ".BCD" file is opened as it is. Then the settings of
// pool 1 are loaded (a field that is empty leaves its value) and the default
// ranking classes are made. Returns whether a tournament was opened; when not,
// the tournament that was open stays open as it was.
bool Apne_Valgt_Turnering(AppState& state, MessageService& msg);

// The same for a tournament opened in cup mode: the number of teams in the
// bracket of the current cup pool is read from, or written into, its row.
bool Apne_Valgt_Cupturnering(AppState& state, MessageService& msg);

enum class Kommandolinjefil {
    Ingen,     // nothing usable was named
    Apnet,     // the tournament is open
    IkkeApnet, // the file could not be opened (the message has been shown)
};

// A file name given on the command line, without drive or folder, names a
// tournament in the data folder: without a dot ".BCA" is appended. A path (a
// name with a folder, full or relative to the current folder) names its file
// as it stands. An older tournament file is converted, a tournament database
// opened; either way the ranking classes are made when missing. A file that
// cannot be opened gets the open command's message.
Kommandolinjefil apneKommandolinjefil(AppState& state, MessageService& msg, const QString& argument);

} // namespace kv
