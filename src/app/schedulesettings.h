#pragma once

// What the match-setup window holds for a build, as a plain value: the window
// edits it, the schedule engine reads it and never sees a widget. Texts stay
// texts where the engine must tell a number from something else.

#include <QString>

namespace kv {

struct ScheduleSettings {
    // Court names separated by commas ("Bane 1,Bane 2"); the drivers write back
    // the names they use.
    QString Bane;

    // Day 1.
    int StartTid = 1000;                                   // start time as a number hhmm: 930 is 09:30, 0 none
    QString Intervall = QStringLiteral("30");             // minutes between two matches of a court
    QString PauseStart = QStringLiteral("1200");          // pause start "hhmm"
    QString PauseVarighet = QStringLiteral("0");          // pause length in minutes

    // Day 2.
    bool ToDager = false;                                   // "2. dag": the setup is played over two days
    int StartTidDag2 = 1000;                                // start time of day 2 as a number hhmm
    QString BruddDag2 = QStringLiteral("1500");             // break time "hhmm": matches from it on play on day 2
    QString PauseStartDag2 = QStringLiteral("1200");        // day-2 pause start "hhmm"
    QString PauseVarighetDag2 = QStringLiteral("0");        // day-2 pause length in minutes
    QString IntervallDag2 = QStringLiteral("30");           // minutes between two matches of a court on day 2

    // Return setup: home and away change places in every match.
    bool Returoppsett = false;

    // "Normal + Retur": the listing adds the return setup after the normal one.
    bool NormalPlussRetur = false;
    // "Utskrift uten tidangivelse i kampoppsett": listings without times.
    bool EnkelUtskrift = false;

    // Joint setup of two pools on three courts: the first `Kamper1` matches of
    // a pool go to its own court (court 1), the rest to court 2.
    bool ToPuljerDelt = false;
    QString Kamper1;
};

} // namespace kv
