#pragma once

// The referees of the result window: the grid of the referees qualified for
// the current pool's sport, and the look-ups of the referee of a result by
// number, by name and from the grid.

#include <QString>

#include <array>
#include <vector>

namespace kv {

struct AppState;
class Database;

using Dommerrad = std::array<QString, 3>; // number, name, matches judged

// The grid's heading row for Sprak and AktivTypeSpill. In a language outside
// the five, the name and count headings keep what they held.
Dommerrad Sett_Dommerliste_Overskrift(const AppState& state, Dommerrad forrige = {});
// The same for a language and a type of game named by the caller.
Dommerrad Sett_Dommerliste_Overskrift(const QString& sprak, const QString& typeSpill, Dommerrad forrige = {});

struct Dommerliste {
    Dommerrad overskrift;
    std::vector<Dommerrad> rader;
};
// The referees qualified for the sport of pool pulje (Boccia, Curling or
// Håndball, as stored), in number order, each with the results judged in all
// pools; the count heading in the language sprak.
Dommerliste Fyll_Dommerliste(const Database& db, int pulje, const QString& sprak,
                             const Dommerrad& forrigeOverskrift = {});

// Sorts the referee rows by one column: 0 and 2 as numbers, 1 as text with
// case, in the direction resultat.DommerSorteringSynkende gives; then turns it.
void sorterDommerliste(AppState& state, std::vector<Dommerrad>& rader, int kolonne);

enum class DommerUtfall { Ingenting, Funnet, IkkeFunnet };
struct DommerOppslag {
    DommerUtfall utfall = DommerUtfall::Ingenting;
    QString navn; // first name, blank, last name
    QString nr;
};
// Looks up the number typed in the number box among the referees of the
// pool's sport; not above 0: nothing. A text that is no number, or a number a
// referee cannot have (above 32767), is not found. Sets resultat.DommerNr.
DommerOppslag Hent_Dommer_Nummer(AppState& state, const QString& nummerTekst);
// Looks up a last name, or "last name, first name", unless the number box
// holds a number above 0.
DommerOppslag Hent_Dommer_Navn(AppState& state, const QString& navnTekst, const QString& nummerTekst);
// The referee of a grid row, whatever his sport.
DommerOppslag dommerFraListe(AppState& state, const QString& nummerCelle);

// "Denne dommer finnes ikke, velg en annen!!" in the interface language.
QString dommerIkkeFunnetTekst(const QString& sprak);

} // namespace kv
