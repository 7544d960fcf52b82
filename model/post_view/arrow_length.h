// The length of the vector arrows of a post-processing view, shared by the screen's arrows and the
// hidden-line drawing's, so that a drawing shows them as long as the window does. The length keeps
// its size on the screen at any zoom through Symbol_Size (model/shell/view_pixel_scale.h) and follows
// the size of the body and the fineness of the last workpiece body's mesh otherwise.
#pragma once

#include "mesh/model_record.h"

// The length W of the longest arrow of `body` (the body drawn: its Volume, the area of a
// two-dimensional body taken by its size), W = min(k L, 15 Symbol_Size). For a two-dimensional result
// (low half of PST.Kind 2 or -2) L = sqrt(V / 300); for a three-dimensional one (3 or -3), with
// n = max(PST.Mirror.nMax, 1), c the workpiece copies shown by the mirror display (high half of
// PST.Mirror.WPCS, at least 1; 1 while the display is off) and E the tetrahedra of the last workpiece
// body of the step (its hexahedra when it has none): N = (E / c) n in integers (50000 without
// elements) and L = cbrt(n V / 50000) sqrt(max(50000 / max(N, 1), 1)). False (no arrows) for another
// analysis kind or when the step has no workpiece body.
bool PST_Arrow_Length(const Model& body, double k, double& length);

// Where the arrow of a variable code lies against its node and how its radii follow the node value:
// from the node for the nodal velocity or displacement and the principal directions (12, 28-30,
// 48-50, 68-70), to the node for the nodal force, the interfacial stress and the die velocity (94, 95,
// 107), to the node at a fixed size for the constraints (106, 109-111); None for any other code.
enum class PST_Arrow_Form { None, From_Node, To_Node, Constraint };
PST_Arrow_Form PST_Arrow_Form_Of(int code);

// The nodes 1 .. n of `body` whose position V3.XYZ, state V3.Type, value R1.Val1, vector R1.Val2 and,
// with `facing`, facing flag V3.Show its lists hold: n = R1.nVal held to V3.nXYZ and to the whole
// items of those lists (the counts come from result files), 0 when any is empty.
int PST_Arrow_Nodes(const Model& body, bool facing);
