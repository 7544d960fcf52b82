/*
 * Carries out the popup and keyboard commands on upper-die models of the project tree. An item's
 * Param is turned into a table entry, whose kind and ordinal then identify both the open window in
 * MDI.MDI_Table and, through the ordinal, the record in PRJ_UDIE. Commands that end in a changed
 * or newly shown model hand the item back to the pane through PRJ.Pending_Item. Deleting is the
 * longest path: it must note the parent and stage first, because the tree is rebuilt before the
 * parent is selected.
 */
#include "model/die_model_commands.h"

#include "base/message_box.h"
#include "model/display_transfer.h"
#include "model/material_item_commands.h"
#include "model/model_export.h"
#include "model/model_window.h"
#include "model/process_tree_items.h"
#include "model/program_texts.h"
#include "model/project_info.h"
#include "model/project_record.h"
#include "model/project_tree_items.h"
#include "model/project_tree_view.h"
#include "model/shell_settings.h"
#include "model/stage_document.h"
#include "model/stage_inserts.h"
#include "model/stage_model_lists.h"
#include "model/stage_windows.h"
#include "model/tree_commands.h"
#include "model/tree_item_delete.h"
#include "model/tree_queries.h"
#include "model/window_table.h"
#include "platform/hooks.h"

#include <algorithm>

namespace {

constexpr std::array<PRJ_UDIE_Popup_Entry, 10> POPUP = {{
    {0,
     PRJ_CMD_UDIE_MODEL_SHOW_ONLY,
     "Show Selected Die &Only",
     {"Show Selected Upper &Die Only", "只显示上模(&W)", "只顯示上模(&W)", "選択上型のみ表示(&W)",
      "선택된 상부금형만 보기(&W)"}},
    {1,
     PRJ_CMD_UDIE_MODEL_SHOW_OTHERS,
     "Show &All Except Selected Die",
     {"Show &All Except Selected Upper Die", "隐藏上模显示其他(&A)", "隱藏上模顯示其他(&A)",
      "選択上型以外を表示(&A)", "선택된 상부금형를 제외한 모두 보기(&A)"}},
    {2,
     PRJ_CMD_UDIE_MODEL_SWAP,
     "&Swap Visibility on Selected Die",
     {"&Swap Visibility on Selected Upper Die", "改变上模可见性(&S)", "改變上模可見性(&S)",
      "選択上型の表示 / 非表示反転(&S)", "선택된 상부금형의 보기 바꾸기(&S)"}},
    {4,
     PRJ_CMD_UDIE_MODEL_RENAME,
     "&Rename",
     {"&Rename", "重命名(&R)", "重命名(&R)", "名前の変更(&R)", "이름 바꾸기(&R)"}},
    {5, PRJ_CMD_UDIE_MODEL_COPY, "&Copy", {"&Copy", "复制(&C)", "複製(&C)", "コピー(&C)", "복사하기(&C)"}},
    {6, PRJ_CMD_UDIE_MODEL_DELETE, "Dele&te", {"Dele&te", "删除(&T)", "删除(&T)", "削除(&T)", "지우기(&T)"}},
    {8,
     PRJ_CMD_UDIE_MODEL_COARSENER,
     "Co&arsener",
     {"Co&arsener", "Co&arsener", "Co&arsener", "Co&arsener", "Co&arsener"}},
    {9,
     PRJ_CMD_UDIE_MODEL_AXIS,
     "Rotation &Axis",
     {"Rotation &Axis", "旋转轴(&A)", "旋轉軸(&A)", "回転軸(&A)", "회전축(&A)"}},
    {11,
     PRJ_CMD_UDIE_MODEL_EXPORT,
     "&Export",
     {"&Export", "调出(&E)", "調出(&E)", "エクスポート(&E)", "내 보내기(&E)"}},
    {13,
     PRJ_CMD_UDIE_MODEL_PROPERTIES,
     "&Properties",
     {"&Properties", "类型(&P)", "類型(&P)", "タイプ(&P)", "속성(&P)"}},
}};

std::int32_t Items() {
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    // The item count is cut to the shortest of the columns read here, so an entry up to this
    // number can be used in each of them without a further check.
    return std::min({t.nItem, t.Kind.Count(), t.Ordinal.Count(), t.Parent_ID.Count(), t.Name.Count()});
}

// The item's entry when it lies in the table, else 0.
std::int32_t Entry_Of(const PRJ_Tree_Target& item) {
    // Param is an id counted from 0: Param 0 is entry 1, and Param -1 gives 0, which is refused.
    const std::int32_t entry = item.Param + 1;
    return entry >= 1 && entry <= Items() ? entry : 0;
}

// The item's entry when it is an upper-die model of the table, else 0.
std::int32_t Die_Entry(const PRJ_Tree_Target& item) {
    const std::int32_t entry = Entry_Of(item);
    if (entry == 0) return 0;
    const std::int32_t k = PRJ.Tree_Item.Kind(entry);
    // The upper-die models take four consecutive kinds, 34 to 37, so a range test covers them.
    return k >= PRJ_ITEM_UDIE_MODEL && k <= PRJ_ITEM_UDIE_MODEL + 3 ? entry : 0;
}

// The first project window showing entry `entry` (its kind and ordinal); 0 when none.
std::int32_t Document_Of(std::int32_t entry) {
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    for (std::int32_t d = 1; d <= std::min(MDI.nMDI, MDI.MDI_Table.Count()); ++d) {
        const Window_View& v = MDI.MDI_Table(d);
        // Ordinals repeat between kinds, so kind and ordinal must both match; the window kind
        // keeps out documents that are not project windows.
        if (v.Kind == MDI_KIND_PROJECT && v.Sub_Kind == t.Kind(entry) && v.Index == t.Ordinal(entry))
            return d;
    }
    return 0;
}

// Restored when minimised, else activated unless it is the active window.
void Bring_Forward(std::int32_t doc) {
    const PRE_Window_Acts& acts = PRE_Get_Window_Acts();
    if (acts.Show) acts.Show(doc, false);
}

void Reactivate_On(const PRJ_Tree_Target& item) {
    // The pending item has to be set before the call, which takes no argument and so cannot be
    // told the item directly.
    PRJ.Pending_Item = item.Node;
    PRJ_Tree_Reactivate();
}

} // namespace

const std::array<PRJ_UDIE_Popup_Entry, 10>& PRJ_UDIE_Popup_Entries() { return POPUP; }

std::string_view PRJ_UDIE_Popup_Text(const PRJ_UDIE_Popup_Entry& entry) {
    // Without a known language the menu keeps its own texts.
    if (!Language_Index_Known(Language_Index)) return entry.Resource;
    return PRJ_Language_Word(entry.Text[0], entry.Text[1], entry.Text[2], entry.Text[3], entry.Text[4]);
}

bool PRJ_UDIE_Popup_Greyed(const PRJ_UDIE_Popup_Entry& entry, std::int32_t active_kind, bool two_d) {
    switch (entry.Command) {
    case PRJ_CMD_UDIE_MODEL_SHOW_ONLY:
    case PRJ_CMD_UDIE_MODEL_SHOW_OTHERS:
    case PRJ_CMD_UDIE_MODEL_SWAP:
        return active_kind == 0 || active_kind == MDI_KIND_PROJECT || active_kind == MDI_KIND_WORKSPACE;
    case PRJ_CMD_UDIE_MODEL_COPY:
    case PRJ_CMD_UDIE_MODEL_COARSENER:
        return true;
    case PRJ_CMD_UDIE_MODEL_AXIS:
        return two_d;
    default:
        return false;
    }
}

void PRJ_UDIE_Popup_Command(PRJ_Tree_Target& item, std::int32_t command) {
    switch (command) {
    case PRJ_CMD_UDIE_MODEL_SHOW_ONLY:
    case PRJ_CMD_UDIE_MODEL_SHOW_OTHERS:
    case PRJ_CMD_UDIE_MODEL_SWAP: {
        // Indexed by the distance from the first command, so the three identifiers must stay
        // consecutive and in this order: 4033 - 4031 = 2 picks 2367.
        static constexpr std::int32_t document_command[] = {2368, 2369, 2367};
        // The selected item's models are the marked ones the display command acts on.
        PRJ_Tree_Select_Item(item.Param + 1);
        PRJ_Frame_Command(document_command[command - PRJ_CMD_UDIE_MODEL_SHOW_ONLY]);
        return;
    }
    case PRJ_CMD_UDIE_MODEL_RENAME:
        PRJ_UDIE_Edit_Label(item);
        return;
    case PRJ_CMD_UDIE_MODEL_DELETE:
        PRJ_UDIE_Delete(item);
        return;
    case PRJ_CMD_UDIE_MODEL_AXIS:
        // The dialog binds to the die's window, so the window is opened first.
        PRJ_UDIE_Properties(item);
        PRJ_UDIE_Rotation_Axis(item);
        return;
    case PRJ_CMD_UDIE_MODEL_EXPORT:
        PRJ_UDIE_Export(item);
        return;
    case PRJ_CMD_UDIE_MODEL_PROPERTIES:
        PRJ_UDIE_Properties(item);
        return;
    default:
        return;
    }
}

void PRJ_Activate_Document(PRJ_Tree_Target& item, std::int32_t& index) {
    // Cleared before the check, so the caller reads 0 both for an item outside the table and for
    // one without a window. The item may be of any kind, not just an upper die.
    index = 0;
    const std::int32_t entry = Entry_Of(item);
    if (entry == 0) return;
    index = Document_Of(entry);
    if (index != 0) Bring_Forward(index);
}

void PRJ_UDIE_Delete(PRJ_Tree_Target& item) {
    const std::int32_t entry = Entry_Of(item);
    if (entry == 0) return;
    std::int32_t doc = 0;
    PRJ_Activate_Document(item, doc);

    const std::string text = PRJ_Material_Delete_Question(PRJ.Tree_Item.Name(entry).View());
    const unsigned style = MB_YESNOCANCEL | MB_ICONQUESTION | MB_TASKMODAL;
    MsgBox_Set_Text(MsgBox.Text, text);
    MsgBox.Style = static_cast<int>(style);
    // By now the item's window may already have come forward, and it stays there when the answer
    // is not yes.
    if (Hook_Message_Box(text, MsgBox_Text_Of(MsgBox.Caption), style) != IDYES) return;

    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    // Parent ids count from 0 like Param, hence the + 1. The root, a parent outside the table and
    // an item that is its own parent are refused before anything is deleted.
    const std::int32_t parent = t.Parent_ID(entry) + 1;
    if (entry == 1 || parent < 1 || parent > Items() || parent == entry) return;
    std::int32_t stage = 0;
    PRJ_Tree_Find_Parent_Stage(item.Param, stage);
    // Kept by value, because the delete and rebuild can renumber the entries, after which the old
    // parent number might name another item.
    const std::int32_t parent_kind = t.Kind(parent);
    const std::int32_t parent_ordinal = t.Ordinal(parent);

    PRJ_Tree_Save_Expanded(item.Param);
    if (!PRJ_Tree_Delete_Item(item)) return; // a window refused to close: nothing was deleted
    // The tree is rebuilt first, then the stage lists and the display copies; PRJ.nUDIE is read
    // here, after the delete, so the range covers the dies that remain.
    PRJ_Tree_Rebuild();
    PRE_Extract_List_Update();
    PRJ_To_PRE_UDIE(1, PRJ.nUDIE);

    // Exactly the former parent: its kind, not only its family.
    for (std::int32_t n = 1; n <= Items(); ++n)
        if (t.Kind(n) == parent_kind && t.Ordinal(n) == parent_ordinal) {
            // The reference t still names the live table, so this search runs over the rebuilt
            // entries. It stops at the first match; when the parent is gone, no item is selected.
            PRJ_Tree_Select_Item(n);
            break;
        }
    MDI_Show_Document(stage);
}

std::string PRJ_UDIE_Window_Title(std::int32_t entry) {
    std::string title = "Project->Upper Die: ";
    // An entry outside the table gives the bare prefix, so a title can be asked for without a
    // check.
    if (entry >= 1 && entry <= Items()) title += PRJ.Tree_Item.Name(entry).View();
    return title;
}

void PRJ_UDIE_Properties(PRJ_Tree_Target& item) {
    const std::int32_t entry = Die_Entry(item);
    if (entry == 0) return;
    // A die that already has a window gets that one back instead of a second one.
    const std::int32_t open = Document_Of(entry);
    if (open != 0) {
        Bring_Forward(open);
    } else if (Model_Window_Open(MDI_KIND_PROJECT, PRJ.Tree_Item.Kind(entry), PRJ.Tree_Item.Ordinal(entry),
                                 entry, PRJ_UDIE_Window_Title(entry)) == 0) {
        // No window could be made, so the pane is not re-activated on the item.
        return;
    }
    Reactivate_On(item);
}

void PRJ_UDIE_Edit_Label(PRJ_Tree_Target& item) { PRJ_Tree_Edit_Label(item); }

void PRJ_UDIE_Rotation_Axis(PRJ_Tree_Target& item) {
    const std::int32_t entry = Die_Entry(item);
    // Opening the window can fail without a report from PRJ_UDIE_Properties, so the popup's axis
    // command relies on this test to stop here.
    if (entry == 0 || Document_Of(entry) == 0) return;
    Model_Window_Rotation_Axis(MDI_KIND_PROJECT, PRJ.Tree_Item.Kind(entry), PRJ.Tree_Item.Ordinal(entry));
}

void PRJ_UDIE_Export(PRJ_Tree_Target& item) {
    const std::int32_t entry = Die_Entry(item);
    if (entry == 0) return;
    const std::int32_t o = PRJ.Tree_Item.Ordinal(entry);
    // The ordinal is used as the record number, so it must lie within both the die count and the
    // array's real length.
    if (o < 1 || o > std::min(PRJ.nUDIE, PRJ_UDIE.Count())) return;
    // The pane is re-activated just when the export reports success; after a cancelled dialog it
    // is left alone.
    if (Model_Export_Command(PRJ_UDIE(o), PRJ.Tree_Item.Name(entry).View(), PRJ_Type_Is_2D(PRJ.Info.Type)))
        Reactivate_On(item);
}

void PRJ_Show_Upper_Die_Window(PRJ_Tree_Target& item) {
    PRJ_Show_Model_Window(PRJ_ITEM_UDIE_MODEL, item.Param);
}
