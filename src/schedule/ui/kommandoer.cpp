#include "shell/ui/kommandoer.h"

#include "app/appstate.h"
#include "schedule/ui/baner.h"
#include "schedule/ui/frmkampoppsett.h"
#include "shell/ui/guarded.h"
#include "shell/ui/hovedmeny2.h"
#include "shell/ui/vinduhjelp.h"

#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>

namespace kv {

namespace {

// Opens the setup window for the current pool. The menu entry and the large
// tool-bar button say that no tournament is open; the small button says nothing.
void visKampoppsett(Hovedmeny2& h, bool melding)
{
    AppState& s = h.state();
    if (s.Databasefil.isEmpty()) {
        if (melding)
            h.sjekkTurnering();
        return;
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("VisResultater"))
            w->close();
    frmKampOppsett* w = h.finnVindu<frmKampOppsett>();
    const bool ny = !w;
    if (ny)
        w = new frmKampOppsett(s, h.meldinger());
    QMdiSubWindow* sw = h.visArbeidsvindu(w);
    if (ny) {
        sw->move(1, 1);
        sw->resize(sw->sizeHint().expandedTo(w->size()));
        holdInnenforArbeidsflaten(sw);
    }
}

void visBaner(Hovedmeny2& h)
{
    if (!h.sjekkTurnering())
        return;
    auto* b = h.findChild<Baner*>();
    if (!b) {
        b = new Baner(h.state(), h.meldinger(), &h);
        b->setAttribute(Qt::WA_DeleteOnClose);
    }
    b->show();
    b->raise();
    b->activateWindow();
}

} // namespace

void kobleKampoppsettKommandoer(Hovedmeny2& h)
{
    const auto koble = [&h](const char* navn, auto slot) {
        QAction* a = h.kommando(QString::fromLatin1(navn));
        QObject::connect(a, &QAction::triggered, &h, guarded(h.state(), h.meldinger(), slot));
        a->setEnabled(true);
    };
    koble("VisKampOppsett", [&h] { visKampoppsett(h, true); });
    koble("G_Kampopp", [&h] { visKampoppsett(h, true); });
    koble("Kampopp", [&h] { visKampoppsett(h, false); });
    // The court definition entry stays as the menu lays it out (hidden and
    // disabled); it opens the court window when it is made available.
    QObject::connect(h.kommando(QStringLiteral("Def_baner")), &QAction::triggered, &h,
                     guarded(h.state(), h.meldinger(), [&h] { visBaner(h); }));
    // A cup pool left by the arrows takes the setup window with it.
    QObject::connect(&h, &Hovedmeny2::cupPuljeForlates, &h, [&h] { h.lukkVindu<frmKampOppsett>(); });
}

} // namespace kv
