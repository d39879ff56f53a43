#pragma once

// Small helpers shared by the work windows.

#include <QPointer>
#include <QScrollArea>
#include <QString>

#include <functional>
#include <initializer_list>

class QCheckBox;
class QFontMetrics;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMdiSubWindow;
class QPoint;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QWidget;

namespace kv {

class AppState;
class MessageService;

// Closes a work window: its frame when it sits in the main window, else itself.
// While a message box or dialog is up (the window's own, opened by its code
// that still runs beneath it), the window closes once the box is answered.
// Every window that closes itself closes through here.
void lukkArbeidsvindu(QWidget* w);

// A view onto a widget that scrolls when it has less room than the widget
// needs. The widget fills the view and is never squeezed below what its
// layout needs; the view asks for the widget's whole size, so that a window
// opens as large as its content wants where the screen has room.
class Rulleflate : public QScrollArea {
public:
    explicit Rulleflate(QWidget* innhold);
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void tilpass();
};

// Gives a window content that scrolls as a whole where the window has less
// room than the content needs: returns the widget on which the window lays
// out its controls.
QWidget* rullbartInnhold(QWidget* vindu);

// Keeps a work window wholly inside the main window's work area: never
// smaller than its layout needs, never larger than the area, moved back in
// where it reaches past the area's right or bottom edge.
void holdInnenforArbeidsflaten(QMdiSubWindow* sw);

// The top left corner, on the screen, of the main window's work area: below
// its menu and tool bars. A window of its own opened from the main window
// stands there so as not to cover them. Without a work area: the screen's.
QPoint arbeidsflatensHjorne(const QWidget* hovedvindu);

// The width of the widest team name of the longest length stored (30
// characters) in capitals, in a font: the font's widest capital 30 times.
int bredesteNavnBredde(const QFontMetrics& fm);

// The width a list of team or player names needs to show that name whole in
// its own font, after the text foran that its entries begin with, with its
// frame and scroll bar.
int navnelisteBredde(const QListWidget* liste, const QString& foran = QString());

// The width a grid's name column needs to show that name whole, within the
// cell's margins.
int navnekolonneBredde(const QTableWidget* grid);

// The width a grid needs so that each of its name columns, which share what
// the other columns leave, shows that name whole beside the other columns as
// wide as they are now, with its frame and vertical scroll bar.
int navnegridBredde(const QTableWidget* grid, std::initializer_list<int> navnekolonner);

// The width of a grid's number column: the design's, or more where the font
// needs it to show the column's widest number whole within the cell's margins.
int tallkolonneBredde(const QTableWidget* grid, const QString& bredest, int design);

// Tab goes through the controls in the order given: the order the window is
// read in, a frame as one block where it stands. A hidden or disabled control
// is passed over; a widget that takes no focus is left out.
void tabRekke(std::initializer_list<QWidget*> rekke);

// Sets an input control's accessible name from the caption that labels it
// (without the & of a shortcut).
void settTilgjengeligNavn(QWidget* w, const QString& ledetekst);

// Controls made with the object name the window's code and its tests find them by.
QLabel* lagEtikett(const QString& navn, const QString& tekst, QWidget* parent, bool bryt = false);
// A text box named for the screen reader by the caption that labels it.
QLineEdit* lagTekst(const QString& navn, const QString& etikett, QWidget* parent);
// A button that Enter in another control does not press.
QPushButton* lagKnapp(const QString& navn, const QString& tekst, QWidget* parent);
QRadioButton* lagValg(const QString& navn, const QString& tekst, QWidget* parent);
QCheckBox* lagAvkryss(const QString& navn, const QString& tekst, QWidget* parent);
QGroupBox* lagRamme(const QString& navn, const QString& tittel, QWidget* parent);

// A read-only grid of one row, chosen a whole row at a time, without headers of
// its own: row 0 holds the headings where the grid has them.
QTableWidget* lagGrid(const QString& navn, const QString& etikett, QWidget* parent);

// Calls a work window's activation when the user comes to it from another work
// window; not when the main window gets the focus back from a message box or
// another program. A window standing on its own is activated when first shown.
// The window owns one and calls vist() from its showEvent.
class Aktivering {
public:
    void vist(QWidget* vindu, const AppState& state, MessageService& meldinger, std::function<void()> aktiver);

private:
    bool m_mdiKoblet = false;
    bool m_forsteVisning = true;
    bool m_ufylt = false; // the last activation failed: the window is not filled
    QPointer<QMdiSubWindow> m_sistAktive; // the work window active before
};

} // namespace kv
