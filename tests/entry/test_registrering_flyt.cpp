// A new tournament as a new user makes it, through the main window: name, basic
// data with three pools, teams and participants in two pools, pool options;
// then the database holds what was typed, and opening it again shows it.

#include "app/tournamentfile.h"
#include "entry/ui/deflag.h"
#include "entry/ui/nydbase.h"
#include "entry/ui/tdata.h"
#include "shell/ui/hovedmeny2.h"
#include "support/fixtures.h"
#include "support/gui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
using namespace kv;
using kvtest::ScriptedMessages;
using kvtest::skrivOgEnter;
using kvtest::velg;
using kvtest::velgPulje;

namespace {

// Turns each result row into one string of its column values joined by "|", with SQL NULL written
// as "null", so a whole table compares as one QStringList. For example the row (1, 1, 'Kvelmora
// IL', NULL) becomes "1|1|Kvelmora IL|null".
QStringList rader(const Database& db, const QString& sql)
{
    QStringList out;
    for (const Row& r : db.query(sql)) {
        QStringList felt;
        for (const QVariant& v : r.values())
            felt.append(v.isNull() ? QStringLiteral("null") : v.toString());
        out.append(felt.join(QLatin1Char('|')));
    }
    return out;
}

// Answers the confirmation with OK after putting a file where the new
// tournament is to go, as another program might.
class KappløpMeldinger : public ScriptedMessages {
public:
    // Path of the file written when the confirmation box appears. The test sets it before the
    // command runs.
    QString sti;
    // Only the box with this exact Norwegian title triggers the write, and the write happens
    // before the answer. The file therefore already exists when OK comes back. Every box is then
    // passed to the scripted base, which records it and returns the queued answer.
    MsgAnswer show(MsgIcon icon, const QString& title, const QString& text, MsgButtons buttons) override
    {
        if (title == QStringLiteral("Opprettelse av ny Database")) {
            QFile f(sti);
            f.open(QIODevice::WriteOnly);
            f.write("annet");
        }
        return ScriptedMessages::show(icon, title, text, buttons);
    }
};

} // namespace

class TestRegistreringFlyt : public QObject {
    Q_OBJECT
private slots:
    void newTournamentToPoolOptionsAndBack();
    void anExistingDatabaseSendsTheUserBackToTheName();
    void commandsNeedAnOpenTournament();
    void currentPoolStaysWhileItExists_data();
    void currentPoolStaysWhileItExists();
    void poolArrowsFollowTheTeamWindow();
};

void TestRegistreringFlyt::newTournamentToPoolOptionsAndBack()
{
    QTemporaryDir mappe;
    const QString fil = QDir(mappe.path()).filePath(QString::fromUtf8("Vinter 2027.bcd"));
    {
        AppState state;
        state.dataFolder = mappe.path();
        // A fixed date makes the stored tournament date predictable; it is read back later as "12.
        // desember 2026".
        state.today = [] { return QDate(2026, 12, 12); };
        ScriptedMessages msg;
        Hovedmeny2 h(state, msg);
        h.resize(1100, 700);
        h.show();
        QApplication::setActiveWindow(&h);
        QVERIFY(QTest::qWaitForWindowActive(&h));

        // "&Ny Turnering" and the name.
        msg.answer(MsgAnswer::Ok);
        // The handler is registered before the command is triggered, because the name window is
        // worked from inside that call. It types the name and confirms, and the queued OK answers
        // the confirmation.
        kvtest::naarModal<NyDBase>([](NyDBase* d) {
            QTest::keyClicks(d->MaskedEdit1, QString::fromUtf8("Vinter 2027"));
            QTest::mouseClick(d->C_Ferdig, Qt::LeftButton);
        });
        h.kommando("FilNyTurnering")->trigger();
        // Unlike the name window on its own, the command creates the file once the name is
        // confirmed.
        QVERIFY(QFile::exists(fil));
        QCOMPARE(state.Databasefil, fil);
        QCOMPARE(state.Databasetittel, QString::fromUtf8("Vinter 2027.bcd"));
        QCOMPARE(msg.shown.size(), size_t(1));

        // Basic data with three pools. (The offscreen platform gives the
        // activation back to the main window only when asked.)
        QApplication::setActiveWindow(&h);
        QVERIFY(QTest::qWaitForWindowActive(&h));
        auto* tdata = h.finnVindu<Tdata>();
        QVERIFY(tdata);
        // A new tournament starts with 50 in the pool count field.
        QCOMPARE(tdata->T_A_Puljer->text(), QStringLiteral("50"));
        QCOMPARE(tdata->T_DBasenavn->text(), QString::fromUtf8("Vinter 2027.bcd"));
        tdata->Visturnering->setFocus();
        // Selecting all first makes the typed text replace the preset one. The same is done for
        // the pool count below.
        tdata->Visturnering->selectAll();
        QTest::keyClicks(tdata->Visturnering, QString::fromUtf8("Vintercupen på Kvelmora"));
        tdata->T_Sted->setFocus();
        QTest::keyClicks(tdata->T_Sted, QStringLiteral("Kvelmora idrettshall"));
        tdata->T_A_Puljer->setFocus();
        tdata->T_A_Puljer->selectAll();
        QTest::keyClicks(tdata->T_A_Puljer, QStringLiteral("3"));
        kvtest::bilde(h, QStringLiteral("Tdata-hovedmeny2"));
        QTest::mouseClick(tdata->Command1, Qt::LeftButton);
        QTRY_VERIFY(!h.finnVindu<Tdata>());
        // Saving the basic data closes the window and carries the count of 3 into the state and
        // into both pool lists of the main window.
        QCOMPARE(state.AntallPuljer, 3);
        QCOMPARE(h.gCombo1()->count(), 3);
        QCOMPARE(h.combo1()->count(), 3);

        // Teams and participants in pool 1, then its options.
        h.kommando("TdataInnleggingLag")->trigger();
        auto* w = h.finnVindu<DefLag>();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        skrivOgEnter(w->NyttLag, "Kvelmora IL");
        skrivOgEnter(w->NyttLag, QString::fromUtf8("Bøfjord BK"));
        // Team list items carry a leading space, so the team is picked as " Kvelmora IL".
        velg(w->List1, " Kvelmora IL");
        for (const char* d : {"Kari", "Ola", "Per"})
            skrivOgEnter(w->Text2, QString::fromUtf8(d));
        velg(w->T_TypeSpill, "BOCCIA");
        w->Combo1->setCurrentIndex(w->Combo1->findText("Klasse 2"));
        // setCurrentIndex does not emit activated, so the signal is emitted by hand to run the
        // window's handler as a user's pick would.
        emit w->Combo1->activated(w->Combo1->currentIndex());
        QTest::mouseClick(w->Option2, Qt::LeftButton);
        w->Check1->setChecked(true);
        QTest::mouseClick(w->C_LagrePuljedata, Qt::LeftButton);

        // Pool 2 from the main window's pool list.
        velgPulje(h, 2);
        QCOMPARE(state.AktivPulje, 2);
        QCOMPARE(w->List1->count(), 0);
        QCOMPARE(w->T_TypeSpill->currentText(), QString());
        skrivOgEnter(w->NyttLag, QString::fromUtf8("Åsen"));
        skrivOgEnter(w->NyttLag, "Hamar");
        velg(w->List1, QString::fromUtf8(" Åsen"));
        skrivOgEnter(w->Text2, "Liv");
        velg(w->T_TypeSpill, "CURLING");
        w->Combo1->setCurrentIndex(w->Combo1->findText("Klasse 1 Damer"));
        emit w->Combo1->activated(w->Combo1->currentIndex());
        QTest::mouseClick(w->Option2, Qt::LeftButton);
        QTest::mouseClick(w->C_LagrePuljedata, Qt::LeftButton);
        // After both saves the first confirmation is still the only box shown, so saving pool
        // options shows no message.
        QVERIFY(msg.shown.size() == 1);

        // Back to pool 1: its options as saved.
        velgPulje(h, 1);
        QCOMPARE(w->T_TypeSpill->currentText(), QStringLiteral("BOCCIA"));
        QCOMPARE(w->List1->count(), 2);

        kvtest::bilde(h, QStringLiteral("DefLag-hovedmeny2"));
    }

    // The database holds exactly what was typed.
    {
        // A fresh state with no data folder opens the file by its full path.
        AppState state;
        ScriptedMessages msg;
        QVERIFY(Apne_Database(state, msg, fil));
        QCOMPARE(state.TurneringNavn, QString::fromUtf8("Vintercupen på Kvelmora"));
        QCOMPARE(state.TurneringSted, QStringLiteral("Kvelmora idrettshall"));
        QCOMPARE(state.TurneringDato, QStringLiteral("12. desember 2026"));
        QCOMPARE(state.AntallPuljer, 3);
        Database& db = state.db();
        QCOMPARE(rader(db, "SELECT Pulje, Nr, Lag, Lag2, Kamper, Poeng FROM SerieTabell ORDER BY rowid"),
                 (QStringList{"1|1|Kvelmora IL|null|0|0", QString::fromUtf8("1|2|Bøfjord BK|null|0|0"),
                              QString::fromUtf8("2|1|Åsen|null|0|0"), "2|2|Hamar|null|0|0"}));
        QCOMPARE(rader(db, "SELECT Pulje, Lag, Deltaker FROM Deltakere ORDER BY rowid"),
                 (QStringList{"1|Kvelmora IL|Kari", "1|Kvelmora IL|Ola", "1|Kvelmora IL|Per",
                              QString::fromUtf8("2|Åsen|Liv")}));
        // Pool 1 was saved with Check1 on and stores Tie_Break -1; pool 2 stores 0. Klasse_T
        // follows the class: Klasse 2 gives JUNIOR and Klasse 1 Damer gives DAMER. Pool 3 was
        // never touched and is null throughout.
        QCOMPARE(rader(db, "SELECT PuljeNr, TypeSpill, Klasse, Klasse_T, Tie_Break, Opsjon FROM PuljeData "
                           "WHERE PuljeNr <= 3 ORDER BY PuljeNr"),
                 (QStringList{"1|BOCCIA|Klasse 2|JUNIOR|-1|Lagspill", "2|CURLING|Klasse 1 Damer|DAMER|0|Lagspill",
                              "3|null|null|null|null|null"}));
        // Every pool number keeps its one row, also above the number of pools.
        QCOMPARE(rader(db, "SELECT count(*), count(DISTINCT PuljeNr), min(PuljeNr), max(PuljeNr) FROM PuljeData"),
                 QStringList{"99|99|1|99"});

        // A restart shows it again.
        Hovedmeny2 h(state, msg);
        h.show();
        // The title is set by hand because the file was opened directly through Apne_Database
        // before this window existed.
        state.Databasetittel = QFileInfo(fil).fileName();
        h.turneringApnet();
        h.kommando("TdataInnleggingLag")->trigger();
        auto* w = h.finnVindu<DefLag>();
        QVERIFY(w);
        QCOMPARE(w->List1->count(), 2);
        QCOMPARE(w->List1->item(1)->text(), QString::fromUtf8(" Bøfjord BK"));
        QCOMPARE(w->T_TypeSpill->currentText(), QStringLiteral("BOCCIA"));
        QCOMPARE(w->Combo1->currentText(), QStringLiteral("Klasse 2"));
        QVERIFY(w->Option2->isChecked());
        QVERIFY(w->Check1->isChecked());
        velg(w->List1, " Kvelmora IL");
        QCOMPARE(w->List2->count(), 3);
        velgPulje(h, 2);
        QCOMPARE(w->T_TypeSpill->currentText(), QStringLiteral("CURLING"));
        QCOMPARE(w->Combo1->currentText(), QStringLiteral("Klasse 1 Damer"));
        QVERIFY(w->Option2->isChecked());
        // The option's label follows the class of the current pool, here Damer for pool 2.
        QCOMPARE(w->Option2->text(), QStringLiteral("Damer"));
        // Reopening and browsing both pools shows no message at all.
        QVERIFY(msg.shown.empty());
    }
}

void TestRegistreringFlyt::anExistingDatabaseSendsTheUserBackToTheName()
{
    QTemporaryDir mappe;
    AppState state;
    state.dataFolder = mappe.path();
    KappløpMeldinger msg;
    // The same file that the typed name "Vinter" maps to in the data folder.
    msg.sti = QDir(mappe.path()).filePath("Vinter.bcd");
    Hovedmeny2 h(state, msg);
    h.show();
    msg.answer(MsgAnswer::Ok);
    int vist = 0;
    // The inner handler is registered inside the first one, so it catches the name window opened
    // again after the refusal and cancels it. The counter must end at 2.
    kvtest::naarModal<NyDBase>([&vist](NyDBase* d) {
        ++vist;
        QTest::keyClicks(d->MaskedEdit1, "Vinter");
        QTest::mouseClick(d->C_Ferdig, Qt::LeftButton);
        // Shown again after the refusal: this time the user gives up.
        kvtest::naarModal<NyDBase>([&vist](NyDBase* d2) {
            ++vist;
            QTest::mouseClick(d2->C_Avbryt, Qt::LeftButton);
        });
    });
    h.kommando("FilNyTurnering")->trigger();
    QCOMPARE(vist, 2);
    // First the confirmation, then the error naming the path and its reason. Nothing else may be
    // shown in between.
    QCOMPARE(msg.texts(),
             (QStringList{"Er du sikker du vil lage en database ved navn : Vinter",
                          QString::fromUtf8("Feil ved opprettelse av ny database.\n"
                                            "Database med samme navn finnes fra før.\n"
                                            "Slett denne først og prøv igjen!\n\n"
                                            "Fil: %1\nÅrsak: en fil med samme navn finnes fra før")
                              .arg(msg.sti)}));
    QCOMPARE(msg.last().buttons, MsgButtons::Ok);
    // After giving up nothing is set and no basic-data window opens. The other program's file
    // keeps its content "annet", so the file was not overwritten.
    QVERIFY(state.Databasefil.isEmpty());
    QVERIFY(!h.finnVindu<Tdata>());
    QFile f(msg.sti);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("annet"));
}

// Without an open tournament both commands stay enabled. Triggering either one must show only the
// "open a tournament first" message and open no window.
void TestRegistreringFlyt::commandsNeedAnOpenTournament()
{
    AppState state;
    ScriptedMessages msg;
    Hovedmeny2 h(state, msg);
    for (const char* kommando : {"TdataGrunndata", "TdataInnleggingLag"}) {
        // Cleared for each command so that its messages are checked on their own.
        msg.clear();
        QVERIFY(h.kommando(kommando)->isEnabled());
        h.kommando(kommando)->trigger();
        QCOMPARE(msg.texts(), QStringList{QString::fromUtf8("Du må åpne en Turnering først!")});
        QVERIFY(!h.finnVindu<Tdata>());
        QVERIFY(!h.finnVindu<DefLag>());
    }
}

// Each row gives the pool count typed into the basic data and the pool expected to be current
// afterwards, starting from pool 2. Pool 2 is kept while it still exists; with 1 pool the current
// pool falls back to 1.
void TestRegistreringFlyt::currentPoolStaysWhileItExists_data()
{
    QTest::addColumn<QString>("puljer");
    QTest::addColumn<int>("aktiv");
    QTest::newRow("more pools") << "5" << 2;
    QTest::newRow("fewer, the current one kept") << "2" << 2;
    QTest::newRow("the current one gone") << "1" << 1;
}

void TestRegistreringFlyt::currentPoolStaysWhileItExists()
{
    QFETCH(QString, puljer);
    QFETCH(int, aktiv);
    kvtest::TempTournament t(3);
    // Pool 2 is set up; pool 1 never was (its columns hold no value).
    t.state.db().exec("UPDATE PuljeData SET TypeSpill=NULL, Klasse=NULL, Opsjon=NULL, Tie_Break=NULL");
    t.state.db().exec("UPDATE PuljeData SET TypeSpill='CURLING', Klasse='Damer' WHERE PuljeNr=2");
    Hovedmeny2 h(t.state, t.messages);
    h.show();
    h.turneringApnet();
    velgPulje(h, 2);
    auto* typeSpill = h.findChild<QLineEdit*>("T_TypeSpill");
    QVERIFY(typeSpill);
    QCOMPARE(typeSpill->text(), QStringLiteral("CURLING"));
    h.kommando("TdataGrunndata")->trigger();
    auto* tdata = h.finnVindu<Tdata>();
    QVERIFY(tdata);
    tdata->T_A_Puljer->setText(puljer);
    QTest::mouseClick(tdata->Command1, Qt::LeftButton);
    QTRY_VERIFY(!h.finnVindu<Tdata>());
    QCOMPARE(h.gCombo1()->count(), puljer.toInt());
    QCOMPARE(t.state.AktivPulje, aktiv);
    // The pool list index is zero-based, so pool 2 is index 1.
    QCOMPARE(h.gCombo1()->currentIndex(), aktiv - 1);
    // The main window shows the current pool's own settings, not those of
    // the pool it was on.
    QCOMPARE(typeSpill->text(), aktiv == 2 ? QStringLiteral("CURLING") : QString());
    QCOMPARE(t.state.AktivKlasse, aktiv == 2 ? QStringLiteral("Damer") : QString());
}

void TestRegistreringFlyt::poolArrowsFollowTheTeamWindow()
{
    kvtest::TempTournament t(3);
    Hovedmeny2 h(t.state, t.messages);
    h.show();
    h.turneringApnet();
    const char* const piler[] = {"VPIL", "HPil", "G_VPIL", "G_HPIL"};
    // Looks each arrow up first as an action and otherwise as a widget. Returns false as soon as
    // one arrow's enabled state differs from the expected one.
    auto pilerAktive = [&](bool aktiv) {
        for (const char* n : piler) {
            QAction* a = h.kommando(QString::fromLatin1(n));
            QWidget* w = h.kontroll(QString::fromLatin1(n));
            if ((a ? a->isEnabled() : w->isEnabled()) != aktiv)
                return false;
        }
        return true;
    };
    // The result window takes the arrows away when it closes ...
    h.kommando("TdataInnleggRes")->trigger();
    // Closing the result window must leave every arrow disabled.
    h.mdiArea()->closeAllSubWindows();
    QVERIFY(pilerAktive(false));
    // The pool list is disabled by hand so that the team window can be seen to enable it again.
    h.combo1()->setEnabled(false);
    // ... and the team entry window gives them back while it is open.
    h.kommando("TdataInnleggingLag")->trigger();
    QVERIFY(h.finnVindu<DefLag>());
    QVERIFY(pilerAktive(true));
    QVERIFY(h.combo1()->isEnabled());
    // With the team window open, the arrow moves from pool 1 to pool 2.
    h.kommando("HPil")->trigger();
    QCOMPARE(t.state.AktivPulje, 2);
    // Closing the team window with Ferdig must take the arrows and the pool list away again.
    h.finnVindu<DefLag>()->C_Ferdig->click();
    QTRY_VERIFY(!h.finnVindu<DefLag>());
    QVERIFY(pilerAktive(false));
    QVERIFY(!h.combo1()->isEnabled());
}

QTEST_MAIN(TestRegistreringFlyt)
#include "test_registrering_flyt.moc"
