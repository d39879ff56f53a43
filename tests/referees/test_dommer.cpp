// The referee windows driven through their named controls and the main
// window's commands: the register window Dommer (filling, picking, sorting,
// adding, deleting, printing, saving, mailing, the federation's list through
// the file window), and the report folder window TilDommerFil.

#include "database/database.h"
#include "files/ui/fillister.h"
#include "files/ui/frafil.h"
#include "printing/recordingcanvas.h"
#include "ranking/ui/ranking.h"
#include "referees/epost.h"
#include "referees/ui/dommer.h"
#include "referees/ui/tildommerfil.h"
#include "referees/ui/vbmail.h"
#include "shell/ui/hovedmeny2.h"
#include "standings/ui/frmserietabell.h"
#include "support/gui.h"

#include "dommerfixtur.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace kv;
using kvtest::DommerTurnering;
using kvtest::rad;

namespace {

// Reads one column from row 1 down, so the heading row 0 is skipped; an empty cell gives an empty
// string, which keeps one entry per grid row. With three referees in the register the list has
// three entries.
QStringList kolonne(const QTableWidget* g, int kol)
{
    QStringList out;
    for (int r = 1; r < g->rowCount(); ++r)
        out << (g->item(r, kol) ? g->item(r, kol)->text() : QString());
    return out;
}

// Mail client that sends nothing: each Epost handed to send is stored in sendt, so a test can read
// back what the window tried to send, such as the attachment path.
class Opptaker : public Epostklient {
public:
    void send(const Epost& e) override { sendt.push_back(e); }
    std::vector<Epost> sendt;
};

// The register window on its own, printing on a recorder.
struct Vindu {
    // Declared before the window, so the tournament exists when the Dommer constructor reads f.s
    // and f.msg; members are destroyed in reverse order, so the window goes first.
    DommerTurnering f;
    RecordingCanvas papir;
    std::unique_ptr<Dommer> w;
    explicit Vindu(const QString& sprak = QStringLiteral("Norsk")) : f(sprak)
    {
        // The print factory ignores the title it is given. Each print job runs on papir through
        // kjorUtskrift, so the tests read the recorded operations and texts instead of using a
        // printer.
        w = std::make_unique<Dommer>(f.s, f.msg, [this](const QString&) -> Utskrift {
            return [this](const std::function<void(Canvas&)>& u) { kjorUtskrift(papir, u); };
        });
    }
};

// The main window over the fixture.
struct Hoved {
    DommerTurnering f;
    std::unique_ptr<Hovedmeny2> h;
    explicit Hoved(const QString& sprak = QStringLiteral("Norsk")) : f(sprak)
    {
        // The tournament name is saved here and written back once the main window has been built.
        const QString navn = f.s.TurneringNavn;
        h = std::make_unique<Hovedmeny2>(f.s, f.msg);
        // The main window starts from the program's defaults; the tournament is open.
        f.s.TurneringNavn = navn;
        // A fixed size gives the screenshots that kvtest::bilde takes of the main window the same
        // dimensions on every run.
        h->resize(1400, 760);
        h->show();
    }
    // Null when no subwindow is active or when the active one holds some other kind of window.
    // Tests use it to find the register window that a command opened.
    Dommer* dommer() const
    {
        QMdiSubWindow* sw = h->mdiArea()->activeSubWindow();
        return sw ? qobject_cast<Dommer*>(sw->widget()) : nullptr;
    }
};

} // namespace

class TestDommer : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this after each test function; closing every window keeps a leftover subwindow
    // or dialog from being found by the next test.
    void cleanup() { kvtest::lukkAlleVinduer(); }
    void aapnesFraMenyen_data();
    void aapnesFraMenyen();
    void tomtRegister();
    void velgOgSorter();
    void leggTilOgSlett();
    void slettetAvAndre();
    void utskrifter();
    void lagreOgEpost();
    void forbundetsListe();
    void aktiveringLukkerResultatvinduet();
    void tilDommerFil_data();
    void tilDommerFil();
    void tilDommerFilNavn();
    void nyKatalog();
    void kreverApenTurnering();
};

// The same check is run twice: in Norwegian through the menu command and in English through the
// tool bar command. The heading counts the three referees of the fixture.
void TestDommer::aapnesFraMenyen_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<QString>("kommando");
    QTest::addColumn<QStringList>("overskrift");
    QTest::newRow("Norsk, the menu") << "Norsk" << "Dommere" << QStringList{"Nr.", "Dommer (3 stk)", "Kamper"};
    QTest::newRow("English, the tool bar") << "English" << "G_Dommere" << QStringList{"No.", "Referee (3)", "Matches"};
}

void TestDommer::aapnesFraMenyen()
{
    QFETCH(QString, sprak);
    QFETCH(QString, kommando);
    QFETCH(QStringList, overskrift);
    Hoved m(sprak);
    // The date text is stored as it is in Versjon; Text3 must show it unchanged.
    m.f.s.db().exec(QStringLiteral("UPDATE Versjon SET PHON='2026,03,01'"));
    m.h->kommando(kommando)->trigger();
    Dommer* d = m.dommer();
    QVERIFY(d);
    QVERIFY(m.h->mdiArea()->activeSubWindow()->isMaximized());
    QCOMPARE(rad(d->MSFlexGrid2, 0), overskrift);
    // Referee 7 has two matches in the fixture, Alfa–Beta in pool 1 and Ypsilon–Xenia in pool 2.
    // Referee 555 is not in the register and never gets a row.
    QCOMPARE(rad(d->MSFlexGrid2, 1), (QStringList{"7", "Li, Kari", "2"}));
    QCOMPARE(kolonne(d->MSFlexGrid2, 0), (QStringList{"7", "42", "850"}));
    // Three referees in all. Text5 counts the boccia referees (7 and 42) and Text6 the curling
    // referees (42 and 850), so both show 2.
    QCOMPARE(d->Text7->text(), QStringLiteral("3"));
    QCOMPARE(d->Text5->text(), QStringLiteral("2"));
    QCOMPARE(d->Text6->text(), QStringLiteral("2"));
    QCOMPARE(rad(d->MSFlexGrid1, 0), (QStringList{"Pulje", "Kamp", "Hjemmelag", "Bortelag", "Resultat"}));
    QCOMPARE(d->Text3->text(), QStringLiteral("2026,03,01"));
    QCOMPARE(d->Label7->text(), sprak == QLatin1String("Norsk") ? QString::fromUtf8("Følgende kamper dømt av dommer: ")
                                                                : QStringLiteral("The following matces judged by judge: "));
    // The mail button and the other extra controls start hidden; lagreOgEpost clicks SSCommand12
    // directly all the same.
    QVERIFY(d->SSCommand12->isHidden() && d->SSCommand9->isHidden() && d->SSCheck3->isHidden()
            && d->SSCheck4->isHidden());
    // Opening the window must not show any message box.
    QVERIFY(m.f.msg.shown.empty());
    // Shown again, it is the same window.
    m.h->kommando(kommando)->trigger();
    // A second trigger brings back the window that is already open; it does not create a new one.
    QCOMPARE(m.dommer(), d);
    kvtest::velg(d->MSFlexGrid2, 1, 1);
    QVERIFY(kvtest::klippetTekst(*d).isEmpty());
    kvtest::bilde(*m.h, QStringLiteral("dommer_") + sprak);
}

// An empty tournament and no print factory. The grids keep blank headings until a referee is
// added.
void TestDommer::tomtRegister()
{
    kvtest::TempTournament t;
    Dommer w(t.state, t.messages, {});
    // Nothing to show and nothing said; the first referee brings the headings.
    QVERIFY(t.messages.shown.empty());
    QCOMPARE(rad(w.MSFlexGrid2, 0), (QStringList{"", "", ""}));
    QCOMPARE(rad(w.MSFlexGrid1, 0), (QStringList{"", "", "", "", ""}));
    QCOMPARE(w.Text7->text(), QString());
    QCOMPARE(w.Label7->text(), QStringLiteral("Dommer : "));
    // 800 is the lowest number allowed, so this checks the lower edge. With no last name the list
    // shows the first name alone, without a comma.
    w.Text4->setText(QStringLiteral("800"));
    w.Text1->setText(QStringLiteral("Første"));
    w.SSCheck2->setChecked(true);
    w.SSCommand2->click();
    QCOMPARE(rad(w.MSFlexGrid2, 0), (QStringList{"Nr.", "Dommer (1 stk)", "Kamper"}));
    QCOMPARE(rad(w.MSFlexGrid2, 1), (QStringList{"800", "Første", "0"}));
    QCOMPARE(w.Text7->text(), QStringLiteral("1"));
    QCOMPARE(w.Text6->text(), QStringLiteral("1"));
    // Deleting the last one leaves the headings with 0 and the counters at 0.
    kvtest::velg(w.MSFlexGrid2, 1);
    // The answer is queued before the click so the delete confirmation gets Yes; the single
    // message shown afterwards is that confirmation.
    t.messages.answer(MsgAnswer::Yes);
    w.SSCommand3->click();
    QCOMPARE(rad(w.MSFlexGrid2, 0), (QStringList{"Nr.", "Dommer (0 stk)", "Kamper"}));
    QCOMPARE(w.MSFlexGrid2->rowCount(), 1);
    QCOMPARE(w.Text7->text(), QStringLiteral("0"));
    QCOMPARE(t.messages.shown.size(), size_t(1));
}

void TestDommer::velgOgSorter()
{
    Vindu v;
    Dommer& w = *v.w;
    // Picking a row also writes the number into the shared state's resultat.DommerNr and fills the
    // edit fields and the sport boxes from the register.
    kvtest::velg(w.MSFlexGrid2, 1);
    QCOMPARE(w.ValgtDommer->text(), QStringLiteral("7 Li, Kari"));
    QCOMPARE(v.f.s.resultat.DommerNr, 7);
    QCOMPARE(w.Text4->text(), QStringLiteral("7"));
    QCOMPARE(w.Text1->text(), QStringLiteral("Kari"));
    QCOMPARE(w.Text2->text(), QStringLiteral("Li"));
    QVERIFY(w.SSCheck1->isChecked() && !w.SSCheck2->isChecked());
    // His matches in the order stored, the score without blanks.
    QCOMPARE(rad(w.MSFlexGrid1, 1), (QStringList{"1", "1", "Alfa", "Beta", "5-3"}));
    QCOMPARE(rad(w.MSFlexGrid1, 2), (QStringList{"2", "5", "Ypsilon", "Xenia", "3-3"}));
    // The sorts from the picked row's column: name to number, alternating.
    w.SSCommand6->click();
    // The order is numeric: a text sort would put 42 before 7.
    QCOMPARE(kolonne(w.MSFlexGrid2, 0), (QStringList{"7", "42", "850"}));
    w.SSCommand6->click();
    QCOMPARE(kolonne(w.MSFlexGrid2, 0), (QStringList{"850", "42", "7"}));
    w.SSCommand10->click();
    QCOMPARE(kolonne(w.MSFlexGrid2, 1), (QStringList{"Dommer, Egen", "Li, Kari", "Nordmann, Ola"}));
    // Sorted by match count: 42 and 850 have one match each and 7 has two.
    w.SSCommand11->click();
    QCOMPARE(kolonne(w.MSFlexGrid2, 2), (QStringList{"1", "1", "2"}));
    // Pick 850 after the sorts; his matches replace the others.
    kvtest::velg(w.MSFlexGrid2, 1);
    QCOMPARE(w.ValgtDommer->text(), QStringLiteral("850 Dommer, Egen"));
    // One heading row and one match: pool 3's Per–Pål is still listed after the pool lost its
    // PuljeData row.
    QCOMPARE(w.MSFlexGrid1->rowCount(), 2);
    QVERIFY(!w.SSCheck1->isChecked() && w.SSCheck2->isChecked());
}

void TestDommer::leggTilOgSlett()
{
    Vindu v;
    Dommer& w = *v.w;
    auto fyll = [&](const QString& nr, const QString& fornavn, bool boccia) {
        w.Text4->setText(nr);
        w.Text1->setText(fornavn);
        w.Text2->setText(QStringLiteral("Egen"));
        w.SSCheck1->setChecked(boccia);
    };
    QCOMPARE(w.Text1->maxLength(), 50);
    QCOMPARE(w.Text2->maxLength(), 50);
    // A number below 800 is refused and emptied; one above 999 is refused and kept.
    fyll(QStringLiteral("799"), QStringLiteral("Ny"), true);
    w.SSCommand2->click();
    QCOMPARE(v.f.msg.last().text, QStringLiteral("Feil Dommernummer angitt!\rKun Dommernummer i serien 800-999 er tillatt!"));
    QCOMPARE(w.Text4->text(), QString());
    fyll(QStringLiteral("1000"), QStringLiteral("Ny"), true);
    w.SSCommand2->click();
    QCOMPARE(w.Text4->text(), QStringLiteral("1000"));
    fyll(QStringLiteral("901"), QStringLiteral("Ny"), true);
    w.SSCommand2->click();
    // One message each for 799 and 1000; the accepted 901 adds no message.
    QCOMPARE(v.f.msg.shown.size(), size_t(2));
    QCOMPARE(rad(w.MSFlexGrid2, 0).at(1), QStringLiteral("Dommer (4 stk)"));
    // A new referee is added at the end of the list, surname first, with 0 matches. It is a boccia
    // referee, so the boccia count goes from 2 to 3.
    QCOMPARE(rad(w.MSFlexGrid2, 4), (QStringList{"901", "Egen, Ny", "0"}));
    QCOMPARE(w.Text5->text(), QStringLiteral("3"));
    QVERIFY(w.Text4->text().isEmpty() && w.Text1->text().isEmpty() && w.Text2->text().isEmpty());
    QVERIFY(!w.SSCheck1->isChecked());
    // Picking an own referee and pressing "Lagre Dommer" edits nothing.
    kvtest::velg(w.MSFlexGrid2, 4);
    // The number is already taken, so saving the picked referee shows a message instead of
    // changing its entry.
    w.SSCommand2->click();
    QCOMPARE(v.f.msg.last().text, QStringLiteral("Dommernummer finnes allerede, velg nytt dommernummer !"));
    // Delete takes the picked number, wherever a sort has moved its row.
    w.SSCommand11->click();
    QCOMPARE(rad(w.MSFlexGrid2, 4).at(0), QStringLiteral("901"));
    // Row 1 is made current, but the delete below still names 901: delete uses the number that was
    // picked, not the current cell.
    w.MSFlexGrid2->setCurrentCell(1, 0);
    v.f.msg.answer(MsgAnswer::Yes);
    w.SSCommand3->click();
    // The confirmation shows the number, then the first name and the last name.
    QCOMPARE(v.f.msg.last().text, QStringLiteral("Vil du virkelig slette Dommer : 901 Ny Egen?"));
    QCOMPARE(kolonne(w.MSFlexGrid2, 0), (QStringList{"7", "42", "850"}));
    QVERIFY(w.ValgtDommer->text().isEmpty());
    // Nothing picked now.
    w.SSCommand3->click();
    QCOMPARE(v.f.msg.last().text, QStringLiteral("Ingen dommer valgt, velg først en dommer og prøv på nytt "));
    QCOMPARE(v.f.msg.last().title, QStringLiteral("Slette dommer"));
}

void TestDommer::slettetAvAndre()
{
    Vindu v;
    // 902 is added to the database after the window has opened, so oppdaterRegister must reload
    // the grid before it shows up in row 4.
    kvtest::Bygger(v.f.t).dommer({.nr = 902, .fornavn = "Borte"});
    v.w->oppdaterRegister();
    kvtest::velg(v.w->MSFlexGrid2, 4);
    QCOMPARE(v.w->ValgtDommer->text(), QStringLiteral("902 Borte"));
    v.f.s.db().exec(QStringLiteral("DELETE FROM Dommere WHERE DommerNR=902"));
    // The row is already gone from the database. Delete then asks no question, reloads the
    // register and clears the pick.
    v.w->SSCommand3->click();
    // The register as it is now, and nobody picked.
    QCOMPARE(v.f.msg.texts(), QStringList{QStringLiteral("Ingen dommer valgt, velg først en dommer og prøv på nytt ")});
    QCOMPARE(kolonne(v.w->MSFlexGrid2, 0), (QStringList{"7", "42", "850"}));
    QVERIFY(v.w->ValgtDommer->text().isEmpty());
}

void TestDommer::utskrifter()
{
    Vindu v(QStringLiteral("English"));
    // With nobody picked, the list print only shows a message and leaves the canvas empty.
    v.w->SSCommand4->click();
    QCOMPARE(v.f.msg.last().title, QStringLiteral("Printing judge report"));
    QVERIFY(v.papir.operations().empty());
    kvtest::velg(v.w->MSFlexGrid2, 2);
    v.w->SSCommand4->click();
    QVERIFY(v.papir.texts().contains(QStringLiteral("Judge list : 42 Nordmann, Ola")));
    // On paper the score has spaces around the dash (Beta–Gamma 1 - 4), while the grid shows it
    // without them.
    QVERIFY(v.papir.texts().contains(QStringLiteral("1 - 4")));
    v.papir.clear();
    v.w->SSCommand7->click();
    QCOMPARE(v.papir.texts().at(3), QStringLiteral("Judge report on judged matches per judge"));
    v.papir.clear();
    // The recorder fails at the third operation, so the full report run stops and the printer
    // error message is shown.
    v.papir.failAt(3);
    v.w->SSCommand7->click();
    QCOMPARE(v.f.msg.last().text, QStringLiteral("There are something wrong with the printer or print has been terminated"));
}

void TestDommer::lagreOgEpost()
{
    Vindu v;
    // Saving writes the fixed file Kvelmora7/Vårcup.drs without showing any message.
    v.w->Lagre_DommerFil->click();
    QVERIFY(QFileInfo::exists(v.f.fast()));
    QVERIFY(v.f.msg.shown.empty());
    // The hidden mail button: the file is rewritten after the question, then
    // the mail window hands it over.
    auto* klient = new Opptaker;
    // The factory passes the recorder to the window inside a unique_ptr; the test keeps the raw
    // pointer only to read sendt afterwards.
    v.w->epostklient = [klient] { return std::unique_ptr<Epostklient>(klient); };
    v.f.msg.answer(MsgAnswer::Ok);
    v.w->SSCommand12->click();
    auto* mail = v.w->findChild<VBMail*>();
    QVERIFY(mail && mail->isVisible());
    QCOMPARE(klient->sendt.size(), size_t(1));
    QCOMPARE(klient->sendt[0].vedlegg, v.f.fast());
    // Deleting the first mail window lets the findChild check below show that the second click
    // opened none.
    delete mail;
    // No file, no mail.
    v.f.s.TurneringSted.clear();
    v.w->epostklient = [] { return std::unique_ptr<Epostklient>(new Opptaker); };
    v.w->SSCommand12->click();
    QVERIFY(!v.w->findChild<VBMail*>());
    QCOMPARE(v.f.msg.last().text,
             QString::fromUtf8("Turnerings sted er ikke angitt!\rAngi dette under Turneringsdata/Grunndata og prøv igjen!"));
}

void TestDommer::forbundetsListe()
{
    Hoved m;
    // The federation's list in a folder of its own.
    const QString mappe = m.f.t.path(QStringLiteral("Forbund"));
    QDir().mkdir(mappe);
    {
        // liste goes out of scope at the end of the block, before the window opens the file for
        // import.
        auto liste = Database::create(mappe + QStringLiteral("/KV_Dommere.rst"));
        liste->exec(QStringLiteral("CREATE TABLE Dommere (Dommernr INTEGER, Dommer_FNavn TEXT, Dommer_ENavn TEXT, "
                                   "Dommer_Kamper INTEGER, Dommer_Boccia INTEGER, Dommer_Curling INTEGER, "
                                   "Dommer_Fotball INTEGER, Dommer_Handball INTEGER, dato TEXT)"));
        // The sport columns store -1 for yes; Anne is a boccia referee and Bjørn a curling
        // referee.
        liste->exec(QStringLiteral("INSERT INTO Dommere VALUES (3, 'Anne', 'Aas', 0, -1, 0, 0, 0, '2026-02-01')"));
        liste->exec(QStringLiteral("INSERT INTO Dommere VALUES (4, 'Bjørn', 'Bø', 0, 0, -1, 0, 0, '2026-03-01')"));
    }
    // Katalog and Filnavn point the file window at the federation's folder and list.
    m.f.s.Katalog = mappe + QLatin1Char('/');
    m.f.s.Filnavn = QStringLiteral("KV_Dommere.rst");
    m.h->kommando(QStringLiteral("Dommere"))->trigger();
    QPointer<Dommer> gammel = m.dommer();
    gammel->SSCommand5->click();
    auto* fra = m.h->findChild<FraFil*>();
    QVERIFY(fra && fra->isVisible());
    // The file window opens in referee-list import mode with help context 12; the flag is cleared
    // again once the import is done.
    QVERIFY(m.f.s.files.ImportDommerliste);
    QCOMPARE(fra->property("HelpContextID").toInt(), 12);
    QCOMPARE(kvtest::tekster(fra->FileListBox), QStringList{QStringLiteral("KV_Dommere.rst")});
    // Yes confirms the import. The old register window then closes, and QTRY waits for it to
    // close.
    m.f.msg.answer(MsgAnswer::Yes);
    fra->SSCommand1[0]->click();
    // A new register window shows the federation's referees and the list's date.
    QTRY_VERIFY(gammel.isNull());
    Dommer* ny = m.dommer();
    QVERIFY(ny);
    // The imported list replaces referees 7, 42 and 850 entirely.
    QCOMPARE(kolonne(ny->MSFlexGrid2, 1), (QStringList{"Aas, Anne", QString::fromUtf8("Bø, Bjørn")}));
    // 2026-03-01 from Bjørn's row is shown in day.month.year form.
    QCOMPARE(ny->Text3->text(), QStringLiteral("01.03.2026"));
    QCOMPARE(m.f.msg.last().text, QStringLiteral("Oppdatering av Dommerfil ferdig!!"));
    QVERIFY(!m.f.s.files.ImportDommerliste);
}

void TestDommer::aktiveringLukkerResultatvinduet()
{
    Hoved m;
    m.h->kommando(QStringLiteral("TdataInnleggRes"))->trigger();
    QVERIFY(m.h->finnVindu<frmSerieTabell>());
    m.h->kommando(QStringLiteral("G_Dommere"))->trigger();
    // Opening the register closes the results window; QTRY_VERIFY allows for the close happening
    // after the trigger returns. The same is then checked for Ranking.
    QTRY_VERIFY(!m.h->finnVindu<frmSerieTabell>());
    QVERIFY(m.dommer());
    m.h->kommando(QStringLiteral("G_Ranking"))->trigger();
    m.h->kommando(QStringLiteral("G_Dommere"))->trigger();
    QTRY_VERIFY(!m.h->finnVindu<Ranking>());
    // The window belongs to the tournament it was opened on.
    QPointer<Dommer> d = m.dommer();
    // Replacing the tournament closes the register window that was opened on the old one.
    emit m.f.s.tournament.tournamentReplaced();
    QTRY_VERIFY(d.isNull());
}

void TestDommer::tilDommerFil_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<QStringList>("tekster"); // caption, instruction, frames 1-3, new folder, OK, Cancel
    QTest::newRow("Norsk") << "Norsk"
                           << QStringList{"Skriv Turneringsrapport til",
                                          "Velg ønsket katalog/plassering for lagring av turneringsrapport for "
                                          "turneringen!",
                                          "Filnavn: ", "Valgt katalog:", "Navn på ny katalog", "Lage ny katalog",
                                          "OK / Lagre", "Avbryt"};
    QTest::newRow("English") << "English"
                             << QStringList{"Save Tournament report to",
                                            "Select directory for saving the tournament report!", "Filename: ",
                                            "Selected directory:", "Name of new directory", "Create new directory",
                                            "OK / Save", "Cancel"};
    // The Finnish row expects the texts the window carries by design: no instruction text, and
    // captions spaced differently from the Norwegian row.
    QTest::newRow("Finnish: as designed") << "Finnish"
                                          << QStringList{"Skriv Til Turneringsrapport", "", "Filnavn:",
                                                         "Valgt katalog:", "Navn på ny katalog:",
                                                         "   Lage ny katalog", "OK/Lagre", "Avbryt"};
}

void TestDommer::tilDommerFil()
{
    QFETCH(QString, sprak);
    QFETCH(QStringList, tekster);
    Hoved m(sprak);
    // With Katalog empty, OK saves into the folder the list shows, which is the tournament's own
    // folder, as the check after the click confirms.
    m.f.s.Katalog.clear();
    m.h->kommando(QStringLiteral("LagreDommerfilSom"))->trigger();
    auto* w = m.h->findChild<TilDommerFil*>();
    QVERIFY(w && w->isVisible());
    QCOMPARE((QStringList{w->windowTitle(), w->PathSpec->text(), w->Frame1->title(), w->Frame2->title(),
                          w->Frame3->title(), w->SSCommand2->text(), w->SSCommand1[0]->text(),
                          w->SSCommand1[1]->text()}),
             tekster);
    QCOMPARE(w->SSPanel1->text(), QString::fromUtf8("Vårcup.drs"));
    QVERIFY(kvtest::klippetTekst(*w).isEmpty());
    kvtest::bilde(*w, QStringLiteral("tildommerfil_") + sprak);
    // OK with nothing chosen yet: the folder the list shows.
    m.f.msg.answer(MsgAnswer::Ok);
    w->SSCommand1[0]->click();
    QVERIFY(!w->isVisible());
    QVERIFY(QFileInfo::exists(m.f.t.path(QString::fromUtf8("Vårcup.drs"))));
    // A folder chosen in the list; another tournament name since: the panel
    // names the file that OK writes.
    m.f.s.TurneringNavn = QStringLiteral("Sommercup");
    m.h->kommando(QStringLiteral("LagreDommerfilSom"))->trigger();
    // Triggering the command again reuses the single window and updates the file name panel to the
    // new tournament name.
    QCOMPARE(m.h->findChildren<TilDommerFil*>().size(), 1);
    QCOMPARE(w->SSPanel1->text(), QStringLiteral("Sommercup.drs"));
    // Choosing a folder in the list also sets Katalog and the SSPanel2 text.
    QVERIFY(w->DirsBox->settMappe(m.f.t.path(QStringLiteral("Skrivebord"))));
    QCOMPARE(m.f.s.Katalog, m.f.t.path(QStringLiteral("Skrivebord")));
    QCOMPARE(w->SSPanel2->text(), m.f.t.path(QStringLiteral("Skrivebord")));
    m.f.msg.clear();
    w->SSCommand1[0]->click();
    QVERIFY(QFileInfo::exists(m.f.t.path(QStringLiteral("Skrivebord/Sommercup.drs"))));
    // Two messages follow that save.
    QCOMPARE(m.f.msg.shown.size(), size_t(2));
    // Shown again while it still stands open, after another tournament was
    // opened: the panel names the file of the tournament open now.
    m.h->kommando(QStringLiteral("LagreDommerfilSom"))->trigger();
    m.f.s.TurneringNavn = QStringLiteral("Avbrutt");
    m.h->kommando(QStringLiteral("LagreDommerfilSom"))->trigger();
    QVERIFY(w->isVisible());
    QCOMPARE(w->SSPanel1->text(), QStringLiteral("Avbrutt.drs"));
    // Cancel writes nothing.
    w->SSCommand1[1]->click();
    QVERIFY(!w->isVisible());
    QVERIFY(!QFileInfo::exists(m.f.t.path(QStringLiteral("Skrivebord/Avbrutt.drs"))));
}

// A tournament named with ".drs" gets no second one; a name too long for the
// file system is told with the file and the cause, and nothing is written.
void TestDommer::tilDommerFilNavn()
{
    Hoved m;
    // The name already ends in .drs, so the file is Høstcup.drs and not Høstcup.drs.drs; the
    // folder holds exactly that one file.
    m.f.s.TurneringNavn = QString::fromUtf8("Høstcup.drs");
    m.f.s.Katalog = m.f.t.path(QStringLiteral("Skrivebord/"));
    m.h->kommando(QStringLiteral("LagreDommerfilSom"))->trigger();
    auto* w = m.h->findChild<TilDommerFil*>();
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->SSPanel1->text(), QString::fromUtf8("Høstcup.drs"));
    m.f.msg.answer(MsgAnswer::Ok);
    m.f.msg.answer(MsgAnswer::No);
    w->SSCommand1[0]->click();
    QCOMPARE(QDir(m.f.t.path(QStringLiteral("Skrivebord"))).entryList(QDir::Files),
             QStringList{QString::fromUtf8("Høstcup.drs")});

    m.f.msg.clear();
    // 260 characters plus .drs is longer than the file name limit of common file systems.
    m.f.s.TurneringNavn = QString(260, QLatin1Char('x'));
    m.h->kommando(QStringLiteral("LagreDommerfilSom"))->trigger();
    w->SSCommand1[0]->click();
    QCOMPARE(m.f.msg.texts(), QStringList{QStringLiteral("Årsak :  filnavnet er for langt\rFil :  ")
                                          + m.f.t.path(QStringLiteral("Skrivebord/") + m.f.s.TurneringNavn
                                                       + QStringLiteral(".drs"))});
    // Hidden entries are counted as well: still only the earlier file, so no partial file was left
    // behind.
    QCOMPARE(QDir(m.f.t.path(QStringLiteral("Skrivebord"))).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void TestDommer::nyKatalog()
{
    DommerTurnering f(QStringLiteral("English"));
    // The window is built directly, without a print factory; its folder list starts in the
    // tournament folder, where the fixture made Kvelmora7.
    TilDommerFil w(f.s, f.msg, {});
    const QString katalog = f.s.Katalog;
    struct Tilfelle {
        QString navn;
        MsgIcon ikon;
        QString melding;
        bool laget;
    };
    const QString mappe = w.DirsBox->mappe();
    // Norwegian in every language, under one title.
    const Tilfelle tilfeller[] = {
        {"", MsgIcon::Critical, "Du må angi et navn på ønsket katalog først!", false},
        {"a/b", MsgIcon::Critical, "Det oppstod en feil ved opprettelse av ny katalog!", false},
        {"..", MsgIcon::Critical, "Det oppstod en feil ved opprettelse av ny katalog!", false},
        {"Kvelmora7", MsgIcon::Information, "Katalog med dette navn finnes allerede, velg et annet navn!", false},
        {"Rapporter", MsgIcon::Information, "Ny katalog: \r" + mappe + "/Rapporter\rble opprettet", true},
    };
    // For each case: one message with the same title, the expected icon, and the name field kept
    // unless a folder was made.
    for (const Tilfelle& t : tilfeller) {
        f.msg.clear();
        w.Text1->setText(t.navn);
        w.SSCommand2->click();
        QCOMPARE(f.msg.texts(), QStringList{t.melding});
        QCOMPARE(f.msg.last().title, QStringLiteral("Opprette ny katalog"));
        QCOMPARE(f.msg.last().icon, t.ikon);
        QCOMPARE(w.Text1->text(), t.laget ? QString() : t.navn);
    }
    // Only Rapporter is created; the names a/b and .. leave nothing on disk.
    QVERIFY(QFileInfo(mappe + QStringLiteral("/Rapporter")).isDir());
    QVERIFY(!QFileInfo::exists(mappe + QStringLiteral("/a")));
    // The new folder is listed; the chosen folder stays.
    QVERIFY(kvtest::tekster(w.DirsBox).join(u',').contains(QStringLiteral("Rapporter")));
    // Making a folder does not change which folder is chosen for saving.
    QCOMPARE(f.s.Katalog, katalog);
}

void TestDommer::kreverApenTurnering()
{
    // A fresh state with no tournament open.
    AppState s;
    kvtest::ScriptedMessages msg;
    Hovedmeny2 h(s, msg);
    // The two entries of the result reports are hidden; shown, they work.
    h.kommando(QStringLiteral("Elektronisk_Rapport"))->setVisible(true);
    h.kommando(QStringLiteral("Test_Dommer"))->setVisible(true);
    // Every command stays enabled, and each one, when triggered, shows only the message asking for
    // a tournament to be opened.
    for (const char* k : {"Dommere", "G_Dommere", "LagreTurneringsrapportDesktop", "LagreDommerfilSom",
                          "Elektronisk_Rapport", "Test_Dommer"}) {
        msg.clear();
        QVERIFY2(h.kommando(QString::fromLatin1(k))->isEnabled(), k);
        h.kommando(QString::fromLatin1(k))->trigger();
        QCOMPARE(msg.texts(), QStringList{QString::fromUtf8("Du må åpne en Turnering først!")});
    }
    // None of the commands left a subwindow or a report folder window behind.
    QVERIFY(h.mdiArea()->subWindowList().isEmpty());
    QVERIFY(!h.findChild<TilDommerFil*>());
}

// Q_OBJECT is declared in this .cpp file, so the moc output included below is needed for the slots
// to run.
QTEST_MAIN(TestDommer)
#include "test_dommer.moc"
