#pragma once

// The in-memory file state: its resets and the New button.

namespace kv {

struct AppState;
class MessageService;

// Empties the images of an older tournament file (the first integer of each
// match entry stays), blanks cup team names 1..32 and clears the change marks.
void Nullstill_Seriedata(AppState& state);
// Empties the cup images and the cup team lists; no cup file in use; the
// tournament name back to "Kvelmora".
void Nullstill_Cupdata(AppState& state);
// No older files in use, first pool and cup pool, a bracket of 16.
void Sett_Standardverdier(AppState& state);

struct NyTurneringUtfall {
    bool visGrunndata = false; // show the basic tournament data window
    bool fyllCupLag = false;   // the cup team list was cleared and needs refilling
};

// The New button: offers to save changed older-format data, asks for
// confirmation and resets the in-memory state. It creates no database and
// leaves the open tournament open.
NyTurneringUtfall Ny_Turnering(AppState& state, MessageService& msg);

} // namespace kv
