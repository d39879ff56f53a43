#pragma once

// What the configuration window's options do beyond being read: the points
// for a win and the font-size lock.

#include "app/konfiginnstillinger.h"

namespace kv {

struct AppState;

// Choosing "2 poeng" or "3 poeng": stores Versjon.ToTrePoeng of the open
// tournament, sets SeierPoeng (and the sports that follow it) and marks the
// points as changed. Any other value than 2 counts as 3.
void velgPoengForSeier(AppState& state, int poeng);

// The configuration window is done: when the points for a win were changed
// and a tournament is open, the change is announced (pointsForWinChanged), and
// the standings subsystem computes every pool's points again.
void Konfig_Ferdig(AppState& state);

// The font-size lock follows its option.
void settFastSkriftstorrelse(AppState& state, bool fast);

} // namespace kv
