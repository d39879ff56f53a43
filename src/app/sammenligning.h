#pragma once

// One meaning of "the same team" and of "this sport", for the program's C++
// code and its SQL alike.

#include <QString>

namespace kv {

// A team's, player's or participant's name as the program knows it: without
// its outer blanks. Two names are the same when they are equal by the
// program's collation NORSK: without regard to case, æ ø å included.
QString navn(const QString& tekst);
bool sammeNavn(const QString& a, const QString& b);
// The SQL condition "the column holds the name bound at ?", by the same rule:
// both sides without outer blanks, compared by NORSK. The name is bound as
// given. kolonne is a column name from the program, never typed text.
QString sqlSammeNavn(QStringView kolonne);

// A type of game as the program compares it: trimmed, upper case.
QString sport(const QString& typeSpill);
// Whether the type of game is volleyball (the pool takes set scores).
bool erVolleyball(const QString& typeSpill);

} // namespace kv
