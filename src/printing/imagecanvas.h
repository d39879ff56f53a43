#pragma once

// A drawing surface that draws pictures: one white image of the whole paper per
// page, for previews on screen and for tests. Pages of every document drawn on
// it are kept in order.

#include "printing/paintercanvas.h"

#include <QImage>
#include <QList>

namespace kv {

class ImageCanvas : public PainterCanvas {
public:
    explicit ImageCanvas(int dotsPerInch = 150);
    ~ImageCanvas() override;

    const QList<QImage>& pages() const { return m_pages; }
    int dotsPerInch() const { return m_dpi; }

protected:
    QPaintDevice& device() const override { return m_measure; }
    void beginPage(const PageFormat& format, int number) override;
    void finishDocument(bool afterFault) override;

private:
    int m_dpi;
    mutable QImage m_measure;  // a device of the pages' resolution to measure on before a page exists
    QList<QImage> m_pages;
};

} // namespace kv
