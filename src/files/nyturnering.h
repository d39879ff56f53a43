#pragma once

// The New button. (The resets of the in-memory file state are in app/filestate.h.)

namespace kv {

struct AppState;
class MessageService;

struct NyTurneringUtfall {
    bool visGrunndata = false; // show the basic tournament data window
    bool fyllCupLag = false;   // the cup team list was cleared and needs refilling
};

// The New button: offers to save changed older-format data, asks for
// confirmation and resets the in-memory state. It creates no database and
// leaves the open tournament open.
NyTurneringUtfall Ny_Turnering(AppState& state, MessageService& msg);

} // namespace kv
