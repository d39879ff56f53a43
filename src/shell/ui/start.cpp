/*
 * Starts the program and runs it to the end of the event loop. kjorKvelmora fills a fresh AppState
 * with folders and defaults, and returns early when the lock file check refuses to start. It shows
 * a painted splash, reads the language from the settings file and installs its translation. It
 * hooks the state and message service into the application's error reporting for as long as they
 * live. Then it builds the main window, opens a tournament named as the first argument, and enters
 * the event loop.
 */
#include "shell/ui/start.h"

#include "app/appstate.h"
#include "app/filenames.h"
#include "shell/innstillinger.h"
#include "shell/oppstart.h"
#include "shell/qtsprak.h"
#include "shell/ui/guarded.h"
#include "shell/ui/hovedmeny2.h"
#include "shell/ui/qtmessageservice.h"

#include <QApplication>
#include <QLinearGradient>
#include <QLockFile>
#include <QPainter>
#include <QScreen>
#include <QSplashScreen>

namespace kv {

QPixmap splashBilde()
{
    // The pixmap is drawn in code at a fixed 420 by 240, so it needs no image file.
    QPixmap pm(420, 240);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 240);
    g.setColorAt(0, QColor(0, 110, 60));
    g.setColorAt(1, QColor(0, 60, 30));
    p.fillRect(pm.rect(), g);
    p.setPen(QColor(255, 255, 0));
    p.setFont(QFont(QStringLiteral("Sans"), 34, QFont::Bold));
    p.drawText(QRect(0, 50, 420, 70), Qt::AlignCenter, QStringLiteral("Kvelmora"));
    p.setPen(Qt::white);
    p.setFont(QFont(QStringLiteral("Sans"), 11));
    p.drawText(QRect(0, 120, 420, 30), Qt::AlignCenter, QStringLiteral("Turneringsprogram"));
    // The version box is 410 wide in a 420 pixmap, so the right-aligned text ends 10 pixels from
    // the edge.
    p.drawText(QRect(0, 190, 410, 30), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Versjon ") + QStringLiteral(KV_VERSION));
    return pm;
}

void visApnetTurnering(Hovedmeny2& w)
{
    // When runGuarded returns false, turneringApnet failed and nothing more is done, so the result
    // command is not triggered.
    if (!runGuarded(w.state(), w.meldinger(), [&w] { w.turneringApnet(); }))
        return;
    QAction* res = w.kommando(QStringLiteral("TdataInnleggRes"));
    // In cup mode, or when the command is absent or disabled, no result window is opened.
    if (!w.state().Cupmodus && res && res->isEnabled())
        res->trigger();
}

bool apneFraKommandolinjen(Hovedmeny2& w, const QStringList& args)
{
    bool apnet = false;
    if (args.size() > 1)
        runGuarded(w.state(), w.meldinger(),
                   [&] { apnet = w.apneKommandolinjefil && w.apneKommandolinjefil(args.at(1)); });
    return apnet;
}

int kjorKvelmora(QApplication& app)
{
    AppState state;
    state.dataFolder = dataMappe();
    // The tournament report's main road saves into this folder.
    state.dommer.fastRapportmappe = rapportMappe();
    QtMessageService meldinger;

    QLockFile lock(lasefilSti());
    if (!startTillatt(lock, meldinger))
        return 0;

    settStartverdier(state);
    QSplashScreen splash(splashBilde());
    splash.show();
    // Lets the splash paint before the slower start-up work that follows.
    app.processEvents();

    if (QScreen* s = QGuiApplication::primaryScreen())
        state.Skjermopplosning = opplosningTekst(s->size().width(), s->size().height());
    lesSprakVedOppstart(state, innstillingsfilSti());
    brukQtOversettelse(state.Sprak);

    // An error that escapes a handler is reported as long as the state lives.
    auto* vern = dynamic_cast<GuardedApplication*>(&app);
    // Clears the reporting hook on every way out of this function, since state and meldinger are
    // locals that end with it.
    struct Rapportering {
        GuardedApplication* app;
        ~Rapportering()
        {
            if (app)
                app->settRapportering(nullptr, nullptr);
        }
    } rapportering{vern};
    // Only a GuardedApplication can report. With a plain QApplication, vern is null and nothing is
    // hooked.
    if (vern)
        vern->settRapportering(&state, &meldinger);

    Hovedmeny2 w(state, meldinger);
    meldinger.setParent(&w);
    const QStringList args = app.arguments();
    // Messages of the opening must not stand behind the splash window.
    if (args.size() > 1)
        splash.hide();
    const bool apnet = apneFraKommandolinjen(w, args);
    w.show();
    // finish waits until the main window is shown, then closes the splash.
    splash.finish(&w);
    if (apnet)
        visApnetTurnering(w);
    return app.exec();
}

} // namespace kv
