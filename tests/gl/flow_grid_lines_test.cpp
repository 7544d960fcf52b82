// The 2-D flow-line grid over a body: lattice lines by mode and flags, the knot rule, lost points, the
// body outline, the cell form, the cut segments, and the sweep of the mirror display (axisymmetric and
// plane strain, both senses, t = 0, a full revolution), with grids that break their own counts.
#include "gl/flow_grid_common.h"
#include "gl/flow_grid_lines.h"

#include "model_fixtures.h"
#include "tests/flow_grid_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace {

using namespace fixtures;
using Pt = std::array<double, 3>;

// The vertices of one primitive in the list, in order.
std::vector<Pt> Flow_Grid_Lines_Vertices(const Frame_List& list, Frame_Primitive primitive) {
    std::vector<Pt> out;
    for (const Frame_Item& item : list.Items) {
        if (item.What != Frame_Item::Kind::Draw || item.Primitive != primitive) continue;
        for (int v = item.First; v < item.First + item.Count; ++v)
            out.push_back({list.Vertex[3 * v], list.Vertex[3 * v + 1], list.Vertex[3 * v + 2]});
    }
    return out;
}
std::vector<Pt> Points(const Frame_List& list) {
    return Flow_Grid_Lines_Vertices(list, Frame_Primitive::Points);
}
std::vector<Pt> Lines(const Frame_List& list) {
    return Flow_Grid_Lines_Vertices(list, Frame_Primitive::Lines);
}

bool Near(const Pt& a, const Pt& b, double tol = 1e-9) {
    return std::abs(a[0] - b[0]) < tol && std::abs(a[1] - b[1]) < tol && std::abs(a[2] - b[2]) < tol;
}
int Count_At(const std::vector<Pt>& v, const Pt& p) {
    return static_cast<int>(std::count_if(v.begin(), v.end(), [&](const Pt& q) { return Near(p, q); }));
}

// A square body 0..4 x 0..4 in the section plane with one outline loop through its corners.
Model Square_Body() {
    Model m;
    Model_Resize_V3(m, 4);
    m.V3.nXYZ = 4;
    const double xy[4][2] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    for (int v = 1; v <= 4; ++v) {
        m.V3.XYZ(3 * v - 2) = xy[v - 1][0];
        m.V3.XYZ(3 * v - 1) = xy[v - 1][1];
        m.V3.Type(v) = 2;
    }
    const double range[6] = {0, 4, 0, 4, 0, 0};
    std::copy(range, range + 6, m.Range);
    Model_Resize_Line_Set(m, 1);
    m.Line_Set.nSet = 1;
    m.Line_Set.Set_Idx(1) = 4;
    Model_Resize_Line_Point(m, 4);
    m.Line_Point.nLinePt = 4;
    for (int k = 1; k <= 4; ++k) m.Line_Point.Point_Vtx(k) = k;
    return m;
}

class Grid_Lines : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Modules();
        view.View_Box[0] = view.View_Box[1] = -2e6;
        view.View_Box[2] = view.View_Box[3] = 2e6;
        body = Square_Body();
    }
    void TearDown() override { Reset_Modules(); }

    Window_View view;
    Model body;
};

// The body outline alone: four corner points and four closing lines.
constexpr int OUTLINE_POINTS = 4;
constexpr int OUTLINE_LINE_VERTICES = 8;

TEST_F(Grid_Lines, ShownLinesFollowTheModeAndCounts) {
    struct Case {
        const char* name;
        std::int16_t low, high;
        int nFull_H, nFull_V, nBound_H, nBound_V;
        std::vector<double> lines_y; // y of the horizontal lines drawn, in order
        std::vector<double> lines_x; // x of the vertical lines drawn, in order
    };
    // nI = nJ = 4.
    const Case cases[] = {
        {"full H, 2 lines: line stepH + 1", 1, 1, 2, 0, 0, 0, {2}, {}},
        {"full H, 1 line: none", 1, 1, 1, 0, 0, 0, {}, {}},
        {"full H, 4 lines", 1, 1, 4, 0, 0, 0, {1, 2, 3}, {}},
        {"full both", 1, 3, 2, 4, 0, 0, {2}, {1, 2, 3}},
        {"full V only", 1, 2, 2, 2, 0, 0, {}, {2}},
        {"boundary H cut to nI / 2, middle twice", 2, 1, 0, 0, 5, 0, {2, 3, 1, 2}, {}},
        {"boundary both, 1 line each side", 2, 3, 0, 0, 1, 1, {3, 1}, {3, 1}},
        {"boundary H, bH 0: none", 2, 1, 0, 0, 0, 0, {}, {}},
        {"directions 0: none", 1, 0, 4, 4, 0, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PST_Flow_2D g = flow_grid_fixture::Lattice(4, 4, c.low, c.high);
        g.Setting[GRID_NFULL_H] = c.nFull_H;
        g.Setting[GRID_NFULL_V] = c.nFull_V;
        g.Setting[GRID_NBOUND_H] = c.nBound_H;
        g.Setting[GRID_NBOUND_V] = c.nBound_V;
        Frame_List list;
        GL_PST_Grid_Lines(view, body, g, list);
        const auto lines = Lines(list);
        const auto points = Points(list);
        // Every shown line: five knots and four segments, knots ascending; then the outline.
        const std::size_t n = c.lines_y.size() + c.lines_x.size();
        ASSERT_EQ(points.size(), 5 * n + OUTLINE_POINTS);
        ASSERT_EQ(lines.size(), 8 * n + OUTLINE_LINE_VERTICES);
        for (std::size_t a = 0; a < c.lines_y.size(); ++a)
            for (int m = 0; m < 4; ++m) {
                EXPECT_TRUE(Near(lines[8 * a + 2 * m], {double(m), c.lines_y[a], 0}));
                EXPECT_TRUE(Near(lines[8 * a + 2 * m + 1], {double(m + 1), c.lines_y[a], 0}));
            }
        const std::size_t v0 = 8 * c.lines_y.size();
        for (std::size_t a = 0; a < c.lines_x.size(); ++a)
            for (int m = 0; m < 4; ++m) {
                EXPECT_TRUE(Near(lines[v0 + 8 * a + 2 * m], {c.lines_x[a], double(m), 0}));
                EXPECT_TRUE(Near(lines[v0 + 8 * a + 2 * m + 1], {c.lines_x[a], double(m + 1), 0}));
            }
        // The outline closes its loop: 1-2, 2-3, 3-4, 4-1.
        const Pt corners[4] = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
        for (int k = 0; k < 4; ++k) {
            EXPECT_TRUE(Near(lines[lines.size() - 8 + 2 * k], corners[k]));
            EXPECT_TRUE(Near(lines[lines.size() - 8 + 2 * k + 1], corners[(k + 1) % 4]));
        }
        // Black.
        for (std::size_t v = 0; v < list.Color.size(); v += 4)
            ASSERT_EQ(list.Color[v] + list.Color[v + 1] + list.Color[v + 2], 0);
    }
}

TEST_F(Grid_Lines, KnotRuleFollowsTheFlagsAndLostKnotsDropTheirSegments) {
    // Line i = 3 (y = 2) of a 4 x 4 lattice; its segment j has flag (3 - 1) * 4 + j.
    struct Case {
        const char* name;
        std::vector<int> flagged; // segments of the line with flag 1 (the others 0)
        double lost_x;            // x stored for knot (3, 3)
        std::vector<double> knots_x;
        std::vector<std::pair<double, double>> segments_x;
    };
    const Case cases[] = {
        {"segment 2 alone", {2}, 2, {1, 2}, {{1, 2}}},
        {"first and last segments: the end knots count", {1, 4}, 2, {0, 1, 3, 4}, {{0, 1}, {3, 4}}},
        {"segment 2 with a lost far knot", {2}, 999999.5, {1}, {}},
        {"x = 999999 is not lost", {2}, 999999.0, {1, 999999.0}, {{1, 999999.0}}},
        {"negative lost x", {2, 3}, -9999999.0, {1, 3}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PST_Flow_2D g = flow_grid_fixture::Lattice(4, 4, 1, 1);
        g.Setting[GRID_NFULL_H] = 2; // line 3 only
        for (int j = 1; j <= 4; ++j) g.Flag1(8 + j) = 0;
        for (int j : c.flagged) g.Flag1(8 + j) = 1;
        const int k33 = (3 - 1) * 5 + 3;
        g.Point(3 * k33 - 2) = c.lost_x;
        Frame_List list;
        GL_PST_Grid_Lines(view, body, g, list);
        auto points = Points(list);
        auto lines = Lines(list);
        ASSERT_EQ(points.size(), c.knots_x.size() + OUTLINE_POINTS);
        ASSERT_EQ(lines.size(), 2 * c.segments_x.size() + OUTLINE_LINE_VERTICES);
        for (std::size_t a = 0; a < c.knots_x.size(); ++a) EXPECT_TRUE(Near(points[a], {c.knots_x[a], 2, 0}));
        for (std::size_t a = 0; a < c.segments_x.size(); ++a) {
            EXPECT_TRUE(Near(lines[2 * a], {c.segments_x[a].first, 2, 0}));
            EXPECT_TRUE(Near(lines[2 * a + 1], {c.segments_x[a].second, 2, 0}));
        }
    }
}

TEST(Grid_Lost, OnlyXAboveTheLimitIsLost) {
    struct Case {
        Pt p;
        bool lost;
    };
    const Case cases[] = {{{999999.0, 0, 0}, false},   {{999999.5, 0, 0}, true},   {{-999999.5, 0, 0}, true},
                          {{9999999.0, 0, 0}, true},   {{-9999999.0, 0, 0}, true}, {{0, 9999999.0, 0}, false},
                          {{0, 0, -9999999.0}, false}, {{-999999.0, 0, 0}, false}};
    for (const Case& c : cases) EXPECT_EQ(Grid_Point_Lost(c.p.data()), c.lost) << c.p[0] << " " << c.p[1];
}

TEST_F(Grid_Lines, BrokenLatticeDrawsNoLatticeLineAndReadsNothingOutside) {
    struct Case {
        const char* name;
        void (*spoil)(PST_Flow_2D&);
    };
    const Case cases[] = {
        {"nFull_H above nI: step 0", [](PST_Flow_2D& g) { g.Setting[GRID_NFULL_H] = 8; }},
        {"nFull_V above nJ: step 0", [](PST_Flow_2D& g) { g.Setting[GRID_NFULL_V] = 9; }},
        {"negative line count", [](PST_Flow_2D& g) { g.Setting[GRID_NFULL_H] = -2; }},
        {"nXYZ below the lattice's knots", [](PST_Flow_2D& g) { g.Setting[GRID_NXYZ] = 20; }},
        {"knots beyond the stored points",
         [](PST_Flow_2D& g) {
             g.Point.Resize(3 * 10);
             g.Setting[GRID_NXYZ] = 25;
         }},
        {"horizontal flags short", [](PST_Flow_2D& g) { g.Flag1.Resize(7); }},
        {"vertical flags missing", [](PST_Flow_2D& g) { g.Flag2.Free(); }},
        {"nI larger than the grid", [](PST_Flow_2D& g) { g.Setting[GRID_NI] = 40; }},
        {"nJ 0", [](PST_Flow_2D& g) { g.Setting[GRID_NJ] = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PST_Flow_2D g = flow_grid_fixture::Lattice(4, 4, 1, 3);
        g.Setting[GRID_NFULL_H] = 2;
        g.Setting[GRID_NFULL_V] = 2;
        c.spoil(g);
        EXPECT_FALSE(Grid_Lattice_Of(g).Valid);
        flow_grid_fixture::Mirror(1, 90, 2, 4, 0); // the sweep and the end plane visit the lattice as well
        Frame_List list;
        GL_PST_Grid_Lines(view, body, g, list);
        // Base plane and end plane: the outline alone.
        EXPECT_EQ(Points(list).size(), 2u * OUTLINE_POINTS);
        EXPECT_EQ(Lines(list).size(), 2u * OUTLINE_LINE_VERTICES);
    }
}

TEST_F(Grid_Lines, NothingAtAllWithoutBodyOrKnots) {
    struct Case {
        const char* name;
        bool clear_body, move_body, clear_knots;
    };
    const Case cases[] = {
        {"body without nodes", true, false, false},
        {"body outside the view", false, true, false},
        {"grid without knots, cut points set", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model b = Square_Body();
        if (c.clear_body) b.V3.nXYZ = 0;
        if (c.move_body) b.Range[0] = b.Range[1] = 5e6;
        PST_Flow_2D g = flow_grid_fixture::Lattice(4, 4, 1, 1);
        g.Setting[GRID_NFULL_H] = 4;
        flow_grid_fixture::Add_Cut(g, {{0.5, 0.5, 0}, {1.5, 0.5, 0}});
        if (c.clear_knots) g.Setting[GRID_NXYZ] = 0;
        Frame_List list;
        GL_PST_Grid_Lines(view, b, g, list);
        GL_PST_Grid_Cut_Segments(view, b, g, list);
        EXPECT_TRUE(list.Items.empty());
        EXPECT_EQ(list.Current_Color()[0], 255); // not even the colour
    }
}

TEST_F(Grid_Lines, OutlineSkipsBrokenLoopsAndNodes) {
    Model b = Square_Body();
    // Loop 1: entries 1..4 with entry 3 naming a vertex that does not exist; loop 2 ends before it
    // starts; loop 3 ends beyond the stored entries, at the largest number, so that loop 4 would start
    // past it.
    Model_Resize_Line_Set(b, 4);
    b.Line_Set.nSet = 5; // one loop more than stored
    b.Line_Set.Set_Idx(1) = 4;
    b.Line_Set.Set_Idx(2) = 2;
    b.Line_Set.Set_Idx(3) = 2147483647;
    b.Line_Set.Set_Idx(4) = 4;
    b.Line_Point.Point_Vtx(3) = 99;
    PST_Flow_2D g = flow_grid_fixture::Lattice(4, 4, 1, 0);
    Frame_List list;
    GL_PST_Grid_Lines(view, b, g, list);
    EXPECT_EQ(Points(list).size(), 3u);
    // 1-2 and 4-1 remain of the closed loop.
    const auto lines = Lines(list);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(Near(lines[0], {0, 0, 0}));
    EXPECT_TRUE(Near(lines[1], {4, 0, 0}));
    EXPECT_TRUE(Near(lines[2], {0, 4, 0}));
    EXPECT_TRUE(Near(lines[3], {0, 0, 0}));
}

TEST_F(Grid_Lines, CellFormDrawsItsPointsAndFlaggedSegments) {
    // Four points of a unit cell; three listed segments, the second unflagged, the third naming a point
    // beyond the knots; one more counted than stored.
    PST_Flow_2D g;
    PST_Grow_Flow_Lines_2D(g, 4);
    const Pt p[4] = {{1, 1, 0}, {2, 1, 0}, {2, 2, 0}, {1, 2, 0}};
    for (int k = 1; k <= 4; ++k)
        for (int c = 0; c < 3; ++c) g.Point(3 * k - 2 + c) = p[k - 1][c];
    g.List2.Resize(6);
    const int seg[6] = {1, 2, 2, 3, 3, 7};
    for (int k = 1; k <= 6; ++k) g.List2(k) = seg[k - 1];
    g.Flag1.Resize(3);
    g.Flag1(1) = 1, g.Flag1(2) = 0, g.Flag1(3) = 1;
    g.Setting[GRID_NXYZ] = 4;
    g.Setting[GRID_NSEG] = 4;
    g.Setting[GRID_NCELL] = 1;
    Frame_List list;
    GL_PST_Grid_Lines(view, body, g, list);
    auto points = Points(list);
    auto lines = Lines(list);
    ASSERT_EQ(points.size(), 4u + OUTLINE_POINTS);
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(Near(points[k], p[k]));
    ASSERT_EQ(lines.size(), 2u + OUTLINE_LINE_VERTICES);
    EXPECT_TRUE(Near(lines[0], p[0]));
    EXPECT_TRUE(Near(lines[1], p[1]));

    // Plane strain, two copies of depth 2: every point at its place and two copies; the flagged segment
    // swept into two cells of four edges each.
    flow_grid_fixture::Mirror(2, 2.0, 2, 50, 0);
    list.Clear();
    GL_PST_Grid_Lines(view, body, g, list);
    points = Points(list);
    lines = Lines(list);
    // Base plane, sweep, end plane.
    ASSERT_EQ(points.size(), (4u + OUTLINE_POINTS) + 12u + (4u + OUTLINE_POINTS));
    ASSERT_EQ(lines.size(), (2u + OUTLINE_LINE_VERTICES) + 16u + (2u + OUTLINE_LINE_VERTICES));
    const std::size_t s = 4 + OUTLINE_POINTS;
    EXPECT_TRUE(Near(points[s], {1, 1, 0}));
    EXPECT_TRUE(Near(points[s + 1], {1, 1, -2}));
    EXPECT_TRUE(Near(points[s + 2], {1, 1, -4}));
    const std::size_t l = 2 + OUTLINE_LINE_VERTICES;
    const Pt cell2[8] = {{1, 1, -2}, {2, 1, -2}, {2, 1, -2}, {2, 1, -4},
                         {2, 1, -4}, {1, 1, -4}, {1, 1, -4}, {1, 1, -2}};
    for (int k = 0; k < 8; ++k) EXPECT_TRUE(Near(lines[l + 8 + k], cell2[k]));
    EXPECT_TRUE(Near(points.back(), {0, 4, -4})); // end plane: the outline moved by -t Angl
}

TEST(Grid_Sweep_Transforms, StepLastAndHalfOfAMirroredSection) {
    struct Case {
        const char* name;
        int kind, sense, t;
        double angl;
        Pt step, last, half; // images of the point (1, 1, 0)
    };
    const double c5 = std::cos(5 * M_PI / 180), s5 = std::sin(5 * M_PI / 180);
    const double c15 = std::cos(15 * M_PI / 180), s15 = std::sin(15 * M_PI / 180);
    const double c25 = std::cos(2.5 * M_PI / 180), s25 = std::sin(2.5 * M_PI / 180);
    // About +y by the right-hand rule: x turns towards -z.
    const Case cases[] = {
        {"axisymmetric", 1, 0, 3, 5, {c5, 1, -s5}, {c15, 1, -s15}, {c25, 1, s25}},
        {"axisymmetric flipped", 1, 1, 3, 5, {c5, 1, s5}, {c15, 1, s15}, {c25, 1, -s25}},
        {"plane strain", 2, 0, 2, 2, {1, 1, -2}, {1, 1, -4}, {1, 1, 1}},
        {"plane strain flipped", 2, 1, 2, 2, {1, 1, 2}, {1, 1, 4}, {1, 1, -1}},
        {"t = 0: the end is the section", 2, 0, 0, 2, {1, 1, -2}, {1, 1, 0}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PST_Mirror_Settings m;
        m.On = 1;
        m.Angl = c.angl;
        m.Flip = static_cast<std::uint8_t>(c.sense);
        m.P[4] = 1;
        m.nMax = c.kind == 1 ? 72 : 50;
        m.WPCS = Model_Word(0, static_cast<std::int16_t>(c.t));
        const Grid_Sweep s = Grid_Sweep_Of(m, Model_Word(2, static_cast<std::int16_t>(c.kind)));
        ASSERT_TRUE(s.Has_Transforms);
        const double p[3] = {1, 1, 0};
        Pt q;
        Grid_Sweep_Point(s.Step, p, q.data());
        EXPECT_TRUE(Near(q, c.step));
        Grid_Sweep_Point(s.Last, p, q.data());
        EXPECT_TRUE(Near(q, c.last));
        Grid_Sweep_Point(s.Half, p, q.data());
        EXPECT_TRUE(Near(q, c.half));
    }
}

TEST(Grid_Sweep_Transforms, WhichPlanesAreDrawn) {
    struct Case {
        int on, kind, t, nmax;
        bool base, sweep, end;
    };
    const Case cases[] = {
        {0, 1, 3, 72, true, false, false},  // display off
        {1, 1, 3, 72, true, true, true},    // part of a revolution
        {1, 1, 72, 72, false, true, false}, // full revolution: only the sweep
        {1, 1, 80, 72, false, true, true},  // beyond it: the end plane
        {1, 2, 50, 50, true, true, true},   // plane strain: always both planes
        {1, 1, 0, 72, true, true, true},    // t = 0
        {1, 3, 3, 72, true, false, false},  // another kind: base plane while t < nMax
        {1, 3, 80, 72, false, false, false},
    };
    for (const Case& c : cases) {
        PST_Mirror_Settings m;
        m.On = c.on;
        m.Angl = 5;
        m.P[4] = 1;
        m.nMax = c.nmax;
        m.WPCS = Model_Word(0, static_cast<std::int16_t>(c.t));
        const Grid_Sweep s = Grid_Sweep_Of(m, Model_Word(2, static_cast<std::int16_t>(c.kind)));
        EXPECT_EQ(s.Base_Plane, c.base) << c.on << " " << c.kind << " " << c.t;
        EXPECT_EQ(s.Has_Transforms, c.sweep) << c.on << " " << c.kind << " " << c.t;
        EXPECT_EQ(s.Has_Transforms && s.End_Plane, c.end) << c.on << " " << c.kind << " " << c.t;
    }
}

TEST_F(Grid_Lines, AxisymmetricSweepOfTheLineEnds) {
    // One horizontal line (y = 2) from (0, 2) to (4, 2); quarter turns about y.
    PST_Flow_2D g = flow_grid_fixture::Lattice(4, 4, 1, 1);
    g.Setting[GRID_NFULL_H] = 2;
    struct Case {
        const char* name;
        int t, nmax;
        bool base, end;
    };
    const Case cases[] = {
        {"half a revolution", 2, 4, true, true},
        {"full revolution: sweep only", 4, 4, false, false},
        {"t = 0: the ends, no chords", 0, 4, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        flow_grid_fixture::Mirror(1, 90, c.t, c.nmax, 0);
        Frame_List list;
        GL_PST_Grid_Lines(view, body, g, list);
        const auto points = Points(list);
        const auto lines = Lines(list);
        const std::size_t plane_points = 5 + OUTLINE_POINTS, plane_lines = 8 + OUTLINE_LINE_VERTICES;
        const std::size_t planes = (c.base ? 1 : 0) + (c.end ? 1 : 0);
        // Sweep: both ends at their place and t copies; t chords per end.
        ASSERT_EQ(points.size(), planes * plane_points + 2 * (1 + c.t));
        ASSERT_EQ(lines.size(), planes * plane_lines + 2 * 2 * c.t);
        const std::size_t s = c.base ? plane_points : 0;
        // The far end (4, 2, 0): its copies turn to (0, 2, -4), (-4, 2, 0), ...
        const Pt far[5] = {{4, 2, 0}, {0, 2, -4}, {-4, 2, 0}, {0, 2, 4}, {4, 2, 0}};
        for (int k = 0; k <= c.t; ++k) EXPECT_TRUE(Near(points[s + (1 + c.t) + k], far[k], 1e-9));
        if (c.end) {
            // End plane: the line turned by t quarter turns.
            const Pt e = far[c.t];
            EXPECT_EQ(Count_At(std::vector<Pt>(points.end() - plane_points, points.end()), e), 1);
        }
    }
}

TEST_F(Grid_Lines, PlaneStrainEndPlaneFollowsTheSense) {
    PST_Flow_2D g = flow_grid_fixture::Lattice(4, 4, 1, 1);
    g.Setting[GRID_NFULL_H] = 2;
    for (const int sense : {0, 1}) {
        SCOPED_TRACE(sense);
        flow_grid_fixture::Mirror(2, 2.0, 3, 50, sense);
        Frame_List list;
        GL_PST_Grid_Lines(view, body, g, list);
        const auto points = Points(list);
        const double z = sense == 1 ? 6.0 : -6.0;
        // The end plane's outline corner (0, 4) at z = -+t Angl, the base plane's at 0.
        EXPECT_TRUE(Near(points.back(), {0, 4, z}));
        EXPECT_EQ(Count_At(points, {0, 4, 0}), 1);
        EXPECT_EQ(Count_At(points, {4, 2, z}), 2); // the end knot: its last copy and the end plane
    }
}

TEST_F(Grid_Lines, CutSegmentsInPairsAndInTheEndPlane) {
    PST_Flow_2D g = flow_grid_fixture::Lattice(4, 4, 1, 0);
    flow_grid_fixture::Add_Cut(g, {{0.5, 0.5, 0}, {1.5, 0.5, 0}, {5e6, 1, 0}, {6e6, 1, 0}, {3, 3, 0}});
    Frame_List list;
    GL_PST_Grid_Cut_Segments(view, body, g, list);
    // Five points, two pairs: the second pair lies outside the view; the odd fifth point has no partner.
    auto points = Points(list);
    auto lines = Lines(list);
    EXPECT_EQ(points.size(), 3u);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(Near(lines[0], {0.5, 0.5, 0}));
    EXPECT_TRUE(Near(lines[1], {1.5, 0.5, 0}));

    // nCut counted beyond the stored points: only the stored ones.
    g.Setting[GRID_NCUT] = 40;
    list.Clear();
    GL_PST_Grid_Cut_Segments(view, body, g, list);
    EXPECT_EQ(Points(list).size(), 3u);
    EXPECT_EQ(Lines(list).size(), 2u);

    // A full revolution keeps them in the base plane only; plane strain adds the end plane.
    g.Setting[GRID_NCUT] = 2;
    flow_grid_fixture::Mirror(1, 90, 4, 4, 0);
    list.Clear();
    GL_PST_Grid_Cut_Segments(view, body, g, list);
    EXPECT_EQ(Lines(list).size(), 2u);
    flow_grid_fixture::Mirror(2, 1.5, 2, 50, 0);
    list.Clear();
    GL_PST_Grid_Cut_Segments(view, body, g, list);
    lines = Lines(list);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(Near(lines[2], {0.5, 0.5, -3}));
    EXPECT_TRUE(Near(lines[3], {1.5, 0.5, -3}));
}

} // namespace
