#pragma once

// The teams (or players) of a pool and the participants of a team.

#include "entry/melding.h"

#include <QString>
#include <QStringList>

namespace kv {

struct AppState;
class Database;

constexpr int NavnLengde = 50; // width of the name, club and participant fields

// ---- Teams and players ----

enum class LagSvar {
    Tomt,          // nothing but blanks typed
    Apostrof,      // names are never stored with an apostrophe or a control character
    IngenFil,      // no tournament file to store in
    NavnForLangt,  // the name does not fit its field
    KlubbForLang,  // the club does not fit its field
    KlubbUgyldig,  // a control character in the club
    Finnes,        // a team of that name is already in the pool
    Lagt,          // stored, and the pool renumbered
};

// The checks of a typed name and club that come before anything is looked up:
// Tomt, Apostrof, NavnForLangt, KlubbForLang or KlubbUgyldig, else Lagt.
LagSvar sjekkLagnavn(const QString& navn, const QString& klubb);

// Adds a team or player to pool state.AktivPulje: name and club trimmed, counts
// 0, then the pool's rows numbered 1..n in the order they were stored; announced
// (teamsChanged). A name that is the same team as one of the pool's (sammeNavn)
// is Finnes.
LagSvar leggTilLag(AppState& state, Database& db, const QString& navn, const QString& klubb);

// Numbers the pool's teams 1..n in the order they were stored.
void nummererLag(Database& db, int pulje);

// The names of the pool's teams by running number.
QStringList lagIPulje(Database& db, int pulje);

// The club of a player of the pool, empty when none is stored. Here and below
// a team is found by sammeNavn (outer blanks and case aside).
QString klubbFor(Database& db, int pulje, const QString& lag);

// The message of an addition that was refused, navn as typed. For a language
// the table does not name the message is not shown (the beep still sounds);
// Tomt and Lagt say nothing.
Melding meldingLag(LagSvar svar, const QString& sprak, const QString& navn);

// ---- Participants of a team ----

// The participants of the team, in the order they were entered.
QStringList deltakereFor(Database& db, int pulje, const QString& lag);

enum class DeltakerSvar {
    IngenLag,      // no team chosen
    Tomt,          // nothing typed
    Ugyldig,       // an apostrophe in the name or the team, or a control character in the
                   // name: nothing stored, nothing said
    ForLangt,      // the name does not fit its field
    Fullt,         // the team has its most participants
    Finnes,        // the team has a participant of that name
    Lagt,
};

// The most participants of a team in a pool of the class: 25 in "Klasse Fri"
// (written exactly so), else 3.
int maksDeltakere(const QString& klasse);

// Adds a participant, as typed, to the team lag of pool state.AktivPulje; a
// participant of the same name (sammeNavn) is Finnes. Sets
// state.AntallDeltakere from the current class.
DeltakerSvar leggTilDeltaker(AppState& state, Database& db, const QString& lag, const QString& navn);

// Deletes the team's participants of that name (sammeNavn); returns how many.
int slettDeltaker(Database& db, int pulje, const QString& lag, const QString& deltaker);

// Renames the last stored participant of the team named gammel (sammeNavn) to
// ny. Returns false when no such participant is stored.
bool endreDeltaker(Database& db, int pulje, const QString& lag, const QString& gammel, const QString& ny);

// The messages of the participant entry; for a language the table does not
// name they are not shown (the refusal holds all the same).
Melding meldingVelgLagForst();
Melding meldingDeltaker(DeltakerSvar svar, const QString& sprak, const QString& lag);
Melding meldingIngenNavnForSletting();
Melding meldingBekreftSletting(const QString& navn);

} // namespace kv
