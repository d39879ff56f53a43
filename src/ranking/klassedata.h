#pragma once

// The options of a ranking class, one Ranking_KlData row per class: its sport,
// type and name, which the window shows and carries into the pools, and the
// play form and tie-break option, which the window stores.

#include <QString>

#include <optional>

namespace kv {

class Database;

inline const QString IndividueltSpill = QStringLiteral("Individuelt spill");
inline const QString Lagspillform = QStringLiteral("Lagspill");

struct Klassedata {
    int KlasseNr = 0;
    QString TypeSpill, KlasseType, KlasseNavn;
    QString SpillOpsjon; // "Individuelt spill", "Lagspill" or empty
    bool TieBreak = false;
    bool Lagspill = false;
    bool Indispill = false;
};

// The first row of the class, or none when the class has no row.
std::optional<Klassedata> lesKlassedata(const Database& db, int klasseNr);

// The class's name, or the empty text for a class without its row.
QString klassenavn(const Database& db, int klasseNr);

// The play form a fill of the class grid takes from the row: SpillOpsjon,
// "Individuelt spill" when that is empty.
QString lagretSpilleform(const Klassedata& k);

// The play form shown when the window is activated: SpillOpsjon when it is set;
// only when it is empty does the team-play mark decide.
QString vistSpilleform(const Klassedata& k);

// A mouse press on a play-form option: the play form goes into the first row
// of the class; nothing when the class has no row.
void lagreSpilleform(Database& db, int klasseNr, const QString& spilleform);

// Stores the tie-break option and the play form into every row of the class.
// Returns whether the class had a row.
bool Lagre_Klasseopsjoner(Database& db, int klasseNr, bool tieBreak, const QString& spilleform);

} // namespace kv
