#include "files/material_library_file.h"

#include "files/file_lines.h"
#include "files/library_file.h"
#include "model/conditions/material_strength.h"
#include "model/records/library_browser.h"
#include "model/records/library_records.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int UNIT_MPA = 2;

const Library_File_Kind MATERIAL_LIBRARY_FILE_KIND{"Material",
                                                   "Open_Library_Material",
                                                   "*MaterialLibrary",
                                                   std::string_view::npos,
                                                   {"*VolumetricHeatCapacity"}};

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

void Counts_Zero(Material& m) { m.nRow = m.ME = m.MT = m.FormOption = m.FormSwitch = 0; }

// Whether table counts fit the record: at most 100 rows (every row width fits them in the table),
// and for the block models 6, 13 and 16 blocks of at most 100 whose rows the table holds too, as the
// plastic page and the plot walk them.
bool Counts_Fit(int model, double rows, double me, double mt) {
    const auto in = [](double v) { return v >= 0 && v <= MATERIAL_FLOW_ROWS_MAX; };
    if (!in(rows)) return false;
    if (model != 6 && model != 13 && model != 16) return true;
    return in(me) && in(mt) && me * mt <= MATERIAL_FLOW_ROWS_MAX;
}

bool Refuse(File_Keyword_Reader& in) {
    in.Fail();
    return false;
}

// The lines after the model code. False when a statement failed (the counter is negated).
bool Material_Library_File_Read_Model(File_Keyword_Reader& in, Material& m) {
    double* c = m.FormConstants;
    std::vector<double> r;
    const auto reals = [&](int n) { return in.Whole(n, false, r); };
    const auto ints = [&](int n) { return in.Whole(n, true, r); };
    // nRow rows of `width` reals, of which the file holds the first `stored`.
    const auto rows = [&](int width, int stored) {
        for (int row = 1; row <= m.nRow; ++row) {
            if (!reals(stored)) return false;
            std::copy(r.begin(), r.end(), m.FlowTable + (row - 1) * width);
        }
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
        return true; // no model lines; limits, constants and table stay as they are
    }
    if (!reals(6)) return false;
    std::copy(r.begin(), r.end(), m.Limits);
    switch (model) {
    case 1:
    case 2:
    case 3:
    case 4:
        if (!reals(3)) return false;
        std::copy(r.begin(), r.end(), c);
        c[3] = c[4] = c[5] = 0;
        Counts_Zero(m);
        return true;
    case -1:
    case -2:
    case -3:
    case -4:
    case 101:
        if (!reals(3)) return false;
        std::copy(r.begin(), r.end(), c);
        if (!reals(3)) return false;
        std::copy(r.begin(), r.end(), c + 3);
        Counts_Zero(m);
        return true;
    case 5: {
        if (!reals(4)) return false;
        c[4] = r[0], c[5] = r[1], c[0] = r[2], c[1] = r[3];
        for (int line = 0; line < 3; ++line) {
            if (!reals(3)) return false;
            std::copy(r.begin(), r.end(), m.FlowTable + 3 * line);
        }
        c[2] = 800;
        c[3] = 1250;
        const double grid[6] = {800, 900, 1000, 1100, 1200, 1250};
        std::copy(grid, grid + 6, m.FlowTable + 10);
        Spread(m, 31, c[0], c[1]);
        Grid_Counts(m);
        return true;
    }
    case 6:
        if (!reals(4)) return false;
        std::copy(r.begin(), r.end(), c);
        if (!ints(4)) return false;
        if (!Counts_Fit(model, r[0], r[1], r[2])) return Refuse(in);
        m.nRow = static_cast<std::int32_t>(r[0]);
        m.ME = static_cast<std::int32_t>(r[1]);
        m.MT = static_cast<std::int32_t>(r[2]);
        m.FormOption = static_cast<std::int32_t>(r[3]);
        m.FormSwitch = 0;
        return rows(6, 6);
    case 7:
    case 13:
    case 16:
        if (!reals(4)) return false;
        std::copy(r.begin(), r.end(), c);
        c[4] = c[5] = 0;
        if (!ints(model == 7 ? 1 : 3)) return false;
        if (!Counts_Fit(model, r[0], model == 7 ? 1 : r[1], model == 7 ? r[0] : r[2])) return Refuse(in);
        m.nRow = static_cast<std::int32_t>(r[0]);
        m.ME = model == 7 ? 1 : static_cast<std::int32_t>(r[1]);
        m.MT = model == 7 ? m.nRow : static_cast<std::int32_t>(r[2]);
        m.FormOption = m.FormSwitch = 0;
        return rows(4, 4);
    case 8:
        if (!reals(2)) return false;
        c[4] = r[0], c[5] = r[1];
        c[0] = c[1] = c[2] = c[3] = 0;
        if (!ints(1)) return false;
        if (!Counts_Fit(model, r[0], 0, 0)) return Refuse(in);
        m.nRow = static_cast<std::int32_t>(r[0]);
        m.ME = m.MT = m.FormOption = m.FormSwitch = 0;
        for (int row = 1; row <= m.nRow; ++row) {
            if (!reals(2)) return false;
            m.FlowTable[3 * row - 3] = r[0];
            m.FlowTable[3 * row - 2] = r[1];
            m.FlowTable[3 * row - 1] = c[4]; // the exponent n, repeated per row
            c[1] = std::max(c[1], r[0]);     // the largest strain of the table
        }
        return true;
    case 9:
        if (!reals(2)) return false;
        c[0] = r[0], c[1] = r[1];
        if (!reals(4)) return false;
        std::copy(r.begin(), r.end(), c + 2);
        Spread(m, 11, c[4], c[5]);
        Spread(m, 31, c[2], c[3]);
        Grid_Counts(m);
        return true;
    case 10:
        if (!reals(3)) return false;
        std::copy(r.begin(), r.end(), c + 3);
        c[0] = c[1] = c[2] = 0;
        Counts_Zero(m);
        Material_Strength_Constants(m);
        return true;
    default:
        return true;
    }
}

// A thermal table: the count (0 to 15), then per point its temperature and value.
bool Read_Points(File_Keyword_Reader& in, std::int32_t& count, double* temp, double* value) {
    std::vector<double> r;
    if (!in.Whole(1, true, r)) return false;
    if (r[0] < 0 || r[0] > MATERIAL_POINTS_MAX) return Refuse(in);
    count = static_cast<std::int32_t>(r[0]);
    for (int i = 0; i < count; ++i) {
        if (!in.Whole(2, false, r)) return false;
        temp[i] = r[0];
        value[i] = r[1];
    }
    return true;
}

void Material_Library_File_Read_Sections(File_Keyword_Reader& in) {
    Material& m = LIB.Material;
    std::vector<double> r;
    std::string line;
    while (in.Line(line)) {
        const std::string_view key = File_Keyword(line, LIBRARY_KEYWORD_COLUMNS);
        if (key == "*Version") {
            if (!in.Whole(1, true, r)) return;
        } else if (key == "*Unit") {
            if (!in.Whole(1, true, r)) return;
            if (r[0] < 0 || r[0] > 2) return void(Refuse(in)); // no unit system
            m.Unit = static_cast<std::uint8_t>(r[0]);
        } else if (key == "*PlasticityModel") {
            if (!in.Whole(1, true, r)) return;
            // The low byte, signed: 257 is model 1, 255 model -1.
            m.PlasticityModel =
                static_cast<std::int8_t>(static_cast<std::uint8_t>(static_cast<std::int64_t>(r[0]) & 0xFF));
            if (!Material_Library_File_Read_Model(in, m)) return;
        } else if (key == "*ThermalConductivity") {
            if (!Read_Points(in, m.nConductivity, m.ConductivityTemp, m.Conductivity)) return;
        } else if (key == "*VolumetricHeatCapacity") {
            if (!Read_Points(in, m.nCapacity, m.CapacityTemp, m.Capacity)) return;
        } else {
            double* single = key == "*YoungsModulus"                   ? &m.YoungsModulus
                             : key == "*PoissonsRatio"                 ? &m.PoissonsRatio
                             : key == "*Density"                       ? &m.MassDensity
                             : key == "*CoefficientofThermalExpansion" ? &m.ThermalExpansion
                                                                       : nullptr;
            if (single == nullptr) continue;
            // A count, then that many values of which the last stays.
            if (!in.Whole(1, true, r)) return;
            const auto n = static_cast<std::int64_t>(r[0]);
            for (std::int64_t i = 0; i < n; ++i) {
                if (!in.Whole(1, false, r)) return;
                *single = r[0];
            }
        }
    }
}

// A real of a value line: 14 columns as every library real, except that an exponent of three digits
// takes the place of the letter E ("2.5000000+116"), so the value keeps its 14 columns.
std::string Material_Real_Field(double v) {
    std::string text = Library_Real_Field(v);
    const std::size_t e = text.find('E');
    if (e != std::string::npos && text.size() - e - 2 == 3) {
        text.erase(e, 1);
        if (text.size() < 14) text.insert(0, 14 - text.size(), ' ');
    }
    return text;
}

// A keyword line: the keyword padded to 60 columns, then its unit comment.
std::string Keyword(std::string_view key, std::string_view comment) {
    std::string line(key);
    if (line.size() < 60) line.resize(60, ' ');
    return line + std::string(comment);
}

void Material_Library_File_Write_Body(File_Line_Writer& out) {
    const Material& m = LIB.Material;
    const double* c = m.FormConstants;
    const double* t = m.FlowTable;
    auto ints = [&](std::initializer_list<std::int32_t> values) {
        File_Line line;
        line.X(2);
        for (std::int32_t v : values) line.I(v, 5);
        return out.Put(line);
    };
    auto reals = [&](std::string_view field, const std::vector<double>& values) {
        File_Line line(field);
        line.X(4);
        for (double v : values) line.X(1).R(v, Material_Real_Field(v));
        return out.Put(line);
    };
    auto key = [&](std::string_view k, std::string_view comment) {
        return out.Put_Text(Keyword(k, comment));
    };
    // The counts of a table model must be those a file may carry: the reader refuses others.
    auto counts = [&]() {
        if (Counts_Fit(m.PlasticityModel, m.nRow, m.ME, m.MT)) return true;
        return out.Refuse("The flow table counts (rows " + std::to_string(m.nRow) + ", ME " +
                          std::to_string(m.ME) + ", MT " + std::to_string(m.MT) + ") exceed the table.");
    };
    auto table_rows = [&](int width, int stored) {
        bool ok = true;
        for (int r = 1; r <= m.nRow && ok; ++r)
            ok = reals("FlowTable", std::vector<double>(t + (r - 1) * width, t + (r - 1) * width + stored));
        return ok;
    };
    bool ok = key("*Version", "") && ints({LIBRARY_FILE_VERSION}) && key("*Unit", "(MPa)") &&
              ints({UNIT_MPA}) && key("*YoungsModulus", "(MPa)") && ints({1}) &&
              reals("YoungsModulus", {m.YoungsModulus}) && key("*PoissonsRatio", "(   )") && ints({1}) &&
              reals("PoissonsRatio", {m.PoissonsRatio}) && key("*Density", "(kgm/mm^3)") && ints({1}) &&
              reals("MassDensity", {m.MassDensity}) && key("*CoefficientofThermalExpansion", "(1/C)") &&
              ints({1}) && reals("ThermalExpansion", {m.ThermalExpansion}) &&
              key("*PlasticityModel", "(MPa)") && ints({m.PlasticityModel});
    if (!ok) return;
    const std::vector<double> limits(m.Limits, m.Limits + 6);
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
        ok = reals("Limits", limits) && reals("FormConstants", {c[0], c[1], c[2], c[3]}) && counts() &&
             ints({m.nRow, m.ME, m.MT, m.FormOption}) && table_rows(6, 6);
        break;
    case 7:
    case 13:
    case 16:
        ok = reals("Limits", limits) && reals("FormConstants", {c[0], c[1], c[2], c[3]}) && counts() &&
             ints({m.nRow, m.ME, m.MT}) && table_rows(4, 4);
        break;
    case 8:
        ok = reals("Limits", limits) && reals("FormConstants", {c[4], c[5]}) && counts() && ints({m.nRow}) &&
             table_rows(3, 2);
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
    // Point counts beyond the arrays write what the arrays hold.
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
    return Library_File_Open(MATERIAL_LIBRARY_FILE_KIND, path, mode, LIB.Material, Material_Clear,
                             Material_Library_File_Read_Sections, Material_Library_File_Write_Body);
}
