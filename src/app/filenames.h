#pragma once

// File names made from what the user types (a tournament, a report), and the
// folders the program keeps its files in.

#include <QString>

namespace kv {

// A typed name may become a file name when it has no folder separator, no "..",
// no control character and no character a file name cannot hold (\ / : * ? " < > |),
// does not begin with a dot (a hidden file, which the file windows never list),
// and is not empty or blank.
bool erTryggtFilnavn(const QString& name);

// The name of the tournament file for a typed name: the program adds ".bcd",
// so a ".bcd" typed at the end (in any case) is dropped first; "navn.bcd" gives
// "navn.bcd", not "navn.bcd.bcd".
QString bcdFilnavn(const QString& name);

// Whether a typed text holds a control character (tab, line breaks, anything
// below 32, DEL and the other control codes). No typed name may hold one: it
// would break the rows of the lists and grids that show the name.
bool harKontrolltegn(QStringView text);

// Whether two paths name one and the same existing file.
bool sammeFil(const QString& a, const QString& b);

// The data folder `Kvelmora` in the user's documents folder, made when missing.
QString dataMappe();

// The program's fixed folder for the tournament report: Kvelmora7 in the home
// folder, made when missing.
QString rapportMappe();

// A folder as the user reads it in a menu: the home folder shown as "~"
// ("/home/kari/Kvelmora7" gives "~/Kvelmora7"); another path as it stands.
QString visningssti(const QString& mappe);

// The user's config folder, where the settings file lives, made when missing.
QString konfigMappe();

} // namespace kv
