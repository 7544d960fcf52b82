// The routing of a pick: after the selection pass of a document window has left its hit records in
// Pick, the tool waiting for a pick (Select.Pick_Tool) gets it. The tool's mode and the window's kind
// choose the hit routines (model/tools/pick_hits.h), which run in a fixed order under one shared depth, and
// the handler that receives the result:
//
//   tool                      window kind       hit routines, in order            handler
//   1  symmetry-plane Add     pre-processing    nearest workpiece face            SYMM_Plane_Pick
//   2  stroke-control nodes   pre-processing    Stroke_UDIE, Stroke_LDIE          Stroke_Node_Pick
//   3  distance measuring     project           PRJ_WPCS, PRJ_UDIE, PRJ_LDIE      Measure_Pick
//                             workspace         WSP
//                             pre-processing    PRE_WPCS, PRE_UDIE, PRE_LDIE
//                             post-processing   CUT_WPCS, CUT_UDIE, CUT_LDIE,
//                                               PST_WPCS, PST_UDIE, PST_LDIE
//   5  rotation axis          project           PRJ_WPCS, PRJ_UDIE, PRJ_LDIE      Axis_Pick
//                             workspace         WSP
//   6  centering              pre-processing    PRE_WPCS, PRE_UDIE, PRE_LDIE      Centering_Tool_Pick
//   7  transform points       pre-processing    PRE_WPCS, PRE_UDIE, PRE_LDIE      Transform_Pick_Point
//   11 node read-out          post-processing   Readout_CUT_WPCS .. _LDIE,        Pst_Readout_Pick
//                                               Readout_PST_WPCS .. _LDIE
//   12 point tracking         post-processing   Pick_Hit_Tracking                 Tracking_Dialog_Refresh(2)
//
// Only a click picks; a drag, an empty or overflowed hit buffer, another tool or a window kind the
// tool does not serve pick nothing. A handler is called once, and only when a routine delivered a
// pick (the nearest valid one; at equal depth the routine called later).
#pragma once

#include <cstdint>

constexpr std::int32_t PICK_GESTURE_CLICK = 1;
constexpr std::int32_t PICK_GESTURE_BOX = 2;

// Select.Pick_Tool of the tools whose picks come through here besides those of model/records/tool_picks.h
// (1, 2), model/bodies/rotation_axis_edit.h (5) and model/tools/model_transform_points.h (7).
constexpr std::int32_t PICK_TOOL_MEASURE = 3;
constexpr std::int32_t PICK_TOOL_CENTERING = 6;
constexpr std::int32_t PICK_TOOL_READOUT = 11;
constexpr std::int32_t PICK_TOOL_TRACKING = 12;

// window: document id; gesture: PICK_GESTURE_CLICK or PICK_GESTURE_BOX. found: 1 when a tool received
// a pick, else 0.
void Pick_Route_Hits(std::int32_t window, std::int32_t gesture, std::int32_t& found);
