/*
 * Edits one column of values in the working record's exchange table, by hand in a grid or through
 * a generator that replaces the table. The grid is given pointers to the record's count and array,
 * so the constructor clamps the count before making it. Generate() writes those same two fields
 * and then has the grid rebuild its rows. OK and Cancel are held back while a cell is open,
 * whereas the close box commits the cell first; done() clears the status line at the end.
 */
#include "ui/process/output_steps_popup.h"

#include "base/message_box.h"
#include "model/conditions/condition_messages.h"
#include "model/process/division_generators.h"
#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"
#include "ui/process/forming_page_common.h"
#include "ui/process/forming_value_grid.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr const char* LIMIT_MESSAGE = "Maximum # of Items should be <= 100...!";

int Output_Steps_Popup_Unit_W() {
    return Dialog_Placement.W > 0 ? Dialog_Placement.W : DIALOG_CELL_WIDTH_DEFAULT;
}
int Output_Steps_Popup_Unit_H() { return Menu_Height > 0 ? Menu_Height : 21; }

QPushButton* Output_Steps_Popup_Button(const QString& text, QWidget* parent, int width) {
    auto* b = new QPushButton(text, parent);
    b->setAutoDefault(false); // Enter in a cell never presses a button
    // Only a minimum, so a longer caption can still widen the button.
    b->setMinimumWidth(width);
    return b;
}

} // namespace

Output_Steps_Popup::Output_Steps_Popup(Zaveduv& working, bool time_based, QWidget* owner)
    : QDialog(owner), working_(working), time_based_(time_based) {
    setWindowTitle(Forming_Own_Text("User Division...", "사용자 분할..."));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // A count the array cannot hold is shown and kept as the rows it can.
    working_.User_Division_Edit_Count =
        std::clamp<std::int32_t>(working_.User_Division_Edit_Count, 0, DIVISION_TABLE_ROWS);

    const int w = Output_Steps_Popup_Unit_W(), h = Output_Steps_Popup_Unit_H();

    // The table with its row buttons.
    auto* table_box = new QGroupBox(Forming_Own_Text("Tabular Outputs...", "표 형식 출력..."), this);
    const QString header = time_based_ ? Forming_Own_Text("Time (s)", "시간 (s)")
                                       : Forming_Own_Text("Distance (mm)", "거리 (mm)");
    // The grid works on the record's own count and array, with one column and room for
    // DIVISION_TABLE_ROWS rows. The record must therefore outlive the dialog, and edits are in it
    // before OK is pressed.
    grid_ = new Forming_Value_Grid(&working_.User_Division_Edit_Count, working_.User_Division_Edit_Values, 1,
                                   DIVISION_TABLE_ROWS, QStringList{header},
                                   Condition_Message(LIMIT_MESSAGE, Language_Index).c_str(), table_box);
    insert_ = Output_Steps_Popup_Button(Forming_Own_Text("&Insert", "삽입(&I)"), table_box, w - 10);
    add_ = Output_Steps_Popup_Button(Forming_Own_Text("&Add", "추가(&A)"), table_box, w - 10);
    delete_ = Output_Steps_Popup_Button(Forming_Own_Text("&Delete", "삭제(&D)"), table_box, w - 10);
    auto* row_buttons = new QVBoxLayout;
    row_buttons->addSpacing(h);
    row_buttons->addWidget(insert_);
    row_buttons->addWidget(add_);
    row_buttons->addSpacing(h);
    row_buttons->addWidget(delete_);
    row_buttons->addStretch(1);
    auto* table_layout = new QHBoxLayout(table_box);
    table_layout->addWidget(grid_, 1);
    table_layout->addLayout(row_buttons);

    // The generator: its mode, its inputs and the button that rebuilds the table.
    auto* mode_box = new QGroupBox(Forming_Own_Text("Advanced", "고급"), this);
    auto* mode_layout = new QVBoxLayout(mode_box);
    auto* mode_group = new QButtonGroup(this);
    const QString mode_texts[4] = {
        Forming_Own_Text("Min. Max and Number of Outputs", "최소, 최대 및 출력 개수"),
        Forming_Own_Text("Min. Max and Delta", "최소, 최대 및 간격"),
        Forming_Own_Text("Exponential Distributions", "지수 분포"),
        Forming_Own_Text("Inverse Exponential Distributions", "역지수 분포"),
    };
    for (int k = 0; k < 4; ++k) {
        modes_[k] = new QRadioButton(mode_texts[k], mode_box);
        // The button's id is the mode number itself. The four texts must therefore stand in the
        // order of the mode constants, counted from DIVISION_EVEN_COUNT.
        mode_group->addButton(modes_[k], DIVISION_EVEN_COUNT + k);
        mode_layout->addWidget(modes_[k]);
    }

    auto* input_box = new QGroupBox(this);
    auto* inputs = new QGridLayout(input_box);
    auto label = [input_box](const QString& text) { return new QLabel(text, input_box); };
    auto edit = [input_box, w] {
        auto* e = new QLineEdit(input_box);
        e->setFixedWidth(w);
        e->setMaxLength(260);
        return e;
    };
    minimum_ = edit();
    maximum_ = edit();
    count_ = edit();
    delta_ = edit();
    count_label_ = label(Forming_Own_Text(" Number of Outputs", " 출력 개수"));
    delta_label_ = label(Forming_Own_Text(" Delta", " 간격"));
    inputs->addWidget(label(time_based_ ? Forming_Own_Text(" Min. Time", " 최소 시간")
                                        : Forming_Own_Text(" Min. Distance", " 최소 거리")),
                      0, 0);
    inputs->addWidget(minimum_, 0, 1);
    inputs->addWidget(label(time_based_ ? Forming_Own_Text(" Max. Time", " 최대 시간")
                                        : Forming_Own_Text(" Max. Distance", " 최대 거리")),
                      1, 0);
    inputs->addWidget(maximum_, 1, 1);
    // The number of outputs and the step share one row; the mode shows one of them.
    inputs->addWidget(count_label_, 2, 0);
    inputs->addWidget(count_, 2, 1);
    inputs->addWidget(delta_label_, 2, 0);
    inputs->addWidget(delta_, 2, 1);
    reset_ = Output_Steps_Popup_Button(Forming_Own_Text("&Reset", "재설정(&R)"), input_box, w);
    inputs->setRowMinimumHeight(3, h / 2);
    inputs->addWidget(reset_, 4, 1);
    inputs->setRowStretch(5, 1);
    inputs->setColumnStretch(0, 1);

    auto* right = new QVBoxLayout;
    right->addWidget(mode_box);
    right->addWidget(input_box, 1);

    auto* halves = new QHBoxLayout;
    halves->addWidget(table_box, 1);
    halves->addLayout(right, 1);

    ok_ = Output_Steps_Popup_Button(Forming_Own_Text("&OK", "확인(&O)"), this, w);
    cancel_ = Output_Steps_Popup_Button(Forming_Own_Text("&Cancel", "취소(&C)"), this, w);
    auto* closing = new QHBoxLayout;
    closing->addStretch(1);
    closing->addWidget(ok_);
    closing->addWidget(cancel_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->addLayout(halves, 1);
    layout->addLayout(closing);

    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setMinimumWidth(w + 60);

    connect(insert_, &QPushButton::clicked, grid_, &Forming_Value_Grid::Insert_Row);
    connect(add_, &QPushButton::clicked, grid_, &Forming_Value_Grid::Add_Row);
    connect(delete_, &QPushButton::clicked, grid_, &Forming_Value_Grid::Delete_Row);
    connect(reset_, &QPushButton::clicked, this, &Output_Steps_Popup::Generate);
    connect(ok_, &QPushButton::clicked, this, &Output_Steps_Popup::accept);
    connect(cancel_, &QPushButton::clicked, this, &Output_Steps_Popup::reject);
    // A change of mode toggles two buttons, one off and one on; acting on the one switched on
    // handles each change once.
    connect(mode_group, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on) Mode_Chosen();
    });

    // Every opening starts with the first mode, whatever was chosen the last time.
    modes_[0]->setChecked(true);
    Mode_Chosen();
    // Relies on the count having been clamped above. It runs only at opening, so later edits of
    // the table leave the generator's inputs as they are.
    Preset_Inputs();
}

// A mode outside the four gives null: DIVISION_EVEN_COUNT + 4 makes k = 4, which is past the last
// button.
QRadioButton* Output_Steps_Popup::Mode_Button(int mode) const {
    const int k = mode - DIVISION_EVEN_COUNT;
    return k >= 0 && k < 4 ? modes_[k] : nullptr;
}

// Falls back to the first mode if no button is checked, so the result is a valid mode in every
// case.
int Output_Steps_Popup::Mode() const {
    for (int k = 0; k < 4; ++k)
        if (modes_[k]->isChecked()) return DIVISION_EVEN_COUNT + k;
    return DIVISION_EVEN_COUNT;
}

// Hiding an input does not clear it: its text returns when the mode is switched back, and
// Generate() passes both texts along whatever the mode.
void Output_Steps_Popup::Mode_Chosen() {
    const bool step = Mode() == DIVISION_EVEN_STEP;
    count_label_->setVisible(!step);
    count_->setVisible(!step);
    delta_label_->setVisible(step);
    delta_->setVisible(step);
}

// Takes the first and last rows as they stand, not the smallest and largest values, since the
// table may be unordered. With 3 rows the inputs become elements 0 and 2 and a count of 3; an
// empty table gives 0, 1 and a count of 0.
void Output_Steps_Popup::Preset_Inputs() {
    const std::int32_t n = working_.User_Division_Edit_Count;
    const bool table = n >= 1 && n <= DIVISION_TABLE_ROWS;
    Forming_Set_Real(minimum_, table ? working_.User_Division_Edit_Values[0] : 0.0);
    Forming_Set_Real(maximum_, table ? working_.User_Division_Edit_Values[n - 1] : 1.0);
    Forming_Set_Int(count_, n);
    Forming_Set_Real(delta_, 1.0);
}

// MsgBox is shared with other callers, so text and style are both set before each showing.
void Output_Steps_Popup::Show_Error(const std::string& text) {
    MsgBox_Set_Text(MsgBox.Text, text);
    MsgBox.Style = MB_TASKMODAL | MB_ICONERROR;
    Show_Message_Box(MsgBox);
}

void Output_Steps_Popup::Generate() {
    // The inputs go over as raw text; checking them is left to Division_Generate(), which answers
    // with a message, or with an empty string on success.
    const Division_Inputs in{minimum_->text().toStdString(), maximum_->text().toStdString(),
                             count_->text().toStdString(), delta_->text().toStdString()};
    // The open cell must be ended before the table is replaced; committed later, its old text
    // would land in a row of the new table.
    grid_->Commit_Edit();
    const std::string refused = Division_Generate(Mode(), time_based_, in, working_.User_Division_Edit_Count,
                                                  working_.User_Division_Edit_Values);
    if (!refused.empty()) {
        Show_Error(refused);
        // After a refusal the grid keeps its rows and the dialog stays open for another try.
        return;
    }
    // The generator wrote to the record without going through the grid, so the rows have to be
    // made again from it.
    grid_->Rebuild();
}

void Output_Steps_Popup::accept() {
    // The table is the user's as typed: unordered, equal, negative and zero points stay.
    if (grid_->Editing()) return; // never closes under an open cell
    QDialog::accept();
}

// Changes already made stay in the exchange table; the result 0 is what keeps the page from
// copying them back.
void Output_Steps_Popup::reject() {
    if (grid_->Editing()) return;
    QDialog::reject();
}

// QDialog's handler ends a visible dialog through reject(), which does nothing while a cell is
// open. Without the commit first, the close box would have no effect then.
void Output_Steps_Popup::closeEvent(QCloseEvent* event) {
    grid_->Commit_Edit();
    QDialog::closeEvent(event);
}

// QDialog's accept() and reject() both end here, so this one override serves each way out.
void Output_Steps_Popup::done(int result) {
    Set_Status_Text("");
    QDialog::done(result);
}

// Any result other than Accepted counts as 0. The dialog lives only for this call, while the edits
// remain in working.
int Output_Steps_Popup_Run(Zaveduv& working, bool time_based, QWidget* owner) {
    Output_Steps_Popup popup(working, time_based, owner);
    return Forming_Popup_Run(popup) == QDialog::Accepted ? 1 : 0;
}
