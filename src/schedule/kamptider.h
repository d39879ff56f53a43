#pragma once

// Start times of the matches. Clock times are worked in whole minutes from
// midnight and written "hhmm" ("0930"); a time held as a number hhmm has no
// leading zero (930 is 09:30).

#include <QString>

namespace kv {

struct ScheduleState;

// Minutes from midnight of a pause-start field "hhmm": its first two
// characters are the hours, the last two of the trimmed text the minutes.
// A field that does not give two numbers is a type mismatch.
double pauseStartMinutter(const QString& felt);

// The running clock of one court: the time of its next match, its pause, and
// the day's start. The next match is written with the hour and minute it was
// due at; a pause moves only the matches after it.
class Tidslinje {
public:
    // Starts the day at an hhmm number; the first match shows its own hour and
    // minute parts as they stand ("1075" stays "1075").
    void start(int hhmm, double pauseStart);

    // The pause falls due once, at the first match due at or after its start,
    // provided the pause does not start before the day does.
    bool pauseForfaller() const { return !m_pauseTatt && m_pause >= m_dagStart && m_tid >= m_pause; }
    void taPause(double lengde);

    // "hhmm" of the next match: each part two digits, with a leading zero.
    QString tid() const;

    // Moves on by the interval, carrying minutes into hours; past midnight the
    // clock goes on from "0000" without ever losing an hour, and a step back
    // before midnight lands on the day before ("2330").
    void fram(double intervall);

    int timer() const { return m_timer; }
    int minutter() const { return m_minutter; }
    double lopendeTid() const { return m_tid; }

private:
    double m_tid = 0;      // due time of the next match, minutes from midnight
    double m_dagStart = 0;
    double m_pause = 0;
    bool m_pauseTatt = false;
    int m_timer = 0;
    int m_minutter = 0;
};

// Gives every match of the list its start time, court by court from the
// start time at the interval with the day-1 pause, and puts every match on
// day 1. Reads `StartTid`, `PauseStart` and `PauseVarighet` of the settings
// and the interval `Intervall` that the driver read from them.
void Sett_Kamptider(ScheduleState& s);

} // namespace kv
