// The electronic result reports: the boxes' numbers, the blocks of pools and
// the ten-file limit, the deletion of earlier reports, every failure told, the
// pools' copy of the tournament header, the HTML and RTF documents, the window.

#include "database/database.h"
#include "referees/resultatrapport.h"
#include "referees/ui/rapportdommer.h"
#include "support/gui.h"

#include "dommerfixtur.h"

#include <QAbstractTextDocumentLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <QtTest>

using namespace kv;

namespace {

// A tournament of n pools of three teams, each with a result; pool 2 holds
// names that HTML and RTF must escape.
struct Puljer {
    // Members are set up in the order they are declared, so t is built first. s and msg are
    // references into it and stay valid as long as the fixture lives.
    kvtest::TempTournament t;
    AppState& s = t.state;
    kvtest::ScriptedMessages& msg = t.messages;
    explicit Puljer(int n) : t(n)
    {
        // The name holds <, & and braces, so the HTML and RTF escaping shows up in the title and
        // heading of every file. The date and place feed the headers that are copied to the pools.
        s.db().exec(QStringLiteral("UPDATE Versjon SET TurneringsNavn=?, TurneringsDato=?, TurneringSted=?"),
                    {QString::fromUtf8("Vårcup <Moss> & {venner}"), QStringLiteral("12. desember 2026"),
                     QStringLiteral("Moss")});
        kvtest::Bygger b(t);
        for (int p = 1; p <= n; ++p) {
            // Pool 2 gets names with &, <b>, a backslash, braces and quotes. Every other pool p
            // gets "Lag pA", "Lag pB" and "Lag pC".
            const QStringList lag = p == 2 ? QStringList{QString::fromUtf8("Ål & Ø <b>"), QStringLiteral("C:\\{x}"),
                                                         QStringLiteral("\"Tre\"")}
                                           : QStringList{QStringLiteral("Lag %1A").arg(p), QStringLiteral("Lag %1B").arg(p),
                                                         QStringLiteral("Lag %1C").arg(p)};
            b.pulje(p, {.typeSpill = "BOCCIA", .klasse = QStringLiteral("Klasse %1").arg(p)}).lag(p, lag);
            // Each pool has one match: its second team beats its third 3-1. The html test relies
            // on this to see "Lag 1B" ranked above "Lag 1A".
            b.resultat(p, lag[1], lag[2], 3, 1);
        }
        // Both report folders are made in advance, because a run whose folder is missing writes
        // nothing (see mappeManglerEnderKjoringen).
        QDir(t.dir.path()).mkdir(QStringLiteral("ResultatRapport_RTF"));
        QDir(t.dir.path()).mkdir(QStringLiteral("ResultatRapport_HTML"));
    }
    // The folder and file names come from the code under test, so the test follows its naming
    // instead of repeating it.
    QString mappe(Rapportformat f) const { return resultatrapportMappe(s, f); }
    // Lists files only, hidden ones included, sorted by name. Subfolders never appear in the list.
    QStringList filer(Rapportformat f) const
    {
        return QDir(mappe(f)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    // A file that cannot be opened reads as an empty string, so a missing report fails the text
    // checks rather than throwing.
    QString les(Rapportformat f, int k) const
    {
        QFile fil(resultatrapportFil(s, f, k));
        return fil.open(QIODevice::ReadOnly) ? QString::fromUtf8(fil.readAll()) : QString();
    }
};

// The braces of an RTF document that open and close groups (not escaped ones).
std::pair<int, int> grupper(const QString& rtf, int* minsteDybde = nullptr)
{
    // minst starts very large, so a document whose only closing brace is the last one reports that
    // large value. For example, "{\rtf1{\b x}}\n" gives 2 opened, 2 closed and a least depth of 1.
    int apne = 0, lukke = 0, dybde = 0, minst = 1 << 30;
    for (int i = 0; i < rtf.size(); ++i) {
        // A backslash swallows the next character. This keeps \{ and \} out of the count, and
        // "\\\\" eats both characters so a real brace after it is still counted.
        if (rtf[i] == u'\\') {
            ++i;
            continue;
        }
        if (rtf[i] == u'{') {
            ++apne;
            ++dybde;
        } else if (rtf[i] == u'}') {
            ++lukke;
            --dybde;
            // A brace with at most one character after it is the final one, before the trailing
            // "\n". It is left out so that the outer group closing to depth 0 does not lower
            // minst.
            if (i + 2 < rtf.size())
                minst = std::min(minst, dybde);
        }
    }
    if (minsteDybde)
        *minsteDybde = minst;
    return {apne, lukke};
}

} // namespace

// Each slot is one Qt Test case. A slot ending in _data supplies the rows for the slot of the same
// name.
class TestResultatrapport : public QObject {
    Q_OBJECT
private slots:
    void tallIBoksene_data();
    void tallIBoksene();
    void blokkerAvPuljer_data();
    void blokkerAvPuljer();
    void gamleRapporterSlettes();
    void mappeManglerEnderKjoringen();
    void gammelDatabase();
    void skrevneFilerTelles();
    void hodetKopieres();
    void html();
    void rtf();
    void vindu();
};

// Each row breaks one of the two boxes: a pool count outside 1 to 99 or not a number, or a
// per-report count that is not a positive whole number. Every row expects the same single message,
// which names only the pool count.
void TestResultatrapport::tallIBoksene_data()
{
    QTest::addColumn<QString>("puljer");
    QTest::addColumn<QString>("perRapport");
    QTest::newRow("0 pools") << "0" << "4";
    QTest::newRow("100 pools") << "100" << "4";
    QTest::newRow("no number") << "seksten" << "4";
    QTest::newRow("empty") << "" << "4";
    QTest::newRow("a fraction per report") << "16" << "3.5";
    QTest::newRow("negative per report") << "16" << "-4";
    QTest::newRow("0 per report") << "16" << "0";
}

void TestResultatrapport::tallIBoksene()
{
    QFETCH(QString, puljer);
    QFETCH(QString, perRapport);
    // One pool is enough, because the run must stop before it writes anything.
    Puljer p(1);
    // The return value is the number of files written, so 0 here.
    QCOMPARE(Lag_Elektronisk_Rapport(p.s, p.msg, Rapportformat::Html, puljer, perRapport), 0);
    QCOMPARE(p.msg.texts(), QStringList{QString::fromUtf8("Antall puljer må være et tall fra 1 til 99!")});
    QVERIFY(p.filer(Rapportformat::Html).isEmpty());
    // T_Navn still NULL shows that the header was not copied to the pools either. The check comes
    // before any database write.
    QVERIFY(p.s.db().scalar(QStringLiteral("SELECT T_Navn FROM PuljeData WHERE PuljeNr=1")).isNull());
}

void TestResultatrapport::blokkerAvPuljer_data()
{
    QTest::addColumn<QString>("puljer");
    QTest::addColumn<QString>("perRapport");
    QTest::addColumn<int>("filer");
    QTest::addColumn<int>("fra"); // the pools of the last file
    QTest::addColumn<int>("til");
    QTest::addColumn<bool>("maks");
    // Every pool of the tournament has teams: a file covers its whole block.
    QTest::newRow("16 at 4") << "16" << "4" << 4 << 13 << 16 << false;
    // With 4 pools per file, 17 pools give the blocks 1-4, 5-8, 9-12, 13-16 and 17-20. That makes
    // 5 files, and the last is headed by pools 17 through 20.
    QTest::newRow("17 at 4: the last over 17-20") << "17" << "4" << 5 << 17 << 20 << false;
    // 50 pools at 4 per file would need 13 blocks. Writing stops at the tenth, which covers 37 to
    // 40, and a limit message is added.
    QTest::newRow("50 at 4: ten files, then the limit") << "50" << "4" << 10 << 37 << 40 << true;
    QTest::newRow("4 at 16: one, over 1-16") << "4" << "16" << 1 << 1 << 16 << false;
}

void TestResultatrapport::blokkerAvPuljer()
{
    QFETCH(QString, puljer);
    QFETCH(QString, perRapport);
    QFETCH(int, filer);
    QFETCH(int, fra);
    QFETCH(int, til);
    QFETCH(bool, maks);
    // Built once and shared by all rows, so its messages are cleared for each row. The file list
    // below matches exactly only because each run deletes the earlier reports: after ten files,
    // the row "4 at 16" must leave Resultat_1.html alone.
    static Puljer p(50);
    p.msg.clear();
    QCOMPARE(Lag_Elektronisk_Rapport(p.s, p.msg, Rapportformat::Html, puljer, perRapport), filer);
    QStringList navn;
    for (int k = 1; k <= filer; ++k)
        navn << QStringLiteral("Resultat_%1.html").arg(k);
    // Sorted as strings, the same way QDir::Name lists them, so Resultat_10 comes before
    // Resultat_2.
    std::sort(navn.begin(), navn.end());
    QCOMPARE(p.filer(Rapportformat::Html), navn);
    QStringList overskrifter;
    for (int i = fra; i <= til; ++i)
        overskrifter << QStringLiteral("Pulje %1").arg(i);
    QStringList funnet;
    // Captures "Pulje N" from each h2 heading of the last file. Anything after the number in the
    // heading is ignored.
    const QRegularExpression h2(QStringLiteral("<h2>(Pulje \\d+)"));
    for (auto it = h2.globalMatch(p.les(Rapportformat::Html, filer)); it.hasNext();)
        funnet << it.next().captured(1);
    QCOMPARE(funnet, overskrifter);
    const QString mappe = p.mappe(Rapportformat::Html);
    if (maks)
        QCOMPARE(p.msg.texts(),
                 (QStringList{QString::fromUtf8("Maks 10 rapporter pr pulje er tilgjengelig, juster/øk antall puljer pr "
                                                "rapport slik at det går opp i maks 10 rapporter!"),
                              QString::fromUtf8("10 første rapportene ble lagret under katalog : ") + mappe}));
    else
        QCOMPARE(p.msg.texts(),
                 QStringList{QStringLiteral("Rapportene (%1stk) er klare, de er lagret under katalog : ").arg(filer)
                             + mappe});
    // In both cases the last message carries the Information icon.
    QCOMPARE(p.msg.last().icon, MsgIcon::Information);
}

void TestResultatrapport::gamleRapporterSlettes()
{
    Puljer p(2);
    const QString rtf = p.mappe(Rapportformat::Rtf);
    // Two files end in rtf in other letter cases and three do not. The one named just "rtf" has no
    // dot.
    for (const char* f : {"Resultat_7.RTF", "gammel.Rtf", "behold.html", "notat.txt", "rtf"}) {
        QFile fil(QDir(rtf).filePath(QString::fromLatin1(f)));
        QVERIFY(fil.open(QIODevice::WriteOnly));
    }
    // 2 pools at 1 per report gives two files. Files ending in .rtf in any case are deleted first;
    // the others stay.
    QCOMPARE(Lag_Elektronisk_Rapport(p.s, p.msg, Rapportformat::Rtf, QStringLiteral("2"), QStringLiteral("1")), 2);
    QCOMPARE(p.filer(Rapportformat::Rtf),
             (QStringList{"Resultat_1.rtf", "Resultat_2.rtf", "behold.html", "notat.txt", "rtf"}));
}

void TestResultatrapport::mappeManglerEnderKjoringen()
{
    // Whether one file or several: the folder's message alone, no "ready".
    for (const QString& perRapport : {QStringLiteral("16"), QStringLiteral("4")}) {
        // A fresh fixture on each pass, since the pass removes the RTF folder.
        Puljer p(1);
        QDir(p.mappe(Rapportformat::Rtf)).removeRecursively();
        QCOMPARE(Lag_Elektronisk_Rapport(p.s, p.msg, Rapportformat::Rtf, QStringLiteral("16"), perRapport), 0);
        QCOMPARE(p.msg.texts(), QStringList{QStringLiteral("Feil ved generering av rapport, Trolig mangler katalog ved "
                                                           "navn ")
                                            + p.mappe(Rapportformat::Rtf) + QLatin1Char('!')});
        // The failed run does not make the folder itself.
        QVERIFY(!QFileInfo::exists(p.mappe(Rapportformat::Rtf)));
    }
}

void TestResultatrapport::gammelDatabase()
{
    Puljer p(1);
    // Without T_Navn, PuljeData looks like a database from before the copied header, and the run
    // refuses before writing.
    p.s.db().exec(QStringLiteral("ALTER TABLE PuljeData DROP COLUMN T_Navn"));
    QCOMPARE(Lag_Elektronisk_Rapport(p.s, p.msg, Rapportformat::Html, QStringLiteral("4"), QStringLiteral("4")), 0);
    QCOMPARE(p.msg.texts(), QStringList{QString::fromUtf8("Denne funksjonen virker kun på nye databaser.\rDu må "
                                                          "opprette en ny turnering for å benytte denne funksjon.")});
    QVERIFY(p.filer(Rapportformat::Html).isEmpty());
}

void TestResultatrapport::skrevneFilerTelles()
{
    Puljer p(4);
    // Report 2 cannot be written: a folder stands in its place.
    QDir(p.mappe(Rapportformat::Html)).mkdir(QStringLiteral("Resultat_2.html"));
    // 4 pools at 1 per report means four attempts. The blocked one is left out of the returned
    // count.
    QCOMPARE(Lag_Elektronisk_Rapport(p.s, p.msg, Rapportformat::Html, QStringLiteral("4"), QStringLiteral("1")), 3);
    // One message for the failed file, then the ready message, which counts only the 3 files
    // actually written.
    QCOMPARE(p.msg.shown.size(), size_t(2));
    QVERIFY(p.msg.shown[0].text.startsWith(QStringLiteral("Rapporten kunne desverre ikke skrives ut, feil: ")));
    QCOMPARE(p.msg.shown[0].icon, MsgIcon::None);
    QVERIFY(p.msg.shown[1].text.startsWith(QStringLiteral("Rapportene (3stk) er klare")));
}

void TestResultatrapport::hodetKopieres()
{
    // The tournament has 3 pools but AntallPuljer says 2, so pool 3 gets no header copy.
    Puljer p(3);
    p.s.AntallPuljer = 2;
    const QString navn = QString(40, u'N');
    // A 40-character name and a 45-character date, both longer than the 30 characters the pool
    // fields keep.
    p.s.db().exec(QStringLiteral("UPDATE Versjon SET TurneringsNavn=?, TurneringsDato=?"), {navn, QString(45, u'D')});
    QCOMPARE(Lag_Elektronisk_Rapport(p.s, p.msg, Rapportformat::Html, QStringLiteral("3"), QStringLiteral("3")), 1);
    // Cut to the pools' fields; only the tournament's pools get it.
    const Row r = p.s.db().one(QStringLiteral("SELECT T_Navn, T_Dato, T_Sted FROM PuljeData WHERE PuljeNr=2"));
    QCOMPARE(r.text(u"T_Navn"), QString(30, u'N'));
    QCOMPARE(r.text(u"T_Dato"), QString(30, u'D'));
    QCOMPARE(r.text(u"T_Sted"), QStringLiteral("Moss"));
    QVERIFY(p.s.db().scalar(QStringLiteral("SELECT T_Navn FROM PuljeData WHERE PuljeNr=3")).isNull());
    // The h1 heading uses the cut copy of the name from PuljeData, followed by the place.
    QVERIFY(p.les(Rapportformat::Html, 1).contains(QStringLiteral("<h1>") + QString(30, u'N') + QStringLiteral(", Moss, ")));
}

void TestResultatrapport::html()
{
    Puljer p(17);
    p.s.AntallPuljer = 17;
    // 17 pools at 4 per file gives five files. File 1 holds pools 1 to 4, including pool 2 and its
    // names that need escaping.
    QCOMPARE(Lag_Elektronisk_Rapport(p.s, p.msg, Rapportformat::Html, QStringLiteral("17"), QStringLiteral("4")), 5);
    const QString h = p.les(Rapportformat::Html, 1);
    QVERIFY(h.startsWith(QStringLiteral("<!DOCTYPE html>")));
    QVERIFY(h.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    // Every text escaped; none gets through as markup.
    QVERIFY(h.contains(QString::fromUtf8("Ål &amp; Ø &lt;b&gt;")));
    QVERIFY(h.contains(QStringLiteral("&quot;Tre&quot;")));
    QVERIFY(h.contains(QString::fromUtf8("<title>Resultater - Vårcup &lt;Moss&gt; &amp; {venner}</title>")));
    // No raw <b> anywhere shows that pool 2's team name did not get through as a tag.
    QVERIFY(!h.contains(QStringLiteral("<b>")));
    // The standings in the grid's order: the winner of the pool's match first.
    const QString pulje1 = h.section(QStringLiteral("<h2>Pulje 1 "), 1).section(QStringLiteral("</section>"), 0, 0);
    QVERIFY(pulje1.indexOf(QStringLiteral("Lag 1B")) < pulje1.indexOf(QStringLiteral("Lag 1A")));
    // The match row shows its number, the home team, the away team and the score as "3 - 1".
    QVERIFY(pulje1.contains(QStringLiteral("<td>1</td><td>Lag 1B</td><td>Lag 1C</td><td>3 - 1</td>")));
    // Looked at: the first file as a browser-like renderer draws it.
    QTextDocument doc;
    doc.setHtml(h);
    // The width fixes the layout. The image then takes the document's laid-out size.
    doc.setTextWidth(900);
    QImage bilde(doc.size().toSize(), QImage::Format_RGB32);
    bilde.fill(Qt::white);
    QPainter maler(&bilde);
    doc.drawContents(&maler);
    maler.end();
    kvtest::bilde(QPixmap::fromImage(bilde), QStringLiteral("html_rapport_1"));
}

void TestResultatrapport::rtf()
{
    // A backslash and braces are each escaped with a backslash.
    QCOMPARE(rtfTekst(QStringLiteral("a\\b{c}d")), QStringLiteral("a\\\\b\\{c\\}d"));
    QCOMPARE(rtfTekst(QString::fromUtf8("Ål")), QStringLiteral("\\u197?l"));
    QCOMPARE(rtfTekst(QString::fromUtf8("€")), QStringLiteral("\\u8364?"));
    QCOMPARE(rtfTekst(QString::fromUtf8("\xEF\xBF\xBD")), QStringLiteral("\\u-3?"));
    // A character outside the BMP is written as its two surrogates. 0xD834 is 55348 - 65536 =
    // -10188, and 0xDD1E is 56606 - 65536 = -8930.
    QCOMPARE(rtfTekst(QString::fromUtf8("\xF0\x9D\x84\x9E")), QStringLiteral("\\u-10188?\\u-8930?"));
    // A tab becomes \tab and a newline becomes \line, each followed by a space. The control
    // character 0x01 is dropped.
    QCOMPARE(rtfTekst(QStringLiteral("a\tb\nc\x01")), QStringLiteral("a\\tab b\\line c"));

    Puljer p(3);
    QCOMPARE(Lag_Elektronisk_Rapport(p.s, p.msg, Rapportformat::Rtf, QStringLiteral("3"), QStringLiteral("3")), 1);
    QFile fil(resultatrapportFil(p.s, Rapportformat::Rtf, 1));
    QVERIFY(fil.open(QIODevice::ReadOnly));
    const QByteArray bytes = fil.readAll();
    // Plain ASCII, one outer group holding the rest, every group closed.
    QVERIFY(std::all_of(bytes.begin(), bytes.end(), [](char c) { return (unsigned char)c < 128; }));
    const QString r = QString::fromLatin1(bytes);
    QVERIFY(r.startsWith(QStringLiteral("{\\rtf1\\ansi\\ansicpg1252")));
    // The trailing "}\n" is why grupper ignores a brace within two characters of the end.
    QVERIFY(r.endsWith(QStringLiteral("}\n")));
    int minst = 0;
    const auto [apne, lukke] = grupper(r, &minst);
    QCOMPARE(apne, lukke);
    // A least depth of 1 means no group closed back to depth 0 before the final brace, so one
    // outer group holds everything.
    QVERIFY(minst >= 1);
    QVERIFY(r.contains(QStringLiteral("\\u197?l & \\u216? <b>")));
    // "C:\{x}" comes out with its backslash doubled and both braces escaped.
    QVERIFY(r.contains(QStringLiteral("C:\\\\\\{x\\}")));
    // For each of the 3 pools, the expected count is a row plus one per team (three teams), and a
    // row plus one per result (one result).
    QCOMPARE(r.count(QStringLiteral("\\row")), 3 * (1 + 3) + 3 * (1 + 1));
}

void TestResultatrapport::vindu()
{
    // The same checks run in two languages, because the window does not follow the language
    // setting.
    for (const QString& sprak : {QStringLiteral("Norsk"), QStringLiteral("English")}) {
        Puljer p(5);
        p.s.Sprak = sprak;
        // The window works on the fixture's state and messages, so its run is seen by filer and
        // msg.
        Rapport_Dommer w(p.s, p.msg);
        // Norwegian in every language, RTF, 16 and 4 to begin with.
        QCOMPARE(w.windowTitle(), QStringLiteral("Resultat Rapport"));
        QVERIFY(w.SSOption1->isChecked());
        QCOMPARE(w.Text1->text(), QStringLiteral("16"));
        QCOMPARE(w.Text2->text(), QStringLiteral("4"));
        kvtest::vis(w);
        QVERIFY(kvtest::klippetTekst(w).isEmpty());
        kvtest::bilde(w, QStringLiteral("rapport_dommer_") + sprak);
        // After the format is switched, 5 pools at 2 per report give the blocks 1-2, 3-4 and 5-6:
        // three HTML files.
        w.SSOption2->click();
        kvtest::skriv(w.Text1, QStringLiteral("5"));
        kvtest::skriv(w.Text2, QStringLiteral("2"));
        w.SSCommand1->click();
        QCOMPARE(p.filer(Rapportformat::Html),
                 (QStringList{"Resultat_1.html", "Resultat_2.html", "Resultat_3.html"}));
        // Only the chosen format is written. The RTF folder stays empty.
        QVERIFY(p.filer(Rapportformat::Rtf).isEmpty());
        QCOMPARE(p.msg.texts().size(), 1);
        QVERIFY(p.msg.last().text.startsWith(QStringLiteral("Rapportene (3stk)")));
    }
}

QTEST_MAIN(TestResultatrapport)
#include "test_resultatrapport.moc"
