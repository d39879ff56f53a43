/*
 * Deals the players of the selection list into pools in snake order. First the pool list is read
 * by lesPuljeliste and checked, along with the pools' standings rows and the players' names,
 * before anything is written; a failed check shows a message and returns false. One transaction
 * then does the writing: each player's place goes into Ranking.Pulje1, one SerieTabell row per
 * player goes into the pool of that place, and PuljeData is updated for each listed pool. In the
 * same transaction each pool's rows are numbered from 1 and the selection is emptied. The change
 * signals are sent only after the transaction returns.
 */
#include "ranking/seeding.h"

#include "app/appstate.h"
#include "app/messageservice.h"
#include "app/numtext.h"
#include "database/database.h"
#include "ranking/klassedata.h"
#include "ranking/klasser.h"
#include "ranking/utvalg.h"

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

const QString Tittel = QStringLiteral("Flytting til Puljer");

// plass runs from 1 to 10 here, since the list holds at most ten pools. Plass 3 gives "Tredje".
QString ordenstall(int plass)
{
    static const char* const ord[] = {"Første", "Andre",  "Tredje", "Fjerde", "Femte",
                                      "Sjette", "Syvende", "Åttende", "Niende", "Tiende"};
    return QString::fromUtf8(ord[plass - 1]);
}

// The team or player as its pool shows it: both name parts with a blank between.
QString lagnavn(const Row& r)
{
    return r.text(u"ForNavn") + QLatin1Char(' ') + r.text(u"EtterNavn");
}

} // namespace

Puljeliste lesPuljeliste(const QString& tekst)
{
    Puljeliste out;
    // Eleven or more parts set flere and keep the first ten. "1,2,3,4,5,6,7,8,9,10," counts too,
    // because its trailing empty part is the eleventh. An empty text still gives one part, so one
    // pool.
    QStringList deler = tekst.split(QLatin1Char(','));
    if (deler.size() > 10) {
        out.flere = true;
        deler = deler.mid(0, 10);
    }
    for (const QString& d : deler)
        out.puljer.push_back(std::nearbyint(Val(d.trimmed())));
    return out;
}

// With antall 7 and n 3 the places are 1,2,3,3,2,1,1. With n 1 every place is 1.
std::vector<int> slangeplasser(int antall, int n)
{
    std::vector<int> out;
    out.reserve(antall);
    int teller = 0;
    bool opp = true;
    for (int i = 0; i < antall; ++i) {
        teller += opp ? 1 : -1;
        out.push_back(teller);
        if (opp && teller == n) {
            opp = false;
            // Setting n + 1 makes the next step down give n again, so the end place takes two
            // players in a row.
            teller = n + 1;
        } else if (!opp && teller == 1) {
            opp = true;
            // Likewise, 0 makes the next step up give 1 again.
            teller = 0;
        }
    }
    return out;
}

bool Overfor_Til_Puljer(AppState& state, MessageService& msg, const Seedingvalg& valg)
{
    Database& db = state.db();
    const Puljeliste liste = lesPuljeliste(valg.puljeliste);
    if (liste.flere) {
        const MsgAnswer svar = msg.show(
            MsgIcon::None, Tittel,
            QString::fromUtf8("Antall puljer er flere enn det maksimale som er 10,\n"
                              "kun de 10 første angitte puljene vil bli brukt!\n\n"
                              "Svar OK for å fortsette med 10 puljer!\n"
                              "Svar Avbryt (Cancel) for å avbryte!"),
            MsgButtons::OkCancel);
        // state.Svar keeps the answer: 1 for OK, 2 for Cancel.
        state.Svar = svar == MsgAnswer::Ok ? 1 : 2;
        if (svar != MsgAnswer::Ok)
            return false;
    }
    // Every pool number must name a pool that has its pool data: 1 and up.
    for (double p : liste.puljer) {
        // An item that does not begin with a number reads as 0, so it also gets this message.
        if (p < 1) {
            msg.show(MsgIcon::None, QString(), QString::fromUtf8("Obs. Ingen puljer er angitt\r Korriger og prøv på nytt! "));
            return false;
        }
    }
    const int n = int(liste.puljer.size());
    for (int plass = 1; plass <= n; ++plass) {
        if (liste.puljer[plass - 1] > state.AntallPuljer) {
            msg.show(MsgIcon::Information, QStringLiteral("Overflytting av spillere pulje %1").arg(plass),
                     QString::fromUtf8("Høyeste tillatte puljenummer er : %1").arg(state.AntallPuljer));
            return false;
        }
    }
    std::vector<int> puljer;
    for (double p : liste.puljer)
        puljer.push_back(int(p));
    for (int plass = 1; plass <= n; ++plass) {
        // A pool that already holds standings rows is refused before any write. A pool named twice
        // passes this check, and both of its places deal players into it.
        if (db.first(QStringLiteral("SELECT 1 FROM SerieTabell WHERE Pulje=?"), {puljer[plass - 1]})) {
            msg.show(MsgIcon::Information, Tittel,
                     ordenstall(plass) + QStringLiteral(" Pulje inneholder data fra før, kan ikke benyttes her!!"));
            return false;
        }
    }
    // In the order the players were added to the list: the transfer order.
    const Rows utvalg =
        db.query(QStringLiteral("SELECT rowid AS id, * FROM Ranking WHERE KlasseNr=? ORDER BY rowid"), {Utvalgsklasse});
    if (utvalg.empty()) {
        msg.show(MsgIcon::Critical, QString(), QString::fromUtf8("Obs. Ingen lag er klare for overføring!"));
        return false;
    }
    for (const Row& r : utvalg) {
        const QString lag = lagnavn(r);
        // The limit counts the name as the pool will store it, with the blank between the parts.
        if (lag.size() > 50) {
            msg.show(MsgIcon::Information, Tittel,
                     QString::fromUtf8("Navnet '%1' er lengre enn 50 tegn, rett det i Rankinglisten!").arg(lag));
            return false;
        }
    }

    db.transaction([&] {
        // The snake marks, in ranking order: ranked players (no drawn number)
        // by ranking number, then drawn players by drawn number.
        const Rows rekkefolge = db.query(
            QStringLiteral("SELECT rowid AS id FROM Ranking WHERE KlasseNr=? ORDER BY Trukket, Rank_Nr, rowid"),
            {Utvalgsklasse});
        // Six players over the list "5,8" get places 1,2,2,1,1,2, which means pools 5,8,8,5,5,8.
        const std::vector<int> plasser = slangeplasser(int(rekkefolge.size()), n);
        for (size_t i = 0; i < rekkefolge.size(); ++i)
            db.exec(QStringLiteral("UPDATE Ranking SET Pulje1=? WHERE rowid=?"),
                    {plasser[i], rekkefolge[i].value(u"id")});

        // The rows are read again in rowid order after the marks are written. Pulje1 now holds
        // each player's place, and that place indexes puljer to give the pool number.
        for (const Row& r : db.query(QStringLiteral("SELECT * FROM Ranking WHERE KlasseNr=? ORDER BY rowid"),
                                     {Utvalgsklasse}))
            db.exec(QStringLiteral("INSERT INTO SerieTabell (Nr, Lag, Lag2, Pulje, Kamper, Seire, Uavgjort, Tap, "
                                   "HPoeng, BPoeng, Poeng) VALUES (?, ?, ?, ?, 0, 0, 0, 0, 0, 0, 0)"),
                    {r.value(u"Nr"), lagnavn(r), r.value(u"Klubb"), puljer[r.toInt(u"Pulje1") - 1]});

        const QString opsjon = valg.spilleform == IndividueltSpill ? QStringLiteral("Individuelt") : Lagspillform;
        for (int pulje : puljer) {
            // A pool number with no PuljeData row updates no rows. The throw then rolls back the
            // whole transaction, standings rows included.
            if (db.exec(QStringLiteral("UPDATE PuljeData SET Klasse=?, TypeSpill=?, Opsjon=?, Tie_Break=?, Klasse_T=? "
                                       "WHERE PuljeNr=?"),
                        {valg.klasse, valg.typeSpill, opsjon, valg.tieBreak, valg.klasseType, pulje})
                == 0)
                throw DbException(DbError::NoCurrentRecord, QStringLiteral("No pool data for pool %1").arg(pulje));
            // Nr is renumbered 1, 2, … within each pool in rowid order, replacing the Ranking Nr
            // copied in at the insert.
            int nr = 0;
            for (const Row& r : db.query(QStringLiteral("SELECT rowid AS id FROM SerieTabell WHERE Pulje=? ORDER BY rowid"),
                                         {pulje}))
                db.exec(QStringLiteral("UPDATE SerieTabell SET Nr=? WHERE rowid=?"), {++nr, r.value(u"id")});
        }
        Nullstill_Utvalg(db);
    });
    for (size_t i = 0; i < puljer.size(); ++i) {
        // Signals are sent once per distinct pool; a number that appeared earlier in the list is
        // skipped.
        if (std::find(puljer.begin(), puljer.begin() + i, puljer[i]) != puljer.begin() + i)
            continue;
        emit state.tournament.teamsChanged(puljer[i]);
        emit state.tournament.poolDataChanged(puljer[i]);
    }
    msg.show(MsgIcon::Information, Tittel, QString::fromUtf8("Vellykket overføring av lag/spillere til puljene - ferdig!"));
    return true;
}

} // namespace kv
