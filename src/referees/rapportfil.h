#pragma once

// The tournament report for the federation (".drs"): a small SQLite file with a
// one-row header table Versjon and one row of DommerData per result that names
// a referee. The file has no index and no constraint; a value the report does
// not know is NULL; LagetDato is the day of writing as yyyy-MM-dd.
//
// A new file is built under a temporary name in its folder, in one transaction,
// and renamed into place when complete; an existing file is rewritten in one
// transaction. Either way a failure leaves no new file, or the old one as it
// was. No connection to a report stays open.

#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

namespace kv {

class Database;

// The program's version text that the report carries in Versjon.KvelmoraID.
extern const char* const KvelmoraID;

// The values of the header and of every match row.
struct RapportHode {
    QString turneringsDato;
    QString turneringsSted;
    QString turneringsNavn;
    QDate laget; // LagetDato
};

// One row of DommerData as the printout reads it back.
struct DommerDataRad {
    int dommernr = 0;
    QVariant forNavn, etterNavn;             // null when the referee is not in Dommere
    QVariant hLag, bLag, hPoeng, bPoeng;     // null when the match's pool has no PuljeData row
    QVariant typespill;
};

// Steps a write passes, for tests that make a write fail half-way: "Versjon"
// and "DommerData" after a table is made (a rewrite: "Versjon" after the header
// is rewritten, "DommerData" after the old rows are gone), "rad" after each row.
using RapportSteg = std::function<void(const char* steg)>;

// Makes table Versjon with its one row (Status 0) in an empty report database.
void Opprett_Versjon_Rapport(Database& rapport, const RapportHode& hode);
// Makes table DommerData, without rows.
void Opprett_DommerData_Rapport(Database& rapport);
// Adds one row per result of the tournament whose referee number is above 0,
// in the order the results were stored: the referee's names when he is in
// Dommere, the teams, scores and type of game when the pool has a PuljeData row.
void Fyll_DommerData(Database& rapport, const Database& turnering, const RapportHode& hode,
                     const RapportSteg& steg = {});
// Refuses (DbException: TableMissing or FieldMissing) a report file that lacks
// one of the tables or fields, before anything is changed.
void sjekkRapportfil(const Database& rapport);
// Rewrites the header (Status is kept) and deletes every match row.
void Oppdater_Versjon_Rapport(Database& rapport, const RapportHode& hode, const RapportSteg& steg = {});

// A new report file at path: DatabaseExists when one is there, FolderMissing
// when the folder is missing. Throws DbException; nothing is left at path then.
void skrivNyRapport(const QString& path, const Database& turnering, const RapportHode& hode,
                    const RapportSteg& steg = {});
// The existing report file at path rewritten with the tournament's rows now.
// Throws DbException; the file is unchanged then.
void skrivOmRapport(const QString& path, const Database& turnering, const RapportHode& hode,
                    const RapportSteg& steg = {});

// The match rows of the report file at path, by referee number, rows of one
// referee in the order written. Throws DbException.
std::vector<DommerDataRad> lesDommerData(const QString& path);

} // namespace kv
