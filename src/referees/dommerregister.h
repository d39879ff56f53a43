#pragma once

// The referee register of the open tournament: the referees with the matches
// each has judged, the counters, the matches of one referee, the sorts of the
// register, and adding and deleting the organiser's own referees (numbers 800
// to 999; numbers below 800 are the federation's and come only from its list).

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace kv {

struct AppState;
class Database;
class MessageService;

using Registerrad = std::array<QString, 3>; // number, name, matches judged
using Kamprad = std::array<QString, 5>;     // pool, match, home team, away team, "home-away"

// The register's headings for the interface language (the name heading holds
// the number of referees); none for a language outside the five.
std::optional<Registerrad> Sett_Dommerregister_Overskrift(const QString& sprak, int antallDommere);
// The match grid's headings, the same in every language.
Kamprad Sett_Dommerkamper_Overskrift();
// The caption before the picked referee; none for a language outside the five.
std::optional<QString> valgtDommerEtikett(const QString& sprak);

enum class LastUtfall {
    Lastet,  // the register can be filled
    Tom,     // no referee yet: nothing is shown, and nothing said
    Feilet,  // the failure was shown
};
// The first step of opening the register: counts the referees into
// resultat.AntallDommere. A tournament without the table Dommere, or another
// failure, is told in the window's own words.
LastUtfall lastDommerregister(AppState& state, MessageService& msg);

struct Registerfyll {
    std::vector<Registerrad> rader;
    // Total, Boccia and Curling referees; none when the fill failed.
    std::optional<std::array<int, 3>> tellere;
};
// The referees in number order (the name as "last name, first name", or the
// first name alone), each with the results he judged in all pools. A
// tournament whose Resultater lacks Dommer_Nr gets the field, and the user is
// asked to open the register again; any other failure sets DommerdataFeil.
// Sets resultat.AntallDommere.
Registerfyll Hent_Dommere(AppState& state, MessageService& msg);

// A referee as the entry fields show him, when he is in the table.
struct Dommerdata {
    QString fornavn, etternavn;
    bool boccia = false, curling = false;
};
std::optional<Dommerdata> hentDommer(const Database& db, int nr);
// The results judged by a referee, in the order they were stored.
std::vector<Kamprad> Dommerkamper(const Database& db, int nr);
// The date of the federation's list last imported; empty when none.
QString listeDato(const Database& db);
// Gives every referee without a match count the count 0.
void nullstillKamptall(Database& db);

// The register's sort buttons: the keys are the columns from forste to siste,
// compared as numbers or as text (with case, as the result window's referee
// grid does). The direction alternates with every sort of a referee grid
// (resultat.DommerSorteringSynkende): where "nr" and "navn" ascend, "kamper"
// descends. Stable: rows that compare equal keep their order.
enum class Registersortering { Nr, Navn, Kamper };
void sorterRegister(AppState& state, std::vector<Registerrad>& rader, int forste, Registersortering s);
// A click in the match grid orders it by pool, ascending.
void sorterKamper(std::vector<Kamprad>& rader);

// The entry fields of a new referee.
struct NyDommer {
    QString nr, fornavn, etternavn;
    bool boccia = false, curling = false, fotball = false, handball = false;
};
enum class LeggTilUtfall {
    Lagt,            // the referee is in the table
    Avvist,          // refused; the message was shown
    AvvistNummer,    // refused for his number, which the window empties
};
// Checks in order: a first name, a sport, a whole number from 800 to 999, not
// taken; then adds the referee in one transaction. Throws DbException.
LeggTilUtfall Legg_Til_Dommer(AppState& state, MessageService& msg, const NyDommer& d);

enum class SlettUtfall {
    Slettet,
    Avvist,      // refused or not confirmed
    IkkeValgt,   // nothing picked; the message was shown
    Borte,       // the referee is no longer in the table: nothing was shown
};
// Deletes the picked referee (every row of his number) after a question:
// not one of the federation's, and not one who has judged a result. One
// transaction; throws DbException.
SlettUtfall Slett_Dommer(AppState& state, MessageService& msg, bool valgt, int nr);
// "No referee picked" with the delete title.
void visIngenDommerValgt(const AppState& state, MessageService& msg);

} // namespace kv
