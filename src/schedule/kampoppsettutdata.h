#pragma once

// Where the schedule drivers hand a computed setup over: the setup window's
// listing (its list `List1` and the caption `Oppsettdata` above it), the
// screen listings and the printed match order. The drivers call these and
// never touch a widget; the setup window provides the implementation that
// lists and prints, and tests record the calls.
//
// When a driver calls a listing or the printout, the placement grid table
// `KampOppsett_FlereBaner` already holds the setup to list or print.

#include <QString>

namespace kv {

class KampoppsettUtdata {
public:
    virtual ~KampoppsettUtdata() = default;

    // `List1`: emptied, and one line added at a time.
    virtual void tomListe() = 0;
    virtual void leggTilLinje(const QString& linje) = 0;
    // The caption `Oppsettdata` above the list.
    virtual void settOppsettdata(const QString& tekst) = 0;

    // The placed setup of a series pool on its courts, one day ("Skjerm").
    virtual void Vis_Kampoppsett_FlereBaner() = 0;
    // The fixed layout of ten teams on five courts ("Skjerm").
    virtual void Vis_Kampoppsett_TiLag_FemBaner() = 0;
    // A cup round ("Skjerm", and before the printout for "Printer").
    virtual void Vis_Kampoppsett_En_Bane(int antallLag) = 0;
    // The printed match order ("Printer"); `antallLag` is the team count of
    // a setup without courts.
    virtual void Print_Kamprekkefolge(int antallLag) = 0;
};

} // namespace kv
