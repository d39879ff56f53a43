/*
 * Builds the match list of a round-robin series pool from fixed orders of home and away team
 * numbers. Each table looks up the pool's teams through PuljeLag and writes each team into the
 * slots where it plays, with its number too for pools of 10 or more. It then deals the courts and,
 * for a return setup, swaps home and away. Pools of 11 to 15 teams keep the 10-team list in
 * entries 1 to 45, add their own matches from entry 46 and reorder the list by exchanging whole
 * entries. buildRoundRobin picks the table by team count and sets the counts the tables rely on.
 */
#include "schedule/serieoppsett.h"

#include "database/database.h"
#include "app/schedulestate.h"
#include "schedule/kampliste.h"

#include <map>
#include <span>
#include <utility>

namespace kv {

namespace {

// One match: home team and away team by their running number `Nr`.
struct Par {
    int h;
    int b;
};

// The fixed orders, home team first. The tables for 11 to 15 teams are the
// 10-team order with the matches of the added teams appended as entries 46
// onward, then moved into place by exchanging whole entries.
constexpr Par Lag3[] = {
    {1, 2}, {3, 1}, {2, 3},
};
constexpr Par Lag4[] = {
    {4, 1}, {2, 3}, {1, 3}, {2, 4}, {3, 4}, {1, 2},
};
constexpr Par Lag5[] = {
    {1, 2}, {3, 4}, {5, 1}, {2, 3}, {5, 4}, {1, 3}, {2, 5}, {4, 1}, {3, 5}, {4, 2},
};
constexpr Par Lag6[] = {
    {1, 4}, {2, 5}, {3, 6}, {4, 2}, {3, 1}, {5, 6}, {2, 3}, {1, 6}, {4, 5}, {6, 2},
    {3, 4}, {5, 1}, {5, 3}, {6, 4}, {1, 2},
};
constexpr Par Lag7[] = {
    {1, 4}, {2, 5}, {3, 6}, {7, 1}, {5, 4}, {2, 3}, {6, 7}, {5, 1}, {4, 3}, {6, 2},
    {5, 7}, {3, 1}, {4, 6}, {7, 2}, {3, 5}, {1, 6}, {2, 4}, {7, 3}, {6, 5}, {1, 2},
    {4, 7},
};
constexpr Par Lag8[] = {
    {2, 3}, {1, 5}, {7, 4}, {6, 8}, {1, 2}, {3, 4}, {5, 6}, {8, 7}, {4, 1}, {5, 2},
    {8, 3}, {6, 7}, {4, 2}, {8, 1}, {7, 5}, {3, 6}, {2, 8}, {5, 4}, {6, 1}, {3, 7},
    {4, 8}, {2, 6}, {3, 5}, {1, 7}, {4, 6}, {8, 5}, {7, 2}, {1, 3},
};
constexpr Par Lag9[] = {
    {1, 9}, {2, 8}, {3, 7}, {4, 6}, {1, 5}, {2, 9}, {8, 3}, {7, 4}, {6, 5}, {1, 2},
    {9, 3}, {8, 4}, {7, 5}, {6, 1}, {3, 2}, {9, 4}, {5, 8}, {7, 6}, {3, 1}, {2, 4},
    {5, 9}, {8, 6}, {7, 1}, {4, 3}, {5, 2}, {6, 9}, {8, 7}, {4, 1}, {5, 3}, {6, 2},
    {9, 7}, {1, 8}, {4, 5}, {3, 6}, {2, 7}, {9, 8},
};
constexpr Par Lag10[] = {
    {1, 4}, {6, 9}, {2, 5}, {7, 10}, {3, 1}, {8, 6}, {4, 5}, {9, 10}, {2, 3}, {7, 8},
    {5, 1}, {10, 6}, {4, 2}, {9, 7}, {5, 3}, {10, 8}, {1, 2}, {6, 7}, {3, 4}, {8, 9},
    {5, 10}, {1, 6}, {2, 7}, {3, 8}, {4, 9}, {6, 5}, {10, 2}, {8, 1}, {7, 4}, {9, 3},
    {2, 6}, {5, 8}, {4, 10}, {1, 9}, {3, 7}, {8, 2}, {6, 4}, {9, 5}, {10, 3}, {7, 1},
    {4, 8}, {2, 9}, {3, 6}, {5, 7}, {1, 10},
};
// Team 11 against each of 1 to 10 adds 10 matches, so the list holds 45 + 10 = 55 = 11 * 10 / 2
// entries.
constexpr Par Lag11Tillegg[] = {
    {1, 11}, {2, 11}, {11, 3}, {11, 4}, {5, 11}, {6, 11}, {11, 7}, {11, 8}, {9, 11}, {10, 11},
};
constexpr Par Lag12Tillegg[] = {
    {1, 11}, {1, 12}, {2, 11}, {2, 12}, {11, 3}, {12, 3}, {11, 4}, {12, 4}, {5, 11}, {5, 12},
    {6, 11}, {6, 12}, {11, 7}, {12, 7}, {11, 8}, {12, 8}, {9, 11}, {9, 12}, {10, 11}, {10, 12},
    {11, 12},
};
constexpr Par Lag13Tillegg[] = {
    {1, 11}, {1, 12}, {1, 13}, {2, 11}, {2, 12}, {2, 13}, {3, 11}, {3, 12}, {3, 13}, {11, 4},
    {12, 4}, {13, 4}, {11, 5}, {12, 5}, {13, 5}, {11, 6}, {12, 6}, {13, 6}, {7, 11}, {7, 12},
    {7, 13}, {8, 11}, {8, 12}, {8, 13}, {9, 11}, {9, 12}, {9, 13}, {11, 10}, {12, 10}, {13, 10},
    {13, 12}, {12, 11}, {13, 11},
};
constexpr Par Lag14Tillegg[] = {
    {1, 11}, {1, 12}, {1, 13}, {1, 14}, {2, 11}, {2, 12}, {2, 13}, {2, 14}, {3, 11}, {3, 12},
    {3, 13}, {3, 14}, {4, 11}, {4, 12}, {4, 13}, {4, 14}, {11, 5}, {12, 5}, {13, 5}, {14, 5},
    {11, 6}, {12, 6}, {13, 6}, {14, 6}, {11, 7}, {12, 7}, {13, 7}, {14, 7}, {11, 8}, {12, 8},
    {13, 8}, {14, 8}, {9, 11}, {9, 12}, {9, 13}, {9, 14}, {10, 11}, {10, 12}, {10, 13}, {10, 14},
    {12, 11}, {13, 11}, {11, 14}, {13, 12}, {14, 12}, {13, 14},
};
// 60 added matches give 45 + 60 = 105 entries, the count antallKamperForLag(15) returns.
constexpr Par Lag15Tillegg[] = {
    {1, 11}, {1, 12}, {1, 13}, {1, 14}, {1, 15}, {2, 11}, {2, 12}, {2, 13}, {2, 14}, {2, 15},
    {3, 11}, {3, 12}, {3, 13}, {3, 14}, {3, 15}, {4, 11}, {4, 12}, {4, 13}, {4, 14}, {4, 15},
    {5, 11}, {5, 12}, {5, 13}, {5, 14}, {5, 15}, {11, 6}, {12, 6}, {13, 6}, {14, 6}, {15, 6},
    {11, 7}, {12, 7}, {13, 7}, {14, 7}, {15, 7}, {11, 8}, {12, 8}, {13, 8}, {14, 8}, {15, 8},
    {11, 9}, {12, 9}, {13, 9}, {14, 9}, {15, 9}, {11, 10}, {12, 10}, {13, 10}, {14, 10}, {15, 10},
    {12, 11}, {13, 11}, {11, 14}, {11, 15}, {13, 12}, {14, 12}, {12, 15}, {13, 14}, {13, 15}, {15, 14},
};

// An exchange of two entries by their positions in the 1-based match list; both lie between 1 and
// the pool's full count, e.g. at most 55 for 11 teams.
struct Bytte {
    int a;
    int b;
};

// Each pair exchanges whole entries: {5, 43} moves the match written at entry 43 to entry 5 and
// the one at 5 to 43.
constexpr Bytte Bytter11[] = {
    {5, 43}, {6, 53}, {46, 26}, {55, 10}, {15, 49}, {18, 47}, {35, 48}, {31, 50}, {40, 52}, {44, 54},
};
constexpr Bytte Bytter12[] = {
    {5, 50},  {6, 61},  {10, 46}, {15, 47}, {20, 48}, {25, 49}, {30, 57}, {35, 51}, {40, 52}, {45, 53},
    {9, 54},  {12, 55}, {18, 56}, {23, 58}, {27, 59}, {32, 60}, {37, 62}, {42, 63}, {44, 64}, {13, 65},
};
constexpr Bytte Bytter13[] = {
    {8, 78},  {52, 10}, {54, 9},  {56, 11}, {58, 13}, {60, 15}, {62, 17},
    {64, 19}, {66, 21}, {68, 23}, {70, 25}, {72, 27}, {74, 29}, {76, 31},
};
constexpr Bytte Bytter14[] = {
    {11, 88}, {13, 89}, {48, 2},  {50, 4},  {52, 6},  {54, 8},  {56, 10}, {58, 12}, {60, 14},
    {62, 16}, {64, 18}, {66, 20}, {68, 22}, {70, 24}, {72, 26}, {74, 28}, {76, 30},
};
// Entries 8, 99 and 105 take part twice: the order of these exchanges matters.
constexpr Bytte Bytter15[] = {
    {7, 105},  {8, 100},  {9, 99},   {57, 2},  {59, 4},  {61, 6},  {63, 8},  {65, 10}, {67, 12}, {69, 14},
    {71, 16},  {73, 18},  {75, 20},  {77, 22}, {79, 24}, {81, 26}, {83, 28}, {85, 30}, {87, 32}, {89, 34},
    {91, 36},  {93, 38},  {95, 40},  {97, 42}, {99, 44}, {101, 46}, {103, 48}, {105, 50},
};

// The pool's teams by their running number: the first row of each number, in
// the order written. Read in one query; a number is looked up when the table
// comes to it, so a missing team fails at the same point as it would row by row.
class PuljeLag {
public:
    // Rows without a number are skipped, and try_emplace keeps the first row of a repeated number,
    // so a later duplicate never replaces it.
    PuljeLag(const Database& db, int pulje)
    {
        Rows rows = db.query(QStringLiteral("SELECT Nr, Lag FROM SerieTabell WHERE Pulje=? ORDER BY rowid"), {pulje});
        for (Row& r : rows)
            if (!r.isNull(u"Nr"))
                m_lag.try_emplace(r.toInt(u"Nr"), std::move(r));
    }

    // A number with no row throws the database error and a row whose name is null throws the
    // schedule error. Either one is raised before any slot of that team is written.
    const Row& lag(int nr) const
    {
        const auto it = m_lag.find(nr);
        if (it == m_lag.end())
            throw DbException(DbError::NoCurrentRecord, QStringLiteral("No current record."));
        if (it->second.isNull(u"Lag"))
            throw ScheduleException(ScheduleError::InvalidUseOfNull);
        return it->second;
    }

private:
    std::map<int, Row> m_lag;
};

// Writes team `nr` into every slot where it plays in the matches `order`,
// which start at entry `forste`. The tables for 10 teams and more also keep
// the team's number beside its name.
void skrivLag(ScheduleState& s, const PuljeLag& puljeLag, int nr, std::span<const Par> order, int forste, bool medNr)
{
    const Row& r = puljeLag.lag(nr);
    const Tekst30 navn(r.text(u"Lag")); // padded once, shared by every slot
    const int lagNr = r.toInt(u"Nr");
    // j counts from 0 within `order`, so the slot is forste + j: with forste 46 the first added
    // match lands in entry 46.
    for (size_t j = 0; j < order.size(); ++j) {
        const Par p = order[j];
        if (p.h != nr && p.b != nr)
            continue;
        KampInfo& k = s.Kampliste[forste + static_cast<int>(j)];
        if (p.h == nr) {
            k.HLag = navn;
            if (medNr)
                k.HLagNr = lagNr;
        } else {
            k.BLag = navn;
            if (medNr)
                k.BLagNr = lagNr;
        }
    }
}

// Deals the courts and, for a return setup, swaps home and away: the closing
// steps of every table.
void avslutt(ScheduleState& s)
{
    Fordel_Baner(s);
    if (s.Innstillinger.Returoppsett)
        Bytt_Hjemme_Borte(s);
}

// Teams are looked up in order 1 to `lag`, so if team 3 has no row, teams 1 and 2 are already
// written when the error ends the table, and no courts are dealt.
void enkeltTabell(ScheduleState& s, const Database& db, int pulje, int lag, std::span<const Par> order)
{
    const PuljeLag puljeLag(db, pulje);
    for (int nr = 1; nr <= lag; ++nr)
        skrivLag(s, puljeLag, nr, order, 1, false);
    avslutt(s);
}

// Extends the 10-team list in entries 1 to 45 to a pool of `lag` teams.
void utvid(ScheduleState& s, const Database& db, int pulje, int lag, std::span<const Par> tillegg,
           std::span<const Bytte> bytter)
{
    const PuljeLag puljeLag(db, pulje);
    // The added teams are written first, then teams 1 to 10 into their added matches; this order
    // decides which missing team raises its error first.
    for (int nr = 11; nr <= lag; ++nr)
        skrivLag(s, puljeLag, nr, tillegg, 46, true);
    for (int nr = 1; nr <= 10; ++nr)
        skrivLag(s, puljeLag, nr, tillegg, 46, true);
    // Exchanges run in table order and an entry may take part twice, so reordering them changes
    // the list. In Bytter15, {7, 105} first puts former entry 7 at 105, and {105, 50} later moves
    // it on to 50.
    for (const Bytte b : bytter)
        std::swap(s.Kampliste[b.a], s.Kampliste[b.b]);
    // For 12 teams: 45 + 21 = 66 entries.
    const int kamper = 45 + static_cast<int>(tillegg.size());
    // Exchanged entries carry whatever KampNr they held, so the numbers are given again, 1 to the
    // total, in list order.
    for (int i = 1; i <= kamper; ++i)
        s.Kampliste[i].KampNr = i;
    avslutt(s);
}

} // namespace

// Every other count gives n * (n - 1) / 2: 10 teams give 45, 15 give 105, and 1 or 0 give 0.
int antallKamperForLag(int lag)
{
    return lag == 2 ? 2 : lag * (lag - 1) / 2;
}

void Serieoppsett_2_Lag(ScheduleState& s, const Database& db, int pulje)
{
    const int n = s.AntallKamper;
    // AntallKamper 2 gives 2 matches, 3 gives 3, 4 gives 4, and any count above 4 gives 3. Below 2
    // the span is empty: no slot is written, yet both teams are still looked up and the closing
    // steps still run.
    const int kamper = n < 2 ? 0 : n < 3 ? 2 : n == 4 ? 4 : 3;
    // Team 1 at home in the odd matches, team 2 in the even ones.
    const Par order[] = {{1, 2}, {2, 1}, {1, 2}, {2, 1}};
    const PuljeLag puljeLag(db, pulje);
    for (int nr = 1; nr <= 2; ++nr)
        skrivLag(s, puljeLag, nr, std::span<const Par>(order, static_cast<size_t>(kamper)), 1, false);
    avslutt(s);
}

void Serieoppsett_3_Lag(ScheduleState& s, const Database& db, int pulje) { enkeltTabell(s, db, pulje, 3, Lag3); }
void Serieoppsett_4_Lag(ScheduleState& s, const Database& db, int pulje) { enkeltTabell(s, db, pulje, 4, Lag4); }
void Serieoppsett_5_Lag(ScheduleState& s, const Database& db, int pulje) { enkeltTabell(s, db, pulje, 5, Lag5); }
void Serieoppsett_6_Lag(ScheduleState& s, const Database& db, int pulje) { enkeltTabell(s, db, pulje, 6, Lag6); }
void Serieoppsett_7_Lag(ScheduleState& s, const Database& db, int pulje) { enkeltTabell(s, db, pulje, 7, Lag7); }
void Serieoppsett_8_Lag(ScheduleState& s, const Database& db, int pulje) { enkeltTabell(s, db, pulje, 8, Lag8); }
void Serieoppsett_9_Lag(ScheduleState& s, const Database& db, int pulje) { enkeltTabell(s, db, pulje, 9, Lag9); }

void Serieoppsett_10_Lag(ScheduleState& s, const Database& db, int pulje)
{
    const PuljeLag puljeLag(db, pulje);
    for (int nr = 1; nr <= 10; ++nr)
        skrivLag(s, puljeLag, nr, Lag10, 1, true);
    // For 11 to 15 teams the courts are dealt here for entries 1 to 45, and again by the extension
    // for the full list.
    Fordel_Baner(s);
    // A larger pool is extended next, and the extension swaps the whole list.
    if (s.AntallLag < 11 && s.Innstillinger.Returoppsett)
        Bytt_Hjemme_Borte(s);
}

void Serieoppsett_11_Lag(ScheduleState& s, const Database& db, int pulje)
{
    utvid(s, db, pulje, 11, Lag11Tillegg, Bytter11);
}

void Serieoppsett_12_Lag(ScheduleState& s, const Database& db, int pulje)
{
    utvid(s, db, pulje, 12, Lag12Tillegg, Bytter12);
}

void Serieoppsett_13_Lag(ScheduleState& s, const Database& db, int pulje)
{
    utvid(s, db, pulje, 13, Lag13Tillegg, Bytter13);
}

void Serieoppsett_14_Lag(ScheduleState& s, const Database& db, int pulje)
{
    utvid(s, db, pulje, 14, Lag14Tillegg, Bytter14);
}

void Serieoppsett_15_Lag(ScheduleState& s, const Database& db, int pulje)
{
    utvid(s, db, pulje, 15, Lag15Tillegg, Bytter15);
}

bool buildRoundRobin(ScheduleState& s, const Database& db, int pulje, int lag)
{
    using Tabell = void (*)(ScheduleState&, const Database&, int);
    static constexpr Tabell tabeller[] = {
        Serieoppsett_2_Lag,  Serieoppsett_3_Lag,  Serieoppsett_4_Lag,  Serieoppsett_5_Lag,  Serieoppsett_6_Lag,
        Serieoppsett_7_Lag,  Serieoppsett_8_Lag,  Serieoppsett_9_Lag,  Serieoppsett_10_Lag, Serieoppsett_11_Lag,
        Serieoppsett_12_Lag, Serieoppsett_13_Lag, Serieoppsett_14_Lag, Serieoppsett_15_Lag,
    };
    if (lag < 2 || lag > 15)
        return false;
    // AntallLag is set before the 10-team table runs, because that table reads it to leave the
    // home/away swap to the extension.
    s.AntallLag = lag;
    if (lag > 10) {
        // For 12 teams, AntallKamper is 45 while entries 1 to 45 are built, then 66 before
        // Serieoppsett_12_Lag extends them.
        s.AntallKamper = antallKamperForLag(10);
        Serieoppsett_10_Lag(s, db, pulje);
    }
    if (lag > 2)
        s.AntallKamper = antallKamperForLag(lag);
    // Index lag - 2 maps 2 teams to the first table and 15 teams to the fourteenth.
    tabeller[lag - 2](s, db, pulje);
    return true;
}

} // namespace kv
