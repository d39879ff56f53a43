/*
 * Builds a test tournament's contents through chained calls on one TempTournament. Pool, team,
 * participant and result steps run inside iPulje, which makes the named pool current in the shared
 * AppState, reloads that pool's settings, runs the step and then puts back the previous pool and
 * its settings. Results pass through registrer, which calls the program's own result registration
 * with the tournament's message recorder and turns a refusal into an exception. Referees and
 * schedule rows are written straight into their tables with positional parameters, and each
 * schedule call writes all of its rows in one transaction.
 */
#include "support/bygger.h"

#include "entry/lag.h"
#include "shell/pulje.h"
#include "standings/resultatinnlegging.h"

#include <stdexcept>

namespace kvtest {

namespace {

// Maps 0 to a null QVariant, so a schedule number left at its default is stored as no value:
// printOrder 0 is written as NULL, while 3 stays 3.
QVariant tall(int v)
{
    return v == 0 ? QVariant() : QVariant(v);
}

// The "test tournament: " prefix marks the exception as a builder step that was refused, so the
// failing test reports the step and its reason.
[[noreturn]] void avvist(const QString& hva)
{
    throw std::runtime_error(("test tournament: " + hva).toStdString());
}

} // namespace

// Every step that depends on the pool's settings goes through here, so the program code it calls
// sees the same current pool and settings as the pool's own window would.
template <class F>
void Bygger::iPulje(int pulje, F&& f)
{
    kv::AppState& s = m_t.state;
    // The previous pool is kept so it can be restored; the settings are reread after every change
    // of AktivPulje so they always belong to the pool that is current.
    const int forrige = s.AktivPulje;
    s.AktivPulje = pulje;
    kv::lesPuljeInnstillinger(s);
    try {
        f(s);
    } catch (...) {
        // On any exception the previous pool and its settings are restored before rethrowing, so a
        // refused step leaves the state as it found it.
        s.AktivPulje = forrige;
        kv::lesPuljeInnstillinger(s);
        throw;
    }
    s.AktivPulje = forrige;
    kv::lesPuljeInnstillinger(s);
}

Bygger& Bygger::pulje(int pulje, const kv::PuljeValg& valg)
{
    // The pool number is passed explicitly as well as being made current for the call.
    iPulje(pulje, [&](kv::AppState& s) { kv::lagrePuljeOpsjoner(s, s.db(), pulje, valg); });
    return *this;
}

Bygger& Bygger::lag(int pulje, const QStringList& navn)
{
    // Each name becomes a player with no club, in list order, so the numbering follows the list;
    // the first refused name throws and the names after it are not added.
    for (const QString& n : navn)
        spiller(pulje, n, {});
    return *this;
}

Bygger& Bygger::spiller(int pulje, const QString& navn, const QString& klubb)
{
    iPulje(pulje, [&](kv::AppState& s) {
        // Any answer other than Lagt is treated as a refusal and throws, naming the team and the
        // pool.
        if (kv::leggTilLag(s, s.db(), navn, klubb) != kv::LagSvar::Lagt)
            avvist(QStringLiteral("team \"%1\" refused in pool %2").arg(navn).arg(pulje));
    });
    return *this;
}

Bygger& Bygger::deltakere(int pulje, const QString& lag, const QStringList& navn)
{
    iPulje(pulje, [&](kv::AppState& s) {
        for (const QString& n : navn)
            if (kv::leggTilDeltaker(s, s.db(), lag, n) != kv::DeltakerSvar::Lagt)
                avvist(QStringLiteral("participant \"%1\" of \"%2\" refused in pool %3").arg(n, lag).arg(pulje));
    });
    return *this;
}

Bygger& Bygger::resultat(int pulje, const QString& hLag, const QString& bLag, int hPoeng, int bPoeng, TieBreak tb,
                         int dommer)
{
    // Converts to the text fields that the result window holds. TieBreak sets at most one of the
    // two flags, and a referee of 0 becomes an empty string; resultat(1, "Alfa", "Beta", 5, 3)
    // gives "5", "3", false, false and no referee.
    return resultat(pulje, kv::Kampresultat{hLag, bLag, QString::number(hPoeng), QString::number(bPoeng),
                                            tb == TieBreak::Hjemme, tb == TieBreak::Borte,
                                            dommer == 0 ? QString() : QString::number(dommer)});
}

Bygger& Bygger::resultat(int pulje, const kv::Kampresultat& k)
{
    // A plain result has no set row, so it passes an empty SettResultat.
    iPulje(pulje, [&](kv::AppState& s) { registrer(s, pulje, k, {}); });
    return *this;
}

Bygger& Bygger::settResultat(int pulje, const kv::SettResultat& sett, int dommer)
{
    iPulje(pulje, [&](kv::AppState& s) {
        // The sets are counted first; any counting error throws before the shared result state is
        // touched.
        const kv::SettTelling t = kv::tellSett(sett);
        if (t.feil != kv::SettTelling::Feil::Ingen)
            avvist(QStringLiteral("sets of %1-%2 not counted in pool %3").arg(sett.hLag, sett.bLag).arg(pulje));
        // The set count and the next match number are placed on the shared result state only for
        // the registration, then cleared, so later calls start with no set count and match number
        // 0.
        s.resultat.AntallSett = QString::number(t.antall);
        s.resultat.AktivKampNr = kv::nesteKampNr(s);
        // The sets won become the score: sets of 25-20, 18-25 and 15-10 give a 2-1 match.
        const kv::Kampresultat k{sett.hLag, sett.bLag, QString::number(t.hjemme), QString::number(t.borte), false,
                                 false, dommer == 0 ? QString() : QString::number(dommer)};
        registrer(s, pulje, k, sett);
        s.resultat.AntallSett.clear();
        s.resultat.AktivKampNr = 0;
    });
    return *this;
}

void Bygger::registrer(kv::AppState& s, int pulje, const kv::Kampresultat& k, const kv::SettResultat& sett)
{
    // Only a message added by this registration is used as the reason; if none was shown, the
    // reason is left empty.
    const size_t meldinger = m_t.messages.shown.size();
    if (!kv::registrerResultat(s, m_t.messages, k, sett)) {
        const QString grunn = m_t.messages.shown.size() > meldinger ? m_t.messages.shown.back().text : QString();
        avvist(QStringLiteral("result %1-%2 refused in pool %3: %4").arg(k.hLag, k.bLag).arg(pulje).arg(grunn));
    }
}

Bygger& Bygger::dommer(const Dommer& d)
{
    // Dommer_Kamper always starts at 0. The bound values follow the placeholder order (curling
    // before boccia), which differs from the order of the struct's fields.
    m_t.state.db().exec(QStringLiteral("INSERT INTO Dommere (DommerNR, Dommer_FNavn, Dommer_ENavn, Dommer_Lag, "
                                       "Dommer_Kamper, Dommer_Curling, Dommer_Boccia, Dommer_Fotball, "
                                       "Dommer_Handball) VALUES (?, ?, ?, ?, 0, ?, ?, ?, ?)"),
                        {d.nr, d.fornavn, d.etternavn, d.lag, d.curling, d.boccia, d.fotball, d.handball});
    return *this;
}

Bygger& Bygger::kampoppsett(int pulje, const QList<Kamp>& kamper)
{
    kv::Database& db = m_t.state.db();
    // All rows of the call go in together or none do, because a failing insert inside the
    // transaction is reported as a database error.
    db.transaction([&] {
        for (const Kamp& k : kamper)
            db.exec(QStringLiteral("INSERT INTO KampOppsett (PuljeNr, KampNr, BaneNavn1, HLag, BLag, BaneNr, "
                                   "KampTid, Dag, DommerNavn, PrintOrder) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {pulje, k.nr, k.baneNavn, k.hLag, k.bLag, tall(k.bane), k.tid, tall(k.dag), k.dommer,
                     tall(k.printOrder)});
    });
    return *this;
}

Bygger& Bygger::kampoppsett1(int pulje, const QList<Kamp>& kamper)
{
    kv::Database& db = m_t.state.db();
    db.transaction([&] {
        for (const Kamp& k : kamper)
            db.exec(QStringLiteral("INSERT INTO KampOppsett1 (PuljeNr, KampNr, BaneNavn1, HLag, BLag, BaneNr, "
                                   "KampTid, Dag, DommerNavn, PrintOrder, PrintMarkert, PrintFra, PrintTil) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {pulje, k.nr, k.baneNavn, k.hLag, k.bLag, tall(k.bane), k.tid, tall(k.dag), k.dommer,
                     tall(k.printOrder), k.printMarkert, tall(k.printFra), tall(k.printTil)});
    });
    return *this;
}

Bygger& Bygger::flereBaner(int pulje, const QList<Kamp>& kamper)
{
    kv::Database& db = m_t.state.db();
    db.transaction([&] {
        for (const Kamp& k : kamper)
            db.exec(QStringLiteral("INSERT INTO KampOppsett_FlereBaner (Pulje, BaneNr, BaneNavn, Pos, KampNr, HLag, "
                                   "BLag, KampTid, Status1, Status2, Dag) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {pulje, tall(k.bane), k.baneNavn, tall(k.pos), k.nr, k.hLag, k.bLag, k.tid, k.status1,
                     k.status2, tall(k.dag)});
    });
    return *this;
}

} // namespace kvtest
