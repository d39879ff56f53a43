#include "schedule/flyttkamper.h"

#include "app/numtext.h"
#include "app/schedulestate.h"
#include "schedule/plasseringsgrid.h"
#include "schedule/tidsrutenett.h"

namespace kv {

namespace {

// Moves match `kampNr` to the end of court `bane` on day `dag`.
void flytt(KampOppsettGrid& g, const ScheduleState& s, int pulje, int dag, int kampNr, int bane)
{
    // The latest time of the court that day, compared as text; every slot row
    // counts, empty ones and the match itself included.
    QString sisteKamptid = QStringLiteral("0000");
    bool banenHarDagen = false;
    for (int i : g.velg([&](const GridRad& r) {
             return r.Pulje == pulje && r.BaneNr == bane && r.Pos.value_or(0) > 0 && r.Dag == dag;
         })) {
        banenHarDagen = true;
        if (g[i].KampTid > sisteKamptid)
            sisteKamptid = g[i].KampTid;
    }
    // A court without a slot that day has no end to move to: the match
    // would get a time before the day began.
    if (!banenHarDagen)
        return;
    const QString nyKamptid = Legg_Til_Intervall(s, sisteKamptid, dag);

    const std::optional<int> funnet =
        g.forste([&](const GridRad& r) { return r.Pulje == pulje && r.KampNr == kampNr && r.Pos.value_or(0) > 0; });
    if (!funnet)
        return;
    const int i = *funnet;
    const GridRad kamp = g[i];
    // The match moves within its own day only: a match of the other day keeps
    // its place (a short schedule may hold every match on day 1).
    if (kamp.Dag != dag)
        return;
    const double nyTid = Val(nyKamptid);
    for (int j = 0; j < g.storrelse(); ++j) {
        const GridRad& r = g[j];
        if (j == i || g.slettet(j) || r.Dag != kamp.Dag || !r.rute() || !r.paBane() || g.tidTall(j) != nyTid)
            continue;
        if (kolliderer(kamp, r) || (r.BaneNr == bane && !r.tom()))
            return;
    }
    GridRad& rad = g[i];
    rad.KampTid = nyKamptid;
    rad.BaneNr = bane;
    rad.BaneNavn = s.Banenavn[static_cast<size_t>(bane - 1)];
}

} // namespace

void Flytt_Kamp57_12Lag(KampOppsettGrid& g, const ScheduleState& s, int pulje)
{
    if (s.AntallBaner == 3)
        flytt(g, s, pulje, 2, 57, 3);
}

void Flytt_Kamp77_13Lag(KampOppsettGrid& g, const ScheduleState& s, int pulje)
{
    if (s.AntallBaner == 4)
        flytt(g, s, pulje, 2, 77, 2);
}

void Flytt_Kamp75_57_14Lag(KampOppsettGrid& g, const ScheduleState& s, int pulje)
{
    if (s.AntallBaner == 4)
        flytt(g, s, pulje, 1, 75, 2);
    else if (s.AntallBaner == 5)
        flytt(g, s, pulje, 1, 57, 2);
}

void Flytt_Kamp82_87_14Lag(KampOppsettGrid& g, const ScheduleState& s, int pulje)
{
    if (s.AntallBaner != 5)
        return;
    flytt(g, s, pulje, 2, 82, 1);
    flytt(g, s, pulje, 2, 87, 2);
}

void Flytt_Kamp105_15Lag(KampOppsettGrid& g, const ScheduleState& s, int pulje)
{
    if (s.AntallBaner == 5)
        flytt(g, s, pulje, 1, 105, 2);
    else if (s.AntallBaner == 6)
        flytt(g, s, pulje, 1, 105, 1);
}

void Flytt_Kamp97_105_15Lag(KampOppsettGrid& g, const ScheduleState& s, int pulje)
{
    if (s.AntallBaner == 5)
        flytt(g, s, pulje, 2, 97, 2);
    else if (s.AntallBaner == 6)
        flytt(g, s, pulje, 2, 105, 2);
}

} // namespace kv
