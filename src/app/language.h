#pragma once

// Interface languages. Each window or message group keeps its own table of texts
// in the five languages; tekst() picks one by the current language `Sprak`.

#include <QString>

namespace kv {

inline const QString SprakNorsk = QStringLiteral("Norsk");
inline const QString SprakDansk = QStringLiteral("Dansk");
inline const QString SprakEnglish = QStringLiteral("English");
inline const QString SprakSvensk = QStringLiteral("Svensk");
inline const QString SprakFinnish = QStringLiteral("Finnish");

// One text in each language. A language without its own text (nullptr) shows
// the Norwegian one.
struct LangText {
    const char* no;
    const char* da = nullptr;
    const char* en = nullptr;
    const char* sv = nullptr;
    const char* fi = nullptr;
};

// Which spellings of "Chinese" show the English texts in a given table.
enum class Chinese { TrailingBlank, Plain, Both, None };

enum class Lang { Norsk, Dansk, English, Svensk, Finnish, Other };

Lang langOf(const QString& sprak, Chinese chinese = Chinese::TrailingBlank);
QString tekst(const QString& sprak, const LangText& t, Chinese chinese = Chinese::TrailingBlank);
// One of five per-language tables by the language, or nullptr for a language
// that none of them is for.
template <class T>
const T* velgTabell(const QString& sprak, const T& no, const T& da, const T& en, const T& sv, const T& fi,
                    Chinese chinese = Chinese::None)
{
    switch (langOf(sprak, chinese)) {
    case Lang::Norsk: return &no;
    case Lang::Dansk: return &da;
    case Lang::English: return &en;
    case Lang::Svensk: return &sv;
    case Lang::Finnish: return &fi;
    case Lang::Other: break;
    }
    return nullptr;
}

// The five languages the language window offers, in its order.
const QStringList& languages();

} // namespace kv
