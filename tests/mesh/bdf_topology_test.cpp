/*
 * Tests the step that turns cards into a surface mesh with vertices, triangles, edges, normals,
 * volume and coordinate range, and the step that classifies its edges. Most tests put GRID and
 * element cards into the global record BDF, run BDF_Topology, which takes no arguments, and read
 * the derived groups from the same record. The outline test builds those groups by hand and calls
 * BDF_Outline alone. Because the record is shared, it has to be cleared between cases. Expected
 * figures come from shapes whose counts and volumes can be worked out on paper.
 */
#include "mesh/bdf_topology.h"

#include "base/triangle_measure.h"
#include "mesh/bdf_record.h"
#include "platform/log.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace {

using Bdf_Topology_Point = std::array<double, 3>;

// Returns the 1-based position of the new card, which is independent of id. Elements refer to id,
// not to this position.
int Bdf_Topology_Add_Grid(BDF_Record& b, int id, const Bdf_Topology_Point& p) {
    const int n = ++b.GRID.nGRID;
    BDF_Resize_GRID(b.GRID, n);
    b.GRID.ID(n) = id;
    b.GRID.X1(n) = p[0], b.GRID.X2(n) = p[1], b.GRID.X3(n) = p[2];
    return n;
}

void Bdf_Topology_Add_Tria(BDF_Record& b, int g1, int g2, int g3) {
    const int n = ++b.CTRIA3.nCTRIA3;
    BDF_Resize_CTRIA3(b.CTRIA3, n);
    b.CTRIA3.EID(n) = n;
    b.CTRIA3.G1(n) = g1, b.CTRIA3.G2(n) = g2, b.CTRIA3.G3(n) = g3;
}

// Sets just the four main corners. The mid-side corners keep the 0 that the resize gives them,
// which stands for a tetrahedron without mid-side nodes.
void Add_Tetra(BDF_Record& b, std::array<int, 4> g) {
    const int n = ++b.CTETRA.nCTETRA;
    BDF_Resize_CTETRA(b.CTETRA, n);
    b.CTETRA.EID(n) = n;
    b.CTETRA.G1(n) = g[0], b.CTETRA.G2(n) = g[1], b.CTETRA.G3(n) = g[2], b.CTETRA.G4(n) = g[3];
}

// Triple product of the three edges leaving a, which is six times the signed volume. For the
// origin and the unit points on x, y and z it gives 1, so a volume of 1/6. Exchanging two of the
// points flips the sign.
double Det(const Bdf_Topology_Point& a, const Bdf_Topology_Point& b, const Bdf_Topology_Point& c,
           const Bdf_Topology_Point& d) {
    const double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const double v[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
    const double w[3] = {d[0] - a[0], d[1] - a[1], d[2] - a[2]};
    return u[0] * (v[1] * w[2] - v[2] * w[1]) - u[1] * (v[0] * w[2] - v[2] * w[0]) +
           u[2] * (v[0] * w[1] - v[1] * w[0]);
}

// A cube of n x n x n unit cells, each split into six tetrahedra of positive volume along its main
// diagonal. GRID identifiers are 7 k + 3 (not dense, not from 1).
void Add_Tetra_Cube(BDF_Record& b, int n) {
    // Numbers the grid with i running fastest. For n = 2 the origin gets 3, (1,0,0) gets 10,
    // (0,1,0) gets 24 and the far corner gets 185. The tests use some of these numbers directly,
    // so a change here affects them.
    auto id = [n](int i, int j, int k) { return 7 * (i + (n + 1) * (j + (n + 1) * k)) + 3; };
    std::map<int, Bdf_Topology_Point> at;
    for (int k = 0; k <= n; ++k)
        for (int j = 0; j <= n; ++j)
            for (int i = 0; i <= n; ++i) {
                Bdf_Topology_Point p{double(i), double(j), double(k)};
                Bdf_Topology_Add_Grid(b, id(i, j, k), p);
                at[id(i, j, k)] = p;
            }
    // Each row is an order in which to step along the three axes from a cell's low corner to its
    // high corner. The six orders give six paths, and the four points of a path are one
    // tetrahedron. All six share the main diagonal, and neighbouring cells split their common face
    // the same way, so the pieces fit together.
    const int perms[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    for (int k = 0; k < n; ++k)
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i)
                for (const auto& perm : perms) {
                    int c[3] = {i, j, k};
                    std::array<int, 4> g;
                    g[0] = id(c[0], c[1], c[2]);
                    // With the order {1, 0, 2} the path from (0,0,0) runs through (0,1,0) and
                    // (1,1,0) to (1,1,1).
                    for (int s = 0; s < 3; ++s) {
                        ++c[perm[s]];
                        g[s + 1] = id(c[0], c[1], c[2]);
                    }
                    // Three of the six orders are odd permutations and give a negative
                    // determinant. Exchanging the two middle corners makes the volume positive
                    // without changing the shape.
                    if (Det(at[g[0]], at[g[1]], at[g[2]], at[g[3]]) < 0) std::swap(g[1], g[2]);
                    Add_Tetra(b, g);
                }
}

// Points at the first of the three coordinates of vertex v, counted from 1. Vertex 4 starts at
// entry 3 * 4 - 2 = 10.
const double* Vertex(const BDF_Record& b, int v) { return b.V3.XYZ.At(3 * v - 2); }

// Every triangle in use faces away from the point `inside` (the surfaces here are star-shaped about
// it) and its stored normal agrees with its corner order.
void Expect_Outward(const BDF_Record& b, const Bdf_Topology_Point& inside) {
    for (int t = 1; t <= b.T3.nFace; ++t) {
        // A fatal check here leaves only this helper, so the calling test carries on with its
        // other expectations.
        ASSERT_GT(b.T3.Type(t), 0) << t;
        const double *p = Vertex(b, b.T3.Face(3 * t - 2)), *q = Vertex(b, b.T3.Face(3 * t - 1)),
                     *r = Vertex(b, b.T3.Face(3 * t));
        double n[3];
        Tri_Unit_Normal(p, q, r, n);
        // Vector from the inner point to the triangle's centroid. On a star-shaped surface an
        // outward normal makes a positive dot product with it, so one sign test per triangle is
        // enough.
        const double c[3] = {(p[0] + q[0] + r[0]) / 3 - inside[0], (p[1] + q[1] + r[1]) / 3 - inside[1],
                             (p[2] + q[2] + r[2]) / 3 - inside[2]};
        EXPECT_GT(n[0] * c[0] + n[1] * c[1] + n[2] * c[2], 0) << "triangle " << t;
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(b.T3.Norm(3 * t - 2 + i), n[i], 1e-12) << t;
    }
}

// Range holds a minimum and a maximum for each axis in turn, so a cube from 0 to 2 gives 0, 2, 0,
// 2, 0, 2.
void Expect_Range(const BDF_Record& b, const std::array<double, 6>& r) {
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(b.Range[i], r[static_cast<std::size_t>(i)]) << i;
}

// Clears the shared record before and after each test, so nothing passes from one test to the
// next. The log capture points at a member of the fixture and must be ended in TearDown, before
// that member is destroyed.
class Bdf_Topology_Test : public ::testing::Test {
protected:
    void SetUp() override {
        BDF_Clear(BDF);
        Log_Capture(&log_);
    }
    void TearDown() override {
        Log_Capture(nullptr);
        BDF_Clear(BDF);
    }
    Scoped_Hook_Recorder hooks_;
    std::vector<std::string> log_;
};

TEST_F(Bdf_Topology_Test, OneTetrahedronBecomesAClosedOutwardSurface) {
    BDF_Record& b = BDF;
    // The cards are not in identifier order and the identifiers have gaps, so a corner taken as a
    // position instead of being looked up would pick the wrong point or none.
    Bdf_Topology_Add_Grid(b, 40, {0, 0, 1});
    Bdf_Topology_Add_Grid(b, 10, {0, 0, 0});
    Bdf_Topology_Add_Grid(b, 500, {5, 5, 5}); // used by nothing: dropped, outside the range
    Bdf_Topology_Add_Grid(b, 20, {1, 0, 0});
    Bdf_Topology_Add_Grid(b, 30, {0, 1, 0});
    Add_Tetra(b, {10, 20, 30, 40});
    BDF_Topology();

    // Five GRID cards leave four vertices, because 500 belongs to no element. A closed surface of
    // 4 triangles has 4 * 3 / 2 = 6 edges.
    EXPECT_EQ(b.V3.nXYZ, 4);
    EXPECT_EQ(b.T4.nPoly, 1);
    EXPECT_EQ(b.T3.nFace, 4);
    EXPECT_EQ(b.E2.nEdge, 6);
    for (int v = 1; v <= b.V3.nXYZ; ++v) EXPECT_EQ(b.V3.Type(v), 1) << v;
    EXPECT_EQ(b.nOpen, 0);
    EXPECT_EQ(b.nMulti, 0);
    EXPECT_EQ(b.nNull, 0);
    Expect_Outward(b, {0.25, 0.25, 0.25});
    EXPECT_NEAR(b.Volume, 1.0 / 6.0, 1e-15);
    Expect_Range(b, {0, 1, 0, 1, 0, 1});
    EXPECT_NE(std::find(log_.begin(), log_.end(), "BDF.T4.nPoly-BDF_CTETRA 1"), log_.end());
    EXPECT_EQ(hooks_.Progress_Calls.back().Code, PROGRESS_CLOSE);
}

TEST_F(Bdf_Topology_Test, AnIdentifierMapLeftFromEarlierCardsIsRebuilt) {
    BDF_Record& b = BDF;
    Bdf_Topology_Add_Grid(b, 1, {0, 0, 0});
    Bdf_Topology_Add_Grid(b, 2, {1, 0, 0});
    Bdf_Topology_Add_Grid(b, 3, {0, 1, 0});
    Bdf_Topology_Add_Grid(b, 4, {0, 0, 1});
    std::vector<BDF_Bad_Reference> bad;
    BDF_Index_GRID(b, bad); // maps 1 .. 4
    // The map still knows this card as 4 and has no entry for 99. If BDF_Topology trusted it, the
    // tetrahedron would lose its fourth corner and no surface would result.
    b.GRID.ID(4) = 99;      // the cards change afterwards
    Add_Tetra(b, {1, 2, 3, 99});
    BDF_Topology();
    EXPECT_EQ(b.T3.nFace, 4);
    EXPECT_NEAR(b.Volume, 1.0 / 6.0, 1e-15);
}

TEST_F(Bdf_Topology_Test, TetrahedralCubeGivesItsBoundaryWithVolumeAndOutline) {
    BDF_Record& b = BDF;
    Add_Tetra_Cube(b, 2);
    Bdf_Topology_Add_Grid(b, 1, {-9, -9, -9}); // used by nothing
    // Grid identifiers of the cube leave a remainder of 3 when divided by 7, so 1 is free for the
    // extra point. The triangle below uses three identifiers that do exist, so it is left out
    // because tetrahedra are present and not for a bad corner.
    Bdf_Topology_Add_Tria(b, 3, 10, 24);       // triangles give way to the tetrahedra's boundary
    BDF_Topology();

    // Two cells per side make 8 cells of 6 tetrahedra, and 3 * 3 * 3 = 27 grid points. Each of the
    // six cube faces shows 4 squares of 2 triangles, 48 in all.
    EXPECT_EQ(b.T4.nPoly, 48);
    EXPECT_EQ(b.V3.nXYZ, 27);
    EXPECT_EQ(b.T3.nFace, 6 * 4 * 2);
    // On a closed surface each edge belongs to two triangles, so twice the edges equals three
    // times the triangles: 2 * 72 = 3 * 48.
    EXPECT_EQ(2 * b.E2.nEdge, 3 * b.T3.nFace); // closed
    // Triangle and edge lists sized by the boundary kept, not by four faces per tetrahedron.
    EXPECT_EQ(b.T3.Type.Count(), b.T3.nFace);
    EXPECT_EQ(b.T3.Face.Count(), 3 * b.T3.nFace);
    EXPECT_LE(b.E2.Type.Count(), 3 * b.T3.nFace);
    EXPECT_EQ(b.nOpen, 0);
    EXPECT_EQ(b.nMulti, 0);
    Expect_Outward(b, {1, 1, 1});
    EXPECT_NEAR(b.Volume, 8.0, 1e-12);
    Expect_Range(b, {0, 2, 0, 2, 0, 2});
    // Only the centre lies on no boundary triangle.
    int inner = 0;
    for (int v = 1; v <= b.V3.nXYZ; ++v) {
        if (b.V3.Type(v) == 0) {
            ++inner;
            EXPECT_EQ((Bdf_Topology_Point{Vertex(b, v)[0], Vertex(b, v)[1], Vertex(b, v)[2]}),
                      (Bdf_Topology_Point{1, 1, 1}));
        }
    }
    EXPECT_EQ(inner, 1);
    // The cube's twelve edges (two segments each) are the outline; the flat faces are not.
    int outline = 0;
    for (int e = 1; e <= b.E2.nEdge; ++e) {
        const double *p = Vertex(b, b.E2.Edge(2 * e - 1)), *q = Vertex(b, b.E2.Edge(2 * e));
        int on_faces = 0;
        // Counts the axes on which both ends share the coordinate 0 or 2, that is, the cube faces
        // that contain the segment. From (0,0,0) to (1,0,0) it finds y and z, so 2 and a cube
        // edge. The diagonal to (1,1,0) finds only z, so 1 and a segment inside a flat face.
        for (int c = 0; c < 3; ++c) on_faces += (p[c] == q[c] && (p[c] == 0 || p[c] == 2)) ? 1 : 0;
        const bool cube_edge = on_faces == 2;
        EXPECT_EQ(b.E2.Type(e), cube_edge ? 2 : 1) << e;
        // Angl is the angle between the normals of the two triangles at the edge: a right angle
        // along a cube edge and 0 within a flat face.
        EXPECT_NEAR(b.E2.Angl(e), cube_edge ? M_PI / 2 : 0.0, 1e-12) << e;
        outline += b.E2.Type(e) == 2;
    }
    EXPECT_EQ(outline, 24);
}

TEST_F(Bdf_Topology_Test, TrianglesGiveASignedVolumeAndIncompleteOnesAreDropped) {
    // The second round lists the same triangles with reversed corners. The volume must change
    // sign, which shows that triangles keep the direction given on their cards.
    for (int direction : {1, -1}) {
        SCOPED_TRACE(direction);
        BDF_Clear(BDF);
        BDF_Record& b = BDF;
        // An octahedron with corners on the axes.
        Bdf_Topology_Add_Grid(b, 1, {1, 0, 0});
        Bdf_Topology_Add_Grid(b, 2, {-1, 0, 0});
        Bdf_Topology_Add_Grid(b, 3, {0, 1, 0});
        Bdf_Topology_Add_Grid(b, 4, {0, -1, 0});
        Bdf_Topology_Add_Grid(b, 5, {0, 0, 1});
        Bdf_Topology_Add_Grid(b, 6, {0, 0, -1});
        const int faces[8][3] = {{1, 3, 5}, {3, 2, 5}, {2, 4, 5}, {4, 1, 5},
                                 {3, 1, 6}, {2, 3, 6}, {4, 2, 6}, {1, 4, 6}};
        for (const auto& f : faces) {
            if (direction > 0) {
                Bdf_Topology_Add_Tria(b, f[0], f[1], f[2]);
            } else {
                Bdf_Topology_Add_Tria(b, f[2], f[1], f[0]);
            }
        }
        // This card and the next would each add a triangle and open edges if they were kept. The
        // counts of 8 triangles, 12 edges and 0 open edges show that both are dropped.
        Bdf_Topology_Add_Tria(b, 1, 2, 0);  // a blank corner
        Bdf_Topology_Add_Tria(b, 1, 2, 77); // a corner that names no GRID
        BDF_Topology();
        EXPECT_EQ(b.T3.nFace, 8);
        EXPECT_EQ(b.E2.nEdge, 12);
        EXPECT_EQ(b.nOpen, 0);
        // Each of the eight faces forms a tetrahedron of volume 1/6 with the centre, together 8/6
        // = 4/3.
        EXPECT_NEAR(b.Volume, direction * 4.0 / 3.0, 1e-14);
        Expect_Range(b, {-1, 1, -1, 1, -1, 1});
    }
}

TEST_F(Bdf_Topology_Test, GridsAloneAndEmptyRecords) {
    BDF_Record& b = BDF;
    // No grids and no triangles: nothing changes.
    b.Volume = 5;
    b.Range[1] = 3;
    BDF_Topology();
    EXPECT_EQ(b.Volume, 5);
    EXPECT_EQ(b.Range[1], 3);
    EXPECT_TRUE(log_.empty());

    // Grids alone: no surface, no vertex in use, so a zero range.
    Bdf_Topology_Add_Grid(b, 1, {1, 2, 3});
    Bdf_Topology_Add_Grid(b, 2, {4, 5, 6});
    BDF_Topology();
    EXPECT_EQ(b.T3.nFace, 0);
    EXPECT_EQ(b.E2.nEdge, 0);
    // The 5 set earlier is gone, so this run did get past the early return and wrote its results.
    EXPECT_EQ(b.Volume, 0);
    Expect_Range(b, {0, 0, 0, 0, 0, 0});
}

// A surface with its edges built directly: edge k joins the two vertices of the k-th distinct side,
// in the order the triangles meet them.
void Build_Surface(BDF_Record& b, const std::vector<Bdf_Topology_Point>& points,
                   const std::vector<std::array<int, 3>>& tris) {
    // Fills the derived groups without BDF_Topology, so that BDF_Outline can be tested on its own.
    // The record must be cleared beforehand: the edge step below takes a 0 in E2.Face as a free
    // place.
    const int nv = static_cast<int>(points.size()), nt = static_cast<int>(tris.size());
    b.V3.nXYZ = nv;
    BDF_Resize_V3(b.V3, nv);
    for (int v = 1; v <= nv; ++v) {
        for (int c = 0; c < 3; ++c) b.V3.XYZ(3 * v - 2 + c) = points[static_cast<std::size_t>(v - 1)][c];
        b.V3.Type(v) = 1;
    }
    b.T3.nFace = nt;
    BDF_Resize_T3(b.T3, nt);
    // Three edges per triangle is the upper limit, reached when no side is shared. The true number
    // is known only at the end, when nEdge is set, so the lists may be longer than the count.
    BDF_Resize_E2(b.E2, 3 * nt);
    std::map<std::pair<int, int>, int> edges;
    for (int t = 1; t <= nt; ++t) {
        const auto& f = tris[static_cast<std::size_t>(t - 1)];
        for (int j = 0; j < 3; ++j) b.T3.Face(3 * t - 2 + j) = f[j];
        Tri_Unit_Normal(Vertex(b, f[0]), Vertex(b, f[1]), Vertex(b, f[2]), b.T3.Norm.At(3 * t - 2));
        b.T3.Type(t) = 1;
        for (int j = 0; j < 3; ++j) {
            // Ordering the two ends gives a side the same key from whichever triangle it is met. A
            // new key takes the next number, counted from 1, and a known key keeps its own.
            auto key = std::minmax(f[j], f[(j + 1) % 3]);
            auto [it, fresh] = edges.emplace(key, static_cast<int>(edges.size()) + 1);
            const int e = it->second;
            if (fresh) {
                b.E2.Edge(2 * e - 1) = key.first;
                b.E2.Edge(2 * e) = key.second;
                b.E2.Type(e) = 1;
            }
            // The first triangle at an edge goes to entry 2 * e - 1 and the second to 2 * e. A
            // third would replace the second, so the test surfaces have at most two triangles at
            // an edge.
            b.E2.Face(2 * e - (b.E2.Face(2 * e - 1) == 0 ? 1 : 0)) = t;
            b.T3.Edge(3 * t - 2 + j) = e;
        }
    }
    b.E2.nEdge = static_cast<int>(edges.size());
}

TEST_F(Bdf_Topology_Test, OutlineMarksFoldsOpenEdgesAndTrianglesWithoutNormal) {
    {
        SCOPED_TRACE("flat sheet");
        BDF_Record& b = BDF;
        // The first triangle numbers its sides 1-2, 2-3 and 1-3 as edges 1 to 3. The second meets
        // 1-3 again and adds 3-4 and 1-4 as edges 4 and 5. Edge 3 is therefore the shared
        // diagonal, and the other four are open, with type 9003.
        Build_Surface(b, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{1, 2, 3}, {1, 3, 4}});
        BDF_Outline(b);
        ASSERT_EQ(b.E2.nEdge, 5);
        EXPECT_EQ((std::vector<int>{b.E2.Type(1), b.E2.Type(2), b.E2.Type(3), b.E2.Type(4), b.E2.Type(5)}),
                  (std::vector<int>{9003, 9003, 1, 9003, 9003}));
        EXPECT_EQ(b.E2.Angl(3), 0.0);
        EXPECT_EQ(b.nOpen, 4);
        EXPECT_EQ(std::count(log_.begin(), log_.end(), "BDF_Outline ** Warning ** - Open Surface 4"), 1);
    }
    {
        SCOPED_TRACE("right-angled fold");
        BDF_Clear(BDF);
        BDF_Record& b = BDF;
        // The two triangles lie in the planes z = 0 and x = 0 and meet along the y axis. Their
        // normals point along z and x, so edge 3 gets a right angle and type 2.
        Build_Surface(b, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{1, 2, 3}, {1, 3, 4}});
        BDF_Outline(b);
        EXPECT_EQ(b.E2.Type(3), 2);
        EXPECT_NEAR(b.E2.Angl(3), M_PI / 2, 1e-15);
    }
    for (const auto& [bend, type] : {std::pair{10.0, 2}, std::pair{5.0, 1}}) {
        // A triangle beside one of a tenth its area: a bend above 6 degrees is an outline edge, far
        // below the feature angle that the open boundary sets.
        SCOPED_TRACE(bend);
        BDF_Clear(BDF);
        BDF_Record& b = BDF;
        const double a = bend * M_PI / 180;
        // Point 4 is tilted out of the plane by the angle a about the line from point 1 to point
        // 2, so the two normals differ by exactly a. The triangle areas are 0.5 and 0.05. The
        // shared side is the first one met and so becomes edge 1.
        Build_Surface(b, {{0, 0, 0}, {1, 0, 0}, {0.5, -1, 0}, {0.5, 0.1 * std::cos(a), 0.1 * std::sin(a)}},
                      {{1, 2, 3}, {2, 1, 4}});
        BDF_Outline(b);
        ASSERT_EQ(b.E2.Edge(1), 1);
        ASSERT_EQ(b.E2.Edge(2), 2);
        EXPECT_NEAR(b.E2.Angl(1), a, 1e-12);
        EXPECT_EQ(b.E2.Type(1), type);
        EXPECT_EQ(b.nOpen, 4);
    }
    {
        SCOPED_TRACE("triangle without a normal");
        BDF_Clear(BDF);
        BDF_Record& b = BDF;
        // Points 1, 3 and 4 lie on one line, so the second triangle has no area. Its sides, edges
        // 3 to 5, get 9002 and are not counted as open. Only 1-2 and 2-3 remain for nOpen.
        Build_Surface(b, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 2, 0}}, {{1, 2, 3}, {1, 3, 4}});
        BDF_Outline(b);
        EXPECT_EQ(b.nNull, 1);
        EXPECT_EQ(b.nOpen, 2);
        EXPECT_EQ((std::vector<int>{b.E2.Type(3), b.E2.Type(4), b.E2.Type(5)}),
                  (std::vector<int>{9002, 9002, 9002}));
        // Marks above 9000 stay when the step runs again, and nothing is counted twice.
        BDF_Outline(b);
        EXPECT_EQ(b.nNull, 1);
        EXPECT_EQ(b.nOpen, 2);
    }
}

} // namespace
