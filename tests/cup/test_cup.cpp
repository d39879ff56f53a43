// The cup on a tournament file: the bracket and its draw, results and
// advancement, the bronze final, the final table, the cup teams from the
// standings, intermediate pools and renaming.

#include "app/appstate.h"
#include "cup/cupbracket.h"
#include "cup/cupresultater.h"
#include "cup/lagvalg.h"
#include "support/fixtures.h"

#include <QTest>

#include <memory>

using namespace kv;
using kvtest::TempTournament;

// Registers QList<int> as a metatype so the data columns of flyttPerOpsjon_data and
// mellomspillListe_data can hold it.
Q_DECLARE_METATYPE(QList<int>)

namespace {

// One CupTabell row: the home and away team, their scores and XFinale. The scores stay QVariant so
// that an unplayed NULL is told apart from 0.
struct Match {
    QString h, b;
    QVariant hp, bp, x;
};

// Reads row nr of the given cup pool, field by field, by column name.
Match kamp(TempTournament& t, int nr, int pulje = 1)
{
    const Row r = t.state.db().one(QStringLiteral("SELECT * FROM CupTabell WHERE Nr=? AND CupPulje=?"), {nr, pulje});
    return {r.text(u"HLag"), r.text(u"BLag"), r.value(u"HPoeng"), r.value(u"BPoeng"), r.value(u"XFinale")};
}

// Writes the scores as given; a null QVariant stores NULL, which marks an unplayed match.
void score(TempTournament& t, int nr, QVariant h, QVariant b, int pulje = 1)
{
    t.state.db().exec(QStringLiteral("UPDATE CupTabell SET HPoeng=?, BPoeng=? WHERE Nr=? AND CupPulje=?"),
                      {h, b, nr, pulje});
}

// Sets a row's teams and XFinale directly, without the draw, to plant leftovers or duplicate
// pairs.
void par(TempTournament& t, int nr, const QString& h, const QString& b, int x, int pulje = 1)
{
    t.state.db().exec(QStringLiteral("UPDATE CupTabell SET HLag=?, BLag=?, XFinale=? WHERE Nr=? AND CupPulje=?"),
                      {h, b, x, nr, pulje});
}

// A cup pool of the given size with the teams added in this order.
void cup(TempTournament& t, int storrelse, const QStringList& lag, int pulje = 1)
{
    // Writes the size to CupPuljeData and replaces the pool's CupLag rows, with Nr from 0 in list
    // order. It also sets the current cup pool and the size in the state, so functions that read
    // the state see the same cup.
    Database& db = t.state.db();
    db.exec(QStringLiteral("UPDATE CupPuljeData SET A_Cuplag=? WHERE PuljeNr=?"), {storrelse, pulje});
    db.exec(QStringLiteral("DELETE FROM CupLag WHERE CupPulje=?"), {pulje});
    for (int i = 0; i < lag.size(); ++i)
        db.exec(QStringLiteral("INSERT INTO CupLag (Nr, Lag, CupPulje) VALUES (?, ?, ?)"), {i, lag[i], pulje});
    t.state.AktivCupPulje = pulje;
    t.state.AntallCuplag = storrelse;
}

// navn(3) gives L1, L2, L3; the prefix replaces L.
QStringList navn(int n, const QString& prefiks = QStringLiteral("L"))
{
    QStringList l;
    for (int i = 1; i <= n; ++i)
        l.append(prefiks + QString::number(i));
    return l;
}

// Adds standings rows numbered 1, 2, ... in the given order, with the given points and zero goals
// for and against.
void serie(TempTournament& t, int pulje, const QList<std::pair<QString, int>>& lag)
{
    int nr = 0;
    for (const auto& [navn, poeng] : lag)
        t.state.db().exec(QStringLiteral("INSERT INTO SerieTabell (Pulje, Nr, Lag, Poeng, HPoeng, BPoeng) "
                                         "VALUES (?, ?, ?, ?, 0, 0)"),
                          {pulje, ++nr, navn, poeng});
}

// Places 1 to n of the last final table; entry 0 of Cuplagnavn is not read.
QStringList plassliste(const AppState& s, int n)
{
    QStringList p;
    for (int i = 1; i <= n; ++i)
        p.append(s.cup.sluttabell.Cuplagnavn[i]);
    return p;
}

} // namespace

class TestCup : public QObject {
    Q_OBJECT
private slots:
    void settCuprunde_data();
    void settCuprunde();
    void trekning_data();
    void trekning();
    void trekningBeholderResultater();
    void lagInnlegging();
    void videreforing();
    void flyttPerOpsjon_data();
    void flyttPerOpsjon();
    void gammelScoreNullstilles();
    void bronsefinale();
    void resultat_data();
    void resultat();
    void resultatTilKlikketKamp();
    void sluttabell_data();
    void sluttabell();
    void sluttabellCup32();
    void sjekk();
    void hentCupLag();
    void lagreCupLag();
    void mellomspillListe_data();
    void mellomspillListe();
    void mellomspillFyll();
    void mellomspillLagre();
    void endreNavn();
    void apostrof();
};

// The bracket rows are 1-16 for the round of 32, 17-24 for 16, 25-28 for the quarter-finals, 29-30
// for the semi-finals, 31 for the final and 32 for the bronze final, chosen by 1. Any other count
// leaves the preset range 5-6.
void TestCup::settCuprunde_data()
{
    QTest::addColumn<int>("lag");
    QTest::addColumn<int>("fra");
    QTest::addColumn<int>("til");
    QTest::newRow("32") << 32 << 1 << 16;
    QTest::newRow("16") << 16 << 17 << 24;
    QTest::newRow("8") << 8 << 25 << 28;
    QTest::newRow("4") << 4 << 29 << 30;
    QTest::newRow("2") << 2 << 31 << 31;
    QTest::newRow("1") << 1 << 32 << 32;
    QTest::newRow("0 keeps") << 0 << 5 << 6;
    QTest::newRow("3 keeps") << 3 << 5 << 6;
    QTest::newRow("64 keeps") << 64 << 5 << 6;
}

void TestCup::settCuprunde()
{
    QFETCH(int, lag);
    CupState c;
    // A preset range that no valid count produces, so an unchanged range shows.
    c.CupRundeFra = 5;
    c.CupRundeTil = 6;
    Sett_Cuprunde(c, lag);
    QTEST(c.CupRundeFra, "fra");
    QTEST(c.CupRundeTil, "til");
}

// forste is the first row of the cup size's opening round; 0 marks a size the draw refuses.
void TestCup::trekning_data()
{
    QTest::addColumn<int>("storrelse");
    QTest::addColumn<int>("antall");
    QTest::addColumn<int>("forste");
    QTest::newRow("4") << 4 << 4 << 29;
    QTest::newRow("8") << 8 << 8 << 25;
    QTest::newRow("16") << 16 << 16 << 17;
    QTest::newRow("32") << 32 << 32 << 1;
    QTest::newRow("odd count") << 8 << 7 << 25;
    QTest::newRow("fewer teams") << 16 << 6 << 17;
    QTest::newRow("surplus stops at the round's end") << 8 << 10 << 25;
    QTest::newRow("size 12 writes nothing") << 12 << 12 << 0;
}

void TestCup::trekning()
{
    QFETCH(int, storrelse);
    QFETCH(int, antall);
    QFETCH(int, forste);
    TempTournament t;
    cup(t, storrelse, navn(antall));
    // Leftovers of an earlier cup in every row.
    for (int nr = 1; nr <= 32; ++nr) {
        // Every row gets the old pair and a 1-0 score, so the checks below see what the draw
        // clears outside its own round.
        par(t, nr, "Gammel", "Gammel", 9);
        score(t, nr, 1, 0);
    }
    // A refused draw must leave the round start as it was.
    t.state.cup.CupRundeFra = 7;
    QCOMPARE(Fyll_Forste_Cuprunde(t.state, false), forste != 0);
    if (forste == 0) {
        QCOMPARE(kamp(t, 1).h, QString("Gammel"));
        QCOMPARE(t.state.cup.CupRundeFra, 7);
        return;
    }
    // Row forste+i pairs teams 2i+1 and 2i+2. With 7 teams in a cup of 8, rows 25-27 get L1-L6 and
    // row 28 gets L7 against an empty away side. Teams beyond the size/2 pairs are left out: 10
    // teams in a cup of 8 fill rows 25-28 with L1-L8 only.
    const int kamper = storrelse / 2;
    for (int nr = 1; nr <= 32; ++nr) {
        const Match m = kamp(t, nr);
        const int i = nr - forste;
        if (i >= 0 && i < kamper && 2 * i < antall) {
            QCOMPARE(m.h, QString("L%1").arg(2 * i + 1));
            QCOMPARE(m.b, 2 * i + 1 < antall ? QString("L%1").arg(2 * i + 2) : QString());
            // Each drawn row's XFinale holds the cup size.
            QCOMPARE(m.x.toInt(), storrelse);
        } else {
            QCOMPARE(m.h, QString());
            QCOMPARE(m.b, QString());
            QVERIFY(m.x.isNull());
        }
        // A successful draw clears the scores of all 32 rows.
        QVERIFY(m.hp.isNull() && m.bp.isNull());
    }
}

// With true, the draw keeps the scores and the rows beyond the first round, so row 25's 3-1 and
// row 29's L1-L4 with 2-0 survive.
void TestCup::trekningBeholderResultater()
{
    TempTournament t;
    cup(t, 8, navn(7));
    QVERIFY(Fyll_Forste_Cuprunde(t.state, false));
    score(t, 25, 3, 1);
    par(t, 29, "L1", "L4", 4);
    score(t, 29, 2, 0);
    par(t, 28, "L7", "Gammel", 8);
    QVERIFY(Fyll_Forste_Cuprunde(t.state, true));
    QCOMPARE(kamp(t, 25).hp.toInt(), 3);
    QCOMPARE(kamp(t, 29).h, QString("L1"));
    QCOMPARE(kamp(t, 29).hp.toInt(), 2);
    // The odd count's last away team keeps its old name.
    QCOMPARE(kamp(t, 28).b, QString("Gammel"));
}

void TestCup::lagInnlegging()
{
    TempTournament t;
    cup(t, 8, {});
    t.state.AntallCuplag = 0;
    // lesCupstorrelse copies A_Cuplag into AntallCuplag.
    QVERIFY(lesCupstorrelse(t.state, t.messages));
    QCOMPARE(t.state.AntallCuplag, 8);
    // A size that is not a cup size counts as not set.
    t.state.db().exec("UPDATE CupPuljeData SET A_Cuplag=12 WHERE PuljeNr=1");
    QVERIFY(!lesCupstorrelse(t.state, t.messages));
    QCOMPARE(t.messages.last().text, QString::fromUtf8("Antall lag i cuppulje 1 er ikke angitt!\nVennligst korriger "
                                                       "dette i Grunndata for Cup-puljen og prøv igjen."));
    t.state.db().exec("UPDATE CupPuljeData SET A_Cuplag=8 WHERE PuljeNr=1");
    QVERIFY(lesCupstorrelse(t.state, t.messages));

    // The name limit is 50 characters, so 51 is refused. The last argument is the number of teams
    // already added.
    QCOMPARE(leggTilCuplag(t.state, t.messages, QString(51, 'x'), 0), LeggTilCuplag::ForLangt);
    QCOMPARE(t.messages.last().text, QString::fromUtf8("Navnet kan ikke være lengre enn 50 tegn!"));
    for (int i = 0; i < 7; ++i)
        QCOMPARE(leggTilCuplag(t.state, t.messages, QString("L%1").arg(i + 1), i), LeggTilCuplag::Lagt);
    // The duplicate test trims and ignores case, so "  l3 " is L3.
    QCOMPARE(leggTilCuplag(t.state, t.messages, "  l3 ", 7), LeggTilCuplag::Finnes);
    QCOMPARE(t.messages.last().text, QString("Dette laget finnes allerede, velg et annet navn!!"));
    QCOMPARE(leggTilCuplag(t.state, t.messages, "   ", 7), LeggTilCuplag::TomtNavn);
    // The eighth team fills the cup of 8 and draws it: row 28, which held L7 alone, becomes L7-L8.
    QCOMPARE(leggTilCuplag(t.state, t.messages, "L8", 7), LeggTilCuplag::LagtOgTrukket);
    QCOMPARE(kamp(t, 28).h, QString("L7"));
    QCOMPARE(kamp(t, 28).b, QString("L8"));
    QCOMPARE(leggTilCuplag(t.state, t.messages, "L9", 8), LeggTilCuplag::Full);
    QCOMPARE(t.messages.last().text, QString(" Puljen har ikke plass til flere lag"));

    const std::vector<CupLagRad> lag = lesCupLag(t.state.db(), 1);
    // A one-digit number is followed by three blanks, a two-digit one by one blank.
    QCOMPARE(cupLagLinje(9, "X"), QString("9   X"));
    QCOMPARE(cupLagLinje(10, "X"), QString("10 X"));
    // Deleting by row id; the bracket goes in every case.
    slettCuplag(t.state, lag[2].id);
    QCOMPARE(lesCupLag(t.state.db(), 1).size(), size_t(7));
    QCOMPARE(kamp(t, 25).h, QString());
    cup(t, 4, navn(4));
    QVERIFY(Fyll_Forste_Cuprunde(t.state, false));
    slettCuplag(t.state, lesCupLag(t.state.db(), 1).front().id);
    QCOMPARE(kamp(t, 29).h, QString());
}

void TestCup::videreforing()
{
    TempTournament t;
    // A cup of 32: the winners of 1..16 into 17..24.
    cup(t, 32, navn(32));
    QVERIFY(Fyll_Forste_Cuprunde(t.state, false));
    // Odd rows end 2-1 for the home team and even rows 0-3 for the away team; row 16 is then made
    // unplayed. Rows 1 and 2 send L1 and L4 to row 17, and row 15's home team L29 meets row 16's
    // away team L32 in row 24.
    for (int nr = 1; nr <= 16; ++nr)
        score(t, nr, nr % 2 ? 2 : 0, nr % 2 ? 1 : 3); // odd matches home wins
    score(t, 16, QVariant(), QVariant()); // unplayed: the away team goes on
    Flytt_Vinnere(t.state, 32);
    QCOMPARE(t.state.cup.CupRundeFra, 17);
    QCOMPARE(kamp(t, 17).h, QString("L1"));
    QCOMPARE(kamp(t, 17).b, QString("L4"));
    QCOMPARE(kamp(t, 24).h, QString("L29"));
    QCOMPARE(kamp(t, 24).b, QString("L32"));
    QCOMPARE(kamp(t, 24).x.toInt(), 16);

    // A cup of 8: quarter-final winners into 29 and 30, then into 31; the
    // final's own round moves nothing.
    TempTournament u;
    cup(u, 8, navn(8));
    QVERIFY(Fyll_Forste_Cuprunde(u.state, false));
    score(u, 25, 1, 0);
    score(u, 26, 0, 1);
    score(u, 27, 5, 4);
    score(u, 28, 0, 0); // a draw counts as the away team's
    Flytt_Vinnere(u.state, 8);
    // Row 25's 1-0 and row 26's 0-1 give L1-L4. Row 27's 5-4 and row 28's 0-0 give L5-L8.
    QCOMPARE(kamp(u, 29).h + "-" + kamp(u, 29).b, QString("L1-L4"));
    QCOMPARE(kamp(u, 30).h + "-" + kamp(u, 30).b, QString("L5-L8"));
    QCOMPARE(kamp(u, 30).x.toInt(), 4);
    score(u, 29, 3, 1);
    score(u, 30, 0, 2);
    Flytt_Vinnere(u.state, 4);
    // Row 29's 3-1 sends L1 on and row 30's 0-2 sends L8. Each moved round sets XFinale to the
    // next size: 4, then 2.
    QCOMPARE(kamp(u, 31).h + "-" + kamp(u, 31).b, QString("L1-L8"));
    QCOMPARE(kamp(u, 31).x.toInt(), 2);
    Flytt_Vinnere(u.state, 2);
    QCOMPARE(kamp(u, 32).h, QString());
}

void TestCup::flyttPerOpsjon_data()
{
    QTest::addColumn<int>("storrelse");
    QTest::addColumn<QList<int>>("fra"); // for options 1..5
    // flyttesFra maps options 1-5 to the size of the round whose winners move: 32, 32, 16, 8 and
    // 4. Option 1 gives 32 for every cup size. Options 2-4 give 0 when that round is larger than
    // the cup, and options outside 1-5 give 0.
    QTest::newRow("4") << 4 << QList<int>{32, 0, 0, 0, 4};
    QTest::newRow("8") << 8 << QList<int>{32, 0, 0, 8, 4};
    QTest::newRow("16") << 16 << QList<int>{32, 0, 16, 8, 4};
    QTest::newRow("32") << 32 << QList<int>{32, 32, 16, 8, 4};
}

void TestCup::flyttPerOpsjon()
{
    QFETCH(int, storrelse);
    QFETCH(QList<int>, fra);
    for (int i = 1; i <= 5; ++i)
        QCOMPARE(flyttesFra(i, storrelse), fra[i - 1]);
    QCOMPARE(flyttesFra(6, storrelse), 0);
    // Moving the winners of a round the cup does not play changes nothing
    // that it plays: a cup of 8 choosing the round of 32 leaves its bracket.
    if (storrelse == 8) {
        TempTournament t;
        cup(t, 8, navn(8));
        QVERIFY(Fyll_Forste_Cuprunde(t.state, false));
        Flytt_Vinnere(t.state, flyttesFra(1, 8));
        // Rows 25-28 keep the drawn home teams L1, L3, L5 and L7, and every other row stays empty.
        for (int nr = 17; nr <= 32; ++nr)
            QCOMPARE(kamp(t, nr).h, nr <= 28 && nr >= 25 ? QString("L%1").arg(2 * (nr - 25) + 1) : QString());
    }
}

void TestCup::gammelScoreNullstilles()
{
    TempTournament t;
    cup(t, 8, navn(8));
    QVERIFY(Fyll_Forste_Cuprunde(t.state, false));
    score(t, 25, 1, 0);
    score(t, 26, 1, 0);
    score(t, 27, 1, 0);
    score(t, 28, 1, 0);
    // All quarter-finals are home wins, so row 29 becomes L1-L3 and row 30 L5-L7.
    Flytt_Vinnere(t.state, 8);
    score(t, 29, 4, 2);
    score(t, 30, 1, 3);
    // A corrected quarter-final changes 29's away team: its score goes; 30
    // keeps its teams and its score.
    score(t, 26, 0, 1);
    Flytt_Vinnere(t.state, 8);
    // Moving again compares each row's teams. Row 29's changed away team drops its score, while
    // row 30's unchanged pair keeps 1-3.
    QCOMPARE(kamp(t, 29).b, QString("L4"));
    QVERIFY(kamp(t, 29).hp.isNull() && kamp(t, 29).bp.isNull());
    QCOMPARE(kamp(t, 30).hp.toInt(), 1);
    QCOMPARE(kamp(t, 30).bp.toInt(), 3);
}

void TestCup::bronsefinale()
{
    TempTournament t;
    cup(t, 4, {"A", "B", "C", "D"});
    QVERIFY(Fyll_Forste_Cuprunde(t.state, false));
    // Row 29, A-B 3-1, and row 30, C-D 0-2, send A and D to the final. The losers B and C fill row
    // 32 with XFinale 1, and the round start moves to 32.
    score(t, 29, 3, 1);
    score(t, 30, 0, 2);
    Flytt_Vinnere(t.state, 4);
    Fyll_Bronsefinale(t.state);
    QCOMPARE(kamp(t, 31).h + "-" + kamp(t, 31).b, QString("A-D"));
    QCOMPARE(kamp(t, 32).h + "-" + kamp(t, 32).b, QString("B-C"));
    QCOMPARE(kamp(t, 32).x.toInt(), 1);
    QCOMPARE(t.state.cup.CupRundeFra, 32);
    score(t, 32, 2, 1);
    // The same losers again keep the bronze score; another loser clears it.
    Fyll_Bronsefinale(t.state);
    QCOMPARE(kamp(t, 32).hp.toInt(), 2);
    // B now wins row 29, so A is a loser: the bronze pair becomes A-C and its score goes. Row 31
    // is not moved again here.
    score(t, 29, 0, 1);
    Fyll_Bronsefinale(t.state);
    QCOMPARE(kamp(t, 32).h, QString("A"));
    QVERIFY(kamp(t, 32).hp.isNull());
}

void TestCup::resultat_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<QString>("h");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("utfall");
    QTest::addColumn<QString>("lagret");
    QTest::addColumn<QString>("melding");
    // A score is accepted, after trimming outer blanks, when it is digits only and from 0 to
    // 32767. A sign, a decimal, an inner blank, letters, an empty text or 400 digits are refused.
    // An equal score, 0-0 included, is refused as a draw. The refusal is worded in the language
    // set in Sprak.
    const QString uavgjort = QString::fromUtf8("Uavgjort resultat IKKE tillatt\n Klikk 'OK' og prøv igjen");
    const QString ugyldig = QString::fromUtf8("Resultatet må være et tall fra 0 til 32767!");
    const QString no = QStringLiteral("Norsk");
    using U = CupResultatUtfall;
    QTest::newRow("2-1") << no << "2" << "1" << int(U::Lagret) << "2-1" << "";
    QTest::newRow("2-2") << no << "2" << "2" << int(U::Uavgjort) << "" << uavgjort;
    QTest::newRow("0-0") << no << "0" << "0" << int(U::Uavgjort) << "" << uavgjort;
    QTest::newRow("outer blanks") << no << " 3 " << "1  " << int(U::Lagret) << "3-1" << "";
    QTest::newRow("32767") << no << "32767" << "1" << int(U::Lagret) << "32767-1" << "";
    QTest::newRow("decimal point") << no << "2.5" << "1" << int(U::Ugyldig) << "" << ugyldig;
    QTest::newRow("decimal comma") << no << "2" << "1,5" << int(U::Ugyldig) << "" << ugyldig;
    QTest::newRow("letters") << no << "2" << "abc" << int(U::Ugyldig) << "" << ugyldig;
    QTest::newRow("digits then letters") << no << "2x" << "1" << int(U::Ugyldig) << "" << ugyldig;
    QTest::newRow("empty") << no << "" << "1" << int(U::Ugyldig) << "" << ugyldig;
    QTest::newRow("blanks only") << no << "2" << "  " << int(U::Ugyldig) << "" << ugyldig;
    QTest::newRow("blank between digits") << no << "1 2" << "1" << int(U::Ugyldig) << "" << ugyldig;
    QTest::newRow("400 digits") << no << QString(400, QLatin1Char('9')) << "1" << int(U::Ugyldig) << "" << ugyldig;
    QTest::newRow("negative") << no << "-1" << "2" << int(U::Ugyldig) << "" << ugyldig;
    QTest::newRow("plus sign") << no << "+1" << "2" << int(U::Ugyldig) << "" << ugyldig;
    QTest::newRow("32768") << no << "32768" << "1" << int(U::Ugyldig) << "" << ugyldig;
    QTest::newRow("English") << "English" << "x" << "1" << int(U::Ugyldig) << ""
                             << "The score must be a number from 0 to 32767!";
    QTest::newRow("Dansk") << "Dansk" << "x" << "1" << int(U::Ugyldig) << ""
                           << "Resultatet skal være et tal fra 0 til 32767!";
    QTest::newRow("Svensk") << "Svensk" << "x" << "1" << int(U::Ugyldig) << ""
                            << QString::fromUtf8("Resultatet måste vara ett tal från 0 till 32767!");
    QTest::newRow("Finnish") << "Finnish" << "x" << "1" << int(U::Ugyldig) << ""
                             << QString::fromUtf8("Tuloksen on oltava luku väliltä 0–32767!");
}

void TestCup::resultat()
{
    QFETCH(QString, sprak);
    QFETCH(QString, h);
    QFETCH(QString, b);
    QFETCH(int, utfall);
    QFETCH(QString, lagret);
    QFETCH(QString, melding);
    TempTournament t;
    cup(t, 4, {"A", "B", "C", "D"});
    QVERIFY(Fyll_Forste_Cuprunde(t.state, false));
    t.state.Sprak = sprak;
    // The last field is the clicked row, 29, where A meets B after the draw.
    QCOMPARE(int(Lagre_Cupresultat(t.state, t.messages, {"A", "B", h, b, 29})), utfall);
    const Match m = kamp(t, 29);
    QCOMPARE(m.hp.isNull() ? QString() : m.hp.toString() + "-" + m.bp.toString(), lagret);
    if (melding.isEmpty()) {
        QVERIFY(t.messages.shown.empty());
    } else {
        QCOMPARE(t.messages.texts(), QStringList{melding});
        QCOMPARE(t.messages.last().title, QString("CUP - RESULTATER"));
        // A refusal shows one message with this title and beeps once.
        QCOMPARE(t.messages.beeps, 1);
    }
}

void TestCup::resultatTilKlikketKamp()
{
    TempTournament t;
    cup(t, 8, navn(8));
    QVERIFY(Fyll_Forste_Cuprunde(t.state, false));
    // The same pair in two rows of the round: the clicked one gets the score.
    par(t, 27, "L1", "L2", 8);
    // Sett_Cuprunde shows rows 25-28. The clicked row 27 gets 3-1, and row 25, with the same pair,
    // stays unplayed.
    Sett_Cuprunde(t.state.cup, 8);
    QCOMPARE(Lagre_Cupresultat(t.state, t.messages, {"L1", "L2", "3", "1", 27}), CupResultatUtfall::Lagret);
    QVERIFY(kamp(t, 25).hp.isNull());
    QCOMPARE(kamp(t, 27).hp.toInt(), 3);
    // Typed names: the round shown only, exactly.
    QCOMPARE(Lagre_Cupresultat(t.state, t.messages, {"L3", "L4", "1", "2", 0}), CupResultatUtfall::Lagret);
    QCOMPARE(kamp(t, 26).bp.toInt(), 2);
    // "l7" does not match L7, since typed names are matched with case.
    QCOMPARE(Lagre_Cupresultat(t.state, t.messages, {"l7", "L8", "1", "2", 0}), CupResultatUtfall::IkkeFunnet);
    Sett_Cuprunde(t.state.cup, 4);
    // With the semi-finals shown, L7-L8 in row 28 lies outside the round and is not found.
    QCOMPARE(Lagre_Cupresultat(t.state, t.messages, {"L7", "L8", "1", "2", 0}), CupResultatUtfall::IkkeFunnet);
    QVERIFY(kamp(t, 28).hp.isNull());
    // An empty team name is refused before any search.
    QCOMPARE(Lagre_Cupresultat(t.state, t.messages, {"", "L8", "1", "2", 0}), CupResultatUtfall::ManglerLag);
    QCOMPARE(t.messages.last().title, QString("Cup - RESULTATER"));
    QCOMPARE(t.messages.last().text, QString::fromUtf8("Begge felter må innholde lag.\nVelg kamp ved å 'Klikke' på "
                                                       "ønsket kamp\ni tabellen over."));
}

void TestCup::sluttabell_data()
{
    QTest::addColumn<int>("storrelse");
    QTest::addColumn<bool>("bronse");
    QTest::addColumn<int>("hb");
    QTest::addColumn<int>("bb");
    QTest::addColumn<int>("modus");
    QTest::addColumn<QString>("plasser");
    // plasser lists the final places from 1. modus goes to Bronsemodus; rows call 1 Normal and 2
    // Enkel.
    QTest::newRow("8 no bronze") << 8 << false << 0 << 0 << 1 << "H,A,E,D,G,B,F,C";
    QTest::newRow("8 bronze 2-1") << 8 << true << 2 << 1 << 1 << "H,A,D,E,G,B,F,C";
    QTest::newRow("8 bronze 2-1 Enkel") << 8 << true << 2 << 1 << 2 << "H,A,D,E,G,B,F,C";
    // With the bronze final won by E, Normal also reorders places 5-8 to B, G, C, F. Enkel gives
    // G, B, F, C, as without a bronze final.
    QTest::newRow("8 bronze 1-2 Normal") << 8 << true << 1 << 2 << 1 << "H,A,E,D,B,G,C,F";
    QTest::newRow("8 bronze 1-2 Enkel") << 8 << true << 1 << 2 << 2 << "H,A,E,D,G,B,F,C";
    QTest::newRow("4 no bronze") << 4 << false << 0 << 0 << 1 << "A,D,B,C";
    QTest::newRow("4 bronze 0-1 Normal") << 4 << true << 0 << 1 << 1 << "A,D,C,B";
    QTest::newRow("4 bronze 0-1 Enkel") << 4 << true << 0 << 1 << 2 << "A,D,C,B";
}

void TestCup::sluttabell()
{
    QFETCH(int, storrelse);
    QFETCH(bool, bronse);
    QFETCH(int, hb);
    QFETCH(int, bb);
    QFETCH(int, modus);
    QFETCH(QString, plasser);
    TempTournament t;
    if (storrelse == 8) {
        // In the cup of 8, A, D, E and H win the quarter-finals, A and H the semi-finals, and H
        // the final 2-1. Row 32 is set by hand to D-E. Without a bronze final E stays before D;
        // with one, its winner takes third.
        cup(t, 8, {"A", "B", "C", "D", "E", "F", "G", "H"});
        QVERIFY(Fyll_Forste_Cuprunde(t.state, false));
        score(t, 25, 1, 0);
        score(t, 26, 0, 1);
        score(t, 27, 1, 0);
        score(t, 28, 0, 1);
        Flytt_Vinnere(t.state, 8);
        score(t, 29, 1, 0);
        score(t, 30, 0, 1);
        Flytt_Vinnere(t.state, 4);
        score(t, 31, 1, 2);
        par(t, 32, "D", "E", 1);
    } else {
        // In the cup of 4, A beats B, D beats C and A wins the final 3-1. Fyll_Bronsefinale then
        // sets B-C in row 32.
        cup(t, 4, {"A", "B", "C", "D"});
        QVERIFY(Fyll_Forste_Cuprunde(t.state, false));
        score(t, 29, 1, 0);
        score(t, 30, 0, 1);
        Flytt_Vinnere(t.state, 4);
        score(t, 31, 3, 1);
        Fyll_Bronsefinale(t.state);
    }
    score(t, 32, hb, bb);
    t.state.Bronsemodus = modus;
    // No round holds a draw or an unplayed match, so Sjekk_Cupresultater returns no value before
    // the table is computed.
    QVERIFY(!Sjekk_Cupresultater(t.state, t.messages, bronse));
    Beregn_Sluttabell(t.state, bronse);
    QCOMPARE(plassliste(t.state, storrelse).join(','), plasser);
    QCOMPARE(t.state.cup.sluttabell.cupPulje, 1);
    // The cup file image still holds the final in entry 32.
    QCOMPARE(t.state.files.Cupposter[32].HLag.trimmed(), QString("A"));
}

void TestCup::sluttabellCup32()
{
    TempTournament t;
    // The shared prefix alone is longer than 30 characters, so only the number at the end tells
    // the teams apart.
    cup(t, 32, navn(32, "Et lag med navn lengre enn tretti tegn nr "));
    QVERIFY(Fyll_Forste_Cuprunde(t.state, false));
    // Every round ends 2-1 for the home team, so L1 and L17 reach the final. The final's 0-1 then
    // makes L17 the winner.
    for (int lag : {32, 16, 8, 4}) {
        Sett_Cuprunde(t.state.cup, lag);
        for (int nr = t.state.cup.CupRundeFra; nr <= t.state.cup.CupRundeTil; ++nr)
            score(t, nr, 2, 1);
        Flytt_Vinnere(t.state, lag);
    }
    score(t, 31, 0, 1);
    Beregn_Sluttabell(t.state, false);
    const QStringList p = plassliste(t.state, 32);
    // Names equal in their first 30 characters are still told apart.
    QCOMPARE(QSet<QString>(p.begin(), p.end()).size(), 32);
    QVERIFY(p[0].endsWith(" 17"));
    QVERIFY(p[1].endsWith(" 1"));
    // The final table comes as 16 rows. The first starts with place 1 and a name cut to 30
    // characters, and its third cell reads 17; the last row's third cell reads 32.
    const QList<QStringList> rader = sluttabellRader(t.state.cup);
    QCOMPARE(rader.size(), 16);
    QCOMPARE(rader[0][0], QString("1"));
    QCOMPARE(rader[0][1].size(), 30);
    QCOMPARE(rader[0][2], QString("17"));
    QCOMPARE(rader[15][2], QString("32"));
}

void TestCup::sjekk()
{
    TempTournament t;
    cup(t, 8, navn(8));
    QVERIFY(Fyll_Forste_Cuprunde(t.state, false));
    // The first round unplayed.
    QCOMPARE(Sjekk_Cupresultater(t.state, t.messages, false), std::optional<int>(8));
    QCOMPARE(t.messages.last().title, QString(" CUP SPILL "));
    QCOMPARE(t.messages.last().text, QString::fromUtf8("Det er et UAVGJORT resultat i en av omgangene \nKorriger "
                                                       "dette først og forsøk på nytt."));
    for (int nr = 25; nr <= 28; ++nr)
        score(t, nr, 1, 0);
    // One score present passes; rounds never opened pass.
    score(t, 28, 1, QVariant());
    QVERIFY(!Sjekk_Cupresultater(t.state, t.messages, true));
    Flytt_Vinnere(t.state, 8);
    score(t, 29, 1, 0);
    // The 2-2 in row 30 fails the semi-finals, reported as 4.
    score(t, 30, 2, 2);
    QCOMPARE(Sjekk_Cupresultater(t.state, t.messages, false), std::optional<int>(4));
    score(t, 30, 2, 1);
    Flytt_Vinnere(t.state, 4);
    // The final has its teams but no score, reported as 2.
    QCOMPARE(Sjekk_Cupresultater(t.state, t.messages, false), std::optional<int>(2));
    score(t, 31, 2, 1);
    Fyll_Bronsefinale(t.state);
    // The bronze final is filled but unplayed. It is checked only when the flag is true, and then
    // reported as 1.
    QVERIFY(!Sjekk_Cupresultater(t.state, t.messages, false));
    QCOMPARE(Sjekk_Cupresultater(t.state, t.messages, true), std::optional<int>(1));
}

void TestCup::hentCupLag()
{
    TempTournament t(4);
    // Pool 1 has one team, pool 2 two, pool 3 five and pool 4 none. The text is the number to take
    // from each pool; the loop checks the row count for valid, zero, empty, non-numeric, decimal
    // and large texts.
    serie(t, 1, {{"Tom1", 3}});
    serie(t, 2, {{"B1", 1}, {"B2", 5}});
    serie(t, 3, {{"C1", 2}, {"C2", 2}, {"C3", 9}, {"C4", 0}, {"C5", 1}});
    // pool 4 has no team
    struct Tilfelle { const char* perPulje; int antall; };
    for (const Tilfelle c : {Tilfelle{"4", 6}, {"0", 2}, {"", 2}, {"x", 2}, {"2.5", 5}, {"9", 6}, {"2", 4}}) {
        const QList<QStringList> r = Oppdater_CupLag(t.state, t.messages, c.perPulje);
        QCOMPARE(r.size(), c.antall);
    }
    const QList<QStringList> r = Oppdater_CupLag(t.state, t.messages, "2");
    // Most points first; equal points and goal difference keep row order.
    QCOMPARE(r[0], (QStringList{"", "2", "B2"}));
    QCOMPARE(r[1], (QStringList{"", "2", "B1"}));
    QCOMPARE(r[2], (QStringList{"", "3", "C3"}));
    QCOMPARE(r[3], (QStringList{"", "3", "C1"}));
    QVERIFY(t.messages.shown.empty());

    // A name in two pools: said, and every cell blank.
    serie(t, 4, {{"C3 ", 1}, {"D2", 0}});
    // "C3 " in pool 4 matches C3 after trimming: the message names C3, and the third row's cells
    // come back blank.
    const QList<QStringList> d = Oppdater_CupLag(t.state, t.messages, "2");
    QCOMPARE(d.size(), 6);
    QCOMPARE(d[2], (QStringList{"", "", ""}));
    QCOMPARE(t.messages.last().text,
             QString::fromUtf8("C3\nEr lagt inn 2 ganger, trolig fra 2 forskjellige puljer, dette er ikke tillatt!\n"
                               "Du må endre navn på lag 'C3' i en av puljene først!"));

    // Position numbers: two digits at most, the third starts anew.
    QString celle;
    // Typing 1, 2, 3 gives 3, since a third digit starts the cell again. A non-digit keeps a
    // one-digit cell and clears a two-digit one.
    for (QChar c : QString("123"))
        celle = tastSiffer(celle, c);
    QCOMPARE(celle, QString("3"));
    QCOMPARE(tastSiffer("1", 'x'), QString("1"));
    QCOMPARE(tastSiffer("12", 'x'), QString());
    QList<QStringList> s{{"3", "", "C"}, {"", "", "Blank"}, {"1", "", "A"}, {"3", "", "D"}};
    // Sorting on column 0 puts a blank cell first, then numbers ascending; the two 3s keep their
    // order, C before D.
    sorterEtterTall(s, 0);
    QCOMPARE(s[0][2] + s[1][2] + s[2][2] + s[3][2], QString("BlankACD"));
}

void TestCup::lagreCupLag()
{
    TempTournament t;
    cup(t, 8, {});
    // Each row holds a blank position, pool 1 and the team name.
    auto rader = [](const QStringList& lag) {
        QList<QStringList> r;
        for (const QString& l : lag)
            r.append({"", "1", l});
        return r;
    };
    for (int n : {3, 5, 12}) {
        // Only 4, 8, 16 or 32 teams are saved, and the refusal comes with the question icon.
        QVERIFY(!Lagre_HCupLag(t.state, t.messages, 1, rader(navn(n))));
        QCOMPARE(t.messages.last().text, QString("Enten 4, 8, 16 eller 32 lag må defineres"));
        QCOMPARE(t.messages.last().icon, MsgIcon::Question);
    }
    // "A " trims to A, a duplicate, so nothing is stored.
    QVERIFY(!Lagre_HCupLag(t.state, t.messages, 1, rader({"A", "B", "C", "A "})));
    QCOMPARE(t.messages.last().text, QString("A\ner lagt inn 2 ganger, dette er ikke tillatt!"));
    QVERIFY(lesCupLag(t.state.db(), 1).empty());
    // Case makes two teams; four rows save.
    t.messages.clear();
    // "a" and "A" are two teams and " B " is stored trimmed. The size 4 is written and the bracket
    // drawn, with a-A in row 29.
    QVERIFY(Lagre_HCupLag(t.state, t.messages, 1, rader({"a", "A", " B ", "C"})));
    QVERIFY(t.messages.shown.empty());
    QCOMPARE(lesCupLag(t.state.db(), 1)[2].Lag, QString("B"));
    QCOMPARE(*lesAntallCuplag(t.state.db(), 1), 4);
    QCOMPARE(kamp(t, 29).h + "-" + kamp(t, 29).b, QString("a-A"));

    // Eight teams saved into cup pool 3 while cup pool 1 is current.
    QVERIFY(Lagre_HCupLag(t.state, t.messages, 3, rader(navn(8))));
    // The current cup pool stays 1, while AntallCuplag takes the saved size 8. The teams are
    // numbered 1 to 8 in row order.
    QCOMPARE(t.state.AktivCupPulje, 1);
    QCOMPARE(t.state.AntallCuplag, 8);
    const std::vector<CupLagRad> lag = lesCupLag(t.state.db(), 3);
    QCOMPARE(lag.size(), size_t(8));
    QCOMPARE(t.state.db().scalar("SELECT group_concat(Nr) FROM (SELECT Nr FROM CupLag WHERE CupPulje=3 ORDER BY rowid)")
                 .toString(),
             QString("1,2,3,4,5,6,7,8"));
    QCOMPARE(kamp(t, 28, 3).h + "-" + kamp(t, 28, 3).b, QString("L7-L8"));

    // A bracket with a score beside a team asks first; Cancel writes nothing.
    score(t, 25, 2, 1, 3);
    t.messages.answer(MsgAnswer::Cancel);
    QVERIFY(!Lagre_HCupLag(t.state, t.messages, 3, rader(navn(4, "N"))));
    QCOMPARE(t.messages.last().text, QString(" Obs, alle resultater for denne puljen vil bli nullet ut!"));
    QCOMPARE(t.messages.last().title, QString(" Oppdatering Cup-Lag "));
    // Cancel kept the eight teams and row 25's score.
    QCOMPARE(lesCupLag(t.state.db(), 3).size(), size_t(8));
    QCOMPARE(kamp(t, 25, 3).hp.toInt(), 2);
    t.messages.answer(MsgAnswer::Ok);
    // OK clears the bracket and draws the four N teams into the semi-finals: row 25 is empty and
    // row 29 starts with N1.
    QVERIFY(Lagre_HCupLag(t.state, t.messages, 3, rader(navn(4, "N"))));
    QCOMPARE(kamp(t, 25, 3).h, QString());
    QCOMPARE(kamp(t, 29, 3).h, QString("N1"));

    // The closing question: No keeps, Yes saves.
    t.state.files.CupdataEndret = true;
    t.messages.clear();
    // The first call asks with the title Cup Lag and leaves N1 first. After the Yes, the second
    // call saves the Y teams and clears CupdataEndret.
    lukkHCupLag(t.state, t.messages, 3, rader(navn(8, "Y")));
    QCOMPARE(t.messages.last().title, QString("Cup Lag"));
    QCOMPARE(lesCupLag(t.state.db(), 3).front().Lag, QString("N1"));
    t.messages.answer(MsgAnswer::Yes);
    lukkHCupLag(t.state, t.messages, 3, rader(navn(8, "Y")));
    QCOMPARE(lesCupLag(t.state.db(), 3).front().Lag, QString("Y1"));
    QVERIFY(!t.state.files.CupdataEndret);
}

void TestCup::mellomspillListe_data()
{
    QTest::addColumn<bool>("mellomspill");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("godtatt");
    QTest::addColumn<QList<int>>("puljer");
    QTest::addColumn<QString>("etter");
    QTest::addColumn<QString>("melding");
    // The text is read as comma-separated pool numbers. A trailing comma is removed from the text,
    // blanks around numbers pass, and each piece is read from at most three characters, so 4567
    // gives 456. The texts "3" and "" are refused with a message.
    QTest::newRow("3,4,") << true << "3,4," << true << QList<int>{3, 4} << "3,4" << "";
    QTest::newRow("blanks") << true << " 3 , 14 ,5" << true << QList<int>{3, 14, 5} << " 3 , 14 ,5" << "";
    QTest::newRow("last piece 3 chars") << true << "3,4567" << true << QList<int>{3, 456} << "3,4567" << "";
    QTest::newRow("3,x,5") << true << "3,x,5" << true << QList<int>{3} << "3,x,5" << "";
    QTest::newRow("3,") << true << "3," << true << QList<int>{} << "3" << "";
    QTest::newRow("one pool") << true << "3" << false << QList<int>{} << "3"
                              << QString::fromUtf8("Kun en Grunnspill-pulje er definert, min. 2 puljer må angis!!");
    QTest::newRow("empty") << true << "" << false << QList<int>{} << "" << "Ingen puljer i grunnspill er definert!!";
    QTest::newRow("final one pool") << false << "15" << false << QList<int>{} << "15"
                                    << QString::fromUtf8("Kun en Mellomspill-pulje er definert, min. 2 puljer må angis!!");
    QTest::newRow("final empty") << false << "" << false << QList<int>{} << ""
                                 << "Ingen puljer i mellomspill er definert!!";
}

void TestCup::mellomspillListe()
{
    QFETCH(bool, mellomspill);
    QFETCH(QString, tekst);
    QFETCH(bool, godtatt);
    kvtest::ScriptedMessages m;
    // Les_FraPuljer may rewrite the text, which is then compared with etter.
    const std::optional<QList<int>> p = Les_FraPuljer(m, mellomspill, tekst);
    QCOMPARE(p.has_value(), godtatt);
    if (p)
        QTEST(*p, "puljer");
    QTEST(tekst, "etter");
    QFETCH(QString, melding);
    if (melding.isEmpty()) {
        QVERIFY(m.shown.empty());
    } else {
        QCOMPARE(m.last().text, melding);
        // The flag picks the title: Mellomspill when true, Sluttspill when false.
        QCOMPARE(m.last().title, mellomspill ? QString("Mellomspill") : QString("Sluttspill"));
    }
}

void TestCup::mellomspillFyll()
{
    TempTournament t(6);
    // Team i of a pool gets 10 - i points, so team 1 leads each pool.
    auto lag = [](const QString& p, int n) {
        QList<std::pair<QString, int>> l;
        for (int i = 1; i <= n; ++i)
            l.append({p + QString::number(i), 10 - i});
        return l;
    };
    const int storrelser[] = {3, 4, 5, 6, 10};
    for (int i = 0; i < 5; ++i)
        serie(t, i + 1, lag(QString("P%1-").arg(i + 1), storrelser[i]));
    // Pools of 3, 4, 5, 6 and 10 teams give 0, 2, 2, 3 and 3 teams to take.
    const int tatt[] = {0, 2, 2, 3, 3};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(Velg_Ant_Lag_Pulje(t.state.db(), i + 1), tatt[i]);
    QString tekst = "2,4,";
    QList<int> fra;
    // "2,4," reads pools 2 and 4. Two teams from pool 2 and three from pool 4 make 5 rows, each
    // with two blank cells, the pool and the team; the last is P4-3.
    const QList<QStringList> r = Oppdater_LagMellomSpill(t.state, t.messages, true, tekst, fra);
    QCOMPARE(fra, (QList<int>{2, 4}));
    QCOMPARE(r.size(), 5);
    QCOMPARE(r[0], (QStringList{"", "", "2", "P2-1"}));
    QCOMPARE(r[4], (QStringList{"", "", "4", "P4-3"}));
    // A pool typed twice meets its names twice.
    tekst = "4,4";
    const QList<QStringList> d = Oppdater_LagMellomSpill(t.state, t.messages, true, tekst, fra);
    // Pool 4 typed twice gives 6 rows and the duplicate message, with the first row's name
    // blanked.
    QCOMPARE(d.size(), 6);
    QCOMPARE(d[0][3], QString());
    QVERIFY(t.messages.last().text.contains("Er lagt inn 2 ganger"));
}

void TestCup::mellomspillLagre()
{
    // Sixteen pools, with pools 15 and 16 already holding one team each.
    TempTournament t(16);
    serie(t, 15, {{"Gammel15", 3}});
    serie(t, 16, {{"Gammel16", 3}});
    QString til;
    auto radene = [] {
        // Each row starts with the target pool and a place and ends with the team. Within a pool,
        // numbered places come first in order, then blank ones in row order: pool 16 stores D, A,
        // O'Neill and pool 15 stores B, E.
        return QList<QStringList>{{"16", "2", "1", "A"}, {"15", "", "1", "B"}, {"16", "", "2", "O'Neill"},
                                  {"16", "1", "3", "D"}, {"15", "", "4", "E"}};
    };
    struct Avvisning { QList<QStringList> rader; QString tekst, tittel; };
    // The refusals cover a missing pool, no rows at all, a pool below 15 and one above the 16
    // pools of this file.
    const Avvisning avvist[] = {
        {{{"16", "", "1", "A"}, {"", "", "1", "B"}},
         "Det er angitt pulje = 0 eller ingen puljeangivelse for en eller flere av lagene!!", "Ugyldig Pulje angivelse"},
        {{}, "Ingen puljer er angitt for MellomSpill!!", "Ugyldig Puljeangivelse"},
        {{{"14", "", "1", "A"}}, QString::fromUtf8("Ugyldig puljenummer angitt, kun puljenr. større enn eller lik 15 godtas"),
         ""},
        {{{"17", "", "1", "A"}}, QString::fromUtf8("Høyeste tillatte puljenummer er : 16"), "Ugyldig Pulje angivelse"},
    };
    for (const Avvisning& a : avvist) {
        QVERIFY(!Lagre_MellomSpill(t.state, t.messages, a.rader, til));
        QCOMPARE(t.messages.last().text, a.tekst);
        QCOMPARE(t.messages.last().title, a.tittel);
    }
    // Lists a pool's standings rows as Nr:Lag in insertion order.
    auto lagI = [&](int p) {
        return t.state.db().scalar("SELECT group_concat(Nr || ':' || Lag) FROM (SELECT * FROM SerieTabell "
                                   "WHERE Pulje=? ORDER BY rowid)", {p}).toString();
    };
    // OK at the first question, Cancel at the second: every pool as it was.
    t.messages.clear();
    t.messages.answer(MsgAnswer::Ok);
    t.messages.answer(MsgAnswer::Cancel);
    QVERIFY(!Lagre_MellomSpill(t.state, t.messages, radene(), til));
    // til lists the target pools as they first appear, 16 then 15. Each pool already holding teams
    // is asked about, and Cancel at the second question leaves the first pool unchanged as well.
    QCOMPARE(til, QString("16, 15"));
    QCOMPARE(t.messages.shown.size(), size_t(2));
    QCOMPARE(t.messages.shown[0].title, QString("Puljenr 16"));
    QCOMPARE(t.messages.shown[1].title, QString("Puljenr 15"));
    QCOMPARE(t.messages.shown[1].text,
             QString::fromUtf8("Puljen inneholder allerede lag, disse vil nå bli slettet, ønsker du å fortsette?"));
    QCOMPARE(lagI(16), QString("1:Gammel16"));
    QCOMPARE(lagI(15), QString("1:Gammel15"));
    t.messages.answer(MsgAnswer::Ok);
    t.messages.answer(MsgAnswer::Ok);
    QVERIFY(Lagre_MellomSpill(t.state, t.messages, radene(), til));
    // Stored rows are numbered by place, and the apostrophe name is stored as typed.
    QCOMPARE(lagI(16), QString("1:D,2:A,3:O'Neill"));
    QCOMPARE(lagI(15), QString("1:B,2:E"));
    // The counts start at zero, and Poeng is written, not left NULL.
    QCOMPARE(t.state.db().scalar("SELECT Kamper + Seire + Poeng FROM SerieTabell WHERE Pulje=15").toInt(), 0);
    QVERIFY(!t.state.db().scalar("SELECT Poeng FROM SerieTabell WHERE Pulje=15").isNull());
}

void TestCup::endreNavn()
{
    TempTournament t;
    cup(t, 4, {"A", "B", "C", "D"});
    QVERIFY(Fyll_Forste_Cuprunde(t.state, false));
    score(t, 29, 3, 1);
    score(t, 30, 0, 2);
    Flytt_Vinnere(t.state, 4);
    score(t, 31, 2, 1);
    Fyll_Bronsefinale(t.state);
    const std::vector<CupLagRad> lag = lesCupLag(t.state.db(), 1);
    // Nothing picked, or blanks only: nothing happens.
    QVERIFY(!Endre_Cuplag(t.state, t.messages, 0, "X"));
    QVERIFY(!Endre_Cuplag(t.state, t.messages, lag[0].id, "   "));
    // Another team's name, case ignored, is refused.
    QVERIFY(!Endre_Cuplag(t.state, t.messages, lag[0].id, "d"));
    QCOMPARE(t.messages.last().text, QString("Dette laget finnes allerede, velg et annet navn!!"));
    QVERIFY(!Endre_Cuplag(t.state, t.messages, lag[0].id, QString(51, 'n')));
    QCOMPARE(t.messages.last().text, QString::fromUtf8("Navnet kan ikke være lengre enn 50 tegn!"));
    // Its own name in other letters is its own.
    QVERIFY(Endre_Cuplag(t.state, t.messages, lag[0].id, " Alfa "));
    // The rename is trimmed and replaces the name in every bracket row, row 29 and the final,
    // keeping their scores.
    QCOMPARE(kamp(t, 29).h, QString("Alfa"));
    QCOMPARE(kamp(t, 31).h, QString("Alfa"));
    QCOMPARE(kamp(t, 31).hp.toInt(), 2);
    QCOMPARE(kamp(t, 29).hp.toInt(), 3);
    QVERIFY(Endre_Cuplag(t.state, t.messages, lag[2].id, "Ceta"));
    // C stands in the bronze final and in the semi-final. Both rows and CupLag take the new name,
    // and CupdataEndret is set.
    QCOMPARE(kamp(t, 32).b, QString("Ceta"));
    QCOMPARE(kamp(t, 30).h, QString("Ceta"));
    QCOMPARE(lesCupLag(t.state.db(), 1)[2].Lag, QString("Ceta"));
    QVERIFY(t.state.files.CupdataEndret);
}

void TestCup::apostrof()
{
    TempTournament t;
    cup(t, 4, {});
    // A name with an apostrophe goes through adding, the case-blind duplicate test, the typed
    // result, advancing, renaming and the final table.
    const QStringList lag{"O'Neill", "B", "C", "D"};
    for (int i = 0; i < 4; ++i)
        QVERIFY(leggTilCuplag(t.state, t.messages, lag[i], i) != LeggTilCuplag::Finnes);
    QCOMPARE(leggTilCuplag(t.state, t.messages, "o'neill", 3), LeggTilCuplag::Finnes);
    Sett_Cuprunde(t.state.cup, 4);
    // Typed names in the semi-final round: row 29, O'Neill against B, gets 2-1.
    QCOMPARE(Lagre_Cupresultat(t.state, t.messages, {"O'Neill", "B", "2", "1", 0}), CupResultatUtfall::Lagret);
    score(t, 30, 1, 0);
    Flytt_Vinnere(t.state, 4);
    QCOMPARE(kamp(t, 31).h, QString("O'Neill"));
    QVERIFY(Endre_Cuplag(t.state, t.messages, lesCupLag(t.state.db(), 1)[0].id, "O'Brien"));
    QCOMPARE(kamp(t, 31).h, QString("O'Brien"));
    score(t, 31, 1, 0);
    Beregn_Sluttabell(t.state, false);
    QCOMPARE(t.state.cup.sluttabell.Cuplagnavn[1], QString("O'Brien"));
}

QTEST_GUILESS_MAIN(TestCup)
#include "test_cup.moc"
