#pragma once

// The electronic report of a pool's match setup: the setup of the print list
// `KampOppsett1` of the pool, ordered by day, court and time, as a web page
// written into the folder "Kampoppsett" of the data folder, as a PDF file
// beside it, or as a report shown on screen.
//
// Before the report the pool's data is prepared (the tournament header in
// every pool's row, the team names in `Memo1` of the chosen pools) and the
// setup of the current pool is computed anew for storing only, so that the
// rebuild never prints or lists.

#include <QString>

#include <functional>
#include <vector>

namespace kv {

struct AppState;
class Canvas;
class Database;
class KampoppsettUtdata;
class MessageService;

enum class Rapportformat_KO { Pdf, Html, Skjerm };

// The report's failures, numbered as the window's messages tell them apart.
struct KampoppsettRapportFeil {
    static constexpr int IkkeTilgjengelig = 20504;  // the report could not be made
    static constexpr int IngenSkriver = 20526;      // no printer to print on
    static constexpr int MappeMangler = 20507;      // the output folder is missing
    int nummer = 0;
    QString beskrivelse;
};

// The folder of the reports: "Kampoppsett" in the data folder. It is not made.
QString kampoppsettRapportMappe(const AppState& state);
// The report file of pool `pulje`: the tournament name made safe for a file
// name, " Pulje " (" Group " in other languages than Norsk), the pool number
// and the extension; always inside the report folder.
QString kampoppsettRapportFil(const AppState& state, int pulje, const QString& endelse);
// A text made fit to be part of a file name: folder separators, characters a
// file name cannot hold and control characters become "_", leading dots and
// blanks go; an empty result gives "Kampoppsett".
QString tryggFilnavnDel(const QString& tekst);

// Steps before the rebuild: `T_Dato`, `T_Sted` and `T_Navn` of pools 1 to
// antallPuljer from the first row of `Versjon`, and `Memo1` of pools forste
// to siste: the pool's team names, each followed by a line feed.
void forberedRapportdata(Database& db, int antallPuljer, int forste, int siste);

// The schedule of the current pool computed anew and stored: the three
// schedule tables emptied, the setup computed with the output target "Lagre"
// (the target the program had is put back afterwards), its grid completed
// as a listing completes it (waiting matches placed, empty slots gone), the
// match list stored and the print list filled for pools forste to siste.
// False when the driver refuses the setup (with its message): the tables then
// hold the schedule stored before, and there is nothing to report.
bool byggKampoppsettForRapport(AppState& state, MessageService& msg, KampoppsettUtdata& ut, int forste, int siste);

// One line of the report.
struct RapportLinje {
    int dag = 0;
    int bane = 0;
    QString banenavn;
    int kampNr = 0;
    QString hjemme, borte, tid;
};

// The print list of pool `pulje` without empty slots, ordered by day, court
// and time.
std::vector<RapportLinje> lesRapportLinjer(const Database& db, int pulje);

// The web page. Every text from the tournament is escaped.
QString kampoppsettHtml(const AppState& state, int pulje, const std::vector<RapportLinje>& linjer, bool a5);
// The same report drawn on a canvas (A4 or A5 paper); ends the document.
void tegnKampoppsettRapport(const AppState& state, int pulje, const std::vector<RapportLinje>& linjer, bool a5,
                            Canvas& c);

// `Generer_Kampoppsett_Rapport`: makes the report of pool `pulje` in the
// format; `visSkjerm` shows the screen report's page. Failures are told with
// the window's messages; returns whether the report was made.
bool Generer_Kampoppsett_Rapport(AppState& state, MessageService& msg, int pulje, Rapportformat_KO format, bool a5,
                                 const std::function<void(const QString& html)>& visSkjerm);

// The message of a failure, as Generer_Kampoppsett_Rapport shows it.
void visRapportFeil(const AppState& state, MessageService& msg, const KampoppsettRapportFeil& feil);

} // namespace kv
