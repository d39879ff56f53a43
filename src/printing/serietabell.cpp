/*
 * Prints the standings and the match results of series pools onto a Canvas. Print_SerieTabell runs
 * a Serietabell, whose skriv first sets the page up and copies the left margin and alignment width
 * into AppState. For each pool it then prints the tournament name (unless the pool continues a
 * page), a pool heading, the column headings and one row per standings row, optionally followed by
 * that pool's results, and then chooses between a new page and following on. Every column sits at
 * a multiple of a unit of one twelfth of the page width, shifted by the left margin or pulled left
 * by the alignment width. Both entry points show the localized printer message on a PrinterError
 * and end the document; any other exception also ends the document and is then rethrown.
 */
#include "printing/serietabell.h"

#include "app/appstate.h"
#include "app/language.h"
#include "app/messageservice.h"
#include "printing/canvas.h"
#include "printing/printererror.h"
#include "printing/sideoppsett.h"
#include "standings/serietabellvisning.h"
#include "standings/standings.h"

#include <array>

namespace kv {

namespace {

using End = Canvas::End;

// The language of the printed texts: the five have their own, every other
// value ("Chinese" with or without its blank among them) reads English.
Lang utskriftsspraak(const QString& sprak)
{
    const Lang l = langOf(sprak, Chinese::Both);
    return l == Lang::Other ? Lang::English : l;
}

// Positions are worked out in double precision and set as single precision.
void settX(Canvas& c, double x)
{
    c.setX(static_cast<float>(x));
}

// Ends the document after an error that is not the printer's; a fault of the
// printer while it ends is reported as such.
void avsluttEtterFeil(Canvas& c, MessageService& msg, const QString& sprak)
{
    try {
        c.endDocument();
    } catch (const PrinterError&) {
        msg.show(MsgIcon::None, QString(), skriverfeilTekst(sprak));
    }
}

// A text field that holds a number above 0.
bool tallOverNull(const QString& t)
{
    bool ok = false;
    const double d = t.trimmed().toDouble(&ok);
    return ok && d > 0;
}

// The pool's class text, whether it is a pool of single players, and whether its heading gets the
// tie-break column.
struct Puljedata {
    QString klasse;
    bool individuell = false;
    bool tieBreak = false;
};

Puljedata lesPuljedata(const Database& db, int pulje)
{
    // When several rows exist for the pool, ORDER BY rowid makes the first stored one the row that
    // is read.
    const Row r = db.one(QStringLiteral("SELECT * FROM PuljeData WHERE PuljeNr=? ORDER BY rowid"), {pulje});
    // Only an Opsjon of exactly "Individuelt" makes the pool individual; any other value is read
    // as a team pool.
    return {r.text(u"Klasse"), r.text(u"Opsjon") == QLatin1String("Individuelt"), r.yes(u"Tie_Break")};
}

// ---- Standings ----

struct Kolonnetekster {
    const char* lag;
    const char* kamper;
    const char* seire;
    const char* uavgjort;
    const char* tap;
    const char* ballpoeng;
    const char* poeng;
    const char* tieBreak;
};

// Picks the heading words by language, by individual or team pool, and by orientation. Norsk and
// Svensk ignore the orientation. Dansk changes it only for a team's draws, and Finnish only for an
// individual pool. The individual tie-break heading carries a trailing blank.
Kolonnetekster kolonnetekster(Lang sprak, bool individuell, bool liggende)
{
    switch (sprak) {
    case Lang::Norsk:
        return individuell ? Kolonnetekster{"Spiller", "Kamper", "Seire", "Uavgj.", "Tap", "BallPoeng", "Poeng", "TB_S / T "}
                           : Kolonnetekster{"Lag", "Kamper", "Seire", "Uavgj.", "Tap", "BallPoeng", "Poeng", "TB_S / T"};
    case Lang::Dansk:
        if (individuell)
            return {"Spiller", "Kamper", "Sejre", "Uavgj.", "Tap", "BallPoeng", "Poeng", "TB_S / T "};
        return {"Hold", "Kamper", "Sejre", liggende ? "Uafgj." : "Uavgj.", "Tap", "BallPoeng", "Poeng", "TB_S / T"};
    case Lang::Svensk:
        return individuell
            ? Kolonnetekster{"Spelare", "Matcher", "Sägrar", "Oavgj.", "Tap", "BallPoäng", "Poäng", "TB_S / T "}
            : Kolonnetekster{"Lag", "Matcher", "Sägrar", "Oavgj.", "Tap", "BallPoäng", "Poäng", "TB_S / T"};
    case Lang::Finnish:
        if (individuell)
            return {"Pelaaja", "Ottelut", liggende ? "Voittoa" : "Voittaa", liggende ? "piirtää" : "Piirtää",
                    "Tapio", "Pisteet", "Pistettä", "TB_V / T "};
        return {"Tiimi", "Ottelut", "Voittaa", "Piirtää", "Tapio", "Pisteet", "Pistettä", "TB_V / T"};
    default:
        break;
    }
    // English and every language without a case above come here; the landscape texts are shorter,
    // for example "Score" in place of "BallPoints".
    const char* lag = individuell ? "Player" : "Team";
    const char* tb = individuell ? "TB_W / L " : "TB_W / L";
    if (liggende)
        return {lag, "Matches", "Vict.", "Draw", "Loss", "Score", "Points", tb};
    return {lag, "Matches", "Vict.", "Draws", "Losses", "BallPoints", "Points", tb};
}

struct Puljeoverskrift {
    const char* foran;
    const char* etter;
};

// The text before the pool number and the text between the number and the class. Norsk and Dansk
// share one pair.
Puljeoverskrift puljeoverskrift(Lang sprak)
{
    switch (sprak) {
    case Lang::Norsk:
    case Lang::Dansk: return {"PULJE : ", "           Klasse : "};
    case Lang::Svensk: return {"GRUPP  : ", "           Klass : "};
    case Lang::Finnish: return {"Ryhmä  : ", "           Luokka : "};
    default: return {"GROUP : ", "           Class  : "};
    }
}

// Prints one run of standings. m_m is filled by skriv through Sett_Sideoppsett, so tittel,
// kolonneoverskrift and rad may run only after skriv has started.
class Serietabell {
public:
    // The print language is fixed here from state.Sprak and is not read again during the run.
    Serietabell(AppState& state, MessageService& msg, const Utskriftsvalg& v, Canvas& c)
        : m_state(state), m_msg(msg), m_v(v), m_c(c), m_sprak(utskriftsspraak(state.Sprak))
    {
    }

    void skriv(int fra, int til);

private:
    // The column unit is the page width / 12, rounded; a page width of 11906 twips gives 992. It
    // is measured at each call, so it follows the orientation the set-up chose.
    double u() const { return double(avrund(m_c.pageWidth() / 12)); }
    bool liggende() const { return m_v.Liggende; }
    void tittel();
    void kolonneoverskrift(Canvas& c, const Puljedata& pd) const;
    void rad(const TabellRad& r, int plass, bool individuell);

    AppState& m_state;
    MessageService& m_msg;
    const Utskriftsvalg& m_v;
    Canvas& m_c;
    Lang m_sprak;
    Sidemaal m_m;
};

void Serietabell::tittel()
{
    // With SkriftLast the name prints at the current size. Otherwise it prints 4 points larger,
    // and the size then returns to the measured body size.
    if (!m_v.SkriftLast)
        m_c.setFontSize(m_c.fontSize() + 4);
    m_c.newLine();
    m_c.setBold(true);
    settX(m_c, m_m.Venstremarg);
    m_c.print(m_state.TurneringNavn, End::Line);
    if (!m_v.SkriftLast)
        m_c.setFontSize(m_m.kroppsstorrelse);
}

// The canvas comes in as a parameter because the same headings are also printed by the page-break
// callback with the canvas it is handed. Bold and underline stay on afterwards, so the callers
// turn them off.
void Serietabell::kolonneoverskrift(Canvas& c, const Puljedata& pd) const
{
    const double U = u();
    const double V = m_m.Venstremarg;
    const bool L = liggende();
    const bool engelsk = m_sprak == Lang::English;
    const Kolonnetekster t = kolonnetekster(m_sprak, pd.individuell, L);
    auto skriv = [&](double x, const char* tekst, End end = End::Stay) {
        settX(c, x);
        c.print(QString::fromUtf8(tekst), end);
    };

    c.setBold(true);
    c.setUnderline(true);
    skriv(0.1 * U + V, "Nr.");
    // The columns after the name are placed at plain multiples of U without the margin. Only "Nr."
    // and the name are offset by V.
    skriv((pd.individuell ? 0.5 : 0.6) * U + V, t.lag);
    skriv((L ? 6 : 5.3) * U, t.kamper);
    skriv((L ? 6.8 : 6.3) * U, t.seire);
    skriv((L ? 7.4 : 7) * U, t.uavgjort);
    skriv((L ? (engelsk ? 8 : 8.1) : 7.8) * U, t.tap);
    skriv((L ? (engelsk ? 8.95 : 8.7) : (engelsk ? 8.6 : 8.35)) * U, t.ballpoeng);
    skriv((L ? 9.7 : (engelsk ? 9.8 : 9.7)) * U, t.poeng);
    // The line is ended either way: by the tie-break heading when it is shown, or else by newLine.
    if (pd.tieBreak)
        skriv((L ? 10.3 : 10.5) * U, t.tieBreak, End::Line);
    else
        c.newLine();
}

// Each number is centred under a fixed word measured here ("Kamper", "Seire", …), not under the
// translated heading, so the numbers stand at the same places in every language, less the
// alignment width J.
void Serietabell::rad(const TabellRad& r, int plass, bool individuell)
{
    Canvas& c = m_c;
    const double U = u();
    const double V = m_m.Venstremarg;
    const double J = m_m.Justeringsbredde;
    const bool L = liggende();
    auto w = [&](const char* t) { return c.textWidth(QString::fromUtf8(t)); };
    // Numbers from 10 on start the width of a digit further left, so that the
    // last digits of one and two digits stand under each other.
    auto tall = [&](double x, qint64 n) {
        settX(c, n > 9 ? x - w("1") : x);
        c.printNumber(n);
    };

    tall(0.1 * U + V, plass);

    // For an individual pool both names are joined with ", " and cut at 55 or 40 characters. For a
    // team in landscape only the trailing blanks go and the name is cut at 30; in portrait it is
    // trimmed on both sides and cut at 25.
    QString navn;
    if (individuell) {
        navn = r.lag.trimmed();
        if (r.lag2)
            navn += QStringLiteral(", ") + r.lag2->trimmed();
        navn = navn.left(L ? 55 : 40);
    } else if (L) {
        QString lag = r.lag;
        while (lag.endsWith(QLatin1Char(' ')))
            lag.chop(1);
        navn = lag.left(30);
    } else {
        navn = r.lag.trimmed().left(25);
    }
    // The name ends 100 twips before the matches' column (its heading stands
    // left of its numbers), so that a wide name never runs into the numbers.
    settX(c, (L ? 0.5 : 0.55) * U + V);
    skrivTilKant(c, navn, (L ? 6 : 5.3) * U - 100);

    tall(w("Kamper") / 2 + (L ? 6 : 5.3) * U - J, r.kamper);
    tall(w("Seire") / 2 + (L ? 6.75 : 6.2) * U - J, r.seire);
    tall(w("Uavgj.") / 2 + (L ? 7.35 : 6.9) * U - J, r.uavgjort);
    tall(w("Tap") / 2 + (L ? 8.05 : 7.7) * U - J, r.tap);
    tall(w("Hjemme") / 2 + (L ? 8.6 : 8.3) * U - J, r.hPoeng);
    // The separator is centred on w(" - ") for players and on w("Bo") for teams, so its place
    // differs by the pool type.
    settX(c, (individuell ? w(" - ") : w("Bo")) / 2 + (L ? 9.2 : 8.8) * U - J);
    c.print(QStringLiteral(" - "));
    // The ball points conceded stand right of the separator in landscape as in
    // portrait: 0.15 of a column past it.
    tall(w("Borte") / 2 + (L ? 9.35 : 8.95) * U - J, r.bPoeng);
    tall(w("Poeng") / 2 + (L ? 9.9 : 9.75) * U - J, r.poeng);
    // The mark of teams ordered by their mutual match.
    settX(c, c.x() + 150);
    c.print(r.sortering2.isEmpty() ? QString() : QStringLiteral("*"));
    // Whether the tie-break values print depends only on the row's own values, not on the pool's
    // tieBreak flag. When tbT is not printed, newLine ends the row.
    if (tallOverNull(r.tbS)) {
        settX(c, w("TB_S") / 2 + (L ? 10.8 : 10.5) * U - J);
        c.print(r.tbS);
    }
    if (tallOverNull(r.tbT)) {
        settX(c, w("TB_T") / 2 + (L ? 11.1 : 10.9) * U - J);
        c.print(r.tbT, End::Line);
    } else {
        c.newLine();
    }
}

// Declared here, defined with the results below: the results after the
// standings measure the margin and the alignment width again, and the later
// pools of the run are printed with them.
void skrivResultater(AppState& state, MessageService& msg, int fra, int til, const Utskriftsvalg& v, Canvas& c,
                     Sidemaal* tabellmaal);

// The set-up runs once for the whole run. Later pools use the margin and alignment width that
// skrivResultater writes back into m_m.
void Serietabell::skriv(int fra, int til)
{
    const Database& db = m_state.db();
    m_m = Sett_Sideoppsett(m_c, m_v, Utskriftstype::SerieTabell);
    m_state.Venstremarg = m_m.Venstremarg;
    m_state.Justeringsbredde = m_m.Justeringsbredde;
    // grense starts at 0. A first pool of more than 15 rows therefore keeps 0 as its limit, and
    // any y above it starts a new page.
    bool fortsett = false;  // the next pool goes on on this page, without the tournament name
    int grense = 0;
    for (int p = fra; p <= til; ++p) {
        // The same order as the result window.
        const std::vector<TabellRad> rader = lesSerieTabell(db, p, serieTabellEtterPlassering(db, p));
        // A pool without rows prints nothing and leaves both fortsett and grense as they were.
        if (rader.empty())
            continue;

        if (!fortsett)
            tittel();
        m_c.newLine();
        m_c.setBold(true);
        settX(m_c, m_m.Venstremarg);
        const Puljeoverskrift o = puljeoverskrift(m_sprak);
        m_c.print(QString::fromUtf8(o.foran));
        m_c.printNumber(p);
        const Puljedata pd = lesPuljedata(db, p);
        m_c.print(QString::fromUtf8(o.etter));
        m_c.print(pd.klasse, End::Line);

        kolonneoverskrift(m_c, pd);
        // These undo the bold and underline that kolonneoverskrift leaves on.
        m_c.setBold(false);
        m_c.setUnderline(false);
        {
            // Rows that run past the page bottom go on below the column headings.
            HeadingScope overskrift(m_c, [this, pd](Canvas& c) {
                kolonneoverskrift(c, pd);
                c.setBold(false);
                c.setUnderline(false);
            });
            // Places count 1, 2, 3, … in the order that lesSerieTabell returns; equal rows still
            // get separate places.
            int plass = 1;
            for (const TabellRad& r : rader)
                rad(r, plass++, pd.individuell);
        }

        if (m_v.MedKampresultater)
            skrivResultater(m_state, m_msg, p, p, m_v, m_c, &m_m);

        // The position is taken after the optional results, so the limit is tested against where
        // the whole pool ended.
        const qint64 y = avrund(m_c.y());
        // fortsett is never set on this path, so with one pool per sheet every page starts with
        // the tournament name.
        if (m_v.EnPuljePerArk) {
            m_c.newPage();
            continue;
        }
        // A pool of 5 rows takes the fifth limit. A pool of 20 rows keeps the limit of the pool
        // before it.
        grense = sidegrense(int(rader.size()), grense);
        if (y > grense) {
            fortsett = false;
            m_c.newPage();
        } else {
            // Two blank lines separate pools that share a page.
            m_c.newLine();
            m_c.newLine();
            fortsett = true;
        }
    }
    // The document is ended here only after a normal run; faults end it in Print_SerieTabell.
    m_c.endDocument();
}

// ---- Results ----

struct Resultatoverskrift {
    const char* foran;
    const char* etterAlene;  // followed by the class
};

// etterAlene is printed only for results printed alone. After the standings the heading ends with
// ":" instead.
Resultatoverskrift resultatoverskrift(Lang sprak)
{
    switch (sprak) {
    case Lang::Norsk:
    case Lang::Dansk: return {"Kampresultater i pulje ", " :         Klasse: "};
    case Lang::Svensk: return {"Matchresultat i grupp ", " :         Klass: "};
    case Lang::Finnish: return {"Ottelutulokset ryhmässä ", " :         Luokka: "};
    default: return {"Matchresults in group ", " :         Class: "};
    }
}

// K is the column unit of the caller. The home name runs from the margin, the dash stands at 4K,
// and the away name starts at 4.2K. Scores of two digits start one digit width further left, so
// their last digits line up. The tie-break text is printed at 8K only when it is not empty;
// otherwise the away score ends the line.
void resultatlinje(Canvas& c, const Resultat& r, const Sidemaal& m, double K)
{
    const double J = m.Justeringsbredde;
    const double w8 = c.textWidth(QStringLiteral("xxxxxxxx"));
    const double en = c.textWidth(QStringLiteral("1"));
    // Each name ends 100 twips before the next column: the home team's before
    // the dash, the away team's before a home score of two digits.
    const double hPoengX = 6.8 * K + w8 / 2 - J;
    settX(c, m.Venstremarg);
    skrivTilKant(c, r.hLag.trimmed().left(30), 4 * K - 100);
    settX(c, 4 * K);
    c.print(QStringLiteral("-"));
    settX(c, 4.2 * K);
    skrivTilKant(c, r.bLag.trimmed().left(30), hPoengX - en - 100);
    settX(c, hPoengX - (r.hPoeng > 9 ? en : 0));
    c.printNumber(r.hPoeng);
    settX(c, 7.25 * K + c.textWidth(QStringLiteral("Resultat")) / 2 - J);
    c.print(QStringLiteral("- "));
    settX(c, 7.4 * K + w8 / 2 - J - (r.bPoeng > 9 ? en : 0));
    const bool merke = !r.tieBreak.isEmpty();
    c.printNumber(r.bPoeng, merke ? End::Stay : End::Line);
    if (merke) {
        settX(c, 8 * K + w8 / 2 - J);
        c.print(r.tieBreak, End::Line);
    }
}

// alone follows only v.MedKampresultater. The set-up runs again, and the new margin and alignment
// width also go into the standings' metrics when tabellmaal is given; the standings' body size and
// column unit are left as they were.
void skrivResultaterUtenFeilhandtering(AppState& state, int fra, int til, const Utskriftsvalg& v, Canvas& c,
                                       Sidemaal* tabellmaal)
{
    const Database& db = state.db();
    const bool alene = !v.MedKampresultater;
    const Sidemaal m = Sett_Sideoppsett(c, v, alene ? Utskriftstype::ResultaterAlene
                                                    : Utskriftstype::ResultaterEtterTabell);
    state.Venstremarg = m.Venstremarg;
    state.Justeringsbredde = m.Justeringsbredde;
    if (tabellmaal) {
        tabellmaal->Venstremarg = m.Venstremarg;
        tabellmaal->Justeringsbredde = m.Justeringsbredde;
    }
    const Resultatoverskrift o = resultatoverskrift(utskriftsspraak(state.Sprak));
    for (int p = fra; p <= til; ++p) {
        c.newLine();
        c.setBold(true);
        if (alene) {
            // When printing alone, the title uses Skriftstorrelse. In portrait the body then
            // returns to the measured body size, while in landscape it stays at Skriftstorrelse.
            if (!v.SkriftLast)
                c.setFontSize(v.Skriftstorrelse);
            settX(c, m.Venstremarg);
            c.print(state.TurneringNavn, End::Line);
            c.newLine();
            if (!v.Liggende && !v.SkriftLast)
                c.setFontSize(m.kroppsstorrelse);
        }
        const double K = double(avrund(c.pageWidth() / 12));
        settX(c, m.Venstremarg);
        const Puljedata pd = lesPuljedata(db, p);
        c.print(QString::fromUtf8(o.foran));
        c.printNumber(p);
        c.print(alene ? QString::fromUtf8(o.etterAlene) + pd.klasse : QStringLiteral(":"), End::Line);
        if (alene)
            c.newLine();
        c.setUnderline(false);
        c.setBold(false);
        // Results whose home name is empty or all blanks are skipped.
        for (const Resultat& r : resultaterIPulje(db, p)) {
            QString h = r.hLag;
            while (h.endsWith(QLatin1Char(' ')))
                h.chop(1);
            if (!h.isEmpty())
                resultatlinje(c, r, m, K);
        }
        // Alone, every pool ends its page and the document is ended after the last pool. After the
        // standings the caller decides both.
        if (alene)
            c.newPage();
    }
    if (alene)
        c.endDocument();
}

// A PrinterError is shown and the document is ended without rethrowing. Any other exception ends
// the document and goes on to the caller.
void skrivResultater(AppState& state, MessageService& msg, int fra, int til, const Utskriftsvalg& v, Canvas& c,
                     Sidemaal* tabellmaal)
{
    try {
        skrivResultaterUtenFeilhandtering(state, fra, til, v, c, tabellmaal);
    } catch (const PrinterError&) {
        msg.show(MsgIcon::None, QString(), skriverfeilTekst(state.Sprak));
        avsluttEtterFeil(c, msg, state.Sprak);
    } catch (...) {
        avsluttEtterFeil(c, msg, state.Sprak);
        throw;
    }
}

} // namespace

int sidegrense(int rader, int forrigeGrense)
{
    static constexpr std::array<int, 15> grenser = {14670, 14670, 14700, 14700, 14500, 14300, 14100, 13900,
                                                    13700, 13400, 13100, 12850, 12600, 12400, 12100};
    // Row counts 1 to 15 take entry rader - 1, so 3 rows take the third entry. A count of 0, a
    // negative count or one above 15 returns forrigeGrense.
    return rader >= 1 && rader <= 15 ? grenser[rader - 1] : forrigeGrense;
}

QString skriverfeilTekst(const QString& sprak)
{
    // Going through utskriftsspraak makes every language without its own text read English.
    switch (utskriftsspraak(sprak)) {
    case Lang::Norsk: return QStringLiteral("Det er feil med skriveren eller utskrift avbrutt");
    case Lang::Dansk: return QStringLiteral("Det er fejl med skriveren eller utskrift afbrutt");
    case Lang::Svensk: return QStringLiteral("Det är fel med skrivaren eller utskrift avbruten");
    case Lang::Finnish: return QStringLiteral("Tulostin tai tulostustyö keskeytetään väärin");
    default: return QStringLiteral("It is a problem with the printer or the print was interupted for some reason");
    }
}

void Print_SerieTabell(AppState& state, MessageService& msg, int fraPulje, int tilPulje, const Utskriftsvalg& v,
                       Canvas& c)
{
    try {
        Serietabell(state, msg, v, c).skriv(fraPulje, tilPulje);
    } catch (const PrinterError&) {
        msg.show(MsgIcon::None, QString(), skriverfeilTekst(state.Sprak));
        avsluttEtterFeil(c, msg, state.Sprak);
    } catch (...) {
        avsluttEtterFeil(c, msg, state.Sprak);
        throw;
    }
}

void Print_Kampresultater(AppState& state, MessageService& msg, int fraPulje, int tilPulje,
                          const Utskriftsvalg& v, Canvas& c)
{
    // nullptr leaves the standings metrics untouched, since no standings run is open.
    skrivResultater(state, msg, fraPulje, tilPulje, v, c, nullptr);
}

} // namespace kv
