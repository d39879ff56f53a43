// The referee sheets of the joint schedule of two pools on three courts on
// the recorder: each member for the first and the second pool, filled and
// blank, in Norwegian and English, with a number that has no match row; the
// print command's dispatch, its messages and the stop of D1.
//
// The recorder measures 10 twips a character per point and 24 twips a line
// per point: at the body size 11 a character is 110 twips and a line 264.

#include "app/appstate.h"
#include "database/database.h"
#include "printing/recordingcanvas.h"
#include "refsheets/dommerkort.h"
#include "refsheets/dommerskjema.h"
#include "refsheets/medlemmer.h"
#include "schedule/topuljer.h"
#include "support/fixtures.h"
#include "support/opptak.h"

#include <QtTest>

#include <algorithm>
#include <map>
#include <vector>

using namespace kv;

namespace {

// Two 4-team pools, two own-court matches each, from 10:00 every 20 minutes:
// pool 1 plays 1-2 on court A and 3-6 on court C; pool 2 plays 1-2 on court
// B, 3-4 on court C, and U1-U3 (list number 3), U2-U4 (4) wait on court 99,
// so pool 2 has no match 5 or 6.
struct Fixtur {
    // Built with the argument 4 and shared by every member call of one fixture, so settings
    // changed on it carry over from one skriv call to the next.
    kvtest::TempTournament t{4};

    // Fills both pools and the schedule settings, then builds the joint schedule, and requires
    // C_Utskrift1_Click to report it as made before any test records a sheet.
    Fixtur()
    {
        AppState& s = t.state;
        Database& db = s.db();
        // Pool 1 teams are T1 to T4 with club "Klubb n", except that T2 gets a null club; pool 2
        // teams are U1 to U4, each with club "UKlubb n".
        for (int nr = 1; nr <= 4; ++nr) {
            db.exec(QStringLiteral("INSERT INTO SerieTabell (Pulje, Nr, Lag, Lag2) VALUES (1, ?, ?, ?)"),
                    {nr, QStringLiteral("T%1").arg(nr), nr == 2 ? QVariant() : QVariant(QStringLiteral("Klubb %1").arg(nr))});
            db.exec(QStringLiteral("INSERT INTO SerieTabell (Pulje, Nr, Lag, Lag2) VALUES (2, ?, ?, ?)"),
                    {nr, QStringLiteral("U%1").arg(nr), QStringLiteral("UKlubb %1").arg(nr)});
        }
        // Four participants for T4 in pool 1, one more than a sheet prints: D3Side lists Kari, Ola
        // and Per only.
        for (const char* d : {"Kari", "Ola", "Per", "Siri"})
            db.exec(QStringLiteral("INSERT INTO Deltakere (Pulje, Lag, Deltaker) VALUES (1, 'T4', ?)"), {QString::fromUtf8(d)});
        // A T4 participant under pool 2, which must not appear on T4's pool 1 sheet, so the lookup
        // has to go by pool as well as team.
        db.exec(QStringLiteral("INSERT INTO Deltakere (Pulje, Lag, Deltaker) VALUES (2, 'T4', 'Fremmed')"));
        // A participant whose team is written ' u4', with a leading blank and in lower case,
        // unlike the U4 in SerieTabell.
        db.exec(QStringLiteral("INSERT INTO Deltakere (Pulje, Lag, Deltaker) VALUES (2, ' u4', 'Nils')"));
        // The recorded start times follow from these settings: match 3 comes two intervals after
        // 1000, so 10:00 plus 2 × 20 minutes prints as "1040" in D3Side.
        ScheduleSettings& inn = s.schedule.Innstillinger;
        inn.Kamper1 = QStringLiteral("2");
        inn.PuljeValg = QStringLiteral("1,2");
        inn.ToPuljerBaner = QStringLiteral("A,B,C");
        inn.StartTid = 1000;
        inn.Intervall = QStringLiteral("20");
        inn.Dommerkort23 = true;
        inn.TypeSpill = QStringLiteral("BOCCIA");
        // The class, tournament name and date carry stray blanks; the sheets print them trimmed,
        // as "Senior" and "Vårcup / Bergen".
        inn.Klasse = QStringLiteral(" Senior ");
        s.AktivTypeSpill = QStringLiteral("BOCCIA");
        s.TurneringNavn = QString::fromUtf8(" Vårcup ");
        s.TurneringDato = QStringLiteral("12.06.2026 ");
        s.TurneringSted = QStringLiteral("Bergen");
        QVERIFY(C_Utskrift1_Click(s, t.messages, nullptr, {}).laget);
    }

    // Records the members from fra to til of one sheet function on a fresh canvas. The options are
    // read from the state at call time, so anything changed on the fixture just before the call
    // takes effect.
    QStringList skriv(void (*medlem)(Arkjobb&, int, int), int fra, int til)
    {
        RecordingCanvas c;
        const Dommerskjemavalg v = dommerskjemavalg(t.state);
        Arkjobb j{t.state, c, v};
        medlem(j, fra, til);
        return c.lines();
    }
};

// The recorded literals have no newline after their final "end", so the last element of the split
// is "end" itself and no empty string follows it.
QStringList linjer(const char* tekst)
{
    return QString::fromUtf8(tekst).split(QLatin1Char('\n'));
}

// Pool 1, match 3 (T3-T4 at 10:40 on court C), filled, Norwegian. T4 has
// four participants in pool 1 (three printed) and one in pool 2; T3 none.
const char* const D3Side = R"(page 1 A4 portrait
font Arial 15
text 1000,800 "DOMMERSKJEMA FOR "
text 3550,800 "BOCCIA"
font Arial 7
text 10350,800 "D3"
line 800,1450 800,1450 w3
font Arial 11
text 1100,1800 "Dato : "
text 1870,1800 "12.06.2026"
text 5000,1800 "Pulje : "
text 5880,1800 " 1 "
text 8500,1800 "Kamp Nr. : "
text 9710,1800 " 3 "
text 1100,2150 "Kamptid : kl."
text 2530,2150 "1040"
text 5000,2150 "Klasse : "
text 5990,2150 "Senior"
text 8500,2150 "Bane : C"
text 1100,2450 "Turnering/Sted : "
text 2970,2450 "Vårcup / Bergen"
box 1000,1700 10500,2800 w3
box 1100,2950 5650,3700 w3
text 3340,3000 "T3                            "
line 1100,3400 5650,3400 w3
text 3000,3450 "Rødt lag"
box 5850,2950 10400,3700 w3
text 7940,3000 "T4                            "
line 5850,3400 10400,3400 w3
text 7700,3450 "Blått lag"
text 1250,3900 "Deltaker 1: ..........................................."
text 1250,4250 "Deltaker 2: ..........................................."
text 1250,4600 "Deltaker 3: ..........................................."
text 6050,3900 "Deltaker 1: Kari"
text 6050,4250 "Deltaker 2: Ola"
text 6050,4600 "Deltaker 3: Per"
box 1300,5350 5450,5900 w3
box 1300,5900 5450,6300 w3
box 1300,6300 5450,6700 w3
box 1300,6700 5450,7100 w3
box 1300,7100 5450,7500 w3
box 1300,7500 5450,7900 w3
box 1300,7900 5450,8300 w3
box 1300,8900 5450,9300 w3
box 1300,9300 5450,9700 w3
box 1300,9700 5450,10100 w3
box 1300,10100 5450,10500 w3
line 3100,5350 3100,8300 w3
line 4400,5350 4400,8300 w3
line 3100,8900 3100,10500 w3
line 4400,8900 4400,10500 w3
text 1500,5400 "Poeng for"
text 3400,5400 "Poeng"
text 4600,5400 "Over-"
text 6300,5400 "Poeng for"
text 8200,5400 "Poeng"
text 9300,5400 "Over-"
text 1500,5600 "ord. omgang"
text 3400,5600 "Totalt"
text 4600,5600 "tramp"
text 6300,5600 "ord. omgang"
text 8200,5600 "Totalt"
text 9300,5600 "tramp"
text 1500,8450 "Poeng for"
text 6250,8450 "Poeng for"
text 1500,8650 "ekstra omgang:"
text 6250,8650 "ekstra omgang:"
box 6100,5350 10200,5900 w3
box 6100,5900 10200,6300 w3
box 6100,6300 10200,6700 w3
box 6100,6700 10200,7100 w3
box 6100,7100 10200,7500 w3
box 6100,7500 10200,7900 w3
box 6100,7900 10200,8300 w3
box 6100,8900 10200,9300 w3
box 6100,9300 10200,9700 w3
box 6100,9700 10200,10100 w3
box 6100,10100 10200,10500 w3
line 7800,5350 7800,8300 w3
line 9100,5350 9100,8300 w3
line 7800,8900 7800,10500 w3
line 9100,8900 9100,10500 w3
text 1500,10900 "Sluttpoeng : ........................."
text 6220,10900 "Sluttpoeng : ........................."
box 1000,2800 5730,11200 w3
box 5770,2800 10500,11200 w3
box 1000,11200 5730,12300 w3
box 5770,11200 10500,12300 w3
line 1000,12300 10500,12300 w3
text 2100,11750 ".............................................."
text 6300,11750 ".............................................."
text 2500,12000 "Underskrift lagleder"
text 6800,12000 "Underskrift lagleder"
box 1000,12300 10500,14400 w3
text 1200,12800 "Resultat:               - "
text 5700,12800 "Vinner: ...................................................."
line 1000,13350 10500,13350 w3
text 1200,13400 "Dommer:"
text 1200,14000 "Dommernummer: ..............................."
text 6300,14000 "Sign.: ........................................"
text 1200,14900 "Kampstart: ...................."
text 6000,14900 "Kampslutt: ...................."
end)";

// Pool 2, match 1 (U4-U1 on court B), English: header and colour labels in
// English, the colour words and the grid Norwegian; the clubs of pool 2.
const char* const D2Side = R"(page 1 A4 portrait
font Arial 15
text 1000,800 "REFEREE FORM FOR "
text 3550,800 "BOCCIA"
font Arial 7
text 10350,800 "D2"
line 800,850 800,850 w3
font Arial 11
text 1100,1500 "Date : "
text 1870,1500 "12.06.2026"
text 5000,1500 "Group : "
text 5880,1500 " 2 "
text 8500,1500 "Match Nr. : "
text 9820,1500 " 1 "
text 1100,1850 "Match time : cl."
text 2860,1850 "1000"
text 5000,1850 "Class : "
text 5880,1850 "Senior"
text 8500,1850 "Court : "
text 9380,1850 "B"
text 1100,2150 "Tournament/Place : "
text 3190,2150 "Vårcup / Bergen"
box 1000,1400 10500,2500 w3
box 1100,2550 5650,3500 w3
box 1100,3600 5650,4400 w3
text 3340,2700 "U4                            "
box 5850,2550 10400,3500 w3
box 5850,3600 10400,4400 w3
text 7940,2700 "U1                            "
text 3010,3150 "UKlubb 4"
text 3010,3800 "Rødt team"
text 7610,3150 "UKlubb 1"
text 7685,3800 "Blått team"
box 1300,4600 5400,5300 w3
box 1300,5300 5400,5700 w3
box 1300,5700 5400,6100 w3
box 1300,6100 5400,6500 w3
box 1300,6500 5400,6900 w3
box 1300,6900 5400,7300 w3
box 1300,7300 5400,7700 w3
box 1300,8600 5400,9000 w3
box 1300,9000 5400,9400 w3
box 1300,9400 5400,9800 w3
box 1300,9800 5400,10200 w3
line 3100,4600 3100,7700 w3
line 4400,4600 4400,7700 w3
line 3100,8600 3100,10200 w3
line 4400,8600 4400,10200 w3
text 1500,4700 "Poeng for"
text 3400,4700 "Poeng"
text 4600,4700 "Over-"
text 6250,4700 "Poeng for"
text 8000,4700 "Poeng"
text 9300,4700 "Over-"
text 1500,4930 "ord. omgang"
text 3400,4930 "Totalt"
text 4600,4930 "tramp"
text 6250,4930 "ord. omgang"
text 8000,4930 "Totalt"
text 9300,4930 "tramp"
text 1400,8050 "Poeng for"
text 6250,8050 "Poeng for"
text 1400,8250 "ekstra omgang:"
text 6250,8250 "ekstra omgang:"
box 6100,4600 10200,5300 w3
box 6100,5300 10200,5700 w3
box 6100,5700 10200,6100 w3
box 6100,6100 10200,6500 w3
box 6100,6500 10200,6900 w3
box 6100,6900 10200,7300 w3
box 6100,7300 10200,7700 w3
box 6100,8600 10200,9000 w3
box 6100,9000 10200,9400 w3
box 6100,9400 10200,9800 w3
box 6100,9800 10200,10200 w3
line 7800,4600 7800,7700 w3
line 9100,4600 9100,7700 w3
line 7800,8600 7800,10200 w3
line 9100,8600 9100,10200 w3
text 1500,10700 "Sluttpoeng : ........................"
text 6220,10700 "Sluttpoeng : ........................"
box 1000,2500 5730,11000 w3
box 5770,2500 10500,11000 w3
box 1000,11000 5730,12500 w3
box 5770,11000 10500,12500 w3
text 2000,11800 "............................................"
text 6400,11800 ".............................................."
text 2500,12100 "Underskrift lagleder"
text 6800,12100 "Underskrift lagleder"
box 1000,12500 10500,14500 w3
text 1200,13000 "Resultat:           - "
text 6000,13000 "Vinner: ..............................................."
text 1200,14000 "Dommernummer: ..............................."
text 6000,14000 "Sign: ................................................"
text 1200,14900 "Kampstart: ......................"
text 6000,14900 "Kampslutt: ......................"
end)";

// Pool 1, match 1, a blank sheet: no date, pool, number, time, class or names.
const char* const D1Side = R"(page 1 A4 portrait
font Arial 15
text 1000,800 "DOMMERSKJEMA FOR "
text 3550,800 "BOCCIA"
font Arial 7
text 10350,800 "D1"
line 800,1050 800,1050 w3
font Arial 11
text 1200,2300 "Dato : "
text 5000,2300 "Pulje : "
text 8500,2300 "Kamp Nr. : "
text 1200,2720 "Kamptid : kl."
text 5000,2720 "Klasse : "
text 8500,2720 "Bane : A"
text 1200,3200 "Turnering/Sted : "
text 3070,3200 "Vårcup / Bergen"
box 1000,2000 10500,3800 w3
box 1100,3900 5650,4800 w3
line 1100,4400 5650,4400 w3
text 3000,4520 "Rødt lag"
box 5850,3900 10400,4800 w3
line 5850,4400 10400,4400 w3
text 7700,4520 "Blått lag"
box 1300,4800 5400,5500 w3
box 1300,5500 5400,5900 w3
box 1300,5900 5400,6300 w3
box 1300,6300 5400,6700 w3
box 1300,6700 5400,7100 w3
box 1300,7100 5400,7500 w3
box 1300,7500 5400,7900 w3
box 1300,8800 5400,9200 w3
box 1300,9200 5400,9600 w3
box 1300,9600 5400,10000 w3
box 1300,10000 5400,10400 w3
line 3100,4800 3100,7900 w3
line 4400,4800 4400,7900 w3
line 3100,8800 3100,10400 w3
line 4400,8800 4400,10400 w3
text 1400,4900 "Poeng for"
text 3400,4900 "Poeng"
text 4600,4900 "Over-"
text 6300,4900 "Poeng for"
text 8000,4900 "Poeng"
text 9300,4900 "Over-"
text 1400,5130 "ord. omgang"
text 3400,5130 "Totalt"
text 4600,5130 "tramp"
text 6300,5130 "ord. omgang"
text 8000,5130 "Totalt"
text 9300,5130 "tramp"
text 1400,8250 "Poeng for"
text 6250,8250 "Poeng for"
text 1400,8450 "ekstra omgang:"
text 6250,8450 "ekstra omgang:"
box 6100,4800 10200,5500 w3
box 6100,5500 10200,5900 w3
box 6100,5900 10200,6300 w3
box 6100,6300 10200,6700 w3
box 6100,6700 10200,7100 w3
box 6100,7100 10200,7500 w3
box 6100,7500 10200,7900 w3
box 6100,8800 10200,9200 w3
box 6100,9200 10200,9600 w3
box 6100,9600 10200,10000 w3
box 6100,10000 10200,10400 w3
line 7800,4800 7800,7900 w3
line 9100,4800 9100,7900 w3
line 7800,8800 7800,10400 w3
line 9100,8800 9100,10400 w3
text 1500,10800 "Sluttpoeng : ............................"
text 6220,10800 "Sluttpoeng : ............................"
box 1000,3800 5730,11100 w3
box 5770,3800 10500,11100 w3
box 1000,11100 5730,12400 w3
box 5770,11100 10500,12400 w3
text 2000,11700 "..................................................."
text 6400,11700 "..................................................."
text 2500,12000 "Underskrift lagleder"
text 6900,12000 "Underskrift lagleder"
box 1000,12400 10500,14600 w3
text 1200,13000 "Resultat:                - "
text 6000,13000 "Vinner: .................................................."
line 1000,13500 10500,13500 w3
text 1200,13700 "Dommer:"
text 1200,14300 "Dommernummer: ..............................."
text 6000,14300 "Sign.: .............................................."
text 1200,15000 "Kampstart: ........................."
text 6000,15000 "Kampslutt: ........................."
end)";

// Counts the pages of a job by the lines that start with "page ".
int sider(const QStringList& l)
{
    return static_cast<int>(l.filter(QRegularExpression(QStringLiteral("^page "))).size());
}

// The lines of page n (1 first) of a job.
QStringList side(const QStringList& l, int n)
{
    // Finds the n-th "page " line. For an n of zero or below, or above the page count, no line
    // matches and an empty list is returned.
    int start = -1;
    for (int i = 0, funnet = 0; i < l.size(); ++i) {
        if (l[i].startsWith(QLatin1String("page ")) && ++funnet == n) {
            start = i;
            break;
        }
    }
    if (start < 0)
        return {};
    // The page runs up to, but not including, the next page line or the closing "end".
    int slutt = start + 1;
    while (slutt < l.size() && !l[slutt].startsWith(QLatin1String("page ")) && l[slutt] != QLatin1String("end"))
        ++slutt;
    return l.mid(start, slutt - start);
}

} // namespace

// One test slot per behaviour. Each slot builds its own Fixtur, so no state crosses from one slot
// to another.
class TestToPuljerArk : public QObject {
    Q_OBJECT
private slots:
    void innspilteSider();
    void medlemmer_data();
    void medlemmer();
    void farger();
    void fritekstOgUtenTid();
    void langeNavnHolderSegIBoksen();
    void utskriftskommando();
};

// Compares three whole recorded pages line by line. The order matters: language and pool are
// switched for D2 and then restored before the blank D1 sheet is recorded.
void TestToPuljerArk::innspilteSider()
{
    Fixtur f;
    AppState& s = f.t.state;
    // Position example at body size 11: "Pulje : " is 8 characters, so the pool value starts at
    // 5000 + 8 × 110 = 5880.
    KV_COMPARE_LINES(f.skriv(Dommerskjema3, 3, 3), linjer(D3Side));
    s.Sprak = QStringLiteral("English");
    s.schedule.ToPuljer.ForstePuljeValgt = false;
    KV_COMPARE_LINES(f.skriv(Dommerskjema2, 1, 1), linjer(D2Side));
    s.Sprak = QStringLiteral("Norsk");
    s.schedule.ToPuljer.ForstePuljeValgt = true;
    // The blank D1 sheet still prints the court ("Bane : A") and the tournament, but no date,
    // pool, number, time or class.
    s.schedule.Innstillinger.TomtDommerskjema = true;
    KV_COMPARE_LINES(f.skriv(Dommerskjema1, 1, 1), linjer(D1Side));
}

void TestToPuljerArk::medlemmer_data()
{
    // Every combination of member, blank or filled, pool and language: 3 × 2 × 2 × 2 gives 24
    // rows, named for example "D2 blank pool 2 English".
    QTest::addColumn<int>("medlem");
    QTest::addColumn<bool>("tomt");
    QTest::addColumn<bool>("forste");
    QTest::addColumn<QString>("sprak");
    for (int m : {1, 2, 3})
        for (bool tomt : {false, true})
            for (bool forste : {true, false})
                for (const char* sprak : {"Norsk", "English"})
                    QTest::addRow("D%d %s pool %d %s", m, tomt ? "blank" : "filled", forste ? 1 : 2, sprak)
                        << m << tomt << forste << QString::fromLatin1(sprak);
}

// Matches 1 to 6 of a pool: pool 1 has all six, pool 2 only 1 to 4 (its 3
// and 4 on court C), so numbers 5 and 6 have no row there. D3 and D2 print
// those pages without the match's values; D1 stops at 5.
void TestToPuljerArk::medlemmer()
{
    QFETCH(int, medlem);
    QFETCH(bool, tomt);
    QFETCH(bool, forste);
    QFETCH(QString, sprak);
    Fixtur f;
    AppState& s = f.t.state;
    s.Sprak = sprak;
    s.schedule.ToPuljer.ForstePuljeValgt = forste;
    s.schedule.Innstillinger.TomtDommerskjema = tomt;
    // Picks Dommerskjema1, 2 or 3 from the row's medlem value; any value other than 1 or 2 falls
    // through to Dommerskjema3.
    void (*fn)(Arkjobb&, int, int) = medlem == 1 ? Dommerskjema1 : medlem == 2 ? Dommerskjema2 : Dommerskjema3;
    RecordingCanvas c;
    const Dommerskjemavalg v = dommerskjemavalg(s);
    Arkjobb j{s, c, v};
    bool stoppet = false;
    // Only a DbException carrying NoCurrentRecord counts as the stop. Any other database error
    // leaves stoppet false and fails the comparison below, and exceptions of other types escape
    // the test.
    try {
        fn(j, 1, 6);
    } catch (const DbException& e) {
        stoppet = e.error() == DbError::NoCurrentRecord;
    }
    const QStringList l = c.lines();
    QCOMPARE(l.last(), QStringLiteral("end")); // the job is ended either way
    // In this fixture only D1 for pool 2 stops. Page 5 has already been begun when it stops, so
    // five pages are recorded instead of six.
    const bool d1Stopp = medlem == 1 && !forste;
    QCOMPARE(stoppet, d1Stopp);
    QCOMPARE(sider(l), d1Stopp ? 5 : 6);

    const QChar lag = forste ? QLatin1Char('T') : QLatin1Char('U');
    // English labels are expected from D2 only. D1 and D3 keep the Norwegian labels whatever sprak
    // says.
    const bool engelsk = medlem == 2 && sprak == QLatin1String("English");
    const QString kampEtikett = engelsk ? QStringLiteral("Match Nr. : ") : QStringLiteral("Kamp Nr. : ");
    const QString puljeEtikett = engelsk ? QStringLiteral("Group : ") : QStringLiteral("Pulje : ");
    for (int n = 1; n <= sider(l); ++n) {
        const QStringList p = side(l, n);
        const QByteArray hvor = "page " + QByteArray::number(n);
        // Pool 2 has match rows only for numbers 1 to 4, so pages 5 and 6 of pool 2 have no row.
        const bool harRad = forste || n <= 4;
        // Line index 5 of a page is the small member tag that follows the page, font, title, game
        // and second font lines.
        QVERIFY2(p.at(5).endsWith(QStringLiteral("\"D%1\"").arg(medlem)), hvor);
        QCOMPARE(p.filter(QStringLiteral("\"") + puljeEtikett + QLatin1Char('"')).size(), 1);
        // The pool number, the match number and the names only on a filled
        // sheet with a row; the court with a row.
        QCOMPARE(p.filter(QStringLiteral("\" %1 \"").arg(forste ? 1 : 2)).isEmpty(), tomt);
        // QStringList::indexOf with a regular expression needs a whole-line match, so this finds
        // the line whose text is exactly the match label. The line after it holds the number only
        // on a filled page with a row.
        const int k = static_cast<int>(p.indexOf(QRegularExpression(QStringLiteral(".*\"%1\"").arg(QRegularExpression::escape(kampEtikett)))));
        QVERIFY2(k > 0, hvor);
        QCOMPARE(k + 1 < p.size() && p.at(k + 1).endsWith(QStringLiteral("\" %1 \"").arg(n)), !tomt && harRad);
        if (medlem == 3 && !harRad)
            QCOMPARE(p.filter(QStringLiteral(": ...........................................\"")).size(), 6);
        // Team names are printed padded with blanks, as in "T3" followed by spaces, which this
        // pattern matches. On a filled page with a row, exactly the two teams of this pool appear,
        // and no team of the other pool ever does.
        const QStringList navn = p.filter(QRegularExpression(QStringLiteral("\"%1\\d +\"").arg(lag)));
        QCOMPARE(navn.size(), tomt || !harRad ? 0 : 2);
        const QString annetLag = QString(forste ? QLatin1Char('U') : QLatin1Char('T'));
        QVERIFY2(p.filter(QRegularExpression(QStringLiteral("\"%1\\d +\"").arg(annetLag))).isEmpty(), hvor);
        // The court shows either inside the label, as in "Bane : A", or as its own text after a
        // separate label, as in D2Side's "B".
        const bool baneMedNavn = !p.filter(QRegularExpression(QStringLiteral("\"(Bane|Court) : [ABC]\"|\"[ABC]\""))).isEmpty();
        if (!(d1Stopp && n == 5))
            QCOMPARE(baneMedNavn, harRad);
        // On every page, no quoted text begins with '#' or '*'.
        QVERIFY2(p.filter(QStringLiteral("\"#")).isEmpty() && p.filter(QStringLiteral("\"*")).isEmpty(), hvor);
        // From D1Side's order (date, pool, match number, time, class, court): a blank sheet stops
        // after "Klasse : ", where the court needs the row, while a filled sheet stops after the
        // match label, before the number is printed.
        if (d1Stopp && n == 5) {
            // The page ends where the missing row is first asked for.
            QCOMPARE(p.last().section(QLatin1Char('"'), 1, 1), tomt ? QStringLiteral("Klasse : ") : kampEtikett);
        }
    }
}

// The colour words are Norwegian and set by each run: Curling blue and
// yellow or red and white, every other game red and blue.
void TestToPuljerArk::farger()
{
    // The colour words are checked at the exact positions of D1Side, D3Side and D2Side.
    Fixtur f;
    AppState& s = f.t.state;
    s.AktivTypeSpill = QStringLiteral("CURLING");
    s.schedule.Innstillinger.CurlingGulBla = true;
    // CURLING with CurlingGulBla set gives blue on the left and yellow on the right.
    QStringList l = f.skriv(Dommerskjema1, 1, 1);
    QVERIFY(l.contains(QString::fromUtf8("text 3000,4520 \"Blått lag\"")));
    QVERIFY(l.contains(QStringLiteral("text 7700,4520 \"Gult lag\"")));
    s.schedule.Innstillinger.CurlingGulBla = false;
    l = f.skriv(Dommerskjema3, 1, 1);
    QVERIFY(l.contains(QString::fromUtf8("text 3000,3450 \"Rødt lag\"")));
    QVERIFY(l.contains(QStringLiteral("text 7700,3450 \"Hvitt lag\"")));
    // Recording the sheet writes the away colour back into the settings, so the setting reads
    // "Hvitt" after the run.
    QCOMPARE(s.schedule.Innstillinger.Bortefarge, QStringLiteral("Hvitt"));
    // In this mixed case the game is not taken for curling, so D2 falls back to red and blue.
    // Under "Dansk", D2's colour label reads "team" as it does in English.
    s.AktivTypeSpill = QStringLiteral("Curling"); // the test is exact
    s.Sprak = QStringLiteral("Dansk");
    l = f.skriv(Dommerskjema2, 1, 1);
    QVERIFY(l.contains(QString::fromUtf8("text 7685,3800 \"Blått team\"")));
}

// The free text: of its first 90 characters what the frame holds, on the
// second line below the start and end line, a line break printed as a blank;
// without times the label stands alone; a range that runs backwards prints
// nothing.
void TestToPuljerArk::fritekstOgUtenTid()
{
    // Enables the free text, made of "Husk", a line break and 90 x's, and turns on EnkelUtskrift,
    // which drops the time value but keeps its label.
    Fixtur f;
    ScheduleSettings& inn = f.t.state.schedule.Innstillinger;
    inn.FriTekstPaDommerskjema = true;
    inn.FriTekst = QStringLiteral("Husk") + QLatin1Char('\n') + QString(90, QLatin1Char('x'));
    inn.EnkelUtskrift = true;
    const QStringList l = f.skriv(Dommerskjema3, 1, 1);
    // Of the first 90 characters ("Husk", the break and 85 x's), the frame holds 84 at size 11:
    // 1200 + 84 × 110 = 10440 fits within 10500, while one more character would end at 10550. The
    // text sits two lines of 264 below the start and end line at 14900, that is at 15428, and is
    // the last line before "end".
    QCOMPARE(l.at(l.size() - 2), QStringLiteral("text 1200,15428 \"Husk %1\"").arg(QString(79, QLatin1Char('x'))));
    QVERIFY(l.contains(QStringLiteral("text 1100,2150 \"Kamptid : kl.\"")));
    // Match 1 would otherwise print its time as "1000"; no text carries that value.
    QVERIFY(l.filter(QStringLiteral("\"1000\"")).isEmpty());
    // A backwards range records nothing at all: no page and not even an "end".
    QCOMPARE(f.skriv(Dommerskjema3, 3, 2), QStringList());
}

// Long class, tournament and participant names end before the next text of
// their line and inside the frame; a home participant before the divider.
void TestToPuljerArk::langeNavnHolderSegIBoksen()
{
    Fixtur f;
    AppState& s = f.t.state;
    // Lengthens the class, the tournament and one participant on each side of match 3 (T3-T4), so
    // that the header, the date line and both participant columns all carry long text.
    s.schedule.Innstillinger.Klasse = QStringLiteral("Klasse for spillere med svært lange navn og mer");
    s.TurneringNavn = QStringLiteral("Vårcupen for klubbene i hele Nord-Norge og Svalbard");
    const QString lang = QStringLiteral("Deltaker med et svært langt navn som er nummer 1");
    s.db().exec(QStringLiteral("UPDATE Deltakere SET Deltaker=? WHERE Deltaker='Kari'"), {lang});
    s.db().exec(QStringLiteral("INSERT INTO Deltakere (Pulje, Lag, Deltaker) VALUES (1, 'T3', ?)"), {lang});
    RecordingCanvas c;
    const Dommerskjemavalg v = dommerskjemavalg(s);
    Arkjobb j{s, c, v};
    Dommerskjema3(j, 3, 3);
    using Op = RecordingCanvas::Operation;
    // Where a text's last mark ends (a team name is padded with blanks).
    const auto slutt = [](const Op& op) {
        qsizetype n = op.text.size();
        while (n > 0 && op.text.at(n - 1) == QLatin1Char(' '))
            --n;
        return op.x1 + n * RecordingCanvas::CharWidthPerPoint * op.font.size;
    };
    // Groups text operations by their y position, ordered top to bottom. The title line at 800 is
    // left out, and the range stops at 4600, below the third participant row.
    std::map<double, std::vector<Op>> linjer;
    for (const Op& op : c.operations())
        if (op.kind == Op::Kind::Text && !op.text.isEmpty() && op.y1 > 800 && op.y1 <= 4600)
            linjer[op.y1].push_back(op);
    QVERIFY(linjer.size() >= 6);
    for (auto& [y, tekster] : linjer) {
        // Sorts each line left to right, so every text can be checked against the start of the one
        // to its right.
        std::stable_sort(tekster.begin(), tekster.end(), [](const Op& a, const Op& b) { return a.x1 < b.x1; });
        for (size_t i = 0; i < tekster.size(); ++i) {
            const Op& op = tekster[i];
            if (op.text.endsWith(QLatin1String(".."))) // a blank line's dots, as the layout gives them
                continue;
            const QString hvor = QStringLiteral("\"%1\" at %2,%3 ends at %4").arg(op.text).arg(op.x1).arg(y).arg(slutt(op));
            // 10500 is the right edge of the outer frame. The 0.5 allows for rounding in the
            // double positions.
            QVERIFY2(slutt(op) <= 10500 + 0.5, qPrintable(hvor));
            if (i + 1 < tekster.size())
                QVERIFY2(slutt(op) <= tekster[i + 1].x1 + 0.5, qPrintable(hvor));
            // From the first participant row at 3900 down, left-side texts must end by 5730, the
            // right edge of the home column's box.
            if (y >= 3900 && op.x1 < 5730)
                QVERIFY2(slutt(op) <= 5730, qPrintable(hvor));
        }
    }
}

// The print command picks the member by the play form and the names option
// and reports D1's stop.
void TestToPuljerArk::utskriftskommando()
{
    Fixtur f;
    AppState& s = f.t.state;
    // Runs the print command once with the given play form and names option, over the range set
    // through HScroll1 and HScroll2. Messages are cleared first, so each run's messages stand
    // alone.
    const auto kjor = [&](const QString& spilleform, bool navn, int fra, int til) {
        s.Spilleform = spilleform;
        s.schedule.Innstillinger.Deltakernavn = navn;
        Dommerkortvalg k = dommerkortvalg(s);
        k.HScroll1 = fra;
        k.HScroll2 = til;
        RecordingCanvas c;
        f.t.messages.clear();
        C_Skriv_Dommerkort_Click(s, f.t.messages, c, k, dommerskjemavalg(s));
        return c.lines();
    };
    // "Individuelt" prints D2. "Lagspill" prints D3 with names and D1 without.
    QVERIFY(kjor(QStringLiteral("Individuelt"), true, 1, 1).contains(QStringLiteral("text 10350,800 \"D2\"")));
    QVERIFY(kjor(QStringLiteral("Lagspill"), true, 1, 1).contains(QStringLiteral("text 10350,800 \"D3\"")));
    QVERIFY(kjor(QStringLiteral("Lagspill"), false, 1, 1).contains(QStringLiteral("text 10350,800 \"D1\"")));
    QVERIFY(f.t.messages.shown.empty());
    s.schedule.ToPuljer.ForstePuljeValgt = false;
    // D1 over pool 2 from 4 to 6: page 4 prints, page 5 is begun and stops, the job is still ended
    // with "end", and exactly one error message is shown.
    const QStringList l = kjor(QStringLiteral("Lagspill"), false, 4, 6);
    QCOMPARE(sider(l), 2);
    QCOMPARE(l.last(), QStringLiteral("end"));
    QCOMPARE(f.t.messages.shown.size(), size_t(1));
    QCOMPARE(f.t.messages.last().text, QStringLiteral("Feil med utskriften "));
    // After the stop, Utdata reads "Skjerm".
    QCOMPARE(s.Utdata, QStringLiteral("Skjerm"));
}

// QTEST_MAIN supplies main(). The moc include that follows is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(TestToPuljerArk)
#include "test_topuljerark.moc"
