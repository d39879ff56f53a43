/*
 * Catches a std::exception that escapes event delivery, logs it, reports it once both report
 * targets are set, and lets the event loop continue.
 */
#include "shell/ui/guarded.h"

#include <QDebug>

namespace kv {

bool GuardedApplication::notify(QObject* mottaker, QEvent* e)
{
    try {
        return QApplication::notify(mottaker, e);
    } catch (const std::exception& feil) {
        qWarning("Kvelmora: an error reached the event loop: %s", feil.what());
        if (m_state && m_msg)
            reportError(*m_state, *m_msg, feil);
    }
    return false;
}

} // namespace kv
