#pragma once

// What the setup window offers on a computed schedule besides its listing:
// the check for matches of the list that no slot holds, the check for a team
// that plays twice at one time, the count of each team's matches per day,
// the game plan per team, the copy of the listing for the clipboard, and the
// manual corrections of the stored schedule's times and courts. Each reads
// the tables as the last computation left them; only the manual corrections
// write.

#include "app/messageservice.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace kv {

class Database;
struct AppState;

struct Kontrollmelding {
    MsgIcon ikon = MsgIcon::None;
    QString tittel;
    QString tekst;
};

// The stored matches (`KampOppsett`, in stored order) that no slot of the
// grid holds with the same home and the same away team, compared exactly.
// None when every match has its slot, when nothing is stored, or when the
// grid has no slot at all. Only the first missing match carries its number;
// lines are separated by line feeds. A language without its own texts gets
// the English ones.
std::optional<Kontrollmelding> Sjekk_ManglendeKamper(const Database& db, const QString& sprak);

// Looks for a team that plays two matches at one time on one day in the grid
// of pool `pulje`: day 1, then day 2 when day 1 is clear and `dag2Valgt`. A
// general setup compares the slots after each court's first; the fixed layout
// of ten teams on five courts compares its source rows. A row numbered above
// `antallKamper` is never the first of a pair. The first collision found is
// reported ("<prefix>a - b"), else the all-clear. A language without its own
// texts gets the English ones, so a collision is always reported.
Kontrollmelding Sjekk_Kampkollisjon(const Database& db, int pulje, int antallKamper, bool dag2Valgt,
                                    bool tiLagFemBaner, const QString& sprak);

// One team's matches per day: the name as the grid holds it (empty when the
// grid holds none of the team's matches) and its count on each day.
struct DagKamper {
    QString Navn;
    int Dag1 = 0;
    int Dag2 = 0;
};
// The pool's teams in stored order, each counted over every grid row with a
// position (names compared without surrounding blanks). One entry per team,
// however many teams the pool has.
std::vector<DagKamper> Sjekk_dag1_dag2_kamper(const Database& db, int pulje);
// The lines of the day report: "<name>   Dag 1: n   Dag 2:  m" for each team
// found; none for a language without the labels.
QStringList dagrapportLinjer(const std::vector<DagKamper>& kamper, const QString& sprak);

// The game plan of pool `pulje`: per team (in order of `Nr`) a line with its
// name cut to 30 characters, its matches in order of day and time (an empty
// line before the first match of a later day), and an empty line. Teams are
// found by the 30-character name the grid stores; the day is shown when
// `visDag`.
QStringList spilleplanLinjer(const Database& db, int pulje, bool visDag);
// The heading above the game plan ("Pulje : 3"); none for a language without it.
std::optional<QString> spilleplanOverskrift(const QString& sprak, int pulje);

// The listing as the clipboard gets it: "Kampoppsett i pulje <p>:" and every
// line, each ended by a carriage return.
QString utklippstekst(int pulje, const QStringList& linjer);
// The question before the copy (the same in every language).
QString utklippSporsmal();

// ---- Manual corrections of the stored schedule

struct LagretKamp {
    int KampNr = 0;
    QString HLag;
    QString BLag;
    QString KampTid;
    std::optional<int> BaneNr;
};
// The pool's rows of `KampOppsett` in stored order.
std::vector<LagretKamp> lesLagretKampoppsett(const Database& db, int pulje);
// Writes a time, as typed, into the stored match; false (nothing written)
// when the pool has no such match or the time is longer than 8 characters.
// A written change is announced (scheduleStored).
bool lagreKamptid(AppState& app, int pulje, int kampNr, const QString& tid);
// Writes the leading number of `bane` as the stored match's court; false
// (nothing written) when the pool has no such match or the number is not a
// 16-bit number. A written change is announced (scheduleStored).
bool lagreBanenr(AppState& app, int pulje, int kampNr, const QString& bane);

} // namespace kv
