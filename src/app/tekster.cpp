/*
 * Fills the shared grid texts and result-entry messages for the current language, and picks the
 * leading words of a text. Each setter first checks the language with kjentSprak and leaves its
 * tables untouched for any other. Every text goes through tekst(), which shows the Norwegian text
 * where a language has none of its own. Hent_Forste_Ord and Hent_To_Forste_Ord both write
 * state.ForsteOrd, so the one that runs last leaves its result there.
 */
#include "app/tekster.h"

#include "app/appstate.h"
#include "app/language.h"

namespace kv {

QString linjeMedKolonner(int lengde, std::initializer_list<std::pair<int, const char*>> ord)
{
    // Starts from lengde blanks. replace() with the word's own length overwrites in place, so each
    // word lands at its position and the line keeps its length when every word fits. Where two
    // words overlap, the later one overwrites the earlier.
    QString linje(lengde, QLatin1Char(' '));
    for (const auto& [pos, o] : ord) {
        const QString w = QString::fromUtf8(o);
        linje.replace(pos, w.size(), w);
    }
    return linje;
}

namespace {

// The six values the text tables answer to; anything else leaves them as they are.
bool kjentSprak(const QString& sprak)
{
    return langOf(sprak, Chinese::TrailingBlank) != Lang::Other;
}

} // namespace

void Sett_Tabelltekster(AppState& state)
{
    Sett_Tabelltekster(state.tabelltekster, state.Sprak);
}

void Sett_Tabelltekster(Tabelltekster& t, const QString& sprak)
{
    // An unknown language returns before any assignment, so the table keeps what it had: the
    // member defaults, or the texts of the last language set.
    if (!kjentSprak(sprak))
        return;
    // The language itself decides only which heading lines are used; every other text goes through
    // v.
    const Lang l = langOf(sprak, Chinese::TrailingBlank);
    auto v = [&](const LangText& x) { return tekst(sprak, x, Chinese::TrailingBlank); };
    // These grid texts exist only in Norwegian and English, so Danish, Swedish and Finnish show
    // the Norwegian.
    t.TekstPuljeNr = v({"Pulje nr.", nullptr, "Group nr."});
    t.TekstKlasse = v({"Klasse", nullptr, "Class"});
    t.TekstSpillere = v({"Spillere", nullptr, "Players"});
    t.TekstLag = v({"Lag", nullptr, "Team"});
    t.TekstKamper = v({"Kamper", nullptr, "Matches"});
    t.TekstSeire = v({"Seire", nullptr, "Wins"});
    t.TekstUavgjort = v({"Uavgjort", nullptr, "Draws"});
    t.TekstTap = v({"Tap", nullptr, "Losses"});
    t.TekstPoeng = v({"Poeng", nullptr, "Points"});
    t.TekstTBS = v({"TB_S", nullptr, "TB_W"});
    t.TekstTBT = v({"TB_T", nullptr, "TB_L"});
    t.TekstPlussPoeng = v({"+P", nullptr, "+Score"});
    t.TekstMinusPoeng = v({"-P", nullptr, "-Score"});
    t.TekstInnleggingResultater = v({"Innlegging Kamp Resultater", nullptr, "Register Match Scores"});
    // The second entry title is always the same text as the first.
    t.TekstInnleggingResultater2 = t.TekstInnleggingResultater;
    t.TekstKampresultater = v({"Kampresultater", nullptr, "Match Results"});
    t.TekstVisKampresultater = v({"Vis Kamp Resultater", nullptr, "View Match Results"});
    t.TekstLeggInnResultater = v({"Legg inn Kamp Resultater   ", nullptr, "Register the Match Scores   "});
    t.TekstIndividuelt = v({"Individuelt spill", nullptr, "Individual"});
    t.TekstLagspill = v({"Lag spill", nullptr, "Team"});
    // The English headings have no referee column. The plain line is 118 wide and ends with
    // "Result" at 112 to 117; the others are 138 wide and end with "Dommer" at 132 to 137. Both
    // tie-break lines are 150 wide, with "Tie-Break" filling 141 to 149.
    if (l == Lang::English) {
        t.TekstResultatlinjeTB = linjeMedKolonner(150, {{4, "No."}, {12, "Home Team"}, {60, "Away Team"},
                                                        {112, "Result"}, {141, "Tie-Break"}});
        t.TekstResultatlinje = linjeMedKolonner(118, {{4, "No."}, {12, "Home Team"}, {60, "Away Team"},
                                                      {112, "Result"}});
    } else {
        t.TekstResultatlinjeTB = linjeMedKolonner(150, {{4, "Nr."}, {12, "Hjemmelag"}, {61, "Bortelag"},
                                                        {114, "Resultat"}, {132, "Dommer"}, {141, "Tie-Break"}});
        t.TekstResultatlinje = linjeMedKolonner(138, {{4, "Nr."}, {12, "Hjemmelag"}, {61, "Bortelag"},
                                                      {114, "Resultat"}, {132, "Dommer"}});
    }
}

void Sett_Resultatmeldinger(AppState& state)
{
    if (!kjentSprak(state.Sprak))
        return;
    auto& m = state.resultatmeldinger;
    auto v = [&](const LangText& x) { return tekst(state.Sprak, x, Chinese::TrailingBlank); };
    // Indents of ten and eleven blanks that start the second line of the two-line messages.
    const QString ti(10, QLatin1Char(' '));
    const QString elleve(11, QLatin1Char(' '));
    m.MeldingIngenResultater = v({"Ingen resultater er angitt!", "Ingen resultater er angivet!", "No results is given",
                                  "Inga resultat ãr angivna!", "Tuloksia ei määritetty!"});
    m.MeldingLagIkkeKorrekt = v({"Ett eller begge lagene er ikke korrekt angitt!",
                                 "Ett eller begge holdene er ikke korrekt angivet!",
                                 "One or no teams/players are not recognized!",
                                 "Ett eller båda lagen/spelare ãr inte korrekt angivna!",
                                 "Yhtä tai molempia joukkueita / pelaajia ei ole ilmoitettu oikein!"});
    m.MeldingKunEttLag = v({"Kun ett lag er angitt!", "Kun ett hold/spiller er angivet!", "Only one team/player is selected!",
                            "Bara ett lag/spelar är angivet!", "Vain yksi joukkue / pelaaja on listattu!"});
    m.MeldingProvIgjen = v({"Klikk OK og prøv igjen!", "Klikk OK og prøv igen!", "Click OK and try again!",
                            "Click OK och prova igen!", "Napsauta OK ja yritä uudelleen!"});
    // The same-team message breaks its line with CR LF, while the two not-found messages below use
    // a lone CR. Here the second part starts in lower case in Norwegian, Danish and Swedish,
    // whereas andreLinje starts in upper case.
    m.MeldingSammeLag = v({"Du har angitt samme lag 2 ganger,", "Du har angitt samme hold 2 ganger,",
                           "You have written the same team twice,", "Du har angivit samma lag 2 gånger,",
                           "Olet kirjoittanut samaan joukkueeseen kahdesti,"})
        + QStringLiteral("\r\n") + ti
        + v({"klikk OK og prøv igjen", "klikk OK og prøv igen", "Click OK and try again", "click OK och prova igen",
             "Napsauta OK ja yritä uudelleen"});
    const QString andreLinje = v({"Klikk OK og prøv igjen", "Klikk OK og prøv igen", "Click OK and try again",
                                  "click OK och prova igen", "Napsauta OK ja yritä uudelleen"});
    m.MeldingHjemmelagIkkeFunnet = v({"'Hjemmelag' ikke funnet i denne puljen,", "'Hjemmelag' ikke funnet i denne puljen,",
                                      "'Home Team' not found in this group,", "'Hemmalag' finns inte i denna grupp,",
                                      "'Kotijoukkue' ei kuulu tähän ryhmään,"})
        + QStringLiteral("\r") + ti + andreLinje;
    m.MeldingBortelagIkkeFunnet = v({"'Bortelag' ikke funnet i denne puljen,", "'Bortelag' ikke funnet i denne puljen,",
                                     "'Away Team' not found in this group,", "'Bortalag' finns inte i denna grupp,",
                                     "'Vierasjoukkue' ei ole tässä ryhmässä,"})
        + QStringLiteral("\r") + elleve + andreLinje;
    m.MeldingTittelInnlegging = v({"Innlegging Resultater!", "Indlegging Resultater!", "Register Scores!",
                                   "Registrering Resultat!", "Rekisteröintitulos!"});
    m.MeldingIngenLag = v({"Ingen lag er angitt!", "Ingen hold/spillere er angivet!", "No teams/players are selected!",
                           "Inga lag/spelare ãr angivna!", "Joukkueita / pelaajia ei ole luettelossa!"});
}

void Melding_Apne_Turnering(AppState& state)
{
    // The program has the refusal in Norwegian and English only; the other
    // Nordic languages show the Norwegian.
    state.TekstApneTurnering =
        tekst(state.Sprak, {"Du må åpne en Turnering først!", nullptr, "You have to open a Tournament first!"});
}

QString forsteOrd(const QString& tekst)
{
    // Only the space character ends a word, not a tab. A text that starts with a blank gives the
    // empty text; "Pulje nr. 3" gives "Pulje".
    const qsizetype i = tekst.indexOf(QLatin1Char(' '));
    return i < 0 ? tekst : tekst.left(i);
}

QString toForsteOrd(const QString& tekst)
{
    const qsizetype i = tekst.indexOf(QLatin1Char(' '));
    if (i < 0)
        return tekst;
    // The search for the second blank starts just after the first, so a text with a single blank
    // comes back whole. "Pulje nr." stays "Pulje nr.", while "Pulje nr. 3" gives "Pulje nr.".
    const qsizetype j = tekst.indexOf(QLatin1Char(' '), i + 1);
    return j < 0 ? tekst : tekst.left(j);
}

QString Hent_Forste_Ord(AppState& state, const QString& tekst)
{
    // Writes the shared field before returning it, which replaces whatever Hent_To_Forste_Ord left
    // there.
    state.ForsteOrd = forsteOrd(tekst);
    return state.ForsteOrd;
}

QString Hent_To_Forste_Ord(AppState& state, const QString& tekst)
{
    state.ForsteOrd = toForsteOrd(tekst);
    return state.ForsteOrd;
}

} // namespace kv
