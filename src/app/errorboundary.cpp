#include "app/errorboundary.h"

#include "app/appstate.h"
#include "app/kampinfo.h"
#include "app/language.h"
#include "app/messageservice.h"
#include "database/database.h"

namespace kv {

namespace {

const LangText IkkeFullfort{"Handlingen ble ikke fullført.", "Handlingen blev ikke fuldført.",
                            "The operation was not completed.", "Åtgärden slutfördes inte.",
                            "Toimintoa ei suoritettu loppuun."};

const LangText& arsak(const DbException& feil)
{
    static const LangText iBruk{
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
    static const LangText skrivebeskyttet{
        "Turneringsfilen kan ikke skrives til eller leses. Den kan være skrivebeskyttet.",
        "Turneringsfilen kan ikke skrives til eller læses. Den kan være skrivebeskyttet.",
        "The tournament file cannot be written or read. It may be read-only.",
        "Turneringsfilen kan inte skrivas till eller läsas. Den kan vara skrivskyddad.",
        "Turnaustiedostoon ei voi kirjoittaa tai sitä ei voi lukea. Se voi olla kirjoitussuojattu."};
    static const LangText diskFull{"Disken er full. Frigjør plass og prøv igjen.",
                                   "Disken er fuld. Frigør plads og prøv igen.",
                                   "The disk is full. Free some space and try again.",
                                   "Disken är full. Frigör utrymme och försök igen.",
                                   "Levy on täynnä. Vapauta tilaa ja yritä uudelleen."};
    static const LangText diskFeil{
        "Disken turneringsfilen ligger på svarer ikke. Den kan være fjernet eller frakoblet.",
        "Disken som turneringsfilen ligger på svarer ikke. Den kan være fjernet eller frakoblet.",
        "The drive that holds the tournament file does not answer. It may have been removed or disconnected.",
        "Disken som turneringsfilen ligger på svarar inte. Den kan ha tagits bort eller kopplats från.",
        "Levy, jolla turnaustiedosto on, ei vastaa. Se on ehkä irrotettu tai yhteys on katkennut."};
    static const LangText borte{"Turneringsfilen finnes ikke lenger.", "Turneringsfilen findes ikke længere.",
                                "The tournament file no longer exists.", "Turneringsfilen finns inte längre.",
                                "Turnaustiedostoa ei ole enää olemassa."};
    static const LangText annet{"Feil i turneringsfilen.", "Fejl i turneringsfilen.",
                                "An error in the tournament file.", "Fel i turneringsfilen.",
                                "Virhe turnaustiedostossa."};
    switch (feil.cause()) {
    case DbCause::InUse: return iBruk;
    case DbCause::NoAccess: return skrivebeskyttet;
    case DbCause::DiskFull: return diskFull;
    case DbCause::IoError: return diskFeil;
    case DbCause::NotFound:
    case DbCause::FolderMissing: return borte;
    default: return feil.error() == DbError::CannotOpen ? skrivebeskyttet : annet;
    }
}

const LangText Kampoppsett{"Feil i kampoppsettet.", "Fejl i kampopsætningen.", "An error in the match schedule.",
                           "Fel i matchschemat.", "Virhe otteluohjelmassa."};
const LangText Uventet{"En uventet feil oppstod.", "Der opstod en uventet fejl.", "An unexpected error occurred.",
                       "Ett oväntat fel inträffade.", "Tapahtui odottamaton virhe."};

} // namespace

QString feilTekst(const QString& sprak, const std::exception& e)
{
    QString arsakTekst;
    QString detalj;
    if (const auto* db = dynamic_cast<const DbException*>(&e)) {
        arsakTekst = tekst(sprak, arsak(*db));
        detalj = QStringLiteral("%1: %2").arg(db->number()).arg(db->message());
    } else if (const auto* k = dynamic_cast<const ScheduleException*>(&e)) {
        arsakTekst = tekst(sprak, Kampoppsett);
        detalj = QStringLiteral("%1: %2").arg(k->number()).arg(QString::fromUtf8(k->what()));
    } else {
        arsakTekst = tekst(sprak, Uventet);
        detalj = QString::fromUtf8(e.what());
    }
    return tekst(sprak, IkkeFullfort) + QLatin1Char('\n') + arsakTekst + QStringLiteral("\n\n(") + detalj
           + QLatin1Char(')');
}

void reportError(const AppState& state, MessageService& msg, const std::exception& e)
{
    msg.show(MsgIcon::Warning, QStringLiteral("Kvelmora"), feilTekst(state.Sprak, e));
}

} // namespace kv
