// The drawing interface: the 105 match lines of a 15-team pool on 6 courts written
// to a PDF file through the PDF canvas (cursor rules, measuring, page breaks with a
// repeated heading), beside a plain QPdfWriter drawing the same texts at the same
// points. Aim: within 2 times the plain writer.

#include "printing/pdfcanvas.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Fonts and PDF writing need an application object; the benchmarks run without a screen.
void needApplication()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "kvelmora_bench";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);  // lives as long as the process
}

struct MatchLine {
    int nr;
    QString tid, bane, hjemme, borte;
};

// 15 teams play 105 matches: each pair once, on 6 courts in turn.
std::vector<MatchLine> matchLines()
{
    std::vector<MatchLine> lines;
    int nr = 0;
    for (int h = 1; h <= 15; ++h)
        for (int b = h + 1; b <= 15; ++b) {
            const int slot = nr / 6;
            lines.push_back({nr + 1, QStringLiteral("%1%2").arg(9 + slot / 3, 2, 10, QLatin1Char('0')).arg(slot % 3 * 20, 2, 10, QLatin1Char('0')),
                             QStringLiteral("Bane %1").arg(nr % 6 + 1), QStringLiteral("Lag nummer %1").arg(h),
                             QStringLiteral("Lag nummer %1").arg(b)});
            ++nr;
        }
    return lines;
}

// Columns of a match line, in twips from the printable area's left edge.
constexpr double ColNr = 1300, ColTid = 2000, ColBane = 2900, ColHjemme = 4200, ColStrek = 7000, ColBorte = 7300;
const QString Heading = QStringLiteral("Kamp  Tid  Bane  Hjemmelag - Bortelag");

void BM_MatchLinesThroughCanvas(benchmark::State& state)
{
    needApplication();
    const auto lines = matchLines();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("canvas.pdf"));
    for (auto _ : state) {
        kv::PdfCanvas c(path);
        c.setFontSize(9);
        const auto heading = [](kv::Canvas& cv) {
            cv.moveTo(ColNr, 300);
            cv.print(Heading, kv::Canvas::End::Line);
        };
        kv::HeadingScope scope(c, heading);
        heading(c);
        for (const MatchLine& m : lines) {
            c.setX(ColNr);
            c.printNumber(m.nr);
            c.setX(ColTid);
            c.print(m.tid);
            c.setX(ColBane);
            c.print(m.bane);
            c.setX(ColHjemme);
            c.print(m.hjemme);
            c.setX(ColStrek);
            c.print(QStringLiteral("-"));
            c.setX(ColBorte);
            c.print(m.borte, kv::Canvas::End::Line);
        }
        c.close();
    }
}
BENCHMARK(BM_MatchLinesThroughCanvas)->Unit(benchmark::kMillisecond);

void BM_MatchLinesPlainPdfWriter(benchmark::State& state)
{
    needApplication();
    const auto lines = matchLines();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plain.pdf"));
    for (auto _ : state) {
        QPdfWriter writer(path);
        writer.setResolution(1200);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18),
                                         QPageLayout::Point));
        QPainter p(&writer);
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPointSizeF(9);
        p.setFont(f);
        const double scale = 1200 / 1440.0;
        const QFontMetricsF fm(f, &writer);
        const double lineHeight = fm.lineSpacing() / scale;
        const double ascent = fm.ascent();
        const double bottom = 16838 - 720;
        const auto at = [&](double x, double y, const QString& text) {
            p.drawText(QPointF(x * scale, y * scale + ascent), text);
        };
        double y = 300;
        at(ColNr, y, Heading);
        y += lineHeight;
        for (const MatchLine& m : lines) {
            if (y + lineHeight > bottom) {
                writer.newPage();
                at(ColNr, 300, Heading);
                y = 300 + lineHeight;
            }
            at(ColNr, y, QStringLiteral(" %1 ").arg(m.nr));
            at(ColTid, y, m.tid);
            at(ColBane, y, m.bane);
            at(ColHjemme, y, m.hjemme);
            at(ColStrek, y, QStringLiteral("-"));
            at(ColBorte, y, m.borte);
            y += lineHeight;
        }
        p.end();
    }
}
BENCHMARK(BM_MatchLinesPlainPdfWriter)->Unit(benchmark::kMillisecond);

} // namespace
