// Small 2-D profiles for the tests of primitive recognition: DXF profile models (kind 4) built from
// their points and corner radii, with the editor's integers at each point and the box of the points.
#pragma once

#include "mesh/model_record.h"

#include <algorithm>
#include <array>
#include <vector>

namespace traced_shapes_fixture {

struct Pt {
    double x, y, r;
};

// A DXF profile (kind 4) with the editor's integers 100, 1, 0, 100 at each point, unless given.
inline Model Profile(const std::vector<Pt>& pts, std::vector<std::array<int, 4>> ints = {}) {
    Model m;
    m.Kind = MODEL_KIND_2D;
    const int n = static_cast<int>(pts.size());
    if (ints.empty()) ints.assign(pts.size(), {100, 1, 0, 100});
    m.Line.nLine = n;
    m.Line.Line_Val.Alloc(3 * n);
    m.Line.Line_Idx.Alloc(4 * n);
    double box[6] = {1e300, -1e300, 1e300, -1e300, 0, 0};
    for (int i = 0; i < n; ++i) {
        m.Line.Line_Val(3 * i + 1) = pts[i].x;
        m.Line.Line_Val(3 * i + 2) = pts[i].y;
        m.Line.Line_Val(3 * i + 3) = pts[i].r;
        for (int k = 0; k < 4; ++k) m.Line.Line_Idx(4 * i + k + 1) = ints[i][k];
        box[0] = std::min(box[0], pts[i].x), box[1] = std::max(box[1], pts[i].x);
        box[2] = std::min(box[2], pts[i].y), box[3] = std::max(box[3], pts[i].y);
    }
    std::copy(box, box + 6, m.Range);
    return m;
}

// The rectangle x0..x1 by y0..y1 with sharp corners.
inline Model Rect(double x0, double x1, double y0, double y1) {
    return Profile({{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}});
}

} // namespace traced_shapes_fixture
