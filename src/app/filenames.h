#pragma once

// File names made from what the user types (a tournament, a report), and the
// folders the program keeps its files in.

#include <QString>

namespace kv {

// A typed name may become a file name when it has no folder separator, no "..",
// no control character and no character a file name cannot hold (\ / : * ? " < > |),
// and is not empty or blank.
bool erTryggtFilnavn(const QString& name);

// Whether two paths name one and the same existing file.
bool sammeFil(const QString& a, const QString& b);

// The data folder `Kvelmora` in the user's documents folder, made when missing.
QString dataMappe();

// The user's config folder, where the settings file lives, made when missing.
QString konfigMappe();

} // namespace kv
