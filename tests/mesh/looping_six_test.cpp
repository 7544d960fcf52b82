#include "mesh/quad/looping_six.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "base/angle.h"
#include "mesh/looping_records.h"
#include "mesh/meshing_numerics.h"

namespace {

// The loop's nodes are numbered 3..8 (two unrelated nodes come first), so that a template that
// confuses positions with node numbers shows.
constexpr int FIRST_NODE = 3;

class Looping_Six : public ::testing::Test {
protected:
    void TearDown() override { Looping_Clear(Looping); }

    // Loads a six-node loop (xy counter-clockwise, position 1 first) with its node types into Looping.V2
    // and Looping.L2, the interior angles computed from the coordinates.
    static void Load(const double* xy, const int* type, int spare_nodes = 0) {
        Looping_Clear(Looping);
        const int n = FIRST_NODE + 5;
        Looping_Resize_V2(Looping, n + spare_nodes);
        Looping.V2.kXYZ = n + spare_nodes;
        Looping.V2.nXYZ = n;
        for (int i = 1; i < FIRST_NODE; ++i) {
            Looping.V2.XY(2 * i - 1) = 100.0 + i;
            Looping.V2.XY(2 * i) = -100.0;
            Looping.V2.Type(i) = 1;
        }
        Looping_Resize_L2(Looping.L2, 6);
        Looping.L2.kList = 6;
        Looping.L2.nList = 6;
        for (int p = 1; p <= 6; ++p) {
            const int node = FIRST_NODE + p - 1;
            Looping.V2.XY(2 * node - 1) = xy[2 * p - 2];
            Looping.V2.XY(2 * node) = xy[2 * p - 1];
            Looping.V2.Type(node) = type[p - 1];
            Looping.L2.Node(p) = node;
        }
        for (int p = 1; p <= 6; ++p) {
            const int prev = (p + 4) % 6, next = p % 6; // 0-based
            double angle = 0;
            Vertex_Angle(1, xy + 2 * prev, xy + 2 * (p - 1), xy + 2 * next, angle);
            Looping.L2.Area(p) = angle;
        }
    }
};

const double* XY(int node) { return Looping.V2.XY.At(2 * node - 1); }

double Signed_Area(const double* const* c, int n) {
    double a = 0;
    for (int i = 0; i < n; ++i) {
        const double* p = c[i];
        const double* q = c[(i + 1) % n];
        a += p[0] * q[1] - q[0] * p[1];
    }
    return 0.5 * a;
}

// Every quadrilateral of the mesh has a positive area, turns left at every corner (no corner of 180
// degrees or more) and has opposite sides that do not meet; together they
// cover the loop: each loop side is the side of exactly one quadrilateral, every other side is shared
// with exactly one other quadrilateral, walked the other way, and the areas add up to the loop's.
void Expect_Closes_Loop(const std::string& what) {
    std::map<std::pair<int, int>, int> sides;
    double total = 0;
    for (int q = 1; q <= Looping.Q4.nFace; ++q) {
        int n[4];
        const double* c[4];
        for (int k = 0; k < 4; ++k) {
            n[k] = Looping.Q4.Face(4 * q - 3 + k);
            ASSERT_GE(n[k], 1) << what;
            ASSERT_LE(n[k], Looping.V2.nXYZ) << what;
            c[k] = XY(n[k]);
        }
        const double area = Signed_Area(c, 4);
        EXPECT_GT(area, 1e-9) << what << ", quadrilateral " << q;
        for (int k = 0; k < 4; ++k) {
            const double *a = c[(k + 3) % 4], *b = c[k], *d = c[(k + 1) % 4];
            const double u[2] = {b[0] - a[0], b[1] - a[1]}, v[2] = {d[0] - b[0], d[1] - b[1]};
            EXPECT_GT(u[0] * v[1] - u[1] * v[0], 1e-9 * std::hypot(u[0], u[1]) * std::hypot(v[0], v[1]))
                << what << ", quadrilateral " << q << " does not turn left at corner " << k + 1;
        }
        int meet = 0;
        Segments2D_Intersect(c[0], c[1], c[2], c[3], meet);
        EXPECT_EQ(meet, 0) << what << ", quadrilateral " << q << ": sides 1 and 3 meet";
        Segments2D_Intersect(c[1], c[2], c[3], c[0], meet);
        EXPECT_EQ(meet, 0) << what << ", quadrilateral " << q << ": sides 2 and 4 meet";
        total += area;
        for (int k = 0; k < 4; ++k) ++sides[{n[k], n[(k + 1) % 4]}];
    }
    const double* loop[6];
    for (int p = 1; p <= 6; ++p) {
        const int a = Looping.L2.Node(p), b = Looping.L2.Node(p % 6 + 1);
        loop[p - 1] = XY(a);
        EXPECT_EQ(sides[std::make_pair(a, b)], 1) << what << ": loop side " << p;
        sides.erase({a, b});
    }
    for (const auto& [side, count] : sides) {
        EXPECT_EQ(count, 1) << what << ": side " << side.first << "-" << side.second;
        const auto back = sides.find({side.second, side.first});
        EXPECT_TRUE(back != sides.end() && back->second == 1)
            << what << ": side " << side.first << "-" << side.second << " not shared";
    }
    EXPECT_NEAR(total, Signed_Area(loop, 6), 1e-9) << what;
}

// One row per corner pattern of the classifier (the pattern read from the first non-corner position
// p0), with the branches of the patterns that have several. Types: 1 a domain boundary node, 0 free.
struct Six_Case {
    const char* what;
    double xy[12];
    int type[6];
    int a, b, s; // expected classification
    int nodes;   // new nodes of the template
    int quads;   // new quadrilaterals
};

// clang-format off
const Six_Case SIX_CASES[] = {
    // Three corners, (3, 4): the side from s+5 over s and s+1 to s+2 has three segments; the layout
    // with the wide corner at s+3 and its mirror image with the wide corner at s+4.
    {"001101 (3,4) from p0",
     {0.0, 0.0, 1.0, 0.0, 1.951057, 0.309017, 0.753103, 1.211740, -0.197953, 0.902723, -0.995322, 0.323400},
     {1, 1, 1, 1, 1, 1}, 3, 4, 1, 2, 4},
    {"010011 (3,4) from p2",
     {-0.197953, 0.902723, -0.995322, 0.323400, 0.0, 0.0, 1.0, 0.0, 1.951057, 0.309017, 0.753103, 1.211740},
     {1, 1, 1, 1, 1, 1}, 3, 4, 3, 2, 4},
    {"011010 (3,4) from p5",
     {1.0, 0.0, 1.951057, 0.309017, 0.753103, 1.211740, -0.197953, 0.902723, -0.995322, 0.323400, 0.0, 0.0},
     {1, 1, 1, 1, 1, 1}, 3, 4, 6, 2, 4},
    {"011001 (3,4) from p3, wide corner p1",
     {0.995322, 0.323400, 0.197953, 0.902723, -0.753103, 1.211740, -1.951057, 0.309017, -1.0, 0.0, 0.0, 0.0},
     {1, 1, 1, 1, 1, 1}, 3, 4, 5, 2, 4},
    {"001011 (3,4) from p0",
     {-1.0, 0.0, 0.0, 0.0, 0.995322, 0.323400, 0.197953, 0.902723, -0.753103, 1.211740, -1.951057, 0.309017},
     {1, 1, 1, 1, 1, 1}, 3, 4, 1, 2, 4},
    {"010110 (3,4) from p5",
     {0.0, 0.0, 0.995322, 0.323400, 0.197953, 0.902723, -0.753103, 1.211740, -1.951057, 0.309017, -1.0, 0.0},
     {1, 1, 1, 1, 1, 1}, 3, 4, 6, 2, 4},
    {"001101 with a sharp corner to split: no template",
     {0.0, 0.0, 1.0, 0.0, 1.984808, 0.173648, 0.835741, 1.137830, -0.030284, 0.637830, -0.653165, 0.115171},
     {1, 1, 1, 1, 1, 1}, 0, 0, 0, 0, 2},
    // Three corners, (3, 5): four segments from s to s+4.
    {"000111 (3,5) from p5",
     {1.0, 0.0, 1.965926, 0.258819, 2.831951, 0.758819, 3.539058, 1.465926, 1.302580, 1.860277, 0.0, 0.0},
     {1, 1, 1, 1, 1, 1}, 3, 5, 6, 3, 5},
    {"001110 (3,5) from p4",
     {1.965926, 0.258819, 2.831951, 0.758819, 3.539058, 1.465926, 1.302580, 1.860277, 0.0, 0.0, 1.0, 0.0},
     {1, 1, 1, 1, 1, 1}, 3, 5, 5, 3, 5},
    {"011100 (3,5) from p3",
     {2.831951, 0.758819, 3.539058, 1.465926, 1.302580, 1.860277, 0.0, 0.0, 1.0, 0.0, 1.965926, 0.258819},
     {1, 1, 1, 1, 1, 1}, 3, 5, 4, 3, 5},
    // Alternating corners: a triangle with a node on each side, split from its wide corner when the
    // mid-side nodes are free and both halves turn left at every corner; otherwise three quadrilaterals
    // around a centre node.
    {"010101 wide corner p3",
     {0.0, 0.0, 1.0, 0.0, 0.324410, 0.737277, -0.518982, 1.274577, -1.472699, 0.973871, -2.112754, 0.566111},
     {0, 1, 0, 1, 0, 1}, 4, 2, 4, 0, 2},
    {"010101 wide corner p5",
     {-1.472699, 0.973871, -2.112754, 0.566111, 0.0, 0.0, 1.0, 0.0, 0.324410, 0.737277, -0.518982, 1.274577},
     {0, 1, 0, 1, 0, 1}, 4, 2, 6, 0, 2},
    {"010101 wide corner p1",
     {0.324410, 0.737277, -0.518982, 1.274577, -1.472699, 0.973871, -2.112754, 0.566111, 0.0, 0.0, 1.0, 0.0},
     {0, 1, 0, 1, 0, 1}, 4, 2, 2, 0, 2},
    {"010101 fixed mid-side nodes (3,3)",
     {0, 0, 1, 0, 2, 0, 1, 1, 0, 2, 0, 1},
     {1, 1, 1, 1, 1, 1}, 3, 3, 2, 1, 3},
    {"010101 straight free mid-side nodes (3,3)",
     {0, 0, 1, 0, 2, 0, 1, 1, 0, 2, 0, 1},
     {0, 0, 1, 0, 0, 0}, 3, 3, 2, 1, 3},
    // Four corners.
    {"011011 2x1 rectangle",
     {0, 0, 1, 0, 2, 0, 2, 1, 1, 1, 0, 1},
     {1, 1, 1, 1, 1, 1}, 4, 2, 2, 0, 2},
    {"011011 fourth corner found in the third sweep",
     {0.0, 0.0, 1.0, 0.0, 1.0, 1.0, 0.0, 1.0, -1.0, 1.0, -2.191754, 0.0},
     {1, 1, 1, 1, 1, 1}, 4, 2, 1, 0, 2},
    {"010111 (4,3) from p1",
     {0, 1, 0, 0, 1, 0, 2, 0, 2, 2, 0, 2},
     {1, 1, 1, 1, 1, 1}, 4, 3, 2, 1, 3},
    {"011101 (4,3) from p5",
     {1, 0, 2, 0, 2, 2, 0, 2, 0, 1, 0, 0},
     {1, 1, 1, 1, 1, 1}, 4, 3, 6, 1, 3},
    // Two non-corners side by side: fixed ones take two new nodes; free ones split the loop in two where
    // both halves turn left at every corner (a bent side), and take two new nodes where a straight node
    // would be left as a corner of 180 degrees.
    {"001111 fixed non-corners (4,4)",
     {1, 0, 2, 0, 3, 0, 3, 1, 0, 1, 0, 0},
     {1, 1, 1, 1, 1, 1}, 4, 4, 1, 2, 4},
    {"001111 free p0 (4,2) from p1",
     {1, -0.2, 2, -0.2, 3, 0, 3, 1, 0, 1, 0, 0},
     {0, 1, 1, 1, 1, 1}, 4, 2, 2, 0, 2},
    {"001111 free p0 p1 p4 (4,2) from p0",
     {1, -0.2, 2, -0.2, 3, 0, 3, 1, 0, 1, 0, 0},
     {0, 0, 1, 1, 0, 1}, 4, 2, 1, 0, 2},
    {"001111 free p0, straight (4,4)",
     {1, 0, 2, 0, 3, 0, 3, 1, 0, 1, 0, 0},
     {0, 1, 1, 1, 1, 1}, 4, 4, 1, 2, 4},
    {"001111 free p0 p1 p4, straight (4,4)",
     {1, 0, 2, 0, 3, 0, 3, 1, 0, 1, 0, 0},
     {0, 0, 1, 1, 0, 1}, 4, 4, 1, 2, 4},
    {"011110 fixed non-corners (4,4)",
     {2, 0, 3, 0, 3, 1, 0, 1, 0, 0, 1, 0},
     {1, 1, 1, 1, 1, 1}, 4, 4, 6, 2, 4},
    {"011110 free p0 (4,2) from p5",
     {2, -0.2, 3, 0, 3, 1, 0, 1, 0, 0, 1, -0.2},
     {0, 1, 1, 1, 1, 1}, 4, 2, 6, 0, 2},
    {"011110 free p5 (4,2) from p0",
     {2, -0.2, 3, 0, 3, 1, 0, 1, 0, 0, 1, -0.2},
     {1, 1, 1, 1, 1, 0}, 4, 2, 1, 0, 2},
    {"011110 free p0, straight (4,4)",
     {2, 0, 3, 0, 3, 1, 0, 1, 0, 0, 1, 0},
     {0, 1, 1, 1, 1, 1}, 4, 4, 6, 2, 4},
    {"011110 free p5, straight (4,4)",
     {2, 0, 3, 0, 3, 1, 0, 1, 0, 0, 1, 0},
     {1, 1, 1, 1, 1, 0}, 4, 4, 6, 2, 4},
    // Five corners.
    {"011111 fixed (5,3)",
     {1, 0, 2, 0, 2, 1, 1, 2, 0, 1, 0, 0},
     {1, 1, 1, 1, 1, 1}, 5, 3, 6, 1, 3},
    {"011111 free p2 p3 p4 (4,2)",
     {1, 0, 2, 0, 2, 1, 1, 2, 0, 1, 0, 0},
     {1, 1, 0, 0, 0, 1}, 4, 2, 1, 0, 2},
    // Six corners: the centre node joins the positions whose angles are farther from a right angle.
    {"six corners, regular hexagon",
     {1.0, 0.0, 0.5, 0.866025, -0.5, 0.866025, -1.0, 0.0, -0.5, -0.866025, 0.5, -0.866025},
     {1, 1, 1, 1, 1, 1}, 6, 3, 1, 1, 3},
    {"six corners, 150 degrees at odd positions",
     {0.0, 0.0, 1.0, 0.0, 1.0, 1.0, 0.5, 1.866025, -0.366025, 1.366025, -0.866025, 0.5},
     {1, 1, 1, 1, 1, 1}, 6, 3, 6, 1, 3},
    // At most two corners in any sweep: no template.
    {"sliver with two sharp tips",
     {0.0, 0.0, 1.0, 0.0, 1.996195, 0.087156, 2.981002, 0.260804, 1.981002, 0.260804, 0.984808, 0.173648},
     {1, 1, 1, 1, 1, 1}, 0, 0, 0, 0, 2},
};
// clang-format on

TEST_F(Looping_Six, EveryCornerPatternClosesTheLoopWithValidQuadrilaterals) {
    for (const Six_Case& c : SIX_CASES) {
        SCOPED_TRACE(c.what);
        Load(c.xy, c.type);
        int a = -1, b = -1, s = -1;
        Looping_Six_Classify(a, b, s);
        EXPECT_EQ(a, c.a);
        EXPECT_EQ(b, c.b);
        if (c.a != 0) {
            EXPECT_EQ(s, c.s);
        }
        const int nodes = Looping.V2.nXYZ;
        int status = -1;
        Looping_Six_Template(a, b, s, status);
        EXPECT_EQ(status, 1);
        EXPECT_EQ(Looping.V2.nXYZ - nodes, c.nodes);
        EXPECT_EQ(Looping.Q4.nFace, c.quads);
        Expect_Closes_Loop(c.what);
    }
}

// The flags of the sweep that classified: a corner found only in a later, narrower window counts.
TEST_F(Looping_Six, CornerFlagsAreThoseOfTheLastSweep) {
    const double xy[12] = {0.0, 0.0, 1.0, 0.0, 1.0, 1.0, 0.0, 1.0, -1.0, 1.0, -2.191754, 0.0};
    const int type[6] = {1, 1, 1, 1, 1, 1};
    Load(xy, type);
    int a = 0, b = 0, s = 0;
    Looping_Six_Classify(a, b, s);
    const int expected[6] = {0, 1, 1, 0, 1, 1};
    for (int p = 0; p < 6; ++p) EXPECT_EQ(Corner_Flags[p], expected[p]) << "position " << p + 1;
}

// The rectangle and triangle of the classifier's description: the (4, 2) split from position 2 and the
// centre node of the (3, 3) template at the centroid of the three mid-side nodes.
TEST_F(Looping_Six, TemplatesPlaceTheirCornersAndNodes) {
    const int fixed[6] = {1, 1, 1, 1, 1, 1};
    const double rectangle[12] = {0, 0, 1, 0, 2, 0, 2, 1, 1, 1, 0, 1};
    Load(rectangle, fixed);
    int status = 0;
    Looping_Six_C4Q2(2, status);
    ASSERT_EQ(Looping.Q4.nFace, 2);
    const int corners[8] = {2, 3, 4, 5, 5, 6, 1, 2}; // positions
    for (int k = 0; k < 8; ++k) EXPECT_EQ(Looping.Q4.Face(k + 1), FIRST_NODE + corners[k] - 1) << k;

    const double triangle[12] = {0, 0, 1, 0, 2, 0, 1, 1, 0, 2, 0, 1};
    Load(triangle, fixed);
    Looping_Six_C3Q3(2, status);
    const int c = Looping.V2.nXYZ;
    EXPECT_NEAR(XY(c)[0], 2.0 / 3.0, 1e-15);
    EXPECT_NEAR(XY(c)[1], 2.0 / 3.0, 1e-15);
}

// The two placements of the (3, 4) template are mirror images: the loop mirrored (x negated, order
// reversed, so position s + k becomes s + 1 - k) takes the other placement and gives the mirrored nodes
// with A and B exchanged. Placing the second as the first (A at the midpoint) made crossing sides.
TEST_F(Looping_Six, ThreeCornerFourQuadPlacementsAreMirrorImages) {
    const double xy[12] = {0.0,      0.0,      1.0,       0.0,      1.951057,  0.309017,
                           0.753103, 1.211740, -0.197953, 0.902723, -0.995322, 0.323400};
    const int fixed[6] = {1, 1, 1, 1, 1, 1};
    // Angles 162, 162, 55, 125, 162, 54: from s = 1, s + 4 (162) is nearer 168 than s + 3 (125).
    Load(xy, fixed);
    int status = 0;
    Looping_Six_C3Q4(1, status);
    const int n = Looping.V2.nXYZ;
    const double a1[2] = {XY(n - 1)[0], XY(n - 1)[1]}, b1[2] = {XY(n)[0], XY(n)[1]};
    Expect_Closes_Loop("second placement");

    double mirrored[12];
    for (int p = 1; p <= 6; ++p) {
        mirrored[2 * p - 2] = -xy[2 * (6 - p)];
        mirrored[2 * p - 1] = xy[2 * (6 - p) + 1];
    }
    // Position k of the loop is position 7 - k of its mirror image, so s = 1 becomes s = 5 (s + 1 = 6).
    Load(mirrored, fixed);
    Looping_Six_C3Q4(5, status);
    const double* a2 = XY(Looping.V2.nXYZ - 1);
    const double* b2 = XY(Looping.V2.nXYZ);
    Expect_Closes_Loop("first placement");
    EXPECT_NEAR(a1[0], -b2[0], 1e-12);
    EXPECT_NEAR(a1[1], b2[1], 1e-12);
    EXPECT_NEAR(b1[0], -a2[0], 1e-12);
    EXPECT_NEAR(b1[1], a2[1], 1e-12);
}

// A group with room for exactly what a template appends is not resized; one without grows to the
// needed count plus 1000.
TEST_F(Looping_Six, TemplatesGrowOnlyWhenShort) {
    const double hexagon[12] = {1.0,  0.0, 0.5,  0.866025,  -0.5, 0.866025,
                                -1.0, 0.0, -0.5, -0.866025, 0.5,  -0.866025};
    const int fixed[6] = {1, 1, 1, 1, 1, 1};
    Load(hexagon, fixed, 1);
    Looping_Resize_Q4(Looping.Q4, 3);
    Looping.Q4.kFace = 3;
    int status = 0;
    Looping_Six_C6Q3(1, status);
    EXPECT_EQ(Looping.V2.kXYZ, Looping.V2.nXYZ);
    EXPECT_EQ(Looping.V2.XY.Count(), 2 * Looping.V2.nXYZ);
    EXPECT_EQ(Looping.Q4.kFace, 3);
    EXPECT_EQ(Looping.Q4.Face.Count(), 12);

    Looping_Six_C6Q3(1, status);
    EXPECT_EQ(Looping.V2.kXYZ, Looping.V2.nXYZ + 1000);
    EXPECT_EQ(Looping.V2.Type.Count(), Looping.V2.kXYZ);
    EXPECT_EQ(Looping.Q4.kFace, 3 + 3 + 1000);
    EXPECT_EQ(Looping.Q4.Face.Count(), 4 * Looping.Q4.kFace);
}

} // namespace
