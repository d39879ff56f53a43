/*
 * Makes the report of one pool's match setup, either as a web page, as a PDF drawn on a canvas, or
 * as a page handed to a callback for the screen. `forberedRapportdata` fills the pool rows of
 * `PuljeData`. `byggKampoppsettForRapport` rebuilds the current pool's setup inside one
 * transaction and fills the print list `KampOppsett1`. `lesRapportLinjer` reads that list back,
 * and `kampoppsettHtml` or `tegnKampoppsettRapport` lays it out. `Generer_Kampoppsett_Rapport`
 * checks the output folder and the file path before writing, and turns every failure into a
 * message through `visRapportFeil`.
 */
#include "schedule/kampoppsettrapport.h"

#include "app/appstate.h"
#include "app/messageservice.h"
#include "database/database.h"
#include "printing/canvas.h"
#include "printing/pdfcanvas.h"
#include "printing/printererror.h"
#include "schedule/kampoppsettlagring.h"
#include "schedule/kampoppsettliste.h"
#include "schedule/plasseringsgrid.h"
#include "schedule/kampoppsettpulje.h"
#include "schedule/todager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kv {

namespace {

using End = Canvas::End;

bool erNorsk(const AppState& state)
{
    // Only the exact text "Norsk" counts; every other language, Dansk and Svensk included, gets
    // the English texts in this report.
    return state.Sprak == QLatin1String("Norsk");
}

struct Overskrifter {
    QString pulje, dag, nr, hjemme, borte, tid, bane;
};

Overskrifter overskrifter(const AppState& state)
{
    // The `pulje` field is used for the page title and the pool heading, not as a table column.
    if (erNorsk(state))
        return {QStringLiteral("Pulje"), QStringLiteral("Dag"), QStringLiteral("Nr."), QStringLiteral("Hjemmelag"),
                QStringLiteral("Bortelag"), QStringLiteral("Kamptid"), QStringLiteral("Bane")};
    return {QStringLiteral("Group"), QStringLiteral("Day"), QStringLiteral("No."), QStringLiteral("Home team"),
            QStringLiteral("Away team"), QStringLiteral("Match time"), QStringLiteral("Court")};
}

QString esc(const QString& t)
{
    // Trimming comes before escaping, so blanks around database texts never reach the page.
    return t.trimmed().toHtmlEscaped();
}

// Whether `fil` lies directly in `mappe`.
bool iMappe(const QString& fil, const QString& mappe)
{
    // This compares the file's absolute folder with the report folder, so a name that resolves
    // anywhere else, even a subfolder, is refused.
    return QFileInfo(fil).absoluteDir() == QDir(QFileInfo(mappe).absoluteFilePath());
}

} // namespace

QString kampoppsettRapportMappe(const AppState& state)
{
    // The path is relative to `dataFolder` and is not created here; `Generer_Kampoppsett_Rapport`
    // refuses to write when the folder is missing.
    return QDir(state.dataFolder).filePath(QStringLiteral("Kampoppsett"));
}

QString tryggFilnavnDel(const QString& tekst)
{
    QString ut;
    // Each character is checked alone, so "A/B:C" becomes "A_B_C".
    for (const QChar ch : tekst) {
        const bool ugyldig = ch.unicode() < 32 || ch.unicode() == 127 || ch.category() == QChar::Other_Control
                             || QStringLiteral("\\/:*?\"<>|").contains(ch);
        ut += ugyldig ? QChar(u'_') : ch;
    }
    // This runs after the character pass and left to right: "x..y" becomes "x_y", and "..."
    // becomes "_.".
    ut.replace(QStringLiteral(".."), QStringLiteral("_"));
    // Leading dots and blanks are dropped one at a time, so ". .x" becomes "x".
    while (!ut.isEmpty() && (ut.front() == u'.' || ut.front().isSpace()))
        ut.remove(0, 1);
    ut = ut.trimmed();
    // A name made only of blanks or dots ends empty and falls back to the fixed name.
    return ut.isEmpty() ? QStringLiteral("Kampoppsett") : ut;
}

QString kampoppsettRapportFil(const AppState& state, int pulje, const QString& endelse)
{
    // Example: the name "Cup: Vår" in Norsk, pool 3 and extension "pdf" give "Cup_ Vår Pulje
    // 3.pdf".
    const QString navn = tryggFilnavnDel(state.TurneringNavn)
                         + (erNorsk(state) ? QStringLiteral(" Pulje ") : QStringLiteral(" Group "))
                         + QString::number(pulje) + QLatin1Char('.') + endelse;
    return QDir(kampoppsettRapportMappe(state)).filePath(navn);
}

void forberedRapportdata(Database& db, int antallPuljer, int forste, int siste)
{
    // Both updates share one transaction, so a failure leaves `PuljeData` unchanged.
    db.transaction([&] {
        const Row v = db.one(QStringLiteral("SELECT * FROM Versjon ORDER BY rowid"));
        // The tournament header goes to pools 1..antallPuljer, and the team memo only to
        // forste..siste; either loop does nothing when its range is empty.
        for (int i = 1; i <= antallPuljer; ++i)
            db.exec(QStringLiteral("UPDATE PuljeData SET T_Dato=?, T_Sted=?, T_Navn=? WHERE PuljeNr=?"),
                    {v.value(u"TurneringsDato"), v.value(u"TurneringSted"), v.value(u"TurneringsNavn"), i});
        for (int i = forste; i <= siste; ++i) {
            // Teams "A" and "B" give "A\nB\n"; a pool without teams gets an empty memo.
            QString memo;
            for (const Row& r :
                 db.query(QStringLiteral("SELECT Lag FROM SerieTabell WHERE Pulje=? ORDER BY rowid"), {i}))
                memo += r.text(u"Lag") + QLatin1Char('\n');
            db.exec(QStringLiteral("UPDATE PuljeData SET Memo1=? WHERE PuljeNr=?"), {memo, i});
        }
    });
}

bool byggKampoppsettForRapport(AppState& state, MessageService& msg, KampoppsettUtdata& ut, int forste, int siste)
{
    Database& db = state.db();
    const QString utdata = state.Utdata;
    // The driver reads `Utdata`, and with "Lagre" it neither lists nor prints. The earlier value
    // is put back on every way out: refusal, success, or any other exception, which is rethrown.
    state.Utdata = QStringLiteral("Lagre");
    // A setup the driver refuses (it has said why) undoes the emptying too.
    struct Avvist {};
    // This is set only by the two-day length check; a refusal by the driver has already shown its
    // own message, so nothing is shown twice.
    std::optional<DagMelding> avvisning;
    try {
        // One transaction: a failure leaves the schedule stored before.
        db.transaction([&] {
            Slett_Kampoppsett_Tabeller(db);
            Generer_Kampoppsett_Pulje(state, msg, ut);
            if (!state.schedule.OppsettLaget)
                throw Avvist{};
            // Stored without a listing, the grid still holds its waiting
            // matches and empty slots: it is completed as a listing completes
            // it, so that the print list holds every match.
            if (!state.schedule.TiLagFemBaner) {
                // This reads the placement grid that the driver has just written in this
                // transaction.
                KampOppsettGrid grid = Les_KampOppsett_FlereBaner(db);
                // For two days the second day is completed first, because the length check has to
                // see the waiting matches with their days.
                if (state.schedule.Innstillinger.ToDager) {
                    Fullfor_Dag2(grid, state.schedule, state.AktivPulje);
                    // The waiting matches may carry a day to 24 hours or more:
                    // such a setup is refused as the driver refuses one.
                    if (const std::optional<DagMelding> nei = toDagerForLang(
                            grid, state.AktivPulje, state.schedule.Innstillinger, state.Sprak)) {
                        avvisning = nei;
                        throw Avvist{};
                    }
                } else
                    Fullfor_EnDag(grid, state.schedule, state.AktivPulje);
                // The completed grid is written back before the match list and the print list are
                // built.
                Skriv_KampOppsett_FlereBaner(db, grid);
            }
            Oppdater_Kampoppsett(db, state.schedule, state.AktivPulje);
            Fyll_Kampoppsett1(db, state.schedule, forste, siste);
        });
    } catch (const Avvist&) {
        state.Utdata = utdata;
        state.schedule.OppsettLaget = false;
        if (avvisning)
            msg.show(MsgIcon::Critical, avvisning->tittel, avvisning->tekst);
        return false;
    } catch (...) {
        state.Utdata = utdata;
        throw;
    }
    state.Utdata = utdata;
    return true;
}

std::vector<RapportLinje> lesRapportLinjer(const Database& db, int pulje)
{
    std::vector<RapportLinje> ut;
    // After the day and court, the order term for the time comes from `norsk(...)`; rowid breaks
    // ties, so equal times keep their stored order.
    const Rows rader = db.query(
        QStringLiteral("SELECT Dag, BaneNr, BaneNavn1, KampNr, HLag, BLag, KampTid FROM KampOppsett1 "
                       "WHERE PuljeNr=? ORDER BY Dag, BaneNr, ")
            + norsk(u"KampTid") + QStringLiteral(", rowid"),
        {pulje});
    // Rows whose home field is an empty slot are left out, and team names are trimmed.
    for (const Row& r : rader)
        if (!erTomRute(r.text(u"HLag")))
            ut.push_back({r.toInt(u"Dag"), r.toInt(u"BaneNr"), r.text(u"BaneNavn1"), r.toInt(u"KampNr"),
                      r.text(u"HLag").trimmed(), r.text(u"BLag").trimmed(), r.text(u"KampTid")});
    return ut;
}

// `a5` only changes the page's maximum width (148mm or 210mm); the content is the same.
QString kampoppsettHtml(const AppState& state, int pulje, const std::vector<RapportLinje>& linjer, bool a5)
{
    const Overskrifter o = overskrifter(state);
    QString h;
    h += QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>");
    h += esc(state.TurneringNavn) + QStringLiteral(" - ") + o.pulje + QLatin1Char(' ') + QString::number(pulje);
    h += QStringLiteral("</title>\n<style>\nbody { font-family: Arial, sans-serif; max-width: ");
    h += a5 ? QStringLiteral("148mm") : QStringLiteral("210mm");
    h += QStringLiteral("; }\ntable { border-collapse: collapse; }\nth, td { padding: 2px 8px; text-align: left; }\n"
                        "th { border-bottom: 1px solid black; }\n</style>\n</head>\n<body>\n");
    h += QStringLiteral("<h1>") + esc(state.TurneringNavn) + QStringLiteral("</h1>\n");
    h += QStringLiteral("<p>") + esc(state.TurneringDato);
    // The place is added only when it is not blank, so the line never ends with a bare comma.
    if (!state.TurneringSted.trimmed().isEmpty())
        h += QStringLiteral(", ") + esc(state.TurneringSted);
    h += QStringLiteral("</p>\n<h2>") + o.pulje + QLatin1Char(' ') + QString::number(pulje) + QStringLiteral("</h2>\n");
    h += QStringLiteral("<table>\n<tr><th>") + o.dag + QStringLiteral("</th><th>") + o.bane
         + QStringLiteral("</th><th>") + o.nr + QStringLiteral("</th><th>") + o.hjemme + QStringLiteral("</th><th>")
         + o.borte + QStringLiteral("</th><th>") + o.tid + QStringLiteral("</th></tr>\n");
    for (const RapportLinje& l : linjer) {
        // The court shows its name, or its number when the name is blank.
        h += QStringLiteral("<tr><td>") + QString::number(l.dag) + QStringLiteral("</td><td>")
             + esc(l.banenavn.trimmed().isEmpty() ? QString::number(l.bane) : l.banenavn)
             + QStringLiteral("</td><td>") + QString::number(l.kampNr) + QStringLiteral("</td><td>") + esc(l.hjemme)
             + QStringLiteral("</td><td>") + esc(l.borte) + QStringLiteral("</td><td>") + esc(l.tid)
             + QStringLiteral("</td></tr>\n");
    }
    h += QStringLiteral("</table>\n</body>\n</html>\n");
    return h;
}

void tegnKampoppsettRapport(const AppState& state, int pulje, const std::vector<RapportLinje>& linjer, bool a5,
                            Canvas& c)
{
    const Overskrifter o = overskrifter(state);
    c.setPaper(a5 ? Paper::A5 : Paper::A4);
    c.setOrientation(Orientation::Portrait);
    c.setFontName(QStringLiteral("Arial"));
    // On A5 every column start shrinks to 0.7, so the home column moves from 4500 to 3150 twips.
    const double skala = a5 ? 0.7 : 1.0;
    const double x[6] = {0, 700 * skala, 1500 * skala, 4500 * skala, 7500 * skala, 8700 * skala};
    // A heading ends 100 twips before the next column begins, as the names
    // below it do; the time's heading is the last.
    const auto kolonner = [&](Canvas& cc) {
        cc.setFontSize(a5 ? 8 : 10);
        cc.setBold(true);
        cc.setUnderline(true);
        skrivKolonnetitler(cc,
                           {{x[0], o.dag}, {x[1], o.bane}, {x[2], o.nr}, {x[3], o.hjemme}, {x[4], o.borte}, {x[5], o.tid}},
                           End::Line);
        cc.setBold(false);
        cc.setUnderline(false);
    };

    c.moveTo(0, 0);
    c.setFontSize(a5 ? 12 : 14);
    c.setBold(true);
    c.print(state.TurneringNavn.trimmed(), End::Line);
    c.setBold(false);
    c.setFontSize(a5 ? 8 : 10);
    c.print(state.TurneringDato, End::Line);
    c.newLine();
    c.setBold(true);
    c.print(o.pulje + QLatin1Char(' ') + QString::number(pulje), End::Line);
    c.newLine();
    kolonner(c);
    // The scope repeats the column headings at the top of each page that a break starts, for as
    // long as it lives.
    HeadingScope hode(c, kolonner);
    c.setFontSize(a5 ? 8 : 10);
    // Starting from the first line's day means no blank line comes before the first day. After
    // that, a blank line marks each change of day, since the lines come ordered by day.
    int dag = linjer.empty() ? 0 : linjer.front().dag;
    for (const RapportLinje& l : linjer) {
        if (l.dag != dag) {
            c.newLine();
            dag = l.dag;
        }
        // A court or team name ends 100 twips before the next column begins.
        c.setX(x[0]);
        c.print(QString::number(l.dag));
        c.setX(x[1]);
        // The court falls back to its number here too; it is cut 100 twips before the number
        // column.
        skrivTilKant(c, l.banenavn.trimmed().isEmpty() ? QString::number(l.bane) : l.banenavn.trimmed(), x[2] - 100);
        c.setX(x[2]);
        c.print(QString::number(l.kampNr));
        c.setX(x[3]);
        skrivTilKant(c, l.hjemme, x[4] - 100);
        c.setX(x[4]);
        skrivTilKant(c, l.borte, x[5] - 100);
        c.setX(x[5]);
        c.print(l.tid, End::Line);
    }
    c.endDocument();
}

// Only the named numbers have their own texts; number 0 and any other fall to the default, which
// appends `beskrivelse`. Two of the messages are Norwegian in every language.
void visRapportFeil(const AppState& state, MessageService& msg, const KampoppsettRapportFeil& feil)
{
    const bool no = erNorsk(state);
    switch (feil.nummer) {
    case KampoppsettRapportFeil::IkkeTilgjengelig:
        msg.show(MsgIcon::None, QString(), QStringLiteral("Rapport ikke tilgjengelig"));
        return;
    case KampoppsettRapportFeil::IngenSkriver:
        msg.show(MsgIcon::None, QString(), QStringLiteral("Ingen default printer er funnet"));
        return;
    case KampoppsettRapportFeil::MappeMangler:
        msg.show(MsgIcon::Information, QString(),
                 no ? QStringLiteral("Feil ved generering av rapport, Trolig mangler katalog ved navn \\Kampoppsett!")
                    : QStringLiteral("Generating a report failed, Probably is the directory\\Kampoppsett missing!"));
        return;
    default:
        msg.show(MsgIcon::None, QString(),
                 (no ? QStringLiteral("Rapporten kunne desverre ikke skrives ut, feil: ")
                     : QStringLiteral("The report could not be created, reported error: "))
                     + feil.beskrivelse);
    }
}

bool Generer_Kampoppsett_Rapport(AppState& state, MessageService& msg, int pulje, Rapportformat_KO format, bool a5,
                                 const std::function<void(const QString& html)>& visSkjerm)
{
    KampoppsettRapportFeil feil;
    try {
        const std::vector<RapportLinje> linjer = lesRapportLinjer(state.db(), pulje);
        // The screen report needs no folder or file, and it returns true even when no callback is
        // given.
        if (format == Rapportformat_KO::Skjerm) {
            // The screen report keeps the A4 page, whichever paper is chosen.
            if (visSkjerm)
                visSkjerm(kampoppsettHtml(state, pulje, linjer, false));
            return true;
        }
        const QString mappe = kampoppsettRapportMappe(state);
        // The folder is checked before any file name is built; a missing folder gives
        // `MappeMangler`.
        if (!QFileInfo(mappe).isDir()) {
            visRapportFeil(state, msg, {KampoppsettRapportFeil::MappeMangler, QString()});
            return false;
        }
        const QString fil = kampoppsettRapportFil(state, pulje, format == Rapportformat_KO::Html
                                                                     ? QStringLiteral("html")
                                                                     : QStringLiteral("pdf"));
        if (!iMappe(fil, mappe)) {
            visRapportFeil(state, msg, {KampoppsettRapportFeil::IkkeTilgjengelig, QString()});
            return false;
        }
        if (format == Rapportformat_KO::Html) {
            // `QSaveFile` writes to a temporary file and replaces the report only on `commit`, so
            // a failed write leaves any earlier report in place.
            QSaveFile f(fil);
            if (!f.open(QIODevice::WriteOnly) || f.write(kampoppsettHtml(state, pulje, linjer, a5).toUtf8()) < 0
                || !f.commit()) {
                // A write failure carries number 0, so the default message shows Qt's error text.
                feil = {0, f.errorString()};
                visRapportFeil(state, msg, feil);
                return false;
            }
            return true;
        }
        PdfCanvas pdf(fil);
        // The drawing ends the document itself; `close` then finishes the PDF file.
        tegnKampoppsettRapport(state, pulje, linjer, a5, pdf);
        pdf.close();
        return true;
    } catch (const PrinterError& e) {
        feil = {0, e.message()};
    } catch (const DbException& e) {
        feil = {0, e.message()};
    } catch (const std::exception& e) {
        feil = {0, QString::fromUtf8(e.what())};
    }
    visRapportFeil(state, msg, feil);
    return false;
}

} // namespace kv
