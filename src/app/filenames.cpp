/*
 * Checks typed names before they become file names, turns them into tournament file names, and
 * finds the program's folders. Each folder function calls mkpath on every call and returns the
 * path whether or not the folder could be made.
 */
#include "app/filenames.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kv {

bool erTryggtFilnavn(const QString& name)
{
    // ".." is rejected anywhere in the name, so "a..b" fails too. Blank means empty after
    // trimming.
    if (name.trimmed().isEmpty() || name.contains(QLatin1String("..")) || name.startsWith(QLatin1Char('.'))
        || harKontrolltegn(name))
        return false;
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    for (QChar c : name) {
        if (forbidden.contains(c))
            return false;
    }
    return true;
}

QString bcdFilnavn(const QString& name)
{
    static const QString bcd = QStringLiteral(".bcd");
    // The test is strictly longer, so a bare ".bcd" keeps its text and becomes ".bcd.bcd".
    // "Navn.BCD" gives "Navn.bcd".
    const bool typed = name.size() > bcd.size() && name.endsWith(bcd, Qt::CaseInsensitive);
    return (typed ? name.chopped(bcd.size()) : name) + bcd;
}

bool harKontrolltegn(QStringView text)
{
    for (QChar c : text) {
        // Below 32 covers tab and line breaks; 127 is DEL; Other_Control also catches the C1 codes
        // 128 to 159.
        if (c.unicode() < 32 || c.unicode() == 127 || c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

bool sammeFil(const QString& a, const QString& b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    // canonicalFilePath() is empty for a path that does not exist, so two missing paths never
    // count as the same file.
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

QString dataMappe()
{
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when the platform gives no documents folder.
    if (docs.isEmpty())
        docs = QDir::homePath();
    const QString path = QDir(docs).filePath(QStringLiteral("Kvelmora"));
    QDir().mkpath(path);
    return path;
}

QString rapportMappe()
{
    const QString path = QDir::home().filePath(QStringLiteral("Kvelmora7"));
    QDir().mkpath(path);
    return path;
}

QString visningssti(const QString& mappe)
{
    const QString hjem = QDir::cleanPath(QDir::homePath());
    const QString sti = QDir::cleanPath(mappe);
    if (sti == hjem)
        return QStringLiteral("~");
    // Requiring the separator after the home path keeps "/home/karin" from being shortened when
    // the home folder is "/home/kari".
    if (hjem != QLatin1String("/") && sti.startsWith(hjem + QLatin1Char('/')))
        return QStringLiteral("~") + sti.mid(hjem.size());
    return QDir::toNativeSeparators(sti);
}

QString konfigMappe()
{
    QString path = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // Falls back to .config/Kvelmora in the home folder.
    if (path.isEmpty())
        path = QDir::home().filePath(QStringLiteral(".config/Kvelmora"));
    QDir().mkpath(path);
    return path;
}

} // namespace kv
