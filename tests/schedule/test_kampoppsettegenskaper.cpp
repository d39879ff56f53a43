// Schedules that hold at every size, hour and mode. Every pool size 2-15 on
// court lists of 1-6 courts, one day and two days, normal, return and
// "Normal + Retur", started in the morning, late in the evening and just
// before midnight, at 10, 30 and 90 minutes, is computed by the real engine and
// followed down both roads: the screen road (the listing of "Vis
// Kampoppsett", then the match list stored) and the stored road (the
// schedule stored without a listing, as a report builds it). Each either is
// refused with a message, or gives a schedule in which every match of the
// round robin is played once (its return once more, home and away swapped),
// no team and no court has two matches at one time of one day, a one-day
// schedule stays within one day of its start (over two days each day within
// 24 hours of its own start), every row is on a court or
// waiting, the print list holds every match, and the collision check finds
// nothing. Named cases past midnight and with the return half, and what an
// interval of 0 says, follow. KV_ALLE_FEIL=1 lists every failing case.

#include "app/appstate.h"
#include "app/kampinfo.h"
#include "database/database.h"
#include "schedule/kampoppsettlagring.h"
#include "schedule/kampoppsettliste.h"
#include "schedule/kampoppsettpulje.h"
#include "schedule/kampoppsettrapport.h"
#include "schedule/oppsettkontroll.h"
#include "schedule/plasseringsgrid.h"
#include "support/fixtures.h"
#include "support/kampoppsettopptak.h"

#include <QTest>

#include <map>
#include <optional>
#include <set>

using namespace kv;
using kvtest::KampoppsettOpptak;
using kvtest::ScriptedMessages;
using kvtest::TempTournament;

namespace {

enum class Modus { Normal, Retur, NormalOgRetur };
enum class Vei { Skjerm, Lagret };

struct Tilfelle {
    int lag = 0;
    int baner = 1;
    bool toDager = false;
    Modus modus = Modus::Normal;
    int start = 1000;
    int intervall = 30;

    QString navn() const
    {
        const char* m[] = {"normal", "return", "normal+return"};
        return QStringLiteral("%1 teams, %2 courts, %3, %4, start %5, every %6")
            .arg(lag)
            .arg(baner)
            .arg(toDager ? QStringLiteral("two days") : QStringLiteral("one day"))
            .arg(QLatin1String(m[static_cast<int>(modus)]))
            .arg(start, 4, 10, QLatin1Char('0'))
            .arg(intervall);
    }
};

// Minutes of a time "hhmm" whose hours may run past 23; none for a text
// that is not a time.
std::optional<int> minutter(const QString& tid)
{
    const QString t = tid.trimmed();
    if (t.isEmpty() || t.size() > 6 || !std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    const int n = t.toInt();
    if (n % 100 >= 60)
        return std::nullopt;
    return 60 * (n / 100) + n % 100;
}

struct Rad {
    QString h, b, tid;
    int bane = 0;
    int dag = 0;
    int nr = 0;
};

using Par = std::pair<QString, QString>;

std::multiset<Par> par(const std::vector<Rad>& rader, bool byttet = false)
{
    std::multiset<Par> ut;
    for (const Rad& r : rader)
        ut.insert(byttet ? Par{r.b, r.h} : Par{r.h, r.b});
    return ut;
}

// The first two rows that put one team or one court at one time of one day,
// or that lie outside the 24 hours of their day: dagStart the start of the
// day (of day 1 over two days), dag2Start that of day 2 over two days.
QString kollisjon(const std::vector<Rad>& rader, std::optional<int> dagStart, std::optional<int> dag2Start = {})
{
    std::map<std::tuple<int, int, QString>, const Rad*> lagTid;
    std::map<std::tuple<int, int, int>, const Rad*> baneTid;
    for (const Rad& r : rader) {
        const std::optional<int> m = minutter(r.tid);
        if (!m)
            return QStringLiteral("match %1 %2-%3 has the time \"%4\"").arg(r.nr).arg(r.h, r.b, r.tid);
        const std::optional<int> start = r.dag == 2 && dag2Start ? dag2Start : dagStart;
        if (start && (*m < *start || *m >= *start + 24 * 60))
            return QStringLiteral("match %1 %2-%3 at %4 is not within one day of the start")
                .arg(r.nr)
                .arg(r.h, r.b, r.tid);
        const auto beskriv = [&](const Rad* a) {
            return QStringLiteral("match %1 %2-%3 court %4 at %5 and match %6 %7-%8 court %9 at %10 (day %11)")
                .arg(a->nr)
                .arg(a->h, a->b)
                .arg(a->bane)
                .arg(a->tid)
                .arg(r.nr)
                .arg(r.h, r.b)
                .arg(r.bane)
                .arg(r.tid)
                .arg(r.dag);
        };
        for (const QString& lag : {r.h, r.b}) {
            const auto [it, ny] = lagTid.emplace(std::tuple{r.dag, *m, lag}, &r);
            if (!ny)
                return QStringLiteral("a team twice at one time: ") + beskriv(it->second);
        }
        const auto [it, ny] = baneTid.emplace(std::tuple{r.dag, *m, r.bane}, &r);
        if (!ny)
            return QStringLiteral("a court twice at one time: ") + beskriv(it->second);
    }
    return {};
}

class Prover {
public:
    Prover()
    {
        t.state.AktivPulje = 1;
        // Some 13 000 computations of a scratch file.
        t.state.db().exec(QStringLiteral("PRAGMA synchronous = OFF"));
    }

    void lag(int antall)
    {
        if (antall == m_lag)
            return;
        m_lag = antall;
        Database& db = t.state.db();
        db.transaction([&] {
            db.exec(QStringLiteral("DELETE FROM SerieTabell"));
            for (int nr = 1; nr <= antall; ++nr)
                db.exec(QStringLiteral("INSERT INTO SerieTabell (Pulje, Nr, Lag) VALUES (1, ?, ?)"),
                        {nr, QStringLiteral("Lag %1").arg(nr)});
        });
    }

    // What is wrong with the schedule of case c down the road; empty when it
    // holds (or is refused with a message).
    QString prov(const Tilfelle& c, Vei vei)
    {
        lag(c.lag);
        AppState& app = t.state;
        ScheduleState& s = app.schedule;
        app.Sprak = QStringLiteral("Norsk");
        app.Cupmodus = false;
        app.AktivPulje = 1;
        s.Innstillinger = ScheduleSettings{};
        ScheduleSettings& inn = s.Innstillinger;
        inn.Bane = QStringLiteral("1,2,3,4,5,6").left(2 * c.baner - 1);
        inn.StartTid = c.start;
        inn.Intervall = QString::number(c.intervall);
        inn.ToDager = c.toDager;
        inn.Returoppsett = c.modus == Modus::Retur;
        inn.NormalPlussRetur = c.modus == Modus::NormalOgRetur;
        s.NormalOgRetur = false;
        msg.shown.clear();
        msg.script.clear();
        if (c.lag == 2)
            msg.answer(MsgAnswer::Yes);
        ut.nullstill();

        Database& db = app.db();
        std::optional<QString> tellemelding;
        if (vei == Vei::Skjerm) {
            // As "Vis Kampoppsett" runs it.
            app.Utdata = QStringLiteral("Skjerm");
            Slett_Kampoppsett_Tabeller(db);
            Generer_Kampoppsett_Pulje(app, msg, ut);
            linjer.clear();
            if (ut.kall.contains(QLatin1String("Vis_Kampoppsett_FlereBaner"))) {
                const Skjermliste l = Vis_Kampoppsett_FlereBaner(db, s, 1, app.Sprak);
                tellemelding = l.melding;
                linjer = l.linjer;
            }
            if (s.OppsettLaget && !inn.ToDager)
                Oppdater_Kampoppsett(db, s, 1);
            if (s.OppsettLaget && !inn.ToDager)
                Fyll_Kampoppsett1(db, s, 1, s.AntallKamper);
        } else {
            app.Utdata = QStringLiteral("Skjerm");
            byggKampoppsettForRapport(app, msg, ut, 1, s.AntallKamper);
        }

        std::vector<kvtest::ShownMessage> meldinger;
        for (const kvtest::ShownMessage& m : msg.shown) {
            if (m.buttons != MsgButtons::YesNoCancel)
                meldinger.push_back(m);
        }
        if (!s.OppsettLaget) {
            if (meldinger.empty())
                return QStringLiteral("refused without a word");
            return {};
        }
        if (!meldinger.empty())
            return QStringLiteral("a message beside the schedule: ") + meldinger.front().text;
        if (tellemelding)
            return QStringLiteral("the count check: ") + *tellemelding;
        if (s.AntallBaner < 1 || s.AntallBaner > 6)
            return QStringLiteral("%1 courts").arg(s.AntallBaner);

        // The round robin of the match list.
        std::vector<Rad> liste;
        for (int k = 1; k <= s.AntallKamper; ++k)
            liste.push_back({s.Kampliste[k].HLag.trimmed(), s.Kampliste[k].BLag.trimmed(), {}, 0, 0, k});
        std::map<Par, int> moter;
        for (const Rad& r : liste)
            ++moter[std::minmax(r.h, r.b)];
        const int ganger = c.lag == 2 ? s.AntallKamper : 1;
        if (static_cast<int>(moter.size()) != c.lag * (c.lag - 1) / 2)
            return QStringLiteral("%1 pairs meet").arg(moter.size());
        for (const auto& [p, n] : moter) {
            if (n != ganger)
                return QStringLiteral("%1 and %2 meet %3 times").arg(p.first, p.second).arg(n);
        }

        // The grid: the slot rows (the source rows of the fixed layout of ten
        // teams on five courts).
        const KampOppsettGrid g = Les_KampOppsett_FlereBaner(db);
        std::vector<Rad> plassert;
        std::vector<Rad> alle;
        for (const GridRad& r : g.rader()) {
            const bool med = s.TiLagFemBaner ? r.kilde() : (r.rute() && r.Pos.has_value());
            if (!med || r.tom())
                continue;
            if (r.Pulje != 1)
                return QStringLiteral("a row of pool %1").arg(r.Pulje.value_or(0));
            const bool paBane = r.BaneNr >= 1 && r.BaneNr <= s.AntallBaner;
            if (!paBane && r.BaneNr != VenteBane)
                return QStringLiteral("match %1 on court %2").arg(r.KampNr).arg(r.BaneNr);
            const Rad rad{r.HLag.trimmed(), r.BLag.trimmed(), r.KampTid, r.BaneNr, r.Dag, r.KampNr};
            alle.push_back(rad);
            if (paBane)
                plassert.push_back(rad);
        }
        if (par(alle) != par(liste))
            return QStringLiteral("the grid holds %1 matches, not those of the list").arg(alle.size());
        // Over two days each day lies within 24 hours of its own start too.
        const std::optional<int> dagStart = 60 * (c.start / 100) + c.start % 100;
        const std::optional<int> dag2Start = c.toDager ? std::optional<int>(60 * (inn.StartTidDag2 / 100) + inn.StartTidDag2 % 100)
                                                       : std::nullopt;
        if (const QString k = kollisjon(plassert, dagStart, dag2Start); !k.isEmpty())
            return QStringLiteral("grid: ") + k;
        const Kontrollmelding kontroll =
            Sjekk_Kampkollisjon(db, 1, s.AntallKamper, c.toDager, s.TiLagFemBaner, app.Sprak);
        if (kontroll.ikon != MsgIcon::None)
            return QStringLiteral("the collision check: ") + kontroll.tekst;

        // The print list of the referee sheets.
        std::vector<Rad> normal;
        std::vector<Rad> retur;
        for (const Row& r : db.query(QStringLiteral("SELECT KampNr, HLag, BLag, KampTid, BaneNr, Dag FROM "
                                                    "KampOppsett1 WHERE PuljeNr = 1 ORDER BY rowid"))) {
            if (erTomRute(r.text(u"HLag")))
                continue;
            Rad rad{r.text(u"HLag").trimmed(), r.text(u"BLag").trimmed(), r.text(u"KampTid"), r.toInt(u"BaneNr"),
                    r.isNull(u"Dag") ? 0 : r.toInt(u"Dag"), r.toInt(u"KampNr")};
            if (rad.dag != 1 && (c.toDager ? rad.dag != 2 : true))
                return QStringLiteral("print-list match %1 on day %2").arg(rad.nr).arg(rad.dag);
            (rad.nr > s.AntallKamper ? retur : normal).push_back(rad);
        }
        if (par(normal) != par(liste))
            return QStringLiteral("the print list holds %1 matches, not those of the list").arg(normal.size());
        // The fixed layout of ten teams on five courts lists no return half.
        const bool medRetur =
            c.modus == Modus::NormalOgRetur && !c.toDager && vei == Vei::Skjerm && !s.TiLagFemBaner;
        if (medRetur ? par(retur, true) != par(liste) : !retur.empty())
            return QStringLiteral("the print list holds %1 return matches").arg(retur.size());
        std::vector<Rad> begge = normal;
        begge.insert(begge.end(), retur.begin(), retur.end());
        if (const QString k = kollisjon(begge, dagStart, dag2Start); !k.isEmpty())
            return QStringLiteral("print list: ") + k;
        return {};
    }

    TempTournament t;
    ScriptedMessages msg;
    KampoppsettOpptak ut;
    QStringList linjer; // of the last one-day listing

private:
    int m_lag = 0;
};

} // namespace

class TestKampoppsettEgenskaper : public QObject {
    Q_OBJECT
private slots:
    void everySizeHourAndMode();
    void casesPastMidnightAndWithReturn_data();
    void casesPastMidnightAndWithReturn();
    void intervalZeroSaysWhichCourtsStayEmpty_data();
    void intervalZeroSaysWhichCourtsStayEmpty();
    void theFixedLayoutOfTenTeamsKeepsToOneDay();
};

Q_DECLARE_METATYPE(Tilfelle)

void TestKampoppsettEgenskaper::casesPastMidnightAndWithReturn_data()
{
    QTest::addColumn<Tilfelle>("c");
    QTest::addColumn<QString>("sisteTid"); // the latest time of the listing

    QTest::newRow("14 teams on four courts from 2100")
        << Tilfelle{14, 4, false, Modus::Normal, 2100, 30} << "3230";
    QTest::newRow("15 teams on five courts from 2100")
        << Tilfelle{15, 5, false, Modus::Normal, 2100, 30} << "3130";
    QTest::newRow("7 teams on four courts with the return half")
        << Tilfelle{7, 4, false, Modus::NormalOgRetur, 1000, 30} << "1930";
    QTest::newRow("12 teams on six courts with the return half from 2330")
        << Tilfelle{12, 6, false, Modus::NormalOgRetur, 2330, 30} << "3600";
}

// The listing of each court runs forward in time, carried past midnight;
// every match and return match has its own time for its teams and its
// court, and the collision check agrees.
void TestKampoppsettEgenskaper::casesPastMidnightAndWithReturn()
{
    QFETCH(Tilfelle, c);
    QFETCH(QString, sisteTid);
    Prover p;
    QCOMPARE(p.prov(c, Vei::Skjerm), QString());
    QVERIFY(p.t.state.schedule.OppsettLaget);
    std::optional<int> forrige;
    int siste = 0;
    for (const QString& linje : p.linjer) {
        if (linje.startsWith(QLatin1String("Bane: ")) || linje.isEmpty()) {
            forrige.reset();
            continue;
        }
        const std::optional<int> m = minutter(linje.mid(74));
        if (!m)
            continue;
        QVERIFY2(!forrige || *m > *forrige, qPrintable(linje));
        forrige = m;
        siste = std::max(siste, *m);
    }
    QCOMPARE(siste, *minutter(sisteTid));
    QCOMPARE(Sjekk_Kampkollisjon(p.t.state.db(), 1, p.t.state.schedule.AntallKamper, false, false,
                                 QStringLiteral("Norsk"))
                 .tekst,
             QStringLiteral("Det ble ikke funnet kampkollisjoner!"));
}

void TestKampoppsettEgenskaper::everySizeHourAndMode()
{
    Prover p;
    QStringList feil;
    int avvist = 0;
    int laget = 0;
    for (int lag = 2; lag <= 15; ++lag) {
        for (int baner = 1; baner <= 6; ++baner) {
            for (bool toDager : {false, true}) {
                for (Modus modus : {Modus::Normal, Modus::Retur, Modus::NormalOgRetur}) {
                    // Over two days the window offers no "Normal + Retur".
                    if (toDager && modus == Modus::NormalOgRetur)
                        continue;
                    for (int start : {800, 1000, 2100, 2330}) {
                        for (int intervall : {10, 30, 90}) {
                            const Tilfelle c{lag, baner, toDager, modus, start, intervall};
                            for (Vei vei : {Vei::Skjerm, Vei::Lagret}) {
                                const QString f = p.prov(c, vei);
                                if (!f.isEmpty())
                                    feil << c.navn() + (vei == Vei::Skjerm ? QStringLiteral(", screen: ")
                                                                           : QStringLiteral(", stored: "))
                                                + f;
                                else
                                    ++(p.t.state.schedule.OppsettLaget ? laget : avvist);
                            }
                        }
                    }
                }
            }
        }
    }
    if (!feil.isEmpty())
        qWarning().noquote() << feil.size() << "cases fail; the first:\n" << feil.mid(0, qEnvironmentVariableIntValue("KV_ALLE_FEIL") ? feil.size() : 40).join(QLatin1Char('\n'));
    QVERIFY2(feil.isEmpty(), qPrintable(feil.value(0)));
    QVERIFY(laget > avvist);
}

void TestKampoppsettEgenskaper::intervalZeroSaysWhichCourtsStayEmpty_data()
{
    QTest::addColumn<int>("lag");
    QTest::addColumn<int>("intervall");
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<QString>("tekst"); // empty: no message

    QTest::newRow("6 teams, interval 0") << 6 << 0 << "Norsk"
                                         << "Med intervall 0 får kampene ingen kamptid, og puljen kan ikke spille på "
                                            "alle banene samtidig: Bane 4, 5, 6 får ingen kamper.\rVelg et intervall "
                                            "for å få kamptider, eller færre baner.";
    QTest::newRow("8 teams, interval 0, English")
        << 8 << 0 << "English"
        << "With interval 0 the matches get no times, and the group cannot play on every court at once: Court 5, 6 "
           "gets no matches.\rChoose an interval to get match times, or fewer courts.";
    QTest::newRow("12 teams fill six courts") << 12 << 0 << "Norsk" << "";
    QTest::newRow("6 teams every 30 minutes") << 6 << 30 << "Norsk" << "";
}

// An interval of 0 gives no times; when the pool then leaves some of the six
// courts without a match, the organiser is told which, and the schedule is
// still made with every match on a court.
void TestKampoppsettEgenskaper::intervalZeroSaysWhichCourtsStayEmpty()
{
    QFETCH(int, lag);
    QFETCH(int, intervall);
    QFETCH(QString, sprak);
    QFETCH(QString, tekst);
    Prover p;
    p.lag(lag);
    AppState& app = p.t.state;
    app.Sprak = sprak;
    app.Utdata = QStringLiteral("Skjerm");
    app.schedule.Innstillinger.Bane = QStringLiteral("1,2,3,4,5,6");
    app.schedule.Innstillinger.Intervall = QString::number(intervall);
    Generer_Kampoppsett_Pulje(app, p.msg, p.ut);
    QVERIFY(app.schedule.OppsettLaget);
    if (tekst.isEmpty()) {
        QCOMPARE(p.msg.texts(), QStringList());
    } else {
        QCOMPARE(p.msg.texts(), QStringList{tekst});
        QCOMPARE(p.msg.last().icon, MsgIcon::Information);
    }
    const Skjermliste l = Vis_Kampoppsett_FlereBaner(app.db(), app.schedule, 1, sprak);
    QVERIFY(!l.linjer.contains(QStringLiteral("Kamper som ikke er automatisk innplassert:")));
    QCOMPARE(l.melding, std::nullopt);
}

// The fixed layout of ten teams on five courts keeps to one day too: at the
// longest interval (nine rounds of 200 minutes, 30 hours) it is refused with
// the one-day message on both roads, and nothing is stored.
void TestKampoppsettEgenskaper::theFixedLayoutOfTenTeamsKeepsToOneDay()
{
    for (const Vei vei : {Vei::Skjerm, Vei::Lagret}) {
        Prover p;
        QCOMPARE(p.prov(Tilfelle{10, 5, false, Modus::Normal, 1000, 200}, vei), QString());
        QVERIFY(!p.t.state.schedule.OppsettLaget);
        QCOMPARE(p.msg.shown.size(), size_t(1));
        QVERIFY2(p.msg.last().text.startsWith(QStringLiteral("Kampoppsettet varer ett døgn (24 timer)")),
                 qPrintable(p.msg.last().text));
        QCOMPARE(p.t.state.db().scalar(QStringLiteral("SELECT COUNT(*) FROM KampOppsett_FlereBaner")).toInt(), 0);
    }
}

QTEST_GUILESS_MAIN(TestKampoppsettEgenskaper)
#include "test_kampoppsettegenskaper.moc"
