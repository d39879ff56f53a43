/*
 * Writes and reads the federation's report file. A new file gets both tables and its rows inside
 * Database::createComplete. An existing file is first checked for every table and field; then its
 * header is rewritten and its rows replaced in one transaction. Fyll_DommerData does the row work
 * on both paths: it reads pool game types and referee names once into lookups, then inserts one
 * row per result. The optional step callback is called at fixed points, so a test can throw
 * between them.
 */
#include "referees/rapportfil.h"

#include "database/database.h"

#include <QHash>

namespace kv {

// Written unchanged into Versjon.KvelmoraID when a file is made and on every rewrite.
const char* const KvelmoraID = "Ver. 7.95.0";

namespace {

// The fields of the two tables in their order. The text of each CREATE TABLE
// is part of the file; it must not change.
const char* const VersjonFelt[] = {"TurneringsDato", "TurneringsSted", "TurneringsNavn", "DatabaseID",
                                   "Status",         "LagetDato",      "KvelmoraID"};
// The names sjekkTabell looks for. The match ignores case, so "dommernr" passes, and extra columns
// in the file are allowed.
const char* const DommerDataFelt[] = {"Dommernr", "Status", "Dommer_ForNavn", "Dommer_EtterNavn",
                                      "Dommer_Lag", "TurneringsDato", "Turneringsnavn", "HLag",
                                      "BLag", "HPoeng", "BPoeng", "Typespill"};

QString lagetDato(const RapportHode& h)
{
    return h.laget.toString(QStringLiteral("yyyy-MM-dd"));
}

// Without a callback, as in every call that keeps the default, this does nothing.
void steg(const RapportSteg& s, const char* navn)
{
    if (s)
        s(navn);
}

template <size_t N>
void sjekkTabell(const Database& db, const char* tabell, const char* const (&felt)[N])
{
    const QString navn = QString::fromLatin1(tabell);
    // The table is checked before its fields and the first missing name throws, so one call
    // reports only one missing name.
    if (!db.hasTable(navn))
        throw DbException(DbError::TableMissing, QStringLiteral("The report file has no table ") + navn);
    const QStringList har = db.columns(navn);
    for (const char* f : felt) {
        if (!har.contains(QString::fromLatin1(f), Qt::CaseInsensitive))
            throw DbException(DbError::FieldMissing,
                              QStringLiteral("The report file's table %1 has no field %2").arg(navn, QLatin1String(f)));
    }
}

} // namespace

void Opprett_Versjon_Rapport(Database& rapport, const RapportHode& hode)
{
    rapport.exec(QStringLiteral("CREATE TABLE Versjon (TurneringsDato TEXT, TurneringsSted TEXT, TurneringsNavn TEXT, "
                                "DatabaseID INTEGER, Status INTEGER, LagetDato TEXT, KvelmoraID TEXT)"));
    // DatabaseID is always written as 1 and Status as 0; later rewrites keep whatever Status the
    // file then has.
    rapport.exec(QStringLiteral("INSERT INTO Versjon (TurneringsDato, TurneringsSted, TurneringsNavn, DatabaseID, "
                                "Status, LagetDato, KvelmoraID) VALUES (?, ?, ?, 1, 0, ?, ?)"),
                 {hode.turneringsDato, hode.turneringsSted, hode.turneringsNavn, lagetDato(hode),
                  QString::fromLatin1(KvelmoraID)});
}

void Opprett_DommerData_Rapport(Database& rapport)
{
    rapport.exec(QStringLiteral("CREATE TABLE DommerData (Dommernr INTEGER, Status INTEGER, Dommer_ForNavn TEXT, "
                                "Dommer_EtterNavn TEXT, Dommer_Lag TEXT, TurneringsDato TEXT, Turneringsnavn TEXT, "
                                "HLag TEXT, BLag TEXT, HPoeng INTEGER, BPoeng INTEGER, Typespill TEXT)"));
}

void Fyll_DommerData(Database& rapport, const Database& turnering, const RapportHode& hode, const RapportSteg& s)
{
    // A pool's type of game and a referee's names come from the first row of
    // that number, read once for all results.
    QHash<qint64, QVariant> typeSpill;
    // The first row wins: with two PuljeData rows for pool 3, the one with the lower rowid gives
    // its TypeSpill. Rows without a number are skipped.
    for (const Row& r : turnering.query(QStringLiteral("SELECT PuljeNr, TypeSpill FROM PuljeData ORDER BY rowid"))) {
        if (!r.isNull(u"PuljeNr") && !typeSpill.contains(r.toLong(u"PuljeNr")))
            typeSpill.insert(r.toLong(u"PuljeNr"), r.value(u"TypeSpill"));
    }
    struct Navn {
        QVariant fornavn, etternavn;
    };
    QHash<qint64, Navn> dommere;
    for (const Row& r :
         turnering.query(QStringLiteral("SELECT DommerNR, Dommer_FNavn, Dommer_ENavn FROM Dommere ORDER BY rowid"))) {
        // The same rule holds for referees: the first row by rowid with a number gives both names.
        if (!r.isNull(u"DommerNR") && !dommere.contains(r.toLong(u"DommerNR")))
            dommere.insert(r.toLong(u"DommerNR"), {r.value(u"Dommer_FNavn"), r.value(u"Dommer_ENavn")});
    }

    const QString sql = QStringLiteral(
        "INSERT INTO DommerData (Dommernr, Status, Dommer_ForNavn, Dommer_EtterNavn, Dommer_Lag, TurneringsDato, "
        "Turneringsnavn, HLag, BLag, HPoeng, BPoeng, Typespill) VALUES (?, 0, ?, ?, NULL, ?, ?, ?, ?, ?, ?, ?)");
    for (const Row& r : turnering.query(
             QStringLiteral("SELECT Pulje, HLag, BLag, HPoeng, BPoeng, Dommer_Nr FROM Resultater ORDER BY rowid"))) {
        const qint64 nr = r.toLong(u"Dommer_Nr");
        // Results whose referee number reads as 0 or below get no row.
        if (nr <= 0)
            continue;
        // Index 0 is the number, 1 and 2 the names, 3 and 4 the header's date and name, and 5 to 9
        // the teams, scores and game type. Any not filled below stay null.
        QVariantList v{nr, QVariant(), QVariant(), hode.turneringsDato, hode.turneringsNavn,
                       QVariant(), QVariant(), QVariant(), QVariant(), QVariant()};
        if (const auto d = dommere.constFind(nr); d != dommere.constEnd()) {
            v[1] = d->fornavn;
            v[2] = d->etternavn;
        }
        // Teams and scores are copied only when the pool has a PuljeData row. A result in pool 7
        // with no such row keeps null teams and scores, even though Resultater holds them.
        if (!r.isNull(u"Pulje")) {
            if (const auto p = typeSpill.constFind(r.toLong(u"Pulje")); p != typeSpill.constEnd()) {
                v[5] = r.value(u"HLag");
                v[6] = r.value(u"BLag");
                v[7] = r.value(u"HPoeng");
                v[8] = r.value(u"BPoeng");
                v[9] = *p;
            }
        }
        rapport.exec(sql, v);
        // Called after the row is inserted, so a test that throws on the nth "rad" stops after n
        // rows.
        steg(s, "rad");
    }
}

void sjekkRapportfil(const Database& rapport)
{
    // Both tables are checked before either write path changes anything.
    sjekkTabell(rapport, "Versjon", VersjonFelt);
    sjekkTabell(rapport, "DommerData", DommerDataFelt);
}

// Every Versjon row is rewritten, since the UPDATE has no WHERE clause. DommerData is then emptied
// so the refill that follows does not add to the old rows.
void Oppdater_Versjon_Rapport(Database& rapport, const RapportHode& hode, const RapportSteg& s)
{
    // The date is written as the caller holds it; Status is the federation's.
    rapport.exec(QStringLiteral("UPDATE Versjon SET DatabaseID=1, LagetDato=?, KvelmoraID=?, TurneringsDato=?, "
                                "TurneringsNavn=?, TurneringsSted=?"),
                 {lagetDato(hode), QString::fromLatin1(KvelmoraID), hode.turneringsDato, hode.turneringsNavn,
                  hode.turneringsSted});
    steg(s, "Versjon");
    rapport.exec(QStringLiteral("DELETE FROM DommerData"));
    steg(s, "DommerData");
}

void skrivNyRapport(const QString& path, const Database& turnering, const RapportHode& hode, const RapportSteg& s)
{
    // The returned connection closes at once.
    Database::createComplete(path, [&](Database& rapport) {
        Opprett_Versjon_Rapport(rapport, hode);
        steg(s, "Versjon");
        Opprett_DommerData_Rapport(rapport);
        steg(s, "DommerData");
        Fyll_DommerData(rapport, turnering, hode, s);
    });
}

void skrivOmRapport(const QString& path, const Database& turnering, const RapportHode& hode, const RapportSteg& s)
{
    const auto rapport = Database::open(path);
    // The check runs before the transaction opens, so a file missing a table or field is refused
    // untouched.
    sjekkRapportfil(*rapport);
    // The header rewrite, the deletion and the refill share one transaction. A throw at any step,
    // including from a step callback, leaves the old header and rows in place.
    rapport->transaction([&] {
        Oppdater_Versjon_Rapport(*rapport, hode, s);
        Fyll_DommerData(*rapport, turnering, hode, s);
    });
}

std::vector<DommerDataRad> lesDommerData(const QString& path)
{
    std::vector<DommerDataRad> out;
    // Opened read-only. Rows come sorted by referee number and, within one number, by rowid, which
    // is the order they were written.
    const auto rapport = Database::open(path, Database::Mode::ReadOnly);
    for (const Row& r : rapport->query(QStringLiteral("SELECT * FROM DommerData ORDER BY Dommernr, rowid"))) {
        DommerDataRad d;
        d.dommernr = r.toInt(u"Dommernr");
        d.forNavn = r.value(u"Dommer_ForNavn");
        d.etterNavn = r.value(u"Dommer_EtterNavn");
        d.hLag = r.value(u"HLag");
        d.bLag = r.value(u"BLag");
        d.hPoeng = r.value(u"HPoeng");
        d.bPoeng = r.value(u"BPoeng");
        d.typespill = r.value(u"Typespill");
        out.push_back(std::move(d));
    }
    return out;
}

} // namespace kv
