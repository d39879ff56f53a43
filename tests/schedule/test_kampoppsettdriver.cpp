// The schedule drivers of a series pool and of a cup round: refusals with
// their exact texts, the roads to the listing and the printout, the court
// list, the question for two teams, the cup rounds and their times, and the
// stored times of a pool.

#include "app/appstate.h"
#include "database/database.h"
#include "schedule/baneliste.h"
#include "schedule/kampoppsettcup.h"
#include "schedule/kampoppsettlagring.h"
#include "schedule/kampoppsettpulje.h"
#include "schedule/plasseringsgrid.h"
#include "schedule/puljetider.h"
#include "support/fixtures.h"
#include "support/kampoppsettopptak.h"

#include <QTest>

using namespace kv;
using kvtest::KampoppsettOpptak;
using kvtest::ScriptedMessages;
using kvtest::TempTournament;

Q_DECLARE_METATYPE(kv::MsgIcon)

namespace {

// Two of the names begin with "-", so that a reader that takes such a name
// for an empty slot is caught.
QString lagNavn(int nr)
{
    switch (nr) {
    case 3: return QStringLiteral("-Ski IL");
    case 7: return QStringLiteral("-");
    default: return QStringLiteral("Lag %1").arg(nr);
    }
}

void leggInnLag(Database& db, int pulje, int antall)
{
    db.transaction([&] {
        for (int nr = 1; nr <= antall; ++nr)
            db.exec(QStringLiteral("INSERT INTO SerieTabell (Pulje, Nr, Lag) VALUES (?, ?, ?)"),
                    {pulje, nr, lagNavn(nr)});
    });
}

// The 32 match rows of a cup pool filled, "H<nr>" against "B<nr>".
void leggInnCupTabell(Database& db, int cupPulje)
{
    db.transaction([&] {
        for (int nr = 1; nr <= 32; ++nr)
            db.exec(QStringLiteral("UPDATE CupTabell SET HLag = ?, BLag = ? WHERE Nr = ? AND CupPulje = ?"),
                    {QStringLiteral("H%1").arg(nr), QStringLiteral("B%1").arg(nr), nr, cupPulje});
    });
}

// A tournament with its first pool current and the setup fields of a plain
// computation: start 1000, every 30 minutes, no pause.
struct Oppsett {
    explicit Oppsett(int lag, const QString& bane = QStringLiteral("A,B"), const QString& sprak = QStringLiteral("Norsk"))
        : t(2)
    {
        app().Sprak = sprak;
        app().AktivPulje = 1;
        app().Utdata = QStringLiteral("Skjerm");
        inn().Bane = bane;
        leggInnLag(app().db(), 1, lag);
    }
    AppState& app() { return t.state; }
    ScheduleState& s() { return t.state.schedule; }
    ScheduleSettings& inn() { return t.state.schedule.Innstillinger; }
    Database& db() { return t.state.db(); }
    void serie() { Generer_Kampoppsett_Pulje(app(), msg, ut); }
    void cup() { Generer_Kampoppsett_Cup(app(), msg, ut); }
    int gridRader() { return db().scalar(QStringLiteral("SELECT COUNT(*) FROM KampOppsett_FlereBaner")).toInt(); }

    TempTournament t;
    ScriptedMessages msg;
    KampoppsettOpptak ut;
};

// Match k of the list as "court time day home-away".
QString kamp(const ScheduleState& s, int k)
{
    const KampInfo& m = s.Kampliste[k];
    return QStringLiteral("%1 %2 %3 %4-%5").arg(m.BaneNr).arg(m.KampTid).arg(m.Dag).arg(m.HLag.trimmed(), m.BLag.trimmed());
}

QStringList liste(const ScheduleState& s)
{
    QStringList ut;
    for (int k = 1; k <= s.AntallKamper; ++k)
        ut << kamp(s, k);
    return ut;
}

} // namespace

class TestKampoppsettDriver : public QObject {
    Q_OBJECT
private slots:
    void refusals_data();
    void refusals();
    void roadsToListingAndPrintout_data();
    void roadsToListingAndPrintout();
    void courtList_data();
    void courtList();
    void courtListOfTheDrivers();
    void twoTeamQuestion_data();
    void twoTeamQuestion();
    void seriesDriverInCupMode();
    void cupRoundsTimed_data();
    void cupRoundsTimed();
    void cupDayTwoByTime_data();
    void cupDayTwoByTime();
    void cupRoundReplacesTheGrid();
    void storedTimesOfAPool();
};

// Every refusal of the two drivers with its box, in Norwegian and English
// (and the English text for the Chinese setting and for a language the
// tables do not list); each leaves `OppsettLaget` false and lists nothing.
void TestKampoppsettDriver::refusals_data()
{
    QTest::addColumn<int>("modus"); // 0 series, 1 series driver in cup mode, 2 cup driver
    QTest::addColumn<int>("lag");   // teams of the pool; in cup mode the bracket's size; for the cup driver the round
    QTest::addColumn<QString>("bane");
    QTest::addColumn<bool>("toDager");
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<kv::MsgIcon>("ikon");
    QTest::addColumn<QString>("tittel");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QStringList>("kall");

    const QStringList tom{"tomListe"};
    const auto rad = [&](const char* navn, int modus, int lag, const char* bane, bool toDager, MsgIcon ikon,
                         const char* noTittel, const char* noTekst, const char* enTittel, const char* enTekst,
                         QStringList noKall = {"tomListe"}, QStringList enKall = {"tomListe"}) {
        QTest::addRow("%s Norsk", navn) << modus << lag << QString::fromUtf8(bane) << toDager << QStringLiteral("Norsk")
                                        << ikon << QString::fromUtf8(noTittel) << QString::fromUtf8(noTekst) << noKall;
        QTest::addRow("%s English", navn) << modus << lag << QString::fromUtf8(bane) << toDager
                                          << QStringLiteral("English") << ikon << QString::fromUtf8(enTittel)
                                          << QString::fromUtf8(enTekst) << enKall;
    };

    rad("no teams", 0, 0, "A,B", false, MsgIcon::Critical, "Kampoppsett", "Kampoppsett ikke mulig, ingen lag funnet!",
        "Competition setup", "Competition setup not possible, no teams found!");
    rad("one team", 0, 1, "A,B", false, MsgIcon::Information, "Kampoppsett",
        "Kampoppsett ikke tilgjengelig for \r 1 lag i puljen.\r Gyldig antall lag er 3 - 15.", "Competition setup",
        "Cpmetition setup not valid for \r 1 teams in the group.\r Valid number of teams is 3 - 15.",
        {"tomListe", "Oppsettdata: KAMPREKKEFØLGE, Pulje :  1,    Antall lag :  1"},
        {"tomListe", "Oppsettdata: KAMPREKKEFØLGE, Group :  1,    Number of teams :  1"});
    rad("sixteen teams", 0, 16, "A,B", true, MsgIcon::Information, "Kampoppsett",
        "Kampoppsett ikke tilgjengelig for \r 16 lag i puljen.\r Gyldig antall lag er 3 - 15.", "Competition setup",
        "Cpmetition setup not valid for \r 16 teams in the group.\r Valid number of teams is 3 - 15.",
        {"tomListe", "Oppsettdata: KAMPREKKEFØLGE, Pulje :  1,    Antall lag :  16"},
        {"tomListe", "Oppsettdata: KAMPREKKEFØLGE, Group :  1,    Number of teams :  16"});

    // One day.
    const char* no6 = "Kampoppsett er ikke mulig med dette oppsett på 6 baner.\rPrøv med færre baner!";
    const char* en6 = "Competition setup is not possible with this config. on 6 courts.\rTry with fewer courts!";
    rad("10 on 6", 0, 10, "1,2,3,4,5,6", false, MsgIcon::Critical, "Kampoppsett ikke mulig!", no6,
        "Competition setup not possible!", en6);
    rad("11 on 6", 0, 11, "1,2,3,4,5,6", false, MsgIcon::Critical, "Kampoppsett ikke mulig!", no6,
        "Competition setup not possible!", en6);
    const char* no2 = "Kampoppsett er ikke mulig med dette oppsett på 2 baner.\rPrøv 3, 4, 5 eller 6 baner!";
    const char* en2 = "Competition setup is not possible with this config. on 2 courts.\rTry 3, 4, 5 or 6 courts!";
    for (int lag : {12, 13, 14})
        rad(qPrintable(QStringLiteral("%1 on 2").arg(lag)), 0, lag, "1,2", false, MsgIcon::Critical,
            "Kampoppsett ikke mulig!", no2, "Competition setup not possible", en2);
    rad("14 on 3", 0, 14, "1,2,3", false, MsgIcon::Critical, "Kampoppsett ikke mulig!",
        "Kampoppsett er ikke mulig med dette oppsett på 3 baner.\rPrøv 4 eller 6 baner!",
        "Competition setup not possible",
        "Competition setup is not possible with this config. on 3 courts.\rTry 4 or 6 courts!");
    rad("15 on 2", 0, 15, "1,2", false, MsgIcon::Critical, "Kampoppsett ikke mulig!",
        "Kampoppsett er ikke mulig med dette oppsett på 2 baner.\rPrøv 4, 5 eller 6 baner!",
        "Competition setup not possible",
        "Competition setup is not possible with this config. on 2 courts.\rTry 4, 5 or 6 courts!");
    rad("15 on 3", 0, 15, "1,2,3", false, MsgIcon::Critical, "Kampoppsett ikke mulig!",
        "Kampoppsett er ikke mulig med dette oppsett på 3 baner.\rPrøv 4, 5 eller 6 baner!",
        "Competition setup not possible",
        "Competition setup is not possible with this config. on 3 courts.\rTry 4, 5 or 6 courts!");

    // One day of 24 hours or more from its start: 55 matches on one court
    // every 30 minutes from 1000 would run to 0930 the next morning.
    const char* noDogn = "Kampoppsettet varer ett døgn (24 timer) eller mer fra starttiden, så samme klokkeslett "
                         "ville gått igjen på banene.\rPrøv 2 dager, flere baner eller kortere intervall!";
    const char* enDogn = "The competition setup lasts a day (24 hours) or more from its start time, so the same times "
                         "would come again on the courts.\rTry 2 days, more courts or a shorter interval!";
    rad("11 on 1 for more than a day", 0, 11, "1", false, MsgIcon::Critical, "Kampoppsett ikke mulig!", noDogn,
        "Competition setup not possible!", enDogn);
    const std::pair<const char*, const char*> dogn[] = {
        {"Dansk", "Kampprogrammet varer et døgn (24 timer) eller mere fra starttiden, så samme klokkeslæt ville gå "
                  "igen på banerne.\rPrøv 2 dage, flere baner eller kortere interval!"},
        {"Svensk", "Matchuppställningen varar ett dygn (24 timmar) eller mer från starttiden, så samma klockslag "
                   "skulle komma igen på banorna.\rProva 2 dagar, fler banor eller kortare intervall!"},
        {"Finnish", "Ottelun kokoonpano kestää vuorokauden (24 tuntia) tai kauemmin alkuajasta, joten samat "
                    "kellonajat toistuisivat kentillä.\rKokeile 2 päivää, useampia kenttiä tai lyhyempää väliä!"},
        {"Chinese ", enDogn},
    };
    const char* dognTittel[] = {"Kampprogram ikke muligt!", "Matchuppställning ej möjlig!",
                                "Ottelun asetus ei ole mahdollista!", "Competition setup not possible!"};
    for (size_t i = 0; i < std::size(dogn); ++i)
        QTest::addRow("15 on 1 for more than a day in \"%s\"", dogn[i].first)
            << 0 << 15 << QStringLiteral("1") << false << QString::fromUtf8(dogn[i].first) << MsgIcon::Critical
            << QString::fromUtf8(dognTittel[i]) << QString::fromUtf8(dogn[i].second) << tom;

    // Two days: the driver's own refusal, then the limits of the two-day variant.
    rad("14 on 2, two days", 0, 14, "1,2", true, MsgIcon::Critical, "Kampoppsett ikke mulig!", no2,
        "Competition setup not possible", en2);
    const auto maks = [&](int lag, int baner, int tillatt) {
        const QString bane = QStringLiteral("1,2,3,4,5,6").left(2 * baner - 1);
        const char* noBane = tillatt == 1 ? "bane" : "baner";
        const char* enBane = tillatt == 1 ? "court" : "courts";
        rad(qPrintable(QStringLiteral("%1 on %2, two days").arg(lag).arg(baner)), 0, lag, qPrintable(bane), true,
            MsgIcon::Information, qPrintable(QStringLiteral("Kampoppsett %1 lag!").arg(lag)),
            qPrintable(QStringLiteral("Kampoppsett med %1 lag i puljen kan spilles på maks. %2 %3!")
                           .arg(lag)
                           .arg(tillatt)
                           .arg(QLatin1String(noBane))),
            qPrintable(QStringLiteral("Competition setup %1 teams!").arg(lag)),
            qPrintable(QStringLiteral("%1 with %2 teams in the group may use max. %3 %4!")
                           .arg(QLatin1String(lag == 9 ? "Competion setup" : "Competition setup"))
                           .arg(lag)
                           .arg(tillatt)
                           .arg(QLatin1String(enBane))));
    };
    // Below six teams the driver reads two courts at most, so that of these
    // limits only the one of one court can be met.
    maks(3, 2, 1);
    maks(7, 4, 3);
    maks(9, 5, 4);
    maks(10, 6, 5);
    for (int baner : {5, 6})
        rad(qPrintable(QStringLiteral("11 on %1, two days").arg(baner)), 0, 11,
            qPrintable(QStringLiteral("1,2,3,4,5,6").left(2 * baner - 1)), true, MsgIcon::Information,
            "Kampoppsett 11 lag - 2 dager!",
            "Kampoppsett over 2 dager med 11 lag i puljen og spill på 5 eller 6 baner supporteres ikke!",
            "Competition setup 11 teams - 2 days!",
            "Competition setup over 2 days with 11 teams in the group and play on 5 or 6 courts is not supported!");
    rad("15 on 2, two days", 0, 15, "1,2,", true, MsgIcon::Information, "Kampoppsett 15 lag - 2 dager!",
        "Kampoppsett over 2 dager med 15 lag i puljen og spill på 2 baner supporteres ikke!",
        "Competition setup 15 teams - 2 days!",
        "Competition setup over 2 days with 15 teams in the group and play on 2 courts is not supported!");

    // Cup mode of the series driver: a bracket size without a round.
    rad("cup of 6", 1, 6, "A,B", false, MsgIcon::Information, "Kampoppsett",
        "Kampoppsett ikke tilgjengelig for \r 6 lag i puljen.\r Gyldig antall lag er 4, 8, 16 eller 32.",
        "Competition setup",
        "Cpmetition setup not valid for \r 6 teams in the group.\r Valid number of teams is 4, 8, 16 or 32.");

    // The cup driver.
    for (int runde : {0, 7})
        rad(qPrintable(QStringLiteral("cup round %1").arg(runde)), 2, runde, "A,B", false, MsgIcon::Warning, "",
            "Kampoppsett ikke mulig", "", "Competition setup not possible");
    rad("cup round without its rows", 2, 3, "A,B", false, MsgIcon::Critical, "Kampoppsett",
        "Kampoppsett ikke mulig, ingen lag definert i puljen!", "Competition setup",
        "Competition setup not possible, no teams registered in the group!");

    // No language is silent.
    for (const char* sprak : {"Chinese ", "Chinese", "Deutsch", ""})
        QTest::addRow("10 on 6 in \"%s\"", sprak)
            << 0 << 10 << QStringLiteral("1,2,3,4,5,6") << false << QString::fromUtf8(sprak) << MsgIcon::Critical
            << QStringLiteral("Competition setup not possible!") << QString::fromUtf8(en6) << tom;
}

void TestKampoppsettDriver::refusals()
{
    QFETCH(int, modus);
    QFETCH(int, lag);
    QFETCH(QString, bane);
    QFETCH(bool, toDager);
    QFETCH(QString, sprak);
    QFETCH(kv::MsgIcon, ikon);
    QFETCH(QString, tittel);
    QFETCH(QString, tekst);
    QFETCH(QStringList, kall);

    Oppsett o(modus == 0 ? lag : 12, bane, sprak);
    o.inn().ToDager = toDager;
    // A setup of another pool is in the list and the grid from before.
    o.app().AktivPulje = 2;
    leggInnLag(o.db(), 2, 4);
    o.serie();
    QVERIFY(o.s().OppsettLaget);
    QVERIFY(o.gridRader() > 0);
    o.inn().Bane = bane;
    o.app().AktivPulje = 1;
    o.msg.clear();
    o.ut.nullstill();
    if (modus == 1) {
        o.app().Cupmodus = true;
        o.app().AntallCuplag = lag;
        leggInnCupTabell(o.db(), 1);
        o.serie();
    } else if (modus == 2) {
        o.app().Cupmodus = true;
        o.app().cup.CupRunde = lag;
        o.app().AktivCupPulje = 99; // a cup pool without bracket rows
        o.cup();
    } else {
        o.serie();
    }

    QCOMPARE(o.msg.shown.size(), size_t(1));
    QCOMPARE(o.msg.last().icon, ikon);
    QCOMPARE(o.msg.last().title, tittel);
    QCOMPARE(o.msg.last().text, tekst);
    QCOMPARE(o.ut.kall, kall);
    QVERIFY(!o.s().OppsettLaget);
    QVERIFY(o.ut.liste.isEmpty());
}

// What each accepted road hands over, and that the grid table then holds the
// pool's setup.
void TestKampoppsettDriver::roadsToListingAndPrintout_data()
{
    QTest::addColumn<int>("lag");
    QTest::addColumn<QString>("bane");
    QTest::addColumn<bool>("toDager");
    QTest::addColumn<QString>("utdata");
    QTest::addColumn<bool>("normalOgRetur");
    QTest::addColumn<QStringList>("kall");

    QTest::newRow("one day, screen") << 8 << "A,B,C" << false << "Skjerm" << false
                                     << QStringList{"Vis_Kampoppsett_FlereBaner"};
    QTest::newRow("one day, printer") << 8 << "A,B,C" << false << "Printer" << false
                                      << QStringList{"Print_Kamprekkefolge 8"};
    QTest::newRow("one day, store") << 8 << "A,B,C" << false << "Lagre" << false << QStringList{};
    QTest::newRow("one day, other text") << 8 << "A,B,C" << false << "skjerm" << false << QStringList{};
    QTest::newRow("one day, return half") << 8 << "A,B,C" << false << "Skjerm" << true << QStringList{};
    QTest::newRow("ten on five, screen") << 10 << "1,2,3,4,5" << false << "Skjerm" << false
                                         << QStringList{"tomListe", "Vis_Kampoppsett_TiLag_FemBaner"};
    QTest::newRow("ten on five, printer") << 10 << "1,2,3,4,5" << false << "Printer" << false
                                          << QStringList{"tomListe", "Print_Kamprekkefolge 10"};
    QTest::newRow("ten on five, printer, return half") << 10 << "1,2,3,4,5" << false << "Printer" << true
                                                       << QStringList{"tomListe"};
    QTest::newRow("12 on 2 passes over two days") << 12 << "1,2" << true << "Lagre" << false << QStringList{};
    QTest::newRow("two days, printer") << 8 << "A,B,C" << true << "Printer" << false
                                       << QStringList{"Print_Kamprekkefolge 0"};
    QTest::newRow("two days, screen") << 8 << "A,B,C" << true << "Skjerm" << false
                                      << QStringList{"tomListe",
                                                     "Oppsettdata: Pulje :  2,    Antall lag :  8,   Antall kamper :  28"};
}

void TestKampoppsettDriver::roadsToListingAndPrintout()
{
    QFETCH(int, lag);
    QFETCH(QString, bane);
    QFETCH(bool, toDager);
    QFETCH(QString, utdata);
    QFETCH(bool, normalOgRetur);
    QFETCH(QStringList, kall);

    Oppsett o(lag, bane);
    o.app().AktivPulje = 2;
    leggInnLag(o.db(), 2, lag);
    o.app().Utdata = utdata;
    o.inn().ToDager = toDager;
    o.inn().BruddDag2 = QStringLiteral("1200");
    o.s().NormalOgRetur = normalOgRetur;
    o.serie();

    QVERIFY(o.msg.shown.empty());
    QVERIFY(o.s().OppsettLaget);
    QCOMPARE(o.ut.kall, kall);
    QCOMPARE(o.s().TiLagFemBaner, lag == 10 && !toDager);
    QCOMPARE(o.s().AndreDag, toDager);
    QCOMPARE(o.db().scalar(QStringLiteral("SELECT COUNT(*) FROM KampOppsett_FlereBaner WHERE Pulje <> 2")).toInt(), 0);
    QVERIFY(o.gridRader() >= o.s().AntallKamper);
    QCOMPARE(o.ut.liste.isEmpty(), !(toDager && utdata == QLatin1String("Skjerm")));
}

void TestKampoppsettDriver::courtList_data()
{
    QTest::addColumn<QString>("bane");
    QTest::addColumn<int>("maks");
    QTest::addColumn<bool>("kutt");
    QTest::addColumn<QStringList>("navn");
    QTest::addColumn<QString>("omskrevet");

    QTest::newRow("trailing comma") << "A,B," << 2 << true << QStringList{"A", "B"} << "A,B";
    QTest::newRow("one name and a comma") << "A," << 2 << true << QStringList{"A"} << "A";
    QTest::newRow("empty") << "" << 2 << true << QStringList{""} << "";
    QTest::newRow("one name, untrimmed, any length") << " Hovedbane Vest " << 6 << false
                                                     << QStringList{" Hovedbane Vest "} << " Hovedbane Vest ";
    QTest::newRow("few teams: two courts") << "Bane 1,Bane 22,Bane 3" << 2 << true
                                           << QStringList{"Bane 1", "Bane 22"} << "Bane 1,Bane 22";
    QTest::newRow("six teams: three courts") << "Bane 1,Bane 22,Bane 3" << 6 << false
                                             << QStringList{"Bane 1", "Bane 22", "Bane 3"} << "Bane 1,Bane 22,Bane 3";
    QTest::newRow("blanks trimmed") << "A, B ,C" << 6 << false << QStringList{"A", "B", "C"} << "A,B,C";
    QTest::newRow("few teams: blank before the cut stays") << "A, B ,C" << 2 << true << QStringList{"A", "B "}
                                                           << "A,B ";
    QTest::newRow("an empty court counts and stays") << "1,,3" << 6 << false << QStringList{"1", "", "3"} << "1,,3";
    QTest::newRow("an empty last court stays") << "1,2,," << 6 << false << QStringList{"1", "2", ""} << "1,2,,";
    QTest::newRow("court 6 keeps its ten characters") << "1,2,3,4,5,6,7" << 6 << false
                                                      << QStringList{"1", "2", "3", "4", "5", "6,7"} << "1,2,3,4,5,6,7";
    QTest::newRow("last name: ten characters") << "Nord,Hovedbane Vest" << 6 << false
                                               << QStringList{"Nord", "Hovedbane"} << "Nord,Hovedbane";
    QTest::newRow("cup: four courts at most") << "A,B,C,D,E" << 4 << true << QStringList{"A", "B", "C", "D"}
                                              << "A,B,C,D";
    QTest::newRow("cup: two courts for the final") << "A,B,C" << 2 << true << QStringList{"A", "B"} << "A,B";
    QTest::newRow("cup: second name of eleven characters") << "A,Langbane 12" << 2 << true
                                                           << QStringList{"A", "Langbane 1"} << "A,Langbane 1";
}

// The court list read and rewritten; the rewritten list gives the same
// number of courts again.
void TestKampoppsettDriver::courtList()
{
    QFETCH(QString, bane);
    QFETCH(int, maks);
    QFETCH(bool, kutt);
    QFETCH(QStringList, navn);
    QFETCH(QString, omskrevet);

    const Baneliste b = lesBaneliste(bane, maks, kutt);
    QCOMPARE(b.AntallBaner, int(navn.size()));
    for (int c = 0; c < 6; ++c)
        QCOMPARE(b.Banenavn[static_cast<size_t>(c)], c < navn.size() ? navn[c] : QString());
    QCOMPARE(b.Bane, omskrevet);
    // The next run reads as many courts from the rewritten list.
    QCOMPARE(lesBaneliste(b.Bane, maks, kutt).AntallBaner, b.AntallBaner);
}

// The series driver takes up to two courts below six teams and up to six
// from six on; the cup driver up to four courts, two for the late rounds.
void TestKampoppsettDriver::courtListOfTheDrivers()
{
    {
        Oppsett o(4, QStringLiteral("Bane 1,Bane 22,Bane 3"));
        o.serie();
        QCOMPARE(o.s().AntallBaner, 2);
        QCOMPARE(o.inn().Bane, QStringLiteral("Bane 1,Bane 22"));
        QCOMPARE(o.s().Banenavn[1], QStringLiteral("Bane 22"));
    }
    {
        Oppsett o(8, QStringLiteral("1,,3"));
        for (int gang = 0; gang < 2; ++gang) {
            o.serie();
            QCOMPARE(o.s().AntallBaner, 3);
            QCOMPARE(o.inn().Bane, QStringLiteral("1,,3"));
        }
    }
    {
        Oppsett o(4, QStringLiteral("A,B,C,D,E"));
        leggInnCupTabell(o.db(), 1);
        o.app().Cupmodus = true;
        o.app().AktivCupPulje = 1;
        o.app().cup.CupRunde = 3;
        o.cup();
        QCOMPARE(o.s().AntallBaner, 4);
        QCOMPARE(o.inn().Bane, QStringLiteral("A,B,C,D"));
        o.app().cup.CupRunde = 5;
        o.cup();
        QCOMPARE(o.s().AntallBaner, 2);
        QCOMPARE(o.inn().Bane, QStringLiteral("A,B"));
    }
}

void TestKampoppsettDriver::twoTeamQuestion_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<int>("svar"); // MsgAnswer
    QTest::addColumn<int>("kamper");
    QTest::addColumn<int>("svarNr");
    QTest::addColumn<QString>("tekst");

    const QString no = QStringLiteral("Velg antall kamper, Ja=2, Nei=3 eller Avbryt=4");
    QTest::newRow("yes") << "Norsk" << int(MsgAnswer::Yes) << 2 << 6 << no;
    QTest::newRow("no") << "Norsk" << int(MsgAnswer::No) << 3 << 7 << no;
    QTest::newRow("cancel") << "Dansk" << int(MsgAnswer::Cancel) << 4 << 2 << no;
    QTest::newRow("closed") << "English" << int(MsgAnswer::Ok) << 4 << 2
                            << "Select number of matches, Yes=2, No=3 eller Cancel=4";
}

void TestKampoppsettDriver::twoTeamQuestion()
{
    QFETCH(QString, sprak);
    QFETCH(int, svar);
    QFETCH(int, kamper);
    QFETCH(int, svarNr);
    QFETCH(QString, tekst);

    Oppsett o(2, QStringLiteral("A"), sprak);
    o.msg.answer(static_cast<MsgAnswer>(svar));
    o.serie();
    QCOMPARE(o.msg.shown.size(), size_t(1));
    QCOMPARE(o.msg.last().icon, MsgIcon::None);
    QCOMPARE(o.msg.last().buttons, MsgButtons::YesNoCancel);
    QCOMPARE(o.msg.last().title, QString());
    QCOMPARE(o.msg.last().text, tekst);
    QCOMPARE(o.s().AntallKamper, kamper);
    QCOMPARE(o.app().Svar, svarNr);
    QVERIFY(o.s().OppsettLaget);
    // Home and away alternate: 1-2, 2-1, 1-2, 2-1, one after another on the court.
    const QStringList alle{"1 1000 1 Lag 1-Lag 2", "1 1030 1 Lag 2-Lag 1", "1 1100 1 Lag 1-Lag 2",
                           "1 1130 1 Lag 2-Lag 1"};
    QCOMPARE(liste(o.s()), alle.mid(0, kamper));
}

// In cup mode the series driver builds the first round of the bracket and
// checks everything against the bracket's size, whatever team count the
// last series pool left.
void TestKampoppsettDriver::seriesDriverInCupMode()
{
    Oppsett o(14, QStringLiteral("A,B"));
    o.serie(); // 14 teams on 2 courts: refused
    QCOMPARE(o.s().AntallLag, 14);
    o.msg.clear();
    leggInnCupTabell(o.db(), 3);
    o.app().Cupmodus = true;
    o.app().AntallCuplag = 8;
    o.app().AktivCupPulje = 3;
    o.app().Utdata = QStringLiteral("Printer");
    o.ut.nullstill();
    o.serie();
    QVERIFY(o.msg.shown.empty());
    QVERIFY(o.s().OppsettLaget);
    QCOMPARE(o.s().AntallLag, 8);
    QCOMPARE(liste(o.s()), (QStringList{"1 1000 1 H25-B25", "2 1000 1 H26-B26", "1 1030 1 H27-B27",
                                         "2 1030 1 H28-B28"}));
    QCOMPARE(o.ut.kall, QStringList{"Print_Kamprekkefolge 8"});
    QCOMPARE(o.db().scalar(QStringLiteral("SELECT COUNT(*) FROM KampOppsett_FlereBaner WHERE Pulje = 3")).toInt(),
             o.gridRader());
}

// Each round of a cup pool: its rows of the bracket, its courts, and the
// same time for the k-th match of every court.
void TestKampoppsettDriver::cupRoundsTimed_data()
{
    QTest::addColumn<int>("runde");
    QTest::addColumn<bool>("bronse");
    QTest::addColumn<int>("lag");
    QTest::addColumn<int>("forsteNr");
    QTest::addColumn<int>("kamper");
    QTest::addColumn<int>("baner");

    QTest::newRow("round of 32") << 1 << false << 32 << 1 << 16 << 4;
    QTest::newRow("round of 16") << 2 << false << 16 << 17 << 8 << 4;
    QTest::newRow("quarter-finals") << 3 << false << 8 << 25 << 4 << 4;
    QTest::newRow("semi-finals") << 4 << false << 4 << 29 << 2 << 2;
    QTest::newRow("final") << 5 << false << 2 << 31 << 1 << 2;
    QTest::newRow("bronze final") << 6 << true << 2 << 32 << 1 << 2;
    QTest::newRow("round 6 without the bronze mark") << 6 << false << 2 << 31 << 1 << 2;
}

void TestKampoppsettDriver::cupRoundsTimed()
{
    QFETCH(int, runde);
    QFETCH(bool, bronse);
    QFETCH(int, lag);
    QFETCH(int, forsteNr);
    QFETCH(int, kamper);
    QFETCH(int, baner);

    Oppsett o(0, QStringLiteral("A,B,C,D,E"));
    leggInnCupTabell(o.db(), 2);
    o.app().Cupmodus = true;
    o.app().AktivCupPulje = 2;
    o.app().cup.CupRunde = runde;
    o.app().cup.Bronsefinale = bronse;
    o.app().Utdata = QStringLiteral("Printer");
    o.inn().Intervall = QStringLiteral("20");
    o.inn().PauseStart = QStringLiteral("1030");
    o.inn().PauseVarighet = QStringLiteral("15");
    o.cup();

    QVERIFY(o.msg.shown.empty());
    QVERIFY(o.s().OppsettLaget);
    QCOMPARE(o.s().AntallKamper, kamper);
    QCOMPARE(o.s().AntallBaner, baner);
    QCOMPARE(o.s().AntallLag, lag);
    QCOMPARE(o.s().OppsettFraNr, runde == 6 ? 32 : forsteNr);
    // 1000, 1020, then the pause after the match due at 1040: 1115, 1135.
    const QStringList tider{"1000", "1020", "1040", "1115", "1135"};
    QStringList forventet;
    for (int k = 1; k <= kamper; ++k)
        forventet << QStringLiteral("%1 %2 1 H%3-B%3").arg((k - 1) % baner + 1).arg(tider[(k - 1) / baner]).arg(forsteNr + k - 1);
    QCOMPARE(liste(o.s()), forventet);
    QCOMPARE(o.ut.kall, (QStringList{"tomListe", QStringLiteral("Vis_Kampoppsett_En_Bane %1").arg(lag),
                                     QStringLiteral("Print_Kamprekkefolge %1").arg(lag)}));

    // The grid: one source row per match, then each match in the next slot
    // of its court.
    QStringList rader;
    for (const GridRad& r : Les_KampOppsett_FlereBaner(o.db()).rader()) {
        if (r.rute())
            rader << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                         .arg(*r.Pulje)
                         .arg(r.BaneNr)
                         .arg(r.BaneNavn.value_or(QStringLiteral("null")))
                         .arg(*r.Pos)
                         .arg(r.KampNr)
                         .arg(r.KampTid)
                         .arg(r.Dag);
    }
    QStringList rader2;
    for (int k = 1; k <= kamper; ++k) {
        const int bane = (k - 1) % baner + 1;
        rader2 << QStringLiteral("2 %1 %2 %3 %4 %5 1")
                      .arg(bane)
                      .arg(QChar(u'A' + bane - 1))
                      .arg((k - 1) / baner + 1)
                      .arg(k)
                      .arg(tider[(k - 1) / baner]);
    }
    QCOMPARE(rader, rader2);
    QCOMPARE(o.gridRader(), 2 * kamper);
}

// The day-2 switch of a cup round compares each match's time with the break
// time: the first match of a court due at or after it starts day 2 at the
// day-2 start time, and every later match of that court follows on day 2 at
// the day-2 interval, with the day-2 pause after the match due at 1000.
void TestKampoppsettDriver::cupDayTwoByTime_data()
{
    QTest::addColumn<QString>("bane");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("brudd");
    QTest::addColumn<QStringList>("kamper");

    QTest::newRow("one court, break at a match's time")
        << "A" << 1000 << "1100"
        << QStringList{"1 1000 1 H17-B17", "1 1020 1 H18-B18", "1 1040 1 H19-B19", "1 0900 2 H20-B20",
                       "1 0930 2 H21-B21", "1 1000 2 H22-B22", "1 1045 2 H23-B23", "1 1115 2 H24-B24"};
    QTest::newRow("two courts, break between two times")
        << "A,B" << 1000 << "1030"
        << QStringList{"1 1000 1 H17-B17", "2 1000 1 H18-B18", "1 1020 1 H19-B19", "2 1020 1 H20-B20",
                       "1 0900 2 H21-B21", "2 0900 2 H22-B22", "1 0930 2 H23-B23", "2 0930 2 H24-B24"};
    QTest::newRow("the break counts on past midnight")
        << "A" << 2320 << "2430"
        << QStringList{"1 2320 1 H17-B17", "1 2340 1 H18-B18", "1 0000 1 H19-B19", "1 0020 1 H20-B20",
                       "1 0900 2 H21-B21", "1 0930 2 H22-B22", "1 1000 2 H23-B23", "1 1045 2 H24-B24"};
    QTest::newRow("break later than every match") << "A,B" << 1000 << "1500"
                                                  << QStringList{"1 1000 1 H17-B17", "2 1000 1 H18-B18",
                                                                 "1 1020 1 H19-B19", "2 1020 1 H20-B20",
                                                                 "1 1040 1 H21-B21", "2 1040 1 H22-B22",
                                                                 "1 1100 1 H23-B23", "2 1100 1 H24-B24"};
}

void TestKampoppsettDriver::cupDayTwoByTime()
{
    QFETCH(QString, bane);
    QFETCH(int, start);
    QFETCH(QString, brudd);
    QFETCH(QStringList, kamper);

    Oppsett o(0, bane);
    leggInnCupTabell(o.db(), 1);
    o.app().Cupmodus = true;
    o.app().cup.CupRunde = 2;
    o.inn().StartTid = start;
    o.inn().Intervall = QStringLiteral("20");
    o.inn().ToDager = true;
    o.inn().BruddDag2 = brudd;
    o.inn().StartTidDag2 = 900;
    o.inn().IntervallDag2 = QStringLiteral("30");
    o.inn().PauseStartDag2 = QStringLiteral("1000");
    o.inn().PauseVarighetDag2 = QStringLiteral("15");
    o.cup();
    QVERIFY(o.msg.shown.empty());
    QCOMPARE(liste(o.s()), kamper);
    QCOMPARE(o.s().AndreDag, kamper.last().contains(QLatin1String(" 2 H")));
    QCOMPARE(o.s().Intervall, 20);
}

// A cup round replaces whatever the grid held, so that its listing and
// printout cannot show the schedule of another pool.
void TestKampoppsettDriver::cupRoundReplacesTheGrid()
{
    Oppsett o(6, QStringLiteral("A,B"));
    o.serie();
    QVERIFY(o.db().scalar(QStringLiteral("SELECT COUNT(*) FROM KampOppsett_FlereBaner WHERE Pulje = 1")).toInt() > 0);
    leggInnCupTabell(o.db(), 4);
    o.app().Cupmodus = true;
    o.app().AktivCupPulje = 4;
    o.app().cup.CupRunde = 4;
    o.cup();
    QCOMPARE(o.gridRader(), 4);
    QCOMPARE(o.db().scalar(QStringLiteral("SELECT COUNT(*) FROM KampOppsett_FlereBaner WHERE Pulje = 4")).toInt(), 4);
    QCOMPARE(o.db().scalar(QStringLiteral("SELECT COUNT(*) FROM KampOppsett_FlereBaner WHERE HLag LIKE 'H29%' "
                                          "AND Status1 = 0")).toInt(),
             1);
}

// A pool's stored times: a column without a value, with an empty text or
// with a value the engine cannot use takes the default, so that the
// computation runs.
void TestKampoppsettDriver::storedTimesOfAPool()
{
    TempTournament t(3);
    Database& db = t.state.db();
    db.exec(QStringLiteral("UPDATE PuljeData SET NStartTid1 = '0930', NInterVall1 = '', NStartPause1 = NULL, "
                           "NPause1 = '15', RStartTid1 = NULL, RInterVall1 = '25', RStartPause2 = '1600' "
                           "WHERE PuljeNr = 2"));
    const auto les = [&](int pulje, Oppsettvalg valg) {
        ScheduleSettings inn;
        inn.StartTid = 1;
        inn.Intervall = QStringLiteral("x");
        lesPuljeTider(db, pulje, valg, inn);
        return QStringList{QString::number(inn.StartTid), inn.Intervall, inn.PauseStart, inn.PauseVarighet,
                           QString::number(inn.StartTidDag2), inn.IntervallDag2, inn.PauseStartDag2,
                           inn.PauseVarighetDag2};
    };
    QCOMPARE(les(2, Oppsettvalg::Normal), (QStringList{"930", "30", "1200", "15", "1000", "30", "1200", "0"}));
    QCOMPARE(les(2, Oppsettvalg::Retur), (QStringList{"1300", "25", "1430", "0", "1300", "30", "1600", "0"}));
    QCOMPARE(les(1, Oppsettvalg::Normal), (QStringList{"1000", "30", "1200", "0", "1000", "30", "1200", "0"}));
    // Values that cannot be used take the default as well.
    db.exec(QStringLiteral("UPDATE PuljeData SET NStartTid1 = 'abc', NInterVall1 = '-30', NStartPause1 = '2500', "
                           "NPause1 = '-600', NStartTid2 = '-100', NInterVall2 = '99999', NPause2 = '201' "
                           "WHERE PuljeNr = 3"));
    QCOMPARE(les(3, Oppsettvalg::Normal), (QStringList{"1000", "30", "1200", "0", "1000", "30", "1200", "0"}));
    QCOMPARE(les(42, Oppsettvalg::Retur), (QStringList{"1300", "30", "1430", "0", "1300", "30", "1430", "0"}));
}

QTEST_GUILESS_MAIN(TestKampoppsettDriver)
#include "test_kampoppsettdriver.moc"
