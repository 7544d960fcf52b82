// Surface generation in the MODL work record from its corner polygon (Line.Line_Val: x, y and a
// corner-rounding radius per corner, Line.nLine corners, the closing corner not repeated): a flat
// face, a surface of revolution about the local y axis, or a prism along the local z axis, placed in
// the world by a local frame.
//
// Header fields read (set by the caller): Kind (shape kind: 1 rectangle profile, 2 half disk,
// 3 elliptic profile), Dim (dimension, 2 or 3), Local_A[0] and Local_A[2] (the sizes whose ratio
// scales the height of kind 3 surfaces). The header is never written.
#pragma once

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
