// Pictures of the data-entry windows for a look by eye: written to the temp
// folder, checked only for having been drawn.

#include "entry/ui/deflag.h"
#include "entry/ui/nydbase.h"
#include "entry/ui/tdata.h"
#include "support/fixtures.h"

#include <QDir>
#include <QListWidget>
#include <QTest>

using namespace kv;

namespace {

// Shows the widget and waits until it is exposed so that grab captures drawn content. It then
// saves a PNG in the temp folder named after the window and the data row, e.g.
// kvelmora-NyDBase-norsk.png. The only check is that the save succeeds.
void lagre(QWidget& w, const QString& navn)
{
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QString fil = QDir::temp().filePath(QStringLiteral("kvelmora-%1-%2.png")
                                                  .arg(navn, QString::fromLatin1(QTest::currentDataTag())));
    QVERIFY(w.grab().save(fil));
}

} // namespace

class TestRegistreringBilder : public QObject {
    Q_OBJECT
private slots:
    void vinduer_data();
    void vinduer();
};

// Each row gives a language and whether the tournament is played individually. Only the Finnish
// row covers the individual setting.
void TestRegistreringBilder::vinduer_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<bool>("individuelt");
    QTest::newRow("norsk") << "Norsk" << false;
    QTest::newRow("english") << "English" << false;
    QTest::newRow("finnish-individuelt") << "Finnish" << true;
    QTest::newRow("chinese") << "Chinese" << false;
}

void TestRegistreringBilder::vinduer()
{
    QFETCH(QString, sprak);
    QFETCH(bool, individuelt);
    kvtest::TempTournament t(3);
    t.state.Sprak = sprak;
    t.state.Databasetittel = QStringLiteral("Test.bcd");
    t.state.Spilleform = individuelt ? QStringLiteral("Individuelt") : QStringLiteral("Lagspill");
    t.state.AktivKlasse = QStringLiteral("Klasse 2");
    Database& db = t.state.db();
    // Pool 1 gets a game type and class, three teams and one participant, so the windows have
    // content to draw.
    db.exec("UPDATE PuljeData SET TypeSpill='CURLING', Klasse='Klasse 1 Damer', Klasse_T='DAMER' WHERE PuljeNr=1");
    for (const char* lag : {"Kvelmora IL", "Bøfjord BK", "Åsen curling"})
        db.exec("INSERT INTO SerieTabell (Pulje, Nr, Lag) VALUES (1, 1, ?)", {QString::fromUtf8(lag)});
    db.exec("INSERT INTO Deltakere (Pulje, Lag, Deltaker) VALUES (1, 'Kvelmora IL', 'Kari Nordmann')");

    NyDBase ny(t.state, t.messages);
    lagre(ny, "NyDBase");
    Tdata tdata(t.state, t.messages);
    lagre(tdata, "Tdata");
    DefLag deflag(t.state, t.messages);
    // DefLag is enlarged and shown before its first row is selected, so the picture shows a
    // selected team.
    deflag.resize(900, 560);
    deflag.show();
    deflag.List1->setCurrentRow(0);
    lagre(deflag, "DefLag");
}

QTEST_MAIN(TestRegistreringBilder)
#include "test_registrering_bilder.moc"
