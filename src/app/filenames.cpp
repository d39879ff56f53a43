#include "app/filenames.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kv {

bool erTryggtFilnavn(const QString& name)
{
    if (name.trimmed().isEmpty() || name.contains(QLatin1String("..")))
        return false;
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    for (QChar c : name) {
        if (c.unicode() < 32 || c.unicode() == 127 || forbidden.contains(c) || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

bool sammeFil(const QString& a, const QString& b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

QString dataMappe()
{
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (docs.isEmpty())
        docs = QDir::homePath();
    const QString path = QDir(docs).filePath(QStringLiteral("Kvelmora"));
    QDir().mkpath(path);
    return path;
}

QString konfigMappe()
{
    QString path = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (path.isEmpty())
        path = QDir::home().filePath(QStringLiteral(".config/Kvelmora"));
    QDir().mkpath(path);
    return path;
}

} // namespace kv
