// Court and day placement: the grid of every pool size on every court count
// that a one-day setup accepts, the fixed layout of ten teams on five courts,
// the repairs that test every court, the waiting matches, the time grid and
// the steps of match times.

#include "app/schedulestate.h"
#include "database/database.h"
#include "schedule/kampliste.h"
#include "schedule/kamptider.h"
#include "schedule/kampoppsettlagring.h"
#include "schedule/plassering.h"
#include "schedule/plasseringsgrid.h"
#include "schedule/serieoppsett.h"
#include "schedule/tidsrutenett.h"
#include "schedule/tilagfembaner.h"
#include "support/fixtures.h"

#include <QTest>

#include <algorithm>
#include <map>
#include <set>

using namespace kv;
using kvtest::ScriptedMessages;
using kvtest::TempTournament;

namespace {

// Team names of the pool used throughout: two of them begin with "-", and
// one is "-" alone, so that a test catches any reader that takes a name
// beginning with "-" for an empty slot.
QString lagNavn(int nr)
{
    switch (nr) {
    case 3: return QStringLiteral("-Ski IL");
    case 7: return QStringLiteral("-");
    case 11: return QStringLiteral("--");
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

// The timed match list of a pool of `lag` teams on `baner` courts, as the
// schedule driver hands it to the placement.
void byggListe(ScheduleState& s, const Database& db, int lag, int baner, bool retur = false, int kamper2 = 2)
{
    s.Kampliste.tom();
    s.AntallBaner = baner;
    for (int c = 0; c < 6; ++c)
        s.Banenavn[static_cast<size_t>(c)] = c < baner ? QStringLiteral("Bane %1").arg(c + 1) : QString();
    s.Innstillinger.Returoppsett = retur;
    s.Innstillinger.StartTid = 900;
    s.Innstillinger.PauseStart = QStringLiteral("1200");
    s.Innstillinger.PauseVarighet = QStringLiteral("30");
    // Short enough that even 105 matches on one court end before midnight.
    s.Intervall = baner == 1 ? 5 : 15;
    s.AntallKamper = kamper2;
    QVERIFY(buildRoundRobin(s, db, 1, lag));
    s.TiLagFemBaner = lag == 10 && baner == 5;
    Sett_Kamptider(s);
}

using Par = std::pair<QString, QString>;

std::multiset<Par> listensKamper(const ScheduleState& s)
{
    std::multiset<Par> ut;
    for (int i = 1; i <= s.AntallKamper; ++i)
        ut.insert({s.Kampliste[i].HLag.text(), s.Kampliste[i].BLag.text()});
    return ut;
}

QString beskriv(const GridRad& r)
{
    return QStringLiteral("bane %1 pos %2 kamp %3 %4-%5 %6")
        .arg(r.BaneNr)
        .arg(r.Pos ? QString::number(*r.Pos) : QStringLiteral("-"))
        .arg(r.KampNr)
        .arg(r.HLag.trimmed(), r.BLag.trimmed(), r.KampTid);
}

// The promises of a placed day: no team twice at one position or at one
// time, every match of the list placed or waiting exactly once, each court's
// times rising strictly with its positions, and every row of the pool.
void sjekkPlassering(const ScheduleState& s, const KampOppsettGrid& grid, int pulje)
{
    const std::vector<GridRad> rader = grid.rader();
    std::multiset<Par> funnet;
    std::map<std::pair<int, int>, std::set<QString>> lagPaPos;
    std::map<std::pair<int, int>, std::set<QString>> lagPaTid;
    std::map<int, std::vector<const GridRad*>> perBane;
    for (const GridRad& r : rader) {
        QVERIFY2(r.Pulje == pulje, qPrintable(beskriv(r)));
        const bool kamp = s.TiLagFemBaner ? r.kilde() : (r.plassertKamp() || r.BaneNr == VenteBane);
        if (!kamp)
            continue;
        funnet.insert({r.HLag, r.BLag});
        if (r.BaneNr == VenteBane)
            continue;
        QVERIFY2(!r.tom(), qPrintable(beskriv(r)));
        const int pos = s.TiLagFemBaner ? 0 : r.Pos.value_or(0);
        const std::pair<int, int> posNokkel(r.Dag, pos);
        const std::pair<int, int> tidNokkel(r.Dag, hhmmTilMinutter(r.KampTid));
        for (const QString& lag : {r.HLag, r.BLag}) {
            if (!s.TiLagFemBaner)
                QVERIFY2(lagPaPos[posNokkel].insert(lag).second,
                         qPrintable(QStringLiteral("twice at one position: ") + beskriv(r)));
            QVERIFY2(lagPaTid[tidNokkel].insert(lag).second,
                     qPrintable(QStringLiteral("twice at one time: ") + beskriv(r)));
        }
        perBane[r.BaneNr].push_back(&r);
    }
    QVERIFY(funnet == listensKamper(s));
    for (auto& [bane, liste] : perBane) {
        if (s.TiLagFemBaner)
            continue;
        std::stable_sort(liste.begin(), liste.end(), [](const GridRad* a, const GridRad* b) { return *a->Pos < *b->Pos; });
        for (size_t i = 1; i < liste.size(); ++i)
            QVERIFY2(*liste[i - 1]->Pos < *liste[i]->Pos
                         && hhmmTilMinutter(liste[i - 1]->KampTid) < hhmmTilMinutter(liste[i]->KampTid),
                     qPrintable(beskriv(*liste[i - 1]) + QStringLiteral(" / ") + beskriv(*liste[i])));
    }
}

bool avvistEnDag(int lag, int baner)
{
    return (lag == 10 && baner == 6) || (lag == 11 && baner == 6) || (lag >= 12 && baner == 2)
           || (lag == 14 && baner == 3) || (lag == 15 && baner == 3);
}

} // namespace

class TestPlassering : public QObject {
    Q_OBJECT
private slots:
    void everyPoolOnEveryCourtCount_data();
    void everyPoolOnEveryCourtCount();
};

void TestPlassering::everyPoolOnEveryCourtCount_data()
{
    QTest::addColumn<int>("lag");
    QTest::addColumn<int>("baner");
    QTest::addColumn<int>("kamper2");
    for (int lag = 2; lag <= 15; ++lag) {
        for (int baner = 1; baner <= 6; ++baner) {
            if (avvistEnDag(lag, baner))
                continue;
            for (int kamper2 : lag == 2 ? QList<int>{2, 3, 4} : QList<int>{2})
                QTest::addRow("%d lag %d baner%s", lag, baner,
                              lag == 2 ? qPrintable(QStringLiteral(" %1 kamper").arg(kamper2)) : "")
                    << lag << baner << kamper2;
        }
    }
}

void TestPlassering::everyPoolOnEveryCourtCount()
{
    QFETCH(int, lag);
    QFETCH(int, baner);
    QFETCH(int, kamper2);
    TempTournament t(1);
    Database& db = t.state.db();
    leggInnLag(db, 1, 15);
    for (bool retur : {false, true}) {
        ScheduleState s;
        byggListe(s, db, lag, baner, retur, kamper2);
        s.AntallLag = lag;
        KampOppsettGrid grid;
        ScriptedMessages msg;
        QVERIFY(Plasser_Kamper_FlereBaner(grid, s, 4, QStringLiteral("Norsk"), msg));
        QVERIFY(msg.shown.empty());
        sjekkPlassering(s, grid, 4);
        if (QTest::currentTestFailed())
            return;

        writeComputedSchedule(db, s, 4, grid);
        const std::vector<GridRad> lagret = Les_KampOppsett_FlereBaner(db).rader();
        const std::vector<GridRad> iMinnet = grid.rader();
        QCOMPARE(lagret.size(), iMinnet.size());
        for (size_t i = 0; i < lagret.size(); ++i) {
            const GridRad& a = lagret[i];
            const GridRad& b = iMinnet[i];
            QVERIFY2(a.Pulje == b.Pulje && a.BaneNr == b.BaneNr && a.BaneNavn == b.BaneNavn && a.Pos == b.Pos
                         && a.KampNr == b.KampNr && a.HLag == b.HLag && a.BLag == b.BLag && a.KampTid == b.KampTid
                         && a.Status1 == b.Status1 && a.Status2 == b.Status2 && a.Dag == b.Dag,
                     qPrintable(beskriv(a)));
        }
        QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM KampOppsett WHERE PuljeNr = 4")).toInt(),
                 s.AntallKamper);
        QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM KampOppsett")).toInt(), s.AntallKamper);
    }
}

QTEST_GUILESS_MAIN(TestPlassering)
#include "test_plassering.moc"
