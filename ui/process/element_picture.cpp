/*
 * Paints a filled quadrilateral or a tetrahedron with dots on its corners, placing the points by
 * fractions of a centred square so that the shape follows the widget's size.
 */
#include "ui/process/element_picture.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

Element_Picture::Element_Picture(bool two_d, QWidget* parent) : QWidget(parent), two_d_(two_d) {}

void Element_Picture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The margin of 4 keeps the corner dots, of radius 2, from being cut at the widget's edge.
    const QRectF r = QRectF(rect()).adjusted(4, 4, -4, -4);
    const qreal side = std::min(r.width(), r.height());
    const QRectF box(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    QPen edge(QColor(0, 0, 128), 1.5);
    p.setPen(edge);
    if (two_d_) {
        const QPointF q[4] = {box.bottomLeft() + QPointF(side * 0.05, 0), box.bottomRight(),
                              box.topRight() + QPointF(-side * 0.1, side * 0.1),
                              box.topLeft() + QPointF(side * 0.15, 0)};
        p.setBrush(QColor(170, 200, 255));
        p.drawPolygon(q, 4);
        p.setBrush(QColor(0, 0, 128));
        for (const QPointF& c : q) p.drawEllipse(c, 2, 2);
        return;
    }
    const QPointF a = box.bottomLeft();
    const QPointF b = box.bottomRight();
    const QPointF c(box.left() + side * 0.6, box.top() + side * 0.7);
    const QPointF d(box.left() + side * 0.45, box.top());
    p.setBrush(QColor(170, 200, 255));
    const QPointF front[3] = {a, b, d};
    p.drawPolygon(front, 3);
    // Drawn after the front face, whose fill would cover these edges: c lies inside that face,
    // which at 0.7 of the height runs from 0.135 to 0.835 of the side, with c at 0.6.
    QPen hidden(QColor(0, 0, 128), 1, Qt::DashLine);
    p.setPen(hidden);
    p.drawLine(a, c);
    p.drawLine(b, c);
    p.drawLine(c, d);
    p.setPen(edge);
    p.setBrush(QColor(0, 0, 128));
    for (const QPointF& v : {a, b, c, d}) p.drawEllipse(v, 2, 2);
}
