#pragma once

// The current pool and its settings.

#include <QString>

namespace kv {

struct AppState;

// Loads AktivTypeSpill, AktivKlasse, Spilleform and TieBreakAktiv from the
// PuljeData row of state.AktivPulje. Empty columns give empty texts ("Lagspill"
// for the play option) and no tie-break; a missing row leaves them as they were.
// Returns whether the row was found.
bool lesPuljeInnstillinger(AppState& state);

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
