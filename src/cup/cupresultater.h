#pragma once

// Results of a cup: storing a score, moving the winners of a round on, the
// bronze final, the check before the final table and the final table itself.
// The winner of a match is its home team when HPoeng is greater than BPoeng,
// otherwise its away team (equal or missing scores give the away team).

#include "cup/cupbracket.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kv {

struct AppState;
struct CupState;
class MessageService;

// What the result entry holds: the two names, the two scores as typed, and
// the Nr of the match clicked in the grid (0 when none).
struct CupResultatInn {
    QString hLag, bLag, hPoeng, bPoeng;
    int nr = 0;
};
enum class CupResultatUtfall { Lagret, ManglerLag, Ugyldig, Uavgjort, IkkeFunnet };
// Stores the score into the clicked match when the names are still its
// names, else into the match of the round shown (CupRundeFra..CupRundeTil)
// that has exactly these names; no such match stores nothing, silently.
// A score is read as the result window reads one: a whole number from 0 to
// 32767 in digits, blanks allowed around it. Refusals beep and say why, and
// store nothing.
CupResultatUtfall Lagre_Cupresultat(AppState& state, MessageService& msg, const CupResultatInn& inn);

// Moves the winners of the round of `lag` teams (32, 16, 8 or 4) into the next
// round: the winners of matches 1 and 2 meet in its match 1, and so on. A slot
// whose team changes from one name to another clears that match's scores.
// Leaves the round range at the next round. One transaction.
void Flytt_Vinnere(AppState& state, int lag);

// The round whose winners move on when round option `opsjon` (1 round of 32
// ... 5 final) is chosen in a cup of `antallCuplag` teams: the round before
// the chosen one when the cup plays it (the round of 32's option moves its own
// winners on); 0 when nothing moves.
int flyttesFra(int opsjon, int antallCuplag);

// Fills the bronze final (match 32) with the losers of the semi-finals, the
// loser of 29 at home; a changed team clears its scores. Leaves the round
// range at the bronze final.
void Fyll_Bronsefinale(AppState& state);

// The check before the final table: the rounds of the cup from its first on
// (and the bronze final when bronse), a match with no score or equal scores
// stops it with " CUP SPILL " and gives the round of that match.
std::optional<int> Sjekk_Cupresultater(AppState& state, MessageService& msg, bool bronse);

// Computes the final places of the current cup pool into
// state.cup.sluttabell (full names; places that cannot be derived stay
// blank) and fills the cup file image Cupposter with the rounds.
void Beregn_Sluttabell(AppState& state, bool bronse);

// The rows of the final-table grid: place, team, and from place 17 on the
// place and team beside places 1 to 16. Names cut to 30 characters.
QList<QStringList> sluttabellRader(const CupState& cup);

} // namespace kv
