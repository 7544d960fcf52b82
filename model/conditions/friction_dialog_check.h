// The friction dialog ("Friction / Touch Limit...") without widgets: what it shows of a Friction
// record, the coupling of its two value edits and the check of its OK, which turns the page's values
// into the working record. The dialog fills Friction_Dialog_Values with its controls as they stand;
// the tests drive the check with them directly.
//
// Friction models: 1 Coulomb (coefficient mu, 0 to 0.5), 2 constant shear (factor m, 0 to 1.0),
// 3 sticking, 4 hybrid (both). m = 2 mu ties the two for models 1 and 2. The touch limit (mm) keeps
// its mode in its sign (Friction_Touch_Limit_Automatic): above -4.5341508325691393e-13 automatic
// generation, else a user-defined limit of the value's magnitude. Other names of the fields:
// Friction_Model (FrictionModel), Touch_Limit (TouchLimit), Coulomb_Coefficient (Coulomb),
// Friction_Factor (ShearFactor).
#pragma once

#include "model/records/library_records.h"

#include <cstdint>
#include <string>
#include <string_view>

constexpr int FRICTION_TOUCH_AUTOMATIC = 1; // "Automatic Generation"
constexpr int FRICTION_TOUCH_USER = 2;      // "User Defined"

struct Friction_Dialog_Values {
    int Model = 0;           // checked model button, 1 to 4; 0 none
    int Touch = 0;           // checked touch-limit button, FRICTION_TOUCH_*; 0 none
    std::string Coulomb;     // 20021, mu
    std::string Factor;      // 20022, m
    std::string Touch_Limit; // 20023, mm
};

// The edits' texts: mu and m in fixed point with eleven decimals, the touch limit with five, trailing
// zeros and a bare point removed (0.3 -> "0.3", 2.0 -> "2").
std::string Friction_Value_Text(double value);
std::string Friction_Touch_Text(double value);

// What the dialog opens with: a model of 1 or less as Coulomb, one above 4 with no button; the
// touch-limit mode by the sign rule; the magnitudes of mu, m and the touch limit.
Friction_Dialog_Values Friction_Dialog_Show(const Friction& record);

// The coupled edits, for a non-empty text typed into one of them: typing mu writes 2 |mu| into the
// factor edit; typing m (unless the model is hybrid) writes |m| / 2 into the coefficient edit. A text
// that is no number (yet) gives an empty text: the partner edit stays as it is.
std::string Friction_Factor_For(std::string_view coulomb_text);
std::string Friction_Coulomb_For(std::string_view factor_text);

// The dialog's OK (also known as Friction_Dialog_Check (dialog, accepted)); `shown` is the record
// the dialog was filled from. By the checked model:
//   1  mu into Coulomb and 2 mu into ShearFactor: "Enter value for Coulomb friction" for an empty
//      edit, "Invalid value for Coulomb friction" / "0 < Coulomb friction < 0.5" outside 0 to 0.5
//      and for a text that is no number,
//      the question "Coulomb friction is nearly zero." when 2 mu is
//   2  m into ShearFactor and m / 2 into Coulomb, with the same three for "Constant shear friction"
//      (range 0 to 1.0)
//   3  nothing read; both values stay
//   4  mu and m each into its own field, each with its three messages
// then the touch limit: automatic stores |limit| (0.1 when nearly zero), user-defined stores
// -|typed value| ("Enter value for touch limit", "Touch limit is too small...!", and for a text that
// is no number the message of the typed-number reader). `refused` names the edit that a refusal
// concerns (FRICTION_FIELD_*), so that the dialog puts the focus on it. A text that still
// reads as shown keeps the magnitude shown, unrounded, and with both value texts untouched models 1
// and 2 keep the stored partner value too (unless the model was changed), so an OK without edits
// changes nothing stored. "Nearly
// zero" is below the tolerance 4.5341508325691393e-13. On success the model is set, the unit byte
// stamped with `unit` (Friction_Set_Unit; nothing converted) and 1 returned; on a refusal, or any
// answer but Yes, 0 with `work` unchanged.
constexpr int FRICTION_FIELD_COULOMB = 1;
constexpr int FRICTION_FIELD_FACTOR = 2;
constexpr int FRICTION_FIELD_TOUCH_LIMIT = 3;
int Friction_Dialog_Check(const Friction_Dialog_Values& page, const Friction& shown, Friction& work,
                          std::int32_t unit, int* refused = nullptr);
