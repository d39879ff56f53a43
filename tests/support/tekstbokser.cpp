/*
 * While drawing a PDF as usual, records where each text's ink reaches and where each vertical
 * stroke stands, tagged by document and page. A document count rises at each page 1, so several
 * printouts on one canvas stay apart. The free functions then read these records to find texts
 * crossing strokes, overlapping, running into each other or past the paper's edge.
 */
#include "support/tekstbokser.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

namespace kvtest {

void TekstboksCanvas::beginPage(const PageFormat& format, int number)
{
    PdfCanvas::beginPage(format, number);
    if (number == 1)
        ++m_dokument;
    m_side = number;
}

void TekstboksCanvas::drawText(double x, double y, const QString& text, const kv::FontSpec& font)
{
    PdfCanvas::drawText(x, y, text, font);
    // fra and til span only the ink: leading and trailing spaces are trimmed off, and an all-space
    // text is skipped. For "  ab " drawn at x, fra is x plus the width of two spaces and til is x
    // plus the width of "  ab".
    qsizetype forst = 0;
    while (forst < text.size() && text.at(forst).isSpace())
        ++forst;
    qsizetype sist = text.size();
    while (sist > forst && text.at(sist - 1).isSpace())
        --sist;
    if (forst == sist)
        return;
    Tekst t;
    t.dokument = m_dokument;
    t.side = m_side;
    t.x = x;
    t.y = y;
    t.fra = x + measureWidth(font, text.left(forst));
    t.til = x + measureWidth(font, text.left(sist));
    t.hoyde = measureFont(font).height;
    t.sidebredde = printableWidth();
    t.tekst = text;
    m_tekster.push_back(t);
}

void TekstboksCanvas::drawLine(double x1, double y1, double x2, double y2, int dots)
{
    PdfCanvas::drawLine(x1, y1, x2, y2, dots);
    strek(x1, y1, x2, y2);
}

void TekstboksCanvas::drawBox(double x1, double y1, double x2, double y2, int dots, const std::optional<QColor>& fill)
{
    PdfCanvas::drawBox(x1, y1, x2, y2, dots, fill);
    strek(x1, y1, x1, y2);
    strek(x2, y1, x2, y2);
}

void TekstboksCanvas::strek(double x1, double y1, double x2, double y2)
{
    // Only vertical strokes are kept, as a span from the lower to the higher y; a box keeps its
    // two sides.
    if (x1 == x2 && y1 != y2)
        m_streker.push_back({m_dokument, m_side, x1, std::min(y1, y2), std::max(y1, y2)});
}

QStringList TekstboksCanvas::overStrek() const
{
    QStringList ut;
    for (const Tekst& t : m_tekster) {
        // A text crosses a stroke when the stroke spans the text's vertical middle and lies
        // strictly between the ends of its ink.
        const double midt = t.y + t.hoyde / 2;
        for (const Strek& s : m_streker)
            if (s.dokument == t.dokument && s.side == t.side && s.y1 <= midt && midt <= s.y2 && t.fra < s.x
                && s.x < t.til)
                ut << QStringLiteral("\"%1\" (p%2 %3..%4) crosses the line at %5")
                          .arg(t.tekst)
                          .arg(t.side)
                          .arg(qRound(t.fra))
                          .arg(qRound(t.til))
                          .arg(s.x);
    }
    return ut;
}

double TekstboksCanvas::strekBunnOver(int dokument, int side, double y) const
{
    // Gives the greatest bottom of the strokes on that page that start above y, or 0 when none
    // does.
    double bunn = 0;
    for (const Strek& s : m_streker)
        if (s.dokument == dokument && s.side == side && s.y1 < y)
            bunn = std::max(bunn, s.y2);
    return bunn;
}

namespace {

// A text as a finding names it: `"a" (p1 3400..5120)`, with more after the
// reach of its ink when asked.
QString beskriv(const TekstboksCanvas::Tekst& a, const QString& mer = {})
{
    return QStringLiteral("\"%1\" (p%2 %3..%4%5)")
        .arg(a.tekst)
        .arg(a.side)
        .arg(qRound(a.fra))
        .arg(qRound(a.til))
        .arg(mer);
}

} // namespace

QStringList overHverandre(const TekstboksCanvas& c, double rom)
{
    const auto& t = c.tekster();
    const auto vis = [](const TekstboksCanvas::Tekst& a) {
        return beskriv(a, QStringLiteral(", %1..%2").arg(qRound(a.y)).arg(qRound(a.y + a.hoyde)));
    };
    QStringList ut;
    for (std::size_t i = 0; i < t.size(); ++i)
        for (std::size_t j = i + 1; j < t.size(); ++j) {
            const auto& a = t[i];
            const auto& b = t[j];
            if (a.dokument != b.dokument || a.side != b.side)
                continue;
            // A pair is reported only when the ink overlaps sideways and the two share more than
            // rom of height; each pair is checked once.
            const bool tvers = a.fra < b.til && b.fra < a.til;
            const bool ned = std::min(a.y + a.hoyde, b.y + b.hoyde) - std::max(a.y, b.y) > rom;
            if (tvers && ned)
                ut << QStringLiteral("%1 overlaps %2").arg(vis(a), vis(b));
        }
    return ut;
}

QStringList overtrykk(const TekstboksCanvas& c, double luft)
{
    const auto& t = c.tekster();
    const auto vis = [](const TekstboksCanvas::Tekst& a) { return beskriv(a); };
    QStringList ut;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const auto& a = t[i];
        if (a.til > a.sidebredde)
            ut << QStringLiteral("%1 runs past the paper's edge at %2").arg(vis(a)).arg(qRound(a.sidebredde));
        for (std::size_t j = 0; j < t.size(); ++j) {
            const auto& b = t[j];
            if (i == j || a.dokument != b.dokument || a.side != b.side)
                continue;
            const double felles = std::min(a.y + a.hoyde, b.y + b.hoyde) - std::max(a.y, b.y);
            // Texts sharing less than half the smaller height stand on different lines: heights 10
            // and 12 need at least 5 in common.
            if (felles < std::min(a.hoyde, b.hoyde) / 2)
                continue;
            // a begins first (or with b, then the one drawn first) and reaches b.
            const bool foran = a.fra < b.fra || (a.fra == b.fra && i < j);
            // luft is the gap demanded between the two: with luft 20, a text ending at 100 runs
            // into one starting before 120.
            if (foran && a.til + luft > b.fra)
                ut << QStringLiteral("%1 runs into %2").arg(vis(a), vis(b));
        }
    }
    return ut;
}

QString pdfForRaden(const QString& mappe)
{
    QString fil = QString::fromUtf8(QTest::currentDataTag());
    // Every run of characters other than ASCII letters and digits becomes one underscore, so the
    // data tag "4 lag, 2 baner" gives 4_lag_2_baner.pdf.
    fil.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
    // KV_PDF, when set, names the folder instead of mappe.
    return QDir(qEnvironmentVariable("KV_PDF", mappe)).filePath(fil + QStringLiteral(".pdf"));
}

QStringList tekstene(const TekstboksCanvas& c)
{
    QStringList ut;
    for (const auto& t : c.tekster())
        ut << t.tekst;
    return ut;
}

} // namespace kvtest
