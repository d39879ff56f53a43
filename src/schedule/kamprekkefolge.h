#pragma once

// The printed match order of a pool: the page head with the title and the
// info line, the pool's team table with empty cells for writing in (series
// play), the block title, and the match lines per court and day, or of the
// fixed layout of ten teams on five courts.
//
// The printout reads the setup window's fields from
// `state.schedule.Innstillinger` and the placed setup from the placement grid
// table `KampOppsett_FlereBaner`. The per-court printer completes the grid
// before its lines as the listing does (every waiting match to the end of a
// court, every match numbered; empty slots stay) and writes the grid back.
//
// Match lines that reach the page bottom go on on a new page below the
// column headings, repeated.

#include <QString>

namespace kv {

struct AppState;
class Canvas;
class MessageService;

// The whole print run for pool `pulje`. Any error of the run (printer,
// database or data) stops it with the one printer message; what was printed
// so far is sent. The font name is the canvas's own: only the size, bold and
// underline are set.
void Print_Kamprekkefolge(AppState& state, MessageService& msg, int pulje, Canvas& c);

// One printed day of a setup on courts; ends its document. Throws on an
// error: Print_Kamprekkefolge handles it.
void Print_Kamprekkefolge_FlereBaner(AppState& state, MessageService& msg, int pulje, int utskriftDag, Canvas& c);

// The fixed layout of ten teams on five courts; ends its document. Throws on
// an error.
void Print_Kamprekkefolge_TiLag_FemBaner(AppState& state, int pulje, Canvas& c);

// "Det er feil med skriveren eller utskrift avbrutt" for Norsk, the English
// text for every other language.
QString kamprekkefolgeFeilTekst(const QString& sprak);

} // namespace kv
