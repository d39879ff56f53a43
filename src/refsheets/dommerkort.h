#pragma once

// The print command of the referee sheets ("Skriv Dommerkort"): it checks that
// the setup has matches, sets the printer to portrait, takes the range from the
// range bars, picks one of eleven sheet members by the setup mode, the play,
// the name option, the class and the court choice, and calls it for the
// normal pass and, with "Normal + Retur", for the return pass.

#include <QString>

#include <optional>
#include <vector>

namespace kv {

struct AppState;
class Canvas;
class Database;
class MessageService;
struct Arkjobb;
struct Dommerskjemavalg;

enum class Medlem {
    Dommerskjema1,            // two pools on three courts, team play without names
    Dommerskjema2,            // two pools on three courts, individual play
    Dommerskjema3,            // two pools on three courts, team play with names
    Dommerskjema10,           // team play without names, all courts
    Dommerskjema10_Banevalg,  // team play without names, one court
    Dommerskjema20,           // individual play, all courts
    Dommerskjema20_Banevalg,  // individual play, one court
    Dommerskjema30,           // team play with three names, all courts
    Dommerskjema30_Banevalg,  // team play with three names, one court
    Dommerskjema40,           // class "Klasse Fri", up to twelve names, all courts
    Dommerskjema40_Banevalg,  // class "Klasse Fri", up to twelve names, one court
};
QString medlemsnavn(Medlem m);

// What the command reads of the window and of the program.
struct Dommerkortvalg {
    bool KampoppsettMulig = false;  // a setup of the pool could be computed
    int AntallKamper = 0;
    bool Dommerkort23 = false;      // the sheets of the joint setup of two pools
    QString Spilleform;             // "Individuelt" or team play
    bool vertikalePiler = false;    // the range comes from the vertical bars
    bool alleBaner = true;          // "Alle baner", else the one court chosen
    bool deltakernavn = false;      // "Deltakernavn"
    QString Klasse;                 // the class box: exactly "Klasse Fri" picks the free class
    bool returoppsett = false;      // the return setup is chosen
    bool normalPlussRetur = false;  // "Normal + Retur"
    bool cup = false;               // the sheets of a cup round
    int HScroll1 = 1, HScroll2 = 1; // the range bars
    int VScroll1 = 1, VScroll2 = 1;
};

struct Medlemskall {
    Medlem medlem = Medlem::Dommerskjema30;
    int fra = 0, til = 0, opsjon = 0;
    bool operator==(const Medlemskall&) const = default;
};

// What the command does for a setup with matches: whether it first rewrites
// the stored schedule (before the individual sheets of a series pool; a cup
// round stores no schedule of its own and leaves every pool's as it is), and
// the members it calls in order.
struct Dommerkortplan {
    bool oppdaterKampoppsett = false;
    std::vector<Medlemskall> kall;
};
Dommerkortplan planleggDommerkort(const Dommerkortvalg& v);

// Calls one member. The one place where each member is wired in.
void kjorMedlem(Arkjobb& j, MessageService& msg, const Medlemskall& kall);

// The command. Without a computed setup it does nothing; without matches it
// says so. Each step that fails is reported ("Feil med utskriften " / "Error
// when printing") and the next step is still taken. `Utdata` is "Printer"
// while it runs and "Skjerm" afterwards.
void C_Skriv_Dommerkort_Click(AppState& state, MessageService& msg, Canvas& c, const Dommerkortvalg& k,
                              const Dommerskjemavalg& v);

// The type of game of cup pool `cupPulje` (`CupTypeSpill`, empty when Null);
// none when the cup pool has no row.
std::optional<QString> cupTypeSpill(const Database& db, int cupPulje);

// The command's values and the sheet options as the program holds them (the
// window's settings of the current pool); the range bars are the window's. In
// cup mode the sheets are those of the cup pool's round: its number, and its
// type of game for the number of ends.
Dommerkortvalg dommerkortvalg(const AppState& state);
Dommerskjemavalg dommerskjemavalg(const AppState& state);

} // namespace kv
