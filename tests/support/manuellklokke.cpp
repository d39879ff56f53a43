/*
 * Timers register with the clock that makes them and drop out when destroyed; the clock's
 * destructor unlinks any left. frem fires due timers one by one, earliest first, setting the
 * clock's time to each due time before that timer ticks.
 */
#include "support/manuellklokke.h"

namespace kvtest {

class ManuellKlokke::Timer : public kv::Sidetimer {
public:
    explicit Timer(ManuellKlokke* k) : m_klokke(k) { m_klokke->m_timere.append(this); }
    ~Timer() override
    {
        if (m_klokke)
            m_klokke->m_timere.removeOne(this);
    }

    void settIntervall(int ms) override
    {
        m_intervall = ms;
        m_forfall = m_klokke ? m_klokke->m_na + ms : 0;
    }
    int intervall() const override { return m_intervall; }

    void kjor()
    {
        // The due time moves on before the tick so that frem's loop finds this timer again while
        // its next time is within the target: moving 300 ms with a 100 ms timer ticks it at 100,
        // 200 and 300.
        m_forfall += m_intervall;
        tikk();
    }

    ManuellKlokke* m_klokke;
    int m_intervall = 0;
    qint64 m_forfall = 0;
};

ManuellKlokke::~ManuellKlokke()
{
    for (Timer* t : m_timere)
        t->m_klokke = nullptr;
}

std::unique_ptr<kv::Sidetimer> ManuellKlokke::lagTimer()
{
    return std::make_unique<Timer>(this);
}

int ManuellKlokke::gaende() const
{
    int n = 0;
    for (const Timer* t : m_timere)
        n += t->m_intervall > 0;
    return n;
}

void ManuellKlokke::frem(qint64 ms)
{
    const qint64 mal = m_na + ms;
    for (;;) {
        Timer* neste = nullptr;
        for (Timer* t : m_timere)
            if (t->m_intervall > 0 && t->m_forfall <= mal && (!neste || t->m_forfall < neste->m_forfall))
                neste = t;
        if (!neste)
            break;
        m_na = neste->m_forfall;
        neste->kjor();
    }
    m_na = mal;
}

} // namespace kvtest
