// The rules of the drawing interface, on the recorder: the print position, numbers,
// lazy pages, the break at the page bottom with repeated headings, and faults.

#include "printing/recordingcanvas.h"

#include <QtTest>

#include <functional>

using kv::Canvas;
using kv::RecordingCanvas;
using End = kv::Canvas::End;

namespace {

struct CursorCase {
    const char* name;
    std::function<void(Canvas&)> draw;
    QStringList expected;
    QPointF endsAt;
};

// At 10 points the recorder's characters are 100 twips wide and its lines 240 high.
const std::vector<CursorCase>& cursorCases()
{
    static const std::vector<CursorCase> cases = {
        {"a text that stays leaves the position behind it",
         [](Canvas& c) {
             c.moveTo(1300, 1100);
             c.print(QStringLiteral("Dato: "));
             c.print(QStringLiteral("12.12.2026"));
         },
         {"page 1 A4 portrait", "font Arial 10", "text 1300,1100 \"Dato: \"", "text 1900,1100 \"12.12.2026\""},
         {2900, 1100}},
        {"a text that ends the line sends X to 0, not to where the line began",
         [](Canvas& c) {
             c.moveTo(1300, 1100);
             c.print(QStringLiteral("Klasse: A"), End::Line);
             c.print(QStringLiteral("neste"));
         },
         {"page 1 A4 portrait", "font Arial 10", "text 1300,1100 \"Klasse: A\"", "text 0,1340 \"neste\""},
         {500, 1340}},
        {"a number prints with a blank for its sign and a blank after it",
         [](Canvas& c) {
             c.print(QStringLiteral("Pulje :"));
             c.printNumber(7);
             c.printNumber(-3);
             c.printNumber(0, End::Line);
         },
         {"page 1 A4 portrait", "font Arial 10", "text 0,0 \"Pulje :\"", "text 700,0 \" 7 \"", "text 1000,0 \"-3 \"",
          "text 1300,0 \" 0 \""},
         {0, 240}},
        {"an empty print only ends the line, and draws no page",
         [](Canvas& c) {
             c.moveTo(4650, 500);
             c.newLine();
             c.newLine();
             c.print(QString());
         },
         {},
         {0, 980}},
        {"the line height follows the font size; a changed font is recorded before its text",
         [](Canvas& c) {
             c.setFontSize(9);
             c.setBold(true);
             c.setUnderline(true);
             c.print(QStringLiteral("Kamprekkefølge"), End::Line);
             c.setUnderline(false);
             c.print(QStringLiteral("Lag"), End::Line);
             c.print(QStringLiteral("Mål"));
         },
         {"page 1 A4 portrait", "font Arial 9 bold underline", "text 0,0 \"Kamprekkefølge\"", "font Arial 9 bold",
          "text 0,216 \"Lag\"", "text 0,432 \"Mål\""},
         {270, 432}},
        {"lines and boxes leave the position at their end point and carry the line width",
         [](Canvas& c) {
             c.setDrawWidth(3);
             c.box(1300, 1400, 9050, 1650);
             c.setDrawWidth(2);
             c.line(6200, 1400, 6200, 1660);
             c.box(800, 850, 800, 850, QColor(Qt::black));
             c.setDrawWidth(0);
             c.line(10, 20, 30, 40);
         },
         {"page 1 A4 portrait", "box 1300,1400 9050,1650 w3", "line 6200,1400 6200,1660 w2",
          "box 800,850 800,850 w2 fill #000000", "line 10,20 30,40 w1"},
         {30, 40}},
        {"positions keep their fractions",
         [](Canvas& c) {
             c.moveTo(11906 / 2.1 - 1500, 700);
             c.print(QStringLiteral("Tittel"));
         },
         {"page 1 A4 portrait", "font Arial 10", "text 4169.5,700 \"Tittel\""},
         {11906 / 2.1 - 900, 700}},
    };
    return cases;
}

QStringList asList(const QStringList& l)
{
    return l;
}

} // namespace

class TestCanvas : public QObject {
    Q_OBJECT

private slots:
    void cursorRules_data();
    void cursorRules();
    void lazyPages();
    void pageFormats();
    void headingsRepeatAtThePageBottom();
    void breakWithoutHeadings();
    void faultAtTheNthOperation();
};

void TestCanvas::cursorRules_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(cursorCases().size()); ++i)
        QTest::newRow(cursorCases()[i].name) << i;
}

void TestCanvas::cursorRules()
{
    QFETCH(int, index);
    const CursorCase& c = cursorCases()[index];
    RecordingCanvas canvas;
    c.draw(canvas);
    QCOMPARE(canvas.lines(), asList(c.expected));
    QCOMPARE(QPointF(canvas.x(), canvas.y()), c.endsAt);
}

void TestCanvas::lazyPages()
{
    RecordingCanvas c;

    // A document in which nothing is drawn is no document.
    c.newPage();
    c.endDocument();
    QVERIFY(c.lines().isEmpty());

    // A new page before the first drawing, twice in a row, and right before the
    // end makes no empty page; a new page starts at (0, 0).
    c.newPage();
    c.moveTo(500, 600);
    c.print(QStringLiteral("side 1"));
    c.newPage();
    QCOMPARE(QPointF(c.x(), c.y()), QPointF(0, 0));
    QCOMPARE(c.pageNumber(), 1);
    c.newPage();
    c.setOrientation(kv::Orientation::Landscape);
    c.print(QStringLiteral("side 2"));
    QCOMPARE(c.pageNumber(), 2);
    c.newPage();
    c.endDocument();
    QCOMPARE(c.pageNumber(), 0);

    // The next drawing begins a new document, with the format now set.
    c.setPaper(kv::Paper::A5);
    c.line(0, 0, 100, 0);
    c.endDocument();
    c.endDocument();

    QCOMPARE(c.lines(), QStringList({"page 1 A4 portrait", "font Arial 10", "text 500,600 \"side 1\"",
                                     "page 2 A4 landscape", "text 0,0 \"side 2\"", "end", "page 1 A5 landscape",
                                     "line 0,0 100,0 w1", "end"}));
}

void TestCanvas::pageFormats()
{
    RecordingCanvas c;
    struct Row {
        kv::Paper paper;
        kv::Orientation orientation;
        double width, height;
    };
    const Row rows[] = {
        {kv::Paper::A4, kv::Orientation::Portrait, 11906, 16838},
        {kv::Paper::A4, kv::Orientation::Landscape, 16838, 11906},
        {kv::Paper::A5, kv::Orientation::Portrait, 8391, 11906},
        {kv::Paper::A5, kv::Orientation::Landscape, 11906, 8391},
    };
    for (const Row& r : rows) {
        c.setPaper(r.paper);
        c.setOrientation(r.orientation);
        QCOMPARE(c.pageWidth(), r.width);
        QCOMPARE(c.pageHeight(), r.height);
        // The recorder has the PDF's margins of a quarter inch.
        QCOMPARE(c.printableWidth(), r.width - 720);
        QCOMPARE(c.printableHeight(), r.height - 720);
    }
}

void TestCanvas::headingsRepeatAtThePageBottom()
{
    RecordingCanvas c;
    c.setFontSize(9);  // lines of 216 twips
    const auto headings = [](Canvas& cv) {
        cv.moveTo(1300, 300);
        cv.setBold(true);
        cv.print(QStringLiteral("Kamp"));
        cv.setX(3000);
        cv.print(QStringLiteral("Lag"), End::Line);
    };
    {
        kv::HeadingScope scope(c, headings);
        headings(c);  // the first page draws its own
        c.setBold(false);
        for (int i = 1; i <= 160; ++i) {
            c.setX(1300);
            c.printNumber(i);
            c.setX(3000);
            c.print(QStringLiteral("Lag %1 - Lag %2").arg(i).arg(i + 1), End::Line);
        }
    }
    QVERIFY(!c.headings());
    c.endDocument();

    // Every row is printed once, in order, at its own X; no text crosses the
    // bottom; every page begins with the headings at their place.
    const double bottom = c.printableHeight();
    int next = 1;
    int pages = 0;
    const auto& ops = c.operations();
    for (size_t k = 0; k < ops.size(); ++k) {
        const auto& op = ops[k];
        using K = RecordingCanvas::Operation::Kind;
        if (op.kind == K::Page) {
            ++pages;
            QVERIFY(k + 2 < ops.size());
            QCOMPARE(ops[k + 1].text, QStringLiteral("Kamp"));
            QCOMPARE(QPointF(ops[k + 1].x1, ops[k + 1].y1), QPointF(1300, 300));
            QVERIFY(ops[k + 1].font.bold);
            QCOMPARE(ops[k + 2].text, QStringLiteral("Lag"));
            // The first row of the page stands right under the headings.
            if (k + 3 < ops.size() && ops[k + 3].kind == K::Text) {
                QCOMPARE(ops[k + 3].y1, 300 + 216.0);
                QCOMPARE(ops[k + 3].x1, 1300.0);
                QVERIFY(!ops[k + 3].font.bold);
            }
        }
        if (op.kind == K::Text) {
            QVERIFY2(op.y1 + 216 <= bottom, qPrintable(op.text));
            if (op.text == Canvas::numberText(next)) {
                QCOMPARE(op.x1, 1300.0);
                QCOMPARE(ops[k + 1].text, QStringLiteral("Lag %1 - Lag %2").arg(next).arg(next + 1));
                QCOMPARE(ops[k + 1].y1, op.y1);
                QCOMPARE(ops[k + 1].x1, 3000.0);
                ++next;
            }
        }
    }
    QCOMPARE(next, 161);
    // 16118 twips hold (16118 - 516) / 216 = 72 rows under the headings.
    QCOMPARE(pages, 3);
    QCOMPARE(c.texts().count(QStringLiteral("Kamp")), 3);
}

void TestCanvas::breakWithoutHeadings()
{
    RecordingCanvas c;
    // 16118 / 240 = 67 lines of 10 points fit on a page.
    c.moveTo(0, 240 * 66);
    c.print(QStringLiteral("siste"), End::Line);
    c.setX(2000);
    c.print(QStringLiteral("over"), End::Line);
    // A block that must stand together moves to the next page when it has no
    // room; on a fresh page there is nothing to move.
    c.moveTo(0, 15000);
    c.print(QStringLiteral("blokk"));
    QVERIFY(!c.ensureRoom(1000));
    QVERIFY(c.ensureRoom(2000));
    QCOMPARE(QPointF(c.x(), c.y()), QPointF(500, 0));
    c.moveTo(0, 15000);
    QVERIFY(!c.ensureRoom(2000));
    // A text placed below the bottom of a page with nothing on it is drawn where
    // it stands.
    c.newPage();
    c.moveTo(0, 17000);
    c.print(QStringLiteral("nederst"));

    QCOMPARE(c.lines(), QStringList({"page 1 A4 portrait", "font Arial 10", "text 0,15840 \"siste\"",
                                     "page 2 A4 portrait", "text 2000,0 \"over\"", "text 0,15000 \"blokk\"",
                                     "page 3 A4 portrait", "text 0,17000 \"nederst\""}));
}

void TestCanvas::faultAtTheNthOperation()
{
    RecordingCanvas c;
    c.failAt(3);
    c.print(QStringLiteral("en"), End::Line);  // operations 1 and 2: the page and the text
    try {
        c.print(QStringLiteral("to"), End::Line);
        QFAIL("no fault raised");
    } catch (const kv::PrinterError& e) {
        QCOMPARE(e.number(), 482);
    }
    // The failed text moved nothing; after the fault the document still ends,
    // and drawing goes on.
    QCOMPARE(c.y(), 240.0);
    c.endDocument();
    c.failAt(1, kv::PrinterError::NotAvailable);
    try {
        c.box(0, 0, 10, 10);
        QFAIL("no fault raised");
    } catch (const kv::PrinterError& e) {
        QCOMPARE(e.number(), 484);
    }
    c.box(0, 0, 10, 10);
    QCOMPARE(c.lines(), QStringList({"page 1 A4 portrait", "font Arial 10", "text 0,0 \"en\"", "end",
                                     "page 1 A4 portrait", "box 0,0 10,10 w1"}));
}

QTEST_MAIN(TestCanvas)
#include "test_canvas.moc"
