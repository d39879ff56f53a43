/*
 * Puts the program's clock on QTimer: each timer's timeout calls the base class's tikk, which runs
 * vedTikk on the event loop of the timer's thread.
 */
#include "display/klokke.h"

#include <QTimer>

namespace kv {

namespace {

class QtSidetimer : public Sidetimer {
public:
    QtSidetimer()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tikk(); });
    }

    void settIntervall(int ms) override
    {
        m_intervall = ms;
        // start() on a running QTimer restarts the count from zero.
        if (ms <= 0)
            m_timer.stop();
        else
            m_timer.start(ms);
    }
    int intervall() const override { return m_intervall; }

private:
    QTimer m_timer;
    int m_intervall = 0;
};

class QtKlokke : public Klokke {
public:
    std::unique_ptr<Sidetimer> lagTimer() override { return std::make_unique<QtSidetimer>(); }
};

} // namespace

Klokke& programklokke()
{
    static QtKlokke klokke;
    return klokke;
}

} // namespace kv
