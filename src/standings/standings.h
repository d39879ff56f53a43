#pragma once

// The standings engine of a series pool.

namespace kv {

struct AppState;

// Recomputes the points of one pool, or of every pool when pulje is 0, with the
// points for a win of each pool's sport.
void Beregn_Poeng(AppState& state, int pulje);

} // namespace kv
