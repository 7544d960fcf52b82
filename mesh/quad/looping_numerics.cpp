/*
 * Measures the mesh against the density field and stores the results in the records Looping and
 * Candidate. Sizes come first: the Density_At_Nodes pair fills them through Size_At, the edge
 * routines divide lengths by them, and Extent_Area then combines areas, sizes and the stored edge
 * lengths into extent and quality. Its corner angles and sines pass through Corner_Angles_Sines,
 * which reuses remembered values while an Extent_Area_Memo_Scope lives. That memory is one
 * file-wide list with a count of live scopes. The loop routines stand apart and work on positions
 * of Looping.L2.
 */
#include "mesh/quad/looping_numerics.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/angle.h"
#include "base/vector.h"
#include "mesh/density_regions.h"
#include "mesh/looping_records.h"
#include "platform/fatal.h"
#include "platform/log.h"

namespace {

// The last index a range routine may touch: i2, but never past the storage of the lists it reads.
int Range_End(int i2, int available) { return std::min(i2, available); }

// Coordinates of loop position k of the current loop.
const double* Looping_Numerics_Loop_Point(int k) { return Looping.V2.XY.At(2 * Looping.L2.Node(k) - 1); }

void Check_Edge_Sizes(double s1, double s2, double& s) {
    s = s1 + s2;
    // Not ">= EPS" also catches a sum that is not a number.
    if (!(s >= EPS_R8)) {
        Log_Write_Values("ext1, ext2", {s1, s2});
        Log_Write_Values("exts", {s});
        Fatal_Stop("exts < EPS (Extent_Edge)");
    }
}

void Check_Area_Sizes(double s1, double s2, double s3, double s4, double& S) {
    const double sum = s1 + s2 + s3 + s4;
    // The sum is squared because an area is compared with it: four sizes of 1 give S = 16, and the
    // callers' factor 16 then makes a unit square's extent exactly 1. The tolerance applies to the
    // square, not to the sum.
    S = sum * sum;
    if (!(S >= EPS_R8)) {
        Log_Write_Values("ext1, ext2, ext3, ext4", {s1, s2, s3, s4});
        Log_Write_Values("exts", {S});
        Fatal_Stop("exts < EPS (Extent_Area)");
    }
}

// The target size at a 2-D point; a field that gives no positive finite size is a failure naming
// the node, so that the mesher never divides by a vanishing size.
double Size_At(const double* xy, int k, const char* routine) {
    const double p[3] = {xy[0], xy[1], 0.0};
    double size = 0;
    int status = 0;
    Density_Size_At_Point(p, size, status);
    // The negated comparison also refuses a NaN; infinity passes it and needs the separate check.
    if (status == 0 || !(size > 0) || !std::isfinite(size))
        Fatal_Stop("Vanishing size at node " + std::to_string(k) + " (" + routine + ")");
    return size;
}

// Condition-number measure (kinds 0, 3 and the unknown ones) from the sines of the corner angles.
double Condition_Quality_Sines(const double* L, const double* sine) {
    double t[4];
    double m = HUGE_R8;
    for (int k = 0; k < 4; ++k) {
        const double a = L[k], b = L[(k + 3) % 4];
        // Sides k and k - 1 meet at corner k, so the product is twice the area of the corner's
        // triangle. Dividing a * a + b * b by it gives 2 for a right angle between equal sides. A
        // product within the tolerance is left undivided, which avoids a division by zero and
        // leaves a near-zero value for m to pick up.
        t[k] = sine[k] * a * b;
        if (std::abs(t[k]) > EPS_R8) t[k] = (a * a + b * b) / t[k];
        m = std::min(m, t[k]);
    }
    // A reflex corner has a negative sine and so a negative term: unit sides with sine -0.5 give
    // -4, which is returned as the quality.
    if (m < EPS_R8) return m;
    // Each term is at least 2 here, so the sum is at least 8 and the cap only absorbs rounding. A
    // 1 by 2 rectangle has four terms of 2.5 and scores 8 / 10 = 0.8.
    return std::min(8.0 / (t[0] + t[1] + t[2] + t[3]), 1.0);
}

double Condition_Quality(const double* L, const double* theta) {
    const double sine[4] = {std::sin(theta[0]), std::sin(theta[1]), std::sin(theta[2]), std::sin(theta[3])};
    return Condition_Quality_Sines(L, sine);
}

// A corner angle of a quadrilateral and its sine with the points before, at and after the corner
// they were taken from.
struct Corner_Memo {
    double Points[6] = {};
    double Angle = 0, Sine = 0;
    // Has_Sine is separate from Set because Extent_Area_Memo_Note supplies an angle without its
    // sine, which is then taken on first use.
    bool Set = false, Has_Sine = false;
};
std::vector<Corner_Memo> corner_memo; // by corner slot - 1
int memo_scopes = 0;

// Comparing bits rather than values tells 0.0 from -0.0 and matches a NaN with itself, so a
// remembered angle is reused only for identical input.
bool Same_Bits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool Same_Points(const double* memo, const double* p, const double* q, const double* r) {
    return Same_Bits(memo[2], q[0]) && Same_Bits(memo[3], q[1]) && Same_Bits(memo[0], p[0]) &&
           Same_Bits(memo[1], p[1]) && Same_Bits(memo[4], r[0]) && Same_Bits(memo[5], r[1]);
}

void Memo_Corner(Corner_Memo& m, const double* p, const double* q, const double* r, double angle) {
    m.Points[0] = p[0];
    m.Points[1] = p[1];
    m.Points[2] = q[0];
    m.Points[3] = q[1];
    m.Points[4] = r[0];
    m.Points[5] = r[1];
    m.Angle = angle;
    m.Set = true;
    m.Has_Sine = false;
}

void Reserve_Memo(int slot) {
    // The size at least doubles when it grows, so rising slot numbers cause few reallocations.
    // Growth can move the entries: take pointers into the list after this call, as
    // Corner_Angles_Sines does.
    if (corner_memo.size() < static_cast<std::size_t>(slot))
        corner_memo.resize(std::max(static_cast<std::size_t>(slot), 2 * corner_memo.size()));
}

// The corner angles (Quad_Corner_Angles) of the quadrilateral of corners P[0..3] and their sines,
// taken from the memory of its corner slots first - 1 .. first + 2 where their points are unchanged.
void Corner_Angles_Sines(const double* const* P, int first, double* angle, double* sine) {
    if (memo_scopes == 0) {
        Quad_Corner_Angles(P[0], P[1], P[2], P[3], angle);
        for (int i = 0; i < 4; ++i) sine[i] = std::sin(angle[i]);
        return;
    }
    Reserve_Memo(first + 3);
    Corner_Memo* memo = corner_memo.data() + first - 1;
    bool known[4];
    bool all = true;
    for (int i = 0; i < 4; ++i) {
        // Corner i depends on its own point and its two neighbours, so moving P[0] invalidates
        // corners 3, 0 and 1 and leaves corner 2 known.
        known[i] = memo[i].Set && Same_Points(memo[i].Points, P[(i + 3) % 4], P[i], P[(i + 1) % 4]);
        all = all && known[i];
    }
    if (!all) {
        // As Quad_Corner_Angles: the four sides' legs serve both their corners.
        Angle_Leg s[4];
        for (int i = 0; i < 4; ++i) s[i] = Angle_Leg_Towards(P[(i + 1) % 4], P[i]);
        for (int i = 0; i < 4; ++i) {
            if (known[i]) continue;
            const double* p = P[(i + 3) % 4];
            const double* q = P[i];
            const double* r = P[(i + 1) % 4];
            Corner_Memo& m = memo[i];
            Memo_Corner(m, p, q, r, Vertex_Angle_Legs(1, Angle_Leg_Reversed(s[(i + 3) % 4]), s[i], p, q, r));
        }
    }
    for (int i = 0; i < 4; ++i) {
        Corner_Memo& m = memo[i];
        if (!m.Has_Sine) {
            m.Sine = std::sin(m.Angle);
            m.Has_Sine = true;
        }
        angle[i] = m.Angle;
        sine[i] = m.Sine;
    }
}

} // namespace

void Node_Range_Bounds(int i1, int i2) {
    double xmin = HUGE_R8, ymin = HUGE_R8, xmax = -HUGE_R8, ymax = -HUGE_R8;
    for (int k = i1; k <= i2; ++k) {
        const double* p = Looping_Numerics_Loop_Point(k);
        xmin = std::min(xmin, p[0]);
        xmax = std::max(xmax, p[0]);
        ymin = std::min(ymin, p[1]);
        ymax = std::max(ymax, p[1]);
    }
    Looping.L2.Box[0] = xmin;
    Looping.L2.Box[1] = xmax;
    Looping.L2.Box[2] = ymin;
    Looping.L2.Box[3] = ymax;
}

void Loop_Cross_Sum(int i1, int i2) {
    double sum = 0;
    for (int k = i1; k <= i2; ++k) {
        const double* p = Looping_Numerics_Loop_Point(k);
        // The last position joins back to i1, so a partial range is measured as a polygon closed
        // by its chord. A counter-clockwise unit square sums to 2, giving area 1.
        const double* q = Looping_Numerics_Loop_Point(k < i2 ? k + 1 : i1);
        sum += p[0] * q[1] - p[1] * q[0];
    }
    Looping.L2.Loop_Area = 0.5 * sum;
}

void Loop_Vertex_Angles(int i1, int i2) {
    for (int k = i1; k <= i2; ++k) {
        const double* prev = Looping_Numerics_Loop_Point(k > i1 ? k - 1 : i2);
        const double* next = Looping_Numerics_Loop_Point(k < i2 ? k + 1 : i1);
        double angle = 0;
        Vertex_Angle(1, prev, Looping_Numerics_Loop_Point(k), next, angle);
        Looping.L2.Area(k) = angle;
    }
}

void Density_At_Nodes(int i1, int i2) {
    if (i1 < 1 || i2 < 1 || i2 < i1) return;
    Looping_V2_Group& v2 = Looping.V2;
    const int last = Range_End(i2, std::min({v2.Type.Count(), v2.Size.Count(), v2.XY.Count() / 2}));
    for (int k = i1; k <= last; ++k) {
        if (v2.Type(k) < 0) continue;
        v2.Size(k) = Size_At(v2.XY.At(2 * k - 1), k, "Density_At_Nodes");
    }
}

void Density_At_Nodes_Looping(int i1, int i2) {
    if (i1 < 1 || i2 < 1 || i2 < i1) return;
    Candidate_V2_Group& v2 = Candidate.V2;
    const int last = Range_End(i2, std::min({v2.Type.Count(), v2.Size.Count(), v2.XY.Count() / 2}));
    for (int k = i1; k <= last; ++k) {
        if (v2.Type(k) < 0) continue;
        v2.Size(k) = Size_At(v2.XY.At(2 * k - 1), k, "Density_At_Nodes_Looping");
    }
}

namespace {

// Lengths and extents of the live edges e1 .. e2 of a mesh edge group or of the cut chain.
template <class Edges, class Nodes> void Edge_Extents(Edges& e, const Nodes& v2, int e1, int e2) {
    if (e1 < 1 || e2 < 1 || e2 < e1) return;
    const int last =
        Range_End(e2, std::min({e.Type.Count(), e.Leng.Count(), e.Lext.Count(), e.Edge.Count() / 2}));
    for (int k = e1; k <= last; ++k) {
        if (e.Type(k) < 0) continue;
        const int n1 = e.Edge(2 * k - 1), n2 = e.Edge(2 * k);
        double length = 0;
        Vec_Dist_R8(v2.XY.At(2 * n1 - 1), v2.XY.At(2 * n2 - 1), length, 2);
        e.Leng(k) = length;
        // A degenerate edge gets its extent before the sizes are looked at, so vanishing sizes on
        // it do not stop the run.
        if (length < EPS_R8) {
            e.Lext(k) = 0;
            continue;
        }
        double s = 0;
        Check_Edge_Sizes(v2.Size(n1), v2.Size(n2), s);
        // Length 3 between sizes 1 and 2 gives 6 / 3 = 2: the edge is twice as long as wanted.
        e.Lext(k) = 2 * length / s;
    }
}

} // namespace

void Extent_Edge(int e1, int e2) { Edge_Extents(Looping.E2, Looping.V2, e1, e2); }

void Extent_Edge_Looping(int e1, int e2) { Edge_Extents(Candidate.E2, Candidate.V2, e1, e2); }

void Extent_Edge_Remesh(double s1, double s2, double L, double& x) {
    if (L < EPS_R8) {
        x = 0;
        return;
    }
    double s = 0;
    Check_Edge_Sizes(s1, s2, s);
    x = 2 * L / s;
}

void Extent_Area(int q1, int q2) {
    if (q1 < 1 || q2 < 1 || q2 < q1) return;
    Looping_Q4_Group& q4 = Looping.Q4;
    const Looping_V2_Group& v2 = Looping.V2;
    const Looping_E2_Group& e2 = Looping.E2;
    const int last =
        Range_End(q2, std::min({q4.Type.Count(), q4.Area.Count(), q4.Aext.Count(), q4.Aspect.Count(),
                                q4.Face.Count() / 4, q4.Edge.Count() / 4, q4.Angle.Count() / 4}));
    for (int q = q1; q <= last; ++q) {
        if (q4.Type(q) < 0) continue;
        const int* corner = q4.Face.At(4 * q - 3);
        const double* P[4];
        for (int i = 0; i < 4; ++i) P[i] = v2.XY.At(2 * corner[i] - 1);
        double area = 0;
        Quad_Signed_Area(P[0], P[1], P[2], P[3], area);
        q4.Area(q) = area;
        double* angle = q4.Angle.At(4 * q - 3);
        double sine[4];
        Corner_Angles_Sines(P, 4 * q - 3, angle, sine);
        // A negative area, from corners in clockwise order, also lands here and gets extent 0,
        // which Size_Tier in looping_marking.cpp puts in its outer tier. Angles and quality are
        // still taken for such a quadrilateral.
        if (area < EPS_R8) {
            q4.Aext(q) = 0;
        } else {
            double S = 0;
            Check_Area_Sizes(v2.Size(corner[0]), v2.Size(corner[1]), v2.Size(corner[2]), v2.Size(corner[3]),
                             S);
            q4.Aext(q) = 16 * area / S;
        }
        double L[4];
        for (int i = 0; i < 4; ++i) {
            const int e = q4.Edge(4 * q - 3 + i);
            // A quadrilateral not yet given its edges measures its side from the corners.
            if (e >= 1 && e <= e2.Leng.Count())
                L[i] = e2.Leng(e);
            else
                Vec_Dist_R8(P[i], P[(i + 1) % 4], L[i], 2);
        }
        q4.Aspect(q) = Condition_Quality_Sines(L, sine); // Quad_Quality kind 0
    }
}

void Extent_Area_Memo_Note(int slot, const double* p, const double* q, const double* r, double angle) {
    // Without a live scope the angle is simply dropped, so callers need not ask first.
    if (memo_scopes == 0 || slot < 1) return;
    Reserve_Memo(slot);
    Memo_Corner(corner_memo[static_cast<std::size_t>(slot) - 1], p, q, r, angle);
}

Extent_Area_Memo_Scope::Extent_Area_Memo_Scope() { ++memo_scopes; }

Extent_Area_Memo_Scope::~Extent_Area_Memo_Scope() {
    // Assigning an empty vector hands the storage back, where clear() would keep the capacity.
    // Scopes may nest: the earlier ones to end only lower the count.
    if (--memo_scopes == 0) corner_memo = std::vector<Corner_Memo>();
}

void Extent_Area_Looping(double s1, double s2, double s3, double s4, double A, double& x) {
    if (A < EPS_R8) {
        x = 0;
        return;
    }
    double S = 0;
    Check_Area_Sizes(s1, s2, s3, s4, S);
    x = 16 * A / S;
}

// Each side's leg is computed once and reversed for its other corner, four computations instead of
// eight. Corner_Angles_Sines repeats the same scheme corner by corner; a change in the arithmetic
// must go into both, or results would depend on whether a memory is kept.
void Quad_Corner_Angles(const double* P1, const double* P2, const double* P3, const double* P4, double* ang) {
    // Vertex_Angle(1, previous, corner, next) at every corner, from the four sides' legs.
    const Angle_Leg s1 = Angle_Leg_Towards(P2, P1), s2 = Angle_Leg_Towards(P3, P2);
    const Angle_Leg s3 = Angle_Leg_Towards(P4, P3), s4 = Angle_Leg_Towards(P1, P4);
    ang[0] = Vertex_Angle_Legs(1, Angle_Leg_Reversed(s4), s1, P4, P1, P2);
    ang[1] = Vertex_Angle_Legs(1, Angle_Leg_Reversed(s1), s2, P1, P2, P3);
    ang[2] = Vertex_Angle_Legs(1, Angle_Leg_Reversed(s2), s3, P2, P3, P4);
    ang[3] = Vertex_Angle_Legs(1, Angle_Leg_Reversed(s3), s4, P3, P4, P1);
}

void Quad_Quality(int kind, const double* L, const double* theta, double& q) {
    switch (kind) {
    case 1: {
        const double largest = *std::max_element(theta, theta + 4);
        q = 1 - (largest - HALF_PI_R8) / HALF_PI_R8;
        return;
    }
    case 2: {
        double sum = 0;
        for (int k = 0; k < 4; ++k) sum += 1 - std::abs(theta[k] - HALF_PI_R8) / HALF_PI_R8;
        q = 0.25 * sum;
        return;
    }
    case 4: {
        double worst = HUGE_R8;
        for (int k = 0; k < 4; ++k) {
            const double t = theta[k];
            double f = 0;
            // The tent rises from 0 at 0 degrees to 1 at 90 and falls back to 0 at 180; 45 and 135
            // degrees both give 0.5. A reflex corner keeps f = 0.
            if (t < HALF_PI_R8)
                f = 2 * t / PI_R8;
            else if (t < PI_R8)
                f = 2 - 2 * t / PI_R8;
            worst = std::min(worst, std::clamp(f, 0.0, 1.0));
        }
        q = worst;
        return;
    }
    case 5:
    case 6: {
        const double longest = *std::max_element(L, L + 4);
        const double smallest = *std::min_element(theta, theta + 4);
        const double largest = *std::max_element(theta, theta + 4);
        // Degenerate shapes are sorted out before any formula runs; a largest angle of 270
        // degrees, for instance, gives -0.5. Past these tests every sine used by kind 5 is
        // positive.
        if (longest < EPS_R8) {
            q = 0;
        } else if (smallest < EPS_R8) {
            q = smallest / -PI_R8;
        } else if (largest > PI_R8 - EPS_R8) {
            q = (largest - PI_R8) / -PI_R8;
        } else if (kind == 5) {
            double sum = 0;
            for (int k = 0; k < 4; ++k) {
                const double a = L[k], b = L[(k + 3) % 4];
                sum += (a * a + b * b) / (a * b * std::sin(theta[k]));
            }
            q = 8 / sum;
        } else {
            double sum = 0;
            for (int k = 0; k < 4; ++k) sum += (HALF_PI_R8 - theta[k]) * (HALF_PI_R8 - theta[k]);
            // Angles 60, 120, 60, 120 deviate by 30 degrees each; the root of the squared sum is
            // 60 degrees, so q = 1 - 60 / 180 = 2/3. The cap at pi keeps q from falling below 0.
            q = 1 - std::min(std::sqrt(sum), PI_R8) / PI_R8;
        }
        return;
    }
    case 7: {
        double a[4] = {theta[0], theta[1], theta[2], theta[3]};
        std::sort(a, a + 4);
        const double high = a[2] * a[3];
        // Angles 60, 60, 120, 120 give 3600 / 14400 = 0.25, and four equal angles give 1. The sort
        // works on a copy because theta belongs to the caller.
        q = std::abs(high) > EPS_R8 ? (a[0] * a[1]) / high : 0;
        return;
    }
    default:
        q = Condition_Quality(L, theta);
        return;
    }
}

void Quad_Signed_Area(const double* P1, const double* P2, const double* P3, const double* P4, double& A) {
    const double* P[5] = {P1, P2, P3, P4, P1};
    double sum = 0;
    for (int i = 0; i < 4; ++i) sum += P[i][0] * P[i + 1][1] - P[i][1] * P[i + 1][0];
    A = 0.5 * sum;
}
