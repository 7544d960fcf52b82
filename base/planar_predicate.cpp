/*
 * Answers side, collinearity and crossing questions for points and segments from the sign or size
 * of a cross product. The collinear and on-segment tests take the raw product, the two
 * left-of-line tests the side measure. Segments_Meet_2D builds on Segments_Cross_2D and
 * Point_On_Segment_2D, and nothing is stored between calls.
 */
#include "base/planar_predicate.h"

#include <algorithm>
#include <cmath>

#include "base/predicate_2d.h"
#include "base/vector.h"

namespace {

double Raw_Cross(const double* a, const double* b, const double* c) {
    return (b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1]);
}

// The larger coordinate difference of a and b: the divisor of the side measure.
double Extent(const double* a, const double* b) {
    return std::max(std::fabs(b[0] - a[0]), std::fabs(b[1] - a[1]));
}

double Side_Measure(const double* a, const double* b, const double* c) {
    return Point2D_Side_Measure(a, b, c);
}

// u inside the range of ua and ub widened by the tolerance, whichever way the segment runs.
bool In_Range(double u, double ua, double ub) {
    return (u > ua - EPS_R8 && u < ub + EPS_R8) || (u < ua + EPS_R8 && u > ub - EPS_R8);
}

} // namespace

void Cross_2D(const double* a, const double* b, const double* c, double& out) { out = Raw_Cross(a, b, c); }

void Point_Left_Of_Line_2D(const double* a, const double* b, const double* p, int& ok) {
    ok = Side_Measure(a, b, p) > EPS_R8 ? 1 : 0;
}

void Point_Left_Or_On_Line_2D(const double* a, const double* b, const double* p, int& ok) {
    ok = Side_Measure(a, b, p) > -EPS_R8 ? 1 : 0;
}

void Points_Collinear_2D(const double* a, const double* b, const double* c, int& ok) {
    ok = std::fabs(Raw_Cross(a, b, c)) < EPS_R8 ? 1 : 0;
}

void Point_On_Segment_2D(const double* a, const double* b, const double* c, int& ok) {
    ok = 0;
    // The raw product is the distance of c from the line times the length of a-b, so the longer
    // the segment, the closer c must be.
    if (std::fabs(Raw_Cross(a, b, c)) >= EPS_R8) return;
    double dx = std::fabs(a[0] - b[0]), dy = std::fabs(b[1] - a[1]);
    if (dx <= EPS_R8 && dy <= EPS_R8) {
        // Every point is collinear with a segment of no length: only nearness to it counts.
        ok = In_Range(c[0], a[0], b[0]) && In_Range(c[1], a[1], b[1]) ? 1 : 0;
        return;
    }
    // The longer axis gives the range its real width: for (0, 0)-(4, 1) x is picked, and c = (2,
    // 0.5) passes with 2 between 0 and 4.
    int axis = dx > dy ? 0 : 1;
    ok = In_Range(c[axis], a[axis], b[axis]) ? 1 : 0;
}

void Segments_Cross_2D(const double* a, const double* b, const double* c, const double* d, int& ok) {
    ok = 0;
    // The segments (0, 0)-(2, 2) and (0, 2)-(2, 0) give g = 4, h = -4, k = -4, l = 4: opposite
    // signs in both pairs, a crossing.
    double g = Raw_Cross(a, b, c), h = Raw_Cross(a, b, d);
    double k = Raw_Cross(c, d, a), l = Raw_Cross(c, d, b);
    if (std::fabs(g) < EPS_R8 || std::fabs(h) < EPS_R8 || std::fabs(k) < EPS_R8 || std::fabs(l) < EPS_R8)
        return;
    double s1 = Extent(a, b), s2 = Extent(c, d);
    if (s1 > EPS_R8) {
        g /= s1;
        h /= s1;
    }
    if (s2 > EPS_R8) {
        k /= s2;
        l /= s2;
    }
    ok = ((g > EPS_R8) != (h > EPS_R8)) && ((k > EPS_R8) != (l > EPS_R8)) ? 1 : 0;
}

void Segments_Meet_2D(const double* a, const double* b, const double* c, const double* d, int& ok) {
    Segments_Cross_2D(a, b, c, d, ok);
    if (ok) return;
    // Overlapping collinear segments are found only by their ends: for (0, 0)-(2, 0) and (1,
    // 0)-(3, 0), c = (1, 0) lies on a-b.
    Point_On_Segment_2D(a, b, c, ok);
    if (ok) return;
    Point_On_Segment_2D(a, b, d, ok);
    if (ok) return;
    Point_On_Segment_2D(c, d, a, ok);
    if (ok) return;
    Point_On_Segment_2D(c, d, b, ok);
}
