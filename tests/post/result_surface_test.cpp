/*
 * Checks the edge builders, the outline classification and the extent and volume routines on small
 * hand-made bodies whose answers can be counted by hand. Surface_Test_Body makes a Model of
 * triangles or quadrilaterals; a test then runs a builder, which fills the edge lists, and where
 * the outline matters calls SRF_Outline on the result, since that step works on the edges and
 * faces found before. The extent and volume tests skip the builders and set the vertex types
 * themselves. Indices through the model's arrays start at 1, while the C++ loops mostly count from
 * 0. Tests that expect log lines capture them into a local list and end the capture before
 * checking.
 */
#include "post/result_surface.h"

#include "base/triangle_measure.h"
#include "platform/log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double SURFACE_TEST_PI = 3.141592653589793;

// A surface body of the given vertices and faces (3 or 4 corners each), its lists sized as the body
// builders size them, normals from the corners, every face type 1.
Model Surface_Test_Body(const std::vector<double>& xyz, const std::vector<std::vector<int>>& faces) {
    Model m;
    const int nv = static_cast<int>(xyz.size() / 3);
    const int nf = static_cast<int>(faces.size());
    // The first face decides the corner count for the whole body, so faces of three and four
    // corners must not be mixed in one call. With no faces it falls back to triangles.
    const int c = faces.empty() ? 3 : static_cast<int>(faces[0].size());
    Model_Resize_V3(m, nv);
    for (int i = 0; i < 3 * nv; ++i) m.V3.XYZ(i + 1) = xyz[i];
    m.V3.nXYZ = nv;
    // Room for the case where no side is shared. Two joined quadrilaterals reserve 8 edges
    // although only 7 come out, so the tests read no further than the entries they expect.
    Model_Resize_E2(m, c * nf);
    auto fill = [&](auto& g) {
        Model_Resize_V3(m, nv);
        // The lambda is instantiated for both face lists, and CORNERS picks the resize that
        // belongs to the list passed in.
        if constexpr (std::remove_reference_t<decltype(g)>::CORNERS == 3)
            Model_Resize_T3(m, nf);
        else
            Model_Resize_Q4(m, nf);
        for (int f = 0; f < nf; ++f) {
            for (int k = 0; k < c; ++k) g.Face(c * f + k + 1) = faces[f][k];
            g.Type(f + 1) = 1;
            // Vertex v has its x at 3 * v - 2, so vertex 2 starts at entry 4. Only the first three
            // corners enter the normal, which is enough for a flat quadrilateral.
            const double* p = m.V3.XYZ.At(3 * faces[f][0] - 2);
            const double* q = m.V3.XYZ.At(3 * faces[f][1] - 2);
            const double* r = m.V3.XYZ.At(3 * faces[f][2] - 2);
            Tri_Unit_Normal(p, q, r, g.Norm.At(3 * f + 1));
        }
        g.nFace = nf;
    };
    if (c == 3)
        fill(m.T3);
    else
        fill(m.Q4);
    return m;
}

// Vertices 1 to 4 go round the bottom at z = 0 and 5 to 8 lie above them in the same order.
const std::vector<double> SURFACE_TEST_CUBE_XYZ = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0,
                                                   0, 0, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1};
// The unit cube's six sides, counter-clockwise seen from outside.
const std::vector<std::vector<int>> SURFACE_TEST_CUBE_QUADS = {{1, 4, 3, 2}, {5, 6, 7, 8}, {1, 2, 6, 5},
                                                               {2, 3, 7, 6}, {3, 4, 8, 7}, {4, 1, 5, 8}};

std::vector<std::vector<int>> Surface_Test_Cube_Triangles() {
    std::vector<std::vector<int>> t;
    for (const auto& q : SURFACE_TEST_CUBE_QUADS) {
        // Both halves keep the turning sense of the side, so the normals still point outwards: {1,
        // 4, 3, 2} becomes {1, 4, 3} and {1, 3, 2}. The cut adds one diagonal per side, which is
        // shared by two coplanar triangles.
        t.push_back({q[0], q[1], q[2]});
        t.push_back({q[0], q[2], q[3]});
    }
    return t;
}

std::vector<int> Surface_Test_List(const Array_I4& a, int n) {
    return std::vector<int>(a.begin(), a.begin() + n);
}

TEST(ResultSurfaceEdges, QuadrilateralEdgesFollowTheVertexPairs) {
    Model one = Surface_Test_Body({0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0}, {{1, 2, 3, 4}});
    PST_Build_Q4_Edge_Faces(one);
    ASSERT_EQ(one.E2.nEdge, 4);
    // Edges are stored with the lower vertex first and ordered by that vertex, then by the other
    // one, so side 4-1 appears as (1, 4) in second place.
    EXPECT_EQ(Surface_Test_List(one.E2.Edge, 8), (std::vector<int>{1, 2, 1, 4, 2, 3, 3, 4}));
    // The face's own list follows its corners instead: side 1-2 is edge 1, 2-3 is edge 3, 3-4 is
    // edge 4 and 4-1 is edge 2.
    EXPECT_EQ(Surface_Test_List(one.Q4.Edge, 4), (std::vector<int>{1, 3, 4, 2}));
    // Each edge has two face slots, and a 0 in the second means that only one face uses it.
    EXPECT_EQ(Surface_Test_List(one.E2.Face, 8), (std::vector<int>{1, 0, 1, 0, 1, 0, 1, 0}));
    EXPECT_EQ(Surface_Test_List(one.E2.Type, 4), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(Surface_Test_List(one.V3.Type, 4), (std::vector<int>{1, 1, 1, 1}));

    Model two = Surface_Test_Body({0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 2, 0, 0, 2, 1, 0},
                                  {{1, 2, 3, 4}, {2, 5, 6, 3}});
    PST_Build_Q4_Edge_Faces(two);
    ASSERT_EQ(two.E2.nEdge, 7);
    EXPECT_EQ(Surface_Test_List(two.E2.Edge, 14),
              (std::vector<int>{1, 2, 1, 4, 2, 3, 2, 5, 3, 4, 3, 6, 5, 6}));
    // Edge e has its faces at 2 * e - 1 and 2 * e. The shared side (2, 3) is edge 3, hence entries
    // 5 and 6.
    EXPECT_EQ(two.E2.Face(5), 1);
    EXPECT_EQ(two.E2.Face(6), 2);
    EXPECT_EQ(std::vector<int>(two.Q4.Edge.begin() + 4, two.Q4.Edge.begin() + 8),
              (std::vector<int>{4, 7, 6, 3}));
}

TEST(ResultSurfaceEdges, MoreThanTwoFacesOnAnEdge) {
    std::vector<std::string> log;
    Log_Capture(&log);
    // Vertices 1 and 2 span the common edge, and 3, 4 and 5 are the tips of the three triangles
    // around it.
    const std::vector<double> fan = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, -1, 0};
    Model t = Surface_Test_Body(fan, {{1, 2, 3}, {2, 1, 4}, {1, 2, 5}});
    PST_Build_T3_Edge_Faces(t);
    Model q = Surface_Test_Body({0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 1, -1, 0, 0, -1, 0},
                                {{1, 2, 3, 4}, {2, 1, 6, 5}, {1, 2, 7, 8}});
    PST_Build_Q4_Edge_Faces(q);
    Log_Capture(nullptr);
    // Edge (1, 2) is the first edge of both.
    EXPECT_EQ(t.E2.Type(1), 9001);
    // The two slots keep the first two faces in face order; the third is found only through the
    // type 9001 and the count in nMulti.
    EXPECT_EQ(t.E2.Face(1), 1);
    EXPECT_EQ(t.E2.Face(2), 2);
    EXPECT_EQ(t.nMulti, 1);
    // The quadrilateral builder treats the same situation differently: the edge keeps type 1,
    // nMulti stays 0 and the surplus side shows up only in the log.
    EXPECT_EQ(q.E2.Type(1), 1);
    EXPECT_EQ(q.nMulti, 0);
    EXPECT_EQ(log,
              (std::vector<std::string>{"T3.Edge -> E2.Face 9001: 1 edges", "Q4.Edge -> E2.Face: 1 sides"}));
}

TEST(ResultSurfaceEdges, FaceCleanUpDropsDegenerateAndRepeatedFaces) {
    struct Case {
        std::vector<std::vector<int>> Faces;
        std::vector<std::vector<int>> Kept;
    };
    // A face with fewer than three different corners is dropped, so {1, 1, 2, 2} goes while {1, 1,
    // 2, 3} stays as a triangle in quadrilateral form. Faces on the same corners cancel each other
    // whatever their direction or starting corner, and neither copy remains.
    const std::vector<Case> cases = {
        {{{1, 2, 3, 4}, {4, 3, 2, 1}}, {}},
        {{{1, 1, 2, 3}}, {{1, 1, 2, 3}}},
        {{{1, 1, 2, 2}}, {}},
        {{{1, 2, 1, 2}}, {}},
        {{{1, 1, 1, 2}}, {}},
        {{{1, 1, 2}}, {}},
        {{{1, 2, 3}}, {{1, 2, 3}}},
        // Element faces of two cells: the shared one goes, the rest keep their order and corners.
        {{{1, 2, 3}, {3, 2, 4}, {2, 3, 1}, {4, 5, 3}}, {{3, 2, 4}, {4, 5, 3}}},
    };
    const std::vector<double> xyz = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 2, 2, 0};
    for (const Case& c : cases) {
        Model m = Surface_Test_Body(xyz, c.Faces);
        auto run = [&](auto& g, auto build) {
            // Both flags are raised on the face list before the build, as the merge test below
            // does on the vertex list.
            g.Flag_A = g.Flag_B = 1;
            build(m);
            const int corners = std::remove_reference_t<decltype(g)>::CORNERS;
            std::vector<std::vector<int>> kept;
            for (int f = 0; f < g.nFace; ++f)
                kept.emplace_back(g.Face.begin() + corners * f, g.Face.begin() + corners * (f + 1));
            EXPECT_EQ(kept, c.Kept) << "first face " << c.Faces[0][0] << c.Faces[0][1] << c.Faces[0][2];
        };
        if (c.Faces[0].size() == 3)
            run(m.T3, PST_Build_T3_Edge_Faces);
        else
            run(m.Q4, PST_Build_Q4_Edge_Faces);
    }
}

TEST(ResultSurfaceEdges, VertexMergeKeepsTheReferenceLength) {
    // Two quadrilaterals meeting at a seam of doubled vertices 5e-6 apart.
    Model m = Surface_Test_Body(
        {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 1 + 5e-6, 0, 0, 2, 0, 0, 2, 1, 0, 1, 1 + 5e-6, 0},
        {{1, 2, 3, 4}, {5, 6, 7, 8}});
    // The pairs 2 and 5, and 3 and 8, each lie 5e-6 apart. Merging them turns 8 vertices into 6
    // and lets side 8-5 of the second face coincide with side 2-3 of the first.
    m.V3.Flag_A = m.V3.Flag_B = 1;
    m.Measure_2 = 0;
    PST_Build_Q4_Edge_Faces(m);
    EXPECT_EQ(m.V3.nXYZ, 6);
    EXPECT_EQ(m.E2.nEdge, 7); // the seam is one edge with two faces
    EXPECT_EQ(m.Measure_2, 0);
    int shared = 0;
    // Counts the edges whose second face slot is filled.
    for (int e = 1; e <= m.E2.nEdge; ++e) shared += m.E2.Face(2 * e) != 0;
    EXPECT_EQ(shared, 1);
}

TEST(ResultSurfaceOutline, ClosedCubeOfTriangles) {
    std::vector<std::string> log;
    Log_Capture(&log);
    Model m = Surface_Test_Body(SURFACE_TEST_CUBE_XYZ, Surface_Test_Cube_Triangles());
    PST_Build_T3_Edge_Faces(m);
    SRF_Outline(m);
    // The capture has to end before the first ASSERT, which leaves the test at once on failure and
    // would otherwise leave the log tied to a list that no longer exists.
    Log_Capture(nullptr);
    // Twelve triangles have 36 sides, each shared by two, which gives 18 edges: the cube's 12 and
    // one diagonal on each of 6 sides.
    ASSERT_EQ(m.E2.nEdge, 18);
    int outline = 0, smooth = 0;
    for (int e = 1; e <= 18; ++e) {
        const double a = m.E2.Angl(e);
        // Angl is the angle between the normals of the two faces, in radians: a quarter turn
        // across a cube edge, type 2, and zero across a diagonal, type 1.
        if (std::fabs(a - SURFACE_TEST_PI / 2) < 1e-12) {
            EXPECT_EQ(m.E2.Type(e), 2);
            ++outline;
        } else {
            EXPECT_NEAR(a, 0, 1e-12);
            EXPECT_EQ(m.E2.Type(e), 1);
            ++smooth;
        }
        EXPECT_NE(m.E2.Face(2 * e), 0);
    }
    EXPECT_EQ(outline, 12);
    EXPECT_EQ(smooth, 6);
    EXPECT_EQ(m.nOpen, 0);
    EXPECT_TRUE(log.empty());
}

TEST(ResultSurfaceOutline, SingleTriangleIsOpen) {
    std::vector<std::string> log;
    Log_Capture(&log);
    Model m = Surface_Test_Body({0, 0, 0, 1, 0, 0, 0, 1, 0}, {{1, 2, 3}});
    PST_Build_T3_Edge_Faces(m);
    SRF_Outline(m);
    Log_Capture(nullptr);
    // Type 9003 marks an edge with one face only.
    EXPECT_EQ(Surface_Test_List(m.E2.Type, 3), (std::vector<int>{9003, 9003, 9003}));
    EXPECT_EQ(m.nOpen, 3);
    EXPECT_EQ(log, (std::vector<std::string>{"SRF_Outline ** Warning ** - Open Surface: 3 edges"}));
}

// A torn strip of many triangles, each fanned by three faces on one edge and open on the others:
// one summary line per body for each kind, however many edges there are.
TEST(ResultSurfaceOutline, ManyOpenAndMultiFaceEdgesOneLineEach) {
    const int fans = 200;
    std::vector<double> xyz;
    std::vector<std::vector<int>> faces;
    for (int i = 0; i < fans; ++i) {
        // Fans are one unit wide and start three units apart, so no two of them touch.
        const double x = 3.0 * i;
        // Taken before the fan's points are appended, this is the number of its first vertex: 1,
        // 6, 11 and so on.
        const int b = static_cast<int>(xyz.size() / 3) + 1;
        for (const double p : {x, 0.0, 0.0, x + 1, 0.0, 0.0, x, 1.0, 0.0, x, 0.0, 1.0, x, -1.0, 0.0})
            xyz.push_back(p);
        faces.push_back({b, b + 1, b + 2});
        faces.push_back({b + 1, b, b + 3});
        faces.push_back({b, b + 1, b + 4});
    }
    std::vector<std::string> log;
    Log_Capture(&log);
    Model m = Surface_Test_Body(xyz, faces);
    PST_Build_T3_Edge_Faces(m);
    SRF_Outline(m);
    Log_Capture(nullptr);
    EXPECT_EQ(m.nMulti, fans);
    // Each of a fan's three triangles has two sides of its own besides the common one, so 200 fans
    // leave 1200 open edges.
    EXPECT_EQ(m.nOpen, 6 * fans);
    EXPECT_EQ(log, (std::vector<std::string>{"T3.Edge -> E2.Face 9001: 200 edges",
                                             "SRF_Outline ** Warning ** - Open Surface: 1200 edges"}));
}

TEST(ResultSurfaceOutline, FoldBelowTheFeatureAngleBySizeRatio) {
    // Two triangles folded 45 degrees about the x axis; their open edges put the feature angle far
    // above 45 degrees: with equal sizes the fold stays smooth, with a quarter of the area and the
    // side (the local angle 15 degrees) it is an outline edge.
    for (const double far : {1.0, 0.25}) {
        const double c = std::cos(SURFACE_TEST_PI / 4), s = std::sin(SURFACE_TEST_PI / 4);
        // The common side has length 1 and the second triangle has height far, so its area is 0.5
        // or 0.125. The fold is 45 degrees in both rounds and only the size changes.
        Model m =
            Surface_Test_Body({0, 0, 0, 1, 0, 0, 0.5, 1, 0, 0.5, -far * c, far * s}, {{1, 2, 3}, {2, 1, 4}});
        PST_Build_T3_Edge_Faces(m);
        SRF_Outline(m);
        int shared = 0;
        // Only side (1, 2) has a second face. Edge numbers start at 1, so 0 can stand for none
        // found.
        for (int e = 1; e <= m.E2.nEdge; ++e)
            if (m.E2.Face(2 * e) != 0) shared = e;
        ASSERT_NE(shared, 0);
        EXPECT_NEAR(m.E2.Angl(shared), SURFACE_TEST_PI / 4, 1e-12);
        EXPECT_EQ(m.E2.Type(shared), far == 1.0 ? 1 : 2) << far;
    }
}

TEST(ResultSurfaceExtentVolume, Table) {
    struct Case {
        const char* Name;
        bool Triangles;
        bool Reversed;
        double Shift;
        double Volume;
    };
    // The volume is signed: faces turning counter-clockwise seen from outside give +1, reversed
    // ones -1. Moving a closed body must not change it, which the shifted rows check.
    const Case cases[] = {
        {"quads", false, false, 0, 1},          {"quads away from the origin", false, false, 7.5, 1},
        {"triangles", true, false, -3, 1},      {"triangles reversed", true, true, 0, -1},
        {"quads reversed", false, true, 2, -1},
    };
    for (const Case& c : cases) {
        std::vector<double> xyz = SURFACE_TEST_CUBE_XYZ;
        for (double& x : xyz) x += c.Shift;
        // A copy in either case, so reversing the faces below leaves the shared cube table as it
        // was.
        auto faces = c.Triangles ? Surface_Test_Cube_Triangles() : SURFACE_TEST_CUBE_QUADS;
        if (c.Reversed)
            for (auto& f : faces) std::reverse(f.begin(), f.end());
        Model m = Surface_Test_Body(xyz, faces);
        // The extent counts only vertices with a type set, and no edge builder has run here to set
        // it.
        for (int v = 1; v <= 8; ++v) m.V3.Type(v) = 1;
        PST_Model_Extent(m);
        PST_Check_Q4_Faces(m);
        EXPECT_NEAR(m.Volume, c.Volume, 1e-12) << c.Name;
        for (int k = 0; k < 3; ++k) {
            // Range holds the minimum and maximum of x, then y, then z. The shifts are exact in
            // binary, so plain equality holds.
            EXPECT_EQ(m.Range[2 * k], c.Shift) << c.Name;
            EXPECT_EQ(m.Range[2 * k + 1], c.Shift + 1) << c.Name;
        }
    }
}

TEST(ResultSurfaceExtentVolume, MissingNodesAndUnusedVertices) {
    Model m = Surface_Test_Body({1, 2, 3, 5, 5, 5, 0, 1, 0}, {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}});
    // Entry 4 is the first corner of face 2, and entry 9 the last corner of face 3; the body has
    // just three vertices.
    m.T3.Face(4) = 0;  // second face names no node
    m.T3.Face(9) = 99; // third names a missing one
    m.T3.Type(3) = 0;  // but is not in use
    m.V3.Type(1) = 1;  // only the first vertex counts for the extent
    PST_Model_Extent(m);
    PST_Check_Q4_Faces(m);
    EXPECT_EQ(std::vector<double>(m.Range, m.Range + 6), (std::vector<double>{1, 1, 2, 2, 3, 3}));
    // A face in use with a bad corner is marked -1, while one already out of use keeps its 0 even
    // though its corner is bad too.
    EXPECT_EQ(Surface_Test_List(m.T3.Type, 3), (std::vector<int>{1, -1, 0}));

    Model none;
    // A leftover value shows that the extent of an empty model is cleared to zeros, not left as it
    // was.
    none.Range[0] = 4;
    PST_Model_Extent(none);
    PST_Check_Q4_Faces(none);
    EXPECT_EQ(std::vector<double>(none.Range, none.Range + 6), std::vector<double>(6, 0.0));
    EXPECT_EQ(none.Volume, 0);
}

} // namespace
