#include "app/frame_window.h"

#include "app/document_windows.h"
#include "app/file_toolbar.h"
#include "app/frame_gl_resources.h"
#include "app/frame_layout.h"
#include "app/mdi_menu.h"
#include "app/message_loop.h"
#include "ui/common/pixel_format.h"
#include "app/recent_menus.h"
#include "app/shell.h"
#include "app/splitters.h"
#include "app/status_bar.h"
#include "model/records/online_module.h"
#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "online/core/online_client.h"
#include "online/login_dialog.h"
#include "online/vpn_connection.h"
#include "platform/fatal.h"
#include "platform/hooks.h"
#include "platform/log.h"
#include "platform/qt/qt_menu.h"
#include "platform/qt/window_keys.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QOpenGLWidget>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <string>
#include <vector>

namespace {

Frame_Window* current_frame = nullptr;

// Position of the "&Window" drop-down (the list of open documents) in the document menu.
constexpr int WINDOW_MENU_POSITION = 5;

// The greyed export items of a drawn File drop-down (and its sub-menus) carry why they write nothing:
// as their tooltip, and on the status bar while one is highlighted (cleared when another item is or
// the drop-down closes, unless something else has written the bar meanwhile).
void Show_Unwritten_Format_Reasons(QMenu* menu) {
    static std::string shown_reason;
    const auto clear = [] {
        if (!shown_reason.empty() && Status_Bar_Text() == shown_reason) Status_Bar_Hook_Text(std::string());
        shown_reason.clear();
    };
    for (QAction* action : menu->actions()) {
        if (QMenu* sub = action->menu()) {
            Show_Unwritten_Format_Reasons(sub);
            continue;
        }
        const std::string reason =
            Mdi_Menu_Unwritten_Format_Reason(Qt_Menu_Action_Command(action), Language_Index);
        if (reason.empty()) continue;
        action->setToolTip(QString::fromStdString(reason));
        if (menu->toolTipsVisible()) continue;
        menu->setToolTipsVisible(true);
        QObject::connect(menu, &QMenu::hovered, menu, [clear](QAction* hovered) {
            const std::string text =
                Mdi_Menu_Unwritten_Format_Reason(Qt_Menu_Action_Command(hovered), Language_Index);
            clear();
            if (text.empty()) return;
            Status_Bar_Hook_Text(text);
            shown_reason = text;
        });
        QObject::connect(menu, &QMenu::aboutToHide, menu, clear);
    }
}

// Forgets the service's credentials, the password overwritten.
void Service_Credentials_Wipe() {
    VEQ_Module.UserID.Clear();
    VEQ_Module.UserName.Clear();
    Secret_Wipe(VEQ_Module.Password);
}

} // namespace

Frame_Window* Frame() { return current_frame; }

bool Frame_Project_Menu_Shown() {
    const Menu_Handle shown = Frame_Shown_Menu();
    return shown != 0 && shown == Menu_MDI;
}

void Frame_Show_Fatal(const Fatal_Stop_Error& error) {
    Set_Wait_Cursor(false);
    Hook_Message_Box(error.what(), Program_Edition_Caption(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

Frame_Window::Frame_Window(QWidget* parent)
    : QMainWindow(parent), mdi_(new QMdiArea(this)),
      mirror_(new Qt_Menu_Mirror(
          menuBar(), [](std::int32_t id) { Frame_Command(id); }, this)) {
    current_frame = this;
    setWindowTitle(QString::fromLatin1(Program_Edition_Caption()));
    setObjectName("Window_Frame");
    mdi_->setObjectName("Mdi_Client");
    setCentralWidget(mdi_);
    // The job pane runs along the bottom below the left panes; the post-processing pane takes the
    // whole height on the right.
    setCorner(Qt::TopLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomLeftCorner, Qt::BottomDockWidgetArea);
    setCorner(Qt::TopRightCorner, Qt::RightDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
    setDockOptions(QMainWindow::AllowNestedDocks);
    setAcceptDrops(true);

    Window[WINDOW_FRAME].hWnd = Window_Key_Of(this);
    Window[WINDOW_MDI_CLIENT].hWnd = Window_Key_Of(mdi_);
    Shell_Frame_Handle = Window[WINDOW_FRAME].hWnd;

    // A hidden drawing surface from the start, so that the frame's window is made for the document
    // windows' drawing surfaces when it is first shown: without it the first document window made the
    // frame's window again, and the window could jump on the screen.
    (new QOpenGLWidget(this))->hide();

    Frame_Restore_Geometry(*this);

    Status_Bar_Create(*this);
    Document_Windows_Attach(mdi_);
    Toolbars_Create(*this);
    File_Toolbar_No_Project_States();
    // The fonts and contour textures every document window's context shares.
    Frame_GL_Resources_Build();
}

Frame_Window::~Frame_Window() {
    if (current_frame == this) current_frame = nullptr;
    // Documents, panes and the MDI area go with the frame; their records must not keep them.
    Document_Windows_Forget();
    for (int k = WINDOW_FRAME; k < WINDOW_COUNT; ++k) Window[k].hWnd = 0;
    if (Shell_Frame_Handle == Window_Key_Of(this)) Shell_Frame_Handle = 0;
}

void Frame_Window::Tear_Down() {
    destroyed_ = true;
    // A client that was started is told to disconnect, whether or not the network answered it.
    if (Edition != 0 &&
        (VEQ_Module.Online_State == VEQ_LOGIN_GIVEN || VEQ_Module.Online_State == VEQ_LOGIN_FAILED))
        VPN_Disconnect();
    // No credential outlives the frame: the client's copies, the service's and the VPN's.
    Online_Client_Destroy();
    Service_Credentials_Wipe();
    Secret_Wipe(VEQ_Module.VPN.VPN_Password);
    if (current_frame == this) current_frame = nullptr;
    // The program's event loop ends when its last window, the frame, has closed.
}

void Frame_Window::Destroy() {
    if (destroyed_) return;
    Tear_Down();
    close();
}

bool Frame_Window::event(QEvent* e) {
    // The pane borders are QMainWindow's separators: a drag of one begins and ends with a button
    // event on the frame itself.
    if (e->type() == QEvent::MouseButtonPress) Splitter_Begin();
    const bool taken = QMainWindow::event(e);
    if (e->type() == QEvent::MouseButtonRelease) Splitter_Drop();
    return taken;
}

void Frame_Window::closeEvent(QCloseEvent* e) {
    // The title bar's close box and Alt+F4: while a project is open the exit handler decides.
    if (!destroyed_) {
        if (current_frame == this && !Frame_Close_Permitted()) {
            e->ignore();
            return;
        }
        Tear_Down();
    }
    e->accept();
}

void Frame_Window::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    if (!isMinimized()) Layout_Frame();
}

void Frame_Window::moveEvent(QMoveEvent* e) {
    QMainWindow::moveEvent(e);
    if (isMinimized()) return;
    Frame_Store_Geometry(*this);
}

void Frame_Window::dragEnterEvent(QDragEnterEvent* e) {
    if (e->mimeData()->hasUrls()) e->acceptProposedAction();
}

void Frame_Window::dropEvent(QDropEvent* e) {
    std::vector<std::string> paths;
    for (const QUrl& url : e->mimeData()->urls())
        if (url.isLocalFile()) paths.push_back(url.toLocalFile().toStdString());
    if (paths.empty()) return;
    e->acceptProposedAction();
    // Opened after the drop has finished, as any other command.
    QTimer::singleShot(0, this, [paths] { Open_Dropped_Files(paths, "DROPFILES"); });
}

void Frame_Window::Window_Menu_Entries(QMenu* menu) {
    const QList<QMdiSubWindow*> windows = Document_Windows_In_Order();
    if (windows.isEmpty()) return;
    menu->addSeparator();
    QMdiSubWindow* current = mdi_->currentSubWindow();
    int n = 0;
    for (QMdiSubWindow* w : windows) {
        ++n;
        QString label = n < 10 ? QString("&%1 %2").arg(n).arg(w->windowTitle())
                               : QString("%1 %2").arg(n).arg(w->windowTitle());
        QAction* a = menu->addAction(label);
        a->setCheckable(true);
        a->setChecked(w == current);
        QPointer<QMdiSubWindow> target = w;
        connect(a, &QAction::triggered, this, [target] {
            if (target) Activate_MDI(target.data());
        });
    }
}

std::unique_ptr<Frame_Window> Frame_Create() {
    if (!Pixel_Format_Set()) return nullptr;
    return std::make_unique<Frame_Window>();
}

void Frame_Show_Menu(Menu_Handle menu) {
    Frame_Window* f = Frame();
    if (!f) return;
    // The recent lists as they are now: files were opened and saved since the menu was last shown.
    Recent_Menus_Refresh();
    Qt_Menu_Mirror* mirror = f->Menu_Mirror();
    if (mirror->Shown() == menu) {
        mirror->Sync();
        return;
    }
    // The document menu's "&Window" drop-down lists the open documents below its own items; its File
    // drop-down says why the export formats without a writer are greyed.
    if (menu != 0 && menu == Menu_MDI) {
        const Menu_Handle file_menu = Menu_Sub_Menu(menu, MDI_MENU_FILE);
        if (file_menu != 0) mirror->Set_Extra(file_menu, Show_Unwritten_Format_Reasons);
        const Menu_Handle window_menu = Menu_Sub_Menu(menu, WINDOW_MENU_POSITION);
        if (window_menu != 0) {
            QPointer<Frame_Window> frame = f;
            mirror->Set_Extra(window_menu, [frame](QMenu* m) {
                if (frame) frame->Window_Menu_Entries(m);
            });
        }
    }
    mirror->Show(menu);
}

Menu_Handle Frame_Shown_Menu() {
    Frame_Window* f = Frame();
    return f ? f->Menu_Mirror()->Shown() : 0;
}

bool Command_Changes_Project(std::int32_t id) {
    return (id >= 1110 && id <= 1160) || // frame menu: New, Open, recent lists, Exit
           Recent_Menu_Entry(id) ||      // the recent lists' files
           (id >= 2110 && id <= 2250) || // File and Edit of the document menu
           (id >= 2400 && id <= 2520 && (id < 2401 || id > 2404)) || // Insert (not the tool windows)
           (id >= 2810 && id <= 2930) ||                             // Tools
           id == 3010 || id == 3020;                                 // closing documents
}

void Frame_Command(std::int32_t word) {
    Run_Operation(Frame_Show_Fatal, [&] {
        const std::int32_t id = word & 0xFFFF;
        const std::int32_t code = (word >> 16) & 0xFFFF;
        // Accelerators and control notifications go straight to the active document.
        if (code != 0) {
            Document_Window_Command(word);
            return;
        }
        // A long computation keeps the window alive through the event loop: what would open, close,
        // save or change the project waits until it has ended.
        if (Message_Loop_Busy() && Command_Changes_Project(id)) {
            Hook_Beep();
            return;
        }
        std::int32_t result = COMMAND_NOT_HANDLED;
        const Menu_Handle shown = Frame_Shown_Menu();
        if (shown != 0 && shown == Menu_Frame) {
            Menu_Frame_Command(id, result);
        } else if (Frame_Project_Menu_Shown()) {
            const std::int32_t document = Get_Active_MDI_ID();
            Mdi_Menu_Command(document, id, result);
        }
        if (result == COMMAND_NOT_HANDLED) Document_Window_Command(word);
    });
}

void Frame_Post_Command(std::int32_t word) {
    QTimer::singleShot(0, qApp, [word] { Frame_Command(word); });
}

bool Frame_Close_Permitted() {
    // Refused while a long computation keeps the window alive (it works on the project's records);
    // cancelled at the save question, or refused while a mesh generation runs: the program goes on
    // unchanged.
    if (Message_Loop_Busy()) {
        Hook_Beep();
        return false;
    }
    return !Frame_Project_Menu_Shown() || Exit_Handler() >= 0;
}

void Frame_Close_Request() {
    Frame_Window* f = Frame();
    if (!f || !Frame_Close_Permitted()) return;
    f->Destroy();
}

void Frame_Show_And_Login() {
    Frame_Window* f = Frame();
    if (!f) return;
    if (Window[WINDOW_FRAME].Show == WINDOW_SHOW_MAXIMIZED)
        f->showMaximized();
    else
        f->showNormal();
    f->raise();
    f->activateWindow();
    f->setWindowTitle(QString::fromLatin1(Program_Edition_Caption()));
    if (Edition == 0 || VEQ_Module.Online_State == VEQ_LOGIN_OFFLINE) return;
    // The service's log-in where the start did not give it whole, then the VPN's and the connection.
    // A cancelled dialog or a client that could not be started leaves the program offline.
    const auto offline = [] {
        Service_Credentials_Wipe();
        Secret_Wipe(VEQ_Module.VPN.VPN_Password);
        VEQ_Module.Online_State = VEQ_LOGIN_OFFLINE;
    };
    // A frame closed while a dialog was up has disconnected and wiped already: nothing is started.
    if (VEQ_Module.Online_State == VEQ_LOGIN_PENDING) {
        if (VEQ_Login(f) != 1 || f->Destroyed()) return offline();
        VEQ_Module.Online_State = VEQ_LOGIN_GIVEN;
    }
    if (VPN_Login_Dialog(f) != 1 || f->Destroyed()) return offline();
    const int connected = VPN_Connect(f);
    // The client has had the password on its input; nothing else reads it.
    Secret_Wipe(VEQ_Module.VPN.VPN_Password);
    if (connected == VPN_NOT_STARTED) return offline();
    VEQ_Module.Online_State = connected == VPN_CONNECTED ? VEQ_LOGIN_GIVEN : VEQ_LOGIN_FAILED;
}
