/*
 * Turns the hits of a finished selection pass into one action of the current tool. Both entry
 * points clear changed, test the window number before they index MDI.MDI_Table, and call into the
 * model only once a face, corner or plane has been found. The stroke and axis routes go on from
 * the hit face to one of its corners through Pick_Face_Nearest_Node. That step projects again from
 * Mouse_Drag, so the click must still stand there along with the hits in Pick. Body and node
 * numbers count from 1, and 0 stands for none.
 */
#include "ui/pick_hit_dispatch.h"

#include "gl/gl_scene_least.h"
#include "gl/select_render.h"
#include "mesh/model_record.h"
#include "model/interaction_state.h"
#include "model/mirror_plane_builder.h"
#include "model/pick_buffer.h"
#include "model/project_record.h"
#include "model/rotation_axis_edit.h"
#include "model/stroke_node_hits.h"
#include "model/tool_picks.h"
#include "model/window_table.h"
#include "model/workspace_module.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// Gives nullptr for a k outside the array, which the caller turns into "no node". Both the
// recorded number n and the array's own size are tested: with n = 3 but two elements, k = 3 is
// refused instead of indexing past the end.
const Model* Body_At(const Model_Array& a, std::int32_t n, std::int32_t k) {
    if (k < 1 || k > n || k > a.Count()) return nullptr;
    return &a(k);
}

// A click in pre-processing document `window`.
bool Pre_Click(std::int32_t window, std::int32_t gesture) {
    if (gesture != PICK_GESTURE_CLICK) return false;
    if (window < 1 || window > MDI.nMDI || window > MDI.MDI_Table.Upper()) return false;
    return MDI.MDI_Table(window).Kind == MDI_KIND_PREPROCESSING;
}

// The symmetry-plane dialog's Add: a workpiece face defines a plane.
void Symmetry_Pick(std::int32_t window, std::int32_t gesture, std::int32_t& changed) {
    std::int32_t k = 0, e = 0;
    if (!Pre_Click(window, gesture) || Pick.nHit <= 0 || !SYMM_Workpiece_Hit(k, e)) return;
    changed = 1;
    SYMM_Plane_Pick(k, e);
}

// Stroke control: the corner nearest to the click of the nearest die face.
void Stroke_Pick_Node(std::int32_t window, std::int32_t gesture, std::int32_t& changed) {
    std::int32_t die = 0, face = 0;
    if (!Pre_Click(window, gesture) || Pick.nHit <= 0 || !Stroke_Die_Hit(die, face)) return;
    const Model* model = Stroke_Die_Model(die);
    // A die without a model gives node 0, and then neither the stroke record nor changed is
    // touched.
    const std::int32_t node = model ? Pick_Face_Nearest_Node(window, *model, face) : 0;
    if (node == 0) return;
    changed = 1;
    Stroke_Node_Pick(die, node);
}

} // namespace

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
        // The matrix is stored by columns, so x, y and w each take every fourth element. The depth
        // row is left out because only the distance across the screen counts.
        const double w = m[3] * q[0] + m[7] * q[1] + m[11] * q[2] + m[15];
        // Scaling by the rectangle's sides makes x and y comparable when it is not square. With
        // sides 10 and 4, the offsets (0.5, 0) and (0, 0.8) give 25 and 10.24, so the second
        // corner wins. The squared distance is enough to rank corners.
        const double x = (m[0] * q[0] + m[4] * q[1] + m[8] * q[2] + m[12]) / w * rect.Size[0];
        const double y = (m[1] * q[0] + m[5] * q[1] + m[9] * q[2] + m[13]) / w * rect.Size[1];
        return x * x + y * y;
    });
}

void Pick_Hit_Dispatch(std::int32_t window, std::int32_t gesture, std::int32_t& changed) {
    changed = 0;
    if (Select.Pick_Tool == PICK_TOOL_SYMMETRY) {
        Symmetry_Pick(window, gesture, changed);
        return;
    }
    if (Select.Pick_Tool == PICK_TOOL_STROKE) {
        Stroke_Pick_Node(window, gesture, changed);
        return;
    }
    if (Select.Pick_Tool != PICK_TOOL_AXIS || gesture != PICK_GESTURE_CLICK) return;
    if (window < 1 || window > MDI.nMDI || window > MDI.MDI_Table.Upper()) return;
    const Window_View& view = MDI.MDI_Table(window);
    // Just one of wsp, upper and lower is set below; the zeros left in the others tell Axis_Pick
    // which kind of body was hit.
    std::int32_t wsp = 0, upper = 0, lower = 0, other = 0, node = 0;
    Pick_Face_Hit hit;
    const Model* model = nullptr;
    if (view.Kind == MDI_KIND_PROJECT) {
        const std::uint32_t udie = static_cast<std::uint32_t>(Pick_Object_Code(PICK_PROJECT, 5));
        const std::uint32_t ldie = static_cast<std::uint32_t>(Pick_Object_Code(PICK_PROJECT, 8));
        // Both dies are searched in one call, so the nearer face decides between them and hit.Code
        // then tells which die it was.
        if (!Pick_Nearest_Face_Hit({udie, ldie}, hit)) return;
        if (hit.Code == udie) {
            upper = hit.Model;
            model = Body_At(PRJ.UDIE, PRJ.nUDIE, upper);
        } else {
            lower = hit.Model;
            model = Body_At(PRJ.LDIE, PRJ.nLDIE, lower);
        }
    } else if (view.Kind == MDI_KIND_WORKSPACE) {
        if (!Pick_Nearest_Face_Hit({static_cast<std::uint32_t>(PICK_WORKSPACE_FACES)}, hit)) return;
        wsp = hit.Model;
        model = Body_At(WSP.Model, WSP.nModel, wsp);
    } else {
        return;
    }
    if (model) node = Pick_Face_Nearest_Node(window, *model, hit.Face);
    if (node == 0) return;
    std::int32_t doc = window;
    Axis_Pick(doc, wsp, upper, lower, other, node);
    changed = 1;
}

void SYMM_Plane_Pick_Delete(std::int32_t window, std::int32_t gesture, std::int32_t& changed) {
    (void)gesture; // a click and a drag rectangle delete alike
    changed = 0;
    if (window < 1 || window > MDI.nMDI || window > MDI.MDI_Table.Upper() || Pick.nHit <= 0) return;
    // Pre_Click cannot serve here, since it refuses a box.
    if (Select.Pick_Tool != PICK_TOOL_SYMMETRY || MDI.MDI_Table(window).Kind != MDI_KIND_PREPROCESSING)
        return;
    const std::int32_t plane = SYMM_Plane_Hit();
    if (plane == 0) return;
    changed = 1;
    SYMM_Plane_Delete(plane);
}
