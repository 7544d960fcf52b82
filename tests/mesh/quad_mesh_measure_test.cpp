#include "mesh/quad/quad_mesh_measure.h"

#include "mesh/looping_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct Quad_Case {
    const char* Name;
    double XY[8];
    int Inverted;
    double Min_Jacobian, Mean_Jacobian, Angle_Share, Area;
};

// One quadrilateral per row, corners 1..4 in the order given.
TEST(QuadMeshMeasure, SingleQuadrilaterals) {
    const double s = std::sqrt(0.5);
    const Quad_Case cases[] = {
        {"unit square", {0, 0, 1, 0, 1, 1, 0, 1}, 0, 1, 1, 1, 1},
        // Parallelogram sheared by 45 degrees: corners of 45 and 135 degrees, both within the range.
        {"skewed", {0, 0, 1, 0, 2, 1, 1, 1}, 0, s, s, 1, 1},
        // Listed clockwise: every corner turns the wrong way.
        {"inverted", {0, 0, 0, 1, 1, 1, 1, 0}, 1, -1, -1, 0, -1},
        // Bow-tie: corners 3 and 4 swapped; the two crossing edges make two corners turn each way.
        {"bow-tie", {0, 0, 1, 0, 0, 1, 1, 1}, 1, -s, -s, 0.5, 0},
    };
    const int quad[4] = {1, 2, 3, 4};
    for (const Quad_Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const Quad_Mesh_Figures f = Quad_Mesh_Measure(c.XY, 4, quad, 1);
        EXPECT_EQ(f.nQuad, 1);
        EXPECT_EQ(f.Inverted, c.Inverted);
        EXPECT_NEAR(f.Min_Jacobian, c.Min_Jacobian, 1e-12);
        EXPECT_NEAR(f.Mean_Jacobian, c.Mean_Jacobian, 1e-12);
        EXPECT_NEAR(f.Angle_Share, c.Angle_Share, 1e-12);
        EXPECT_NEAR(f.Area, c.Area, 1e-12);
    }
}

// Several quadrilaterals: the mean is over the quadrilaterals' smallest corners; degenerate input.
TEST(QuadMeshMeasure, MeshesAndDegenerateInput) {
    // A unit square and a 2 x 1 rectangle sharing the edge 2-3, and the square listed clockwise.
    const double xy[] = {0, 0, 1, 0, 1, 1, 0, 1, 3, 0, 3, 1};
    const int quads[] = {1, 2, 3, 4, 2, 5, 6, 3, 1, 4, 3, 2};
    Quad_Mesh_Figures f = Quad_Mesh_Measure(xy, 6, quads, 2);
    EXPECT_EQ(f.Inverted, 0);
    EXPECT_NEAR(f.Min_Jacobian, 1, 1e-12);
    EXPECT_NEAR(f.Area, 3, 1e-12);
    f = Quad_Mesh_Measure(xy, 6, quads, 3);
    EXPECT_EQ(f.nQuad, 3);
    EXPECT_EQ(f.Inverted, 1);
    EXPECT_NEAR(f.Mean_Jacobian, (1 + 1 - 1) / 3.0, 1e-12);
    EXPECT_NEAR(f.Area, 2, 1e-12);
    EXPECT_NEAR(f.Angle_Share, 8 / 12.0, 1e-12);

    // Two corners at one place, and a corner outside the node list.
    const double pinched[] = {0, 0, 1, 0, 1, 0, 0, 1};
    const int one[] = {1, 2, 3, 4}, bad[] = {1, 2, 3, 9};
    f = Quad_Mesh_Measure(pinched, 4, one, 1);
    EXPECT_EQ(f.Inverted, 0);
    EXPECT_EQ(f.Flat, 1);
    EXPECT_EQ(f.Min_Jacobian, 0);
    // A node in the middle of a side: a straight corner, flat but not inverted, either side of rounding.
    // (the middle node raised by dy bends the side inwards: scaled Jacobian -2 dy there).
    for (const double dy : {0.0, 1e-12, -1e-12, 1e-6}) {
        const double mid[] = {0, 0, 1, dy, 2, 0, 1, 1};
        f = Quad_Mesh_Measure(mid, 4, one, 1);
        EXPECT_EQ(f.Inverted, dy > 1e-9 ? 1 : 0) << dy;
        EXPECT_EQ(f.Flat, dy > 1e-9 ? 0 : 1) << dy;
    }
    f = Quad_Mesh_Measure(xy, 6, bad, 1);
    EXPECT_EQ(f.Inverted, 1);
    EXPECT_EQ(f.Min_Jacobian, -1);
    EXPECT_EQ(f.Area, 0);
    f = Quad_Mesh_Measure(xy, 6, quads, 0);
    EXPECT_EQ(f.nQuad, 0);
    EXPECT_EQ(f.Min_Jacobian, 0);
}

// The Looping form measures the live quadrilaterals only.
TEST(QuadMeshMeasure, LoopingRecord) {
    Looping_Clear(Looping);
    Looping_Resize_V2(Looping, 6);
    Looping.V2.kXYZ = Looping.V2.nXYZ = 6;
    const double xy[] = {0, 0, 1, 0, 1, 1, 0, 1, 2, 0, 2, 1};
    for (int i = 1; i <= 12; ++i) Looping.V2.XY(i) = xy[i - 1];
    Looping_Resize_Q4(Looping.Q4, 3);
    Looping.Q4.kFace = Looping.Q4.nFace = 3;
    const int quads[] = {1, 2, 3, 4, 2, 5, 6, 3, 1, 4, 3, 2};
    for (int i = 1; i <= 12; ++i) Looping.Q4.Face(i) = quads[i - 1];
    Looping.Q4.Type(1) = 1, Looping.Q4.Type(2) = 0, Looping.Q4.Type(3) = -1;
    const Quad_Mesh_Figures f = Quad_Mesh_Measure_Looping();
    EXPECT_EQ(f.nQuad, 2);
    EXPECT_EQ(f.Inverted, 0);
    EXPECT_NEAR(f.Area, 2, 1e-12);
    EXPECT_NEAR(f.Mean_Jacobian, 1, 1e-12);
    Looping_Clear(Looping);
    EXPECT_EQ(Quad_Mesh_Measure_Looping().nQuad, 0);
}

} // namespace
