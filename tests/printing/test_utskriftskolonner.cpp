// Names of 30 characters in every printout that sets names in columns: each
// text ends before the next text on its line begins and inside the paper,
// whatever the font's real widths make of the name, and every score and number
// is printed whole; a name that fits stays whole. A printout whose column
// headings are the interface language's is printed in each of the five. The
// printouts draw on a PDF canvas that records where each text's ink begins and
// ends.

#include "app/appstate.h"
#include "app/language.h"
#include "app/tournamentfile.h"
#include "database/database.h"
#include "display/utskrift.h"
#include "printing/cuptabell.h"
#include "printing/serietabell.h"
#include "printing/sideoppsett.h"
#include "ranking/rankingutskrift.h"
#include "referees/dommerrapporter.h"
#include "referees/rapportfil.h"
#include "referees/turneringsrapport.h"
#include "referees/utskrift.h"
#include "support/bygger.h"
#include "support/tekstbokser.h"

#include <QtTest>

using namespace kv;
using kvtest::TempTournament;

namespace {

// Three names of 30 characters and a club of 30.
struct Navn {
    QString a, b, c, klubb;
};

Navn navnesett(const QString& slag)
{
    if (slag == QLatin1String("brede"))
        return {QString(29, u'W') + u'1', QString(29, u'W') + u'2', QString(29, u'W') + u'3', QString(30, u'M')};
    return {QStringLiteral("Drammen Veteran Sportsklubb 01"), QString::fromUtf8("Røyken Boccia Senior Ungdom 01"),
            QStringLiteral("Sarpsborg Boccia Seniorlag 02"), QStringLiteral("Haugesund Handikapidrettslag 1")};
}

// Pool 1 team play with tie-breaks, pool 2 individual play with clubs: three
// each, two-digit scores, one draw decided by tie-break; referee 7 judged them
// all. Cup pool 2, a cup of 8 whose class and type of game are long names too,
// has its quarter-finals between the same names.
// Ranking class 5 lists them with two-digit numbers.
void bygg(TempTournament& t, const Navn& n)
{
    t.state.TurneringNavn = QStringLiteral("Vårturneringen 2026");
    kvtest::Bygger b(t);
    b.dommer({.nr = 7, .fornavn = n.a, .etternavn = n.b, .boccia = true})
        .pulje(1, {.typeSpill = "BOCCIA", .klasse = "Klasse 3", .tieBreak = true, .spilleform = "Lagspill"})
        .lag(1, {n.a, n.b, n.c})
        .resultat(1, n.a, n.b, 12, 10, kvtest::TieBreak::Ingen, 7)
        .resultat(1, n.b, n.c, 11, 11, kvtest::TieBreak::Hjemme, 7)
        .resultat(1, n.c, n.a, 10, 13, kvtest::TieBreak::Ingen, 7)
        .pulje(2, {.typeSpill = "BOCCIA", .klasse = "Klasse 1 (BC1)", .spilleform = "Individuelt"})
        .spiller(2, n.a, n.klubb)
        .spiller(2, n.b, n.klubb)
        .spiller(2, n.c, n.klubb)
        .resultat(2, n.a, n.b, 12, 10, kvtest::TieBreak::Ingen, 7)
        .resultat(2, n.b, n.c, 14, 11, kvtest::TieBreak::Ingen, 7);

    Database& db = t.state.db();
    db.exec(QStringLiteral("UPDATE CupPuljeData SET CupKlasse=?, CupTypeSpill=?, A_Cuplag=8 WHERE PuljeNr=2"),
            {n.klubb, n.a});
    const std::tuple<int, QString, QString, int, int> kamper[] = {
        {25, n.a, n.b, 12, 10}, {26, n.c, n.a, 10, 13}, {27, n.b, n.c, 11, 14}};
    for (const auto& [nr, h, bl, hp, bp] : kamper)
        db.exec(QStringLiteral("UPDATE CupTabell SET HLag=?, BLag=?, HPoeng=?, BPoeng=? WHERE Nr=? AND CupPulje=2"),
                {h, bl, hp, bp, nr});

    Opprett_Rankingklasser(db);
    const std::tuple<int, QString, QString, QString, int, int> rangert[] = {
        {12, n.a, n.b, n.klubb, 11, 0}, {13, n.c, n.a, n.klubb, 0, 10}};
    for (const auto& [nr, fornavn, etternavn, klubb, rank, trukket] : rangert)
        db.exec(QStringLiteral("INSERT INTO Ranking (Nr, ForNavn, EtterNavn, Klubb, Rank_Nr, Trukket, KlasseNr, Opt1, "
                               "Opt2) VALUES (?, ?, ?, ?, ?, ?, 5, 0, 0)"),
                {nr, fornavn, etternavn, klubb, rank, trukket});
}

// Runs printout `utskrift` on c.
void skriv(TempTournament& t, const QString& utskrift, bool liggende, const Navn& n, Canvas& c)
{
    AppState& s = t.state;
    Utskriftsvalg v;
    v.Liggende = liggende;
    if (utskrift == QLatin1String("tabell lag")) {
        Print_SerieTabell(s, t.messages, 1, 1, v, c);
    } else if (utskrift == QLatin1String("tabell individuelt")) {
        Print_SerieTabell(s, t.messages, 2, 2, v, c);
    } else if (utskrift == QLatin1String("tabell med resultater")) {
        v.MedKampresultater = true;
        Print_SerieTabell(s, t.messages, 1, 2, v, c);
    } else if (utskrift == QLatin1String("resultater")) {
        Print_Kampresultater(s, t.messages, 1, 2, v, c);
    } else if (utskrift == QLatin1String("cup runde") || utskrift == QLatin1String("cup sluttabell")) {
        s.AntallCuplag = 8;
        CupState cup;
        cup.runde = 0;
        if (utskrift == QLatin1String("cup sluttabell")) {
            cup.Sluttabellvisning = true;
            cup.sluttabell.cupPulje = 2;
            cup.sluttabell.AntallCuplag = 8;
            const QString lag[] = {n.a, n.b, n.c, n.klubb};
            for (int i = 1; i <= 8; ++i)
                cup.sluttabell.Cuplagnavn[i] = lag[(i - 1) % 4];
        }
        Print_CupTabell(s, t.messages, 2, cup, v, c);
    } else if (utskrift == QLatin1String("ranking individuelt")) {
        Print_Rankingliste(s, t.messages, c, 5, 5, true);
    } else if (utskrift == QLatin1String("ranking lag")) {
        Print_Rankingliste(s, t.messages, c, 5, 5, false);
    } else if (utskrift == QLatin1String("dommerkamper")) {
        kjorUtskrift(c, [&](Canvas& cv) { Skriv_Dommerkamper(s, cv, 7, QStringLiteral("7 ") + n.b); });
    } else if (utskrift == QLatin1String("dommerrapport")) {
        kjorUtskrift(c, [&](Canvas& cv) { Skriv_Dommerrapport(s, cv); });
    } else if (utskrift == QLatin1String("turneringsrapport")) {
        const QString fil = t.path(QStringLiteral("rapport.drs"));
        skrivNyRapport(fil, s.db(), {QStringLiteral("1. mai 2026"), QStringLiteral("Moss"), s.TurneringNavn,
                                     QDate(2026, 5, 1)});
        kjorUtskrift(c, [&](Canvas& cv) { Print_Turneringsrapport(s, fil, cv); });
    } else if (utskrift == QLatin1String("visning")) {
        s.Liggende = liggende;
        Visningsliste l;
        l.puljeliste[1] = 1;
        l.puljeliste[2] = 2;
        l.sistePulje = 2;
        Print_Seks_Puljer(s, t.messages, c, l, QDateTime(QDate(2026, 5, 1), QTime(14, 30)));
    } else {
        QFAIL(qPrintable(QStringLiteral("no printout ") + utskrift));
    }
    c.close();
}

} // namespace

class TestUtskriftskolonner : public QObject {
    Q_OBJECT
private slots:
    void navnHoldesIKolonnen_data();
    void navnHoldesIKolonnen();
};

void TestUtskriftskolonner::navnHoldesIKolonnen_data()
{
    QTest::addColumn<QString>("utskrift");
    QTest::addColumn<QString>("navn");
    QTest::addColumn<bool>("liggende");
    // The score texts that must be printed whole.
    QTest::addColumn<QStringList>("tall");
    // The three team names are printed whole: they fit their columns.
    QTest::addColumn<bool>("hele");
    QTest::addColumn<QString>("sprak");

    // Where the realistic names fit whole.
    enum Plass { Aldri, Liggende, Alltid };
    struct Utskrift {
        const char* navn;
        bool liggendeOgsa;
        QStringList tall;
        Plass hele;
        bool sprakene;  // its column headings are the interface language's: printed in each of the five
    };
    const Utskrift utskrifter[] = {
        {"tabell lag", true, {" 25 ", " 20 ", " 21 ", " 23 ", " 24 "}, Liggende, true},
        {"tabell individuelt", true, {" 12 ", " 10 ", " 24 ", " 23 ", " 11 ", " 14 "}, Aldri, true},
        {"tabell med resultater", true, {" 25 ", " 12 ", " 10 ", " 13 ", " 14 "}, Liggende, true},
        {"resultater", true, {" 12 ", " 10 ", " 11 ", " 13 ", " 14 "}, Liggende, false},
        {"cup runde", false, {" 12 ", " 10 ", " 13 ", " 11 ", " 14 "}, Alltid, false},
        {"cup sluttabell", false, {" 5 ", " 8 "}, Alltid, false},
        {"ranking individuelt", false, {" 12 ", " 11 ", " 13 ", " 10 "}, Aldri, false},
        {"ranking lag", false, {" 12 ", " 11 ", " 13 ", " 10 "}, Aldri, false},
        {"dommerkamper", false, {"12 - 10", "11 - 11", "10 - 13", "14 - 11"}, Aldri, false},
        {"dommerrapport", false, {" 5 "}, Aldri, true},
        {"turneringsrapport", false, {" 12 ", " 10 ", " 13 ", " 14 "}, Aldri, true},
        {"visning", true, {" 25 ", " 20 ", " 24 ", " 23 "}, Alltid, true},
    };
    for (const Utskrift& u : utskrifter)
        for (const char* navn : {"brede", "vanlige"})
            for (const bool liggende : {false, true})
                for (const QString& sprak : u.sprakene ? languages() : QStringList{SprakNorsk}) {
                    if (liggende && !u.liggendeOgsa)
                        continue;
                    const bool hele
                        = qstrcmp(navn, "vanlige") == 0 && (u.hele == Alltid || (u.hele == Liggende && liggende));
                    QTest::addRow("%s, %s navn, %s, %s", u.navn, navn, liggende ? "liggende" : "staende",
                                  qPrintable(sprak))
                        << QString::fromLatin1(u.navn) << QString::fromLatin1(navn) << liggende << u.tall << hele
                        << sprak;
                }
}

void TestUtskriftskolonner::navnHoldesIKolonnen()
{
    QFETCH(QString, utskrift);
    QFETCH(QString, navn);
    QFETCH(bool, liggende);
    QFETCH(QStringList, tall);
    QFETCH(bool, hele);
    QFETCH(QString, sprak);

    kvtest::TempTournament t(2);
    t.state.Sprak = sprak;
    const Navn n = navnesett(navn);
    bygg(t, n);
    kvtest::TekstboksCanvas c(t.path(QStringLiteral("utskrift.pdf")));
    skriv(t, utskrift, liggende, n, c);
    QVERIFY2(t.messages.shown.empty(), qPrintable(t.messages.texts().join(u'\n')));

    QStringList feil = kvtest::overtrykk(c);
    // The tie-break heading of the portrait standings ends up to 85 twips
    // inside the PDF's margin, on the paper: the program's own heading at its
    // place, in every language.
    const double marg = (c.pageWidth() - c.printableWidth()) / 2;
    static const QRegularExpression iMargen(QStringLiteral("^\"TB_[^\"]*\" \\(p\\d+ \\d+\\.\\.(\\d+)\\) "
                                                           "runs past the paper's edge at (\\d+)$"));
    feil.removeIf([&](const QString& f) {
        const QRegularExpressionMatch m = iMargen.match(f);
        return m.hasMatch() && m.captured(1).toDouble() <= m.captured(2).toDouble() + marg;
    });
    QVERIFY2(feil.isEmpty(), qPrintable(feil.join(u'\n')));
    const QStringList tekster = kvtest::tekstene(c);
    for (const QString& s : tall)
        QVERIFY2(tekster.contains(s), qPrintable(QStringLiteral("\"%1\" not printed whole").arg(s)));
    if (hele)
        for (const QString& s : {n.a, n.b, n.c})
            QVERIFY2(tekster.contains(s), qPrintable(QStringLiteral("\"%1\" is cut").arg(s)));
}

QTEST_MAIN(TestUtskriftskolonner)
#include "test_utskriftskolonner.moc"
