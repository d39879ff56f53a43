// A whole day with the program as a new organiser has it, through the main
// window only: a new tournament with two pools, teams and options, results with
// a tie-break and volleyball sets, save-as, opening, import, a restart with the
// file on the command line, other languages, and the exit. Every step leaves a
// picture of the main window when pictures are asked for (scripts/skjermbilder).

#include "entry/ui/deflag.h"
#include "entry/ui/nydbase.h"
#include "entry/ui/tdata.h"
#include "files/ui/fillister.h"
#include "files/ui/frafil.h"
#include "files/ui/tilfil.h"
#include "app/filenames.h"
#include "shell/innstillinger.h"
#include "files/apning.h"
#include "shell/oppstart.h"
#include "shell/ui/hovedmeny2.h"
#include "shell/ui/konfigvindu.h"
#include "shell/ui/sprakvindu.h"
#include "shell/ui/start.h"
#include "standings/ui/frmserietabell.h"
#include "support/fixtures.h"
#include "support/gui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
using namespace kv;
using kvtest::aktiver;
using kvtest::bilde;
using kvtest::naarModal;
using kvtest::ScriptedMessages;
using kvtest::skrivOgEnter;
using kvtest::velg;
using kvtest::velgPulje;

namespace {

// The standings as "team matches wins draws losses +P -P +/- points", one row a line.
QStringList tabell(const QTableWidget* g)
{
    QStringList out;
    // Row 0 is the header row (in English its column 1 reads "Team"), so data rows start at 1.
    for (int r = 1; r < g->rowCount(); ++r) {
        // Column 0 is skipped and the next nine cells give the nine fields named above; trimming
        // removes the padding the grid puts around its values.
        QStringList celler = kvtest::rad(g, r).mid(1, 9);
        for (QString& c : celler)
            c = c.trimmed();
        out.append(celler.join(QLatin1Char(' ')));
    }
    return out;
}

} // namespace

// Qt Test runs the private slots in order, initTestCase first, so the temporary home is in place
// before the day starts.
class TestGjennomgang : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void aDayWithTheProgram();

private:
    // The temporary home lives as long as the test object; the data folder and the settings file
    // must both resolve inside it.
    QTemporaryDir m_hjem;
};

void TestGjennomgang::initTestCase()
{
    // Nothing of the real user is touched: home, settings and documents live in a temp folder.
    QVERIFY(m_hjem.isValid());
    kvtest::brukEgetHjem(m_hjem);
}

void TestGjennomgang::aDayWithTheProgram()
{
    // Both paths are checked against the temporary home before anything is written, so a failed
    // redirect stops the test here.
    const QString data = dataMappe();
    QVERIFY2(data.startsWith(m_hjem.path()), qPrintable(data));
    QVERIFY2(innstillingsfilSti().startsWith(m_hjem.path()), qPrintable(innstillingsfilSti()));
    const QString navn = QString::fromUtf8("Høstcup på Ærø");
    const QString fil = QDir(data).filePath(navn + QStringLiteral(".bcd"));

    AppState state;
    state.dataFolder = data;
    // A fixed today makes date-dependent behaviour repeatable and matches the date typed into the
    // basic data.
    state.today = [] { return QDate(2026, 12, 12); };
    settStartverdier(state);
    // A fresh home has no saved language, so the start value Norsk must come through.
    lesSprakVedOppstart(state, innstillingsfilSti());
    QCOMPARE(state.Sprak, QStringLiteral("Norsk"));
    // Shown messages are recorded and queued answers are given in turn; the Ok queued next answers
    // the name confirmation counted later.
    ScriptedMessages msg;
    auto h = std::make_unique<Hovedmeny2>(state, msg);
    h->resize(1200, 800);
    h->show();
    aktiver(*h);
    bilde(*h, "01-start");

    // 1. A new tournament, its basic data, teams and options.
    msg.answer(MsgAnswer::Ok);
    // The handler is set up before the command that opens the dialog, since the dialog appears
    // during that call.
    naarModal<NyDBase>([&](NyDBase* d) {
        QTest::keyClicks(d->MaskedEdit1, navn);
        QTest::mouseClick(d->C_Ferdig, Qt::LeftButton);
    });
    h->kommando("FilNyTurnering")->trigger();
    // The file path is checked on disk; later it is compared with Databasefil after opening,
    // import and restart.
    QVERIFY(QFile::exists(fil));
    aktiver(*h);
    auto* tdata = h->finnVindu<Tdata>();
    QVERIFY(tdata);
    // selectAll first, so the typed text replaces the field's current value instead of being added
    // to it.
    tdata->T_Dato->setFocus();
    tdata->T_Dato->selectAll();
    QTest::keyClicks(tdata->T_Dato, QStringLiteral("12.12.2026"));
    tdata->T_Sted->setFocus();
    QTest::keyClicks(tdata->T_Sted, QString::fromUtf8("Ærøskøbing hall"));
    tdata->T_A_Puljer->setFocus();
    tdata->T_A_Puljer->selectAll();
    QTest::keyClicks(tdata->T_A_Puljer, QStringLiteral("2"));
    bilde(*h, "02-grunndata");
    QTest::mouseClick(tdata->Command1, Qt::LeftButton);
    // The basic-data window closes only after saving, so this polls until it is gone; the pool
    // combo then holds the 2 pools typed above.
    QTRY_VERIFY(!h->finnVindu<Tdata>());
    QCOMPARE(h->gCombo1()->count(), 2);

    h->kommando("TdataInnleggingLag")->trigger();
    auto* lag = h->finnVindu<DefLag>();
    QVERIFY(lag);
    const QStringList fotball{QString::fromUtf8("Ærø IF"), QString::fromUtf8("Bø"), QStringLiteral("Kvelmora"),
                              QStringLiteral("Dal")};
    const QStringList volley{QStringLiteral("Nord"), QStringLiteral("Syd"), QString::fromUtf8("Øst"),
                             QStringLiteral("Vest")};
    // Fills the current pool: teams typed one at a time, the first team chosen (list entries carry
    // a leading space), two people added to it, game type and class typed as free text, the
    // tie-break flag set, then saved.
    auto fyll = [&](const QStringList& lagene, const QString& type, const QString& klasse, bool tieBreak) {
        for (const QString& l : lagene)
            skrivOgEnter(lag->NyttLag, l);
        velg(lag->List1, QLatin1Char(' ') + lagene.first());
        for (const char* d : {"Kari", "Ola"})
            skrivOgEnter(lag->Text2, QString::fromUtf8(d));
        // A type of game not in the list is typed.
        lag->T_TypeSpill->setFocus();
        lag->T_TypeSpill->lineEdit()->selectAll();
        QTest::keyClicks(lag->T_TypeSpill->lineEdit(), type);
        lag->Combo1->setFocus();
        lag->Combo1->lineEdit()->selectAll();
        QTest::keyClicks(lag->Combo1->lineEdit(), klasse);
        lag->Check1->setChecked(tieBreak);
        QTest::mouseClick(lag->C_LagrePuljedata, Qt::LeftButton);
    };
    fyll(fotball, QStringLiteral("FOTBALL"), QStringLiteral("Senior"), true);
    bilde(*h, "03-lag-pulje1");
    // Pool 2 must be selected first, or the volleyball teams would join pool 1.
    velgPulje(*h, 2);
    fyll(volley, QStringLiteral("VOLLEYBALL"), QStringLiteral("Junior"), false);
    bilde(*h, "04-lag-pulje2");
    // Step 1 shows exactly one message.
    QCOMPARE(msg.shown.size(), size_t(1)); // the confirmation of the name
    msg.clear();

    // 2. Results of pool 1.
    velgPulje(*h, 1);
    h->kommando("TdataInnleggRes")->trigger();
    auto* res = h->finnVindu<frmSerieTabell>();
    QVERIFY(res);
    bilde(*h, "05-resultater");
    // Selects the first option, then picks both teams in the list and writes the two scores;
    // callers set any tie-break option afterwards.
    auto kamp = [&](const QString& a, const QString& b, const QString& pa, const QString& pb) {
        res->Option1->setChecked(true);
        velg(res->List1, a);
        velg(res->List1, b);
        res->Text3->setText(pa);
        res->Text4->setText(pb);
    };
    kamp(fotball[0], fotball[1], "2", "1");
    QTest::mouseClick(res->C_Resultat, Qt::LeftButton);
    // No referee exists yet: a referee is required by default.
    QCOMPARE(msg.texts(), QStringList{QString::fromUtf8("OBS, du må velge DOMMER først!!!")});
    // With a referee required the box is ticked and locked, so it can't be cleared from this
    // window.
    QVERIFY(res->Check1->isChecked() && !res->Check1->isEnabled());
    bilde(*h, "06-dommer");

    // The way out: no referee required in the configuration, then the box.
    msg.clear();
    h->kommando("OppsettKonfig")->trigger();
    Konfig* k = h->konfigVindu();
    QVERIFY(k->isVisible());
    aktiver(*k);
    // Turning the requirement off in the configuration unlocks the box in the already open results
    // window.
    k->C_DommerPaakrevd->setChecked(false);
    QTest::mouseClick(k->C_Ferdig, Qt::LeftButton);
    aktiver(*h);
    QVERIFY(res->Check1->isEnabled());
    QTest::mouseClick(res->Check1, Qt::LeftButton);
    QVERIFY(!res->Check1->isChecked());
    // a and b index the football list; tb 0 means no tie-break, 'H' selects Option3 and 'B'
    // selects Option4.
    struct Kamp { int a, b; const char* pa; const char* pb; char tb; };
    const Kamp kamper[] = {{0, 1, "2", "1", 0}, {2, 3, "1", "1", 'H'}, {0, 2, "0", "3", 0},
                           {1, 3, "2", "2", 'B'}, {3, 0, "1", "4", 0}, {1, 2, "0", "0", 'H'}};
    for (const Kamp& m : kamper) {
        kamp(fotball[m.a], fotball[m.b], m.pa, m.pb);
        if (m.tb)
            (m.tb == 'H' ? res->Option3 : res->Option4)->setChecked(true);
        QTest::mouseClick(res->C_Resultat, Qt::LeftButton);
    }
    QCOMPARE(msg.texts(), QStringList());
    // Kvelmora: 1-1 with Dal, 3-0 against Ærø IF, 0-0 with Bø gives 1 win, 2 draws, 4 for and 1
    // against. Ærø IF's 2 wins give 6 points, so a win is 3, and Kvelmora's two tie-broken draws
    // bring its 6. Equal points fall here in goal-difference order.
    QCOMPARE(tabell(res->MSFlexGrid1),
             QStringList({QStringLiteral("Kvelmora 3 1 2 0 4 1 3 6"), QString::fromUtf8("Ærø IF 3 2 0 1 6 5 1 6"),
                          QString::fromUtf8("Bø 3 0 2 1 3 4 -1 3"), QStringLiteral("Dal 3 0 2 1 4 7 -3 3")}));
    bilde(*h, "07-pulje1-ferdig");

    // Pool 2: a volleyball match with sets.
    msg.clear();
    velgPulje(*h, 2);
    QVERIFY(res->F_VolleyBall->isVisible());
    // The title carries the pool number and the class typed for that pool.
    QCOMPARE(res->windowTitle(), QStringLiteral("SerieTabell - Pulje: 2 - Klasse: Junior"));
    // Scores are left empty; the sets are typed next.
    kamp(volley[0], volley[1], "", "");
    const char* hs[] = {"25", "18", "25"};
    const char* bs[] = {"20", "25", "23"};
    for (int i = 0; i < 3; ++i) {
        res->H_Set[i]->setText(hs[i]);
        res->B_Set[i]->setText(bs[i]);
    }
    bilde(*h, "08-sett");
    // The set result is made before the match is registered. Sets 25-20, 18-25 and 25-23 give Nord
    // 2 sets to 1, shown as 2 for, 1 against, difference 1 and 3 points.
    res->C_LagSetRes->click();
    QTest::mouseClick(res->C_Resultat, Qt::LeftButton);
    QCOMPARE(msg.texts(), QStringList());
    QCOMPARE(tabell(res->MSFlexGrid1).first(), QStringLiteral("Nord 1 1 0 0 2 1 1 3"));
    bilde(*h, "09-pulje2");

    // 3. Save as another name, open the first file again, import the copy.
    msg.clear();
    h->kommando("FilLagreFilSom")->trigger();
    auto* til = h->findChild<TilFil*>();
    QVERIFY(til && til->isVisible());
    QCOMPARE(til->DirsBox->mappe(), data);
    til->TextBox->setText(QStringLiteral("Kopi.bcd"));
    bilde(*til, "10-lagre-som");
    QTest::mouseClick(til->SSCommand1[0], Qt::LeftButton);
    const QString kopi = QDir(data).filePath(QStringLiteral("Kopi.bcd"));
    QCOMPARE(msg.texts(), QStringList{QString::fromUtf8("Kopiering fullført!")});
    // After save-as the program works on the copy, not the first file.
    QCOMPARE(state.Databasefil, kopi);
    aktiver(*h);
    bilde(*h, "11-etter-lagre-som");

    msg.clear();
    // Opening the first file again switches Databasefil back and brings up its standings with pool
    // 1 results as entered.
    h->kommando("G_Fil")->trigger();
    auto* fra = h->findChild<FraFil*>();
    QVERIFY(fra && fra->isVisible());
    QCOMPARE(fra->DirsBox->mappe(), data);
    velg(fra->FileListBox, navn + QStringLiteral(".bcd"));
    bilde(*fra, "12-apne");
    QTest::mouseClick(fra->SSCommand1[0], Qt::LeftButton);
    QCOMPARE(msg.texts(), QStringList());
    QCOMPARE(state.Databasefil, fil);
    aktiver(*h);
    res = h->finnVindu<frmSerieTabell>();
    QVERIFY(res);
    QCOMPARE(tabell(res->MSFlexGrid1).first(), QStringLiteral("Kvelmora 3 1 2 0 4 1 3 6"));
    bilde(*h, "13-apnet");

    msg.clear();
    // Yes is queued for the question the import asks; two messages are shown, the last one the
    // completion.
    msg.answer(MsgAnswer::Yes);
    h->kommando("FilImporter")->trigger();
    fra = h->findChild<FraFil*>();
    QVERIFY(fra && fra->isVisible());
    velg(fra->FileListBox, QStringLiteral("Kopi.bcd"));
    QTest::mouseClick(fra->SSCommand1[0], Qt::LeftButton);
    QCOMPARE(msg.texts().size(), 2);
    QCOMPARE(msg.texts().last(), QString::fromUtf8("Import av data fullført!"));
    // Importing keeps the open file; only data from the copy is read in.
    QCOMPARE(state.Databasefil, fil);
    // The copy's teams come in; its results do not, the standings start again.
    aktiver(*h);
    h->kommando("TdataInnleggRes")->trigger();
    res = h->finnVindu<frmSerieTabell>();
    QVERIFY(res);
    const QStringList nullstilt{QString::fromUtf8("Ærø IF 0 0 0 0 0 0 0 0"), QString::fromUtf8("Bø 0 0 0 0 0 0 0 0"),
                                QStringLiteral("Kvelmora 0 0 0 0 0 0 0 0"), QStringLiteral("Dal 0 0 0 0 0 0 0 0")};
    // With every value zero the rows keep the order the teams were entered in.
    QCOMPARE(tabell(res->MSFlexGrid1), nullstilt);
    bilde(*h, "14-importert");

    // A restart on the same files, with the tournament on the command line.
    h->kommando("FilAvslutt")->trigger();
    QTRY_VERIFY(!h->isVisible());
    // The old window is destroyed before a new one is built on the same files.
    h.reset();
    AppState state2;
    state2.dataFolder = data;
    // The new state shares the same fixed today, so both sessions see one date.
    state2.today = state.today;
    settStartverdier(state2);
    lesSprakVedOppstart(state2, innstillingsfilSti());
    ScriptedMessages msg2;
    h = std::make_unique<Hovedmeny2>(state2, msg2);
    h->resize(1200, 800);
    // The file is opened before the window is shown; visApnetTurnering afterwards brings up its
    // windows.
    const auto apnet = apneKommandolinjefil(state2, msg2, navn + QStringLiteral(".bcd"));
    h->show();
    aktiver(*h);
    QCOMPARE(apnet, Kommandolinjefil::Apnet);
    QCOMPARE(msg2.texts(), QStringList());
    QCOMPARE(state2.Databasefil, fil);
    visApnetTurnering(*h);
    res = h->finnVindu<frmSerieTabell>();
    QVERIFY(res);
    // The zeroed standings after the restart show the import was written to the file.
    QCOMPARE(tabell(res->MSFlexGrid1), nullstilt);
    bilde(*h, "15-omstart");

    // 4. Other languages.
    for (const char* sprak : {"English", "Finnish"}) {
        naarModal<frmSprak>([sprak](frmSprak* d) {
            d->Combo1->setCurrentText(QString::fromLatin1(sprak));
            QTest::mouseClick(d->C_OK, Qt::LeftButton);
        });
        h->kommando("OppsettSprak")->trigger();
        // The language change may land after the dialog closes, so this polls for it.
        QTRY_COMPARE(state2.Sprak, QString::fromLatin1(sprak));
        // After the restart the referee menu item and the referee box are both expected hidden in
        // each language.
        QVERIFY(!h->kommando("mnuDommere")->isVisible());
        bilde(*h, (std::string("16-") + sprak).c_str());
        h->kommando("TdataInnleggingLag")->trigger();
        bilde(*h, (std::string("17-lag-") + sprak).c_str());
        h->kommando("TdataInnleggRes")->trigger();
        res = h->finnVindu<frmSerieTabell>();
        QVERIFY(res && !res->Check1->isVisible());
        // Only English has its header text checked.
        if (sprak[0] == 'E')
            QCOMPARE(res->MSFlexGrid1->item(0, 1)->text(), QStringLiteral("Team"));
        velgPulje(*h, 2);
        QVERIFY(res->F_VolleyBall->isVisible());
        bilde(*h, (std::string("18-res-") + sprak).c_str());
        // Going back to pool 1 makes the next language start from the same pool.
        velgPulje(*h, 1);
        QCOMPARE(msg2.texts(), QStringList());
    }
    // 5. The exit.
    h->kommando("FilAvslutt")->trigger();
    QTRY_VERIFY(!h->isVisible());
    QCOMPARE(msg2.texts(), QStringList());
    // After the exit no tournament is open and no message was shown.
    QVERIFY(!state2.tournamentOpen());
}

// Builds main, which creates the application and runs the slots.
QTEST_MAIN(TestGjennomgang)
#include "test_gjennomgang.moc"
