#include "mesh/stl_simplify.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/vector.h"
#include "mesh/stl_ring.h"
#include "platform/fatal.h"
#include "platform/log.h"
#include "stl_mesh_fixture.h"

using namespace stl_fixture;

namespace {

// Apex 1 over the square 2, 3, 4, 5, closed below by the triangles (2, 4, 3) and (2, 5, 4): the
// vertices 3 and 5 have three neighbours each.
STL_Model Pyramid_Split_Base() {
    std::vector<Stl_Point> pts{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}};
    return Make_Model(pts, {{1, 2, 3}, {1, 3, 4}, {1, 4, 5}, {1, 5, 2}, {2, 4, 3}, {2, 5, 4}});
}

// A wheel of six round vertex 1 with triangles outside its rim given by `outside`.
STL_Model Wheel6_With(const std::vector<Tri>& outside) {
    std::vector<Stl_Point> pts{{0, 0, 0}};
    for (int i = 0; i < 8; ++i) pts.push_back({static_cast<float>(i), static_cast<float>(i * i % 5), 1.0f});
    std::vector<Tri> tris;
    for (int i = 0; i < 6; ++i) tris.push_back({1, 2 + i, 2 + (i + 1) % 6});
    tris.insert(tris.end(), outside.begin(), outside.end());
    return Make_Model(pts, tris);
}

// A tetrahedron a, b, x, y (vertices 2, 3, 4, 5) whose edge a-b is opened into a lens by vertex 1:
// the triangles (1, b, a) and (1, a, b) sit between the two faces that met at a-b, and a-b is two edges.
STL_Model Lens_On_Tetrahedron() {
    std::vector<Stl_Point> pts{{0.5f, 0.1f, 0}, {0, 0, 0}, {1, 0, 0}, {0.5f, 1, 0}, {0.5f, 0.3f, 1}};
    std::vector<Tri> tris{{1, 3, 2}, {1, 2, 3}, {2, 3, 4}, {3, 2, 5}, {2, 4, 5}, {3, 5, 4}};
    std::vector<Tri> tags{{0, 1, 0}, {0, 2, 0}, {1, 0, 0}, {2, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    return Make_Model(pts, tris, tags);
}

// The ring of c into a record of its own.
STL_Ring Ring_Of(const STL_Model& m, int c) {
    STL_Ring ring;
    int status = 0;
    STL_Supporting_Triangles(c, m, ring, status);
    EXPECT_EQ(status, 1);
    return ring;
}

// Position of vertex v in the ring, 0 when it is not there.
int Position(const STL_Ring& ring, int v) {
    for (int k = 1; k <= ring.nList; ++k) {
        if (ring.Node(k) == v) return k;
    }
    return 0;
}

// The live part of the model is a closed consistent surface: every live edge has two live
// triangles that hold it between the right vertices, every live vertex has a closed ring of live
// items, lengths and normals are current, and V - E + F = 2.
void Expect_Closed_Surface(const STL_Model& m) {
    int nv = 0, ne = 0, nt = 0;
    for (int t = 1; t <= m.T3.nFace; ++t) {
        if (m.T3.Type(t) < 0) continue;
        ++nt;
        SCOPED_TRACE("triangle " + std::to_string(t));
        for (int j = 1; j <= 3; ++j) {
            const int e = T3_Edge(m, t, j);
            EXPECT_GE(m.E2.Type(e), 0);
            EXPECT_EQ(std::minmax(E2_End(m, e, 1), E2_End(m, e, 2)),
                      std::minmax(T3_Face(m, t, j), T3_Face(m, t, j % 3 + 1)));
            EXPECT_TRUE(E2_Side(m, e, 1) == t || E2_Side(m, e, 2) == t);
        }
        float n[3];
        const float* xyz = m.V3.XYZ.Data();
        STL_Triangle_Normal(xyz + 3 * (T3_Face(m, t, 1) - 1), xyz + 3 * (T3_Face(m, t, 2) - 1),
                            xyz + 3 * (T3_Face(m, t, 3) - 1), n);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(m.T3.Norm(3 * t - 2 + i), n[i]);
    }
    for (int e = 1; e <= m.E2.nEdge; ++e) {
        if (m.E2.Type(e) < 0) continue;
        ++ne;
        SCOPED_TRACE("edge " + std::to_string(e));
        EXPECT_GT(E2_Side(m, e, 1), E2_Side(m, e, 2));
        EXPECT_GE(m.T3.Type(E2_Side(m, e, 1)), 0);
        EXPECT_GE(m.T3.Type(E2_Side(m, e, 2)), 0);
        float d = 0;
        Vec_Dist_R4(m.V3.XYZ.At(3 * E2_End(m, e, 1) - 2), m.V3.XYZ.At(3 * E2_End(m, e, 2) - 2), d, 3);
        EXPECT_EQ(m.E2.Leng(e), d);
    }
    for (int v = 1; v <= m.V3.nXYZ; ++v) {
        if (m.V3.Type(v) < 0) continue;
        ++nv;
        SCOPED_TRACE("vertex " + std::to_string(v));
        EXPECT_GE(m.T3.Type(m.V3.Face(v)), 0);
        const STL_Ring ring = Ring_Of(m, v);
        EXPECT_EQ(ring.Open, 0);
        EXPECT_GE(ring.nList, 2);
        Expect_Ring_Invariants(m, v, ring);
        for (int k = 1; k <= ring.nList; ++k) {
            EXPECT_GE(m.V3.Type(ring.Node(k)), 0);
            EXPECT_GE(m.E2.Type(ring.Edge(k)), 0);
            EXPECT_GE(m.T3.Type(ring.Face(k)), 0);
        }
    }
    EXPECT_EQ(nv - ne + nt, 2);
}

// Every live edge and triangle that names vertex c.
int Live_Items_Naming(const STL_Model& m, int c) {
    int n = 0;
    for (int e = 1; e <= m.E2.nEdge; ++e) {
        if (m.E2.Type(e) >= 0 && (E2_End(m, e, 1) == c || E2_End(m, e, 2) == c)) ++n;
    }
    for (int t = 1; t <= m.T3.nFace; ++t) {
        for (int j = 1; j <= 3; ++j) {
            if (m.T3.Type(t) >= 0 && T3_Face(m, t, j) == c) ++n;
        }
    }
    return n;
}

} // namespace

TEST(STL_Measures, EdgeLengthsOfARangeSkipDeletedEdges) {
    STL_Model m = Bipyramid(4);
    const float apex_side = std::sqrt(2.0f);
    for (int e = 1; e <= m.E2.nEdge; ++e) m.E2.Leng(e) = -1.0f;
    m.E2.Type(3) = -1;
    STL_Edge_Lengths(5, 4, m);
    STL_Edge_Lengths(0, 2, m);
    STL_Edge_Lengths(3, -1, m);
    for (int e = 1; e <= m.E2.nEdge; ++e) EXPECT_EQ(m.E2.Leng(e), -1.0f) << e;

    STL_Edge_Lengths(1, m.E2.nEdge + 50, m); // a range past the lists stops at their end
    EXPECT_EQ(m.E2.Leng(3), -1.0f);
    const int spoke = Find_Edge(m, 1, 2), side = Find_Edge(m, 2, 3);
    EXPECT_FLOAT_EQ(m.E2.Leng(spoke), apex_side);
    EXPECT_FLOAT_EQ(m.E2.Leng(side), apex_side);
}

TEST(STL_Measures, TriangleNormalFollowsTheVertexOrderAndIsZeroWhenDegenerate) {
    struct Case {
        Stl_Point p1, p2, p3, n;
    };
    const Case cases[] = {
        {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {0, 0, 0}},        // collinear
        {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 0, 0}},        // two points coincide
        {{0, 0, 0}, {1, 0, 0}, {2, 0.00001f, 0}, {0, 0, 0}}, // sine at p2 below the tolerance
        {{5, 5, 5}, {5, 5, 5.00002f}, {5, 6, 5}, {0, 0, 0}}, // side at p2 within the tolerance
        {{0, 0, 2}, {0, 2, 0}, {2, 0, 0}, {-0.57735f, -0.57735f, -0.57735f}},
    };
    for (const Case& c : cases) {
        float n[3] = {9, 9, 9};
        STL_Triangle_Normal(c.p1.data(), c.p2.data(), c.p3.data(), n);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(n[i], c.n[i], 1e-5f);
    }

    // Over a range, deleted triangles keep their normal.
    STL_Model m = Bipyramid(4);
    for (int i = 1; i <= m.T3.Norm.Count(); ++i) m.T3.Norm(i) = 7.0f;
    m.T3.Type(2) = -1;
    STL_Face_Normals(1, 3, m);
    EXPECT_EQ(m.T3.Norm(4), 7.0f);
    EXPECT_NEAR(m.T3.Norm(3), 0.57735f, 1e-5f);
    EXPECT_EQ(m.T3.Norm(10), 7.0f); // triangle 4 lies outside the range
}

TEST(STL_Edge_Collapse_Test, RefusesMergesThatDuplicateTrianglesOrEdges) {
    struct Case {
        const char* name;
        STL_Model model;
        int c;
        int target; // the ring vertex c merges into
        int refuse;
    };
    const Case cases[] = {
        {"apex into a corner of an even bipyramid", Bipyramid(6), 1, 3, 0},
        {"ring of three entries", Bipyramid(3), 1, 2, 0},
        // Both triangles at 3 beside the merge would become the base triangle (2, 4, 3).
        {"neighbour with three neighbours", Pyramid_Split_Base(), 1, 4, 1},
        {"onto a vertex with three neighbours", Pyramid_Split_Base(), 1, 3, 0},
        // The triangle (1, 3, 4) would become (2, 3, 4), which lies outside the rim already.
        {"outside triangle repeated", Wheel6_With({{3, 2, 4}}), 1, 2, 1},
        // 2 and 5 are joined outside the wheel: the merge would double the edge 2-5.
        {"common neighbour", Wheel6_With({{3, 2, 8}, {2, 7, 9}, {2, 9, 5}, {2, 5, 8}}), 1, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        STL_Model m = c.model;
        const STL_Ring ring = Ring_Of(m, c.c);
        ASSERT_EQ(ring.Open, 0);
        const int k = Position(ring, c.target);
        ASSERT_NE(k, 0);
        int refuse = -1;
        STL_Edge_Collapse_Test(c.c, k, m, ring, refuse);
        EXPECT_EQ(refuse, c.refuse);

        int ok = -1;
        std::vector<std::string> log;
        Log_Capture(&log);
        Edge_Exist(c.c, k, m, ring, ok);
        Log_Capture(nullptr);
        EXPECT_EQ(ok, 1 - c.refuse);
        EXPECT_EQ(log.size() == 1 && log[0] == "Edge_Exist", c.refuse == 1);
    }
}

TEST(STL_Edge_Collapse_Test, RefusesOpenRingsAndPositionsOutsideTheRing) {
    STL_Model fan = Wheel6_With({});
    const STL_Ring open = Ring_Of(fan, 2);
    ASSERT_EQ(open.Open, 1);
    int refuse = -1;
    STL_Edge_Collapse_Test(2, 1, fan, open, refuse);
    EXPECT_EQ(refuse, 1);

    STL_Model m = Bipyramid(6);
    const STL_Ring ring = Ring_Of(m, 1);
    for (int k : {0, -1, 7}) {
        STL_Edge_Collapse_Test(1, k, m, ring, refuse);
        EXPECT_EQ(refuse, 1) << k;
    }
}

TEST(STL_Edge_Collapse_Test, RingInTheModuleRecordIsNotOverwrittenUnderTheCaller) {
    STL_Model m = Bipyramid(6);
    int status = 0;
    STL_Supporting_Triangles(1, m, STL.LV, status);
    const std::vector<int> before(STL.LV.Node.At(1), STL.LV.Node.At(1) + STL.LV.nList);
    int refuse = -1;
    STL_Edge_Collapse_Test(1, 2, m, STL.LV, refuse);
    EXPECT_EQ(refuse, 0);
    EXPECT_EQ(std::vector<int>(STL.LV.Node.At(1), STL.LV.Node.At(1) + STL.LV.nList), before);

    // With a ring of its own, the test leaves the ring of V(k) in the module record.
    const STL_Ring ring = Ring_Of(m, 1);
    STL_Edge_Collapse_Test(1, 2, m, ring, refuse);
    EXPECT_EQ(STL.LV.nList, 4);
    EXPECT_NE(Position(STL.LV, 1), 0);
    STL_Clear(STL);
}

TEST(STL_Edge_Collapse, MergesKeepAClosedConsistentSurface) {
    struct Case {
        const char* name;
        STL_Model model;
        int c;
        int target;
        const char* merge;
    };
    const Case cases[] = {
        {"four or more entries", Bipyramid(6), 1, 3, "STL_Edge_Collapse_Listn"},
        {"onto a vertex with three neighbours", Pyramid_Split_Base(), 1, 3, "STL_Edge_Collapse_Listn"},
        {"three entries", Bipyramid(3), 1, 2, "STL_Edge_Collapse_List3"},
        {"two entries", Lens_On_Tetrahedron(), 1, 2, "STL_Edge_Collapse_List2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        STL_Model m = c.model;
        const STL_Ring ring = Ring_Of(m, c.c);
        ASSERT_EQ(ring.Open, 0);
        const int k = Position(ring, c.target), n = ring.nList;
        ASSERT_NE(k, 0);
        auto at = [&](int i) { return (i - 1 + 2 * n) % n + 1; };

        std::vector<std::string> log;
        Log_Capture(&log);
        int done = -1;
        STL_Edge_Collapse(c.c, k, m, ring, done);
        Log_Capture(nullptr);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(log, std::vector<std::string>{c.merge});

        EXPECT_EQ(m.V3.Type(c.c), -1);
        EXPECT_EQ(m.E2.Type(ring.Edge(k)), -1);
        EXPECT_EQ(m.E2.Type(ring.Link(k)), -1);
        EXPECT_EQ(m.E2.Type(ring.Link(at(k - 1))), -1);
        EXPECT_EQ(m.T3.Type(ring.Face(k)), -1);
        EXPECT_EQ(m.T3.Type(ring.Face(at(k - 1))), -1);
        EXPECT_EQ(Live_Items_Naming(m, c.c), 0);
        Expect_Closed_Surface(m);
    }
}

TEST(STL_Edge_Collapse, RefusalChangesNothingAndTinyRingsStop) {
    STL_Model m = Pyramid_Split_Base();
    const STL_Model before = m;
    const STL_Ring ring = Ring_Of(m, 1);
    std::vector<std::string> log;
    Log_Capture(&log);
    int done = -1;
    STL_Edge_Collapse(1, Position(ring, 4), m, ring, done);
    Log_Capture(nullptr);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(log, std::vector<std::string>{"Edge_Exist"});
    for (int i = 1; i <= m.E2.Face.Count(); ++i) EXPECT_EQ(m.E2.Face(i), before.E2.Face(i));
    for (int i = 1; i <= m.T3.Face.Count(); ++i) EXPECT_EQ(m.T3.Face(i), before.T3.Face(i));
    for (int i = 1; i <= m.T3.Type.Count(); ++i) EXPECT_EQ(m.T3.Type(i), before.T3.Type(i));

    STL_Ring tiny = ring;
    tiny.nList = 1;
    EXPECT_THROW(STL_Edge_Collapse(1, 1, m, tiny, done), Fatal_Stop_Error);
    EXPECT_EQ(done, 0);
}
