/*
 * Maps a type of game, normalised by sport(), to the win points set for Boccia, Curling, Fotball,
 * Håndball, Volleyball or Ishockey, falling back to SeierPoeng for any other type.
 */
#include "app/appstate.h"

#include "app/sammenligning.h"

namespace kv {

int AppState::seierPoengFor(const QString& typeSpill) const
{
    const QString t = sport(typeSpill);
    if (t == QLatin1String("BOCCIA"))
        return SeierPoengBoccia;
    if (t == QLatin1String("CURLING"))
        return SeierPoengCurling;
    if (t == QLatin1String("FOTBALL"))
        return SeierPoengFotball;
    if (t == QString::fromUtf8("HÅNDBALL"))
        return SeierPoengHandball;
    if (t == QLatin1String("VOLLEYBALL"))
        return SeierPoengVolleyball;
    if (t == QLatin1String("ISHOCKEY"))
        return SeierPoengIshockey;
    return SeierPoeng;
}

} // namespace kv
