#include "schedule/topuljerutskrift.h"

#include "app/appstate.h"
#include "app/language.h"
#include "app/messageservice.h"
#include "database/database.h"
#include "printing/canvas.h"
#include "printing/fritekst.h"
#include "printing/serietabell.h"
#include "schedule/topuljer.h"

#include <array>
#include <cmath>

namespace kv {

namespace {

struct Tekster {
    const char* dato;
    const char* pulje;
    const char* klasse;
    const char* lag;
    const char* maal;
    const char* poeng;
    const char* plass;
    const char* rekkefolge;
    const char* nr;
    const char* hjemme;
    const char* borte;
    const char* resultat;
    const char* tid;
    const char* bane;
    const char* ikkeInnplassert;
};

const Tekster No{"Dato: ", "Pulje :", "Klasse: ", "LAG", "Mål", "Poeng", "Plass", "Kamprekkefølge", "Nr.",
                 "Hjemmelag", "Bortelag", "Resultat", "Kamptid", "Bane",
                 "Kamper som ikke kunne innplasseres automatisk:"};
const Tekster Da{"Dato: ", "Pulje :", "Klasse: ", "Hold", "Mål", "Poeng", "Plass", "Kamprækkefølge", "Nr.",
                 "Hjemme hold", "Borte hold", "Resultat", "Kamptid", "Bane",
                 "Kamper som ikke kunne innplasseres automatisk:"};
const Tekster En{"Date: ", "Group :", "Class: ", "Team", "M-Point", "Points", "Place", "Match Order", "No.",
                 "Home team", "Away team", "Result", "Match time", "Court",
                 "Matches that could not be arranged automatic:"};
const Tekster Sv{"Datum: ", "Grupp :", "Klass: ", "LAG", "Mål", "Poäng", "Plats", "Match ordning", "Nr.",
                 "Hemmalag", "Bortalag", "Resultat", "Match tid", "Bana",
                 "Matcher som inte kunde arrangeras automatisk:"};
const Tekster Fi{"Päiväys: ", "Ryhmä :", "Luokka: ", "Joukkue", "Pisteet", "Pistettä", "Paikka", "Ottelujärjestys",
                 "Nr.", "Kotijoukkue", "Vierasjoukkueet", "Tulokset", "Otteluaika", "Tuomioistuin",
                 "Ottelut, joita ei voitu järjestää automaattisesti:"};

// A language no table lists reads English.
const Tekster& tekster(const QString& sprak)
{
    const Tekster* t = velgTabell(sprak, No, Da, En, Sv, Fi, Chinese::Both);
    return t ? *t : En;
}

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// The match-order column headings on one line, bold and underlined; the line
// is ended after them. Drawn below the heading and again on every new page.
// A heading ends before the next column's heading begins, cut there by the
// rule of the names: a team's heading where the names below it end, 100 twips
// before it. The number, result and time columns hold no names; their
// headings end 20 twips before it, so that one that stands clear of the next
// column stays whole, and the number's heading keeps what fits of it in the
// A5 layout, where its column is narrower than the heading (its first letter
// on A4 paper). The court's heading is the last.
void kolonneoverskrifter(Canvas& c, const Tekster& t, double K, bool a5)
{
    c.setBold(true);
    c.setUnderline(true);
    const auto ved = [a5](double x, double skift) { return x - (a5 ? skift : 0); };
    skrivKolonnetitler(c,
                       {{ved(1300 + 150, 200), u(t.nr), 20},
                        {ved(K * 0.5 + 1300, 350), u(t.hjemme)},
                        {ved(K * 3.4 + 1300, 1050), u(t.borte)},
                        {ved(K * 6 + 1300, 1650), u(t.resultat), 20},
                        {ved(K * 7 + 1300, 2030), u(t.tid), 20},
                        {ved(K * 7.9 + 1300, 2100), u(t.bane)}});
    c.newLine();
    c.setUnderline(false);
    c.setBold(false);
}

void skrivPulje(AppState& state, Canvas& c, int d, int pulje)
{
    const ScheduleSettings& inn = state.schedule.Innstillinger;
    const Tekster& t = tekster(state.Sprak);
    const bool a5 = inn.A5;
    const bool a4 = !a5;
    // Positions are laid out on the page width, as in the other printouts.
    const double W = c.pageWidth();

    state.AktivPulje = pulje;
    state.Venstremarg = 1300;

    // Title.
    c.setBold(true);
    c.setUnderline(true);
    const QString navn = state.TurneringNavn.trimmed();
    const QString skille = QStringLiteral(" / ");
    double x = W / 2.1 - c.textWidth(navn) / 2 - c.textWidth(skille) / 2 - c.textWidth(inn.TypeSpill.trimmed()) / 2;
    if (a5)
        x -= 1500;
    c.moveTo(x, 200);
    c.print(navn);
    c.print(skille);
    c.print(inn.TypeSpill);
    c.setUnderline(false);

    // Header.
    c.moveTo(1300, 600);
    c.print(u(t.dato) + state.TurneringDato);
    c.setX(a4 ? 4650 : 3500);
    c.print(u(t.pulje));
    c.printNumber(pulje);
    c.setX(a4 ? 7500 : 6100);
    c.print(u(t.klasse) + inn.Klasse, Canvas::End::Line);
    c.newLine();

    // The standings grid, filled in by hand.
    c.setBold(false);
    c.setDrawWidth(3);
    const double hoyre = a4 ? 9050 : 7400;
    c.box(1300, 900, hoyre, 1150);
    c.moveTo(1350, 905);
    c.print(u(t.lag));
    c.setX(a4 ? 6520 : 5020);
    c.print(u(t.maal));
    c.setX(a4 ? 7380 : 5830);
    c.print(u(t.poeng));
    c.setX(a4 ? 8250 : 6700);
    c.print(u(t.plass), Canvas::End::Line);

    c.setDrawWidth(2);
    const Rows lag = state.db().query(QStringLiteral("SELECT Lag FROM SerieTabell WHERE Pulje = ? ORDER BY rowid"),
                                      {pulje});
    const std::array<double, 3> kolonner = a4 ? std::array<double, 3>{6200, 7150, 8100}
                                              : std::array<double, 3>{4700, 5650, 6600};
    int k = 0;
    for (const Row& r : lag) {
        ++k;
        c.box(1300, 900 + 260.0 * k, hoyre, 1160 + 260.0 * k);
        c.moveTo(1300, 900 + 263.0 * k);
        // A name ends before the goal cell.
        skrivTilKant(c, QStringLiteral(" ") + r.text(u"Lag"), kolonner[0] - 100, Canvas::End::Line);
    }
    const double bunn = 900 + 260.0 * (static_cast<double>(lag.size()) + 1);
    for (double lx : kolonner)
        c.line(lx, 900, lx, bunn);

    c.setBold(true);
    c.newLine();
    const double K = std::nearbyint(W / 12);
    c.newLine();

    c.setX(a5 ? 1000 : 1300);
    c.setUnderline(true);
    c.print(u(t.rekkefolge), Canvas::End::Line);
    kolonneoverskrifter(c, t, K, a5);
    c.setFontSize(9);

    // A listing that runs past the bottom goes on below the column headings.
    c.setHeadings([t, K, a5](Canvas& ny) {
        const FontSpec font = ny.font();
        ny.moveTo(0, 0);
        kolonneoverskrifter(ny, t, K, a5);
        ny.setFont(font);
    });
    Print_Baneliste_ToPuljer(state, c, d);
    c.setHeadings({});
    c.endDocument();
}

} // namespace

void Print_Baneliste_ToPuljer(AppState& state, Canvas& c, int d)
{
    const ScheduleSettings& inn = state.schedule.Innstillinger;
    const Tekster& t = tekster(state.Sprak);
    const bool a5 = inn.A5;
    const Database& db = state.db();

    c.setFontSize(9);
    state.Venstremarg = 1400;

    const Rows kamper = db.query(QStringLiteral("SELECT BaneNr, KampNr, HLag, BLag, KampTid FROM KampOppsett_FlereBaner "
                                                "WHERE Status1 = 0 AND Status2 = 0 AND BaneNr > 0 AND BaneNr < 90 "
                                                "AND Dag = ? ORDER BY BaneNr, Pos, rowid"),
                                 {d});
    int bane = kamper.empty() ? 0 : kamper.front().toInt(u"BaneNr");
    for (const Row& r : kamper) {
        if (r.toInt(u"BaneNr") != bane)
            c.newLine();
        bane = r.toInt(u"BaneNr");
        if (r.text(u"HLag") == fyllMerke())
            continue;
        c.setY(c.y() + 100);
        // A column's x on A4; A5 moves it left by its shift.
        const auto kolonne = [a5](double x, double skift) { return x - (a5 ? skift : 0); };
        const auto ved = [&](double x, double skift) { c.setX(kolonne(x, skift)); };
        const int nr = r.toInt(u"KampNr");
        double x = 1400 - (a5 ? 200 : 0);
        if (nr > 9)
            x -= c.textWidth(QStringLiteral("1"));
        c.setX(x);
        c.printNumber(nr);
        // A team ends before the next column; the court name, the last one,
        // at the paper's edge.
        ved(1900, 350);
        skrivTilKant(c, r.text(u"HLag"), kolonne(4600, 1050) - 100);
        ved(4600, 1050);
        skrivTilKant(c, r.text(u"BLag"), kolonne(7300, 1650) - 100);
        ved(7300, 1650);
        c.print(QStringLiteral("      -"));
        if (!inn.EnkelUtskrift) {
            ved(8500, 2030);
            c.print(r.text(u"KampTid"));
        }
        ved(9300, 2100);
        const int b = r.toInt(u"BaneNr");
        skrivTilKant(c, b >= 1 && b <= 6 ? state.schedule.Banenavn[static_cast<size_t>(b - 1)] : QString(),
                     c.printableWidth(), Canvas::End::Line);
    }

    Print_FriTekst(db, state.AktivPulje, c, state.Venstremarg);

    // The repair writes a pool's waiting matches in the order of their times;
    // the time text alone would put a match past midnight before the evening.
    const Rows venter = db.query(QStringLiteral("SELECT HLag, BLag FROM KampOppsett_FlereBaner WHERE Status1 = 0 "
                                                "AND Status2 = 0 AND BaneNr = 99 AND Dag = ? ORDER BY rowid"),
                                 {d});
    if (venter.empty())
        return;
    c.newLine();
    c.setX(1400);
    c.print(u(t.ikkeInnplassert), Canvas::End::Line);
    for (const Row& r : venter) {
        c.setY(c.y() + 100);
        c.setX(1900);
        skrivTilKant(c, r.text(u"HLag"), 4600 - 100);
        c.setX(4600);
        skrivTilKant(c, r.text(u"BLag"), c.printableWidth(), Canvas::End::Line);
    }
}

void Print_Kamprekkefolge_ToPuljer(AppState& state, MessageService& msg, const std::function<Canvas&(int d)>& dokument)
{
    const int puljer[2] = {state.schedule.ToPuljer.ForstePulje23, state.schedule.ToPuljer.AndrePulje23};
    // Each document makes its pool current while it is drawn; the pool that
    // was current before the printout is current again at the end.
    const int aktiv = state.AktivPulje;
    Canvas* c = nullptr;
    try {
        for (int d = 1; d <= 2; ++d) {
            Canvas* forrige = c;
            c = &dokument(d);
            if (d == 1 && !state.SkriftLast)
                c->setFontSize(state.schedule.Innstillinger.A5 ? 8 : 9);
            // The second document goes on in the font the first one left.
            if (forrige && forrige != c)
                c->setFont(forrige->font());
            skrivPulje(state, *c, d, puljer[d - 1]);
        }
    } catch (const std::exception&) {
        if (c) {
            c->setHeadings({});
            c->endDocument();
        }
        msg.show(MsgIcon::None, QString(), skriverfeilTekst(state.Sprak));
    }
    state.AktivPulje = aktiv;
}

} // namespace kv
