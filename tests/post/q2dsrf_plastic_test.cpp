#include "q2dsrf_fields_fixture.h"

#include "model/post_view/flow_grid_options.h"
#include "post/q2dsrf_plastic.h"
#include "post/q2dsrf_tensors.h"
#include "post/q2dsrf_values.h"

#include <array>
#include <functional>

#include <cmath>
#include <limits>

namespace {

constexpr double Q2D_PLASTIC_NAN = std::numeric_limits<double>::quiet_NaN();

struct Q2D_Plastic_Case {
    const char* Name;
    std::int32_t Version;
    std::vector<std::int32_t> Steps; // step number of directory entry i at [i - 1]
    std::int32_t Current;            // the shown step (entry Current + 1)
    bool Filled;                     // history blocks hold limits (else all zero)
    double Limit;
};

} // namespace

// The limit strain rate of the shown step comes from the history blocks by the first directory
// entry k with the step's number: real 9992 + 16k of the newer block from version 60 on, real
// 5000 + 8k of the older block below; 0.0001 for a step the directory does not hold, 0 while the
// blocks are not filled. A node whose effective rate reaches the limit is plastic: value 1, vector
// (1, 1, 1); one whose rate is no number has no value (NaN) and no vector; the legend is 0 .. 1 on
// every workpiece body.
TEST_F(Q2DSRF_Fields_Test, PlasticRegionWithAKnownLimit) {
    const Q2D_Plastic_Case cases[] = {
        {"newer block", 60, {0, 10, 20, 30}, 2, true, 0.7},
        {"older block", 50, {0, 10, 20, 30}, 2, true, 0.3},
        {"version 55 takes the older block it fills", 55, {0, 10, 20, 30}, 2, true, 0.3},
        {"first entry of a repeated step number", 60, {0, 20, 10, 20}, 3, true, 0.5},
        {"step not in the directory", 60, {0, 10}, 4, true, 0.0001},
        {"blocks not filled", 60, {0, 10, 20, 30}, 2, false, 0.0},
    };
    for (const Q2D_Plastic_Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Q2D_Fields_Step step;
        step.NUMNP = 5;
        std::vector<double> reals(25, 0.0);
        const double rates[5] = {0.2, 0.3, 0.5, 0.7, Q2D_PLASTIC_NAN};
        for (int i = 0; i < 5; ++i) reals[static_cast<std::size_t>(5 * i + 4)] = rates[i];
        reals[4] = -0.001; // shown as 0 by the strain-rate reader
        step.N[16] = reals;
        Load(step, c.Name);
        unit.Steps.JVERSION = c.Version;
        unit.Steps.nEntry = static_cast<std::int32_t>(c.Steps.size());
        unit.Steps.Step = c.Steps;
        // Limits of entries 1 .. 4, the same literals as the rates so that equality shows.
        const double newer[4] = {0.3, 0.5, 0.7, 0.9}, older[4] = {-0.1, 0.1, 0.3, 0.5};
        if (c.Filled)
            for (int k = 1; k <= 4; ++k) {
                unit.History_New[static_cast<std::size_t>(9992 + 16 * k - 1)] = newer[k - 1];
                unit.History_Old[static_cast<std::size_t>(5000 + 8 * k - 1)] = older[k - 1];
            }
        PST.Step.Current = c.Current;
        EXPECT_DOUBLE_EQ(Q2DSRF_Plastic_Limit(unit), c.Limit);
        Q2DSRF_Read_Strain_Tensor(unit, 5, 5);
        Q2DSRF_Read_Plastic_Region(unit, 5, 5);
        const Model& body = PST.WPCS(2);
        for (int i = 0; i < 5; ++i) {
            const double rate = i == 0 ? 0.0 : rates[i];
            if (std::isnan(rate)) {
                EXPECT_TRUE(std::isnan(body.R1.Val1(i + 1))) << "node " << i + 1;
                for (int k = 1; k <= 3; ++k)
                    EXPECT_TRUE(std::isnan(body.R1.Val2(3 * i + k))) << "node " << i + 1;
                continue;
            }
            const double expected = !(rate < c.Limit) ? 1.0 : 0.0;
            EXPECT_EQ(body.R1.Val1(i + 1), expected) << "node " << i + 1;
            for (int k = 1; k <= 3; ++k) EXPECT_EQ(body.R1.Val2(3 * i + k), expected) << "node " << i + 1;
        }
        EXPECT_EQ(body.Value_Min, 0.0);
        EXPECT_EQ(body.Value_Max, 1.0);
        for (int k = 1; k <= 2; ++k) {
            EXPECT_EQ(PST.WPCS(k).Range_Min, 0.0);
            EXPECT_EQ(PST.WPCS(k).Range_Max, 1.0);
        }
    }
}

// A strain-rate section the reader refused leaves no region (not all nodes plastic from zeros);
// with the Mother Ring shown the region turns the values the body holds into 0 and 1.
TEST_F(Q2DSRF_Fields_Test, PlasticRegionOfARefusedSectionAndTheMotherRing) {
    Q2D_Fields_Step step;
    step.NUMNP = 2;
    step.N[16] = {0, 0, 0, 0, 1};
    Load(step);
    Q2D_Fields_Stale(PST.WPCS(2), 6, 7.0);
    Scoped_Hook_Recorder hooks;
    Q2DSRF_Read_Strain_Tensor(unit, 5, 5);
    Q2DSRF_Read_Plastic_Region(unit, 5, 5);
    Q2D_Fields_Expect_Box(hooks, "N(17) - N(16) < NUMNP * 5");
    EXPECT_EQ(PST.WPCS(2).R1.nVal, 0);
    EXPECT_EQ(Q2D_Fields_Values(PST.WPCS(2), 2), (std::vector<double>{0, 0}));
    EXPECT_EQ(PST.WPCS(2).Range_Max, 1.0);

    Model& body = PST.WPCS(2);
    Q2D_Fields_Stale(body, 6, 0.0);
    body.R1.Val1(1) = 0.00005;
    body.R1.Val1(2) = 0.5;
    body.R1.nVal = 2;
    PST.Ring_Switch = 1;
    PST.Step.Current = 7; // not in the directory: 0.0001
    Q2DSRF_Read_Strain_Tensor(unit, 5, 5);
    Q2DSRF_Read_Plastic_Region(unit, 5, 5);
    EXPECT_EQ(Q2D_Fields_Values(body, 2), (std::vector<double>{0, 1}));
}

namespace {

struct Q2D_Folding_Case {
    const char* Name;
    std::vector<double> XY;            // node positions
    std::vector<std::int32_t> Outline; // outline entries, all loops one after the other
    std::vector<double> Expected;      // degrees per node
};

// The angle at q counter-clockwise from the leg towards r to the leg towards p, in degrees
// [0, 360): the interior angle of a counter-clockwise outline; 0 where a leg has no length.
double Q2D_Folding_Angle(const double* p, const double* q, const double* r) {
    const double ax = r[0] - q[0], ay = r[1] - q[1], bx = p[0] - q[0], by = p[1] - q[1];
    if ((ax == 0 && ay == 0) || (bx == 0 && by == 0)) return 0.0;
    double a = std::atan2(ax * by - ay * bx, ax * bx + ay * by);
    if (a < 0) a += 2 * M_PI;
    return a * 180 / M_PI;
}

// What the folding field must show for an outline: the oracle over the list taken as one ring.
std::vector<double> Q2D_Folding_Ring(const std::vector<double>& xy,
                                     const std::vector<std::int32_t>& outline) {
    std::vector<double> out(xy.size() / 2, 0.0);
    const std::size_t m = outline.size();
    for (std::size_t k = 0; k < m; ++k) {
        const std::int32_t p = outline[(k + m - 1) % m], q = outline[k], r = outline[(k + 1) % m];
        out[static_cast<std::size_t>(q - 1)] = Q2D_Folding_Angle(&xy[2 * static_cast<std::size_t>(p - 1)],
                                                                 &xy[2 * static_cast<std::size_t>(q - 1)],
                                                                 &xy[2 * static_cast<std::size_t>(r - 1)]);
    }
    return out;
}

} // namespace

// Folding shows the outline's angle at its nodes and 0 elsewhere: a convex corner of a
// counter-clockwise outline 90, a straight run 180, a re-entrant corner 270, a repeated node 0;
// several loops are taken as one ring; an entry naming no node of the step is skipped. The legend
// 0 .. 360 goes on the workpiece body alone.
TEST_F(Q2DSRF_Fields_Test, FoldingAnglesOfOutlines) {
    const std::vector<double> plate = {0, 0, 1, 0, 2, 0, 2, 2, 0, 2, 1, 1};
    const std::vector<double> ell = {0, 0, 2, 0, 2, 1, 1, 1, 1, 2, 0, 2};
    const std::vector<double> framed = {0, 0, 4, 0, 4, 4, 0, 4, 1, 1, 1, 3, 3, 3, 3, 1};
    const std::vector<std::int32_t> two_loops = {1, 2, 3, 4, 5, 6, 7, 8};
    const Q2D_Folding_Case cases[] = {
        {"plate", plate, {1, 2, 3, 4, 5}, {90, 180, 90, 90, 90, 0}},
        {"re-entrant corner", ell, {1, 2, 3, 4, 5, 6}, {90, 90, 90, 270, 90, 90}},
        {"repeated node", plate, {1, 2, 2, 3, 4, 5}, {90, 0, 90, 90, 90, 0}},
        {"plate with a hole, one ring", framed, two_loops, Q2D_Folding_Ring(framed, two_loops)},
        {"entry past the nodes", plate, {1, 2, 3, 99, 4, 5}, {90, 180, 0, 0, 90, 0}},
    };
    for (const Q2D_Folding_Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const int n = static_cast<int>(c.XY.size() / 2);
        Q2D_Fields_Step step;
        step.NUMNP = n;
        Load(step, c.Name);
        Model& body = PST.WPCS(2);
        body.V3.XYZ.Resize(3 * n);
        for (int i = 0; i < n; ++i) {
            body.V3.XYZ(3 * i + 1) = c.XY[static_cast<std::size_t>(2 * i)];
            body.V3.XYZ(3 * i + 2) = c.XY[static_cast<std::size_t>(2 * i + 1)];
        }
        body.V3.nXYZ = n;
        body.Line_Point.Point_Vtx.Resize(static_cast<int>(c.Outline.size()));
        std::copy(c.Outline.begin(), c.Outline.end(), body.Line_Point.Point_Vtx.begin());
        body.Line_Point.nLinePt = static_cast<std::int32_t>(c.Outline.size());
        Q2D_Fields_Stale(body, 3 * n, 7.0);
        body.Range_Min = body.Range_Max = 7.0;
        PST.WPCS(1).Range_Min = PST.WPCS(1).Range_Max = 7.0;
        PST.Time = -1;
        Q2DSRF_Read_Folding(unit, 1, 1);
        EXPECT_EQ(body.R1.nVal, n);
        const std::vector<double> shown = Q2D_Fields_Values(body, n);
        for (int i = 0; i < n; ++i) EXPECT_NEAR(shown[i], c.Expected[i], 1e-9) << "node " << i + 1;
        EXPECT_NEAR(body.Value_Min, *std::min_element(c.Expected.begin(), c.Expected.end()), 1e-9);
        EXPECT_NEAR(body.Value_Max, *std::max_element(c.Expected.begin(), c.Expected.end()), 1e-9);
        EXPECT_EQ(body.Range_Min, 0.0);
        EXPECT_EQ(body.Range_Max, 360.0);
        EXPECT_EQ(PST.WPCS(1).Range_Max, 7.0) << "the other bodies keep their legend";
        EXPECT_EQ(PST.Time, 2.5);
    }
    // No outline: all 0.
    Model& body = PST.WPCS(2);
    body.Line_Point.nLinePt = 0;
    Q2DSRF_Read_Folding(unit, 1, 2);
    EXPECT_EQ(body.Value_Max, 0.0);
}

namespace {

// A flow-line grid of (A + 1) x (B + 1) points in NI x NJ parts, point (c, r) at place(c, r).
template <class Place>
void Q2D_Grain_Grid(std::int32_t A, std::int32_t B, std::int32_t NI, std::int32_t NJ, Place place) {
    PST_Flow_2D& grid = PST.Flow2D;
    grid.Setting[FLOW_GRID_MAX_H] = A;
    grid.Setting[FLOW_GRID_MAX_V] = B;
    grid.Setting[FLOW_GRID_FULL_H] = NI;
    grid.Setting[FLOW_GRID_FULL_V] = NJ;
    const int points = (A + 1) * (B + 1);
    grid.Point.Resize(3 * points);
    grid.Setting[FLOW2D_POINT_COUNT] = points;
    for (int r = 1; r <= B + 1; ++r)
        for (int c = 1; c <= A + 1; ++c) {
            const int j = c + (r - 1) * (A + 1);
            const std::array<double, 2> xy = place(c, r);
            grid.Point(3 * j - 2) = xy[0];
            grid.Point(3 * j - 1) = xy[1];
        }
}

struct Q2D_Grain_Case {
    const char* Name;
    std::function<void()> Grid;
    std::vector<std::array<double, 5>> Ellipses; // centre x, y, major, minor, angle
};

std::array<double, 2> Q2D_Grain_Square(int c, int r) { return {double(c), double(r)}; }

} // namespace

// One ellipse per second cell of the grid, centred on it with its major axis along the direction
// stretched most: an undeformed square grid takes the column direction (pi / 2, major = minor), a
// row stretched twice along x gives angle 0, a row running down to the right 3 pi / 4 (the axis,
// not its mirror image). A cell with an invalid neighbour is skipped; grids of fewer than two
// parts, or whose counts reach past the points, give none and end at once.
TEST_F(Q2DSRF_Fields_Test, GrainEllipsesOfKnownGrids) {
    const double root8 = std::sqrt(8.0);
    const Q2D_Grain_Case cases[] = {
        {"square grid", [] { Q2D_Grain_Grid(4, 4, 2, 2, Q2D_Grain_Square); }, {{3, 3, 1, 1, M_PI / 2}}},
        {"rows stretched",
         [] {
             Q2D_Grain_Grid(4, 4, 2, 2, [](int c, int r) {
                 return std::array<double, 2>{2.0 * c, double(r)};
             });
         },
         {{6, 3, 2, 1, 0}}},
        {"rows running down to the right",
         [] {
             Q2D_Grain_Grid(4, 4, 2, 2, [](int c, int r) {
                 return std::array<double, 2>{2.0 * c, r - 2.0 * c};
             });
         },
         {{6, -3, root8, 1, 3 * M_PI / 4}}},
        {"four cells",
         [] { Q2D_Grain_Grid(8, 8, 4, 4, Q2D_Grain_Square); },
         {{3, 3, 1, 1, M_PI / 2}, {3, 7, 1, 1, M_PI / 2}, {7, 3, 1, 1, M_PI / 2}, {7, 7, 1, 1, M_PI / 2}}},
        {"an invalid neighbour",
         [] {
             Q2D_Grain_Grid(8, 8, 4, 4, Q2D_Grain_Square);
             PST.Flow2D.Point(3 * 22 - 2) = 9999999.0; // right of the first cell's centre
         },
         {{3, 7, 1, 1, M_PI / 2}, {7, 3, 1, 1, M_PI / 2}, {7, 7, 1, 1, M_PI / 2}}},
        {"one part along the rows", [] { Q2D_Grain_Grid(4, 4, 1, 2, Q2D_Grain_Square); }, {}},
        {"NI = 0", [] { Q2D_Grain_Grid(4, 4, 0, 2, Q2D_Grain_Square); }, {}},
        {"counts past the points",
         [] {
             Q2D_Grain_Grid(4, 4, 2, 2, Q2D_Grain_Square);
             PST.Flow2D.Setting[FLOW2D_POINT_COUNT] = 10;
         },
         {}},
        {"point count past the list",
         [] {
             Q2D_Grain_Grid(4, 4, 2, 2, Q2D_Grain_Square);
             PST.Flow2D.Point.Resize(30);
         },
         {}},
        {"huge counts",
         [] {
             Q2D_Grain_Grid(4, 4, 2, 2, Q2D_Grain_Square);
             PST.Flow2D.Setting[FLOW_GRID_MAX_H] = std::numeric_limits<std::int32_t>::max();
             PST.Flow2D.Setting[FLOW_GRID_FULL_H] = std::numeric_limits<std::int32_t>::max();
             PST.Flow2D.Setting[FLOW_GRID_FULL_V] = std::numeric_limits<std::int32_t>::max();
         },
         {}},
    };
    for (const Q2D_Grain_Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PST_Reset(PST);
        PST_Resize_WPCS(PST.WPCS, 1);
        c.Grid();
        PST.Grain2D.nItem = 77;
        Q2DSRF_Read_Grain_Flow(unit, 0, 0);
        ASSERT_EQ(PST.Grain2D.nItem, static_cast<std::int32_t>(c.Ellipses.size()));
        for (std::size_t e = 0; e < c.Ellipses.size(); ++e)
            for (int k = 0; k < 5; ++k)
                EXPECT_NEAR(PST.Grain2D.Value(static_cast<int>(5 * e) + k + 1),
                            c.Ellipses[e][static_cast<std::size_t>(k)], 1e-12)
                    << "ellipse " << e + 1 << ", real " << k + 1;
    }
}

// A plane-strain result with a user grid shows no grain flow and releases the list; an
// axisymmetric one with the same grid does. The list grows by a thousand ellipses at a time.
// No workpiece body, or the Mother Ring shown: nothing changes.
TEST_F(Q2DSRF_Fields_Test, GrainFlowOfUserGridsAndLargeGrids) {
    for (std::int16_t symmetry : {Q2DSRF_SYMMETRY_PLANE_STRAIN, Q2DSRF_SYMMETRY_AXISYMMETRIC}) {
        PST.Kind = Model_Word(2, symmetry);
        Q2D_Grain_Grid(4, 4, 2, 2, Q2D_Grain_Square);
        PST.Flow2D.Setting[FLOW_GRID_FIXED_H] = 1;
        PST_Grow_Grain_Flow_2D(PST.Grain2D.Value, 10);
        Q2DSRF_Read_Grain_Flow(unit, 0, 0);
        EXPECT_EQ(PST.Grain2D.nItem, symmetry == Q2DSRF_SYMMETRY_PLANE_STRAIN ? 0 : 1);
        EXPECT_EQ(PST.Grain2D.Value.Count(), symmetry == Q2DSRF_SYMMETRY_PLANE_STRAIN ? 0 : 50);
    }
    PST.Flow2D.Setting[FLOW_GRID_FIXED_H] = 0;
    Q2D_Grain_Grid(130, 130, 65, 65, Q2D_Grain_Square);
    Q2DSRF_Read_Grain_Flow(unit, 0, 0);
    ASSERT_EQ(PST.Grain2D.nItem, 32 * 32);
    // Room for 10 ellipses before: grown to 11 + 1000 at the 11th, to 1012 + 1000 at the 1012th.
    EXPECT_EQ(PST.Grain2D.Value.Count(), 5 * (1012 + 1000));
    EXPECT_EQ(PST.Grain2D.Value(5 * 1024 - 4), 127.0);
    EXPECT_EQ(PST.Grain2D.Value(5 * 1024 - 3), 127.0);

    PST.Ring_Switch = 1;
    Q2D_Grain_Grid(4, 4, 2, 2, Q2D_Grain_Square);
    Q2DSRF_Read_Grain_Flow(unit, 0, 0);
    EXPECT_EQ(PST.Grain2D.nItem, 32 * 32);
    PST.Ring_Switch = 0;
    PST_Resize_WPCS(PST.WPCS, 0);
    Q2DSRF_Read_Grain_Flow(unit, 0, 0);
    EXPECT_EQ(PST.Grain2D.nItem, 32 * 32);
}
