#pragma once

// The program's start: the second-copy question, the defaults of the run, the
// splash window, the settings file, a tournament named on the command line, and
// the main window.

class QApplication;
class QPixmap;

namespace kv {

// Runs the program; returns its exit code.
int kjorKvelmora(QApplication& app);

// The picture of the splash window.
QPixmap splashBilde();

} // namespace kv
