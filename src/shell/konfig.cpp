#include "shell/konfig.h"

#include "app/appstate.h"

namespace kv {

void velgPoengForSeier(AppState& state, int poeng)
{
    poeng = poeng == 2 ? 2 : 3;
    if (state.tournamentOpen())
        state.db().exec(QStringLiteral("UPDATE Versjon SET ToTrePoeng=?"), {poeng});
    state.SeierPoeng = poeng;
    // The sports without an option of their own follow the tournament's value,
    // as they do when a tournament is opened.
    state.SeierPoengFotball = poeng;
    state.SeierPoengHandball = poeng;
    state.SeierPoengVolleyball = poeng;
    state.SeierPoengIshockey = poeng;
    state.SeierPoengEndret = true;
}

void Konfig_Ferdig(AppState& state)
{
    if (!state.SeierPoengEndret)
        return;
    if (state.tournamentOpen())
        emit state.tournament.pointsForWinChanged();
    state.SeierPoengEndret = false;
}

void settFastSkriftstorrelse(AppState& state, bool fast)
{
    state.konfig.fastSkriftstorrelse = fast;
    state.SkriftLast = fast;
}

} // namespace kv
