#include "mesh/stl_swap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/triangle_r4.h"
#include "mesh/stl_ring.h"
#include "platform/fatal.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "stl_mesh_fixture.h"

using namespace stl_fixture;

namespace {

// The fixture leaves edge types 0; the swap works on active edges only.
STL_Model Active(STL_Model m) {
    for (int e = 1; e <= m.E2.nEdge; ++e) m.E2.Type(e) = 1;
    return m;
}

const float* Xyz(const STL_Model& m, int v) { return m.V3.XYZ.At(3 * v - 2); }

float Ratio(const STL_Model& m, int t) {
    float r = 0;
    Tri_Radius_Ratio_R4(Xyz(m, T3_Face(m, t, 1)), Xyz(m, T3_Face(m, t, 2)), Xyz(m, T3_Face(m, t, 3)), r);
    return r;
}

bool Holds(const STL_Model& m, int t, int v) {
    return T3_Face(m, t, 1) == v || T3_Face(m, t, 2) == v || T3_Face(m, t, 3) == v;
}

// Every link agrees with every other: each triangle slot's edge joins that slot's two corners and
// names the triangle among its faces; each edge's faces hold it; no vertex pair has two edges; the
// vertex links touch their vertex; and (for consistently oriented models) every ring can be built.
void Stl_Swap_Expect_Consistent(const STL_Model& m, bool rings = true) {
    for (int t = 1; t <= m.T3.nFace; ++t) {
        for (int j = 1; j <= 3; ++j) {
            SCOPED_TRACE("triangle " + std::to_string(t) + " slot " + std::to_string(j));
            const int e = T3_Edge(m, t, j);
            ASSERT_GE(e, 1);
            EXPECT_EQ(std::minmax(E2_End(m, e, 1), E2_End(m, e, 2)),
                      std::minmax(T3_Face(m, t, j), T3_Face(m, t, j % 3 + 1)));
            EXPECT_TRUE(E2_Side(m, e, 1) == t || E2_Side(m, e, 2) == t);
        }
    }
    for (int e = 1; e <= m.E2.nEdge; ++e) {
        SCOPED_TRACE("edge " + std::to_string(e));
        for (int i = 1; i <= 2; ++i) {
            const int t = E2_Side(m, e, i);
            if (t == 0) continue;
            EXPECT_TRUE(T3_Edge(m, t, 1) == e || T3_Edge(m, t, 2) == e || T3_Edge(m, t, 3) == e);
        }
        EXPECT_GE(E2_Side(m, e, 1), E2_Side(m, e, 2)); // the larger triangle first, as built
        EXPECT_EQ(Find_Edge(m, E2_End(m, e, 1), E2_End(m, e, 2)), e);
    }
    for (int v = 1; v <= m.V3.nXYZ; ++v) {
        SCOPED_TRACE("vertex " + std::to_string(v));
        const int e = m.V3.Edge(v), t = m.V3.Face(v);
        EXPECT_TRUE(E2_End(m, e, 1) == v || E2_End(m, e, 2) == v);
        EXPECT_TRUE(Holds(m, t, v));
        if (!rings) continue;
        STL_Ring ring;
        int status = 0;
        STL_Supporting_Triangles(v, m, ring, status);
        EXPECT_EQ(status, 1);
        Expect_Ring_Invariants(m, v, ring);
    }
}

// Vertices P, Q, R, S, A, X, Y (1 .. 7) in the plane z = 0: the needle (P, Q, R), R 1e-5 above the
// middle of P-Q, with the good triangle (Q, P, S) below, both with outer neighbours.
STL_Model Needle_Patch() {
    std::vector<Stl_Point> pts{{-1, 0, 0}, {1, 0, 0},     {0, 1e-5f, 0}, {0, -1, 0},
                               {0, 1, 0},  {1, -1.5f, 0}, {-1, -1.5f, 0}};
    return Active(Make_Model(pts, {{2, 1, 4}, {1, 2, 3}, {3, 2, 5}, {1, 3, 5}, {2, 4, 6}, {4, 1, 7}}));
}

TEST(StlSwapTest, NeedleIsSwappedToTheOtherDiagonalWithEveryLinkKept) {
    STL_Model m = Needle_Patch();
    Stl_Swap_Expect_Consistent(m);
    const int k = Find_Edge(m, 1, 2);
    ASSERT_EQ(k, 1);
    const int faces = m.T3.nFace, edges = m.E2.nEdge;

    Scoped_Hook_Recorder hooks;
    std::vector<std::string> log;
    Log_Capture(&log);
    int swaps = -1;
    STL_Swap(m, swaps);
    Log_Capture(nullptr);

    EXPECT_EQ(swaps, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"STL_Swap 1", "STL_Swap 0"}));
    EXPECT_FALSE(hooks.Progress_Calls.empty());
    EXPECT_EQ(m.T3.nFace, faces);
    EXPECT_EQ(m.E2.nEdge, edges);
    // The edge keeps its number and its two triangles and now joins R and S.
    EXPECT_EQ(std::minmax(E2_End(m, k, 1), E2_End(m, k, 2)), std::minmax(3, 4));
    EXPECT_EQ(std::minmax(E2_Side(m, k, 1), E2_Side(m, k, 2)), std::minmax(1, 2));
    EXPECT_NEAR(m.E2.Leng(k), 1.0f, 1e-4f);
    EXPECT_EQ(Find_Edge(m, 1, 2), 0);
    for (int t : {1, 2}) {
        SCOPED_TRACE(t);
        EXPECT_GT(Ratio(m, t), 0.5f); // both halves well shaped now
        EXPECT_NEAR(m.T3.Norm(3 * t), 1.0f, 1e-5f);
    }
    Stl_Swap_Expect_Consistent(m);
}

// P, Q, R, S with (Q, P, S) turned back onto (P, Q, R): S lies inside P, Q, R.
TEST(StlSwapTest, FoldedPairIsUnfolded) {
    STL_Model m =
        Active(Make_Model({{0, 0, 0}, {1, 0, 0}, {0.5f, 1, 0}, {0.5f, 0.4f, 0}}, {{1, 2, 3}, {2, 1, 4}}));
    ASSERT_NEAR(m.T3.Norm(3) + m.T3.Norm(6), 0.0f, 1e-6f); // opposite normals
    Scoped_Hook_Recorder hooks;
    int swaps = 0;
    STL_Swap(m, swaps);
    EXPECT_EQ(swaps, 1);
    EXPECT_EQ(std::minmax(E2_End(m, 1, 1), E2_End(m, 1, 2)), std::minmax(3, 4));
    EXPECT_NEAR(m.T3.Norm(3), 1.0f, 1e-5f);
    EXPECT_NEAR(m.T3.Norm(6), 1.0f, 1e-5f);
    Stl_Swap_Expect_Consistent(m);
}

TEST(StlSwapTest, CleanSurfaceAndEmptyModelAreLeftAlone) {
    STL_Model m = Active(Bipyramid(6));
    const STL_Model before = m;
    Scoped_Hook_Recorder hooks;
    std::vector<std::string> log;
    Log_Capture(&log);
    int swaps = -1;
    STL_Swap(m, swaps);
    STL_Model empty;
    int none = -1;
    STL_Swap(empty, none);
    Log_Capture(nullptr);

    EXPECT_EQ(swaps, 0);
    EXPECT_EQ(none, 0);
    EXPECT_EQ(log,
              std::vector<std::string>{"STL_Swap 0"}); // one pass for the bipyramid, none for the empty model
    for (int i = 1; i <= 3 * m.T3.nFace; ++i) ASSERT_EQ(m.T3.Face(i), before.T3.Face(i));
    for (int i = 1; i <= 2 * m.E2.nEdge; ++i) ASSERT_EQ(m.E2.Edge(i), before.E2.Edge(i));
}

// The needle's far corner beyond Q lies outside the circle of the good triangle: flipping would
// turn a triangle over.
TEST(StlSwapTest, NeedleWhoseCornerLiesOutsideTheCircleIsKept) {
    STL_Model m =
        Active(Make_Model({{-1, 0, 0}, {1, 0, 0}, {1.5f, 1e-5f, 0}, {0, -1, 0}}, {{2, 1, 4}, {1, 2, 3}}));
    int swapped = -1;
    STL_Swap_Edge(m, Find_Edge(m, 1, 2), swapped);
    EXPECT_EQ(swapped, 0);
    EXPECT_EQ(std::minmax(E2_End(m, 1, 1), E2_End(m, 1, 2)), std::minmax(1, 2));
}

// Refusals that keep the model as it was: a boundary edge, an inactive edge, and a flip whose new
// diagonal R-S exists already, found through a triangle beyond an outer edge (closed tetrahedron) or
// only through the ring of R (R's fan P, Q, A, S, B reaches S away from the quadrilateral). The last
// fixture without the triangles at S is the control that is swapped.
TEST(StlSwapTest, FlipsThatWouldDuplicateConnectivityOrHaveOneTriangleAreRefused) {
    const std::vector<Stl_Point> pts{{-1, 0, 0}, {1, 0, 0},          {0, 1e-5f, 0},
                                     {0, -1, 1}, {0.5f, 0.8f, 0.3f}, {-0.5f, 0.8f, 0.3f}};
    struct Case {
        const char* name;
        std::vector<Tri> tris;
        int edge_type;
        int expected;
    } cases[] = {
        {"boundary edge", {{1, 2, 3}}, 1, 0},
        {"inactive edge", {{2, 1, 4}, {1, 2, 3}}, 0, 0},
        {"tetrahedron", {{2, 1, 4}, {1, 2, 3}, {3, 2, 4}, {1, 3, 4}}, 1, 0},
        {"R-S in the ring of R", {{2, 1, 4}, {1, 2, 3}, {3, 2, 5}, {3, 5, 4}, {3, 4, 6}, {3, 6, 1}}, 1, 0},
        {"control", {{2, 1, 4}, {1, 2, 3}, {3, 2, 5}, {3, 5, 6}, {3, 6, 1}}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        STL_Model m = Make_Model(pts, c.tris);
        for (int e = 1; e <= m.E2.nEdge; ++e) m.E2.Type(e) = c.edge_type;
        const STL_Model before = m;
        const int k = Find_Edge(m, 1, 2);
        int swapped = -1;
        STL_Swap_Edge(m, k, swapped);
        EXPECT_EQ(swapped, c.expected);
        if (c.expected == 1) {
            Stl_Swap_Expect_Consistent(m);
            continue;
        }
        for (int i = 1; i <= 3 * m.T3.nFace; ++i) ASSERT_EQ(m.T3.Face(i), before.T3.Face(i));
        for (int i = 1; i <= 2 * m.E2.nEdge; ++i) ASSERT_EQ(m.E2.Edge(i), before.E2.Edge(i));
    }
}

// Links that contradict each other stop the swap before anything changes.
TEST(StlSwapTest, ContradictingLinksStop) {
    struct Case {
        const char* text;
        int triangle, slot, value; // T3.Edge or, with value < 0, T3.Face entry to spoil
    } cases[] = {
        {"Model.T3.Edge(noff_nt+k-1) /= nE", 2, 1, 5},
        {"Model.T3.Edge(noff_kt+k-1) /= nE", 1, 1, 5},
        {"Model.T3.Edge(joff+k-1) /= nE ??", 1, 1, -7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        STL_Model m = Needle_Patch();
        const int i = 3 * (c.triangle - 1) + c.slot;
        if (c.value > 0) {
            m.T3.Edge(i) = c.value;
        } else {
            m.T3.Face(i) = -c.value;
        }
        int swapped = -1;
        try {
            STL_Swap_Edge(m, 1, swapped);
            ADD_FAILURE() << "no stop";
        } catch (const Fatal_Stop_Error& e) {
            EXPECT_EQ(std::string(e.what()), c.text);
        }
        EXPECT_EQ(swapped, 0);
    }
}

} // namespace
