#pragma once

// The pool's fields in the match-setup window and where they are kept: the
// timing fields of the normal and the return setup in the pool's `PuljeData`
// row, the pool's other columns the window shows and stores, the two sheet
// options kept in `Versjon`, the choice of a type of game, the class options
// and the team colours of the referee sheets.

#include "schedule/puljetider.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace kv {

class Database;
class MessageService;
struct AppState;

// The eight timing boxes, in the order they are loaded: start time, interval,
// pause start and pause length of day 1 (`Text1`, `Text2`, `Text5`, `Text6`)
// and of day 2 (`Text7`, `Text11`, `Text9`, `Text10`).
constexpr int AntallTidsfelt = 8;
using Tidsfelt = std::array<QString, AntallTidsfelt>;
// The columns as read: none where a column has no value.
using LesteTidsfelt = std::array<std::optional<QString>, AntallTidsfelt>;

// Whether timing field i holds a time "hhmm" (else minutes).
constexpr bool erKlokkeslett(int i) { return i % 2 == 0; }

// The defaults of an empty box: after loading the pool, after the switch to
// the normal setup, after the switch to the return setup.
enum class Standardtider { Lasting, Normal, Retur };
const Tidsfelt& standardtider(Standardtider hvilke);

// A stored timing value that could not be used and was read as empty, so
// that its default applies.
struct ErstattetTid {
    Oppsettvalg oppsett = Oppsettvalg::Normal;
    int felt = 0;
    QString verdi;
};

// The timing columns of the chosen setup of the pool; none when the pool has
// no row. A value that `gyldigTidsverdi` refuses reads as an empty text (its
// default then applies) and is added to `erstattet` when given.
std::optional<LesteTidsfelt> lesTidsfelt(const Database& db, int pulje, Oppsettvalg oppsett,
                                         std::vector<ErstattetTid>* erstattet = nullptr);
// The message that names the replaced values of pool `pulje`, field by field,
// in the interface language.
QString erstattetTekst(const QString& sprak, int pulje, const std::vector<ErstattetTid>& erstattet);
// Its title.
QString tidsfeltTittel(const QString& sprak);

// The other columns of the pool's row that the window shows; none where a
// column has no value.
struct Puljerad {
    std::optional<QString> TypeSpill, Klasse, Klasse_T, Baner1, Lag1Dag2, FriTekst;
    std::optional<bool> Dag2Angitt, KO_Opsjon1;
};
std::optional<Puljerad> lesPuljerad(const Database& db, int pulje);

// What the window stores in the pool's row.
struct Puljefelt {
    Tidsfelt tider;                  // the shown setup
    QString Klasse, TypeSpill, Baner1, FriTekst;
    QString Lag1Dag2;                // the day-2 break time as typed
    bool Dag2Angitt = false;
    std::optional<bool> KO_Opsjon1;  // "Normal + Retur": stored only when given
};

// A value that cannot be stored or used: not a number, a time outside 0000
// to 2400 or a length outside 0 to 200 minutes (`gyldigTidsverdi`). `felt` is
// the timing field, or -1 for the day-2 break time.
struct Feltfeil {
    int felt = 0;
    QString verdi;
};
// The first such value of the timing fields, then of the break time when
// given. An empty field is allowed (its default applies).
std::optional<Feltfeil> sjekkTidsfelt(const Tidsfelt& tider, const QString* brudd = nullptr);
// The message for it in the interface language (English for a language the
// table does not list): that the pool's data are not stored, or with
// `oppsett` that no schedule is made.
QString feltfeilTekst(const QString& sprak, const Feltfeil& feil, bool oppsett = false);

enum class Lagring { Lagret, IngenRad, Avvist };

// Stores the fields in the pool's row in one update: the timing fields, each
// trimmed, into the columns of `oppsett`; the texts trimmed; the break time as
// the number it is (0 when empty); `KO_Opsjon1` only when given. A value that
// `sjekkTidsfelt` refuses is reported through `msg` and nothing is stored. A
// pool without a row is left alone (`IngenRad`), unless `nyRad`, which adds
// the row. Announces the pool's change.
Lagring lagrePuljefelt(AppState& app, MessageService& msg, int pulje, Oppsettvalg oppsett, const Puljefelt& felt,
                       bool nyRad);

// Stores only the timing fields into the columns of `oppsett`, as the switch
// between the normal and the return setup does; refusals as above.
Lagring lagreTidsfelt(AppState& app, MessageService& msg, int pulje, Oppsettvalg oppsett, const Tidsfelt& tider);

// The two sheet options kept in the first row of `Versjon`:
// `ToTrePoeng_Futball` print schedules without times, `ToTrePoeng_Ishockey`
// the free text on the referee sheets too. Stored as 1 or 0; any value other
// than 0 reads as on. None where there is no row or no value.
struct Arkvalg {
    std::optional<bool> EnkelUtskrift;
    std::optional<bool> FriTekstPaDommerskjema;
};
Arkvalg lesArkvalg(const Database& db);
void lagreEnkelUtskrift(Database& db, bool pa);
void lagreFriTekstPaDommerskjema(Database& db, bool pa);

// The type of game chosen in the window: stored in the pool's row at once (a
// missing row is added with the class), and it becomes the current pool's
// type of game and class. Announces the pool's change.
void velgTypeSpill(AppState& app, int pulje, const QString& typeSpill, const QString& klasse);

// The type of game when the box is left: a text of more than 10 characters
// (blanks around it not counted) is cut to its first 10, then trimmed. True
// in `kuttet` when it was cut.
QString kuttTypeSpill(const QString& tekst, bool* kuttet);

// The class options shown for a type of game: the Boccia frame with option 1
// "Senior" or 2 "Junior", the Curling frame with option 3 "Herrer", 4 "Damer"
// or 5 "Junior", or no change for other types of game. Without a class key the
// frame is shown and no option chosen (0).
struct Klassevalg {
    enum class Ramme { Boccia, Curling, Uendret } ramme = Ramme::Uendret;
    int option = 0;
};
Klassevalg klassevalg(const QString& typeSpill, const std::optional<QString>& klasse_T);

// The team colours of the referee sheets for a type of game: Curling blue and
// yellow or red and white, in every language; other sports red and blue, in
// Norwegian for "Norsk" and in English otherwise.
struct Lagfarger {
    QString hjemme, borte;
};
Lagfarger lagfarger(const QString& typeSpill, bool curlingGulBla, const QString& sprak);

} // namespace kv
