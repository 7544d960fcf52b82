#include "ui/workspace/die_type_popup.h"

#include "files/die_type_library_file.h"
#include "model/workspace/die_type_list_commands.h"
#include "model/workspace/workspace_commands.h"
#include "ui/common/popup_menu_items.h"
#include "ui/workspace/workspace_pane.h"

#include <QMenu>
#include <QWidget>

#include <string>
#include <utility>

void Localise_Menu_Popup_WSP_TypeDIES(QMenu* menu) {
    Popup_Menu_Write_Texts(menu, WSP_TypeDIES_Popup_Entries(), WSP_Condition_Popup_Text);
}

std::unique_ptr<QMenu> WSP_TypeDIES_Popup_Build(QWidget* parent) {
    return Popup_Menu_Build(WSP_TypeDIES_Popup_Entries(), parent, WSP_Condition_Popup_Text,
                            [](const WSP_Condition_Popup_Entry&) { return true; });
}

std::int32_t Show_Menu_Popup_WSP_TypeDIES(QWidget* owner, std::int32_t& row, const QPoint& global) {
    // The menu is gone before the command runs.
    const std::int32_t command = Popup_Menu_Track(WSP_TypeDIES_Popup_Build(owner), owner, global);
    if (command > 0) WSP_TypeDIES_Command(row, command);
    return command;
}

void WSP_TypeDIES_Popup_Install(std::function<void()> to_library_dialog) {
    WSP_Set_Command(WSP_Command::Popup, WSP_Row_Family::TypeDIES, [](const WSP_Command_Call& call) {
        std::int32_t row = call.Row;
        Show_Menu_Popup_WSP_TypeDIES(Workspace_Pane_View(), row, QPoint(call.X, call.Y));
    });
    WSP_Set_Command(WSP_Command::Properties, WSP_Row_Family::TypeDIES,
                    [](const WSP_Command_Call& call) { Open_Dialog_TypeDIES_WSP(call.Row); });
    WSP_Set_Command(WSP_Command::Delete, WSP_Row_Family::TypeDIES,
                    [](const WSP_Command_Call& call) { WSP_TypeDIES_Delete(call.Row); });
    WSP_Set_TypeDIES_To_Library_Dialog_Hook(std::move(to_library_dialog));
    WSP_Set_Library_TypeDIES_Writer([](const std::string& path) { Open_Library_TypeDIES(path, "W"); });
}
