/*
 * Creates, fills and opens tournament database files, and turns their failures into message boxes
 * in the interface language. Creation passes Database::createComplete one callback that builds the
 * schema, the pool and cup rows, the ranking classes and the header; if anything throws, the saved
 * header fields are put back in state. Opening checks the file, upgrades it in a transaction and
 * reads its header row before state changes. In both paths state takes the file name and header
 * first, and only then does the tournament replace its database, so subscribers to
 * tournamentReplaced see the new values.
 */
#include "app/tournamentfile.h"

#include "database/database.h"
#include "database/schema.h"
#include "app/appstate.h"
#include "app/errorboundary.h"
#include "app/language.h"
#include "app/messageservice.h"
#include "app/numtext.h"

#include <QDir>

#include <algorithm>
#include <optional>

namespace kv {

namespace {

QString first50(const QString& s)
{
    // Cuts to 50 characters before trimming, so leading blanks count towards the 50, and a
    // trailing blank left by the cut is removed.
    return s.left(50).trimmed();
}

// The fixed text of a message with our file and cause below it: one failure,
// one box.
QString medFilfeil(const QString& fast, const QString& sprak, const QString& path, const DbException& e)
{
    return fast + QStringLiteral("\n\n") + filfeilTekst(sprak, path, e);
}

// The message of a failed creation: for an existing file the fixed text with
// the file and the cause below it; for any other failure the file and the
// cause under the creation's title.
void showCreateError(const QString& sprak, MessageService& msg, const QString& path, const DbException& e)
{
    // Only an existing target file gets the fixed Norwegian text, under a fixed Norwegian title
    // whatever the language; the file and cause below it follow sprak.
    if (e.error() == DbError::DatabaseExists) {
        msg.show(MsgIcon::Warning, QStringLiteral("Konvertere gammelt filformat"),
                 medFilfeil(QString::fromUtf8("Feil ved opprettelse av ny database.\n"
                                              "Database med samme navn finnes fra før.\n"
                                              "Slett denne først og prøv igjen!"),
                            sprak, path, e));
    } else {
        msg.show(MsgIcon::Critical, QStringLiteral("Feil ved opprettelse av ny database"), filfeilTekst(sprak, path, e));
    }
}

void showOpenError(const QString& sprak, MessageService& msg, const QString& path, const DbException& e)
{
    // The box has no title, and its fixed text is Norwegian in every language.
    msg.show(MsgIcon::Warning, QString(),
             medFilfeil(QString::fromUtf8("Feil ved åpning av databasen, den kan f.eks. være skrivebeskyttet!!\n"
                                          "Kontrollér status på database-filen ved hjelp av Explorer/Utforsker"),
                        sprak, path, e));
}

} // namespace

QString filfeilTekst(const QString& sprak, const QString& fil, const DbException& e)
{
    static const LangText mal{"Fil: %1\nÅrsak: %2", "Fil: %1\nÅrsag: %2", "File: %1\nCause: %2",
                              "Fil: %1\nOrsak: %2", "Tiedosto: %1\nSyy: %2"};
    QString grunn = kortArsak(sprak, e.cause());
    // A failure the program cannot name keeps the engine's words beside ours.
    if (e.cause() == DbCause::Unknown && !e.message().isEmpty())
        grunn += QStringLiteral(" (") + e.message() + QLatin1Char(')');
    // The two-argument arg() fills %1 and %2 in one pass, so a path or cause that itself holds
    // "%2" is not substituted again. The path is shown with the platform's separators.
    QString ut = tekst(sprak, mal).arg(QDir::toNativeSeparators(fil), grunn);
    // Only a damaged file gets the extra line that points to a copy or a backup.
    if (e.cause() == DbCause::Damaged) {
        static const LangText rad{"Åpne en kopi eller den siste sikkerhetskopien av turneringen.",
                                  "Åbn en kopi eller den seneste sikkerhedskopi af turneringen.",
                                  "Open a copy or the last backup of the tournament.",
                                  "Öppna en kopia eller den senaste säkerhetskopian av turneringen.",
                                  "Avaa turnauksen kopio tai viimeisin varmuuskopio."};
        ut += QLatin1Char('\n') + tekst(sprak, rad);
    }
    return ut;
}

void visFilfeil(const QString& sprak, MessageService& msg, const QString& fil, const DbException& e)
{
    static const LangText tittel{"Turneringsfil", "Turneringsfil", "Tournament file", "Turneringsfil",
                                 "Turnaustiedosto"};
    msg.show(MsgIcon::Warning, tekst(sprak, tittel), filfeilTekst(sprak, fil, e));
}

const std::array<const char*, 16>& puljeTidFelt()
{
    // Sixteen column names in a fixed order: the eight N columns, then the eight R columns, each
    // set listing its four day-1 columns before its four day-2 columns.
    // Lagre_Turnering_Ny_Database binds a pool's tider in this order, so the i-th time goes to the
    // i-th column.
    static const std::array<const char*, 16> f{
        "NStartTid1", "NInterVall1", "NStartPause1", "NPause1", "NStartTid2", "NInterVall2", "NStartPause2", "NPause2",
        "RStartTid1", "RInterVall1", "RStartPause1", "RPause1", "RStartTid2", "RInterVall2", "RStartPause2", "RPause2"};
    return f;
}

void Fyll_CupTabell_Rader(Database& db, int antallCupPuljer)
{
    // The delete and all inserts run inside one transaction. Each cup pool gets rows 1 to 32 with
    // empty teams and zero points, so 2 cup pools give 64 rows; a count of zero or less leaves the
    // table empty.
    db.transaction([&] {
        db.exec(QStringLiteral("DELETE FROM CupTabell"));
        const QString sql = QStringLiteral(
            "INSERT INTO CupTabell (Nr, HLag, BLag, HPoeng, BPoeng, XFinale, CupPulje) VALUES (?, '', '', 0, 0, 0, ?)");
        for (int p = 1; p <= antallCupPuljer; ++p) {
            for (int nr = 1; nr <= 32; ++nr)
                db.exec(sql, {nr, p});
        }
    });
}

void Opprett_Rankingklasser(Database& db)
{
    // 29 is the size of the list written below: 10 Boccia SENIOR, 10 Boccia JUNIOR, 4 Curling
    // HERRER, 4 Curling DAMER and 1 Curling JUNIOR class. Any other count, higher or lower,
    // deletes every row and writes the list again.
    if (db.scalar(QStringLiteral("SELECT count(*) FROM Ranking_KlData")).toInt() == 29)
        return;
    static const char* const boccia[] = {"Klasse 1 (BC1)", "Klasse 1 (BC2)", "Klasse 1 Renne (BC3)",
                                         "Klasse 1 (BC4)", "Klasse 2",       "Klasse 3",
                                         "Klasse 3 S",     "Klasse 4",       "Klasse 5",
                                         "Klasse Åpen"};
    static const char* const curling[] = {"Klasse 1", "Klasse 2", "Klasse 3", "Klasse Åpen"};
    struct K {
        const char* typeSpill;
        const char* klasseType;
        const char* navn;
    };
    std::vector<K> klasser;
    for (const char* n : boccia)
        klasser.push_back({"BOCCIA", "SENIOR", n});
    for (const char* n : boccia)
        klasser.push_back({"BOCCIA", "JUNIOR", n});
    for (const char* n : curling)
        klasser.push_back({"CURLING", "HERRER", n});
    for (const char* n : curling)
        klasser.push_back({"CURLING", "DAMER", n});
    klasser.push_back({"CURLING", "JUNIOR", "Klasse Junior"});

    db.transaction([&] {
        db.exec(QStringLiteral("DELETE FROM Ranking_KlData"));
        const QString sql = QStringLiteral("INSERT INTO Ranking_KlData (KlasseNr, TypeSpill, KlasseType, KlasseNavn, "
                                           "SpillOpsjon, TieBreak) VALUES (?, ?, ?, ?, '', 0)");
        // KlasseNr follows the list order: Boccia SENIOR is 1 to 10, JUNIOR 11 to 20, Curling
        // HERRER 21 to 24, DAMER 25 to 28, and the Curling junior class 29.
        int nr = 1;
        for (const K& k : klasser)
            db.exec(sql, {nr++, QString::fromUtf8(k.typeSpill), QString::fromUtf8(k.klasseType),
                          QString::fromUtf8(k.navn)});
    });
}

void Lagre_Turnering_Ny_Database(AppState& state, Database& db, const NewDatabaseContent& content)
{
    db.transaction([&] {
        // A points-for-a-win value other than 2 or 3 is stored as 2.
        const int toTre = (content.toTrePoeng == 2 || content.toTrePoeng == 3) ? content.toTrePoeng : 2;
        // Date, name and place are cut to 50 characters; LagetDato is today's date in the short
        // dd-MM-yyyy form.
        const QVariantList header{first50(state.TurneringDato), first50(state.TurneringNavn),
                                  first50(state.TurneringSted), CurrentDatabaseId, kortDato(state.today()), toTre};
        // An empty table gets one row; otherwise only the first row by rowid is updated, the same
        // row forsteVersjon reads.
        if (db.scalar(QStringLiteral("SELECT count(*) FROM Versjon")).toInt() == 0) {
            db.exec(QStringLiteral("INSERT INTO Versjon (TurneringsDato, TurneringsNavn, TurneringSted, DatabaseID, "
                                   "LagetDato, ToTrePoeng) VALUES (?, ?, ?, ?, ?, ?)"),
                    header);
        } else {
            db.exec(QStringLiteral("UPDATE Versjon SET TurneringsDato=?, TurneringsNavn=?, TurneringSted=?, "
                                   "DatabaseID=?, LagetDato=?, ToTrePoeng=? "
                                   "WHERE rowid=(SELECT min(rowid) FROM Versjon)"),
                    header);
        }
        // This UPDATE has no WHERE clause, so every Versjon row takes the pool count. It runs only
        // when content gives one.
        if (content.puljer)
            db.exec(QStringLiteral("UPDATE Versjon SET Puljer=?"), {*content.puljer});

        // Pool rows: edit the row of each pool, add it only when it is missing.
        QString setTimes;
        for (const char* f : puljeTidFelt())
            setTimes += QStringLiteral(", %1=?").arg(QLatin1String(f));
        const QString update = QStringLiteral("UPDATE PuljeData SET Klasse=?, TypeSpill=?, Baner1=?, Baner2=?")
                               + setTimes + QStringLiteral(" WHERE PuljeNr=?");
        // Inserts a bare row only when the pool has none, so an existing row keeps its other
        // columns. The UPDATE then binds class, type, the two court fields, each entry of p.tider
        // in puljeTidFelt order, and the pool number last.
        auto writePool = [&](const NewDatabaseContent::Pool& p) {
            if (db.scalar(QStringLiteral("SELECT count(*) FROM PuljeData WHERE PuljeNr=?"), {p.puljeNr}).toInt() == 0)
                db.exec(QStringLiteral("INSERT INTO PuljeData (PuljeNr) VALUES (?)"), {p.puljeNr});
            QVariantList v{p.klasse, p.typeSpill, p.baner1, p.baner2};
            for (const QString& t : p.tider)
                v.append(t);
            v.append(p.puljeNr);
            db.exec(update, v);
        };
        // Every pool from 1 to AntallPuljer is written; a pool that content does not list gets a
        // default Pool with only its number set. Pools in content outside that range are not
        // written.
        for (int p = 1; p <= state.AntallPuljer; ++p) {
            auto it = std::find_if(content.pools.begin(), content.pools.end(),
                                   [p](const NewDatabaseContent::Pool& x) { return x.puljeNr == p; });
            if (it != content.pools.end()) {
                writePool(*it);
            } else {
                NewDatabaseContent::Pool blank;
                blank.puljeNr = p;
                writePool(blank);
            }
        }

        // Teams and results are added as new rows; nothing here removes rows already in those
        // tables.
        for (const auto& t : content.teams) {
            db.exec(QStringLiteral("INSERT INTO SerieTabell (Pulje, Nr, Lag, Kamper, Seire, Uavgjort, Tap, HPoeng, "
                                   "BPoeng, Poeng) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {t.pulje, t.nr, t.lag, t.kamper, t.seire, t.uavgjort, t.tap, t.hPoeng, t.bPoeng, t.poeng});
        }
        for (const auto& r : content.results) {
            db.exec(QStringLiteral("INSERT INTO Resultater (Nr, Pulje, HLag, BLag, HPoeng, BPoeng) "
                                   "VALUES (?, ?, ?, ?, ?, ?)"),
                    {r.nr, r.pulje, r.hLag, r.bLag, r.hPoeng, r.bPoeng});
        }
    });
    // This is set only after the transaction returns, so a throw from it leaves AktivPulje as it
    // was.
    state.AktivPulje = 1;
}

CreateResult Opprett_Ny_Database(AppState& state, MessageService& msg, const QString& path,
                                 const NewDatabaseContent* content)
{
    // A brand-new tournament keeps the points for a win the configuration shows
    // (three unless changed), rather than falling back to two.
    NewDatabaseContent fresh;
    // If SeierPoeng is neither 2 nor 3, the header write still stores 2.
    fresh.toTrePoeng = state.SeierPoeng;
    // A failed creation leaves the tournament that is open with its own header.
    const QString navn = state.TurneringNavn, dato = state.TurneringDato, sted = state.TurneringSted;
    const int aktivPulje = state.AktivPulje;
    auto tilbake = [&] {
        state.TurneringNavn = navn;
        state.TurneringDato = dato;
        state.TurneringSted = sted;
        state.AktivPulje = aktivPulje;
    };
    // Without content, the header is a fixed name, today's date in the long form and no place, and
    // these values are what gets written.
    if (!content) {
        state.TurneringNavn = QStringLiteral("Kvelmora");
        state.TurneringDato = langDato(state.today());
        state.TurneringSted.clear();
    }
    std::unique_ptr<Database> db;
    try {
        db = Database::createComplete(path, [&](Database& ny) {
            createSchema(ny);
            const QString pool = QStringLiteral("INSERT INTO PuljeData (PuljeNr) VALUES (?)");
            // AntallPuljerader pool rows are made here whatever AntallPuljer is; the later write
            // adds any pool above that count.
            for (int p = 1; p <= AntallPuljerader; ++p)
                ny.exec(pool, {p});
            const QString cupPool = QStringLiteral("INSERT INTO CupPuljeData (PuljeNr) VALUES (?)");
            for (int p = 1; p <= state.AntallCupPuljer; ++p)
                ny.exec(cupPool, {p});
            Fyll_CupTabell_Rader(ny, state.AntallCupPuljer);
            // A new tournament is open at once, without being opened: it gets
            // its ranking classes here, as every opened tournament does.
            Opprett_Rankingklasser(ny);
            Lagre_Turnering_Ny_Database(state, ny, content ? *content : fresh);
        });
    } catch (const DbException& e) {
        tilbake();
        showCreateError(state.Sprak, msg, path, e);
        // DatabaseExists maps to Exists and every other failure to Failed. In both cases the
        // header and active pool are put back in state, and no database changes hands.
        return e.error() == DbError::DatabaseExists ? CreateResult::Exists : CreateResult::Failed;
    }
    // Set before replace(), which emits tournamentReplaced, so listeners see the new file and
    // pool.
    state.Databasefil = path;
    state.AktivPulje = 1;
    state.tournament.replace(std::move(db));
    return CreateResult::Created;
}

namespace {

void lesVersjonRad(AppState& state, const Row& row)
{
    state.TurneringNavn = row.text(u"TurneringsNavn");
    state.TurneringDato = row.text(u"TurneringsDato");
    state.TurneringSted = row.text(u"TurneringSted");
    state.AntallPuljer = row.toInt(u"Puljer");
    if (!row.isNull(u"Deltakere"))
        state.AntallDeltakere = row.toInt(u"Deltakere");
    const int toTre = row.toInt(u"ToTrePoeng");
    // Here a value other than 2 or 3 reads as 3, whereas the header write stores 2. Boccia and
    // Curling always get 3; the other sports follow SeierPoeng.
    state.SeierPoeng = (toTre == 2 || toTre == 3) ? toTre : 3;
    state.SeierPoengBoccia = 3;
    state.SeierPoengCurling = 3;
    state.SeierPoengFotball = state.SeierPoeng;
    state.SeierPoengHandball = state.SeierPoeng;
    state.SeierPoengVolleyball = state.SeierPoeng;
    state.SeierPoengIshockey = state.SeierPoeng;
    // Mellomspill is active only when ADDR3, trimmed, equals MellomSpill without regard to case.
    state.MellomspillAktiv = row.text(u"ADDR3").trimmed().compare(QLatin1String("MellomSpill"), Qt::CaseInsensitive) == 0;
}

std::optional<Row> forsteVersjon(const Database& db)
{
    // An empty table gives no row, and the callers then leave the header in state as it was.
    return db.first(QStringLiteral("SELECT * FROM Versjon ORDER BY rowid LIMIT 1"));
}

} // namespace

void lesVersjon(AppState& state)
{
    if (const auto row = forsteVersjon(state.db()))
        lesVersjonRad(state, *row);
}

bool Apne_Database(AppState& state, MessageService& msg, const QString& path)
{
    std::unique_ptr<Database> db;
    std::optional<Row> versjon;
    try {
        db = Database::open(path);
        // A damaged file is refused before anything (an upgrade above all) is
        // written to it: it stays as it was for whoever rescues it.
        db->quickCheck();
        // Another program's file is refused before anything is written to it.
        if (!isTournamentFile(*db))
            throw DbException(DbError::CannotOpen, QStringLiteral("Not a tournament database"), DbCause::NotADatabase);
        db->transaction([&] {
            const bool changed = upgradeSchema(*db);
            const QVariant id = db->scalar(QStringLiteral("SELECT DatabaseID FROM Versjon ORDER BY rowid LIMIT 1"));
            // DatabaseID is raised to CurrentDatabaseId when the schema changed or the id is
            // missing or lower; a higher id is left alone. The UPDATE has no WHERE clause, so
            // every Versjon row takes the new id.
            if (changed || id.isNull() || id.toInt() < CurrentDatabaseId)
                db->exec(QStringLiteral("UPDATE Versjon SET DatabaseID=?"), {CurrentDatabaseId});
        });
        // Read before anything changes hands, so that a file that fails here
        // leaves the open tournament as it was.
        versjon = forsteVersjon(*db);
    } catch (const DbException& e) {
        // The local db is destroyed when the function returns, and state and the open tournament
        // are left untouched.
        showOpenError(state.Sprak, msg, path, e);
        return false;
    }
    state.Databasefil = path;
    // If the Versjon table has no rows, the header fields keep the values of the tournament that
    // was open before.
    if (versjon)
        lesVersjonRad(state, *versjon);
    state.tournament.replace(std::move(db));
    return true;
}

} // namespace kv
