#pragma once

// The joint schedule of two pools on three courts.
//
// Each pool plays its first `Kamper1` matches on a court of its own (court 1
// for the first pool, court 2 for the second); its other matches are staged
// for the shared court 3, each moved into a free court-3 slot at a time when
// neither of its teams plays on the pool's own court, or left on the waiting
// court 99 to be placed by hand.
//
// The whole schedule is built and repaired in memory, then written to
// `KampOppsett_FlereBaner` with the court names in one transaction: a refusal
// or a failure leaves the table as it was. Readers take the rows in the order
// written (rowid).
//
// Rows of the joint schedule:
//   own-court match  court 1 or 2, Pos = its slot on that court by time, Dag = pool marker
//   staged match     court 93 (in memory only: the repair moves every one of them)
//   court-3 slot     court 3, "*" and "*", no Dag until a match takes it
//   filler           court 1 or 2, "#" and "#", at a court-3 time the own court has no match
//   waiting match    court 99
// `Dag` is the pool marker: 1 for the first pool, 2 for the second. Pos k
// stands for the k-th time of the day on every court.

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace kv {

struct AppState;
class Database;
class KampoppsettUtdata;
class MessageService;
struct ScheduleState;

inline constexpr int FellesBane = 3;
inline constexpr int Stagingbane = 93;
inline constexpr int Ventebane = 99;

// The home-team text of a free court-3 slot and of a filler.
const QString& friRuteMerke(); // "*"
const QString& fyllMerke();    // "#"

struct ToPuljerRad {
    std::optional<int> Pulje;
    int BaneNr = 0;
    std::optional<QString> BaneNavn;
    int Pos = 0;
    int KampNr = 0;
    QString HLag;
    QString BLag;
    QString KampTid; // "hhmm", empty without a time
    bool Status1 = false;
    bool Status2 = false;
    std::optional<int> Dag;
    // Minutes since the start of the day's first match (after midnight comes
    // after the evening); none without a time. Every order by time uses it.
    std::optional<int> Minutt;
    bool slettet = false;
};
using ToPuljerGrid = std::vector<ToPuljerRad>;

// Two rows clash when a team of one is a team of the other: home and away of
// each against home and away of the other, as exact texts. The markers "*"
// and "#" name no team.
bool kolliderer(const ToPuljerRad& a, const ToPuljerRad& b);

// The match clock of the joint schedule. The start "hhmm" is read as hours
// and minutes (a start below 100 is 00:mm); the pause of `pauseLengde`
// minutes is taken once, before the first match that would start at or after
// `pauseStart` (when that is not before the start); past midnight whole days
// drop from the time text. Without a start or an interval no match gets a time.
class Kampklokke {
public:
    Kampklokke(int startTid, double intervall, const QString& pauseStart, double pauseLengde);
    struct Tid {
        QString tekst;
        int minutt = 0;
    };
    std::optional<Tid> neste();

private:
    int m_startTid;
    double m_intervall;
    double m_start = 0;
    double m_pause = 0;
    double m_pauseLengde = 0;
    double m_r = 0;       // running time of day in minutes
    double m_forlop = 0;  // minutes since the start, never wrapped
    bool m_pauseTatt = false;
};

// The court names of the three-court text: one trailing comma dropped, then
// exactly three names separated by commas; the third is cut to 10 characters.
// None when the text does not hold exactly three names.
std::optional<std::array<QString, 3>> lesTreBaner(const QString& tekst);

// Stages one pool of the joint schedule (`d` 1 or 2) from its match list
// (entries 1 to `AntallKamper`, the own-court matches timed; `minutter[i]`
// the minutes since the start of match i's time). With d 1 the
// grid is emptied first; with d 2 the staged matches of both pools are timed
// on the shared court, which gets one free slot for each, and the own courts
// get fillers at the shared court's times.
void Plasser_Kamper_ToPuljer(ToPuljerGrid& g, const ScheduleState& s, int d, int kamper1,
                             const std::vector<std::optional<int>>& minutter, Kampklokke felles);

// Moves the staged matches onto free court-3 slots or to court 99 and numbers
// the court-3 matches of each pool after the highest on its own court.
// `aktivPulje` is written into `Pulje` of the rows the first pass moves.
void Kontroller_Kampkollisjon_ToPuljer(ToPuljerGrid& g, int aktivPulje);

// Replaces every row of `KampOppsett_FlereBaner` by the live rows of g, in
// their order, in one transaction; courts 1 to 3 get their names.
void Skriv_ToPuljer(Database& db, const ToPuljerGrid& g, const std::array<QString, 3>& banenavn);

// "Skriv ut kampoppsett 2 puljer på 3 baner": checks the tab's fields and the
// two pools, builds, repairs and writes the joint schedule, then prints it
// through `skrivUt` unless the referee sheets are being prepared
// (`Dommerkort23`). Every check runs before the table is touched, each with
// its message; on a refusal or failure the table stays as it was and
// `OppsettLaget` is false. The pool current when it starts is current again
// on every way out. Returns whether the schedule was written; `velgFane` is
// set when the window must show the tab again (a pool of more than 9 teams).
struct ToPuljerUtfall {
    bool laget = false;
    bool velgFane = false;
};
ToPuljerUtfall C_Utskrift1_Click(AppState& state, MessageService& msg, KampoppsettUtdata* utdata,
                                 const std::function<void()>& skrivUt);

} // namespace kv
