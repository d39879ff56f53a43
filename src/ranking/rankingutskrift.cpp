/*
 * Prints ranking lists through a Canvas. For each class from fra to til it sets the row font and
 * derives the left margin and column offsets from text widths. It then prints the tournament name,
 * a line naming the class from its Ranking_KlData row, the underlined headings and one line per
 * Ranking row of the class, and starts a new page. Column positions are fractions of K, a twelfth
 * of the page width, moved left by state.Justeringsbredde. Any exception stops the printing, shows
 * one message and still ends the document. Start_Rankingutskrift turns the window's class number
 * text into a single class and prints it in portrait.
 */
#include "ranking/rankingutskrift.h"

#include "app/appstate.h"
#include "app/messageservice.h"
#include "app/numtext.h"
#include "database/database.h"
#include "printing/canvas.h"

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

using End = Canvas::End;

// A null field gives empty text, so a missing number prints nothing rather than 0.
QString tall(const Row& r, QStringView felt)
{
    return r.isNull(felt) ? QString() : Canvas::numberText(r.toInt(felt));
}

} // namespace

void Print_Rankingliste(AppState& state, MessageService& msg, Canvas& c, int fra, int til, bool individuelt)
{
    try {
        if (!state.Skriftnavn.isEmpty())
            c.setFontName(state.Skriftnavn);
        c.setFontSize(10);
        c.setBold(false);
        c.setUnderline(false);
        // Four x widths at size 10 become the left margin. It is stored in state and also used
        // here: the title and the class line start at 1.9 times it.
        state.Venstremarg = int(std::lround(c.textWidth(QStringLiteral("xxxx"))));
        const double v = state.Venstremarg;
        const double j = state.Justeringsbredde;
        // Widths of the column positions, in the font of the rows.
        const double en = c.textWidth(QStringLiteral("1"));
        // Half of each heading's width is added to its column's start below, with j subtracted, to
        // give where that column's values begin.
        const double nrBredde = c.textWidth(QStringLiteral("Nr")) / 2;
        const double fornavnBredde = c.textWidth(QStringLiteral("Fornavn")) / 2;
        const double etternavnBredde = c.textWidth(QStringLiteral("Etternavn")) / 2;
        const double klubbBredde = c.textWidth(QStringLiteral("Klubb")) / 2;
        const double rankBredde = c.textWidth(QStringLiteral("Rank")) / 2;
        const double trukketBredde = c.textWidth(QStringLiteral("Trukk")) / 2;

        for (int k = fra; k <= til; ++k) {
            // K is a twelfth of the page width, rounded. A page 11906 twips wide gives 992, so
            // RankNr stands at 7936 and Trukket at 8928.
            double K = std::round(c.pageWidth() / 12);
            c.setY(500);
            c.setBold(true);
            c.setX(1.9 * v);
            c.print(state.TurneringNavn, End::Line);
            c.newLine();
            c.setBold(false);

            // Only the first class row by rowid is used. A class without one throws, which jumps
            // to the message and ends the whole printout, not just this class.
            const auto klasse = state.db().first(
                QStringLiteral("SELECT * FROM Ranking_KlData WHERE KlasseNr=? ORDER BY rowid LIMIT 1"), {k});
            if (!klasse)
                throw DbException(DbError::NoCurrentRecord, QStringLiteral("No class row for class %1").arg(k));
            c.setX(1.9 * v);
            c.print(QStringLiteral("Rankingliste Nr : ") + Canvas::numberText(k) + QStringLiteral("     ")
                        + klasse->text(u"KlasseNavn") + QStringLiteral("    (") + klasse->text(u"TypeSpill")
                        + QStringLiteral(" / ") + klasse->text(u"KlasseType") + QLatin1Char(')'),
                    End::Line);
            c.newLine();

            c.setBold(true);
            c.setUnderline(true);
            c.setX(0.4 * K + v);
            c.print(QStringLiteral("Nr"));
            c.setX(1.25 * K);
            c.print(individuelt ? QStringLiteral("Spiller") : QStringLiteral("Lag"));
            c.setX(5.75 * K);
            c.print(individuelt ? QStringLiteral("Klubb") : QString());
            c.setX(8 * K);
            c.print(QStringLiteral("RankNr"));
            c.setX(9 * K);
            c.print(QStringLiteral("Trukket"), End::Line);
            c.setBold(false);
            c.setUnderline(false);

            // SQLite sorts null lowest, so rows with no drawn number come first, ordered by
            // ranking number. rowid keeps rows equal on both keys in the order they were added.
            for (const Row& r : state.db().query(
                     QStringLiteral("SELECT * FROM Ranking WHERE KlasseNr=? ORDER BY Trukket, Rank_Nr, rowid"), {k})) {
                K = std::round(c.pageWidth() / 12);
                // A name ends 100 twips before the next column begins: at its
                // heading or at its values, whichever stands further left.
                const double fornavnX = fornavnBredde + 0.82 * K - j;
                const double etternavnX = etternavnBredde + 2.8 * K - j;
                const double klubbX = klubbBredde + 5.45 * K - j;
                const double rankX = rankBredde + 8 * K - j;
                // The club, or in team play the surname, must end before the rank column. That
                // edge is the lesser of 8K and one digit width left of where the rank values
                // start.
                const double rankKolonne = std::min(8 * K, rankX - en);
                const double etterEtternavn = individuelt ? std::min(5.75 * K, klubbX) : rankKolonne;
                const int nr = r.toInt(u"Nr");
                // A number above 9 starts one digit width further left, so 7 and 12 end at about
                // the same place.
                c.setX(nrBredde + 0.68 * K - j - (nr > 9 ? en : 0));
                c.print(tall(r, u"Nr"));
                c.setX(fornavnX);
                skrivTilKant(c, r.text(u"ForNavn").left(18), etternavnX - 100);
                c.setX(etternavnX);
                skrivTilKant(c, r.text(u"EtterNavn").left(22), etterEtternavn - 100);
                if (individuelt) {
                    c.setX(klubbX);
                    skrivTilKant(c, r.text(u"Klubb").left(20), rankKolonne - 100);
                }
                const int rank = r.toInt(u"Rank_Nr");
                c.setX(rankX - (rank > 9 ? en : 0));
                // A rank of 0 or below prints a blank instead of a number.
                c.print(rank > 0 ? Canvas::numberText(rank) : QStringLiteral(" "));
                const int trukket = r.toInt(u"Trukket");
                c.setX(trukketBredde + 9 * K - j - (trukket > 9 ? en : 0));
                c.print(trukket > 0 ? Canvas::numberText(trukket) : QStringLiteral(" "), End::Line);
            }
            c.newPage();
        }
        c.endDocument();
    } catch (const std::exception&) {
        // What was printed comes out; the message tells that the rest did not.
        msg.show(MsgIcon::None, QString(), QStringLiteral("Det er feil med skriveren eller utskrift avbrutt"));
        c.endDocument();
    }
}

void Start_Rankingutskrift(AppState& state, MessageService& msg, Canvas& c, const QString& klasseNr, bool individuelt)
{
    c.setOrientation(Orientation::Portrait);
    // Val's result is rounded. A number outside -32768..32767, such as 40000, prints class 0.
    const double k = std::nearbyint(Val(klasseNr));
    const int klasse = k < -32768 || k > 32767 ? 0 : int(k);
    Print_Rankingliste(state, msg, c, klasse, klasse, individuelt);
}

} // namespace kv
