// The pool field of the display administration window and of the pool-choice
// window: what a typed selection marks, what the field shows afterwards and
// which messages come, in order. The tournament has 12 pools unless a row says
// otherwise; every pool 1..14 has standings rows except those named.

#include "display/puljevalg.h"

#include "database/database.h"

#include <QTest>

using namespace kv;

namespace {

using Puljer = QList<int>;

enum class Vindu { Admin, VisTabell };

// Expected message texts. The rows pair them with languages, and several languages share one text:
// English, for example, serves Chinese, and some Danish, Swedish and Finnish cases.
const QString A_no = QStringLiteral("Ugyldig format på pulje valg - Automatisk valg foretatt!");
const QString A_en = QStringLiteral("Invalid format for the selected group - Automatic selection done!");
const QString Igjen_no = QStringLiteral("Ugyldig format på pulje valg - Prøv igjen!");
const QString PaNytt_no = QStringLiteral("Ugyldig format på pulje valg - Prøv på nytt!");
const QString Again_en = QStringLiteral("Invalid format for the selected group - Try again!");
const QString Tomt_no = QStringLiteral("Puljeområdet er tomt - ingen pulje vises!");
const QString Tomt_da = QStringLiteral("Puljeområdet er tomt - ingen puljer vises!");
const QString Tomt_en = QStringLiteral("The range of groups is empty - no group is shown!");
const QString Tomt_sv = QStringLiteral("Gruppområdet är tomt - ingen grupp visas!");
const QString Tomt_fi = QStringLiteral("Ryhmäalue on tyhjä - yhtään ryhmää ei näytetä!");

QString b_no(int n)
{
    return QStringLiteral("Høyeste pulje kan ikke være større enn antall puljer (%1)").arg(n);
}
QString b_en(int n)
{
    return QStringLiteral("The highest selected group can not be higher than number of groups (%1)").arg(n);
}

// Inclusive range from fra to til, empty when fra is greater than til.
Puljer fraTil(int fra, int til)
{
    Puljer p;
    for (int i = fra; i <= til; ++i)
        p.append(i);
    return p;
}

// Reads flags 0 to 50 in order, so pool 0 would show up if it were marked.
Puljer valgte(const PuljeFlagg& f)
{
    Puljer p;
    for (int i = 0; i <= 50; ++i)
        if (f[std::size_t(i)])
            p.append(i);
    return p;
}

} // namespace

class TestPuljevalg : public QObject {
    Q_OBJECT
private slots:
    void evaluering_data();
    void evaluering();
    void tall_data();
    void tall();
    void listeOgOmradeHolderFraOgTil();
};

void TestPuljevalg::evaluering_data()
{
    // Columns: the window, the language, the tournament's pool count, the pools with no standings
    // rows, whether the row check throws, the typed text, the pools expected marked, the text the
    // field shows afterwards, and the messages in order.
    QTest::addColumn<Vindu>("vindu");
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<int>("antall");
    QTest::addColumn<Puljer>("utenRader");
    QTest::addColumn<bool>("dbFeil");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<Puljer>("merket");
    QTest::addColumn<QString>("felt");
    QTest::addColumn<QStringList>("meldinger");

    const Vindu ad = Vindu::Admin, vt = Vindu::VisTabell;
    const QString no = QStringLiteral("Norsk");
    const QString en = QStringLiteral("English");

    // The administration window: a range is marked as typed, then cut.
    QTest::newRow("admin 3-7") << ad << no << 12 << Puljer{} << false << "3-7" << fraTil(3, 7) << "3-7"
                               << QStringList{};
    QTest::newRow("admin 1-12") << ad << no << 12 << Puljer{} << false << "1-12" << fraTil(1, 12) << "1-12"
                                << QStringList{};
    QTest::newRow("admin 5-3 marks none")
        << ad << no << 12 << Puljer{} << false << "5-3" << Puljer{} << "5-3" << QStringList{Tomt_no};
    QTest::newRow("admin 0-0 marks none")
        << ad << no << 12 << Puljer{} << false << "0-0" << Puljer{} << "0-0" << QStringList{Tomt_no};
    // Pool 0 has no standings rows, so only 1 and 2 are marked. Any pool without rows is skipped
    // in a well-formed range.
    QTest::newRow("admin 0-2 marks pools")
        << ad << no << 12 << Puljer{} << false << "0-2" << Puljer{1, 2} << "0-2" << QStringList{};
    // The top is cut to 12 with the cut message. The cut range 20-12 is then empty, which brings
    // the empty-range message.
    QTest::newRow("admin 20-30 cut and empty") << ad << no << 12 << Puljer{} << false << "20-30" << Puljer{}
                                               << "20-12" << QStringList{b_no(12), Tomt_no};
    QTest::newRow("admin 5-2 Dansk") << ad << "Dansk" << 12 << Puljer{} << false << "5-2" << Puljer{} << "5-2"
                                     << QStringList{Tomt_da};
    QTest::newRow("admin 5-2 English") << ad << en << 12 << Puljer{} << false << "5-2" << Puljer{} << "5-2"
                                       << QStringList{Tomt_en};
    QTest::newRow("admin 5-2 Svensk") << ad << "Svensk" << 12 << Puljer{} << false << "5-2" << Puljer{} << "5-2"
                                      << QStringList{Tomt_sv};
    QTest::newRow("admin 5-2 Finnish") << ad << "Finnish" << 12 << Puljer{} << false << "5-2" << Puljer{}
                                       << "5-2" << QStringList{Tomt_fi};
    QTest::newRow("admin 5-2 Chinese") << ad << "Chinese " << 12 << Puljer{} << false << "5-2" << Puljer{}
                                       << "5-2" << QStringList{Tomt_en};
    // The admin window marks the typed range before it cuts it. Pools 3 to 20 with rows, which are
    // 3 to 14, are marked, while the field shows only 3-12.
    QTest::newRow("admin 3-20 cut to 12")
        << ad << no << 12 << Puljer{} << false << "3-20" << fraTil(3, 14) << "3-12" << QStringList{b_no(12)};
    QTest::newRow("admin list ignores the pool count") << ad << no << 12 << Puljer{} << false << "11,13,14,20,23"
                                                       << Puljer{11, 13, 14} << "11,13,14,20,23" << QStringList{};
    QTest::newRow("admin list with a blank")
        << ad << no << 12 << Puljer{} << false << "11, 13" << Puljer{11, 13} << "11, 13" << QStringList{};
    QTest::newRow("admin range skips pools without rows")
        << ad << no << 12 << Puljer{4, 6} << false << "3-7" << Puljer{3, 5, 7} << "3-7" << QStringList{};
    // Malformed text, such as a single number, mixed forms, a number past 16 bits or a fraction,
    // falls back to 1 to 12 with pool 5 skipped for lack of rows.
    for (const char* t : {"7", "1-3,5", "1-2-3", "-4", "3-", "abc", "", "70000-3", "1.5-3"})
        QTest::newRow(qPrintable(QStringLiteral("admin automatic \"%1\"").arg(QLatin1String(t))))
            << ad << no << 12 << Puljer{5} << false << QString::fromLatin1(t)
            << Puljer{1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12} << "1-12" << QStringList{A_no};
    // On a list fault the items before it stay marked, and without the row filter: pool 5 is
    // marked although it has no rows.
    QTest::newRow("admin 5, keeps 5 unfiltered")
        << ad << no << 12 << Puljer{5} << false << "5," << Puljer{5} << "5," << QStringList{PaNytt_no};
    QTest::newRow("admin ,5 marks none") << ad << no << 12 << Puljer{} << false << ",5" << Puljer{} << ",5"
                                         << QStringList{PaNytt_no};
    QTest::newRow("admin list beyond 50")
        << ad << no << 12 << Puljer{} << false << "3,51" << Puljer{3} << "3,51" << QStringList{PaNytt_no};
    // With 60 pools the range stops at 50. Pools 1 to 50 are marked without the row filter, though
    // only 1 to 14 have rows.
    QTest::newRow("admin range beyond 50 stops unfiltered")
        << ad << no << 60 << Puljer{5} << false << "1-60" << fraTil(1, 50) << "1-60" << QStringList{Igjen_no};
    // The automatic choice 1-60 goes past 50 in turn, so its message is followed by the fault
    // message.
    QTest::newRow("admin automatic with 60 pools")
        << ad << no << 60 << Puljer{} << false << "x" << fraTil(1, 50) << "1-60" << QStringList{A_no, Igjen_no};
    // When the row check throws, pools 1 to 5 are marked without it and the fault message comes.
    QTest::newRow("admin database error")
        << ad << no << 12 << Puljer{} << true << "1-5" << fraTil(1, 5) << "1-5" << QStringList{Igjen_no};
    QTest::newRow("admin English") << ad << en << 12 << Puljer{} << false << "3-20" << fraTil(3, 14) << "3-12"
                                   << QStringList{b_en(12)};
    QTest::newRow("admin Chinese automatic")
        << ad << "Chinese " << 12 << Puljer{} << false << "7" << fraTil(1, 12) << "1-12" << QStringList{A_en};
    QTest::newRow("admin Danish list fault")
        << ad << "Dansk" << 12 << Puljer{} << false << "1,,2" << Puljer{1} << "1,,2" << QStringList{PaNytt_no};
    QTest::newRow("admin Svensk range fault")
        << ad << "Svensk" << 60 << Puljer{} << false << "45-55" << fraTil(45, 50) << "45-55" << QStringList{Again_en};

    // The pool-choice window: a range is cut before it is marked.
    QTest::newRow("tabell 3-8") << vt << no << 12 << Puljer{5} << false << "3-8" << Puljer{3, 4, 6, 7, 8} << "3-8"
                                << QStringList{};
    // This window cuts before marking, so 1-30 marks only 1 to 12 even though 13 and 14 have rows.
    QTest::newRow("tabell 1-30 as it opens")
        << vt << no << 12 << Puljer{} << false << "1-30" << fraTil(1, 12) << "1-12" << QStringList{b_no(12)};
    QTest::newRow("tabell 5 alone") << vt << no << 12 << Puljer{} << false << "5" << fraTil(1, 12) << "1-12"
                                    << QStringList{A_no};
    QTest::newRow("tabell empty") << vt << no << 12 << Puljer{} << false << "" << fraTil(1, 12) << "1-12"
                                  << QStringList{A_no};
    QTest::newRow("tabell 1-5,7") << vt << no << 12 << Puljer{} << false << "1-5,7" << fraTil(1, 12) << "1-12"
                                  << QStringList{A_no};
    QTest::newRow("tabell 1-5-7") << vt << no << 12 << Puljer{} << false << "1-5-7" << fraTil(1, 12) << "1-12"
                                  << QStringList{A_no};
    QTest::newRow("tabell 12-3 marks none")
        << vt << no << 12 << Puljer{} << false << "12-3" << Puljer{} << "12-3" << QStringList{Tomt_no};
    QTest::newRow("tabell 0-0 marks none")
        << vt << no << 12 << Puljer{} << false << "0-0" << Puljer{} << "0-0" << QStringList{Tomt_no};
    QTest::newRow("tabell 5-2 Svensk") << vt << "Svensk" << 12 << Puljer{} << false << "5-2" << Puljer{} << "5-2"
                                       << QStringList{Tomt_sv};
    QTest::newRow("tabell 15-20 cut to 15-12")
        << vt << no << 12 << Puljer{} << false << "15-20" << Puljer{} << "15-12"
        << QStringList{b_no(12), Tomt_no};
    // In a list, pool 13 and pool 21 are left out because neither has rows, while 11 and 14 are
    // marked.
    QTest::newRow("tabell list") << vt << no << 12 << Puljer{13} << false << "11,13,14,21" << Puljer{11, 14}
                                 << "11,13,14,21" << QStringList{};
    // As in the admin window, a list fault marks what came before it, here including pool 2 which
    // has no rows.
    QTest::newRow("tabell 1,2,") << vt << no << 12 << Puljer{2} << false << "1,2," << Puljer{1, 2} << "1,2,"
                                 << QStringList{PaNytt_no};
    QTest::newRow("tabell 1,,2") << vt << no << 12 << Puljer{} << false << "1,,2" << Puljer{1} << "1,,2"
                                 << QStringList{PaNytt_no};
    QTest::newRow("tabell 60 in a list") << vt << no << 12 << Puljer{} << false << "3,60" << Puljer{3} << "3,60"
                                         << QStringList{PaNytt_no};
    // Pools 40 to 50 are marked without the row filter, including pool 45, and this window gives
    // the "på nytt" text.
    QTest::newRow("tabell range to 55 of 60")
        << vt << no << 60 << Puljer{45} << false << "40-55" << fraTil(40, 50) << "40-55" << QStringList{PaNytt_no};
    QTest::newRow("tabell pool 0 without teams")
        << vt << no << 12 << Puljer{} << false << "0-3" << Puljer{1, 2, 3} << "0-3" << QStringList{};
    QTest::newRow("tabell Danish gets English")
        << vt << "Dansk" << 12 << Puljer{} << false << "1-30" << fraTil(1, 12) << "1-12" << QStringList{b_en(12)};
    QTest::newRow("tabell Finnish fault")
        << vt << "Finnish" << 12 << Puljer{} << false << "4,x" << Puljer{4} << "4,x" << QStringList{Again_en};
}

void TestPuljevalg::evaluering()
{
    QFETCH(Vindu, vindu);
    QFETCH(QString, sprak);
    QFETCH(int, antall);
    QFETCH(Puljer, utenRader);
    QFETCH(bool, dbFeil);
    QFETCH(QString, tekst);
    QFETCH(Puljer, merket);
    QFETCH(QString, felt);
    QFETCH(QStringList, meldinger);

    // Pools 1 to 14 have rows, except those named in utenRader. With dbFeil set, every call
    // throws.
    const HarRader harRader = [&](int p) {
        if (dbFeil)
            throw DbException(DbError::TableMissing, QStringLiteral("no SerieTabell"));
        return p >= 1 && p <= 14 && !utenRader.contains(p);
    };
    DisplayState d;
    d.VisPuljer.fill(true); // an evaluation starts from nothing marked
    const Puljevalgsvar svar = vindu == Vindu::Admin ? evaluerAdminvalg(d, tekst, antall, sprak, harRader)
                                                     : evaluerVisTabellvalg(d, tekst, antall, sprak, harRader);
    QCOMPARE(valgte(d.VisPuljer), merket);
    QCOMPARE(svar.tekst, felt);
    QCOMPARE(svar.meldinger, meldinger);
    // tomtOmrade must be true exactly when any of the empty-range texts, in any language, is among
    // the messages.
    QCOMPARE(svar.tomtOmrade, meldinger.contains(Tomt_no) || meldinger.contains(Tomt_da)
                                  || meldinger.contains(Tomt_en) || meldinger.contains(Tomt_sv)
                                  || meldinger.contains(Tomt_fi));
}

void TestPuljevalg::tall_data()
{
    QTest::addColumn<QString>("tekst");
    // puljetall accepts digits with blanks around them and a plus sign, up to 32767. Empty text,
    // overflow, fractions, inner blanks, letters and digits from another script give no number.
    QTest::addColumn<int>("tall"); // -99999: no number
    const int ingen = -99999;
    QTest::newRow("digits") << "12" << 12;
    QTest::newRow("blanks around") << "  7 " << 7;
    QTest::newRow("plus") << "+3" << 3;
    QTest::newRow("16-bit top") << "32767" << 32767;
    QTest::newRow("beyond 16 bits") << "32768" << ingen;
    QTest::newRow("far beyond") << "99999999999" << ingen;
    QTest::newRow("empty") << "" << ingen;
    QTest::newRow("blank") << "  " << ingen;
    QTest::newRow("fraction") << "1.5" << ingen;
    QTest::newRow("inner blank") << "1 2" << ingen;
    QTest::newRow("letter") << "4a" << ingen;
    QTest::newRow("other digits") << QString::fromUtf8("٣") << ingen;
}

void TestPuljevalg::tall()
{
    QFETCH(QString, tekst);
    QFETCH(int, tall);
    const auto n = puljetall(tekst);
    // The no-number result is mapped to the same -99999 that the rows use.
    QCOMPARE(n ? *n : -99999, tall);
}

void TestPuljevalg::listeOgOmradeHolderFraOgTil()
{
    // The range and kind of the last entry are kept for the displays; a list
    // leaves the range as it was, an automatic choice sets 1..AntallPuljer.
    const HarRader alle = [](int) { return true; };
    DisplayState d;
    // A range sets VisPuljeValg to 1 and keeps the cut limits 3 and 12.
    evaluerAdminvalg(d, QStringLiteral("3-20"), 12, QStringLiteral("Norsk"), alle);
    QCOMPARE(d.VisFraPulje, 3);
    QCOMPARE(d.VisTilPulje, 12);
    QCOMPARE(d.VisPuljeValg, 1);
    // A list sets VisPuljeValg to 2.
    evaluerAdminvalg(d, QStringLiteral("4,5"), 12, QStringLiteral("Norsk"), alle);
    QCOMPARE(d.VisFraPulje, 3);
    QCOMPARE(d.VisTilPulje, 12);
    QCOMPARE(d.VisPuljeValg, 2);
    // A malformed admin entry falls back to the automatic range, and its kind is 1.
    evaluerAdminvalg(d, QStringLiteral("1-2-3"), 12, QStringLiteral("Norsk"), alle);
    QCOMPARE(d.VisFraPulje, 1);
    QCOMPARE(d.VisTilPulje, 12);
    QCOMPARE(d.VisPuljeValg, 1);
    // A single number in the pool-choice window gives kind 0.
    evaluerVisTabellvalg(d, QStringLiteral("9"), 12, QStringLiteral("Norsk"), alle);
    QCOMPARE(d.VisPuljeValg, 0);
}

// Only the evaluators are exercised and no widgets are built, so no application object is created.
QTEST_APPLESS_MAIN(TestPuljevalg)
#include "test_puljevalg.moc"
