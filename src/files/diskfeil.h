#pragma once

// Opening the files of the older formats, with the disk-error dialogue.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>
#include <optional>

namespace kv {

struct AppState;
class MessageService;

// How Apne_Fil opens a file.
enum FilModus : int {
    SkriveTekst = 1, // writing from the start
    LeseTekst = 2,   // reading
    TilfoyeTekst = 3, // appending
    Poster = 4,      // fixed-length records, read and write; made when missing
    Binaer = 5,      // bytes, read and write; made when missing
};

// What Vis_Filfeil answers.
enum FilfeilSvar : int { ProvIgjen = 0, Ignorer = 1, GiOpp = 2, IngenAvgjorelse = 3 };

// The disk-error number nearest to an operating-system error (errno): 52 bad
// file name or number, 54 bad file mode (no access), 55 already open, 57
// device input/output error, 61 disk full, 62 read past the end, 64 bad file
// name, 68 device unavailable, 71 disk not ready, 76 path not found.
int diskfeilnummer(int osError);

// Shows the message of a disk error and returns what to do (FilfeilSvar).
// An error without a message shows nothing and answers IngenAvgjorelse.
int Vis_Filfeil(const AppState& state, MessageService& msg, int feilnummer);

// Opens path in the given mode. On a disk error it shows the dialogue and tries
// again while the user asks for it. Returns the open file, or nothing when it
// was not opened (also for an unknown mode, silently). The record length only
// matters to the caller.
std::unique_ptr<QFile> Apne_Fil(const AppState& state, MessageService& msg, const QString& path, int modus,
                                int postlengde = 0);

// Writes bytes from the start of a file opened by Apne_Fil and cuts the file
// to their length; a disk error shows the dialogue and may be tried again.
// Returns whether everything was written.
bool skrivFil(const AppState& state, MessageService& msg, QFile& file, const QByteArray& bytes);

// Reads the whole file opened by Apne_Fil, or its first hoyst bytes when
// hoyst is not negative (a reader of fixed records needs no more than its
// length and one byte to tell a long file); nothing on a read error that the
// user gave up on.
std::optional<QByteArray> lesFil(const AppState& state, MessageService& msg, QFile& file, qint64 hoyst = -1);

} // namespace kv
