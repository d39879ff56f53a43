#pragma once

// Corrections of the current pool after its teams and results were entered:
// the eight kinds of change of the change window, and the type of game and
// class of the pool as that window edits them. The window gathers the choice;
// everything that is checked, written or said is decided here.

#include <QString>

namespace kv {

struct AppState;
class MessageService;

// The kinds of change, in the order in which they are tested.
enum class Endringstype {
    Ingen = 0,
    NyttNavn = 1,        // new name and club of a team
    LeggTilLag = 2,      // add a team
    TaBortLag = 3,       // remove a team that has played no match
    SlettKamp = 4,       // take back one result
    ByttPlass = 5,       // swap the running numbers of two teams
    SlettAlleKamper = 6, // take back every result of the pool
    TypeOgKlasse = 7,    // type of game and class (already written by their fields)
    SlettPulje = 8,      // delete every team (and, when asked, every result) of the pool
};

// What the window has gathered for the change.
struct Endringsvalg {
    Endringstype type = Endringstype::Ingen;
    QString tekst;       // the name field: a name, "first, second", or a result's summary
    QString klubb;       // the club field
    int lagNr = 0;       // kinds 1 and 3: the running number of the team picked in the list
    QString gammeltNavn; // kind 1: that team's name as the list showed it
    // Kind 4: the identity of the result picked in the grid (Resultat::id).
    qint64 resultatId = 0;
};

// What the window does after the engine has run.
struct Endringsutfall {
    bool avsluttet = false;    // the closing steps: the change is done or refused (done button, pool controls)
    bool tomTekst = false;     // the name field is emptied
    bool tomKlubb = false;     // the club field is emptied
    bool aktiver = false;      // the window is activated anew (the pool's teams are gone)
    bool resultater = false;   // the results grid is refilled
    bool markering = false;    // the drop target gives its cue (a team or result is gone)
};

// Carries out the change on pool state.AktivPulje. Refusals and questions go
// through msg in the interface language. Each change is written in one
// transaction and announced (teamsChanged, resultsChanged, poolDataChanged);
// a database error leaves the pool as it was and is thrown (DbException) for
// the caller's error boundary. After the closing steps SeriedataEndret is set.
Endringsutfall utforEndring(AppState& state, MessageService& msg, const Endringsvalg& valg);

// ---- Type of game and class of the current pool ----

// A type of game picked from the list: stored in the pool's row (added when
// missing), AktivTypeSpill and AktivKlasse follow the fields, and the pool's
// points are recomputed for it, all in one transaction.
void velgTypeSpillEndring(AppState& state, const QString& typeSpill, const QString& klasse);
// The type of game field is left: the text longer than 10 characters is cut
// to its first 10, trimmed, and stored when the pool has a row. Returns the
// text as stored (the field shows it).
QString forlatTypeSpillEndring(AppState& state, const QString& typeSpill);
// The class field is left: the same with 12 characters.
QString forlatKlasseEndring(AppState& state, const QString& klasse);

} // namespace kv
