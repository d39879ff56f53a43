#pragma once

// Fills a test tournament with pools, teams, participants, results, referees
// and schedules. Pools, teams, participants and results go through the
// program's own functions, so the standings and the head-to-head keys are what
// the program makes of them; referees and schedules, which the program gets
// from imports and from the schedule engine, are written as plain rows.
//
//     kvtest::TempTournament t(2);
//     kvtest::Bygger(t)
//         .pulje(1, {.typeSpill = "BOCCIA", .klasse = "Senior", .tieBreak = true})
//         .lag(1, {"Alfa", "Beta", "Gamma"})
//         .resultat(1, "Alfa", "Beta", 5, 3)
//         .dommer({.nr = 1, .fornavn = "Kari", .etternavn = "Li", .boccia = true})
//         .kampoppsett(1, {{.nr = 1, .hLag = "Alfa", .bLag = "Beta", .tid = "1000"}});
//
// Each call works on the pool it names and leaves the current pool and its
// settings as they were. A refusal or a database error throws, which fails the
// test that builds.

#include "entry/puljeopsjoner.h"
#include "standings/standings.h"
#include "support/fixtures.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kvtest {

// A referee; the sports are the ones the referee may judge.
struct Dommer {
    int nr = 0;
    QString fornavn, etternavn;
    bool boccia = false, curling = false, fotball = false, handball = false;
    QString lag;
};

// One row of a schedule table. Numbers left at 0 are written as no value.
struct Kamp {
    int nr = 0;             // KampNr
    QString hLag, bLag;
    QString tid;            // KampTid, "hhmm"
    int bane = 1;           // BaneNr
    QString baneNavn;       // BaneNavn1 (BaneNavn in the placement grid)
    int dag = 1;
    QString dommer;         // DommerNavn (KampOppsett, KampOppsett1)
    int printOrder = 0;     // PrintOrder (KampOppsett, KampOppsett1)
    bool printMarkert = false; // KampOppsett1 only
    int printFra = 0, printTil = 0;
    int pos = 0;            // the placement grid only: a slot's position on its court
    bool status1 = false, status2 = false; // the placement grid only: the kind of row
};

// The home team won the tie-break, the away team did, or none was played.
enum class TieBreak { Ingen, Hjemme, Borte };

class Bygger {
public:
    explicit Bygger(TempTournament& t) : m_t(t) {}

    // The pool's options, as the team entry window saves them.
    Bygger& pulje(int pulje, const kv::PuljeValg& valg);
    // Teams (or players) added to the pool in this order, numbered 1..n.
    Bygger& lag(int pulje, const QStringList& navn);
    // A player with a club.
    Bygger& spiller(int pulje, const QString& navn, const QString& klubb);
    // Participants of a team.
    Bygger& deltakere(int pulje, const QString& lag, const QStringList& navn);
    // A result registered as the result window does: standings, result row,
    // head-to-head keys. dommer 0: none.
    Bygger& resultat(int pulje, const QString& hLag, const QString& bLag, int hPoeng, int bPoeng,
                     TieBreak tb = TieBreak::Ingen, int dommer = 0);
    Bygger& resultat(int pulje, const kv::Kampresultat& k);
    // A volleyball match by its set points, as the result window counts the
    // sets: the sets won are the match's score, the set row is stored with it.
    Bygger& settResultat(int pulje, const kv::SettResultat& sett, int dommer = 0);
    // A row of Dommere.
    Bygger& dommer(const Dommer& d);
    // Rows of the stored schedule KampOppsett, the print list KampOppsett1 and
    // the placement grid KampOppsett_FlereBaner, in this order.
    Bygger& kampoppsett(int pulje, const QList<Kamp>& kamper);
    Bygger& kampoppsett1(int pulje, const QList<Kamp>& kamper);
    Bygger& flereBaner(int pulje, const QList<Kamp>& kamper);

    TempTournament& turnering() { return m_t; }

private:
    template <class F>
    void iPulje(int pulje, F&& f);
    void registrer(kv::AppState& s, int pulje, const kv::Kampresultat& k, const kv::SettResultat& sett);

    TempTournament& m_t;
};

} // namespace kvtest
