// The pick entry of the document windows: after the selection pass of a window has left its hits in
// Pick, the tool that asked for the pick (Select.Pick_Tool) gets the node or face it waits for, by
// the routing of model/tools/pick_dispatch.h.
#pragma once

#include "model/tools/pick_dispatch.h"

#include <cstdint>

// window: document id; gesture: PICK_GESTURE_CLICK or PICK_GESTURE_BOX. changed: 1 when a tool received
// a pick and the window must be redrawn, else 0.
void Pick_Hit_Dispatch(std::int32_t window, std::int32_t gesture, std::int32_t& changed);

// The corner of face `face` (triangles first, then quadrilaterals numbered after them) of `model`
// nearest to the centre of the pick region of window `window`, measured in the selection pass's
// projection; 0 when the face does not exist.
struct Model;
std::int32_t Pick_Face_Nearest_Node(std::int32_t window, const Model& model, std::int32_t face);

// The symmetry-plane dialog's Delete (Select.Pick_Mode negative): a click or a box in a
// pre-processing window deletes the nearest symmetry plane hit (SYMM_Plane_Delete). changed: 1 when
// a plane was deleted.
void SYMM_Plane_Pick_Delete(std::int32_t window, std::int32_t gesture, std::int32_t& changed);
