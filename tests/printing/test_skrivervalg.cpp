// Printing on a machine without printers: every print command opens the print
// dialog on the program's printer with its own PDF file proposed, Cancel prints
// nothing and says nothing, an existing file is replaced only after the
// question, and where the file went is shown. The printer list and the dialog
// are scripted; the printer writes real PDF files.

#include "app/appstate.h"
#include "cup/ui/cuptabellvindu.h"
#include "display/ui/visresultater.h"
#include "shell/ui/printerservice.h"
#include "printing/ui/skriverjobb.h"
#include "printing/ui/utskrift.h"
#include "printing/utskriftsfil.h"
#include "ranking/ui/ranking.h"
#include "referees/ui/dommer.h"
#include "referees/ui/tildommerfil.h"
#include "schedule/ui/frmkampoppsett.h"
#include "shell/ui/hovedmeny2.h"
#include "support/fixtures.h"
#include "support/gui.h"
#include "support/skrivere.h"
#include "support/utskriftsturnering.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <memory>

using namespace kv;
using kvtest::ScriptedPrinters;

namespace {

// Reads the whole file, or gives an empty array when it cannot be opened, so a missing file
// compares equal to an empty one; the checks below use startsWith("%PDF") or an exact earlier
// content, which a missing file fails.
QByteArray innhold(const QString& fil)
{
    QFile f(fil);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// With KV_PRINT_SAMPLES naming a folder, a written PDF is also copied there, to look at.
void provetrykk(const QString& fil)
{
    const QString mappe = qEnvironmentVariable("KV_PRINT_SAMPLES");
    if (mappe.isEmpty())
        return;
    // The folder chain is created if missing, so any not yet existing folder can be named.
    QDir().mkpath(mappe);
    const QString ut = QDir(mappe).filePath(QFileInfo(fil).fileName());
    // QFile::copy does not overwrite an existing target, so the copy from an earlier run is
    // removed first.
    QFile::remove(ut);
    // QVERIFY in a helper returns only from the helper; the failure is still recorded against the
    // running test.
    QVERIFY(QFile::copy(fil, ut));
}

// The main window over the printouts' tournament, its printer list empty and
// its printer as a machine without printers leaves it.
struct Oppsett {
    // The members t and skrivere are built before this body runs, so the tournament and the
    // scripted printer list exist when the window is made from them.
    Oppsett()
    {
        kvtest::byggUtskriftsturnering(t);
        // The data folder is the temporary folder, which is where fil() expects every proposed PDF
        // to be.
        t.state.dataFolder = t.dir.path();
        h = std::make_unique<Hovedmeny2>(t.state, t.messages);
        // The scripted printer list is set before the window is shown and the tournament opened.
        h->settSkrivere(skrivere);
        // The tournament name set here is the "Vårcup - " prefix that fil() puts on every expected
        // file name.
        t.state.TurneringNavn = QStringLiteral("Vårcup");
        kvtest::vis(*h);
        h->turneringApnet();
        h->skriver().setOutputFormat(QPrinter::PdfFormat);
        // With no output file name on the printer, every print has to propose its own file;
        // valgtFilSkrivesUtenDialog sets one to show the case where the dialog is skipped.
        h->skriver().setOutputFileName(QString());
    }
    // The expected proposal for a printout: fil("Serietabell pulje 1") gives "<temporary
    // folder>/Vårcup - Serietabell pulje 1.pdf", the form filnavn checks for utskriftsfilnavn.
    QString fil(const QString& utskrift) const
    {
        return QDir(t.dir.path()).filePath(QStringLiteral("Vårcup - ") + utskrift + QStringLiteral(".pdf"));
    }
    // Triggers the window's action of that name at once, as a menu click would, and returns after
    // the action's handler has run.
    void trykk(const char* kommando) { h->kommando(QString::fromLatin1(kommando))->trigger(); }

    // Members are destroyed in reverse order, so the window in h, which was given t.state and
    // t.messages, goes before the tournament.
    kvtest::TempTournament t{3};
    ScriptedPrinters skrivere;
    std::unique_ptr<Hovedmeny2> h;
};

} // namespace

// Each _data slot fills the rows for the slot of the same name, which QTest then runs once per
// row.
class TestSkrivervalg : public QObject {
    Q_OBJECT

private slots:
    // Test mode points QStandardPaths at test locations, so no run reads or writes the user's real
    // folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void filnavn_data();
    void filnavn();
    void utskriftspulje_data();
    void utskriftspulje();
    void cuptabellnavn_data();
    void cuptabellnavn();
    void brukbarSkriver_data();
    void brukbarSkriver();
    void avbrytSkriverIngenting();
    void hverUtskriftSinFil_data();
    void hverUtskriftSinFil();
    void erstatterBareEtterSporsmal_data();
    void erstatterBareEtterSporsmal();
    void valgtFilSkrivesUtenDialog();
    void alternativSkriverGjelderVidere();
    void systemdialogenViserForslaget();
    void toPuljerSkrivesVedSidenAv();
};

// The rows show that each of / : " * ? and the line break becomes '_', that the result starts with
// no dot and holds no separator, and that an empty tournament name drops the " - " as well.
void TestSkrivervalg::filnavn_data()
{
    QTest::addColumn<QString>("turnering");
    QTest::addColumn<QString>("utskrift");
    QTest::addColumn<QString>("navn");
    QTest::newRow("tournament and printout") << "Vårcup" << "Kamprekkefølge pulje 3"
                                             << "Vårcup - Kamprekkefølge pulje 3.pdf";
    QTest::newRow("no tournament name") << "" << "Cuptabell pulje 2" << "Cuptabell pulje 2.pdf";
    QTest::newRow("separators and marks a file name cannot hold")
        << "Cup 1/2: \"A\"*?" << "Serietabell pulje 1" << "Cup 1_2_ _A___ - Serietabell pulje 1.pdf";
    QTest::newRow("a name that climbs out of the folder") << "../../etc/x" << "Dommere" << "___etc_x - Dommere.pdf";
    QTest::newRow("a hidden name and a line break") << ".skjult\nfil" << "Resultater" << "skjult_fil - Resultater.pdf";
}

void TestSkrivervalg::filnavn()
{
    QFETCH(QString, turnering);
    QFETCH(QString, utskrift);
    QFETCH(QString, navn);
    QCOMPARE(utskriftsfilnavn(turnering, utskrift), navn);
}

// The series row reads AktivPulje and the cup rows read AktivCupPulje and CupRunde; in these rows
// CupRunde 3 names the quarter-final, 6 the bronze final and 0 no round.
void TestSkrivervalg::utskriftspulje_data()
{
    QTest::addColumn<bool>("cup");
    QTest::addColumn<int>("cupRunde");
    QTest::addColumn<QString>("del");
    QTest::newRow("series: the current pool") << false << 6 << "pulje 3";
    QTest::newRow("cup: the cup pool and its round") << true << 3 << "cuppulje 2 kvartfinale";
    QTest::newRow("cup: the bronze final apart from the final") << true << 6 << "cuppulje 2 bronsefinale";
    QTest::newRow("cup: no round chosen") << true << 0 << "cuppulje 2";
}

// Here the round comes from cup.runde, which counts differently from CupRunde: 8 is the
// quarter-final, 2 the final, 1 the bronze final and 0 no round; Sluttabellvisning replaces any
// round with "sluttabell".
void TestSkrivervalg::cuptabellnavn_data()
{
    QTest::addColumn<int>("runde");
    QTest::addColumn<bool>("sluttabell");
    QTest::addColumn<QString>("navn");
    QTest::newRow("no round chosen") << 0 << false << "Cuptabell pulje 2";
    QTest::newRow("quarter-finals") << 8 << false << "Cuptabell pulje 2 kvartfinale";
    QTest::newRow("final") << 2 << false << "Cuptabell pulje 2 finale";
    QTest::newRow("bronze final") << 1 << false << "Cuptabell pulje 2 bronsefinale";
    QTest::newRow("the final table over the round") << 2 << true << "Cuptabell pulje 2 sluttabell";
}

void TestSkrivervalg::cuptabellnavn()
{
    QFETCH(int, runde);
    QFETCH(bool, sluttabell);
    QFETCH(QString, navn);
    // Apart from the three fields set here, the state keeps its defaults.
    AppState s;
    s.AktivCupPulje = 2;
    s.cup.runde = runde;
    s.cup.Sluttabellvisning = sluttabell;
    QCOMPARE(kv::cuptabellnavn(s), navn);
}

void TestSkrivervalg::utskriftspulje()
{
    QFETCH(bool, cup);
    QFETCH(int, cupRunde);
    QFETCH(QString, del);
    AppState s;
    // The two pools differ on purpose, 3 against 2, so the expected text shows which of the two
    // was read.
    s.AktivPulje = 3;
    s.AktivCupPulje = 2;
    s.Cupmodus = cup;
    s.cup.CupRunde = cupRunde;
    QCOMPARE(kv::utskriftspulje(s), del);
}

// An empty result means no printer can be used; a chosen printer that is no longer installed gives
// empty and not the default in its place.
void TestSkrivervalg::brukbarSkriver_data()
{
    QTest::addColumn<QString>("valgt");
    QTest::addColumn<QStringList>("installert");
    QTest::addColumn<QString>("standard");
    QTest::addColumn<QString>("brukes");
    const QStringList to{"Kontor", "Hall"};
    QTest::newRow("none installed") << "" << QStringList{} << "" << "";
    QTest::newRow("none chosen: the default") << "" << to << "Hall" << "Hall";
    QTest::newRow("none chosen and no default") << "" << to << "" << "";
    QTest::newRow("the chosen one") << "Kontor" << to << "Hall" << "Kontor";
    QTest::newRow("the chosen one gone: no other in its place") << "Borte" << to << "Hall" << "";
}

void TestSkrivervalg::brukbarSkriver()
{
    QFETCH(QString, valgt);
    QFETCH(QStringList, installert);
    QFETCH(QString, standard);
    QFETCH(QString, brukes);
    QCOMPARE(kv::brukbarSkriver(valgt, installert, standard), brukes);
}

void TestSkrivervalg::avbrytSkriverIngenting()
{
    Oppsett o;
    // Scripts the next print dialog to be cancelled; foreslaatt records the file each dialog
    // proposed, one entry per dialog.
    o.skrivere.avbryt();
    o.trykk("G_Printer");
    QCOMPARE(o.skrivere.foreslaatt, QStringList{o.fil(QStringLiteral("Serietabell pulje 1"))});
    QVERIFY2(o.t.messages.shown.empty(), qPrintable(o.t.messages.texts().join('\n')));
    QVERIFY(QDir(o.t.dir.path()).entryList({QStringLiteral("*.pdf")}).isEmpty());
    // The proposal was no choice: the next print asks again.
    o.trykk("G_Printer");
    // A second entry shows that the cancelled proposal was not kept as the printer's file name.
    QCOMPARE(o.skrivere.foreslaatt.size(), 2);
}

// Each print command of the menus and windows proposes its own file; accepted,
// each is written, none over another, and the status bar says where;
// cancelled, none prints anything or says anything.
void TestSkrivervalg::hverUtskriftSinFil_data()
{
    QTest::addColumn<bool>("godta");
    QTest::newRow("accepted") << true;
    QTest::newRow("cancelled") << false;
}

// All commands share one Oppsett and run in this order; several reuse a window an earlier one left
// open (the schedule window from "Kamprekkefølge pulje 3", the referee window from
// "Dommerrapport"), so reordering or closing those windows breaks the later entries.
void TestSkrivervalg::hverUtskriftSinFil()
{
    Oppsett o;
    struct Kommando {
        const char* utskrift;
        std::function<void(Oppsett&)> kjor;
    };
    const Kommando kommandoer[] = {
        {"Serietabell pulje 1", [](Oppsett& o) { o.trykk("G_Printer"); }},
        {"Serietabell pulje 2",
         [](Oppsett& o) {
             kvtest::velgPulje(*o.h, 2);
             o.trykk("G_Printer");
         }},
        {"Cuptabell pulje 2 kvartfinale",
         [](Oppsett& o) {
             o.t.state.Cupmodus = true;
             // Cup mode is switched on in both the state and the window, and switched back off
             // afterwards, so that the commands after this one print in series mode.
             o.h->settModusEgenskaper(true);
             o.t.state.AktivCupPulje = 2;
             // Round 8 is the one cuptabellnavn names "kvartfinale".
             o.t.state.cup.runde = 8;
             o.trykk("Printer");
             o.t.state.Cupmodus = false;
             o.h->settModusEgenskaper(false);
         }},
        {"Kampresultater pulje 1-3",
         [](Oppsett& o) {
             o.trykk("VisTab_Printer");
             auto* d = o.h->findChild<UTSKRIFT*>();
             QVERIFY(d);
             kvtest::aktiver(*d);
             d->Option2->click();
             // With Option2 and the scroll values 1 and 3 the printout covers pools 1 to 3, giving
             // the name "Kampresultater pulje 1-3".
             d->HScroll1->setValue(1);
             d->HScroll2->setValue(3);
             QTest::mouseClick(d->C_Print, Qt::LeftButton);
             d->close();
         }},
        {"PRINT CUP: Cuptabell pulje 2 semifinale",
         [](Oppsett& o) {
             o.t.state.Cupmodus = true;
             o.h->settModusEgenskaper(true);
             o.t.state.AktivCupPulje = 2;
             o.trykk("Cup_Res");
             auto* w = o.h->finnVindu<CupTabell>();
             QVERIFY(w);
             // Option[4] is the choice whose printout name ends in "semifinale".
             w->Option[4]->click();
             w->C_Print->click();
             o.h->lukkVindu<CupTabell>();
             o.t.state.Cupmodus = false;
             o.h->settModusEgenskaper(false);
         }},
        {"Kamprekkefølge pulje 3",
         [](Oppsett& o) {
             kvtest::velgPulje(*o.h, 3);
             o.trykk("VisKampOppsett");
             auto* w = o.h->finnVindu<frmKampOppsett>();
             QVERIFY(w);
             kvtest::skriv(w->Bane, QStringLiteral("1"));
             w->SSCommand1->click();
             w->SSTab2->setCurrentIndex(2);
             // The schedule window is left open here on purpose, for the four entries that follow
             // it.
             w->C_OK->click();
         }},
        {"Spilleplan pulje 3",
         [](Oppsett& o) {
             auto* w = o.h->finnVindu<frmKampOppsett>();
             QVERIFY(w);
             w->SSTab2->setCurrentIndex(5);
             w->SSCommand7->click();
         }},
        {"Kampoppsett pulje 3",
         [](Oppsett& o) {
             auto* w = o.h->finnVindu<frmKampOppsett>();
             QVERIFY(w);
             w->C_Print_LagretKO->click();
         }},
        {"Dagrapport pulje 3",
         [](Oppsett& o) {
             auto* w = o.h->finnVindu<frmKampOppsett>();
             QVERIFY(w);
             // The day report prints over two days.
             w->SSOption2->setChecked(true);
             // Any message shown so far is cleared, so the check after the command counts only
             // what this print shows.
             o.t.messages.clear();
             QVERIFY(w->SSCommand8->isEnabled());
             w->SSCommand8->click();
             w->SSOption1->setChecked(true);
         }},
        {"Dommerskjema pulje 3",
         [](Oppsett& o) {
             auto* w = o.h->finnVindu<frmKampOppsett>();
             QVERIFY(w);
             w->SSTab2->setCurrentIndex(1);
             w->C_Allekamper->click();
             w->C_Skriv_Dommerkort->click();
             w->C_Avbryt->click();
         }},
        {"Rankingliste nr 1",
         [](Oppsett& o) {
             o.trykk("G_Ranking");
             o.t.messages.clear(); // the warning of a tournament without a ranking list
             auto* w = o.h->finnVindu<Ranking>();
             QVERIFY(w);
             w->Option3->click();
             w->SSCommand6->click();
             o.h->lukkVindu<Ranking>();
         }},
        {"Resultater",
         [](Oppsett& o) {
             o.trykk("VisRes");
             // This window is looked up among the top-level widgets and not among h's children;
             // the last visible one found is used.
             VisResultater* w = nullptr;
             for (QWidget* v : QApplication::topLevelWidgets())
                 if (auto* r = qobject_cast<VisResultater*>(v); r && r->isVisible())
                     w = r;
             QVERIFY(w);
             w->C_Print->click();
             w->close();
         }},
        {"Dommerrapport",
         [](Oppsett& o) {
             o.trykk("Dommere");
             auto* w = o.h->finnVindu<Dommer>();
             QVERIFY(w);
             w->SSCommand7->click();
         }},
        {"Kampliste dommer 1 Per Hansen",
         [](Oppsett& o) {
             auto* w = o.h->finnVindu<Dommer>();
             QVERIFY(w);
             // Both the text field and the state's DommerNr name referee 1, and the expected file
             // name is built from the field's text.
             w->ValgtDommer->setText(QStringLiteral("1 Per Hansen"));
             o.t.state.resultat.DommerNr = 1;
             w->SSCommand4->click();
             o.h->lukkVindu<Dommer>();
         }},
        {"Turneringsrapport",
         [](Oppsett& o) {
             // Katalog ends in '/', and a place is given so the report can be written.
             o.t.state.Katalog = o.t.dir.path() + QLatin1Char('/');
             o.t.state.TurneringSted = QString::fromUtf8("Bodø");
             o.trykk("LagreDommerfilSom");
             auto* w = o.h->findChild<TilDommerFil*>();
             QVERIFY(w);
             // The two answers are queued in the order the two messages are asked; exactly two
             // must have been shown, and they are then cleared so the empty-message check after
             // the command holds.
             o.t.messages.answer(MsgAnswer::Ok);   // where the report was saved
             o.t.messages.answer(MsgAnswer::Yes);  // and printed too
             w->SSCommand1[0]->click();
             QCOMPARE(o.t.messages.shown.size(), size_t(2));
             o.t.messages.clear();
         }},
    };
    QFETCH(bool, godta);
    QStringList filer;
    for (const Kommando& k : kommandoer) {
        // section(": ", -1) keeps the text after the last ": ": "PRINT CUP: Cuptabell pulje 2
        // semifinale" gives "Cuptabell pulje 2 semifinale", and a name without ": " stays as it
        // is.
        const QString utskrift = QString::fromUtf8(k.utskrift).section(QStringLiteral(": "), -1);
        const QString fil = o.fil(utskrift);
        // Acceptance is scripted again before each command; the cancelled run scripts none.
        if (godta)
            o.skrivere.godta();
        // Counting before and after shows that each command opened exactly one dialog and that the
        // dialog proposed this command's own file.
        const qsizetype dialoger = o.skrivere.foreslaatt.size();
        k.kjor(o);
        QVERIFY2(o.t.messages.shown.empty(), qPrintable(k.utskrift + o.t.messages.texts().join('\n')));
        QCOMPARE(o.skrivere.foreslaatt.size(), dialoger + 1);
        QCOMPARE(o.skrivere.foreslaatt.last(), fil);
        if (!godta) {
            QVERIFY2(!QFile::exists(fil), k.utskrift);
            continue;
        }
        QVERIFY2(QFileInfo(fil).size() > 0, k.utskrift);
        // The status bar has to name the file just written, in the wording utskriftSkrevetTekst
        // gives for Norwegian.
        QCOMPARE(utskriftsfilTekst(*o.h), utskriftSkrevetTekst(QStringLiteral("Norsk"), fil));
        filer << fil;
        provetrykk(fil);
    }
    if (godta)
        kvtest::bilde(*o.h, QStringLiteral("hovedvindu_etter_utskrift"));
    // After the loop the status bar text is empty only in the cancelled run.
    QCOMPARE(utskriftsfilTekst(*o.h).isEmpty(), !godta);
    filer.removeDuplicates();
    // The folder must hold exactly as many PDF files as distinct names were written, so no command
    // left a file beyond its own.
    QCOMPARE(QDir(o.t.dir.path()).entryList({QStringLiteral("*.pdf")}).size(), filer.size());
}

// The same printout again: the dialog proposes the same file, which is
// replaced only after Yes; No keeps it and opens the dialog again.
void TestSkrivervalg::erstatterBareEtterSporsmal_data()
{
    QTest::addColumn<bool>("dialogvindu");
    QTest::newRow("the tool bar's print button") << false;
    QTest::newRow("the print dialog UTSKRIFT, which always lets the user choose") << true;
}

void TestSkrivervalg::erstatterBareEtterSporsmal()
{
    QFETCH(bool, dialogvindu);
    Oppsett o;
    const auto skrivUt = [&] {
        if (!dialogvindu) {
            o.trykk("G_Printer");
            return;
        }
        o.trykk("VisTab_Printer");
        auto* d = o.h->findChild<UTSKRIFT*>();
        QVERIFY(d);
        kvtest::aktiver(*d);
        QTest::mouseClick(d->C_Print, Qt::LeftButton);
    };
    // The print window starts on the standings each followed by its results.
    const QString fil = o.fil(dialogvindu ? QStringLiteral("Serietabell med kampresultater pulje 1")
                                          : QStringLiteral("Serietabell pulje 1"));
    o.skrivere.godta();
    skrivUt();
    QVERIFY(QFile::exists(fil));
    // Cutting the file to 10 bytes makes it differ from any freshly written PDF, so the later
    // check can tell whether it was replaced.
    QFile::resize(fil, 10);
    const QByteArray foer = innhold(fil);

    o.skrivere.godta();
    // A single No is queued for the replace question.
    o.t.messages.answer(MsgAnswer::No);
    skrivUt();
    QCOMPARE(o.t.messages.texts(), QStringList{erstattFilSporsmal(QStringLiteral("Norsk"), fil)});
    QCOMPARE(o.t.messages.last().buttons, MsgButtons::YesNo);
    // Three proposals of the same file: one from the first print and two from the second, the
    // dialog before the question and the one opened again after No.
    QCOMPARE(o.skrivere.foreslaatt, QStringList(3, fil)); // No: the dialog again, cancelled
    QCOMPARE(innhold(fil), foer);

    o.t.messages.clear();
    o.skrivere.godta();
    // Now Yes replaces the file; the only message shown is the question, and the file starts as a
    // PDF again.
    o.t.messages.answer(MsgAnswer::Yes);
    skrivUt();
    QCOMPARE(o.t.messages.shown.size(), size_t(1));
    QVERIFY(innhold(fil).startsWith("%PDF"));
}

// A file named in the dialog and not yet written takes the printout at once,
// after the question when it exists; once written, the next printout gets the
// dialog again with its own name.
void TestSkrivervalg::valgtFilSkrivesUtenDialog()
{
    Oppsett o;
    const QString egen = o.t.path(QStringLiteral("egen.pdf"));
    // The file name is set on the printer itself, as a file typed into the dialog would leave it.
    o.h->skriver().setOutputFileName(egen);
    o.trykk("G_Printer");
    // No dialog was opened: the printout went straight to the named file, and no question was
    // asked because the file did not exist yet.
    QVERIFY(o.skrivere.foreslaatt.isEmpty());
    QVERIFY(QFile::exists(egen));
    QVERIFY(o.t.messages.shown.empty());

    o.skrivere.avbryt();
    o.trykk("G_Printer");
    // Once that file is written the next print opens the dialog again, proposing the printout's
    // own name and not egen.pdf.
    QCOMPARE(o.skrivere.foreslaatt, QStringList{o.fil(QStringLiteral("Serietabell pulje 1"))});
    QVERIFY(o.t.messages.shown.empty());
}

// "Velg alternativ PDF-Printer" chooses the program's printer in the same
// dialog; the file named there takes the next printout without asking again.
void TestSkrivervalg::alternativSkriverGjelderVidere()
{
    Oppsett o;
    kvtest::velgPulje(*o.h, 3);
    o.trykk("VisKampOppsett");
    auto* w = o.h->finnVindu<frmKampOppsett>();
    QVERIFY(w);
    const QString egen = o.t.path(QStringLiteral("egen.pdf"));
    // Scripts the dialog to accept with egen.pdf as the file.
    o.skrivere.tilFil(egen);
    w->SSCommand3->click();
    QCOMPARE(o.skrivere.foreslaatt.size(), 1);
    w->C_Avbryt->click();
    o.trykk("G_Printer");
    // Still one dialog: the print from the main window went to egen.pdf without opening it again.
    QCOMPARE(o.skrivere.foreslaatt.size(), 1);
    QVERIFY(innhold(egen).startsWith("%PDF"));
    QVERIFY2(o.t.messages.shown.empty(), qPrintable(o.t.messages.texts().join(QLatin1Char(10))));
}

// The system print dialog opens on the program's printer with the printout's
// file in its file field; Cancel there prints nothing and says nothing.
void TestSkrivervalg::systemdialogenViserForslaget()
{
    Oppsett o;
    // The real system printers replace the scripted list, so the system QPrintDialog itself opens.
    SystemPrinters system;
    o.h->settSkrivere(system);
    const QString fil = o.fil(QStringLiteral("Serietabell pulje 1"));
    QStringList felt;
    // The handler is registered before the print starts, because the dialog's modal loop blocks
    // trykk until the dialog closes; it gathers the text of every visible, enabled line edit and
    // then cancels.
    kvtest::naarModal<QPrintDialog>([&](QPrintDialog* d) {
        for (const QLineEdit* e : d->findChildren<QLineEdit*>())
            if (e->isVisible() && e->isEnabled())
                felt << e->text();
        kvtest::bilde(*d, QStringLiteral("utskriftsdialog"));
        d->reject();
    });
    o.trykk("G_Printer");
    QVERIFY2(felt.contains(fil), qPrintable(felt.join('|')));
    QVERIFY(o.t.messages.shown.empty());
    QVERIFY(!QFile::exists(fil));
}

// The joint schedule of two pools writes its two documents beside the file
// accepted, never over an existing one, and names both.
void TestSkrivervalg::toPuljerSkrivesVedSidenAv()
{
    Oppsett o;
    kvtest::velgPulje(*o.h, 3);
    o.trykk("VisKampOppsett");
    auto* w = o.h->finnVindu<frmKampOppsett>();
    QVERIFY(w);
    w->SSTab2->setCurrentIndex(3);
    kvtest::skriv(w->Kamper1, QStringLiteral("3"));
    kvtest::skriv(w->T_PuljeValg, QStringLiteral("2, 3"));
    kvtest::skriv(w->T_2puljer, QStringLiteral("Hall A, Hall B, Hall C"));
    w->Text1->setText(QStringLiteral("0900"));
    w->Text2->setText(QStringLiteral("15"));
    const QString fil = o.fil(QString::fromUtf8("Kamprekkefølge 2 puljer"));
    // chopped(4) drops ".pdf": "… 2 puljer.pdf" gives "… 2 puljer_1.pdf", the first document's
    // name.
    const QString forste = fil.chopped(4) + QStringLiteral("_1.pdf");
    // A file already standing at the first document's name, with known content.
    QFile gammel(forste);
    QVERIFY(gammel.open(QIODevice::WriteOnly));
    gammel.write("gammel");
    gammel.close();

    o.skrivere.godta();
    QTest::mouseClick(w->C_Utskrift1, Qt::LeftButton);
    QVERIFY2(o.t.messages.shown.empty(), qPrintable(o.t.messages.texts().join('\n')));
    QCOMPARE(o.skrivere.foreslaatt, QStringList{fil});
    QCOMPARE(innhold(forste), QByteArray("gammel"));
    // The first document goes beside the existing file as "_1 (2).pdf"; the second takes "_2.pdf",
    // where nothing stood.
    const QStringList filer{fil.chopped(4) + QStringLiteral("_1 (2).pdf"), fil.chopped(4) + QStringLiteral("_2.pdf")};
    for (const QString& f : filer)
        QVERIFY2(innhold(f).startsWith("%PDF"), qPrintable(f));
    // The status bar names both files, joined by ", ".
    QCOMPARE(utskriftsfilTekst(*o.h), utskriftSkrevetTekst(QStringLiteral("Norsk"), filer.join(QStringLiteral(", "))));

    // The next printout proposes its own file again.
    o.trykk("G_Printer");
    // Two proposals in all: this print opened a dialog of its own instead of reusing the file
    // accepted for the two pools.
    QCOMPARE(o.skrivere.foreslaatt.size(), 2);
}

// Runs the test slots in the order they are declared, initTestCase first.
QTEST_MAIN(TestSkrivervalg)
#include "test_skrivervalg.moc"
