#include "mesh/stl_ring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/folders.h"
#include "platform/log.h"
#include "stl_mesh_fixture.h"

using namespace stl_fixture;

namespace {

std::vector<int> Nodes(const STL_Ring& ring) {
    std::vector<int> out;
    for (int k = 1; k <= ring.nList; ++k) out.push_back(ring.Node(k));
    return out;
}

// The nodes rotated so that the smallest comes first: the cyclic order of a closed ring.
std::vector<int> Cyclic(std::vector<int> nodes) {
    std::rotate(nodes.begin(), std::min_element(nodes.begin(), nodes.end()), nodes.end());
    return nodes;
}

// Vertex 1 at the origin with n + 1 rim vertices on a half circle (2 .. n + 2, counter-clockwise seen
// from +z) and the n triangles between them: vertex 1 lies on the boundary.
STL_Model Half_Fan(int n) {
    std::vector<Stl_Point> pts{{0.0f, 0.0f, 0.0f}};
    for (int i = 0; i <= n; ++i) {
        double a = 3.141592653589793 * i / n;
        pts.push_back({static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a)), 0.0f});
    }
    std::vector<Tri> tris;
    for (int i = 0; i < n; ++i) tris.push_back({1, 2 + i, 3 + i});
    return Make_Model(pts, tris);
}

// Vertex 1 at the centre of a wheel of n rim vertices: a closed ring of n entries.
STL_Model Wheel(int n) {
    std::vector<Stl_Point> pts{{0.0f, 0.0f, 0.0f}};
    for (int i = 0; i < n; ++i) {
        double a = 2.0 * 3.141592653589793 * i / n;
        pts.push_back({static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a)), 0.0f});
    }
    std::vector<Tri> tris;
    for (int i = 0; i < n; ++i) tris.push_back({1, 2 + i, 2 + (i + 1) % n});
    return Make_Model(pts, tris);
}

// Four triangles round vertex 1 (a closed ring over the square 2 .. 5) and a fin triangle (1, 2, 6)
// on the edge 1-2, which then has three triangles; the edge keeps two of them, as the import keeps.
STL_Model Pyramid_With_Fin() {
    std::vector<Stl_Point> pts{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {1, 0, 1}};
    return Make_Model(pts, {{1, 2, 3}, {1, 3, 4}, {1, 4, 5}, {1, 5, 2}, {1, 2, 6}});
}

// Walk state that runs in a loop which does not pass the start triangle: two slivers whose short
// sides collapsed onto one vertex pair, so that each names the same edge twice. Vertex 1 is the centre;
// `spare` unrelated triangles make the model's triangle count large.
STL_Model Looping_Slivers(int spare) {
    STL_Model m;
    m.V3.nXYZ = 3;
    STL_Resize_V3(m.V3, 3);
    m.V3.Edge(1) = 1;
    m.E2.nEdge = 4;
    STL_Resize_E2(m.E2, 4);
    const int ends[8] = {1, 2, 3, 1, 1, 3, 2, 3};
    const int sides[8] = {1, 0, 2, 1, 3, 2, 1, 0};
    for (int i = 1; i <= 8; ++i) {
        m.E2.Edge(i) = ends[i - 1];
        m.E2.Face(i) = sides[i - 1];
    }
    m.T3.nFace = 3 + spare;
    STL_Resize_T3(m.T3, 3 + spare);
    const int faces[9] = {1, 2, 3, 3, 1, 3, 1, 3, 1};
    const int edges[9] = {1, 4, 2, 3, 2, 3, 3, 3, 3};
    for (int i = 1; i <= 9; ++i) {
        m.T3.Face(i) = faces[i - 1];
        m.T3.Edge(i) = edges[i - 1];
    }
    return m;
}

} // namespace

TEST(STL_Supporting_Triangles, ClosedRingsRunCounterClockwise) {
    const STL_Model m = Bipyramid(6);
    STL_Ring ring;
    int status = -1;
    STL_Supporting_Triangles(1, m, ring, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(ring.Open, 0);
    ASSERT_EQ(ring.nList, 6);
    EXPECT_EQ(Cyclic(Nodes(ring)), (std::vector<int>{2, 3, 4, 5, 6, 7}));
    Expect_Ring_Invariants(m, 1, ring);
    // Upper triangles: z of the normal = cos 30 / sqrt(1 + cos^2 30).
    for (int k = 1; k <= 6; ++k) EXPECT_NEAR(ring.Norm(3 * k), 0.6546537f, 1e-5f);

    // A vertex of the middle polygon: the two apexes and its two polygon neighbours.
    STL_Supporting_Triangles(3, m, ring, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(ring.Open, 0);
    EXPECT_EQ(Cyclic(Nodes(ring)), (std::vector<int>{1, 2, 8, 4}));
    Expect_Ring_Invariants(m, 3, ring);
}

TEST(STL_Supporting_Triangles, OpenRingIsTheSameFromEveryStartEdge) {
    STL_Model m = Half_Fan(5);
    const std::vector<int> expected{2, 3, 4, 5, 6, 7};
    // Starting at the first spoke makes the whole ring a counter-clockwise walk; starting at the
    // last makes it almost all clockwise.
    for (int other = 2; other <= 7; ++other) {
        SCOPED_TRACE(other);
        m.V3.Edge(1) = Find_Edge(m, 1, other);
        STL_Ring ring;
        ring.Open = 7;
        int status = -1;
        STL_Supporting_Triangles(1, m, ring, status);
        EXPECT_EQ(status, 1);
        EXPECT_EQ(ring.Open, 1);
        EXPECT_EQ(Nodes(ring), expected);
        EXPECT_EQ(ring.Face(6), 0);
        EXPECT_EQ(ring.Link(6), 0);
        Expect_Ring_Invariants(m, 1, ring);
    }
    // A rim vertex: one triangle, two entries.
    STL_Ring ring;
    int status = -1;
    STL_Supporting_Triangles(2, m, ring, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(ring.Open, 1);
    EXPECT_EQ(Nodes(ring), (std::vector<int>{3, 1}));
}

TEST(STL_Supporting_Triangles, ListsStartAt101AndGrowBy100) {
    const STL_Model m = Wheel(150);
    STL_Ring ring;
    int status = -1;
    STL_Supporting_Triangles(2, m, ring, status);
    EXPECT_EQ(ring.Node.Count(), 101);
    EXPECT_EQ(ring.Norm.Count(), 303);

    STL_Supporting_Triangles(1, m, ring, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(ring.nList, 150);
    EXPECT_EQ(ring.Open, 0);
    for (const auto* list : {&ring.Node, &ring.Edge, &ring.Face, &ring.Type, &ring.Link})
        EXPECT_EQ(list->Count(), 202);
    for (const auto* list : {&ring.Leng, &ring.Aux1, &ring.Aux2}) EXPECT_EQ(list->Count(), 202);
    EXPECT_EQ(ring.Norm.Count(), 606);
    Expect_Ring_Invariants(m, 1, ring);

    // A ring that fits allocates nothing, and lists never shrink.
    const int* storage = ring.Node.Data();
    STL_Supporting_Triangles(1, m, ring, status);
    STL_Supporting_Triangles(3, m, ring, status);
    EXPECT_EQ(ring.Node.Data(), storage);
    EXPECT_EQ(ring.Node.Count(), 202);
    EXPECT_EQ(ring.nList, 3);
}

TEST(STL_Supporting_Triangles, NoVertexOrNoEdgeGivesAnEmptyRing) {
    STL_Model m = Bipyramid(4);
    STL_Ring ring;
    int status = -1;
    STL_Supporting_Triangles(1, m, ring, status);
    ASSERT_EQ(ring.nList, 4);
    STL_Supporting_Triangles(0, m, ring, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(ring.nList, 0);
    m.V3.Edge(2) = 0;
    STL_Supporting_Triangles(2, m, ring, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(ring.nList, 0);
}

TEST(STL_Supporting_Triangles, NonManifoldFinClosesFromAKeptEdge) {
    // The edge 1-2 keeps the two pyramid triangles; the ring round vertex 1 then ignores the fin.
    const STL_Model m = Pyramid_With_Fin();
    STL_Ring ring;
    int status = -1;
    STL_Supporting_Triangles(1, m, ring, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(ring.Open, 0);
    EXPECT_EQ(Cyclic(Nodes(ring)), (std::vector<int>{2, 3, 4, 5}));
    Expect_Ring_Invariants(m, 1, ring);
}

// Topology that imported surfaces carry and the walk cannot follow: the caller gets status 0 and an
// empty ring, the log names the reason, and the program goes on.
TEST(STL_Supporting_Triangles, BrokenTopologyIsReportedNotFatal) {
    struct Case {
        const char* name;
        STL_Model model;
        int centre;
        const char* reason;
        int max_list_length;
    };
    std::vector<Case> cases;
    {
        // Walk starting on the fin: the fin's spoke 1-2 does not name the fin among its two triangles.
        STL_Model m = Pyramid_With_Fin();
        m.V3.Edge(1) = Find_Edge(m, 1, 6);
        cases.push_back({"fin", m, 1, "nT_n Fail-STL_Supporting_Triangles(CCW)", 101});
    }
    {
        // A fan whose middle triangle is turned over.
        std::vector<Stl_Point> pts{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {-1, 1, 0}};
        cases.push_back({"flipped", Make_Model(pts, {{1, 2, 3}, {1, 4, 3}, {1, 4, 5}}), 1, "eee123", 101});
    }
    {
        // The vertex's edge has lost its triangles.
        STL_Model m = Bipyramid(4);
        const int e = m.V3.Edge(1);
        m.E2.Face(2 * e - 1) = m.E2.Face(2 * e) = 0;
        cases.push_back({"bare edge", m, 1, "STL_Supporting_Triangles", 101});
    }
    {
        // An edge names a triangle the model does not have.
        STL_Model m = Bipyramid(4);
        const int e = Find_Edge(m, 1, 3);
        m.E2.Face(2 * e - 1) = 999;
        cases.push_back(
            {"triangle out of range", m, 1, "STL_Supporting_Triangles: item number outside the model", 101});
        cases.push_back(
            {"vertex out of range", m, 7, "STL_Supporting_Triangles: item number outside the model", 0});
    }
    const char* endless = "STL_Supporting_Triangles: the walk does not close within the triangle count";
    cases.push_back({"loop, few triangles", Looping_Slivers(0), 1, endless, 101});
    // With many triangles the loop is still caught within a few steps: the lists never grow.
    cases.push_back({"loop, many triangles", Looping_Slivers(5000), 1, endless, 101});

    const std::string dump = Temp_Folder() + STL_RING_DUMP_FILE;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::remove(dump.c_str());
        std::vector<std::string> log;
        Log_Capture(&log);
        STL_Ring ring;
        int status = -1;
        EXPECT_NO_THROW(STL_Supporting_Triangles(c.centre, c.model, ring, status));
        Log_Capture(nullptr);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(ring.nList, 0);
        EXPECT_EQ(ring.Open, 0);
        EXPECT_LE(ring.Node.Count(), c.max_list_length);
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back(), c.reason);
        // A spoke that misses the centre leaves the entries found so far for inspection.
        EXPECT_EQ(std::ifstream(dump).good(), std::string(c.reason) == "eee123");
    }
    std::remove(dump.c_str());
}
