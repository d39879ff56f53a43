/*
 * Opens the ranking window from the G_Ranking command. The standings window is closed first and a
 * ranking window already open is reused. A new window gets the shell's printer and a print-dialog
 * hook.
 */
#include "shell/ui/kommandoer.h"

#include "app/appstate.h"
#include "database/database.h"
#include "shell/ui/printerservice.h"
#include "printing/ui/skriverjobb.h"
#include "ranking/ui/ranking.h"
#include "ranking/ui/rankingvinduer.h"
#include "shell/ui/guarded.h"
#include "shell/ui/hovedmeny2.h"
#include "standings/ui/frmserietabell.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiSubWindow>

namespace kv {

Ranking* visRanking(Hovedmeny2& h)
{
    AppState& s = h.state();
    if (!h.sjekkTurnering())
        return nullptr;
    // An empty standings table only gives a warning; the window still opens.
    if (!s.db().first(QStringLiteral("SELECT 1 FROM SerieTabell")))
        h.meldinger().show(MsgIcon::Warning, QString(),
                           QString::fromUtf8("Ingen Spillere/Lag finnes, tom database!\r"
                                             "men du kan fortsette ved å legge inn lag fra Rankinglistene"));
    h.lukkVindu<frmSerieTabell>();
    Ranking* w = h.finnVindu<Ranking>();
    if (!w) {
        w = new Ranking(s, h.meldinger());
        w->skriver = &h.skriver();
        // The system's print dialog with the ranking list's own PDF file
        // proposed, named by the list the window shows.
        w->utskriftsdialog = [&h, w](QPrinter&) {
            const auto dialog = [&h, w](QPrinter& p) { return h.skrivere().choose(p, w); };
            if (!velgSkriver(h, w->utskriftsnavn(), dialog))
                return false;
            // The print trail is taken after the dialog and handed to etterUtskrift, which skrivUt
            // runs once the printout is done.
            const Utskriftsspor foer = utskriftsspor(h);
            w->etterUtskrift = [&h, foer] { utskriftFerdig(h, foer); };
            return true;
        };
    }
    QMdiSubWindow* sw = h.visArbeidsvindu(w);
    sw->showMaximized();
    return w;
}

void lukkRanking(Hovedmeny2& h)
{
    h.lukkVindu<Ranking>();
}

void kobleRankingKommandoer(Hovedmeny2& h)
{
    QAction* a = h.kommando(QStringLiteral("G_Ranking"));
    // Without the action nothing is connected, and its enabled state is left as it was.
    if (!a)
        return;
    QObject::connect(a, &QAction::triggered, &h, guarded(h.state(), h.meldinger(), [&h] { visRanking(h); }));
    a->setEnabled(true);
}

} // namespace kv
