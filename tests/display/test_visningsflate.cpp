// The grids of the public displays fill their panels on every screen size from
// 1024 x 768 to 3840 x 2160: each grid stands wholly inside its window and
// beside, never over, the others; its rows fill its height; every text fits
// its column; and one pixel more of font would not fit. A head-to-head mark
// ("*", "-") in the narrow last column of the standings shows whole and leaves
// the grid's font as it is without marks. With KV_SKJERMBILDER set, each
// window is written as a picture at 1920 x 1080 and 1366 x 768.

#include "display/ui/visreklame.h"
#include "display/ui/visresultat1.h"
#include "display/ui/visresultat2.h"
#include "display/ui/visresultat3.h"
#include "display/ui/visresultat4.h"
#include "display/ui/visresultater.h"
#include "support/gui.h"
#include "support/visningsturnering.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QTextEdit>
#include <QTest>

using namespace kv;

namespace {

enum class Vindu { VisResultater, VisResultat3, VisResultat3Lav, VisResultat4, VisResultat4Lav, VisResultat1,
                   VisResultat2 };

QWidget* apne(kvtest::Visningsoppsett& o, Vindu v)
{
    DisplayState& d = o.t.state.display;
    d.admin.fullHd6 = v != Vindu::VisResultat3Lav;
    d.admin.fullHd4 = v != Vindu::VisResultat4Lav;
    switch (v) {
    case Vindu::VisResultater: return o.vinduer->visResultater();
    case Vindu::VisResultat3:
    case Vindu::VisResultat3Lav: return o.vinduer->visResultat3();
    case Vindu::VisResultat4:
    case Vindu::VisResultat4Lav: return o.vinduer->visResultat4();
    case Vindu::VisResultat1: return o.vinduer->visResultat1();
    case Vindu::VisResultat2: return o.vinduer->visResultat2();
    }
    return nullptr;
}

const int Minste = 6;

// The marks the standings put beside two level teams: their mutual win, their draw.
const QStringList Merker{QStringLiteral("*"), QStringLiteral("-")};

// The grid fills its area in the largest font that fits. Each filling grid
// holds standings, its last column the head-to-head mark: a mark stands
// centred across its cell and needs only its own width and the grid line, and
// the column asks that room for every mark it may hold, whether one stands in
// it or not.
void fyllerFlaten(const Visningsgrid& g)
{
    const QString navn = g.objectName();
    const int hoyde = g.viewport()->height();
    int rader = 0;
    for (int r = 0; r < g.rowCount(); ++r)
        rader += g.rowHeight(r);
    QCOMPARE(rader, hoyde);
    int kolonner = 0;
    for (int k = 0; k < g.columnCount(); ++k)
        kolonner += g.columnWidth(k);
    QCOMPARE(kolonner, g.viewport()->width());

    const int merkekolonne = g.columnCount() - 1;
    auto passer = [&](int piksler) {
        QFont f = g.font();
        f.setPixelSize(piksler);
        const QFontMetricsF fm(f);
        if (g.rowCount() * (fm.height() + Visningsgrid::Radluft) > hoyde)
            return false;
        for (const QString& m : Merker)
            if (fm.horizontalAdvance(m) + Visningsgrid::Merkeluft > g.columnWidth(merkekolonne))
                return false;
        for (int r = 0; r < g.rowCount(); ++r)
            for (int k = 0; k < merkekolonne; ++k) {
                const QString t = g.celle(r, k);
                if (!t.isEmpty() && fm.horizontalAdvance(t) + Visningsgrid::Cellluft > g.columnWidth(k))
                    return false;
            }
        return true;
    };
    const int piksler = g.font().pixelSize();
    QVERIFY2(piksler > 0, qPrintable(navn));
    // The marks it holds show whole, centred, whatever font the rest allows.
    const QFontMetricsF fm(g.font());
    for (int r = 0; r < g.rowCount(); ++r) {
        const QString m = g.celle(r, merkekolonne);
        if (m.isEmpty())
            continue;
        QVERIFY2(Merker.contains(m), qPrintable(navn + QLatin1Char(' ') + m));
        QVERIFY2(fm.horizontalAdvance(m) + Visningsgrid::Merkeluft <= g.columnWidth(merkekolonne),
                 qPrintable(QStringLiteral("%1 row %2: \"%3\" needs %4, has %5")
                                .arg(navn)
                                .arg(r)
                                .arg(m)
                                .arg(fm.horizontalAdvance(m) + Visningsgrid::Merkeluft)
                                .arg(g.columnWidth(merkekolonne))));
        QVERIFY2(g.item(r, merkekolonne)->textAlignment() & Qt::AlignHCenter, qPrintable(navn));
    }
    // A grid too small for its texts in any legible font (the displays with
    // results are laid out for Full HD) takes the smallest.
    if (!passer(Minste)) {
        QCOMPARE(piksler, Minste);
        return;
    }
    QVERIFY2(passer(piksler), qPrintable(navn));
    QVERIFY2(!passer(piksler + 1), qPrintable(navn));
}

// The font of the grid with its marks taken out and the font chosen again.
int skriftUtenMerker(Visningsgrid& g)
{
    const int k = g.columnCount() - 1;
    for (int r = 1; r < g.rowCount(); ++r)
        if (QTableWidgetItem* i = g.item(r, k))
            i->setText(QString());
    g.fyllFlaten();
    return g.font().pixelSize();
}

} // namespace

class TestVisningsflate : public QObject {
    Q_OBJECT
private slots:
    void gridFyllerPanelet_data();
    void gridFyllerPanelet();
    void infotekstenInnenforSkjermen_data();
    void infotekstenInnenforSkjermen();
};

void TestVisningsflate::gridFyllerPanelet_data()
{
    QTest::addColumn<Vindu>("vindu");
    QTest::addColumn<QSize>("skjerm");
    // The mark that every pool's standings carry; none: the usual results.
    QTest::addColumn<QString>("merke");
    // A language the windows have no headings for leaves the grids' narrow
    // columns without a heading, so that the font may outgrow the mark column.
    QTest::addColumn<QString>("sprak");
    const std::pair<const char*, Vindu> vinduer[] = {{"VisResultater", Vindu::VisResultater},
                                                     {"VisResultat3", Vindu::VisResultat3},
                                                     {"VisResultat3_1024", Vindu::VisResultat3Lav},
                                                     {"VisResultat4", Vindu::VisResultat4},
                                                     {"VisResultat4_1024", Vindu::VisResultat4Lav},
                                                     {"VisResultat1", Vindu::VisResultat1},
                                                     {"VisResultat2", Vindu::VisResultat2}};
    for (const auto& [navn, v] : vinduer)
        for (const QSize s : {QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080), QSize(3840, 2160)}) {
            const QString rad = QStringLiteral("%1 %2x%3").arg(QLatin1String(navn)).arg(s.width()).arg(s.height());
            const QString norsk = QStringLiteral("Norsk");
            QTest::newRow(qPrintable(rad)) << v << s << QString() << norsk;
            if (s.width() < 3840)
                for (const QString& m : Merker)
                    QTest::newRow(qPrintable(rad + QLatin1Char(' ') + m)) << v << s << m << norsk;
            if (s.width() == 1920)
                QTest::newRow(qPrintable(rad + QStringLiteral(" * Chinese"))) << v << s << QStringLiteral("*")
                                                                             << QStringLiteral("Chinese ");
        }
}

void TestVisningsflate::gridFyllerPanelet()
{
    QFETCH(Vindu, vindu);
    QFETCH(QSize, skjerm);
    QFETCH(QString, merke);
    QFETCH(QString, sprak);
    kvtest::Puljemerker merker;
    if (!merke.isEmpty())
        for (int p = 1; p <= 12; ++p)
            merker[p] = merke;
    kvtest::Visningsoppsett o(40, merker);
    o.t.state.Sprak = sprak;
    DisplayState& d = o.t.state.display;
    for (int p = 1; p <= 12; ++p)
        d.VisPuljer[std::size_t(p)] = true;
    QWidget* w = apne(o, vindu);
    kvtest::aktiverVindu(*w);
    // As on a screen of that size: the window maximised gives way to one of
    // the screen's size (the state change arrives from the window system).
    w->showNormal();
    QTest::qWait(50);
    w->setGeometry(QRect(QPoint(0, 0), skjerm));
    QTRY_COMPARE(w->size(), skjerm);
    QTest::qWait(50);
    QCOMPARE(w->size(), skjerm);
    if (merke.isEmpty() && (skjerm.width() == 1920 || skjerm.width() == 1366))
        kvtest::bilde(*w, QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')));

    QList<QRect> flater;
    const QList<Visningsgrid*> grids = w->findChildren<Visningsgrid*>();
    for (Visningsgrid* g : grids) {
        if (!g->isVisibleTo(w))
            continue;
        const QRect r(g->mapTo(w, QPoint(0, 0)), g->size());
        QVERIFY2(w->rect().contains(r), qPrintable(g->objectName()));
        // A grid lies inside its panel, when it has one.
        if (g->parentWidget() != w)
            QVERIFY2(g->parentWidget()->rect().contains(g->geometry()), qPrintable(g->objectName()));
        if (g->fyllerFlate()) {
            fyllerFlaten(*g);
            // Each pool it shows carries the mark; the grid without them has the same font.
            if (!merke.isEmpty() && g->datarader() > 0) {
                int merket = 0;
                for (int r = 1; r < g->rowCount(); ++r)
                    merket += g->celle(r, g->columnCount() - 1) == merke;
                QVERIFY2(merket >= 2, qPrintable(g->objectName()));
                const int piksler = g->font().pixelSize();
                QCOMPARE(skriftUtenMerker(*g), piksler);
            }
        }
        for (const QRect& annen : std::as_const(flater))
            QVERIFY2(!annen.intersects(r), qPrintable(g->objectName()));
        flater << r;
    }
    QVERIFY(!flater.isEmpty());
    // The panels of the four-pool display stand beside each other too.
    if (auto* v4 = qobject_cast<VisResultat4*>(w))
        for (std::size_t a = 0; a < 4; ++a)
            for (std::size_t b = a + 1; b < 4; ++b)
                QVERIFY(!v4->SSPanel[a]->geometry().intersects(v4->SSPanel[b]->geometry()));
}

void TestVisningsflate::infotekstenInnenforSkjermen_data()
{
    QTest::addColumn<QSize>("skjerm");
    for (const QSize s : {QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080), QSize(3840, 2160)})
        QTest::newRow(qPrintable(QStringLiteral("%1x%2").arg(s.width()).arg(s.height()))) << s;
}

// The information-text window's fields stand inside the screen, in the
// proportions of its design, whatever the screen's size.
void TestVisningsflate::infotekstenInnenforSkjermen()
{
    QFETCH(QSize, skjerm);
    kvtest::Visningsoppsett o;
    o.t.state.display.reklameAdmin.tekst = QStringLiteral("Premieutdeling kl. 18.00");
    VisReklame* w = o.vinduer->visReklame();
    kvtest::aktiverVindu(*w);
    w->showNormal();
    QTest::qWait(50);
    w->setGeometry(QRect(QPoint(0, 0), skjerm));
    QTRY_COMPARE(w->size(), skjerm);
    QTest::qWait(50);
    for (QWidget* f : {static_cast<QWidget*>(w->Text1), static_cast<QWidget*>(w->Text2),
                       static_cast<QWidget*>(w->Text3), static_cast<QWidget*>(w->Text4)}) {
        QVERIFY2(w->rect().contains(f->geometry()), qPrintable(f->objectName()));
        // The text field takes as much of the width as in the design.
        if (f == w->Text4)
            QVERIFY(std::abs(f->width() - skjerm.width() * 21975 / 27885) <= 2);
    }
    if (skjerm.width() == 1366)
        kvtest::bilde(*w, QStringLiteral("VisReklame_1366x768"));
}

int main(int argc, char** argv)
{
    kvtest::brukSkjermer("skjerm_fullhd.json");
    QApplication app(argc, argv);
    TestVisningsflate t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_visningsflate.moc"
