// Measures of the looping mesher against the mesh-density field: the target size of every node, the
// extents of edges and quadrilaterals (a measured length or area over what the target sizes ask for,
// 1 being exactly the wanted size), the shape quality of a quadrilateral, and the box, area and
// interior angles of the current loop.
//
//   edge extent          = 2 L / (s1 + s2)
//   quadrilateral extent = 16 A / (s1 + s2 + s3 + s4)^2
//
// The range routines work on the global records Looping and Candidate (mesh/looping_records.h);
// ranges i1 .. i2 are 1-based and inclusive, and items with a negative Type (deleted) are skipped and
// keep their old values. Record-range routines do nothing when i1 < 1, i2 < 1 or i2 < i1. Angles are
// radians. Sizes must be set (Density_At_Nodes) before the extents are taken, and edge lengths
// (Extent_Edge) before Extent_Area, which reads them.
//
// The current loop: the node at position k is Looping.L2.Node(k), its interior angle is kept in
// Looping.L2.Area(k), the box (xmin, xmax, ymin, ymax) in Looping.L2.Box and the signed area in
// Looping.L2.Loop_Area. Positions are cyclic within the range: i1 follows i2.
//
// Vanishing sizes cannot be measured against: a target size that is not positive and finite, or a
// sum of sizes below the tolerance on an edge or quadrilateral that is not degenerate, stops the run
// through Fatal_Stop (after the log lines that name the values).
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "base/vector.h"

// Looping.L2.Box := bounding box of the nodes at positions i1 .. i2; an empty range (i2 < i1) stores
// xmin = ymin = HUGE_R8 and xmax = ymax = -HUGE_R8.
void Node_Range_Bounds(int i1, int i2);
// Looping.L2.Loop_Area := signed area of the polygon of positions i1 .. i2 (positive when
// counter-clockwise); 0 for an empty range.
void Loop_Cross_Sum(int i1, int i2);
// Looping.L2.Area(k) := interior angle at position k (more than pi at a reflex corner), k = i1 .. i2,
// for a loop with its inside on the left. An empty range changes nothing.
void Loop_Vertex_Angles(int i1, int i2);

// Looping.V2.Size of every node i1 .. i2 that is not deleted, from the density field. A node for which
// the field gives no positive finite size stops with "Vanishing size at node <k> (Density_At_Nodes)".
void Density_At_Nodes(int i1, int i2);
// The same on the chain points Candidate.V2 ("... (Density_At_Nodes_Looping)").
void Density_At_Nodes_Looping(int i1, int i2);

// Looping.E2.Leng and Looping.E2.Lext of every edge e1 .. e2 that is not deleted. An edge shorter
// than the tolerance has extent 0; otherwise end sizes summing below the tolerance write the log
// lines "ext1, ext2" and "exts" and stop with "exts < EPS (Extent_Edge)".
void Extent_Edge(int e1, int e2);
// The same on the chain edges Candidate.E2 with the points Candidate.V2.
void Extent_Edge_Looping(int e1, int e2);
// x := the extent of one edge of length L between nodes of sizes s1 and s2 (same rules and texts).
void Extent_Edge_Remesh(double s1, double s2, double L, double& x);

// For every quadrilateral q1 .. q2 that is not deleted: Looping.Q4.Area (signed), the four corner
// angles in Looping.Q4.Angle, the extent Looping.Q4.Aext (0 for an area below the tolerance; sizes
// whose squared sum is below it write "ext1, ext2, ext3, ext4" and "exts" and stop with
// "exts < EPS (Extent_Area)") and the condition-number quality Looping.Q4.Aspect (Quad_Quality kind 0),
// from the edge lengths Looping.E2.Leng of its four edges (a side whose edge number lies outside the
// edge lists, as before the topology rebuild, is measured between its corners).
void Extent_Area(int q1, int q2);
// x := the extent of one quadrilateral of area A with corner sizes s1 .. s4 (same rules and texts).
void Extent_Area_Looping(double s1, double s2, double s3, double s4, double A, double& x);

// Vertex_Angle(mode, p, q, r, angle) of base/angle.h written out here with the same operations in
// the same order, so that it gives the same value bit for bit: the meshers' inner loops (corner
// angles of the smoothing and the swaps) take most of their time in it, and the library routine's
// calls through the vector helpers cost as much as its arc cosine.
inline double Looping_Vertex_Angle(int mode, const double* p, const double* q, const double* r) {
    const double e1x = p[0] - q[0], e1y = p[1] - q[1];
    const double e2x = r[0] - q[0], e2y = r[1] - q[1];
    auto root = [](double s) { return s > HUGE_R8 ? HUGE_R8 : std::sqrt(s > 0 ? s : 0.0); };
    const double l1 = root(e1x * e1x + e1y * e1y), l2 = root(e2x * e2x + e2y * e2y);
    // Compare_Real8_Tol(0, l, 1021) == -1: above 2042 times the spacing of doubles at max(l, 1).
    auto significant = [](double l) { return l >= 1.0 || l > 2042.0 * 0x1p-52; };
    if (!significant(l1) || !significant(l2)) return 0.0;
    const double s1 = 1.0 / l1, s2 = 1.0 / l2;
    double d = (e1x * s1) * (e2x * s2) + (e1y * s1) * (e2y * s2);
    if (d > HUGE_R8) d = HUGE_R8;
    if (d < -HUGE_R8) d = -HUGE_R8;
    const double m = std::min(std::fabs(d), 1.0);
    const double angle = std::acos(d < 0.0 ? -m : m);
    if (mode == 0) return angle;
    // Point2D_Is_Left_Or_On(p, q, r): the cross product over the larger coordinate difference of p, q.
    const double cross = (q[0] - p[0]) * (r[1] - p[1]) - (r[0] - p[0]) * (q[1] - p[1]);
    const double w = std::max(std::fabs(q[0] - p[0]), std::fabs(q[1] - p[1]));
    const double side = w > EPS_R8 ? cross / w : cross;
    return side > -EPS_R8 ? angle : 6.283185307179586 - angle;
}

// A leg of a corner for Looping_Vertex_Angle: the unit vector from the corner towards another point
// and whether the leg has a significant length, made with the same operations. A corner's angle
// from two legs (Looping_Corner_From_Legs) equals Looping_Vertex_Angle(1, p, q, r) bit for bit, and
// a leg taken the other way round is the same leg negated (IEEE arithmetic keeps that exact), so
// the corners of a polygon can share their legs.
struct Looping_Leg {
    double U[2] = {0, 0};
    bool Ok = false;
};

// The leg from `from` towards `to`.
inline Looping_Leg Looping_Leg_Towards(const double* to, const double* from) {
    Looping_Leg leg;
    const double ex = to[0] - from[0], ey = to[1] - from[1];
    const double s = ex * ex + ey * ey;
    const double l = s > HUGE_R8 ? HUGE_R8 : std::sqrt(s > 0 ? s : 0.0);
    leg.Ok = l >= 1.0 || l > 2042.0 * 0x1p-52;
    if (leg.Ok) {
        const double r = 1.0 / l;
        leg.U[0] = ex * r;
        leg.U[1] = ey * r;
    }
    return leg;
}

inline Looping_Leg Looping_Leg_Reversed(const Looping_Leg& leg) {
    Looping_Leg r = leg;
    r.U[0] = -leg.U[0];
    r.U[1] = -leg.U[1];
    return r;
}

// Looping_Vertex_Angle(1, p, q, r) from the legs q -> p (e1) and q -> r (e2).
inline double Looping_Corner_From_Legs(const Looping_Leg& e1, const Looping_Leg& e2, const double* p,
                                       const double* q, const double* r) {
    if (!e1.Ok || !e2.Ok) return 0.0;
    double d = e1.U[0] * e2.U[0] + e1.U[1] * e2.U[1];
    if (d > HUGE_R8) d = HUGE_R8;
    if (d < -HUGE_R8) d = -HUGE_R8;
    const double m = std::min(std::fabs(d), 1.0);
    const double angle = std::acos(d < 0.0 ? -m : m);
    const double cross = (q[0] - p[0]) * (r[1] - p[1]) - (r[0] - p[0]) * (q[1] - p[1]);
    const double w = std::max(std::fabs(q[0] - p[0]), std::fabs(q[1] - p[1]));
    const double side = w > EPS_R8 ? cross / w : cross;
    return side > -EPS_R8 ? angle : 6.283185307179586 - angle;
}

// Compare_Real8_Tol(a, b, 1021, r) of base/compare_tol.h written out with the same operations: 1
// when a - b exceeds 2042 spacings of doubles at max(|a|, |b|, 1), -1 below minus that, else 0.
inline int Looping_Compare_Tol(double a, double b) {
    const double m = std::max({1.0, std::fabs(a), std::fabs(b)});
    std::uint64_t field = (std::bit_cast<std::uint64_t>(m) >> 52) & 0x7ff;
    if (field == 0x7ff) field = 0x7fe;
    const double spacing = std::bit_cast<double>((field - 52) << 52);
    const double h = 1021.0 * 2.0 * spacing;
    const double d = a - b;
    return d > h ? 1 : d < -h ? -1 : 0;
}

// Point2D_Is_Left(a, b, c) of base/predicate_2d.h written out with the same operations: c lies left
// of the line a -> b beyond the tolerance (the cross product over the larger coordinate difference
// of a and b).
inline bool Looping_Is_Left(const double* a, const double* b, const double* c) {
    const double cross = (b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1]);
    const double w = std::max(std::fabs(b[0] - a[0]), std::fabs(b[1] - a[1]));
    return (w > EPS_R8 ? cross / w : cross) > EPS_R8;
}

// ang[0..3] := the interior corner angles of the counter-clockwise quadrilateral P1 P2 P3 P4
// (more than pi at a reflex corner). Points are two doubles.
void Quad_Corner_Angles(const double* P1, const double* P2, const double* P3, const double* P4, double* ang);

// q := a shape quality of one quadrilateral from its side lengths L[0..3] (side i joins corners i and
// i + 1, side 4 joins corners 4 and 1) and corner angles theta[0..3]. kind 0, 3 and any kind outside
// 1 .. 7: the condition-number measure (1 for a square, at most 1; 0 or negative for a degenerate or
// reflex corner); 1: from the largest angle; 2: mean angle deviation; 4: the worst corner by a tent
// function; 5: the uncapped condition measure; 6: root-sum-square angle deviation; 7: ratio of the
// products of the two smallest and the two largest angles.
void Quad_Quality(int kind, const double* L, const double* theta, double& q);

// A := signed area of the four points P1 .. P4 (positive when counter-clockwise).
void Quad_Signed_Area(const double* P1, const double* P2, const double* P3, const double* P4, double& A);
