// Temporary definitions of the shell's shared routines, each removed by its owner when the real one
// is written (owner tags: FRAME, MENUS, COMMANDS, TOOLBARS, STARTUP, DIALOGS).
#include "app/shell.h"

// FRAME
Frame_Window* Frame() { return nullptr; }
// FRAME
void Frame_Show_Menu(Menu_Handle) {}
// FRAME
Menu_Handle Frame_Shown_Menu() { return 0; }
// FRAME
void Frame_Command(std::int32_t) {}
// FRAME
void Frame_Post_Command(std::int32_t) {}
// FRAME
void Frame_Close_Request() {}
// FRAME
bool Set_MDI_Title(std::int32_t) { return false; }
// FRAME
Window_Key Active_Document_Window() { return 0; }
// FRAME
void Redraw_Document(std::int32_t) {}
// FRAME
bool Pane_Create(int) { return false; }
// FRAME
bool Pane_Exists(int) { return false; }
// FRAME
bool Pane_Visible(int) { return false; }
// FRAME
void Pane_Show(int, bool) {}
// FRAME
void Pane_Destroy(int) {}
// FRAME
QWidget* Pane_Contents(int) { return nullptr; }
// FRAME
void Relayout_Frame() {}
// FRAME
void Place_Toolbar_Show(std::int32_t) {}
// FRAME
void Clamp_Rect_To_Screen(std::int32_t*) {}
// FRAME
void Wait_Cursor_On() {}
// FRAME
void Wait_Cursor_Off() {}
// FRAME
void Hand_Cursor_On() {}
// FRAME
void Hand_Cursor_Off() {}

// MENUS
Menu_Handle Menu_Frame = 0;
// MENUS
Menu_Handle Menu_MDI = 0;
// MENUS
void Menus_Create() {}
// MENUS
void Menus_Destroy() {}
// MENUS
void Menu_Frame_Command(std::int32_t, std::int32_t& result) { result = COMMAND_NOT_HANDLED; }
// MENUS
void Localise_Frame_Menu() {}
// MENUS
void MDI_Menu_Refresh() {}
// MENUS
void MDI_Menu_States() {}
// MENUS
void View_Menu_Marks(std::int32_t) {}
// MENUS
void Tool_Window_Marks() {}
// MENUS
void Menu_Check_Item(std::int32_t, bool) {}
// MENUS
void Close_Modeless_Dialogs() {}
// MENUS
void Close_Active_Document() {}
// MENUS
void Close_All_Documents() {}
// MENUS
void View_Display_Mode_Command(std::int32_t, std::int32_t) {}
// MENUS
void View_Label_Command(std::int32_t, std::int32_t) {}
// MENUS
void View_Axis_Command(std::int32_t, std::int32_t) {}
// MENUS
void Document_Context_Menu(std::int32_t, int, int) {}
// MENUS
void File_Toolbar_Project_States() {}

// COMMANDS
void Mdi_Menu_Command(std::int32_t, std::int32_t, std::int32_t& result) { result = COMMAND_NOT_HANDLED; }
// COMMANDS
std::int32_t Get_Active_MDI_ID() { return 0; }
// COMMANDS
std::int32_t Save_Project(std::int32_t) { return -1; }
// COMMANDS
void Close_Project() {}
// COMMANDS
void Save_Project_As() {}
// COMMANDS
void Toggle_Tool_Window(std::int32_t) {}
// COMMANDS
void Insert_Menu_Command(std::int32_t) {}
// COMMANDS
void Tool_Menu_Command(std::int32_t) {}
// COMMANDS
void Help_Menu_Command(std::int32_t) {}
// COMMANDS
void Open_Dialog_PRJ_INFO(std::int32_t) {}
// COMMANDS
void Open_Command_Line_Files(std::string_view, std::string_view) {}
// COMMANDS
void Open_Dropped_Files(const std::vector<std::string>&, std::string_view) {}

// TOOLBARS
Toolbar_Handle Toolbar_File = 0;
// TOOLBARS
Toolbar_Handle Toolbar_Display = 0;
// TOOLBARS
Toolbar_Handle Toolbar_Panel = 0;
// TOOLBARS
void Toolbars_Create(Frame_Window&) {}
// TOOLBARS
void Toolbars_Show_Project(bool) {}
// TOOLBARS
void Message_Loop_Start() {}
// TOOLBARS
void Message_Loop_Stop() {}

// STARTUP
std::int32_t Exit_Handler() { return -1; }
// STARTUP
void About_Box() {}

// DIALOGS
void Open_File_Dialog() {}
// DIALOGS
void Open_File_By_Extension(const std::string&) {}
// DIALOGS
bool Dialog_File_Save_As() { return false; }
// DIALOGS
void Show_Dialog_File_Export(std::string_view) {}
