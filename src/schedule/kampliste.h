#pragma once

// Dealing the matches of the list to the courts, the return swap, and the
// strict reading of numbers typed into the setup fields.

#include "app/kampinfo.h"

#include <QStringView>

namespace kv {

struct ScheduleState;

// Numbers matches 1 to `AntallKamper` and deals them to the courts in turn, or,
// while a joint setup of two pools is made, puts the first `Kamper1` matches on
// court 1 and the rest on court 2.
void Fordel_Baner(ScheduleState& s);

// The return setup: home and away change places in matches 1 to `AntallKamper`.
void Bytt_Hjemme_Borte(ScheduleState& s);

// A number typed into a field that must hold one: blanks around it allowed, a
// sign and a decimal point or comma accepted. Anything else, the empty text
// included, is a type mismatch.
double strengtTall(QStringView text);

} // namespace kv
