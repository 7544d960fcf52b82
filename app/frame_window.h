// The program's frame: the main window with its menu bar (drawn from the menu record it shows), the
// document (MDI) area, the docked panes, the status bar and the toolbars. Every menu, toolbar and
// key command passes through Frame_Command (app/shell.h), which hands it to the handler of the menu
// shown or to the active document window.
#pragma once

#include "base/message_box.h"
#include "model/records/online_module.h"
#include "platform/fatal.h"
#include "platform/menu.h"

#include <QMainWindow>

#include <cstdint>
#include <memory>

class QMdiArea;
class QMenu;
class QMdiSubWindow;
class Qt_Menu_Mirror;

// The caption of the running edition: the frame's title and the caption of every message box.
inline const char* Program_Edition_Caption() {
    return Edition == 0 ? CAPTION_OFFLINE_EDITION : CAPTION_ONLINE_EDITION;
}

class Frame_Window : public QMainWindow {
    Q_OBJECT
public:
    explicit Frame_Window(QWidget* parent = nullptr);
    ~Frame_Window() override;

    QMdiArea* Mdi_Area() const { return mdi_; }
    Qt_Menu_Mirror* Menu_Mirror() const { return mirror_; }
    // The close that no longer asks: tears the frame down and ends the event loop. In the online
    // edition the tear-down disconnects a VPN client that was started (Online_State 1 or -1); it
    // overwrites every credential the program holds.
    void Destroy();
    // True once Destroy has run.
    bool Destroyed() const { return destroyed_; }
    // Adds the open documents to the "&Window" drop-down, the active one checked.
    void Window_Menu_Entries(QMenu* menu);

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void Tear_Down();

    QMdiArea* mdi_;
    Qt_Menu_Mirror* mirror_;
    bool destroyed_ = false;
};

// Creates the frame when OpenGL can be set up for it (after the error box otherwise: nullptr). The
// frame is created hidden; Frame_Show_And_Login shows it.
std::unique_ptr<Frame_Window> Frame_Create();

// Whether the frame may close now: never while a long computation keeps the window alive, always
// while no project is open, else as the exit handler decides (it asks whether to save; Cancel keeps
// the program running).
bool Frame_Close_Permitted();

// True while the document menu (Menu_MDI) is shown, that is while a project is open.
bool Frame_Project_Menu_Shown();

// Shows the message of an internal check that stopped a command, with the normal cursor back.
void Frame_Show_Fatal(const Fatal_Stop_Error& error);

// True for the commands that open, close, save or change the project (refused while a long
// computation keeps the window alive).
bool Command_Changes_Project(std::int32_t id);

// Shows the frame with the show state of its window record (1 normal, 3 maximised) and the program
// caption, brings it to the front and, in the online edition unless it works offline: the service's
// log-in dialog where the start left the log-in pending (Online_State 2), then the VPN's log-in and
// the VPN connection. Online_State ends 1 (connected), -1 (the client started, the network silent)
// or 0 (a dialog cancelled or no client started: the credentials are then wiped).
void Frame_Show_And_Login();
