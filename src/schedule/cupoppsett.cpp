#include "schedule/cupoppsett.h"

#include "database/database.h"
#include "app/schedulestate.h"
#include "schedule/kampliste.h"

#include <map>

namespace kv {

namespace {

// Reads the cup matches `forsteNr` .. `forsteNr + antall - 1` of the cup pool
// into matches 1 to `antall`, then deals the courts and swaps for a return
// setup. The round's rows come in one query; each match takes the first row
// of its number, and a missing number fails when its turn comes.
void lesCupRunde(ScheduleState& s, const Database& db, int cupPulje, int forsteNr, int antall)
{
    std::map<int, Row> rader;
    Rows rows = db.query(QStringLiteral("SELECT Nr, HLag, BLag FROM CupTabell WHERE CupPulje=? AND Nr>=? AND Nr<=? "
                                        "ORDER BY rowid"),
                         {cupPulje, forsteNr, forsteNr + antall - 1});
    for (Row& r : rows)
        rader.try_emplace(r.toInt(u"Nr"), std::move(r));

    for (int k = 1; k <= antall; ++k) {
        const auto it = rader.find(forsteNr + k - 1);
        if (it == rader.end())
            throw DbException(DbError::NoCurrentRecord, QStringLiteral("No current record."));
        const Row& r = it->second;
        KampInfo& kamp = s.Kampliste[k];
        if (r.isNull(u"HLag"))
            throw ScheduleException(ScheduleError::InvalidUseOfNull);
        kamp.HLag = r.text(u"HLag");
        if (r.isNull(u"BLag"))
            throw ScheduleException(ScheduleError::InvalidUseOfNull);
        kamp.BLag = r.text(u"BLag");
    }
    Fordel_Baner(s);
    if (s.Innstillinger.Returoppsett)
        Bytt_Hjemme_Borte(s);
}

} // namespace

void Cupoppsett_16delsfinale(ScheduleState& s, const Database& db, int cupPulje)
{
    lesCupRunde(s, db, cupPulje, 1, 16);
}

void Cupoppsett_8delsfinale(ScheduleState& s, const Database& db, int cupPulje)
{
    lesCupRunde(s, db, cupPulje, 17, 8);
}

void Cupoppsett_Kvartfinale(ScheduleState& s, const Database& db, int cupPulje)
{
    lesCupRunde(s, db, cupPulje, 25, 4);
}

void Cupoppsett_Semifinale(ScheduleState& s, const Database& db, int cupPulje)
{
    lesCupRunde(s, db, cupPulje, 29, 2);
}

void Cupoppsett_Finale(ScheduleState& s, const Database& db, int cupPulje, bool bronsefinale)
{
    lesCupRunde(s, db, cupPulje, bronsefinale ? 32 : 31, 1);
}

} // namespace kv
