/*
 * Builds small tetrahedral meshes in the global Topology record, runs Topology_T4 on them and
 * checks the faces, edges and boundary marks it derives. Load sizes and fills the vertex and cell
 * lists, Build returns the status, and Tetra_Topology_Expect_Consistent compares the derived maps
 * with the cells. The lists are flat and 1-based: item n of a list with stride s takes entries s *
 * (n - 1) + 1 to s * n. As Topology is global, the fixture frees it after each test. The tests at
 * the end need no build and check list sizes and clearing only.
 */
#include "mesh/tetra_topology.h"
#include "platform/log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

using Cell = std::array<int, 4>;

// Local corners, 1-based, of faces 1 to 4 in the slot order of T4.Face. Each triple turns so that
// its normal points out of a positively oriented cell: face 4 of the unit tetrahedron, (1, 3, 2),
// has the normal (0, 0, -1).
constexpr int FACE_CORNER[4][3] = {{1, 2, 4}, {2, 3, 4}, {3, 1, 4}, {1, 3, 2}};
// Local ends of edges 1 to 6 in the slot order of T4.Edge: three around the base, then three up to
// corner 4.
constexpr int EDGE_END[6][2] = {{1, 2}, {2, 3}, {3, 1}, {1, 4}, {2, 4}, {3, 4}};

class Tetra_Topology : public ::testing::Test {
protected:
    void SetUp() override { Log_Capture(&log); }
    void TearDown() override {
        // The capture is given up while log still exists, as the pointer handed over in SetUp must
        // not outlive the fixture.
        Log_Capture(nullptr);
        Topology_Free(Topology);
    }

    // Loads vertices and cells as the mesh load does; types default to 0 (live).
    void Load(const std::vector<std::array<double, 3>>& xyz, const std::vector<Cell>& cells,
              const std::vector<int>& types = {}) {
        // Freeing comes first, so a second Load in one test starts without the faces and edges of
        // the former build. It also zeroes the counts, which is why they are set after it.
        Topology_Free(Topology);
        Topology.V3.nXYZ = static_cast<int>(xyz.size());
        Topology.T4.nPoly = static_cast<int>(cells.size());
        Topology_Resize_V3(Topology.V3, Topology.V3.nXYZ);
        Topology_Resize_T4(Topology.T4, Topology.T4.nPoly);
        // Vertex index v is 0-based here and the list 1-based: the second vertex, v = 1, fills
        // entries 4 to 6.
        for (std::size_t v = 0; v < xyz.size(); ++v)
            for (int i = 0; i < 3; ++i) Topology.V3.XYZ(3 * int(v) + 1 + i) = xyz[v][i];
        for (std::size_t t = 0; t < cells.size(); ++t) {
            for (int i = 0; i < 4; ++i) Topology.T4.Poly(4 * int(t) + 1 + i) = cells[t][i];
            // A types list that is not empty needs one entry for each cell, as types[t] is read
            // without a bounds check.
            Topology.T4.Type(int(t) + 1) = types.empty() ? 0 : types[t];
        }
    }

    int Build() {
        // The start value -1 is neither of the expected results 0 and 1, so a build that leaves
        // the status unset fails the test.
        int status = -1;
        Topology_T4(Topology, status);
        return status;
    }

    // Counts whole lines that match exactly; a line that merely contains the text does not count.
    int Count(const std::string& line) const { return int(std::count(log.begin(), log.end(), line)); }

    std::vector<std::string> log;
};

int Tetra_Topology_Corner(int t, int local) { return Topology.T4.Poly(4 * (t - 1) + local); }
std::array<int, 3> Face_Row(int f) {
    return {Topology.T3.Face(3 * f - 2), Topology.T3.Face(3 * f - 1), Topology.T3.Face(3 * f)};
}
// Compares two corner triples up to their starting corner. (1, 2, 4) matches (2, 4, 1) but not (2,
// 1, 4), which turns the other way; a is a copy, so rotating it leaves the caller's row alone.
bool Is_Rotation(std::array<int, 3> a, std::array<int, 3> b) {
    for (int r = 0; r < 3; ++r) {
        if (a == b) return true;
        std::rotate(a.begin(), a.begin() + 1, a.end());
    }
    return false;
}
// Triple product of the edges from corner 1 to corners 2, 3 and 4, six times the signed volume.
// The unit tetrahedron gives 1, swapping two corners gives -1, and a flat cell gives 0.
double Orientation(int t) {
    const auto p = [](int v, int i) { return Topology.V3.XYZ(3 * (v - 1) + 1 + i); };
    double u[3], w[3], z[3];
    for (int i = 0; i < 3; ++i) {
        u[i] = p(Tetra_Topology_Corner(t, 2), i) - p(Tetra_Topology_Corner(t, 1), i);
        w[i] = p(Tetra_Topology_Corner(t, 3), i) - p(Tetra_Topology_Corner(t, 1), i);
        z[i] = p(Tetra_Topology_Corner(t, 4), i) - p(Tetra_Topology_Corner(t, 1), i);
    }
    return (u[1] * w[2] - u[2] * w[1]) * z[0] + (u[2] * w[0] - u[0] * w[2]) * z[1] +
           (u[0] * w[1] - u[1] * w[0]) * z[2];
}

// Every map of the built topology agrees with the cells it came from.
void Tetra_Topology_Expect_Consistent() {
    const Topology_V3_Group& V3 = Topology.V3;
    const Topology_E2_Group& E2 = Topology.E2;
    const Topology_T3_Group& T3 = Topology.T3;
    const Topology_T4_Group& T4 = Topology.T4;
    // The loops below read up to these counts, so a wrong list length ends the check here. A
    // failed ASSERT leaves this function only; the calling test goes on.
    ASSERT_EQ(T3.Face.Count(), 3 * T3.nFace);
    ASSERT_EQ(E2.Edge.Count(), 2 * E2.nEdge);
    // One slot more than there are faces, so the 1-based face number is the index and slot 0 stays
    // unused.
    std::vector<std::vector<int>> cells_of_face(T3.nFace + 1);
    std::vector<int> boundary_faces_of_edge(E2.nEdge + 1, 0);
    for (int t = 1; t <= T4.nPoly; ++t) {
        // The face and edge slots of an excluded cell may hold leftovers and must not be followed.
        if (T4.Type(t) < 0) continue;
        for (int k = 0; k < 4; ++k) {
            // The absolute value is the face row, and the sign tells whether this cell sees the
            // row in its own outward order.
            const int s = T4.Face(4 * (t - 1) + 1 + k);
            const int f = std::abs(s);
            ASSERT_GE(f, 1);
            ASSERT_LE(f, T3.nFace);
            // Cells are visited in ascending order, so cells_of_face[f][0] is the lower cell
            // number, which T3.Poly must hold first.
            cells_of_face[f].push_back(t);
            const std::array<int, 3> local = {Tetra_Topology_Corner(t, FACE_CORNER[k][0]),
                                              Tetra_Topology_Corner(t, FACE_CORNER[k][1]),
                                              Tetra_Topology_Corner(t, FACE_CORNER[k][2])};
            // A positive number needs the row to be a rotation of the local triple; a negative one
            // needs it mirrored, which the next check tests by swapping the last two corners.
            EXPECT_EQ(s > 0, Is_Rotation(Face_Row(f), local)) << "cell " << t << " face " << k + 1;
            EXPECT_TRUE(s > 0 || Is_Rotation(Face_Row(f), {local[0], local[2], local[1]}));
        }
        for (int j = 0; j < 6; ++j) {
            const int e = T4.Edge(6 * (t - 1) + 1 + j);
            const int a = Tetra_Topology_Corner(t, EDGE_END[j][0]),
                      b = Tetra_Topology_Corner(t, EDGE_END[j][1]);
            // An edge row holds the smaller vertex first, whichever way the cell runs: local edge
            // 3 of cell (1, 2, 3, 4) goes from 3 to 1 and is stored as (1, 3).
            EXPECT_EQ(E2.Edge(2 * e - 1), std::min(a, b));
            EXPECT_EQ(E2.Edge(2 * e), std::max(a, b));
        }
    }
    for (int f = 1; f <= T3.nFace; ++f) {
        const auto& cells = cells_of_face[f];
        ASSERT_GE(cells.size(), 1u);
        // One cell makes a boundary face of type 1, two make an inner face of type 0, and the
        // second Poly slot of a boundary face is 0.
        EXPECT_EQ(T3.Type(f), cells.size() == 1 ? 1 : 0) << f;
        EXPECT_EQ(T3.Poly(2 * f - 1), cells[0]);
        EXPECT_EQ(T3.Poly(2 * f), cells.size() > 1 ? cells[1] : 0);
        const std::array<int, 3> row = Face_Row(f);
        for (int j = 0; j < 3; ++j) {
            // Edge j of a face joins corner j to the next one and wraps at the end: row (1, 3, 2)
            // expects the edges 1-3, 2-3 and 1-2.
            const int e = T3.Edge(3 * (f - 1) + 1 + j);
            const int a = row[j], b = row[(j + 1) % 3];
            EXPECT_EQ(E2.Edge(2 * e - 1), std::min(a, b)) << "face " << f << " edge " << j + 1;
            EXPECT_EQ(E2.Edge(2 * e), std::max(a, b));
            // Counted from the faces alone, so that E2.Type and E2.Face can be compared below with
            // a result not taken from them.
            if (T3.Type(f) == 1) ++boundary_faces_of_edge[e];
        }
    }
    for (int e = 1; e <= E2.nEdge; ++e) {
        const int n = boundary_faces_of_edge[e];
        // E2.Face has room for two faces; an edge with more than two boundary faces gets the mark
        // 9001 in place of 1.
        EXPECT_EQ(E2.Type(e), n > 2 ? 9001 : n > 0 ? 1 : 0) << e;
        EXPECT_EQ(E2.Face(2 * e - 1) != 0, n >= 1);
        EXPECT_EQ(E2.Face(2 * e) != 0, n >= 2);
        if (E2.Type(e) == 1) {
            EXPECT_EQ(V3.Type(E2.Edge(2 * e - 1)), 1);
            EXPECT_EQ(V3.Type(E2.Edge(2 * e)), 1);
        }
    }
    // Every boundary face of a positively oriented cell faces away from it.
    for (int f = 1; f <= T3.nFace; ++f) {
        if (T3.Type(f) != 1) continue;
        const int t = T3.Poly(2 * f - 1);
        // In a cell of negative orientation the local triples point inward, and a flat cell has no
        // outside, so neither can be judged here.
        if (Orientation(t) <= 0) continue;
        const auto p = [](int v, int i) { return Topology.V3.XYZ(3 * (v - 1) + 1 + i); };
        const std::array<int, 3> r = Face_Row(f);
        double u[3], w[3], n[3], c[3] = {0, 0, 0}, g[3] = {0, 0, 0};
        for (int i = 0; i < 3; ++i) {
            u[i] = p(r[1], i) - p(r[0], i);
            w[i] = p(r[2], i) - p(r[0], i);
            // c is the centre of the cell and g that of the face, so g - c leads from the inside
            // out through the face.
            for (int k = 1; k <= 4; ++k) c[i] += p(Tetra_Topology_Corner(t, k), i) / 4;
            for (int k = 0; k < 3; ++k) g[i] += p(r[k], i) / 3;
        }
        n[0] = u[1] * w[2] - u[2] * w[1];
        n[1] = u[2] * w[0] - u[0] * w[2];
        n[2] = u[0] * w[1] - u[1] * w[0];
        // For face (1, 3, 2) of the unit tetrahedron n is (0, 0, -1) and g - c has z = -1/4, which
        // gives 0.25.
        EXPECT_GT(n[0] * (g[0] - c[0]) + n[1] * (g[1] - c[1]) + n[2] * (g[2] - c[2]), 0) << "face " << f;
    }
}

const std::vector<std::array<double, 3>> UNIT_TET = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

TEST_F(Tetra_Topology, OneTetrahedronIsAllBoundary) {
    Load(UNIT_TET, {{1, 2, 3, 4}});
    ASSERT_EQ(Build(), 1);
    EXPECT_EQ(Topology.T3.nFace, 4);
    EXPECT_EQ(Topology.E2.nEdge, 6);
    Tetra_Topology_Expect_Consistent();
    // With no neighbour the cell's own order sets each row, so no face number is negative.
    for (int k = 1; k <= 4; ++k) EXPECT_GT(Topology.T4.Face(k), 0);
    for (int f = 1; f <= 4; ++f) EXPECT_EQ(Topology.T3.Type(f), 1);
    for (int v = 1; v <= 4; ++v) EXPECT_EQ(Topology.V3.Type(v), 1);
    for (int v = 1; v <= 4; ++v) EXPECT_EQ(Topology.V3.Poly(v), 1);
    // Faces and edges follow the ascending order of their sorted corners.
    EXPECT_EQ(Topology.E2.Edge(1), 1);
    EXPECT_EQ(Topology.E2.Edge(2), 2);
    // Edge 6 takes entries 11 and 12, and the last of the six ascending pairs is (3, 4).
    EXPECT_EQ(Topology.E2.Edge(11), 3);
    EXPECT_EQ(Topology.E2.Edge(12), 4);
    EXPECT_EQ(Face_Row(1), (std::array<int, 3>{1, 3, 2})); // (1, 2, 3) in the cell's outward order
    EXPECT_EQ(Topology.T4.Face.Count(), 4);
    EXPECT_EQ(Topology.T4.Edge.Count(), 6);
    // The whole line is compared, so both spaces before the 4 count.
    EXPECT_EQ(Count("Topology_T4, Model.V3.nXYZ  4"), 1);
    EXPECT_EQ(Count("Topology_T4, Model.T4.nPoly 1"), 1);
}

TEST_F(Tetra_Topology, TwoTetrahedraShareAFace) {
    Load({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}}, {{1, 2, 3, 4}, {2, 3, 4, 5}});
    ASSERT_EQ(Build(), 1);
    // Two cells have 8 local faces and 12 local edges; the shared triangle removes one face and
    // three edges, which leaves 7 and 9.
    EXPECT_EQ(Topology.T3.nFace, 7);
    EXPECT_EQ(Topology.E2.nEdge, 9);
    Tetra_Topology_Expect_Consistent();
    // Face (2, 3, 4) is local face 2 of cell 1 and local face 4 of cell 2 (as (2, 4, 3)).
    const int f1 = Topology.T4.Face(2), f2 = Topology.T4.Face(8);
    EXPECT_EQ(std::abs(f1), std::abs(f2));
    // The two cells see the shared face from opposite sides, so just one of them can match the
    // stored row.
    EXPECT_EQ(f1, -f2);
    const int f = std::abs(f1);
    EXPECT_EQ(Topology.T3.Type(f), 0);
    EXPECT_EQ(Topology.T3.Poly(2 * f - 1), 1);
    EXPECT_EQ(Topology.T3.Poly(2 * f), 2);
    // Vertices 2, 3 and 4 stay on the boundary although they span the inner face, as outer faces
    // use them too.
    for (int v = 1; v <= 5; ++v) EXPECT_EQ(Topology.V3.Type(v), 1);
    EXPECT_EQ(Topology.V3.Poly(2), 2);
    EXPECT_EQ(Topology.V3.Poly(1), 1);
}

// A cube cut into six cells around its diagonal: a ball, so V - E + F - T = 1, with 12 boundary
// faces and 18 boundary edges.
TEST_F(Tetra_Topology, CubeOfSixCells) {
    std::vector<std::array<double, 3>> xyz;
    // The bits of i are the coordinates of vertex i + 1: i = 5 gives vertex 6 at (1, 0, 1).
    for (int i = 0; i < 8; ++i) xyz.push_back({double(i & 1), double((i >> 1) & 1), double((i >> 2) & 1)});
    // Paths from vertex 1 (0,0,0) to vertex 8 (1,1,1) along the axes in every order.
    const std::vector<Cell> cells = {{1, 2, 4, 8}, {1, 3, 7, 8}, {1, 5, 6, 8},
                                     {1, 2, 6, 8}, {1, 3, 4, 8}, {1, 5, 7, 8}};
    Load(xyz, cells, {0, 0, 0, 0, 0, 0});
    // Half of these paths turn the other way: give every cell the positive orientation.
    for (int t = 1; t <= 6; ++t)
        if (Orientation(t) < 0) std::swap(Topology.T4.Poly(4 * t - 1), Topology.T4.Poly(4 * t));
    // The swap of corners 3 and 4 has to precede the build, which derives the faces from the
    // corner order. Without it the outward check would pass over cells 4 to 6.
    ASSERT_EQ(Build(), 1);
    Tetra_Topology_Expect_Consistent();
    // 12 cube edges, 6 face diagonals and the inner diagonal make 19 edges, and (24 + 12) / 2
    // makes 18 faces: 8 - 19 + 18 - 6 = 1.
    EXPECT_EQ(8 - Topology.E2.nEdge + Topology.T3.nFace - 6, 1);
    int boundary_faces = 0, boundary_edges = 0;
    for (int f = 1; f <= Topology.T3.nFace; ++f) boundary_faces += Topology.T3.Type(f);
    // Edge types are compared with 1 and not summed, since 9001 is a possible value; face types
    // are 0 or 1.
    for (int e = 1; e <= Topology.E2.nEdge; ++e) boundary_edges += Topology.E2.Type(e) == 1;
    EXPECT_EQ(boundary_faces, 12);
    EXPECT_EQ(boundary_edges, 18);
    // The inner diagonal 1-8 lies on no boundary face.
    for (int e = 1; e <= Topology.E2.nEdge; ++e) {
        if (Topology.E2.Edge(2 * e - 1) == 1 && Topology.E2.Edge(2 * e) == 8) {
            EXPECT_EQ(Topology.E2.Type(e), 0);
            EXPECT_EQ(Topology.E2.Face(2 * e - 1), 0);
        }
    }
}

TEST_F(Tetra_Topology, ExcludedCellsContributeNothing) {
    Load({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}}, {{2, 3, 4, 5}, {1, 2, 3, 4}}, {-1, 0});
    // Marker values in the slots of excluded cell 1: the build has to leave them as they are.
    for (int i = 1; i <= 4; ++i) Topology.T4.Face(i) = -77;
    for (int i = 1; i <= 6; ++i) Topology.T4.Edge(i) = -88;
    // Only the excluded cell uses vertex 5, so its type has to survive while its V3.Poly entry
    // becomes 0.
    Topology.V3.Type(5) = -3;
    ASSERT_EQ(Build(), 1);
    EXPECT_EQ(Topology.T3.nFace, 4);
    EXPECT_EQ(Topology.E2.nEdge, 6);
    Tetra_Topology_Expect_Consistent();
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(Topology.T4.Face(i), -77);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(Topology.T4.Edge(i), -88);
    EXPECT_EQ(Topology.V3.Type(5), -3);
    EXPECT_EQ(Topology.V3.Poly(5), 0);
    // Faces refer to the cell by its place in the list, 2, and not by its rank among the live
    // cells.
    for (int f = 1; f <= 4; ++f) EXPECT_EQ(Topology.T3.Poly(2 * f - 1), 2);

    // With no live cell left the build still succeeds, but allocates no face or edge lists.
    Load(UNIT_TET, {{1, 2, 3, 4}}, {-1});
    ASSERT_EQ(Build(), 1);
    EXPECT_EQ(Topology.T3.nFace, 0);
    EXPECT_EQ(Topology.E2.nEdge, 0);
    EXPECT_FALSE(Topology.T3.Face.Allocated());
    EXPECT_FALSE(Topology.E2.Edge.Allocated());
    EXPECT_EQ(Topology.T4.Poly.Count(), 4);
}

// Two cells that touch along one edge only: four boundary faces at that edge.
TEST_F(Tetra_Topology, EdgeOfFourBoundaryFacesIsMarked) {
    Load({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, -1}, {1, -1, 0}}, {{1, 2, 3, 4}, {1, 2, 5, 6}});
    ASSERT_EQ(Build(), 1);
    // The second cell has Orientation -1, so the outward check covers just the faces of the first.
    Tetra_Topology_Expect_Consistent();
    int marked = 0;
    for (int e = 1; e <= Topology.E2.nEdge; ++e) {
        if (Topology.E2.Type(e) != 9001) continue;
        ++marked;
        EXPECT_EQ(Topology.E2.Edge(2 * e - 1), 1);
        EXPECT_EQ(Topology.E2.Edge(2 * e), 2);
        // Four boundary faces meet at this edge and two fit into E2.Face; the log has to hold one
        // line for each of the two left over.
        EXPECT_EQ(Count("T3.Edge -> E2.Face " + std::to_string(e) + " 9001"), 2);
        EXPECT_LT(Topology.E2.Face(2 * e - 1), Topology.E2.Face(2 * e));
    }
    EXPECT_EQ(marked, 1);
}

// The fault: a face of three cells, which an imported file can carry, stopped the program. The
// build now reports it.
TEST_F(Tetra_Topology, FaceOfThreeCellsIsReported) {
    Load({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, -1}, {1, 1, 1}},
         {{1, 2, 3, 4}, {1, 3, 2, 5}, {1, 2, 3, 6}});
    EXPECT_EQ(Build(), 0);
    EXPECT_EQ(Count("T4.Face -> T3.Poly"), 1);
    // A refused build leaves no partial result: the counts are 0 and the lists unallocated.
    EXPECT_EQ(Topology.T3.nFace, 0);
    EXPECT_EQ(Topology.E2.nEdge, 0);
    EXPECT_FALSE(Topology.T3.Face.Allocated());
    EXPECT_EQ(Topology.T4.Poly(12), 6); // the input stays
    EXPECT_EQ(Topology.V3.XYZ(18), 1.0);
    // The same cells without the third build.
    Topology.T4.Type(3) = -1;
    // Without cell 3 the face (1, 2, 3) has two cells, and the build can run again on the input
    // the failed one kept.
    EXPECT_EQ(Build(), 1);
    Tetra_Topology_Expect_Consistent();
}

TEST_F(Tetra_Topology, UnusableInputIsRefusedUnchanged) {
    Load(UNIT_TET, {{1, 2, 3, 4}, {1, 2, 3, 9}});
    // Entry 5 is the first face slot of cell 2; the marker shows that the refusal came without
    // writing there.
    Topology.T4.Face(5) = 55;
    EXPECT_EQ(Build(), 0);
    EXPECT_EQ(Topology.T4.Face(5), 55);
    EXPECT_FALSE(Topology.T3.Face.Allocated());
    // An excluded cell may hold anything.
    Topology.T4.Type(2) = -5;
    EXPECT_EQ(Build(), 1);

    // Vertex numbers start at 1, so 0 is out of range just as 9 is with four vertices.
    Load(UNIT_TET, {{1, 2, 3, 0}});
    EXPECT_EQ(Build(), 0);
    Load(UNIT_TET, {{1, 2, 3, 4}});
    Topology.T4.nPoly = 2; // more cells than the lists hold
    EXPECT_EQ(Build(), 0);
    Topology.T4.nPoly = -1;
    EXPECT_EQ(Build(), 0);
}

TEST_F(Tetra_Topology, RecordListsFollowTheirStrides) {
    Topology.Values.nVal = 2;
    Topology.V3.nXYZ = 3;
    Topology.E2.nEdge = 4;
    Topology.T3.nFace = 5;
    Topology.T4.nPoly = 6;
    // Sizes every group from the counts set above, so they have to be set first.
    Topology_Resize(Topology);
    const int n[] = {Topology.Values.Val[6].Count(), Topology.Values.Vec.Count(), Topology.V3.XYZ.Count(),
                     Topology.V3.Type.Count(),       Topology.E2.Edge.Count(),    Topology.E2.Face.Count(),
                     Topology.E2.Poly.Count(),       Topology.T3.Face.Count(),    Topology.T3.Edge.Count(),
                     Topology.T3.Poly.Count(),       Topology.T3.Type.Count(),    Topology.T4.Poly.Count(),
                     Topology.T4.Face.Count(),       Topology.T4.Edge.Count(),    Topology.T4.Type.Count()};
    // Each value is count times stride, in the order of n: Vec is 3 * 2 = 6, T3.Poly 2 * 5 = 10
    // and T4.Edge 6 * 6 = 36.
    const int expect[] = {2, 6, 9, 3, 8, 8, 4, 15, 15, 10, 5, 24, 24, 36, 6};
    for (std::size_t i = 0; i < std::size(n); ++i) EXPECT_EQ(n[i], expect[i]) << i;
    Topology_Free_T3(Topology.T3);
    EXPECT_EQ(Topology.T3.nFace, 0);
    EXPECT_FALSE(Topology.T3.Poly.Allocated());
    Topology_Free(Topology);
    // T3.nFace is not in the sum, as its group was freed and checked above.
    EXPECT_EQ(Topology.Values.nVal + Topology.V3.nXYZ + Topology.E2.nEdge + Topology.T4.nPoly, 0);
    EXPECT_FALSE(Topology.Values.Val[0].Allocated());
    EXPECT_FALSE(Topology.T4.Edge.Allocated());
}

TEST(Topology_Records, TessGroupsFollowTheirStrides) {
    Tess_Mesh mesh;
    Tess_Resize_V2(mesh.V2, 4);
    Tess_Resize_E2(mesh.E2, 5);
    Tess_Resize_T3(mesh.T3, 2);
    EXPECT_EQ(mesh.V2.XY.Count(), 8);
    EXPECT_EQ(mesh.V2.Face.Count(), 4);
    EXPECT_EQ(mesh.E2.Face.Count(), 10);
    EXPECT_EQ(mesh.E2.Type.Count(), 5);
    EXPECT_EQ(mesh.T3.Edge.Count(), 6);
    EXPECT_EQ(mesh.T3.Angle.Count(), 6);
    EXPECT_EQ(mesh.T3.Quality.Count(), 2);
    // Resizing a single group takes the size as an argument and leaves the count alone, whereas
    // Tess_Resize below reads the counts.
    EXPECT_EQ(mesh.V2.nXYZ, 0);
    mesh.E2.nEdge = 5;
    Tess_Free_E2(mesh.E2);
    EXPECT_EQ(mesh.E2.nEdge, 0);
    EXPECT_FALSE(mesh.E2.Face.Allocated());
    mesh.V2.nXYZ = 3;
    mesh.T3.nFace = 1;
    Tess_Resize(mesh);
    // XY goes from 8 entries down to 2 * 3 = 6, so a resize also shrinks a list.
    EXPECT_EQ(mesh.V2.XY.Count(), 6);
    EXPECT_EQ(mesh.T3.Face.Count(), 3);
    Tess_Free(mesh);
    EXPECT_EQ(mesh.V2.nXYZ + mesh.T3.nFace, 0);
    EXPECT_FALSE(mesh.V2.XY.Allocated());
}

TEST(Topology_Records, AuxRecordAndFileNamesClear) {
    Aux_Record aux;
    // Fields of each sort get a value first, so that the clearing can be seen.
    Array_Resize_I4(aux.List[9], 3);
    Array_Resize_R8(aux.Real_List, 2);
    aux.Count[5] = 4;
    aux.Real = 1.5;
    aux.Value[1] = 2;
    Aux_Record_Free(aux);
    EXPECT_FALSE(aux.List[9].Allocated());
    EXPECT_FALSE(aux.Real_List.Allocated());
    EXPECT_EQ(aux.Count[5], 0);
    EXPECT_EQ(aux.Real, 0);
    EXPECT_EQ(aux.Value[1], 0);

    T3D_File_Set files;
    files.Entry[1].Text[1].Set("part_2d3d.q3dsrf");
    files.Entry[1].Flag = 1;
    files.Entry[4].Text[2].Set("/tmp/run");
    T3D_Clear_File_Names(files);
    for (const T3D_File_Entry& entry : files.Entry) {
        EXPECT_EQ(entry.Flag, 0);
        // The whole buffer has to be zero, not just its first character, so no tail of an old name
        // remains.
        for (const auto& text : entry.Text)
            EXPECT_TRUE(std::all_of(std::begin(text.C), std::end(text.C), [](char c) { return c == 0; }));
    }
}

} // namespace
