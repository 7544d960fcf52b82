// Joins the raw output of the section kernels (post/section_kernels.h) into one connected section:
// the points that neighbouring elements made at one place become one point, and the segments and
// triangles are renumbered onto the merged points.
//
// Points merge when they lie within tol = 1e-5 times the largest extent of the box of all bodies of
// the shown step (PST.Cut.Box; the section's own extent while that box is empty), at least EPS_R8:
// the points are sorted by x, then y, then z, and taken in that order, each point without a group
// starting one that the following points join when x lies within tol + EPS_R8 above it and y and z
// within tol of it (bounds included). A group never splits, so three points 0.6 tol apart in a row
// give two points. The merged point takes the place of the last point of its group in sorted order;
// the merged points are numbered in that order, which makes the numbering the same for the same
// input. The sort takes first the coordinate the plane's normal has least of (x unless the normal has
// more of x than of y or z; y for a plane across x), so that the points spread along it; the points
// come out with their coordinates unchanged.
//
// After a merge: IP entry i is the recipe of V3 point i (that of the last kernel point merged into
// it), nIP = V3.nXYZ; V3.Type 1, or 2 at an end of a segment; segments whose ends merged, and second
// copies of a segment, are dropped, the others become (lower, higher) with E2.Type 2; triangles that
// lost a corner are dropped, the others are sorted by their point numbers (lowest first, keeping
// each one's turn) with T3.Type 1. The merge's work lists are CUT.Order, CUT.Rank and CUT.Work,
// which grow together and shrink only with CUT_Reset.
#pragma once

#include "model/records/cutting_planes.h"

// The volume merge when the section has triangles, else the surface merge when it has segments, else
// nothing.
void CUT_Merge_Section(CUT_Section& section);
// For sections without triangles: the points and the segments. Nothing without points or segments.
void CUT_Merge_Section_Surface(CUT_Section& section);
// For sections with triangles: the points, the segments and the triangles. Nothing without points
// or triangles.
void CUT_Merge_Section_Volume(CUT_Section& section);

// Every triangle's normal := -CUT.Normal.
void CUT_Set_Section_Normals(CUT_Section& section);
