/*
 * Turns any exception that reaches the boundary into one message in the interface language and
 * shows it. arsak() maps each DbCause to its short words and, for most causes, a sentence that
 * explains the failure. arsakSetning() chooses that sentence or a fallback. feilTekst() then
 * builds the message from the "not completed" line, the cause, the file it happened on and the
 * engine's own number and words. reportError() passes the open tournament file as the fallback
 * file and hands the text to the message service.
 */
#include "app/errorboundary.h"

#include "app/appstate.h"
#include "app/kampinfo.h"
#include "app/language.h"
#include "app/messageservice.h"
#include "database/database.h"

#include <QDir>

namespace kv {

namespace {

// The first line of every report, whatever the exception.
const LangText IkkeFullfort{"Handlingen ble ikke fullført.", "Handlingen blev ikke fuldført.",
                            "The operation was not completed.", "Åtgärden slutfördes inte.",
                            "Toimintoa ei suoritettu loppuun."};

// What lies behind a failure of the database layer, once for every cause: the
// short words that follow "Cause:" when a message names the file, and, where
// the cause has one, the sentence that tells why an operation on the open
// tournament stopped and what the user can do about it.
struct Arsak {
    // Always filled; kortArsak() returns these words.
    LangText kort;
    // Null for a cause without a sentence of its own; otherwise it points at one of the static
    // texts of this file, which outlive every call.
    const LangText* setning = nullptr;
};

// The sentence for DbCause::InUse.
const LangText IBruk{
    "Turneringsfilen er i bruk av et annet program (for eksempel sikkerhetskopiering eller synkronisering). "
    "Vent litt og prøv igjen.",
    "Turneringsfilen er i brug af et andet program (for eksempel sikkerhedskopiering eller synkronisering). "
    "Vent lidt og prøv igen.",
    "The tournament file is in use by another program (a backup or a sync client, for example). "
    "Wait a moment and try again.",
    "Turneringsfilen används av ett annat program (till exempel säkerhetskopiering eller synkronisering). "
    "Vänta en stund och försök igen.",
    "Turnaustiedosto on toisen ohjelman käytössä (esimerkiksi varmuuskopiointi tai synkronointi). "
    "Odota hetki ja yritä uudelleen."};
const LangText Skrivebeskyttet{
    "Turneringsfilen kan ikke skrives til eller leses. Den kan være skrivebeskyttet.",
    "Turneringsfilen kan ikke skrives til eller læses. Den kan være skrivebeskyttet.",
    "The tournament file cannot be written or read. It may be read-only.",
    "Turneringsfilen kan inte skrivas till eller läsas. Den kan vara skrivskyddad.",
    "Turnaustiedostoon ei voi kirjoittaa tai sitä ei voi lukea. Se voi olla kirjoitussuojattu."};
// The sentence for DbCause::DiskFull.
const LangText DiskFull{"Disken er full. Frigjør plass og prøv igjen.", "Disken er fuld. Frigør plads og prøv igen.",
                        "The disk is full. Free some space and try again.",
                        "Disken är full. Frigör utrymme och försök igen.",
                        "Levy on täynnä. Vapauta tilaa ja yritä uudelleen."};
// Used for DbCause::IoError.
const LangText DiskFeil{
    "Disken turneringsfilen ligger på svarer ikke. Den kan være fjernet eller frakoblet.",
    "Disken som turneringsfilen ligger på svarer ikke. Den kan være fjernet eller frakoblet.",
    "The drive that holds the tournament file does not answer. It may have been removed or disconnected.",
    "Disken som turneringsfilen ligger på svarar inte. Den kan ha tagits bort eller kopplats från.",
    "Levy, jolla turnaustiedosto on, ei vastaa. Se on ehkä irrotettu tai yhteys on katkennut."};
// Shared by NotFound and FolderMissing: both read as the tournament file being gone.
const LangText Borte{"Turneringsfilen finnes ikke lenger.", "Turneringsfilen findes ikke længere.",
                     "The tournament file no longer exists.", "Turneringsfilen finns inte längre.",
                     "Turnaustiedostoa ei ole enää olemassa."};
// The sentence for DbCause::Damaged.
const LangText Skadet{"Turneringsfilen er skadet. Åpne en kopi eller den siste sikkerhetskopien av turneringen.",
                     "Turneringsfilen er beskadiget. Åbn en kopi eller den seneste sikkerhedskopi af turneringen.",
                     "The tournament file is damaged. Open a copy or the last backup of the tournament.",
                     "Turneringsfilen är skadad. Öppna en kopia eller den senaste säkerhetskopian av turneringen.",
                     "Turnaustiedosto on vioittunut. Avaa turnauksen kopio tai viimeisin varmuuskopio."};
// The last fallback: a cause without a sentence on an error other than CannotOpen.
const LangText Annet{"Feil i turneringsfilen.", "Fejl i turneringsfilen.", "An error in the tournament file.",
                     "Fel i turneringsfilen.", "Virhe turnaustiedostossa."};

// Builds a fresh Arsak by value on each call; only its sentence pointer refers to shared static
// text.
Arsak arsak(DbCause cause)
{
    // Unknown breaks out of the switch to the generic words below, and so does any value outside
    // the listed enumerators.
    switch (cause) {
    case DbCause::NotFound:
        return {{"filen finnes ikke", "filen findes ikke", "the file does not exist", "filen finns inte",
                 "tiedostoa ei ole olemassa"},
                &Borte};
    case DbCause::FolderMissing:
        return {{"mappen finnes ikke", "mappen findes ikke", "the folder does not exist", "mappen finns inte",
                 "kansiota ei ole olemassa"},
                &Borte};
    // Exists, NotADatabase and NameTooLong return only their short words, so their setning stays
    // null and arsakSetning() falls back.
    case DbCause::Exists:
        return {{"en fil med samme navn finnes fra før", "en fil med samme navn findes allerede",
                 "a file of the same name already exists", "en fil med samma namn finns redan",
                 "samanniminen tiedosto on jo olemassa"}};
    case DbCause::NoAccess:
        return {{"filen eller mappen er skrivebeskyttet (ingen skrivetilgang)",
                 "filen eller mappen er skrivebeskyttet (ingen skriveadgang)",
                 "the file or its folder is read-only (no permission to write)",
                 "filen eller mappen är skrivskyddad (ingen skrivbehörighet)",
                 "tiedosto tai kansio on kirjoitussuojattu (ei kirjoitusoikeutta)"},
                &Skrivebeskyttet};
    case DbCause::DiskFull:
        return {{"disken er full", "disken er fuld", "the disk is full", "disken är full", "levy on täynnä"}, &DiskFull};
    case DbCause::InUse:
        return {{"filen er i bruk av et annet program", "filen er i brug af et andet program",
                 "the file is in use by another program", "filen används av ett annat program",
                 "tiedosto on toisen ohjelman käytössä"},
                &IBruk};
    case DbCause::NotADatabase:
        return {{"filen er ikke en turneringsfil", "filen er ikke en turneringsfil", "the file is not a tournament file",
                 "filen är inte en turneringsfil", "tiedosto ei ole turnaustiedosto"}};
    case DbCause::Damaged:
        return {{"filen er skadet", "filen er beskadiget", "the file is damaged", "filen är skadad",
                 "tiedosto on vioittunut"},
                &Skadet};
    case DbCause::IoError:
        return {{"filen kunne ikke leses eller skrives", "filen kunne ikke læses eller skrives",
                 "the file could not be read or written", "filen kunde inte läsas eller skrivas",
                 "tiedostoa ei voitu lukea tai kirjoittaa"},
                &DiskFeil};
    case DbCause::NameTooLong:
        return {{"filnavnet er for langt", "filnavnet er for langt", "the file name is too long",
                 "filnamnet är för långt", "tiedostonimi on liian pitkä"}};
    case DbCause::Unknown:
        break;
    }
    return {{"ukjent feil", "ukendt fejl", "unknown error", "okänt fel", "tuntematon virhe"}};
}

// The sentence for an operation on the open tournament; a cause without one
// reads as a file that cannot be opened, or as an error in the file.
const LangText& arsakSetning(const DbException& feil)
{
    // A cause with a sentence uses it, whatever the error was.
    if (const LangText* s = arsak(feil.cause()).setning)
        return *s;
    // Without one, a CannotOpen error reads as the read-only sentence, and any other error as
    // Annet. For example, NotADatabase on CannotOpen gives "The tournament file cannot be written
    // or read…".
    return feil.error() == DbError::CannotOpen ? Skrivebeskyttet : Annet;
}

// The cause line for a ScheduleException.
const LangText Kampoppsett{"Feil i kampoppsettet.", "Fejl i kampopsætningen.", "An error in the match schedule.",
                           "Fel i matchschemat.", "Virhe otteluohjelmassa."};
// The cause line for any other std::exception.
const LangText Uventet{"En uventet feil oppstod.", "Der opstod en uventet fejl.", "An unexpected error occurred.",
                       "Ett oväntat fel inträffade.", "Tapahtui odottamaton virhe."};

} // namespace

// Only the short words, with no sentence and no fallback; used where a message already names the
// file.
QString kortArsak(const QString& sprak, DbCause cause)
{
    return tekst(sprak, arsak(cause).kort);
}

QString feilTekst(const QString& sprak, const std::exception& e, const QString& fil)
{
    // "%1" is replaced by the file path in native form.
    static const LangText filMal{"Fil: %1", "Fil: %1", "File: %1", "Fil: %1", "Tiedosto: %1"};
    QString arsakTekst;
    QString detalj;
    // DbException is tested first, then ScheduleException, and anything else falls through to the
    // generic branch.
    if (const auto* db = dynamic_cast<const DbException*>(&e)) {
        arsakTekst = tekst(sprak, arsakSetning(*db));
        // The file the exception names wins over fil; when both are empty, no file line is added.
        const QString& navn = db->file().isEmpty() ? fil : db->file();
        if (!navn.isEmpty())
            arsakTekst += QLatin1Char('\n') + tekst(sprak, filMal).arg(QDir::toNativeSeparators(navn));
        // The database layer's own number and message, joined by ": ", kept for the record.
        detalj = QStringLiteral("%1: %2").arg(db->number()).arg(db->message());
    } else if (const auto* k = dynamic_cast<const ScheduleException*>(&e)) {
        arsakTekst = tekst(sprak, Kampoppsett);
        // The number is the ScheduleError value; TypeMismatch, for example, gives "13: Type
        // mismatch".
        detalj = QStringLiteral("%1: %2").arg(k->number()).arg(QString::fromUtf8(k->what()));
    } else {
        arsakTekst = tekst(sprak, Uventet);
        // For other exceptions there is no number, only what().
        detalj = QString::fromUtf8(e.what());
    }
    // The result has four parts, e.g. "The operation was not completed.\nThe disk is full. Free
    // some space and try again.\nFile: …\n\n(number: message)", with the file line present only
    // when a file is known.
    return tekst(sprak, IkkeFullfort) + QLatin1Char('\n') + arsakTekst + QStringLiteral("\n\n(") + detalj
           + QLatin1Char(')');
}

void reportError(const AppState& state, MessageService& msg, const std::exception& e)
{
    // state.Databasefil is the fallback file, so a database error that names no file is reported
    // against the open tournament.
    msg.show(MsgIcon::Warning, QStringLiteral("Kvelmora"), feilTekst(state.Sprak, e, state.Databasefil));
}

} // namespace kv
