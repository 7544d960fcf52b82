/*
 * Keeps three things in step: the element count in the working record, its text field and its
 * slider. The sign of the stored count selects the mode on loading: negative is user-defined, zero
 * or positive is automatic. Moving the slider writes the record and then the field; typing writes
 * the record and then the slider. Because the slider stores a positive count even in user-defined
 * mode, Load() belongs to construction only: run again after such an edit, it would select
 * automatic. Direction and factor are not written here and leave through Values().
 */
#include "ui/process/forming_volume_tab.h"

#include "model/records/project_record.h"
#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "model/shell/typed_number.h"
#include "ui/process/element_picture.h"
#include "ui/process/forming_page_common.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

// Slider limits in steps of ELEMENTS_PER_STEP: 500 stands for 500000 elements in 3-D, 10 for 10000
// in 2-D.
constexpr int SLIDER_MAX_3D = 500;
constexpr int SLIDER_MAX_2D = 10;
// Must match the number of entries added to the direction list, as Load() checks the stored code
// against it.
constexpr int FORMING_VOLUME_TAB_DIRECTIONS = 5;

constexpr const char* TIP_FACTOR =
    "Enter volume compensation factor. For example, enter 1.05 if 5% volume compensation is needed.";
constexpr const char* TIP_FACTOR_KOREAN =
    "체적 보정 계수를 입력하십시오. 예를 들어 5%의 체적 보정이 필요하면 1.05를 입력하십시오.";

int Forming_Volume_Tab_Unit_W() {
    return Dialog_Placement.W > 0 ? Dialog_Placement.W : DIALOG_CELL_WIDTH_DEFAULT;
}
// A height of 0 or less falls back to 21; otherwise the fixed-size boxes would have no height.
int Forming_Volume_Tab_Unit_H() { return Menu_Height > 0 ? Menu_Height : 21; }

} // namespace

Forming_Volume_Tab::Forming_Volume_Tab(Zaveduv& working, QWidget* parent)
    : QWidget(parent), working_(working) {
    const int w = Forming_Volume_Tab_Unit_W();
    const int h = Forming_Volume_Tab_Unit_H();
    const bool two_d = PRJ_Type_Is_2D(PRJ.Info.Type);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(5);

    auto* volume = new QGroupBox(Forming_Own_Text("Volume Compensation", "체적 보정"), this);
    auto* vg = new QGridLayout(volume);
    vg->setContentsMargins(5, 5, 5, 5);
    vg->setVerticalSpacing(2);
    vg->setHorizontalSpacing(3);
    vg->setColumnStretch(0, 1);
    vg->addWidget(new QLabel(Forming_Own_Text(" Type", " 보정 방향"), volume), 0, 0);
    direction_ = new QComboBox(volume);
    // The position in this list is the stored code, 0 to 4, so entries cannot be reordered without
    // changing what saved records mean.
    direction_->addItem(Forming_Own_Text("NONE", "없음"));
    direction_->addItem(Forming_Own_Text("All-direction", "전 방향"));
    direction_->addItem(Forming_Own_Text("X-direction", "X 방향"));
    direction_->addItem(Forming_Own_Text("Y-direction", "Y 방향"));
    direction_->addItem(Forming_Own_Text("Z-direction", "Z 방향"));
    direction_->setFixedSize(2 * w - 5, h);
    vg->addWidget(direction_, 0, 1);
    vg->addWidget(new QLabel(Forming_Own_Text(" Factor", " 보정 계수"), volume), 1, 0);
    factor_ = new QLineEdit(volume);
    factor_->setFixedSize(2 * w - 5, h);
    Forming_Set_Tip(factor_, TIP_FACTOR, TIP_FACTOR_KOREAN);
    vg->addWidget(factor_, 1, 1);
    page->addWidget(volume);

    auto* mesh = new QGroupBox(Forming_Own_Text("Number of Elements", "요소 수"), this);
    auto* mg = new QGridLayout(mesh);
    mg->setContentsMargins(5, 5, 5, 5);
    mg->setVerticalSpacing(2);
    mg->setHorizontalSpacing(3);
    mg->setColumnStretch(0, 1);
    automatic_ = new QRadioButton(Forming_Own_Text("Automatic Generation", "자동 생성"), mesh);
    user_ = new QRadioButton(Forming_Own_Text("User Defined...", "사용자 정의..."), mesh);
    auto* choice = new QButtonGroup(this);
    choice->addButton(automatic_);
    choice->addButton(user_);
    automatic_->setMinimumHeight(h);
    user_->setMinimumHeight(h);
    mg->addWidget(automatic_, 0, 0, 1, 2);
    mg->addWidget(user_, 1, 0);
    elements_ = new QLineEdit(mesh);
    elements_->setFixedSize(w, h);
    mg->addWidget(elements_, 1, 1);
    auto* picture = new Element_Picture(two_d, mesh);
    picture->setObjectName(two_d ? QStringLiteral("Bitmap_Forming_Quad")
                                 : QStringLiteral("Bitmap_Forming_Tetra"));
    picture->setFixedSize(w - 5, 2 * h);
    mg->addWidget(picture, 0, 2, 2, 1);
    slider_ = new QSlider(Qt::Horizontal, mesh);
    slider_->setFixedHeight(h + 1);
    // Must stay ahead of the valueChanged connection: raising the minimum to 1 moves the slider
    // from 0 to 1, and Slider_Moved() would then store 1000 over the record's count.
    slider_->setRange(1, two_d ? SLIDER_MAX_2D : SLIDER_MAX_3D);
    slider_->setTickPosition(QSlider::TicksBelow);
    slider_->setTickInterval(two_d ? 1 : 50);
    auto* slider_row = new QHBoxLayout;
    slider_row->setContentsMargins(17, 0, 0, 0);
    slider_row->addWidget(slider_);
    mg->addLayout(slider_row, 2, 0, 1, 3);
    page->addWidget(mesh);
    page->addStretch(1);

    // clicked also fires when the button is already checked, so a second click on the user-defined
    // choice puts the stored count back in place of unfinished text.
    connect(automatic_, &QRadioButton::clicked, this, &Forming_Volume_Tab::Show_Automatic);
    connect(user_, &QRadioButton::clicked, this, &Forming_Volume_Tab::Show_User);
    connect(slider_, &QSlider::valueChanged, this, &Forming_Volume_Tab::Slider_Moved);
    // textEdited reports the user's typing only, so a count the page writes into the field does
    // not come back here.
    connect(elements_, &QLineEdit::textEdited, this, &Forming_Volume_Tab::Elements_Typed);

    // Comes after the connections, because Load() sets the mode by clicking a radio button and
    // needs the handlers to run.
    Load();
}

void Forming_Volume_Tab::Load() {
    const std::int32_t direction = working_.Volume_Compensation_Direction;
    // A code outside 0 to 4 shows as NONE, and Values() then reports 0.
    direction_->setCurrentIndex(direction >= 0 && direction < FORMING_VOLUME_TAB_DIRECTIONS ? direction : 0);
    Forming_Set_Real(factor_, working_.Volume_Compensation_Factor);
    // The sign carries the mode: -20000 opens user-defined with 20000 in the field and the slider
    // at 20, while 0 or 20000 opens automatic with the count hidden and the field still empty.
    if (working_.Number_Of_Elements >= 0) {
        automatic_->click();
    } else {
        user_->click();
    }
}

// Automatic generation hides the count; the stored count stays as it is.
void Forming_Volume_Tab::Show_Automatic() {
    elements_->hide();
    slider_->hide();
}

// User-defined: the stored count without its sign, in the field and on the slider.
void Forming_Volume_Tab::Show_User() {
    const std::int32_t count = working_.Number_Of_Elements;
    // The smallest 32-bit number has no positive counterpart and std::abs would overflow on it, so
    // the largest one is shown instead.
    const std::int32_t shown = count == std::numeric_limits<std::int32_t>::min()
                                   ? std::numeric_limits<std::int32_t>::max()
                                   : std::abs(count);
    Forming_Set_Int(elements_, shown);
    Place_Slider(shown);
    elements_->show();
    slider_->show();
}

// Moves the slider without storing anything. The division drops the remainder, so 2999 puts it at
// 2; without the flag Slider_Moved() would answer by changing the count to 2000. A count of 500
// gives 0, which the slider raises to 1.
void Forming_Volume_Tab::Place_Slider(std::int32_t count) {
    placing_ = true;
    slider_->setValue(count / ELEMENTS_PER_STEP); // the slider keeps within its range
    placing_ = false;
}

// The user moved the slider (drag, click or keys): the count in thousands, stored at once.
void Forming_Volume_Tab::Slider_Moved(int position) {
    if (placing_) return;
    // The range starts at 1, so the result is at least 1000; position 20 stores 20000.
    working_.Number_Of_Elements = position * ELEMENTS_PER_STEP;
    Forming_Set_Int(elements_, working_.Number_Of_Elements);
}

// The user typed a count: a whole number is stored at once up to the slider's limit (a larger count
// is replaced by the limit, also in the field); any other text waits for OK, which refuses it. The
// slider follows.
void Forming_Volume_Tab::Elements_Typed(const QString& text) {
    const std::optional<std::int32_t> typed = Typed_Whole_Of(text.toStdString());
    // Text that is not a whole number leaves the record and the slider at the last count accepted,
    // so the field may differ from both for a while.
    if (!typed) return;
    const std::int32_t value = *typed;
    // Typing 25000 in a 2-D project gives 10000 in both record and field; in 3-D it is kept, as
    // the limit there is 500000.
    const std::int32_t limit = slider_->maximum() * ELEMENTS_PER_STEP;
    if (value <= limit) {
        working_.Number_Of_Elements = value;
    } else {
        working_.Number_Of_Elements = limit;
        Forming_Set_Int(elements_, limit);
    }
    const std::int32_t stored = working_.Number_Of_Elements;
    // The sign is dropped for the slider alone: a typed -3000 is stored as it is and puts the
    // slider at 3.
    Place_Slider(stored == std::numeric_limits<std::int32_t>::min() ? std::numeric_limits<std::int32_t>::max()
                                                                    : std::abs(stored));
}

// Numbers are handed over as typed, unparsed. Load() has clicked one of the two grouped radio
// buttons, so exactly one of the two mode flags is true.
Forming_Volume_Values Forming_Volume_Tab::Values() const {
    Forming_Volume_Values v;
    v.Direction = direction_->currentIndex();
    v.Factor = factor_->text().toStdString();
    v.Elements_Automatic = automatic_->isChecked();
    v.Elements_User = user_->isChecked();
    v.Elements = elements_->text().toStdString();
    return v;
}
