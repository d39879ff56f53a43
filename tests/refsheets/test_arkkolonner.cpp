// Every referee sheet layout keeps its texts in their places: with team,
// player, participant and club names of 30 wide or realistic characters, and
// a long class, court and tournament, no text runs into the text after it on
// its line, over a line of the sheet or past the paper's edge, and the match
// number and time are printed whole, in each of the five languages.

#include "app/appstate.h"
#include "app/language.h"
#include "database/database.h"
#include "refsheets/dommerkort.h"
#include "refsheets/dommerskjema.h"
#include "refsheets/medlemmer.h"
#include "support/bygger.h"
#include "support/fixtures.h"
#include "support/tekstbokser.h"

#include <QTest>

using namespace kv;
using kvtest::TempTournament;

namespace {

// A name of 30 characters: the pattern with a number of two digits.
QString navn(const QString& monster, int nr)
{
    return monster.arg(nr, 2, 10, QLatin1Char('0'));
}

// The patterns of a sheet's names: the two teams (or players), their
// participants, the players' clubs, and the class, court, tournament, place
// and free text.
struct Navnesett {
    QString lag[2];
    QString deltaker, klubb, tekst;
};

const QString W = QString(28, QLatin1Char('W')) + QStringLiteral("%1");
const Navnesett Brede{{W, W}, W, W, W};
const Navnesett Vanlige{{QStringLiteral("Drammen Veteran Sportsklubb %1"),
                         QString::fromUtf8("Røyken Boccia Senior Ungdom %1")},
                        QStringLiteral("Kari-Anne Nordmann Haugland %1"),
                        QStringLiteral("Sandefjord Bocciaklubben Sr %1"),
                        QString::fromUtf8("Nordre Vestfold Bocciakrets %1")};

} // namespace

Q_DECLARE_METATYPE(kv::Medlem)
Q_DECLARE_METATYPE(Navnesett)

class TestArkKolonner : public QObject {
    Q_OBJECT
private slots:
    void namesStayInTheirPlaces_data();
    void namesStayInTheirPlaces();
};

void TestArkKolonner::namesStayInTheirPlaces_data()
{
    QTest::addColumn<Medlem>("medlem");
    QTest::addColumn<bool>("individuell");
    QTest::addColumn<Navnesett>("sett");
    QTest::addColumn<QString>("sprak");

    struct {
        const char* kode;
        Medlem m;
        bool individuell;
    } const oppsett[] = {
        {"D30", Medlem::Dommerskjema30_Banevalg, false}, {"D40", Medlem::Dommerskjema40_Banevalg, false},
        {"D10", Medlem::Dommerskjema10_Banevalg, false}, {"D20", Medlem::Dommerskjema20_Banevalg, true},
        {"D3", Medlem::Dommerskjema3, false},            {"D2", Medlem::Dommerskjema2, true},
        {"D1", Medlem::Dommerskjema1, false},
    };
    for (const auto& o : oppsett)
        for (const auto& [sett, navnesett] : {std::pair{"wide", Brede}, std::pair{"realistic", Vanlige}})
            for (const QString& sprak : languages())
                QTest::addRow("%s, %s names, %s", o.kode, sett, qPrintable(sprak))
                    << o.m << o.individuell << navnesett << sprak;
}

void TestArkKolonner::namesStayInTheirPlaces()
{
    QFETCH(Medlem, medlem);
    QFETCH(bool, individuell);
    QFETCH(Navnesett, sett);
    QFETCH(QString, sprak);

    TempTournament t(2);
    AppState& s = t.state;
    kvtest::TekstboksCanvas c(kvtest::pdfForRaden(t.dir.path()));

    const QString hjemme = navn(sett.lag[0], 1);
    const QString borte = navn(sett.lag[1], 2);
    const QString bane = navn(sett.tekst, 3);
    s.AktivPulje = 1;
    s.AktivTypeSpill = QStringLiteral("BOCCIA");
    kvtest::Bygger b(t);
    b.pulje(1, {.typeSpill = "BOCCIA", .klasse = "Klasse Fri", .spilleform = individuell ? "Individuelt" : "Lagspill"});
    if (individuell) {
        b.spiller(1, hjemme, navn(sett.klubb, 1)).spiller(1, borte, navn(sett.klubb, 2));
    } else {
        b.lag(1, {hjemme, borte});
        QStringList deltakere;
        for (int i = 1; i <= 12; ++i)
            deltakere << navn(sett.deltaker, i);
        b.deltakere(1, hjemme, deltakere).deltakere(1, borte, deltakere);
    }
    // Match 12 on its court, the first pool's on the joint schedule.
    b.flereBaner(1, {{.nr = 12, .hLag = hjemme, .bLag = borte, .tid = "1000", .bane = 1, .baneNavn = bane, .dag = 1,
                      .pos = 1}});
    s.schedule.ToPuljer.ForstePulje23 = 1;
    s.schedule.ToPuljer.ForstePuljeValgt = true;

    Dommerskjemavalg v;
    v.Sprak = sprak;
    v.Pulje = 1;
    v.TypeSpill = QStringLiteral("BOCCIA");
    v.AktivTypeSpill = QStringLiteral("BOCCIA");
    v.Klasse = navn(sett.tekst, 4);
    v.TurneringNavn = navn(sett.tekst, 5);
    v.TurneringDato = QStringLiteral("12.06.2026");
    v.TurneringSted = navn(sett.tekst, 6);
    v.AntallBaner = 1;
    v.Banenavn1 = bane;
    v.ValgtBane = bane;
    v.Hjemmefarge = QString::fromUtf8("Rødt");
    v.Bortefarge = QString::fromUtf8("Blått");
    v.BortefargeSport = QString::fromUtf8("Blått");
    v.FriTekstPaArk = true;
    v.FriTekst = navn(sett.tekst, 7).repeated(3);

    Arkjobb j{s, c, v};
    kjorMedlem(j, t.messages, {medlem, 12, 12, 0});
    c.close();

    const QStringList tekster = kvtest::tekstene(c);
    QVERIFY2(tekster.filter(hjemme.left(12)).size() > 0 && tekster.filter(borte.left(12)).size() > 0,
             qPrintable(tekster.join(u'|')));
    // A caption and its value stand side by side as one phrase ("Kamptid :
    // kl." and the time): texts may touch, never overlap.
    QVERIFY2(kvtest::overtrykk(c).isEmpty(), qPrintable(kvtest::overtrykk(c).join(u'\n')));
    QVERIFY2(c.overStrek().isEmpty(), qPrintable(c.overStrek().join(u'\n')));
    QVERIFY2(tekster.contains(QStringLiteral(" 12 ")), qPrintable(tekster.join(u'|')));
    QVERIFY2(tekster.contains(QStringLiteral("1000")), qPrintable(tekster.join(u'|')));
}

QTEST_MAIN(TestArkKolonner)
#include "test_arkkolonner.moc"
