// The referee sheets of the joint schedule of two pools on three courts: the
// layouts D3 (team play with three participant names), D2 (individual play,
// each player with club and a colour frame) and D1 (team play, names only).
// One page per match number of the range, for the pool chosen on the referee
// tab; the match of a page is the pool's row of that number on a court (a
// free court-3 slot or a filler is never a match). Every position is a page
// position: the layouts' top offset is 0.

#include "app/appstate.h"
#include "app/sammenligning.h"
#include "database/database.h"
#include "refsheets/dommerskjema.h"
#include "refsheets/medlemmer.h"
#include "refsheets/oppsett.h"
#include "schedule/topuljer.h"

#include <optional>

namespace kv {

namespace {

using E = Canvas::End;

using arktekst::t;

// The grid's and the footer's texts: Norwegian in every language.
const Tekstpar PoengFor = t("Poeng for");
const Tekstpar Poeng = t("Poeng");
const Tekstpar Over = t("Over-");
const Tekstpar Ordinar = t("ord. omgang");
const Tekstpar Totalt = t("Totalt");
const Tekstpar Tramp = t("tramp");
const Tekstpar Ekstra = t("ekstra omgang:");
const Tekstpar Underskrift = t("Underskrift lagleder");

Tekstpar prikker(const char* tekst, int n)
{
    const QString s = medPrikker(tekst, n);
    return {s, s};
}

Tekstpar bareprikker(int n)
{
    const QString s(n, QLatin1Char('.'));
    return {s, s};
}

// The score grid of one side: the heading row of height `hode`, six end rows
// of 400 from `rader`, four extra-end rows of 400 from `ekstra`; the column
// lines at xt and xv over both spans.
void rutenett(std::vector<Post>& p, double x0, double x1, double xt, double xv, double topp, double rader,
              double ekstra)
{
    p.push_back(Post::Boks(x0, topp, x1, rader));
    for (int i = 0; i < 6; ++i)
        p.push_back(Post::Boks(x0, rader + 400.0 * i, x1, rader + 400.0 * (i + 1)));
    for (int i = 0; i < 4; ++i)
        p.push_back(Post::Boks(x0, ekstra + 400.0 * i, x1, ekstra + 400.0 * (i + 1)));
    const double slutt = rader + 2400;
    p.push_back(Post::Linje(xt, topp, xt, slutt));
    p.push_back(Post::Linje(xv, topp, xv, slutt));
    p.push_back(Post::Linje(xt, ekstra, xt, ekstra + 1600));
    p.push_back(Post::Linje(xv, ekstra, xv, ekstra + 1600));
}

// Positions of the grid texts of a layout.
struct Gridtekster {
    double xHjemme[3], xBorte[3];
    double y1, y2;
    double xEkstra[2];
    double yEkstra1, yEkstra2;
};

void gridtekster(std::vector<Post>& p, const Gridtekster& g)
{
    p.push_back(Post::Tekst(g.xHjemme[0], g.y1, PoengFor, E::Stay));
    p.push_back(Post::Tekst(g.xHjemme[1], Poeng, E::Stay));
    p.push_back(Post::Tekst(g.xHjemme[2], Over, E::Stay));
    p.push_back(Post::Tekst(g.xBorte[0], PoengFor, E::Stay));
    p.push_back(Post::Tekst(g.xBorte[1], Poeng, E::Stay));
    p.push_back(Post::Tekst(g.xBorte[2], Over, E::Line));
    p.push_back(Post::Tekst(g.xHjemme[0], g.y2, Ordinar, E::Stay));
    p.push_back(Post::Tekst(g.xHjemme[1], Totalt, E::Stay));
    p.push_back(Post::Tekst(g.xHjemme[2], Tramp, E::Stay));
    p.push_back(Post::Tekst(g.xBorte[0], Ordinar, E::Stay));
    p.push_back(Post::Tekst(g.xBorte[1], Totalt, E::Stay));
    p.push_back(Post::Tekst(g.xBorte[2], Tramp, E::Line));
    p.push_back(Post::Tekst(g.xEkstra[0], g.yEkstra1, PoengFor, E::Stay));
    p.push_back(Post::Tekst(g.xEkstra[1], PoengFor, E::Line));
    p.push_back(Post::Tekst(g.xEkstra[0], g.yEkstra2, Ekstra, E::Stay));
    p.push_back(Post::Tekst(g.xEkstra[1], Ekstra, E::Line));
}

Hodeoppsett hode(const Tekstpar& tittel, double merkeY, double x, double y1, double y2, double y3,
                 const Rektangel& boks)
{
    Hodeoppsett h;
    h.tittelX = 1000;
    h.tittelY = 800;
    h.tittel = tittel;
    h.kodeX = 10350;
    h.kodeY = 800;
    h.merke = Hodeoppsett::Merke::Linje;
    h.merkeX = 800;
    h.merkeY = merkeY;
    h.datoX = x;
    h.datoY = y1;
    h.dato = t("Dato : ");
    h.puljeX = 5000;
    h.pulje = t("Pulje : ");
    h.kampX = 8500;
    h.kamp = t("Kamp Nr. : ");
    h.tidX = x;
    h.tidY = y2;
    h.tid = t("Kamptid : kl.");
    h.klasseX = 5000;
    h.klasse = t("Klasse : ");
    h.baneX = 8500;
    h.bane = t("Bane : ");
    h.turneringX = x;
    h.turneringY = y3;
    h.turnering = t("Turnering/Sted : ");
    h.boks = boks;
    return h;
}

Arkoppsett grunnlag(const char* kode)
{
    Arkoppsett a;
    a.kode = QString::fromLatin1(kode);
    a.topp = 0;
    a.tittelStorrelse = 15;
    a.kodeStorrelse = 7;
    a.brodStorrelse = 11;
    a.strekbredde = 3;
    a.fritekst = {1200, 90, 10500};
    return a;
}

// D3: names with three participant lines under each team.
class DeltakerblokkToPuljer : public Lagnavnblokk {
public:
    using Lagnavnblokk::Lagnavnblokk;
    void tegn(Arkside& s) const override
    {
        Lagnavnblokk::tegn(s);
        const double x[2] = {1250, 6050};
        const Tekstpar etikett = t("Deltaker %1: ");
        for (int side = 0; side < 2; ++side) {
            const QStringList navn =
                deltakere(s.db, s.v.Pulje, side == 0 ? s.rad.HLag : s.rad.BLag, s.rad.tomRute);
            // A name ends at the right edge of its team's box.
            const double kant = boks().boks[side].x2;
            for (int i = 0; i < 3; ++i) {
                s.c.moveTo(x[side], 3900 + 350.0 * i);
                const QString ledd = etikett.i(s.v).arg(i + 1);
                s.c.print(i < navn.size() ? ledd + tilKant(s.c, x[side], ledd, navn[i], kant)
                                          : ledd + QString(43, QLatin1Char('.')),
                          E::Line);
            }
        }
    }
};

// D2's frame around its heading, drawn with the players' side: D2 has no
// heading box of its own.
const Rektangel Ramme{1000, 1400, 10500, 2500};

// D2: each player in a frame with the club under the name, and a frame of its
// own with the colour label; name, club and label centred in their band.
class SpillerblokkToPuljer : public Sideblokk {
public:
    void tegn(Arkside& s) const override
    {
        Canvas& c = s.c;
        const Tekstpar etterledd = t(" lag", " team");
        const auto midt = [&](double venstre, const QString& maal, const QString& tekst, double y) {
            c.moveTo(venstre + sentrering(c, maal, 4700), y);
            c.print(tekst, E::Line);
        };
        // A player or club centred in its side's upper box, cut to stay inside it.
        const auto iBoks = [&](int side, const QString& navn, double y) {
            const Spillerboks& b = Spillerbokser[side];
            const QString kort = sentrertTilKant(c, navn, b.x, 4700, b.venstre, b.hoyre);
            midt(b.x, kort, kort, y);
        };
        c.box(Ramme.x1, Ramme.y1, Ramme.x2, Ramme.y2);
        c.box(1100, 2550, 5650, 3500);
        c.box(1100, 3600, 5650, 4400);
        if (!s.v.Tomt)
            iBoks(0, s.rad.HLag, 2700);
        c.box(5850, 2550, 10400, 3500);
        c.box(5850, 3600, 10400, 4400);
        if (!s.v.Tomt)
            iBoks(1, s.rad.BLag, 2700);
        const auto klubbAv = [&](const QString& spiller) {
            return s.rad.tomRute ? std::nullopt : klubb(s.db, s.v.Pulje, spiller);
        };
        if (const std::optional<QString> k = klubbAv(s.rad.HLag))
            iBoks(0, *k, 3150);
        // The home label is placed by a fixed measure, the away label by the
        // word after the colour alone.
        midt(1100, QStringLiteral("Gult lag"), s.v.Hjemmefarge + etterledd.i(s.v), 3800);
        if (const std::optional<QString> k = klubbAv(s.rad.BLag))
            iBoks(1, *k, 3150);
        midt(5500, QStringLiteral("lag"), s.v.Bortefarge + etterledd.i(s.v), 3800);
    }
};

} // namespace

const Arkoppsett& oppsettD3()
{
    static const DeltakerblokkToPuljer side([] {
        Lagboks b;
        b.boks[0] = {1100, 2950, 5650, 3700};
        b.boks[1] = {5850, 2950, 10400, 3700};
        b.navnX[0] = 1100;
        b.navnX[1] = 5700;
        b.navnY = 3000;
        b.sentreringsbredde = 4700;
        b.skilleY = 3400;
        b.fargeX[0] = 3000;
        b.fargeX[1] = 7700;
        b.fargeY = 3450;
        b.fargeEtterledd = t(" lag");
        return b;
    }());
    static const Arkoppsett o = [] {
        Arkoppsett a = grunnlag("D3");
        a.hode = hode(t("DOMMERSKJEMA FOR "), 1450, 1100, 1800, 2150, 2450, {1000, 1700, 10500, 2800});
        a.side = &side;
        rutenett(a.rutenett, 1300, 5450, 3100, 4400, 5350, 5900, 8900);
        gridtekster(a.rutenett, {{1500, 3400, 4600}, {6300, 8200, 9300}, 5400, 5600, {1500, 6250}, 8450, 8650});
        rutenett(a.rutenett, 6100, 10200, 7800, 9100, 5350, 5900, 8900);
        a.bunn = {
            Post::Tekst(1500, 10900, prikker("Sluttpoeng :", 25), E::Stay),
            Post::Tekst(6220, prikker("Sluttpoeng :", 25), E::Line),
            Post::Boks(1000, 2800, 5730, 11200),
            Post::Boks(5770, 2800, 10500, 11200),
            Post::Boks(1000, 11200, 5730, 12300),
            Post::Boks(5770, 11200, 10500, 12300),
            Post::Linje(1000, 12300, 10500, 12300),
            Post::Tekst(2100, 11750, bareprikker(46), E::Stay),
            Post::Tekst(6300, bareprikker(46), E::Line),
            Post::Tekst(2500, 12000, Underskrift, E::Stay),
            Post::Tekst(6800, Underskrift, E::Line),
            Post::Boks(1000, 12300, 10500, 14400),
            Post::Tekst(1200, 12800, t("Resultat:               - "), E::Stay),
            Post::Tekst(5700, prikker("Vinner:", 52), E::Line),
            Post::Linje(1000, 13350, 10500, 13350),
            Post::Tekst(1200, 13400, t("Dommer:"), E::Line),
            Post::Tekst(1200, 14000, prikker("Dommernummer:", 31), E::Stay),
            Post::Tekst(6300, prikker("Sign.:", 40), E::Line),
            Post::Tekst(1200, 14900, prikker("Kampstart:", 20), E::Stay),
            Post::Tekst(6000, prikker("Kampslutt:", 20), E::Line),
        };
        return a;
    }();
    return o;
}

const Arkoppsett& oppsettD2()
{
    static const SpillerblokkToPuljer side;
    static const Arkoppsett o = [] {
        Arkoppsett a = grunnlag("D2");
        a.hode = hode(t("DOMMERSKJEMA FOR ", "REFEREE FORM FOR "), 850, 1100, 1500, 1850, 2150, {});
        Hodeoppsett& h = a.hode;
        h.dato = t("Dato : ", "Date : ");
        h.pulje = t("Pulje : ", "Group : ");
        h.kamp = t("Kamp Nr. : ", "Match Nr. : ");
        h.tid = t("Kamptid : kl.", "Match time : cl.");
        h.klasse = t("Klasse : ", "Class : ");
        h.bane = t("Bane : ", "Court : ");
        h.turnering = t("Turnering/Sted : ", "Tournament/Place : ");
        a.side = &side;
        rutenett(a.rutenett, 1300, 5400, 3100, 4400, 4600, 5300, 8600);
        gridtekster(a.rutenett, {{1500, 3400, 4600}, {6250, 8000, 9300}, 4700, 4930, {1400, 6250}, 8050, 8250});
        rutenett(a.rutenett, 6100, 10200, 7800, 9100, 4600, 5300, 8600);
        a.bunn = {
            Post::Tekst(1500, 10700, prikker("Sluttpoeng :", 24), E::Stay),
            Post::Tekst(6220, prikker("Sluttpoeng :", 24), E::Line),
            Post::Boks(1000, 2500, 5730, 11000),
            Post::Boks(5770, 2500, 10500, 11000),
            Post::Boks(1000, 11000, 5730, 12500),
            Post::Boks(5770, 11000, 10500, 12500),
            Post::Tekst(2000, 11800, bareprikker(44), E::Stay),
            Post::Tekst(6400, bareprikker(46), E::Line),
            Post::Tekst(2500, 12100, Underskrift, E::Stay),
            Post::Tekst(6800, Underskrift, E::Line),
            Post::Boks(1000, 12500, 10500, 14500),
            Post::Tekst(1200, 13000, t("Resultat:           - "), E::Stay),
            Post::Tekst(6000, prikker("Vinner:", 47), E::Line),
            Post::Tekst(1200, 14000, prikker("Dommernummer:", 31), E::Stay),
            Post::Tekst(6000, prikker("Sign:", 48), E::Line),
            Post::Tekst(1200, 14900, prikker("Kampstart:", 22), E::Stay),
            Post::Tekst(6000, prikker("Kampslutt:", 22), E::Line),
        };
        return a;
    }();
    return o;
}

const Arkoppsett& oppsettD1()
{
    static const Lagnavnblokk side([] {
        Lagboks b;
        b.boks[0] = {1100, 3900, 5650, 4800};
        b.boks[1] = {5850, 3900, 10400, 4800};
        b.navnX[0] = 1100;
        b.navnX[1] = 5700;
        b.navnY = 4030;
        b.sentreringsbredde = 4700;
        b.skilleY = 4400;
        b.fargeX[0] = 3000;
        b.fargeX[1] = 7700;
        b.fargeY = 4520;
        b.fargeEtterledd = t(" lag");
        return b;
    }());
    static const Arkoppsett o = [] {
        Arkoppsett a = grunnlag("D1");
        a.hode = hode(t("DOMMERSKJEMA FOR "), 1050, 1200, 2300, 2720, 3200, {1000, 2000, 10500, 3800});
        a.side = &side;
        rutenett(a.rutenett, 1300, 5400, 3100, 4400, 4800, 5500, 8800);
        gridtekster(a.rutenett, {{1400, 3400, 4600}, {6300, 8000, 9300}, 4900, 5130, {1400, 6250}, 8250, 8450});
        rutenett(a.rutenett, 6100, 10200, 7800, 9100, 4800, 5500, 8800);
        a.bunn = {
            Post::Tekst(1500, 10800, prikker("Sluttpoeng :", 28), E::Stay),
            Post::Tekst(6220, prikker("Sluttpoeng :", 28), E::Line),
            Post::Boks(1000, 3800, 5730, 11100),
            Post::Boks(5770, 3800, 10500, 11100),
            Post::Boks(1000, 11100, 5730, 12400),
            Post::Boks(5770, 11100, 10500, 12400),
            Post::Tekst(2000, 11700, bareprikker(51), E::Stay),
            Post::Tekst(6400, bareprikker(51), E::Line),
            Post::Tekst(2500, 12000, Underskrift, E::Stay),
            Post::Tekst(6900, Underskrift, E::Line),
            Post::Boks(1000, 12400, 10500, 14600),
            Post::Tekst(1200, 13000, t("Resultat:                - "), E::Stay),
            Post::Tekst(6000, prikker("Vinner:", 50), E::Line),
            Post::Linje(1000, 13500, 10500, 13500),
            Post::Tekst(1200, 13700, t("Dommer:"), E::Line),
            Post::Tekst(1200, 14300, prikker("Dommernummer:", 31), E::Stay),
            Post::Tekst(6000, prikker("Sign.:", 46), E::Line),
            Post::Tekst(1200, 15000, prikker("Kampstart:", 25), E::Stay),
            Post::Tekst(6000, prikker("Kampslutt:", 25), E::Line),
        };
        return a;
    }();
    return o;
}

namespace {

// A page's match: the pool's row of the number on a court; none when the
// number has no such row.
std::optional<Arkrad> kamprad(const Database& db, int dag, int nr)
{
    const std::optional<Row> r = db.first(
        QStringLiteral("SELECT KampNr, KampTid, BaneNavn, HLag, BLag FROM KampOppsett_FlereBaner "
                       "WHERE Status1 = 0 AND Status2 = 0 AND KampNr = ? AND Dag = ? AND BaneNr < 90 "
                       "AND HLag <> ? AND HLag <> ? ORDER BY rowid"),
        {nr, dag, friRuteMerke(), fyllMerke()});
    if (!r)
        return std::nullopt;
    Arkrad a;
    a.KampNr = r->toInt(u"KampNr");
    a.Dag = 1; // the pool marker is no day: no day-2 mark
    a.KampTid = r->text(u"KampTid");
    a.BaneNavn = r->text(u"BaneNavn");
    a.HLag = r->text(u"HLag");
    a.BLag = r->text(u"BLag");
    return a;
}

enum class Bane { EttLedd, Atskilt };

// The heading of a page. Without a match row the values of the match are left
// out; with `stopp` the missing row ends the job where its first value is
// asked (the match number, or on a blank sheet the court).
void tegnHodeToPuljer(Arkside& s, bool harRad, bool stopp, Bane bane)
{
    Canvas& c = s.c;
    const Hodeoppsett& h = s.o.hode;
    const Dommerskjemavalg& v = s.v;
    const Arkrad& r = s.rad;
    const auto mangler = [] { throw DbException(DbError::NoCurrentRecord, QStringLiteral("No current record.")); };

    c.setFontSize(s.o.tittelStorrelse);
    c.moveTo(h.tittelX, h.tittelY);
    c.print(h.tittel.i(v));
    c.print(v.TypeSpill, E::Line);
    c.setFontSize(s.o.kodeStorrelse);
    c.moveTo(h.kodeX, h.kodeY);
    c.print(s.o.kode, E::Line);
    c.line(h.merkeX, h.merkeY, h.merkeX, h.merkeY);
    c.setFontSize(s.o.brodStorrelse);

    c.moveTo(h.datoX, h.datoY);
    c.print(h.dato.i(v));
    if (!v.Tomt)
        c.print(v.TurneringDato.trimmed());
    c.setX(h.puljeX);
    c.print(h.pulje.i(v));
    if (!v.Tomt)
        c.printNumber(v.Pulje);
    c.setX(h.kampX);
    c.print(h.kamp.i(v));
    if (!v.Tomt) {
        if (!harRad && stopp)
            mangler();
        if (harRad)
            c.printNumber(r.KampNr, E::Line);
        else
            c.newLine();
    }

    c.moveTo(h.tidX, h.tidY);
    c.print(h.tid.i(v));
    if (harRad && !v.Tomt && !v.UtenTid)
        c.print(r.KampTid);
    // A long class, court or tournament name ends before the next item of its
    // line, or inside the heading box (D2's frame when it has none).
    const double kant = h.boks.x2 > h.boks.x1 ? h.boks.x2 : Ramme.x2;
    c.setX(h.klasseX);
    c.print(h.klasse.i(v));
    if (!v.Tomt)
        skrivTilKant(c, v.Klasse.trimmed(), h.baneX - 100);
    c.setX(h.baneX);
    if (!harRad && stopp)
        mangler();
    if (bane == Bane::Atskilt) {
        c.print(h.bane.i(v));
        if (harRad)
            skrivTilKant(c, r.BaneNavn, kant);
    } else if (harRad) {
        c.print(h.bane.i(v) + tilKant(c, h.baneX, h.bane.i(v), r.BaneNavn, kant));
    }

    c.moveTo(h.turneringX, h.turneringY);
    c.print(h.turnering.i(v));
    skrivTilKant(c, v.TurneringNavn.trimmed() + QStringLiteral(" / ") + v.TurneringSted.trimmed(), kant, E::Line);
    if (h.boks.x2 > h.boks.x1)
        c.box(h.boks.x1, h.boks.y1, h.boks.x2, h.boks.y2);
}

// The colour words of the joint schedule's sheets, Norwegian in every
// language; the sheets keep them in the settings.
void settFarger(AppState& state)
{
    ScheduleSettings& s = state.schedule.Innstillinger;
    if (state.AktivTypeSpill == QLatin1String("CURLING")) {
        s.Hjemmefarge = s.CurlingGulBla ? QString::fromUtf8("Blått") : QString::fromUtf8("Rødt");
        s.Bortefarge = s.CurlingGulBla ? QStringLiteral("Gult") : QStringLiteral("Hvitt");
    } else {
        s.Hjemmefarge = QString::fromUtf8("Rødt");
        s.Bortefarge = QString::fromUtf8("Blått");
    }
}

// One page per number from `fra` to `til` for the pool chosen on the referee
// tab, then the job ends; a failure ends the job too and goes on to the print
// command.
void skrivToPuljer(Arkjobb& j, int fra, int til, const Arkoppsett& o, bool stopp, Bane bane)
{
    settFarger(j.state);
    const ScheduleState& sch = j.state.schedule;
    const bool forste = sch.ToPuljer.ForstePuljeValgt;
    Dommerskjemavalg v = j.v;
    v.Pulje = forste ? sch.ToPuljer.ForstePulje23 : sch.ToPuljer.AndrePulje23;
    v.Hjemmefarge = sch.Innstillinger.Hjemmefarge;
    v.Bortefarge = sch.Innstillinger.Bortefarge;
    const Database& db = j.state.db();
    Canvas& c = j.c;
    try {
        for (int nr = fra; nr <= til; ++nr) {
            const std::optional<Arkrad> rad = kamprad(db, forste ? 1 : 2, nr);
            Arkrad tom;
            tom.tomRute = true; // no participants, no club
            Arkside s{c, db, v, o, rad ? *rad : tom};
            c.setDrawWidth(o.strekbredde);
            tegnHodeToPuljer(s, rad.has_value(), stopp, bane);
            o.side->tegn(s);
            tegnPoster(s, o.rutenett);
            tegnPoster(s, o.bunn);
            tegnFritekst(s);
            c.newPage();
        }
    } catch (...) {
        c.endDocument();
        throw;
    }
    c.endDocument();
}

} // namespace

void Dommerskjema3(Arkjobb& j, int forsteKamp, int sisteKamp)
{
    skrivToPuljer(j, forsteKamp, sisteKamp, oppsettD3(), false, Bane::EttLedd);
}

void Dommerskjema2(Arkjobb& j, int forsteKamp, int sisteKamp)
{
    skrivToPuljer(j, forsteKamp, sisteKamp, oppsettD2(), false, Bane::Atskilt);
}

void Dommerskjema1(Arkjobb& j, int forsteKamp, int sisteKamp)
{
    skrivToPuljer(j, forsteKamp, sisteKamp, oppsettD1(), true, Bane::EttLedd);
}

} // namespace kv
