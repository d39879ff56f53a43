#include "shell/ui/dialogeier.h"

#include <QApplication>

namespace kv {

namespace {

// The window whose dialog closed last and which is getting the keyboard back.
// The window system gives it the keyboard a moment later; a dialog that
// follows at once (the second of two messages, the question after a printer
// choice) belongs to it all the same, and not to the main window.
QPointer<QWidget>& paVeiTilbake()
{
    static QPointer<QWidget> vindu;
    return vindu;
}

} // namespace

QWidget* dialogeier(QWidget* reserve)
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* aktiv = QApplication::activeWindow())
        return aktiv;
    if (QWidget* tilbake = paVeiTilbake(); tilbake && tilbake->isVisible())
        return tilbake;
    return reserve;
}

void giTastaturTilbake(QWidget* eier)
{
    if (!eier || !eier->isVisible() || eier->isActiveWindow())
        return;
    // Another modal dialog that is still up keeps the keyboard.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != eier)
        return;
    paVeiTilbake() = eier;
    eier->activateWindow();
}

} // namespace kv
