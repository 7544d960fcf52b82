/*
 * Builds a forming stage as one stage item with five children, then grows the forming and
 * local-remeshing records to match. Each ordinal is counted from the table before its item is
 * appended, and the children hang on the id returned for the stage item. Only when items and
 * records are complete is the expanded state handed over, the tree rebuilt and the new stage
 * selected.
 */
#include "model/tree/stage_items.h"

#include "model/process/stage_counts.h"
#include "model/records/project_record.h"
#include "model/shell/shell_settings.h"
#include "model/tree/process_tree.h"
#include "model/tree/process_tree_items.h"
#include "model/tree/project_tree_view.h"
#include "model/tree/tree_commands.h"

#include <string>

namespace {

// Appends a child of the new stage, collapsed.
void Append_Child(const PRJ_Item_Label& label, std::int32_t kind, std::int32_t ordinal, std::int32_t parent) {
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    const std::int32_t id = PRJ_Append_Item(t, label, kind, ordinal, parent);
    // Item ids are 0-based and the table's columns 1-based: the item with id 7 keeps its flag in
    // row 8.
    t.Expanded(id + 1) = 0;
}

// Must be called before the append, or the new item would count itself. With two items of the
// family in the table the result is 3.
std::int32_t Next_Ordinal(std::int32_t first_kind, std::int32_t last_kind) {
    return 1 + PRJ_Count_Items(PRJ.Tree_Item, first_kind, last_kind);
}

} // namespace

void PRJ_Tree_Insert_Stage(PRJ_Tree_Target& parent) {
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    const std::int32_t ordinal = Next_Ordinal(PRJ_ITEM_STAGE, PRJ_ITEM_STAGE);
    const std::int32_t stage = PRJ_Append_Item(t, PRJ_Label_Text(PRJ_Stage_Label_Text(ordinal)),
                                               PRJ_ITEM_STAGE, ordinal, parent.Param);

    // A group family spans two adjacent kinds that share one numbering, so both are counted.
    Append_Child(PRJ_Label_Text(PRJ_Language_Word("Workpiece", "工件", "工件", "素材", "소재")),
                 PRJ_ITEM_WORKPIECE, Next_Ordinal(PRJ_ITEM_WORKPIECE, PRJ_ITEM_WORKPIECE + 1), stage);
    Append_Child(PRJ_Label_Text(PRJ_Language_Word("Upper Die", "上模", "上模", "上型", "상부금형")),
                 PRJ_ITEM_UPPER_DIE, Next_Ordinal(PRJ_ITEM_UPPER_DIE, PRJ_ITEM_UPPER_DIE + 1), stage);
    Append_Child(PRJ_Label_Text(PRJ_Language_Word("Lower Die", "下模", "下模", "下型", "하부금형")),
                 PRJ_ITEM_LOWER_DIE, Next_Ordinal(PRJ_ITEM_LOWER_DIE, PRJ_ITEM_LOWER_DIE + 1), stage);
    // The ordinal is a plain 0, not a running number, so the item's stage can be found only
    // through its parent.
    Append_Child(PRJ_Label_Text(PRJ_Symmetry_Label_Text(PRJ_Type_Is_2D(PRJ.Info.Type))), PRJ_ITEM_SYMMETRY, 0,
                 stage);
    const std::int32_t forming = Next_Ordinal(PRJ_ITEM_FORMING, PRJ_ITEM_FORMING);
    Append_Child(PRJ_Label_Text(PRJ_Forming_Label_Text(forming)), PRJ_ITEM_FORMING, forming, stage);

    PRJ_Resize_Forming(PRJ.Zaveduv, PRJ.nForming + 1);
    PRJ_Resize_Local_Remesh(PRJ.Local_Remesh, PRJ.nLocal_Remesh + 1);
    // Written after the resize, when PRJ.nForming already indexes the appended record.
    PRJ.Zaveduv(PRJ.nForming).Reset_Temperature_Value = Zaveduv_New_Stage.Reset_Temperature_Value;

    PRJ_Tree_Save_Expanded(parent.Param);
    PRJ_Tree_Rebuild();
    PRE_Extract_List_Update();
    // The stage's ordinal was 1 + the count before the append, so the count now equals it and
    // selects the new stage.
    PRJ_Tree_Select_Kind(PRJ_ITEM_STAGE, PRJ_Count_Items(t, PRJ_ITEM_STAGE, PRJ_ITEM_STAGE));

    if (PRJ.nWPCS >= 1) PRJ_Stage_Counts_Default();
}

void PRJ_Tree_Insert_Process(PRJ_Tree_Target& parent) {
    std::int32_t own = 0;
    PRJ_Tree_Add_Process(parent.Param, own);
}
