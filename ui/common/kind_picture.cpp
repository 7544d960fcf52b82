/*
 * Draws a 16 x 16 pixmap for an item kind in two stages: a chain of kind ranges picks a fill
 * colour and a letter, then one of two shapes is painted. Kinds 30 to 41 become a box and return
 * early; the others get a rounded square with the letter, and 11, 13 and 15 a tick on top. The
 * picture is painted afresh on each call, nothing is cached.
 */
#include "ui/common/kind_picture.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QPointF>

QPixmap Project_Kind_Picture(std::int32_t kind) {
    struct Look {
        QColor Fill;
        const char* Letter;
    };
    // A kind that no branch below matches, 20 or 98 say, keeps this grey and gets no letter.
    Look look{QColor(128, 128, 128), ""};
    if (kind == 0)
        look = {QColor(200, 160, 40), "P"};
    else if (kind == 1)
        look = {QColor(90, 90, 160), "C"};
    else if (kind == 2)
        look = {QColor(60, 120, 200), "S"};
    else if (kind == 10 || kind == 11)
        look = {QColor(40, 110, 220), "W"};
    else if (kind == 12 || kind == 13)
        look = {QColor(200, 60, 60), "U"};
    else if (kind == 14 || kind == 15)
        look = {QColor(60, 160, 60), "L"};
    else if (kind == 16)
        look = {QColor(150, 150, 150), "|"};
    else if (kind == 17)
        look = {QColor(160, 80, 160), "Z"};
    else if (kind >= 30 && kind <= 33)
        look = {QColor(100, 160, 255), ""};
    else if (kind >= 34 && kind <= 37)
        look = {QColor(255, 120, 120), ""};
    else if (kind >= 38 && kind <= 41)
        look = {QColor(120, 210, 120), ""};
    else if (kind >= 50 && kind <= 53)
        look = {QColor(210, 140, 60), "M"};
    else if (kind >= 60 && kind <= 65)
        look = {QColor(110, 110, 110), "P"};
    else if (kind >= 70 && kind <= 73)
        look = {QColor(180, 170, 60), "F"};
    else if (kind == 80 || kind == 81)
        look = {QColor(230, 80, 30), "H"};
    else if (kind >= 90 && kind <= 97)
        look = {QColor(60, 150, 150), "T"};
    QPixmap pixmap(16, 16);
    // A new pixmap has undefined content, so the area outside the shape has to be cleared first.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(look.Fill.darker(160));
    p.setBrush(look.Fill);
    if (kind >= 30 && kind <= 41) {
        // Models: a box, with its rotation axis for the odd die kinds.
        p.drawRect(2, 4, 11, 9);
        p.drawLine(2, 4, 5, 1);
        p.drawLine(13, 4, 15, 1);
        p.drawLine(5, 1, 15, 1);
        // Of 30 to 33 only 30 goes without the axis; from 34 on the odd kinds have it, so 35 does
        // and 36 does not.
        if ((kind >= 34 && kind % 2 == 1) || (kind >= 31 && kind <= 33)) {
            p.setPen(Qt::black);
            p.drawLine(8, 0, 8, 15);
        }
        return pixmap;
    }
    p.drawRoundedRect(1, 1, 14, 14, 3, 3);
    QFont font = p.font();
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(1, 1, 14, 14), Qt::AlignCenter, QString::fromLatin1(look.Letter));
    if (kind == 11 || kind == 13 || kind == 15) {
        // The marked group: a tick over the lower right corner.
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(Qt::black, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF tick[3] = {{8.5, 11.0}, {10.5, 13.5}, {15.0, 7.5}};
        p.drawPolyline(tick, 3);
        // The same path in a thinner pen leaves about 0.85 pixels of black on each side, which
        // sets the tick off from the fill.
        p.setPen(QPen(QColor(255, 230, 0), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(tick, 3);
    }
    return pixmap;
}
