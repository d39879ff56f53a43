#pragma once

// The Qt page layout of a page format, for the back ends that paint on a paged
// device (PDF file, system printer).

#include "printing/canvas.h"

#include <QMarginsF>
#include <QPageLayout>

namespace kv {

// Paper and orientation, with margins in twips.
QPageLayout pageLayoutFor(Paper paper, Orientation orientation, const QMarginsF& marginsTwips);

} // namespace kv
