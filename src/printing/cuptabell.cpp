/*
 * Prints a cup table page. skriv lays out the heading and the cup pool's class and type of game
 * from CupPuljeData. It then prints either one round's matches from CupTabell with their scores,
 * or the final table's names in two columns of places. Print_CupTabell wraps skriv so that a
 * PrinterError becomes a message and the document is ended on every path. skriv stores the page
 * metrics in the state before drawing, and the columns of the rows are placed in multiples of U, a
 * twelfth of the page width.
 */
#include "printing/cuptabell.h"

#include "app/appstate.h"
#include "app/messageservice.h"
#include "printing/canvas.h"
#include "printing/printererror.h"
#include "printing/sideoppsett.h"

namespace kv {

namespace {

using End = Canvas::End;

void settX(Canvas& c, double x)
{
    c.setX(static_cast<float>(x));
}

QString utenBlankeBak(QString t)
{
    while (t.endsWith(QLatin1Char(' ')))
        t.chop(1);
    return t;
}

struct Runde {
    int fra = 0, til = -1;  // the CupTabell match numbers
    const char* tittel = "";
};

// Maps the number of teams in a round to its match numbers: 8 teams play matches 25 to 28. Any
// other count gives fra 0 and til -1, a range that selects no match.
Runde runde(int lag)
{
    switch (lag) {
    case 32: return {1, 16, "16-dels finale"};
    case 16: return {17, 24, "8-dels finale"};
    case 8: return {25, 28, "Kvart finale"};
    case 4: return {29, 30, "Semi finale"};
    case 2: return {31, 31, "Finale"};
    case 1: return {32, 32, "Bronsefinale"};
    default: return {};
    }
}

const QString Skriverfeil = QStringLiteral("Det er feil med skriveren eller utskrift er avbrutt");

void skriv(AppState& state, int cupPulje, const CupState& cup, const Utskriftsvalg& v, Canvas& c)
{
    const Database& db = state.db();
    const Sidemaal m = Sett_Sideoppsett(c, v, Utskriftstype::CupTabell);
    state.Venstremarg = m.Venstremarg;
    state.Justeringsbredde = m.Justeringsbredde;
    const double V = m.Venstremarg;
    const double J = m.Justeringsbredde;

    const bool slutt = cup.Sluttabellvisning;
    // With runde 0 and 16 teams, this picks matches 17 to 24.
    const Runde r = runde(cup.runde == 0 ? state.AntallCuplag : cup.runde);
    // The final table belongs to the cup pool it was computed for.
    const int pulje = slutt ? cup.sluttabell.cupPulje : cupPulje;

    c.newLine();
    c.newLine();
    c.setBold(true);
    c.setFontSize(m.kroppsstorrelse + 4);
    settX(c, V);
    c.print(state.TurneringNavn, End::Line);
    c.setFontSize(m.kroppsstorrelse);
    c.newLine();
    settX(c, V);
    c.print(QStringLiteral("Cup Pulje nr : ") + QString::number(pulje));
    if (const auto pd = db.first(QStringLiteral("SELECT * FROM CupPuljeData WHERE PuljeNr=? ORDER BY rowid"), {pulje})) {
        // The class ends 100 twips before the type of game, which ends at the
        // paper's edge.
        const QString klasse = QStringLiteral("Klasse: ");
        settX(c, 4000);
        c.print(klasse + tilKant(c, 4000, klasse, pd->text(u"CupKlasse"), 8500 - 100));
        settX(c, 8500);
        skrivTilKant(c, pd->text(u"CupTypeSpill"), c.printableWidth(), End::Line);
        c.newLine();
    } else {
        c.newLine();
    }
    settX(c, V);
    c.print(slutt ? QStringLiteral("Sluttabell") : QString::fromUtf8(r.tittel), End::Line);
    c.newLine();

    // On a page 12000 twips wide, U is 1000: the away team then starts at 4500 and the scores at
    // 7500 less J.
    const double U = double(avrund(c.pageWidth() / 12));
    // The width of one digit, used to pull two-digit numbers left so that their last digit lines
    // up with that of one-digit numbers.
    const double en = c.textWidth(QStringLiteral("1"));
    c.setUnderline(true);
    auto overskrift = [&](double x, const char* tekst, End end = End::Stay) {
        settX(c, x);
        c.print(QString::fromLatin1(tekst), end);
    };
    if (slutt) {
        overskrift(V, "PL");
        overskrift(V + 0.5 * U, "LAG");
        overskrift(5.1 * U, "PL");
        overskrift(5 * U + V, "LAG", End::Line);
    } else {
        overskrift(V, "Nr.");
        overskrift(V + 0.5 * U, "Hjemmelag");
        overskrift(4.5 * U, "Bortelag");
        overskrift(7.6 * U, "Poeng", End::Line);
    }
    c.setBold(false);
    c.setUnderline(false);

    int k = 0;
    // A name ends 100 twips before the next column (the place, or a home score
    // of two digits), the names on the right at the paper's edge.
    if (slutt) {
        // h is the number of teams per column and names start at index 1, so with 8 teams the left
        // column takes navn[1..4] and the right navn[5..8]; the loop ends at the first i for which
        // navn has no entry h+i.
        const int h = cup.sluttabell.AntallCuplag / 2;
        // The places hold full names; the column takes 30 characters.
        const auto& navn = cup.sluttabell.Cuplagnavn;
        for (int i = 1; i <= h && h + i < int(navn.size()); ++i) {
            // A blank name is skipped without using up a place number, so k, not i, numbers the
            // rows and the right column's places (h+k).
            if (navn[i].trimmed().isEmpty())
                continue;
            ++k;
            settX(c, k >= 10 ? V - en : V);
            c.printNumber(k);
            settX(c, V + 0.5 * U);
            skrivTilKant(c, utenBlankeBak(navn[i].left(30)), 5 * U - 100);
            settX(c, 5 * U);
            c.printNumber(h + k);
            settX(c, 5 * U + V);
            skrivTilKant(c, utenBlankeBak(navn[h + i].left(30)), c.printableWidth(), End::Line);
        }
    } else {
        // For a round with no match numbers (fra 0, til -1), the query returns no rows and only
        // the headings print.
        const Rows rader = db.query(QStringLiteral("SELECT * FROM CupTabell WHERE Nr>=? AND Nr<=? AND CupPulje=? "
                                                   "ORDER BY Nr, rowid"),
                                    {r.fra, r.til, pulje});
        for (const Row& rad : rader) {
            // A match without a home team is left out and takes no row number.
            if (rad.text(u"HLag").trimmed().isEmpty())
                continue;
            ++k;
            settX(c, k >= 10 ? V - en : V);
            c.printNumber(k);
            settX(c, V + 0.5 * U);
            skrivTilKant(c, utenBlankeBak(rad.text(u"HLag")), 4.5 * U - 100);
            settX(c, 4.5 * U);
            skrivTilKant(c, utenBlankeBak(rad.text(u"BLag")), 7.5 * U - J - en - 100);
            // A null score prints nothing, but the dash between the scores is still printed.
            if (!rad.isNull(u"HPoeng")) {
                const qint64 hp = rad.toLong(u"HPoeng");
                settX(c, 7.5 * U - J - (hp > 9 ? en : 0));
                c.printNumber(hp);
            }
            // The dash sits at the middle of the Poeng heading, and the away score ends near its
            // right end.
            settX(c, 7.5 * U + c.textWidth(QStringLiteral("Poeng")) / 2 - J);
            c.print(QStringLiteral("-"));
            if (!rad.isNull(u"BPoeng")) {
                const qint64 bp = rad.toLong(u"BPoeng");
                settX(c, 7.5 * U + c.textWidth(QStringLiteral("Poeng")) - J - (bp > 9 ? en : 0));
                c.printNumber(bp, End::Line);
            } else {
                c.newLine();
            }
        }
    }
    c.endDocument();
}

} // namespace

void Print_CupTabell(AppState& state, MessageService& msg, int cupPulje, const CupState& cup,
                     const Utskriftsvalg& v, Canvas& c)
{
    // Ending the document may itself raise a PrinterError; the message is then shown instead of
    // letting the error escape.
    auto avslutt = [&] {
        try {
            c.endDocument();
        } catch (const PrinterError&) {
            msg.show(MsgIcon::None, QString(), Skriverfeil);
        }
    };
    try {
        skriv(state, cupPulje, cup, v, c);
    } catch (const PrinterError&) {
        msg.show(MsgIcon::None, QString(), Skriverfeil);
        avslutt();
    } catch (...) {
        avslutt();
        throw;
    }
}

} // namespace kv
