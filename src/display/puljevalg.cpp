/*
 * Turns the text of a display window's pool field into pool marks and the messages to show about
 * it. puljetall reads each number, and lesOmrade checks the form of a range. Merk_Puljeomrade or
 * Merk_Puljeliste then set the marks and drop the pools that the caller's test reports as having
 * no rows. The two evaluations clear VisPuljer first and choose the form by the separator, testing
 * '-' before ','. Anything else falls back to the whole range 1..antallPuljer, and messages are
 * collected in the order they are to be shown.
 */
#include "display/puljevalg.h"

#include "app/language.h"
#include "database/database.h"

#include <limits>

namespace kv {

std::optional<int> puljetall(QStringView tekst)
{
    // Blanks are trimmed only at the ends, so " 12 " reads as 12 while "1 2" fails at the inner
    // blank.
    const QStringView t = tekst.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    qsizetype i = 0;
    bool negativ = false;
    if (t[0] == QLatin1Char('+') || t[0] == QLatin1Char('-')) {
        negativ = t[0] == QLatin1Char('-');
        ++i;
    }
    // A sign with no digits after it, such as "-", is no number.
    if (i == t.size())
        return std::nullopt;
    qint64 n = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < QLatin1Char('0') || t[i] > QLatin1Char('9'))
            return std::nullopt;
        n = n * 10 + (t[i].unicode() - u'0');
        // Stopping at once above 32768 keeps a long run of digits from overflowing n; 32768 itself
        // must pass because "-32768" is still a valid 16-bit value.
        if (n > 32768)
            return std::nullopt;
    }
    if (negativ)
        n = -n;
    // Example: "32768" passes the loop but fails here, while "-32768" becomes -32768 and is
    // returned.
    if (n < std::numeric_limits<qint16>::min() || n > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return int(n);
}

namespace {

// Unmarks the marked pools fra..50 without rows. False when the test fails.
bool fjernUtenRader(PuljeFlagg& v, int fra, const HarRader& harRader)
{
    // Pools unmarked before the test throws stay unmarked, so a failure leaves the flags partly
    // filtered.
    try {
        for (int i = fra; i <= 50; ++i)
            if (v[std::size_t(i)] && !harRader(i))
                v[std::size_t(i)] = false;
    } catch (const DbException&) {
        // Reported by the caller as an invalid selection.
        return false;
    }
    return true;
}

bool norsk(const QString& sprak)
{
    return sprak == SprakNorsk;
}

QString automatiskMelding(const QString& sprak)
{
    return norsk(sprak) ? QStringLiteral("Ugyldig format på pulje valg - Automatisk valg foretatt!")
                        : QStringLiteral("Invalid format for the selected group - Automatic selection done!");
}

QString forHoyMelding(const QString& sprak, int antallPuljer)
{
    return (norsk(sprak) ? QStringLiteral("Høyeste pulje kan ikke være større enn antall puljer (")
                         : QStringLiteral("The highest selected group can not be higher than number of groups ("))
           + QString::number(antallPuljer) + QLatin1Char(')');
}

QString provIgjen(const QString& sprak)
{
    return norsk(sprak) ? QStringLiteral("Ugyldig format på pulje valg - Prøv igjen!")
                        : QStringLiteral("Invalid format for the selected group - Try again!");
}

QString provPaNytt(const QString& sprak)
{
    return norsk(sprak) ? QStringLiteral("Ugyldig format på pulje valg - Prøv på nytt!")
                        : QStringLiteral("Invalid format for the selected group - Try again!");
}

const LangText TomtOmrade{"Puljeområdet er tomt - ingen pulje vises!", "Puljeområdet er tomt - ingen puljer vises!",
                          "The range of groups is empty - no group is shown!",
                          "Gruppområdet är tomt - ingen grupp visas!",
                          "Ryhmäalue on tyhjä - yhtään ryhmää ei näytetä!"};

bool ingenValgt(const PuljeFlagg& v)
{
    // Entry 0 is not looked at, so a range that marked only pool 0 counts as choosing nothing.
    for (int i = 1; i <= 50; ++i)
        if (v[std::size_t(i)])
            return false;
    return true;
}

// A range read and marked whole that leaves nothing to show says so last.
void meldTomt(Puljevalgsvar& svar, bool merket, const PuljeFlagg& v, const QString& sprak)
{
    // Only a marking that succeeded reports an empty range; a failed one already has its own
    // message.
    if (!merket || !ingenValgt(v))
        return;
    svar.tomtOmrade = true;
    svar.meldinger << tekst(sprak, TomtOmrade);
}

QString omrade(int fra, int til)
{
    return QString::number(fra) + QLatin1Char('-') + QString::number(til);
}

// A range field: "-" once, no ",", both ends numbers.
struct Omrade {
    bool gyldig = false;
    int fra = 0;
    int til = 0;
};

Omrade lesOmrade(const QString& tekst)
{
    const qsizetype d = tekst.indexOf(QLatin1Char('-'));
    // With d at the first '-', a second '-' or any ',' makes the field no range. Since '-' is the
    // separator, neither end can carry a minus sign, so both ends come out as 0 or more. Example:
    // "2-7" gives 2 and 7, while "-3-5" is rejected.
    if (tekst.contains(QLatin1Char(',')) || tekst.indexOf(QLatin1Char('-'), d + 1) >= 0)
        return {};
    const auto fra = puljetall(QStringView(tekst).left(d));
    const auto til = puljetall(QStringView(tekst).mid(d + 1));
    if (!fra || !til)
        return {};
    return {true, *fra, *til};
}

} // namespace

bool Merk_Puljeomrade(PuljeFlagg& v, const QString& tekst, const HarRader& harRader)
{
    const qsizetype d = tekst.indexOf(QLatin1Char('-'));
    if (d < 0)
        return false;
    const auto fra = puljetall(QStringView(tekst).left(d));
    const auto til = puljetall(QStringView(tekst).mid(d + 1));
    if (!fra || !til)
        return false;
    // When fra > til the loop marks nothing and the call still succeeds. Example: "48-60" marks
    // 48, 49 and 50, then fails at 51, leaving those three marked and unfiltered.
    for (int i = *fra; i <= *til; ++i) {
        if (i < 0 || i > 50)
            return false;
        v[std::size_t(i)] = true;
    }
    return fjernUtenRader(v, 0, harRader);
}

bool Merk_Puljeliste(PuljeFlagg& v, const QString& tekst, const HarRader& harRader)
{
    // An empty piece, as in "3,,5" or after a trailing comma, reads as no number and stops the
    // marking.
    for (const QStringView bit : QStringView(tekst).split(QLatin1Char(','))) {
        const auto n = puljetall(bit);
        if (!n || *n < 0 || *n > 50)
            return false;
        v[std::size_t(*n)] = true;
    }
    // Filtering starts at 1, so pool 0 stays marked in a list even without rows, unlike in the
    // range form.
    return fjernUtenRader(v, 1, harRader);
}

Puljevalgsvar evaluerAdminvalg(DisplayState& d, const QString& tekst, int antallPuljer, const QString& sprak,
                               const HarRader& harRader)
{
    // VisPuljer is cleared so that no marks of an earlier choice survive into this one.
    Puljevalgsvar svar{tekst, {}};
    d.VisPuljer = {};
    // Used by a malformed range and by any text with neither '-' nor ','. With more than 50 pools
    // the range "1-N" fails at 51, and the retry message follows the automatic one.
    const auto automatisk = [&] {
        svar.meldinger << automatiskMelding(sprak);
        d.VisFraPulje = 1;
        d.VisTilPulje = antallPuljer;
        svar.tekst = QStringLiteral("1-") + QString::number(antallPuljer);
        if (!Merk_Puljeomrade(d.VisPuljer, svar.tekst, harRader))
            svar.meldinger << provIgjen(sprak);
    };
    // The '-' test comes first, so a text holding both '-' and ',' is judged as a range and,
    // failing lesOmrade, gets the automatic choice.
    if (tekst.contains(QLatin1Char('-'))) {
        d.VisPuljeValg = 1;
        const Omrade o = lesOmrade(tekst);
        if (!o.gyldig) {
            automatisk();
            return svar;
        }
        d.VisFraPulje = o.fra;
        d.VisTilPulje = o.til;
        const bool merket = Merk_Puljeomrade(d.VisPuljer, tekst, harRader);
        if (!merket)
            svar.meldinger << provIgjen(sprak);
        // The marks were made from the text as typed, so pools above antallPuljer stay marked;
        // only VisTilPulje and the shown text are cut. Example: with 10 pools, "1-12" marks up to
        // 12 and leaves "1-10" in the field.
        if (d.VisTilPulje > antallPuljer) {
            svar.meldinger << forHoyMelding(sprak, antallPuljer);
            d.VisTilPulje = antallPuljer;
            svar.tekst = omrade(d.VisFraPulje, d.VisTilPulje);
        }
        meldTomt(svar, merket, d.VisPuljer, sprak);
    } else if (tekst.contains(QLatin1Char(','))) {
        d.VisPuljeValg = 2;
        if (!Merk_Puljeliste(d.VisPuljer, tekst, harRader))
            svar.meldinger << QStringLiteral("Ugyldig format på pulje valg - Prøv på nytt!");
    } else {
        // A single number such as "5" has no separator, so it also gets the full range rather than
        // pool 5.
        d.VisPuljeValg = 0;
        automatisk();
    }
    return svar;
}

Puljevalgsvar evaluerVisTabellvalg(DisplayState& d, const QString& tekst, int antallPuljer, const QString& sprak,
                                   const HarRader& harRader)
{
    Puljevalgsvar svar{tekst, {}};
    d.VisPuljer = {};
    const auto automatisk = [&] {
        svar.meldinger << automatiskMelding(sprak);
        d.VisFraPulje = 1;
        d.VisTilPulje = antallPuljer;
        svar.tekst = QStringLiteral("1-") + QString::number(antallPuljer);
        if (!Merk_Puljeintervall(d.VisPuljer, svar.tekst, harRader))
            svar.meldinger << provPaNytt(sprak);
    };
    if (tekst.contains(QLatin1Char('-'))) {
        d.VisPuljeValg = 1;
        const Omrade o = lesOmrade(tekst);
        if (!o.gyldig) {
            automatisk();
            return svar;
        }
        d.VisFraPulje = o.fra;
        d.VisTilPulje = o.til;
        // Cutting before marking means that with 10 pools "12-15" becomes "12-10", which marks
        // nothing and ends with the empty-range message.
        if (o.til > antallPuljer) {
            svar.meldinger << forHoyMelding(sprak, antallPuljer);
            d.VisTilPulje = antallPuljer;
            svar.tekst = omrade(o.fra, antallPuljer);
        }
        // svar.tekst is still the typed text unless it was cut just above.
        const bool merket = Merk_Puljeintervall(d.VisPuljer, svar.tekst, harRader);
        if (!merket)
            svar.meldinger << provPaNytt(sprak);
        meldTomt(svar, merket, d.VisPuljer, sprak);
    } else if (tekst.contains(QLatin1Char(','))) {
        d.VisPuljeValg = 2;
        if (!Merk_Puljeliste(d.VisPuljer, tekst, harRader))
            svar.meldinger << provPaNytt(sprak);
    } else {
        d.VisPuljeValg = 0;
        automatisk();
    }
    return svar;
}

} // namespace kv
