// The application shell's shared interface: the routines that the frame, the menus, the commands,
// the toolbars, the start-up and the file dialogs call in one another. Each is defined in the file
// named beside its group; everything here runs on the user-interface thread.
#pragma once

#include "base/window_key.h"
#include "platform/menu.h"
#include "platform/toolbar_buttons.h"
#include "ui/common/cursors.h" // Wait_Cursor_On, Wait_Cursor_Off, Hand_Cursor_On, Hand_Cursor_Off

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Frame_Window;
class QWidget;

// A command handler's answer when it did not take the command; the frame then hands the command to
// the active document window.
constexpr std::int32_t COMMAND_NOT_HANDLED = 9999;

// ---- Frame and document windows (app/frame_window.cpp, app/document_windows.cpp) ----

// The program's one frame; nullptr before it is created and after it is destroyed.
Frame_Window* Frame();
// Puts a menu on the frame's menu bar (Menu_Frame or Menu_MDI); the menu bar is redrawn from it.
void Frame_Show_Menu(Menu_Handle menu);
// The menu the frame shows now, 0 before the first one is put on it.
Menu_Handle Frame_Shown_Menu();
// Routes a command word (identifier in the low 16 bits, notification code in the high 16 bits) as a
// menu choice does: to the handler of the menu shown and, when not handled, to the active document
// window. Runs to completion before it returns (commands may nest).
void Frame_Command(std::int32_t word);
// The same, queued: runs from the event loop after the current work.
void Frame_Post_Command(std::int32_t word);
// A close request of the frame (the title bar's close box, File Exit): runs the exit handler while a
// project is open, and destroys the frame when it lets the program end.
void Frame_Close_Request();
// Creates the document window of MDI_Table record `id` (just appended by the caller) with its title;
// false when the window could not be created (the caller removes the record).
bool Set_MDI_Title(std::int32_t id);
// The active document window, 0 when none.
Window_Key Active_Document_Window();
// Marks a document window for repainting.
void Redraw_Document(std::int32_t id);

// ---- Panes, layout and cursors (app/frame_layout.cpp, app/cursors.cpp) ----

// Pane numbers are the Window records: WINDOW_PROJECT, WINDOW_WORKSPACE, WINDOW_POSTPROCESSING,
// WINDOW_JOB (model/shell/display_state.h).
// Creates the pane when it does not exist yet (hidden); true when it exists afterwards.
bool Pane_Create(int pane);
bool Pane_Exists(int pane);
bool Pane_Visible(int pane);
void Pane_Show(int pane, bool show);
void Pane_Destroy(int pane);
// The widget that holds a pane's contents (filled by the subsystem that owns the pane), nullptr when
// the pane does not exist.
QWidget* Pane_Contents(int pane);
// The relayout sequence after a pane was created, shown, hidden or resized.
void Relayout_Frame();
// Destroys the shortcut toolbar (closing the project or the program); the next project makes it
// afresh, every button back at its first picture and state. Its place stays in the settings.
void Toolbar_Show_Close();
// Keeps a rectangle (left, top, right, bottom) on the screen.
void Clamp_Rect_To_Screen(std::int32_t rect[4]);

// ---- Menus (app/frame_menu.cpp, app/mdi_menu.cpp, app/menu_states.cpp, app/view_commands.cpp) ----

extern Menu_Handle Menu_Frame; // the frame's menu while no project is open
extern Menu_Handle Menu_MDI;   // the document menu while a project is open
// Builds both menus from their templates (English placeholders); Menus_Destroy releases them.
void Menus_Create();
void Menus_Destroy();
void Menu_Frame_Command(std::int32_t word, std::int32_t& result);
void Localise_Frame_Menu();
void MDI_Menu_Refresh();
void MDI_Menu_States();
void View_Menu_Marks(std::int32_t id);
void Tool_Window_Marks();
// Sets or clears the check mark of a command of the document menu.
void Menu_Check_Item(std::int32_t command, bool checked);
void Close_Modeless_Dialogs();
void Close_Active_Document();
void Close_All_Documents();
void View_Display_Mode_Command(std::int32_t id, std::int32_t mode);
void View_Label_Command(std::int32_t id, std::int32_t label);
void View_Axis_Command(std::int32_t id, std::int32_t axis);
// The View menu of Menu_MDI as a context menu at a screen position; the choice goes to
// Mdi_Menu_Command for document `id`.
void Document_Context_Menu(std::int32_t id, int x, int y);
// File toolbar states after a project was created or opened: New, Open, Import greyed; Close, Save,
// Export enabled.
void File_Toolbar_Project_States();

// ---- Document-menu commands (app/mdi_menu_command.cpp, app/save_project.cpp, app/tool_commands.cpp,
// app/project_info_open.cpp, app/command_line_files.cpp) ----

void Mdi_Menu_Command(std::int32_t id, std::int32_t word, std::int32_t& result);
// The document id of the active document window, 0 when none.
std::int32_t Get_Active_MDI_ID();
// Saves the project's file family. Mode 0 asks first (Yes, No, Cancel); mode 1 saves. Negative
// when the user cancelled or the save failed, 0 when nothing was saved by choice, 1 when saved.
std::int32_t Save_Project(std::int32_t mode);
void Close_Project();
void Save_Project_As();
void Toggle_Tool_Window(std::int32_t which);
void Insert_Menu_Command(std::int32_t word);
void Tool_Menu_Command(std::int32_t word);
void Help_Menu_Command(std::int32_t word);
// The project-information step: mode 1 after New (the dialog), 0 after an Open, -1 for a model named
// on the command line or dropped on the frame (no dialog). False when the dialog was cancelled: then
// no project was made and the frame is as it was.
bool Open_Dialog_PRJ_INFO(std::int32_t mode);
// Opens every file named in `text` (command line: paths in double quotes) or dropped on the frame.
void Open_Command_Line_Files(std::string_view text, std::string_view source);
void Open_Dropped_Files(const std::vector<std::string>& paths, std::string_view source);

// ---- Toolbars, message loop, camera (app/toolbars.cpp, app/file_toolbar.cpp, app/message_loop.cpp,
// app/view_camera_dialog.cpp) ----

extern Toolbar_Handle Toolbar_File;    // New 1, Open 2, Close 3, Save 4, Import 5, Export 6
extern Toolbar_Handle Toolbar_Display; // the display toolbar of the top row
extern Toolbar_Handle Toolbar_Panel;   // the panel toolbar down the left edge
// Creates the toolbars on the frame (the file toolbar shown, the others hidden until a project).
void Toolbars_Create(Frame_Window& frame);
void Toolbars_Show_Project(bool show);
// Installs the key routing and the idle work on the application; Message_Loop_Stop removes them.
void Message_Loop_Start();
void Message_Loop_Stop();

// ---- Start-up, exit and About (app/program.cpp, app/exit_handler.cpp, app/about_box.cpp) ----

// The exit handler of a close request while a project is open: negative when the program must go on.
std::int32_t Exit_Handler();
void About_Box();

// ---- File dialogs (app/file_dialogs.cpp, app/open_dialogs.cpp, app/export_dialog.cpp) ----

void Open_File_Dialog();
// Opens one file by its extension (project, result, model); sets File_Names.File_Kind to 0 when
// nothing was opened.
void Open_File_By_Extension(const std::string& path);
// The "File >> Save as" dialog; true when a name was chosen (stored in the save table).
bool Dialog_File_Save_As();
void Show_Dialog_File_Export(std::string_view format);
