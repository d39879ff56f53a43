/*
 * Turns the referee-sheet command's options into an ordered list of sheet-member calls and runs
 * them. dommerkortvalg and dommerskjemavalg copy the command's values and the sheet options out of
 * AppState. planleggDommerkort works only on the former and picks the members, ranges and return
 * marks. C_Skriv_Dommerkort_Click checks the setup, may rewrite the stored schedule first, and
 * then hands each planned call to kjorMedlem, which maps a Medlem onto its member function.
 */
#include "refsheets/dommerkort.h"

#include "app/appstate.h"
#include "app/messageservice.h"
#include "database/database.h"
#include "printing/canvas.h"
#include "refsheets/dommerskjema.h"
#include "refsheets/medlemmer.h"
#include "schedule/kampoppsettlagring.h"

#include <exception>

namespace kv {

QString medlemsnavn(Medlem m)
{
    // Gives each member its own function name as text; a value outside the enum gets an empty
    // string.
    switch (m) {
    case Medlem::Dommerskjema1: return QStringLiteral("Dommerskjema1");
    case Medlem::Dommerskjema2: return QStringLiteral("Dommerskjema2");
    case Medlem::Dommerskjema3: return QStringLiteral("Dommerskjema3");
    case Medlem::Dommerskjema10: return QStringLiteral("Dommerskjema10");
    case Medlem::Dommerskjema10_Banevalg: return QStringLiteral("Dommerskjema10_Banevalg");
    case Medlem::Dommerskjema20: return QStringLiteral("Dommerskjema20");
    case Medlem::Dommerskjema20_Banevalg: return QStringLiteral("Dommerskjema20_Banevalg");
    case Medlem::Dommerskjema30: return QStringLiteral("Dommerskjema30");
    case Medlem::Dommerskjema30_Banevalg: return QStringLiteral("Dommerskjema30_Banevalg");
    case Medlem::Dommerskjema40: return QStringLiteral("Dommerskjema40");
    case Medlem::Dommerskjema40_Banevalg: return QStringLiteral("Dommerskjema40_Banevalg");
    }
    return QString();
}

Dommerkortplan planleggDommerkort(const Dommerkortvalg& v)
{
    Dommerkortplan p;
    // The range comes from one pair of bars only: the vertical ones when vertikalePiler is set,
    // else the horizontal ones.
    const int forste = v.vertikalePiler ? v.VScroll1 : v.HScroll1;
    const int siste = v.vertikalePiler ? v.VScroll2 : v.HScroll2;
    const bool individuelt = v.Spilleform == QLatin1String("Individuelt");

    // The joint two-pool sheets ignore the court choice, the class and the return options. The
    // plan holds one call with option 0 and no schedule update, so the normal-plus-return pass
    // below is never reached.
    if (v.Dommerkort23) {
        const Medlem m = individuelt       ? Medlem::Dommerskjema2
                         : v.deltakernavn ? Medlem::Dommerskjema3
                                          : Medlem::Dommerskjema1;
        p.kall.push_back({m, forste, siste, 0});
        return p;
    }

    enum class Oppsett { UtenNavn, Individuelt, Navn, FriKlasse };
    // Individual play wins over the name option. The free class needs both the name option and a
    // class of exactly "Klasse Fri"; with the name option and any other class the sheets are those
    // with three names.
    const Oppsett oppsett = individuelt                                                  ? Oppsett::Individuelt
                            : v.deltakernavn && v.Klasse == QLatin1String("Klasse Fri") ? Oppsett::FriKlasse
                            : v.deltakernavn                                             ? Oppsett::Navn
                                                                                         : Oppsett::UtenNavn;
    p.oppdaterKampoppsett = oppsett == Oppsett::Individuelt && !v.cup;
    // With vertical arrows the normal pass is always a normal pass.
    const int r = v.returoppsett && !v.vertikalePiler ? 1 : 0;

    switch (oppsett) {
    case Oppsett::UtenNavn:
        // Of the one-court members, only the individual one takes the return flag r; the nameless
        // and three-name one-court sheets always get option 0.
        p.kall.push_back(v.alleBaner ? Medlemskall{Medlem::Dommerskjema10, forste, siste, r}
                                     : Medlemskall{Medlem::Dommerskjema10_Banevalg, forste, siste, 0});
        break;
    case Oppsett::Individuelt:
        p.kall.push_back({v.alleBaner ? Medlem::Dommerskjema20 : Medlem::Dommerskjema20_Banevalg, forste, siste, r});
        break;
    case Oppsett::Navn:
        p.kall.push_back(v.alleBaner ? Medlemskall{Medlem::Dommerskjema30, forste, siste, r}
                                     : Medlemskall{Medlem::Dommerskjema30_Banevalg, forste, siste, 0});
        break;
    case Oppsett::FriKlasse:
        // The free-class members get option 0 on the normal pass whatever the return setup, so
        // their return mark comes only from the normal-plus-return pass.
        p.kall.push_back({v.alleBaner ? Medlem::Dommerskjema40 : Medlem::Dommerskjema40_Banevalg, forste, siste, 0});
        break;
    }

    if (v.normalPlussRetur) {
        const int n = v.AntallKamper;
        // Every case below overwrites this starting value.
        Medlem m = Medlem::Dommerskjema30;
        switch (oppsett) {
        case Oppsett::UtenNavn: m = v.alleBaner ? Medlem::Dommerskjema10 : Medlem::Dommerskjema10_Banevalg; break;
        // The individual return pass takes the return matches of every court.
        case Oppsett::Individuelt: m = Medlem::Dommerskjema20; break;
        case Oppsett::Navn: m = v.alleBaner ? Medlem::Dommerskjema30 : Medlem::Dommerskjema30_Banevalg; break;
        case Oppsett::FriKlasse: m = v.alleBaner ? Medlem::Dommerskjema40 : Medlem::Dommerskjema40_Banevalg; break;
        }
        // The return pass is the normal range shifted by the match count and always carries option
        // 1. Example: bars 1 to 10 and 10 matches give a second call for matches 11 to 20.
        p.kall.push_back({m, forste + n, siste + n, 1});
    }
    return p;
}

void kjorMedlem(Arkjobb& j, MessageService& /*msg*/, const Medlemskall& k)
{
    switch (k.medlem) {
    // The two-pool members take no option argument.
    case Medlem::Dommerskjema1: Dommerskjema1(j, k.fra, k.til); break;
    case Medlem::Dommerskjema2: Dommerskjema2(j, k.fra, k.til); break;
    case Medlem::Dommerskjema3: Dommerskjema3(j, k.fra, k.til); break;
    case Medlem::Dommerskjema10: Dommerskjema10(j, k.fra, k.til, k.opsjon); break;
    case Medlem::Dommerskjema10_Banevalg: Dommerskjema10_Banevalg(j, k.fra, k.til, k.opsjon); break;
    case Medlem::Dommerskjema20: Dommerskjema20(j, k.fra, k.til, k.opsjon); break;
    case Medlem::Dommerskjema20_Banevalg: Dommerskjema20_Banevalg(j, k.fra, k.til, k.opsjon); break;
    case Medlem::Dommerskjema30: Dommerskjema30(j, k.fra, k.til, k.opsjon); break;
    case Medlem::Dommerskjema30_Banevalg: Dommerskjema30_Banevalg(j, k.fra, k.til, k.opsjon); break;
    case Medlem::Dommerskjema40: Dommerskjema40(j, k.fra, k.til, k.opsjon); break;
    case Medlem::Dommerskjema40_Banevalg: Dommerskjema40_Banevalg(j, k.fra, k.til, k.opsjon); break;
    }
}

void C_Skriv_Dommerkort_Click(AppState& state, MessageService& msg, Canvas& c, const Dommerkortvalg& k,
                              const Dommerskjemavalg& v)
{
    // Without a computed setup nothing is shown and no printer setting is touched.
    if (!k.KampoppsettMulig)
        return;
    const bool norsk = state.Sprak == QLatin1String("Norsk");
    // A step that fails is reported and the command goes on with the next.
    const auto steg = [&](auto&& fn) {
        try {
            fn();
        } catch (const std::exception&) {
            msg.show(MsgIcon::Warning, QString(),
                     norsk ? QStringLiteral("Feil med utskriften ") : QStringLiteral("Error when printing"));
        }
    };

    state.Utdata = QStringLiteral("Printer");
    // Orientation and font size are set before the match check, so they stay set even when the
    // command stops below for lack of matches.
    c.setOrientation(Orientation::Portrait);
    c.setFontSize(12);
    if (k.AntallKamper <= 0) {
        if (norsk)
            msg.show(MsgIcon::Information, QStringLiteral("Feil ved utskrift dommerkort"),
                     QString::fromUtf8("Tabellen for kampoppsett inneholder ingen data\n"
                                       "Fyll tabellen først ved å klikke på : \nVis Kampoppsett på skjerm"));
        else
            msg.show(MsgIcon::Information, QStringLiteral("Error when printing referee card"),
                     QStringLiteral("The table for competition setup contains no data\n"
                                    "Fill the table first by clicking : \nShow Competition setup on screen"));
        // Svar is set to 1 only on this path.
        state.Svar = 1;
        state.Utdata = QStringLiteral("Skjerm");
        return;
    }

    const Dommerkortplan plan = planleggDommerkort(k);
    if (plan.oppdaterKampoppsett)
        steg([&] { Oppdater_Kampoppsett(state.db(), state.schedule, state.AktivPulje); });
    Arkjobb j{state, c, v};
    for (const Medlemskall& kall : plan.kall)
        steg([&] { kjorMedlem(j, msg, kall); });
    state.Utdata = QStringLiteral("Skjerm");
}

Dommerkortvalg dommerkortvalg(const AppState& state)
{
    const ScheduleSettings& s = state.schedule.Innstillinger;
    Dommerkortvalg k;
    k.KampoppsettMulig = state.schedule.OppsettLaget;
    k.AntallKamper = state.schedule.AntallKamper;
    k.Dommerkort23 = s.Dommerkort23;
    k.Spilleform = state.Spilleform;
    k.vertikalePiler = state.konfig.vertikalePiler;
    // A chosen court of 0 means all courts.
    k.alleBaner = s.ValgtBane == 0;
    k.deltakernavn = s.Deltakernavn;
    k.Klasse = s.Klasse;
    k.returoppsett = s.Returoppsett;
    k.normalPlussRetur = s.NormalPlussRetur;
    k.cup = state.Cupmodus;
    // The range bars are not filled here and keep their defaults of 1.
    return k;
}

std::optional<QString> cupTypeSpill(const Database& db, int cupPulje)
{
    // Several rows for the pool yield the first one stored.
    const std::optional<Row> r =
        db.first(QStringLiteral("SELECT CupTypeSpill FROM CupPuljeData WHERE PuljeNr = ? ORDER BY rowid"), {cupPulje});
    if (!r)
        return std::nullopt;
    return r->text(u"CupTypeSpill");
}

Dommerskjemavalg dommerskjemavalg(const AppState& state)
{
    const ScheduleSettings& s = state.schedule.Innstillinger;
    Dommerskjemavalg v;
    v.Sprak = state.Sprak;
    v.Cup = state.Cupmodus;
    // In cup mode the pool printed is the cup pool, not the active series pool.
    v.Pulje = state.Cupmodus ? state.AktivCupPulje : state.AktivPulje;
    v.TypeSpill = s.TypeSpill;
    v.AktivTypeSpill = state.AktivTypeSpill;
    if (state.Cupmodus && state.tournamentOpen())
        v.AktivTypeSpill = cupTypeSpill(state.db(), state.AktivCupPulje).value_or(QString());
    v.Klasse = s.Klasse;
    v.TurneringNavn = state.TurneringNavn;
    v.TurneringDato = state.TurneringDato;
    v.TurneringSted = state.TurneringSted;
    v.AntallBaner = state.schedule.AntallBaner;
    v.Banenavn1 = state.schedule.Banenavn[0];
    if (s.ValgtBane >= 1 && s.ValgtBane <= 6)
        v.ValgtBane = state.schedule.Banenavn[static_cast<size_t>(s.ValgtBane - 1)];
    v.SorterPaBane = s.SorterPaBane;
    v.Tomt = s.TomtDommerskjema;
    v.UtenTid = s.EnkelUtskrift;
    v.OmgangerBoccia = s.OmgangerBoccia;
    v.OmgangerCurling = s.OmgangerCurling;
    v.UtenEkstraOmganger = s.UtenEkstraOmganger;
    v.Hjemmefarge = s.Hjemmefarge;
    v.Bortefarge = s.Bortefarge;
    v.BortefargeSport = s.BortefargeSport;
    v.FriTekstPaArk = s.FriTekstPaDommerskjema;
    v.FriTekst = s.FriTekst;
    v.Returoppsett = s.Returoppsett;
    return v;
}

} // namespace kv
