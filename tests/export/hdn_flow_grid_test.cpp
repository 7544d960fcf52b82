// The flow-line grid of a two-dimensional result in the hidden-line drawing: the grid lines by
// pattern, family, flags and lost points; the section face, far face and sweep lines of the mirror
// display (axisymmetric both ways, plane strain, no copies, a negative count, a full revolution);
// the explicit grid; the trim segments; the bands of the grid surface; the markers; and records
// whose counts run beyond their lists.
#include "export/hdn_flow_grid.h"

#include "hdn_fixture.h"
#include "model/post_view/flow_grid_lattice.h"
#include "model/records/post_record.h"
#include "tests/flow_grid_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace hdn_flow_grid_test {

using Pt = std::array<double, 3>;

// A lattice whose horizontal lines run along x from x = 1 (knot (i, j) at x = j, y = i - 1).
PST_Flow_2D Lattice(int nI, int nJ, std::int16_t low, std::int16_t high) {
    return flow_grid_fixture::Lattice(nI, nJ, low, high, 1);
}

// An explicit grid of one cell, the square (1, 0) (2, 0) (2, 1) (1, 1), its four sides listed.
PST_Flow_2D Cell_Grid() {
    PST_Flow_2D g;
    PST_Grow_Flow_Lines_2D(g, 4);
    const double xy[4][2] = {{1, 0}, {2, 0}, {2, 1}, {1, 1}};
    for (int k = 1; k <= 4; ++k) {
        g.Point(3 * k - 2) = xy[k - 1][0];
        g.Point(3 * k - 1) = xy[k - 1][1];
        g.Flag1(k) = 1;
    }
    g.List2.Resize(8);
    const int ends[8] = {1, 2, 2, 3, 3, 4, 4, 1};
    for (int k = 1; k <= 8; ++k) g.List2(k) = ends[k - 1];
    g.Setting[GRID_NXYZ] = 4;
    g.Setting[GRID_NSEG] = 4;
    g.Setting[GRID_NCELL] = 1;
    return g;
}

// Point p turned by a degrees about the y axis (x towards -z for a positive angle).
Pt Turn_Y(const Pt& p, double a) {
    const double r = a * std::numbers::pi / 180;
    return {p[0] * std::cos(r) + p[2] * std::sin(r), p[1], -p[0] * std::sin(r) + p[2] * std::cos(r)};
}

Pt Plus(const Pt& p, const Pt& t) { return {p[0] + t[0], p[1] + t[1], p[2] + t[2]}; }

bool Near(const Pt& a, const Pt& b) {
    return std::abs(a[0] - b[0]) < 1e-9 && std::abs(a[1] - b[1]) < 1e-9 && std::abs(a[2] - b[2]) < 1e-9;
}

Pt Vertex(const HDN_Module& h, int v) { return {h.V3.XYZ(3 * v - 2), h.V3.XYZ(3 * v - 1), h.V3.XYZ(3 * v)}; }

// The number of edges of h joining p and q, either way round.
int Edges_Between(const HDN_Module& h, const Pt& p, const Pt& q) {
    int n = 0;
    for (int e = 1; e <= h.E2.nEdge; ++e) {
        const Pt a = Vertex(h, h.E2.Edge(2 * e - 1)), b = Vertex(h, h.E2.Edge(2 * e));
        if ((Near(a, p) && Near(b, q)) || (Near(a, q) && Near(b, p))) ++n;
    }
    return n;
}

// The number of faces of h with the corners p, q, r in this order (up to rotation).
int Faces_With(const HDN_Module& h, const Pt& p, const Pt& q, const Pt& r) {
    int n = 0;
    for (int f = 1; f <= h.T3.nFace; ++f) {
        const Pt c[3] = {Vertex(h, h.T3.Face(3 * f - 2)), Vertex(h, h.T3.Face(3 * f - 1)),
                         Vertex(h, h.T3.Face(3 * f))};
        for (int s = 0; s < 3; ++s)
            if (Near(c[s], p) && Near(c[(s + 1) % 3], q) && Near(c[(s + 2) % 3], r)) ++n;
    }
    return n;
}

// Edges in the section plane (z = 0) sorted into lattice lines: "H i" for an edge along x at
// y = i - 1, "V j" for one along y at x = j; each of length 1. Any other edge counts under "?".
std::map<std::string, int> Lines_Of(const HDN_Module& h) {
    std::map<std::string, int> out;
    for (int e = 1; e <= h.E2.nEdge; ++e) {
        const Pt a = Vertex(h, h.E2.Edge(2 * e - 1)), b = Vertex(h, h.E2.Edge(2 * e));
        const double dx = std::abs(a[0] - b[0]), dy = std::abs(a[1] - b[1]);
        if (a[2] != 0 || b[2] != 0)
            ++out["?"];
        else if (a[1] == b[1] && dx == 1)
            ++out["H " + std::to_string(static_cast<int>(a[1]) + 1)];
        else if (a[0] == b[0] && dy == 1)
            ++out["V " + std::to_string(static_cast<int>(a[0]))];
        else
            ++out["?"];
    }
    return out;
}

class Flow_Grid_HDN : public ::testing::Test {
protected:
    void SetUp() override {
        PST_Reset(PST);
        view = &hdn_test::Set_Up_Window(MDI_KIND_POSTPROCESSING);
        HDN_Clear(h);
        const double range[6] = {0, 4, 0, 10, 0, 0};
        std::copy(range, range + 6, body.Range);
    }
    void TearDown() override {
        PST_Reset(PST);
        MDI_Init(MDI);
    }

    void Lines(const PST_Flow_2D& g) { HDN_Shade_Model_Render_GRID_LINE(h, hdn_test::WINDOW, body, g, 0, 0); }
    void Trim(const PST_Flow_2D& g) {
        HDN_Shade_Model_Render_GRID_LINE_TRIM(h, hdn_test::WINDOW, body, g, 0, 0);
    }
    void Surface(const PST_Flow_2D& g) {
        HDN_Shade_Model_Render_GRID_SURFACE(h, hdn_test::WINDOW, body, g, 0, 0);
    }
    void Surface_Trim(const PST_Flow_2D& g) {
        HDN_Shade_Model_Render_GRID_SURFACE_TRIM(h, hdn_test::WINDOW, body, g, 0, 0);
    }
    void Markers(const PST_Flow_2D& g) {
        HDN_Shade_Model_Render_GRID_MARKER(h, hdn_test::WINDOW, body, g, 0, 0);
    }

    Window_View* view = nullptr;
    HDN_Module h;
    Model body;
};

TEST_F(Flow_Grid_HDN, FullAndBoundaryFamiliesDrawTheirLinesOnTheSection) {
    // 10 x 4 cells: a horizontal line has 4 segments, a vertical one 10.
    struct Case {
        const char* name;
        std::int16_t low, high;
        int full_h, full_v, bound_h, bound_v;
        std::map<std::string, int> lines;
    };
    const Case cases[] = {
        {"Full horizontal, spacing 3", 1, 1, 3, 0, 0, 0, {{"H 4", 4}, {"H 7", 4}}},
        {"Full vertical, spacing 2", 1, 2, 0, 2, 0, 0, {{"V 3", 10}}},
        {"Full both", 1, 3, 3, 2, 0, 0, {{"H 4", 4}, {"H 7", 4}, {"V 3", 10}}},
        {"Full with one strip: no line", 1, 3, 1, 1, 0, 0, {}},
        {"Full with no strip count: no line", 1, 3, 0, 0, 0, 0, {}},
        {"Boundary horizontal beyond half: line 6 twice",
         2,
         1,
         0,
         0,
         7,
         0,
         {{"H 2", 4},
          {"H 3", 4},
          {"H 4", 4},
          {"H 5", 4},
          {"H 6", 8},
          {"H 7", 4},
          {"H 8", 4},
          {"H 9", 4},
          {"H 10", 4}}},
        {"Boundary vertical, one each side", 2, 2, 0, 0, 0, 1, {{"V 2", 10}, {"V 4", 10}}},
        {"no family chosen", 1, 0, 3, 2, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HDN_Clear(h);
        PST_Flow_2D g = Lattice(10, 4, c.low, c.high);
        g.Setting[GRID_NFULL_H] = c.full_h;
        g.Setting[GRID_NFULL_V] = c.full_v;
        g.Setting[GRID_NBOUND_H] = c.bound_h;
        g.Setting[GRID_NBOUND_V] = c.bound_v;
        Lines(g);
        // Every knot is a vertex of the section, used or not; the lists grew once, exactly.
        EXPECT_EQ(h.V3.nXYZ, 55);
        EXPECT_EQ(h.V3.kXYZ, 55);
        EXPECT_EQ(h.E2.kEdge, h.E2.nEdge);
        EXPECT_EQ(Lines_Of(h), c.lines);
        EXPECT_EQ(h.T3.nFace, 0);
        for (int e = 1; e <= h.E2.nEdge; ++e) {
            EXPECT_EQ(h.E2.Edge_RGB(3 * e - 2) + h.E2.Edge_RGB(3 * e - 1) + h.E2.Edge_RGB(3 * e), 0) << e;
            EXPECT_EQ(h.E2.Edge_Flag(e), 0) << e;
        }
    }
}

TEST_F(Flow_Grid_HDN, HiddenSegmentsAndLostKnotsAddNoEdge) {
    // One Full horizontal line, i = 2 (y = 1), four segments from x = 1 to x = 5; knot (2, j) is point
    // 2 + 3 (j - 1), the flag of its segment j is Flag1(4 + j).
    struct Case {
        const char* name;
        int hidden_flag; // Flag1 entry set to 0, or 0
        int lost_knot;   // point whose x is set, or 0
        double lost_x;
        std::map<std::string, int> lines;
    };
    const Case cases[] = {
        {"all shown", 0, 0, 0, {{"H 2", 4}}},
        {"segment 2 hidden", 6, 0, 0, {{"H 2", 3}}},
        {"knot 3 lost: both its segments go", 0, 8, 1000000.0, {{"H 2", 2}}},
        {"knot 3 lost the other way", 0, 8, -1000000.0, {{"H 2", 2}}},
        {"x of 999999 still counts", 0, 8, 999999.0, {{"H 2", 2}, {"?", 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HDN_Clear(h);
        PST_Flow_2D g = Lattice(2, 4, 1, 1);
        g.Setting[GRID_NFULL_H] = 2;
        if (c.hidden_flag > 0) g.Flag1(c.hidden_flag) = 0;
        if (c.lost_knot > 0) g.Point(3 * c.lost_knot - 2) = c.lost_x;
        Lines(g);
        EXPECT_EQ(Lines_Of(h), c.lines);
    }
}

TEST_F(Flow_Grid_HDN, MirrorDisplaySweepsTheLineEndsToTheFarFace) {
    // One Full horizontal line (y = 1) from (1, 1, 0) to (3, 1, 0); a view that only shifts, so that a
    // sweep applied after the view would show.
    const Pt shift = {10, 20, 30};
    view->View_Matrix[3] = shift[0], view->View_Matrix[7] = shift[1], view->View_Matrix[11] = shift[2];
    PST_Flow_2D g = Lattice(2, 2, 1, 1);
    g.Setting[GRID_NFULL_H] = 2;
    const Pt a = {1, 1, 0}, b = {3, 1, 0};
    struct Case {
        const char* name;
        int kind;
        double angl;
        int copies, nmax, flip;
        bool section;
        int far;       // far-face edges
        int sweep;     // swept copies of each end (0: no sweep)
        double degree; // turn of one copy; 0 for a shift
        double dz;     // shift of one copy
    };
    const Case cases[] = {
        {"54 copies of 5 degrees", 1, 5, 54, 72, 0, true, 2, 54, 5, 0},
        {"flipped", 1, 5, 54, 72, 1, true, 2, 54, -5, 0},
        {"plane strain", 2, 2, 3, 50, 0, true, 2, 3, 0, -2},
        {"plane strain flipped", 2, 2, 3, 50, 1, true, 2, 3, 0, 2},
        {"no copies: the far face on the section", 1, 5, 0, 72, 0, true, 2, 0, 0, 0},
        {"a negative count as no copies", 1, 5, -3, 72, 0, true, 2, 0, 0, 0},
        {"full revolution: nothing", 1, 5, 72, 72, 0, false, 0, 0, 0, 0},
        {"beyond nMax copies: no section", 1, 4, 80, 72, 0, false, 2, 80, 4, 0},
        {"another kind: the section alone", 3, 5, 3, 72, 0, true, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HDN_Clear(h);
        flow_grid_fixture::Mirror(c.kind, c.angl, c.copies, c.nmax, c.flip);
        Lines(g);
        const bool swept = c.far > 0;
        const int vertices = (c.section ? 9 : 0) + (swept ? 9 + 2 * (c.sweep + 1) : 0);
        const int edges = (c.section ? 2 : 0) + c.far + 2 * c.sweep;
        EXPECT_EQ(h.V3.nXYZ, vertices);
        EXPECT_EQ(h.E2.nEdge, edges);
        EXPECT_EQ(h.V3.kXYZ, vertices);
        EXPECT_EQ(h.E2.kEdge, edges);
        const Pt mid = {2, 1, 0};
        EXPECT_EQ(Edges_Between(h, Plus(a, shift), Plus(mid, shift)),
                  (c.section ? 1 : 0) + (swept && c.sweep == 0 ? 1 : 0));
        if (!swept) continue;
        // Copy t of a point, in view coordinates.
        auto copy = [&](const Pt& p, int t) {
            const Pt q = c.degree != 0 ? Turn_Y(p, c.degree * t) : Pt{p[0], p[1], p[2] + c.dz * t};
            return Plus(q, shift);
        };
        EXPECT_EQ(Edges_Between(h, copy(a, c.sweep), copy(mid, c.sweep)), c.section && c.sweep == 0 ? 2 : 1);
        EXPECT_EQ(Edges_Between(h, copy(mid, c.sweep), copy(b, c.sweep)), c.section && c.sweep == 0 ? 2 : 1);
        for (int t = 1; t <= c.sweep; ++t) {
            EXPECT_EQ(Edges_Between(h, copy(a, t - 1), copy(a, t)), 1) << t;
            EXPECT_EQ(Edges_Between(h, copy(b, t - 1), copy(b, t)), 1) << t;
        }
    }
}

TEST_F(Flow_Grid_HDN, ExplicitGridSweepsFourEdgesPerShownSegmentAndStep) {
    // Plane strain, two copies of depth 1: the section, the far face at z = -2 and the knots swept.
    flow_grid_fixture::Mirror(2, 1, 2, 50, 0);
    struct Case {
        const char* name;
        int hidden; // listed segment with flag 0
        int lost;   // knot lost
        int face_edges, sweep_edges;
    };
    const Case cases[] = {
        {"four sides", 0, 0, 4, 4 * 4 * 2},
        {"side 2 hidden", 2, 0, 3, 3 * 4 * 2},
        {"knot 3 lost: sides 2 and 3 go", 0, 3, 2, 2 * 4 * 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HDN_Clear(h);
        PST_Flow_2D g = Cell_Grid();
        if (c.hidden > 0) g.Flag1(c.hidden) = 0;
        if (c.lost > 0) g.Point(3 * c.lost - 2) = 9999999.0;
        Lines(g);
        // Every knot, lost or not: 4 on each face and 3 copies each in the sweep.
        EXPECT_EQ(h.V3.nXYZ, 4 + 4 + 12);
        EXPECT_EQ(h.E2.nEdge, 2 * c.face_edges + c.sweep_edges);
        // Side 1, (1, 0) to (2, 0): on each copy, and its two ends' steps.
        const Pt p = {1, 0, 0}, q = {2, 0, 0};
        auto at = [](const Pt& r, int t) { return Pt{r[0], r[1], -1.0 * t}; };
        EXPECT_EQ(Edges_Between(h, at(p, 0), at(q, 0)), 2); // the section and the first step
        EXPECT_EQ(Edges_Between(h, at(p, 1), at(q, 1)), 2); // the two steps meeting there
        EXPECT_EQ(Edges_Between(h, at(p, 2), at(q, 2)), 2); // the last step and the far face
        // Knot 1 steps under sides 1 and 4, knot 2 under sides 1 and 2.
        EXPECT_EQ(Edges_Between(h, at(p, 0), at(p, 1)), 2);
        EXPECT_EQ(Edges_Between(h, at(q, 1), at(q, 2)), c.hidden == 0 && c.lost == 0 ? 2 : 1);
    }
}

TEST_F(Flow_Grid_HDN, TrimSegmentsOnTheSectionAndTheFarFace) {
    struct Case {
        const char* name;
        bool mirror;
        int copies;
        int cut_points;
        int vertices, edges;
    };
    const Case cases[] = {
        {"mirror display off", false, 0, 4, 4, 2},
        {"54 copies: the far face too", true, 54, 4, 8, 4},
        {"full revolution: the section only", true, 72, 4, 4, 2},
        {"an unpaired last point is left out", false, 0, 5, 4, 2},
        {"one point: no segment", false, 0, 1, 0, 0},
    };
    const std::vector<Pt> cut = {{1, 0, 0}, {1, 2, 0}, {3, 0, 0}, {3, 2, 0}, {5, 5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HDN_Clear(h);
        PST_Reset(PST);
        if (c.mirror) flow_grid_fixture::Mirror(1, 5, c.copies, 72, 0);
        PST_Flow_2D g = Lattice(2, 2, 1, 1);
        flow_grid_fixture::Add_Cut(g, std::vector<Pt>(cut.begin(), cut.begin() + c.cut_points));
        Trim(g);
        EXPECT_EQ(h.V3.nXYZ, c.vertices);
        EXPECT_EQ(h.E2.nEdge, c.edges);
        EXPECT_EQ(h.T3.nFace, 0);
        if (c.edges == 0) continue;
        EXPECT_EQ(Edges_Between(h, cut[0], cut[1]), 1);
        EXPECT_EQ(Edges_Between(h, cut[2], cut[3]), 1);
        if (c.edges == 4) {
            EXPECT_EQ(Edges_Between(h, Turn_Y(cut[2], 270), Turn_Y(cut[3], 270)), 1);
        }
    }
}

TEST_F(Flow_Grid_HDN, GridSurfaceBandsEachShownSegmentThroughTheCopies) {
    struct Case {
        const char* name;
        bool mirror;
        int kind, copies;
        int hidden_flag;
        int vertices, faces;
    };
    // One Full horizontal line of two segments: three knots swept.
    const Case cases[] = {
        {"54 copies", true, 1, 54, 0, 3 * 55, 2 * 2 * 54},
        {"a hidden segment", true, 1, 54, 4, 3 * 55, 2 * 54},
        {"a full revolution closes the bands", true, 1, 72, 0, 3 * 73, 2 * 2 * 72},
        {"no copies: no band", true, 1, 0, 0, 3, 0},
        {"mirror display off", false, 1, 54, 0, 0, 0},
        {"another kind", true, 3, 54, 0, 0, 0},
    };
    const Pt a = {1, 1, 0}, b = {2, 1, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HDN_Clear(h);
        PST_Reset(PST);
        if (c.mirror) flow_grid_fixture::Mirror(c.kind, 5, c.copies, 72, 0);
        PST_Flow_2D g = Lattice(2, 2, 1, 1);
        g.Setting[GRID_NFULL_H] = 2;
        if (c.hidden_flag > 0) g.Flag1(c.hidden_flag) = 0;
        Surface(g);
        EXPECT_EQ(h.V3.nXYZ, c.vertices);
        EXPECT_EQ(h.T3.nFace, c.faces);
        EXPECT_EQ(h.T3.kFace, c.faces);
        EXPECT_EQ(h.E2.nEdge, 0);
        if (c.faces == 0) continue;
        // The band of segment 1 between copies t - 1 and t.
        for (int t = 1; t <= c.copies; ++t) {
            EXPECT_EQ(Faces_With(h, Turn_Y(a, 5 * (t - 1)), Turn_Y(a, 5 * t), Turn_Y(b, 5 * t)), 1) << t;
            EXPECT_EQ(Faces_With(h, Turn_Y(a, 5 * (t - 1)), Turn_Y(b, 5 * t), Turn_Y(b, 5 * (t - 1))), 1)
                << t;
        }
        if (c.copies == 72) {
            EXPECT_TRUE(Near(Vertex(h, 73), Vertex(h, 1)));
        }
        for (int f = 1; f <= h.T3.nFace; ++f) EXPECT_EQ(h.T3.Face_Flag(f), 0) << f;
    }
}

TEST_F(Flow_Grid_HDN, GridSurfaceOfBoundaryLinesExplicitGridAndTrims) {
    flow_grid_fixture::Mirror(2, 1, 3, 50, 0);
    {
        SCOPED_TRACE("Boundary horizontal of a 4-cell lattice: lines 3, 4, then 2, 3");
        PST_Flow_2D g = Lattice(4, 1, 2, 1);
        g.Setting[GRID_NBOUND_H] = 2;
        Surface(g);
        EXPECT_EQ(h.V3.nXYZ, 4 * 2 * 4);
        EXPECT_EQ(h.T3.nFace, 4 * 2 * 3);
        // Line 3 (y = 2) is banded twice, line 1 (y = 0) never.
        EXPECT_EQ(Faces_With(h, {1, 2, 0}, {1, 2, -1}, {2, 2, -1}), 2);
        EXPECT_EQ(Faces_With(h, {1, 0, 0}, {1, 0, -1}, {2, 0, -1}), 0);
    }
    {
        SCOPED_TRACE("explicit grid: every knot swept, four sides banded");
        HDN_Clear(h);
        Surface(Cell_Grid());
        EXPECT_EQ(h.V3.nXYZ, 4 * 4);
        EXPECT_EQ(h.T3.nFace, 4 * 2 * 3);
        EXPECT_EQ(Faces_With(h, {2, 1, -2}, {2, 1, -3}, {1, 1, -3}), 1);
    }
    struct Case {
        const char* name;
        bool mirror;
        int cut_points;
        int vertices, faces;
    };
    const Case cases[] = {
        {"two trim segments", true, 4, 4 * 4, 2 * 2 * 3},
        {"an unpaired last point left out", true, 5, 4 * 4, 2 * 2 * 3},
        {"mirror display off", false, 4, 0, 0},
    };
    const std::vector<Pt> cut = {{1, 0, 0}, {1, 2, 0}, {3, 0, 0}, {3, 2, 0}, {5, 5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HDN_Clear(h);
        PST.Mirror.On = c.mirror ? 1 : 0;
        PST_Flow_2D g = Lattice(2, 2, 1, 1);
        flow_grid_fixture::Add_Cut(g, std::vector<Pt>(cut.begin(), cut.begin() + c.cut_points));
        Surface_Trim(g);
        EXPECT_EQ(h.V3.nXYZ, c.vertices);
        EXPECT_EQ(h.T3.nFace, c.faces);
        if (c.faces > 0) {
            EXPECT_EQ(Faces_With(h, {3, 0, -2}, {3, 0, -3}, {3, 2, -3}), 1);
        }
    }
}

TEST_F(Flow_Grid_HDN, MarkersAreRedOctagonsWithTheirCopiesAndPaths) {
    PST_Flow_2D g = Lattice(2, 2, 1, 1);
    // Markers 1 and 3 present; the body's box is 4 x 10, so the radius is 0.008.
    const Pt m1 = {1, 2, 0}, m3 = {3, 1, 0};
    for (int k = 0; k < 3; ++k)
        g.Bound[k] = m1[static_cast<std::size_t>(k)], g.Bound[6 + k] = m3[static_cast<std::size_t>(k)];
    struct Case {
        const char* name;
        bool mirror;
        int copies;
        double range_x; // x extent of the body
        double r;
        int vertices, edges;
    };
    const Case cases[] = {
        {"mirror display off", false, 0, 4, 0.008, 16, 16},
        {"three copies: octagons and paths", true, 3, 4, 0.008, 16 * 4 + 2 * 2 * 3, 16 * 4 + 2 * 3},
        {"a flat body: the least radius", false, 0, 0, 0.002, 16, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HDN_Clear(h);
        PST_Reset(PST);
        if (c.mirror) flow_grid_fixture::Mirror(1, 90, c.copies, 4, 0);
        body.Range[1] = c.range_x;
        Markers(g);
        ASSERT_EQ(h.V3.nXYZ, c.vertices);
        ASSERT_EQ(h.E2.nEdge, c.edges);
        EXPECT_EQ(h.V3.kXYZ, c.vertices);
        EXPECT_EQ(h.E2.kEdge, c.edges);
        for (int e = 1; e <= h.E2.nEdge; ++e) {
            EXPECT_EQ(h.E2.Edge_RGB(3 * e - 2), 255) << e;
            EXPECT_EQ(h.E2.Edge_RGB(3 * e - 1) + h.E2.Edge_RGB(3 * e), 0) << e;
        }
        // The first octagon: eight points at radius r about marker 1 in the drawing plane, a closed ring.
        for (int q = 0; q < 8; ++q) {
            const double t = q * std::numbers::pi / 4;
            const Pt p = {m1[0] + c.r * std::cos(t), m1[1] + c.r * std::sin(t), m1[2]};
            const Pt n = {m1[0] + c.r * std::cos(t + std::numbers::pi / 4),
                          m1[1] + c.r * std::sin(t + std::numbers::pi / 4), m1[2]};
            EXPECT_TRUE(Near(Vertex(h, q + 1), p)) << q;
            EXPECT_EQ(Edges_Between(h, p, n), 1) << q;
        }
        if (!c.mirror) continue;
        // The copies turn a quarter each: marker 3's path and its last octagon's centre.
        for (int t = 1; t <= c.copies; ++t)
            EXPECT_EQ(Edges_Between(h, Turn_Y(m3, 90 * (t - 1)), Turn_Y(m3, 90 * t)), 1) << t;
        const Pt last = Turn_Y(m3, 270);
        EXPECT_EQ(Edges_Between(h, {last[0] + c.r, last[1], last[2]},
                                {last[0] + c.r * std::cos(std::numbers::pi / 4),
                                 last[1] + c.r * std::sin(std::numbers::pi / 4), last[2]}),
                  1);
    }
    {
        SCOPED_TRACE("no marker present, or no knots");
        HDN_Clear(h);
        PST_Flow_2D none = Lattice(2, 2, 1, 1);
        Markers(none);
        g.Setting[GRID_NXYZ] = 0;
        Markers(g);
        EXPECT_EQ(h.V3.nXYZ, 0);
        EXPECT_EQ(h.E2.nEdge, 0);
    }
}

TEST_F(Flow_Grid_HDN, CountsBeyondTheirListsAddNothing) {
    // Mirror display on, a part of a revolution: every routine would add something to a sound grid.
    flow_grid_fixture::Mirror(1, 5, 3, 72, 0);
    struct Case {
        const char* name;
        void (*Break)(PST_Flow_2D& g);
        bool cells;
    };
    const Case cases[] = {
        {"knots beyond the points", [](PST_Flow_2D& g) { g.Setting[GRID_NXYZ] += 1; }, false},
        {"knots beyond the points, cell form", [](PST_Flow_2D& g) { g.Setting[GRID_NXYZ] = 5; }, true},
        {"horizontal flags short", [](PST_Flow_2D& g) { g.Flag1.Resize(5); }, false},
        {"vertical flags short", [](PST_Flow_2D& g) { g.Flag2.Resize(5); }, false},
        {"lattice larger than the knots", [](PST_Flow_2D& g) { g.Setting[GRID_NI] = 3; }, false},
        {"no intervals along j: the line ends coincide", [](PST_Flow_2D& g) { g.Setting[GRID_NJ] = 0; },
         false},
        {"negative line count", [](PST_Flow_2D& g) { g.Setting[GRID_NFULL_H] = -2; }, false},
        {"listed segments beyond their ends", [](PST_Flow_2D& g) { g.Setting[GRID_NSEG] = 5; }, true},
        {"listed segments beyond their flags", [](PST_Flow_2D& g) { g.Flag1.Resize(3); }, true},
        {"negative listed segments", [](PST_Flow_2D& g) { g.Setting[GRID_NSEG] = -1; }, true},
        {"cut points beyond the points", [](PST_Flow_2D& g) { g.Setting[GRID_NCUT] = 6; }, false},
        {"cut points beyond the points, cell form", [](PST_Flow_2D& g) { g.Setting[GRID_NCUT] = 6; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HDN_Clear(h);
        PST_Flow_2D g = c.cells ? Cell_Grid() : Lattice(2, 2, 1, 3);
        g.Setting[GRID_NFULL_H] = g.Setting[GRID_NFULL_V] = 2;
        const bool cut_case = std::string(c.name).rfind("cut", 0) == 0;
        if (cut_case) {
            flow_grid_fixture::Add_Cut(g, {{1, 0, 0}, {1, 2, 0}});
            // The grid itself is sound; only the trims are broken.
            c.Break(g);
            Trim(g);
            Surface_Trim(g);
        } else {
            c.Break(g);
            Lines(g);
            Surface(g);
        }
        EXPECT_EQ(h.V3.nXYZ, 0);
        EXPECT_EQ(h.E2.nEdge, 0);
        EXPECT_EQ(h.T3.nFace, 0);
    }
}

TEST_F(Flow_Grid_HDN, ListedSegmentEndingOutsideTheKnotsIsPassedOver) {
    PST_Flow_2D g = Cell_Grid();
    g.List2(4) = 9; // side 2 ends at no knot
    EXPECT_DEBUG_DEATH(Lines(g), "outside the knots");
#ifdef NDEBUG
    EXPECT_EQ(h.V3.nXYZ, 4);
    EXPECT_EQ(h.E2.nEdge, 3);
    EXPECT_EQ(Edges_Between(h, {1, 0, 0}, {2, 0, 0}), 1);
#endif
}

} // namespace hdn_flow_grid_test
