#pragma once

// Saving the tournament report for the federation, and its printout.

#include "referees/rapportfil.h"
#include "referees/utskrift.h"

#include <QString>

namespace kv {

struct AppState;
class Canvas;
class MessageService;

// The folder of a place code: 0 "Turneringsrapport" in the data folder, 1 the
// folder chosen in the folder window (Katalog), 2 and any other code the
// desktop, 3 the program's fixed report folder (Kvelmora7 in the home folder).
QString rapportmappe(const AppState& state, int Lagringssted);
// The report file's name: the tournament's name followed by ".drs", which a
// name that ends in ".drs" (in any case) already carries.
QString rapportfilnavn(const QString& turneringNavn);
// The report file of the open tournament for a place code.
QString rapportfilFor(const AppState& state, int Lagringssted);

// Checks that the tournament has a name fit for a file name, a date and a
// place, and writes the report file into the folder of the place code: a new
// file carries the day of saving as the tournament date (which the tournament
// keeps in memory from then on); an existing one is rewritten after a
// question. Except for code 3, the user is told where the file lies and offered
// a printout. Every refusal and failure is shown; creates no folder. Returns
// whether a file was written.
bool Lagre_Turneringsrapport(AppState& state, MessageService& msg, const Utskrift& skrivUt, int Lagringssted,
                             const RapportSteg& steg = {});

// Prints the match rows of the report file, by referee number, under the
// tournament's name, date and place. The file is opened, read and closed
// before anything is printed. Throws DbException or PrinterError.
void Print_Turneringsrapport(const AppState& state, const QString& rapportfil, Canvas& c);

} // namespace kv
