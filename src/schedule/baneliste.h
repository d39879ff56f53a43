#pragma once

// The court list of the setup window: court names separated by commas
// ("Bane 1,Bane 2"). The drivers read it into the courts of a setup and write
// back the names they use.

#include <QString>

#include <array>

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

} // namespace kv
