// The pick dispatcher: after the selection pass of a document window has left its hits in Pick, it
// hands them to the tool that asked for the pick (Select.Pick_Tool). This form serves the
// rotation-axis tool: a click (not a box) in a project window showing a die or in a workspace window
// takes the nearest face hit, chooses the corner of that face nearest to the click on the screen,
// and passes the node to Axis_Pick. Other tools are left to their own dispatch.
#pragma once

#include <cstdint>

constexpr std::int32_t PICK_GESTURE_CLICK = 1;
constexpr std::int32_t PICK_GESTURE_BOX = 2;

// window: document id; gesture: PICK_GESTURE_CLICK or PICK_GESTURE_BOX. changed: 1 when something was
// hit and the window must be redrawn, else 0.
void Pick_Hit_Dispatch(std::int32_t window, std::int32_t gesture, std::int32_t& changed);

// The node the dispatcher takes from a face hit: the corner of face `face` (triangles first, then
// quadrilaterals numbered after them) of `model` nearest to the click point Mouse_Drag.P2 of window
// `window`; 0 when the face does not exist.
struct Model;
std::int32_t Pick_Face_Nearest_Node(std::int32_t window, const Model& model, std::int32_t face);
