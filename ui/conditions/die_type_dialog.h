// The die-type property dialog ("TypeDIES..."): one tab holding the die-type page
// (ui/conditions/die_type_page.h) over OK and Cancel. Texts in English and Korean (Language_Index 5).
//
// It edits the working record it is given: the project's die-type dialog record or the workspace's
// WSP_TypeDIES_Work. When it opens it brings that record to the owner's unit system (the project's,
// or the workspace's copy of the project information), so the page shows and takes values in the
// units its labels name. OK reads and checks the chosen kind's values (TypeDIES_Check_Input,
// model/conditions/die_type_checks.h) and stamps the owner's unit system: 1 when every check passed, a
// refusal keeps the dialog open with the typed texts. Cancel, Esc and the close box end with 0 and the opener
// leaves its record alone. The dialog opens where the last property dialog was closed and leaves its
// own frame there; while it is open the status bar reads "TypeDIES". After it has closed the owner's
// tree item or workspace row is activated again.
#pragma once

#include "model/conditions/condition_dialog_use.h"
#include "model/records/library_records.h"
#include "ui/conditions/tab_property_dialog.h"

class TypeDIES_Page;

class TypeDIES_Property_Dialog : public Tab_Property_Dialog {
    Q_OBJECT
public:
    TypeDIES_Property_Dialog(TypeDIES& work, Condition_Dialog_Use use, QWidget* owner = nullptr);

    TypeDIES_Page* Page() const { return page_; }

protected:
    bool Take_Values() override;
    void Ended() override;

private:
    TypeDIES& work_;
    Condition_Dialog_Use use_;
    std::int32_t unit_;
    TypeDIES_Page* page_ = nullptr;
};

// Runs the dialog modally over `owner` on `work`: 1 after an accepted OK, else 0.
int TypeDIES_Dialog_Run(TypeDIES& work, Condition_Dialog_Use use, QWidget* owner);
