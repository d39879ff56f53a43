/*
 * Chooses the screen a display window is shown on and places it there, either maximised on the
 * external screen or at its normal size at an offset on the primary one.
 */
#include "display/ui/plassering.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace kv {

QScreen* eksternSkjerm()
{
    QScreen* primar = QGuiApplication::primaryScreen();
    const QList<QScreen*> skjermer = QGuiApplication::screens();
    if (!primar)
        return skjermer.isEmpty() ? nullptr : skjermer.first();
    QScreen* annen = nullptr;
    for (QScreen* s : skjermer) {
        if (s == primar)
            continue;
        // QRect::right() is the last pixel column, so right() + 1 is the first column past the
        // primary screen; a screen starting there or further right is taken at once.
        if (s->geometry().left() >= primar->geometry().right() + 1)
            return s;
        if (!annen)
            annen = s;
    }
    return annen ? annen : primar;
}

namespace {

void settSkjerm(QWidget& w, QScreen* s)
{
    if (!s)
        return;
    // winId() creates the native window; without it windowHandle() is null and the screen could
    // not be set.
    w.winId(); // the native window, so that it can be given its screen
    if (QWindow* h = w.windowHandle())
        h->setScreen(s);
}

} // namespace

void visMaksimertEkstern(QWidget& w)
{
    QScreen* s = eksternSkjerm();
    settSkjerm(w, s);
    if (s) {
        const QRect flate = s->availableGeometry();
        // The window is put inside that screen's free area before it is maximised.
        w.move(flate.topLeft());
    }
    w.showMaximized();
}

void visNormaltPaPrimar(QWidget& w, const QPoint& pos)
{
    QScreen* s = QGuiApplication::primaryScreen();
    settSkjerm(w, s);
    // Clears a maximised or full-screen state left from an earlier show, so showNormal uses the
    // window's own size.
    w.setWindowState(w.windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    w.move((s ? s->geometry().topLeft() : QPoint()) + pos);
    w.showNormal();
}

} // namespace kv
