// The printed standings, results and cup tables, their page set-up and the word
// wrap, on the recorder: where every text goes, when pages break, and what a
// printer fault leaves.
//
// The recorder measures 10 twips a character per point and 24 twips a line per
// point, so at 10 points: a character 100, a line 240. An A4 page is 11906
// twips wide (column unit 992) in portrait and 16838 (1403) in landscape.

#include "app/appstate.h"
#include "database/database.h"
#include "printing/cuptabell.h"
#include "printing/fritekst.h"
#include "printing/recordingcanvas.h"
#include "printing/serietabell.h"
#include "printing/sideoppsett.h"
#include "standings/serietabellvisning.h"
#include "support/bygger.h"
#include "support/opptak.h"
#include "support/utskriftsturnering.h"

#include <QtTest>

#include <functional>
#include <memory>

using kv::RecordingCanvas;
using kv::Utskriftsvalg;
using Op = kv::RecordingCanvas::Operation;

namespace {

// What is on each page, in order: "T" the tournament name, "P3" the heading of
// pool 3, "R3" the heading of its results; "end" the end of a document.
QStringList sider(const RecordingCanvas& c, const QString& tittel)
{
    // One entry per page, begun at each Page operation; texts are appended to the last entry, so a
    // recording must begin with a page before any matching text, as every printout here does.
    QStringList out;
    const auto& ops = c.operations();
    // An index rather than a range loop, because a pool or results heading is recognised only
    // together with the operation after it, which holds the pool number.
    for (size_t i = 0; i < ops.size(); ++i) {
        const Op& op = ops[i];
        // An End gets its own entry, so two documents in one recording read "1: T P2 R2", "end",
        // "1: T P3 R3", "end". A heading "PULJE : " followed by " 3 " adds " P3"; "Kampresultater
        // i pulje " followed by " 2 " adds " R2", the letter chosen by the leading K.
        if (op.kind == Op::Kind::Page)
            out << QString::number(op.page) + QLatin1Char(':');
        else if (op.kind == Op::Kind::End)
            out << QStringLiteral("end");
        else if (op.kind == Op::Kind::Text && op.text == tittel)
            out.last() += QStringLiteral(" T");
        else if (op.kind == Op::Kind::Text && i + 1 < ops.size()
                 && (op.text == QLatin1String("PULJE : ") || op.text == QLatin1String("GROUP : ")
                     || op.text == QLatin1String("Kampresultater i pulje ")))
            out.last() += (op.text.startsWith(QLatin1Char('K')) ? QStringLiteral(" R") : QStringLiteral(" P"))
                + ops[i + 1].text.trimmed();
    }
    return out;
}

// The recorded lines from the one that ends with `fra` to the one before the
// next that ends with `til` (to the end without one).
QStringList utsnitt(const QStringList& linjer, const QString& fra, const QString& til = {})
{
    // a is the first line ending with fra; if no line does, a reaches the size and mid() returns
    // an empty list.
    qsizetype a = 0;
    while (a < linjer.size() && !linjer[a].endsWith(fra))
        ++a;
    // The search for til starts after the fra line, so a line ending with both is taken as the
    // start and not also as the end.
    qsizetype b = a + 1;
    while (!til.isEmpty() && b < linjer.size() && !linjer[b].endsWith(til))
        ++b;
    // Without til this is the rest of the list from a; a til never found leaves b at the size,
    // which also gives the rest. E.g. utsnitt(lines, "\"Losses\"", "\"BallPoints\"") yields just
    // the Losses line when BallPoints is recorded next.
    return linjer.mid(a, til.isEmpty() ? -1 : b - a);
}

// The texts of the recorded lines at one height of a page.
QStringList paHoyde(const RecordingCanvas& c, int side, double y)
{
    // Heights are compared exactly; the heights asked for are read off recordings, so no rounding
    // enters. Page and font operations carry no text and are skipped by the kind test.
    QStringList out;
    for (const Op& op : c.operations())
        if (op.kind == Op::Kind::Text && op.page == side && op.y1 == y)
            out << op.text;
    return out;
}

} // namespace

// initTestCase runs once before the other slots, and they all print from the tournament it builds.
// Several slots change the shared language or cup size in m_t->state and set the language back to
// "Norsk" before they end, since later slots expect Norwegian headings.
class TestUtskrift : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void sideoppsett();
    void sidegrenseOgAvrunding();
    void serietabellLinjer();
    void rekkefolgeSomResultatvinduet();
    void overskrifterPaaSpraak();
    void sideskift();
    void resultater();
    void cuptabell();
    void ombryting();
    void friTekst();
    void skriverfeil();

private:
    // Kept for the whole run; slots that need pools of another shape build a local TempTournament
    // instead.
    std::unique_ptr<kvtest::TempTournament> m_t;
};

void TestUtskrift::initTestCase()
{
    m_t = std::make_unique<kvtest::TempTournament>(3);
    // Fills the pools the slots read: pool 1 of 15 teams with tie-break counts, pool 2 of players,
    // pool 3 of three teams level on everything, with their match results.
    kvtest::byggUtskriftsturnering(*m_t);
    // A current pool and class that differ from what printing passes through, so serietabellLinjer
    // can check that they come back unchanged.
    m_t->state.AktivPulje = 2;
    m_t->state.AktivKlasse = QStringLiteral("Klasse 1 (BC1)");
}

void TestUtskrift::sideoppsett()
{
    // One set-up call per case: the inputs first, then what Sett_Sideoppsett must return and leave
    // on the canvas.
    struct Tilfelle {
        const char* navn;
        kv::Utskriftstype type;
        QString skrift;       // the printer font chosen
        double startstorrelse; // the size the canvas holds when the printout starts
        bool liggende, skriftLast;
        // Expected:
        int justering, venstremarg, kropp;
        // The column unit is the page width over 12, rounded: 11906 / 12 = 992.17 gives 992, 16838
        // / 12 = 1403.17 gives 1403.
        qint64 kolonne;
        kv::Orientation retning;
        double storrelse;
        QString skriftnavn;
    };
    using T = kv::Utskriftstype;
    const auto P = kv::Orientation::Portrait;
    const auto L = kv::Orientation::Landscape;
    // Font dialog size 11, landscape size 12.
    const Tilfelle tilfeller[] = {
        {"Courier New: the width of x, in the size the standings start with", T::SerieTabell, "Courier New", 9,
         false, false, 90, 660, 11, 992, P, 11, "Courier New"},
        {"the name in small letters is another font", T::SerieTabell, "courier new", 9, false, false, 0, 660, 11, 992,
         P, 11, "courier new"},
        {"Times New Roman: 0", T::CupTabell, "Times New Roman", 9, false, false, 0, 660, 11, 992, P, 11,
         "Times New Roman"},
        {"no font chosen: the default font", T::SerieTabell, "", 10, false, false, 0, 660, 11, 992, P, 11, "Arial"},
        {"an orientation word is no font", T::SerieTabell, "Landskap", 10, false, false, 0, 660, 11, 992, P, 11,
         "Arial"},
        {"standings in portrait: the landscape size is not applied", T::SerieTabell, "Arial", 10, false, false, 0,
         660, 11, 992, P, 11, "Arial"},
        {"standings in landscape: margin and body in the landscape size", T::SerieTabell, "Courier New", 10, true,
         false, 100, 720, 12, 1403, L, 12, "Courier New"},
        {"standings in landscape, size locked: the dialog's size", T::SerieTabell, "Arial", 10, true, true, 0, 660,
         11, 1403, L, 11, "Arial"},
        {"cup table with landscape chosen: portrait, the dialog's size", T::CupTabell, "Courier New", 9, true, false,
         110, 660, 11, 992, P, 11, "Courier New"},
        {"results alone in landscape: measured first, then the landscape size", T::ResultaterAlene, "Courier New", 9,
         true, false, 90, 900, 9, 1403, L, 12, "Courier New"},
        {"results after the standings in landscape: the size only, after measuring", T::ResultaterEtterTabell,
         "Arial", 10, true, false, 0, 1000, 10, 992, P, 12, "Arial"},
        {"results after the standings in portrait: nothing changes", T::ResultaterEtterTabell, "Arial", 11, false,
         false, 0, 1100, 11, 992, P, 11, "Arial"},
    };
    // Read across the cases, the left margin is six character widths for standings and cup (660 at
    // 11 points, 720 at 12) and ten for results (900 at 9, 1100 at 11), and the Courier New
    // alignment width is one character in the size then held (90 at 9, 100 at 10, 110 at 11).
    for (const Tilfelle& t : tilfeller) {
        RecordingCanvas c;
        // The start size matters: widths are measured in the size the canvas holds before the
        // set-up changes it, which is why results alone in landscape get margin 900 and body 9
        // though the canvas ends at 12.
        c.setFontSize(t.startstorrelse);
        Utskriftsvalg v;
        v.Skriftnavn = t.skrift;
        v.FontSize = 11;
        v.Skriftstorrelse = 12;
        v.Liggende = t.liggende;
        v.SkriftLast = t.skriftLast;
        // Returns the measures and also sets orientation, size and font on the canvas; the checks
        // below read both.
        const kv::Sidemaal m = kv::Sett_Sideoppsett(c, v, t.type);
        const QString hva = QString::fromUtf8(t.navn);
        QVERIFY2(m.Justeringsbredde == t.justering, qPrintable(hva));
        QVERIFY2(m.Venstremarg == t.venstremarg, qPrintable(hva));
        QVERIFY2(m.kroppsstorrelse == t.kropp, qPrintable(hva));
        QVERIFY2(m.kolonnebredde == t.kolonne, qPrintable(hva));
        QVERIFY2(c.orientation() == t.retning, qPrintable(hva));
        QVERIFY2(c.fontSize() == t.storrelse, qPrintable(hva));
        QVERIFY2(c.fontName() == t.skriftnavn, qPrintable(hva));
        // Set-up only changes the canvas state: no page is begun and nothing is recorded.
        QVERIFY2(c.operations().empty(), qPrintable(hva));
    }
}

void TestUtskrift::sidegrenseOgAvrunding()
{
    // The limits for pools of 1 to 15 rows; the second argument, the previous limit, plays no part
    // for these counts. Above 4 rows the limit falls with the count, down to 12100 at 15.
    const int grenser[] = {14670, 14670, 14700, 14700, 14500, 14300, 14100, 13900,
                           13700, 13400, 13100, 12850, 12600, 12400, 12100};
    for (int rader = 1; rader <= 15; ++rader)
        QCOMPARE(kv::sidegrense(rader, 999), grenser[rader - 1]);
    // More than 15 rows keep the limit of the pool before; at the start it is 0.
    QCOMPARE(kv::sidegrense(16, 13100), 13100);
    // A previous limit of 0 stays 0; in sideskift a pool of 16 printed first therefore forces a
    // new page after it.
    QCOMPARE(kv::sidegrense(16, 0), 0);

    // avrund rounds halves to the even neighbour: 992.5 goes down to 992 while 993.5 goes up to
    // 994.
    QCOMPARE(kv::avrund(11906 / 12.0), 992);
    QCOMPARE(kv::avrund(16838 / 12.0), 1403);
    QCOMPARE(kv::avrund(11910 / 12.0), 992);  // 992.5
    QCOMPARE(kv::avrund(993.5), 994);
}

void TestUtskrift::serietabellLinjer()
{
    kv::AppState& s = m_t->state;
    // Norwegian headings, the words the expected lines below are written in.
    s.Sprak = QStringLiteral("Norsk");

    // Three teams level on everything, ordered by their mutual matches: the mark
    // "*" 150 behind the points; no tie-break heading.
    {
        RecordingCanvas c;
        Utskriftsvalg v;
        // The two numbers after the messages are the first and last pool to print; 3 to 3 prints
        // pool 3 alone.
        kv::Print_SerieTabell(s, m_t->messages, 3, 3, v, c);
        // The tournament name is one 14-point line down (336 = 14 × 24) at the 600 margin;
        // headings and rows are 240 apart. The mark: the points " 3 " at 9922 are three characters
        // of 100, ending at 10222, and 150 more gives 10372.
        const QStringList forventet = {
            "page 1 A4 portrait",
            "font Arial 14 bold",
            "text 600,336 \"Vårturneringen 2026\"",
            "font Arial 10 bold",
            "text 600,912 \"PULJE : \"",
            "text 1400,912 \" 3 \"",
            "text 1700,912 \"           Klasse : \"",
            "text 3700,912 \"Åpen\"",
            "font Arial 10 bold underline",
            "text 699.2,1152 \"Nr.\"",
            "text 1195.2,1152 \"Lag\"",
            "text 5257.6,1152 \"Kamper\"",
            "text 6249.6,1152 \"Seire\"",
            "text 6944,1152 \"Uavgj.\"",
            "text 7737.6,1152 \"Tap\"",
            "text 8283.2,1152 \"BallPoeng\"",
            "text 9622.4,1152 \"Poeng\"",
            "font Arial 10",
            "text 699.2,1392 \" 1 \"",
            "text 1145.6,1392 \"Tromsø\"",
            "text 5557.6,1392 \" 2 \"",
            "text 6400.4,1392 \" 1 \"",
            "text 7144.8,1392 \" 0 \"",
            "text 7788.4,1392 \" 1 \"",
            "text 8533.6,1392 \" 6 \"",
            "text 8829.6,1392 \" - \"",
            "text 9128.4,1392 \" 6 \"",
            "text 9922,1392 \" 3 \"",
            "text 10372,1392 \"*\"",
            "text 699.2,1632 \" 2 \"",
            "text 1145.6,1632 \"Bodø\"",
            "text 5557.6,1632 \" 2 \"",
            "text 6400.4,1632 \" 1 \"",
            "text 7144.8,1632 \" 0 \"",
            "text 7788.4,1632 \" 1 \"",
            "text 8533.6,1632 \" 6 \"",
            "text 8829.6,1632 \" - \"",
            "text 9128.4,1632 \" 6 \"",
            "text 9922,1632 \" 3 \"",
            "text 10372,1632 \"*\"",
            "text 699.2,1872 \" 3 \"",
            "text 1145.6,1872 \"Narvik\"",
            "text 5557.6,1872 \" 2 \"",
            "text 6400.4,1872 \" 1 \"",
            "text 7144.8,1872 \" 0 \"",
            "text 7788.4,1872 \" 1 \"",
            "text 8533.6,1872 \" 6 \"",
            "text 8829.6,1872 \" - \"",
            "text 9128.4,1872 \" 6 \"",
            "text 9922,1872 \" 3 \"",
            "text 10372,1872 \"*\"",
            "end",
        };
        // The whole recording, from page to end, must match line for line.
        KV_COMPARE_LINES(c.lines(), forventet);
    }

    // Players in landscape: name and club cut to 55 characters, the separator
    // of individual play, the ball points conceded right of it.
    {
        RecordingCanvas c;
        Utskriftsvalg v;
        v.Liggende = true;
        // English words for this printout only; set back at once so the blocks below stay
        // Norwegian.
        s.Sprak = QStringLiteral("English");
        // Pool 2 holds the players.
        kv::Print_SerieTabell(s, m_t->messages, 2, 2, v, c);
        s.Sprak = QStringLiteral("Norsk");
        const QStringList forventet = {
            "font Arial 10 bold underline",
            "text 740.3,1152 \"Nr.\"",
            "text 1301.5,1152 \"Player\"",
            "text 8418,1152 \"Matches\"",
            "text 9540.4,1152 \"Vict.\"",
            "text 10382.2,1152 \"Draw\"",
            "text 11224,1152 \"Loss\"",
            "text 12556.8,1152 \"Score\"",
            "text 13609.1,1152 \"Points\"",
            "font Arial 10",
            "text 740.3,1392 \" 1 \"",
            "text 1301.5,1392 \"Kari Nordmann, Asker BK\"",
            "text 8718,1392 \" 1 \"",
            "text 9720.3,1392 \" 1 \"",
            "text 10612,1392 \" 0 \"",
            "text 11444.2,1392 \" 0 \"",
            "text 12365.8,1392 \" 6 \"",
            "text 13057.6,1392 \" - \"",
            "text 13368,1392 \" 1 \"",
            "text 14139.7,1392 \" 3 \"",
            "text 740.3,1632 \" 2 \"",
            "text 1301.5,1632 \"Marie-Louise Bakken-Sørensen, Fredrikstad BK\"",
        };
        const QStringList linjer = c.lines();
        // Only the slice from the column headings on is compared, as long as the expected list;
        // the name and pool lines above are left out of it.
        KV_COMPARE_LINES(linjer.mid(linjer.indexOf("font Arial 10 bold underline"), forventet.size()), forventet);
        // A player without a club: the name alone.
        QVERIFY(c.texts().contains("Ola Hansen"));
        // The first operation is the page, and its format records the landscape orientation.
        QCOMPARE(c.operations().front().format.orientation, kv::Orientation::Landscape);
    }

    // The pool of 15: the team name of 31 characters cut to 25 in portrait and
    // 30 in landscape; places and counts from 10 on one digit width further
    // left; tie-break counts as stored, where they are above 0.
    {
        RecordingCanvas c;
        Utskriftsvalg v;
        kv::Print_SerieTabell(s, m_t->messages, 1, 1, v, c);
        // The ninth heading "TB_S / T" appears in this pool, which stores tie-break counts; pool
        // 3's headings end at "Poeng".
        QCOMPARE(paHoyde(c, 1, 1152), (QStringList{"Nr.", "Lag", "Kamper", "Seire", "Uavgj.", "Tap", "BallPoeng",
                                                  "Poeng", "TB_S / T"}));
        const QStringList linjer = c.lines();
        // Two-digit numbers start 100, one character at 10 points, left of pool 3's single digits:
        // matches " 14 " at 5457.6 against " 2 " at 5557.6, ball points 8433.6 against 8533.6,
        // points 9822 against 9922. The two "1" at the end are the stored tie-break counts.
        KV_COMPARE_LINES(utsnitt(linjer, "1392 \" 1 \"", "1632 \" 2 \""),
                         (QStringList{"text 699.2,1392 \" 1 \"",
                                      "text 1145.6,1392 \"Idrettslaget Kvelmora Boc\"",
                                      "text 5457.6,1392 \" 14 \"",
                                      "text 6400.4,1392 \" 7 \"",
                                      "text 7144.8,1392 \" 2 \"",
                                      "text 7788.4,1392 \" 5 \"",
                                      "text 8433.6,1392 \" 54 \"",
                                      "text 8829.6,1392 \" - \"",
                                      "text 9028.4,1392 \" 39 \"",
                                      "text 9822,1392 \" 24 \"",
                                      "text 10616,1392 \"1\"",
                                      "text 11012.8,1392 \"1\""}));
        // Place 10; a team with no tie-break won prints only the ones it lost,
        // one with none lost ends its line after the won.
        KV_COMPARE_LINES(utsnitt(linjer, "3552 \" 10 \"", "\"Oppegård\""), QStringList{"text 599.2,3552 \" 10 \""});
        // Height 4512 is row 14: (4512 − 1392) / 240 = 13 rows below the first. It and row 3 at
        // 1872 each end with a single count, compared here by text only; mid(1) drops row 3's
        // place.
        QCOMPARE(paHoyde(c, 1, 4512), (QStringList{" 14 ", "Gjøvik", " 14 ", " 6 ", " 2 ", " 6 ", " 44 ", " - ",
                                                  " 49 ", " 18 ", "2"}));
        QCOMPARE(paHoyde(c, 1, 1872).mid(1), (QStringList{"Jessheim", " 14 ", " 6 ", " 2 ", " 6 ", " 44 ", " - ",
                                                         " 42 ", " 24 ", "2"}));

        // The same options with landscape set reprint pool 1 on a fresh canvas.
        RecordingCanvas liggende;
        v.Liggende = true;
        kv::Print_SerieTabell(s, m_t->messages, 1, 1, v, liggende);
        // In landscape the name keeps all 30 characters, where portrait cut it to "Idrettslaget
        // Kvelmora Boc", 25.
        QCOMPARE(paHoyde(liggende, 1, 1392).at(1), QStringLiteral("Idrettslaget Kvelmora Boccia 1"));
    }

    // The alignment width of Courier New moves the numbers left by the width
    // of an x; with the size locked the tournament name keeps the body size.
    {
        RecordingCanvas c;
        Utskriftsvalg v;
        v.Skriftnavn = QStringLiteral("Courier New");
        v.SkriftLast = true;
        // With the size locked the name is printed bold at the 10-point body size, one line down
        // at 240, and the pool line at 720 = 3 × 240, instead of Arial's 336 and 912.
        kv::Print_SerieTabell(s, m_t->messages, 3, 3, v, c);
        QCOMPARE(c.lines().mid(1, 3), (QStringList{"font Courier New 10 bold", "text 600,240 \"Vårturneringen 2026\"",
                                                   "text 600,720 \"PULJE : \""}));
        // Matches " 2 " at 5457.6, 100 left of Arial's 5557.6 in the first block: the width of one
        // x at 10 points. Rows here start at 1200 = 720 + 2 × 240.
        QVERIFY(c.lines().contains("text 5457.6,1200 \" 2 \""));
        // The other printouts (the ranking list) read the alignment width from the state.
        QCOMPARE(s.Justeringsbredde, 100);
        QCOMPARE(s.Venstremarg, 600);
        RecordingCanvas r;
        // With no font chosen the results print in Arial: alignment width 0 and the results margin
        // of ten characters, 1000 at 10 points, overwrite what the standings left.
        v.Skriftnavn.clear();
        kv::Print_Kampresultater(s, m_t->messages, 3, 3, v, r);
        QCOMPARE(s.Justeringsbredde, 0);
        QCOMPARE(s.Venstremarg, 1000);
    }

    // The printout leaves the current pool and its class as they were.
    QCOMPARE(s.AktivPulje, 2);
    QCOMPARE(s.AktivKlasse, QStringLiteral("Klasse 1 (BC1)"));
}

// The printed rows stand in the order of the result window's grid: by placing
// once a pool has results, by running number before that (here a pool without
// results whose stored points would order it the other way).
void TestUtskrift::rekkefolgeSomResultatvinduet()
{
    // A pool of four teams with no matches played.
    kvtest::TempTournament uten(1);
    kvtest::Bygger(uten).lag(1, {"Alfa", "Beta", "Gamma", "Delta"});
    // Points equal to the running number would put Delta first if points ordered the rows.
    uten.state.db().exec(QStringLiteral("UPDATE SerieTabell SET Poeng=Nr WHERE Pulje=1"));
    // The shared pool 1 has results and is ordered by placing; the new pool is not.
    QVERIFY(!kv::serieTabellEtterPlassering(uten.state.db(), 1));
    QVERIFY(kv::serieTabellEtterPlassering(m_t->state.db(), 1));

    // Two pools with results and the one without, each compared with the window's order.
    const std::pair<kvtest::TempTournament*, int> puljer[] = {{m_t.get(), 1}, {m_t.get(), 3}, {&uten, 1}};
    for (const auto& [t, pulje] : puljer) {
        kv::SerieTabellValg valg;
        valg.aktivering = true;
        QStringList vindu;
        for (const QString& lag : kv::byggSerieTabell(t->state.db(), pulje, QStringLiteral("Norsk"), valg).lag)
            vindu << lag.trimmed().left(25);
        RecordingCanvas c;
        kv::Print_SerieTabell(t->state, t->messages, pulje, pulje, Utskriftsvalg{}, c);
        QStringList utskrift;
        // Operations are recorded top to bottom, so the collected names give the printed order.
        for (const Op& op : c.operations())
            if (op.kind == Op::Kind::Text && vindu.contains(op.text))
                utskrift << op.text;
        QCOMPARE(utskrift, vindu);
    }
    // Default options list the resultless pool by running number, the order the printout has to
    // follow.
    QVERIFY(kv::byggSerieTabell(uten.state.db(), 1, QStringLiteral("Norsk"), {}).lag
            == (QStringList{"Alfa", "Beta", "Gamma", "Delta"}));
}

void TestUtskrift::overskrifterPaaSpraak()
{
    // Per language and orientation: the four texts of the pool line and the column headings.
    struct Tilfelle {
        QString sprak;
        bool liggende;
        QStringList pulje;     // the pool heading line
        QStringList kolonner;  // the column headings of the team pool
    };
    const QStringList norsk = {"Nr.", "Lag", "Kamper", "Seire", "Uavgj.", "Tap", "BallPoeng", "Poeng"};
    const QStringList engelsk = {"Nr.", "Team", "Matches", "Vict.", "Draws", "Losses", "BallPoints", "Points"};
    // English words with the class name "Åpen", shared by English and every language not known.
    const QStringList engelskPuljelinje = {"GROUP : ", " 3 ", "           Class  : ", "Åpen"};
    // Danish keeps the Norwegian pool line but has its own columns; "Chinese", "Chinese " with a
    // trailing blank and "Esperanto" all fall back to English; English in landscape uses the
    // shorter Draw, Loss and Score.
    const Tilfelle tilfeller[] = {
        {"Norsk", false, {"PULJE : ", " 3 ", "           Klasse : ", "Åpen"}, norsk},
        {"Dansk", true, {"PULJE : ", " 3 ", "           Klasse : ", "Åpen"},
         {"Nr.", "Hold", "Kamper", "Sejre", "Uafgj.", "Tap", "BallPoeng", "Poeng"}},
        {"English", false, engelskPuljelinje, engelsk},
        {"English", true, engelskPuljelinje,
         {"Nr.", "Team", "Matches", "Vict.", "Draw", "Loss", "Score", "Points"}},
        {"Svensk", false, {"GRUPP  : ", " 3 ", "           Klass : ", "Åpen"},
         {"Nr.", "Lag", "Matcher", "Sägrar", "Oavgj.", "Tap", "BallPoäng", "Poäng"}},
        {"Finnish", false, {"Ryhmä  : ", " 3 ", "           Luokka : ", "Åpen"},
         {"Nr.", "Tiimi", "Ottelut", "Voittaa", "Piirtää", "Tapio", "Pisteet", "Pistettä"}},
        {"Chinese", false, engelskPuljelinje, engelsk},
        {"Chinese ", false, engelskPuljelinje, engelsk},
        {"Esperanto", false, engelskPuljelinje, engelsk},
    };
    kv::AppState& s = m_t->state;
    for (const Tilfelle& t : tilfeller) {
        s.Sprak = t.sprak;
        RecordingCanvas c;
        Utskriftsvalg v;
        v.Liggende = t.liggende;
        kv::Print_SerieTabell(s, m_t->messages, 3, 3, v, c);
        // 912 and 1152 are the heights of the pool line and the column headings in the Arial 14
        // layout of pool 3.
        QCOMPARE(paHoyde(c, 1, 912), t.pulje);
        QCOMPARE(paHoyde(c, 1, 1152), t.kolonner);
    }
    // The English columns stand where the English layout has them.
    s.Sprak = QStringLiteral("Chinese ");
    RecordingCanvas c;
    kv::Print_SerieTabell(s, m_t->messages, 3, 3, Utskriftsvalg{}, c);
    // Each slice stops before the next heading, so the sum is exactly the three heading lines.
    KV_COMPARE_LINES(utsnitt(c.lines(), "\"Losses\"", "\"BallPoints\"") + utsnitt(c.lines(), "\"BallPoints\"", "\"Points\"")
                         + utsnitt(c.lines(), "\"Points\"", "font Arial 10"),
                     (QStringList{"text 7737.6,1152 \"Losses\"", "text 8531.2,1152 \"BallPoints\"",
                                  "text 9721.6,1152 \"Points\""}));
    // Back to Norwegian for the slots that follow.
    s.Sprak = QStringLiteral("Norsk");
}

void TestUtskrift::sideskift()
{
    // Cases for pools 1 to 3 with their pages as sider() writes them; unset fields mean portrait,
    // several pools a sheet, no results and 10 points.
    struct Tilfelle {
        const char* navn;
        bool liggende = false;
        bool enPerArk = false;
        bool medResultater = false;
        double storrelse = 10;
        QStringList sider;
    };
    // When pool 1's results run onto page 2, that entry stays empty since no new heading starts
    // there; in landscape the tournament name is not repeated on later pages either.
    const Tilfelle tilfeller[] = {
        {"several pools per sheet in portrait: each pool well above its limit",
         false, false, false, 10, {"1: T P1 P2 P3", "end"}},
        {"one pool per sheet: every pool with the tournament name",
         false, true, false, 10, {"1: T P1", "2: T P2", "3: T P3", "end"}},
        {"one pool per sheet with results: a long results list goes on on the next page",
         false, true, true, 10, {"1: T P1 R1", "2:", "3: T P2 R2", "4: T P3 R3", "end"}},
        {"several per sheet with results: the limit is tested after the results",
         false, false, true, 10, {"1: T P1 R1", "2:", "3: T P2 R2 P3 R3", "end"}},
        {"a large font: the pool of 15 ends below its limit 12100, the next pools fit under 14700",
         false, false, false, 26, {"1: T P1", "2: T P2 P3", "end"}},
        {"landscape: the page is lower than every limit, the pools go on across the page bottom",
         true, false, true, 10, {"1: T P1 R1", "2:", "3: P2", "4: R2 P3 R3", "end"}},
    };
    kv::AppState& s = m_t->state;
    for (const Tilfelle& t : tilfeller) {
        RecordingCanvas c;
        Utskriftsvalg v;
        v.Liggende = t.liggende;
        v.EnPuljePerArk = t.enPerArk;
        v.MedKampresultater = t.medResultater;
        v.FontSize = t.storrelse;
        // Pools 1 to 3 in one call.
        kv::Print_SerieTabell(s, m_t->messages, 1, 3, v, c);
        // The tournament name is what sider marks as T.
        const QStringList faktisk = sider(c, s.TurneringNavn);
        QVERIFY2(faktisk == t.sider, qPrintable(QString::fromUtf8(t.navn) + ": " + faktisk.join(" | ")));
        // Nothing is drawn below the page bottom.
        for (const Op& op : c.operations())
            QVERIFY2(op.y1 + c.textHeight() <= c.printableHeight() + 0.5, qPrintable(QString::fromUtf8(t.navn)));
    }
    // Page breaks alone give no message.
    QVERIFY(m_t->messages.shown.empty());

    // A long pool that runs past the page bottom goes on below its column headings.
    {
        RecordingCanvas c;
        Utskriftsvalg v;
        // At 40 points pool 1 cannot fit on one page.
        v.FontSize = 40;
        kv::Print_SerieTabell(s, m_t->messages, 1, 1, v, c);
        QCOMPARE(sider(c, s.TurneringNavn), (QStringList{"1: T P1", "2:", "end"}));
        // Page 2 starts with the column headings again at y 0; the first row under them, at 960 =
        // 40 × 24, is place 12, so rows 1 to 11 stayed on page 1.
        QCOMPARE(paHoyde(c, 2, 0), (QStringList{"Nr.", "Lag", "Kamper", "Seire", "Uavgj.", "Tap", "BallPoeng",
                                               "Poeng", "TB_S / T"}));
        // At 40 points the name is cut before the matches' column.
        QCOMPARE(paHoyde(c, 2, 960).mid(0, 2), (QStringList{" 12 ", "Porsg"}));
    }

    // A pool of 16 first: its limit is 0, a new page follows; the pool after it
    // starts with the tournament name. A range from above to below prints nothing.
    {
        // A tournament of its own: pool 1 of 16 teams, pool 2 of two.
        kvtest::TempTournament t(2);
        QStringList lag;
        for (int i = 1; i <= 16; ++i)
            lag << QStringLiteral("Lag %1").arg(i);
        kvtest::Bygger(t).lag(1, lag).lag(2, {"A", "B"});
        t.state.TurneringNavn = QStringLiteral("Høstcup");
        RecordingCanvas c;
        // Sixteen rows get limit 0 as the first pool, so a new page follows pool 1 and pool 2
        // begins page 2 with the tournament name.
        kv::Print_SerieTabell(t.state, t.messages, 1, 2, Utskriftsvalg{}, c);
        QCOMPARE(sider(c, t.state.TurneringNavn), (QStringList{"1: T P1", "2: T P2", "end"}));
        RecordingCanvas tom;
        // First pool above last: nothing at all is recorded, not even a page or an end.
        kv::Print_SerieTabell(t.state, t.messages, 2, 1, Utskriftsvalg{}, tom);
        // Pools 5 to 9 were not built here; they leave the recording empty too.
        kv::Print_SerieTabell(t.state, t.messages, 5, 9, Utskriftsvalg{}, tom);
        QVERIFY(tom.operations().empty());
    }
}

void TestUtskrift::resultater()
{
    kv::AppState& s = m_t->state;
    // Alone: the tournament name and the class above each pool, a page each.
    {
        RecordingCanvas c;
        Utskriftsvalg v;
        v.FontSize = 11;  // the body size; the tournament name is in the landscape size
        // Danish still prints the Norwegian heading and class words, as the expected lines show.
        s.Sprak = QStringLiteral("Dansk");
        // Canvas at 11 points: the margin is ten characters of 110, 1100, and rows are 264 apart,
        // one 11-point line.
        c.setFontSize(11);
        kv::Print_Kampresultater(s, m_t->messages, 2, 3, v, c);
        s.Sprak = QStringLiteral("Norsk");
        // " 2 " at 3630 = 1100 + the 23 characters of "Kampresultater i pulje " at 110 each; the
        // class text at 3960 = 3630 + three characters. Each pool starts its own page with the
        // tournament name.
        const QStringList forventet = {
            "page 1 A4 portrait",
            "font Arial 10 bold",
            "text 1100,264 \"Vårturneringen 2026\"",
            "font Arial 11 bold",
            "text 1100,744 \"Kampresultater i pulje \"",
            "text 3630,744 \" 2 \"",
            "text 3960,744 \" :         Klasse: Klasse 1 (BC1)\"",
            "font Arial 11",
            "text 1100,1272 \"Kari Nordmann\"",
            "text 3968,1272 \"-\"",
            "text 4166.4,1272 \"Ola Hansen\"",
            "text 7185.6,1272 \" 6 \"",
            "text 7632,1272 \"- \"",
            "text 7780.8,1272 \" 1 \"",
            "text 1100,1536 \"Per Olsen\"",
            "text 3968,1536 \"-\"",
            // The away name ends 100 twips before a home score of two digits.
            "text 4166.4,1536 \"Marie-Louise Bakken-Søren\"",
            "text 7185.6,1536 \" 3 \"",
            "text 7632,1536 \"- \"",
            "text 7780.8,1536 \" 4 \"",
            "page 2 A4 portrait",
            "font Arial 10 bold",
            "text 1100,264 \"Vårturneringen 2026\"",
            "font Arial 11 bold",
            "text 1100,744 \"Kampresultater i pulje \"",
            "text 3630,744 \" 3 \"",
            "text 3960,744 \" :         Klasse: Åpen\"",
            "font Arial 11",
            "text 1100,1272 \"Tromsø\"",
            "text 3968,1272 \"-\"",
            "text 4166.4,1272 \"Bodø\"",
            "text 7185.6,1272 \" 4 \"",
            "text 7632,1272 \"- \"",
            "text 7780.8,1272 \" 2 \"",
            "text 1100,1536 \"Bodø\"",
            "text 3968,1536 \"-\"",
            "text 4166.4,1536 \"Narvik\"",
            "text 7185.6,1536 \" 4 \"",
            "text 7632,1536 \"- \"",
            "text 7780.8,1536 \" 2 \"",
            "text 1100,1800 \"Narvik\"",
            "text 3968,1800 \"-\"",
            "text 4166.4,1800 \"Tromsø\"",
            "text 7185.6,1800 \" 4 \"",
            "text 7632,1800 \"- \"",
            "text 7780.8,1800 \" 2 \"",
            "end",
        };
        KV_COMPARE_LINES(c.lines(), forventet);
    }
    // A score of two digits one digit width further left; the tie-break mark
    // in its column; the short heading after the standings, in the other
    // languages' words.
    {
        RecordingCanvas c;
        Utskriftsvalg v;
        // Pool 1 with default options, its results at 10 points.
        kv::Print_Kampresultater(s, m_t->messages, 1, 1, v, c);
        const QStringList linjer = c.lines();
        QCOMPARE(paHoyde(c, 1, 720).mid(0, 3), (QStringList{"Kampresultater i pulje ", " 1 ", " :         Klasse: Klasse 3"}));
        // Finds the Fredrikstad line whose away team, two operations on past the "-", is Oppegård;
        // other Fredrikstad matches are skipped.
        qsizetype i = linjer.indexOf(QRegularExpression(".*\"Fredrikstad\"")) ;
        while (i >= 0 && !linjer.at(i + 2).endsWith("\"Oppegård\""))
            i = linjer.indexOf(QRegularExpression(".*\"Fredrikstad\""), i + 1);
        QVERIFY(i >= 0);
        // Three operations past the home name comes the home score " 11 ", at the same height, at
        // 7045.6.
        QCOMPARE(linjer.at(i + 3).section(' ', 1), QStringLiteral("7045.6,%1 \" 11 \"").arg(linjer.at(i).section(',', 1).section(' ', 0, 0)));
        // The Asker–Halden match; six operations on stands its tie-break mark "TB-B", at x 8336.
        i = linjer.indexOf(QRegularExpression(".*\"Asker\""));
        while (i >= 0 && !linjer.at(i + 2).endsWith("\"Halden\""))
            i = linjer.indexOf(QRegularExpression(".*\"Asker\""), i + 1);
        QVERIFY(i >= 0);
        QVERIFY(linjer.at(i + 6).endsWith(",") == false);
        QCOMPARE(linjer.at(i + 6).section(' ', 1, 1).section(',', 0, 0), QStringLiteral("8336"));
        QVERIFY(linjer.at(i + 6).endsWith("\"TB-B\""));

        // With results after the standings, pool 3's short heading stands two lines below its last
        // row at 1872, at 2352; its colon stands alone, and "Chinese " falls back to English.
        for (auto [sprak, foran] : {std::pair{"English", "Matchresults in group "}, std::pair{"Svensk", "Matchresultat i grupp "},
                                    std::pair{"Finnish", "Ottelutulokset ryhmässä "}, std::pair{"Chinese ", "Matchresults in group "}}) {
            s.Sprak = QString::fromUtf8(sprak);
            RecordingCanvas etter;
            Utskriftsvalg med;
            med.MedKampresultater = true;
            kv::Print_SerieTabell(s, m_t->messages, 3, 3, med, etter);
            QCOMPARE(paHoyde(etter, 1, 2352), (QStringList{QString::fromUtf8(foran), " 3 ", ":"}));
        }
        // Back to Norwegian for the slots that follow.
        s.Sprak = QStringLiteral("Norsk");
    }
}

void TestUtskrift::cuptabell()
{
    kv::AppState& s = m_t->state;
    // A cup of 8, so round 0 means the quarter-finals.
    s.AntallCuplag = 8;
    Utskriftsvalg v;
    v.Liggende = true;  // the cup table is portrait all the same
    v.FontSize = 10;

    // The lines before any round or table: the page, the name, and the cup pool line with its
    // class and the "Cup A" label, shared by both expected recordings.
    const QStringList hode = {
        "page 1 A4 portrait",
        "font Arial 14 bold",
        "text 600,480 \"Vårturneringen 2026\"",
        "font Arial 10 bold",
        "text 600,1056 \"Cup Pulje nr : 2\"",
        "text 4000,1056 \"Klasse: Klasse 2\"",
        "text 8500,1056 \"Cup A\"",
    };
    // A round: its matches with teams, numbered; a missing score left out.
    {
        RecordingCanvas c;
        kv::CupState cup;
        cup.runde = 0;  // none chosen: the first round of a cup of 8
        // Prints cup pool 2 with the round held in cup.
        kv::Print_CupTabell(s, m_t->messages, 2, cup, v, c);
        // Home teams at 1096, the 600 margin plus half the 992 column unit. The home score " 12 "
        // stands at 7340, one 100 digit left of " 4 " at 7440; match 4, with no score, prints only
        // its "-".
        KV_COMPARE_LINES(c.lines(), (hode + QStringList{
            "text 600,1536 \"Kvart finale\"",
            "font Arial 10 bold underline",
            "text 600,2016 \"Nr.\"",
            "text 1096,2016 \"Hjemmelag\"",
            "text 4464,2016 \"Bortelag\"",
            "text 7539.2,2016 \"Poeng\"",
            "font Arial 10",
            "text 600,2256 \" 1 \"",
            "text 1096,2256 \"Asker\"",
            "text 4464,2256 \"Moss\"",
            "text 7440,2256 \" 4 \"",
            "text 7690,2256 \"-\"",
            "text 7940,2256 \" 3 \"",
            "text 600,2496 \" 2 \"",
            "text 1096,2496 \"Bærum\"",
            "text 4464,2496 \"Halden\"",
            "text 7340,2496 \" 12 \"",
            "text 7690,2496 \"-\"",
            "text 7940,2496 \" 2 \"",
            "text 600,2736 \" 3 \"",
            "text 1096,2736 \"Drammen\"",
            "text 4464,2736 \"Gjøvik\"",
            "text 7440,2736 \" 1 \"",
            "text 7690,2736 \"-\"",
            "text 7940,2736 \" 5 \"",
            "text 600,2976 \" 4 \"",
            "text 1096,2976 \"Eidsvoll\"",
            "text 4464,2976 \"Notodden\"",
            "text 7690,2976 \"-\"",
            "end",
        }));
        // The semi-finals: one match with teams and no result yet (0 and 0),
        // one without teams, which is left out.
        RecordingCanvas semi;
        // Round 4 of a cup of 8: the semi-finals.
        cup.runde = 4;
        kv::Print_CupTabell(s, m_t->messages, 2, cup, v, semi);
        // mid(4) skips the tournament name, the pool line, the class and the Cup A label.
        QCOMPARE(semi.texts().mid(4), (QStringList{"Semi finale", "Nr.", "Hjemmelag", "Bortelag", "Poeng", " 1 ",
                                                   "Asker", "Bærum", " 0 ", "-", " 0 "}));
    }
    // The final table under the cup pool it was computed for, whichever cup
    // pool is current; an empty place leaves out its line.
    {
        RecordingCanvas c;
        kv::CupState cup;
        cup.runde = 2;
        cup.Sluttabellvisning = true;
        // The table was computed for cup pool 2; printing with pool 5 still heads it with pool 2
        // and its class.
        cup.sluttabell.cupPulje = 2;
        cup.sluttabell.AntallCuplag = 8;
        const char* lag[] = {"", "Bærum", "Asker", "", "Moss", "Halden", "Drammen", "Notodden", "Eidsvoll"};
        // Places are stored padded to 30 characters; the printed names have no padding.
        for (int i = 1; i <= 8; ++i)
            cup.sluttabell.Cuplagnavn[i] = QString::fromUtf8(lag[i]).leftJustified(30);
        kv::Print_CupTabell(s, m_t->messages, 5, cup, v, c);
        // Each line pairs a left place with the place four on (1 beside 5); the right column's
        // numbers stand at 4960, its names at 5560.
        KV_COMPARE_LINES(c.lines(), (hode + QStringList{
            "text 600,1536 \"Sluttabell\"",
            "font Arial 10 bold underline",
            "text 600,2016 \"PL\"",
            "text 1096,2016 \"LAG\"",
            "text 5059.2,2016 \"PL\"",
            "text 5560,2016 \"LAG\"",
            "font Arial 10",
            "text 600,2256 \" 1 \"",
            "text 1096,2256 \"Bærum\"",
            "text 4960,2256 \" 5 \"",
            "text 5560,2256 \"Halden\"",
            "text 600,2496 \" 2 \"",
            "text 1096,2496 \"Asker\"",
            "text 4960,2496 \" 6 \"",
            "text 5560,2496 \"Drammen\"",
            "text 600,2736 \" 3 \"",
            "text 1096,2736 \"Moss\"",
            "text 4960,2736 \" 7 \"",
            "text 5560,2736 \"Eidsvoll\"",
            "end",
        }));
        // Of a cup of 32: places from 10 on one digit width further left.
        RecordingCanvas stor;
        // 32 teams give 16 lines, the right column 16 places on.
        cup.sluttabell.AntallCuplag = 32;
        for (int i = 1; i <= 32; ++i)
            cup.sluttabell.Cuplagnavn[i] = QStringLiteral("Lag %1").arg(i);
        kv::Print_CupTabell(s, m_t->messages, 2, cup, v, stor);
        const QStringList linjer = stor.lines();
        // Place 9 at 600, y 4176 = 2256 + 8 × 240; place 10 on the next line at 500, one 100 digit
        // left, beside place 26 = 10 + 16.
        QVERIFY(linjer.contains("text 600,4176 \" 9 \""));
        QVERIFY(linjer.contains("text 500,4416 \" 10 \""));
        QVERIFY(linjer.contains("text 4960,4416 \" 26 \""));
        // All 32 names are printed, none left out as empty.
        QCOMPARE(stor.texts().filter(QRegularExpression("^Lag ")).size(), 32);
        // A place holds the full name; the column prints its first 30 characters.
        RecordingCanvas lang;
        cup.sluttabell.Cuplagnavn[1] = QStringLiteral("Idrettslaget med et langt navn nummer 1");
        kv::Print_CupTabell(s, m_t->messages, 2, cup, v, lang);
        // Exactly the first 30 characters, "Idrettslaget med et langt navn".
        QVERIFY(lang.texts().contains("Idrettslaget med et langt navn"));
    }
    // No printer fault in any of these.
    QVERIFY(m_t->messages.shown.empty());
}

void TestUtskrift::ombryting()
{
    // n copies of c.
    auto ord = [](int n, QChar c = u'a') { return QString(n, c); };
    struct Tilfelle {
        const char* navn;
        QString tekst;
        QStringList linjer;
    };
    const QString a150 = ord(39) + ' ' + ord(54, 'b') + ' ' + ord(24, 'c') + ' ' + ord(30, 'd');  // blanks at 40, 95, 120
    // In the expected lines the first line holds up to 100 characters and later ones at most 99:
    // the many-words case keeps 24 words and a blank (96) on its second line, since 25 would need
    // 100, and the hard cut after "abc " takes 99 'y'. A cut at a blank keeps that blank at the
    // end of the line before.
    const Tilfelle tilfeller[] = {
        {"100 characters: one line, without its leading blanks", "  " + ord(98), {ord(98)}},
        {"150 characters cut at the last blank of the first 100",
         a150,
         {a150.left(95), ord(24, 'c') + ' ' + ord(30, 'd')}},
        {"line breaks become blanks", "Oppmøte kl 9.\r\nTa med mat.", {"Oppmøte kl 9.  Ta med mat."}},
        {"the first line keeps its leading blanks", "   " + ord(60) + ' ' + ord(60, 'b'),
         {"   " + ord(60) + ' ', ord(60, 'b')}},
        {"two blanks at the cut: the next line starts with the next word",
         ord(90) + "  " + ord(20, 'b'), {ord(90) + "  ", ord(20, 'b')}},
        {"no blank in the first 100: cut hard at 100", ord(120), {ord(100), ord(20)}},
        {"a blank first and no other: cut hard", ' ' + ord(150), {' ' + ord(99), ord(51)}},
        {"a word of 120 after the first line: cut hard, nothing lost",
         "abc " + ord(120, 'y') + " def", {"abc ", ord(99, 'y'), ord(21, 'y') + " def"}},
        {"blanks only before a long word: cut hard", "   " + ord(120), {"   " + ord(97), ord(23)}},
        {"a long text of many words", QStringList(60, "ord").join(' '),
         {QStringList(25, "ord").join(' ') + ' ', QStringList(24, "ord").join(' ') + ' ',
          QStringList(11, "ord").join(' ')}},
    };
    for (const Tilfelle& t : tilfeller) {
        // Takes the whole text and returns the lines to print.
        const QStringList faktisk = kv::ombrytTekst(t.tekst);
        QVERIFY2(faktisk == t.linjer, qPrintable(QString::fromUtf8(t.navn) + ": " + faktisk.join(" | ")));
        // Whatever the case, no line exceeds 100 characters.
        for (const QString& l : faktisk)
            QVERIFY2(l.size() <= 100, t.navn);
    }
}

void TestUtskrift::friTekst()
{
    kvtest::TempTournament t(2);
    kv::Database& db = t.state.db();
    // Free text for pool 1 only: a line break and a word of 120 z; pool 2's stays unset.
    db.exec(QStringLiteral("UPDATE PuljeData SET FriTekst=? WHERE PuljeNr=1"), {"Oppmøte\r\nkl. 9  " + QString(120, u'z')});

    RecordingCanvas c;
    // A line already printed, so the free text starts on the next line below the current position.
    c.moveTo(3000, 5000);
    c.print(QStringLiteral("Siste kamp"));
    // 1300 is the x of each free-text line; they start one line, 240, below 5000. The text before
    // the 120-character word fits one line, ending at the blank, and the word is cut hard into 99
    // and 21.
    kv::Print_FriTekst(db, 1, c, 1300);
    kv::Print_FriTekst(db, 2, c, 1300);  // no text: nothing, not even the empty line
    KV_COMPARE_LINES(c.lines(), (QStringList{"page 1 A4 portrait", "font Arial 10", "text 3000,5000 \"Siste kamp\"",
                                             "text 1300,5240 \"Oppmøte  kl. 9  \"",
                                             "text 1300,5480 \"" + QString(99, u'z') + "\"",
                                             "text 1300,5720 \"" + QString(21, u'z') + "\""}));
    // The position ends one line below the last printed line: 5720 + 240.
    QCOMPARE(c.y(), 5960.0);
}

void TestUtskrift::skriverfeil()
{
    kv::AppState& s = m_t->state;
    struct Tilfelle {
        QString sprak;
        QString melding;
    };
    // The English text, used as well for every language not known.
    const QString engelsk = QStringLiteral("It is a problem with the printer or the print was interupted for some reason");
    const Tilfelle tilfeller[] = {
        {"Norsk", "Det er feil med skriveren eller utskrift avbrutt"},
        {"Dansk", "Det er fejl med skriveren eller utskrift afbrutt"},
        {"English", engelsk},
        {"Svensk", "Det är fel med skrivaren eller utskrift avbruten"},
        {"Finnish", "Tulostin tai tulostustyö keskeytetään väärin"},
        {"Chinese", engelsk},
        {"Chinese ", engelsk},
        {"Esperanto", engelsk},
    };
    for (const Tilfelle& t : tilfeller) {
        s.Sprak = t.sprak;
        // Cleared each time so only this printout's message is counted.
        m_t->messages.clear();
        RecordingCanvas c;
        // The recording fails at its twentieth operation.
        c.failAt(20);
        kv::Print_SerieTabell(s, m_t->messages, 1, 3, Utskriftsvalg{}, c);
        // Exactly one message, in the current language, shown with no icon.
        QCOMPARE(m_t->messages.texts(), QStringList{t.melding});
        QCOMPARE(m_t->messages.last().icon, kv::MsgIcon::None);
        // What was printed before the fault goes to the printer; nothing after it.
        QCOMPARE(c.lines().last(), QStringLiteral("end"));
        // The 19 operations before the failing one are kept, then the end; the failing one and all
        // after it are not recorded.
        QCOMPARE(c.operations().size(), size_t(19 + 1));
    }
    s.Sprak = QStringLiteral("Norsk");

    // A fault in the results after a pool: their message, the document ended;
    // the standings go on with the next pool in a new document.
    {
        Utskriftsvalg v;
        v.MedKampresultater = true;
        v.EnPuljePerArk = true;
        // A run without a fault finds the index of pool 2's results heading.
        RecordingCanvas prove;
        kv::Print_SerieTabell(s, m_t->messages, 2, 3, v, prove);
        const auto& ops = prove.operations();
        size_t overskrift = 0;
        while (overskrift < ops.size() && ops[overskrift].text != QLatin1String("Kampresultater i pulje "))
            ++overskrift;
        QVERIFY(overskrift < ops.size());
        m_t->messages.clear();
        RecordingCanvas c;
        c.failAt(int(overskrift) + 4);  // the first result line of pool 2
        kv::Print_SerieTabell(s, m_t->messages, 2, 3, v, c);
        QCOMPARE(m_t->messages.texts(), QStringList{"Det er feil med skriveren eller utskrift avbrutt"});
        // Pool 2's document ends after its results heading; pool 3 starts a second document at
        // page 1 with all its parts.
        QCOMPARE(sider(c, s.TurneringNavn), (QStringList{"1: T P2 R2", "end", "1: T P3 R3", "end"}));
        // Kari Nordmann is in pool 2's first result, which never printed; Tromsø belongs to pool
        // 3.
        QVERIFY(!c.texts().contains("Kari Nordmann") && c.texts().contains("Tromsø"));
    }

    // The cup table's message is Norwegian in every language.
    {
        m_t->messages.clear();
        s.Sprak = QStringLiteral("English");
        RecordingCanvas c;
        // A fault at the fourth operation, printing round 8 of the cup.
        c.failAt(4);
        kv::CupState cup;
        cup.runde = 8;
        kv::Print_CupTabell(s, m_t->messages, 2, cup, Utskriftsvalg{}, c);
        // The Norwegian cup wording, with "er" before "avbrutt", unlike the standings' message,
        // though the language is English.
        QCOMPARE(m_t->messages.texts(), QStringList{"Det er feil med skriveren eller utskrift er avbrutt"});
        QCOMPARE(c.lines().last(), QStringLiteral("end"));
        s.Sprak = QStringLiteral("Norsk");
    }

    // An error of the tournament file ends the document and goes on to the
    // caller, which reports it; it is no printer fault.
    {
        kvtest::TempTournament t(2);
        kvtest::Bygger(t).lag(1, {"A", "B"}).lag(2, {"C", "D"});
        // Removing pool 2's data makes reading it fail inside the printout.
        t.state.db().exec(QStringLiteral("DELETE FROM PuljeData WHERE PuljeNr=2"));
        RecordingCanvas c;
        // The DbException leaves Print_SerieTabell for the caller.
        QVERIFY_THROWS_EXCEPTION(kv::DbException, kv::Print_SerieTabell(t.state, t.messages, 1, 2, Utskriftsvalg{}, c));
        QCOMPARE(c.lines().last(), QStringLiteral("end"));
        // It ends the document but shows no printer message.
        QVERIFY(t.messages.shown.empty());
    }
}

QTEST_MAIN(TestUtskrift)
#include "test_utskrift.moc"
