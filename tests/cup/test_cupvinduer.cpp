// A cup day driven through the windows, offscreen, answers scripted: cup mode,
// the cup pool data, eight teams typed, the rounds with a refused draw, the
// bronze final, the final table, a rename, cup teams from a two-pool series,
// back to series mode, and intermediate pools. Every window is pictured.

#include "app/appstate.h"
#include "cup/ui/cuplagvinduer.h"
#include "cup/ui/cuptabellvindu.h"
#include "cup/ui/lagvalgvinduer.h"
#include "shell/ui/hovedmeny2.h"
#include "support/fixtures.h"
#include "support/gui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

using namespace kv;
using namespace kvtest;

namespace {

QString kamp(TempTournament& t, int nr, int pulje = 1)
{
    const Row r = t.state.db().one("SELECT * FROM CupTabell WHERE Nr=? AND CupPulje=?", {nr, pulje});
    QString s = r.text(u"HLag") + "-" + r.text(u"BLag");
    if (!r.isNull(u"HPoeng"))
        s += " " + r.value(u"HPoeng").toString() + "-" + r.value(u"BPoeng").toString();
    return s;
}

// Clicks match `rad` of the round shown, types the two scores, presses Enter.
void resultat(CupTabell* w, int rad, const QString& h, const QString& b)
{
    velg(w->MSFlexGrid1, rad, 1);
    skriv(w->Text3, h);
    skriv(w->Text4, b);
    QTest::keyClick(w->Text4, Qt::Key_Return);
}

// Clicks an option or check box on its indicator.
void klikk(QAbstractButton* b)
{
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

} // namespace

class TestCupVinduer : public QObject {
    Q_OBJECT
private slots:
    void enCupdag();
    void lastPaaNyPulje();
    void puljedataForLangKlasse();
    void hentetLagTilEgenCuppulje();
    void tastaturIPlasseringsgriddene();
};

void TestCupVinduer::enCupdag()
{
    TempTournament t(16);
    Database& db = t.state.db();
    db.exec("UPDATE CupPuljeData SET A_Cuplag=8 WHERE PuljeNr=1");
    // A series of two pools of four teams.
    const QStringList serie[2] = {{"Asker", "Bærum", "Moss", "Hol"}, {"Drammen", "Eik", "Fet", "Gol"}};
    for (int p = 0; p < 2; ++p)
        for (int i = 0; i < 4; ++i)
            db.exec("INSERT INTO SerieTabell (Pulje, Nr, Lag, Poeng, HPoeng, BPoeng) VALUES (?, ?, ?, ?, 0, 0)",
                    {p + 1, i + 1, serie[p][i], 9 - 3 * i});
    t.state.konfig.cupspill = true;
    Hovedmeny2 h(t.state, t.messages);
    vis(h);
    h.turneringApnet();
    h.resize(1200, 800);

    // Cup mode.
    h.kommando("Cupspill")->trigger();
    QVERIFY(t.state.Cupmodus);
    QCOMPARE(h.combo1()->currentText(), QString("CupPulje:  1"));
    QVERIFY(h.kommando("HentCupLag")->isVisible());

    // The cup pool data.
    h.kommando("Cup_PuljeData")->trigger();
    auto* data = h.finnVindu<CupPuljeData>();
    QVERIFY(data);
    QCOMPARE(data->windowTitle(), QString("Puljedata Cup -  Pulje: 1"));
    QCOMPARE(data->T_AntallCuplag->text(), QString("8"));
    QCOMPARE(data->C_BronseFinale->currentText(), QString("Normal"));
    skriv(data->T_CupKlasse, "Senior");
    velg(data->C_TypeCupspill, "BOCCIA");
    velg(data->C_BronseFinale, "Enkel");
    bilde(*data, "CupPuljeData");
    // The arrows step the cup pool and reload the window while it is the active one.
    h.kommando("HPil")->trigger();
    QCOMPARE(t.state.AktivCupPulje, 2);
    QCOMPARE(data->windowTitle(), QString("Puljedata Cup -  Pulje: 2"));
    QCOMPARE(data->T_CupKlasse->text(), QString());
    h.kommando("VPIL")->trigger();
    QCOMPARE(data->windowTitle(), QString("Puljedata Cup -  Pulje: 1"));
    skriv(data->T_CupKlasse, "Senior");
    velg(data->C_BronseFinale, "Enkel");
    QTest::mouseClick(data->C_Ferdig, Qt::LeftButton);
    QTRY_VERIFY(!h.finnVindu<CupPuljeData>());
    QCOMPARE(db.one("SELECT * FROM CupPuljeData WHERE PuljeNr=1").text(u"CupKlasse"), QString("Senior"));
    QCOMPARE(db.scalar("SELECT Int1 FROM CupPuljeData WHERE PuljeNr=1").toInt(), 2);
    QVERIFY(!t.state.CupPuljeDataApen);

    // Eight teams typed; the eighth draws the quarter-finals.
    h.kommando("TdataInnleggingLag")->trigger();
    auto* lag = h.finnVindu<DefCupLag>();
    QVERIFY(lag);
    const QStringList navn{"Alfa", "Beta", "O'Neill", "Delta", "Eko", "Foxtrot", "Golf", "Hotell"};
    for (const QString& n : navn.mid(0, 7))
        skrivOgEnter(lag->NyttLag, n);
    skrivOgEnter(lag->NyttLag, "beta");
    QCOMPARE(t.messages.last().text, QString("Dette laget finnes allerede, velg et annet navn!!"));
    QCOMPARE(tekster(lag->List1).last(), QString("7   Golf"));
    bilde(*lag, "DefCupLag");
    skrivOgEnter(lag->NyttLag, navn[7]);
    // The draw shows the cup table, whose activation closes the team entry.
    QTRY_VERIFY(h.finnVindu<CupTabell>() || kamp(t, 28) == "Golf-Hotell");
    QCOMPARE(kamp(t, 25), QString("Alfa-Beta"));
    QCOMPARE(kamp(t, 26), QString("O'Neill-Delta"));
    QCOMPARE(kamp(t, 28), QString("Golf-Hotell"));

    // The rounds.
    h.kommando("Cup_Res")->trigger();
    auto* cup = h.finnVindu<CupTabell>();
    QVERIFY(cup);
    QTRY_VERIFY(!h.finnVindu<DefCupLag>());
    QVERIFY(cup->Option[3]->isChecked());
    QVERIFY(!cup->Option[2]->isEnabled());
    QCOMPARE(cup->Frame1->title(), QString("Cup Tabell : 4-delsfinale"));
    QCOMPARE(cup->MSFlexGrid1->rowCount(), 4);
    QCOMPARE(rad(cup->MSFlexGrid1, 1), (QStringList{"2", "O'Neill", "Delta", "", ""}));
    t.messages.clear();
    resultat(cup, 0, "2", "2");
    QCOMPARE(t.messages.last().text, QString::fromUtf8("Uavgjort resultat IKKE tillatt\n Klikk 'OK' og prøv igjen"));
    QCOMPARE(kamp(t, 25), QString("Alfa-Beta"));
    QCOMPARE(cup->Text1->text(), QString("Alfa")); // the entry stays for a correction
    // A score that is no number is refused and stores nothing.
    for (const QString& feil : {QString("abc"), QString(), QString(400, QLatin1Char('7'))}) {
        t.messages.clear();
        resultat(cup, 0, "3", feil);
        QCOMPARE(t.messages.texts(), QStringList{QString::fromUtf8("Resultatet må være et tall fra 0 til 32767!")});
        QCOMPARE(kamp(t, 25), QString("Alfa-Beta"));
        QCOMPARE(cup->Text4->text(), feil);
    }
    bilde(*cup, "CupTabell-avvist-poengsum");
    resultat(cup, 0, "3", "1");
    resultat(cup, 1, "1", "4");
    resultat(cup, 2, "2", "0");
    resultat(cup, 3, "0", "1");
    QCOMPARE(kamp(t, 26), QString("O'Neill-Delta 1-4"));
    QCOMPARE(rad(cup->MSFlexGrid1, 1), (QStringList{"2", "O'Neill", "Delta", "1", "4"}));
    QCOMPARE(cup->Text1->text(), QString());
    bilde(*cup, "CupTabell-runde");

    klikk(cup->Option[4]);
    QCOMPARE(kamp(t, 29), QString("Alfa-Delta"));
    QCOMPARE(kamp(t, 30), QString("Eko-Hotell"));
    resultat(cup, 0, "3", "1");
    resultat(cup, 1, "0", "2");
    klikk(cup->Option[5]);
    QCOMPARE(kamp(t, 31), QString("Alfa-Hotell"));
    QCOMPARE(t.state.cup.CupRunde, 5);
    QVERIFY(!t.state.cup.Bronsefinale);
    resultat(cup, 0, "1", "2");
    // The bronze final.
    QVERIFY(!cup->Option[6]->isVisible());
    klikk(cup->Check1);
    QVERIFY(cup->Option[6]->isVisible());
    klikk(cup->Option[6]);
    QCOMPARE(kamp(t, 32), QString("Delta-Eko"));
    QVERIFY(t.state.cup.Bronsefinale);
    QCOMPARE(t.state.cup.CupRunde, 6);
    resultat(cup, 0, "1", "2");

    // The final table: "Enkel" swaps only places 3 and 4.
    QTest::mouseClick(cup->C_Sluttabell, Qt::LeftButton);
    QVERIFY(cup->MSFlexGrid2->isVisible());
    QVERIFY(!cup->Frame4->isEnabled());
    QVERIFY(t.state.cup.Sluttabellvisning);
    QCOMPARE(cup->Frame1->title(), QString("Cup Spill : Slutt-resultater"));
    QStringList plasser;
    for (int r = 0; r < cup->MSFlexGrid2->rowCount(); ++r)
        plasser.append(rad(cup->MSFlexGrid2, r).mid(0, 2).join(" "));
    QCOMPARE(plasser, (QStringList{"1 Hotell", "2 Alfa", "3 Eko", "4 Delta", "5 Golf", "6 Beta", "7 Foxtrot",
                                   "8 O'Neill"}));
    bilde(*cup, "CupTabell-sluttabell");

    // Renaming a team across its rounds; the cup table closes.
    h.kommando("EndringTurneringsdata")->trigger();
    auto* endring = h.finnVindu<Cup_Endringer>();
    QVERIFY(endring);
    QVERIFY(!h.finnVindu<CupTabell>());
    velg(endring->List1, "Delta");
    QCOMPARE(endring->Text1->text(), QString("Delta"));
    skriv(endring->Text1, "alfa");
    QTest::keyClick(endring->Text1, Qt::Key_Return);
    QCOMPARE(t.messages.last().text, QString("Dette laget finnes allerede, velg et annet navn!!"));
    skriv(endring->Text1, " Dalen ");
    QTest::keyClick(endring->Text1, Qt::Key_Return);
    QCOMPARE(kamp(t, 26), QString("O'Neill-Dalen 1-4"));
    QCOMPARE(kamp(t, 29), QString("Alfa-Dalen 3-1"));
    QCOMPARE(kamp(t, 32), QString("Dalen-Eko 1-2"));
    QVERIFY(tekster(endring->List1).contains("Dalen"));
    bilde(*endring, "Cup_Endringer");
    QTest::mouseClick(endring->C_Ferdig, Qt::LeftButton);
    QTRY_VERIFY(!h.finnVindu<Cup_Endringer>());

    // Cup teams from the two-pool series: the results go, after a question.
    t.messages.clear();
    h.kommando("HentCupLag")->trigger();
    QCOMPARE(t.messages.last().text, QString::fromUtf8("Det finnes allerede Cuplag innlagt!\nØnsker du å beholde disse?"));
    auto* hent = h.finnVindu<HCupLag>();
    QVERIFY(hent);
    QCOMPARE(hent->Grid2->rowCount(), 4);
    QCOMPARE(rad(hent->Grid2, 2), (QStringList{"", "2", "Drammen"}));
    QCOMPARE(hent->Label3->text(), QString("Antall lag : 4"));
    // Positions typed and sorted: the pool winners meet the runners-up.
    const QString pos[4] = {"1", "3", "2", "4"};
    for (int r = 0; r < 4; ++r) {
        velg(hent->Grid2, r, 0);
        QTest::keyClicks(hent->Grid2, pos[r]);
    }
    QTest::mouseClick(hent->C_SorterLag, Qt::LeftButton);
    QCOMPARE(rad(hent->Grid2, 1), (QStringList{"2", "2", "Drammen"}));
    // A team dragged from the standings of the pool the window shows, which
    // is its own: the current series pool stays.
    hent->UpDown1->stepUp();
    QCOMPARE(hent->Puljenr->text(), QString("Pulje : 2"));
    QCOMPARE(t.state.AktivPulje, 1);
    velg(hent->Grid1, 3, 1);
    velg(hent->Grid2, 1, 2);
    hent->slipp();
    QCOMPARE(rad(hent->Grid2, 1), (QStringList{"", "2", "Gol"}));
    QCOMPARE(hent->Grid2->rowCount(), 5);
    hent->slipp();
    QCOMPARE(t.messages.last().text, QString::fromUtf8("Gol\nfinnes allerede i puljen.\nVelg et annet lag!"));
    velg(hent->Grid2, 1, 2);
    QTest::keyClick(hent->Grid2, Qt::Key_Delete);
    QCOMPARE(hent->Grid2->rowCount(), 4);
    QCOMPARE(hent->Label3->text(), QString("Antall lag : 4"));
    bilde(*hent, "HCupLag");
    t.messages.answer(MsgAnswer::Ok);
    QTest::mouseClick(hent->C_LagreCupLag, Qt::LeftButton);
    QCOMPARE(t.messages.last().text, QString(" Obs, alle resultater for denne puljen vil bli nullet ut!"));
    QCOMPARE(kamp(t, 29), QString("Asker-Drammen"));
    QCOMPARE(kamp(t, 30), QString("Bærum-Eik"));
    QCOMPARE(kamp(t, 26), QString("-"));
    QCOMPARE(t.state.AntallCuplag, 4);
    const int vist = int(t.messages.shown.size());
    QTest::mouseClick(hent->C_Ferdig, Qt::LeftButton);
    QTRY_VERIFY(!h.finnVindu<HCupLag>());
    QCOMPARE(int(t.messages.shown.size()), vist); // saved: no closing question

    // Back to series mode.
    h.kommando("ReturSeriespill")->trigger();
    QVERIFY(!t.state.Cupmodus);
    QCOMPARE(h.combo1()->currentText(), QString("Puljenr. 1"));
    QVERIFY(!h.kommando("HentCupLag")->isVisible());

    // Intermediate pools from pools 1 and 2 into pool 15.
    h.kommando("Mellom_Spill")->trigger();
    auto* valg = h.finnVindu<ValgMellomSpill>();
    QVERIFY(valg);
    bilde(*valg, "ValgMellomSpill");
    QTest::mouseClick(valg->C_StartSpill, Qt::LeftButton);
    auto* ms = h.finnVindu<MellomSpill>();
    QVERIFY(ms);
    QCOMPARE(ms->C_Oppfrisk->text(), QString("Fyll i Mellomspill fra valgte Grunnspill puljer"));
    skriv(ms->T_PuljerGSpill, "1,2,");
    QTest::mouseClick(ms->C_Oppfrisk, Qt::LeftButton);
    QCOMPARE(ms->T_PuljerGSpill->text(), QString("1,2"));
    QCOMPARE(ms->Grid2->rowCount(), 4);
    QCOMPARE(ms->Puljenr->text(), QString("Pulje : 1"));
    for (int r = 0; r < 4; ++r) {
        velg(ms->Grid2, r, 0);
        QTest::keyClicks(ms->Grid2, "15");
    }
    klikk(ms->O_Lagnr);
    velg(ms->Grid2, 3, 0);
    QTest::keyClicks(ms->Grid2, "1");
    bilde(*ms, "MellomSpill");
    QTest::mouseClick(ms->C_LagreMspill, Qt::LeftButton);
    QCOMPARE(ms->T_PuljerMSpill->text(), QString("15"));
    QCOMPARE(db.scalar("SELECT group_concat(Nr || ':' || Lag) FROM (SELECT * FROM SerieTabell WHERE Pulje=15 "
                       "ORDER BY rowid)")
                 .toString(),
             QString::fromUtf8("1:Eik,2:Asker,3:Bærum,4:Drammen"));
    bilde(h, "Hovedmeny2-mellomspill");
}

// The cup table made anew on another cup pool chooses the round the schedule
// was last built for, and moves winners on by the size of the pool it shows,
// not by the size of the pool left.
void TestCupVinduer::lastPaaNyPulje()
{
    TempTournament t;
    Database& db = t.state.db();
    db.exec("UPDATE CupPuljeData SET A_Cuplag=8 WHERE PuljeNr=1");
    db.exec("UPDATE CupPuljeData SET A_Cuplag=4 WHERE PuljeNr=2");
    db.exec("UPDATE CupTabell SET HLag='A', BLag='B', HPoeng=3, BPoeng=1, XFinale=4 WHERE Nr=29 AND CupPulje=2");
    db.exec("UPDATE CupTabell SET HLag='C', BLag='D', HPoeng=0, BPoeng=2, XFinale=4 WHERE Nr=30 AND CupPulje=2");
    // The semi-finals of the cup of 8 in pool 1 were chosen last.
    t.state.AntallCuplag = 8;
    t.state.cup.CupRunde = 4;
    t.state.AktivCupPulje = 2;
    CupTabell w(t.state, t.messages);
    QCOMPARE(kamp(t, 29, 2), QString("A-B 3-1"));
    QCOMPARE(kamp(t, 30, 2), QString("C-D 0-2"));
    QVERIFY(w.Option[4]->isChecked());
}

// "Ferdig" with a class over 50 characters: refused, nothing stored, and the
// window stays open with what was typed.
void TestCupVinduer::puljedataForLangKlasse()
{
    TempTournament t;
    CupPuljeData w(t.state, t.messages);
    vis(w);
    skriv(w.T_CupKlasse, QString(51, u'K'));
    QTest::mouseClick(w.C_Ferdig, Qt::LeftButton);
    QCOMPARE(t.messages.last().text, QString::fromUtf8("Navnet kan ikke være lengre enn 50 tegn!"));
    QVERIFY(t.state.db().one("SELECT * FROM CupPuljeData WHERE PuljeNr=1").text(u"CupKlasse").isEmpty());
    QVERIFY(w.isVisible());
    QCOMPARE(w.T_CupKlasse->text(), QString(51, u'K'));
}

// The cup teams fetched for cup pool 1 are saved into cup pool 1 when the
// large tool bar's arrow steps on and the cup table's activation closes the
// window with its question answered Yes.
void TestCupVinduer::hentetLagTilEgenCuppulje()
{
    TempTournament t;
    Database& db = t.state.db();
    for (int p = 1; p <= 2; ++p)
        for (int i = 1; i <= 2; ++i)
            db.exec("INSERT INTO SerieTabell (Pulje, Nr, Lag, Poeng, HPoeng, BPoeng) VALUES (?, ?, ?, ?, 0, 0)",
                    {p, i, QString("P%1L%2").arg(p).arg(i), 3 - i});
    t.state.konfig.cupspill = true;
    Hovedmeny2 h(t.state, t.messages);
    vis(h);
    h.turneringApnet();
    h.kommando("Cupspill")->trigger();
    h.kommando("HentCupLag")->trigger();
    QVERIFY(h.finnVindu<HCupLag>());
    QCOMPARE(h.finnVindu<HCupLag>()->Grid2->rowCount(), 4);
    t.messages.answer(MsgAnswer::Yes);
    h.kommando("G_HPIL")->trigger();
    QCOMPARE(t.state.AktivCupPulje, 2);
    QTRY_VERIFY(!h.finnVindu<HCupLag>());
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM CupLag WHERE CupPulje=1").toInt(), 4);
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM CupLag WHERE CupPulje=2").toInt(), 0);
    QCOMPARE(db.scalar("SELECT HLag FROM CupTabell WHERE Nr=29 AND CupPulje=1").toString(), QString("P1L1"));
}

// In the grids where positions are typed, Tab moves on to the next control
// and leaves a typed number as it is, and the arrow keys move from row to row.
void TestCupVinduer::tastaturIPlasseringsgriddene()
{
    TempTournament t(2);
    Database& db = t.state.db();
    for (int p = 1; p <= 2; ++p)
        for (int i = 1; i <= 4; ++i)
            db.exec("INSERT INTO SerieTabell (Pulje, Nr, Lag, Poeng, HPoeng, BPoeng) VALUES (?, ?, ?, ?, 0, 0)",
                    {p, i, QString("P%1L%2").arg(p).arg(i), 9 - 3 * i});
    t.state.konfig.cupspill = true;
    Hovedmeny2 h(t.state, t.messages);
    vis(h);
    h.turneringApnet();
    h.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&h));
    auto tast = [](QTableWidget* g) {
        QCOMPARE(g->rowCount(), 4);
        velg(g, 0, 0);
        g->setFocus();
        QTest::keyClicks(g, "12");
        QTest::keyClick(g, Qt::Key_Down);
        QCOMPARE(g->currentRow(), 1);
        QTest::keyClick(g, Qt::Key_Up);
        QTest::keyClick(g, Qt::Key_Tab);
        QVERIFY(!g->hasFocus());
        QCOMPARE(rad(g, 0).value(0), QString("12"));
    };

    h.kommando("Mellom_Spill")->trigger();
    QTest::mouseClick(h.finnVindu<ValgMellomSpill>()->C_StartSpill, Qt::LeftButton);
    auto* ms = h.finnVindu<MellomSpill>();
    QVERIFY(ms);
    skriv(ms->T_PuljerGSpill, "1,2");
    QTest::mouseClick(ms->C_Oppfrisk, Qt::LeftButton);
    QVERIFY2(ms->Grid2->rowCount() == 4, qPrintable(t.messages.texts().join('|')));
    tast(ms->Grid2);
    if (QTest::currentTestFailed())
        return;
    QTest::mouseClick(ms->C_Avslutt, Qt::LeftButton);
    QTRY_VERIFY(!h.finnVindu<MellomSpill>());

    h.kommando("Cupspill")->trigger();
    h.kommando("HentCupLag")->trigger();
    auto* hent = h.finnVindu<HCupLag>();
    QVERIFY(hent);
    tast(hent->Grid2);
}

QTEST_MAIN(TestCupVinduer)
#include "test_cupvinduer.moc"
