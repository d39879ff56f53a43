#include "display/skriftstorrelse.h"

#include <QFontMetricsF>

#include <memory>

namespace kv {

Skriftmal skriftmal(const QFont& font)
{
    // One set of metrics per size asked, kept while the metrics are in use.
    auto mal = std::make_shared<std::vector<std::unique_ptr<QFontMetricsF>>>();
    auto metrikk = [font, mal](int piksler) -> const QFontMetricsF& {
        const std::size_t i = std::size_t(std::max(piksler, 1));
        if (mal->size() <= i)
            mal->resize(i + 1);
        auto& m = (*mal)[i];
        if (!m) {
            QFont f(font);
            f.setPixelSize(int(i));
            m = std::make_unique<QFontMetricsF>(f);
        }
        return *m;
    };
    return {[metrikk](int piksler) { return metrikk(piksler).height(); },
            [metrikk](int piksler, const QString& tekst) { return metrikk(piksler).horizontalAdvance(tekst); }};
}

bool passer(const Gridflate& g, const Skriftmal& mal, int piksler)
{
    if (g.rader * (mal.linjehoyde(piksler) + g.radluft) > g.flate.height())
        return false;
    for (std::size_t k = 0; k < g.kolonner.size() && k < g.tekster.size(); ++k) {
        const double plass = g.kolonner[k] - (k < g.kolonneluft.size() ? g.kolonneluft[k] : g.cellluft);
        for (const QString& t : g.tekster[k])
            if (!t.isEmpty() && mal.bredde(piksler, t) > plass)
                return false;
    }
    return true;
}

int storsteSkrift(const Gridflate& g, const Skriftmal& mal, int minst, int storst)
{
    // Text grows with its font, so the sizes that fit run from the smallest
    // up to one largest: halve the span between a size that fits and one that
    // does not.
    if (storst <= minst || !passer(g, mal, minst + 1))
        return minst;
    if (passer(g, mal, storst))
        return storst;
    int lav = minst + 1, hoy = storst;
    while (hoy - lav > 1) {
        const int midt = lav + (hoy - lav) / 2;
        (passer(g, mal, midt) ? lav : hoy) = midt;
    }
    return lav;
}

} // namespace kv
