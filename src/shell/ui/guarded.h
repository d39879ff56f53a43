#pragma once

// The window side of the error boundary (app/errorboundary.h). A signal is
// connected to guarded(state, msg, slot) instead of to the slot itself, and an
// event handler calls its handler through runGuarded(): an error reported there
// never reaches Qt's event loop. GuardedApplication catches, as a last net,
// whatever a handler left unguarded still lets through.

#include "app/errorboundary.h"

#include <QApplication>

#include <functional>
#include <type_traits>
#include <utility>

namespace kv {

// A callable for QObject::connect that runs fn inside the boundary. fn gets the
// signal's arguments when it takes them, else none.
template <typename Fn>
auto guarded(const AppState& state, MessageService& msg, Fn fn)
{
    return [&state, &msg, fn = std::move(fn)](auto&&... args) {
        runGuarded(state, msg, [&] {
            if constexpr (std::is_invocable_v<const Fn&, decltype(args)...>)
                std::invoke(fn, std::forward<decltype(args)>(args)...);
            else
                std::invoke(fn);
        });
    };
}

// The program's application object: an error that escapes an event handler is
// reported through the message service set here, and the event loop goes on.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    // Where escaped errors are reported; while unset they are only logged.
    void settRapportering(const AppState* state, MessageService* msg)
    {
        m_state = state;
        m_msg = msg;
    }

    bool notify(QObject* mottaker, QEvent* e) override;

private:
    const AppState* m_state = nullptr;
    MessageService* m_msg = nullptr;
};

} // namespace kv
