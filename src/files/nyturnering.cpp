/*
 * Resets the program for a new tournament, taking the series or the cup path according to
 * state.Cupmodus. Each path first offers to save data marked as changed. It then asks for a yes to
 * go on, and only after that clears the in-memory state. Answering No to the save still leads on
 * to the confirmation. Answering No to the confirmation returns both flags false with nothing
 * reset.
 */
#include "files/nyturnering.h"

#include "files/lagring.h"
#include "app/appstate.h"
#include "app/language.h"
#include "app/messageservice.h"

namespace kv {

namespace {

NyTurneringUtfall nySerieturnering(AppState& state, MessageService& msg)
{
    FileState& f = state.files;
    // While the series file name is still just the pattern "*.bcd", both questions and the reset
    // are skipped and only the basic data window is asked for.
    if (f.Seriefilnavn.trimmed() == QLatin1String("*.bcd"))
        return {true, false};
    const QString& s = state.Sprak;
    if (state.SeriedataEndret) {
        // These static tables are built on the first call that finds changed data and are then
        // reused.
        static const LangText linje1{"Data er endret siden du sist lagret unna,", "Data er endret siden du sist gemte væk,",
                                     "Data is changed since last Save,",
                                     "Data har ändrats sedan du senast sparade data,",
                                     "Tiedot ovat muuttuneet viimeisimmän tallennuksesi jälkeen,"};
        static const LangText linje2{" skal fil <", " skal fil <", " shall the file <", " skall fil <", " arkistoida <"};
        static const LangText del3{"> oppdateres?", "> opdateres?", "> be updated?", "> uppdateras?", "> päivitetään?"};
        static const LangText tittel{"NY TURNERING", "NY TURNERING", "NEW TOURNAMENT", "NY TURNERING", "Uusi turnaus"};
        // Only trailing blanks are cut here, while the cup path trims both ends.
        QString navn = f.Seriefilnavn;
        while (navn.endsWith(u' '))
            navn.chop(1);
        msg.beep();
        if (msg.show(MsgIcon::Question, tekst(s, tittel),
                     tekst(s, linje1) + QLatin1Char('\n') + tekst(s, linje2) + navn + tekst(s, del3), MsgButtons::YesNo)
            == MsgAnswer::Yes) {
            // The save takes no name argument, so the trimmed name is put in state.Filnavn before
            // it is called.
            state.Filnavn = navn;
            Lagre_Seriefil(state, msg);
        }
    }
    static const LangText sporsmal{"Ønsker du å opprette ny turnering?", "Vil du opprette ny turnering?",
                                   "Do you want to create a new Tournament?", "Vill du opprätta en ny turnering?",
                                   "Haluatko luoda uuden turnauksen?"};
    static const LangText bekreft{"Klikk 'Ja (Yes)' for å bekrefte", "Klikk 'Ja (Yes)' for å bekrefte", "",
                                  "Klick 'Ja (Yes)' för att bekräfta", "Napsauta 'Kyllä' vahvistaaksesi"};
    static const LangText tittel{"Ny Turnering!!", "Ny Turnering!!", "New Tournament!!", "Ny Turnering!!",
                                 "Uusi turnaus!"};
    // This question is asked whether or not the save was made; a No returns {} so neither the
    // reset nor the basic data window follows.
    if (msg.show(MsgIcon::Question, tekst(s, tittel), tekst(s, sporsmal) + QLatin1Char('\n') + tekst(s, bekreft),
                 MsgButtons::YesNo)
        != MsgAnswer::Yes)
        return {};
    Sett_Standardverdier(state);
    return {true, false};
}

NyTurneringUtfall nyCupturnering(AppState& state, MessageService& msg)
{
    FileState& f = state.files;
    if (f.Cupfilnavn.trimmed() == QLatin1String("*.cup"))
        return {true, false};
    if (f.CupdataEndret) {
        msg.beep();
        // Unlike the series path, the cup questions are fixed Norwegian texts whatever state.Sprak
        // holds.
        if (msg.show(MsgIcon::Question, QStringLiteral("NY TURNERING / CupSpill"),
                     QStringLiteral("Data er endret siden du sist lagret unna,\n skal fil <") + f.Cupfilnavn.trimmed()
                         + QStringLiteral("> oppdateres?"),
                     MsgButtons::YesNo)
            == MsgAnswer::Yes) {
            state.Filnavn = f.Cupfilnavn.trimmed();
            // CupfilLagret is already set when Lagre_Cupfil begins.
            f.CupfilLagret = true;
            Lagre_Cupfil(state, msg);
        }
    }
    if (msg.show(MsgIcon::Question, QStringLiteral("Ny Turnering / Slette CUPLAG"),
                 QString::fromUtf8("SKAL ALLE GAMLE DATA SLETTES FRA LISTA ?\n\n  KLIKK 'JA' for å bekrefte!"),
                 MsgButtons::YesNo)
        != MsgAnswer::Yes)
        return {};
    // The second flag tells the caller that the cleared cup team list must be filled again.
    Nullstill_Cupdata(state);
    return {true, true};
}

} // namespace

NyTurneringUtfall Ny_Turnering(AppState& state, MessageService& msg)
{
    return state.Cupmodus ? nyCupturnering(state, msg) : nySerieturnering(state, msg);
}

} // namespace kv
