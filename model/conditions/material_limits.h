// The limits dialog ("Assign Limits") without its widgets: the six limits of a material's flow-stress
// data (minimum and maximum flow stress, effective strain and temperature, in the order of
// Limits) either computed from the model and table (automatic) or typed in (user defined).
//
// The dialog works on a copy of the working record: choosing the automatic mode recomputes the
// limits of the copy at once, and only OK puts the copy into the working record, so Cancel changes
// nothing. A field whose text still reads as the dialog wrote it keeps the value it showed, unrounded.
#pragma once

#include "model/records/library_records.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr int MATERIAL_LIMIT_ROWS = 6;

// Modes of the dialog's list.
enum Material_Limits_Mode : int {
    MATERIAL_LIMITS_AUTOMATIC = 0, // "Automatic Update from TABLE"
    MATERIAL_LIMITS_USER = 1,      // "USER defined..."
};

struct Material_Limits_Edit {
    Material Record;                                    // the copy the dialog changes
    int Mode = MATERIAL_LIMITS_USER;                    // the mode chosen
    std::array<double, MATERIAL_LIMIT_ROWS> Shown = {}; // the values the six fields were last given
};
using Material_Limits_Texts = std::array<std::string, MATERIAL_LIMIT_ROWS>;

// Opening: copies the working record, chooses the automatic mode when its LimitsAuto is 1 (and then
// computes the limits with Material_Axis_Range), the user-defined mode otherwise; the fields show
// LimitsShown.
void Material_Limits_Open(const Material& work, Material_Limits_Edit& edit);

// A mode chosen in the list. Automatic: LimitsAuto 1, the limits computed again, the fields given the
// new values (and disabled). User defined: nothing changes; the fields keep their texts (and are
// enabled). Any other value does nothing.
void Material_Limits_Choose(Material_Limits_Edit& edit, int mode);

// The text of row `row` (0 to 5) for a value: fixed point with 5 decimals (10 for the minimum effective
// strain), trailing zeros and a bare point removed; 100000 shows "100000", 0.0001 "0.0001".
std::string Material_Limits_Text(int row, double value);
Material_Limits_Texts Material_Limits_Texts_Of(const Material_Limits_Edit& edit);

// The unit list of a row: the flow stresses "kgf/mm^2" for Unit 0 or 1, "MPa" otherwise; the strains
// none; the temperatures "°C".
std::string_view Material_Limits_Unit(int row, std::uint8_t unit);

// OK with the six field texts. Automatic: LimitsAuto 1, the limits as computed. User defined:
// LimitsAuto 0, each field into LimitsShown (an untouched text keeps its shown value; any other must
// be a number, the flow stresses and strains 0 or more, the temperatures above -273.15), then
// Limits := LimitsShown. The copy then becomes the working record and -1 is returned. A field that
// is refused shows the message naming it and its range, leaves the copy and the working record as
// they were and returns the field's row.
int Material_Limits_OK(Material_Limits_Edit& edit, const Material_Limits_Texts& typed, Material& work);

// The dialog's texts in a language (Language_Index): Korean in Korean, English in every other one;
// Cancel reads the same in every language.
struct Material_Limits_Words {
    std::string_view Caption, Group;
    std::array<std::string_view, MATERIAL_LIMIT_ROWS> Rows;
    std::string_view OK, Cancel;
    std::array<std::string_view, 2> Modes;
};
const Material_Limits_Words& Material_Limits_Words_Of(std::int32_t language);
