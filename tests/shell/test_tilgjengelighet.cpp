// Every input control of every window carries an accessible name, so that
// assistive technology and tools that drive the program can find it.

#include "display/klokke.h"
#include "display/ui/visningsvinduer.h"
#include "display/ui/visreklame.h"
#include "display/ui/visreklameadmin.h"
#include "display/ui/visresultat1.h"
#include "display/ui/visresultat2.h"
#include "display/ui/visresultat3.h"
#include "display/ui/visresultat4.h"
#include "display/ui/visresultatadmin.h"
#include "display/ui/visresultater.h"
#include "display/ui/vistabell.h"
#include "entry/ui/deflag.h"
#include "entry/ui/nydbase.h"
#include "entry/ui/tdata.h"
#include "files/ui/frafil.h"
#include "files/ui/tilfil.h"
#include "schedule/ui/baner.h"
#include "schedule/ui/frmkampoppsett.h"
#include "ranking/ui/hentranking.h"
#include "ranking/ui/ranking.h"
#include "referees/ui/dommer.h"
#include "referees/ui/rapportdommer.h"
#include "referees/ui/tildommerfil.h"
#include "referees/ui/vbmail.h"
#include "shell/ui/konfigvindu.h"
#include "shell/ui/sprakvindu.h"
#include "shell/ui/strekkodetest.h"
#include "standings/ui/frmserietabell.h"
#include "support/fixtures.h"
#include "support/vinduapner.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

#include <functional>
#include <memory>

using namespace kv;

// One data-driven slot builds each window in turn against a temporary tournament. It then walks
// all of the window's descendant widgets and fails with a list of every input control whose
// accessible name is empty or made only of blanks.
class TestTilgjengelighet : public QObject {
    Q_OBJECT
private slots:
    void inputsHaveAccessibleNames_data();
    void inputsHaveAccessibleNames();
};

using Lager = std::function<QWidget*(kvtest::TempTournament&)>;
// Registering the std::function type as a metatype lets QTest use it as a column type, so that
// each row can carry a factory instead of a finished window.
Q_DECLARE_METATYPE(Lager)

void TestTilgjengelighet::inputsHaveAccessibleNames_data()
{
    // Each row stores a factory rather than a window, so every window is built only when its row
    // runs and against that row's own TempTournament.
    QTest::addColumn<Lager>("lag");
    QTest::newRow("DefLag") << Lager([](auto& t) -> QWidget* { return new DefLag(t.state, t.messages); });
    QTest::newRow("NyDBase") << Lager([](auto& t) -> QWidget* { return new NyDBase(t.state, t.messages); });
    QTest::newRow("Tdata") << Lager([](auto& t) -> QWidget* { return new Tdata(t.state, t.messages); });
    QTest::newRow("FraFil") << Lager([](auto& t) -> QWidget* { return new FraFil(t.state, t.messages); });
    QTest::newRow("TilFil") << Lager([](auto& t) -> QWidget* { return new TilFil(t.state, t.messages); });
    QTest::newRow("Konfig") << Lager([](auto& t) -> QWidget* { return new Konfig(t.state, t.messages); });
    QTest::newRow("frmSprak") << Lager(
        [](auto& t) -> QWidget* { return new frmSprak(t.state, t.messages, t.path("Kvelmora.$_$")); });
    QTest::newRow("frmTestStrekkode")
        << Lager([](auto& t) -> QWidget* { return new frmTestStrekkode(t.state, t.messages); });
    QTest::newRow("frmSerieTabell")
        << Lager([](auto& t) -> QWidget* { return new frmSerieTabell(t.state, t.messages); });
    QTest::newRow("frmKampOppsett")
        << Lager([](auto& t) -> QWidget* { return new frmKampOppsett(t.state, t.messages); });
    QTest::newRow("Baner") << Lager([](auto& t) -> QWidget* { return new Baner(t.state, t.messages); });
    QTest::newRow("Ranking") << Lager([](auto& t) -> QWidget* { return new Ranking(t.state, t.messages); });
    QTest::newRow("Dommer") << Lager([](auto& t) -> QWidget* { return new Dommer(t.state, t.messages, {}); });
    QTest::newRow("TilDommerFil")
        << Lager([](auto& t) -> QWidget* { return new TilDommerFil(t.state, t.messages, {}); });
    QTest::newRow("Rapport_Dommer")
        << Lager([](auto& t) -> QWidget* { return new Rapport_Dommer(t.state, t.messages); });
    QTest::newRow("VBMail") << Lager([](auto& t) -> QWidget* {
        return new VBMail(t.state, t.messages, kvtest::stilleEpost());
    });
    QTest::newRow("HentRanking") << Lager(
        [](auto& t) -> QWidget* { return new HentRanking(t.state, t.messages, Rankingkilde::AnnenTurnering); });
    QTest::newRow("VisResultater")
        << Lager([](auto& t) -> QWidget* { return new VisResultater(t.state, t.messages, programklokke()); });
    QTest::newRow("VisResultat1")
        << Lager([](auto& t) -> QWidget* { return new VisResultat1(t.state, t.messages, programklokke()); });
    QTest::newRow("VisResultat2")
        << Lager([](auto& t) -> QWidget* { return new VisResultat2(t.state, t.messages, programklokke()); });
    QTest::newRow("VisResultat3")
        << Lager([](auto& t) -> QWidget* { return new VisResultat3(t.state, t.messages, programklokke()); });
    QTest::newRow("VisResultat4")
        << Lager([](auto& t) -> QWidget* { return new VisResultat4(t.state, t.messages, programklokke()); });
    QTest::newRow("VisReklame")
        << Lager([](auto& t) -> QWidget* { return new VisReklame(t.state, t.messages, programklokke()); });
    // The settings windows of the display: their owner of the display windows goes with them.
    const auto medEier = [](auto lag) {
        // The owner is created without a parent and handed to the settings window's constructor.
        // It is then reparented to the returned window, which does not exist until lag returns.
        // Deleting the window therefore deletes its owner too, and nothing outlives the row.
        return Lager([lag](kvtest::TempTournament& t) -> QWidget* {
            auto* vinduer = new Visningsvinduer(t.state, t.messages, programklokke(), nullptr);
            QWidget* w = lag(*vinduer);
            vinduer->setParent(w);
            return w;
        });
    };
    QTest::newRow("VisResultat_Admin") << medEier([](Visningsvinduer& v) { return new VisResultat_Admin(v); });
    QTest::newRow("VisTabell") << medEier([](Visningsvinduer& v) { return new VisTabell(v); });
    QTest::newRow("VisReklame_Admin") << medEier([](Visningsvinduer& v) { return new VisReklame_Admin(v); });
}

void TestTilgjengelighet::inputsHaveAccessibleNames()
{
    // The TempTournament is declared before the unique_ptr, so the window is destroyed first,
    // while the state and messages it was built with still exist.
    QFETCH(Lager, lag);
    kvtest::TempTournament t;
    std::unique_ptr<QWidget> w(lag(t));
    QStringList uten;
    // findChildren searches recursively by default, so controls nested inside frames and group
    // boxes are checked as well.
    for (QWidget* c : w->findChildren<QWidget*>()) {
        // Header views and a combo box's popup list are item views too, but they belong to another
        // control, so they are not counted as inputs of their own.
        const bool inndata = qobject_cast<QLineEdit*>(c) || qobject_cast<QComboBox*>(c)
                             || qobject_cast<QAbstractSpinBox*>(c) || qobject_cast<QTextEdit*>(c)
                             || qobject_cast<QPlainTextEdit*>(c)
                             || (qobject_cast<QAbstractItemView*>(c) && !c->inherits("QHeaderView")
                                 && !c->inherits("QComboBoxListView"));
        // A combo box's own line edit is named by the combo box.
        if (qobject_cast<QLineEdit*>(c) && qobject_cast<QComboBox*>(c->parentWidget()))
            continue;
        // The name is trimmed, so a name made only of blanks counts as missing. The object name
        // and class name make each offender findable in the failure message.
        if (inndata && c->accessibleName().trimmed().isEmpty())
            uten.append(QStringLiteral("%1 (%2)").arg(c->objectName(), QLatin1String(c->metaObject()->className())));
    }
    // Collecting every offender before checking reports all missing names in one run, instead of
    // stopping at the first.
    QVERIFY2(uten.isEmpty(), qPrintable(uten.join(QStringLiteral(", "))));
}

QTEST_MAIN(TestTilgjengelighet)
#include "test_tilgjengelighet.moc"
