// The back ends that really draw: the printer fonts and their widths, the PDF
// file, the picture and the system printer (here set to print to a PDF file).
//
// With KV_PRINT_SAMPLES set to a folder, the sample page is also left there as
// PDF and PNG, to look at.

#include "printing/fonts.h"
#include "printing/imagecanvas.h"
#include "printing/pdfcanvas.h"
#include "printing/printererror.h"
#include "printing/ui/printercanvas.h"

#include <QFile>
#include <QFontDatabase>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using kv::Canvas;
using End = kv::Canvas::End;

namespace {

// Pages of a PDF that Qt wrote: its page objects are written as plain text.
int pdfPageCount(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray pdf = f.readAll();
    if (!pdf.startsWith("%PDF-"))
        return -1;
    return int(QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"))));
}

// Renders page 1 of a PDF with pdftoppm; a null image when it cannot.
QImage renderWithPoppler(const QString& pdf, const QString& pngBase, int dpi)
{
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                         QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                         QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, pngBase});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QImage(pngBase + QStringLiteral(".png"));
}

bool dark(QRgb c)
{
    return qGray(c) < 128;
}

// Dark pixels of an image inside a rectangle.
int darkPixels(const QImage& image, const QRect& r)
{
    int n = 0;
    const QRect in = r.intersected(image.rect());
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x)
            n += dark(image.pixel(x, y)) ? 1 : 0;
    return n;
}

// A page with what a printout draws: a title, a table with a head box, rows,
// column lines and a filled box, and a numbered list.
void drawSample(Canvas& c)
{
    c.setFontName(QStringLiteral("Arial"));
    c.setFontSize(9);
    c.setBold(true);
    c.setUnderline(true);
    const QString title = QStringLiteral("Vårturneringen 2026 / BOCCIA");
    c.moveTo(c.pageWidth() / 2.1 - c.textWidth(title) / 2, 700);
    c.print(title);
    c.setUnderline(false);
    c.moveTo(1300, 1100);
    c.print(QStringLiteral("Dato: 12.12.2026"));
    c.setX(4650);
    c.print(QStringLiteral("Pulje :"));
    c.printNumber(3);
    c.setX(7500);
    c.print(QStringLiteral("Klasse: Åpen"), End::Line);
    c.setBold(false);
    c.setDrawWidth(3);
    c.box(1300, 1400, 9050, 1650);
    c.moveTo(1350, 1400);
    c.print(QStringLiteral("Lag"));
    c.setX(6520);
    c.print(QStringLiteral("Mål"));
    c.setX(8250);
    c.print(QStringLiteral("Plass"), End::Line);
    c.setDrawWidth(2);
    for (int r = 1; r <= 6; ++r) {
        c.box(1300, 1400 + 260 * r, 9050, 1400 + 260 * (r + 1));
        c.moveTo(1350, 1400 + 263 * r);
        c.print(QStringLiteral("Lag nummer %1 ").arg(r));
    }
    for (double x : {6200, 7150, 8100})
        c.line(x, 1400, x, 1400 + 260 * 7);
    c.box(800, 850, 1000, 1050, QColor(200, 200, 200));
    c.setDrawWidth(8);
    c.box(600, 1300, 600, 1300, QColor(Qt::black));
    c.setFontName(QStringLiteral("Courier New"));
    c.moveTo(0, 4000);
    for (int k = 1; k <= 5; ++k) {
        c.setX(1300);
        c.printNumber(k);
        c.print(QStringLiteral("10:%1  Bane 1  Lag A - Lag B").arg(k * 10), End::Line);
    }
    c.setFontName(QStringLiteral("Times New Roman"));
    c.setItalic(true);
    c.print(QStringLiteral("Fri tekst: æøå ÆØÅ"), End::Line);
    c.setItalic(false);
}

} // namespace

class TestCanvasOutput : public QObject {
    Q_OBJECT

private slots:
    void fontFaces_data();
    void fontFaces();
    void fontWidths_data();
    void fontWidths();
    void pictureAndPdfMeasureAlike();
    void pdfFile();
    void pdfFaults();
    void picture();
    void printerToPdfFile();
    void printerFaults();
};

void TestCanvasOutput::fontFaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("face");
    QTest::newRow("Arial") << "Arial" << "Liberation Sans";
    QTest::newRow("Times New Roman") << "Times New Roman" << "Liberation Serif";
    QTest::newRow("Courier New") << "Courier New" << "Liberation Mono";
    QTest::newRow("another case") << "courier new" << "Liberation Mono";
    QTest::newRow("no such face") << "MS Sans Serif" << "Liberation Sans";
    QTest::newRow("empty font box") << "" << "Liberation Sans";
    QTest::newRow("an orientation word") << "Liggende" << "Liberation Sans";
}

void TestCanvasOutput::fontFaces()
{
    QFETCH(QString, name);
    QFETCH(QString, face);
    QCOMPARE(kv::printerFace(name), face);
    // The canvas gives back the name it was given, whichever face draws it.
    kv::ImageCanvas c;
    c.setFontName(name);
    QCOMPARE(c.fontName(), name);
}

void TestCanvasOutput::fontWidths_data()
{
    // Widths in twips at 10 points, from the character widths of the faces the
    // printouts name: Arial "x" is half an em (100 twips), every Courier New
    // character 0.6 em (120 twips).
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("width");
    QTest::newRow("Arial x") << "Arial" << "xxxxxx" << 600.0;
    QTest::newRow("Arial word") << "Arial" << "Kampoppsett" << 12068 / 2048.0 * 200;
    QTest::newRow("Times New Roman x") << "Times New Roman" << "xxxxxxxxxx" << 1000.0;
    QTest::newRow("Courier New") << "Courier New" << "iW.x MM" << 7 * 120.0;
}

void TestCanvasOutput::fontWidths()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(double, width);
    QTemporaryDir dir;
    kv::PdfCanvas c(dir.filePath(QStringLiteral("m.pdf")));
    c.setFontName(name);
    QVERIFY2(qAbs(c.textWidth(text) - width) < 1, qPrintable(QString::number(c.textWidth(text))));

    // The name measures as its Liberation face does, and other than the others.
    const double own = c.textWidth(text);
    c.setFontName(kv::printerFace(name));
    QCOMPARE(c.textWidth(text), own);
    c.setFontName(name == QLatin1String("Courier New") ? QStringLiteral("Arial") : QStringLiteral("Courier New"));
    QVERIFY(qAbs(c.textWidth(text) - own) > 10);

    // A monospaced face: every character as wide as the next.
    if (name == QLatin1String("Courier New")) {
        c.setFontName(name);
        for (const QChar ch : QStringLiteral("il.WMæ"))
            QVERIFY2(qAbs(c.textWidth(QString(ch)) - 120) < 0.2, qPrintable(QString(ch)));
    }
    // The size scales the width.
    c.setFontName(name);
    c.setFontSize(20);
    QVERIFY(qAbs(c.textWidth(text) - 2 * width) < 2);
}

void TestCanvasOutput::pictureAndPdfMeasureAlike()
{
    // The preview places every text where the PDF does, at any resolution.
    QTemporaryDir dir;
    kv::PdfCanvas pdf(dir.filePath(QStringLiteral("m.pdf")));
    kv::ImageCanvas picture(96);
    for (Canvas* c : {static_cast<Canvas*>(&pdf), static_cast<Canvas*>(&picture)}) {
        c->setFontName(QStringLiteral("Arial"));
        c->setFontSize(9);
        c->setBold(true);
    }
    const QString text = QStringLiteral("Kamprekkefølge Dag 1: Lag nummer 12 - Lag nummer 13");
    QVERIFY(qAbs(pdf.textWidth(text) - picture.textWidth(text)) < 2);
    QVERIFY(qAbs(pdf.textHeight() - picture.textHeight()) < 2);
    // A line of 9 points is a little more than its 180 twips.
    QVERIFY(pdf.textHeight() > 180 && pdf.textHeight() < 260);
}

void TestCanvasOutput::pdfFile()
{
    QTemporaryDir dir;
    const QString samples = qEnvironmentVariable("KV_PRINT_SAMPLES");
    const QString path = dir.filePath(QStringLiteral("sample.pdf"));
    {
        kv::PdfCanvas c(path);
        c.newPage();  // nothing drawn yet: no page
        drawSample(c);
        c.newPage();
        c.setOrientation(kv::Orientation::Landscape);
        c.print(QStringLiteral("Side 2"));
        c.newPage();
        c.endDocument();
        // A second document goes on in the same file, from a new page.
        c.setOrientation(kv::Orientation::Portrait);
        c.setPaper(kv::Paper::A5);
        c.print(QStringLiteral("Dag 2"));
        c.endDocument();
        QCOMPARE(c.pagesWritten(), 3);
        c.close();
    }
    QCOMPARE(pdfPageCount(path), 3);

    // A canvas on which nothing was drawn writes no file.
    const QString none = dir.filePath(QStringLiteral("none.pdf"));
    {
        kv::PdfCanvas c(none);
        c.newPage();
        c.endDocument();
        c.close();
    }
    QVERIFY(!QFile::exists(none));

    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("pdftoppm (poppler-utils) is not installed: the PDF is not rendered");
    const QImage page = renderWithPoppler(path, dir.filePath(QStringLiteral("sample")), 100);
    QVERIFY(!page.isNull());
    QCOMPARE(page.width(), 827);  // A4 at 100 dpi
    QVERIFY(qAbs(page.height() - 1169) <= 1);
    // The title stands at Y 700 of the printable area (a quarter inch down): ink
    // between its top and its line height, none in the band above it.
    const int top = qRound((360 + 700) / 14.4);
    QVERIFY(darkPixels(page, QRect(100, top, 600, 12)) > 50);
    QCOMPARE(darkPixels(page, QRect(100, top - 12, 600, 10)), 0);
    // The filled grey box and the dot.
    QCOMPARE(page.pixelColor(qRound((360 + 900) / 14.4), qRound((360 + 950) / 14.4)).red(), 200);
    if (!samples.isEmpty()) {
        QFile::remove(samples + QStringLiteral("/sample.pdf"));
        QFile::copy(path, samples + QStringLiteral("/sample.pdf"));
        page.save(samples + QStringLiteral("/sample-pdf.png"));
    }
}

void TestCanvasOutput::pdfFaults()
{
    QTemporaryDir dir;
    kv::PdfCanvas c(dir.filePath(QStringLiteral("no/such/folder/x.pdf")));
    // Measuring needs no file.
    QVERIFY(c.textWidth(QStringLiteral("x")) > 0);
    try {
        c.print(QStringLiteral("x"));
        QFAIL("no fault raised");
    } catch (const kv::PrinterError& e) {
        QCOMPARE(e.number(), 482);
    }
    c.endDocument();
    c.close();
}

void TestCanvasOutput::picture()
{
    kv::ImageCanvas c(100);
    drawSample(c);
    c.newPage();
    c.setOrientation(kv::Orientation::Landscape);
    c.print(QStringLiteral("Side 2"));
    c.endDocument();
    QCOMPARE(c.pages().size(), 2);
    const QImage& page = c.pages().first();
    QCOMPARE(page.size(), QSize(827, 1169));
    QCOMPARE(c.pages().last().size(), QSize(1169, 827));

    // Text pixels where the text is, none above its top.
    const int top = qRound((360 + 700) / 14.4);
    QVERIFY(darkPixels(page, QRect(100, top, 600, 12)) > 50);
    QCOMPARE(darkPixels(page, QRect(100, top - 12, 600, 10)), 0);
    // A box of one point leaves a dot; the fill is the whole box.
    QVERIFY(darkPixels(page, QRect(qRound((360 + 600) / 14.4) - 1, qRound((360 + 1300) / 14.4) - 1, 3, 3)) > 0);
    QCOMPARE(page.pixelColor(qRound((360 + 900) / 14.4), qRound((360 + 950) / 14.4)).red(), 200);
    // A column line of 2 dots (a third of a pixel here) shows as grey all down the table.
    const int lineX = int((360 + 6200) / 14.4);
    for (int y = qRound((360 + 1700) / 14.4); y < qRound((360 + 3200) / 14.4); ++y)
        QVERIFY2(qGray(page.pixel(lineX, y)) < 240, qPrintable(QString::number(y)));

    const QString samples = qEnvironmentVariable("KV_PRINT_SAMPLES");
    if (!samples.isEmpty())
        page.save(samples + QStringLiteral("/sample-picture.png"));
}

void TestCanvasOutput::printerToPdfFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("printer.pdf"));
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    {
        kv::PrinterCanvas c(printer);
        drawSample(c);
        c.endDocument();
        c.print(QStringLiteral("Dag 2"));
        c.endDocument();
        c.close();
    }
    QCOMPARE(pdfPageCount(path), 2);
}

void TestCanvasOutput::printerFaults()
{
    struct Case {
        const char* name;
        QPrinter::OutputFormat format;
        QString printerName;
        QString file;
    };
    const Case cases[] = {
        {"no such printer", QPrinter::NativeFormat, QStringLiteral("kvelmora-no-such-printer"), {}},
        {"print to a file without a name", QPrinter::PdfFormat, {}, {}},
    };
    for (const Case& k : cases) {
        QPrinter printer;
        printer.setOutputFormat(k.format);
        if (!k.printerName.isEmpty())
            printer.setPrinterName(k.printerName);
        printer.setOutputFileName(k.file);
        // Where the system has no printing service, Qt makes every printer a PDF
        // printer: the first case then is a PDF printer without a file name too.
        if (printer.outputFormat() == QPrinter::NativeFormat && printer.isValid())
            continue;  // a printer of that name exists here after all
        kv::PrinterCanvas c(printer);
        try {
            c.print(QStringLiteral("x"));
            QFAIL(k.name);
        } catch (const kv::PrinterError& e) {
            QVERIFY2(e.number() == 484, k.name);
        }
        c.endDocument();
    }
}

QTEST_MAIN(TestCanvasOutput)
#include "test_canvas_output.moc"
