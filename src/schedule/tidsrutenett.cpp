#include "schedule/tidsrutenett.h"

#include "app/kampinfo.h"
#include "app/numtext.h"
#include "app/schedulestate.h"
#include "schedule/kampliste.h"
#include "schedule/kamptider.h"
#include "schedule/plasseringsgrid.h"

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

constexpr int MinutterPerDogn = 24 * 60;

} // namespace

int hhmmTallTilMinutter(long long hhmm)
{
    return static_cast<int>(60 * (hhmm / 100) + hhmm % 100);
}

int hhmmTilMinutter(QStringView tid)
{
    const QStringView t = tid.trimmed();
    bool ok = false;
    const long long n = t.toLongLong(&ok);
    const bool bareSiffer = std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
    if (t.isEmpty() || !bareSiffer || !ok || n > 99999999)
        throw ScheduleException(ScheduleError::TypeMismatch);
    return hhmmTallTilMinutter(n);
}

QString minutterTilHhmm(int minutter)
{
    return QStringLiteral("%1%2")
        .arg(minutter / 60, 2, 10, QLatin1Char('0'))
        .arg(minutter % 60, 2, 10, QLatin1Char('0'));
}

int Dagens_Intervall(const ScheduleState& s, int dag)
{
    if (dag == 1)
        return s.Intervall;
    return static_cast<int>(ValInt(s.Innstillinger.IntervallDag2));
}

QString Neste_Kamptid(const ScheduleState& s, int lopendeTid, int dag)
{
    const ScheduleSettings& inn = s.Innstillinger;
    double r = hhmmTallTilMinutter(lopendeTid);
    const double pauseStart = pauseStartMinutter(dag == 1 ? inn.PauseStart : inn.PauseStartDag2);
    // The pause falls only on the exact minute; a step over it takes none.
    if (r == pauseStart)
        r += strengtTall(dag == 1 ? inn.PauseVarighet : inn.PauseVarighetDag2);
    const int intervall = Dagens_Intervall(s, dag);
    if (lopendeTid > 0 && intervall != 0)
        r += intervall;
    long long m = static_cast<long long>(std::floor(r)) % MinutterPerDogn;
    if (m < 0)
        m += MinutterPerDogn;
    return minutterTilHhmm(static_cast<int>(m));
}

QString Legg_Til_Intervall(const ScheduleState& s, const QString& tid, int dag)
{
    return minutterTilHhmm(hhmmTilMinutter(tid) + Dagens_Intervall(s, dag));
}

void Fyll_Tidsrutenett(KampOppsettGrid& grid, const ScheduleState& s, int pulje, int dag)
{
    const int baner = s.AntallBaner;
    auto plassholder = [&](int pos, int bane, const QString& tid) {
        GridRad r;
        r.Pulje = pulje;
        r.BaneNr = bane;
        r.Pos = pos;
        r.KampNr = PlassholderKampNr;
        r.HLag = tomRuteTekst();
        r.BLag = tomRuteTekst();
        r.KampTid = tid;
        r.Dag = dag;
        grid.leggTil(std::move(r));
    };

    // A. Every court gets each time of court 1, at court 1's position. Only
    // court 1's slot rows give the times, so every added slot has a position.
    bool lagtTil = false;
    for (int bane = 2; bane <= baner; ++bane) {
        std::vector<int> bane1 = grid.velg([&](const GridRad& r) {
            return r.BaneNr == 1 && r.Dag == dag && r.rute() && r.Pos.has_value();
        });
        std::stable_sort(bane1.begin(), bane1.end(),
                         [&](int a, int b) { return grid[a].KampTid < grid[b].KampTid; });
        for (int i : bane1) {
            const GridRad r1 = grid[i];
            const double tid = grid.tidTall(i);
            bool harTid = false;
            for (int j = 0; j < grid.storrelse() && !harTid; ++j)
                harTid = !grid.slettet(j) && grid[j].BaneNr == bane && grid[j].Dag == dag && grid.tidTall(j) == tid;
            if (!harTid) {
                plassholder(*r1.Pos, bane, r1.KampTid);
                lagtTil = true;
            }
        }
    }

    // B. When no court lacked a time, two rows of slots after the latest time.
    // Positions follow the day's time order, so the latest time is that of
    // the last position: a day that runs past midnight starts its hours
    // again at "00", and its largest number is an evening time. Midnight
    // "0000" in a day that began before it counts as 2400, not as no time.
    if (!lagtTil) {
        const std::vector<int> rader = grid.velg([&](const GridRad& r) {
            return r.Dag == dag && r.paBane() && r.Pos.value_or(0) > 0;
        });
        int forstePos = 0;
        int storstePos = 0;
        for (int i : rader) {
            forstePos = forstePos == 0 ? *grid[i].Pos : std::min(forstePos, *grid[i].Pos);
            storstePos = std::max(storstePos, *grid[i].Pos);
        }
        long long forste = 0;
        long long siste = 0;
        for (int i : rader) {
            if (*grid[i].Pos == forstePos)
                forste = std::max(forste, ValInt(grid[i].KampTid));
            if (*grid[i].Pos == storstePos)
                siste = std::max(siste, ValInt(grid[i].KampTid));
        }
        const auto lopende = [&](long long hhmm) { return static_cast<int>(hhmm == 0 && forste > 0 ? 2400 : hhmm); };
        const QString t1 = Neste_Kamptid(s, lopende(siste), dag);
        for (int bane = 1; bane <= baner; ++bane)
            plassholder(storstePos + 1, bane, t1);
        const QString t2 = Neste_Kamptid(s, lopende(ValInt(t1)), dag);
        for (int bane = 1; bane <= baner; ++bane)
            plassholder(storstePos + 2, bane, t2);
    }

    // C. The waiting matches, each into the first empty slot whose position
    // holds none of its teams on any court.
    const std::vector<int> ventende =
        grid.velg([&](const GridRad& r) { return r.BaneNr == VenteBane && r.Dag == dag; });
    if (ventende.empty())
        return;
    for (int w : ventende) {
        const GridRad vent = grid[w];
        const std::vector<int> tomme = grid.velg([&](const GridRad& r) {
            return r.tom() && r.BaneNr < 7 && r.Dag == dag;
        });
        for (int e : tomme) {
            const std::optional<int> pos = grid[e].Pos;
            bool ledig = true;
            for (int bane = 1; bane <= 6 && ledig; ++bane) {
                const std::optional<int> x = grid.forste([&](const GridRad& r) {
                    return r.Dag == dag && r.Pos == pos && r.BaneNr == bane;
                });
                if (x && kolliderer(vent, grid[*x]))
                    ledig = false;
            }
            if (ledig) {
                GridRad& rute = grid[e];
                rute.HLag = vent.HLag;
                rute.BLag = vent.BLag;
                rute.Pulje = pulje;
                rute.Dag = dag;
                grid.slett(w);
                break;
            }
        }
    }

    // D. An empty slot hands its match number to an added slot that received
    // a match, so the numbers of the placed matches stay the list's.
    for (int e : grid.velg([&](const GridRad& r) {
             return r.tom() && r.KampNr != PlassholderKampNr && r.Dag == dag;
         })) {
        const std::optional<int> p = grid.forste(
            [](const GridRad& r) { return r.KampNr == PlassholderKampNr && !r.tom(); });
        if (!p)
            break;
        grid[*p].KampNr = grid[e].KampNr;
        grid[e].KampNr = PlassholderKampNr;
    }
}

} // namespace kv
