/*
 * Keeps the cup bracket of the active cup pool (state.AktivCupPulje) in step with its team list.
 * Teams are added, renamed or deleted in CupLag, and the first round of CupTabell is drawn from
 * CupLag in rowid order when the list fills or a name changes. Sett_Cuprunde turns a round size
 * into a range of match numbers held in state.cup, which lesCupKamper and Fyll_CupTabell_Runde
 * then read. Deleting a team blanks the whole bracket, while renaming rewrites names in place and
 * keeps scores. The draw needs state.AntallCuplag set first, since it writes nothing for any other
 * size.
 */
#include "cup/cupbracket.h"

#include "app/appstate.h"
#include "app/messageservice.h"
#include "app/sammenligning.h"

namespace kv {

namespace {

const QString InnleggingTittel = QStringLiteral(" Innlegging Cup-Lag ");

// Null stays apart from 0 here, so an unplayed match has no score rather than a score of 0.
std::optional<int> tall(const Row& r, QStringView felt)
{
    if (r.isNull(felt))
        return std::nullopt;
    return r.toInt(felt);
}

// Clears only names, scores and XFinale of matches 1..32 of the pool. The rows themselves stay, so
// later updates by Nr still find them.
void blankBracket(Database& db, int cupPulje)
{
    db.exec(QStringLiteral("UPDATE CupTabell SET HLag='', BLag='', HPoeng=NULL, BPoeng=NULL, XFinale=NULL "
                           "WHERE CupPulje=? AND Nr>=1 AND Nr<=32"),
            {cupPulje});
}

} // namespace

bool erCupstorrelse(int n)
{
    return n == 4 || n == 8 || n == 16 || n == 32;
}

void Sett_Cuprunde(CupState& cup, int lag)
{
    switch (lag) {
    // Example: 16 teams play 8 matches, so the round of 16 runs from 17 to 24, right after the 16
    // matches of the round of 32.
    case 32: cup.CupRundeFra = 1; cup.CupRundeTil = 16; break;
    case 16: cup.CupRundeFra = 17; cup.CupRundeTil = 24; break;
    case 8: cup.CupRundeFra = 25; cup.CupRundeTil = 28; break;
    case 4: cup.CupRundeFra = 29; cup.CupRundeTil = 30; break;
    case 2: cup.CupRundeFra = 31; cup.CupRundeTil = 31; break;
    case 1: cup.CupRundeFra = 32; cup.CupRundeTil = 32; break;
    default: break;
    }
}

std::vector<CupKamp> lesCupKamper(const Database& db, int cupPulje, int fra, int til)
{
    std::vector<CupKamp> kamper;
    // Ordering by rowid after Nr keeps a stable order if a match number occurs twice in a pool.
    for (const Row& r : db.query(QStringLiteral("SELECT * FROM CupTabell WHERE Nr>=? AND Nr<=? AND CupPulje=? "
                                                "ORDER BY Nr, rowid"),
                                 {fra, til, cupPulje}))
        kamper.push_back({r.toInt(u"Nr"), r.text(u"HLag"), r.text(u"BLag"), tall(r, u"HPoeng"), tall(r, u"BPoeng")});
    return kamper;
}

std::vector<CupKamp> Fyll_CupTabell_Runde(AppState& state, int lag)
{
    Sett_Cuprunde(state.cup, lag);
    // The range stays in state.cup, so Lagre_Cupresultat later searches the round read here.
    return lesCupKamper(state.db(), state.AktivCupPulje, state.cup.CupRundeFra, state.cup.CupRundeTil);
}

bool Fyll_Forste_Cuprunde(AppState& state, bool utenNullstilling)
{
    if (!erCupstorrelse(state.AntallCuplag))
        return false;
    Database& db = state.db();
    const int pulje = state.AktivCupPulje;
    // The range must be set before fra and til are read; for example, 8 teams give matches 25..28.
    Sett_Cuprunde(state.cup, state.AntallCuplag);
    const int fra = state.cup.CupRundeFra;
    const int til = state.cup.CupRundeTil;
    // Read before the transaction. When leggTilCuplag calls this after its insert, the new team is
    // already in this list.
    const std::vector<CupLagRad> lag = lesCupLag(db, pulje);
    db.transaction([&] {
        if (!utenNullstilling)
            blankBracket(db, pulje);
        int m = fra;
        // Teams i and i+1 fill match m. With 8 teams, teams 0/1 go to 25, 2/3 to 26, and so on up
        // to 6/7 in 28. Teams beyond the round's last match are not placed.
        for (size_t i = 0; i < lag.size() && m <= til; i += 2, ++m) {
            if (i + 1 < lag.size())
                db.exec(QStringLiteral("UPDATE CupTabell SET HLag=?, BLag=?, XFinale=? WHERE Nr=? AND CupPulje=?"),
                        {lag[i].Lag, lag[i + 1].Lag, state.AntallCuplag, m, pulje});
            else // an odd count: the last match has only its home team
                db.exec(QStringLiteral("UPDATE CupTabell SET HLag=?, XFinale=? WHERE Nr=? AND CupPulje=?"),
                        {lag[i].Lag, state.AntallCuplag, m, pulje});
        }
    });
    return true;
}

std::vector<CupLagRad> lesCupLag(const Database& db, int cupPulje)
{
    std::vector<CupLagRad> lag;
    // rowid order is the order of adding, which is the draw order the first round is paired in.
    for (const Row& r : db.query(QStringLiteral("SELECT rowid AS id, Lag FROM CupLag WHERE CupPulje=? ORDER BY rowid"),
                                 {cupPulje}))
        lag.push_back({r.value(u"id").toLongLong(), r.text(u"Lag")});
    return lag;
}

QString cupLagLinje(int nr, const QString& lag)
{
    // Example: 9 gives "9   Lag" and 12 gives "12 Lag".
    return QString::number(nr) + (nr <= 9 ? QStringLiteral("   ") : QStringLiteral(" ")) + lag;
}

std::optional<int> lesAntallCuplag(const Database& db, int cupPulje)
{
    // Only the first CupPuljeData row by rowid counts if a pool number has several.
    const auto r = db.first(QStringLiteral("SELECT A_Cuplag FROM CupPuljeData WHERE PuljeNr=? ORDER BY rowid"), {cupPulje});
    if (!r || r->isNull(u"A_Cuplag"))
        return std::nullopt;
    return r->toInt(u"A_Cuplag");
}

bool lesCupstorrelse(AppState& state, MessageService& msg)
{
    const std::optional<int> n = lesAntallCuplag(state.db(), state.AktivCupPulje);
    if (!n || !erCupstorrelse(*n)) {
        msg.show(MsgIcon::Warning, QStringLiteral("Oppdatering av CupTabell"),
                 QStringLiteral("Antall lag i cuppulje ") + QString::number(state.AktivCupPulje)
                     + QString::fromUtf8(" er ikke angitt!\nVennligst korriger dette i Grunndata for Cup-puljen og "
                                         "prøv igjen."));
        return false;
    }
    // AntallCuplag changes only on a valid size, so a refusal leaves the previous size in place.
    state.AntallCuplag = *n;
    return true;
}

LeggTilCuplag leggTilCuplag(AppState& state, MessageService& msg, const QString& navn, int antallInnlagte)
{
    // The checks run in this order and stop at the first failure. An empty name gives TomtNavn
    // without a message.
    if (!state.tournamentOpen()) {
        msg.show(MsgIcon::Information, InnleggingTittel,
                 QString::fromUtf8(" Du må åpne en database for turneringen først"));
        return LeggTilCuplag::IngenTurnering;
    }
    // antallInnlagte is the count before this team and also becomes the new row's Nr, so the first
    // team gets 0.
    if (antallInnlagte >= state.AntallCuplag) {
        msg.show(MsgIcon::Information, InnleggingTittel, QStringLiteral(" Puljen har ikke plass til flere lag"));
        return LeggTilCuplag::Full;
    }
    const QString trimmet = navn.trimmed();
    if (trimmet.isEmpty())
        return LeggTilCuplag::TomtNavn;
    // The length checked is that of the name as typed, surrounding blanks included.
    if (navn.size() > 50) {
        msg.show(MsgIcon::Information, InnleggingTittel, QString::fromUtf8("Navnet kan ikke være lengre enn 50 tegn!"));
        return LeggTilCuplag::ForLangt;
    }
    Database& db = state.db();
    const int pulje = state.AktivCupPulje;
    // The duplicate test uses the trimmed name and is limited to the current cup pool.
    if (db.first(QStringLiteral("SELECT 1 FROM CupLag WHERE ") + sqlSammeNavn(u"Lag") + QStringLiteral(" AND CupPulje=?"),
                 {trimmet, pulje})) {
        msg.show(MsgIcon::Warning, QString(), QStringLiteral("Dette laget finnes allerede, velg et annet navn!!"));
        return LeggTilCuplag::Finnes;
    }
    // Example: with 8 teams and 7 listed, this team is the eighth, so the insert and the draw of
    // the first round run in one transaction.
    const bool full = antallInnlagte + 1 == state.AntallCuplag;
    db.transaction([&] {
        db.exec(QStringLiteral("INSERT INTO CupLag (Nr, Lag, CupPulje) VALUES (?, ?, ?)"), {antallInnlagte, navn, pulje});
        if (full)
            Fyll_Forste_Cuprunde(state, false);
    });
    // CupdataEndret is set only after the transaction has run.
    state.files.CupdataEndret = true;
    return full ? LeggTilCuplag::LagtOgTrukket : LeggTilCuplag::Lagt;
}

void slettCuplag(AppState& state, qint64 id)
{
    Database& db = state.db();
    db.transaction([&] {
        // An id of 0 or below deletes nothing, yet the bracket is still blanked, since positions
        // drawn from the old list no longer hold.
        if (id > 0)
            db.exec(QStringLiteral("DELETE FROM CupLag WHERE rowid=? AND CupPulje=?"), {id, state.AktivCupPulje});
        blankBracket(db, state.AktivCupPulje);
    });
}

void Hent_CupLag_Runde(AppState& state)
{
    auto& liste = state.files.Cuplagliste;
    const auto& poster = state.files.Cupposter;
    // Names are cut or padded to exactly 30 characters.
    auto fast = [](const QString& t) { return t.left(30).leftJustified(30); };
    // Each match fills two list entries from 1 on. For the semi-finals 29..30, match 29 gives
    // entries 1 and 2, and match 30 gives entries 3 and 4. Cupposter is indexed by match number,
    // and the loop stops at the end of either array.
    int j = 1;
    for (int i = state.cup.CupRundeFra; i <= state.cup.CupRundeTil && i < int(poster.size()) && j + 1 < int(liste.size());
         ++i, j += 2) {
        liste[j] = {j, fast(poster[i].HLag)};
        liste[j + 1] = {j + 1, fast(poster[i].BLag)};
    }
}

bool Endre_Cuplag(AppState& state, MessageService& msg, qint64 id, const QString& nyttNavn)
{
    const QString ny = nyttNavn.trimmed();
    if (ny.isEmpty() || id <= 0)
        return false;
    const QString tittel = QStringLiteral("ENDRINGER - CUP");
    if (ny.size() > 50) {
        msg.show(MsgIcon::Information, tittel, QString::fromUtf8("Navnet kan ikke være lengre enn 50 tegn!"));
        return false;
    }
    Database& db = state.db();
    const int pulje = state.AktivCupPulje;
    // The old name is fetched first, because the bracket rows are matched by it below.
    const auto gammel = db.first(QStringLiteral("SELECT Lag FROM CupLag WHERE rowid=? AND CupPulje=?"), {id, pulje});
    if (!gammel)
        return false;
    const QString gammeltNavn = gammel->text(u"Lag");
    // The team's own row is left out, so renaming a team to a name equal to its current one is not
    // refused.
    if (db.first(QStringLiteral("SELECT 1 FROM CupLag WHERE ") + sqlSammeNavn(u"Lag")
                     + QStringLiteral(" AND CupPulje=? AND rowid<>?"),
                 {ny, pulje, id})) {
        msg.show(MsgIcon::Warning, QString(), QStringLiteral("Dette laget finnes allerede, velg et annet navn!!"));
        return false;
    }
    // Reloads AntallCuplag before the redraw, as Fyll_Forste_Cuprunde writes nothing unless it
    // holds a cup size. A Null A_Cuplag keeps the value already held.
    if (const std::optional<int> n = lesAntallCuplag(db, pulje))
        state.AntallCuplag = *n;
    db.transaction([&] {
        db.exec(QStringLiteral("UPDATE CupLag SET Lag=? WHERE rowid=?"), {ny, id});
        // Every round of the bracket is renamed, not only the first, so teams that have already
        // moved on keep their place under the new name.
        db.exec(QStringLiteral("UPDATE CupTabell SET HLag=? WHERE CupPulje=? AND HLag=?"), {ny, pulje, gammeltNavn});
        db.exec(QStringLiteral("UPDATE CupTabell SET BLag=? WHERE CupPulje=? AND BLag=?"), {ny, pulje, gammeltNavn});
        // Rewrites the first round from CupLag without blanking, so scores stay.
        Fyll_Forste_Cuprunde(state, true);
    });
    state.files.CupdataEndret = true;
    return true;
}

std::optional<CupPuljeVerdier> lesCupPuljeData(const Database& db, int cupPulje)
{
    const auto r = db.first(QStringLiteral("SELECT * FROM CupPuljeData WHERE PuljeNr=? ORDER BY rowid"), {cupPulje});
    if (!r)
        return std::nullopt;
    // A Null A_Cuplag or Int1 comes back empty rather than 0.
    return CupPuljeVerdier{r->text(u"CupKlasse"), r->text(u"CupTypeSpill"), tall(*r, u"A_Cuplag"), tall(*r, u"Int1")};
}

bool lagreCupPuljeData(AppState& state, MessageService& msg, int cupPulje, const QString& klasse,
                       const QString& typeSpill, const QString& bronse)
{
    if (klasse.size() > 50 || typeSpill.size() > 50) {
        msg.show(MsgIcon::Information, QStringLiteral("Puljedata CupSpill"),
                 QString::fromUtf8("Navnet kan ikke være lengre enn 50 tegn!"));
        return false;
    }
    Database& db = state.db();
    // Without a row for the pool, nothing is written and false is returned without a message.
    if (!db.first(QStringLiteral("SELECT 1 FROM CupPuljeData WHERE PuljeNr=?"), {cupPulje}))
        return false;
    // Example: "Enkel" stores 2; any other text, empty included, stores 1.
    const int int1 = bronse == QLatin1String("Enkel") ? 2 : 1;
    db.transaction([&] {
        if (!klasse.isEmpty())
            db.exec(QStringLiteral("UPDATE CupPuljeData SET CupKlasse=? WHERE PuljeNr=?"), {klasse, cupPulje});
        if (!typeSpill.isEmpty())
            db.exec(QStringLiteral("UPDATE CupPuljeData SET CupTypeSpill=? WHERE PuljeNr=?"), {typeSpill, cupPulje});
        db.exec(QStringLiteral("UPDATE CupPuljeData SET Int1=? WHERE PuljeNr=?"), {int1, cupPulje});
    });
    // Bronsemodus follows the stored value, which Beregn_Sluttabell reads.
    state.Bronsemodus = int1;
    return true;
}

} // namespace kv
