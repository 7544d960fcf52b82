// The flow-line grid of a two-dimensional result (PST.Flow2D, gl/flow_grid_common.h) as black points
// and lines over one workpiece body of the shown step: the grid lines with their knots and the body
// outline in the section's own plane (the base plane), and, while the mirror display sweeps the section
// into a body, the swept line ends and cells and the end plane of the sweep; and the cut segments, the
// pieces of grid lines that end at the body's boundary.
//
// Both emitters draw nothing, not even the colour, for a body without nodes, a body whose turned box
// misses the window's View_Box in x and y, or a grid without knots (the cut segments also without cut
// points). Otherwise they set black and append GL_POINTS and GL_LINES batches to the list, each point
// taken through the sweep transform of its plane (if any) and then the window's View_Matrix, and kept
// when it (a segment: its x-y box; a swept cell edge: the box of its four corners) meets the View_Box.
// Line width, point size and depth test are the caller's. Lost points (|x| above 999999) are left out;
// the cut-segment points and the outline nodes are not tested for it.
#pragma once

#include "gl/frame_list.h"
#include "mesh/model_record.h"
#include "model/records/flow_lines.h"
#include "model/shell/window_table.h"

// The grid over `body` in this order:
//  1. Base plane (unless the mirror display shows a full revolution of an axisymmetric section, or
//     more): the cell form's points and flagged segments; for each line family the mode shows (Full or
//     Boundary, horizontal then vertical) the knots by the knot rule and the flagged segments of the
//     shown lines; the body outline (the nodes of every loop of Line_Set / Line_Point and the closed
//     loop of lines through them).
//  2. Sweep (mirror display on, axisymmetric or plane strain): each cell-form point and each end knot of
//     a shown line at its place and its t copies, the copies joined by chords; each flagged cell-form
//     segment swept into t cells of four edges. The outline is not swept.
//  3. End plane (as 2, except for a full revolution): step 1 again, every point first taken through the
//     end transform.
// A lattice that is not Valid (gl/flow_grid_common.h) shows no lattice line; the cell form and the
// outline still draw. Outline loops and cell segments naming points beyond the stored ones are left out.
void GL_PST_Grid_Lines(const Window_View& view, const Model& body, const PST_Flow_2D& grid, Frame_List& list);

// The cut segments: the points nXYZ+1 .. nXYZ+nCut and the lines between the pairs (nXYZ+1, nXYZ+2),
// (nXYZ+3, nXYZ+4), ..., in the base plane always, and again in the end plane of the sweep (not for a
// full revolution). An odd last point has no partner and draws no line.
void GL_PST_Grid_Cut_Segments(const Window_View& view, const Model& body, const PST_Flow_2D& grid,
                              Frame_List& list);
