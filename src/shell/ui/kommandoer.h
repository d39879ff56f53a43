#pragma once

// Each subsystem connects the main-window commands that open its windows in its
// own function; the main window calls them all once it has made its menus and
// tool bars. A command nobody connects stays disabled.

namespace kv {

class Hovedmeny2;

void kobleFilKommandoer(Hovedmeny2& h);        // tournament files and imports
void kobleRegistreringKommandoer(Hovedmeny2& h); // basic data, teams, pool options
void kobleResultatKommandoer(Hovedmeny2& h);   // results and standings
void kobleKampoppsettKommandoer(Hovedmeny2& h); // the match-setup window and the courts
void kobleRankingKommandoer(Hovedmeny2& h);    // ranking lists and seeding
void koblePrintKommandoer(Hovedmeny2& h);      // printed standings, results and cup tables
void kobleDommerKommandoer(Hovedmeny2& h);     // referees and the tournament report
void kobleVisningKommandoer(Hovedmeny2& h);    // the public result display
void kobleCupKommandoer(Hovedmeny2& h);        // cup play, intermediate and final pools

inline void kobleAlleKommandoer(Hovedmeny2& h)
{
    kobleFilKommandoer(h);
    kobleRegistreringKommandoer(h);
    kobleResultatKommandoer(h);
    kobleKampoppsettKommandoer(h);
    kobleRankingKommandoer(h);
    koblePrintKommandoer(h);
    kobleDommerKommandoer(h);
    kobleVisningKommandoer(h);
    kobleCupKommandoer(h);
}

} // namespace kv
