// Side, collinearity and containment predicates of the plane, and the containment test of a point in
// a closed triangulated surface built on them. A plane point is two doubles (x, y); a polygon of n
// points is x1, y1, x2, y2, ..., xn, yn, closed implicitly (vertex n joins vertex 1), in either
// orientation. No predicate fails: degenerate input gives one of the defined answers.
//
// Codes of the polygon tests: 1 inside, 2 outside, 3 on a vertex, 4 on an edge.
#pragma once

#include <algorithm>
#include <cmath>

#include "base/vector.h"

// The side measure of c against the directed line a -> b: the cross product of b - a and c - a,
// divided by max(|bx - ax|, |by - ay|) when that exceeds the tolerance EPS_R8 (a length across the
// line); positive on the left. The same measure as Point_Left_Of_Line_2D's. Defined here, as are the
// two side tests on it, so that the meshers' inner loops get them without a call.
inline double Point2D_Side_Measure(const double* a, const double* b, const double* c) {
    const double cross = (b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1]);
    const double w = std::max(std::fabs(b[0] - a[0]), std::fabs(b[1] - a[1]));
    return w > EPS_R8 ? cross / w : cross;
}

// out = 1 when c lies strictly left of the directed line a -> b beyond the tolerance EPS_R8 (side
// measure above EPS_R8); the same answer as Point_Left_Of_Line_2D.
inline void Point2D_Is_Left(const double* a, const double* b, const double* c, int& out) {
    out = Point2D_Side_Measure(a, b, c) > EPS_R8 ? 1 : 0;
}

// out = 1 when c lies left of or on the directed line a -> b (side measure above -EPS_R8); the same
// answer as Point_Left_Or_On_Line_2D.
inline void Point2D_Is_Left_Or_On(const double* a, const double* b, const double* c, int& out) {
    out = Point2D_Side_Measure(a, b, c) > -EPS_R8 ? 1 : 0;
}

// out = 1 when the raw cross product of a, b, c is below EPS_R8 in magnitude. One implementation with
// Points_Collinear_2D.
void Points2D_Collinear(const double* a, const double* b, const double* c, int& out);

// out = 1 when c lies on the segment a-b: collinear within the tolerance and within the segment's
// range, widened by the tolerance, on its dominant axis. One implementation with Point_On_Segment_2D.
void Point2D_On_Segment(const double* a, const double* b, const double* c, int& out);

// Classifies p against the polygon with a downward ray and exact arithmetic (no tolerance): code 1,
// 2, 3 or 4. A vertex exactly below p counts as lying just left of the vertical through p. n <= 0
// gives 2. This is the polygon test the rest of the system uses.
void Point2D_In_Polygon(const double* p, const double* poly, int n, int& code);

// Classifies p with two horizontal rays (right and left crossing counts): 3 when p is within EPS_R8
// of a vertex in both coordinates, 4 when the two parities disagree (p on an edge), else 1 or 2.
// The caller's polygon is not changed; a translated copy of n points is made.
void Point2D_In_Polygon_LR(const double* p, const double* poly, int n, int& code);

// Point2D_In_Polygon_LR that writes, after each vertex, the lines "Right cross =" and "Left cross ="
// with the two counts to the standard output (never to the log).
void Point2D_In_Polygon_LR_Trace(const double* p, const double* poly, int n, int& code);

// A second entry of Point2D_In_Polygon_LR with the same contract.
void Point2D_In_Polygon_LR2(const double* p, const double* poly, int n, int& code);

// Even-odd test without boundary codes: inside = 1 or 0; boundary points fall on either side.
// n <= 0 gives 0.
void Point2D_In_Polygon_Toggle(const double* p, const double* poly, int n, int& inside);

// Classifies p with an upward ray: code 1, 2 or 4 (an edge crossing exactly at p); never 3.
// n <= 0 gives 2. The caller's polygon is not changed; a translated copy is made.
void Point2D_In_Polygon_Up(const double* p, const double* poly, int n, int& code);

// Sign of the turn a, b, c of three 2-D points: +1 counter-clockwise (c left of a -> b), -1 clockwise,
// 0 within the tolerance. The cross product is divided by the larger extent of the points' box
// before it is compared, so small and large models share one tolerance; an extent not above the
// tolerance gives 0.
void Orient2D_Scaled(const double* a, const double* b, const double* c, int& s);

// code 1 when p lies strictly inside the triangle tri (three plane points), judged by the scaled
// orientation of p against each side; 2 otherwise, also on or within the tolerance of the boundary
// and for a triangle whose extent is at most the tolerance. n is accepted and not used.
void Point2D_In_Triangle(const double* p, const double* tri, int n, int& code);

// inside = 1 when p lies inside the closed surface of nt triangles: the rays from p along +x, -x,
// +y, -y, +z and -z (in this order) must each cross it an odd number of times. An even ray ends the
// test with 0; a ray that meets an edge or a vertex is passed over, except the last, which gives 1.
// xyz holds three doubles per vertex, tri three 1-based vertex numbers per triangle. nt <= 0 gives 0.
// Not re-entrant: the projections are kept in module-wide scratch storage.
void Point3D_In_Surface(const double* xyz, const int* tri, int nt, const double* p, int& inside);

// Crossing parity of one axis ray from p (P: positive, N: negative direction of the axis) with the
// triangles: res = 1 odd crossing count, 0 even, -1 the ray meets an edge or a vertex of a triangle
// (judged exactly in the projection on the other two axes). A triangle with corners on both sides of
// p along the axis counts only when the ray meets its plane ahead of p. The caller supplies the work areas:
// tri2d (6 doubles, the projected triangle), p2d (2 doubles, the projected point) and vecs
// (9 doubles: two edge vectors and their cross product). nt <= 0 gives 0.
void Ray_Parity_PX(const double* xyz, const int* tri, int nt, const double* p, double* tri2d, double* p2d,
                   double* vecs, int& res);
void Ray_Parity_NX(const double* xyz, const int* tri, int nt, const double* p, double* tri2d, double* p2d,
                   double* vecs, int& res);
void Ray_Parity_PY(const double* xyz, const int* tri, int nt, const double* p, double* tri2d, double* p2d,
                   double* vecs, int& res);
void Ray_Parity_NY(const double* xyz, const int* tri, int nt, const double* p, double* tri2d, double* p2d,
                   double* vecs, int& res);
void Ray_Parity_PZ(const double* xyz, const int* tri, int nt, const double* p, double* tri2d, double* p2d,
                   double* vecs, int& res);
void Ray_Parity_NZ(const double* xyz, const int* tri, int nt, const double* p, double* tri2d, double* p2d,
                   double* vecs, int& res);
