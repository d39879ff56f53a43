// The printout of the displayed pools: its lines on the recording canvas (10
// twips a character per point, 24 twips a line per point), where the walk
// begins and ends, its failures, and a PDF of it turned into a picture.

#include "display/ui/visresultater.h"
#include "display/utskrift.h"
#include "printing/pdfcanvas.h"
#include "printing/recordingcanvas.h"
#include "support/bygger.h"
#include "support/gui.h"
#include "support/opptak.h"
#include "support/visningsturnering.h"

#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

using namespace kv;

namespace {

// A fixed time handed to every print, so the date and time in the title line are the same on every
// run.
const QDateTime Na(QDate(2026, 12, 12), QTime(14, 30));

// Builds the list the printout walks: the chosen pools go to puljeliste from entry 1 on, in the
// given order, sistePulje takes the last of them and startPosisjon the entry to begin at; for {1,
// 2, 3}, entries 1 to 3 hold pools 1 to 3 and sistePulje is 3.
Visningsliste liste(const QList<int>& puljer, int start = 1)
{
    Visningsliste l;
    int i = 0;
    for (int p : puljer) {
        // The pre-increment leaves entry 0 unwritten, so the first pool lands at entry 1.
        l.puljeliste[std::size_t(++i)] = p;
        l.sistePulje = p;
    }
    l.startPosisjon = start;
    return l;
}

// Pool 1: two players, the second without a club, the first with a mark;
// pool 2: no players; pool 3: one team with two- and three-digit counts.
void fyllLiten(kvtest::TempTournament& t)
{
    // The trailing spaces in "Kari  " and "Fana CK " check that the printout trims names and
    // clubs; linjer expects "Kari" and "Fana CK".
    kvtest::Bygger(t)
        .pulje(1, {.typeSpill = "BOCCIA", .klasse = "Senior", .spilleform = Individuelt})
        .spiller(1, "Kari  ", "Fana CK ")
        .spiller(1, "Ola", "X")
        .pulje(3, {.typeSpill = "FOTBALL", .klasse = "Damer", .spilleform = Lagspill})
        .lag(3, {"Ørsta IL"});
    Database& db = t.state.db();
    db.exec(QStringLiteral("UPDATE SerieTabell SET Kamper=1, Seire=1, Uavgjort=0, Tap=0, HPoeng=5, BPoeng=3, Poeng=3, "
                           "Sortering2='-' WHERE Pulje=1 AND Nr=1"));
    // With Lag2 NULL the second player's row prints no club text at all, and linjer's expected
    // lines have no club for Ola.
    db.exec(QStringLiteral("UPDATE SerieTabell SET Lag2=NULL WHERE Pulje=1 AND Nr=2"));
    // Two- and three-digit counts (12, 105) check that wider numbers shift left in their columns.
    db.exec(QStringLiteral("UPDATE SerieTabell SET Kamper=12, Seire=9, Uavgjort=1, Tap=2, HPoeng=105, BPoeng=7, "
                           "Poeng=28 WHERE Pulje=3"));
    // The name the printout sets as its bold title line.
    t.state.TurneringNavn = QStringLiteral("Cup");
}

// Renders only the first page of the PDF to PNG at 60 dpi; with -singlefile pdftoppm writes base +
// ".png" with no page suffix.
QImage tilBilde(const QString& pdf, const QString& base)
{
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-f"),
             QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, base});
    // A start failure, a run longer than 30 s or a nonzero exit gives a null image, which somPdf
    // rejects.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QImage(base + QStringLiteral(".png"));
}

} // namespace

// Each slot prints onto a canvas that records or writes the output and checks the lines, the
// walk's return value or the messages.
class TestVisningsutskrift : public QObject {
    Q_OBJECT
private slots:
    void linjer();
    void gangen_data();
    void gangen();
    void innstillinger();
    void feilAvslutterDokumentet();
    void fraVinduet();
    void somPdf();
};

void TestVisningsutskrift::linjer()
{
    kvtest::TempTournament t(3);
    fyllLiten(t);
    RecordingCanvas c;
    // The return value is an entry in puljeliste: the list runs out at entry 3. Pool 2 has no rows
    // and prints no block. Lines step 24 twips a point: the title at 24·14 = 336, then rows 240
    // apart at 10 pt, with one empty line (480) between pools, so 1536 is followed by 2016.
    QCOMPARE(Print_Seks_Puljer(t.state, t.messages, c, liste({1, 2, 3}), Na), 3);
    // M = w("xxxx") = 400; u = 11906 / 12, rounded = 992; the numbers at
    // k·u + w(word)/2, one w("1") further left above 9.
    KV_COMPARE_LINES(c.lines(), (QStringList{
                                    "page 1 A4 portrait",
                                    "font Arial 14 bold",
                                    "text 400,336 \"Cup\"",
                                    "font Arial 10",
                                    "text 7406,336 \"              12-12-2026 kl. 1430\"",
                                    "font Arial 10 bold",
                                    "text 400,816 \"PULJE : \"",
                                    "text 1200,816 \" 1 \"",
                                    "text 1500,816 \"  -  Klasse: Senior\"",
                                    "font Arial 10 bold underline",
                                    "text 400,1056 \"Nr.\"",
                                    "text 896,1056 \"Spiller\"",
                                    "text 3372.8,1056 \"Lag\"",
                                    "text 5654.4,1056 \"Kamper\"",
                                    "text 6596.8,1056 \"Seire\"",
                                    "text 7390.4,1056 \"Uavgj\"",
                                    "text 8084.8,1056 \"Tap\"",
                                    "text 8630.4,1056 \"Hjemme/Borte\"",
                                    "text 10118.4,1056 \"Poeng\"",
                                    "font Arial 10",
                                    "text 400,1296 \" 1 \"",
                                    "text 896,1296 \"Kari\"",
                                    "text 3372.8,1296 \"Fana CK\"",
                                    "text 5855.2,1296 \" 1 \"",
                                    "text 6797.2,1296 \" 1 \"",
                                    "text 7492,1296 \" 0 \"",
                                    "text 8086,1296 \" 0 \"",
                                    "text 8930.4,1296 \" 5 \"",
                                    "text 9475.6,1296 \" 3 \"",
                                    "text 10219.6,1296 \" 3 \"",
                                    "text 10719.6,1296 \"*\"",
                                    "text 400,1536 \" 2 \"",
                                    "text 896,1536 \"Ola\"",
                                    "text 5855.2,1536 \" 0 \"",
                                    "text 6797.2,1536 \" 0 \"",
                                    "text 7492,1536 \" 0 \"",
                                    "text 8086,1536 \" 0 \"",
                                    "text 8930.4,1536 \" 0 \"",
                                    "text 9475.6,1536 \" 0 \"",
                                    "text 10219.6,1536 \" 0 \"",
                                    "font Arial 10 bold",
                                    "text 400,2016 \"PULJE : \"",
                                    "text 1200,2016 \" 3 \"",
                                    "text 1500,2016 \"  -  Klasse: Damer\"",
                                    "font Arial 10 bold underline",
                                    "text 400,2256 \"Nr.\"",
                                    "text 896,2256 \"Lag\"",
                                    "text 4464,2256 \"Kamper\"",
                                    "text 5555.2,2256 \"Seire\"",
                                    "text 6348.8,2256 \"Uavgj.\"",
                                    "text 7142.4,2256 \"Tap\"",
                                    "text 7836.8,2256 \"Hjemme/Borte\"",
                                    "text 9721.6,2256 \"Poeng\"",
                                    "font Arial 10",
                                    "text 400,2496 \" 1 \"",
                                    "text 896,2496 \"Ørsta IL\"",
                                    "text 4564.8,2496 \" 12 \"",
                                    "text 5755.6,2496 \" 9 \"",
                                    "text 6500,2496 \" 1 \"",
                                    "text 7193.2,2496 \" 2 \"",
                                    "text 8036.8,2496 \" 105 \"",
                                    "text 8781.2,2496 \" 7 \"",
                                    "text 9722.8,2496 \" 28 \"",
                                    "end",
                                }));
    // A print that succeeds shows no message.
    QVERIFY(t.messages.shown.empty());
}

void TestVisningsutskrift::gangen_data()
{
    // The pools put in the list, in order.
    QTest::addColumn<QList<int>>("valgte");
    // Pools whose SerieTabell rows are deleted before the print.
    QTest::addColumn<QList<int>>("utenRader");
    QTest::addColumn<int>("start");
    // The pools expected under the "PULJE : " headings, in the order printed.
    QTest::addColumn<QList<int>>("skrevet");
    // The expected return value: an entry of puljeliste, not a pool number.
    QTest::addColumn<int>("posisjon");
    // Six pools fill the page, so the walk stops at entry 7, the one after the sixth pool printed.
    QTest::newRow("eight pools: six, then the entry after the sixth")
        << QList<int>{1, 2, 3, 4, 5, 6, 7, 8} << QList<int>{} << 1 << QList<int>{1, 2, 3, 4, 5, 6} << 7;
    // Starting at entry 7 prints pools 7 and 8; the list then runs out and the last entry, 8, is
    // returned.
    QTest::newRow("from the page on screen")
        << QList<int>{1, 2, 3, 4, 5, 6, 7, 8} << QList<int>{} << 7 << QList<int>{7, 8} << 8;
    // Pools 2 and 4 print nothing, so the six printed are 1, 3, 5, 6, 7 and 8, and entry 9 comes
    // next.
    QTest::newRow("pools without rows do not count")
        << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9} << QList<int>{2, 4} << 1 << QList<int>{1, 3, 5, 6, 7, 8} << 9;
    QTest::newRow("none chosen") << QList<int>{} << QList<int>{} << 1 << QList<int>{} << 1;
    // Nothing is printed, yet the return is 2, the list's last entry; with no entries at all the
    // start, 1, comes back.
    QTest::newRow("only pools without rows") << QList<int>{2, 4} << QList<int>{2, 4} << 1 << QList<int>{} << 2;
}

void TestVisningsutskrift::gangen()
{
    QFETCH(QList<int>, valgte);
    QFETCH(QList<int>, utenRader);
    QFETCH(int, start);
    QFETCH(QList<int>, skrevet);
    QFETCH(int, posisjon);
    kvtest::TempTournament t(12);
    kvtest::fyllVisningsturnering(t, 1);
    for (int p : utenRader)
        t.state.db().exec(QStringLiteral("DELETE FROM SerieTabell WHERE Pulje=?"), {p});
    RecordingCanvas c;
    QCOMPARE(Print_Seks_Puljer(t.state, t.messages, c, liste(valgte, start), Na), posisjon);
    QList<int> faktisk;
    const QStringList tekster = c.texts();
    // The pool number is the text after each heading, " 1 " as linjer shows, trimmed and parsed;
    // the bound i + 1 keeps the last text from reading past the end.
    for (int i = 0; i + 1 < tekster.size(); ++i)
        if (tekster[i] == QLatin1String("PULJE : "))
            faktisk.append(tekster[i + 1].trimmed().toInt());
    QCOMPARE(faktisk, skrevet);
    // Without a pool only the title line: the name and the date.
    if (skrevet.isEmpty())
        QCOMPARE(tekster.size(), 2);
}

void TestVisningsutskrift::innstillinger()
{
    kvtest::TempTournament t(3);
    fyllLiten(t);
    AppState& s = t.state;

    // Other languages: the English headings; a narrow printer font aligns by w("x").
    s.Sprak = QStringLiteral("Dansk");
    RecordingCanvas c;
    c.setFontName(QStringLiteral("Courier New"));
    // Danish gets the English headings.
    Print_Seks_Puljer(s, t.messages, c, liste({3}), Na);
    QStringList tekster = c.texts();
    QVERIFY(tekster.contains(QStringLiteral("GROUP : ")));
    QVERIFY(tekster.contains(QStringLiteral("  -  Class: Damer")));
    QVERIFY(tekster.contains(QStringLiteral("Matches")));
    QVERIFY(tekster.contains(QStringLiteral("Home/Away")));
    // Only pool 3 is printed, so its first row sits at 1296 where linjer had 2496; at 10 pt
    // Courier New, w("x") is 100.
    QVERIFY(c.lines().contains(QStringLiteral("text 4464.8,1296 \" 12 \""))); // 4564.8 − w("x")

    // Landscape takes the print dialog's size; the size lock keeps the title at the base size.
    s.Sprak = QStringLiteral("Norsk");
    s.Liggende = true;
    s.Skriftstorrelse = 12;
    s.FontSize = 9;
    c.clear();
    c.setFontName(QStringLiteral("Arial"));
    Print_Seks_Puljer(s, t.messages, c, liste({3}), Na);
    // At 12 pt the margin is w("xxxx") = 4·10·12 = 480. The title goes up to 16 pt and sits at
    // 24·16 = 384.
    QCOMPARE(c.lines().mid(0, 3), (QStringList{"page 1 A4 landscape", "font Arial 16 bold", "text 480,384 \"Cup\""}));
    s.SkriftLast = true;
    c.clear();
    Print_Seks_Puljer(s, t.messages, c, liste({3}), Na);
    // With the lock the title takes FontSize 9: margin 4·10·9 = 360, height 24·9 = 216.
    QCOMPARE(c.lines().mid(0, 3), (QStringList{"page 1 A4 landscape", "font Arial 9 bold", "text 360,216 \"Cup\""}));
}

void TestVisningsutskrift::feilAvslutterDokumentet()
{
    kvtest::TempTournament t(3);
    fyllLiten(t);
    t.state.Sprak = QStringLiteral("English");
    RecordingCanvas c;
    // The canvas fails partway through the first pool. The walk returns entry 1, shows one message
    // and still ends the document.
    c.failAt(12);
    QCOMPARE(Print_Seks_Puljer(t.state, t.messages, c, liste({1, 3}), Na), 1);
    QCOMPARE(t.messages.texts(),
             QStringList{QStringLiteral("There are something wrong with the printer or print has been terminated")});
    // Besides the text, the message's title and its single Ok button are checked.
    QCOMPARE(t.messages.last().title, QStringLiteral("Kvelmora"));
    QCOMPARE(t.messages.last().buttons, MsgButtons::Ok);
    QCOMPARE(c.lines().last(), QStringLiteral("end"));

    // A pool without its PuljeData row fails the same way, in Norwegian.
    t.state.Sprak = QStringLiteral("Norsk");
    // Pool 3 keeps its SerieTabell rows but loses its PuljeData row, which gives the same failure.
    t.state.db().exec(QStringLiteral("DELETE FROM PuljeData WHERE PuljeNr=3"));
    c.clear();
    t.messages.clear();
    Print_Seks_Puljer(t.state, t.messages, c, liste({3}), Na);
    QCOMPARE(t.messages.texts(), QStringList{QStringLiteral("Det er feil med skriveren eller utskrift avbrutt")});
    QCOMPARE(c.lines().last(), QStringLiteral("end"));
}

void TestVisningsutskrift::fraVinduet()
{
    // The hidden print button prints the page on screen and leaves the shared
    // position after the pools printed.
    kvtest::Visningsoppsett o(3);
    DisplayState& d = o.t.state.display;
    // All 12 pools are marked for display, so the window's list holds entries 1 to 12.
    for (int p = 1; p <= 12; ++p)
        d.VisPuljer[std::size_t(p)] = true;
    auto c = std::make_shared<RecordingCanvas>();
    VisResultater* r = o.vinduer->visResultater();
    // The window prints onto this shared recording canvas instead of a printer.
    r->skriverflate = [c] { return c; };
    kvtest::aktiverVindu(*r);
    // After 15 s on the manual clock the window shows the page that begins at entry 7.
    o.klokke.frem(15000);
    QCOMPARE(r->sidestart(), 7);
    r->SSCommand1->click(); // the first press after an activation keeps it running
    r->SSCommand1->click();
    QVERIFY(r->C_Print->isEnabled());
    // Printing starts at the page on screen: pools 7 to 12, six headings.
    r->C_Print->click();
    QVERIFY(c->texts().contains(QStringLiteral(" 7 ")));
    QCOMPARE(c->texts().filter(QStringLiteral("PULJE : ")).size(), 6);
    // The list runs out at its last entry, 12, and that is written back as the shared position.
    QCOMPARE(d.VisningPosisjon, 12);
}

void TestVisningsutskrift::somPdf()
{
    // Without pdftoppm the PDF cannot be rendered, so the slot is skipped rather than failed.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("pdftoppm (poppler-utils) is not installed: the PDF is not rendered");
    kvtest::TempTournament t(12);
    kvtest::fyllVisningsturnering(t, 40);
    t.state.TurneringNavn = QString::fromUtf8("Vårcupen på Ørsta");
    const QString fil = t.path(QStringLiteral("seks.pdf"));
    {
        // The canvas is closed and destroyed at the end of this block, so the file is complete
        // before pdftoppm reads it.
        PdfCanvas c(fil);
        Print_Seks_Puljer(t.state, t.messages, c, liste({1, 2, 3, 4, 5, 6, 7}), Na);
        c.close();
    }
    // pdftoppm writes seks.png next to the PDF in the tournament's temporary folder.
    const QImage bilde = tilBilde(fil, t.path(QStringLiteral("seks")));
    QVERIFY(!bilde.isNull());
    // Saves the rendered page as a picture named after the print function.
    kvtest::bilde(QPixmap::fromImage(bilde), QStringLiteral("Print_Seks_Puljer"));
    // The longer tournament also prints without any message.
    QVERIFY(t.messages.shown.empty());
}

QTEST_MAIN(TestVisningsutskrift)
#include "test_visningsutskrift.moc"
