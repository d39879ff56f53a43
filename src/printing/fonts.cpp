#include "printing/fonts.h"

#include <QFontDatabase>
#include <QHash>

#include <algorithm>

namespace kv {

namespace {

// The names the printouts use, and the faces with the same character widths.
QString compatibleFace(const QString& name)
{
    static const QHash<QString, QString> faces = {
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
    };
    return faces.value(name.trimmed().toLower());
}

} // namespace

QString printerFace(const QString& name)
{
    // Asking the font database is slow; a printout asks for the same few names
    // again and again.
    static QHash<QString, QString> known;
    const auto it = known.constFind(name);
    if (it != known.constEnd())
        return it.value();

    QString face = compatibleFace(name);
    if (face.isEmpty())
        face = !name.trimmed().isEmpty() && QFontDatabase::hasFamily(name) ? name : QString::fromLatin1(DefaultPrinterFace);
    known.insert(name, face);
    return face;
}

QFont printerFont(const FontSpec& spec)
{
    QFont f;
    f.setFamilies({printerFace(spec.name)});
    // A point is 20 twips. Qt rounds a font's size to whole pixels; in twips
    // that keeps every size of a twentieth of a point exact.
    f.setPixelSize(std::max(1, qRound(spec.size * 20)));
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    f.setUnderline(spec.underline);
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferOutline);
    return f;
}

} // namespace kv
