/*
 * Paints one progress cell as one or two gradient strips with the text centred over them, leaving
 * the painter's state as it was.
 */
#include "ui/common/progress_bar_paint.h"

#include <QColor>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRect>
#include <QString>

#include <algorithm>

void Progress_Bar_Paint(QPainter* painter, const QRect& cell, int percent, const QColor& bar,
                        const QFont& font, const QString& text) {
    const int p = std::max(percent, 0);
    const int left = cell.left() + 1;
    const int right = cell.left() + cell.width(); // exclusive
    const int top = cell.top();
    const int bottom = cell.top() + cell.height() - 1; // exclusive: the cell's last line stays
    auto fill = [&](int from, int to, const QColor& colour) {
        // Skips empty strips, such as the coloured part at 0 percent.
        if (to <= from || bottom <= top) return;
        QLinearGradient g(0, top, 0, bottom);
        g.setColorAt(0, colour);
        g.setColorAt(1, Qt::black);
        painter->fillRect(QRect(from, top, to - from, bottom - top), g);
    };
    painter->save();
    if (p >= 100) {
        fill(left, right, QColor(0, 255, 0));
    } else {
        // In a cell at 0 that is 102 wide, left is 1 and right 102: 50 percent gives x = 51, and
        // 99 percent gives 100, so a little grey remains until the bar is full.
        const int x = left + p * (cell.width() - 2) / 100;
        fill(left, x, bar);
        fill(x, right, QColor(100, 100, 100));
    }
    painter->setPen(Qt::white);
    painter->setFont(font);
    painter->drawText(QRect(left, top, right - left, cell.height()), Qt::AlignCenter | Qt::TextSingleLine,
                      text);
    painter->restore();
}
