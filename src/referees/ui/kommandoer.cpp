#include "shell/ui/kommandoer.h"

#include "app/appstate.h"
#include "app/filenames.h"
#include "files/ui/filvinduer.h"
#include "files/ui/frafil.h"
#include "printing/ui/skriverjobb.h"
#include "ranking/ui/rankingvinduer.h"
#include "referees/turneringsrapport.h"
#include "referees/ui/dommer.h"
#include "referees/ui/rapportdommer.h"
#include "referees/ui/tildommerfil.h"
#include "shell/ui/guarded.h"
#include "shell/ui/hovedmeny2.h"
#include "shell/ui/ventepeker.h"
#include "standings/ui/frmserietabell.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace kv {

namespace {

// The referee printouts go to the main window's printer; navn names their PDF file.
Utskrift skriver(Hovedmeny2& h, const QString& navn)
{
    return [&h, navn](const std::function<void(Canvas&)>& utskrift) {
        if (const std::shared_ptr<Canvas> c = skriverjobb(h, navn))
            kjorUtskrift(*c, utskrift);
    };
}

Dommer* apenDommer(Hovedmeny2& h)
{
    for (QMdiSubWindow* sw : h.mdiArea()->subWindowList())
        if (auto* d = qobject_cast<Dommer*>(sw->widget()); d && !sw->isHidden())
            return d;
    return nullptr;
}

Dommer* visDommer(Hovedmeny2& h, bool paaNytt);

void hentDommerliste(Hovedmeny2& h)
{
    // The file window takes the use it serves from the state, set by the button.
    h.state().files.ImportDommerliste = true;
    FraFil* f = visFraFil(h);
    QObject::connect(f, &FraFil::dommerlisteImportert, &h,
                     guarded(h.state(), h.meldinger(), [&h] { visDommer(h, true); }));
}

// The register window, maximised; afresh (a new window that reads the
// register again) when asked, else the open one brought forward.
Dommer* visDommer(Hovedmeny2& h, bool paaNytt)
{
    Dommer* d = paaNytt ? nullptr : apenDommer(h);
    if (paaNytt)
        h.lukkVindu<Dommer>();
    if (!d) {
        d = new Dommer(h.state(), h.meldinger(), [&h](const QString& navn) { return skriver(h, navn); });
        QObject::connect(d, &Dommer::hentDommerliste, &h,
                         guarded(h.state(), h.meldinger(), [&h] { hentDommerliste(h); }));
    }
    QMdiSubWindow* sw = h.visArbeidsvindu(d);
    sw->showMaximized();
    d->aktiver();
    return d;
}

void dommere(Hovedmeny2& h)
{
    if (h.sjekkTurnering())
        visDommer(h, false);
}

void gDommere(Hovedmeny2& h)
{
    if (!h.sjekkTurnering())
        return;
    h.lukkVindu<frmSerieTabell>();
    lukkRanking(h);
    visDommer(h, false);
}

void lagreFast(Hovedmeny2& h)
{
    if (!h.sjekkTurnering())
        return;
    Ventepeker vent;
    Lagre_Turneringsrapport(h.state(), h.meldinger(), skriver(h, QStringLiteral("Turneringsrapport")), 3);
}

void lagreSom(Hovedmeny2& h)
{
    if (!h.sjekkTurnering())
        return;
    Ventepeker vent;
    auto* w = h.findChild<TilDommerFil*>(QStringLiteral("TilDommerFil"), Qt::FindDirectChildrenOnly);
    if (!w)
        w = new TilDommerFil(h.state(), h.meldinger(), skriver(h, QStringLiteral("Turneringsrapport")), &h);
    // A window still open from before names the tournament open now.
    w->visFilnavn();
    w->show();
    w->raise();
    w->activateWindow();
}

void resultatrapport(Hovedmeny2& h)
{
    if (!h.sjekkTurnering())
        return;
    for (QMdiSubWindow* sw : h.mdiArea()->subWindowList())
        if (auto* r = qobject_cast<Rapport_Dommer*>(sw->widget()); r && !sw->isHidden()) {
            h.visArbeidsvindu(r);
            return;
        }
    h.visArbeidsvindu(new Rapport_Dommer(h.state(), h.meldinger()));
}

} // namespace

void kobleDommerKommandoer(Hovedmeny2& h)
{
    const std::pair<const char*, void (*)(Hovedmeny2&)> kommandoer[] = {
        {"Dommere", dommere},
        {"G_Dommere", gDommere},
        {"LagreTurneringsrapportDesktop", lagreFast},
        {"LagreDommerfilSom", lagreSom},
        // Hidden entries: the window is reached only by them.
        {"Elektronisk_Rapport", resultatrapport},
        {"Test_Dommer", resultatrapport},
    };
    for (const auto& [navn, handling] : kommandoer) {
        QAction* a = h.kommando(QString::fromLatin1(navn));
        QObject::connect(a, &QAction::triggered, &h,
                         guarded(h.state(), h.meldinger(), [&h, handling = handling] { handling(h); }));
        a->setEnabled(true);
    }
    // The menu names the folder the report is saved in, as the user finds it.
    h.kommando(QStringLiteral("LagreTurneringsrapportDesktop"))
        ->setText(QString::fromUtf8("Lagre Turneringsrapport på ") + visningssti(rapportmappe(h.state(), 3)));
    // The register window, each time it becomes the active work window,
    // closes the result and ranking windows and shows the date of the
    // referee list.
    QObject::connect(h.mdiArea(), &QMdiArea::subWindowActivated, &h,
                     guarded(h.state(), h.meldinger(), [&h](QMdiSubWindow* sw) {
                         auto* d = sw ? qobject_cast<Dommer*>(sw->widget()) : nullptr;
                         if (!d)
                             return;
                         h.lukkVindu<frmSerieTabell>();
                         lukkRanking(h);
                         d->aktiver();
                     }));
}

} // namespace kv
