// The workspace's insert commands: a model from files, an automatic shape, and a new material, press,
// friction, workpiece heat, die heat or die type by hand or from the library
// (model/workspace/record_openers.h). The popup of the workspace list without a selection, the Insert menu
// and the shortcut toolbar all run them through WSP_Insert_Command:
//
//   2451 model from file       2452 automatic shape
//   2461 / 2462 material       2471 / 2472 press         2481 / 2482 friction
//   2491 / 2492 workpiece heat 2493 / 2494 die heat      2510 / 2520 die type
//
// (the first of each pair by hand, the second from the library). Any other identifier does nothing.
//
// This file holds the popup as a table of entries, widget-free: six submenus (Model, Material, Press,
// Friction, Heat, DieType), the Heat one with two nested submenus (Workpiece, Die), each entry with
// its texts in five languages. ui/workspace/workspace_add_menu.h shows it as a Qt menu.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

enum WSP_Insert_Command_Id : std::int32_t {
    WSP_INSERT_MODEL_FILE = 2451,
    WSP_INSERT_AUTO_SHAPE = 2452,
    WSP_INSERT_MATERIAL = 2461,
    WSP_INSERT_MATERIAL_LIBRARY = 2462,
    WSP_INSERT_PRESS = 2471,
    WSP_INSERT_PRESS_LIBRARY = 2472,
    WSP_INSERT_FRICTION = 2481,
    WSP_INSERT_FRICTION_LIBRARY = 2482,
    WSP_INSERT_HEATWPCS = 2491,
    WSP_INSERT_HEATWPCS_LIBRARY = 2492,
    WSP_INSERT_HEATDIES = 2493,
    WSP_INSERT_HEATDIES_LIBRARY = 2494,
    WSP_INSERT_TYPEDIES = 2510,
    WSP_INSERT_TYPEDIES_LIBRARY = 2520,
};

// One entry of the popup: its position in its menu, its command (0 for a submenu), the text the menu
// starts with, its texts in English, simplified Chinese, traditional Chinese, Japanese and Korean, and
// the entries of its submenu.
struct WSP_Insert_Popup_Entry {
    int Position;
    std::int32_t Command;
    std::string_view Start_Text;
    std::array<std::string_view, 5> Text;
    std::span<const WSP_Insert_Popup_Entry> Items;
};

// The six submenus of the popup, in order.
std::span<const WSP_Insert_Popup_Entry> WSP_Insert_Popup_Entries();
// The popup's own caption, above the submenus: "WSP -> Insert".
inline constexpr std::string_view WSP_INSERT_POPUP_CAPTION = "WSP -> Insert";
// Position of the Heat submenu.
inline constexpr int WSP_INSERT_POPUP_HEAT = 4;

// An entry's text in the current Language_Index: 0, 2, 3, 4 and 5 take the entry's text of that
// language; every other index keeps the start text.
std::string_view WSP_Insert_Popup_Text(const WSP_Insert_Popup_Entry& entry);
// Whether the Heat submenu is enabled: not while the workspace's project is a flow analysis
// (Problem below 2); the other submenus always are.
bool WSP_Insert_Popup_Heat_Enabled();

// Runs an insert command (see above); the shortcut toolbar's window is disabled while it runs and
// enabled again however it ends.
void WSP_Insert_Command(std::int32_t& command);

// A model from files: the insert-model dialog opens on the DXF files for a 2-D project, else on the
// STL files (File_Names.File_Kind 2 or 1); every chosen file is imported. Afterwards exactly the rows
// the imports added are selected; a cancelled dialog leaves the selection as it was.
void WSP_Insert_Model_From_File();

// An automatic shape: sets AutoShape.Dimension (2 for a 2-D project, with both sweeps 0, else 3) and
// Mode 0, closes the modeless tool dialogs, runs the shape dialog and, when it was accepted, appends
// the generated model with its row and window (model/workspace/auto_shape_models.h: shapes 1 to 3
// AutoShape_Add_WSP, 4 AutoShape_Add_WSP_1, 5 AutoShape_Add_WSP_2; another shape nothing). The last row
// of the list then ends as the only selected row. Cancel changes nothing.
void WSP_AutoShape_Open();

// What the program installs. insert_model_dialog: the insert-model dialog (app), which reads and
// resets File_Names.File_Kind. close_modeless: closes the modeless tool dialogs. toolbar_enable:
// enables or disables the shortcut toolbar's window. Without the insert-model dialog the command
// tells the user it is not available.
void WSP_Set_Insert_Hooks(std::function<void()> insert_model_dialog, std::function<void()> close_modeless,
                          std::function<void(bool enabled)> toolbar_enable);
// The automatic-shape dialog: runs modally on AutoShape and answers nonzero for OK. Without it the
// command tells the user it is not available.
struct WSP_AutoShape_Hooks {
    std::function<int()> Dialog;
};
void WSP_Set_AutoShape_Hooks(WSP_AutoShape_Hooks hooks);
