/*
 * Connects hits of the selection pass with the tools: it passes them to the routing, finds the
 * face corner nearest to a click, and deletes a hit symmetry plane.
 */
#include "ui/tools/pick_hit_dispatch.h"

#include "gl/gl_scene_least.h"
#include "gl/select_render.h"
#include "mesh/model_record.h"
#include "model/records/pick_buffer.h"
#include "model/records/tool_picks.h"
#include "model/shell/interaction_state.h"
#include "model/shell/window_table.h"
#include "model/tools/mirror_plane_builder.h"
#include "model/tools/stroke_node_hits.h"

std::int32_t Pick_Face_Nearest_Node(std::int32_t window, const Model& model, std::int32_t face) {
    if (window < 1 || window > MDI.nMDI || window > MDI.MDI_Table.Upper()) return 0;
    const Window_View& view = MDI.MDI_Table(window);
    const Pick_Rectangle rect = Select_Pick_Rectangle(Mouse_Drag, view.Viewport);
    double m[16];
    Select_Projection(view, rect, view.Viewport, m);
    // The pick matrix centres the click: the corner nearest to the origin of the pick volume is the
    // one nearest to the click, measured in pixels.
    return Model_Face_Nearest_Corner(model, face, [&](const double p[3]) {
        double q[3];
        View_Transform_Point(view, p, q);
        // The matrix is stored by columns, and w is the perspective divisor.
        const double w = m[3] * q[0] + m[7] * q[1] + m[11] * q[2] + m[15];
        // Scaling by the rectangle's size weights both axes alike on screen: 0.5 and 0.5 in a 10 x
        // 4 rectangle become 5 and 2, giving 29. The square root is left out, as it would not
        // change the order.
        const double x = (m[0] * q[0] + m[4] * q[1] + m[8] * q[2] + m[12]) / w * rect.Size[0];
        const double y = (m[1] * q[0] + m[5] * q[1] + m[9] * q[2] + m[13]) / w * rect.Size[1];
        return x * x + y * y;
    });
}

void Pick_Hit_Dispatch(std::int32_t window, std::int32_t gesture, std::int32_t& changed) {
    Pick_Route_Hits(window, gesture, changed);
}

void SYMM_Plane_Pick_Delete(std::int32_t window, std::int32_t gesture, std::int32_t& changed) {
    (void)gesture; // a click and a drag rectangle delete alike
    // Cleared before the checks, so every early return reports no change.
    changed = 0;
    if (window < 1 || window > MDI.nMDI || window > MDI.MDI_Table.Upper() || Pick.nHit <= 0) return;
    if (Select.Pick_Tool != PICK_TOOL_SYMMETRY || MDI.MDI_Table(window).Kind != MDI_KIND_PREPROCESSING)
        return;
    const std::int32_t plane = SYMM_Plane_Hit();
    // Plane 0 means that no plane was hit.
    if (plane == 0) return;
    changed = 1;
    SYMM_Plane_Delete(plane);
}
