/*
 * Records each schedule-driver call as one line of kall, in call order, for a test to compare.
 */
#include "support/kampoppsettopptak.h"

namespace kvtest {

void KampoppsettOpptak::tomListe()
{
    kall.append(QStringLiteral("tomListe"));
    // The recorded list empties as the real one would.
    liste.clear();
}

void KampoppsettOpptak::settOppsettdata(const QString& tekst)
{
    kall.append(QStringLiteral("Oppsettdata: ") + tekst);
}

void KampoppsettOpptak::Vis_Kampoppsett_En_Bane(int antallLag)
{
    kall.append(QStringLiteral("Vis_Kampoppsett_En_Bane %1").arg(antallLag));
}

void KampoppsettOpptak::Print_Kamprekkefolge(int antallLag)
{
    kall.append(QStringLiteral("Print_Kamprekkefolge %1").arg(antallLag));
}

} // namespace kvtest
