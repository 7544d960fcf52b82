#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "mesh/bucket_grid.h"
#include "mesh/density_regions.h"
#include "mesh/quad/remesh_density.h"
#include "platform/fatal.h"
#include "platform/log.h"
#include "remesh_die_fixture.h"
#include "remesh_wpcs_fixture.h"

namespace {

class DieFixture : public ::testing::Test {
protected:
    void SetUp() override { Remesh_Reset_Records(); }
    void TearDown() override { Remesh_Reset_Records(); }
};

// The synthetic dies: loop order counter-clockwise, corner codes, spacing kept, area and windows.
TEST_F(DieFixture, SyntheticDiesAsTheExtractionLeavesThem) {
    struct Case {
        const char* name;
        std::function<void()> load;
        double area;
        double area_tol;
        int corners;
    };
    const double R = 10, depth = 4, half = 0.3;
    // The notched disc: the sector outside the notch plus the quadrilateral centre, lower mouth
    // corner, tip, upper mouth corner; the polygon falls short of it by the chord error.
    const double disc = R * R * (std::numbers::pi - half) + (R - depth) * R * std::sin(half);
    const std::vector<Case> cases = {
        {"square", [] { Die_Square(10, 1); }, 100, 1e-9, 4},
        {"L-shape", [] { Die_L_Shape(10, 1); }, 75, 1e-9, 6},
        {"notched disc", [&] { Die_Notched_Disc(R, 0.5, depth, half); }, disc, 2e-3 * disc, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Remesh_Reset_Records();
        c.load();
        const int n = DIE2.Mesh.nMesh;
        ASSERT_GE(n, 3);
        std::vector<double> xy;
        int corners = 0;
        double longest = 0;
        for (int i = 1; i <= n; ++i) {
            xy.push_back(DIE2.Mesh.Mesh_XY(2 * i - 1));
            xy.push_back(DIE2.Mesh.Mesh_XY(2 * i));
            const int code = DIE2.Mesh.Mesh_Node(i);
            EXPECT_TRUE(code == 1 || code == 2);
            corners += code == 2;
            const int j = i % n + 1;
            longest =
                std::max(longest, std::hypot(DIE2.Mesh.Mesh_XY(2 * j - 1) - DIE2.Mesh.Mesh_XY(2 * i - 1),
                                             DIE2.Mesh.Mesh_XY(2 * j) - DIE2.Mesh.Mesh_XY(2 * i)));
        }
        EXPECT_EQ(corners, c.corners);
        EXPECT_GT(Die_Polygon_Area(xy), 0); // counter-clockwise
        EXPECT_NEAR(DIE2.Area, Die_Polygon_Area(xy), 1e-12);
        EXPECT_NEAR(DIE2.Area, c.area, c.area_tol);
        EXPECT_LE(longest, 1.0 + 1e-9);
        // Windows: entries 1, 2 bracket 0 and the values, 3, 4 equal to them.
        for (int w = 0; w < 8; w += 4) {
            EXPECT_LE(DIE2.Die_Box[w], 0);
            EXPECT_GE(DIE2.Die_Box[w + 1], 0);
            EXPECT_EQ(DIE2.Die_Box[w + 2], DIE2.Die_Box[w]);
            EXPECT_EQ(DIE2.Die_Box[w + 3], DIE2.Die_Box[w + 1]);
        }
    }
    // The notched disc carries curvature (largest at the tip) and stress samples inside.
    EXPECT_DOUBLE_EQ(DIE2.Die_Box[5], 1.0);
    EXPECT_GT(DIE2.Geom.nGeom, 100);
    EXPECT_GT(DIE2.Die_Box[1], 50);
    for (int i = 1; i <= DIE2.Geom.nGeom; ++i) {
        const double p[2] = {DIE2.Geom.Geom_XY(2 * i - 1), DIE2.Geom.Geom_XY(2 * i)};
        int code = 0;
        Point2D_In_Polygon(p, &DIE2.Mesh.Mesh_XY(1), DIE2.Mesh.nMesh, code);
        EXPECT_EQ(code, 1);
    }
}

// Density adjustment.

// The square [0, 1000]^2 with nodes 200 apart, base size 10 (regions of radius 75 never reach a
// neighbour), the bucket grid set up; both windows empty, no samples, the log captured.
class DensityAdjust : public ::testing::Test {
protected:
    std::vector<std::string> log;
    void SetUp() override {
        Remesh_Reset_Records();
        Die_Square(1000, 200);
        std::fill(std::begin(DIE2.Die_Box), std::end(DIE2.Die_Box), 0.0);
        Density.BD = 10;
        Bucket_Setup(Density.BD, &DIE2.Mesh.Mesh_XY(1), DIE2.Mesh.nMesh, 2);
        Log_Capture(&log);
    }
    void TearDown() override {
        Log_Capture(nullptr);
        Remesh_Reset_Records();
    }
    double Logged(const std::string& label) const {
        for (const std::string& line : log)
            if (line.rfind(label + " ", 0) == 0) return std::stod(line.substr(label.size() + 1));
        ADD_FAILURE() << "no log line " << label;
        return -1;
    }
    static double Size(double x, double y) {
        const double P[3] = {x, y, 0};
        double s = 0;
        int status = 0;
        Density_Size_At_Point(P, s, status);
        return s;
    }
};

// Both kinds inactive: every earlier region is dropped and the size is the base size everywhere;
// the working boundary's sizes follow the new field.
TEST_F(DensityAdjust, InactiveKindsDropEveryRegion) {
    const double c[3] = {500, 500, 0}, r[3] = {300, 0, 0};
    Density_Register(11, c, r, 5.0);
    ASSERT_LT(Size(500, 500), 5);
    Load_Wpcs_Loop({{400, 400}, {600, 400}, {600, 600}, {400, 600}}, 1.0);
    Density_Adjust(DIE2);
    EXPECT_EQ(Density.ND, 0);
    EXPECT_EQ(Density.Graded, 1);
    EXPECT_EQ(Logged("Remesh_Weight"), 0);
    EXPECT_EQ(Logged("nC_Strs"), 0);
    EXPECT_EQ(Size(500, 500), 10);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(WPCS.V2.Size(i), 10);
    EXPECT_DOUBLE_EQ(WPCS.E2.Lext(1), 20.0);
}

// Curvature weights: the window [0, 1] shifted, floored at sin(1 degree) and trimmed at the top
// becomes [0.0174524, 0.950874]; a node at or below its low end gets no region, one above gets the
// factor 7.5 (0.25 + 0.75 t), capped at 7.5; deleted nodes (negative code) get nothing, marked
// ones (1000) are weighted.
TEST_F(DensityAdjust, CurvatureWeightsInsideAndOutsideTheWindow) {
    struct Case {
        int code;
        double curv;
        double factor; // 0: no region
    };
    const std::vector<Case> cases = {
        {1, 0.0, 0},       {1, 0.0174, 0}, {2, 0.0175, 1.87529}, {1, 0.5, 4.78294},
        {1000, 0.96, 7.5}, {1, 5.0, 7.5},  {-1, 1.0, 0},         {1, -3.0, 0},
    };
    DIE2.Die_Box[4] = DIE2.Die_Box[6] = 0;
    DIE2.Die_Box[5] = DIE2.Die_Box[7] = 1;
    for (std::size_t k = 0; k < cases.size(); ++k) {
        DIE2.Mesh.Mesh_Node(k + 1) = cases[k].code;
        DIE2.Mesh.Mesh_Weight(k + 1) = cases[k].curv;
    }
    Density_Adjust(DIE2);
    int region = 0;
    for (std::size_t k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE(k);
        if (cases[k].factor == 0) {
            EXPECT_EQ(Size(DIE2.Mesh.Mesh_XY(2 * k + 1), DIE2.Mesh.Mesh_XY(2 * k + 2)), 10);
            continue;
        }
        ++region;
        ASSERT_LE(region, Density.ND);
        const Density_Region& r = Density.Region(region);
        EXPECT_EQ(r.Type, 11);
        EXPECT_NEAR(r.Ratio, cases[k].factor, 1e-4);
        EXPECT_EQ(r.Param[0], 75);
        EXPECT_EQ(r.Shape[0], DIE2.Mesh.Mesh_XY(2 * k + 1));
        EXPECT_EQ(r.Shape[1], DIE2.Mesh.Mesh_XY(2 * k + 2));
        EXPECT_NEAR(Size(r.Shape[0], r.Shape[1]), 10 / cases[k].factor, 1e-3);
    }
    EXPECT_EQ(Density.ND, region);
    EXPECT_EQ(Logged("Remesh_Weight"), region);
    EXPECT_EQ(Logged("nC_Curv"), 1);
}

// Stress weights when every counted value is equal: the percentile search finds nothing within a
// point of its targets and the window keeps its shifted bounds, trimmed at the top to 47.500025.
// Samples of codes 0 and 1000 are left out of the counts but weighted; a negative code is ignored.
TEST_F(DensityAdjust, StressWeightsWithEqualValues) {
    Die_Load_Stress({{100, 100, 50, 1},
                     {300, 100, 50, 1},
                     {500, 100, 50, 1},
                     {700, 100, 25, 1000},
                     {900, 100, 25, 0},
                     {100, 300, 50, -1}});
    std::fill(std::begin(DIE2.Die_Box) + 4, std::end(DIE2.Die_Box), 0.0);
    Density_Adjust(DIE2);
    const std::vector<double> factors = {7.5, 7.5, 7.5, 4.83550, 4.83550};
    ASSERT_EQ(Density.ND, 5);
    for (int k = 1; k <= 5; ++k) EXPECT_NEAR(Density.Region(k).Ratio, factors[k - 1], 1e-4) << k;
    EXPECT_EQ(Size(100, 300), 10);
    EXPECT_EQ(Logged("nC_Strs"), 1);
    EXPECT_EQ(Logged("nC_Curv"), 0);
}

// The decision before a region is registered: a node where the size in force is already as fine as
// its factor would make it adds nothing; a finer factor or a node farther out does.
TEST_F(DensityAdjust, NodesAlreadyFineEnoughAddNoRegion) {
    struct Case {
        const char* name;
        double v1, v2; // values of the two samples (window [0, 1]; 1 gives 7.5, 0.3 about 3.3)
        double offset; // distance of the second sample from the first, in radii
        int regions;
    };
    const std::vector<Case> cases = {
        {"same point, same factor", 1, 1, 0, 1},     {"same point, smaller factor", 1, 0.3, 0, 1},
        {"same point, larger factor", 0.3, 1, 0, 2}, {"a hundredth of the radius away", 1, 1, 0.01, 2},
        {"half the radius away", 1, 1, 0.5, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // Code 0: weighted, but not counted, so the window is not narrowed.
        Die_Load_Stress({{500, 500, c.v1, 0}, {500 + 75 * c.offset, 500, c.v2, 0}});
        std::fill(std::begin(DIE2.Die_Box), std::end(DIE2.Die_Box), 0.0);
        DIE2.Die_Box[1] = DIE2.Die_Box[3] = 1;
        Density_Adjust(DIE2);
        EXPECT_EQ(Density.ND, c.regions);
        EXPECT_EQ(Logged("Remesh_Weight"), c.regions);
    }
}

// The one test both the density adjustment and the pliant density pass make before they register a
// region: it refines only where the size in force lies above BD / f by more than a relative 1e-9,
// and never before a size field exists.
TEST_F(DensityAdjust, RegionRefinesOnlyWhereTheSizeIsCoarser) {
    const double P[3] = {500, 500, 0};
    const double param[3] = {75, 0, 0};
    struct Case {
        const char* what;
        double earlier; // factor of a region already at P, 0 for none
        double f;
        bool refines;
    } cases[] = {
        {"base size 10, factor 2", 0, 2, true},
        {"factor 1 gives the base size itself", 0, 1, false},
        {"a factor within the slack of 1", 0, 1 + 1e-12, false},
        {"a factor just beyond it", 0, 1 + 1e-6, true},
        {"as fine already", 4, 4, false},
        {"finer already", 4, 3, false},
        {"finer than the size in force", 4, 4.1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Density.ND = 0;
        for (int k = 1; k <= Bucket.Cell.Count(); ++k) Bucket.Cell(k).nEntry = 0;
        if (c.earlier > 0) Density_Register(11, P, param, c.earlier);
        EXPECT_EQ(Density_Region_Refines(P, c.f), c.refines);
    }
    Density.BD = DENSITY_BD_UNSET;
    EXPECT_FALSE(Density_Region_Refines(P, 2));
}

// The percentile narrowing on its own: worked windows.
TEST(DensityAdjustWindow, PercentileNarrowing) {
    // 1 .. 100 with code 1, and 100 further values of 1 with code 1000 (mode 0 counts them).
    std::vector<std::int32_t> codes;
    std::vector<double> values;
    for (int i = 1; i <= 100; ++i) codes.push_back(1), values.push_back(i);
    for (int i = 1; i <= 100; ++i) codes.push_back(1000), values.push_back(1);
    // 17 values of 1 with 2 just below and 1 just above: the 10th and 95th percentiles coincide.
    std::vector<std::int32_t> tight_codes(20, 1);
    std::vector<double> tight(17, 1.0);
    tight.push_back(1 - 1e-14), tight.push_back(1 - 1e-14), tight.push_back(1 + 1e-14);

    struct Case {
        const char* name;
        int mode;
        const std::vector<std::int32_t>* codes;
        const std::vector<double>* values;
        int n;
        double low, high;        // window in
        double low_min, low_max; // expected ranges out
        double high_min, high_max;
    };
    const std::vector<Case> cases = {
        {"mode 1: 10th and 95th percentile", 1, &codes, &values, 100, 0, 100, 10, 11, 95, 96},
        {"mode 1 ignores code 1000", 1, &codes, &values, 200, 0, 100, 10, 11, 95, 96},
        // Mode 0: half the values are 1, so no bound comes within a point of 10 %; the upper one does.
        {"mode 0 counts code 1000", 0, &codes, &values, 200, 0, 100, 0, 0, 90, 91},
        {"no value counted", 1, &codes, &values, 0, 0, 100, 0, 0, 100, 100},
        {"collapsing bounds give the window back", 1, &tight_codes, &tight, 20, 0, 2, 0, 0, 2, 2},
        {"a narrow window may collapse", 1, &tight_codes, &tight, 20, 1 - 1e-9, 1 + 1e-9, 1 - 1e-13, 1, 1,
         1 + 1e-13},
        {"empty window", 7, &codes, &values, 100, 5, 5, 5, 5, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double low = c.low, high = c.high;
        Density_Adjust_Window(c.mode, c.codes->data(), c.values->data(), low, high, c.n, 10, 5);
        EXPECT_GE(low, c.low_min);
        EXPECT_LE(low, c.low_max);
        EXPECT_GE(high, c.high_min);
        EXPECT_LE(high, c.high_max);
    }
    // Every code excluded: unchanged.
    std::vector<std::int32_t> deleted(100, -1);
    double low = 0, high = 100;
    Density_Adjust_Window(0, deleted.data(), values.data(), low, high, 100, 10, 5);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 100);
    try {
        Density_Adjust_Window(2, codes.data(), values.data(), low, high, 100, 10, 5);
        ADD_FAILURE() << "no stop";
    } catch (const Fatal_Stop_Error& e) {
        EXPECT_STREQ(e.what(), "Unsupported type (Density_Adjust)");
    }
}

} // namespace
