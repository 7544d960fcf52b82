/*
 * Gives the model the functions that run the friction and heat dialogs, so that its commands reach
 * the user interface only through hooks. Project and workspace hooks run the same dialogs and
 * differ in the Condition_Dialog_Use they pass; the library hooks run a browser instead. Frame()
 * is called when a hook runs, not at installation, so a dialog gets the frame of that moment.
 */
#include "app/condition_dialogs_install.h"

#include "app/frame_window.h"
#include "app/shell.h"
#include "model/condition_item_commands.h"
#include "model/die_heat_list_commands.h"
#include "model/project_heat_commands.h"
#include "model/record_openers.h"
#include "model/working_records.h"
#include "model/workspace_condition_commands.h"
#include "ui/condition_library_dialogs.h"
#include "ui/friction_dialog.h"
#include "ui/heat_dies_dialog.h"
#include "ui/heat_wpcs_dialog.h"

namespace {

constexpr Condition_Dialog_Use PROJECT = Condition_Dialog_Use::Project;
constexpr Condition_Dialog_Use WORKSPACE = Condition_Dialog_Use::Workspace;

// These three are named functions because each is installed twice, for an existing workspace
// record and for a new one.
int Workspace_Friction(Friction& work) { return Friction_Dialog_Run(work, WORKSPACE, Frame()); }
int Workspace_HeatWPCS(HeatWPCS& work) { return HeatWPCS_Dialog_Run(work, WORKSPACE, Frame()); }
int Workspace_HeatDIES(HeatDIES& work) { return HeatDIES_Dialog_Run(work, WORKSPACE, Frame()); }

} // namespace

void Condition_Dialogs_Install() {
    // This hook takes no record, so it names PRJ_Friction_Work itself; the other hooks work on the
    // record they are handed.
    Set_Friction_Dialog_Hook([] { return Friction_Dialog_Run(PRJ_Friction_Work, PROJECT, Frame()); });
    PRJ_Set_HeatWPCS_Dialog_Hook([](HeatWPCS& work) { return HeatWPCS_Dialog_Run(work, PROJECT, Frame()); });
    Set_WSP_Friction_Dialog_Hook(Workspace_Friction);
    Set_WSP_HeatWPCS_Dialog_Hook(Workspace_HeatWPCS);
    Set_WSP_HeatDIES_Dialog_Hook(Workspace_HeatDIES);
    WSP_Set_New_Friction_Dialog(Workspace_Friction);
    WSP_Set_New_HeatWPCS_Dialog(Workspace_HeatWPCS);
    WSP_Set_New_HeatDIES_Dialog(Workspace_HeatDIES);
    WSP_Set_New_Friction_Library_Dialog(
        [](Friction& work) { return Friction_Library_Dialog_Run(work, Frame()); });
    WSP_Set_New_HeatWPCS_Library_Dialog(
        [](HeatWPCS& work) { return HeatWPCS_Library_Dialog_Run(work, Frame()); });
    WSP_Set_New_HeatDIES_Library_Dialog(
        [](HeatDIES& work) { return HeatDIES_Library_Dialog_Run(work, Frame()); });
}
