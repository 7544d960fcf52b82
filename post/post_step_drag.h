// The drag of the shown result step out of the post-processing pane without its widgets: when a
// press on the step list becomes a drag, and the bodies the drag carries.
//
// The receivers (the workspace list, Model_From_PST_Step; the project tree, command 4130 with source
// "PST") take the bodies named in PST.Extract: for a 2-D result from the result-import buffer SRF,
// which the drag start fills from the result file, for a 3-D result from the post arrays of the shown
// step (PST.WPCS, PST.UDIE, PST.LDIE), which hold them already.
#pragma once

#include <cstdint>

// A move of (dx, dy) pixels from the press point starts a drag only beyond twice the drag distance
// in either direction.
bool Pst_Drag_Beyond_Start(std::int32_t dx, std::int32_t dy, std::int32_t drag_distance);

// At the drag start: for a 2-D result (analysis kind 2 or -2) SRF is emptied and then given the
// workpiece and dies of the shown step (PST.Step.Current) of the result file PST.File, the step's
// tables loaded first, so that the bodies of another step never pass for it (Q2DSRF_Load_Step_Bodies).
// False when they cannot be read (no file, the step not in it, a refused step): SRF is empty then. A
// 3-D result reads nothing: true.
bool Pst_Drag_Read_Step_Bodies();
