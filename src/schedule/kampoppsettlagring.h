#pragma once

// The three schedule tables: the placement grid `KampOppsett_FlereBaner`, the
// stored schedule `KampOppsett` (a working table, emptied whenever a schedule
// is computed anew) and the referee sheets' print list `KampOppsett1`. Every
// procedure here writes all it writes in one transaction, or nothing.

#include <QString>

#include <vector>

namespace kv {

class Database;
class KampOppsettGrid;
class MessageService;
struct AppState;
struct ScheduleState;

// Replaces every row of the grid table (all pools, both days) by the rows of
// `grid`, in their order.
void Skriv_KampOppsett_FlereBaner(Database& db, const KampOppsettGrid& grid);
// The grid table's rows in the order written.
KampOppsettGrid Les_KampOppsett_FlereBaner(const Database& db);

// Empties the three schedule tables, whatever pools their rows belong to.
void Slett_Kampoppsett_Tabeller(Database& db);

// Replaces the whole of `KampOppsett` (every pool's rows) by the match list
// of pool `pulje`: match number i, both 30-character team names, the time
// as the list holds it and an empty referee name; no court and no day.
void Oppdater_Kampoppsett(Database& db, const ScheduleState& s, int pulje);

// What a computation of a one-day schedule leaves in the tables, written in
// one transaction: the three tables emptied, the grid written, and the match
// list stored in `KampOppsett`.
void writeComputedSchedule(Database& db, const ScheduleState& s, int pulje, const KampOppsettGrid& grid);

// One row of the manual setup as the user edited it: the match number, the
// time and the court as typed.
struct ManuellKamp {
    int KampNr = 0;
    QString KampTid;
    QString BaneNr;
};

enum class LagreUtfall { Lagret, IkkeOverskrevet, Avvist };

// Saves the current pool's schedule with the edited times and courts: teams
// from the match list, time and court (its leading number) from `rader`,
// matched by match number. Refuses, with a message and before anything is
// asked or deleted, unless there is exactly one row for each match 1 to
// `AntallKamper`, each court is 1 to `AntallBaner` and each time has at most
// 8 characters. When the pool already has stored rows it asks whether to
// overwrite them (the answer goes to `Svar`); "No" changes nothing. Rows of
// other pools stay. A stored schedule is announced (scheduleStored).
LagreUtfall Lagre_Kampoppsett(AppState& app, MessageService& msg, const std::vector<ManuellKamp>& rader);

// Rebuilds the normal setup of the print list (match numbers 1 to
// `AntallKamper`) from the placed matches of the grid, ordered by time and
// match number; keeps the return rows above `AntallKamper`, clears every mark,
// marks the matches `forste` to `siste` and numbers the marked rows 1, 2, …
// in `PrintOrder` by time and court. A failure is thrown (DbException) and
// leaves the print list as it was.
void Fyll_Kampoppsett1(Database& db, const ScheduleState& s, int forste, int siste);

} // namespace kv
