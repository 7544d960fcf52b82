/*
 * Turns a profile's corner list into the closed point loop of its outline. Profile_AutoEdit_Apply
 * takes the profiles in order and hands those with corners to Profile_Outline_From_Corners, which
 * walks the corners once and collects points in one list. A corner adds either itself or the
 * points of its rounding arc, which Profile_Corner_Rounding works out from the two neighbouring
 * corners. The finished list goes to Model_Polygon_Loop, and the counts of the groups built on the
 * former outline are then cleared.
 */
#include "model/dxf/dxf_profile_outline.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/plane_arc.h"
#include "base/predicate_2d.h"
#include "base/vector.h"
#include "mesh/modl_generate.h"
#include "model/dxf/dxf_import.h"
#include "model/dxf/dxf_module.h"

namespace {

// Corner k (1-based, any integer: the list wraps around) of a profile with n corners.
const double* Corner_Point(const Model& m, int k, int n) {
    // The remainder of a negative number is negative in C++, so n is added before the second
    // remainder. With n = 4, k = 0 gives corner 4 and k = 5 gives corner 1. n must be at least 1.
    int i = ((k - 1) % n + n) % n + 1;
    return m.Line.Line_Val.At(3 * i - 2);
}

double Corner_Radius(const Model& m, int k, int n) { return Corner_Point(m, k, n)[2]; }

bool Within(const double* p, const double* q, double tol) {
    double d = 0;
    Vec_Dist_R8(p, q, d, 2);
    return d < tol;
}

// Segments of a rounding arc: 10 D L / size rounded half away from zero, within 4 .. 360 (the upper
// bound first).
int Arc_Segments(double r, double sweep, double size) {
    double turn = std::fabs(sweep);
    // A quarter turn of radius 10 in a profile of size 100 gives 10 * 90 * 15.708 / 100 = 141.4,
    // so 141 segments. A size of 0 takes the upper bound instead of dividing.
    double s = size > 0 ? 10.0 * Rad_To_Deg_R8(turn) * (r * turn) / size : 360.0;
    // Written as a negated test so that a NaN also becomes 360 before the conversion to int.
    if (!(s < 360.0)) s = 360.0;
    s = std::round(s);
    return std::max(4, static_cast<int>(s));
}

} // namespace

void Profile_Corner_Rounding(const double* prev, const double* corner, const double* next, double r,
                             double& xc, double& yc, double& a0, double& sweep, int& status) {
    int left = 0;
    Point2D_Is_Left(prev, corner, next, left);
    double t1[2] = {corner[0], corner[1]};
    double t2[2] = {corner[0], corner[1]};
    double ang1 = 0, ang2 = 0, x = 0, y = 0;
    if (left) {
        Arc_Fillet_2D(prev, t1, t2, next, r, x, y, ang1, ang2, status);
        if (status != 1) return;
        a0 = ang1;
        sweep = ang2;
    } else {
        // The outgoing edge first: the fillet then turns counter-clockwise from the outgoing to the
        // incoming tangent point, and the arc is walked back.
        Arc_Fillet_2D(next, t1, t2, prev, r, x, y, ang1, ang2, status);
        if (status != 1) return;
        // The arc is entered at its far end: with ang1 = 0 and ang2 = pi/2 the walk starts at pi/2
        // and sweeps -pi/2, ending at ang1.
        a0 = ang1 + ang2;
        sweep = -ang2;
    }
    xc = x;
    yc = y;
}

void Profile_Outline_From_Corners(Model& m) {
    const int n = m.Line.nLine;
    if (n < 1) return;

    double xmin = HUGE_R8, xmax = -HUGE_R8, ymin = HUGE_R8, ymax = -HUGE_R8;
    for (int k = 1; k <= n; ++k) {
        const double* p = Corner_Point(m, k, n);
        xmin = std::min(xmin, p[0]);
        xmax = std::max(xmax, p[0]);
        ymin = std::min(ymin, p[1]);
        ymax = std::max(ymax, p[1]);
    }
    const double size = 0.5 * ((xmax - xmin) + (ymax - ymin));
    const double r_min = 1.0e-4 * size;
    // A box of 100 by 50 has size 75: radii below 0.0075 count as sharp, and the tolerance stays
    // at its floor of 1e-4, since 1e-6 * 75 is smaller.
    const double tol = std::max(1.0e-4, 1.0e-6 * size);

    auto rounding = [&](int k, double& xc, double& yc, double& a0, double& sweep) {
        int status = 0;
        Profile_Corner_Rounding(Corner_Point(m, k - 1, n), Corner_Point(m, k, n), Corner_Point(m, k + 1, n),
                                Corner_Radius(m, k, n), xc, yc, a0, sweep, status);
        return status == 1;
    };

    std::vector<double> pts; // outline points, x and y
    pts.reserve(2000);
    // The first point of the loop, set once with the first append. Later points are compared with
    // it so that the closing point is not stored twice.
    double first[2] = {0, 0};
    auto append = [&](const double* p) {
        pts.push_back(p[0]);
        pts.push_back(p[1]);
    };
    // Valid only while pts holds a point, so the callers test for an empty list first. An append
    // may move the storage, so the pointer must not be kept.
    auto last = [&]() { return pts.data() + pts.size() - 2; };

    auto add_sharp = [&](int j) {
        const double* p = Corner_Point(m, j, n);
        // The corner before corner 1 is corner n: its number wraps, so whether there is a rounded
        // neighbour is kept apart from its number.
        int neighbour = 0;
        bool rounded = true;
        if (Corner_Radius(m, j - 1, n) >= r_min)
            neighbour = j - 1;
        else if (Corner_Radius(m, j + 1, n) >= r_min)
            neighbour = j + 1;
        else
            rounded = false;
        if (rounded) {
            double xc, yc, a0, sweep;
            // If the neighbour admits no arc it stays sharp itself, and this corner is then added
            // like an ordinary point.
            if (rounding(neighbour, xc, yc, a0, sweep)) {
                const double c[2] = {xc, yc};
                double d = 0;
                Vec_Dist_R8(c, p, d, 2);
                // The corner lies on the neighbour's arc, which uses up the whole edge.
                if (std::fabs(d - Corner_Radius(m, neighbour, n)) <= tol) return;
            }
        }
        if (pts.empty()) {
            append(p);
            first[0] = p[0];
            first[1] = p[1];
        } else if (!Within(p, first, tol) && !Within(p, last(), tol)) {
            append(p);
        }
    };

    for (int j = 1; j <= n; ++j) {
        double r = Corner_Radius(m, j, n);
        double xc = 0, yc = 0, a0 = 0, sweep = 0;
        if (r < r_min || !rounding(j, xc, yc, a0, sweep)) {
            add_sharp(j);
            continue;
        }
        int s = Arc_Segments(r, sweep, size);
        double step = sweep / s;
        // Both ends are included, so s segments give s + 1 points.
        for (int k = 0; k <= s; ++k) {
            double a = a0 + k * step;
            const double q[2] = {xc + r * std::cos(a), yc + r * std::sin(a)};
            if (pts.empty()) {
                append(q);
                first[0] = q[0];
                first[1] = q[1];
                continue;
            }
            // Two arcs that meet on a shared edge have the same tangent point there; it is kept
            // once. Only the ends of an arc are tested, so its inner points stay even when they
            // lie closer than tol.
            if (k == 0 && Within(q, last(), tol)) continue;
            if (k == s && Within(q, first, tol)) continue;
            append(q);
        }
    }

    Model_Polygon_Loop(m, pts.data(), static_cast<int>(pts.size() / 2));
    m.T3.nFace = 0;
    m.Q4.nFace = 0;
    m.T4.nPoly = 0;
    m.H8.nPoly = 0;
    m.Line_Set.nSet = 0;
    m.Line_Point.nLinePt = 0;
}

void Profile_AutoEdit_Apply() {
    if (DXF.nModel < 1) return;
    const int n = std::min(DXF.nModel, DXF.Model.Count());
    for (int p = 1; p <= n; ++p) {
        // A stop leaves this profile and the later ones with their former outlines.
        if (!DXF_Import_Going(p, n)) return;
        Model& m = DXF.Model(p);
        if (m.Line.nLine < 1) continue;
        Profile_Outline_From_Corners(m);
    }
}
