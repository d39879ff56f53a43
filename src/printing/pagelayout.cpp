/*
 * Converts a paper, orientation and margins in twips into a QPageLayout measured in points; any
 * paper other than A5 gives A4.
 */
#include "printing/pagelayout.h"

#include <QPageSize>

namespace kv {

QPageLayout pageLayoutFor(Paper paper, Orientation orientation, const QMarginsF& marginsTwips)
{
    const QPageSize size(paper == Paper::A5 ? QPageSize::A5 : QPageSize::A4);
    const QPageLayout::Orientation o =
        orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    // A point is 20 twips.
    const QMarginsF points = marginsTwips / 20.0;
    return QPageLayout(size, o, points, QPageLayout::Point);
}

} // namespace kv
