#pragma once

// What the referee side keeps while the program runs: the failed load of the
// referee register, the tournament report's file and folders, and the run of
// the electronic result reports.

#include <QString>

namespace kv {

struct DommerState {
    // Loading the referee register failed with a database error; the add
    // command then names the database as the cause of a number that exists.
    // Opening a tournament file clears it.
    bool DommerdataFeil = false;

    // The path of the tournament report last saved.
    QString Rapportfil;

    // The folders a tournament report may be saved in, besides the one chosen
    // in the folder window: the program's fixed report folder (Kvelmora7 in the
    // home folder, made at start-up) and the desktop. Empty: the standard place.
    QString fastRapportmappe;
    QString skrivebord;

    // The run of the electronic result reports may go on after a report.
    bool FortsettRapporter = true;
};

} // namespace kv
