#include "files/heat_library_file.h"

#include "files/file_lines.h"
#include "files/library_file.h"
#include "model/records/library_browser.h"
#include "model/records/library_records.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int HEAT_LIBRARY_FILE_MODEL = 1;

const Library_File_Kind HEAT_LIBRARY_FILE_KIND{
    "HeatWPCS", "Open_Library_HeatWPCS", "*HeatWPCSLibrary", std::string_view::npos, {"*Division"}};

// What is wrong with the first of a keyword's values that lies outside lo .. hi; empty when all lie
// within.
template <class T> std::string Outside(std::string_view key, const T* values, int n, int lo, int hi) {
    for (int k = 0; k < n; ++k) {
        if (values[k] >= lo && values[k] <= hi) continue;
        return File_Field_Text(
            key, "value " + std::to_string(k + 1),
            File_Expect_Text(FILE_EXPECT_INTEGER_FROM_TO, std::to_string(lo), std::to_string(hi)),
            std::to_string(static_cast<long long>(values[k])));
    }
    return {};
}

// Values of a keyword in lo .. hi; else the statement is refused, naming the keyword and the value.
bool Within(File_Keyword_Reader& in, std::string_view key, const std::vector<double>& r, int lo, int hi) {
    const std::string wrong = Outside(key, r.data(), static_cast<int>(r.size()), lo, hi);
    if (wrong.empty()) return true;
    File_Illegal_Detail(wrong);
    in.Fail();
    return false;
}

void Heat_Library_File_Read_Sections(File_Keyword_Reader& in) {
    HeatWPCS& h = LIB.HeatWPCS;
    std::vector<double> r;
    std::string line;
    while (in.Line(line)) {
        const std::string_view key = File_Keyword(line, LIBRARY_KEYWORD_COLUMNS);
        double* real = nullptr;
        if (key == "*Version") {
            if (!in.Whole(1, true, r)) return;
        } else if (key == "*Unit") {
            if (!in.Whole(1, true, r) || !Within(in, key, r, 0, 2)) return; // no unit system
            h.Unit = static_cast<std::uint8_t>(r[0]);
        } else if (key == "*HeatWPCSModel") {
            if (!in.Whole(1, true, r) || !Within(in, key, r, 0, 127)) return;
            h.HeatWPCSModel = static_cast<std::int8_t>(r[0]);
        } else if (key == "*Time") {
            if (!in.Whole(4, false, r)) return;
            for (int k = 0; k < 4; ++k) h.PhaseTime[k] = r[static_cast<std::size_t>(k)];
        } else if (key == "*Step") {
            // Off (-1), unset (0) or the phase's time steps.
            if (!in.Whole(4, true, r) || !Within(in, key, r, -1, HEATWPCS_STEPS_MAX)) return;
            for (int k = 0; k < 4; ++k)
                h.PhaseOn[k] = static_cast<std::int32_t>(r[static_cast<std::size_t>(k)]);
        } else if (key == "*Division") {
            if (!in.Whole(4, true, r) || !Within(in, key, r, 0, HEATWPCS_STEPS_MAX)) return;
            for (int k = 0; k < 4; ++k)
                h.PhaseDivision[k] = static_cast<std::int32_t>(r[static_cast<std::size_t>(k)]);
        } else if (key == "*Ambient1") {
            real = &h.Ambient[0];
        } else if (key == "*Convection1") {
            real = &h.Convection[0];
        } else if (key == "*Radiation1") {
            real = &h.Radiation[0];
        } else if (key == "*Ambient2") {
            real = &h.Ambient[1];
        } else if (key == "*Convection2") {
            real = &h.Convection[1];
        } else if (key == "*Radiation2") {
            real = &h.Radiation[1];
        }
        if (real) {
            if (!in.Whole(1, false, r)) return;
            *real = r[0];
        }
    }
}

void Heat_Library_File_Write_Body(File_Line_Writer& out) {
    const HeatWPCS& h = LIB.HeatWPCS;
    auto ints = [&](std::initializer_list<std::int32_t> values) {
        File_Line line;
        line.X(2);
        for (std::int32_t v : values) line.I(v, 5);
        return out.Put(line);
    };
    auto reals = [&](std::string_view field, std::initializer_list<double> values) {
        File_Line line(field);
        line.X(4);
        for (double v : values) line.X(1).R(v, Library_Real_Field(v));
        return out.Put(line);
    };
    auto key = [&](std::string_view k) { return out.Put_Text(k); };
    // Steps and divisions the reader would refuse make no file: refused at their line.
    const auto checked = [&out](const std::string& wrong) { return wrong.empty() || out.Refuse(wrong); };
    // Only a unit system the reader takes is written: a record without one reads back without one.
    const bool unit = h.Unit == 1 || h.Unit == 2;
    (void)(key("*Version" + std::string(52, ' ')) && ints({LIBRARY_FILE_VERSION}) &&
           (!unit || (key("*Unit") && ints({h.Unit}))) && key("*HeatWPCSModel") &&
           ints({HEAT_LIBRARY_FILE_MODEL}) && key("*Ambient1") && reals("Ambient1", {h.Ambient[0]}) &&
           key("*Convection1") && reals("Convection1", {h.Convection[0]}) && key("*Radiation1") &&
           reals("Radiation1", {h.Radiation[0]}) && key("*Ambient2") && reals("Ambient2", {h.Ambient[1]}) &&
           key("*Convection2") && reals("Convection2", {h.Convection[1]}) && key("*Radiation2") &&
           reals("Radiation2", {h.Radiation[1]}) && key("*Time") &&
           reals("Time", {h.PhaseTime[0], h.PhaseTime[1], h.PhaseTime[2], h.PhaseTime[3]}) && key("*Step") &&
           checked(Outside("*Step", h.PhaseOn, 4, -1, HEATWPCS_STEPS_MAX)) &&
           ints({h.PhaseOn[0], h.PhaseOn[1], h.PhaseOn[2], h.PhaseOn[3]}) && key("*Division") &&
           checked(Outside("*Division", h.PhaseDivision, 4, 0, HEATWPCS_STEPS_MAX)) &&
           ints({h.PhaseDivision[0], h.PhaseDivision[1], h.PhaseDivision[2], h.PhaseDivision[3]}));
}

} // namespace

bool Open_Library_HeatWPCS(std::string_view path, std::string_view mode) {
    return Library_File_Open(HEAT_LIBRARY_FILE_KIND, path, mode, LIB.HeatWPCS, HeatWPCS_Clear,
                             Heat_Library_File_Read_Sections, Heat_Library_File_Write_Body);
}
