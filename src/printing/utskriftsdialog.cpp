/*
 * Holds the print dialog's captions and pool labels for each language, and the input rules for its
 * landscape size box. Every lookup first maps the language setting through dialogspraak. A
 * language with no entry gets an empty or absent result, which the window reads as leaving its
 * text as it is.
 */
#include "printing/utskriftsdialog.h"

#include "app/language.h"
#include "app/numtext.h"
#include "printing/sideoppsett.h"

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

// Uses Chinese::Both, the same argument utskriftstekster passes to velgTabell.
Lang dialogspraak(const QString& sprak)
{
    return langOf(sprak, Chinese::Both);
}

} // namespace

const Utskriftstekster& utskriftsteksterStart()
{
    static const Utskriftstekster t{"UTSKRIFT ",         "Printer opsjoner", "Portrett",
                                    "Landskap",          "Opsjoner",         "1 pulje pr ark",
                                    "Flere puljer pr ark", "Start Utskrift", "Avbryt",
                                    "Alle Puljer",       "Resultat-tabeller", "Kamp-resultater",
                                    "Resultat-tabell + kampres./pulje"};
    return t;
}

// The tables are function statics, so a returned pointer stays valid for the program's run;
// velgTabell chooses among them, and the Norwegian table fills two of its slots.
const Utskriftstekster* utskriftstekster(const QString& sprak)
{
    static const Utskriftstekster no{"Utskrift",          "Printer opsjoner",  "Portrett",
                                     "Landskap",          "Opsjoner",          "1 pulje pr. ark",
                                     " Flere puljer pr. ark", "Start Utskrift", "Avbryt",
                                     "Alle puljer",       "Resultat tabeller", "Kampresultater",
                                     "Resultatabeller + kampres/pulje"};
    static const Utskriftstekster en{"Printed Report",    "Printer options",   "Portrait",
                                     "Landscape",         "Options",           "1 group pr. page",
                                     " Several groups pr. page", "Start Print", "Exit",
                                     "All groups",        "Results",           "Matchresults",
                                     "Results + matchres/group"};
    static const Utskriftstekster sv{"Utskrift",          "Printer optioner",  "Portrett",
                                     "Landskap",          "Optioner",          "1 grupp pr. ark",
                                     " Flera grupper pr. ark", "Starta Utskrift", "Avbryt",
                                     "Alla grupper",      "Resultat tabeller", "Matchresultat",
                                     "Resultatabeller + matchres/grupp"};
    static const Utskriftstekster fi{"Painatus",          "Tulostimen vaihtoehdot", "Muotokuva",
                                     "Maisema",           "Päällystys vaihtoehtoja", "1 ryhmä per arkki",
                                     " Useita ryhmiä per", "Aloita tulostus",  "Peruuttaa",
                                     "Kaikki ryhmät",     "Tulostaulukot",     "Ottelu tulokset",
                                     "Tulostaulukot + tulitikut/ryhmä"};
    return velgTabell(sprak, no, no, en, sv, fi, Chinese::Both);
}

// Norsk and Dansk share the Norwegian labels; Lang::Other gets none, so aktiver leaves the texts
// as they are.
std::optional<Puljeetiketter> aktiveringsetiketter(const QString& sprak)
{
    switch (dialogspraak(sprak)) {
    case Lang::Norsk:
    case Lang::Dansk: return Puljeetiketter{QStringLiteral("FRA PULJE : "), QStringLiteral("TIL PULJE   : ")};
    case Lang::English: return Puljeetiketter{QStringLiteral("From group : "), QStringLiteral("Till group   : ")};
    case Lang::Svensk: return Puljeetiketter{QStringLiteral("Från grupp : "), QStringLiteral("Till grupp   : ")};
    case Lang::Finnish: return Puljeetiketter{QStringLiteral("Ryhmästä : "), QStringLiteral("Ryhmitellä   : ")};
    case Lang::Other: break;
    }
    return std::nullopt;
}

// The vertical pair has only Norwegian capitals, for Norsk, and English capitals for every other
// language, Lang::Other included. For Lang::Other the horizontal pair's labels are both empty, so
// pilEndret writes nothing.
Puljeetiketter endringsetiketter(const QString& sprak, bool vertikal)
{
    const Lang l = dialogspraak(sprak);
    if (vertikal) {
        if (l == Lang::Norsk)
            return {QStringLiteral("FRA PULJE : "), QStringLiteral("TIL PULJE   : ")};
        return {QStringLiteral("FROM GROUP : "), QStringLiteral("TILL GROUP   : ")};
    }
    switch (l) {
    case Lang::Norsk: return {QStringLiteral("FRA PULJE : "), QStringLiteral("TIL PULJE : ")};
    case Lang::Dansk: return {QStringLiteral("FRA PULJE : "), QStringLiteral("F PULJE : ")};
    case Lang::English: return {QStringLiteral("From group : "), QStringLiteral("To group : ")};
    case Lang::Svensk: return {QStringLiteral("Från grupp : "), QStringLiteral("Till grupp : ")};
    case Lang::Finnish: return {QStringLiteral("Ryhmästä : "), QStringLiteral("Ryhmitellä : ")};
    case Lang::Other: break;
    }
    return {};
}

// Lang::Other gives an empty word, which visSkrifttekst ignores.
QString liggendeOrd(const QString& sprak)
{
    switch (dialogspraak(sprak)) {
    case Lang::Norsk:
    case Lang::Dansk:
    case Lang::Svensk: return QStringLiteral("Landskap");
    case Lang::English: return QStringLiteral("Landscape");
    case Lang::Finnish: return QStringLiteral("Maisema");
    case Lang::Other: break;
    }
    return {};
}

QString staendeOrd(const QString& sprak)
{
    switch (dialogspraak(sprak)) {
    case Lang::Norsk:
    case Lang::Dansk: return QStringLiteral("Portrett");
    case Lang::English: return QStringLiteral("Portrait");
    case Lang::Svensk: return QStringLiteral("Porträtt");
    case Lang::Finnish: return QStringLiteral("Muotokuva");
    case Lang::Other: break;
    }
    return {};
}

// The text is trimmed only to read the number; a valid text is returned as typed. "abc" gives an
// empty text and size 0. "20" gives "12" and 12. " 8 " stays " 8 " with size 8. For "-40000" the
// size is held at -32768 before avrund.
Storrelsesvalg skriftstorrelseEndret(const QString& tekst)
{
    bool tall = false;
    const double verdi = tekst.trimmed().toDouble(&tall);
    if (!tall || std::isnan(verdi))
        return {};
    if (verdi >= 14)
        return {QStringLiteral("12"), 12};
    return {tekst, int(avrund(std::max(verdi, -32768.0)))};
}

// Text that Val reads below 10 becomes "10"; any other text is returned unchanged.
QString skriftstorrelseForlatt(const QString& tekst)
{
    return Val(tekst) < 10 ? QStringLiteral("10") : tekst;
}

} // namespace kv
