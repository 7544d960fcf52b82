/*
 * Keeps the positioner's three points in step with picks, typed values and page changes, and
 * passes each change on to the point table, the marker record and the remembered window. A pick
 * settles which window owns the set, turns the picked body into an object code, finds the slot for
 * the page and stores the point; only then are the coordinates read from the model. Slots count
 * from 0 inside, while Transform_Point_Defined counts from 1. The sinks are optional, and the
 * wrappers test each one before calling it.
 */
#include "model/tools/model_transform_points.h"

#include "base/matrix_transform.h"
#include "mesh/model_record.h"
#include "model/records/preprocessor_module.h"
#include "model/records/tool_module.h"
#include "model/records/tool_picks.h"
#include "model/shell/interaction_state.h"
#include "model/shell/window_table.h"
#include "model/tools/model_transform_apply.h"
#include "platform/hook_registry.h"

#include <algorithm>

// Stands outside the Tool record, so code that writes Pick_Object and Pick_Node there does not
// touch it; Typed() therefore checks flag and marks together.
Transform_Typed_Record Transform_Typed;

namespace {

Transform_Window_Sinks window_sinks;
Transform_Page_Sinks page_sinks;

Tool_Positioner& Model_Transform_Points_State() { return Tool.Positioner_State; }

// The model an object code names in the pre-processing arrays, nullptr when there is none.
const Model* Model_Transform_Points_Coded_Model(std::int32_t code) {
    auto at = [](const Model_Array& a, std::int32_t count, std::int32_t i) -> const Model* {
        return i >= 1 && i <= count && i <= a.Count() ? &a(i) : nullptr;
    };
    // Code 1003 is workpiece 3, 7 is upper die 7 and -2 is lower die 2; 0 names nothing. The order
    // of the tests matters, as codes above 1000 would also pass the second one.
    if (code > 1000) return at(PRE.WPCS, PRE.nWPCS, code - 1000);
    if (code >= 1) return at(PRE.UDIE, PRE.nUDIE, code);
    if (code < 0) return at(PRE.LDIE, PRE.nLDIE, -code);
    return nullptr;
}

int Model_Transform_Points_Vertex_Count(const Model& m) {
    // Takes the smaller of the stated count and what the coordinate array really holds, so a
    // vertex number up to this result can be read in full.
    return std::max(0, std::min(m.V3.nXYZ, m.V3.XYZ.Count() / 3));
}

// A typed point keeps its mark; a flag left over on a slot that was overwritten otherwise counts
// for nothing.
bool Typed(int k) {
    const Tool_Positioner& t = Model_Transform_Points_State();
    return Transform_Typed.Typed[k] != 0 && t.Pick_Object[k] == 1 && t.Pick_Node[k] == 1;
}

// The coordinates stay behind; a zero code or vertex is what makes the point undefined.
void Clear_Mark(int k) {
    Tool_Positioner& t = Model_Transform_Points_State();
    t.Pick_Object[k] = 0;
    t.Pick_Node[k] = 0;
    Transform_Typed.Typed[k] = 0;
}

// Slot `from` moves into slot `to` (0 to 2): its code, vertex, typed flag and coordinates.
void Move_Slot(int from, int to) {
    Tool_Positioner& t = Model_Transform_Points_State();
    t.Pick_Object[to] = t.Pick_Object[from];
    t.Pick_Node[to] = t.Pick_Node[from];
    Transform_Typed.Typed[to] = Transform_Typed.Typed[from];
    std::copy(t.Pick_XYZ + 3 * from, t.Pick_XYZ + 3 * from + 3, t.Pick_XYZ + 3 * to);
}

// Every picked point re-reads the coordinates of its vertex; typed points keep theirs.
void Refresh_Picked_Points() {
    Tool_Positioner& t = Model_Transform_Points_State();
    for (int k = 0; k < 3; ++k) {
        // Typed points must be skipped here: their mark 1, 1 would otherwise be read as vertex 1
        // of upper die 1 and overwrite the typed values.
        if (!Transform_Point_Defined(k + 1) || Typed(k)) continue;
        const Model* m = Model_Transform_Points_Coded_Model(t.Pick_Object[k]);
        const int node = t.Pick_Node[k];
        // A point whose model or vertex no longer exists keeps its last coordinates and stays
        // defined.
        if (m == nullptr || node < 1 || node > Model_Transform_Points_Vertex_Count(*m)) continue;
        // The array counts from 1 with three values per vertex: vertex 4 starts at 3 * 4 - 2 = 10.
        std::copy(m->V3.XYZ.At(3 * node - 2), m->V3.XYZ.At(3 * node - 2) + 3, t.Pick_XYZ + 3 * k);
    }
}

void Repaint_Remembered() {
    const Window_Key w = Model_Transform_Points_State().Drag_Window.Window;
    // The remembered window may have been closed since, so its key is checked before use.
    if (Transform_Window_Alive(w)) Transform_Invalidate(w);
}

void Empty_Set() {
    Tool_Positioner& t = Model_Transform_Points_State();
    t.Pick_Count = 0;
    for (int k = 0; k < 3; ++k) Clear_Mark(k);
    std::fill(t.Pick_XYZ, t.Pick_XYZ + 9, 0.0);
}

const Hook_Registration Transform_Set_Window_Sinks_Registration(
    "Transform_Set_Window_Sinks",
    [] { return Hooks_Set(window_sinks.Alive, window_sinks.Invalidate, window_sinks.Update_Facing); },
    [] { window_sinks = {}; });
} // namespace

// Replaces all the window sinks at once; a member left empty in the argument switches that call
// off.
void Transform_Set_Window_Sinks(Transform_Window_Sinks sinks) { window_sinks = std::move(sinks); }
namespace {
const Hook_Registration Transform_Set_Page_Sinks_Registration(
    "Transform_Set_Page_Sinks", [] { return Hooks_Set(page_sinks.Undo_Enable, page_sinks.Show_Values); },
    [] { page_sinks = {}; });
} // namespace

void Transform_Set_Page_Sinks(Transform_Page_Sinks sinks) { page_sinks = std::move(sinks); }

bool Transform_Window_Alive(Window_Key window) {
    return window != 0 && window_sinks.Alive && window_sinks.Alive(window);
}
void Transform_Invalidate(Window_Key window) {
    if (window_sinks.Invalidate) window_sinks.Invalidate(window);
}
void Transform_Update_Facing(std::int32_t id) {
    if (window_sinks.Update_Facing) window_sinks.Update_Facing(id);
}
void Transform_Undo_Enable(std::int32_t page, bool enabled) {
    if (page_sinks.Undo_Enable) page_sinks.Undo_Enable(page, enabled);
}
void Transform_Dialog_Show_Values() {
    if (page_sinks.Show_Values) page_sinks.Show_Values();
}

std::int32_t Transform_Active_Page() { return Model_Word_Low(Model_Transform_Points_State().Transform_Mode); }
std::int32_t Transform_Active_Option() {
    return Model_Word_High(Model_Transform_Points_State().Transform_Mode);
}

int Transform_Point_Rows(std::int32_t page, std::int32_t option) {
    switch (page) {
    case TRANSFORM_PAGE_MOVE:
        return option == TRANSFORM_MOVE_DISPLACEMENT ? 1 : option == TRANSFORM_MOVE_2_POINT ? 2 : 0;
    case TRANSFORM_PAGE_ROTATE:
        return 2;
    case TRANSFORM_PAGE_MIRROR:
        return 3;
    default:
        return 0;
    }
}

bool Transform_Point_Defined(int k) {
    if (k < 1 || k > 3) return false;
    const Tool_Positioner& t = Model_Transform_Points_State();
    return t.Pick_Object[k - 1] != 0 && t.Pick_Node[k - 1] != 0;
}

void Transform_Points_Publish() {
    const Tool_Positioner& t = Model_Transform_Points_State();
    Transform_Pick.Word = t.Transform_Mode;
    for (int k = 0; k < 3; ++k) {
        Tool_Pick_Point& p = Transform_Pick.P[k];
        p.Code = t.Pick_Object[k];
        p.Node = t.Pick_Node[k];
        std::copy(t.Pick_XYZ + 3 * k, t.Pick_XYZ + 3 * k + 3, p.XYZ);
    }
}

void Transform_Points_Clear() {
    Empty_Set();
    Transform_Dialog_Show_Values();
    Transform_Points_Publish();
}

// The matrix, the remembered models and the buttons are reset together, so that no undo can pair
// an old matrix with a new set. No repaint happens here; a caller that wants the old markers gone
// must ask for it.
void Transform_Picks_Reset() {
    Mat_Identity4(Model_Transform_Points_State().Transform_Matrix);
    Transform_Undo_Forget();
    for (std::int32_t page = TRANSFORM_PAGE_MOVE; page <= TRANSFORM_PAGE_MIRROR; ++page)
        Transform_Undo_Enable(page, false);
    Transform_Points_Clear();
}

void Transform_Arm_Picking(int tab, std::int32_t option) {
    Set_Select_State(0);
    Select.Pick_Mode = 1;
    Select.Pick_Tool = PICK_TOOL_TRANSFORM;
    if (tab >= 0 && tab <= 2) {
        Tool_Positioner& t = Model_Transform_Points_State();
        if (Model_Word_Low(t.Transform_Mode) != 0) Repaint_Remembered();
        // Tabs count from 0, pages from 1: tab 1 with option 3 is Rotate by two points.
        t.Transform_Mode = Model_Word(static_cast<std::int16_t>(tab + 1), static_cast<std::int16_t>(option));
    }
    Transform_Points_Publish();
}

void Transform_Pick_Point(std::int32_t window, std::int32_t wpcs, std::int32_t udie, std::int32_t ldie,
                          std::int32_t, std::int32_t node) {
    if (window < 1 || window > MDI.nMDI || window > MDI.MDI_Table.Upper()) return;
    const Window_View& view = MDI.MDI_Table(window);
    Tool_Positioner& t = Model_Transform_Points_State();
    // The same window by its key (its document id shifts when an earlier window closes).
    const bool same = view.hWnd != 0 ? view.hWnd == t.Drag_Window.Window : window == t.Drag_Window.MDI_ID;
    // An empty set simply takes over the new window, without a reset, so the undo of the last
    // apply stays available.
    if (t.Pick_Count == 0 || same) {
        t.Drag_Window.MDI_ID = window;
        t.Drag_Window.Window = view.hWnd;
    } else {
        // Points of another window (open or closed since) do not belong to this one.
        Repaint_Remembered();
        // Drag_Window may change only after the repaint above, which reads the old key from it.
        t.Drag_Window.MDI_ID = window;
        t.Drag_Window.Window = view.hWnd;
        Transform_Picks_Reset();
    }
    if (view.Kind != MDI_KIND_PREPROCESSING) return;

    std::int32_t code = 0;
    if (Model_Word_Low(wpcs) > 0)
        code = 1000 + Model_Word_Low(wpcs);
    else if (Model_Word_Low(udie) > 0)
        code = Model_Word_Low(udie);
    else if (Model_Word_Low(ldie) > 0)
        code = -Model_Word_Low(ldie);
    else
        return;

    // The count is also the index of the next free slot, until the page's slots are full.
    const int c = std::max(0, t.Pick_Count);
    const std::int32_t page = Transform_Active_Page(), option = Transform_Active_Option();
    int k = 0;
    if (page == TRANSFORM_PAGE_MOVE && option == TRANSFORM_MOVE_DISPLACEMENT) {
        k = c <= 1 ? c : 0;
    } else if ((page == TRANSFORM_PAGE_MOVE && option == TRANSFORM_MOVE_2_POINT) ||
               page == TRANSFORM_PAGE_ROTATE) {
        if (c <= 1) {
            k = c;
        } else {
            // Reached with a count of 2, or of 3 left over from the Mirror page. P2 becomes P1 and
            // the new pick goes to slot 1; a third point loses its mark below.
            Move_Slot(1, 0);
            k = 1;
        }
    } else if (page == TRANSFORM_PAGE_MIRROR) {
        if (c <= 2) {
            k = c;
        } else {
            // The order matters: moving slot 2 first would overwrite P2 before it had reached P1.
            Move_Slot(1, 0);
            Move_Slot(2, 1);
            k = 2;
        }
    } else {
        return;
    }

    const Model* m = Model_Transform_Points_Coded_Model(code);
    if (m == nullptr || node < 1 || node > Model_Transform_Points_Vertex_Count(*m)) {
        // Setting the count to k keeps the roll-over from happening twice. After a failed third
        // pick on a two-point page, slots 0 and 1 both hold the old P2 and the count is 1, so the
        // next good pick just fills slot 1.
        t.Pick_Count = k;
        Transform_Points_Publish();
        return;
    }
    t.Pick_Count = k + 1;
    t.Pick_Object[k] = code;
    t.Pick_Node[k] = node;
    // Without this, picking vertex 1 of upper die 1 into a slot typed earlier would pass for a
    // typed point and stop following its model.
    Transform_Typed.Typed[k] = 0;
    for (int later = k + 1; later < 3; ++later) Clear_Mark(later);
    // This also gives the new point its coordinates, which nothing above has stored. It must
    // therefore follow the code, vertex and flag, and precede the table and the marker record.
    Refresh_Picked_Points();
    Transform_Dialog_Show_Values();
    Repaint_Remembered();
    Transform_Points_Publish();
}

void Transform_Point_Type_In(int row, int axis, double value) {
    if (row < 0 || row > 2 || axis < 0 || axis > 2) return;
    Tool_Positioner& t = Model_Transform_Points_State();
    t.Pick_XYZ[3 * row + axis] = value;
    // The count follows the row even when earlier rows are undefined, so readers must test each
    // point with Transform_Point_Defined.
    t.Pick_Count = row + 1;
    // Typing one coordinate makes the whole point typed. A picked (10, 20, 30) with z typed as 5
    // becomes (10, 20, 5) and no longer follows its vertex.
    t.Pick_Object[row] = 1;
    t.Pick_Node[row] = 1;
    Transform_Typed.Typed[row] = 1;
    Transform_Points_Publish();
    Repaint_Remembered();
}

void Transform_Point_Type_Empty(int row, int axis) {
    if (row < 0 || row > 2 || axis < 0 || axis > 2) return;
    // As the typed flag is left alone, a picked point gets this coordinate back from its vertex at
    // the next accepted pick.
    Model_Transform_Points_State().Pick_XYZ[3 * row + axis] = 0.0;
    Transform_Points_Publish();
    Repaint_Remembered();
}
