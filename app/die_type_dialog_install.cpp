#include "app/die_type_dialog_install.h"

#include "app/frame_window.h"
#include "app/shell.h"
#include "model/condition_item_commands.h"
#include "model/die_type_list_commands.h"
#include "model/library_browser.h"
#include "model/record_openers.h"
#include "ui/die_type_dialog.h"
#include "ui/die_type_library_dialog.h"

namespace {

int Workspace_TypeDIES(TypeDIES& work) {
    return TypeDIES_Dialog_Run(work, Condition_Dialog_Use::Workspace, Frame());
}

} // namespace

void TypeDIES_Dialogs_Install() {
    // The project's die-type commands pass their record through LIB.TypeDIES, from which they also
    // compose the item's label after OK.
    Set_TypeDIES_Dialog_Hook(
        [] { return TypeDIES_Dialog_Run(LIB.TypeDIES, Condition_Dialog_Use::Project, Frame()); });
    Set_WSP_TypeDIES_Dialog_Hook(Workspace_TypeDIES);
    WSP_Set_New_TypeDIES_Dialog(Workspace_TypeDIES);
    WSP_Set_New_TypeDIES_Library_Dialog(
        [](TypeDIES& work) { return TypeDIES_Library_Dialog_Run(work, Frame()); });
}
