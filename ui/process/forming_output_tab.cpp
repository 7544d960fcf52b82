/*
 * Builds the page that sets how results are stored and how many solution steps a stage gets. The
 * constructor fills the fields from the working record, and Values() returns them for the commit.
 * The weight slider and the user table bypass Values() and write into the working record directly.
 * Open_Table() finds the Stroke page through the shared Forming_Page_Table, because the method
 * shown there decides the table's unit. Signals are connected after the fields they serve are
 * filled, so filling the page does not write to the record.
 */
#include "ui/process/forming_output_tab.h"

#include "base/message_box.h"
#include "model/process/stroke_codes.h"
#include "model/records/project_record.h"
#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"
#include "ui/process/forming_page_common.h"
#include "ui/process/forming_stroke_tab.h"
#include "ui/process/output_steps_popup.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr const char* TIP_WEIGHTED =
    "- Weighted division: A simulation result is stored when the solution step number "
    "becomes a weighted value of the storage "
    "control steps.";
constexpr const char* TIP_WEIGHTED_KOREAN =
    "- 저장횟수: 해석 스텝 번호가 저장 제어 스텝의 가중값이 될 때 해석 결과가 저장됩니다.";

// Bounds the slider on both sides. The captions "-10" and "+10" above it are fixed texts and have
// to change with it.
constexpr int WEIGHT_LIMIT = 10;

// |value| without the overflow of the most negative integer.
std::int32_t Magnitude(std::int32_t value) {
    // The value is widened to 64 bits first: -2147483648 becomes 2147483648 and is then cut to
    // 2147483647. The fields show counts without their sign, so a stored -50 appears as 50.
    return static_cast<std::int32_t>(std::min<std::int64_t>(std::llabs(value), INT32_MAX));
}

// Zero takes the plus sign too and reads "+0"; the minus sign comes from QString::number().
QString Signed_Text(int value) {
    return (value >= 0 ? QStringLiteral("+") : QString()) + QString::number(value);
}

int Forming_Output_Tab_Unit_W() {
    return Dialog_Placement.W > 0 ? Dialog_Placement.W : DIALOG_CELL_WIDTH_DEFAULT;
}
int Forming_Output_Tab_Unit_H() { return Menu_Height > 0 ? Menu_Height : 21; }

QLabel* Forming_Output_Tab_Plain_Label(const QString& text, QWidget* parent,
                                       Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText); // the captions begin with a blank
    label->setAlignment(align);
    return label;
}

} // namespace

// table_runner_ starts as the popup's own function. Open_Table() treats an empty runner like a
// cancelled popup.
Forming_Output_Tab::Forming_Output_Tab(Zaveduv& working, QWidget* parent)
    : QWidget(parent), working_(working), table_runner_(Output_Steps_Popup_Run) {
    setObjectName(QStringLiteral("Output_Divisions_Page"));
    const int w = Forming_Output_Tab_Unit_W();
    const int h = Forming_Output_Tab_Unit_H();
    const int value_width = 2 * w - 5;

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(5);

    // Division method and its number.
    auto* divisions = new QGroupBox(Forming_Own_Text("Output Divisions", "저장 분할"), this);
    auto* grid = new QGridLayout(divisions);
    grid->setContentsMargins(5, 4, 5, 4);
    grid->setVerticalSpacing(2);
    grid->setColumnStretch(0, 1);

    grid->addWidget(Forming_Output_Tab_Plain_Label(Forming_Own_Text(" Type", " 종류"), divisions), 0, 0);
    kind_list_ = new QComboBox(divisions);
    kind_list_->addItem(Forming_Own_Text("Multiple Division", "저장간격"));
    kind_list_->addItem(Forming_Own_Text("Weighted Division", "저장횟수"));
    kind_list_->addItem(Forming_Own_Text("User Division", "사용자 분할"));
    // The separator takes a row of its own, so the items from ROW_SEPARATOR on move down by one
    // and the list index no longer equals the order of adding.
    kind_list_->insertSeparator(ROW_SEPARATOR);
    kind_list_->setFixedWidth(value_width);
    grid->addWidget(kind_list_, 0, 1);

    // The three methods share one row: each shows its own caption and field.
    multiple_label_ =
        Forming_Output_Tab_Plain_Label(Forming_Own_Text(" Multiple of Step", " 스텝 배수"), divisions);
    weighted_label_ =
        Forming_Output_Tab_Plain_Label(Forming_Own_Text(" Number of Outputs", " 저장 횟수"), divisions);
    table_label_ =
        Forming_Output_Tab_Plain_Label(Forming_Own_Text(" Tabular Outputs", " 표 저장 개수"), divisions);
    // The three captions lie in one grid cell and their fields in the next, so Kind_Changed() must
    // leave just one pair visible or they would be drawn over each other.
    grid->addWidget(multiple_label_, 1, 0);
    grid->addWidget(weighted_label_, 1, 0);
    grid->addWidget(table_label_, 1, 0);
    multiple_ = new QLineEdit(divisions);
    weighted_ = new QLineEdit(divisions);
    multiple_->setFixedWidth(value_width);
    weighted_->setFixedWidth(value_width);
    Forming_Set_Tip(multiple_, FORMING_TIP_MULTIPLE, FORMING_TIP_MULTIPLE_KOREAN);
    Forming_Set_Tip(weighted_, TIP_WEIGHTED, TIP_WEIGHTED_KOREAN);
    grid->addWidget(multiple_, 1, 1);
    grid->addWidget(weighted_, 1, 1);
    table_row_ = new QWidget(divisions);
    auto* table_layout = new QHBoxLayout(table_row_);
    table_layout->setContentsMargins(0, 0, 0, 0);
    table_layout->setSpacing(5);
    table_count_ = new QLineEdit(table_row_);
    // The count follows the table, so the user can change it only through the popup.
    table_count_->setReadOnly(true);
    // Count field, gap and button together fill the value column: with a width of 75 and a row
    // height of 21 that is 44 + 5 + 26 = 75.
    table_count_->setFixedWidth(value_width - h - 10);
    table_button_ = new QPushButton(QStringLiteral("..."), table_row_);
    table_button_->setFixedSize(h + 5, table_count_->sizeHint().height());
    table_layout->addWidget(table_count_);
    table_layout->addWidget(table_button_);
    grid->addWidget(table_row_, 1, 1);

    // The weight: its scale above the slider shows the current weight in the middle.
    weight_caption_ = Forming_Output_Tab_Plain_Label(Forming_Own_Text(" Weight", " 가중치"), divisions);
    grid->addWidget(weight_caption_, 2, 0, Qt::AlignTop);
    weight_box_ = new QWidget(divisions);
    weight_box_->setFixedWidth(value_width);
    auto* weight_layout = new QVBoxLayout(weight_box_);
    weight_layout->setContentsMargins(0, 0, 0, 0);
    weight_layout->setSpacing(0);
    auto* above = new QHBoxLayout;
    above->addWidget(Forming_Output_Tab_Plain_Label(QStringLiteral("-10"), weight_box_));
    weight_value_ = Forming_Output_Tab_Plain_Label(QStringLiteral("0"), weight_box_, Qt::AlignCenter);
    above->addWidget(weight_value_, 1);
    above->addWidget(Forming_Output_Tab_Plain_Label(QStringLiteral("+10"), weight_box_,
                                                    Qt::AlignRight | Qt::AlignVCenter));
    weight_layout->addLayout(above);
    weight_ = new QSlider(Qt::Horizontal, weight_box_);
    weight_->setRange(-WEIGHT_LIMIT, WEIGHT_LIMIT);
    weight_->setTickPosition(QSlider::TicksBelow);
    weight_->setTickInterval(1);
    weight_->setPageStep(1);
    weight_layout->addWidget(weight_);
    auto* below = new QHBoxLayout;
    below->addWidget(Forming_Output_Tab_Plain_Label(Forming_Own_Text("first", "처음"), weight_box_));
    below->addWidget(
        Forming_Output_Tab_Plain_Label(Forming_Own_Text("equal", "균등"), weight_box_, Qt::AlignCenter), 1);
    below->addWidget(Forming_Output_Tab_Plain_Label(Forming_Own_Text("last", "마지막"), weight_box_,
                                                    Qt::AlignRight | Qt::AlignVCenter));
    weight_layout->addLayout(below);
    grid->addWidget(weight_box_, 2, 1);
    page->addWidget(divisions);

    // Number of solution steps of the stage.
    auto* steps_group = new QGroupBox(Forming_Own_Text("Number of Solution Steps", "해석 스텝 수"), this);
    auto* steps_grid = new QGridLayout(steps_group);
    steps_grid->setContentsMargins(5, 4, 5, 4);
    steps_grid->setVerticalSpacing(2);
    steps_grid->setColumnStretch(0, 1);
    steps_automatic_ = new QRadioButton(Forming_Own_Text("Automatic Generation", "자동 생성"), steps_group);
    steps_user_ = new QRadioButton(Forming_Own_Text("User Defined...", "사용자 정의..."), steps_group);
    steps_ = new QLineEdit(steps_group);
    steps_->setFixedWidth(w);
    QSizePolicy keep = steps_->sizePolicy();
    keep.setRetainSizeWhenHidden(true); // the row keeps its height while the field is hidden
    steps_->setSizePolicy(keep);
    steps_grid->addWidget(steps_automatic_, 0, 0, 1, 2);
    steps_grid->addWidget(steps_user_, 1, 0);
    steps_grid->addWidget(steps_, 1, 1, Qt::AlignLeft);
    steps_grid->setColumnMinimumWidth(1, value_width);
    page->addWidget(steps_group);
    page->addStretch(1);

    // Filling from the working record. One stored number stands in every method's field until the
    // user edits one of them.
    Forming_Set_Int(multiple_, Magnitude(working_.Output_Division_Count));
    Forming_Set_Int(weighted_, Magnitude(working_.Output_Division_Count));
    Forming_Set_Int(table_count_, Magnitude(working_.Output_Division_Count));

    const std::int32_t type = working_.Output_Division_Type;
    // 0 is the multiple, -1 and -2 are the two forms of the user table that Open_Table() writes,
    // and any other value shows as weighted.
    const int row = type == 0 ? ROW_MULTIPLE : (type == -1 || type == -2) ? ROW_USER : ROW_WEIGHTED;
    kind_list_->setCurrentIndex(row);
    // Called directly because the signal is not connected yet; besides, setCurrentIndex() sends
    // none for a row that is already current.
    Kind_Changed(row);
    connect(kind_list_, &QComboBox::currentIndexChanged, this, &Forming_Output_Tab::Kind_Changed);

    // The sign holds the choice: 0 or more means automatic, a negative count is user defined. A
    // stored -50 checks the second button and shows 50.
    if (working_.Solution_Step_Count >= 0) {
        steps_automatic_->setChecked(true);
    } else {
        steps_user_->setChecked(true);
    }
    // Has to follow the checking of a button, since it reads that state to show or hide the field.
    Steps_Choice_Changed();
    // Every click on "User Defined...", on the radio already checked as well, offers the stored count
    // again in place of what was typed.
    connect(steps_user_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) Steps_Choice_Changed();
    });
    connect(steps_user_, &QRadioButton::clicked, this, [this] { Steps_Choice_Changed(); });
    // Hides the field again; the handler of the other button ignores being switched off.
    connect(steps_automatic_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) Steps_Choice_Changed();
    });

    // The slider stops at its range, but the number above it shows the stored weight: 15 puts the
    // slider at 10 under "+15". As the signal is connected afterwards, the record keeps 15 until
    // the slider is moved.
    const int weight = std::clamp(working_.Output_Division_Weight, -WEIGHT_LIMIT, WEIGHT_LIMIT);
    weight_->setValue(weight);
    weight_value_->setText(Signed_Text(working_.Output_Division_Weight));
    connect(weight_, &QSlider::valueChanged, this, &Forming_Output_Tab::Weight_Moved);

    connect(table_button_, &QPushButton::clicked, this, [this] { Open_Table(); });
}

// Changes only what is visible or enabled; the chosen row reaches the commit through Values().
// Hidden fields keep their text, so switching the method back and forth loses nothing typed. The
// weight stays in view for each method but can be moved only with the weighted one.
void Forming_Output_Tab::Kind_Changed(int row) {
    // Without this return, row -1 (no selection) or the separator would hide all three pairs and
    // leave the row empty.
    if (row != ROW_MULTIPLE && row != ROW_WEIGHTED && row != ROW_USER) return; // the rows stay as they are
    multiple_label_->setVisible(row == ROW_MULTIPLE);
    multiple_->setVisible(row == ROW_MULTIPLE);
    weighted_label_->setVisible(row == ROW_WEIGHTED);
    weighted_->setVisible(row == ROW_WEIGHTED);
    table_label_->setVisible(row == ROW_USER);
    table_row_->setVisible(row == ROW_USER);
    weight_caption_->setEnabled(row == ROW_WEIGHTED);
    weight_box_->setEnabled(row == ROW_WEIGHTED);
}

// Stored at once because Values() does not report the weight. The dialog then sees the change by
// comparing the working record with the project's.
void Forming_Output_Tab::Weight_Moved(int weight) {
    working_.Output_Division_Weight = weight;
    weight_value_->setText(Signed_Text(weight));
}

// Showing the field refills it from the stored count and so replaces typed text. Hiding it leaves
// the text in place, and Values() still returns it.
void Forming_Output_Tab::Steps_Choice_Changed() {
    if (steps_user_->isChecked()) {
        Forming_Set_Int(steps_, Magnitude(working_.Solution_Step_Count));
        steps_->show();
    } else {
        steps_->hide();
    }
}

// Settles the stroke method first, as it decides whether the table runs by time, then lets the
// popup edit a copy that is taken over only on result 1. False is returned only when the Stroke
// page stands on a separator row; a cancelled popup still gives true.
bool Forming_Output_Tab::Open_Table() {
    // The table's unit follows the stroke method the Stroke page shows now, which may differ from
    // the stored one. Without a Stroke page or a selection there the stored method holds.
    auto* stroke = qobject_cast<Forming_Stroke_Tab*>(Forming_Page_Table[FORMING_SLOT_STROKE].data());
    const bool two_d = PRJ_Type_Is_2D(PRJ.Info.Type);
    const int method = stroke && stroke->Method_List() ? stroke->Method_List()->currentIndex() : -1;
    if (Stroke_Row_Is_Separator(method, two_d)) {
        MsgBox_Set_Text(MsgBox.Text, Forming_Stroke_Unset_Message(Language_Index));
        MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONERROR);
        Show_Message_Box(MsgBox);
        return false;
    }
    // A row without a code leaves the stored method in force. Otherwise the method shown is stored
    // here, and it stays in the working record even when the popup is cancelled.
    if (const Stroke_Code* code = Stroke_Code_Of_Row(method, two_d)) working_.Stroke_Control = code->Code;
    // Outside 2D the page's Code_60 choice overrides the code just taken from the list row, so
    // this step has to come second.
    if (stroke && !two_d && stroke->Values().Code_60) working_.Stroke_Control = STROKE_CODE_MARKED_DISTANCE;
    const bool time_based = Stroke_Code_Time_Based(working_.Stroke_Control);
    // Written before the popup runs, so it too remains after a cancel. The constructor maps both
    // values back to the user row.
    working_.Output_Division_Type = time_based ? -1 : -2;

    // The dialog edits a copy of the table; a count typed for another method may exceed the
    // table, which then offers its first rows.
    working_.User_Division_Edit_Count =
        std::min(Magnitude(working_.Output_Division_Count), ZAVEDUV_OUTPUT_DIVISIONS);
    // The whole array is copied, not just the counted rows, and copied back after OK, so both
    // arrays must have the same length.
    std::copy(std::begin(working_.Output_Division_Values), std::end(working_.Output_Division_Values),
              std::begin(working_.User_Division_Edit_Values));
    const int result = table_runner_ ? table_runner_(working_, time_based, this) : 0;
    if (result == 1) {
        // The count is bounded again on the way back, so whatever the popup leaves there, the
        // stored count does not exceed the table.
        working_.Output_Division_Count =
            std::min(Magnitude(working_.User_Division_Edit_Count), ZAVEDUV_OUTPUT_DIVISIONS);
        std::copy(std::begin(working_.User_Division_Edit_Values),
                  std::end(working_.User_Division_Edit_Values), std::begin(working_.Output_Division_Values));
        // Only the table's own count is refreshed; the multiple and weighted fields keep their
        // texts.
        Forming_Set_Int(table_count_, working_.Output_Division_Count);
    }
    return true;
}

// Reports the hidden fields as well, as unchecked text, together with the raw list row, so the
// receiver has to pick by Kind. The table and the weight are left out because the working record
// already holds them.
Forming_Output_Values Forming_Output_Tab::Values() const {
    Forming_Output_Values v;
    v.Kind = kind_list_->currentIndex();
    v.Multiple = multiple_->text().toStdString();
    v.Weighted_Count = weighted_->text().toStdString();
    v.Steps_Automatic = steps_automatic_->isChecked();
    v.Steps_User = steps_user_->isChecked();
    v.Steps = steps_->text().toStdString();
    return v;
}
