#include "files/dxf_same.h"

#include <cmath>

#include "base/vector.h"
#include "model/dxf_module.h"
#include "model/entity_2d.h"

namespace {

constexpr double NEAR = 1e-4;

double Distance(const double* a, const double* b, int n) {
    double d = 0;
    Vec_Dist_R8(a, b, d, n);
    return d;
}

// Dot product of the two extrusion directions, each made a unit vector.
double Normal_Dot(const double* a, const double* b) {
    double la = 0, lb = 0, d = 0;
    Vec_Norm_R8(a, la, 3);
    Vec_Norm_R8(b, lb, 3);
    if (la <= 0 || lb <= 0) return 0;
    Vec_Dot_R8(a, b, d, 3);
    return d / (la * lb);
}

void World_Of(const double* system, const double* p, double* w) {
    for (int k = 0; k < 3; ++k) w[k] = p[0] * system[k] + p[1] * system[3 + k] + p[2] * system[6 + k];
}

} // namespace

void DXF_Arc_World_Points(const double* arc, double* centre, double* start, double* end) {
    double n[3] = {arc[6], arc[7], arc[8]};
    double len = 0;
    Vec_Norm_R8(n, len, 3);
    if (len > 0)
        for (double& v : n) v /= len;
    double system[9];
    DXF_Arbitrary_Axis(n, system);
    World_Of(system, arc, centre);
    const double r = arc[3];
    const double ps[3] = {arc[0] + r * std::cos(arc[4]), arc[1] + r * std::sin(arc[4]), arc[2]};
    const double pe[3] = {arc[0] + r * std::cos(arc[5]), arc[1] + r * std::sin(arc[5]), arc[2]};
    World_Of(system, ps, start);
    World_Of(system, pe, end);
}

std::int32_t DXF_Find_Same_Point(const double* point) {
    if (DXF.Check_Same == 0) return 0;
    for (std::int32_t i = 1; i <= DXF.Point.nPoint; ++i) {
        if (Distance(point, DXF.Point.Data.At(3 * i - 2), 3) < NEAR) return i;
    }
    return 0;
}

std::int32_t DXF_Find_Same_Line(const double* line) {
    if (DXF.Check_Same == 0) return 0;
    for (std::int32_t i = 1; i <= DXF.Line.nLine; ++i) {
        const double* old = DXF.Line.Data.At(6 * i - 5);
        if (Distance(line, old, 3) < NEAR && Distance(line + 3, old + 3, 3) < NEAR) return i;
        if (Distance(line, old + 3, 3) < NEAR && Distance(line + 3, old, 3) < NEAR) return -i;
    }
    return 0;
}

std::int32_t DXF_Find_Same_Arc(const double* arc) {
    if (DXF.Check_Same == 0) return 0;
    double centre[3], start[3], end[3];
    bool world = false;
    for (std::int32_t i = 1; i <= DXF.Arc.nArc; ++i) {
        const double* old = DXF.Arc.Data.At(9 * i - 8);
        const double d = Normal_Dot(arc + 6, old + 6);
        if (std::fabs(d - 1) < NEAR) {
            if (Distance(arc, old, 3) < NEAR && Distance(arc + 3, old + 3, 3) < NEAR) return i;
        } else if (std::fabs(d + 1) < NEAR) {
            // Opposite extrusions flip the object x and z axes: compare the curves in world space.
            if (!world) {
                DXF_Arc_World_Points(arc, centre, start, end);
                world = true;
            }
            double oc[3], os[3], oe[3];
            DXF_Arc_World_Points(old, oc, os, oe);
            if (Distance(centre, oc, 3) < NEAR && std::fabs(arc[3] - old[3]) < NEAR &&
                Distance(start, oe, 3) < NEAR && Distance(end, os, 3) < NEAR)
                return i;
        }
    }
    return 0;
}

std::int32_t DXF_Find_Same_Circle(const double* circle) {
    if (DXF.Check_Same == 0) return 0;
    double centre[3], start[3], end[3];
    DXF_Arc_World_Points(circle, centre, start, end);
    std::int32_t found = 0;
    for (std::int32_t i = 1; i <= DXF.Circle.nCircle; ++i) {
        const double* old = DXF.Circle.Data.At(9 * i - 8);
        const double d = Normal_Dot(circle + 6, old + 6);
        if (std::fabs(d - 1) >= NEAR && std::fabs(d + 1) >= NEAR) continue;
        if (std::fabs(circle[3] - old[3]) >= NEAR) continue;
        double oc[3], os[3], oe[3];
        DXF_Arc_World_Points(old, oc, os, oe);
        if (Distance(centre, oc, 3) < NEAR) found = i;
    }
    return found;
}
