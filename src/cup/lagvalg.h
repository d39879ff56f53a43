#pragma once

// Choosing teams from the series standings: the cup teams of a cup pool
// (HCupLag) and the teams of intermediate and final pools (MellomSpill). The
// windows keep the chosen rows in a grid; these functions fetch, check and
// save them. Team names compare without their outer blanks, exactly.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kv {

struct AppState;
class Database;
class MessageService;

// A team of a pool's standings.
struct Tabellag {
    QString Lag;
    int Poeng = 0;
};
// The standings of a series pool: most points first, then the larger goal
// difference, equal ones in row order.
QList<Tabellag> lesTabell(const Database& db, int pulje);

// A position or pool cell as a digit key typed into it changes it: a cell of
// two characters starts over; a digit is added while the number is below 100.
QString tastSiffer(const QString& celle, QChar tast);

// The rows sorted by the number in column `kolonne` (blank counts as 0),
// ascending; equal numbers keep their order.
void sorterEtterTall(QList<QStringList>& rader, int kolonne);

// The first row, in row order, whose name (column `kolonne`) stands in
// another row; nothing when every name is single.
std::optional<int> dobbeltNavn(const QList<QStringList>& rader, int kolonne);

// The refusal of a fetch that meets a team twice.
void visDobbeltHentet(MessageService& msg, const QString& navn);

// ---- HCupLag: rows of three columns: position, pool, team ----

// The fetch: from every series pool 1..AntallPuljer its best teams, the
// number of them read from perPulje as typed (first always, the second when
// it is above 1, ... up to four). A pool of one team or none gives nothing.
// A name met twice says so and leaves every cell blank.
QList<QStringList> Oppdater_CupLag(AppState& state, MessageService& msg, const QString& perPulje);

// The saved cup teams of a cup pool: running number, blank pool, team.
QList<QStringList> lesLagreteCuplag(const Database& db, int cupPulje);

// The save: 4, 8, 16 or 32 rows with no name twice; a bracket holding a
// score beside a team first asks whether its results may go. Then, in one
// transaction, the cup pool's teams are replaced in row order, its size set
// and the bracket drawn anew. True when saved.
bool Lagre_HCupLag(AppState& state, MessageService& msg, int cupPulje, const QList<QStringList>& rader);

// The closing question of HCupLag: Yes saves (whatever the save then says).
void lukkHCupLag(AppState& state, MessageService& msg, int cupPulje, const QList<QStringList>& rader);

// ---- MellomSpill: rows of four columns: target pool, number, source pool, team ----

// Reads the typed list of source pools; a refusal says why and gives nothing.
// A trailing comma is removed from the text. mellomspill: intermediate play,
// else final play (the words of the refusals).
std::optional<QList<int>> Les_FraPuljer(MessageService& msg, bool mellomspill, QString& tekst);
// How many teams a source pool gives: 0 for up to 3 teams, 2 for 4 or 5, 3
// for 6 or more.
int Velg_Ant_Lag_Pulje(const Database& db, int pulje);
// The fill: the teams each source pool gives, in typed order. A refused list
// gives nothing (ok false); a name met twice says so and leaves the cells
// blank.
QList<QStringList> Oppdater_LagMellomSpill(AppState& state, MessageService& msg, bool mellomspill, QString& tekst,
                                           QList<int>& fraPuljer, bool* ok = nullptr);
// The save: every refusal and question first, then the target pools are
// emptied and filled in one transaction, each team numbered 1..n within its
// pool (typed numbers ascending, blank ones after in row order). tilPuljer
// gets the target pools as "16, 15". True when saved.
bool Lagre_MellomSpill(AppState& state, MessageService& msg, const QList<QStringList>& rader, QString& tilPuljer);

} // namespace kv
