#pragma once

// The steps of the setup window's spinners. A time is a number whose decimal
// digits are hhmm (930 is 09:30): its last two digits are the minutes, the
// digits before them the hours, so 1075 is 10 hours 75 minutes and the next
// step carries them.

#include <QString>

#include <optional>

namespace kv {

// One step of `steg` minutes up or down from the time `tid`, as four digits
// "hhmm". Up, a step that reaches 24:00 or passes it gives "2400"; down, a
// step that would pass below 00:00 gives "0000".
QString tidSteg(qint64 tid, int steg, bool opp);

// One step of 5 minutes up or down from the number the text begins with,
// written without leading zeros; none when a step up would pass 200 or a step
// down would pass below 0. A value outside 0 to 200 thus stays until a step
// moves it towards the range.
std::optional<QString> minuttSteg(const QString& tekst, bool opp);

} // namespace kv
