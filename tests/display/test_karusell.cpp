// The result displays at work on a tournament of twelve pools: what each page
// shows, the pages turning on a clock the test moves, the carousel toggle
// shared by the display windows, the information texts in turn, and the
// quiet or reported end of a page whose reading fails.

#include "display/ui/visreklame.h"
#include "display/ui/visresultat1.h"
#include "display/ui/visresultat2.h"
#include "display/ui/visresultat3.h"
#include "display/ui/visresultat4.h"
#include "display/ui/visresultatadmin.h"
#include "display/ui/visresultater.h"
#include "support/gui.h"
#include "support/visningsturnering.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

using namespace kv;
using kvtest::Visningsoppsett;

namespace {

void velgAlle(DisplayState& d, int til = 12)
{
    d.VisPuljer = {};
    for (int p = 1; p <= til; ++p)
        d.VisPuljer[std::size_t(p)] = true;
}

// The pools the visible grids show, read from their titles ("…: 7   (…)").
QList<int> viste(const std::array<Visningsgrid*, 6>& grids)
{
    QList<int> p;
    for (const Visningsgrid* g : grids) {
        if (g->isHidden())
            continue;
        const QString t = g->overskrift(1);
        const qsizetype i = t.indexOf(QLatin1String(": "));
        p.append(i < 0 ? -1 : QStringView(t).mid(i + 2).split(QLatin1Char(' ')).first().toInt());
    }
    return p;
}

// Records, at each message, how the watched timer stood.
class TimerMeldinger : public MessageService {
public:
    MsgAnswer show(MsgIcon icon, const QString& tittel, const QString& tekst, MsgButtons) override
    {
        meldinger.append(tekst);
        ikon = icon;
        this->tittel = tittel;
        intervaller.append(timer ? timer->intervall() : -1);
        return MsgAnswer::Ok;
    }
    QStringList meldinger;
    QList<int> intervaller;
    MsgIcon ikon = MsgIcon::Critical;
    QString tittel = QStringLiteral("-");
    Sidetimer* timer = nullptr;
};

} // namespace

class TestKarusell : public QObject {
    Q_OBJECT
private slots:
    void forsteOgAndreSide();
    void sideintervaller_data();
    void sideintervaller();
    void intervallEndresMensKarusellenGar();
    void aktiveringOgBryterMedToVinduer();
    void sideMedFeilSlutterStille();
    void fireVinduetMelderOgVenter();
    void fireVinduetLavOpplosningViserHeleTabellen();
    void treMedResultater();
    void fireMedResultaterTommeRammer();
    void andreSidefyllOgFortlopende();
    void alternativtOppsett();
    void tekster_data();
    void tekster();
    void rotasjon_data();
    void rotasjon();
    void rotasjonUtenDatabase();
};

// With twelve pools and six grids to a page, the first page holds pools 1 to 6 and VisningPosisjon
// already names pool 7, where the next page will begin. After pool 12 it wraps back to 1.
void TestKarusell::forsteOgAndreSide()
{
    Visningsoppsett o;
    AppState& s = o.t.state;
    velgAlle(s.display);
    // AktivPulje and ForrigePulje get values of their own here so that the checks at the end can
    // show that turning pages leaves them alone.
    s.AktivPulje = 4;
    s.ForrigePulje = 8;
    VisResultater* r = o.vinduer->visResultater();
    kvtest::aktiverVindu(*r);
    QCOMPARE(viste(r->MSFlexGrid1), (QList<int>{1, 2, 3, 4, 5, 6}));
    Visningsgrid* g = r->MSFlexGrid1[0];
    QCOMPARE(kvtest::rad(g, 0),
             (QStringList{"Pl", "Lag/Spillere i Pulje : 1   (BOCCIA)", "Kamper", "BallPoeng", "Poeng", ""}));
    // Pool 1 of this fixture has fifteen teams, which gives the same fifteen data rows that the
    // four-pool layout test relies on.
    QCOMPARE(g->datarader(), 15);
    QCOMPARE(kvtest::rad(g, 1), (QStringList{"1", "Øystese", "14", "56-39", "26", ""}));
    QCOMPARE(r->MSFlexGrid1[2]->overskrift(1), QStringLiteral("Lag/Spillere i Pulje : 3   (FOTBALL)"));
    QCOMPARE(s.display.VisningPosisjon, 7);
    QVERIFY(r->Timer1().gaar());
    QCOMPARE(r->Timer1().intervall(), 15000);

    // One whole interval of 15000 ms, the default, turns exactly one page.
    o.klokke.frem(15000);
    QCOMPARE(viste(r->MSFlexGrid1), (QList<int>{7, 8, 9, 10, 11, 12}));
    QCOMPARE(s.display.VisningPosisjon, 1);
    o.klokke.frem(15000);
    QCOMPARE(viste(r->MSFlexGrid1), (QList<int>{1, 2, 3, 4, 5, 6}));
    // Results entered meanwhile appear at the next page.
    s.db().exec(QStringLiteral("UPDATE SerieTabell SET Poeng=99 WHERE Pulje=7 AND Nr=1"));
    o.klokke.frem(15000);
    QCOMPARE(r->MSFlexGrid1[0]->celle(1, 4), QStringLiteral("99"));

    // The display keeps its pages to itself.
    QCOMPARE(s.AktivPulje, 4);
    QCOMPARE(s.ForrigePulje, 8);
}

// The expected time comes from sideintervall itself, so each row checks that the window takes its
// choice from the right place and feeds it through that mapping. The rows pin no values of their
// own.
void TestKarusell::sideintervaller_data()
{
    QTest::addColumn<bool>("fraVisTabell");
    QTest::addColumn<int>("valg");
    QTest::addColumn<int>("ms");
    for (bool t : {false, true})
        for (int v = 1; v <= 4; ++v)
            QTest::addRow("%s %d", t ? "VisTabell" : "admin", v) << t << v << sideintervall(v);
}

// For each row the first page must still be up 1 ms before the interval ends, turn at exactly ms,
// and turn back after one more interval.
void TestKarusell::sideintervaller()
{
    QFETCH(bool, fraVisTabell);
    QFETCH(int, valg);
    QFETCH(int, ms);
    Visningsoppsett o(3);
    DisplayState& d = o.t.state.display;
    velgAlle(d);
    d.ValgFraVisTabell = fraVisTabell;
    // The other window's choice must not count.
    (fraVisTabell ? d.visTabell.intervall : d.admin.intervall) = valg;
    (fraVisTabell ? d.admin.intervall : d.visTabell.intervall) = valg == 1 ? 2 : 1;
    VisResultater* r = o.vinduer->visResultater();
    kvtest::aktiverVindu(*r);
    QCOMPARE(viste(r->MSFlexGrid1).first(), 1);
    o.klokke.frem(ms - 1);
    QCOMPARE(viste(r->MSFlexGrid1).first(), 1);
    o.klokke.frem(1);
    QCOMPARE(viste(r->MSFlexGrid1).first(), 7);
    o.klokke.frem(ms);
    QCOMPARE(viste(r->MSFlexGrid1).first(), 1);
}

void TestKarusell::intervallEndresMensKarusellenGar()
{
    // 5 s chosen, then 30 s while the six-pool display runs: the page due
    // comes after 5 s, every page after it 30 s after the one before.
    Visningsoppsett o(3);
    DisplayState& d = o.t.state.display;
    VisResultat_Admin* a = o.vinduer->visAdmin();
    kvtest::aktiverVindu(*a);
    a->Option[0]->click();
    velgAlle(d);
    a->SSCommand2->click();
    VisResultat3* v = o.vinduer->visResultat3Apent();
    kvtest::aktiverVindu(*v);
    QCOMPARE(v->Timer1().intervall(), 5000);
    kvtest::aktiverVindu(*a);
    // Option[2] switches to 30 s while the tick already due still keeps its 5 s. The checks below
    // show the old delay finishing first and 30000 taking over only from that tick on.
    a->Option[2]->click();
    QCOMPARE(d.VisIntervall, 30000);
    o.klokke.frem(4999);
    QVERIFY(v->MSFlexGrid1[0]->overskrift(1).startsWith(QLatin1String("Pulje : 1 ")));
    o.klokke.frem(1);
    QVERIFY(v->MSFlexGrid1[0]->overskrift(1).startsWith(QLatin1String("Pulje : 7 ")));
    QCOMPARE(v->Timer1().intervall(), 30000);
    o.klokke.frem(29999);
    QVERIFY(v->MSFlexGrid1[0]->overskrift(1).startsWith(QLatin1String("Pulje : 7 ")));
    o.klokke.frem(1);
    QVERIFY(v->MSFlexGrid1[0]->overskrift(1).startsWith(QLatin1String("Pulje : 1 ")));
}

// Two windows share d.VisningTimerAktiv. Activating a window starts its carousel without setting
// the flag. A press on the toggle sets or clears it, and a later activation of any window reads it
// to choose between running and stopped.
void TestKarusell::aktiveringOgBryterMedToVinduer()
{
    Visningsoppsett o(3);
    DisplayState& d = o.t.state.display;
    velgAlle(d);
    VisResultater* a = o.vinduer->visResultater();
    VisResultat3* b = o.vinduer->visResultat3();
    kvtest::aktiverVindu(*a);
    QVERIFY(a->Timer1().gaar());
    QVERIFY(!d.VisningTimerAktiv);
    QCOMPARE(a->SSCommand1->text(), QStringLiteral("Stopp Resultat Karusell"));
    QVERIFY(!a->C_FlerePuljer->isEnabled());

    // The first press after an activation starts again: the carousel keeps running.
    a->SSCommand1->click();
    QVERIFY(a->Timer1().gaar());
    QVERIFY(d.VisningTimerAktiv);

    // The other window's activation finds the flag set: it stops its own carousel.
    kvtest::aktiverVindu(*b);
    QVERIFY(!b->Timer1().gaar());
    QCOMPARE(b->SSCommand1->text(), QStringLiteral("Start Resultat Karusell"));
    QCOMPARE(b->SSCommand1->palette().color(QPalette::ButtonText), QColor(0, 0, 64));
    QVERIFY(b->C_FlerePuljer->isEnabled());
    QVERIFY(!d.VisningTimerAktiv);
    QVERIFY(b->MSFlexGrid1[0]->overskrift(1).startsWith(QLatin1String("Pulje : 1 ")));

    // Stopped, the next-page button shows the next page and sets the timer going.
    b->C_FlerePuljer->click();
    QVERIFY(b->MSFlexGrid1[0]->overskrift(1).startsWith(QLatin1String("Pulje : 7 ")));
    QCOMPARE(b->Timer1().intervall(), 15000);
    QCOMPARE(b->SSCommand1->text(), QStringLiteral("Start Resultat Karusell"));

    // Activated again with the flag clear, it starts.
    kvtest::aktiverVindu(*a);
    kvtest::aktiverVindu(*b);
    QVERIFY(b->Timer1().gaar());
    QCOMPARE(b->SSCommand1->text(), QStringLiteral("Stopp Resultat Karusell"));
    QCOMPARE(b->SSCommand1->palette().color(QPalette::ButtonText), QColor(128, 0, 0));
    // A press and another press stop it; the other window runs on.
    b->SSCommand1->click();
    b->SSCommand1->click();
    QVERIFY(!b->Timer1().gaar());
    QVERIFY(a->Timer1().gaar());
}

void TestKarusell::sideMedFeilSlutterStille()
{
    // A pool without its PuljeData row ends the page at that pool, without a
    // message; the next page begins with it again.
    Visningsoppsett o(3);
    AppState& s = o.t.state;
    velgAlle(s.display);
    s.db().exec(QStringLiteral("DELETE FROM PuljeData WHERE PuljeNr=3"));
    VisResultater* r = o.vinduer->visResultater();
    kvtest::aktiverVindu(*r);
    // Pools 1 and 2 fill their grids. The third grid stays visible but has no pool title, so viste
    // reads -1, and it keeps only its column headings. VisningPosisjon stays at 3, so the failing
    // pool is where the next page starts.
    QCOMPARE(viste(r->MSFlexGrid1), (QList<int>{1, 2, -1}));
    QCOMPARE(r->MSFlexGrid1[2]->overskrift(2), QStringLiteral("Kamper"));
    QCOMPARE(r->MSFlexGrid1[2]->datarader(), 0);
    QCOMPARE(s.display.VisningPosisjon, 3);
    o.klokke.frem(15000);
    // The new page begins with pool 3, fails at once and leaves one titleless grid. The position
    // stays at 3, so every tick retries the same pool while the timer keeps running.
    QCOMPARE(viste(r->MSFlexGrid1), (QList<int>{-1}));
    QCOMPARE(s.display.VisningPosisjon, 3);
    QVERIFY(r->Timer1().gaar());

    // The six-grid window stops at the same pool: three grids are visible, and the third has an
    // empty title with "*" in column 5.
    VisResultat3* v = o.vinduer->visResultat3();
    kvtest::aktiverVindu(*v);
    int synlige = 0;
    for (Visningsgrid* g : v->MSFlexGrid1)
        synlige += !g->isHidden();
    QCOMPARE(synlige, 3);
    QCOMPARE(v->MSFlexGrid1[2]->overskrift(1), QString());
    QCOMPARE(v->MSFlexGrid1[2]->overskrift(5), QStringLiteral("*"));

    // With no tournament open the page stays empty and the carousel runs on.
    s.tournament.close();
    s.Databasefil.clear();
    o.klokke.frem(15000);
    QVERIFY(v->Timer1().gaar());
    QVERIFY(o.t.messages.shown.empty());
}

void TestKarusell::fireVinduetMelderOgVenter()
{
    // The four-pool display reports a page it cannot fill, with its timer
    // waiting while the message is up.
    Visningsoppsett o(3);
    AppState& s = o.t.state;
    velgAlle(s.display, 6);
    s.db().exec(QStringLiteral("DELETE FROM PuljeData WHERE PuljeNr=2"));
    // This window set uses its own TimerMeldinger but shares the test clock, so each message can
    // record the timer's interval at the moment it is shown.
    TimerMeldinger m;
    Visningsvinduer vinduer(s, m, o.klokke, nullptr);
    VisResultat4* v = vinduer.visResultat4();
    m.timer = &v->Timer1();
    kvtest::aktiverVindu(*v);
    // With pools 1 to 6 marked and pool 2 lacking PuljeData, the first page fills panel 1 and
    // stops at pool 2. Text2 is titled for pool 2, Text3 stays empty and the second grid is
    // hidden. The message comes with no icon and no title.
    QCOMPARE(m.meldinger, QStringList{QStringLiteral("Velg: Innlegging Resultater først, prøv deretter på nytt!")});
    QCOMPARE(m.ikon, MsgIcon::None);
    QCOMPARE(m.tittel, QString());
    // An interval of 0 during the message means the timer was halted while it was up.
    QCOMPARE(m.intervaller, QList<int>{0});
    QVERIFY(!v->MSFlexGrid1[0]->isHidden());
    QVERIFY(v->MSFlexGrid1[1]->isHidden());
    QCOMPARE(v->Text2[1]->text(), QStringLiteral("Resultater i Pulje : 2"));
    QCOMPARE(v->Text3[1]->text(), QString());
    QCOMPARE(v->Text3[0]->text(), QStringLiteral("Klasse 1  (BOCCIA)"));
    QCOMPARE(s.display.VisningPosisjon, 2);
    // The first activation's start comes after the page.
    QCOMPARE(v->Timer1().intervall(), 15000);
    // The next tick starts again at pool 2, fails again and reports again. The timer is halted for
    // the message and set back to 15000 afterwards.
    o.klokke.frem(15000);
    QCOMPARE(m.meldinger.size(), 2);
    QCOMPARE(m.intervaller.last(), 0);
    QCOMPARE(v->Timer1().intervall(), 15000);

    // Five pools: four panels, then one with the others hidden.
    s.db().exec(QStringLiteral("INSERT INTO PuljeData (PuljeNr, Klasse, TypeSpill) VALUES (2, 'Klasse 2', 'CURLING')"));
    velgAlle(s.display, 5);
    kvtest::aktiverVindu(*o.vinduer->visResultater());
    kvtest::aktiverVindu(*v);
    for (QFrame* p : v->SSPanel)
        QVERIFY(!p->isHidden());
    // The second page holds pool 5 alone in panel 0, and panels 1 to 3 are hidden.
    o.klokke.frem(15000);
    QVERIFY(!v->SSPanel[0]->isHidden());
    for (int i = 1; i < 4; ++i)
        QVERIFY(v->SSPanel[std::size_t(i)]->isHidden());
    QCOMPARE(v->Text2[0]->text(), QStringLiteral("Resultater i Pulje : 5"));
    QCOMPARE(v->Text1->text(), o.t.state.TurneringNavn);
}

void TestKarusell::fireVinduetLavOpplosningViserHeleTabellen()
{
    // In the 1360 x 768 layout the panels are lower than their grids and the
    // lower panels overlap the upper ones: a pool of fifteen teams still shows
    // its last row inside what is seen of its panel.
    Visningsoppsett o(3);
    AppState& s = o.t.state;
    velgAlle(s.display, 4);
    // fullHd4 false selects the lower-resolution layout that the comment above describes.
    s.display.admin.fullHd4 = false;
    VisResultat4* v = o.vinduer->visResultat4();
    kvtest::aktiverVindu(*v);
    const Visningsgrid* g = v->MSFlexGrid1[0];
    QCOMPARE(g->datarader(), 15);
    const int sist = g->rowCount() - 1;
    // bunn is the bottom edge of the last row, mapped from the grid's viewport into window
    // coordinates.
    const int bunn = g->viewport()->mapTo(v, QPoint(0, g->rowViewportPosition(sist) + g->rowHeight(sist))).y();
    // synlig is whichever comes first: the bottom of panel 0 or the top of panel 2, which overlaps
    // it from below.
    const int synlig = std::min(v->SSPanel[0]->geometry().bottom(), v->SSPanel[2]->geometry().top());
    QVERIFY2(bunn <= synlig, qPrintable(QStringLiteral("%1 > %2").arg(bunn).arg(synlig)));
}

void TestKarusell::treMedResultater()
{
    Visningsoppsett o(40);
    AppState& s = o.t.state;
    velgAlle(s.display, 7);
    VisResultat1* v = o.vinduer->visResultat1();
    kvtest::aktiverVindu(*v);
    // Results 1..34 in the first grid, the rest in the second, the latest first.
    QCOMPARE(v->MSFlexGrid2[0]->datarader(), 34);
    QCOMPARE(v->MSFlexGrid2[1]->datarader(), 6);
    const Row siste = s.db().one(QStringLiteral("SELECT * FROM Resultater WHERE Pulje=1 ORDER BY Nr DESC"));
    QCOMPARE(kvtest::rad(v->MSFlexGrid2[0], 1),
             (QStringList{"1", siste.text(u"HLag"), siste.text(u"BLag"),
                          QStringLiteral("%1-%2").arg(siste.toInt(u"HPoeng")).arg(siste.toInt(u"BPoeng"))}));
    QCOMPARE(v->MSFlexGrid2[1]->celle(1, 0), QStringLiteral("35"));
    QCOMPARE(kvtest::rad(v->MSFlexGrid2[0], 0), (QStringList{"Nr", "Hjemmelag", "Bortelag", "Res."}));
    QCOMPARE(v->Text2[1]->text(), QStringLiteral("Resultater i Pulje : 2"));
    QCOMPARE(v->Text1[2]->text(), QStringLiteral("Kampresultater i Pulje : 3"));
    QCOMPARE(v->MSFlexGrid2[2]->datarader(), 3);
    QCOMPARE(v->Timer1().intervall(), 15000);
    // Seven pools: 1-3, 4-6, then 7 alone.
    o.klokke.frem(15000);
    o.klokke.frem(15000);
    QCOMPARE(v->Text2[0]->text(), QStringLiteral("Resultater i Pulje : 7"));
    QVERIFY(v->Panel[1]->isHidden());
    QVERIFY(v->Panel[2]->isHidden());

    // A last pool without rows titles its panel and shows only headings.
    s.db().exec(QStringLiteral("DELETE FROM SerieTabell WHERE Pulje=5"));
    s.display.VisPuljer = {};
    s.display.VisPuljer[2] = s.display.VisPuljer[5] = true;
    kvtest::aktiverVindu(*o.vinduer->visResultater());
    kvtest::aktiverVindu(*v);
    QVERIFY(!v->Panel[1]->isHidden());
    QCOMPARE(v->MSFlexGrid1[1]->overskrift(1), QStringLiteral("Lag/Spillere i Pulje : 5"));
    QCOMPARE(v->MSFlexGrid1[1]->datarader(), 0);
    QVERIFY(v->Panel[2]->isHidden());
}

void TestKarusell::fireMedResultaterTommeRammer()
{
    Visningsoppsett o(3);
    AppState& s = o.t.state;
    s.display.VisPuljer[1] = s.display.VisPuljer[2] = s.display.VisPuljer[3] = true;
    s.db().exec(QStringLiteral("DELETE FROM SerieTabell WHERE Pulje=3"));
    VisResultat2* v = o.vinduer->visResultat2();
    kvtest::aktiverVindu(*v);
    QCOMPARE(v->Text3[1]->text(), QStringLiteral("Klasse 2  (CURLING)"));
    QCOMPARE(v->MSFlexGrid2[0]->datarader(), 3);
    QCOMPARE(kvtest::rad(v->MSFlexGrid2[0], 0), (QStringList{"Nr", "Hjemmelag", "Bortelag", "Resultat"}));
    // Panel 2 belongs to pool 3, which has no standings rows, and panel 3 has no pool. Both stay
    // visible as empty frames, with the grid and Text1 hidden and Text2 empty.
    for (std::size_t i : {2u, 3u}) {
        QVERIFY(!v->SSPanel[i]->isHidden());
        QVERIFY(v->MSFlexGrid1[i]->isHidden());
        QVERIFY(v->Text1[i]->isHidden());
        QCOMPARE(v->Text2[i]->text(), QString());
    }
    // After pools 1 to 3 the next page would begin again at pool 1.
    QCOMPARE(s.display.VisningPosisjon, 1);
    // Its next page sets the timer going even when the carousel was stopped.
    v->SSCommand1->click();
    v->SSCommand1->click();
    QVERIFY(!v->Timer1().gaar());
    v->C_FlerePuljer->click();
    QCOMPARE(v->Timer1().intervall(), s.display.VisIntervall);
}

void TestKarusell::andreSidefyllOgFortlopende()
{
    Visningsoppsett o(3);
    AppState& s = o.t.state;
    s.Sprak = QStringLiteral("English");
    velgAlle(s.display, 6);
    VisResultat2* v = o.vinduer->visResultat2();
    kvtest::aktiverVindu(*v);
    o.klokke.frem(15000);
    // With six pools and four to a page, the second page holds pools 5 and 6, so panel 2 is
    // hidden.
    QVERIFY(v->SSPanel[2]->isHidden());
    s.display.VisningPosisjon = 1;
    // Calling this fill directly from position 1 leaves panel 2 hidden as it was, while the
    // headings and titles come in English.
    v->Fyll_Seks_Puljer2_UtenPaneler();
    QVERIFY(v->SSPanel[2]->isHidden());
    QCOMPARE(kvtest::rad(v->MSFlexGrid1[0], 0), (QStringList{"PL.", "Player/Team", "Matches", "Score", "Points", ""}));
    QCOMPARE(v->Text2[0]->text(), QStringLiteral("Results in Group : 1"));
    QCOMPARE(v->Text1[0]->text(), QStringLiteral("Matchresults in Group : 1"));
    QCOMPARE(v->Text3[0]->text(), QStringLiteral("Klasse 1"));

    s.Sprak = QStringLiteral("Norsk");
    s.db().exec(QStringLiteral("DELETE FROM SerieTabell WHERE Pulje=2"));
    VisResultater* r = o.vinduer->visResultater();
    // This fill runs through the tournament's pools whatever six are marked, and it skips pool 2,
    // which has no rows. The first call shows 1, 3, 4, 5, 6 and 7. The second goes on at pool 8,
    // and pools 8 to 12 leave grid 5 hidden.
    r->Fyll_Seks_Puljer_Fortlopende();
    QCOMPARE(kvtest::rad(r->MSFlexGrid1[0], 0),
             (QStringList{"PL.", "Pulje : 1  - Klasse: Klasse 1", "Kamper", "Mål", "Poeng", ""}));
    QCOMPARE(r->MSFlexGrid1[1]->overskrift(1), QStringLiteral("Pulje : 3  - Klasse: Klasse 3"));
    r->Fyll_Seks_Puljer_Fortlopende();
    QCOMPARE(r->MSFlexGrid1[0]->overskrift(1), QStringLiteral("Pulje : 8  - Klasse: Klasse 8"));
    QVERIFY(r->MSFlexGrid1[5]->isHidden());
}

void TestKarusell::alternativtOppsett()
{
    Visningsoppsett o(3);
    DisplayState& d = o.t.state.display;
    // With VisningPagar set and pools 1 to 5 chosen as a range, the window opens at a fixed 1213 x
    // 574 instead of maximised. It shows C_OK and turns pages every 65000 ms. C_OK clears
    // VisningPagar.
    d.VisningPagar = true;
    d.VisPuljeValg = 1;
    d.VisTilPulje = 5;
    velgAlle(d, 5);
    VisResultater* r = o.vinduer->visResultater();
    QVERIFY(r->C_OK->isVisibleTo(r));
    QVERIFY(!r->isMaximized());
    QCOMPARE(r->size(), QSize(1213, 574));
    kvtest::aktiverVindu(*r);
    QCOMPARE(r->Timer1().intervall(), 65000);
    r->C_OK->click();
    QVERIFY(!d.VisningPagar);
}

void TestKarusell::tekster_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<QString>("tittel1");
    QTest::addColumn<QString>("puljetittel1");
    QTest::addColumn<QString>("tabelltittel1");
    QTest::addColumn<QString>("tittel4");
    QTest::addColumn<QString>("karusell");
    // Each row lists, for one language, the window titles, the first pool title, the first results
    // title and the carousel button text, all exactly as the windows are expected to show them.
    QTest::newRow("Dansk") << "Dansk"
                           << "Vis Resultater på HD skærm 1920 x 1080"
                           << "Hold/Spillere i Pulje : 1"
                           << "Resultater i Pulje : 1"
                           << "Vis Resultater på Full HD skærm 1920 x 1080"
                           << "Stopp Resultat Karusell";
    QTest::newRow("English") << "English"
                             << "Show Resultats on HD screen 1920 x 1080"
                             << "Teams/Players in group : 1"
                             << "Results in Group : 1"
                             << "Show Results on Full HD skjerm 1920 x 1800"
                             << "Stop Results Carusell";
    // The language name is "Chinese " with its trailing blank, as stored. Its pool title is empty
    // and its table title is "Text2".
    QTest::newRow("Chinese") << "Chinese "
                             << "Vis Resultat på HD skjerm 1920 x 1080"
                             << ""
                             << "Text2"
                             << "Vis Resultater på Skjerm (1360 x 768)"
                             << "Start Resultat Karusell";
}

void TestKarusell::tekster()
{
    QFETCH(QString, sprak);
    QFETCH(QString, tittel1);
    QFETCH(QString, puljetittel1);
    QFETCH(QString, tabelltittel1);
    QFETCH(QString, tittel4);
    QFETCH(QString, karusell);
    Visningsoppsett o(3);
    AppState& s = o.t.state;
    s.Sprak = sprak;
    velgAlle(s.display, 3);
    // Only the Danish row turns fullHd4 on.
    s.display.admin.fullHd4 = sprak == QLatin1String("Dansk");
    VisResultat1* v1 = o.vinduer->visResultat1();
    kvtest::aktiverVindu(*v1);
    QCOMPARE(v1->windowTitle(), tittel1);
    QCOMPARE(v1->MSFlexGrid1[0]->overskrift(1), puljetittel1);
    // The expected text of the third panel is derived from pool 1's title by swapping '1' for '3'.
    // "Resultater i Pulje : 1" becomes "Resultater i Pulje : 3", and "Text2" has no '1' so it
    // stays as it is.
    QCOMPARE(v1->Text2[2]->text(),
             tabelltittel1.isEmpty() ? QString() : tabelltittel1.replace(QLatin1Char('1'), QLatin1Char('3')));
    QCOMPARE(v1->MSFlexGrid1[0]->datarader(), 15);
    VisResultat4* v4 = o.vinduer->visResultat4();
    QCOMPARE(v4->windowTitle(), tittel4);
    VisResultater* r = o.vinduer->visResultater();
    kvtest::aktiverVindu(*r);
    QCOMPARE(r->SSCommand1->text(), karusell);
    if (sprak == QLatin1String("Chinese ")) {
        // Rows under empty headings; the window keeps the tournament's name.
        QCOMPARE(r->windowTitle(), s.TurneringNavn);
        QCOMPARE(kvtest::rad(r->MSFlexGrid1[0], 0), (QStringList{"", "", "", "", "", ""}));
        QCOMPARE(r->MSFlexGrid1[0]->datarader(), 15);
    }
}

void TestKarusell::rotasjon_data()
{
    QTest::addColumn<int>("valg");
    // Memo1 to Memo3 hold the texts in turn. "E" is the editor text set below, shown whenever the
    // memos leave nothing to show.
    QTest::addColumn<QStringList>("memoer"); // "<null>" for Null
    QTest::addColumn<QStringList>("vist");   // at the activation, then after each tick
    const QString n = QStringLiteral("<null>");
    QTest::newRow("three texts, 10 Sek.") << 1 << QStringList{"A", "B", "C"} << QStringList{"A", "B", "C", "A"};
    QTest::newRow("three texts, 20 Sek.") << 2 << QStringList{"A", "B", "C"} << QStringList{"A", "B", "C", "A"};
    QTest::newRow("three texts, 30 Sek.") << 3 << QStringList{"A", "B", "C"} << QStringList{"A", "B", "C", "A"};
    QTest::newRow("three texts, 1 Min.") << 4 << QStringList{"A", "B", "C"} << QStringList{"A", "B", "C", "A"};
    // Blank-only and NULL memos count as empty. The expected lists give, for each case, the exact
    // order in which texts appear.
    QTest::newRow("second empty") << 1 << QStringList{"A", "", "C"} << QStringList{"A", "C", "C", "A"};
    QTest::newRow("first empty, second filled") << 1 << QStringList{" ", "B", n} << QStringList{"E", "B", "B", "B"};
    QTest::newRow("all empty") << 1 << QStringList{"", " ", ""} << QStringList{"E", "E", "E", "E"};
    QTest::newRow("first Null") << 1 << QStringList{n, "B", "C"} << QStringList{"E", "B", "C", "C", "B"};
}

void TestKarusell::rotasjon()
{
    QFETCH(int, valg);
    QFETCH(QStringList, memoer);
    QFETCH(QStringList, vist);
    Visningsoppsett o(3);
    AppState& s = o.t.state;
    // NULL is written as an empty QVariant bound to the placeholder. Each memo column of Versjon
    // gets its own UPDATE.
    for (int i = 0; i < 3; ++i)
        s.db().exec(QStringLiteral("UPDATE Versjon SET Memo%1=?").arg(i + 1),
                    {memoer[i] == QLatin1String("<null>") ? QVariant() : QVariant(memoer[i])});
    s.display.reklameAdmin.intervall = valg;
    s.display.reklameAdmin.tekst = QStringLiteral("E");
    s.display.VisLopendeTekster = true;
    const int ms = s.display.reklameAdmin.intervallMs();
    // Choices 1 to 4 map to 11, 22, 35 and 65 s.
    QCOMPARE(ms, (QList<int>{11000, 22000, 35000, 65000}).at(valg - 1));
    VisReklame* v = o.vinduer->visReklame();
    kvtest::aktiverVindu(*v);
    QStringList faktisk{v->Text4->toPlainText()};
    // Before each tick the text must still be unchanged 1 ms short of the interval. Only the text
    // after the full interval is recorded.
    for (int i = 1; i < vist.size(); ++i) {
        o.klokke.frem(ms - 1);
        QCOMPARE(v->Text4->toPlainText(), faktisk.last());
        o.klokke.frem(1);
        faktisk << v->Text4->toPlainText();
    }
    QCOMPARE(faktisk, vist);
}

void TestKarusell::rotasjonUtenDatabase()
{
    Visningsoppsett o(3);
    AppState& s = o.t.state;
    s.db().exec(QStringLiteral("UPDATE Versjon SET Memo1='A', Memo2='B'"));
    s.display.VisLopendeTekster = true;
    VisReklame* v = o.vinduer->visReklame();
    kvtest::aktiverVindu(*v);
    QCOMPARE(v->Text4->toPlainText(), QStringLiteral("A"));
    s.tournament.close();
    s.Databasefil.clear();
    // With no database the tick keeps "A" on screen and the 11000 ms timer running, and TekstNr
    // moves to 3.
    o.klokke.frem(11000);
    QCOMPARE(v->Text4->toPlainText(), QStringLiteral("A"));
    QCOMPARE(v->Timer1().intervall(), 11000);
    QCOMPARE(v->TekstNr(), 3);
    // Without rotation the editor's text stays and no timer runs.
    s.display.VisLopendeTekster = false;
    kvtest::aktiverVindu(*o.vinduer->visResultater());
    kvtest::aktiverVindu(*v);
    QCOMPARE(v->Text4->toPlainText(), QString());
}

QTEST_MAIN(TestKarusell)
#include "test_karusell.moc"
