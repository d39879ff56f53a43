/*
 * Replaces parts of the open tournament database with data read from another file. One import is
 * the referee list from a KV_DOMMERE.RST source. The other is the teams, pool settings,
 * participants, schedules, rankings and pool count of another tournament. Both follow one order:
 * check the state, read the whole source through apneImportKilde, ask the user, then delete and
 * insert within a single db.transaction. Failures are reported through MessageService, where
 * filfeil adds the file's cause only for file-level errors, and the outcome is returned as an
 * ImportUtfall.
 */
#include "files/import.h"

#include "database/database.h"
#include "files/importkilde.h"
#include "app/appstate.h"
#include "app/filenames.h"
#include "app/messageservice.h"
#include "app/tournamentfile.h"

#include <QDateTime>
#include <QFileInfo>

namespace kv {

namespace {

// Used by both imports. The null it gives for an absent column is bound as-is in the inserts, and
// for dato it makes lesDato return an invalid date.
QVariant felt(const Row& r, QStringView navn)
{
    // A field the source lacks stays empty in the new row.
    return r.has(navn) ? r.value(navn) : QVariant();
}

// Turns a yes/no value from the source into a bool and keeps null as null. Bools pass through, and
// the texts true and false, in any case and with spaces trimmed, become true and false. Anything
// else goes through toLongLong, so "-1" or 5 gives true, while "0", "yes" or 0 give false.
QVariant jaNei(const QVariant& v)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::Bool)
        return v;
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
    }
    return v.toLongLong() != 0;
}

// ---- the referee list

// The file and the cause when the database layer failed on the file itself
// (missing, read-only, in use, full disk, damaged, of another kind); empty for
// what the data held (a text too long, a number out of range, a table missing).
QString filfeil(const AppState& state, const QString& fil, const DbException& e)
{
    // DbCause::Unknown marks data errors, which get no file text. Any other cause is made into a
    // text by filfeilTekst in the tournament's language.
    return e.cause() == DbCause::Unknown ? QString() : filfeilTekst(state.Sprak, fil, e);
}

// A failure message of the imports, with the file and the cause below it.
QString medFilfeil(const QString& tekst, const QString& tillegg)
{
    // For example, tekst "A" with tillegg "B" gives "A", a blank line, then "B". An empty tillegg
    // leaves tekst as it is.
    return tillegg.isEmpty() ? tekst : tekst + QStringLiteral("\n\n") + tillegg;
}

void visDommerFeil(MessageService& msg, const QString& tillegg = {})
{
    msg.show(MsgIcon::Warning, QStringLiteral("Dommerfil"),
             medFilfeil(QString::fromUtf8("Oppdatering av Dommerfil mislyktes!!\nIngen dommere er endret."), tillegg));
}

// ---- another tournament

bool norsk(const AppState& state)
{
    // Only the exact value Norsk selects the Norwegian texts, and any other value of Sprak gives
    // English.
    return state.Sprak == QLatin1String("Norsk");
}

QString importTittel(const AppState& state)
{
    return norsk(state) ? QStringLiteral("Import av turneringsdata") : QStringLiteral("Import of Tournament data");
}

void visImportFeil(const AppState& state, MessageService& msg, const QString& tillegg = {})
{
    const QString tekst =
        norsk(state) ? QStringLiteral("Mislykket import av data\nFunksjonen ble helt eller delvis avbrutt pga feil ved import")
                     : QStringLiteral("Import of data failed\nThe function was terminated due to an error!");
    msg.show(MsgIcon::Information, importTittel(state), medFilfeil(tekst, tillegg));
}

// The tables the import reads, as the source spells them or not.
const char* const importTabeller[] = {"SerieTabell", "PuljeData", "Deltakere", "KampOppsett", "Ranking", "Versjon"};

void leggTil(Database& db, const char* tabell, const std::vector<const char*>& felt, const Row& kilde,
             const std::function<QVariant(const char*, const QVariant&)>& omform = {})
{
    // Builds one INSERT with a ? for each field, in the order of felt, and binds the source values
    // in that same order. A field missing from the source binds null, and omform, when given, may
    // rewrite each value by its column name. For example, Pulje, Lag and Deltaker give INSERT INTO
    // Deltakere (Pulje,Lag,Deltaker) VALUES (?,?,?). Table and column names are spliced into the
    // SQL text, so they must come from the fixed lists in this file.
    QString kolonner, plasser;
    QVariantList v;
    for (const char* f : felt) {
        if (!kolonner.isEmpty()) {
            kolonner += u',';
            plasser += u',';
        }
        kolonner += QLatin1String(f);
        plasser += u'?';
        const QString navn = QLatin1String(f);
        QVariant x = kilde.has(navn) ? kilde.value(navn) : QVariant();
        v.append(omform ? omform(f, x) : x);
    }
    db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(QLatin1String(tabell), kolonner, plasser), v);
}

} // namespace

QDate lesDato(const QVariant& v)
{
    // A stored date or datetime is used directly. Text is tried against the formats in order,
    // first on as many leading characters as the format has, then on the part before the first
    // space. Text in dd.MM.yyyy form followed by a time fails the first format and matches the
    // second on its first ten characters.
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    const QString s = v.toString().trimmed();
    if (s.isEmpty())
        return {};
    for (const char* form : {"yyyy-MM-dd", "dd.MM.yyyy", "d.M.yyyy", "dd-MM-yyyy", "yyyy,MM,dd", "dd/MM/yyyy"}) {
        const QString f = QString::fromLatin1(form);
        QDate d = QDate::fromString(s.left(f.size()), f);
        if (!d.isValid())
            d = QDate::fromString(s.section(u' ', 0, 0), f);
        if (d.isValid())
            return d;
    }
    return {};
}

QString kortDatoTekst(const QDate& d)
{
    // Writes the same dd.MM.yyyy form that lesDato tries second, and gives an empty text for an
    // invalid date.
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

ImportUtfall Importer_Dommerliste(AppState& state, MessageService& msg, const std::function<void()>& visDommere)
{
    // The check compares the upper-cased file name only, so it ignores case and the folder does
    // not matter.
    if (state.Filnavn.toUpper() != QLatin1String("KV_DOMMERE.RST")) {
        msg.show(MsgIcon::Information, QStringLiteral("Dommere"),
                 QStringLiteral("Ugyldig fil valgt, Kun fil ved navn KV_Dommer.rst kan benyttes!!"));
        return ImportUtfall::Avvist;
    }
    if (!state.tournamentOpen()) {
        visDommerFeil(msg);
        return ImportUtfall::Feilet;
    }
    // The list is read whole before anything is asked or deleted.
    Rows liste;
    const QString listefil = state.Katalog + state.Filnavn;
    try {
        const auto kilde = apneImportKilde(listefil);
        liste = kilde->rader(QStringLiteral("Dommere"));
    } catch (const DbException& e) {
        visDommerFeil(msg, filfeil(state, listefil, e));
        return ImportUtfall::Feilet;
    }

    // Only an explicit Yes goes on. Every other answer returns Kansellert with nothing changed.
    if (msg.show(MsgIcon::Question, QStringLiteral("Dommer-liste"),
                 QString::fromUtf8("Observer at dommere som allerede er definert for denne turneringen vil bli slettet, "
                                   "ønsker du å fortsette?"),
                 MsgButtons::YesNo)
        != MsgAnswer::Yes)
        return ImportUtfall::Kansellert;

    // The latest valid dato over all rows is found before the transaction starts. Rows with no
    // date or an unreadable one are skipped. If no row has a valid date, siste stays invalid and
    // PHON gets the empty text from kortDatoTekst.
    QDate siste;
    for (const Row& r : liste) {
        const QDate d = lesDato(felt(r, u"dato"));
        if (d.isValid() && (!siste.isValid() || d > siste))
            siste = d;
    }
    Database& db = state.db();
    try {
        db.transaction([&] {
            // The old referees are deleted and the new ones inserted within the same transaction.
            // Each new referee gets Dommer_Kamper 0, the source's Dommernr fills DommerNR, and the
            // four sport flags go through jaNei.
            db.exec(QStringLiteral("DELETE FROM Dommere"));
            for (const Row& r : liste) {
                db.exec(QStringLiteral("INSERT INTO Dommere (Dommer_FNavn, Dommer_ENavn, DommerNR, Dommer_Kamper, "
                                       "Dommer_Boccia, Dommer_Curling, Dommer_Fotball, Dommer_Handball) "
                                       "VALUES (?, ?, ?, 0, ?, ?, ?, ?)"),
                        {felt(r, u"Dommer_FNavn"), felt(r, u"Dommer_ENavn"), felt(r, u"Dommernr"),
                         jaNei(felt(r, u"Dommer_Boccia")), jaNei(felt(r, u"Dommer_Curling")),
                         jaNei(felt(r, u"Dommer_Fotball")), jaNei(felt(r, u"Dommer_Handball"))});
            }
            // Only the first Versjon row, by rowid, is updated; if the table has no row, the date
            // is stored nowhere.
            db.exec(QStringLiteral("UPDATE Versjon SET PHON=? WHERE rowid=(SELECT min(rowid) FROM Versjon)"),
                    {kortDatoTekst(siste)});
        });
    } catch (const DbException& e) {
        visDommerFeil(msg, filfeil(state, state.Databasefil, e));
        return ImportUtfall::Feilet;
    }
    // visDommere may be empty. It runs before the success message, so the list is refreshed before
    // the user sees that message.
    if (visDommere)
        visDommere();
    msg.show(MsgIcon::Information, QStringLiteral("Dommerfil"), QStringLiteral("Oppdatering av Dommerfil ferdig!!"));
    return ImportUtfall::Ferdig;
}

ImportUtfall Importer_Data_AnnenDB(AppState& state, MessageService& msg)
{
    FileState& f = state.files;
    // Importfil is set before any check, so it names the chosen file even when the import stops
    // early.
    f.Importfil = state.Katalog + state.Filnavn;
    if (!state.tournamentOpen()) {
        visImportFeil(state, msg);
        return ImportUtfall::Feilet;
    }
    // A missing file is reported as no data and returns Feilet without opening anything.
    if (!QFileInfo(f.Importfil).isFile()) {
        msg.show(MsgIcon::Information, importTittel(state),
                 norsk(state) ? QStringLiteral("Finner ingen data \n") : QStringLiteral("Cannot find any data \n"));
        return ImportUtfall::Feilet;
    }
    // Importing the open tournament into itself would only empty it.
    if (sammeFil(f.Importfil, state.Databasefil)) {
        msg.show(MsgIcon::Information, importTittel(state),
                 norsk(state) ? QString::fromUtf8("Du kan ikke importere data fra turneringen som er åpen!")
                              : QStringLiteral("You cannot import data from the open tournament!"));
        return ImportUtfall::Feilet;
    }

    // The source is read whole before anything is asked or deleted.
    std::map<QString, Rows> kilde;
    try {
        const auto k = apneImportKilde(f.Importfil);
        for (const char* t : importTabeller)
            kilde[QLatin1String(t)] = k->rader(QLatin1String(t));
    } catch (const DbException& e) {
        // FileNotFound from the source reader gives the same no-data message as the earlier check.
        // Any other error shows the import failure with the source file's cause.
        if (e.error() == DbError::FileNotFound)
            msg.show(MsgIcon::Information, importTittel(state),
                     norsk(state) ? QStringLiteral("Finner ingen data \n") : QStringLiteral("Cannot find any data \n"));
        else
            visImportFeil(state, msg, filfeil(state, f.Importfil, e));
        return ImportUtfall::Feilet;
    }

    // Only Yes proceeds. Any other answer shows the cancel notice and returns Kansellert before
    // anything is deleted.
    if (msg.show(MsgIcon::Information, QStringLiteral("Import av turneringsdata"),
                 QString::fromUtf8("Du er i ferd med å importere nye turneringsdata til din turnering.\n"
                                   "Obs at alle gamle turneringsdata blir slettet!\n"
                                   "Klikk Ja for å bekrefte at du vil importere nye data!\n"
                                   "Klikk Nei dersom du ønsker å avbryte import av nye data!"),
                 MsgButtons::YesNo)
        != MsgAnswer::Yes) {
        msg.show(MsgIcon::Warning, QString(),
                 norsk(state) ? QStringLiteral("Import av data ble kansellert!")
                              : QStringLiteral("Import of data was canceled!"));
        return ImportUtfall::Kansellert;
    }

    Database& db = state.db();
    try {
        db.transaction([&] {
            // Baner and Resultater are emptied here but get no rows from the source, so they stay
            // empty after the import. PuljeData and Versjon are not deleted; they are updated
            // further down.
            for (const char* t : {"SerieTabell", "Deltakere", "Baner", "KampOppsett", "Resultater", "Ranking"})
                db.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));

            // Each copied standings row has its counters reset to zero right after the insert, and
            // lastInsertRowId finds that row.
            for (const Row& r : kilde[QStringLiteral("SerieTabell")]) {
                leggTil(db, "SerieTabell", {"Nr", "Lag", "Lag2", "Pulje"}, r);
                db.exec(QStringLiteral("UPDATE SerieTabell SET Kamper=0, Seire=0, Uavgjort=0, Tap=0, HPoeng=0, "
                                       "BPoeng=0, Poeng=0 WHERE rowid=?"),
                        {db.lastInsertRowId()});
            }
            // PuljeData rows are updated, not inserted, matched on PuljeNr, and only the columns
            // the source has are set. For example, a row with Klasse and Baner1 builds SET
            // Klasse=?, Baner1=? and binds PuljeNr last. A pool number that the open tournament
            // lacks throws, which ends the whole import with Feilet. A row with none of the five
            // columns is still checked for its pool and then skipped.
            for (const Row& r : kilde[QStringLiteral("PuljeData")]) {
                QString sett;
                QVariantList v;
                for (const char* navn : {"Klasse", "TypeSpill", "Opsjon", "Baner1", "Baner2"}) {
                    const QString feltnavn = QLatin1String(navn);
                    if (!r.has(feltnavn))
                        continue;
                    sett += (sett.isEmpty() ? QString() : QStringLiteral(", ")) + QLatin1String(navn)
                            + QStringLiteral("=?");
                    v.append(r.value(feltnavn));
                }
                const QVariant pulje = felt(r, u"PuljeNr");
                if (db.scalar(QStringLiteral("SELECT count(*) FROM PuljeData WHERE PuljeNr=?"), {pulje}).toInt() == 0)
                    throw DbException(DbError::NoCurrentRecord, QStringLiteral("No pool ") + pulje.toString());
                if (sett.isEmpty())
                    continue;
                v.append(pulje);
                db.exec(QStringLiteral("UPDATE PuljeData SET %1 WHERE PuljeNr=?").arg(sett), v);
            }
            for (const Row& r : kilde[QStringLiteral("Deltakere")])
                leggTil(db, "Deltakere", {"Pulje", "Lag", "Deltaker"}, r);
            for (const Row& r : kilde[QStringLiteral("KampOppsett")])
                leggTil(db, "KampOppsett",
                        {"PuljeNr", "KampNr", "BaneNavn1", "HLag", "BLag", "BaneNr", "KampTid", "Dag", "DommerNavn"}, r);
            // In Ranking only Opt1 and Opt2 go through jaNei; the other columns are copied
            // unchanged.
            for (const Row& r : kilde[QStringLiteral("Ranking")])
                leggTil(db, "Ranking",
                        {"Nr", "Rank_Nr", "Trukket", "Fornavn", "Etternavn", "Klubb", "KlasseNr", "Klasse_Navn",
                         "Klasse_Type", "Opt1", "Opt2", "Pulje1", "Pulje2"},
                        r, [](const char* navn, const QVariant& x) {
                            const bool jn = qstrcmp(navn, "Opt1") == 0 || qstrcmp(navn, "Opt2") == 0;
                            return jn ? jaNei(x) : x;
                        });
            // The source's pool count goes into the first Versjon row, or into a new row when the
            // table is empty. Source rows without Puljer are skipped, and when several rows have
            // it, the last one wins.
            for (const Row& r : kilde[QStringLiteral("Versjon")]) {
                if (!r.has(u"Puljer"))
                    continue;
                if (db.scalar(QStringLiteral("SELECT count(*) FROM Versjon")).toInt() == 0)
                    db.exec(QStringLiteral("INSERT INTO Versjon (Puljer) VALUES (?)"), {r.value(u"Puljer")});
                else
                    db.exec(QStringLiteral("UPDATE Versjon SET Puljer=? WHERE rowid=(SELECT min(rowid) FROM Versjon)"),
                            {r.value(u"Puljer")});
            }
        });
    } catch (const DbException& e) {
        // A failure inside the transaction reports the open tournament's database file, not the
        // source.
        visImportFeil(state, msg, filfeil(state, state.Databasefil, e));
        return ImportUtfall::Feilet;
    }
    // Every pool's teams, settings, schedules and results are new.
    Tournament& t = state.tournament;
    // These signals are emitted only after the transaction has succeeded, each with 0.
    emit t.teamsChanged(0);
    emit t.poolDataChanged(0);
    emit t.scheduleStored(0);
    emit t.resultsChanged(0);
    msg.show(MsgIcon::Warning, QString(),
             norsk(state) ? QString::fromUtf8("Import av data fullført!") : QStringLiteral("Import of data complete!"));
    return ImportUtfall::Ferdig;
}

} // namespace kv
