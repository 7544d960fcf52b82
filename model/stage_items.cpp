#include "model/stage_items.h"

#include "model/process_tree.h"
#include "model/process_tree_items.h"
#include "model/project_record.h"
#include "model/project_tree_view.h"
#include "model/shell_settings.h"
#include "model/stage_counts.h"
#include "model/tree_commands.h"

#include <string>

namespace {

PRJ_Item_Label Number_Label(std::string_view word, std::int32_t n, bool number_first) {
    const std::string number = PRJ_Number_Text(n);
    return PRJ_Label_Text(number_first ? number + std::string(word) : std::string(word) + number);
}

PRJ_Item_Label Stage_Label(std::int32_t n) {
    const std::string_view word = PRJ_Language_Word("Stage", "工步", "工步", "ステージ", "단");
    return Number_Label(word, n, Language_Index >= 2 && Language_Index <= 5);
}

PRJ_Item_Label Symmetry_Label() {
    std::string_view word;
    std::int32_t n = 0;
    if (PRJ_Type_Is_2D(PRJ.Info.Type)) {
        word = PRJ_Language_Word("Symm_Axis (", "对称轴 (", "對稱軸 (", "対称軸 (", "대칭축 (");
        n = PRJ.Info.Simulation == 2 ? 0 : 1;
    } else {
        word = PRJ_Language_Word("Symm_Plane (", "对称面 (", "對稱面 (", "対称面 (", "대칭면 (");
        n = PRJ.nSYMM;
    }
    return PRJ_Label_Text(std::string(word) + PRJ_Number_Text(n) + ")");
}

// Appends a child of the new stage, collapsed.
void Append_Child(const PRJ_Item_Label& label, std::int32_t kind, std::int32_t ordinal, std::int32_t parent) {
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    const std::int32_t id = PRJ_Append_Item(t, label, kind, ordinal, parent);
    t.Expanded(id + 1) = 0;
}

std::int32_t Next_Ordinal(std::int32_t first_kind, std::int32_t last_kind) {
    return 1 + PRJ_Count_Items(PRJ.Tree_Item, first_kind, last_kind);
}

} // namespace

void PRJ_Tree_Insert_Stage(PRJ_Tree_Target& parent) {
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    const std::int32_t ordinal = Next_Ordinal(PRJ_ITEM_STAGE, PRJ_ITEM_STAGE);
    const std::int32_t stage =
        PRJ_Append_Item(t, Stage_Label(ordinal), PRJ_ITEM_STAGE, ordinal, parent.Param);

    Append_Child(PRJ_Label_Text(PRJ_Language_Word("Workpiece", "工件", "工件", "素材", "소재")),
                 PRJ_ITEM_WORKPIECE, Next_Ordinal(PRJ_ITEM_WORKPIECE, PRJ_ITEM_WORKPIECE + 1), stage);
    Append_Child(PRJ_Label_Text(PRJ_Language_Word("Upper Die", "上模", "上模", "上型", "상부금형")),
                 PRJ_ITEM_UPPER_DIE, Next_Ordinal(PRJ_ITEM_UPPER_DIE, PRJ_ITEM_UPPER_DIE + 1), stage);
    Append_Child(PRJ_Label_Text(PRJ_Language_Word("Lower Die", "下模", "下模", "下型", "하부금형")),
                 PRJ_ITEM_LOWER_DIE, Next_Ordinal(PRJ_ITEM_LOWER_DIE, PRJ_ITEM_LOWER_DIE + 1), stage);
    Append_Child(Symmetry_Label(), PRJ_ITEM_SYMMETRY, 0, stage);
    const std::int32_t forming = Next_Ordinal(PRJ_ITEM_FORMING, PRJ_ITEM_FORMING);
    Append_Child(Number_Label(PRJ_Language_Word("Zaveduv", "成型条件", "成型條件", "成形条件", "성형조건"),
                              forming, false),
                 PRJ_ITEM_FORMING, forming, stage);

    PRJ_Resize_Forming(PRJ.Zaveduv, PRJ.nForming + 1);
    PRJ_Resize_Local_Remesh(PRJ.Local_Remesh, PRJ.nLocal_Remesh + 1);
    PRJ.Zaveduv(PRJ.nForming).Reset_Temperature_Value = Zaveduv_Edit.Reset_Temperature_Value;

    PRJ_Tree_Save_Expanded(parent.Param);
    PRJ_Tree_Rebuild();
    PRE_Extract_List_Update();
    PRJ_Tree_Select_Kind(PRJ_ITEM_STAGE, PRJ_Count_Items(t, PRJ_ITEM_STAGE, PRJ_ITEM_STAGE));

    if (PRJ.nWPCS >= 1) PRJ_Stage_Counts_Default();
}

void PRJ_Tree_Insert_Process(PRJ_Tree_Target& parent) {
    std::int32_t own = 0;
    PRJ_Tree_Add_Process(parent.Param, own);
}
