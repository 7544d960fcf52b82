#include "export/hdn_visible.h"

#include "export/hdn_grid.h"
#include "export/hdn_model_view.h"
#include "mesh/hidden_line_records.h"
#include "platform/log.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using Visible_Piece = std::array<double, 4>; // x1, y1, x2, y2

struct Visible_Point {
    double X, Y, Z;
};

// A scene of the pass: edges and triangles, each with its own vertices unless it names shared ones.
struct Visible_Scene {
    std::vector<Visible_Point> Vertices;
    std::vector<std::array<int, 2>> Edges;
    std::vector<std::array<int, 3>> Faces;
    std::vector<int> Skipped_Faces; // numbers in the order added
    std::vector<int> Skipped_Edges;

    int Point(double x, double y, double z) {
        Vertices.push_back({x, y, z});
        return static_cast<int>(Vertices.size());
    }
    void Edge(Visible_Point a, Visible_Point b) {
        Edges.push_back({Point(a.X, a.Y, a.Z), Point(b.X, b.Y, b.Z)});
    }
    void Face(Visible_Point a, Visible_Point b, Visible_Point c) {
        Faces.push_back({Point(a.X, a.Y, a.Z), Point(b.X, b.Y, b.Z), Point(c.X, c.Y, c.Z)});
    }
    // A flat triangle at depth z that covers x from a to b of the line y = 0.5: a vertical side at
    // x = a from y 0.2 to 0.8 and its third corner on y = 0.2, so that its slanted side meets the
    // line at x = b.
    void Cover(double a, double b, double z) { Face({a, 0.2, z}, {a, 0.8, z}, {2 * b - a, 0.2, z}); }
};

// Puts the scene in HDN as a collection leaves it (edges coloured by their number), sorts and ranges
// it, pads the vertex list with `padding` unused vertices (which only enlarge the grid), then scales
// and runs the pass.
void Visible_Run(const Visible_Scene& s, int padding = 0) {
    HDN_Clear(HDN);
    const int nv = static_cast<int>(s.Vertices.size());
    HDN_Reserve_Vertices(HDN, nv + padding);
    HDN_Reserve_Edges(HDN, static_cast<int>(s.Edges.size()));
    HDN_Reserve_Faces(HDN, static_cast<int>(s.Faces.size()));
    for (const Visible_Point& p : s.Vertices) {
        const double xyz[3] = {p.X, p.Y, p.Z};
        HDN_Append_Vertex(HDN, xyz);
    }
    for (int i = 0; i < padding; ++i) {
        const double xyz[3] = {s.Vertices[0].X, s.Vertices[0].Y, s.Vertices[0].Z};
        HDN_Append_Vertex(HDN, xyz);
    }
    for (std::size_t i = 0; i < s.Edges.size(); ++i) {
        const std::uint8_t rgb[3] = {static_cast<std::uint8_t>(i + 1), 20, 30};
        HDN_Append_Edge(HDN, s.Edges[i][0], s.Edges[i][1], rgb);
    }
    for (const auto& f : s.Faces) HDN_Append_Face(HDN, f[0], f[1], f[2]);
    for (int f : s.Skipped_Faces) HDN.T3.Face_Flag(f) = -1;
    for (int e : s.Skipped_Edges) HDN.E2.Edge_Flag(e) = -1;
    HDN_Model_Sort_and_Range();
    HDN_Grid_Scale(HDN);
    HDN_Grid_Build(HDN);
}

std::vector<Visible_Piece> Visible_Pieces() {
    std::vector<Visible_Piece> out;
    for (int i = 1; i <= HDN.L2.nLine; ++i)
        out.push_back({HDN.L2.Segment(4 * i - 3), HDN.L2.Segment(4 * i - 2), HDN.L2.Segment(4 * i - 1),
                       HDN.L2.Segment(4 * i)});
    return out;
}

std::string Visible_Text(const std::vector<Visible_Piece>& pieces) {
    std::string text;
    for (const Visible_Piece& p : pieces)
        text += "(" + std::to_string(p[0]) + "," + std::to_string(p[1]) + ")-(" + std::to_string(p[2]) + "," +
                std::to_string(p[3]) + ") ";
    return text.empty() ? "none" : text;
}

bool Visible_Same(const std::vector<Visible_Piece>& a, const std::vector<Visible_Piece>& b, double tol) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (int k = 0; k < 4; ++k)
            if (!(std::fabs(a[i][k] - b[i][k]) <= tol)) return false;
    return true;
}

// Pieces of the edge along y = 0.5 from x = 0 to 1 between the given x values.
std::vector<Visible_Piece> Along_Middle(std::initializer_list<std::array<double, 2>> spans) {
    std::vector<Visible_Piece> out;
    for (const auto& s : spans) out.push_back({s[0], 0.5, s[1], 0.5});
    return out;
}

class HDN_Visible : public ::testing::Test {
protected:
    void SetUp() override { HDN_Clear(HDN); }
    void TearDown() override { HDN_Clear(HDN); }
};

struct Visible_Case {
    const char* Name;
    Visible_Scene Scene;
    std::vector<Visible_Piece> Pieces;
};

// The edge from (0, 0.5, z0) to (1, 0.5, z1).
Visible_Scene Middle_Edge(double z0 = 0.0, double z1 = 0.0) {
    Visible_Scene s;
    s.Edge({0, 0.5, z0}, {1, 0.5, z1});
    return s;
}

std::vector<Visible_Case> Visible_Cases() {
    std::vector<Visible_Case> cases;
    {
        Visible_Scene s = Middle_Edge();
        s.Cover(0.3, 0.6, 1.0);
        cases.push_back({"a triangle in front hides t 0.3 to 0.6", s, Along_Middle({{0, 0.3}, {0.6, 1}})});
    }
    {
        Visible_Scene s = Middle_Edge();
        s.Face({0.5, 0.0, 1}, {0.5, 1.0, 1}, {-1, 0.5, 1});
        s.Face({0.5, 0.0, 2}, {0.5, 1.0, 2}, {2, 0.5, 2});
        cases.push_back({"two faces hide the halves", s, {}});
    }
    for (const bool first_nearer : {true, false}) {
        Visible_Scene s = Middle_Edge();
        s.Cover(0.2, 0.4, first_nearer ? 2.0 : 1.0);
        s.Cover(0.4, 0.7, first_nearer ? 1.0 : 2.0);
        cases.push_back({first_nearer ? "touching intervals, the left one inserted first"
                                      : "touching intervals, the right one inserted first",
                         s, Along_Middle({{0, 0.2}, {0.7, 1}})});
    }
    {
        Visible_Scene s = Middle_Edge();
        s.Cover(0.2, 0.4, 1.0);
        s.Cover(0.35, 0.7, 2.0);
        cases.push_back({"overlapping intervals merge", s, Along_Middle({{0, 0.2}, {0.7, 1}})});
    }
    {
        Visible_Scene s = Middle_Edge();
        s.Cover(0.1, 0.3, 1.0);
        s.Cover(0.6, 0.8, 2.0);
        s.Cover(0.35, 0.5, 3.0);
        cases.push_back({"three apart, inserted out of order", s,
                         Along_Middle({{0, 0.1}, {0.3, 0.35}, {0.5, 0.6}, {0.8, 1}})});
    }
    {
        Visible_Scene s = Middle_Edge();
        s.Cover(0.2, 0.5, 1.0);
        s.Cover(0.5 + 5e-6, 0.8, 2.0);
        cases.push_back({"a gap below the tolerance gives no piece", s, Along_Middle({{0, 0.2}, {0.8, 1}})});
    }
    {
        Visible_Scene s = Middle_Edge();
        s.Cover(0.2, 0.5, 1.0);
        s.Cover(0.5 + 3e-5, 0.8, 2.0);
        cases.push_back({"a gap above the tolerance is a piece", s,
                         Along_Middle({{0, 0.2}, {0.5, 0.5 + 3e-5}, {0.8, 1}})});
    }
    {
        Visible_Scene s = Middle_Edge();
        s.Cover(0.3, 0.6, 1.0);
        s.Skipped_Faces = {1};
        cases.push_back({"a skipped face hides nothing", s, Along_Middle({{0, 1}})});
    }
    {
        Visible_Scene s;
        const int a = s.Point(0, 0.5, 0), b = s.Point(1, 0.5, 0), c = s.Point(0.5, 0.9, 1);
        s.Edges.push_back({a, b});
        s.Faces.push_back({a, b, c});
        cases.push_back({"an edge that is a side of the face", s, Along_Middle({{0, 1}})});
    }
    {
        // The face rises from the shared corner (z 0) to z 0.5 at x 0.6; the edge falls to z -1.
        Visible_Scene s;
        const int a = s.Point(0, 0.5, 0), b = s.Point(1, 0.5, -1);
        s.Edges.push_back({a, b});
        s.Faces.push_back({a, s.Point(0.6, 0.1, 0.5), s.Point(0.6, 0.9, 0.5)});
        cases.push_back({"one shared corner exempts nothing", s, Along_Middle({{0.6, 1}})});
    }
    {
        // Depth of the edge 2x against the face at 1: behind up to x 0.5.
        Visible_Scene s = Middle_Edge(0.0, 2.0);
        s.Cover(0.2, 0.8, 1.0);
        cases.push_back({"an edge coming out through the face", s, Along_Middle({{0, 0.2}, {0.5, 1}})});
    }
    {
        Visible_Scene s = Middle_Edge(2.0, 0.0);
        s.Cover(0.2, 0.8, 1.0);
        cases.push_back({"an edge passing behind the face", s, Along_Middle({{0, 0.5}, {0.8, 1}})});
    }
    {
        Visible_Scene s = Middle_Edge();
        s.Face({0.5, 0.5, 1}, {0.3, 0.8, 1}, {0.7, 0.8, 1});
        cases.push_back({"a line through a face's corner only", s, Along_Middle({{0, 1}})});
    }
    {
        // The corner at x 0.2 lies between sides 1 and 2, which both report it.
        Visible_Scene s = Middle_Edge();
        s.Face({0.6, 0.2, 1}, {0.2, 0.5, 1}, {0.6, 0.8, 1});
        cases.push_back(
            {"a line through a corner and the opposite side", s, Along_Middle({{0, 0.2}, {0.6, 1}})});
    }
    {
        Visible_Scene s = Middle_Edge();
        s.Cover(0.3, 0.6, 5e-6);
        cases.push_back({"behind by less than the tolerance", s, Along_Middle({{0, 1}})});
    }
    {
        Visible_Scene s = Middle_Edge();
        s.Cover(0.3, 0.6, 3e-5);
        cases.push_back({"behind by more than the tolerance", s, Along_Middle({{0, 0.3}, {0.6, 1}})});
    }
    {
        Visible_Scene s = Middle_Edge();
        s.Cover(0.3, 0.6, -1.0);
        cases.push_back({"a face behind the edge", s, Along_Middle({{0, 1}})});
    }
    {
        Visible_Scene s = Middle_Edge();
        s.Cover(-0.5, 0.5, 1.0);
        s.Cover(0.9, 1.8, 1.0);
        cases.push_back({"spans beyond both ends are clipped", s, Along_Middle({{0.5, 0.9}})});
    }
    {
        Visible_Scene s = Middle_Edge();
        s.Cover(-0.8, -0.2, 1.0);
        s.Cover(1.1, 1.6, 1.0);
        cases.push_back({"faces beside the edge's ends", s, Along_Middle({{0, 1}})});
    }
    {
        Visible_Scene s = Middle_Edge();
        // Less than 1e-5 high, it would hide x 0.5 to 0.6 if it counted.
        s.Face({0.3, 0.5 - 4e-6, 1}, {0.7, 0.5 + 4e-6, 1}, {0.5, 0.5 - 4e-6, 1});
        cases.push_back({"a face seen edge-on hides nothing", s, Along_Middle({{0, 1}})});
    }
    {
        Visible_Scene s = Middle_Edge();
        s.Edge({0.5, 0.2, -1}, {0.5 + 5e-6, 0.2 - 5e-6, 3});
        s.Cover(0.3, 0.6, 1.0);
        cases.push_back({"an edge seen end-on gives nothing", s, Along_Middle({{0, 0.3}, {0.6, 1}})});
    }
    {
        Visible_Scene s;
        s.Edge({0, 0.5, 0}, {1, 0.5, 0});
        s.Edge({1, 0.2, 0}, {0, 0.8, 0});
        s.Edge({0, 0.1, 0}, {1, 0.1, 0});
        s.Edge({0.5, 0.5, 0}, {0.5, 0.5, 3});
        s.Skipped_Edges = {3};
        cases.push_back({"no faces: every edge whole, in order", s, {{0, 0.5, 1, 0.5}, {1, 0.2, 0, 0.8}}});
    }
    {
        // The slanted edge passes the triangle from its first vertex to its second.
        Visible_Scene s;
        s.Edge({1, 1, 0}, {0, 0, 0});
        s.Cover(0.3, 0.6, 1.0);
        cases.push_back(
            {"pieces run from the first vertex to the second", s, {{1, 1, 0.55, 0.55}, {0.3, 0.3, 0, 0}}});
    }
    return cases;
}

// The table, once with a single grid cell and once with a 100 x 100 grid (the same scene with
// enough unused vertices): the grid must not change what is hidden.
TEST_F(HDN_Visible, PiecesMatchHandComputedSegmentsOnEveryGrid) {
    for (const Visible_Case& c : Visible_Cases()) {
        for (const int padding : {0, 12000}) {
            Visible_Run(c.Scene, padding);
            const std::vector<Visible_Piece> pieces = Visible_Pieces();
            EXPECT_TRUE(Visible_Same(pieces, c.Pieces, 1e-9))
                << c.Name << " (grid " << HDN.nGx << " x " << HDN.nGy
                << ")\n got:      " << Visible_Text(pieces) << "\n expected: " << Visible_Text(c.Pieces);
        }
    }
}

TEST_F(HDN_Visible, PiecesCarryTheirEdgeColourAndViewUnits) {
    // A picture 40 wide: the pass works on it divided by 40 and writes the pieces back in view units.
    Visible_Scene s;
    s.Edge({0, 20, 0}, {40, 20, 0});
    s.Edge({0, 10, 0}, {40, 10, 0});
    s.Face({12, 8, 1}, {12, 32, 1}, {36, 8, 1}); // covers x 12 to 24 on y = 20, 12 to 34 on y = 10
    Visible_Run(s);
    EXPECT_DOUBLE_EQ(HDN.scale, 40.0);
    const std::vector<Visible_Piece> expected = {
        {0, 20, 12, 20}, {24, 20, 40, 20}, {0, 10, 12, 10}, {34, 10, 40, 10}};
    EXPECT_TRUE(Visible_Same(Visible_Pieces(), expected, 1e-9)) << Visible_Text(Visible_Pieces());
    const int colour[] = {1, 1, 2, 2};
    for (int i = 1; i <= HDN.L2.nLine && i <= 4; ++i) {
        EXPECT_EQ(HDN.L2.Segment_RGB(3 * i - 2), colour[i - 1]) << i;
        EXPECT_EQ(HDN.L2.Segment_RGB(3 * i - 1), 20);
        EXPECT_EQ(HDN.L2.Segment_RGB(3 * i), 30);
    }
    // The extent is back in view units; the vertices stay normalised.
    EXPECT_DOUBLE_EQ(HDN.Range[1], 40.0);
    EXPECT_DOUBLE_EQ(HDN.Range[3], 32.0);
    EXPECT_DOUBLE_EQ(HDN.V3.XYZ(4), 1.0);
}

TEST_F(HDN_Visible, WithoutEdgesNothingIsWritten) {
    Visible_Scene s;
    s.Cover(0.3, 0.6, 1.0);
    Visible_Run(s);
    EXPECT_EQ(HDN.L2.nLine, 0);
    EXPECT_EQ(HDN.nGrid, 0); // no grid is laid for a drawing without edges
    EXPECT_NEAR(HDN.Range[1], 0.9, 1e-15);
}

TEST_F(HDN_Visible, ACapacityOutgrownByTheLastPieceGrowsKeepingThePieces) {
    // 1000 edges give room for 1000 pieces; the last edge is cut in two.
    Visible_Scene s;
    for (int i = 0; i < 999; ++i) s.Edge({0, 0.1 + 0.0001 * i, 0}, {0.2, 0.1 + 0.0001 * i, 0});
    s.Edge({0, 0.5, 0}, {1, 0.5, 0});
    s.Cover(0.3, 0.6, 1.0);
    Visible_Run(s);
    ASSERT_EQ(HDN.L2.nLine, 1001);
    EXPECT_EQ(HDN.L2.kLine, 2001);
    EXPECT_EQ(HDN.L2.Segment.Count(), 4 * 2001);
    EXPECT_EQ(HDN.L2.Segment_RGB.Count(), 3 * 2001);
    const std::vector<Visible_Piece> pieces = Visible_Pieces();
    EXPECT_TRUE(Visible_Same({pieces[0]}, {{0, 0.1, 0.2, 0.1}}, 1e-9)) << Visible_Text({pieces[0]});
    EXPECT_TRUE(Visible_Same({pieces[998]}, {{0, 0.1998, 0.2, 0.1998}}, 1e-9)) << Visible_Text({pieces[998]});
    EXPECT_TRUE(Visible_Same({pieces[999], pieces[1000]}, Along_Middle({{0, 0.3}, {0.6, 1}}), 1e-9))
        << Visible_Text({pieces[999], pieces[1000]});
    EXPECT_EQ(HDN.L2.Segment_RGB(3 * 1001 - 2), static_cast<std::uint8_t>(1000 % 256));
}

TEST_F(HDN_Visible, ACellStoppedByAFaceBehindDoesNotEndTheEdge) {
    // On a 100 x 100 grid the edge spans many columns. In its left cells a face lies wholly behind it
    // (the scan of those cells stops there); further right a face in front hides a stretch.
    Visible_Scene s = Middle_Edge(0.5, 0.5);
    s.Cover(0.0, 0.3, 0.2);
    s.Cover(0.6, 0.8, 1.0);
    Visible_Run(s, 12000);
    ASSERT_EQ(HDN.nGx, 100);
    const std::vector<Visible_Piece> expected = Along_Middle({{0, 0.6}, {0.8, 1}});
    EXPECT_TRUE(Visible_Same(Visible_Pieces(), expected, 1e-9)) << Visible_Text(Visible_Pieces());
}

TEST_F(HDN_Visible, EveryGridHidesTheSameOfARandomHeap) {
    // Random triangles and edges: the pieces on a 15 x 15 and on a 100 x 100 grid agree.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    Visible_Scene s;
    for (int i = 0; i < 300; ++i) {
        const double x = u(rng), y = u(rng), z = u(rng);
        s.Face({x, y, z}, {x + 0.2 * u(rng), y + 0.1 * u(rng), z + 0.2 * (u(rng) - 0.5)},
               {x + 0.1 * u(rng), y + 0.2 * u(rng), z + 0.2 * (u(rng) - 0.5)});
        s.Edge({u(rng), u(rng), u(rng)}, {u(rng), u(rng), u(rng)});
    }
    Visible_Run(s);
    ASSERT_EQ(HDN.nGx, 15); // 1500 vertices
    const std::vector<Visible_Piece> coarse = Visible_Pieces();
    Visible_Run(s, 12000);
    ASSERT_EQ(HDN.nGx, 100);
    const std::vector<Visible_Piece> fine = Visible_Pieces();
    EXPECT_TRUE(Visible_Same(coarse, fine, 1e-12)) << coarse.size() << " against " << fine.size();
    EXPECT_GT(fine.size(), 300u); // the heap cuts many of the 300 edges into several pieces
}

// Records whether the window was marked busy at each keep-alive step.
class Visible_Busy_Recorder : public Scoped_Hook_Recorder {
public:
    void Keep_Alive() override {
        Scoped_Hook_Recorder::Keep_Alive();
        Busy_At_Keep_Alive.push_back(Busy_Marked());
    }
    std::vector<bool> Busy_At_Keep_Alive;
};

TEST_F(HDN_Visible, ALargeDrawingKeepsTheWindowAliveMarkedBusy) {
    Visible_Scene s;
    for (int i = 0; i < 10000; ++i) s.Edge({0, 0.0001 * i, 0}, {1, 0.0001 * i, 0});
    s.Cover(1.5, 1.8, 1.0); // beside every edge
    Visible_Busy_Recorder hooks;
    Visible_Run(s);
    EXPECT_EQ(HDN.L2.nLine, 10000);
    EXPECT_EQ(hooks.Busy_At_Keep_Alive, std::vector<bool>(2, true));
    EXPECT_FALSE(Busy_Marked());
    // A single drawing is made before the export opens its progress: the pass opens none.
    EXPECT_TRUE(hooks.Progress_Calls.empty());
}

TEST_F(HDN_Visible, ThePassLogsTheGridCounts) {
    Visible_Scene s = Middle_Edge();
    s.Cover(0.3, 0.6, 1.0);
    std::vector<std::string> log;
    Log_Capture(&log);
    Visible_Run(s);
    Log_Capture(nullptr);
    bool counts = false;
    for (const std::string& line : log) counts = counts || line == " 1 1";
    EXPECT_TRUE(counts);
}

} // namespace
