// The program's message loop on top of Qt's event loop: the key routing that runs before any widget
// or shortcut sees a key (one application event filter), the idle work on a timer (solver status,
// a result file the solver is still writing, the result animation), and the one pass of the loop
// that long computations run through Message_Loop_Step.
#pragma once

#include "app/shell.h"

#include <QPointer>

#include <cstdint>
#include <functional>
#include <string_view>

class QKeyEvent;
class QWidget;

// ---- Keys ----

// A key press as the routing sees it.
struct Key_Message {
    int Key = 0; // Qt::Key
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
    bool Left_Ctrl = false; // the left Ctrl key is down (the right one alone does not count)
    bool F10_Down = false;  // F10 is held
    // A system key: Alt is held, or the key is F10.
    bool System() const;
};

// Where the routing posts commands.
enum Key_Post_Target {
    KEY_POST_VIEW_TOOLBAR,    // a view-toolbar button, 21 to 34 (queued)
    KEY_POST_DISPLAY_TOOLBAR, // a display-toolbar button, Zoom Extents or 3D Orbit (queued)
    KEY_POST_FRAME,           // a menu command to the frame (queued)
    KEY_SEND_ACCELERATOR,     // an accelerator command word (marker 1 in the high half), sent at once
};
using Key_Post_Sink = std::function<void(Key_Post_Target, std::int32_t)>;
// Replaces where posted commands go (tests record them); an empty sink restores the program's own.
void Set_Key_Post_Sink(Key_Post_Sink sink);

// Windows-style key codes that the panes and dialogs receive from the routing.
constexpr int VK_RETURN = 0x0D;
constexpr int VK_ESCAPE = 0x1B;
constexpr int VK_END = 0x23;
constexpr int VK_HOME = 0x24;
constexpr int VK_LEFT = 0x25;
constexpr int VK_UP = 0x26;
constexpr int VK_RIGHT = 0x27;
constexpr int VK_DOWN = 0x28;
constexpr int VK_DELETE = 0x2E;
constexpr int VK_F2 = 0x71;
// Enter on a tree or list item itself, told apart from the Enter that ends a label edit.
constexpr int VK_ITEM_ENTER = 0x1F;

// The widgets and receivers of the pane and dialog keys, filled by the panes and dialogs that
// exist; an empty entry means its routing does not apply.
struct Key_Route_Targets {
    QPointer<QWidget> Project_Tree;
    QPointer<QWidget> Workspace_List;
    std::function<void(int pane, int key, QWidget* source)> Tree_Key; // pane: WINDOW_PROJECT or _WORKSPACE
    QPointer<QWidget> Job_List;                                       // the monitor's job list
    QPointer<QWidget> Job_Details;                                    // the monitor's second list
    std::function<void(int key)> Job_Key;
    QPointer<QWidget> Online_Case_List;
    std::function<bool()> Online_Listing; // the online pane is shown on its first tab with cases listed
    std::function<void(int key)> Online_Key;
    QPointer<QWidget> Check_Data_Dialog;
    std::function<bool()> Check_Data_Listing; // the dialog lists messages
    std::function<void(int key)> Check_Data_Key;
};
extern Key_Route_Targets Key_Routes;

// The modeless tool dialogs that take Esc and Enter, in the order they are looked at.
enum Modeless_Dialog_Index {
    MODELESS_PST_TRACKING,
    MODELESS_E3D,
    MODELESS_AUTOEDIT,
    MODELESS_SYMM,
    MODELESS_STROKE,
    MODELESS_FORMING,
    MODELESS_POSITIONER,
    MODELESS_CENTERING,
    MODELESS_MEASURING,
    MODELESS_AXIS,
    MODELESS_TOOLBAR_CAMERA,
    MODELESS_TOOLBAR_EXPORT,
    MODELESS_DIALOG_COUNT
};
struct Modeless_Dialog_Slot {
    std::int32_t Open = 0; // 1 while the dialog is open
    QPointer<QWidget> Window;
    std::function<void(int command)> Command; // takes IDOK and IDCANCEL like its own buttons
};
extern Modeless_Dialog_Slot Modeless_Dialogs[MODELESS_DIALOG_COUNT];

// Takes the tree keys of `pane` (WINDOW_PROJECT or WINDOW_WORKSPACE) to `receiver` and leaves the other
// pane's keys with the receiver installed before, so the panes may be installed in either order.
void Route_Pane_Tree_Keys(int pane, void (*receiver)(int key, QWidget* source));

// The filters, in the order a key press meets them; each returns true when it took the key.
bool Route_View_Keys(const Key_Message& key);
bool Route_Tree_Keys(const Key_Message& key, QWidget* focus);
bool Route_Job_Keys(const Key_Message& key, QWidget* focus);
bool Route_Online_Keys(const Key_Message& key, QWidget* focus);
// May replace an empty focus by the first post-processing document window.
bool Route_Play_Keys(const Key_Message& key, QWidget*& focus);
bool Route_Check_Data_Keys(const Key_Message& key, QWidget* focus);
bool Route_Dialog_Keys(const Key_Message& key, QWidget* focus);
// Posts File commands of the left-Ctrl shortcuts and F12; never takes the key.
void Route_Menu_Keys(const Key_Message& key);
// The accelerator table: Ctrl+A, N, O, S, X send their command, marked as an accelerator's, to the
// frame; true when it did.
bool Route_Accelerators(const Key_Message& key);
// The whole chain for one key press with the focus widget; true when the key was taken. A key that
// the focused editing control uses itself (the keys of a text in a text field or spin box, Enter,
// Esc and F2 in a grid cell in edit) meets no filter.
bool Message_Loop_Route_Key(const Key_Message& key, QWidget* focus);
// The key message of a Qt key event, with the state of the left Ctrl and F10 keys the loop tracks.
Key_Message Key_Message_Of(const QKeyEvent& event);

// ---- Idle work ----

// One pass of the idle work. The timer's passes run every 100 ms; a pass of Message_Loop_Step runs
// at once, so the calling computation is not slowed down.
void Idle_Work();
// Milliseconds between the timer's idle passes (they also pace the result animation).
constexpr int IDLE_INTERVAL_MS = 100;

// True while a pass of Message_Loop_Step runs inside a computation, or while a computation holds a
// Busy_Mark (platform/hooks.h): the commands that change the project are refused then.
bool Message_Loop_Busy();
