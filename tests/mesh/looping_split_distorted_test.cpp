#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "base/vector.h"
#include "looping_split_fixture.h"
#include "mesh/quad/looping_run.h"
#include "mesh/quad/looping_split_distorted.h"
#include "mesh/quad/looping_split_edges.h"
#include "platform/log.h"

using namespace looping_split_test;

using LoopingSplitDistorted = Mesh_Test;
using LoopingSplitFace = Mesh_Test;

namespace {

// A strip along a bottom boundary that dips at node 3: quadrilateral 2 = (3, 4, 13, 2) has three
// boundary corners in a row and a corner of about 157 degrees at node 3, with the free node 13
// (four quadrilaterals) opposite. Beyond its far edges lie quadrilaterals 4 and 6, whose corners
// opposite node 13 are boundary nodes, so the cut goes on through both.
void Load_Flat_Corner() {
    const std::vector<double> xy = {-1.5, 0,    -0.5, 0, 0,   -0.1,  0.5, 0,    1.5, 0,    1.5, 1, 0.6,
                                    1,    0.25, 1,    0, 1.5, -0.25, 1,   -0.6, 1,   -1.5, 1,   0, 0.5};
    const std::vector<int> quads = {1,  2, 11, 12, 3,  4, 13, 2,  4, 5,  6,  7,
                                    13, 4, 7,  8,  13, 8, 9,  10, 2, 13, 10, 11};
    Load_Mesh(xy, quads);
}
constexpr int FLAT_QUAD = 2;
constexpr int FLAT_NODE = 3;

// Grid node (i, j) of a 3 x 3 grid.
int Id3(int i, int j) { return j * 4 + i + 1; }

} // namespace

TEST_F(LoopingSplitDistorted, FlatBoundaryCornerIsCutThroughBothNeighbours) {
    Load_Flat_Corner();
    ASSERT_EQ(Mesh_Problems(), "");
    const double area = Live_Area();
    std::vector<std::string> lines;
    Log_Capture(&lines);
    int splits = -1;
    Looping_Split_Distorted(1, splits);
    Log_Capture(nullptr);
    EXPECT_EQ(splits, 1);
    // one centre node and two nodes on the far edges, three new quadrilaterals
    EXPECT_EQ(Looping.V2.nXYZ, 16);
    EXPECT_EQ(Looping.Q4.nFace, 9);
    EXPECT_EQ(Mesh_Problems(), "");
    EXPECT_EQ(Inverted_Quads(), 0);
    EXPECT_NEAR(Live_Area(), area, 1e-9);
    EXPECT_EQ(Looping.V2.Valence(13), 3);
    EXPECT_EQ(Looping.V2.Valence(14), 4);
    EXPECT_EQ(Looping.V2.Valence(15), 3);
    EXPECT_EQ(Looping.V2.Valence(16), 3);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Looping_Split_Distorted 1 1");
    // the pass does not come back to the quadrilaterals it made
    Looping_Split_Distorted(1, splits);
    EXPECT_EQ(splits, 0);
}

TEST_F(LoopingSplitDistorted, FlatCornerThresholdAndModes) {
    struct Case {
        int mode;
        double angle; // degrees written as the corner angle of the flat quadrilateral
        int splits;
    };
    for (const Case& t : {Case{1, 140.0, 1}, Case{1, 139.9, 0}, Case{2, 140.0, 1}, Case{3, 170.0, 0}}) {
        Load_Flat_Corner();
        Looping.Q4.Angle(4 * FLAT_QUAD - 3) = Deg_To_Rad_R8(t.angle);
        int splits = -1;
        Looping_Split_Distorted(t.mode, splits);
        EXPECT_EQ(splits, t.splits) << t.mode << " " << t.angle;
        EXPECT_EQ(Mesh_Problems(), "");
    }
}

TEST_F(LoopingSplitDistorted, ReflexCornerInModeTwoOnly) {
    // The bottom node (1, 0) of a 3 x 3 grid has two quadrilaterals; told that the domain's angle
    // there is reflex, and with the interior node (1, 1) pulled in so that the angles deviate, mode 2
    // splits the quadrilateral to its right from that corner.
    struct Case {
        int mode;
        double angle;
        int valence_shift;
        int splits;
    };
    for (const Case& t : {Case{2, 270.0, 0, 1}, Case{1, 270.0, 0, 0}, Case{2, 216.0, 0, 0},
                          Case{2, 308.571, 0, 0}, Case{2, 270.0, 1, 0}}) {
        Load_Grid(3, 3);
        Looping.V2.XY(2 * Id3(1, 1) - 1) = 0.6;
        Looping.V2.XY(2 * Id3(1, 1)) = 0.6;
        Extent_Edge(1, Looping.E2.nEdge);
        Extent_Area(1, Looping.Q4.nFace);
        Looping.V2.Angle(Id3(1, 0)) = Deg_To_Rad_R8(t.angle);
        Looping.V2.Valence(Id3(1, 0)) += t.valence_shift;
        const double area = Live_Area();
        int splits = -1;
        Looping_Split_Distorted(t.mode, splits);
        SCOPED_TRACE(std::to_string(t.mode) + " " + std::to_string(t.angle));
        EXPECT_EQ(splits, t.splits);
        if (t.valence_shift == 0) {
            EXPECT_EQ(Mesh_Problems(), "");
        }
        EXPECT_NEAR(Live_Area(), area, 1e-9);
    }
}

TEST_F(LoopingSplitFace, RetargetingBetweenTwoCornersEnds) {
    // One quadrilateral bordered by the boundary on all sides: from corner 1 the split moves to the
    // corner of the largest other angle (2), and from there back to 1. It must end, unchanged.
    Load_Mesh({0, 0, 2, 0, 2, 1, 0, 1}, {1, 2, 3, 4});
    const double deg[4] = {100, 110, 80, 70};
    for (int k = 0; k < 4; ++k) Looping.Q4.Angle(1 + k) = Deg_To_Rad_R8(deg[k]);
    const Snapshot before = Snapshot::Take();
    std::vector<std::string> lines;
    Log_Capture(&lines);
    int flag = 0;
    Looping_Split_Face(1, 1, flag);
    Log_Capture(nullptr);
    EXPECT_EQ(flag, 0);
    EXPECT_TRUE(Snapshot::Take() == before);
    int calls = 0;
    for (const auto& l : lines) calls += l == "Looping_Split_Face";
    EXPECT_EQ(calls, 4);
}

TEST_F(LoopingSplitFace, BothNeighboursMeetingAtTheOppositeCorner) {
    // The free corner opposite the flat one has three quadrilaterals: the two neighbours beyond the
    // far edges share an edge there, which must end between the two new quadrilaterals that take
    // the opposite corner.
    const std::vector<double> xy = {-1.5, 0,    -0.5, 0, 0, -0.1, 0.5, 0,   1.5, 0, -1.5,
                                    1,    -0.5, 1,    0, 1, 0.5,  1,   1.5, 1,   0, 0.5};
    const std::vector<int> quads = {1, 2, 7, 6, 3, 4, 11, 2, 11, 4, 9, 8, 2, 11, 8, 7, 4, 5, 10, 9};
    Load_Mesh(xy, quads);
    ASSERT_EQ(Mesh_Problems(), "");
    ASSERT_EQ(Looping.V2.Valence(11), 3);
    int flag = 0;
    Looping_Split_Face(3, 2, flag);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(Looping.Q4.nFace, 8);
    EXPECT_EQ(Mesh_Problems(), "");
    EXPECT_EQ(Looping.V2.Valence(11), 2);
    EXPECT_EQ(Looping.V2.Valence(8), 4);
}

TEST_F(LoopingSplitFace, FreeCornerOfTwoQuadrilateralsStopsTheSplit) {
    Load_Flat_Corner();
    Looping.V2.Valence(13) = 2;
    const Snapshot before = Snapshot::Take();
    int flag = 0;
    Looping_Split_Face(FLAT_NODE, FLAT_QUAD, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_TRUE(Snapshot::Take() == before);
}

TEST_F(LoopingSplitFace, WithoutExtensionTheForcedSwapsReachTheCentreNode) {
    // The far edges are refused as extensions when their inner ends carry more quadrilaterals than
    // they should and the corners beyond are free: a plain diagonal cut through an inner square of a
    // 4 x 4 grid leaves the new centre node on two quadrilaterals; the two forced swap offers, both
    // logged, are made and hand it a third one from the opposite corner.
    Load_Grid(4, 4);
    auto id = [](int i, int j) { return j * 5 + i + 1; };
    Looping.V2.Ideal(id(2, 1)) = 3;
    Looping.V2.Ideal(id(1, 2)) = 3;
    const int opposite = id(2, 2);
    const int quad = 6; // (1,1) (2,1) (2,2) (1,2)
    ASSERT_EQ(Looping.Q4.Face(4 * quad - 3), id(1, 1));
    std::vector<std::string> lines;
    Log_Capture(&lines);
    int flag = 0;
    Looping_Split_Face(id(1, 1), quad, flag);
    Log_Capture(nullptr);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(Looping.Q4.nFace, 17);
    EXPECT_EQ(Looping.V2.Valence(Looping.V2.nXYZ), 3);
    EXPECT_EQ(Looping.V2.Valence(opposite), 4);
    EXPECT_EQ(Mesh_Problems(), "");
    EXPECT_EQ(Inverted_Quads(), 0);
    EXPECT_NEAR(Live_Area(), 16.0, 1e-9);
    int swaps = 0;
    for (const auto& l : lines) swaps += l == "nS2 1" || l == "nS3 1";
    EXPECT_EQ(swaps, 2);
}

namespace {

// The closed boundary through the corners, each side cut into pieces of about h, loaded into WPCS
// as the loop of kind-1 edges.
void Fill_Boundary(const std::vector<std::pair<double, double>>& corners, double h) {
    std::vector<int> pieces;
    int total = 0;
    for (size_t k = 0; k < corners.size(); ++k) {
        const auto a = corners[k], b = corners[(k + 1) % corners.size()];
        pieces.push_back(
            std::max(1, int(std::lround(std::hypot(b.first - a.first, b.second - a.second) / h))));
        total += pieces.back();
    }
    if (total % 2 == 1) pieces[0] += 1; // the mesher takes loops of an even count
    std::vector<double> xy;
    for (size_t k = 0; k < corners.size(); ++k) {
        const auto a = corners[k], b = corners[(k + 1) % corners.size()];
        const int n = pieces[k];
        for (int i = 0; i < n; ++i) {
            xy.push_back(a.first + (b.first - a.first) * i / n);
            xy.push_back(a.second + (b.second - a.second) * i / n);
        }
    }
    const int n = int(xy.size() / 2);
    WPCS_Clear(WPCS);
    WPCS_Resize_V2(WPCS, n);
    WPCS.V2.nXYZ = WPCS.V2.kXYZ = n;
    WPCS_Resize_E2(WPCS.E2, n);
    WPCS.E2.nEdge = WPCS.E2.kEdge = n;
    for (int k = 1; k <= n; ++k) {
        WPCS.V2.XY(2 * k - 1) = xy[2 * k - 2];
        WPCS.V2.XY(2 * k) = xy[2 * k - 1];
        WPCS.V2.Type(k) = 1;
        WPCS.V2.Node(2 * k - 1) = k == 1 ? n : k - 1;
        WPCS.V2.Node(2 * k) = k % n + 1;
        WPCS.E2.Edge(2 * k - 1) = k;
        WPCS.E2.Edge(2 * k) = k % n + 1;
        WPCS.E2.Type(k) = 1;
    }
}

// What the mesh generation counts before its improvement cycles: valences, the domain's angle at
// every boundary node and the valence wanted there.
void Prepare_Improvement() {
    for (int n = 1; n <= Looping.V2.nXYZ; ++n) {
        Looping.V2.Valence(n) = 0;
        Looping.V2.Angle(n) = 0;
    }
    for (int k = 1; k <= 4 * Looping.Q4.nFace; ++k) {
        const int n = Looping.Q4.Face(k);
        Looping.V2.Valence(n) += 1;
        if (Looping.V2.Type(n) == 1) Looping.V2.Angle(n) += Looping.Q4.Angle(k);
    }
    for (int n = 1; n <= Looping.V2.nXYZ; ++n) {
        Looping.V2.Ideal(n) =
            Looping.V2.Type(n) == 1
                ? std::max(1, int(std::lround(Looping.V2.Angle(n) / (3.141592653589793 / 2))))
                : 4;
    }
}

} // namespace

TEST_F(LoopingSplitDistorted, SplitsKeepConstructedMeshesConsistent) {
    // Meshes of the loop construction run through both split passes as the improvement cycles call
    // them: every reference stays current, the area stays and no quadrilateral is turned over. The
    // narrow wedges give the edge split pass work.
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> corners;
        double h;
    };
    const Case cases[] = {
        {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 1.0},
        {"L-shape", {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}}, 1.0},
        {"wedge", {{0, 0}, {12, 0}, {12 * 0.8660254, 12 * 0.5}}, 0.8},
        {"trapezoid", {{0, 0}, {14, 0}, {9, 6}, {2, 5}}, 0.7},
        {"notched", {{0, 0}, {20, 0}, {20, 8}, {11, 8}, {10, 4}, {9, 8}, {0, 8}}, 0.5},
        {"wedge fine", {{0, 0}, {12, 0}, {12 * 0.8660254, 12 * 0.5}}, 0.3},
    };
    int all_splits = 0;
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        Fill_Boundary(t.corners, t.h);
        Density.BD = t.h;
        ASSERT_EQ(Looping_Run_Construction(), 1);
        Prepare_Improvement();
        ASSERT_EQ(Mesh_Problems(), "");
        const double area = Live_Area();
        const int inverted = Inverted_Quads();
        int splits = 0;
        Looping_Split_Edge_Pass(splits);
        all_splits += splits;

        EXPECT_EQ(Mesh_Problems(), "");
        for (int mode : {1, 2}) {
            Looping_Split_Distorted(mode, splits);
            all_splits += splits;

            EXPECT_EQ(Mesh_Problems(), "") << mode;
        }
        EXPECT_NEAR(Live_Area(), area, 1e-9 * area);
        EXPECT_LE(Inverted_Quads(), inverted);
    }
    EXPECT_GT(all_splits, 0);
    WPCS_Clear(WPCS);
}
