/*
 * Checks and stores the teams of the current pool in SerieTabell and the participants of a team in
 * Deltakere. It also builds the localized message for each refusal. Names are matched with
 * sammeNavn in C++ and sqlSammeNavn in SQL rather than by plain equality. leggTilLag checks with
 * sjekkLagnavn, refuses a missing result file and duplicate names, then inserts and renumbers in
 * one transaction before announcing teamsChanged. meldingLag and meldingDeltaker map each LagSvar
 * or DeltakerSvar to a Melding; cases that need no message come back with vises false.
 */
#include "entry/lag.h"

#include "database/database.h"
#include "app/appstate.h"
#include "app/filenames.h"
#include "app/sammenligning.h"

namespace kv {

namespace {

// The apostrophe is refused in both team and participant names.
const QChar Apostrof = QLatin1Char('\'');

// Norwegian, Danish, English (also for "Chinese"), Swedish, Finnish.
std::optional<QString> lagTekst(const QString& sprak, const LangText& t)
{
    return sprakTekst(sprak, t, Chinese::Plain);
}

Melding lagMelding(MsgIcon ikon, const std::optional<QString>& tittel, const std::optional<QString>& tekst,
                   bool pip = false)
{
    // vises depends only on the text. A message with no title is still shown, but one whose text
    // yields nothing is not.
    Melding m{ikon, tittel.value_or(QString()), tekst.value_or(QString())};
    m.pip = pip;
    m.vises = tekst.has_value();
    return m;
}

const LangText LagTittel{" Innlegging av Lag ", " Innlegging av Hold ", " Registration of Team ",
                         " Registrering av Lag ", " Kerrosten lähettäminen "};
const LangText DeltakerTittel{"Innlegging deltakere for ", "Innlegging deltakere for ",
                              "Registration of participants for ", "Inläggning deltagare för ",
                              "Lähetetään myös osallistujia "};

} // namespace

// ---- Teams and players ----

LagSvar sjekkLagnavn(const QString& navn, const QString& klubb)
{
    // Emptiness and length are judged on the trimmed name, the apostrophe and control characters
    // on the raw one. A name of only blanks gives Tomt, which meldingLag shows nothing for.
    const QString lag = navn.trimmed();
    if (lag.isEmpty())
        return LagSvar::Tomt;
    if (navn.contains(Apostrof) || harKontrolltegn(navn))
        return LagSvar::Apostrof;
    if (lag.size() > NavnLengde)
        return LagSvar::NavnForLangt;
    // An empty club is allowed; only its trimmed length and its control characters can refuse it.
    if (klubb.trimmed().size() > NavnLengde)
        return LagSvar::KlubbForLang;
    if (harKontrolltegn(klubb))
        return LagSvar::KlubbUgyldig;
    return LagSvar::Lagt;
}

LagSvar leggTilLag(AppState& state, Database& db, const QString& navn, const QString& klubb)
{
    const QString lag = navn.trimmed();
    const QString forening = klubb.trimmed();
    if (const LagSvar s = sjekkLagnavn(navn, klubb); s != LagSvar::Lagt)
        return s;
    // No team is added while Databasefil is empty or still the literal "*.bcd". This check comes
    // after the name checks, so a bad name is reported first.
    if (state.Databasefil == QLatin1String("*.bcd") || state.Databasefil.isEmpty())
        return LagSvar::IngenFil;

    // Every team of the pool is compared in C++ with sammeNavn; the first match refuses the new
    // one.
    for (const Row& r : db.query(QStringLiteral("SELECT Lag FROM SerieTabell WHERE Pulje=? ORDER BY rowid"),
                                 {state.AktivPulje})) {
        if (sammeNavn(r.text(u"Lag"), lag))
            return LagSvar::Finnes;
    }
    db.transaction([&] {
        // A new team starts with every counter at 0, and an empty club is stored as NULL.
        db.exec(QStringLiteral("INSERT INTO SerieTabell (Pulje, Lag, Lag2, Kamper, Seire, Uavgjort, Tap, HPoeng, "
                               "BPoeng, Poeng) VALUES (?, ?, ?, 0, 0, 0, 0, 0, 0, 0)"),
                {state.AktivPulje, lag, forening.isEmpty() ? QVariant() : QVariant(forening)});
        // Renumbering inside the same transaction gives the new team the highest Nr before
        // anything is announced.
        nummererLag(db, state.AktivPulje);
    });
    // Announced only after the transaction has returned.
    emit state.tournament.teamsChanged(state.AktivPulje);
    return LagSvar::Lagt;
}

void nummererLag(Database& db, int pulje)
{
    db.transaction([&] {
        int nr = 0;
        // Nr runs from 1 in rowid order, closing any gaps. For example, rows 4, 9 and 12 get Nr 1,
        // 2 and 3.
        for (const Row& r : db.query(QStringLiteral("SELECT rowid AS rad FROM SerieTabell WHERE Pulje=? ORDER BY rowid"),
                                     {pulje}))
            db.exec(QStringLiteral("UPDATE SerieTabell SET Nr=? WHERE rowid=?"), {++nr, r.toLong(u"rad")});
    });
}

QStringList lagIPulje(Database& db, int pulje)
{
    QStringList out;
    // Rows that share an Nr fall back to insertion order.
    for (const Row& r : db.query(QStringLiteral("SELECT Lag FROM SerieTabell WHERE Pulje=? ORDER BY Nr, rowid"), {pulje}))
        out.append(r.text(u"Lag"));
    return out;
}

QString klubbFor(Database& db, int pulje, const QString& lag)
{
    // Takes the first matching team by rowid. An empty QString comes back when no team matches.
    const auto r = db.first(QStringLiteral("SELECT Lag2 FROM SerieTabell WHERE Pulje=? AND ") + sqlSammeNavn(u"Lag")
                                + QStringLiteral(" ORDER BY rowid"),
                            {pulje, lag});
    return r ? r->text(u"Lag2") : QString();
}

Melding meldingLag(LagSvar svar, const QString& sprak, const QString& navn)
{
    switch (svar) {
    // Both refusals share one text, with no icon and no title.
    case LagSvar::Apostrof:
    case LagSvar::KlubbUgyldig: {
        static const LangText t{"Ugyldig tegn funnet i navnet, obs at apostrof ikke kan benyttes i navn! ",
                                "Ugyldig tegn funnet i navnet, obs at apostrof ikke kan benyttes i navn! ",
                                "Invalid character found in name, obs thar apostrophe cannot be used in name! ",
                                "Ogiltig tecken funnit i namnet, obs at apostrof inte kann finnas i namn! ",
                                "Nimesta löytyi virheellinen merkki, tosin apostrofi ei voi olla nimessä! "};
        return lagMelding(MsgIcon::None, QString(), lagTekst(sprak, t));
    }
    case LagSvar::IngenFil: {
        static const LangText l1{"Navn på Resultatfil mangler.", "Navn på Resultatfil mangler.",
                                 "Name of Result file is missing.", "Namn på Resultatfil saknas.",
                                 "Puuttuu tulostiedoston nimi."};
        static const LangText l2{"Oppdater grunndata først,", "Oppdater grunddata først,", "Update basic data first,",
                                 "Uppdatera grunddata först,", "Päivitä ensin perustiedot,"};
        static const LangText l3{"Forsøk deretter å legge inn lag på nytt.",
                                 "Forsøk deretter å legge inn hold på nytt.",
                                 "Then try to enter the new team again.", "Forsök så att lägga in lag på nytt.",
                                 "Yritä sitten kirjoittaa joukkueet uudelleen."};
        static const LangText tittel{"Feil i Grunndata", "Fejl i Grunndata", "Fault in Basic data", "Fel i Grunndata",
                                     "Fel i Grunndata"};
        // Three lines, with a blank line after the first. The message also asks for the pip.
        std::optional<QString> tekst;
        if (auto a = lagTekst(sprak, l1))
            tekst = *a + QStringLiteral("\n\n") + *lagTekst(sprak, l2) + QLatin1Char('\n') + *lagTekst(sprak, l3);
        return lagMelding(MsgIcon::Information, lagTekst(sprak, tittel), tekst, true);
    }
    case LagSvar::Finnes: {
        static const LangText t{" finnes allerede i denne puljen!", " finnes allerede i denne puljen!!",
                                " is already in this group!", " finns redan i denna grupp!!",
                                " jo tässä uima-altaassa!"};
        auto suffix = lagTekst(sprak, t);
        // The typed name is put before the suffix, and the pool's team title heads the message.
        return lagMelding(MsgIcon::Information, lagTekst(sprak, LagTittel),
                          suffix ? std::optional<QString>(navn + *suffix) : std::nullopt, true);
    }
    case LagSvar::NavnForLangt: {
        static const LangText t{"Navnet kan ikke være lengre enn 50 tegn!", "Navnet kan ikke være længere end 50 tegn!",
                                "The name cannot be longer than 50 characters!",
                                "Namnet kan inte vara längre än 50 tecken!", "Nimi voi olla enintään 50 merkkiä!"};
        return lagMelding(MsgIcon::Information, lagTekst(sprak, LagTittel), lagTekst(sprak, t));
    }
    case LagSvar::KlubbForLang: {
        static const LangText t{"Klubbnavnet kan ikke være lengre enn 50 tegn!",
                                "Klubnavnet kan ikke være længere end 50 tegn!",
                                "The club name cannot be longer than 50 characters!",
                                "Klubbnamnet kan inte vara längre än 50 tecken!",
                                "Seuran nimi voi olla enintään 50 merkkiä!"};
        return lagMelding(MsgIcon::Information, lagTekst(sprak, LagTittel), lagTekst(sprak, t));
    }
    // An empty name and a stored team produce nothing to show.
    case LagSvar::Tomt:
    case LagSvar::Lagt:
        break;
    }
    // A default Melding with vises cleared, so the window shows nothing.
    Melding m;
    m.vises = false;
    return m;
}

// ---- Participants of a team ----

QStringList deltakereFor(Database& db, int pulje, const QString& lag)
{
    QStringList out;
    // Reads every participant of the pool and keeps those whose team matches by sammeNavn, in
    // insertion order.
    for (const Row& r : db.query(QStringLiteral("SELECT Lag, Deltaker FROM Deltakere WHERE Pulje=? ORDER BY rowid"),
                                 {pulje}))
        if (sammeNavn(r.text(u"Lag"), lag))
            out.append(r.text(u"Deltaker"));
    return out;
}

int maksDeltakere(const QString& klasse)
{
    // "Klasse Fri" allows 25 participants per team; any other class allows 3.
    return klasse == QLatin1String("Klasse Fri") ? 25 : 3;
}

DeltakerSvar leggTilDeltaker(AppState& state, Database& db, const QString& lag, const QString& navn)
{
    // A missing team is tested first, and its answer leads to meldingVelgLagForst.
    if (lag.isEmpty())
        return DeltakerSvar::IngenLag;
    if (navn.isEmpty())
        return DeltakerSvar::Tomt;
    // A name with an apostrophe never got past the lookups: nothing is stored.
    if (lag.contains(Apostrof) || navn.contains(Apostrof) || harKontrolltegn(navn))
        return DeltakerSvar::Ugyldig;
    // The length is measured on the name as typed, and the name is also stored untrimmed.
    if (navn.size() > NavnLengde)
        return DeltakerSvar::ForLangt;
    const int antall = db.scalar(QStringLiteral("SELECT count(*) FROM Deltakere WHERE Pulje=? AND ")
                                     + sqlSammeNavn(u"Lag"),
                                 {state.AktivPulje, lag})
                           .toInt();
    // AntallDeltakere is reset from AktivKlasse on every attempt. For example, outside "Klasse
    // Fri" a team that already has 3 participants gives antall 3 ≥ 3, so the answer is Fullt.
    state.AntallDeltakere = maksDeltakere(state.AktivKlasse);
    if (antall >= state.AntallDeltakere)
        return DeltakerSvar::Fullt;
    // The same participant twice in one team is refused; the same name in another team is allowed.
    if (db.first(QStringLiteral("SELECT 1 FROM Deltakere WHERE Pulje=? AND ") + sqlSammeNavn(u"Lag")
                     + QStringLiteral(" AND ") + sqlSammeNavn(u"Deltaker"),
                 {state.AktivPulje, lag, navn}))
        return DeltakerSvar::Finnes;
    // A single insert with no announcement; the caller refreshes its own list.
    db.exec(QStringLiteral("INSERT INTO Deltakere (Pulje, Lag, Deltaker) VALUES (?, ?, ?)"),
            {state.AktivPulje, lag, navn});
    return DeltakerSvar::Lagt;
}

int slettDeltaker(Database& db, int pulje, const QString& lag, const QString& deltaker)
{
    // Names are chosen from the list without their outer blanks, and may have
    // been stored with them.
    return db.exec(QStringLiteral("DELETE FROM Deltakere WHERE Pulje=? AND ") + sqlSammeNavn(u"Lag")
                       + QStringLiteral(" AND ") + sqlSammeNavn(u"Deltaker"),
                   {pulje, lag, deltaker});
}

bool endreDeltaker(Database& db, int pulje, const QString& lag, const QString& gammel, const QString& ny)
{
    // Only the newest matching row (highest rowid) is renamed. The answer is false when no row
    // matches.
    const auto r = db.first(QStringLiteral("SELECT rowid AS rad FROM Deltakere WHERE Pulje=? AND ")
                                + sqlSammeNavn(u"Lag") + QStringLiteral(" AND ") + sqlSammeNavn(u"Deltaker")
                                + QStringLiteral(" ORDER BY rowid DESC"),
                            {pulje, lag, gammel});
    if (!r)
        return false;
    // The row keeps its team as stored; only the participant's name changes.
    db.exec(QStringLiteral("UPDATE Deltakere SET Deltaker=? WHERE rowid=?"), {ny, r->toLong(u"rad")});
    return true;
}

Melding meldingVelgLagForst()
{
    // Fixed Norwegian text, not chosen by language.
    return {MsgIcon::Question, QStringLiteral("Innlegging deltakere"),
            QString::fromUtf8("Velg først et lag for å legge inn deltakere i")};
}

Melding meldingDeltaker(DeltakerSvar svar, const QString& sprak, const QString& lag)
{
    switch (svar) {
    case DeltakerSvar::IngenLag:
        return meldingVelgLagForst();
    case DeltakerSvar::Fullt: {
        static const LangText l1{"Det er ikke plass til flere deltakere for dette lag!",
                                 "Det er ikke plass til flere deltakere for dette hold!",
                                 "There is no place for more participants in this team!",
                                 "Det är inte plats till flera deltagare för detta lag!",
                                 "Tälle joukkueelle ei ole tilaa enemmän osallistujille!"};
        static const LangText l2{
            "Før du kan legge inn ny deltaker, må du slette en av de eksisterende!",
            "Før du kan legge inn ny deltaker, må du slette en av de eksisterende!",
            "Before you add a new participant, one of the existing has to be deleted!",
            "Innan du kann lägga inn ny deltagare, måste du radera än av dom existerande!",
            "Ennen kuin voit lisätä uusia osallistujia, sinun on poistettava jo olemassa olevatkin!"};
        static const LangText tittel{"Innlegging deltakere for ", "Innlegging deltakere for ",
                                     "Registration of participants for ", "Inläggning deltakere för ",
                                     "Lähetetään myös osallistujia "};
        // Two lines joined. The team's name is added to the title, and when the title yields
        // nothing, only the team's name remains.
        std::optional<QString> tekst;
        if (auto a = lagTekst(sprak, l1))
            tekst = *a + QLatin1Char('\n') + *lagTekst(sprak, l2);
        return lagMelding(MsgIcon::Information, lagTekst(sprak, tittel).value_or(QString()) + lag, tekst);
    }
    case DeltakerSvar::Finnes: {
        static const LangText t{"Angitt deltaker finnes allerede, velg nytt navn!",
                                "Angivet deltaker finnes allerede, velg nytt navn!",
                                "Given participant exists already, write a new name!",
                                "Angiven deltagare finns redan, välj nytt namn!",
                                "Määritetty osallistuja on jo olemassa, valitse uusi nimi!"};
        // As with a full team, the participant title ends with the team's name.
        return lagMelding(MsgIcon::Information, lagTekst(sprak, DeltakerTittel).value_or(QString()) + lag,
                          lagTekst(sprak, t));
    }
    case DeltakerSvar::ForLangt: {
        static const LangText t{"Navnet kan ikke være lengre enn 50 tegn!", "Navnet kan ikke være længere end 50 tegn!",
                                "The name cannot be longer than 50 characters!",
                                "Namnet kan inte vara längre än 50 tecken!", "Nimi voi olla enintään 50 merkkiä!"};
        return lagMelding(MsgIcon::Information, lagTekst(sprak, DeltakerTittel).value_or(QString()) + lag,
                          lagTekst(sprak, t));
    }
    case DeltakerSvar::Tomt:
    case DeltakerSvar::Ugyldig:
    case DeltakerSvar::Lagt:
        break;
    }
    Melding m;
    m.vises = false;
    return m;
}

// Fixed Norwegian text, like the other participant messages below.
Melding meldingIngenNavnForSletting()
{
    return {MsgIcon::Information, QStringLiteral("Sletting av deltaker"),
            QStringLiteral("Det er ikke angitt noe navn for sletting!")};
}

Melding meldingBekreftSletting(const QString& navn)
{
    // The question carries Yes and No buttons; the caller decides on the answer.
    return {MsgIcon::None, QString(), QString::fromUtf8("Ønsker du å slette : ") + navn + QLatin1Char('?'),
            MsgButtons::YesNo};
}

} // namespace kv
