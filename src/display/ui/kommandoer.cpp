/*
 * Connects the main menu's display commands to one Visningsvinduer, which is created with the menu
 * as its parent and linked back to it. Each named command found on the menu is enabled and runs
 * its handler inside runGuarded; a name the menu lacks is skipped.
 */
#include "shell/ui/kommandoer.h"

#include "app/appstate.h"
#include "display/klokke.h"
#include "app/errorboundary.h"
#include "display/ui/visningsvinduer.h"
#include "shell/ui/hovedmeny2.h"
#include "standings/ui/frmserietabell.h"

#include <QAction>

namespace kv {

void kobleVisningKommandoer(Hovedmeny2& h)
{
    auto* vinduer = new Visningsvinduer(h.state(), h.meldinger(), programklokke(), &h);
    vinduer->settHovedmeny(&h);
    auto koble = [&h](const char* navn, auto handling) {
        QAction* a = h.kommando(QString::fromLatin1(navn));
        if (!a)
            return;
        // The menu is the connection's context object, so the connection ends when the menu is
        // destroyed, and the captured reference is never used after that.
        QObject::connect(a, &QAction::triggered, &h,
                         [&h, handling] { runGuarded(h.state(), h.meldinger(), handling); });
        a->setEnabled(true);
    };
    // The small tool-bar button: the work windows that show the same tables
    // close, then the display opens on this screen.
    koble("VisRes", [&h, vinduer] {
        if (!h.sjekkTurnering())
            return;
        h.lukkVindu<frmSerieTabell>();
        vinduer->lukkArbeidsvinduer({"frmKampOppsett", "DefLag", "Endring"});
        vinduer->visResultater();
    });
    koble("VisTab_Skjerm", [&h, vinduer] {
        if (h.sjekkTurnering())
            vinduer->visTabell();
    });
    koble("G_VisRes", [&h, vinduer] {
        if (h.sjekkTurnering())
            vinduer->visAdmin();
    });
}

} // namespace kv
