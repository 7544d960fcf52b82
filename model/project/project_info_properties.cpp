#include "model/project/project_info_properties.h"

#include "model/conditions/record_units.h"
#include "model/process/stage_counts.h"
#include "model/project/project_info_commit.h"
#include "model/project/project_info_settle.h"
#include "model/records/post_record.h"
#include "model/records/project_record.h"
#include "model/records/project_record_upkeep.h"
#include "model/records/workspace_module.h"
#include "model/settings/settings_ini.h"
#include "model/stages/stage_windows.h"
#include "model/tree/material_item_commands.h"
#include "model/tree/process_tree_items.h"
#include "model/tree/project_tree_rebuild.h"
#include "model/tree/project_tree_view.h"
#include "model/tree/tree_item_delete.h"
#include "model/workspace/workspace_defaults.h"
#include "model/workspace/workspace_units.h"
#include "platform/hook_registry.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

std::function<int(PRJ_Info&)>& Project_Info_Properties_Dialog_Hook() {
    static std::function<int(PRJ_Info&)> hook;
    return hook;
}

int Items() {
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    return std::min({t.nItem, t.Kind.Count(), t.Ordinal.Count(), t.Name.Count()});
}

void Relabel_Symmetry() {
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    const PRJ_Item_Label label = PRJ_Label_Text(PRJ_Symmetry_Label_Text(PRJ_Type_Is_2D(PRJ.Info.Type)));
    const int items = Items();
    for (int i = 1; i <= items; ++i)
        if (t.Kind(i) == PRJ_ITEM_SYMMETRY) std::copy(std::begin(label.C), std::end(label.C), t.Name(i).C);
}

const Hook_Registration PRJ_Set_Info_Dialog_Hook_Registration(
    "PRJ_Set_Info_Dialog_Hook", [] { return static_cast<bool>(Project_Info_Properties_Dialog_Hook()); },
    [] { Project_Info_Properties_Dialog_Hook() = {}; });
} // namespace

void PRJ_Set_Info_Dialog_Hook(std::function<int(PRJ_Info&)> hook) {
    Project_Info_Properties_Dialog_Hook() = std::move(hook);
}

void PRJ_Process_Defaults(Process& p) {
    const double contact = PRJ_Info_Edit.Zaveduv == 1 ? 0.01 : PRJ_Info_Edit.Zaveduv == 2 ? 0.05 : 0.03;

    PRJ_Process_Default_Shared(p, PRJ.Info.Type);
    p.First_Step = std::max(p.First_Step, 1);
    p.Contact_R1 = contact;
    p.Contact_R2 = contact;
    p.Solver_Real[0] = 3.0;
    p.Solver_Real[1] = 0.05;
    p.Solver_Real[2] = 0.9;
}

void PRJ_Info_Properties(PRJ_Tree_Target& root) {
    // Cancel leaves the working information as it was before the command, too.
    const PRJ_Info before = PRJ_Info_Edit;
    PRJ_Info_Copy(PRJ.Info, PRJ_Info_Edit); // Type stays what the dialog last produced
    PRJ.Pending_Item = root.Node;
    const int answer =
        Project_Info_Properties_Dialog_Hook() ? Project_Info_Properties_Dialog_Hook()(PRJ_Info_Edit) : 0;
    PRJ_Tree_Reactivate();
    if (answer != 1) {
        PRJ_Info_Edit = before;
        return;
    }

    // What accepting the information sets: the root's label and the forming temperature that new
    // stages take. An open forming dialog keeps the temperature it shows.
    Zaveduv_New_Stage.Reset_Temperature_Value = PRJ_Info_Forming_Temperature(PRJ_Info_Edit.Zaveduv);
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    if (t.nItem >= 1 && t.Name.Count() >= 1) {
        const PRJ_Item_Label label = PRJ_Label_Text(PRJ_Info_Edit.Title.View());
        std::copy(std::begin(label.C), std::end(label.C), t.Name(1).C);
    }
    root.Param = 0;
    PRJ_Tree_Update_Item(root);
    PRJ_Tree_Select_Item(1);

    const bool changed = PRJ_Info_Kind_Changed(PRJ.Info, PRJ_Info_Edit);
    // The stages' forming conditions keep no unit of their own: they stand in the unit left here.
    const std::int32_t forming_unit = PRJ.Info.Unit;
    const std::int32_t type = PRJ_Info_Edit.Type;
    PRJ_Info_Copy(PRJ_Info_Edit, PRJ.Info);
    PRJ.Info.Type = type;
    PRJ_Info_Copy(PRJ_Info_Edit, WSP.Info);
    WSP.Info.Type = type;
    PST.Kind = type;

    if (changed) {
        // Files of another kind of analysis: the file dialogs start again from the project file.
        PRJ_Reset_Flags();
        PRJ_Forming_Fill(Zaveduv_New_Stage);
        PRJ_Process_Defaults(Process_Edit);
        PRJ_Process_Defaults(PRJ.Process);
        Settings_INI("U");
        Process_Record_Copy(Process_Edit, PRJ.Process);
    }

    // The project's records, then the workspace's with the forming defaults.
    PRJ_Convert_Units_All(PRJ_Info_Edit, forming_unit);

    MDI_Menu_States();
    Toolbar_Show_States(1004);
    Relabel_Symmetry();
    PRJ_Tree_Relabel_Symmetry();
}

void PRJ_Info_Install_Actions() {
    PRJ_Tree_Set_Item_Action(PRJ_ACTION_PROPERTIES, PRJ_ITEM_ROOT, PRJ_ITEM_ROOT, PRJ_Info_Properties);
}
