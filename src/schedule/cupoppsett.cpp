#include "schedule/cupoppsett.h"

#include "database/database.h"
#include "schedule/schedulestate.h"

namespace kv {

namespace {

// Reads the cup matches `forsteNr` .. `forsteNr + antall - 1` of the cup pool
// into matches 1 to `antall`, then deals the courts and swaps for a return setup.
void lesCupRunde(ScheduleState& s, const Database& db, int cupPulje, int forsteNr, int antall)
{
    for (int k = 1; k <= antall; ++k) {
        const Row r = db.one(QStringLiteral("SELECT HLag, BLag FROM CupTabell WHERE CupPulje=? AND Nr=? ORDER BY rowid"),
                             {cupPulje, forsteNr + k - 1});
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
