/*
 * Prints the standings of up to six pools of the display's list onto a Canvas. Print_Seks_Puljer
 * makes one Utskrift per run; its kjor prints the title line, then walks the list from
 * startPosisjon. For each pool with rows it prints a heading (puljeoverskrift), the column
 * headings of the Individuelt or Lagspill layout, and one line per row (linje). Places are
 * multiples of a column unit, one twelfth of the page width. kjor sets the margin, the alignment
 * width and the font size first, and the later calls use them. The walk's position is kept in the
 * public posisjon, so it is still known after a failure.
 */
#include "display/utskrift.h"

#include "app/appstate.h"
#include "app/messageservice.h"
#include "database/database.h"
#include "printing/canvas.h"
#include "printing/printererror.h"
#include "standings/serietabellvisning.h"

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

using End = Canvas::End;

// The column headings and their places (multiples of the column unit u; the
// place and the name stand at the margin).
struct Kolonne {
    // The heading printed when the language is Norsk.
    const char* norsk;
    // The heading printed for every other language.
    const char* annet;
    // The heading's left edge in column units; the name column's 0 is replaced by the margin in
    // kjor.
    double x;
};

// One pool layout: headings and number places for all columns, plus an optional club column.
struct Oppsett {
    Kolonne navn;
    std::optional<Kolonne> klubb;
    // The two places after losses in k (scored and conceded) share this single heading.
    Kolonne tall[5]; // matches, wins, draws, losses, scored/conceded
    Kolonne poeng;
    // Seven places, in the order of Tallfelt and Breddeord. linje moves each place right by half
    // its Breddeord width, then left by the alignment width.
    double k[7]; // the numbers' places: matches .. points
};

// Chosen when the pool's Opsjon is "Individuelt": it adds a club column at 3.4 units, which is
// also the place linje prints Lag2 at.
const Oppsett Individuelt{{"Spiller", "Player", 0},
                          Kolonne{"Lag", "Team", 3.4},
                          {{"Kamper", "Matches", 5.7},
                           {"Seire", "Win", 6.65},
                           {"Uavgj", "Draw", 7.45},
                           {"Tap", "Loss", 8.15},
                           {"Hjemme/Borte", "Home/Away", 8.7}},
                          {"Poeng", "Points", 10.2},
                          {5.6, 6.6, 7.25, 8, 8.7, 9.3, 10.05}};
// The layout for every other Opsjon. With no club column, the name runs up to the matches column
// and the points end the line.
const Oppsett Lagspill{{"Lag", "Team", 0},
                       std::nullopt,
                       {{"Kamper", "Matches", 4.5},
                        {"Seire", "Win", 5.6},
                        {"Uavgj.", "Draw", 6.4},
                        {"Tap", "Loss", 7.2},
                        {"Hjemme/Borte", "Home/Away", 7.9}},
                       {"Poeng", "Points", 9.8},
                       {4.4, 5.55, 6.25, 7.1, 7.9, 8.6, 9.65}};

// The numbers' fields and the words whose widths centre them, in Norwegian in
// every language.
const char* const Tallfelt[] = {"Kamper", "Seire", "Uavgjort", "Tap", "HPoeng", "BPoeng", "Poeng"};
// The width of each word here centres the number of the same index in Tallfelt.
const char* const Breddeord[] = {"Kamper", "Seire", "Uavgj.", "Tap", "Hjemme", "Borte", "Poeng"};

// Removes trailing spaces only; leading spaces and other whitespace stay.
QString rtrim(QString s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    s.truncate(n);
    return s;
}

class Utskrift {
public:
    Utskrift(const AppState& s, Canvas& c, const Visningsliste& l) : m_s(s), m_c(c), m_l(l) { }

    int kjor(const QDateTime& na);

private:
    // Positions outside 1..50 read as 0, the same value as the list's end marker, so the walk
    // stops there as well.
    int oppslag(int pos) const { return pos >= 1 && pos <= 50 ? m_l.puljeliste[std::size_t(pos)] : 0; }
    // Example: a page 12000 wide gives a unit of 1000, so Poeng in Individuelt stands at 10200.
    double enhet() const { return double(std::lround(m_c.pageWidth() / 12.0)); }
    void puljeoverskrift(int pulje, const Row& data);
    void linje(const Row& r, int plass, const Oppsett& o);

    const AppState& m_s;
    Canvas& m_c;
    const Visningsliste& m_l;
    // Set from AppState::Sprak at the start of kjor.
    bool m_norsk = false;
    // The width of "xxxx" at the print size, rounded.
    double m_m = 0; // the left margin
    // The width of "x" for the fonts listed in kjor, 0 for all other fonts.
    double m_j = 0; // the alignment width
    // The print size, read after the orientation is set; the title and some pool headings are
    // printed 4 points larger.
    double m_storrelse = 10;

public:
    // The list position of the pool being printed. It stays public so Print_Seks_Puljer can still
    // return it after an exception.
    int posisjon = 1;
};

int Utskrift::kjor(const QDateTime& na)
{
    Canvas& c = m_c;
    m_norsk = m_s.Sprak == QLatin1String("Norsk");
    // The alignment width by the printer's font, measured before the printout sets a size.
    const QString fontnavn = c.fontName();
    // Only these font names get a nonzero alignment width.
    const bool smal = fontnavn == QLatin1String("Courier 10cpi") || fontnavn == QLatin1String("Courier New")
                      || fontnavn == QLatin1String("MS Sans Serif") || fontnavn == QLatin1String("System");
    m_j = smal ? c.textWidth(QStringLiteral("x")) : 0;
    c.setFontSize(m_s.FontSize);
    if (m_s.Liggende) {
        c.setOrientation(Orientation::Landscape);
        if (!m_s.SkriftLast)
            c.setFontSize(m_s.Skriftstorrelse);
    } else {
        c.setOrientation(Orientation::Portrait);
    }
    // Read back from the canvas, so the landscape size counts when it applied.
    m_storrelse = c.fontSize();
    m_m = double(std::lround(c.textWidth(QStringLiteral("xxxx"))));
    // When SkriftLast is set, the size stays as set, with no enlarged title.
    if (!m_s.SkriftLast)
        c.setFontSize(m_storrelse + 4);

    c.newLine();
    c.setBold(true);
    c.setX(m_m);
    c.print(m_s.TurneringNavn);
    c.setBold(false);
    c.setFontSize(m_storrelse);
    // The date and time sit at a fixed distance from the right edge, led by 14 spaces.
    c.setX(c.pageWidth() - 4500);
    c.print(QString(14, QLatin1Char(' ')) + na.date().toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(" kl. ")
                + na.time().toString(QStringLiteral("HHmm")),
            End::Line);

    const Database& db = m_s.db();
    // The walk starts at the first pool of the page on screen.
    posisjon = m_l.startPosisjon;
    int pulje = oppslag(posisjon);
    // teller counts printed pools only; the break at 6 limits one printout to six.
    for (int teller = 0;; ++teller) {
        if (teller > 5)
            break;
        if (!m_s.SkriftLast)
            c.setFontSize(m_storrelse);
        Rows rader;
        // Passes over pools without rows until one has rows. It returns at once when the highest
        // chosen pool or the list's end is reached with nothing to print.
        for (;;) {
            rader = db.query(QStringLiteral("SELECT * FROM SerieTabell WHERE Pulje=? ")
                                 + QString::fromLatin1(SerieTabellOrden),
                             {pulje});
            if (!rader.empty())
                break;
            // A pool without rows is passed over and not counted.
            if (pulje >= m_l.sistePulje)
                return posisjon;
            pulje = oppslag(++posisjon);
            if (pulje == 0)
                return posisjon;
        }
        const Row data
            = db.one(QStringLiteral("SELECT Klasse, Opsjon FROM PuljeData WHERE PuljeNr=? ORDER BY rowid"), {pulje});
        // Any Opsjon other than "Individuelt", including an empty one, gives the team layout.
        const Oppsett& o = data.text(u"Opsjon") == QLatin1String("Individuelt") ? Individuelt : Lagspill;
        puljeoverskrift(pulje, data);

        // Column headings, bold and underlined.
        const double u = enhet();
        // Picks the Norwegian or other-language heading of a column.
        const auto ord = [&](const Kolonne& k) { return QString::fromUtf8(m_norsk ? k.norsk : k.annet); };
        c.setUnderline(true);
        c.setX(m_m);
        c.print(QStringLiteral("Nr."));
        c.setX(m_m + 0.5 * u);
        c.print(ord(o.navn));
        if (o.klubb) {
            c.setX(o.klubb->x * u);
            c.print(ord(*o.klubb));
        }
        for (const Kolonne& k : o.tall) {
            c.setX(k.x * u);
            c.print(ord(k));
        }
        c.setX(o.poeng.x * u);
        c.print(ord(o.poeng), End::Line);
        // Bold was set by puljeoverskrift and covers the headings too.
        c.setBold(false);
        c.setUnderline(false);

        // Places follow the order of the query rows, starting at 1.
        int plass = 1;
        for (const Row& r : rader)
            linje(r, plass++, o);

        // After a printed pool, the walk ends at the highest chosen pool or at the list's end
        // marker.
        if (pulje >= m_l.sistePulje)
            break;
        pulje = oppslag(++posisjon);
        if (pulje == 0)
            break;
    }
    return posisjon;
}

void Utskrift::puljeoverskrift(int pulje, const Row& data)
{
    m_c.newLine();
    m_c.setBold(true);
    m_c.setX(m_m);
    m_c.print(m_norsk ? QStringLiteral("PULJE : ") : QStringLiteral("GROUP : "));
    m_c.printNumber(pulje);
    m_c.print((m_norsk ? QStringLiteral("  -  Klasse: ") : QStringLiteral("  -  Class: ")) + data.text(u"Klasse"),
              End::Line);
}

void Utskrift::linje(const Row& r, int plass, const Oppsett& o)
{
    Canvas& c = m_c;
    const double u = enhet();
    // One digit's width, used to keep the last digits of one- and two-digit numbers in line.
    const double ener = c.textWidth(QStringLiteral("1"));
    // A name ends 100 twips before the next column: the club's, or the
    // matches', which begins at its heading or at a count of two digits,
    // whichever stands further left.
    const double tallKolonne
        = std::min(o.tall[0].x * u, o.k[0] * u + c.textWidth(QString::fromLatin1(Breddeord[0])) / 2 - m_j - ener);
    // Example: place 12 starts one digit width left of the margin, so its last digit lines up with
    // place 9.
    c.setX(plass < 10 ? m_m : m_m - ener);
    c.printNumber(plass);
    c.setX(m_m + 0.5 * u);
    // The next column after the name: the club column when there is one, else the matches column.
    const double etterNavn = o.klubb ? o.klubb->x * u : tallKolonne;
    skrivTilKant(c, rtrim(r.text(u"Lag")), etterNavn - 100);
    if (o.klubb) {
        // Lag2 is printed only when it is not null; a null club leaves the column empty.
        c.setX(3.4 * u);
        if (!r.isNull(u"Lag2"))
            skrivTilKant(c, rtrim(r.text(u"Lag2")), tallKolonne - 100);
    }
    for (int i = 0; i < 7; ++i) {
        const qint64 verdi = r.toLong(QString::fromLatin1(Tallfelt[i]));
        // The number's place, moved right by half its word width and left by the alignment width.
        double x = o.k[i] * u + c.textWidth(QString::fromLatin1(Breddeord[i])) / 2 - m_j;
        // Values above 9 are moved one digit width left. Three-digit values get the same single
        // shift.
        if (verdi > 9)
            x -= ener;
        c.setX(x);
        // In the team layout the points end the line. In the player layout, the mark after the
        // points ends it.
        const bool sist = i == 6 && !o.klubb;
        c.printNumber(verdi, sist ? End::Line : End::Stay);
    }
    if (o.klubb) {
        // A "*" after the points when Sortering2 is not empty; otherwise an empty string ends the
        // line.
        c.setX(c.x() + 200);
        c.print(r.text(u"Sortering2").isEmpty() ? QString() : QStringLiteral("*"), End::Line);
    }
}

} // namespace

int Print_Seks_Puljer(const AppState& state, MessageService& meldinger, Canvas& c, const Visningsliste& liste,
                      const QDateTime& na)
{
    // The Utskrift object outlives the try block, so its posisjon can still be read after a
    // failure.
    Utskrift u(state, c, liste);
    try {
        // Both a printer fault and a failing database read land in the catch below, which shows
        // one message for both.
        const int posisjon = u.kjor(na);
        c.endDocument();
        return posisjon;
    } catch (const std::exception&) {
        meldinger.show(MsgIcon::None, QStringLiteral("Kvelmora"),
                       state.Sprak == QLatin1String("Norsk")
                           ? QStringLiteral("Det er feil med skriveren eller utskrift avbrutt")
                           : QStringLiteral("There are something wrong with the printer or print has been terminated"));
    }
    // What was printed until the failure still goes to the printer.
    try {
        c.endDocument();
    } catch (const PrinterError& e) {
        qWarning("Print_Seks_Puljer: %s", qUtf8Printable(e.message()));
    }
    // The position reached when the exception was thrown.
    return u.posisjon;
}

} // namespace kv
