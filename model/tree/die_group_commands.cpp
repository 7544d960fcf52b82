/*
 * Builds the popup of an upper-die group, decides which entries are greyed and runs the chosen
 * command; the menu dispatch and the delete sequence are shared with other group kinds through
 * function arguments. Building the popup has an effect of its own: with a project, pre-processing
 * or post-processing window active it fills the die run in E3D or E2D. The analysis command later
 * opens its dialog on that prepared record, so the states must be asked for before the command
 * runs. Deleting follows a fixed order, because table entries are renumbered once the tree is
 * rebuilt.
 */
#include "model/tree/die_group_commands.h"

#include "base/message_box.h"
#include "mesh/analysis_records.h"
#include "mesh/model_record.h"
#include "model/dxf/profile_transfer.h"
#include "model/records/online_module.h"
#include "model/records/project_record.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "model/stages/stage_document.h"
#include "model/stages/stage_windows.h"
#include "model/tree/analysis_readiness.h"
#include "model/tree/die_analysis_dialogs.h"
#include "model/tree/material_item_commands.h"
#include "model/tree/process_tree_items.h"
#include "model/tree/project_tree_view.h"
#include "model/tree/tree_commands.h"
#include "model/tree/tree_item_delete.h"
#include "model/tree/tree_queries.h"
#include "model/tree/tree_texts.h"
#include "platform/hooks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace {

// Positions 3, 7 and 9 have no entry. The position is also the index into the array of enabled
// states, so moving an entry means changing the position lists in PRJ_Type_UDIE_Popup_Enabled too.
constexpr std::array<PRJ_Type_UDIE_Popup_Entry, 8> POPUP = {{
    {0,
     PRJ_CMD_UDIE_SHOW_ONLY,
     {"Show Selected Upper &Die Only", "只显示上模(&W)", "只顯示上模(&W)", "選択上型のみ表示(&W)",
      "선택된 상부금형만 보기(&D)"}},
    {1,
     PRJ_CMD_UDIE_SHOW_OTHERS,
     {"Show &All Except Selected Upper Die", "隐藏上模显示其他(&A)", "隱藏上模顯示其他(&A)",
      "選択上型以外を表示(&A)", "선택된 상부금형을 제외한 모두 보기(&A)"}},
    {2,
     PRJ_CMD_UDIE_SWAP,
     {"&Swap Visibility on Selected Upper Die", "改变上模可见性(&S)", "改變上模可見性(&S)",
      "選択上型の表示 / 非表示反転(&S)", "선택된 상부금형의 보기 바꾸기(&S)"}},
    {4, PRJ_CMD_UDIE_RENAME, {"&Rename", "重命名(&R)", "重命名(&R)", "名前の変更(&R)", "이름 바꾸기(&R)"}},
    {5, PRJ_CMD_UDIE_COPY, {"&Copy", "复制(&C)", "複製(&C)", "コピー(&C)", "복사하기(&C)"}},
    {6, PRJ_CMD_UDIE_DELETE, {"Dele&te", "删除(&T)", "删除(&T)", "削除(&T)", "지우기(&T)"}},
    {8,
     PRJ_CMD_UDIE_ANALYSIS,
     {"&Die Structural Analysis", "模具结构分析(&D)", "模具結構分析(&D)", "&Die Structural Analysis",
      "금형 구조해석(&D)"}},
    {10, PRJ_CMD_UDIE_PROPERTIES, {"&Properties", "类型(&P)", "類型(&P)", "タイプ(&P)", "속성(&P)"}},
}};

// Element count bounds and defaults of the die mesh.
constexpr std::int32_t ELEMENTS_MIN = 100;
constexpr std::int32_t ELEMENTS_MAX_3D = 50000;
constexpr std::int32_t ELEMENTS_MAX_2D = 10000;
// Used when no share of the forming mesh can be worked out; both defaults lie within their bounds.
constexpr std::int32_t ELEMENTS_DEFAULT_3D = 10000;
constexpr std::int32_t ELEMENTS_DEFAULT_2D = 3000;

std::int32_t Die_Group_Commands_Items() {
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    // The shortest column sets the limit, so an entry up to this number can be read from each of
    // the four columns.
    return std::min({t.nItem, t.Kind.Count(), t.Ordinal.Count(), t.Parent_ID.Count(), t.Name.Count()});
}

// Entry of the item's parent; 0 when the item is the root or lies outside the table.
std::int32_t Parent_Entry(const PRJ_Tree_Target& item) {
    const std::int32_t entry = item.Param + 1;
    if (entry <= 1 || entry > Die_Group_Commands_Items()) return 0;
    // Parent_ID counts from 0 like Param: a parent ID of 4 is entry 5. An item naming itself as
    // its parent counts as having none.
    const std::int32_t p = PRJ.Tree_Item.Parent_ID(entry) + 1;
    return p >= 1 && p <= Die_Group_Commands_Items() && p != entry ? p : 0;
}

// A count clamped in floating point first, so that no value outside the integer range is converted.
std::int32_t Clamped_Count(double x, std::int32_t low, std::int32_t high) {
    // Written as a negation because each comparison with NaN is false; a plain x < low would let
    // NaN through to the conversion.
    if (!(x >= low)) return low; // NaN included
    if (x >= high) return high;
    // With bounds 100 and 10000, 250.9 gives 250, 42 gives 100 and 1e12 gives 10000.
    return static_cast<std::int32_t>(std::trunc(x));
}

// The element count of the die of group `item` in stage entry `stage_entry`.
std::int32_t Element_Count(bool two_d, const PRJ_Tree_Target& item, std::int32_t stage_entry) {
    std::int32_t die = 0;
    PRJ_Tree_Find_Child_UDIE(item.Param, die);
    // A group without a valid die record passes nullptr on, and the count is then left to
    // PRJ_Analysis_Die_Elements.
    const bool found = die >= 1 && die <= PRJ.nUDIE && die <= PRJ_UDIE.Upper();
    return PRJ_Analysis_Die_Elements(two_d, stage_entry - 1, found ? &PRJ_UDIE(die) : nullptr);
}

// Entry of the first item of exactly `kind` with `ordinal`; 0 when none.
std::int32_t Find_Exact(std::int32_t kind, std::int32_t ordinal) {
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    const std::int32_t n = Die_Group_Commands_Items();
    for (std::int32_t i = 1; i <= n; ++i)
        if (t.Kind(i) == kind && t.Ordinal(i) == ordinal) return i;
    return 0;
}

// The pending item has to be set first, as the reactivation takes no item of its own.
void Die_Group_Commands_Reactivate_On(const PRJ_Tree_Target& item) {
    PRJ.Pending_Item = item.Node;
    PRJ_Tree_Reactivate();
}

} // namespace

const std::array<PRJ_Type_UDIE_Popup_Entry, 8>& PRJ_Type_UDIE_Popup_Entries() { return POPUP; }

std::string_view PRJ_Type_UDIE_Popup_Text(const PRJ_Type_UDIE_Popup_Entry& entry) {
    return PRJ_Language_Word(entry.Text[0], entry.Text[1], entry.Text[2], entry.Text[3], entry.Text[4]);
}

std::int32_t MDI_Active_Kind(std::int32_t id) {
    // An id outside the window table counts as no active window, kind 0, which greys the show
    // commands and the analysis.
    if (id < 1 || id > MDI.nMDI || id > MDI.MDI_Table.Upper()) return 0;
    return MDI.MDI_Table(id).Kind;
}

bool PRJ_Type_UDIE_Popup_Runs_Prepare(std::int32_t active_kind) {
    return active_kind == MDI_KIND_PROJECT || active_kind == MDI_KIND_PREPROCESSING ||
           active_kind == MDI_KIND_POSTPROCESSING;
}

std::array<bool, PRJ_TYPE_UDIE_POPUP_SIZE>
PRJ_Type_UDIE_Popup_Enabled(std::int32_t active_kind, std::int32_t edition, std::int32_t prepare_ok) {
    std::array<bool, PRJ_TYPE_UDIE_POPUP_SIZE> enabled{};
    // Positions without an entry stay false from the initialisation.
    for (const PRJ_Type_UDIE_Popup_Entry& e : POPUP) enabled[static_cast<std::size_t>(e.Position)] = true;
    const auto grey = [&](std::initializer_list<int> positions) {
        for (int p : positions) enabled[static_cast<std::size_t>(p)] = false;
    };
    // The tests go from the narrowest window to the widest: without a document, showing and
    // analysis are both greyed; a project window greys showing but may allow analysis.
    if (active_kind == 0 || active_kind == MDI_KIND_WORKSPACE) {
        grey({0, 1, 2, 8});
    } else if (active_kind == MDI_KIND_PROJECT) {
        grey({0, 1, 2});
        if (prepare_ok != 1) grey({8});
    } else if (PRJ_Type_UDIE_Popup_Runs_Prepare(active_kind)) {
        if (prepare_ok != 1) grey({8});
    }
    // Applied after the window rules, so it holds for each window kind. A pre-processing window
    // with prepare_ok 1 and edition 0 leaves 0, 1, 2, 6 and 8 enabled.
    grey({4, 5, 10});
    if (edition != 0) grey({8});
    return enabled;
}

std::array<bool, PRJ_TYPE_UDIE_POPUP_SIZE> PRJ_Type_UDIE_Popup_States(PRJ_Tree_Target& item,
                                                                      std::int32_t active_kind) {
    std::int32_t ok = 0;
    // Called for its side effect as well as for ok: it writes the die run that the analysis dialog
    // will use.
    if (PRJ_Type_UDIE_Popup_Runs_Prepare(active_kind)) PRJ_Type_UDIE_Prepare_Analysis(item, ok);
    return PRJ_Type_UDIE_Popup_Enabled(active_kind, Edition, ok);
}

void PRJ_Type_UDIE_Menu_Command(PRJ_Tree_Target& item, std::int32_t command) {
    PRJ_Type_Group_Menu_Command(item, command, PRJ_Type_UDIE_Delete, PRJ_Type_UDIE_Die_Analysis);
}

// The caller supplies its own delete and analysis functions; a null pointer turns that command
// into one that does nothing.
void PRJ_Type_Group_Menu_Command(PRJ_Tree_Target& item, std::int32_t command,
                                 void (*remove)(PRJ_Tree_Target&), void (*analysis)(PRJ_Tree_Target&)) {
    switch (command) {
    case PRJ_CMD_UDIE_SHOW_ONLY:
    case PRJ_CMD_UDIE_SHOW_OTHERS:
    case PRJ_CMD_UDIE_SWAP: {
        // Indexed by the distance from PRJ_CMD_UDIE_SHOW_ONLY, so the three identifiers must stay
        // consecutive in this order: show only sends 2368, show others 2369 and swap 2367.
        static constexpr std::int32_t document_command[] = {2368, 2369, 2367};
        // The frame command carries no item, so the group has to be selected before it is sent.
        PRJ_Tree_Select_Item(item.Param + 1);
        PRJ_Frame_Command(document_command[command - PRJ_CMD_UDIE_SHOW_ONLY]);
        return;
    }
    case PRJ_CMD_UDIE_RENAME:
        PRJ_Tree_Edit_Label(item);
        return;
    case PRJ_CMD_UDIE_COPY:
    case PRJ_CMD_UDIE_PROPERTIES:
        Die_Group_Commands_Reactivate_On(item);
        return;
    case PRJ_CMD_UDIE_DELETE:
        if (remove) remove(item);
        return;
    case PRJ_CMD_UDIE_ANALYSIS:
        if (analysis) analysis(item);
        return;
    default:
        return;
    }
}

std::string PRJ_Die_Result_Key(std::int32_t n) {
    char digits[16];
    // At least two digits: 3 gives upper_die03, 12 gives upper_die12 and 100 gives upper_die100.
    // The buffer holds any 32-bit number with its sign.
    std::snprintf(digits, sizeof digits, "%02d", static_cast<int>(n));
    return std::string("upper_die") + digits;
}

std::int32_t PRJ_Die_Element_Count(bool two_d, std::int32_t f, double vd, double vw) {
    const std::int32_t high = two_d ? ELEMENTS_MAX_2D : ELEMENTS_MAX_3D;
    // The sign of the forming count is ignored. Taking the absolute value in floating point avoids
    // the overflow that the smallest integer would cause.
    const double forming = std::abs(static_cast<double>(f));
    // Without a forming count or a measurable die and workpiece there is no share to take.
    if (forming == 0 || !(vd > 0) || !(vw > 0) || !std::isfinite(vd) || !std::isfinite(vw))
        return two_d ? ELEMENTS_DEFAULT_2D : ELEMENTS_DEFAULT_3D;
    // The die gets elements in proportion to its size: 2000 forming elements, a die of 300 and a
    // workpiece of 600 give 1000. The lower bound also keeps m from being 0 in the divisions
    // below.
    const double m = Clamped_Count(std::trunc(forming * vd / vw), ELEMENTS_MIN, high);
    // The count is recomputed from the element edge, as the die mesher sizes its elements by it.
    if (two_d) {
        // Elements count as squares of edge a. Undoing the root gives m again except for rounding,
        // where truncation can take one off.
        const double a = std::sqrt(vd / m);
        return Clamped_Count(std::trunc(vd / (a * a)), ELEMENTS_MIN, high);
    }
    // The volume of a regular tetrahedron is sqrt(2) * a^3 / 12; this solves it for a, and the
    // next step puts it back.
    const double a = std::cbrt(12.0 * (vd / m) / std::sqrt(2.0)); // edge of a regular tetrahedron
    return Clamped_Count(std::trunc(vd / (std::sqrt(2.0) * a * a * a / 12.0)), ELEMENTS_MIN, high);
}

void PRJ_Type_UDIE_Prepare_Analysis(PRJ_Tree_Target& item, std::int32_t& ok) {
    ok = 0;
    const bool two_d = PRJ_Type_Is_2D(PRJ.Info.Type);
    std::int32_t parent = 0, s = 0;
    bool equal = true;
    // When the start check fails, ok stays 0 and this function has written nothing to the die run.
    if (!PRJ_Analysis_Start(item, two_d, true, parent, s, equal)) return;

    std::int32_t upper = 1, upper_last = 0, lower = 1, lower_last = 0;
    PRJ_Tree_Die_Range(parent - 1, upper, upper_last, lower, lower_last);
    const std::int32_t o = PRJ.Tree_Item.Ordinal(item.Param + 1);
    // With the stage's upper dies starting at ordinal 4, the die with ordinal 5 is number 2 and
    // its key is upper_die02.
    const std::int32_t n = o - upper + 1; // the die's number in its stage

    std::int32_t body = n;
    if (!two_d) {
        // In 3-D the index is built from the project-wide ordinal: o 5 with lower 3 gives 7. When
        // equal is false the stage's die offset comes off as well, so an offset of 4 leaves 3.
        body = o + lower - 1;
        if (!equal) {
            std::int32_t offset = 0;
            PRJ_Tree_Die_Offset(s, offset);
            body -= offset;
        }
    }

    const double touch = PRJ_Analysis_Touch_Limit(item.Param);
    const std::int32_t elements = Element_Count(two_d, item, parent);

    // The references choose the record of the project's dimension once, so the assignments below
    // serve 2-D and 3-D alike.
    Fixed_Text<261>& key = two_d ? E2D.Die_Run.File_Name : E3D.Die_Run.File_Name;
    Analysis_Setting& set = two_d ? E2D.Die_Run.Setting : E3D.Die_Run.Setting;
    key.Set(PRJ_Die_Result_Key(n));
    set.Body_Index = body;
    set.Body_Index_Copy = body;
    set.Body_Flag = 0;
    // The count and the touch limit are each stored twice, as the value in use and as the
    // automatic one, and start out equal.
    set.Elem_Count = elements;
    set.Elem_Auto = elements;
    set.Touch_Limit = touch;
    set.Touch_Auto = touch;
    (two_d ? E2D.Die_Run.Stage_Number : E3D.Die_Run.Stage_Number) = s;
    // Set last, so 1 means that the whole die run has been filled.
    ok = 1;
}

void PRJ_Type_UDIE_Edit_Label(PRJ_Tree_Target& item) { PRJ_Tree_Edit_Label(item); }

void PRJ_Type_UDIE_Delete(PRJ_Tree_Target& item) {
    // The lambda reads PRJ.nUDIE when it runs, after the deletion, so the range covers the dies
    // that remain.
    PRJ_Type_Group_Delete(item, [] { PRJ_To_PRE_UDIE(1, PRJ.nUDIE); });
}

void PRJ_Type_Group_Delete(PRJ_Tree_Target& item, const std::function<void()>& refresh) {
    const std::int32_t entry = item.Param + 1;
    if (entry < 1 || entry > Die_Group_Commands_Items()) return;
    // The question carries the whole label, however long.
    const std::string text = PRJ_Material_Delete_Question(PRJ.Tree_Item.Name(entry).View());
    const unsigned style = MB_YESNOCANCEL | MB_ICONQUESTION | MB_TASKMODAL;
    MsgBox_Set_Text(MsgBox.Text, text);
    MsgBox.Style = static_cast<int>(style);
    // The whole text is passed directly, not read back from MsgBox. Any answer but Yes ends here
    // with nothing changed.
    if (Hook_Message_Box(text, MsgBox_Text_Of(MsgBox.Caption), style) != IDYES) return;

    // Parent and stage are looked up while the item still exists. The parent is remembered by kind
    // and ordinal, because its entry number may differ after the rebuild.
    const std::int32_t parent = Parent_Entry(item);
    if (parent == 0) return;
    std::int32_t stage = 0;
    PRJ_Tree_Find_Parent_Stage(item.Param, stage);
    const std::int32_t parent_kind = PRJ.Tree_Item.Kind(parent);
    const std::int32_t parent_ordinal = PRJ.Tree_Item.Ordinal(parent);

    // The expanded state has to be saved before the deletion and rebuild change the tree it
    // describes.
    PRJ_Tree_Save_Expanded(item.Param);
    if (!PRJ_Tree_Delete_Item(item)) return; // a window refused to close: nothing was deleted
    PRJ_Tree_Rebuild();
    PRE_Extract_List_Update();
    // Runs after the rebuild, so that it works on the project as it is without the group; an empty
    // function skips this step.
    if (refresh) refresh();

    const std::int32_t again = Find_Exact(parent_kind, parent_ordinal);
    if (again > 0) PRJ_Tree_Select_Item(again);
    MDI_Show_Document(stage);
}

void PRJ_Type_UDIE_Properties(PRJ_Tree_Target& item) { Die_Group_Commands_Reactivate_On(item); }

void PRJ_Type_UDIE_Die_Analysis(PRJ_Tree_Target& item) {
    PRJ.Pending_Item = item.Node;
    if (!PRJ_Type_Is_2D(PRJ.Info.Type)) {
        if (E3D_Die_Analysis_Dialog() != 0) {
            std::int32_t status = 0;
            E3D_Die_Analysis_Run(status);
        }
        // The record is cleared whether the analysis ran, failed to start or was cancelled; only
        // the Advanced word is carried over.
        const std::int32_t advanced = E3D.Advanced;
        E3D_Clear(E3D);
        E3D.Advanced = advanced;
        PRJ_Tree_Reactivate();
        return;
    }
    // A running mesh module stops the 2-D analysis before a dialog is created, and the function
    // returns without reactivating the pane.
    if (DIE2.Mesh_Running != 0) {
        MsgBox_Set_Text(MsgBox.Text, Tree_Text("Mesh Generation Module is still running...",
                                               "요소망 생성 모듈이 아직 실행 중입니다...", Language_Index));
        MsgBox.Style = static_cast<int>(MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
        Show_Message_Box_UTF8(MsgBox);
        return;
    }
    // The dialog is modeless and still open when this returns, so E2D is not cleared here as E3D
    // is above. The window is kept for later use; 0 means that none was created.
    E2D.Dialog_Window = E2D_Die_Analysis_Dialog();
    PRJ_Tree_Reactivate();
}
