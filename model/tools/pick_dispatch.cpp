/*
 * Sends the hits of a click to the tool that is waiting for a pick, provided the window is of a
 * kind that tool works in. Measuring, axis, centering, transform and readout picks go through one
 * table, in which hit routines look for a node and a handler receives it. Symmetry, stroke and
 * tracking have their own paths, as their hits have another form. In each case found tells the
 * caller whether something was hit.
 */
#include "model/tools/pick_dispatch.h"

#include "model/bodies/rotation_axis_edit.h"
#include "model/records/pick_buffer.h"
#include "model/records/tool_picks.h"
#include "model/shell/interaction_state.h"
#include "model/shell/window_table.h"
#include "model/tools/mirror_plane_builder.h"
#include "model/tools/model_transform_points.h"
#include "model/tools/pick_handlers.h"
#include "model/tools/pick_hits.h"
#include "model/tools/stroke_node_hits.h"
#include "model/tools/tracking_pick.h"

#include <algorithm>
#include <array>

namespace {

using Node_Handler = void (*)(std::int32_t& window, std::int32_t& workpiece, std::int32_t& upper_die,
                              std::int32_t& lower_die, std::int32_t& spare, std::int32_t& node);

// Adapts Transform_Pick_Point, which takes its arguments by value, to the reference signature that
// the table's function pointers require.
void Transform_Handler(std::int32_t& window, std::int32_t& workpiece, std::int32_t& upper_die,
                       std::int32_t& lower_die, std::int32_t& spare, std::int32_t& node) {
    Transform_Pick_Point(window, workpiece, upper_die, lower_die, spare, node);
}

// One row of the routing: a tool, a window kind, its node hit routines in call order and the handler.
struct Node_Route {
    std::int32_t Tool;
    std::int32_t Kind;
    // Up to six routines; places left out of a row are null, and the first null ends the loop in
    // Route_Nodes.
    std::array<Pick_Hit_Routine, 6> Routines;
    Node_Handler Handler;
};

// Each pair of tool and window kind has one row, and the search stops at the first match, so a
// second row for the same pair would never be reached.
const Node_Route NODE_ROUTES[] = {
    {PICK_TOOL_MEASURE,
     MDI_KIND_PROJECT,
     {Pick_Hit_PRJ_WPCS, Pick_Hit_PRJ_UDIE, Pick_Hit_PRJ_LDIE},
     Measure_Pick},
    {PICK_TOOL_MEASURE, MDI_KIND_WORKSPACE, {Pick_Hit_WSP}, Measure_Pick},
    {PICK_TOOL_MEASURE,
     MDI_KIND_PREPROCESSING,
     {Pick_Hit_PRE_WPCS, Pick_Hit_PRE_UDIE, Pick_Hit_PRE_LDIE},
     Measure_Pick},
    {PICK_TOOL_MEASURE,
     MDI_KIND_POSTPROCESSING,
     {Pick_Hit_CUT_WPCS, Pick_Hit_CUT_UDIE, Pick_Hit_CUT_LDIE, Pick_Hit_PST_WPCS, Pick_Hit_PST_UDIE,
      Pick_Hit_PST_LDIE},
     Measure_Pick},
    {PICK_TOOL_AXIS, MDI_KIND_PROJECT, {Pick_Hit_PRJ_WPCS, Pick_Hit_PRJ_UDIE, Pick_Hit_PRJ_LDIE}, Axis_Pick},
    {PICK_TOOL_AXIS, MDI_KIND_WORKSPACE, {Pick_Hit_WSP}, Axis_Pick},
    {PICK_TOOL_CENTERING,
     MDI_KIND_PREPROCESSING,
     {Pick_Hit_PRE_WPCS, Pick_Hit_PRE_UDIE, Pick_Hit_PRE_LDIE},
     Centering_Tool_Pick},
    {PICK_TOOL_TRANSFORM,
     MDI_KIND_PREPROCESSING,
     {Pick_Hit_PRE_WPCS, Pick_Hit_PRE_UDIE, Pick_Hit_PRE_LDIE},
     Transform_Handler},
    {PICK_TOOL_READOUT,
     MDI_KIND_POSTPROCESSING,
     {Pick_Hit_Readout_CUT_WPCS, Pick_Hit_Readout_CUT_UDIE, Pick_Hit_Readout_CUT_LDIE,
      Pick_Hit_Readout_PST_WPCS, Pick_Hit_Readout_PST_UDIE, Pick_Hit_Readout_PST_LDIE},
     Pst_Readout_Pick},
};

// The tools served here and the one window kind of those served in a single kind.
std::int32_t Single_Kind(std::int32_t tool) {
    // 0 means "not a single-kind tool", so callers rely on the window kinds returned here being
    // non-zero.
    switch (tool) {
    case PICK_TOOL_SYMMETRY:
    case PICK_TOOL_STROKE:
        return MDI_KIND_PREPROCESSING;
    case PICK_TOOL_TRACKING:
        return MDI_KIND_POSTPROCESSING;
    default:
        return 0;
    }
}

// Known means served in at least one kind of window; whether the current window fits is decided
// later.
bool Tool_Known(std::int32_t tool) {
    if (Single_Kind(tool) != 0) return true;
    for (const Node_Route& r : NODE_ROUTES)
        if (r.Tool == tool) return true;
    return false;
}

void Route_Nodes(const Node_Route& r, std::int32_t window, std::int32_t& found) {
    // The nearest distance and the result are shared by all routines of the row, so a later one
    // starts from what the earlier ones found. Starting afresh for each would lose the comparison
    // between workpieces and dies.
    std::int64_t nearest = PICK_NEAREST_START;
    Hit_Result result;
    result.Window = window;
    for (Pick_Hit_Routine routine : r.Routines) {
        if (routine == nullptr) break;
        std::int32_t w = window, routine_found = 0;
        routine(w, nearest, result.Workpiece, result.Upper_Die, result.Lower_Die, result.Node, routine_found);
        // A routine that finds nothing must not wipe out an earlier hit: flags 1, 0, 0 leave found
        // at 1.
        found = std::max(found, routine_found);
    }
    // The handler runs once, after the last routine, so it sees the final result and not each
    // candidate on the way.
    if (found != 0)
        r.Handler(result.Window, result.Workpiece, result.Upper_Die, result.Lower_Die, result.Spare,
                  result.Node);
}

void Route_Stroke(std::int32_t window, std::int32_t& found) {
    std::int64_t nearest = PICK_NEAREST_START;
    std::int32_t die = 0, node = 0;
    // Upper and lower dies compete through the same nearest value, and one die and node pair comes
    // out.
    for (auto routine : {Pick_Hit_Stroke_UDIE, Pick_Hit_Stroke_LDIE}) {
        std::int32_t w = window, routine_found = 0;
        routine(w, nearest, die, node, routine_found);
        found = std::max(found, routine_found);
    }
    if (found != 0) Stroke_Node_Pick(die, node);
}

void Route_Symmetry(std::int32_t& found) {
    std::int32_t body = 0, face = 0;
    if (!SYMM_Workpiece_Hit(body, face)) return;
    // A face that was hit counts as found whatever SYMM_Plane_Pick then does with it.
    found = 1;
    SYMM_Plane_Pick(body, face);
}

void Route_Tracking(std::int32_t window, std::int32_t& found) {
    std::int64_t nearest = PICK_NEAREST_START;
    std::int32_t w = window;
    // With a single routine there is nothing to merge, so it writes found directly; the caller has
    // already set it to 0.
    Pick_Hit_Tracking(w, nearest, found);
    if (found != 0) Tracking_Dialog_Refresh(2);
}

} // namespace

void Pick_Route_Hits(std::int32_t window, std::int32_t gesture, std::int32_t& found) {
    found = 0;
    // A negative hit count is treated like an empty one.
    if (window == 0 || Pick.nHit <= 0) return;
    const std::int32_t tool = Select.Pick_Tool;
    if (!Tool_Known(tool) || gesture != PICK_GESTURE_CLICK) return;
    // Must come before the table access below, as window is its index.
    if (window < 1 || window > MDI.nMDI || window > MDI.MDI_Table.Upper()) return;
    const std::int32_t kind = MDI.MDI_Table(window).Kind;
    if (Single_Kind(tool) != 0) {
        // The wrong kind of window ends the call with found still 0; the table is not tried, since
        // these tools have no rows there.
        if (kind != Single_Kind(tool)) return;
        if (tool == PICK_TOOL_SYMMETRY)
            Route_Symmetry(found);
        else if (tool == PICK_TOOL_STROKE)
            Route_Stroke(window, found);
        else
            Route_Tracking(window, found);
        return;
    }
    // A known tool may still lack a row for this kind: an axis pick in a pre-processing window
    // matches nothing and leaves found at 0.
    for (const Node_Route& r : NODE_ROUTES)
        if (r.Tool == tool && r.Kind == kind) {
            Route_Nodes(r, window, found);
            return;
        }
}
