// The online pane: in the online edition the docked pane along the bottom of the frame, in place of
// the local job monitor. A toolbar of five commands (Update, Stop, Remove, Download, User) stands over
// one tab, "VEQ Monitor", whose page is the case list (online/case_list_page.h). The toolbar's and
// the case popup's commands, and the Run the program's run command hands over, are carried out by
// VEQ_Command (online/core/online_commands.h) with the windows of this pane; afterwards the pane shows
// the contents tables (VEQ_Lists) again.
//
// The global routines act on the pane last made and do nothing while there is none.
#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QTabWidget;
class QToolBar;
class VEQ_Case_List_Page;

class VEQ_Pane : public QWidget {
public:
    explicit VEQ_Pane(QWidget* parent = nullptr);

    QToolBar* Toolbar() const { return toolbar_; }
    // The toolbar button of a command (28841 Update to 28845 User); nullptr for any other.
    QAction* Toolbar_Action(std::int32_t command) const;
    QTabWidget* Tabs() const { return tabs_; }
    VEQ_Case_List_Page* Page() const { return page_; }

    // Mirrors VEQ_Lists: the page's cells and the buttons' states.
    void Show_Lists();

private:
    QToolBar* toolbar_ = nullptr;
    QAction* actions_[5] = {};
    QTabWidget* tabs_ = nullptr;
    VEQ_Case_List_Page* page_ = nullptr;
};

// Makes the pane inside `contents` (a widget with a layout: the frame's job dock) and makes it the
// pane the routines act on; the buttons start as the log-in state allows.
VEQ_Pane* VEQ_Pane_Create(QWidget* contents);
VEQ_Pane* VEQ_Pane_Current();

// A command of the toolbar, the popup or the run: VEQ_Command with this pane's windows, then, when the
// case table changed, the lists refreshed; either way the pane shows the lists. The changed flag.
std::int32_t VEQ_Toolbar_Command(std::int32_t command);

// The pane shows VEQ_Lists and the selection anew (after the core changed them).
void VEQ_Pane_Show_Lists();

// The case popup of the selected case at the mouse; the chosen command is carried out.
void VEQ_Case_Popup();
// The popup itself: each action carries its command, greyed as the log-in state and the selected
// case allow; in the current language.
std::unique_ptr<QMenu> VEQ_Case_Popup_Build(QWidget* parent);

// The frame's key routing: whether the case list takes the list keys now (the pane shown on its tab
// with a case selected), and a key for it.
bool VEQ_Pane_Listing();
void VEQ_Pane_Key(int key);

// Registers what the pane needs of the frame: putting the frame window back where its placement says
// after a library dialog. An empty function removes it.
void VEQ_Set_Reapply_Position_Hook(std::function<void()> hook);
