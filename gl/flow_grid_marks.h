// Spheres on the flow-line grid of a two-dimensional result (PST.Flow2D, gl/flow_grid_common.h) over one
// workpiece body of the shown step: blue spheres on the knots where the shown grid lines are sampled,
// and red spheres on the grid's marker points with, while the mirror display sweeps the section, a
// sphere on every copy of each marker and the path through the copies.
//
// Each sphere has the radius Symbol_Size (the glyph size that keeps its size on screen) and is placed at
// its point's view position (the point taken through the sweep transform of its plane, if any, then
// the window's View_Matrix), as lit triangles with normals in the current colour; slices and stacks
// follow its diameter in pixels (GL_Glyph_Slices), and a sphere under one pixel is not drawn. Lost
// points (|x| above 999999, and marker points never set, -9999999) are left out everywhere. Neither
// emitter draws anything for a body without nodes, a body whose turned box misses the window's
// View_Box in x and y, or a grid without knots. Depth test, lighting and shading are the caller's.
#pragma once

#include "gl/frame_list.h"
#include "mesh/model_record.h"
#include "model/records/flow_lines.h"
#include "model/shell/window_table.h"

// Knot spheres in blue, only for the pattern "Line && &Knot" (Grid_Advanced[GRID_PATTERN] 1). Knots
// taken, in this order: in cell form every knot 1 .. nXYZ; then for each line family the mode shows
// (Full or Boundary, horizontal then vertical, the lines of gl/flow_grid_common.h) the knots sampled
// on each shown line: on a horizontal line i the knots j = m stepV + 1 (m = 1, 2, ... while j <= nJ + 1),
// on a vertical line j the knots i = m stepH + 1, each when the segment of its line that starts at it
// has its flag 1 (the far end of a line, which starts none, by the segment that ends there). A knot
// sampled by two families gets two spheres. A knot is drawn when its own view position lies in the
// View_Box. Planes: the base plane (unless the mirror display shows a full revolution or more of an
// axisymmetric section), then, while the mirror display is on for an axisymmetric or plane-strain
// result, the end plane of the sweep (not for exactly a full revolution). A lattice that is not Valid
// samples no line.
void GL_PST_Grid_Knots(const Window_View& view, const Model& body, const PST_Flow_2D& grid, Frame_List& list);

// Marker spheres in red on each of the four marker points (Bound) that is not lost, drawn when the
// square of the sphere's radius about its view position meets the View_Box. While the mirror display
// is on for an axisymmetric or plane-strain result, also a sphere on each of the t copies of every
// marker (copy c is copy c-1 taken through the one-step sweep transform), and then, with lighting off
// and lines twice the default width, the chords between successive copies (copy 0 the marker itself)
// as a line batch, each kept when its x-y box meets the View_Box; then the default width and lighting
// on again.
void GL_PST_Grid_Markers(const Window_View& view, const Model& body, const PST_Flow_2D& grid,
                         Frame_List& list);
