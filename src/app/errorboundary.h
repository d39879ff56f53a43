#pragma once

// The one boundary between the windows and the work below them. Every command
// and every slot that reaches core runs through runGuarded(): an error of the
// database layer, of the schedule engine or any other std::exception ends the
// operation there and is shown through the message service, naming its cause
// in the interface language. Nothing crosses Qt's event loop. The database
// layer's transactions have already rolled back what the operation began.
//
// Operations with a message of their own for an error catch it themselves
// first; what reaches the boundary gets the text below.

#include <QString>

#include <exception>
#include <utility>

namespace kv {

enum class DbCause;
struct AppState;
class MessageService;

// The cause of a failure of the database layer in the program's words, in the
// language sprak ("Chinese " reads English): the short words that follow
// "Cause:" where a message names the file. feilTekst() tells the same causes
// as what stopped an operation on the open tournament.
QString kortArsak(const QString& sprak, DbCause cause);

// The text that reports e in the language sprak: what happened, its cause, the
// file it happened on (the one e names, else fil) and the engine's own words
// for the record. "Chinese " reads English.
QString feilTekst(const QString& sprak, const std::exception& e, const QString& fil = {});

// Shows e through the message service (warning icon, title "Kvelmora"); an
// error of the database layer that names no file was one on the open
// tournament.
void reportError(const AppState& state, MessageService& msg, const std::exception& e);

// Runs fn; an error it throws is reported and the program goes on. Returns
// whether fn ran to its end.
template <typename Fn>
bool runGuarded(const AppState& state, MessageService& msg, Fn&& fn)
{
    try {
        std::forward<Fn>(fn)();
        return true;
    } catch (const std::exception& e) {
        reportError(state, msg, e);
    }
    return false;
}

} // namespace kv
