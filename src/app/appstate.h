#pragma once

// The state of the running program: one object, owned by the application and
// handed to whoever needs it. Field names follow the program's own vocabulary.

#include "database/database.h"
#include "app/filestate.h"
#include "app/schedulestate.h"
#include "app/resultatstate.h"
#include "app/dommerstate.h"
#include "app/displaystate.h"
#include "app/konfiginnstillinger.h"
#include "app/cupstate.h"
#include "app/tekster.h"
#include "app/tournament.h"

#include <QDate>
#include <QString>

#include <functional>
#include <memory>

namespace kv {

struct AppState {
    // Interface language: "Norsk", "Dansk", "English", "Svensk", "Finnish" (or "Chinese ").
    QString Sprak = QStringLiteral("Norsk");

    // The open tournament: its database and its change signals. `Databasefil`
    // is empty while none is open.
    Tournament tournament;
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
    // The bracket's round range, the cup round of the schedule, and what the
    // cup table window shows (its round or the final table).
    CupState cup;

    // Schedule: the match list of the current pool or cup round and the values that describe it.
    ScheduleState schedule;

    // Results and standings: the result entry's own state.
    ResultatState resultat;

    // files: the older-format images, file names and change marks.
    FileState files;

    // Referees and the tournament report.
    DommerState dommer;
    // The public result display: chosen pools, page position, settings choices.
    DisplayState display;

    // Where tournaments are kept (the data folder), and the source of "today".
    QString dataFolder;
    std::function<QDate()> today = [] { return QDate::currentDate(); };

    // Application shell: configuration, text tables and the main window's shared values.
    KonfigInnstillinger konfig;
    Tabelltekster tabelltekster;
    Resultatmeldinger resultatmeldinger;
    QString TekstApneTurnering = QStringLiteral("Du må åpne en Turnering først!");
    QString Databasetittel;          // file name of the open tournament
    QString Filnavn;                 // file and folder last chosen in the program's file windows
    QString Katalog;
    bool GammelFilversjon = false;   // the open-file window serves an import
    bool SeriedataEndret = false;
    bool SkriftLast = false;         // printouts may not change the font size
    int Skriftstorrelse = 10;
    bool Liggende = false;
    // Shared by the printouts: the left margin in twips that each sets before
    // use, and the width by which number columns are moved left to end
    // together, which the standings, results and cup printouts set (0 until
    // one of them has run).
    int Venstremarg = 0;
    int Justeringsbredde = 0;
    double FontSize = 10;            // printer font size chosen in the font dialog
    QString Skriftnavn;              // printer font name chosen in the font dialog
    bool MedKampresultater = false;  // printed standings are followed by each pool's results
    QString Utdata;                  // "Skjerm", "Printer" or "Lagre"
    int Teller = 0;                  // the places counted by the last refill of the standings grid, plus one
    int Svar = 0;                    // answer of the last question box (1 OK, 2 Cancel, 6 Yes, 7 No)
    QString ForsteOrd;
    // The type of game the referee grid was last filled for (the referee
    // windows call it ForrigeTypeSpill); emptied by the results buttons.
    QString DommerlisteTypeSpill;
    bool ResultaterFinnes = false;
    int ForrigePulje = 0;
    int AntallCuplag = 16;
    int AktivRankingKlasse = 1;
    int Bronsemodus = 1;
    int AntallDefinerteBaner = 1;
    bool CuplagHentet = false;
    bool ByttetMedPil = false;
    bool CupPuljeDataApen = false;
    QString Skjermopplosning;        // "1920 x 1080"
    struct Vindusplassering { int Left = 0, Height = 0, Width = 0, Top = 0; };
    Vindusplassering Vindusplasseringer[11];

    bool tournamentOpen() const { return !Databasefil.isEmpty() && tournament.isOpen(); }
    // The open tournament's database; DbException when no tournament is open.
    Database& db() const { return tournament.db(); }

    // Points for a win in a pool of this type of game (stored as typed).
    int seierPoengFor(const QString& typeSpill) const;
};

} // namespace kv
