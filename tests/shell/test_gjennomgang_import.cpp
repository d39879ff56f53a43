// Another tournament's data imported into a tournament of more pools, through
// the main window on a laptop screen with a window manager's title bar: the
// import brings 8 pools while the main window still offers 16, pool 12 is set
// up in the team window and the setup window, and the basic data is saved
// unchanged and then with 16 pools again. Pool 12 keeps its row and all of its
// settings throughout, and every pool 1 to 99 keeps exactly one row.

#include "app/filenames.h"
#include "app/tournamentfile.h"
#include "database/database.h"
#include "entry/ui/deflag.h"
#include "entry/ui/nydbase.h"
#include "entry/ui/tdata.h"
#include "files/ui/frafil.h"
#include "files/ui/fillister.h"
#include "schedule/ui/frmkampoppsett.h"
#include "shell/innstillinger.h"
#include "shell/oppstart.h"
#include "shell/ui/hovedmeny2.h"
#include "support/fixtures.h"
#include "support/gui.h"
#include "support/visningsturnering.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace kv;
using kvtest::aktiver;
using kvtest::bilde;
using kvtest::meny;
using kvtest::naarModal;
using kvtest::passerIkke;
using kvtest::ScriptedMessages;
using kvtest::skriv;
using kvtest::skrivOgEnter;
using kvtest::velg;
using kvtest::velgPulje;

namespace {

QString meldinger(const ScriptedMessages& m) { return m.texts().join(QLatin1Char('\n')); }

// The pool numbers of PuljeData, in order, one entry a row.
QList<int> puljeNr(const Database& db)
{
    QList<int> out;
    for (const Row& r : db.query(QStringLiteral("SELECT PuljeNr FROM PuljeData ORDER BY PuljeNr")))
        out.append(r.toInt(u"PuljeNr"));
    return out;
}

QList<int> enTil99()
{
    QList<int> out;
    for (int p = 1; p <= AntallPuljerader; ++p)
        out.append(p);
    return out;
}

// Pool 12's row, its rowid first.
QVariantList pulje12(const Database& db)
{
    return db.one(QStringLiteral("SELECT rowid, * FROM PuljeData WHERE PuljeNr=12")).values();
}

// A tournament of 8 football pools of four teams, made in the data folder as
// another organiser would have it.
void lagKilde(const QString& sti)
{
    AppState kilde;
    kilde.today = [] { return QDate(2026, 5, 9); };
    kilde.AntallPuljer = 8;
    SilentMessageService stille;
    QVERIFY(Opprett_Ny_Database(kilde, stille, sti) == CreateResult::Created);
    Database& db = kilde.db();
    db.exec(QStringLiteral("UPDATE Versjon SET Puljer=8"));
    for (int p = 1; p <= 8; ++p) {
        db.exec(QStringLiteral("UPDATE PuljeData SET Klasse=?, TypeSpill='FOTBALL', Baner1='1,2' WHERE PuljeNr=?"),
                {QStringLiteral("G%1").arg(2010 + p), p});
        for (int nr = 1; nr <= 4; ++nr)
            db.exec(QStringLiteral("INSERT INTO SerieTabell (Pulje, Nr, Lag) VALUES (?, ?, ?)"),
                    {p, nr, QStringLiteral("Lag %1-%2").arg(p).arg(nr)});
    }
}

} // namespace

class TestGjennomgangImport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void aPoolAboveTheImportedCountKeepsItsSettings();

private:
    QTemporaryDir m_hjem;
};

void TestGjennomgangImport::initTestCase()
{
    QVERIFY(m_hjem.isValid());
    kvtest::brukEgetHjem(m_hjem);
}

void TestGjennomgangImport::aPoolAboveTheImportedCountKeepsItsSettings()
{
    const QString data = dataMappe();
    QVERIFY2(data.startsWith(m_hjem.path()), qPrintable(data));
    QVERIFY(QDir().mkpath(data));
    lagKilde(QDir(data).filePath(QString::fromUtf8("Vårcup.bcd")));
    if (QTest::currentTestFailed())
        return;

    AppState state;
    state.dataFolder = data;
    state.today = [] { return QDate(2026, 12, 13); };
    settStartverdier(state);
    lesSprakVedOppstart(state, innstillingsfilSti());
    ScriptedMessages msg;
    auto h = std::make_unique<Hovedmeny2>(state, msg);
    const QRect skjerm = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(skjerm.size(), QSize(1366, 768));
    h->show();
    h->setGeometry(skjerm.adjusted(0, kvtest::Tittellinje, 0, -kvtest::Panel));
    aktiver(*h);

    // 1. A new tournament of 16 pools.
    msg.answer(MsgAnswer::Ok);
    naarModal<NyDBase>([&](NyDBase* d) {
        QTest::keyClicks(d->MaskedEdit1, QStringLiteral("Sommercup"));
        QTest::mouseClick(d->C_Ferdig, Qt::LeftButton);
    });
    meny(*h, "FilNyTurnering");
    QVERIFY(QFile::exists(QDir(data).filePath(QStringLiteral("Sommercup.bcd"))));
    aktiver(*h);
    auto* tdata = h->finnVindu<Tdata>();
    QVERIFY(tdata);
    skriv(tdata->T_A_Puljer, QStringLiteral("16"));
    QTest::mouseClick(tdata->Command1, Qt::LeftButton);
    QTRY_VERIFY(!h->finnVindu<Tdata>());
    QCOMPARE(h->gCombo1()->count(), 16);
    Database& db = state.db();
    QCOMPARE(puljeNr(db), enTil99());
    msg.clear();

    // 2. The import of a tournament of 8 pools: the main window keeps its 16.
    msg.answer(MsgAnswer::Yes);
    meny(*h, "FilImporter");
    auto* fra = h->findChild<FraFil*>();
    QVERIFY(fra && fra->isVisible());
    velg(fra->FileListBox, QString::fromUtf8("Vårcup.bcd"));
    bilde(*fra, QStringLiteral("01-import"));
    QTest::mouseClick(fra->SSCommand1[0], Qt::LeftButton);
    QCOMPARE(msg.texts().last(), QString::fromUtf8("Import av data fullført!"));
    msg.clear();
    aktiver(*h);
    QCOMPARE(db.scalar(QStringLiteral("SELECT Puljer FROM Versjon")).toInt(), 8);
    QCOMPARE(h->gCombo1()->count(), 16);
    QCOMPARE(puljeNr(db), enTil99());

    // 3. Pool 12 set up: teams, class and type of game in the team window;
    // type of game, courts, times and a text in the setup window.
    velgPulje(*h, 12);
    meny(*h, "TdataInnleggingLag");
    auto* lag = h->finnVindu<DefLag>();
    QVERIFY(lag);
    for (const char* navn : {"Nord", "Syd", "Vest", "Midt"})
        skrivOgEnter(lag->NyttLag, QString::fromUtf8(navn));
    lag->Combo1->setFocus();
    lag->Combo1->lineEdit()->selectAll();
    QTest::keyClicks(lag->Combo1->lineEdit(), QStringLiteral("Damer"));
    QTest::mouseClick(lag->C_LagrePuljedata, Qt::LeftButton);
    bilde(*h, QStringLiteral("02-pulje12-lag"));
    QVERIFY2(msg.shown.empty(), qPrintable(meldinger(msg)));

    meny(*h, "VisKampOppsett");
    auto* oppsett = h->finnVindu<frmKampOppsett>();
    QVERIFY(oppsett);
    QVERIFY(oppsett->windowTitle().endsWith(QStringLiteral("12")));
    velg(oppsett->T_TypeSpill, QStringLiteral("CURLING"));
    skriv(oppsett->Bane, QStringLiteral("Is 1,Is 2"));
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(oppsett->Spin1->opp, Qt::LeftButton);
    QTest::mouseClick(oppsett->Spin2->opp, Qt::LeftButton);
    oppsett->T_FriTekst->setPlainText(QStringLiteral("Damer, curling"));
    const QString start = oppsett->Text1->text(), intervall = oppsett->Text2->text();
    QTest::mouseClick(oppsett->SSCommand5, Qt::LeftButton);
    bilde(*h, QStringLiteral("03-pulje12-oppsett"));
    QTest::mouseClick(oppsett->C_Avbryt, Qt::LeftButton);
    QTRY_VERIFY(!h->finnVindu<frmKampOppsett>());
    QVERIFY2(msg.shown.empty(), qPrintable(meldinger(msg)));
    const Row satt = db.one(QStringLiteral("SELECT * FROM PuljeData WHERE PuljeNr=12"));
    QCOMPARE(satt.text(u"Klasse"), QStringLiteral("Damer"));
    QCOMPARE(satt.text(u"TypeSpill"), QStringLiteral("CURLING"));
    QCOMPARE(satt.text(u"Baner1"), QStringLiteral("Is 1,Is 2"));
    QCOMPARE(satt.text(u"NStartTid1"), start);
    QCOMPARE(satt.text(u"NInterVall1"), intervall);
    QCOMPARE(satt.text(u"FriTekst"), QStringLiteral("Damer, curling"));
    const QVariantList oppsatt = pulje12(db);

    // 4. The basic data saved unchanged: it shows the stored 8 pools.
    meny(*h, "TdataGrunndata");
    tdata = h->finnVindu<Tdata>();
    QVERIFY(tdata);
    QCOMPARE(tdata->T_A_Puljer->text(), QStringLiteral("8"));
    bilde(*h, QStringLiteral("04-grunndata-8"));
    QStringList f = passerIkke(*h, *tdata);
    QVERIFY2(f.isEmpty(), qPrintable(f.join(QLatin1Char('\n'))));
    QTest::mouseClick(tdata->Command1, Qt::LeftButton);
    QTRY_VERIFY(!h->finnVindu<Tdata>());
    QVERIFY2(msg.shown.empty(), qPrintable(meldinger(msg)));
    QCOMPARE(h->gCombo1()->count(), 8);
    QCOMPARE(puljeNr(db), enTil99());
    QCOMPARE(pulje12(db), oppsatt);
    // Pool 12 is not in the lists of 8: pool 1 is current, with its own type of game.
    QCOMPARE(state.AktivPulje, 1);
    QCOMPARE(h->gCombo1()->currentIndex(), 0);
    QCOMPARE(h->findChild<QLineEdit*>(QStringLiteral("T_TypeSpill"))->text(), QStringLiteral("FOTBALL"));

    // 5. Back to 16 pools: pool 12 shows what it was set up with.
    meny(*h, "TdataGrunndata");
    tdata = h->finnVindu<Tdata>();
    QVERIFY(tdata);
    skriv(tdata->T_A_Puljer, QStringLiteral("16"));
    QTest::mouseClick(tdata->Command1, Qt::LeftButton);
    QTRY_VERIFY(!h->finnVindu<Tdata>());
    QCOMPARE(h->gCombo1()->count(), 16);
    QCOMPARE(puljeNr(db), enTil99());
    QCOMPARE(pulje12(db), oppsatt);

    velgPulje(*h, 12);
    meny(*h, "VisKampOppsett");
    oppsett = h->finnVindu<frmKampOppsett>();
    QVERIFY(oppsett);
    QVERIFY(oppsett->windowTitle().endsWith(QStringLiteral("12")));
    QCOMPARE(oppsett->Klasse->text(), QStringLiteral("Damer"));
    QCOMPARE(oppsett->T_TypeSpill->currentText(), QStringLiteral("CURLING"));
    QCOMPARE(oppsett->Bane->text(), QStringLiteral("Is 1,Is 2"));
    QCOMPARE(oppsett->Text1->text(), start);
    QCOMPARE(oppsett->Text2->text(), intervall);
    QCOMPARE(oppsett->T_FriTekst->toPlainText(), QStringLiteral("Damer, curling"));
    bilde(*h, QStringLiteral("05-pulje12-igjen"));
    meny(*h, "TdataInnleggingLag");
    lag = h->finnVindu<DefLag>();
    QVERIFY(lag);
    bilde(*h, QStringLiteral("06-pulje12-lag-igjen"));
    QCOMPARE(lag->Combo1->currentText(), QStringLiteral("Damer"));
    QCOMPARE(lag->List1->count(), 4);
    QVERIFY2(msg.shown.empty(), qPrintable(meldinger(msg)));
    QCOMPARE(pulje12(db), oppsatt);
}

int main(int argc, char** argv)
{
    kvtest::brukSkjermer("skjerm_laptop.json");
    QApplication app(argc, argv);
    TestGjennomgangImport test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gjennomgang_import.moc"
