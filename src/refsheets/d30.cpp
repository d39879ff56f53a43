// The layout D30: team play with three participant names per team, the
// common layout of the sheets. Every Y below the layout code is a distance
// below the top offset of 600 twips; the title, the layout code and the match
// start and end fields stand at page positions.

#include "app/appstate.h"
#include "refsheets/dommerskjema.h"
#include "refsheets/medlemmer.h"
#include "refsheets/oppsett.h"
#include "refsheets/utvalg.h"

namespace kv {

namespace {

using E = Canvas::End;

using arktekst::t;

// D30 marks the heading with a line instead of D10 and D20's filled box. Its box runs from 1100 to
// 2200, and the date at 1200 lands 1800 from the page top with the 600 offset.
Hodeoppsett hode()
{
    Hodeoppsett h;
    h.tittelX = 1000;
    h.tittelY = 800;
    h.tittel = t("DOMMERSKJEMA FOR ", "REFEREE FORM FOR ");
    h.kodeX = 10350;
    h.kodeY = 800;
    h.merke = Hodeoppsett::Merke::Linje;
    h.merkeX = 800;
    h.merkeY = 850;
    h.datoX = 1100;
    h.datoY = 1200;
    h.dato = t("Dato/Date : ");
    h.dag2 = t(" (Dag 2)", " (Day 2)");
    h.puljeX = 5000;
    h.pulje = t("Pulje : ", "Group : ");
    h.kampX = 7850;
    h.kamp = t("Kamp Nr. : ", "Match No. : ");
    h.retur = QStringLiteral(" Retur");
    h.tidX = 1100;
    h.tidY = 1550;
    h.tid = t("Kamptid : kl.", "Match time :  ");
    h.klasseX = 5000;
    h.klasse = t("Klasse : ", "Class : ");
    h.baneX = 8500;
    h.bane = t("Bane : ", "Court : ");
    h.turneringX = 1100;
    h.turneringY = 1850;
    h.turnering = t("Turnering/Sted : ", "Tournament/Place : ");
    h.boks = {1000, 1100, 10500, 2200};
    return h;
}

// Built once and shared by every D30 sheet. Three participant lines per side stand 350 apart at
// 3300, 3650 and 4000, each filled as "Deltaker %1: " with the participant's number and 43 dots.
const Deltakerblokk& sider()
{
    static const Deltakerblokk blokk(
        [] {
            Lagboks b;
            b.boks[0] = {1100, 2350, 5650, 3100};
            b.boks[1] = {5850, 2350, 10400, 3100};
            b.navnX[0] = 1100;
            b.navnX[1] = 5700;
            b.navnY = 2400;
            b.sentreringsbredde = 4700;
            b.skilleY = 2800;
            b.fargeX[0] = 3000;
            b.fargeX[1] = 7700;
            b.fargeY = 2850;
            b.fargeEtterledd = t(" lag", " team");
            return b;
        }(),
        [] {
            Deltakerlinjer l;
            l.x[0] = 1250;
            l.x[1] = 6050;
            l.y = {3300, 3650, 4000};
            l.etikett = t("Deltaker %1: ", "Player %1: ");
            l.prikker = 43;
            return l;
        }());
    return blokk;
}

// One grid's boxes and column lines; x0 outer left, xt total line, xv
// violation line, x1 outer right, and the start of the column lines.
void rutenett(std::vector<Post>& p, double x0, double xt, double xv, double x1, double linjestart6)
{
    p.push_back(Post::Boks(x0, 4750, x1, 5300));
    for (double y : {5300, 5700, 6100, 6500})
        p.push_back(Post::Boks(x0, y, x1, y + 400));
    p.push_back(Post::Linje(xt, 4770, xt, 6900, Nar::Omganger4));
    p.push_back(Post::Linje(xv, 4770, xv, 6900, Nar::Omganger4));
    p.push_back(Post::Boks(x0, 6900, x1, 7300, Nar::Omganger6));
    p.push_back(Post::Boks(x0, 7300, x1, 7700, Nar::Omganger6));
    p.push_back(Post::Linje(xt, linjestart6, xt, 7700, Nar::Omganger6));
    p.push_back(Post::Linje(xv, linjestart6, xv, 7700, Nar::Omganger6));
    p.push_back(Post::Linje(xt, 8300, xt, 9900, Nar::Ekstra));
    p.push_back(Post::Linje(xv, 8300, xv, 9900, Nar::Ekstra));
    for (double y : {8300, 8700, 9100, 9500})
        p.push_back(Post::Boks(x0, y, x1, y + 400, Nar::Ekstra));
}

// The left grid spans 1300 to 5450 with its six-end lines from 4780; the right spans 6100 to 10200
// with them from 4770.
std::vector<Post> rutenett()
{
    std::vector<Post> p;
    rutenett(p, 1300, 3100, 4400, 5450, 4780);
    const Tekstpar poengFor = t("Poeng for", "Score for");
    const Tekstpar poeng = t("Poeng", "Points");
    const Tekstpar over = t("Over-", "Vio-");
    const Tekstpar ordinar = t("ord. omgang", "ordinary end");
    const Tekstpar totalt = t("Totalt", "Total");
    const Tekstpar tramp = t("tramp", "lation");
    const Tekstpar ekstra = t("ekstra omgang:", "extra end:");
    p.push_back(Post::Tekst(1500, 4800, poengFor, E::Stay));
    p.push_back(Post::Tekst(3400, poeng, E::Stay));
    p.push_back(Post::Tekst(4600, over, E::Stay));
    p.push_back(Post::Tekst(6300, poengFor, E::Stay));
    p.push_back(Post::Tekst(8200, poeng, E::Stay));
    p.push_back(Post::Tekst(9300, over, E::Line));
    p.push_back(Post::Tekst(1500, 5000, ordinar, E::Stay));
    p.push_back(Post::Tekst(3400, totalt, E::Stay));
    p.push_back(Post::Tekst(4600, tramp, E::Stay));
    p.push_back(Post::Tekst(6300, ordinar, E::Stay));
    p.push_back(Post::Tekst(8200, totalt, E::Stay));
    p.push_back(Post::Tekst(9300, tramp, E::Line));
    p.push_back(Post::Tekst(1500, 7850, poengFor, E::Stay, Nar::Ekstra));
    p.push_back(Post::Tekst(6250, poengFor, E::Line, Nar::Ekstra));
    p.push_back(Post::Tekst(1500, 8050, ekstra, E::Stay, Nar::Ekstra));
    p.push_back(Post::Tekst(6250, ekstra, E::Line, Nar::Ekstra));
    rutenett(p, 6100, 7800, 9100, 10200, 4770);
    return p;
}

std::vector<Post> bunn()
{
    const Tekstpar sluttpoeng(medPrikker("Sluttpoeng :", 25), medPrikker("Final Score :", 25));
    const Tekstpar signatur = t(QString(46, QLatin1Char('.')), QString(46, QLatin1Char('.')));
    const Tekstpar underskrift = t("Underskrift lagleder", "Captain's Signature");
    // The side boxes start at 2200, where the heading box ends; the signature boxes fill 10600 to
    // 11700 and the result box 11700 to 13800.
    return {
        Post::Tekst(1500, 10300, sluttpoeng, E::Stay),
        Post::Tekst(6220, sluttpoeng, E::Line),
        Post::Boks(1000, 2200, 5730, 10600),
        Post::Boks(5770, 2200, 10500, 10600),
        Post::Boks(1000, 10600, 5730, 11700),
        Post::Boks(5770, 10600, 10500, 11700),
        Post::Linje(1000, 11700, 10500, 11700),
        Post::Tekst(2100, 11150, signatur, E::Stay),
        Post::Tekst(6300, signatur, E::Line),
        Post::Tekst(2500, 11400, underskrift, E::Stay),
        Post::Tekst(6800, underskrift, E::Line),
        Post::Boks(1000, 11700, 10500, 13800),
        Post::Tekst(1200, 12200, t("Resultat:               - ", "Result:               - "), E::Stay),
        Post::Tekst(5700, t(medPrikker("Vinner:", 52), medPrikker("Winner:", 52)), E::Line),
        Post::Linje(1000, 12750, 10500, 12750),
        Post::Tekst(1200, 12800, t("Dommer:", "Referee:"), E::Line),
        Post::Tekst(1200, 13400, t(medPrikker("Dommernummer:", 31), medPrikker("Referee number:", 31)), E::Stay),
        Post::Tekst(6300, t(medPrikker("Sign.:", 40), medPrikker("Referee Signature.:", 28)), E::Line),
        Post::FastTekst(1200, 14900, t(medPrikker("Kampstart:", 20), medPrikker("Match started:", 20)), E::Stay),
        Post::Tekst(6000, t(medPrikker("Kampslutt:", 20), medPrikker("Match finished:", 20)), E::Line),
    };
}

// The court item of a setup without courts names court 1.
void medBane(std::vector<Arkrad>& rader, const Dommerskjemavalg& v)
{
    // With no courts, for example AntallBaner 0, every row is given Banenavn1 as its court.
    if (v.AntallBaner <= 0)
        for (Arkrad& r : rader)
            r.BaneNavn = v.Banenavn1;
}

} // namespace

// Built once on the first call. Unlike D10 and D20 it uses a top offset of 600, with the same type
// sizes and line width.
const Arkoppsett& oppsettD30()
{
    static const Arkoppsett o = [] {
        Arkoppsett a;
        a.kode = QStringLiteral("D30");
        a.topp = 600;
        a.tittelStorrelse = 15;
        a.kodeStorrelse = 7;
        a.brodStorrelse = 11;
        a.strekbredde = 3;
        a.hode = hode();
        a.side = &sider();
        a.rutenett = rutenett();
        a.bunn = bunn();
        a.fritekst = {1200, 90, 10500};
        return a;
    }();
    return o;
}

void Dommerskjema30(Arkjobb& j, int fra, int til, int opsjon)
{
    Database& db = j.state.db();
    std::vector<Arkrad> rader = velgAlleBaner(db, j.state.schedule, fra, til, opsjon, j.v.SorterPaBane);
    // The court name is filled before printing, so the sheets of a setup without courts still name
    // a court.
    medBane(rader, j.v);
    for (Arkrad& r : rader)
        r.returmerke = opsjon == 1 && j.v.AntallBaner > 0;
    skrivDommerskjema(j.c, db, j.v, oppsettD30(), rader);
}

// The matches of the chosen court; the return mark only in the return setup.
void Dommerskjema30_Banevalg(Arkjobb& j, int, int, int opsjon)
{
    const Database& db = j.state.db();
    std::vector<Arkrad> rader = velgEnBane(db, j.v.ValgtBane);
    medBane(rader, j.v);
    for (Arkrad& r : rader)
        r.returmerke = opsjon == 1 && j.v.Returoppsett && j.v.AntallBaner > 0;
    skrivDommerskjema(j.c, db, j.v, oppsettD30(), rader);
}

} // namespace kv
