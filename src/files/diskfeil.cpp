/*
 * Maps operating-system errors to old-style disk-error numbers, shows the matching message, and
 * turns the user's answer into a decision about retrying. Apne_Fil, skrivFil and lesFil each run a
 * loop. Each pass tries the POSIX call, translates errno with diskfeilnummer and asks Vis_Filfeil,
 * and the loop repeats only while the answer is ProvIgjen. Files are opened with ::open and then
 * handed to QFile, and skrivFil and lesFil work on that descriptor directly, seeking to the start
 * before each attempt.
 */
#include "files/diskfeil.h"

#include "app/appstate.h"
#include "app/messageservice.h"

#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace kv {

// Several errno values share one number: ENOENT, ENOTDIR and ELOOP all give 76, and EACCES, EPERM
// and EROFS all give 54. Any value not listed falls back to 57, the general input/output error.
int diskfeilnummer(int e)
{
    switch (e) {
    case ENOENT:
    case ENOTDIR:
    case ELOOP:
        return 76;
    case EACCES:
    case EPERM:
    case EROFS:
        return 54;
    case EISDIR:
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
        return 64;
    case EBADF:
        return 52;
    case EBUSY:
    case ETXTBSY:
    case EWOULDBLOCK:
        return 55;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return 61;
    case ENXIO:
    case ENODEV:
        return 68;
    case ENOMEDIUM:
        return 71;
    default:
        return 57;
    }
}

int Vis_Filfeil(const AppState& state, MessageService& msg, int feilnummer)
{
    const QString tittel = QStringLiteral("Disk Feil");
    // The invalid-name text quotes state.Filnavn, not the path that failed, so it names whatever
    // file the state currently holds.
    const QString ugyldig = QStringLiteral("< ") + state.Filnavn + QStringLiteral(" >") + QStringLiteral(" er ugyldig filnavn!!");
    QString tekst;
    switch (feilnummer) {
    case 52:
    case 64:
        tekst = ugyldig;
        break;
    case 54:
        tekst = QString::fromUtf8("Du kan ikke åpne filen med denne Aksess-type");
        break;
    case 55:
        tekst = QString::fromUtf8("Filen er allerede åpen");
        break;
    case 57:
        tekst = QStringLiteral("Intern disk feil");
        break;
    case 61: {
        // Disk full asks Yes/No/Cancel and returns at once. Only Cancel gives GiOpp, and Yes and
        // No both give IngenAvgjorelse. Neither is ProvIgjen, so the loops in this file stop on
        // disk full without trying again.
        const MsgAnswer a = msg.show(MsgIcon::Question, tittel, QStringLiteral("Disken er full, Fortsette?"),
                                     MsgButtons::YesNoCancel);
        return a == MsgAnswer::Cancel ? GiOpp : IngenAvgjorelse;
    }
    case 62:
        tekst = QString::fromUtf8("Filen har en ikke standard 'end-of-file' eller det ble forsøkt lese utenfor "
                                  "'end-of-file' merket");
        break;
    case 68:
        tekst = QStringLiteral("'Device' ikke tilgjengelig");
        break;
    case 71:
        tekst = QStringLiteral("Sett inn diskett");
        break;
    case 76:
        tekst = QStringLiteral("Den angitte 'Path' finnes ikke");
        break;
    default:
        // A number without a message, including any unknown one, shows nothing, and the answer
        // ends the callers' loops.
        return IngenAvgjorelse;
    }
    // The other messages offer Retry/Cancel. Ok and Retry map to ProvIgjen, Ignore maps to
    // Ignorer, and any other answer, such as Cancel, falls to GiOpp.
    switch (msg.show(MsgIcon::None, tittel, tekst, MsgButtons::RetryCancel)) {
    case MsgAnswer::Ok:
    case MsgAnswer::Retry:
        return ProvIgjen;
    case MsgAnswer::Ignore:
        return Ignorer;
    case MsgAnswer::Yes:
    case MsgAnswer::No:
        return IngenAvgjorelse;
    default:
        return GiOpp;
    }
}

std::unique_ptr<QFile> Apne_Fil(const AppState& state, MessageService& msg, const QString& path, int modus,
                                int postlengde)
{
    (void)postlengde;
    // flags drive the POSIX open and qtMode tells QFile how the existing descriptor may be used,
    // so each case must set both to match. Unbuffered keeps QFile from holding data apart from the
    // descriptor that skrivFil and lesFil read and write directly.
    int flags = 0;
    QIODevice::OpenMode qtMode = QIODevice::Unbuffered;
    switch (modus) {
    case SkriveTekst:
        flags = O_WRONLY | O_CREAT | O_TRUNC;
        qtMode |= QIODevice::WriteOnly;
        break;
    case LeseTekst:
        flags = O_RDONLY;
        qtMode |= QIODevice::ReadOnly;
        break;
    case TilfoyeTekst:
        flags = O_WRONLY | O_CREAT | O_APPEND;
        qtMode |= QIODevice::WriteOnly | QIODevice::Append;
        break;
    case Poster:
    case Binaer:
        // Poster and Binaer open read-write and create a missing file, but unlike SkriveTekst they
        // do not truncate an existing one.
        flags = O_RDWR | O_CREAT;
        qtMode |= QIODevice::ReadWrite;
        break;
    default:
        return nullptr;
    }
    for (;;) {
        int feil = 0;
        // An empty path is reported as 52 (bad file name) without calling open.
        if (path.isEmpty()) {
            feil = 52;
        } else {
            const QByteArray native = QFile::encodeName(path);
            // O_CLOEXEC keeps the descriptor out of child processes, and the 0666 mode of a new
            // file is reduced by the process umask.
            const int fd = ::open(native.constData(), flags | O_CLOEXEC, 0666);
            if (fd >= 0) {
                auto file = std::make_unique<QFile>(path);
                // With AutoCloseHandle the QFile owns fd from here and closes it itself. If QFile
                // refuses the descriptor, fd is closed by hand and the failure is reported as 57.
                if (file->open(fd, qtMode, QFileDevice::AutoCloseHandle))
                    return file;
                ::close(fd);
                feil = 57;
            } else {
                feil = diskfeilnummer(errno);
            }
        }
        // Any answer but ProvIgjen ends the loop with no file, so the caller only has to check for
        // null.
        if (Vis_Filfeil(state, msg, feil) != ProvIgjen)
            return nullptr;
    }
}

bool skrivFil(const AppState& state, MessageService& msg, QFile& file, const QByteArray& bytes)
{
    // Each attempt rewrites the whole buffer from offset zero, so a retry after a partial write
    // starts over instead of resuming.
    for (;;) {
        const int fd = file.handle();
        bool ok = ::lseek(fd, 0, SEEK_SET) == 0;
        qsizetype done = 0;
        // A short write advances done and the loop asks for the rest. For example, 100000 bytes
        // written as 65536 and then 34464 ends with done at 100000. A write interrupted by a
        // signal (EINTR) is simply repeated.
        while (ok && done < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                ok = false;
            } else {
                done += n;
            }
        }
        if (ok) {
            // A longer file of before must not keep its old tail; devices cannot be cut.
            if (::ftruncate(fd, bytes.size()) != 0 && errno != EINVAL)
                ok = false;
        }
        if (ok)
            return true;
        // errno here is the one left by the failing lseek, write or ftruncate, since nothing
        // between those calls and this line changes it.
        if (Vis_Filfeil(state, msg, diskfeilnummer(errno)) != ProvIgjen)
            return false;
    }
}

std::optional<QByteArray> lesFil(const AppState& state, MessageService& msg, QFile& file, qint64 hoyst)
{
    // Reads from offset zero in chunks of up to 64 KiB, never asking for more than is still
    // wanted. For example, hoyst 100 gives one read of at most 100 bytes. A negative hoyst reads
    // on until read returns 0.
    for (;;) {
        const int fd = file.handle();
        QByteArray out;
        bool ok = ::lseek(fd, 0, SEEK_SET) == 0;
        char buf[65536];
        // With hoyst 0 the loop never runs and an empty array is returned without reading.
        while (ok && (hoyst < 0 || out.size() < hoyst)) {
            const size_t vil = hoyst < 0 ? sizeof buf : std::min<size_t>(sizeof buf, size_t(hoyst - out.size()));
            const ssize_t n = ::read(fd, buf, vil);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                ok = false;
            } else if (n == 0) {
                // Reaching end of file before hoyst bytes just returns what was read, so a short
                // file is not an error here.
                break;
            } else {
                out.append(buf, n);
            }
        }
        if (ok)
            return out;
        // out is declared inside the loop, so a retry throws away the bytes already read and
        // starts again from the beginning.
        if (Vis_Filfeil(state, msg, diskfeilnummer(errno)) != ProvIgjen)
            return std::nullopt;
    }
}

} // namespace kv
