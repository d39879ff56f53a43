#pragma once

// Small helpers shared by the data-entry windows.

class QWidget;
class QString;

namespace kv {

// Closes a work window: its frame when it sits in the main window, else itself.
void lukkArbeidsvindu(QWidget* w);

// Sets an input control's accessible name from the caption that labels it
// (without the & of a shortcut).
void settTilgjengeligNavn(QWidget* w, const QString& ledetekst);

} // namespace kv
