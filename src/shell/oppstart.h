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

} // namespace kv
