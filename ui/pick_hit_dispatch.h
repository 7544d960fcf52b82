// The pick dispatcher: after the selection pass of a document window has left its hits in Pick, it
// hands them to the tool that asked for the pick (Select.Pick_Tool). Each serves a click, not a box:
// - the symmetry-plane dialog's Add (tool 1), in a pre-processing window: the nearest workpiece face
//   defines a plane (SYMM_Plane_Pick, model/mirror_plane_builder.h);
// - stroke-control node picking (tool 2), in a pre-processing window: the corner nearest to the click
//   of the nearest die face is recorded (Stroke_Node_Pick, model/stroke_node_hits.h);
// - the rotation-axis tool, in a project window showing a die or in a workspace window: the corner
//   nearest to the click of the nearest face goes to Axis_Pick.
// Other tools are left to their own dispatch.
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

// The symmetry-plane dialog's Delete (Select.Pick_Mode negative): a click or a box in a
// pre-processing window deletes the nearest symmetry plane hit (SYMM_Plane_Delete). changed: 1 when
// a plane was deleted.
void SYMM_Plane_Pick_Delete(std::int32_t window, std::int32_t gesture, std::int32_t& changed);
