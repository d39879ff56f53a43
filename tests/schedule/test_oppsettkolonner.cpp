// The schedule printouts keep every name and heading in its column: with team
// and player names of 30 wide or realistic characters, on A4 and A5, in each
// of the five languages, no text runs into the text after it on its line, over
// a line of its table or past the paper's edge, and the match numbers and
// times are printed whole. Each pool is built by the schedule driver and
// printed as the setup window prints it.

#include "app/appstate.h"
#include "app/language.h"
#include "database/database.h"
#include "schedule/kampoppsettlagring.h"
#include "schedule/kampoppsettpulje.h"
#include "schedule/kampoppsettrapport.h"
#include "schedule/kamprekkefolge.h"
#include "schedule/oppsettkontroll.h"
#include "schedule/oppsettutskrifter.h"
#include "schedule/topuljer.h"
#include "schedule/topuljerutskrift.h"
#include "support/bygger.h"
#include "support/fixtures.h"
#include "support/kampoppsettopptak.h"
#include "support/tekstbokser.h"

#include <QTest>

#include <algorithm>

using namespace kv;
using kvtest::TempTournament;

namespace {

// The printed match order drawn as the setup window draws it, when the
// driver prints.
class Utskriver : public kvtest::KampoppsettOpptak {
public:
    Utskriver(AppState& s, MessageService& msg, Canvas& c) : m_s(s), m_msg(msg), m_c(c) {}
    void Print_Kamprekkefolge(int antallLag) override
    {
        KampoppsettOpptak::Print_Kamprekkefolge(antallLag);
        kv::Print_Kamprekkefolge(m_s, m_msg, m_s.AktivPulje, m_c);
    }

private:
    AppState& m_s;
    MessageService& m_msg;
    Canvas& m_c;
};

enum class Utskrift {
    Rekkefolge,         // the match order of one day on two courts
    Retur,              // "Normal + Retur": the return section after it
    ToDager,            // the match order over two days
    Individuell,        // the match order of players, with their clubs in the team table
    TiLag,              // ten teams on five courts
    Lagret,             // the stored setup
    LagretIndividuell,  // the stored setup of players
    Spilleplan,         // each team's matches
    Dagrapport,         // the matches of each team on each day
    ToPuljer,           // the joint schedule of two pools on three courts, a match left unplaced
    Rapport,            // the electronic report's PDF
};

// n names of 30 characters: name i (from 1) of the patterns in turn, its
// number in two digits.
QStringList navn(const QStringList& monstre, int n)
{
    QStringList ut;
    for (int i = 1; i <= n; ++i)
        ut << monstre[(i - 1) % monstre.size()].arg(i, 2, 10, QLatin1Char('0'));
    return ut;
}

const QStringList Brede{QString(28, QLatin1Char('W')) + QStringLiteral("%1")};
const QStringList Vanlige{QStringLiteral("Drammen Veteran Sportsklubb %1"),
                          QString::fromUtf8("Røyken Boccia Senior Ungdom %1")};
const QStringList Klubber{QStringLiteral("Sandefjord Bocciaklubben Sr %1")};

} // namespace

Q_DECLARE_METATYPE(Utskrift)

class TestOppsettKolonner : public QObject {
    Q_OBJECT
private slots:
    void namesStayInTheirColumns_data();
    void namesStayInTheirColumns();
};

void TestOppsettKolonner::namesStayInTheirColumns_data()
{
    QTest::addColumn<Utskrift>("utskrift");
    QTest::addColumn<QStringList>("monstre");
    QTest::addColumn<bool>("a5");
    // Texts that must be printed whole: some printed text begins with each
    // (the day report's first counts carry their unit, which is the language's).
    QTest::addColumn<QStringList>("hele");
    QTest::addColumn<QString>("sprak");

    struct {
        const char* navn;
        Utskrift u;
        QStringList hele;
    } const utskrifter[] = {
        {"match order", Utskrift::Rekkefolge, {" 10 ", "1200"}},
        {"match order with return", Utskrift::Retur, {" 10 ", "1430"}},
        {"match order over two days", Utskrift::ToDager, {" 10 ", "1000"}},
        {"match order of players", Utskrift::Individuell, {" 10 ", "1200"}},
        {"ten teams on five courts", Utskrift::TiLag, {" 45 ", "1000"}},
        {"stored setup", Utskrift::Lagret, {" 10 ", "1200"}},
        {"stored setup of players", Utskrift::LagretIndividuell, {" 10 ", "1200"}},
        {"game plan", Utskrift::Spilleplan, {" 10 ", "1200"}},
        {"day report", Utskrift::Dagrapport, {"2  ", " 3 "}},
        {"two pools on three courts", Utskrift::ToPuljer, {" 10 ", "1000"}},
        {"report", Utskrift::Rapport, {"10", "1200"}},
    };
    // Every schedule printout has headings in the interface language.
    for (const auto& u : utskrifter)
        for (const auto& [sett, monstre] : {std::pair{"wide", Brede}, std::pair{"realistic", Vanlige}})
            for (const bool a5 : {false, true})
                for (const QString& sprak : languages()) {
                    QTest::addRow("%s, %s names, %s, %s", u.navn, sett, a5 ? "A5" : "A4", qPrintable(sprak))
                        << u.u << monstre << a5 << u.hele << sprak;
                }
}

void TestOppsettKolonner::namesStayInTheirColumns()
{
    QFETCH(Utskrift, utskrift);
    QFETCH(QStringList, monstre);
    QFETCH(bool, a5);
    QFETCH(QStringList, hele);
    QFETCH(QString, sprak);

    TempTournament t(2);
    AppState& s = t.state;
    kvtest::TekstboksCanvas c(kvtest::pdfForRaden(t.dir.path()));

    s.Sprak = sprak;
    s.TurneringNavn = QStringLiteral("Vintercup");
    s.TurneringDato = QStringLiteral("05.12.2026");
    s.AktivPulje = 1;
    ScheduleSettings& inn = s.schedule.Innstillinger;
    inn.TypeSpill = QStringLiteral("BOCCIA");
    inn.Klasse = QStringLiteral("Senior");
    inn.A5 = a5;
    inn.Bane = QStringLiteral("Bane 1,Bane 2");
    inn.StartTid = 1000;
    inn.Intervall = QStringLiteral("30");

    const bool individuell = utskrift == Utskrift::Individuell || utskrift == Utskrift::LagretIndividuell;
    // The players fill the largest pool, whose table runs furthest down the page.
    const int antall = utskrift == Utskrift::TiLag ? 10 : utskrift == Utskrift::Individuell ? 15 : 5;
    const QStringList lag = navn(monstre, antall);
    kvtest::Bygger b(t);
    if (utskrift == Utskrift::ToPuljer) {
        b.lag(1, lag).lag(2, navn(monstre, 9).mid(5));
        inn.Kamper1 = QStringLiteral("2");
        inn.PuljeValg = QStringLiteral("1,2");
        inn.ToPuljerBaner = QStringLiteral("Hall A,Hall B,Hall C");
        QVERIFY(C_Utskrift1_Click(s, t.messages, nullptr, {}).laget);
        Print_Kamprekkefolge_ToPuljer(s, t.messages, [&](int) -> Canvas& { return c; });
    } else {
        b.pulje(1, {.typeSpill = "BOCCIA", .klasse = "Senior",
                    .spilleform = individuell ? "Individuelt" : "Lagspill"});
        if (individuell) {
            const QStringList klubber = navn(utskrift == Utskrift::Individuell ? monstre : Klubber, antall);
            for (int i = 0; i < antall; ++i)
                b.spiller(1, lag[i], klubber[i]);
        } else {
            b.lag(1, lag);
        }
        if (utskrift == Utskrift::TiLag || utskrift == Utskrift::Individuell)
            inn.Bane = QStringLiteral("1,2,3,4,5");
        inn.NormalPlussRetur = utskrift == Utskrift::Retur;
        inn.ToDager = utskrift == Utskrift::ToDager || utskrift == Utskrift::Dagrapport;
        inn.BruddDag2 = QStringLiteral("1100");
        const bool rekkefolge = utskrift == Utskrift::Rekkefolge || utskrift == Utskrift::Retur
                                || utskrift == Utskrift::ToDager || utskrift == Utskrift::Individuell
                                || utskrift == Utskrift::TiLag;
        s.Utdata = rekkefolge ? QStringLiteral("Printer") : QStringLiteral("Skjerm");
        Utskriver ut(s, t.messages, c);
        Generer_Kampoppsett_Pulje(s, t.messages, ut);
        QVERIFY2(s.schedule.OppsettLaget, qPrintable(t.messages.texts().join(u'|')));
        switch (utskrift) {
        case Utskrift::Lagret:
        case Utskrift::LagretIndividuell: {
            // Stored as the manual setup stores it: with times and courts.
            std::vector<ManuellKamp> rader;
            for (int k = 1; k <= s.schedule.AntallKamper; ++k)
                rader.push_back({k, s.schedule.Kampliste[k].KampTid, QString::number(s.schedule.Kampliste[k].BaneNr)});
            QCOMPARE(Lagre_Kampoppsett(s, t.messages, rader), LagreUtfall::Lagret);
            Print_Lagret_Kampoppsett(s, t.messages, 1, c);
            break;
        }
        case Utskrift::Spilleplan: Print_Spilleplan(s, t.messages, 1, c); break;
        case Utskrift::Dagrapport:
            Print_Dagrapport(s, t.messages, Sjekk_dag1_dag2_kamper(s.db(), 1), inn.BruddDag2, c);
            break;
        case Utskrift::Rapport:
            QVERIFY(byggKampoppsettForRapport(s, t.messages, ut, 1, 1));
            tegnKampoppsettRapport(s, 1, lesRapportLinjer(s.db(), 1), a5, c);
            break;
        default: QVERIFY(!ut.kall.filter(QStringLiteral("Print_Kamprekkefolge")).isEmpty());
        }
    }
    c.close();
    QVERIFY2(t.messages.shown.empty(), qPrintable(t.messages.texts().join(u'|')));

    const QStringList tekster = kvtest::tekstene(c);
    // Every team is printed: a long name cut, never left out.
    for (const QString& n : lag)
        QVERIFY2(!tekster.filter(n.left(12)).isEmpty(), qPrintable(n));
    const QStringList overtrykk = kvtest::overtrykk(c, 20);
    QVERIFY2(overtrykk.isEmpty(), qPrintable(overtrykk.join(u'\n')));
    QVERIFY2(c.overStrek().isEmpty(), qPrintable(c.overStrek().join(u'\n')));
    // Nor does a text run into the line above or below it (the stored setup's
    // rows of players set a club 5 twips into the room above the next name).
    const QStringList over = kvtest::overHverandre(c, 20);
    QVERIFY2(over.isEmpty(), qPrintable(over.join(u'\n')));
    // The team table ends above the block title of the match order.
    if (utskrift == Utskrift::Rekkefolge || utskrift == Utskrift::Individuell) {
        const auto& alle = c.tekster();
        const auto tittel = std::find_if(alle.begin(), alle.end(), [](const auto& t) {
            return t.tekst.startsWith(QString::fromUtf8("Kamprekkefølge")) || t.tekst.startsWith(u"Match Order")
                   || t.tekst.startsWith(u"Match ordning") || t.tekst.startsWith(u"Otteluohjelma");
        });
        QVERIFY(tittel != alle.end());
        const double bunn = c.strekBunnOver(tittel->dokument, tittel->side, tittel->y);
        QVERIFY2(bunn <= tittel->y,
                 qPrintable(QStringLiteral("the table ends at %1, the title begins at %2").arg(bunn).arg(tittel->y)));
    }
    for (const QString& h : hele)
        QVERIFY2(std::any_of(tekster.begin(), tekster.end(), [&](const QString& t) { return t.startsWith(h); }),
                 qPrintable(h));
}

QTEST_MAIN(TestOppsettKolonner)
#include "test_oppsettkolonner.moc"
