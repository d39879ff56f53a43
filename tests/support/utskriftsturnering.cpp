/*
 * Builds the printout tournament. The builder fills three pools, and cup pool 2 is then written
 * with plain UPDATEs into the empty cup rows that a new tournament already holds. Pool 1's 105
 * scores are not listed; they come from arithmetic on the two teams' indices, so they are the same
 * on every run while still giving draws, tie-breaks and two-digit scores.
 */
#include "support/utskriftsturnering.h"

#include "support/bygger.h"

namespace kvtest {

void byggUtskriftsturnering(TempTournament& t)
{
    t.state.TurneringNavn = QStringLiteral("Vårturneringen 2026");
    const QStringList lag1 = {QStringLiteral("Asker"),          QStringLiteral("Bærum"),
                              QStringLiteral("Drammen"),        QStringLiteral("Idrettslaget Kvelmora Boccia 12"),
                              QStringLiteral("Eidsvoll"),       QStringLiteral("Fredrikstad"),
                              QStringLiteral("Gjøvik"),         QStringLiteral("Halden"),
                              QStringLiteral("Jessheim"),       QStringLiteral("Kongsberg"),
                              QStringLiteral("Lillestrøm"),     QStringLiteral("Moss"),
                              QStringLiteral("Notodden"),       QStringLiteral("Oppegård"),
                              QStringLiteral("Porsgrunn")};
    Bygger b(t);
    b.pulje(1, {.typeSpill = QStringLiteral("BOCCIA"), .klasse = QStringLiteral("Klasse 3"), .tieBreak = true,
                .spilleform = QStringLiteral("Lagspill")})
        .lag(1, lag1);
    // Each pair i<j meets once: 15·14/2 = 105 results. For i=2 and j=7: h = 41 mod 7 = 6 and a =
    // 25 mod 7 = 4. Since i+j is 9, a multiple of 9, and h > a, h becomes 14, a two-digit score.
    for (int i = 0; i < lag1.size(); ++i)
        for (int j = i + 1; j < lag1.size(); ++j) {
            int h = (3 * i + 5 * j) % 7;
            const int a = (2 * i + 3 * j) % 7;
            if ((i + j) % 9 == 0 && h > a)
                h += 8;
            TieBreak tb = TieBreak::Ingen;
            // For i=0 and j=7, both scores are 0. The draw is then decided by tie-break, and since
            // i+j = 7 is odd, it goes to the away team.
            if (h == a)
                tb = (i + j) % 2 == 0 ? TieBreak::Hjemme : TieBreak::Borte;
            b.resultat(1, lag1[i], lag1[j], h, a, tb);
        }

    b.pulje(2, {.typeSpill = QStringLiteral("BOCCIA"), .klasse = QStringLiteral("Klasse 1 (BC1)"),
                .spilleform = QStringLiteral("Individuelt")})
        .spiller(2, QStringLiteral("Kari Nordmann"), QStringLiteral("Asker BK"))
        .spiller(2, QStringLiteral("Ola Hansen"), {})
        .spiller(2, QStringLiteral("Marie-Louise Bakken-Sørensen"), QStringLiteral("Fredrikstad BK"))
        .spiller(2, QStringLiteral("Per Olsen"), QStringLiteral("Moss"))
        .resultat(2, QStringLiteral("Kari Nordmann"), QStringLiteral("Ola Hansen"), 6, 1)
        .resultat(2, QStringLiteral("Per Olsen"), QStringLiteral("Marie-Louise Bakken-Sørensen"), 3, 4);

    b.pulje(3, {.typeSpill = QStringLiteral("BOCCIA"), .klasse = QStringLiteral("Åpen"),
                .spilleform = QStringLiteral("Lagspill")})
        .lag(3, {QStringLiteral("Tromsø"), QStringLiteral("Bodø"), QStringLiteral("Narvik")})
        .resultat(3, QStringLiteral("Tromsø"), QStringLiteral("Bodø"), 4, 2)
        .resultat(3, QStringLiteral("Bodø"), QStringLiteral("Narvik"), 4, 2)
        .resultat(3, QStringLiteral("Narvik"), QStringLiteral("Tromsø"), 4, 2);

    // The new tournament has the empty rows of every cup pool.
    kv::Database& db = t.state.db();
    // Only UPDATE is used because the rows already exist. The match rows are matched by Nr and
    // CupPulje.
    db.exec(QStringLiteral("UPDATE CupPuljeData SET CupKlasse=?, CupTypeSpill=?, A_Cuplag=8 WHERE PuljeNr=2"),
            {QStringLiteral("Klasse 2"), QStringLiteral("Cup A")});
    struct Kamp {
        int nr;
        const char* h;
        const char* b;
        QVariant hp, bp;
    };
    // An empty QVariant binds as SQL NULL, so match 28 has no result. Match 29's 0 and 0 are
    // actual stored scores.
    const Kamp kamper[] = {{25, "Asker", "Moss", 4, 3},     {26, "Bærum", "Halden", 12, 2},
                           {27, "Drammen", "Gjøvik", 1, 5}, {28, "Eidsvoll", "Notodden", {}, {}},
                           {29, "Asker", "Bærum", 0, 0}};
    for (const Kamp& k : kamper)
        db.exec(QStringLiteral("UPDATE CupTabell SET HLag=?, BLag=?, HPoeng=?, BPoeng=? WHERE Nr=? AND CupPulje=2"),
                {QString::fromUtf8(k.h), QString::fromUtf8(k.b), k.hp, k.bp, k.nr});
}

} // namespace kvtest
