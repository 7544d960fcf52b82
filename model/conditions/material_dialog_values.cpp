/*
 * Supplies the material dialog with its captions, its binding to the project or workspace record,
 * and the conversion of the elastic page between numbers and text. Material_Elastic_Of takes the
 * four values from the record, Material_Elastic_Texts_Of formats them for the boxes, and
 * Material_Elastic_Read_Back checks the typed texts against those same values before writing to
 * the record. Labels, units, values and ranges share one row order, so a change to it must be made
 * in all of them.
 */
#include "model/conditions/material_dialog_values.h"

#include "model/records/project_record.h"
#include "model/records/project_tree_sinks.h"
#include "model/records/working_records.h"
#include "model/records/workspace_module.h"
#include "model/records/workspace_rows.h"
#include "model/shell/shell_settings.h"
#include "model/shell/text_translations.h"
#include "model/shell/typed_number.h"

namespace {

constexpr Material_Dialog_Words WORDS_ENGLISH{
    "Material Properties", {"Elastic", "Plastic", "Heat", "Plot"}, "&OK", "&Cancel"};
constexpr Material_Dialog_Words WORDS_CHINESE_SIMPLIFIED{
    "工件特性", {"弹性", "塑性", "热", "绘图"}, "&OK", "&Cancel"};
constexpr Material_Dialog_Words WORDS_CHINESE_TRADITIONAL{
    "工件特性", {"彈性", "塑性", "熱", "繪圖"}, "&OK", "&Cancel"};
constexpr Material_Dialog_Words WORDS_JAPANESE{
    "材料物性値", {"弾性", "塑性", "熱", "表示"}, "&OK", "&Cancel"};
constexpr Material_Dialog_Words WORDS_KOREAN{
    "재료물성치", {"탄성", "소성", "열", "그래프"}, "확인(&O)", "취소(&C)"};

struct Two_Words {
    const char* English;
    const char* Korean;
};
constexpr Two_Words ELASTIC_GROUP{"Constants for Elastic Material", "소재의 탄성 물성치"};
// The position is the row number. The leading blank is for display; Material_Elastic_Read_Back
// strips it when it names the row in a message.
constexpr Two_Words ELASTIC_LABELS[MATERIAL_ELASTIC_ROWS] = {
    {" Young's Modulus", " 탄성계수"},
    {" Poisson's Ratio", " 프와송비"},
    {" Density", " 밀도"},
    {" Coefficient of Thermal Expansion", " 열팽창 계수"},
};

// Must match the place of the expansion label above, since it selects both the unit and the finer
// number format.
constexpr int ROW_EXPANSION = 3;

// The elastic page's labels read in Korean in Korean and in English in every other language.
std::string_view Material_Dialog_Values_Word(const Two_Words& w, std::int32_t language) {
    return English_Or_Korean(w.English, w.Korean, language);
}

bool Row_Valid(int row) { return row >= 0 && row < MATERIAL_ELASTIC_ROWS; }

} // namespace

// Hands over the address of the project's working record, so what the dialog writes through it
// lands in PRJ_Material_Work itself.
Material_Dialog_Instance Material_Dialog_Project() {
    return {&PRJ_Material_Work, PRJ.Info.Unit, 21, PRJ_Tree_Reactivate};
}

Material_Dialog_Instance Material_Dialog_Workspace() {
    return {&WSP_Material_Work, WSP.Info.Unit, 22, WSP_List_Reselect};
}

bool Material_Page_Reads_Back(int page) {
    // A range test: it relies on the plastic page being numbered between elastic and heat, and a
    // new page numbered in between would count as read back too.
    return page >= MATERIAL_PAGE_ELASTIC && page <= MATERIAL_PAGE_HEAT;
}

std::string_view Material_Page_Status(int page) {
    switch (page) {
    case MATERIAL_PAGE_ELASTIC:
        return "Material >> Elastic";
    case MATERIAL_PAGE_PLASTIC:
        return "Material >> Plastic";
    case MATERIAL_PAGE_HEAT:
        return "Material >> Heat";
    case MATERIAL_PAGE_PLOT:
        return "Material >> Plot";
    default:
        return {};
    }
}

// The reference is to a constant that lives as long as the program, so a caller may keep it. An
// unknown language gets the English words.
const Material_Dialog_Words& Material_Dialog_Words_Of(std::int32_t language) {
    switch (language) {
    case LANGUAGE_CHINESE_SIMPLIFIED:
        return WORDS_CHINESE_SIMPLIFIED;
    case LANGUAGE_CHINESE_TRADITIONAL:
        return WORDS_CHINESE_TRADITIONAL;
    case LANGUAGE_JAPANESE:
        return WORDS_JAPANESE;
    case LANGUAGE_KOREAN:
        return WORDS_KOREAN;
    default:
        return WORDS_ENGLISH;
    }
}

std::string_view Material_Elastic_Group_Text(std::int32_t language) {
    return Material_Dialog_Values_Word(ELASTIC_GROUP, language);
}

std::string_view Material_Elastic_Label(int row, std::int32_t language) {
    // The row is checked before the array is indexed; a row outside the page gives an empty text.
    return Row_Valid(row) ? Material_Dialog_Values_Word(ELASTIC_LABELS[row], language) : std::string_view();
}

std::string_view Material_Elastic_Unit(int row, std::int32_t unit_system) {
    // Only unit systems 1 and 2 have unit texts. Between them just Young's modulus differs;
    // Poisson's ratio has no unit and falls to the default case.
    if (unit_system != 1 && unit_system != 2) return {};
    switch (row) {
    case 0:
        return unit_system == 1 ? "kgf/mm^2" : "MPa";
    case 2:
        return "kgm/m^3";
    case ROW_EXPANSION:
        return "1/°C";
    default:
        return {};
    }
}

Material_Elastic_Values Material_Elastic_Of(const Material& m) {
    // The order is that of ELASTIC_LABELS, and Material_Elastic_Read_Back stores by the same
    // positions.
    return {m.YoungsModulus, m.PoissonsRatio, m.MassDensity, m.ThermalExpansion};
}

std::string Material_Elastic_Text(int row, double value) {
    // Expansion coefficients are tiny: 0.0000117 would come down to 0.00001 with five decimals.
    return Forming_Real_Text(value, row == ROW_EXPANSION ? 10 : 5);
}

Material_Elastic_Texts Material_Elastic_Texts_Of(const Material_Elastic_Values& values) {
    Material_Elastic_Texts texts;
    for (int row = 0; row < MATERIAL_ELASTIC_ROWS; ++row)
        texts[static_cast<std::size_t>(row)] =
            Material_Elastic_Text(row, values[static_cast<std::size_t>(row)]);
    return texts;
}

// Returns -1 when all four texts were taken, else the row of the first refused one, after its
// message was shown. `shown` must hold the values the boxes were filled from, because an untouched
// box is recognised by formatting them again.
int Material_Elastic_Read_Back(const Material_Elastic_Texts& typed, const Material_Elastic_Values& shown,
                               Material& work) {
    // Young's modulus above 0, Poisson's ratio above -1 and below 0.5, the density 0 or more, the
    // thermal expansion any number.
    const Typed_Range ranges[MATERIAL_ELASTIC_ROWS] = {
        Typed_Above(0), {false, -1.0, 0.5, true, true}, Typed_From(0), Typed_Any()};
    // Values are gathered here first, so a refusal at row 2 leaves the record without the already
    // accepted rows 0 and 1.
    double values[MATERIAL_ELASTIC_ROWS] = {};
    for (int row = 0; row < MATERIAL_ELASTIC_ROWS; ++row) {
        const std::string& text = typed[static_cast<std::size_t>(row)];
        const double before = shown[static_cast<std::size_t>(row)];
        std::string name(Material_Elastic_Label(row, Language_Index));
        name.erase(0, name.find_first_not_of(' '));
        // The boxes show rounded values: an untouched box must not round the stored one.
        const Typed_Number v = Typed_Number_Read(text, Material_Elastic_Text(row, before), before,
                                                 {name, ranges[row]}, Language_Index);
        if (!v) {
            Typed_Refusal_Show(v.Refusal);
            // Stops at the first refusal, so the user gets one message at a time and later rows
            // are not looked at.
            return row;
        }
        values[row] = v.Value;
    }
    // Reached only when every row was accepted, so the record changes as a whole or not at all.
    work.YoungsModulus = values[0];
    work.PoissonsRatio = values[1];
    work.MassDensity = values[2];
    work.ThermalExpansion = values[3];
    return -1;
}
