#include "shell/ui/kommandoer.h"

#include "app/appstate.h"
#include "shell/ui/guarded.h"
#include "shell/ui/hovedmeny2.h"
#include "standings/standings.h"
#include "standings/ui/frmserietabell.h"

#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>

namespace kv {

namespace {

void visResultatvindu(Hovedmeny2& h, bool verktoylinje)
{
    AppState& s = h.state();
    // In cup mode the results buttons belong to the cup table.
    if (s.Cupmodus || !h.sjekkTurnering())
        return;
    if (verktoylinje)
        s.DommerlisteTypeSpill.clear();
    // The result display shows the same tables; it closes first.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("VisResultater"))
            w->close();
    frmSerieTabell* w = h.finnVindu<frmSerieTabell>();
    if (!w)
        w = new frmSerieTabell(s, h.meldinger());
    QMdiSubWindow* sw = h.visArbeidsvindu(w);
    sw->showMaximized();
}

} // namespace

void kobleResultatKommandoer(Hovedmeny2& h)
{
    // Changed points for a win reach the standings of every pool.
    QObject::connect(&h.state().tournament, &Tournament::pointsForWinChanged, &h,
                     [&h] { Beregn_Poeng(h.state(), 0); });

    for (const char* navn : {"TdataInnleggRes", "Res", "G_Res"}) {
        QAction* a = h.kommando(QString::fromLatin1(navn));
        if (!a)
            continue;
        const bool verktoylinje = navn[0] != 'T';
        QObject::connect(a, &QAction::triggered, &h,
                         guarded(h.state(), h.meldinger(), [&h, verktoylinje] { visResultatvindu(h, verktoylinje); }));
        a->setEnabled(true);
    }
}

} // namespace kv
