// The referee list import, the import of another tournament and the sources
// they read.

#include "database/database.h"
#include "app/tournamentfile.h"
#include "files/import.h"
#include "files/importkilde.h"
#include "files/jet/jetkilde.h"
#include "app/appstate.h"
#include "support/fixtures.h"

#include <QDirIterator>
#include <QProcess>
#include <QtTest>

using namespace kv;

namespace {

// Every row of every table, for "exactly as it was".
QStringList dump(const Database& db)
{
    QStringList out;
    // Tables are listed from sqlite_master sorted by name and rows are read in rowid order, so two
    // dumps of an unchanged database compare equal line for line.
    for (const Row& t : db.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"))) {
        const QString navn = t.text(u"name");
        // The table name is put in double quotes so that a name that is also an SQL keyword still
        // reads as a name.
        for (const Row& r : db.query(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(navn))) {
            QStringList felt;
            // A NULL becomes "<null>" so it differs from an empty text; a two-column Dommere row
            // (850, NULL) becomes "Dommere:850|<null>".
            for (const QVariant& v : r.values())
                felt.append(v.isNull() ? QStringLiteral("<null>") : v.toString());
            out.append(navn + QLatin1Char(':') + felt.join(QLatin1Char('|')));
        }
    }
    return out;
}

// A referee list as the federation sends it, in our own format.
void lagDommerliste(const QString& path, const QList<QVariantList>& rader, bool medCurling = true)
{
    // A new database file is created at the path, holding only the Dommere table built below.
    auto db = Database::create(path);
    // The Curling column is added only when medCurling is set, which lets a test check a list that
    // lacks that field. SQLite matches column names without regard to case, so Dommernr here and
    // DommerNR in the tournament name the same column.
    db->exec(QStringLiteral("CREATE TABLE Dommere (Dommernr INTEGER, Dommer_FNavn TEXT, Dommer_ENavn TEXT, "
                            "Dommer_Kamper INTEGER, Dommer_Boccia INTEGER, Dommer_Fotball INTEGER, "
                            "Dommer_Handball INTEGER, dato TEXT%1)")
                 .arg(medCurling ? QStringLiteral(", Dommer_Curling INTEGER") : QString()));
    // Each row gives nine values, with the Curling flag last. Without the Curling column that last
    // value is dropped, leaving eight to match the eight placeholders, so each row must still hold
    // nine.
    for (const QVariantList& r : rader) {
        QVariantList v = r;
        if (!medCurling)
            v.removeLast();
        db->exec(medCurling ? QStringLiteral("INSERT INTO Dommere VALUES (?,?,?,?,?,?,?,?,?)")
                            : QStringLiteral("INSERT INTO Dommere VALUES (?,?,?,?,?,?,?,?)"),
                 v);
    }
}

// A source tournament with a row in every table the import reads.
void fyllKilde(Database& k)
{
    // Five pools and the name "Kilde" are set so the test can see that Puljer is copied into the
    // target and the name is not.
    k.exec(QStringLiteral("UPDATE Versjon SET Puljer=5, TurneringsNavn='Kilde'"));
    // The wins, points and sort fields are nonzero or set on purpose: the target must get 0 or
    // NULL in their place.
    k.exec(QStringLiteral("INSERT INTO SerieTabell (Pulje, Nr, Lag, Lag2, Kamper, Seire, Uavgjort, Tap, HPoeng, "
                          "BPoeng, Poeng, Sortering1, Sortering2, TB_S, TB_T) "
                          "VALUES (2, 1, 'O''Neill', 'Klubb A', 5, 4, 0, 1, 20, 5, 12, 2, '*', '1', '0')"));
    // The team name is bound as a parameter so the non-ASCII text reaches the source unchanged.
    k.exec(QStringLiteral("INSERT INTO SerieTabell (Pulje, Nr, Lag) VALUES (1, 1, ?)"), {QString::fromUtf8("Åsane")});
    // Pool 2 gets both fields the import copies (Klasse through Baner2) and fields it leaves alone
    // (NStartTid1, Tie_Break).
    k.exec(QStringLiteral("UPDATE PuljeData SET Klasse='Senior', TypeSpill='BOCCIA', Opsjon='Individuelt', "
                          "Baner1='B1', Baner2='B2', NStartTid1='09:00', Tie_Break=-1 WHERE PuljeNr=2"));
    k.exec(QStringLiteral("INSERT INTO Deltakere (Pulje, Lag, Deltaker) VALUES (2, 'O''Neill', 'Kari')"));
    // PrintOrder is set to 9 so the test can see it is not carried over.
    k.exec(QStringLiteral("INSERT INTO KampOppsett (PuljeNr, KampNr, BaneNavn1, HLag, BLag, BaneNr, KampTid, Dag, "
                          "DommerNavn, PrintOrder) VALUES (2, 1, 'Bane 1', 'O''Neill', 'X', 3, '10:15', 1, 'Per', 9)"));
    k.exec(QStringLiteral("INSERT INTO Ranking (Nr, Rank_Nr, Trukket, Fornavn, Etternavn, Klubb, KlasseNr, "
                          "Klasse_Navn, Klasse_Type, Opt1, Opt2, Pulje1, Pulje2) "
                          "VALUES (1, 3, 0, 'Kari', 'Nordmann', 'Klubb A', 4, 'Klasse 2', 'SENIOR', -1, 0, 2, 0)"));
}

// The open tournament with rows that the import must empty or keep.
void fyllMal(Database& d)
{
    // The target starts with two pools and the name "Mal"; after an import Puljer must read 5
    // while the name stays "Mal".
    d.exec(QStringLiteral("UPDATE Versjon SET Puljer=2, TurneringsNavn='Mal'"));
    // This team and its participant must be replaced by the source's rows.
    d.exec(QStringLiteral("INSERT INTO SerieTabell (Pulje, Nr, Lag) VALUES (1, 1, 'Gammel')"));
    // NStartTid1 '08:00' and Tie_Break 0 must survive the import, even though the source has
    // '09:00' and -1.
    d.exec(QStringLiteral("UPDATE PuljeData SET Klasse='K', NStartTid1='08:00', Tie_Break=0 WHERE PuljeNr=2"));
    d.exec(QStringLiteral("INSERT INTO Deltakere (Pulje, Lag, Deltaker) VALUES (1, 'Gammel', 'X')"));
    // Baner and Resultater must be empty after an import.
    d.exec(QStringLiteral("INSERT INTO Baner (BaneNr, BaneNavn) VALUES (1, 'Bane')"));
    d.exec(QStringLiteral("INSERT INTO KampOppsett (PuljeNr, KampNr) VALUES (1, 1)"));
    d.exec(QStringLiteral("INSERT INTO Resultater (Nr, Pulje, HLag, BLag) VALUES (1, 1, 'Gammel', 'Y')"));
    d.exec(QStringLiteral("INSERT INTO Ranking (Nr) VALUES (9)"));
    // SETResultat and Dommere each keep their single row through an import.
    d.exec(QStringLiteral("INSERT INTO SETResultat (KampNr, Pulje) VALUES (1, 1)"));
    d.exec(QStringLiteral("INSERT INTO Dommere (DommerNR) VALUES (850)"));
}

// Two tournaments in one temporary folder: the open target "Mal.bcd" with two pools, and a source
// "Kilde.bcd" created beside it with its own AppState and filled by fyllKilde.
struct ToTurneringer {
    kvtest::TempTournament mal{2, QStringLiteral("Mal.bcd")};
    AppState kildeState;
    std::unique_ptr<Database> kilde;
    ToTurneringer()
    {
        // The source is created with the same date as the target.
        kildeState.today = mal.state.today;
        kildeState.AntallPuljer = 5;
        kv::SilentMessageService stille;
        // The source must be created fresh; any other result stops the fixture.
        QVERIFY(Opprett_Ny_Database(kildeState, stille, mal.path(QStringLiteral("Kilde.bcd")))
                == CreateResult::Created);
        fyllKilde(kildeState.db());
        fyllMal(mal.state.db());
        // Katalog, with its trailing slash, and Filnavn together name the file the import reads;
        // importCopiesEachTable checks that Importfil ends up as that path.
        mal.state.Katalog = mal.dir.path() + QLatin1Char('/');
        mal.state.Filnavn = QStringLiteral("Kilde.bcd");
    }
    // Shortcuts to the source and target databases.
    Database& k() { return kildeState.db(); }
    Database& d() { return mal.state.db(); }
};


} // namespace

class TestImport : public QObject {
    Q_OBJECT

    // The open tournament with referees of its own.
    struct Turnering : kvtest::TempTournament {
        // The open tournament gets referee 850, whose number is also in the lists the tests write,
        // referee 12, who is in none of them, and a PHON date, so each test can see every old
        // referee go.
        Turnering()
        {
            Database& db = state.db();
            db.exec(QStringLiteral("INSERT INTO Dommere (DommerNR, Dommer_FNavn, Dommer_ENavn, Dommer_Kamper, "
                                   "Dommer_Boccia) VALUES (850, 'Egen', 'Dommer', 4, -1)"));
            db.exec(QStringLiteral("INSERT INTO Dommere (DommerNR, Dommer_FNavn) VALUES (12, 'Gammel')"));
            // PHON is set in dd.MM.yyyy form; a finished import rewrites it from the list's dato
            // values.
            db.exec(QStringLiteral("UPDATE Versjon SET PHON='01.01.2020'"));
            state.Katalog = dir.path() + QLatin1Char('/');
            // Filnavn names the list file the user picked; Importer_Dommerliste checks this name
            // before it reads anything.
            state.Filnavn = QStringLiteral("KV_Dommere.rst");
        }
        QString liste() const { return path(QStringLiteral("KV_Dommere.rst")); }
    };

private slots:
    void refereeListReplacesEveryReferee()
    {
        Turnering t;
        // The rows cover a played-games count of 7, the number 850 that the tournament already
        // has, a list value of 1 in a flag field, and a referee with no last name and no date.
        lagDommerliste(t.liste(), {{101, QStringLiteral("Anne"), QStringLiteral("D'Angelo"), 7, -1, 0, 0,
                                    QStringLiteral("2024-01-05"), 0},
                                   {850, QString::fromUtf8("Øyvind"), QString::fromUtf8("Ås"), 3, 0, -1, 1,
                                    QStringLiteral("2023-12-31 00:00:00"), -1},
                                   {102, QStringLiteral("Ola"), QString(), 0, 0, 0, 0, QVariant(), 0}});
        // The callback runs after the question is answered and before the done message, so exactly
        // one message has been shown when it runs.
        bool vist = false;
        t.messages.answer(MsgAnswer::Yes);
        QCOMPARE(Importer_Dommerliste(t.state, t.messages, [&] {
                     vist = true;
                     QCOMPARE(t.messages.shown.size(), size_t(1)); // before the done message
                 }),
                 ImportUtfall::Ferdig);
        QVERIFY(vist);
        QCOMPARE(t.messages.texts(),
                 (QStringList{QString::fromUtf8("Observer at dommere som allerede er definert for denne turneringen vil "
                                                "bli slettet, ønsker du å fortsette?"),
                              QStringLiteral("Oppdatering av Dommerfil ferdig!!")}));
        QCOMPARE(t.messages.shown[0].title, QStringLiteral("Dommer-liste"));
        QCOMPARE(t.messages.shown[0].icon, MsgIcon::Question);
        QCOMPARE(t.messages.shown[1].title, QStringLiteral("Dommerfil"));

        Database& db = t.state.db();
        const Rows r = db.query(QStringLiteral("SELECT * FROM Dommere ORDER BY rowid"));
        // Three rows remain: 850 and 12 from the tournament are gone and the list's 850 (Øyvind)
        // takes the place of the old one.
        QCOMPARE(int(r.size()), 3);
        QCOMPARE(r[0].toInt(u"DommerNR"), 101);
        QCOMPARE(r[0].text(u"Dommer_ENavn"), QStringLiteral("D'Angelo"));
        // The list says 7 games, but the stored count is 0: games are not taken from the list.
        QCOMPARE(r[0].toInt(u"Dommer_Kamper"), 0);
        QCOMPARE(r[0].toInt(u"Dommer_Boccia"), -1);
        QCOMPARE(r[0].toInt(u"Dommer_Curling"), 0);
        // Dommer_Lag is not a column of the list, so it stays NULL.
        QVERIFY(r[0].isNull(u"Dommer_Lag"));
        QCOMPARE(r[1].toInt(u"DommerNR"), 850);
        QCOMPARE(r[1].text(u"Dommer_FNavn"), QString::fromUtf8("Øyvind"));
        QCOMPARE(r[1].toInt(u"Dommer_Fotball"), -1);
        // The list holds 1 for Handball and the tournament stores -1.
        QCOMPARE(r[1].toInt(u"Dommer_Handball"), -1);
        QCOMPARE(r[1].toInt(u"Dommer_Curling"), -1);
        QCOMPARE(r[2].text(u"Dommer_FNavn"), QStringLiteral("Ola"));
        // PHON is rewritten in dd.MM.yyyy form from the list's dates; here 2024-01-05 gives
        // "05.01.2024".
        QCOMPARE(db.scalar(QStringLiteral("SELECT PHON FROM Versjon")).toString(), QStringLiteral("05.01.2024"));
    }

    void refereeListNameCheck_data()
    {
        QTest::addColumn<QString>("filnavn");
        QTest::addColumn<bool>("godtatt");
        // The name check ignores case but wants exactly KV_Dommere.rst: a further extension,
        // another name or a pattern is refused.
        QTest::newRow("as sent") << "KV_Dommere.rst" << true;
        QTest::newRow("lower case") << "kv_dommere.rst" << true;
        QTest::newRow("upper case") << "KV_DOMMERE.RST" << true;
        QTest::newRow("further extension") << "KV_Dommere.rst.bak" << false;
        QTest::newRow("other name") << "Dommere.rst" << false;
        QTest::newRow("pattern") << "*.rst" << false;
    }
    void refereeListNameCheck()
    {
        QFETCH(QString, filnavn);
        QFETCH(bool, godtatt);
        Turnering t;
        // For the pattern row the list is written under the name "x", so no file with an asterisk
        // in its name is created.
        lagDommerliste(t.path(filnavn.contains(u'*') ? QStringLiteral("x") : filnavn), {});
        t.state.Filnavn = filnavn;
        const QStringList for_ = dump(t.state.db());
        // No answer is set, so the question gets No: an accepted name ends in Kansellert, and a
        // refused one never reaches the question.
        const ImportUtfall u = Importer_Dommerliste(t.state, t.messages); // the question is answered No
        if (godtatt) {
            QCOMPARE(u, ImportUtfall::Kansellert);
            QCOMPARE(t.messages.last().title, QStringLiteral("Dommer-liste"));
        } else {
            QCOMPARE(u, ImportUtfall::Avvist);
            // The refusal is the only message shown; its text is compared exactly as the program
            // writes it.
            QCOMPARE(t.messages.texts(),
                     QStringList{QStringLiteral("Ugyldig fil valgt, Kun fil ved navn KV_Dommer.rst kan benyttes!!")});
            QCOMPARE(t.messages.last().title, QStringLiteral("Dommere"));
            QCOMPARE(t.messages.last().icon, MsgIcon::Information);
        }
        // Whether refused or cancelled, not a single row of the tournament has changed.
        QCOMPARE(dump(t.state.db()), for_);
    }

    void anEmptyListLeavesNoReferees()
    {
        Turnering t;
        // An empty list still finishes: every referee is removed and PHON ends up empty, since the
        // list gives no date.
        lagDommerliste(t.liste(), {});
        t.messages.answer(MsgAnswer::Yes);
        QCOMPARE(Importer_Dommerliste(t.state, t.messages), ImportUtfall::Ferdig);
        QCOMPARE(t.state.db().scalar(QStringLiteral("SELECT count(*) FROM Dommere")).toInt(), 0);
        QCOMPARE(t.state.db().scalar(QStringLiteral("SELECT PHON FROM Versjon")).toString(), QString());
    }

    void aFieldMissingInTheListStaysEmpty()
    {
        Turnering t;
        // The list is written without its Curling column, so Dommer_Curling must stay NULL in the
        // tournament.
        lagDommerliste(t.liste(), {{5, QStringLiteral("A"), QStringLiteral("B"), 0, -1, 0, 0, QStringLiteral("2024-02-01"), 0}},
                       false);
        t.messages.answer(MsgAnswer::Yes);
        QCOMPARE(Importer_Dommerliste(t.state, t.messages), ImportUtfall::Ferdig);
        QVERIFY(t.state.db().one(QStringLiteral("SELECT * FROM Dommere")).isNull(u"Dommer_Curling"));
    }

    // Whatever goes wrong, the referees stay as they were and "ferdig" is not shown.
    void refereeListFailuresChangeNothing_data()
    {
        // Each row names the failure set up below.
        QTest::addColumn<QString>("slag");
        QTest::addColumn<int>("svar"); // messages before the failure message
        // Below the failure message, when a file failed: the file (%1: the folder) and the cause.
        QTest::addColumn<QString>("filfeil");
        const QString liste = QString::fromUtf8("Fil: %1/KV_Dommere.rst\nÅrsak: ");
        // A file that is missing or not a database fails before the question, and the failure
        // names the file and the cause.
        QTest::newRow("missing file") << "missing" << 0 << liste + QStringLiteral("filen finnes ikke");
        QTest::newRow("not a database") << "garbage" << 0 << liste + QStringLiteral("filen er ikke en turneringsfil");
        // A list without a Dommere table also fails before the question, but no file is named.
        QTest::newRow("no referee table") << "notable" << 0 << QString();
        // The number 40000 and a first name of 51 characters are refused only after the question
        // has been answered.
        QTest::newRow("number too large") << "overflow" << 1 << QString();
        QTest::newRow("name too long") << "long" << 1 << QString();
        // When the tournament is locked, the failure names the tournament file, not the list.
        QTest::newRow("tournament in use") << "inuse" << 1
                                           << QString::fromUtf8("Fil: %1/Test.bcd\nÅrsak: filen er i bruk av et annet program");
    }
    void refereeListFailuresChangeNothing()
    {
        QFETCH(QString, slag);
        QFETCH(int, svar);
        QFETCH(QString, filfeil);
        Turnering t;
        // Another program holds the tournament file for writing.
        std::unique_ptr<Database> annet;
        // A valid list is written, then a second connection takes the write lock with BEGIN
        // IMMEDIATE, so the import can read the list but cannot write the tournament.
        if (slag == QLatin1String("inuse")) {
            lagDommerliste(t.liste(), {{1, QStringLiteral("A"), QStringLiteral("B"), 0, 0, 0, 0, QVariant(), 0}});
            annet = Database::open(t.state.Databasefil);
            annet->exec(QStringLiteral("BEGIN IMMEDIATE"));
        }
        if (slag == QLatin1String("garbage")) {
            // 4096 bytes of 'x' make a file that no database format accepts.
            QFile f(t.liste());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(4096, 'x'));
        } else if (slag == QLatin1String("notable")) {
            // A real database with no Dommere table in it.
            Database::create(t.liste())->exec(QStringLiteral("CREATE TABLE Annet (x INTEGER)"));
        } else if (slag == QLatin1String("overflow")) {
            // The first row is valid, so the failure at 40000 also checks that the row already
            // read is not kept.
            lagDommerliste(t.liste(), {{1, QStringLiteral("A"), QStringLiteral("B"), 0, 0, 0, 0, QVariant(), 0},
                                       {40000, QStringLiteral("C"), QStringLiteral("D"), 0, 0, 0, 0, QVariant(), 0}});
        } else if (slag == QLatin1String("long")) {
            lagDommerliste(t.liste(), {{1, QString(51, u'x'), QStringLiteral("B"), 0, 0, 0, 0, QVariant(), 0}});
        }
        // The snapshot is taken after the setup and before the import, and each case must match it
        // afterwards.
        const QStringList for_ = dump(t.state.db());
        t.messages.answer(MsgAnswer::Yes);
        QCOMPARE(Importer_Dommerliste(t.state, t.messages), ImportUtfall::Feilet);
        // The failure message comes after exactly svar earlier messages: 0 when the question was
        // never asked, 1 when it was.
        QCOMPARE(int(t.messages.shown.size()), svar + 1);
        // The failure text always says that no referee changed; a file failure adds a blank line,
        // then the file with %1 replaced by the folder, then the cause.
        QCOMPARE(t.messages.last().text,
                 QString::fromUtf8("Oppdatering av Dommerfil mislyktes!!\nIngen dommere er endret.")
                     + (filfeil.isEmpty() ? QString() : QStringLiteral("\n\n") + filfeil.replace("%1", t.dir.path())));
        // The other connection is closed, ending its transaction, before the tournament is
        // compared.
        annet.reset();
        QCOMPARE(dump(t.state.db()), for_);
    }

    // ---- another tournament

    void importCopiesEachTable()
    {
        ToTurneringer t;
        // The new data are announced before the done message.
        size_t viste = 0;
        QObject mottaker;
        // mottaker is the context of the connection, so it ends with the test. The message count
        // recorded when resultsChanged fires shows whether the new data were announced before or
        // after the done message.
        QObject::connect(&t.mal.state.tournament, &Tournament::resultsChanged, &mottaker,
                         [&] { viste = t.mal.messages.shown.size(); });
        t.mal.messages.answer(MsgAnswer::Yes);
        QCOMPARE(Importer_Data_AnnenDB(t.mal.state, t.mal.messages), ImportUtfall::Ferdig);
        // One message, the question, had been shown when the signal fired, so it fired before
        // "fullført".
        QCOMPARE(viste, size_t(1));
        // Importfil records the full path of the source that was read.
        QCOMPARE(t.mal.state.files.Importfil, t.mal.path(QStringLiteral("Kilde.bcd")));
        const auto& m = t.mal.messages.shown;
        QCOMPARE(m.size(), size_t(2));
        QCOMPARE(m[0].title, QStringLiteral("Import av turneringsdata"));
        QCOMPARE(m[0].icon, MsgIcon::Information);
        QCOMPARE(m[0].buttons, MsgButtons::YesNo);
        QCOMPARE(m[0].text, QString::fromUtf8("Du er i ferd med å importere nye turneringsdata til din turnering.\n"
                                              "Obs at alle gamle turneringsdata blir slettet!\n"
                                              "Klikk Ja for å bekrefte at du vil importere nye data!\n"
                                              "Klikk Nei dersom du ønsker å avbryte import av nye data!"));
        QCOMPARE(m[1].text, QString::fromUtf8("Import av data fullført!"));
        // The done message uses the Warning icon and has no title.
        QCOMPARE(m[1].icon, MsgIcon::Warning);
        QCOMPARE(m[1].title, QString());

        Database& d = t.d();
        const Rows lag = d.query(QStringLiteral("SELECT * FROM SerieTabell ORDER BY rowid"));
        QCOMPARE(int(lag.size()), 2);
        QCOMPARE(lag[0].text(u"Lag"), QStringLiteral("O'Neill"));
        QCOMPARE(lag[0].text(u"Lag2"), QStringLiteral("Klubb A"));
        QCOMPARE(lag[0].toInt(u"Pulje"), 2);
        QCOMPARE(lag[0].toInt(u"Nr"), 1);
        // Games, wins, draws, losses and points all start again at 0 in the copied teams.
        for (const char16_t* f : {u"Kamper", u"Seire", u"Uavgjort", u"Tap", u"HPoeng", u"BPoeng", u"Poeng"})
            QCOMPARE(lag[0].value(f).toInt(), 0);
        // The sort and tie-break fields are left NULL, although the source has them set.
        for (const char16_t* f : {u"Sortering1", u"Sortering2", u"TB_S", u"TB_T"})
            QVERIFY(lag[0].isNull(f));
        QCOMPARE(lag[1].text(u"Lag"), QString::fromUtf8("Åsane"));
        // The source's second team has no club, so Lag2 stays NULL.
        QVERIFY(lag[1].isNull(u"Lag2"));

        const Row p = d.one(QStringLiteral("SELECT * FROM PuljeData WHERE PuljeNr=2"));
        QCOMPARE(p.text(u"Klasse"), QStringLiteral("Senior"));
        QCOMPARE(p.text(u"TypeSpill"), QStringLiteral("BOCCIA"));
        QCOMPARE(p.text(u"Opsjon"), QStringLiteral("Individuelt"));
        QCOMPARE(p.text(u"Baner1"), QStringLiteral("B1"));
        QCOMPARE(p.text(u"Baner2"), QStringLiteral("B2"));
        // NStartTid1 and Tie_Break keep the target's values; only Klasse through Baner2 come from
        // the source.
        QCOMPARE(p.text(u"NStartTid1"), QStringLiteral("08:00")); // other fields stay
        QCOMPARE(p.toInt(u"Tie_Break"), 0);
        // PuljeData still holds 99 rows: the import updates pools and never adds or removes one.
        QCOMPARE(d.scalar(QStringLiteral("SELECT count(*) FROM PuljeData")).toInt(), 99);

        const Row dt = d.one(QStringLiteral("SELECT * FROM Deltakere"));
        // Deltakere's row has exactly three values, pool, team and participant, all copied.
        QCOMPARE(dt.values(), (QVariantList{2, QStringLiteral("O'Neill"), QStringLiteral("Kari")}));
        const Row ko = d.one(QStringLiteral("SELECT * FROM KampOppsett"));
        QCOMPARE(ko.toInt(u"PuljeNr"), 2);
        QCOMPARE(ko.text(u"BaneNavn1"), QStringLiteral("Bane 1"));
        QCOMPARE(ko.text(u"HLag"), QStringLiteral("O'Neill"));
        QCOMPARE(ko.toInt(u"BaneNr"), 3);
        QCOMPARE(ko.text(u"KampTid"), QStringLiteral("10:15"));
        QCOMPARE(ko.toInt(u"Dag"), 1);
        QCOMPARE(ko.text(u"DommerNavn"), QStringLiteral("Per"));
        // PrintOrder is not copied, so it stays NULL.
        QVERIFY(ko.isNull(u"PrintOrder"));
        const Row rk = d.one(QStringLiteral("SELECT * FROM Ranking"));
        QCOMPARE(rk.toInt(u"Nr"), 1);
        QCOMPARE(rk.toInt(u"Rank_Nr"), 3);
        QCOMPARE(rk.text(u"Fornavn"), QStringLiteral("Kari"));
        QCOMPARE(rk.text(u"Etternavn"), QStringLiteral("Nordmann"));
        QCOMPARE(rk.text(u"Klubb"), QStringLiteral("Klubb A"));
        QCOMPARE(rk.toInt(u"KlasseNr"), 4);
        QCOMPARE(rk.text(u"Klasse_Navn"), QStringLiteral("Klasse 2"));
        QCOMPARE(rk.text(u"Klasse_Type"), QStringLiteral("SENIOR"));
        QCOMPARE(rk.toInt(u"Opt1"), -1);
        QCOMPARE(rk.toInt(u"Opt2"), 0);
        QCOMPARE(rk.toInt(u"Pulje1"), 2);

        // Baner and Resultater are emptied even though the source has no rows for them.
        for (const char* tom : {"Baner", "Resultater"})
            QCOMPARE(d.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(tom))).toInt(), 0);
        // SETResultat and Dommere keep their row, and Versjon stays a single row with the source's
        // Puljer and the target's name.
        QCOMPARE(d.scalar(QStringLiteral("SELECT count(*) FROM SETResultat")).toInt(), 1);
        QCOMPARE(d.scalar(QStringLiteral("SELECT count(*) FROM Dommere")).toInt(), 1);
        QCOMPARE(d.scalar(QStringLiteral("SELECT count(*) FROM Versjon")).toInt(), 1);
        const Row v = d.one(QStringLiteral("SELECT * FROM Versjon"));
        QCOMPARE(v.toInt(u"Puljer"), 5);
        QCOMPARE(v.text(u"TurneringsNavn"), QStringLiteral("Mal"));
        // The state is not refreshed until the tournament is opened again.
        QCOMPARE(t.mal.state.AntallPuljer, 2);
    }

    void aSourceWithoutClubsStillImports()
    {
        ToTurneringer t;
        // The source loses the club column and the second court column; the import must still
        // finish and leave those fields empty or unchanged.
        t.k().exec(QStringLiteral("ALTER TABLE SerieTabell DROP COLUMN Lag2"));
        t.k().exec(QStringLiteral("ALTER TABLE PuljeData DROP COLUMN Baner2"));
        // With Sprak set to English the done message is the English text.
        t.mal.state.Sprak = QStringLiteral("English");
        t.mal.messages.answer(MsgAnswer::Yes);
        QCOMPARE(Importer_Data_AnnenDB(t.mal.state, t.mal.messages), ImportUtfall::Ferdig);
        QCOMPARE(t.mal.messages.last().text, QStringLiteral("Import of data complete!"));
        QVERIFY(t.d().one(QStringLiteral("SELECT * FROM SerieTabell")).isNull(u"Lag2"));
        QCOMPARE(t.d().scalar(QStringLiteral("SELECT Baner1 FROM PuljeData WHERE PuljeNr=2")).toString(),
                 QStringLiteral("B1"));
    }

    // Whatever goes wrong, the tournament stays exactly as it was and "fullført" is not shown.
    void failedImportsChangeNothing_data()
    {
        QTest::addColumn<QString>("slag");
        QTest::addColumn<QString>("sprak");
        QTest::addColumn<QStringList>("tekster");
        // The Norwegian failure text; rows in other languages that fail during the import get the
        // English text.
        const QString feil = QStringLiteral("Mislykket import av data\nFunksjonen ble helt eller delvis avbrutt pga feil "
                                            "ved import");
        const QString sporsmal = QString::fromUtf8("Du er i ferd med å importere nye turneringsdata til din turnering.\n"
                                                   "Obs at alle gamle turneringsdata blir slettet!\n"
                                                   "Klikk Ja for å bekrefte at du vil importere nye data!\n"
                                                   "Klikk Nei dersom du ønsker å avbryte import av nye data!");
        // A missing source is reported before the question; any Sprak other than Norsk in these
        // rows, here Dansk, gets the English text.
        QTest::newRow("missing source") << "missing" << "Norsk" << QStringList{QStringLiteral("Finner ingen data \n")};
        QTest::newRow("missing source en") << "missing" << "Dansk"
                                           << QStringList{QStringLiteral("Cannot find any data \n")};
        // Picking the open tournament itself as source is refused before the question.
        QTest::newRow("the open tournament") << "self" << "Norsk"
                                             << QStringList{QString::fromUtf8(
                                                    "Du kan ikke importere data fra turneringen som er åpen!")};
        QTest::newRow("the open tournament en") << "self" << "English"
                                                << QStringList{QStringLiteral(
                                                       "You cannot import data from the open tournament!")};
        // A failed file is named below the message (%1: the folder), with its cause.
        QTest::newRow("no ranking table") << "noranking" << "Norsk" << QStringList{feil};
        // A file that is not a database fails before the question and is named, with %1 standing
        // for the folder.
        QTest::newRow("not a database") << "garbage" << "Norsk"
                                        << QStringList{feil + QString::fromUtf8("\n\nFil: %1/Tull.bcd\nÅrsak: filen er "
                                                                                "ikke en turneringsfil")};
        // A locked target fails only after the question, and it is the target file Mal.bcd that is
        // named.
        QTest::newRow("tournament in use") << "inuse" << "English"
                                           << QStringList{sporsmal, QStringLiteral("Import of data failed\nThe function was "
                                                                                   "terminated due to an error!\n\n"
                                                                                   "File: %1/Mal.bcd\nCause: the file is "
                                                                                   "in use by another program")};
        QTest::newRow("no ranking table en") << "noranking" << "Svensk"
                                             << QStringList{QStringLiteral("Import of data failed\nThe function was "
                                                                           "terminated due to an error!")};
        // A source that fails SQLite's check is read, never written.
        const QString skadet = feil + QString::fromUtf8("\n\nFil: %1/Kilde.bcd\nÅrsak: filen er skadet\nÅpne en kopi "
                                                        "eller den siste sikkerhetskopien av turneringen.");
        QTest::newRow("truncated source") << "truncated" << "Norsk" << QStringList{skadet};
        QTest::newRow("byte-flipped source") << "flipped" << "Norsk" << QStringList{skadet};
        // A pool the target lacks and a text that is too long are found only after the question
        // has been answered.
        QTest::newRow("pool the tournament lacks") << "pool" << "Norsk" << QStringList{sporsmal, feil};
        QTest::newRow("text too long") << "long" << "Norsk" << QStringList{sporsmal, feil};
        // Answering No cancels the import; for Finnish the English text is used.
        QTest::newRow("answered no") << "no" << "Norsk"
                                     << QStringList{sporsmal, QStringLiteral("Import av data ble kansellert!")};
        QTest::newRow("answered no en") << "no" << "Finnish"
                                        << QStringList{sporsmal, QStringLiteral("Import of data was canceled!")};
    }
    void failedImportsChangeNothing()
    {
        QFETCH(QString, slag);
        QFETCH(QString, sprak);
        QFETCH(QStringList, tekster);
        ToTurneringer t;
        AppState& s = t.mal.state;
        s.Sprak = sprak;
        // Each kind of failure sets its own condition before the snapshot: a missing file, the
        // open tournament itself, a dropped table or an extra pool 120.
        if (slag == QLatin1String("missing"))
            s.Filnavn = QStringLiteral("Borte.bcd");
        else if (slag == QLatin1String("self"))
            s.Filnavn = QStringLiteral("Mal.bcd");
        else if (slag == QLatin1String("noranking"))
            t.k().exec(QStringLiteral("DROP TABLE Ranking"));
        else if (slag == QLatin1String("pool"))
            t.k().exec(QStringLiteral("INSERT INTO PuljeData (PuljeNr, Klasse) VALUES (120, 'X')"));
        // kildeFor keeps the damaged bytes so the test can check afterwards that the source was
        // not written.
        QByteArray kildeFor;
        if (slag == QLatin1String("truncated") || slag == QLatin1String("flipped")) {
            // Connections to the source are closed first, so its file can be rewritten in place.
            t.kilde.reset();
            t.kildeState.tournament.close();
            QFile f(t.mal.path(QStringLiteral("Kilde.bcd")));
            QVERIFY(f.open(QIODevice::ReadWrite));
            kildeFor = f.readAll();
            // The source is cut to half its length plus 100 bytes, or the 16 bytes from offset
            // 4096 are XORed with 0x5a.
            if (slag == QLatin1String("truncated"))
                kildeFor.truncate(kildeFor.size() / 2 + 100);
            else
                for (qsizetype i = 4096; i < 4096 + 16; ++i)
                    kildeFor[i] = char(kildeFor[i] ^ 0x5a);
            // The file is emptied and written again from its start with the damaged bytes.
            f.resize(0);
            f.seek(0);
            f.write(kildeFor);
            f.close();
            s.Filnavn = QStringLiteral("Kilde.bcd");
        } else if (slag == QLatin1String("garbage")) {
            // 2048 bytes of 0x01 under a new name make a file in no known format.
            t.kilde.reset();
            QFile f(t.mal.path(QStringLiteral("Tull.bcd")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(2048, '\x01'));
            s.Filnavn = QStringLiteral("Tull.bcd");
        }
        if (slag == QLatin1String("long")) {
            // The schema refuses such a text in our own files; an older file may still hold it.
            t.k().exec(QStringLiteral("PRAGMA ignore_check_constraints=1"));
            t.k().exec(QStringLiteral("UPDATE Ranking SET Klubb=? WHERE Nr=1"), {QString(51, u'k')});
        }
        // The snapshot comes after every change to the source and before the lock is taken.
        const QStringList for_ = dump(t.d());
        // Another program holds the tournament file for writing.
        std::unique_ptr<Database> annet;
        // A second connection holds the write lock on the target for the length of the import.
        if (slag == QLatin1String("inuse")) {
            annet = Database::open(s.Databasefil);
            annet->exec(QStringLiteral("BEGIN IMMEDIATE"));
        }
        t.mal.messages.answer(slag == QLatin1String("no") ? MsgAnswer::No : MsgAnswer::Yes);
        const ImportUtfall u = Importer_Data_AnnenDB(s, t.mal.messages);
        // The lock is released before the results are compared.
        annet.reset();
        QCOMPARE(u, slag == QLatin1String("no") ? ImportUtfall::Kansellert : ImportUtfall::Feilet);
        // Each expected text has %1 replaced by the folder of the temporary tournament.
        for (QString& tekst : tekster)
            tekst.replace(QStringLiteral("%1"), t.mal.dir.path());
        QCOMPARE(t.mal.messages.texts(), tekster);
        QCOMPARE(dump(t.d()), for_);
        // A damaged source must be byte for byte as it was written, and no rollback journal may be
        // left beside it.
        if (!kildeFor.isEmpty()) {
            QFile f(t.mal.path(QStringLiteral("Kilde.bcd")));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY(f.readAll() == kildeFor);
            QVERIFY(!QFileInfo::exists(f.fileName() + QStringLiteral("-journal")));
        }
    }

    // ---- the sources

    void formatsAreToldByTheirFirstBytes()
    {
        // The format is told from the file's first bytes: SQLite needs its full header string,
        // including version 3 and the closing zero.
        QCOMPARE(filformat(QByteArray("SQLite format 3\0abc", 19)), Filformat::SQLite);
        // The Jet and ACE headers both count as Jet.
        QCOMPARE(filformat(QByteArray("\x00\x01\x00\x00Standard Jet DB\0", 20)), Filformat::Jet);
        QCOMPARE(filformat(QByteArray("\x00\x01\x00\x00Standard ACE DB\0", 20)), Filformat::Jet);
        // A Jet header cut off before the end of its text, an SQLite version 2 header and an empty
        // array are all Ukjent.
        QCOMPARE(filformat(QByteArray("\x00\x01\x00\x00Standard Jet", 16)), Filformat::Ukjent);
        QCOMPARE(filformat(QByteArray("SQLite format 2\0", 16)), Filformat::Ukjent);
        QCOMPARE(filformat(QByteArray()), Filformat::Ukjent);
    }

    void sqliteSourceReadsTablesInOrder()
    {
        kvtest::TempTournament t;
        // Pool 2 is inserted before pool 1, so the test can see that rows come back in the order
        // they were stored.
        t.state.db().exec(QStringLiteral("INSERT INTO Deltakere (Pulje, Lag, Deltaker) VALUES (2, 'B', 'b'), (1, 'A', 'a')"));
        const auto k = apneImportKilde(t.state.Databasefil);
        // Table names are matched without regard to case, in harTabell and in rader.
        QVERIFY(k->harTabell(QStringLiteral("deltakere")));
        QVERIFY(!k->harTabell(QStringLiteral("Finnes_ikke")));
        QVERIFY(k->tabeller().contains(QStringLiteral("SerieTabell")));
        const Rows r = k->rader(QStringLiteral("DELTAKERE"));
        QCOMPARE(int(r.size()), 2);
        // Column names in a row are matched without regard to case as well.
        QCOMPARE(r[0].text(u"lag"), QStringLiteral("B"));
        // An unknown table throws DbException instead of giving an empty list of rows.
        QVERIFY_THROWS_EXCEPTION(DbException, k->rader(QStringLiteral("Finnes_ikke")));
        // A table name with a quote and a second statement in it also throws DbException.
        QVERIFY_THROWS_EXCEPTION(DbException, k->rader(QStringLiteral("x\"; DROP TABLE Versjon; --")));
        // A source that cannot be opened is named in the failure: missing, a
        // folder, and a file of no database format.
        QFile tull(t.path(QStringLiteral("tull.bcd")));
        QVERIFY(tull.open(QIODevice::WriteOnly));
        tull.write("no database at all");
        tull.close();
        // A missing file, a folder and a file in no database format each throw, and e.file() names
        // the path that was given. If nothing is thrown, navngitt stays empty and the comparison
        // fails.
        for (const QString& sti : {t.path(QStringLiteral("borte.bcd")), t.dir.path(), tull.fileName()}) {
            QString navngitt;
            try {
                apneImportKilde(sti);
            } catch (const DbException& e) {
                navngitt = e.file();
            }
            QCOMPARE(navngitt, sti);
        }
    }

    // A small Jet/Access file, shipped by Debian, read generically.
    void jetSourceReadsAnOlderEngineFile()
    {
        QTemporaryDir dir;
        // The package is downloaded into the temporary folder, with one try and 30-second
        // timeouts.
        QProcess apt;
        apt.setWorkingDirectory(dir.path());
        // Offline or behind a dead mirror the download gives up within its own
        // timeouts; the wait bounds it once more, so the test never hangs.
        apt.start(QStringLiteral("apt-get"),
                  {QStringLiteral("-q"), QStringLiteral("-o"), QStringLiteral("Acquire::Retries=0"), QStringLiteral("-o"),
                   QStringLiteral("Acquire::http::Timeout=30"), QStringLiteral("-o"),
                   QStringLiteral("Acquire::https::Timeout=30"), QStringLiteral("download"),
                   QStringLiteral("mrtg-contrib")});
        // If apt-get has not finished within 90 seconds it is killed and the test is skipped, not
        // failed.
        if (!apt.waitForFinished(90000)) {
            apt.kill();
            apt.waitForFinished(5000);
            QSKIP("mrtg-contrib could not be downloaded here");
        }
        // A download that fails, or that leaves no .deb file, also skips the test.
        if (apt.exitStatus() != QProcess::NormalExit || apt.exitCode() != 0)
            QSKIP("mrtg-contrib could not be downloaded here");
        const QStringList debs = QDir(dir.path()).entryList({QStringLiteral("*.deb")});
        if (debs.isEmpty())
            QSKIP("mrtg-contrib could not be downloaded here");
        QProcess dpkg;
        dpkg.setWorkingDirectory(dir.path());
        // The package is unpacked into "x" inside the temporary folder.
        dpkg.start(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), debs.first(), QStringLiteral("x")});
        QVERIFY(dpkg.waitForFinished(60000) && dpkg.exitCode() == 0);
        QString mdb;
        // Monitor.mdb is searched for in every subfolder; the last match found is used.
        for (QDirIterator it(dir.filePath(QStringLiteral("x")), {QStringLiteral("Monitor.mdb")}, QDir::Files,
                             QDirIterator::Subdirectories);
             it.hasNext();)
            mdb = it.next();
        QVERIFY(!mdb.isEmpty());

        // filformatForFil reads the file's header and finds Jet.
        QCOMPARE(filformatForFil(mdb), Filformat::Jet);
        // Without the reader installed, the file is refused as one that cannot be opened.
        settJetLeser({});
        try {
            apneImportKilde(mdb);
            QFAIL("opened without a reader");
        } catch (const DbException& e) {
            QCOMPARE(e.error(), DbError::CannotOpen);
        }
        // Once a reader is installed, the same file opens as a source.
        installerJetLeser();
        const auto k = apneImportKilde(mdb);
        const QStringList tabeller = k->tabeller();
        QVERIFY(!tabeller.isEmpty());
        int rader = 0, tekster = 0;
        // Each table is looked up in upper case and read in lower case, so both calls match names
        // without regard to case.
        for (const QString& t : tabeller) {
            QVERIFY(k->harTabell(t.toUpper()));
            const Rows r = k->rader(t.toLower());
            rader += int(r.size());
            for (const Row& row : r) {
                // Each row has as many column names as values.
                QCOMPARE(row.columns().size(), row.size());
                for (const QVariant& v : row.values())
                    tekster += v.typeId() == QMetaType::QString && !v.toString().isEmpty();
            }
        }
        QVERIFY(rader > 0);
        QVERIFY(tekster > 0);
        // A table the file does not have is not found, and reading it throws DbException.
        QVERIFY(!k->harTabell(QStringLiteral("Dommere")));
        QVERIFY_THROWS_EXCEPTION(DbException, k->rader(QStringLiteral("Dommere")));
    }
};

// The tests run without a GUI application object; the .moc include is there because TestImport
// declares Q_OBJECT inside this .cpp file.
QTEST_GUILESS_MAIN(TestImport)
#include "test_import.moc"
