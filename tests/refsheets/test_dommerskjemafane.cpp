// The referee-sheet tab of the match-setup window driven offscreen through its
// named controls, in the main window as a user opens it: the range bars and
// the preview, the blank sheet, one court, colours and ends by sport, the
// frames of the change options, and printing a pool's sheets to a PDF, which
// is turned into pictures to look at beside the preview.

#include "app/appstate.h"
#include "database/database.h"
#include "printing/recordingcanvas.h"
#include "refsheets/dommerkort.h"
#include "refsheets/dommerskjema.h"
#include "schedule/ui/frmkampoppsett.h"
#include "shell/ui/hovedmeny2.h"
#include "support/bygger.h"
#include "support/fixtures.h"
#include "support/gui.h"
#include "support/utskriftsturnering.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace kv;

namespace {

// Pool 1: four Boccia teams with participants; the setup is computed when the
// window opens.
struct Vindu {
    kvtest::TempTournament t{2};
    AppState& s = t.state;
    kvtest::ScriptedMessages& msg = t.messages;
    std::unique_ptr<Hovedmeny2> h;
    frmKampOppsett* w = nullptr;

    explicit Vindu(const QString& sprak = QStringLiteral("Norsk"), const std::function<void(Vindu&)>& forst = {})
    {
        s.Sprak = sprak;
        s.TurneringNavn = QStringLiteral("Vinterlekene");
        s.TurneringSted = QStringLiteral("Hamar");
        s.TurneringDato = QStringLiteral("14.02.2027");
        kvtest::Bygger(t)
            .pulje(1, {.typeSpill = "BOCCIA", .klasse = "Senior", .spilleform = "Lagspill"})
            .lag(1, {"Alfa", QString::fromUtf8("Bøfjord"), "Gamma", "Delta"})
            .deltakere(1, "Alfa", {"Kari Nordmann", "Ola Hansen"})
            .deltakere(1, QString::fromUtf8("Bøfjord"), {"Nils", "Siv", "Tor"})
            .pulje(2, {.typeSpill = "CURLING", .klasse = "Damer", .spilleform = "Lagspill"})
            .lag(2, {"Nord", "Syd"});
        if (forst)
            forst(*this);
        h = std::make_unique<Hovedmeny2>(s, msg);
        h->turneringApnet();
        h->show();
        QVERIFY(QTest::qWaitForWindowExposed(h.get()));
        h->kommando(QStringLiteral("VisKampOppsett"))->trigger();
        w = h->findChild<frmKampOppsett*>();
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->SSTab2->setCurrentIndex(1);
    }
    QString tilPdf(const QString& navn)
    {
        const QString fil = t.path(navn + QStringLiteral(".pdf"));
        QFile::remove(fil);
        h->skriver().setOutputFormat(QPrinter::PdfFormat);
        h->skriver().setOutputFileName(fil);
        return fil;
    }
};

// The pages of a PDF as pictures, by pdftoppm; empty when it cannot run.
QStringList tilPng(const QString& pdf, const QString& prefiks)
{
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), pdf, prefiks});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    QFileInfo f(prefiks);
    return f.dir().entryList({f.fileName() + QStringLiteral("*.png")}, QDir::Files, QDir::Name);
}

// The text of a PDF by pdftotext; empty when it cannot run.
QString pdfTekst(const QString& fil)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), fil, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pdfSider(const QString& fil)
{
    QFile f(fil);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return int(QString::fromLatin1(f.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"))));
}

} // namespace

class TestDommerskjemafane : public QObject {
    Q_OBJECT

private slots:
    void omfangOgForhandsvisning();
    void enBaneOgTomtSkjema();
    void fargerOgOmganger();
    void cupfarger();
    void cuprundensSkjemaer();
    void cuprundenRorIkkeLagredeOppsett();
    void skriverPuljensSkjemaer();
};

void TestDommerskjemafane::omfangOgForhandsvisning()
{
    Vindu v;
    QVERIFY(!QTest::currentTestFailed());
    frmKampOppsett& w = *v.w;
    const int n = v.s.schedule.AntallKamper;
    QCOMPARE(n, 6);
    QCOMPARE(w.HScroll1->maximum(), n);
    QCOMPARE(w.VScroll2->maximum(), n);
    QVERIFY(w.HScroll1->isVisibleTo(&w) && !w.VScroll1->isVisibleTo(&w));
    QVERIFY(w.C_Deltakernavn->isEnabled());
    QCOMPARE(w.forhandsvistKamp(), std::optional<int>(1));

    // The first bar above the last moves the last; the last below the first
    // moves the first, and the preview follows the first.
    w.HScroll1->setValue(5);
    QCOMPARE(w.HScroll2->value(), 5);
    QCOMPARE(w.forhandsvistKamp(), std::optional<int>(5));
    w.HScroll2->setValue(2);
    QCOMPARE(w.HScroll1->value(), 2);
    QCOMPARE(w.Text3->text(), QStringLiteral("2"));
    QCOMPARE(w.Text4->text(), QStringLiteral("2"));
    QCOMPARE(w.forhandsvistKamp(), std::optional<int>(2));
    QCOMPARE(v.s.schedule.Innstillinger.ForsteKamp, QStringLiteral("2"));
    // The vertical bars never refresh the preview.
    w.VScroll1->setValue(4);
    QCOMPARE(w.VScroll2->value(), 4);
    QCOMPARE(w.Text3->text(), QStringLiteral("4"));
    QCOMPARE(w.forhandsvistKamp(), std::optional<int>(2));

    // "Alle Kamper" sets both pairs to the whole setup.
    w.C_Allekamper->click();
    QCOMPARE((QList<int>{w.HScroll1->value(), w.HScroll2->value(), w.VScroll1->value(), w.VScroll2->value()}),
             (QList<int>{1, n, 1, n}));

    // With vertical arrows the tab shows the vertical pair.
    v.s.konfig.vertikalePiler = true;
    w.SSTab2->setCurrentIndex(2);
    w.SSTab2->setCurrentIndex(1);
    QVERIFY(!w.HScroll1->isVisibleTo(&w) && w.VScroll1->isVisibleTo(&w));
    QVERIFY(v.msg.shown.empty());
}

void TestDommerskjemafane::enBaneOgTomtSkjema()
{
    Vindu v;
    QVERIFY(!QTest::currentTestFailed());
    frmKampOppsett& w = *v.w;
    ScheduleSettings& inn = v.s.schedule.Innstillinger;
    w.HScroll2->setValue(4);
    w.HScroll1->setValue(3);

    // A blank sheet resets the shown range to "1" and the preview to no match.
    w.C_TomtDommerSkjema->setChecked(true);
    QVERIFY(inn.TomtDommerskjema);
    QCOMPARE(w.Text3->text(), QStringLiteral("1"));
    QCOMPARE(w.Text4->text(), QStringLiteral("1"));
    QCOMPARE(w.forhandsvistKamp(), std::nullopt);
    kvtest::bilde(w, QStringLiteral("fane1-tomt"));
    // Moving the first bar clears it.
    w.HScroll1->setValue(2);
    QVERIFY(!w.C_TomtDommerSkjema->isChecked() && !inn.TomtDommerskjema);
    QCOMPARE(w.forhandsvistKamp(), std::optional<int>(2));

    // One court: the range shows 1 to n, the bars stay.
    w.SSOptionBane[1]->setChecked(true);
    QCOMPARE(inn.ValgtBane, 2);
    QVERIFY(!w.Frame5->isEnabled() && !w.Frame3->isVisibleTo(&w));
    QCOMPARE(w.Text4->text(), QString::number(v.s.schedule.AntallKamper));
    QCOMPARE(w.HScroll1->value(), 2);
    w.SSOption19->setChecked(true);
    QCOMPARE(inn.ValgtBane, 0);
    QVERIFY(w.Frame5->isEnabled() && w.Frame3->isVisibleTo(&w));
    QCOMPARE(w.Text3->text(), QStringLiteral("1"));
    QCOMPARE(w.Text4->text(), QStringLiteral("1"));
    QCOMPARE(w.HScroll2->value(), 4);

    // The sort order.
    w.SSOption11->setChecked(true);
    QVERIFY(inn.SorterPaBane);
    w.SSOption12->setChecked(true);
    QVERIFY(!inn.SorterPaBane);
}

void TestDommerskjemafane::fargerOgOmganger()
{
    Vindu v;
    QVERIFY(!QTest::currentTestFailed());
    frmKampOppsett& w = *v.w;
    ScheduleSettings& inn = v.s.schedule.Innstillinger;
    QCOMPARE(inn.Hjemmefarge, QString::fromUtf8("Rødt"));
    QCOMPARE(inn.Bortefarge, QString::fromUtf8("Blått"));
    // Team Boccia: six ends; only the Boccia frames are shown.
    QVERIFY(w.SSOption8->isChecked());
    QCOMPARE(inn.OmgangerBoccia, 6);
    QVERIFY(w.SSFrame8->isVisibleTo(&w) && !w.SSFrame2->isVisibleTo(&w));
    QVERIFY(w.SSFrame5->isVisibleTo(&w) && !w.SSFrame7->isVisibleTo(&w));

    w.SSOption6->setChecked(true);
    QCOMPARE(inn.Bortefarge, QStringLiteral("Gult"));
    // A Curling colour in a Boccia pool changes nothing.
    w.O_RedWhite->setChecked(true);
    QCOMPARE(inn.Hjemmefarge, QString::fromUtf8("Rødt"));
    QCOMPARE(inn.Bortefarge, QStringLiteral("Gult"));
    w.SSOption7->setChecked(true);
    QCOMPARE(inn.OmgangerBoccia, 4);
    w.S_UtenExtraOmgang->setChecked(false);
    QVERIFY(!inn.UtenEkstraOmganger);

    // Clearing a change option hides both of its frames; setting it shows the
    // frame of the pool's sport.
    w.SSCheck1->setChecked(true);
    w.SSCheck1->setChecked(false);
    QVERIFY(!w.SSFrame8->isVisibleTo(&w) && !w.SSFrame2->isVisibleTo(&w));
    w.SSCheck1->setChecked(true);
    QVERIFY(w.SSFrame8->isVisibleTo(&w) && !w.SSFrame2->isVisibleTo(&w));
    w.SSCheck2->setChecked(false);
    QVERIFY(!w.SSFrame5->isVisibleTo(&w) && !w.SSFrame7->isVisibleTo(&w));

    // A Curling pool: its colours in English words for every language but Norsk.
    v.s.Sprak = QStringLiteral("Svensk");
    kvtest::velgPulje(*v.h, 2);
    w.SSTab2->setCurrentIndex(1);
    QCOMPARE(v.s.AktivTypeSpill, QStringLiteral("CURLING"));
    w.O_Yellowblue->setChecked(true);
    QCOMPARE(inn.Hjemmefarge, QStringLiteral("Blue"));
    QCOMPARE(inn.Bortefarge, QStringLiteral("Yellow"));
    w.O_RedWhite->setChecked(true);
    QCOMPARE(inn.Hjemmefarge, QStringLiteral("Red"));
    QCOMPARE(inn.Bortefarge, QStringLiteral("White"));
    QVERIFY(!inn.CurlingGulBla);
    w.SSOption5->setChecked(true);
    QCOMPARE(inn.Bortefarge, QStringLiteral("White"));
}

// In cup mode the sheets name the teams by colour as in series play, and the
// colour and ends frames, the colour options and the ends printed follow the
// cup pool's type of game, whatever the series pool plays.
void TestDommerskjemafane::cupfarger()
{
    struct Tilfelle {
        const char* type;
        const char* sprak;
        const char* hjemme;
        const char* borte;
        const char* byttetHjemme;  // after the other colour option of the sport
        const char* byttetBorte;
    };
    for (const Tilfelle& c : {Tilfelle{"BOCCIA", "Norsk", "Rødt", "Blått", "Rødt", "Gult"},
                              Tilfelle{"CURLING", "Norsk", "Blått", "Gult", "Rødt", "Hvitt"},
                              Tilfelle{"BOCCIA", "English", "Red", "Blue", "Red", "Yellow"}}) {
        Vindu v(QString::fromLatin1(c.sprak), [&](Vindu& v) {
            v.s.Cupmodus = true;
            v.s.db().exec(QStringLiteral("UPDATE CupPuljeData SET CupTypeSpill = ? WHERE PuljeNr = 1"),
                          {QString::fromLatin1(c.type)});
        });
        QVERIFY(!QTest::currentTestFailed());
        frmKampOppsett& w = *v.w;
        const ScheduleSettings& inn = v.s.schedule.Innstillinger;
        QCOMPARE(inn.Hjemmefarge, QString::fromUtf8(c.hjemme));
        QCOMPARE(inn.Bortefarge, QString::fromUtf8(c.borte));

        const bool curling = QLatin1String(c.type) == QLatin1String("CURLING");
        QCOMPARE(w.SSFrame2->isVisibleTo(&w), curling);
        QCOMPARE(w.SSFrame7->isVisibleTo(&w), curling);
        QCOMPARE(w.SSFrame8->isVisibleTo(&w), !curling);
        QCOMPARE(w.SSFrame5->isVisibleTo(&w), !curling);
        QCOMPARE(dommerskjemavalg(v.s).AktivTypeSpill, QString::fromLatin1(c.type));
        QCOMPARE(w.Label8->text().contains(QStringLiteral("Curling")), curling);
        kvtest::bilde(w, QStringLiteral("fane1-cup-") + QLatin1String(c.type).toString().toLower());

        (curling ? w.O_RedWhite : w.SSOption6)->setChecked(true);
        QCOMPARE(inn.Hjemmefarge, QString::fromUtf8(c.byttetHjemme));
        QCOMPARE(inn.Bortefarge, QString::fromUtf8(c.byttetBorte));
        w.SSCheck1->setChecked(true);
        QCOMPARE(w.SSFrame2->isVisibleTo(&w), curling);
        QCOMPARE(w.SSFrame8->isVisibleTo(&w), !curling);
    }
}

// The texts of each page of a recording, in the order drawn.
QList<QStringList> sidetekster(const RecordingCanvas& c)
{
    QList<QStringList> sider;
    for (const RecordingCanvas::Operation& o : c.operations()) {
        if (o.kind == RecordingCanvas::Operation::Kind::Page)
            sider.append(QStringList());
        else if (o.kind == RecordingCanvas::Operation::Kind::Text && !sider.isEmpty())
            sider.last().append(o.text);
    }
    return sider;
}

// A cup round's sheets as the window leaves them set: every page names the
// cup pool and its class, the two teams of its match, the home team red and
// the away team blue; with names, each team's players from the series pool
// it was fetched from. The pages are written as pictures to look at.
void TestDommerskjemafane::cuprundensSkjemaer()
{
    struct Tilfelle {
        bool navn;
        const char* fil;
    };
    for (const Tilfelle& tc : {Tilfelle{false, "cup"}, Tilfelle{true, "cup-navn"}}) {
        kvtest::TempTournament t{3};
        kvtest::byggUtskriftsturnering(t);
        kvtest::Bygger(t)
            .deltakere(1, QStringLiteral("Asker"), {QStringLiteral("Kari Asker"), QStringLiteral("Per Asker")})
            .deltakere(1, QStringLiteral("Halden"), {QStringLiteral("Siv Halden")});
        AppState& s = t.state;
        s.Sprak = QStringLiteral("Norsk");
        s.Cupmodus = true;
        s.AntallCuplag = 8;
        s.cup.CupRunde = 3;
        Hovedmeny2 h(s, t.messages);
        h.turneringApnet();
        h.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h));
        kvtest::velgPulje(h, 2);
        QCOMPARE(s.AktivCupPulje, 2);
        h.kommando(QStringLiteral("VisKampOppsett"))->trigger();
        auto* w = h.findChild<frmKampOppsett*>();
        QVERIFY(w);
        kvtest::skriv(w->Bane, QStringLiteral("1,2"));
        w->SSCommand1->click();
        // The caption names the cup pool and the round listed.
        QCOMPARE(w->Oppsettdata->text(),
                 QStringLiteral("Cup Pulje :  2 - Kvart finale,    Antall lag :  8,   Antall kamper :  4"));
        kvtest::bilde(*w, QStringLiteral("fane0-") + QLatin1String(tc.fil));
        if (!tc.navn) {
            // So does the printed match order, whose head names the round.
            const QString rekkefolge = t.path(QStringLiteral("kamprekkefolge-cup.pdf"));
            h.skriver().setOutputFormat(QPrinter::PdfFormat);
            h.skriver().setOutputFileName(rekkefolge);
            w->SSTab2->setCurrentIndex(2);
            t.messages.clear();
            w->C_OK->click();
            QVERIFY2(t.messages.shown.empty(), qPrintable(t.messages.texts().join(QLatin1Char('\n'))));
            const QString orden = pdfTekst(rekkefolge);
            if (!orden.isEmpty()) {
                QVERIFY2(orden.contains(QRegularExpression(QStringLiteral("Cup Pulje : +2\\b"))), qPrintable(orden));
                QVERIFY2(orden.contains(QStringLiteral("Kvart finale")), qPrintable(orden));
                QVERIFY2(!orden.contains(QRegularExpression(QStringLiteral("(^|[^p] )Pulje : +1\\b"))), qPrintable(orden));
            }
            const QString mappe = qEnvironmentVariable("KV_SKJERMBILDER");
            if (!mappe.isEmpty()) {
                QDir().mkpath(mappe + QStringLiteral("/test_dommerskjemafane"));
                tilPng(rekkefolge, mappe + QStringLiteral("/test_dommerskjemafane/kamprekkefolge-cup"));
            }
            w->SSTab2->setCurrentIndex(0);
        }
        w->SSTab2->setCurrentIndex(1);
        QVERIFY(s.schedule.OppsettLaget);
        // The preview shows the round's first match.
        QCOMPARE(w->forhandsvistKamp(), std::optional<int>(1));
        kvtest::bilde(*w, QStringLiteral("fane1-") + QLatin1String(tc.fil));
        w->C_Deltakernavn->setChecked(tc.navn);
        w->C_Allekamper->click();
        Dommerkortvalg k = dommerkortvalg(s);
        k.HScroll1 = w->HScroll1->value();
        k.HScroll2 = w->HScroll2->value();
        k.VScroll1 = w->VScroll1->value();
        k.VScroll2 = w->VScroll2->value();
        t.messages.clear();
        RecordingCanvas c;
        C_Skriv_Dommerkort_Click(s, t.messages, c, k, dommerskjemavalg(s));
        QVERIFY2(t.messages.shown.empty(), qPrintable(t.messages.texts().join(QLatin1Char('\n'))));

        // The quarter-finals of the bracket: each pair on one page, home team
        // first.
        const char* const lag[4][2] = {
            {"Asker", "Moss"}, {"Bærum", "Halden"}, {"Drammen", "Gjøvik"}, {"Eidsvoll", "Notodden"}};
        const QList<QStringList> sider = sidetekster(c);
        QCOMPARE(sider.size(), 4);
        QSet<QString> parVist;
        for (const QStringList& side : sider) {
            const QString alt = side.join(QLatin1Char('|'));
            QVERIFY2(side.contains(QStringLiteral("Cup Pulje : ")), qPrintable(alt));
            QCOMPARE(side.value(side.indexOf(QStringLiteral("Cup Pulje : ")) + 1), QStringLiteral(" 2 "));
            QVERIFY(side.contains(QStringLiteral("Klasse 2")));
            const qsizetype rodt = side.indexOf(QString::fromUtf8("Rødt lag"));
            const qsizetype blatt = side.indexOf(QString::fromUtf8("Blått lag"));
            QVERIFY2(rodt >= 1 && blatt > rodt + 1, qPrintable(alt));
            const QString hjemme = side[rodt - 1].trimmed();
            const QString borte = side[blatt - 1].trimmed();
            const auto par = std::find_if(std::begin(lag), std::end(lag), [&](const auto& p) {
                return QString::fromUtf8(p[0]) == hjemme && QString::fromUtf8(p[1]) == borte;
            });
            QVERIFY2(par != std::end(lag), qPrintable(alt));
            parVist.insert(hjemme);
            if (tc.navn) {
                const QString spillere = side.filter(QStringLiteral("Deltaker ")).join(QLatin1Char('|'));
                QCOMPARE(spillere.contains(QStringLiteral("Kari Asker")), hjemme == QLatin1String("Asker"));
                QCOMPARE(spillere.contains(QStringLiteral("Siv Halden")), borte == QLatin1String("Halden"));
            }
        }
        QCOMPARE(parVist.size(), 4);

        const QString mappe = qEnvironmentVariable("KV_SKJERMBILDER");
        if (!mappe.isEmpty()) {
            QDir().mkpath(mappe + QStringLiteral("/test_dommerskjemafane"));
            const QString navn = mappe + QStringLiteral("/test_dommerskjemafane/") + QLatin1String(tc.fil);
            const QString pdf = navn + QStringLiteral(".pdf");
            h.skriver().setOutputFormat(QPrinter::PdfFormat);
            h.skriver().setOutputFileName(pdf);
            w->C_Skriv_Dommerkort->click();
            QCOMPARE(pdfSider(pdf), int(sider.size()));
            tilPng(pdf, navn + QStringLiteral("-side"));
        }
    }
}

// The sheets of a cup round in individual play leave the stored schedules of
// the series pools as they were: the cup round is not theirs to replace.
void TestDommerskjemafane::cuprundenRorIkkeLagredeOppsett()
{
    kvtest::TempTournament t{3};
    kvtest::byggUtskriftsturnering(t);
    AppState& s = t.state;
    s.Sprak = QStringLiteral("Norsk");
    s.Cupmodus = true;
    s.AntallCuplag = 8;
    s.cup.CupRunde = 3;
    Database& db = s.db();
    const QString sql = QStringLiteral(
        "INSERT INTO KampOppsett (PuljeNr, KampNr, HLag, BLag, KampTid, BaneNr, DommerNavn) VALUES (?, ?, ?, ?, ?, ?, '')");
    db.exec(sql, {1, 1, QStringLiteral("Asker"), QString::fromUtf8("Bærum"), QStringLiteral("1000"), 1});
    db.exec(sql, {2, 1, QStringLiteral("Kari Nordmann"), QStringLiteral("Ola Hansen"), QStringLiteral("1100"), 2});
    const auto lagret = [&] {
        QStringList ut;
        for (const Row& r : db.query(QStringLiteral("SELECT PuljeNr, KampNr, HLag, BLag, KampTid, BaneNr "
                                                    "FROM KampOppsett ORDER BY rowid")))
            ut.append(QStringList{r.text(u"PuljeNr"), r.text(u"KampNr"), r.text(u"HLag"), r.text(u"BLag"),
                                  r.text(u"KampTid"), r.text(u"BaneNr")}
                          .join(QLatin1Char('|')));
        return ut;
    };
    const QStringList for_ = lagret();

    Hovedmeny2 h(s, t.messages);
    h.turneringApnet();
    h.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h));
    kvtest::velgPulje(h, 2);
    h.kommando(QStringLiteral("VisKampOppsett"))->trigger();
    auto* w = h.findChild<frmKampOppsett*>();
    QVERIFY(w);
    kvtest::skriv(w->Bane, QStringLiteral("1,2"));
    w->SSCommand1->click();
    w->SSTab2->setCurrentIndex(1);
    QVERIFY(s.schedule.OppsettLaget);
    s.Spilleform = QStringLiteral("Individuelt");
    w->C_Allekamper->click();
    const QString pdf = t.path(QStringLiteral("cup-individuelt.pdf"));
    h.skriver().setOutputFormat(QPrinter::PdfFormat);
    h.skriver().setOutputFileName(pdf);
    t.messages.clear();
    w->C_Skriv_Dommerkort->click();
    QVERIFY2(t.messages.shown.empty(), qPrintable(t.messages.texts().join(QLatin1Char('\n'))));
    QCOMPARE(pdfSider(pdf), 4);
    QCOMPARE(lagret(), for_);
}

// A pool's sheets printed to a PDF: one page per match, no message; the pages
// and the preview are written as pictures to look at.
void TestDommerskjemafane::skriverPuljensSkjemaer()
{
    Vindu v;
    QVERIFY(!QTest::currentTestFailed());
    frmKampOppsett& w = *v.w;
    w.C_Deltakernavn->setChecked(true);
    w.S_UtenExtraOmgang->setChecked(false);
    w.C_Allekamper->click();
    w.HScroll1->setValue(1);
    const QString pdf = v.tilPdf(QStringLiteral("dommerskjema"));
    w.C_Skriv_Dommerkort->click();
    QVERIFY2(v.msg.shown.empty(), qPrintable(v.msg.texts().join(QLatin1Char('\n'))));
    QCOMPARE(pdfSider(pdf), v.s.schedule.AntallKamper);
    QCOMPARE(v.s.Utdata, QStringLiteral("Skjerm"));

    kvtest::bilde(w, QStringLiteral("fane1"));
    kvtest::bilde(w.Forhandsvisning->pixmap(), QStringLiteral("forhandsvisning"));
    const QString mappe = qEnvironmentVariable("KV_SKJERMBILDER");
    if (!mappe.isEmpty()) {
        QDir().mkpath(mappe + QStringLiteral("/test_dommerskjemafane"));
        const QStringList sider = tilPng(pdf, mappe + QStringLiteral("/test_dommerskjemafane/pdf-side"));
        QCOMPARE(sider.size(), v.s.schedule.AntallKamper);
    }
}

QTEST_MAIN(TestDommerskjemafane)
#include "test_dommerskjemafane.moc"
