// The flow lines on the cut face of a two-dimensional result shown in the mirror display. The mirror
// display repeats the 2-D section copy by copy, turned about the symmetry axis (axisymmetric) or
// shifted along z (plane strain); each flow-line segment of the 2-D grid (PST.Flow2D, the lines its
// mode shows: model/post_view/flow_grid_lattice.h) thus sweeps a band of quadrilaterals, one per copy,
// and where the cutting plane (CUT.Normal, CUT.Offset) crosses those bands the flow lines appear on the
// cut face.
//
// Corners within EPS_R8 of the plane count as on it: a corner on the plane is a point of the line, a
// band edge lying in the plane gives that edge once (by the quadrilateral on the plane's negative side,
// or by the end quadrilateral of the band when the edge ends the sweep), a corner touched from one side
// gives nothing, and no line of zero length is written.
#pragma once

#include "mesh/model_record.h"
#include "model/records/flow_lines.h"
#include "model/records/iso_lines.h"

// The lines of the swept grid, appended to the record's own part (points and segments after nPoint
// and nSegment, which grow; the end counts nPoint2 and nSegment2 are set equal to them afterwards).
// `body` (the workpiece the record belongs to) is not read: every workpiece shows the one grid.
//
// Segments swept: the listed segments of the cell form whose Flag1 is 1; otherwise the flagged
// segments of the lattice lines the grid's mode shows (Full lines, then Boundary lines; in each the
// horizontal family before the vertical one), each line's segments in order. A segment with a lost end
// (|x| above 999999) is left out. The sweep (Grid_Sweep_Of of PST.Mirror and PST.Kind) turns by the
// sector angle PST.Mirror.Angl about the axis P(1:3), P(4:6) (the other way when Flip is 1), or shifts
// by -Angl along z (+Angl with Flip) for plane strain, as many times as the workpiece's mirror copies
// (high half of PST.Mirror.WPCS). Nothing without grid points, with the mirror display off, for another
// kind of 2-D model, or with no copies.
void CUT_Mirror_Flow_Lines_2D(const Model& body, ISO_Record& iso, const PST_Flow_2D& flow);

// Appends to the record's own part the cut of the model's quadrilaterals (Q4, type above 0, corners
// among the vertices 1 .. V3.nXYZ that are in use) by the cutting plane: each quadrilateral as the
// triangles (1, 2, 3) and (1, 3, 4), each crossing one segment (points: coordinates, value 0, List1 1,
// List2 0; segment List1 1, List2 0). A model whose box (Range) lies farther than EPS_R8 from the plane
// gives nothing. Groups grow by at least E2.nEdge of the model (the caller's hint) beyond what is
// needed.
void CUT_Quad_Plane_Lines(ISO_Record& iso, const Model& model);
