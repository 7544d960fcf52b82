/*
 * Takes an open project down in a fixed order, where the die mesh guard and the save question can
 * still stop the exit and every later step runs unconditionally to the end.
 */
#include "app/exit_handler.h"

#include "app/save_project.h"
#include "app/shell.h"
#include "app/startup.h"
#include "app/toolbars.h"
#include "base/message_box.h"
#include "mesh/analysis_records.h"
#include "model/module_init.h"
#include "model/records/post_record.h"
#include "model/settings/settings_ini.h"
#include "model/settings/settings_registry.h"
#include "model/shell/display_state.h"
#include "platform/hooks.h"

namespace {

// Not a plain query: a refusal overwrites the shared MsgBox text and style and shows the box.
bool Refused_While_Die_Mesh_Runs() {
    if (DIE2.Mesh_Running != 1) return false;
    MsgBox_Set_Text(MsgBox.Text, DIE_MESH_RUNNING_TEXT);
    MsgBox.Style = static_cast<int>(MB_OK | MB_ICONINFORMATION);
    Show_Message_Box(MsgBox);
    return true;
}

} // namespace

void Die_Mesh_Running_Check(std::int32_t& status) { status = Refused_While_Die_Mesh_Runs() ? -1 : 1; }

std::int32_t Exit_Handler() {
    if (Refused_While_Die_Mesh_Runs()) return EXIT_REFUSED;
    const std::int32_t status = Save_Project(0);
    // Returns before anything is closed, so a negative answer leaves windows and panes standing; 0
    // and 1 both carry on.
    if (status < 0) return status;

    Close_Modeless_Dialogs();
    Toolbar_Dialogs_Close(); // the camera dialog and the export picker
    Toolbar_Show_Close();
    Close_All_Documents();
    if (Pane_Exists(WINDOW_PROJECT)) Pane_Destroy(WINDOW_PROJECT);
    if (Pane_Exists(WINDOW_WORKSPACE)) Pane_Destroy(WINDOW_WORKSPACE);
    if (Pane_Exists(WINDOW_POSTPROCESSING)) {
        // PST is reset only when this pane exists, and before it is destroyed.
        PST_Reset(PST);
        Pane_Destroy(WINDOW_POSTPROCESSING);
    }
    if (Pane_Exists(WINDOW_JOB)) Pane_Destroy(WINDOW_JOB);
    Toolbars_Show_Project(false);

    // Written ahead of Init_Modules, so the settings are taken from the state before that call.
    Settings_Registry("W");
    Settings_INI("W");
    Init_Modules(1);
    Frame_Caption_Set(Program_Caption);
    return status;
}
