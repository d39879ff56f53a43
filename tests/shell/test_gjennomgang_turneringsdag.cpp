// A tournament day as an organiser goes through it, through the main window
// only: a new tournament with two Boccia pools, the referees, the match setup
// of pool 1 on two courts, results with a referee, the standings printed to a
// PDF file, players seeded from a ranking list into an empty pool, the public
// display, and the exit, after which the file is sound.

#include "database/database.h"
#include "display/ui/visningsoppsett.h"
#include "display/ui/visningsvinduer.h"
#include "display/ui/visresultatadmin.h"
#include "display/ui/visresultater.h"
#include "entry/ui/deflag.h"
#include "entry/ui/nydbase.h"
#include "entry/ui/tdata.h"
#include "printing/ui/utskrift.h"
#include "ranking/ui/ranking.h"
#include "referees/ui/dommer.h"
#include "schedule/ui/frmkampoppsett.h"
#include "app/filenames.h"
#include "shell/innstillinger.h"
#include "shell/oppstart.h"
#include "shell/ui/hovedmeny2.h"
#include "standings/ui/frmserietabell.h"
#include "support/fixtures.h"
#include "support/gui.h"
#include "support/visningsturnering.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace kv;
using kvtest::aktiver;
using kvtest::bilde;
using kvtest::naarModal;
using kvtest::ScriptedMessages;
using kvtest::skriv;
using kvtest::skrivOgEnter;
using kvtest::tekster;
using kvtest::velg;
using kvtest::velgPulje;

namespace {

// The standings as "team matches wins draws losses +P -P +/- points", one row a line.
QStringList tabell(const QTableWidget* g)
{
    // Row 0 is the heading and is skipped; of each data row only cells 1 to 9 are kept, so cell 0
    // is left out, and each is trimmed so padding never reaches the joined line, e.g. "Dal 1 1 0 0
    // 6 2 4 3".
    QStringList out;
    for (int r = 1; r < g->rowCount(); ++r) {
        QStringList celler = kvtest::rad(g, r).mid(1, 9);
        for (QString& c : celler)
            c = c.trimmed();
        out.append(celler.join(QLatin1Char(' ')));
    }
    return out;
}

// The data rows of a grid, cells joined by '|'.
QStringList rader(const QTableWidget* g)
{
    QStringList out;
    // Starting at row 1 leaves the heading out; callers that check the heading read row 0 on their
    // own.
    for (int r = 1; r < g->rowCount(); ++r)
        out.append(kvtest::rad(g, r).join(QLatin1Char('|')));
    return out;
}

// Runs a query and gives each result row as its values turned to text and joined by '|', in the
// order Row::values() yields them, e.g. "1|BOCCIA|Senior".
QStringList sporring(const Database& db, const char* sql)
{
    QStringList out;
    for (const Row& r : db.query(QString::fromUtf8(sql))) {
        QStringList v;
        for (const QVariant& x : r.values())
            v.append(x.toString());
        out.append(v.join(QLatin1Char('|')));
    }
    return out;
}

void klikk(QAbstractButton* b)
{
    // A hidden or disabled button fails the check with its object name instead of taking a click
    // that would do nothing.
    QVERIFY2(b->isVisible() && b->isEnabled(), qPrintable(b->objectName()));
    // The press lands 8 pixels in from the left edge, at half the height, not at the centre QTest
    // uses by default.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
}

// Steps a time box with its arrows until it reads the wanted text.
void still(QLineEdit* boks, Spinner* piler, const QString& onsket, bool opp)
{
    // At most 100 clicks, so a box that never reaches the wanted text ends the loop and the
    // comparison below fails with both texts shown.
    for (int i = 0; i < 100 && boks->text() != onsket; ++i)
        (opp ? piler->opp : piler->ned)->click();
    QCOMPARE(boks->text(), onsket);
}

// Counts the PDF's page objects; -1 when the file cannot be read, which fails any check for at
// least one page.
int pdfSider(const QString& fil)
{
    QFile f(fil);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // Latin-1 maps every byte to one character, so binary streams do not break the search; the
    // lookahead keeps "/Type /Pages", the page tree, out of the count.
    return int(QString::fromLatin1(f.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"))));
}

// The pools the shown grids of the display hold, read from their titles ("…: 2   (…)").
QList<int> viste(const VisResultater* r)
{
    // Hidden grids are skipped; of each shown grid the title's part after ": " up to the first
    // blank is the pool, so "…: 2   (…)" gives 2, and a title without ": " gives -1.
    QList<int> p;
    for (const Visningsgrid* g : r->MSFlexGrid1) {
        if (g->isHidden())
            continue;
        const QString t = g->overskrift(1);
        const qsizetype i = t.indexOf(QLatin1String(": "));
        p.append(i < 0 ? -1 : QStringView(t).mid(i + 2).split(QLatin1Char(' ')).first().toInt());
    }
    return p;
}

} // namespace

// The single walk-through slot depends on initTestCase having moved home, settings and documents
// into m_hjem first.
class TestGjennomgangTurneringsdag : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void aTournamentDay();

private:
    // The temporary home folder; it lives as long as the test object and is removed with it.
    QTemporaryDir m_hjem;
};

void TestGjennomgangTurneringsdag::initTestCase()
{
    // Nothing of the real user is touched: home, settings and documents live in a temp folder.
    QVERIFY(m_hjem.isValid());
    kvtest::brukEgetHjem(m_hjem);
}

void TestGjennomgangTurneringsdag::aTournamentDay()
{
    // The data folder must lie under the temporary home, or the tournament file would be written
    // among the user's own documents.
    const QString data = dataMappe();
    QVERIFY2(data.startsWith(m_hjem.path()), qPrintable(data));
    const QString navn = QString::fromUtf8("Bocciadagen på Ås");
    const QString fil = QDir(data).filePath(navn + QStringLiteral(".bcd"));

    AppState state;
    state.dataFolder = data;
    // The program's today is fixed, so anything it derives from the date stays the same from run
    // to run.
    state.today = [] { return QDate(2026, 12, 12); };
    settStartverdier(state);
    lesSprakVedOppstart(state, innstillingsfilSti());
    // Messages are answered from a queue set up beforehand and recorded, so no box waits for a
    // click.
    ScriptedMessages msg;
    auto h = std::make_unique<Hovedmeny2>(state, msg);
    h->resize(1280, 900);
    h->show();
    aktiver(*h);

    // 1. A new tournament of three pools: two Boccia pools of four teams, the
    //    third left empty for the players seeded from the ranking list.
    msg.answer(MsgAnswer::Ok);
    // The handler for the new-tournament dialog is set up before the command that opens it is
    // triggered, as the dialog is handled while that command runs.
    naarModal<NyDBase>([&](NyDBase* d) {
        QTest::keyClicks(d->MaskedEdit1, navn);
        QTest::mouseClick(d->C_Ferdig, Qt::LeftButton);
    });
    h->kommando("FilNyTurnering")->trigger();
    QVERIFY(QFile::exists(fil));
    aktiver(*h);
    auto* tdata = h->finnVindu<Tdata>();
    QVERIFY(tdata);
    tdata->T_A_Puljer->setFocus();
    // Selecting all first makes the typed "3" replace the old number of pools instead of being
    // added to it.
    tdata->T_A_Puljer->selectAll();
    QTest::keyClicks(tdata->T_A_Puljer, QStringLiteral("3"));
    QTest::mouseClick(tdata->Command1, Qt::LeftButton);
    // The window closes after Command1; waiting lets a deferred close finish before the pool list,
    // one entry per pool, is counted.
    QTRY_VERIFY(!h->finnVindu<Tdata>());
    QCOMPARE(h->gCombo1()->count(), 3);

    h->kommando("TdataInnleggingLag")->trigger();
    auto* lag = h->finnVindu<DefLag>();
    QVERIFY(lag);
    const QStringList pulje1{QString::fromUtf8("Ås BK"), QString::fromUtf8("Bøler"), QStringLiteral("Kvelmora"),
                             QStringLiteral("Dal")};
    const QStringList pulje2{QStringLiteral("Nord"), QStringLiteral("Syd"), QString::fromUtf8("Øst"),
                             QStringLiteral("Vest")};
    // Each team is typed and entered, then type and class are typed over the selected combo texts,
    // and the pool data are saved.
    auto fyll = [&](const QStringList& lagene) {
        for (const QString& l : lagene)
            skrivOgEnter(lag->NyttLag, l);
        lag->T_TypeSpill->setFocus();
        lag->T_TypeSpill->lineEdit()->selectAll();
        QTest::keyClicks(lag->T_TypeSpill->lineEdit(), QStringLiteral("BOCCIA"));
        lag->Combo1->setFocus();
        lag->Combo1->lineEdit()->selectAll();
        QTest::keyClicks(lag->Combo1->lineEdit(), QStringLiteral("Senior"));
        QTest::mouseClick(lag->C_LagrePuljedata, Qt::LeftButton);
    };
    fyll(pulje1);
    velgPulje(*h, 2);
    fyll(pulje2);
    // Back to pool 1, so the match setup and the results that follow act on pool 1.
    velgPulje(*h, 1);
    QCOMPARE(msg.texts().size(), 1); // the confirmation of the name
    // Cleared so the later checks that no message was shown start from nothing.
    msg.clear();
    // Only pools 1 and 2 are checked; pool 3 stays empty until the ranking step fills it.
    QCOMPARE(sporring(state.db(), "SELECT PuljeNr, TypeSpill, Klasse FROM PuljeData WHERE PuljeNr<3 ORDER BY PuljeNr"),
             (QStringList{"1|BOCCIA|Senior", "2|BOCCIA|Senior"}));
    QCOMPARE(sporring(state.db(), "SELECT count(*) FROM SerieTabell GROUP BY Pulje ORDER BY Pulje"),
             (QStringList{"4", "4"}));
    bilde(*h, "01-lag");

    // 2. The referees, added in the register window.
    h->kommando("Dommere")->trigger();
    auto* dommer = h->finnVindu<Dommer>();
    QVERIFY(dommer);
    struct NyDommer { const char* nr; const char* fornavn; const char* etternavn; };
    // Each referee gets number, first and last name and the checked box, then is added with
    // SSCommand2; neither has matches yet, so both show 0.
    for (const NyDommer& d : {NyDommer{"801", "Kari", "Li"}, NyDommer{"802", "Per", "Ås"}}) {
        skriv(dommer->Text4, QString::fromUtf8(d.nr));
        skriv(dommer->Text1, QString::fromUtf8(d.fornavn));
        skriv(dommer->Text2, QString::fromUtf8(d.etternavn));
        dommer->SSCheck1->setChecked(true);
        klikk(dommer->SSCommand2);
    }
    QCOMPARE(msg.texts(), QStringList());
    QCOMPARE(kvtest::rad(dommer->MSFlexGrid2, 0), (QStringList{"Nr.", "Dommer (2 stk)", "Kamper"}));
    QCOMPARE(rader(dommer->MSFlexGrid2), (QStringList{"801|Li, Kari|0", QString::fromUtf8("802|Ås, Per|0")}));
    QCOMPARE(dommer->Text5->text(), QStringLiteral("2"));
    bilde(*h, "02-dommere");

    // 3. The match setup of pool 1 on two courts from 0900 every 20 minutes.
    h->kommando("VisKampOppsett")->trigger();
    auto* oppsett = h->finnVindu<frmKampOppsett>();
    QVERIFY(oppsett);
    // Opening the setup window either closed the referee window or left the setup window as the
    // active one.
    QVERIFY(!h->finnVindu<Dommer>() || h->mdiArea()->activeSubWindow()->widget() == oppsett);
    QCOMPARE(oppsett->windowTitle(), QStringLiteral("KAMPOPPSETT  -  Pulje : 1"));
    oppsett->Bane->setFocus();
    skriv(oppsett->Bane, QStringLiteral("Bane 1,Bane 2"));
    // The arrow is picked by comparing texts, which works for four-digit times: "0800" < "0900"
    // steps up, "1000" steps down.
    still(oppsett->Text1, oppsett->Spin1, QStringLiteral("0900"), oppsett->Text1->text() < QStringLiteral("0900"));
    // The interval is compared as a number: 15 < 20 steps up, 30 steps down.
    still(oppsett->Text2, oppsett->Spin2, QStringLiteral("20"), oppsett->Text2->text().toInt() < 20);
    QCOMPARE(oppsett->SSCommand1->text(), QStringLiteral("Vis Kampoppsett"));
    klikk(oppsett->SSCommand1);
    QVERIFY2(msg.shown.empty(), qPrintable(msg.texts().join(QLatin1Char('\n'))));
    bilde(*h, "03-kampoppsett");
    // Six matches of four teams, each pair once, on both courts, no team twice at one time.
    const Rows plassert = state.db().query(QStringLiteral(
        "SELECT BaneNr, HLag, BLag, KampTid FROM KampOppsett_FlereBaner WHERE Pulje = 1 AND Status1 = 0 "
        "AND Status2 = 0 AND HLag <> '' ORDER BY KampTid, BaneNr"));
    QCOMPARE(int(plassert.size()), 6);
    QCOMPARE(plassert.front().text(u"KampTid"), QStringLiteral("0900"));
    QSet<QString> par, tidLag, tider;
    QSet<int> baner;
    for (const Row& r : plassert) {
        const QString a = r.text(u"HLag").trimmed(), b = r.text(u"BLag").trimmed();
        QVERIFY2(pulje1.contains(a) && pulje1.contains(b) && a != b, qPrintable(a + QLatin1Char('-') + b));
        // The pair key puts the names in order, so A-B and B-A are one pair and six distinct keys
        // mean each pair played once.
        par.insert(a < b ? a + QLatin1Char('-') + b : b + QLatin1Char('-') + a);
        for (const QString& l : {a, b})
            QVERIFY2(!tidLag.contains(r.text(u"KampTid") + l), qPrintable(r.text(u"KampTid") + QLatin1Char(' ') + l));
        tidLag.insert(r.text(u"KampTid") + a);
        tidLag.insert(r.text(u"KampTid") + b);
        tider.insert(r.text(u"KampTid"));
        baner.insert(r.toInt(u"BaneNr"));
    }
    QCOMPARE(par.size(), 6);
    QCOMPARE(baner, (QSet<int>{1, 2}));
    QCOMPARE(tider, (QSet<QString>{"0900", "0920", "0940"}));
    // The stored setup table holds the same six matches of pool 1.
    QCOMPARE(state.db().scalar(QStringLiteral("SELECT COUNT(*) FROM KampOppsett WHERE PuljeNr = 1")).toInt(), 6);
    klikk(oppsett->C_Avbryt);
    QTRY_VERIFY(!h->finnVindu<frmKampOppsett>());

    // 4. Two results of pool 1, each with a referee picked from the grid.
    h->kommando("G_Res")->trigger();
    auto* res = h->finnVindu<frmSerieTabell>();
    QVERIFY(res);
    QCOMPARE(res->windowTitle(), QStringLiteral("SerieTabell - Pulje: 1 - Klasse: Senior"));
    QCOMPARE(res->MSFlexGrid3->item(0, 1)->text(), QStringLiteral("Dommer (BOCCIA, 2 stk)"));
    QCOMPARE(rader(res->MSFlexGrid3), (QStringList{"801|Li, Kari|0", QString::fromUtf8("802|Ås, Per|0")}));
    // One result: Option1 set, both teams picked in List1, the points typed, the referee's grid
    // row picked, then saved.
    auto kamp = [&](const QString& a, const QString& b, const char* pa, const char* pb, int dommerrad) {
        res->Option1->setChecked(true);
        velg(res->List1, a);
        velg(res->List1, b);
        res->Text3->setText(QString::fromLatin1(pa));
        res->Text4->setText(QString::fromLatin1(pb));
        velg(res->MSFlexGrid3, dommerrad);
        QTest::mouseClick(res->C_Resultat, Qt::LeftButton);
    };
    kamp(pulje1[0], pulje1[1], "5", "3", 1);
    kamp(pulje1[2], pulje1[3], "2", "6", 2);
    QVERIFY2(msg.shown.empty(), qPrintable(msg.texts().join(QLatin1Char('\n'))));
    QCOMPARE(sporring(state.db(), "SELECT HLag, BLag, Dommer_Nr FROM Resultater ORDER BY rowid"),
             (QStringList{QString::fromUtf8("Ås BK|Bøler|801"), QStringLiteral("Kvelmora|Dal|802")}));
    // Dal won 6-2 (+4) and Ås BK 5-3 (+2), each earning 3 points; the expected order puts Dal
    // first on the larger difference, then the losers at -2 and -4.
    QCOMPARE(tabell(res->MSFlexGrid1),
             (QStringList{QStringLiteral("Dal 1 1 0 0 6 2 4 3"), QString::fromUtf8("Ås BK 1 1 0 0 5 3 2 3"),
                          QString::fromUtf8("Bøler 1 0 0 1 3 5 -2 0"), QStringLiteral("Kvelmora 1 0 0 1 2 6 -4 0")}));
    // Each referee now counts the one match recorded with their number.
    QCOMPARE(rader(res->MSFlexGrid3), (QStringList{"801|Li, Kari|1", QString::fromUtf8("802|Ås, Per|1")}));
    bilde(*h, "04-resultater");

    // 5. The standings of pools 1 and 2 printed to a PDF file.
    const QString pdf = QDir(data).filePath(QStringLiteral("tabeller.pdf"));
    // The main window's printer writes a PDF in the temporary data folder, so no real printer is
    // needed.
    h->skriver().setOutputFormat(QPrinter::PdfFormat);
    h->skriver().setOutputFileName(pdf);
    h->kommando("VisTab_Printer")->trigger();
    auto* utskrift = h->findChild<UTSKRIFT*>();
    QVERIFY(utskrift);
    aktiver(*utskrift);
    QPrinter* valgt = nullptr;
    // The printer choice is replaced by one that accepts without a dialog and records which
    // printer it was offered.
    utskrift->skrivervalg = [&](QPrinter& p) {
        valgt = &p;
        return true;
    };
    // The range of pools to print, 1 to 2.
    utskrift->HScroll2->setValue(2);
    utskrift->HScroll1->setValue(1);
    QTest::mouseClick(utskrift->C_Print, Qt::LeftButton);
    QVERIFY2(msg.shown.empty(), qPrintable(msg.texts().join(QLatin1Char('\n'))));
    // The print went through the main window's printer, the one set to write the PDF.
    QCOMPARE(valgt, &h->skriver());
    QVERIFY(QFile::exists(pdf));
    QVERIFY(pdfSider(pdf) >= 1);
    utskrift->C_Avbryt->click();
    QTRY_VERIFY(!h->findChild<UTSKRIFT*>());

    // 6. Four players of a ranking class, moved to the selection and seeded into pool 3.
    h->kommando("G_Ranking")->trigger();
    auto* ranking = h->finnVindu<Ranking>();
    QVERIFY(ranking);
    QVERIFY(!h->finnVindu<frmSerieTabell>());
    QVERIFY2(msg.shown.empty(), qPrintable(msg.texts().join(QLatin1Char('\n'))));
    // The ranking classes as stored in the new tournament.
    QCOMPARE(state.db().scalar(QStringLiteral("SELECT count(*) FROM Ranking_KlData")).toInt(), 29);
    // Index 4 of the class list; its class text "Klasse 2" becomes the class of pool 3.
    velg(ranking->Combo1[0], 4); // Boccia senior, class 5
    QCOMPARE(ranking->Text5->text(), QStringLiteral("5"));
    QCOMPARE(ranking->Text6->text(), QStringLiteral("Klasse 2"));
    const char* spillere[][3] = {{"Kari", "Nordmann", "Oslo"}, {"Siri", "Fana", "Bergen"},
                                 {"Anne", "Berg", "Bø"}, {"Liv", "Dal", "Dal"}};
    for (const auto& s : spillere) {
        skriv(ranking->Text1, QString::fromUtf8(s[0]));
        skriv(ranking->Text2, QString::fromUtf8(s[1]));
        // The club box is filled only when the form shows it.
        if (ranking->Text3->isVisible())
            skriv(ranking->Text3, QString::fromUtf8(s[2]));
        // Text4 is typed again with its own value, going through the same typing as the other
        // boxes.
        skriv(ranking->Text4, ranking->Text4->text());
        klikk(ranking->SSCommand4);
    }
    QVERIFY2(msg.shown.empty(), qPrintable(msg.texts().join(QLatin1Char('\n'))));
    // The heading row and the four players entered.
    QCOMPARE(ranking->MSFlexGrid1->rowCount(), 5);
    klikk(ranking->Option5);
    // Picking row 1 four times with Option5 set moves each top player in turn, leaving grid 1 with
    // its heading only and grid 2 with all four.
    for (int i = 0; i < 4; ++i)
        velg(ranking->MSFlexGrid1, 1);
    QCOMPARE(ranking->MSFlexGrid1->rowCount(), 1);
    QCOMPARE(ranking->MSFlexGrid2->rowCount(), 5);
    // The players go into pool 3, the pool left empty in step 1.
    skriv(ranking->Text8, QStringLiteral("3"));
    klikk(ranking->SSCommand8);
    QCOMPARE(msg.texts(), QStringList{QString::fromUtf8("Vellykket overføring av lag/spillere til puljene - ferdig!")});
    msg.clear();
    bilde(*h, "06-ranking");
    velgPulje(*h, 3);
    h->kommando("G_Res")->trigger();
    res = h->finnVindu<frmSerieTabell>();
    QVERIFY(res);
    QVERIFY(!h->finnVindu<Ranking>());
    // The seeded players appear in the order they were entered.
    QCOMPARE(tekster(res->List1), (QStringList{"Kari Nordmann", "Siri Fana", "Anne Berg", "Liv Dal"}));
    QCOMPARE(res->windowTitle(), QStringLiteral("SerieTabell - Pulje: 3 - Klasse: Klasse 2"));
    // Pools 1 and 2 are as they were.
    QCOMPARE(sporring(state.db(), "SELECT count(*) FROM SerieTabell GROUP BY Pulje ORDER BY Pulje"),
             (QStringList{"4", "4", "4"}));
    bilde(*h, "07-seedet");

    // 7. The public display of pools 1 and 2; a page turns, the user's pool stays.
    h->kommando("G_VisRes")->trigger();
    auto* vinduer = h->findChild<Visningsvinduer*>();
    QVERIFY(vinduer);
    // The display's admin window takes the range "1-2" of pools to show, applied by SSCommand5.
    auto* admin = qobject_cast<VisResultat_Admin*>(vinduer->apent(Visning::VisResultat_Admin));
    QVERIFY(admin);
    kvtest::aktiverVindu(*admin);
    skriv(admin->Text1, QStringLiteral("1-2"));
    QTest::mouseClick(admin->SSCommand5, Qt::LeftButton);
    QVERIFY2(msg.shown.empty(), qPrintable(msg.texts().join(QLatin1Char('\n'))));
    admin->close();
    h->kommando("VisRes")->trigger();
    VisResultater* visning = vinduer->visResultaterApent();
    QVERIFY(visning);
    kvtest::aktiverVindu(*visning);
    QVERIFY(!h->finnVindu<frmSerieTabell>());
    QCOMPARE(viste(visning), (QList<int>{1, 2}));
    // Dal leads pool 1, as in the standings of step 4.
    QCOMPARE(visning->MSFlexGrid1[0]->celle(1, 1), QStringLiteral("Dal"));
    QVERIFY(visning->Timer1().gaar());
    // One tick turns the page; with only pools 1 and 2 in the range they are still the ones shown.
    visning->Timer1().vedTikk();
    QCOMPARE(viste(visning), (QList<int>{1, 2}));
    // The display leaves the user's active pool at 3, index 2 of the zero-based pool list.
    QCOMPARE(state.AktivPulje, 3);
    QCOMPARE(h->gCombo1()->currentIndex(), 2);
    QVERIFY2(msg.shown.empty(), qPrintable(msg.texts().join(QLatin1Char('\n'))));
    visning->close();

    // 8. The exit; the file is sound.
    h->kommando("FilAvslutt")->trigger();
    // The exit asks nothing and closes the tournament.
    QTRY_VERIFY(!h->isVisible());
    QCOMPARE(msg.texts(), QStringList());
    QVERIFY(!state.tournamentOpen());
    // The main window is destroyed before the file is opened again read-only.
    h.reset();
    const auto db = Database::open(fil, Database::Mode::ReadOnly);
    QVERIFY(db);
    // SQLite's integrity check returns the single text "ok" for a sound file.
    QCOMPARE(db->scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}

// QTEST_MAIN builds the application and runs the slots; the moc include is needed because the
// Q_OBJECT class is declared in this file.
QTEST_MAIN(TestGjennomgangTurneringsdag)
#include "test_gjennomgang_turneringsdag.moc"
