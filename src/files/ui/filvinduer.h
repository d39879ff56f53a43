#pragma once

// Showing the file windows from the main window, for the commands and for the
// referee window (which sets state.files.ImportDommerliste first and connects
// FraFil::dommerlisteImportert to show its new list).

namespace kv {

class FraFil;
class Hovedmeny2;
class TilFil;

// A new open-file window for the flags the state holds now, connected to the
// main window: an opened tournament refreshes it and shows the result window.
FraFil* visFraFil(Hovedmeny2& h);

// The save-as window, made on first use and kept hidden between uses.
TilFil* visTilFil(Hovedmeny2& h);

} // namespace kv
