#include "ui/pick_hit_dispatch.h"

#include "gl/gl_scene_least.h"
#include "gl/select_render.h"
#include "mesh/model_record.h"
#include "model/interaction_state.h"
#include "model/pick_buffer.h"
#include "model/project_record.h"
#include "model/rotation_axis_edit.h"
#include "model/window_table.h"
#include "model/workspace_module.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

struct Face_Hit {
    std::uint32_t Code = 0;
    std::int32_t Model = 0;
    std::int32_t Face = 0;
};

// The hit of the nearest (smallest depth) three-name record whose code is one of `codes`.
bool Nearest_Hit(const std::vector<std::uint32_t>& codes, Face_Hit& hit) {
    const Typed_Array<std::uint32_t>& b = Pick.Buffer;
    std::uint32_t best = std::numeric_limits<std::uint32_t>::max();
    bool found = false;
    int i = b.Lower();
    const int end = std::min(b.Upper(), b.Lower() + Pick.nBuffer - 1);
    for (int h = 0; h < Pick.nHit && i + 2 <= end; ++h) {
        const std::uint32_t names = b(i);
        if (i + 2 + static_cast<int>(names) > end) break;
        if (names == 3) {
            const std::uint32_t zmin = b(i + 1), code = b(i + 3);
            for (std::uint32_t c : codes)
                if (code == c && (!found || zmin < best)) {
                    best = zmin;
                    found = true;
                    hit = {code, static_cast<std::int32_t>(b(i + 4)), static_cast<std::int32_t>(b(i + 5))};
                }
        }
        i += 3 + static_cast<int>(names);
    }
    return found;
}

const Model* Body_At(const Model_Array& a, std::int32_t n, std::int32_t k) {
    if (k < 1 || k > n || k > a.Count()) return nullptr;
    return &a(k);
}

} // namespace

std::int32_t Pick_Face_Nearest_Node(std::int32_t window, const Model& model, std::int32_t face) {
    if (window < 1 || window > MDI.nMDI || window > MDI.MDI_Table.Upper()) return 0;
    std::int32_t corners[4] = {};
    int n = 0;
    const int triangles = std::min(model.T3.nFace, model.T3.Face.Count() / 3);
    const int quads = std::min(model.Q4.nFace, model.Q4.Face.Count() / 4);
    if (face >= 1 && face <= triangles) {
        n = 3;
        for (int k = 0; k < 3; ++k) corners[k] = model.T3.Face(3 * face - 2 + k);
    } else if (face > model.T3.nFace && face - model.T3.nFace <= quads) {
        const int q = face - model.T3.nFace;
        n = 4;
        for (int k = 0; k < 4; ++k) corners[k] = model.Q4.Face(4 * q - 3 + k);
    }
    const Window_View& view = MDI.MDI_Table(window);
    const Pick_Rectangle rect = Select_Pick_Rectangle(Mouse_Drag, view.Viewport);
    double m[16];
    Select_Projection(view, rect, view.Viewport, m);
    // The pick matrix centres the click: the corner nearest to the origin of the pick volume is the
    // one nearest to the click, measured in pixels.
    std::int32_t best_node = 0;
    double best = std::numeric_limits<double>::max();
    for (int k = 0; k < n; ++k) {
        const std::int32_t node = corners[k];
        if (node < 1 || node > model.V3.nXYZ || 3 * node > model.V3.XYZ.Count()) continue;
        const double p[3] = {model.V3.XYZ(3 * node - 2), model.V3.XYZ(3 * node - 1), model.V3.XYZ(3 * node)};
        double q[3];
        View_Transform_Point(view, p, q);
        const double w = m[3] * q[0] + m[7] * q[1] + m[11] * q[2] + m[15];
        const double x = (m[0] * q[0] + m[4] * q[1] + m[8] * q[2] + m[12]) / w * rect.Size[0];
        const double y = (m[1] * q[0] + m[5] * q[1] + m[9] * q[2] + m[13]) / w * rect.Size[1];
        const double d = x * x + y * y;
        if (d < best) {
            best = d;
            best_node = node;
        }
    }
    return best_node;
}

void Pick_Hit_Dispatch(std::int32_t window, std::int32_t gesture, std::int32_t& changed) {
    changed = 0;
    if (Select.Pick_Tool != PICK_TOOL_AXIS || gesture != PICK_GESTURE_CLICK) return;
    if (window < 1 || window > MDI.nMDI || window > MDI.MDI_Table.Upper()) return;
    const Window_View& view = MDI.MDI_Table(window);
    std::int32_t wsp = 0, upper = 0, lower = 0, other = 0, node = 0;
    Face_Hit hit;
    const Model* model = nullptr;
    if (view.Kind == MDI_KIND_PROJECT) {
        const std::uint32_t udie = static_cast<std::uint32_t>(Pick_Object_Code(PICK_PROJECT, 5));
        const std::uint32_t ldie = static_cast<std::uint32_t>(Pick_Object_Code(PICK_PROJECT, 8));
        if (!Nearest_Hit({udie, ldie}, hit)) return;
        if (hit.Code == udie) {
            upper = hit.Model;
            model = Body_At(PRJ.UDIE, PRJ.nUDIE, upper);
        } else {
            lower = hit.Model;
            model = Body_At(PRJ.LDIE, PRJ.nLDIE, lower);
        }
    } else if (view.Kind == MDI_KIND_WORKSPACE) {
        if (!Nearest_Hit({static_cast<std::uint32_t>(PICK_WORKSPACE_FACES)}, hit)) return;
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
