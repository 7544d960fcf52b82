// The repair of inverted and flat quadrilaterals by moving free nodes, and the lift of poor corners.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "looping_split_fixture.h"
#include "mesh/quad/looping_untangle.h"
#include "mesh/quad/quad_mesh_measure.h"

using namespace looping_split_test;

using LoopingUntangle = Mesh_Test;

namespace {

int Looping_Untangle_Id(int nx, int i, int j) { return j * (nx + 1) + i + 1; }

// The coordinates of the boundary nodes (type 1), in node order.
std::vector<double> Boundary_Places() {
    std::vector<double> xy;
    for (int n = 1; n <= Looping.V2.nXYZ; ++n)
        if (Looping.V2.Type(n) == 1) xy.insert(xy.end(), {Looping.V2.XY(2 * n - 1), Looping.V2.XY(2 * n)});
    return xy;
}

} // namespace

// Interior nodes of a grid pushed past their neighbours (folded quadrilaterals), onto a neighbour
// (an edge without length) or onto a straight line (a flat corner) are moved back; boundary nodes
// stay. Where no interior node may move (all fixed) the quadrilaterals stay as they are, counted.
TEST_F(LoopingUntangle, FoldedAndFlatQuadrilateralsAreRepaired) {
    struct Case {
        const char* what;
        std::vector<std::array<double, 3>> moves; // node (i + 10 j), x, y
        bool fixed;
    };
    const Case cases[] = {
        {"one node past its neighbour", {{11, 2.6, 1.1}}, false},
        {"two nodes crossed over", {{11, 2.4, 2.3}, {22, 0.7, 0.6}}, false},
        {"onto a neighbour", {{11, 2.0, 1.0}}, false},
        {"on the line of two neighbours", {{22, 2.0, 3.0}, {21, 1.0, 3.0}}, false},
        {"every interior node fixed", {{11, 2.6, 1.1}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load_Grid(4, 4);
        const std::vector<double> boundary = Boundary_Places();
        for (const auto& m : c.moves)
            Place(Looping_Untangle_Id(4, int(m[0]) % 10, int(m[0]) / 10), m[1], m[2]);
        if (c.fixed)
            for (int n = 1; n <= Looping.V2.nXYZ; ++n)
                if (Looping.V2.Type(n) == 0) Looping.V2.Type(n) = 2;
        const std::vector<int> before = Looping_Unsound_Quads();
        ASSERT_FALSE(before.empty());
        const int left = Looping_Untangle();
        EXPECT_EQ(left, int(Looping_Unsound_Quads().size()));
        if (c.fixed) {
            EXPECT_EQ(Looping_Unsound_Quads(), before);
        } else {
            EXPECT_EQ(left, 0);
            EXPECT_EQ(Quad_Mesh_Measure_Looping().Inverted, 0);
            EXPECT_NEAR(Live_Area(), 16.0, 1e-9);
        }
        EXPECT_EQ(Boundary_Places(), boundary);
        EXPECT_EQ(Mesh_Problems(), "");
    }
}

// A node left close to a corner of its ring makes sound but poor corners: the lift moves it until
// none of its corners lies below the bound; corners at the bound or above are left alone.
TEST_F(LoopingUntangle, PoorCornersAreLiftedAndGoodOnesLeft) {
    Load_Grid(2, 2);
    const int c = Looping_Untangle_Id(2, 1, 1);
    Place(c, 0.55, 0.55);
    ASSERT_LT(Quad_Mesh_Measure_Looping().Min_Jacobian, 0.3);
    ASSERT_TRUE(Looping_Unsound_Quads().empty());
    EXPECT_GT(Looping_Lift_Poor(0.3), 0);
    EXPECT_GE(Quad_Mesh_Measure_Looping().Min_Jacobian, 0.3);
    EXPECT_NEAR(Live_Area(), 4.0, 1e-12);

    Place(c, 1.1, 0.9);
    EXPECT_EQ(Looping_Lift_Poor(0.3), 0);
    EXPECT_EQ(Looping.V2.XY(2 * c - 1), 1.1);
    EXPECT_EQ(Looping.V2.XY(2 * c), 0.9);
}
