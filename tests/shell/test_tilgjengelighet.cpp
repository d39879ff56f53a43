// Every input control of every window carries an accessible name, so that
// assistive technology and tools that drive the program can find it.

#include "entry/ui/deflag.h"
#include "entry/ui/nydbase.h"
#include "entry/ui/tdata.h"
#include "files/ui/frafil.h"
#include "files/ui/tilfil.h"
#include "schedule/ui/baner.h"
#include "schedule/ui/frmkampoppsett.h"
#include "ranking/ui/hentranking.h"
#include "ranking/ui/ranking.h"
#include "shell/ui/konfigvindu.h"
#include "shell/ui/sprakvindu.h"
#include "shell/ui/strekkodetest.h"
#include "standings/ui/frmserietabell.h"
#include "support/fixtures.h"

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

class TestTilgjengelighet : public QObject {
    Q_OBJECT
private slots:
    void inputsHaveAccessibleNames_data();
    void inputsHaveAccessibleNames();
};

using Lager = std::function<QWidget*(kvtest::TempTournament&)>;
Q_DECLARE_METATYPE(Lager)

void TestTilgjengelighet::inputsHaveAccessibleNames_data()
{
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
    QTest::newRow("HentRanking") << Lager(
        [](auto& t) -> QWidget* { return new HentRanking(t.state, t.messages, Rankingkilde::AnnenTurnering); });
}

void TestTilgjengelighet::inputsHaveAccessibleNames()
{
    QFETCH(Lager, lag);
    kvtest::TempTournament t;
    std::unique_ptr<QWidget> w(lag(t));
    QStringList uten;
    for (QWidget* c : w->findChildren<QWidget*>()) {
        const bool inndata = qobject_cast<QLineEdit*>(c) || qobject_cast<QComboBox*>(c)
                             || qobject_cast<QAbstractSpinBox*>(c) || qobject_cast<QTextEdit*>(c)
                             || qobject_cast<QPlainTextEdit*>(c)
                             || (qobject_cast<QAbstractItemView*>(c) && !c->inherits("QHeaderView")
                                 && !c->inherits("QComboBoxListView"));
        // A combo box's own line edit is named by the combo box.
        if (qobject_cast<QLineEdit*>(c) && qobject_cast<QComboBox*>(c->parentWidget()))
            continue;
        if (inndata && c->accessibleName().trimmed().isEmpty())
            uten.append(QStringLiteral("%1 (%2)").arg(c->objectName(), QLatin1String(c->metaObject()->className())));
    }
    QVERIFY2(uten.isEmpty(), qPrintable(uten.join(QStringLiteral(", "))));
}

QTEST_MAIN(TestTilgjengelighet)
#include "test_tilgjengelighet.moc"
