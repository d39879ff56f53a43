/*
 * Builds one schedule for two pools that share a third court and writes it to
 * `KampOppsett_FlereBaner`. `C_Utskrift1_Click` runs the checks in `kontroller`, each refusal with
 * its message, then `bygg` makes each pool current in turn, builds its round robin, times its
 * matches with a per-pool `Kampklokke` and hands them to `Plasser_Kamper_ToPuljer`. That function
 * puts pool d's first `Kamper1` matches on court d and stages the rest. Once pool 2 is in, it
 * times the staged matches with a joint clock and gives each one a free slot on `FellesBane`,
 * adding fillers so each own court has a row at every joint time.
 * `Kontroller_Kampkollisjon_ToPuljer` then moves staged matches into clash-free shared slots,
 * parks the others on `Ventebane`, retries them and renumbers. Rows are dropped by setting
 * `slettet`, and `Skriv_ToPuljer` writes only the live ones.
 */
#include "schedule/topuljer.h"

#include "app/appstate.h"
#include "app/language.h"
#include "app/messageservice.h"
#include "app/numtext.h"
#include "app/schedulestate.h"
#include "database/database.h"
#include "schedule/baneliste.h"
#include "schedule/kampoppsettutdata.h"
#include "schedule/serieoppsett.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

// The joint schedule speaks five languages; any other `Sprak` reads English.
QString tt(const QString& sprak, const LangText& t)
{
    // `langOf` maps the `Sprak` text to a language, counting both Chinese variants. A language
    // outside the five falls back to the English column instead of an empty text.
    return langOf(sprak, Chinese::Both) == Lang::Other ? tekst(SprakEnglish, t) : tekst(sprak, t, Chinese::Both);
}

// Each table below holds the Norwegian, Danish, English, Swedish and Finnish text of one message,
// in that column order.
const LangText Kamper1Melding{
    "Du må angi antall kamper for første pulje!!",
    "Du skal indtaste antallet af kampe for den første gruppe!!",
    "You have to decide number of matches for first group!!",
    "Du måste ange antall matcher för första gruppen!!",
    "Sinun on annettava ensimmäisen ryhmän otteluiden lukumäärä!",
};

const LangText PuljeForst{
    "Du har ikke angitt puljene korrekt!",
    "Du har ikke angivet grupperne korrekt!",
    "You have not specified the groups correctly!",
    "Du har inte angivit gruppene korrekt!",
    "Et ole määrittänyt ryhmiä oikein!",
};
const LangText PuljeKorriger{
    "Korriger puljedata og prøv igjen.",
    "Ret gruppedata, og prøv igen.",
    "Update groupdata and try again.",
    "Korrigera gruppdata och försök igen.",
    "Korjaa ryhmätiedot ja yritä uudelleen.",
};
const LangText PuljeAndreKomma{
    "You have not specified the groups correctly",
    "Ret gruppedata, og prøv igen.",
    "Update groupdata and try again.",
    "Korrigera gruppdata och försök igen.",
    "Korjaa ryhmätiedot ja yritä uudelleen.",
};
const LangText PuljeOmradeForst{
    "Du har ikke angitt puljene korrekt!",
    "Du har ikke angivet grupperne korrekt !!",
    "You have not specified the groups correct!",
    "Du har inte angivet gruppene korrekt!",
    "Et ole määrittänyt ryhmiä oikein!",
};
const LangText PuljeOmrade{
    "Gyldige puljenr er 1 til 30, korriger puljedata og prøv igjen.",
    "Gyldige gruppenumre er 1 til 30, opdater gruppedata, og prøv igen.",
    "Valid group numbers are 1 to 30, update groupdata and try again.",
    "Giltiga gruppnummer är 1 till 30, uppdatera gruppdata och försök igen.",
    "Voimassa olevat ryhmänumerot ovat 1 - 30, päivitä ryhmätiedot ja yritä uudelleen.",
};

const LangText ForsteOver9{
    "Den første av de angitte puljene har mer enn 9 lag!",
    "Den første af de specificerede grupper har mere end 9 hold!",
    "The first group has more than 9 teams!",
    "Den första av de angivna grupperna har mer än 9 lag!",
    "Ensimmäisessä määritellyistä ryhmistä on enemmän kuin 9 kerrosta!",
};
const LangText AndreOver9{
    "Den andre av de angitte puljene har mer enn 9 lag!",
    "Den andre av de angitte puljene har mere end 9 hold!",
    "The second group has more than 9 teams!",
    "Den andra av de angitte gruppene har mer än 9 lag!",
    "Toisessa määritellyistä ryhmistä on yli 9 joukkuetta!",
};
const LangText Over9Andre{
    "Korrekt kampoppsett er da ikke mulig!",
    "Korrekt matchopsætning er ikke mulig!",
    "Correct competition setup is then not possible!",
    "Korrekt matchuppställning är da inte möjlig!",
    "Oikea otteluasetus ei ole mahdollista!",
};

const LangText BaneForst{
    "Du må angi 3 baner, adskilt med komma!",
    "Du må angive 3 baner, adskilt med komma!",
    "You have to write 3 courts, separated by comma!",
    "Du måste ange 3 banor, adskilt med komma!",
    "Sinun on annettava 3 polkua, erotettu pilkuilla!",
};
const LangText BaneAndre{
    "Korriger og prøv igjen!",
    "Korriger og prøv igen!",
    "Modify and try again!",
    "Korrigera och prova igen!",
    "Korjaa ja yritä uudelleen!",
};

const LangText IngenLagTekst{
    "Kampoppsett ikke mulig, ingen lag definert i puljen!!",
    "Kampoppsett ikke mulig, ingen hold er defineret i puljen!!",
    "Competition setup not possible, no teams is found in the group!!",
    "Matchuppställning inte möjlig, inga lag angivet i gruppen!!",
    "Ottelun perustaminen ei ole mahdollista, ryhmässä ei ole määritetty joukkueita!!",
};
const LangText Tittel23{
    "Kampoppsett 2/3",
    "Kampoppsett 2/3",
    "Competition set up 2/3",
    "Matchuppställning 2/3",
    "Ottelun kokoonpano 2/3",
};

const LangText StartIntervall{
    "Starttid og intervall må være større enn 0!",
    "Starttid og interval skal være større end 0!",
    "Start time and interval must be greater than 0!",
    "Starttid och intervall måste vara större än 0!",
    "Aloitusajan ja välin on oltava suurempia kuin 0!",
};

// The team-count refusal: caption pieces and the message.
struct LagtallTekster {
    // Pieces of the team-count refusal: `poolWord` and `teamWord` make the listing header with the
    // pool number and team count, and `head`, `tail` and `validity` make the message box text
    // around the count.
    const char* poolWord;
    const char* teamWord;
    const char* head;
    const char* tail;
    const char* validity;
    const char* title;
};
const LagtallTekster LagtallNo{"Pulje : ", ",    Antall lag : ", "Kampoppsett ikke tilgjengelig for ", " lag i puljen.",
                               " Gyldig antall lag er 3 - 15.", "Kampoppsett"};
const LagtallTekster LagtallDa{"Pulje : ", ",    Antall lag : ", "Kampoppsett ikke tilgjengelig for ", " hold i puljen.",
                               " Gyldig antall hold er 3 - 15.", "Kampoppsett"};
const LagtallTekster LagtallEn{"Pulje : ", ",    Antall lag : ", "Competition setup not available for ",
                               " teams in the group.", " Valid number of teams is 3 - 15.", "Competiton setup"};
const LagtallTekster LagtallSv{"Grupp : ", ",    Antall lag : ", "Matchuppställning inte tillgänglig för ", " lag i gruppen.",
                               " Giltig antall lag är 3 - 15.", "Matchuppställning"};
const LagtallTekster LagtallFi{"Ryhmä : ", ",    Joukkueiden lukumäärä: ", "Ottelun kokoonpano ei ole käytettävissä ",
                               " joukkue ryhmässä.", " Voimassa oleva joukkueiden lukumäärä on 3-15.",
                               "Ottelun kokoonpano"};

const LangText KollisjonTittel{
    "Feil ifm Kampkollisjon",
    "Fejl ifm Kampkollisjon",
    "Problem concerning match collision",
    "Fel ifm Matchkollision",
    "Väärä tulitikot törmäyksessä",
};
const LangText KollisjonTekst{
    "Feil oppstått ifm kampoppsett og kontroll av kamp kollisjoner",
    "Fejl oppstått ifm Kampprogram og kontroll av kamp kollisjoner",
    "An error is discovered during control of match collisions",
    "Fel observerad ifm matchuppställning och kontroll av match kollisioner",
    "Ottelun asennuksessa ja ottelujen törmäysten hallinnassa havaitut virheet",
};

// Joins two message texts so that each stands on its own line of the box.
QString linjer(const QString& a, const QString& b)
{
    return a + QLatin1Char('\n') + b;
}

// A match that names a team: neither a free slot nor a filler.
bool merke(const QString& lag)
{
    // `kolliderer` relies on this: a free-slot or filler mark is never counted as a shared team,
    // so two fillers or two free slots never clash.
    return lag == friRuteMerke() || lag == fyllMerke();
}

// Indices of the live rows that pass f, in written order.
template <class F>
std::vector<int> velg(const ToPuljerGrid& g, F&& f)
{
    // Rows marked `slettet` are skipped, so indices that have been removed never come back from a
    // search.
    std::vector<int> ut;
    for (int i = 0; i < static_cast<int>(g.size()); ++i) {
        if (!g[i].slettet && f(g[i]))
            ut.push_back(i);
    }
    return ut;
}

// The index of the first live row that passes f, or none.
template <class F>
std::optional<int> forste(const ToPuljerGrid& g, F&& f)
{
    for (int i = 0; i < static_cast<int>(g.size()); ++i) {
        if (!g[i].slettet && f(g[i]))
            return i;
    }
    return std::nullopt;
}

// Ordered by time; rows without a time first, equal times in written order.
std::vector<int> etterTid(const ToPuljerGrid& g, std::vector<int> rader)
{
    // The sort is stable and a missing minute maps to -1. Untimed rows therefore sort before
    // minute 0, and rows with equal minutes keep their written order.
    std::stable_sort(rader.begin(), rader.end(), [&](int a, int b) {
        return g[a].Minutt.value_or(-1) < g[b].Minutt.value_or(-1);
    });
    return rader;
}

// The pool's row on its own court at slot `pos`: its match or its filler.
std::optional<int> egenRad(const ToPuljerGrid& g, int d, int pos)
{
    // Pool d plays on court d, and its own-court rows carry d as their `Dag`, so both fields must
    // match the pool index.
    return forste(g, [&](const ToPuljerRad& r) { return r.BaneNr == d && r.Dag == d && r.Pos == pos; });
}

int antallLag(const Database& db, int pulje)
{
    // Counts the pool's rows in `SerieTabell`, taken as its number of teams; an unknown pool gives
    // 0.
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM SerieTabell WHERE Pulje = ?"), {pulje}).toInt();
}

// `Kamper1`: a whole number 0 or more, blanks around it allowed.
std::optional<int> lesKamper1(const QString& tekst)
{
    // At most nine digits, so `toInt` cannot overflow: 999999999 is below 2^31. Signs, decimals
    // and empty text are refused.
    static const QRegularExpression tall(QStringLiteral("^\\d{1,9}$"));
    const QString t = tekst.trimmed();
    if (!tall.match(t).hasMatch())
        return std::nullopt;
    return t.toInt();
}

} // namespace

const QString& friRuteMerke()
{
    // Function-local statics, so the returned references stay valid for the whole run and each
    // caller compares against the same text.
    static const QString s = QStringLiteral("*");
    return s;
}

const QString& fyllMerke()
{
    static const QString s = QStringLiteral("#");
    return s;
}

bool kolliderer(const ToPuljerRad& a, const ToPuljerRad& b)
{
    // Two rows clash when any team of one is any team of the other, home or away, on either side.
    const auto lik = [](const QString& x, const QString& y) { return !merke(x) && x == y; };
    return lik(a.HLag, b.HLag) || lik(a.BLag, b.HLag) || lik(a.HLag, b.BLag) || lik(a.BLag, b.BLag);
}

Kampklokke::Kampklokke(int startTid, double intervall, const QString& pauseStart, double pauseLengde)
    : m_startTid(startTid), m_intervall(intervall), m_pauseLengde(pauseLengde)
{
    // Reads the start as an hhmm number: 1430 gives the text "1430", hours 14 and minutes 30, so
    // 870 minutes. 930 gives 9 hours from its first digit, and a one- or two-digit start is
    // minutes only.
    const QString s = QString::number(startTid);
    const int timer = s.size() < 3 ? 0 : static_cast<int>(ValInt(s.left(s.size() == 3 ? 1 : 2)));
    const int minutter = static_cast<int>(ValInt(s.right(2)));
    m_start = 60.0 * timer + minutter;
    m_r = m_start;
    const QString p = pauseStart.trimmed();
    // The pause start is read from its first two and last two characters, so "1200" gives 720
    // minutes.
    m_pause = 60.0 * static_cast<double>(ValInt(p.left(2))) + static_cast<double>(ValInt(p.right(2)));
}

std::optional<Kampklokke::Tid> Kampklokke::neste()
{
    // Without a positive start or interval the clock gives no times, and callers leave such
    // matches untimed.
    if (m_startTid <= 0 || m_intervall <= 0)
        return std::nullopt;
    // The pause is taken once: the first time the clock reaches the pause start, and only when
    // that start is not before the day's start. It moves both the clock time and the elapsed
    // minutes on.
    if (m_pause >= m_start && m_r >= m_pause && !m_pauseTatt) {
        m_r += m_pauseLengde;
        m_forlop += m_pauseLengde;
        m_pauseTatt = true;
    }
    const int h = static_cast<int>(std::floor(m_r / 60));
    const int m = static_cast<int>(std::floor(m_r - 60.0 * h));
    // The text is the wall-clock hhmm, while `minutt` counts minutes since the start, pauses
    // included. This count never wraps, so ordering by it keeps its meaning across midnight.
    Tid t{QStringLiteral("%1%2").arg(h, 2, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0')),
          static_cast<int>(std::floor(m_forlop))};
    // Each step floors, so a fractional interval loses time. Start 1430 with interval 12.5 gives
    // 1430, then floor(882.5)=882 (1442, elapsed 12), then floor(894.5)=894 (1454, elapsed 24).
    const double ny = std::floor(m_r + m_intervall);
    m_forlop += ny - m_r;
    m_r = ny;
    // Past 23:59 the wall-clock time wraps to the next day's minutes (1445 becomes 5, "0005"),
    // while the elapsed count runs on.
    if (std::floor(m_r / 60) > 23)
        m_r = std::fmod(m_r, 1440.0);
    return t;
}

std::optional<std::array<QString, 3>> lesTreBaner(const QString& tekst)
{
    QString t = tekst;
    // One trailing comma is dropped, so "A,B,C," counts as three courts, while "A,B," leaves two
    // parts and is refused.
    if (t.endsWith(QLatin1Char(',')))
        t.chop(1);
    const QStringList deler = t.split(QLatin1Char(','));
    if (deler.size() != 3)
        return std::nullopt;
    // Empty parts pass here; the caller later leaves empty second and third names out of the
    // `Bane` list. Only the third name is cut to 10 characters, before trimming.
    return std::array<QString, 3>{deler[0].trimmed(), deler[1].trimmed(), deler[2].left(10).trimmed()};
}

void Plasser_Kamper_ToPuljer(ToPuljerGrid& g, const ScheduleState& s, int d, int kamper1,
                             const std::vector<std::optional<int>>& minutter, Kampklokke felles)
{
    // Pool 1 starts a new grid; pool 2 is added to the rows pool 1 left.
    if (d == 1)
        g.clear();
    for (int i = 1; i <= s.AntallKamper; ++i) {
        const KampInfo& k = s.Kampliste[i];
        ToPuljerRad r;
        r.KampNr = k.KampNr;
        r.HLag = k.HLag.text();
        r.BLag = k.BLag.text();
        r.KampTid = k.KampTid;
        // `minutter` is indexed like the 1-based match list, and a missing entry leaves the row
        // untimed.
        if (static_cast<size_t>(i) < minutter.size())
            r.Minutt = minutter[static_cast<size_t>(i)];
        // The first `kamper1` matches of the match list go on the pool's own court; the rest are
        // staged for the shared court.
        r.BaneNr = kamper1 >= i ? d : Stagingbane;
        // On these rows `Dag` holds the pool index, 1 or 2, not a day of play.
        r.Dag = d;
        g.push_back(std::move(r));
    }
    // Positions on both own courts are renumbered by time on each call. Pool 1's rows therefore
    // keep positions 1, 2, … after pool 2 is added.
    for (int bane : {1, 2}) {
        int pos = 0;
        for (int i : etterTid(g, velg(g, [&](const ToPuljerRad& r) { return r.BaneNr == bane; })))
            g[i].Pos = ++pos;
    }
    // Staged matches of both pools are only timed once both pools are in the grid.
    if (d != 2)
        return;

    // Staged rows of both pools form one run ordered by their own-clock minutes. They take
    // consecutive joint-clock times from `felles`, a copy passed by value, so its state starts
    // fresh on each call.
    const std::vector<int> staged = etterTid(g, velg(g, [](const ToPuljerRad& r) { return r.BaneNr == Stagingbane; }));
    int pos = 0;
    for (int i : staged) {
        g[i].Pos = ++pos;
        const std::optional<Kampklokke::Tid> t = felles.neste();
        g[i].KampTid = t ? t->tekst : QString();
        g[i].Minutt = t ? std::optional<int>(t->minutt) : std::nullopt;
    }
    for (int i : staged) {
        ToPuljerRad slot;
        // One free slot per staged match on the shared court, at that match's joint time. Its
        // position and number come from the staged row, and both teams hold the free mark until a
        // match is moved in.
        slot.BaneNr = FellesBane;
        slot.Pos = g[i].Pos;
        slot.KampTid = g[i].KampTid;
        slot.Minutt = g[i].Minutt;
        slot.KampNr = g[i].KampNr;
        slot.HLag = friRuteMerke();
        slot.BLag = friRuteMerke();
        g.push_back(std::move(slot));
    }
    for (int bane : {1, 2}) {
        for (int i : etterTid(g, velg(g, [](const ToPuljerRad& r) { return r.BaneNr == FellesBane; }))) {
            const ToPuljerRad slot = g[i];
            // A court that already has a row at the slot's minute gets no filler; otherwise the
            // filler gives the pool's own court a row at that time for the collision checks.
            if (forste(g, [&](const ToPuljerRad& r) { return r.BaneNr == bane && r.Minutt == slot.Minutt; }))
                continue;
            ToPuljerRad f;
            f.BaneNr = bane;
            f.Pos = slot.Pos;
            f.KampNr = slot.KampNr;
            f.KampTid = slot.KampTid;
            f.Minutt = slot.Minutt;
            f.HLag = fyllMerke();
            f.BLag = fyllMerke();
            // The filler counts as a row of pool `bane`, so `egenRad` finds it for that pool.
            f.Dag = bane;
            g.push_back(std::move(f));
        }
    }
}

void Kontroller_Kampkollisjon_ToPuljer(ToPuljerGrid& g, int aktivPulje)
{
    // First pass: the k-th staged match of a pool is offered the court-3 slot
    // at the time of the pool's slot k, unless it shares a team with the
    // pool's own-court row there (its match or filler).
    for (int d : {1, 2}) {
        // `i` is the own-court slot offered next; it moves on only when the pool had a row there,
        // and the staged matches are taken in written order.
        int i = 1;
        for (int s : velg(g, [&](const ToPuljerRad& r) { return r.BaneNr == Stagingbane && r.Dag == d; })) {
            const std::optional<int> r = egenRad(g, d, i);
            std::optional<int> slot;
            if (r && !kolliderer(g[s], g[*r])) {
                slot = forste(g, [&](const ToPuljerRad& x) {
                    // Only a slot still marked free and at the same elapsed minute as the
                    // own-court row is taken, so each slot takes at most one match in this pass.
                    return x.BaneNr == FellesBane && x.HLag == friRuteMerke() && x.Minutt == g[*r].Minutt;
                });
            }
            if (slot) {
                ToPuljerRad& f = g[*slot];
                f.Pos = i;
                f.KampNr = g[s].KampNr;
                f.HLag = g[s].HLag;
                f.BLag = g[s].BLag;
                // `aktivPulje` is the second pool when `bygg` calls this, and it is written to
                // every filled shared slot and every waiting row.
                f.Pulje = aktivPulje;
                f.KampTid = g[*r].KampTid;
                f.Minutt = g[*r].Minutt;
                // Cleared flags put the filled slot in the numbering pass below.
                f.Status1 = false;
                f.Status2 = false;
                f.Dag = d;
            } else {
                // A clash, no free slot at that time, or (never in a complete
                // staging) no row of the pool at this slot: the match waits on
                // court 99, where the printout lists it.
                ToPuljerRad w;
                w.BaneNr = Ventebane;
                w.Pos = i;
                w.KampNr = g[s].KampNr;
                w.HLag = g[s].HLag;
                w.BLag = g[s].BLag;
                w.KampTid = g[s].KampTid;
                w.Minutt = g[s].Minutt;
                w.Pulje = aktivPulje;
                w.Dag = d;
                g.push_back(std::move(w));
            }
            // The staged row is dropped whether the match found a slot or went to wait, so none
            // stays staged after this pass.
            g[s].slettet = true;
            if (r)
                ++i;
        }
    }

    // Second pass: the waiting matches, last first, each in the first free
    // slot at which its pool's own court has no match with either team. A
    // slot without a row of the pool counts as no clash.
    for (int d : {1, 2}) {
        // Waiting rows are tried from the last one added back to the first.
        std::vector<int> venter = velg(g, [&](const ToPuljerRad& r) { return r.BaneNr == Ventebane && r.Dag == d; });
        for (auto it = venter.rbegin(); it != venter.rend(); ++it) {
            const int w = *it;
            for (int f : velg(g, [](const ToPuljerRad& r) {
                     // Trimming lets a free mark with blanks around it still count as free; a slot
                     // filled by the first pass no longer carries the mark.
                     return r.BaneNr == FellesBane && r.HLag.trimmed() == friRuteMerke();
                 })) {
                // The slot's position is looked up on the pool's own court, which ties the two
                // position series together. A waiting match that finds no slot stays on the
                // waiting court.
                const std::optional<int> r = egenRad(g, d, g[f].Pos);
                if (r && kolliderer(g[w], g[*r]))
                    continue;
                g[f].HLag = g[w].HLag;
                g[f].BLag = g[w].BLag;
                // Only the teams and the pool index move into the slot; its time, position and
                // number stay those of the slot.
                g[f].Dag = d;
                g[w].slettet = true;
                break;
            }
        }
    }

    // Numbering: the court-3 matches of a pool, in time order, after the
    // highest number on its own court.
    for (int d : {1, 2}) {
        int m = 0;
        for (int i : velg(g, [&](const ToPuljerRad& r) {
                 // Fillers and rows with a status flag are left out of the highest number. A pool
                 // with matches up to 14 on its own court numbers its shared-court matches 15, 16,
                 // ….
                 return r.BaneNr == d && !r.Status1 && !r.Status2 && r.Dag == d && r.HLag != fyllMerke();
             }))
            m = std::max(m, g[i].KampNr);
        for (int i : etterTid(g, velg(g, [&](const ToPuljerRad& r) {
                                  // Free slots never filled have no `Dag`, so they keep the number
                                  // they were given when staged.
                                  return r.BaneNr == FellesBane && !r.Status1 && !r.Status2 && r.Dag == d;
                              })))
            g[i].KampNr = ++m;
    }
}

void Skriv_ToPuljer(Database& db, const ToPuljerGrid& g, const std::array<QString, 3>& banenavn)
{
    // Empty optionals go in as NULL columns.
    const auto verdi = [](const auto& v) { return v ? QVariant(*v) : QVariant(); };
    db.transaction([&] {
        // Every earlier row of the table goes, so the table holds only this build afterwards.
        db.exec(QStringLiteral("DELETE FROM KampOppsett_FlereBaner"));
        const QString sql = QStringLiteral(
            "INSERT INTO KampOppsett_FlereBaner (Pulje, BaneNr, BaneNavn, Pos, KampNr, HLag, BLag, KampTid, "
            "Status1, Status2, Dag) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (const ToPuljerRad& r : g) {
            if (r.slettet)
                continue;
            std::optional<QString> navn = r.BaneNavn;
            // Courts 1 to 3 take their names from the courts field in order; rows on other courts
            // keep the name they carry.
            if (r.BaneNr >= 1 && r.BaneNr <= 3)
                navn = banenavn[static_cast<size_t>(r.BaneNr - 1)];
            db.exec(sql, {verdi(r.Pulje), r.BaneNr, verdi(navn), r.Pos, r.KampNr, r.HLag, r.BLag, r.KampTid,
                          r.Status1, r.Status2, verdi(r.Dag)});
        }
    });
}

namespace {

// What the checks found: the pools, their team counts and the settings the
// build uses.
struct Bygging {
    // Index 0 is the first pool of the pool field and index 1 the second; `lag` holds their team
    // counts.
    int pulje[2] = {0, 0};
    int lag[2] = {0, 0};
    int kamper1 = 0;
    std::array<QString, 3> baner;
    double intervall = 0;
};

// The checks of the pool field. True when the pools are good.
bool lesPuljer(AppState& state, MessageService& msg, const QString& felt, Bygging& b)
{
    const QString& sp = state.Sprak;
    // The field needs exactly one comma: none and two or more each have their own message.
    const int c = felt.indexOf(QLatin1Char(','));
    if (c < 0) {
        msg.warning(QString(), linjer(tt(sp, PuljeForst), tt(sp, PuljeKorriger)));
        return false;
    }
    if (felt.indexOf(QLatin1Char(','), c + 1) >= 0) {
        msg.warning(QString(), linjer(tt(sp, PuljeForst), tt(sp, PuljeAndreKomma)));
        return false;
    }
    const double en = Val(felt.left(c + 1));
    const double to = Val(felt.mid(c + 1));
    // Both numbers must lie above 0 and below 31 before rounding, so "3,7" gives pools 3 and 7.
    if (!(en > 0 && en < 31 && to > 0 && to < 31)) {
        msg.warning(QString(), linjer(tt(sp, PuljeOmradeForst), tt(sp, PuljeOmrade)));
        return false;
    }
    b.pulje[0] = static_cast<int>(std::lround(en));
    b.pulje[1] = static_cast<int>(std::lround(to));
    if (b.pulje[0] == b.pulje[1]) {
        // One pool against itself would put a team on two courts at once.
        msg.warning(QString(), linjer(tt(sp, PuljeForst), tt(sp, PuljeKorriger)));
        return false;
    }
    return true;
}

void lagtallAvvist(AppState& state, MessageService& msg, KampoppsettUtdata* utdata, int pulje, int lag)
{
    // A language with no table of its own reads the English texts.
    const LagtallTekster* t = velgTabell(state.Sprak, LagtallNo, LagtallDa, LagtallEn, LagtallSv, LagtallFi,
                                         Chinese::Both);
    if (!t)
        t = &LagtallEn;
    const auto u = [](const char* s) { return QString::fromUtf8(s); };
    msg.beep();
    if (utdata) {
        utdata->tomListe();
        // The listing is emptied and gets a header with the pool and its team count, such as
        // "KAMPREKKEFØLGE, Pulje : 4,    Antall lag : 2".
        utdata->settOppsettdata(QStringLiteral("KAMPREKKEFØLGE, ") + u(t->poolWord) + QString::number(pulje)
                                + u(t->teamWord) + QString::number(lag));
    }
    msg.info(u(t->title), u(t->head) + QLatin1Char('\n') + QString::number(lag) + u(t->tail) + QLatin1Char('\n')
                              + u(t->validity));
}

// Every check, in order, each with its message. Nothing is written.
bool kontroller(AppState& state, MessageService& msg, KampoppsettUtdata* utdata, Bygging& b, bool& velgFane)
{
    const ScheduleSettings& inn = state.schedule.Innstillinger;
    const QString& sp = state.Sprak;
    const Database& db = state.db();

    const std::optional<int> k1 = lesKamper1(inn.Kamper1);
    if (!k1) {
        msg.warning(QString(), tt(sp, Kamper1Melding));
        return false;
    }
    b.kamper1 = *k1;
    if (!lesPuljer(state, msg, inn.PuljeValg, b))
        return false;
    // The pool numbers are stored in the shared state before the later checks, so a refusal
    // further on still leaves them set.
    state.schedule.ToPuljer.ForstePulje23 = b.pulje[0];
    state.schedule.ToPuljer.AndrePulje23 = b.pulje[1];
    for (int d = 0; d < 2; ++d) {
        b.lag[d] = antallLag(db, b.pulje[d]);
        if (b.lag[d] > 9) {
            msg.warning(QString(), linjer(tt(sp, d == 0 ? ForsteOver9 : AndreOver9), tt(sp, Over9Andre)));
            // Tells the caller to bring a tab forward after this refusal; which one is the
            // caller's choice.
            velgFane = true;
            return false;
        }
    }
    for (int d = 0; d < 2; ++d) {
        // Each pool is checked in turn: teams present, then the courts field, then the team-count
        // range. The first pool's refusal therefore comes before any check of the second.
        if (b.lag[d] == 0) {
            msg.show(MsgIcon::Critical, tt(sp, Tittel23), tt(sp, IngenLagTekst));
            return false;
        }
        const std::optional<std::array<QString, 3>> baner = lesTreBaner(inn.ToPuljerBaner);
        if (!baner) {
            msg.warning(QString(), linjer(tt(sp, BaneForst), tt(sp, BaneAndre)));
            return false;
        }
        if (const std::optional<QString> feil = banelisteFeil(inn.ToPuljerBaner, Banefelt::TreBaner, sp)) {
            msg.warning(banelisteFeilTittel(sp), *feil);
            return false;
        }
        b.baner = *baner;
        if (b.lag[d] < 3 || b.lag[d] > 15) {
            lagtallAvvist(state, msg, utdata, b.pulje[d], b.lag[d]);
            return false;
        }
    }
    // The interval is read as a number and may be fractional; the start time is read as an hhmm
    // number.
    b.intervall = Val(inn.Intervall);
    if (inn.StartTid <= 0 || b.intervall <= 0) {
        msg.warning(tt(sp, Tittel23), tt(sp, StartIntervall));
        return false;
    }
    return true;
}

// Builds both pools, stages and repairs them in memory and writes the
// result. Returns the second pool's build (its match list and the counts).
ScheduleState bygg(AppState& state, const Bygging& b)
{
    const ScheduleSettings& inn = state.schedule.Innstillinger;
    Database& db = state.db();
    const double pauseLengde = Val(inn.PauseVarighet);
    // Each call makes a fresh clock at the start time, so each pool and the joint placement count
    // from the start.
    const auto klokke = [&] { return Kampklokke(inn.StartTid, b.intervall, inn.PauseStart, pauseLengde); };

    // The build works on a copy; the caller takes only the match list, counts and names back into
    // the shared state.
    ScheduleState s = state.schedule;
    s.Innstillinger.ToPuljerDelt = true;
    s.Innstillinger.Kamper1 = QString::number(b.kamper1);
    ToPuljerGrid g;
    for (int d = 1; d <= 2; ++d) {
        const int pulje = b.pulje[d - 1];
        // Building makes each pool current in turn, and the caller puts the original pool back.
        state.AktivPulje = pulje;
        s.Kampliste.tom();
        // The round robin is built for two courts and the copy then set back to one, so matches
        // marked for court 1 are the ones that get times below.
        s.AntallBaner = 2;
        buildRoundRobin(s, db, pulje, b.lag[d - 1]);
        s.AntallBaner = 1;
        s.ToPuljer.AntallKamper[static_cast<size_t>(d - 1)] = s.AntallKamper;
        Kampklokke egen = klokke();
        // One entry per match plus index 0, so the 1-based match numbers index it directly.
        std::vector<std::optional<int>> minutter(static_cast<size_t>(s.AntallKamper) + 1);
        for (int i = 1; i <= s.AntallKamper; ++i) {
            KampInfo& k = s.Kampliste[i];
            k.Dag = 1;
            k.KampTid.clear();
            // Every match is set to day 1 and untimed first; only court-1 matches then take the
            // pool's own consecutive times.
            if (k.BaneNr != 1)
                continue;
            if (const std::optional<Kampklokke::Tid> t = egen.neste()) {
                k.KampTid = t->tekst;
                minutter[static_cast<size_t>(i)] = t->minutt;
            }
        }
        // Passing a fresh joint clock for each pool matters only for pool 2, whose call times all
        // staged matches.
        Plasser_Kamper_ToPuljer(g, s, d, b.kamper1, minutter, klokke());
    }
    Kontroller_Kampkollisjon_ToPuljer(g, state.AktivPulje);
    // Placement and repair happen only in memory; the table is touched once, here, after both
    // pools are done.
    Skriv_ToPuljer(db, g, b.baner);
    return s;
}

} // namespace

ToPuljerUtfall C_Utskrift1_Click(AppState& state, MessageService& msg, KampoppsettUtdata* utdata,
                                 const std::function<void()>& skrivUt)
{
    ToPuljerUtfall ut;
    ScheduleState& sch = state.schedule;
    // Building makes each of the two pools current in turn; the pool that was
    // current when the command started (the one the main window's pool list
    // and the setup window show) is current again on every way out.
    const int lagret = state.AktivPulje;
    // The guard puts the saved pool back on every way out, including a thrown exception.
    struct Tilbake {
        AppState& s;
        int pulje;
        ~Tilbake() { s.AktivPulje = pulje; }
    } tilbake{state, lagret};
    Bygging b;
    try {
        if (kontroller(state, msg, utdata, b, ut.velgFane)) {
            // The listing is emptied only once all checks pass; refusals leave it as it was, apart
            // from the team-count refusal, which empties it itself.
            if (utdata)
                utdata->tomListe();
            ScheduleState s = bygg(state, b);
            // The shared state takes the second pool's match list and counts from the build, with
            // one court and the interval cut to whole minutes.
            sch.Kampliste = s.Kampliste;
            sch.AntallKamper = s.AntallKamper;
            sch.AntallLag = s.AntallLag;
            sch.AntallBaner = 1;
            sch.Intervall = static_cast<int>(b.intervall);
            for (size_t i = 0; i < 3; ++i)
                sch.Banenavn[i] = b.baner[i];
            sch.ToPuljer.AntallKamper = s.ToPuljer.AntallKamper;
            QStringList navn{b.baner[0]};
            // The first name is always listed; empty second or third names are left out, so "A,B,"
            // names give "A,B".
            for (size_t i = 1; i < 3; ++i) {
                if (!b.baner[i].isEmpty())
                    navn << b.baner[i];
            }
            sch.Innstillinger.Bane = navn.join(QLatin1Char(','));
            sch.OppsettLaget = true;
            ut.laget = true;
        }
    } catch (const std::exception&) {
        // What the checks cannot foresee (a database fault, a team list with a
        // gap): the table is as it was.
        msg.show(MsgIcon::None, tt(state.Sprak, KollisjonTittel), tt(state.Sprak, KollisjonTekst));
    }
    // A refused or failed build leaves no setup marked as made, even if one was marked before.
    if (!ut.laget)
        sch.OppsettLaget = false;
    // The pool is put back before printing too, so the print callback sees the pool that was
    // current when the command started.
    state.AktivPulje = lagret;
    // Printing follows only a completed build, only when `Dommerkort23` is unset and a callback is
    // given.
    if (ut.laget && !sch.Innstillinger.Dommerkort23 && skrivUt)
        skrivUt();
    return ut;
}

} // namespace kv
