#include "shell/ui/kommandoer.h"

#include "files/apning.h"
#include "files/nyturnering.h"
#include "files/ui/filvinduer.h"
#include "files/ui/frafil.h"
#include "files/ui/tilfil.h"
#include "app/appstate.h"
#include "shell/ui/guarded.h"
#include "shell/ui/hovedmeny2.h"

#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QPointer>

namespace kv {

namespace {

// Closes the top-level windows of the given names (windows that stand on their own).
void lukkFrittstaende(std::initializer_list<const char*> navn)
{
    // A window of that name on its own, or a work window in the main window's frame.
    for (QWidget* w : QApplication::allWidgets())
        for (const char* n : navn)
            if (w->objectName() == QLatin1String(n)) {
                if (auto* sw = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
                    sw->close();
                else if (w->isWindow())
                    w->close();
            }
}

void utlos(Hovedmeny2& h, const char* kommando)
{
    QAction* a = h.kommando(QString::fromLatin1(kommando));
    if (a && a->isEnabled())
        a->trigger();
}

void tournamentOpened(Hovedmeny2& h)
{
    // The work windows of the tournament of before go.
    for (QMdiSubWindow* sw : h.mdiArea()->subWindowList())
        sw->close();
    lukkFrittstaende({"VisResultater", "Dommer"});
    h.turneringApnet();
    if (!h.state().Cupmodus)
        utlos(h, "TdataInnleggRes");
}

void apne(Hovedmeny2& h)
{
    AppState& s = h.state();
    s.GammelFilversjon = false;
    if (s.Cupmodus)
        lukkFrittstaende({"CupTabell", "Cup_Endringer"});
    visFraFil(h);
}

void importer(Hovedmeny2& h)
{
    if (!h.sjekkTurnering())
        return;
    h.state().GammelFilversjon = true;
    h.state().AktivPulje = 1;
    visFraFil(h);
}

void lagreSom(Hovedmeny2& h)
{
    Ventepeker vent;
    visTilFil(h);
}

void nyKnapp(Hovedmeny2& h)
{
    Ventepeker vent;
    const NyTurneringUtfall u = Ny_Turnering(h.state(), h.meldinger());
    // The cup team list, when open, shows the emptied cup data.
    if (h.state().Cupmodus)
        for (QWidget* w : QApplication::allWidgets())
            if (w->objectName() == QLatin1String("DefCupLag"))
                QMetaObject::invokeMethod(w, "Fyll_CupLag");
    if (u.visGrunndata)
        utlos(h, "TdataGrunndata");
}

} // namespace

FraFil* visFraFil(Hovedmeny2& h)
{
    // One open-file window at a time: a window left open from another use goes
    // first, without taking the new use's flag with it.
    const bool dommerliste = h.state().files.ImportDommerliste;
    for (FraFil* gammel : h.findChildren<FraFil*>(QString(), Qt::FindDirectChildrenOnly))
        delete gammel;
    h.state().files.ImportDommerliste = dommerliste;
    auto* w = new FraFil(h.state(), h.meldinger(), &h);
    // The help topic of the use it serves; opening keeps the window's own.
    if (h.state().files.ImportDommerliste)
        w->setProperty("HelpContextID", 12);
    else if (h.state().GammelFilversjon)
        w->setProperty("HelpContextID", 75);
    QObject::connect(w, &FraFil::turneringApnet, &h, guarded(h.state(), h.meldinger(), [&h] { tournamentOpened(h); }));
    QObject::connect(w, &FraFil::cupturneringApnet, &h, guarded(h.state(), h.meldinger(), [&h] {
        h.turneringApnet();
        // The cup just opened is shown in the cup table.
        utlos(h, "Cup_Res");
    }));
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

TilFil* visTilFil(Hovedmeny2& h)
{
    auto* w = h.findChild<TilFil*>(QStringLiteral("TilFil"), Qt::FindDirectChildrenOnly);
    if (!w) {
        w = new TilFil(h.state(), h.meldinger(), &h);
        QObject::connect(w, &TilFil::turneringKopiert, &h, guarded(h.state(), h.meldinger(), [&h] { h.turneringApnet(); }));
    }
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

void kobleFilKommandoer(Hovedmeny2& h)
{
    h.apneKommandolinjefil = [&h](const QString& argument) {
        return apneKommandolinjefil(h.state(), h.meldinger(), argument) == Kommandolinjefil::Apnet;
    };
    const std::pair<const char*, void (*)(Hovedmeny2&)> kommandoer[] = {
        {"Fil", apne},           {"G_Fil", apne},        {"FilHentFil", apne}, {"HentServerdatabase", apne},
        {"FilImporter", importer}, {"FilLagreFilSom", lagreSom}, {"Ny", nyKnapp}};
    for (const auto& [navn, handling] : kommandoer) {
        QAction* a = h.kommando(QString::fromLatin1(navn));
        if (!a)
            continue;
        QObject::connect(a, &QAction::triggered, &h,
                         guarded(h.state(), h.meldinger(), [&h, handling = handling] { handling(h); }));
        a->setEnabled(true);
    }
}

} // namespace kv
