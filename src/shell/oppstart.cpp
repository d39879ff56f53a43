/*
 * Handles start-up steps that need no window: locating the lock file, a single-copy check that can
 * ask the user, and taking the language from the settings file.
 */
#include "shell/oppstart.h"

#include "app/appstate.h"
#include "shell/innstillinger.h"
#include "app/messageservice.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace kv {

QString lasefilSti()
{
    // Falls back to the temp folder when the platform gives no runtime folder.
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return QDir(dir).filePath(QStringLiteral("kvelmora.lock"));
}

bool startTillatt(QLockFile& lock, MessageService& msg)
{
    lock.setStaleLockTime(0);
    // One attempt with no waiting; if the user answers Yes, the start goes on without holding the
    // lock.
    if (lock.tryLock(0))
        return true;
    return msg.show(MsgIcon::Question, QStringLiteral("Kvelmora"),
                    QStringLiteral("Kvelmora kjører allerede.\nVil du starte programmet en gang til?"),
                    MsgButtons::YesNo)
        == MsgAnswer::Yes;
}

void lesSprakVedOppstart(AppState& state, const QString& settingsFile)
{
    const QString s = lesSprak(settingsFile);
    // An empty result (missing file, short file, unknown language) keeps the current Sprak.
    if (!s.isEmpty())
        state.Sprak = s;
}

} // namespace kv
