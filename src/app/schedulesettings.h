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
    QString PuljeValg;                                      // the two pools, "p, q"
    QString ToPuljerBaner = QStringLiteral("1,2,3");        // the three courts

    // The pool as the window shows it, for the headings of listings, printouts
    // and referee sheets.
    QString TypeSpill;
    QString Klasse;
    // The pool's free text, printed below the schedule.
    QString FriTekst;
    // "Fri tekst skal skrives ut på dommerskjema": the free text on the
    // referee sheets too.
    bool FriTekstPaDommerskjema = false;
    // Printouts on A5 paper instead of A4.
    bool A5 = false;

    // Referee sheets.
    bool Dommerkort23 = false;                  // the sheets of the joint setup of two pools
    bool AlleKamper = false;                    // the range is every match of the setup
    QString ForsteKamp = QStringLiteral("1");   // first and last match of the range
    QString SisteKamp = QStringLiteral("1");
    int ValgtBane = 0;                          // the sheets of court 1 to 6 only; 0 every court
    bool SorterPaBane = false;                  // sheets ordered by court number, else by match time
    bool UtenEkstraOmganger = false;            // sheets without extra ends
    bool EndreFarger = false;                   // the team colours may be changed
    bool EndreOmganger = false;                 // the number of ends may be changed
    int OmgangerBoccia = 4;                     // ends on a Boccia sheet: 4 or 6
    int OmgangerCurling = 4;                    // ends on a Curling sheet: 4 or 6
    bool CurlingGulBla = true;                  // Curling colours blue and yellow, else red and white
    bool TomtDommerskjema = false;              // empty sheets
    bool Deltakernavn = false;                  // the participants' names on the sheets
    // The colour words of the home and the away team that a sheet prints
    // before " lag" (" team").
    QString Hjemmefarge;
    QString Bortefarge;
    // The away colour word of the sport options that are never shown: "Blått"
    // or "Hvitt"; empty until one is chosen.
    QString BortefargeSport;
};

} // namespace kv
