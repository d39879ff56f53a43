// Where the keyboard is after a dialog, and which window stays in front, on a
// 1366 x 768 laptop with the main window maximised below a title bar.
//
// A printer choice or a message belongs to the window that asked for it: when
// it closes, that window has the keyboard again, so that the next Alt+F4 closes
// it and not the main window (which would end the program). The real system
// print dialog and real message boxes are answered with the keyboard.
//
// The offscreen platform has no window manager: it gives the keyboard to no
// window when a dialog closes, so a window has it afterwards only when the
// program hands it back. Alt+F4 is the close the window manager sends to the
// window that has the keyboard.

#include "display/ui/visresultatadmin.h"
#include "display/ui/vistabell.h"
#include "printing/ui/utskrift.h"
#include "ranking/ui/ranking.h"
#include "referees/ui/tildommerfil.h"
#include "shell/ui/hovedmeny2.h"
#include "shell/ui/qtmessageservice.h"
#include "support/fixtures.h"
#include "support/gui.h"
#include "support/utskriftsturnering.h"
#include "support/vinduapner.h"
#include "support/visningsturnering.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

using namespace kv;

namespace {

// The main window as the laptop shows it, with real message boxes.
struct Laptop {
    kvtest::TempTournament t{4};
    QtMessageService meldinger;
    Hovedmeny2 h{t.state, meldinger};

    Laptop()
    {
        kvtest::byggUtskriftsturnering(t);
        t.state.dataFolder = t.dir.path();
        meldinger.setParent(&h);
        kvtest::visPaLaptop(h, t);
        kvtest::aktiver(h);
    }
};

QString aktivtVindu()
{
    QWidget* w = QApplication::activeWindow();
    return w ? w->objectName() : QStringLiteral("(none)");
}

// Alt+F4: the window manager closes the window that has the keyboard.
void altF4()
{
    QWidget* w = QApplication::activeWindow();
    QVERIFY(w);
    w->close();
    QApplication::processEvents();
}

// Opens a window and gives back one of its controls.
using Handling = kvtest::Apner;

// Answers every message box that comes up while it lives with Enter, and
// keeps what each said and the window it stood over.
struct Svarer {
    QStringList tekster;
    QList<QWidget*> eiere;
    QTimer timer;

    Svarer()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!b || !b->isVisible())
                return;
            tekster << b->text();
            eiere << b->parentWidget();
            QTest::keyClick(b, Qt::Key_Return);
        });
        timer.start(10);
    }
};

} // namespace

class TestVindueier : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup() { kvtest::lukkAlleVinduer(); }
    void printerChoiceGivesTheKeyboardBack_data();
    void printerChoiceGivesTheKeyboardBack();
    void messageGivesTheKeyboardBack_data();
    void messageGivesTheKeyboardBack();
    void folderWindowStaysInFront();
};

void TestVindueier::printerChoiceGivesTheKeyboardBack_data()
{
    // Opens the window, and gives back the button that asks for a printer.
    QTest::addColumn<Handling>("apne");
    QTest::addColumn<QString>("tastatur");
    QTest::newRow("Utskrift") << Handling([](Hovedmeny2& h) -> QWidget* {
        auto* w = static_cast<UTSKRIFT*>(kvtest::kommando<UTSKRIFT>("VisTab_Printer")(h));
        return w ? w->C_Print : nullptr;
    }) << QStringLiteral("UTSKRIFT");
    // A work window inside the main window: the main window gets the keyboard
    // back, with the work window still the active one.
    QTest::newRow("Ranking") << Handling([](Hovedmeny2& h) -> QWidget* {
        auto* w = static_cast<Ranking*>(kvtest::kommando<Ranking>("G_Ranking")(h));
        if (!w)
            return nullptr;
        // The printout of a ranking list.
        QTest::mouseClick(w->Option3, Qt::LeftButton, {}, QPoint(6, w->Option3->height() / 2));
        return w->SSCommand6;
    }) << QStringLiteral("Hovedmeny2");
}

void TestVindueier::printerChoiceGivesTheKeyboardBack()
{
    QFETCH(Handling, apne);
    QFETCH(QString, tastatur);
    Laptop l;
    auto* knapp = qobject_cast<QPushButton*>(apne(l.h));
    QVERIFY(knapp);
    QWidget* vindu = knapp->window();
    kvtest::aktiver(*vindu);

    bool valgt = false;
    kvtest::naarModal<QPrintDialog>([&](QPrintDialog* d) {
        valgt = true;
        QTest::keyClick(d, Qt::Key_Escape);
    });
    QTest::mouseClick(knapp, Qt::LeftButton);
    QVERIFY(valgt);
    QTRY_COMPARE(aktivtVindu(), tastatur);
    if (vindu == &l.h) {
        // The work window is still the active one within the main window.
        QVERIFY(l.h.mdiArea()->activeSubWindow());
        QVERIFY(l.h.mdiArea()->activeSubWindow()->isAncestorOf(knapp));
        return;
    }
    QVERIFY(kvtest::foranHovedvinduet(*vindu, l.h));
    altF4();
    QVERIFY(!vindu->isVisible());
    QVERIFY(l.h.isVisible());
}

void TestVindueier::messageGivesTheKeyboardBack_data()
{
    // Opens the window, and gives back its pool field.
    QTest::addColumn<Handling>("apne");
    QTest::newRow("Vis Tabeller") << Handling([](Hovedmeny2& h) -> QWidget* {
        auto* w = static_cast<VisTabell*>(kvtest::kommando<VisTabell>("VisTab_Skjerm")(h));
        return w ? w->Text1 : nullptr;
    });
    QTest::newRow("Administrasjon Vis Resultat") << Handling([](Hovedmeny2& h) -> QWidget* {
        auto* w = static_cast<VisResultat_Admin*>(kvtest::kommando<VisResultat_Admin>("G_VisRes")(h));
        return w ? w->Text1 : nullptr;
    });
}

void TestVindueier::messageGivesTheKeyboardBack()
{
    QFETCH(Handling, apne);
    Laptop l;
    auto* felt = qobject_cast<QLineEdit*>(apne(l.h));
    QVERIFY(felt);
    QWidget* vindu = felt->window();
    QVERIFY(kvtest::foranHovedvinduet(*vindu, l.h));
    kvtest::aktiver(*vindu);

    // A range above the tournament's 4 pools, and Tab to leave the field.
    Svarer svar;
    kvtest::skriv(felt, QStringLiteral("1-99"));
    QTest::keyClick(felt, Qt::Key_Tab);
    QTRY_VERIFY(!svar.tekster.isEmpty());
    QVERIFY2(svar.tekster.join(QLatin1Char(' ')).contains(QStringLiteral("(4)")) || QTest::currentDataTag()
                 != QByteArray("Vis Tabeller"),
             qPrintable(svar.tekster.join(QLatin1Char('\n'))));
    // Each box stood over the window that asked, which has the keyboard back
    // and stays in front of the main window.
    for (QWidget* eier : svar.eiere)
        QCOMPARE(eier, vindu);
    QTRY_COMPARE(aktivtVindu(), vindu->objectName());
    QVERIFY(kvtest::foranHovedvinduet(*vindu, l.h));

    altF4();
    QVERIFY(!vindu->isVisible());
    QVERIFY(l.h.isVisible());
}

void TestVindueier::folderWindowStaysInFront()
{
    // "Lagre Turneringsrapport Som": a folder window without a modal hold on
    // the main window, which stays in front of it when the main window is
    // clicked.
    Laptop l;
    auto* w = static_cast<TilDommerFil*>(kvtest::kommando<TilDommerFil>("LagreDommerfilSom")(l.h));
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->windowModality(), Qt::NonModal);
    QVERIFY(kvtest::foranHovedvinduet(*w, l.h));
    QTest::mouseClick(l.h.mdiArea()->viewport(), Qt::LeftButton);
    kvtest::aktiver(l.h);
    QVERIFY(w->isVisible());
    QVERIFY(kvtest::foranHovedvinduet(*w, l.h));
}

int main(int argc, char** argv)
{
    kvtest::brukSkjermer("skjerm_laptop.json");
    QApplication app(argc, argv);
    TestVindueier test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_vindueier.moc"
