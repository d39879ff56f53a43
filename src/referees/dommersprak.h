#pragma once

// The languages of the referee side's texts. Each text group holds one entry
// per interface language; a language that none of them is for ("Chinese",
// with or without a trailing blank, or a value read from an old settings
// file) gets the English entry, so that no refusal or error goes unsaid.

#include "app/language.h"

namespace kv {

inline Lang meldingsSprak(const QString& sprak)
{
    const Lang l = langOf(sprak, Chinese::Both);
    return l == Lang::Other ? Lang::English : l;
}

// The entry of a five-language table (Norsk, Dansk, English, Svensk, Finnish).
template <class T>
const T& iSprak(const QString& sprak, const T (&tabell)[5])
{
    return tabell[static_cast<int>(meldingsSprak(sprak))];
}

} // namespace kv
