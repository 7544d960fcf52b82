#include "mesh/quad/looping_split_cost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "base/vector.h"
#include "looping_split_search_fixture.h"

namespace {

const double W0[6] = {1.0, 0.3, 0.25, 0.25, 0.001, 1.0};
const double W1[6] = {1.0, 0.35, 0.5, 0.5, 0.0, 1.0};

double Score(int kind, int stage, const double* angles, const double* sizes, const double* areas) {
    const double* w = kind % 100 == 0 ? W0 : W1;
    double cost = -1.0;
    Looping_Split_Score(kind, stage, angles, sizes, areas, w[0], w[1], w[2], w[3], w[4], w[5], cost);
    return cost;
}

// The stage costs of hand-worked records: angle qualities 0 at the kind's best angles, the even-split
// term only below 216 degrees for kind 1, no length term for equal reference sizes, clearance from
// a node at its size over 1.2071067811865475 (nothing) to a node on the cut (2 w6).
TEST(Looping_Split_Cost, ScoreStagesOfWorkedRecords) {
    struct Row {
        const char* what;
        int kind;
        double angles[6];
        double sizes[5];
        double areas[3];
        double stage[6];
    };
    const double h = PI_R8 / 2, q = PI_R8 / 4;
    const double deg216 = 216.0 / 180.0 * PI_R8;
    const Row rows[] = {
        {"kind 0, four right angles, halves",
         0,
         {h, h, h, h, PI_R8, PI_R8},
         {2, 1, 1, 2, 0.5},
         {1, 1, 2},
         {0, 0, 0, 0, 0, 0}},
        {"kind 100 is kind 0",
         100,
         {h, h, h, h, PI_R8, PI_R8},
         {2, 1, 1, 2, 0.5},
         {1, 1, 2},
         {0, 0, 0, 0, 0, 0}},
        // q = 1 each: mean 1, spread 0; r = 1/4 at both ends: t = 1/2, 0.25 t^2.
        {"kind 0, quarter angles",
         0,
         {q, q, 3 * q, 3 * q, PI_R8, PI_R8},
         {2, 1, 1, 2, 0.5},
         {1, 1, 2},
         {1, 1, 1.0625, 1.0625, 1.0625, 1.0625}},
        // Length u = (1.5 - 1) / (2 - 1) = 0.5: 0.25 * 0.25; areas 1 : 3: t = 0.5, 0.001 * 0.25.
        {"kind 0, length and area",
         0,
         {h, h, h, h, PI_R8, PI_R8},
         {2, 1, 1, 2, 1.5},
         {1, 3, 4},
         {0, 0, 0, 0.0625, 0.06275, 0.06275}},
        {"kind 0, equal references",
         0,
         {h, h, h, h, PI_R8, PI_R8},
         {2, 1, 2, 2.00001, 50},
         {1, 1, 2},
         {0, 0, 0, 0, 0, 0}},
        // Clearance of a node on the cut: v = 1, 2 * w6.
        {"kind 0, node on the cut",
         0,
         {h, h, h, h, PI_R8, PI_R8},
         {0, 1, 1, 2, 0},
         {1, 1, 2},
         {0, 0, 0, 0, 0, 2}},
        // Kind 1: straight and reflex remainders cost nothing; 270 degrees has no even-split term.
        {"kind 1, pi and right angles",
         1,
         {h, PI_R8, h, h, PI_R8, 1.5 * PI_R8},
         {2, 1, 1, 2, 0.5},
         {1, 2, 3},
         {0, 0, 0, 0, 0, 0}},
        // Kind 1 at 3 pi / 4: quality 1 at each of the four angles (mean 1); the ends at exactly 216
        // degrees get no even-split term, and stage 5 adds nothing (w5 = 0 and no area term).
        {"kind 1, 216 degrees",
         1,
         {3 * q, 3 * q, deg216 - 3 * q, deg216 - 3 * q, deg216, deg216},
         {2, 1, 1, 2, 0},
         {1, 2, 3},
         {NAN, NAN, NAN, NAN, NAN, NAN}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        for (int s = 1; s <= 6; ++s) {
            const double c = Score(r.kind, s, r.angles, r.sizes, r.areas);
            if (!std::isnan(r.stage[0])) {
                EXPECT_NEAR(c, r.stage[s - 1], 1e-12) << "stage " << s;
            }
        }
    }
    // 216 degrees exactly: stages 3 and 2 agree; just below, the even split adds its term.
    const Row& at = rows[7];
    EXPECT_DOUBLE_EQ(Score(1, 3, at.angles, at.sizes, at.areas), Score(1, 2, at.angles, at.sizes, at.areas));
    double below[6] = {3 * q,         3 * q,        deg216 - 1e-6 - 3 * q, deg216 - 1e-6 - 3 * q,
                       deg216 - 1e-6, deg216 - 1e-6};
    EXPECT_GT(Score(1, 3, below, at.sizes, at.areas), Score(1, 2, below, at.sizes, at.areas));
    EXPECT_DOUBLE_EQ(Score(1, 5, below, at.sizes, at.areas), Score(1, 4, below, at.sizes, at.areas));

    // A node at exactly its size over 1.2071067811865475 adds (next to) nothing, a nearer one more.
    double sizes[5] = {0.8 / 1.2071067811865475, 0.8, 1, 2, 0};
    const double* right = rows[0].angles;
    EXPECT_NEAR(Score(0, 6, right, sizes, rows[0].areas), 0.0, 1e-20);
    sizes[0] = 0.5 * 0.8 / 1.2071067811865475;
    EXPECT_NEAR(Score(0, 6, right, sizes, rows[0].areas), 2.0 * 0.25, 1e-12);
}

// Every term is 0 or more: the cost never falls from one stage to the next, for either kind.
TEST(Looping_Split_Cost, ScoreNeverFallsFromStageToStage) {
    std::mt19937 gen(19);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int trial = 0; trial < 500; ++trial) {
        const int kind = trial % 2;
        const double Ai = 0.1 + unit(gen) * (kind ? 2 * PI_R8 - 0.2 : PI_R8 - 0.1);
        const double Aj = 0.1 + unit(gen) * (kind ? 2 * PI_R8 - 0.2 : PI_R8 - 0.1);
        const double ai = unit(gen) * Ai, aj = unit(gen) * Aj;
        const double angles[6] = {ai, aj, Aj - aj, Ai - ai, Ai, Aj};
        const double sizes[5] = {unit(gen) * 2, 0.1 + unit(gen), 0.5 + unit(gen), 1.5 + unit(gen),
                                 unit(gen) * 3};
        const double area = 0.1 + unit(gen);
        const double areas[3] = {area * unit(gen), 0, area};
        double prev = 0.0;
        for (int s = 1; s <= 6; ++s) {
            const double c = Score(kind, s, angles, sizes, areas);
            EXPECT_GE(c, prev) << "trial " << trial << " stage " << s;
            prev = c;
        }
    }
}

// Cuts of the L-shape: crossing and touching edges block a cut; a node on the cut blocks it unless
// both of its edges end at the cut's ends.
TEST(Looping_Split_Cost, CutIsFreeOnTheLShape) {
    Split_Fixture_Reset reset;
    Split_Fixture_Load(Split_Fixture_L_Shape(), 0.5);
    struct Row {
        int i, j, free_cut;
    } rows[] = {
        {3, 9, 1},  // (1, 0) to the reflex corner
        {1, 9, 1},  // the diagonal of the lower left square
        {3, 11, 0}, // through the reflex corner's node
        {5, 11, 0}, // across the two sides at the reflex corner
        {2, 4, 1},  // along the bottom over node 3, whose two edges end at 2 and 4
        {2, 5, 0},  // along the bottom over nodes 3 and 4: edge 3-4 is touched
        {14, 6, 0}, // across the notch sides
        {15, 9, 1}, // (0, 1) to the reflex corner
    };
    for (const Row& r : rows) {
        int f = -1;
        Looping_Cut_Is_Free(r.i, r.j, f);
        EXPECT_EQ(f, r.free_cut) << r.i << "-" << r.j;
    }
}

// The clearance pair: a loop without reflex corner looks only at the four neighbours of the cut's
// ends; one with a reflex corner also at a node across the loop that lies near the cut.
TEST(Looping_Split_Cost, ClearanceLooksAtNeighboursOrAtNodesNearTheCut) {
    Split_Fixture_Reset reset;
    std::vector<double> sizes(12, 0.5);
    sizes[11] = 1.0; // node 12 at (0, 0.5), half its size from the cut x = 0.5
    Split_Fixture_Load(Split_Fixture_Rectangle(), 0.5, sizes);
    double rec[5] = {-1, -1, 0, 0, 0};
    Looping_Cut_Clearance(0, 2, 10, rec);
    EXPECT_DOUBLE_EQ(rec[0], 0.5);
    EXPECT_DOUBLE_EQ(rec[1], 0.5);
    Looping_Cut_Clearance(1, 2, 10, rec);
    EXPECT_DOUBLE_EQ(rec[0], 0.5);
    EXPECT_DOUBLE_EQ(rec[1], 1.0);
    // A node exactly on the cut ends the scan with distance 0.
    Looping.V2.XY(2 * 12 - 1) = 0.5;
    Looping_Cut_Clearance(1, 2, 10, rec);
    EXPECT_NEAR(rec[0], 0.0, 1e-15);
    EXPECT_DOUBLE_EQ(rec[1], 1.0);
    // Without graded sizes there is no clearance.
    Density.Graded = 0;
    Looping_Cut_Clearance(1, 2, 10, rec);
    EXPECT_EQ(rec[0], 2.0);
    EXPECT_EQ(rec[1], 1.0);
}

// Reference sizes: the sides of the smallest rectangle around the loop, whatever its orientation;
// the reflex corner of the L is left out of the general form.
TEST(Looping_Split_Cost, BoxSizesAreTheSmallestRectangle) {
    Split_Fixture_Reset reset;
    auto rotated = [](std::vector<double> xy, double a) {
        for (size_t k = 0; k < xy.size(); k += 2) {
            const double x = xy[k], y = xy[k + 1];
            xy[k] = std::cos(a) * x - std::sin(a) * y + 3.0;
            xy[k + 1] = std::sin(a) * x + std::cos(a) * y - 1.0;
        }
        return xy;
    };
    struct Row {
        const char* what;
        std::vector<double> xy;
        double S, L;
    } rows[] = {
        {"rectangle", Split_Fixture_Rectangle(), 1.0, 2.0},
        {"rotated rectangle", rotated(Split_Fixture_Rectangle(), 0.5), 1.0, 2.0},
        {"rotated square", rotated(Split_Fixture_Polygon({0, 0, 1, 0, 1, 1, 0, 1}, 0.25), 1.1), 1.0, 1.0},
        {"hexagon", Split_Fixture_Polygon({0, 0, 2, 0, 3, 1, 2, 2, 0, 2, -1, 1}, 0.3), 2.0, 4.0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Split_Fixture_Load(r.xy, 0.5);
        double S = 0, L = 0;
        Looping_Box_Sizes_Convex(S, L);
        EXPECT_NEAR(S, r.S, 1e-12);
        EXPECT_NEAR(L, r.L, 1e-12);
        Looping_Box_Sizes(S, L);
        EXPECT_NEAR(S, r.S, 1e-12);
        EXPECT_NEAR(L, r.L, 1e-12);
    }
    Split_Fixture_Load(Split_Fixture_L_Shape(), 0.5);
    double S = 0, L = 0;
    Looping_Box_Sizes(S, L);
    EXPECT_NEAR(S, 2.0, 1e-12);
    EXPECT_NEAR(L, 2.0, 1e-12);

    int calipers[4] = {};
    double dot = 0;
    Looping_Edge_Dot(calipers, 16, 1, dot); // (0, 0.5) -> (0, 0) against (0, 0) -> (0.5, 0)
    EXPECT_DOUBLE_EQ(dot, 0.0);
    Looping_Edge_Dot(calipers, 1, 3, dot);
    EXPECT_DOUBLE_EQ(dot, 0.25);
    EXPECT_EQ(calipers[0], 3);
    EXPECT_EQ(calipers[1], 1);
    EXPECT_EQ(calipers[2], 2);
    EXPECT_EQ(calipers[3], 1);
}

} // namespace
