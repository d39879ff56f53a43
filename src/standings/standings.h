#pragma once

// The standings engine of a series pool: applying a result to the two teams'
// rows, storing it, recomputing points, the head-to-head keys of level teams,
// taking a result back and carrying a new team name into the results.
//
// Teams are known by name: a result names its teams by SerieTabell.Lag.

#include <QString>
#include <QVariant>

#include <array>
#include <optional>
#include <vector>

namespace kv {

struct AppState;
class Database;
class MessageService;

// A match result as the result entry holds it: the texts as typed.
struct Kampresultat {
    QString hLag, bLag;       // home and away team, as SerieTabell.Lag
    QString hPoeng, bPoeng;   // the two scores
    bool tbHjemme = false;    // the home team won the tie-break
    bool tbBorte = false;     // the away team won it
    QString dommerNr;         // referee number, empty for none
};

// The set points of a volleyball match.
struct SettResultat {
    QString hLag, bLag;
    std::array<QString, 5> hSett, bSett;
};

// A score or number typed into a box, read as the program reads numbers and
// rounded to a whole number.
qint64 lesHeltall(QStringView tekst);

// Points for a win in pool p, by the type of game of its PuljeData row.
int seierPoengIPulje(const AppState& state, int pulje);

// Adds the match to the two teams' standings rows of the current pool and sets
// resultat.TieBreakAvgjort. Both rows are found before either is changed
// (DbError::NoCurrentRecord when one is missing). Throws DbException.
void Oppdater_SerieTabell(AppState& state, const Kampresultat& k);
// Appends the Resultater row of the match. Throws DbException.
void Lagre_Resultat(AppState& state, const Kampresultat& k);
// Appends the SETResultat row of a volleyball match. Throws DbException.
void Lagre_SETResultat(AppState& state, const SettResultat& s);

// Registers a checked result in the current pool: the standings, the result
// row, the set row when the pool is a volleyball pool, and the head-to-head
// keys, all in one transaction, and announces it (resultsChanged). On failure
// nothing is changed, the message is shown and false is returned.
bool registrerResultat(AppState& state, MessageService& msg, const Kampresultat& k, const SettResultat& sett);

// Recomputes the points of one pool, or of every pool when pulje is 0, with the
// points for a win of each pool's sport: W x (wins + tie-breaks won) + 1 x the
// draws not decided by a tie-break. All or nothing: on failure it throws
// DbException with the points as they were.
void Beregn_Poeng(AppState& state, int pulje);
// The same without a transaction of its own, for callers that run it in theirs.
void beregnPoeng(AppState& state, int pulje);

// Head-to-head keys Sortering1 / Sortering2 of the level neighbours of pool
// pulje. Throws DbException.
void Sett_Innbyrdes_Sortering(Database& db, int pulje);

// A stored result.
struct Resultat {
    qint64 id = 0; // the row's identity in the table
    int nr = 0, pulje = 0;
    QString hLag, bLag;
    int hPoeng = 0, bPoeng = 0;
    QVariant dommerNr; // null when no referee was given
    QString tieBreak;  // "TB-H", "TB-B" or empty
};
// The results of a pool in the order they were stored.
std::vector<Resultat> resultaterIPulje(const Database& db, int pulje);

// Takes the stored result with this id back out of its two teams' standings
// rows (pool from the result), deletes it and announces it (resultsChanged).
// Throws DbException (NoCurrentRecord when the result or a team's row is not
// found); nothing is changed then.
void taTilbakeResultat(AppState& state, qint64 resultatId);
// The same with its own messages: "not found", or another failure; returns
// whether the result was taken back.
bool Slett_Kampresultat(AppState& state, MessageService& msg, qint64 resultatId);

// Gives the current pool's results that name the same team as gammeltNavn
// (sammeNavn) the new name, trimmed, and announces it (resultsChanged). One
// transaction; throws DbException.
void Endre_Lagnavn_Resultater(AppState& state, const QString& gammeltNavn, const QString& nyttNavn);

// One row of a pool's standings.
struct TabellRad {
    qint64 id = 0;
    int nr = 0;
    QString lag;
    std::optional<QString> lag2;  // a player's club; none when it is null
    int kamper = 0, seire = 0, uavgjort = 0, tap = 0, hPoeng = 0, bPoeng = 0, poeng = 0;
    int sortering1 = 0;
    QString sortering2, tbS, tbT;
};
// The standings of a pool: by points, goal difference, goals scored and the
// head-to-head key, level teams in running-number order; or, with
// etterPlassering false, in running-number order.
std::vector<TabellRad> lesSerieTabell(const Database& db, int pulje, bool etterPlassering = true);

} // namespace kv
