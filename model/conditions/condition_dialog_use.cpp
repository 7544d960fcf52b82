#include "model/conditions/condition_dialog_use.h"

#include "base/message_box.h"
#include "model/conditions/condition_messages.h"
#include "model/records/project_record.h"
#include "model/records/project_tree_sinks.h"
#include "model/records/workspace_module.h"
#include "model/records/workspace_rows.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"

#include <string>

std::int32_t Condition_Dialog_Unit(Condition_Dialog_Use use) {
    return use == Condition_Dialog_Use::Project ? PRJ.Info.Unit : WSP.Info.Unit;
}

void Condition_Dialog_Closed(Condition_Dialog_Use use) {
    if (use == Condition_Dialog_Use::Project)
        PRJ_Tree_Reactivate();
    else
        WSP_List_Reselect();
}

void Condition_Refuse(std::string_view text) {
    MsgBox_Set_Text(MsgBox.Text, Condition_Message(text, Language_Index));
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONERROR | MB_OK);
    Show_Message_Box(MsgBox);
}

bool Condition_Ask(std::string_view doubt) {
    MsgBox_Set_Text(MsgBox.Text,
                    Condition_Message(doubt, Language_Index) + "\r\r" +
                        Condition_Message("If you want to continue, press [YES].", Language_Index));
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONQUESTION | MB_YESNOCANCEL);
    return Show_Message_Box(MsgBox) == IDYES;
}
