#include "model/process/local_remeshing_values.h"

#include "model/dxf/autoedit_texts.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "model/shell/text_translations.h"
#include "model/shell/typed_number.h"

#include <type_traits>

namespace {

// The descriptions of the rows in table order: the same English texts in every language, as the
// headings.
constexpr const char* Local_Remeshing_Values_Descriptions[LOCAL_REMESHING_ROWS] = {
    "Type",
    "Mesh density on surface",
    "Distortion angle",
    "Relative distortion",
    "Penetration depth",
    "Dummy",
    "Boundary stretching",
    "Minimum thickness allowed in edge split",
    "After last remeshing",
    "Method of specifying two points: 1 or 2",
    "Number of nodes added in a boundary edge",
    "Number of nodes densified in a side",
    "First boundary node: Method1",
    "Second boundary node: Method1",
    "Densifying factor(%): Method1",
    "X-Coordinates of densifying first node: Method2",
    "Y-Coordinates of densifying first node: Method2",
    "X-Coordinates of densifying second node: Method2",
    "Y-Coordinates of densifying second node: Method2",
    "Densifying factor(%): Method2",
    "Die serial number",
    "Die corner poing number",
    "Number of successive local remeshing",
    "Radius of local remeshing region",
    "Boundary mesh density factor(%)",
};

// The field a row shows: one of the two pointers is set (none outside the table). R is Local_Remesh
// or const Local_Remesh.
template <class R> struct Row_Field {
    std::conditional_t<std::is_const_v<R>, const std::int32_t, std::int32_t>* Integer = nullptr;
    std::conditional_t<std::is_const_v<R>, const double, double>* Real = nullptr;
};

template <class R> Row_Field<R> Field(R& r, int row) {
    switch (row) {
    case 0:
        return {&r.Local_Remesh_Type, nullptr};
    case 1:
        return {&r.Local_Mesh_Density, nullptr};
    case 2:
        return {nullptr, &r.Local_Distortion_Angle};
    case 3:
        return {nullptr, &r.Local_Distortion};
    case 4:
        return {nullptr, &r.Local_Penetration};
    case 5:
        return {nullptr, &r.Local_Spare_Real};
    case 6:
        return {nullptr, &r.Local_Boundary_Stretching};
    case 7:
        return {nullptr, &r.Local_Min_Thickness};
    case 8:
        return {&r.Local_After_Remeshing, nullptr};
    case 9:
        return {&r.Local_Point_Method, nullptr};
    case 10:
        return {&r.Local_Nodes_Added, nullptr};
    case 11:
        return {&r.Local_Nodes_Densified, nullptr};
    case 12:
        return {&r.Local_Boundary_Node[0], nullptr};
    case 13:
        return {&r.Local_Boundary_Node[1], nullptr};
    case 14:
        return {&r.Local_Densify_Factor[0], nullptr};
    case 15:
        return {nullptr, &r.Local_Densify_Point[0]};
    case 16:
        return {nullptr, &r.Local_Densify_Point[1]};
    case 17:
        return {nullptr, &r.Local_Densify_Point[2]};
    case 18:
        return {nullptr, &r.Local_Densify_Point[3]};
    case 19:
        return {&r.Local_Densify_Factor[1], nullptr};
    case 20:
        return {&r.Local_Die_Number, nullptr};
    case 21:
        return {&r.Local_Die_Corner, nullptr};
    case 22:
        return {&r.Local_Repeat_Count, nullptr};
    case 23:
        return {nullptr, &r.Local_Region_Radius};
    case 24:
        return {&r.Local_Boundary_Density, nullptr};
    default:
        return {};
    }
}

// English and Korean: the frame's texts are Korean in Korean and English in every other language; the
// headings (no Korean) are English in every language.
constexpr const char* Texts[LOCAL_REMESHING_TEXT_COUNT][2] = {
    {"Local Remeshing...", "로컬 리메싱..."},
    {"Local Remeshing", "로컬 리메싱"},
    {"&OK", "확인(&O)"},
    {"&Cancel", "취소(&C)"},
    {"Param", nullptr},
    {"Description", nullptr},
};

bool In_Table(int row) { return row >= 0 && row < LOCAL_REMESHING_ROWS; }

std::string_view Without_Blanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

std::string_view Local_Remeshing_Text(Local_Remeshing_Text_Id id, std::int32_t language) {
    if (id < 0 || id >= LOCAL_REMESHING_TEXT_COUNT) return {};
    return English_Or_Korean(Texts[id][0], Texts[id][1], language);
}

std::string_view Local_Remeshing_Description(int row) {
    if (!In_Table(row)) return "";
    return Local_Remeshing_Values_Descriptions[row];
}

bool Local_Remeshing_Integer_Row(int row) {
    const Local_Remesh any{};
    return Field(any, row).Integer != nullptr;
}

std::string Local_Remeshing_Value_Text(const Local_Remesh& record, int row) {
    const Row_Field<const Local_Remesh> f = Field(record, row);
    if (f.Integer) return std::to_string(*f.Integer);
    if (f.Real) return AutoEdit_Real_Text_Trimmed(*f.Real);
    return {};
}

bool Local_Remeshing_Store(Local_Remesh& record, int row, std::string_view typed, std::string& shown,
                           std::string* refusal) {
    shown.clear();
    if (refusal) refusal->clear();
    if (!In_Table(row)) return false;
    typed = typed.substr(0, 260);
    if (typed.empty()) return false; // the stored value stays
    const Row_Field<Local_Remesh> f = Field(record, row);
    // The solver judges the values: a real row takes any number, an integer row any whole one. A
    // text left as the cell showed it keeps the stored value exactly.
    std::string name = std::string(Local_Remeshing_Text(LOCAL_REMESHING_TEXT_COLUMN_PARAM, Language_Index)) +
                       " " + std::to_string(row + 1);
    const std::string_view description = Local_Remeshing_Description(row);
    if (!description.empty()) name += " (" + std::string(description) + ")";
    const std::string now = Local_Remeshing_Value_Text(record, row);
    const double stored = f.Integer ? *f.Integer : *f.Real;
    const Typed_Number v = Typed_Number_Read(
        typed, now, stored, {name, f.Integer ? Typed_Any_Whole() : Typed_Any()}, Language_Index);
    if (!v) {
        if (refusal) *refusal = v.Refusal;
        shown = now;
        return false;
    }
    if (f.Integer) {
        *f.Integer = Typed_Whole_Value(v);
        shown = std::to_string(*f.Integer);
    } else {
        *f.Real = v.Value;
        shown = typed == now ? now : std::string(Without_Blanks(typed));
    }
    return true;
}
