/*
 * Saves the open tournament under a typed name and switches to the copy. Kopier_Turnering makes
 * the name end in ".bcd" and refuses names that are not plain file names. It also refuses the open
 * file itself and files that already exist. It then copies the database with backupTo and opens
 * the copy. Databasefil, Databasetittel and the open tournament change only after the copy opens,
 * so each earlier failure leaves them as they were.
 */
#include "files/kopiering.h"

#include "database/database.h"
#include "app/appstate.h"
#include "app/filenames.h"
#include "app/language.h"
#include "app/messageservice.h"
#include "app/tournamentfile.h"

#include <QFile>
#include <QFileInfo>


namespace kv {

namespace {

// The order must match the tekster table in vis, which is indexed by the enumerator's value.
enum class Melding { IngenFil, UgyldigFormat, Ferdig, Finnes, TilSegSelv };

// Shows the message, with tillegg below it; false when the language has none.
bool vis(const AppState& state, MessageService& msg, Melding m, const QString& tillegg = {})
{
    static const LangText tittel{"Kopiering av Turnering", "Kopiering av Turnering", "Copy of Tournament",
                                 "Kopiering av Turnering", "Kopio turnauksesta"};
    static const LangText tekster[] = {
        {"Du har ikke valgt noen fil for å skrive data til!", nullptr, "You have not chosen a file to be written to!",
         "Du har inte valt nogon fil för att skriva data till!",
         "Et ole valinnut yhtään tiedostoa, johon kirjoittaa tietoja!"},
        {"Ugyldig format på filnavn, Eks format: 'Turnering1' eller 'Turnering1.bcd' ", nullptr,
         "Ugyldig format på filnavn, Eks format: 'Tournament1' eller 'Tournament1.bcd' ",
         "Ogiltig format på filnamn, Eks format: 'Turnering1' eller 'Turnering1.bcd' ",
         "Virheellinen tiedostomuoto, Ex-muoto: 'Tournament1' tai 'Tournament1.bcd'"},
        {"Kopiering fullført!", nullptr, "File copy completed!", "Kopiering fullförd!", nullptr},
        {"Filen finnes fra før, velg annen fil!", "Filen finnes fra før, velg anden fil!",
         "The file is already existing, choose an other one!", "Filen finnes från tidigare, välj en annan!",
         "Tiedosto on olemassa aiemmin, valitse toinen!"},
        {"Filen kan ikke kopieres til seg selv, velg annen fil!", "Filen kan ikke kopieres til seg selv, velg anden fil!",
         "The file cannot replace an existing file, choose an other one:",
         "Filen kan inte kopieres till seg själv, välj annan fil!",
         "Tiedostoa ei voi kopioida itselleen, valitse toinen tiedosto!"},
    };
    const Lang lang = langOf(state.Sprak);
    if (lang == Lang::Other)
        return false;
    // Finnish has no done message.
    if (m == Melding::Ferdig && lang == Lang::Finnish)
        return false;
    QString t = tekst(state.Sprak, tekster[static_cast<int>(m)]);
    if (!tillegg.isEmpty())
        t += QStringLiteral("\n\n") + tillegg;
    msg.show(MsgIcon::Information, tekst(state.Sprak, tittel), t);
    return true;
}

} // namespace

bool Kopier_Turnering(AppState& state, MessageService& msg, const QString& navnInn)
{
    QString navn = navnInn;
    // The bare pattern "*.BCD", in any case, counts as no name chosen.
    if (navn.toUpper() == QLatin1String("*.BCD")) {
        vis(state, msg, Melding::IngenFil);
        return false;
    }
    // A name without a dot gets ".bcd", so "Cup" becomes "Cup.bcd". A name like "Cup.txt" is
    // refused with a beep.
    if (navn.right(4).toUpper() != QLatin1String(".BCD")) {
        if (navn.contains(u'.')) {
            msg.beep();
            vis(state, msg, Melding::UgyldigFormat);
            return false;
        }
        navn += QStringLiteral(".bcd");
    }
    // The name is typed: it must stay a name in the chosen folder.
    if (!erTryggtFilnavn(navn)) {
        msg.beep();
        vis(state, msg, Melding::UgyldigFormat);
        return false;
    }
    // Nothing can be copied without an open tournament; this returns without a message.
    if (!state.tournamentOpen())
        return false;
    const QString maal = state.Katalog + navn;
    // Copying onto the open database is checked before existence, since the open file always
    // exists and would otherwise get the "already exists" message.
    if (sammeFil(maal, state.Databasefil)) {
        vis(state, msg, Melding::TilSegSelv);
        return false;
    }
    if (QFileInfo::exists(maal)) {
        vis(state, msg, Melding::Finnes);
        return false;
    }
    try {
        state.db().backupTo(maal);
    } catch (const DbException& e) {
        // A folder that may not be written to is the permission error of a
        // copy: its message, with the file and the cause below it.
        if (e.cause() != DbCause::NoAccess
            || !vis(state, msg, Melding::TilSegSelv, filfeilTekst(state.Sprak, maal, e)))
            visFilfeil(state.Sprak, msg, maal, e);
        return false;
    }
    std::unique_ptr<Database> kopi;
    try {
        // The copy is opened before any state changes; if this fails, the copied file stays on
        // disk and the old tournament stays open.
        kopi = Database::open(maal);
    } catch (const DbException& e) {
        visFilfeil(state.Sprak, msg, maal, e);
        return false;
    }
    state.Databasefil = maal;
    state.Databasetittel = navn;
    state.tournament.replace(std::move(kopi));
    vis(state, msg, Melding::Ferdig);
    return true;
}

} // namespace kv
