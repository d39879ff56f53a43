#pragma once

// Which window a dialog belongs to, and the windows of their own that the
// program opens beside the main window.
//
// A message, the print dialog or any other modal dialog is opened on behalf
// of the window that has the keyboard: it stands over that window and, when
// it closes, the keyboard goes back there. Window managers do not all see to
// the second part: most pass over a tool window and hand the keyboard to the
// main window, where the next Alt+F4 would end the whole program while the
// window that asked is still open in front.

#include <QPointer>
#include <QWidget>

namespace kv {

// A window of its own (a file, help or display settings window) opened beside
// the main window: the window manager keeps it in front of the window it
// belongs to, and it stays modeless. Give it the window it belongs to as
// parent. The public displays are not such windows: they belong to no window,
// so that minimising the main window leaves the hall's screen showing.
inline constexpr Qt::WindowFlags EgetVindu = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                             | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;

// The window a dialog opened now belongs to: a modal dialog that is up, else
// the active window, else the window a dialog that has just closed is giving
// the keyboard back to, else reserve.
QWidget* dialogeier(QWidget* reserve);

// Gives the keyboard back to the window that a dialog or a window that has
// just closed was opened for, when that window is still open; a modal dialog
// that is still up keeps it.
void giTastaturTilbake(QWidget* eier);

// Held for as long as a dialog is up: when it goes, the window the dialog
// belonged to gets the keyboard back, when that window is still open.
class TastaturTilbake {
public:
    explicit TastaturTilbake(QWidget* eier) : m_eier(eier ? eier->window() : nullptr) {}
    ~TastaturTilbake() { giTastaturTilbake(m_eier); }
    TastaturTilbake(const TastaturTilbake&) = delete;
    TastaturTilbake& operator=(const TastaturTilbake&) = delete;

private:
    QPointer<QWidget> m_eier;
};

} // namespace kv
