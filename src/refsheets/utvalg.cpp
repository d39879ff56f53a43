/*
 * Turns rows of two schedule tables into the page entries of the referee sheets. The all-courts
 * path refills KampOppsett1 and then queries it in an order picked by the option and the sort
 * flag. The one-court path reads KampOppsett_FlereBaner directly. Both paths map each row through
 * arkrad, naming the column that holds the court name.
 */
#include "refsheets/utvalg.h"

#include "app/schedulestate.h"
#include "database/database.h"
#include "schedule/kampoppsettlagring.h"
#include "schedule/plasseringsgrid.h"

namespace kv {

Arkrad arkrad(const Row& r, QStringView baneFelt)
{
    Arkrad a;
    a.KampNr = r.toInt(u"KampNr");
    // A null Dag keeps the member's default instead of being read as a number.
    if (!r.isNull(u"Dag"))
        a.Dag = r.toInt(u"Dag");
    a.KampTid = r.text(u"KampTid");
    a.HLag = r.text(u"HLag");
    a.BLag = r.text(u"BLag");
    a.BaneNavn = r.text(baneFelt);
    // The empty-slot mark depends only on the home team's text, through erTomRute.
    a.tomRute = erTomRute(a.HLag);
    return a;
}

std::vector<Arkrad> velgAlleBaner(Database& db, const ScheduleState& s, int fra, int til, int opsjon,
                                  bool sorterPaBane)
{
    // The refill must come first, because both branches below read only KampOppsett1.
    Fyll_Kampoppsett1(db, s, fra, til);
    Rows rader;
    if (opsjon == 0) {
        // Only opsjon 0 selects by the print mark; every other value takes the number-range
        // branch, not just 1.
        rader = db.query(QStringLiteral("SELECT * FROM KampOppsett1 WHERE PrintMarkert <> 0 ORDER BY Dag, ")
                         + (sorterPaBane ? QStringLiteral("BaneNr, PrintOrder") : QStringLiteral("PrintOrder"))
                         + QStringLiteral(", rowid"));
    } else {
        rader = db.query(QStringLiteral("SELECT * FROM KampOppsett1 WHERE KampNr >= ? AND KampNr <= ? ORDER BY Dag, ")
                             + (sorterPaBane ? QStringLiteral("BaneNr") : QStringLiteral("KampTid COLLATE NORSK"))
                             + QStringLiteral(", rowid"),
                         {fra, til});
    }
    std::vector<Arkrad> ut;
    ut.reserve(rader.size());
    for (const Row& r : rader)
        ut.push_back(arkrad(r, u"BaneNavn1"));
    return ut;
}

std::vector<Arkrad> velgEnBane(const Database& db, const QString& bane)
{
    const Rows rader = db.query(
        QStringLiteral("SELECT * FROM KampOppsett_FlereBaner WHERE Status2 = 0 AND BaneNavn = ? COLLATE NORSK ORDER BY rowid"),
        {bane});
    std::vector<Arkrad> ut;
    ut.reserve(rader.size());
    for (const Row& r : rader)
        ut.push_back(arkrad(r, u"BaneNavn"));
    return ut;
}

} // namespace kv
