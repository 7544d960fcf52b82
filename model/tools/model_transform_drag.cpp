/*
 * Turns the pointer motion between Mouse_Drag.P1 and P2 into one signed travel or angle and
 * applies it to the movers of the selected stage. Both entry points take the same course: find
 * stage and window, measure the step, move the models, then commit. Nothing is committed before
 * models have moved, so an early return leaves P1, and the motion gathered so far, to the next
 * call. The matrices are built afresh for each model from the positioner's Direction.
 */
#include "model/tools/model_transform_drag.h"

#include "base/matrix_transform.h"
#include "base/vector.h"
#include "model/records/preprocessor_module.h"
#include "model/records/tool_module.h"
#include "model/shell/interaction_state.h"
#include "model/shell/view_pixel_scale.h"
#include "model/shell/window_table.h"
#include "model/tools/model_transform_points.h"
#include "model/tools/stage_movers.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

Tool_Positioner& Model_Transform_Drag_State() { return Tool.Positioner_State; }

// Negative, so that the test pitch > STEP_LIMIT fails and the step follows the pointer; a stored
// pitch of 0 has the same effect.
constexpr double NO_PITCH = -9999.0;
constexpr double DOT_LIMIT = 0.0001; // the direction seen nearly across the mouse axis
constexpr double STEP_LIMIT = 1e-10;

// Window numbers start at 1. A non-null result also proves the index that Step_Taken later uses on
// MDI_Table without a check of its own.
const Window_View* Model_Transform_Drag_Window_Record(std::int32_t window) {
    if (window < 1 || window > MDI.nMDI || window > MDI.MDI_Table.Upper()) return nullptr;
    return &MDI.MDI_Table(window);
}

// Moves the movers of the stage by `move`; false when none moved.
bool Move_Selected(std::int32_t stage, const std::function<void(Model&)>& move) {
    const std::vector<PRE_Mover> movers = PRE_Stage_Movers(stage, PRE_Movers_Rule::Selected);
    for (const PRE_Mover& m : movers) move(*m.Body);
    return !movers.empty();
}

// The signed travel of a translation step, false when the step is refused.
bool Translation_Step(const Window_View& view, double& s) {
    const Tool_Positioner& t = Model_Transform_Drag_State();
    // Pitch holds two switches: the low half turns stepping on for translations, the high half for
    // rotations.
    const double pitch = Model_Word_Low(t.Pitch) == 1 ? t.PitchTrans : NO_PITCH;
    const std::int32_t* cur = Mouse_Drag.P2;
    const std::int32_t* ref = Mouse_Drag.P1;
    if (cur[0] == ref[0] && cur[1] == ref[1]) return false;
    const double dx = cur[0] - ref[0], dy = cur[1] - ref[1];
    // The direction as the screen shows it.
    const double d[4] = {t.Direction[0], t.Direction[1], t.Direction[2], 0.0};
    double shown[4];
    // The fourth component 0 makes d a direction, not a point: the last row of the matrix adds
    // nothing to the product.
    Mat_Mul(d, view.View_Matrix, shown, 1, 4, 4);
    // The motion along one screen axis: the dominant one, or the other when the direction lies
    // nearly across it.
    double m[2] = {0.0, 0.0};
    if (std::abs(dy) < std::abs(dx))
        m[0] = dx;
    else
        m[1] = dy;
    if (std::hypot(m[0], m[1]) < 1.0) return false;
    double dot = 0.0;
    Vec_Dot_R8(shown, m, dot, 2);
    // Example: a direction shown as (0, 1) and a motion of (30, -4) pixels. The dominant part (30,
    // 0) gives dot 0, so (0, -4) is tried and gives -4: the models move against the direction, by
    // the length of 4 pixels, not 30.
    if (std::abs(dot) < DOT_LIMIT) {
        m[0] = m[1] = 0.0;
        if (std::abs(dx) > std::abs(dy))
            m[1] = dy;
        else
            m[0] = dx;
        if (std::hypot(m[0], m[1]) < 1.0) return false;
        Vec_Dot_R8(shown, m, dot, 2);
        if (std::abs(dot) < DOT_LIMIT) return false;
    }
    const double w = view.Viewport[2], h = view.Viewport[3];
    if (w == 0 || h == 0) return false;
    const double* box = view.View_Box;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    View_Pixel_To_World(view.Viewport[0], view.Viewport[1], w, h, box[0], box[1], box[2], box[3], 0, 0, x0,
                        y0);
    View_Pixel_To_World(view.Viewport[0], view.Viewport[1], w, h, box[0], box[1], box[2], box[3], m[0], m[1],
                        x1, y1);
    // The length is that of the chosen pixel motion in world units, not its projection on the
    // direction; dot supplies only the sign.
    double L = std::hypot(x1 - x0, y1 - y0);
    if (L < STEP_LIMIT) return false;
    if (pitch > STEP_LIMIT) {
        if (L < pitch) return false;
        // With pitch 5 a motion of 12 gives one step of 5. Step_Taken then sets P1 to the current
        // point, so the other 7 do not count towards the next step.
        L = pitch;
    }
    s = dot > 0 ? L : -L;
    return true;
}

// The signed angle of a rotation step, false when the step is refused.
bool Rotation_Step(const Window_View& view, double& angle) {
    const Tool_Positioner& t = Model_Transform_Drag_State();
    const double pitch = Model_Word_High(t.Pitch) == 1 ? t.PitchRotate : NO_PITCH;
    const double dx = Mouse_Drag.P2[0] - Mouse_Drag.P1[0], dy = Mouse_Drag.P2[1] - Mouse_Drag.P1[1];
    // A drag across the whole viewport turns by 720 degrees.
    if (std::abs(dx) > std::abs(dy))
        angle = dx * 720.0 / std::max(view.Viewport[2], 1);
    else
        angle = dy * 720.0 / std::max(view.Viewport[3], 1);
    // 400 pixels across a viewport 1600 wide give 400 * 720 / 1600 = 180 degrees. The lower bound
    // of 1 on width and height keeps the division defined for an empty viewport.
    if (std::abs(angle) < STEP_LIMIT) return false;
    if (pitch > STEP_LIMIT) {
        if (pitch > std::abs(angle)) return false;
        angle = angle > 0 ? pitch : -pitch;
    }
    return true;
}

// The common end of a step that moved models.
void Step_Taken(std::int32_t window, std::int32_t& redraw) {
    Tool_Positioner& t = Model_Transform_Drag_State();
    t.Drag_Window.MDI_ID = window;
    t.Drag_Window.Window = MDI.MDI_Table(window).hWnd;
    Mouse_Drag.P1[0] = Mouse_Drag.P2[0];
    Mouse_Drag.P1[1] = Mouse_Drag.P2[1];
    redraw = 1;
}

} // namespace

void Drag_Translate_Models(std::int32_t window, std::int32_t& redraw) {
    redraw = 0;
    const std::int32_t stage = PRE_Selected_Stage();
    const Window_View* view = Model_Transform_Drag_Window_Record(window);
    if (stage == 0 || view == nullptr) return;
    double travel = 0.0;
    // The travel is measured once, before anything moves, so that all movers get the same one.
    if (!Translation_Step(*view, travel)) return;
    if (!Move_Selected(stage, [travel](Model& m) { Model_Translate_Direction(m, travel); })) return;
    Step_Taken(window, redraw);
}

void Drag_Rotate_Models(std::int32_t window, std::int32_t& redraw) {
    redraw = 0;
    const std::int32_t stage = PRE_Selected_Stage();
    const Window_View* view = Model_Transform_Drag_Window_Record(window);
    if (stage == 0 || view == nullptr) return;
    double angle = 0.0;
    if (!Rotation_Step(*view, angle)) return;
    if (!Move_Selected(stage, [angle](Model& m) { Model_Rotate_Direction(m, angle); })) return;
    // Turned models show other faces to the viewer; the flags exist for pre-processing windows
    // only, hence the test of the kind.
    if (view->Kind == MDI_KIND_PREPROCESSING) Transform_Update_Facing(window);
    Step_Taken(window, redraw);
}

void Model_Translate_Direction(Model& model, double s) {
    double M[16];
    Mat_Identity4(M);
    // Fills elements 3, 7 and 11, the translation column. Direction (0, 0, 1) with s = 2.5 puts
    // 2.5 into M[11]. Since s multiplies Direction as stored, it is a true distance only while
    // Direction has unit length.
    for (int j = 0; j < 3; ++j) M[3 + 4 * j] = s * Model_Transform_Drag_State().Direction[j];
    Model_Transform(model, M, MODEL_TRANSFORM_MOVE);
}

void Model_Rotate_Direction(Model& model, double angle) {
    double R[16];
    const double origin[3] = {0.0, 0.0, 0.0};
    // The axis passes through the world origin for every model, not through its own centre, so
    // movers turned by the same angle keep their places relative to each other.
    Mat_Rotation(2, origin, Model_Transform_Drag_State().Direction, angle, R);
    Model_Transform(model, R, MODEL_TRANSFORM_ROTATE);
}
