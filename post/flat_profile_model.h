// The flat model of a 2-D body: the closed profile of a body of a 2-D result step (a list of points,
// each with a corner radius) becomes a drawable model in the plane z = 0, the last step of taking the
// bodies of a step into the workspace or the project. Nothing is revolved or extruded: an axisymmetric
// or plane-strain body is shown by its section.
#pragma once

#include "mesh/model_record.h"

// Builds the model from its profile (Line.Line_Val: x, y, corner radius per point; Line.nLine points,
// the closing point not repeated). The polygon is the profile with every corner of radius at least
// 1e-4 K (K the mean of the x and y extents) walked as its tangent arc (MODL_Corner_Polygon); a corner
// whose arc cannot be formed (parallel sides, a zero extent, a radius too large for its sides) stays
// sharp. Points closer than max(1e-4, 1e-6 K) to the first or the previous point are dropped, and so
// are points whose x or y is not a number (a radius that is not one counts as 0).
//
// The h polygon points become the nodes (x, y, 0; type 2), its sides the h edges (k, k + 1) and
// (h, 1) (type 2), the ear-cut triangles the faces (normal (0, 0, 1), type 1; a side that is an
// outline edge names it in T3.Edge, a diagonal 0). No quadrilaterals, cells or values. Then the range
// and the signed area (Volume), a blank name (Name_Flag 0), display mode 1 opaque (high half -1), no
// labels, and the colour of workspace body WSP.nModel + 1 (Import_Color_Bytes) with the current
// transparency. The profile stays as it was.
//
// A profile of fewer than one point is refused: Line.nLine becomes 0 and nothing else changes. Returns
// the number of nodes (0 when refused). `uncut`, when given, receives the corners the ear cut left: 0
// when the polygon is filled whole (one that touches itself at corners is cut ring by ring); a
// polygon that crosses itself leaves some, and only the triangles cut are faces.
int Profile_To_Flat_Model(Model& model, int* uncut = nullptr);
