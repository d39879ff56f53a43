/*
 * Writes the cup rows and the converted series images back to files in the older record layouts.
 * Both save functions fix the extension of the stored name and make sure the folder ends in a
 * slash. They build the path from the stored name or from state.Filnavn, depending on
 * LagreUnderSammeNavn. The whole image is then written through skriv, which opens the file as
 * records and reports its own failures. The change marks and state.Filnavn are cleared only after
 * a successful write.
 */
#include "files/lagring.h"

#include "files/diskfeil.h"
#include "files/records.h"
#include "app/appstate.h"
#include "app/filenames.h"
#include "app/language.h"
#include "app/messageservice.h"

namespace kv {

namespace {

// The name cut before its first dot, with the extension put after it.
QString medEndelse(const QString& navn, const QString& endelse)
{
    // Everything from the first dot on is dropped, so "Cup.v2.old" with ".cup" gives "Cup.cup".
    const int dot = navn.indexOf(u'.');
    return (dot >= 0 ? navn.left(dot) : navn) + endelse;
}

QString medSkilletegn(const QString& katalog)
{
    // Adds the slash only when it is missing, so "/t" and "/t/" both give "/t/".
    return katalog.endsWith(u'/') ? katalog : katalog + u'/';
}

bool skriv(AppState& state, MessageService& msg, const QString& path, int postlengde, const QByteArray& bytes)
{
    auto fil = Apne_Fil(state, msg, path, Poster, postlengde);
    if (!fil)
        return false;
    // The file is closed whether or not the write succeeded.
    const bool ok = skrivFil(state, msg, *fil, bytes);
    fil->close();
    return ok;
}

void visIngenData(AppState& state, MessageService& msg)
{
    static const LangText t{"Inneholder ingen data\nTrykk OK for å fortsette",
                            "Indholder ingen data\nTrykk OK for å fortsette", "Contains no data\nClick OK to continue",
                            "Innehåller inga data\nTryck OK för att fortsätta",
                            "Ei sisällä tietoja\nJatka painamalla OK"};
    static const LangText tittel{"'Lagre Fil' ikke utført", "'Lagre Fil' ikke utført", "File not saved",
                                 "'Lagre Fil' inte utfört", "'Tallenna tiedosto' ei suoritettu"};
    msg.beep();
    // The beep sounds even when the language has no text to show.
    if (langOf(state.Sprak, Chinese::None) == Lang::Other)
        return;
    msg.show(MsgIcon::Information, tekst(state.Sprak, tittel), tekst(state.Sprak, t));
}

void visUgyldigNavn(AppState& state, MessageService& msg)
{
    static const LangText t{"Ugyldig filnavn, ingen lagring foretatt", nullptr, "Unvalid filename, file not saved",
                            "Ogiltigt filnamn, inga lagring utförd", "Virheellinen tiedostonimi, tallennusta ei tehty"};
    static const LangText tittel{"Mislykket lagring", "Mislykket lagring", "File Not Saved", "Mislyckat lagring",
                                 "Tallennus epäonnistui"};
    if (langOf(state.Sprak, Chinese::None) == Lang::Other)
        return;
    msg.show(MsgIcon::Information, tekst(state.Sprak, tittel), tekst(state.Sprak, t));
}

} // namespace

bool Lagre_Cupfil(AppState& state, MessageService& msg)
{
    FileState& f = state.files;
    // A row of the current round holds data when it is marked or names a team;
    // the cup windows name their teams without marking the rows.
    const int rad = state.cup.CupRundeFra;
    // CupRundeFra is used as a row index; a value outside 0 to AntallCupposter - 1 counts as no
    // data.
    const bool harData = rad >= 0 && rad < AntallCupposter
                         && (f.Cupposter[rad].Nr != 0 || !f.Cupposter[rad].HLag.trimmed().isEmpty());
    if (!harData) {
        msg.beep();
        msg.show(MsgIcon::Information, QString::fromUtf8("'Lagre Fil' ikke utført"),
                 QString::fromUtf8("Inneholder ingen data\nTrykk OK for å fortsette"));
        return false;
    }
    f.Cupfilnavn = medEndelse(f.Cupfilnavn.trimmed(), QStringLiteral(".cup"));
    state.Katalog = medSkilletegn(state.Katalog);
    // The stored cup name is used when LagreUnderSammeNavn is set; otherwise the name last chosen
    // in Filnavn is used.
    const QString path = state.Katalog + (f.LagreUnderSammeNavn ? f.Cupfilnavn : state.Filnavn);

    // Record 1 is the header. It is rewritten from the current state on each save, with the file
    // name and the tournament name fitted to 30 characters.
    CupPost& hode = f.Cupposter[1];
    hode.Nr = 1;
    hode.HPoeng = state.AntallCuplag;
    hode.HLag = fastBredde(f.Cupfilnavn, 30);
    hode.BLag = fastBredde(state.TurneringNavn, 30);
    if (!skriv(state, msg, path, CupfilPostlengde, skrivCupfil(f.Cupposter)))
        return false;
    state.Filnavn.clear();
    f.CupdataEndret = false;
    return true;
}

bool Lagre_Seriefil(AppState& state, MessageService& msg)
{
    FileState& f = state.files;
    const QString navn = f.Seriefilnavn.trimmed();
    // The name comes from the older file itself: it must not lead out of the folder.
    if (navn.toUpper() == QLatin1String("*.BCD") || !erTryggtFilnavn(navn)) {
        visUgyldigNavn(state, msg);
        return false;
    }
    if (!f.LagdataEndret) {
        visIngenData(state, msg);
        return false;
    }
    f.Seriefilnavn = medEndelse(navn, QStringLiteral(".bca"));
    state.Katalog = medSkilletegn(state.Katalog);
    QString path;
    if (f.LagreUnderSammeNavn) {
        path = state.Katalog + f.Seriefilnavn;
    } else {
        path = state.Katalog + state.Filnavn;
        // When not saving under the same name, the chosen name becomes the series name for later
        // saves.
        f.Seriefilnavn = state.Filnavn;
    }
    if (!skriv(state, msg, path, TurneringsfilPostlengde, skrivTurneringsfil(f.Lagposter, f.Kampposter)))
        return false;
    // Filnavn is cleared so that the next save does not reuse the name chosen for this one.
    state.Filnavn.clear();
    state.SeriedataEndret = false;
    return true;
}

} // namespace kv
