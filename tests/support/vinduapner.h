#pragma once

// Opening the program's windows from the main window, for the tests that go
// through every window: by the command that opens one, and the few that no
// command opens without a question or a mail client first.

#include "shell/ui/hovedmeny2.h"

#include <QApplication>
#include <QMetaType>
#include <QWidget>

#include <functional>
#include <memory>

namespace kv {
class Epostklient;
}

namespace kvtest {

// Opens a window from the main window and returns it.
using Apner = std::function<QWidget*(kv::Hovedmeny2&)>;

// The window of type W the command opens: a work window or a window of its own.
template <class W>
Apner kommando(const char* navn)
{
    return [navn](kv::Hovedmeny2& h) -> QWidget* {
        h.kommando(QString::fromLatin1(navn))->trigger();
        QApplication::processEvents();
        if (W* w = h.findChild<W*>())
            return w;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* v = qobject_cast<W*>(w); v && v->isVisible())
                return v;
        return nullptr;
    };
}

// The windows that open only after a step in another window or a hidden
// entry: the court entry (its menu entry made available), the advertisement
// administration (from the result display's administration, for an outer
// screen), the ranking import (from the ranking window), the electronic
// referee report (its hidden entry shown), the pop-up text, and the
// intermediate play (started from its choice window).
QWidget* apneBaner(kv::Hovedmeny2& h);
QWidget* apneVisReklameAdmin(kv::Hovedmeny2& h);
QWidget* apneHentRanking(kv::Hovedmeny2& h);
QWidget* apneRapportDommer(kv::Hovedmeny2& h);
QWidget* apnePopup(kv::Hovedmeny2& h);
QWidget* apneMellomSpill(kv::Hovedmeny2& h);

// A mail client that takes the message and says nothing.
std::unique_ptr<kv::Epostklient> stilleEpost();

// The name window of a new tournament, shown without waiting on it ("&Ny
// Turnering" waits on it as a modal window).
QWidget* apneNyDBase(kv::Hovedmeny2& h);
// The mail window, with a mail client that sends nothing.
QWidget* apneVBMail(kv::Hovedmeny2& h);

} // namespace kvtest

Q_DECLARE_METATYPE(kvtest::Apner)
