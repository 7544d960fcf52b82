/*
 * Draws the small pictures of the variable tree with QPainter instead of loading them, and hands
 * them out as icons. Picture_Draw picks a painter by code, Picture_Strip runs it over one cell per
 * code, Bitmap_PST_Tree keeps the finished strip, and Pst_Tree_Picture cuts one cell out and
 * caches it as an icon. The painters work in cell coordinates from 0 to 16 and leave their pen and
 * brush set, relying on the strip loop to reset them. Many coordinates end in .5 so that a pen one
 * pixel wide fills whole pixels under antialiasing.
 */
#include "ui/post_view/post_tree_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <array>

namespace {

// The bands of a contour, blue to red.
const QColor PST_PICTURE_BANDS[4] = {QColor(40, 80, 230), QColor(40, 190, 90), QColor(240, 210, 40),
                                     QColor(225, 50, 40)};

// Fills `shape` with the four bands from left to right and outlines it.
void Picture_Bands(QPainter& p, const QPainterPath& shape) {
    // The clip and the band fills stay inside this save and restore, so the outline below is not
    // cut to its inner half.
    p.save();
    // Intersecting keeps the clip of the cell in force; replacing it would let a shape paint into
    // the neighbouring picture.
    p.setClipPath(shape, Qt::IntersectClip);
    const QRectF box = shape.boundingRect();
    // The bands divide the bounding box, not the shape: a box 13 wide gives bands of 3.25, and a
    // slanted or round shape shows less of the outer ones.
    const double w = box.width() / 4;
    // Each band is 0.5 wider than its share, so the next one overlaps it and no light seam shows
    // between antialiased edges. The clip cuts the excess of the last band.
    for (int k = 0; k < 4; ++k)
        p.fillRect(QRectF(box.left() + k * w, box.top(), w + 0.5, box.height()), PST_PICTURE_BANDS[k]);
    p.restore();
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
}

QPainterPath Picture_Rect(double x, double y, double w, double h) {
    QPainterPath path;
    path.addRect(x, y, w, h);
    return path;
}

// A parallelogram leaning right: the sheared square of a strain.
QPainterPath Picture_Sheared() {
    QPainterPath path;
    path.moveTo(1.5, 13.5);
    path.lineTo(5.5, 2.5);
    path.lineTo(14.5, 2.5);
    path.lineTo(10.5, 13.5);
    path.closeSubpath();
    return path;
}

// The inner heading is two overlapping sheets, the lighter front one drawn last and shifted by 2
// pixels. The group heading is a tab with the body drawn over its open lower edge.
void Picture_Folder(QPainter& p, bool inner) {
    const QColor fill = inner ? QColor(250, 220, 130) : QColor(225, 175, 50);
    p.setPen(QPen(fill.darker(170), 1));
    p.setBrush(fill);
    if (inner) {
        p.drawRect(QRectF(2.5, 5.5, 11, 8));
        p.setBrush(fill.lighter(120));
        p.drawRect(QRectF(4.5, 7.5, 10, 6));
        return;
    }
    QPainterPath tab;
    tab.moveTo(1.5, 4.5);
    tab.lineTo(1.5, 2.5);
    tab.lineTo(6.5, 2.5);
    tab.lineTo(7.5, 4.5);
    p.drawPath(tab);
    p.drawRect(QRectF(1.5, 4.5, 13, 9));
}

void Picture_None(QPainter& p) {
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 1.5, 11, 13));
    p.setPen(QPen(QColor(220, 30, 30), 2));
    p.drawLine(QPointF(3, 14), QPointF(13, 2));
}

// Three wavy lines (flow lines), or three bands one above the other (flow surfaces).
void Picture_Flow(QPainter& p, bool surface) {
    for (int k = 0; k < 3; ++k) {
        // The baselines lie at 3.5, 8 and 12.5. The third band reaches 16.5 at its left end, so it
        // depends on the clip of the cell.
        const double y = 3.5 + 4.5 * k;
        QPainterPath wave;
        wave.moveTo(1, y + 1);
        wave.cubicTo(5, y - 2, 10, y + 4, 15, y);
        if (surface) {
            // The band is the wave followed back from right to left, 3 to 4 pixels lower, which
            // makes one closed outline that can be filled.
            QPainterPath band = wave;
            band.lineTo(15, y + 3);
            band.cubicTo(10, y + 7, 5, y + 1, 1, y + 4);
            band.closeSubpath();
            p.setPen(QPen(QColor(20, 60, 140), 1));
            // The choice comes to band colour k: blue, green and yellow from top to bottom.
            p.setBrush(PST_PICTURE_BANDS[k == 1 ? 1 : (k == 0 ? 0 : 2)]);
            p.drawPath(band);
        } else {
            p.setPen(QPen(QColor(20, 70, 200), 1.6));
            p.setBrush(Qt::NoBrush);
            p.drawPath(wave);
        }
    }
}

void Picture_Arrow(QPainter& p, const QColor& colour) {
    p.setPen(QPen(colour, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2.5, 13.5), QPointF(10, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // The middle of the head's base is (9.5, 6.5), so the shaft, which ends at (10, 6), runs just
    // under the head and leaves no gap.
    const QPointF head[3] = {{15, 1}, {6.5, 3.5}, {12.5, 9.5}};
    p.drawPolygon(head, 3);
}

void Picture_Folding(QPainter& p) {
    Picture_Bands(p, Picture_Rect(1.5, 1.5, 13, 13));
    p.setPen(QPen(Qt::black, 1.6));
    const QPointF fold[4] = {{2, 12}, {6, 5}, {10, 12}, {14, 5}};
    p.drawPolyline(fold, 4);
}

void Picture_Elastic_Plastic(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(1.5, 1.5, 6.5, 13), PST_PICTURE_BANDS[0]);
    p.fillRect(QRectF(8, 1.5, 6.5, 13), PST_PICTURE_BANDS[3]);
    // The frame comes after both halves, since the fills would otherwise cover the inner half of
    // its line.
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
}

// The flow-line settings: one flow line and a pen over it.
void Picture_Flow_Settings(QPainter& p) {
    QPainterPath wave;
    wave.moveTo(1, 12);
    wave.cubicTo(5, 8, 9, 15, 15, 11);
    p.setPen(QPen(QColor(20, 70, 200), 1.6));
    // The wave is an open path and would be filled if a brush were set. None is set here because
    // each cell starts with the painter's default brush.
    p.drawPath(wave);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(240, 190, 60));
    const QPointF pen[4] = {{4, 9}, {12, 1}, {15, 4}, {7, 12}};
    p.drawPolygon(pen, 4);
}

void Picture_Strain(QPainter& p, bool rate) {
    Picture_Bands(p, Picture_Sheared());
    if (!rate) return;
    // The rate: a small clock over the upper left corner.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(0.5, 0.5, 7, 7));
    p.drawLine(QPointF(4, 4), QPointF(4, 1.5));
    p.drawLine(QPointF(4, 4), QPointF(6, 4));
}

void Picture_Stress(QPainter& p) {
    Picture_Bands(p, Picture_Rect(3.5, 3.5, 9, 9));
    p.setPen(QPen(Qt::black, 1.4));
    // The four strokes run from the edges of the cell and stop half a pixel short of the square,
    // which spans 3.5 to 12.5.
    p.drawLine(QPointF(8, 0), QPointF(8, 3));
    p.drawLine(QPointF(8, 13), QPointF(8, 16));
    p.drawLine(QPointF(0, 8), QPointF(3, 8));
    p.drawLine(QPointF(13, 8), QPointF(16, 8));
}

void Picture_Porous(QPainter& p) {
    QPainterPath disc;
    disc.addEllipse(QRectF(1.5, 1.5, 13, 13));
    Picture_Bands(p, disc);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (const QPointF c : {QPointF(5.5, 6), QPointF(10, 5), QPointF(8, 10.5)}) p.drawEllipse(c, 1.4, 1.4);
}

// `which` is the code less 80: 0 draws the thermometer alone, 1 adds one block 11 high, 2 splits
// that space into a grey block and a yellow one, each 5 high.
void Picture_Temperature(QPainter& p, int which) {
    // A thermometer; beside it a die block for the die, both for the workpiece and die.
    if (which != 0) {
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(QColor(160, 160, 170));
        p.drawRect(QRectF(9.5, 2.5, 5, which == 2 ? 5 : 11));
        if (which == 2) {
            p.setBrush(PST_PICTURE_BANDS[2]);
            p.drawRect(QRectF(9.5, 8.5, 5, 5));
        }
    }
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(3.5, 0.5, 4, 11), 2, 2);
    p.setBrush(PST_PICTURE_BANDS[3]);
    // The bulb covers the lower end of the tube, and the column filled next runs down to y 11,
    // into the bulb, hiding the outline between them.
    p.drawEllipse(QRectF(2.5, 9.5, 6, 6));
    p.fillRect(QRectF(4.5, 4, 2, 7), PST_PICTURE_BANDS[3]);
}

// A die above a banded workpiece.
void Picture_Die(QPainter& p) {
    Picture_Bands(p, Picture_Rect(1.5, 8.5, 13, 6));
    p.setPen(QPen(QColor(50, 50, 60), 1));
    p.setBrush(QColor(150, 155, 170));
    // The lowest point of the die, at y 7.5, stays one pixel above the workpiece, whose top is at
    // 8.5.
    const QPointF die[5] = {{1.5, 1.5}, {14.5, 1.5}, {14.5, 5.5}, {8, 7.5}, {1.5, 5.5}};
    p.drawPolygon(die, 5);
}

void Picture_Grains(QPainter& p) {
    Picture_Bands(p, Picture_Rect(1.5, 1.5, 13, 13));
    p.setPen(QPen(Qt::black, 1));
    // The boundaries meet three at a time in the points (6, 8) and (11, 10); their outer ends lie
    // on the frame at 1.5 or 14.5.
    const QPointF lines[][2] = {{{1.5, 6}, {6, 8}}, {{6, 8}, {9, 1.5}},    {{6, 8}, {5, 14.5}},
                                {{6, 8}, {11, 10}}, {{11, 10}, {14.5, 7}}, {{11, 10}, {12, 14.5}}};
    for (const auto& l : lines) p.drawLine(l[0], l[1]);
}

// A support: a bar on a triangle over the ground's hatching.
void Picture_Boundary_Condition(QPainter& p) {
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(PST_PICTURE_BANDS[0]);
    p.drawRect(QRectF(1.5, 1.5, 13, 4));
    p.setBrush(QColor(230, 230, 230));
    const QPointF triangle[3] = {{8, 5.5}, {3.5, 11.5}, {12.5, 11.5}};
    p.drawPolygon(triangle, 3);
    // Four strokes, at x 3, 6, 9 and 12, each rising 2.5 pixels to the right.
    for (int x = 3; x <= 13; x += 3) p.drawLine(QPointF(x, 15), QPointF(x + 2, 12.5));
}

void Picture_Graph(QPainter& p, const QColor& colour) {
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    p.setPen(QPen(colour, 1.6));
    // Since y grows downwards, the falling y values draw a rising curve.
    const QPointF curve[5] = {{2.5, 13}, {5, 9}, {8, 8}, {11, 4}, {14, 3}};
    p.drawPolyline(curve, 5);
}

// Draws picture `code` into the 16 x 16 cell at the painter's origin; false for a code without one.
bool Picture_Draw(QPainter& p, int code) {
    // The ranges do not overlap, so the order of the tests is free. A new code must also lie below
    // PST_TREE_PICTURES, or the strip never asks for it.
    if (code == 0 || code == 2) {
        Picture_Folder(p, code == 2);
    } else if (code == 5) {
        Picture_None(p);
    } else if (code == 10 || code == 11) {
        Picture_Flow(p, code == 11);
    } else if (code == 12) {
        Picture_Arrow(p, QColor(20, 140, 60));
    } else if (code == 13) {
        Picture_Folding(p);
    } else if (code == 14) {
        Picture_Elastic_Plastic(p);
    } else if (code == 19) {
        Picture_Flow_Settings(p);
    } else if ((code >= 21 && code <= 33) || code == 40) {
        Picture_Strain(p, false);
    } else if (code >= 41 && code <= 53) {
        Picture_Strain(p, true);
    } else if (code >= 60 && code <= 73) {
        Picture_Stress(p);
    } else if (code >= 75 && code <= 78) {
        Picture_Porous(p);
    } else if (code >= 80 && code <= 82) {
        Picture_Temperature(p, code - 80);
    } else if (code >= 90 && code <= 95) {
        Picture_Die(p);
    } else if (code >= 101 && code <= 104) {
        Picture_Grains(p);
    } else if (code >= 106 && code <= 111) {
        Picture_Boundary_Condition(p);
    } else if (code >= 115 && code <= 123) {
        const QColor colours[3] = {QColor(210, 30, 30), QColor(20, 140, 60), QColor(30, 70, 210)};
        // Three codes share a colour: 115 to 117 give index 0 (red), 118 to 120 index 1 (green),
        // 121 to 123 index 2 (blue). Widening the range needs more colours, as 124 would give
        // index 3.
        Picture_Graph(p, colours[(code - 115) / 3]);
    } else {
        return false;
    }
    return true;
}

QImage Picture_Strip() {
    QImage strip(PST_TREE_PICTURES * PST_TREE_PICTURE_SIZE, PST_TREE_PICTURE_SIZE,
                 QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, and cells without a picture are never painted, so the
    // strip has to be cleared first.
    strip.fill(Qt::transparent);
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int code = 0; code < PST_TREE_PICTURES; ++code) {
        // Restoring after each cell undoes its shift and clip and also the pen and brush its
        // painter left. Without it the shifts would add up.
        p.save();
        p.translate(code * PST_TREE_PICTURE_SIZE, 0);
        p.setClipRect(0, 0, PST_TREE_PICTURE_SIZE, PST_TREE_PICTURE_SIZE);
        // The result is ignored on purpose: a code without a picture just leaves its cell
        // transparent.
        Picture_Draw(p, code);
        p.restore();
    }
    return strip;
}

} // namespace

const QImage& Bitmap_PST_Tree() {
    // Drawn on the first call and kept until the program ends; callers share this one image.
    static const QImage strip = Picture_Strip();
    return strip;
}

// A code without a picture, such as 1, still gives a valid icon that is fully transparent, while
// -1 or 128 gives a null one. The icons hold pixmaps, so call this on the GUI thread and only once
// the application object exists.
QIcon Pst_Tree_Picture(std::int32_t code) {
    if (code < 0 || code >= PST_TREE_PICTURES) return {};
    static std::array<QIcon, PST_TREE_PICTURES> icons;
    QIcon& icon = icons[static_cast<std::size_t>(code)];
    // An icon stops being null once it has a pixmap, even a transparent one, so each code is cut
    // from the strip once.
    if (icon.isNull()) {
        const QPixmap picture = QPixmap::fromImage(Bitmap_PST_Tree().copy(
            code * PST_TREE_PICTURE_SIZE, 0, PST_TREE_PICTURE_SIZE, PST_TREE_PICTURE_SIZE));
        // The same picture selected or not, never tinted by the style.
        icon.addPixmap(picture, QIcon::Normal);
        icon.addPixmap(picture, QIcon::Selected);
    }
    return icon;
}
