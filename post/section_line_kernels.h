// The lines drawn on the cut face of one body: the contour lines of the shown variable and the flow
// lines of a 3-D forming result across the triangles of the body's section (CUT_Section,
// model/records/cutting_planes.h, with the values of its nodes filled: scalar node k at IP.Scal(k),
// the three flow parameters of node k at IP.Scal(3k-2 .. 3k)). Both append to the section part of the
// same body's iso record: its points and segments after the end counts Point.nPoint2 and
// Segment.nSegment2 (never before the base counts nPoint and nSegment), which grow with them; the
// base part and the capacities' meaning (kPoint, kSegment) stay as the iso record says. The caller
// decides what is kept by setting the end counts first (post/section_lines.h).
//
// Section triangles of type 0 or less, nodes outside the section's nodes (1 .. IP.nIP, each with its
// coordinates and values stored) and values that are not finite are left out. Nothing is reported.
#pragma once

#include "model/records/cutting_planes.h"
#include "model/records/iso_lines.h"

// The contour lines at the iso values of the body's own contour lines (ISO_Legend_Levels,
// post/post_contour_lines.h: the same levels and the same crossing rule, so that the section lines
// meet the lines on the body's surface and join over neighbouring triangles). Nothing when the
// section's value range (Vmin .. Vmax) spans less than 1e-4, without a current legend or one whose
// first and last stops differ by less than 1e-4. Points: the iso value in Point.Normal(p), List1 1,
// List2 0; segments: List1 1, List2 the section triangle.
void CUT_Body_Contour_Lines(const CUT_Section& section, ISO_Record& iso);

// The 3-D flow lines of the three families (PST.Flow3D: the switches Horizontal, Vertical, Rotational
// and the line counts nHorizontal, nVertical, nRotational): a family switched on with n lines is cut at
// the n levels first + i (last - first) / (n + 1), i = 1 .. n, of the current legend (first and last
// stop), kept in a table of the call's own (PST.Level, which the contour passes rebuild, is left
// alone, as the body's own flow lines leave it). The crossing is that of
// the body's own flow lines (Flow_Cut_Triangle, post/post_flow_lines_3d.h). Each segment takes the
// colour Flow_Line_Color of its family, line and level, stored at Segment.Value(3s-2 .. 3s) and at
// Point.Normal(3p-2 .. 3p) of its two points; List1 1, point List2 0, segment List2 the section
// triangle. Nothing for a section without nodes, whose value range spans less than EPS_R8, without a
// current legend; a family whose legend spans less than EPS_R8 gives nothing.
void CUT_Body_Flow_Lines(const CUT_Section& section, ISO_Record& iso);

// The colour (r, g, b in 0 .. 1) of flow line k of family b (1 .. 3) at level L, by the flow-line shape
// (PST.Flow3D.List_Choice: 1 cylinder, 2 cube, 3 sphere) and the family's line count n: for shape 2 or
// 3 the first and the last line (k = 1 or k = n) are red (1, 0, 0) in family 1, green (0, 0.5, 0) in
// family 2, blue (0, 0, 1) in family 3, every other line black; shape 1 the same, except that line 1
// of family 1 is red only when L is below 0.001 or it is also the last line. Any other shape or
// family: black.
void Flow_Line_Color(int b, int k, double L, double rgb[3]);
