#pragma once

// A pool's free text at the foot of its printed match order, word-wrapped.

#include <QString>
#include <QStringList>

namespace kv {

class Canvas;
class Database;

// The lines of the word wrap: line breaks become blanks and the text is cut at
// its last blank within 100 characters; the first line keeps its leading
// blanks, every later one starts at its first non-blank. A stretch of 100
// characters without a blank to cut at is cut hard after its 100th character.
QStringList ombrytTekst(const QString& tekst);

// Prints ombrytTekst(tekst), each line at venstremarg, from the print position
// on; it starts no page and ends no document.
void Skriv_Ombrutt_Tekst(Canvas& c, const QString& tekst, double venstremarg);

// The free text of the pool (PuljeData.FriTekst), after an empty line, word-
// wrapped at venstremarg. An empty text prints nothing, not even the empty line.
void Print_FriTekst(const Database& db, int pulje, Canvas& c, double venstremarg);

} // namespace kv
