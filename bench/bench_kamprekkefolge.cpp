// The printed match order of a 15-team pool on 6 courts (105 match lines,
// with its page head and team table) written to a PDF file, beside a plain
// QPdfWriter that draws the same texts, lines and boxes at the same points.
// The points come from one run of the printout on the recorder. Aim: within
// 2 times the plain writer.

#include "app/appstate.h"
#include "app/messageservice.h"
#include "app/tournamentfile.h"
#include "database/database.h"
#include "printing/fonts.h"
#include "printing/pdfcanvas.h"
#include "printing/recordingcanvas.h"
#include "schedule/kampoppsettpulje.h"
#include "schedule/kampoppsettutdata.h"
#include "schedule/kamprekkefolge.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Creates a QGuiApplication once per process if none exists, because fonts and PDF writing need
// one. When no platform is set, it chooses the offscreen one so the benchmark runs without a
// screen.
void needApplication()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // argc and argv are static because QGuiApplication keeps referring to them for its whole
    // lifetime.
    static int argc = 1;
    static char name[] = "kvelmora_bench";
    static char* argv[] = {name, nullptr};
    // The object is never deleted and lives until the process ends. The instance check above keeps
    // later calls from making a second one.
    new QGuiApplication(argc, argv);
}

// Ignores every output call, so the generator run in Oppsett only fills the database and the
// schedule state.
class IngenUtdata : public kv::KampoppsettUtdata {
public:
    void tomListe() override {}
    void leggTilLinje(const QString&) override {}
    void settOppsettdata(const QString&) override {}
    void Vis_Kampoppsett_FlereBaner() override {}
    void Vis_Kampoppsett_TiLag_FemBaner() override {}
    void Vis_Kampoppsett_En_Bane(int) override {}
    void Print_Kamprekkefolge(int) override {}
};

// A tournament whose pool 1 of 15 teams is placed on 6 courts.
struct Oppsett {
    QTemporaryDir dir;
    kv::AppState app;
    kv::SilentMessageService msg;
    // True only when the generator produced exactly 105 matches, the count of one round robin of
    // 15 teams (15 × 14 / 2).
    bool ok = false;

    // Creates the file, inserts teams 1 to 15 into pool 1 in one transaction, sets the courts and
    // times, and then runs the generator once. If creation fails, it returns with ok left false.
    Oppsett()
    {
        app.AntallPuljer = 1;
        if (kv::Opprett_Ny_Database(app, msg, dir.filePath(QStringLiteral("bench.bcd"))) != kv::CreateResult::Created)
            return;
        kv::Database& db = app.db();
        db.transaction([&] {
            for (int nr = 1; nr <= 15; ++nr)
                db.exec(QStringLiteral("INSERT INTO SerieTabell (Pulje, Nr, Lag) VALUES (1, ?, ?)"),
                        {nr, QStringLiteral("Lag nummer %1").arg(nr)});
        });
        app.AktivPulje = 1;
        app.Utdata = QStringLiteral("Lagre");
        app.TurneringNavn = QStringLiteral("Vintercup");
        app.TurneringDato = QStringLiteral("05.12.2026");
        kv::ScheduleSettings& inn = app.schedule.Innstillinger;
        inn.Bane = QStringLiteral("Bane 1,Bane 2,Bane 3,Bane 4,Bane 5,Bane 6");
        inn.StartTid = 930;
        inn.Intervall = QStringLiteral("20");
        inn.TypeSpill = QStringLiteral("Boccia");
        inn.Klasse = QStringLiteral("Senior");
        IngenUtdata ut;
        kv::Generer_Kampoppsett_Pulje(app, msg, ut);
        ok = app.schedule.AntallKamper == 105;
    }

    // Takes any canvas, so the same call feeds both the PDF canvas and the recorder.
    void skriv(kv::Canvas& c)
    {
        c.setFontSize(10);
        app.schedule.KampantallKontrollert = true;
        kv::Print_Kamprekkefolge(app, msg, 1, c);
    }
};

// Each iteration opens a PDF canvas on the same path, draws the whole printout and closes it, so
// the file is rewritten every time.
void BM_Kamprekkefolge_Pdf(benchmark::State& state)
{
    needApplication();
    Oppsett o;
    if (!o.ok) {
        state.SkipWithError("setup failed");
        return;
    }
    const QString path = o.dir.filePath(QStringLiteral("kamprekkefolge.pdf"));
    for (auto _ : state) {
        kv::PdfCanvas c(path);
        o.skriv(c);
        c.close();
    }
}
BENCHMARK(BM_Kamprekkefolge_Pdf)->Unit(benchmark::kMillisecond);

// The printout is recorded once, outside the timing. Each iteration then replays the recorded
// operations directly through QPainter onto a QPdfWriter.
void BM_Kamprekkefolge_PlainPdfWriter(benchmark::State& state)
{
    needApplication();
    Oppsett o;
    if (!o.ok) {
        state.SkipWithError("setup failed");
        return;
    }
    kv::RecordingCanvas opptak;
    o.skriv(opptak);
    const auto& ops = opptak.operations();
    const QString path = o.dir.filePath(QStringLiteral("plain.pdf"));
    using Kind = kv::RecordingCanvas::Operation::Kind;
    for (auto _ : state) {
        QPdfWriter writer(path);
        // With 1200 dpi and a scale of 1200/1440, twips map to device pixels: 1440 twips, one
        // inch, become 1200 pixels.
        writer.setResolution(1200);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18),
                                         QPageLayout::Point));
        QPainter p(&writer);
        // The painter draws in twips, in fonts sized in twips.
        p.scale(1200 / 1440.0, 1200 / 1440.0);
        // Every Page operation except the first starts a new page, because the writer already has
        // its first page open.
        bool forsteSide = true;
        for (const auto& op : ops) {
            switch (op.kind) {
            case Kind::Page:
                if (!forsteSide)
                    writer.newPage();
                forsteSide = false;
                break;
            case Kind::Text: {
                const QFont f = kv::printerFont(op.font);
                p.setFont(f);
                // The recorded y is the top of the text, while drawText takes the baseline, so the
                // font's ascent is added.
                p.drawText(QPointF(op.x1, op.y1 + QFontMetricsF(f).ascent()), op.text);
                break;
            }
            case Kind::Line:
                // Dots become twips by the factor 1440/600, so a 1-dot line gets a 2.4-twip pen.
                p.setPen(QPen(Qt::black, op.dots * 1440 / 600.0));
                p.drawLine(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2));
                break;
            case Kind::Box:
                p.setPen(QPen(Qt::black, op.dots * 1440 / 600.0));
                p.drawRect(QRectF(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2)));
                break;
            case Kind::End:
                break;
            }
        }
        // Ending the painter finishes the PDF before the writer is destroyed at the end of the
        // iteration.
        p.end();
    }
}
BENCHMARK(BM_Kamprekkefolge_PlainPdfWriter)->Unit(benchmark::kMillisecond);

} // namespace
