#pragma once

// The three information texts of the external screen, kept in Memo1..Memo3 of
// the tournament's Versjon row, and the order in which the information-text
// window shows them in turn.

#include <QString>

#include <array>
#include <optional>

namespace kv {

class Database;

// Memo1..Memo3; no value for a Null column.
using Infotekster = std::array<std::optional<QString>, 3>;

Infotekster lesInfotekster(const Database& db);

// Writes the text, as typed, into Memo n (1..3) of the Versjon row.
void lagreInfotekst(Database& db, int n, const QString& tekst);

// A text that holds something besides blanks.
bool harInnhold(const std::optional<QString>& tekst);

// The number of the stored text that the next tick starts from: 1, 2, 3, 1, …
int nesteTekstNr(int tekstNr);

// What a tick with the counter at n shows. No value: the text on the screen
// stays. With n 1, 2 or 3 the texts n, n+1, n+2 (3 followed by 1) are the
// candidates: a Null first candidate shows nothing new, else the first that
// holds something is shown as stored. Any other n shows the empty text.
std::optional<QString> infotekstVedTikk(int n, const Infotekster& tekster);

} // namespace kv
