#include "shell/ui/kommandoer.h"

#include "app/tournamentfile.h"
#include "entry/ui/deflag.h"
#include "entry/ui/endring.h"
#include "entry/ui/nydbase.h"
#include "entry/ui/tdata.h"
#include "shell/ui/guarded.h"
#include "shell/ui/hovedmeny2.h"
#include "shell/ui/vinduhjelp.h"

#include <QAction>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace kv {

namespace {

void visGrunndata(Hovedmeny2& h)
{
    auto* vindu = new Tdata(h.state(), h.meldinger());
    QObject::connect(vindu, &Tdata::lagret, &h, guarded(h.state(), h.meldinger(), [&h] {
        AppState& s = h.state();
        if (!s.Cupmodus) {
            // The pool lists follow the number of pools; the current pool stays
            // unless the lists no longer offer it, then pool 1 becomes current
            // as if it were picked, showing its own settings.
            h.fyllPuljelister();
            if (s.AktivPulje > s.AntallPuljer)
                h.byttPulje(1);
        }
        h.kommando(QStringLiteral("Mellom_Spill"))->setVisible(!s.Cupmodus && s.MellomspillAktiv);
    }));
    QMdiSubWindow* sw = h.visArbeidsvindu(vindu);
    // A window without a close box: it closes through its own two buttons.
    sw->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    sw->adjustSize();
    const QSize omrade = h.mdiArea()->viewport()->size();
    sw->move(std::max(0, (omrade.width() - sw->width()) / 2), std::max(0, (omrade.height() - sw->height()) / 2));
    sw->show();
}

// "&Ny Turnering": the name, the new database, then its basic data.
void nyTurnering(Hovedmeny2& h)
{
    AppState& s = h.state();
    for (;;) {
        NyDBase navn(s, h.meldinger(), &h);
        navn.exec();
        if (navn.NyTurneringAvbrutt())
            return;
        switch (Opprett_Ny_Database(s, h.meldinger(), navn.databasefil())) {
        case CreateResult::Exists:
            // The creation has said so, with the file: the name is asked again.
            continue;
        case CreateResult::Failed:
            return;
        case CreateResult::Created:
            break;
        }
        s.Databasetittel = navn.databasetittel();
        lesVersjon(s);
        h.turneringApnet();
        visGrunndata(h);
        return;
    }
}

constexpr std::initializer_list<const char*> PuljeKontroller = {"VPIL", "HPil", "G_VPIL", "G_HPIL", "Combo1"};

void visInnleggingLag(Hovedmeny2& h)
{
    // The cup teams are entered in the cup's own window.
    if (h.state().Cupmodus)
        return;
    h.lukkVindu<DefLag>();
    auto* vindu = new DefLag(h.state(), h.meldinger());
    QObject::connect(vindu, &DefLag::puljedataLagret, &h, [&h] { h.visTypeSpill(); });
    // The pools can be stepped through while teams are entered; closing the
    // window takes that away again.
    QObject::connect(vindu, &DefLag::lukkes, &h, [&h] { h.settAktive(PuljeKontroller, false); });
    h.visArbeidsvindu(vindu)->showMaximized();
    h.settAktive(PuljeKontroller, true);
}

// "&Endring Turneringsdata": the change window of the current pool.
void visEndring(Hovedmeny2& h)
{
    AppState& s = h.state();
    if (s.Cupmodus)
        return;
    auto* vindu = new Endring(s, h.meldinger());
    auto synlige = [&h](std::initializer_list<const char*> navn, bool synlig) {
        for (const char* n : navn) {
            if (QWidget* w = h.kontroll(QString::fromLatin1(n)))
                w->setVisible(synlig);
            else
                h.kommando(QString::fromLatin1(n))->setVisible(synlig);
        }
    };
    // While a change is prepared the small tool bar's pool controls are taken
    // away; the end of the change or a cancel gives them back.
    QObject::connect(vindu, &Endring::aktivert, &h,
                     [&h] { h.settAktive({"VPIL", "HPil", "G_VPIL", "G_HPIL", "Combo1", "G_Combo1"}, true); });
    QObject::connect(vindu, &Endring::endringForberedt, &h, [&h, synlige](bool fraGrid) {
        if (fraGrid) {
            synlige({"HPil", "VPIL"}, false);
        } else {
            h.settAktive({"HPil", "VPIL"}, false);
        }
        synlige({"Combo1"}, false);
    });
    QObject::connect(vindu, &Endring::endringAvsluttet, &h, [&h, synlige] {
        synlige({"HPil", "VPIL", "Combo1"}, true);
        h.settAktive({"VPIL", "HPil"}, true);
    });
    QObject::connect(vindu, &Endring::endringAvbrutt, &h, [synlige] { synlige({"HPil", "VPIL", "Combo1"}, true); });
    QObject::connect(vindu, &Endring::typeSpillValgt, &h, [&h] { h.visTypeSpill(); });
    // Closing leaves the pool controls disabled, and shown again should a
    // prepared change have taken them away.
    QObject::connect(vindu, &Endring::lukkes, &h, [&h, synlige] {
        synlige({"HPil", "VPIL", "Combo1"}, true);
        h.settAktive({"VPIL", "HPil", "G_VPIL", "G_HPIL", "Combo1"}, false);
    });
    QMdiSubWindow* sw = h.visArbeidsvindu(vindu);
    // The placement of the last opening in this run, else the window's own (twips).
    const AppState::Vindusplassering& p = s.Vindusplasseringer[4];
    if (p.Left != 0)
        sw->setGeometry(p.Left / 15, p.Top / 15, p.Width / 15, p.Height / 15);
    else
        sw->setGeometry(10 / 15, 10 / 15, 9900 / 15, 6500 / 15);
    holdInnenforArbeidsflaten(sw);
}

} // namespace

void kobleRegistreringKommandoer(Hovedmeny2& h)
{
    auto koble = [&h](const char* navn, auto handling) {
        QAction* a = h.kommando(QString::fromUtf8(navn));
        a->setEnabled(true);
        QObject::connect(a, &QAction::triggered, &h, guarded(h.state(), h.meldinger(), handling));
    };
    koble("FilNyTurnering", [&h] { nyTurnering(h); });
    koble("TdataGrunndata", [&h] {
        if (h.sjekkTurnering())
            visGrunndata(h);
    });
    koble("TdataInnleggingLag", [&h] {
        if (h.sjekkTurnering())
            visInnleggingLag(h);
    });
    koble("EndringTurneringsdata", [&h] {
        if (h.sjekkTurnering())
            visEndring(h);
    });

    // Coming to the team entry window lets the pools be stepped through; the
    // window loads the pool's options itself.
    QObject::connect(h.mdiArea(), &QMdiArea::subWindowActivated, &h, [&h](QMdiSubWindow* sw) {
        if (!sw || h.state().Cupmodus)
            return;
        if (auto* vindu = qobject_cast<DefLag*>(sw->widget()); vindu && vindu->isVisible())
            h.settAktive(PuljeKontroller, true);
    });
}

} // namespace kv
