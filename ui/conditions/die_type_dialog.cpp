/*
 * Wraps the die-type page in a property dialog that converts the working record to the owner's
 * units on opening and lets the dialog end with OK only when the input check passes.
 */
#include "ui/conditions/die_type_dialog.h"

#include "model/conditions/die_type_checks.h"
#include "model/conditions/record_units.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"
#include "ui/common/typed_field_refusal.h"
#include "ui/conditions/die_type_page.h"
#include "ui/conditions/press_kind_host.h"
#include "ui/process/forming_page_common.h"

#include <QLineEdit>
#include <QPushButton>

TypeDIES_Property_Dialog::TypeDIES_Property_Dialog(TypeDIES& work, Condition_Dialog_Use use, QWidget* owner)
    : Tab_Property_Dialog(owner, QStringLiteral("Dialog_TypeDIES"),
                          Forming_Own_Text("TypeDIES...", "금형속성..."), 10, 0),
      work_(work), use_(use), unit_(Condition_Dialog_Unit(use)) {
    // The page labels its values in the owner's units: the record comes to them before it is shown.
    TypeDIES_Set_Unit(unit_, work_);
    page_ = new TypeDIES_Page(work_, unit_, true);
    Add_Page(page_, Forming_Own_Text("TypeDIES", "금형속성"));
    const int w = Press_Column_Width(), h = Press_Row_Height();
    setFixedSize(6 * w + 32, 17 * h + 17);
    Set_Status_Text("TypeDIES");
}

bool TypeDIES_Property_Dialog::Take_Values() {
    std::int32_t status = 0;
    int refused = -1;
    TypeDIES_Check_Input(page_->Values(), unit_, work_, status, &refused);
    // The check counts refused rows from 0 and Edit() from 1, so refused 2 puts the focus on row
    // 3. A negative value means no field to return to.
    if (refused >= 0) Typed_Field_Focus(page_->Edit(refused + 1));
    return status == 1;
}

void TypeDIES_Property_Dialog::Ended() { Condition_Dialog_Closed(use_); }

int TypeDIES_Dialog_Run(TypeDIES& work, Condition_Dialog_Use use, QWidget* owner) {
    TypeDIES_Property_Dialog dialog(work, use, owner);
    return dialog.exec() == 1 ? 1 : 0;
}
