/*
 * Paints a square icon in memory from back to front, so the two red strokes lie over the
 * grey-edged sheet.
 */
#include "ui/common/clear_picture.h"

#include <QColor>
#include <QIcon>
#include <QPainter>
#include <QPen>
#include <QPixmap>

#include <algorithm>

QIcon Clear_Picture(int size) {
    QPixmap p(size, size);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // The margin and the cross scale with the size: at 16 pixels m is 2.88 and the red pen 2 wide,
    // at 32 the pen is 4.
    const qreal m = size * 0.18;
    g.setPen(QPen(QColor(120, 120, 120), 1));
    g.setBrush(QColor(250, 250, 250));
    g.drawRect(QRectF(m * 0.5, m * 0.5, size - m, size - m));
    g.setPen(QPen(QColor(200, 30, 30), std::max(2.0, size / 8.0), Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(m * 1.5, m * 1.5), QPointF(size - m * 1.5, size - m * 1.5));
    g.drawLine(QPointF(size - m * 1.5, m * 1.5), QPointF(m * 1.5, size - m * 1.5));
    return QIcon(p);
}
