// Grid surfaces of the mirror display, read from the frame list: the bands of a swept segment (corners,
// normals turned to the middle of each band and towards the viewer) for axisymmetric and plane-strain
// sweeps in both senses, which lattice and cell segments are swept, the cut segments, and the cases that
// draw nothing.
#include "gl/flow_grid_surfaces.h"

#include "base/vector.h"
#include "grid_sweep_fixture.h"
#include "model/records/post_record.h"
#include "model_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Tolerance on corners read from the frame, whose coordinates are single precision.
constexpr double FLOW_GRID_SURFACES_FLOAT_TOL = 1e-5;

using namespace grid_fixture;

constexpr std::array<std::uint8_t, 3> CYAN{0, 255, 255};

// One emitted band: its four corners p, q, r, s (triangles p-q-r and p-r-s) and its normal, all taken
// back to world coordinates through the view's (orthonormal) matrix; nz is the normal's view-space z.
struct Band {
    Point P[4];
    Point N;
    double nz;
};

Point To_World(const Window_View& view, const Point& v) {
    const double* m = view.View_Matrix;
    Point w{};
    for (int i = 0; i < 3; ++i) w[i] = v[0] * m[i] + v[1] * m[4 + i] + v[2] * m[8 + i];
    return w;
}

std::vector<Band> Bands(const Frame_List& list, const Window_View& view) {
    const auto v = Lit_Triangles(list);
    EXPECT_EQ(v.size() % 6, 0u);
    std::vector<Band> out;
    for (std::size_t b = 0; b + 6 <= v.size(); b += 6) {
        Band band;
        band.P[0] = To_World(view, v[b].P), band.P[1] = To_World(view, v[b + 1].P);
        band.P[2] = To_World(view, v[b + 2].P), band.P[3] = To_World(view, v[b + 5].P);
        EXPECT_EQ(v[b + 3].P, v[b].P);
        EXPECT_EQ(v[b + 4].P, v[b + 2].P);
        band.N = To_World(view, v[b].N);
        band.nz = v[b].N[2];
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(v[b + k].N, v[b].N);
            EXPECT_EQ(v[b + k].Rgb, CYAN);
        }
        out.push_back(band);
    }
    return out;
}

void Flow_Grid_Surfaces_Expect_Near(const Point& got, const Point& want, double tol,
                                    const std::string& what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], tol) << what << " component " << i;
}

// p turned by the degrees about +y through the origin.
Point Turned(const Point& p, double degrees) {
    const double a = degrees * PI_R8 / 180.0;
    return {p[0] * std::cos(a) + p[2] * std::sin(a), p[1], -p[0] * std::sin(a) + p[2] * std::cos(a)};
}

class Flow_Grid_Surfaces : public ::testing::Test {
protected:
    void SetUp() override { PST_Reset(PST); }
    void TearDown() override { PST_Reset(PST); }

    // A window looking along `towards` (fixtures::View_Towards), box -100 .. 100.
    static Window_View Looking(Point towards) {
        const auto m = fixtures::View_Towards(towards);
        return View(100, m.data());
    }

    Model body = Body({0, 0, -1}, {10, 10, 1});
    // One cell-form segment parallel to the y axis, one unit from it.
    const Point A{1, 0, 0}, B{1, 1, 0};
    PST_Flow_2D segment = Cells({A, B}, {{1, 2}}, {1});
};

TEST_F(Flow_Grid_Surfaces, AxisymmetricBandsTurnStepByStepWithNormalsInTheirMiddle) {
    // 5 degrees, 3 copies: bands 0..5, 5..10, 10..15 (0..-5, ... when flipped); the in-plane normal
    // (-1, 0, 0) turned by 2.5, 7.5 and 12.5 degrees, always towards the viewer (+z).
    const Window_View view = View();
    for (bool flip : {false, true}) {
        Mirror(true, 1, 5.0, 3, 72, flip);
        Frame_List list;
        GL_PST_Grid_Surfaces(view, body, segment, list);
        const auto bands = Bands(list, view);
        ASSERT_EQ(bands.size(), 3u) << flip;
        const double s = flip ? -1.0 : 1.0;
        for (int k = 1; k <= 3; ++k) {
            const Band& b = bands[k - 1];
            const std::string what = std::string(flip ? "flipped" : "plain") + " band " + std::to_string(k);
            const Point a0 = Turned(A, s * 5 * (k - 1)), b0 = Turned(B, s * 5 * (k - 1));
            const Point a1 = Turned(A, s * 5 * k), b1 = Turned(B, s * 5 * k);
            // Facing the viewer as stored: A, B, B', A'; turned away: reversed with the normal negated.
            const std::array<Point, 4> want =
                flip ? std::array<Point, 4>{a1, b1, b0, a0} : std::array<Point, 4>{a0, b0, b1, a1};
            for (int c = 0; c < 4; ++c)
                Flow_Grid_Surfaces_Expect_Near(b.P[c], want[c], FLOW_GRID_SURFACES_FLOAT_TOL, what);
            const Point n = Turned({-1, 0, 0}, s * 5 * (k - 0.5));
            Flow_Grid_Surfaces_Expect_Near(b.N, flip ? Point{-n[0], -n[1], -n[2]} : n, 1e-6, what);
            EXPECT_GT(b.nz, 0.0) << what;
        }
    }
    // A full revolution is drawn like any other count.
    Mirror(true, 1, 5.0, 72);
    Frame_List full;
    GL_PST_Grid_Surfaces(view, body, segment, full);
    EXPECT_EQ(Bands(full, view).size(), 72u);
}

TEST_F(Flow_Grid_Surfaces, PlaneStrainBandsAlongDepthAndEdgeOnBandsLeftOut) {
    // 2 units, 2 copies: bands z 0..-2 and -2..-4, towards +z when flipped. Seen from (1, 0, 1) the
    // normal (-1, 0, 0) faces away: corners reversed, normal (1, 0, 0).
    const Window_View view = Looking({1, 0, 1});
    for (bool flip : {false, true}) {
        Mirror(true, 2, 2.0, 2, 50, flip);
        Frame_List list;
        GL_PST_Grid_Surfaces(view, body, segment, list);
        const auto bands = Bands(list, view);
        ASSERT_EQ(bands.size(), 2u);
        const double dz = flip ? 2.0 : -2.0;
        for (int k = 1; k <= 2; ++k) {
            const Band& b = bands[k - 1];
            const std::string what = std::string(flip ? "flipped" : "plain") + " band " + std::to_string(k);
            const double z0 = dz * (k - 1), z1 = dz * k;
            const Point want[4] = {{1, 0, z1}, {1, 1, z1}, {1, 1, z0}, {1, 0, z0}};
            for (int c = 0; c < 4; ++c)
                Flow_Grid_Surfaces_Expect_Near(b.P[c], want[c], FLOW_GRID_SURFACES_FLOAT_TOL, what);
            Flow_Grid_Surfaces_Expect_Near(b.N, {1, 0, 0}, 1e-6, what);
            EXPECT_GT(b.nz, 0.0) << what;
        }
    }
    // Looking along z every plane-strain band is seen edge-on.
    Mirror(true, 2, 2.0, 2, 50);
    Frame_List edge_on;
    GL_PST_Grid_Surfaces(View(), body, segment, edge_on);
    EXPECT_TRUE(Lit_Triangles(edge_on).empty());
}

TEST_F(Flow_Grid_Surfaces, LatticeSegmentsSweptByModeFlagsAndLostKnots) {
    // A 2 x 2 lattice (knot (i, j) at x = j, y = i; point (j-1) 3 + i), 2 copies of 5 degrees, seen at a
    // slant so that no band is edge-on.
    struct Case {
        const char* What;
        int Low, High, nFull, nBound;
        int Lost_Point, Flag_H_Off; // 0: none
        std::size_t Bands;
    };
    const Case cases[] = {
        {"full horizontal: line 2, two segments", 1, 1, 2, 0, 0, 0, 4},
        {"full both: vertical line 2 after", 1, 3, 2, 0, 0, 0, 8},
        {"a flag off", 1, 1, 2, 0, 0, 3, 2},
        {"lost end knot of segment 1", 1, 1, 2, 0, 2, 0, 2},
        {"lost middle knot", 1, 1, 2, 0, 5, 0, 0},
        {"boundary: the middle line in both passes", 2, 1, 0, 1, 0, 0, 8},
        {"no line direction", 1, 0, 2, 0, 0, 0, 0},
        {"step 0", 1, 1, 3, 0, 0, 0, 0},
    };
    const Window_View view = Looking({0.3, 1, 1});
    Mirror(true, 1, 5.0, 2);
    for (const Case& c : cases) {
        PST_Flow_2D g = Lattice(2, 2);
        g.Options = Model_Word(static_cast<std::int16_t>(c.Low), static_cast<std::int16_t>(c.High));
        g.Setting[GRID_NFULL_H] = c.nFull, g.Setting[GRID_NFULL_V] = c.nFull;
        g.Setting[GRID_NBOUND_H] = c.nBound, g.Setting[GRID_NBOUND_V] = c.nBound;
        if (c.Lost_Point) g.Point(3 * c.Lost_Point - 2) = 9999999.0;
        if (c.Flag_H_Off) g.Flag1(c.Flag_H_Off) = 0;
        Frame_List list;
        GL_PST_Grid_Surfaces(view, body, g, list);
        EXPECT_EQ(Bands(list, view).size(), c.Bands) << c.What;
    }
}

TEST_F(Flow_Grid_Surfaces, CellSegmentsWithBadEntriesAreSkipped) {
    // Points 1..3 (3 lost); listed segments: good, unflagged, a point 0, beyond the knots, a lost end,
    // a zero-length one, a good one without a stored flag; nSeg counts one more than List2 holds.
    PST_Flow_2D g = Cells({A, B, {9999999.0, 0, 0}}, {{1, 2}, {1, 2}, {0, 2}, {1, 4}, {1, 3}, {1, 1}, {2, 1}},
                          {1, 0, 1, 1, 1, 1});
    g.Setting[GRID_NSEG] = 8;
    g.Options = Model_Word(1, 0); // no lattice lines: the cell form is swept all the same
    Mirror(true, 1, 5.0, 1);
    const Window_View view = View();
    Frame_List list;
    GL_PST_Grid_Surfaces(view, body, g, list);
    const auto bands = Bands(list, view);
    ASSERT_EQ(bands.size(), 1u);
    Flow_Grid_Surfaces_Expect_Near(bands[0].P[0], A, FLOW_GRID_SURFACES_FLOAT_TOL, "the good segment");
    Flow_Grid_Surfaces_Expect_Near(bands[0].P[1], B, FLOW_GRID_SURFACES_FLOAT_TOL, "the good segment");
}

TEST_F(Flow_Grid_Surfaces, CutSegmentsInPairsLostPointsIncluded) {
    // After the one knot: a pair with a lost point, a plain pair, and an odd last point.
    PST_Flow_2D g = Cells({{5, 5, 0}}, {}, {});
    Add_Cut_Points(g, {{1, 0, 0}, {9999999.0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {3, 3, 0}});
    Mirror(true, 1, 5.0, 2);
    const Window_View view = View();
    Frame_List list;
    GL_PST_Grid_Cut_Surfaces(view, body, g, list);
    const auto bands = Bands(list, view);
    ASSERT_EQ(bands.size(), 2u); // the lost pair lies in the x-y plane: edge-on, and so left out
    Flow_Grid_Surfaces_Expect_Near(bands[0].P[0], {2, 0, 0}, FLOW_GRID_SURFACES_FLOAT_TOL, "plain pair");
    Flow_Grid_Surfaces_Expect_Near(bands[1].P[3], Turned({2, 0, 0}, 10), FLOW_GRID_SURFACES_FLOAT_TOL,
                                   "plain pair, second band");

    // The lost pair seen at a slant is swept.
    const Window_View slant = Looking({0.3, 1, 1});
    Frame_List seen;
    GL_PST_Grid_Cut_Surfaces(slant, body, g, seen);
    EXPECT_EQ(Bands(seen, slant).size(), 4u);

    // A count of cut points beyond the stored ones stops at the last stored pair.
    g.Setting[GRID_NCUT] = 400;
    Frame_List beyond;
    GL_PST_Grid_Cut_Surfaces(slant, body, g, beyond);
    EXPECT_EQ(Bands(beyond, slant).size(), 4u);
}

TEST_F(Flow_Grid_Surfaces, NothingToSweep) {
    PST_Flow_2D cut = Cells({{5, 5, 0}}, {}, {});
    Add_Cut_Points(cut, {{1, 0, 0}, {1, 1, 0}});
    const Model away = Body({300, 300, 0}, {400, 400, 0});
    Model empty;
    PST_Flow_2D no_knots = segment;
    no_knots.Setting[GRID_NXYZ] = 0;
    PST_Flow_2D no_cut = cut;
    no_cut.Setting[GRID_NCUT] = 0;
    // No GL call at all, not even the colour.
    struct Case {
        const char* What;
        bool On;
        const Model& Body;
        const PST_Flow_2D& Grid;
        bool Cut;
    };
    const Case silent[] = {
        {"mirror off", false, body, segment, false},         {"mirror off, cut", false, body, cut, true},
        {"body without nodes", true, empty, segment, false}, {"body out of view", true, away, cut, true},
        {"grid without knots", true, body, no_knots, false}, {"no cut points", true, body, no_cut, true},
    };
    for (const Case& c : silent) {
        Mirror(c.On, 1, 5.0, 3);
        Frame_List list;
        (c.Cut ? GL_PST_Grid_Cut_Surfaces : GL_PST_Grid_Surfaces)(View(), c.Body, c.Grid, list);
        EXPECT_TRUE(list.Items.empty() && list.Vertex.empty()) << c.What;
        EXPECT_EQ(list.Current_Color()[0], 255) << c.What; // the new list's white
    }
    // The colour alone: a result neither axisymmetric nor plane strain, no copies, a negative count.
    struct Count {
        int Kind, T;
    };
    for (const Count& c : {Count{3, 3}, Count{1, 0}, Count{1, -2}}) {
        Mirror(true, c.Kind, 5.0, c.T);
        Frame_List list;
        GL_PST_Grid_Surfaces(View(), body, segment, list);
        EXPECT_TRUE(list.Vertex.empty()) << c.Kind << " " << c.T;
        EXPECT_EQ(std::vector<int>(list.Current_Color(), list.Current_Color() + 3),
                  (std::vector<int>{0, 255, 255}));
    }
    // Bands outside the view box are left out.
    Mirror(true, 1, 5.0, 3);
    Frame_List list;
    GL_PST_Grid_Surfaces(View(0.5), body, segment, list);
    EXPECT_TRUE(list.Vertex.empty());
}

} // namespace
