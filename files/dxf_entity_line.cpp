// POINT and LINE entities: read into the DXF record (layer filter, duplicates and too short lines
// dropped with a note in the log) and written back.
#include <cmath>
#include <cstdlib>

#include "base/vector.h"
#include "files/dxf_file.h"
#include "files/dxf_same.h"
#include "platform/log.h"

namespace {

constexpr double DXF_ENTITY_LINE_SMALL = 0.0001;

} // namespace

bool DXF_Write_Point_Entity(DXF_File& file, std::int32_t i, std::int32_t& row) {
    const DXF_Item_Scope item(file, "POINT " + std::to_string(i));
    const double* v = DXF.Point.Data.At(3 * i - 2);
    return DXF_Write_Pair(file, 0, "POINT", row) && DXF_Write_Handle(file, row) &&
           DXF_Write_Pair(file, 8, "0", row) && DXF_Write_Real_Pair(file, 10, v[0], row) &&
           DXF_Write_Real_Pair(file, 20, v[1], row) && DXF_Write_Real_Pair(file, 30, v[2], row);
}

bool DXF_Write_Line_Entity(DXF_File& file, std::int32_t i, std::int32_t& row) {
    const DXF_Item_Scope item(file, "LINE " + std::to_string(i));
    const double* v = DXF.Line.Data.At(6 * i - 5);
    if (!DXF_Write_Pair(file, 0, "LINE", row) || !DXF_Write_Handle(file, row) ||
        !DXF_Write_Pair(file, 8, "0", row))
        return false;
    static constexpr int codes[6] = {10, 20, 30, 11, 21, 31};
    for (int k = 0; k < 6; ++k)
        if (!DXF_Write_Real_Pair(file, codes[k], v[k], row)) return false;
    return true;
}

void DXF_Entity_Point(DXF_File& file, std::string& text, std::int32_t& row, std::string_view mode) {
    if (row < 0) return;
    Entity_Point_Group& g = DXF.Point;
    if (mode == "W") {
        for (std::int32_t i = 1; i <= g.nPoint; ++i)
            if (DXF_Form_Of(file.Point_Form, i) == DXF_FORM_ENTITY && !DXF_Write_Point_Entity(file, i, row))
                return;
        return;
    }
    if (mode != "R") return;
    double p[3] = {0, 0, 0};
    const DXF_Real_Group reals[] = {{10, &p[0]}, {20, &p[1]}, {30, &p[2]}};
    bool off = false;
    if (!DXF_Read_Entity(file, text, row, reals, 3, true, off) || off) return;
    if (g.nPoint > 0) {
        if (std::int32_t j = DXF_Find_Same_Point(p)) {
            Log_Write(" ### Warning - Same Point Exist !!");
            Log_Write_Values(" Point(curr) =", {p[0], p[1], p[2]});
            const double* o = g.Data.At(3 * j - 2);
            Log_Write_Values(" Point(exist) =", {o[0], o[1], o[2]});
            return;
        }
    }
    const std::int32_t n = g.nPoint + 1;
    if (n > g.Used.Count()) DXF_Resize_Point(g, DXF_Grown_Capacity(n, g.Used.Count()));
    g.nPoint = n;
    for (int k = 0; k < 3; ++k) g.Data(3 * n - 2 + k) = p[k];
}

void DXF_Entity_Line(DXF_File& file, std::string& text, std::int32_t& row, std::string_view mode) {
    if (row < 0) return;
    Entity_Line_Group& g = DXF.Line;
    if (mode == "W") {
        for (std::int32_t i = 1; i <= g.nLine; ++i)
            if (DXF_Form_Of(file.Line_Form, i) == DXF_FORM_ENTITY && !DXF_Write_Line_Entity(file, i, row))
                return;
        return;
    }
    if (mode != "R") return;
    double l[6] = {0, 0, 0, 0, 0, 0};
    const DXF_Real_Group reals[] = {{10, &l[0]}, {20, &l[1]}, {30, &l[2]},
                                    {11, &l[3]}, {21, &l[4]}, {31, &l[5]}};
    bool off = false;
    if (!DXF_Read_Entity(file, text, row, reals, 6, true, off) || off) return;
    if (g.nLine > 0) {
        if (std::int32_t j = DXF_Find_Same_Line(l)) {
            Log_Write(" ### Warning - Same Line Segment Exist !!");
            Log_Write_Values(" Line(curr) =", {l[0], l[1], l[2], l[3], l[4], l[5]});
            const double* o = g.Data.At(6 * std::abs(j) - 5);
            Log_Write_Values(" Line(exist) =", {o[0], o[1], o[2], o[3], o[4], o[5]});
            return;
        }
    }
    double length = 0;
    Vec_Dist_R8(l, l + 3, length, 3);
    if (!(length > DXF_ENTITY_LINE_SMALL)) {
        Log_Write_Values(" Too Small Line Segment =", {length, l[0], l[1], l[2], l[3], l[4], l[5]});
        return;
    }
    const std::int32_t n = g.nLine + 1;
    if (n > g.Used.Count()) DXF_Resize_Line(g, DXF_Grown_Capacity(n, g.Used.Count()));
    g.nLine = n;
    for (int k = 0; k < 6; ++k) g.Data(6 * n - 5 + k) = l[k];
}
