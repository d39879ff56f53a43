/*
 * Resolves a language setting to one of the schedule's languages and returns the text of a
 * LangText in that language.
 */
#include "schedule/sprakvalg.h"

namespace kv {

Lang kampoppsettSprak(const QString& sprak)
{
    const Lang l = langOf(sprak, Chinese::Both);
    return l == Lang::Other ? Lang::English : l;
}

QString kampoppsettTekst(const QString& sprak, const LangText& t)
{
    const char* s = nullptr;
    switch (kampoppsettSprak(sprak)) {
    case Lang::Dansk: s = t.da; break;
    case Lang::English: s = t.en; break;
    case Lang::Svensk: s = t.sv; break;
    case Lang::Finnish: s = t.fi; break;
    // Norsk leaves s null, as does any language whose own text is nullptr, so both fall back to
    // t.no.
    case Lang::Norsk:
    case Lang::Other: break;
    }
    return QString::fromUtf8(s ? s : t.no);
}

} // namespace kv
