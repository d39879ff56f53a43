#include "standings/standings.h"

#include "shell/appstate.h"

namespace kv {

void Beregn_Poeng(AppState& state, int pulje)
{
    // Filled in with the standings engine.
    (void)state;
    (void)pulje;
}

} // namespace kv
