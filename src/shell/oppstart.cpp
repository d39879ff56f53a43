#include "shell/oppstart.h"

#include "files/apning.h"
#include "app/appstate.h"
#include "app/filenames.h"
#include "shell/innstillinger.h"
#include "app/messageservice.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace kv {

QString lasefilSti()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return QDir(dir).filePath(QStringLiteral("kvelmora.lock"));
}

bool startTillatt(QLockFile& lock, MessageService& msg)
{
    lock.setStaleLockTime(0);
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
    if (!s.isEmpty())
        state.Sprak = s;
}

Kommandolinjefil apneKommandolinjefil(AppState& state, MessageService& msg, const QString& argument)
{
    const QString navn = argument.trimmed();
    // Only a bare file name is taken: it names a file of the data folder.
    if (!erTryggtFilnavn(navn))
        return Kommandolinjefil::Ingen;
    state.Filnavn = navn.contains(QLatin1Char('.')) ? navn : navn + QStringLiteral(".BCA");
    state.Katalog = QDir(state.dataFolder).absolutePath() + QLatin1Char('/');
    return Apne_Valgt_Turnering(state, msg) ? Kommandolinjefil::Apnet : Kommandolinjefil::IkkeApnet;
}

} // namespace kv
