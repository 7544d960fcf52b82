#include "files/e2ddcf_file.h"

#include "files/file_lines.h"
#include "files/formatted_file.h"
#include "mesh/analysis_records.h"
#include "platform/number_text.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string>

namespace {

constexpr int INT_COLUMNS = 10;
constexpr std::size_t REAL_WIDTH = 20;
constexpr int ITERATIONS = 30;

// The file has no progress caption of its own.
const File_Kind E2DDCF_KIND{"E2DDCF", "Open_QUELM2D_E2DDCF", false, false};

// Fixed point with seven decimals in 20 columns ("           0.0100000"); a value the field cannot
// hold in its shortest exact form, one blank before it.
std::string Fixed_Field(double v) { return File_Format_Fixed(v, static_cast<int>(REAL_WIDTH), 7); }

File_Line Ints(std::initializer_list<std::int64_t> values) {
    File_Line line;
    for (std::int64_t v : values) line.I(v, INT_COLUMNS);
    return line;
}

File_Line Reals(std::initializer_list<double> values) {
    File_Line line;
    for (double v : values) line.A(Fixed_Field(v));
    return line;
}

} // namespace

void E2DDCF_Write(std::ostream& unit, std::int32_t& row) {
    const Analysis_Setting& s = E2D.Die_Run.Setting;
    File_Line_Writer out(unit, row);
    auto labelled = [](std::int64_t v, std::string_view label) {
        File_Line line;
        line.I(v, INT_COLUMNS).X(INT_COLUMNS).A(label);
        return line;
    };
    File_Line insert;
    insert.I(0, INT_COLUMNS);
    for (int k = 0; k < 3; ++k) insert.A(Fixed_Field(0.0));
    insert.X(INT_COLUMNS).A("External diameter of the die insert");

    out.Put(Ints({1})) && out.Put(Ints({s.Set_Head, s.Set_Flag})) && out.Put(Ints({s.Run_Kind})) &&
        out.Put(Ints({s.Step_First, s.Step_Last})) && out.Put(Ints({s.Step_Third})) &&
        out.Put(Ints({s.Body_Index, s.Body_Flag})) && out.Put(Ints({s.Elem_Count})) &&
        out.Put(Ints({s.Set_Unit})) && out.Put(Reals({s.Touch_Limit})) && out.Put(Reals({s.Set_Max})) &&
        out.Put(Reals({s.Young, s.Poisson})) &&
        out.Put(
            Reals({s.Thermal_Expansion, s.Material_Factor_1, s.Material_Factor_2, s.Material_Factor_3})) &&
        out.Put(insert) && out.Put(labelled(0, "The number of preloads")) &&
        out.Put(labelled(0, "The number of rings")) && out.Put(labelled(0, "default")) &&
        out.Put(labelled(0, "default")) && out.Put(labelled(ITERATIONS, "The number of iterations"));
}

bool Open_QUELM2D_E2DDCF(std::string_view path, std::string_view mode) {
    return File_Open(
        E2DDCF_KIND, path, mode, [](std::istream&, std::int32_t&) {}, E2DDCF_Write);
}
