/*
 * Keeps track of one node-picking dialog and ties it to the global Stroke_Pick record, which
 * carries the mode, both picks, the stage window and the open flag. Open_Dialog_Stroke fills that
 * record before it constructs the dialog, because the constructor already reads the mode and the
 * picks. Later changes of the picks arrive through the sink set in Stroke_Nodes_Sinks_Install,
 * which refills the fields and repaints the stage window. A close and a plain destruction both end
 * in Finish, which closed_ keeps to a single run.
 */
#include "ui/process/stroke_nodes_window.h"

#include "model/process/stage_counts.h"
#include "model/records/pick_buffer.h"
#include "model/records/tool_picks.h"
#include "model/records/working_records.h"
#include "model/shell/display_state.h"
#include "model/shell/interaction_state.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "model/stages/stage_model_lists.h"
#include "model/tools/stroke_node_hits.h"
#include "model/tree/die_press_commands.h"
#include "ui/common/screen_place.h"
#include "ui/process/forming_page_common.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

constexpr int ID_OK = 1;
constexpr int ID_CANCEL = 2;
constexpr int ID_CLEAR = 3;

// Qt deletes the dialog some time after it closes, so this pointer can stay set for a while after
// the close and then turns null by itself.
QPointer<Stroke_Nodes_Window> stroke_nodes_window_open_dialog;
std::function<void(Stroke_Nodes_Window*)> stroke_nodes_window_open_sink;

void Stroke_Nodes_Window_Tell_Open(Stroke_Nodes_Window* dialog) {
    if (stroke_nodes_window_open_sink) stroke_nodes_window_open_sink(dialog);
}

// The floor of 40 keeps the derived widths usable when the placement width is small: with W = 0
// the buttons and node fields are 40 wide.
int Stroke_Nodes_Window_Button_Width() { return std::max<int>(Dialog_Placement.W, 40); }

// Only the low 16 bits of Mode count: 0x10001 is press mode, 0x10000 is not.
bool Press_Mode() { return (Stroke_Pick.Mode & 0xFFFF) == 1; }

void Repaint_Stage_Window() {
    const std::int32_t d = Stroke_Pick.Window_ID;
    // Window ids count from 1. The smaller of the counter and the table's real length is the
    // limit, so an id beyond either is dropped before the table is indexed.
    if (d < 1 || d > std::min(MDI.nMDI, MDI.MDI_Table.Count())) return;
    if (MDI.MDI_Table(d).Kind != MDI_KIND_PREPROCESSING) return;
    if (const PRE_Window_Acts& acts = PRE_Get_Window_Acts(); acts.Repaint) acts.Repaint(d);
}

// A click into one of the four fields arms the picking again (another tool may have taken it).
class Rearm_Filter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        // Both events are needed: a click into a field that already has the focus sends no
        // FocusIn. The event is then passed on, so the field still takes the focus and lets its
        // text be selected.
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::FocusIn)
            Stroke_Arm_Picking();
        return QObject::eventFilter(object, event);
    }
};

} // namespace

Stroke_Nodes_Window::Stroke_Nodes_Window(QWidget* parent, QWidget* hidden)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      hidden_(hidden) {
    setObjectName(QStringLiteral("Dialog_Stroke"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    const int w = Stroke_Nodes_Window_Button_Width();
    group_ = new QGroupBox(this);
    from_ = new QLabel(group_);
    to_ = new QLabel(group_);
    component_ = new QLabel(group_);
    node_ = new QLabel(group_);
    // One filter serves all four fields and is owned by the dialog, so it lives as long as they
    // do.
    auto* rearm = new Rearm_Filter(this);
    auto field = [&](bool centred) {
        auto* e = new QLineEdit(group_);
        e->setReadOnly(true);
        if (centred) {
            e->setAlignment(Qt::AlignCenter);
            e->setFixedWidth(std::max(w - 5, 40));
        }
        // Tab skips the fields, so moving through the dialog by keyboard does not arm the picking.
        e->setFocusPolicy(Qt::ClickFocus);
        e->installEventFilter(rearm);
        return e;
    };
    die1_ = field(false);
    die2_ = field(false);
    node1_ = field(true);
    node2_ = field(true);
    auto* grid = new QGridLayout(group_);
    grid->addWidget(component_, 0, 1);
    grid->addWidget(node_, 0, 2);
    grid->addWidget(from_, 1, 0);
    grid->addWidget(die1_, 1, 1);
    grid->addWidget(node1_, 1, 2);
    grid->addWidget(to_, 2, 0);
    grid->addWidget(die2_, 2, 1);
    grid->addWidget(node2_, 2, 2);
    grid->setColumnStretch(1, 1);

    clear_ = new QPushButton(this);
    ok_ = new QPushButton(this);
    cancel_ = new QPushButton(this);
    for (QPushButton* b : {clear_, ok_, cancel_}) {
        // Without this a focused Clear or Cancel would take over as default button, and Enter
        // would no longer mean OK.
        b->setAutoDefault(false);
        b->setMinimumWidth(w);
    }
    ok_->setDefault(true);
    connect(clear_, &QPushButton::clicked, this, [this] { Command(ID_CLEAR); });
    connect(ok_, &QPushButton::clicked, this, [this] { Command(ID_OK); });
    connect(cancel_, &QPushButton::clicked, this, [this] { Command(ID_CANCEL); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(clear_);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(5, 5, 5, 5);
    all->addWidget(group_);
    all->addLayout(buttons);

    Set_Texts();
    setMinimumWidth(4 * w + 20);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    Move_To_Last_Dialog_Place(this);

    Refresh();
    // The mode is read from Stroke_Pick, so it must have been set before construction. Hiding
    // needs both a widget to hide and stage mode.
    if (hidden_ && !Press_Mode()) hidden_->hide();
    const Stroke_Pick_Record& s = Stroke_Pick;
    // A pair that is complete from the start is drawn at once; if one code or node is still zero,
    // no repaint is asked for here.
    if (s.P1.Code != 0 && s.P1.Node != 0 && s.P2.Code != 0 && s.P2.Node != 0) Repaint_Stage_Window();
    // Set last: until it is 1 the changed sink returns early, so no refresh is asked of a dialog
    // still being built.
    Stroke_Pick.Open = 1;
}

Stroke_Nodes_Window::~Stroke_Nodes_Window() {
    // Covers a dialog destroyed without a close event, for instance along with its parent. After a
    // normal close closed_ is already true and nothing runs twice.
    if (!closed_) Finish();
}

void Stroke_Nodes_Window::Set_Texts() {
    setWindowTitle(Forming_Own_Text("Define Two Nodes for Stroke Control", "스트로크 제어를 위한 절점선택"));
    group_->setTitle(Forming_Own_Text("Pick Nodes", "절점선택"));
    from_->setText(Forming_Own_Text(" From (P1)", " 시작 (P1)"));
    to_->setText(Forming_Own_Text(" To     (P2)", " 종료 (P2)"));
    component_->setText(Forming_Own_Text(" Component", " 금형항목"));
    node_->setText(Forming_Own_Text(" # Node", " 절점번호"));
    clear_->setText(Forming_Own_Text("Cl&ear", "비우기(&E)"));
    ok_->setText(Forming_Own_Text("&OK", "확인(&O)"));
    cancel_->setText(Forming_Own_Text("&Cancel", "취소(&C)"));
}

void Stroke_Nodes_Window::Refresh() {
    die1_->setText(QString::fromStdString(Stroke_Die_Text(1)));
    node1_->setText(QString::fromStdString(Stroke_Node_Text(1)));
    die2_->setText(QString::fromStdString(Stroke_Die_Text(2)));
    node2_->setText(QString::fromStdString(Stroke_Node_Text(2)));
}

void Stroke_Nodes_Window::Command(int id) {
    switch (id) {
    case ID_OK:
        // When the check fails the dialog stays open with its picks, so the user can correct them.
        if (Stroke_Check_Store(Zaveduv_Edit, PRJ_Press_Work)) close();
        return;
    case ID_CANCEL:
        close();
        return;
    case ID_CLEAR:
        Stroke_Clear_Picks();
        Refresh();
        Repaint_Stage_Window();
        return;
    default:
        return;
    }
}

// Esc takes the Cancel button's way through close(), so closeEvent runs and the dialog's frame is
// recorded.
void Stroke_Nodes_Window::reject() { Command(ID_CANCEL); }

void Stroke_Nodes_Window::Finish() {
    // Set first, so that a close or destruction set off by the steps below does not enter Finish
    // again.
    closed_ = true;
    Init_Module_Select(0);
    Init_Module_Pick(0);
    const bool press = Press_Mode();
    // hidden_ is a guarded pointer: if the owner was destroyed meanwhile it is null and nothing is
    // shown.
    if (!press && hidden_) hidden_->show();
    // Cleared before the repaint and the sink call, so code reached from them finds the dialog
    // marked as closed.
    Stroke_Pick.Open = 0;
    Repaint_Stage_Window();
    Stroke_Nodes_Window_Tell_Open(nullptr);
    // The press dialog runs modally: it opens once this dialog has gone.
    if (press) QTimer::singleShot(0, [] { PRJ_Press_Properties_Stroke(); });
}

void Stroke_Nodes_Window::closeEvent(QCloseEvent* event) {
    if (!closed_) {
        Record_Dialog_Frame(*this);
        Finish();
    }
    // The base handler is left out on purpose: QDialog's version calls reject(), which would lead
    // back into close().
    event->accept();
}

void Open_Dialog_Stroke(QWidget* owner, int mode) {
    if (mode != 0 && mode != 1) return;
    // Must come before Mode and the picks are touched: close() runs the old dialog's Finish at
    // once, and that reads the old Mode to choose between showing its owner and reopening the
    // press dialog.
    if (stroke_nodes_window_open_dialog) stroke_nodes_window_open_dialog->close();
    if (mode == 0) {
        Stroke_Pick.Mode = 0;
        Stroke_Start_Picks(Zaveduv_Edit.Stroke_Nodes);
    } else {
        // The press item the dialog was open for has gone, or the project with it: nothing to pick for.
        if (!PRJ_Press_Stroke_Current()) return;
        if (Stroke_Press_Prepare() == 0) {
            // No stage window to pick in: the press dialog comes back with its working record.
            QTimer::singleShot(0, [] { PRJ_Press_Properties_Stroke(); });
            return;
        }
        // Copied out in the order P1 code, P1 node, P2 code, P2 node, so that Stroke_Start_Picks
        // is not handed the very record that holds the picks.
        const std::int32_t stored[4] = {Stroke_Pick.P1.Code, Stroke_Pick.P1.Node, Stroke_Pick.P2.Code,
                                        Stroke_Pick.P2.Node};
        Stroke_Start_Picks(stored);
    }
    // The dialog stands beside its owner, not inside it: the stage-mode owner is hidden meanwhile. In
    // press mode the owner is the frame, the press dialog having closed.
    QWidget* parent = nullptr;
    // In stage mode an owner without a parent leaves the dialog parentless, which still keeps it
    // visible when that owner is hidden.
    if (owner && mode == 1)
        parent = owner->window();
    else if (owner && owner->parentWidget())
        parent = owner->parentWidget()->window();
    stroke_nodes_window_open_dialog = new Stroke_Nodes_Window(parent, mode == 0 ? owner : nullptr);
    stroke_nodes_window_open_dialog->show();
    Keep_On_Screen(stroke_nodes_window_open_dialog);
    stroke_nodes_window_open_dialog->raise();
    stroke_nodes_window_open_dialog->activateWindow();
    // Announced after the pointer is set and the dialog shown, so a sink that asks
    // Stroke_Nodes_Open_Dialog gets this same dialog.
    Stroke_Nodes_Window_Tell_Open(stroke_nodes_window_open_dialog);
}

void Stroke_Nodes_Sinks_Install() {
    Stroke_Set_Changed_Sink([] {
        // The pointer alone is not enough, since a closed dialog exists until its deferred
        // deletion; the Open flag rules that interval out.
        if (!stroke_nodes_window_open_dialog || Stroke_Pick.Open != 1) return;
        stroke_nodes_window_open_dialog->Refresh();
        Repaint_Stage_Window();
    });
}

Stroke_Nodes_Window* Stroke_Nodes_Open_Dialog() { return stroke_nodes_window_open_dialog; }

void Stroke_Nodes_Set_Open_Sink(std::function<void(Stroke_Nodes_Window*)> sink) {
    // Replaces the earlier sink. A dialog that is already open is not announced to the new one.
    stroke_nodes_window_open_sink = std::move(sink);
}
