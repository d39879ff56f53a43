#pragma once

// The printed standings and results of series pools.
//
// Both print a range of pools on the canvas they are given and read what they
// print from the open tournament. Of the program's state they set only the
// print metrics that the printouts share (`Venstremarg`, `Justeringsbredde`);
// the current pool and its class stay as they are. A printer fault stops the
// printout with the printer message in the interface language; the document is
// ended, so what was printed goes to the printer. Any other error ends the
// document too and goes on to the caller.

#include <QString>

namespace kv {

struct AppState;
class Canvas;
class MessageService;
struct Utskriftsvalg;

// The standings of pools fraPulje to tilPulje as one document: for each pool
// with standings rows a heading with its number and class, the column headings
// and one row per team in the order the result window shows them; each pool's
// results after its rows when v.MedKampresultater. A pool ends its page when
// v.EnPuljePerArk, or when the print position has passed the page limit of its
// number of rows; otherwise the next pool follows on the page without the
// tournament name. A pool that runs past the page bottom goes on on the next
// page below its column headings.
void Print_SerieTabell(AppState& state, MessageService& msg, int fraPulje, int tilPulje, const Utskriftsvalg& v,
                       Canvas& c);

// The results of pools fraPulje to tilPulje in the order they were entered.
// Alone (v.MedKampresultater false) each pool gets the tournament name, a
// heading with its class and a page of its own, and the document is ended;
// after the standings (v.MedKampresultater true) a short heading, and the
// document stays open for the standings.
void Print_Kampresultater(AppState& state, MessageService& msg, int fraPulje, int tilPulje,
                          const Utskriftsvalg& v, Canvas& c);

// The print position below which a pool of this many standings rows lets the
// next pool follow on its page. A pool of more than 15 rows keeps the limit of
// the pool before it (0 at the start of a run: a new page follows it).
int sidegrense(int rader, int forrigeGrense);

// "Det er feil med skriveren eller utskrift avbrutt" in the interface language;
// a language without its own text reads English.
QString skriverfeilTekst(const QString& sprak);

} // namespace kv
