/*
 * Loads, lists, sorts, adds and deletes the referees of the Dommere table and shows the matches
 * each one judged in Resultater. Window texts come from Register and the add and delete messages
 * from Endre, both per language. registerTekster gives nothing for an unlisted language, while
 * iSprak always yields a row. lastDommerregister only counts referees. Hent_Dommere builds the
 * register rows with match counts from one grouped query, and adds a missing Dommer_Nr column in
 * an older tournament. The functions share AntallDommere, the sort direction flag and
 * DommerdataFeil in AppState.
 */
#include "referees/dommerregister.h"

#include "app/appstate.h"
#include "app/messageservice.h"
#include "app/numtext.h"
#include "database/database.h"
#include "database/schema.h"
#include "referees/dommersprak.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

// Separates the two lines of a two-part message.
const QString CR = QStringLiteral("\r");

// Decodes the tables' UTF-8 literals.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// The texts of the register window; where the Finnish interface has none of
// its own it shows the Swedish ones.
struct RegisterTekster {
    const char *etikett, *nr, *navnFor, *navnEtter, *kamper;
    const char *lastTittel, *ingenTabell, *lastFeil;
    const char *fyllTittel, *feltLagtTil, *fyllFeil;
};
// Rows are indexed by the int value of Lang, as in registerTekster.
const RegisterTekster Register[5] = {
    {"Følgende kamper dømt av dommer: ", "Nr.", "Dommer (", " stk)", "Kamper", "Administrasjon Dommere",
     "Finner ikke Tabell=Dommere!, velg Ny Turnering og importer deretter turneringsdata fra forrige turnering!",
     "Feil ved databasen, trolig for gammel versjon, velg Ny Turnering og importer deretter turneringsdata fra "
     "forrige turnering!",
     "Henter dommere",
     "Kunne ikke laste dommere, databasen ble oppdatert, prøv å starte denne funksjonen på nytt!",
     "Kan ikke laste dommere, feil ved databasen!"},
    {"Følgende kamper bedømmes af dommer: ", "Nr.", "Dommer (", " stk)", "Kampe", "Administration Dommere",
     "Finner ikke Tabell=Dommere!, velg Ny Turnering og importer derefter turneringsdata fra tidligere turnering!",
     "Fejl ved databasen, trolig for gammel versjon, velg Ny Turnering og importer deretter turneringsdata fra "
     "tidligere turnering!",
     "Henter dommere", "Kunne ikke indlæse dommere, databasen blev opdateret, prøv at genstarte denne funktion!",
     "Kan ikke indlæse dommere, databasefejl!"},
    {"The following matces judged by judge: ", "No.", "Referee (", ")", "Matches", "Administration Judges",
     "Cannot find Table=Dommere!, choose New Tournamen and then import tournament data from a previous tournament!",
     "Database error, probably too old version, choose New Tournamen and then import tournament data from a "
     "previous tournament!",
     "Retrieving judges", "Could not load judges, database was updated, try to restart this feature!",
     "Cannot load judges, database errors!"},
    {"Följande matcher bedömdes av domaren: ", "Nr.", "Domare (", " stk)", "Matcher", "Administration Domare",
     "Hittar inte Tabell=Dommere!, välj Ny Turnering och importera sedan turneringsdata från föregående turnering!",
     "Fel vid databasen, troligen för gammal version, välj Ny Turnering och importera sedan turneringsdata från "
     "föregående turnering!",
     "Hämtar domare", "Kunde inte ladda domare, databasen uppdaterades, försök att starta om den här funktionen!",
     "Kan inte ladda domare, databasfel!"},
    {"Följande matcher bedömdes av domaren: ", "Nr.", "Tuomari (", " )", "Ottelut", "Administration Domare",
     "Hittar inte Tabell=Dommere!, välj Ny Turnering och importera sedan turneringsdata från föregående turnering!",
     "Fel vid databasen, troligen för gammal version, välj Ny Turnering och importera sedan turneringsdata från "
     "föregående turnering!",
     "Tuomareiden hakeminen",
     "Tuomareita ei voitu ladata, tietokanta päivitettiin, yritä käynnistää tämä ominaisuus uudelleen!",
     "Tuomareita, tietokantavirheitä ei voi ladata!"},
};

// The texts of adding and deleting.
struct EndreTekster {
    // Fields with a b twin are the second line of a message; the code joins each pair with CR.
    const char *leggTilTittel, *ingenNavn, *ingenSport, *under800, *under800b, *feilDatabase, *finnes, *over999;
    const char *slettTittel, *ingenValgt, *forbund, *forbundb, *harKamper, *harKamperb, *sporsmal,
        *sporsmalTittel;
};
// One row per language, with the same order as Register.
const EndreTekster Endre[5] = {
    {"Innlegging Dommere", "Skriv inn navn på dommer", "Velg minimum en type spill !", "Feil Dommernummer angitt!",
     "Kun Dommernummer i serien 800-999 er tillatt!", "Feil ved databasen, kan ikke legge inn Dommer !",
     "Dommernummer finnes allerede, velg nytt dommernummer !",
     "Dommernummer for høyt, høyeste tillatte nummer er 999!", "Slette dommer",
     "Ingen dommer valgt, velg først en dommer og prøv på nytt ",
     "Du har ikke tillatelse til å slette dommere godkjent av forbundet",
     "Kun egendefinerte dommere i serien 800-999 kan slettes!", "Det er registrert kamper med denne dommer",
     "Du må slette disse kampene før dommer kan slettes!", "Vil du virkelig slette Dommer : ", "Slette Dommer"},
    {"Definition af dommere", "Indtast dommens navn", "Vælg mindst en type spil!", "Forkert dommer nummer sæt!",
     "Kun dommer nummer i serien 800-999 er tilladt!", "Fejl i databasen, kan ikke bogføre Dommer!",
     "Dommernummer eksisterer allerede, vælg nyt dommernummer!",
     "Dommer nummer for højt, højeste tilladte nummer er 999!", "Slet Dommer",
     "Ingen dommer valgt, først vælg en dommer og prøv igen ",
     "Du har ikke tilladelse til at slette dommere, der er godkendt af affiliate",
     "Kun dommere i serie 800-999 kan slettes!", "Der er registrerede kampe med denne dommer",
     "Du skal slette disse kampe, før dommeren kan slettes!", "Vil du virkelig slette Dommer : ", "Slet Dommer"},
    {"Definition of Judges", "Enter the name of the judge", "Choose at least one type of game!",
     "Wrong Judge Number Set!", "Only Judge number in the series 800-999 is allowed!",
     "Error at the database, can't post Judge!", "Judge number already exists, choose new judge number!",
     "Judge number too high, highest allowed number is 999!", "Delete Judge",
     "No judge selected, first select a judge and try again ",
     "You do not have permission to delete judges approved by the affiliate",
     "Only custom judges in the series 800-999 can be deleted!", "There are registered matches with this judge",
     "You must delete these matches before the judge can be deleted!", "Do you really want to delete Judge :",
     "Delete Judge"},
    {"Definition av domare", "Ange domarens namn", "Välj minst en typ av spel!", "Fel domare nummeruppsättning!",
     "Endast domare nummer i serien 800-999 är tillåtet!", "Fel i databasen, kan inte posta domare!",
     "Domare nummer finns redan, välj nytt domnummer!", "Domare nummer för högt, högsta tillåtna nummer är 999!",
     "Radera domare", "Ingen domare vald, först välj en domare och försök igen",
     "Du har inte behörighet att ta bort domare som godkänts av affiliate",
     "Endast anpassade domare i serien 800-999 kan raderas!", "Det finns registrerade matcher med denna domare",
     "Du måste ta bort dessa matcher innan domaren kan raderas!", "Vill du verkligen ta bort domare :",
     "Radera domare"},
    {"Tuomareiden määritelmä", "Kirjoita tuomarin nimi", "Valitse vähintään yksi peli!",
     "Väärä tuomarin numero asetettu!", "Vain tuomarin numero sarjassa 800-999 on sallittu!",
     "Virhe tietokannassa, ei voi lähettää tuomaria!", "Tuomarinumero on jo olemassa, valitse uusi tuomarinumero!",
     "Tuomarin numero liian korkea, suurin sallittu numero on 999!", "Poista tuomari",
     "Mitään tuomaria ei ole valittu, valitse ensin tuomari ja yritä uudelleen ",
     "Sinulla ei ole oikeutta poistaa tytäryhtiön hyväksymiä tuomareita",
     "Vain sarjan 800-999 sarjat voidaan poistaa!", "Tämän tuomarin kanssa on rekisteröityjä otteluita",
     "Sinun on poistettava nämä ottelut, ennen kuin tuomari voidaan poistaa!", "Haluatko todella poistaa tuomarin :",
     "Poista tuomari"},
};

// The texts of the window itself (headings, caption) exist for the five
// languages and "Chinese"; another language shows none.
const RegisterTekster* registerTekster(const QString& sprak)
{
    const Lang l = langOf(sprak, Chinese::Plain);
    // Lang::Other is the only value that gets no window texts.
    return l == Lang::Other ? nullptr : &Register[static_cast<int>(l)];
}

QString navnAv(const Row& r)
{
    const QString etternavn = r.text(u"Dommer_ENavn");
    // Example: "Hansen, Ola"; the given name alone when the family name is empty.
    return etternavn.isEmpty() ? r.text(u"Dommer_FNavn") : etternavn + QStringLiteral(", ") + r.text(u"Dommer_FNavn");
}

QString heltall(const QVariant& v)
{
    // NULL gives the empty text.
    return v.isNull() ? QString() : QString::number(v.toLongLong());
}

} // namespace

std::optional<Registerrad> Sett_Dommerregister_Overskrift(const QString& sprak, int antallDommere)
{
    const RegisterTekster* t = registerTekster(sprak);
    // An unlisted language gets no heading row at all.
    if (!t)
        return std::nullopt;
    // Example: with 12 referees in Norwegian the name heading reads "Dommer (12 stk)".
    return Registerrad{u(t->nr), u(t->navnFor) + QString::number(antallDommere) + u(t->navnEtter), u(t->kamper)};
}

Kamprad Sett_Dommerkamper_Overskrift()
{
    // These headings are Norwegian in every language.
    return {QStringLiteral("Pulje"), QStringLiteral("Kamp"), QStringLiteral("Hjemmelag"), QStringLiteral("Bortelag"),
            QStringLiteral("Resultat")};
}

std::optional<QString> valgtDommerEtikett(const QString& sprak)
{
    const RegisterTekster* t = registerTekster(sprak);
    return t ? std::optional<QString>(u(t->etikett)) : std::nullopt;
}

LastUtfall lastDommerregister(AppState& state, MessageService& msg)
{
    // The row is picked before the query, so a failure is told in the language.
    const RegisterTekster& t = iSprak(state.Sprak, Register);
    try {
        const int antall = state.db().scalar(QStringLiteral("SELECT count(*) FROM Dommere")).toInt();
        // Only the count is stored here; the rows come from Hent_Dommere.
        state.resultat.AntallDommere = antall;
        return antall == 0 ? LastUtfall::Tom : LastUtfall::Lastet;
    } catch (const DbException& e) {
        // A missing table gets its own message, and any other database error the general one; both
        // return Feilet.
        msg.info(u(t.lastTittel), u(e.error() == DbError::TableMissing ? t.ingenTabell : t.lastFeil));
    }
    return LastUtfall::Feilet;
}

Registerfyll Hent_Dommere(AppState& state, MessageService& msg)
{
    const RegisterTekster& t = iSprak(state.Sprak, Register);
    Registerfyll f;
    Database& db = state.db();
    std::array<int, 3> tellere{0, 0, 0};
    try {
        // Rows are ordered by number; referees of the same number stay in table order.
        const Rows dommere = db.query(QStringLiteral(
            "SELECT DommerNR, Dommer_FNavn, Dommer_ENavn, Dommer_Boccia, Dommer_Curling FROM Dommere "
            "ORDER BY DommerNR, rowid"));
        // AntallDommere is set from the rows read, before the match counts are read.
        state.resultat.AntallDommere = int(dommere.size());
        if (dommere.empty()) {
            // An empty register returns no rows and three zero counters.
            f.tellere = tellere;
            return f;
        }
        QHash<qint64, int> kamper;
        try {
            for (const Row& r : db.query(QStringLiteral(
                     "SELECT Dommer_Nr, count(*) AS n FROM Resultater WHERE Dommer_Nr IS NOT NULL GROUP BY Dommer_Nr")))
                kamper.insert(r.toLong(u"Dommer_Nr"), r.toInt(u"n"));
        } catch (const DbException& e) {
            // Only a missing field is handled here; any other error goes to the outer handler.
            if (e.error() != DbError::FieldMissing)
                throw;
            // A tournament of an older version: the field comes now, the
            // counts at the next opening.
            const TableDef& resultater = schemaTable("Resultater");
            // The column is added from its schema definition. f goes back without rows, and its
            // counters are not set here.
            db.exec(addColumnSql(resultater, *resultater.field(u"Dommer_Nr")));
            msg.info(u(t.fyllTittel), u(t.feltLagtTil));
            return f;
        }
        for (const Row& r : dommere) {
            // A referee without a number gets a count of 0.
            const int n = r.isNull(u"DommerNR") ? 0 : kamper.value(r.toLong(u"DommerNR"), 0);
            f.rader.push_back({r.text(u"DommerNR"), navnAv(r), QString::number(n)});
            // Counter 0 counts every referee, counter 1 the boccia referees, counter 2 the curling
            // ones.
            ++tellere[0];
            if (r.yes(u"Dommer_Boccia"))
                ++tellere[1];
            if (r.yes(u"Dommer_Curling"))
                ++tellere[2];
        }
        f.tellere = tellere;
    } catch (const DbException&) {
        // The flag stays set here. Legg_Til_Dommer reads it to choose its message for a number
        // that is taken.
        state.dommer.DommerdataFeil = true;
        msg.info(u(t.fyllTittel), u(t.fyllFeil));
    }
    return f;
}

std::optional<Dommerdata> hentDommer(const Database& db, int nr)
{
    // If numbers repeat, the first row by rowid is used.
    const auto r = db.first(QStringLiteral("SELECT * FROM Dommere WHERE DommerNR=? ORDER BY rowid"), {nr});
    if (!r)
        return std::nullopt;
    return Dommerdata{r->text(u"Dommer_FNavn"), r->text(u"Dommer_ENavn"), r->yes(u"Dommer_Boccia"),
                      r->yes(u"Dommer_Curling")};
}

std::vector<Kamprad> Dommerkamper(const Database& db, int nr)
{
    std::vector<Kamprad> out;
    for (const Row& r : db.query(QStringLiteral("SELECT Pulje, Nr, HLag, BLag, HPoeng, BPoeng FROM Resultater "
                                                "WHERE Dommer_Nr=? ORDER BY rowid"),
                                 {nr}))
        out.push_back({heltall(r.value(u"Pulje")), heltall(r.value(u"Nr")), r.text(u"HLag"), r.text(u"BLag"),
                       heltall(r.value(u"HPoeng")) + QLatin1Char('-') + heltall(r.value(u"BPoeng"))});
    return out;
}

QString listeDato(const Database& db)
{
    const auto r = db.first(QStringLiteral("SELECT PHON FROM Versjon ORDER BY rowid"));
    // The PHON field of the first Versjon row; empty when that table has no rows.
    return r ? r->text(u"PHON") : QString();
}

void nullstillKamptall(Database& db)
{
    // Only NULL counts are set to 0; stored counts stay as they are.
    db.exec(QStringLiteral("UPDATE Dommere SET Dommer_Kamper=0 WHERE Dommer_Kamper IS NULL"));
}

void sorterRegister(AppState& state, std::vector<Registerrad>& rader, int forste, Registersortering s)
{
    const int siste = s == Registersortering::Nr ? 0 : s == Registersortering::Navn ? 1 : 2;
    const int fra = std::clamp(std::min(forste, siste), 0, 2);
    // The compared columns run from forste to the sort column, always in ascending column order.
    // Example: forste 2 and Nr compare columns 0, 1 and 2 in turn.
    const int til = std::clamp(std::max(forste, siste), 0, 2);
    // Every compared column uses the same rule: text only for Navn, otherwise the number that Val
    // reads.
    const bool tekst = s == Registersortering::Navn;
    // "Sortèr på kamper" puts the busiest first where the others ascend.
    const bool stigende = !state.resultat.DommerSorteringSynkende != (s == Registersortering::Kamper);
    auto sammenlign = [&](const Registerrad& a, const Registerrad& b) {
        for (int k = fra; k <= til; ++k) {
            int c = 0;
            if (tekst) {
                c = a[k].compare(b[k], Qt::CaseSensitive);
            } else {
                const double x = Val(a[k]), y = Val(b[k]);
                c = x < y ? -1 : x > y ? 1 : 0;
            }
            if (c != 0)
                return stigende ? c < 0 : c > 0;
        }
        return false;
    };
    // The sort is stable, so rows that compare equal keep their previous order.
    std::stable_sort(rader.begin(), rader.end(), sammenlign);
    state.resultat.DommerSorteringSynkende = !state.resultat.DommerSorteringSynkende;
}

void sorterKamper(std::vector<Kamprad>& rader)
{
    // Sorts by pool number only; the sort is stable, so matches of a pool keep their table order.
    std::stable_sort(rader.begin(), rader.end(), [](const Kamprad& a, const Kamprad& b) { return Val(a[0]) < Val(b[0]); });
}

LeggTilUtfall Legg_Til_Dommer(AppState& state, MessageService& msg, const NyDommer& d)
{
    const EndreTekster& t = iSprak(state.Sprak, Endre);
    const QString tittel = u(t.leggTilTittel);
    // The checks run in a fixed order: name, sport, number range, free number. Only the first
    // failure is told.
    if (d.fornavn.isEmpty()) {
        msg.info(tittel, u(t.ingenNavn));
        return LeggTilUtfall::Avvist;
    }
    if (!d.boccia && !d.curling && !d.fotball && !d.handball) {
        msg.info(tittel, u(t.ingenSport));
        return LeggTilUtfall::Avvist;
    }
    // The number is the number the field begins with; it must be whole.
    const double v = Val(d.nr);
    // Example: "799" or "850.5" gives AvvistNummer, while "1000" passes here and is refused by the
    // next check.
    if (v != std::floor(v) || v < 800) {
        msg.info(tittel, u(t.under800) + CR + u(t.under800b));
        return LeggTilUtfall::AvvistNummer;
    }
    if (v > 999) {
        msg.info(tittel, u(t.over999));
        return LeggTilUtfall::Avvist;
    }
    const int nr = int(v);
    Database& db = state.db();
    // The free-number check runs before, and outside, the insert's transaction.
    if (db.scalar(QStringLiteral("SELECT count(*) FROM Dommere WHERE DommerNR=?"), {nr}).toInt() > 0) {
        msg.info(tittel, u(state.dommer.DommerdataFeil ? t.feilDatabase : t.finnes));
        return LeggTilUtfall::Avvist;
    }
    // An unchecked sport is stored as NULL, not as false.
    auto ja = [](bool b) { return b ? QVariant(true) : QVariant(); };
    db.transaction([&] {
        db.exec(QStringLiteral("INSERT INTO Dommere (DommerNR, Dommer_FNavn, Dommer_ENavn, Dommer_Boccia, "
                               "Dommer_Curling, Dommer_Fotball, Dommer_Handball) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                {nr, d.fornavn, d.etternavn, ja(d.boccia), ja(d.curling), ja(d.fotball), ja(d.handball)});
    });
    return LeggTilUtfall::Lagt;
}

void visIngenDommerValgt(const AppState& state, MessageService& msg)
{
    const EndreTekster& t = iSprak(state.Sprak, Endre);
    msg.info(u(t.slettTittel), u(t.ingenValgt));
}

SlettUtfall Slett_Dommer(AppState& state, MessageService& msg, bool valgt, int nr)
{
    const EndreTekster& t = iSprak(state.Sprak, Endre);
    const QString tittel = u(t.slettTittel);
    if (!valgt) {
        msg.info(tittel, u(t.ingenValgt));
        return SlettUtfall::IkkeValgt;
    }
    // A negative number becomes 0 and so meets the refusal below.
    if (nr < 0)
        nr = 0;
    // Numbers below 800 can never be deleted here.
    if (nr < 800) {
        msg.info(tittel, u(t.forbund) + CR + u(t.forbundb));
        return SlettUtfall::Avvist;
    }
    Database& db = state.db();
    // Judged matches are checked before the row is read.
    if (db.scalar(QStringLiteral("SELECT count(*) FROM Resultater WHERE Dommer_Nr=?"), {nr}).toInt() > 0) {
        msg.info(tittel, u(t.harKamper) + CR + u(t.harKamperb));
        return SlettUtfall::Avvist;
    }
    const auto r = db.first(QStringLiteral("SELECT * FROM Dommere WHERE DommerNR=? ORDER BY rowid"), {nr});
    // A number that no longer exists returns Borte without any message.
    if (!r)
        return SlettUtfall::Borte;
    const QString sporsmal = u(t.sporsmal) + r->text(u"DommerNR") + QLatin1Char(' ') + r->text(u"Dommer_FNavn")
        + QLatin1Char(' ') + r->text(u"Dommer_ENavn") + QLatin1Char('?');
    // Any answer but Yes counts as a refusal.
    if (msg.show(MsgIcon::Question, u(t.sporsmalTittel), sporsmal, MsgButtons::YesNo) != MsgAnswer::Yes)
        return SlettUtfall::Avvist;
    // Every row with the number is deleted, not only the first.
    db.transaction([&] { db.exec(QStringLiteral("DELETE FROM Dommere WHERE DommerNR=?"), {nr}); });
    return SlettUtfall::Slettet;
}

} // namespace kv
