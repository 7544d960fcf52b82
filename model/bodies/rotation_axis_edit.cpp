/*
 * Edits one shared working axis, Tool.Axis_State, and writes it to a model only on OK. Opening
 * binds the tool to a document and copies that model's two points in; picks, typed cells, Flip and
 * Delete then change only the working copy. Last_Point and the two set flags record how far the
 * definition has come, and they decide where the next pick goes and whether OK checks the points.
 * The dialog is reached through three sinks, and without them the data still changes.
 * Axis_Open_Bind does not set the flags, so Axis_Page_Fill has to follow it.
 */
#include "model/bodies/rotation_axis_edit.h"

#include "model/bodies/bodies_texts.h"

#include "base/message_box.h"
#include "base/text_helpers.h"
#include "mesh/model_record.h"
#include "model/records/pick_buffer.h"
#include "model/records/preprocessor_module.h"
#include "model/records/project_record.h"
#include "model/records/project_tree_sinks.h"
#include "model/records/tool_module.h"
#include "model/records/workspace_module.h"
#include "model/records/workspace_rows.h"
#include "model/shell/interaction_state.h"
#include "model/shell/shell_settings.h"
#include "model/shell/typed_number.h"
#include "model/shell/window_table.h"
#include "platform/hook_registry.h"
#include "platform/hooks.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

namespace {

std::function<void()> refresh_sink;
std::function<void(Window_Key)> redraw_sink;
std::function<void(int, std::int32_t)> kind_changed_sink;

// Document numbers start at 1. Both the count and the table's upper bound are checked, so a valid
// number can index MDI_Table even if the two disagree.
bool Valid_Document(std::int32_t id) { return id >= 1 && id <= MDI.nMDI && id <= MDI.MDI_Table.Upper(); }

// Whether a window key still belongs to an open document window.
bool Window_Exists(Window_Key window) {
    // Without this test a zero key would match any record whose hWnd is zero.
    if (window == 0) return false;
    for (std::int32_t id = 1; id <= MDI.nMDI && id <= MDI.MDI_Table.Upper(); ++id)
        if (MDI.MDI_Table(id).hWnd == window) return true;
    return false;
}

// The binding outlives its window, as Axis_Close keeps it, so the key is looked up again before
// each redraw.
void Redraw_Bound_Window() {
    const Window_Key window = Tool.Axis_State.Window;
    if (redraw_sink && Window_Exists(window)) redraw_sink(window);
}

// Ordinals are 1-based. An ordinal has to lie within both the record's count n and the array's
// real size; otherwise the result is nullptr, which callers treat as no model.
Model* Body_At(Model_Array& a, std::int32_t n, std::int32_t k) {
    if (k < 1 || k > n || k > a.Count()) return nullptr;
    return &a(k);
}

// The caller has checked doc. The ordinal is copied at this moment, and Axis_Store_Of uses the
// copy for as long as the document stays bound.
void Bind(std::int32_t doc) {
    Tool_Axis& t = Tool.Axis_State;
    const Window_View& view = MDI.MDI_Table(doc);
    t.MDI_ID = doc;
    t.Ordinal = view.Index;
    t.Window = view.hWnd;
}

// Copies the points only; the flags keep their old state until Flags_From_Length derives them.
void Copy_Axis_From(const Model& m) {
    Tool_Axis& t = Tool.Axis_State;
    std::copy(std::begin(m.Ref_P1), std::end(m.Ref_P1), t.P1);
    std::copy(std::begin(m.Ref_P2), std::end(m.Ref_P2), t.P2);
}

void Copy_Axis_To(Model& m) {
    const Tool_Axis& t = Tool.Axis_State;
    std::copy(std::begin(t.P1), std::end(t.P1), m.Ref_P1);
    std::copy(std::begin(t.P2), std::end(t.P2), m.Ref_P2);
}

// Both points count as set or neither does. With P1 at the origin and P2 at (0, 0, 0.0005) the
// length is below 0.001, so all three fields become 0 and the next pick starts again at P1. A
// length of exactly 0.001 is an axis.
void Flags_From_Length() {
    Tool_Axis& t = Tool.Axis_State;
    if (Axis_Length(t.P1, t.P2) < AXIS_MIN_LENGTH) {
        t.Last_Point = t.P1_Set = t.P2_Set = 0;
    } else {
        t.Last_Point = 2;
        t.P1_Set = t.P2_Set = AXIS_POINT_SET;
    }
}

// The item kinds for which a project window has an axis store; these ranges must agree with the
// branches in Axis_Store_Of.
bool Project_Store_Kind(std::int32_t kind) { return kind == 16 || (kind >= 30 && kind <= 41); }

void Show_Error(const char* text) {
    MsgBox_Set_Text(MsgBox.Text, text);
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONERROR);
    Show_Message_Box_UTF8(MsgBox);
}

} // namespace

const char* Axis_Text(Axis_Text_Id id, std::int32_t language) {
    // The dialog's own controls read in English but in Korean; its refusals in every language.
    switch (id) {
    case AXIS_TEXT_CAPTION:
        return English_Or_Korean("Rotation Axis", "회전축", language);
    case AXIS_TEXT_TAB:
        return English_Or_Korean("Axis", "축", language);
    case AXIS_TEXT_OK:
        return English_Or_Korean("&OK", "확인(&O)", language);
    case AXIS_TEXT_CANCEL:
        return English_Or_Korean("&Cancel", "취소(&C)", language);
    case AXIS_TEXT_FLIP:
        return English_Or_Korean("&Flip", "뒤집기(&F)", language);
    case AXIS_TEXT_DELETE:
        return English_Or_Korean("&Delete", "삭제(&D)", language);
    case AXIS_TEXT_GROUP:
        return English_Or_Korean("Pick two nodes or enter the coordinates", "마우스로 두점을 선택 / 좌표입력",
                                 language);
    case AXIS_TEXT_P1_MISSING:
        return Bodies_Text("The first point(P1) is not defined...!",
                           "첫번째 점(P1)이 정의되지 않았습니다...!", language);
    case AXIS_TEXT_P2_MISSING:
        return Bodies_Text("The second point(P2) is not defined...!",
                           "두번째 점(P2)이 정의되지 않았습니다...!", language);
    case AXIS_TEXT_TOO_SHORT:
        return Bodies_Text("The distance between two points is too small...!",
                           "두 점 사이의 거리가 너무 작습니다...!", language);
    }
    return "";
}

double Axis_Length(const double p1[3], const double p2[3]) {
    const double dx = p2[0] - p1[0], dy = p2[1] - p1[1], dz = p2[2] - p1[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

namespace {
const Hook_Registration Axis_Set_Sinks_Registration(
    "Axis_Set_Sinks", [] { return Hooks_Set(refresh_sink, redraw_sink, kind_changed_sink); },
    [] {
        refresh_sink = {};
        redraw_sink = {};
        kind_changed_sink = {};
    });
} // namespace

void Axis_Set_Sinks(std::function<void()> refresh, std::function<void(Window_Key)> redraw,
                    std::function<void(int pane, std::int32_t entry)> kind_changed) {
    refresh_sink = std::move(refresh);
    redraw_sink = std::move(redraw);
    kind_changed_sink = std::move(kind_changed);
}

std::string Axis_Coordinate_Text(double value) { return Trimmed_Fixed_Text(value, 5); }

std::string Axis_Cell_Text(int row, int column) {
    if (row < 0 || row > 1) return {};
    if (column == 1) return row == 0 ? "P1" : "P2";
    if (column < AXIS_COL_X || column > AXIS_COL_Z) return {};
    const Tool_Axis& t = Tool.Axis_State;
    // An unset point shows empty cells even when its coordinates still hold old numbers.
    if ((row == 0 ? t.P1_Set : t.P2_Set) <= 0) return {};
    return Axis_Coordinate_Text((row == 0 ? t.P1 : t.P2)[column - AXIS_COL_X]);
}

std::int32_t Axis_Find_Document(std::int32_t doc_kind, std::int32_t item_kind, std::int32_t ordinal) {
    // If several windows show the same item, the lowest document number wins.
    for (std::int32_t id = 1; id <= MDI.nMDI && id <= MDI.MDI_Table.Upper(); ++id) {
        const Window_View& v = MDI.MDI_Table(id);
        if (v.Kind == doc_kind && v.Sub_Kind == item_kind && v.Index == ordinal) return id;
    }
    return 0;
}

Model* Axis_Store_Of(std::int32_t doc, Model** copy) {
    if (copy) *copy = nullptr;
    if (!Valid_Document(doc)) return nullptr;
    const Window_View& v = MDI.MDI_Table(doc);
    const std::int32_t kind = v.Sub_Kind;
    // For the bound document the ordinal saved by Bind is used rather than the record's current
    // one, so OK stores into the model the tool was bound to.
    const std::int32_t k = Tool.Axis_State.MDI_ID == doc ? Tool.Axis_State.Ordinal : v.Index;
    if (v.Kind == MDI_KIND_WORKSPACE)
        return kind >= 30 && kind <= 33 ? Body_At(WSP.Model, WSP.nModel, k) : nullptr;
    if (v.Kind != MDI_KIND_PROJECT) return nullptr;
    Model* model = nullptr;
    Model* display = nullptr;
    if (kind == 16) {
        // The project model and its display copy are looked up separately with the same ordinal,
        // so a missing copy does not stop the axis from being stored.
        model = Body_At(PRJ.SYMM, PRJ.nSYMM, k);
        display = Body_At(PRE.SYMM, PRE.nSYMM, k);
    } else if (kind >= 30 && kind <= 33) {
        model = Body_At(PRJ.WPCS, PRJ.nWPCS, k);
        display = Body_At(PRE.WPCS, PRE.nWPCS, k);
    } else if (kind >= 34 && kind <= 37) {
        model = Body_At(PRJ.UDIE, PRJ.nUDIE, k);
        display = Body_At(PRE.UDIE, PRE.nUDIE, k);
    } else if (kind >= 38 && kind <= 41) {
        model = Body_At(PRJ.LDIE, PRJ.nLDIE, k);
        display = Body_At(PRE.LDIE, PRE.nLDIE, k);
    }
    // The copy is handed out only together with a model; in all other cases the caller sees the
    // nullptr set at the top.
    if (copy && model) *copy = display;
    return model;
}

bool Axis_Open_Bind(std::int32_t doc) {
    if (!Valid_Document(doc)) return false;
    // Bind comes before the store lookup. If this document was already bound, Axis_Store_Of would
    // otherwise use the ordinal from the earlier binding.
    Bind(doc);
    if (const Model* m = Axis_Store_Of(doc, nullptr)) Copy_Axis_From(*m);
    return true;
}

void Axis_List_Refresh() {
    if (refresh_sink) refresh_sink();
}

void Axis_Page_Fill() {
    Flags_From_Length();
    Axis_List_Refresh();
    if (Tool.Axis_State.Last_Point == 2) Redraw_Bound_Window();
}

void Axis_Start_Picking(int edit_row) {
    Set_Select_State(0);
    // Mode and tool are written after Set_Select_State, so they hold whatever state that call
    // leaves behind.
    Select.Pick_Mode = 1;
    Select.Pick_Tool = PICK_TOOL_AXIS;
    // Last_Point is the row plus one, so after row 0 is edited the next pick fills P2, and after
    // row 1 the old P2 first moves to P1.
    if (edit_row == 0 || edit_row == 1) Tool.Axis_State.Last_Point = edit_row + 1;
}

void Axis_Load_From_Document() {
    Tool_Axis& t = Tool.Axis_State;
    if (!Valid_Document(t.MDI_ID)) return;
    const Window_View& v = MDI.MDI_Table(t.MDI_ID);
    if (v.Kind == MDI_KIND_PROJECT && Project_Store_Kind(v.Sub_Kind)) {
        if (const Model* m = Axis_Store_Of(t.MDI_ID, nullptr)) Copy_Axis_From(*m);
    } else if (v.Kind == MDI_KIND_WORKSPACE) {
        if (v.Sub_Kind >= 30 && v.Sub_Kind <= 33) {
            const Model* m = Axis_Store_Of(t.MDI_ID, nullptr);
            // The early return leaves flags and grid alone, because no new axis was read.
            if (!m) return;
            Copy_Axis_From(*m);
        }
        // A workspace window of another kind keeps the working axis.
    } else {
        std::fill(std::begin(t.P1), std::end(t.P1), 0.0);
        std::fill(std::begin(t.P2), std::end(t.P2), 0.0);
        t.Last_Point = t.P1_Set = t.P2_Set = 0;
        return;
    }
    // Reached also when the points were kept, so the flags always fit the points that are now in
    // the working axis.
    Flags_From_Length();
    Axis_List_Refresh();
}

void Axis_Cell_Edit_Start(int row) { Axis_Start_Picking(row); }

bool Axis_Cell_Commit(int row, int column, std::string_view text) {
    if (row < 0 || row > 1 || column < AXIS_COL_X || column > AXIS_COL_Z) return true;
    Tool_Axis& t = Tool.Axis_State;
    double* point = row == 0 ? t.P1 : t.P2;
    if (text.empty()) {
        // Only the coordinate changes: clearing a cell neither sets nor unsets its point, and
        // Last_Point stays.
        point[column - AXIS_COL_X] = 0.0;
    } else {
        const std::optional<double> v = Typed_Number_Value(text);
        if (!v) return false;
        // One number is enough to mark the whole point as set; the other two coordinates keep what
        // they had. After Delete, typing 5 into P1's Y cell gives (0, 5, 0).
        point[column - AXIS_COL_X] = *v;
        t.Last_Point = row + 1;
        (row == 0 ? t.P1_Set : t.P2_Set) = AXIS_POINT_SET;
    }
    Redraw_Bound_Window();
    return true;
}

void Axis_Next_Cell(Axis_Cell_Key key, bool shift, int& row, int& column) {
    row = std::clamp(row, 0, 1);
    column = std::clamp(column, AXIS_COL_X, AXIS_COL_Z);
    // Cells numbered along the rows (Tab) or down the columns (Down), six in a ring.
    const bool along_rows = key == AXIS_KEY_TAB;
    // Shift reverses each key. For the arrows the comparison yields back for plain Up and for
    // Shift+Down, and forward for the other two combinations.
    const bool back = key == AXIS_KEY_TAB ? shift : (key == AXIS_KEY_UP) != shift;
    int n = along_rows ? row * 3 + (column - AXIS_COL_X) : (column - AXIS_COL_X) * 2 + row;
    // Stepping back adds 5 instead of subtracting 1, so the remainder is never negative. Tab from
    // P1 Z has n = 2 and goes to 3, which is P2 X; Down from P2 X has n = 1 and goes to 2, which
    // is P1 Y.
    n = (n + (back ? 5 : 1)) % 6;
    if (along_rows) {
        row = n / 3;
        column = AXIS_COL_X + n % 3;
    } else {
        row = n % 2;
        column = AXIS_COL_X + n / 2;
    }
}

void Axis_Pick(std::int32_t& doc, std::int32_t& wsp_model, std::int32_t& upper_die, std::int32_t& lower_die,
               std::int32_t&, std::int32_t& node) {
    if (doc == 0 || !Valid_Document(doc)) return;
    Tool_Axis& t = Tool.Axis_State;
    // With nothing defined yet the tool just moves to the picked window without loading its
    // model's axis, so this pick becomes P1 of a new one.
    if (t.Last_Point == 0) {
        Bind(doc);
    } else if (t.MDI_ID != doc) {
        if (Window_Exists(t.Window)) {
            // The old window is redrawn before Bind replaces the key that Redraw_Bound_Window
            // reads. Loading may then set Last_Point to 2, in which case this pick continues the
            // new model's stored axis.
            Redraw_Bound_Window();
            Bind(doc);
            Axis_Load_From_Document();
        }
    }

    const Window_View& v = MDI.MDI_Table(doc);
    Model* model = nullptr;
    bool hit = false;
    if (v.Kind == MDI_KIND_PROJECT) {
        // The upper die is tested first and wins if both ordinals are given.
        if (upper_die >= 1) {
            hit = true;
            model = Body_At(PRJ.UDIE, PRJ.nUDIE, upper_die);
        } else if (lower_die >= 1) {
            hit = true;
            model = Body_At(PRJ.LDIE, PRJ.nLDIE, lower_die);
        }
    } else if (v.Kind == MDI_KIND_WORKSPACE && wsp_model >= 1) {
        hit = true;
        model = Body_At(WSP.Model, WSP.nModel, wsp_model);
    }
    // A click that hits no model leaves the points as they are, though the binding may already
    // have changed.
    if (!hit) return;

    // Picks run P1, P2, then slide. With points A and B set, a third pick C gives n = 3, so B
    // moves to P1 together with its flag and C fills P2.
    int n = t.Last_Point + 1;
    if (n > 2) {
        std::copy(std::begin(t.P2), std::end(t.P2), t.P1);
        t.P1_Set = t.P2_Set;
        n = 2;
    }
    t.Last_Point = n;
    double* point = n == 1 ? t.P1 : t.P2;
    std::int32_t& flag = n == 1 ? t.P1_Set : t.P2_Set;
    // The coordinates lie flat and 1-based, three to a node: node 4 reads entries 10, 11 and 12.
    // Both the node count and the array's size are checked before reading.
    if (model && node >= 1 && node <= model->V3.nXYZ && 3 * node <= model->V3.XYZ.Count()) {
        for (int j = 0; j < 3; ++j) point[j] = model->V3.XYZ(3 * node - 2 + j);
        flag = AXIS_POINT_SET;
        Axis_List_Refresh();
    } else {
        // The old coordinates stay but no longer count, so OK refuses the axis until this point is
        // set again.
        flag = 0;
    }
}

Axis_OK_Result Axis_OK() {
    const Tool_Axis& t = Tool.Axis_State;
    // Last_Point 0 means there is no axis, as after Delete. The checks are skipped so that the
    // zeroed points can be stored, which removes the model's axis.
    if (t.Last_Point != 0) {
        const char* failure = nullptr;
        if (t.P1_Set <= 0)
            failure = Axis_Text(AXIS_TEXT_P1_MISSING, Language_Index);
        else if (t.P2_Set <= 0)
            failure = Axis_Text(AXIS_TEXT_P2_MISSING, Language_Index);
        else if (Axis_Length(t.P1, t.P2) < AXIS_MIN_LENGTH)
            failure = Axis_Text(AXIS_TEXT_TOO_SHORT, Language_Index);
        if (failure) {
            Show_Error(failure);
            return AXIS_OK_STAYS_OPEN;
        }
    }
    if (!Valid_Document(t.MDI_ID)) return AXIS_OK_STAYS_OPEN;
    const Window_View& v = MDI.MDI_Table(t.MDI_ID);
    const bool project_store = v.Kind == MDI_KIND_PROJECT && Project_Store_Kind(v.Sub_Kind);
    const bool workspace_store = v.Kind == MDI_KIND_WORKSPACE && v.Sub_Kind >= 30 && v.Sub_Kind <= 33;
    if (!project_store && !workspace_store) return AXIS_OK_CLOSES;
    Model* copy = nullptr;
    Model* model = Axis_Store_Of(t.MDI_ID, &copy);
    if (!model) return AXIS_OK_STAYS_OPEN;
    // Model and display copy are written together so that both hold the same axis. The kind is
    // updated afterwards.
    Copy_Axis_To(*model);
    if (copy) Copy_Axis_To(*copy);
    Axis_Update_Item_Kind();
    return AXIS_OK_CLOSES;
}

void Axis_Update_Item_Kind() {
    const Tool_Axis& t = Tool.Axis_State;
    if (!Valid_Document(t.MDI_ID)) return;
    Window_View& v = MDI.MDI_Table(t.MDI_ID);
    const bool has_axis = Axis_Length(t.P1, t.P2) >= AXIS_MIN_LENGTH;
    // Only the given pair of kinds changes into each other; another kind in the range, such as 36,
    // comes back unchanged. With an axis 34 becomes 35, and once the axis is deleted 35 becomes
    // 34.
    auto changed_kind = [has_axis](std::int32_t kind, std::int32_t plain, std::int32_t rotating) {
        if (kind == plain && has_axis) return rotating;
        if (kind == rotating && !has_axis) return plain;
        return kind;
    };
    if (v.Kind == MDI_KIND_PROJECT && v.Sub_Kind >= 34 && v.Sub_Kind <= 41) {
        PRJ_Tree_Item& items = PRJ.Tree_Item;
        // The smallest of the count and the two array bounds keeps the loop inside both arrays.
        const std::int32_t n = std::min({items.nItem, items.Kind.Upper(), items.Ordinal.Upper()});
        for (std::int32_t i = 1; i <= n; ++i) {
            if (items.Kind(i) != v.Sub_Kind || items.Ordinal(i) != t.Ordinal) continue;
            const std::int32_t kind =
                v.Sub_Kind <= 37 ? changed_kind(items.Kind(i), 34, 35) : changed_kind(items.Kind(i), 38, 39);
            if (kind != items.Kind(i)) {
                // The record and the tree item change together, because the next search finds the
                // item by their equal kinds. The new kind stays within the same range in
                // Axis_Store_Of, so the document keeps its axis store.
                v.Sub_Kind = kind;
                items.Kind(i) = kind;
                if (kind_changed_sink) kind_changed_sink(1, i);
            }
            return;
        }
    } else if (v.Kind == MDI_KIND_WORKSPACE && v.Sub_Kind >= 30 && v.Sub_Kind <= 33) {
        WSP_List_Record& list = WSP.WSP_List;
        const std::int32_t n = std::min({list.nList, list.Kind.Upper(), list.Index.Upper()});
        // Same procedure as for the project tree, on the workspace rows: the first row with
        // matching kind and ordinal is handled and the search ends.
        for (std::int32_t i = 1; i <= n; ++i) {
            if (list.Kind(i) != v.Sub_Kind || list.Index(i) != t.Ordinal) continue;
            const std::int32_t kind = changed_kind(list.Kind(i), 30, 33);
            if (kind != list.Kind(i)) {
                v.Sub_Kind = kind;
                list.Kind(i) = kind;
                if (kind_changed_sink) kind_changed_sink(2, i);
            }
            return;
        }
    }
}

void Axis_Flip() {
    Tool_Axis& t = Tool.Axis_State;
    for (int j = 0; j < 3; ++j) std::swap(t.P1[j], t.P2[j]);
    std::swap(t.P1_Set, t.P2_Set);
    Axis_List_Refresh();
    Redraw_Bound_Window();
}

void Axis_Delete() {
    Tool_Axis& t = Tool.Axis_State;
    std::fill(std::begin(t.P1), std::end(t.P1), 0.0);
    std::fill(std::begin(t.P2), std::end(t.P2), 0.0);
    t.Last_Point = t.P1_Set = t.P2_Set = 0;
    Axis_Page_Fill();
    // Needed besides Axis_Page_Fill, which redraws only when there is an axis and so skips the
    // emptied one.
    Redraw_Bound_Window();
}

void Axis_Close() {
    Init_Module_Select(0);
    Init_Module_Pick(0);
    Set_Status_Text("");
    Tool_Axis& t = Tool.Axis_State;
    t.Open = 0;
    t.hDlg = 0;
    t.List = 0;
    Redraw_Bound_Window();
    // Back to where the dialog was opened from.
    WSP_List_Reselect();
    PRJ_Tree_Reactivate();
}
