// Small DXF drawings built straight into the DXF record for the profile tests, and readers of the
// profiles made from them.
#pragma once

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "model/dxf/dxf_module.h"

namespace dxf_fixture {

constexpr double PI = 3.141592653589793;

inline void Clear_Drawing() {
    DXF_Free(DXF);
    DXF.nModel = 0;
    DXF.kModel = 0;
}

inline int Add_Line(double x1, double y1, double x2, double y2) {
    int i = ++DXF.Line.nLine;
    if (DXF.Line.Used.Count() < i) DXF_Resize_Line(DXF.Line, 2 * i);
    double* d = DXF.Line.Data.At(6 * i - 5);
    d[0] = x1;
    d[1] = y1;
    d[2] = 0;
    d[3] = x2;
    d[4] = y2;
    d[5] = 0;
    DXF.Line.Used(i) = 0;
    return i;
}

// Angles in radians; extrusion (ex, ey, ez).
inline int Add_Arc(double cx, double cy, double r, double a0, double a1, double ex = 0, double ey = 0,
                   double ez = 1, double cz = 0) {
    int i = ++DXF.Arc.nArc;
    if (DXF.Arc.Used.Count() < i) DXF_Resize_Arc(DXF.Arc, 2 * i);
    double* d = DXF.Arc.Data.At(9 * i - 8);
    const double v[9] = {cx, cy, cz, r, a0, a1, ex, ey, ez};
    for (int k = 0; k < 9; ++k) d[k] = v[k];
    DXF.Arc.Used(i) = 0;
    return i;
}

inline int Add_Circle(double cx, double cy, double r, double ez = 1, double ex = 0) {
    int i = ++DXF.Circle.nCircle;
    if (DXF.Circle.Used.Count() < i) DXF_Resize_Circle(DXF.Circle, 2 * i);
    double* d = DXF.Circle.Data.At(9 * i - 8);
    const double v[9] = {cx, cy, 0, r, 0, 2 * PI, ex, 0, ez};
    for (int k = 0; k < 9; ++k) d[k] = v[k];
    return i;
}

// A closed polyline of members (signed entity number, kind 2 line or 3 arc).
inline void Add_PLine(const std::vector<std::pair<int, int>>& members) {
    DXF_PLine_Group& g = DXF.PLine;
    int j = ++g.nPLine;
    DXF_Resize_PLine(g, j);
    int first = g.nMember + 1;
    g.nMember += static_cast<int>(members.size());
    Array_Resize_R8(g.Member, g.nMember);
    g.Member_Kind.Resize(g.nMember);
    g.kMember = g.nMember;
    for (std::size_t k = 0; k < members.size(); ++k) {
        g.Member(first + static_cast<int>(k)) = members[k].first;
        g.Member_Kind(first + static_cast<int>(k)) = static_cast<std::uint8_t>(members[k].second);
    }
    g.First_Member(j) = first;
    g.Member_Count(j) = static_cast<int>(members.size());
}

// Four lines of an axis-parallel square, counter-clockwise from the lower left corner.
inline void Add_Square(double x, double y, double side) {
    Add_Line(x, y, x + side, y);
    Add_Line(x + side, y, x + side, y + side);
    Add_Line(x + side, y + side, x, y + side);
    Add_Line(x, y + side, x, y);
}

using Corner_List = std::vector<std::array<double, 3>>;

inline Corner_List Corners(int p) {
    const Model& m = DXF.Model(p);
    Corner_List c;
    for (int i = 1; i <= m.Line.nLine; ++i)
        c.push_back({m.Line.Line_Val(3 * i - 2), m.Line.Line_Val(3 * i - 1), m.Line.Line_Val(3 * i)});
    return c;
}

// Work profile 1 (DXF.nModel = 1) with the given corners.
inline void Set_Corners(const Corner_List& corners) {
    Clear_Drawing();
    DXF_Resize_Model(DXF.Model, 1);
    DXF.nModel = 1;
    DXF.kModel = 1;
    Model& m = DXF.Model(1);
    int n = static_cast<int>(corners.size());
    Model_Resize_Line(m, n);
    m.Line.nLine = n;
    m.Line.kLine = n;
    for (int i = 1; i <= n; ++i) {
        for (int k = 0; k < 3; ++k)
            m.Line.Line_Val(3 * i - 2 + k) = corners[static_cast<std::size_t>(i - 1)][k];
        m.Line.Line_Idx(4 * i - 3) = 100;
        m.Line.Line_Idx(4 * i - 2) = 1;
        m.Line.Line_Idx(4 * i) = 100;
    }
}

// Twice the signed area of a corner list (x and y only).
inline double Twice_Area(const Corner_List& c) {
    double s = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const auto& a = c[i];
        const auto& b = c[(i + 1) % c.size()];
        s += a[0] * b[1] - a[1] * b[0];
    }
    return s;
}

// Signed area of the outline (V3 in order) of a profile.
inline double Outline_Area(const Model& m) {
    double s = 0;
    int n = m.V3.nXYZ;
    for (int i = 1; i <= n; ++i) {
        int j = i == n ? 1 : i + 1;
        s += m.V3.XYZ(3 * i - 2) * m.V3.XYZ(3 * j - 1) - m.V3.XYZ(3 * i - 1) * m.V3.XYZ(3 * j - 2);
    }
    return 0.5 * s;
}

// Sum of the signed areas of the triangles of a profile.
inline double Triangle_Area(const Model& m) {
    double s = 0;
    for (int t = 1; t <= m.T3.nFace; ++t) {
        const double* a = m.V3.XYZ.At(3 * m.T3.Face(3 * t - 2) - 2);
        const double* b = m.V3.XYZ.At(3 * m.T3.Face(3 * t - 1) - 2);
        const double* c = m.V3.XYZ.At(3 * m.T3.Face(3 * t) - 2);
        s += 0.5 * ((b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1]));
    }
    return s;
}

} // namespace dxf_fixture
