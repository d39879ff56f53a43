#pragma once

// The settings file `Innstillingsfil` and the defaults of a run.

#include <QString>

namespace kv {

struct AppState;

// "Kvelmora.$_$": eight text lines, the eighth the interface language.
inline const QString Innstillingsfil = QStringLiteral("Kvelmora.$_$");

// The settings file in the user's config folder.
QString innstillingsfilSti();

// The language of line 8 of the settings file at path, or an empty text when the
// file is missing, shorter than eight lines, or its line 8 is no language the
// program knows.
QString lesSprak(const QString& path);

// Writes the language into line 8 of the settings file at path, keeping lines
// 1 to 7 as they stand (empty lines when the file is new or short). Returns
// whether the file was written.
bool skrivSprak(const QString& path, const QString& sprak);

// The defaults of a run: three participants per team, eight cup pools, "Lagspill",
// three points for a win in Boccia and Curling, a referee required.
void settStartverdier(AppState& state);

// "640 x 480".
QString opplosningTekst(int bredde, int hoyde);

} // namespace kv
