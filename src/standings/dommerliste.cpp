/*
 * Builds the referee grid for a pool and finds the referee of a result by number, by name or from
 * a grid row. The pool's sport, as sport() gives it, picks a qualification column. gridKolonne
 * serves the grid (Boccia, Curling, Håndball), and oppslagsKolonne serves the look-ups and adds
 * football. An empty column adds no sport filter. Every look-up turns its rows into a
 * DommerOppslag through treff. The number look-ups also write the number into
 * state.resultat.DommerNr. Each sort flips resultat.DommerSorteringSynkende, so sorting the same
 * column again reverses it.
 */
#include "standings/dommerliste.h"

#include "database/database.h"
#include "app/appstate.h"
#include "app/language.h"
#include "app/numtext.h"
#include "app/sammenligning.h"
#include "standings/standings.h"

#include <algorithm>

namespace kv {

namespace {

const QString Boccia = QStringLiteral("BOCCIA");
const QString Curling = QStringLiteral("CURLING");
const QString Handball = QString::fromUtf8("HÅNDBALL");
const QString Fotball = QStringLiteral("FOTBALL");

// The pool's sport, by the program's one rule (sport()).
QString puljensSport(const Database& db, int pulje)
{
    // Only the first PuljeData row of the pool counts; a pool with no row gives sport() an empty
    // text.
    const auto r = db.first(QStringLiteral("SELECT TypeSpill FROM PuljeData WHERE PuljeNr=? ORDER BY rowid"), {pulje});
    return sport(r ? r->text(u"TypeSpill") : QString());
}

QString puljensSport(const AppState& state)
{
    return puljensSport(state.db(), state.AktivPulje);
}

// The qualification column of a sport (as sport() gives it) in the grid.
QString gridKolonne(const QString& typeSpill)
{
    // Any other sport, football included, has no grid column, so Fyll_Dommerliste lists nobody for
    // it.
    if (typeSpill == Boccia)
        return QStringLiteral("Dommer_Boccia");
    if (typeSpill == Curling)
        return QStringLiteral("Dommer_Curling");
    if (typeSpill == Handball)
        return QStringLiteral("Dommer_Handball");
    return {};
}

// The look-ups also know football referees; other types of game take any referee.
QString oppslagsKolonne(const QString& typeSpill)
{
    if (typeSpill == Fotball)
        return QStringLiteral("Dommer_Fotball");
    return gridKolonne(typeSpill);
}

// Gives " AND Dommer_Boccia <> 0" for "Dommer_Boccia", and an empty text for an empty column, so
// that the query then matches referees of any sport.
QString sportsVilkar(const QString& kolonne)
{
    // The column name comes from the fixed table above, never from input.
    return kolonne.isEmpty() ? QString() : QStringLiteral(" AND ") + kolonne + QStringLiteral(" <> 0");
}

DommerOppslag treff(const Rows& rader)
{
    DommerOppslag o;
    // Zero rows gives IkkeFunnet, never the default Ingenting, so the caller can tell "searched,
    // no match" apart from "did not search".
    if (rader.empty()) {
        o.utfall = DommerUtfall::IkkeFunnet;
        return o;
    }
    // Several rows: the last one stays.
    const Row& r = rader.back();
    o.utfall = DommerUtfall::Funnet;
    o.navn = r.text(u"Dommer_FNavn") + QLatin1Char(' ') + r.text(u"Dommer_ENavn");
    o.nr = r.text(u"DommerNR");
    return o;
}

// Skips blanks, tabs, signs and dots and lets the first other character decide: " -5" and ".3"
// give true, "x1" gives false, and a text of only skipped characters gives false.
bool begynnerMedTall(QStringView t)
{
    for (QChar c : t) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('+') || c == QLatin1Char('-')
            || c == QLatin1Char('.'))
            continue;
        return c.isDigit();
    }
    return false;
}

} // namespace

Dommerrad Sett_Dommerliste_Overskrift(const AppState& state, Dommerrad forrige)
{
    return Sett_Dommerliste_Overskrift(state.Sprak, state.AktivTypeSpill, forrige);
}

Dommerrad Sett_Dommerliste_Overskrift(const QString& sprak, const QString& typeSpill, Dommerrad forrige)
{
    struct Sprakrad { Lang lang; const char* ord; std::array<const char*, 4> sporter; const char* antall; };
    static const Sprakrad tabell[] = {
        {Lang::Norsk, "Dommer", {"CURLING", "BOCCIA", "FOTBALL", "HÅNDBALL"}, "Ant."},
        {Lang::Dansk, "Dommer", {"CURLING", "BOCCIA", "FOTBOLD", "HANDBOLD"}, "Ant."},
        {Lang::English, "Referee", {"CURLING", "BOCCIA", "FOOTBALL", "HANDBALL"}, "Numb."},
        {Lang::Svensk, "Domare", {"CURLING", "BOCCIA", "FOTBOLL", "HANDBOLL"}, "Ant."},
        {Lang::Finnish, "Erotuomarit", {"CURLING", "BOCCIA", "FOTBOLL", "HANDBOLL"}, "Ant."},
    };
    // The number heading is set even when the language has no row and the other two headings keep
    // their old text.
    forrige[0] = QStringLiteral("Nr.");
    const QString listet = sport(typeSpill);
    const Lang l = langOf(sprak, Chinese::None);
    for (const Sprakrad& s : tabell) {
        if (s.lang != l)
            continue;
        const QString ord = QString::fromUtf8(s.ord);
        forrige[1] = ord;
        // The sport is added in brackets only when sport() gives one of this language's four
        // names, for example "Dommer (BOCCIA)" in Norwegian.
        for (const char* navn : s.sporter)
            if (listet == QString::fromUtf8(navn))
                forrige[1] = ord + QStringLiteral(" (") + listet + QLatin1Char(')');
        forrige[2] = QString::fromUtf8(s.antall);
    }
    return forrige;
}

Dommerliste Fyll_Dommerliste(const Database& db, int pulje, const QString& sprak, const Dommerrad& forrigeOverskrift)
{
    const QString typeSpill = puljensSport(db, pulje);
    const QString kolonne = gridKolonne(typeSpill);
    Dommerliste d;
    Rows dommere;
    // With no grid column the query does not run, so the list stays empty and the count heading
    // below says 0.
    if (!kolonne.isEmpty())
        dommere = db.query(QStringLiteral("SELECT DommerNR, Dommer_FNavn, Dommer_ENavn FROM Dommere WHERE ") + kolonne
                           + QStringLiteral(" <> 0 ORDER BY DommerNR, rowid"));
    d.overskrift = Sett_Dommerliste_Overskrift(sprak, typeSpill, forrigeOverskrift);
    for (const Row& r : dommere) {
        const QString etternavn = r.text(u"Dommer_ENavn");
        // "Hansen" and "Per" become "Hansen, Per"; a row with an empty last name shows only the
        // first name.
        const QString navn = etternavn.isEmpty() ? r.text(u"Dommer_FNavn")
                                                 : etternavn + QStringLiteral(", ") + r.text(u"Dommer_FNavn");
        // The count covers results in every pool, not only this one. A row with no number counts 0
        // and skips the query.
        const int kamper = r.isNull(u"DommerNR")
            ? 0
            : db.scalar(QStringLiteral("SELECT count(*) FROM Resultater WHERE Dommer_Nr=?"), {r.toLong(u"DommerNR")})
                  .toInt();
        d.rader.push_back({r.text(u"DommerNR"), navn, QString::number(kamper)});
    }
    const QString sport = kolonne.isEmpty() ? QString() : typeSpill;
    const Lang l = langOf(sprak, Chinese::None);
    const char* apning = nullptr;
    const char* slutt = " stk)";
    switch (l) {
    case Lang::Norsk: case Lang::Dansk: apning = "Dommer ("; break;
    case Lang::English: apning = "Referee ("; slutt = " pcs.)"; break;
    case Lang::Svensk: apning = "Domare ("; break;
    case Lang::Finnish: apning = "Erotuomarit ("; break;
    default: break;
    }
    // This replaces the heading that Sett_Dommerliste_Overskrift set. Norwegian, Boccia and 3
    // referees give "Dommer (BOCCIA, 3 stk)". A language outside the switch keeps the earlier
    // heading.
    if (apning)
        d.overskrift[1] = QString::fromUtf8(apning) + sport + QStringLiteral(", ")
            + QString::number(d.rader.size()) + QString::fromUtf8(slutt);
    return d;
}

void sorterDommerliste(AppState& state, std::vector<Dommerrad>& rader, int kolonne)
{
    // Sorts in the direction opposite to the flag and then stores that direction. A flag of true
    // sorts ascending and leaves false, so the next sort runs descending.
    const bool stigende = !state.resultat.DommerSorteringSynkende;
    std::stable_sort(rader.begin(), rader.end(), [&](const Dommerrad& a, const Dommerrad& b) {
        if (kolonne == 1) {
            const int c = a[1].compare(b[1], Qt::CaseSensitive);
            return stigende ? c < 0 : c > 0;
        }
        // Columns 0 and 2 are compared by Val, so "10" sorts after "9", which a text comparison
        // would not do.
        const double x = Val(a[kolonne]), y = Val(b[kolonne]);
        return stigende ? x < y : x > y;
    });
    state.resultat.DommerSorteringSynkende = stigende;
}

DommerOppslag Hent_Dommer_Nummer(AppState& state, const QString& nummerTekst)
{
    const qint64 nr = lesHeltall(nummerTekst);
    // Zero or less: blank text or text that reads as a number gives Ingenting, and other text,
    // such as "abc", gives IkkeFunnet.
    if (nr <= 0) {
        DommerOppslag o;
        // A text that does not begin with a number names no referee.
        if (!nummerTekst.trimmed().isEmpty() && !begynnerMedTall(nummerTekst))
            o.utfall = DommerUtfall::IkkeFunnet;
        return o;
    }
    // Above 32767 the search is skipped, and DommerNr keeps its earlier value.
    if (nr > 32767)
        return {DommerUtfall::IkkeFunnet, {}, {}};
    state.resultat.DommerNr = int(nr);
    return treff(state.db().query(QStringLiteral("SELECT * FROM Dommere WHERE DommerNR=?")
                                      + sportsVilkar(oppslagsKolonne(puljensSport(state)))
                                      + QStringLiteral(" ORDER BY rowid"),
                                  {nr}));
}

DommerOppslag Hent_Dommer_Navn(AppState& state, const QString& navnTekst, const QString& nummerTekst)
{
    // A number in the number box takes priority, so a name search returns Ingenting and leaves the
    // choice to the number.
    if (Val(nummerTekst) > 0 || navnTekst.isEmpty())
        return {};
    const QString navn = navnTekst.trimmed();
    const qsizetype komma = navn.indexOf(QLatin1Char(','));
    const QString vilkar = sportsVilkar(oppslagsKolonne(puljensSport(state)));
    // Names reach the database as values; it compares them without regard to case.
    if (komma < 0)
        return treff(state.db().query(QStringLiteral("SELECT * FROM Dommere WHERE ") + norsk(u"Dommer_ENavn")
                                          + QStringLiteral("=?") + vilkar
                                          + QStringLiteral(" ORDER BY rowid"),
                                      {navn.toUpper()}));
    // "Hansen, Per" splits at the first comma into last name "HANSEN" and first name "PER". Text
    // after a second comma stays in the first name.
    return treff(state.db().query(QStringLiteral("SELECT * FROM Dommere WHERE ") + norsk(u"Dommer_ENavn")
                                      + QStringLiteral("=? AND ") + norsk(u"Dommer_FNavn") + QStringLiteral("=?")
                                      + vilkar + QStringLiteral(" ORDER BY rowid"),
                                  {navn.left(komma).trimmed().toUpper(), navn.mid(komma + 1).trimmed().toUpper()}));
}

DommerOppslag dommerFraListe(AppState& state, const QString& nummerCelle)
{
    const qint64 nr = lesHeltall(nummerCelle);
    // The number is stored even when no referee has it. No sport condition is added, so a referee
    // of another sport is also found.
    state.resultat.DommerNr = int(nr);
    DommerOppslag o = treff(state.db().query(QStringLiteral("SELECT * FROM Dommere WHERE DommerNR=? ORDER BY rowid"), {nr}));
    if (o.utfall == DommerUtfall::IkkeFunnet)
        o.utfall = DommerUtfall::Ingenting; // a click that finds nobody does nothing
    return o;
}

QString dommerIkkeFunnetTekst(const QString& sprak)
{
    // Every language except Norwegian gets the English text.
    return sprak == QLatin1String("Norsk") ? QStringLiteral("Denne dommer finnes ikke, velg en annen!!")
                                           : QStringLiteral("This referee cannot be found, choose an other one!!");
}

} // namespace kv
