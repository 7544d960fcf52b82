#include "post/q3dsrf_flow.h"

#include "model/records/post_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// PST is the program's one post record: every test starts and ends with it reset.
class Flow_Grid_Test : public ::testing::Test {
protected:
    void SetUp() override { PST_Reset(PST); }
    void TearDown() override { PST_Reset(PST); }
};

void Flow_Test_Set_Points(const std::vector<double>& xyz) {
    PST_Flow_3D& f = PST.Flow3D;
    f.nPoint = static_cast<std::int32_t>(xyz.size() / 3);
    PST_Grow_Flow_Lines_3D(f);
    for (std::size_t i = 0; i < xyz.size(); ++i) f.Point(static_cast<int>(i) + 1) = xyz[i];
}

// A symmetry body with one triangle of the given normal at point p.
void Flow_Test_Add_Plane(const double n[3], const double p[3]) {
    PST_Resize_Model_Array4(PST.AUX, PST.nAUX + 1);
    Model& m = PST.AUX(PST.nAUX);
    Model_Resize_V3(m, 3);
    Model_Resize_T3(m, 1);
    m.V3.nXYZ = 3;
    m.T3.nFace = 1;
    for (int k = 0; k < 3; ++k) m.V3.XYZ(k + 1) = p[k], m.T3.Norm(k + 1) = n[k], m.T3.Face(k + 1) = k + 1;
}

std::vector<double> Flow_Test_Point(int i) {
    const double* x = PST.Flow3D.Point.At(3 * i - 2);
    return {x[0], x[1], x[2]};
}

void Flow_Test_Expect_Near(const std::vector<double>& got, const std::vector<double>& want,
                           const std::string& what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t k = 0; k < got.size(); ++k)
        EXPECT_NEAR(got[k], want[k], 1e-12) << what << " [" << k << "]";
}

std::vector<double> Flow_Test_Axis(int end) {
    const double* r = PST.Flow3D.Reader_Real + 3 * end;
    return {r[0], r[1], r[2]};
}

} // namespace

// Two symmetry planes meeting in the z axis: the axis runs from the lowest to the highest point of
// the grid, whichever way the planes' normals point; the parameters are the distance from the axis
// and the height, each over its range.
TEST_F(Flow_Grid_Test, TwoPlanesGiveTheAxisOfTheirLine) {
    struct Case {
        const char* Name;
        double N1[3];
    } cases[] = {{"normals +x, +y", {1, 0, 0}}, {"normals -x, +y", {-1, 0, 0}}};
    for (const Case& c : cases) {
        PST_Reset(PST);
        const double origin[3] = {0, 0, 0}, ny[3] = {0, 1, 0};
        Flow_Test_Add_Plane(c.N1, origin);
        Flow_Test_Add_Plane(ny, origin);
        // No triangles: the two-plane split has nothing to do.
        Flow_Test_Set_Points({1, 0, 2, 0, 2, 5, 1, 1, 3});
        Flow_Grid_Parameters();
        Flow_Test_Expect_Near(Flow_Test_Axis(0), {0, 0, 2}, c.Name);
        Flow_Test_Expect_Near(Flow_Test_Axis(1), {0, 0, 5}, c.Name);
        Flow_Test_Expect_Near(Flow_Test_Point(1), {0, 0, 0}, c.Name);
        Flow_Test_Expect_Near(Flow_Test_Point(2), {1, 1, 0}, c.Name);
        Flow_Test_Expect_Near(Flow_Test_Point(3), {std::sqrt(2.0) - 1, 1.0 / 3, 0}, c.Name);
    }
}

// Without two usable planes the box of the grid gives the axis: through the box centre's x and z at
// the lowest y towards the corner (xmin, ymax, zmin). The ends then move to the feet of the extreme
// projections on that line, so an axis of any length spans exactly the grid.
TEST_F(Flow_Grid_Test, BoxRuleAxisSpansTheGrid) {
    struct Case {
        const char* Name;
        int Planes; // 0 none, 2 parallel
    } cases[] = {{"no symmetry surface", 0}, {"parallel planes", 2}};
    for (const Case& c : cases) {
        PST_Reset(PST);
        if (c.Planes == 2) {
            const double n[3] = {1, 0, 0}, p0[3] = {0, 0, 0}, p1[3] = {1, 0, 0};
            Flow_Test_Add_Plane(n, p0);
            Flow_Test_Add_Plane(n, p1);
        }
        std::vector<double> corners;
        for (int k = 0; k < 8; ++k)
            corners.insert(corners.end(), {k & 1 ? 10.0 : 0.0, k & 2 ? 4.0 : 0.0, k & 4 ? 2.0 : 0.0});
        Flow_Test_Set_Points(corners);
        Flow_Grid_Parameters();

        // The line from (5, 0, 1) towards (0, 4, 0), measured along its unit direction.
        const double a[3] = {5, 0, 1}, v[3] = {-5, 4, -1};
        const double len = std::sqrt(42.0);
        double tmin = 1e300, tmax = -1e300;
        for (int k = 0; k < 8; ++k) {
            double t = 0;
            for (int i = 0; i < 3; ++i) t += (corners[3 * k + i] - a[i]) * v[i] / len;
            tmin = std::min(tmin, t), tmax = std::max(tmax, t);
        }
        std::vector<double> foot_lo(3), foot_hi(3);
        for (int i = 0; i < 3; ++i)
            foot_lo[i] = a[i] + tmin * v[i] / len, foot_hi[i] = a[i] + tmax * v[i] / len;
        Flow_Test_Expect_Near(Flow_Test_Axis(0), foot_lo, c.Name);
        Flow_Test_Expect_Near(Flow_Test_Axis(1), foot_hi, c.Name);
        for (int k = 1; k <= 8; ++k) {
            const std::vector<double> p = Flow_Test_Point(k);
            EXPECT_GE(p[0], 0.0) << c.Name;
            EXPECT_LE(p[0], 1.0) << c.Name;
            EXPECT_GE(p[1], 0.0) << c.Name;
            EXPECT_LE(p[1], 1.0) << c.Name;
            EXPECT_EQ(p[2], 0.0) << c.Name;
        }
    }
}

// Grids whose points all share a distance or a height, a single point, and a quadrilateral grid:
// every parameter is a number (0 where its range is empty), and quadrilateral grids keep (d, t, z).
TEST_F(Flow_Grid_Test, DegenerateGridsGiveNoNaN) {
    const double origin[3] = {0, 0, 0}, nx[3] = {1, 0, 0}, ny[3] = {0, 1, 0};
    struct Case {
        const char* Name;
        std::vector<double> Points;
        bool Quads;
        std::vector<std::vector<double>> Expected;
    } cases[] = {
        // Same distance 1 from the z axis, heights 0 and 2.
        {"one distance", {1, 0, 0, 0, 1, 2}, false, {{0, 0, 0}, {0, 1, 0}}},
        // Same height 3: no span along the axis, so neither parameter has a range.
        {"one height", {1, 0, 3, 0, 2, 3}, false, {{0, 0, 0}, {0, 0, 0}}},
        {"one point", {1, 1, 1}, false, {{0, 0, 0}}},
        {"quadrilaterals keep d, t, z", {3, 4, 1, 0, 2, 6}, true, {{5, 1, 1}, {2, 6, 6}}},
    };
    for (const Case& c : cases) {
        PST_Reset(PST);
        Flow_Test_Add_Plane(nx, origin);
        Flow_Test_Add_Plane(ny, origin);
        Flow_Test_Set_Points(c.Points);
        if (c.Quads) PST.Flow3D.nQuad = 1;
        Flow_Grid_Parameters();
        for (std::size_t i = 0; i < c.Expected.size(); ++i)
            Flow_Test_Expect_Near(Flow_Test_Point(static_cast<int>(i) + 1), c.Expected[i], c.Name);
    }
}

// With two symmetry planes a triangle whose centre lies further on the second plane's side keeps
// type 1000, every other one takes 2000.
TEST_F(Flow_Grid_Test, TwoPlaneSplitTypesTheTriangles) {
    const double origin[3] = {0, 0, 0}, nx[3] = {1, 0, 0}, ny[3] = {0, 1, 0};
    Flow_Test_Add_Plane(nx, origin);
    Flow_Test_Add_Plane(ny, origin);
    // Triangle 1 centred at (1, 3, 0), triangle 2 at (3, 1, 0).
    Flow_Test_Set_Points({0, 2, 0, 1, 4, 0, 2, 3, 0, 2, 0, 0, 3, 2, 0, 4, 1, 0});
    PST_Flow_3D& f = PST.Flow3D;
    f.nTria = 2;
    PST_Grow_Flow_Lines_3D(f);
    for (int k = 1; k <= 6; ++k) f.Tria(k) = k;
    f.Tria_Word(1) = f.Tria_Word(2) = 1000;
    Flow_Grid_Parameters();
    EXPECT_EQ(f.Tria_Word(1), 1000);
    EXPECT_EQ(f.Tria_Word(2), 2000);
}

// The sphere shape measures each point from the axis centre by distance and angle, both over their
// ranges.
TEST_F(Flow_Grid_Test, SphereShapeGivesDistanceAndAngle) {
    const double origin[3] = {0, 0, 0}, nx[3] = {1, 0, 0}, ny[3] = {0, 1, 0};
    Flow_Test_Add_Plane(nx, origin);
    Flow_Test_Add_Plane(ny, origin);
    // On the z axis from 0 to 2 (centre at height 1), and one point beside the centre.
    Flow_Test_Set_Points({0, 0, 0, 0, 0, 2, 1, 0, 1, 0, 0, 1});
    PST.Flow3D.List_Choice = 3;
    Flow_Grid_Parameters();
    // (d, t, z) before: (0, 0, 0), (0, 2, 2), (1, 1, 1), (0, 1, 1); from C = (0, 1, 0):
    // r = 1, sqrt(5), sqrt(2), 1 and angles acos(1), acos(-1/sqrt(5)), acos(0), acos(0).
    const double r[4] = {1, std::sqrt(5.0), std::sqrt(2.0), 1};
    const double ang[4] = {0, std::acos(-1 / std::sqrt(5.0)), M_PI / 2, M_PI / 2};
    for (int i = 0; i < 4; ++i)
        Flow_Test_Expect_Near(Flow_Test_Point(i + 1), {(r[i] - 1) / (std::sqrt(5.0) - 1), ang[i] / ang[1], 0},
                              "point " + std::to_string(i + 1));
}
