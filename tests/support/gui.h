#pragma once

// Driving windows in tests as a user does: show a window, type, pick an entry
// of a list, a combo box or a grid, answer a modal window within a time limit;
// reading what lists and grids show; and the looks of a window: its texts
// shown whole, and its picture for looking at.
//
// The helpers fail the running test through QtTest (QVERIFY); the caller goes
// on, so a test that must not continue after a failed helper checks
// QTest::currentTestFailed().

#include <QApplication>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class QComboBox;
class QPixmap;
class QLineEdit;
class QListWidget;
class QTableWidget;
class QWidget;

namespace kv {
class Hovedmeny2;
}

namespace kvtest {

class TempTournament;

// Shows the window and waits until it is the active window.
void vis(QWidget& w);
// Makes a shown window the active one (the offscreen platform gives the
// activation back only when asked).
void aktiver(QWidget& w);

// Types into a box and presses Enter in it.
void skrivOgEnter(QWidget* felt, const QString& tekst);
// Replaces what a line edit holds by typing: select all, delete, type.
void skriv(QLineEdit* felt, const QString& tekst);

// Clicks the entry that reads exactly tekst, scrolled into view.
void velg(QListWidget* liste, const QString& tekst);
// Clicks a cell of a grid.
void velg(QTableWidget* grid, int rad, int kolonne = 0);
// Chooses an entry of a combo box as a user does: it becomes current and the
// box reports it activated.
void velg(QComboBox* boks, int indeks);
void velg(QComboBox* boks, const QString& tekst);
// Chooses pool p in the main window's large pool list.
void velgPulje(kv::Hovedmeny2& h, int pulje);
// Runs a command as the user does: opens its menu on the menu bar with the
// mouse and clicks the command in it. The menu stands on the screen.
void meny(kv::Hovedmeny2& h, const char* kommando);

// What a list or a combo box holds, in order.
QStringList tekster(const QListWidget* liste);
QStringList tekster(const QComboBox* boks);
// The texts of one row of a grid, an empty text for a cell without an item.
QStringList rad(const QTableWidget* grid, int rad);

// The time a test waits for a modal window before it fails.
constexpr int ModalGrenseMs = 5000;

namespace detail {
void ventPaModal(std::function<QWidget*()> finn, std::function<void(QWidget*)> fn, const QString& hva,
                 int grenseMs);
} // namespace detail

// Runs fn on the modal window of type D as soon as it is shown. Call it before
// the action that shows the window. When no such window is up within grenseMs
// the test fails and whatever modal window is up is closed, so that the test
// never blocks; a wait whose test has ended stops.
template <class D>
void naarModal(std::function<void(D*)> fn, int grenseMs = ModalGrenseMs)
{
    detail::ventPaModal(
        [] {
            auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
            return d && d->isVisible() ? d : nullptr;
        },
        [fn](QWidget* w) { fn(static_cast<D*>(w)); }, QString::fromLatin1(D::staticMetaObject.className()),
        grenseMs);
}

// While it lives, closes every modal window that comes up (a dialog is
// rejected), so that a command that waits on one returns.
class ModalLukker {
public:
    ModalLukker();

private:
    QTimer m_timer;
};

// Closes every window of its own and lets the closing run: a window test
// leaves nothing open for the next.
void lukkAlleVinduer();

// ---- The looks of a window ----

// The labels and buttons of a window, its own children included, whose text
// needs more room than they have: one line each, "name (class) "text": needs
// WxH, has WxH". Hidden ones and ones without text are left out.
QStringList klippetTekst(const QWidget& vindu);

// The shown controls of a window that lie wholly or partly outside what the
// window shows of them: past the window's edge, or past the edge of the frame,
// tab page or panel that holds them. A control inside a scroll area counts as
// shown where the area can scroll to it. The inner parts of lists, grids,
// combo boxes and tab bars are left out. One line each: "name (class) at
// x,y WxH: outside name (class) WxH".
QStringList utenforSynlig(const QWidget& vindu);

// The shown lists of a window that cut an entry: one that needs a sideways
// scroll to be read whole. One line each: "name: "entry" needs W, has W".
QStringList kuttedeLister(const QWidget& vindu);

// The shown grids of a window that cut a number (a short entry of digits) in
// a column too narrow for it. One line each: "name row r column c: "text"
// needs W, has W".
QStringList kuttedeTall(const QWidget& vindu);

// A title bar and a panel as an ordinary window manager draws them, on the
// laptop screen the window tests use.
inline constexpr int Tittellinje = 30;
inline constexpr int Panel = 32;

// Whether a window manager keeps the window in front of the main window: a
// dialog or tool window that names the main window as the window it belongs
// to (Qt tells the window manager so for these kinds of window only).
bool foranHovedvinduet(const QWidget& w, const kv::Hovedmeny2& h);

// The main window as the laptop shows it, maximised below a title bar and
// above a panel, with the tournament open and, when asked, in cup mode. Its
// settings go to the test's own folder.
void visPaLaptop(kv::Hovedmeny2& h, TempTournament& t, bool cup = false);

// The main window's work area on the screen: where its work windows stand.
QRect arbeidsflate(kv::Hovedmeny2& h);

// The grids of a window that scroll sideways, one line each.
QStringList skrollerSidelengs(QWidget& w);

// What is wrong with a window's place and controls in the main window on the
// screen, one line each, each led by the window's name: a work window outside
// the work area, a window of its own that with its title bar does not fit the
// work area, a window below its layout's size, a control outside what the
// window shows (on every tab page), a list or grid that cuts what it shows or
// scrolls sideways, and, unless rullerOk, a scroll area that must scroll to
// show what the window shows when it opens.
QStringList passerIkke(kv::Hovedmeny2& h, QWidget& w, bool rullerOk = false);

// Writes a picture of the window to <folder>/<test>/<navn>.png, <test> being
// the test program's name, when the environment variable KV_SKJERMBILDER
// names a folder (scripts/skjermbilder sets it); does nothing otherwise. A
// picture that cannot be written fails the test.
void bilde(QWidget& w, const QString& navn);
void bilde(const QPixmap& pm, const QString& navn);

} // namespace kvtest
