#pragma once

// The display windows' commands and events run through this: a failure of the
// layers below becomes a message instead of leaving the event loop.

#include "app/messageservice.h"
#include "database/database.h"

#include <exception>
#include <utility>

namespace kv {

template <class F>
void iGrense(MessageService& meldinger, F&& fn)
{
    try {
        std::forward<F>(fn)();
    } catch (const DbException& e) {
        meldinger.show(MsgIcon::Critical, QString(), e.message());
    } catch (const std::exception& e) {
        meldinger.show(MsgIcon::Critical, QString(), QString::fromLocal8Bit(e.what()));
    }
}

} // namespace kv
