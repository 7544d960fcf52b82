#include "ui/process/process_dialog.h"

#include "ui/process/forming_page_common.h"

#include "base/message_box.h"
#include "model/process/core_steps.h"
#include "model/process/process_page_values.h"
#include "model/records/project_info.h"
#include "model/records/project_record.h"
#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "model/shell/text_translations.h"
#include "model/shell/typed_number.h"
#include "model/tree/tree_item_delete.h"
#include "platform/hooks.h"
#include "ui/common/dialog_columns.h"
#include "ui/process/expert_grid_pages.h"
#include "ui/process/remesh_criteria_page.h"
#include "ui/process/solver_options_tab.h"
#include "ui/process/step_range_page.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr Page_Tree_Entry PROCESS_DIALOG_TREE[] = {
    {PROCESS_SLOT_STEP, 0, "Step", "스텝"},
    {PROCESS_SLOT_SET_DEFAULT, 0, "Set Default", "기본값 설정"},
    {PROCESS_SLOT_EXPERT_I, PROCESS_SLOT_SET_DEFAULT, "I Default", "I 기본값"},
    {PROCESS_SLOT_EXPERT_R, PROCESS_SLOT_SET_DEFAULT, "R Default", "R 기본값"},
    {PROCESS_SLOT_ADVANCED, 0, "Advanced", "고급"},
    {PROCESS_SLOT_REMESHING, PROCESS_SLOT_ADVANCED, "Remeshing", "리메싱"},
    {PROCESS_SLOT_SOLVER, PROCESS_SLOT_ADVANCED, "Solver", "솔버"},
};

// The frame's own texts: Korean in Korean, English in every other language.
QString Process_Dialog_Text(int language, const char* english, const char* korean) {
    return QString::fromUtf8(English_Or_Korean(english, korean, language));
}

// The dialog's cell width and row height (buttons, rows of the pages), pixels.
int Cell_W() { return std::max<int>(Dialog_Placement.W, 40); }
int Cell_H() { return std::max<int>(Menu_Height, 22); }

} // namespace

Process_Pages_Dialog::Process_Pages_Dialog(Process& work, Process& accepted, bool two_d, int processors,
                                           int language, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      work_(work), accepted_(accepted), two_d_(two_d), processors_(std::max(processors, 1)),
      language_(language) {
    setObjectName(QStringLiteral("Dialog_Process"));
    setModal(true);
    if (Menu_Height < 1) Setup_Menu_Height();
    const int w = Cell_W(), h = Cell_H();
    setWindowTitle(Process_Dialog_Text(language, "Process Control", "공정 제어"));

    tree_ = new QTreeWidget(this);
    tree_->setObjectName(QStringLiteral("Process_Tree"));
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    tree_->setRootIsDecorated(true);
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree_->setDragEnabled(false);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->setFixedWidth(150);

    // The five pages, created once; the page area shows one at a time.
    pages_ = new QStackedWidget(this);
    pages_->setObjectName(QStringLiteral("Process_Page_Area"));
    step_ = new Step_Range_Page(work_, two_d, language, pages_);
    expert_i_ = new Expert_Int_Page(work_, two_d, language, pages_);
    expert_r_ = new Expert_Real_Page(work_, two_d, language, pages_);
    remesh_ = new Remesh_Criteria_Page(work_, two_d, language, pages_);
    solver_ = new Solver_Options_Tab(work_, two_d, processors_, language, pages_);
    for (QWidget* page :
         {static_cast<QWidget*>(step_), static_cast<QWidget*>(expert_i_), static_cast<QWidget*>(expert_r_),
          static_cast<QWidget*>(remesh_), static_cast<QWidget*>(solver_)})
        pages_->addWidget(page);

    ok_ = new QPushButton(Process_Dialog_Text(language, "&OK", "확인(&O)"), this);
    ok_->setObjectName(QStringLiteral("Process_OK"));
    ok_->setDefault(true);
    ok_->setAutoDefault(true);
    cancel_ = new QPushButton(Process_Dialog_Text(language, "&Cancel", "취소(&C)"), this);
    cancel_->setObjectName(QStringLiteral("Process_Cancel"));
    cancel_->setAutoDefault(false);
    for (QPushButton* b : {ok_, cancel_}) b->setMinimumSize(w, h);
    connect(ok_, &QPushButton::clicked, this, &Process_Pages_Dialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &Process_Pages_Dialog::reject);

    // Tree and page area side by side, the two buttons touching at the bottom right.
    Columns_Over_Buttons(this, tree_, pages_, ok_, cancel_);

    // The seven items in slot order, all expanded; "Step" selected shows the step page.
    Fill_Page_Tree(tree_, PROCESS_DIALOG_TREE, language == LANGUAGE_KOREAN);
    connect(tree_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item, QTreeWidgetItem*) { Page_Selected(item); });
    tree_->setCurrentItem(Item_Of(PROCESS_SLOT_STEP));
    pages_->setCurrentWidget(step_);

    // The size of the dialog cells: (6w + 165) by (20h + 32), or what the pages need when more; the
    // user can't resize it. Centred over the owner.
    const QSize wanted(6 * w + 165, 20 * h + 32);
    setFixedSize(wanted.expandedTo(sizeHint()));
    QRect area = QRect(QPoint(0, 0), size());
    if (owner) {
        area.moveCenter(owner->frameGeometry().center());
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        area.moveCenter(screen->availableGeometry().center());
    }
    move(area.topLeft());
}

QTreeWidgetItem* Process_Pages_Dialog::Item_Of(int slot) const { return Page_Tree_Item(tree_, slot); }

QWidget* Process_Pages_Dialog::Page_Of(int slot) const {
    switch (slot) {
    case PROCESS_SLOT_STEP:
        return step_;
    case PROCESS_SLOT_EXPERT_I:
        return expert_i_;
    case PROCESS_SLOT_EXPERT_R:
        return expert_r_;
    case PROCESS_SLOT_REMESHING:
        return remesh_;
    case PROCESS_SLOT_SOLVER:
        return solver_;
    default:
        return nullptr;
    }
}

QWidget* Process_Pages_Dialog::Shown_Page() const { return pages_->currentWidget(); }

void Process_Pages_Dialog::Page_Selected(QTreeWidgetItem* item) {
    if (!item) return;
    // A group item has no page: the page shown stays.
    if (QWidget* page = Page_Of(item->data(0, PAGE_SLOT_ROLE).toInt())) pages_->setCurrentWidget(page);
}

void Process_Pages_Dialog::accept() {
    const Process_Page_Values values{step_->Values(), remesh_->Values(), solver_->Values()};
    const Process_Commit_Refusal refusal =
        Process_Dialog_Commit(values, work_, accepted_, two_d_, processors_, language_);
    if (refusal) {
        Typed_Refusal_Show(refusal.Message);
        Focus_Refused(refusal.Slot, static_cast<int>(refusal.Which));
        return;
    }
    done(1);
}

void Process_Pages_Dialog::reject() { done(0); }

void Process_Pages_Dialog::Focus_Refused(int slot, int field) {
    if (QTreeWidgetItem* item = Item_Of(slot)) tree_->setCurrentItem(item);
    QWidget* target = nullptr;
    switch (static_cast<Process_Field>(field)) {
    case Process_Field::First_Step:
        target = step_->First_Step_Edit();
        break;
    case Process_Field::Last_Step:
        target = step_->Last_Step_Edit();
        break;
    case Process_Field::Remeshing_Method:
        target = remesh_->Method_List();
        break;
    case Process_Field::Angle_Max:
        target = remesh_->Row_Edit(0);
        break;
    case Process_Field::Distortion:
        target = remesh_->Row_Edit(1);
        break;
    case Process_Field::Penetration:
        target = remesh_->Row_Edit(2);
        break;
    case Process_Field::Expansion:
        target = remesh_->Row_Edit(3);
        break;
    case Process_Field::After_Remeshing:
        target = remesh_->Row_Edit(4);
        break;
    case Process_Field::Cores:
        target = solver_->Cores_Box();
        break;
    case Process_Field::Velocity_Pressure_Error:
        target = solver_->Velocity_Pressure_Edit();
        break;
    case Process_Field::FE_Error:
        target = solver_->FE_Error_Edit();
        break;
    case Process_Field::Node_Separation_Step:
        target = solver_->Node_Step_Edit();
        break;
    case Process_Field::Contact_R1:
        target = solver_->Contact_R1_Edit();
        break;
    case Process_Field::Contact_R2:
        target = solver_->Contact_R2_Edit();
        break;
    case Process_Field::None:
        break;
    }
    if (!target) return;
    target->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(target)) edit->selectAll();
}

int Process_Dialog_Run(QWidget* owner) {
    Process_Pages_Dialog dialog(Process_Edit, Process_Accepted, PRJ_Type_Is_2D(PRJ.Info.Type),
                                Core_Steps_Processors(Process_Edit), Language_Index, owner);
    const int result = dialog.exec() == 1 ? 1 : 0;
    // Whichever way it ended, the project tree gets back the item the opener remembered.
    PRJ_Tree_Reactivate();
    return result;
}
