// The referee sheets with three participant names (D30) on the recorder: every
// page of a fixture pool, position by position, across the options that change
// a page, the selections of both runs, and the print command's choice of
// member, its messages and its handling of failures.
//
// The recorder measures 10 twips a character per point and 24 twips a line per
// point: at the body size 11 a character is 110 twips and a line 264.

#include "app/appstate.h"
#include "database/database.h"
#include "printing/recordingcanvas.h"
#include "refsheets/dommerkort.h"
#include "refsheets/dommerskjema.h"
#include "refsheets/medlemmer.h"
#include "refsheets/oppsett.h"
#include "refsheets/utvalg.h"
#include "schedule/plasseringsgrid.h"
#include "support/bygger.h"
#include "support/opptak.h"

#include <QtTest>

#include <cmath>

using kv::Arkjobb;
using kv::Dommerkortvalg;
using kv::Dommerskjemavalg;
using kv::Medlem;
using kv::Medlemskall;
using kv::RecordingCanvas;

namespace {

// The text of an empty schedule slot, used both as the team names of match 999 in the fixture and
// as the names the expected court-B page for that slot shows.
const QString Tom = kv::tomRuteTekst();

QString pad(const QString& s)
{
    // Pads to the 30 characters a schedule row stores for a team name; leftJustified never
    // truncates, so a longer name must be cut with left(30) before padding, as the long-name tests
    // do.
    return s.leftJustified(30, QLatin1Char(' '));
}

// The fixture pool: four teams on two courts over two days, an empty slot on
// court B, a source row and a waiting row, and the return matches stored in
// the print list by an earlier listing.
struct Fixtur {
    // Built before the constructor body runs, so the builder and the direct SQL below write into
    // this tournament.
    kvtest::TempTournament t{2};

    Fixtur()
    {
        kvtest::Bygger b(t);
        // Alfa gets three participants and Beta one through the builder; Gamma and Delta get none
        // this way, so Gamma's pages show only dotted participant rows.
        b.pulje(1, {.typeSpill = "BOCCIA", .klasse = "Senior"})
            .lag(1, {"Alfa", "Beta", "Gamma", "Delta"})
            .deltakere(1, "Alfa", {"Kari", "Ola", "Per"})
            .deltakere(1, "Beta", {"Nils"});
        // A fourth participant and a name with an apostrophe, as an import
        // can bring them.
        t.state.db().exec(QStringLiteral("INSERT INTO Deltakere (Pulje, Lag, Deltaker) VALUES (1, 'alfa ', 'Siri')"));
        // The apostrophe goes in as a bound value; "O'Hara" becomes Delta's only participant, the
        // DeltaD of the expected pages.
        t.state.db().exec(QStringLiteral("INSERT INTO Deltakere (Pulje, Lag, Deltaker) VALUES (1, 'Delta', ?)"),
                          {QStringLiteral("O'Hara")});
        // The same team name in another pool is not this pool's.
        t.state.db().exec(QStringLiteral("INSERT INTO Deltakere (Pulje, Lag, Deltaker) VALUES (2, 'Gamma', 'Fremmed')"));
        // Rows with no day or position and status flags set (match 1 first, match 2 last) are the
        // source and waiting rows and must not print; match 999 fills court B's third position
        // with empty-slot names; match 5 sits on court 99, outside both the normal range 1 to 4
        // and the court-B choice.
        b.flereBaner(1, {
            {.nr = 1, .hLag = pad("Gamma"), .bLag = pad("Alfa"), .tid = "1000", .bane = 1, .status1 = true, .status2 = true},
            {.nr = 1, .hLag = pad("Alfa"), .bLag = pad("Beta"), .tid = "1000", .bane = 1, .baneNavn = "Bane A", .dag = 1, .pos = 1},
            {.nr = 2, .hLag = pad("Gamma"), .bLag = pad("Delta"), .tid = "1000", .bane = 2, .baneNavn = "Bane B", .dag = 1, .pos = 1},
            {.nr = 3, .hLag = pad("Alfa"), .bLag = pad("Gamma"), .tid = "1030", .bane = 1, .baneNavn = "Bane A", .dag = 1, .pos = 2},
            {.nr = 4, .hLag = pad("Beta"), .bLag = pad("Delta"), .tid = "0930", .bane = 2, .baneNavn = "Bane B", .dag = 2, .pos = 2},
            {.nr = 999, .hLag = Tom, .bLag = Tom, .tid = "1100", .bane = 2, .baneNavn = "Bane B", .dag = 1, .pos = 3},
            {.nr = 5, .hLag = pad("Alfa"), .bLag = pad("Delta"), .tid = "1100", .bane = 99, .dag = 1, .pos = 3},
            {.nr = 2, .hLag = pad("Gamma"), .bLag = pad("Delta"), .tid = "1000", .bane = 2, .baneNavn = "Bane B", .status2 = true},
        });
        // Source and waiting rows carry no court name.
        t.state.db().exec(QStringLiteral("UPDATE KampOppsett_FlereBaner SET BaneNavn = NULL WHERE BaneNavn = ''"));
        // Return matches 5 to 8, as the listing of "Normal + Retur" stores them.
        b.kampoppsett1(1, {
            {.nr = 5, .hLag = pad("Beta"), .bLag = pad("Alfa"), .tid = "1400", .bane = 1, .baneNavn = "Bane A", .dag = 1},
            {.nr = 6, .hLag = pad("Delta"), .bLag = pad("Gamma"), .tid = "1300", .bane = 2, .baneNavn = "Bane B", .dag = 1},
            {.nr = 7, .hLag = pad("Gamma"), .bLag = pad("Alfa"), .tid = "1300", .bane = 1, .baneNavn = "Bane A", .dag = 1},
            {.nr = 8, .hLag = pad("Delta"), .bLag = pad("Beta"), .tid = "1000", .bane = 2, .baneNavn = "Bane B", .dag = 2},
        });
        // Schedule settings for the fixture: four matches, two courts named in court order, and a
        // schedule marked as made; a chosen court number is turned into a name through Banenavn,
        // so court 2 reads "Bane B".
        kv::AppState& s = t.state;
        s.AktivPulje = 1;
        s.schedule.AntallKamper = 4;
        s.schedule.AntallBaner = 2;
        s.schedule.Banenavn = {QStringLiteral("Bane A"), QStringLiteral("Bane B")};
        s.schedule.OppsettLaget = true;
    }

    // The padded values test trimming: " Senior " prints as "Senior", "12.06.2026 " as
    // "12.06.2026", and " Vårcup " with "Bergen" as "Vårcup / Bergen". Colour names are Norwegian
    // only for Norsk, matching the "Rødt lag" or "Red team" captions expected.
    Dommerskjemavalg valg(const QString& sprak) const
    {
        Dommerskjemavalg v;
        v.Sprak = sprak;
        v.Pulje = 1;
        v.TypeSpill = QStringLiteral("BOCCIA");
        v.AktivTypeSpill = QStringLiteral("BOCCIA");
        v.Klasse = QStringLiteral(" Senior ");
        v.TurneringNavn = QString::fromUtf8(" Vårcup ");
        v.TurneringDato = QStringLiteral("12.06.2026 ");
        v.TurneringSted = QStringLiteral("Bergen");
        v.AntallBaner = 2;
        v.Banenavn1 = QStringLiteral("Bane A");
        const bool norsk = sprak == QLatin1String("Norsk");
        v.Hjemmefarge = norsk ? QString::fromUtf8("Rødt") : QStringLiteral("Red");
        v.Bortefarge = norsk ? QString::fromUtf8("Blått") : QStringLiteral("Blue");
        return v;
    }
};

// ---- the expected page, written from the layout's page positions

struct Side {
    // One expected page: match number, day, time, both padded team names, court, the participants
    // of each side, and whether the number carries " Retur".
    int nr;
    int dag;
    QString tid, h, b, bane;
    QStringList hDeltakere, bDeltakere;
    bool retur = false;
};

// One test variant: language, number of ends (4 or 6), whether extra-end grids are drawn, a blank
// sheet, and whether the free text is printed.
struct Tilfelle {
    QString sprak;
    int omganger = 4;
    bool ekstra = false;
    bool tomt = false;
    bool fritekst = false;
};

// One recorder text operation in the form the canvas lists it: position in twips and the quoted
// text.
QString tekst(double x, double y, const QString& t)
{
    return QStringLiteral("text %1,%2 \"%3\"").arg(x).arg(y).arg(t);
}
QString linje(double x1, double y1, double x2, double y2)
{
    // Every line and box the layout draws has width 3, so the width is fixed in the expected
    // string.
    return QStringLiteral("line %1,%2 %3,%4 w3").arg(x1).arg(y1).arg(x2).arg(y2);
}
QString boks(double x1, double y1, double x2, double y2)
{
    return QStringLiteral("box %1,%2 %3,%4 w3").arg(x1).arg(y1).arg(x2).arg(y2);
}
// X behind a text printed at x in the body font.
double etter(double x, const QString& t)
{
    // Each body character is 110 twips, so "Pulje : " (8 characters) at 5000 puts the pool value
    // at 5880.
    return x + t.size() * 110;
}

// A first line, a newline and then 89 more characters, to show how the sheet joins lines and where
// the frame cuts the text.
const QString FriTekst = QStringLiteral("Husk") + QLatin1Char('\n') + QString(85, QLatin1Char('x')) + QStringLiteral("REST");

// Lists a page's operations in the order the layout issues them, since the expected list is
// compared to the recorder's lines as a whole.
QStringList forventetSide(const Tilfelle& c, const Side& s, int sidenr)
{
    // Only Norsk gets Norwegian texts; every other language, Dansk included, gets the English
    // ones.
    const bool no = c.sprak == QLatin1String("Norsk");
    const auto sp = [no](const char* n, const char* e) { return QString::fromUtf8(no ? n : e); };
    QStringList l;
    // The page header: the title in size 15, the layout code D30 in size 7, a zero-length line,
    // and then the body font for everything after.
    l << QStringLiteral("page %1 A4 portrait").arg(sidenr) << QStringLiteral("font Arial 15")
      << tekst(1000, 800, sp("DOMMERSKJEMA FOR ", "REFEREE FORM FOR ")) << tekst(3550, 800, QStringLiteral("BOCCIA"))
      << QStringLiteral("font Arial 7") << tekst(10350, 800, QStringLiteral("D30")) << linje(800, 1450, 800, 1450)
      << QStringLiteral("font Arial 11");

    // The heading.
    l << tekst(1100, 1800, QStringLiteral("Dato/Date : "));
    // A blank sheet drops the values of date, pool, match, time, class and team names but keeps
    // their captions; the court and the tournament line are printed either way.
    if (!c.tomt)
        l << tekst(2420, 1800, QStringLiteral("12.06.2026") + (s.dag == 2 ? sp(" (Dag 2)", " (Day 2)") : QString()));
    const QString pulje = sp("Pulje : ", "Group : ");
    l << tekst(5000, 1800, pulje);
    if (!c.tomt)
        l << tekst(etter(5000, pulje), 1800, QStringLiteral(" 1 "));
    const QString kamp = sp("Kamp Nr. : ", "Match No. : ");
    l << tekst(7850, 1800, kamp);
    if (!c.tomt)
        l << tekst(etter(7850, kamp), 1800,
                   s.retur ? QString::number(s.nr) + QStringLiteral(" Retur") : QStringLiteral(" %1 ").arg(s.nr));
    const QString tid = sp("Kamptid : kl.", "Match time :  ");
    l << tekst(1100, 2150, tid);
    // The time goes right after its caption: "Kamptid : kl." is 13 characters, so the time of a
    // Norsk page starts at 1100 + 1430 = 2530.
    if (!c.tomt)
        l << tekst(etter(1100, tid), 2150, s.tid);
    const QString klasse = sp("Klasse : ", "Class : ");
    l << tekst(5000, 2150, klasse);
    if (!c.tomt)
        l << tekst(etter(5000, klasse), 2150, QStringLiteral("Senior"));
    l << tekst(8500, 2150, sp("Bane : ", "Court : ") + s.bane);
    const QString turnering = sp("Turnering/Sted : ", "Tournament/Place : ");
    l << tekst(1100, 2450, turnering) << tekst(etter(1100, turnering), 2450, QString::fromUtf8("Vårcup / Bergen"))
      << boks(1000, 1700, 10500, 2800);

    // The team boxes: names centred in 4700 twips from 1100 and 5700.
    const auto sentrert = [](double x, const QString& navn) {
        // Centring counts the trimmed name: padded "Alfa" is 4 characters, (4700 − 440) / 2 =
        // 2130, so it starts at 3230. The away name is centred from 5700, left of its box at 5850.
        return x + std::nearbyint((4700 - navn.trimmed().size() * 110) / 2.0);
    };
    l << boks(1100, 2950, 5650, 3700);
    if (!c.tomt)
        l << tekst(sentrert(1100, s.h), 3000, s.h);
    l << linje(1100, 3400, 5650, 3400) << tekst(3000, 3450, sp("Rødt lag", "Red team"));
    l << boks(5850, 2950, 10400, 3700);
    if (!c.tomt)
        l << tekst(sentrert(5700, s.b), 3000, s.b);
    l << linje(5850, 3400, 10400, 3400) << tekst(7700, 3450, sp("Blått lag", "Blue team"));
    // Three participant rows per side; a side with fewer participants gets a dotted line in the
    // empty rows, and a fourth participant such as Alfa's "Siri" never shows.
    const double deltakerY[3] = {3900, 4250, 4600};
    for (int side = 0; side < 2; ++side) {
        const QStringList& d = side == 0 ? s.hDeltakere : s.bDeltakere;
        for (int i = 0; i < 3; ++i) {
            const QString etikett = (no ? QStringLiteral("Deltaker %1: ") : QStringLiteral("Player %1: ")).arg(i + 1);
            l << tekst(side == 0 ? 1250 : 6050, deltakerY[i],
                       etikett + (i < d.size() ? d[i] : QStringLiteral("...........................................")));
        }
    }

    // The grids.
    const auto grid = [&](double x0, double xt, double xv, double x1, double start6) {
        // Four ends give the header box and four rows down to 7500; six ends add two rows down to
        // 8300, with the column lines then starting at start6 (5380 on the left, 5370 on the
        // right) instead of 5370.
        l << boks(x0, 5350, x1, 5900) << boks(x0, 5900, x1, 6300) << boks(x0, 6300, x1, 6700)
          << boks(x0, 6700, x1, 7100) << boks(x0, 7100, x1, 7500);
        if (c.omganger == 4)
            l << linje(xt, 5370, xt, 7500) << linje(xv, 5370, xv, 7500);
        else
            l << boks(x0, 7500, x1, 7900) << boks(x0, 7900, x1, 8300) << linje(xt, start6, xt, 8300)
              << linje(xv, start6, xv, 8300);
        // Extra ends add a second grid of four rows from 8900 to 10500, column lines first.
        if (c.ekstra)
            l << linje(xt, 8900, xt, 10500) << linje(xv, 8900, xv, 10500) << boks(x0, 8900, x1, 9300)
              << boks(x0, 9300, x1, 9700) << boks(x0, 9700, x1, 10100) << boks(x0, 10100, x1, 10500);
    };
    // The left grid, then the captions of both grids, then the right grid: this is the order the
    // expected list must keep.
    grid(1300, 3100, 4400, 5450, 5380);
    l << tekst(1500, 5400, sp("Poeng for", "Score for")) << tekst(3400, 5400, sp("Poeng", "Points"))
      << tekst(4600, 5400, sp("Over-", "Vio-")) << tekst(6300, 5400, sp("Poeng for", "Score for"))
      << tekst(8200, 5400, sp("Poeng", "Points")) << tekst(9300, 5400, sp("Over-", "Vio-"));
    l << tekst(1500, 5600, sp("ord. omgang", "ordinary end")) << tekst(3400, 5600, sp("Totalt", "Total"))
      << tekst(4600, 5600, sp("tramp", "lation")) << tekst(6300, 5600, sp("ord. omgang", "ordinary end"))
      << tekst(8200, 5600, sp("Totalt", "Total")) << tekst(9300, 5600, sp("tramp", "lation"));
    // The extra-end captions sit between the two grids in the order too, with the right one at
    // 6250 rather than the ordinary 6300.
    if (c.ekstra)
        l << tekst(1500, 8450, sp("Poeng for", "Score for")) << tekst(6250, 8450, sp("Poeng for", "Score for"))
          << tekst(1500, 8650, sp("ekstra omgang:", "extra end:")) << tekst(6250, 8650, sp("ekstra omgang:", "extra end:"));
    grid(6100, 7800, 9100, 10200, 5370);

    // The result and signature block.
    const QString slutt = sp("Sluttpoeng : .........................", "Final Score : .........................");
    const QString prikker = QStringLiteral("..............................................");
    const QString underskrift = sp("Underskrift lagleder", "Captain's Signature");
    l << tekst(1500, 10900, slutt) << tekst(6220, 10900, slutt) << boks(1000, 2800, 5730, 11200)
      << boks(5770, 2800, 10500, 11200) << boks(1000, 11200, 5730, 12300) << boks(5770, 11200, 10500, 12300)
      << linje(1000, 12300, 10500, 12300) << tekst(2100, 11750, prikker) << tekst(6300, 11750, prikker)
      << tekst(2500, 12000, underskrift) << tekst(6800, 12000, underskrift) << boks(1000, 12300, 10500, 14400)
      << tekst(1200, 12800, sp("Resultat:               - ", "Result:               - "))
      << tekst(5700, 12800, sp("Vinner: ....................................................",
                               "Winner: ...................................................."))
      << linje(1000, 13350, 10500, 13350) << tekst(1200, 13400, sp("Dommer:", "Referee:"))
      << tekst(1200, 14000, sp("Dommernummer: ...............................", "Referee number: ..............................."))
      << tekst(6300, 14000, sp("Sign.: ........................................", "Referee Signature.: ............................"))
      << tekst(1200, 14900, sp("Kampstart: ....................", "Match started: ...................."))
      << tekst(6000, 14900, sp("Kampslutt: ....................", "Match finished: ...................."));
    if (c.fritekst)
        l << tekst(1200, 14900 + 2 * 264, QStringLiteral("Husk ") + QString(79, QLatin1Char('x')));  // what the frame holds
    return l;
}

// Pages are numbered from 1 and one "end" closes the job only if a page was printed, so no pages
// means an empty list, as the empty-result tests check.
QStringList forventet(const Tilfelle& c, const QList<Side>& sider)
{
    QStringList l;
    int n = 0;
    for (const Side& s : sider)
        l << forventetSide(c, s, ++n);
    if (n > 0)
        l << QStringLiteral("end");
    return l;
}

// Participants expected on the pages: Alfa's first three, Beta's one and Delta's one; Gamma has
// none here since "Fremmed" belongs to pool 2.
const QStringList AlfaD{"Kari", "Ola", "Per"};
const QStringList BetaD{"Nils"};
const QStringList DeltaD{"O'Hara"};

} // namespace

// Needed for QFETCH of the test variant.
Q_DECLARE_METATYPE(Tilfelle)

class TestDommerskjema : public QObject {
    Q_OBJECT

private slots:
    void sider_data();
    void sider();
    void utvalgetHolderSegTilSinBane();
    void sorteringPaBane();
    void enFeilAvslutterJobbenOgNarKommandoen();
    void kommandoensValg_data();
    void kommandoensValg();
    void kommandoenUtenOppsettEllerKamper();
    void kommandoenKallerMedlemmet();
    void deltakereEtterNavnetSomOppsettetHolder();
    void cuplagetsSeriepulje();
};

// The schedule keeps the first 30 characters of a team's name: a team with a
// longer name still finds its participants, and the club of a player is found
// the same way.
void TestDommerskjema::deltakereEtterNavnetSomOppsettetHolder()
{
    // A long team name stored whole in the participant and series tables, while the schedule holds
    // only its first 30 characters.
    kvtest::TempTournament t(1);
    const QString langt = QStringLiteral("Idrettslaget Bergen Boccia Klubb Nord");
    t.state.db().exec(QStringLiteral("INSERT INTO Deltakere (Pulje, Lag, Deltaker) VALUES (1, ?, 'Kari')"), {langt});
    t.state.db().exec(QStringLiteral("INSERT INTO SerieTabell (Pulje, Lag, Lag2) VALUES (1, ?, 'BK Nord')"), {langt});
    const QString iOppsettet = pad(langt.left(30));
    // With the flag false the lookup matches the 30-character schedule name against the stored
    // long name and finds Kari; with it true the same name finds nobody.
    QCOMPARE(kv::deltakere(t.state.db(), 1, iOppsettet, false), QStringList{QStringLiteral("Kari")});
    QCOMPARE(kv::deltakere(t.state.db(), 1, iOppsettet, true), QStringList());
    // The club comes from the second name column of the series table; pool 2 holds no such row, so
    // no value.
    QCOMPARE(kv::klubb(t.state.db(), 1, iOppsettet), std::optional<QString>(QStringLiteral("BK Nord")));
    QCOMPARE(kv::klubb(t.state.db(), 2, iOppsettet), std::optional<QString>());
}

// A series sheet looks players up in its own pool; a cup round's sheet in
// the series pool whose standings hold the team, the lowest when several do,
// and in none when none does. Its pool item names the cup pool.
void TestDommerskjema::cuplagetsSeriepulje()
{
    kvtest::TempTournament t(3);
    kv::Database& db = t.state.db();
    const QString langt = QStringLiteral("Idrettslaget Bergen Boccia Klubb Nord");
    // The long name stands only in pool 3's standings; Moss stands in pools 2 and 3.
    for (const auto& [pulje, lag] : {std::pair{3, langt}, std::pair{2, QStringLiteral("Moss")},
                                     std::pair{3, QStringLiteral("Moss")}})
        db.exec(QStringLiteral("INSERT INTO SerieTabell (Pulje, Lag) VALUES (?, ?)"), {pulje, lag});
    struct Tilfelle {
        bool cup;
        QString lag;
        int pulje;
    };
    // Series sheet: own pool 1 whatever the standings; cup Moss: pool 2, the lower of 2 and 3; cup
    // long name cut to 30: pool 3; cup Halden: in no standings, so 0.
    for (const Tilfelle& c : {Tilfelle{false, pad("Moss"), 1}, Tilfelle{true, pad("Moss"), 2},
                              Tilfelle{true, pad(langt.left(30)), 3}, Tilfelle{true, pad("Halden"), 0}}) {
        kv::Dommerskjemavalg v;
        v.Pulje = 1;
        v.Cup = c.cup;
        QCOMPARE(kv::lagetsPulje(db, v, c.lag), c.pulje);
    }

    // The pool item of a cup round's sheet names the cup pool; a blank sheet
    // keeps the label alone.
    struct Hode {
        const char* sprak;
        bool tomt;
        QStringList tekster;
    };
    // A filled cup sheet shows the caption followed by the cup pool " 4 "; a blank one goes
    // straight on to the match caption.
    for (const Hode& h : {Hode{"Norsk", false, {"Cup Pulje : ", " 4 "}},
                          Hode{"English", false, {"Cup Group : ", " 4 "}},
                          Hode{"Norsk", true, {"Cup Pulje : ", "Kamp Nr. : "}}}) {
        kv::Dommerskjemavalg v;
        v.Sprak = QLatin1String(h.sprak);
        v.Cup = true;
        v.Pulje = 4;
        v.Tomt = h.tomt;
        // A bare row with only match number and day is enough to draw the heading.
        kv::Arkrad rad;
        rad.KampNr = 1;
        rad.Dag = 1;
        RecordingCanvas canvas;
        kv::skrivDommerskjema(canvas, db, v, kv::oppsettD30(), {rad});
        const QStringList t = canvas.texts();
        // Finds the caption and checks that the next text is the expected one.
        const qsizetype i = t.indexOf(h.tekster.first());
        QVERIFY2(i >= 0, qPrintable(t.join(QLatin1Char('|'))));
        QCOMPARE(t.mid(i, 2), h.tekster);
    }
}

void TestDommerskjema::sider_data()
{
    QTest::addColumn<Tilfelle>("c");
    // Opsjon 0 is the normal pass and 1 the return pass; enBane runs the one-court member with
    // court "Bane B"; returoppsett sets the return-setup option.
    QTest::addColumn<int>("opsjon");  // 0 normal pass, 1 return pass
    QTest::addColumn<bool>("enBane");  // court "Bane B" only
    QTest::addColumn<bool>("returoppsett");
    QTest::addColumn<QList<Side>>("sider");

    // All-courts pages come in day and time order: 1 and 2 at 1000, 3 at 1030, then 4 on day 2.
    const QList<Side> normal{
        {1, 1, "1000", pad("Alfa"), pad("Beta"), "Bane A", AlfaD, BetaD},
        {2, 1, "1000", pad("Gamma"), pad("Delta"), "Bane B", {}, DeltaD},
        {3, 1, "1030", pad("Alfa"), pad("Gamma"), "Bane A", AlfaD, {}},
        {4, 2, "0930", pad("Beta"), pad("Delta"), "Bane B", BetaD, DeltaD},
    };
    // The return pass reads matches 5 to 8 from the print list in day and time order: 6 and 7 at
    // 1300, 5 at 1400, then 8 on day 2; every page carries " Retur".
    QList<Side> retur{
        {6, 1, "1300", pad("Delta"), pad("Gamma"), "Bane B", DeltaD, {}, true},
        {7, 1, "1300", pad("Gamma"), pad("Alfa"), "Bane A", {}, AlfaD, true},
        {5, 1, "1400", pad("Beta"), pad("Alfa"), "Bane A", BetaD, AlfaD, true},
        {8, 2, "1000", pad("Delta"), pad("Beta"), "Bane B", DeltaD, BetaD, true},
    };
    // Court B pages follow schedule position 1, 2, 3, so match 999 of day 1 comes after match 4 of
    // day 2; its empty-slot page has no participants.
    QList<Side> baneB{
        {2, 1, "1000", pad("Gamma"), pad("Delta"), "Bane B", {}, DeltaD},
        {4, 2, "0930", pad("Beta"), pad("Delta"), "Bane B", BetaD, DeltaD},
        {999, 1, "1100", Tom, Tom, "Bane B", {}, {}},
    };
    // The same court-B pages with " Retur", expected only when the return pass runs with the
    // return setup; the return pass without it prints baneB unmarked.
    QList<Side> baneBRetur = baneB;
    for (Side& s : baneBRetur)
        s.retur = true;

    const QString no = QStringLiteral("Norsk");
    const QString en = QStringLiteral("English");
    QTest::newRow("4 ends, Norsk") << Tilfelle{no, 4} << 0 << false << false << normal;
    QTest::newRow("6 ends, Norsk") << Tilfelle{no, 6} << 0 << false << false << normal;
    QTest::newRow("4 ends, extra ends, Norsk") << Tilfelle{no, 4, true} << 0 << false << false << normal;
    QTest::newRow("6 ends, extra ends, English") << Tilfelle{en, 6, true} << 0 << false << false << normal;
    // Any language but Norsk reads English.
    QTest::newRow("Dansk reads English") << Tilfelle{QStringLiteral("Dansk"), 4} << 0 << false << false << normal;
    QTest::newRow("blank sheet, Norsk") << Tilfelle{no, 4, false, true} << 0 << false << false << normal;
    QTest::newRow("blank sheet, return pass, English") << Tilfelle{en, 6, true, true} << 1 << false << false << retur;
    QTest::newRow("return pass, Norsk") << Tilfelle{no, 4} << 1 << false << false << retur;
    QTest::newRow("free text, English") << Tilfelle{en, 4, false, false, true} << 0 << false << false << normal;
    QTest::newRow("one court") << Tilfelle{no, 4} << 0 << true << false << baneB;
    QTest::newRow("one court, return pass, normal setup") << Tilfelle{no, 6, true} << 1 << true << false << baneB;
    QTest::newRow("one court, return pass, return setup") << Tilfelle{en, 4} << 1 << true << true << baneBRetur;
    QTest::newRow("one court, return setup, normal pass") << Tilfelle{no, 4} << 0 << true << true << baneB;
    QTest::newRow("one court, blank, return setup") << Tilfelle{no, 4, false, true} << 1 << true << true << baneBRetur;
}

void TestDommerskjema::sider()
{
    QFETCH(Tilfelle, c);
    QFETCH(int, opsjon);
    QFETCH(bool, enBane);
    QFETCH(bool, returoppsett);
    QFETCH(QList<Side>, sider);

    Fixtur f;
    Dommerskjemavalg v = f.valg(c.sprak);
    v.OmgangerBoccia = c.omganger;
    // Set the other way from the boccia count so the expected grids show which count the sheet
    // reads.
    v.OmgangerCurling = c.omganger == 4 ? 6 : 4;  // not read for "BOCCIA"
    v.UtenEkstraOmganger = !c.ekstra;
    v.Tomt = c.tomt;
    v.FriTekstPaArk = c.fritekst;
    v.FriTekst = FriTekst;
    v.Returoppsett = returoppsett;
    // Lower case on purpose: the one-court rows still print "Bane B" pages, so the court match
    // ignores case.
    v.ValgtBane = enBane ? QStringLiteral("bane b") : QString();

    RecordingCanvas canvas;
    Arkjobb j{f.t.state, canvas, v};
    // The one-court member gets a range it does not use; the all-courts member gets 1 to 4 for the
    // normal pass and 5 to 8 for the return pass.
    if (enBane)
        kv::Dommerskjema30_Banevalg(j, 3, 3, opsjon);
    else
        kv::Dommerskjema30(j, opsjon == 0 ? 1 : 5, opsjon == 0 ? 4 : 8, opsjon);
    KV_COMPARE_LINES(canvas.lines(), forventet(c, sider));
}

// The one-court run takes no range, leaves the print list alone and prints
// nothing for an empty court choice; the all-courts run over a range without
// matches ends its job at once.
void TestDommerskjema::utvalgetHolderSegTilSinBane()
{
    Fixtur f;
    kv::Database& db = f.t.state.db();
    // Counted first, to show the one-court run leaves the print list as it was.
    const QVariant forHer = db.scalar(QStringLiteral("SELECT COUNT(*) FROM KampOppsett1"));
    Dommerskjemavalg v = f.valg(QStringLiteral("Norsk"));
    RecordingCanvas canvas;
    Arkjobb j{f.t.state, canvas, v};
    // The fixture's options choose no court, so nothing is drawn.
    kv::Dommerskjema30_Banevalg(j, 1, 1, 0);
    QVERIFY(canvas.lines().isEmpty());
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM KampOppsett1")), forHer);

    v.ValgtBane = QStringLiteral("Bane A");
    // Court A holds matches 1 and 3: two pages and one end.
    kv::Dommerskjema30_Banevalg(j, 1, 1, 0);
    QCOMPARE(canvas.lines().count(QStringLiteral("end")), 1);
    QCOMPARE(canvas.lines().filter(QStringLiteral("page ")).size(), 2);

    canvas.clear();
    // A range from 3 to 2 holds no match, so the job ends with no page and no end.
    kv::Dommerskjema30(j, 3, 2, 0);
    QVERIFY(canvas.lines().isEmpty());
    // The return-pass selection for 9 to 12 finds no rows.
    QVERIFY(kv::velgAlleBaner(db, f.t.state.schedule, 9, 12, 1, false).empty());
}

// By court: day by day, court by court, each court by time.
void TestDommerskjema::sorteringPaBane()
{
    Fixtur f;
    kv::Database& db = f.t.state.db();
    const auto nr = [](const std::vector<kv::Arkrad>& rader) {
        QList<int> ut;
        for (const kv::Arkrad& r : rader)
            ut << r.KampNr;
        return ut;
    };
    QCOMPARE(nr(kv::velgAlleBaner(db, f.t.state.schedule, 1, 4, 0, true)), (QList<int>{1, 3, 2, 4}));
    QCOMPARE(nr(kv::velgAlleBaner(db, f.t.state.schedule, 2, 3, 0, false)), (QList<int>{2, 3}));
    QCOMPARE(nr(kv::velgAlleBaner(db, f.t.state.schedule, 5, 8, 1, true)), (QList<int>{5, 7, 6, 8}));
}

// A printer fault on the second page ends the job with the first page in it,
// and the print command reports it and still runs the return pass.
void TestDommerskjema::enFeilAvslutterJobbenOgNarKommandoen()
{
    Fixtur f;
    Dommerskjemavalg v = f.valg(QStringLiteral("Norsk"));
    RecordingCanvas canvas;
    // A page of this fixture is 110 operations or more: the fault falls on page 2.
    canvas.failAt(150);
    // Names on, normal plus return, matches 1 to 4 by the horizontal range.
    Dommerkortvalg k = kv::dommerkortvalg(f.t.state);
    k.deltakernavn = true;
    k.normalPlussRetur = true;
    k.HScroll1 = 1;
    k.HScroll2 = 4;
    kv::C_Skriv_Dommerkort_Click(f.t.state, f.t.messages, canvas, k, v);

    // One warning for the failed pass, with no title; the return pass prints without a message.
    QCOMPARE(f.t.messages.texts(), QStringList{QStringLiteral("Feil med utskriften ")});
    QCOMPARE(f.t.messages.last().icon, kv::MsgIcon::Warning);
    QCOMPARE(f.t.messages.last().title, QString());
    const QStringList l = canvas.lines();
    // The normal pass: page 1, part of page 2, its end; the return pass: four pages.
    QCOMPARE(l.filter(QRegularExpression(QStringLiteral("^page "))),
             (QStringList{"page 1 A4 portrait", "page 2 A4 portrait", "page 1 A4 portrait", "page 2 A4 portrait",
                          "page 3 A4 portrait", "page 4 A4 portrait"}));
    QCOMPARE(l.count(QStringLiteral("end")), 2);
    // The command leaves the output setting at "Skjerm" after printing.
    QCOMPARE(f.t.state.Utdata, QStringLiteral("Skjerm"));

    // A failing selection: nothing is printed for that pass.
    f.t.messages.clear();
    canvas.clear();
    // With the court table gone the one-court selection fails, so that pass prints nothing.
    f.t.state.db().exec(QStringLiteral("DROP TABLE KampOppsett_FlereBaner"));
    k.alleBaner = false;
    k.normalPlussRetur = false;
    v.ValgtBane = QStringLiteral("Bane A");
    // The message follows the state's language, not the sheet's: Svensk gives the English text
    // while the sheet options stay Norsk.
    f.t.state.Sprak = QStringLiteral("Svensk");
    kv::C_Skriv_Dommerkort_Click(f.t.state, f.t.messages, canvas, k, v);
    QCOMPARE(f.t.messages.texts(), QStringList{QStringLiteral("Error when printing")});
    QVERIFY(canvas.lines().isEmpty());
}

void TestDommerskjema::kommandoensValg_data()
{
    QTest::addColumn<Dommerkortvalg>("k");
    QTest::addColumn<bool>("oppdater");
    QTest::addColumn<QList<Medlemskall>>("kall");

    // Base options: ten matches, horizontal range 3 to 7 and vertical range 2 to 5. A second call
    // for normal plus return adds the ten matches, e.g. 3 to 7 becomes 13 to 17.
    Dommerkortvalg g;
    g.KampoppsettMulig = true;
    g.AntallKamper = 10;
    g.Spilleform = QStringLiteral("Lagspill");
    g.HScroll1 = 3;
    g.HScroll2 = 7;
    g.VScroll1 = 2;
    g.VScroll2 = 5;

    Dommerkortvalg k = g;
    k.deltakernavn = true;
    k.Klasse = QStringLiteral("Klasse Fri");
    k.normalPlussRetur = true;
    QTest::newRow("free class, all courts, normal + return")
        << k << false << QList<Medlemskall>{{Medlem::Dommerskjema40, 3, 7, 0}, {Medlem::Dommerskjema40, 13, 17, 1}};
    // Vertical arrows switch the range to the vertical one, 2 to 5 and 12 to 15.
    k.vertikalePiler = true;
    QTest::newRow("vertical arrows") << k << false
                                     << QList<Medlemskall>{{Medlem::Dommerskjema40, 2, 5, 0}, {Medlem::Dommerskjema40, 12, 15, 1}};
    k = g;
    k.deltakernavn = true;
    k.Klasse = QStringLiteral("klasse fri");
    k.returoppsett = true;
    QTest::newRow("class in other case, return setup") << k << false << QList<Medlemskall>{{Medlem::Dommerskjema30, 3, 7, 1}};
    k.vertikalePiler = true;
    QTest::newRow("return setup, vertical arrows") << k << false << QList<Medlemskall>{{Medlem::Dommerskjema30, 2, 5, 0}};
    k.vertikalePiler = false;
    k.alleBaner = false;
    QTest::newRow("names, one court, return setup") << k << false << QList<Medlemskall>{{Medlem::Dommerskjema30_Banevalg, 3, 7, 0}};
    k = g;
    k.Spilleform = QStringLiteral("Individuelt");
    k.alleBaner = false;
    k.returoppsett = true;
    k.normalPlussRetur = true;
    // The only row that asks for the print list to be updated: an individual game on one court
    // with normal plus return; the second call uses the all-courts member.
    QTest::newRow("individual, one court, normal + return")
        << k << true << QList<Medlemskall>{{Medlem::Dommerskjema20_Banevalg, 3, 7, 1}, {Medlem::Dommerskjema20, 13, 17, 1}};
    k = g;
    k.returoppsett = true;
    QTest::newRow("no names, all courts, return setup") << k << false << QList<Medlemskall>{{Medlem::Dommerskjema10, 3, 7, 1}};
    k.alleBaner = false;
    k.normalPlussRetur = true;
    QTest::newRow("no names, one court, normal + return")
        << k << false
        << QList<Medlemskall>{{Medlem::Dommerskjema10_Banevalg, 3, 7, 0}, {Medlem::Dommerskjema10_Banevalg, 13, 17, 1}};
    k = g;
    // With Dommerkort23 set there is a single call on 3 to 7 with option 0, even with normal plus
    // return and return setup set; names and game form choose among the three two-pool members.
    k.Dommerkort23 = true;
    k.normalPlussRetur = true;
    k.returoppsett = true;
    QTest::newRow("two pools: one call") << k << false << QList<Medlemskall>{{Medlem::Dommerskjema1, 3, 7, 0}};
    k.deltakernavn = true;
    QTest::newRow("two pools with names") << k << false << QList<Medlemskall>{{Medlem::Dommerskjema3, 3, 7, 0}};
    k.Spilleform = QStringLiteral("Individuelt");
    QTest::newRow("two pools, individual") << k << false << QList<Medlemskall>{{Medlem::Dommerskjema2, 3, 7, 0}};
}

void TestDommerskjema::kommandoensValg()
{
    QFETCH(Dommerkortvalg, k);
    QFETCH(bool, oppdater);
    QFETCH(QList<Medlemskall>, kall);
    // Only the plan is checked: whether the print list is updated and which members are called
    // with which range and option, without printing.
    const kv::Dommerkortplan p = kv::planleggDommerkort(k);
    QCOMPARE(p.oppdaterKampoppsett, oppdater);
    QCOMPARE(QList<Medlemskall>(p.kall.begin(), p.kall.end()), kall);
}

void TestDommerskjema::kommandoenUtenOppsettEllerKamper()
{
    Fixtur f;
    kv::AppState& s = f.t.state;
    RecordingCanvas canvas;
    // Set to landscape to show whether the command resets it.
    canvas.setOrientation(kv::Orientation::Landscape);
    Dommerkortvalg k = kv::dommerkortvalg(s);
    // With no schedule possible the command returns at once: no message, orientation still
    // landscape, output setting unchanged.
    k.KampoppsettMulig = false;
    s.Utdata = QStringLiteral("Lagre");
    kv::C_Skriv_Dommerkort_Click(s, f.t.messages, canvas, k, f.valg(s.Sprak));
    QVERIFY(f.t.messages.shown.empty());
    QCOMPARE(canvas.orientation(), kv::Orientation::Landscape);
    QCOMPARE(s.Utdata, QStringLiteral("Lagre"));

    k.KampoppsettMulig = true;
    // No matches: an information message in the state's language, portrait orientation, output
    // "Skjerm" and nothing drawn.
    k.AntallKamper = 0;
    kv::C_Skriv_Dommerkort_Click(s, f.t.messages, canvas, k, f.valg(s.Sprak));
    QCOMPARE(f.t.messages.last().title, QStringLiteral("Feil ved utskrift dommerkort"));
    QCOMPARE(f.t.messages.last().text, QString::fromUtf8("Tabellen for kampoppsett inneholder ingen data\n"
                                                         "Fyll tabellen først ved å klikke på : \n"
                                                         "Vis Kampoppsett på skjerm"));
    QCOMPARE(f.t.messages.last().icon, kv::MsgIcon::Information);
    QCOMPARE(canvas.orientation(), kv::Orientation::Portrait);
    QCOMPARE(s.Utdata, QStringLiteral("Skjerm"));
    QVERIFY(canvas.lines().isEmpty());

    // A language that is not Norsk gets the English title.
    s.Sprak = QStringLiteral("Finnish");
    kv::C_Skriv_Dommerkort_Click(s, f.t.messages, canvas, k, f.valg(s.Sprak));
    QCOMPARE(f.t.messages.last().title, QStringLiteral("Error when printing referee card"));
}

// The command's values come from the settings of the current pool.
void TestDommerskjema::kommandoenKallerMedlemmet()
{
    Fixtur f;
    kv::AppState& s = f.t.state;
    kv::ScheduleSettings& inn = s.schedule.Innstillinger;
    inn.Deltakernavn = true;
    inn.Klasse = QStringLiteral("Senior");
    inn.TypeSpill = QStringLiteral("BOCCIA");
    // Court 2 of the settings becomes "Bane B" through the schedule's court names.
    inn.ValgtBane = 2;
    s.AktivTypeSpill = QStringLiteral("BOCCIA");
    const Dommerskjemavalg v = kv::dommerskjemavalg(s);
    QCOMPARE(v.ValgtBane, QStringLiteral("Bane B"));
    Dommerkortvalg k = kv::dommerkortvalg(s);
    // A chosen court means a one-court run.
    QVERIFY(!k.alleBaner);
    RecordingCanvas canvas;
    kv::C_Skriv_Dommerkort_Click(s, f.t.messages, canvas, k, v);
    QVERIFY(f.t.messages.shown.empty());
    // Court B holds matches 2, 4 and the empty slot 999: three pages.
    QCOMPARE(canvas.lines().filter(QRegularExpression(QStringLiteral("^page "))).size(), 3);

}

// The recorder needs no window, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestDommerskjema)
#include "test_dommerskjema.moc"
