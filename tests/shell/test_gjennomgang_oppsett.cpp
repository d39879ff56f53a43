// A pool from its teams to its printed match order, through the main window
// only: a new tournament of one Boccia pool of six teams, a team renamed in
// the change window, the schedule on two courts listed and checked for
// collisions, the game plan, the match order and the referee sheets printed
// to PDF files, two results, then a cup of four teams drawn, its semi-finals
// played and the final reached, and back to series play.

#include "cup/ui/cuplagvinduer.h"
#include "cup/ui/cuptabellvindu.h"
#include "entry/ui/deflag.h"
#include "entry/ui/endring.h"
#include "entry/ui/nydbase.h"
#include "entry/ui/tdata.h"
#include "referees/ui/dommer.h"
#include "app/filenames.h"
#include "schedule/ui/frmkampoppsett.h"
#include "shell/innstillinger.h"
#include "shell/oppstart.h"
#include "shell/ui/hovedmeny2.h"
#include "standings/ui/frmserietabell.h"
#include "support/fixtures.h"
#include "support/gui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace kv;
using kvtest::aktiver;
using kvtest::naarModal;
using kvtest::rad;
using kvtest::ScriptedMessages;
using kvtest::skriv;
using kvtest::skrivOgEnter;
using kvtest::tekster;
using kvtest::velg;

namespace {

// The page count pdfinfo reads from a PDF file; -1 when it cannot tell.
int pdfSider(const QString& fil)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {fil});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return -1;
    const auto m = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
                       .match(QString::fromLatin1(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The text of a PDF file, by pdftotext; empty when it cannot run.
QString pdfTekst(const QString& fil)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {fil, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The standings as "team matches", one row a line.
QStringList standings(const QTableWidget* g)
{
    QStringList out;
    for (int r = 1; r < g->rowCount(); ++r) {
        const QStringList celler = rad(g, r).mid(1, 2);
        out.append(celler.at(0).trimmed() + QLatin1Char(' ') + celler.at(1).trimmed());
    }
    return out;
}

QString meldinger(const ScriptedMessages& m) { return m.texts().join(QLatin1Char('\n')); }

} // namespace

class TestGjennomgangOppsett : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void fromTeamsToCup();

private:
    QTemporaryDir m_hjem;
};

void TestGjennomgangOppsett::initTestCase()
{
    QVERIFY(m_hjem.isValid());
    kvtest::brukEgetHjem(m_hjem);
}

void TestGjennomgangOppsett::fromTeamsToCup()
{
    const QString data = dataMappe();
    QVERIFY2(data.startsWith(m_hjem.path()), qPrintable(data));
    AppState state;
    state.dataFolder = data;
    state.today = [] { return QDate(2026, 12, 12); };
    settStartverdier(state);
    lesSprakVedOppstart(state, innstillingsfilSti());
    ScriptedMessages msg;
    auto h = std::make_unique<Hovedmeny2>(state, msg);
    h->resize(1280, 900);
    h->show();
    aktiver(*h);

    // 1. A new tournament of one pool of six Boccia teams.
    msg.answer(MsgAnswer::Ok);
    naarModal<NyDBase>([&](NyDBase* d) {
        QTest::keyClicks(d->MaskedEdit1, QStringLiteral("Oppsettdagen"));
        QTest::mouseClick(d->C_Ferdig, Qt::LeftButton);
    });
    h->kommando("FilNyTurnering")->trigger();
    QVERIFY(QFile::exists(QDir(data).filePath(QStringLiteral("Oppsettdagen.bcd"))));
    aktiver(*h);
    auto* tdata = h->finnVindu<Tdata>();
    QVERIFY(tdata);
    tdata->T_A_Puljer->setFocus();
    tdata->T_A_Puljer->selectAll();
    QTest::keyClicks(tdata->T_A_Puljer, QStringLiteral("1"));
    QTest::mouseClick(tdata->Command1, Qt::LeftButton);
    QTRY_VERIFY(!h->finnVindu<Tdata>());

    h->kommando("TdataInnleggingLag")->trigger();
    auto* lag = h->finnVindu<DefLag>();
    QVERIFY(lag);
    for (const char* l : {"Alfa", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot"})
        skrivOgEnter(lag->NyttLag, QString::fromUtf8(l));
    lag->T_TypeSpill->setFocus();
    lag->T_TypeSpill->lineEdit()->selectAll();
    QTest::keyClicks(lag->T_TypeSpill->lineEdit(), QStringLiteral("BOCCIA"));
    lag->Combo1->setFocus();
    lag->Combo1->lineEdit()->selectAll();
    QTest::keyClicks(lag->Combo1->lineEdit(), QStringLiteral("Senior"));
    QTest::mouseClick(lag->C_LagrePuljedata, Qt::LeftButton);
    msg.clear();

    // 2. Bravo renamed Bøler in the change window.
    h->kommando("EndringTurneringsdata")->trigger();
    auto* endring = h->finnVindu<Endring>();
    QVERIFY(endring);
    QCOMPARE(tekster(endring->List1), (QStringList{"Alfa", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot"}));
    endring->Option1->click();
    velg(endring->List1, QStringLiteral("Bravo"));
    QCOMPARE(endring->Text1->text(), QStringLiteral("Bravo"));
    skriv(endring->Text1, QString::fromUtf8("Bøler"));
    endring->C_Endring->click();
    const QStringList lagene{"Alfa", QString::fromUtf8("Bøler"), "Charlie", "Delta", "Echo", "Foxtrot"};
    QCOMPARE(tekster(endring->List1), lagene);
    QVERIFY2(msg.shown.empty(), qPrintable(meldinger(msg)));
    QTest::mouseClick(endring->C_Ferdig, Qt::LeftButton);
    QTRY_VERIFY(!h->finnVindu<Endring>());

    // 3. The schedule on two courts: every pair of teams meets once in the listing.
    h->kommando("VisKampOppsett")->trigger();
    auto* oppsett = h->finnVindu<frmKampOppsett>();
    QVERIFY(oppsett);
    skriv(oppsett->Bane, QStringLiteral("1,2"));
    QCOMPARE(oppsett->SSCommand1->text(), QStringLiteral("Vis Kampoppsett"));
    oppsett->SSCommand1->click();
    QVERIFY2(msg.shown.empty(), qPrintable(meldinger(msg)));
    QCOMPARE(oppsett->Oppsettdata->text(), QStringLiteral("Pulje :  1,    Antall lag :  6,   Antall kamper :  15"));
    const QStringList linjer = tekster(oppsett->List1);
    QCOMPARE(linjer.filter(QRegularExpression(QStringLiteral("^Bane: [12]$"))).size(), 2);
    const QStringList kamper = linjer.filter(QRegularExpression(QStringLiteral("^\\s*\\d+ ")));
    QCOMPARE(kamper.size(), 15);
    for (int a = 0; a < lagene.size(); ++a) {
        for (int b = a + 1; b < lagene.size(); ++b) {
            const auto begge = [&](const QString& l) { return l.contains(lagene[a]) && l.contains(lagene[b]); };
            QVERIFY2(std::count_if(kamper.begin(), kamper.end(), begge) == 1, qPrintable(lagene[a] + "-" + lagene[b]));
        }
    }
    kvtest::bilde(*h, QStringLiteral("01-kampoppsett"));

    // 4. No collision in the computed schedule.
    oppsett->SSCommand4->click();
    QCOMPARE(msg.last().title, QStringLiteral("Kampkollisjoner=OK"));
    QCOMPARE(msg.last().text, QStringLiteral("Det ble ikke funnet kampkollisjoner!"));
    QCOMPARE(int(msg.shown.size()), 1);
    msg.clear();

    // 5. The game plan: each team, its five matches, an empty line.
    oppsett->SSTab2->setCurrentIndex(5);
    const QStringList plan = tekster(oppsett->List3);
    QCOMPARE(plan.size(), 6 * 7);
    QVERIFY2(plan.at(1).contains(QStringLiteral("Alfa")), qPrintable(plan.at(1)));

    // 6. The match order and the referee sheets printed to PDF files.
    const QString rekkefolge = QDir(data).filePath(QStringLiteral("kamprekkefolge.pdf"));
    h->skriver().setOutputFormat(QPrinter::PdfFormat);
    h->skriver().setOutputFileName(rekkefolge);
    oppsett->SSTab2->setCurrentIndex(2);
    oppsett->C_OK->click();
    QVERIFY2(msg.shown.empty(), qPrintable(meldinger(msg)));
    QVERIFY(QFile::exists(rekkefolge));
    QCOMPARE(pdfSider(rekkefolge), 1);
    const QString orden = pdfTekst(rekkefolge);
    QVERIFY2(orden.contains(QString::fromUtf8("Bøler")) && !orden.contains(QStringLiteral("Bravo")), qPrintable(orden));

    const QString dommerkort = QDir(data).filePath(QStringLiteral("dommerkort.pdf"));
    h->skriver().setOutputFileName(dommerkort);
    oppsett->SSTab2->setCurrentIndex(1);
    oppsett->C_Allekamper->click();
    oppsett->HScroll1->setValue(1);
    oppsett->C_Skriv_Dommerkort->click();
    QVERIFY2(msg.shown.empty(), qPrintable(meldinger(msg)));
    QVERIFY(QFile::exists(dommerkort));
    QCOMPARE(pdfSider(dommerkort), 15); // one sheet a match
    QCOMPARE(pdfTekst(dommerkort).count(QString::fromUtf8("Bøler")), 5);
    oppsett->C_Avbryt->click();
    QTRY_VERIFY(!h->finnVindu<frmKampOppsett>());

    // 7. A referee registered, two results with her; the standings count them.
    h->kommando("Dommere")->trigger();
    auto* dommer = h->finnVindu<Dommer>();
    QVERIFY(dommer);
    skriv(dommer->Text4, QStringLiteral("801"));
    skriv(dommer->Text1, QStringLiteral("Kari"));
    skriv(dommer->Text2, QStringLiteral("Li"));
    dommer->SSCheck1->setChecked(true);
    dommer->SSCommand2->click();
    QVERIFY2(msg.shown.empty(), qPrintable(meldinger(msg)));
    h->kommando("G_Res")->trigger();
    auto* res = h->finnVindu<frmSerieTabell>();
    QVERIFY(res);
    auto kamp = [&](const QString& a, const QString& b, const char* pa, const char* pb) {
        res->Option1->setChecked(true);
        velg(res->List1, a);
        velg(res->List1, b);
        res->Text3->setText(QString::fromLatin1(pa));
        res->Text4->setText(QString::fromLatin1(pb));
        velg(res->MSFlexGrid3, 1);
        QTest::mouseClick(res->C_Resultat, Qt::LeftButton);
    };
    kamp(QStringLiteral("Alfa"), QString::fromUtf8("Bøler"), "5", "3");
    kamp(QStringLiteral("Charlie"), QStringLiteral("Delta"), "2", "6");
    QVERIFY2(msg.shown.empty(), qPrintable(meldinger(msg)));
    const QStringList tabell = standings(res->MSFlexGrid1);
    QCOMPARE(tabell.mid(0, 2), (QStringList{"Delta 1", "Alfa 1"}));
    QVERIFY(tabell.contains(QString::fromUtf8("Bøler 1")));
    QCOMPARE(tabell.size(), 6);
    kvtest::bilde(*h, QStringLiteral("02-resultater"));

    // 8. A cup of four teams: the size set, the teams typed, the draw.
    h->kommando("Cupspill")->trigger();
    QVERIFY(h->kommando("ReturSeriespill")->isVisible());
    h->kommando("TdataGrunndata")->trigger();
    tdata = h->finnVindu<Tdata>();
    QVERIFY(tdata);
    QVERIFY(tdata->T_A_Cuplag->isVisible());
    skriv(tdata->T_A_Cuplag, QStringLiteral("4"));
    QTest::mouseClick(tdata->Command1, Qt::LeftButton);
    QTRY_VERIFY(!h->finnVindu<Tdata>());
    QVERIFY2(msg.shown.empty(), qPrintable(meldinger(msg)));
    h->kommando("TdataInnleggingLag")->trigger();
    auto* cuplag = h->finnVindu<DefCupLag>();
    QVERIFY(cuplag);
    for (const char* l : {"Nord", "Syd", "Vest", "Ost"})
        skrivOgEnter(cuplag->NyttLag, QString::fromUtf8(l));
    QVERIFY2(msg.shown.empty(), qPrintable(meldinger(msg)));

    // 9. The semi-finals played; the winners meet in the final.
    h->kommando("Cup_Res")->trigger();
    auto* cup = h->finnVindu<CupTabell>();
    QVERIFY(cup);
    // The cup table stands wholly inside the work area, beside the team entry.
    const QRect ramme = cup->parentWidget()->geometry();
    QVERIFY2(QRect(QPoint(0, 0), h->mdiArea()->viewport()->size()).contains(ramme),
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(ramme.x()).arg(ramme.y()).arg(ramme.width()).arg(ramme.height())));
    QCOMPARE(cup->MSFlexGrid1->rowCount(), 2);
    const QStringList semi1 = rad(cup->MSFlexGrid1, 0), semi2 = rad(cup->MSFlexGrid1, 1);
    QCOMPARE(QSet<QString>({semi1[1], semi1[2], semi2[1], semi2[2]}), (QSet<QString>{"Nord", "Syd", "Vest", "Ost"}));
    const auto resultat = [&](int r, const char* a, const char* b) {
        velg(cup->MSFlexGrid1, r, 1);
        skriv(cup->Text3, QString::fromLatin1(a));
        skriv(cup->Text4, QString::fromLatin1(b));
        QTest::keyClick(cup->Text4, Qt::Key_Return);
    };
    resultat(0, "3", "1");
    resultat(1, "0", "2");
    QVERIFY2(msg.shown.empty(), qPrintable(meldinger(msg)));
    QCOMPARE(rad(cup->MSFlexGrid1, 0).mid(3), (QStringList{"3", "1"}));
    QTest::mouseClick(cup->Option[5], Qt::LeftButton, {}, QPoint(6, cup->Option[5]->height() / 2));
    QCOMPARE(cup->MSFlexGrid1->rowCount(), 1);
    QCOMPARE(rad(cup->MSFlexGrid1, 0).mid(1, 2), (QStringList{semi1[1], semi2[2]}));
    kvtest::bilde(*h, QStringLiteral("03-cup"));

    // 10. Back to series play: pool 1 and its results are as they were.
    h->kommando("ReturSeriespill")->trigger();
    QVERIFY(!h->kommando("ReturSeriespill")->isVisible());
    QVERIFY(!h->finnVindu<CupTabell>());
    QCOMPARE(h->combo1()->currentText(), QStringLiteral("Puljenr. 1"));
    h->kommando("G_Res")->trigger();
    res = h->finnVindu<frmSerieTabell>();
    QVERIFY(res);
    QCOMPARE(standings(res->MSFlexGrid1), tabell);
    const QStringList liste = tekster(res->List1);
    QCOMPARE(QSet<QString>(liste.begin(), liste.end()), QSet<QString>(lagene.begin(), lagene.end()));
}

QTEST_MAIN(TestGjennomgangOppsett)
#include "test_gjennomgang_oppsett.moc"
