#pragma once

// The checks of a result before it is stored, their messages, and the set
// count of a volleyball match.

#include "standings/standings.h"

#include <QString>

#include <optional>

namespace kv {

struct AppState;
class MessageService;

// Why a result is refused, in the order the checks run.
enum class Avvisning {
    Ingen,
    IngenLag,            // both team boxes empty
    KunEttLag,           // one of them empty
    SammeLag,            // the same team twice
    HjemmelagIkkeFunnet, // the home team is no team of the pool
    BortelagIkkeFunnet,
    DommerMangler,       // a referee is required and none is chosen
    UgyldigPoengsum,     // a score that is no whole number from 0 to 32767
    TieBreakMangler,     // a tie-break draw without its winner
};

// A typed score: a whole number from 0 to 32767 written in digits, blanks
// allowed before and after it. Anything else (no digits, a sign, a decimal
// point or comma, an exponent, blanks between digits, a number out of range)
// is no score.
std::optional<int> lesPoengsum(QStringView tekst);
// The message for a typed score that is no score, in the interface language.
QString poengsumFeilTekst(const QString& sprak);

// Checks a result for the current pool. dommerKreves: the window asks for a
// referee with each result (its "Dommer obligatorisk" box is ticked).
Avvisning sjekkResultat(const AppState& state, const Kampresultat& k, bool dommerKreves);
// Shows the refusal's message (and beeps where the refusal does). A language
// that the message has no text for shows nothing.
void visAvvisning(const AppState& state, MessageService& msg, Avvisning a);

// A result already stored in the current pool for the pair of k, in either
// order (the same team by name): the first stored; none when the pair has
// none.
std::optional<Resultat> lagretResultatForPar(const AppState& state, const Kampresultat& k);
// Before a result is stored for a pair that already has one: asks, naming the
// pair and the stored score, No the default (a return match is one Yes away).
// True when the result may be stored.
bool parKanLagres(const AppState& state, MessageService& msg, const Kampresultat& k);

// "Ingen Dommer valgt!", the same in every language.
QString ingenDommerTekst();
// The question before the window closes on an unstored entry.
QString ulagretResultatTekst(const QString& sprak);

// The set count of a volleyball match.
struct SettTelling {
    enum class Feil { Ingen, LagMangler, IngenSett } feil = Feil::Ingen;
    int antall = 0;        // sets counted
    int hjemme = 0, borte = 0; // sets won
    double hSum = 0, bSum = 0; // points over the counted sets
};
// Sets are counted from the first while the home points are valid (1 to 98);
// a set whose away points are not valid is passed over but still used for the
// sets won and the sums.
SettTelling tellSett(const SettResultat& s);
// Shows the message of a refused set count.
void visSettFeil(const AppState& state, MessageService& msg, SettTelling::Feil f);

// The number the next stored result gets from its row count.
int nesteKampNr(const AppState& state);

} // namespace kv
