#include "ui/workspace/material_list_popup.h"

#include "files/material_library_file.h"
#include "model/workspace/material_list_commands.h"
#include "model/workspace/workspace_commands.h"
#include "ui/common/popup_menu_items.h"
#include "ui/workspace/die_heat_list_popup.h"
#include "ui/workspace/workspace_pane.h"

#include <QMenu>
#include <QWidget>

#include <string>
#include <utility>

void Menu_Popup_WSP_Material_Texts(QMenu* menu) {
    Popup_Menu_Write_Texts(menu, WSP_Material_Popup_Entries(), WSP_Material_Popup_Text);
}

std::unique_ptr<QMenu> WSP_Material_Popup_Build(QWidget* parent) {
    return Popup_Menu_Build(WSP_Material_Popup_Entries(), parent, WSP_Material_Popup_Text,
                            WSP_Material_Popup_Enabled);
}

std::int32_t Show_Menu_Popup_WSP_Material(QWidget* owner, std::int32_t& row, const QPoint& global) {
    // The menu is gone before the command runs.
    const std::int32_t command = Popup_Menu_Track(WSP_Material_Popup_Build(owner), owner, global);
    if (command != 0) WSP_Material_Copy_Delete(row, command);
    return command;
}

void WSP_Material_Popups_Install(std::function<void()> to_library_dialog) {
    WSP_Set_Command(WSP_Command::Popup, WSP_Row_Family::Material, [](const WSP_Command_Call& call) {
        std::int32_t row = call.Row;
        Show_Menu_Popup_WSP_Material(Workspace_Pane_View(), row, QPoint(call.X, call.Y));
    });
    WSP_Set_Command(WSP_Command::Properties, WSP_Row_Family::Material,
                    [](const WSP_Command_Call& call) { WSP_Material_Properties(call.Row); });
    WSP_Set_Command(WSP_Command::Delete, WSP_Row_Family::Material,
                    [](const WSP_Command_Call& call) { WSP_Material_Delete(call.Row); });
    WSP_Set_Material_To_Library_Dialog_Hook(to_library_dialog);
    WSP_Set_Library_Material_Writer([](const std::string& path) { Open_Library_Material(path, "W"); });
    WSP_HeatDIES_Popup_Install(std::move(to_library_dialog));
}
