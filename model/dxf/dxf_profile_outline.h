// Outline of the DXF profiles from their corner lists. Each profile of DXF.Model keeps its boundary as
// a corner list (Line.Line_Val: x, y and rounding radius per corner; Line.nLine corners, the last
// joining the first). The outline is what the DXF window draws, the triangulation cuts and the
// workspace model becomes: the V3 group (one vertex per outline point, z 0, Type 2) and a closed chain
// of E2 edges (edge k joins points k and k + 1, the last joins the last point and point 1, Type 2).
//
// Measures of a profile, from the x and y of its corners: size = half the width plus the height of
// their box; radius threshold = 1e-4 size (a smaller radius marks a sharp corner); coincidence
// tolerance = max(1e-4, 1e-6 size) (closer outline points count as one).
#pragma once

#include <cstdint>

#include "mesh/model_record.h"

// Rebuilds the outline of every profile 1 .. DXF.nModel that has at least one corner; profiles
// without corners keep their old outline. Every other group of a rebuilt profile is emptied (the
// triangle, quadrilateral, tetrahedron and hexahedron counts and the two loop groups are set to 0).
// Can be run any number of times: the corner lists are the source.
void Profile_AutoEdit_Apply();

// The outline of one profile, as Profile_AutoEdit_Apply builds it. A sharp corner gives one point,
// unless it lies on the rounding arc of the neighbour before it (or, when that one is sharp, after
// it). A rounded corner gives the points of the arc tangent to both of its edges, from the tangent
// point on the incoming edge to the one on the outgoing edge, in s equal steps, s = 10 D L / size
// rounded (D the turn in degrees, L the arc length) and kept within 4 .. 360. A corner whose edges
// admit no tangent arc (collinear or folding back) stays sharp. Nothing is done for no corners.
void Profile_Outline_From_Corners(Model& profile);

// The rounding of a corner of radius r between the edges prev -> corner and corner -> next (points
// of two doubles). On success (status 1): centre (xc, yc), the angle a0 of the tangent point on the
// incoming edge and the signed sweep to the tangent point on the outgoing edge (positive for a left
// turn, negative for a right turn, |sweep| < pi). A radius of 0 touches both edges at the corner.
// Any other status: the edges admit no tangent arc; nothing else is written.
void Profile_Corner_Rounding(const double* prev, const double* corner, const double* next, double r,
                             double& xc, double& yc, double& a0, double& sweep, int& status);
