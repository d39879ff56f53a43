/*
 * Serves the ranking-list window for one class at a time: headings and column widths for its
 * grids, the rows of a class's list, the next free numbers, and the checks and writes that add,
 * change or delete an entry. A class's list holds entries with a rank number above 0 in rank
 * order, followed by entries with Rank_Nr 0 ordered by their drawn number. Adding an entry
 * renumbers Nr across the class with nummererKlasse. Changing and deleting find an entry by its Nr
 * and touch only the row with the lowest rowid.
 */
#include "ranking/rankingliste.h"

#include "app/messageservice.h"
#include "app/numtext.h"
#include "database/database.h"
#include "ranking/klassedata.h"

#include <cmath>

namespace kv {

namespace {

const QString Tittel = QStringLiteral("Administrasjon Ranking Liste");

// A null field gives an empty cell instead of 0.
QString tall(const Row& r, QStringView felt)
{
    return r.isNull(felt) ? QString() : QString::number(r.toInt(felt));
}

// Zero and negative values also give an empty cell, so an undrawn entry shows no drawn number.
QString positivt(const Row& r, QStringView felt)
{
    return !r.isNull(felt) && r.toInt(felt) > 0 ? QString::number(r.toInt(felt)) : QString();
}

void melding(MessageService& msg, const QString& tittel, const QString& tekst)
{
    msg.show(MsgIcon::Information, tittel, tekst);
}

int nesteNummer(const Database& db, int klasseNr, const char* felt)
{
    // Values above 0 only: an empty number or 0 is no number of the run.
    const QVariant max = db.scalar(
        QStringLiteral("SELECT max(%1) FROM Ranking WHERE KlasseNr=? AND %1>0").arg(QLatin1String(felt)), {klasseNr});
    // No positive value in the class gives 1. For example, rank numbers 1, 2 and 5 give 6, since
    // the next number follows the highest value, not the first gap.
    return (max.isNull() ? 0 : max.toInt()) + 1;
}

} // namespace

bool erLagspill(const QString& spilleform)
{
    return spilleform == Lagspillform;
}

Gridrad rankingOverskrifter(bool lagspill)
{
    if (lagspill)
        return {QStringLiteral("Nr"), QStringLiteral("Lag"), QStringLiteral("Lag forts."), QString(),
                QStringLiteral("Rank"), QStringLiteral("Trukket")};
    return utvalgOverskrifter();
}

Gridrad utvalgOverskrifter()
{
    return {QStringLiteral("Nr"), QStringLiteral("Fornavn"), QStringLiteral("Etternavn"), QStringLiteral("Klubb/Lag"),
            QStringLiteral("Rank"), QStringLiteral("Trukket")};
}

// Six widths, one per grid column. In team play the fourth column, which has no heading there, is
// kept nearly closed.
std::array<int, 6> klassegridBredder(bool lagspill, Anledning anledning)
{
    if (!lagspill)
        return {500, 1700, 1800, 1700, 570, 700};
    switch (anledning) {
    case Anledning::Lasting:
        return {500, 2550, 2500, 50, 600, 700};
    case Anledning::Spilleformvalg:
        return {500, 2550, 2500, 100, 600, 700};
    case Anledning::Lagring:
        break;
    }
    return {500, 2500, 2500, 100, 600, 700};
}

std::array<int, 6> utvalgsgridBredder(bool lagspill)
{
    if (lagspill)
        return {500, 2500, 1600, 100, 500, 650};
    return {500, 1000, 1700, 1500, 500, 650};
}

std::vector<Gridrad> Fyll_Rankingliste(const Database& db, int klasseNr, const QString& spilleform)
{
    std::vector<Gridrad> out;
    // Only individual play shows the club in the ranked part; any other play form leaves that cell
    // empty, while the unranked part always shows it.
    const bool individuelt = spilleform == IndividueltSpill;
    // Rank_Nr>0 and Rank_Nr=0 split the list, so an entry with a negative or null rank number
    // appears in neither part.
    for (const Row& r : db.query(QStringLiteral("SELECT Nr, ForNavn, EtterNavn, Klubb, Rank_Nr FROM Ranking "
                                                "WHERE KlasseNr=? AND Rank_Nr>0 ORDER BY Rank_Nr, rowid"),
                                 {klasseNr}))
        out.push_back({tall(r, u"Nr"), r.text(u"ForNavn"), r.text(u"EtterNavn"),
                       individuelt ? r.text(u"Klubb") : QString(), tall(r, u"Rank_Nr"), QString()});
    for (const Row& r : db.query(QStringLiteral("SELECT Nr, ForNavn, EtterNavn, Klubb, Trukket FROM Ranking "
                                                "WHERE KlasseNr=? AND Rank_Nr=0 ORDER BY Trukket, rowid"),
                                 {klasseNr}))
        out.push_back({tall(r, u"Nr"), r.text(u"ForNavn"), r.text(u"EtterNavn"), r.text(u"Klubb"), QString(),
                       positivt(r, u"Trukket")});
    return out;
}

int Finn_Neste_RankingNr(const Database& db, int klasseNr)
{
    return nesteNummer(db, klasseNr, "Rank_Nr");
}

int Finn_Neste_TrukketNr(const Database& db, int klasseNr)
{
    return nesteNummer(db, klasseNr, "Trukket");
}

QString forslagTekst(int nummer)
{
    // A proposal that would not fit the 16-bit field, such as 32768 after a highest number of
    // 32767, is offered as empty.
    return nummer > 32767 ? QString() : QString::number(nummer);
}

double lesNummer(const QString& tekst)
{
    // Whole numbers as the database keeps them: halves go to the even neighbour.
    return std::nearbyint(Val(tekst));
}

void nummererKlasse(Database& db, int klasseNr)
{
    int nr = 0;
    // Nr becomes 1, 2, 3 and so on in this order. Ranked entries with Trukket 0 come first by
    // rank, then drawn entries by their drawn number; for example, ranks 2 and 5 and drawn number
    // 1 give Nr 1, 2 and 3.
    for (const Row& r : db.query(QStringLiteral("SELECT rowid AS id FROM Ranking WHERE KlasseNr=? "
                                                "ORDER BY Trukket, Rank_Nr, rowid"),
                                 {klasseNr}))
        db.exec(QStringLiteral("UPDATE Ranking SET Nr=? WHERE rowid=?"), {++nr, r.value(u"id")});
}

Lagresvar lagreOppforing(Database& db, MessageService& msg, const Oppforing& o)
{
    const bool individuelt = o.spilleform == IndividueltSpill;
    // Team entries need only the first name field, while individual entries need both names.
    if (o.fornavn.isEmpty() || (individuelt && o.etternavn.isEmpty())) {
        melding(msg, Tittel,
                QString::fromUtf8("Mangefull informasjon for spiller/lag er angitt, kompletter data og prøv igjen!"));
        return {};
    }
    if (o.fornavn.size() > 50 || o.etternavn.size() > 50) {
        melding(msg, Tittel, QString::fromUtf8("Navnet kan ikke være lengre enn 50 tegn!"));
        return {};
    }
    if (o.klubb.size() > 50) {
        melding(msg, Tittel, QString::fromUtf8("Klubbnavnet kan ikke være lengre enn 50 tegn!"));
        return {};
    }
    // A number not above 0 is no number: an entry with it would stand in no list.
    const double rank = lesNummer(o.rankNr);
    const double trukket = lesNummer(o.trukket);
    const bool harRank = rank > 0;
    const bool harTrukket = trukket > 0;
    // Exactly one of the two numbers must be positive, since the list places an entry by one or
    // the other.
    if (harRank && harTrukket) {
        melding(msg, Tittel, QString::fromUtf8("Obs du må velge enten Ranking Nr eller Trukket Nr, ikke begge deler!!"));
        return {};
    }
    if (!harRank && !harTrukket) {
        melding(msg, Tittel, QString::fromUtf8("Ranking Nr eller Trukket Nr må oppgis!!"));
        return {};
    }
    // The check runs after rounding, so a rank that rounds to 40000 is rejected here.
    if (rank > 32767 || trukket > 32767) {
        melding(msg, Tittel, QString::fromUtf8("Ranking Nr og Trukket Nr må være mellom 1 og 32767!!"));
        return {};
    }
    // The unused number is stored as 0, which keeps the entry out of the other part of the list.
    const int rankNr = harRank ? int(rank) : 0;
    const int trukketNr = harTrukket ? int(trukket) : 0;

    switch (o.modus) {
    case Lagremodus::Ny: {
        // Unique within the class, each kind of number against its own kind.
        if (harRank
            && db.first(QStringLiteral("SELECT 1 FROM Ranking WHERE KlasseNr=? AND Rank_Nr>0 AND Rank_Nr=?"),
                        {o.klasseNr, rankNr})) {
            melding(msg, Tittel,
                    QStringLiteral("Det angitte Ranking nummer finnes allerede i denne klassen\n"
                                   "oppdater Ranking nummer og prøv igjen!"));
            return {};
        }
        if (harTrukket
            && db.first(QStringLiteral("SELECT 1 FROM Ranking WHERE KlasseNr=? AND Trukket>0 AND Trukket=?"),
                        {o.klasseNr, trukketNr})) {
            melding(msg, Tittel,
                    QStringLiteral("Det angitte 'Trukket' nummer finnes allerede i denne klassen\n"
                                   "oppdater 'Trukket' nummer og prøv igjen!"));
            return {};
        }
        // count + 1 is only a first Nr. nummererKlasse then renumbers the whole class in the same
        // transaction, so the new entry takes its place in the order.
        db.transaction([&] {
            const int antall =
                db.scalar(QStringLiteral("SELECT count(*) FROM Ranking WHERE KlasseNr=?"), {o.klasseNr}).toInt();
            db.exec(QStringLiteral("INSERT INTO Ranking (Nr, KlasseNr, Klasse_Navn, ForNavn, EtterNavn, Klubb, "
                                   "Rank_Nr, Trukket, Opt1, Opt2) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, 0)"),
                    {antall + 1, o.klasseNr, o.klasseNavn, o.fornavn, o.etternavn, o.klubb, rankNr, trukketNr});
            nummererKlasse(db, o.klasseNr);
        });
        return {Lagreutfall::LagtTil, harRank};
    }
    // Changing skips the uniqueness checks and does not renumber, so Nr stays as it was even when
    // the entry's numbers change.
    case Lagremodus::Endre: {
        const int endret = db.exec(
            QStringLiteral("UPDATE Ranking SET ForNavn=?, EtterNavn=?, Klubb=?, Rank_Nr=?, Trukket=? WHERE rowid="
                           "(SELECT rowid FROM Ranking WHERE KlasseNr=? AND Nr=? ORDER BY rowid LIMIT 1)"),
            {o.fornavn, o.etternavn, o.klubb, rankNr, trukketNr, o.klasseNr, o.valgtNr});
        if (endret == 0) {
            melding(msg, QStringLiteral("Endre Spillerdata"), QStringLiteral("Fant ikke den angitte spiller/lag!"));
            return {Lagreutfall::IkkeFunnet, false};
        }
        return {Lagreutfall::Endret, false};
    }
    case Lagremodus::Annen:
        break;
    }
    // Any other mode writes nothing.
    return {Lagreutfall::IngenModus, false};
}

Slettutfall slettOppforing(Database& db, MessageService& msg, int klasseNr, int valgtNr, const QString& fornavn)
{
    const QString tittel = QStringLiteral("Slette Spiller");
    if (fornavn.isEmpty()) {
        melding(msg, tittel,
                QString::fromUtf8("Mangefull informasjon for spiller/lag er angitt, kompletter data og prøv igjen!"));
        return Slettutfall::Avvist;
    }
    // Deleting leaves a gap in the remaining Nr values, because the class is not renumbered here.
    const int slettet = db.exec(QStringLiteral("DELETE FROM Ranking WHERE rowid=(SELECT rowid FROM Ranking "
                                               "WHERE KlasseNr=? AND Nr=? ORDER BY rowid LIMIT 1)"),
                                {klasseNr, valgtNr});
    if (slettet == 0) {
        melding(msg, tittel, QStringLiteral("Fant ikke den angitte spiller/lag!"));
        return Slettutfall::IkkeFunnet;
    }
    return Slettutfall::Slettet;
}

} // namespace kv
