#include "ui/process/forming_density_tab.h"

#include "model/shell/shell_settings.h"
#include "ui/process/forming_page_common.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QLabel* Plain_Label(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText); // keeps the leading blank of the texts
    return label;
}

// A group of rows: the caption column takes the width left of the value column.
QGridLayout* Rows(QGroupBox* group) {
    auto* grid = new QGridLayout(group);
    grid->setColumnStretch(0, 1);
    return grid;
}

} // namespace

Forming_Density_Tab::Forming_Density_Tab(Zaveduv& working, QWidget* parent)
    : QWidget(parent), working_(working) {
    setObjectName(QStringLiteral("Forming_Density_Page"));
    const int value_width = 2 * std::max<int>(Dialog_Placement.W, 40) - 5;

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(5);

    auto* reset = new QGroupBox(Forming_Own_Text("Relative Density", "상대 밀도"), this);
    auto* reset_rows = Rows(reset);
    reset_list_ = new QComboBox(reset);
    reset_list_->addItem(Forming_Own_Text("NONE", "없음"));
    reset_list_->addItem(Forming_Own_Text("Reset to", "다음 값으로 재설정"));
    reset_rows->addWidget(reset_list_, 0, 0);
    reset_edit_ = new QLineEdit(reset);
    reset_edit_->setFixedWidth(value_width);
    reset_rows->addWidget(reset_edit_, 0, 1);
    page->addWidget(reset);

    auto* limits = new QGroupBox(Forming_Own_Text("Limits of Relative Density", "상대 밀도 한계"), this);
    auto* limit_rows = Rows(limits);
    limit_rows->addWidget(Plain_Label(Forming_Own_Text(" Lower Limits", " 하한"), limits), 0, 0);
    lower_edit_ = new QLineEdit(limits);
    lower_edit_->setFixedWidth(value_width);
    limit_rows->addWidget(lower_edit_, 0, 1);
    limit_rows->addWidget(Plain_Label(Forming_Own_Text(" Upper Limits", " 상한"), limits), 1, 0);
    upper_edit_ = new QLineEdit(limits);
    upper_edit_->setFixedWidth(value_width);
    limit_rows->addWidget(upper_edit_, 1, 1);
    page->addWidget(limits);
    page->addStretch(1);

    // The switch is the page's own: a stored value outside the list moves to its nearer end, and
    // every change reaches the working record at once. The reset value stays in its (hidden) box
    // under "NONE", so OK keeps it.
    working_.Density_Reset = std::clamp<std::int32_t>(working_.Density_Reset, 0, 1);
    reset_list_->setCurrentIndex(working_.Density_Reset);
    reset_edit_->setVisible(working_.Density_Reset == 1);
    connect(reset_list_, &QComboBox::currentIndexChanged, this, [this](int row) {
        if (row < 0) return;
        working_.Density_Reset = row;
        reset_edit_->setVisible(row == 1);
    });

    Forming_Set_Real(reset_edit_, working_.Density_Reset_Value);
    Forming_Set_Real(lower_edit_, working_.Density_Lower_Limit);
    Forming_Set_Real(upper_edit_, working_.Density_Upper_Limit);
}

Forming_Density_Values Forming_Density_Tab::Values() const {
    Forming_Density_Values v;
    v.Reset_Value = reset_edit_->text().toStdString();
    v.Lower_Limit = lower_edit_->text().toStdString();
    v.Upper_Limit = upper_edit_->text().toStdString();
    return v;
}
