#pragma once

// A pool's options: type of game, class and its subdivision, tie-break, and
// team or individual play; and the lists of types of game and classes offered.

#include <QString>
#include <QStringList>

#include <optional>

namespace kv {

struct AppState;
class Database;

inline const QString Lagspill = QStringLiteral("Lagspill");
inline const QString Individuelt = QStringLiteral("Individuelt");

// The class subdivision as chosen among the three buttons (0: none chosen).
enum class Underdeling { Ingen = 0, Valg1 = 1, Valg2 = 2, Valg3 = 3 };

struct PuljeOpsjoner {
    QString typeSpill;
    QString klasse;
    QString klasseT;   // "SENIOR", "JUNIOR", "HERRER", "DAMER" or empty
    QString opsjon;    // "Lagspill" or "Individuelt" (empty when never stored)
    bool tieBreak = false;
    bool lagret = false; // options were ever stored: a type of game, a class or a tie-break is there
};

// The stored options of the pool; nothing when the pool has no row.
std::optional<PuljeOpsjoner> lesPuljeOpsjoner(Database& db, int pulje);

// The subdivision stored for a pool of that type of game, for its saving.
QString klasseTFor(const QString& typeSpill, Underdeling valgt);

// What saving writes, as the window's controls hold it.
struct PuljeValg {
    QString typeSpill;
    QString klasse;
    Underdeling underdeling = Underdeling::Valg1;
    bool tieBreak = false;
    QString spilleform; // Spilleform
};

// Saves the options into the pool's row (added when missing) and recomputes the
// pool's points, since the type of game decides the points for a win: both in
// one transaction, so that a failure (DbException) leaves both as they were.
// For the current pool, AktivTypeSpill, AktivKlasse, Spilleform and
// TieBreakAktiv are read again from the row, as a pool switch reads them. Each
// of these writes announces the pool's change (poolDataChanged).
void lagrePuljeOpsjoner(AppState& state, Database& db, int pulje, const PuljeValg& valg);

// Writes the class at once (the class box writes on every change); for the
// current pool AktivKlasse follows.
void lagreKlasse(AppState& state, int pulje, const QString& klasse);

// On leaving a pool: what the window shows of its type of game, class and play
// option goes into the pool's row.
void skrivPuljevalg(AppState& state, Database& db, int pulje, const QString& typeSpill, const QString& klasse,
                    const QString& spilleform);

// A typed type of game longer than 10 characters becomes its first 10, trimmed.
QString kortTypeSpill(const QString& typeSpill);

// The types of game and classes offered when the window opens, by language
// (the class list ends with an empty entry).
QStringList typerSpill(const QString& sprak);
QStringList klasserForSprak(const QString& sprak);
// The classes offered after a type of game is chosen (Norwegian in every language).
QStringList bocciaKlasser();
QStringList curlingKlasser();

} // namespace kv
