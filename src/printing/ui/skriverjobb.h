#pragma once

// A printout on the main window's printer: one canvas for the run, whose
// output is sent or written when the run ends.

#include <QString>

#include <functional>

namespace kv {

class Canvas;
class Hovedmeny2;

// Runs utskrift on a canvas over the main window's printer with the wait
// cursor shown, then ends the output. A printer fault that comes out of ending
// the output is shown with feilmelding; the printout reports its own faults.
void skrivPaaSkriver(Hovedmeny2& h, const std::function<void(Canvas&)>& utskrift, const QString& feilmelding);

} // namespace kv
