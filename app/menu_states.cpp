/*
 * Brings menu marks and greyed items into line with the program's state, and closes modeless
 * dialogs and document windows. Dialogs are gathered from several sources into one list of uniform
 * entries, which the closing loop passes to a replaceable function. Document windows are
 * identified by window key and their id is looked up just before closing, because closing one
 * renumbers the table.
 */
#include "app/menu_states.h"

#include "app/document_windows.h"
#include "app/frame_window.h"
#include "app/message_loop.h"
#include "app/shell.h"
#include "app/view_commands.h"
#include "model/project/data_check.h"
#include "model/records/project_record.h"
#include "model/shell/display_state.h"
#include "model/shell/window_table.h"
#include "platform/hooks.h"
#include "platform/qt/window_keys.h"
#include "ui/bodies/autoedit_dialog.h"

#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

Modeless_Dialog_State Dialog_PST_Cut_State;
Modeless_Dialog_State Dialog_PST_Scale_State;

// Cancelling through the dialog's own command needs both the Cancel flag and a command; an entry
// lacking either has its window closed, and one without a window is left alone.
std::function<void(const Modeless_Dialog_Entry&)> Close_Dialog_Window =
    [](const Modeless_Dialog_Entry& dialog) {
        if (dialog.Cancel && dialog.Command)
            dialog.Command(IDCANCEL);
        else if (dialog.Window)
            dialog.Window->close();
    };

namespace {

constexpr std::int32_t MENU_STATES_ITEM_NEW_PROJECT = 2110;
constexpr int INSERT_POSITION = 3;
constexpr int HEAT_POSITION = 10;

// The document id of a window without the fatal stop: 0 when no record holds it.
std::int32_t Document_Of(Window_Key window) {
    if (window == 0) return 0;
    // Ids start at 1, and both limits apply so that the count can't lead past the table's upper
    // bound.
    for (std::int32_t id = 1; id <= MDI.nMDI && id <= MDI.MDI_Table.Upper(); ++id)
        if (MDI.MDI_Table(id).hWnd == window) return id;
    return 0;
}

// A window about to close is first brought back from minimised or maximised.
void Restore(Window_Key window) {
    // The cast gives null for a key that is not an MDI sub-window, and nothing is restored then.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(Widget_Of(window));
        sub && (sub->isMinimized() || sub->isMaximized()))
        sub->showNormal();
}

bool Close_Document(Window_Key window, void (*close)(std::int32_t)) {
    Restore(window);
    // The id is looked up after the window is restored and used at once. False means that no
    // record holds the window; true says only that the close routine was called, not that the
    // document is gone.
    const std::int32_t id = Document_Of(window);
    if (id == 0) return false;
    close(id);
    return true;
}

} // namespace

std::vector<Modeless_Dialog_Entry> Modeless_Dialog_List() {
    auto slot = [](const char* name, int index, bool cancel) {
        const Modeless_Dialog_Slot& s = Modeless_Dialogs[index];
        return Modeless_Dialog_Entry{name, s.Open == 1, s.Window.data(), s.Command, cancel};
    };
    // These entries have no command, so they are closed through their window.
    auto state = [](const char* name, const Modeless_Dialog_State& s) {
        return Modeless_Dialog_Entry{name, s.Open == 1, s.Window.data(), {}, false};
    };
    // The contour editor, listed while it is open whether or not its key slot names it.
    auto autoedit = [&slot] {
        Modeless_Dialog_Entry entry = slot("Dialog_AutoEdit", MODELESS_AUTOEDIT, false);
        if (AutoEdit_Dialog* d = AutoEdit_Open_Dialog(); d && !entry.Open) {
            entry.Open = true;
            entry.Window = d;
        }
        return entry;
    };
    // The entries are copies of the state at this moment, and their order is the order of closing.
    // The positioner is the only one marked for cancelling by command.
    return {
        slot("Dialog_PST_Tracking", MODELESS_PST_TRACKING, false),
        state("Dialog_PST_CUT", Dialog_PST_Cut_State),
        state("Dialog_PST_Scale", Dialog_PST_Scale_State),
        slot("Dialog_SYMM", MODELESS_SYMM, false),
        slot("Dialog_Stroke", MODELESS_STROKE, false),
        slot("Dialog_Forming", MODELESS_FORMING, false),
        autoedit(),
        slot("Dialog_Positioner", MODELESS_POSITIONER, true),
        slot("Dialog_Centering", MODELESS_CENTERING, false),
        slot("Dialog_Measuring", MODELESS_MEASURING, false),
        slot("Dialog_Axis", MODELESS_AXIS, false),
        slot("Dialog_E3D", MODELESS_E3D, false),
        Modeless_Dialog_Entry{
            "Dialog_CHK_Data", CHK.Opened == 1, Key_Routes.Check_Data_Dialog.data(), {}, false},
    };
}

void Close_Modeless_Dialogs() {
    for (const Modeless_Dialog_Entry& entry : Modeless_Dialog_List())
        if (entry.Open && Close_Dialog_Window) Close_Dialog_Window(entry);
}

void View_Menu_Marks(std::int32_t id, Menu_Handle menu) { View_Kind_Marks(id, menu); }

void View_Menu_Marks(std::int32_t id) { View_Menu_Marks(id, Menu_MDI); }

void Check_Tool_Window_Items(Menu_Handle menu) {
    constexpr struct {
        std::int32_t Item;
        int Pane;
    } ITEMS[] = {
        {2401, WINDOW_PROJECT}, {2402, WINDOW_WORKSPACE}, {2403, WINDOW_POSTPROCESSING}, {2404, WINDOW_JOB}};
    for (const auto& item : ITEMS) {
        // A pane that doesn't exist counts as hidden, so its item is unchecked.
        const bool shown = Pane_Exists(item.Pane) && Pane_Visible(item.Pane);
        Menu_Check_Item(menu, item.Item, MENU_BY_COMMAND | (shown ? MENU_CHECKED : MENU_UNCHECKED));
    }
}

void Tool_Window_Marks() { Check_Tool_Window_Items(Menu_MDI); }

void MDI_Menu_States(Menu_Handle menu) {
    int position = INSERT_POSITION;
    // Insert is normally at position 3. If the first drop-down doesn't begin with 2110, it isn't
    // File: an extra entry precedes it on the bar, and Insert is looked for at position 4.
    if (Menu_Item_Id(Menu_Sub_Menu(menu, 0), 0) != MENU_STATES_ITEM_NEW_PROJECT) ++position;
    const Menu_Handle insert = Menu_Sub_Menu(menu, position);
    if (insert == 0) return;
    const std::int32_t problem = PRJ.Info.Problem;
    // Problem values up to 1 grey the item, 2 and 3 enable it, and anything higher leaves it as it
    // was.
    if (problem <= 1)
        Menu_Enable_Item(insert, HEAT_POSITION, MENU_BY_POSITION | MENU_GRAYED);
    else if (problem == 2 || problem == 3)
        Menu_Enable_Item(insert, HEAT_POSITION, MENU_BY_POSITION | MENU_ENABLED);
}

bool Close_Document_Callback(Window_Key window) { return Close_Document(window, Document_Close); }

// Differs from Close_Document_Callback only in the routine that is run, Document_Exit instead of
// Document_Close.
bool Close_MDI_Child(Window_Key window) { return Close_Document(window, Document_Exit); }

void Close_All_Children() {
    // The windows are taken from the table before the first one closes, since closing renumbers it.
    std::vector<Window_Key> windows;
    for (std::int32_t id = 1; id <= MDI.nMDI && id <= MDI.MDI_Table.Upper(); ++id)
        windows.push_back(MDI.MDI_Table(id).hWnd);
    // Keys stay valid as names while ids shift. The loop stops at the first window that no record
    // holds any more, leaving the rest open.
    for (Window_Key window : windows)
        if (!Close_Document_Callback(window)) break;
}

void Close_All_Documents() { Close_All_Children(); }

void Close_Active_Document() {
    Frame_Window* frame = Frame();
    QMdiArea* area = frame ? frame->Mdi_Area() : nullptr;
    if (!area) return;
    // The guarded pointer turns null if the window is destroyed while the next one is being
    // activated, which the last test relies on.
    QPointer<QMdiSubWindow> active = area->currentSubWindow();
    if (!active) return;
    // The next document takes over the maximised state of the one that closes.
    if (active->isMaximized() && area->subWindowList().size() > 1) {
        // This must happen before closing, because closing first restores the window to normal
        // size and the maximised state would be lost. If activation lands on the same window
        // again, nothing is maximised.
        area->activateNextSubWindow();
        if (QMdiSubWindow* next = area->currentSubWindow(); next && next != active) next->showMaximized();
    }
    if (active) Close_Document_Callback(Window_Key_Of(active));
}
