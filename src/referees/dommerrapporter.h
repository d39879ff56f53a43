#pragma once

// The two printouts of the referee register: the match list of the picked
// referee, and the report over every referee who has judged matches.

#include "referees/utskrift.h"

#include <QString>

namespace kv {

struct AppState;
class Canvas;
class MessageService;

// The matches judged by referee nr, numbered, under the tournament's name and
// the title with the picked referee as the register shows him (valgtDommer).
// Throws DbException or PrinterError.
void Skriv_Dommerkamper(const AppState& state, Canvas& c, int nr, const QString& valgtDommer);
// Every referee with at least one judged match, in the table's order, with
// his number of matches. Throws DbException or PrinterError.
void Skriv_Dommerrapport(const AppState& state, Canvas& c);

// "No referee picked" of the match list's button.
void visIngenValgtForUtskrift(const AppState& state, MessageService& msg);

// Runs a referee printout; a fault of the printer ends the job and is told
// with the printer message. Returns whether it was printed.
bool skrivDommerutskrift(const AppState& state, MessageService& msg, const Utskrift& skrivUt,
                         const std::function<void(Canvas&)>& utskrift);

} // namespace kv
