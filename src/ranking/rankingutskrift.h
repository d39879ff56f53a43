#pragma once

// The printout of a class's ranking list: the tournament's name, a line naming
// the class, the column headings and one line per entry, ranked entries first.
// Columns stand at twelfths of the page width and texts are cut to their column.

#include <QString>

namespace kv {

struct AppState;
class Canvas;
class MessageService;

// Prints the classes fra to til, one page each, and ends the document. Team
// play (individuelt false) prints no club column and the headings of teams.
// Sets state.Venstremarg and reads state.Justeringsbredde. Any failure (the
// printer, the database, a class without its class row) is reported in one
// message, "Det er feil med skriveren eller utskrift avbrutt", and ends the
// document so that what was printed comes out.
void Print_Rankingliste(AppState& state, MessageService& msg, Canvas& c, int fra, int til, bool individuelt);

// The print button: the class whose number the window shows, in portrait.
void Start_Rankingutskrift(AppState& state, MessageService& msg, Canvas& c, const QString& klasseNr, bool individuelt);

} // namespace kv
