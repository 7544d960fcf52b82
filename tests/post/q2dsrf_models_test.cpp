#include "post/q2dsrf_models.h"

#include "base/vector.h"
#include "model/records/post_record.h"
#include "platform/log.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Models_Test_Points = std::vector<std::array<double, 2>>;
using Models_Test_Faces = std::vector<std::vector<std::int32_t>>;

// A body as the 2-D builders leave it before the edge build: nodes of kind 1 at z = 0, faces of kind 1
// (triangles or quadrilaterals by the corner count), the edge lists sized for every side.
Model Models_Test_Body(const Models_Test_Points& nodes, const Models_Test_Faces& faces) {
    Model b;
    const int n = static_cast<int>(nodes.size()), f = static_cast<int>(faces.size());
    Model_Resize_V3(b, n);
    for (int i = 1; i <= n; ++i) {
        b.V3.XYZ(3 * i - 2) = nodes[i - 1][0];
        b.V3.XYZ(3 * i - 1) = nodes[i - 1][1];
        b.V3.Type(i) = 1;
    }
    b.V3.nXYZ = n;
    const int corners = f > 0 ? static_cast<int>(faces[0].size()) : 4;
    auto fill = [&](auto& g) {
        for (int j = 1; j <= f; ++j) {
            for (int c = 0; c < corners; ++c) g.Face(corners * (j - 1) + 1 + c) = faces[j - 1][c];
            g.Norm(3 * j) = 1.0;
            g.Type(j) = 1;
        }
        g.nFace = f;
    };
    if (corners == 3) {
        Model_Resize_T3(b, f);
        fill(b.T3);
    } else {
        Model_Resize_Q4(b, f);
        fill(b.Q4);
    }
    Model_Resize_E2(b, corners * f);
    b.E2.nEdge = corners * f;
    return b;
}

// An nx by ny grid of unit squares, nodes row by row from (x0, 0), quadrilaterals counter-clockwise;
// `skip` lists the squares (i, j) left out.
void Models_Test_Grid(Models_Test_Points& nodes, Models_Test_Faces& quads, int nx, int ny, double x0 = 0,
                      std::vector<std::array<int, 2>> skip = {}) {
    const auto first = static_cast<std::int32_t>(nodes.size());
    auto id = [&](int i, int j) { return first + j * (nx + 1) + i + 1; };
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i) nodes.push_back({x0 + i, static_cast<double>(j)});
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
            if (std::find(skip.begin(), skip.end(), std::array<int, 2>{i, j}) == skip.end())
                quads.push_back({id(i, j), id(i + 1, j), id(i + 1, j + 1), id(i, j + 1)});
}

std::vector<std::int32_t> Models_Test_Ints(const Array_I4& list, int from, int to) {
    std::vector<std::int32_t> out;
    for (int i = from; i <= to; ++i) out.push_back(list(i));
    return out;
}

// The display model of a mesh given as points and quadrilaterals.
Model Models_Test_Quad_Model(const Models_Test_Points& nodes, const Models_Test_Faces& quads, int m = 1) {
    std::vector<double> xy;
    for (const auto& p : nodes) xy.insert(xy.end(), {p[0], p[1]});
    std::vector<std::int32_t> q;
    for (const auto& f : quads) q.insert(q.end(), f.begin(), f.end());
    Model b;
    Q2DSRF_Build_Quad_Model(xy.data(), q.data(), static_cast<int>(nodes.size()),
                            static_cast<int>(quads.size()), m, b);
    return b;
}

// Twice the signed area of outline entries first..last as a closed polygon.
double Models_Test_Loop_Area(const Model& b, int first, int last) {
    double s = 0;
    for (int i = first; i <= last; ++i) {
        const double* a = b.V3.XYZ.At(3 * b.Line_Point.Point_Vtx(i) - 2);
        const double* c = b.V3.XYZ.At(3 * b.Line_Point.Point_Vtx(i < last ? i + 1 : first) - 2);
        s += a[0] * c[1] - a[1] * c[0];
    }
    return s;
}

} // namespace

// The edge table: distinct node pairs in order, each face's sides, the faces on either side and the
// boundary marks; node kinds the caller set stay where no boundary edge touches them.
TEST(Q2DSRF_Edge_Faces, NumbersEdgesLinksFacesAndMarksTheBoundary) {
    std::vector<std::string> log;
    Log_Capture(&log);
    {
        Model b = Models_Test_Body({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{1, 2, 3, 4}});
        Q2DSRF_Build_Q4_Edge_Faces(b);
        ASSERT_EQ(b.E2.nEdge, 4);
        EXPECT_EQ(Models_Test_Ints(b.E2.Edge, 1, 8), (std::vector<std::int32_t>{1, 2, 1, 4, 2, 3, 3, 4}));
        EXPECT_EQ(Models_Test_Ints(b.Q4.Edge, 1, 4), (std::vector<std::int32_t>{1, 3, 4, 2}));
        EXPECT_EQ(Models_Test_Ints(b.E2.Face, 1, 8), (std::vector<std::int32_t>{1, 0, 1, 0, 1, 0, 1, 0}));
        EXPECT_EQ(Models_Test_Ints(b.E2.Type, 1, 4), (std::vector<std::int32_t>{2, 2, 2, 2}));
        EXPECT_EQ(Models_Test_Ints(b.V3.Type, 1, 4), (std::vector<std::int32_t>{2, 2, 2, 2}));
    }
    {
        // Two squares sharing (2, 5); a 2 x 2 grid's middle node keeps the kind the caller gave it, and
        // an unused node stays unused.
        Models_Test_Points nodes;
        Models_Test_Faces quads;
        Models_Test_Grid(nodes, quads, 2, 2);
        nodes.push_back({7, 7});
        Model b = Models_Test_Body(nodes, quads);
        b.V3.Type(5) = 7;
        b.V3.Type(10) = 0;
        Q2DSRF_Build_Q4_Edge_Faces(b);
        EXPECT_EQ(b.E2.nEdge, 12);
        int inner = 0;
        for (int e = 1; e <= b.E2.nEdge; ++e) {
            const bool two = b.E2.Face(2 * e) != 0;
            inner += two ? 1 : 0;
            EXPECT_EQ(b.E2.Type(e), two ? 1 : 2) << e;
            if (two) {
                EXPECT_LT(b.E2.Face(2 * e - 1), b.E2.Face(2 * e));
            }
        }
        EXPECT_EQ(inner, 4);
        EXPECT_EQ(Models_Test_Ints(b.V3.Type, 1, 10),
                  (std::vector<std::int32_t>{2, 2, 2, 2, 7, 2, 2, 2, 2, 0}));
    }
    {
        // Three quadrilaterals on one node pair: the first two faces kept, the edge ordinary, one log line.
        log.clear();
        Model b = Models_Test_Body({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {2, 0}, {2, 1}, {-1, 0}, {-1, 1}},
                                   {{1, 2, 3, 4}, {2, 5, 6, 3}, {2, 7, 8, 3}});
        Q2DSRF_Build_Q4_Edge_Faces(b);
        int shared = 0;
        for (int e = 1; e <= b.E2.nEdge; ++e)
            if (b.E2.Edge(2 * e - 1) == 2 && b.E2.Edge(2 * e) == 3) shared = e;
        ASSERT_GT(shared, 0);
        EXPECT_EQ(b.E2.Face(2 * shared - 1), 1);
        EXPECT_EQ(b.E2.Face(2 * shared), 2);
        EXPECT_EQ(b.E2.Type(shared), 1);
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].rfind("Q4.Edge -> E2.Face", 0), 0u) << log[0];
    }
    {
        // Three triangles on one node pair: 9001, counted, and never a boundary edge.
        Model b = Models_Test_Body({{0, 0}, {1, 0}, {0.5, 1}, {0.5, -1}, {0.5, 2}},
                                   {{1, 2, 3}, {2, 1, 4}, {1, 2, 5}});
        Q2DSRF_Build_T3_Edge_Faces(b);
        ASSERT_EQ(b.E2.Edge(1), 1);
        ASSERT_EQ(b.E2.Edge(2), 2);
        EXPECT_EQ(b.E2.Type(1), 9001);
        EXPECT_EQ(b.nMulti, 1);
        for (int e = 2; e <= b.E2.nEdge; ++e) EXPECT_EQ(b.E2.Type(e), 2) << e;
    }
    {
        // With both face flags set, a doubled quadrilateral goes with its copy and a degenerate one
        // goes; a quadrilateral with three distinct nodes stays.
        Model b = Models_Test_Body({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {3, 0}, {4, 0}, {4, 1}},
                                   {{1, 2, 3, 4}, {3, 4, 1, 2}, {5, 5, 6, 6}, {5, 6, 6, 7}});
        b.Q4.Flag_A = b.Q4.Flag_B = 1;
        Q2DSRF_Build_Q4_Edge_Faces(b);
        ASSERT_EQ(b.Q4.nFace, 1);
        EXPECT_EQ(Models_Test_Ints(b.Q4.Face, 1, 4), (std::vector<std::int32_t>{5, 6, 6, 7}));
    }
    {
        // Nodes without faces: no edges; nothing at all: the counters cleared only.
        Model b = Models_Test_Body({{0, 0}, {1, 0}}, {});
        b.nMulti = b.nOpen = 3;
        Q2DSRF_Build_Q4_Edge_Faces(b);
        EXPECT_EQ(b.E2.nEdge, 0);
        EXPECT_EQ(b.nMulti + b.nOpen, 0);
    }
    Log_Capture(nullptr);
}

// The bounding box: only nodes in use, z widened to -1..1, zeros without nodes, a coordinate that is
// no number ignored.
TEST(Q2DSRF_Model_Extent, BoxesTheNodesInUseWithTheZRangeWidened) {
    struct Extent_Case {
        const char* Name;
        Models_Test_Points Nodes;
        std::vector<std::int32_t> Kinds;
        double Z_Last;
        std::array<double, 6> Range;
    };
    const double nan = std::nan("");
    const Extent_Case cases[] = {
        {"no nodes", {}, {}, 0, {0, 0, 0, 0, 0, 0}},
        {"none in use", {{4, 5}, {6, 7}}, {0, -1}, 0, {0, 0, 0, 0, -1, 1}},
        {"one node", {{2, 3}}, {1}, 0, {2, 2, 3, 3, -1, 1}},
        {"z above 1", {{2, 3}, {-1, 8}}, {1, 1}, 5, {-1, 2, 3, 8, -1, 5}},
        {"unused node outside", {{2, 3}, {-9, 9}}, {2, 0}, 0, {2, 2, 3, 3, -1, 1}},
        {"no number", {{2, 3}, {nan, 4}}, {1, 1}, 0, {2, 2, 3, 4, -1, 1}},
    };
    for (const Extent_Case& c : cases) {
        Model b = Models_Test_Body(c.Nodes, {});
        for (std::size_t i = 0; i < c.Kinds.size(); ++i) b.V3.Type(static_cast<int>(i) + 1) = c.Kinds[i];
        if (!c.Nodes.empty()) b.V3.XYZ(3 * static_cast<int>(c.Nodes.size())) = c.Z_Last;
        std::fill(b.Range, b.Range + 6, 77.0);
        Q2DSRF_Model_Extent(b);
        for (int k = 0; k < 6; ++k) EXPECT_EQ(b.Range[k], c.Range[k]) << c.Name << " " << k;
    }
}

// The signed area: counter-clockwise positive, a ring's area that of its polygons, faces naming a
// missing node disabled and left out, triangles before quadrilaterals.
TEST(Q2DSRF_Model_Area, SumsSignedFaceAreasAndDisablesFacesOutsideTheBody) {
    const Models_Test_Points square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    {
        Model b = Models_Test_Body(square, {{1, 2, 3, 4}});
        Q2DSRF_Model_Area(b);
        EXPECT_DOUBLE_EQ(b.Volume, 1.0);
        Model c = Models_Test_Body(square, {{1, 4, 3, 2}});
        Q2DSRF_Model_Area(c);
        EXPECT_DOUBLE_EQ(c.Volume, -1.0);
    }
    {
        // A ring of radii 1 and 2, 24 sectors and 3 layers: the area of the two 24-gons.
        const int sectors = 24, layers = 3;
        Models_Test_Points nodes;
        Models_Test_Faces quads;
        const double pi = 3.141592653589793;
        for (int j = 0; j <= layers; ++j)
            for (int i = 0; i < sectors; ++i) {
                const double r = 1.0 + static_cast<double>(j) / layers, t = 2 * pi * i / sectors;
                nodes.push_back({r * std::cos(t), r * std::sin(t)});
            }
        auto id = [&](int i, int j) { return j * sectors + (i % sectors) + 1; };
        for (int j = 0; j < layers; ++j)
            for (int i = 0; i < sectors; ++i)
                quads.push_back({id(i, j), id(i, j + 1), id(i + 1, j + 1), id(i + 1, j)});
        Model b = Models_Test_Body(nodes, quads);
        Q2DSRF_Model_Area(b);
        EXPECT_NEAR(b.Volume, 0.5 * sectors * std::sin(2 * pi / sectors) * (4.0 - 1.0), 1e-12);
    }
    {
        // A triangle naming node 0 or node 5 of four: -1, no area; the next call skips it.
        Model b = Models_Test_Body(square, {{1, 2, 3}, {1, 0, 3}, {1, 3, 5}, {1, 3, 4}});
        b.T3.Type(4) = 0; // kind 0 still counts
        Q2DSRF_Model_Area(b);
        EXPECT_DOUBLE_EQ(b.Volume, 1.0);
        EXPECT_EQ(Models_Test_Ints(b.T3.Type, 1, 4), (std::vector<std::int32_t>{1, -1, -1, 0}));
        b.T3.Face(5) = 2; // now it would be valid, but it stays disabled
        Q2DSRF_Model_Area(b);
        EXPECT_DOUBLE_EQ(b.Volume, 1.0);
    }
    {
        // Triangles and quadrilaterals: the triangles alone; neither: 0.
        Model b = Models_Test_Body(square, {{1, 2, 3}});
        Model_Resize_Q4(b, 1);
        for (int c = 1; c <= 4; ++c) b.Q4.Face(c) = c;
        b.Q4.Type(1) = 1;
        b.Q4.nFace = 1;
        Q2DSRF_Model_Area(b);
        EXPECT_DOUBLE_EQ(b.Volume, 0.5);
        Model e = Models_Test_Body(square, {});
        e.Volume = 9;
        Q2DSRF_Model_Area(e);
        EXPECT_EQ(e.Volume, 0.0);
    }
}

// The kept counts of the chosen arrays become their used counts; nothing else changes.
TEST(Q2DSRF_Sync_Capacities, SetsTheKeptCountsOfTheChosenArrays) {
    PST_Reset(PST);
    auto fill = [](Model_Array& a, std::int32_t& n, int count) {
        n = count;
        a.Resize(count);
        for (int i = 1; i <= count; ++i) {
            Model& m = a(i);
            m.R1.nVal = 10 * i + 1, m.R2.nVal = 10 * i + 2, m.V3.nXYZ = 10 * i + 3, m.E2.nEdge = 10 * i + 4;
            m.T3.nFace = 10 * i + 5, m.Q4.nFace = 10 * i + 6, m.T4.nPoly = 10 * i + 7,
            m.H8.nPoly = 10 * i + 8;
            m.R1.kVal = m.R2.kVal = m.V3.kXYZ = m.E2.kEdge = m.T3.kFace = m.Q4.kFace = m.T4.kPoly =
                m.H8.kPoly = -1;
        }
    };
    auto synced = [](const Model& m) {
        return m.R1.kVal == m.R1.nVal && m.R2.kVal == m.R2.nVal && m.V3.kXYZ == m.V3.nXYZ &&
               m.E2.kEdge == m.E2.nEdge && m.T3.kFace == m.T3.nFace && m.Q4.kFace == m.Q4.nFace &&
               m.T4.kPoly == m.T4.nPoly && m.H8.kPoly == m.H8.nPoly;
    };
    auto untouched = [](const Model& m) { return m.R1.kVal == -1 && m.H8.kPoly == -1 && m.V3.kXYZ == -1; };
    struct Sync_Case {
        const char* Name;
        std::int32_t W, D, M, nUDIE;
        bool WPCS, Dies, AUX;
    };
    const Sync_Case cases[] = {
        {"none", 0, 0, 0, 2, false, false, false},
        {"all", 1, 1, 1, 2, true, true, true},
        {"dies after a die re-read", 0, 1, 0, 2, false, true, false},
        {"no upper dies", 0, 1, 0, 0, false, true, false},
        {"selectors other than 1", 2, -1, 3, 2, false, false, false},
    };
    for (const Sync_Case& c : cases) {
        fill(PST.WPCS, PST.nWPCS, 1);
        fill(PST.UDIE, PST.nUDIE, 2);
        PST.nUDIE = c.nUDIE;
        fill(PST.LDIE, PST.nLDIE, 2);
        fill(PST.AUX, PST.nAUX, 1);
        Q2DSRF_Sync_Capacities(c.W, c.D, c.M);
        EXPECT_EQ(synced(PST.WPCS(1)), c.WPCS) << c.Name;
        EXPECT_TRUE(c.WPCS || untouched(PST.WPCS(1))) << c.Name;
        for (int i = 1; i <= 2; ++i) {
            EXPECT_EQ(synced(PST.LDIE(i)), c.Dies) << c.Name;
            EXPECT_EQ(synced(PST.UDIE(i)), c.Dies && i <= c.nUDIE) << c.Name;
        }
        EXPECT_EQ(synced(PST.AUX(1)), c.AUX) << c.Name;
    }
    PST_Reset(PST);
}

// The display model of a quadrilateral mesh: its outline walked loop by loop with its corners, outer
// boundaries counter-clockwise and holes clockwise; a plate with a hole and two separate pieces end
// with every loop.
TEST(Q2DSRF_Build_Quad_Model, WalksEveryBoundaryLoopWithTheMeshOnItsLeft) {
    struct Walk_Case {
        const char* Name;
        Models_Test_Points Nodes;
        Models_Test_Faces Quads;
        int Sets;                        // Line_Set.nSet (0: one loop)
        std::vector<std::int32_t> Ends;  // loop ends
        std::vector<std::int32_t> First; // the first loop's entries, when checked
        int Corners;                     // entries marked 2
        double Area;
        int Hole = 0; // the loop that runs clockwise (the mesh on its left), 0: none
    };
    std::vector<Walk_Case> cases;
    cases.push_back(
        {"one square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{1, 2, 3, 4}}, 0, {4}, {2, 3, 4, 1}, 4, 1});
    cases.push_back({"one square given clockwise",
                     {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
                     {{1, 4, 3, 2}},
                     0,
                     {4},
                     {2, 3, 4, 1},
                     4,
                     -1});
    {
        Walk_Case strip{"a 2 x 1 strip", {}, {}, 0, {6}, {2, 3, 6, 5, 4, 1}, 4, 2};
        Models_Test_Grid(strip.Nodes, strip.Quads, 2, 1);
        cases.push_back(strip);
    }
    {
        Walk_Case hole{"a plate with a hole", {}, {}, 2, {12, 16}, {}, 8, 8, 2};
        Models_Test_Grid(hole.Nodes, hole.Quads, 3, 3, 0, {{1, 1}});
        cases.push_back(hole);
    }
    {
        Walk_Case apart{"two separate pieces", {}, {}, 2, {4, 10}, {2, 4, 3, 1}, 8, 3};
        Models_Test_Grid(apart.Nodes, apart.Quads, 1, 1);
        Models_Test_Grid(apart.Nodes, apart.Quads, 2, 1, 5);
        cases.push_back(apart);
    }
    for (const Walk_Case& c : cases) {
        const Model b = Models_Test_Quad_Model(c.Nodes, c.Quads);
        const int nn = static_cast<int>(c.Nodes.size());
        EXPECT_EQ(b.V3.nXYZ, nn) << c.Name;
        EXPECT_EQ(b.Q4.nFace, static_cast<int>(c.Quads.size())) << c.Name;
        EXPECT_EQ(b.Line.nLine, 0) << c.Name;
        EXPECT_DOUBLE_EQ(b.Volume, c.Area) << c.Name;
        EXPECT_EQ(b.Range[4], -1.0) << c.Name;
        EXPECT_EQ(b.Line_Set.nSet, c.Sets) << c.Name;
        EXPECT_EQ(b.Line_Point.nLinePt, c.Ends.back()) << c.Name;
        if (c.Sets > 0) {
            EXPECT_EQ(Models_Test_Ints(b.Line_Set.Set_Idx, 1, c.Sets), c.Ends) << c.Name;
        }
        if (!c.First.empty()) {
            EXPECT_EQ(Models_Test_Ints(b.Line_Point.Point_Vtx, 1, static_cast<int>(c.First.size())), c.First)
                << c.Name;
        }
        // Every boundary node once per loop, and every loop with the mesh on its left.
        int boundary = 0;
        for (int v = 1; v <= nn; ++v) boundary += b.V3.Type(v) == 2 ? 1 : 0;
        EXPECT_EQ(boundary, b.Line_Point.nLinePt) << c.Name;
        int begin = 1;
        for (std::size_t l = 0; l < c.Ends.size(); ++l) {
            const double area = Models_Test_Loop_Area(b, begin, c.Ends[l]);
            EXPECT_EQ(area > 0, static_cast<int>(l) + 1 != c.Hole) << c.Name << " loop " << l + 1;
            begin = c.Ends[l] + 1;
        }
        int corners = 0;
        for (int j = 1; j <= b.Line_Point.nLinePt; ++j) corners += b.Line_Point.Point_Aux1(j) == 2 ? 1 : 0;
        EXPECT_EQ(corners, c.Corners) << c.Name;
        EXPECT_GE(b.Line_Point.Point_Aux2.Count(), b.Line_Point.nLinePt) << c.Name;
    }
}

// Storage for the mirror copies, kept when large enough; an empty mesh changes nothing.
TEST(Q2DSRF_Build_Quad_Model, SizesForEveryCopyAndLeavesAnEmptyMeshAlone) {
    Models_Test_Points nodes;
    Models_Test_Faces quads;
    Models_Test_Grid(nodes, quads, 2, 1);
    Model b = Models_Test_Quad_Model(nodes, quads, 3);
    EXPECT_EQ(b.V3.nXYZ, 6);
    EXPECT_EQ(b.V3.XYZ.Count(), 3 * 6 * 3);
    EXPECT_EQ(b.V3.Item_Flag.Count(), 18);
    EXPECT_EQ(b.E2.Type.Count(), 4 * 2 * 3);
    EXPECT_EQ(b.Q4.Item_Flag.Count(), 6);
    EXPECT_EQ(b.E2.nEdge, 7);
    EXPECT_EQ(b.V3.Flag_A + b.E2.Flag_A + b.Q4.Flag_A + b.T3.Flag_A, 0);

    const double xy[2] = {0, 0};
    const std::int32_t q[4] = {1, 1, 1, 1};
    for (const auto& [nn, nq] : {std::pair{0, 1}, std::pair{1, 0}}) {
        Model before = Models_Test_Quad_Model(nodes, quads);
        Q2DSRF_Build_Quad_Model(xy, q, nn, nq, 1, before);
        EXPECT_EQ(before.V3.nXYZ, 6);
        EXPECT_EQ(before.Line_Point.nLinePt, 6);
    }
}

// Corner flags: above 160 degrees the boundary runs on (1), below it turns (2); a leg of
// zero length and loops of one or two entries are corners.
TEST(Q2DSRF_Mark_Corners, MarksTurnsOfTwentyDegreesOrMore) {
    const double pi = 3.141592653589793;
    struct Corner_Case {
        const char* Name;
        double Degrees; // angle at the middle entry
        int Flag;
    };
    const Corner_Case cases[] = {
        {"straight", 180, 1},  {"170", 170, 1}, {"160.01", 160.01, 1},
        {"159.99", 159.99, 2}, {"90", 90, 2},   {"10", 10, 2},
    };
    for (const Corner_Case& c : cases) {
        const double t = (180 - c.Degrees) * pi / 180;
        Model b = Models_Test_Body({{-1, 0}, {0, 0}, {std::cos(t), std::sin(t)}}, {});
        Model_Resize_Line_Point(b, 3);
        for (int j = 1; j <= 3; ++j) b.Line_Point.Point_Vtx(j) = j;
        Q2DSRF_Mark_Corners(b, 1, 3);
        EXPECT_EQ(b.Line_Point.Point_Aux1(2), c.Flag) << c.Name;
    }
    Model b = Models_Test_Body({{0, 0}, {1, 0}, {2, 0}}, {});
    Model_Resize_Line_Point(b, 4);
    const std::int32_t entries[4] = {1, 1, 2, 3}; // a repeated point
    for (int j = 1; j <= 4; ++j) b.Line_Point.Point_Vtx(j) = entries[j - 1];
    Q2DSRF_Mark_Corners(b, 1, 4);
    EXPECT_EQ(b.Line_Point.Point_Aux1(2), 2);
    EXPECT_EQ(b.Line_Point.Point_Aux1(3), 1);
    Q2DSRF_Mark_Corners(b, 3, 4); // a loop of two entries
    EXPECT_EQ(b.Line_Point.Point_Aux1(3), 2);
    EXPECT_EQ(b.Line_Point.Point_Aux1(4), 2);
    Q2DSRF_Mark_Corners(b, 4, 4);
    EXPECT_EQ(b.Line_Point.Point_Aux1(4), 2);
}
