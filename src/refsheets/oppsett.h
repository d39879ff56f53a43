#pragma once

// The sheet layouts, one constant table each (see dommerskjema.h for how a
// layout is added). Each table lives in the file of its layout.

namespace kv {

struct Arkoppsett;

// Team play with three participant names per team: the common layout of the
// sheets.
const Arkoppsett& oppsettD30();

// The class "Klasse Fri": D30's page with up to twelve participant names per
// team.
const Arkoppsett& oppsettD40();
// The joint schedule of two pools on three courts: team play with three
// participant names, individual play with clubs, team play with names only.
const Arkoppsett& oppsettD3();
const Arkoppsett& oppsettD2();
const Arkoppsett& oppsettD1();
// Team play without participant names, and individual play (each player with
// the club): every element at a fixed page position.
const Arkoppsett& oppsettD10();
const Arkoppsett& oppsettD20();

} // namespace kv
