#pragma once

// The schedule of a series pool, from its teams to the placed setup: the
// teams are counted, the court list is read, the round-robin table for the
// pool's size fills the match list, the matches are timed, the team and
// court counts that cannot be placed are refused, and the placed setup is
// written to the placement grid table and handed over by `Utdata`: "Skjerm"
// the listing, "Printer" the printed match order, "Lagre" nothing (the
// caller stores the setup). In cup mode the first round of the current cup
// pool's bracket takes the place of the pool's table.

namespace kv {

struct AppState;
class KampoppsettUtdata;
class MessageService;

// Reads the setup window's fields from `app.schedule.Innstillinger`, the
// current pool, the cup state and `Utdata` of `app`. Afterwards
// `OppsettLaget` tells whether the match list holds a setup that may be
// stored: it is false after every refusal and every error, each of which is
// reported through `msg`. The court list in the settings is rewritten with
// the courts used.
void Generer_Kampoppsett_Pulje(AppState& app, MessageService& msg, KampoppsettUtdata& ut);

} // namespace kv
