#pragma once

// The PDF file a printout proposes when the printer writes to a file, and the
// texts around writing it.

#include <QString>
#include <QStringList>

namespace kv {

struct AppState;

// The file name a printout proposes: "<tournament> - <printout>.pdf", e.g.
// "Vårcup - Kamprekkefølge pulje 3.pdf". A character a file name cannot hold
// becomes "_"; without a tournament name the printout alone names the file.
QString utskriftsfilnavn(const QString& turnering, const QString& utskrift);

// The pool a schedule printout covers, for its file name: "pulje 3", and in cup
// mode the cup pool and the round its schedule is for, "cuppulje 2
// bronsefinale", so that the sheets of two rounds keep files of their own.
QString utskriftspulje(const AppState& state);

// A range of pools in a file name: "3", or "1-3".
QString puljeomrade(int fra, int til);

// The name of printed standings over pools fra to til: "Serietabell pulje
// 1-3", and "Serietabell med kampresultater pulje 1-3" when each table is
// followed by its results, so that the two printouts keep files of their own.
QString serietabellnavn(bool medKampresultater, int fra, int til);

// The name of a printed cup table: its cup pool and the round it shows (or
// the final table), "Cuptabell pulje 2 kvartfinale".
QString cuptabellnavn(const AppState& state);

// The full path of that file in the program's data folder in the user's
// documents folder.
QString foreslattUtskriftsfil(const AppState& state, const QString& utskrift);

// The printer a printout can go to without asking: the one chosen while it is
// installed, the system's default when none is chosen; empty when none is
// usable (none installed, none chosen and no default, the chosen one gone),
// and the print dialog must let the user choose.
QString brukbarSkriver(const QString& valgt, const QStringList& installert, const QString& standard);

// The question before a printout replaces an existing file, and the notice of
// where a printout was written, in the interface language.
QString erstattFilSporsmal(const QString& sprak, const QString& fil);
QString utskriftSkrevetTekst(const QString& sprak, const QString& fil);

} // namespace kv
