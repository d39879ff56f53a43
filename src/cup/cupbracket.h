#pragma once

// The bracket of a cup pool: 32 numbered match rows in CupTabell (1-16 round
// of 32, 17-24 round of 16, 25-28 quarter-finals, 29-30 semi-finals, 31 final,
// 32 bronze final), its teams in CupLag (in the order they were added, which is
// the draw order) and its size in CupPuljeData. A round is named by its number
// of teams (32, 16, 8, 4, 2; 1 for the bronze final).

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

namespace kv {

struct AppState;
struct CupState;
class Database;
class MessageService;

// Whether n is a cup size: 4, 8, 16 or 32 teams.
bool erCupstorrelse(int n);

// Sets CupRundeFra/CupRundeTil to the match numbers of the round of `lag`
// teams; any other value leaves the range as it was.
void Sett_Cuprunde(CupState& cup, int lag);

// One match row of the bracket.
struct CupKamp {
    int Nr = 0;
    QString HLag, BLag;
    std::optional<int> HPoeng, BPoeng;
};

// The matches Nr fra..til of a cup pool, in ascending Nr.
std::vector<CupKamp> lesCupKamper(const Database& db, int cupPulje, int fra, int til);

// Sets the round range for `lag` (0: the range last set) and gives that round
// of the current cup pool, as the cup table's grid lists it.
std::vector<CupKamp> Fyll_CupTabell_Runde(AppState& state, int lag);

// The draw of the current cup pool. utenNullstilling false: every row of the
// bracket is blanked, then the first round filled; true: only the first
// round's names are written again, scores and later rounds kept. The teams are
// paired in the order they were added from the first match of the round on,
// and stop at its last match. A cup size other than 4, 8, 16 or 32 writes
// nothing and gives false. All rows are written in one transaction.
bool Fyll_Forste_Cuprunde(AppState& state, bool utenNullstilling);

// The cup teams of a cup pool in draw order, each with the row id it is
// deleted or renamed by.
struct CupLagRad {
    qint64 id = 0;
    QString Lag;
};
std::vector<CupLagRad> lesCupLag(const Database& db, int cupPulje);
// The line of the team list: the number, three blanks up to 9, one from 10 on.
QString cupLagLinje(int nr, const QString& lag);

// `A_Cuplag` of the cup pool, or nothing when it is Null or there is no row.
std::optional<int> lesAntallCuplag(const Database& db, int cupPulje);

// The team entry window's activation: AntallCuplag from A_Cuplag of the
// current cup pool. A size that is not set, or none of 4, 8, 16 and 32, is
// refused with "Antall lag i cuppulje n er ikke angitt! ..." and gives false.
bool lesCupstorrelse(AppState& state, MessageService& msg);

// Adding a typed cup team to the current cup pool, as the team entry window
// does on "&Legg til Lag" or Enter. antallInnlagte is the number listed.
enum class LeggTilCuplag { IngenTurnering, Full, TomtNavn, ForLangt, Finnes, Lagt, LagtOgTrukket };
LeggTilCuplag leggTilCuplag(AppState& state, MessageService& msg, const QString& navn, int antallInnlagte);

// Deletes the cup team with row id `id` (none when 0) and empties the
// bracket of the current cup pool, in one transaction.
void slettCuplag(AppState& state, qint64 id);

// Builds Cuplagliste from the Cupposter entries of the current round range.
void Hent_CupLag_Runde(AppState& state);

// Renames the cup team with row id `id` in CupLag and in every match of the
// current cup pool's bracket (names compared exactly), then writes the first
// round again from CupLag (a draw keeping scores). An empty name, or no team
// picked, does nothing; a name over 50 characters, or one another team of
// the cup pool has (case ignored), is refused. True when renamed.
bool Endre_Cuplag(AppState& state, MessageService& msg, qint64 id, const QString& nyttNavn);

// The cup pool data of one cup pool.
struct CupPuljeVerdier {
    QString CupKlasse, CupTypeSpill;
    std::optional<int> A_Cuplag, Int1;
};
std::optional<CupPuljeVerdier> lesCupPuljeData(const Database& db, int cupPulje);
// Saves the class and type of play (an empty text keeps the stored one) and
// the bronze option: 2 for exactly "Enkel", else 1 (Bronsemodus follows).
// A class or type over 50 characters is refused and nothing is written.
bool lagreCupPuljeData(AppState& state, MessageService& msg, int cupPulje, const QString& klasse,
                       const QString& typeSpill, const QString& bronse);

} // namespace kv
