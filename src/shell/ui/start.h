#pragma once

// The program's start: the second-copy question, the defaults of the run, the
// splash window, the settings file, a tournament named on the command line, and
// the main window.

#include <QStringList>

class QApplication;
class QPixmap;

namespace kv {

// Runs the program; returns its exit code.
int kjorKvelmora(QApplication& app);

class Hovedmeny2;

// The program's arguments as the system passes them, its own name first: the
// tournament file the next one names (a bare name in the data folder, or a
// path) is opened through the main window's files commands; one that cannot
// be opened has been reported. Returns whether a tournament was opened.
bool apneFraKommandolinjen(Hovedmeny2& w, const QStringList& args);

// A tournament named on the command line is open: the main window takes it up
// and, as after every opening, shows the result window.
void visApnetTurnering(Hovedmeny2& w);

// The picture of the splash window.
QPixmap splashBilde();

} // namespace kv
