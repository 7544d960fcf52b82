/*
 * Builds a page with an on/off list above four constants, fills it from the working record and
 * returns its state as an index and raw text. The code here assigns nothing to the record; edits
 * leave the page only through Values(). The list decides whether the four boxes can be edited.
 * After a change of unit system, Show_Converted() brings the two stress-based boxes and their unit
 * lists up to date, so the record and the project's unit must both have changed before it is
 * called.
 */
#include "ui/process/forming_trapping_tab.h"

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

// A width of 0 or less gives way to the default, because the fixed sizes below, among them w - 5,
// are built on it.
int Forming_Trapping_Tab_Unit_W() {
    return Dialog_Placement.W > 0 ? Dialog_Placement.W : DIALOG_CELL_WIDTH_DEFAULT;
}
int Forming_Trapping_Tab_Unit_H() { return Menu_Height > 0 ? Menu_Height : 21; }

// The stress unit of the project's unit system: 1 kgf and mm, every other N and mm.
const char* Stress_Unit() { return PRJ.Info.Unit == 1 ? "kgf/mm^2" : "MPa"; }

} // namespace

Forming_Trapping_Tab::Forming_Trapping_Tab(Zaveduv& working, QWidget* parent)
    : QWidget(parent), working_(working) {
    const int w = Forming_Trapping_Tab_Unit_W();
    const int h = Forming_Trapping_Tab_Unit_H();
    const bool two_d = PRJ_Type_Is_2D(PRJ.Info.Type);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(5);

    analysis_ = new QComboBox(this);
    analysis_->addItem(Forming_Own_Text("NONE", "없음"));
    // Index 1 exists in 2-D alone, so in 3-D the index stays 0 and the boxes below stay disabled.
    if (two_d) analysis_->addItem(Forming_Own_Text("Air / Oil Trapping Analysis", "공기 / 오일 갇힘 해석"));
    analysis_->setFixedSize(3 * w, h);
    auto* top = new QHBoxLayout;
    top->addStretch(1);
    top->addWidget(analysis_);
    page->addLayout(top);

    auto* group = new QGroupBox(
        Forming_Own_Text("Constraints for Air / Oil Trapping", "공기 / 오일 갇힘 제한 조건"), this);
    auto* g = new QGridLayout(group);
    g->setContentsMargins(3, 5, 3, 5);
    g->setVerticalSpacing(2);
    g->setHorizontalSpacing(3);
    g->setColumnStretch(0, 1);
    const QString labels[4] = {Forming_Own_Text(" Minimum Volume", " 최소 체적"),
                               Forming_Own_Text(" Initial Pressure", " 초기 압력"),
                               Forming_Own_Text(" Mean Bulk Modulus", " 평균 체적 탄성 계수"),
                               Forming_Own_Text(" Maximum Pressure Ratio", " 최대 압력비")};
    const QString unit_texts[3] = {QStringLiteral("mm^3"), QString::fromUtf8(Stress_Unit()),
                                   QString::fromUtf8(Stress_Unit())};
    for (int k = 0; k < 4; ++k) {
        g->addWidget(new QLabel(labels[k], group), k, 0);
        values_[k] = new QLineEdit(group);
        values_[k]->setFixedSize(w, h);
        g->addWidget(values_[k], k, 1);
        // The fourth value is a ratio without a unit, and units_ has room for three lists only.
        if (k < 3) {
            units_[k] = new QComboBox(group);
            // Each list holds this single entry, so it works as a label; Show_Converted() rewrites
            // the text of entry 0 in place.
            units_[k]->addItem(unit_texts[k]);
            units_[k]->setCurrentIndex(0);
            units_[k]->setFixedSize(w - 5, h);
            g->addWidget(units_[k], k, 2);
        }
    }
    g->setColumnMinimumWidth(2, w - 5);
    page->addWidget(group);
    page->addStretch(1);

    // 3-D offers "NONE" alone; in 2-D any stored code other than 0 means the analysis is on.
    analysis_->setCurrentIndex(two_d && working_.Trapping_Analysis != 0 ? 1 : 0);
    Forming_Set_Real(values_[0], working_.Trapping_Min_Volume);
    Forming_Set_Real(values_[1], working_.Trapping_Initial_Pressure);
    Forming_Set_Real(values_[2], working_.Trapping_Bulk_Modulus);
    Forming_Set_Real(values_[3], working_.Trapping_Max_Pressure_Ratio);
    connect(analysis_, &QComboBox::currentIndexChanged, this, &Forming_Trapping_Tab::Enable_Values);
    // The index was set before the signal was connected, so the first enabling has to be done by
    // hand.
    Enable_Values();
}

// The constants can be edited while the analysis is on; the unit lists keep their state.
void Forming_Trapping_Tab::Enable_Values() {
    const bool on = analysis_->currentIndex() != 0;
    for (QLineEdit* edit : values_) edit->setEnabled(on);
}

void Forming_Trapping_Tab::Show_Converted(const Zaveduv_Carried& before) {
    Forming_Follow_Real(values_[1], before.Trapping_Initial_Pressure, working_.Trapping_Initial_Pressure);
    Forming_Follow_Real(values_[2], before.Trapping_Bulk_Modulus, working_.Trapping_Bulk_Modulus);
    // Starts at 1 because list 0 reads mm^3 in either unit system. Stress_Unit() looks at the
    // project at this moment: unit 1 gives kgf/mm^2, any other MPa.
    for (int k = 1; k < 3; ++k) units_[k]->setItemText(0, QString::fromUtf8(Stress_Unit()));
}

Forming_Trapping_Values Forming_Trapping_Tab::Values() const {
    Forming_Trapping_Values v;
    v.Index = analysis_->currentIndex();
    // Disabled boxes are read too, so their text is handed over even with the analysis off.
    for (int k = 0; k < 4; ++k) v.Value[k] = values_[k]->text().toStdString();
    return v;
}
