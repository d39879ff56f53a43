// The hall's screen under a real window manager: a public display, started
// from "Vis Tabeller", from the display administration or from the editor of
// the information texts, stays shown, maximised on its screen, while the
// organiser minimises the main window to work in another program, and turns
// its pages on when the main window comes back. Alt+F4 on the display closes
// the display alone and gives the keyboard back to the window that started it.
//
// Runs on an X server of its own with openbox
// (tests/support/med_vindusbehandler.sh): what the window manager does with
// the windows is read from the X server, as another program would see it.

#include "app/appstate.h"
#include "display/infotekst.h"
#include "display/ui/visningsvindu.h"
#include "display/ui/visningsvinduer.h"
#include "display/ui/visreklameadmin.h"
#include "display/ui/visresultatadmin.h"
#include "display/ui/vistabell.h"
#include "shell/ui/hovedmeny2.h"
#include "support/fixtures.h"
#include "support/gui.h"
#include "support/visningsturnering.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>

#include <functional>

using namespace kv;

namespace {

// What the X server says of a window: its state as the window manager set
// it ("Normal", "Iconic"), the window manager's state atoms, and whether it
// is mapped and viewable.
struct XVindu {
    QString tilstand;
    QString netTilstand;
    bool synlig = false;
};

QString kjor(const QString& program, const QStringList& argumenter)
{
    QProcess p;
    p.start(program, argumenter);
    if (!p.waitForFinished(5000))
        return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

XVindu xVindu(const QWidget& w)
{
    const QString id = QString::number(w.winId());
    XVindu x;
    const QString prop = kjor(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("WM_STATE"),
                                                        QStringLiteral("_NET_WM_STATE")});
    x.tilstand = prop.section(QLatin1String("window state: "), 1).section(QLatin1Char('\n'), 0, 0);
    x.netTilstand = prop.section(QLatin1String("_NET_WM_STATE(ATOM)"), 1).section(QLatin1Char('\n'), 0, 0);
    x.synlig = kjor(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id}).contains(QLatin1String("IsViewable"));
    return x;
}

QString tilstand(const QWidget& w)
{
    return xVindu(w).tilstand;
}

// The display as the hall sees it: shown, not minimised, maximised on its
// screen.
void visesIHallen(QWidget& w)
{
    const XVindu x = xVindu(w);
    QVERIFY2(x.synlig, "the display is not mapped");
    QCOMPARE(x.tilstand, QStringLiteral("Normal"));
    QVERIFY2(!x.netTilstand.contains(QLatin1String("_NET_WM_STATE_HIDDEN")), qPrintable(x.netTilstand));
    QVERIFY2(x.netTilstand.contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_VERT"))
                 && x.netTilstand.contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_HORZ")),
             qPrintable(x.netTilstand));
    QVERIFY(!w.isMinimized());
    QVERIFY(w.screen()->geometry().contains(w.geometry()));
}

// Makes a shown window the active one and waits until the window manager
// has done with the requests before it: the window is active, and still so a
// moment later.
void aktiver(QWidget& w)
{
    for (int forsok = 0; forsok < 3; ++forsok) {
        w.activateWindow();
        if (!QTest::qWaitForWindowActive(&w))
            continue;
        QTest::qWait(300);
        if (w.isActiveWindow())
            return;
    }
    QFAIL(qPrintable(w.objectName() + QStringLiteral(" does not stay the active window")));
}

// The whole screen of the display at a step, for looking at.
void skjermbilde(QWidget& w, const char* steg)
{
    kvtest::bilde(w.screen()->grabWindow(0), QStringLiteral("%1, %2").arg(QTest::currentDataTag(), steg));
}

// Starts a display and gives back the window that started it.
using Start = std::function<QWidget*(Hovedmeny2&, Visningsvinduer&)>;

struct Oppsett {
    kvtest::TempTournament t{12};
    Hovedmeny2 h{t.state, t.messages};
    Visningsvinduer* vinduer = h.findChild<Visningsvinduer*>();

    Oppsett()
    {
        kvtest::fyllVisningsturnering(t);
        t.state.TurneringNavn = QStringLiteral("Vintercup");
        t.state.konfig.reklameEksternSkjerm = true;
        for (int n = 1; n <= 3; ++n)
            lagreInfotekst(t.state.db(), n, QStringLiteral("Kiosken er åpen %1").arg(n).repeated(n));
        h.showMaximized();
        aktiver(h);
    }
};

// Opens a settings window by its command on the main window and makes it the
// active one.
template <class W> W* apne(Hovedmeny2& h, Visningsvinduer& v, const char* kommando, W* (Visningsvinduer::*apent)())
{
    h.kommando(QString::fromLatin1(kommando))->trigger();
    W* w = (v.*apent)();
    aktiver(*w);
    return w;
}

// Chooses every pool in a settings window's pool field.
template <class W> void alleTolvPuljer(W* w)
{
    kvtest::skriv(w->Text1, QStringLiteral("1-12"));
    QTest::keyClick(w->Text1, Qt::Key_Tab);
}

} // namespace

Q_DECLARE_METATYPE(Start)
Q_DECLARE_METATYPE(kv::Visning)

class TestHallskjerm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup() { kvtest::lukkAlleVinduer(); }
    void displayStaysWhileTheMainWindowIsMinimised_data();
    void displayStaysWhileTheMainWindowIsMinimised();
};

void TestHallskjerm::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server with a window manager (tests/support/med_vindusbehandler.sh)");
}

void TestHallskjerm::displayStaysWhileTheMainWindowIsMinimised_data()
{
    QTest::addColumn<Visning>("visning");
    QTest::addColumn<Start>("start");
    QTest::newRow("Vis Tabeller") << Visning::VisResultater << Start([](Hovedmeny2& h, Visningsvinduer& v) -> QWidget* {
        VisTabell* w = apne(h, v, "VisTab_Skjerm", &Visningsvinduer::visTabell);
        alleTolvPuljer(w);
        QTest::mouseClick(w->SSCommand3, Qt::LeftButton);
        return w;
    });
    const auto admin = [](Hovedmeny2& h, Visningsvinduer& v) {
        VisResultat_Admin* a = apne(h, v, "G_VisRes", &Visningsvinduer::visAdmin);
        alleTolvPuljer(a);
        return a;
    };
    QTest::newRow("administration, six pools") << Visning::VisResultat3
                                               << Start([admin](Hovedmeny2& h, Visningsvinduer& v) -> QWidget* {
                                                      VisResultat_Admin* a = admin(h, v);
                                                      QTest::mouseClick(a->SSCommand2, Qt::LeftButton);
                                                      return a;
                                                  });
    QTest::newRow("administration, four pools on Full HD")
        << Visning::VisResultat4 << Start([admin](Hovedmeny2& h, Visningsvinduer& v) -> QWidget* {
               VisResultat_Admin* a = admin(h, v);
               QTest::mouseClick(a->SSCommand3, Qt::LeftButton);
               return a;
           });
    QTest::newRow("administration, three pools") << Visning::VisResultat2
                                                 << Start([admin](Hovedmeny2& h, Visningsvinduer& v) -> QWidget* {
                                                        VisResultat_Admin* a = admin(h, v);
                                                        a->Start_Visning_HD();
                                                        return a;
                                                    });
    QTest::newRow("information texts") << Visning::VisReklame
                                       << Start([admin](Hovedmeny2& h, Visningsvinduer& v) -> QWidget* {
                                              VisResultat_Admin* a = admin(h, v);
                                              QTest::mouseClick(a->SSCommand7, Qt::LeftButton);
                                              VisReklame_Admin* r = v.visReklameAdmin();
                                              aktiver(*r);
                                              // The stored texts in turn.
                                              QTest::mouseClick(r->SSCommand10, Qt::LeftButton);
                                              return r;
                                          });
}

void TestHallskjerm::displayStaysWhileTheMainWindowIsMinimised()
{
    QFETCH(Visning, visning);
    QFETCH(Start, start);
    Oppsett o;
    QPointer<QWidget> starter = start(o.h, *o.vinduer);
    QVERIFY(starter);
    QPointer<QWidget> w = o.vinduer->apent(visning);
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QTRY_COMPARE(tilstand(*w), QStringLiteral("Normal"));
    QTRY_VERIFY(w->isMaximized());
    visesIHallen(*w);

    // The organiser minimises the main window: the settings window that
    // belongs to it goes with it, the display stays.
    o.h.showMinimized();
    QTRY_COMPARE(tilstand(o.h), QStringLiteral("Iconic"));
    QTRY_COMPARE(tilstand(*starter), QStringLiteral("Iconic"));
    // Time for the window manager to take along whatever it takes along.
    QTest::qWait(200);
    visesIHallen(*w);
    skjermbilde(*w, "main window minimised");

    // The main window comes back; the display is still shown and turns its
    // pages.
    o.h.showMaximized();
    QTRY_COMPARE(tilstand(o.h), QStringLiteral("Normal"));
    aktiver(o.h);
    visesIHallen(*w);
    skjermbilde(*w, "main window back");
    const QImage for_ = w->grab().toImage();
    static_cast<Visningsvindu*>(w.data())->Timer1().settIntervall(300);
    QTRY_VERIFY(w->grab().toImage() != for_);
    visesIHallen(*w);

    // Alt+F4 on the display closes it alone; the window that started it has
    // the keyboard.
    aktiver(*w);
    kjor(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("alt+F4")});
    QTRY_VERIFY(!w);
    QVERIFY(starter);
    QTRY_COMPARE(QApplication::activeWindow(), starter.data());
    QVERIFY(o.h.isVisible());
    QCOMPARE(tilstand(o.h), QStringLiteral("Normal"));
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestHallskjerm test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_hallskjerm.moc"
