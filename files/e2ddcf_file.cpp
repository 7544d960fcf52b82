#include "files/e2ddcf_file.h"

#include "files/file_lines.h"
#include "files/formatted_file.h"
#include "mesh/analysis_records.h"

#include <initializer_list>
#include <string>

namespace {

constexpr int E2DDCF_FILE_INT_COLUMNS = 10;
constexpr int E2DDCF_FILE_REAL_COLUMNS = 20;
constexpr int REAL_DECIMALS = 7;
constexpr int ITERATIONS = 30;

// The file has no progress caption of its own.
const File_Kind E2DDCF_KIND{"E2DDCF", "Open_QUELM2D_E2DDCF", false, false, true};

File_Line E2ddcf_File_Ints(std::initializer_list<std::int64_t> values) {
    File_Line line;
    for (std::int64_t v : values) line.I(v, E2DDCF_FILE_INT_COLUMNS);
    return line;
}

// Fixed point, seven decimals, 20 columns; a value that fills its field keeps one blank before it so
// that it stays apart from its neighbour.
std::string E2ddcf_File_Fixed_Field(double v) {
    std::string text = File_Format_Fixed(v, E2DDCF_FILE_REAL_COLUMNS, REAL_DECIMALS);
    if (text.empty() || text.front() != ' ') text.insert(0, 1, ' ');
    return text;
}

// A real and the name of its field, which a refusal of a value that is not finite gives.
struct Named_Real {
    std::string_view Name;
    double Value;
};

File_Line Reals(std::initializer_list<Named_Real> values) {
    File_Line line;
    for (const Named_Real& v : values) line.R(v.Value, E2ddcf_File_Fixed_Field(v.Value), v.Name);
    return line;
}

// The integer 0 (or the iteration count), ten blanks and the label.
File_Line Labelled(std::int64_t v, std::string_view label) {
    File_Line line;
    line.I(v, E2DDCF_FILE_INT_COLUMNS).X(E2DDCF_FILE_INT_COLUMNS).A(label);
    return line;
}

} // namespace

bool Analysis_Setting_Rows(File_Line_Writer& out, const Analysis_Setting& s, std::int32_t row_3) {
    File_Line insert;
    insert.I(0, E2DDCF_FILE_INT_COLUMNS);
    for (int k = 0; k < 3; ++k) insert.A(E2ddcf_File_Fixed_Field(0.0));
    insert.X(E2DDCF_FILE_INT_COLUMNS).A("External diameter of the die insert");

    return out.Put(E2ddcf_File_Ints({1})) && out.Put(E2ddcf_File_Ints({s.Set_Head, s.Set_Flag})) &&
           out.Put(E2ddcf_File_Ints({row_3})) && out.Put(E2ddcf_File_Ints({s.Step_First, s.Step_Last})) &&
           out.Put(E2ddcf_File_Ints({s.Step_Third})) &&
           out.Put(E2ddcf_File_Ints({s.Body_Index, s.Body_Flag})) &&
           out.Put(E2ddcf_File_Ints({s.Elem_Count})) && out.Put(E2ddcf_File_Ints({s.Set_Unit})) &&
           out.Put(Reals({{"Touch_Limit", s.Touch_Limit}})) && out.Put(Reals({{"Set_Max", s.Set_Max}})) &&
           out.Put(Reals({{"Young", s.Young}, {"Poisson", s.Poisson}})) &&
           out.Put(Reals({{"Thermal_Expansion", s.Thermal_Expansion},
                          {"Material_Factor_1", s.Material_Factor_1},
                          {"Material_Factor_2", s.Material_Factor_2},
                          {"Material_Factor_3", s.Material_Factor_3}})) &&
           out.Put(insert) && out.Put(Labelled(0, "The number of preloads")) &&
           out.Put(Labelled(0, "The number of rings")) && out.Put(Labelled(0, "default")) &&
           out.Put(Labelled(0, "default")) && out.Put(Labelled(ITERATIONS, "The number of iterations"));
}

void E2DDCF_Write(std::ostream& unit, std::int32_t& row) {
    File_Line_Writer out(unit, row);
    Analysis_Setting_Rows(out, E2D.Die_Run.Setting, E2D.Die_Run.Setting.Run_Kind);
}

bool Open_QUELM2D_E2DDCF(std::string_view path, std::string_view mode) {
    return File_Open(
        E2DDCF_KIND, path, mode, [](std::istream&, std::int32_t&) {}, E2DDCF_Write);
}
