/*
 * Checks the local mesh size that graded regions ask for, both through the shape functions
 * directly and through a point query on a bucket grid. Registering a region stores it in the
 * global Density record and enters its number in the grid cells it reaches; the query then takes
 * the smallest size among the regions entered in the point's cell, or the base size BD if there is
 * none. The grid must therefore be set up before regions are registered. Since Density and Bucket
 * are both global, the fixture sets and resets them around each test.
 */
#include "mesh/bucket_grid.h"
#include "mesh/density_regions.h"
#include "platform/fatal.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace {

// A bucket grid over the cube -20 ... 20 with cells of about 2.5, a fixed memory figure, and the
// density record emptied again afterwards.
class Density_Regions : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed answer of 2^34 bytes (16 GiB) keeps the grid from depending on the memory of the
        // machine that runs the test.
        Bucket_Set_Memory_Query([](std::uint64_t& bytes) {
            bytes = 1ull << 34;
            return true;
        });
        Density.BD = 2.0;
        Setup_Grid(2.5);
    }
    // Density_Clear drops the regions but keeps BD and Graded, so both are put back by hand. The
    // empty function takes the test's memory query out again.
    void TearDown() override {
        Density_Clear(Density);
        Bucket_Clear(Bucket);
        Bucket_Set_Memory_Query({});
        Density.BD = DENSITY_BD_UNSET;
        Density.Graded = 1;
    }
    // A new set-up leaves the cells without entries, so regions registered earlier are no longer
    // found and have to be registered again.
    static void Setup_Grid(double base) {
        const double corners[6] = {-20, -20, -20, 20, 20, 20};
        Bucket_Setup(base, corners, 2, 3);
    }
    static double Size(double x, double y, double z) {
        const double p[3] = {x, y, z};
        // Neither start value is a valid result, so a query that wrote nothing would show. Status
        // 1 means that a size was found.
        double size = -1;
        int status = -1;
        Density_Size_At_Point(p, size, status);
        EXPECT_EQ(status, 1);
        return size;
    }
};

// The size law over a sphere graded from its centre, and points beyond its reach.
TEST_F(Density_Regions, SphereFollowsTheSizeLaw) {
    const double c[3] = {0, 0, 0}, r[1] = {10};
    Density_Register(11, c, r, 4.0);
    struct Case {
        double d, size;
    } cases[] = {{0, 0.5}, {2.5, 0.875}, {5, 1.25}, {7.5, 1.7803300858899105}, {10, 2.0}, {12, 2.0}};
    for (const Case& k : cases) {
        EXPECT_NEAR(Size(k.d, 0, 0), k.size, 1e-14) << k.d;
        EXPECT_NEAR(Size(0, -k.d, 0), k.size, 1e-14) << k.d;
        // The same distance along the diagonal shows that only the distance counts. The tolerance
        // is wider because the three rounded components no longer give d exactly.
        EXPECT_NEAR(Size(k.d / std::sqrt(3.0), k.d / std::sqrt(3.0), k.d / std::sqrt(3.0)), k.size, 1e-12)
            << k.d;
    }
}

// Each shape family evaluated directly: BD outside, the finest size in the core, the law between.
TEST_F(Density_Regions, ShapeRulesGiveTheExpectedSizes) {
    const double BD = 2.0, ratio = 4.0, finest = 0.5, mid = 1.25; // mid: t = 0.5
    using Fn = void (*)(const double*, int, const double*, const double*, double, double, double&);
    // The core or surface radius comes first in param and the transition width last, with a wall
    // thickness between them for the thick shells. For -12 with {4, 2, 1} the finest size holds
    // from 4 to 6 and fades over 1 on either side, so 3.5 and 6.5 give t = 0.5 and 2.9 gives BD.
    struct Case {
        const char* what;
        Fn fn;
        int type;
        // The torus has its centre in shape[0..2] and its axis in shape[3..5], whose length does
        // not matter. With ring radius 3, the point (6, 0, 4) is 3 outwards and 4 upwards from the
        // ring, so 5 away, and a width of 10 gives t = 0.5.
        double shape[6], param[3], p[3], size;
    } cases[] = {
        {"core sphere inside", Density_Sphere, 12, {0, 0, 0}, {3, 2}, {2.9, 0, 0}, finest},
        {"core sphere t=0.5", Density_Sphere, 12, {0, 0, 0}, {3, 2}, {0, 4, 0}, mid},
        {"core sphere beyond", Density_Sphere, 12, {0, 0, 0}, {3, 2}, {0, 0, 5.01}, BD},
        {"surface at centre", Density_Sphere, -11, {0, 0, 0}, {5, 1}, {0, 0, 0}, BD},
        {"surface on it", Density_Sphere, -11, {0, 0, 0}, {5, 1}, {0, 5, 0}, finest},
        {"surface t=0.5 inside", Density_Sphere, -11, {0, 0, 0}, {5, 1}, {4.5, 0, 0}, mid},
        {"shell inner part", Density_Sphere, -12, {0, 0, 0}, {4, 2, 1}, {4.5, 0, 0}, finest},
        {"shell outer part", Density_Sphere, -12, {0, 0, 0}, {4, 2, 1}, {5.9, 0, 0}, finest},
        {"shell below", Density_Sphere, -12, {0, 0, 0}, {4, 2, 1}, {3.5, 0, 0}, mid},
        {"shell above", Density_Sphere, -12, {0, 0, 0}, {4, 2, 1}, {6.5, 0, 0}, mid},
        {"shell hollow", Density_Sphere, -12, {0, 0, 0}, {4, 2, 1}, {2.9, 0, 0}, BD},
        {"capsule axis", Density_Capsule, 21, {0, 0, 0, 10, 0, 0}, {4}, {5, 0, 0}, finest},
        {"capsule t=0.5", Density_Capsule, 21, {0, 0, 0, 10, 0, 0}, {4}, {5, 2, 0}, mid},
        {"capsule cap t=0.5", Density_Capsule, 21, {0, 0, 0, 10, 0, 0}, {4}, {12, 0, 0}, mid},
        {"capsule core", Density_Capsule, 22, {0, 0, 0, 10, 0, 0}, {1, 2}, {3, 0, 0.9}, finest},
        {"capsule surface", Density_Capsule, -21, {0, 0, 0, 10, 0, 0}, {2, 1}, {3, 0, 2}, finest},
        {"capsule shell", Density_Capsule, -22, {0, 0, 0, 10, 0, 0}, {2, 2, 1}, {3, 1.5, 2.5}, finest},
        {"pipe wall", Density_Pipe, -31, {0, 0, 0, 0, 0, 10}, {2, 0.5}, {2, 0, 5}, finest},
        {"pipe rim beyond end", Density_Pipe, -31, {0, 0, 0, 0, 0, 10}, {2, 0.5}, {2, 0, 10.25}, mid},
        {"pipe rim before start", Density_Pipe, -31, {0, 0, 0, 0, 0, 10}, {2, 0.5}, {0, -2, -0.25}, mid},
        {"pipe end on axis", Density_Pipe, -31, {0, 0, 0, 0, 0, 10}, {2, 0.5}, {0, 0, 10.5}, BD},
        {"thick pipe wall", Density_Pipe, -32, {0, 0, 0, 0, 0, 10}, {2, 1, 1}, {2.5, 0, 4}, finest},
        {"thick pipe rim", Density_Pipe, -32, {0, 0, 0, 0, 0, 10}, {2, 1, 1}, {2.5, 0, 10.4}, finest},
        {"thick pipe rim t=0.5", Density_Pipe, -32, {0, 0, 0, 0, 0, 10}, {2, 1, 1}, {2.5, 0, 11}, mid},
        {"box inside", Density_Box, 42, {0, 0, 0, 1, 1, 1}, {0.5}, {0.5, 0.5, 0.5}, finest},
        {"box t=0.5", Density_Box, 42, {0, 0, 0, 1, 1, 1}, {0.5}, {2, 0.5, 0.5}, mid},
        {"box face", Density_Box, 42, {0, 0, 0, 1, 1, 1}, {0.5}, {1, 0.5, 0.5}, finest},
        {"box beyond", Density_Box, 42, {0, 0, 0, 1, 1, 1}, {0.5}, {3.5, 0.5, 0.5}, BD},
        {"box wide", Density_Box, 42, {0, 0, 0, 1, 1, 1}, {4}, {3, 0.5, 0.5}, mid},
        {"torus on axis", Density_Torus, 61, {0, 0, 0, 0, 0, 1}, {3, 10}, {0, 0, 4}, mid},
        {"torus other axis", Density_Torus, 61, {0, 0, 0, 1, 0, 0}, {3, 10}, {4, 0, 0}, mid},
        {"torus core", Density_Torus, 61, {0, 0, 0, 0, 0, 1}, {3, 10}, {0, -3, 0}, finest},
        {"torus off axis", Density_Torus, 61, {0, 0, 0, 0, 0, 2}, {3, 10}, {6, 0, 4}, mid},
        {"torus beyond", Density_Torus, 61, {0, 0, 0, 0, 0, 1}, {3, 1}, {0, 0, 0}, BD},
    };
    for (const Case& k : cases) {
        // The negative start value makes a shape function that writes no size fail the comparison.
        double size = -1;
        k.fn(k.p, k.type, k.shape, k.param, ratio, BD, size);
        EXPECT_NEAR(size, k.size, 1e-12) << k.what;
    }
}

TEST_F(Density_Regions, HalfSpaceMeasuresAlongItsNormalAsGiven) {
    const double BD = 1.0, ratio = 2.0;
    // The signed distance is s = n z, and the normal is not scaled to length 1. The side with
    // positive s gets the finest size, and the other side fades over a width of 3. For n = 2 and z
    // = -1.6, s = -3.2 lies past that width and gives BD, although the point itself is only 1.6
    // from the plane.
    struct Case {
        double n, z, size;
    } cases[] = {{1, 0.1, 0.5}, {1, -1.5, 0.75}, {1, -3.5, 1.0}, {2, -0.75, 0.75}, {2, -1.6, 1.0}};
    for (const Case& k : cases) {
        const double shape[6] = {0, 0, 0, 0, 0, k.n}, param[1] = {3}, p[3] = {7, -2, k.z};
        double size = -1;
        Density_Plane(p, 52, shape, param, ratio, BD, size);
        EXPECT_DOUBLE_EQ(size, k.size) << k.n << " " << k.z;
    }
}

// A transition width below the tolerance gives no value: the caller's size stays.
TEST_F(Density_Regions, ZeroWidthGivesNoValue) {
    const double c[6] = {0, 0, 0, 0, 0, 10}, p[3] = {3, 0, 0};
    // 7 is a size none of these calls could compute, so finding it afterwards proves that nothing
    // was written. Callers therefore have to preset the size they want to keep.
    double size = 7;
    const double core[2] = {3, 0};
    Density_Sphere(p, 12, c, core, 4, 2, size);
    EXPECT_EQ(size, 7);
    const double point[1] = {0};
    // For type 11 the radius is itself the transition width, so a radius of 0 has no value even at
    // the centre, where the distance is 0 as well.
    const double at_centre[3] = {0, 0, 0};
    Density_Sphere(at_centre, 11, c, point, 4, 2, size);
    EXPECT_EQ(size, 7);
    const double torus[2] = {3, 0};
    const double on_core[3] = {3, 0, 0};
    Density_Torus(on_core, 61, c, torus, 4, 2, size);
    EXPECT_EQ(size, 7);
}

// The fault: before a base size is set the query gave -9999 as if it were a size.
TEST_F(Density_Regions, UnsetBaseSizeIsReportedAsNoSize) {
    const double c[3] = {0, 0, 0}, r[1] = {10}, p[3] = {1, 0, 0};
    Density_Register(11, c, r, 4.0);
    // NaN belongs in this list because each ordered comparison with it is false, so a check for bd
    // <= 0 alone would let it through.
    for (double bd : {DENSITY_BD_UNSET, 0.0, -1.0, std::nan("")}) {
        Density.BD = bd;
        double size = -1;
        int status = -1;
        Density_Size_At_Point(p, size, status);
        EXPECT_EQ(status, 0) << bd;
        EXPECT_EQ(size, 0) << bd;
    }
    Density.BD = 2.0;
    // The region registered while BD was valid is still in place, so setting BD again is enough: t
    // = 0.1 gives 0.5 + 0.15 = 0.65.
    EXPECT_NEAR(Size(1, 0, 0), 0.5 + 0.1 * 1.5, 1e-14);
}

TEST_F(Density_Regions, BaseSizeWithoutRegionsOrCells) {
    EXPECT_EQ(Size(3, 4, 5), 2.0);
    const double c[3] = {0, 0, 0}, r[1] = {10};
    Density_Register(11, c, r, 4.0);
    // The region stays in the Density record, but the query finds regions only through the cells.
    // Without cells the centre gets BD instead of 2/4 = 0.5.
    Bucket_Clear(Bucket);
    EXPECT_EQ(Size(0, 0, 0), 2.0);
    // Regions registered before a new set-up no longer show.
    Setup_Grid(2.5);
    EXPECT_EQ(Size(0, 0, 0), 2.0);
}

// The lookup through the grid equals the smallest size of all regions evaluated directly, for every
// shape type and points all over the grid: no region misses a cell that it reaches.
TEST_F(Density_Regions, GridLookupMatchesEveryRegionEvaluated) {
    Density.BD = 3.0; // wider than the widths of the box and half-space below
    struct Region {
        int type;
        double shape[6], param[3], ratio;
    } regions[] = {
        {11, {-10, -10, -10}, {4}, 3},
        {12, {10, -10, -10}, {2, 3}, 2},
        {-11, {-10, 10, -10}, {4, 1.5}, 5},
        {-12, {10, 10, -10}, {2, 1, 2}, 4},
        {21, {-15, -5, 5, -5, -15, 8}, {2.5}, 3},
        {22, {5, 5, 5, 14, 3, 12}, {1, 2}, 2.5},
        {-21, {-12, 8, 8, -4, 14, 14}, {3, 1}, 6},
        {-22, {0, 0, 0, 0, 0, 0}, {1, 1, 2}, 3}, // coinciding ends: a shell about the point
        {-31, {-5, -5, -18, -5, -5, -8}, {3, 1}, 4},
        {-32, {12, -12, 5, 16, -8, 15}, {2, 1, 1.5}, 3.5},
        {42, {-3, 11, -18, 3, 15, -14}, {0.5}, 5},
        {52, {0, 0, 17, 0.3, 0, 0.8}, {1}, 2},
        {61, {8, -14, 12, 1, 1, 0}, {3, 2}, 7},
    };
    for (const Region& r : regions) Density_Register(r.type, r.shape, r.param, r.ratio);
    std::mt19937 gen(5);
    // The points stay just inside the cube from -20 to 20, so each one falls into a cell of the
    // grid.
    std::uniform_real_distribution<double> u(-19.9, 19.9);
    std::vector<std::array<double, 4>> points; // x, y, z, expected size
    for (int i = 0; i < 20000; ++i) {
        const double p[3] = {u(gen), u(gen), u(gen)};
        double expect = Density.BD;
        for (const Region& r : regions) {
            // v starts at the smallest size so far, so a region that writes no value leaves the
            // result as it was.
            double v = expect;
            // The tens digit of the type without its sign selects the shape family: -32 gives 3, a
            // pipe. Type 61 is the one that reaches the default branch.
            switch (std::abs(r.type) / 10) {
            case 1:
                Density_Sphere(p, r.type, r.shape, r.param, r.ratio, Density.BD, v);
                break;
            case 2:
                Density_Capsule(p, r.type, r.shape, r.param, r.ratio, Density.BD, v);
                break;
            case 3:
                Density_Pipe(p, r.type, r.shape, r.param, r.ratio, Density.BD, v);
                break;
            case 4:
                Density_Box(p, r.type, r.shape, r.param, r.ratio, Density.BD, v);
                break;
            case 5:
                Density_Plane(p, r.type, r.shape, r.param, r.ratio, Density.BD, v);
                break;
            default:
                Density_Torus(p, r.type, r.shape, r.param, r.ratio, Density.BD, v);
                break;
            }
            expect = std::min(expect, v);
        }
        points.push_back({p[0], p[1], p[2], expect});
    }
    // Counting the points below BD guards against a comparison that passes merely because hardly
    // any region was hit.
    int lowered = 0;
    for (const auto& q : points) {
        if (q[3] < Density.BD) ++lowered;
        ASSERT_DOUBLE_EQ(Size(q[0], q[1], q[2]), q[3]) << q[0] << " " << q[1] << " " << q[2];
    }
    EXPECT_GT(lowered, 2000); // the regions cover a good part of the domain

    // Sorting the cells puts the larger ratios first and changes no size.
    Density_Sort_Cells();
    // Entries are region numbers, so the ratio is looked up in the region list. A larger ratio
    // means a finer smallest size BD / Ratio, and equal ratios may stand in either order.
    for (int k = 1; k <= Bucket.nGrid; ++k) {
        const Grid_Cell& cell = Bucket.Cell(k);
        for (int i = 2; i <= cell.nEntry; ++i)
            EXPECT_GE(Density.Region(cell.Entry(i - 1)).Ratio, Density.Region(cell.Entry(i)).Ratio);
    }
    for (const auto& q : points) ASSERT_DOUBLE_EQ(Size(q[0], q[1], q[2]), q[3]);
}

// The box and half-space reach as far as their transition, which grows with BD beyond the width p1.
TEST_F(Density_Regions, BoxAndHalfSpaceReachTheirWholeTransition) {
    Density.BD = 8.0;
    // The width used is the larger of p1 and BD, here 8 rather than 0.1. A reach taken from p1
    // alone would leave the region out of cells where it still lowers the size.
    const double box[6] = {0, 0, 0, 1, 1, 1}, width[1] = {0.1};
    Density_Register(42, box, width, 4.0);
    // 6 beyond the face with w = 8: t = 0.75, well inside the transition though far past p1.
    EXPECT_LT(Size(7, 0.5, 0.5), 8.0);
    EXPECT_NEAR(Size(7, 0.5, 0.5), 8 * 5.0 / 8 + 8 * 3.0 / 8 * std::cos(1.75 * std::numbers::pi), 1e-12);
    Density_Clear(Density);
    Setup_Grid(2.5);
    const double plane[6] = {0, 0, 0, 0, 2, 0};
    Density_Register(52, plane, width, 4.0);
    // s = -6 against w = 8 along N = (0, 2, 0): t = 0.75, in a cell that p1 alone would not reach.
    EXPECT_NEAR(Size(0, -3, 0), 8 * 5.0 / 8 + 8 * 3.0 / 8 * std::cos(1.75 * std::numbers::pi), 1e-12);
    // Here s = 2 * -4.5 = -9, which lies past the width of 8, so the base size holds.
    EXPECT_EQ(Size(0, -4.5, 0), 8.0);
}

TEST_F(Density_Regions, OverlapTakesTheFinerSizeInAnyOrder) {
    const double a[3] = {0, 0, 0}, b[3] = {4, 0, 0}, ra[1] = {6}, rb[1] = {5};
    std::vector<double> first, second;
    // Each round registers the same two spheres in the opposite order and samples the same line
    // through both.
    for (int order = 0; order < 2; ++order) {
        if (order == 0) {
            Density_Register(11, a, ra, 3.0);
            Density_Register(11, b, rb, 5.0);
        } else {
            Density_Register(11, b, rb, 5.0);
            Density_Register(11, a, ra, 3.0);
        }
        std::vector<double>& out = order == 0 ? first : second;
        for (double x = -7; x <= 10; x += 0.25) out.push_back(Size(x, 0.5, 0));
        // Cells refer to regions by number, so the grid is set up anew along with the emptied
        // region list before the next round numbers its regions from 1.
        Density_Clear(Density);
        Setup_Grid(2.5);
    }
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Steps of 0.25 are exact in binary, so this gives the very x that the sampling loop used,
        // and the sizes can be compared point by point.
        const double x = -7 + 0.25 * i;
        const double p[3] = {x, 0.5, 0};
        double sa = 2.0, sb = 2.0;
        Density_Sphere(p, 11, a, ra, 3.0, 2.0, sa);
        Density_Sphere(p, 11, b, rb, 5.0, 2.0, sb);
        // Exact equality is meant here: the minimum of the same two values does not depend on
        // which is taken first.
        EXPECT_EQ(first[i], second[i]) << x;
        EXPECT_DOUBLE_EQ(first[i], std::min(sa, sb)) << x;
    }
}

TEST_F(Density_Regions, RatioAtOrBelowOneNeverLowersTheSize) {
    const double c[3] = {0, 0, 0}, r[1] = {10};
    // Plain division would give 2 / 0.5 = 4, coarser than BD, and 2 / -2 = -1, which is no size at
    // all. The query has to stay at BD for both, and for a ratio of exactly 1.
    Density_Register(11, c, r, 0.5);
    Density_Register(11, c, r, -2.0);
    Density_Register(11, c, r, 1.0);
    EXPECT_EQ(Size(0, 0, 0), 2.0);
    EXPECT_EQ(Size(3, 0, 0), 2.0);
}

TEST_F(Density_Regions, RegionListGrowsByAThousand) {
    const double c[3] = {30, 30, 30}, r[2] = {1, 0.5}; // outside the grid: no cell entries
    Density_Register(11, c, r, 2.0);
    // The list grows to the number needed plus 1000 spare places: 1 + 1000 on the first
    // registration, and 1002 + 1000 once the 1001 places are used up.
    EXPECT_EQ(Density.Region.Count(), 1001);
    EXPECT_EQ(Density.ND, 1);
    for (int i = 2; i <= 1001; ++i) Density_Register(11, c, r, 2.0);
    EXPECT_EQ(Density.Region.Count(), 1001);
    const Density_Region* storage = Density.Region.Data();
    EXPECT_EQ(Density.Region(1001).Type, 11);
    Density_Register(-11, c, r, 3.0);
    EXPECT_EQ(Density.Region.Count(), 2002);
    // Growth moves the list, so a pointer or reference to a region does not survive a registration
    // that needs more room.
    EXPECT_NE(Density.Region.Data(), storage);
    EXPECT_EQ(Density.ND, 1002);
    EXPECT_EQ(Density.Region(1).Type, 11);
    EXPECT_EQ(Density.Region(1002).Type, -11);
    EXPECT_EQ(Density.Region(1002).Ratio, 3.0);
    // A type stores only the values it uses.
    EXPECT_EQ(Density.Region(1002).Shape[3], 0.0);
    // Type 11 uses one parameter, so the 0.5 in r[1] is not stored for it, while type -11 uses it
    // as the transition width.
    EXPECT_EQ(Density.Region(1001).Param[1], 0.0);
    EXPECT_EQ(Density.Region(1002).Param[1], 0.5);
    // Spare places beyond ND hold the defaults, type 0 and ratio 1.
    EXPECT_EQ(Density.Region(1003).Type, 0);
    EXPECT_EQ(Density.Region(1003).Ratio, 1.0);

    // Fitting cuts the spare places, leaving as many as ND counts.
    Density_Fit_Regions(Density);
    EXPECT_EQ(Density.Region.Count(), 1002);
    Density.Graded = 0;
    Density_Clear(Density);
    EXPECT_EQ(Density.ND, 0);
    EXPECT_FALSE(Density.Region.Allocated());
    EXPECT_EQ(Density.BD, 2.0);
    EXPECT_EQ(Density.Graded, 0);
}

TEST_F(Density_Regions, ResizeKeepsRegionsAndFillsDefaults) {
    Density_Region_Array list;
    Density_Resize_Regions(list, 2);
    list(1).Type = 61;
    list(1).Ratio = 7;
    list(1).Param[2] = 3;
    // Growing keeps the first regions in place, and the new ones start with ratio 1, which never
    // lowers a size.
    Density_Resize_Regions(list, 5);
    EXPECT_EQ(list(1).Type, 61);
    EXPECT_EQ(list(1).Ratio, 7);
    EXPECT_EQ(list(1).Param[2], 3);
    EXPECT_EQ(list(5).Ratio, 1.0);
    Density_Resize_Regions(list, 0);
    EXPECT_FALSE(list.Allocated());
    Density_Resize_Regions(list, 3);
    Density_Free_Regions(list);
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(Density_Regions, UnknownTypesStop) {
    const double s[6] = {}, p[3] = {1, 1, 1};
    for (int type : {0, 10, 13, -13, 31, 41, -42, 62, 70}) {
        EXPECT_THROW(Density_Register(type, s, p, 2.0), Fatal_Stop_Error) << type;
    }
    // The stop comes before the region is counted, so a refused type leaves ND unchanged.
    EXPECT_EQ(Density.ND, 0);
    // Entering a region in the cells is less strict than registering it: 13, -23, 35 and 62 stop,
    // while 41 and 70, which Density_Register refuses, are passed over without an entry.
    EXPECT_THROW(Bucket_Register(13, 1, s, p), Fatal_Stop_Error);
    EXPECT_THROW(Bucket_Register(-23, 1, s, p), Fatal_Stop_Error);
    EXPECT_THROW(Bucket_Register(35, 1, s, p), Fatal_Stop_Error);
    EXPECT_THROW(Bucket_Register(62, 1, s, p), Fatal_Stop_Error);
    // Outside the shape families nothing is registered and nothing stops.
    for (int type : {5, 20, 41, 43, -52, 70}) EXPECT_NO_THROW(Bucket_Register(type, 1, s, p)) << type;
    for (int k = 1; k <= Bucket.nGrid; ++k) EXPECT_EQ(Bucket.Cell(k).nEntry, 0);

    double size = 0;
    // Each shape function checks the type on its own. A type that is valid for another family,
    // such as 21 for a sphere, stops as well.
    EXPECT_THROW(Density_Sphere(p, 21, s, p, 2, 1, size), Fatal_Stop_Error);
    EXPECT_THROW(Density_Capsule(p, 11, s, p, 2, 1, size), Fatal_Stop_Error);
    EXPECT_THROW(Density_Pipe(p, 31, s, p, 2, 1, size), Fatal_Stop_Error);
    EXPECT_THROW(Density_Box(p, 41, s, p, 2, 1, size), Fatal_Stop_Error);
    EXPECT_THROW(Density_Plane(p, -52, s, p, 2, 1, size), Fatal_Stop_Error);
    try {
        Density_Torus(p, 63, s, p, 2, 1, size);
        // Reached only if the call returns normally. Without it a missing stop would pass
        // unnoticed, as the message is checked only in the handler.
        ADD_FAILURE();
    } catch (const Fatal_Stop_Error& e) {
        EXPECT_EQ(std::string(e.what()), "Unsupported Type (Density_Torus) 63");
    }
}

// A capsule much thinner than the cells: the cells its axis runs through hold it, although no edge of
// theirs comes within its radius, so a point on the axis gets the capsule's finest size.
TEST_F(Density_Regions, ThinCapsuleReachesTheCellsItsAxisRunsThrough) {
    // With cells of about 2.5 the axis runs through the middle of a cell layer, some 1.25 from the
    // nearest edges and far more than the radius of 0.05. A test of cell edges against the radius
    // would miss these cells.
    const double a[6] = {-10, 1.25, 1.25, 10, 1.25, 1.25}, r[1] = {0.05};
    Density_Register(21, a, r, 4.0);
    for (double x : {-7.3, -0.6, 0.3, 4.1, 9.2}) EXPECT_NEAR(Size(x, 1.25, 1.25), 0.5, 1e-12) << x;
    EXPECT_EQ(Size(0.3, 5, 5), 2.0);
}

TEST_F(Density_Regions, EachCellGetsARegionOnce) {
    const double a[6] = {-15, 0, 0, 15, 0, 0}, r[2] = {3, 1};
    Density_Register(22, a, r, 2.0);
    int cells = 0;
    for (int k = 1; k <= Bucket.nGrid; ++k) {
        const Grid_Cell& cell = Bucket.Cell(k);
        // With at most one entry per cell, the sum below equals the number of cells that hold the
        // region. A long capsule touches many cells, and none may list it twice.
        EXPECT_LE(cell.nEntry, 1);
        cells += cell.nEntry;
    }
    // The stretched capsule reaches about 38 x 8 x 8 around the x axis: far fewer than all cells.
    EXPECT_GT(cells, 16 * 3 * 3);
    // Radius 3 plus width 1 gives a reach of 4 around the axis, hence 30 + 8 = 38 in length and 8
    // across. In cells of about 2.5 that is roughly 16 x 4 x 4 = 256, between the lower bound of
    // 144 and a quarter of the grid.
    EXPECT_LT(cells, Bucket.nGrid / 4);
}

} // namespace
