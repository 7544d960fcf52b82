// Surface generation in the MODL work record from its corner polygon (Line.Line_Val: x, y and a
// corner-rounding radius per corner, Line.nLine corners, the closing corner not repeated): a flat
// face, a surface of revolution about the local y axis, or a prism along the local z axis, placed in
// the world by a local frame.
//
// Header fields read (set by the caller): Kind (shape kind: 1 rectangle profile, 2 half disk,
// 3 elliptic profile), Dim (dimension, 2 or 3), Local_A[0] and Local_A[2] (the sizes whose ratio
// scales the height of kind 3 surfaces). The header is never written.
#pragma once

#include "mesh/model_record.h"

#include <vector>

// Builds V3, E2 and T3 with their counts from the corner polygon. mode 0: the outline filled with
// triangles in the plane z = 0 (a and b unused; E2 holds the outline edges only); mode 1: revolved
// from angle a to angle b (degrees) about the local y axis, a partial sweep closed by flat caps;
// mode 2: extruded between the local heights b and a, both ends closed. Triangles of closed surfaces
// are oriented so that their normals point out of the body. The result is placed by the frame made
// orthonormal from origin, axis_x and axis_y (axis_y kept), gets unit normals (T3.Norm) and its box
// (Range). Any other mode logs and stops with "Unsupported MODE" (Fatal_Stop).
//
// Corners whose radius is below 1e-4 x the profile size are sharp; so is a rounded corner whose edges
// admit no tangent arc (collinear or parallel edges, or a radius whose tangent points fall beyond
// either edge). A two-point outline gives an open band in modes 1 and 2 (its one segment swept),
// fewer than three points no planar triangles and no end caps. A flat face or cap is filled by ear
// cutting, split where the outline touches itself at a corner (Earcut_Triangulate_Parts); false when
// one could not be filled whole (the outline crosses itself, or touches itself off its corners): the
// surface then lacks triangles there, and the caller says so.
bool MODL_Generate_Surface(int mode, double a, double b, const double* origin, const double* axis_x,
                           const double* axis_y);

// Canonical form and edge structure of a generated surface: vertices sorted by x, y, z; deleted,
// degenerate and repeated triangles dropped, the rest in ascending order of their vertex triples with
// their orientation kept; distinct edges (smaller vertex first, ascending, type 0), T3.Edge the sides
// (1-2, 2-3, 3-1), E2.Face the lower and the higher triangle of each edge (0 for none), V3.Face and
// V3.Edge one triangle and one edge at each vertex. An edge with a third triangle stops with
// "E2 -> Face".
void MODL_Build_T3_Edge_Faces();

// The outline polygon of a corner list of n corners (x, y and corner radius each, the closing corner
// not repeated) as x, y pairs, its closing point not repeated: with K = (x extent + y extent) / 2, a
// corner whose radius is at least 1e-4 K is walked as its tangent arc from the incoming to the outgoing
// edge in `arc_segments` segments, or, when that is 0, in 10 x degrees x arc length / K rounded,
// held to 4 .. 360; a corner that admits no tangent arc (parallel or collinear edges, a zero extent, a
// radius whose tangent points fall beyond either edge) stays sharp, so no value of another corner is
// used. Points nearer than max(1e-4, 1e-6 K) to the first or to the previous point are passed over
// (the arc that starts the polygon is kept whole), and a sharp corner lying on the arc of a rounded
// neighbour is taken by that arc. Empty for n < 1.
std::vector<double> MODL_Corner_Polygon(const double* corners, int n, int arc_segments);

// The outline edge that the side a-b of a triangle of a flat face is (edge k joins points k and
// k + 1, edge n joins n and 1), 0 when the side is a diagonal.
inline int MODL_Outline_Side_Edge(int a, int b, int n) {
    if (b == a % n + 1) return a;
    if (a == b % n + 1) return b;
    return 0;
}

// The nodes and edges of a flat model from its polygon of `count` points (x, y pairs): node k at
// (x, y, 0), edge k from node k to node k + 1 and edge count back to node 1, nodes and edges of type 2
// (on the outline). V3 and E2 are sized for count and their counts set; nothing else changes.
void Model_Polygon_Loop(Model& m, const double* xy, int count);
