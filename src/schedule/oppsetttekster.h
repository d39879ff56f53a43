#pragma once

// The captions of the match-setup window in the five interface languages, and
// the window's design texts, which a language setting that matches none of
// them keeps. A tab is named "SSTab2(n)"; the court list `C_Baner` gets its
// prompt text.

#include <QString>

#include <vector>

namespace kv {

struct Oppsetttekst {
    const char* kontroll;
    // Norsk, Dansk, English, Svensk, Finnish, then the design text.
    const char* tekst[6];
};

// Every text, in the order the window sets them.
const std::vector<Oppsetttekst>& oppsetttekster();

// The column of the texts for a language setting: 0 Norsk, 1 Dansk, 2 English
// (also "Chinese" without a trailing blank), 3 Svensk, 4 Finnish, or 5, the
// design texts, for any other setting ("Chinese " with its blank included).
int oppsettSprakKolonne(const QString& sprak);

} // namespace kv
