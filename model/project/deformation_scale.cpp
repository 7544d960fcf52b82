/*
 * Turns a deformation factor into text and a slider position, reads a typed factor back and undoes
 * what the dialog changed. A typed factor counts by its magnitude, so its sign never reaches the
 * caller. PST_Scale_Backup must be filled before the dialog changes PST, since Pst_Scale_Cancel
 * restores from it.
 */
#include "model/project/deformation_scale.h"

#include "model/post_view/post_view_texts.h"
#include "model/project/post_toolbar_column.h"
#include "model/records/post_record.h"
#include "model/shell/shell_settings.h"
#include "model/shell/text_translations.h"
#include "model/shell/typed_number.h"

#include <algorithm>
#include <cmath>

PST_Scale_Backup_Record PST_Scale_Backup;

std::string Pst_Scale_Factor_Text(double factor) { return Forming_Real_Text(std::fabs(factor), 4); }

int Pst_Scale_Slider_Position(double factor) {
    // Capped before the cast so that a huge factor cannot overflow int; 0.3 rounds to 0 and the
    // clamp lifts it to 1.
    const double r = std::round(std::min(std::fabs(factor), PST_SCALE_FACTOR_MAX));
    return std::clamp(static_cast<int>(r), PST_SCALE_SLIDER_MIN, PST_SCALE_SLIDER_MAX);
}

std::string Pst_Scale_Field_Name(std::int32_t language) {
    return English_Or_Korean("Scale Factor", "스케일", language);
}

bool Pst_Scale_Read(std::string_view text, std::string_view shown, double current, std::int32_t language,
                    double& factor, std::string& message) {
    message.clear();
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    if (std::all_of(text.begin(), text.end(), blank)) {
        message = Post_View_Text("Enter scale factor...!", "스케일 값을 입력하십시오...!", language);
        return false;
    }
    const Typed_Field field{Pst_Scale_Field_Name(language), Typed_Any()};
    const Typed_Number reading = Typed_Number_Read(text, shown, current, field, language);
    // The magnitude is tested, not the signed value: -50 is taken as 50, while -1500 is refused.
    if (!reading || std::fabs(reading.Value) > PST_SCALE_FACTOR_MAX) {
        message = Typed_Refusal_Text(field.Name, Typed_From(0.0, PST_SCALE_FACTOR_MAX), language);
        return false;
    }
    factor = std::fabs(reading.Value);
    return true;
}

void Pst_Scale_Cancel() {
    PST.Scale.Mode = PST_Scale_Backup.Mode;
    PST.Scale.Factor = PST_Scale_Backup.Factor;
    const bool on = PST_Scale_Backup.Deformed == 1;
    Pst_Toolbar_Set_Image(PST_TOOLBAR_DEFORMED, on ? 61 : 60);
    PST.Deformed_Switch = on ? 1 : 0;
    Pst_Geometry_Refresh();
}
