#pragma once

// The steps of the program's start that need no window.

#include <QString>

class QLockFile;

namespace kv {

struct AppState;
class MessageService;

// The lock file that tells a second copy that one is running.
QString lasefilSti();

// Takes the lock of a running copy. When another copy holds it, asks whether to
// start anyway; returns whether the start goes on.
bool startTillatt(QLockFile& lock, MessageService& msg);

// Line 8 of the settings file becomes Sprak when it names a language.
void lesSprakVedOppstart(AppState& state, const QString& settingsFile);

enum class Kommandolinjefil {
    Ingen,     // nothing usable was named
    Apnet,     // the tournament is open
    IkkeApnet, // the file could not be opened (the message has been shown)
};

// A file name given on the command line, without drive or folder, names a
// tournament in the data folder: without a dot ".BCA" is appended. An older
// tournament file is converted, a tournament database opened; either way the
// ranking classes are made when missing.
Kommandolinjefil apneKommandolinjefil(AppState& state, MessageService& msg, const QString& argument);

} // namespace kv
