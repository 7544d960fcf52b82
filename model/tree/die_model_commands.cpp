/*
 * Turns a popup choice or a pane command on a workpiece or die model item into changes to tree,
 * windows and records. Most routines named after a family only pass its first tree kind to a
 * shared routine, and the popup dispatcher reaches the same shared routines by command number.
 * They work on the global PRJ tables: the item's zero-based Param becomes a one-based entry of
 * PRJ.Tree_Item, whose Ordinal picks the record in the family's array. The popup tables are built
 * at compile time, and the greying rule stands apart from the dispatcher. Deletion depends on
 * order: what identifies the parent is copied before the tree is rebuilt and looked up again
 * afterwards.
 */
#include "model/tree/die_model_commands.h"

#include "base/message_box.h"
#include "model/bodies/model_export.h"
#include "model/bodies/model_window.h"
#include "model/records/project_info.h"
#include "model/records/project_record.h"
#include "model/records/project_tree_items.h"
#include "model/records/workspace_module.h"
#include "model/shell/popup_words.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "model/stages/display_transfer.h"
#include "model/stages/stage_document.h"
#include "model/stages/stage_model_lists.h"
#include "model/stages/stage_windows.h"
#include "model/tree/material_item_commands.h"
#include "model/tree/process_tree_items.h"
#include "model/tree/project_tree_view.h"
#include "model/tree/single_model_window.h"
#include "model/tree/stage_inserts.h"
#include "model/tree/tree_commands.h"
#include "model/tree/tree_item_delete.h"
#include "model/tree/tree_queries.h"
#include "platform/hooks.h"

#include <algorithm>

namespace {

using Die_Model_Commands_Popup = std::array<PRJ_Model_Popup_Entry, 10>;
using Die_Model_Commands_Texts = std::array<std::string_view, 5>;

// A family's popup: its own texts for the three visibility commands and position 9, the rest shared.
constexpr Die_Model_Commands_Popup Make_Popup(std::string_view res_only, const Die_Model_Commands_Texts& only,
                                              std::string_view res_others,
                                              const Die_Model_Commands_Texts& others,
                                              std::string_view res_swap, const Die_Model_Commands_Texts& swap,
                                              std::string_view res_nine,
                                              const Die_Model_Commands_Texts& nine) {
    // The index in this array is not the menu position, because separators have no entry: index 3
    // holds position 4 and index 9 holds position 13. Code that builds or greys the menu has to go
    // by the Position field.
    return {{
        {0, PRJ_CMD_MODEL_SHOW_ONLY, res_only, only},
        {1, PRJ_CMD_MODEL_SHOW_OTHERS, res_others, others},
        {2, PRJ_CMD_MODEL_SWAP, res_swap, swap},
        {4, PRJ_CMD_MODEL_RENAME, "&Rename", POPUP_WORD_RENAME},
        {5, PRJ_CMD_MODEL_COPY, "&Copy", POPUP_WORD_COPY},
        {6, PRJ_CMD_MODEL_DELETE, "Dele&te", POPUP_WORD_DELETE},
        {8,
         PRJ_CMD_MODEL_COARSENER,
         "Co&arsener",
         {"Co&arsener", "Co&arsener", "Co&arsener", "Co&arsener", "Co&arsener"}},
        {9, PRJ_CMD_MODEL_AXIS, res_nine, nine},
        {11,
         PRJ_CMD_MODEL_EXPORT,
         "&Export",
         {"&Export", "调出(&E)", "調出(&E)", "エクスポート(&E)", "내 보내기(&E)"}},
        {13, PRJ_CMD_MODEL_PROPERTIES, "&Properties", POPUP_WORD_PROPERTIES},
    }};
}

constexpr Die_Model_Commands_Texts AXIS_TEXTS = {"Rotation &Axis", "旋转轴(&A)", "旋轉軸(&A)", "回転軸(&A)",
                                                 "회전축(&A)"};

// Position 9 carries the same command number as the dies' rotation axis, so the greying rule and
// the dispatcher must tell the two apart by family.
constexpr Die_Model_Commands_Popup WPCS_POPUP =
    Make_Popup("Show Selected Workpiece &Only",
               {"Show Selected &Workpiece Only", "只显示工件(&W)", "只顯示工件(&W)", "選択素材のみ表示(&W)",
                "선택된 소재만 보기(&W)"},
               "Show &All Except Selected Workpiece",
               {"Show &All Except Selected Workpiece", "隐藏工件显示其他(&A)", "隱藏工件顯示其他(&A)",
                "選択素材以外を表示(&A)", "선택된 소재를 제외한 모두 보기(&A)"},
               "&Swap Visibility on Selected Workpiece",
               {"&Swap Visibility on Selected Workpiece", "改变工件可见性(&S)", "改變工件可見性(&S)",
                "選択素材の表示/非表示反転(&S)", "선택된 소재의 보기 바꾸기(&S)"},
               "Metal &Flow Lines",
               {"Metal &Flow Lines", "Metal &Flow Lines", "Metal &Flow Lines", "Metal &Flow Lines",
                "Metal &Flow Lines"});

// Both die families share the menu and its own texts; their labels name the die.
constexpr Die_Model_Commands_Popup UDIE_POPUP =
    Make_Popup("Show Selected Die &Only",
               {"Show Selected Upper &Die Only", "只显示上模(&W)", "只顯示上模(&W)", "選択上型のみ表示(&W)",
                "선택된 상부금형만 보기(&W)"},
               "Show &All Except Selected Die",
               {"Show &All Except Selected Upper Die", "隐藏上模显示其他(&A)", "隱藏上模顯示其他(&A)",
                "選択上型以外を表示(&A)", "선택된 상부금형를 제외한 모두 보기(&A)"},
               "&Swap Visibility on Selected Die",
               {"&Swap Visibility on Selected Upper Die", "改变上模可见性(&S)", "改變上模可見性(&S)",
                "選択上型の表示 / 非表示反転(&S)", "선택된 상부금형의 보기 바꾸기(&S)"},
               "Rotation &Axis", AXIS_TEXTS);

// The menu's own texts equal those of the upper dies; only the language labels say which die is
// meant.
constexpr Die_Model_Commands_Popup LDIE_POPUP =
    Make_Popup("Show Selected Die &Only",
               {"Show Selected Lower &Die Only", "只显示下模(&W)", "只顯示下模(&W)", "選択下型のみ表示(&W)",
                "선택된 하부금형만 보기(&W)"},
               "Show &All Except Selected Die",
               {"Show &All Except Selected Lower Die", "隐藏下模显示其他(&A)", "隱藏下模顯示其他(&A)",
                "選択下型以外を表示(&A)", "선택된 하부금형를 제외한 모두 보기(&A)"},
               "&Swap Visibility on Selected Die",
               {"&Swap Visibility on Selected Lower Die", "改变下模可见性(&S)", "改變下模可見性(&S)",
                "選択下型の表示 / 非表示反転(&S)", "선택된 하부금형의 보기 바꾸기(&S)"},
               "Rotation &Axis", AXIS_TEXTS);

// The highest entry that can be read in all the columns used here. With nItem = 40 but only 38
// names the result is 38, so an index from 1 to this value is within Kind, Ordinal, Parent_ID and
// Name alike.
std::int32_t Die_Model_Commands_Items() {
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    return std::min({t.nItem, t.Kind.Count(), t.Ordinal.Count(), t.Parent_ID.Count(), t.Name.Count()});
}

// The item's entry when it lies in the table, else 0.
std::int32_t Die_Model_Commands_Entry_Of(const PRJ_Tree_Target& item) {
    // Param counts from 0 and the table from 1: the root, Param 0, is entry 1. A Param of -1 gives
    // 0 and is refused, so callers need to test only for 0.
    const std::int32_t entry = item.Param + 1;
    return entry >= 1 && entry <= Die_Model_Commands_Items() ? entry : 0;
}

// The item's entry when it is a model of the family, else 0.
std::int32_t Model_Entry(std::int32_t family, const PRJ_Tree_Target& item) {
    const std::int32_t entry = Die_Model_Commands_Entry_Of(item);
    // Family 0 is refused before the comparison, so it cannot match a kind that belongs to no
    // family should that also be reported as 0.
    if (entry == 0 || family == 0) return 0;
    return PRJ_Model_Family_Of(PRJ.Tree_Item.Kind(entry)) == family ? entry : 0;
}

// The family's project records and their count.
Model_Array& Models_Of(std::int32_t family) {
    // Any value other than 30 or 38 falls to the upper dies. The count and the display refresh
    // below use the same fallback, so array, count and copies stay those of one family; a new
    // family has to be added to all three.
    return family == PRJ_ITEM_WPCS_MODEL ? PRJ_WPCS : family == PRJ_ITEM_LDIE_MODEL ? PRJ_LDIE : PRJ_UDIE;
}
std::int32_t Die_Model_Commands_Count_Of(std::int32_t family) {
    return family == PRJ_ITEM_WPCS_MODEL ? PRJ.nWPCS : family == PRJ_ITEM_LDIE_MODEL ? PRJ.nLDIE : PRJ.nUDIE;
}

// Refreshes the family's display copies from its project records.
void To_Display(std::int32_t family) {
    if (family == PRJ_ITEM_WPCS_MODEL)
        PRJ_To_PRE_WPCS(1, PRJ.nWPCS);
    else if (family == PRJ_ITEM_LDIE_MODEL)
        PRJ_To_PRE_LDIE(1, PRJ.nLDIE);
    else
        PRJ_To_PRE_UDIE(1, PRJ.nUDIE);
}

// Restored when minimised, else activated unless it is the active window.
void Bring_Forward(std::int32_t doc) {
    // The act is supplied by the user interface. While none is set, the call does nothing and the
    // commands still run.
    const PRE_Window_Acts& acts = PRE_Get_Window_Acts();
    if (acts.Show) acts.Show(doc, false);
}

void Die_Model_Commands_Reactivate_On(const PRJ_Tree_Target& item) {
    // The reactivation takes no argument; the node reaches it through Pending_Item, which
    // therefore has to be set first.
    PRJ.Pending_Item = item.Node;
    PRJ_Tree_Reactivate();
}

} // namespace

const std::array<PRJ_Model_Popup_Entry, 10>& PRJ_Model_Popup_Entries(std::int32_t family) {
    if (family == PRJ_ITEM_WPCS_MODEL) return WPCS_POPUP;
    if (family == PRJ_ITEM_LDIE_MODEL) return LDIE_POPUP;
    return UDIE_POPUP;
}
const std::array<PRJ_Model_Popup_Entry, 10>& PRJ_UDIE_Popup_Entries() { return UDIE_POPUP; }

std::string_view PRJ_Model_Popup_Text(const PRJ_Model_Popup_Entry& entry) {
    // Without a known language the menu keeps its own texts.
    if (!Language_Index_Known(Language_Index)) return entry.Resource;
    return PRJ_Language_Word(entry.Text[0], entry.Text[1], entry.Text[2], entry.Text[3], entry.Text[4]);
}
std::string_view PRJ_UDIE_Popup_Text(const PRJ_Model_Popup_Entry& entry) {
    return PRJ_Model_Popup_Text(entry);
}

// A pure rule on its arguments. For example, "Rotation Axis" of an upper die is greyed in a 2-D
// project and enabled in a 3-D one whatever window is active, while "Swap Visibility" is greyed
// for window kinds 0, 1 and 2 in either.
bool PRJ_Model_Popup_Greyed(std::int32_t family, const PRJ_Model_Popup_Entry& entry, std::int32_t active_kind,
                            bool two_d) {
    switch (entry.Command) {
    case PRJ_CMD_MODEL_SHOW_ONLY:
    case PRJ_CMD_MODEL_SHOW_OTHERS:
    case PRJ_CMD_MODEL_SWAP:
        return active_kind == 0 || active_kind == MDI_KIND_PROJECT || active_kind == MDI_KIND_WORKSPACE;
    case PRJ_CMD_MODEL_COPY:
    case PRJ_CMD_MODEL_COARSENER:
        return true;
    case PRJ_CMD_MODEL_AXIS:
        return family == PRJ_ITEM_WPCS_MODEL || two_d;
    default:
        return false;
    }
}
bool PRJ_UDIE_Popup_Greyed(const PRJ_Model_Popup_Entry& entry, std::int32_t active_kind, bool two_d) {
    return PRJ_Model_Popup_Greyed(PRJ_ITEM_UDIE_MODEL, entry, active_kind, two_d);
}

// The greyed state is not checked here: copy (4035) and coarsener (4037) are harmless because they
// fall to the default branch. A command that gains an action needs its greying rule changed as
// well.
void PRJ_Model_Popup_Command(std::int32_t family, PRJ_Tree_Target& item, std::int32_t command) {
    switch (command) {
    case PRJ_CMD_MODEL_SHOW_ONLY:
    case PRJ_CMD_MODEL_SHOW_OTHERS:
    case PRJ_CMD_MODEL_SWAP: {
        // Indexed by the distance from 4031, so it relies on the three identifiers being
        // consecutive and in this order: 4033 gives index 2 and document command 2367.
        static constexpr std::int32_t document_command[] = {2368, 2369, 2367};
        // The selected item's models are the marked ones the display command acts on.
        PRJ_Tree_Select_Item(item.Param + 1);
        PRJ_Frame_Command(document_command[command - PRJ_CMD_MODEL_SHOW_ONLY]);
        return;
    }
    case PRJ_CMD_MODEL_RENAME:
        PRJ_Tree_Edit_Label(item);
        return;
    case PRJ_CMD_MODEL_DELETE:
        PRJ_Model_Delete(family, item);
        return;
    case PRJ_CMD_MODEL_AXIS:
        // Workpieces: metal flow lines, which do nothing. The dialog binds to the die's window, so the
        // window is opened first.
        if (family == PRJ_ITEM_WPCS_MODEL) return;
        PRJ_Model_Document(item, family);
        PRJ_Model_Rotation_Axis(family, item);
        return;
    case PRJ_CMD_MODEL_EXPORT:
        PRJ_Model_Export(family, item);
        return;
    case PRJ_CMD_MODEL_PROPERTIES:
        PRJ_Model_Document(item, family);
        return;
    default:
        return;
    }
}
void PRJ_UDIE_Popup_Command(PRJ_Tree_Target& item, std::int32_t command) {
    PRJ_Model_Popup_Command(PRJ_ITEM_UDIE_MODEL, item, command);
}
void PRJ_WPCS_Command(PRJ_Tree_Target& item, std::int32_t command) {
    PRJ_Model_Popup_Command(PRJ_ITEM_WPCS_MODEL, item, command);
}
void PRJ_LDIE_Command(PRJ_Tree_Target& item, std::int32_t command) {
    PRJ_Model_Popup_Command(PRJ_ITEM_LDIE_MODEL, item, command);
}

void PRJ_Activate_Document(PRJ_Tree_Target& item, std::int32_t& index) {
    // Cleared first, so that an item outside the table leaves the caller with 0 and not with an
    // earlier window's id.
    index = 0;
    const std::int32_t entry = Die_Model_Commands_Entry_Of(item);
    if (entry == 0) return;
    index = PRJ_Model_Document_Of(entry);
    if (index != 0) Bring_Forward(index);
}

// The family only chooses which display copies are refreshed at the end. The item's kind is not
// compared with it, unlike in the axis and export routines, so the caller must pass the family the
// item belongs to.
void PRJ_Model_Delete(std::int32_t family, PRJ_Tree_Target& item) {
    const std::int32_t entry = Die_Model_Commands_Entry_Of(item);
    if (entry == 0) return;
    std::int32_t doc = 0;
    // Called for its effect, so that the user sees the model the question is about; the returned
    // id is not used further.
    PRJ_Activate_Document(item, doc);

    const std::string text = PRJ_Material_Delete_Question(PRJ.Tree_Item.Name(entry).View());
    const unsigned style = MB_YESNOCANCEL | MB_ICONQUESTION | MB_TASKMODAL;
    // Text and style are also kept in the shared MsgBox record, while the hook receives them
    // directly along with the record's caption.
    MsgBox_Set_Text(MsgBox.Text, text);
    MsgBox.Style = static_cast<int>(style);
    if (Hook_Message_Box(text, MsgBox_Text_Of(MsgBox.Caption), style) != IDYES) return;

    // This is a reference to the live table, not a copy: after the rebuild below the same name
    // reads the new entries.
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    // Parent_ID counts from 0 like Param, so a stored 4 means entry 5. The root and a parent that
    // is out of range or the item itself end the command here, after the question but before
    // anything is deleted.
    const std::int32_t parent = t.Parent_ID(entry) + 1;
    if (entry == 1 || parent < 1 || parent > Die_Model_Commands_Items() || parent == entry) return;
    std::int32_t stage = 0;
    // Has to be found while item.Param still refers to the old table; after the rebuild the same
    // number may belong to another item.
    PRJ_Tree_Find_Parent_Stage(item.Param, stage);
    // Kind and ordinal are copied by value because they are the key by which the parent is found
    // again. Its entry number would not do, since the rebuild may number the items differently.
    const std::int32_t parent_kind = t.Kind(parent);
    const std::int32_t parent_ordinal = t.Ordinal(parent);

    PRJ_Tree_Save_Expanded(item.Param);
    if (!PRJ_Tree_Delete_Item(item)) return; // a window refused to close: nothing was deleted
    // The tree comes first, then the stage lists and the display copies, so that these are
    // refreshed from the records as they stand after the deletion.
    PRJ_Tree_Rebuild();
    PRE_Extract_List_Update();
    To_Display(family);

    // Exactly the former parent: its kind, not only its family.
    for (std::int32_t n = 1; n <= Die_Model_Commands_Items(); ++n)
        if (t.Kind(n) == parent_kind && t.Ordinal(n) == parent_ordinal) {
            // The first match is enough. If the parent is no longer in the tree, nothing is
            // selected and the stage window is still brought forward.
            PRJ_Tree_Select_Item(n);
            break;
        }
    MDI_Show_Document(stage);
}
void PRJ_UDIE_Delete(PRJ_Tree_Target& item) { PRJ_Model_Delete(PRJ_ITEM_UDIE_MODEL, item); }
void PRJ_WPCS_Delete(PRJ_Tree_Target& item) { PRJ_Model_Delete(PRJ_ITEM_WPCS_MODEL, item); }
void PRJ_LDIE_Delete(PRJ_Tree_Target& item) { PRJ_Model_Delete(PRJ_ITEM_LDIE_MODEL, item); }

void PRJ_UDIE_Properties(PRJ_Tree_Target& item) { PRJ_Model_Document(item, PRJ_ITEM_UDIE_MODEL); }

// Editing a label does not depend on the family, so the three routines do the same as the popup's
// rename.
void PRJ_UDIE_Edit_Label(PRJ_Tree_Target& item) { PRJ_Tree_Edit_Label(item); }
void PRJ_WPCS_Edit_Label(PRJ_Tree_Target& item) { PRJ_Tree_Edit_Label(item); }
void PRJ_LDIE_Edit_Label(PRJ_Tree_Target& item) { PRJ_Tree_Edit_Label(item); }

void PRJ_Model_Rotation_Axis(std::int32_t family, PRJ_Tree_Target& item) {
    if (family == PRJ_ITEM_WPCS_MODEL) return; // workpieces have no rotation axis
    const std::int32_t entry = Model_Entry(family, item);
    if (entry == 0 || PRJ_Model_Document_Of(entry) == 0) return;
    // The dialog's node picks are the model's, not a workspace row's.
    WSP.SelRow = 0;
    // Set only after the checks above, so a refused call leaves the pane's pending item as it was.
    PRJ.Pending_Item = item.Node;
    Model_Window_Rotation_Axis(MDI_KIND_PROJECT, PRJ.Tree_Item.Kind(entry), PRJ.Tree_Item.Ordinal(entry));
}
void PRJ_UDIE_Rotation_Axis(PRJ_Tree_Target& item) { PRJ_Model_Rotation_Axis(PRJ_ITEM_UDIE_MODEL, item); }
// Unlike its upper-die counterpart it opens the window itself, because the shared routine gives up
// when no window shows the model. The popup does not come through here: it opens the window and
// calls the shared routine directly.
void PRJ_LDIE_Rotation_Axis(PRJ_Tree_Target& item) {
    PRJ_LDIE_Properties(item);
    PRJ_Model_Rotation_Axis(PRJ_ITEM_LDIE_MODEL, item);
}

void PRJ_Model_Export(std::int32_t family, PRJ_Tree_Target& item) {
    const std::int32_t entry = Model_Entry(family, item);
    if (entry == 0) return;
    const std::int32_t o = PRJ.Tree_Item.Ordinal(entry);
    Model_Array& models = Models_Of(family);
    // The ordinal counts from 1 and must lie within both the project's count and the array's
    // length. With nUDIE = 3 and an array of 2 records, ordinal 3 is refused and models(o) is not
    // reached.
    if (o < 1 || o > std::min(Die_Model_Commands_Count_Of(family), models.Count())) return;
    // The label is only read here, and the pane is reactivated only when the export reports
    // success, so a cancelled export leaves the pending item unchanged.
    if (Model_Export_Command(models(o), PRJ.Tree_Item.Name(entry).View(), PRJ_Type_Is_2D(PRJ.Info.Type)))
        Die_Model_Commands_Reactivate_On(item);
}
void PRJ_UDIE_Export(PRJ_Tree_Target& item) { PRJ_Model_Export(PRJ_ITEM_UDIE_MODEL, item); }
void PRJ_WPCS_Export(PRJ_Tree_Target& item) { PRJ_Model_Export(PRJ_ITEM_WPCS_MODEL, item); }
void PRJ_LDIE_Export(PRJ_Tree_Target& item) { PRJ_Model_Export(PRJ_ITEM_LDIE_MODEL, item); }

void PRJ_Show_Upper_Die_Window(PRJ_Tree_Target& item) {
    PRJ_Show_Model_Window(PRJ_ITEM_UDIE_MODEL, item.Param);
}
