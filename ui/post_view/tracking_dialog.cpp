/*
 * Builds the modeless dialog that collects material points and hands them to the tracking run. The
 * widgets hold little state of their own: choices go into the globals Select, Tracking_Pick and
 * PST.Track, and Refresh brings the widgets back in line after creation, a pick, a reset or a run.
 * Buttons and the Enter and Esc commands meet in Run_Tracking and Close_Check. closeEvent then
 * takes back the shared state once. Opening goes through Tracking_Dialog_Show, which fills the
 * instance pointer and tells the sink.
 */
#include "ui/post_view/tracking_dialog.h"

#include "model/post_view/post_services.h"
#include "model/post_view/post_view_texts.h"
#include "model/records/post_record.h"
#include "model/shell/interaction_state.h"
#include "model/shell/shell_settings.h"
#include "model/tools/pick_dispatch.h"
#include "model/tools/tracking_pick.h"
#include "platform/hooks.h"
#include "platform/qt/window_keys.h"
#include "post/post_tracking.h"
#include "ui/common/clear_picture.h"
#include "ui/common/screen_place.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <utility>

namespace {

// The dialog deletes itself on close (WA_DeleteOnClose); a QPointer turns null at that deletion,
// so no dangling pointer stays behind here.
QPointer<Dialog_PST_Tracking> Tracking_Instance;
// May be empty, so it is tested before each call.
std::function<void(Dialog_PST_Tracking*)> Tracking_Open_Sink;

QString Tracking_Caption(Tracking_Text_Id id) { return QString::fromStdString(Tracking_Text(id)); }

// Tracking needs no default button: Enter reaches the dialog through the message loop, as Cancel.
QPushButton* Tracking_Button_Of(const QString& text, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

void Tracking_Pick_On() {
    Select.Pick_Mode = 1;
    Select.Pick_Tool = PICK_TOOL_TRACKING;
}

} // namespace

Dialog_PST_Tracking::Dialog_PST_Tracking(QWidget* owner) : QDialog(owner) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowTitle(Tracking_Caption(TRACKING_TEXT_CAPTION));

    pick_group_ = new QGroupBox(Tracking_Caption(TRACKING_TEXT_PICK_GROUP), this);
    add_ = new QRadioButton(Tracking_Caption(TRACKING_TEXT_ADD), pick_group_);
    type_ = new QComboBox(pick_group_);
    // The item order carries meaning: Type_Changed takes index 1 as the multiple type and any
    // other index as the single one.
    type_->addItems({QStringLiteral("+1"),
                     QString::fromStdString(English_Or_Korean("+Multiple", "+다중", Language_Index))});
    count_ = new QSpinBox(pick_group_);
    count_->setRange(1, 100);
    // Stepping up from 100 goes on at 1, and down from 1 at 100.
    count_->setWrapping(true);
    count_->setAlignment(Qt::AlignCenter);
    reset_ = Tracking_Button_Of(Tracking_Caption(TRACKING_TEXT_RESET), pick_group_);
    reset_->setObjectName(QStringLiteral("Bitmap_Clear"));
    reset_->setIcon(Clear_Picture(16));
    reset_->setIconSize(QSize(16, 16));
    auto* pick_row = new QHBoxLayout(pick_group_);
    pick_row->addWidget(add_);
    pick_row->addWidget(type_, 1);
    pick_row->addWidget(count_);
    pick_row->addWidget(reset_);

    show_group_ = new QGroupBox(Tracking_Caption(TRACKING_TEXT_SHOW_GROUP), this);
    lines_ = new QCheckBox(Tracking_Caption(TRACKING_TEXT_LINES), show_group_);
    graph_ = new QCheckBox(Tracking_Caption(TRACKING_TEXT_GRAPH), show_group_);
    graph_->setEnabled(false);
    auto* show_row = new QHBoxLayout(show_group_);
    show_row->addWidget(lines_);
    show_row->addWidget(graph_);

    type_group_ = new QGroupBox(Tracking_Caption(TRACKING_TEXT_TYPE_GROUP), this);
    moving_ = new QRadioButton(Tracking_Caption(TRACKING_TEXT_MOVING), type_group_);
    fixed_ = new QRadioButton(Tracking_Caption(TRACKING_TEXT_FIXED), type_group_);
    fixed_->setEnabled(false);
    auto* type_row = new QHBoxLayout(type_group_);
    type_row->addWidget(moving_);
    type_row->addWidget(fixed_);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    tracking_ = Tracking_Button_Of(Tracking_Caption(TRACKING_TEXT_TRACKING), this);
    close_ = Tracking_Button_Of(Tracking_Caption(TRACKING_TEXT_CLOSE), this);
    advanced_ = Tracking_Button_Of(Tracking_Caption(TRACKING_TEXT_ADVANCED), this);
    advanced_->hide();

    auto* groups = new QHBoxLayout;
    groups->addWidget(show_group_);
    groups->addWidget(type_group_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(tracking_);
    buttons->addWidget(close_);
    auto* top = new QVBoxLayout(this);
    top->addWidget(pick_group_);
    top->addLayout(groups);
    top->addWidget(line);
    top->addLayout(buttons);
    // The window follows its size hint, so it shrinks or grows when Type_Changed hides or shows
    // the count field, and the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // clicked also fires when the button is already checked, so a click on Add takes the pick back
    // after another tool has replaced it; toggled would stay silent then.
    connect(add_, &QRadioButton::clicked, this, [] { Tracking_Pick_On(); });
    connect(type_, &QComboBox::currentIndexChanged, this, [this](int item) { Type_Changed(item); });
    // The spin box range of 1 to 100 keeps the narrowing to 16 bits lossless.
    connect(count_, &QSpinBox::valueChanged, this, [](int value) {
        PST.Track.Dialog_State[TRACKING_STATE_SEGMENTS] = static_cast<std::int16_t>(value);
    });
    connect(reset_, &QPushButton::clicked, this, [this] { Reset(); });
    connect(tracking_, &QPushButton::clicked, this, [this] { Run_Tracking(); });
    connect(close_, &QPushButton::clicked, this, [this] { Close_Check(); });

    move(Dialog_Placement.Rect[0], Dialog_Placement.Rect[1]);
    PST.Track.Dialog_State[TRACKING_STATE_OPEN] = 1;
    Refresh(0);
}

Dialog_PST_Tracking::~Dialog_PST_Tracking() = default;

// Item 1 shows the count field, sets Tracking_Type to 1 and restarts nEnd at 0; item 0 hides the
// field, sets Tracking_Type to 0 and leaves nEnd as it was.
void Dialog_PST_Tracking::Type_Changed(int item) {
    const bool multiple = item == 1;
    count_->setVisible(multiple);
    Tracking_Pick.Tracking_Type = multiple ? 1 : 0;
    if (multiple) Tracking_Pick.nEnd = 0;
}

// Mode 0 with nPoint 0 returns before the redraw, with nPoint 3 it redraws. Mode 1 redraws and
// leaves the Tracking button as its caller set it. Mode 2 alone can enable the button, and only
// for a result that tracking can follow.
void Dialog_PST_Tracking::Refresh(std::int32_t mode) {
    if (mode == 0) {
        // The signal is held back and Type_Changed called by hand, because setCurrentIndex(0)
        // emits nothing when the index is 0 already and the type would then not be set.
        const QSignalBlocker block(type_);
        type_->setCurrentIndex(0);
        Type_Changed(0);
        add_->setChecked(true);
        Tracking_Pick_On();
        const std::int32_t segments = PST.Track.Dialog_State[TRACKING_STATE_SEGMENTS];
        // Blocked so that showing the value does not write it back to Dialog_State: a stored 40
        // shows as 40, a stored 0 shows as 1.
        const QSignalBlocker block_count(count_);
        count_->setValue(segments >= 1 && segments <= 100 ? segments : 1);
        tracking_->setEnabled(false);
    }
    (PST.Track.Dialog_State[TRACKING_STATE_FIXED] == 0 ? moving_ : fixed_)->setChecked(true);
    // A 3-D forming result keeps Tracking greyed and says why (the tip shows on the greyed button).
    const bool follows = Tracking_Follows_Steps();
    // The empty string removes a tip left from an earlier result.
    tracking_->setToolTip(follows ? QString() : Tracking_Caption(TRACKING_TEXT_2D_ONLY));
    if (mode == 0 && PST.Track.nPoint < 1) return;
    Pst_Update('U');
    if (mode == 2) tracking_->setEnabled(follows);
}

// The points are freed before Refresh(1) so that its redraw shows the view without them. The pick
// is then switched on again, ready for new points.
void Dialog_PST_Tracking::Reset() {
    tracking_->setEnabled(false);
    PST_Free_Tracking(PST.Track);
    Refresh(1);
    add_->setChecked(true);
    Tracking_Pick_On();
}

// The button is greyed first and stays so until a new pick calls Refresh(2), whatever the run
// returns. Enter gets here through Command without passing the button, so the greyed state alone
// does not stop a run.
void Dialog_PST_Tracking::Run_Tracking() {
    tracking_->setEnabled(false);
    if (!Tracking_Follows_Steps()) return; // Enter on a 3-D forming result: nothing to track
    std::int32_t removed = 0;
    // Any other result leaves the view as drawn.
    if (Tracking_Run(removed) == Tracking_Run_Result::Located) Refresh(1);
}

// The question comes only when both tests hold; Yes goes on to close, while No and Cancel keep the
// dialog and its points. The window's own close box goes straight to closeEvent and does not pass
// here.
void Dialog_PST_Tracking::Close_Check() {
    if (Tracking_Follows_Steps() && Tracking_Has_Unlocated_Points(PST.Track)) {
        const int answer =
            Hook_Message_Box(Tracking_Text(TRACKING_TEXT_CLOSE_CHECK), Tracking_Text(TRACKING_TEXT_CAPTION),
                             MB_YESNOCANCEL | MB_ICONQUESTION | MB_TASKMODAL, Window_Key_Of(this));
        if (answer == IDNO || answer == IDCANCEL) return;
    }
    close();
}

// Codes other than these two are ignored.
void Dialog_PST_Tracking::Command(int command) {
    if (command == IDOK)
        Run_Tracking();
    else if (command == IDCANCEL)
        Close_Check();
}

// Neither override calls QDialog's version, which would end the dialog at once. Accepting
// therefore runs the tracking and leaves the window open, and rejecting can still be answered with
// No.
void Dialog_PST_Tracking::accept() { Command(IDOK); }
void Dialog_PST_Tracking::reject() { Command(IDCANCEL); }

// The close box and every closing: the frame kept, the pick ended, the points released.
void Dialog_PST_Tracking::closeEvent(QCloseEvent* event) {
    // A close event can arrive more than once; the flag lets the release and the sink call happen
    // a single time.
    if (!closed_) {
        closed_ = true;
        Record_Dialog_Frame(*this);
        Init_Module_Select(0);
        PST.Track.Dialog_State[TRACKING_STATE_OPEN] = 0;
        PST.Track.Dialog = 0;
        // Freed after the open flag is cleared and before Pst_Update, so the last redraw finds
        // neither an open dialog nor points.
        PST_Free_Tracking(PST.Track);
        if (Tracking_Open_Sink) Tracking_Open_Sink(nullptr);
        Pst_Update('U');
    }
    // QDialog's own handler is not called: for a visible dialog it calls reject(), which here
    // would lead back into Close_Check and close().
    event->accept();
}

// With a dialog already open, `owner` is not used and that same dialog comes back to the front.
Dialog_PST_Tracking* Tracking_Dialog_Show(QWidget* owner) {
    if (Dialog_PST_Tracking* open = Tracking_Instance.data()) {
        open->show();
        Keep_On_Screen(open);
        open->raise();
        open->activateWindow();
        return open;
    }
    auto* dialog = new Dialog_PST_Tracking(owner);
    // Stored before the sink is told, so a sink that asks Tracking_Dialog() already gets this
    // dialog.
    Tracking_Instance = dialog;
    if (Tracking_Open_Sink) Tracking_Open_Sink(dialog);
    dialog->show();
    // The stored placement may lie off the present screens, hence the correction after showing.
    Keep_On_Screen(dialog);
    return dialog;
}

Dialog_PST_Tracking* Tracking_Dialog() { return Tracking_Instance.data(); }

// A sink set while the dialog is open is not told of it; its first call comes at the next opening
// or closing.
void Tracking_Dialog_Set_Open_Sink(std::function<void(Dialog_PST_Tracking*)> sink) {
    Tracking_Open_Sink = std::move(sink);
}
