#pragma once

// The help pages that ship with the program, shown in a browser window of our own.

#include <QWidget>

class QTextBrowser;

namespace kv {

class Hjelpevindu : public QWidget {
    Q_OBJECT
public:
    explicit Hjelpevindu(QWidget* parent = nullptr);
    // Shows the page, at the section of the help topic when it has one.
    void visEmne(int helpContextId = 0);
    QTextBrowser* Tekst = nullptr;
};

// The section of the help page for a help topic number (empty: the start).
QString hjelpeAnker(int helpContextId);

} // namespace kv
