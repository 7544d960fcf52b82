// ARC and CIRCLE entities: read into the DXF record (layer filter, duplicates and too small curves
// dropped with a note in the log) and written back. Angles are held in radians, written in degrees.
#include <cmath>
#include <vector>

#include "base/vector.h"
#include "files/dxf_file.h"
#include "files/dxf_same.h"
#include "platform/log.h"

namespace {

constexpr double SMALL = 0.0001;

struct Curve_Kind {
    const char* Name;      // entity name in the file
    const char* Same;      // duplicate warning
    const char* Current;   // label of the new entity
    const char* Existing;  // label of the stored one
    const char* Too_Small; // size note
    double Default_End;    // end angle when the file gives none
};

constexpr Curve_Kind ARC{"ARC",
                         " ### Warning - Same Arc Segment Exist !!",
                         " Arc(curr) =",
                         " Arc(exist) =",
                         " Too Small Arc Segment =",
                         0.0};
constexpr Curve_Kind CIRCLE{"CIRCLE",
                            " ### Warning - Same CIRCLE Segment Exist !!",
                            " CIRCLE(curr) =",
                            " CIRCLE(exist) =",
                            " Too Small CIRCLE Segment =",
                            TWO_PI_R8};

void Log_Nine(const char* label, const double* v) {
    Log_Write_Values(label, {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]});
}

bool Write_Curve(DXF_File& file, std::int32_t& row, const Curve_Kind& kind, const Array_R8& data,
                 std::int32_t i) {
    static constexpr int codes[9] = {10, 20, 30, 40, 50, 51, 210, 220, 230};
    const DXF_Item_Scope item(file, std::string(kind.Name) + " " + std::to_string(i));
    const double* v = data.At(9 * i - 8);
    if (!DXF_Write_Pair(file, 0, kind.Name, row) || !DXF_Write_Handle(file, row) ||
        !DXF_Write_Pair(file, 8, "0", row))
        return false;
    for (int k = 0; k < 9; ++k) {
        const double value = (k == 4 || k == 5) ? Rad_To_Deg_R8(v[k]) : v[k];
        if (!DXF_Write_Real_Pair(file, codes[k], value, row)) return false;
    }
    return true;
}

void Write_Curves(DXF_File& file, std::int32_t& row, const Curve_Kind& kind, const Array_R8& data,
                  std::int32_t n, const std::vector<std::uint8_t>& forms) {
    for (std::int32_t i = 1; i <= n; ++i)
        if (DXF_Form_Of(forms, i) == DXF_FORM_ENTITY && !Write_Curve(file, row, kind, data, i)) return;
}

// Reads one curve into c; false when it is not to be stored (read failure, layer off, duplicate,
// too small). find gives the matching stored curve or 0; stored reads its values.
bool Read_Curve(DXF_File& file, std::string& text, std::int32_t& row, const Curve_Kind& kind, double* c,
                std::int32_t count, std::int32_t (*find)(const double*), const Array_R8& data) {
    double v[9] = {0, 0, 0, 0, 0, 0, 0, 0, 1};
    double start = std::nan(""), end = std::nan("");
    const DXF_Real_Group reals[] = {{10, &v[0]}, {20, &v[1]},  {30, &v[2]},  {40, &v[3]}, {50, &start},
                                    {51, &end},  {210, &v[6]}, {220, &v[7]}, {230, &v[8]}};
    bool off = false;
    if (!DXF_Read_Entity(file, text, row, reals, 9, true, off) || off) return false;
    // Angles come in degrees; the ones the file does not give keep the kind's defaults.
    v[4] = std::isnan(start) ? 0.0 : Deg_To_Rad_R8(start);
    v[5] = std::isnan(end) ? kind.Default_End : Deg_To_Rad_R8(end);
    for (int k = 0; k < 9; ++k) c[k] = v[k];
    if (count > 0) {
        if (std::int32_t j = find(c)) {
            Log_Write(kind.Same);
            Log_Nine(kind.Current, c);
            Log_Nine(kind.Existing, data.At(9 * j - 8));
            return false;
        }
    }
    double sweep = c[5] - c[4];
    if (sweep < 0) sweep += TWO_PI_R8;
    if (!(c[3] > SMALL && c[3] * sweep > SMALL)) {
        Log_Nine(kind.Too_Small, c);
        return false;
    }
    return true;
}

} // namespace

bool DXF_Write_Arc_Entity(DXF_File& file, std::int32_t i, std::int32_t& row) {
    return Write_Curve(file, row, ARC, DXF.Arc.Data, i);
}

bool DXF_Write_Circle_Entity(DXF_File& file, std::int32_t i, std::int32_t& row) {
    return Write_Curve(file, row, CIRCLE, DXF.Circle.Data, i);
}

void DXF_Entity_Arc(DXF_File& file, std::string& text, std::int32_t& row, std::string_view mode) {
    if (row < 0) return;
    Entity_Arc_Group& g = DXF.Arc;
    if (mode == "W") return Write_Curves(file, row, ARC, g.Data, g.nArc, file.Arc_Form);
    if (mode != "R") return;
    double c[9];
    if (!Read_Curve(file, text, row, ARC, c, g.nArc, DXF_Find_Same_Arc, g.Data)) return;
    const std::int32_t n = g.nArc + 1;
    if (n > g.Used.Count()) DXF_Resize_Arc(g, DXF_Grown_Capacity(n, g.Used.Count()));
    g.nArc = n;
    for (int k = 0; k < 9; ++k) g.Data(9 * n - 8 + k) = c[k];
}

void DXF_Entity_Circle(DXF_File& file, std::string& text, std::int32_t& row, std::string_view mode) {
    if (row < 0) return;
    Entity_Circle_Group& g = DXF.Circle;
    if (mode == "W") return Write_Curves(file, row, CIRCLE, g.Data, g.nCircle, file.Circle_Form);
    if (mode != "R") return;
    double c[9];
    if (!Read_Curve(file, text, row, CIRCLE, c, g.nCircle, DXF_Find_Same_Circle, g.Data)) return;
    const std::int32_t n = g.nCircle + 1;
    if (n > g.Used.Count()) DXF_Resize_Circle(g, DXF_Grown_Capacity(n, g.Used.Count()));
    g.nCircle = n;
    for (int k = 0; k < 9; ++k) g.Data(9 * n - 8 + k) = c[k];
}
