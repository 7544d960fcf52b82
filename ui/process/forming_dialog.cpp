/*
 * Runs the forming-condition window: builds the pages over the shared working record Zaveduv_Edit,
 * switches them from the tree, and on OK commits their values and copies the record back into the
 * project. Values() reads the pages in one go for the commit, for the check for unsaved edits and
 * for the unit conversion; the last two work against the snapshot shown_. The constructor has to
 * build the pages before it fills the tree, and to take the snapshot after both. OK, Cancel and
 * the close box all meet in Close_Frame(), which acts once and withdraws the shared pointers
 * through Forget().
 */
#include "ui/process/forming_dialog.h"

#include "model/process/stage_counts.h"
#include "model/records/project_record.h"
#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "model/tree/tree_item_delete.h"
#include "platform/hooks.h"
#include "ui/common/dialog_columns.h"
#include "ui/common/screen_place.h"
#include "ui/common/typed_field_refusal.h"
#include "ui/process/forming_crack_tab.h"
#include "ui/process/forming_density_tab.h"
#include "ui/process/forming_output_tab.h"
#include "ui/process/forming_page_common.h"
#include "ui/process/forming_reset_tab.h"
#include "ui/process/forming_rigid_tab.h"
#include "ui/process/forming_springback_tab.h"
#include "ui/process/forming_stroke_tab.h"
#include "ui/process/forming_transfer_tab.h"
#include "ui/process/forming_trapping_tab.h"
#include "ui/process/forming_volume_tab.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

namespace {

constexpr int TREE_WIDTH = 170;

// The second column is the slot of the parent row, 0 for a top-level one, so the seven rows from
// "Reset" on hang below "Advanced".
constexpr Page_Tree_Entry TREE[] = {
    {FORMING_SLOT_STROKE, 0, "Stroke", "스트로크"},
    {FORMING_SLOT_TRANSFER, 0, "Flip / Rotation / Transfer", "뒤집기 / 회전 / 이동"},
    {FORMING_SLOT_ADVANCED, 0, "Advanced", "고급"},
    {FORMING_SLOT_RESET, FORMING_SLOT_ADVANCED, "Reset", "초기화"},
    {FORMING_SLOT_OUTPUT, FORMING_SLOT_ADVANCED, "Output Divisions", "출력 분할"},
    {FORMING_SLOT_VOLUME, FORMING_SLOT_ADVANCED, "Volume / Mesh", "체적 / 메시"},
    {FORMING_SLOT_RIGID, FORMING_SLOT_ADVANCED, "Rigid / Elastic Zone", "강체 / 탄성 영역"},
    {FORMING_SLOT_SPRING_BACK, FORMING_SLOT_ADVANCED, "Spring Back", "스프링백"},
    {FORMING_SLOT_TRAPPING, FORMING_SLOT_ADVANCED, "Air / Oil Trapping", "공기 / 오일 트래핑"},
    {FORMING_SLOT_CRACK, FORMING_SLOT_ADVANCED, "Crack", "균열"},
};

int Forming_Dialog_Row_Height() { return Menu_Height > 0 ? Menu_Height : 21; }
int Forming_Dialog_Cell_Width() {
    return Dialog_Placement.W > 0 ? Dialog_Placement.W : DIALOG_CELL_WIDTH_DEFAULT;
}

// The page values side by side, field by field.
auto Tie(const Forming_Stroke_Values& v) {
    // std::tie holds references, so a tuple must not outlive the values it was made from; Same()
    // uses each within one comparison. A field added to a value struct has to be added to its Tie
    // too, or Edited() misses changes in it.
    return std::tie(v.Method, v.Time, v.Distance, v.Ratio, v.Limit, v.Code_60);
}
auto Tie(const Forming_Transfer_Values& v) {
    return std::tie(v.Kind, v.Rotation_Axis, v.Translation_Axis, v.Table[0], v.Table[1], v.Table[2],
                    v.Table[3], v.Table[4], v.Table[5], v.Angle, v.Distance);
}
auto Tie(const Forming_Density_Values& v) { return std::tie(v.Reset_Value, v.Lower_Limit, v.Upper_Limit); }
auto Tie(const Forming_Reset_Values& v) { return std::tie(v.Value[0], v.Value[1], v.Value[2], v.Value[3]); }
auto Tie(const Forming_Output_Values& v) {
    return std::tie(v.Kind, v.Multiple, v.Weighted_Count, v.Steps_Automatic, v.Steps_User, v.Steps);
}
auto Tie(const Forming_Volume_Values& v) {
    return std::tie(v.Direction, v.Factor, v.Elements_Automatic, v.Elements_User, v.Elements);
}
auto Tie(const Forming_Rigid_Values& v) {
    return std::tie(v.Automatic, v.User, v.Min_Strain_Rate, v.Max_Strain_Rate);
}
auto Tie(const Forming_Spring_Back_Values& v) { return std::tie(v.Index, v.Output_Multiple, v.Steps); }
auto Tie(const Forming_Trapping_Values& v) {
    return std::tie(v.Index, v.Value[0], v.Value[1], v.Value[2], v.Value[3]);
}
auto Tie(const Forming_Crack_Values& v) {
    return std::tie(v.Index, v.Value[0], v.Value[1], v.Value[2], v.Value[3], v.Value[4], v.Value[5],
                    v.Value[6]);
}

// Density and Reset are both compared although a dialog builds only one of the two pages; Values()
// leaves the other member untouched.
bool Same(const Forming_Page_Values& a, const Forming_Page_Values& b) {
    return Tie(a.Stroke) == Tie(b.Stroke) && Tie(a.Transfer) == Tie(b.Transfer) &&
           Tie(a.Density) == Tie(b.Density) && Tie(a.Reset) == Tie(b.Reset) &&
           Tie(a.Output) == Tie(b.Output) && Tie(a.Volume) == Tie(b.Volume) && Tie(a.Rigid) == Tie(b.Rigid) &&
           Tie(a.Spring_Back) == Tie(b.Spring_Back) && Tie(a.Trapping) == Tie(b.Trapping) &&
           Tie(a.Crack) == Tie(b.Crack);
}

// The project's forming record that the working record writes back to, nullptr when it is gone.
Zaveduv* Project_Record(std::int32_t ordinal) {
    // Ordinals count from 1. The smaller of the two counts is the bound: with nForming 3 but only
    // 2 records held, ordinal 3 gives nullptr instead of reaching past the array.
    if (ordinal < 1 || ordinal > std::min(PRJ.nForming, PRJ.Zaveduv.Count())) return nullptr;
    return &PRJ.Zaveduv(ordinal);
}

} // namespace

Forming_Dialog::Forming_Dialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Dialog_Forming"));
    setModal(false);
    // The button sizes below depend on Menu_Height, so it is set up first.
    if (Menu_Height < 1) Setup_Menu_Height();
    // Forget() acts only for the dialog registered here, so an older dialog that closes late
    // leaves a newer one's entries alone.
    Forming_Dialog_Window = this;

    tree_ = new QTreeWidget(this);
    tree_->setObjectName(QStringLiteral("Forming_Tree"));
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    tree_->setRootIsDecorated(true);
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree_->setDragEnabled(false);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->setFixedWidth(TREE_WIDTH);

    host_ = new QStackedWidget(this);
    host_->setObjectName(QStringLiteral("Forming_Page_Host"));

    ok_ = new QPushButton(this);
    ok_->setObjectName(QStringLiteral("Forming_OK"));
    ok_->setDefault(true);
    ok_->setAutoDefault(true);
    cancel_ = new QPushButton(this);
    cancel_->setObjectName(QStringLiteral("Forming_Cancel"));
    cancel_->setAutoDefault(false);
    for (QPushButton* b : {ok_, cancel_})
        b->setMinimumSize(Forming_Dialog_Cell_Width(), Forming_Dialog_Row_Height());
    connect(ok_, &QPushButton::clicked, this, &Forming_Dialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &Forming_Dialog::reject);

    // Tree and page host side by side; the two buttons touch at the bottom right below the host.
    Columns_Over_Buttons(this, tree_, host_, ok_, cancel_);

    Build_Pages();
    // Connected after the pages exist and before Set_Texts(), whose selection of "Stroke" reaches
    // Show_Page() through this signal.
    connect(tree_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item, QTreeWidgetItem*) { Show_Page(item); });
    Set_Texts();
    // The baseline for Edited(), taken once the pages have filled their fields, so that the way a
    // page formats a stored number does not count as an edit.
    shown_ = Values();
    Zaveduv_Edit.Dialog_Open = 1;
}

Forming_Dialog::~Forming_Dialog() {
    // Destroyed with its owner without a close: the working record and the table forget it all the
    // same.
    if (!closed_) Forget();
}

// Puts the same widgets into pages_ and the shared page table. Values(), Show_Converted() and
// Typed_Edit() cast each slot back to the class created here without a check, so a different page
// class must be changed there as well. The entry of "Advanced" stays nullptr.
void Forming_Dialog::Build_Pages() {
    Zaveduv& w = Zaveduv_Edit;
    // Read once and kept: slot 4 holds the page chosen here for the life of the dialog, and the
    // later casts must follow what was built, not what PRJ.Info says by then.
    porous_ = PRJ.Info.Plastic == 3;
    for (QPointer<QWidget>& p : Forming_Page_Table) p = nullptr;
    // Each page goes into the table as soon as it exists, so a later page may reach an earlier one.
    auto add = [this](int slot, QWidget* page) {
        page->setObjectName(QStringLiteral("Forming_Page_%1").arg(slot));
        host_->addWidget(page);
        pages_[slot] = page;
        Forming_Page_Table[slot] = page;
    };
    add(FORMING_SLOT_STROKE, new Forming_Stroke_Tab(w, host_));
    add(FORMING_SLOT_TRANSFER, new Forming_Transfer_Tab(w, host_));
    if (porous_)
        add(FORMING_SLOT_RESET, new Forming_Density_Tab(w, host_));
    else
        add(FORMING_SLOT_RESET, new Forming_Reset_Tab(w, host_));
    add(FORMING_SLOT_OUTPUT, new Forming_Output_Tab(w, host_));
    add(FORMING_SLOT_VOLUME, new Forming_Volume_Tab(w, host_));
    add(FORMING_SLOT_RIGID, new Forming_Rigid_Tab(w, host_));
    add(FORMING_SLOT_SPRING_BACK, new Forming_Spring_Back_Tab(w, host_));
    add(FORMING_SLOT_TRAPPING, new Forming_Trapping_Tab(w, host_));
    add(FORMING_SLOT_CRACK, new Forming_Crack_Tab(w, host_));
}

void Forming_Dialog::Set_Texts() {
    setWindowTitle(Forming_Own_Text("Zaveduv Control", "성형 제어"));
    ok_->setText(Forming_Own_Text("&OK", "확인(&O)"));
    cancel_->setText(Forming_Own_Text("&Cancel", "취소(&C)"));

    tree_->setUpdatesEnabled(false);
    // Show_Page() ignores the null item that clearing a filled tree can report.
    tree_->clear();
    Forming_Fill_Page_Tree(tree_, TREE, Language_Index);
    // 170 pixels, or what the longest label needs in the font shown, so no label is cut.
    int labels = 0;
    // An item's left edge includes its indentation, so nested rows are measured with it. Left 40
    // and a hint of 150 give 190, and a frame of 1 pixel makes the tree 192 wide; if the longest
    // label ended at 140, it would stay at 170.
    for (QTreeWidgetItemIterator it(tree_); *it; ++it)
        labels = std::max(labels, tree_->visualItemRect(*it).left() +
                                      tree_->sizeHintForIndex(tree_->indexFromItem(*it)).width());
    tree_->setFixedWidth(std::max(TREE_WIDTH, labels + 2 * tree_->frameWidth()));
    // Selecting "Stroke" shows its page.
    tree_->setCurrentItem(Item_Of(FORMING_SLOT_STROKE));
    tree_->setUpdatesEnabled(true);
}

QTreeWidgetItem* Forming_Dialog::Item_Of(int slot) const { return Page_Tree_Item(tree_, slot); }

QWidget* Forming_Dialog::Page_Of(int slot) const {
    // The range check keeps slot 0 and FORMING_SLOT_SHOWN out; the latter is an entry of the
    // shared table only and would lie past the end of pages_.
    return slot >= FORMING_SLOT_STROKE && slot <= FORMING_SLOT_CRACK ? pages_[slot] : nullptr;
}

QWidget* Forming_Dialog::Shown_Page() const { return host_->currentWidget(); }

// Runs when the tree's current item changes, so selecting an item is the way to bring a page
// forward. The stack and the table's shown entry are set together so that they name the same page.
void Forming_Dialog::Show_Page(QTreeWidgetItem* item) {
    if (!item) return;
    // "Advanced" has no page: the page shown stays.
    QWidget* page = Page_Of(item->data(0, PAGE_SLOT_ROLE).toInt());
    if (!page) return;
    host_->setCurrentWidget(page);
    Forming_Page_Table[FORMING_SLOT_SHOWN] = page;
}

// The casts use pages_ without a null check, so this may be called only after Build_Pages().
Forming_Page_Values Forming_Dialog::Values() const {
    Forming_Page_Values v;
    v.Stroke = static_cast<const Forming_Stroke_Tab*>(pages_[FORMING_SLOT_STROKE])->Values();
    v.Transfer = static_cast<const Forming_Transfer_Tab*>(pages_[FORMING_SLOT_TRANSFER])->Values();
    if (porous_)
        v.Density = static_cast<const Forming_Density_Tab*>(pages_[FORMING_SLOT_RESET])->Values();
    else
        v.Reset = static_cast<const Forming_Reset_Tab*>(pages_[FORMING_SLOT_RESET])->Values();
    v.Output = static_cast<const Forming_Output_Tab*>(pages_[FORMING_SLOT_OUTPUT])->Values();
    v.Volume = static_cast<const Forming_Volume_Tab*>(pages_[FORMING_SLOT_VOLUME])->Values();
    v.Rigid = static_cast<const Forming_Rigid_Tab*>(pages_[FORMING_SLOT_RIGID])->Values();
    v.Spring_Back = static_cast<const Forming_Spring_Back_Tab*>(pages_[FORMING_SLOT_SPRING_BACK])->Values();
    v.Trapping = static_cast<const Forming_Trapping_Tab*>(pages_[FORMING_SLOT_TRAPPING])->Values();
    v.Crack = static_cast<const Forming_Crack_Tab*>(pages_[FORMING_SLOT_CRACK])->Values();
    return v;
}

// Two comparisons are needed because input is kept in two places. Typed fields stay in the widgets
// until OK and are compared with shown_; settings such as the density switch or the output weight
// enter the working record at once and are compared with the project's record.
bool Forming_Dialog::Edited() const {
    if (!Same(Values(), shown_)) return true;
    const Zaveduv* record = Project_Record(Zaveduv_Edit.Ordinal);
    if (!record) return false; // its record is gone: nothing could be written back
    // The casts limit the comparison to the Zaveduv_Carried part; a difference in the rest of the
    // record is no edit.
    return static_cast<const Zaveduv_Carried&>(Zaveduv_Edit) != static_cast<const Zaveduv_Carried&>(*record);
}

// Expects Zaveduv_Edit to be converted already. The texts are read before and after, and the
// baseline follows only where the user had left a text alone. If "10" was shown and now reads
// "0.39", the baseline becomes "0.39" and no edit appears. If "12" had been typed, the baseline
// stays "10" and the field still counts as edited.
void Forming_Dialog::Show_Converted(const Zaveduv_Carried& before) {
    const Forming_Page_Values was = Values();
    static_cast<Forming_Stroke_Tab*>(pages_[FORMING_SLOT_STROKE])->Show_Converted(before);
    static_cast<Forming_Trapping_Tab*>(pages_[FORMING_SLOT_TRAPPING])->Show_Converted(before);
    const Forming_Page_Values now = Values();
    auto follow = [](std::string& shown, const std::string& old_text, const std::string& new_text) {
        if (shown == old_text) shown = new_text;
    };
    // Only the stroke limit and the trapping values 1 and 2 are carried over. A page that starts
    // to convert another field needs it added here, or the conversion would look like an edit.
    follow(shown_.Stroke.Limit, was.Stroke.Limit, now.Stroke.Limit);
    for (int k : {1, 2}) follow(shown_.Trapping.Value[k], was.Trapping.Value[k], now.Trapping.Value[k]);
}

void Forming_Dialog::Command(int command) {
    if (command == IDOK)
        accept();
    else if (command == IDCANCEL)
        reject();
}

// Neither this nor reject() calls the QDialog version, so Qt's accepted, rejected and finished
// signals are not sent; Closed is the signal to listen to.
void Forming_Dialog::accept() {
    if (closed_) return;
    Forming_Typed_Refusal refused;
    if (Dialog_Forming_Commit(Values(), Zaveduv_Edit, PRJ.Process, PRJ.Info, &refused) != 1) {
        // Slot 0 means the refusal names no typed field, so there is no page or field to bring
        // forward.
        if (refused.Slot != 0) Show_Typed_Refusal(refused);
        return;
    }
    // Read before the close, because Close_Frame() runs the receivers of Closed and the tree's
    // reactivation. The copy that follows still reads Zaveduv_Edit, so these must not load another
    // stage into it.
    const std::int32_t ordinal = Zaveduv_Edit.Ordinal;
    Close_Frame();
    // A stage deleted while the dialog was open leaves nothing to write back.
    if (Zaveduv* record = Project_Record(ordinal)) PRJ_Copy_Forming(Zaveduv_Edit, *record);
}

void Forming_Dialog::reject() { Close_Frame(); }

// Turns the commit's slot and field numbers into the widget. The local arrays must keep the order
// of the field numbers: on the Stroke page field 2 is the ratio.
QLineEdit* Forming_Dialog::Typed_Edit(int slot, int field) const {
    const QWidget* page = Page_Of(slot);
    if (!page) return nullptr;
    switch (slot) {
    case FORMING_SLOT_STROKE: {
        const auto* p = static_cast<const Forming_Stroke_Tab*>(page);
        QLineEdit* edits[4] = {p->Time_Edit(), p->Distance_Edit(), p->Ratio_Edit(), p->Limit_Edit()};
        return field >= 0 && field < 4 ? edits[field] : nullptr;
    }
    case FORMING_SLOT_TRANSFER: {
        const auto* p = static_cast<const Forming_Transfer_Tab*>(page);
        if (field >= 0 && field < 6) return p->Table_Edit(field);
        return field == FORMING_TRANSFER_ANGLE      ? p->Angle_Edit()
               : field == FORMING_TRANSFER_DISTANCE ? p->Distance_Edit()
                                                    : nullptr;
    }
    // The same field number means different edits here: field 1 is the lower limit on the density
    // page, but Value_Edit(1) on the Reset page.
    case FORMING_SLOT_RESET:
        if (porous_) {
            const auto* p = static_cast<const Forming_Density_Tab*>(page);
            QLineEdit* edits[3] = {p->Reset_Edit(), p->Lower_Edit(), p->Upper_Edit()};
            return field >= 0 && field < 3 ? edits[field] : nullptr;
        }
        return static_cast<const Forming_Reset_Tab*>(page)->Value_Edit(field);
    case FORMING_SLOT_OUTPUT: {
        const auto* p = static_cast<const Forming_Output_Tab*>(page);
        QLineEdit* edits[3] = {p->Multiple_Edit(), p->Weighted_Edit(), p->Steps_Edit()};
        return field >= 0 && field < 3 ? edits[field] : nullptr;
    }
    case FORMING_SLOT_VOLUME: {
        const auto* p = static_cast<const Forming_Volume_Tab*>(page);
        return field == FORMING_VOLUME_FACTOR     ? p->Factor_Edit()
               : field == FORMING_VOLUME_ELEMENTS ? p->Elements_Edit()
                                                  : nullptr;
    }
    case FORMING_SLOT_RIGID: {
        const auto* p = static_cast<const Forming_Rigid_Tab*>(page);
        return field == FORMING_RIGID_MIN   ? p->Min_Edit()
               : field == FORMING_RIGID_MAX ? p->Max_Edit()
                                            : nullptr;
    }
    case FORMING_SLOT_SPRING_BACK: {
        const auto* p = static_cast<const Forming_Spring_Back_Tab*>(page);
        return field == FORMING_SPRING_BACK_MULTIPLE ? p->Multiple_Edit()
               : field == FORMING_SPRING_BACK_STEPS  ? p->Steps_Edit()
                                                     : nullptr;
    }
    case FORMING_SLOT_TRAPPING:
        return static_cast<const Forming_Trapping_Tab*>(page)->Value_Edit(field);
    case FORMING_SLOT_CRACK:
        return static_cast<const Forming_Crack_Tab*>(page)->Value_Edit(field);
    default:
        return nullptr;
    }
}

void Forming_Dialog::Show_Typed_Refusal(const Forming_Typed_Refusal& refused) {
    // The refused field's page comes to the front, so that the focus can reach the field.
    tree_->setCurrentItem(Item_Of(refused.Slot));
    QLineEdit* edit = Typed_Edit(refused.Slot, refused.Field);
    // The relative density to reset to has the choice list beside it, not a caption.
    const bool density_reset = porous_ && refused.Slot == FORMING_SLOT_RESET && refused.Field == 0;
    // This relies on the density page creating its edits as direct children of the group box. With
    // a widget in between, the cast gives nullptr and the name comes from Typed_Field_Name()
    // instead.
    const auto* group = edit ? qobject_cast<const QGroupBox*>(edit->parentWidget()) : nullptr;
    const QString name = density_reset && group ? group->title() : Typed_Field_Name(edit);
    // Captions may begin with a blank, hence the trimming. The bytes are kept in a local because
    // the string_view below only points into them.
    const QByteArray text = name.trimmed().toUtf8();
    Typed_Field_Refuse(
        edit, Typed_Refusal_Text(std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                                 refused.Range, Language_Index));
}

void Forming_Dialog::closeEvent(QCloseEvent* event) {
    // Also while hidden behind a sub-dialog: the close must still clear the working record's state.
    Close_Frame();
    event->accept();
}

// Only the first show places the window. Shown again after hiding behind a sub-dialog, it stays
// where the user had moved it.
void Forming_Dialog::showEvent(QShowEvent* event) {
    if (!placed_) Place();
    QDialog::showEvent(event);
}

// expandedTo() takes the larger value of each dimension separately: 600 x 400 against a hint of
// 620 x 380 gives 620 x 400. The size is fixed first, so the move deals with the final frame.
void Forming_Dialog::Place() {
    placed_ = true;
    // The standard client size, or what the pages need when that is more; the user can't resize it.
    setFixedSize(Forming_Client_Size().expandedTo(minimumSizeHint()));
    Move_To_Last_Dialog_Place(this, screen());
}

void Forming_Dialog::Forget() {
    if (Forming_Dialog_Window != this) return; // a newer dialog has taken over
    Zaveduv_Edit.Dialog_Open = 0;
    Zaveduv_Edit.Dialog_Window = 0;
    Forming_Dialog_Window = nullptr;
    for (QPointer<QWidget>& p : Forming_Page_Table) p = nullptr;
}

// The order matters. closed_ is set first, so a second close from within returns at once. The
// frame is recorded while the window is still up, and the shared pointers are cleared before
// Closed, so its receivers find no open dialog. deleteLater() is used because the call can come
// from a button or event handler of this same dialog, which must still return.
void Forming_Dialog::Close_Frame() {
    if (closed_) return;
    closed_ = true;
    Record_Dialog_Frame(*this);
    Forget();
    hide();
    emit Closed();
    deleteLater();
    PRJ_Tree_Reactivate();
}

// The cast gives nullptr both for an empty pointer and for a window of another class.
Forming_Dialog* Forming_Dialog_Current() {
    return qobject_cast<Forming_Dialog*>(Forming_Dialog_Window.data());
}
