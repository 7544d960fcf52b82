// The deformation scale of the post view's deformed shape ("Customize Deformation Scale
// Factor..."): automatic (the result readers set PST.Scale.Factor for every step they read) or a
// user factor from 0 to 1000, typed or set with a slider, each change shown at once. This is the
// widget-free side of the dialog (ui/post_view/scale_dialog.h): the backup taken when it opens, the
// factor's text, the slider position, the reading of the typed factor and Cancel.
//
// Other names: PST_Scale_Settings is PST.Scale (its window Dialog_PST_Scale_State, app/menu_states.h),
// PST_Deformed_Shape is PST.Deformed_Switch.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

constexpr double PST_SCALE_FACTOR_MAX = 1000.0;
constexpr int PST_SCALE_SLIDER_MIN = 1;
constexpr int PST_SCALE_SLIDER_MAX = 1000;

// PST.Scale and the deformed-shape switch as they were when the dialog opened (taken by the
// deformed-shape menu's "Customize..."); Cancel puts them back.
struct PST_Scale_Backup_Record {
    std::int32_t Mode = 0;
    std::int32_t Deformed = 0;
    double Factor = 1.0;
};
extern PST_Scale_Backup_Record PST_Scale_Backup;

// The factor as the value box shows it: fixed point with four decimals, trailing zeros and a bare
// point removed (10 gives "10", 12.5 "12.5"); the absolute value.
std::string Pst_Scale_Factor_Text(double factor);
// The slider's position for a factor: its absolute value rounded, halves away from zero, kept within
// the slider's range 1 to 1000.
int Pst_Scale_Slider_Position(double factor);

// The field's name in refusals, in a language (Korean for 5, English otherwise).
std::string Pst_Scale_Field_Name(std::int32_t language);

// Reads the value box for OK and Enter. Empty: false with "Enter scale factor...!" in the language. No
// number, or a magnitude above 1000: false with the typed-number reader's message naming the field and its
// range (0 to 1000). Otherwise true and `factor` the absolute value of the number. While the text is still
// `shown`, the text shown for the current factor, the factor comes back exactly as it is.
bool Pst_Scale_Read(std::string_view text, std::string_view shown, double current, std::int32_t language,
                    double& factor, std::string& message);

// Cancel: mode and factor from the backup, the deformed shape as it was (its button image 61 or 60),
// then the geometry refresh.
void Pst_Scale_Cancel();
