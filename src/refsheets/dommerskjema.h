#pragma once

// The referee score sheets: one portrait page per match, on which the referee
// writes the score of every end, the result and the winner, and signs.
//
// Every sheet layout is printed by one engine. A page is built from the same
// parts, top to bottom, in this order:
//   1. page set-up, sheet title, layout code and its mark   (Hodeoppsett)
//   2. the heading: three lines of match data in a box       (Hodeoppsett)
//   3. the two team sides: name boxes, colour labels and what
//      a layout prints under them                            (a Sideblokk variant)
//   4. the score grids                                       (Arkoppsett::rutenett)
//   5. the result and signature block                        (Arkoppsett::bunn)
//   6. the optional free-text line and the page end          (Fritekstlinje)
// The engine runs the pages over rows picked by a selection (utvalg.h) and
// ends the print job; the layouts only give their constants.
//
// Adding a layout:
//   - write its table in a file of its own (see d30.cpp): an Arkoppsett with
//     the layout code, the top offset, the heading positions and texts, a side
//     block (Lagnavnblokk for names only, Deltakerblokk for names and
//     participants, or a new Sideblokk subclass), and the grid and footer as
//     ordered lists of Post (texts, lines and boxes, each with the condition
//     under which it is drawn). Keep positions, dot counts and texts exactly
//     as the layout has them: the tables are not normalised against each other;
//   - declare its table in oppsett.h and its members in medlemmer.h;
//   - a member picks its rows (velgAlleBaner, velgEnBane, or a selection of
//     its own), decides the court name and the return mark of each row, and
//     calls skrivDommerskjema();
//   - wire the member into the one place for it in kjorMedlem() (dommerkort.cpp).

#include "printing/canvas.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace kv {

class Database;

// What the sheets read of the window and of the program when they print, as
// a plain value.
struct Dommerskjemavalg {
    QString Sprak = QStringLiteral("Norsk");  // "Norsk" gives the Norwegian texts, every other value English
    int Pulje = 1;                 // the pool printed in the pool item; participants are looked up in it
    bool Cup = false;              // a cup round: Pulje is the cup pool, printed as such, and each team's
                                   // participants and club come from the series pool it plays in
    QString TypeSpill;             // the type-of-game box: completes the title
    QString AktivTypeSpill;        // the current (cup) pool's type of game: "BOCCIA" reads the Boccia ends
    QString Klasse;                // the class box
    QString TurneringNavn, TurneringDato, TurneringSted;
    int AntallBaner = 1;           // courts of the setup; 0 or less: the court item shows Banenavn1
    QString Banenavn1;
    QString ValgtBane;             // the court of the one-court sheets; empty for all courts
    bool SorterPaBane = false;     // all-courts sheets by court, else by match time
    bool Tomt = false;             // blank sheets: no match data, no team names
    bool UtenTid = false;          // no match time
    int OmgangerBoccia = 4;        // 4 or 6 ends, for "BOCCIA"
    int OmgangerCurling = 4;       // 4 or 6 ends, for every other type of game
    bool UtenEkstraOmganger = true;
    QString Hjemmefarge, Bortefarge;  // colour words before " lag" / " team"
    QString BortefargeSport;       // "Blått" or "Hvitt" from the sport options; empty when none was chosen
    bool FriTekstPaArk = false;    // the free-text line
    QString FriTekst;              // the free-text box as it stands
    bool Returoppsett = false;     // the return setup is chosen in the window

    bool norsk() const { return Sprak == QLatin1String("Norsk"); }
    // The number of ends: only the exact type "BOCCIA" reads the Boccia option.
    int omganger() const { return AktivTypeSpill == QLatin1String("BOCCIA") ? OmgangerBoccia : OmgangerCurling; }
};

// One page's match: a row of the print list or of the placement grid. A Null
// text reads as empty.
struct Arkrad {
    int KampNr = 0;
    std::optional<int> Dag;   // anything but 1 (none included) gets the day-2 mark
    QString KampTid;
    QString HLag, BLag;       // as stored, trailing blanks included
    QString BaneNavn;         // the court name printed in the court item
    bool tomRute = false;     // an empty slot of the placement grid
    bool returmerke = false;  // the match number is printed as "13 Retur"
};

// A text in Norwegian and in English (every language but "Norsk").
struct Tekstpar {
    QString norsk, engelsk;
    const QString& i(const Dommerskjemavalg& v) const { return v.norsk() ? norsk : engelsk; }
};

// A caption, one blank and n dots: "Sign.: ........".
QString medPrikker(const char* tekst, int prikker);

// Short makers of text pairs for the layout tables: `t("Nr.", "No.")`, or one
// text both languages share: `t("Dommer")`.
namespace arktekst {
inline Tekstpar t(QString norsk, QString engelsk)
{
    return {std::move(norsk), std::move(engelsk)};
}
inline Tekstpar t(const char* norsk, const char* engelsk)
{
    return {QString::fromUtf8(norsk), QString::fromUtf8(engelsk)};
}
inline Tekstpar t(const char* begge)
{
    return t(begge, begge);
}
} // namespace arktekst

// When a post of the grid or the footer is drawn.
enum class Nar { Alltid, Omganger4, Omganger6, Ekstra };

// One item of a grid or a footer: a text, a straight line or an unfilled box.
// Y values are distances below the layout's top offset unless `fastY`.
struct Post {
    enum class Slag { Tekst, Linje, Boks };
    Slag slag = Slag::Tekst;
    Nar nar = Nar::Alltid;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool settY = true;   // a text with false stands on the line of the text before it
    bool fastY = false;  // y1 (and y2) are page positions
    Tekstpar tekst;
    Canvas::End slutt = Canvas::End::Stay;

    static Post Tekst(double x, double y, Tekstpar t, Canvas::End slutt, Nar nar = Nar::Alltid);
    // A text on the line of the text before it: only X is set.
    static Post Tekst(double x, Tekstpar t, Canvas::End slutt, Nar nar = Nar::Alltid);
    static Post FastTekst(double x, double sideY, Tekstpar t, Canvas::End slutt, Nar nar = Nar::Alltid);
    static Post Linje(double x1, double y1, double x2, double y2, Nar nar = Nar::Alltid);
    static Post Boks(double x1, double y1, double x2, double y2, Nar nar = Nar::Alltid);
};

struct Rektangel {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The top of the page and the heading with its three lines of match data.
struct Hodeoppsett {
    // The title and the layout code stand at page positions.
    double tittelX = 0, tittelY = 0;
    Tekstpar tittel;            // followed by the type of game
    double kodeX = 0, kodeY = 0;
    // The mark beside the title, at a distance below the top offset: a line of
    // one point (a dot), a filled box of one point, or none.
    enum class Merke { Ingen, Linje, FyltBoks } merke = Merke::Ingen;
    double merkeX = 0, merkeY = 0;

    // Each item: its label at X (and Y where the line starts), then its value.
    double datoX = 0, datoY = 0;
    Tekstpar dato;
    Tekstpar dag2;              // after the date of a day-2 match
    double puljeX = 0;
    Tekstpar pulje;
    double kampX = 0;
    Tekstpar kamp;
    QString retur;              // after the match number in the return mark
    double tidX = 0, tidY = 0;
    Tekstpar tid;
    double klasseX = 0;
    Tekstpar klasse;
    double baneX = 0;
    Tekstpar bane;              // printed with the court name as one text
    double turneringX = 0, turneringY = 0;
    Tekstpar turnering;
    Rektangel boks;             // the heading box
};

// The free-text line after the footer.
struct Fritekstlinje {
    double x = 0;
    int tegn = 0;     // the characters printed of the text at most
    double kant = 0;  // the frame's right edge: the text ends there (0: no edge)
};

class Sideblokk;

// The constants of one sheet layout.
struct Arkoppsett {
    QString kode;               // "D30"
    double topp = 0;            // top offset: page Y = topp + a distance
    double tittelStorrelse = 0, kodeStorrelse = 0, brodStorrelse = 0;  // font sizes
    int strekbredde = 0;        // line width, set at the start of every page
    Hodeoppsett hode;
    const Sideblokk* side = nullptr;
    std::vector<Post> rutenett; // the score grids, in drawing order
    std::vector<Post> bunn;     // the result and signature block, in drawing order
    Fritekstlinje fritekst;
};

// What the parts of a page see while they draw it.
struct Arkside {
    Canvas& c;
    const Database& db;
    const Dommerskjemavalg& v;
    const Arkoppsett& o;
    const Arkrad& rad;
    // A distance below the top offset as a page position.
    double y(double avstand) const { return o.topp + avstand; }
};

// The two team sides of a page, between the heading box and the grids. The
// variants share the team name box.
class Sideblokk {
public:
    virtual ~Sideblokk() = default;
    virtual void tegn(Arkside& s) const = 0;
};

// A team name box of each side: the name centred in its upper half, the
// colour label in its lower half.
struct Lagboks {
    Rektangel boks[2];          // home, away
    double navnX[2] = {0, 0};   // where centring starts
    double navnY = 0;
    double sentreringsbredde = 0;
    double skilleY = 0;         // the divider across each box
    double fargeX[2] = {0, 0};
    double fargeY = 0;
    Tekstpar fargeEtterledd;    // after the colour word: " lag" / " team"
};

// Participant lines under each team box.
struct Deltakerlinjer {
    double x[2] = {0, 0};
    std::vector<double> y;      // one per line: the number of lines
    Tekstpar etikett;           // "Deltaker %1: " / "Player %1: "
    int prikker = 0;            // dots of a line without a name
};

// Names only: both team boxes.
class Lagnavnblokk : public Sideblokk {
public:
    explicit Lagnavnblokk(Lagboks boks) : m_boks(std::move(boks)) {}
    void tegn(Arkside& s) const override;
    // One side's box (0 home, 1 away) with its name and colour label.
    void tegnBoks(Arkside& s, int side) const;
    const Lagboks& boks() const { return m_boks; }

private:
    Lagboks m_boks;
};

// Names and participants: both team boxes, then the participant lines of the
// home side and of the away side, from the pool's participants.
class Deltakerblokk : public Lagnavnblokk {
public:
    Deltakerblokk(Lagboks boks, Deltakerlinjer linjer) : Lagnavnblokk(std::move(boks)), m_linjer(std::move(linjer)) {}
    void tegn(Arkside& s) const override;

private:
    Deltakerlinjer m_linjer;
};

// The pool whose participants and clubs a page's team has: the sheet's pool,
// or on a cup round's sheet the series pool whose standings hold the team
// (the lowest number when several do); 0 when none does.
int lagetsPulje(const Database& db, const Dommerskjemavalg& v, const QString& lag);

// The participants of a side of pool `pulje`, in the order they were stored;
// none for an empty slot. A Null name reads as empty. The schedule keeps the
// first 30 characters of a team's name, so the stored name is cut to 30
// before the two are compared.
QStringList deltakere(const Database& db, int pulje, const QString& lag, bool tomRute);

// The club of a player of pool `pulje`: the club of the first standings row,
// in the order written, whose name cut to 30 characters is the player's.
// None when no row is found or its club is Null.
std::optional<QString> klubb(const Database& db, int pulje, const QString& spiller);

// The offset that centres a name in a field: (bredde - w) / 2 rounded to the
// nearest twip, a half to the even one, where w is the width of the name
// without its outer blanks in the current font.
double sentrering(const Canvas& c, const QString& navn, double bredde);

// A name to be centred by sentrering() in `bredde` from x, cut by tilKant so
// that its letters stay 100 twips inside the sides of its box, venstre and
// hoyre, in the current font. A name that fits is given back as it is.
QString sentrertTilKant(const Canvas& c, const QString& navn, double x, double bredde, double venstre, double hoyre);

// The two upper boxes of the player sheets (D20, D2), home (0) and away (1):
// the x a player or club is centred from in 4700 twips, and the box's sides.
struct Spillerboks {
    double x, venstre, hoyre;
};
inline constexpr Spillerboks Spillerbokser[2] = {{1100, 1100, 5650}, {5700, 5850, 10400}};

// Prints the sheets: one page per row, then ends the print job. A row list
// without rows ends the job at once and prints nothing. Any failure ends the
// job (what was printed stays in it) and goes on to the caller.
void skrivDommerskjema(Canvas& c, const Database& db, const Dommerskjemavalg& v, const Arkoppsett& o,
                       const std::vector<Arkrad>& rader);

// The parts of a page, for layouts that print one differently.
void tegnHode(Arkside& s);
void tegnPoster(Arkside& s, const std::vector<Post>& poster);
void tegnFritekst(Arkside& s);

} // namespace kv
