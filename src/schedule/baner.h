#pragma once

// The courts of the match-setup window: the court box of a pool (court names
// separated by commas, at most 20 characters), the picker that appends the
// number of a defined court, and table `Baner`, which defines the courts.

#include <QString>

#include <optional>
#include <vector>

namespace kv {

class Database;
struct AppState;

// The court box when it is left: a text longer than 20 characters is cut to
// its first 20 (`kuttet` true). The pool's courts then go into the image of
// the older tournament file (record AktivPulje + 30: the first 10 characters
// as its class, characters 11 to 20 as its type of game, each trimmed), and
// the series data count as changed.
QString forlatBane(AppState& app, const QString& bane, bool* kuttet);

// The court number `nr` chosen in the picker for the court box `bane`.
enum class BaneValg {
    Lagt,     // appended (or the box held nothing and now holds the number)
    Finnes,   // the box names that court already: a warning, no change
    Ugyldig,  // an entry of the box is not a number: no change, no message
};
BaneValg velgBane(QString& bane, int nr);
// The warning for a court already in the box.
QString baneFinnesTekst(const QString& sprak);

// A row of table `Baner`.
struct BaneRad {
    int BaneNr = 0;
    QString BaneNavn;  // at most 30 characters
    QString Banetype;  // at most 30 characters
};
constexpr int BanetekstLengde = 30;

// The rows in the table's order; a field without a value reads empty.
std::vector<BaneRad> lesBaner(const Database& db);
// Replaces every row of the table by the courts 1 to n of `baner` (each court's
// number is its place in the list), in one transaction. A name or type longer
// than its field refuses the whole write: the message for it is returned and
// the table keeps its rows.
std::optional<QString> skrivBaner(Database& db, const std::vector<BaneRad>& baner, const QString& sprak);

// The texts of the court definition window: its caption, the caption of its
// close button, the suffix of the list entries 2 to 20 ("3 baner") and the
// name of a new court. "Chinese" shows the English texts; a language the table
// does not list shows the window's Norwegian design texts.
struct Banertekster {
    QString tittel, ferdig, suffiks, bane;
};
Banertekster banertekster(const QString& sprak);

} // namespace kv
