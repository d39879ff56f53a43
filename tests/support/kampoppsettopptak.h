#pragma once

// A recording stand-in for the setup window's listing and printout: every
// call of a schedule driver is kept in order as one line, and the lines of
// `List1` are kept as the list would hold them.
//
//     "tomListe"                        List1 emptied
//     "Oppsettdata: <text>"             caption above the list
//     "Vis_Kampoppsett_FlereBaner"      one-day listing of a series pool
//     "Vis_Kampoppsett_TiLag_FemBaner"  listing of ten teams on five courts
//     "Vis_Kampoppsett_En_Bane <n>"     listing of a cup round of n teams
//     "Print_Kamprekkefolge <n>"        printed match order
//
// List lines are not among the calls; they are in `liste`.

#include "schedule/kampoppsettutdata.h"

#include <QStringList>

namespace kvtest {

class KampoppsettOpptak : public kv::KampoppsettUtdata {
public:
    void tomListe() override;
    void leggTilLinje(const QString& linje) override { liste.append(linje); }
    void settOppsettdata(const QString& tekst) override;
    void Vis_Kampoppsett_FlereBaner() override { kall.append(QStringLiteral("Vis_Kampoppsett_FlereBaner")); }
    void Vis_Kampoppsett_TiLag_FemBaner() override { kall.append(QStringLiteral("Vis_Kampoppsett_TiLag_FemBaner")); }
    void Vis_Kampoppsett_En_Bane(int antallLag) override;
    void Print_Kamprekkefolge(int antallLag) override;

    void nullstill()
    {
        kall.clear();
        liste.clear();
    }

    QStringList kall;
    QStringList liste;
};

} // namespace kvtest
