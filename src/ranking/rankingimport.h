#pragma once

// The import of ranking lists: the tables Ranking and Ranking_KlData of the
// open tournament replaced by those of another tournament's file (".bcd") or of
// the federation's ranking file (".rlt").

#include <QString>

namespace kv {

struct AppState;
class MessageService;

enum class Rankingkilde { AnnenTurnering, Forbundet };

enum class Importutfall {
    Importert, // both tables replaced
    Avbrutt,   // the question was answered No: nothing changed
    Feilet,    // the source or the database failed: nothing changed, the message shown
};

// Imports from the file of that folder and name. The path must be an
// existing regular file; it is opened read-only and both tables must be found
// and read before the question is asked. Then both tables are replaced in one
// transaction. A value that does not fit its field leaves the field empty;
// when any did, or a row could not be added, one message says how many.
// Katalog (ending in "/"), Filnavn and Importfil of the state are set to the
// file imported from.
Importutfall Importer_Rankinglister(AppState& state, MessageService& msg, Rankingkilde kilde, const QString& mappe,
                                    const QString& filnavn);

} // namespace kv
