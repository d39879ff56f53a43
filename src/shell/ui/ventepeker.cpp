/*
 * Sets the wait cursor in the constructor and restores the previous cursor in the destructor.
 */
#include "shell/ui/ventepeker.h"

#include <QCursor>
#include <QGuiApplication>

namespace kv {

Ventepeker::Ventepeker()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

Ventepeker::~Ventepeker()
{
    QGuiApplication::restoreOverrideCursor();
}

} // namespace kv
