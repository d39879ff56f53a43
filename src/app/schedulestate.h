#pragma once

// The schedule of the current pool or cup round while it is built, placed,
// listed and stored: the match list and the values that describe it.

#include "app/kampinfo.h"
#include "app/schedulesettings.h"

#include <QString>

#include <array>

namespace kv {

struct ScheduleState {
    // The setup window's fields for the next build.
    ScheduleSettings Innstillinger;

    KampInfoListe Kampliste;
    int AntallKamper = 0; // matches in the list (at most 105)
    int AntallLag = 0;    // teams of the pool being built
    int AntallBaner = 1;  // courts of the setup, 1 to 6
    // Court c is named Banenavn[c - 1]; "" for courts not given.
    std::array<QString, 6> Banenavn;
    // The name of court c; "" for a number that is no court (the waiting court 99).
    QString banenavn(int c) const { return c >= 1 && c <= 6 ? Banenavn[static_cast<size_t>(c - 1)] : QString(); }

    int Intervall = 0;          // minutes between two matches of a court, as the build uses it
    bool AndreDag = false;      // the build has reached day 2
    bool OppsettLaget = false;  // a setup is in the list (only then may it be stored)
    bool TiLagFemBaner = false; // the fixed layout for 10 teams on 5 courts is in use
    bool NormalOgRetur = false; // a return half is being rebuilt for the listing
    int OppsettFraNr = 0;       // first and last cup-table match of the cup round built
    int OppsettTilNr = 0;

    // The printed match order: the day being printed, and whether the count
    // check of the current print run has been made.
    int UtskriftDag = 1;
    bool KampantallKontrollert = false;
    // The joint schedule of two pools on three courts: the two pools (0 until
    // one has been built) and the number of matches of each pool's list.
    struct ToPuljerValg {
        int ForstePulje23 = 0;
        int AndrePulje23 = 0;
        std::array<int, 2> AntallKamper{};
        // The referee sheets are for the first pool ("SSOption3"), else the second.
        bool ForstePuljeValgt = true;
    };
    ToPuljerValg ToPuljer;
};

} // namespace kv
