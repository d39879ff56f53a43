#pragma once

// A clock for the display windows' timers that moves only when a test moves it:
// frem(ms) runs every tick that falls due in that time, in the order of their
// times, so a test of a carousel never waits.

#include "display/klokke.h"

#include <QList>

namespace kvtest {

class ManuellKlokke : public kv::Klokke {
public:
    ~ManuellKlokke() override;
    std::unique_ptr<kv::Sidetimer> lagTimer() override;

    // Moves the time on by ms, ticking each timer whenever it falls due.
    void frem(qint64 ms);
    // The time since the clock was made.
    qint64 na() const { return m_na; }
    // The live timers that run.
    int gaende() const;

private:
    class Timer;
    friend class Timer;
    qint64 m_na = 0;
    QList<Timer*> m_timere;
};

} // namespace kvtest
