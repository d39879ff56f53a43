#pragma once

// The language of the schedule engine's messages, questions and headings.
// The five interface languages show their own texts; the Chinese setting
// (with or without its trailing blank) and any other text show the English
// ones, so that no message is ever left out.

#include "app/language.h"

#include <QString>

namespace kv {

Lang kampoppsettSprak(const QString& sprak);

// The text of `t` in that language; a language without a text of its own
// (nullptr) shows the Norwegian one.
QString kampoppsettTekst(const QString& sprak, const LangText& t);

} // namespace kv
