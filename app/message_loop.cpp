#include "app/message_loop.h"

#include "app/frame_window.h"
#include "app/post_pane_install.h"
#include "app/project_window_display.h"
#include "app/toolbars.h"
#include "gl/facing_flags.h"
#include "jobs/solver_children.h"
#include "jobs/status_poll.h"
#include "model/records/job_module.h"
#include "model/records/post_record.h"
#include "model/shell/display_state.h"
#include "model/shell/interaction_state.h"
#include "model/shell/window_table.h"
#include "platform/hooks.h"
#include "platform/qt/window_keys.h"
#include "post/post_pane_layout.h"
#include "post/post_play.h"
#include "post/q2dsrf_entry.h"
#include "post/q3dsrf_entry.h"
#include "ui/post_view/post_pane.h"
#include "ui/post_view/window_state_popup.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

Key_Route_Targets Key_Routes;
Modeless_Dialog_Slot Modeless_Dialogs[MODELESS_DIALOG_COUNT];

namespace {

Key_Post_Sink post_sink;
int busy_depth = 0;

// Holds the window busy for one pass of the event loop inside a computation, also when a handler
// of that pass stops the computation with an exception.
struct Busy_Depth_Scope {
    Busy_Depth_Scope() { ++busy_depth; }
    ~Busy_Depth_Scope() { --busy_depth; }
    Busy_Depth_Scope(const Busy_Depth_Scope&) = delete;
    Busy_Depth_Scope& operator=(const Busy_Depth_Scope&) = delete;
};

// State of the keys the routing tracks itself.
bool left_ctrl_down = false;
bool right_ctrl_down = false;
bool f10_down = false;

// X11 key symbols of the two Ctrl keys.
constexpr quint32 KEYSYM_CONTROL_L = 0xffe3;
constexpr quint32 KEYSYM_CONTROL_R = 0xffe4;

void Post(Key_Post_Target target, std::int32_t command) {
    if (post_sink) {
        post_sink(target, command);
        return;
    }
    switch (target) {
    case KEY_POST_VIEW_TOOLBAR:
        QTimer::singleShot(0, qApp, [command] { Toolbar_View_Proc(command); });
        break;
    case KEY_POST_DISPLAY_TOOLBAR:
        QTimer::singleShot(0, qApp, [command] { Toolbar_Display_Proc(command); });
        break;
    case KEY_POST_FRAME:
        Frame_Post_Command(command);
        break;
    case KEY_SEND_ACCELERATOR:
        Frame_Command(command);
        break;
    }
}

bool Project_Open() { return Frame_Shown_Menu() != 0 && Frame_Shown_Menu() != Menu_Frame; }

bool Holds(const QWidget* window, const QWidget* focus) {
    return window && focus && (window == focus || window->isAncestorOf(focus));
}

bool Frame_Minimised() {
    const Frame_Window* frame = Frame();
    return frame && frame->isMinimized();
}

// The animation plays while the play mode is 3 (backward) or 4 (forward): post/post_play.h.
bool Playing() { return Pst_Playing(); }

// The widget of the post-processing document holding the focus widget, nullptr when none does.
QWidget* Post_Document_Window(QWidget* focus) {
    for (std::int32_t i = 1; i <= MDI.nMDI; ++i) {
        const Window_View& v = MDI.MDI_Table(i);
        if (v.Kind != MDI_KIND_POSTPROCESSING) continue;
        QWidget* w = Widget_Of(v.hWnd);
        if (Holds(w, focus)) return w;
    }
    return nullptr;
}

int Virtual_Key(int key) {
    switch (key) {
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Delete:
        return VK_DELETE;
    case Qt::Key_F2:
        return VK_F2;
    default:
        return 0;
    }
}

bool Is_Enter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

bool Is_List_Key(int key) {
    switch (key) {
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_Delete:
        return true;
    default:
        return false;
    }
}

// The Ctrl+E / F / Q rule by the active document's kind: true when the key is taken.
bool Zoom_Key(int key, Window_View& view) {
    const bool q = key == Qt::Key_Q;
    if (view.Kind == MDI_KIND_PROJECT || view.Kind == MDI_KIND_WORKSPACE ||
        view.Kind == MDI_KIND_PREPROCESSING) {
        if (q) return false;
        Post(KEY_POST_DISPLAY_TOOLBAR, DISPLAY_ZOOM_EXTENTS);
        return true;
    }
    if (view.Kind == MDI_KIND_POSTPROCESSING) {
        if (Playing()) {
            PST.Fit_Mode = key == Qt::Key_E ? 1 : key == Qt::Key_F ? 2 : 0;
            return false;
        }
        if (q) {
            PST.Fit_Mode = 0;
            return false;
        }
        Post(KEY_POST_DISPLAY_TOOLBAR, DISPLAY_ZOOM_EXTENTS);
        return true;
    }
    Post(KEY_POST_DISPLAY_TOOLBAR, DISPLAY_ZOOM_EXTENTS);
    return true;
}

// Keys that the routing may take: they are kept from Qt's shortcuts so that they reach it.
bool Routed_Key(const QKeyEvent& e) {
    const int k = e.key();
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return true;
    if (k == Qt::Key_Escape || Is_Enter(k)) return true;
    if (e.modifiers() & Qt::ControlModifier) {
        switch (k) {
        case Qt::Key_A:
        case Qt::Key_E:
        case Qt::Key_F:
        case Qt::Key_N:
        case Qt::Key_O:
        case Qt::Key_Q:
        case Qt::Key_R:
        case Qt::Key_S:
        case Qt::Key_W:
        case Qt::Key_X:
            return true;
        default:
            break;
        }
    }
    return false;
}

// ---- Keys of a focused editor ----

// A control that holds a text the user types, selects and copies: a line edit, a spin box, an
// editable combo box or a text edit (read-only ones too: their text is selected and copied).
bool Text_Control(QWidget* w) {
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QTextEdit*>(w) ||
        qobject_cast<QPlainTextEdit*>(w))
        return true;
    const auto* combo = qobject_cast<QComboBox*>(w);
    return combo && combo->isEditable();
}

// A text edit of several lines the user may type into: Enter starts a new line there.
bool Multi_Line_Editor(QWidget* w) {
    if (const auto* text = qobject_cast<QTextEdit*>(w)) return !text->isReadOnly();
    const auto* plain = qobject_cast<QPlainTextEdit*>(w);
    return plain && !plain->isReadOnly();
}

// The keys of a text: cut, copy, paste, select all, undo and redo, deleting, and moving the cursor (a
// spin box steps with the arrows and the page keys).
bool Text_Key(const Key_Message& key) {
    if (key.Ctrl && !key.Alt) {
        switch (key.Key) {
        case Qt::Key_A:
        case Qt::Key_C:
        case Qt::Key_V:
        case Qt::Key_X:
        case Qt::Key_Y:
        case Qt::Key_Z:
            return true;
        default:
            break;
        }
    }
    switch (key.Key) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
    case Qt::Key_Insert:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

// The item view whose cell `w` edits (a cell editor is a child of the view's viewport), nullptr when
// `w` edits no cell.
QAbstractItemView* Edited_View(QWidget* w) {
    for (QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (auto* view = qobject_cast<QAbstractItemView*>(p)) return view;
    return nullptr;
}

// True when the focused control uses `key` itself, as in any desktop program, so that the routing
// leaves it alone: a text control takes the keys of its text (Ctrl+X cuts, it does not end the
// program), a multi-line editor also Enter; a cell in edit takes Enter and Esc (commit and drop) and
// F2; a grid that F2 opens for editing takes F2. Enter in a line edit and Esc go on to the routing,
// which gives them to the dialog's OK and Cancel as the toolkit does; so do the file keys (Ctrl+N,
// O, S, W), which a text has no use for. The project tree's label editor is ended by its pane, which
// the routing gives Enter and Esc.
bool Editor_Takes_Key(const Key_Message& key, QWidget* focus) {
    if (!focus) return false;
    const int k = key.Key;
    if (Text_Control(focus) && (Text_Key(key) || (Is_Enter(k) && Multi_Line_Editor(focus)))) return true;
    if (QAbstractItemView* view = Edited_View(focus)) {
        if (k == Qt::Key_F2 && !key.Alt) return true;
        if ((Is_Enter(k) || k == Qt::Key_Escape) && view != Key_Routes.Project_Tree.data()) return true;
    }
    const auto* grid = qobject_cast<QAbstractItemView*>(focus);
    return grid && k == Qt::Key_F2 && !key.Alt && (grid->editTriggers() & QAbstractItemView::EditKeyPressed);
}

// The application event filter: key routing before the widgets, the idle timer, and the wrapper of
// the installed hooks whose keep-alive pass is Message_Loop_Step.
class Loop_Filter : public QObject, public Platform_Hooks {
public:
    explicit Loop_Filter(Platform_Hooks& inner) : inner_(inner) {
        idle_.setInterval(IDLE_INTERVAL_MS);
        connect(&idle_, &QTimer::timeout, this, [] { Idle_Work(); });
        idle_.start();
    }

    Platform_Hooks& Inner() { return inner_; }

    int Message_Box(const std::string& text, const std::string& caption, unsigned style) override {
        return inner_.Message_Box(text, caption, style);
    }
    int Message_Box_Over(std::intptr_t owner, const std::string& text, const std::string& caption,
                         unsigned style) override {
        return inner_.Message_Box_Over(owner, text, caption, style);
    }
    // The strip repaints through a pass of the event loop: the window is busy for it as for a
    // keep-alive pass, so that a close or command reaching that pass cannot pull the project from
    // under the computation that reports its progress.
    void Progress(int code, const std::string& caption) override {
        Busy_Depth_Scope busy;
        inner_.Progress(code, caption);
    }
    void Status_Text(const std::string& text) override { inner_.Status_Text(text); }
    void Wait_Cursor(bool on) override { inner_.Wait_Cursor(on); }
    void Beep() override { inner_.Beep(); }
    // One pass of the loop inside a long computation: pending events without user input, then the
    // idle work, with the window marked busy.
    void Keep_Alive() override {
        Busy_Depth_Scope busy;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        Idle_Work();
    }
    // The inner hooks let only the stop through, with the window marked busy as in Keep_Alive.
    bool Cancel_Requested() override {
        ++busy_depth;
        const bool cancelled = inner_.Cancel_Requested();
        --busy_depth;
        return cancelled;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The facing refresh an orbit's release left to the window's next frame: whatever comes
        // before that paint may read the flags, so it is settled first, but for the paint itself and
        // the toolkit's own bookkeeping, which reads none.
        if (!Bookkeeping(event->type())) View_Settle_Face_Facing();
        switch (event->type()) {
        case QEvent::ApplicationDeactivate:
            left_ctrl_down = right_ctrl_down = f10_down = false;
            break;
        case QEvent::KeyRelease: {
            const auto* e = static_cast<QKeyEvent*>(event);
            if (e->isAutoRepeat()) break;
            if (e->key() == Qt::Key_Control) {
                if (e->nativeVirtualKey() == KEYSYM_CONTROL_R)
                    right_ctrl_down = false;
                else
                    left_ctrl_down = false;
            } else if (e->key() == Qt::Key_F10) {
                f10_down = false;
            }
        } break;
        case QEvent::ShortcutOverride: {
            const auto* e = static_cast<QKeyEvent*>(event);
            if (Applies(watched) && Routed_Key(*e) &&
                !Editor_Takes_Key(Key_Message_Of(*e), QApplication::focusWidget())) {
                event->accept();
                return true;
            }
        } break;
        case QEvent::KeyPress: {
            auto* e = static_cast<QKeyEvent*>(event);
            if (e->key() == Qt::Key_Control) {
                if (e->nativeVirtualKey() == KEYSYM_CONTROL_R)
                    right_ctrl_down = true;
                else if (e->nativeVirtualKey() == KEYSYM_CONTROL_L)
                    left_ctrl_down = true;
            }
            if (!Applies(watched)) break;
            const Key_Message key = Key_Message_Of(*e);
            if (e->key() == Qt::Key_F10) f10_down = true;
            if (Message_Loop_Route_Key(key, QApplication::focusWidget())) {
                e->accept();
                return true;
            }
        } break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Events that run none of the program's own code that reads facing flags: paints, and what the
    // toolkit sends itself between an input event and the paint it asked for (objects deleted later,
    // children added or removed, layouts and polish).
    static bool Bookkeeping(QEvent::Type type) {
        switch (type) {
        case QEvent::Paint:
        case QEvent::UpdateRequest:
        case QEvent::DeferredDelete:
        case QEvent::ChildAdded:
        case QEvent::ChildRemoved:
        case QEvent::ChildPolished:
        case QEvent::LayoutRequest:
        case QEvent::Polish:
        case QEvent::PolishRequest:
            return true;
        default:
            return false;
        }
    }
    // A key press is routed once, at the widget it was sent to, and never while a modal dialog or a
    // pop-up menu runs: those have keys of their own.
    static bool Applies(QObject* watched) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w) return false;
        if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return false;
        QWidget* focus = QApplication::focusWidget();
        return focus ? w == focus : w->isWindow();
    }

    Platform_Hooks& inner_;
    QTimer idle_;
};

std::unique_ptr<Loop_Filter>& Installed_Filter() {
    static std::unique_ptr<Loop_Filter> filter;
    return filter;
}

} // namespace

bool Key_Message::System() const { return Alt || Key == Qt::Key_F10; }

void Set_Key_Post_Sink(Key_Post_Sink sink) { post_sink = std::move(sink); }

Key_Message Key_Message_Of(const QKeyEvent& event) {
    Key_Message m;
    m.Key = event.key();
    const Qt::KeyboardModifiers mods = event.modifiers();
    m.Shift = (mods & Qt::ShiftModifier) != 0;
    m.Ctrl = (mods & Qt::ControlModifier) != 0;
    m.Alt = (mods & Qt::AltModifier) != 0;
    // Only a right Ctrl known to be held alone keeps the left-Ctrl shortcuts back; where the platform
    // does not say which Ctrl is down, it counts as the left one.
    m.Left_Ctrl = m.Ctrl && (left_ctrl_down || !right_ctrl_down);
    m.F10_Down = f10_down || event.key() == Qt::Key_F10;
    return m;
}

bool Route_View_Keys(const Key_Message& key) {
    if (MDI.nMDI < 1) return false;
    const std::int32_t id = Get_Active_MDI_ID();
    Window_View* record = MDI_Record(id);
    if (!record) return false;
    Window_View& view = *record;
    const int k = key.Key;
    const bool system = key.System();
    if (!system) {
        const bool examined = k == Qt::Key_E || k == Qt::Key_F || k == Qt::Key_Q || k == Qt::Key_R ||
                              (k >= Qt::Key_F2 && k <= Qt::Key_F9);
        if (!examined) return false;
    }
    if (k >= Qt::Key_F2 && k <= Qt::Key_F8) {
        if (k == Qt::Key_F4 && key.Alt) return false; // Alt+F4 closes the frame
        const int n = k - Qt::Key_F2;                 // F2 -> 0
        const std::int32_t command =
            n <= 2 ? (key.Shift ? 24 + n : 21 + n) : 27 + 2 * (n - 3) + (key.Shift ? 1 : 0);
        Post(KEY_POST_VIEW_TOOLBAR, command);
        return true;
    }
    if (k == Qt::Key_F9) {
        Post(KEY_POST_DISPLAY_TOOLBAR, DISPLAY_ZOOM_EXTENTS);
        return true;
    }
    if (k == Qt::Key_E || k == Qt::Key_F || k == Qt::Key_Q) {
        if (!key.Ctrl) return false;
        if (k == Qt::Key_E) view.Fit_Workpiece_Only = 0;
        if (k == Qt::Key_F) view.Fit_Workpiece_Only = 1;
        return Zoom_Key(k, view);
    }
    if (k == Qt::Key_R) {
        if (!key.Ctrl) return false;
        Post(KEY_POST_DISPLAY_TOOLBAR, DISPLAY_3D_ORBIT);
        return true;
    }
    if (system && key.F10_Down) {
        Post(KEY_POST_DISPLAY_TOOLBAR, DISPLAY_3D_ORBIT);
        return true;
    }
    return false;
}

void Route_Pane_Tree_Keys(int pane, void (*receiver)(int key, QWidget* source)) {
    Key_Routes.Tree_Key = [pane, receiver, other = Key_Routes.Tree_Key](int to, int key, QWidget* source) {
        if (to == pane)
            receiver(key, source);
        else if (other)
            other(to, key, source);
    };
}

bool Route_Tree_Keys(const Key_Message& key, QWidget* focus) {
    if (!Project_Open() || !focus || !Key_Routes.Tree_Key) return false;
    QWidget* tree = Key_Routes.Project_Tree.data();
    QWidget* list = Key_Routes.Workspace_List.data();
    const int k = key.Key;
    if (tree && focus != tree && tree->isAncestorOf(focus) && (k == Qt::Key_Escape || Is_Enter(k))) {
        Key_Routes.Tree_Key(WINDOW_PROJECT, Virtual_Key(k), focus); // the label editor's Esc or Enter
        return true;
    }
    const int pane = focus == tree && tree ? WINDOW_PROJECT : focus == list && list ? WINDOW_WORKSPACE : 0;
    if (pane == 0) return false;
    if (Is_Enter(k)) {
        Key_Routes.Tree_Key(pane, VK_ITEM_ENTER, focus);
        return true;
    }
    if (k == Qt::Key_Delete || k == Qt::Key_F2) {
        Key_Routes.Tree_Key(pane, Virtual_Key(k), focus);
        return true;
    }
    return false;
}

bool Route_Job_Keys(const Key_Message& key, QWidget* focus) {
    if (!focus || !Key_Routes.Job_Key) return false;
    if (!Pane_Exists(WINDOW_JOB) || !Pane_Visible(WINDOW_JOB) || Window[WINDOW_JOB].Show == 0) return false;
    if (JOB.Tab_Index != 0 || JOB.nJob < 1) return false;
    const int k = key.Key;
    bool send = false;
    if (focus == Key_Routes.Job_Details.data())
        send = Is_Enter(k);
    else if (focus == Key_Routes.Job_List.data())
        send = Is_Enter(k) || k == Qt::Key_Escape || Is_List_Key(k);
    if (!send) return false;
    Key_Routes.Job_Key(Virtual_Key(k));
    return true;
}

bool Route_Online_Keys(const Key_Message& key, QWidget* focus) {
    if (!focus || !Key_Routes.Online_Key || !Key_Routes.Online_Listing) return false;
    if (focus != Key_Routes.Online_Case_List.data() || !Key_Routes.Online_Listing()) return false;
    if (key.Key != Qt::Key_Escape && !Is_List_Key(key.Key)) return false;
    Key_Routes.Online_Key(Virtual_Key(key.Key));
    return true;
}

bool Route_Play_Keys(const Key_Message& key, QWidget*& focus) {
    if (key.Key == Qt::Key_Escape) {
        return Pst_Play_Escape(); // the repeat flag stays
    }
    if (!Pane_Exists(WINDOW_POSTPROCESSING)) return false;
    if (!focus) {
        for (std::int32_t i = 1; i <= MDI.nMDI && !focus; ++i)
            if (MDI.MDI_Table(i).Kind == MDI_KIND_POSTPROCESSING) focus = Widget_Of(MDI.MDI_Table(i).hWnd);
        if (!focus) return false;
    }
    if (!Post_Document_Window(focus)) return false;
    const std::int32_t command = Post_Pane_Key_Command(key.Key);
    if (command == 0) return false;
    std::int32_t handled = 0;
    Pst_Play_Step(command, handled);
    return true;
}

bool Route_Check_Data_Keys(const Key_Message& key, QWidget* focus) {
    QWidget* dialog = Key_Routes.Check_Data_Dialog.data();
    if (!dialog || !Key_Routes.Check_Data_Key || !dialog->isVisible() || dialog->isMinimized()) return false;
    if (!Holds(dialog, focus)) return false;
    const bool listing = Key_Routes.Check_Data_Listing && Key_Routes.Check_Data_Listing();
    if (key.Key != Qt::Key_Escape && !(listing && Is_List_Key(key.Key))) return false;
    Key_Routes.Check_Data_Key(Virtual_Key(key.Key));
    return true;
}

bool Route_Dialog_Keys(const Key_Message& key, QWidget* focus) {
    const bool esc = key.Key == Qt::Key_Escape;
    if (!esc && !Is_Enter(key.Key)) return false;
    for (int i = 0; i < MODELESS_DIALOG_COUNT; ++i) {
        Modeless_Dialog_Slot& slot = Modeless_Dialogs[i];
        if (slot.Open != 1) continue;
        // Only the first open dialog is looked at, even when a later one holds the focus.
        if (!Holds(slot.Window.data(), focus) || !slot.Command) return false;
        // Point tracking takes Enter as Cancel too.
        const int command = esc || i == MODELESS_PST_TRACKING ? IDCANCEL : IDOK;
        auto receiver = slot.Command; // the dialog may close and clear its slot
        receiver(command);
        return true;
    }
    return false;
}

void Route_Menu_Keys(const Key_Message& key) {
    const Menu_Handle shown = Frame_Shown_Menu();
    if (shown == 0) return;
    const bool frame_menu = shown == Menu_Frame;
    const bool mdi_menu = shown == Menu_MDI;
    std::int32_t command = 0;
    if (key.Key == Qt::Key_F12) {
        if (mdi_menu) command = 2150;
    } else if (key.Left_Ctrl) {
        switch (key.Key) {
        case Qt::Key_N:
            command = frame_menu ? 1110 : 0;
            break;
        case Qt::Key_O:
            command = frame_menu ? 1120 : 0;
            break;
        case Qt::Key_X:
            command = frame_menu ? 1160 : mdi_menu ? 2200 : 0;
            break;
        case Qt::Key_S:
            command = mdi_menu ? 2140 : 0;
            break;
        case Qt::Key_W:
            command = mdi_menu ? 2130 : 0;
            break;
        default:
            break;
        }
    }
    if (command != 0) Post(KEY_POST_FRAME, command);
}

bool Route_Accelerators(const Key_Message& key) {
    if (!key.Ctrl || key.Shift || key.Alt) return false;
    std::int32_t command = 0;
    switch (key.Key) {
    case Qt::Key_A:
        command = 2150;
        break;
    case Qt::Key_N:
        command = 1110;
        break;
    case Qt::Key_O:
        command = 1120;
        break;
    case Qt::Key_S:
        command = 2140;
        break;
    case Qt::Key_X:
        command = 1140;
        break;
    default:
        return false;
    }
    Post(KEY_SEND_ACCELERATOR, command | (1 << 16));
    return true;
}

bool Message_Loop_Route_Key(const Key_Message& key, QWidget* focus) {
    if (Editor_Takes_Key(key, focus)) return false;
    if (Route_View_Keys(key)) return true;
    if (Route_Tree_Keys(key, focus)) return true;
    if (Route_Job_Keys(key, focus)) return true;
    if (Route_Online_Keys(key, focus)) return true;
    if (Route_Play_Keys(key, focus)) return true; // may set the focus for the filters after it
    if (Route_Check_Data_Keys(key, focus)) return true;
    if (Route_Dialog_Keys(key, focus)) return true;
    Route_Menu_Keys(key);
    return Route_Accelerators(key);
}

void Idle_Work() {
    const bool minimised = Frame_Minimised();
    if (!minimised && Pane_Visible(WINDOW_JOB) && Window[WINDOW_JOB].Show != 0 && JOB.Tab_Index == 0 &&
        JOB.Job.State == JOB_STATE_POLLED)
        Solver_Status_Poll(JOB.Job.JobPath.View(), "U");
    Solver_Idle_Work(); // started solvers reaped, stops carried out
    if (minimised || Mouse_Drag.Wheel_Marker != 0) return;
    if ((Select.Mouse & 0xFFFF) != 0) return; // a view drag runs
    if (PST.File_Loaded == 1) {               // the watch flag (PST.Watch_On, Result_Watch)
        const auto kind = static_cast<std::int16_t>(PST.Kind & 0xFFFF);
        if (kind == 2 || kind == -2)
            Read_QUELM2D_Q2DSRF(PST.File.View(), "U");
        else
            Read_QUELM3D_Q3DSRF(PST.File.View(), "U");
    }
    // The next play step; a step still being read (a keep-alive pass inside it) gets no second one.
    if (Pane_Exists(WINDOW_POSTPROCESSING)) Pst_Play_Idle();
}

bool Message_Loop_Busy() { return busy_depth > 0 || Busy_Marked(); }

void Message_Loop_Start() {
    auto& filter = Installed_Filter();
    if (filter) return;
    filter = std::make_unique<Loop_Filter>(Installed_Hooks());
    qApp->installEventFilter(filter.get());
    Install_Hooks(filter.get());
}

void Message_Loop_Stop() {
    auto& filter = Installed_Filter();
    if (!filter) return;
    qApp->removeEventFilter(filter.get());
    // Give the hooks back only if nobody installed others since.
    if (&Installed_Hooks() == static_cast<Platform_Hooks*>(filter.get())) {
        Platform_Hooks& inner = filter->Inner();
        Install_Hooks(&inner);
    }
    filter.reset();
    left_ctrl_down = right_ctrl_down = f10_down = false;
}
