// With a second screen to the right of the primary one, the windows for the
// public stand maximised on it: the external displays always, the on-screen
// display when its automatic move is ticked. Runs on two offscreen screens.

#include "display/ui/visreklame.h"
#include "display/ui/visresultat1.h"
#include "display/ui/visresultat2.h"
#include "display/ui/visresultat3.h"
#include "display/ui/visresultat4.h"
#include "display/ui/visresultater.h"
#include "display/ui/plassering.h"
#include "support/gui.h"
#include "support/visningsturnering.h"

#include <QScreen>
#include <QTest>

using namespace kv;

class TestVisningsplassering : public QObject {
    Q_OBJECT
private slots:
    void eksternSkjermErDenTilHoyre();
    void visningeneStarMaksimertPaEksternSkjerm();
    void utenAutomatiskFlyttingPaPrimar();
};

void TestVisningsplassering::eksternSkjermErDenTilHoyre()
{
    const QList<QScreen*> skjermer = QGuiApplication::screens();
    QCOMPARE(skjermer.size(), 2);
    QCOMPARE(QGuiApplication::primaryScreen(), skjermer.at(0));
    QCOMPARE(eksternSkjerm(), skjermer.at(1));
}

void TestVisningsplassering::visningeneStarMaksimertPaEksternSkjerm()
{
    kvtest::Visningsoppsett o(3);
    QScreen* ekstern = QGuiApplication::screens().at(1);
    const QList<QWidget*> vinduer{o.vinduer->visResultat3(), o.vinduer->visResultat4(), o.vinduer->visResultat1(),
                                  o.vinduer->visResultat2(), o.vinduer->visReklame(),   o.vinduer->visResultater()};
    for (QWidget* w : vinduer) {
        QVERIFY2(w->isMaximized(), qPrintable(w->objectName()));
        QCOMPARE(w->screen(), ekstern);
        QTRY_COMPARE(w->frameGeometry(), ekstern->availableGeometry());
    }
    kvtest::bilde(*o.vinduer->visResultater(), QStringLiteral("VisResultater_ekstern"));
}

void TestVisningsplassering::utenAutomatiskFlyttingPaPrimar()
{
    kvtest::Visningsoppsett o(3);
    o.t.state.display.admin.automatiskFlytting = false;
    VisResultater* r = o.vinduer->visResultater();
    QScreen* primar = QGuiApplication::primaryScreen();
    QVERIFY(!r->isMaximized());
    QCOMPARE(r->screen(), primar);
    QCOMPARE(r->pos(), QPoint(1366 / 2, 2));
    QCOMPARE(r->size(), QSize(1365, 689));
    // The displays for the external screen go there whatever the box says.
    VisResultat3* v3 = o.vinduer->visResultat3();
    QCOMPARE(v3->screen(), QGuiApplication::screens().at(1));
}

int main(int argc, char** argv)
{
    kvtest::brukSkjermer("to_skjermer.json");
    QApplication app(argc, argv);
    TestVisningsplassering t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_visningsplassering.moc"
