/*
 * Supplies the die-type page and the binder spring dialog with their texts, and decides by kind
 * which parts of the page appear. The functions keep no state: each result follows from the kind,
 * row, unit system, language or record passed in. TypeDIES_Kind_Layout says what is shown, and the
 * label, unit and header functions fill those places, answering with an empty text where nothing
 * belongs. Numbers go through TypeDIES_Number_Text so that they look alike everywhere.
 */
#include "model/conditions/die_type_kinds.h"

#include "model/conditions/condition_texts.h"
#include "model/shell/shell_settings.h"
#include "model/shell/text_translations.h"
#include "model/shell/typed_number.h"

namespace {

// The order must stay that of the codes, since TypeDIES_Kind_Text finds an entry at kind - 1 and
// does not look at its Kind field.
constexpr std::array<TypeDIES_Kind_Entry, TYPEDIES_KIND_COUNT> KINDS = {{
    {1, "with Spring", "스프링"},
    {2, "with Back Pressing Force vs. Time", "배압력 (시간)"},
    {3, "with Back Pressing Force vs. Distance", "배압력 (거리)"},
    {4, "with Force Limit", "하중한계"},
    {5, "Sliding", "슬라이딩"},
    {6, "Sticking", "접착"},
    {7, "Binder vs. Time", "바인더 (시간)"},
    {8, "Binder vs. Distance", "바인더 (거리)"},
}};

// The die-type texts read in English in every language but Korean.
std::string_view Word(std::int32_t language, const char* english, const char* korean) {
    return English_Or_Korean(english, korean, language);
}

// Zero and negative unit systems count as kgf, and 3 or more as N.
bool Kgf(std::int32_t unit) { return unit <= 1; }

} // namespace

const std::array<TypeDIES_Kind_Entry, TYPEDIES_KIND_COUNT>& TypeDIES_Kinds() { return KINDS; }

std::string_view TypeDIES_Kind_Text(int kind, std::int32_t language) {
    // The range is tested before the cast below, where kind 0 would otherwise turn into a huge
    // index.
    if (kind < 1 || kind > TYPEDIES_KIND_COUNT) return {};
    const TypeDIES_Kind_Entry& e = KINDS[static_cast<std::size_t>(kind - 1)];
    // Passing data() as a C string works because the views in KINDS cover whole literals, which
    // end in a zero. An entry made from part of a longer text would run past its end.
    return Word(language, e.English.data(), e.Korean.data());
}

bool TypeDIES_Table_Kind(int kind) { return kind == 2 || kind == 3 || kind == 7 || kind == 8; }
bool TypeDIES_Binder_Kind(int kind) { return kind == 7 || kind == 8; }

TypeDIES_Layout TypeDIES_Kind_Layout(int kind) {
    // Every flag starts false, so a case names just what its kind shows and an unknown kind falls
    // through to an empty page.
    TypeDIES_Layout l;
    switch (kind) {
    case 1:
        l.Row = {true, true, true, false, false};
        break;
    case 4:
        l.Row = {false, true, false, false, false};
        break;
    case 5:
    case 6:
        l.Explanation = true;
        break;
    case 2:
    case 3:
        l.Table = true;
        break;
    case 7:
    case 8:
        l.Row = {false, false, false, true, true};
        l.Table = l.Limits = l.Advanced = true;
        break;
    default:
        break;
    }
    return l;
}

std::string_view TypeDIES_Row_Label(int kind, int row, std::int32_t language) {
    if (kind == 1) {
        switch (row) {
        case 1:
            return Word(language, " Spring Constant (k)", " 스프링 상수 (k)");
        case 2:
            return Word(language, " Preload (F)", " 예비하중 (F)");
        case 3:
            return Word(language, " Stroke (S)", " 최대압축 길이 (S)");
        default:
            return {};
        }
    }
    if (kind == 4 && row == 2) return Word(language, " Force Limit (F)", " 최대하중 (F)");
    if (TypeDIES_Binder_Kind(kind)) {
        // The binder's limits read in English in Korean too.
        if (row == 4) return " max. Peneration Depth";
        if (row == 5) return " max. Interfacial Stress";
    }
    return {};
}

std::string_view TypeDIES_Explanation(int kind, std::int32_t language) {
    if (kind == 5)
        return Word(language, "Drive with No-separation Constraint...",
                    "절점이 금형과 분리되지 않고 금형상에서 이동...");
    if (kind == 6)
        return Word(language, "Drive with No-slip Constraint...", "절점이 금형과 분리 및 미끄러지지 않음...");
    return {};
}

std::string_view TypeDIES_Table_Header(int kind, int column, std::int32_t unit, std::int32_t language) {
    if (column == 1) {
        // The abscissa's unit is fixed: distances read mm in both unit systems, and only the force
        // column switches.
        if (kind == 2 || kind == 7) return Word(language, "Time (s)", "시간 (s)");
        if (kind == 3 || kind == 8) return Word(language, "Distance (mm)", "거리 (mm)");
        return {};
    }
    if (column == 2 && TypeDIES_Table_Kind(kind)) {
        if (Kgf(unit)) return Word(language, "Force (kgf)", "하중 (kgf)");
        return Word(language, "Force (N)", "하중 (N)");
    }
    return {};
}

std::string_view TypeDIES_Row_Unit(int row, std::int32_t unit) {
    switch (row) {
    case 1:
        return Kgf(unit) ? "kgf/mm" : "N/mm";
    case 2:
        return Kgf(unit) ? "kgf" : "N";
    case 3:
    case 4:
        return "mm";
    case 5:
        return Kgf(unit) ? "kgf/mm^2" : "MPa";
    default:
        return {};
    }
}

// TypeDIES_Field_Value compares a row's text with this output to tell whether the user left it
// alone, so another number of decimals here also changes which texts count as unedited.
std::string TypeDIES_Number_Text(double value) { return Forming_Real_Text(value, 5); }

TypeDIES_Advanced_Values TypeDIES_Advanced_Texts(const TypeDIES& record, std::int32_t unit,
                                                 std::int32_t language) {
    TypeDIES_Advanced_Values v;
    v.Caption = Word(language, "Advanced...", "고급설정...");
    // The labels must keep the order of TYPEDIES_ADVANCED_FIELDS, which picks the values below;
    // swapping two here would put a label beside another row's value.
    v.Labels = {Word(language, " Spring Constant (k)", " 스프링 상수 (k)"),
                Word(language, " Preload (F)", " 예비하중 (F)"),
                Word(language, " Stroke (S)", " 최대압축 길이 (S)"),
                Word(language, " Damping Coefficient (C)", " 감쇄계수 (C)"),
                Word(language, " Deformation Exponent (n)", " 변형지수 (n)")};
    for (int r = 0; r < TYPEDIES_VALUE_ROWS; ++r)
        v.Values[static_cast<std::size_t>(r)] =
            TypeDIES_Number_Text(record.ContactData[TYPEDIES_ADVANCED_FIELDS[static_cast<std::size_t>(r)]]);
    // There is no final else: for unit system 0 the kgf texts apply, while for 3 the three views
    // stay empty, unlike TypeDIES_Row_Unit, which would answer with N.
    if (unit <= 1)
        v.Units = {"kgf/mm", "kgf", "mm"};
    else if (unit == 2)
        v.Units = {"N/mm", "N", "mm"};
    return v;
}
