#pragma once

// The ranking window seen from the main window: the match-setup button and the
// referee window close it before they show their own window.

namespace kv {

class Hovedmeny2;
class Ranking;

// Shows the ranking window (after the warning for an empty tournament and the
// closing of the result window); nothing when no tournament is open.
Ranking* visRanking(Hovedmeny2& h);

// Closes the ranking window when it is open.
void lukkRanking(Hovedmeny2& h);

} // namespace kv
