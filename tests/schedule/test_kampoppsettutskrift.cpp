// The setup window's print button, printer choice and PDF help, and the
// electronic report of a setup: its data, its file inside the report folder,
// its escaped web page, its PDF, and its messages.

#include "app/appstate.h"
#include "database/database.h"
#include "printing/recordingcanvas.h"
#include "schedule/kampoppsettlagring.h"
#include "schedule/kampoppsettrapport.h"
#include "schedule/ui/frmkampoppsett.h"
#include "schedule/ui/rapport_kampoppsett.h"
#include "shell/ui/hovedmeny2.h"
#include "shell/ui/popup.h"
#include "support/bygger.h"
#include "support/fixtures.h"
#include "support/gui.h"
#include "support/kampoppsettopptak.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBrowser>

using namespace kv;
using kvtest::TempTournament;

namespace {

// Test fixture: a tournament with pool 1 (four teams) and pool 2 (two teams), the main menu shown
// and the setup window opened through its "VisKampOppsett" command. Printing is sent to a
// recording canvas and the printer is reported ready.
struct Vindu {
    TempTournament t{2};
    // s and msg are references into t, so t must stay declared before them: members are
    // initialised in declaration order.
    AppState& s = t.state;
    kvtest::ScriptedMessages& msg = t.messages;
    std::unique_ptr<Hovedmeny2> h;
    // Set once the command has opened the window, found as a child under h; it is not owned here
    // and lives as long as h.
    frmKampOppsett* w = nullptr;
    RecordingCanvas c;
    // Bumped once per call of the window's skrivUt hook, so tests can count print runs.
    int utskrifter = 0;

    explicit Vindu(const QString& sprak = QStringLiteral("Norsk"))
    {
        // The language is set before the pools and the menu are built.
        s.Sprak = sprak;
        kvtest::Bygger(t)
            .pulje(1, {.typeSpill = "BOCCIA", .klasse = "Senior", .spilleform = "Lagspill"})
            .lag(1, {"Alfa", "Beta", "Gamma", "Delta"})
            .pulje(2, {.typeSpill = "CURLING", .klasse = "Damer", .spilleform = "Lagspill"})
            .lag(2, {"Nord", "Syd"});
        h = std::make_unique<Hovedmeny2>(s, msg);
        h->turneringApnet();
        h->show();
        QVERIFY(QTest::qWaitForWindowExposed(h.get()));
        // Opens the setup window the way the menu does; findChild then picks it up under h.
        h->kommando(QStringLiteral("VisKampOppsett"))->trigger();
        w = h->findChild<frmKampOppsett*>();
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Replaces the real print path: each run is counted, the recording canvas is set to font
        // size 10, and the window's drawing function runs straight into it.
        w->skrivUt = [this](const std::function<void(Canvas&)>& utskrift) {
            ++utskrifter;
            c.setFontSize(10);
            utskrift(c);
        };
        // Printer always ready here; printerNotAvailable overrides this to return false.
        w->skriverKlar = [] { return true; };
        // Set after the window opened; the print tests look for this name in the recorded texts.
        s.TurneringNavn = QStringLiteral("Vintercup");
        // Drops any message from opening the window, so the tests' empty-message checks only see
        // what their own clicks cause.
        msg.clear();
    }
    // Reads back the free text stored for pool 1, as the print button writes it.
    QString friTekst() const
    {
        return s.db().scalar(QStringLiteral("SELECT FriTekst FROM PuljeData WHERE PuljeNr=1")).toString();
    }
};

} // namespace

class TestKampoppsettUtskrift : public QObject {
    Q_OBJECT
private slots:
    void printButtonStoresFreeTextAndPrints();
    void tabPrintButtons();
    // Each _data slot supplies rows for the test slot of the same name, which QTest runs once per
    // row.
    void printerNotAvailable_data();
    void printerNotAvailable();
    void printerChoiceOnTheProgramsPrinter();
    void pdfHelp();
    void reportFileStaysInsideTheFolder_data();
    void reportFileStaysInsideTheFolder();
    void reportDataAndRebuildThatNeverPrints();
    void reportFormats();
    void reportMissingFolder();
    void reportOfARefusedScheduleIsNotWritten();
};

void TestKampoppsettUtskrift::printButtonStoresFreeTextAndPrints()
{
    Vindu v;
    // Spaces on both ends show that the stored and printed text is trimmed: "  Husk drikke  "
    // becomes "Husk drikke".
    v.w->T_FriTekst->setPlainText(QStringLiteral("  Husk drikke  "));
    v.w->C_OK->click();
    QCOMPARE(v.friTekst(), QStringLiteral("Husk drikke"));
    QCOMPARE(v.utskrifter, 1);
    // A print through the button leaves the output target set to "Printer".
    QCOMPARE(v.s.Utdata, QStringLiteral("Printer"));
    const QStringList tekster = v.c.texts();
    QVERIFY(tekster.contains(QStringLiteral("Vintercup")));
    QVERIFY(tekster.contains(QString::fromUtf8("Kamprekkefølge")));
    QVERIFY(tekster.contains(QStringLiteral("Husk drikke")));
    // The recording ends with "end", so the print run closed its document.
    QCOMPARE(v.c.lines().last(), QStringLiteral("end"));
    // On failure the shown messages are joined with '|' into the failure text.
    QVERIFY2(v.msg.shown.empty(), qPrintable(v.msg.texts().join(QLatin1Char('|'))));
}

void TestKampoppsettUtskrift::tabPrintButtons()
{
    Vindu v;
    // The day report prints while its frame is open: over two days.
    QVERIFY(!v.w->SSCommand8->isEnabled());
    // Choosing the two-day option enables the day report button.
    v.w->SSOption2->setChecked(true);
    QVERIFY(v.w->SSCommand8->isEnabled());
    v.msg.clear();
    // Each button is paired with one text its printout must contain.
    struct {
        QPushButton* knapp;
        const char* tekst;
    } knapper[] = {{v.w->SSCommand8, "Rapport over kampfordeling Dag1 og Dag 2"},
                   {v.w->C_Print_LagretKO, "Kampoppsett med manuelt satte tider og baner:"},
                   {v.w->SSCommand7, "Oversikt over spilleplan for Kampoppsett i pulje 1"}};
    for (const auto& k : knapper) {
        // Cleared before each click, so the texts and the final "end" belong to that button's run
        // only.
        v.c.clear();
        k.knapp->click();
        QVERIFY2(v.c.texts().contains(QString::fromUtf8(k.tekst)), k.tekst);
        QCOMPARE(v.c.lines().last(), QStringLiteral("end"));
    }
    // One run per button, three in all, with no message along the way.
    QCOMPARE(v.utskrifter, 3);
    QVERIFY(v.msg.shown.empty());
}

void TestKampoppsettUtskrift::printerNotAvailable_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<QString>("tittel");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("Norsk") << "Norsk" << "Printer opptatt!" << QString::fromUtf8("Printer ikke tilgjengelig, vent litt og prøv igjen!!");
    QTest::newRow("English") << "English" << "Printer busy!" << "Printer not available, wait a moment and try again!!";
}

void TestKampoppsettUtskrift::printerNotAvailable()
{
    QFETCH(QString, sprak);
    QFETCH(QString, tittel);
    QFETCH(QString, tekst);
    Vindu v(sprak);
    // Printer not ready: the click must stop before anything is stored or printed.
    v.w->skriverKlar = [] { return false; };
    v.w->T_FriTekst->setPlainText(QStringLiteral("ny tekst"));
    v.w->C_OK->click();
    // Exactly one Information message, its title and text in the chosen language.
    QCOMPARE(v.msg.shown.size(), size_t(1));
    QCOMPARE(v.msg.last().icon, MsgIcon::Information);
    QCOMPARE(v.msg.last().title, tittel);
    QCOMPARE(v.msg.last().text, tekst);
    // The free text typed before the click is not stored when the printer is not ready.
    QVERIFY(v.friTekst() != QStringLiteral("ny tekst"));
    QCOMPARE(v.utskrifter, 0);
}

void TestKampoppsettUtskrift::printerChoiceOnTheProgramsPrinter()
{
    Vindu v;
    QPrinter* valgt = nullptr;
    // Records which printer the choice dialog is given; returning false ends the dialog as if
    // cancelled, and no message follows.
    v.w->skrivervalg = [&](QPrinter& p) {
        valgt = &p;
        return false;
    };
    v.w->SSCommand3->click();
    // The dialog works on the main menu's own printer object, compared by address.
    QCOMPARE(valgt, &v.h->skriver());
    QVERIFY(v.msg.shown.empty());
}

void TestKampoppsettUtskrift::pdfHelp()
{
    Vindu v;
    // Visible in the Norsk window; the English window at the end hides it.
    QVERIFY(v.w->C_HjelpomPDF->isVisibleTo(v.w));
    v.w->C_HjelpomPDF->click();
    auto* p = v.h->findChild<POPUP*>();
    QVERIFY(p);
    const QString t = p->Melding->text();
    QVERIFY(t.startsWith(QStringLiteral("PDF-Printer/Converter\n")));
    // Without any printer the program itself offers the PDF file: no default printer to set first.
    QVERIFY(!t.contains(QStringLiteral("standardprinter")));
    QVERIFY(t.contains(QStringLiteral("(PDF)")));
    QVERIFY(t.endsWith(QString::fromUtf8("\n\nEn installert PDF-skriver kan også velges i dialogen; "
                                         "den trenger ikke være standardskriver.")));
    // Six line breaks in all, the two before the closing sentence included.
    QCOMPARE(t.count(QLatin1Char('\n')), 6);
    // Passes the popup and a name to kvtest::bilde.
    kvtest::bilde(*p, QStringLiteral("pdfhjelp"));
    // A second window, in English; its help button is not visible.
    Vindu e(QStringLiteral("English"));
    QVERIFY(!e.w->C_HjelpomPDF->isVisibleTo(e.w));
}

void TestKampoppsettUtskrift::reportFileStaysInsideTheFolder_data()
{
    // Columns: tournament name, language, and the file name expected inside /data/Kampoppsett/.
    QTest::addColumn<QString>("navn");
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<QString>("fil");
    QTest::newRow("plain, Norsk") << "Vintercup" << "Norsk" << "Vintercup Pulje 3.html";
    // A language other than Norsk gives "Group" in place of "Pulje".
    QTest::newRow("plain, another language") << "Vintercup" << "Svensk" << "Vintercup Group 3.html";
    // "../../etc/passwd" comes out as "____etc_passwd": no slash is left, so the file stays
    // directly in the report folder.
    QTest::newRow("a folder climb") << "../../etc/passwd" << "Norsk" << "____etc_passwd Pulje 3.html";
    // Each of < > : | ? " * becomes an underscore: A<B>:C|D?"E* gives A_B__C_D__E_.
    QTest::newRow("characters a file cannot hold") << "A<B>:C|D?\"E*" << "Norsk" << "A_B__C_D__E_ Pulje 3.html";
    // The leading dot is dropped, so the file name does not start with a dot.
    QTest::newRow("a hidden name") << ".skjult" << "Norsk" << "skjult Pulje 3.html";
    // A name of spaces only falls back to "Kampoppsett".
    QTest::newRow("blank") << "  " << "Norsk" << "Kampoppsett Pulje 3.html";
}

void TestKampoppsettUtskrift::reportFileStaysInsideTheFolder()
{
    QFETCH(QString, navn);
    QFETCH(QString, sprak);
    QFETCH(QString, fil);
    // No tournament is opened: kampoppsettRapportFil is checked on a bare AppState, as a path
    // builder only.
    AppState s;
    s.dataFolder = QStringLiteral("/data");
    s.TurneringNavn = navn;
    s.Sprak = sprak;
    // Example: name Vintercup, Norsk, pool 3 gives "/data/Kampoppsett/Vintercup Pulje 3.html".
    QCOMPARE(kampoppsettRapportFil(s, 3, QStringLiteral("html")), QStringLiteral("/data/Kampoppsett/") + fil);
}

void TestKampoppsettUtskrift::reportDataAndRebuildThatNeverPrints()
{
    TempTournament t(2);
    AppState& s = t.state;
    // Pool 1 gets three teams and pool 2 one.
    kvtest::Bygger(t).lag(1, {"Alfa", "Beta", "Gamma"}).lag(2, {"Nord"});
    // Tournament name, date and place are put in Versjon for forberedRapportdata to copy.
    s.db().exec(QStringLiteral("UPDATE Versjon SET TurneringsNavn='Cup', TurneringsDato='05.12.2026', "
                               "TurneringSted='Ski'"));
    // Afterwards PuljeData has rows for pools 1 to 3; the tournament fields land on pool 2's row
    // only, and pool 1's Memo1 lists its teams.
    forberedRapportdata(s.db(), 2, 1, 1);
    const Rows r = s.db().query(
        QStringLiteral("SELECT T_Dato, T_Sted, T_Navn, Memo1 FROM PuljeData WHERE PuljeNr<=3 ORDER BY PuljeNr"));
    QCOMPARE(r.size(), size_t(3));
    QCOMPARE(r[1].text(u"T_Navn"), QStringLiteral("Cup"));
    QCOMPARE(r[1].text(u"T_Sted"), QStringLiteral("Ski"));
    QCOMPARE(r[1].text(u"T_Dato"), QStringLiteral("05.12.2026"));
    QVERIFY(r[2].isNull(u"T_Navn"));
    // Each team name ends with its own newline, the last one too.
    QCOMPARE(r[0].text(u"Memo1"), QStringLiteral("Alfa\nBeta\nGamma\n"));
    QVERIFY(r[1].isNull(u"Memo1"));

    // Set beforehand to show that the rebuild leaves it as it was.
    s.Utdata = QStringLiteral("Printer");
    s.AktivPulje = 1;
    s.schedule.Innstillinger.Bane = QStringLiteral("1,2");
    kvtest::KampoppsettOpptak ut;
    // The recorder ut takes the calls the build makes; none of them may mention Print.
    byggKampoppsettForRapport(s, t.messages, ut, 1, 1);
    QVERIFY(!ut.kall.join(QLatin1Char('|')).contains(QStringLiteral("Print")));
    QCOMPARE(s.Utdata, QStringLiteral("Printer"));
    // Every match is in the print list, the one that waited for a slot too, and no empty slot.
    QCOMPARE(lesRapportLinjer(s.db(), 1).size(), size_t(3));
    // Three teams on courts "1,2" give three matches, all stored for pool 1 in KampOppsett1.
    QCOMPARE(s.db().scalar(QStringLiteral("SELECT COUNT(*) FROM KampOppsett1 WHERE PuljeNr=1")).toInt(), 3);
}

void TestKampoppsettUtskrift::reportFormats()
{
    TempTournament t(1);
    AppState& s = t.state;
    // Reports go under dataFolder, and the Kampoppsett folder must exist first;
    // reportMissingFolder shows the message when it does not.
    s.dataFolder = t.dir.path();
    QVERIFY(QDir(t.dir.path()).mkdir(QStringLiteral("Kampoppsett")));
    // The name holds < > & to check escaping both in the page and in the file name.
    s.TurneringNavn = QStringLiteral("Cup <Vinter> & Co");
    // Match 2 is given before match 1 and carries markup in a team name.
    kvtest::Bygger(t).kampoppsett1(1, {{.nr = 2, .hLag = "B<i>lue</i>", .bLag = "Rød & Hvit", .tid = "1030", .bane = 1},
                                       {.nr = 1, .hLag = "Alfa", .bLag = "Beta", .tid = "1000", .bane = 1}});

    QString skjerm;
    QVERIFY(Generer_Kampoppsett_Rapport(s, t.messages, 1, Rapportformat_KO::Html, false, {}));
    QFile f(kampoppsettRapportFil(s, 1, QStringLiteral("html")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(f.readAll());
    // < > and & in the heading are written as entities.
    QVERIFY(html.contains(QStringLiteral("<h1>Cup &lt;Vinter&gt; &amp; Co</h1>")));
    QVERIFY(html.contains(QString::fromUtf8("<td>B&lt;i&gt;lue&lt;/i&gt;</td><td>Rød &amp; Hvit</td>")));
    // No raw <i> tag survives, so team names cannot add markup to the page.
    QVERIFY(!html.contains(QStringLiteral("<i>")));
    // Rows follow the match number, not the insertion order: Alfa (nr 1) comes before the escaped
    // B<i>lue</i> (nr 2).
    QVERIFY(html.indexOf(QStringLiteral("<td>Alfa")) < html.indexOf(QStringLiteral("<td>B&lt;")));
    // In the file name < and > become underscores, while & and spaces stay.
    QCOMPARE(QFileInfo(f).fileName(), QStringLiteral("Cup _Vinter_ & Co Pulje 1.html"));

    QVERIFY(Generer_Kampoppsett_Rapport(s, t.messages, 1, Rapportformat_KO::Pdf, true, {}));
    QFile pdf(kampoppsettRapportFil(s, 1, QStringLiteral("pdf")));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // The PDF file begins with the "%PDF-" signature.
    QVERIFY(pdf.read(5) == "%PDF-");

    // For the screen format the page goes to the callback instead of a file.
    QVERIFY(Generer_Kampoppsett_Rapport(s, t.messages, 1, Rapportformat_KO::Skjerm, true,
                                        [&](const QString& h) { skjerm = h; }));
    QVERIFY(skjerm.contains(QStringLiteral("max-width: 210mm")));
    QVERIFY(t.messages.shown.empty());
}

void TestKampoppsettUtskrift::reportMissingFolder()
{
    // The window: no folder, so no report and no "ready" message.
    Vindu v;
    // dataFolder points at the empty temp dir, which has no Kampoppsett folder yet.
    v.s.dataFolder = v.t.dir.path();
    v.s.schedule.Innstillinger.Bane = QStringLiteral("1,2");
    Rapport_Kampoppsett r(v.s, v.msg);
    kvtest::vis(r);
    // The dialog opens with 1 in both fields.
    QCOMPARE(r.Text1->text(), QStringLiteral("1"));
    QCOMPARE(r.Text2->text(), QStringLiteral("1"));
    r.SSOption2->setChecked(true);
    r.SSCommand1->click();
    // Without the folder the only message names the missing \Kampoppsett folder, with the
    // Information icon.
    QCOMPARE(v.msg.texts(),
             QStringList{QStringLiteral("Feil ved generering av rapport, Trolig mangler katalog ved navn \\Kampoppsett!")});
    QCOMPARE(v.msg.last().icon, MsgIcon::Information);

    // With the folder the page is written and its message shown.
    v.msg.clear();
    QVERIFY(QDir(v.t.dir.path()).mkdir(QStringLiteral("Kampoppsett")));
    r.SSCommand1->click();
    // With the folder the message ends with its path in native separators.
    QCOMPARE(v.msg.texts(),
             QStringList{QStringLiteral("Rapporten(e) er klare, de er lagret under katalog : ")
                         + QDir::toNativeSeparators(QDir(v.t.dir.path()).filePath(QStringLiteral("Kampoppsett")))});
    QVERIFY(QFile::exists(kampoppsettRapportFil(v.s, 1, QStringLiteral("html"))));
    // Gives the event loop a turn before the dialog is grabbed.
    QTest::qWait(1);
    const QImage bilde = r.grab().toImage();
    // The picture is saved only when KV_BILDER names a folder.
    if (const QByteArray ut = qgetenv("KV_BILDER"); !ut.isEmpty())
        bilde.save(QString::fromLocal8Bit(ut) + QStringLiteral("/rapport_kampoppsett.png"));
}

// A schedule that the driver refuses (here a day of two days that would last
// 24 hours or more: 15 teams on one court every 30 minutes) gives no report:
// the refusal is the only message, the report written before stays, and so
// does the schedule stored for the reports.
void TestKampoppsettUtskrift::reportOfARefusedScheduleIsNotWritten()
{
    TempTournament t(1);
    AppState& s = t.state;
    s.Sprak = QStringLiteral("Norsk");
    s.dataFolder = t.dir.path();
    s.TurneringNavn = QStringLiteral("Vintercup");
    QVERIFY(QDir(t.dir.path()).mkdir(QStringLiteral("Kampoppsett")));
    // Fifteen teams, "Lag 1" to "Lag 15".
    QStringList lag;
    for (int i = 1; i <= 15; ++i)
        lag << QStringLiteral("Lag %1").arg(i);
    kvtest::Bygger(t).lag(1, lag);
    s.AktivPulje = 1;
    ScheduleSettings& inn = s.schedule.Innstillinger;
    // Three courts first: this schedule is accepted and a report is written.
    inn.Bane = QStringLiteral("1,2,3");
    inn.ToDager = true;
    inn.StartTid = 1000;
    inn.Intervall = QStringLiteral("30");
    inn.BruddDag2 = QStringLiteral("1500");
    inn.StartTidDag2 = 1000;

    Rapport_Kampoppsett r(s, t.messages);
    kvtest::vis(r);
    r.SSOption2->setChecked(true);
    r.SSCommand1->click();
    // One message, the ready message.
    QCOMPARE(t.messages.shown.size(), size_t(1));
    QVERIFY(t.messages.last().text.startsWith(QStringLiteral("Rapporten(e) er klare")));
    const QString fil = kampoppsettRapportFil(s, 1, QStringLiteral("html"));
    // Gives an empty array when the file cannot be opened.
    const auto innhold = [&] {
        QFile f(fil);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // Snapshot of the three schedule tables, one string per row of table name, KampNr, HLag and
    // KampTid in rowid order, compared before and after.
    const auto lagret = [&] {
        QStringList rader;
        for (const char* tabell : {"KampOppsett", "KampOppsett1", "KampOppsett_FlereBaner"}) {
            for (const Row& rad : s.db().query(QStringLiteral("SELECT KampNr, HLag, KampTid FROM ")
                                              + QLatin1String(tabell) + QStringLiteral(" ORDER BY rowid")))
                rader << QLatin1String(tabell) + rad.text(u"KampNr") + rad.text(u"HLag") + rad.text(u"KampTid");
        }
        return rader;
    };
    const QByteArray side = innhold();
    // The first page lists the last team.
    QVERIFY(side.contains("Lag 15"));
    const QStringList for_ = lagret();

    t.messages.clear();
    // Down to one court: the setup now refuses.
    inn.Bane = QStringLiteral("1");
    r.SSCommand1->click();
    QCOMPARE(t.messages.shown.size(), size_t(1));
    QCOMPARE(t.messages.last().title, QStringLiteral("Kampoppsett ikke mulig!"));
    // The page written before is unchanged byte for byte.
    QCOMPARE(innhold(), side);
    QCOMPARE(lagret(), for_);
}

QTEST_MAIN(TestKampoppsettUtskrift)
#include "test_kampoppsettutskrift.moc"
