#include "shell/ui/kommandoer.h"

#include "app/appstate.h"
#include "printing/canvas.h"
#include "printing/cuptabell.h"
#include "printing/serietabell.h"
#include "printing/sideoppsett.h"
#include "printing/utskriftsfil.h"
#include "printing/ui/skriverjobb.h"
#include "printing/ui/utskrift.h"
#include "shell/ui/guarded.h"
#include "shell/ui/hovedmeny2.h"

#include <QAction>
#include <QComboBox>
#include <QPointer>

#include <memory>

namespace kv {

namespace {

// The print buttons: the cup table in cup mode, else the standings of the
// current pool, under the print settings the print dialog left.
void skrivAktivPulje(Hovedmeny2& h)
{
    if (!h.sjekkTurnering())
        return;
    AppState& s = h.state();
    const Utskriftsvalg v = utskriftsvalg(s);
    if (s.Cupmodus) {
        skrivPaaSkriver(
            h, cuptabellnavn(s),
            [&](Canvas& c) { Print_CupTabell(s, h.meldinger(), s.AktivCupPulje, s.cup, v, c); },
            QStringLiteral("Det er feil med skriveren eller utskrift er avbrutt"));
        return;
    }
    skrivPaaSkriver(
        h, serietabellnavn(v.MedKampresultater, s.AktivPulje, s.AktivPulje),
        [&](Canvas& c) { Print_SerieTabell(s, h.meldinger(), s.AktivPulje, s.AktivPulje, v, c); },
        skriverfeilTekst(s.Sprak));
}

void visUtskrift(Hovedmeny2& h, QPointer<UTSKRIFT>& vindu)
{
    if (!h.sjekkTurnering())
        return;
    if (!vindu)
        vindu = new UTSKRIFT(h);
    vindu->show();
    vindu->raise();
    vindu->activateWindow();
}

// `Velg_Skrifttype`: at start no printer font is chosen (the box is empty and
// the printouts use the default font) until the user picks one with
// "Skriver&FontOppsett".
void Velg_Skrifttype(Hovedmeny2& h)
{
    if (auto* combo2 = qobject_cast<QComboBox*>(h.kontroll(QStringLiteral("Combo2"))))
        combo2->clear();
}

} // namespace

void koblePrintKommandoer(Hovedmeny2& h)
{
    Velg_Skrifttype(h);
    auto vindu = std::make_shared<QPointer<UTSKRIFT>>();
    QAction* meny = h.kommando(QStringLiteral("VisTab_Printer"));
    QObject::connect(meny, &QAction::triggered, &h,
                     guarded(h.state(), h.meldinger(), [&h, vindu] { visUtskrift(h, *vindu); }));
    meny->setEnabled(true);
    // The small tool bar's button follows the windows and the mode; the large
    // one is always there.
    for (const char* navn : {"Printer", "G_Printer"})
        QObject::connect(h.kommando(QString::fromLatin1(navn)), &QAction::triggered, &h,
                         guarded(h.state(), h.meldinger(), [&h] { skrivAktivPulje(h); }));
    h.kommando(QStringLiteral("G_Printer"))->setEnabled(true);
}

} // namespace kv
