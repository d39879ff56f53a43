/*
 * Computes and shows the match setup of the active series pool or cup pool.
 * Generer_Kampoppsett_Pulje runs a Seriedriver, whose kjor checks the court list and takes the
 * team count: the cup bracket size, or the pool's rows in SerieTabell. It then reads the courts,
 * fills the match list, sets the match times, refuses team and court counts the placement cannot
 * serve, and places, stores and lists or prints the matches. Each refusal clears `OppsettLaget` in
 * the shared schedule state and shows a message. Database errors that escape are turned into a
 * message, or are rethrown while a transaction is open.
 */
#include "schedule/kampoppsettpulje.h"

#include "app/appstate.h"
#include "app/errorboundary.h"
#include "app/language.h"
#include "app/messageservice.h"
#include "app/numtext.h"
#include "app/schedulestate.h"
#include "database/database.h"
#include "schedule/baneliste.h"
#include "schedule/cupoppsett.h"
#include "schedule/kampoppsettlagring.h"
#include "schedule/kampoppsettliste.h"
#include "schedule/kampoppsettutdata.h"
#include "schedule/kamptider.h"
#include "schedule/plassering.h"
#include "schedule/plasseringsgrid.h"
#include "schedule/serieoppsett.h"
#include "schedule/sprakvalg.h"
#include "schedule/todager.h"

namespace kv {

namespace {

// Shown when the pool has no teams: the NoCurrentRecord error caught in Generer_Kampoppsett_Pulje.
const LangText IngenLagTittel{"Kampoppsett", "Kampoppsett", "Competition setup", "Matchuppställning",
                              "Matchuppställning"};
const LangText IngenLagTekst{
    "Kampoppsett ikke mulig, ingen lag funnet!",
    "Kampoppsett ikke mulig, ingen hold funnet!",
    "Competition setup not possible, no teams found!",
    "Matchuppställning inte möjlig, inga lag funnit!",
    "Ottelun kokoonpano ei ole mahdollista, joukkueita ei löydy!",
};

// The refusal of a team count without a table.
const LangText AntallPuljeEtikett{"Pulje : ", "Pulje : ", "Group : ", "Pulje : ", "Ryhmä : "};
// Caption pieces for a refused count in series mode, e.g. "KAMPREKKEFØLGE, Pulje : 3,    Antall
// lag : 17".
const LangText AntallLagEtikett{",    Antall lag : ", ",    Antall hold : ", ",    Number of teams : ",
                                ",    Antall lag : ", ",    Joukkueiden lukumäärä : "};
// avvisAntall joins these as text 1, a line break, the count with text 2, a line break, then the
// valid counts of the mode.
const LangText AntallTekst1{"Kampoppsett ikke tilgjengelig for ", "Kampoppsett ikke tilgjengelig for ",
                            "Cpmetition setup not valid for ", "Matchuppställning inte möjlig för ",
                            "Ottelun asetus ei ole mahdollinen "};
const LangText AntallTekst2{" lag i puljen.", " hold i puljen.", " teams in the group.", " lag i gruppen.",
                            " joukkue ryhmässä."};
const LangText AntallTekst3{" Gyldig antall lag er 3 - 15.", " Gyldig antall hold er 3 - 15.",
                            " Valid number of teams is 3 - 15.", " Giltig antall lag är 3 - 15.",
                            " Voimassa oleva joukkueiden lukumäärä on 3-15."};
// In cup mode the bracket's size chooses the round: only the sizes that a
// round serves are valid.
const LangText AntallCupTekst3{" Gyldig antall lag er 4, 8, 16 eller 32.", " Gyldig antall hold er 4, 8, 16 eller 32.",
                               " Valid number of teams is 4, 8, 16 or 32.", " Giltig antall lag är 4, 8, 16 eller 32.",
                               " Voimassa oleva joukkueiden lukumäärä on 4, 8, 16 tai 32."};
const LangText AntallTittel{"Kampoppsett", "Kampoppsett", "Competition setup", "Matchuppställning",
                            "Ottelun kokoonpano"};

// Asked with two teams; fyllListe maps Yes to 2 matches, No to 3 and any other answer to 4.
const LangText ToLagSporsmal{
    "Velg antall kamper, Ja=2, Nei=3 eller Avbryt=4",
    nullptr,
    "Select number of matches, Yes=2, No=3 eller Cancel=4",
    "Välj antal matcher, Ja=2, Nej=3 eller Avbryta=4",
    "Valitse otteluiden lukumäärä, Kyllä = 2, Ei = 3 tai Peruuta = 4",
};

// The refusal of a team and court combination.
const LangText BaneTittel6{"Kampoppsett ikke mulig!", nullptr, "Competition setup not possible!",
                           "Matchuppställning ej möjlig!", "Ottelun asetus ei ole mahdollista!"};
const LangText BaneTittel23{"Kampoppsett ikke mulig!", nullptr, "Competition setup not possible",
                            "Matchuppställning ej möjlig!", "Ottelun asetus ei ole mahdollista!"};
const LangText BaneTekst6{"Kampoppsett er ikke mulig med dette oppsett på 6 baner.", nullptr,
                          "Competition setup is not possible with this config. on 6 courts.",
                          "Matchuppställning inte möjlig med detta oppsätt på 6 banor.",
                          "Ottelun kokoonpano ei ole mahdollista tällä 6 kurssilla."};
const LangText BaneTekst2{"Kampoppsett er ikke mulig med dette oppsett på 2 baner.", nullptr,
                          "Competition setup is not possible with this config. on 2 courts.",
                          "Matchuppställning inte möjlig med detta oppsätt på 2 banor.",
                          "Ottelun kokoonpano ei ole mahdollista tällä 2 kurssilla."};
const LangText BaneTekst3{"Kampoppsett er ikke mulig med dette oppsett på 3 baner.", nullptr,
                          "Competition setup is not possible with this config. on 3 courts.",
                          "Matchuppställning inte möjlig med detta oppsätt på 3 banor.",
                          "Ottelun kokoonpano ei ole mahdollista tällä 3 kurssilla."};
const LangText HintFaerre{"Prøv med færre baner!", nullptr, "Try with fewer courts!", "Prova med färre banor!",
                          "Kokeile vähemmän kursseja!"};
const LangText Hint3456{"Prøv 3, 4, 5 eller 6 baner!", nullptr, "Try 3, 4, 5 or 6 courts!",
                        "Prova 3, 4, 5 eller 6 banor!", "Kokeile 3, 4, 5 tai 6 kurssia!"};
const LangText Hint46{"Prøv 4 eller 6 baner!", nullptr, "Try 4 or 6 courts!", "Prova 4 eller 6 banor!",
                      "Kokeile 4, 5 tai 6 kurssia!"};
const LangText Hint456{"Prøv 4, 5 eller 6 baner!", nullptr, "Try 4, 5 or 6 courts!", "Prova 4, 5 eller 6 banor!",
                       "Kokeile 4, 5 tai 6 kurssia!"};

const LangText ToDagerLagTittel{"Kampoppsett ikke mulig!", "Kampoppsett ikke mulig!", "Competition setup not possible!",
                                "Matchuppställning ej möjlig!", "Ottelun asetus ei ole mahdollista!"};
const LangText ToDagerLagTekst{
    "Kampoppsett over 2 dager er kun tilgjengelig med 2 eller flere lag i puljen.",
    "Kampoppsett over 2 dager er kun tilgjengelig med 2 eller flere hold i puljen.",
    "Competition setup over 2 days is only available with 2 or more teams in the group.",
    "Matchuppställning över 2 dagar är kun möjlig med 2 eller flera lag i gruppen.",
    "Ottelun järjestäminen 2 päivän aikana on mahdollista vain ryhmässä kahden tai useamman joukkueen kanssa.",
};

// One refused combination: team count, court count and the title, text and hint of its message.
// The hint goes on a second line.
struct BaneAvvisning {
    int lag;
    int baner;
    const LangText* tittel;
    const LangText* tekst;
    const LangText* hint;
};

// One day: the team and court counts that the placement cannot serve, tried
// in this order. Ten teams on five courts take the fixed layout instead.
constexpr BaneAvvisning EnDagAvvisninger[] = {
    {10, 6, &BaneTittel6, &BaneTekst6, &HintFaerre}, {11, 6, &BaneTittel6, &BaneTekst6, &HintFaerre},
    {12, 2, &BaneTittel23, &BaneTekst2, &Hint3456},  {13, 2, &BaneTittel23, &BaneTekst2, &Hint3456},
    {14, 2, &BaneTittel23, &BaneTekst2, &Hint3456},  {14, 3, &BaneTittel23, &BaneTekst3, &Hint46},
    {15, 2, &BaneTittel23, &BaneTekst2, &Hint456},   {15, 3, &BaneTittel23, &BaneTekst3, &Hint456},
};

// Runs one schedule computation on references into the app's schedule state and settings, the
// message service and the output. `pulje` is set in kjor before fyllListe and plasserOgVis read
// it, so kjor is the only entry.
class Seriedriver {
public:
    Seriedriver(AppState& app, MessageService& msg, KampoppsettUtdata& ut)
        : app(app), s(app.schedule), inn(app.schedule.Innstillinger), msg(msg), ut(ut)
    {
    }

    void kjor();

private:
    // The text in the interface language `app.Sprak`.
    QString t(const LangText& tekst) const { return kampoppsettTekst(app.Sprak, tekst); }
    bool fyllListe(int lag);
    void avvisAntall(int lag);
    std::optional<BaneAvvisning> baneAvvisning() const;
    void plasserOgVis(int lag);

    AppState& app;
    ScheduleState& s;
    ScheduleSettings& inn;
    MessageService& msg;
    KampoppsettUtdata& ut;
    int pulje = 0;
};

// Steps in order: court list check, state reset, team count, courts, match list, times,
// combination check, placement. Each refusal returns at once.
void Seriedriver::kjor()
{
    // A court list the tables cannot keep stops the schedule before anything
    // is computed or written.
    if (const std::optional<QString> feil = banelisteFeil(inn.Bane, Banefelt::Bane, app.Sprak)) {
        // Nothing has been reset yet, so the earlier court names and flags stay as they were.
        s.OppsettLaget = false;
        msg.show(MsgIcon::Warning, banelisteFeilTittel(app.Sprak), *feil);
        return;
    }
    // Reset before each run so that no court name, layout flag or second-day flag from an earlier
    // setup survives.
    s.Banenavn.fill(QString());
    s.TiLagFemBaner = false;
    s.OppsettLaget = true;
    s.AndreDag = false;
    s.Intervall = static_cast<int>(ValInt(inn.Intervall));

    // The team count N; in cup mode the bracket's size. N decides every limit
    // and check that follows, in both modes.
    int lag = 0;
    if (app.Cupmodus) {
        lag = app.AntallCuplag;
        pulje = app.AktivCupPulje;
    } else {
        pulje = app.AktivPulje;
        // A pool with no rows throws NoCurrentRecord, which Generer_Kampoppsett_Pulje shows as the
        // "no teams" message.
        lag = app.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SerieTabell WHERE Pulje = ?"), {pulje}).toInt();
        if (lag == 0)
            throw DbException(DbError::NoCurrentRecord, QStringLiteral("No current record."));
    }
    s.AntallLag = lag;

    // Under six teams the list is read with 2 and true, from six teams on with 6 and false. The
    // court setting is replaced by the list that was read.
    const Baneliste baner = lesBaneliste(inn.Bane, lag < 6 ? 2 : 6, lag < 6);
    s.AntallBaner = baner.AntallBaner;
    s.Banenavn = baner.Banenavn;
    inn.Bane = baner.Bane;

    // Emptied first, so that a count refusal in fyllListe leaves an empty match list.
    s.Kampliste.tom();
    if (!fyllListe(lag))
        return;
    Sett_Kamptider(s);

    // E.g. 15 teams on 3 courts gives BaneTekst3 with Hint456. The listing is cleared so no
    // earlier setup stays on screen.
    if (const std::optional<BaneAvvisning> nei = baneAvvisning()) {
        ut.tomListe();
        s.OppsettLaget = false;
        msg.show(MsgIcon::Critical, t(*nei->tittel), t(*nei->tekst) + QLatin1Char('\r') + t(*nei->hint));
        return;
    }
    plasserOgVis(lag);
}

// Fills the match list by the team count; false after a refusal.
bool Seriedriver::fyllListe(int lag)
{
    Database& db = app.db();
    // The cup bracket size picks the round and its match count, half the teams: 4→2, 8→4, 16→8,
    // 32→16. Any other size is refused.
    if (app.Cupmodus) {
        switch (lag) {
        case 4: s.AntallKamper = 2; Cupoppsett_Semifinale(s, db, pulje); return true;
        case 8: s.AntallKamper = 4; Cupoppsett_Kvartfinale(s, db, pulje); return true;
        case 16: s.AntallKamper = 8; Cupoppsett_8delsfinale(s, db, pulje); return true;
        case 32: s.AntallKamper = 16; Cupoppsett_16delsfinale(s, db, pulje); return true;
        default: avvisAntall(lag); return false;
        }
    }
    if (lag < 2 || lag > 15) {
        avvisAntall(lag);
        return false;
    }
    // With two teams the answer is kept in `app.Svar` (Yes 6, No 7, otherwise 2) next to the
    // chosen match count.
    if (lag == 2) {
        s.AntallKamper = 2;
        switch (msg.show(MsgIcon::None, QString(), t(ToLagSporsmal), MsgButtons::YesNoCancel)) {
        case MsgAnswer::Yes: app.Svar = 6; s.AntallKamper = 2; break;
        case MsgAnswer::No: app.Svar = 7; s.AntallKamper = 3; break;
        default: app.Svar = 2; s.AntallKamper = 4; break;
        }
    }
    buildRoundRobin(s, db, pulje, lag);
    return true;
}

// Beeps, clears the listing, marks that no setup exists and sets `app.Svar` to 1. The caption is
// written only outside cup mode.
void Seriedriver::avvisAntall(int lag)
{
    msg.beep();
    ut.tomListe();
    s.OppsettLaget = false;
    if (!app.Cupmodus) {
        ut.settOppsettdata(QStringLiteral("KAMPREKKEFØLGE, ") + t(AntallPuljeEtikett) + Str(app.AktivPulje)
                           + t(AntallLagEtikett) + Str(lag));
    }
    app.Svar = 1;
    msg.show(MsgIcon::Information, t(AntallTittel),
             t(AntallTekst1) + QLatin1Char('\r') + Str(lag) + t(AntallTekst2) + QLatin1Char('\r')
                 + t(app.Cupmodus ? AntallCupTekst3 : AntallTekst3));
}

// Over two days only 14 teams on 2 courts are refused, using the table's fifth entry. On one day
// the first entry whose team and court counts both match is returned.
std::optional<BaneAvvisning> Seriedriver::baneAvvisning() const
{
    if (inn.ToDager) {
        if (s.AntallLag == 14 && s.AntallBaner == 2)
            return EnDagAvvisninger[4];
        return std::nullopt;
    }
    for (const BaneAvvisning& a : EnDagAvvisninger) {
        if (a.lag == s.AntallLag && a.baner == s.AntallBaner)
            return a;
    }
    return std::nullopt;
}

// Picks the fixed ten-team layout, the two-day path or the general one-day path. `lag` is only the
// team count passed on to printing.
void Seriedriver::plasserOgVis(int lag)
{
    Database& db = app.db();
    const bool skjerm = app.Utdata == QLatin1String("Skjerm");
    const bool printer = app.Utdata == QLatin1String("Printer");
    KampOppsettGrid grid;

    // On one day, 10 teams on 5 courts use the fixed layout. Its output is cleared before
    // placement.
    if (!inn.ToDager && s.AntallLag == 10 && s.AntallBaner == 5) {
        // The fixed layout of ten teams on five courts.
        ut.tomListe();
        s.TiLagFemBaner = true;
        const bool plassert = Plasser_Kamper_FlereBaner(grid, s, pulje, app.Sprak, msg);
        if (plassert) {
            // A day of 24 hours or more is refused before anything is stored.
            if (const std::optional<DagMelding> nei = tiLagFemBanerForLang(grid, s, app.Sprak)) {
                s.OppsettLaget = false;
                msg.show(MsgIcon::Critical, nei->tittel, nei->tekst);
                return;
            }
        }
        // Stored even after a failed placement, keeping what it laid out. It is not stored after a
        // too-long-day refusal.
        Skriv_KampOppsett_FlereBaner(db, grid);
        if (!plassert) {
            s.OppsettLaget = false;
            return;
        }
        // On the printer the layout is printed only without "Normal + Retur". On the screen it is
        // always listed.
        if (skjerm)
            ut.Vis_Kampoppsett_TiLag_FemBaner();
        else if (printer && !s.NormalOgRetur)
            ut.Print_Kamprekkefolge(s.AntallLag);
        return;
    }

    if (inn.ToDager && s.AntallLag < 2) {
        s.OppsettLaget = false;
        msg.show(MsgIcon::Critical, t(ToDagerLagTittel), t(ToDagerLagTekst));
        return;
    }

    // The general path. A failed placement has already shown its message.
    const bool plassert = Plasser_Kamper_FlereBaner(grid, s, pulje, app.Sprak, msg);
    if (!plassert) {
        // The placement has said what failed; the grid keeps what it laid out.
        Skriv_KampOppsett_FlereBaner(db, grid);
        s.OppsettLaget = false;
        return;
    }
    // Two days are checked, stored and listed by Generer_Kampoppsett_ToDager.
    if (inn.ToDager) {
        Generer_Kampoppsett_ToDager(app, msg, ut, grid, pulje);
        return;
    }
    // Checked on a copy of the grid before anything is stored, so a refused day leaves the
    // database as it was.
    if (const std::optional<DagMelding> nei = enDagForLang(grid, s, pulje, app.Sprak)) {
        ut.tomListe();
        s.OppsettLaget = false;
        msg.show(MsgIcon::Critical, nei->tittel, nei->tekst);
        return;
    }
    Skriv_KampOppsett_FlereBaner(db, grid);
    // Only informs: the setup is already stored, and listing goes on after the message.
    if (const std::optional<DagMelding> info = tommeBanerUtenIntervall(grid, s, pulje, app.Sprak))
        msg.show(MsgIcon::Information, info->tittel, info->tekst);
    // With "Normal + Retur" nothing is listed or printed here.
    if (s.NormalOgRetur)
        return;
    if (skjerm)
        ut.Vis_Kampoppsett_FlereBaner();
    else if (printer)
        ut.Print_Kamprekkefolge(lag);
}

} // namespace

// Entry point of a schedule run. `OppsettLaget` is cleared on any caught failure.
void Generer_Kampoppsett_Pulje(AppState& app, MessageService& msg, KampoppsettUtdata& ut)
{
    try {
        Seriedriver(app, msg, ut).kjor();
    } catch (const DbException& e) {
        app.schedule.OppsettLaget = false;
        // NoCurrentRecord always becomes the "no teams" message, even inside a transaction. Any
        // other database error is rethrown in a transaction and reported otherwise.
        if (e.error() != DbError::NoCurrentRecord) {
            // Inside a caller's transaction the failure goes on to the caller,
            // so that the transaction undoes every write that went before it.
            if (app.db().inTransaction())
                throw;
            reportError(app, msg, e);
            return;
        }
        // A pool without teams, or a team or cup row that the table needs.
        ut.tomListe();
        msg.show(MsgIcon::Critical, kampoppsettTekst(app.Sprak, IngenLagTittel),
                 kampoppsettTekst(app.Sprak, IngenLagTekst));
    } catch (const std::exception& e) {
        // Any other exception gets the same treatment: rethrown inside a transaction, otherwise
        // reported.
        app.schedule.OppsettLaget = false;
        if (app.db().inTransaction())
            throw;
        reportError(app, msg, e);
    }
}

} // namespace kv
