/*
 * Steps the setup window's time and minute spinners, keeping each result within its range.
 */
#include "schedule/tidssteg.h"

#include "app/numtext.h"

namespace kv {

namespace {

qint64 gulvDiv(qint64 a, qint64 b)
{
    const qint64 q = a / b;
    // Rounds towards minus infinity, so gulvDiv(-5, 60) gives -1 where plain division gives 0.
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

} // namespace

QString tidSteg(qint64 tid, int steg, bool opp)
{
    const qint64 timer = tid / 100;
    const qint64 minutter = tid - timer * 100;
    const qint64 n = 60 * timer + minutter + (opp ? steg : -steg);
    const qint64 nyeTimer = gulvDiv(n, 60);
    // Checked before n < 0, so only a step up can give "2400". For example, 2350 up 15 gives n =
    // 1380 + 50 + 15 = 1445, which is 24 hours.
    if (opp && nyeTimer > 23)
        return QStringLiteral("2400");
    if (n < 0)
        return QStringLiteral("0000");
    const qint64 nyeMinutter = n - 60 * nyeTimer;
    return QStringLiteral("%1%2").arg(nyeTimer, 2, 10, QLatin1Char('0')).arg(nyeMinutter, 2, 10, QLatin1Char('0'));
}

std::optional<QString> minuttSteg(const QString& tekst, bool opp)
{
    const double v = Val(tekst) + (opp ? 5 : -5);
    if (opp ? v > 200 : v < 0)
        return std::nullopt;
    return QString::number(v);
}

} // namespace kv
