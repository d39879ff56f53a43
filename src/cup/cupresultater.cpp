/*
 * Takes cup results for the active cup pool and carries the bracket forward. Lagre_Cupresultat
 * stores a score on a match of the current round, Flytt_Vinnere writes each round's winners into
 * the next round, and Fyll_Bronsefinale puts the semi-final losers into match 32.
 * Sjekk_Cupresultater looks for unplayed or drawn matches round by round. Beregn_Sluttabell turns
 * the finished bracket into final places in state.cup.sluttabell, which sluttabellRader lays out
 * in two columns. Moving teams goes through skrivPar, which drops a match's scores when its
 * pairing changes.
 */
#include "cup/cupresultater.h"

#include "app/appstate.h"
#include "app/messageservice.h"
#include "standings/resultatinnlegging.h"

namespace kv {

namespace {

const QString Resultattittel = QStringLiteral("CUP - RESULTATER");

// Home wins only when both scores are present and home is ahead. Otherwise the away team counts as
// winner, so a match without scores passes its away team on.
QString vinner(const CupKamp& k)
{
    return k.HPoeng && k.BPoeng && *k.HPoeng > *k.BPoeng ? k.HLag : k.BLag;
}

QString taper(const CupKamp& k)
{
    return k.HPoeng && k.BPoeng && *k.HPoeng > *k.BPoeng ? k.BLag : k.HLag;
}

// Only a change between two different non-empty names counts. Filling an empty slot, or emptying
// one, keeps the scores.
bool bytter(const QString& gammel, const QString& ny)
{
    return !gammel.isEmpty() && !ny.isEmpty() && gammel != ny;
}

// Writes a match's teams; when either slot changes from one team to another
// the match's scores go, for they belong to the pairing that played them.
void skrivPar(Database& db, int pulje, const CupKamp& mal, const QString& h, const QString& b, int xFinale)
{
    const bool nullstill = bytter(mal.HLag, h) || bytter(mal.BLag, b);
    if (nullstill)
        db.exec(QStringLiteral("UPDATE CupTabell SET HLag=?, BLag=?, XFinale=?, HPoeng=NULL, BPoeng=NULL "
                               "WHERE Nr=? AND CupPulje=?"),
                {h, b, xFinale, mal.Nr, pulje});
    else
        db.exec(QStringLiteral("UPDATE CupTabell SET HLag=?, BLag=?, XFinale=? WHERE Nr=? AND CupPulje=?"),
                {h, b, xFinale, mal.Nr, pulje});
}

} // namespace

CupResultatUtfall Lagre_Cupresultat(AppState& state, MessageService& msg, const CupResultatInn& inn)
{
    // Both names come from the picked match, and a missing one stops before the scores are parsed.
    if (inn.hLag.isEmpty() || inn.bLag.isEmpty()) {
        msg.beep();
        msg.show(MsgIcon::Information, QStringLiteral("Cup - RESULTATER"),
                 QString::fromUtf8("Begge felter må innholde lag.\nVelg kamp ved å 'Klikke' på ønsket kamp\n"
                                   "i tabellen over."));
        return CupResultatUtfall::ManglerLag;
    }
    const std::optional<int> h = lesPoengsum(inn.hPoeng);
    const std::optional<int> b = lesPoengsum(inn.bPoeng);
    if (!h || !b) {
        msg.beep();
        msg.show(MsgIcon::Information, Resultattittel, poengsumFeilTekst(state.Sprak));
        return CupResultatUtfall::Ugyldig;
    }
    // A cup match must have a winner, so equal scores are refused before any lookup.
    if (*h == *b) {
        msg.beep();
        msg.show(MsgIcon::Information, Resultattittel,
                 QString::fromUtf8("Uavgjort resultat IKKE tillatt\n Klikk 'OK' og prøv igjen"));
        return CupResultatUtfall::Uavgjort;
    }
    Database& db = state.db();
    const int pulje = state.AktivCupPulje;
    int nr = 0;
    // The given match number is trusted only while its row still holds the same two teams in the
    // same slots.
    if (inn.nr > 0) {
        const auto r = db.first(QStringLiteral("SELECT HLag, BLag FROM CupTabell WHERE Nr=? AND CupPulje=?"),
                                {inn.nr, pulje});
        if (r && r->text(u"HLag") == inn.hLag && r->text(u"BLag") == inn.bLag)
            nr = inn.nr;
    }
    // Otherwise the first match of the current round range with exactly this pairing is taken. A
    // pair entered with home and away swapped is not found.
    if (nr == 0) {
        for (const CupKamp& k : lesCupKamper(db, pulje, state.cup.CupRundeFra, state.cup.CupRundeTil))
            if (k.HLag == inn.hLag && k.BLag == inn.bLag) {
                nr = k.Nr;
                break;
            }
    }
    // Returns without a message, and nothing is written.
    if (nr == 0)
        return CupResultatUtfall::IkkeFunnet;
    db.exec(QStringLiteral("UPDATE CupTabell SET HPoeng=?, BPoeng=? WHERE Nr=? AND CupPulje=?"), {*h, *b, nr, pulje});
    state.files.CupdataEndret = true;
    return CupResultatUtfall::Lagret;
}

void Flytt_Vinnere(AppState& state, int lag)
{
    // Only rounds that feed another round move on; the final (2) feeds none.
    if (lag != 32 && lag != 16 && lag != 8 && lag != 4)
        return;
    Database& db = state.db();
    const int pulje = state.AktivCupPulje;
    // Example: lag 8 reads quarter-finals 25..28 and targets semi-finals 29..30. Winners of 25 and
    // 26 meet in 29, those of 27 and 28 in 30, each row marked XFinale 4. The range is left on the
    // target round.
    Sett_Cuprunde(state.cup, lag);
    const std::vector<CupKamp> kilde = lesCupKamper(db, pulje, state.cup.CupRundeFra, state.cup.CupRundeTil);
    Sett_Cuprunde(state.cup, lag / 2);
    const std::vector<CupKamp> mal = lesCupKamper(db, pulje, state.cup.CupRundeFra, state.cup.CupRundeTil);
    db.transaction([&] {
        for (size_t i = 0; i < mal.size() && 2 * i < kilde.size(); ++i) {
            const QString h = vinner(kilde[2 * i]);
            // Without a second source match, the away slot keeps its current team.
            const QString b = 2 * i + 1 < kilde.size() ? vinner(kilde[2 * i + 1]) : mal[i].BLag;
            skrivPar(db, pulje, mal[i], h, b, lag / 2);
        }
    });
}

int flyttesFra(int opsjon, int antallCuplag)
{
    // Example: opsjon 3 gives 16 only with more than 8 teams, as a cup of 8 starts at the
    // quarter-finals. A result of 0 means there is no round to move from.
    switch (opsjon) {
    case 1: return 32;
    case 2: return antallCuplag > 16 ? 32 : 0;
    case 3: return antallCuplag > 8 ? 16 : 0;
    case 4: return antallCuplag > 4 ? 8 : 0;
    case 5: return 4;
    default: return 0;
    }
}

void Fyll_Bronsefinale(AppState& state)
{
    Database& db = state.db();
    const int pulje = state.AktivCupPulje;
    const std::vector<CupKamp> semi = lesCupKamper(db, pulje, 29, 30);
    const std::vector<CupKamp> bronse = lesCupKamper(db, pulje, 32, 32);
    // Needs exactly two semi-final rows and a row 32; otherwise nothing is written, yet the range
    // still moves to the bronze final.
    if (semi.size() == 2 && !bronse.empty())
        db.transaction([&] { skrivPar(db, pulje, bronse.front(), taper(semi[0]), taper(semi[1]), 1); });
    Sett_Cuprunde(state.cup, 1);
}

std::optional<int> Sjekk_Cupresultater(AppState& state, MessageService& msg, bool bronse)
{
    int runder = 0;
    // Rounds are counted from the cup size, plus one for the bronze final: 8 teams with bronze
    // check XFinale 8, 4, 2 and 1. A size not listed gives no rounds, or only the round of that
    // size with bronze.
    switch (state.AntallCuplag) {
    case 32: runder = 5; break;
    case 16: runder = 4; break;
    case 8: runder = 3; break;
    case 4: runder = 2; break;
    case 2: runder = 1; break;
    default: break;
    }
    if (bronse)
        ++runder;
    int n = state.AntallCuplag;
    for (int r = 0; r < runder; ++r, n /= 2) {
        for (const Row& rad : state.db().query(QStringLiteral("SELECT HPoeng, BPoeng FROM CupTabell WHERE CupPulje=? "
                                                              "AND XFinale=? ORDER BY Nr, rowid"),
                                               {state.AktivCupPulje, n})) {
            // A row is reported when both scores are Null or when they are equal. One Null score
            // alone is not reported.
            const bool begge = rad.isNull(u"HPoeng") && rad.isNull(u"BPoeng");
            const bool like = !rad.isNull(u"HPoeng") && !rad.isNull(u"BPoeng")
                              && rad.toInt(u"HPoeng") == rad.toInt(u"BPoeng");
            if (begge || like) {
                msg.show(MsgIcon::Information, QStringLiteral(" CUP SPILL "),
                         QString::fromUtf8("Det er et UAVGJORT resultat i en av omgangene \n"
                                           "Korriger dette først og forsøk på nytt."));
                // Gives the round size of the first reported row; none is returned when every
                // checked row has a winner.
                return n;
            }
        }
    }
    return std::nullopt;
}

void Beregn_Sluttabell(AppState& state, bool bronse)
{
    FileState& f = state.files;
    CupState::Sluttabell& t = state.cup.sluttabell;
    // Both lists are reset to blanks first, so slots of rounds this cup lacks show empty.
    for (int i = 0; i < AntallCupposter; ++i) {
        f.Cupposter[i] = CupPost{0, QString(30, u' '), QString(30, u' '), 0, 0};
        f.Cuplagliste[i] = CupLagOppforing{0, QString(30, u' ')};
    }
    for (QString& n : t.Cuplagnavn)
        n.clear();
    t.cupPulje = state.AktivCupPulje;
    t.AntallCuplag = state.AntallCuplag;

    // The rounds in the places of the cup file image: 33 bronze final, 32
    // final, 30-31 semi-finals, 26-29, 18-25, 2-17; with full names beside.
    std::array<CupKamp, AntallCupposter> kamp;
    struct Omgang { int xFinale, forste, siste; };
    // Rows are placed by XFinale rather than by Nr, so a round's position follows its round size.
    for (const Omgang o : {Omgang{1, 33, 33}, {2, 32, 32}, {4, 30, 31}, {8, 26, 29}, {16, 18, 25}, {32, 2, 17}}) {
        int e = o.forste;
        for (const Row& r : state.db().query(QStringLiteral("SELECT * FROM CupTabell WHERE XFinale=? AND CupPulje=? "
                                                            "ORDER BY Nr, rowid"),
                                             {o.xFinale, state.AktivCupPulje})) {
            CupKamp& k = kamp[e];
            k.HLag = r.text(u"HLag");
            k.BLag = r.text(u"BLag");
            k.HPoeng = r.toInt(u"HPoeng"); // a missing score counts as 0
            k.BPoeng = r.toInt(u"BPoeng");
            f.Cupposter[e] = CupPost{0, k.HLag.left(30).leftJustified(30), k.BLag.left(30).leftJustified(30),
                                     *k.HPoeng, *k.BPoeng};
            // e stops at the round's last place, so any extra rows of a round overwrite that last
            // place.
            if (e < o.siste)
                ++e;
        }
    }

    auto& plass = t.Cuplagnavn;
    const CupKamp& finale = kamp[32];
    // A tied or unscored final puts the away team first.
    if (finale.HPoeng.value_or(0) > finale.BPoeng.value_or(0)) {
        plass[1] = finale.HLag;
        plass[2] = finale.BLag;
    } else {
        plass[1] = finale.BLag;
        plass[2] = finale.HLag;
    }
    struct Runde { int forste, siste, c; };
    // Places spread backward round by round: the opponent a team at place e met in this round
    // takes place e+c. Example: the finalists at 1 and 2 each met one semi-final opponent, who
    // take places 3 and 4. Places 1..4 then give their quarter-final opponents places 5..8.
    for (const Runde r : {Runde{30, 31, 2}, {26, 29, 4}, {18, 25, 8}, {2, 17, 16}}) {
        for (int d = r.forste; d <= r.siste; ++d) {
            const CupKamp& k = kamp[d];
            for (int e = 1; e <= r.c; ++e) {
                // A blank place matches nobody.
                if (plass[e].isEmpty())
                    continue;
                if (plass[e] == k.HLag)
                    plass[e + r.c] = k.BLag;
                else if (plass[e] == k.BLag)
                    plass[e + r.c] = k.HLag;
            }
        }
    }
    if (bronse) {
        const CupKamp& k = kamp[33];
        const int h = k.HPoeng.value_or(0), b = k.BPoeng.value_or(0);
        // The bronze result can only swap places 3 and 4. If the home team stands at 4 and won, it
        // moves to 3; if it stands at 3 and lost, the away team moves up.
        if (!k.HLag.isEmpty() && plass[4] == k.HLag) {
            if (h > b) {
                plass[3] = k.HLag;
                plass[4] = k.BLag;
            }
        } else if (!k.HLag.isEmpty() && plass[3] == k.HLag) {
            if (h < b) {
                plass[3] = k.BLag;
                plass[4] = k.HLag;
            }
        }
        // With Bronsemodus 1 and the away team winning, places 5/6, 7/8 and onward up to the cup
        // size are swapped in pairs.
        if (state.Bronsemodus == 1 && h < b)
            for (int i = 5; i + 1 <= state.AntallCuplag && i + 1 < int(plass.size()); i += 2)
                std::swap(plass[i], plass[i + 1]);
    }
}

QList<QStringList> sluttabellRader(const CupState& cup)
{
    QList<QStringList> rader;
    const auto& plass = cup.sluttabell.Cuplagnavn;
    // Places 1..16 fill the rows. Places 17..32 go beside place p-16 in the third and fourth
    // columns, so place 17 shares a row with place 1.
    const int n = std::min(cup.sluttabell.AntallCuplag, 32);
    for (int p = 1; p <= n; ++p) {
        // Names are cut to 30 characters for the table.
        const QString navn = plass[p].left(30);
        if (p <= 16) {
            rader.append({QString::number(p), navn, QString(), QString()});
        } else if (p - 17 < rader.size()) {
            rader[p - 17][2] = QString::number(p);
            rader[p - 17][3] = navn;
        }
    }
    return rader;
}

} // namespace kv
