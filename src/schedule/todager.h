#pragma once

// A pool's schedule over two days. The placement lays every match out as one
// continuous day; the split then sends every placed match timed at or after
// the break time to day 2, where the matches start again at the day-2 start
// time with the day-2 pause. The two-day listing finishes the grid: the
// waiting matches go to the ends of the courts, the matches are numbered by
// day, court and time, the fixed moves are made, the empty slots go, and the
// setup is listed court by court for each day and copied into the referee
// sheets' print list `KampOppsett1`.
//
// Times of the grid are "hhmm" texts. After midnight the continuous day's
// hours 00 to 06 are written 24 to 30, so that they count as later than the
// evening, and a court's times after a later night are written on past them
// (the next morning's 0700 is 3100); day-2 times run on past 2400 without
// starting again at 00.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace kv {

struct AppState;
struct ScheduleSettings;
struct ScheduleState;
class Database;
class KampOppsettGrid;
class KampoppsettUtdata;
class MessageService;

// One row of the print list `KampOppsett1` as the two-day road writes it.
struct Kampoppsett1Rad {
    int PuljeNr = 0;
    int KampNr = 0;
    QString BaneNavn1;
    QString HLag;
    QString BLag;
    int BaneNr = 0;
    QString KampTid;
    int Dag = 0;
};

// The title and text of a refusal of the two-day schedule, in the interface
// language.
struct DagMelding {
    QString tittel;
    QString tekst;
};

// The refusal of `lag` teams on `baner` courts over two days, or none when
// the two-day variant serves them: 2-3 teams on 1 court, 4-5 on up to 2, 6-7
// on up to 3, 8-9 on up to 4, 10 on up to 5, 11 on 1 to 4, 15 on any but 2,
// and 12 to 14 on any number of courts.
std::optional<DagMelding> toDagerAvvisning(int lag, int baner, const QString& sprak);

// The refusal of a two-day schedule of which a day lasts 24 hours or more from
// its start time (StartTid for day 1, StartTidDag2 for day 2), so that the same
// clock time would come again on a court; none when both days are shorter.
// rader: the schedule's rows with their day and time; empty slots count not.
std::optional<DagMelding> toDagerForLang(const std::vector<Kampoppsett1Rad>& rader, const ScheduleSettings& inn,
                                        const QString& sprak);
// The same for the matches of pool `pulje` placed on a court of a grid.
std::optional<DagMelding> toDagerForLang(const KampOppsettGrid& g, int pulje, const ScheduleSettings& inn,
                                        const QString& sprak);

// Times after midnight with the hours 00 to 06 get the hours 24 to 30
// ("0045" becomes "2445"); rows of pool `pulje` with a position only.
void Juster_Kamptid_Over_Midnatt(KampOppsettGrid& grid, int pulje);

// Shifts the day-2 rows of the pool so that the earliest begins at the day-2
// start time and every later one keeps its distance from it; a match whose
// shifted time is after the day-2 pause start comes the pause length later.
// A row without a time has none to shift.
void Juster_Kamptider_Dag2(KampOppsettGrid& grid, const ScheduleState& s, int pulje);

// The split: the after-midnight rewrite; then each court's rows (and the
// waiting rows) in order of position, where a time earlier than the one
// before it starts a new day and it and the court's later times are written
// 24 hours on; day 2 for every row of the pool with a position whose time is
// at or after the break time (a match at the break time belongs to day 2);
// the day-2 times; and the rows to append to `KampOppsett1`: the pool's rows
// on courts 1 to 6 in match-number order.
std::vector<Kampoppsett1Rad> Fordel_Kamper_ToDager(KampOppsettGrid& grid, const ScheduleState& s, int pulje);

// What the two-day listing makes: the lines of `List1` and the rows that
// replace every row of `KampOppsett1`.
struct ToDagerListe {
    QStringList linjer;
    std::vector<Kampoppsett1Rad> kampoppsett1;
};

// Finishes the split grid of pool `pulje` and lists it (see above). Every
// waiting match is placed: in turn at the end of court 1, 2, … (and round
// again), one interval after the court's latest time, and on by one more
// interval while one of its teams already plays at that time on its day.
ToDagerListe Vis_Kampoppsett_ToDager(KampOppsettGrid& grid, const ScheduleState& s, int pulje, int antallLag,
                                     const QString& sprak);

// The two-day road after the placement of pool `pulje`: refuses the team and
// court counts the two-day variant has no layout for (information box,
// `List1` emptied, `OppsettLaget` false); otherwise splits the grid, sets
// `AndreDag` when day 2 holds a match, writes the grid and the print list in
// one transaction, and hands over by `Utdata`: "Skjerm" the two-day listing,
// "Printer" the printed match order, neither while `NormalOgRetur` is set.
// Returns false after a refusal.
bool Generer_Kampoppsett_ToDager(AppState& app, MessageService& msg, KampoppsettUtdata& ut, KampOppsettGrid& grid,
                                 int pulje);

// Appends the rows to `KampOppsett1`.
void skrivKampoppsett1(Database& db, const std::vector<Kampoppsett1Rad>& rader);

} // namespace kv
