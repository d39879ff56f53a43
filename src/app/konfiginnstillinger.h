#pragma once

// The options of the configuration window. The window edits this struct; every
// other part of the program reads it from the state, never from the window.

namespace kv {

struct KonfigInnstillinger {
    bool vertikalePiler = false;        // Check1: vertical arrows in result entry
    bool cupspill = true;               // Check3: cup play is offered
    bool rankingImport = false;         // Check4: ranking lists can be imported from the federation
    bool reklameEksternSkjerm = true;   // Check6: information texts on the external screen
    bool fastSkriftstorrelse = false;   // O_Printerfontsize: printouts may not change the font size
    bool DommerPaakrevd = true;         // a referee is required for each result
    bool storVerktoylinje = true;       // the large tool bar instead of the small one
};

} // namespace kv
