#pragma once

// The sheet members: the runs that print one layout's sheets, each one print
// job with one page per match. The print command (dommerkort.h) picks one and
// calls it for the normal pass and, with "Normal + Retur", for the return
// pass.
//
// All-courts members print the matches fra to til of the setup; one-court
// members print every match of the chosen court and do not use fra and til.
// opsjon is 0 for the normal pass and 1 for the return pass. A member reports
// nothing itself: a failure ends its job and goes on to the print command.

namespace kv {

struct AppState;
class Canvas;
struct Dommerskjemavalg;

// What every member is given: the program (its tournament database and the
// schedule state of the current pool), the output and the sheet options.
struct Arkjobb {
    AppState& state;
    Canvas& c;
    const Dommerskjemavalg& v;
};

// Team play with three participant names.
void Dommerskjema30(Arkjobb& j, int fra, int til, int opsjon);
void Dommerskjema30_Banevalg(Arkjobb& j, int fra, int til, int opsjon);

// The class "Klasse Fri", up to twelve participant names. Both members print
// the return mark after every match number in the return pass.
void Dommerskjema40(Arkjobb& j, int fra, int til, int opsjon);
void Dommerskjema40_Banevalg(Arkjobb& j, int fra, int til, int opsjon);
// The joint schedule of two pools on three courts: the matches forsteKamp to
// sisteKamp of the pool chosen on the referee tab. D3 and D2 print a number
// without a match as a page without the match's values; D1 stops there.
void Dommerskjema3(Arkjobb& j, int forsteKamp, int sisteKamp);
void Dommerskjema2(Arkjobb& j, int forsteKamp, int sisteKamp);
void Dommerskjema1(Arkjobb& j, int forsteKamp, int sisteKamp);
// Team play without names, and individual play. In all four a return flag
// other than 0 marks every match number " Retur".
void Dommerskjema10(Arkjobb& j, int fra, int til, int opsjon);
void Dommerskjema10_Banevalg(Arkjobb& j, int fra, int til, int opsjon);
void Dommerskjema20(Arkjobb& j, int fra, int til, int opsjon);
void Dommerskjema20_Banevalg(Arkjobb& j, int fra, int til, int opsjon);

} // namespace kv
