/*
 * Shows a die heat record in a one-tab dialog and writes it back on an accepted OK. The page turns
 * the record into texts and hands back what the edits hold; HeatDIES_Check judges them against the
 * working record. OK and Cancel end in the same order: closing steps, done, then
 * Condition_Dialog_Closed.
 */
#include "ui/conditions/heat_dies_dialog.h"

#include "platform/hooks.h"
#include "ui/common/screen_place.h"
#include "ui/process/forming_page_common.h"

#include <QPushButton>
#include <QResizeEvent>
#include <QTabWidget>

#include <string>

// The third label and unit just fill the array, since a die page builds two rows.
HeatDIES_Page::HeatDIES_Page(QWidget* parent)
    : Heat_Condition_Page(
          Heat_Page_Kind::Die,
          {Condition_Frame_Text("Initial Temperature", "초기온도"),
           Condition_Frame_Text("Heat Transfer Coefficient to Workpiece", "소재에 대한 열전도 계수"),
           QString()},
          {QString::fromUtf8("°C"), QString::fromUtf8("W/(mm^2*°C)"), QString()}, parent) {
    setObjectName(QStringLiteral("HeatDIES_Page"));
}

void HeatDIES_Page::Show_Record(const HeatDIES& record) {
    const HeatDIES_Values v = HeatDIES_Page_Show(record);
    Set_Texts({v.Initial, v.Convection, std::string()});
}

HeatDIES_Values HeatDIES_Page::Values() const { return {Text(0), Text(1)}; }

HeatDIES_Library_Page::HeatDIES_Library_Page(QWidget* parent) : HeatDIES_Page(parent) {
    setObjectName(QStringLiteral("HeatDIES_Library_Page"));
    Library_Page_Ignore_Enter(this);
}

// The working record is held by reference and must outlive the dialog; shown_ is a copy from the
// moment of opening.
HeatDIES_Dialog::HeatDIES_Dialog(HeatDIES& work, Condition_Dialog_Use use, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      work_(work), shown_(work), use_(use) {
    setObjectName(QStringLiteral("Dialog_Heat_DIES"));
    Heat_Dialog_Frame(*this, tabs_, ok_, cancel_, Condition_Frame_Text("Die Temperature", "금형온도"));
    // Created without a parent; addTab hands the page to the tab control, which then owns it.
    page_ = new HeatDIES_Page;
    tabs_->addTab(page_, Condition_Frame_Text("Condition", "조건"));
    page_->Show_Record(work);
}

void HeatDIES_Dialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Heat_Dialog_Layout(*this, tabs_, ok_, cancel_);
}

void HeatDIES_Dialog::accept() {
    // A result of 0 keeps the dialog open with the texts as typed. The frame is recorded before
    // done, which hides the window.
    if (HeatDIES_Check(page_->Values(), shown_, work_, Condition_Dialog_Unit(use_)) == 0) return;
    Closing_Steps();
    done(1);
    Condition_Dialog_Closed(use_);
}

void HeatDIES_Dialog::reject() {
    Closing_Steps();
    done(0);
    Condition_Dialog_Closed(use_);
}

void HeatDIES_Dialog::Closing_Steps() {
    Record_Dialog_Frame(*this);
    Set_Status_Text(std::string());
}

int HeatDIES_Dialog_Run(HeatDIES& work, Condition_Dialog_Use use, QWidget* owner) {
    HeatDIES_Dialog dialog(work, use, owner);
    return dialog.exec() == 1 ? 1 : 0;
}
