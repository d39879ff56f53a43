#pragma once

// The options of the configuration window. The window edits this struct; every
// other part of the program reads it from the state, never from the window.

namespace kv {

struct AppState;

struct KonfigInnstillinger {
    bool vertikalePiler = false;        // Check1: vertical arrows in result entry
    bool cupspill = true;               // Check3: cup play is offered
    bool rankingImport = false;         // Check4: ranking lists can be imported from the federation
    bool reklameEksternSkjerm = true;   // Check6: information texts on the external screen
    bool fastSkriftstorrelse = false;   // O_Printerfontsize: printouts may not change the font size
    bool DommerPaakrevd = true;         // a referee is required for each result
    bool storVerktoylinje = true;       // the large tool bar instead of the small one
};

// Choosing "2 poeng" or "3 poeng": stores Versjon.ToTrePoeng of the open
// tournament, sets SeierPoeng (and the sports that follow it) and marks the
// points as changed. Any other value than 2 counts as 3.
void velgPoengForSeier(AppState& state, int poeng);

// The configuration window is done: the standings of every pool are recomputed
// when the points for a win were changed.
void Konfig_Ferdig(AppState& state);

// The font-size lock follows its option.
void settFastSkriftstorrelse(AppState& state, bool fast);

} // namespace kv
