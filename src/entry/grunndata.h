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
// the PuljeData rows of pools that go removed, rows of new pools added and the
// rows of pools that stay kept as they are; in cup mode the cup teams of the
// current cup pool (an empty box counts as 32). Updates the state to match;
// outside cup mode it announces the change of the pools (poolDataChanged(0)).
GrunndataSvar lagreGrunndata(AppState& state, Database& db, const Grunndata& data);

// The name stored in the tournament's header.
QString lagretTurneringsnavn(Database& db);
// Puts the stored name, date and place back into TurneringNavn, TurneringDato
// and TurneringSted, after an edit that was refused or cancelled: what was not
// stored is neither shown nor used.
void lesLagretTurneringsdata(AppState& state, Database& db);

// Makes PuljeData hold one row for each pool 1..antall: rows of other pool
// numbers go, missing rows are added holding only PuljeNr, rows that stay are
// left as they are.
void tilpassPuljeData(Database& db, int antall);

// The refusals of the basic-data window.
Melding meldingGrunndata(GrunndataSvar svar, const QString& sprak);

} // namespace kv
