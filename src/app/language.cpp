/*
 * Maps a language name to its Lang and picks the matching translation of a LangText, with
 * Norwegian as the fallback.
 */
#include "app/language.h"

#include <QStringList>

namespace kv {

Lang langOf(const QString& sprak, Chinese chinese)
{
    if (sprak == SprakNorsk)
        return Lang::Norsk;
    if (sprak == SprakDansk)
        return Lang::Dansk;
    if (sprak == SprakEnglish)
        return Lang::English;
    if (sprak == SprakSvensk)
        return Lang::Svensk;
    if (sprak == SprakFinnish)
        return Lang::Finnish;
    // "Chinese" with or without a trailing blank reads as English only when chinese allows that
    // spelling; otherwise it is Other.
    const bool blank = sprak == QLatin1String("Chinese ");
    const bool plain = sprak == QLatin1String("Chinese");
    if ((blank && (chinese == Chinese::TrailingBlank || chinese == Chinese::Both))
        || (plain && (chinese == Chinese::Plain || chinese == Chinese::Both)))
        return Lang::English;
    return Lang::Other;
}

QString tekst(const QString& sprak, const LangText& t, Chinese chinese)
{
    const char* s = nullptr;
    switch (langOf(sprak, chinese)) {
    case Lang::Dansk: s = t.da; break;
    case Lang::English: s = t.en; break;
    case Lang::Svensk: s = t.sv; break;
    case Lang::Finnish: s = t.fi; break;
    // Norsk and Other both take Norwegian.
    default: break;
    }
    // A null translation also falls back to the Norwegian text.
    return QString::fromUtf8(s ? s : t.no);
}

const QStringList& languages()
{
    // The order in which the language names are offered.
    static const QStringList l{SprakNorsk, SprakDansk, SprakEnglish, SprakSvensk, SprakFinnish};
    return l;
}

} // namespace kv
