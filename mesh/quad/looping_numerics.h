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

// While one lives, Extent_Area keeps every corner's angle and its sine with the three points they
// were taken from, by corner slot, and takes them again, bit for bit the same, where a corner's
// points are still those: a node's move leaves the corner opposite to it in each of its
// quadrilaterals as it was, and a measure of the whole mesh most corners. The last one to end lets
// the memory go.
// With a memory kept: the angle of corner slot `slot` (Looping.Q4.Angle's index) is angle, bit for bit
// what Vertex_Angle(1, p, q, r) gives for the corner q between p and r, as a caller that has just
// taken it knows.
void Extent_Area_Memo_Note(int slot, const double* p, const double* q, const double* r, double angle);
class Extent_Area_Memo_Scope {
public:
    Extent_Area_Memo_Scope();
    ~Extent_Area_Memo_Scope();
    Extent_Area_Memo_Scope(const Extent_Area_Memo_Scope&) = delete;
    Extent_Area_Memo_Scope& operator=(const Extent_Area_Memo_Scope&) = delete;
};
// x := the extent of one quadrilateral of area A with corner sizes s1 .. s4 (same rules and texts).
void Extent_Area_Looping(double s1, double s2, double s3, double s4, double A, double& x);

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
