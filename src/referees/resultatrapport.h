#pragma once

// The electronic result reports: the standings and results of the
// tournament's pools written as RTF or HTML files, a block of consecutive pools
// per file, at most ten files a run, into "ResultatRapport_RTF" or
// "ResultatRapport_HTML" in the data folder (which the program does not make).

#include "standings/standings.h"

#include <QString>

#include <vector>

namespace kv {

struct AppState;
class Database;
class MessageService;

enum class Rapportformat { Rtf, Html };

// The folder of the reports of a format.
QString resultatrapportMappe(const AppState& state, Rapportformat f);
// The file of report k.
QString resultatrapportFil(const AppState& state, Rapportformat f, int k);

// One pool as a report shows it: its heading, its standings in the order the
// standings grid shows them, and its results in the order they were stored.
struct PuljeRapport {
    int pulje = 0;
    QString klasse, typeSpill;
    bool individuelt = false;
    QString turneringNavn, turneringDato, turneringSted; // the pool's copy of the tournament header
    std::vector<TabellRad> tabell;
    std::vector<Resultat> resultater;
};
// The pools fra..til that have teams. Throws DbException.
std::vector<PuljeRapport> lesPuljeRapporter(const Database& db, int fra, int til);

// The report documents. Every text is escaped; the RTF is plain ASCII.
QString htmlRapport(const std::vector<PuljeRapport>& puljer);
QString rtfRapport(const std::vector<PuljeRapport>& puljer);
// A text in RTF: \ { } escaped, characters beyond ASCII as \uN?, tab and line break as control words.
QString rtfTekst(const QString& tekst);

// Deletes the reports of the format of an earlier run: every file of its
// folder with its extension, in any case. A missing folder deletes nothing.
void Slett_Resultatrapporter(const AppState& state, Rapportformat f);

enum class RapportUtfall { Skrevet, IkkeSkrevet };
// Writes report k over the pools fra..til. A missing folder, or a tournament
// without the pools' report fields, is told and clears FortsettRapporter;
// another failure is told and the run may go on.
RapportUtfall Lag_Resultatrapport(AppState& state, MessageService& msg, Rapportformat f, int fra, int til, int k);

// The run of the "Lag Elektronisk Rapport" button with the texts of its two
// boxes (pools in use, pools per report; whole numbers 1 to 99): the
// tournament header copied into the pools, the earlier reports deleted, and
// the reports made, ending with the message that counts the files written.
// Returns the number of files written.
int Lag_Elektronisk_Rapport(AppState& state, MessageService& msg, Rapportformat f, const QString& antallPuljer,
                            const QString& puljerPerRapport);

} // namespace kv
