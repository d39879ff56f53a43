// The tournament report file: its bytes against a checked-in file, its rows
// against a table checked by hand, the rewrite, the refusal of a file that is
// no report, and a failure at each step of a write.

#include "database/database.h"
#include "referees/rapportfil.h"
#include "referees/turneringsrapport.h"
#include "support/opptak.h"

#include "dommerfixtur.h"

#include <QFile>
#include <QtTest>

using namespace kv;

namespace {

QByteArray les(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every row of a table of a report file as text, NULL written as <null>.
QStringList rader(const QString& path, const QString& tabell)
{
    QStringList out;
    const auto db = Database::open(path, Database::Mode::ReadOnly);
    for (const Row& r : db->query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(tabell))) {
        QStringList felt;
        for (const QVariant& v : r.values())
            felt << (v.isNull() ? QStringLiteral("<null>") : v.toString());
        out << felt.join(QLatin1Char('|'));
    }
    return out;
}

RapportHode hode(const kvtest::DommerTurnering& f, const QString& dato = QString::fromUtf8("12. desember 2026"))
{
    return {dato, f.s.TurneringSted, f.s.TurneringNavn, f.s.today()};
}

} // namespace

class TestRapportfil : public QObject {
    Q_OBJECT
private slots:
    void byteForByte();
    void raderSomSjekketForHand();
    void omskrivingBeholderStatus();
    void filUtenTabellEllerFeltAvvises_data();
    void filUtenTabellEllerFeltAvvises();
    void feilUnderveisEtterlaterIngenting();
};

void TestRapportfil::byteForByte()
{
    kvtest::DommerTurnering f;
    QVERIFY(Lagre_Turneringsrapport(f.s, f.msg, {}, 3));
    QVERIFY(f.msg.shown.empty());
    const QByteArray laget = les(f.fast());
    const QString fasitSti = QFINDTESTDATA("data/Vaarcup.drs");
    if (fasitSti.isEmpty()) {
        // Written beside the test program, to be looked at and checked in.
        QFile ut(QCoreApplication::applicationDirPath() + QStringLiteral("/Vaarcup.drs"));
        QVERIFY(ut.open(QIODevice::WriteOnly));
        ut.write(laget);
        QFAIL("tests/referees/data/Vaarcup.drs is missing; the report made now stands beside the test program");
    }
    QByteArray fasit = les(fasitSti);
    QCOMPARE(laget.size(), fasit.size());
    // Bytes 96-99 hold the version of the SQLite library that wrote the file.
    QByteArray a = laget, b = fasit;
    a.replace(96, 4, "....");
    b.replace(96, 4, "....");
    QVERIFY2(a == b, "the report differs from the checked-in one");

    // The file as the issue describes it, read through SQLite itself.
    const auto db = Database::open(f.fast(), Database::Mode::ReadOnly);
    QCOMPARE(db->scalar(QStringLiteral("PRAGMA page_size")).toInt(), 4096);
    QCOMPARE(db->scalar(QStringLiteral("PRAGMA encoding")).toString(), QStringLiteral("UTF-8"));
    QCOMPARE(db->scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("delete"));
    QCOMPARE(laget.at(18), char(1)); // rollback journal, never WAL
    QStringList skjema;
    for (const Row& r : db->query(QStringLiteral("SELECT type, sql FROM sqlite_master ORDER BY rowid")))
        skjema << r.text(u"type") + QLatin1Char(' ') + r.text(u"sql");
    KV_COMPARE_LINES(skjema, QStringList(
        {"table CREATE TABLE Versjon (TurneringsDato TEXT, TurneringsSted TEXT, TurneringsNavn TEXT, DatabaseID "
         "INTEGER, Status INTEGER, LagetDato TEXT, KvelmoraID TEXT)",
         "table CREATE TABLE DommerData (Dommernr INTEGER, Status INTEGER, Dommer_ForNavn TEXT, Dommer_EtterNavn "
         "TEXT, Dommer_Lag TEXT, TurneringsDato TEXT, Turneringsnavn TEXT, HLag TEXT, BLag TEXT, HPoeng INTEGER, "
         "BPoeng INTEGER, Typespill TEXT)"}));
    // Nothing of the temporary file is left.
    QCOMPARE(QDir(f.t.path(QStringLiteral("Kvelmora7"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{QString::fromUtf8("Vårcup.drs")});
}

void TestRapportfil::raderSomSjekketForHand()
{
    kvtest::DommerTurnering f;
    QVERIFY(Lagre_Turneringsrapport(f.s, f.msg, {}, 3));
    const QString d = QString::fromUtf8("12. desember 2026");
    KV_COMPARE_LINES(rader(f.fast(), QStringLiteral("Versjon")),
                     QStringList{d + QString::fromUtf8("|Moss|Vårcup|1|0|2026-12-12|Ver. 7.95.0")});
    // Rows in the order the results were stored; 555 is in no register; pool
    // 3 has no PuljeData row; the draw without a referee gives no row.
    KV_COMPARE_LINES(rader(f.fast(), QStringLiteral("DommerData")),
                     (QStringList{
                         "7|0|Kari|Li|<null>|" + d + QString::fromUtf8("|Vårcup|Alfa|Beta|5|3|BOCCIA"),
                         "42|0|Ola|Nordmann|<null>|" + d + QString::fromUtf8("|Vårcup|Beta|Gamma|1|4|BOCCIA"),
                         "555|0|<null>|<null>|<null>|" + d + QString::fromUtf8("|Vårcup|Xenia|Ypsilon|6|1|CURLING"),
                         "7|0|Kari|Li|<null>|" + d + QString::fromUtf8("|Vårcup|Ypsilon|Xenia|3|3|CURLING"),
                         "850|0|Egen|Dommer|<null>|" + d + QString::fromUtf8("|Vårcup|<null>|<null>|<null>|<null>|<null>"),
                     }));
    // The saving gave the tournament the day of saving as its date.
    QCOMPARE(f.s.TurneringDato, d);
}

void TestRapportfil::omskrivingBeholderStatus()
{
    kvtest::DommerTurnering f;
    skrivNyRapport(f.fast(), f.s.db(), hode(f));
    Database::open(f.fast())->exec(QStringLiteral("UPDATE Versjon SET Status=7, KvelmoraID='eldre'"));
    // A new result, a referee renamed and a new tournament date since.
    kvtest::Bygger(f.t).resultat(1, "Gamma", "Alfa", 0, 9, kvtest::TieBreak::Ingen, 850);
    f.s.db().exec(QStringLiteral("UPDATE Dommere SET Dommer_ENavn='Lie' WHERE DommerNR=7"));
    skrivOmRapport(f.fast(), f.s.db(), hode(f, QStringLiteral("Sommer")));
    QCOMPARE(rader(f.fast(), QStringLiteral("Versjon")),
             QStringList{QString::fromUtf8("Sommer|Moss|Vårcup|1|7|2026-12-12|Ver. 7.95.0")});
    const QStringList d = rader(f.fast(), QStringLiteral("DommerData"));
    QCOMPARE(d.size(), 6);
    QVERIFY(d.first().startsWith(QStringLiteral("7|0|Kari|Lie|<null>|Sommer|")));
    QVERIFY(d.last().startsWith(QStringLiteral("850|0|Egen|Dommer|<null>|Sommer|")));
    QVERIFY(d.last().endsWith(QStringLiteral("|Gamma|Alfa|0|9|BOCCIA")));
}

void TestRapportfil::filUtenTabellEllerFeltAvvises_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("feil");
    QTest::newRow("no Versjon") << "CREATE TABLE DommerData (Dommernr)" << int(DbError::TableMissing);
    QTest::newRow("no DommerData") << "CREATE TABLE Versjon (TurneringsDato, TurneringsSted, TurneringsNavn, "
                                      "DatabaseID, Status, LagetDato, KvelmoraID)"
                                   << int(DbError::TableMissing);
    QTest::newRow("Versjon without KvelmoraID")
        << "CREATE TABLE Versjon (TurneringsDato, TurneringsSted, TurneringsNavn, DatabaseID, Status, LagetDato);"
           "CREATE TABLE DommerData (Dommernr, Status, Dommer_ForNavn, Dommer_EtterNavn, Dommer_Lag, TurneringsDato, "
           "Turneringsnavn, HLag, BLag, HPoeng, BPoeng, Typespill)"
        << int(DbError::FieldMissing);
    QTest::newRow("DommerData without Typespill")
        << "CREATE TABLE versjon (turneringsdato, turneringssted, turneringsnavn, databaseid, status, lagetdato, "
           "kvelmoraid);"
           "CREATE TABLE DommerData (Dommernr, Status, Dommer_ForNavn, Dommer_EtterNavn, Dommer_Lag, TurneringsDato, "
           "Turneringsnavn, HLag, BLag, HPoeng, BPoeng)"
        << int(DbError::FieldMissing);
}

void TestRapportfil::filUtenTabellEllerFeltAvvises()
{
    QFETCH(QString, sql);
    QFETCH(int, feil);
    kvtest::DommerTurnering f;
    {
        auto db = Database::create(f.fast());
        for (const QString& s : sql.split(QLatin1Char(';')))
            db->exec(s);
        if (db->hasTable(QStringLiteral("Versjon")))
            db->exec(QStringLiteral("INSERT INTO Versjon (Status) VALUES (3)"));
    }
    const QByteArray for_ = les(f.fast());
    try {
        skrivOmRapport(f.fast(), f.s.db(), hode(f));
        QFAIL("a file that is no report was rewritten");
    } catch (const DbException& e) {
        QCOMPARE(int(e.error()), feil);
    }
    QCOMPARE(les(f.fast()), for_);
}

void TestRapportfil::feilUnderveisEtterlaterIngenting()
{
    // A write passes a step after each table and after each of its five rows;
    // a failure at any of them leaves no new file, and the old one as it was.
    kvtest::DommerTurnering f;
    const QString ny = f.t.path(QStringLiteral("Skrivebord/ny.drs"));
    const QString gammel = f.fast();
    skrivNyRapport(gammel, f.s.db(), hode(f, QStringLiteral("gammel")));
    kvtest::Bygger(f.t).resultat(1, "Gamma", "Alfa", 0, 9, kvtest::TieBreak::Ingen, 850);
    const QByteArray for_ = les(gammel);
    for (int n = 1; n <= 8; ++n) {
        int steg = 0;
        QStringList passert;
        auto feilVed = [&](const char* navn) {
            passert << QString::fromLatin1(navn);
            if (++steg == n)
                throw DbException(DbError::DiskFull, QStringLiteral("injected"));
        };
        QVERIFY_THROWS_EXCEPTION(DbException, skrivNyRapport(ny, f.s.db(), hode(f), feilVed));
        QVERIFY2(!QFileInfo::exists(ny), qPrintable(passert.join(u',')));
        QVERIFY(!QFileInfo::exists(Database::temporaryPath(ny)));
        steg = 0;
        passert.clear();
        QVERIFY_THROWS_EXCEPTION(DbException, skrivOmRapport(gammel, f.s.db(), hode(f), feilVed));
        QVERIFY2(les(gammel) == for_, qPrintable(passert.join(u',')));
    }
    // Without a failure both writes go through.
    skrivNyRapport(ny, f.s.db(), hode(f));
    skrivOmRapport(gammel, f.s.db(), hode(f));
    QCOMPARE(rader(ny, QStringLiteral("DommerData")).size(), 6);
    QCOMPARE(rader(gammel, QStringLiteral("DommerData")).size(), 6);
}

QTEST_GUILESS_MAIN(TestRapportfil)
#include "test_rapportfil.moc"
