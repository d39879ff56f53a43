#pragma once

// The state of the running program: one object, owned by the application and
// handed to whoever needs it. Field names follow the program's own vocabulary.

#include "database/database.h"
#include "schedule/schedulestate.h"

#include <QDate>
#include <QString>

#include <functional>
#include <memory>

namespace kv {

struct AppState {
    // Interface language: "Norsk", "Dansk", "English", "Svensk", "Finnish" (or "Chinese ").
    QString Sprak = QStringLiteral("Norsk");

    // The open tournament. `Databasefil` is empty while none is open.
    std::unique_ptr<Database> AktivDatabase;
    QString Databasefil;
    QString TurneringNavn;
    QString TurneringDato;
    QString TurneringSted;
    int AntallPuljer = 0;
    int AntallDeltakere = 3;
    bool MellomspillAktiv = false;

    // Points for a win, per sport.
    int SeierPoeng = 3;
    int SeierPoengBoccia = 3;
    int SeierPoengCurling = 3;
    int SeierPoengFotball = 3;
    int SeierPoengHandball = 3;
    int SeierPoengVolleyball = 3;
    int SeierPoengIshockey = 3;
    bool SeierPoengEndret = false;

    // The current pool and its settings.
    int AktivPulje = 1;
    QString AktivTypeSpill;
    QString AktivKlasse;
    QString Spilleform = QStringLiteral("Lagspill");
    bool TieBreakAktiv = false;

    // Cup play.
    bool Cupmodus = false;
    int AktivCupPulje = 1;
    int AntallCupPuljer = 8;

    // Schedule: the match list of the current pool or cup round and the values that describe it.
    ScheduleState schedule;

    // Where tournaments are kept (the data folder), and the source of "today".
    QString dataFolder;
    std::function<QDate()> today = [] { return QDate::currentDate(); };

    bool tournamentOpen() const { return !Databasefil.isEmpty() && AktivDatabase != nullptr; }
    Database& db() const { return *AktivDatabase; }

    // Points for a win in a pool of this type of game (stored as typed).
    int seierPoengFor(const QString& typeSpill) const;
};

} // namespace kv
