// The duplicate search finds entities through a grid of cells; its answers must be those of the plain
// scan over the stored entities (first match, -i for a reversed line, last match for circles), also
// where entities lie a hair inside or outside the tolerance or straddle a cell border.
#include "files/dxf_same.h"

#include "base/vector.h"
#include "model/dxf/dxf_module.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr double NEAR = 1e-4;

double Dist(const double* a, const double* b) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                     (a[2] - b[2]) * (a[2] - b[2]));
}

double Normal_Dot(const double* a, const double* b) {
    const double la = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
    const double lb = std::sqrt(b[0] * b[0] + b[1] * b[1] + b[2] * b[2]);
    if (la <= 0 || lb <= 0) return 0;
    return (a[0] * b[0] + a[1] * b[1] + a[2] * b[2]) / (la * lb);
}

// The scans, written from the rules.
std::int32_t Scan_Point(const double* p) {
    for (int i = 1; i <= DXF.Point.nPoint; ++i)
        if (Dist(p, DXF.Point.Data.At(3 * i - 2)) < NEAR) return i;
    return 0;
}

std::int32_t Scan_Line(const double* l) {
    for (int i = 1; i <= DXF.Line.nLine; ++i) {
        const double* o = DXF.Line.Data.At(6 * i - 5);
        if (Dist(l, o) < NEAR && Dist(l + 3, o + 3) < NEAR) return i;
        if (Dist(l, o + 3) < NEAR && Dist(l + 3, o) < NEAR) return -i;
    }
    return 0;
}

std::int32_t Scan_Arc(const double* a) {
    double c[3], s[3], e[3];
    DXF_Arc_World_Points(a, c, s, e);
    for (int i = 1; i <= DXF.Arc.nArc; ++i) {
        const double* o = DXF.Arc.Data.At(9 * i - 8);
        const double d = Normal_Dot(a + 6, o + 6);
        if (std::fabs(d - 1) < NEAR) {
            if (Dist(a, o) < NEAR && Dist(a + 3, o + 3) < NEAR) return i;
        } else if (std::fabs(d + 1) < NEAR) {
            double oc[3], os[3], oe[3];
            DXF_Arc_World_Points(o, oc, os, oe);
            if (Dist(c, oc) < NEAR && std::fabs(a[3] - o[3]) < NEAR && Dist(s, oe) < NEAR &&
                Dist(e, os) < NEAR)
                return i;
        }
    }
    return 0;
}

std::int32_t Scan_Circle(const double* a) {
    double c[3], s[3], e[3];
    DXF_Arc_World_Points(a, c, s, e);
    std::int32_t found = 0;
    for (int i = 1; i <= DXF.Circle.nCircle; ++i) {
        const double* o = DXF.Circle.Data.At(9 * i - 8);
        const double d = Normal_Dot(a + 6, o + 6);
        if (std::fabs(d - 1) >= NEAR && std::fabs(d + 1) >= NEAR) continue;
        if (std::fabs(a[3] - o[3]) >= NEAR) continue;
        double oc[3], os[3], oe[3];
        DXF_Arc_World_Points(o, oc, os, oe);
        if (Dist(c, oc) < NEAR) found = i;
    }
    return found;
}

template <class Group>
void Append(Group& g, std::int32_t& count, int stride, const double* v, void (*resize)(Group&, int)) {
    const int n = count + 1;
    if (n > g.Used.Count()) resize(g, DXF_Grown_Capacity(n, g.Used.Count()));
    count = n;
    for (int k = 0; k < stride; ++k) g.Data(stride * (n - 1) + 1 + k) = v[k];
}

// Coordinates on a lattice of 0.6 tolerances with jitter of up to a tolerance: many entities fall
// near each other, some just inside and some just outside the tolerance, across cell borders.
struct Drawing_Maker {
    std::mt19937 Random{20261217};
    double Coordinate() {
        std::uniform_int_distribution<int> lattice(-6, 6);
        std::uniform_real_distribution<double> jitter(-NEAR, NEAR);
        return 1000.0 + lattice(Random) * 0.6 * NEAR + jitter(Random);
    }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(Random) < p; }
    double Angle() { return std::uniform_int_distribution<int>(0, 3)(Random) * 1.5 + Coordinate() - 1000.0; }
};

} // namespace

TEST(DXF_Find_Same, GridAnswersEqualThePlainScanOnRandomDrawings) {
    Drawing_Maker m;
    for (int drawing = 0; drawing < 4; ++drawing) {
        DXF_Free(DXF);
        DXF.Check_Same = 1;
        int found = 0;
        for (int k = 0; k < 1500; ++k) {
            double p[3] = {m.Coordinate(), m.Coordinate(), m.Coordinate()};
            ASSERT_EQ(DXF_Find_Same_Point(p), Scan_Point(p)) << "point " << k;
            found += Scan_Point(p) != 0;
            Append(DXF.Point, DXF.Point.nPoint, 3, p, DXF_Resize_Point);

            double l[6] = {m.Coordinate(), m.Coordinate(), 0, m.Coordinate(), m.Coordinate(), 0};
            if (m.Chance(0.3)) std::swap_ranges(l, l + 3, l + 3);
            ASSERT_EQ(DXF_Find_Same_Line(l), Scan_Line(l)) << "line " << k;
            found += Scan_Line(l) != 0;
            Append(DXF.Line, DXF.Line.nLine, 6, l, DXF_Resize_Line);

            const double nz = m.Chance(0.5) ? 1.0 : -1.0;
            double a[9] = {
                m.Coordinate(), m.Coordinate(), 0, 1 + m.Coordinate() - 1000, m.Angle(), m.Angle(), 0, 0, nz};
            ASSERT_EQ(DXF_Find_Same_Arc(a), Scan_Arc(a)) << "arc " << k;
            found += Scan_Arc(a) != 0;
            Append(DXF.Arc, DXF.Arc.nArc, 9, a, DXF_Resize_Arc);

            double c[9] = {m.Coordinate(),
                           m.Coordinate(),
                           m.Coordinate() - 1000,
                           2 + m.Coordinate() - 1000,
                           0,
                           2 * PI_R8,
                           0,
                           0,
                           nz};
            ASSERT_EQ(DXF_Find_Same_Circle(c), Scan_Circle(c)) << "circle " << k;
            found += Scan_Circle(c) != 0;
            Append(DXF.Circle, DXF.Circle.nCircle, 9, c, DXF_Resize_Circle);
        }
        // The drawings must really hold duplicates for the comparison to mean something.
        EXPECT_GT(found, 500);
    }
    // After the record was freed the grid starts over.
    DXF_Free(DXF);
    DXF.Check_Same = 1;
    const double p[3] = {1000, 1000, 1000};
    Append(DXF.Point, DXF.Point.nPoint, 3, p, DXF_Resize_Point);
    EXPECT_EQ(DXF_Find_Same_Point(p), 1);
    DXF.Check_Same = 0;
    EXPECT_EQ(DXF_Find_Same_Point(p), 0);
    DXF_Free(DXF);
}
