/*
 * Turns an older tournament file into a new tournament database. Konverter_Gammel_Filversjon first
 * sorts the file by its extension. It then reads the whole file, offering a retry, and checks the
 * header's version and its pool and team counts. innholdFraTurneringsfil turns the record images
 * into NewDatabaseContent. The tournament header in the state takes the file's values only for
 * Opprett_Ny_Database and is put back if creation fails. After a successful creation the images
 * stay in state.files, where Lagre_Seriefil can write them back.
 */
#include "files/konvertering.h"

#include "database/database.h"
#include "app/tournamentfile.h"
#include "files/diskfeil.h"
#include "files/records.h"
#include "app/appstate.h"
#include "shell/konfig.h"
#include "app/language.h"
#include "app/messageservice.h"
#include "app/numtext.h"

#include <QFileInfo>

namespace kv {

namespace {

// Shows nothing when the language has no text; the version number read from the file is appended
// to the second line.
void visFeilVersjon(const AppState& state, MessageService& msg, int versjon)
{
    const Lang lang = langOf(state.Sprak, Chinese::None);
    if (lang == Lang::Other)
        return;
    static const LangText linje1{"UGYLDIG FILVERSJON,", nullptr, "Unvalid Fileversion,", "OGILTIG FILVERSION,",
                                 "VIRHEELLINEN TIEDOSTOVAIHTO,"};
    static const LangText linje2{"      FILVERSJON = ", nullptr, "      FILE VERSION = ", "      FILVERSION = ",
                                 "      tiedoston versio = "};
    static const LangText tittel{"FEIL FILVERSJON", "FORKERT FILVERSJON", "UNVALID FILE VERSION", "FEL FILVERSION",
                                 "VIRHEEN TIEDOSTOVAIHTO"};
    msg.show(MsgIcon::Information, tekst(state.Sprak, tittel, Chinese::None),
             tekst(state.Sprak, linje1, Chinese::None) + QLatin1Char('\n') + tekst(state.Sprak, linje2, Chinese::None)
                 + Str(versjon));
}

void visUkjentVersjon(const AppState& state, MessageService& msg)
{
    const Lang lang = langOf(state.Sprak, Chinese::TrailingBlank);
    if (lang == Lang::Other)
        return;
    static const LangText t{"UKjent Filversjon", "UKendt Filversjon", "UKjent Filversjon", "Okänt Filversion",
                            "Tuntematon tiedostoversio"};
    static const LangText tittel{"FORKERT FILVERSJON", "FEJL FILVERSJON", "WRONG FILE VERSION", "FEL FILVERSION",
                                 "VIRHEEN TIEDOSTOVAIHTO"};
    msg.show(MsgIcon::Information, tekst(state.Sprak, tittel), tekst(state.Sprak, t));
}

bool endelse(const QString& path, QLatin1String ext)
{
    // Compares the last four characters in upper case, so "Cup.bca" matches ".BCA" but "Cup.bcax"
    // does not; ext must be given in upper case.
    return path.right(4).toUpper() == ext;
}

// The spare part of a record as one text: the trimmed class part followed by
// the trimmed type part (the court lists are kept this way).
QString reservedel(const LagPost& p)
{
    return p.Klasse.trimmed() + p.TypeSpill.trimmed();
}

} // namespace

NewDatabaseContent innholdFraTurneringsfil(const Turneringsbilde& b, int puljer, int lag)
{
    NewDatabaseContent c;
    // Record 1 is the header. Its Tap field carries the points for a win, which later chooses
    // between 3 and 2.
    const LagPost& hode = b.Lagposter[1];
    c.toTrePoeng = hode.Tap;
    // Records 480.. hold the times for every pool, in the schema's order of the time fields.
    static const int tidPost[16] = {490, 491, 492, 493, 480, 481, 482, 483,
                                    495, 496, 497, 498, 485, 486, 487, 488};
    for (int p = 1; p <= puljer; ++p) {
        // Pool p keeps its teams from record 15 * p onward. With 3 teams, pool 2 uses records 30
        // to 32. Rows with a blank team name are skipped.
        for (int r = 15 * p; r <= 15 * p + lag - 1; ++r) {
            const LagPost& l = b.Lagposter[r];
            if (l.Lag.trimmed().isEmpty())
                continue;
            c.teams.push_back({p, l.Nr, l.Lag, l.Kamper, l.Seire, l.Uavgjort, l.Tap, l.HPoeng, l.BPoeng, l.Poeng});
        }
        NewDatabaseContent::Pool pool;
        pool.puljeNr = p;
        // The pool's class and type come from record p, and its two court lists from records p +
        // 30 and p + 50.
        pool.klasse = b.Lagposter[p].Klasse;
        pool.typeSpill = b.Lagposter[p].TypeSpill;
        pool.baner1 = reservedel(b.Lagposter[p + 30]);
        pool.baner2 = reservedel(b.Lagposter[p + 50]);
        for (int i = 0; i < 16; ++i)
            pool.tider[i] = b.Lagposter[tidPost[i]].TypeSpill.left(6);
        c.pools.push_back(pool);
    }
    // Match record 0 is not used. A record with no home team is empty and skipped; otherwise k
    // becomes the match's number.
    for (int k = 1; k < AntallKampposter; ++k) {
        const KampPost& m = b.Kampposter[k];
        if (m.HLag.trimmed().isEmpty())
            continue;
        c.results.push_back({k, m.Pulje, m.HLag, m.BLag, m.HPoeng, m.BPoeng});
    }
    return c;
}

KonverterResultat Konverter_Gammel_Filversjon(AppState& state, MessageService& msg)
{
    KonverterResultat res;
    const QString path = state.Katalog + state.Filnavn;
    // Filnavn now holds the full path; only a successful conversion clears it.
    state.Filnavn = path;

    if (!endelse(path, QLatin1String(".BCA"))) {
        if (!endelse(path, QLatin1String(".BCD"))) {
            visUkjentVersjon(state, msg);
            return res;
        }
        res.utfall = Konvertering::Database;
        res.databasefil = path;
        return res;
    }

    // Swaps the last three characters, so "/t/Cup.BCA" gives "/t/Cup.BCD".
    const QString databasefil = path.left(path.size() - 3) + QStringLiteral("BCD");

    // The file is only read: a missing one is reported, never made.
    Turneringsbilde bilde;
    // Each pass reopens and rereads the file, so a retry after the end-of-file message sees the
    // file as it is at that moment.
    for (;;) {
        auto fil = Apne_Fil(state, msg, path, LeseTekst, TurneringsfilPostlengde);
        if (!fil)
            return res;
        const std::optional<QByteArray> bytes =
            lesFil(state, msg, *fil, qint64(TurneringsfilPoster) * TurneringsfilPostlengde + 1);
        fil->close();
        if (!bytes)
            return res;
        // The version check runs only on a complete header record; a shorter file goes on to the
        // end-of-file message.
        if (bytes->size() >= TurneringsfilPostlengde) {
            const LagPost hode = lesLagPost(bytes->constData());
            if (hode.Nr != 1) {
                visFeilVersjon(state, msg, hode.Nr);
                return res;
            }
        }
        if (auto b = lesTurneringsfil(*bytes)) {
            bilde = std::move(*b);
            break;
        }
        // A short or long file: the end-of-file message, and another try on request.
        if (Vis_Filfeil(state, msg, 62) != ProvIgjen)
            return res;
    }

    const LagPost& hode = bilde.Lagposter[1];
    // The header reuses its count fields: Kamper holds the number of pools and Seire the number of
    // teams per pool.
    const int puljer = hode.Kamper;
    const int lag = hode.Seire;
    // More pools or teams than the records hold.
    if (puljer < 0 || puljer > 32 || lag < 0 || (puljer > 0 && 15 * puljer + lag - 1 > 500)) {
        // With 32 pools of 20 teams, the last team record is 15 * 32 + 19 = 499, which passes. 22
        // teams would need record 501 and are refused.
        msg.show(MsgIcon::Critical, QStringLiteral("Feil ved opprettelse av ny database"),
                 QString::fromUtf8("Filen har flere puljer eller lag enn filformatet rommer (%1 puljer, %2 lag).")
                     .arg(puljer)
                     .arg(lag));
        return res;
    }

    NewDatabaseContent innhold = innholdFraTurneringsfil(bilde, puljer, lag);
    // The number of pools, so that the tournament shows them when opened again.
    innhold.puljer = puljer;

    // The creation writes the header from the state; the tournament of before
    // gets its own back when the creation fails.
    const QString navn = state.TurneringNavn, dato = state.TurneringDato, sted = state.TurneringSted;
    // AktivPulje is not set here, but it is put back with the rest on failure.
    const int antallPuljer = state.AntallPuljer, aktivPulje = state.AktivPulje;
    state.TurneringNavn = hode.Lag;
    // Records 499 and 498 hold the date and the place in their team-name field.
    state.TurneringDato = bilde.Lagposter[499].Lag;
    state.TurneringSted = bilde.Lagposter[498].Lag;
    state.AntallPuljer = puljer;
    if (Opprett_Ny_Database(state, msg, databasefil, &innhold) != CreateResult::Created) {
        state.TurneringNavn = navn;
        state.TurneringDato = dato;
        state.TurneringSted = sted;
        state.AntallPuljer = antallPuljer;
        state.AktivPulje = aktivPulje;
        return res;
    }
    FileState& f = state.files;
    // Kept so that Lagre_Seriefil can write the images back in the older layout; setting
    // LagdataEndret lets that save go ahead.
    f.Lagposter = bilde.Lagposter;
    f.Kampposter = bilde.Kampposter;
    // Record 2 holds the name the series is saved under by Lagre_Seriefil.
    f.Seriefilnavn = bilde.Lagposter[2].Lag;
    f.AntallLag = lag;
    f.LagdataEndret = true;
    state.SeriedataEndret = false;
    state.Filnavn.clear();
    state.SeierPoengEndret = false;
    state.Databasetittel = QFileInfo(databasefil).fileName();
    // The points for a win follow the file, as if chosen in the configuration window.
    velgPoengForSeier(state, innhold.toTrePoeng == 3 ? 3 : 2);

    res.utfall = Konvertering::Konvertert;
    res.databasefil = databasefil;
    return res;
}

} // namespace kv
