// The flow-line grid of a two-dimensional result (PST.Flow2D, gl/flow_grid_common.h) as surfaces
// through the body that the mirror display sweeps from the section: every shown grid-line segment is
// swept with the body, and each of the t steps of the sweep becomes one flat band (a quadrilateral,
// sent as two triangles) in cyan.
//
// Band sweep of a segment A-B (model coordinates): its in-plane normal N = (-d.y, d.x, 0), d the unit
// direction of B - A in x and y (0 for a segment without length), is turned half a step back (Half of
// the sweep), so that after step k it stands in the middle of band k. For k = 1 .. t: A' = A Step,
// B' = B Step, N = N Step; the four corners go through the window's View_Matrix and N through its
// 3 x 3 part; a band whose four corners' x-y box meets the View_Box is emitted turned towards the
// viewer: with normal N and corners A, B, B', A' when the view-space z of N is above EPS_R8, with -N and
// A', B', B, A when it is below -EPS_R8, not at all when seen edge-on.
//
// Both emitters draw nothing, not even the colour, while the mirror display is off, for a body without
// nodes or whose turned box misses the View_Box in x and y, and for a grid without knots. For a result
// that is neither axisymmetric nor plane strain they set the colour and draw nothing. The full
// revolution (t = nMax) is drawn like any other t. Depth test, lighting and polygon offset are the
// caller's.
#pragma once

#include "gl/frame_list.h"
#include "mesh/model_record.h"
#include "model/records/flow_lines.h"
#include "model/shell/window_table.h"

// The bands of the segments the grid lines show in the base plane (gl/flow_grid_lines.h), one triangle
// batch per block, in this order: the cell form's flagged segments (both ends stored knots, not lost);
// then for each line family the mode shows (Full or Boundary, horizontal then vertical) the flagged
// segments of the shown lines whose two knots are not lost. Knots and the body outline are not drawn.
// A lattice that is not Valid sweeps no lattice line.
void GL_PST_Grid_Surfaces(const Window_View& view, const Model& body, const PST_Flow_2D& grid,
                          Frame_List& list);

// The bands of the cut segments, the pairs (nXYZ+1, nXYZ+2), (nXYZ+3, nXYZ+4), ... of the points after
// the knots, in one triangle batch; cut points are not tested for being lost. Nothing without cut
// points; an odd last point has no partner and sweeps nothing.
void GL_PST_Grid_Cut_Surfaces(const Window_View& view, const Model& body, const PST_Flow_2D& grid,
                              Frame_List& list);
