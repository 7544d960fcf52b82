#include "files/material_library_file.h"

#include "files/file_lines.h"
#include "files/formatted_file.h"
#include "model/library_browser.h"
#include "model/library_records.h"
#include "model/material_strength.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr std::size_t KEYWORD_COLUMNS = 50;
constexpr int VERSION = 1;
constexpr int UNIT_MPA = 2;

// A failed read says "Library", a failed write "file", as the user knows them.
const File_Kind READ_KIND{"Material", "Open_Library_Material", true, false};
const File_Kind WRITE_KIND{"Material", "Open_Library_Material", false, false};

// Row capacity of the flow table for rows of `width` reals.
int Rows_Max(int width) {
    return std::min(MATERIAL_FLOW_TABLE_SIZE / width, MATERIAL_FLOW_ROWS_MAX * 6 / width);
}

// Six values spread evenly from a to b into FlowTable elements first .. first + 5 (from 1).
void Spread(Material& m, int first, double a, double b) {
    for (int k = 0; k <= 5; ++k) m.FlowTable[first - 1 + k] = a + k * (b - a) / 5.0;
}

void Grid_Counts(Material& m) {
    m.nRow = 36;
    m.ME = 6;
    m.MT = 6;
    m.FormOption = 0;
    m.FormSwitch = 0;
}

// The lines after the model code; 1 read (or the file ended), -1 failed.
int Read_Model(File_Keyword_Reader& in, Material& m) {
    double* c = m.FormConstants;
    std::vector<double> r;
    int s = 1;
    auto reals = [&](int n) { return s = in.Values(n, false, r); };
    auto ints = [&](int n) { return s = in.Values(n, true, r); };
    auto counts_zero = [&] { m.nRow = m.ME = m.MT = m.FormOption = m.FormSwitch = 0; };
    // nRow rows of `width` reals.
    auto rows = [&](int width) {
        for (int row = 1; row <= m.nRow; ++row) {
            if (reals(width) <= 0) return s;
            std::copy(r.begin(), r.end(), m.FlowTable + (row - 1) * width);
        }
        return 1;
    };
    auto table_count = [&](double n, int width) {
        if (n < 0 || n > Rows_Max(width)) {
            in.Fail();
            return false;
        }
        m.nRow = static_cast<std::int32_t>(n);
        return true;
    };
    const int model = m.PlasticityModel;
    switch (model) {
    case 1:
    case 2:
    case 3:
    case 4:
    case -1:
    case -2:
    case -3:
    case -4:
    case 101:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 13:
    case 16:
        break;
    default:
        return 1; // no model lines
    }
    if (reals(6) <= 0) return s;
    std::copy(r.begin(), r.end(), m.Limits);
    switch (model) {
    case 1:
    case 2:
    case 3:
    case 4:
        c[3] = c[4] = c[5] = 0;
        counts_zero();
        if (reals(3) <= 0) return s;
        std::copy(r.begin(), r.end(), c);
        return 1;
    case -1:
    case -2:
    case -3:
    case -4:
    case 101:
        counts_zero();
        if (reals(3) <= 0) return s;
        std::copy(r.begin(), r.end(), c);
        if (reals(3) <= 0) return s;
        std::copy(r.begin(), r.end(), c + 3);
        return 1;
    case 5:
        if (reals(4) <= 0) return s;
        c[4] = r[0], c[5] = r[1], c[0] = r[2], c[1] = r[3];
        for (int line = 0; line < 3; ++line) {
            if (reals(3) <= 0) return s;
            std::copy(r.begin(), r.end(), m.FlowTable + 3 * line);
        }
        c[2] = 800;
        c[3] = 1250;
        {
            const double grid[6] = {800, 900, 1000, 1100, 1200, 1250};
            std::copy(grid, grid + 6, m.FlowTable + 10);
        }
        Spread(m, 31, c[0], c[1]);
        Grid_Counts(m);
        return 1;
    case 6:
        if (reals(4) <= 0) return s;
        std::copy(r.begin(), r.end(), c);
        if (ints(4) <= 0) return s;
        if (!table_count(r[0], 6)) return -1;
        m.ME = static_cast<std::int32_t>(r[1]);
        m.MT = static_cast<std::int32_t>(r[2]);
        m.FormOption = static_cast<std::int32_t>(r[3]);
        m.FormSwitch = 0;
        return rows(6);
    case 7:
    case 13:
    case 16:
        if (reals(4) <= 0) return s;
        std::copy(r.begin(), r.end(), c);
        c[4] = c[5] = 0;
        if (ints(model == 7 ? 1 : 3) <= 0) return s;
        if (!table_count(r[0], 4)) return -1;
        if (model == 7) {
            m.ME = 1;
            m.MT = m.nRow;
        } else {
            m.ME = static_cast<std::int32_t>(r[1]);
            m.MT = static_cast<std::int32_t>(r[2]);
        }
        m.FormOption = m.FormSwitch = 0;
        return rows(4);
    case 8: {
        if (reals(2) <= 0) return s;
        c[4] = r[0], c[5] = r[1];
        c[0] = c[1] = c[2] = c[3] = 0;
        if (ints(1) <= 0) return s;
        if (!table_count(r[0], 3)) return -1;
        m.ME = m.MT = m.FormOption = m.FormSwitch = 0;
        for (int row = 1; row <= m.nRow; ++row) {
            if (reals(2) <= 0) return s;
            m.FlowTable[3 * row - 3] = r[0];
            m.FlowTable[3 * row - 2] = r[1];
            m.FlowTable[3 * row - 1] = c[4];
            c[1] = std::max(c[1], r[0]);
        }
        return 1;
    }
    case 9:
        if (reals(2) <= 0) return s;
        c[0] = r[0], c[1] = r[1];
        if (reals(4) <= 0) return s;
        std::copy(r.begin(), r.end(), c + 2);
        Spread(m, 11, c[4], c[5]);
        Spread(m, 31, c[2], c[3]);
        Grid_Counts(m);
        return 1;
    case 10:
        if (reals(3) <= 0) return s;
        std::copy(r.begin(), r.end(), c + 3);
        c[0] = c[1] = c[2] = 0;
        counts_zero();
        Material_Strength_Constants(m);
        return 1;
    default:
        return 1;
    }
}

// A thermal table: count, then count lines of temperature and value. 1 read, 0 end, -1 failed.
int Read_Points(File_Keyword_Reader& in, std::int32_t& count, double* temp, double* value) {
    std::vector<double> r;
    int s = in.Values(1, true, r);
    if (s <= 0) return s;
    if (r[0] > MATERIAL_POINTS_MAX) return in.Fail();
    count = static_cast<std::int32_t>(r[0]);
    for (int i = 0; i < count; ++i) {
        s = in.Values(2, false, r);
        if (s <= 0) return s;
        temp[i] = r[0];
        value[i] = r[1];
    }
    return 1;
}

void Read_Material(std::istream& unit, std::int32_t& row, bool& recognised) {
    Material& m = LIB.Material;
    File_Keyword_Reader in(unit, row);
    std::string line;
    if (!in.Line(line)) {
        recognised = true; // an empty file reads as an empty library record
        return;
    }
    if (!in.Line(line)) {
        recognised = true;
        return;
    }
    if (File_Keyword(line, std::string::npos) != "*MaterialLibrary") {
        row = 0;
        return;
    }
    recognised = true;
    std::vector<double> r;
    while (in.Line(line)) {
        const std::string_view key = File_Keyword(line, KEYWORD_COLUMNS);
        int status = 1;
        double* single = nullptr;
        if (key == "*Version" || key == "*Unit" || key == "*PlasticityModel") {
            status = in.Values(1, true, r);
            if (status <= 0) return;
            const auto low = static_cast<std::uint8_t>(static_cast<std::int64_t>(r[0]) & 0xFF);
            if (key == "*Unit") m.Unit = low;
            if (key == "*PlasticityModel") {
                m.PlasticityModel = static_cast<std::int8_t>(low);
                if (Read_Model(in, m) <= 0) return;
            }
            continue;
        }
        if (key == "*YoungsModulus")
            single = &m.YoungsModulus;
        else if (key == "*PoissonsRatio")
            single = &m.PoissonsRatio;
        else if (key == "*Density")
            single = &m.MassDensity;
        else if (key == "*CoefficientofThermalExpansion")
            single = &m.ThermalExpansion;
        if (single != nullptr) {
            status = in.Values(1, true, r);
            if (status <= 0) return;
            const auto n = static_cast<std::int64_t>(r[0]);
            for (std::int64_t i = 0; i < n; ++i) {
                status = in.Values(1, false, r);
                if (status <= 0) return;
                *single = r[0];
            }
            continue;
        }
        if (key == "*ThermalConductivity") {
            if (Read_Points(in, m.nConductivity, m.ConductivityTemp, m.Conductivity) <= 0) return;
        } else if (key == "*VolumetricHeatCapacity") {
            if (Read_Points(in, m.nCapacity, m.CapacityTemp, m.Capacity) <= 0) return;
        }
    }
}

std::string Real_Field(double v) { return File_Format_Scientific(v, 14, 7); }

// A keyword line: the keyword padded to 60 columns, then its unit comment.
std::string Keyword(std::string_view key, std::string_view comment) {
    std::string line(key);
    if (line.size() < 60) line.resize(60, ' ');
    return line + std::string(comment);
}

void Write_Material(std::ostream& unit, std::int32_t& row) {
    const Material& m = LIB.Material;
    const double* c = m.FormConstants;
    const double* t = m.FlowTable;
    File_Line_Writer out(unit, row);
    auto ints = [&](std::initializer_list<std::int32_t> values) {
        File_Line line;
        line.X(2);
        for (std::int32_t v : values) line.I(v, 5);
        return out.Put(line);
    };
    auto reals = [&](std::string_view field, const std::vector<double>& values) {
        File_Line line(field);
        line.X(4);
        for (double v : values) line.X(1).R(v, Real_Field(v));
        return out.Put(line);
    };
    auto key = [&](std::string_view k, std::string_view comment) {
        return out.Put_Text(Keyword(k, comment));
    };
    const std::string stars(80, '*');
    // Header lines are not counted as rows of the file's content; a failure there is still a failure.
    std::int32_t header_row = 0;
    {
        File_Line_Writer header(unit, header_row);
        if (!(header.Put_Text(stars) && header.Put_Text("*MaterialLibrary") && header.Put_Text(stars) &&
              header.Blank())) {
            row = -1;
            return;
        }
    }
    bool ok = key("*Version", "") && ints({VERSION}) && key("*Unit", "(MPa)") && ints({UNIT_MPA}) &&
              key("*YoungsModulus", "(MPa)") && ints({1}) && reals("YoungsModulus", {m.YoungsModulus}) &&
              key("*PoissonsRatio", "(   )") && ints({1}) && reals("PoissonsRatio", {m.PoissonsRatio}) &&
              key("*Density", "(kgm/mm^3)") && ints({1}) && reals("MassDensity", {m.MassDensity}) &&
              key("*CoefficientofThermalExpansion", "(1/C)") && ints({1}) &&
              reals("ThermalExpansion", {m.ThermalExpansion}) && key("*PlasticityModel", "(MPa)") &&
              ints({m.PlasticityModel});
    if (!ok) return;
    const std::vector<double> limits(m.Limits, m.Limits + 6);
    auto table_rows = [&](int width, int stored) {
        const int n = std::clamp(m.nRow, 0, Rows_Max(width));
        for (int r = 1; r <= n && ok; ++r)
            ok = reals("FlowTable", std::vector<double>(t + (r - 1) * width, t + (r - 1) * width + stored));
        return n;
    };
    switch (m.PlasticityModel) {
    case 1:
    case 2:
    case 3:
    case 4:
        ok = reals("Limits", limits) && reals("FormConstants", {c[0], c[1], c[2]});
        break;
    case -1:
    case -2:
    case -3:
    case -4:
    case 101:
        ok = reals("Limits", limits) && reals("FormConstants", {c[0], c[1], c[2]}) &&
             reals("FormConstants", {c[3], c[4], c[5]});
        break;
    case 5:
        ok = reals("Limits", limits) && reals("FormConstants", {c[4], c[5], c[0], c[1]}) &&
             reals("FlowTable", {t[0], t[1], t[2]}) && reals("FlowTable", {t[3], t[4], t[5]}) &&
             reals("FlowTable", {t[6], t[7], t[8]});
        break;
    case 6:
        ok = reals("Limits", limits) && reals("FormConstants", {c[0], c[1], c[2], c[3]}) &&
             ints({std::clamp(m.nRow, 0, Rows_Max(6)), m.ME, m.MT, m.FormOption});
        if (ok) table_rows(6, 6);
        break;
    case 7:
    case 13:
    case 16:
        ok = reals("Limits", limits) && reals("FormConstants", {c[0], c[1], c[2], c[3]}) &&
             ints({std::clamp(m.nRow, 0, Rows_Max(4)), m.ME, m.MT});
        if (ok) table_rows(4, 4);
        break;
    case 8:
        ok = reals("Limits", limits) && reals("FormConstants", {c[4], c[5]}) &&
             ints({std::clamp(m.nRow, 0, Rows_Max(3))});
        if (ok) table_rows(3, 2);
        break;
    case 9:
        ok = reals("Limits", limits) && reals("FormConstants", {c[0], c[1]}) &&
             reals("FormConstants", {c[2], c[3], c[4], c[5]});
        break;
    case 10:
        ok = reals("Limits", limits) && reals("FormConstants", {c[3], c[4], c[5]});
        break;
    default:
        break;
    }
    if (!ok) return;
    const int n_cond = std::clamp(m.nConductivity, 0, MATERIAL_POINTS_MAX);
    ok = key("*ThermalConductivity", "(C,W/(mm*C))") && ints({n_cond});
    for (int i = 0; i < n_cond && ok; ++i)
        ok = reals("Conductivity", {m.ConductivityTemp[i], m.Conductivity[i]});
    if (!ok) return;
    const int n_cap = std::clamp(m.nCapacity, 0, MATERIAL_POINTS_MAX);
    ok = key("*VolumetricHeatCapacity", "(C,(W*s)/(mm^3*C))") && ints({n_cap});
    for (int i = 0; i < n_cap && ok; ++i) ok = reals("Capacity", {m.CapacityTemp[i], m.Capacity[i]});
}

} // namespace

bool Open_Library_Material(std::string_view path, std::string_view mode) {
    const std::size_t n = mode.find_last_not_of(' ');
    if (n != std::string_view::npos && mode.substr(0, n + 1) == "R") {
        bool recognised = false;
        Material_Clear(LIB.Material);
        const bool ok = File_Read(READ_KIND, path, [&recognised](std::istream& unit, std::int32_t& row) {
            Material_Clear(LIB.Material);
            Read_Material(unit, row, recognised);
        });
        if (!ok) Material_Clear(LIB.Material);
        return ok && recognised;
    }
    return File_Open(
        WRITE_KIND, path, mode, [](std::istream&, std::int32_t&) {}, Write_Material);
}
