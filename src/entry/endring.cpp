/*
 * Carries out the team-change window's changes on the active pool (state.AktivPulje), and stores a
 * pool's game type and class. utforEndring checks that the name field holds text where a change
 * needs it and calls one handler per change type. It marks the series data changed when the
 * handler reports it finished. Each handler builds its messages and questions from the Melding
 * makers at the top, does its writes in one database transaction, and then emits the tournament's
 * change signals. The Endringsutfall returned carries flags for the window.
 */
#include "entry/endring.h"

#include "database/database.h"
#include "app/appstate.h"
#include "app/language.h"
#include "app/sammenligning.h"
#include "entry/lag.h"
#include "entry/melding.h"
#include "entry/puljeopsjoner.h"
#include "standings/standings.h"

namespace kv {

namespace {

// A message whose table names each language: not shown for another language.
Melding sprakMelding(const QString& sprak, MsgIcon ikon, const LangText& tittel, const LangText& tekst,
                     MsgButtons knapper = MsgButtons::Ok, const QString& foran = QString(),
                     const QString& etter = QString())
{
    Melding m;
    m.ikon = ikon;
    m.knapper = knapper;
    // sprakTekst gives no value for a language the table has no text for. The message is then
    // marked not to be shown, and text and title stay empty.
    const auto t = sprakTekst(sprak, tekst, Chinese::None);
    m.vises = t.has_value();
    if (t) {
        m.tekst = foran + *t + etter;
        // A table with a null first entry, such as IngenTittel, gives no title.
        m.tittel = tittel.no ? sprakTekst(sprak, tittel, Chinese::None).value_or(QString()) : QString();
    }
    return m;
}

const LangText IngenTittel{nullptr};

Melding apostrofMelding(const QString& sprak)
{
    static const LangText t{"Ugyldig tegn i navnet, obs at apostrof ikke kan benyttes i navn!",
                            "Ugyldig tegn funnet i navnet, obs at apostrof ikke kan benyttes i navn!",
                            "Not valid characters in name, obs that apostrophe is not allowed in names!",
                            "Ogiltigt tãcken i namnet, obs at apostrof ej kann benyttes i namn!",
                            "Virheellinen tunniste nimessä, huomaa, että apostrofia ei voi käyttää nimessä!"};
    // Shown both for an apostrophe in the name and for an invalid club.
    return sprakMelding(sprak, MsgIcon::None, IngenTittel, t);
}

// The name field as typed, followed by the suffix; the beep goes first.
Melding finnesMelding(const QString& sprak, const QString& navn)
{
    static const LangText t{" finnes allerede i denne puljen!", " finnes allerede i denne puljen!",
                            " exists already in this group!", " finnes redan i denna grupp!",
                            " on jo olemassa tässä ryhmässä!!"};
    static const LangText tittel{" Innlegging av Lag ", " Innlegging av Hold ", " Registration of Team ",
                                 " Inlãggning av Lag ", " Joukkueiden liittäminen"};
    // The name is placed before the suffix as typed, untrimmed. Example: "Ørn" gives "Ørn finnes
    // allerede i denne puljen!".
    Melding m = sprakMelding(sprak, MsgIcon::Information, tittel, t, MsgButtons::Ok, navn);
    m.pip = true;
    return m;
}

Melding harResultaterMelding(const QString& sprak, const QString& navn)
{
    static const LangText t{"> HAR INNLAGT KAMPRESULTATER, DISSE MÅ FJERNES FØRST",
                            "> HAR INNLAGT KAMPRESULTATER, DISSE MÅ FJERNES FØRST",
                            "> has registered match results, these has to be deleted first",
                            "> HAR INNLAGDA MATCHRESULTAT, DESSA MÅSTE TAS BORT FÕRST",
                            "> ON KIINNITETTY MATCH-TULOKSET, NIIDEN ON PÄÄTTÄMISTÄ"};
    static const LangText tittel{"FJERNE LAG", "Ta bort et hold", "Remove a Team", "TA BORT ETT LAG",
                                 "TPOISTA LAINSÄÄDÄNTÖ"};
    // The "<" here and the ">" that opens the text put the name in angle brackets.
    Melding m = sprakMelding(sprak, MsgIcon::Information, tittel, t, MsgButtons::Ok, QStringLiteral("<") + navn);
    m.pip = true;
    return m;
}

Melding ikkeFunnetMelding()
{
    // This text is in Norwegian for every language.
    return {MsgIcon::None, QString(), QStringLiteral("Den angitte Kampen ikke funnet!!!")};
}

Melding ufullstendigMelding(const QString& sprak)
{
    // Only SprakEnglish gets the English text.
    return {MsgIcon::None, QString(),
            sprak == SprakEnglish ? QStringLiteral("Can not complete this change due to incomplete data!")
                                  : QStringLiteral("Kan ikke utføre endringen pga ufullstendige data!")};
}

Melding ingenEndringMelding(const QString& sprak)
{
    static const LangText t{
        "Ingen opsjoner for endringer er valgt eller tilstrekkelig data for å utføre endringen!",
        "Ingen opsjoner for endringer er valgt eller tilstrekkelig data for å utføre endringen!",
        "No options for changes are selected or unsufficient data to fulfill changes!",
        "Inga optioner fõr ãndringer ãr valda eller ofullstãndiga data fõr att utfõra ãndringen!",
        "Ei muutoksia valittuihin tai puutteellisiin tietoihin muutoksen tekemiseksi!"};
    return sprakMelding(sprak, MsgIcon::None, IngenTittel, t);
}

Melding slettKamperSporsmal(const QString& sprak, int pulje)
{
    // Finnish gets the English question; the title is always Norwegian.
    const bool engelsk = sprak == SprakEnglish || sprak == SprakFinnish;
    return {MsgIcon::Warning, QStringLiteral("Slette alle kampresultater i puljen"),
            (engelsk ? QStringLiteral("Do you really want to delete all matchresults in Group ")
                     : QStringLiteral("Ønsker du virkelig å slette alle kampresultatene i Pulje/Grupp "))
                + QString::number(pulje) + QLatin1Char('?'),
            MsgButtons::YesNo};
}

// The question before one result is taken back: the match, its score, and
// which of equal results it is: its number in the pool's results (the number
// the results grid shows) and its referee, when it has one.
Melding slettKampSporsmal(const QString& sprak, const Resultat& r, int nummer)
{
    static const LangText tittel{"Sletting av kamp", "Sletning af kamp", "Delete a match", "Radering av match",
                                 "Ottelun poistaminen"};
    static const LangText tekst{"Vil du virkelig slette kampen %1?", "Ønsker du virkelig at slette kampen %1?",
                                "Do you really want to delete the match %1?", "Vill du verkligen radera matchen %1?",
                                "Haluatko varmasti poistaa ottelun %1?"};
    static const LangText kampNr{"kamp nr %1", "kamp nr %1", "match no %1", "match nr %1", "ottelu nro %1"};
    static const LangText dommer{"dommer %1", "dommer %1", "referee %1", "domare %1", "tuomari %1"};
    // nummer is the result's 1-based place in the order from resultaterIPulje. A referee is added
    // only when its trimmed text is not empty.
    QString hvilken = kv::tekst(sprak, kampNr).arg(nummer);
    if (const QString d = r.dommerNr.isNull() ? QString() : r.dommerNr.toString().trimmed(); !d.isEmpty())
        hvilken += QStringLiteral(", ") + kv::tekst(sprak, dommer).arg(d);
    // Example: teams A and B, score 3-1, number 2, referee 5 give "A - B  3 - 1 (match no 2,
    // referee 5)" in English.
    const QString kamp = r.hLag.trimmed() + QStringLiteral(" - ") + r.bLag.trimmed() + QStringLiteral("  ")
        + QString::number(r.hPoeng) + QStringLiteral(" - ") + QString::number(r.bPoeng) + QStringLiteral(" (")
        + hvilken + QLatin1Char(')');
    return {MsgIcon::Question, kv::tekst(sprak, tittel), kv::tekst(sprak, tekst).arg(kamp), MsgButtons::YesNoDefaultNo};
}

Melding slettPuljeSporsmal(const QString& sprak, int pulje)
{
    const bool engelsk = sprak == SprakEnglish;
    return {MsgIcon::None, engelsk ? QStringLiteral("Erasing group") : QStringLiteral("Sletting av Pulje"),
            (engelsk ? QStringLiteral("Do you really want to delete all data in Group ")
                     : QStringLiteral("Vil du virkelig slette alle data i Pulje "))
                + QString::number(pulje) + QLatin1Char('?'),
            MsgButtons::YesNo};
}

Melding puljeResultaterSporsmal(const QString& sprak, int pulje)
{
    static const LangText foran{"Pulje ", "Pulje ", "Group ", "Grupp ", "Ryhmä "};
    static const LangText etter{" inneholder kampresultater - vil du fortsatt slette alt?",
                                " inneholder kampresultater - vil du fortsatt slette alt?",
                                " contains matchresults - do you want to continue to delete?",
                                " innehåller matchresultat - vill du fortsatt radera alt?",
                                " sisältää ottelun tulokset - haluatko silti poistaa kaiken?"};
    static const LangText tittel{"Sletting av Pulje", "Sletting av Pulje", "Delete a complete Group",
                                 "Radering av Grupp", "Ryhmän poistaminen"};
    // The table of the text after the number decides whether the question is shown. The pool
    // number is put in front only then.
    Melding m = sprakMelding(sprak, MsgIcon::None, tittel, etter, MsgButtons::YesNo);
    if (m.vises)
        m.tekst = *sprakTekst(sprak, foran, Chinese::None) + QString::number(pulje) + m.tekst;
    return m;
}

// The checks of a name to be stored that come before anything is looked up;
// says why and returns false when the name is refused.
bool navnGodtatt(const AppState& state, MessageService& msg, const QString& navn, const QString& klubb)
{
    // Any refusal other than an apostrophe or an invalid club gets the general message for that
    // answer.
    switch (const LagSvar svar = sjekkLagnavn(navn, klubb)) {
    case LagSvar::Lagt:
        return true;
    case LagSvar::Apostrof:
    case LagSvar::KlubbUgyldig:
        vis(msg, apostrofMelding(state.Sprak));
        return false;
    default:
        vis(msg, meldingLag(svar, state.Sprak, navn));
        return false;
    }
}

// Whether another team of the pool than the row utenom has the same name.
bool navnFinnes(const Database& db, int pulje, const QString& navn, qint64 utenom = -1)
{
    // Names are compared with sammeNavn, not plain equality. The default utenom of -1 is meant for
    // a name that has no row yet.
    for (const Row& r : db.query(QStringLiteral("SELECT rowid AS rad, Lag FROM SerieTabell WHERE Pulje=?"), {pulje}))
        if (r.toLong(u"rad") != utenom && sammeNavn(r.text(u"Lag"), navn))
            return true;
    return false;
}

Endringsutfall nyttNavn(AppState& state, MessageService& msg, const Endringsvalg& v)
{
    Database& db = state.db();
    const int pulje = state.AktivPulje;
    Endringsutfall ut;
    ut.avsluttet = true;
    const QString nytt = v.tekst.trimmed();
    const QString gammelt = v.gammeltNavn.trimmed();
    // The team is found by its number, taking the first row by rowid. Its stored name must still
    // match the old name.
    const auto rad = db.first(
        QStringLiteral("SELECT rowid AS rad, Lag, Kamper FROM SerieTabell WHERE Pulje=? AND Nr=? ORDER BY rowid"),
        {pulje, v.lagNr});
    // The list no longer shows what the table holds: nothing to change.
    if (!rad || rad->text(u"Lag").trimmed() != gammelt)
        return ut;
    // Results and participants name their team: two teams of one name would
    // share them.
    if (navnFinnes(db, pulje, nytt, rad->toLong(u"rad"))) {
        vis(msg, finnesMelding(state.Sprak, v.tekst));
        return ut;
    }
    // Read before the rename, because the results are renamed only for a team that has played.
    const bool harKamper = rad->toLong(u"Kamper") > 0;
    db.transaction([&] {
        // The name, the club and the participants' rows all change in one transaction, so they
        // never hold different names.
        db.exec(QStringLiteral("UPDATE SerieTabell SET Lag=?, Lag2=? WHERE rowid=?"),
                {nytt, v.klubb.trimmed(), rad->toLong(u"rad")});
        db.exec(QStringLiteral("UPDATE Deltakere SET Lag=? WHERE Pulje=? AND ") + sqlSammeNavn(u"Lag"),
                {nytt, pulje, gammelt});
        if (harKamper)
            Endre_Lagnavn_Resultater(state, gammelt, nytt);
    });
    emit state.tournament.teamsChanged(pulje);
    ut.tomTekst = ut.tomKlubb = true;
    return ut;
}

Endringsutfall leggTil(AppState& state, MessageService& msg, const Endringsvalg& v)
{
    Endringsutfall ut;
    ut.avsluttet = true;
    // The duplicate check uses the trimmed name; leggTilLag gets the text as typed.
    if (navnFinnes(state.db(), state.AktivPulje, v.tekst.trimmed())) {
        vis(msg, finnesMelding(state.Sprak, v.tekst));
        return ut;
    }
    const LagSvar svar = leggTilLag(state, state.db(), v.tekst, v.klubb);
    if (svar != LagSvar::Lagt) {
        vis(msg, meldingLag(svar, state.Sprak, v.tekst));
        return ut;
    }
    ut.tomTekst = true;
    return ut;
}

Endringsutfall taBort(AppState& state, MessageService& msg, const Endringsvalg& v)
{
    Database& db = state.db();
    const int pulje = state.AktivPulje;
    Endringsutfall ut;
    ut.avsluttet = true;
    const auto rad = db.first(
        QStringLiteral("SELECT rowid AS rad, Kamper FROM SerieTabell WHERE Pulje=? AND Nr=? ORDER BY rowid"),
        {pulje, v.lagNr});
    if (!rad)
        return ut;
    // Whether a team has results is told by its count of matches.
    if (rad->toLong(u"Kamper") > 0) {
        vis(msg, harResultaterMelding(state.Sprak, v.tekst.trimmed()));
        return ut;
    }
    db.transaction([&] {
        db.exec(QStringLiteral("DELETE FROM SerieTabell WHERE rowid=?"), {rad->toLong(u"rad")});
        // The pool's teams are renumbered in the same transaction as the delete.
        nummererLag(db, pulje);
    });
    emit state.tournament.teamsChanged(pulje);
    ut.tomTekst = ut.tomKlubb = ut.markering = true;
    return ut;
}

Endringsutfall slettKamp(AppState& state, MessageService& msg, const Endringsvalg& v)
{
    Database& db = state.db();
    const int pulje = state.AktivPulje;
    Endringsutfall ut;
    // The result is the row picked, by its identity: of two equal results
    // (the same teams and score by different referees) the one chosen goes.
    std::optional<Resultat> valgt;
    int nummer = 0;
    // With a resultatId of 0 nothing is searched, and the not-found message is shown.
    if (v.resultatId != 0)
        for (const Resultat& r : resultaterIPulje(db, pulje)) {
            ++nummer;
            if (r.id == v.resultatId) {
                valgt = r;
                break;
            }
        }
    if (!valgt) {
        ut.avsluttet = true;
        ut.tomTekst = true;
        vis(msg, ikkeFunnetMelding());
        return ut;
    }
    // No leaves everything as it is, the row still picked.
    if (vis(msg, slettKampSporsmal(state.Sprak, *valgt, nummer)) != MsgAnswer::Yes)
        return ut;
    ut.avsluttet = true;
    ut.tomTekst = true;
    // The result is taken back with its own messages; the head-to-head keys
    // then follow the results that remain.
    bool tattTilbake = false;
    db.transaction([&] {
        tattTilbake = Slett_Kampresultat(state, msg, valgt->id);
        if (tattTilbake)
            Sett_Innbyrdes_Sortering(db, pulje);
    });
    // The signal is emitted even when Slett_Kampresultat did not take the result back.
    emit state.tournament.teamsChanged(pulje);
    ut.resultater = true;
    ut.markering = tattTilbake;
    return ut;
}

Endringsutfall byttPlass(AppState& state, MessageService& msg, const Endringsvalg& v)
{
    Database& db = state.db();
    const int pulje = state.AktivPulje;
    Endringsutfall ut;
    ut.avsluttet = true;
    // The text must be "first, second", split at the first comma.
    const qsizetype komma = v.tekst.indexOf(QLatin1Char(','));
    if (komma < 0) {
        vis(msg, ufullstendigMelding(state.Sprak));
        return ut;
    }
    const QString forste = v.tekst.left(komma).trimmed();
    const QString andre = v.tekst.mid(komma + 1).trimmed();
    const Rows rader = db.query(QStringLiteral("SELECT rowid AS rad, Lag, Nr FROM SerieTabell WHERE Pulje=? ORDER BY rowid"),
                                {pulje});
    qint64 nr1 = 0, nr2 = 0;
    // Names are matched by exact trimmed text. When a name occurs twice, the last row's number
    // wins.
    for (const Row& r : rader) {
        const QString lag = r.text(u"Lag").trimmed();
        if (lag == forste)
            nr1 = r.toLong(u"Nr");
        if (lag == andre)
            nr2 = r.toLong(u"Nr");
    }
    if (nr1 <= 0 || nr2 <= 0) {
        vis(msg, ufullstendigMelding(state.Sprak));
        return ut;
    }
    // The numbers are swapped using the rows read before the transaction, so the first update does
    // not affect the second match. Example: A with Nr 3 and B with Nr 5 end with A 5 and B 3.
    db.transaction([&] {
        for (const Row& r : rader) {
            const QString lag = r.text(u"Lag").trimmed();
            const qint64 nr = r.toLong(u"Nr");
            if (lag == forste && nr == nr1)
                db.exec(QStringLiteral("UPDATE SerieTabell SET Nr=? WHERE rowid=?"), {nr2, r.toLong(u"rad")});
            else if (lag == andre && nr == nr2)
                db.exec(QStringLiteral("UPDATE SerieTabell SET Nr=? WHERE rowid=?"), {nr1, r.toLong(u"rad")});
        }
    });
    emit state.tournament.teamsChanged(pulje);
    return ut;
}

Endringsutfall slettAlleKamper(AppState& state, MessageService& msg)
{
    Database& db = state.db();
    const int pulje = state.AktivPulje;
    Endringsutfall ut;
    // Any answer other than Yes leaves the pool untouched.
    if (vis(msg, slettKamperSporsmal(state.Sprak, pulje)) != MsgAnswer::Yes)
        return ut;
    db.transaction([&] {
        // A result whose team is gone is reported and stays; the others go.
        for (const Resultat& r : resultaterIPulje(db, pulje))
            Slett_Kampresultat(state, msg, r.id);
        // The counters of every team in the pool are set to zero, even when a result stayed.
        db.exec(QStringLiteral("UPDATE SerieTabell SET Poeng=0, Kamper=0, Seire=0, Uavgjort=0, Tap=0, HPoeng=0, "
                               "BPoeng=0 WHERE Pulje=?"),
                {pulje});
        Sett_Innbyrdes_Sortering(db, pulje);
    });
    emit state.tournament.teamsChanged(pulje);
    emit state.tournament.resultsChanged(pulje);
    ut.tomTekst = ut.resultater = true;
    return ut;
}

Endringsutfall slettPulje(AppState& state, MessageService& msg)
{
    Database& db = state.db();
    const int pulje = state.AktivPulje;
    Endringsutfall ut;
    if (vis(msg, slettPuljeSporsmal(state.Sprak, pulje)) != MsgAnswer::Yes)
        return ut;
    bool slettResultater = false;
    // The second question is asked only when the pool has at least one result.
    if (db.first(QStringLiteral("SELECT 1 FROM Resultater WHERE Pulje=?"), {pulje})) {
        // A language without the second question keeps the Yes to the first.
        const Melding sporsmal = puljeResultaterSporsmal(state.Sprak, pulje);
        // A No to the second question keeps the results, but the teams and the pool settings are
        // still deleted and reset.
        slettResultater = !sporsmal.vises || vis(msg, sporsmal) == MsgAnswer::Yes;
    }
    db.transaction([&] {
        if (slettResultater)
            db.exec(QStringLiteral("DELETE FROM Resultater WHERE Pulje=?"), {pulje});
        db.exec(QStringLiteral("DELETE FROM SerieTabell WHERE Pulje=?"), {pulje});
        // The PuljeData row stays; only Klasse_T and Tie_Break are reset.
        db.exec(QStringLiteral("UPDATE PuljeData SET Klasse_T='SENIOR', Tie_Break=0 WHERE PuljeNr=?"), {pulje});
    });
    emit state.tournament.teamsChanged(pulje);
    emit state.tournament.resultsChanged(pulje);
    emit state.tournament.poolDataChanged(pulje);
    ut.avsluttet = ut.aktiver = ut.resultater = true;
    return ut;
}

} // namespace

Endringsutfall utforEndring(AppState& state, MessageService& msg, const Endringsvalg& v)
{
    // A name field of blanks alone is no data to change with.
    const bool harTekst = !v.tekst.trimmed().isEmpty();
    Endringsutfall ut;
    switch (v.type) {
    case Endringstype::NyttNavn:
    case Endringstype::LeggTilLag:
        // NyttNavn and LeggTilLag without text fall through to the no-change message below.
        if (!harTekst)
            break;
        if (!navnGodtatt(state, msg, v.tekst, v.klubb))
            return ut;
        ut = v.type == Endringstype::NyttNavn ? nyttNavn(state, msg, v) : leggTil(state, msg, v);
        break;
    case Endringstype::TaBortLag:
        if (harTekst)
            ut = taBort(state, msg, v);
        break;
    case Endringstype::SlettKamp:
        if (harTekst)
            ut = slettKamp(state, msg, v);
        break;
    case Endringstype::ByttPlass:
        if (harTekst)
            ut = byttPlass(state, msg, v);
        break;
    case Endringstype::SlettAlleKamper:
        // Its outcome goes straight back, so the SeriedataEndret step below is skipped.
        return slettAlleKamper(state, msg);
    case Endringstype::TypeOgKlasse:
        ut.avsluttet = true;
        break;
    case Endringstype::SlettPulje:
        ut = slettPulje(state, msg);
        break;
    case Endringstype::Ingen:
        break;
    }
    // Only a finished change marks the series data changed.
    if (ut.avsluttet) {
        state.SeriedataEndret = true;
        return ut;
    }
    // Every type from NyttNavn through ByttPlass in the enum's order is treated as needing text.
    const bool ingen = v.type == Endringstype::Ingen
        || (!harTekst && v.type >= Endringstype::NyttNavn && v.type <= Endringstype::ByttPlass);
    if (ingen)
        vis(msg, ingenEndringMelding(state.Sprak));
    return ut;
}

// ---- Type of game and class of the current pool ----

void velgTypeSpillEndring(AppState& state, const QString& typeSpill, const QString& klasse)
{
    Database& db = state.db();
    const int pulje = state.AktivPulje;
    db.transaction([&] {
        // Updates the pool's PuljeData row, or inserts one when it is missing. Points are
        // recalculated in the same transaction for the new game type.
        if (db.first(QStringLiteral("SELECT 1 FROM PuljeData WHERE PuljeNr=?"), {pulje}))
            db.exec(QStringLiteral("UPDATE PuljeData SET TypeSpill=? WHERE PuljeNr=?"), {typeSpill, pulje});
        else
            db.exec(QStringLiteral("INSERT INTO PuljeData (PuljeNr, TypeSpill) VALUES (?, ?)"), {pulje, typeSpill});
        beregnPoeng(state, pulje);
    });
    state.AktivTypeSpill = typeSpill;
    state.AktivKlasse = klasse;
    emit state.tournament.poolDataChanged(pulje);
    emit state.tournament.teamsChanged(pulje);
}

namespace {

QString forlatFelt(AppState& state, const QString& tekst, int lengde, const QString& sql)
{
    // Only text over the limit is cut and trimmed. Example: with 12, "JUNIOR ELITE A" is stored as
    // "JUNIOR ELITE"; shorter text is stored as it is.
    const QString lagres = tekst.size() > lengde ? tekst.left(lengde).trimmed() : tekst;
    const int endret = state.db().exec(sql, {lagres, state.AktivPulje});
    // Marked changed even when no PuljeData row was updated.
    state.SeriedataEndret = true;
    // The signal is emitted only when a row changed, so a pool without a PuljeData row sends none.
    if (endret > 0)
        emit state.tournament.poolDataChanged(state.AktivPulje);
    // The caller gets back the stored text, which may be shorter than the text typed.
    return lagres;
}

} // namespace

QString forlatTypeSpillEndring(AppState& state, const QString& typeSpill)
{
    // The game type is limited to 10 characters.
    return forlatFelt(state, typeSpill, 10, QStringLiteral("UPDATE PuljeData SET TypeSpill=? WHERE PuljeNr=?"));
}

QString forlatKlasseEndring(AppState& state, const QString& klasse)
{
    // The class is limited to 12 characters.
    return forlatFelt(state, klasse, 12, QStringLiteral("UPDATE PuljeData SET Klasse=? WHERE PuljeNr=?"));
}

} // namespace kv
