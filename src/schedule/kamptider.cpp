#include "schedule/kamptider.h"

#include "app/schedulestate.h"
#include "schedule/kampliste.h"

#include <cmath>

namespace kv {

double pauseStartMinutter(const QString& felt)
{
    const double timer = strengtTall(QStringView(felt).left(2));
    const double minutter = strengtTall(QStringView(felt).trimmed().right(2));
    return 60 * timer + minutter;
}

void Tidslinje::start(int hhmm, double pauseStart)
{
    m_timer = hhmm / 100;
    m_minutter = hhmm % 100;
    m_tid = 60.0 * m_timer + m_minutter;
    m_dagStart = m_tid;
    m_pause = pauseStart;
    m_pauseTatt = false;
}

void Tidslinje::taPause(double lengde)
{
    // A length too large to be a number of minutes moves nothing.
    if (std::isfinite(lengde))
        m_tid += lengde;
    m_pauseTatt = true;
}

QString Tidslinje::tid() const
{
    return QStringLiteral("%1%2").arg(m_timer, 2, 10, QLatin1Char('0')).arg(m_minutter, 2, 10, QLatin1Char('0'));
}

void Tidslinje::fram(double intervall)
{
    m_tid = std::floor(m_tid + intervall);
    // Every whole day is taken off by division, however long the step or the
    // pause before it and in whichever direction, so the hour shown always
    // follows from the minutes that passed and is never negative.
    m_tid = std::fmod(m_tid, 1440.0);
    if (m_tid < 0)
        m_tid += 1440;
    m_timer = static_cast<int>(std::floor(m_tid / 60));
    m_minutter = static_cast<int>(std::floor(m_tid - 60.0 * m_timer));
}

void Sett_Kamptider(ScheduleState& s)
{
    const ScheduleSettings& inn = s.Innstillinger;
    const int baner = s.AntallBaner;
    const int kamper = s.AntallKamper;
    for (int bane = 1; bane <= baner; ++bane) {
        Tidslinje klokke;
        klokke.start(inn.StartTid, pauseStartMinutter(inn.PauseStart));
        s.AndreDag = false;
        for (int i = 1; i <= kamper; ++i) {
            KampInfo& k = s.Kampliste[i];
            k.Dag = 1;
            if (k.BaneNr != bane)
                continue;
            if (klokke.pauseForfaller())
                klokke.taPause(strengtTall(inn.PauseVarighet));
            if (inn.StartTid > 0 && s.Intervall != 0) {
                k.KampTid = klokke.tid();
                klokke.fram(s.Intervall);
            }
        }
    }
}

} // namespace kv
