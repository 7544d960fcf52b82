/*
 * Runs the modeless dialog in which symmetry planes are picked. Its buttons only arm the shared
 * Select record or call the plane commands; the picks themselves happen in the stage window and
 * come back through the changed sink, which updates the count and repaints. OK commits before
 * closing, and closing by any route ends in Finish, which disarms picking and tells the open sink.
 * A new dialog is built only after the previous one has finished, since both use the same global
 * state.
 */
#include "ui/tools/mirror_planes_window.h"

#include "base/window_key.h"
#include "model/records/preprocessor_module.h"
#include "model/records/tool_picks.h"
#include "model/shell/display_state.h"
#include "model/shell/interaction_state.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "model/stages/stage_model_lists.h"
#include "model/tools/mirror_plane_builder.h"
#include "model/tree/symmetry_item_commands.h"
#include "model/tree/tree_item_delete.h"
#include "ui/common/clear_picture.h"
#include "ui/common/screen_place.h"
#include "ui/process/forming_page_common.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

constexpr int MIRROR_PLANES_WINDOW_ID_OK = 1;
constexpr int MIRROR_PLANES_WINDOW_ID_CANCEL = 2;

// A QPointer turns null by itself when the dialog is deleted, so no code here has to clear it.
QPointer<Mirror_Planes_Window> mirror_planes_window_open_dialog;
std::function<void(Mirror_Planes_Window*)> mirror_planes_window_open_sink;

void Mirror_Planes_Window_Tell_Open(Mirror_Planes_Window* dialog) {
    if (mirror_planes_window_open_sink) mirror_planes_window_open_sink(dialog);
}

int Mirror_Planes_Window_Row_Height() { return std::max<int>(Menu_Height, 22); }
int Mirror_Planes_Window_Button_Width() { return std::max<int>(Dialog_Placement.W, 40); }

// Repaints the stage window the dialog picks in, when it still shows a stage.
void Mirror_Planes_Window_Repaint_Stage_Window() {
    const std::int32_t d = SYMM_Dialog.Window_ID;
    // The table is numbered from 1. The number is held against both the document count and the
    // table size before it is used as an index.
    if (d < 1 || d > std::min(MDI.nMDI, MDI.MDI_Table.Count())) return;
    if (MDI.MDI_Table(d).Kind != MDI_KIND_PREPROCESSING) return;
    // The number alone does not prove that this is still the same window, so its handle is
    // compared with the target's. A target handle of 0 skips the comparison.
    if (PRJ_SYMM_Target.Window != 0 && MDI.MDI_Table(d).hWnd != PRJ_SYMM_Target.Window) return;
    if (const PRE_Window_Acts& acts = PRE_Get_Window_Acts(); acts.Repaint) acts.Repaint(d);
}

} // namespace

Mirror_Planes_Window::Mirror_Planes_Window(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
    setObjectName(QStringLiteral("Dialog_SYMM"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    const int row = Mirror_Planes_Window_Row_Height();
    const int w = Mirror_Planes_Window_Button_Width();
    pick_group_ = new QGroupBox(this);
    add_ = new QRadioButton(pick_group_);
    delete_ = new QRadioButton(pick_group_);
    reset_ = new QPushButton(pick_group_);
    reset_->setObjectName(QStringLiteral("SYMM_Reset"));
    reset_->setFixedSize(row + 4, row + 4);
    reset_->setIcon(Clear_Picture(row - 4));
    reset_->setIconSize(QSize(row - 4, row - 4));
    reset_->setAutoDefault(false);
    count_group_ = new QGroupBox(pick_group_);
    count_ = new QLineEdit(count_group_);
    count_->setReadOnly(true);
    count_->setAlignment(Qt::AlignCenter);
    count_->setFocusPolicy(Qt::NoFocus);
    // The field is 20 narrower than a button but at least 40: a button width of 80 gives 60, one
    // of 50 gives 40.
    count_->setFixedWidth(std::max(w - 20, 40));

    auto* radios = new QVBoxLayout;
    radios->addWidget(add_);
    radios->addWidget(delete_);
    auto* count_box = new QVBoxLayout(count_group_);
    count_box->addWidget(count_, 0, Qt::AlignCenter);
    auto* pick_row = new QHBoxLayout(pick_group_);
    pick_row->addLayout(radios);
    pick_row->addWidget(reset_, 0, Qt::AlignBottom);
    pick_row->addStretch(1);
    pick_row->addWidget(count_group_);

    ok_ = new QPushButton(this);
    cancel_ = new QPushButton(this);
    for (QPushButton* b : {ok_, cancel_}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(w);
    }
    ok_->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(5, 5, 5, 5);
    all->addWidget(pick_group_);
    all->addLayout(buttons);

    // clicked is emitted for user clicks but not by setChecked, so code that checks a radio button
    // itself must call Arm as well.
    connect(add_, &QRadioButton::clicked, this, [this] { Arm(1); });
    connect(delete_, &QRadioButton::clicked, this, [this] { Arm(-1); });
    connect(reset_, &QPushButton::clicked, this, [this] {
        SYMM_Planes_Reset();
        // After a reset the dialog returns to Add, whichever option was chosen before.
        add_->setChecked(true);
        Arm(1);
    });
    connect(ok_, &QPushButton::clicked, this, [this] { Command(MIRROR_PLANES_WINDOW_ID_OK); });
    connect(cancel_, &QPushButton::clicked, this, [this] { Command(MIRROR_PLANES_WINDOW_ID_CANCEL); });

    Set_Texts();
    // The dialog takes its size from the layout and cannot be resized by hand; the texts are set
    // first because they decide that size.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    Move_To_Last_Dialog_Place(this);

    add_->setChecked(true);
    Arm(1);
    Show_Count();
    if (PRE.nSYMM >= 1) Mirror_Planes_Window_Repaint_Stage_Window();
    // Set last: until then the changed sink ignores changes, so it cannot act on a dialog that is
    // still being built.
    SYMM_Dialog.Open = 1;
}

Mirror_Planes_Window::~Mirror_Planes_Window() {
    // Reached with closed_ unset when the dialog is destroyed without a close event; the shared
    // state is then released here, without recording the frame.
    if (!closed_) Finish();
}

void Mirror_Planes_Window::Set_Texts() {
    setWindowTitle(Forming_Own_Text("Define Symmetry Planes", "대칭면 정의"));
    pick_group_->setTitle(Forming_Own_Text("Pick in Pre Window", "프리 윈도우에서 선택"));
    count_group_->setTitle(Forming_Own_Text("Planes", "대칭면 수"));
    add_->setText(Forming_Own_Text("&Add", "추가(&A)"));
    delete_->setText(Forming_Own_Text("&Delete", "삭제(&D)"));
    ok_->setText(Forming_Own_Text("&OK", "확인(&O)"));
    cancel_->setText(Forming_Own_Text("&Cancel", "취소(&C)"));
}

// Mode and tool belong together: the tool says who receives a hit, the sign of the mode whether a
// plane is added or deleted.
void Mirror_Planes_Window::Arm(int option) {
    Select.Pick_Mode = option;
    Select.Pick_Tool = PICK_TOOL_SYMMETRY;
}

void Mirror_Planes_Window::Show_Count() { count_->setText(QString::number(PRE.nSYMM)); }

void Mirror_Planes_Window::Command(int id) {
    if (id == MIRROR_PLANES_WINDOW_ID_OK) {
        // The commit comes before close(), because Finish resets the selection state and marks the
        // dialog as closed.
        SYMM_Commit(PRJ_SYMM_Target.Item);
        close();
    } else if (id == MIRROR_PLANES_WINDOW_ID_CANCEL) {
        close();
    }
}

void Mirror_Planes_Window::reject() { Command(MIRROR_PLANES_WINDOW_ID_CANCEL); }

void Mirror_Planes_Window::Finish() {
    // Set first, so the later destructor does not finish a second time. The open flag is cleared
    // before the repaint and the tree update, which therefore already run with the dialog marked
    // as closed.
    closed_ = true;
    Init_Module_Select(0);
    SYMM_Dialog.Open = 0;
    Mirror_Planes_Window_Repaint_Stage_Window();
    PRJ_Tree_Reactivate();
    Mirror_Planes_Window_Tell_Open(nullptr);
}

void Mirror_Planes_Window::closeEvent(QCloseEvent* event) {
    if (!closed_) {
        Record_Dialog_Frame(*this);
        Finish();
    }
    event->accept();
}

Mirror_Planes_Window* Mirror_Planes_Open(QWidget* parent) {
    // close() runs the old dialog's Finish at once. If the new dialog were built first, that
    // Finish would disarm its picking and clear its open flag.
    if (mirror_planes_window_open_dialog) mirror_planes_window_open_dialog->close();
    mirror_planes_window_open_dialog = new Mirror_Planes_Window(parent);
    mirror_planes_window_open_dialog->show();
    Keep_On_Screen(mirror_planes_window_open_dialog);
    mirror_planes_window_open_dialog->raise();
    mirror_planes_window_open_dialog->activateWindow();
    Mirror_Planes_Window_Tell_Open(mirror_planes_window_open_dialog);
    return mirror_planes_window_open_dialog;
}

Mirror_Planes_Window* Mirror_Planes_Open_Dialog() { return mirror_planes_window_open_dialog; }

void Mirror_Planes_Sinks_Install() {
    SYMM_Set_Changed_Sink([] {
        // The pointer can outlive the closing, since WA_DeleteOnClose deletes later; the open flag
        // excludes a dialog that has finished but still exists.
        if (!mirror_planes_window_open_dialog || SYMM_Dialog.Open != 1) return;
        mirror_planes_window_open_dialog->Show_Count();
        Mirror_Planes_Window_Repaint_Stage_Window();
    });
}

void Mirror_Planes_Set_Open_Sink(std::function<void(Mirror_Planes_Window*)> sink) {
    // Replaces any earlier sink. A dialog that is already open is not announced to the new one.
    mirror_planes_window_open_sink = std::move(sink);
}
