#pragma once

// How the referee side's printouts reach a printer: the caller gives an
// Utskrift that runs a printout on a drawing surface (the system printer in the
// program, a recorder in the tests) and ends its job, also after a fault.

#include <QString>

#include <functional>

namespace kv {

class Canvas;

using Utskrift = std::function<void(const std::function<void(Canvas&)>& utskrift)>;

// For a window with several printouts: the Utskrift for the printout named
// navn, the name its PDF file is proposed under (e.g. "Dommerrapport"), so
// that each printout keeps a file of its own. Empty: the window prints nothing.
using UtskriftFor = std::function<Utskrift(const QString& navn)>;

// Runs utskrift on c and ends the job: closed on the normal road, ended after
// a fault (what was drawn still goes out), the fault passed on.
void kjorUtskrift(Canvas& c, const std::function<void(Canvas&)>& utskrift);

} // namespace kv
