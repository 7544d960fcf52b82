#include "model/conditions/material_limits.h"

#include "model/conditions/material_range.h"
#include "model/shell/shell_settings.h"
#include "model/shell/typed_number.h"

#include <algorithm>

namespace {

constexpr int ROW_MIN_STRAIN = 2; // small values: shown with more decimals

constexpr Material_Limits_Words MATERIAL_LIMITS_WORDS_ENGLISH{
    "Assign Limits",
    "Limits",
    {" Minimum Flow Stress", " Maximum Flow Stress", " Minimum Effective Strain", " Maximum Effective Strain",
     " Minimum Temperature", " Maximum Temperature"},
    "&OK",
    "&Cancel",
    {"Automatic Update from TABLE", "USER defined..."}};
constexpr Material_Limits_Words MATERIAL_LIMITS_WORDS_KOREAN{
    "최소 / 최대치 정의",
    "최소 / 최대치",
    {" 최소 유동응력", " 최대 유동응력", " 최소 변형률속도", " 최대 변형률속도", " 최소 온도", " 최대 온도"},
    "확인(&O)",
    "&Cancel", // the button reads the same in every language
    {"자동생성", "사용자 정의"}};
void Show_Computed(Material_Limits_Edit& edit) {
    Material_Axis_Range(edit.Record);
    std::copy(std::begin(edit.Record.LimitsShown), std::end(edit.Record.LimitsShown), edit.Shown.begin());
}

} // namespace

void Material_Limits_Open(const Material& work, Material_Limits_Edit& edit) {
    edit.Record = work;
    edit.Mode = work.LimitsAuto == 1 ? MATERIAL_LIMITS_AUTOMATIC : MATERIAL_LIMITS_USER;
    if (edit.Mode == MATERIAL_LIMITS_AUTOMATIC)
        Show_Computed(edit);
    else
        std::copy(std::begin(work.LimitsShown), std::end(work.LimitsShown), edit.Shown.begin());
}

void Material_Limits_Choose(Material_Limits_Edit& edit, int mode) {
    if (mode == MATERIAL_LIMITS_AUTOMATIC) {
        edit.Mode = mode;
        edit.Record.LimitsAuto = 1;
        Show_Computed(edit);
    } else if (mode == MATERIAL_LIMITS_USER) {
        edit.Mode = mode;
    }
}

std::string Material_Limits_Text(int row, double value) {
    return Forming_Real_Text(value, row == ROW_MIN_STRAIN ? 10 : 5);
}

Material_Limits_Texts Material_Limits_Texts_Of(const Material_Limits_Edit& edit) {
    Material_Limits_Texts texts;
    for (int row = 0; row < MATERIAL_LIMIT_ROWS; ++row)
        texts[static_cast<std::size_t>(row)] =
            Material_Limits_Text(row, edit.Shown[static_cast<std::size_t>(row)]);
    return texts;
}

std::string_view Material_Limits_Unit(int row, std::uint8_t unit) {
    switch (row) {
    case 0:
    case 1:
        return unit <= 1 ? "kgf/mm^2" : "MPa";
    case 4:
    case 5:
        return "°C";
    default:
        return {};
    }
}

int Material_Limits_OK(Material_Limits_Edit& edit, const Material_Limits_Texts& typed, Material& work) {
    Material m = edit.Record;
    if (edit.Mode == MATERIAL_LIMITS_AUTOMATIC) {
        m.LimitsAuto = 1;
    } else {
        m.LimitsAuto = 0;
        // Flow stresses and strains are not below zero, temperatures above absolute zero.
        const Typed_Range celsius{false, -273.15, std::nullopt, true, false};
        const Material_Limits_Words& words = Material_Limits_Words_Of(Language_Index);
        for (int row = 0; row < MATERIAL_LIMIT_ROWS; ++row) {
            const std::string& text = typed[static_cast<std::size_t>(row)];
            const double shown = edit.Shown[static_cast<std::size_t>(row)];
            std::string name(words.Rows[static_cast<std::size_t>(row)]);
            name.erase(0, name.find_first_not_of(' '));
            const Typed_Field field{name, row >= 4 ? celsius : Typed_From(0)};
            const Typed_Number v =
                Typed_Number_Read(text, Material_Limits_Text(row, shown), shown, field, Language_Index);
            if (!v) {
                Typed_Refusal_Show(v.Refusal);
                return row;
            }
            m.LimitsShown[row] = v.Value;
        }
        std::copy(std::begin(m.LimitsShown), std::end(m.LimitsShown), std::begin(m.Limits));
    }
    edit.Record = m;
    work = m;
    return -1;
}

const Material_Limits_Words& Material_Limits_Words_Of(std::int32_t language) {
    // Korean in Korean, English in every other language.
    return language == LANGUAGE_KOREAN ? MATERIAL_LIMITS_WORDS_KOREAN : MATERIAL_LIMITS_WORDS_ENGLISH;
}
