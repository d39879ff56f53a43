// Every enabled command of the main window used as a user would: with no
// tournament open and with one open, each command in turn, each again after
// the windows of the others are up. Nothing may crash or hang; questions are
// answered by the scripted messages, modal windows are closed by a timer.

#include "shell/ui/hovedmeny2.h"
#include "support/fixtures.h"
#include "support/gui.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QStandardPaths>
#include <QTest>

using namespace kv;

namespace {

QList<QAction*> aktiveKommandoer(const Hovedmeny2& h)
{
    QList<QAction*> out;
    for (QAction* a : h.findChildren<QAction*>()) {
        if (a->objectName().isEmpty() || a->menu() || !a->isEnabled() || a->isSeparator())
            continue;
        if (h.kommando(a->objectName()) != a)
            continue;
        out.append(a);
    }
    return out;
}

} // namespace

class TestAlleKommandoer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup() { kvtest::lukkAlleVinduer(); }
    void everyCommand_data();
    void everyCommand();
};

void TestAlleKommandoer::everyCommand_data()
{
    QTest::addColumn<bool>("apen");
    QTest::addColumn<bool>("stor");
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<bool>("cup");
    QTest::newRow("no tournament") << false << true << "Norsk" << false;
    QTest::newRow("tournament, large tool bar") << true << true << "Norsk" << false;
    QTest::newRow("tournament, small tool bar, English") << true << false << "English" << false;
    QTest::newRow("tournament, cup mode") << true << true << "Norsk" << true;
}

void TestAlleKommandoer::everyCommand()
{
    QFETCH(bool, apen);
    QFETCH(bool, stor);
    QFETCH(QString, sprak);
    QFETCH(bool, cup);
    kvtest::TempTournament t(3);
    AppState tom;
    AppState& s = apen ? t.state : tom;
    s.Sprak = sprak;
    s.konfig.storVerktoylinje = stor;
    s.dataFolder = t.dir.path();
    kvtest::ScriptedMessages& msg = t.messages;

    auto* h = new Hovedmeny2(s, msg);
    h->setAttribute(Qt::WA_DeleteOnClose, false);
    h->settInnstillingsfil(t.path(QStringLiteral("Kvelmora.$_$")));
    h->skriftdialog = [](const QFont&) { return std::optional<QFont>(QFont(QStringLiteral("Arial"), 11)); };
    h->skriveroppsettdialog = [](QPrinter&) { return false; };
    h->show();
    QVERIFY(QTest::qWaitForWindowExposed(h));
    if (apen)
        h->turneringApnet();
    if (cup) {
        s.Cupmodus = true;
        h->settModusEgenskaper(true);
    }
    kvtest::ModalLukker lukker;

    const QList<QAction*> kommandoer = aktiveKommandoer(*h);
    QVERIFY(kommandoer.size() > 10);
    QAction* avslutt = h->kommando(QStringLiteral("FilAvslutt"));
    // Twice round: the second time the windows of the first round are open.
    for (int runde = 0; runde < 2; ++runde) {
        for (QAction* a : kommandoer) {
            if (a == avslutt || !a->isEnabled())
                continue;
            msg.clear();
            a->trigger();
            QTest::qWait(5);
            if (!apen)
                QVERIFY2(!s.tournamentOpen(), qPrintable(a->objectName()));
        }
    }
    // The pool lists work as well.
    h->gCombo1()->activated(h->gCombo1()->count() - 1);
    h->combo1()->activated(0);
    if (apen && !cup)
        QCOMPARE(s.AktivPulje, 1);

    avslutt->trigger();
    QTest::qWait(5);
    QVERIFY(!h->isVisible());
    QVERIFY(!s.tournament.isOpen());
    delete h;
}

QTEST_MAIN(TestAlleKommandoer)
#include "test_allekommandoer.moc"
