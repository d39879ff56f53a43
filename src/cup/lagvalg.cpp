/*
 * Fetches, checks and saves the team rows of two selection windows: the cup teams of a cup pool,
 * taken from series standings, and the teams of intermediate or final pools, taken from source
 * pools. Standings are read through lesTabell. Both fetches run their rows through dobbeltNavn and
 * blank every cell when a name repeats. Each save refuses first, asks second and only then writes
 * in one database transaction. Lagre_HCupLag redraws the bracket inside that transaction, and
 * Lagre_MellomSpill announces each refilled pool with teamsChanged after it.
 */
#include "cup/lagvalg.h"

#include "app/appstate.h"
#include "app/messageservice.h"
#include "app/numtext.h"
#include "cup/cupbracket.h"

#include <algorithm>

namespace kv {

QList<Tabellag> lesTabell(const Database& db, int pulje)
{
    QList<Tabellag> lag;
    // The last sort key, rowid, settles teams equal on points and goal difference by the order
    // their rows were inserted.
    for (const Row& r : db.query(QStringLiteral("SELECT Lag, Poeng FROM SerieTabell WHERE Pulje=? "
                                                "ORDER BY Poeng DESC, (HPoeng-BPoeng) DESC, rowid"),
                                 {pulje}))
        lag.append({r.text(u"Lag"), r.toInt(u"Poeng")});
    return lag;
}

QString tastSiffer(const QString& celle, QChar tast)
{
    // A cell already holding two characters is replaced rather than extended: "7" then '3' gives
    // "73", and "73" then '5' gives "5". Any non-digit key on a two-character cell leaves it
    // empty.
    QString t = celle.size() == 2 ? QString() : celle;
    if (tast >= u'0' && tast <= u'9' && ValInt(t) < 100)
        t += tast;
    return t;
}

void sorterEtterTall(QList<QStringList>& rader, int kolonne)
{
    std::stable_sort(rader.begin(), rader.end(), [kolonne](const QStringList& a, const QStringList& b) {
        // value() gives an empty string for a row shorter than the column, so such rows sort as
        // blank ones do.
        return Val(a.value(kolonne)) < Val(b.value(kolonne));
    });
}

std::optional<int> dobbeltNavn(const QList<QStringList>& rader, int kolonne)
{
    // Every pair is compared, so the cost grows with the square of the rows. Two blank cells count
    // as the same name, because only the trimmed text is compared, case included.
    for (int i = 0; i < rader.size(); ++i)
        for (int j = 0; j < rader.size(); ++j)
            if (i != j && rader[i].value(kolonne).trimmed() == rader[j].value(kolonne).trimmed())
                return i;
    return std::nullopt;
}

void visDobbeltHentet(MessageService& msg, const QString& navn)
{
    // The name appears once as given, outer blanks included, then trimmed inside the quotes.
    msg.show(MsgIcon::Warning, QString(),
             navn + QString::fromUtf8("\nEr lagt inn 2 ganger, trolig fra 2 forskjellige puljer, dette er ikke "
                                      "tillatt!\nDu må endre navn på lag '")
                 + navn.trimmed() + QString::fromUtf8("' i en av puljene først!"));
}

namespace {

// A fetch that met a name twice keeps its rows, every cell blank.
void blankHvisDobbelt(MessageService& msg, QList<QStringList>& rader, int kolonne)
{
    // Only the first repeated name is reported, even when several names repeat.
    if (const std::optional<int> i = dobbeltNavn(rader, kolonne)) {
        visDobbeltHentet(msg, rader[*i].value(kolonne));
        for (QStringList& r : rader)
            for (QString& c : r)
                c.clear();
    }
}

bool harScoreVedLag(const Database& db, int cupPulje)
{
    // A score of 0 counts, because only NULL means no score; matches with both team slots empty
    // are ignored.
    return db.first(QStringLiteral("SELECT 1 FROM CupTabell WHERE CupPulje=? AND (HLag<>'' OR BLag<>'') "
                                   "AND (HPoeng IS NOT NULL OR BPoeng IS NOT NULL)"),
                    {cupPulje})
        .has_value();
}

} // namespace

QList<QStringList> Oppdater_CupLag(AppState& state, MessageService& msg, const QString& perPulje)
{
    const double v = Val(perPulje);
    // The typed count is read by thresholds: "2.5" gives 3, "9" gives 4, and blank, "0" or "1"
    // give 1.
    const int antall = v > 3 ? 4 : v > 2 ? 3 : v > 1 ? 2 : 1;
    QList<QStringList> rader;
    for (int p = 1; p <= state.AntallPuljer; ++p) {
        const QList<Tabellag> tabell = lesTabell(state.db(), p);
        if (tabell.size() <= 1)
            continue;
        for (int i = 0; i < antall && i < tabell.size(); ++i)
            rader.append({QString(), QString::number(p), tabell[i].Lag});
    }
    blankHvisDobbelt(msg, rader, 2);
    return rader;
}

QList<QStringList> lesLagreteCuplag(const Database& db, int cupPulje)
{
    QList<QStringList> rader;
    int i = 0;
    for (const CupLagRad& l : lesCupLag(db, cupPulje))
        rader.append({QString::number(++i), QString(), l.Lag});
    return rader;
}

bool Lagre_HCupLag(AppState& state, MessageService& msg, int cupPulje, const QList<QStringList>& rader)
{
    const int n = int(rader.size());
    if (!erCupstorrelse(n)) {
        msg.show(MsgIcon::Question, QString(), QStringLiteral("Enten 4, 8, 16 eller 32 lag må defineres"));
        return false;
    }
    if (const std::optional<int> i = dobbeltNavn(rader, 2)) {
        msg.show(MsgIcon::Warning, QString(),
                 rader[*i].value(2) + QStringLiteral("\ner lagt inn 2 ganger, dette er ikke tillatt!"));
        return false;
    }
    Database& db = state.db();
    if (harScoreVedLag(db, cupPulje)
        && msg.show(MsgIcon::None, QStringLiteral(" Oppdatering Cup-Lag "),
                    QStringLiteral(" Obs, alle resultater for denne puljen vil bli nullet ut!"), MsgButtons::OkCancel)
               != MsgAnswer::Ok)
        return false;
    // Fyll_Forste_Cuprunde gets only the state, so the new size and this pool are put into it
    // before the transaction. A throw restores both values and passes the error on.
    const int tidligereSize = state.AntallCuplag;
    const int tidligerePulje = state.AktivCupPulje;
    state.AntallCuplag = n;
    state.AktivCupPulje = cupPulje;
    try {
        db.transaction([&] {
            db.exec(QStringLiteral("DELETE FROM CupLag WHERE CupPulje=?"), {cupPulje});
            db.exec(QStringLiteral("UPDATE CupPuljeData SET A_Cuplag=? WHERE PuljeNr=?"), {n, cupPulje});
            // Row i is stored as Nr i+1, with its name trimmed.
            for (int i = 0; i < n; ++i)
                db.exec(QStringLiteral("INSERT INTO CupLag (Nr, Lag, CupPulje) VALUES (?, ?, ?)"),
                        {i + 1, rader[i].value(2).trimmed(), cupPulje});
            Fyll_Forste_Cuprunde(state, false);
        });
    } catch (...) {
        state.AntallCuplag = tidligereSize;
        state.AktivCupPulje = tidligerePulje;
        throw;
    }
    // Only the active pool goes back; AntallCuplag keeps the size just saved, and the
    // unsaved-changes flag is cleared.
    state.AktivCupPulje = tidligerePulje;
    state.files.CupdataEndret = false;
    return true;
}

void lukkHCupLag(AppState& state, MessageService& msg, int cupPulje, const QList<QStringList>& rader)
{
    // Nothing is asked without unsaved changes, and the result of the save is not passed back.
    if (!state.files.CupdataEndret)
        return;
    if (msg.show(MsgIcon::Question, QStringLiteral("Cup Lag"),
                 QString::fromUtf8("Du har foretatt endringer ifm Cuplag som ikke er lagret!\nØnsker du å lagre unna "
                                   "disse endringene?"),
                 MsgButtons::YesNo)
        == MsgAnswer::Yes)
        Lagre_HCupLag(state, msg, cupPulje, rader);
}

std::optional<QList<int>> Les_FraPuljer(MessageService& msg, bool mellomspill, QString& tekst)
{
    const QString tittel = mellomspill ? QStringLiteral("Mellomspill") : QStringLiteral("Sluttspill");
    if (tekst.isEmpty()) {
        msg.show(MsgIcon::Warning, tittel,
                 mellomspill ? QStringLiteral("Ingen puljer i grunnspill er definert!!")
                             : QStringLiteral("Ingen puljer i mellomspill er definert!!"));
        return std::nullopt;
    }
    // A single pool is refused before the trailing comma is removed, so "15," passes this check.
    if (!tekst.contains(u',')) {
        msg.show(MsgIcon::Warning, tittel,
                 mellomspill ? QString::fromUtf8("Kun en Grunnspill-pulje er definert, min. 2 puljer må angis!!")
                             : QString::fromUtf8("Kun en Mellomspill-pulje er definert, min. 2 puljer må angis!!"));
        return std::nullopt;
    }
    if (tekst.endsWith(u','))
        tekst.chop(1);
    QList<int> puljer;
    // Reached when the only comma was trailing: "15," becomes "15" and gives an accepted but empty
    // list, so nothing is fetched.
    if (!tekst.contains(u','))
        return puljer;
    QStringList deler = tekst.split(u',');
    // Only the last part is cut to three characters. Parsing stops at the first part that is not a
    // whole number and keeps the parts before it, so "15, x, 17" gives 15 alone.
    deler.last() = deler.last().left(3);
    for (const QString& d : deler) {
        bool ok = false;
        const int p = d.trimmed().toInt(&ok);
        if (!ok)
            break;
        puljer.append(p);
    }
    return puljer;
}

int Velg_Ant_Lag_Pulje(const Database& db, int pulje)
{
    const int n = db.scalar(QStringLiteral("SELECT COUNT(*) FROM SerieTabell WHERE Pulje=?"), {pulje}).toInt();
    return n >= 6 ? 3 : n >= 4 ? 2 : 0;
}

QList<QStringList> Oppdater_LagMellomSpill(AppState& state, MessageService& msg, bool mellomspill, QString& tekst,
                                           QList<int>& fraPuljer, bool* ok)
{
    QList<QStringList> rader;
    const std::optional<QList<int>> liste = Les_FraPuljer(msg, mellomspill, tekst);
    // ok reports acceptance even when the list is empty; fraPuljer is left untouched on a refusal.
    if (ok)
        *ok = liste.has_value();
    if (!liste)
        return rader;
    fraPuljer = *liste;
    for (int p : fraPuljer) {
        const int k = Velg_Ant_Lag_Pulje(state.db(), p);
        const QList<Tabellag> tabell = lesTabell(state.db(), p);
        if (tabell.size() <= 1)
            continue;
        for (int i = 0; i < k && i < tabell.size(); ++i)
            rader.append({QString(), QString(), QString::number(p), tabell[i].Lag});
    }
    blankHvisDobbelt(msg, rader, 3);
    return rader;
}

bool Lagre_MellomSpill(AppState& state, MessageService& msg, const QList<QStringList>& rader, QString& tilPuljer)
{
    QList<int> til;
    for (const QStringList& r : rader) {
        const qint64 t = ValInt(r.value(0));
        // Every row needs a target pool above 0, and this is checked before any other rule.
        if (t <= 0) {
            msg.show(MsgIcon::Warning, QStringLiteral("Ugyldig Pulje angivelse"),
                     QStringLiteral("Det er angitt pulje = 0 eller ingen puljeangivelse for en eller flere av lagene!!"));
            return false;
        }
        // Targets are kept distinct in the order first met, which is also the order of tilPuljer:
        // rows for 16 then 15 give "16, 15".
        if (!til.contains(int(t)))
            til.append(int(t));
    }
    QStringList tekster;
    for (int t : til)
        tekster.append(QString::number(t));
    // tilPuljer is written before the range checks below, so a refused save can still change it.
    tilPuljer = tekster.join(QStringLiteral(", "));
    if (til.isEmpty()) {
        msg.show(MsgIcon::Warning, QStringLiteral("Ugyldig Puljeangivelse"),
                 QStringLiteral("Ingen puljer er angitt for MellomSpill!!"));
        return false;
    }
    for (int t : til)
        if (t < 15) {
            msg.show(MsgIcon::Warning, QString(),
                     QString::fromUtf8("Ugyldig puljenummer angitt, kun puljenr. større enn eller lik 15 godtas"));
            return false;
        }
    for (int t : til)
        if (t > state.AntallPuljer) {
            // The main window reaches pools 1..AntallPuljer only.
            msg.show(MsgIcon::Warning, QStringLiteral("Ugyldig Pulje angivelse"),
                     QString::fromUtf8("Høyeste tillatte puljenummer er : ") + QString::number(state.AntallPuljer));
            return false;
        }
    Database& db = state.db();
    // All questions come before the transaction, so cancelling any one leaves every pool as it
    // was, including pools already confirmed.
    for (int t : til)
        if (db.first(QStringLiteral("SELECT 1 FROM SerieTabell WHERE Pulje=?"), {t})
            && msg.show(MsgIcon::None, QStringLiteral("Puljenr ") + QString::number(t),
                        QString::fromUtf8("Puljen inneholder allerede lag, disse vil nå bli slettet, ønsker du å "
                                          "fortsette?"),
                        MsgButtons::OkCancel)
                   != MsgAnswer::Ok)
            return false;
    db.transaction([&] {
        for (int t : til) {
            db.exec(QStringLiteral("DELETE FROM SerieTabell WHERE Pulje=?"), {t});
            QList<QStringList> lag;
            for (const QStringList& r : rader)
                if (ValInt(r.value(0)) == t)
                    lag.append(r);
            // Typed numbers first, ascending; blank ones after them in row order.
            std::stable_sort(lag.begin(), lag.end(), [](const QStringList& a, const QStringList& b) {
                const bool ta = !a.value(1).trimmed().isEmpty(), tb = !b.value(1).trimmed().isEmpty();
                if (ta != tb)
                    return ta;
                return ta && ValInt(a.value(1)) < ValInt(b.value(1));
            });
            // Nr is counted, not copied: typed numbers 5 and 9 plus one blank row become Nr 1, 2
            // and 3.
            int nr = 0;
            for (const QStringList& r : lag)
                db.exec(QStringLiteral("INSERT INTO SerieTabell (Nr, Lag, Pulje, Kamper, Seire, Uavgjort, Tap, HPoeng, "
                                       "BPoeng, Poeng) VALUES (?, ?, ?, 0, 0, 0, 0, 0, 0, 0)"),
                        {++nr, r.value(3), t});
        }
    });
    // The signals go out only after the transaction has finished, one for each target pool.
    for (int t : til)
        emit state.tournament.teamsChanged(t);
    return true;
}

} // namespace kv
