/*
 * Moves players or teams of a class into the selection list and back, and builds the rows of both
 * grids. A move inserts a list row under Utvalgsklasse and sets Opt2 on the player's own row
 * through merk. Taking back deletes the list row and clears that mark, so the class grid built by
 * umarkerteRader leaves out exactly the players that stand in the list. Flytt_Til_Utvalg,
 * flyttAlle and taTilbake each run in one transaction. flytt runs none of its own, so that
 * flyttAlle can chain several moves inside a single one.
 */
#include "ranking/utvalg.h"

#include "app/messageservice.h"
#include "database/database.h"
#include "ranking/klasser.h"

#include <cmath>

namespace kv {

namespace {

// A number field as grid text: NULL gives the empty text, any other value its integer.
QString tall(const Row& r, QStringView felt)
{
    return r.isNull(felt) ? QString() : QString::number(r.toInt(felt));
}

// Like tall, but zero and negative values also give the empty text, so a rank or draw number of 0
// leaves its class-grid cell blank.
QString positivt(const Row& r, QStringView felt)
{
    return !r.isNull(felt) && r.toInt(felt) > 0 ? QString::number(r.toInt(felt)) : QString();
}

// A number cell: an empty cell is no value.
QVariant tallverdi(const QString& celle)
{
    // A cell of only whitespace becomes NULL, so the insert stores no value rather than 0; other
    // cells go through lesNummer.
    return celle.trimmed().isEmpty() ? QVariant() : QVariant(int(lesNummer(celle)));
}

// The own row and the list row are found by number and both name parts; a name
// part that was never written reads as the empty text, as the grid shows it.
const QString Navnevilkar = QStringLiteral(
    " AND Nr=? AND IFNULL(ForNavn,'')=? COLLATE NORSK AND IFNULL(EtterNavn,'')=? COLLATE NORSK");

// Only one row changes: the first by rowid of the class that matches the number and both names. If
// a class holds two identical rows, a move marks just one of them.
void merk(Database& db, int klasseNr, const Gridrad& rad, bool flyttet)
{
    db.exec(QStringLiteral("UPDATE Ranking SET Opt2=? WHERE rowid=(SELECT rowid FROM Ranking WHERE KlasseNr=?")
                + Navnevilkar + QStringLiteral(" ORDER BY rowid LIMIT 1)"),
            {flyttet, klasseNr, int(lesNummer(rad[0])), rad[1], rad[2]});
}

// One move without its transaction; false after the refusal.
bool flytt(Database& db, MessageService& msg, int klasseNr, const Gridrad& rad)
{
    // A grid row with an empty number cell is refused without any message.
    if (rad[0].trimmed().isEmpty())
        return false;
    const int nr = int(lesNummer(rad[0]));
    // The refusal looks at the number alone. Two players of one number, even with different names,
    // can never both stand in the list.
    if (db.first(QStringLiteral("SELECT 1 FROM Ranking WHERE KlasseNr=? AND Nr=?"), {Utvalgsklasse, nr})) {
        msg.show(MsgIcon::Information, QStringLiteral("Flytte Spillere"),
                 QStringLiteral("Den angitte spiller/lag er allerede flyttet!"));
        return false;
    }
    // The list row starts with Opt1 and Opt2 at 0. Empty rank and draw cells are stored as NULL
    // through tallverdi.
    db.exec(QStringLiteral("INSERT INTO Ranking (Nr, ForNavn, EtterNavn, Klubb, Rank_Nr, Trukket, KlasseNr, Opt1, "
                           "Opt2) VALUES (?, ?, ?, ?, ?, ?, ?, 0, 0)"),
            {nr, rad[1], rad[2], rad[3], tallverdi(rad[4]), tallverdi(rad[5]), Utvalgsklasse});
    // The own row is found by the same number and names that the grid row carried, so the grid
    // text must match the stored names.
    merk(db, klasseNr, rad, true);
    return true;
}

} // namespace

bool Flytt_Til_Utvalg(Database& db, MessageService& msg, int klasseNr, const Gridrad& rad)
{
    // The transaction returns the result of flytt, false after a refusal.
    return db.transaction([&] { return flytt(db, msg, klasseNr, rad); });
}

int flyttAlle(Database& db, MessageService& msg, int klasseNr, const Gridrad& klikket)
{
    return db.transaction([&] {
        int flyttet = 0;
        // A refused clicked row ends everything at once, with 0 moved.
        if (!flytt(db, msg, klasseNr, klikket))
            return flyttet;
        ++flyttet;
        // Each further move takes the player at the head of the rebuilt class grid.
        for (const Gridrad& rad : umarkerteRader(db, klasseNr)) {
            // A refusal ends the loop and keeps the moves made before it. Example: the clicked row
            // and three more, the second of those refused, returns 2.
            if (!flytt(db, msg, klasseNr, rad))
                break;
            ++flyttet;
        }
        return flyttet;
    });
}

std::vector<Gridrad> utvalgRader(const Database& db)
{
    std::vector<Gridrad> out;
    // Ascending number; players of the same number keep the order in which they were moved.
    for (const Row& r : db.query(QStringLiteral("SELECT * FROM Ranking WHERE KlasseNr=? ORDER BY Nr, rowid"),
                                 {Utvalgsklasse}))
        out.push_back({tall(r, u"Nr"), r.text(u"ForNavn"), r.text(u"EtterNavn"), r.text(u"Klubb"),
                       tall(r, u"Rank_Nr"), tall(r, u"Trukket")});
    return out;
}

std::vector<Gridrad> umarkerteRader(const Database& db, int klasseNr)
{
    std::vector<Gridrad> out;
    // IFNULL makes a row that was never marked count as unmarked.
    for (const Row& r : db.query(QStringLiteral("SELECT * FROM Ranking WHERE KlasseNr=? AND IFNULL(Opt2,0)=0 "
                                                "ORDER BY Trukket, Rank_Nr, rowid"),
                                 {klasseNr}))
        out.push_back({tall(r, u"Nr"), r.text(u"ForNavn"), r.text(u"EtterNavn"), r.text(u"Klubb"),
                       positivt(r, u"Rank_Nr"), positivt(r, u"Trukket")});
    return out;
}

void taTilbake(Database& db, int klasseNr, const Gridrad& rad)
{
    db.transaction([&] {
        // Only the first matching list row is deleted. The mark is then cleared on the own row in
        // klasseNr, matched by the same number and names.
        db.exec(QStringLiteral("DELETE FROM Ranking WHERE rowid=(SELECT rowid FROM Ranking WHERE KlasseNr=?")
                    + Navnevilkar + QStringLiteral(" ORDER BY rowid LIMIT 1)"),
                {Utvalgsklasse, int(lesNummer(rad[0])), rad[1], rad[2]});
        merk(db, klasseNr, rad, false);
    });
}

void Nullstill_Utvalg(Database& db)
{
    db.transaction([&] {
        tomUtvalg(db);
        // Clears the marks in every class, not only in the class shown.
        db.exec(QStringLiteral("UPDATE Ranking SET Opt2=0 WHERE Opt2<>0"));
    });
}

void tomUtvalg(Database& db)
{
    // Runs no transaction of its own; Nullstill_Utvalg calls it inside its own.
    db.exec(QStringLiteral("DELETE FROM Ranking WHERE KlasseNr=?"), {Utvalgsklasse});
}

} // namespace kv
