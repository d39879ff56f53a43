/*
 * Prints the referee match list and the referee report onto a Canvas, in twips, from y 1000
 * downward, and runs such a printout through skrivDommerutskrift. Printed titles and report
 * headings come from the Tekster row of the language through trykteTekster; for an unlisted
 * language the rows still print, without those texts. The report gets every referee's match count
 * from one grouped query on Resultater and joins it by number in memory. A PrinterError thrown
 * during a printout becomes a message, in Norwegian or English, and a false result.
 */
#include "referees/dommerrapporter.h"

#include "app/appstate.h"
#include "app/messageservice.h"
#include "database/database.h"
#include "printing/canvas.h"
#include "printing/printererror.h"
#include "referees/dommersprak.h"

#include <QHash>

namespace kv {

namespace {

// The tables hold UTF-8 literals with non-ASCII letters, so each text is decoded through this.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

struct UtskriftTekster {
    const char *ingenValgtTittel, *ingenValgt, *listePrefiks, *rapportTittel, *nr, *navn, *antall;
};
// Rows are indexed by the int value of Lang, so their order must follow that of Lang.
const UtskriftTekster Tekster[5] = {
    {"Utskrift dommerrapport", "Ingen dommer valgt, velg først en dommer og prøv på nytt ", "Kampliste for Dommer : ",
     "Dommerrapport over dømte kamper per dommer", "Nr.", "Navn", "Antall kamper"},
    {"Udskrivning dommer rapport", "Ingen dommer valgt, først vælg en dommer og prøv igen ", "Kampliste for Dommer : ",
     "Dommer rapport om dømte kampe pr dommer", "Nr.", "Navn", "Antal kampe"},
    {"Printing judge report", "No judge selected, first select a judge and try again ", "Judge list : ",
     "Judge report on judged matches per judge", "No.", "Name", "Number of matches"},
    {"Utskrift domsr rapport", "Ingen domare vald, först välj en domare och försök igen ", "Matchliste för Domare : ",
     "Domare rapport om bedömda matcher per domare", "Nr.", "Namn", "Antal matcher"},
    {"Tuomarin raportin tulostaminen", "Mitään tuomaria ei ole valittu, valitse ensin tuomari ja yritä uudelleen ",
     "Tuomariluettelo: ", "Tuomari raportoi arvostetuista otteluista tuomaria kohden", "Nr.", "Nimi",
     "Ottelujen lukumäärä"},
};

// The printed texts exist for the five languages and "Chinese"; another
// language prints the lists without them.
const UtskriftTekster* trykteTekster(const QString& sprak)
{
    const Lang l = langOf(sprak, Chinese::Plain);
    // Lang::Other is the only value that gets no texts.
    return l == Lang::Other ? nullptr : &Tekster[static_cast<int>(l)];
}

QString heltall(const QVariant& v)
{
    // NULL gives the empty text, so a missing score leaves its side of the result blank.
    return v.isNull() ? QString() : QString::number(v.toLongLong());
}

} // namespace

void Skriv_Dommerkamper(const AppState& state, Canvas& c, int nr, const QString& valgtDommer)
{
    // Matches come in table order, not sorted by pool or match number.
    const Rows kamper = state.db().query(
        QStringLiteral("SELECT Pulje, Nr, HLag, BLag, HPoeng, BPoeng FROM Resultater WHERE Dommer_Nr=? ORDER BY rowid"),
        {nr});
    const UtskriftTekster* t = trykteTekster(state.Sprak);

    c.setY(1000);
    c.setFontSize(12);
    c.setX(1000);
    c.print(state.TurneringNavn, Canvas::End::Line);
    c.newLine();
    if (t) {
        c.setX(1000);
        // The title joins the language's prefix with the referee as the register shows him.
        c.print(u(t->listePrefiks) + valgtDommer, Canvas::End::Line);
    }
    c.newLine();

    c.setUnderline(true);
    c.setFontSize(9);
    // These column headings are Norwegian in every language; only the title comes from the table.
    const std::pair<double, const char*> overskrift[] = {{1000, "Nr."},       {1500, "Pulje"},    {2300, "Kamp"},
                                                          {3200, "Hjemmelag"}, {5800, "Bortelag"}, {8500, "Resultat"}};
    for (const auto& [x, tekst] : overskrift) {
        c.setX(x);
        c.print(u(tekst));
    }
    c.newLine();
    c.setUnderline(false);
    c.setFontSize(9);

    // Numbers below 10 stand one step further right, so that the digits end together.
    auto tall = [&c](double x, const QVariant& v) {
        // A NULL value prints nothing and leaves x unchanged.
        if (v.isNull())
            return;
        // Example: a count of 7 given at x 950 is printed at 1050, while 12 is printed at 950.
        c.setX(x + (v.toLongLong() < 10 ? 100 : 0));
        c.printNumber(v.toLongLong());
    };
    // A team's name ends 100 twips before the next column, so that a long name
    // never runs into the other team or the result.
    int linje = 1;
    for (const Row& r : kamper) {
        // The first column is a running count 1, 2, 3 of the printed lines, not a number stored in
        // the table.
        tall(950, linje);
        tall(1500, r.value(u"Pulje"));
        tall(2300, r.value(u"Nr"));
        c.setX(3200);
        skrivTilKant(c, r.text(u"HLag"), 5800 - 100);
        c.setX(5800);
        skrivTilKant(c, r.text(u"BLag"), 8500 - 100);
        c.setX(8500);
        // A result prints as "3 - 1"; a missing score leaves only " - " with a blank side.
        c.print(heltall(r.value(u"HPoeng")) + QStringLiteral(" - ") + heltall(r.value(u"BPoeng")), Canvas::End::Line);
        ++linje;
    }
}

void Skriv_Dommerrapport(const AppState& state, Canvas& c)
{
    const Database& db = state.db();
    QHash<qint64, int> kamper;
    // Matches without a referee are left out; each referee's number maps to his count.
    for (const Row& r : db.query(QStringLiteral(
             "SELECT Dommer_Nr, count(*) AS n FROM Resultater WHERE Dommer_Nr IS NOT NULL GROUP BY Dommer_Nr")))
        kamper.insert(r.toLong(u"Dommer_Nr"), r.toInt(u"n"));
    // Referees are printed in table order.
    const Rows dommere =
        db.query(QStringLiteral("SELECT DommerNR, Dommer_FNavn, Dommer_ENavn FROM Dommere ORDER BY rowid"));
    const UtskriftTekster* t = trykteTekster(state.Sprak);

    c.setY(1000);
    c.setFontSize(12);
    for (const QString& linje : {state.TurneringNavn, state.TurneringSted, state.TurneringDato}) {
        c.setX(1000);
        c.print(linje, Canvas::End::Line);
    }
    c.newLine();
    // Without texts neither the title nor the heading row is printed, only the lines.
    if (t) {
        c.setX(1000);
        c.print(u(t->rapportTittel), Canvas::End::Line);
        c.newLine();
        c.setUnderline(true);
        c.setFontSize(9);
        const std::pair<double, QString> overskrift[] = {
            {1000, u(t->nr)}, {1500, u(t->navn)}, {2800, QString()}, {5800, u(t->antall)}};
        for (const auto& [x, tekst] : overskrift) {
            c.setX(x);
            c.print(tekst);
        }
        c.newLine();
    }
    c.setUnderline(false);
    c.setFontSize(9);

    // The given name ends 100 twips before the family name, the family name
    // 100 twips before the column of the count, whose heading begins left of
    // the count.
    for (const Row& r : dommere) {
        const qint64 nr = r.toLong(u"DommerNR");
        // A referee without a number, or without matches, gets 0 and is skipped.
        const int n = r.isNull(u"DommerNR") ? 0 : kamper.value(nr, 0);
        if (n == 0)
            continue;
        c.setX(900);
        // Spaces push short numbers right: 5 becomes "    5", 42 becomes "  42", and 123 gets
        // none.
        c.print(QString(nr < 10 ? 4 : nr < 100 ? 2 : 0, QLatin1Char(' ')) + QString::number(nr));
        // An empty name part prints nothing, not even an empty field.
        if (const QString f = r.text(u"Dommer_FNavn"); !f.isEmpty()) {
            c.setX(1500);
            skrivTilKant(c, f, 2800 - 100);
        }
        if (const QString e = r.text(u"Dommer_ENavn"); !e.isEmpty()) {
            c.setX(2800);
            skrivTilKant(c, e, 5800 - 100);
        }
        c.setX(6200);
        c.printNumber(n, Canvas::End::Line);
    }
}

void visIngenValgtForUtskrift(const AppState& state, MessageService& msg)
{
    // The message always takes a row through iSprak, even for a language whose printout has no
    // texts.
    const UtskriftTekster& t = iSprak(state.Sprak, Tekster);
    msg.info(u(t.ingenValgtTittel), u(t.ingenValgt));
}

bool skrivDommerutskrift(const AppState& state, MessageService& msg, const Utskrift& skrivUt,
                         const std::function<void(Canvas&)>& utskrift)
{
    try {
        // Any exception other than PrinterError passes on to the caller.
        skrivUt(utskrift);
        return true;
    } catch (const PrinterError&) {
        // Only the language "Norsk" gets the Norwegian text; every other language gets English.
        msg.show(MsgIcon::None, QString(),
                 state.Sprak == QLatin1String("Norsk")
                     ? QStringLiteral("Det er feil med skriveren eller utskrift avbrutt")
                     : QStringLiteral("There are something wrong with the printer or print has been terminated"));
    }
    return false;
}

} // namespace kv
