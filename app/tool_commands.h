// The Tool Windows, Insert, Tools and Help commands of the document menu (Toggle_Tool_Window,
// Insert_Menu_Command, Tool_Menu_Command and Help_Menu_Command of app/shell.h).
//
// Insert, Workpiece / Upper Die / Lower Die / Symmetry Plane (2410, 2420, 2430, 2440) run the stage's
// insert command (model/tree/stage_commands.h) on the stage that Find_Selected_Stage finds for the project
// pane's selection; nothing happens when there is none. After a symmetry item was appended, the
// project window that shows it (if any) is brought forward. Insert, Model / Material / Press /
// Friction / Heat / DieType (2451 to 2520) run the workspace's insert commands
// (model/workspace/workspace_add_menu.h), as the workspace list's popup and the shortcut toolbar do.
//
// Commands that reach a part of the program this build does not have yet say so in a message box
// (Command_Not_Available) and change nothing.
#pragma once

#include "base/window_key.h"

#include <cstdint>
#include <functional>
#include <string_view>

class QWidget;

// Brings an open modeless tool dialog back onto the screen, on top; nothing for none.
void Raise_Tool_Widget(QWidget* dialog);

// Tells the user that a command is not available in this build: "<command> is not available in this
// version of the program." in an information box under the program caption.
void Command_Not_Available(std::string_view command);

// Creates the forming-condition dialog (ui/process/forming_dialog.h) on the working record beside the frame,
// registers it among the modeless tool dialogs (Enter and Esc as OK and Cancel, closed by
// Close_Modeless_Dialogs) and shows it; returns its window.
Window_Key Open_Forming_Window();

// Chooses one library file of the kind File_Names.File_Kind names, starting in the folder of the
// kind's entry of the library table; the choice lands in that entry, File_Kind is 0 when nothing was
// chosen.
void Library_File_Dialog();

// Tool Windows (Toggle_Tool_Window of app/shell.h, which the core forwards here once the sinks are
// installed): which 1 project pane, 2 workspace pane, 3 post-processing pane, 4 job pane, -4 the job
// pane shown and never hidden. A pane that does not exist is created and shown; otherwise it is
// hidden or shown; the item's check mark follows and the frame is laid out again.
void Toggle_Tool_Window_Command(std::int32_t which);

// Pane of a Tool Windows choice (1 project, 2 workspace, 3 post-processing, 4 and -4 job) and the
// command of its menu item (2401 to 2404); -1 and 0 for any other value.
int Tool_Window_Pane(std::int32_t which);
std::int32_t Tool_Window_Item(std::int32_t which);
