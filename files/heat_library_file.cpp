#include "files/heat_library_file.h"

#include "files/file_lines.h"
#include "files/formatted_file.h"
#include "model/library_browser.h"
#include "model/library_records.h"

#include <string>
#include <vector>

namespace {

constexpr std::size_t KEYWORD_COLUMNS = 50;
constexpr int VERSION = 1;
constexpr int MODEL = 1;

// A failed read says "Library", a failed write "file", as the user knows them.
const File_Kind READ_KIND{"HeatWPCS", "Open_Library_HeatWPCS", true, false};
const File_Kind WRITE_KIND{"HeatWPCS", "Open_Library_HeatWPCS", false, false};

// The reader of the frame; `recognised` tells whether the second line named a heat library file.
void Read_HeatWPCS(std::istream& unit, std::int32_t& row, bool& recognised) {
    HeatWPCS& h = LIB.HeatWPCS;
    File_Keyword_Reader in(unit, row);
    std::string line;
    if (!in.Line(line) || !in.Line(line)) return;
    if (File_Keyword(line, std::string::npos) != "*HeatWPCSLibrary") {
        row = 0;
        return;
    }
    recognised = true;
    std::vector<double> r;
    while (in.Line(line)) {
        const std::string_view key = File_Keyword(line, KEYWORD_COLUMNS);
        double* real = nullptr;
        double* reals4 = nullptr;
        std::int32_t* ints4 = nullptr;
        int status = 1;
        if (key == "*Version" || key == "*Unit" || key == "*HeatWPCSModel") {
            status = in.Values(1, true, r);
            if (status <= 0) break;
            if (key == "*Unit") {
                if (r[0] < 0 || r[0] > 2) return void(in.Fail());
                h.Unit = static_cast<std::uint8_t>(r[0]);
            } else if (key == "*HeatWPCSModel") {
                if (r[0] < 0 || r[0] > 127) return void(in.Fail());
                h.HeatWPCSModel = static_cast<std::int8_t>(r[0]);
            }
            continue;
        }
        if (key == "*Ambient1")
            real = &h.Ambient[0];
        else if (key == "*Convection1")
            real = &h.Convection[0];
        else if (key == "*Radiation1")
            real = &h.Radiation[0];
        else if (key == "*Ambient2")
            real = &h.Ambient[1];
        else if (key == "*Convection2")
            real = &h.Convection[1];
        else if (key == "*Radiation2")
            real = &h.Radiation[1];
        else if (key == "*Time")
            reals4 = h.PhaseTime;
        else if (key == "*Step")
            ints4 = h.PhaseOn;
        else if (key == "*Division")
            ints4 = h.PhaseDivision;
        else
            continue;
        status = in.Values(real ? 1 : 4, ints4 != nullptr, r);
        if (status <= 0) break;
        if (real) *real = r[0];
        for (int k = 0; reals4 && k < 4; ++k) reals4[k] = r[k];
        for (int k = 0; ints4 && k < 4; ++k) ints4[k] = static_cast<std::int32_t>(r[k]);
    }
}

std::string Real_Field(double v) { return File_Format_Scientific(v, 14, 7); }

void Write_HeatWPCS(std::ostream& unit, std::int32_t& row) {
    const HeatWPCS& h = LIB.HeatWPCS;
    File_Line_Writer out(unit, row);
    auto ints = [&](std::initializer_list<std::int32_t> values) {
        File_Line line;
        line.X(2);
        for (std::int32_t v : values) line.I(v, 5);
        return out.Put(line);
    };
    auto reals = [&](std::string_view field, std::initializer_list<double> values) {
        File_Line line(field);
        line.X(4);
        for (double v : values) line.X(1).R(v, Real_Field(v));
        return out.Put(line);
    };
    auto key = [&](std::string_view k) { return out.Put_Text(k); };
    const std::string stars(80, '*');
    key(stars) && key("*HeatWPCSLibrary") && key(stars) && out.Blank() &&
        key("*Version" + std::string(52, ' ')) && ints({VERSION}) && key("*Unit") && ints({h.Unit}) &&
        key("*HeatWPCSModel") && ints({MODEL}) && key("*Ambient1") && reals("Ambient1", {h.Ambient[0]}) &&
        key("*Convection1") && reals("Convection1", {h.Convection[0]}) && key("*Radiation1") &&
        reals("Radiation1", {h.Radiation[0]}) && key("*Ambient2") && reals("Ambient2", {h.Ambient[1]}) &&
        key("*Convection2") && reals("Convection2", {h.Convection[1]}) && key("*Radiation2") &&
        reals("Radiation2", {h.Radiation[1]}) && key("*Time") &&
        reals("Time", {h.PhaseTime[0], h.PhaseTime[1], h.PhaseTime[2], h.PhaseTime[3]}) && key("*Step") &&
        ints({h.PhaseOn[0], h.PhaseOn[1], h.PhaseOn[2], h.PhaseOn[3]}) && key("*Division") &&
        ints({h.PhaseDivision[0], h.PhaseDivision[1], h.PhaseDivision[2], h.PhaseDivision[3]});
}

} // namespace

bool Open_Library_HeatWPCS(std::string_view path, std::string_view mode) {
    const std::size_t n = mode.find_last_not_of(' ');
    if (n != std::string_view::npos && mode.substr(0, n + 1) == "R") {
        bool recognised = false;
        const bool ok = File_Read_Keeping(READ_KIND, path, LIB.HeatWPCS,
                                          [&recognised](std::istream& unit, std::int32_t& row) {
                                              HeatWPCS_Clear(LIB.HeatWPCS);
                                              Read_HeatWPCS(unit, row, recognised);
                                          });
        return ok && recognised;
    }
    return File_Open(
        WRITE_KIND, path, mode, [](std::istream&, std::int32_t&) {}, Write_HeatWPCS);
}
