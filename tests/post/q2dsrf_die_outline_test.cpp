// Die outlines of a 2-D result step: lines and arcs sampled into a closed polygon (steps per arc,
// arcs left out, merged points, the merge distance) and the polygon cut into the die's display model
// (vertices, outline edges, triangles whose area is the outline's, room for mirror copies, a
// degenerate outline).
#include "post/q2dsrf_die_outline.h"

#include "post/q2dsrf_models.h"

#include "q2dsrf_die_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double DIE_OUTLINE_TEST_PI = 3.141592653589793;

// Samples the analysis outline of a single row.
Q2DSRF_Outline_List Die_Outline_Test_Sample(const Q2D_Die_Geometry& g, double a_min) {
    Q2D_Die_Row row;
    row.Analysis = g;
    row.A_Min = a_min;
    const Q2D_Die_Tables t = Q2D_Die_Make_Tables({row});
    Q2DSRF_Outline_List list;
    Q2DSRF_Die_Outline(t.R, t.I, 1, t.r_len, t.i_len, Q2DSRF_Die_Place(t.I, 1, t.i_len, true), list);
    return list;
}

double Die_Outline_Test_Shoelace(const Q2DSRF_Outline_List& list) {
    const int n = list.Count();
    double a = 0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        a += list.XY[2 * i] * list.XY[2 * j + 1] - list.XY[2 * j] * list.XY[2 * i + 1];
    }
    return a / 2;
}

// The summed area of the model's triangles, and whether every corner names a vertex of the model.
double Die_Outline_Test_Triangle_Area(const Model& m, bool& corners_ok) {
    double a = 0;
    corners_ok = true;
    for (int f = 1; f <= m.T3.nFace; ++f) {
        int v[3];
        for (int k = 0; k < 3; ++k) {
            v[k] = m.T3.Face(3 * f - 2 + k);
            corners_ok = corners_ok && v[k] >= 1 && v[k] <= m.V3.nXYZ;
        }
        if (!corners_ok) return 0;
        const auto x = [&](int i) { return m.V3.XYZ(3 * i - 2); };
        const auto y = [&](int i) { return m.V3.XYZ(3 * i - 1); };
        a += ((x(v[1]) - x(v[0])) * (y(v[2]) - y(v[0])) - (x(v[2]) - x(v[0])) * (y(v[1]) - y(v[0]))) / 2;
    }
    return a;
}

int Die_Outline_Test_Kind_Count(const Q2DSRF_Outline_List& list, std::int32_t kind) {
    int n = 0;
    for (std::int32_t k : list.Kind) n += k == kind;
    return n;
}

struct Die_Outline_Case {
    const char* Name;
    Q2D_Die_Geometry Geometry;
    double A_Min;
    int Points;      // sampled
    int Joints;      // points of kind 2
    double Area;     // of the closed outline (0: not checked)
    double Area_Tol; // the faceting error allowed
};

} // namespace

// Lines add their end points, arcs 4 to 360 steps by their length against the die's size, one step
// when shorter than the shortest arc, none when their radius is below it; segment joints are kind 2.
// The closed outlines are ear-cut into triangles whose area is the outline's.
TEST(Q2DSRF_Die_Outline, LinesAndArcsSampledAndCut) {
    const double r = 10;
    const Die_Outline_Case cases[] = {
        {"square of four lines",
         {{{0, 0}, {10, 10}}, Q2D_Die_Polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}})},
         0.0,
         4,
         4,
         100.0,
         1e-12},
        // Mean size 20: 15.708 * 90 / 20 * 10 = 707 steps, held to 360.
        {"quarter disc, two lines and a counter-clockwise arc",
         {{{0, 0}, {20, 20}},
          {Q2D_Die_Line(0, 0, r, 0), Q2D_Die_Arc(1, r, 0, 0, r, 0, 0, r), Q2D_Die_Line(0, r, 0, 0)}},
         0.0,
         362,
         3,
         DIE_OUTLINE_TEST_PI * r * r / 4,
         1e-3},
        // The same quarter disc run the other way: the arc clockwise.
        {"quarter disc, clockwise arc",
         {{{0, 0}, {20, 20}},
          {Q2D_Die_Line(0, 0, 0, r), Q2D_Die_Arc(2, r, 0, 0, 0, r, r, 0), Q2D_Die_Line(r, 0, 0, 0)}},
         0.0,
         362,
         3,
         -DIE_OUTLINE_TEST_PI * r * r / 4,
         1e-3},
        // A die of size 1000: 1.571 * 90 / 1000 * 10 rounds to 1, raised to 4 steps.
        {"small corner arc of a large die takes four steps",
         {{{0, 0}, {1000, 1000}},
          {Q2D_Die_Line(0, 1, 1000, 1), Q2D_Die_Arc(2, 1, 1000, 0, 1000, 1, 1001, 0),
           Q2D_Die_Line(1001, 0, 1001, -1000), Q2D_Die_Line(1001, -1000, 0, -1000),
           Q2D_Die_Line(0, -1000, 0, 1)}},
         0.0,
         8,
         5,
         0.0,
         0.0},
        // Radius 0.5 below the shortest arc 1: the outline goes on from the point before it.
        {"arc below the shortest arc size left out",
         {{{0, 0}, {10, 1}},
          {Q2D_Die_Line(0, 0, 10, 0), Q2D_Die_Arc(1, 0.5, 10, 0.5, 10, 0, 10, 1), Q2D_Die_Line(10, 1, 0, 1),
           Q2D_Die_Line(0, 1, 0, 0)}},
         1.0,
         3,
         3,
         5.0,
         1e-12},
        // An arc of length 0.5 (radius 1, half a radian) shorter than the shortest arc 0.8 adds its end.
        {"arc shorter than the shortest arc takes one step",
         {{{0, 0}, {10, 10}},
          {Q2D_Die_Line(0, 0, 1, 0), Q2D_Die_Arc(1, 1, 0, 0, 1, 0, std::cos(0.5), std::sin(0.5)),
           Q2D_Die_Line(std::cos(0.5), std::sin(0.5), 0, 0)}},
         0.8,
         3,
         3,
         0.0,
         0.0},
        // The second point is kept however near the first; from the third on a near point is dropped.
        {"near points merged from the third on",
         {{{0, 0}, {10, 10}},
          {Q2D_Die_Line(0, 0, 0, 0), Q2D_Die_Line(0, 0, 0, 1e-6), Q2D_Die_Line(0, 1e-6, 0, 2e-6),
           Q2D_Die_Line(0, 2e-6, 10, 0)}},
         0.0,
         3,
         3,
         0.0,
         0.0},
    };
    for (const Die_Outline_Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const Q2DSRF_Outline_List list = Die_Outline_Test_Sample(c.Geometry, c.A_Min);
        ASSERT_EQ(list.Count(), c.Points);
        EXPECT_EQ(Die_Outline_Test_Kind_Count(list, 2), c.Joints);
        EXPECT_EQ(Die_Outline_Test_Kind_Count(list, 1), c.Points - c.Joints);
        EXPECT_EQ(list.Kind.back(), 2);
        // The merge distance: 1e-6 of the die's size (the mean of the points' width and height), at
        // least 1e-4.
        const auto& p = c.Geometry.Points;
        const double size = (std::fabs(p[1][0] - p[0][0]) + std::fabs(p[1][1] - p[0][1])) / 2;
        EXPECT_DOUBLE_EQ(Q2DSRF_Die_Outline_Tolerance(), std::max(1e-4, 1e-6 * size));
        if (c.Area == 0.0) continue;
        EXPECT_NEAR(Die_Outline_Test_Shoelace(list), c.Area, std::fabs(c.Area) * c.Area_Tol);

        Model m;
        ASSERT_TRUE(Q2DSRF_Die_Outline_Model(m, list, 1, 0.05));
        EXPECT_EQ(m.T3.nFace, c.Points - 2);
        bool corners_ok = false;
        // A clockwise outline is taken counter-clockwise: the area is the outline's, positive.
        const double area = std::fabs(Die_Outline_Test_Shoelace(list));
        EXPECT_NEAR(Die_Outline_Test_Triangle_Area(m, corners_ok), area, 1e-9 * area);
        EXPECT_TRUE(corners_ok);
        Q2DSRF_Model_Area(m);
        EXPECT_NEAR(m.Volume, area, 1e-9 * area);
    }
}

// The clockwise arc runs through its middle at 45 degrees, the counter-clockwise one the other way
// round through 225 degrees.
TEST(Q2DSRF_Die_Outline, ArcSense) {
    for (std::int32_t kind : {1, 2}) {
        SCOPED_TRACE(kind);
        const Q2D_Die_Geometry g{{{-10, -10}, {10, 10}}, {Q2D_Die_Arc(kind, 10, 0, 0, 0, 10, 10, 0)}};
        const Q2DSRF_Outline_List list = Die_Outline_Test_Sample(g, 0.0);
        ASSERT_GE(list.Count(), 4);
        const int mid = list.Count() / 2 - 1;
        const double angle = std::atan2(list.XY[2 * mid + 1], list.XY[2 * mid]) * 180 / DIE_OUTLINE_TEST_PI;
        EXPECT_NEAR(angle, kind == 2 ? 45.0 : -135.0, 2.0);
        EXPECT_NEAR(list.XY[2 * list.Count() - 2], 10.0, 1e-9);
        EXPECT_NEAR(list.XY[2 * list.Count() - 1], 0.0, 1e-9);
    }
}

// The model of a triangle and of a square in either winding: vertices at z = 0 on the boundary in
// counter-clockwise order, the outline edges, the outline group, triangles counter-clockwise about
// their normals +z, the merge distance; the edge count is the room the triangle edge builder fills.
TEST(Q2DSRF_Die_Outline, ModelOfTriangleAndSquare) {
    struct Model_Case {
        const char* Name;
        std::vector<double> XY;
        int Triangles, Edges;
    } cases[] = {
        {"triangle", {0, 0, 4, 0, 0, 3}, 1, 3},
        {"square counter-clockwise", {0, 0, 2, 0, 2, 2, 0, 2}, 2, 6},
        {"square clockwise", {0, 0, 0, 2, 2, 2, 2, 0}, 2, 6},
        {"triangle clockwise", {0, 0, 0, 3, 4, 0}, 1, 3},
    };
    for (const Model_Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Q2DSRF_Outline_List list;
        list.XY = c.XY;
        const int n = static_cast<int>(c.XY.size() / 2);
        for (int i = 0; i < n; ++i) list.Kind.push_back(i % 2 == 0 ? 2 : 1);
        Model m;
        ASSERT_TRUE(Q2DSRF_Die_Outline_Model(m, list, 1, 0.25));
        EXPECT_EQ(m.Dim, 2);
        EXPECT_EQ(m.V3.nXYZ, n);
        EXPECT_EQ(m.T3.nFace, c.Triangles);
        EXPECT_EQ(m.E2.nEdge, c.Edges);
        EXPECT_EQ(m.Q4.nFace + m.T4.nPoly + m.H8.nPoly, 0);
        EXPECT_EQ(m.Line_Point.nLinePt, n);
        EXPECT_EQ(m.Line_Set.nSet, 0);
        EXPECT_EQ(m.Line.nLine, 0);
        EXPECT_DOUBLE_EQ(m.Measure_2, 0.25);
        // Vertices in counter-clockwise order: a clockwise outline from its last point back.
        double twice_area = 0;
        for (int i = 0; i < n; ++i)
            twice_area +=
                c.XY[2 * i] * c.XY[(2 * i + 3) % (2 * n)] - c.XY[(2 * i + 2) % (2 * n)] * c.XY[2 * i + 1];
        const bool reversed = twice_area < 0;
        for (int j = 1; j <= n; ++j) {
            const int p = reversed ? n + 1 - j : j; // the outline point of vertex j
            EXPECT_EQ(m.V3.XYZ(3 * j - 2), c.XY[2 * p - 2]);
            EXPECT_EQ(m.V3.XYZ(3 * j - 1), c.XY[2 * p - 1]);
            EXPECT_EQ(m.V3.XYZ(3 * j), 0.0);
            EXPECT_EQ(m.V3.Type(j), 2);
            EXPECT_EQ(m.E2.Edge(2 * j - 1), j);
            EXPECT_EQ(m.E2.Edge(2 * j), j % n + 1);
            EXPECT_EQ(m.E2.Type(j), 2);
            EXPECT_EQ(m.Line_Point.Point_Vtx(j), j);
            EXPECT_EQ(m.Line_Point.Point_Aux1(j), list.Kind[p - 1]);
        }
        // Every triangle turns counter-clockwise, about its normal +z.
        for (int f = 1; f <= m.T3.nFace; ++f) {
            Model one;
            SRF_Copy_Model(m, one);
            one.T3.nFace = 1;
            for (int k = 1; k <= 3; ++k) one.T3.Face(k) = m.T3.Face(3 * f - 3 + k);
            bool ok = false;
            EXPECT_GT(Die_Outline_Test_Triangle_Area(one, ok), 0.0) << f;
        }
        for (int f = 1; f <= m.T3.nFace; ++f) {
            EXPECT_EQ(m.T3.Norm(3 * f - 2), 0.0);
            EXPECT_EQ(m.T3.Norm(3 * f - 1), 0.0);
            EXPECT_EQ(m.T3.Norm(3 * f), 1.0);
            EXPECT_EQ(m.T3.Type(f), 1);
        }
        if (n == 3) {
            EXPECT_EQ(m.T3.Face(1), 1);
            EXPECT_EQ(m.T3.Face(2), 2);
            EXPECT_EQ(m.T3.Face(3), 3);
        }
    }
}

// Room for 26 copies (25 mirror copies) while the counts describe the outline alone; a record long
// enough keeps its lists, and its coordinates beyond the outline stay.
TEST(Q2DSRF_Die_Outline, RoomForCopiesAndKeptLists) {
    Q2DSRF_Outline_List square;
    square.XY = {0, 0, 2, 0, 2, 2, 0, 2};
    square.Kind = {2, 2, 2, 2};
    Model m;
    ASSERT_TRUE(Q2DSRF_Die_Outline_Model(m, square, 26, 0.1));
    EXPECT_EQ(m.V3.Item_Flag.Count(), 26 * 4);
    EXPECT_EQ(m.V3.XYZ.Count(), 3 * 26 * 4);
    EXPECT_EQ(m.E2.Item_Flag.Count(), 26 * 6);
    EXPECT_EQ(m.T3.Item_Flag.Count(), 26 * 2);
    EXPECT_EQ(m.V3.nXYZ, 4);
    EXPECT_EQ(m.T3.nFace, 2);
    EXPECT_EQ(m.E2.nEdge, 6);

    m.V3.XYZ(3 * 4 + 1) = 77.0; // a coordinate of a mirror copy's room
    const double* before = m.V3.XYZ.Data();
    Q2DSRF_Outline_List triangle;
    triangle.XY = {0, 0, 1, 0, 0, 1};
    triangle.Kind = {2, 2, 2};
    ASSERT_TRUE(Q2DSRF_Die_Outline_Model(m, triangle, 1, 0.1));
    EXPECT_EQ(m.V3.XYZ.Data(), before);
    EXPECT_EQ(m.V3.XYZ(3 * 4 + 1), 77.0);
    EXPECT_EQ(m.V3.nXYZ, 3);
    EXPECT_EQ(m.T3.nFace, 1);

    Q2DSRF_Outline_List two;
    two.XY = {0, 0, 1, 0};
    two.Kind = {2, 2};
    EXPECT_FALSE(Q2DSRF_Die_Outline_Model(m, two, 1, 0.1));
    EXPECT_EQ(m.V3.nXYZ, 3);
}

// Outlines the ear cut makes no triangle of (all corners on one line, a boundary through itself, one
// point repeated) keep their outline edges alone: no edge names vertex 0.
TEST(Q2DSRF_Die_Outline, DegenerateOutlineNamesNoVertexZero) {
    const std::vector<double> outlines[] = {
        {0, 0, 1, 0, 2, 0, 3, 0, 4, 0},
        {0, 0, 2, 2, 2, 0, 0, 2, 1, 3},
        {0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const std::vector<double>& xy : outlines) {
        Q2DSRF_Outline_List list;
        list.XY = xy;
        list.Kind.assign(xy.size() / 2, 2);
        SCOPED_TRACE(list.Count());
        Model m;
        ASSERT_TRUE(Q2DSRF_Die_Outline_Model(m, list, 1, 0.1));
        EXPECT_EQ(m.T3.nFace, 0);
        ASSERT_EQ(m.E2.nEdge, list.Count());
        for (int e = 1; e <= m.E2.nEdge; ++e) {
            EXPECT_EQ(m.E2.Edge(2 * e - 1), e);
            EXPECT_EQ(m.E2.Edge(2 * e), e % list.Count() + 1);
        }
        EXPECT_EQ(m.V3.nXYZ, list.Count());
    }
}
