// The tournament object: it owns the open database, refuses a database when
// none is open, and announces each change with the pool it concerns, whichever
// subsystem stores it.

#include "app/appstate.h"
#include "app/tournamentfile.h"
#include "database/database.h"
#include "entry/grunndata.h"
#include "entry/lag.h"
#include "entry/puljeopsjoner.h"
#include "files/import.h"
#include "files/kopiering.h"
#include "shell/konfig.h"
#include "standings/standings.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace kv;
using kvtest::TempTournament;

namespace {

// Every signal of the tournament, recorded as "signal(pool)", in the order of
// the signals' declaration.
struct Opptak {
    // One spy per signal of the tournament. Each spy records only from its construction on, so the
    // test builds Opptak after its setup and the result stored during setup is not counted.
    QSignalSpy resultater, lag, puljedata, kampoppsett, erstattet, seierpoeng;
    explicit Opptak(Tournament& t)
        : resultater(&t, &Tournament::resultsChanged)
        , lag(&t, &Tournament::teamsChanged)
        , puljedata(&t, &Tournament::poolDataChanged)
        , kampoppsett(&t, &Tournament::scheduleStored)
        , erstattet(&t, &Tournament::tournamentReplaced)
        , seierpoeng(&t, &Tournament::pointsForWinChanged)
    {
    }
    // The list is grouped by signal in the order of the legg calls below, not in the order of
    // emission, so an import lists resultsChanged first whatever it emits first. A signal without
    // arguments gives "name()"; otherwise its first argument, the pool, goes between the
    // parentheses.
    QStringList hendelser() const
    {
        QStringList out;
        auto legg = [&](const QSignalSpy& s, const char* navn) {
            for (const QList<QVariant>& a : s)
                out << QString::fromLatin1(navn) + QLatin1Char('(')
                        + (a.isEmpty() ? QString() : a.first().toString()) + QLatin1Char(')');
        };
        legg(resultater, "resultsChanged");
        legg(lag, "teamsChanged");
        legg(puljedata, "poolDataChanged");
        legg(kampoppsett, "scheduleStored");
        legg(erstattet, "tournamentReplaced");
        legg(seierpoeng, "pointsForWinChanged");
        return out;
    }
};

// Three pools of two Boccia teams each; pool 1 current.
void lagPuljer(AppState& s)
{
    // The UPDATE changes only PuljeData rows already present for the pool. Both teams of a pool
    // are written with Nr 1 and every count zero, so each pool holds just Alfa and Beta.
    s.AntallPuljer = 3;
    for (int p = 1; p <= 3; ++p) {
        s.db().exec(QStringLiteral("UPDATE PuljeData SET TypeSpill='BOCCIA' WHERE PuljeNr=?"), {p});
        for (const char* lag : {"Alfa", "Beta"})
            s.db().exec(QStringLiteral("INSERT INTO SerieTabell (Pulje, Nr, Lag, Kamper, Seire, Uavgjort, Tap, "
                                       "HPoeng, BPoeng, Poeng) VALUES (?, 1, ?, 0, 0, 0, 0, 0, 0, 0)"),
                        {p, QString::fromLatin1(lag)});
    }
    s.AktivPulje = 1;
}

// Makes the given pool current and stores a 2-1 match of the given home team against Beta. A home
// team absent from that pool, such as Gamma, makes registrerResultat return false.
bool lagre(TempTournament& t, int pulje, const char* hjemme)
{
    t.state.AktivPulje = pulje;
    const Kampresultat k{QString::fromLatin1(hjemme), QStringLiteral("Beta"), QStringLiteral("2"), QStringLiteral("1")};
    return registrerResultat(t.state, t.messages, k, {});
}

} // namespace

class TestTournament : public QObject {
    Q_OBJECT
private slots:
    void noOpenTournamentIsAClearError();
    void eachChangeIsAnnouncedWithItsPool();
    void anOpenedTournamentIsAnnouncedOnceItsStateIsSet();
};

void TestTournament::noOpenTournamentIsAClearError()
{
    AppState s;
    QVERIFY(!s.tournamentOpen());
    QVERIFY_THROWS_EXCEPTION(DbException, s.db());
    // QVERIFY_THROWS_EXCEPTION has already failed the test if db() does not throw, so here the
    // catch is reached and only the message is compared.
    try {
        s.db();
    } catch (const DbException& e) {
        QCOMPARE(e.message(), QStringLiteral("No tournament is open."));
    }
    // Closed, the tournament is gone from the state as well.
    TempTournament t;
    QVERIFY(t.state.tournamentOpen());
    // Closing goes through the tournament object, and tournamentOpen and db() both follow it.
    t.state.tournament.close();
    QVERIFY(!t.state.tournamentOpen());
    QVERIFY_THROWS_EXCEPTION(DbException, t.state.db());
}

void TestTournament::eachChangeIsAnnouncedWithItsPool()
{
    struct Fall {
        const char* navn;
        std::function<void(TempTournament&)> gjor;
        QStringList forventet;
    };
    const Fall fall[] = {
        {"a result stored in pool 2", [](TempTournament& t) { QVERIFY(lagre(t, 2, "Alfa")); },
         {"resultsChanged(2)"}},
        {"a result refused", [](TempTournament& t) { QVERIFY(!lagre(t, 2, "Gamma")); }, {}},
        {"a result of pool 3 taken back while pool 1 is current",
         [](TempTournament& t) {
             // Pool 1 is current, yet the expected signal carries pool 3: the pool announced is
             // the result's own, not the current one.
             t.state.AktivPulje = 1;
             taTilbakeResultat(t.state, resultaterIPulje(t.state.db(), 3).front().id);
         },
         {"resultsChanged(3)"}},
        {"a taking back that finds no result",
         [](TempTournament& t) { QVERIFY(!Slett_Kampresultat(t.state, t.messages, 9999)); }, {}},
        {"a team renamed in pool 3's results",
         [](TempTournament& t) {
             // Pool 3 is current, and the rename is announced for that pool.
             t.state.AktivPulje = 3;
             Endre_Lagnavn_Resultater(t.state, QStringLiteral("Alfa"), QStringLiteral("Alfa IL"));
         },
         {"resultsChanged(3)"}},
        {"a team added to pool 2",
         [](TempTournament& t) {
             t.state.AktivPulje = 2;
             QCOMPARE(leggTilLag(t.state, t.state.db(), QStringLiteral("Gamma"), QString()), LagSvar::Lagt);
         },
         {"teamsChanged(2)"}},
        {"a team refused", [](TempTournament& t) {
             // After setup pool 3 is current and holds Alfa. " alfa " is refused as the same team,
             // so the comparison ignores outer blanks and case.
             QCOMPARE(leggTilLag(t.state, t.state.db(), QStringLiteral(" alfa "), QString()), LagSvar::Finnes);
         },
         {}},
        {"pool 2's options saved",
         [](TempTournament& t) {
             const PuljeValg valg{QStringLiteral("CURLING"), QStringLiteral("Senior")};
             lagrePuljeOpsjoner(t.state, t.state.db(), 2, valg);
         },
         {"poolDataChanged(2)"}},
        {"pool 3's class and its choices written",
         [](TempTournament& t) {
             lagreKlasse(t.state, 3, QStringLiteral("Junior"));
             // Each of the two writes announces pool 3 once, hence two entries.
             skrivPuljevalg(t.state, t.state.db(), 3, QStringLiteral("BOCCIA"), QStringLiteral("Junior"), Lagspill);
         },
         {"poolDataChanged(3)", "poolDataChanged(3)"}},
        {"the basic data with a new number of pools",
         [](TempTournament& t) {
             const Grunndata g{QStringLiteral("Cup"), QString(), QString(), QStringLiteral("4"), QString(),
                               QStringLiteral("3")};
             // A change to the basic data is announced with pool 0 rather than any single pool.
             QCOMPARE(lagreGrunndata(t.state, t.state.db(), g), GrunndataSvar::Lagret);
         },
         {"poolDataChanged(0)"}},
        {"another tournament's data imported",
         [](TempTournament& t) {
             SilentMessageService stille;
             AppState kilde;
             // The source file is made in the same temporary folder, then Katalog and Filnavn
             // point the import at it. The Yes answers the import's question.
             QVERIFY(Opprett_Ny_Database(kilde, stille, t.path(QStringLiteral("Kilde.bcd"))) == CreateResult::Created);
             t.state.Katalog = t.dir.path() + QLatin1Char('/');
             t.state.Filnavn = QStringLiteral("Kilde.bcd");
             t.messages.answer(MsgAnswer::Yes);
             // An import announces pool 0 on each of the four data signals and no
             // tournamentReplaced.
             QCOMPARE(Importer_Data_AnnenDB(t.state, t.messages), ImportUtfall::Ferdig);
         },
         {"resultsChanged(0)", "teamsChanged(0)", "poolDataChanged(0)", "scheduleStored(0)"}},
        {"the open tournament copied",
         [](TempTournament& t) {
             t.state.Katalog = t.dir.path() + QLatin1Char('/');
             // Copying counts as a replaced tournament: tournamentReplaced with no pool.
             QVERIFY(Kopier_Turnering(t.state, t.messages, QStringLiteral("Kopi")));
         },
         {"tournamentReplaced()"}},
        {"a tournament made", [](TempTournament& t) {
             const QString ny = t.path(QStringLiteral("Ny.bcd"));
             QCOMPARE(Opprett_Ny_Database(t.state, t.messages, ny), CreateResult::Created);
         },
         {"tournamentReplaced()"}},
        {"a tournament that cannot be made",
         [](TempTournament& t) {
             // Creating a file at the open tournament's own path yields Exists and announces
             // nothing.
             QCOMPARE(Opprett_Ny_Database(t.state, t.messages, t.state.Databasefil), CreateResult::Exists);
         },
         {}},
        {"a file that does not open",
         [](TempTournament& t) { QVERIFY(!Apne_Database(t.state, t.messages, t.path(QStringLiteral("Borte.bcd")))); },
         {}},
        {"the points for a win changed", [](TempTournament& t) {
             // Konfig_Ferdig announces the points for a win only when SeierPoengEndret is set; the
             // next case calls it without the flag and expects silence.
             t.state.SeierPoengEndret = true;
             Konfig_Ferdig(t.state);
         },
         {"pointsForWinChanged()"}},
        {"the configuration done with the points as they were", [](TempTournament& t) { Konfig_Ferdig(t.state); }, {}},
    };
    // Each case starts from a fresh file with three pools and one result stored in pool 3, so
    // taking back and renaming find something. An empty expected list means the action must emit
    // no signal at all.
    for (const Fall& f : fall) {
        TempTournament t(3);
        lagPuljer(t.state);
        QVERIFY(lagre(t, 3, "Alfa"));
        Opptak opptak(t.state.tournament);
        f.gjor(t);
        QVERIFY2(opptak.hendelser() == f.forventet,
                 qPrintable(QString::fromLatin1(f.navn) + QStringLiteral(": ") + opptak.hendelser().join(u' ')));
    }
}

// Checks that tournamentReplaced comes only after the state describes the new file. The slot reads
// the file name from both Databasefil and the open database, then the tournament name and the pool
// count.
void TestTournament::anOpenedTournamentIsAnnouncedOnceItsStateIsSet()
{
    TempTournament t;
    const QString forste = t.state.Databasefil;
    // Andre.bcd is created before the slot is connected, so its own announcement is not recorded.
    // Its name and pool count are then changed so that its opening can be told apart from the
    // first file's.
    QVERIFY(Opprett_Ny_Database(t.state, t.messages, t.path(QStringLiteral("Andre.bcd"))) == CreateResult::Created);
    t.state.db().exec(QStringLiteral("UPDATE Versjon SET TurneringsNavn='Vintercup', Puljer=7"));
    QStringList sett;
    QObject mottaker;
    connect(&t.state.tournament, &Tournament::tournamentReplaced, &mottaker, [&] {
        sett << QFileInfo(t.state.Databasefil).fileName() << QFileInfo(t.state.db().path()).fileName()
             << t.state.TurneringNavn << QString::number(t.state.AntallPuljer);
    });
    QVERIFY(Apne_Database(t.state, t.messages, forste));
    QVERIFY(Apne_Database(t.state, t.messages, t.path(QStringLiteral("Andre.bcd"))));
    // The first four values are those of the fixture's default file; the last four are those
    // written to Andre.bcd.
    QCOMPARE(sett, (QStringList{"Test.bcd", "Test.bcd", "Kvelmora", "2", "Andre.bcd", "Andre.bcd", "Vintercup", "7"}));
}

QTEST_GUILESS_MAIN(TestTournament)
#include "test_tournament.moc"
