#pragma once

// The name of a new tournament, which becomes the name of its database file.

#include "entry/melding.h"

#include <QString>

namespace kv {

struct AppState;

// The folder new tournaments go into: the state's data folder, or the
// program's data folder when none is set.
QString turneringsMappe(const AppState& state);

// The file of a tournament named navn in folder: folder, the name as typed with
// ".bcd" (one typed at its end is not doubled).
QString nyDatabaseSti(const QString& mappe, const QString& navn);

enum class NavnSjekk {
    Tomt,     // nothing typed
    Ugyldig,  // cannot be a file name
    Finnes,   // a tournament of that name is already in the folder
    Ok,
};

// Checks a typed name; on Ok *sti is the path of the new database.
NavnSjekk sjekkNyttTurneringsnavn(const AppState& state, const QString& navn, QString* sti = nullptr);

// The messages of the name window (Norwegian for "Norsk", English otherwise).
Melding meldingNavnFinnes(const QString& sprak);
Melding meldingUgyldigFilnavn(const QString& sprak);
Melding meldingBekreftNyDatabase(const QString& sprak, const QString& navn);

} // namespace kv
