#pragma once

// The court list of the setup window: court names separated by commas
// ("Bane 1,Bane 2"). The drivers read it into the courts of a setup and write
// back the names they use.

#include <QString>

#include <array>
#include <optional>

namespace kv {

struct Baneliste {
    int AntallBaner = 1;
    std::array<QString, 6> Banenavn; // court c is Banenavn[c - 1]; "" beyond the courts used
    QString Bane;                    // the list rewritten from the names used
};

// Reads at most `maksBaner` courts (2 to 6) from the list `bane`:
// - one trailing comma is dropped first;
// - a list without a comma is one court, named by the whole text untrimmed;
// - otherwise court 1 is the text before the first comma, every further court
//   the name between two commas, and the last court the ten characters after
//   the comma before it; all trimmed, and empty names count as courts;
// - when `kuttSiste`, the last court's ten characters end before a comma that
//   remains in them; otherwise that court keeps them whole.
// The rewritten list keeps every court it counted, empty ones included, so
// that the next run reads the same number of courts from it ("1,,3" stays
// "1,,3"; an empty last court is written with one comma more, the one that
// the next run drops).
Baneliste lesBaneliste(const QString& bane, int maksBaner, bool kuttSiste);

// The longest court name the schedule tables keep, and the longest court list
// a pool's row keeps.
constexpr int MaksBanenavnLengde = 50;
constexpr int MaksBanelisteLengde = 50;

// The court fields of the setup window: a pool's courts ("Bane", kept in the
// pool's row) and the three courts of two pools ("Tre baner", not kept).
enum class Banefelt { Bane, TreBaner };

// Why the court list `bane` of field `felt` cannot be used: a court name (an
// entry between commas, trimmed) longer than the tables keep, or for a pool's
// courts the whole text longer than its row keeps. The first line of the
// message, naming the field, in the interface language, with a second line
// that no schedule is made (or, with `lagring`, that the pool's data are not
// stored); none when it can.
std::optional<QString> banelisteFeil(const QString& bane, Banefelt felt, const QString& sprak, bool lagring = false);
// The title of that message.
QString banelisteFeilTittel(const QString& sprak);

} // namespace kv
