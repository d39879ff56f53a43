#pragma once

// The selection list: the Ranking rows of class 99, the players or teams of the
// current class picked for the seeding. A player's own row carries the moved
// mark Opt2 while the player stands in the list.

#include "ranking/rankingliste.h"

#include <vector>

namespace kv {

class Database;
class MessageService;

// Moves the player of a class-grid row into the list and marks its own row,
// in one transaction. Refused, with the message "Den angitte spiller/lag er
// allerede flyttet!", when the list holds the number already; a row without a
// number moves nothing.
bool Flytt_Til_Utvalg(Database& db, MessageService& msg, int klasseNr, const Gridrad& rad);

// The move-all mode: the clicked row first, then every player the class grid
// still shows, in its order, in one transaction. Stops at the first refusal.
// Returns the number moved.
int flyttAlle(Database& db, MessageService& msg, int klasseNr, const Gridrad& klikket);

// The selection grid's rows, by number.
std::vector<Gridrad> utvalgRader(const Database& db);
// The class grid after a move: the players of the class without the moved mark,
// in list order, the club in team play too.
std::vector<Gridrad> umarkerteRader(const Database& db, int klasseNr);

// Takes a player of the list back: its list row goes and its own row loses the
// mark, in one transaction.
void taTilbake(Database& db, int klasseNr, const Gridrad& rad);

// Empties the list and clears every moved mark, in every class.
void Nullstill_Utvalg(Database& db);
// Empties the list; the marks stay.
void tomUtvalg(Database& db);

} // namespace kv
