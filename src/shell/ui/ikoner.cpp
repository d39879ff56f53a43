/*
 * Draws each tool-bar picture with QPainter shapes on a 32 by 32 grid and packs it into a QIcon at
 * two sizes. tegnIkon makes a transparent 16-pixel pixmap and a transparent 32-pixel pixmap. It
 * scales the painter so the same 32-unit coordinates fill each one, and has tegn draw the chosen
 * picture on both. tegn starts with a dark pen 1.5 wide; a case changes pen or brush only for its
 * own parts, since the painter is new for each pixmap.
 */
#include "shell/ui/ikoner.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace kv {

namespace {

// Draws one picture in 32-unit coordinates on a painter whose scale the caller has already set;
// anything drawn past 32 would be cut off at either size.
void tegn(QPainter& p, Ikon ikon)
{
    const QColor strek(40, 40, 40);
    p.setPen(QPen(strek, 1.5));
    switch (ikon) {
    case Ikon::Ny: {
        QPainterPath ark;
        ark.moveTo(8, 3); ark.lineTo(20, 3); ark.lineTo(26, 9); ark.lineTo(26, 29); ark.lineTo(8, 29); ark.closeSubpath();
        p.setBrush(Qt::white);
        p.drawPath(ark);
        // The sheet's outline cuts its top-right corner from (20,3) to (26,9); this line draws the
        // fold inside that cut.
        p.drawPolyline(QPolygonF({QPointF(20, 3), QPointF(20, 9), QPointF(26, 9)}));
        p.setPen(QPen(QColor(0, 140, 0), 3));
        p.drawLine(QPointF(17, 15), QPointF(17, 25));
        p.drawLine(QPointF(12, 20), QPointF(22, 20));
        break;
    }
    case Ikon::Apne: {
        p.setBrush(QColor(230, 190, 80));
        p.drawRect(QRectF(3, 9, 24, 18));
        p.drawRect(QRectF(3, 6, 10, 4));
        p.setBrush(QColor(250, 215, 110));
        p.drawPolygon(QPolygonF({QPointF(7, 14), QPointF(30, 14), QPointF(26, 27), QPointF(3, 27)}));
        break;
    }
    case Ikon::Disk: {
        p.setBrush(QColor(60, 90, 170));
        p.drawRect(QRectF(4, 4, 24, 24));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 4, 14, 9));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(8, 18, 16, 10));
        break;
    }
    case Ikon::Skriver: {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 3, 14, 10));
        p.setBrush(QColor(150, 150, 160));
        p.drawRoundedRect(QRectF(3, 12, 26, 12), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 20, 14, 9));
        p.drawLine(QPointF(11, 24), QPointF(21, 24));
        break;
    }
    case Ikon::Tabell: {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3, 5, 26, 22));
        p.fillRect(QRectF(4, 6, 25, 5), QColor(90, 140, 210));
        // Rows at y = 11, 16, 21 and 26: four lines, all above the frame's bottom edge at 27.
        for (int y = 11; y < 27; y += 5)
            p.drawLine(QPointF(3, y), QPointF(29, y));
        p.drawLine(QPointF(12, 5), QPointF(12, 27));
        p.drawLine(QPointF(21, 5), QPointF(21, 27));
        break;
    }
    case Ikon::Kampoppsett: {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 6, 24, 22));
        p.fillRect(QRectF(5, 7, 23, 5), QColor(200, 60, 60));
        p.setPen(QPen(strek, 2));
        // y = 16, 20 and 24: three rows, each with a left and a right dash for the two sides of a
        // match.
        for (int y = 16; y <= 24; y += 4) {
            p.drawLine(QPointF(8, y), QPointF(14, y));
            p.drawLine(QPointF(18, y), QPointF(24, y));
        }
        break;
    }
    case Ikon::VisResultater: {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3, 4, 20, 24));
        // y = 9, 13, 17 and 21: four text lines under the magnifier.
        for (int y = 9; y <= 23; y += 4)
            p.drawLine(QPointF(6, y), QPointF(19, y));
        p.setBrush(QColor(120, 200, 255, 180));
        p.setPen(QPen(strek, 2.5));
        p.drawEllipse(QPointF(20, 18), 6, 6);
        p.drawLine(QPointF(24, 22), QPointF(29, 28));
        break;
    }
    case Ikon::Ranking: {
        p.setBrush(QColor(210, 170, 40));
        p.drawRect(QRectF(11, 10, 10, 18));
        p.setBrush(QColor(190, 190, 200));
        p.drawRect(QRectF(2, 15, 9, 13));
        p.setBrush(QColor(200, 120, 60));
        p.drawRect(QRectF(21, 19, 9, 9));
        p.setFont(QFont(QStringLiteral("Sans"), 7, QFont::Bold));
        p.drawText(QRectF(11, 10, 10, 10), Qt::AlignCenter, QStringLiteral("1"));
        break;
    }
    case Ikon::Dommer: {
        p.setBrush(QColor(60, 60, 60));
        p.drawEllipse(QPointF(13, 9), 5, 5);
        p.drawRoundedRect(QRectF(5, 15, 16, 14), 4, 4);
        p.setBrush(QColor(240, 210, 0));
        p.setPen(QPen(strek, 1));
        p.drawRect(QRectF(21, 6, 8, 11));
        break;
    }
    case Ikon::Venstre:
    case Ikon::Hoyre: {
        p.setBrush(QColor(0, 110, 200));
        // The arrow points left with its tip at (4,16); Hoyre reuses the same points.
        QPolygonF pil({QPointF(4, 16), QPointF(16, 5), QPointF(16, 11), QPointF(28, 11), QPointF(28, 21),
                       QPointF(16, 21), QPointF(16, 27)});
        // Mirrored about x = 16: each x becomes 32 - x, so the tip at x = 4 moves to x = 28 and
        // the arrow points right.
        if (ikon == Ikon::Hoyre)
            for (QPointF& pt : pil)
                pt.setX(32 - pt.x());
        p.drawPolygon(pil);
        break;
    }
    case Ikon::Hjelp: {
        p.setBrush(QColor(0, 110, 200));
        p.drawEllipse(QPointF(16, 16), 13, 13);
        p.setPen(Qt::white);
        p.setFont(QFont(QStringLiteral("Sans"), 16, QFont::Bold));
        p.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    }
}

} // namespace

QIcon tegnIkon(Ikon ikon)
{
    QIcon icon;
    for (int side : {16, 32}) {
        QPixmap pm(side, side);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        // At side 16 the scale is 0.5, so the grid corner (32,32) lands on (16,16); at side 32 the
        // scale is 1.
        p.scale(side / 32.0, side / 32.0);
        tegn(p, ikon);
        // Painting is ended before the pixmap is handed to the icon.
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

} // namespace kv
