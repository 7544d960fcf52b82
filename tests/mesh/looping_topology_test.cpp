#include "mesh/quad/looping_topology.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mesh/looping_records.h"
#include "platform/fatal.h"
#include "platform/log.h"

namespace {

class Looping_Topology_Test : public ::testing::Test {
protected:
    void SetUp() override { Looping_Clear(Looping); }
    void TearDown() override {
        Log_Capture(nullptr);
        Looping_Clear(Looping);
    }

    // Nodes at xy with the given types (Size(i) = 10 i to follow the moves), quadrilaterals with the
    // given corners and types (Aext(q) = 1.5 q), capacities a little above the counts.
    static void Mesh(const std::vector<double>& xy, const std::vector<int>& node_type,
                     const std::vector<int>& corners, const std::vector<int>& quad_type) {
        const int n = static_cast<int>(node_type.size()), f = static_cast<int>(quad_type.size());
        Looping_Resize_V2(Looping, n + 3);
        Looping.V2.nXYZ = n;
        Looping.V2.kXYZ = n + 3;
        for (int i = 1; i <= n; ++i) {
            Looping.V2.XY(2 * i - 1) = xy[2 * static_cast<std::size_t>(i - 1)];
            Looping.V2.XY(2 * i) = xy[2 * static_cast<std::size_t>(i - 1) + 1];
            Looping.V2.Type(i) = node_type[static_cast<std::size_t>(i - 1)];
            Looping.V2.Size(i) = 10.0 * i;
            Looping.V2.Edge(i) = 99;
        }
        Looping_Resize_Q4(Looping.Q4, f + 2);
        Looping.Q4.nFace = f;
        Looping.Q4.kFace = f + 2;
        for (int q = 1; q <= f; ++q) {
            for (int j = 0; j < 4; ++j)
                Looping.Q4.Face(4 * q - 3 + j) = corners[4 * static_cast<std::size_t>(q - 1) + j];
            Looping.Q4.Type(q) = quad_type[static_cast<std::size_t>(q - 1)];
            Looping.Q4.Aext(q) = 1.5 * q;
        }
        // Stale edges from before: ignored and replaced.
        Looping_Resize_E2(Looping.E2, 5);
        Looping.E2.nEdge = 3;
        Looping.E2.kEdge = 5;
        for (int e = 1; e <= 5; ++e) {
            Looping.E2.Type(e) = -1;
            Looping.E2.Leng(e) = 4.0;
        }
    }
    static std::vector<int> Ints(const Array_I4& a) { return std::vector<int>(a.begin(), a.end()); }
};

// Two live quadrilaterals among deleted ones, a deleted node, a live node no quadrilateral uses and
// a node used only by a deleted quadrilateral: both groups are compacted in order, the edges are
// rebuilt once each in sorted order and linked to their quadrilaterals, the boundary types and the
// node references follow, and the lists are cut to the counts.
TEST_F(Looping_Topology_Test, CompactsAndRebuildsAMeshWithDeletedItems) {
    //  6 ---- 7 ---- 8        old numbers; 2 deleted, 4 unused, 9 only in deleted quadrilaterals
    //  |  q2  |  q4  |
    //  1 ---- 3 ---- 5
    Mesh({0, 0, 9, 9, 1, 0, 9, 8, 2, 0, 0, 1, 1, 1, 2, 1, 3, 3}, {1, -1, 1, 1, 1, 1, 0, 1, 0},
         {5, 9, 8, 7, 1, 3, 7, 6, 3, 5, 9, 7, 3, 5, 8, 7}, {-1, 0, -2, 1});
    Looping.SV.nLoop = 3;
    Looping.L2.nList = 5;
    std::vector<std::string> log;
    Log_Capture(&log);

    Looping_Topology(Looping);

    EXPECT_EQ(Looping.V2.nXYZ, 6);
    EXPECT_EQ(Looping.V2.kXYZ, 6);
    EXPECT_EQ(Looping.Q4.nFace, 2);
    EXPECT_EQ(Looping.Q4.kFace, 2);
    EXPECT_EQ(Looping.E2.nEdge, 7);
    EXPECT_EQ(Looping.E2.kEdge, 7);
    EXPECT_EQ(Ints(Looping.Q4.Face), (std::vector<int>{1, 2, 5, 4, 2, 3, 6, 5}));
    EXPECT_EQ(Looping.Q4.Aext(1), 3.0);
    EXPECT_EQ(Looping.Q4.Aext(2), 6.0);
    const double xy[] = {0, 0, 1, 0, 2, 0, 0, 1, 1, 1, 2, 1};
    const double size[] = {10, 30, 50, 60, 70, 80};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(Looping.V2.XY(2 * i - 1), xy[2 * i - 2]) << i;
        EXPECT_EQ(Looping.V2.XY(2 * i), xy[2 * i - 1]) << i;
        EXPECT_EQ(Looping.V2.Size(i), size[i - 1]) << i;
    }
    EXPECT_EQ(Ints(Looping.E2.Edge), (std::vector<int>{1, 2, 1, 4, 2, 3, 2, 5, 3, 6, 4, 5, 5, 6}));
    EXPECT_EQ(Ints(Looping.E2.Face), (std::vector<int>{1, 0, 1, 0, 2, 0, 1, 2, 2, 0, 1, 0, 2, 0}));
    EXPECT_EQ(Ints(Looping.E2.Type), (std::vector<int>{1, 1, 1, 0, 1, 1, 1}));
    EXPECT_EQ(Ints(Looping.Q4.Edge), (std::vector<int>{1, 4, 6, 2, 3, 5, 7, 4}));
    EXPECT_EQ(Ints(Looping.Q4.Type), (std::vector<int>{1, 1}));
    EXPECT_EQ(Ints(Looping.V2.Type), (std::vector<int>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(Ints(Looping.V2.Edge), (std::vector<int>{2, 4, 5, 6, 7, 7}));
    EXPECT_EQ(Ints(Looping.V2.Face), (std::vector<int>{1, 2, 2, 1, 2, 2}));
    for (int e = 1; e <= 7; ++e) EXPECT_EQ(Looping.E2.Leng(e), 0.0);
    EXPECT_EQ(Looping.V2.XY.Count(), 12);
    EXPECT_EQ(Looping.E2.Leng.Count(), 7);
    EXPECT_EQ(Looping.Q4.Area.Count(), 2);
    EXPECT_EQ(Looping.Q4.Angle.Count(), 8);
    EXPECT_EQ(Looping.SV.nLoop, 3);
    EXPECT_EQ(Looping.L2.nList, 5);

    const std::vector<std::string> expected = {"",
                                               "Looping_Topology",
                                               "Model.V2.nXYZ  9 8",
                                               "Model.V2.kXYZ  12",
                                               "Model.E2.nEdge 3 0",
                                               "Model.E2.kEdge 5",
                                               "Model.Q4.nFace 4 2",
                                               "Model.Q4.kFace 6",
                                               "Model.V2.nXYZ  6 6",
                                               "Model.V2.kXYZ  12",
                                               "Model.E2.nEdge 7 7",
                                               "Model.E2.kEdge 5",
                                               "Model.Q4.nFace 2 2",
                                               "Model.Q4.kFace 6"};
    EXPECT_EQ(log, expected);

    // A second call renumbers nothing and rebuilds the same mesh.
    const auto faces = Ints(Looping.E2.Face);
    const auto edges = Ints(Looping.Q4.Edge);
    Looping.E2.Leng(3) = 2.5;
    Looping_Topology(Looping);
    EXPECT_EQ(Looping.V2.nXYZ, 6);
    EXPECT_EQ(Ints(Looping.Q4.Face), (std::vector<int>{1, 2, 5, 4, 2, 3, 6, 5}));
    EXPECT_EQ(Ints(Looping.E2.Face), faces);
    EXPECT_EQ(Ints(Looping.Q4.Edge), edges);
    EXPECT_EQ(Looping.E2.Leng(3), 0.0);
}

// One quadrilateral: its four edges in sorted order, all on the boundary. Two quadrilaterals that run
// along their shared edge in the same direction still share one edge, and a quadrilateral with two
// equal corners gives an edge whose ends are equal.
TEST_F(Looping_Topology_Test, SmallCases) {
    Mesh({0, 0, 1, 0, 1, 1, 0, 1}, {0, 0, 0, 0}, {1, 2, 3, 4}, {0});
    Looping_Topology(Looping);
    EXPECT_EQ(Ints(Looping.E2.Edge), (std::vector<int>{1, 2, 1, 4, 2, 3, 3, 4}));
    EXPECT_EQ(Ints(Looping.Q4.Edge), (std::vector<int>{1, 3, 4, 2}));
    EXPECT_EQ(Ints(Looping.E2.Type), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(Ints(Looping.V2.Type), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(Ints(Looping.V2.Edge), (std::vector<int>{2, 3, 4, 4}));
    EXPECT_EQ(Looping.Q4.Type(1), 1);

    Mesh({0, 0, 1, 0, 1, 1, 0, 1, 1, -1, 0, -1}, {0, 0, 0, 0, 0, 0}, {1, 2, 3, 4, 1, 2, 5, 6}, {0, 0});
    Looping_Topology(Looping);
    EXPECT_EQ(Looping.E2.nEdge, 7);
    EXPECT_EQ(Looping.E2.Edge(1), 1);
    EXPECT_EQ(Looping.E2.Edge(2), 2);
    EXPECT_EQ(Looping.E2.Face(1), 1);
    EXPECT_EQ(Looping.E2.Face(2), 2);
    EXPECT_EQ(Looping.E2.Type(1), 0);

    Mesh({0, 0, 1, 0, 1, 1}, {0, 0, 0}, {1, 2, 3, 3}, {0});
    Looping_Topology(Looping);
    EXPECT_EQ(Looping.E2.nEdge, 4);
    EXPECT_EQ(Ints(Looping.E2.Edge), (std::vector<int>{1, 2, 1, 3, 2, 3, 3, 3}));
}

// Without a live quadrilateral every node is dropped, even a boundary node.
TEST_F(Looping_Topology_Test, NoLiveQuadrilateralEmptiesTheMesh) {
    Mesh({0, 0, 1, 0, 1, 1, 0, 1}, {1, 1, 0, 0}, {1, 2, 3, 4}, {-1});
    Looping_Topology(Looping);
    EXPECT_EQ(Looping.V2.nXYZ + Looping.V2.kXYZ, 0);
    EXPECT_EQ(Looping.E2.nEdge + Looping.E2.kEdge, 0);
    EXPECT_EQ(Looping.Q4.nFace + Looping.Q4.kFace, 0);
    EXPECT_FALSE(Looping.V2.XY.Allocated());
    EXPECT_FALSE(Looping.E2.Edge.Allocated());
}

// A live quadrilateral on a deleted node, or on a node number outside the nodes, is a checked failure
// rather than a write through node number 0 or past the lists.
TEST_F(Looping_Topology_Test, LiveQuadrilateralOnAMissingNodeStops) {
    struct Case {
        int corner;
        int type;
    } cases[] = {{3, -1}, {7, 0}, {0, 0}};
    for (const Case& c : cases) {
        Mesh({0, 0, 1, 0, 1, 1, 0, 1}, {0, 0, c.type, 0}, {1, 2, c.corner, 4}, {0});
        try {
            Looping_Topology(Looping);
            ADD_FAILURE() << "no stop for corner " << c.corner;
        } catch (const Fatal_Stop_Error& e) {
            EXPECT_STREQ(e.what(), "Looping_Topology: quadrilateral 1 on a missing node");
        }
    }
}

} // namespace
