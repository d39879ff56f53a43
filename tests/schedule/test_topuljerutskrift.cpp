// The printed joint schedule: both documents recorded, paper sizes, the locked
// font size, the listing without times, a listing that breaks to a new page,
// and a printer fault.

#include "app/schedulestate.h"
#include "database/database.h"
#include "printing/pdfcanvas.h"
#include "printing/recordingcanvas.h"
#include "schedule/topuljer.h"
#include "schedule/topuljerutskrift.h"
#include "support/fixtures.h"
#include "support/opptak.h"

#include <QDir>
#include <QTest>

using namespace kv;
using kvtest::TempTournament;

namespace {

void leggInnLag(Database& db, int pulje, const QString& prefiks, int antall)
{
    for (int nr = 1; nr <= antall; ++nr)
        db.exec(QStringLiteral("INSERT INTO SerieTabell (Pulje, Nr, Lag) VALUES (?, ?, ?)"),
                {pulje, nr, prefiks + QString::number(nr)});
}

// Two pools of `n1` and `n2` teams built with `kamper1` own-court matches.
void bygg(TempTournament& t, int n1, int n2, int kamper1)
{
    AppState& s = t.state;
    leggInnLag(s.db(), 1, QStringLiteral("Lag T"), n1);
    leggInnLag(s.db(), 2, QStringLiteral("Lag U"), n2);
    s.TurneringNavn = QStringLiteral(" Vårcup ");
    s.TurneringDato = QStringLiteral("12.04.2026");
    ScheduleSettings& inn = s.schedule.Innstillinger;
    inn.Kamper1 = QString::number(kamper1);
    inn.PuljeValg = QStringLiteral("1,2");
    inn.ToPuljerBaner = QStringLiteral("Hall A,Hall B,Hall C");
    inn.StartTid = 1000;
    inn.Intervall = QStringLiteral("20");
    inn.TypeSpill = QStringLiteral("BOCCIA");
    inn.Klasse = QStringLiteral("Senior");
    s.AktivPulje = 1;
    QVERIFY(C_Utskrift1_Click(s, t.messages, nullptr, {}).laget);
}

// Prints both documents on one recorder.
QStringList skriv(AppState& s, MessageService& msg, RecordingCanvas& c)
{
    Print_Kamprekkefolge_ToPuljer(s, msg, [&](int) -> Canvas& { return c; });
    return c.lines();
}

} // namespace

// The lines of document n (1 or 2) of a recording.
QStringList dokument(const QStringList& linjer, int n)
{
    int start = 0;
    for (int i = 1; i < n; ++i)
        start = static_cast<int>(linjer.indexOf(QStringLiteral("end"), start)) + 1;
    const int slutt = static_cast<int>(linjer.indexOf(QStringLiteral("end"), start));
    return linjer.mid(start, slutt - start + 1);
}

// The recorded lines that hold `tekst`.
QStringList med(const QStringList& linjer, const QString& tekst)
{
    return linjer.filter(tekst);
}

class TestToPuljerUtskrift : public QObject {
    Q_OBJECT
private slots:
    void toDokumenter();
    void a5();
    void laastSkriftOgUtenTider();
    void egneFilerPerPulje();
    void sideskift();
    void ukjentSprak();
    void skriverfeil();
    void ikkeInnplassertOverMidnatt();
};

// Two 4-team pools on A4: the first document line by line; the second ends
// with the matches that found no place.
void TestToPuljerUtskrift::toDokumenter()
{
    TempTournament t(4);
    bygg(t, 4, 4, 2);
    t.state.AktivPulje = 3;
    RecordingCanvas c;
    const QStringList linjer = skriv(t.state, t.messages, c);
    const QStringList forste{
        "page 1 A4 portrait",
        "font Arial 9 bold underline",
        "text 4994.5,200 \"Vårcup\"",
        "text 5534.5,200 \" / \"",
        "text 5804.5,200 \"BOCCIA\"",
        "font Arial 9 bold",
        "text 1300,600 \"Dato: 12.04.2026\"",
        "text 4650,600 \"Pulje :\"",
        "text 5280,600 \" 1 \"",
        "text 7500,600 \"Klasse: Senior\"",
        "box 1300,900 9050,1150 w3",
        "font Arial 9",
        "text 1350,905 \"LAG\"",
        "text 6520,905 \"Mål\"",
        "text 7380,905 \"Poeng\"",
        "text 8250,905 \"Plass\"",
        "box 1300,1160 9050,1420 w2",
        "text 1300,1163 \" Lag T1\"",
        "box 1300,1420 9050,1680 w2",
        "text 1300,1426 \" Lag T2\"",
        "box 1300,1680 9050,1940 w2",
        "text 1300,1689 \" Lag T3\"",
        "box 1300,1940 9050,2200 w2",
        "text 1300,1952 \" Lag T4\"",
        "line 6200,900 6200,2200 w2",
        "line 7150,900 7150,2200 w2",
        "line 8100,900 8100,2200 w2",
        "font Arial 9 bold underline",
        "text 1300,2632 \"Kamprekkefølge\"",
        "text 1450,2848 \"Nr.\"",
        "text 1796,2848 \"Hjemmelag\"",
        "text 4672.8,2848 \"Bortelag\"",
        "text 7252,2848 \"Resultat\"",
        "text 8244,2848 \"Kamptid\"",
        "text 9136.8,2848 \"Bane\"",
        "font Arial 9",
        "text 1400,3164 \" 1 \"",
        "text 1900,3164 \"Lag T4                        \"",
        "text 4600,3164 \"Lag T1                        \"",
        "text 7300,3164 \"      -\"",
        "text 8500,3164 \"1000\"",
        "text 9300,3164 \"Hall A\"",
        "text 1400,3480 \" 2 \"",
        "text 1900,3480 \"Lag T2                        \"",
        "text 4600,3480 \"Lag T3                        \"",
        "text 7300,3480 \"      -\"",
        "text 8500,3480 \"1020\"",
        "text 9300,3480 \"Hall A\"",
        "text 1400,4012 \" 3 \"",
        "text 1900,4012 \"Lag T3                        \"",
        "text 4600,4012 \"Lag T4                        \"",
        "text 7300,4012 \"      -\"",
        "text 8500,4012 \"1040\"",
        "text 9300,4012 \"Hall C\"",
        "text 1400,4328 \" 4 \"",
        "text 1900,4328 \"Lag T1                        \"",
        "text 4600,4328 \"Lag T2                        \"",
        "text 7300,4328 \"      -\"",
        "text 8500,4328 \"1100\"",
        "text 9300,4328 \"Hall C\"",
        "text 1400,4644 \" 5 \"",
        "text 1900,4644 \"Lag T2                        \"",
        "text 4600,4644 \"Lag T4                        \"",
        "text 7300,4644 \"      -\"",
        "text 8500,4644 \"1120\"",
        "text 9300,4644 \"Hall C\"",
        "text 1400,4960 \" 6 \"",
        "text 1900,4960 \"Lag T1                        \"",
        "text 4600,4960 \"Lag T3                        \"",
        "text 7300,4960 \"      -\"",
        "text 8500,4960 \"1140\"",
        "text 9300,4960 \"Hall C\"",
        "end",
    };
    KV_COMPARE_LINES(dokument(linjer, 1), forste);
    const QStringList andre = dokument(linjer, 2);
    QCOMPARE(andre.first(), QStringLiteral("page 1 A4 portrait"));
    QVERIFY(andre.contains(QStringLiteral("text 5280,600 \" 2 \"")));
    KV_COMPARE_LINES(andre.mid(andre.indexOf(QStringLiteral("text 9300,4328 \"Hall C\""))),
                     (QStringList{
                         "text 9300,4328 \"Hall C\"",
                         "text 1400,4760 \"Kamper som ikke kunne innplasseres automatisk:\"",
                         "text 1900,5076 \"Lag U1                        \"",
                         "text 4600,5076 \"Lag U3                        \"",
                         "text 1900,5392 \"Lag U2                        \"",
                         "text 4600,5392 \"Lag U4                        \"",
                         "end",
                     }));
    QVERIFY(t.messages.shown.empty());
    QCOMPARE(t.state.AktivPulje, 3);
    QCOMPARE(t.state.Venstremarg, 1400);

    // The same documents as a PDF to look at.
    const QString mappe = qEnvironmentVariable("KV_SKJERMBILDER");
    if (!mappe.isEmpty()) {
        QDir().mkpath(mappe + QStringLiteral("/test_topuljerutskrift"));
        PdfCanvas pdf(mappe + QStringLiteral("/test_topuljerutskrift/topuljer.pdf"));
        Print_Kamprekkefolge_ToPuljer(t.state, t.messages, [&](int) -> Canvas& { return pdf; });
        pdf.close();
        QCOMPARE(pdf.pagesWritten(), 2);
    }
}

// A5: the narrow grid, the title 1500 twips left, the first document's title
// at 8 points and the second's at the 9 the first listing left; the match
// lines shifted left, the unplaced matches not.
void TestToPuljerUtskrift::a5()
{
    TempTournament t(4);
    bygg(t, 4, 4, 2);
    t.state.schedule.Innstillinger.A5 = true;
    RecordingCanvas c;
    const QStringList linjer = skriv(t.state, t.messages, c);
    const QStringList en = dokument(linjer, 1), to = dokument(linjer, 2);
    QCOMPARE(en.at(1), QStringLiteral("font Arial 8 bold underline"));
    QCOMPARE(to.at(1), QStringLiteral("font Arial 9 bold underline"));
    QVERIFY(en.at(2).startsWith(QStringLiteral("text 3")));  // 1500 left of the A4 title's 4994.5 less its narrower texts
    QVERIFY(en.contains(QStringLiteral("box 1300,900 7400,1150 w3")));
    QVERIFY(en.contains(QStringLiteral("line 6600,900 6600,2200 w2")));
    QVERIFY(en.contains(QStringLiteral("text 3500,600 \"Pulje :\"")));
    QVERIFY(!med(en, QStringLiteral("text 1000,")).filter(QString::fromUtf8("Kamprekkefølge")).isEmpty());
    // The number's heading cut 20 twips before the home team's heading.
    QVERIFY(!med(en, QStringLiteral("text 1250,")).filter(QStringLiteral("\"Nr\"")).isEmpty());
    QCOMPARE(med(en, QStringLiteral("text 1200,")).filter(QStringLiteral("\" 1 \"")).size(), 1);
    QCOMPARE(med(en, QStringLiteral("text 7200,")).size(), 6); // every court name
    QCOMPARE(med(to, QStringLiteral("text 1900,")).filter(QStringLiteral("Lag U1  ")).size(), 1);
    QCOMPARE(med(to, QStringLiteral("text 4600,")).filter(QStringLiteral("Lag U3  ")).size(), 1);
}

// A locked font size leaves the printer's size for the title and header; the
// listing is at 9 all the same. Without times no time is printed and the
// court stays at its place.
void TestToPuljerUtskrift::laastSkriftOgUtenTider()
{
    TempTournament t(4);
    bygg(t, 3, 3, 3);
    t.state.SkriftLast = true;
    t.state.schedule.Innstillinger.EnkelUtskrift = true;
    RecordingCanvas c;
    c.setFontSize(12);
    const QStringList en = dokument(skriv(t.state, t.messages, c), 1);
    QCOMPARE(en.at(1), QStringLiteral("font Arial 12 bold underline"));
    QVERIFY(en.contains(QStringLiteral("font Arial 9")));
    QVERIFY(med(en, QStringLiteral("text 8500,")).isEmpty());
    QCOMPARE(med(en, QStringLiteral("text 9300,")).size(), 3);
}

// One canvas per pool (one file each): each holds one document, and the
// second begins in the font the first one left.
void TestToPuljerUtskrift::egneFilerPerPulje()
{
    TempTournament t(4);
    bygg(t, 3, 4, 2);
    t.state.schedule.Innstillinger.A5 = true;
    RecordingCanvas c1, c2;
    Print_Kamprekkefolge_ToPuljer(t.state, t.messages, [&](int d) -> Canvas& { return d == 1 ? c1 : c2; });
    QCOMPARE(c1.lines().count(QStringLiteral("end")), 1);
    QCOMPARE(c2.lines().count(QStringLiteral("end")), 1);
    QVERIFY(c1.lines().contains(QStringLiteral("text 2780,600 \" 1 \"")) || !med(c1.lines(), QStringLiteral("\" 1 \"")).isEmpty());
    QCOMPARE(c2.lines().at(1), QStringLiteral("font Arial 9 bold underline"));
}

// Two pools of 9 teams printed on A5 paper with the A5 option, every match
// on its own court: the first listing runs past the page bottom and goes on
// below the repeated column headings (placed by the page width). On A5 paper
// they stand closer than on A4, and each is cut before the next: the number's
// heading, 49.5 twips wide, to nothing.
void TestToPuljerUtskrift::sideskift()
{
    TempTournament t(4);
    bygg(t, 9, 9, 36);
    t.state.schedule.Innstillinger.A5 = true;
    RecordingCanvas c;
    c.setPaper(Paper::A5);
    const QStringList en = dokument(skriv(t.state, t.messages, c), 1);
    const int side2 = static_cast<int>(en.indexOf(QStringLiteral("page 2 A5 portrait")));
    QVERIFY(side2 > 0);
    KV_COMPARE_LINES(en.mid(side2, 8), (QStringList{
                                           "page 2 A5 portrait",
                                           "font Arial 9 bold underline",
                                           "text 1299.5,0 \"Hjemmelag\"",
                                           "text 2626.6,0 \"Bortelag\"",
                                           "text 3844,0 \"Res\"",
                                           "text 4163,0 \"Kampt\"",
                                           "text 4722.1,0 \"Bane\"",
                                           "font Arial 9",
                                       }));
    QVERIFY(en.at(side2 + 8).startsWith(QStringLiteral("text ")));
    // Every match line is printed once.
    QCOMPARE(med(en, QStringLiteral("\"      -\"")).size(), 36);
}

// A language no table lists prints the English texts.
void TestToPuljerUtskrift::ukjentSprak()
{
    TempTournament t(4);
    bygg(t, 3, 3, 1);
    t.state.Sprak = QStringLiteral("Klingon");
    RecordingCanvas c;
    const QStringList en = dokument(skriv(t.state, t.messages, c), 1);
    for (const char* tekst : {"\"Date: 12.04.2026\"", "\"Group :\"", "\"Team\"", "\"Match Order\"", "\"Court\""})
        QVERIFY2(!med(en, QString::fromUtf8(tekst)).isEmpty(), tekst);
}

// A printer fault in the first document: the message, that document ended,
// no second document, the current pool given back.
void TestToPuljerUtskrift::skriverfeil()
{
    TempTournament t(4);
    bygg(t, 3, 3, 1);
    t.state.AktivPulje = 3;
    t.state.Sprak = QStringLiteral("Norsk");
    RecordingCanvas c;
    c.failAt(10);
    const QStringList linjer = skriv(t.state, t.messages, c);
    QCOMPARE(t.messages.shown.size(), size_t(1));
    QCOMPARE(t.messages.last().text, QStringLiteral("Det er feil med skriveren eller utskrift avbrutt"));
    QCOMPARE(linjer.count(QStringLiteral("page 1 A4 portrait")), 1);
    QCOMPARE(linjer.last(), QStringLiteral("end"));
    QCOMPARE(t.state.AktivPulje, 3);
}

// The matches that found no place come in the order of their times, those
// past midnight after those of the evening.
void TestToPuljerUtskrift::ikkeInnplassertOverMidnatt()
{
    TempTournament t(4);
    bygg(t, 4, 4, 2);
    t.state.schedule.Innstillinger.StartTid = 2220;
    QVERIFY(C_Utskrift1_Click(t.state, t.messages, nullptr, {}).laget);
    QStringList tider;
    for (const Row& r : t.state.db().query(QStringLiteral(
             "SELECT KampTid FROM KampOppsett_FlereBaner WHERE BaneNr = 99 AND Dag = 2 ORDER BY rowid")))
        tider << r.text(u"KampTid");
    QCOMPARE(tider, (QStringList{"2340", "0000"}));
    RecordingCanvas c;
    const QStringList andre = dokument(skriv(t.state, t.messages, c), 2);
    const int overskrift =
        static_cast<int>(andre.indexOf(QStringLiteral("text 1400,4760 \"Kamper som ikke kunne innplasseres automatisk:\"")));
    QVERIFY(overskrift > 0);
    KV_COMPARE_LINES(andre.mid(overskrift + 1, 4), (QStringList{
                                                       "text 1900,5076 \"Lag U1                        \"",
                                                       "text 4600,5076 \"Lag U3                        \"",
                                                       "text 1900,5392 \"Lag U2                        \"",
                                                       "text 4600,5392 \"Lag U4                        \"",
                                                   }));
}

QTEST_MAIN(TestToPuljerUtskrift)
#include "test_topuljerutskrift.moc"
