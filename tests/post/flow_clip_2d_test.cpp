#include "post/flow_clip_2d.h"

#include "flow_clip_brute.h"

#include "base/line_crossing.h"
#include "base/matrix_transform.h"
#include "base/predicate_2d.h"
#include "base/vector.h"
#include "model/records/post_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

class Flow_Clip_2D_Test : public ::testing::Test {
protected:
    void SetUp() override {
        PST_Reset(PST);
        PST.Kind = Model_Word(2, 2); // a plane-strain 2-D result
    }
    void TearDown() override { PST_Reset(PST); }

    // The workpiece of the step: its nodes are the outline's vertices, listed in loop order, loops
    // ending at the cumulative `ends` (none: one loop).
    static void Set_Workpiece(const std::vector<double>& xy, const std::vector<std::int32_t>& ends = {}) {
        PST_Resize_WPCS(PST.WPCS, 1);
        PST.nWPCS = 1;
        Model& w = PST.WPCS(1);
        const int n = static_cast<int>(xy.size() / 2);
        Model_Resize_V3(w, n);
        Model_Resize_Line_Point(w, n);
        w.V3.nXYZ = n;
        w.Line_Point.nLinePt = n;
        for (int i = 1; i <= n; ++i) {
            w.V3.XYZ(3 * i - 2) = xy[2 * i - 2];
            w.V3.XYZ(3 * i - 1) = xy[2 * i - 1];
            w.V3.Type(i) = 1;
            w.Line_Point.Point_Vtx(i) = i;
        }
        Model_Resize_Line_Set(w, static_cast<int>(ends.size()));
        for (std::size_t k = 0; k < ends.size(); ++k) w.Line_Set.Set_Idx(static_cast<int>(k + 1)) = ends[k];
        w.Line_Set.nSet = static_cast<std::int32_t>(ends.size());
    }

    // An edge net: points, then edges (point numbers) with their reference lengths.
    static void Set_Edge_Net(const std::vector<double>& xy, const std::vector<std::int32_t>& edges,
                             const std::vector<double>& lengths) {
        PST_Flow_2D& f = PST.Flow2D;
        const int n = static_cast<int>(xy.size() / 2), e = static_cast<int>(lengths.size());
        f.Point.Resize(3 * n);
        for (int p = 0; p < n; ++p) f.Point(3 * p + 1) = xy[2 * p], f.Point(3 * p + 2) = xy[2 * p + 1];
        f.List2.Resize(2 * e);
        for (int k = 0; k < 2 * e; ++k) f.List2(k + 1) = edges[k];
        f.Flag1.Resize(e);
        f.Value1.Resize(e);
        for (int k = 0; k < e; ++k) f.Value1(k + 1) = lengths[k];
        f.Setting[GRID_NXYZ] = n;
        f.Setting[GRID_NSEG] = e;
        f.Setting[GRID_NCELL] = e / 4;
    }

    static std::vector<Flow_Clip_Test_Segment> Cut_Segments() {
        const PST_Flow_2D& f = PST.Flow2D;
        std::vector<Flow_Clip_Test_Segment> out;
        const int base = f.Setting[GRID_NXYZ];
        EXPECT_EQ(f.Setting[GRID_NCUT] % 2, 0);
        EXPECT_LE(f.Setting[GRID_NCUT], f.Setting[GRID_KCUT]);
        if (f.Setting[GRID_NCUT] > 0) {
            EXPECT_GE(f.Point.Count(), 3 * (base + f.Setting[GRID_KCUT]));
        }
        for (int k = 0; k < f.Setting[GRID_NCUT]; k += 2) {
            const double* p = f.Point.At(3 * (base + k) + 1);
            EXPECT_EQ(p[2], 0.0);
            EXPECT_EQ(p[5], 0.0);
            out.push_back({p[0], p[1], p[3], p[4]});
        }
        return out;
    }
};

// A hand-drawn outline with a notch, one with integer corners, and nets of random edges, many
// stretched, with ends on a quarter grid (so samples meet the vertices' x and the sides exactly) or
// anywhere: the clipping agrees with the second reading edge by edge, and segment by segment.
TEST_F(Flow_Clip_2D_Test, Agrees_With_A_Brute_Force_Clipper) {
    std::vector<std::vector<double>> outlines = {
        {0, 0, 10, 0, 10, 3, 4, 3, 4, 7, 10, 7, 10, 10, 0, 10},                           // a C
        {1.3, 0.2, 8.7, 1.1, 9.6, 6.4, 6.1, 4.9, 5.2, 9.3, 2.2, 8.8, 3.9, 5.1, 0.4, 3.7}, // jagged
        {0, 0, 2, 0, 2, 2, 4, 2, 4, 0, 6, 0, 6, 2, 8, 2, 8, 0, 10, 0, 10, 10, 0, 10},     // comb
    };
    // A noisy star of 300 points and a square whose sides are combs of axis-aligned teeth: many sides
    // to a cell, so the point test takes every way through the index.
    Flow_Clip_Test_Random noise;
    outlines.emplace_back();
    for (int k = 0; k < 300; ++k) {
        const double a = 2 * 3.141592653589793 * k / 300, r = 3 + 2 * noise.Next() + (k % 2 ? 0 : 1);
        outlines.back().push_back(5 + r * std::cos(a));
        outlines.back().push_back(5 + r * std::sin(a));
    }
    outlines.emplace_back();
    for (const auto& [cx, cy, dx, dy] :
         {std::array<double, 4>{1, 1, 1, 0}, {9, 1, 0, 1}, {9, 9, -1, 0}, {1, 9, 0, -1}})
        for (int t = 0; t < 16; ++t)
            for (const auto& [along, in] : {std::pair{0.0, 0.0}, {0.125, 0.75}, {0.25, 0.75}, {0.375, 0.0}}) {
                const double at = t * 0.5 + along;
                outlines.back().push_back(cx + at * dx - in * dy);
                outlines.back().push_back(cy + at * dy + in * dx);
            }
    for (std::size_t o = 0; o < outlines.size(); ++o) {
        for (const bool snapped : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << "outline " << o << (snapped ? ", quarter grid" : ", anywhere"));
            PST_Reset(PST);
            PST.Kind = Model_Word(2, 1 + static_cast<int>(o % 2));
            Set_Workpiece(outlines[o]);
            Flow_Clip_Test_Random random;
            std::vector<double> xy;
            for (int p = 0; p < 400; ++p)
                for (int c = 0; c < 2; ++c) {
                    double v = -1 + 12 * random.Next();
                    if (snapped) v = std::round(v * 4) / 4;
                    xy.push_back(v);
                }
            xy[0] = 2e6; // an absent point
            std::vector<std::int32_t> edges;
            std::vector<double> lengths;
            for (int e = 0; e < 600; ++e) {
                edges.push_back(1 + static_cast<int>(400 * random.Next()));
                edges.push_back(1 + static_cast<int>(400 * random.Next()));
                lengths.push_back(e % 7 == 0 ? 0.0 : (e % 3 == 0 ? 5.0 : 0.4) * random.Next());
            }
            Set_Edge_Net(xy, edges, lengths);
            PST_Clip_Flow_Lines_2D();

            Flow_Clip_Brute brute{outlines[o], {}};
            int cut_edges = 0;
            for (int e = 1; e <= 600; ++e) {
                const double* p1 = &xy[2 * (edges[2 * e - 2] - 1)];
                const double* p2 = &xy[2 * (edges[2 * e - 1] - 1)];
                const std::size_t before = brute.Segments.size();
                const int flag = brute.Edge(p1, p2, lengths[e - 1], FLOW_FACTOR_DEFAULT);
                cut_edges += brute.Segments.size() > before ? 1 : 0;
                EXPECT_EQ(PST.Flow2D.Flag1(e), flag) << "edge " << e;
            }
            EXPECT_GT(cut_edges, 20);
            EXPECT_EQ(Cut_Segments(), brute.Segments);
        }
    }
}

// An edge is only tested once stretched to the limit: just below it, it is drawn whole across the
// notch; at the limit it is cut at the notch's walls. A degenerate reference length draws it whole,
// an absent end not at all.
TEST_F(Flow_Clip_2D_Test, Stretch_Limit_Absent_Points_And_Tiny_References) {
    Set_Workpiece({0, 0, 10, 0, 10, 3, 4, 3, 4, 7, 10, 7, 10, 10, 0, 10});
    // Edge 1-2 runs from (6, 1) across the notch to (6, 9) (length 8); point 3 is lost.
    const struct {
        const char* Name;
        double Reference;
        int Second; // point number of the second end
        int Flag;
        int Segments;
    } cases[] = {
        {"at the limit", 8 / 2.5, 2, 0, 2}, // the parts from the ends to the notch's walls
        {"just below the limit", 8 / 2.5 * (1 + 1e-12), 2, 1, 0},
        {"reference below the tolerance", 1e-13, 2, 1, 0},
        {"absent end", 0.1, 3, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Set_Edge_Net({6, 1, 6, 9, 2e6, 5}, {1, c.Second}, {c.Reference});
        PST.Flow2D.Flag1(1) = 7;
        PST_Clip_Flow_Lines_2D();
        EXPECT_EQ(PST.Flow2D.Flag1(1), c.Flag);
        const auto segments = Cut_Segments();
        ASSERT_EQ(segments.size(), static_cast<std::size_t>(c.Segments));
        if (c.Segments == 2) {
            EXPECT_EQ(segments[0], (Flow_Clip_Test_Segment{6, 3, 6, 1}));
            EXPECT_EQ(segments[1], (Flow_Clip_Test_Segment{6, 7, 6, 9}));
        }
    }
    // Without a workpiece every sample lies outside: a stretched edge is not drawn and not cut.
    PST_Free_WPCS(PST.WPCS);
    PST.nWPCS = 0;
    Set_Edge_Net({2, 5, 8, 5}, {1, 2}, {1});
    PST_Clip_Flow_Lines_2D();
    EXPECT_EQ(PST.Flow2D.Flag1(1), 0);
    EXPECT_EQ(PST.Flow2D.Setting[GRID_NCUT], 0);
    // A result that is neither axisymmetric nor plane strain: nothing changes but the cut count.
    PST.Kind = Model_Word(2, 0);
    PST.Flow2D.Flag1(1) = 7;
    PST.Flow2D.Setting[GRID_NCUT] = 6;
    PST_Clip_Flow_Lines_2D();
    EXPECT_EQ(PST.Flow2D.Flag1(1), 7);
    EXPECT_EQ(PST.Flow2D.Setting[GRID_NCUT], 0);
}

// A workpiece with a hole: an edge across the hole is cut at both of its walls, each end keeping
// its part; one that starts on the outer wall and runs outside keeps the part beyond its second
// crossing.
TEST_F(Flow_Clip_2D_Test, Holes_And_Edges_Starting_On_The_Outline) {
    // Outer square counter-clockwise, hole clockwise.
    Set_Workpiece({0, 0, 10, 0, 10, 10, 0, 10, 4, 4, 4, 6, 6, 6, 6, 4}, {4, 8});
    Set_Edge_Net({3, 5, 7, 5, 0, 8, 12, 2}, {1, 2, 3, 4}, {0.1, 0.1});
    PST_Clip_Flow_Lines_2D();
    EXPECT_EQ(PST.Flow2D.Flag1(1), 0);
    EXPECT_EQ(PST.Flow2D.Flag1(2), 1); // from (0, 8) on the outline to (12, 2): every sample inside
    EXPECT_EQ(Cut_Segments(), (std::vector<Flow_Clip_Test_Segment>{{4, 5, 3, 5}, {6, 5, 7, 5}}));

    // The single-loop entry: from (0, 5) on the left wall of a C out through its notch: the two
    // crossings (the wall x = 4 and the start) have their middle inside and are kept; the start's part
    // has no length, so only B's part from the wall is appended.
    const std::vector<double> c_shape = {0, 0, 10, 0, 10, 3, 4, 3, 4, 7, 10, 7, 10, 10, 0, 10};
    PST_Reset_Flow_Lines_2D(PST.Flow2D);
    PST.Flow2D.Setting[GRID_NXYZ] = 0;
    const double A[2] = {0, 5}, B[2] = {12, 5};
    PST_Cut_Flow_Edge_2D(A, B, c_shape.data(), 8);
    Flow_Clip_Brute brute{c_shape, {}};
    brute.Cut(A, B);
    EXPECT_EQ(Cut_Segments(), brute.Segments);
    EXPECT_EQ(Cut_Segments(), (std::vector<Flow_Clip_Test_Segment>{{4, 5, 12, 5}}));
}

// The lattice of a grid net: the Full pattern tests its inner lines only, the Boundary pattern the
// lines next to each side (the middle one twice when they meet); more Full lines than intervals
// name the first line for every count; flags of other edges keep their values. Points (i, j) lie at
// x = j - 1, y = i - 1; the notch x 1.2 .. 1.8 above y = 1.5 cuts the edge m = 2 of the horizontal
// lines 3 (y = 2) and 4 (y = 3), the notch x 1.25 .. 1.75 below y = 0.5 that of line 1 (y = 0).
TEST_F(Flow_Clip_2D_Test, Grid_Lines_Selected_By_Pattern) {
    Set_Workpiece({-1, -1, 1.25, -1, 1.25, 0.5, 1.75, 0.5, 1.75, -1, 5,  -1,
                   5,  5,  1.8,  5,  1.8,  1.5, 1.2,  1.5, 1.2,  5,  -1, 5});
    PST_Flow_2D& f = PST.Flow2D;
    const int nI = 4, nJ = 4, n = (nI + 1) * (nJ + 1);
    PST_Grow_Flow_Lines_2D(f, n);
    for (int j = 1; j <= nJ + 1; ++j)
        for (int i = 1; i <= nI + 1; ++i) {
            const int p = (j - 1) * (nI + 1) + i;
            f.Point(3 * p - 2) = j - 1;
            f.Point(3 * p - 1) = i - 1;
        }
    for (int k = 1; k <= n; ++k) f.Value1(k) = f.Value2(k) = 0.1;
    f.Setting[GRID_NI] = nI, f.Setting[GRID_NJ] = nJ, f.Setting[GRID_NXYZ] = n;
    const struct {
        const char* Name;
        std::int32_t Options, Full1, Side1;
        std::vector<int> Lines; // horizontal lines tested, in order
    } cases[] = {
        {"Full, 2 lines", Model_Word(1, 1), 2, 0, {3}},
        {"Full, 4 lines", Model_Word(1, 1), 4, 0, {2, 3, 4}},
        {"Full, 1 line", Model_Word(1, 1), 1, 0, {}},
        {"Full, 6 lines of 4 intervals", Model_Word(1, 1), 6, 0, {1, 1, 1, 1, 1}},
        {"Boundary, 2 lines", Model_Word(2, 1), 0, 2, {3, 4, 2, 3}},
        {"Boundary, 1 line", Model_Word(2, 1), 0, 1, {4, 2}},
        {"vertical only", Model_Word(1, 2), 2, 2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        f.Options = c.Options;
        f.Setting[GRID_NFULL_H] = c.Full1, f.Setting[GRID_NBOUND_H] = c.Side1;
        for (int k = 1; k <= n; ++k) f.Flag1(k) = 9;
        PST_Clip_Flow_Lines_2D();
        for (int i = 1; i <= nI + 1; ++i)
            for (int m = 1; m <= nJ; ++m) {
                const bool tested = std::find(c.Lines.begin(), c.Lines.end(), i) != c.Lines.end();
                const int expected = !tested ? 9 : ((i == 1 || i == 3 || i == 4) && m == 2 ? 0 : 1);
                EXPECT_EQ(f.Flag1((i - 1) * nJ + m), expected) << "line " << i << ", edge " << m;
            }
        std::vector<Flow_Clip_Test_Segment> expected;
        for (const int i : c.Lines)
            if (i == 3 || i == 4) {
                // The upper notch's wall x = 1.8 comes first and goes with the nearer end, B.
                expected.push_back({1.8, i - 1.0, 2, i - 1.0});
                expected.push_back({1.2, i - 1.0, 1, i - 1.0});
            } else if (i == 1) {
                // The lower notch's wall x = 1.25 comes first and goes with A.
                expected.push_back({1.25, 0, 1, 0});
                expected.push_back({1.75, 0, 2, 0});
            }
        EXPECT_EQ(Cut_Segments(), expected);
    }
}

// Counts and numbers of a net read from a file are not trusted: points the list does not hold are
// absent, flags it does not hold are not written, a lattice larger than its points tests nothing,
// outline entries naming no node are passed over.
TEST_F(Flow_Clip_2D_Test, Nets_Beyond_Their_Lists) {
    Set_Workpiece({0, 0, 10, 0, 10, 10, 0, 10});
    Model& w = PST.WPCS(1);
    Model_Resize_Line_Point(w, 6);
    w.Line_Point.Point_Vtx(5) = 99;
    w.Line_Point.Point_Vtx(6) = -1;
    w.Line_Point.nLinePt = 7; // one more than listed
    w.Line_Set.nSet = 3;      // more loop ends than stored
    Set_Edge_Net({1, 1, 2, 2, 20, 4}, {1, 2, 1, 50, 0, 2, 1, 3, 1, 2}, {0.1, 0.1, 0.1, 0.1, 0.1});
    PST.Flow2D.Setting[GRID_NXYZ] = 1000; // more points than stored
    PST.Flow2D.Setting[GRID_NSEG] = 9;    // more edges than stored
    PST.Flow2D.Flag1.Resize(4);           // fewer flags than edges
    PST_Clip_Flow_Lines_2D();
    EXPECT_EQ(PST.Flow2D.Flag1(1), 1);
    EXPECT_EQ(PST.Flow2D.Flag1(2), 0);
    EXPECT_EQ(PST.Flow2D.Flag1(3), 0);
    EXPECT_EQ(PST.Flow2D.Flag1(4), 0); // (1, 1) to (20, 4) leaves the square: it crosses it once
    EXPECT_TRUE(Cut_Segments().empty());

    // A lattice claiming more points than the list holds tests no line.
    PST_Reset_Flow_Lines_2D(PST.Flow2D);
    PST_Flow_2D& f = PST.Flow2D;
    PST_Grow_Flow_Lines_2D(f, 9);
    f.Setting[GRID_NI] = 1000, f.Setting[GRID_NJ] = 1000, f.Setting[GRID_NXYZ] = 9;
    f.Setting[GRID_NFULL_H] = 500;
    for (int k = 1; k <= 9; ++k) f.Flag1(k) = 9;
    PST_Clip_Flow_Lines_2D();
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(f.Flag1(k), 9);
}

// An axisymmetric result shown with "Flip Direction": the sweep moved the section back by its copies,
// and the clipping turns the outline forward again, so it clips as the unturned section does.
TEST_F(Flow_Clip_2D_Test, Flipped_Sweep_Turns_The_Outline_Back) {
    const std::vector<double> c_shape = {1, 0, 11, 0, 11, 3, 5, 3, 5, 7, 11, 7, 11, 10, 1, 10};
    const std::vector<double> net = {3, 5, 9, 5, 2, 1, 10, 9};
    Set_Edge_Net(net, {1, 2, 3, 4}, {0.5, 0.5});
    PST.Kind = Model_Word(2, 1);
    Set_Workpiece(c_shape);
    PST_Clip_Flow_Lines_2D();
    const auto plain = Cut_Segments();
    const int flag1 = PST.Flow2D.Flag1(1), flag2 = PST.Flow2D.Flag1(2);
    ASSERT_FALSE(plain.empty());

    // The same section turned back by two copies of 20 degrees about the y axis through (0, 0, 0).
    PST.Mirror.On = Model_Word(1, 0);
    PST.Mirror.WPCS = Model_Word(0, 2);
    PST.Mirror.Flip = 1;
    PST.Mirror.Angl = 20;
    const double P[6] = {0, 0, 0, 0, 2, 0}; // the direction need not be a unit vector
    std::copy(P, P + 6, PST.Mirror.P);
    Model& w = PST.WPCS(1);
    w.Q4.nFace = 1; // a section of quadrilaterals, which the workpiece sweep takes
    double back[16];
    const double axis[3] = {0, 1, 0};
    Mat_Identity4(back);
    Mat_Rotation(2, P, axis, -40, back);
    for (int i = 1; i <= w.V3.nXYZ; ++i) {
        double* p = w.V3.XYZ.At(3 * i - 2);
        double q[3];
        for (int j = 0; j < 3; ++j)
            q[j] = p[0] * back[4 * j] + p[1] * back[4 * j + 1] + p[2] * back[4 * j + 2] + back[4 * j + 3];
        std::copy(q, q + 3, p);
    }
    EXPECT_LT(w.V3.XYZ(1), 0.9); // really turned
    PST_Clip_Flow_Lines_2D();
    EXPECT_EQ(PST.Flow2D.Flag1(1), flag1);
    EXPECT_EQ(PST.Flow2D.Flag1(2), flag2);
    const auto turned = Cut_Segments();
    ASSERT_EQ(turned.size(), plain.size());
    for (std::size_t s = 0; s < plain.size(); ++s)
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(turned[s][k], plain[s][k], 1e-9);

    // Plane strain never turns the outline.
    PST.Kind = Model_Word(2, 2);
    PST_Clip_Flow_Lines_2D();
    EXPECT_NE(Cut_Segments(), plain);
}

} // namespace
