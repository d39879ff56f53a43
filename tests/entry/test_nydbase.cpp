// The new-tournament name window: refusals, confirmation, cancelling and texts.

#include "entry/ui/nydbase.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace kv;
using kvtest::ScriptedMessages;

namespace {

struct Oppsett {
    QTemporaryDir mappe;
    AppState state;
    ScriptedMessages msg;
    Oppsett(const QString& sprak = QStringLiteral("Norsk"))
    {
        state.Sprak = sprak;
        state.dataFolder = mappe.path();
    }
};

// Puts the text straight into the name field without key events, so the whole text reaches the
// window as given, control characters included.
void skriv(NyDBase& w, const QString& navn)
{
    w.MaskedEdit1->setText(navn);
}

} // namespace

class TestNyDBase : public QObject {
    Q_OBJECT
private slots:
    void emptyNameOnlyBeeps();
    void unsafeNamesAreRefusedAndTheWindowStays_data();
    void unsafeNamesAreRefusedAndTheWindowStays();
    void existingFileIsRefusedInTheWindowsLanguage_data();
    void existingFileIsRefusedInTheWindowsLanguage();
    void confirmationSetsThePathInTheDataFolder_data();
    void confirmationSetsThePathInTheDataFolder();
    void cancellingInAnyWayLeavesNothingSet_data();
    void cancellingInAnyWayLeavesNothingSet();
    void typedExtensionIsNotDoubled_data();
    void typedExtensionIsNotDoubled();
    void enterAnywhereConfirms();
    void texts_data();
    void texts();
};

// Clicking confirm with the name field left empty must give exactly one beep and no message box.
// The window stays open, is not marked as cancelled and holds no file path.
void TestNyDBase::emptyNameOnlyBeeps()
{
    Oppsett o;
    NyDBase w(o.state, o.msg);
    w.show();
    QTest::mouseClick(w.C_Ferdig, Qt::LeftButton);
    QCOMPARE(o.msg.beeps, 1);
    QVERIFY(o.msg.shown.empty());
    QVERIFY(w.isVisible());
    QVERIFY(!w.NyTurneringAvbrutt());
    QVERIFY(w.databasefil().isEmpty());
}

// Each row gives a language, a name that must be refused and the title expected on the refusal
// box. Only Norsk gets the Norwegian title; every other language value, Dansk included, gets the
// English one.
void TestNyDBase::unsafeNamesAreRefusedAndTheWindowStays_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<QString>("navn");
    QTest::addColumn<QString>("tittel");
    const QString no = QStringLiteral("Ny database");
    const QString en = QStringLiteral("New database");
    QTest::newRow("backslash") << "Norsk" << "A\\B" << no;
    QTest::newRow("slash") << "Norsk" << "A/B" << no;
    QTest::newRow("up") << "Norsk" << ".." << no;
    QTest::newRow("up-path") << "English" << "..\\Vinter" << en;
    QTest::newRow("colon") << "English" << "C:Vinter" << en;
    QTest::newRow("star") << "Dansk" << "Vinter*" << en;
    QTest::newRow("control") << "Norsk" << "Vin\tter" << no;
    QTest::newRow("line break") << "English" << "Vin\nter" << en;
    // A name of spaces only is refused in the same way.
    QTest::newRow("blank") << "Norsk" << "   " << no;
    // A leading dot makes a hidden file, which the open window never lists.
    QTest::newRow("leading dot") << "Norsk" << ".Vinter" << no;
    QTest::newRow("the extension alone") << "English" << ".bcd" << en;
}

// A refusal must show exactly one Information box. The window stays open with the typed name kept,
// no path is set, and the data folder is left untouched.
void TestNyDBase::unsafeNamesAreRefusedAndTheWindowStays()
{
    QFETCH(QString, sprak);
    QFETCH(QString, navn);
    QFETCH(QString, tittel);
    Oppsett o(sprak);
    NyDBase w(o.state, o.msg);
    w.show();
    skriv(w, navn);
    QTest::mouseClick(w.C_Ferdig, Qt::LeftButton);
    QCOMPARE(o.msg.shown.size(), size_t(1));
    const auto& m = o.msg.last();
    QCOMPARE(m.icon, MsgIcon::Information);
    QCOMPARE(m.title, tittel);
    // The text is chosen only by whether the language is Norsk, so English and Dansk rows both
    // expect the English wording.
    const QString tekst = sprak == "Norsk"
                              ? QString::fromUtf8("Navnet kan ikke brukes som filnavn, velg annet filnavn!\n"
                                                  "Tegnene \\ / : * ? \" < > | og .. kan ikke brukes i navnet.")
                              : QStringLiteral("The name cannot be used as a file name, choose an other file name!\n"
                                               "The characters \\ / : * ? \" < > | and .. cannot be used in the name.");
    QCOMPARE(m.text, tekst);
    QVERIFY(w.isVisible());
    QCOMPARE(w.MaskedEdit1->text(), navn);
    QVERIFY(w.databasefil().isEmpty());
    // Lists the folder without the "." and ".." entries. It must be empty, so a refused name
    // leaves no file or folder behind.
    QCOMPARE(QDir(o.mappe.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// Each row gives a language and the expected title and text when the name is already taken. Svensk
// gets the same English title and text as English.
void TestNyDBase::existingFileIsRefusedInTheWindowsLanguage_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<QString>("tittel");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("norsk") << "Norsk" << "Ny database"
                           << QString::fromUtf8("Database med samme navn finnes fra før, velg annet filnavn");
    const QString en = QStringLiteral("Database with tha same name already exists, choose an other file name");
    QTest::newRow("english") << "English" << "New database" << en;
    QTest::newRow("svensk") << "Svensk" << "New database" << en;
}

void TestNyDBase::existingFileIsRefusedInTheWindowsLanguage()
{
    QFETCH(QString, sprak);
    QFETCH(QString, tittel);
    QFETCH(QString, tekst);
    Oppsett o(sprak);
    // An empty Vinter.bcd in the data folder makes the typed name "Vinter" taken, because ".bcd"
    // is added to the name before the check.
    QFile f(QDir(o.mappe.path()).filePath("Vinter.bcd"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    NyDBase w(o.state, o.msg);
    w.show();
    skriv(w, "Vinter");
    QTest::mouseClick(w.C_Ferdig, Qt::LeftButton);
    QCOMPARE(o.msg.shown.size(), size_t(1));
    QCOMPARE(o.msg.last().icon, MsgIcon::Information);
    QCOMPARE(o.msg.last().title, tittel);
    QCOMPARE(o.msg.last().text, tekst);
    QVERIFY(w.isVisible());
    // The typed name stays in the field so the user can change it.
    QCOMPARE(w.MaskedEdit1->text(), QStringLiteral("Vinter"));

    // A file of that name in another folder is no obstacle.
    Oppsett annen(sprak);
    // The second setup has its own empty temporary folder. OK is queued so that the confirmation
    // box following a free name is answered and the window accepts.
    annen.msg.answer(MsgAnswer::Ok);
    NyDBase w2(annen.state, annen.msg);
    w2.show();
    skriv(w2, "Vinter");
    QTest::mouseClick(w2.C_Ferdig, Qt::LeftButton);
    QCOMPARE(w2.result(), int(QDialog::Accepted));
}

// The confirmation text quotes the name as typed, without ".bcd". Finnish gets the English title
// and text.
void TestNyDBase::confirmationSetsThePathInTheDataFolder_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<QString>("tittel");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("norsk") << "Norsk" << "Opprettelse av ny Database"
                           << QString::fromUtf8("Er du sikker du vil lage en database ved navn : Vår-cup 2027");
    QTest::newRow("finnish") << "Finnish" << "Create a new Database"
                             << QString::fromUtf8("Confirm that you will create a new database named : Vår-cup 2027");
}

void TestNyDBase::confirmationSetsThePathInTheDataFolder()
{
    QFETCH(QString, sprak);
    QFETCH(QString, tittel);
    QFETCH(QString, tekst);
    Oppsett o(sprak);
    // OK must be queued before the click, because the confirmation box is shown during the click
    // and takes its answer from the scripted messages.
    o.msg.answer(MsgAnswer::Ok);
    NyDBase w(o.state, o.msg);
    w.show();
    skriv(w, QString::fromUtf8("Vår-cup 2027"));
    QTest::mouseClick(w.C_Ferdig, Qt::LeftButton);
    QCOMPARE(o.msg.shown.size(), size_t(1));
    QCOMPARE(o.msg.last().icon, MsgIcon::Information);
    // The confirmation offers OK and Cancel. The cancelling test shows that Cancel here rejects
    // the window.
    QCOMPARE(o.msg.last().buttons, MsgButtons::OkCancel);
    QCOMPARE(o.msg.last().title, tittel);
    QCOMPARE(o.msg.last().text, tekst);
    QCOMPARE(w.result(), int(QDialog::Accepted));
    QVERIFY(!w.NyTurneringAvbrutt());
    // The path is the data folder joined with the name plus ".bcd", so "Vår-cup 2027" becomes
    // <folder>/Vår-cup 2027.bcd. The title is that file name alone.
    QCOMPARE(w.databasefil(), QDir(o.mappe.path()).filePath(QString::fromUtf8("Vår-cup 2027.bcd")));
    QCOMPARE(w.databasetittel(), QString::fromUtf8("Vår-cup 2027.bcd"));
    // The window creates nothing itself.
    QVERIFY(!QFile::exists(w.databasefil()));
}

// Each row gives a typed name and the file name expected. A trailing ".bcd" in any case is dropped
// once, and then ".bcd" is appended.
void TestNyDBase::typedExtensionIsNotDoubled_data()
{
    QTest::addColumn<QString>("navn");
    QTest::addColumn<QString>("fil");
    QTest::newRow("plain") << "Vinter" << "Vinter.bcd";
    QTest::newRow("typed .bcd") << "Vinter.bcd" << "Vinter.bcd";
    // "Vinter.BCD" loses ".BCD" and gets ".bcd", so the stored extension is always lower case.
    QTest::newRow("typed .BCD") << "Vinter.BCD" << "Vinter.bcd";
    // "Vinter.bcd.bcd" loses one ".bcd", leaving "Vinter.bcd", and gets one back, so it comes out
    // unchanged.
    QTest::newRow("only one dropped") << "Vinter.bcd.bcd" << "Vinter.bcd.bcd";
    // Any other extension stays part of the name: "Vinter.bca" becomes "Vinter.bca.bcd".
    QTest::newRow("another extension") << "Vinter.bca" << "Vinter.bca.bcd";
    QTest::newRow("dot inside") << "NM 2.0" << "NM 2.0.bcd";
}

void TestNyDBase::typedExtensionIsNotDoubled()
{
    QFETCH(QString, navn);
    QFETCH(QString, fil);
    Oppsett o;
    o.msg.answer(MsgAnswer::Ok);
    {
        NyDBase w(o.state, o.msg);
        w.show();
        skriv(w, navn);
        QTest::mouseClick(w.C_Ferdig, Qt::LeftButton);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(w.databasefil(), QDir(o.mappe.path()).filePath(fil));
        QCOMPARE(w.databasetittel(), fil);
    }
    // With that file in the folder, the same name is taken for it.
    QFile f(QDir(o.mappe.path()).filePath(fil));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    NyDBase w(o.state, o.msg);
    w.show();
    skriv(w, navn);
    QTest::mouseClick(w.C_Ferdig, Qt::LeftButton);
    // The default language is Norsk, so the refusal text is the Norwegian one.
    QCOMPARE(o.msg.last().text, QString::fromUtf8("Database med samme navn finnes fra før, velg annet filnavn"));
    QVERIFY(w.databasefil().isEmpty());
}

// Four ways out of the window: the Avbryt button, Cancel in the confirmation box, the close box
// and Escape in the name field.
void TestNyDBase::cancellingInAnyWayLeavesNothingSet_data()
{
    QTest::addColumn<QString>("vei");
    QTest::newRow("Avbryt") << "avbryt";
    QTest::newRow("cancel in the confirmation") << "bekreftelse";
    QTest::newRow("close box") << "lukk";
    QTest::newRow("Escape") << "escape";
}

void TestNyDBase::cancellingInAnyWayLeavesNothingSet()
{
    QFETCH(QString, vei);
    Oppsett o;
    // Cancel is queued so that the confirmation path gets Cancel from the box shown after the
    // Ferdig click.
    o.msg.answer(MsgAnswer::Cancel);
    NyDBase w(o.state, o.msg);
    w.show();
    skriv(w, "Vinter");
    if (vei == "avbryt")
        QTest::mouseClick(w.C_Avbryt, Qt::LeftButton);
    else if (vei == "bekreftelse")
        QTest::mouseClick(w.C_Ferdig, Qt::LeftButton);
    else if (vei == "lukk")
        w.close();
    else
        QTest::keyClick(w.MaskedEdit1, Qt::Key_Escape);
    // Every way out, cancelling in the confirmation included, must hide the window with Rejected,
    // mark the tournament as cancelled and leave both path and title empty.
    QVERIFY(!w.isVisible());
    QCOMPARE(w.result(), int(QDialog::Rejected));
    QVERIFY(w.NyTurneringAvbrutt());
    QVERIFY(w.databasefil().isEmpty());
    QVERIFY(w.databasetittel().isEmpty());
}

void TestNyDBase::enterAnywhereConfirms()
{
    Oppsett o;
    o.msg.answer(MsgAnswer::Ok);
    NyDBase w(o.state, o.msg);
    w.show();
    skriv(w, "Vinter");
    // Return is sent to the focused Cancel button, yet the window accepts. Return therefore
    // confirms from anywhere in the window rather than pressing the button it lands on.
    QTest::keyClick(w.C_Avbryt, Qt::Key_Return);
    QCOMPARE(w.result(), int(QDialog::Accepted));
    QCOMPARE(w.databasetittel(), QStringLiteral("Vinter.bcd"));
}

void TestNyDBase::texts_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<QStringList>("tekster"); // caption, prompt, cancel, confirm
    QTest::newRow("Norsk") << "Norsk"
                           << QStringList{"Opprette ny database/turnering",
                                          QString::fromUtf8("Angi navn på den nye turneringen/databasen"), "Avbryt",
                                          "Lagre ny database"};
    QTest::newRow("Dansk") << "Dansk"
                           << QStringList{"Opprette ny database/turnering",
                                          QString::fromUtf8("Angi navn på den nye turneringen/databasen"), "Afbryt",
                                          "Gem ny database"};
    QTest::newRow("English") << "English"
                             << QStringList{"Establish new database/Tournament",
                                            "Enter the name of the new tournament / database", "Exit",
                                            "Save the new database"};
    QTest::newRow("Svensk") << "Svensk"
                            << QStringList{"Etablera ny database/turnering",
                                           QString::fromUtf8("Angi namn på den nya turneringen/databasen"), "Avbryta",
                                           "Spara nya databasen"};
    QTest::newRow("Finnish") << "Finnish"
                             << QStringList{"Perusta uusi tietokanta / turnaus",
                                            "Kirjoita uuden turnauksen / tietokannan nimi", "Peruuttaminen",
                                            "Tallenna uusi tietokanta"};
    // The language value "Chinese " with its trailing space is used as given. It expects these
    // Norwegian-worded texts with their own spacing, colon and "&Avbryt".
    QTest::newRow("Chinese ") << "Chinese "
                              << QStringList{"Opprette ny database / turnering for Kvelmora",
                                             QString::fromUtf8("Angi navn på den nye turneringen / databasen:"),
                                             "&Avbryt", " Lagre ny database"};
}

void TestNyDBase::texts()
{
    QFETCH(QString, sprak);
    QFETCH(QStringList, tekster);
    Oppsett o(sprak);
    NyDBase w(o.state, o.msg);
    // The texts are read right after construction, without show, so the constructor must set them
    // from the language.
    QCOMPARE(QStringList({w.windowTitle(), w.Label1->text(), w.C_Avbryt->text(), w.C_Ferdig->text()}), tekster);
    // The name field accepts at most 32 characters.
    QCOMPARE(w.MaskedEdit1->maxLength(), 32);
    QVERIFY(!w.MaskedEdit1->accessibleName().isEmpty());
}

QTEST_MAIN(TestNyDBase)
#include "test_nydbase.moc"
