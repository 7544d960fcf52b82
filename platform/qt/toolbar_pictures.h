// Small pieces of the 16 x 16 tool bar pictures that the program draws in code instead of loading
// bitmaps: a finished picture from a drawing routine, an arrow with a filled head, a magnifier.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPainter>
#include <QPointF>

#include <functional>

// A 16 x 16 picture on a transparent ground, drawn with antialiasing by `draw`.
QIcon Toolbar_Icon(const std::function<void(QPainter&)>& draw);

// A line from `from` to `to` with a filled arrow head at `to`.
void Picture_Arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour);

// A magnifying glass: the lens at the upper left, the handle towards the lower right.
void Picture_Magnifier(QPainter& p, const QColor& ink);
