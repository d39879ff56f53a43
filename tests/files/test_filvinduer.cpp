// The open-file and save-as windows, driven through their controls, and the
// main window's commands that reach them.

#include "database/database.h"
#include "app/tournamentfile.h"
#include "files/ui/fillister.h"
#include "files/ui/filvinduer.h"
#include "files/ui/frafil.h"
#include "files/ui/tilfil.h"
#include "app/appstate.h"
#include "shell/ui/hovedmeny2.h"
#include "entry/ui/deflag.h"
#include "entry/ui/nydbase.h"
#include "entry/ui/tdata.h"
#include "standings/ui/frmserietabell.h"
#include "support/fixtures.h"
#include "support/gui.h"
#include "oldfiles.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace kv;
using kvtest::bilde;
using kvtest::tekster;
using kvtest::velg;

namespace {

// A closed tournament in folder with a team in pool 1.
void lagTurnering(const QString& path, const QString& navn, const QString& lag)
{
    // Creates the database with a silent message service, so nothing is shown. QVERIFY here
    // returns only from this helper, not from the calling test.
    AppState s;
    s.AntallPuljer = 2;
    SilentMessageService stille;
    QVERIFY(Opprett_Ny_Database(s, stille, path) == CreateResult::Created);
    // The name is bound as a parameter, so names with an apostrophe, such as O'Neill in Mappe,
    // need no quoting.
    s.db().exec(QStringLiteral("UPDATE Versjon SET Puljer=2, TurneringsNavn=?"), {navn});
    s.db().exec(QStringLiteral("UPDATE PuljeData SET TypeSpill='BOCCIA', Opsjon='Individuelt', Klasse='Senior' "
                               "WHERE PuljeNr=1"));
    // One team in pool 1 gives the import and conversion tests a row to find.
    s.db().exec(QStringLiteral("INSERT INTO SerieTabell (Pulje, Nr, Lag) VALUES (1, 1, ?)"), {lag});
}

// Sends a synthetic FocusOut so the control reacts as if the user had left it. The tests use it to
// apply a pattern typed into the name box.
void forlat(QWidget* w)
{
    QFocusEvent e(QEvent::FocusOut);
    QApplication::sendEvent(w, &e);
}

} // namespace

// Drives the FraFil open window and the TilFil save-as window through their controls. It also
// checks Filliste pattern matching and runs the Hovedmeny2 commands that show these windows.
class TestFilvinduer : public QObject {
    Q_OBJECT

    // A program folder with two closed tournaments and other files, and an open one.
    struct Mappe {
        // s must stay declared after t, because members are initialised in declaration order and
        // the reference binds to t's state.
        kvtest::TempTournament t{2, QStringLiteral("Apen.bcd")};
        AppState& s = t.state;
        Mappe()
        {
            // The upper-case extension of Vinter.BCD checks that *.bcd matches regardless of case.
            lagTurnering(t.path(QStringLiteral("Vinter.BCD")), QStringLiteral("Vintercup"), QStringLiteral("O'Neill"));
            lagTurnering(t.path(QStringLiteral("host.bcd")), QStringLiteral("Host"), QStringLiteral("Fana"));
            // Opening a temporary QFile for writing creates an empty file. The file is closed
            // again when the temporary is destroyed at the end of the statement.
            QFile(t.path(QStringLiteral("notat.txt"))).open(QIODevice::WriteOnly);
            QFile(t.path(QStringLiteral("KV_Dommere.rst"))).open(QIODevice::WriteOnly);
            QFile(t.path(QStringLiteral("Finale.CUP"))).open(QIODevice::WriteOnly);
            // arkiv is the only sub-folder, so it ends the folder list.
            QDir(t.dir.path()).mkdir(QStringLiteral("arkiv"));
        }
    };

private slots:
    void openWindowOpensAChosenTournament()
    {
        Mappe m;
        // QPointer turns null when the window deletes itself, which the last check waits for.
        QPointer<FraFil> w = new FraFil(m.s, m.t.messages);
        w->show();
        QCOMPARE(w->windowTitle(), QStringLiteral("Hent Fra Fil"));
        QCOMPARE(w->PathSpec->text(), m.t.dir.path());
        // Only the .bcd files, in either case, are listed, sorted without regard to case.
        // notat.txt, KV_Dommere.rst and Finale.CUP are left out.
        QCOMPARE(tekster(w->FileListBox), (QStringList{QStringLiteral("Apen.bcd"), QStringLiteral("host.bcd"),
                                                       QStringLiteral("Vinter.BCD")}));
        QVERIFY(tekster(w->DirsBox).last().endsWith(QLatin1String("arkiv")));
        QCOMPARE(w->TextBox->text(), QStringLiteral("*.bcd"));
        // The pattern starts selected, so typing a name replaces it.
        QCOMPARE(w->TextBox->selectedText(), QStringLiteral("*.bcd"));
        bilde(*w, QStringLiteral("frafil"));

        velg(w->FileListBox, QStringLiteral("Vinter.BCD"));
        QCOMPARE(w->TextBox->text(), QStringLiteral("Vinter.BCD"));
        // Selecting a file copies its name both into the name box and into state.Filnavn.
        QCOMPARE(m.s.Filnavn, QStringLiteral("Vinter.BCD"));
        QSignalSpy apnet(w.data(), &FraFil::turneringApnet);
        // Pool 2 is set beforehand, so the check below shows that opening resets the active pool
        // to 1.
        m.s.AktivPulje = 2;
        QTest::mouseClick(w->SSCommand1[0], Qt::LeftButton);
        QCOMPARE(apnet.size(), 1);
        QCOMPARE(m.s.Databasefil, m.t.path(QStringLiteral("Vinter.BCD")));
        QCOMPARE(m.s.Databasetittel, QStringLiteral("Vinter.BCD"));
        QCOMPARE(m.s.TurneringNavn, QStringLiteral("Vintercup"));
        // Katalog gets a trailing slash here, while the window's own path box shows the folder
        // without one.
        QCOMPARE(m.s.Katalog, m.t.dir.path() + QLatin1Char('/'));
        QCOMPARE(m.s.AktivPulje, 1);
        QCOMPARE(m.s.AktivTypeSpill, QStringLiteral("BOCCIA"));
        QCOMPARE(m.s.Spilleform, QStringLiteral("Individuelt"));
        QCOMPARE(m.s.AktivKlasse, QStringLiteral("Senior"));
        QCOMPARE(m.s.db().scalar(QStringLiteral("SELECT count(*) FROM Ranking_KlData")).toInt(), 29);
        QVERIFY(m.t.messages.shown.empty());
        QTRY_VERIFY(w.isNull()); // the window unloads itself
    }

    void openWindowConvertsAnOlderFileTypedByName()
    {
        Mappe m;
        // The older file is written from its record layout: a header with the name Gammel and 2
        // points, and one team in record 15.
        kvtest::BcaFile bca;
        bca.header(1, QStringLiteral("Gammel"), 1, 2, 2);
        bca.team(15, 1, QStringLiteral("Lag 1"), {0, 0, 0, 0, 0, 0, 0});
        QVERIFY(bca.save(m.t.path(QStringLiteral("Gammel.bca"))));
        auto* w = new FraFil(m.s, m.t.messages);
        w->show();
        // The default *.bcd pattern does not list the older file.
        QVERIFY(!tekster(w->FileListBox).contains(QStringLiteral("Gammel.bca")));
        // A pattern typed in the name box lists the older files.
        w->TextBox->setText(QStringLiteral("*.BCA"));
        forlat(w->TextBox);
        // The upper-case pattern *.BCA still finds Gammel.bca.
        QCOMPARE(tekster(w->FileListBox), QStringList{QStringLiteral("Gammel.bca")});
        velg(w->FileListBox, QStringLiteral("Gammel.bca"));
        QTest::mouseClick(w->SSCommand1[0], Qt::LeftButton);
        // Converting writes a database with the .BCD extension beside the older file and opens it.
        // SeierPoeng takes the points written at header offset 38.
        QCOMPARE(m.s.Databasefil, m.t.path(QStringLiteral("Gammel.BCD")));
        QCOMPARE(m.s.TurneringNavn, QStringLiteral("Gammel"));
        QCOMPARE(m.s.SeierPoeng, 2);
        // The team name comes from a 30-byte field padded with spaces, hence the trim.
        QCOMPARE(m.s.db().scalar(QStringLiteral("SELECT Lag FROM SerieTabell")).toString().trimmed(),
                 QStringLiteral("Lag 1"));
    }

    void okOnAMissingOrForeignFileKeepsTheOpenTournament_data()
    {
        QTest::addColumn<QString>("navn");
        QTest::addColumn<QStringList>("tekster");
        const QString feil = QString::fromUtf8("Feil ved åpning av databasen, den kan f.eks. være skrivebeskyttet!!\n"
                                               "Kontrollér status på database-filen ved hjelp av Explorer/Utforsker");
        // In the same box, the file (%1: the folder) and the cause below.
        const QString borte = feil + QString::fromUtf8("\n\nFil: %1/%2\nÅrsak: filen finnes ikke");
        // arg with two strings fills %2 with the file name and puts %1 back, so the folder can be
        // filled in later, once Mappe has made it.
        QTest::newRow("the pattern") << "*.bcd" << QStringList{borte.arg("%1", "*.bcd")};
        QTest::newRow("missing") << "Borte.bcd" << QStringList{borte.arg("%1", "Borte.bcd")};
        // A file that is not a database gives the version message. A missing older file gives the
        // disk-error text instead of the database one.
        QTest::newRow("not a database") << "notat.txt" << QStringList{QStringLiteral("UKjent Filversjon")};
        QTest::newRow("missing older file") << "Borte.BCA" << QStringList{QStringLiteral("Den angitte 'Path' finnes ikke")};
    }
    void okOnAMissingOrForeignFileKeepsTheOpenTournament()
    {
        QFETCH(QString, navn);
        QFETCH(QStringList, tekster);
        Mappe m;
        const QString apen = m.s.Databasefil;
        auto* w = new FraFil(m.s, m.t.messages);
        w->show();
        QSignalSpy apnet(w, &FraFil::turneringApnet);
        w->TextBox->setText(navn);
        QTest::mouseClick(w->SSCommand1[0], Qt::LeftButton);
        for (QString& t : tekster)
            if (t.contains(QLatin1String("%1")))
                t = t.arg(m.t.dir.path());
        QCOMPARE(m.t.messages.texts(), tekster);
        QCOMPARE(apnet.size(), 0);
        // The tournament that was open before OK stays the open one, and its database is
        // untouched.
        QCOMPARE(m.s.Databasefil, apen);
        QCOMPARE(m.s.db().path(), apen);
        QCOMPARE(m.s.db().scalar(QStringLiteral("SELECT count(*) FROM Versjon")).toInt(), 1);
    }

    void captionsByLanguage_data()
    {
        QTest::addColumn<QString>("sprak");
        QTest::addColumn<QStringList>("tekster"); // caption, OK, Cancel
        QTest::newRow("no") << "Norsk" << QStringList{"Hent Fra Fil", "OK", "Avbryt"};
        QTest::newRow("da") << "Dansk" << QStringList{"Hent Fra Fil", "OK", "Afbryt"};
        QTest::newRow("en") << "English" << QStringList{"Import From File", "OK / Exit", "Cancel"};
        QTest::newRow("sv") << "Svensk" << QStringList{QString::fromUtf8("Hãmta Från Fil"), "OK", "Avbryta"};
        QTest::newRow("fi") << "Finnish" << QStringList{"Hae tiedostosta", "OK", "Peruuttaminen"};
        // With the unknown language "Chinese ", the titles fall back to Norwegian and the OK
        // button has no caption.
        QTest::newRow("chinese") << "Chinese " << QStringList{"Hent Fra Fil", "", "Avbryt"};
    }
    void captionsByLanguage()
    {
        QFETCH(QString, sprak);
        QFETCH(QStringList, tekster);
        Mappe m;
        m.s.Sprak = sprak;
        FraFil w(m.s, m.t.messages);
        QCOMPARE((QStringList{w.windowTitle(), w.SSCommand1[0]->text(), w.SSCommand1[1]->text()}), tekster);
        // The OK button carries an icon exactly when its caption is empty.
        QCOMPARE(w.SSCommand1[0]->icon().isNull(), !tekster[1].isEmpty());
        bilde(w, QStringLiteral("frafil_") + QString::fromLatin1(QTest::currentDataTag()));
    }

    void eachUseShowsItsFiles_data()
    {
        QTest::addColumn<bool>("dommer");
        QTest::addColumn<bool>("gammel");
        QTest::addColumn<bool>("cup");
        QTest::addColumn<QStringList>("filer");
        const QStringList bcd{"Apen.bcd", "host.bcd", "Vinter.BCD"};
        // The referee flag wins over the others. Cup files are listed only when the older-version
        // flag and cup mode are both set; every other case lists the .bcd files.
        QTest::newRow("open") << false << false << false << bcd;
        QTest::newRow("open in cup mode") << false << false << true << bcd;
        QTest::newRow("import") << false << true << false << bcd;
        QTest::newRow("import in cup mode") << false << true << true << QStringList{"Finale.CUP"};
        QTest::newRow("referee list") << true << true << true << QStringList{"KV_Dommere.rst"};
    }
    void eachUseShowsItsFiles()
    {
        QFETCH(bool, dommer);
        QFETCH(bool, gammel);
        QFETCH(bool, cup);
        QFETCH(QStringList, filer);
        Mappe m;
        m.s.files.ImportDommerliste = dommer;
        m.s.GammelFilversjon = gammel;
        m.s.Cupmodus = cup;
        {
            // The window lives only in this block, so it is destroyed before the flag is checked.
            FraFil w(m.s, m.t.messages);
            QCOMPARE(tekster(w.FileListBox), filer);
            // For the referee list the name box is disabled, so no other file can be typed.
            QCOMPARE(w.TextBox->isEnabled(), !dommer);
            if (dommer)
                bilde(w, QStringLiteral("frafil_dommerliste"));
        }
        // Destroying the window clears the referee flag again.
        QVERIFY(!m.s.files.ImportDommerliste);
    }

    // The flags decide what OK does: the referee list first, then cup mode, then an import, then opening.
    void okDispatchesByTheFlags_data()
    {
        QTest::addColumn<bool>("dommer");
        QTest::addColumn<bool>("gammel");
        QTest::addColumn<bool>("cup");
        QTest::addColumn<QString>("fil");
        QTest::addColumn<QString>("hendelse");
        QTest::newRow("referee list") << true << true << true << "KV_Dommere.rst" << "dommere";
        QTest::newRow("cup branch, also for an import") << false << true << true << "Vinter.BCD" << "cup";
        QTest::newRow("import") << false << true << false << "Vinter.BCD" << "import";
        QTest::newRow("open") << false << false << false << "Vinter.BCD" << "apnet";
    }
    void okDispatchesByTheFlags()
    {
        QFETCH(bool, dommer);
        QFETCH(bool, gammel);
        QFETCH(bool, cup);
        QFETCH(QString, fil);
        QFETCH(QString, hendelse);
        Mappe m;
        // A referee list with one referee, in our own format.
        QFile::remove(m.t.path(QStringLiteral("KV_Dommere.rst")));
        Database::create(m.t.path(QStringLiteral("KV_Dommere.rst")))
            ->exec(QStringLiteral("CREATE TABLE Dommere (Dommernr INTEGER, Dommer_FNavn TEXT, dato TEXT)"));
        m.s.files.ImportDommerliste = dommer;
        m.s.GammelFilversjon = gammel;
        m.s.Cupmodus = cup;
        // The eight cup teams are expected to reach CupPuljeData when the cup branch opens the
        // tournament.
        m.s.AntallCuplag = 8;
        QPointer<FraFil> w = new FraFil(m.s, m.t.messages);
        w->show();
        QSignalSpy dommere(w.data(), &FraFil::dommerlisteImportert);
        QSignalSpy cupApnet(w.data(), &FraFil::cupturneringApnet);
        QSignalSpy apnet(w.data(), &FraFil::turneringApnet);
        w->TextBox->setText(fil);
        // Yes is queued for any question that OK asks along the way.
        m.t.messages.answer(MsgAnswer::Yes);
        QTest::mouseClick(w->SSCommand1[0], Qt::LeftButton);
        // Exactly one of the three signals fires, the one the row names. The bool-to-int cast
        // makes each expected count 0 or 1.
        QCOMPARE(dommere.size(), int(hendelse == QLatin1String("dommere")));
        QCOMPARE(cupApnet.size(), int(hendelse == QLatin1String("cup")));
        QCOMPARE(apnet.size(), int(hendelse == QLatin1String("apnet")));
        if (hendelse == QLatin1String("cup")) {
            QCOMPARE(m.s.Databasefil, m.t.path(QStringLiteral("Vinter.BCD")));
            QCOMPARE(m.s.db().scalar(QStringLiteral("SELECT A_Cuplag FROM CupPuljeData WHERE PuljeNr=1")).toInt(), 8);
        }
        if (hendelse == QLatin1String("import"))
            QCOMPARE(m.s.db().scalar(QStringLiteral("SELECT Lag FROM SerieTabell")).toString(), QStringLiteral("O'Neill"));
        QTRY_VERIFY(w.isNull());
        // Every branch ends with the window gone and the referee flag cleared.
        QVERIFY(!m.s.files.ImportDommerliste);
    }

    void aRefusedRefereeListNameKeepsTheWindowOpen()
    {
        Mappe m;
        m.s.files.ImportDommerliste = true;
        // With no file name, the box starts with the *.rst pattern, and OK on a pattern is
        // refused.
        m.s.Filnavn.clear();
        QPointer<FraFil> w = new FraFil(m.s, m.t.messages);
        w->show();
        QCOMPARE(w->TextBox->text(), QStringLiteral("*.rst"));
        QTest::mouseClick(w->SSCommand1[0], Qt::LeftButton);
        QCOMPARE(m.t.messages.texts(),
                 QStringList{QStringLiteral("Ugyldig fil valgt, Kun fil ved navn KV_Dommer.rst kan benyttes!!")});
        // Lets queued events run, so a window that closes itself through the event loop would
        // already be gone before the check.
        QCoreApplication::processEvents();
        QVERIFY(!w.isNull() && w->isVisible());
        // The flag stays set while the window is open and is cleared only when the window closes.
        QVERIFY(m.s.files.ImportDommerliste);
        w->close();
        QTRY_VERIFY(w.isNull());
        QVERIFY(!m.s.files.ImportDommerliste);
    }

    void cancelStillTakesTheFolderAndClearsReadOnly()
    {
        Mappe m;
        const QString fil = m.t.path(QStringLiteral("host.bcd"));
        const QString skjult = m.t.path(QStringLiteral(".skjult.bcd"));
        QFile(skjult).open(QIODevice::WriteOnly);
        for (const QString& f : {fil, skjult})
            QFile::setPermissions(f, QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup);
        m.s.AktivPulje = 2;
        const QString apen = m.s.Databasefil;
        for (const QString& navn : {QStringLiteral("host.bcd"), QStringLiteral(".skjult.bcd")}) {
            QPointer<FraFil> w = new FraFil(m.s, m.t.messages);
            w->show();
            w->TextBox->setText(navn);
            // Cancel with a typed name still has effects, which are checked after both rounds.
            QTest::mouseClick(w->SSCommand1[1], Qt::LeftButton);
            QTRY_VERIFY(w.isNull());
        }
        // Cancel resets the active pool to 1 and takes the folder, but opens nothing and shows no
        // message.
        QCOMPARE(m.s.AktivPulje, 1);
        QCOMPARE(m.s.Katalog, m.t.dir.path() + QLatin1Char('/'));
        // The read-only attribute was cleared on host.bcd.
        QVERIFY(QFileInfo(fil).permissions() & QFile::WriteOwner);
        QVERIFY(!(QFileInfo(skjult).permissions() & QFile::WriteOwner)); // a hidden file keeps its attributes
        QCOMPARE(m.s.Databasefil, apen);
        QVERIFY(m.t.messages.shown.empty());
    }

    void theWindowOpensWhereItWasLeft()
    {
        Mappe m;
        // Katalog is given with a trailing slash. The window keeps the folder without it and
        // writes that form back.
        m.s.Katalog = m.t.path(QStringLiteral("arkiv/"));
        lagTurnering(m.t.path(QStringLiteral("arkiv/Gammel.bcd")), QStringLiteral("G"), QStringLiteral("L"));
        m.s.Filnavn = QStringLiteral("Gammel.bcd");
        FraFil w(m.s, m.t.messages);
        QCOMPARE(m.s.Katalog, m.t.path(QStringLiteral("arkiv")));
        QCOMPARE(w.PathSpec->text(), m.t.path(QStringLiteral("arkiv")));
        // The last file name is both in the name box and selected in the list.
        QCOMPARE(w.TextBox->text(), QStringLiteral("Gammel.bcd"));
        QCOMPARE(w.FileListBox->valgtFil(), QStringLiteral("Gammel.bcd"));

        // The root stands at the top of the folder chain.
        QCOMPARE(w.DirsBox->item(0)->data(Qt::UserRole).toString(), QStringLiteral("/"));
        // A double click on a folder (here the parent, which stays inside the
        // test's own folder) moves every list there.
        QListWidgetItem* forelder = nullptr;
        // Folder items keep their full path in Qt::UserRole, which is how the parent is found
        // here.
        for (int i = 0; i < w.DirsBox->count(); ++i)
            if (w.DirsBox->item(i)->data(Qt::UserRole).toString() == m.t.dir.path())
                forelder = w.DirsBox->item(i);
        QVERIFY(forelder);
        // The signal is emitted directly instead of simulating a mouse double click.
        emit w.DirsBox->itemDoubleClicked(forelder);
        QCOMPARE(w.DirsBox->mappe(), m.t.dir.path());
        QCOMPARE(w.PathSpec->text(), m.t.dir.path());
        QCOMPARE(w.FileListBox->mappe(), m.t.dir.path());
        QVERIFY(tekster(w.FileListBox).contains(QStringLiteral("Vinter.BCD")));
        // The drive box shows the root that the folder lies under.
        QCOMPARE(w.DriveDropDown->currentText(), QStringLiteral("/"));
    }

    void aFolderChosenLastThatIsGoneGivesTheProgramFolder()
    {
        Mappe m;
        // The folder remembered last no longer exists, so the window falls back to the
        // tournament's folder.
        m.s.Katalog = m.t.path(QStringLiteral("fjernet/"));
        FraFil w(m.s, m.t.messages);
        QCOMPARE(w.PathSpec->text(), m.t.dir.path());
        QVERIFY(tekster(w.FileListBox).contains(QStringLiteral("Vinter.BCD")));
    }

    void aFileCanBePickedWithTheKeys()
    {
        Mappe m;
        for (int vindu = 0; vindu < 2; ++vindu) {
            // unique_ptr owns each window and deletes it at the end of its round.
            std::unique_ptr<QWidget> w;
            Filliste* liste = nullptr;
            QLineEdit* navn = nullptr;
            if (vindu == 0) {
                auto* f = new FraFil(m.s, m.t.messages);
                liste = f->FileListBox;
                navn = f->TextBox;
                w.reset(f);
            } else {
                auto* t = new TilFil(m.s, m.t.messages);
                liste = t->FileListBox;
                navn = t->TextBox;
                w.reset(t);
            }
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w.get()));
            liste->setFocus();
            // Two Down presses move the selection onto a file, and the name box and state.Filnavn
            // follow it.
            QTest::keyClick(liste, Qt::Key_Down);
            QTest::keyClick(liste, Qt::Key_Down);
            QVERIFY(!liste->valgtFil().isEmpty());
            QCOMPARE(navn->text(), liste->valgtFil());
            QCOMPARE(m.s.Filnavn, liste->valgtFil());
            // The folder list: the arrows mark a folder, Enter opens it.
            Mappeliste* mapper = w->findChild<Mappeliste*>(QStringLiteral("DirsBox"));
            mapper->setFocus();
            // End marks the last entry, arkiv, while mappe() still reports the current folder.
            // Only Return opens the marked folder, and the file list follows.
            QTest::keyClick(mapper, Qt::Key_End);
            QCOMPARE(mapper->mappe(), m.t.dir.path());
            QTest::keyClick(mapper, Qt::Key_Return);
            QCOMPARE(mapper->mappe(), QDir(m.t.dir.path()).filePath(QStringLiteral("arkiv")));
            QCOMPARE(liste->mappe(), mapper->mappe());
        }
    }

    void anUnreadableDriveIsReportedAndLeft()
    {
        Mappe m;
        FraFil w(m.s, m.t.messages);
        // A path that does not exist is added as a drive and then chosen.
        w.DriveDropDown->addItem(m.t.path(QStringLiteral("ingen-stasjon")));
        emit w.DriveDropDown->activated(w.DriveDropDown->count() - 1);
        // The message is the system text for ENOENT, with no title and no icon.
        QCOMPARE(m.t.messages.texts(), QStringList{QString::fromLocal8Bit(std::strerror(ENOENT))});
        QCOMPARE(m.t.messages.last().title, QString());
        QCOMPARE(m.t.messages.last().icon, MsgIcon::None);
        // The drive box goes back to the root, and the folder list stays where it was.
        QCOMPARE(w.DriveDropDown->currentText(), QStringLiteral("/"));
        QCOMPARE(w.DirsBox->mappe(), m.t.dir.path());
    }

    void fileListFiltersIgnoreCase_data()
    {
        QTest::addColumn<QString>("navn");
        QTest::addColumn<QString>("monster");
        QTest::addColumn<bool>("passer");
        QTest::newRow("upper ext") << "Vinter.BCD" << "*.bcd" << true;
        QTest::newRow("other ext") << "Vinter.bca" << "*.bcd" << false;
        // Patterns are separated by semicolons, and a match with any one of them is enough.
        QTest::newRow("several") << "Finale.cup" << "*.bcd;*.CUP" << true;
        // *.* matches even a name with no dot at all.
        QTest::newRow("all") << "README" << "*.*" << true;
        QTest::newRow("exact name") << "kopi.bcd" << "Kopi.BCD" << true;
        QTest::newRow("question mark") << "Lag1.bcd" << "Lag?.bcd" << true;
        // A pattern must match the whole name, so a trailing .bak fails.
        QTest::newRow("no partial") << "Vinter.bcd.bak" << "*.bcd" << false;
        // An empty pattern matches every name.
        QTest::newRow("empty") << "Vinter.bcd.bak" << "" << true;
    }
    void fileListFiltersIgnoreCase()
    {
        QFETCH(QString, navn);
        QFETCH(QString, monster);
        QFETCH(bool, passer);
        QCOMPARE(Filliste::passer(navn, monster), passer);
    }

    // ---- save as

    void saveAsCopiesAndTheCopyOpensWithTheSameData()
    {
        Mappe m;
        // dataFolder points at the test folder, where the window starts.
        m.s.dataFolder = m.t.dir.path();
        // The shown title supplies the default name in the name box.
        m.s.Databasetittel = QStringLiteral("Apen.bcd");
        m.s.db().exec(QStringLiteral("INSERT INTO SerieTabell (Pulje, Nr, Lag) VALUES (1, 1, 'Brann')"));
        TilFil w(m.s, m.t.messages);
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("Skriv Til fil"));
        QCOMPARE(w.TextBox->text(), QStringLiteral("Apen.bcd"));
        QCOMPARE(tekster(w.FileListBox), (QStringList{QStringLiteral("Apen.bcd"), QStringLiteral("host.bcd"),
                                                      QStringLiteral("Vinter.BCD")}));
        // Here Katalog is set without a trailing slash.
        QCOMPARE(m.s.Katalog, m.t.dir.path());
        bilde(w, QStringLiteral("tilfil"));

        // Into the sub-folder, under a new name.
        const auto arkiv = w.DirsBox->findItems(QStringLiteral("arkiv"), Qt::MatchEndsWith);
        QVERIFY(!arkiv.isEmpty());
        emit w.DirsBox->itemDoubleClicked(arkiv.first());
        QCOMPARE(m.s.Katalog, m.t.path(QStringLiteral("arkiv")));
        QCOMPARE(w.PathSpec->text(), m.t.path(QStringLiteral("arkiv")));
        // The name is given without an extension; .bcd is added, giving Kopi.bcd.
        w.TextBox->setText(QStringLiteral("Kopi"));
        QSignalSpy kopiert(&w, &TilFil::turneringKopiert);
        QTest::mouseClick(w.SSCommand1[0], Qt::LeftButton);
        QCOMPARE(kopiert.size(), 1);
        // After copying, the save-as window only hides, while the open window deletes itself.
        QVERIFY(w.isHidden());
        const QString kopi = m.t.path(QStringLiteral("arkiv/Kopi.bcd"));
        // The copy becomes the open tournament.
        QCOMPARE(m.s.Databasefil, kopi);
        QCOMPARE(m.s.Databasetittel, QStringLiteral("Kopi.bcd"));
        QCOMPARE(m.t.messages.texts(), QStringList{QString::fromUtf8("Kopiering fullført!")});

        // The copy is found again in the open window and opens with the same data.
        m.s.tournament.close();
        m.s.Databasefil.clear();
        // The open window starts in the folder given by Katalog, here arkiv.
        m.s.Katalog = m.t.path(QStringLiteral("arkiv/"));
        auto* f = new FraFil(m.s, m.t.messages);
        f->show();
        velg(f->FileListBox, QStringLiteral("Kopi.bcd"));
        QTest::mouseClick(f->SSCommand1[0], Qt::LeftButton);
        QCOMPARE(m.s.Databasefil, kopi);
        QCOMPARE(m.s.db().scalar(QStringLiteral("SELECT Lag FROM SerieTabell")).toString(), QStringLiteral("Brann"));

        // Shown again, the window starts in the program's folder with the name it shows.
        w.show();
        QCOMPARE(w.DirsBox->mappe(), m.t.dir.path());
        // Filnavn follows whatever name the box shows.
        QCOMPARE(m.s.Filnavn, w.TextBox->text());
    }

    void saveAsCaptionsByLanguage_data()
    {
        QTest::addColumn<QString>("sprak");
        QTest::addColumn<QStringList>("tekster"); // caption, OK, Cancel, SSCommand2, SSCommand3, Frame1
        QTest::newRow("no") << "Norsk"
                            << QStringList{"Skriv Til fil", "OK/Lagre", "Avbryt", "Opprett ny katalog",
                                           QString::fromUtf8("Trykk for å opprette ny katalog"),
                                           QString::fromUtf8("Angi navn på ny katalog")};
        // In English the frame title stays Norwegian.
        QTest::newRow("en") << "English"
                            << QStringList{"Write to File", "OK/Save", "Cancel", "Create new directory",
                                           "Click to create new directory", QString::fromUtf8("Angi navn på ny katalog")};
        QTest::newRow("sv") << "Svensk"
                            << QStringList{"Skriva Till fil", "OK/Spara", "Avbryta", "Opprett ny katalog",
                                           QString::fromUtf8("Tryck för att etablera ny katalog"),
                                           QString::fromUtf8("Ange namn på ny katalog")};
        QTest::newRow("fi") << "Finnish"
                            << QStringList{"Kirjoita tiedostoon", "/ Tallenna", "Peruuttaa", "Luo uusi hakemisto",
                                           "Napsauta luodaksesi uuden hakemiston", "Kirjoita uuden hakemiston nimi"};
        // Danish uses the Norwegian captions.
        QTest::newRow("da") << "Dansk"
                            << QStringList{"Skriv Til fil", "OK/Lagre", "Avbryt", "Opprett ny katalog",
                                           QString::fromUtf8("Trykk for å opprette ny katalog"),
                                           QString::fromUtf8("Angi navn på ny katalog")};
        // The unknown language keeps the design captions. These differ from Norwegian in the
        // capital F of the title and in a plain OK.
        QTest::newRow("chinese keeps the design") << "Chinese "
                            << QStringList{"Skriv Til Fil", "OK", "Avbryt", "Opprett ny katalog",
                                           QString::fromUtf8("Trykk for å opprette ny katalog"),
                                           QString::fromUtf8("Angi navn på ny katalog")};
    }
    void saveAsCaptionsByLanguage()
    {
        QFETCH(QString, sprak);
        QFETCH(QStringList, tekster);
        Mappe m;
        m.s.Sprak = sprak;
        TilFil w(m.s, m.t.messages);
        QCOMPARE((QStringList{w.windowTitle(), w.SSCommand1[0]->text(), w.SSCommand1[1]->text(), w.SSCommand2->text(),
                              w.SSCommand3->text(), w.Frame1->title()}),
                 tekster);
        // Shows the new-folder part before the picture is taken, so the longer caption of
        // SSCommand3 appears in it.
        QTest::mouseClick(w.SSCommand3, Qt::LeftButton); // the new-folder part, with the longer caption
        // The data tag is cut at its first space, so the last row's picture is named
        // tilfil_chinese.
        bilde(w, QStringLiteral("tilfil_") + QString::fromLatin1(QTest::currentDataTag()).section(u' ', 0, 0));
    }

    void newFolder()
    {
        Mappe m;
        m.s.dataFolder = m.t.dir.path();
        TilFil w(m.s, m.t.messages);
        w.show();
        // The new-folder part starts hidden. SSCommand3 shows it and disables OK while it is
        // shown.
        QVERIFY(w.Frame1->isHidden());
        QTest::mouseClick(w.SSCommand3, Qt::LeftButton);
        QVERIFY(w.Frame1->isVisible());
        QVERIFY(!w.SSCommand1[0]->isEnabled());
        QCOMPARE(w.SSCommand3->text(), QString::fromUtf8("Trykk for å avslutte oppretting ny katalog"));
        bilde(w, QStringLiteral("tilfil_ny_katalog"));

        struct Tilfelle {
            const char* navn;
            MsgIcon ikon;
            QString tekst;
        };
        // There are four cases: no name; a new name, which is made and reported with its full
        // path; a name already in use; and a name reaching outside the folder, which is refused.
        const Tilfelle tilfeller[] = {
            {"", MsgIcon::Critical, QString::fromUtf8("Du må angi et navn på ønsket katalog først!")},
            {"Sesong 2027", MsgIcon::Information,
             QStringLiteral("Ny katalog: \n") + m.t.path(QStringLiteral("Sesong 2027")) + QStringLiteral("\nble opprettet!")},
            {"arkiv", MsgIcon::Information, QStringLiteral("Katalog med dette navn finnes allerede, velg et annet navn!")},
            {"../utenfor", MsgIcon::Critical, QStringLiteral("Det oppstod en feil ved opprettelse av ny katalog!")},
        };
        for (const Tilfelle& t : tilfeller) {
            // Each case shows the part again and clears the messages, so texts() holds only that
            // case's message.
            w.Frame1->show();
            w.Text1->setText(QString::fromUtf8(t.navn));
            m.t.messages.clear();
            QTest::mouseClick(w.SSCommand2, Qt::LeftButton);
            QCOMPARE(m.t.messages.texts(), QStringList{t.tekst});
            QCOMPARE(m.t.messages.last().icon, t.ikon);
        }
        // Only the new name produced a folder, nothing was made outside the test folder, and the
        // folder list shows the new folder.
        QVERIFY(QFileInfo(m.t.path(QStringLiteral("Sesong 2027"))).isDir());
        QVERIFY(!QFileInfo::exists(m.t.dir.filePath(QStringLiteral("../utenfor"))));
        QVERIFY(!tekster(w.DirsBox).filter(QStringLiteral("Sesong 2027")).isEmpty());

        // Hiding the part again gives OK back.
        w.Frame1->show();
        // OK is disabled by hand so the toggle can be seen to enable it again.
        w.SSCommand1[0]->setEnabled(false);
        QTest::mouseClick(w.SSCommand3, Qt::LeftButton);
        QVERIFY(w.Frame1->isHidden());
        QVERIFY(w.SSCommand1[0]->isEnabled());
        QCOMPARE(w.SSCommand3->text(), QString::fromUtf8("Trykk for å kunne opprette ny katalog"));
        m.s.Sprak = QStringLiteral("Dansk");
        QTest::mouseClick(w.SSCommand3, Qt::LeftButton);
        // Under Danish, the toggle opens the part again and shows the English exit caption.
        QCOMPARE(w.SSCommand3->text(), QStringLiteral("Click to exit function for creating a new directory"));
    }

    // ---- the main window's commands

    // A tournament is closed, found again through the open command and opened.
    void theMainWindowOpensATournamentThroughItsCommand()
    {
        Mappe m;
        // The tournament is closed first, so the open command starts with no tournament open.
        m.s.tournament.close();
        m.s.Databasefil.clear();
        m.s.dataFolder = m.t.dir.path();
        Hovedmeny2 h(m.s, m.t.messages);
        h.show();
        // Every file command is expected to be enabled even with no tournament open.
        for (const char* navn : {"Fil", "G_Fil", "FilImporter", "FilLagreFilSom", "Ny"})
            QVERIFY2(h.kommando(QString::fromLatin1(navn))->isEnabled(), navn);
        m.s.GammelFilversjon = true;
        h.kommando(QStringLiteral("G_Fil"))->trigger();
        // The open command clears the older-version flag before showing its window.
        QVERIFY(!m.s.GammelFilversjon);
        FraFil* w = h.findChild<FraFil*>();
        QVERIFY(w && w->isVisible());
        bilde(h, QStringLiteral("hovedmeny_med_frafil"));
        velg(w->FileListBox, QStringLiteral("Vinter.BCD"));
        QTest::mouseClick(w->SSCommand1[0], Qt::LeftButton);
        QCOMPARE(m.s.Databasefil, m.t.path(QStringLiteral("Vinter.BCD")));
        // Opening sets the title and the pool count, opens a standings window, and shows no
        // message.
        QVERIFY(h.windowTitle().startsWith(QLatin1String("Kvelmora - Vinter.BCD")));
        QCOMPARE(m.s.AntallPuljer, 2);
        QVERIFY(h.finnVindu<frmSerieTabell>() != nullptr);
        QCOMPARE(m.t.messages.texts(), QStringList());

        // Import needs the open tournament; save-as shows its window.
        h.kommando(QStringLiteral("FilImporter"))->trigger();
        // The import command sets the older-version flag again and shows one open window with help
        // context 75. QTRY waits in case the window appears through the event loop.
        QVERIFY(m.s.GammelFilversjon);
        QTRY_VERIFY(h.findChildren<FraFil*>().size() == 1);
        QCOMPARE(h.findChild<FraFil*>()->property("HelpContextID").toInt(), 75);
        h.findChild<FraFil*>()->close();
        h.kommando(QStringLiteral("FilLagreFilSom"))->trigger();
        TilFil* tilFil = h.findChild<TilFil*>();
        QVERIFY(tilFil->isVisible());
        // The result window belongs to the tournament it shows: it goes when
        // the copy becomes the open tournament.
        QVERIFY(h.finnVindu<frmSerieTabell>() != nullptr);
        tilFil->TextBox->setText(QStringLiteral("Vinterkopi"));
        QTest::mouseClick(tilFil->SSCommand1[0], Qt::LeftButton);
        // The copy takes the typed name with .bcd added.
        QVERIFY(m.s.Databasefil.endsWith(QLatin1String("Vinterkopi.bcd")));
        QVERIFY(h.finnVindu<frmSerieTabell>() == nullptr);
    }

    // As a new user: a tournament made and filled in through the windows, the
    // program closed, started again and the tournament opened in the open window.
    void aTournamentEnteredThroughTheWindowsIsFoundAgain()
    {
        QTemporaryDir dir;
        // today returns this fixed date, so the run does not depend on the clock.
        const QDate idag(2026, 12, 12);
        {
            AppState s;
            s.dataFolder = dir.path();
            s.today = [idag] { return idag; };
            kvtest::ScriptedMessages msg;
            Hovedmeny2 h(s, msg);
            h.show();
            msg.answer(MsgAnswer::Ok); // the confirmation of the new name
            // The NyDBase handler is registered before the command that shows the dialog is
            // triggered. It types the name and clicks Ferdig.
            kvtest::naarModal<NyDBase>([](NyDBase* d) {
                d->MaskedEdit1->setText(QStringLiteral("Sommercup"));
                QTest::mouseClick(d->C_Ferdig, Qt::LeftButton);
            });
            h.kommando(QStringLiteral("FilNyTurnering"))->trigger();
            Tdata* t = h.finnVindu<Tdata>();
            QVERIFY(t);
            // Two pools are entered in the tournament data window and saved with Command1.
            t->T_A_Puljer->setText(QStringLiteral("2"));
            QTest::mouseClick(t->Command1, Qt::LeftButton);
            h.kommando(QStringLiteral("TdataInnleggingLag"))->trigger();
            DefLag* lag = h.finnVindu<DefLag>();
            QVERIFY(lag);
            // Each team name is typed and confirmed with C_OK, which gives Brann number 1 and
            // Viking number 2 in pool 1.
            for (const char* navn : {"Brann", "Viking"}) {
                lag->NyttLag->setText(QString::fromLatin1(navn));
                QTest::mouseClick(lag->C_OK, Qt::LeftButton);
            }
            // The main window is closed and the block ends, so every object of the first run is
            // destroyed before the second AppState is made.
            h.close();
        }
        AppState s;
        s.dataFolder = dir.path();
        kvtest::ScriptedMessages msg;
        Hovedmeny2 h(s, msg);
        h.show();
        h.kommando(QStringLiteral("Fil"))->trigger();
        FraFil* w = h.findChild<FraFil*>();
        QVERIFY(w);
        velg(w->FileListBox, QStringLiteral("Sommercup.bcd"));
        QTest::mouseClick(w->SSCommand1[0], Qt::LeftButton);
        QCOMPARE(s.Databasefil, QDir(dir.path()).filePath(QStringLiteral("Sommercup.bcd")));
        QCOMPARE(s.AntallPuljer, 2);
        // The pool selector holds one entry per pool.
        QCOMPARE(h.gCombo1()->count(), 2);
        QStringList lag;
        for (const Row& r : s.db().query(QStringLiteral("SELECT Lag FROM SerieTabell WHERE Pulje=1 ORDER BY Nr")))
            lag.append(r.text(u"Lag"));
        QCOMPARE(lag, (QStringList{QStringLiteral("Brann"), QStringLiteral("Viking")}));
        QVERIFY(h.finnVindu<frmSerieTabell>() != nullptr);
        bilde(h, QStringLiteral("hovedmeny_apnet"));
    }

    // A window left open from another use gives way; the new use keeps its flag.
    void oneOpenFileWindowAtATime()
    {
        Mappe m;
        m.s.dataFolder = m.t.dir.path();
        Hovedmeny2 h(m.s, m.t.messages);
        // Triggering the open command twice still leaves a single open window.
        h.kommando(QStringLiteral("Fil"))->trigger();
        h.kommando(QStringLiteral("Fil"))->trigger();
        QCOMPARE(h.findChildren<FraFil*>().size(), 1);
        m.s.files.ImportDommerliste = true; // as the referee window does
        // With the referee flag set, visFraFil replaces the open window and keeps the flag. The
        // new window has help context 12 and lists only the referee file.
        FraFil* w = visFraFil(h);
        QCOMPARE(h.findChildren<FraFil*>().size(), 1);
        QVERIFY(m.s.files.ImportDommerliste);
        QCOMPARE(w->property("HelpContextID").toInt(), 12);
        QCOMPARE(tekster(w->FileListBox), QStringList{QStringLiteral("KV_Dommere.rst")});
    }

    void importRefusedWithoutATournament()
    {
        AppState s;
        kvtest::ScriptedMessages msg;
        Hovedmeny2 h(s, msg);
        // Without an open tournament, the import command shows this message and no window.
        h.kommando(QStringLiteral("FilImporter"))->trigger();
        QCOMPARE(msg.texts(), QStringList{QString::fromUtf8("Du må åpne en Turnering først!")});
        QVERIFY(!h.findChild<FraFil*>());
    }
};

// Needs a full application, since these tests show windows.
QTEST_MAIN(TestFilvinduer)
#include "test_filvinduer.moc"
