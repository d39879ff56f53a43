#include "schedule/plassering.h"

#include "app/language.h"
#include "app/messageservice.h"
#include "app/numtext.h"
#include "app/schedulestate.h"
#include "schedule/kampoppsettliste.h"
#include "schedule/plasseringsgrid.h"
#include "schedule/tidsrutenett.h"
#include "schedule/tilagfembaner.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace kv {

namespace {

const LangText FeilTittel{
    "Feil ifm Kampkollisjon Dag 1",
    "Fejl ifm Kampkollisjon Dag 1",
    "Problem concerning match collision Day 1",
    "Fel ifm Matchkollision Dag 1",
    "Väärä, jos ottelu 1. päivä",
};

const LangText FeilTekst{
    "Feil oppstått ifm kampoppsett og kontroll av kamp kollisjoner",
    "Fejl oppstått ifm Kampprogram og kontroll av kamp kollisjoner",
    "An error is discovered during control of match collisions",
    "Fel observerad ifm matchuppställning och kontroll av match kollisioner",
    "Yritä vähentää kurssien määrää, otteluiden asennuksessa havaittuja virheitä ja ottelujen "
    "törmäysten hallintaa",
};

// The day-1 placement of one pool on the grid.
class Dag1 {
public:
    Dag1(KampOppsettGrid& grid, const ScheduleState& s, int pulje) : g(grid), s(s), pulje(pulje) {}

    void kjor();

    KampOppsettGrid& g;
    const ScheduleState& s;
    const int pulje;

private:
    std::optional<QString> banenavn(int bane) const
    {
        if (bane < 1 || bane > 6)
            return std::nullopt;
        return s.Banenavn[static_cast<size_t>(bane - 1)];
    }
    bool venterNoen() const
    {
        return g.finnes([](const GridRad& r) { return r.BaneNr == VenteBane && r.Dag == 1; });
    }

    void kildeRader();
    std::vector<int> baneEnRuter();
    void baneSteg(int bane);
    void reparer(int bane);
    void fyllKall(int bane);
    void flyttKamp39();
};

GridRad nyRad(int pulje, int bane, const std::optional<QString>& navn, std::optional<int> pos, int kampNr, const QString& h,
              const QString& b, const QString& tid)
{
    GridRad r;
    r.Pulje = pulje;
    r.BaneNr = bane;
    r.BaneNavn = navn;
    r.Pos = pos;
    r.KampNr = kampNr;
    r.HLag = h;
    r.BLag = b;
    r.KampTid = tid;
    r.Dag = 1;
    return r;
}

// The minute of the clock of a time read as a number hhmm. Hours from 24 on
// are those after midnight, so "2400" and "0000" are one time.
long long klokkeMinutt(double hhmm)
{
    const auto n = static_cast<long long>(hhmm);
    return (60 * (n / 100) + n % 100) % (24 * 60);
}

// The first live row of one day at each position of the courts
// `forsteBane` to `sisteBane`, as the grid stood when it was built: for a
// pass that adds no rows on those courts and deletes none of them. A
// position outside the table (none, or below 1) is looked up in the grid.
class Posisjoner {
public:
    Posisjoner(const KampOppsettGrid& g, int dag, int forsteBane, int sisteBane)
        : m_g(g), m_dag(dag), m_forste(forsteBane), m_baner(std::max(0, sisteBane - forsteBane + 1))
    {
        for (int i = 0; i < g.storrelse(); ++i) {
            if (med(i) && g[i].Pos && *g[i].Pos > m_maks)
                m_maks = *g[i].Pos;
        }
        m_rad.assign(static_cast<size_t>(m_maks) * static_cast<size_t>(m_baner), -1);
        for (int i = 0; i < g.storrelse(); ++i) {
            if (!med(i) || !g[i].Pos || *g[i].Pos < 1)
                continue;
            int& celle = m_rad[indeks(*g[i].Pos, g[i].BaneNr)];
            if (celle < 0)
                celle = i;
        }
    }

    std::optional<int> finn(std::optional<int> pos, int bane) const
    {
        if (bane < m_forste || bane >= m_forste + m_baner)
            return std::nullopt;
        if (pos && *pos >= 1) {
            if (*pos > m_maks)
                return std::nullopt;
            const int i = m_rad[indeks(*pos, bane)];
            return i < 0 ? std::nullopt : std::optional<int>(i);
        }
        return m_g.forste([&](const GridRad& r) { return r.Pos == pos && r.BaneNr == bane && r.Dag == m_dag; });
    }

private:
    bool med(int i) const
    {
        const GridRad& r = m_g[i];
        return !m_g.slettet(i) && r.Dag == m_dag && r.BaneNr >= m_forste && r.BaneNr < m_forste + m_baner;
    }
    size_t indeks(int pos, int bane) const
    {
        return static_cast<size_t>(pos - 1) * static_cast<size_t>(m_baner) + static_cast<size_t>(bane - m_forste);
    }

    const KampOppsettGrid& m_g;
    const int m_dag;
    const int m_forste;
    const int m_baner;
    int m_maks = 0;
    std::vector<int> m_rad;
};

// Whether a match may play at a position: no row of any court at that
// position of its day holds one of its teams.
bool ledigPosisjon(const KampOppsettGrid& g, const GridRad& kamp, int pos, int dag, int unntatt = -1)
{
    for (int i = 0; i < g.storrelse(); ++i) {
        const GridRad& r = g[i];
        if (i != unntatt && !g.slettet(i) && r.Pos == pos && r.Dag == dag && r.paBane() && kolliderer(kamp, r))
            return false;
    }
    return true;
}

void Dag1::kjor()
{
    kildeRader();
    const std::vector<int> bane1Kilder = baneEnRuter();
    if (s.TiLagFemBaner) {
        // The layout takes the times of court 1's slots: carried across
        // midnight first, so that its numbering follows the real time.
        Fortsett_Over_Midnatt(g, pulje);
        Plasser_TiLag_FemBaner(g, s, pulje);
        return;
    }
    for (int i : bane1Kilder)
        g[i].Status1 = false;

    const int baner = s.AntallBaner;
    if (baner > 0)
        baneSteg(2);
    if (baner > 2)
        baneSteg(3);
    if (baner == 3)
        fyllKall(3);
    for (int bane = 4; bane <= 6 && bane <= baner; ++bane) {
        baneSteg(bane);
        fyllKall(bane);
    }
    if (venterNoen())
        Fyll_Tidsrutenett(g, s, pulje, 1);
    if (s.AntallLag == 12 && baner == 4)
        flyttKamp39();
}

void Dag1::kildeRader()
{
    for (int i = 1; i <= s.AntallKamper; ++i) {
        const KampInfo& k = s.Kampliste[i];
        if (k.Dag != 1)
            continue;
        GridRad r = nyRad(pulje, k.BaneNr, banenavn(k.BaneNr), std::nullopt, k.KampNr, k.HLag, k.BLag, k.KampTid);
        r.Status1 = true;
        r.Status2 = true;
        g.leggTil(std::move(r));
    }
}

std::vector<int> Dag1::baneEnRuter()
{
    const std::vector<int> kilder =
        g.velg([](const GridRad& r) { return r.kilde() && r.Dag == 1 && r.BaneNr == 1; });
    int n = 1;
    for (int i : kilder) {
        const GridRad k = g[i];
        g.leggTil(nyRad(pulje, 1, banenavn(1), n, k.KampNr, k.HLag, k.BLag, k.KampTid));
        ++n;
    }
    return kilder;
}

// Court `bane` (2 to 6) beside the courts before it: a match goes to position
// n of its court when no earlier court holds one of its teams at n, and takes
// the time of the court before it at n; otherwise it waits on court 99 and an
// empty slot with court 1's time stays at n. A court without a row at n (a
// list not dealt in turn) holds nobody there, and a match with no row beside
// it keeps its own time.
void Dag1::baneSteg(int bane)
{
    const std::vector<int> kilder =
        g.velg([&](const GridRad& r) { return r.kilde() && r.Dag == 1 && r.BaneNr == bane; });
    // The first row of the day at each position of the courts before this
    // one; this step adds rows of its own court only and deletes none.
    const Posisjoner forsteVed(g, 1, 1, bane - 1);
    const auto radPa = [&](int pos, int c) { return forsteVed.finn(pos, c); };
    int n = 1;
    for (int i : kilder) {
        const GridRad kamp = g[i];
        std::optional<int> forrige;
        bool kollisjon = false;
        for (int j = 1; j < bane && !kollisjon; ++j) {
            const std::optional<int> r = radPa(n, j);
            if (r && kolliderer(kamp, g[*r]))
                kollisjon = true;
            if (j == bane - 1)
                forrige = r;
        }
        const std::optional<int> r1 = radPa(n, 1);
        if (kollisjon) {
            GridRad vent = nyRad(pulje, VenteBane, std::nullopt, n, kamp.KampNr, kamp.HLag, kamp.BLag, kamp.KampTid);
            g.leggTil(std::move(vent));
            g.leggTil(nyRad(pulje, bane, banenavn(bane), n, kamp.KampNr, tomRuteTekst(), tomRuteTekst(),
                            r1 ? g[*r1].KampTid : kamp.KampTid));
        } else {
            g.leggTil(nyRad(pulje, bane, banenavn(bane), n, kamp.KampNr, kamp.HLag, kamp.BLag,
                            forrige ? g[*forrige].KampTid : kamp.KampTid));
        }
        ++n;
    }
    reparer(bane);
}

// The waiting matches, last written first, each into the first empty slot
// (of court 2 after the court-2 step, of courts 1 to `bane` after a later
// step) whose position holds none of its teams on any court laid so far.
void Dag1::reparer(int bane)
{
    if (!venterNoen())
        return;
    std::vector<int> ventende = g.velg([](const GridRad& r) { return r.BaneNr == VenteBane && r.Dag == 1; });
    std::reverse(ventende.begin(), ventende.end());
    for (int w : ventende) {
        const GridRad vent = g[w];
        const std::vector<int> tomme = g.velg([&](const GridRad& r) {
            return r.tom() && r.Dag == 1 && (bane == 2 ? r.BaneNr == 2 : r.BaneNr <= bane);
        });
        for (int e : tomme) {
            if (!g[e].Pos || !ledigPosisjon(g, vent, *g[e].Pos, 1))
                continue;
            g[e].HLag = vent.HLag;
            g[e].BLag = vent.BLag;
            g[e].Dag = 1;
            g.slett(w);
            break;
        }
    }
}

// After the court-3 step with exactly three courts, and after each step from
// court 4 on: court 1 once, then each earlier court three times while
// matches wait. The court just laid gets no call, except with three courts.
void Dag1::fyllKall(int bane)
{
    Plasser_Ventende_Kamper(g, s, pulje, 1);
    const int sisteBane = bane == 3 ? 3 : bane - 1;
    for (int c = 2; c <= sisteBane; ++c) {
        if (!venterNoen())
            continue;
        for (int gang = 0; gang < 3; ++gang)
            Plasser_Ventende_Kamper(g, s, pulje, c);
    }
}

// Twelve teams on four courts: match 39 goes to the end of court 3, one
// interval after its latest time. With every repair testing all courts the
// placement no longer leaves a collision for this move to mend; it is made
// only where it puts no team twice at one time or position, and the moved
// row takes the next position of court 3, so that position and time agree.
void Dag1::flyttKamp39()
{
    QString sisteKamptid = QStringLiteral("0000");
    int sistePos = 0;
    for (int i : g.velg([&](const GridRad& r) {
             return r.Pulje == pulje && r.BaneNr == 3 && r.Pos.value_or(0) > 0 && r.Dag == 1;
         })) {
        if (g[i].KampTid > sisteKamptid)
            sisteKamptid = g[i].KampTid;
        sistePos = std::max(sistePos, *g[i].Pos);
    }
    const QString nyKamptid = Legg_Til_Intervall(s, sisteKamptid, 1);
    const std::optional<int> funnet =
        g.forste([&](const GridRad& r) { return r.Pulje == pulje && r.KampNr == 39 && r.Pos.value_or(0) > 0; });
    if (!funnet)
        return;
    const int i = *funnet;
    const GridRad kamp = g[i];
    const long long nyTid = klokkeMinutt(Val(nyKamptid));
    bool tidOpptatt = false;
    for (int j = 0; j < g.storrelse() && !tidOpptatt; ++j) {
        const GridRad& r = g[j];
        tidOpptatt = j != i && !g.slettet(j) && r.Dag == kamp.Dag && r.paBane() && r.rute()
                     && klokkeMinutt(g.tidTall(j)) == nyTid && kolliderer(kamp, r);
    }
    if (tidOpptatt || !ledigPosisjon(g, kamp, sistePos + 1, kamp.Dag, i))
        return;
    GridRad& rad = g[i];
    rad.KampTid = nyKamptid;
    rad.BaneNr = 3;
    rad.BaneNavn = banenavn(3);
    rad.Pos = sistePos + 1;
}

} // namespace

void Plasser_Ventende_Kamper(KampOppsettGrid& g, const ScheduleState& s, int pulje, int bane)
{
    const auto venter = [](const GridRad& r) { return r.BaneNr == VenteBane && r.Dag == 1; };
    if (!g.finnes(venter))
        return;

    // First phase: at most one match of the court moves into an empty slot at
    // a time (compared as a number) at which no row of the day holds one of
    // its teams; its own row stays behind as an empty slot.
    const auto forsteFase = [&] {
        const std::vector<int> baneKamper = g.velg([&](const GridRad& r) {
            return r.BaneNr == bane && r.rute() && !r.tom() && r.Dag == 1;
        });
        // The slots of the day with their times; nothing changes before the
        // one move, so they are read once.
        if (baneKamper.empty())
            return;
        std::vector<std::pair<int, double>> ruter;
        for (int i = 0; i < g.storrelse(); ++i) {
            if (!g.slettet(i) && g[i].rute() && g[i].Dag == 1)
                ruter.emplace_back(i, g.tidTall(i));
        }
        for (int e : g.velg([](const GridRad& r) { return r.tom() && r.Dag == 1; })) {
            const double tid = g.tidTall(e);
            for (int m : baneKamper) {
                const GridRad& kamp = g[m];
                const bool opptatt = std::any_of(ruter.begin(), ruter.end(), [&](const auto& r) {
                    return r.second == tid && kolliderer(kamp, g[r.first]);
                });
                if (opptatt)
                    continue;
                g[e].HLag = kamp.HLag;
                g[e].BLag = kamp.BLag;
                g[e].Dag = 1;
                g[m].HLag = tomRuteTekst();
                g[m].BLag = tomRuteTekst();
                return;
            }
        }
    };
    forsteFase();
    // Second phase: each waiting match into the first empty slot whose
    // position holds none of its teams on any court in use. A court without a
    // row at that position ends the pass: the slot cannot be checked there,
    // and the completion of the time grid places what still waits.
    //
    // The first row of the day at each position of each court: this phase
    // moves teams into slots and drops waiting rows, which are on no court,
    // so the rows found stay the same throughout.
    std::optional<Posisjoner> forsteVed;
    for (int w : g.velg(venter)) {
        const GridRad vent = g[w];
        // The empty slots in the order written; one is filled, then the
        // next waiting match looks again.
        for (int e = 0; e < g.storrelse(); ++e) {
            if (g.slettet(e) || !g[e].tom() || g[e].BaneNr >= 7 || g[e].Dag != 1)
                continue;
            const std::optional<int> pos = g[e].Pos;
            bool ledig = true;
            for (int c = 1; c <= s.AntallBaner && ledig; ++c) {
                if (!forsteVed)
                    forsteVed.emplace(g, 1, 1, s.AntallBaner);
                const std::optional<int> x = forsteVed->finn(pos, c);
                if (!x)
                    return;
                const int rad = *x;
                if (kolliderer(vent, g[rad]))
                    ledig = false;
            }
            if (!ledig)
                continue;
            g[e].HLag = vent.HLag;
            g[e].BLag = vent.BLag;
            g[e].Pulje = pulje;
            g[e].Dag = 1;
            g.slett(w);
            break;
        }
    }
}

bool Plasser_Kamper_FlereBaner(KampOppsettGrid& grid, const ScheduleState& s, int pulje, const QString& sprak,
                               MessageService& msg)
{
    grid.tom();
    try {
        Dag1(grid, s, pulje).kjor();
        grid.komprimer();
        return true;
    } catch (const std::exception&) {
        // The grid keeps what was laid out before the fault.
        grid.komprimer();
        msg.show(MsgIcon::None, tekst(sprak, FeilTittel), tekst(sprak, FeilTekst));
        return false;
    }
}

} // namespace kv
