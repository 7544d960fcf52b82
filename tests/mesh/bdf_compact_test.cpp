/*
 * Builds small meshes, runs BDF_Compact on them in place and checks the surface, numbering, log
 * and progress calls it leaves. Bdf_Compact_Mesh turns plain point, triangle and tetrahedron lists
 * into a record, and the small accessors read the compacted record back by item and corner.
 * Expect_Surface works out the edges again from the triangles alone and compares them with the
 * stored edge and link lists. The lists in the record are flat and count from 1, while the test's
 * own vectors count from 0.
 */
#include "mesh/bdf_compact.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "mesh/stl_compact.h"
#include "platform/fatal.h"
#include "platform/log.h"
#include "platform/recorder.h"

namespace {

// The key of an edge regardless of direction: (4, 2) and (2, 4) both give (2, 4).
std::pair<int, int> Ordered(int a, int b) { return {std::min(a, b), std::max(a, b)}; }

using Bdf_Compact_Point = std::array<double, 3>;
using Tri = std::array<int, 3>;
using Tet = std::array<int, 4>;

// The record as the topology step leaves it: live vertices, triangles marked 1 and live tetrahedra;
// room for the tetrahedra's faces and edges is the compaction's to make.
BDF_Record Bdf_Compact_Mesh(const std::vector<Bdf_Compact_Point>& pts, const std::vector<Tri>& tris,
                            const std::vector<Tet>& tets) {
    BDF_Record r;
    const int nv = static_cast<int>(pts.size()), nt = static_cast<int>(tris.size()),
              np = static_cast<int>(tets.size());
    r.V3.nXYZ = nv;
    BDF_Resize_V3(r.V3, nv);
    // Vertex v takes entries 3v - 2 to 3v, so vertex 2 is at 4, 5 and 6; pts counts from 0, hence
    // v - 1.
    for (int v = 1; v <= nv; ++v)
        for (int q = 0; q < 3; ++q) r.V3.XYZ(3 * v - 2 + q) = pts[v - 1][q];
    r.T3.nFace = nt;
    // Keeps room for one triangle even when there are none, whereas the tetrahedron lists below
    // are left unsized for an empty input.
    BDF_Resize_T3(r.T3, std::max(nt, 1));
    for (int j = 1; j <= nt; ++j) {
        for (int q = 0; q < 3; ++q) r.T3.Face(3 * j - 2 + q) = tris[j - 1][q];
        r.T3.Type(j) = 1;
    }
    r.T4.nPoly = np;
    if (np > 0) BDF_Resize_T4(r.T4, np);
    for (int j = 1; j <= np; ++j)
        for (int q = 0; q < 4; ++q) r.T4.Poly(4 * j - 3 + q) = tets[j - 1][q];
    // Three edges for each triangle is the most there can be, reached when no two triangles share
    // an edge.
    BDF_Resize_E2(r.E2, std::max(3 * nt, 1));
    return r;
}

// Taken in the order 1, 2, 3, 4 the corners give a positive volume.
const std::vector<Bdf_Compact_Point> UNIT_TETRA{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

// t and k count from 1: corner 1 of triangle 2 is entry 4.
int Corner(const BDF_Record& r, int t, int k) { return r.T3.Face(3 * (t - 1) + k); }
int End(const BDF_Record& r, int e, int i) { return r.E2.Edge(2 * (e - 1) + i); }
// Gives the triangle on side i of edge e, or 0 where the edge has no second triangle.
int Side(const BDF_Record& r, int e, int i) { return r.E2.Face(2 * (e - 1) + i); }

std::vector<Tri> Triangles(const BDF_Record& r) {
    std::vector<Tri> t;
    for (int j = 1; j <= r.T3.nFace; ++j) t.push_back({Corner(r, j, 1), Corner(r, j, 2), Corner(r, j, 3)});
    return t;
}

// Tells whether triangle t passes from a straight to b in its corner order. k % 3 + 1 leads from
// corner 3 back to corner 1, so (1, 3, 2) also runs from 2 to 1.
bool Runs(const BDF_Record& r, int t, int a, int b) {
    for (int k = 1; k <= 3; ++k)
        if (Corner(r, t, k) == a && Corner(r, t, k % 3 + 1) == b) return true;
    return false;
}

// Edge and link invariants of the compacted surface, and for a closed surface each edge run in
// opposite directions by its two triangles and every normal pointing away from the point inside.
void Expect_Surface(const BDF_Record& r, bool closed, const Bdf_Compact_Point& inside) {
    // Collects the triangles on each pair of corners without using E2, so the stored edges are
    // checked against an independent count.
    std::map<std::pair<int, int>, std::vector<int>> holders;
    for (int t = 1; t <= r.T3.nFace; ++t) {
        SCOPED_TRACE("triangle " + std::to_string(t));
        EXPECT_EQ(r.T3.Type(t), 1);
        for (int k = 1; k <= 3; ++k) {
            const int a = Corner(r, t, k), b = Corner(r, t, k % 3 + 1), e = r.T3.Edge(3 * (t - 1) + k);
            // The number is checked before it is used as an index. A failing ASSERT leaves only
            // this helper, and the calling test goes on.
            ASSERT_GE(e, 1);
            ASSERT_LE(e, r.E2.nEdge);
            EXPECT_EQ(std::make_pair(End(r, e, 1), End(r, e, 2)), Ordered(a, b));
            holders[Ordered(a, b)].push_back(t);
            EXPECT_EQ(r.V3.Type(a), 1);
        }
        if (!closed) continue;
        double centre[3] = {0, 0, 0}, dot = 0;
        for (int k = 1; k <= 3; ++k)
            for (int q = 0; q < 3; ++q) centre[q] += r.V3.XYZ(3 * Corner(r, t, k) - 3 + q + 1) / 3;
        // Positive when the normal points the same way as the line from the inner point to the
        // triangle's centre. This decides the side only if the inner point lies behind the plane
        // of each face, so callers pass a point well inside the solid.
        for (int q = 0; q < 3; ++q) dot += r.T3.Norm(3 * t - 2 + q) * (centre[q] - inside[q]);
        EXPECT_GT(dot, 0.0);
    }
    // Together with the strictly rising order checked below, equal counts mean that no edge is
    // missing or stored twice.
    EXPECT_EQ(static_cast<int>(holders.size()), r.E2.nEdge);
    for (int e = 1; e <= r.E2.nEdge; ++e) {
        SCOPED_TRACE("edge " + std::to_string(e));
        const std::pair<int, int> ends{End(r, e, 1), End(r, e, 2)};
        if (e > 1) {
            EXPECT_LT(std::make_pair(End(r, e - 1, 1), End(r, e - 1, 2)), ends);
        }
        // An edge that no triangle has gets an empty list here, which the next check reports
        // before h[0] is read.
        const std::vector<int>& h = holders[ends];
        ASSERT_FALSE(h.empty());
        // Triangles were added in rising number, so the first link must be the lowest one; a
        // border edge has 0 as its second.
        EXPECT_EQ(Side(r, e, 1), h[0]);
        EXPECT_EQ(Side(r, e, 2), h.size() > 1 ? h[1] : 0);
        EXPECT_EQ(r.E2.Type(e), h.size() > 2 ? STL_EDGE_NONMANIFOLD : 1);
        if (closed) {
            ASSERT_EQ(h.size(), 2u);
            // Exactly one of the two triangles may run the edge from its lower to its higher end;
            // if both did, or neither, one of them would be turned over.
            EXPECT_NE(Runs(r, h[0], ends.first, ends.second), Runs(r, h[1], ends.first, ends.second));
        }
    }
}

TEST(BDFCompactTest, OneTetrahedronGivesItsFourOutwardFaces) {
    BDF_Record r = Bdf_Compact_Mesh(UNIT_TETRA, {}, {{1, 2, 3, 4}});
    Scoped_Hook_Recorder hooks;
    BDF_Compact(r);
    // The faces come in the order of their sorted corners, 123, 124, 134, 234, yet each keeps the
    // corner order that makes it face outward.
    EXPECT_EQ(Triangles(r), (std::vector<Tri>{{1, 3, 2}, {1, 2, 4}, {3, 1, 4}, {2, 3, 4}}));
    // Without their signs the four numbers name each of the four triangles once: 2, 4, 3, 1.
    EXPECT_EQ((std::vector<int>(r.T4.Face.begin(), r.T4.Face.begin() + 4)), (std::vector<int>{2, 4, -3, -1}));
    EXPECT_EQ(r.T4.nPoly, 1);
    EXPECT_EQ(r.T4.Type(1), 0);
    ASSERT_EQ(r.E2.nEdge, 6);
    const std::vector<std::pair<int, int>> edges{{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};
    for (int e = 1; e <= 6; ++e) EXPECT_EQ(std::make_pair(End(r, e, 1), End(r, e, 2)), edges[e - 1]);
    EXPECT_DOUBLE_EQ(r.T3.Norm(3), -1.0); // (1, 3, 2) lies in z = 0 and faces down
    Expect_Surface(r, true, {0.2, 0.2, 0.2});
    std::vector<int> codes;
    // The list is compared whole, so the order of the calls and the repeated 95 count as well.
    for (const Recorded_Progress& p : hooks.Progress_Calls) codes.push_back(p.Code);
    EXPECT_EQ(codes, (std::vector<int>{85, 95, 95, 100, -999}));
}

// The unit cube cut into six tetrahedra along its diagonal from (0,0,0) to (1,1,1), each of positive
// volume, with corner k at the bits of k - 1 (x 1, y 2, z 4).
std::vector<Tet> Cube_Tetrahedra(const std::vector<Bdf_Compact_Point>& p) {
    std::vector<Tet> tets;
    // Each row gives the first two axes to step along; the third follows because the path ends at
    // corner 8. Row {1, 2} visits corners 1, 2, 4, 8, and the six rows are the six orders of three
    // axes.
    const int axes[6][2] = {{1, 2}, {1, 4}, {2, 1}, {2, 4}, {4, 1}, {4, 2}};
    for (const auto& a : axes) {
        Tet t{1, 1 + a[0], 1 + a[0] + a[1], 8};
        auto sub = [&](int i, int j, int q) { return p[t[i] - 1][q] - p[t[j] - 1][q]; };
        const double u[3] = {sub(1, 0, 0), sub(1, 0, 1), sub(1, 0, 2)};
        const double v[3] = {sub(2, 0, 0), sub(2, 0, 1), sub(2, 0, 2)};
        const double w[3] = {sub(3, 0, 0), sub(3, 0, 1), sub(3, 0, 2)};
        // The triple product of the three edges from the first corner, six times the signed
        // volume; here it is 1 or -1.
        const double vol = u[0] * (v[1] * w[2] - v[2] * w[1]) - u[1] * (v[0] * w[2] - v[2] * w[0]) +
                           u[2] * (v[0] * w[1] - v[1] * w[0]);
        // Swapping two corners turns the sign. Row {2, 1} gives 1, 3, 4, 8 with -1 and becomes 1,
        // 4, 3, 8.
        if (vol < 0) std::swap(t[1], t[2]);
        tets.push_back(t);
    }
    return tets;
}

// The order matters to Cube_Tetrahedra, which computes corner numbers from the bits: k = 5 gives
// (1, 0, 1), which is corner 6.
std::vector<Bdf_Compact_Point> Cube_Points() {
    std::vector<Bdf_Compact_Point> p;
    for (int k = 0; k < 8; ++k) p.push_back({double(k & 1), double((k >> 1) & 1), double((k >> 2) & 1)});
    return p;
}

TEST(BDFCompactTest, TetrahedralMeshesKeepOnlyTheirOutwardBoundary) {
    struct Case {
        const char* name;
        std::vector<Bdf_Compact_Point> points;
        std::vector<Tri> tris;
        std::vector<Tet> tets;
        int vertices, edges, faces;
        Bdf_Compact_Point inside;
    };
    // The two tetrahedra share face 2, 3, 4, so 8 faces less the 2 copies of the shared one leave
    // 6.
    const std::vector<Bdf_Compact_Point> two{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}};
    std::vector<Bdf_Compact_Point> centred = UNIT_TETRA;
    centred.push_back({0.2, 0.2, 0.2});
    // The face counts follow from the shared faces: the cube has 6 * 4 = 24 with 6 shared pairs,
    // leaving 12, and the split tetrahedron has 16 with 6 shared pairs, leaving 4.
    const Case cases[] = {
        {"two sharing a face", two, {}, {{1, 2, 3, 4}, {3, 2, 5, 4}}, 5, 9, 6, {0.4, 0.4, 0.4}},
        {"cube of six", Cube_Points(), {}, Cube_Tetrahedra(Cube_Points()), 8, 18, 12, {0.5, 0.5, 0.5}},
        {"triangles beside tetrahedra are ignored",
         Cube_Points(),
         {{1, 2, 3}, {5, 6, 7}},
         Cube_Tetrahedra(Cube_Points()),
         8,
         18,
         12,
         {0.5, 0.5, 0.5}},
        {"inner vertex",
         centred,
         {},
         {{1, 2, 3, 5}, {1, 2, 5, 4}, {2, 3, 5, 4}, {3, 1, 5, 4}},
         5,
         6,
         4,
         {0.2, 0.2, 0.2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BDF_Record r = Bdf_Compact_Mesh(c.points, c.tris, c.tets);
        BDF_Compact(r);
        EXPECT_EQ(r.V3.nXYZ, c.vertices);
        EXPECT_EQ(r.E2.nEdge, c.edges);
        EXPECT_EQ(r.T3.nFace, c.faces);
        EXPECT_EQ(r.nMulti, 0);
        EXPECT_EQ(r.T4.nPoly, static_cast<int>(c.tets.size()));
        Expect_Surface(r, true, c.inside);
        // Every face number of a tetrahedron names its face: a boundary face (before the interior ones
        // were dropped) has the tetrahedron's corners.
        for (int j = 1; j <= r.T4.nPoly; ++j)
            for (int f = 1; f <= 4; ++f) EXPECT_NE(r.T4.Face(4 * (j - 1) + f), 0);
    }
    // The inner vertex stays, on no triangle.
    BDF_Record r = Bdf_Compact_Mesh(centred, {}, {{1, 2, 3, 5}, {1, 2, 5, 4}, {2, 3, 5, 4}, {3, 1, 5, 4}});
    BDF_Compact(r);
    // Vertices on the surface have type 1, this one 0; it is kept because the tetrahedra still use
    // it. Its x is entry 3 * 5 - 2 = 13.
    EXPECT_EQ(r.V3.Type(5), 0);
    EXPECT_DOUBLE_EQ(r.V3.XYZ(13), 0.2);
}

TEST(BDFCompactTest, UnusedDeletedAndInvalidItemsGoAndTheRestIsRenumbered) {
    // Vertex 2 is on no element, vertex 6 is deleted; tetrahedron 2 is deleted, tetrahedron 3 uses the
    // deleted vertex and tetrahedron 4 a vertex that does not exist.
    std::vector<Bdf_Compact_Point> p{{0, 0, 0}, {9, 9, 9}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {2, 2, 2}};
    BDF_Record r = Bdf_Compact_Mesh(p, {}, {{1, 3, 4, 5}, {1, 3, 4, 5}, {1, 3, 4, 6}, {1, 3, 4, 70}});
    r.V3.Type(6) = -1;
    r.T4.Type(2) = -1;
    BDF_Compact(r);
    EXPECT_EQ(r.V3.nXYZ, 4);
    EXPECT_EQ(r.T4.nPoly, 1);
    // Old vertices 1, 3, 4, 5 close up to 1, 2, 3, 4, and the tetrahedron must follow the new
    // numbers.
    EXPECT_EQ((std::vector<int>(r.T4.Poly.begin(), r.T4.Poly.begin() + 4)), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_DOUBLE_EQ(r.V3.XYZ(4), 1.0); // old vertex 3 is now 2
    EXPECT_EQ(r.T3.nFace, 4);
    Expect_Surface(r, true, {0.2, 0.2, 0.2});

    // The same on the triangle path: a triangle not marked 1, one on a deleted vertex, one out of range.
    BDF_Record s = Bdf_Compact_Mesh(p, {{1, 3, 4}, {3, 5, 4}, {1, 4, 5}, {1, 4, 6}, {1, 0, 3}}, {});
    s.V3.Type(6) = -1;
    s.T3.Type(3) = 0;
    BDF_Compact(s);
    EXPECT_EQ(s.V3.nXYZ, 4);
    // Triangle (3, 5, 4) is renumbered to (2, 4, 3) and stored as (4, 3, 2), a rotation that keeps
    // its direction. Old vertex 5 survives through this triangle although (1, 4, 5) is dropped.
    EXPECT_EQ(Triangles(s), (std::vector<Tri>{{1, 2, 3}, {4, 3, 2}}));
    EXPECT_EQ(s.E2.nEdge, 5);
    Expect_Surface(s, false, {});
}

TEST(BDFCompactTest, RepeatedTrianglesTakeTheLaterCardsOrientation) {
    std::vector<Bdf_Compact_Point> p{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    struct Case {
        std::vector<Tri> tris;
        std::vector<Tri> expected;
    };
    // In the second case (2, 3, 1) wins over (3, 2, 1) and is stored as its rotation (1, 2, 3). In
    // the third the repeat has the same direction as the first card, so only the copy goes.
    const Case cases[] = {
        {{{1, 2, 3}, {3, 2, 1}}, {{3, 2, 1}}},
        {{{3, 2, 1}, {2, 3, 1}}, {{1, 2, 3}}},
        {{{1, 2, 3}, {2, 4, 3}, {2, 3, 1}}, {{1, 2, 3}, {4, 3, 2}}},
    };
    for (const Case& c : cases) {
        BDF_Record r = Bdf_Compact_Mesh(p, c.tris, {});
        BDF_Compact(r);
        EXPECT_EQ(Triangles(r), c.expected);
        // Copies must be merged before the triangles on an edge are counted: in the third case
        // edge (2, 3) would otherwise have three and be marked.
        EXPECT_EQ(r.nMulti, 0);
        Expect_Surface(r, false, {});
    }
}

TEST(BDFCompactTest, ThirdTriangleOnAnEdgeIsMarkedAndLogged) {
    std::vector<Bdf_Compact_Point> p{{0, 0, 0}, {1, 0, 0}, {0.5, 1, 0}, {0.5, -1, 0}, {0.5, 0, 1}};
    BDF_Record r = Bdf_Compact_Mesh(p, {{1, 2, 3}, {2, 1, 4}, {1, 2, 5}}, {});
    std::vector<std::string> log;
    Log_Capture(&log);
    BDF_Compact(r);
    Log_Capture(nullptr);
    EXPECT_EQ(r.nMulti, 1);
    EXPECT_EQ(r.E2.Type(1), STL_EDGE_NONMANIFOLD); // (1, 2) is the lowest pair
    EXPECT_NE(std::find(log.begin(), log.end(), "T3.Edge -> E2.Face 1 9001"), log.end());
    // rfind with position 0 tests only the start of the line, so this counts the lines beginning
    // with "T3." and allows one for the single marked edge.
    EXPECT_EQ(
        std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.rfind("T3.", 0) == 0; }),
        1);
    EXPECT_EQ(log.back(), "Model.T4.nPoly-BDF_Compact 0");
    // Three triangles give 9 sides; edge (1, 2) is among them three times, so 7 distinct edges
    // remain.
    EXPECT_NE(std::find(log.begin(), log.end(), "Model.E2.nEdge, nEdge 9 9"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "Model.E2.nEdge, nEdge 7 9"), log.end());
    Expect_Surface(r, false, {});
}

TEST(BDFCompactTest, EmptyMeshOnlyLogsTheEntryCounts) {
    BDF_Record r = Bdf_Compact_Mesh(UNIT_TETRA, {}, {});
    // A count left from before, which has to return to 0 although there is nothing to compact.
    r.nMulti = 3;
    Scoped_Hook_Recorder hooks;
    std::vector<std::string> log;
    Log_Capture(&log);
    BDF_Compact(r);
    Log_Capture(nullptr);
    // The whole log is compared, so any further step that logs would fail. The four vertices stay
    // although no element uses them, unlike in a mesh that has elements.
    EXPECT_EQ(log,
              (std::vector<std::string>{"Model.V3.nXYZ -BDF_Compact 4", "Model.E2.nEdge-BDF_Compact 0",
                                        "Model.T3.nFace-BDF_Compact 0", "Model.T4.nPoly-BDF_Compact 0"}));
    EXPECT_TRUE(hooks.Progress_Calls.empty());
    EXPECT_EQ(r.nMulti, 0);
    EXPECT_EQ(r.V3.nXYZ, 4);
}

TEST(BDFCompactTest, ListsShorterThanTheirCountsStopWithACheck) {
    BDF_Record r = Bdf_Compact_Mesh(UNIT_TETRA, {}, {{1, 2, 3, 4}});
    // The count now claims two tetrahedra while the lists were sized for one; the call must stop
    // instead of reading past their end.
    r.T4.nPoly = 2;
    EXPECT_THROW(BDF_Compact(r), Fatal_Stop_Error);
}

} // namespace
