// Small routines that many commands share: closing every modeless dialog before the project changes,
// closing document windows one by one or all together, the View menu's marks of a document window
// that becomes active, the Tool Windows marks from the panes, and the Insert, Heat item by the
// project's problem type. The routines shared with the other groups are declared in app/shell.h.
#pragma once

#include "base/window_key.h"
#include "platform/menu.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

// Open flag and window of the two post-processing dialogs that take no keys from the message loop
// (section cut and deformation scale); the other modeless dialogs have their slot in
// Modeless_Dialogs (app/message_loop.h), the simulation-data check its open flag in CHK.
struct Modeless_Dialog_State {
    std::int32_t Open = 0; // 1 while the dialog is open
    QPointer<QWidget> Window;
};
extern Modeless_Dialog_State Dialog_PST_Cut_State;
extern Modeless_Dialog_State Dialog_PST_Scale_State;

// One dialog of the closing pass.
struct Modeless_Dialog_Entry {
    const char* Name;
    bool Open;
    QWidget* Window;
    std::function<void(int command)> Command; // IDOK and IDCANCEL as its own buttons, when it has one
    bool Cancel;                              // closed by its Cancel command instead of the close box
};

// Every modeless dialog in the order the closing pass takes them.
std::vector<Modeless_Dialog_Entry> Modeless_Dialog_List();

// Closes one dialog: by its Cancel command or as its close box does. Tests replace it.
extern std::function<void(const Modeless_Dialog_Entry& dialog)> Close_Dialog_Window;

// The View menu's marks for document `id` becoming active; ids outside the table change nothing.
void View_Menu_Marks(std::int32_t id, Menu_Handle menu);
// Tool Windows items 2401 to 2404 checked while their pane exists and is visible.
void Check_Tool_Window_Items(Menu_Handle menu);
// Greys Insert, Heat for a flow analysis, enables it for a coupled one; the Insert drop-down is found
// by position, one further when a maximised document puts its own item in front of File. The core's
// MDI_Menu_States() (model/tree/project_tree_view.h) reaches it for Menu_MDI once Menus_Create has run.
void MDI_Menu_States(Menu_Handle menu);

// Closing document windows. `Close_Document_Callback` returns false to end an enumeration (a window
// without a document record); `Close_MDI_Child` closes without the window's own questions.
bool Close_Document_Callback(Window_Key window);
bool Close_MDI_Child(Window_Key window);
// Every document window of the document area, one after another.
void Close_All_Children();
