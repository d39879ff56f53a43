#pragma once

// The timers of the display windows run on one clock that can be replaced: the
// program's ticks on the user-interface thread, a test's when it moves its time
// on. A timer is set by its interval alone: 0 stops it, any other value starts
// the count again from zero.

#include <functional>
#include <memory>

namespace kv {

class Sidetimer {
public:
    virtual ~Sidetimer() = default;
    virtual void settIntervall(int ms) = 0;
    virtual int intervall() const = 0;
    bool gaar() const { return intervall() > 0; }

    // Called at each tick.
    std::function<void()> vedTikk;

protected:
    void tikk()
    {
        if (vedTikk)
            vedTikk();
    }
};

class Klokke {
public:
    virtual ~Klokke() = default;
    virtual std::unique_ptr<Sidetimer> lagTimer() = 0;
};

// The program's clock: timers on the event loop of the user-interface thread.
Klokke& programklokke();

} // namespace kv
