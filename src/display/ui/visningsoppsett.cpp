/*
 * Lays out the display windows' widgets from design rectangles in twips and runs their table
 * grids. Twipsoppsett keeps each widget's design rectangle and point size, and bruk turns them
 * into pixel geometry and fonts, scaled to an area when asked. Visningsgrid is a read-only table
 * whose row 0 is a heading, and its column widths come from twips, either fixed or shared out over
 * the viewport. In fill mode every change of content schedules one pass, which picks the largest
 * font that fits the cells and spreads the rows over the viewport's height.
 */
#include "display/ui/visningsoppsett.h"

#include "display/skriftstorrelse.h"

#include <QEvent>
#include <QHeaderView>

#include <cmath>

namespace kv {

namespace {

// The marks the head-to-head order gives two level teams.
const QStringList Merker{QStringLiteral("*"), QStringLiteral("-")};

} // namespace

int px(double twips)
{
    // 15 twips make one pixel at 96 dots per inch; for example, 1500 twips give 100 pixels.
    return int(std::lround(twips / 15.0));
}

void Twipsoppsett::legg(QWidget* w, const QRect& twips, double punkt)
{
    m_poster.push_back({w, twips, punkt});
}

void Twipsoppsett::flytt(QWidget* w, const QRect& twips)
{
    // Every entry for w is updated, so a widget added twice moves in each entry.
    for (Post& p : m_poster)
        if (p.w == w)
            p.twips = twips;
}

QRect Twipsoppsett::designplass(const QWidget* w) const
{
    for (const Post& p : m_poster)
        if (p.w == w)
            return p.twips;
    return {};
}

void Twipsoppsett::bruk(const QSize& flate, bool skaler)
{
    double sx = 1.0, sy = 1.0;
    // m_design is in twips, hence the division by 15. Example: a 9000×6000 twips design is 600×400
    // pixels, and a 1200×600 area gives sx 2 and sy 1.5.
    if (skaler && m_design.width() > 0 && m_design.height() > 0) {
        sx = flate.width() / (m_design.width() / 15.0);
        sy = flate.height() / (m_design.height() / 15.0);
    }
    // Fonts take the smaller factor so that text grows no more than the tighter axis allows; in
    // the example a 10-point font becomes 15 points. Without scaling the factor is 1.
    m_skala = std::min(sx, sy);
    for (const Post& p : m_poster) {
        if (!p.w)
            continue;
        const QRect& r = p.twips;
        p.w->setGeometry(int(std::lround(r.x() / 15.0 * sx)), int(std::lround(r.y() / 15.0 * sy)),
                         std::max(1, int(std::lround(r.width() / 15.0 * sx))),
                         std::max(1, int(std::lround(r.height() / 15.0 * sy))));
        if (p.punkt > 0) {
            QFont f = p.w->font();
            f.setPointSizeF(p.punkt * m_skala);
            p.w->setFont(f);
        }
    }
}

Visningsgrid::Visningsgrid(const QString& navn, std::vector<Kolonne> kolonner, QWidget* parent)
    : QTableWidget(parent), m_kolonner(std::move(kolonner))
{
    setObjectName(navn);
    setAccessibleName(navn);
    setColumnCount(int(m_kolonner.size()));
    setRowCount(1);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Allows columns down to one pixel, a width that tilpass can produce for narrow design
    // columns.
    horizontalHeader()->setMinimumSectionSize(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setWordWrap(false);
    // The narrow columns of the designs hold their numbers without dots.
    setTextElideMode(Qt::ElideNone);
    setStyleSheet(QStringLiteral("QTableWidget::item { padding: 0px 1px; }"));
    tilpass();
}

void Visningsgrid::settFarger(const QColor& celle, const QColor& tekst, const QColor& fast, const QColor& fastTekst,
                              const QColor& linjer)
{
    m_farget = true;
    m_celle = celle;
    m_tekst = tekst;
    m_fast = fast;
    m_fastTekst = fastTekst;
    setStyleSheet(QStringLiteral("QTableWidget { background-color: %1; gridline-color: %2; } "
                                 "QTableWidget::item { padding: 0px 1px; }")
                      .arg(celle.name(), linjer.name()));
    // Each existing cell goes through settCelle again so that cells set earlier get the new
    // colours.
    for (int r = 0; r < rowCount(); ++r)
        for (int k = 0; k < columnCount(); ++k)
            if (QTableWidgetItem* i = item(r, k))
                settCelle(r, k, i->text());
}

void Visningsgrid::settTilpass(bool t)
{
    m_tilpass = t;
    tilpass();
}

void Visningsgrid::settKolonner(std::vector<Kolonne> kolonner)
{
    m_kolonner = std::move(kolonner);
    setColumnCount(int(m_kolonner.size()));
    tilpass();
}

void Visningsgrid::settRadhoyde(int piksler)
{
    m_radhoyde = piksler;
    tilpass();
    for (int r = 0; r < rowCount(); ++r)
        setRowHeight(r, radhoyde());
}

void Visningsgrid::settFyllFlate(bool fyll)
{
    m_fyll = fyll;
    if (fyll) {
        // Font fitting measures against the column widths, so fill mode forces widths shared out
        // over the viewport.
        m_tilpass = true;
        fyllFlaten();
    }
}

void Visningsgrid::fyllFlaten()
{
    // m_fyller blocks re-entry while setFont and the row heights set below raise events that would
    // call back in. A grid with no rows has nothing to fit.
    if (!m_fyll || m_fyller || rowCount() < 1)
        return;
    m_fyller = true;
    tilpass();
    const QSize flate = viewport()->size();
    Gridflate g;
    g.flate = QSizeF(flate);
    g.rader = rowCount();
    g.radluft = Radluft;
    g.cellluft = Cellluft;
    for (int k = 0; k < columnCount(); ++k) {
        g.kolonner.push_back(columnWidth(k));
        // A column flagged merke is measured against the two marks, with Merkeluft, instead of
        // against its cells.
        const bool merke = k < int(m_kolonner.size()) && m_kolonner[std::size_t(k)].merke;
        QStringList tekster;
        if (merke) {
            tekster = Merker;
        } else {
            for (int r = 0; r < rowCount(); ++r)
                tekster << celle(r, k);
        }
        g.tekster.push_back(tekster);
        g.kolonneluft.push_back(merke ? Merkeluft : Cellluft);
    }
    const int piksler = storsteSkrift(g, skriftmal(font()));
    QFont f = font();
    // Setting the font only when the size changed avoids a font-change event that would have
    // nothing to do.
    if (f.pixelSize() != piksler) {
        f.setPixelSize(piksler);
        setFont(f);
    }
    // The rows share the height, the first ones a pixel more each for what
    // the division left over, so that the grid fills its area.
    const int hoyde = std::max(1, flate.height() / rowCount());
    // Example: 100 pixels over 7 rows gives 14 pixels each and a rest of 2, so rows 0 and 1 get
    // 15, and 15+15+5×14 = 100.
    const int rest = std::max(0, flate.height() - hoyde * rowCount());
    // Kept so that later calls to radhoyde, and through it tilpass, use the fitted height.
    m_radhoyde = hoyde;
    verticalHeader()->setDefaultSectionSize(hoyde);
    for (int r = 0; r < rowCount(); ++r)
        setRowHeight(r, r < rest ? hoyde + 1 : hoyde);
    m_fyller = false;
}

int Visningsgrid::radhoyde() const
{
    // Without an explicit height, a row is the font's line height plus 4 pixels.
    return m_radhoyde > 0 ? m_radhoyde : fontMetrics().height() + 4;
}

void Visningsgrid::tomTilOverskrift()
{
    // Drops all data rows; the heading row stays, but its texts are cleared too.
    setRowCount(1);
    for (int k = 0; k < columnCount(); ++k)
        settCelle(0, k, QString());
}

void Visningsgrid::settOverskrift(int kolonne, const QString& tekst)
{
    settCelle(0, kolonne, tekst);
}

QString Visningsgrid::overskrift(int kolonne) const
{
    return celle(0, kolonne);
}

void Visningsgrid::leggTilRad(const QStringList& celler)
{
    const int r = rowCount();
    setRowCount(r + 1);
    // Missing cells become empty, and cells beyond the column count are ignored.
    for (int k = 0; k < columnCount(); ++k)
        settCelle(r, k, k < celler.size() ? celler.at(k) : QString());
}

void Visningsgrid::planleggFylling()
{
    // A page adds its rows one by one: the font is chosen once they are in.
    if (!m_fyll || m_planlagt)
        return;
    m_planlagt = true;
    // The call is queued, so the fitting runs after control returns to the event loop, once for
    // all cells set before it. m_planlagt keeps at most one call pending.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_planlagt = false;
            fyllFlaten();
        },
        Qt::QueuedConnection);
}

QString Visningsgrid::celle(int rad, int kolonne) const
{
    const QTableWidgetItem* i = item(rad, kolonne);
    return i ? i->text() : QString();
}

void Visningsgrid::settCelle(int rad, int kolonne, const QString& tekst)
{
    QTableWidgetItem* i = item(rad, kolonne);
    if (!i) {
        i = new QTableWidgetItem;
        setItem(rad, kolonne, i);
    }
    i->setText(tekst);
    // Columns without a Kolonne entry are left-aligned.
    const Qt::Alignment j
        = kolonne < int(m_kolonner.size()) ? m_kolonner[std::size_t(kolonne)].justering : Qt::Alignment(Qt::AlignLeft);
    i->setTextAlignment(j | Qt::AlignVCenter);
    planleggFylling();
    // Row 0 and column 0 are the fixed cells. Without settFarger only these are coloured, from the
    // palette's button colours, and the other cells keep the table's default.
    const bool fast = rad == 0 || kolonne == 0;
    if (m_farget) {
        i->setBackground(fast ? m_fast : m_celle);
        i->setForeground(fast ? m_fastTekst : m_tekst);
    } else if (fast) {
        i->setBackground(palette().button());
        i->setForeground(palette().buttonText());
    }
}

void Visningsgrid::tilpass()
{
    int sum = 0;
    for (const Kolonne& k : m_kolonner)
        sum += k.twips;
    const int bredde = viewport()->width();
    int brukt = 0;
    for (int k = 0; k < int(m_kolonner.size()); ++k) {
        int w;
        // Example: twips of 3000, 1500 and 1500 over a 301-pixel viewport give 150 and 75, and the
        // last column gets 301 − 225 = 76.
        if (m_tilpass && sum > 0) {
            // The last column takes what rounding left over.
            w = k + 1 == int(m_kolonner.size())
                    ? bredde - brukt
                    : int(std::floor(double(m_kolonner[std::size_t(k)].twips) * bredde / sum));
        } else {
            // Without fitting, each column takes its design width in pixels, whatever the
            // viewport's width.
            w = px(m_kolonner[std::size_t(k)].twips);
        }
        w = std::max(w, 1);
        setColumnWidth(k, w);
        brukt += w;
    }
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(radhoyde());
}

void Visningsgrid::resizeEvent(QResizeEvent* e)
{
    QTableWidget::resizeEvent(e);
    // Widths come first because fyllFlaten reads them.
    tilpass();
    fyllFlaten();
}

void Visningsgrid::showEvent(QShowEvent* e)
{
    QTableWidget::showEvent(e);
    fyllFlaten();
}

void Visningsgrid::changeEvent(QEvent* e)
{
    QTableWidget::changeEvent(e);
    // A font change made during fyllFlaten is skipped here, since that pass sets its own row
    // heights. Any other font change recomputes the widths and resets every row to radhoyde.
    if (e->type() == QEvent::FontChange && !m_fyller) {
        tilpass();
        for (int r = 0; r < rowCount(); ++r)
            setRowHeight(r, radhoyde());
    }
}

} // namespace kv
