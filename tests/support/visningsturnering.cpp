/*
 * Builds the display tournament: twelve pools, each with its teams or players and either a capped
 * run of computed results or the few results a mark needs. Visningsoppsett fills its
 * TempTournament, names it, and only then makes the display windows' owner on the test's clock.
 * Its destructor closes every display window before the members are destroyed.
 */
#include "support/visningsturnering.h"

#include "support/bygger.h"

#include <QDir>
#include <QTest>
#include <QFileInfo>

namespace kvtest {

namespace {

// Team i of pool p gets name (i+p) mod 15, so each pool starts at a different name. Pools other
// than 1 add " p" to the name, so no team name repeats across pools.
const char* const Navn[]
    = {"Ålesund BK", "Bærum IL", "Øystese", "Sæbø",      "Tromsø", "Kjære Venner", "Førde", "Åsane",
       "Grønnåsen",  "Høvik",    "Lærdal",  "Sørumsand", "Ørsta",  "Vågå",         "Bø"};
const char* const Spill[] = {"BOCCIA", "CURLING", "FOTBALL"};

} // namespace

void brukSkjermer(const char* fil)
{
    const QString sti = QDir(QStringLiteral(KV_TEST_SUPPORT_DIR)).filePath(QString::fromLatin1(fil));
    // The platform is read when the application object is made, so this has to run before that.
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + sti).toLocal8Bit());
}

void aktiverVindu(QWidget& w)
{
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

void fyllVisningsturnering(TempTournament& t, int resultaterPulje1, const Puljemerker& merker)
{
    Bygger b(t);
    for (int p = 1; p <= 12; ++p) {
        const bool individuelt = p == 2;
        b.pulje(p, {.typeSpill = QString::fromLatin1(Spill[(p - 1) % 3]),
                    .klasse = QStringLiteral("Klasse %1").arg(p),
                    .spilleform = individuelt ? kv::Individuelt : kv::Lagspill});
        // Pool 1 has 15 teams; the others have 4 + p mod 3: pool 2 has 6, pool 3 has 4, pool 4 has
        // 5.
        const int antall = p == 1 ? 15 : 4 + p % 3;
        QStringList lag;
        for (int i = 0; i < antall; ++i)
            lag << QString::fromUtf8(Navn[(i + p) % 15]) + (p == 1 ? QString() : QStringLiteral(" %1").arg(p));
        if (individuelt) {
            for (const QString& l : lag)
                b.spiller(p, l, QStringLiteral("Klubb"));
        } else {
            b.lag(p, lag);
        }
        if (const auto m = merker.find(p); m != merker.end()) {
            if (m->second == QLatin1String("-")) {
                // The first two level after their draw, the only match played.
                b.resultat(p, lag[0], lag[1], 1, 1);
            } else {
                // The first three level in a ring of 2-1 wins: the mutual win
                // orders each two that stand next to each other.
                b.resultat(p, lag[0], lag[1], 2, 1);
                b.resultat(p, lag[1], lag[2], 2, 1);
                b.resultat(p, lag[2], lag[0], 2, 1);
            }
            continue;
        }
        int n = 0;
        // Pairs are taken in order (0,1), (0,2) and so on, until the limit is reached. With 40
        // results in pool 1, team 0's 14 pairs, team 1's 13 and team 2's 12 give 39, and the 40th
        // is (3,4). Pool 3's first result is (0·7+3+0) mod 9 = 3 against (0+5) mod 7 = 5.
        const int grense = p == 1 ? resultaterPulje1 : 3;
        for (int i = 0; i < antall && n < grense; ++i)
            for (int j = i + 1; j < antall && n < grense; ++j, ++n)
                b.resultat(p, lag[i], lag[j], (i * 7 + j * 3 + n) % 9, (i + j * 5) % 7);
    }
}

Visningsoppsett::Visningsoppsett(int resultaterPulje1, const Puljemerker& merker)
{
    fyllVisningsturnering(t, resultaterPulje1, merker);
    t.state.TurneringNavn = QString::fromUtf8("Vårcupen på Ørsta");
    t.state.TurneringDato = QStringLiteral("12-12-2026");
    t.state.TurneringSted = QString::fromUtf8("Ørsta");
    vinduer = std::make_unique<kv::Visningsvinduer>(t.state, t.messages, klokke, nullptr);
}

// The body runs before any member is destroyed, so the windows are closed while the tournament and
// the clock still exist. The members are then destroyed in reverse order: vinduer, then klokke,
// then t.
Visningsoppsett::~Visningsoppsett()
{
    using kv::Visning;
    vinduer->lukk({Visning::VisResultater, Visning::VisResultat1, Visning::VisResultat2, Visning::VisResultat3,
                   Visning::VisResultat4, Visning::VisReklame, Visning::VisTabell, Visning::VisResultat_Admin,
                   Visning::VisReklame_Admin});
}

} // namespace kvtest
