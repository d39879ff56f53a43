// The page walk of every display window: which pool goes into which grid or
// panel, page after page, and where the next page starts. A page is written as
// its fields in order ("7" a pool's standings, "t5" a panel titled with pool 5
// without rows, "-" an empty frame, "." hidden), then ">" and the position of
// the next page.

#include "display/sidevandring.h"

#include <QTest>

using namespace kv;

namespace {

using Puljer = QList<int>;

PuljeFlagg flagg(const Puljer& puljer)
{
    // Value-initialised, so every pool not in the list stays false.
    PuljeFlagg f{};
    for (int p : puljer)
        f[std::size_t(p)] = true;
    return f;
}

// Both ends are included, so fraTil(1, 8) gives eight pools, and fra > til gives an empty list.
Puljer fraTil(int fra, int til)
{
    Puljer p;
    for (int i = fra; i <= til; ++i)
        p.append(i);
    return p;
}

// Writes a page in the header's notation, with one token per field and then the next position. For
// example, pools 7 and 8 on six grids with four hidden fields become "7 8 . . . . >1".
QString beskriv(const Side& s)
{
    QStringList felt;
    for (const Sidefelt& f : s.felt) {
        switch (f.visning) {
        case Feltvisning::Skjult:
            felt << QStringLiteral(".");
            break;
        case Feltvisning::Pulje:
            felt << QString::number(f.pulje);
            break;
        case Feltvisning::Tittel:
            // A title panel shows the pool number it carries, even 0 when no pool was found
            // ("t0").
            felt << QStringLiteral("t%1").arg(f.pulje);
            break;
        case Feltvisning::TomRamme:
            felt << QStringLiteral("-");
            break;
        }
    }
    return felt.join(QLatin1Char(' ')) + QStringLiteral(" >%1").arg(s.nyPosisjon);
}

} // namespace

// Holds the data-driven page walk and two single checks: the bookkeeping of one page, and the list
// end at pool 50.
class TestSidevandring : public QObject {
    Q_OBJECT
private slots:
    void sider_data();
    void sider();
    void posisjonVedFeilErPuljensEgen();
    void listenLesesAldriForbiPost50();
};

// Each row gives a variant, the chosen pools, the pools without rows, the start position and last
// pool, and the expected pages. The number of expected pages sets how many times sider turns the
// page.
void TestSidevandring::sider_data()
{
    QTest::addColumn<Sidevariant>("variant");
    QTest::addColumn<Puljer>("valgte");
    QTest::addColumn<Puljer>("utenRader");
    QTest::addColumn<int>("posisjon");
    QTest::addColumn<int>("sistePulje");
    QTest::addColumn<QStringList>("sider");

    // Short names for the five variants used in the rows below.
    const Sidevariant seks = Sidevariant::VisResultater, eks6 = Sidevariant::VisResultat3,
                      eks4 = Sidevariant::VisResultat4, tre = Sidevariant::VisResultat1,
                      fire = Sidevariant::VisResultat2;

    // On-screen display, six grids; a start position is compared with the
    // highest chosen pool number.
    QTest::newRow("6 grids: 8 pools") << seks << fraTil(1, 8) << Puljer{} << 1 << 0
                                      << QStringList{"1 2 3 4 5 6 >7", "7 8 . . . . >1", "1 2 3 4 5 6 >7"};
    // A full first page sends the next one back to position 1, so the walk repeats the same page.
    QTest::newRow("6 grids: exactly 6") << seks << fraTil(1, 6) << Puljer{} << 1 << 0
                                        << QStringList{"1 2 3 4 5 6 >1", "1 2 3 4 5 6 >1"};
    QTest::newRow("6 grids: 12 pools") << seks << fraTil(1, 12) << Puljer{} << 1 << 0
                                       << QStringList{"1 2 3 4 5 6 >7", "7 8 9 10 11 12 >1", "1 2 3 4 5 6 >7"};
    // Pool 3 has no rows, so six grids skip it and pull pool 7 up. The next page then starts at
    // position 8.
    QTest::newRow("6 grids: pool without rows moves the next up")
        << seks << fraTil(1, 8) << Puljer{3} << 1 << 0 << QStringList{"1 2 4 5 6 7 >8", "8 . . . . . >1"};
    // No chosen pools hide every field and keep the position at 1.
    QTest::newRow("6 grids: none chosen")
        << seks << Puljer{} << Puljer{} << 1 << 0 << QStringList{". . . . . . >1", ". . . . . . >1"};
    // When every chosen pool lacks rows, the page is all hidden, as if none were chosen.
    QTest::newRow("6 grids: only pools without rows")
        << seks << Puljer{2, 4} << Puljer{2, 4} << 1 << 0 << QStringList{". . . . . . >1"};
    // Start at 43 with 50 pools: 43 to 48, then 49 and 50 with hidden fields. After position 50
    // the walk wraps to 1.
    QTest::newRow("6 grids: 50 pools wrap after 50")
        << seks << fraTil(1, 50) << Puljer{} << 43 << 50
        << QStringList{"43 44 45 46 47 48 >49", "49 50 . . . . >1", "1 2 3 4 5 6 >7"};
    // Position 7 is above the highest chosen pool 3, so the walk starts again at 1.
    QTest::newRow("6 grids: shrunk, position above the highest pool")
        << seks << Puljer{1, 2, 3} << Puljer{} << 7 << 12 << QStringList{"1 2 3 . . . >1"};
    // Position 7 is above the count 3 but below the highest pool 9. It gives an empty page first;
    // only the next page starts at 1. Compare the same input for ext 6.
    QTest::newRow("6 grids: shrunk, position between the count and the highest pool")
        << seks << Puljer{2, 4, 9} << Puljer{} << 7 << 12 << QStringList{". . . . . . >1", "2 4 9 . . . >1"};
    // Position 0 behaves like position 1.
    QTest::newRow("6 grids: position 0 starts at 1")
        << seks << fraTil(1, 3) << Puljer{} << 0 << 0 << QStringList{"1 2 3 . . . >1"};

    // External six grids; a start position is compared with the end of the list.
    QTest::newRow("ext 6: 14 pools") << eks6 << fraTil(1, 14) << Puljer{} << 1 << 0
                                     << QStringList{"1 2 3 4 5 6 >7", "7 8 9 10 11 12 >13", "13 14 . . . . >1",
                                                    "1 2 3 4 5 6 >7"};
    QTest::newRow("ext 6: 8 pools") << eks6 << fraTil(1, 8) << Puljer{} << 1 << 0
                                    << QStringList{"1 2 3 4 5 6 >7", "7 8 . . . . >1"};
    QTest::newRow("ext 6: exactly 6") << eks6 << fraTil(1, 6) << Puljer{} << 1 << 0 << QStringList{"1 2 3 4 5 6 >1"};
    // Pool 5 is hidden for lacking rows. Only 1 and 3 fill, so the page repeats.
    QTest::newRow("ext 6: 1, 3, 5 with 5 empty")
        << eks6 << Puljer{1, 3, 5} << Puljer{5} << 1 << 0 << QStringList{"1 3 . . . . >1", "1 3 . . . . >1"};
    QTest::newRow("ext 6: none chosen") << eks6 << Puljer{} << Puljer{} << 1 << 0 << QStringList{". . . . . . >1"};
    // Here position 7 is measured against the three-entry list, not against pool 9. The first page
    // therefore already starts over.
    QTest::newRow("ext 6: shrunk to three, position past the list")
        << eks6 << Puljer{2, 4, 9} << Puljer{} << 7 << 12 << QStringList{"2 4 9 . . . >1"};
    QTest::newRow("ext 6: 50 pools") << eks6 << fraTil(1, 50) << Puljer{} << 49 << 50
                                     << QStringList{"49 50 . . . . >1", "1 2 3 4 5 6 >7"};

    // External four panels; the panels after the last filled one are hidden.
    QTest::newRow("ext 4: 5 pools") << eks4 << fraTil(1, 5) << Puljer{} << 1 << 0
                                    << QStringList{"1 2 3 4 >5", "5 . . . >1", "1 2 3 4 >5"};
    QTest::newRow("ext 4: 6 pools") << eks4 << fraTil(1, 6) << Puljer{} << 1 << 0
                                    << QStringList{"1 2 3 4 >5", "5 6 . . >1"};
    // Pool 5 is skipped, and 2, 9, 12 and 15 exactly fill the four panels.
    QTest::newRow("ext 4: a skipped pool")
        << eks4 << Puljer{2, 5, 9, 12, 15} << Puljer{5} << 1 << 0 << QStringList{"2 9 12 15 >1", "2 9 12 15 >1"};
    // External four panels hide the trailing pools without rows (".").
    QTest::newRow("ext 4: the last pools without rows")
        << eks4 << Puljer{1, 2, 3, 4} << Puljer{3, 4} << 1 << 0 << QStringList{"1 2 . . >1"};
    QTest::newRow("ext 4: none chosen") << eks4 << Puljer{} << Puljer{} << 1 << 0 << QStringList{". . . . >1"};
    // Position 21 with only two chosen pools starts the list over, at pools 30 and 31.
    QTest::newRow("ext 4: more than twenty, then fewer")
        << eks4 << Puljer{30, 31} << Puljer{} << 21 << 24 << QStringList{"30 31 . . >1"};

    // Three panels with results; a search that meets the end titles its panel.
    QTest::newRow("3 panels: 7 pools") << tre << fraTil(1, 7) << Puljer{} << 1 << 0
                                       << QStringList{"1 2 3 >4", "4 5 6 >7", "7 . . >1", "1 2 3 >4"};
    QTest::newRow("3 panels: exactly 3") << tre << fraTil(1, 3) << Puljer{} << 1 << 0
                                         << QStringList{"1 2 3 >1", "1 2 3 >1"};
    QTest::newRow("3 panels: 2, 5, 9, 12 with 5 empty")
        << tre << Puljer{2, 5, 9, 12} << Puljer{5} << 1 << 0 << QStringList{"2 9 12 >1", "2 9 12 >1"};
    // Three panels title pool 5 with no rows ("t5") instead of skipping it. The remaining panel is
    // hidden.
    QTest::newRow("3 panels: 2 and 5 with 5 empty")
        << tre << Puljer{2, 5} << Puljer{5} << 1 << 0 << QStringList{"2 t5 . >1"};
    // With nothing found, the first panel is titled with pool 0.
    QTest::newRow("3 panels: none chosen")
        << tre << Puljer{} << Puljer{} << 1 << 0 << QStringList{"t0 . . >1", "t0 . . >1"};
    // Position 7 with three chosen pools first gives the titled empty page, then starts at 1.
    QTest::newRow("3 panels: shrunk") << tre << Puljer{2, 4, 9} << Puljer{} << 7 << 12
                                      << QStringList{"t0 . . >1", "2 4 9 >1"};
    QTest::newRow("3 panels: 50 pools") << tre << fraTil(1, 50) << Puljer{} << 46 << 50
                                        << QStringList{"46 47 48 >49", "49 50 . >1", "1 2 3 >4"};

    // Four panels with results: empty frames when a search meets the end,
    // hidden panels after a wrap.
    QTest::newRow("4 panels: 6 pools") << fire << fraTil(1, 6) << Puljer{} << 1 << 0
                                       << QStringList{"1 2 3 4 >5", "5 6 . . >1", "1 2 3 4 >5"};
    QTest::newRow("4 panels: exactly 4") << fire << fraTil(1, 4) << Puljer{} << 1 << 0
                                         << QStringList{"1 2 3 4 >1", "1 2 3 4 >1"};
    QTest::newRow("4 panels: exactly 2") << fire << Puljer{1, 2} << Puljer{} << 1 << 0 << QStringList{"1 2 . . >1"};
    QTest::newRow("4 panels: a skipped pool")
        << fire << Puljer{2, 5, 9, 12, 15} << Puljer{5} << 1 << 0 << QStringList{"2 9 12 15 >1", "2 9 12 15 >1"};
    // Four panels draw empty frames where the external four panels hid the fields.
    QTest::newRow("4 panels: the last pool without rows")
        << fire << Puljer{1, 2, 3} << Puljer{3} << 1 << 0 << QStringList{"1 2 - - >1", "1 2 - - >1"};
    QTest::newRow("4 panels: 50 pools") << fire << fraTil(1, 50) << Puljer{} << 45 << 50
                                        << QStringList{"45 46 47 48 >49", "49 50 . . >1", "1 2 3 4 >5"};
    // With nothing chosen, all four panels are empty frames.
    QTest::newRow("4 panels: none chosen") << fire << Puljer{} << Puljer{} << 1 << 0 << QStringList{"- - - - >1"};
    // First a page of empty frames at the end. After the wrap the unused panel is hidden, not
    // framed.
    QTest::newRow("4 panels: shrunk") << fire << Puljer{2, 4, 9} << Puljer{} << 7 << 12
                                      << QStringList{"- - - - >1", "2 4 9 . >1"};
}

void TestSidevandring::sider()
{
    QFETCH(Sidevariant, variant);
    QFETCH(Puljer, valgte);
    QFETCH(Puljer, utenRader);
    QFETCH(int, posisjon);
    QFETCH(int, sistePulje);
    QFETCH(QStringList, sider);

    // Pools 1 to 50 have rows. Pool 0 never has rows, and each pool listed in utenRader is then
    // cleared.
    PuljeFlagg medRader = flagg(fraTil(0, 50));
    medRader[0] = false;
    for (int p : utenRader)
        medRader[std::size_t(p)] = false;
    QStringList faktisk;
    for (int i = 0; i < sider.size(); ++i) {
        // Each call gets the position and last pool returned by the page before, so a row checks a
        // whole walk.
        const Side s = gaSide(variant, flagg(valgte), medRader, posisjon, sistePulje);
        faktisk << beskriv(s);
        posisjon = s.nyPosisjon;
        sistePulje = s.sistePulje;
    }
    // Comparing the whole list shows every page of a failing walk at once.
    QCOMPARE(faktisk, sider);
}

void TestSidevandring::posisjonVedFeilErPuljensEgen()
{
    // A fill that fails at a field leaves the position at that field's pool, so
    // the next page begins with it; the page's start is kept for the printout.
    PuljeFlagg medRader = flagg(fraTil(1, 50));
    // Chosen pools 2, 5, 9 and 12 give list positions 1 to 4. Position 2 starts at pool 5, so the
    // third field holds pool 12 at position 4.
    const Side s = gaSide(Sidevariant::VisResultat3, flagg({2, 5, 9, 12}), medRader, 2, 12);
    QCOMPARE(s.startPosisjon, 2);
    QCOMPARE(s.startPulje, 5);
    QCOMPARE(s.felt[0].posisjon, 2);
    QCOMPARE(s.felt[2].pulje, 12);
    QCOMPARE(s.felt[2].posisjon, 4);
    QCOMPARE(s.antallValgte, 4);
    // The list is read from index 1: entries 1 to 4 hold 2, 5, 9 and 12, and entry 5 is the
    // closing 0.
    QCOMPARE(s.puljeliste[4], 12);
    QCOMPARE(s.puljeliste[5], 0);
}

void TestSidevandring::listenLesesAldriForbiPost50()
{
    // With all 50 pools chosen the list has no closing 0: positions past 50
    // end the list in every variant.
    const PuljeFlagg alle = flagg(fraTil(1, 50));
    // The same end-of-list rule is checked for each of the five variants.
    for (Sidevariant v : {Sidevariant::VisResultater, Sidevariant::VisResultat3, Sidevariant::VisResultat4,
                          Sidevariant::VisResultat1, Sidevariant::VisResultat2}) {
        // At position 50 the first field shows pool 50, and the next page goes back to 1.
        const Side s = gaSide(v, alle, alle, 50, 50);
        QCOMPARE(s.felt[0].pulje, 50);
        QCOMPARE(s.nyPosisjon, 1);
        // Position 51 is past the list and restarts at pool 1.
        const Side forbi = gaSide(v, alle, alle, 51, 50);
        QCOMPARE(forbi.felt[0].pulje, 1);
    }
}

// Runs without an application object.
QTEST_APPLESS_MAIN(TestSidevandring)
#include "test_sidevandring.moc"
