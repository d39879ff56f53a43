#pragma once

// The current pool and its settings.

#include <QString>

namespace kv {

struct AppState;

// What a column without a value does to its setting.
enum class TommeFelt {
    Tommes,   // a pool switch: empty text ("Lagspill" for the play option), no tie-break
    Beholdes, // a tournament opened: the setting keeps the value it had
};

// Loads AktivTypeSpill, AktivKlasse, Spilleform and TieBreakAktiv from the
// PuljeData row of state.AktivPulje; a missing row leaves them as they were.
// Returns whether the row was found.
bool lesPuljeInnstillinger(AppState& state, TommeFelt tomme = TommeFelt::Tommes);

// The text of a pool in the small pool list: "Puljenr. 3".
QString puljeTekstLiten(int pulje);
// The text of a pool in the large pool list: TekstPuljeNr, a blank and the
// number with its leading blank ("Pulje nr.  3").
QString puljeTekstStor(const AppState& state, int pulje);
// The text of a cup pool: "CupPulje:  3".
QString cupPuljeTekst(int pulje);

// The pool before or after the current one, going round at the ends.
int forrigePulje(int pulje, int antall);
int nestePulje(int pulje, int antall);

} // namespace kv
