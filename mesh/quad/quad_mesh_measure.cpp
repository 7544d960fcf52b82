// Quality figures of a quadrilateral mesh.
#include "mesh/quad/quad_mesh_measure.h"

#include "mesh/looping_records.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Adds quadrilateral q (four one-based corners) to the sums; returns its smallest scaled Jacobian.
double Measure_Quad(const double* xy, int nNode, const int* q, int& inverted, int& flat, int& in_range,
                    double& area) {
    // The corner numbers are tested before anything is summed, so a quadrilateral with a bad
    // corner adds no area and no angle, while its -1 still enters the minimum and the mean.
    for (int i = 0; i < 4; ++i)
        if (q[i] < 1 || q[i] > nNode) {
            ++inverted;
            return -1;
        }
    double smallest = 1;
    for (int i = 0; i < 4; ++i) {
        const double* c = xy + 2 * std::ptrdiff_t(q[i] - 1);
        const double* next = xy + 2 * std::ptrdiff_t(q[(i + 1) % 4] - 1);
        const double* prev = xy + 2 * std::ptrdiff_t(q[(i + 3) % 4] - 1);
        const double ax = next[0] - c[0], ay = next[1] - c[1];
        const double bx = prev[0] - c[0], by = prev[1] - c[1];
        // One shoelace term per side; the four together give the signed area. The unit square
        // (0,0), (1,0), (1,1), (0,1) gives 0 + 0.5 + 0.5 + 0 = 1.
        area += 0.5 * (c[0] * next[1] - next[0] * c[1]);
        const double cross = ax * by - ay * bx, dot = ax * bx + ay * by;
        smallest = std::min(smallest, Quad_Corner_Jacobian(c, next, prev));
        if (std::hypot(ax, ay) > 0 && std::hypot(bx, by) > 0) {
            // Interior angle in degrees, above 180 where the corner turns the wrong way.
            double angle = std::atan2(std::fabs(cross), dot) * 57.29577951308232;
            // The absolute cross product keeps atan2 within 0..180, so the turn direction is put
            // back here: cross -1 with dot 0 gives 90 and becomes 270.
            if (cross < 0) angle = 360 - angle;
            if (angle >= 45 && angle <= 135) ++in_range;
        }
    }
    // The two counts exclude each other: a smallest value of exactly -1e-9 is flat, and anything
    // below it is inverted.
    if (!(smallest >= -FLAT_JACOBIAN))
        ++inverted;
    else if (smallest <= FLAT_JACOBIAN)
        ++flat;
    return smallest;
}

} // namespace

double Quad_Corner_Jacobian(const double* c, const double* next, const double* prev) {
    const double ax = next[0] - c[0], ay = next[1] - c[1];
    const double bx = prev[0] - c[0], by = prev[1] - c[1];
    const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
    // Legs (1,0) and (1,1) give 1 / 1.414 = 0.707, the sine of 45 degrees, whatever the leg
    // lengths.
    return la > 0 && lb > 0 ? (ax * by - ay * bx) / (la * lb) : 0;
}

double Quad_Smallest_Jacobian(const double* const* p) {
    double smallest = 1;
    for (int i = 0; i < 4; ++i)
        smallest = std::min(smallest, Quad_Corner_Jacobian(p[i], p[(i + 1) % 4], p[(i + 3) % 4]));
    return smallest;
}

Quad_Mesh_Figures Quad_Mesh_Measure(const double* xy, int nNode, const int* quads, int nQuad) {
    Quad_Mesh_Figures r;
    if (nQuad <= 0) return r;
    r.nQuad = nQuad;
    r.Min_Jacobian = 1;
    double sum = 0;
    int in_range = 0;
    for (int k = 0; k < nQuad; ++k) {
        const double j =
            Measure_Quad(xy, nNode, quads + 4 * std::ptrdiff_t(k), r.Inverted, r.Flat, in_range, r.Area);
        r.Min_Jacobian = std::min(r.Min_Jacobian, j);
        sum += j;
    }
    r.Mean_Jacobian = sum / nQuad;
    // Corners that were skipped, for a bad node number or a leg without length, still count in the
    // divisor and so lower the share.
    r.Angle_Share = double(in_range) / (4.0 * nQuad);
    return r;
}

Quad_Mesh_Figures Quad_Mesh_Measure_Looping() {
    const auto& Q4 = Looping.Q4;
    std::vector<int> quads;
    quads.reserve(4 * std::size_t(std::max(Q4.nFace, 0)));
    for (int q = 1; q <= Q4.nFace; ++q) {
        if (Q4.Type(q) < 0) continue;
        // Corners of quadrilateral q sit in entries 4q-3 to 4q; q = 2 reads 5, 6, 7, 8 in that
        // order, which keeps the orientation.
        for (int i = 3; i >= 0; --i) quads.push_back(Q4.Face(4 * q - i));
    }
    // The smaller of the node count and the coordinates held is the limit, so a corner beyond
    // either counts as inverted and is not read.
    const int nNode = std::min(Looping.V2.nXYZ, Looping.V2.XY.Count() / 2);
    return Quad_Mesh_Measure(nNode > 0 ? Looping.V2.XY.Data() : nullptr, nNode, quads.data(),
                             int(quads.size() / 4));
}
