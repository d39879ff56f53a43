// Pictures of the shell's windows for a look by eye: written to the temp folder,
// checked only for having been drawn.

#include "shell/ui/hovedmeny2.h"
#include "shell/ui/start.h"
#include "support/fixtures.h"

#include <QDir>
#include <QMenuBar>
#include <QPixmap>
#include <QTest>

using namespace kv;

class TestSkjermbilder : public QObject {
    Q_OBJECT
private slots:
    void mainWindow_data();
    void mainWindow();
    void splash();
};

void TestSkjermbilder::splash()
{
    const QPixmap pm = splashBilde();
    QCOMPARE(pm.size(), QSize(420, 240));
    QVERIFY(pm.save(QDir::temp().filePath(QStringLiteral("kvelmora-splash.png"))));
}

void TestSkjermbilder::mainWindow_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<bool>("stor");
    QTest::addColumn<bool>("cup");
    QTest::newRow("norsk-stor") << "Norsk" << true << false;
    QTest::newRow("norsk-liten") << "Norsk" << false << false;
    QTest::newRow("english-stor") << "English" << true << false;
    QTest::newRow("english-liten") << "English" << false << false;
    QTest::newRow("norsk-cup") << "Norsk" << false << true;
}

void TestSkjermbilder::mainWindow()
{
    QFETCH(QString, sprak);
    QFETCH(bool, stor);
    QFETCH(bool, cup);
    kvtest::TempTournament t(4);
    t.state.Sprak = sprak;
    t.state.konfig.storVerktoylinje = stor;
    t.state.db().exec("UPDATE PuljeData SET TypeSpill=?, Klasse=? WHERE PuljeNr=1", {"BOCCIA", "A-klassen"});
    t.state.Databasetittel = "Test.bcd";
    Hovedmeny2 h(t.state, t.messages);
    h.turneringApnet();
    if (cup) {
        t.state.Cupmodus = true;
        h.settModusEgenskaper(true);
    }
    h.resize(1024, 420);
    h.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h));
    const QString fil = QDir::temp().filePath(QStringLiteral("kvelmora-hovedmeny2-%1.png")
                                                  .arg(QString::fromLatin1(QTest::currentDataTag())));
    QVERIFY(h.grab().save(fil));
}

QTEST_MAIN(TestSkjermbilder)
#include "test_skjermbilder.moc"
