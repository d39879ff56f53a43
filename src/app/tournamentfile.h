#pragma once

// Creating and opening a tournament database.

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace kv {

struct AppState;
class Database;
class DbException;
class MessageService;

// What a conversion of an older tournament file brings into the new database.
// A brand-new tournament brings nothing.
struct NewDatabaseContent {
    int toTrePoeng = 0; // the points for a win of the older file (2 or 3, else 2 is written)
    struct Team {
        int pulje = 0, nr = 0;
        QString lag;
        int kamper = 0, seire = 0, uavgjort = 0, tap = 0, hPoeng = 0, bPoeng = 0, poeng = 0;
    };
    struct Pool {
        int puljeNr = 0;
        QString klasse, typeSpill, baner1, baner2;
        // NStartTid1 … RPause2, in the schema's order.
        std::array<QString, 16> tider;
    };
    struct Result {
        int nr = 0, pulje = 0;
        QString hLag, bLag;
        int hPoeng = 0, bPoeng = 0;
    };
    std::vector<Team> teams;
    std::vector<Pool> pools;
    std::vector<Result> results;
    std::optional<int> puljer; // the number of pools into Versjon.Puljer (left empty for a new tournament)
};

enum class CreateResult { Created, Exists, Failed };

// A tournament holds one PuljeData row for each pool number 1..99, whatever its
// number of pools: a pool above the count keeps its row, and its settings,
// until the count is lowered below it.
inline constexpr int AntallPuljerader = 99;

// Makes the tournament database at path with every table and its
// first rows and holds it as the open tournament. Without content it is a new
// tournament named "Kvelmora" dated today. The file is built under a temporary
// name and renamed into place when complete, so that neither a failed nor an
// interrupted creation leaves a file at path. Failures are reported through
// the message service, with the file and the cause.
// On success state.Databasefil becomes path.
CreateResult Opprett_Ny_Database(AppState& state, MessageService& msg, const QString& path,
                                 const NewDatabaseContent* content = nullptr);

// Writes the Versjon row and the pools (and a conversion's rows) into db.
void Lagre_Turnering_Ny_Database(AppState& state, Database& db, const NewDatabaseContent& content);

// Opens the tournament at path (it becomes state.Databasefil), brings an older schema up to date and reads the
// tournament header. A file that does not show itself a tournament (a table
// Versjon with DatabaseID) is refused before anything is written to it. On
// failure the program stays as it was and the message is shown with the file
// and the cause below it; returns whether the tournament is open.
bool Apne_Database(AppState& state, MessageService& msg, const QString& path);

// Our words for a failure of the database layer on a file: the file and the
// cause, in the interface language ("Chinese " shows English). visFilfeil
// shows them with the warning icon.
QString filfeilTekst(const QString& sprak, const QString& fil, const DbException& e);
void visFilfeil(const QString& sprak, MessageService& msg, const QString& fil, const DbException& e);

// Reads the header of the open tournament's Versjon row into the state.
void lesVersjon(AppState& state);

// The 29 default ranking classes, unless the table already holds 29 rows.
void Opprett_Rankingklasser(Database& db);

// The 32 match rows of each cup pool 1..antallCupPuljer.
void Fyll_CupTabell_Rader(Database& db, int antallCupPuljer);

// The sixteen time fields of PuljeData, in order.
const std::array<const char*, 16>& puljeTidFelt();

} // namespace kv
