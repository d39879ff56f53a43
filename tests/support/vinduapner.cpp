/*
 * Opens the windows that a plain command cannot reach. The main window's command is made usable
 * first, or a step is taken in another window, and the window is then found. Openers that look the
 * window up with findChild return null when none was made. The mail window gets a mail client
 * whose send does nothing, so a test can press send without mail going out.
 */
#include "support/vinduapner.h"

#include "cup/ui/lagvalgvinduer.h"
#include "display/ui/visreklameadmin.h"
#include "display/ui/visresultatadmin.h"
#include "entry/ui/nydbase.h"
#include "ranking/ui/hentranking.h"
#include "ranking/ui/ranking.h"
#include "referees/epost.h"
#include "referees/ui/rapportdommer.h"
#include "referees/ui/vbmail.h"
#include "schedule/ui/baner.h"
#include "shell/ui/popup.h"

#include <QPushButton>
#include <QRadioButton>

namespace kvtest {

namespace {

class StilleEpost : public kv::Epostklient {
public:
    void send(const kv::Epost&) override {}
};

} // namespace

QWidget* apneBaner(kv::Hovedmeny2& h)
{
    // The action is enabled first, because trigger() on a disabled QAction does nothing.
    h.kommando(QStringLiteral("Def_baner"))->setEnabled(true);
    return kommando<kv::Baner>("Def_baner")(h);
}

QWidget* apneVisReklameAdmin(kv::Hovedmeny2& h)
{
    h.state().konfig.reklameEksternSkjerm = true;
    auto* a = static_cast<kv::VisResultat_Admin*>(kommando<kv::VisResultat_Admin>("G_VisRes")(h));
    a->SSCommand7->click();
    return kommando<kv::VisReklame_Admin>("")(h);
}

QWidget* apneHentRanking(kv::Hovedmeny2& h)
{
    h.state().konfig.rankingImport = true;
    auto* r = static_cast<kv::Ranking*>(kommando<kv::Ranking>("G_Ranking")(h));
    r->Option6->click();
    r->SSCommand2->click();
    return h.findChild<kv::HentRanking*>();
}

QWidget* apneRapportDommer(kv::Hovedmeny2& h)
{
    h.kommando(QStringLiteral("Elektronisk_Rapport"))->setVisible(true);
    return kommando<kv::Rapport_Dommer>("Elektronisk_Rapport")(h);
}

QWidget* apnePopup(kv::Hovedmeny2& h)
{
    h.visPopup(QStringLiteral("Resultater: legg inn kampresultater for puljen som er valgt."));
    return h.findChild<kv::POPUP*>();
}

QWidget* apneMellomSpill(kv::Hovedmeny2& h)
{
    auto* v = static_cast<kv::ValgMellomSpill*>(kommando<kv::ValgMellomSpill>("Mellom_Spill")(h));
    // Emitting start(true) does what the choice window's own start would do; the intermediate play
    // window is then found as a child of the main window.
    emit v->start(true);
    return h.findChild<kv::MellomSpill*>();
}

std::unique_ptr<kv::Epostklient> stilleEpost()
{
    return std::make_unique<StilleEpost>();
}

QWidget* apneNyDBase(kv::Hovedmeny2& h)
{
    auto* d = new kv::NyDBase(h.state(), h.meldinger(), &h);
    // The window is deleted when closed. It has the main window as its parent, so it is deleted
    // with the main window otherwise.
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->show();
    return d;
}

QWidget* apneVBMail(kv::Hovedmeny2& h)
{
    return kv::visVBMail(h.state(), h.meldinger(), stilleEpost(), &h);
}

} // namespace kvtest
