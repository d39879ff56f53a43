// The font size of a display grid: the largest at which every row and every
// column's texts fit the grid's area, checked on a font whose lines are 1.2
// times its pixel size high and whose characters are half of it wide.

#include "display/skriftstorrelse.h"

#include <QTest>

using namespace kv;

Q_DECLARE_METATYPE(std::vector<double>)
Q_DECLARE_METATYPE(std::vector<QStringList>)

namespace {

const Skriftmal Mal{[](int p) { return 1.2 * p; }, [](int p, const QString& t) { return 0.5 * p * t.size(); }};

} // namespace

class TestSkriftstorrelse : public QObject {
    Q_OBJECT
private slots:
    void storste_data();
    void storste();
    void ekteSkriftVokser();
};

void TestSkriftstorrelse::storste_data()
{
    QTest::addColumn<QSizeF>("flate");
    QTest::addColumn<int>("rader");
    QTest::addColumn<std::vector<double>>("kolonner");
    QTest::addColumn<std::vector<QStringList>>("tekster");
    QTest::addColumn<double>("radluft");
    QTest::addColumn<double>("cellluft");
    QTest::addColumn<std::vector<double>>("kolonneluft");
    QTest::addColumn<int>("piksler");

    const std::vector<double> ingen; // every column the cell margin
    QTest::newRow("the rows decide") << QSizeF(600, 300) << 10 << std::vector<double>{600}
                                     << std::vector<QStringList>{{"ab"}} << 0.0 << 0.0 << ingen << 25;
    QTest::newRow("the widest text of a column decides")
        << QSizeF(300, 1000) << 2 << std::vector<double>{100, 200}
        << std::vector<QStringList>{{"Pl", "1"}, {"Pulje : 12 (Singel)", "Asker"}} << 0.0 << 10.0 << ingen << 20;
    QTest::newRow("the narrow first column decides")
        << QSizeF(300, 1000) << 2 << std::vector<double>{30, 270} << std::vector<QStringList>{{"Pl"}, {"Lag"}}
        << 0.0 << 6.0 << ingen << 24;
    QTest::newRow("room around each row") << QSizeF(100, 100) << 4 << std::vector<double>{100}
                                          << std::vector<QStringList>{{"x"}} << 5.0 << 0.0 << ingen << 16;
    QTest::newRow("empty cells ask no room") << QSizeF(5, 120) << 1 << std::vector<double>{5}
                                             << std::vector<QStringList>{{"", ""}} << 0.0 << 0.0 << ingen << 100;
    QTest::newRow("nothing fits: the smallest") << QSizeF(10, 10) << 20 << std::vector<double>{10}
                                                << std::vector<QStringList>{{"abc"}} << 0.0 << 0.0 << ingen << 6;
    QTest::newRow("everything fits: the largest") << QSizeF(10000, 10000) << 1 << std::vector<double>{10000}
                                                  << std::vector<QStringList>{{"x"}} << 0.0 << 0.0 << ingen << 400;
    // A text centred across its narrow cell needs only its own margin; with
    // the cell margin it would not fit even the smallest font.
    QTest::newRow("a column with a margin of its own")
        << QSizeF(300, 1000) << 2 << std::vector<double>{290, 10} << std::vector<QStringList>{{"Lag"}, {"*"}} << 0.0
        << 8.0 << std::vector<double>{8, 2} << 16;
    QTest::newRow("a column past the margins given takes the cell margin")
        << QSizeF(300, 1000) << 2 << std::vector<double>{10, 28} << std::vector<QStringList>{{"*"}, {"Lag"}} << 0.0
        << 10.0 << std::vector<double>{2} << 12;
}

void TestSkriftstorrelse::storste()
{
    QFETCH(QSizeF, flate);
    QFETCH(int, rader);
    QFETCH(std::vector<double>, kolonner);
    QFETCH(std::vector<QStringList>, tekster);
    QFETCH(double, radluft);
    QFETCH(double, cellluft);
    QFETCH(std::vector<double>, kolonneluft);
    QFETCH(int, piksler);
    const Gridflate g{flate, rader, kolonner, tekster, radluft, cellluft, kolonneluft};
    const int s = storsteSkrift(g, Mal);
    QCOMPARE(s, piksler);
    // Inside the span: it fits, one more does not.
    if (s > 6 && s < 400) {
        QVERIFY(passer(g, Mal, s));
        QVERIFY(!passer(g, Mal, s + 1));
    }
}

void TestSkriftstorrelse::ekteSkriftVokser()
{
    // A real font's lines and texts grow with its size.
    const Skriftmal m = skriftmal(QFont(QStringLiteral("Arial")));
    QVERIFY(m.linjehoyde(30) > m.linjehoyde(12));
    QVERIFY(m.bredde(30, QStringLiteral("BallPoeng")) > m.bredde(12, QStringLiteral("BallPoeng")));
    const Gridflate g{QSizeF(400, 300), 16, {40, 200, 50, 60, 50}, {{"Pl"}, {"Pulje : 1   (Singel)"}, {"Kamper"},
                                                                     {"BallPoeng"}, {"Poeng"}}, 3, 8};
    const int s = storsteSkrift(g, m);
    QVERIFY(s > 6);
    QVERIFY(passer(g, m, s));
    QVERIFY(!passer(g, m, s + 1));
}

QTEST_MAIN(TestSkriftstorrelse)
#include "test_skriftstorrelse.moc"
