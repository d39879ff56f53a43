#pragma once

// Saving the cup file and the series data in the older formats.

namespace kv {

struct AppState;
class MessageService;

// Writes the in-memory cup rows to the cup file (".cup", 34 records of 66
// bytes) under the cup file's name, or the name last chosen when
// LagreUnderSammeNavn is off. Returns whether the file was written; the change
// mark is cleared only then.
bool Lagre_Cupfil(AppState& state, MessageService& msg);

// Writes the images of the converted tournament file back in its own layout
// (".bca", 1099 records of 68 bytes). Returns whether the file was written; the
// change mark is cleared only then.
bool Lagre_Seriefil(AppState& state, MessageService& msg);

} // namespace kv
