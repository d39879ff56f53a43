/*
 * Makes the pools' result reports as HTML or RTF files, in one folder per format under the data
 * folder. Lag_Elektronisk_Rapport checks the two counts, copies the tournament header into
 * PuljeData and deletes the format's old files. It then calls Lag_Resultatrapport once per batch
 * of pools, up to ten batches. Each batch reads its pools through lesPuljeRapporter, renders them
 * with htmlRapport or rtfRapport and saves the file through QSaveFile. The flag
 * state.dommer.FortsettRapporter is set true at the start of a run and false by a batch that met a
 * missing folder or missing fields, which ends the run early.
 */
#include "referees/resultatrapport.h"

#include "app/appstate.h"
#include "app/messageservice.h"
#include "database/database.h"
#include "standings/serietabellvisning.h"

#include <QDir>
#include <QSaveFile>

namespace kv {

namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// Any format other than Rtf gets the HTML folder here and the HTML suffix in endelse.
QString mappenavn(Rapportformat f)
{
    return f == Rapportformat::Rtf ? QStringLiteral("ResultatRapport_RTF") : QStringLiteral("ResultatRapport_HTML");
}

QString endelse(Rapportformat f)
{
    return f == Rapportformat::Rtf ? QStringLiteral("rtf") : QStringLiteral("html");
}

// Pool 4 with class A and an empty game type gives "Pulje 4  A"; an empty class or type drops its
// part.
QString puljeOverskrift(const PuljeRapport& p)
{
    QString s = QStringLiteral("Pulje ") + QString::number(p.pulje);
    if (!p.klasse.isEmpty())
        s += QStringLiteral("  ") + p.klasse;
    if (!p.typeSpill.isEmpty())
        s += QStringLiteral("  (") + p.typeSpill + QLatin1Char(')');
    return s;
}

// Name, place and date come in that order with empty parts left out, so a pool with none of them
// gives an empty line and no heading.
QString turneringLinje(const PuljeRapport& p)
{
    QStringList deler;
    for (const QString& d : {p.turneringNavn, p.turneringSted, p.turneringDato})
        if (!d.isEmpty())
            deler << d;
    return deler.join(QStringLiteral(", "));
}

// Ten columns, matching tabellRad cell for cell and the ten edges of TabellKanter. The second
// heading names players when the pool is individual.
QStringList tabellOverskrift(const PuljeRapport& p)
{
    return {QStringLiteral("PL"), p.individuelt ? QStringLiteral("Spillere") : QStringLiteral("Lag"),
            QStringLiteral("Kamper"), QStringLiteral("Seire"), QStringLiteral("Uavgjort"), QStringLiteral("Tap"),
            QStringLiteral("+P"), QStringLiteral("-P"), QStringLiteral("+/-"), QStringLiteral("Poeng")};
}

// The +/- column is derived: 34 points for and 20 against give 14.
QStringList tabellRad(int plass, const TabellRad& t)
{
    return {QString::number(plass), t.lag, QString::number(t.kamper), QString::number(t.seire),
            QString::number(t.uavgjort), QString::number(t.tap), QString::number(t.hPoeng),
            QString::number(t.bPoeng), QString::number(t.hPoeng - t.bPoeng), QString::number(t.poeng)};
}

const QStringList ResultatOverskrift{QStringLiteral("Nr."), QStringLiteral("Hjemmelag"), QStringLiteral("Bortelag"),
                                     QStringLiteral("Resultat")};

// The score reads "5 - 2", and a non-empty tie-break text is appended after two blanks.
QStringList resultatRad(int nr, const Resultat& r)
{
    QString res = QString::number(r.hPoeng) + QStringLiteral(" - ") + QString::number(r.bPoeng);
    if (!r.tieBreak.isEmpty())
        res += QStringLiteral("  ") + r.tieBreak;
    return {QString::number(nr), r.hLag, r.bLag, res};
}

// Only the first pool's tournament name goes into the title; with no pools the title is just
// "Resultater".
QString dokumentTittel(const std::vector<PuljeRapport>& puljer)
{
    QString t = QStringLiteral("Resultater");
    if (!puljer.empty() && !puljer.front().turneringNavn.isEmpty())
        t += QStringLiteral(" - ") + puljer.front().turneringNavn;
    return t;
}

// ---- HTML

QString h(const QString& s)
{
    return s.toHtmlEscaped();
}

// Every heading and cell passes through toHtmlEscaped, so a team name with "<" or "&" shows as
// written. The class name is what the style sheet uses to align the results table.
QString htmlTabell(const QStringList& overskrift, const std::vector<QStringList>& rader, const char* klasse)
{
    QString s = QStringLiteral("<table class=\"") + QLatin1String(klasse) + QStringLiteral("\">\n<tr>");
    for (const QString& o : overskrift)
        s += QStringLiteral("<th>") + h(o) + QStringLiteral("</th>");
    s += QStringLiteral("</tr>\n");
    for (const QStringList& r : rader) {
        s += QStringLiteral("<tr>");
        for (const QString& c : r)
            s += QStringLiteral("<td>") + h(c) + QStringLiteral("</td>");
        s += QStringLiteral("</tr>\n");
    }
    return s + QStringLiteral("</table>\n");
}

// ---- RTF

// Column edges in twips of the two tables.
const int TabellKanter[] = {600, 3600, 4400, 5100, 5900, 6500, 7200, 7900, 8600, 9400};
// Each edge is a cell's right boundary measured from the row's left, so 9400 is the full width of
// both tables.
const int ResultatKanter[] = {700, 4000, 7300, 9400};

// A bold row opens with \b and closes with \b0 inside the row, so bold never carries into the next
// row. The space before each cell ends the control word before it.
template <size_t N>
QString rtfRad(const QStringList& celler, const int (&kanter)[N], bool fet)
{
    QString s = QStringLiteral("\\trowd\\trgaph60");
    for (int k : kanter)
        s += QStringLiteral("\\cellx") + QString::number(k);
    s += QStringLiteral("\n\\pard\\intbl");
    if (fet)
        s += QStringLiteral("\\b");
    for (const QString& c : celler)
        s += QLatin1Char(' ') + rtfTekst(c) + QStringLiteral("\\cell");
    if (fet)
        s += QStringLiteral("\\b0");
    return s + QStringLiteral("\\row\n");
}

// A tournament whose pools lack the report's fields.
void visKunNyeDatabaser(MessageService& msg)
{
    msg.info(QString(), u("Denne funksjonen virker kun på nye databaser.") + QLatin1Char('\r')
                            + u("Du må opprette en ny turnering for å benytte denne funksjon."));
}

} // namespace

QString resultatrapportMappe(const AppState& state, Rapportformat f)
{
    // With HTML this is the data folder's ResultatRapport_HTML. The folder is only looked up here,
    // never created.
    return QDir(state.dataFolder).filePath(mappenavn(f));
}

QString resultatrapportFil(const AppState& state, Rapportformat f, int k)
{
    // Batch 3 in HTML is written to ResultatRapport_HTML/Resultat_3.html.
    return QDir(resultatrapportMappe(state, f)).filePath(QStringLiteral("Resultat_%1.%2").arg(k).arg(endelse(f)));
}

std::vector<PuljeRapport> lesPuljeRapporter(const Database& db, int fra, int til)
{
    std::vector<PuljeRapport> out;
    for (int p = fra; p <= til; ++p) {
        // A pool without standings rows is skipped, so a range such as 21 to 30 yields only the
        // pools in it that have standings.
        if (db.scalar(QStringLiteral("SELECT count(*) FROM SerieTabell WHERE Pulje=?"), {p}).toInt() == 0)
            continue;
        PuljeRapport r;
        r.pulje = p;
        // The first PuljeData row by rowid gives the header fields. Without one they stay empty
        // and the pool is laid out as a team pool.
        if (const auto d = db.first(QStringLiteral("SELECT Klasse, TypeSpill, Opsjon, T_Dato, T_Navn, T_Sted "
                                                   "FROM PuljeData WHERE PuljeNr=? ORDER BY rowid"),
                                    {p})) {
            r.klasse = d->text(u"Klasse");
            r.typeSpill = d->text(u"TypeSpill");
            r.individuelt = d->text(u"Opsjon") == QLatin1String("Individuelt");
            r.turneringDato = d->text(u"T_Dato");
            r.turneringNavn = d->text(u"T_Navn");
            r.turneringSted = d->text(u"T_Sted");
        }
        r.resultater = resultaterIPulje(db, p);
        // The order of the standings grid: by placing once there are results.
        r.tabell = lesSerieTabell(db, p, !r.resultater.empty());
        out.push_back(std::move(r));
    }
    return out;
}

QString htmlRapport(const std::vector<PuljeRapport>& puljer)
{
    // The style sheet centres every cell except the team column of both tables and the away team
    // of the results table.
    QString s = QStringLiteral("<!DOCTYPE html>\n<html lang=\"no\">\n<head>\n<meta charset=\"utf-8\">\n<title>")
        + h(dokumentTittel(puljer))
        + QStringLiteral("</title>\n<style>\n"
                         "body { font-family: Arial, Helvetica, sans-serif; font-size: 10pt; }\n"
                         "h1 { font-size: 14pt; } h2 { font-size: 12pt; margin-top: 18pt; }\n"
                         "table { border-collapse: collapse; margin-bottom: 8pt; }\n"
                         "th, td { border: 1px solid #999; padding: 2px 6px; }\n"
                         "th { background: #e8e8e8; }\n"
                         "td { text-align: center; } td:nth-child(2) { text-align: left; }\n"
                         "table.resultater td:nth-child(3) { text-align: left; }\n"
                         "</style>\n</head>\n<body>\n");
    for (const PuljeRapport& p : puljer) {
        s += QStringLiteral("<section>\n");
        // The tournament line is repeated for each pool that has one. The standings table always
        // follows, even without rows; the results table appears only when the pool has results.
        if (const QString t = turneringLinje(p); !t.isEmpty())
            s += QStringLiteral("<h1>") + h(t) + QStringLiteral("</h1>\n");
        s += QStringLiteral("<h2>") + h(puljeOverskrift(p)) + QStringLiteral("</h2>\n");
        std::vector<QStringList> rader;
        // Places count from 1 in the order lesPuljeRapporter gave the standings.
        int plass = 0;
        for (const TabellRad& t : p.tabell)
            rader.push_back(tabellRad(++plass, t));
        s += htmlTabell(tabellOverskrift(p), rader, "tabell");
        if (!p.resultater.empty()) {
            std::vector<QStringList> res;
            int nr = 0;
            for (const Resultat& r : p.resultater)
                res.push_back(resultatRad(++nr, r));
            s += htmlTabell(ResultatOverskrift, res, "resultater");
        }
        s += QStringLiteral("</section>\n");
    }
    return s + QStringLiteral("</body>\n</html>\n");
}

QString rtfTekst(const QString& tekst)
{
    QString s;
    for (QChar c : tekst) {
        const ushort v = c.unicode();
        if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}')) {
            s += QLatin1Char('\\');
            s += c;
        } else if (c == QLatin1Char('\t')) {
            s += QStringLiteral("\\tab ");
        } else if (c == QLatin1Char('\n')) {
            s += QStringLiteral("\\line ");
        } else if (v < 32 || v == 127) {
            // Other control characters have no place in a report.
        } else if (v > 127) {
            // A signed 16-bit number, and "?" for readers without Unicode.
            s += QStringLiteral("\\u") + QString::number(qint16(v)) + QLatin1Char('?');
        } else {
            s += c;
        }
    }
    return s;
}

QString rtfRapport(const std::vector<PuljeRapport>& puljer)
{
    QString s = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl{\\f0\\fswiss Arial;}}\n"
                               "{\\info{\\title ")
        + rtfTekst(dokumentTittel(puljer)) + QStringLiteral("}}\n\\f0\\fs20\n");
    for (const PuljeRapport& p : puljer) {
        if (const QString t = turneringLinje(p); !t.isEmpty())
            s += QStringLiteral("{\\pard\\sb240\\b\\fs28 ") + rtfTekst(t) + QStringLiteral("\\par}\n");
        s += QStringLiteral("{\\pard\\sb120\\sa120\\b\\fs24 ") + rtfTekst(puljeOverskrift(p))
            + QStringLiteral("\\par}\n");
        s += rtfRad(tabellOverskrift(p), TabellKanter, true);
        int plass = 0;
        for (const TabellRad& t : p.tabell)
            s += rtfRad(tabellRad(++plass, t), TabellKanter, false);
        // An empty paragraph ends the table, so the next table or heading does not join it.
        s += QStringLiteral("\\pard\\par\n");
        if (!p.resultater.empty()) {
            s += rtfRad(ResultatOverskrift, ResultatKanter, true);
            int nr = 0;
            for (const Resultat& r : p.resultater)
                s += rtfRad(resultatRad(++nr, r), ResultatKanter, false);
            s += QStringLiteral("\\pard\\par\n");
        }
    }
    return s + QStringLiteral("}\n");
}

void Slett_Resultatrapporter(const AppState& state, Rapportformat f)
{
    // A missing folder is not an error here; Lag_Resultatrapport reports it when it writes.
    const QDir mappe(resultatrapportMappe(state, f));
    if (!mappe.exists())
        return;
    // Only files with this format's suffix, in any case, are removed, hidden ones included; a
    // removal that fails is ignored.
    for (const QFileInfo& fi : mappe.entryInfoList(QDir::Files | QDir::Hidden)) {
        if (fi.suffix().compare(endelse(f), Qt::CaseInsensitive) == 0)
            QFile::remove(fi.absoluteFilePath());
    }
}

RapportUtfall Lag_Resultatrapport(AppState& state, MessageService& msg, Rapportformat f, int fra, int til, int k)
{
    const QString mappe = resultatrapportMappe(state, f);
    // A missing folder stops the whole run through FortsettRapporter, since every batch would fail
    // the same way.
    if (!QFileInfo(mappe).isDir()) {
        msg.info(QString(), QStringLiteral("Feil ved generering av rapport, Trolig mangler katalog ved navn ")
                                + QDir::toNativeSeparators(mappe) + QLatin1Char('!'));
        state.dommer.FortsettRapporter = false;
        return RapportUtfall::IkkeSkrevet;
    }
    const QString feil = QStringLiteral("Rapporten kunne desverre ikke skrives ut, feil: ");
    std::vector<PuljeRapport> puljer;
    try {
        puljer = lesPuljeRapporter(state.db(), fra, til);
    } catch (const DbException& e) {
        // Missing fields stop the run just as a missing folder does. Any other database error
        // loses only this batch, and the loop goes on with the next one.
        if (e.error() == DbError::FieldMissing) {
            visKunNyeDatabaser(msg);
            state.dommer.FortsettRapporter = false;
        } else {
            msg.show(MsgIcon::None, QString(), feil + e.message());
        }
        return RapportUtfall::IkkeSkrevet;
    }
    const QString dokument = f == Rapportformat::Rtf ? rtfRapport(puljer) : htmlRapport(puljer);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write never leaves a half-written report. The document is written as UTF-8 in both formats.
    QSaveFile fil(resultatrapportFil(state, f, k));
    if (!fil.open(QIODevice::WriteOnly) || fil.write(dokument.toUtf8()) < 0 || !fil.commit()) {
        msg.show(MsgIcon::None, QString(), feil + fil.errorString());
        return RapportUtfall::IkkeSkrevet;
    }
    return RapportUtfall::Skrevet;
}

int Lag_Elektronisk_Rapport(AppState& state, MessageService& msg, Rapportformat f, const QString& antallPuljer,
                            const QString& puljerPerRapport)
{
    // Accepts a whole number from 1 to 99 after trimming. "12 " gives 12, while "0", "100" or
    // "abc" give 0, which refuses the run.
    auto tall = [](const QString& t) {
        bool ok = false;
        const int v = t.trimmed().toInt(&ok);
        return ok && v >= 1 && v <= 99 ? v : 0;
    };
    const int m = tall(antallPuljer);
    const int n = tall(puljerPerRapport);
    if (m == 0 || n == 0) {
        msg.warning(QString(), u("Antall puljer må være et tall fra 1 til 99!"));
        return 0;
    }
    // Set before the loop, so a stop from an earlier run does not end this one.
    state.dommer.FortsettRapporter = true;

    // Each pool carries the tournament's header into its report; the pool's
    // fields are narrower than the tournament's.
    Database& db = state.db();
    const auto v = db.first(
        QStringLiteral("SELECT TurneringsDato, TurneringSted, TurneringsNavn FROM Versjon ORDER BY rowid"));
    // Without a Versjon row the pools keep their header fields.
    if (v) {
        try {
            db.transaction([&] {
                // The texts are cut to 30, 50 and 30 characters, and only pools 1 to AntallPuljer
                // are touched.
                db.exec(
                    QStringLiteral("UPDATE PuljeData SET T_Dato=?, T_Sted=?, T_Navn=? WHERE PuljeNr BETWEEN 1 AND ?"),
                    {v->text(u"TurneringsDato").left(30), v->text(u"TurneringSted").left(50),
                     v->text(u"TurneringsNavn").left(30), state.AntallPuljer});
            });
        } catch (const DbException& e) {
            // Only missing fields get a message and a return of 0, before any old report is
            // deleted; every other database error reaches the caller.
            if (e.error() != DbError::FieldMissing)
                throw;
            visKunNyeDatabaser(msg);
            return 0;
        }
    }

    // Deleted before writing, so a run that makes fewer reports than the previous one leaves none
    // of the old ones behind.
    Slett_Resultatrapporter(state, f);
    int laget = 0;
    int k = 1;
    // With 25 pools and 10 per report, the batches cover 1–10, 11–20 and 21–30. The loop stops at
    // k = 4 because 30 is not below 25.
    for (; k <= 10 && (k - 1) * n < m; ++k) {
        if (Lag_Resultatrapport(state, msg, f, (k - 1) * n + 1, k * n, k) == RapportUtfall::Skrevet)
            ++laget;
        // A report that cannot be made by any run ends this one with its own message.
        if (!state.dommer.FortsettRapporter)
            return laget;
    }
    const QString mappe = QDir::toNativeSeparators(resultatrapportMappe(state, f));
    // The limit message appears only when ten batches did not cover every pool. For example, 99
    // pools at 5 per report leave k at 11, and 50 is below 99.
    if (k > 10 && 10 * n < m) {
        msg.info(QString(), u("Maks 10 rapporter pr pulje er tilgjengelig, juster/øk antall puljer pr rapport slik at "
                              "det går opp i maks 10 rapporter!"));
        msg.info(QString(), QString::number(laget) + u(" første rapportene ble lagret under katalog : ") + mappe);
    } else {
        msg.info(QString(), QStringLiteral("Rapportene (") + QString::number(laget)
                                + u("stk) er klare, de er lagret under katalog : ") + mappe);
    }
    return laget;
}

} // namespace kv
