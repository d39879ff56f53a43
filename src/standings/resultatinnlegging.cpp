/*
 * Checks a typed match result against the current pool before it is stored, shows the message for
 * each refusal, and guards against storing a second result for a pair. sjekkResultat returns the
 * first failing reason, and visAvvisning turns that reason into a message taken from
 * state.resultatmeldinger or from built-in texts per language. An empty message text shows
 * nothing. lesPoengsum parses the scores, and tellSett counts volleyball sets, with visSettFeil
 * reporting its failures. nesteKampNr numbers a new result from the row count of the whole results
 * table.
 */
#include "standings/resultatinnlegging.h"

#include "database/database.h"
#include "app/appstate.h"
#include "app/language.h"
#include "app/messageservice.h"
#include "app/numtext.h"
#include "app/sammenligning.h"

namespace kv {

namespace {

// Reads every team of the active pool on each call; sjekkResultat calls it once for each side.
bool finnesIPulje(const AppState& state, const QString& lag)
{
    // Compared exactly: a name that differs in case or blanks is no team of the pool.
    for (const Row& r : state.db().query(QStringLiteral("SELECT Lag FROM SerieTabell WHERE Pulje=? ORDER BY rowid"),
                                         {state.AktivPulje}))
        if (r.text(u"Lag") == lag)
            return true;
    return false;
}

void vis(MessageService& msg, MsgIcon ikon, const QString& tittel, const QString& tekst)
{
    // An empty text, as in a language the messages were not filled for, shows nothing at all.
    if (!tekst.isEmpty())
        msg.show(ikon, tittel, tekst);
}

} // namespace

std::optional<int> lesPoengsum(QStringView tekst)
{
    qsizetype a = 0, b = tekst.size();
    // Only the blank character is trimmed; a tab or other white space is refused as a non-digit
    // below.
    while (a < b && tekst[a] == u' ')
        ++a;
    while (b > a && tekst[b - 1] == u' ')
        --b;
    if (a == b)
        return std::nullopt;
    int verdi = 0;
    for (qsizetype i = a; i < b; ++i) {
        const char16_t c = tekst[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // The range is checked after every digit, so a long string of digits stops early instead
        // of overflowing int: "32767" gives 32767, "32768" fails on its last digit, and "007"
        // gives 7.
        verdi = verdi * 10 + (c - u'0');
        if (verdi > 32767)
            return std::nullopt;
    }
    return verdi;
}

Avvisning sjekkResultat(const AppState& state, const Kampresultat& k, bool dommerKreves)
{
    // Checked in this order, a result with only empty team boxes reports IngenLag and never
    // reaches the pool look-up.
    if (k.hLag.isEmpty() && k.bLag.isEmpty())
        return Avvisning::IngenLag;
    if (k.hLag.isEmpty() || k.bLag.isEmpty())
        return Avvisning::KunEttLag;
    // Compared exactly, so "Lag A" and "lag a" count as two teams here and then fail the pool
    // check.
    if (k.hLag == k.bLag)
        return Avvisning::SammeLag;
    if (!finnesIPulje(state, k.hLag))
        return Avvisning::HjemmelagIkkeFunnet;
    if (!finnesIPulje(state, k.bLag))
        return Avvisning::BortelagIkkeFunnet;
    if (dommerKreves && !state.resultat.DommerValgt)
        return Avvisning::DommerMangler;
    // The scores are read before the tie-break rule compares them: text that
    // is no score must not pass as a draw of two zeros.
    const auto h = lesPoengsum(k.hPoeng), b = lesPoengsum(k.bPoeng);
    if (!h || !b)
        return Avvisning::UgyldigPoengsum;
    // The rule applies only when tie-break is active: 2-2 with neither tie-break box ticked is
    // refused, and 2-1 passes whatever the boxes say.
    if (state.TieBreakAktiv && *h == *b && !k.tbHjemme && !k.tbBorte)
        return Avvisning::TieBreakMangler;
    return Avvisning::Ingen;
}

void visAvvisning(const AppState& state, MessageService& msg, Avvisning a)
{
    const Resultatmeldinger& m = state.resultatmeldinger;
    const QString& tittel = m.MeldingTittelInnlegging;
    switch (a) {
    case Avvisning::Ingen:
        return;
    case Avvisning::IngenLag:
        vis(msg, MsgIcon::Warning, QString(), m.MeldingIngenLag);
        return;
    case Avvisning::KunEttLag:
        msg.beep();
        // Beeps even when the text is empty and no message follows.
        if (!m.MeldingKunEttLag.isEmpty())
            msg.show(MsgIcon::Question, tittel, m.MeldingKunEttLag + QStringLiteral(",\r\n") + m.MeldingProvIgjen);
        return;
    case Avvisning::SammeLag:
        msg.beep();
        vis(msg, MsgIcon::Question, tittel, m.MeldingSammeLag);
        return;
    case Avvisning::HjemmelagIkkeFunnet:
        vis(msg, MsgIcon::Question, tittel, m.MeldingHjemmelagIkkeFunnet);
        return;
    case Avvisning::BortelagIkkeFunnet:
        vis(msg, MsgIcon::Question, tittel, m.MeldingBortelagIkkeFunnet);
        return;
    case Avvisning::DommerMangler:
        msg.show(MsgIcon::Warning, QString(),
                 state.Sprak == QLatin1String("Norsk") ? QString::fromUtf8("OBS, du må velge DOMMER først!!!")
                                                       : QStringLiteral("OBS, you have to choose a referee first!!!"));
        return;
    case Avvisning::TieBreakMangler: {
        struct { Lang lang; const char* l1; const char* l2; const char* l3; } const tekster[] = {
            {Lang::Norsk, "OBS - Tie-Break skal avgjøre kampen!", "Marker vinner av Tie-Break til høyre",
             "Når du er klar - Trykk Legg inn Resultat - på nytt"},
            {Lang::English, "OBS - Tie-Break will decide the winner!", "Mark the winner of Tie-Break to the wright",
             "When done - Click Register Result - again"},
            {Lang::Dansk, "OBS - Tie-Break skal avgøre kampen!", "Marker vinner af Tie-Break til højre",
             "Når du er klar - Trykk Intast Resultater - igen"},
            {Lang::Svensk, "OBS - Tie-Break skall avgöra matchen!", "Marker vinnare av Tie-Break till höger",
             "När du är klar - Tryck Registrera Resultat - igen"},
            {Lang::Finnish, "HUOMAUTUS - Tie-Break päättää ottelun!", "Merkitse Tie-Break-voittaja oikealla",
             "Kun valmis - Paina Tallenna tulokset - uudelleen"},
        };
        // Each language appears once in the table, so at most one message shows; a language
        // outside the table shows nothing.
        const Lang l = langOf(state.Sprak, Chinese::TrailingBlank);
        for (const auto& t : tekster)
            if (t.lang == l)
                msg.show(MsgIcon::Warning, QString(),
                         QString::fromUtf8(t.l1) + QStringLiteral("\r\n") + QString::fromUtf8(t.l2)
                             + QStringLiteral("\n\n") + QString::fromUtf8(t.l3));
        return;
    }
    case Avvisning::UgyldigPoengsum:
        msg.show(MsgIcon::Warning, tittel, poengsumFeilTekst(state.Sprak));
        return;
    }
}

QString poengsumFeilTekst(const QString& sprak)
{
    return tekst(sprak, {"Resultatet må være et tall fra 0 til 32767!",
                         "Resultatet skal være et tal fra 0 til 32767!",
                         "The score must be a number from 0 to 32767!",
                         "Resultatet måste vara ett tal från 0 till 32767!",
                         "Tuloksen on oltava luku väliltä 0–32767!"});
}

std::optional<Resultat> lagretResultatForPar(const AppState& state, const Kampresultat& k)
{
    // Returns on the first match in resultaterIPulje's order; whether the names match is decided
    // by sammeNavn, not by exact comparison.
    for (const Resultat& r : resultaterIPulje(state.db(), state.AktivPulje))
        if ((sammeNavn(r.hLag, k.hLag) && sammeNavn(r.bLag, k.bLag))
            || (sammeNavn(r.hLag, k.bLag) && sammeNavn(r.bLag, k.hLag)))
            return r;
    return std::nullopt;
}

bool parKanLagres(const AppState& state, MessageService& msg, const Kampresultat& k)
{
    const std::optional<Resultat> r = lagretResultatForPar(state, k);
    if (!r)
        return true;
    // Shows the stored match in the form "A - B  3 - 1", with the team names trimmed.
    const QString kamp = r->hLag.trimmed() + QStringLiteral(" - ") + r->bLag.trimmed() + QStringLiteral("  ")
        + QString::number(r->hPoeng) + QStringLiteral(" - ") + QString::number(r->bPoeng);
    const QString sporsmal = tekst(state.Sprak,
                                   {"Resultatet %1 er allerede lagret i puljen.\r\n"
                                    "Vil du lagre enda en kamp mellom disse lagene?",
                                    "Resultatet %1 er allerede gemt i puljen.\r\n"
                                    "Vil du gemme endnu en kamp mellem disse hold?",
                                    "The result %1 is already stored in the group.\r\n"
                                    "Do you want to store another match between these teams?",
                                    "Resultatet %1 är redan sparat i gruppen.\r\n"
                                    "Vill du spara ännu en match mellan dessa lag?",
                                    "Tulos %1 on jo tallennettu ryhmään.\r\n"
                                    "Haluatko tallentaa vielä yhden ottelun näiden joukkueiden välillä?"})
                                 .arg(kamp);
    // Closing the box or answering No both give false, so nothing is stored unless the user
    // answers Yes.
    return msg.show(MsgIcon::Question, state.resultatmeldinger.MeldingTittelInnlegging, sporsmal,
                    MsgButtons::YesNoDefaultNo)
        == MsgAnswer::Yes;
}

QString ingenDommerTekst()
{
    return QStringLiteral("Ingen Dommer valgt!");
}

QString ulagretResultatTekst(const QString& sprak)
{
    return sprak == QLatin1String("Norsk")
        ? QStringLiteral("Det er angitt kampresultater som ikke er lagret, vil du fortsettte?")
        : QStringLiteral("There are match results that are not saved, do you want to continue?");
}

SettTelling tellSett(const SettResultat& s)
{
    SettTelling t;
    if (s.hLag.isEmpty() || s.bLag.isEmpty()) {
        t.feil = SettTelling::Feil::LagMangler;
        return t;
    }
    // Points of 0, of 99 or more, and text that Val reads as 0 all mark a set as not played.
    auto gyldig = [](double v) { return v > 0 && v < 99; };
    for (int i = 0; i < 5; ++i) {
        if (!gyldig(Val(s.hSett[i])))
            break;
        // antall only rises, so a later valid set counts the sets before it. Home 10,10,0 against
        // away 0,5 gives antall 2, and set 1 (10-0) counts as a home win in the sums.
        if (gyldig(Val(s.bSett[i])))
            t.antall = i + 1;
    }
    if (t.antall == 0) {
        t.feil = SettTelling::Feil::IngenSett;
        return t;
    }
    for (int i = 0; i < t.antall; ++i) {
        const double h = Val(s.hSett[i]), b = Val(s.bSett[i]);
        // A drawn set adds its points to both sums but counts as won by neither side.
        if (h > b)
            ++t.hjemme;
        else if (b > h)
            ++t.borte;
        t.hSum += h;
        t.bSum += b;
    }
    return t;
}

void visSettFeil(const AppState& state, MessageService& msg, SettTelling::Feil f)
{
    const Resultatmeldinger& m = state.resultatmeldinger;
    if (f == SettTelling::Feil::LagMangler)
        vis(msg, MsgIcon::Warning, QString(), m.MeldingLagIkkeKorrekt);
    else if (f == SettTelling::Feil::IngenSett)
        vis(msg, MsgIcon::Warning, QString(), m.MeldingIngenResultater);
}

int nesteKampNr(const AppState& state)
{
    // Counts the rows of every pool. After a deletion the count falls, so a number that is already
    // in use can be handed out again.
    return state.db().scalar(QStringLiteral("SELECT count(*) FROM Resultater")).toInt() + 1;
}

} // namespace kv
