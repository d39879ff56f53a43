#pragma once

// The ranking list of one class: what the class grid shows, its column layouts,
// the next free numbers, and adding, changing and deleting an entry.

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace kv {

class Database;
class MessageService;

// One row of the window's grids: Nr, first name (or team), surname (or the
// rest of the team's name), club, ranking number, drawn number.
using Gridrad = std::array<QString, 6>;

// Team play is "Lagspill"; the headings and the selection grid follow it.
bool erLagspill(const QString& spilleform);

// The headings of both grids for a play form.
Gridrad rankingOverskrifter(bool lagspill);
// The headings the selection grid gets from a move and from emptying the list,
// in team play too.
Gridrad utvalgOverskrifter();

// When a column layout is applied to the class grid.
enum class Anledning { Lasting, Spilleformvalg, Lagring };
// Column widths in twips.
std::array<int, 6> klassegridBredder(bool lagspill, Anledning anledning);
std::array<int, 6> utvalgsgridBredder(bool lagspill);

// The class grid's rows: the ranked entries by ranking number, then the
// entries without one by drawn number (one without a drawn number first). In
// team play a ranked entry shows no club. An entry whose ranking number is
// empty or below 0 is not listed.
std::vector<Gridrad> Fyll_Rankingliste(const Database& db, int klasseNr, const QString& spilleform);

// The largest number of the class plus 1 (1 when none is above 0). The result
// may lie above 32767; a field that proposes it then stays empty.
int Finn_Neste_RankingNr(const Database& db, int klasseNr);
int Finn_Neste_TrukketNr(const Database& db, int klasseNr);
// The text of a proposal: the number, or empty above 32767.
QString forslagTekst(int nummer);

// A typed number: the number its text begins with, rounded to a whole number.
double lesNummer(const QString& tekst);

enum class Lagremodus { Ny, Endre, Annen };

// What the save reads of the window.
struct Oppforing {
    int klasseNr = 0;
    QString klasseNavn; // Text6
    QString spilleform; // KlasseSpilleform
    Lagremodus modus = Lagremodus::Ny;
    int valgtNr = 0;    // ValgtNr, for a change
    QString fornavn, etternavn, klubb, rankNr, trukket;
};

enum class Lagreutfall {
    Avvist,     // a check refused it; nothing is written, nothing further runs
    LagtTil,    // a new entry, the class renumbered
    Endret,     // the picked entry changed
    IkkeFunnet, // a change found no entry
    IngenModus, // neither new-entry nor change mode: nothing to save
};

struct Lagresvar {
    Lagreutfall utfall = Lagreutfall::Avvist;
    bool medRankingNr = false; // a new entry got a ranking number (else a drawn number)
};

// The save of an entry with its checks and messages; a new entry and the
// renumbering of its class are written in one transaction. The class options
// are stored by the caller after every outcome but Avvist.
Lagresvar lagreOppforing(Database& db, MessageService& msg, const Oppforing& o);

// Renumbers the class in list order: drawn number, then ranking number, each
// empty first; rows equal on both keep the order in which they were added.
void nummererKlasse(Database& db, int klasseNr);

enum class Slettutfall { Avvist, Slettet, IkkeFunnet };
// Deletes the entry of number valgtNr of the class; refused when fornavn
// (Text1) is empty.
Slettutfall slettOppforing(Database& db, MessageService& msg, int klasseNr, int valgtNr, const QString& fornavn);

} // namespace kv
