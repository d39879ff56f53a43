#pragma once

// The program's start: the second-copy question, the defaults of the run, the
// splash window, the settings file, a tournament named on the command line, and
// the main window.

class QApplication;
class QPixmap;

namespace kv {

// Runs the program; returns its exit code.
int kjorKvelmora(QApplication& app);

class Hovedmeny2;

// A tournament named on the command line is open: the main window takes it up
// and, as after every opening, shows the result window.
void visApnetTurnering(Hovedmeny2& w);

// The picture of the splash window.
QPixmap splashBilde();

} // namespace kv
