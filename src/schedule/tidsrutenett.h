#pragma once

// The time grid of a placed day and the steps of match times. A time "hhmm"
// is read as one number, hours times 100 plus minutes ("930" and "0930" are
// both 09:30, "5" is 00:05), and minutes of 60 or more carry into the hours.

#include <QString>
#include <QStringView>

namespace kv {

struct ScheduleState;
class KampOppsettGrid;

// Minutes from midnight of a time text "hhmm". A text that is not a whole
// number (the empty text included) is a type mismatch.
int hhmmTilMinutter(QStringView tid);
// Minutes from midnight of a time held as the number hhmm (930 is 09:30).
int hhmmTallTilMinutter(long long hhmm);
// "hhmm" of a count of minutes, each part with at least two digits.
QString minutterTilHhmm(int minutter);

// Minutes between two matches of a court on the given day: the interval of
// the build (`Intervall`) on day 1, the day-2 interval of the setup on any
// other day (0 when that field holds no number).
int Dagens_Intervall(const ScheduleState& s, int dag);

// The next running time after `lopendeTid` (a number hhmm): the day's pause is
// added when the running time stands exactly at the day's pause start, then
// one interval, unless the running time is 0 or the interval 0. The clock
// turns at midnight (2350 + 15 gives "0005").
QString Neste_Kamptid(const ScheduleState& s, int lopendeTid, int dag);

// The time one interval of the day after `tid` ("hhmm"). The hours go on
// counting past 23 ("2350" + 30 gives "2420"), as times after midnight are
// kept before the day is split.
QString Legg_Til_Intervall(const ScheduleState& s, const QString& tid, int dag);

// Completes the time grid of one day: every court in use gets a slot at each
// time of court 1, or, when none lacked one, two more slots are appended at
// one time for all courts after the latest; the waiting matches go into empty
// slots whose position is free of their teams; and the match numbers of empty
// slots pass to the added slots that received a match.
void Fyll_Tidsrutenett(KampOppsettGrid& grid, const ScheduleState& s, int pulje, int dag);

} // namespace kv
