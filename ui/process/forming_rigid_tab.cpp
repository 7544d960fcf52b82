/*
 * Builds a page on which the two strain-rate limits are either automatic or typed by the user. The
 * constructor lays out two radio buttons, two captioned boxes and a note, then clicks the button
 * that fits the stored rates, so the opening state runs through the same slots as a user's click.
 * Show_Automatic and Show_User hide or show the two rows, and Show_User also fills the boxes from
 * the working record. Values() collects the button states and the box texts as they stand, without
 * parsing them.
 */
#include "ui/process/forming_rigid_tab.h"

#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "ui/process/forming_page_common.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Both stored rates above this count as automatic values; a zero or negative one marks the pair as
// the user's.
constexpr double GEOMETRIC_TOLERANCE = 4.5341508325691393e-13;

constexpr const char* TIP_MIN = "Desired value of the minimum allowable effective strain rate.";
constexpr const char* TIP_MAX =
    "Maximum limit up to which the minimum allowable effective strain rate can be changed when the "
    "convergence in solving the metal forming process fails. It is recommended that Max is 10 to 100 "
    "times Min.";
constexpr const char* TIP_MIN_KOREAN = "최소 허용 유효 변형률 속도의 원하는 값입니다.";
constexpr const char* TIP_MAX_KOREAN =
    "금속 성형 공정의 해석에서 수렴에 실패할 때 최소 허용 유효 변형률 속도를 바꿀 수 있는 최대 "
    "한계입니다. 최대값은 최소값의 10 ~ 100배로 할 것을 권장합니다.";

constexpr const char* NOTE_ENGLISH =
    "Note: In the associated flow rule for rigid-plasticity with von Mises yield criterion, the "
    "effective strain rate should become zero in the rigid or elastic region, which causes numerical "
    "zero-divide problem. Thus the minimum allowable value is necessary, which is sensitive to "
    "solution accuracy and solution convergence.";
constexpr const char* NOTE_KOREAN =
    "참고: von Mises 항복 조건을 따르는 강소성 연관 유동 법칙에서 강체 또는 탄성 영역의 유효 "
    "변형률 속도는 0이 되어야 하므로 수치적으로 0으로 나누는 문제가 생깁니다. 따라서 최소 허용값이 "
    "필요하며, 이 값은 해의 정확도와 수렴성에 민감합니다.";

// Falls back to the default cell width while no positive width is set, because the fixed box
// widths are computed from it.
int Forming_Rigid_Tab_Unit_W() {
    return Dialog_Placement.W > 0 ? Dialog_Placement.W : DIALOG_CELL_WIDTH_DEFAULT;
}
int Forming_Rigid_Tab_Unit_H() { return Menu_Height > 0 ? Menu_Height : 21; }

} // namespace

Forming_Rigid_Tab::Forming_Rigid_Tab(Zaveduv& working, QWidget* parent) : QWidget(parent), working_(working) {
    const int w = Forming_Rigid_Tab_Unit_W();
    const int h = Forming_Rigid_Tab_Unit_H();

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(15);

    auto* group = new QGroupBox(
        Forming_Own_Text("Constraints for Rigid / Elastic Zone", "강체 / 탄성 영역 제한 조건"), this);
    auto* g = new QGridLayout(group);
    g->setContentsMargins(5, 5, 5, 5);
    g->setVerticalSpacing(2);
    g->setHorizontalSpacing(3);
    // Column 0 is an empty indent for the captions, which start in column 1; the radio buttons
    // span all three columns and so begin further left.
    g->setColumnMinimumWidth(0, 15);
    g->setColumnStretch(1, 1);
    automatic_ = new QRadioButton(Forming_Own_Text("Automatic Generation", "자동 생성"), group);
    user_ = new QRadioButton(Forming_Own_Text("User Defined...", "사용자 정의..."), group);
    auto* choice = new QButtonGroup(this);
    choice->addButton(automatic_);
    choice->addButton(user_);
    automatic_->setMinimumHeight(h);
    user_->setMinimumHeight(h);
    g->addWidget(automatic_, 0, 0, 1, 3);
    g->addWidget(user_, 1, 0, 1, 3);
    min_label_ = new QLabel(Forming_Own_Text(" Minimum Strain Rate", " 최소 변형률 속도"), group);
    max_label_ = new QLabel(Forming_Own_Text(" Maximum Strain Rate", " 최대 변형률 속도"), group);
    min_ = new QLineEdit(group);
    max_ = new QLineEdit(group);
    // A cell width of 60 gives boxes 115 wide.
    min_->setFixedSize(2 * w - 5, h);
    max_->setFixedSize(2 * w - 5, h);
    Forming_Set_Tip(min_, TIP_MIN, TIP_MIN_KOREAN);
    Forming_Set_Tip(max_, TIP_MAX, TIP_MAX_KOREAN);
    g->addWidget(min_label_, 2, 1);
    g->addWidget(min_, 2, 2);
    g->addWidget(max_label_, 3, 1);
    g->addWidget(max_, 3, 2);
    // The rows keep their place while hidden, so the note below does not jump.
    for (QWidget* row : {static_cast<QWidget*>(min_label_), static_cast<QWidget*>(max_label_),
                         static_cast<QWidget*>(min_), static_cast<QWidget*>(max_)}) {
        // sizePolicy() returns a copy, so the changed policy has to be set back on the widget.
        QSizePolicy policy = row->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        row->setSizePolicy(policy);
    }
    page->addWidget(group);

    note_ = new QLabel(Forming_Own_Text(NOTE_ENGLISH, NOTE_KOREAN), this);
    note_->setWordWrap(true);
    note_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    note_->setContentsMargins(5, 0, 5, 5);
    // The stretch gives the note the spare height of the page; its top alignment keeps the text
    // close under the group.
    page->addWidget(note_, 1);

    // Connected before the click() below, which would otherwise select a button without running
    // its slot. The clicked signal is not emitted by setChecked(), so checking a button that way
    // leaves the rows as they are.
    connect(automatic_, &QRadioButton::clicked, this, &Forming_Rigid_Tab::Show_Automatic);
    connect(user_, &QRadioButton::clicked, this, &Forming_Rigid_Tab::Show_User);

    // Both rates must pass: 0.01 and 1 open as automatic, while -0.01 and 1 open as the user's.
    if (working_.Min_Strain_Rate > GEOMETRIC_TOLERANCE && working_.Max_Strain_Rate > GEOMETRIC_TOLERANCE) {
        automatic_->click();
    } else {
        user_->click();
    }
}

// Hides the rows but leaves their texts, which Values() still returns. On a page that opened as
// automatic the boxes stay empty until Show_User first runs.
void Forming_Rigid_Tab::Show_Automatic() {
    for (QWidget* row : {static_cast<QWidget*>(min_label_), static_cast<QWidget*>(max_label_),
                         static_cast<QWidget*>(min_), static_cast<QWidget*>(max_)})
        row->hide();
}

// Every switch to the user's values shows the stored rates again, without their signs.
void Forming_Rigid_Tab::Show_User() {
    // A stored -0.01 appears as 0.01. Clicking the button that is already selected also emits
    // clicked, so that too replaces typed text with the stored rates.
    Forming_Set_Real(min_, std::fabs(working_.Min_Strain_Rate));
    Forming_Set_Real(max_, std::fabs(working_.Max_Strain_Rate));
    for (QWidget* row : {static_cast<QWidget*>(min_label_), static_cast<QWidget*>(max_label_),
                         static_cast<QWidget*>(min_), static_cast<QWidget*>(max_)})
        row->show();
}

// The texts are returned even while the rows are hidden, so Automatic and User tell which case
// applies, not whether the texts are empty.
Forming_Rigid_Values Forming_Rigid_Tab::Values() const {
    Forming_Rigid_Values v;
    v.Automatic = automatic_->isChecked();
    v.User = user_->isChecked();
    v.Min_Strain_Rate = min_->text().toStdString();
    v.Max_Strain_Rate = max_->text().toStdString();
    return v;
}
