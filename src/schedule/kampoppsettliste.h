#pragma once

// The screen listing of a computed setup. Before a setup is listed (or
// printed) its placement grid is completed: the matches still waiting for a
// slot go to the ends of the courts, every match gets its final number, the
// empty slots go. The completed grid is then read as data: per court (and per
// day over two days) its match rows in listing order, the return setup with
// its times, the matches that found no slot, and the highest match number for
// the count check. The screen text is made from that data; a printout reads
// the same data and draws it its own way.
//
// A match line (columns counted from 1): the match number right-aligned in
// columns 1-3, four blanks, the first 28 characters of the home team (8-35)
// and of the away team (36-63), the empty result column "     -     "
// (64-74) and the time as stored from column 75. A listing without times
// ends each line after column 63.

#include "schedule/todager.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace kv {

struct AppState;
struct ScheduleState;
class Database;
class KampOppsettGrid;
class MessageService;

// ---- Lines

// The caption above the list: "Pulje :  3,    Antall lag :  6,   Antall kamper :  15".
QString oppsettdataTekst(int pulje, int antallLag, int antallKamper);
// The caption of the schedule on screen: in cup play it names the cup pool
// and the round the schedule was made for ("Cup Pulje :  2 - Kvart finale,
// ..."), else the series pool as above.
QString oppsettdataTekst(const AppState& app, int antallLag, int antallKamper);
// The name of cup round 1-6 ("16 dels finale" ... "Bronse finale"); empty for
// any other number.
QString cuprundenavn(int cupRunde);
// The column heading above the list (124 characters, the same in every language).
const QString& kolonneOverskrift();
// A match line; `tid` ends it unless `utenTid`. A number of 0 or less shows
// three blanks.
QString kampLinje(int nr, const QString& hjemme, const QString& borte, const QString& tid, bool utenTid);
// A line of a match that found no slot: seven blanks and the two teams.
QString ventendeLinje(const QString& hlag, const QString& blag);
// The heading of court `bane` on day `dag` over two days, in the interface
// language; none for a language that has no such heading.
std::optional<QString> dagBaneOverskrift(const QString& sprak, const QString& navn, int bane, int dag);
// A return time from minutes after midnight: the hours without a leading zero
// and without turning at midnight, the minutes with two digits (570 "930",
// 900 "1500", 1445 "2405").
QString returTid(int minutter);
// The message of the count check when the highest match number of the grid is
// not the number of matches of the setup; none when it is, and none for a
// language without the texts.
std::optional<QString> antallMelding(const QString& sprak, int hoyeste, int antallKamper);

// ---- Completion of the grid (before a listing or a printout)

// Carries one day across midnight: each court's slot rows (and the waiting
// rows) are followed in order of position from the time of the first
// position (the day's start), and
// a time earlier than the one before it belongs to the next day, so it and
// the court's later times are written 24 hours on ("0030" after "2330"
// becomes "2430", the next morning's "0700" after "3030" becomes "3100"). A
// court's times then always increase and compare as text. A time already
// written on past midnight stays.
void Fortsett_Over_Midnatt(KampOppsettGrid& grid, int pulje);

// One day: each waiting match, in the order of its position, goes to the end
// of the next court in turn (round again after the last), one interval after
// that court's latest time, and on by one interval more while one of its
// teams or the court already plays at that time, so that no waiting match is
// dropped and none collides. A court without slots is passed over; when no
// court has one the match stays waiting. Then the slots are numbered 1, 2, …
// by day, court and time (empty slots 0), the empty slots deleted and the
// fixed moves of 14 and 15 teams made. The day is first carried across
// midnight (above), so the waiting matches follow the courts' real latest
// times and the numbering follows the real order of time.
void Fullfor_EnDag(KampOppsettGrid& grid, const ScheduleState& s, int pulje);
// Two days: the waiting matches go to the ends of the courts' day-2 slots
// (as above, keeping their own day), the fixed move of 13 teams is made, the
// slots numbered and the empty slots deleted. No midnight rewrite.
void Fullfor_Dag2(KampOppsettGrid& grid, const ScheduleState& s, int pulje);
// The refusal of a day that lasts 24 hours or more, so that the same clock
// time would come again on a court: the last match, at sisteMinutt minutes
// of the carried day, starts 24 hours or more after startHhmm (a time as the
// number hhmm; 0 or less: no start, no refusal). dag: none for a one-day
// setup (its text proposes two days), else the day of a two-day setup that
// the text names. In the interface language; none when the day holds.
std::optional<DagMelding> dognForLang(int sisteMinutt, int startHhmm, std::optional<int> dag, const QString& sprak);
// The refusal of a one-day setup that would run a full day past its start:
// the grid is completed on a copy as the listing completes it, and when a
// match (or, with "Normal + Retur", a return match) would start 24 hours or
// more after `StartTid`, the message that says so and what to try (two days,
// more courts, a shorter interval), in the interface language (the English
// text for a language without its own). None when the day holds.
std::optional<DagMelding> enDagForLang(const KampOppsettGrid& grid, const ScheduleState& s, int pulje,
                                    const QString& sprak);

// The same for the fixed layout of ten teams on five courts, whose times are
// those of its slot rows.
std::optional<DagMelding> tiLagFemBanerForLang(const KampOppsettGrid& grid, const ScheduleState& s,
                                             const QString& sprak);

// What an interval of 0 does to a one-day setup: the matches get no times,
// and a pool that cannot play on every chosen court at once leaves courts
// without a match. When the grid, completed on a copy, leaves such courts,
// the message that names them and what to choose instead (an interval, or
// fewer courts); none otherwise, and none with an interval above 0.
std::optional<DagMelding> tommeBanerUtenIntervall(const KampOppsettGrid& grid, const ScheduleState& s, int pulje,
                                               const QString& sprak);

// The waiting matches at the ends of the courts, as the two completions
// above do it: the latest time of a court is taken from its slots of day
// `dag` (of the match's own day when no court has a slot on day `dag`), or
// of any day when `dag` is none.
void plasserVentendeKamper(KampOppsettGrid& grid, const ScheduleState& s, std::optional<int> dag);
// The numbering by day, court and time (time as text), empty slots 0.
void nummererKamper(KampOppsettGrid& grid);

// ---- The completed grid as data

struct Listekamp {
    int KampNr = 0;
    QString HLag;
    QString BLag;
    QString KampTid;
    int BaneNr = 0;
    int Dag = 1;
};

struct Baneblokk {
    int bane = 0;     // 1 to 6
    int dag = 0;      // 1 or 2 over two days; 0 in a one-day listing
    QString navn;     // the court's name
    std::vector<Listekamp> kamper;
    // The return setup of the court (one day with "Normal + Retur"): each
    // match once more, home and away exchanged, with its normal number and
    // its return time.
    std::vector<Listekamp> retur;
};

struct Oppsettliste {
    bool toDager = false;
    bool medRetur = false;
    int antallBaner = 1;
    std::vector<Baneblokk> blokker;   // in listing order
    std::vector<Listekamp> ventende;  // still without a slot, by position
    std::optional<int> hoyesteKampNr; // of the courts and the waiting matches
    // The return rows for the print list, numbered from `AntallKamper` + 1.
    std::vector<Kampoppsett1Rad> returRader;
};

// The match rows of court `bane` in listing order: one day by time (as text)
// and number; day 1 of two by time and position; day 2 by time and number.
std::vector<Listekamp> kamperPaBane(const KampOppsettGrid& grid, int bane, std::optional<int> dag);
// Reads the completed grid. The return setup (one day, `medRetur`) is the
// normal half moved on in time: it starts one interval of `returIntervall`
// minutes after the latest normal time of all courts, and each return match
// keeps its match's distance from the earliest normal time, on its court. So
// no team and no court plays twice at one time. Its rows carry day 1.
Oppsettliste lesOppsettliste(const KampOppsettGrid& grid, const ScheduleState& s, int pulje, bool toDager,
                             bool medRetur, int returIntervall);
// Writes the court names into the grid's slot rows of courts 1 to 6.
void settBanenavn(KampOppsettGrid& grid, const ScheduleState& s);
// The lines of the list box.
QStringList skjermLinjer(const Oppsettliste& liste, const QString& sprak, bool utenTid);

// ---- The listings

struct Skjermliste {
    QStringList linjer;
    std::optional<QString> melding; // the count check's message, if any
};

// Completes the grid of pool `pulje` stored in the database (one day, or two
// when `AndreDag` is set), lists it, and writes the completed grid back; with
// "Normal + Retur" on one day the return rows of `KampOppsett1` are replaced
// by the new ones. All written in one transaction.
Skjermliste Vis_Kampoppsett_FlereBaner(Database& db, const ScheduleState& s, int pulje, const QString& sprak);

// The fixed layout of ten teams on five courts: "Bane:1" to "Bane:5", each
// followed by its matches (the grid's source rows) by time and number.
QStringList Vis_Kampoppsett_TiLag_FemBaner(const KampOppsettGrid& grid, const ScheduleState& s);

// The return pass of a listing with "Normal + Retur": the pool's or cup
// round's return setup is computed and placed (home and away exchanged, the
// return start time and interval of the pool) without listing anything;
// afterwards the settings hold the normal start time and interval again. A
// time or interval the pool has not stored counts as empty, and the defaults
// of an empty box apply. Returns the normal start time and interval texts
// for the window's boxes.
struct NormaleTider {
    QString start;
    QString intervall;
};
NormaleTider Returpass(AppState& app, MessageService& msg, class KampoppsettUtdata& ut);

} // namespace kv
