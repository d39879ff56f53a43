// The layouts D10 (team play without participant names) and D20 (individual
// play: each player with the club). Both place every element at a page
// position (top offset 0). They share the score grids, which differ only in
// the x of the column-1 headings, and the order of the footer; their header,
// sides and footer positions and texts are their own.

#include "app/appstate.h"
#include "app/sammenligning.h"
#include "database/database.h"
#include "refsheets/dommerskjema.h"
#include "refsheets/medlemmer.h"
#include "refsheets/oppsett.h"
#include "refsheets/utvalg.h"

#include <optional>

namespace kv {

namespace {

using E = Canvas::End;

using arktekst::t;

// A run of n dots, for example prikker(3) gives "...", used for the lines to be written on by
// hand.
QString prikker(int n)
{
    return QString(n, QLatin1Char('.'));
}

// The heading: the title, code and mark are the same on both sheets; the
// three lines of match data and their box stand where the layout has them.
Hodeoppsett hode(const char* engelskTittel, Tekstpar kamp, double x, double datoY, double tidY, double turneringY,
                 Rektangel boks)
{
    // Title, code and mark sit at the same page positions on both sheets. Only x and the three y
    // values move the date, time and tournament lines, while the group, match, class and court
    // columns keep fixed x.
    Hodeoppsett h;
    h.tittelX = 1000;
    h.tittelY = 800;
    // The English half of the title comes from the caller: D10 passes "Referee form for " and D20
    // upper case.
    h.tittel = t("DOMMERSKJEMA FOR ", engelskTittel);
    h.kodeX = 10350;
    h.kodeY = 800;
    h.merke = Hodeoppsett::Merke::FyltBoks;
    h.merkeX = 800;
    h.merkeY = 850;
    h.datoX = x;
    h.datoY = datoY;
    h.dato = t("Dato/Date : ");
    h.dag2 = t(" (Dag 2)", " (Day 2)");
    h.puljeX = 5000;
    h.pulje = t("Pulje : ", "Group : ");
    h.kampX = 7850;
    h.kamp = std::move(kamp);
    h.retur = QStringLiteral(" Retur");
    h.tidX = x;
    h.tidY = tidY;
    h.tid = t("Kamptid : kl.", "Match time : ");
    h.klasseX = 5000;
    h.klasse = t("Klasse : ", "Class : ");
    h.baneX = 8500;
    h.bane = t("Bane : ", "Court : ");
    h.turneringX = x;
    h.turneringY = turneringY;
    h.turnering = t("Turnering/Sted : ", "Tournament/Place : ");
    h.boks = boks;
    return h;
}

// One grid: x0 and x1 its outer edges, xt and xv its column lines.
void rutenett(std::vector<Post>& p, double x0, double xt, double xv, double x1)
{
    // A heading box from 4600 to 5300, then four 400-high rows (5300, 5700, 6100, 6500) ending at
    // 6900. The Omganger4 column lines stop at 6900, while the Omganger6 posts add two rows to
    // 7700 and lines running the same length. The Ekstra block has four rows from 8600 to 10200
    // with column lines but no heading box.
    p.push_back(Post::Boks(x0, 4600, x1, 5300));
    for (double y : {5300, 5700, 6100, 6500})
        p.push_back(Post::Boks(x0, y, x1, y + 400));
    p.push_back(Post::Linje(xt, 4600, xt, 6900, Nar::Omganger4));
    p.push_back(Post::Linje(xv, 4600, xv, 6900, Nar::Omganger4));
    p.push_back(Post::Boks(x0, 6900, x1, 7300, Nar::Omganger6));
    p.push_back(Post::Boks(x0, 7300, x1, 7700, Nar::Omganger6));
    p.push_back(Post::Linje(xt, 4600, xt, 7700, Nar::Omganger6));
    p.push_back(Post::Linje(xv, 4600, xv, 7700, Nar::Omganger6));
    p.push_back(Post::Linje(xt, 8600, xt, 10200, Nar::Ekstra));
    p.push_back(Post::Linje(xv, 8600, xv, 10200, Nar::Ekstra));
    for (double y : {8600, 9000, 9400, 9800})
        p.push_back(Post::Boks(x0, y, x1, y + 400, Nar::Ekstra));
}

// Both grids with their headings; kol1 is the x of the column-1 headings,
// home and away.
std::vector<Post> rutenett(double kol1Hjemme, double kol1Borte)
{
    // The left grid runs from 1300 to 5400 and the right from 6100 to 10200, both 4100 wide. Only
    // the x of the column-1 headings is a parameter.
    std::vector<Post> p;
    rutenett(p, 1300, 3100, 4400, 5400);
    const Tekstpar poengFor = t("Poeng for", "Score for");
    const Tekstpar poeng = t("Poeng", "Points");
    const Tekstpar over = t("Over-", "Vio-");
    const Tekstpar ordinar = t("ord. omgang", "ordinary end");
    const Tekstpar totalt = t("Totalt", "Total");
    const Tekstpar tramp = t("tramp", "lation");
    const Tekstpar ekstra = t("ekstra omgang:", "extra end:");
    // Only the first text of each heading row gives a y (4700, then 4930). The rest of that row
    // carries E::Stay, and the last one ends the line with E::Line.
    p.push_back(Post::Tekst(kol1Hjemme, 4700, poengFor, E::Stay));
    p.push_back(Post::Tekst(3400, poeng, E::Stay));
    p.push_back(Post::Tekst(4600, over, E::Stay));
    p.push_back(Post::Tekst(kol1Borte, poengFor, E::Stay));
    p.push_back(Post::Tekst(8000, poeng, E::Stay));
    // The violation heading is split over two rows, "Over-" above "tramp" and "Vio-" above
    // "lation".
    p.push_back(Post::Tekst(9300, over, E::Line));
    p.push_back(Post::Tekst(kol1Hjemme, 4930, ordinar, E::Stay));
    p.push_back(Post::Tekst(3400, totalt, E::Stay));
    p.push_back(Post::Tekst(4600, tramp, E::Stay));
    p.push_back(Post::Tekst(kol1Borte, ordinar, E::Stay));
    p.push_back(Post::Tekst(8000, totalt, E::Stay));
    p.push_back(Post::Tekst(9300, tramp, E::Line));
    // The extra-end headings stand at 8050 and 8250, above the extra grid that starts at 8600.
    p.push_back(Post::Tekst(1400, 8050, poengFor, E::Stay, Nar::Ekstra));
    p.push_back(Post::Tekst(6250, poengFor, E::Line, Nar::Ekstra));
    p.push_back(Post::Tekst(1400, 8250, ekstra, E::Stay, Nar::Ekstra));
    p.push_back(Post::Tekst(6250, ekstra, E::Line, Nar::Ekstra));
    rutenett(p, 6100, 7800, 9100, 10200);
    return p;
}

// Sixteen spaces before the dash leave room to write the two scores on either side of it by hand.
const QString Resultat = QStringLiteral("Resultat:") + QString(16, QLatin1Char(' ')) + QStringLiteral("- ");
const QString Result = QStringLiteral("Result:") + QString(16, QLatin1Char(' ')) + QStringLiteral("- ");

std::vector<Post> bunnD10()
{
    const Tekstpar sluttpoeng = t(medPrikker("Sluttpoeng :", 28), medPrikker("Final score :", 28));
    const Tekstpar signatur = t(prikker(51), prikker(51));
    const Tekstpar underskrift = t("Underskrift lagleder", "Captain's Signature");
    // The side boxes start at 3600, where D10's heading box ends, and leave a 40-twip gap between
    // 5730 and 5770.
    return {
        Post::Tekst(1500, 10600, sluttpoeng, E::Stay),
        Post::Tekst(6220, sluttpoeng, E::Line),
        Post::Boks(1000, 3600, 5730, 10900),
        Post::Boks(5770, 3600, 10500, 10900),
        Post::Boks(1000, 10900, 5730, 12200),
        Post::Boks(5770, 10900, 10500, 12200),
        Post::Tekst(2000, 11500, signatur, E::Stay),
        Post::Tekst(6400, signatur, E::Line),
        Post::Tekst(2500, 11800, underskrift, E::Stay),
        Post::Tekst(6900, underskrift, E::Line),
        Post::Boks(1000, 12200, 10500, 14400),
        Post::Tekst(1200, 12800, t(Resultat, Result), E::Stay),
        Post::Tekst(6000, t(medPrikker("Vinner:", 50), medPrikker("Winner:", 50)), E::Line),
        Post::Linje(1000, 13300, 10500, 13300),
        Post::Tekst(1200, 13500, t("Dommer:", "Referee:"), E::Line),
        Post::Tekst(1200, 14100, t(medPrikker("Dommernummer:", 31), medPrikker("Referee number:", 31)), E::Stay),
        Post::Tekst(6000, t(medPrikker("Dommer Sign.:", 46), QStringLiteral("Referee Signature:") + prikker(31)),
                    E::Line),
        Post::Tekst(1200, 14750, t(medPrikker("Kampstart:", 25), medPrikker("Match started:", 25)), E::Stay),
        Post::Tekst(6000, t(medPrikker("Kampslutt:", 25), medPrikker("Match finished:", 25)), E::Line),
    };
}

// Differs from D10 in the dot counts of the signature lines (44 and 46), the side boxes starting
// at 2500 under D20's heading box, and the footer boxes ending at 12250 and 14200.
std::vector<Post> bunnD20()
{
    const Tekstpar sluttpoeng = t(medPrikker("Sluttpoeng :", 24), medPrikker("Final Score :", 24));
    const Tekstpar underskrift = t("Underskrift lagleder", "Captain's Signature");
    return {
        Post::Tekst(1500, 10600, sluttpoeng, E::Stay),
        Post::Tekst(6220, sluttpoeng, E::Line),
        Post::Boks(1000, 2500, 5730, 10900),
        Post::Boks(5770, 2500, 10500, 10900),
        Post::Boks(1000, 10900, 5730, 12250),
        Post::Boks(5770, 10900, 10500, 12250),
        Post::Tekst(2000, 11600, t(prikker(44), prikker(44)), E::Stay),
        Post::Tekst(6400, t(prikker(46), prikker(46)), E::Line),
        Post::Tekst(2500, 11900, underskrift, E::Stay),
        Post::Tekst(6800, underskrift, E::Line),
        Post::Boks(1000, 12250, 10500, 14200),
        Post::Tekst(1200, 12700, t(Resultat, Result), E::Stay),
        Post::Tekst(6000, t(medPrikker("Vinner:", 50), medPrikker("Winner:", 50)), E::Line),
        Post::Linje(1000, 13100, 10500, 13100),
        Post::Tekst(1200, 13400, t("Dommer:", "Referee:"), E::Line),
        Post::Tekst(1200, 13800, t(medPrikker("Dommernummer:", 31), medPrikker("Referee number:", 31)), E::Stay),
        Post::Tekst(6000, t(medPrikker("Sign.:", 46), medPrikker("Referee Signature:", 31)), E::Line),
        Post::Tekst(1200, 14500, t(medPrikker("Kampstart:", 25), medPrikker("Match started:", 25)), E::Stay),
        Post::Tekst(6000, t(medPrikker("Kampslutt:", 25), medPrikker("Match finished:", 25)), E::Line),
    };
}

// D10: one box per side with the team name above its divider and the colour
// label at a fixed x below it.
const Lagnavnblokk& lagD10()
{
    // Built once, on the first call, by the lambda, so every D10 sheet shares one block for the
    // rest of the run. The team name stands at 3830 above the divider at 4200, and the colour
    // label at 4320 below it.
    static const Lagnavnblokk blokk([] {
        Lagboks b;
        b.boks[0] = {1100, 3700, 5650, 4600};
        b.boks[1] = {5850, 3700, 10400, 4600};
        b.navnX[0] = 1100;
        b.navnX[1] = 5700;
        b.navnY = 3830;
        b.sentreringsbredde = 4700;
        b.skilleY = 4200;
        b.fargeX[0] = 3000;
        b.fargeX[1] = 7700;
        b.fargeY = 4320;
        b.fargeEtterledd = t(" lag", " team");
        return b;
    }());
    return blokk;
}

// D20: each side an upper box with the player and the club and a lower box
// with the colour label. Every text is centred in 4700 twips from its base x;
// the labels are placed by the width of fixed texts, not their own.
class Spillerblokk : public Sideblokk {
public:
    void tegn(Arkside& s) const override
    {
        Canvas& c = s.c;
        const Tekstpar etterledd = t(" lag", " team");
        // The offset is measured on maal but tekst is printed, so a label can be placed by the
        // width of one text and show another.
        const auto sentrert = [&](double x, double y, const QString& maal, const QString& tekst) {
            c.moveTo(x, y);
            c.setX(c.x() + sentrering(c, maal, 4700));
            c.print(tekst, E::Line);
        };
        // A player or club centred in its side's upper box, cut to stay inside it.
        const auto iBoks = [&](int side, double y, const QString& navn) {
            const Spillerboks& b = Spillerbokser[side];
            const QString kort = sentrertTilKant(c, navn, b.x, 4700, b.venstre, b.hoyre);
            sentrert(b.x, y, kort, kort);
        };

        // Per side, the upper box runs from 2550 to 3500 and the lower from 3600 to 4400. The left
        // side spans 1100 to 5650 and the right 5850 to 10400.
        c.box(1100, 2550, 5650, 3500);
        c.box(1100, 3600, 5650, 4400);
        if (!s.v.Tomt)
            iBoks(0, 2700, s.rad.HLag);
        c.box(5850, 2550, 10400, 3500);
        c.box(5850, 3600, 10400, 4400);
        if (!s.v.Tomt)
            iBoks(1, 2700, s.rad.BLag);

        // The clubs of the row's own players, also on a blank sheet; an empty
        // slot has none.
        const auto klubbFor = [&](const QString& spiller) {
            // An empty slot gives no club, and so does a lookup that finds none; either way no
            // club line is printed.
            return s.rad.tomRute ? std::nullopt : klubb(s.db, lagetsPulje(s.db, s.v, spiller), spiller);
        };
        if (const auto k = klubbFor(s.rad.HLag))
            iBoks(0, 3150, *k);
        // The left label is measured on "Gult lag" at x 1100, the right on BortefargeSport plus "
        // lag" at x 5500. The printed colour takes its suffix in the sheet's language.
        sentrert(1100, 3800, QStringLiteral("Gult lag"), s.v.Hjemmefarge + etterledd.i(s.v));
        if (const auto k = klubbFor(s.rad.BLag))
            iBoks(1, 3150, *k);
        sentrert(5500, 3800, s.v.BortefargeSport + QStringLiteral(" lag"), s.v.Bortefarge + etterledd.i(s.v));
    }
};

// Both D10 and D20 share these sizes (title 15, code 7, body 11, line width 3) and a top offset of
// 0, so their y values are page positions.
Arkoppsett oppsett(QString kode, Hodeoppsett h, const Sideblokk* side, std::vector<Post> rutenett,
                   std::vector<Post> bunn)
{
    Arkoppsett a;
    a.kode = std::move(kode);
    a.topp = 0;
    a.tittelStorrelse = 15;
    a.kodeStorrelse = 7;
    a.brodStorrelse = 11;
    a.strekbredde = 3;
    a.hode = std::move(h);
    a.side = side;
    a.rutenett = std::move(rutenett);
    a.bunn = std::move(bunn);
    a.fritekst = {1200, 90, 10500};
    return a;
}

// Any nonzero option marks every row, for example 2 marks just as 1 does; 0 clears the mark on all
// of them.
void merkRetur(std::vector<Arkrad>& rader, int opsjon)
{
    for (Arkrad& r : rader)
        r.returmerke = opsjon != 0;
}

// Takes the matches from fra to til over all courts, sorted by court when the choices ask for it,
// and prints one sheet per row.
void alleBaner(Arkjobb& j, const Arkoppsett& o, int fra, int til, int opsjon)
{
    Database& db = j.state.db();
    std::vector<Arkrad> rader = velgAlleBaner(db, j.state.schedule, fra, til, opsjon, j.v.SorterPaBane);
    merkRetur(rader, opsjon);
    skrivDommerskjema(j.c, db, j.v, o, rader);
}

// Only the matches of the chosen court are printed; no match range applies here.
void enBane(Arkjobb& j, const Arkoppsett& o, int opsjon)
{
    const Database& db = j.state.db();
    std::vector<Arkrad> rader = velgEnBane(db, j.v.ValgtBane);
    merkRetur(rader, opsjon);
    skrivDommerskjema(j.c, db, j.v, o, rader);
}

} // namespace

// Built on the first call and kept for the run. D10's match-data lines sit at 2100, 2520 and 3000
// in a box from 1800 to 3600, with the column-1 headings at 1400 and 6300.
const Arkoppsett& oppsettD10()
{
    static const Arkoppsett o = oppsett(
        QStringLiteral("D10"),
        hode("Referee form for ", t("Kamp/Match Nr.: "), 1200, 2100, 2520, 3000, {1000, 1800, 10500, 3600}),
        &lagD10(), rutenett(1400, 6300), bunnD10());
    return o;
}

const Arkoppsett& oppsettD20()
{
    // Static as well, because the layout keeps only a pointer to it, so it must live as long as o.
    static const Spillerblokk spillere;
    static const Arkoppsett o = oppsett(
        QStringLiteral("D20"),
        hode("REFEREE FORM FOR ", t("Kamp Nr. : ", "Match Nr. : "), 1100, 1500, 1850, 2150, {1000, 1400, 10500, 2500}),
        &spillere, rutenett(1500, 6250), bunnD20());
    return o;
}

void Dommerskjema10(Arkjobb& j, int fra, int til, int opsjon)
{
    alleBaner(j, oppsettD10(), fra, til, opsjon);
}

// The unnamed range arguments keep the same signature as Dommerskjema10 while only the chosen
// court is used.
void Dommerskjema10_Banevalg(Arkjobb& j, int, int, int opsjon)
{
    enBane(j, oppsettD10(), opsjon);
}

void Dommerskjema20(Arkjobb& j, int fra, int til, int opsjon)
{
    alleBaner(j, oppsettD20(), fra, til, opsjon);
}

void Dommerskjema20_Banevalg(Arkjobb& j, int, int, int opsjon)
{
    enBane(j, oppsettD20(), opsjon);
}

} // namespace kv
