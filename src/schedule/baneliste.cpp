/*
 * Checks and parses comma-separated court lists. banelisteFeil checks each trimmed entry, and for
 * a pool's field the whole text, building a two-line message in the chosen language. lesBaneliste
 * finds the comma positions, splits the text into at most six names, and rebuilds the list from
 * the names it counted. The two functions do not call each other, so a list can parse even when
 * the check would refuse it.
 */
#include "schedule/baneliste.h"

#include "app/language.h"
#include "schedule/sprakvalg.h"

#include <QList>

namespace kv {

namespace {

// The placeholders are %1 for the shown name, %2 for the field, %3 for the actual length and %4
// for the limit.
const LangText Navnfeil{
    "Banenavnet \"%1\" i feltet \"%2\" er for langt: %3 tegn, høyst %4.",
    "Banenavnet \"%1\" i feltet \"%2\" er for langt: %3 tegn, højst %4.",
    "The court name \"%1\" in the field \"%2\" is too long: %3 characters, at most %4.",
    "Bannamnet \"%1\" i fältet \"%2\" är för långt: %3 tecken, högst %4.",
    "Kentän nimi \"%1\" kentässä \"%2\" on liian pitkä: %3 merkkiä, enintään %4.",
};
const LangText Feltfeil{
    "Feltet \"%1\" er for langt: %2 tegn, høyst %3.",
    "Feltet \"%1\" er for langt: %2 tegn, højst %3.",
    "The field \"%1\" is too long: %2 characters, at most %3.",
    "Fältet \"%1\" är för långt: %2 tecken, högst %3.",
    "Kenttä \"%1\" on liian pitkä: %2 merkkiä, enintään %3.",
};
const LangText IkkeLaget{"Kampoppsettet er ikke laget.", "Kampprogrammet er ikke lavet.",
                         "The competition setup is not made.", "Matchuppställningen är inte gjord.",
                         "Ottelun kokoonpanoa ei ole tehty."};
const LangText IkkeLagret{"Puljedata er ikke lagret.", "Puljedata er ikke gemt.", "The group data are not stored.",
                          "Gruppdata är inte sparade.", "Ryhmän tietoja ei ole tallennettu."};
const LangText Tittel{"Baner", "Baner", "Courts", "Banor", "Kentät"};
const LangText BaneFelt{"Bane", "Bane", "Courts", "Bana", "Kenttä"};
const LangText TreBanerFelt{"Tre baner", "Tre baner", "Three courts", "Tre banor", "Kolme kenttää"};

} // namespace

std::optional<QString> banelisteFeil(const QString& bane, Banefelt hvilket, const QString& sprak, bool lagring)
{
    // The '\r' starts the second line; lagring picks which of the two notices it carries.
    const QString linje2 = QLatin1Char('\r') + kampoppsettTekst(sprak, lagring ? IkkeLagret : IkkeLaget);
    const QString felt = kampoppsettTekst(sprak, hvilket == Banefelt::Bane ? BaneFelt : TreBanerFelt);
    const bool heleFeltet = hvilket == Banefelt::Bane;
    // split keeps empty parts, which trim to length 0 and pass. The first entry that is too long
    // decides the message, and the entries are checked before the whole length.
    for (const QString& del : bane.split(QLatin1Char(','))) {
        const QString navn = del.trimmed();
        if (navn.size() > MaksBanenavnLengde) {
            // A 60-character name is shown as its first 20 characters plus "...", while %3 still
            // reports 60.
            const QString vist = navn.left(20) + QStringLiteral("...");
            return kampoppsettTekst(sprak, Navnfeil)
                .arg(vist, felt, QString::number(navn.size()), QString::number(MaksBanenavnLengde))
                + linje2;
        }
    }
    // The whole-text limit applies only to the pool's field, and it uses the trimmed length. The
    // three-courts field is checked per name only.
    if (heleFeltet && bane.trimmed().size() > MaksBanelisteLengde)
        return kampoppsettTekst(sprak, Feltfeil)
            .arg(felt, QString::number(bane.trimmed().size()), QString::number(MaksBanelisteLengde))
            + linje2;
    return std::nullopt;
}

QString banelisteFeilTittel(const QString& sprak)
{
    return kampoppsettTekst(sprak, Tittel);
}

Baneliste lesBaneliste(const QString& bane, int maksBaner, bool kuttSiste)
{
    Baneliste ut;
    QString t = bane;
    // Only one trailing comma is dropped. "A,B,," becomes "A,B,", which still ends in an empty
    // court.
    if (t.endsWith(QLatin1Char(',')))
        t.chop(1);

    QList<qsizetype> komma;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t.at(i) == QLatin1Char(','))
            komma.append(i);
    }
    // Without a comma the text is kept untrimmed, so an empty list gives one court named "".
    if (komma.isEmpty()) {
        ut.AntallBaner = 1;
        ut.Banenavn[0] = t;
        ut.Bane = t;
        return ut;
    }

    ut.Banenavn[0] = t.left(komma[0]).trimmed();
    int k = 2;
    qsizetype ki = 0;
    for (;;) {
        // The loop ends at whichever comes first: k reaching maksBaner or running out of commas.
        // With maksBaner 2, "A,B,C" gives court 2 as "B,C", or "B" when kuttSiste is set.
        if (k < maksBaner && ki + 1 < komma.size()) {
            ut.Banenavn[static_cast<size_t>(k - 1)] = t.mid(komma[ki] + 1, komma[ki + 1] - komma[ki] - 1).trimmed();
            ++ki;
            ++k;
            continue;
        }
        // Only ten characters are taken, so a long last name is cut. "A,Bane nummer ett" gives the
        // last court "Bane numme".
        QString siste = t.mid(komma[ki] + 1, 10).trimmed();
        if (kuttSiste) {
            const qsizetype i = siste.indexOf(QLatin1Char(','));
            if (i >= 0)
                siste.truncate(i);
        }
        ut.Banenavn[static_cast<size_t>(k - 1)] = siste;
        ut.AntallBaner = k;
        break;
    }

    ut.Bane = ut.Banenavn[0];
    // The names are joined with bare commas, so "A , B" is rewritten as "A,B".
    for (int c = 2; c <= ut.AntallBaner; ++c)
        ut.Bane += QLatin1Char(',') + ut.Banenavn[static_cast<size_t>(c - 1)];
    // Tracing "A,B,,": it chops to "A,B,", which counts 3 courts with an empty third. The rebuild
    // gives "A,B," and this step adds a comma to make "A,B,,", which reads back as the same 3
    // courts.
    if (ut.Banenavn[static_cast<size_t>(ut.AntallBaner - 1)].isEmpty())
        ut.Bane += QLatin1Char(',');
    return ut;
}

} // namespace kv
