#pragma once

// The start times, intervals and pauses of a pool's setup as stored in its
// `PuljeData` row: the normal setup (`NStartTid1` .. `NPause2`) and the
// return setup (`RStartTid1` .. `RPause2`), each for day 1 and day 2.

#include <QString>

namespace kv {

class Database;
struct ScheduleSettings;

enum class Oppsettvalg { Normal, Retur };

// The longest interval or pause the engine takes, in minutes.
constexpr int MaksMinutter = 200;

// Whether a timing value can be used, typed or stored: a time "hhmm" from
// 0000 to 2400 (`klokkeslett`), or a length of 0 to 200 minutes. An empty text
// is allowed; its default applies.
bool gyldigTidsverdi(const QString& tekst, bool klokkeslett);

// Reads the eight timing fields of the chosen setup of pool `pulje` into
// `inn`. A column without a value, or with an empty text, reads as empty and
// the field takes its default, so a pool that never stored its times still
// computes: 1000, 30, 1200, 0 for day 1 and 1000, 30, 1200, 0 for day 2 in
// the normal setup; 1300, 30, 1430, 0 for either day in the return setup.
// A stored value that `gyldigTidsverdi` refuses takes the default too. A
// pool without a row takes every default.
void lesPuljeTider(const Database& db, int pulje, Oppsettvalg oppsett, ScheduleSettings& inn);

} // namespace kv
