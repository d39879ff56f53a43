#pragma once

// The tournament's basic data: name, date, place, the number of pools (with the
// pool rows kept in step), the cup teams of the current cup pool and whether
// intermediate and final play is used.

#include "entry/melding.h"

#include <QString>

namespace kv {

struct AppState;
class Database;

// What the basic-data window shows and saves, as its boxes hold it.
struct Grunndata {
    QString turneringNavn;
    QString turneringDato;
    QString turneringSted;
    QString puljer;    // number of pools, as typed
    QString cuplag;    // cup teams of the current cup pool, as typed
    QString deltakere; // participants per team
    bool mellomspill = false;
};

// Reads the stored header for showing: the date and place are read again from
// Versjon into the state; a tournament whose pool count was never saved shows
// 50 pools (and AntallPuljer becomes 50).
Grunndata lesGrunndata(AppState& state, Database& db);

enum class GrunndataSvar {
    Lagret,
    NavnForLangt,      // the name does not fit its field
    NavnUgyldig,       // a control character in the name (refused with the name's message)
    UgyldigePuljer,    // not 1 to 99
    UgyldigeCuplag,    // not 4, 8, 16 or 32
};

// Stores the basic data in one go (nothing is written when it is refused):
// the header and intermediate-play mark; outside cup mode the pool count, with
// the pool rows kept in step (tilpassPuljeData); in cup mode the cup teams of
// the current cup pool (an empty box counts as 32). Updates the state to match;
// outside cup mode it announces the change of the pools (poolDataChanged(0)).
GrunndataSvar lagreGrunndata(AppState& state, Database& db, const Grunndata& data);

// The name stored in the tournament's header.
QString lagretTurneringsnavn(Database& db);
// Puts the stored name, date and place back into TurneringNavn, TurneringDato
// and TurneringSted, after an edit that was refused or cancelled: what was not
// stored is neither shown nor used.
void lesLagretTurneringsdata(AppState& state, Database& db);

// Keeps the pool rows in step with a pool count saved as nytt over gammelt
// (the count stored before; 0 when none was). No row is deleted: when the count
// is lowered, the rows of pools nytt+1..gammelt keep only their PuljeNr; a
// missing row of a pool 1..99 is added holding only PuljeNr; every other row
// stays as it is. An unchanged or raised count changes no pool's settings, so
// a pool set up above the stored count (after an import of a tournament with
// fewer pools, or an intermediate pool) keeps what it holds.
void tilpassPuljeData(Database& db, int gammelt, int nytt);

// The refusals of the basic-data window.
Melding meldingGrunndata(GrunndataSvar svar, const QString& sprak);

} // namespace kv
