/*
 * Builds a rigid transform from a computed centre or from picked nodes and applies it to the
 * models shown in one stage window. Picks fill the shared point record, Centering_Compute turns
 * those points into a matrix, and Move_Stage_Models applies it while recording it per model. Undo
 * inverts the recorded matrices, whereas Apply and OK copy the display models into the project.
 * The Undo flag doubles as the sign that a preview is pending, so it has to be updated after the
 * computation that reads it. A reset forgets pending moves without reversing them.
 */
#include "model/tools/centering_tool.h"

#include "base/matrix_transform.h"
#include "base/vector.h"
#include "model/records/pick_buffer.h"
#include "model/records/preprocessor_module.h"
#include "model/records/tool_module.h"
#include "model/records/tool_picks.h"
#include "model/shell/interaction_state.h"
#include "model/shell/window_table.h"
#include "model/stages/display_transfer.h"
#include "model/tools/model_transform_points.h"
#include "model/tools/pick_dispatch.h"
#include "model/tools/positioner_runs.h"
#include "model/tools/stage_movers.h"
#include "platform/hook_registry.h"

#include <algorithm>
#include <cmath>
#include <vector>

Window_Key Centering_Window = 0;
Centering_Buttons_Record Centering_Buttons;

namespace {

std::function<void()> buttons_sink;
std::function<Window_Key()> active_sink;

Centering_Pick_Record& C() { return Centering_Pick; }

// The pre-processing arrays a moved model belongs to.
using Centering_Tool_Family = PRE_Family;

// A model moved by the pending previews with the product of their transforms, so that the undo
// returns exactly these models, whatever was shown or hidden since.
struct Moved {
    Centering_Tool_Family Array;
    std::int32_t Index;
    double M[16];
};
// Holds at most one entry per family and index; a further preview of the same model multiplies
// into its entry instead of adding another.
std::vector<Moved> pending;

void Buttons_Changed() {
    if (buttons_sink) buttons_sink();
}

void Redraw_Tool_Window() {
    if (Centering_Window != 0 && Transform_Window_Alive(Centering_Window))
        Transform_Invalidate(Centering_Window);
}

void Picking_On() {
    Set_Select_State(0);
    Select.Pick_Mode = 1;
    Select.Pick_Tool = PICK_TOOL_CENTERING;
}

// k counts from 1 and is not checked here, so callers pass 1 to 3.
void Clear_Point(int k) {
    Tool_Pick_Point& p = C().P[k - 1];
    p = Tool_Pick_Point{};
}

bool Any_Point_Defined() {
    return Centering_Point_Defined(1) || Centering_Point_Defined(2) || Centering_Point_Defined(3);
}

// "&Preview" is enabled exactly when the mode's points are defined.
void Preview_Rule() {
    const std::int32_t mode = C().Mode;
    bool ok = false;
    if (mode == CENTERING_TO_ORIGIN) ok = Centering_Point_Defined(1);
    if (mode == CENTERING_AXIS_TO_Y) ok = Centering_Point_Defined(1) && Centering_Point_Defined(2);
    if (mode == CENTERING_PLANE_TO_XY)
        ok = Centering_Point_Defined(1) && Centering_Point_Defined(2) && Centering_Point_Defined(3);
    Centering_Buttons.Preview = ok;
}

// The stage shown by the tool's window, 0 unless it is a pre-processing window whose stage exists
// and lists models.
std::int32_t Tool_Stage() {
    // Goes from document id to window row to stage number, testing each index against both the
    // stored count and the array bound before using it.
    const std::int32_t id = C().Window_ID;
    if (id < 1 || id > MDI.nMDI || id > MDI.MDI_Table.Upper()) return 0;
    const Window_View& view = MDI.MDI_Table(id);
    if (view.Kind != MDI_KIND_PREPROCESSING) return 0;
    if (view.Index < 1 || view.Index > PRE.nPROC || view.Index > PRE.PROC.Upper()) return 0;
    return PRE.PROC(view.Index).nMODL != 0 ? view.Index : 0;
}

// The shown models of the tool's stage in list order, then the symmetry planes when they follow.
std::vector<PRE_Mover> Shown_Models() { return PRE_Stage_Movers(Tool_Stage(), PRE_Movers_Rule::Shown); }

// The body a point code names (workpiece 1000 + w, upper die u, lower die -l).
Model* Coded_Model(std::int32_t code) {
    // Code 1002 is workpiece 2, 7 is upper die 7 and -3 is lower die 3. The centre mark 888 would
    // read as an upper die, so it must not reach this lookup; only the picking modes call it, and
    // the reset on a mode change clears the mark first.
    if (code > 1000) return PRE_Family_Model(Centering_Tool_Family::Workpiece, code - 1000);
    if (code >= 1) return PRE_Family_Model(Centering_Tool_Family::Upper_Die, code);
    if (code <= -1) return PRE_Family_Model(Centering_Tool_Family::Lower_Die, -code);
    return nullptr;
}

int Vertex_Count(const Model& m) { return std::max(0, std::min(m.V3.nXYZ, m.V3.XYZ.Count() / 3)); }

// out := the row (p, w) times M.
void Row_Times(const double* p, double w, const double* M, double* out) {
    // The result is collected in r first because callers pass the same array as p and out; writing
    // directly would feed a new x into the sums for y and z.
    double r[3];
    for (int j = 0; j < 3; ++j)
        r[j] = p[0] * M[4 * j] + p[1] * M[1 + 4 * j] + p[2] * M[2 + 4 * j] + w * M[3 + 4 * j];
    std::copy(r, r + 3, out);
}

void Translation(double x, double y, double z, double* M) {
    Mat_Identity4(M);
    // With storage by column, elements 3, 7 and 11 are the fourth row, which Row_Times scales by
    // w. A point with w = 1 therefore gains exactly x, y and z.
    M[3] = x;
    M[7] = y;
    M[11] = z;
}

// The angle in degrees between two unit vectors, the cosine clamped into [-1, 1].
double Angle_Between(const double* a, const double* b) {
    double c = 0.0;
    Vec_Dot_R8(a, b, c, 3);
    // Rounding can push the cosine of parallel unit vectors just past 1, where acos would return
    // NaN and spoil the whole matrix.
    c = std::clamp(c, -1.0, 1.0);
    return Rad_To_Deg_R8(std::acos(c));
}

// The rotation turning the unit vector d onto the unit vector target about an axis through centre;
// the identity when d lies along ±target (no axis).
void Turn_Onto(const double* d, const double* target, const double* centre, double* T) {
    double n[3], u[3];
    // The cross product is perpendicular to both vectors, so a turn about it by the angle between
    // them carries one onto the other. Its operand order sets the sense of the axis; swapping them
    // would reverse the turn.
    Vec_Cross_R8(d, target, n, 3);
    int ok = 0;
    Vec_Unit_R8(n, u, ok, 3);
    if (ok == 0) {
        Mat_Identity4(T);
        return;
    }
    Mat_Rotation(2, centre, u, Angle_Between(d, target), T);
}

// Moves the shown models of the tool's stage (and its symmetry planes after a workpiece) by M and
// keeps them for the undo; true when anything moved.
bool Move_Stage_Models(const double* M) {
    std::vector<std::pair<Centering_Tool_Family, std::int32_t>> moved;
    for (const PRE_Mover& s : Shown_Models()) {
        Centering_Move_Model(*s.Body, M);
        moved.emplace_back(s.Family, s.Index);
    }
    // With no shown model there is nothing to record or redraw, and the false result leaves the
    // caller's step count as it was.
    if (moved.empty()) return false;
    for (const auto& [f, i] : moved) {
        // Each model keeps its own product because the shown set can change between previews. If A
        // is shown for M1 and M2 but B only for M2, A stores M1 * M2 and B stores M2.
        auto it = std::find_if(pending.begin(), pending.end(),
                               [&](const Moved& m) { return m.Array == f && m.Index == i; });
        if (it == pending.end()) {
            Moved m{f, i, {}};
            std::copy(M, M + 16, m.M);
            pending.push_back(m);
        } else {
            // Points are rows, so the newer transform goes on the right. The result overwrites the
            // left operand, which Mat_Mul must allow.
            Mat_Mul(it->M, M, it->M, 4, 4, 4);
        }
    }
    Transform_Update_Facing(C().Window_ID);
    Redraw_Tool_Window();
    return true;
}

void Set_Tool_Window(std::int32_t id) {
    C().Window_ID = id;
    // An id outside the table is still stored as Window_ID, but the key becomes 0 and
    // Redraw_Tool_Window then does nothing.
    Centering_Window = id >= 1 && id <= MDI.nMDI && id <= MDI.MDI_Table.Upper() ? MDI.MDI_Table(id).hWnd : 0;
}

// The last stage shown in a window whose list holds a workpiece or die, 0 when there is none.
std::int32_t Last_Stage_Window() {
    std::int32_t found = 0;
    for (std::int32_t s = 1; s <= std::min(PRE.nPROC, PRE.PROC.Upper()); ++s) {
        const PROC& stage = PRE.PROC(s);
        if (stage.iMDI < 1 || stage.iMDI > MDI.nMDI) continue; // no window shows it
        const int n = std::min(stage.nMODL, stage.Models.Upper());
        // The break leaves only this inner loop, so later stages are still examined and the
        // highest match wins: with matches in stages 1 and 3 the result is 3.
        for (int i = 1; i <= n; ++i) {
            if (stage.Models(i).Kind >= 30 && stage.Models(i).Kind <= 41) {
                found = s;
                break;
            }
        }
    }
    return found;
}

void Redraw_Key(Window_Key key) {
    if (key != 0 && Transform_Window_Alive(key)) Transform_Invalidate(key);
}

Window_Key Centering_Tool_Active_Window() { return active_sink ? active_sink() : 0; }

// Gives the registry a name, a test for whether the sink is set and a way to clear it.
const Hook_Registration Centering_Set_Buttons_Sink_Registration(
    "Centering_Set_Buttons_Sink", [] { return static_cast<bool>(buttons_sink); }, [] { buttons_sink = {}; });
} // namespace

void Centering_Set_Buttons_Sink(std::function<void()> sink) { buttons_sink = std::move(sink); }
namespace {
const Hook_Registration Centering_Set_Active_Window_Sink_Registration(
    "Centering_Set_Active_Window_Sink", [] { return static_cast<bool>(active_sink); },
    [] { active_sink = {}; });
} // namespace

void Centering_Set_Active_Window_Sink(std::function<Window_Key()> sink) { active_sink = std::move(sink); }

double* Centering_Last_Transform() { return Tool.Centering_State.State_R2; }

bool Centering_Point_Defined(int k) {
    if (k < 1 || k > 3) return false;
    const Tool_Pick_Point& p = C().P[k - 1];
    // Tested against zero rather than for a positive value, since lower dies have negative codes.
    return p.Code != 0 && p.Node != 0;
}

void Centering_Move_Model(Model& model, const double matrix[16]) {
    Model_Transform(model, matrix, MODEL_TRANSFORM_ROTATE);
}

// Starts the current mode afresh and leaves the models where they are. Because the pending list is
// emptied, a caller that wants a preview taken back must run Centering_Undo first, as
// Centering_Activate_Window does.
void Centering_Reset() {
    Mat_Identity4(Centering_Last_Transform());
    pending.clear();
    Centering_Buttons.Undo = false;
    const std::int32_t mode = C().Mode;
    if (mode == CENTERING_TO_ORIGIN) {
        C().Count = 0;
        for (int k = 1; k <= 3; ++k) Clear_Point(k);
        double lo[3], hi[3];
        // The extreme starting values make the first model's range replace them on every axis.
        std::fill(lo, lo + 3, 1.7976931348623157e308);
        std::fill(hi, hi + 3, -1.7976931348623157e308);
        bool merged = false;
        for (const PRE_Mover& s : Shown_Models()) {
            // Symmetry planes move with the models but do not count towards the centre.
            if (s.Family == Centering_Tool_Family::Symmetry) continue;
            for (int j = 0; j < 3; ++j) {
                // Range holds a minimum and maximum pair per axis. Models spanning 0 to 4 and 2 to
                // 10 in x give 0 and 10, hence a centre at 5.
                lo[j] = std::min(lo[j], s.Body->Range[2 * j]);
                hi[j] = std::max(hi[j], s.Body->Range[2 * j + 1]);
            }
            merged = true;
        }
        if (merged) {
            Tool_Pick_Point& p = C().P[0];
            for (int j = 0; j < 3; ++j) p.XYZ[j] = (lo[j] + hi[j]) * 0.5;
            // Any non-zero code and node would make the point count as defined; without them the
            // preview would stay disabled.
            p.Code = CENTERING_CENTRE_MARK;
            p.Node = CENTERING_CENTRE_MARK;
            C().Count = 1;
            Redraw_Tool_Window();
        }
    } else if (mode == CENTERING_AXIS_TO_Y || mode == CENTERING_PLANE_TO_XY) {
        // When no point is defined there are no markers to remove, so the redraw is skipped.
        if (Any_Point_Defined()) {
            C().Count = 0;
            for (int k = 1; k <= 3; ++k) Clear_Point(k);
            Redraw_Tool_Window();
        }
        Picking_On();
    }
    Buttons_Changed();
}

// Builds M step by step, moves the points with it, merges it into the last transform and finally
// moves the models. An early return leaves points, transform and models untouched.
void Centering_Compute(std::int32_t& result) {
    result = 0;
    double M[16];
    Mat_Identity4(M);
    const std::int32_t mode = C().Mode;
    if (mode == CENTERING_TO_ORIGIN) {
        if (!Centering_Point_Defined(1)) return;
        double* p1 = C().P[0].XYZ;
        // A centre at (5, 2, 1) gives a shift of (-5, -2, -1), and the stored point itself becomes
        // the origin. The result stays 0 here and becomes 1 only if models move.
        Translation(-p1[0], -p1[1], -p1[2], M);
        Row_Times(p1, 1.0, M, p1);
    } else if (mode == CENTERING_AXIS_TO_Y || mode == CENTERING_PLANE_TO_XY) {
        // The steps work on copies, and the stored points are written only once at least one step
        // has succeeded.
        double Q[3][3] = {};
        bool defined[3];
        for (int k = 0; k < 3; ++k) {
            defined[k] = Centering_Point_Defined(k + 1);
            if (defined[k]) std::copy(C().P[k].XYZ, C().P[k].XYZ + 3, Q[k]);
        }
        double T[16];
        if (defined[0]) {
            // The first point goes onto the Y axis at its own height.
            Translation(-Q[0][0], 0.0, -Q[0][2], T);
            Mat_Mul(M, T, M, 4, 4, 4);
            for (auto& q : Q) Row_Times(q, 1.0, T, q);
            ++result;
        }
        if (defined[0] && defined[1]) {
            double d[3], D[3];
            Vec_Sub_R8(Q[1], Q[0], d, 3);
            // Two equal picks have no direction; ok stays 0 and the turn is skipped, leaving just
            // the translation.
            int ok = 0;
            Vec_Unit_R8(d, D, ok, 3);
            if (ok != 0) {
                // An axis along -Y has no turning axis and stays as it is.
                static const double Y[3] = {0.0, 1.0, 0.0};
                // Turning about the first point keeps it on the Y axis, so only the other two
                // copies need updating.
                Turn_Onto(D, Y, Q[0], T);
                Mat_Mul(M, T, M, 4, 4, 4);
                Row_Times(Q[1], 1.0, T, Q[1]);
                Row_Times(Q[2], 1.0, T, Q[2]);
                ++result;
            }
        }
        if (defined[2]) {
            // Height is dropped because a turn about Y cannot change it. For (0, 7, 2) the offset
            // direction is +Z, and turning it onto +X gives (2, 7, 0). A point on the Y axis has
            // zero offset and skips the step.
            const double off[3] = {Q[2][0], 0.0, Q[2][2]};
            double D[3];
            int ok = 0;
            Vec_Unit_R8(off, D, ok, 3);
            if (ok != 0) {
                // About the Y axis, which holds the first two points; a point exactly on -X stays.
                static const double X[3] = {1.0, 0.0, 0.0};
                static const double O[3] = {0.0, 0.0, 0.0};
                Turn_Onto(D, X, O, T);
                Mat_Mul(M, T, M, 4, 4, 4);
                Row_Times(Q[2], 1.0, T, Q[2]);
                ++result;
            }
        }
        // With no step taken M is still the identity, so there is nothing to store or move.
        if (result == 0) return;
        for (int k = 0; k < 3; ++k)
            if (defined[k]) std::copy(Q[k], Q[k] + 3, C().P[k].XYZ);
    } else {
        return;
    }
    // Previews add up until an undo or a fresh start: the undo takes back all of them.
    double* last = Centering_Last_Transform();
    // A first preview replaces the last transform; a later one multiplies onto it. Undo therefore
    // has to keep its old value until this test has run.
    if (!Centering_Buttons.Undo)
        std::copy(M, M + 16, last);
    else
        Mat_Mul(last, M, last, 4, 4, 4);
    // Replaces the step count with 1 once models move, so two steps in the axis mode also report
    // 1.
    if (Move_Stage_Models(M)) result = 1;
}

void Centering_Preview() {
    std::int32_t result = 0;
    Centering_Compute(result);
    Centering_Buttons.OK = true;
    Centering_Buttons.Cancel = true;
    // A preview still pending stays undoable and applicable after one that did nothing.
    const bool undoable = result > 0 || Centering_Buttons.Undo;
    Centering_Buttons.Apply = undoable;
    // The points already sit in their target position; an undo, a new pick or a fresh start can
    // enable the button again.
    if (result > 0) Centering_Buttons.Preview = false;
    Centering_Buttons.Undo = undoable;
    Redraw_Tool_Window();
    Buttons_Changed();
}

// Points return by the inverse of the accumulated transform, models by the inverse of their own
// product, since a model may have missed some of the previews.
void Centering_Undo() {
    double Minv[16];
    int status = 0;
    Mat_Invert(Centering_Last_Transform(), 4, Minv, status);
    if (status == 1) {
        int k = 0;
        for (int i = 1; i <= 3; ++i) {
            if (!Centering_Point_Defined(i)) continue;
            // The origin mode uses only the first point, so the other two are left alone.
            if (C().Mode == CENTERING_TO_ORIGIN && i > 1) break;
            Row_Times(C().P[i - 1].XYZ, 1.0, Minv, C().P[i - 1].XYZ);
            ++k;
        }
        bool moved = false;
        for (Moved& m : pending) {
            double inv[16];
            int ok = 0;
            Mat_Invert(m.M, 4, inv, ok);
            // The model is looked up again by family and index rather than kept as a pointer; an
            // entry whose model is no longer found is skipped.
            Model* body = PRE_Family_Model(m.Array, m.Index);
            if (ok == 1 && body != nullptr) {
                Centering_Move_Model(*body, inv);
                moved = true;
            }
        }
        if (moved) Transform_Update_Facing(C().Window_ID);
        if (k > 0 || moved) Redraw_Tool_Window();
    }
    pending.clear();
    Mat_Identity4(Centering_Last_Transform());
    Centering_Buttons.OK = true;
    Centering_Buttons.Cancel = true;
    Centering_Buttons.Preview = true;
    Centering_Buttons.Apply = false;
    Centering_Buttons.Undo = false;
    Buttons_Changed();
}

void Centering_Apply() {
    // The planes come last, after a workpiece of the stage that holds them.
    const std::vector<PRE_Mover> shown = Shown_Models();
    for (const PRE_Mover& s : shown) {
        if (s.Family == Centering_Tool_Family::Workpiece) PRE_To_PRJ_WPCS(s.Index, s.Index);
        if (s.Family == Centering_Tool_Family::Upper_Die) PRE_To_PRJ_UDIE(s.Index, s.Index);
        if (s.Family == Centering_Tool_Family::Lower_Die) PRE_To_PRJ_LDIE(s.Index, s.Index);
        if (s.Family == Centering_Tool_Family::Symmetry) PRE_To_PRJ_SYMM(s.Index, s.Index);
    }
    if (!shown.empty()) Transform_Update_Facing(C().Window_ID);
    Picking_On();
    // Applied moves stop being undoable here, and in the origin mode the centre is computed again
    // from the moved models.
    Centering_Reset();
    Centering_Buttons.OK = true;
    Centering_Buttons.Cancel = true;
    Centering_Buttons.Apply = false;
    Centering_Buttons.Undo = false;
    // Only the origin mode has a point again after the reset; the other modes wait for new picks.
    Centering_Buttons.Preview = C().Count == 1 && C().Mode == CENTERING_TO_ORIGIN;
    // The reset has already notified the dialog, but before the flags above were set, so it is
    // told again.
    Buttons_Changed();
}

void Centering_OK() {
    Tool.Centering_State.Open = 0;
    // Unlike Apply, this covers the full index range of each family, whether shown or not.
    PRE_To_PRJ_WPCS(1, PRE.nWPCS);
    PRE_To_PRJ_UDIE(1, PRE.nUDIE);
    PRE_To_PRJ_LDIE(1, PRE.nLDIE);
    PRE_To_PRJ_SYMM(1, PRE.nSYMM);
    pending.clear();
    if (const std::int32_t s = Last_Stage_Window())
        Redraw_Key(PRE.PROC(s).hMDI);
    else
        Redraw_Key(Centering_Tool_Active_Window());
    Centering_Close();
}

void Centering_Cancel() {
    Tool.Centering_State.Open = 0;
    // The entries are dropped without inverting them, because the rebuild below replaces the moved
    // copies from the project.
    pending.clear();
    // The same rebuild and repaint pass as the positioner's Cancel.
    Positioner_Revert();
    Centering_Close();
}

// Also the last step of OK and Cancel. Centering_Window keeps its key, so the final redraw still
// reaches the tool's window and removes the markers.
void Centering_Close() {
    Init_Module_Select(0);
    Init_Module_Pick(0);
    Tool.Centering_State.Open = 0;
    Tool.Centering_State.hDlg = 0;
    pending.clear();
    Redraw_Tool_Window();
}

void Centering_Set_Mode(std::int32_t mode) {
    if (mode == C().Mode) return;
    C().Mode = mode;
    Centering_Reset();
    // Runs after the reset because it reads the points that the reset has just cleared or
    // computed.
    Preview_Rule();
    Buttons_Changed();
}

void Centering_Open(std::int32_t mode) {
    Centering_Buttons = Centering_Buttons_Record{};
    const std::int32_t s = Last_Stage_Window();
    // When no stage qualifies, the window id and key keep the values they had before.
    if (s != 0) {
        const PROC& stage = PRE.PROC(s);
        C().Window_ID = stage.iMDI;
        Centering_Window = stage.hMDI;
    }
    // Mode 0 makes the next call see a change even when the tool reopens in its previous mode;
    // otherwise Centering_Set_Mode would return at once.
    C().Mode = 0;
    // An out-of-range choice goes to the nearest mode: 0 becomes 1 and 9 becomes 3.
    Centering_Set_Mode(std::clamp(mode, CENTERING_TO_ORIGIN, CENTERING_PLANE_TO_XY));
    Tool.Centering_State.Open = 1;
    Picking_On();
    Centering_Reset();
    Preview_Rule();
    if (s != 0)
        Redraw_Tool_Window();
    else
        Redraw_Key(Centering_Tool_Active_Window());
    Buttons_Changed();
}

void Centering_Activate_Window(std::int32_t id) {
    if (Tool.Centering_State.Open != 1) return;
    if (id < 1 || id > MDI.nMDI || id > MDI.MDI_Table.Upper()) return;
    const Window_View& view = MDI.MDI_Table(id);
    // Activating the tool's own window again keeps its points and pending preview. A zero key is
    // not treated as a match.
    if (view.Kind != MDI_KIND_PREPROCESSING || (view.hWnd != 0 && view.hWnd == Centering_Window)) return;
    // Must come before the window changes: the undo refreshes and redraws through the current
    // window, and the start below would empty the pending list.
    if (Centering_Buttons.Undo) Centering_Undo();
    Set_Tool_Window(id);
    Centering_Start();
}

void Centering_Start() {
    Picking_On();
    Centering_Reset();
    Preview_Rule();
    Buttons_Changed();
}

// Takes one picked node into the point list. Window handling comes first, then the body code is
// formed, the list is shifted if full, and all defined positions are read again.
void Centering_Pick_Node(std::int32_t& window, std::int32_t& workpiece, std::int32_t& upper_die,
                         std::int32_t& lower_die, std::int32_t&, std::int32_t& node) {
    if (window < 1 || window > MDI.nMDI || window > MDI.MDI_Table.Upper()) return;
    const Window_View& view = MDI.MDI_Table(window);
    // The same window by its key: document ids shift when an earlier window closes.
    const bool same = view.hWnd != 0 ? view.hWnd == Centering_Window : window == C().Window_ID;
    if (C().Count == 0 || same) {
        Set_Tool_Window(window);
    } else {
        // Points of another window, open or closed since, do not belong to this one.
        Redraw_Tool_Window();
        Set_Tool_Window(window);
        Centering_Reset();
    }
    const std::int32_t kind = MDI.MDI_Table(C().Window_ID).Kind;
    if (kind != MDI_KIND_PREPROCESSING) {
        if (kind == MDI_KIND_PROJECT || kind == MDI_KIND_WORKSPACE) {
            Preview_Rule();
            Buttons_Changed();
        }
        return;
    }
    std::int32_t code = 0;
    // Workpiece comes before upper die and upper die before lower die. Low halves 0, 3 and 2 give
    // code 3; 0, 0 and 2 give -2.
    if (Model_Word_Low(workpiece) >= 1)
        code = 1000 + Model_Word_Low(workpiece);
    else if (Model_Word_Low(upper_die) >= 1)
        code = Model_Word_Low(upper_die);
    else if (Model_Word_Low(lower_die) >= 1)
        code = -Model_Word_Low(lower_die);
    const Model* body = Coded_Model(code);
    const std::int32_t mode = C().Mode;
    // A pick is stored only if its body exists and the node lies within the vertex list. In the
    // origin mode picks are ignored, as the centre is computed.
    if (body != nullptr && node >= 1 && node <= Vertex_Count(*body) &&
        (mode == CENTERING_AXIS_TO_Y || mode == CENTERING_PLANE_TO_XY)) {
        const int keep = mode == CENTERING_AXIS_TO_Y ? 2 : 3;
        int count = std::max(0, C().Count);
        if (count >= keep) {
            // The oldest point goes.
            for (int k = 0; k + 1 < keep; ++k) C().P[k] = C().P[k + 1];
            count = keep - 1;
        }
        const int number = count + 1;
        // Only code and node are set here; the coordinates are filled in by the loop below.
        C().P[number - 1].Code = code;
        C().P[number - 1].Node = node;
        for (int k = number + 1; k <= 3; ++k) Clear_Point(k);
        C().Count = number;
        // Points follow the models they were picked on, previewed or not.
        for (int k = 1; k <= 3; ++k) {
            if (!Centering_Point_Defined(k)) continue;
            Tool_Pick_Point& p = C().P[k - 1];
            const Model* m = Coded_Model(p.Code);
            // If the body is gone or now has fewer vertices, the point keeps its last known
            // position.
            if (m == nullptr || p.Node > Vertex_Count(*m)) continue;
            // Vertex numbers count from 1 with three values each, so node 4 starts at element 10.
            std::copy(m->V3.XYZ.At(3 * p.Node - 2), m->V3.XYZ.At(3 * p.Node - 2) + 3, p.XYZ);
        }
        Redraw_Tool_Window();
    }
    // Evaluated after every pick in a pre-processing window, which enables Preview again once the
    // mode has all its points.
    Preview_Rule();
    Buttons_Changed();
}
