#include "shell/ui/kommandoer.h"

#include "app/appstate.h"
#include "app/messageservice.h"
#include "cup/cupbracket.h"
#include "cup/ui/cuplagvinduer.h"
#include "cup/ui/cuptabellvindu.h"
#include "cup/ui/lagvalgvinduer.h"
#include "files/lagring.h"
#include "printing/canvas.h"
#include "printing/cuptabell.h"
#include "printing/sideoppsett.h"
#include "printing/utskriftsfil.h"
#include "printing/ui/skriverjobb.h"
#include "shell/ui/guarded.h"
#include "shell/ui/hovedmeny2.h"
#include "shell/ui/vinduhjelp.h"

#include <QAction>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

namespace kv {

namespace {

// Shows a cup window as a work window beside the others.
QMdiSubWindow* visCupvindu(Hovedmeny2& h, QWidget* w)
{
    w->setAttribute(Qt::WA_DeleteOnClose);
    const QSize storrelse = w->size();
    QMdiSubWindow* sw = h.mdiArea()->addSubWindow(w);
    sw->setAttribute(Qt::WA_DeleteOnClose);
    sw->show();
    // The frame around the window's own size, moved back inside the work area
    // where its full size would reach past the area's right or bottom edge.
    sw->resize(sw->size() - w->size() + storrelse);
    holdInnenforArbeidsflaten(sw);
    h.mdiArea()->setActiveSubWindow(sw);
    return sw;
}

// Closes the work windows of the other subsystems by their names.
void lukkVinduer(Hovedmeny2& h, std::initializer_list<const char*> navn)
{
    for (QMdiSubWindow* sw : h.mdiArea()->subWindowList())
        for (const char* n : navn)
            if (sw->widget() && sw->widget()->objectName() == QLatin1String(n))
                sw->close();
}

void skrivCupTabell(Hovedmeny2& h)
{
    AppState& s = h.state();
    const Utskriftsvalg v = utskriftsvalg(s);
    skrivPaaSkriver(
        h, cuptabellnavn(s),
        [&](Canvas& c) { Print_CupTabell(s, h.meldinger(), s.AktivCupPulje, s.cup, v, c); },
        QStringLiteral("Det er feil med skriveren eller utskrift er avbrutt"));
}

void visHCupLag(Hovedmeny2& h);

CupTabell* visCupTabell(Hovedmeny2& h)
{
    if (CupTabell* w = h.finnVindu<CupTabell>()) {
        h.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
        return w;
    }
    AppState& s = h.state();
    auto* w = new CupTabell(s, h.meldinger());
    QObject::connect(w, &CupTabell::aktivert, &h, [&h] {
        h.lukkVindu<HCupLag>();
        h.lukkVindu<DefCupLag>();
        h.lukkVindu<Cup_Endringer>();
    });
    QObject::connect(w, &CupTabell::skrivUt, &h, guarded(s, h.meldinger(), [&h] { skrivCupTabell(h); }));
    QObject::connect(w, &CupTabell::sorterLag, &h, guarded(s, h.meldinger(), [&h] { visHCupLag(h); }));
    // Combo2 and FSize serve the cup printout while the window is there.
    h.settAktive({"Combo2", "FSize"}, true);
    QObject::connect(w, &CupTabell::lukkes, &h, [&h] { h.settAktive({"Combo2", "FSize"}, false); });
    visCupvindu(h, w);
    return w;
}

void visHCupLag(Hovedmeny2& h)
{
    if (HCupLag* w = h.finnVindu<HCupLag>()) {
        h.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
        return;
    }
    auto* w = new HCupLag(h.state(), h.meldinger());
    QObject::connect(w, &HCupLag::aktivert, &h, [&h] { h.settAktive({"HPil", "VPIL"}, false); });
    QObject::connect(w, &HCupLag::lukkes, &h, [&h] { h.settAktive({"HPil", "VPIL"}, true); });
    visCupvindu(h, w);
}


// "&CupSpill": cup mode on the current cup pool.
void cupspill(Hovedmeny2& h)
{
    if (!h.sjekkTurnering())
        return;
    AppState& s = h.state();
    s.Cupmodus = true;
    lukkVinduer(h, {"frmSerieTabell", "Tdata", "DefLag", "frmKampOppsett"});
    Sett_Cuprunde(s.cup, s.AntallCuplag);
    h.settModusEgenskaper(true);  // Sett_Cupmodus
    s.Katalog = s.dataFolder;
}

// `Avslutt_Cupspill`: offers to save a changed cup file, closes the cup windows.
void Avslutt_Cupspill(Hovedmeny2& h)
{
    AppState& s = h.state();
    QString navn = s.files.Cupfilnavn;
    navn = navn.mid(navn.lastIndexOf(u'\\') + 1);
    navn = navn.mid(navn.lastIndexOf(u'/') + 1);
    if (s.files.CupdataEndret && s.files.Cupfilnavn.trimmed() != QLatin1String("*.cup")) {
        h.meldinger().beep();
        if (h.meldinger().show(MsgIcon::Question, QStringLiteral("AVSLUTTE CUPSPILL"),
                               QStringLiteral("Data er endret siden du sist lagret unna,\n skal fil <") + navn.trimmed()
                                   + QStringLiteral("> oppdateres?"),
                               MsgButtons::YesNo)
            == MsgAnswer::Yes) {
            s.Filnavn = s.files.Cupfilnavn.trimmed();
            Lagre_Cupfil(s, h.meldinger());
        }
    }
    h.lukkVindu<Cup_Endringer>();
    h.lukkVindu<CupTabell>();
    lukkVinduer(h, {"frmKampOppsett"});
    h.combo1()->setEnabled(true);
}

void seriespill(Hovedmeny2& h)
{
    AppState& s = h.state();
    if (!s.Cupmodus)
        return;
    h.lukkVindu<HCupLag>();  // Sett_Seriemodus first closes it (its question runs)
    Avslutt_Cupspill(h);
    s.Cupmodus = false;
    h.settModusEgenskaper(false);
}

void hentCupLag(Hovedmeny2& h)
{
    AppState& s = h.state();
    if (!s.tournamentOpen()) {
        h.meldinger().show(MsgIcon::Question, QString(), QString::fromUtf8("Du må åpne en resultatfil først!"));
        return;
    }
    if (s.db().first(QStringLiteral("SELECT 1 FROM CupTabell WHERE CupPulje=? AND HLag<>''"), {s.AktivCupPulje})
        && h.meldinger().show(MsgIcon::Question, QStringLiteral("Hente Cup Lag?"),
                              QString::fromUtf8("Det finnes allerede Cuplag innlagt!\nØnsker du å beholde disse?"),
                              MsgButtons::YesNo)
               == MsgAnswer::Yes)
        return;
    s.CuplagHentet = true;
    visHCupLag(h);
}

void visDefCupLag(Hovedmeny2& h)
{
    AppState& s = h.state();
    // The team entry command of series play has refused already when no
    // tournament is open.
    if (!s.Cupmodus || !s.tournamentOpen())
        return;
    h.lukkVindu<DefCupLag>();
    auto* w = new DefCupLag(s, h.meldinger());
    QObject::connect(w, &DefCupLag::trukket, &h, guarded(s, h.meldinger(), [&h] {
        if (CupTabell* t = h.finnVindu<CupTabell>())
            t->aktiver();
    }));
    visCupvindu(h, w);
    const int fra = s.cup.CupRundeFra;
    if (fra >= 0 && fra < AntallCupposter && !s.files.Cupposter[fra].HLag.trimmed().isEmpty())
        Hent_CupLag_Runde(s);
}

void visCupPuljeData(Hovedmeny2& h)
{
    if (!h.sjekkTurnering())
        return;
    h.state().CupPuljeDataApen = true;
    h.lukkVindu<CupTabell>();
    if (CupPuljeData* w = h.finnVindu<CupPuljeData>()) {
        h.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
        return;
    }
    visCupvindu(h, new CupPuljeData(h.state(), h.meldinger()));
}

void visCupEndringer(Hovedmeny2& h)
{
    // The change command of series play has refused already when no
    // tournament is open.
    if (!h.state().Cupmodus || !h.state().tournamentOpen())
        return;
    h.lukkVindu<CupTabell>();
    lukkVinduer(h, {"frmKampOppsett"});
    h.lukkVindu<Cup_Endringer>();
    auto* w = new Cup_Endringer(h.state(), h.meldinger());
    // The cup table is built anew from the tournament file when shown next.
    QObject::connect(w, &Cup_Endringer::endret, &h, [&h] { h.lukkVindu<CupTabell>(); });
    visCupvindu(h, w);
}

void mellomSpill(Hovedmeny2& h)
{
    AppState& s = h.state();
    if (s.Cupmodus || !h.sjekkTurnering())
        return;
    lukkVinduer(h, {"frmKampOppsett", "frmSerieTabell"});
    if (h.finnVindu<ValgMellomSpill>())
        return;
    auto* valg = new ValgMellomSpill;
    QObject::connect(valg, &ValgMellomSpill::start, &h, guarded(s, h.meldinger(), [&h, valg](bool mellomspill) {
        MellomSpill* w = h.finnVindu<MellomSpill>();
        if (!w) {
            w = new MellomSpill(h.state(), h.meldinger());
            QObject::connect(valg, &ValgMellomSpill::valgEndret, w, &MellomSpill::settMellomspillValgt);
            visCupvindu(h, w);
        }
        w->settSpill(mellomspill);
        h.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
    }));
    visCupvindu(h, valg);
}

} // namespace

void kobleCupKommandoer(Hovedmeny2& h)
{
    AppState& s = h.state();
    MessageService& m = h.meldinger();
    auto koble = [&](const char* navn, auto handling) {
        QAction* a = h.kommando(QString::fromUtf8(navn));
        a->setEnabled(true);
        QObject::connect(a, &QAction::triggered, &h, guarded(s, m, handling));
    };
    koble("Cupspill", [&h] { cupspill(h); });
    koble("ReturSeriespill", [&h] { seriespill(h); });
    koble("HentCupLag", [&h] { hentCupLag(h); });
    koble("Cup_PuljeData", [&h] { visCupPuljeData(h); });
    koble("Mellom_Spill", [&h] { mellomSpill(h); });
    koble("EndringTurneringsdata", [&h] { visCupEndringer(h); });
    koble("Cup_Res", [&h] {
        if (h.state().Cupmodus && h.sjekkTurnering())
            visCupTabell(h)->Sett_CupTabell_Overskrift();
    });
    // The menu entry stays disabled outside cup mode (the shell switches it).
    QObject::connect(h.kommando(QStringLiteral("FilAvsluttCup")), &QAction::triggered, &h,
                     guarded(s, m, [&h] { seriespill(h); }));
    // In cup mode the result buttons and the team entry menu lead to the cup.
    QObject::connect(h.kommando(QStringLiteral("Res")), &QAction::triggered, &h, guarded(s, m, [&h] {
        if (!h.state().Cupmodus || !h.sjekkTurnering())
            return;
        h.lukkVindu<HCupLag>();
        h.lukkVindu<DefCupLag>();
        CupTabell* w = visCupTabell(h);
        w->Fyll_CupTabell_Runde(w->valgtOpsjon() ? h.state().cup.runde : 0);
    }));
    QObject::connect(h.kommando(QStringLiteral("G_Res")), &QAction::triggered, &h, guarded(s, m, [&h] {
        if (!h.state().Cupmodus || !h.sjekkTurnering())
            return;
        h.lukkVindu<Cup_Endringer>();
        h.lukkVindu<DefCupLag>();
        h.lukkVindu<HCupLag>();
        lukkVinduer(h, {"frmKampOppsett"});
        visCupTabell(h);
    }));
    QObject::connect(h.kommando(QStringLiteral("TdataInnleggingLag")), &QAction::triggered, &h,
                     guarded(s, m, [&h] { visDefCupLag(h); }));

    // The cup pool steps: the cup table and the setup window close on the old
    // pool; the new pool reloads the cup pool data window when it is the active
    // window, else shows the cup table.
    QObject::connect(&h, &Hovedmeny2::cupPuljeForlates, &h, [&h] {
        h.lukkVindu<CupTabell>();
        lukkVinduer(h, {"frmKampOppsett"});
    });
    QObject::connect(&h, &Hovedmeny2::cupPuljeEndret, &h, guarded(s, m, [&h] {
        QMdiSubWindow* aktiv = h.mdiArea()->activeSubWindow();
        if (auto* data = aktiv ? qobject_cast<CupPuljeData*>(aktiv->widget()) : nullptr;
            data && h.state().CupPuljeDataApen) {
            data->aktiver();
            return;
        }
        h.lukkVindu<CupTabell>();
        visCupTabell(h);
    }));

    // The team entry and result windows of series play close the window of
    // cup teams from the standings when they become active.
    QObject::connect(h.mdiArea(), &QMdiArea::subWindowActivated, &h, [&h](QMdiSubWindow* sw) {
        if (!sw || !sw->widget())
            return;
        const QString navn = sw->widget()->objectName();
        if (navn == QLatin1String("DefLag") || navn == QLatin1String("frmSerieTabell"))
            h.lukkVindu<HCupLag>();
    });
}

} // namespace kv
