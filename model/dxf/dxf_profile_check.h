// Checks of the contour-editing dialog on its work profile, the last profile of DXF.Model: whether
// the corner roundings still fit their edges, and the message shown when the rebuilt boundary cannot
// be triangulated.
#pragma once

#include <cstdint>

// Checks that on every edge of the last profile the set-backs of the roundings at its two ends (the
// distances from the corners to the tangent points) fit the edge. The corners are visited in loop
// order from start (1-based, the corner being edited; wrapped into 1 .. nCorner), passing over
// corners with a negative radius. At the first corner whose incoming or outgoing edge is too short
// (the room left by the neighbour's rounding below 0.9999 of this corner's set-back), corner = that
// corner and largest = the radius of the circle touching both of its edges at the smallest of the
// four distances measured there (0 when an edge has no length or the edges are collinear). All
// roundings fit: corner = 0 and largest = 0; also when there is no profile or it has fewer than 3
// corners.
void Profile_Max_Corner_Radius(double& largest, std::int32_t& corner, std::int32_t start);

// Shows "Boundary loop is not valid..." / "It may be twisted or has too sharp (small) edges..." as a
// task-modal error box through the shared message request and returns the button pressed.
int Profile_Invalid_Loop_Message();
