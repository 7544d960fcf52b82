/*
 * Builds a 4 x 4 matrix from the positioner's active page, applies it to the selected models of a
 * pre-processing stage and can take the last move back. Transform_Apply has Build_Matrix check the
 * input, finds the stage through the remembered window, notes the models it is about to move and
 * transforms them. Transform_Undo inverts the matrix kept in the positioner state and runs it over
 * the noted list, not over the current selection. Both finish by updating the window the models
 * were moved in, which is found by its key because table positions can shift.
 */
#include "model/tools/model_transform_apply.h"

#include "base/matrix_transform.h"
#include "base/message_box.h"
#include "base/plane.h"
#include "base/vector.h"
#include "model/records/preprocessor_module.h"
#include "model/records/tool_module.h"
#include "model/shell/typed_number.h"
#include "model/shell/window_table.h"
#include "model/tools/model_transform_points.h"
#include "model/tools/stage_movers.h"
#include "model/tools/tool_texts.h"
#include "platform/hooks.h"

#include <algorithm>
#include <vector>

namespace {

Tool_Positioner& State() { return Tool.Positioner_State; }

// A moved model by its family and place, found again for the undo.
struct Moved_Model {
    // Family and index are kept rather than a pointer, so the model is looked up afresh each time
    // it is moved.
    PRE_Family Array;
    std::int32_t Index;
};

// What the last apply moved, and in which window, for its undo.
struct Applied_Set {
    std::vector<Moved_Model> Models;
    std::int32_t Window = 0;
    Window_Key Window_Key_Of = 0;
};
// Holds a single step: each apply that reaches a stage replaces it, and Transform_Undo_Forget
// empties it.
Applied_Set applied;

// Shows `english` (`korean` in Korean) in the user's language in a task-modal error box.
void Model_Transform_Apply_Refuse(const char* english, const char* korean) {
    // Over the positioner, which holds the page.
    const MsgBox_Owned_By over_the_page(State().Dialog_Window);
    MsgBox_Set_Text(MsgBox.Text, Tool_Text(english, korean));
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONERROR);
    Show_Message_Box(MsgBox);
}

// Points count from 1, three numbers each, so point 2 starts at offset 3.
const double* Point(int k) { return State().Pick_XYZ + 3 * (k - 1); }

// The points a scheme needs, in order, each with its refusal.
bool Points_Defined(int count) {
    static const char* const missing[3][2] = {
        {"Invalid value for first point", "첫 번째 점의 값이 올바르지 않습니다"},
        {"Invalid value for second point", "두 번째 점의 값이 올바르지 않습니다"},
        {"Invalid value for third point", "세 번째 점의 값이 올바르지 않습니다"}};
    // Stops at the first undefined point, so the user sees one message. The table has three rows,
    // which limits count to 3.
    for (int k = 1; k <= count; ++k) {
        if (!Transform_Point_Defined(k)) {
            Model_Transform_Apply_Refuse(missing[k - 1][0], missing[k - 1][1]);
            return false;
        }
    }
    return true;
}

// unit(b - a), refused with `message` (`korean` in Korean) when the two points coincide.
bool Unit_Between(const double* a, const double* b, double* u, const char* message, const char* korean) {
    double d[3];
    Vec_Sub_R8(b, a, d, 3);
    int ok = 0;
    // A zero ok means the difference has no direction, as with two equal points; u must not be
    // used then.
    Vec_Unit_R8(d, u, ok, 3);
    if (ok == 0) Model_Transform_Apply_Refuse(message, korean);
    return ok != 0;
}

// The matrix of the active page and option; false (after its message, if any) when refused.
bool Build_Matrix(std::string_view angle_text, double* M) {
    const std::int32_t page = Transform_Active_Page(), option = Transform_Active_Option();
    if (page == TRANSFORM_PAGE_MOVE) {
        double t[3];
        if (option == TRANSFORM_MOVE_DISPLACEMENT) {
            if (!Transform_Point_Defined(1)) {
                Model_Transform_Apply_Refuse("Invalid value for displacement", "변위 값이 올바르지 않습니다");
                return false;
            }
            std::copy(Point(1), Point(1) + 3, t);
        } else if (option == TRANSFORM_MOVE_2_POINT) {
            if (!Points_Defined(2)) return false;
            // The shift is second point minus first: from (1, 0, 0) to (4, 0, 0) the models move
            // by 3 along x.
            Vec_Sub_R8(Point(2), Point(1), t, 3);
        } else {
            return false;
        }
        Mat_Identity4(M);
        // The shift goes into M[3], M[7] and M[11], the last entry of each of the first three
        // rows.
        for (int j = 0; j < 3; ++j) M[3 + 4 * j] = t[j];
        return true;
    }
    if (page == TRANSFORM_PAGE_ROTATE) {
        double centre[3] = {}, axis[3] = {};
        if (option >= TRANSFORM_ROTATE_X_AXIS && option < TRANSFORM_ROTATE_2_POINT) {
            // The option itself is the index into axis, so the three axis options have to run from
            // 0 in the order x, y, z. The centre stays at the origin.
            axis[option] = 1.0;
        } else if (option == TRANSFORM_ROTATE_2_POINT) {
            if (!Points_Defined(2)) return false;
            if (!Unit_Between(Point(1), Point(2), axis, "The distance between 2-point is zero",
                              "2-점 사이의 거리가 0입니다"))
                return false;
            // The axis passes through the first point and runs towards the second, so swapping the
            // points reverses the sense of the turn.
            std::copy(Point(1), Point(1) + 3, centre);
        } else {
            return false;
        }
        // An empty angle, or one that is no number, is refused with the page's message.
        const std::optional<double> angle = Typed_Number_Value(angle_text.substr(0, 260));
        // Checked after the points, so with both wrong the user hears about the points first.
        if (!angle) {
            Model_Transform_Apply_Refuse("Invalid value for angle", "각도 값이 올바르지 않습니다");
            return false;
        }
        Mat_Rotation(2, centre, axis, *angle, M);
        return true;
    }
    if (page == TRANSFORM_PAGE_MIRROR) {
        double n[3] = {};
        double d = 0.0;
        static const int normal_axis[3] = {2, 0, 1}; // XY-Plane z, YZ-Plane x, ZX-Plane y
        if (option >= TRANSFORM_MIRROR_XY_PLANE && option < TRANSFORM_MIRROR_3_POINT) {
            // The plane passes through the origin, as d stays 0; option 0 gives the normal (0, 0,
            // 1).
            n[normal_axis[option]] = 1.0;
        } else if (option == TRANSFORM_MIRROR_3_POINT) {
            if (!Points_Defined(3)) return false;
            double u[3], v[3], w[3], c[3];
            if (!Unit_Between(Point(2), Point(1), u, "The distance between first and second point is zero",
                              "첫 번째 점과 두 번째 점 사이의 거리가 0입니다"))
                return false;
            if (!Unit_Between(Point(2), Point(3), v, "The distance between second and third point is zero",
                              "두 번째 점과 세 번째 점 사이의 거리가 0입니다"))
                return false;
            // Both directions start at the second point. Their cross product vanishes when the
            // three points lie on a line, and this is its sole use: normal and offset come from
            // Plane_Set_3P below.
            Vec_Cross_R8(u, v, c, 3);
            int ok = 0;
            Vec_Unit_R8(c, w, ok, 3);
            if (ok == 0) {
                Model_Transform_Apply_Refuse("Three points are on a line", "세 점이 한 직선 위에 있습니다");
                return false;
            }
            Plane plane;
            Plane_Set_3P(Point(1), Point(2), Point(3), plane);
            std::copy(plane.Normal, plane.Normal + 3, n);
            d = plane.Offset;
        } else {
            return false;
        }
        Mat_Reflection(n, d, M);
        return true;
    }
    return false;
}

// The stage the remembered window shows, 0 (nothing to do) when it is none with models.
std::int32_t Target_Stage() {
    const std::int32_t id = State().Drag_Window.MDI_ID;
    if (id < 1 || id > MDI.nMDI || id > MDI.MDI_Table.Upper()) return 0;
    const Window_View& view = MDI.MDI_Table(id);
    if (view.Kind != MDI_KIND_PREPROCESSING) return 0;
    if (view.Index < 1 || view.Index > PRE.nPROC || view.Index > PRE.PROC.Upper()) return 0;
    // A stage without models also gives 0, so the caller stops before it replaces the undo list.
    return PRE.PROC(view.Index).nMODL != 0 ? view.Index : 0;
}

void Transform_Models(const std::vector<Moved_Model>& models) {
    // A model that can no longer be found comes back as null and is skipped.
    for (const Moved_Model& m : models)
        if (Model* body = PRE_Family_Model(m.Array, m.Index)) Model_Transform(*body);
}

// The facing flags and the picture of the window the models were moved in.
void Refresh_Window(std::int32_t id, Window_Key key) {
    // A known key outranks the stored id: a window noted at position 3 is found at 2 after an
    // earlier one has closed. If the key is not in the table, id stays 0 and the facing update is
    // skipped.
    if (key != 0) {
        id = 0;
        for (std::int32_t i = 1; i <= std::min(MDI.nMDI, MDI.MDI_Table.Upper()); ++i)
            if (MDI.MDI_Table(i).hWnd == key) id = i;
    }
    if (id >= 1 && id <= MDI.nMDI && id <= MDI.MDI_Table.Upper() &&
        MDI.MDI_Table(id).Kind == MDI_KIND_PREPROCESSING)
        Transform_Update_Facing(id);
    if (Transform_Window_Alive(key)) Transform_Invalidate(key);
}

} // namespace

void Model_Transform(Model& m) {
    const Tool_Positioner& t = State();
    // Reads the matrix and Applied_Mode from the shared state, so both must be set before any
    // model is moved.
    Model_Transform(m, t.Transform_Matrix, Model_Word_Low(t.Applied_Mode));
}

void Transform_Apply(std::int32_t page, std::string_view angle_text) {
    Tool_Positioner& t = State();
    if (Model_Word_Low(t.Transform_Mode) == 0) return;
    // Built in a local array, so a refused page, point or angle leaves the stored matrix as it
    // was.
    double M[16];
    if (!Build_Matrix(angle_text, M)) return;
    std::copy(M, M + 16, t.Transform_Matrix);
    const std::int32_t stage = Target_Stage();
    if (stage == 0) return;
    // Fixes the mode for this apply and its undo, so a later change of Transform_Mode does not
    // alter how the models are taken back.
    t.Applied_Mode = t.Transform_Mode;
    applied.Models.clear();
    // The selection is copied now, so the undo reaches the same models even if the user selects
    // others in between.
    for (const PRE_Mover& m : PRE_Stage_Movers(stage, PRE_Movers_Rule::Selected))
        applied.Models.push_back({m.Family, m.Index});
    applied.Window = t.Drag_Window.MDI_ID;
    applied.Window_Key_Of = t.Drag_Window.Window;
    Transform_Models(applied.Models);
    Refresh_Window(applied.Window, applied.Window_Key_Of);
    // One level of undo: only the page that applied last can take it back.
    for (std::int32_t p = TRANSFORM_PAGE_MOVE; p <= TRANSFORM_PAGE_MIRROR; ++p)
        Transform_Undo_Enable(p, p == page);
}

void Transform_Undo(std::int32_t) {
    Tool_Positioner& t = State();
    if (Model_Word_Low(t.Applied_Mode) == 0) return;
    int status = 0;
    Mat_Invert(t.Transform_Matrix, 4, t.Transform_Matrix, status);
    // Status 1 means the inverse was found; with any other value no model is moved. A shift of 3
    // along x is undone by one of -3.
    if (status == 1) {
        Transform_Models(applied.Models);
        Refresh_Window(applied.Window, applied.Window_Key_Of);
    }
    for (std::int32_t p = TRANSFORM_PAGE_MOVE; p <= TRANSFORM_PAGE_MIRROR; ++p)
        Transform_Undo_Enable(p, false);
    // Identity matrix and empty list together make a second undo move nothing, although
    // Applied_Mode keeps its value.
    Mat_Identity4(t.Transform_Matrix);
    Transform_Undo_Forget();
}

// Leaves the matrix in the positioner state alone and drops just the noted models and window.
void Transform_Undo_Forget() { applied = Applied_Set{}; }
