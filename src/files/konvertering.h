#pragma once

// Turning an older tournament file (".BCA") into a new tournament database.

#include <QString>

namespace kv {

struct AppState;
class MessageService;
struct NewDatabaseContent;
struct Turneringsbilde;

enum class Konvertering {
    Konvertert, // a ".BCA" file became a new tournament database, now the open one
    Database,   // a ".BCD" file: the caller opens it
    Avbrutt,    // nothing was converted (the messages have been shown)
};

struct KonverterResultat {
    Konvertering utfall = Konvertering::Avbrutt;
    QString databasefil; // the tournament database to use
};

// Takes the file named by state.Katalog and state.Filnavn. A ".BCA" file is
// read, checked and converted into a database of the same name with the
// extension ".BCD" in the same folder; an existing database there is never
// touched. A ".BCD" file is handed back to the caller; any other extension is
// refused. On any failure the tournament that was open stays open as it was.
KonverterResultat Konverter_Gammel_Filversjon(AppState& state, MessageService& msg);

// What a tournament file's images bring into a new database: pools 1..puljer
// with lag teams each. Exposed for the older-format save and for tests.
NewDatabaseContent innholdFraTurneringsfil(const Turneringsbilde& bilde, int puljer, int lag);

} // namespace kv
