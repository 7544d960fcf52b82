/*
 * Lays out a page that switches a spring-back analysis on or off and takes its output multiple and
 * number of solution steps. The project's plasticity setting decides whether the analysis can be
 * chosen at all, and the stored step count decides which row is selected at the start.
 * Analysis_Changed enables or disables the two number boxes to match the row, first by a direct
 * call from the constructor and later through the list's signal. Values() returns the row and both
 * texts unparsed.
 */
#include "ui/process/forming_springback_tab.h"

#include "model/records/project_record.h"
#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "ui/process/forming_page_common.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// What the fields offer when the analysis is off, for the moment the user turns it on.
constexpr std::int32_t OFFERED_STEPS = 10;
constexpr std::int32_t OFFERED_MULTIPLE = 5;

// The PRJ.Info.Plastic value for which the list gets its second row.
constexpr std::int32_t PLASTIC_ELASTOPLASTIC = 2;

QLabel* Forming_Springback_Tab_Plain_Label(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText); // the captions begin with a blank
    return label;
}

} // namespace

Forming_Spring_Back_Tab::Forming_Spring_Back_Tab(Zaveduv& working, QWidget* parent)
    : QWidget(parent), working_(working) {
    setObjectName(QStringLiteral("Spring_Back_Page"));
    const int w = Dialog_Placement.W > 0 ? Dialog_Placement.W : DIALOG_CELL_WIDTH_DEFAULT;
    const int h = Menu_Height > 0 ? Menu_Height : 21;
    const int value_width = 2 * w - 5;

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(5);

    // The analysis is offered only where the deformation model knows elastic recovery.
    analysis_list_ = new QComboBox(this);
    analysis_list_->addItem(Forming_Own_Text("NONE", "없음"));
    if (PRJ.Info.Plastic == PLASTIC_ELASTOPLASTIC)
        analysis_list_->addItem(Forming_Own_Text("Spring Back Analysis", "스프링 백 해석"));
    analysis_list_->setFixedWidth(3 * w);
    // The stretch pushes the list to the right edge. The layout has no parent until addLayout()
    // below takes it over.
    auto* top = new QHBoxLayout;
    top->addStretch(1);
    top->addWidget(analysis_list_);
    page->addLayout(top);

    auto* group =
        new QGroupBox(Forming_Own_Text("Output Divisions / Solution Steps", "저장 분할 / 해석 스텝"), this);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(5, 4, 5, 4);
    grid->setVerticalSpacing(2);
    grid->setColumnStretch(0, 1);
    grid->addWidget(Forming_Springback_Tab_Plain_Label(Forming_Own_Text(" Type", " 종류"), group), 0, 0);
    division_list_ = new QComboBox(group);
    // The list has this one entry, and Values() does not report it.
    division_list_->addItem(Forming_Own_Text("Multiple Division", "저장간격"));
    division_list_->setCurrentIndex(0);
    division_list_->setFixedWidth(value_width);
    grid->addWidget(division_list_, 0, 1);
    grid->addWidget(
        Forming_Springback_Tab_Plain_Label(Forming_Own_Text(" Multiple of Step", " 스텝 배수"), group), 1, 0);
    multiple_ = new QLineEdit(group);
    multiple_->setFixedWidth(value_width);
    Forming_Set_Tip(multiple_, FORMING_TIP_MULTIPLE, FORMING_TIP_MULTIPLE_KOREAN);
    grid->addWidget(multiple_, 1, 1);
    grid->setRowMinimumHeight(2, h); // an empty row between the two numbers
    grid->addWidget(Forming_Springback_Tab_Plain_Label(
                        Forming_Own_Text(" Number of Solution Steps", " 해석 스텝 수"), group),
                    3, 0);
    steps_ = new QLineEdit(group);
    steps_->setFixedWidth(value_width);
    grid->addWidget(steps_, 3, 1);
    page->addWidget(group);
    page->addStretch(1);

    // A stored count that the list cannot show (the analysis in a project that no longer offers
    // it) leaves the list without a selection.
    const int row = working_.Spring_Back_Steps == 0 ? 0 : 1;
    // With 10 stored steps the wanted row is 1: a list of two entries selects it, a list with NONE
    // alone gets -1. With 0 stored steps row 0 is selected in either case.
    analysis_list_->setCurrentIndex(row < analysis_list_->count() ? row : -1);
    // Called directly because the signal is connected only afterwards, so the selection just made
    // does not reach the slot by itself.
    Analysis_Changed(analysis_list_->currentIndex());
    connect(analysis_list_, &QComboBox::currentIndexChanged, this,
            &Forming_Spring_Back_Tab::Analysis_Changed);

    // Zero counts as not set and shows the offered number: a stored multiple of 0 appears as 5, a
    // stored 3 stays 3. The boxes are filled even while disabled, so they hold usable numbers once
    // the analysis is turned on.
    Forming_Set_Int(multiple_, working_.Spring_Back_Output_Multiple != 0
                                   ? working_.Spring_Back_Output_Multiple
                                   : OFFERED_MULTIPLE);
    Forming_Set_Int(steps_, working_.Spring_Back_Steps != 0 ? working_.Spring_Back_Steps : OFFERED_STEPS);
}

// Only row 0, NONE, disables the boxes. Without a selection the row is -1 and they stay enabled,
// so the stored numbers can still be edited.
void Forming_Spring_Back_Tab::Analysis_Changed(int row) {
    multiple_->setEnabled(row != 0);
    steps_->setEnabled(row != 0);
}

// Index is 0 for NONE, 1 for the analysis and -1 without a selection. The texts come back even
// from disabled boxes, so a 10 in Steps does not mean that the analysis is on.
Forming_Spring_Back_Values Forming_Spring_Back_Tab::Values() const {
    Forming_Spring_Back_Values v;
    v.Index = analysis_list_->currentIndex();
    v.Output_Multiple = multiple_->text().toStdString();
    v.Steps = steps_->text().toStdString();
    return v;
}
