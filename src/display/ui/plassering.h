#pragma once

// Where the display windows stand. The windows for the public go onto the
// external screen, maximised: the screen to the right of the primary one, else
// any other screen, else the primary screen itself.

class QPoint;
class QScreen;
class QWidget;

namespace kv {

QScreen* eksternSkjerm();

// Shows w maximised on the external screen.
void visMaksimertEkstern(QWidget& w);

// Shows w as a normal window of its own size on the primary screen, its top
// left corner at pos (pixels from the primary screen's top left).
void visNormaltPaPrimar(QWidget& w, const QPoint& pos);

} // namespace kv
