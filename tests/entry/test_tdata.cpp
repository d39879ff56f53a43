// The basic tournament data window: showing, saving the header, the pool count
// with the pool rows kept in step, cup teams, refusals and texts.

#include "entry/ui/tdata.h"
#include "support/fixtures.h"
#include "support/gui.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <map>

using namespace kv;
using kvtest::TempTournament;
using kvtest::skriv;
using kvtest::vis;

namespace {

// Returns the first column of the first row as an int, so a null Versjon.Puljer reads as 0, as
// QVariant::toInt gives for null.
int antall(const Database& db, const QString& sql, const QVariantList& p = {})
{
    return db.scalar(sql, p).toInt();
}

// Lists the pool numbers of the PuljeData rows in ascending order, so comparing with fraTil checks
// which rows exist and that none is doubled.
QList<int> puljeNr(const Database& db)
{
    QList<int> out;
    for (const Row& r : db.query("SELECT PuljeNr FROM PuljeData ORDER BY PuljeNr"))
        out.append(r.toInt(u"PuljeNr"));
    return out;
}

// Inclusive range, so fraTil(1, 5) is {1, 2, 3, 4, 5}; fra above til gives an empty list.
QList<int> fraTil(int fra, int til)
{
    QList<int> out;
    for (int p = fra; p <= til; ++p)
        out.append(p);
    return out;
}

// A tournament whose Versjon holds puljer (null for 0) and one PuljeData row
// per pool 1..rader, pool p of class "K<p>".
void puljer(TempTournament& t, int puljer, int rader)
{
    Database& db = t.state.db();
    // A count of 0 is stored as null, so the window sees a tournament whose count was never saved.
    db.exec("UPDATE Versjon SET Puljer=?", {puljer == 0 ? QVariant() : QVariant(puljer)});
    // Only the rows above rader go; rows 1..rader keep what the fixture gave them.
    db.exec("DELETE FROM PuljeData WHERE PuljeNr > ?", {rader});
    // Every kept row gets a non-null Klasse, so a count of rows with a class shows whether a save
    // emptied any.
    db.exec("UPDATE PuljeData SET Klasse='K' || PuljeNr, TypeSpill='BOCCIA'");
    // Keeps the program's pool count in step with what the file now holds.
    t.state.AntallPuljer = puljer;
}

} // namespace

// Each slot builds its own TempTournament(3); the 3 is the participant count that the window shows
// and saves, as newTournamentShowsFiftyPools checks.
class TestTdata : public QObject {
    Q_OBJECT
private slots:
    void newTournamentShowsFiftyPools();
    // QTest runs each slot once per row added by its _data companion, fetching the columns by
    // name.
    void poolCountChangesKeepThePoolsThatStay_data();
    void poolCountChangesKeepThePoolsThatStay();
    void wrongNumbersAreRefusedAndNothingChanges_data();
    void wrongNumbersAreRefusedAndNothingChanges();
    void headerAndIntermediatePlayAreSaved();
    void typedHeaderIsSavedWithoutLeavingItsBox_data();
    void typedHeaderIsSavedWithoutLeavingItsBox();
    void cupTeamsOfTheCurrentCupPool_data();
    void cupTeamsOfTheCurrentCupPool();
    void cancelWritesNothing();
    void refusedOrCancelledEditsShowWhatIsStored_data();
    void refusedOrCancelledEditsShowWhatIsStored();
    void texts_data();
    void texts();
};

void TestTdata::newTournamentShowsFiftyPools()
{
    TempTournament t(3);
    // Puljer becomes null and all 99 rows stay.
    puljer(t, 0, 99);
    t.state.Databasetittel = "Test.bcd";
    Tdata w(t.state, t.messages);
    vis(w);
    // A null stored count is shown as 50, and it is put into the program's state on showing,
    // before any save.
    QCOMPARE(w.T_A_Puljer->text(), QStringLiteral("50"));
    QCOMPARE(t.state.AntallPuljer, 50);
    QCOMPARE(w.Visturnering->text(), QStringLiteral("Kvelmora"));
    QCOMPARE(w.T_Dato->text(), QStringLiteral("12. desember 2026"));
    QCOMPARE(w.T_A_Deltakere->text(), QStringLiteral("3"));
    QCOMPARE(w.T_DBasenavn->text(), QStringLiteral("Test.bcd"));
    QVERIFY(!w.T_A_Deltakere->isEnabled());
    QVERIFY(!w.T_DBasenavn->isEnabled());
    // The whole name is selected on showing, so typing replaces it.
    QCOMPARE(w.Visturnering->selectedText(), QStringLiteral("Kvelmora"));

    // The spy is made just before the click, so it counts only this save's emissions.
    QSignalSpy lagret(&w, &Tdata::lagret);
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    QCOMPARE(lagret.size(), 1);
    QVERIFY(!w.isVisible());
    // Saving a count of 50 deletes none of the 99 rows.
    QCOMPARE(puljeNr(t.state.db()), fraTil(1, 99));
    QCOMPARE(antall(t.state.db(), "SELECT Puljer FROM Versjon"), 50);
    QCOMPARE(antall(t.state.db(), "SELECT Deltakere FROM Versjon"), 3);
}

void TestTdata::poolCountChangesKeepThePoolsThatStay_data()
{
    QTest::addColumn<QVariant>("lagret");    // Versjon.Puljer before (null: never saved)
    QTest::addColumn<QList<int>>("mangler"); // pools without a row in the file
    QTest::addColumn<QString>("til");        // typed into the pool count; empty: saved as shown
    QTest::addColumn<int>("ny");
    QTest::addColumn<int>("tomFra"); // pools whose settings go: tomFra..tomTil (0: none)
    QTest::addColumn<int>("tomTil");
    // An empty mangler list: no row is deleted before the window opens.
    const QList<int> alle;
    QTest::newRow("unchanged 4, settings above it") << QVariant(4) << alle << "" << 4 << 0 << 0;
    QTest::newRow("unchanged 8 typed again") << QVariant(8) << alle << "8" << 8 << 0 << 0;
    // Lowered from 20 to 12: rows 13..20 are emptied and rows 21..99 stay as they were.
    QTest::newRow("lowered 20 to 12") << QVariant(20) << alle << "12" << 12 << 13 << 20;
    QTest::newRow("lowered 16 to 8") << QVariant(16) << alle << "8" << 8 << 9 << 16;
    QTest::newRow("lowered 99 to 1") << QVariant(99) << alle << "1" << 1 << 2 << 99;
    // "2.5" is saved as 2, so rows 3..5 of the old count of 5 are emptied.
    QTest::newRow("rounded 2.5 from 5 to 2") << QVariant(5) << alle << "2.5" << 2 << 3 << 5;
    QTest::newRow("raised 12 to 15") << QVariant(12) << alle << "15" << 15 << 0 << 0;
    QTest::newRow("raised 8 to 16") << QVariant(8) << alle << "16" << 16 << 0 << 0;
    // Only the leading number counts: " 7abc" saves 7, and a raised count empties nothing.
    QTest::newRow("leading number 7abc, raised from 5") << QVariant(5) << alle << " 7abc" << 7 << 0 << 0;
    QTest::newRow("raised 1 to 99") << QVariant(1) << alle << "99" << 99 << 0 << 0;
    // A never-saved count that is then saved at 50 empties nothing, although rows 51..99 hold
    // settings.
    QTest::newRow("never saved: 50 shown and saved") << QVariant() << alle << "" << 50 << 0 << 0;
    QTest::newRow("never saved, 3 typed") << QVariant() << alle << "3" << 3 << 0 << 0;
    // A stored 0 raised to 3 empties nothing.
    QTest::newRow("stored 0, 3 typed") << QVariant(0) << alle << "3" << 3 << 0 << 0;
    QTest::newRow("rows missing, count unchanged")
        << QVariant(4) << QList<int>{2, 5, 30, 99} << "" << 4 << 0 << 0;
    QTest::newRow("rows missing, lowered 40 to 10")
        << QVariant(40) << QList<int>{12, 60} << "10" << 10 << 11 << 40;
    // Rows 2..99 are added with only their pool numbers and none is emptied.
    QTest::newRow("only pool 1's row, never saved") << QVariant() << fraTil(2, 99) << "" << 50 << 0 << 0;
}

// Saving keeps one row for every pool 1..99: no row is deleted (each keeps its
// rowid), a missing row is added with only its pool number, a lowered count
// empties the rows of the pools above it, and every other row stays as it was.
void TestTdata::poolCountChangesKeepThePoolsThatStay()
{
    QFETCH(QVariant, lagret);
    QFETCH(QList<int>, mangler);
    QFETCH(QString, til);
    QFETCH(int, ny);
    QFETCH(int, tomFra);
    QFETCH(int, tomTil);
    TempTournament t(3);
    Database& db = t.state.db();
    // ToTrePoeng is set outside 2..3 so that the last check can see it reset.
    db.exec("UPDATE Versjon SET Puljer=?, ToTrePoeng=5", {lagret});
    // Several columns of every row are made non-null, so an emptied row can be told apart and an
    // untouched row must compare equal in full.
    db.exec("UPDATE PuljeData SET Klasse='K' || PuljeNr, TypeSpill='BOCCIA', Baner1='1,2', NStartTid1='0900', "
            "FriTekst='Pulje ' || PuljeNr, Dag2Angitt=-1, Tie_Break=-1");
    for (int p : mangler)
        db.exec("DELETE FROM PuljeData WHERE PuljeNr=?", {p});
    // Null or 0 gives state 16, while ny for those rows is 50 or 3, so the saved count does not
    // come from this in-memory value.
    t.state.AntallPuljer = lagret.toInt() == 0 ? 16 : lagret.toInt();
    t.state.AktivPulje = 1;
    std::map<int, QVariantList> radFor;
    // Snapshot per pool of every column, with the rowid first as "rad", taken before the window
    // opens.
    for (const Row& r : db.query("SELECT rowid AS rad, * FROM PuljeData"))
        radFor[r.toInt(u"PuljeNr")] = r.values();

    Tdata w(t.state, t.messages);
    vis(w);
    // An empty til leaves the box as the window filled it.
    if (!til.isEmpty())
        skriv(w.T_A_Puljer, til);
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    // No message: every row here is accepted.
    QVERIFY(t.messages.shown.empty());
    QVERIFY(!w.isVisible());

    QCOMPARE(t.state.AntallPuljer, ny);
    QCOMPARE(antall(db, "SELECT Puljer FROM Versjon"), ny);
    // After any save there is one row for each pool 1..99, whatever was missing.
    QCOMPARE(puljeNr(db), fraTil(1, 99));
    for (const Row& r : db.query("SELECT rowid AS rad, * FROM PuljeData ORDER BY PuljeNr")) {
        const int p = r.toInt(u"PuljeNr");
        const auto fantes = radFor.find(p);
        if (fantes != radFor.end()) {
            // The same rowid means the row was updated in place, not deleted and inserted again.
            QCOMPARE(r.toLong(u"rad"), fantes->second.first().toLongLong());
            // With tomFra and tomTil at 0 no pool is in range, since pools start at 1.
            const bool tomt = p >= tomFra && p <= tomTil;
            if (!tomt) {
                // A row outside the emptied range must match its snapshot in every column.
                QCOMPARE(r.values(), fantes->second);
                continue;
            }
        }
        // An added row, or the row of a pool above a lowered count: only its number.
        for (int i = 0; i < r.size(); ++i) {
            const QString kolonne = r.columns().at(i);
            if (kolonne != QLatin1String("rad") && kolonne != QLatin1String("PuljeNr"))
                QVERIFY2(r.at(i).isNull(), qPrintable(QStringLiteral("pool %1 %2").arg(p).arg(kolonne)));
        }
    }
    // Points for a win outside 2..3 become 2.
    QCOMPARE(antall(db, "SELECT ToTrePoeng FROM Versjon"), 2);
}

void TestTdata::wrongNumbersAreRefusedAndNothingChanges_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<bool>("cup");
    QTest::addColumn<QString>("felt");
    QTest::addColumn<QString>("verdi");
    QTest::addColumn<QString>("tittel");
    QTest::addColumn<QString>("tekst");
    const QString noPuljer = QString::fromUtf8("Antall puljer må være fra 1 til 99!");
    const QString enPuljer = QStringLiteral("The number of groups must be from 1 to 99!");
    const QString noCup = QString::fromUtf8("Antall Cuplag må være 4, 8, 16 eller 32!");
    const QString enCup = QStringLiteral("The number of Cup teams must be 4, 8, 16 or 32!");
    const QString noNavn = QString::fromUtf8("Turneringsnavnet kan ikke være lengre enn 50 tegn!");
    const QString enNavn = QStringLiteral("The tournament name cannot be longer than 50 characters!");
    // The title and the text follow Sprak: Norsk and English each have their own.
    QTest::newRow("no pools") << "Norsk" << false << "T_A_Puljer" << "0" << "Turneringsdata" << noPuljer;
    QTest::newRow("100 pools") << "Norsk" << false << "T_A_Puljer" << "100" << "Turneringsdata" << noPuljer;
    QTest::newRow("text for pools") << "English" << false << "T_A_Puljer" << "many" << "Tournament Data" << enPuljer;
    // An emptied pool box is refused; this differs from the other test, where an empty til means
    // that nothing was typed.
    QTest::newRow("empty pools") << "English" << false << "T_A_Puljer" << "" << "Tournament Data" << enPuljer;
    QTest::newRow("negative pools") << "Norsk" << false << "T_A_Puljer" << "-3" << "Turneringsdata" << noPuljer;
    // The cup rows turn on Cupmodus, so the cup box is the one checked; only 4, 8, 16 and 32 pass.
    QTest::newRow("0 cup teams") << "Norsk" << true << "T_A_Cuplag" << "0" << "Turneringsdata" << noCup;
    QTest::newRow("5 cup teams") << "English" << true << "T_A_Cuplag" << "5" << "Tournament Data" << enCup;
    QTest::newRow("64 cup teams") << "Norsk" << true << "T_A_Cuplag" << "64" << "Turneringsdata" << noCup;
    QTest::newRow("text for cup teams") << "English" << true << "T_A_Cuplag" << "abc" << "Tournament Data" << enCup;
    // 51 characters, one over the limit of 50.
    QTest::newRow("long name") << "Norsk" << false << "Visturnering" << QString(51, QLatin1Char('x'))
                               << "Turneringsdata" << noNavn;
    QTest::newRow("long name, en") << "English" << false << "Visturnering" << QString(51, QLatin1Char('x'))
                                   << "Tournament Data" << enNavn;
}

void TestTdata::wrongNumbersAreRefusedAndNothingChanges()
{
    QFETCH(QString, sprak);
    QFETCH(bool, cup);
    QFETCH(QString, felt);
    QFETCH(QString, verdi);
    QFETCH(QString, tittel);
    QFETCH(QString, tekst);
    TempTournament t(3);
    // Twelve pools, each row with a class, so a refused lower count could not have emptied any of
    // them unseen.
    puljer(t, 12, 12);
    Database& db = t.state.db();
    // A known cup count for pool 1, so any write to it shows.
    db.exec("UPDATE CupPuljeData SET A_Cuplag=16 WHERE PuljeNr=1");
    t.state.Sprak = sprak;
    t.state.Cupmodus = cup;
    // The whole header row, for comparing column by column after the refusal.
    const QVariantList hodeFor = db.one("SELECT * FROM Versjon").values();
    Tdata w(t.state, t.messages);
    vis(w);
    // felt must match a widget's object name, or findChild returns null.
    skriv(w.findChild<QLineEdit*>(felt), verdi);
    QSignalSpy lagret(&w, &Tdata::lagret);
    QTest::mouseClick(w.Command1, Qt::LeftButton);

    // Exactly one message, a warning, and no save signal.
    QCOMPARE(t.messages.shown.size(), size_t(1));
    QCOMPARE(t.messages.last().icon, MsgIcon::Warning);
    QCOMPARE(t.messages.last().title, tittel);
    QCOMPARE(t.messages.last().text, tekst);
    QCOMPARE(lagret.size(), 0);
    // The window stays open for a correction.
    QVERIFY(w.isVisible());
    // Nothing changed: the rows, their classes, the header, the cup count and the in-memory count
    // are all as before.
    QCOMPARE(puljeNr(db), fraTil(1, 12));
    QCOMPARE(antall(db, "SELECT count(*) FROM PuljeData WHERE Klasse IS NOT NULL"), 12);
    QCOMPARE(db.one("SELECT * FROM Versjon").values(), hodeFor);
    QCOMPARE(antall(db, "SELECT A_Cuplag FROM CupPuljeData WHERE PuljeNr=1"), 16);
    QCOMPARE(t.state.AntallPuljer, 12);
}

void TestTdata::headerAndIntermediatePlayAreSaved()
{
    TempTournament t(3);
    puljer(t, 3, 3);
    t.state.Spilleform = "Lagspill";
    Tdata w(t.state, t.messages);
    vis(w);
    skriv(w.Visturnering, QString::fromUtf8("Vårcupen på Kvelmora"));
    skriv(w.T_Dato, QStringLiteral("12. - 14. mars 2027, med premieutdeling søndag"));
    skriv(w.T_Sted, QString::fromUtf8("  Kvelmora idrettshall  "));
    // Moving the focus away from T_Sted is what applies its leave rules.
    w.T_Dato->setFocus(); // leaving the place box
    // The date is cut to 30 characters where it is left; an emptied name gets its value back.
    QCOMPARE(w.T_Dato->text(), QStringLiteral("12. - 14. mars 2027, med premi"));
    // The place loses its surrounding spaces when left.
    QCOMPARE(w.T_Sted->text(), QStringLiteral("Kvelmora idrettshall"));
    skriv(w.Visturnering, QString());
    // Leaving the emptied name box puts the last name back.
    w.T_Sted->setFocus();
    QCOMPARE(w.Visturnering->text(), QString::fromUtf8("Vårcupen på Kvelmora"));
    // Editing the header marks the series data as changed.
    QVERIFY(t.state.SeriedataEndret);
    w.C_Mellomspill->setChecked(true);
    QTest::mouseClick(w.Command1, Qt::LeftButton);

    const Row v = t.state.db().one("SELECT * FROM Versjon");
    QCOMPARE(v.text(u"TurneringsNavn"), QString::fromUtf8("Vårcupen på Kvelmora"));
    QCOMPARE(v.text(u"TurneringsDato"), QStringLiteral("12. - 14. mars 2027, med premi"));
    QCOMPARE(v.text(u"TurneringSted"), QStringLiteral("Kvelmora idrettshall"));
    // A ticked mark is stored as "MellomSpill" in ADDR3.
    QCOMPARE(v.text(u"ADDR3"), QStringLiteral("MellomSpill"));
    QVERIFY(t.state.MellomspillAktiv);
    QVERIFY(!t.state.files.LagreUnderSammeNavn);
    QCOMPARE(t.state.TurneringNavn, QString::fromUtf8("Vårcupen på Kvelmora"));

    // Unticked, the mark goes again.
    Tdata w2(t.state, t.messages);
    vis(w2);
    // A new window reads the mark and the place back from the file.
    QVERIFY(w2.C_Mellomspill->isChecked());
    QCOMPARE(w2.T_Sted->text(), QStringLiteral("Kvelmora idrettshall"));
    w2.C_Mellomspill->setChecked(false);
    QTest::mouseClick(w2.Command1, Qt::LeftButton);
    // Unticked, ADDR3 reads back as empty.
    QCOMPARE(t.state.db().one("SELECT ADDR3 FROM Versjon").text(u"ADDR3"), QString());
    QVERIFY(!t.state.MellomspillAktiv);
}

void TestTdata::typedHeaderIsSavedWithoutLeavingItsBox_data()
{
    QTest::addColumn<bool>("fokusIBoksen");
    QTest::newRow("keys sent to boxes that never had the focus") << false;
    QTest::newRow("the focus stays in the last box") << true;
}

// Keys typed into the boxes, then "Lagre Data" pressed without any move of the
// focus (a keyboard shortcut, an accessibility action): the save takes what
// the boxes show, with the rules of a left box.
void TestTdata::typedHeaderIsSavedWithoutLeavingItsBox()
{
    QFETCH(bool, fokusIBoksen);
    TempTournament t(3);
    puljer(t, 3, 3);
    Tdata w(t.state, t.messages);
    vis(w);
    // Runs the same clear-and-type steps on the name, date and place boxes in turn.
    for (auto [boks, tekst] : {std::pair{w.Visturnering, QStringLiteral("Sommercup")},
                               std::pair{w.T_Dato, QStringLiteral("1. juni 2027")},
                               std::pair{w.T_Sted, QStringLiteral("  Andeby  ")}}) {
        // Only the second row gives the box focus, so the first row never sends a focus-out at
        // all.
        if (fokusIBoksen)
            boks->setFocus();
        // Selecting all and pressing Delete empties the box before the new text is typed.
        boks->selectAll();
        QTest::keyClick(boks, Qt::Key_Delete);
        QTest::keyClicks(boks, tekst);
    }
    // In the focus row the place box still holds the focus, so it was never left either.
    QCOMPARE(w.T_Sted->hasFocus(), fokusIBoksen);
    QSignalSpy lagret(&w, &Tdata::lagret);
    // click() presses the button without moving the focus, unlike a mouse click, so the save
    // itself must apply the leave rules, as trimming "  Andeby  " to "Andeby" shows.
    w.Command1->click();
    // An empty list: no message at all.
    QCOMPARE(t.messages.texts(), QStringList{});
    QCOMPARE(lagret.size(), 1);
    const Row v = t.state.db().one("SELECT TurneringsNavn, TurneringsDato, TurneringSted FROM Versjon");
    QCOMPARE(v.values(), (QVariantList{"Sommercup", "1. juni 2027", "Andeby"}));
    QCOMPARE(t.state.TurneringNavn, QStringLiteral("Sommercup"));
    QCOMPARE(t.state.TurneringSted, QStringLiteral("Andeby"));
}

void TestTdata::cupTeamsOfTheCurrentCupPool_data()
{
    QTest::addColumn<QString>("verdi");
    QTest::addColumn<int>("lagret");
    QTest::newRow("16") << "16" << 16;
    QTest::newRow("4") << "4" << 4;
    // An empty cup box is saved as 32.
    QTest::newRow("empty is 32") << "" << 32;
}

void TestTdata::cupTeamsOfTheCurrentCupPool()
{
    QFETCH(QString, verdi);
    QFETCH(int, lagret);
    TempTournament t(3);
    Database& db = t.state.db();
    t.state.Cupmodus = true;
    t.state.AktivCupPulje = 9; // a cup pool without a row
    t.state.MellomspillAktiv = true;
    // Three pools and a stored mark; the pool rows keep what the fixture gave them.
    db.exec("UPDATE Versjon SET ADDR3='MellomSpill', Puljer=3");
    Tdata w(t.state, t.messages);
    vis(w);
    // In cup mode the cup box is shown in place of the pool box.
    QVERIFY(w.T_A_Cuplag->isVisibleTo(&w));
    QVERIFY(!w.T_A_Puljer->isVisibleTo(&w));
    // The intermediate-play mark is shown as stored, so saving keeps it.
    QVERIFY(w.C_Mellomspill->isChecked());
    skriv(w.T_A_Cuplag, verdi);
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    QVERIFY(t.messages.shown.empty());
    // The box is rewritten with the saved value, so an empty box then shows "32".
    QCOMPARE(w.T_A_Cuplag->text(), QString::number(lagret));
    QCOMPARE(t.state.AntallCuplag, lagret);
    // The save gives cup pool 9 a row holding the count.
    QCOMPARE(antall(db, "SELECT A_Cuplag FROM CupPuljeData WHERE PuljeNr=9"), lagret);
    QCOMPARE(db.one("SELECT ADDR3 FROM Versjon").text(u"ADDR3"), QStringLiteral("MellomSpill"));
    // Cup mode leaves the pools alone.
    QCOMPARE(antall(db, "SELECT Puljer FROM Versjon"), 3);
    // All 99 fixture rows are still there.
    QCOMPARE(antall(db, "SELECT count(*) FROM PuljeData"), 99);
}

void TestTdata::cancelWritesNothing()
{
    TempTournament t(3);
    puljer(t, 5, 5);
    const QVariantList hodeFor = t.state.db().one("SELECT * FROM Versjon").values();
    Tdata w(t.state, t.messages);
    vis(w);
    // Both typed values must be lost on Avbryt.
    skriv(w.T_A_Puljer, "2");
    skriv(w.T_Sted, "Andeby");
    // Set by hand so that the check below sees Avbryt clear it.
    t.state.SeriedataEndret = true;
    QTest::mouseClick(w.C_Avbryt, Qt::LeftButton);
    QVERIFY(!w.isVisible());
    QCOMPARE(t.state.db().one("SELECT * FROM Versjon").values(), hodeFor);
    // The typed count of 2 leaves rows 1..5 in place.
    QCOMPARE(puljeNr(t.state.db()), fraTil(1, 5));
    // No older series file is in use: nothing is left to save.
    QVERIFY(!t.state.SeriedataEndret);
}

void TestTdata::refusedOrCancelledEditsShowWhatIsStored_data()
{
    QTest::addColumn<QString>("felt");
    QTest::addColumn<QString>("verdi");
    QTest::addColumn<bool>("avvist"); // the save is refused with the name's message
    QTest::newRow("name of 1000 characters") << "Visturnering" << QString(1000, QLatin1Char('x')) << true;
    // Control characters in the name are refused with the same message as a name that is too long.
    QTest::newRow("tab in the name") << "Visturnering" << QStringLiteral("Vår\tcup") << true;
    QTest::newRow("line break in the name") << "Visturnering" << QStringLiteral("Vår\r\ncup") << true;
    // The literal is split so that the letters after \x1b are not taken into the hex escape.
    QTest::newRow("other control character in the name") << "Visturnering" << QStringLiteral("Vår\x1b" "cup") << true;
    // A control character in the place or the date is not refused: the box takes back its stored
    // value when left.
    QTest::newRow("tab in the place") << "T_Sted" << QStringLiteral("Kvelmora\thall") << false;
    QTest::newRow("line break in the date") << "T_Dato" << QStringLiteral("12. mars\n2027") << false;
}

// A text that cannot be stored, pasted into its box: the save refuses it (the
// name) or the box takes the stored value back when left (date and place).
// Then "Avbryt": the window shows, and the program uses, what the file holds.
void TestTdata::refusedOrCancelledEditsShowWhatIsStored()
{
    QFETCH(QString, felt);
    QFETCH(QString, verdi);
    QFETCH(bool, avvist);
    TempTournament t(3);
    puljer(t, 3, 3);
    Database& db = t.state.db();
    // Known stored header values, with the program's name in step with them.
    db.exec("UPDATE Versjon SET TurneringsNavn='Vintercup', TurneringsDato='1. mars 2027', TurneringSted='Kvelmora'");
    t.state.TurneringNavn = QStringLiteral("Vintercup");
    const QString hodeSql = QStringLiteral("SELECT TurneringsNavn, TurneringsDato, TurneringSted FROM Versjon");
    const QVariantList hodeFor = db.one(hodeSql).values();
    // Reads the three header boxes in order: name, date, place.
    auto vist = [](const Tdata& w) {
        return QStringList{w.Visturnering->text(), w.T_Dato->text(), w.T_Sted->text()};
    };
    const QStringList lagret{"Vintercup", "1. mars 2027", "Kvelmora"};
    {
        Tdata w(t.state, t.messages);
        vis(w);
        QCOMPARE(vist(w), lagret);
        auto* boks = w.findChild<QLineEdit*>(felt);
        boks->setFocus();
        boks->selectAll();
        // The string goes in through the clipboard as one edit, control characters included, and
        // the next check confirms it arrives unchanged.
        QGuiApplication::clipboard()->setText(verdi);
        boks->paste();
        QCOMPARE(boks->text(), verdi);
        // Moving the focus leaves the edited box, which applies its leave rules before the save.
        w.T_A_Puljer->setFocus();
        QSignalSpy lagretSignal(&w, &Tdata::lagret);
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        if (avvist) {
            QCOMPARE(t.messages.texts(),
                     QStringList{QString::fromUtf8("Turneringsnavnet kan ikke være lengre enn 50 tegn!")});
            QCOMPARE(lagretSignal.size(), 0);
            QVERIFY(w.isVisible());
            // The refused name is not kept: the box and the program hold the stored one.
            QCOMPARE(vist(w), lagret);
            QCOMPARE(t.state.TurneringNavn, QStringLiteral("Vintercup"));
            // Saves a picture of the window in its refused state to the temp directory; save()
            // returns false if the file cannot be written.
            QVERIFY(w.grab().save(QDir::temp().filePath(QStringLiteral("kvelmora-Tdata-avvist.png"))));
            // Avbryt closes the window without writing.
            QTest::mouseClick(w.C_Avbryt, Qt::LeftButton);
        } else {
            QCOMPARE(t.messages.texts(), QStringList{});
            // The reverted date or place box lets the save go through with the stored values.
            QCOMPARE(lagretSignal.size(), 1);
        }
        // In both cases the header in the file is unchanged: a refused save writes nothing, and an
        // accepted one writes back the restored values.
        QCOMPARE(db.one(hodeSql).values(), hodeFor);
    }
    // Typed and left, then cancelled: nothing of it stays.
    {
        Tdata w(t.state, t.messages);
        vis(w);
        QCOMPARE(vist(w), lagret);
        skriv(w.Visturnering, QStringLiteral("Sommercup"));
        skriv(w.T_Sted, QStringLiteral("Andeby"));
        // Leaving the place box; the name box was left by typing into the place.
        w.T_Dato->setFocus();
        // A left name box already updates the program's state, before any save.
        QCOMPARE(t.state.TurneringNavn, QStringLiteral("Sommercup"));
        QTest::mouseClick(w.C_Avbryt, Qt::LeftButton);
    }
    // Avbryt gives the program back the name and place the file holds.
    QCOMPARE(t.state.TurneringNavn, QStringLiteral("Vintercup"));
    QCOMPARE(t.state.TurneringSted, QStringLiteral("Kvelmora"));
    Tdata w(t.state, t.messages);
    vis(w);
    // A new window shows the stored values, not the cancelled ones.
    QCOMPARE(vist(w), lagret);
    QCOMPARE(db.one(hodeSql).values(), hodeFor);
    // SQLite answers "ok" when the file passes its integrity check.
    QCOMPARE(db.scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
}

void TestTdata::texts_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<bool>("cup");
    QTest::addColumn<bool>("cupspill");
    QTest::addColumn<QStringList>("tekster");
    // caption, Text6, Text5, Text4, Label2, Label3, Label5, C_Mellomspill, Command1, C_Avbryt
    QTest::newRow("Norsk") << "Norsk" << false << true
                           << QStringList{"Turneringsdata", "Turneringsnavn", "Antall Puljer", "Antall Cup lag",
                                          "1 til 99, Def. -50", "Alltid 3 stk.",
                                          QString::fromUtf8("For å endre data skriv/endre i de innrammede områdene "
                                                            "etterfulgt av Lagre Data"),
                                          "Mellomspill/Sluttspill", "Lagre Data", "Avbryt"};
    // In English the intermediate-play box has no text.
    QTest::newRow("English") << "English" << false << true
                             << QStringList{"Tournament Data", "Tournament Name", "Number of Groups",
                                            "Number of Cup teams", "1 till 99, Def. -50", "Allways 3",
                                            "To change data write/change data in the frames above and click Save Data",
                                            "", "Save Data", "Exit"};
    QTest::newRow("Dansk") << "Dansk" << false << true
                           << QStringList{"Turneringsdata", "Turneringsnavn", "Antall Puljer", "Antall Cup hold",
                                          "1 til 99, Def. -50", "Alltid 3 stk.",
                                          QString::fromUtf8("For å endre data skriv/endre i de innrammede områdene "
                                                            "efterfulgt av Gem Data"),
                                          "Mellomspill/Sluttspill", "Gem Data", "Afbryt"};
    // The texts the window gets from its design, used where no language text replaces them.
    const QStringList design{"TURNERINGSDATA", "Turneringsnavn:", "Antall Puljer:", "Antall Cuplag:",
                             "(1 til 99, Def.=50)", "( Alltid 3 stk)",
                             QString::fromUtf8("For å endre data, skriv/endre i de innrammede områdene, "
                                               "etterfulgt av LagreData"),
                             "Mellomspill/Sluttspill", "Lagre Data", "Avbryt"};
    // Cup mode keeps the design texts even with English chosen.
    QTest::newRow("cup mode keeps the design") << "English" << true << true << design;
    // The language string is used exactly as given here, and cupspill is off, so the
    // intermediate-play box is hidden.
    QTest::newRow("Chinese keeps the design") << "Chinese " << false << false << design;
}

void TestTdata::texts()
{
    QFETCH(QString, sprak);
    QFETCH(bool, cup);
    QFETCH(bool, cupspill);
    QFETCH(QStringList, tekster);
    TempTournament t(3);
    t.state.Sprak = sprak;
    t.state.Cupmodus = cup;
    // cupspill decides whether the intermediate-play box is shown.
    t.state.konfig.cupspill = cupspill;
    // The window is not shown: its texts are set on construction, and isVisibleTo reports what
    // would show inside it.
    Tdata w(t.state, t.messages);
    QCOMPARE((QStringList{w.windowTitle(), w.Text6->text(), w.Text5->text(), w.Text4->text(), w.Label2->text(),
                          w.Label3->text(), w.Label5->text(), w.C_Mellomspill->text(), w.Command1->text(),
                          w.C_Avbryt->text()}),
             tekster);
    QCOMPARE(w.C_Mellomspill->isVisibleTo(&w), cupspill);
    QCOMPARE(w.T_A_Cuplag->isVisibleTo(&w), cup);
    QCOMPARE(w.T_A_Puljer->isVisibleTo(&w), !cup);
    // The name box's accessible name is the text of its label.
    QCOMPARE(w.Visturnering->accessibleName(), w.Text6->text());
}

// Builds the application and runs every private slot, with each _data row as its own case.
QTEST_MAIN(TestTdata)
#include "test_tdata.moc"
