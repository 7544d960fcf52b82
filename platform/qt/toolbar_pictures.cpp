#include "platform/qt/toolbar_pictures.h"

#include <QPainterPath>
#include <QPen>
#include <QPixmap>

#include <algorithm>
#include <cmath>

QIcon Toolbar_Icon(const std::function<void(QPainter&)>& draw) {
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    {
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p);
    }
    return QIcon(picture);
}

void Picture_Arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour) {
    p.setPen(QPen(colour, 1.5));
    p.drawLine(from, to);
    const QPointF d = to - from;
    const double len = std::max(1e-9, std::hypot(d.x(), d.y()));
    const QPointF u(d.x() / len, d.y() / len), n(-u.y(), u.x());
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(to - u * 4 + n * 3);
    head.lineTo(to - u * 4 - n * 3);
    head.closeSubpath();
    p.fillPath(head, colour);
}

void Picture_Magnifier(QPainter& p, const QColor& ink) {
    p.setPen(QPen(ink, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
    p.setPen(QPen(ink, 2.5));
    p.drawLine(QPointF(9.5, 9.5), QPointF(14.5, 14.5));
}
