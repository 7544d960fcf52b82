#include "export/stl_cut_cap.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

double Cap_Test_Cross(const std::vector<double>& xy, int a, int b, int c) {
    return (xy[2 * b] - xy[2 * a]) * (xy[2 * c + 1] - xy[2 * a + 1]) -
           (xy[2 * b + 1] - xy[2 * a + 1]) * (xy[2 * c] - xy[2 * a]);
}

// Loops of the cut line as a cap meets them: outlines counter-clockwise, holes clockwise, points in a
// row along sides, a hole touching its outline, loops touching at a point. A cap must cover the loops'
// area exactly, turn every triangle the outlines' way and use each loop side once, run back along
// (the faces on the other side of the cut line meet it there), every other side twice, both ways.
TEST(STL_Cut_Cap_Test, CapMeetsItsLoopsSideToSide) {
    const struct {
        const char* What;
        std::vector<double> XY;
        std::vector<std::vector<int>> Loops;
        double Area;
    } cases[] = {
        {"square with points in a row",
         {0, 0, 1, 0, 2, 0, 2, 1, 2, 2, 1, 2, 0, 2, 0, 1},
         {{0, 1, 2, 3, 4, 5, 6, 7}},
         4},
        {"square with a hole",
         {0, 0, 4, 0, 4, 4, 0, 4, 1, 1, 1, 3, 3, 3, 3, 1},
         {{0, 1, 2, 3}, {4, 5, 6, 7}},
         12},
        {"two holes side by side",
         {0, 0, 6, 0, 6, 3, 0, 3, 1, 1, 1, 2, 2, 2, 2, 1, 4, 1, 4, 2, 5, 2, 5, 1},
         {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}},
         16},
        {"hole touching its outline at a corner",
         {0, 0, 4, 0, 4, 4, 0, 4, 2, 2, 2, 4, 3, 3},
         {{0, 1, 2, 5, 3}, {4, 5, 6}},
         15},
        {"two squares touching at a corner",
         {0, 0, 1, 0, 1, 1, 0, 1, 2, 1, 2, 2, 1, 2},
         {{0, 1, 2, 3}, {2, 4, 5, 6}},
         2},
        {"comb",
         {0, 0, 5, 0, 5, 3, 4, 3, 4, 1, 3, 1, 3, 3, 2, 3, 2, 1, 1, 1, 1, 3, 0, 3},
         {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
         11},
        {"slanted sides off a row by rounding",
         {0, 0, 1.0000000000000002, 1, 2, 2, 3, 3.0000000000000004, 4, 4, 0, 4},
         {{0, 1, 2, 3, 4, 5}},
         8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        std::vector<int> triangles;
        ASSERT_TRUE(STL_Cut_Cap(c.XY, c.Loops, triangles));
        ASSERT_EQ(triangles.size() % 3, 0u);
        double area = 0;
        std::map<std::pair<int, int>, int> sides;
        for (std::size_t t = 0; t < triangles.size(); t += 3) {
            const double twice = Cap_Test_Cross(c.XY, triangles[t], triangles[t + 1], triangles[t + 2]);
            EXPECT_GE(twice, -1e-12) << "triangle " << t / 3;
            area += twice / 2;
            for (int j = 0; j < 3; ++j) ++sides[{triangles[t + j], triangles[t + (j + 1) % 3]}];
        }
        EXPECT_NEAR(area, c.Area, 1e-12);
        for (const auto& loop : c.Loops)
            for (std::size_t k = 0; k < loop.size(); ++k) --sides[{loop[k], loop[(k + 1) % loop.size()]}];
        for (const auto& [side, count] : sides) {
            const auto back = sides.find({side.second, side.first});
            EXPECT_EQ(count, back == sides.end() ? 0 : back->second)
                << side.first << "-" << side.second << " is not met side to side";
        }
    }
}

// Loops no cap can close: a hole outside every outline, a loop without area.
TEST(STL_Cut_Cap_Test, LoopsThatCannotBeCappedAreRefused) {
    const struct {
        const char* What;
        std::vector<double> XY;
        std::vector<std::vector<int>> Loops;
    } cases[] = {
        {"hole outside", {0, 0, 1, 0, 1, 1, 0, 1, 3, 3, 3, 4, 4, 4}, {{0, 1, 2, 3}, {4, 5, 6}}},
        {"flat", {0, 0, 1, 0, 2, 0}, {{0, 1, 2}}},
    };
    for (const auto& c : cases) {
        std::vector<int> triangles;
        EXPECT_FALSE(STL_Cut_Cap(c.XY, c.Loops, triangles)) << c.What;
    }
}

} // namespace
