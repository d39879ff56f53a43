/*
 * Closes a work window through its MDI frame when it has one, and builds accessible names from
 * captions by dropping shortcut ampersands.
 */
#include "entry/ui/vinduhjelp.h"

#include <QMdiSubWindow>
#include <QString>
#include <QWidget>

namespace kv {

void lukkArbeidsvindu(QWidget* w)
{
    if (auto* sw = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        sw->close();
    else
        w->close();
}

void settTilgjengeligNavn(QWidget* w, const QString& ledetekst)
{
    QString navn = ledetekst;
    navn.remove(QLatin1Char('&'));
    w->setAccessibleName(navn.trimmed());
}

} // namespace kv
