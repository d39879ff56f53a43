/*
 * Draws each page of a document onto its own white RGB32 image of the whole paper and appends it
 * to m_pages. The painter is ended before each new page and at document end. A 1x1 image of the
 * same resolution serves for measuring text before any page exists.
 */
#include "printing/imagecanvas.h"

#include "printing/printererror.h"

#include <QPainter>

#include <cmath>

namespace kv {

namespace {

constexpr double TwipsPerInch = 1440;

int dotsPerMeter(int dpi)
{
    // 150 dpi gives 5906 dots per metre.
    return static_cast<int>(std::lround(dpi / 0.0254));
}

QImage blank(QSize size, int dpi)
{
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(dotsPerMeter(dpi));
    image.setDotsPerMeterY(dotsPerMeter(dpi));
    image.fill(Qt::white);
    return image;
}

} // namespace

ImageCanvas::ImageCanvas(int dotsPerInch)
    : m_dpi(dotsPerInch), m_measure(blank(QSize(1, 1), dotsPerInch))
{
}

ImageCanvas::~ImageCanvas()
{
    if (painter().isActive())
        painter().end();
}

void ImageCanvas::beginPage(const PageFormat& format, int)
{
    // The painter must let go of the page before the list may move it.
    if (painter().isActive())
        painter().end();
    // The paper is in twips: a paper 11906 twips wide becomes 1240 pixels at 150 dpi.
    const QSizeF paper = paperSize(format) * (m_dpi / TwipsPerInch);
    m_pages.append(blank(QSize(qRound(paper.width()), qRound(paper.height())), m_dpi));
    if (!painter().begin(&m_pages.last()))
        throw PrinterError(PrinterError::Fault, QStringLiteral("A page picture cannot be drawn."));
    painter().setRenderHint(QPainter::Antialiasing);
    painter().setRenderHint(QPainter::TextAntialiasing);
    const QMarginsF m = pageMargins(format);
    startPainting(QPointF(m.left(), m.top()) * (m_dpi / TwipsPerInch));
}

void ImageCanvas::finishDocument(bool)
{
    if (painter().isActive())
        painter().end();
}

} // namespace kv
