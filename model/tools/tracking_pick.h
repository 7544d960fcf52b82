// The point tracking's pick: a click on a workpiece face of the post view becomes a material point in
// the workpiece body's own coordinates, stored in the tracked points (PST.Track) or, for the type
// "+Multiple", as one of the two end points. The tracking dialog sets the pick mode while it defines
// points and the type; the tracking pass later locates each point in the mesh of every step.
#pragma once

#include <cstdint>

// What the tracking dialog's type list chooses, with the end points of the type "+Multiple".
struct Tracking_Pick_State {
    std::int32_t Tracking_Type = 0; // 0 single points ("+1"), 1 multiple points between two end points
    std::int32_t nEnd = 0;          // end points picked since "+Multiple" was chosen (the dialog sets 0)
    double End[2][3] = {};          // first and second end point
};

extern Tracking_Pick_State Tracking_Pick;

// The tracking hit routine of post-processing windows: nearest (the pick's shared depth, in and out);
// found (out) 1 when a point was stored. Nothing while the die temperature (variable 81) is shown.
// The nearest workpiece face record that names an existing face (model/tools/pick_hits.h) decides, and only
// a quadrilateral gives a point: the press position (Mouse_Drag.P0), moved onto the face's picture
// when it lies outside it, is turned into natural coordinates of the face on the screen and the point
// of the face at them is taken in the body's coordinates. Type 0 appends it to PST.Track (element word
// 0 and natural coordinates 0: not located yet; every per-point list grown to the new count); type 1
// makes it an end point: the count rises by 1; count 1 sets the first, count 2 the second, count 3
// moves the second to the first, sets the second and starts the count again at 1 (so the pick after
// it replaces the second).
void Pick_Hit_Tracking(std::int32_t& window, std::int64_t& nearest, std::int32_t& found);
