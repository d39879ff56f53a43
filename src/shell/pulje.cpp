/*
 * Loads the current pool's PuljeData row into the state, builds the pool label texts and steps
 * through pools with wrap-around.
 */
#include "shell/pulje.h"

#include "app/appstate.h"
#include "app/numtext.h"

namespace kv {

bool lesPuljeInnstillinger(AppState& state, TommeFelt tomme)
{
    // Returns false and leaves the state untouched when no tournament is open or the row is
    // missing.
    if (!state.tournamentOpen())
        return false;
    const auto row = state.db().first(
        QStringLiteral("SELECT TypeSpill, Klasse, Opsjon, Tie_Break FROM PuljeData WHERE PuljeNr=?"),
        {state.AktivPulje});
    if (!row)
        return false;
    // A null column keeps the setting's previous value.
    if (tomme == TommeFelt::Beholdes) {
        if (!row->isNull(u"TypeSpill"))
            state.AktivTypeSpill = row->text(u"TypeSpill");
        if (!row->isNull(u"Klasse"))
            state.AktivKlasse = row->text(u"Klasse");
        if (!row->isNull(u"Opsjon"))
            state.Spilleform = row->text(u"Opsjon");
        if (!row->isNull(u"Tie_Break"))
            state.TieBreakAktiv = row->yes(u"Tie_Break");
        return true;
    }
    state.AktivTypeSpill = row->text(u"TypeSpill");
    state.AktivKlasse = row->text(u"Klasse");
    const QString opsjon = row->text(u"Opsjon");
    // An empty Opsjon falls back to "Lagspill".
    state.Spilleform = opsjon.isEmpty() ? QStringLiteral("Lagspill") : opsjon;
    state.TieBreakAktiv = row->yes(u"Tie_Break");
    return true;
}

QString puljeTekstLiten(int pulje)
{
    return QStringLiteral("Puljenr. ") + QString::number(pulje);
}

QString puljeTekstStor(const AppState& state, int pulje)
{
    return state.tabelltekster.TekstPuljeNr + QLatin1Char(' ') + Str(pulje);
}

QString cupPuljeTekst(int pulje)
{
    return QStringLiteral("CupPulje: ") + Str(pulje);
}

// With antall 5: pool 1 gives 5, pool 3 gives 2, and pool 9 is clamped to 5. With antall 0 the
// result is 1.
int forrigePulje(int pulje, int antall)
{
    if (antall < 1)
        return 1;
    return pulje <= 1 ? antall : std::min(pulje - 1, antall);
}

// With antall 5: pool 5 or 7 gives 1, and pool 3 gives 4.
int nestePulje(int pulje, int antall)
{
    if (antall < 1)
        return 1;
    return pulje >= antall ? 1 : pulje + 1;
}

} // namespace kv
