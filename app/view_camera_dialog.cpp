/*
 * Runs two tool windows that turn the active document: a palette of four stored views and a field
 * for typed angles. In the palette, clicks on cameras and radio buttons meet in Command, which
 * switches the mode or passes a camera on to Camera_Click. The checked radio button is the only
 * record of the mode. The slots are globals and outlast the dialog, while camera_dialog,
 * View_Camera_Open and the modeless table entry describe the open palette and are reset together
 * in Mark_Closed.
 */
#include "app/view_camera_dialog.h"

#include "app/frame_window.h"
#include "app/message_loop.h"
#include "app/project_window_display.h"
#include "app/shell.h"
#include "app/toolbars.h"
#include "gl/facing_flags.h"
#include "gl/view_orientation.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "platform/hooks.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>

Camera_Slot View_Camera_Slots[CAMERA_SLOTS];
std::int32_t View_Camera_Open = 0;

namespace {

// QPointers turn null when their dialog is destroyed, so the show functions and getters never see
// a dangling address.
QPointer<View_Camera_Dialog> camera_dialog;
QPointer<View_User_Dialog> user_dialog;

// The two dialogs' texts in the five languages (English, Chinese simplified and traditional, Japanese,
// Korean), keyed by the English text.
constexpr const char* VIEW_CAMERA_TEXTS[][5] = {
    {"View Camera", "视图相机", "視圖相機", "ビューカメラ", "뷰 카메라"},
    {"Camera %1", "相机 %1", "相機 %1", "カメラ %1", "카메라 %1"},
    {"Action", "执行", "執行", "実行", "실행"},
    {"Store", "存储", "儲存", "保存", "저장"},
    {"Rotate to User Direction", "旋转到用户方向", "旋轉到用戶方向", "ユーザー方向に回転",
     "사용자 방향으로 회전"},
    {"  Angle(0,0,0)", "  角度(0,0,0)", "  角度(0,0,0)", "  角度(0,0,0)", "  각도(0,0,0)"},
    {"Rotate", "旋转", "旋轉", "回転", "회전"},
};

QString View_Camera_Text(std::string_view english) {
    return QString::fromUtf8(Language_Text_Of(VIEW_CAMERA_TEXTS, english, Language_Index));
}

} // namespace

void View_Camera_Client_Rect(int frame_left, int frame_top, int w, std::int32_t rect[4]) {
    // 2w - 45 is odd, so the division drops a half: w = 100 gives half = 77 and a rectangle from
    // 483 to 637 right of the frame's left edge, 154 wide.
    const int half = (2 * w - 45) / 2;
    rect[0] = frame_left + 560 - half;
    rect[1] = frame_top + 92;
    rect[2] = frame_left + 560 + half;
    rect[3] = frame_top + 148;
}

View_Camera_Dialog::View_Camera_Dialog(QWidget* frame)
    : QDialog(frame, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
    setObjectName("Dialog_Toolbar_Camera");
    setWindowTitle(View_Camera_Text("View Camera"));
    setAttribute(Qt::WA_DeleteOnClose);
    for (int k = 1; k <= CAMERA_SLOTS; ++k) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("Camera_%1").arg(k));
        b->setAutoRaise(true);
        b->setIcon(Toolbar_Picture("Camera", k - 1));
        b->setIconSize(QSize(16, 16));
        b->setToolTip(View_Camera_Text("Camera %1").arg(k));
        // Camera k sends -40 - k, so camera 3 sends -43; Command turns the number back into k by
        // the same formula.
        connect(b, &QToolButton::clicked, this, [this, k] { Command(CAMERA_BUTTON_FIRST + 1 - k); });
        cameras_[k - 1] = b;
    }
    action_ = new QRadioButton(View_Camera_Text("Action"), this);
    store_ = new QRadioButton(View_Camera_Text("Store"), this);
    connect(action_, &QRadioButton::clicked, this, [this] { Command(CAMERA_ACTION); });
    connect(store_, &QRadioButton::clicked, this, [this] { Command(CAMERA_STORE); });

    const QRect f = frame ? frame->frameGeometry() : QRect(0, 0, 0, 0);
    std::int32_t rect[4];
    View_Camera_Client_Rect(f.left(), f.top(), Dialog_Placement.W, rect);
    // The designed rectangle, widened where the buttons or the caption need more room, about its
    // centre.
    const QSize size = QSize(rect[2] - rect[0], rect[3] - rect[1]).expandedTo(View_Camera_Least_Size());
    // The left edge takes half of the growth rounded down and the right edge follows from the full
    // width: growing 154 to 171 moves left by 8 and right by 9.
    const int grow = size.width() - (rect[2] - rect[0]);
    rect[0] -= grow / 2;
    rect[2] = rect[0] + size.width();
    rect[3] = rect[1] + size.height();
    setFixedSize(size);
    // Clamping comes after the widening, so that the final size is what gets fitted to the screen.
    Clamp_Rect_To_Screen(rect);
    move(rect[0], rect[1]);

    // Store mode while no camera holds a view yet, else Action mode.
    const bool any = std::any_of(std::begin(View_Camera_Slots), std::end(View_Camera_Slots),
                                 [](const Camera_Slot& s) { return s.Flag > 0; });
    (any ? action_ : store_)->click();

    View_Camera_Open = 1;
    // The table entry holds a callback that captures this dialog, so it must be cleared before the
    // dialog is gone; Mark_Closed does that.
    Modeless_Dialogs[MODELESS_TOOLBAR_CAMERA] = {1, this, [this](int command) { Command(command); }};
}

View_Camera_Dialog::~View_Camera_Dialog() { Mark_Closed(); }

// Runs on reject and again from the destructor, which comes later because deletion is deferred. If
// a new dialog was opened in between, the old one's second call must leave the shared state alone.
void View_Camera_Dialog::Mark_Closed() {
    if (camera_dialog != this && !camera_dialog.isNull()) return; // a newer dialog took over
    View_Camera_Open = 0;
    camera_dialog = nullptr;
    Modeless_Dialogs[MODELESS_TOOLBAR_CAMERA] = Modeless_Dialog_Slot{};
}

void View_Camera_Dialog::reject() {
    // Esc, the close box and close() all end here: the dialog goes for good.
    Mark_Closed();
    QDialog::reject();
    // Deferred deletion lets the call that led here, such as Command with IDCANCEL, return through
    // a dialog that still exists.
    deleteLater();
}

// Reads the radio buttons' size hints and the window title, so the constructor must create those
// first. The height is 5 + 44 + 2 + 5 = 56, the same as the designed height, so only the width can
// grow.
QSize View_Camera_Dialog::View_Camera_Least_Size() const {
    const int s = CAMERA_BUTTON_SIZE;
    const int radios = std::max(action_->sizeHint().width(), store_->sizeHint().width());
    const int contents = 5 + 2 * s + 10 + radios + 5;
    // The caption with the window manager's close box beside it.
    const int caption = fontMetrics().horizontalAdvance(windowTitle()) + 80;
    return QSize(std::max(contents, caption), 5 + 2 * s + 2 + 5);
}

void View_Camera_Dialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int s = CAMERA_BUTTON_SIZE;
    const int l = 5, t = 5, r = width() - 5;
    cameras_[0]->setGeometry(l, t, s, s);
    cameras_[1]->setGeometry(l + s + 2, t, s, s);
    cameras_[2]->setGeometry(l, t + s + 2, s, s);
    cameras_[3]->setGeometry(l + s + 2, t + s + 2, s, s);
    // The radio buttons start at 5 + 44 + 10 = 59 and take what is left up to the right margin,
    // never less than zero.
    const int x = l + 2 * s + 10;
    action_->setGeometry(x, t + 3, std::max(0, r - x), s);
    store_->setGeometry(x, t + s - 1, std::max(0, r - x), s);
}

void View_Camera_Dialog::Command(std::int32_t id) {
    if (id == IDCANCEL) {
        close();
        return;
    }
    if (id == CAMERA_ACTION) {
        Action_Mode();
    } else if (id == CAMERA_STORE) {
        Store_Mode();
    } else if (id <= CAMERA_BUTTON_FIRST && id > CAMERA_BUTTON_FIRST - CAMERA_SLOTS) {
        Camera_Click(CAMERA_BUTTON_FIRST + 1 - id);
    }
}

void View_Camera_Dialog::Action_Mode() {
    // setChecked does not emit clicked, so this cannot call Command again; it also unchecks the
    // other radio button, its auto-exclusive sibling.
    action_->setChecked(true);
    for (int k = 0; k < CAMERA_SLOTS; ++k) cameras_[k]->setEnabled(View_Camera_Slots[k].Flag > 0);
}

void View_Camera_Dialog::Store_Mode() {
    store_->setChecked(true);
    // Every camera is open to storing, including those that already hold a view, which a new store
    // overwrites.
    for (QToolButton* b : cameras_) b->setEnabled(true);
}

void View_Camera_Dialog::Camera_Click(int k) {
    Camera_Slot& slot = View_Camera_Slots[k - 1];
    const std::int32_t id = Get_Active_MDI_ID();
    Window_View* record = MDI_Record(id);
    if (action_->isChecked()) {
        // An empty slot or a missing active document leaves everything as it was.
        if (slot.Flag <= 0 || !record) return;
        std::copy(std::begin(slot.View), std::end(slot.View), record->View_Matrix);
        // The facing flags depend on the view matrix, so they are refreshed after the copy and
        // before the repaint.
        View_Update_Face_Facing(id);
        Redraw_Document(id);
        return;
    }
    if (record) {
        const double* view = record->View_Matrix;
        std::copy(view, view + 16, slot.View);
        slot.Flag = 1;
    }
    // Back to Action mode after every store, whether or not a view was stored.
    action_->click();
}

View_Camera_Dialog* Dialog_Toolbar_Camera() { return camera_dialog.data(); }

void View_Camera_Dialog_Show() {
    // Both the flag and the pointer must hold; otherwise a new dialog is built and takes over
    // camera_dialog.
    if (View_Camera_Open == 1 && camera_dialog) {
        camera_dialog->show();
        camera_dialog->raise();
        return;
    }
    camera_dialog = new View_Camera_Dialog(Frame());
    camera_dialog->show();
}

View_User_Dialog::View_User_Dialog(QWidget* frame)
    : QDialog(frame, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
    setObjectName("DIALOG_TOOLBAR_USER");
    setWindowTitle(View_Camera_Text("Rotate to User Direction"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(new QLabel(View_Camera_Text("  Angle(0,0,0)"), this));
    edit_ = new QLineEdit(this);
    edit_->setMaxLength(40);
    layout->addWidget(edit_);
    rotate_ = new QPushButton(View_Camera_Text("Rotate"), this);
    layout->addWidget(rotate_);
    connect(rotate_, &QPushButton::clicked, this, &View_User_Dialog::Rotate);
}

View_User_Dialog::~View_User_Dialog() = default;

void View_User_Dialog::Rotate() {
    std::int32_t ok = 0;
    Camera_Apply_Angles(ok);
    // Repaints only when the angles were applied, so bad text leaves the picture untouched.
    if (ok == 1) Redraw_Document(Get_Active_MDI_ID());
}

View_User_Dialog* Dialog_Toolbar_User() { return user_dialog.data(); }

void View_User_Dialog_Show() {
    if (!user_dialog) user_dialog = new View_User_Dialog(Frame());
    user_dialog->show();
    user_dialog->raise();
}

// Takes the text from the open tool window and leaves parsing and turning to the overload with
// three parameters; without a tool window, ok stays 0.
void Camera_Apply_Angles(std::int32_t& ok) {
    ok = 0;
    if (!user_dialog) return;
    Camera_Apply_Angles(user_dialog->Angles_Edit()->text().toStdString(), Get_Active_MDI_ID(), ok);
}
