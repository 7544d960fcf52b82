#include "base/tess_region.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// The place of point p: points of one place are one point.
std::pair<double, double> Region_Test_Place(const std::vector<double>& xy, int p) {
    return {xy[2 * p], xy[2 * p + 1]};
}

// Checks what a region's triangles must hold: every triangle turns counter-clockwise with an area
// (decided exactly), the areas add up to the region's, and each ring side is met once by a triangle
// running along it and every other edge by two, one each way (places counted, not numbers), which
// leaves no triangle outside the region and none over another.
void Region_Test_Check(const std::vector<double>& xy, const std::vector<std::vector<int>>& rings,
                       const std::vector<int>& triangles, double area) {
    ASSERT_EQ(triangles.size() % 3, 0u);
    double sum = 0;
    std::map<std::pair<std::pair<double, double>, std::pair<double, double>>, int> sides;
    for (std::size_t t = 0; t < triangles.size(); t += 3) {
        const double* a = &xy[2 * triangles[t]];
        const double* b = &xy[2 * triangles[t + 1]];
        const double* c = &xy[2 * triangles[t + 2]];
        EXPECT_EQ(Tess_Orient_Exact(a, b, c), 1) << "triangle " << t / 3 << " is turned over or has no area";
        sum += ((b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])) / 2;
        for (int j = 0; j < 3; ++j)
            ++sides[{Region_Test_Place(xy, triangles[t + j]),
                     Region_Test_Place(xy, triangles[t + (j + 1) % 3])}];
    }
    EXPECT_NEAR(sum, area, 1e-9 * std::max(1.0, area));
    // Each ring side in the pieces the points on it cut it into.
    for (const auto& ring : rings)
        for (std::size_t k = 0; k < ring.size(); ++k) {
            const auto a = Region_Test_Place(xy, ring[k]),
                       b = Region_Test_Place(xy, ring[(k + 1) % ring.size()]);
            if (a == b) continue;
            std::map<double, std::pair<double, double>> on{{0.0, a}, {1.0, b}};
            const double pa[2] = {a.first, a.second}, pb[2] = {b.first, b.second};
            const double dx = b.first - a.first, dy = b.second - a.second;
            for (std::size_t p = 0; p < xy.size() / 2; ++p) {
                const double t =
                    ((xy[2 * p] - a.first) * dx + (xy[2 * p + 1] - a.second) * dy) / (dx * dx + dy * dy);
                if (t > 0 && t < 1 && Tess_Orient_Exact(pa, pb, &xy[2 * p]) == 0)
                    on[t] = Region_Test_Place(xy, static_cast<int>(p));
            }
            for (auto it = on.begin(); std::next(it) != on.end(); ++it)
                --sides[{it->second, std::next(it)->second}];
        }
    for (const auto& [side, count] : sides) {
        const auto back = sides.find({side.second, side.first});
        EXPECT_EQ(count, back == sides.end() ? 0 : back->second)
            << "(" << side.first.first << ", " << side.first.second << ")-(" << side.second.first << ", "
            << side.second.second << ") is not met side to side";
    }
}

struct Region_Case {
    std::string What;
    std::vector<double> XY;
    std::vector<std::vector<int>> Rings;
    double Area;
};

// A rectangle of w x h with a point every unit along its sides, counter-clockwise from (0, 0), each
// point shifted across its side by `jitter` times a pattern of the last bits (0: exactly in a row).
Region_Case Region_Test_Rows(int w, int h, double jitter) {
    Region_Case c{"rectangle " + std::to_string(w) + " x " + std::to_string(h) + " with points in rows",
                  {},
                  {{}},
                  double(w) * h};
    auto add = [&](double x, double y) {
        c.Rings[0].push_back(static_cast<int>(c.XY.size() / 2));
        c.XY.push_back(x);
        c.XY.push_back(y);
    };
    const double wiggle[4] = {0, 1, -1, 0.5};
    int k = 0;
    for (int i = 0; i < w; ++i) add(i, jitter * wiggle[k++ % 4]);
    for (int j = 0; j < h; ++j) add(w + jitter * wiggle[k++ % 4], j);
    for (int i = w; i > 0; --i) add(i, h + jitter * wiggle[k++ % 4]);
    for (int j = h; j > 0; --j) add(jitter * wiggle[k++ % 4], j);
    return c;
}

// Rings as the cut line of a body leaves them: outlines counter-clockwise, holes clockwise, points in
// a row along sides, a hole touching its outline, loops touching at points, a flap run out and back.
TEST(Tess_Region_Test, RegionIsCoveredSideToSide) {
    std::vector<Region_Case> cases = {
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
        {"hole touching its outline at two corners, the region in two",
         {0, 0, 2, 0, 4, 0, 4, 4, 2, 4, 0, 4, 1, 2, 3, 2},
         {{0, 1, 2, 3, 4, 5}, {1, 6, 4, 7}},
         12},
        {"two squares touching at a corner",
         {0, 0, 1, 0, 1, 1, 0, 1, 2, 1, 2, 2, 1, 2},
         {{0, 1, 2, 3}, {2, 4, 5, 6}},
         2},
        {"two squares touching at a corner, one ring passing it twice",
         {0, 0, 1, 0, 1, 1, 2, 1, 2, 2, 1, 2, 0, 1},
         {{0, 1, 2, 3, 4, 5, 2, 6}},
         2},
        {"two squares sharing a side", {0, 0, 2, 0, 2, 2, 0, 2, 4, 0, 4, 2}, {{0, 1, 2, 3}, {1, 4, 5, 2}}, 8},
        {"comb",
         {0, 0, 5, 0, 5, 3, 4, 3, 4, 1, 3, 1, 3, 3, 2, 3, 2, 1, 1, 1, 1, 3, 0, 3},
         {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
         11},
        {"slanted sides off a row by rounding",
         {0, 0, 1.0000000000000002, 1, 2, 2, 3, 3.0000000000000004, 4, 4, 0, 4},
         {{0, 1, 2, 3, 4, 5}},
         8},
        {"a side run out to (15, 5) and back, one point at its foot",
         {0, 0, 10, 0, 10, 5, 15, 5, 10, 10, 0, 10},
         {{0, 1, 2, 3, 2, 4, 5}},
         100},
        {"a side run out to (15, 5) and back, two points at its foot",
         {0, 0, 10, 0, 10, 5, 15, 5, 10, 5, 10, 10, 0, 10},
         {{0, 1, 2, 3, 4, 5, 6}},
         100},
        {"corner with sides of 1e-11",
         {0, 0, 1e-11, 0, 10, 0, 10, 10, 0, 10, 0, 1e-11},
         {{0, 1, 2, 3, 4, 5}},
         100},
        {"a loop of no area bounds nothing", {0, 0, 1, 0, 2, 0}, {{0, 1, 2}}, 0},
    };
    cases.push_back(Region_Test_Rows(100, 1, 0));
    cases.push_back(Region_Test_Rows(40, 30, 0));
    cases.push_back(Region_Test_Rows(40, 30, 1e-15));
    {
        // A regular polygon of 200 points: every point on one circle.
        Region_Case c{"regular polygon of 200 points", {}, {{}}, 0};
        for (int k = 0; k < 200; ++k) {
            c.Rings[0].push_back(k);
            c.XY.push_back(3 + 7 * std::cos(2 * M_PI * k / 200));
            c.XY.push_back(-2 + 7 * std::sin(2 * M_PI * k / 200));
        }
        c.Area = 200 * 49 * std::sin(2 * M_PI / 200) / 2;
        cases.push_back(c);
    }
    for (const Region_Case& c : cases) {
        SCOPED_TRACE(c.What);
        std::vector<int> triangles;
        ASSERT_TRUE(Tess_Region(c.XY, c.Rings, triangles));
        Region_Test_Check(c.XY, c.Rings, triangles, c.Area);
    }
}

// Rings that bound no region: a hole outside every outline, outlines over one another, an outline
// turned clockwise, a ring crossing itself, rings crossing each other, a coordinate that is no number.
TEST(Tess_Region_Test, RingsThatBoundNoRegionAreRefused) {
    const struct {
        const char* What;
        std::vector<double> XY;
        std::vector<std::vector<int>> Rings;
    } cases[] = {
        {"hole outside", {0, 0, 1, 0, 1, 1, 0, 1, 3, 3, 3, 4, 4, 4}, {{0, 1, 2, 3}, {4, 5, 6}}},
        {"outlines over one another",
         {0, 0, 2, 0, 2, 2, 0, 2, 1, 1, 3, 1, 3, 3, 1, 3},
         {{0, 1, 2, 3}, {4, 5, 6, 7}}},
        {"outline turned clockwise", {0, 0, 0, 1, 1, 1, 1, 0}, {{0, 1, 2, 3}}},
        {"ring crossing itself", {0, 0, 2, 2, 2, 0, 0, 2}, {{0, 1, 2, 3}}},
        {"rings crossing", {0, 0, 4, 0, 4, 1, 0, 1, 1, -1, 2, -1, 2, 3, 1, 3}, {{0, 1, 2, 3}, {4, 5, 6, 7}}},
        {"no number", {0, 0, 1, 0, NAN, 1}, {{0, 1, 2}}},
    };
    for (const auto& c : cases) {
        std::vector<int> triangles{1, 2, 3};
        EXPECT_FALSE(Tess_Region(c.XY, c.Rings, triangles)) << c.What;
        EXPECT_TRUE(triangles.empty()) << c.What;
    }
}

// The turn of three points is decided exactly where rounding hides it: a point one unit of the last
// place off a row of points, on either side, and the row itself.
TEST(Tess_Region_Test, OrientationIsExact) {
    const double a[2] = {0.5, 0.5}, b[2] = {12, 12}, row[2] = {24, 24};
    const double up[2] = {24, std::nextafter(24.0, 25.0)}, down[2] = {24, std::nextafter(24.0, 23.0)};
    EXPECT_EQ(Tess_Orient_Exact(a, b, row), 0);
    EXPECT_EQ(Tess_Orient_Exact(a, b, up), 1);
    EXPECT_EQ(Tess_Orient_Exact(a, b, down), -1);
    EXPECT_EQ(Tess_Orient_Exact(b, a, up), -1);
    EXPECT_EQ(Tess_Orient_Exact(up, a, b), 1);
}

} // namespace
