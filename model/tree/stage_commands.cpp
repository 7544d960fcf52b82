/*
 * Carries out the commands of a stage item: it supplies the popup's table and greying rule,
 * dispatches the chosen command and performs the tree edits. Inserting and deleting first resolve
 * Param + 1 to a stage entry, save the expanded states, change the item table and rebuild the
 * tree, and only then select an item. The three group inserts share Insert_Group, and every insert
 * appends through Append_Below. Parent_ID holds the parent's 0-based position, so the code moves
 * between it and table entries by adding 1.
 */
#include "model/tree/stage_commands.h"

#include "base/message_box.h"
#include "model/conditions/pre_save_update.h"
#include "model/process/stage_counts.h"
#include "model/records/project_info.h"
#include "model/records/project_record.h"
#include "model/records/project_tree_items.h"
#include "model/shell/window_table.h"
#include "model/stages/display_transfer.h"
#include "model/stages/stage_model_lists.h"
#include "model/stages/stage_windows.h"
#include "model/tree/material_item_commands.h"
#include "model/tree/process_tree_items.h"
#include "model/tree/project_tree_rebuild.h"
#include "model/tree/project_tree_view.h"
#include "model/tree/tree_commands.h"
#include "model/tree/tree_item_delete.h"
#include "platform/hooks.h"

#include <algorithm>

namespace {

// Bounds each loop and lookup by the shortest column read in this code, so that a count larger
// than an array cannot lead past its end.
std::int32_t Stage_Commands_Items() {
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    return std::min({t.nItem, t.Kind.Count(), t.Ordinal.Count(), t.Parent_ID.Count(), t.Name.Count()});
}

// The entry (1-based) of the item when it is a stage of the table; 0 otherwise.
std::int32_t Stage_Entry(const PRJ_Tree_Target& item) {
    const std::int32_t entry = item.Param + 1;
    if (entry < 1 || entry > Stage_Commands_Items() || PRJ.Tree_Item.Kind(entry) != PRJ_ITEM_STAGE) return 0;
    return entry;
}

// The stage's pre-processing window, brought forward: restored when minimised, else activated.
void Bring_Stage_Window_Forward(std::int32_t entry) {
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    // A stage window is recognised by the stage's kind and ordinal together. The first match in
    // table order is shown; without one nothing happens, and no window is opened here.
    for (std::int32_t j = 1; j <= std::min(MDI.nMDI, MDI.MDI_Table.Count()); ++j) {
        const Window_View& v = MDI.MDI_Table(j);
        if (v.Kind == MDI_KIND_PREPROCESSING && v.Sub_Kind == t.Kind(entry) && v.Index == t.Ordinal(entry)) {
            const PRE_Window_Acts& acts = PRE_Get_Window_Acts();
            if (acts.Show) acts.Show(j, false);
            return;
        }
    }
}

// Appends an item below the stage and returns its entry; the stage's expanded states are saved
// first, so the new item keeps its own.
std::int32_t Append_Below(PRJ_Tree_Target& stage, const std::string& label, std::int32_t kind,
                          std::int32_t ordinal) {
    PRJ_Tree_Save_Expanded(stage.Param);
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    // PRJ_Append_Item gives the 0-based position of the new item, and the + 1 turns it into the
    // table entry that callers select by.
    const std::int32_t n =
        PRJ_Append_Item(t, PRJ_Label_Text(label), kind, ordinal, t.ID(stage.Param + 1)) + 1;
    // The node handle is stored only where that column reaches the new entry.
    if (n <= t.Parent_Node.Count()) t.Parent_Node(n) = stage.Node;
    return n;
}

void Insert_Group(PRJ_Tree_Target& item, std::int32_t kind) {
    const std::int32_t entry = Stage_Entry(item);
    if (entry == 0) return;
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    // Counted before the append, or the new group would count itself. A family's groups use two
    // kinds, kind and kind + 1. With two workpiece groups in stage 1 and none in stage 2, an
    // insert into stage 2 gets ordinal 3 but the plain label "Workpiece", because in_stage is 0.
    std::int32_t k = PRJ_Count_Items(t, kind, kind + 1) + 1;
    // Groups of one family are numbered across stages, so a stage's ordinals need not be contiguous:
    // the label counts the stage's own groups.
    std::int32_t in_stage = 0;
    for (std::int32_t i = 1; i <= Stage_Commands_Items(); ++i)
        if ((t.Kind(i) == kind || t.Kind(i) == kind + 1) && t.Parent_ID(i) == item.Param) ++in_stage;
    Append_Below(item, PRJ_Stage_Group_Label(kind, in_stage + 1), kind, k);
    // The rebuild comes before the selection, so that the tree view already has a node for the new
    // item.
    PRJ_Tree_Rebuild();
    PRE_Extract_List_Update();
    PRJ_Tree_Select_Item(kind, k);
}

} // namespace

const std::array<PRJ_Stage_Popup_Entry, 13>& PRJ_Stage_Popup_Entries() {
    static const std::array<PRJ_Stage_Popup_Entry, 13> entries = {{
        {0,
         false,
         PRJ_CMD_STAGE_SHOW_WORKPIECE,
         {"Show &Workpiece Only", "只显示工件(&W)", "只顯示工件(&W)", "素材のみを表示(&W)",
          "소재만 보기(&W)"}},
        {1,
         false,
         PRJ_CMD_STAGE_SHOW_DIES,
         {"Show Upper/Lower &Dies Only", "只显示模具(&D)", "只顯示模具(&D)", "金型のみを表示(&D)",
          "금형만 보기(&D)"}},
        {2,
         false,
         PRJ_CMD_STAGE_SHOW_ALL,
         {"Show &All", "显示全部(&A)", "顯示全部(&A)", "すべてを表示(&A)", "모두 보기(&A)"}},
        {4,
         false,
         PRJ_CMD_STAGE_RENAME,
         {"&Rename", "重命名(&R)", "重命名(&R)", "名前の変更(&R)", "이름 바꾸기(&R)"}},
        {5, false, PRJ_CMD_STAGE_COPY, {"&Copy", "复制(&C)", "複製(&C)", "コピー(&C)", "복사하기(&C)"}},
        {6, false, PRJ_CMD_STAGE_DELETE, {"Dele&te", "删除(&T)", "删除(&T)", "削除(&T)", "지우기(&T)"}},
        {8, false, 0, {"&Insert", "输入(&I)", "输入(&I)", "挿入(&I)", "삽입(&I)"}},
        {0, true, PRJ_CMD_STAGE_INSERT_WPCS, {"&Workpiece", "工件(&W)", "工件(&W)", "素材(&W)", "소재(&W)"}},
        {2,
         true,
         PRJ_CMD_STAGE_INSERT_UDIE,
         {"&Upper Die", "上模(&U)", "上模(&U)", "上型(&U)", "상부금형(&U)"}},
        {3,
         true,
         PRJ_CMD_STAGE_INSERT_LDIE,
         {"&Lower Die", "下模(&L)", "下模(&L)", "下型(&L)", "하부금형(&L)"}},
        {5,
         true,
         PRJ_CMD_STAGE_INSERT_SYMM,
         {"&Symmetry Plane", "对称面(&S)", "對稱面(&S)", "対称面(&S)", "대칭면(&S)"}},
        {10,
         false,
         PRJ_CMD_STAGE_PRE_WINDOW,
         {"Pr&e Window", "Pr&e Window", "Pr&e Window", "Pr&e Window", "프리 윈도우(&E)"}},
        {12,
         false,
         PRJ_CMD_STAGE_PROPERTIES,
         {"&Properties", "类型(&P)", "類型(&P)", "タイプ(&P)", "속성(&P)"}},
    }};
    // The table is built on the first call and lives until the program ends, so callers may keep
    // the reference.
    return entries;
}

std::string_view PRJ_Stage_Popup_Text(const PRJ_Stage_Popup_Entry& entry) {
    // The five texts are passed by position, so the order within Text has to stay the order of
    // PRJ_Language_Word's parameters.
    return PRJ_Language_Word(entry.Text[0], entry.Text[1], entry.Text[2], entry.Text[3], entry.Text[4]);
}

bool PRJ_Stage_Popup_Greyed(const PRJ_Stage_Popup_Entry& entry, std::int32_t active_kind) {
    // The rule goes by command, not by position. The Insert submenu's own entry has command 0 and
    // reaches the default, so it stays enabled although its symmetry entry is greyed.
    switch (entry.Command) {
    case PRJ_CMD_STAGE_RENAME:
    case PRJ_CMD_STAGE_COPY:
    case PRJ_CMD_STAGE_INSERT_SYMM:
        return true;
    case PRJ_CMD_STAGE_SHOW_WORKPIECE:
    case PRJ_CMD_STAGE_SHOW_DIES:
    case PRJ_CMD_STAGE_SHOW_ALL:
        return active_kind == 0 || active_kind == MDI_KIND_PROJECT || active_kind == MDI_KIND_WORKSPACE;
    default:
        return false;
    }
}

void PRJ_Stage_Popup_Command(PRJ_Tree_Target& item, std::int32_t command) {
    switch (command) {
    case PRJ_CMD_STAGE_SHOW_WORKPIECE:
    case PRJ_CMD_STAGE_SHOW_DIES:
    case PRJ_CMD_STAGE_SHOW_ALL:
        // Selecting the stage highlights its models, on which the display command acts.
        PRJ_Tree_Select_Item(item.Param + 1);
        // Works only while the three show commands keep consecutive values in the order of the
        // frame's commands: 4142 - 4141 = 1 gives 2371.
        PRJ_Frame_Command(2370 + (command - PRJ_CMD_STAGE_SHOW_WORKPIECE));
        break;
    case PRJ_CMD_STAGE_RENAME:
        PRJ_Stage_Edit_Label(item);
        break;
    case PRJ_CMD_STAGE_COPY:
        PRJ.Pending_Item = item.Node;
        PRJ_Tree_Reactivate();
        break;
    case PRJ_CMD_STAGE_DELETE:
        PRJ_Stage_Delete(item);
        break;
    case PRJ_CMD_STAGE_INSERT_WPCS:
        PRJ_Stage_Insert_WPCS(item);
        break;
    case PRJ_CMD_STAGE_INSERT_UDIE:
        PRJ_Stage_Insert_UDIE(item);
        break;
    case PRJ_CMD_STAGE_INSERT_LDIE:
        PRJ_Stage_Insert_LDIE(item);
        break;
    case PRJ_CMD_STAGE_INSERT_SYMM:
        PRJ_Stage_Insert_SYMM(item);
        break;
    case PRJ_CMD_STAGE_PRE_WINDOW:
        Open_PRE_Window(item.Param + 1);
        break;
    case PRJ_CMD_STAGE_PROPERTIES:
        PRJ_Stage_Properties(item);
        break;
    default:
        break;
    }
}

void PRJ_Stage_Delete(PRJ_Tree_Target& item) {
    const std::int32_t entry = Stage_Entry(item);
    if (entry == 0) return;
    // Done before the question, so that an open window of the stage is in front while the user
    // decides.
    Bring_Stage_Window_Forward(entry);
    const std::string text = PRJ_Material_Delete_Question(PRJ.Tree_Item.Name(entry).View());
    const unsigned style = MB_YESNOCANCEL | MB_ICONQUESTION | MB_TASKMODAL;
    MsgBox_Set_Text(MsgBox.Text, text);
    MsgBox.Style = static_cast<int>(style);
    // No, Cancel and any other answer end here, before the project has been changed.
    if (Hook_Message_Box(text, MsgBox_Text_Of(MsgBox.Caption), style) != IDYES) return;

    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    // Turns the parent's 0-based position into an entry. The root, a parent outside the table and
    // an item naming itself as parent are turned away before anything is removed.
    const std::int32_t parent = t.Parent_ID(entry) + 1;
    if (entry == 1 || parent < 1 || parent > Stage_Commands_Items() || parent == entry) return;
    // Copied out now because t refers to the live table: after the deletion, entry and parent may
    // name other items, while the parent's kind and ordinal still identify it.
    const std::int32_t parent_kind = t.Kind(parent);
    const std::int32_t parent_ordinal = t.Ordinal(parent);

    // Has to precede the deletion, while item.Param still names the stage.
    PRJ_Tree_Save_Expanded(item.Param);
    if (!PRJ_Tree_Delete_Item(item)) return; // a window refused to close: nothing was deleted
    PRJ_Tree_Rebuild();
    PRE_Extract_List_Update();
    // The counts are read after the deletion, so each range covers just the records that remain; a
    // family left empty gives the range 1 to 0.
    PRJ_To_PRE_WPCS(1, PRJ.nWPCS);
    PRJ_To_PRE_UDIE(1, PRJ.nUDIE);
    PRJ_To_PRE_LDIE(1, PRJ.nLDIE);
    // Exactly the former parent (the root has ordinal 0, which selection by ordinal cannot name).
    for (std::int32_t n = 1; n <= Stage_Commands_Items(); ++n)
        if (t.Kind(n) == parent_kind && t.Ordinal(n) == parent_ordinal) {
            PRJ_Tree_Select_Item(n);
            break;
        }
    // The remaining stages' automatic counts: the stage growth follows the number of stages.
    PRJ_Stage_Counts_Default();
    // Comes last, when the tree, the stage lists and the pre-processing copies already reflect the
    // deletion.
    PRJ_WPCS_Top_Contact();
}

void PRJ_Stage_Edit_Label(PRJ_Tree_Target& item) { PRJ_Tree_Edit_Label(item); }

void PRJ_Stage_Properties(PRJ_Tree_Target& item) {
    // The stage is made pending before its window opens, and the pane is re-activated after it, so
    // that the activation ends on the tree and not on the new window.
    PRJ.Pending_Item = item.Node;
    Open_PRE_Window(item.Param + 1);
    PRJ_Tree_Reactivate();
}

void PRJ_Stage_Insert_WPCS(PRJ_Tree_Target& item) { Insert_Group(item, PRJ_ITEM_WORKPIECE); }
void PRJ_Stage_Insert_UDIE(PRJ_Tree_Target& item) { Insert_Group(item, PRJ_ITEM_UPPER_DIE); }
void PRJ_Stage_Insert_LDIE(PRJ_Tree_Target& item) { Insert_Group(item, PRJ_ITEM_LOWER_DIE); }

void PRJ_Stage_Insert_SYMM(PRJ_Tree_Target& item) {
    if (Stage_Entry(item) == 0) return;
    // This number appears in the label only; the item itself is stored with ordinal 0. A 3-D
    // project with nSYMM = 3 gives "Symm_Axis (3)" in English.
    const std::int32_t number =
        PRJ_Type_Is_2D(PRJ.Info.Type) ? (PRJ.Info.Simulation == 2 ? 0 : 1) : PRJ.nSYMM;
    const std::string label =
        std::string(PRJ_Language_Word("Symm_Axis (", "对称轴 (", "對稱軸 (", "対称軸 (", "대칭축 (")) +
        PRJ_Number_Text(number) + ")";
    const std::int32_t n = Append_Below(item, label, PRJ_ITEM_SYMMETRY, 0);
    PRJ_Tree_Rebuild();
    // Ordinal 0 selects nothing by kind and ordinal: the new entry is selected directly.
    PRJ_Tree_Select_Item(n);
}

std::string PRJ_Stage_Group_Label(std::int32_t kind, std::int32_t n) {
    // Only the first kind of a die family is recognised, so callers pass 12 or 14, not 13 or 15;
    // every other kind takes the workpiece word.
    std::string_view word;
    if (kind == PRJ_ITEM_UPPER_DIE)
        word = PRJ_Language_Word("Upper Die", "上模", "上模", "上型", "상부금형");
    else if (kind == PRJ_ITEM_LOWER_DIE)
        word = PRJ_Language_Word("Lower Die", "下模", "下模", "下型", "하부금형");
    else
        word = PRJ_Language_Word("Workpiece", "工件", "工件", "素材", "소재");
    // The first group carries no number: n = 1 gives "Lower Die" and n = 2 gives "Lower Die2".
    return n <= 1 ? std::string(word) : std::string(word) + PRJ_Number_Text(n);
}
