#pragma once

// The snake seeding: the players of the selection list dealt over up to ten
// pools, ranked ones first, in the order 1, 2, …, N, N, …, 2, 1, 1, 2, …

#include <QString>

#include <vector>

namespace kv {

struct AppState;
class MessageService;

// What the seeding takes of the ranking window.
struct Seedingvalg {
    QString puljeliste; // pool numbers separated by commas ("1,2,3,4")
    QString klasse;     // the class name, into PuljeData.Klasse
    QString typeSpill;  // "BOCCIA" or "CURLING"
    QString spilleform; // "Individuelt spill" or "Lagspill"
    bool tieBreak = false;
    QString klasseType; // "SENIOR", "JUNIOR", "HERRER" or "DAMER", into PuljeData.Klasse_T
};

// The pool list read as the seeding reads it: up to ten items, each trimmed
// and read as a whole number (0 when it does not begin with one). flere is set
// when a tenth comma follows the tenth item.
struct Puljeliste {
    std::vector<double> puljer;
    bool flere = false;
};
Puljeliste lesPuljeliste(const QString& tekst);

// The place (1..n) of each of antall players in snake order over n places.
std::vector<int> slangeplasser(int antall, int n);

// Runs the seeding with its checks and messages: every check comes before any
// write, and the marks, the standings rows, the pool data, the running numbers
// and the emptying of the list are written in one transaction. Returns whether
// the players were transferred. A database error is thrown after the
// transaction has been rolled back.
bool Overfor_Til_Puljer(AppState& state, MessageService& msg, const Seedingvalg& valg);

} // namespace kv
