// Where a body lies on the picture of a document window: the rectangle its nodes span through the
// window's view, two pixels in from its outline, so that neither the outline nor the background
// counts when a test looks at the colours inside.
#pragma once

#include "gl/model_faces.h"
#include "mesh/model_record.h"
#include "model/shell/window_table.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <algorithm>
#include <vector>

// An empty rectangle when the body shows no node.
inline QRect Window_Body_Rect(const Window_View& view, const Model& body, const QImage& image) {
    std::vector<double> nodes;
    View_Transform_Nodes(view, body, nodes);
    if (nodes.empty()) return {};
    const double* box = view.View_Box;
    double left = image.width(), right = 0, top = image.height(), bottom = 0;
    for (std::size_t k = 0; k + 2 < nodes.size(); k += 3) {
        const double x = (nodes[k] - box[0]) / (box[2] - box[0]) * image.width();
        const double y = (box[3] - nodes[k + 1]) / (box[3] - box[1]) * image.height();
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
    }
    return QRect(QPoint(static_cast<int>(left) + 2, static_cast<int>(top) + 2),
                 QPoint(static_cast<int>(right) - 2, static_cast<int>(bottom) - 2))
        .intersected(image.rect());
}
