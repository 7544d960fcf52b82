/*
 * Gives four press hooks functions that hand the caller's record to a modal dialog and return its
 * answer; the frame is looked up at each call, not when the hooks are installed.
 */
#include "app/press_dialog_install.h"

#include "app/frame_window.h"
#include "app/shell.h"
#include "model/die_press_commands.h"
#include "model/press_list_commands.h"
#include "model/record_openers.h"
#include "ui/press_dialog.h"
#include "ui/press_library_dialog.h"

void Press_Dialogs_Install() {
    Set_Press_Type_Page_PRJ_Hook(
        [](Press& work) { return Press_Dialog_Run(work, Press_Project_Context(), Frame()); });
    // Shared by the workspace's Properties and its new press, so both edit with the same context.
    const auto workspace = [](Press& work) {
        return Press_Dialog_Run(work, Press_Workspace_Context(), Frame());
    };
    Set_Press_Type_Page_WSP_Hook(workspace);
    WSP_Set_New_Press_Dialog(workspace);
    WSP_Set_New_Press_Library_Dialog([](Press& work) { return Press_Library_Dialog_Run(work, Frame()); });
}
