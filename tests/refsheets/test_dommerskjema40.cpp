// The sheets of the class "Klasse Fri" (layout D40) on the recorder: the
// participant lists with their keys, names, blanks and font sizes; every other
// element against the D30 page; which matches the two members print, in which
// order, and what a printer fault leaves.
//
// The recorder measures 10 twips a character per point and 24 twips a line per
// point. The top offset is 600: a list line at offset 3200 stands at 3800.

#include "app/appstate.h"
#include "database/database.h"
#include "printing/pdfcanvas.h"
#include "printing/recordingcanvas.h"
#include "refsheets/dommerkort.h"
#include "refsheets/dommerskjema.h"
#include "refsheets/medlemmer.h"
#include "refsheets/oppsett.h"
#include "support/bygger.h"
#include "support/gui.h"
#include "support/opptak.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

using kv::Arkrad;
using kv::Dommerskjemavalg;
using kv::RecordingCanvas;
using Op = kv::RecordingCanvas::Operation;

namespace {

const QString LangtLag = QStringLiteral("Lag med et svært langt navn på over tretti tegn");
const QString TjuefemTegn = QStringLiteral("Abcdefghijklmnopqrstuvwxy");
const QString Bane2 = QStringLiteral("Bane O'Hara");

QStringList nummerert(const QString& forledd, int antall)
{
    QStringList ut;
    for (int i = 1; i <= antall; ++i)
        ut << forledd + QString::number(i).rightJustified(2, QLatin1Char('0'));
    return ut;
}

// Pool 1 of class "Klasse Fri": teams with 0, 1, 5, 7, 12 and 25 participants,
// and "Lange" with three names of 50 characters.
// "Fem" has an empty name third; the long team is stored with its whole name,
// the schedule keeps its first 30 characters. Pool 2 has an "En" of its own.
struct Turnering {
    kvtest::TempTournament t{2};
    QMap<QString, QStringList> deltakere;

    Turnering()
    {
        deltakere[QStringLiteral("Null")] = {};
        deltakere[QStringLiteral("En")] = {QStringLiteral("Kari")};
        deltakere[QStringLiteral("Fem")] = {QStringLiteral("Per"), QStringLiteral("Pål"), QStringLiteral(""),
                                            QStringLiteral("Åse"), QStringLiteral("Øyvind")};
        deltakere[LangtLag] = nummerert(QStringLiteral("Sju "), 7);
        deltakere[QStringLiteral("Tolv")] = QStringList{TjuefemTegn} + nummerert(QStringLiteral("Tolv "), 12).mid(1);
        deltakere[QStringLiteral("Tjuefem")] = nummerert(QStringLiteral("Deltaker med navn "), 25);
        deltakere[QStringLiteral("Lange")] =
            nummerert(QStringLiteral("Deltaker med et svært langt navn som er nummer "), 3);
        kv::Database& db = t.state.db();
        db.exec(QStringLiteral("INSERT INTO Deltakere (Pulje, Lag, Deltaker) VALUES (2, 'En', 'Annen pulje')"));
        for (auto it = deltakere.cbegin(); it != deltakere.cend(); ++it)
            for (const QString& n : it.value())
                db.exec(QStringLiteral("INSERT INTO Deltakere (Pulje, Lag, Deltaker) VALUES (1, ?, ?)"),
                        {it.key(), n});

        // Five placed matches on two courts over two days, and three return
        // matches already in the print list.
        t.state.schedule.AntallKamper = 5;
        t.state.schedule.OppsettLaget = true;
        const QString b1 = QStringLiteral("Bane 1");
        kvtest::Bygger(t)
            .flereBaner(1, {{.nr = 1, .hLag = "Null", .bLag = "En", .tid = "1000", .bane = 2, .baneNavn = Bane2},
                            {.nr = 2, .hLag = "Fem", .bLag = "Tolv", .tid = "1000", .bane = 1, .baneNavn = b1},
                            {.nr = 3, .hLag = "Tjuefem", .bLag = "Null", .tid = "0930", .bane = 2, .baneNavn = Bane2,
                             .dag = 2},
                            {.nr = 4, .hLag = "En", .bLag = "Fem", .tid = "1030", .bane = 1, .baneNavn = b1},
                            {.nr = 5, .hLag = "Tolv", .bLag = "Tjuefem", .tid = "0900", .bane = 2, .baneNavn = Bane2}})
            .kampoppsett1(1, {{.nr = 6, .hLag = "En", .bLag = "Null", .tid = "1100", .bane = 2, .baneNavn = Bane2},
                              {.nr = 7, .hLag = "Fem", .bLag = "Tolv", .tid = "1100", .bane = 1, .baneNavn = b1},
                              {.nr = 8, .hLag = "Tolv", .bLag = "Fem", .tid = "1050", .bane = 1, .baneNavn = b1}});
    }
};

Dommerskjemavalg valg(const QString& sprak = QStringLiteral("Norsk"))
{
    Dommerskjemavalg v;
    v.Sprak = sprak;
    v.Pulje = 1;
    v.TypeSpill = QStringLiteral("BOCCIA");
    v.AktivTypeSpill = QStringLiteral("BOCCIA");
    v.Klasse = QStringLiteral("Klasse Fri");
    v.TurneringNavn = QStringLiteral("Vårcupen");
    v.TurneringDato = QStringLiteral("12.12.2026");
    v.TurneringSted = QStringLiteral("Bodø");
    v.AntallBaner = 2;
    v.Banenavn1 = QStringLiteral("Bane 1");
    v.Hjemmefarge = QStringLiteral("Rødt");
    v.Bortefarge = QStringLiteral("Blått");
    return v;
}

Arkrad rad(const QString& hjemme, const QString& borte)
{
    Arkrad r;
    r.KampNr = 3;
    r.Dag = 1;
    r.KampTid = QStringLiteral("1000");
    r.HLag = hjemme;
    r.BLag = borte;
    r.BaneNavn = QStringLiteral("Bane 1");
    return r;
}

QStringList side(kv::Database& db, const Dommerskjemavalg& v, const kv::Arkoppsett& o, const Arkrad& r)
{
    RecordingCanvas c;
    kv::skrivDommerskjema(c, db, v, o, {r});
    return c.lines();
}

// The recorded lines between the away colour label and the first grid box:
// the two participant lists.
QStringList lister(const QStringList& linjer)
{
    const qsizetype fra = linjer.indexOf(QRegularExpression(QStringLiteral("^text 7700,3450 .*")));
    const qsizetype til = linjer.indexOf(QRegularExpression(QStringLiteral("^box 1300,5350 .*")));
    return fra < 0 || til < 0 ? QStringList{QStringLiteral("lists not found")} : linjer.mid(fra + 1, til - fra - 1);
}

QString prikker(const char* nokkel, int antall)
{
    return QString::fromUtf8(nokkel) + QString(antall, QLatin1Char('.'));
}

struct Listelinje {
    int x, y;
    const char* nokkel;
    int prikker;
    int kant = 0;  // where the column ends: a Norwegian name line ends there at the latest
};

// The lists as the layout gives them: page positions and dots of the blanks.
// The left columns end 100 twips before the right column's two-digit keys,
// the right columns at the right edges of the team boxes.
const Listelinje NorskHjemme[] = {
    {1250, 3800, "1: ", 25, 3400},  {1250, 4050, "2: ", 25, 3400},  {1250, 4300, "3: ", 23, 3400},
    {1250, 4550, "4: ", 21, 3400},  {1250, 4800, "5: ", 20, 3400},  {1250, 5050, "6: ", 18, 3400},
    {3600, 3800, "7: ", 18, 5650},  {3600, 4050, "8: ", 20, 5650},  {3600, 4300, "9: ", 20, 5650},
    {3500, 4550, "10: ", 18, 5650}, {3500, 4800, "11: ", 16, 5650}, {3500, 5050, "12: ", 16, 5650}};
const Listelinje NorskBorte[] = {
    {6000, 3800, "1: ", 15, 8050},   {6000, 4050, "2: ", 15, 8050},   {6000, 4300, "3: ", 15, 8050},
    {6000, 4550, "4: ", 15, 8050},   {6000, 4800, "5: ", 15, 8050},   {6000, 5050, "6: ", 15, 8050},
    {8250, 3800, "7: ", 15, 10400},  {8250, 4050, "8: ", 15, 10400},  {8250, 4300, "9: ", 15, 10400},
    {8150, 4550, "10: ", 15, 10400}, {8150, 4800, "11: ", 15, 10400}, {8150, 5050, "12: ", 15, 10400}};
const Listelinje EngelskHjemme[] = {{1250, 3900, "Player 1: ", 16}, {1250, 4250, "Player 2: ", 13},
                                    {1250, 4600, "Player 3: ", 11}};
const Listelinje EngelskBorte[] = {{6050, 3900, "Player 1: ", 43}, {6050, 4250, "Player 2: ", 43},
                                   {6050, 4600, "Player 3: ", 43}};

// A name line holds the key and as many characters of the name as fit in the
// column: 100 twips a character at 10 points.
template <size_t N>
void liste(QStringList& ut, const Listelinje (&linjer)[N], const QStringList& navn, int tegn)
{
    for (size_t i = 0; i < N; ++i) {
        const Listelinje& l = linjer[i];
        QString tekst = static_cast<qsizetype>(i) < navn.size()
                            ? QString::fromUtf8(l.nokkel) + navn[static_cast<qsizetype>(i)].left(tegn)
                            : prikker(l.nokkel, l.prikker);
        if (l.kant > 0 && static_cast<qsizetype>(i) < navn.size())
            tekst.truncate((l.kant - l.x) / 100);
        ut << QStringLiteral("text %1,%2 \"%3\"").arg(l.x).arg(l.y).arg(tekst);
    }
}

// The page of a match as a list of texts with the font size each is printed
// in, by where it stands.
int storrelseVed(double x, double y, bool norsk)
{
    if (y == 800)
        return x == 10350 ? 7 : 15;
    if (y < 3800)
        return 11;  // heading and team boxes
    if (y <= 5050)
        return !norsk && x == 6050 ? 12 : 10;  // the lists; the English away list keeps 12
    return 12;      // grid headings, footer, free text
}

// For each page, the text printed after the match label; "end" where a
// document ends.
QStringList kampnumre(const RecordingCanvas& c)
{
    QStringList ut;
    const auto& ops = c.operations();
    for (size_t i = 0; i < ops.size(); ++i) {
        if (ops[i].kind == Op::Kind::End)
            ut << QStringLiteral("end");
        else if (ops[i].kind == Op::Kind::Text && ops[i].x1 == 7850 && i + 1 < ops.size())
            ut << ops[i + 1].text;
    }
    return ut;
}

} // namespace

class TestDommerskjema40 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { m_f = std::make_unique<Turnering>(); }

    void deltakerlister_data();
    void deltakerlister();
    void somD30_data();
    void somD30();
    void skriftstorrelser();
    void tekstHolderSegPaArket_data();
    void tekstHolderSegPaArket();
    void utvalg_data();
    void utvalg();
    void dommerkortknappen();
    void skriverfeilPaSide2();
    void somPdf();

private:
    std::unique_ptr<Turnering> m_f;
};

void TestDommerskjema40::deltakerlister_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<QString>("hjemme");  // as the match row holds it
    QTest::addColumn<QString>("borte");
    QTest::addColumn<QString>("hjemmeLag");  // whose participants are listed
    QTest::addColumn<QString>("borteLag");
    const QString n = QStringLiteral("Norsk");
    const QString e = QStringLiteral("English");
    const QString lang30 = LangtLag.left(30) + QStringLiteral("  ");
    QTest::newRow("Norsk, none and none") << n << "Null" << "Null" << "Null" << "Null";
    QTest::newRow("Norsk, 1 (trailing blanks in the row) and 5 with an empty name")
        << n << "En   " << "Fem" << "En" << "Fem";
    QTest::newRow("Norsk, 7 (name cut to 30 in the schedule) and 12 with a 25-character name")
        << n << lang30 << "Tolv" << LangtLag << "Tolv";
    QTest::newRow("Norsk, 25 and 7: rows beyond 12 are left out") << n << "Tjuefem" << lang30 << "Tjuefem" << LangtLag;
    QTest::newRow("Norsk, 5 and 25") << n << "Fem" << "Tjuefem" << "Fem" << "Tjuefem";
    QTest::newRow("English, none and none") << e << "Null" << "Null" << "Null" << "Null";
    QTest::newRow("English, 1 and 5: three lines at most") << e << "En" << "Fem" << "En" << "Fem";
    QTest::newRow("Dansk, 12 (25 characters printed whole) and 1") << "Dansk" << "Tolv" << "En" << "Tolv" << "En";
    QTest::newRow("Chinese with its blank, 25 and 7") << "Chinese " << "Tjuefem" << lang30 << "Tjuefem" << LangtLag;
    QTest::newRow("norsk in small letters is English") << "norsk" << "Fem" << "Null" << "Fem" << "Null";
}

void TestDommerskjema40::deltakerlister()
{
    QFETCH(QString, sprak);
    QFETCH(QString, hjemme);
    QFETCH(QString, borte);
    QFETCH(QString, hjemmeLag);
    QFETCH(QString, borteLag);
    const Dommerskjemavalg v = valg(sprak);
    const QStringList& h = m_f->deltakere[hjemmeLag];
    const QStringList& b = m_f->deltakere[borteLag];

    QStringList forventet{QStringLiteral("font Arial 10")};
    if (sprak == QLatin1String("Norsk")) {
        liste(forventet, NorskHjemme, h, 20);
        liste(forventet, NorskBorte, b, 20);
    } else {
        liste(forventet, EngelskHjemme, h, -1);
        forventet << QStringLiteral("font Arial 12");
        liste(forventet, EngelskBorte, b, -1);
    }
    KV_COMPARE_LINES(lister(side(m_f->t.state.db(), v, kv::oppsettD40(), rad(hjemme, borte))), forventet);
}

// Everything but the lists and the font sizes stands where D30 puts it, with
// D30's texts.
void TestDommerskjema40::somD30_data()
{
    QTest::addColumn<std::function<void(Dommerskjemavalg&, Arkrad&)>>("endring");
    using F = std::function<void(Dommerskjemavalg&, Arkrad&)>;
    QTest::newRow("4 ends, no extra ends") << F([](Dommerskjemavalg&, Arkrad&) {});
    QTest::newRow("6 ends with extra ends") << F([](Dommerskjemavalg& v, Arkrad&) {
        v.OmgangerBoccia = 6;
        v.UtenEkstraOmganger = false;
    });
    QTest::newRow("curling 4 ends with extra ends, free text") << F([](Dommerskjemavalg& v, Arkrad&) {
        v.AktivTypeSpill = v.TypeSpill = QStringLiteral("CURLING");
        v.OmgangerBoccia = 6;
        v.UtenEkstraOmganger = false;
        v.FriTekstPaArk = true;
        v.FriTekst = QStringLiteral("Første linje\nandre linje ") + QString(50, QLatin1Char('x'));
    });
    QTest::newRow("blank sheet") << F([](Dommerskjemavalg& v, Arkrad&) { v.Tomt = true; });
    QTest::newRow("return mark, day 2") << F([](Dommerskjemavalg&, Arkrad& r) {
        r.returmerke = true;
        r.Dag = 2;
    });
    QTest::newRow("no day") << F([](Dommerskjemavalg&, Arkrad& r) { r.Dag.reset(); });
    QTest::newRow("without times") << F([](Dommerskjemavalg& v, Arkrad&) { v.UtenTid = true; });
    QTest::newRow("English, day 2, 6 ends") << F([](Dommerskjemavalg& v, Arkrad& r) {
        v.Sprak = QStringLiteral("English");
        v.OmgangerBoccia = 6;
        r.Dag = 2;
    });
    QTest::newRow("Dansk, return mark, extra ends") << F([](Dommerskjemavalg& v, Arkrad& r) {
        v.Sprak = QStringLiteral("Dansk");
        v.UtenEkstraOmganger = false;
        r.returmerke = true;
    });
}

void TestDommerskjema40::somD30()
{
    QFETCH(std::function<void(Dommerskjemavalg&, Arkrad&)>, endring);
    Dommerskjemavalg v = valg();
    Arkrad r = rad(QStringLiteral("Tolv"), QStringLiteral("Fem"));
    endring(v, r);
    // Font lines and the participant lines (page Y 3800 to 5050) apart; the
    // free text stands two text lines below the times line, whose height
    // follows the font size.
    const auto utenLister = [](const QStringList& linjer) {
        static const QRegularExpression tekst(QStringLiteral("^text (\\d+),(\\d+) "));
        QStringList ut;
        for (QString l : linjer) {
            const auto m = tekst.match(l);
            const int y = m.hasMatch() ? m.captured(2).toInt() : 0;
            if (l.startsWith(QLatin1String("font ")) || (y >= 3800 && y <= 5050))
                continue;
            if (y > 14900)
                l.replace(m.capturedStart(2), m.capturedLength(2), QStringLiteral("<two lines below>"));
            ut << l.replace(QLatin1String("\"D30\""), QLatin1String("\"D40\""));
        }
        return ut;
    };
    kv::Database& db = m_f->t.state.db();
    const QStringList d40 = side(db, v, kv::oppsettD40(), r);
    QVERIFY(d40.contains(QStringLiteral("text 10350,800 \"D40\"")));
    KV_COMPARE_LINES(utenLister(d40), utenLister(side(db, v, kv::oppsettD30(), r)));
}

void TestDommerskjema40::skriftstorrelser()
{
    for (const QString& sprak : {QStringLiteral("Norsk"), QStringLiteral("English")}) {
        Dommerskjemavalg v = valg(sprak);
        v.UtenEkstraOmganger = false;
        v.FriTekstPaArk = true;
        v.FriTekst = QStringLiteral("Fri tekst");
        RecordingCanvas c;
        kv::skrivDommerskjema(c, m_f->t.state.db(), v, kv::oppsettD40(),
                              {rad(QStringLiteral("Tjuefem"), QStringLiteral("Tolv"))});
        int tekster = 0;
        for (const Op& op : c.operations()) {
            if (op.kind != Op::Kind::Text)
                continue;
            ++tekster;
            const int forventet = storrelseVed(op.x1, op.y1, sprak == QLatin1String("Norsk"));
            QVERIFY2(op.font.size == forventet, qPrintable(QStringLiteral("%1 \"%2\" at %3,%4: %5 points")
                                                               .arg(sprak, op.text)
                                                               .arg(op.x1)
                                                               .arg(op.y1)
                                                               .arg(op.font.size)));
        }
        // The free text two lines of 12 points below the times line.
        QCOMPARE(c.texts().last(), QStringLiteral("Fri tekst"));
        QCOMPARE(c.operations()[c.operations().size() - 2].y1, 14900.0 + 2 * 12 * 24);
        QCOMPARE(tekster, sprak == QLatin1String("Norsk") ? 74 : 56);  // every text of the page was checked
        if (sprak == QLatin1String("English")) {
            for (const QString& t : {QStringLiteral("Match No. : "), QStringLiteral("Match time :  "),
                                     QStringLiteral("Referee Signature.: ") + QString(28, QLatin1Char('.'))})
                QVERIFY2(c.texts().contains(t), qPrintable(t));
        }
    }
}

// Long names stay in their list's column and the free text inside the frame.
void TestDommerskjema40::tekstHolderSegPaArket_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<QString>("oppsett");
    QTest::addColumn<QString>("lag");
    QTest::addColumn<QString>("fritekst");
    const QString w90(90, QLatin1Char('W'));
    QTest::newRow("D40 Norsk: twelve 20-character names a side, 90 capitals")
        << "Norsk" << "D40" << "Tjuefem" << w90;
    QTest::newRow("D40 Norsk: a 25-character name, 100 characters over two lines")
        << "Norsk" << "D40" << "Tolv" << QStringLiteral("Første linje\n") + QString(100, QLatin1Char('m'));
    QTest::newRow("D40 English: 50-character names, 90 capitals") << "English" << "D40" << "Lange" << w90;
    QTest::newRow("D30 Norsk: 50-character names") << "Norsk" << "D30" << "Lange" << w90;
    QTest::newRow("D30 English: 50-character names") << "English" << "D30" << "Lange" << w90;
}

// In the heading and the lists every text ends before the next text on its
// line begins and inside the frame; a list name ends before the divider between
// the halves. Long class, court and tournament names stay in the heading box.
void TestDommerskjema40::tekstHolderSegPaArket()
{
    QFETCH(QString, sprak);
    QFETCH(QString, oppsett);
    QFETCH(QString, lag);
    QFETCH(QString, fritekst);
    Dommerskjemavalg v = valg(sprak);
    v.FriTekstPaArk = true;
    v.FriTekst = fritekst;
    v.Klasse = QStringLiteral("Klasse for spillere med svært lange navn og mer");
    v.TurneringNavn = QStringLiteral("Vårcupen for klubbene i hele Nord-Norge og Svalbard");
    v.TurneringSted = QStringLiteral("Bodø Spektrum");
    Arkrad r = rad(lag, lag);
    r.BaneNavn = QStringLiteral("Bane i den store hallen");
    RecordingCanvas c;
    kv::skrivDommerskjema(c, m_f->t.state.db(), v, oppsett == QLatin1String("D30") ? kv::oppsettD30() : kv::oppsettD40(),
                          {r});
    const auto slutt = [](const Op& op) {
        return op.x1 + op.text.size() * RecordingCanvas::CharWidthPerPoint * op.font.size;
    };
    const auto hvor = [&](const Op& op) {
        return QStringLiteral("\"%1\" at %2,%3 ends at %4").arg(op.text).arg(op.x1).arg(op.y1).arg(slutt(op));
    };
    std::map<double, std::vector<Op>> linjer;
    for (const Op& op : c.operations())
        if (op.kind == Op::Kind::Text && !op.text.isEmpty())
            linjer[op.y1].push_back(op);
    // The heading, the team boxes and the lists: the lines that print names.
    for (auto& [y, tekster] : linjer) {
        if (y <= 800 || y > 5050)
            continue;
        std::stable_sort(tekster.begin(), tekster.end(), [](const Op& a, const Op& b) { return a.x1 < b.x1; });
        for (size_t i = 0; i < tekster.size(); ++i) {
            const Op& op = tekster[i];
            if (op.text.endsWith(QLatin1String(".."))) // a blank line's dots, as the layout gives them
                continue;
            QVERIFY2(slutt(op) <= 10500 + 0.5, qPrintable(hvor(op)));
            if (i + 1 < tekster.size())
                QVERIFY2(slutt(op) <= tekster[i + 1].x1 + 0.5, qPrintable(hvor(op)));
            if (y >= 3800 && y <= 5050 && op.x1 < 5730)
                QVERIFY2(slutt(op) <= 5730, qPrintable(hvor(op)));
        }
    }
    // Where each Norwegian list column of D40 begins and where the next thing
    // stands: the right column's keys, the divider between the halves, the frame.
    const std::map<double, double> kolonnen{{1250, 3500}, {3600, 5730}, {3500, 5730},
                                            {6000, 8150}, {8250, 10500}, {8150, 10500}};
    int navnelinjer = 0;
    const bool norskD40 = sprak == QLatin1String("Norsk") && oppsett == QLatin1String("D40");
    for (const Op& op : c.operations()) {
        if (op.kind != Op::Kind::Text)
            continue;
        if (norskD40 && op.y1 >= 3800 && op.y1 <= 5050 && !op.text.endsWith(QLatin1Char('.'))) {
            ++navnelinjer;
            QVERIFY2(slutt(op) <= kolonnen.at(op.x1), qPrintable(hvor(op)));
        }
    }
    if (norskD40)
        QCOMPARE(navnelinjer, 24);
    const Op& fri = c.operations()[c.operations().size() - 2];
    QVERIFY2(slutt(fri) <= 10500, qPrintable(fri.text));
    // As much of the text as the frame holds: on D40 77 characters of 120 twips from 1200.
    const int tegn = int((10500 - fri.x1) / (RecordingCanvas::CharWidthPerPoint * fri.font.size));
    if (oppsett == QLatin1String("D40"))
        QCOMPARE(tegn, 77);
    QCOMPARE(fri.text, fritekst.replace(QLatin1Char('\n'), QLatin1Char(' ')).left(tegn));
}

void TestDommerskjema40::utvalg_data()
{
    QTest::addColumn<bool>("alleBaner");
    QTest::addColumn<int>("fra");
    QTest::addColumn<int>("til");
    QTest::addColumn<int>("opsjon");
    QTest::addColumn<bool>("sorterPaBane");
    QTest::addColumn<QStringList>("forventet");
    const QString e = QStringLiteral("end");
    // Day 1: 0900, then 1000 on court 1 before court 2 (stored the other way
    // round), then 1030; day 2 last.
    QTest::newRow("all courts by day and time") << true << 1 << 5 << 0 << false
                                                << QStringList{" 5 ", " 2 ", " 1 ", " 4 ", " 3 ", e};
    QTest::newRow("all courts with \"Bane nr.\" chosen: still by day and time")
        << true << 1 << 5 << 0 << true << QStringList{" 5 ", " 2 ", " 1 ", " 4 ", " 3 ", e};
    QTest::newRow("a range") << true << 2 << 4 << 0 << false << QStringList{" 2 ", " 4 ", " 3 ", e};
    QTest::newRow("first greater than last: no page") << true << 4 << 2 << 0 << false << QStringList{};
    QTest::newRow("all courts, return pass: the stored return matches marked")
        << true << 6 << 10 << 1 << true << QStringList{"8 Retur", "7 Retur", "6 Retur", e};
    QTest::newRow("one court with an apostrophe, in the order stored; the range plays no part")
        << false << 4 << 2 << 0 << false << QStringList{" 1 ", " 3 ", " 5 ", e};
    QTest::newRow("one court, return pass: the same rows with the mark")
        << false << 1 << 1 << 1 << false << QStringList{"1 Retur", "3 Retur", "5 Retur", e};
}

void TestDommerskjema40::utvalg()
{
    QFETCH(bool, alleBaner);
    QFETCH(int, fra);
    QFETCH(int, til);
    QFETCH(int, opsjon);
    QFETCH(bool, sorterPaBane);
    QFETCH(QStringList, forventet);
    Dommerskjemavalg v = valg();
    v.SorterPaBane = sorterPaBane;
    v.ValgtBane = alleBaner ? QString() : Bane2;
    RecordingCanvas c;
    kv::Arkjobb j{m_f->t.state, c, v};
    if (alleBaner)
        kv::Dommerskjema40(j, fra, til, opsjon);
    else
        kv::Dommerskjema40_Banevalg(j, fra, til, opsjon);
    QCOMPARE(kampnumre(c), forventet);
    // One page a match, each with its own layout code.
    const auto sider = std::count_if(c.operations().begin(), c.operations().end(),
                                     [](const Op& op) { return op.kind == Op::Kind::Page; });
    QCOMPARE(sider, std::max<qsizetype>(0, forventet.size() - 1));
    QCOMPARE(c.texts().count(QStringLiteral("D40")), sider);
}

// The print command picks the free-class members for "Klasse Fri" with names
// and calls them for both passes.
void TestDommerskjema40::dommerkortknappen()
{
    kv::Dommerkortvalg k;
    k.KampoppsettMulig = true;
    k.AntallKamper = 5;
    k.deltakernavn = true;
    k.Klasse = QStringLiteral("Klasse Fri");
    k.normalPlussRetur = true;
    k.HScroll1 = 1;
    k.HScroll2 = 5;
    const QString e = QStringLiteral("end");
    for (const bool alle : {true, false}) {
        k.alleBaner = alle;
        Dommerskjemavalg v = valg();
        v.ValgtBane = alle ? QString() : Bane2;
        RecordingCanvas c;
        m_f->t.messages.clear();
        kv::C_Skriv_Dommerkort_Click(m_f->t.state, m_f->t.messages, c, k, v);
        QCOMPARE(m_f->t.messages.texts(), QStringList());
        QCOMPARE(kampnumre(c), alle ? QStringList({" 5 ", " 2 ", " 1 ", " 4 ", " 3 ", e, "8 Retur", "7 Retur", "6 Retur", e})
                                    : QStringList({" 1 ", " 3 ", " 5 ", e, "1 Retur", "3 Retur", "5 Retur", e}));
    }
}

// A fault on page 2 ends the job with page 1 complete; the command reports it
// and goes on with the return pass.
void TestDommerskjema40::skriverfeilPaSide2()
{
    kv::Dommerkortvalg k;
    k.KampoppsettMulig = true;
    k.AntallKamper = 5;
    k.deltakernavn = true;
    k.Klasse = QStringLiteral("Klasse Fri");
    k.alleBaner = false;
    k.normalPlussRetur = true;
    Dommerskjemavalg v = valg();
    v.ValgtBane = Bane2;

    RecordingCanvas hel;
    kv::C_Skriv_Dommerkort_Click(m_f->t.state, m_f->t.messages, hel, k, v);
    const auto& ops = hel.operations();
    const auto side2 = std::find_if(ops.begin(), ops.end(),
                                    [](const Op& op) { return op.kind == Op::Kind::Page && op.page == 2; });
    QVERIFY(side2 != ops.end());
    const QStringList alle = hel.lines();
    const qsizetype side2Linje = alle.indexOf(QStringLiteral("page 2 A4 portrait"));

    RecordingCanvas c;
    c.failAt(static_cast<int>(side2 - ops.begin()) + 30);  // in page 2's participant lists
    m_f->t.messages.clear();
    kv::C_Skriv_Dommerkort_Click(m_f->t.state, m_f->t.messages, c, k, v);
    const QStringList linjer = c.lines();
    KV_COMPARE_LINES(linjer.mid(0, side2Linje), alle.mid(0, side2Linje));
    QCOMPARE(m_f->t.messages.texts(), QStringList{QStringLiteral("Feil med utskriften ")});
    QCOMPARE(m_f->t.messages.last().icon, kv::MsgIcon::Warning);
    QCOMPARE(kampnumre(c), (QStringList{" 1 ", " 3 ", "end", "1 Retur", "3 Retur", "5 Retur", "end"}));
    // Page 2 stops at the fault: no footer on it.
    const qsizetype slutt = linjer.indexOf(QStringLiteral("end"));
    QVERIFY(!linjer.mid(side2Linje, slutt - side2Linje).join(QLatin1Char('\n')).contains(QStringLiteral("Kampslutt")));
}

// A Norwegian and an English page as PDF, turned into PNG to be looked at.
void TestDommerskjema40::somPdf()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("pdftoppm (poppler-utils) is not installed: the PDF is not rendered");
    const std::pair<QString, Arkrad> sider[] = {
        {QStringLiteral("Norsk"), rad(QStringLiteral("Tjuefem"), QStringLiteral("Tjuefem"))},
        {QStringLiteral("English"), rad(QStringLiteral("Lange"), QStringLiteral("Lange"))},
    };
    for (auto [sprak, r] : sider) {
        Dommerskjemavalg v = valg(sprak);
        if (sprak == QLatin1String("English")) {
            // 50-character names on both sides, long class and court names.
            v.Klasse = QStringLiteral("Klasse for spillere med svært lange navn og mer");
            r.BaneNavn = QStringLiteral("Bane i den store hallen");
        }
        v.UtenEkstraOmganger = false;
        v.FriTekstPaArk = true;
        // The Norwegian page with 20-character names on both sides and a free
        // text of wide capitals longer than the frame.
        v.FriTekst = sprak == QLatin1String("Norsk") ? QString(90, QLatin1Char('W')) : QStringLiteral("Lykke til!");
        const QString pdf = m_f->t.path(QStringLiteral("d40_%1.pdf").arg(sprak));
        {
            kv::PdfCanvas c(pdf);
            c.setFontSize(12);
            kv::skrivDommerskjema(c, m_f->t.state.db(), v, kv::oppsettD40(), {r});
            c.close();
            QCOMPARE(c.pagesWritten(), 1);
        }
        QProcess p;
        const QString png = m_f->t.path(QStringLiteral("d40_%1").arg(sprak));
        p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                                             QStringLiteral("-singlefile"), pdf, png});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        const QImage bilde(png + QStringLiteral(".png"));
        QVERIFY(!bilde.isNull());
        kvtest::bilde(QPixmap::fromImage(bilde), QStringLiteral("d40_") + sprak);
    }
}

QTEST_MAIN(TestDommerskjema40)
#include "test_dommerskjema40.moc"
