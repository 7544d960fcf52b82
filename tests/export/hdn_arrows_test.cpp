// Arrows of the hidden-line drawing: the shape of one arrow against the view (which cone faces are
// kept, the outline generators, vertex order and numbering, guards), and the node arrows of a post
// body (length rule, placement and radii by code, node selection, colours, short records).
#include "export/hdn_glyphs.h"

#include "../post_view_fixture.h"
#include "export/hdn_model_view.h"
#include "mesh/hidden_line_records.h"
#include "model/post_view/color_maps.h"
#include "model/records/post_record.h"
#include "model/shell/view_pixel_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace {

const double HDN_ARROWS_ORANGE[3] = {1, 0.5, 0.25};

class Hdn_Arrows : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        HDN_Clear(HDN);
        post_view::Reset_Post_Records();
        Symbol_Size = 1.0;
    }
};

const double* Hdn_Arrows_Vertex(int i) { return HDN.V3.XYZ.At(3 * i - 2); }

double Hdn_Arrows_Distance(const double* a, const double* b) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                     (a[2] - b[2]) * (a[2] - b[2]));
}

// The normal (b - a) x (c - a) of face f.
void Hdn_Arrows_Face_Normal(int f, double* n) {
    const double *a = Hdn_Arrows_Vertex(HDN.T3.Face(3 * f - 2)),
                 *b = Hdn_Arrows_Vertex(HDN.T3.Face(3 * f - 1)), *c = Hdn_Arrows_Vertex(HDN.T3.Face(3 * f));
    const double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]},
                 w[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
    n[0] = u[1] * w[2] - u[2] * w[1];
    n[1] = u[2] * w[0] - u[0] * w[2];
    n[2] = u[0] * w[1] - u[1] * w[0];
}

void Hdn_Arrows_Reserve(int arrows) {
    HDN_Reserve_Vertices(HDN, 11 * arrows);
    HDN_Reserve_Edges(HDN, 11 * arrows);
    HDN_Reserve_Faces(HDN, 16 * arrows);
}

// One arrow of length 1 from the origin along d (head base at 0.7, head radius 0.15), 8 sides.
void Hdn_Arrows_Build(const double* d) {
    const double tail[3] = {0, 0, 0}, base[3] = {0.7 * d[0], 0.7 * d[1], 0.7 * d[2]},
                 tip[3] = {d[0], d[1], d[2]};
    HDN_Add_Arrow(HDN, tail, base, tip, 0.05, 0.15, 0, 8, 1, HDN_ARROWS_ORANGE);
}

TEST_F(Hdn_Arrows, FacesAndOutlineFollowTheView) {
    const double r = std::sqrt(0.5);
    // Side j runs from rim point j to j + 1; rim point j lies (j - 1/2) 45 degrees about the axis.
    struct Case {
        const char* name;
        double d[3];
        bool disc;
        std::set<int> sides;
        std::vector<int> generators; // their rim points, in order
    };
    const Case cases[] = {
        {"straight at the viewer: rim and all sides", {0, 0, 1}, false, {1, 2, 3, 4, 5, 6, 7, 8}, {}},
        {"straight away: rim and the base disc", {0, 0, -1}, true, {}, {}},
        {"across the drawing: two generators, three sides", {1, 0, 0}, false, {1, 2, 3}, {1, 4}},
        {"across, along -y", {0, -1, 0}, false, {1, 7, 8}, {2, 6}},
        {"oblique towards the viewer, within the cone's angle",
         {0.1, 0.05, 1},
         false,
         {1, 2, 3, 4, 5, 6, 7, 8},
         {}},
        {"oblique, half towards the viewer", {r, 0, r}, false, {1, 2, 3, 4, 8}, {5, 8}},
        {"oblique, half away", {0, r, -r}, true, {1, 7, 8}, {2, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HDN_Clear(HDN);
        Hdn_Arrows_Reserve(1);
        const double len = std::sqrt(c.d[0] * c.d[0] + c.d[1] * c.d[1] + c.d[2] * c.d[2]);
        const double d[3] = {c.d[0] / len, c.d[1] / len, c.d[2] / len};
        Hdn_Arrows_Build(d);
        const int disc = c.disc ? 8 : 0, generators = static_cast<int>(c.generators.size());
        ASSERT_EQ(HDN.V3.nXYZ, 11);
        ASSERT_EQ(HDN.E2.nEdge, 9 + generators);
        ASSERT_EQ(HDN.T3.nFace, disc + static_cast<int>(c.sides.size()));

        // Tip, tail, head-base centre, then the rim around the axis at the head base.
        const double origin[3] = {0, 0, 0}, centre[3] = {0.7 * d[0], 0.7 * d[1], 0.7 * d[2]};
        EXPECT_LT(Hdn_Arrows_Distance(Hdn_Arrows_Vertex(1), d), 1e-14);
        EXPECT_LT(Hdn_Arrows_Distance(Hdn_Arrows_Vertex(2), origin), 1e-14);
        EXPECT_LT(Hdn_Arrows_Distance(Hdn_Arrows_Vertex(3), centre), 1e-14);
        for (int j = 4; j <= 11; ++j) {
            const double* p = Hdn_Arrows_Vertex(j);
            EXPECT_NEAR(Hdn_Arrows_Distance(p, centre), 0.15, 1e-14);
            EXPECT_NEAR(p[0] * d[0] + p[1] * d[1] + p[2] * d[2], 0.7, 1e-14);
        }

        // Edges: the shaft, the closed rim, then the generators from the tip.
        EXPECT_EQ(HDN.E2.Edge(1), 2);
        EXPECT_EQ(HDN.E2.Edge(2), 3);
        for (int k = 1; k <= 8; ++k) {
            EXPECT_EQ(HDN.E2.Edge(2 * k + 1), 3 + k);
            EXPECT_EQ(HDN.E2.Edge(2 * k + 2), k == 8 ? 4 : 4 + k);
        }
        std::vector<int> rims;
        for (int e = 10; e <= HDN.E2.nEdge; ++e) {
            EXPECT_EQ(HDN.E2.Edge(2 * e - 1), 1);
            rims.push_back(HDN.E2.Edge(2 * e) - 3);
        }
        EXPECT_EQ(rims, c.generators);
        // Faces: the disc around the centre first, then the sides at the tip; each faces the viewer.
        std::set<int> sides;
        for (int f = 1; f <= HDN.T3.nFace; ++f) {
            double n[3];
            Hdn_Arrows_Face_Normal(f, n);
            EXPECT_GT(n[2], 0) << "face " << f;
            const int a = HDN.T3.Face(3 * f - 2), b = HDN.T3.Face(3 * f - 1), e = HDN.T3.Face(3 * f);
            if (f <= disc) {
                EXPECT_EQ(e, 3) << "face " << f;
                EXPECT_EQ(b - 3, f) << "face " << f;
                EXPECT_EQ(a - 3, f == 8 ? 1 : f + 1) << "face " << f;
            } else {
                EXPECT_EQ(a, 1) << "face " << f;
                EXPECT_EQ(e - 3, b - 3 == 8 ? 1 : b - 2) << "face " << f;
                sides.insert(b - 3);
            }
        }
        EXPECT_EQ(sides, c.sides);
    }
}

TEST_F(Hdn_Arrows, WhatAddsNothingAndNumbering) {
    const double x[3] = {1, 0, 0};
    // Without room for the whole arrow nothing is appended.
    HDN_Reserve_Vertices(HDN, 10);
    HDN_Reserve_Edges(HDN, 11);
    HDN_Reserve_Faces(HDN, 16);
    Hdn_Arrows_Build(x);
    EXPECT_EQ(HDN.V3.nXYZ + HDN.E2.nEdge + HDN.T3.nFace, 0);

    Hdn_Arrows_Reserve(3);
    // A tip on the tail, or fewer than three sides, add nothing, not even a vertex.
    const double tail[3] = {1, 2, 3};
    HDN_Add_Arrow(HDN, tail, tail, tail, 0.05, 0.15, 0, 8, 1, HDN_ARROWS_ORANGE);
    HDN_Add_Arrow(HDN, tail, x, x, 0.05, 0.15, 0, 2, 1, HDN_ARROWS_ORANGE);
    EXPECT_EQ(HDN.V3.nXYZ + HDN.E2.nEdge + HDN.T3.nFace, 0);

    // Two arrows in a row: vertices 1 .. 11 and 12 .. 22, each edge and face within its own arrow.
    const double z[3] = {0, 0, 1};
    Hdn_Arrows_Build(x);
    const int first_edges = HDN.E2.nEdge, first_faces = HDN.T3.nFace;
    Hdn_Arrows_Build(z);
    ASSERT_EQ(HDN.V3.nXYZ, 22);
    EXPECT_LT(Hdn_Arrows_Distance(Hdn_Arrows_Vertex(12), z), 1e-14);
    for (int e = 1; e <= HDN.E2.nEdge; ++e)
        for (int k = 0; k < 2; ++k) {
            const int v = HDN.E2.Edge(2 * e - 1 + k);
            EXPECT_TRUE(e <= first_edges ? v >= 1 && v <= 11 : v >= 12 && v <= 22) << "edge " << e;
        }
    for (int f = 1; f <= HDN.T3.nFace; ++f)
        for (int k = 0; k < 3; ++k) {
            const int v = HDN.T3.Face(3 * f - 2 + k);
            EXPECT_TRUE(f <= first_faces ? v >= 1 && v <= 11 : v >= 12 && v <= 22) << "face " << f;
        }
    // Colour bytes, 255 c rounded half away from zero (63.75 -> 64); edges and faces in use.
    for (int e = 1; e <= HDN.E2.nEdge; ++e) {
        EXPECT_EQ(HDN.E2.Edge_RGB(3 * e - 2), 255);
        EXPECT_EQ(HDN.E2.Edge_RGB(3 * e - 1), 128);
        EXPECT_EQ(HDN.E2.Edge_RGB(3 * e), 64);
        EXPECT_EQ(HDN.E2.Edge_Flag(e), 0);
    }
}

// A post workpiece of nodes at (i, 0, 0) with vectors `v` (the same for each) and values; node state
// 1 and facing flag 1 unless given. The step's last workpiece body is this one.
struct Hdn_Arrows_Node {
    double value;
    int state = 1, show = 1;
};

Model& Hdn_Arrows_Body(const std::vector<Hdn_Arrows_Node>& nodes, const double* v, double value_max,
                       double volume) {
    PST_Resize_WPCS(PST.WPCS, 1);
    PST.nWPCS = 1;
    Model& b = PST.WPCS(1);
    const int n = static_cast<int>(nodes.size());
    b.V3.XYZ.Alloc(3 * n);
    b.V3.Type.Alloc(n);
    b.V3.Show.Alloc(n);
    b.R1.Val1.Alloc(n);
    b.R1.Val2.Alloc(3 * n);
    for (int i = 1; i <= n; ++i) {
        b.V3.XYZ(3 * i - 2) = i;
        for (int k = 0; k < 3; ++k) b.R1.Val2(3 * i - 2 + k) = v[k];
        b.V3.Type(i) = nodes[i - 1].state;
        b.V3.Show(i) = static_cast<std::int8_t>(nodes[i - 1].show);
        b.R1.Val1(i) = nodes[i - 1].value;
    }
    b.V3.nXYZ = b.R1.nVal = n;
    b.Value_Min = -0.5;
    b.Value_Max = value_max;
    b.Volume = volume;
    b.Color[0] = 10, b.Color[1] = 20, b.Color[2] = 30;
    return b;
}

// The post window with the identity view, a 2-D result showing code `code`.
void Hdn_Arrows_Window(int kind, int code) {
    post_view::Set_Up_Post_Window();
    PST.Kind = kind;
    PST.Variable = code;
}

TEST_F(Hdn_Arrows, LengthRule) {
    struct Case {
        const char* name;
        int kind, code;
        double volume;
        int n_max, mirror_on, copies, tetra, hexa;
        double symbol, length; // < 0: no arrows
    };
    const double cap = 1e6;
    const Case cases[] = {
        {"2-D area 300: S 1, code 12 doubles", 2, 12, 300, 0, 0, 0, 0, 0, 1, 2},
        {"2-D, code 28 single", 2, 28, 300, 0, 0, 0, 0, 0, 1, 1},
        {"2-D, negative area, force doubles", -2, 94, -300, 0, 0, 0, 0, 0, 1, 2},
        {"2-D, die velocity single", 2, 107, 300, 0, 0, 0, 0, 0, 1, 1},
        {"cap 15 Symbol_Size", 2, 28, 300e4, 0, 0, 0, 0, 0, 1, 15},
        {"cap on code 12", 2, 12, 300, 0, 0, 0, 0, 0, 0.1, 1.5},
        {"3-D, 200000 tetrahedra", 3, 28, 50000, 1, 0, 0, 200000, 0, cap, 1},
        {"3-D, 20000 tetrahedra", 3, 28, 50000, 1, 0, 0, 20000, 0, cap, std::sqrt(2.5)},
        {"3-D, hexahedra without tetrahedra", -3, 28, 50000, 1, 0, 0, 0, 20000, cap, std::sqrt(2.5)},
        {"3-D, nMax 4 multiplies volume and count", 3, 28, 12500, 4, 0, 0, 5000, 0, cap, std::sqrt(2.5)},
        {"3-D, mirror 4 copies: 80000 div 4", 3, 28, 50000, 1, 1, 4, 80000, 0, cap, std::sqrt(2.5)},
        {"3-D, mirror off ignores copies", 3, 28, 50000, 1, 0, 4, 80000, 0, cap, 1},
        {"3-D, negative copy count as one", 3, 28, 50000, 1, 1, -3, 20000, 0, cap, std::sqrt(2.5)},
        {"3-D, N 0: factor sqrt 50000", 3, 28, 50000, 1, 1, 4, 3, 0, cap, std::sqrt(50000.0)},
        {"3-D, N 0 under the cap", 3, 28, 50000, 1, 1, 4, 3, 0, 1, 15},
        {"3-D, no elements: factor 1", 3, 28, 50000, 1, 0, 0, 0, 0, cap, 1},
        {"other analysis kind: none", 1, 28, 300, 0, 0, 0, 0, 0, 1, -1},
    };
    const double v[3] = {2, 0, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        Hdn_Arrows_Window(c.kind, c.code);
        PST.Mirror.nMax = c.n_max;
        PST.Mirror.On = c.mirror_on;
        PST.Mirror.WPCS = Model_Word(0, static_cast<std::int16_t>(c.copies));
        Symbol_Size = c.symbol;
        Model& b = Hdn_Arrows_Body({{2.0}}, v, 2.0, c.volume);
        b.T4.nPoly = c.tetra;
        b.H8.nPoly = c.hexa;
        HDN_Add_PST_Node_Arrows(HDN, post_view::WINDOW, b, 3, 0, "M");
        if (c.length < 0) {
            EXPECT_EQ(HDN.V3.nXYZ + HDN.V3.kXYZ, 0);
            continue;
        }
        ASSERT_EQ(HDN.V3.nXYZ, 11);
        // The node vector is as long as the normaliser: the arrow is L long.
        EXPECT_NEAR(Hdn_Arrows_Distance(Hdn_Arrows_Vertex(1), Hdn_Arrows_Vertex(2)), c.length,
                    1e-12 * c.length);
    }
}

TEST_F(Hdn_Arrows, PlacementAndRadiiByCode) {
    // A 2-D body of area 300 (S 1) whose largest absolute value d is 2; the node vector is 1 long.
    struct Case {
        const char* name;
        int code;
        double value;
        bool tip_on_node; // else the tail
        double length, head_base, head_radius;
    };
    const Case cases[] = {
        {"principal direction: from the node, L' = 1 / 2", 28, 1.0, false, 0.5, 0.35, 0.15 * 0.5 * 1.0},
        {"interfacial stress: to the node, L 2", 95, 0.5, true, 1.0, 0.7, 0.15 * 1.0 * 0.5},
        {"die velocity: scales with the value", 107, 0.5, true, 0.5, 0.35, 0.15 * 0.5 * 0.5},
        {"die: d 1, head radius 0.225 L", 106, 0.5, true, 1.0, 0.7, 0.225},
        {"fixed degree of freedom 3, whatever the value", 111, 40.0, true, 1.0, 0.7, 0.225},
    };
    const double v[3] = {0, 1, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        Hdn_Arrows_Window(2, c.code);
        // A view that turns and shifts: (x, y, z) -> (5 - y, x, z).
        double* m = MDI.MDI_Table(post_view::WINDOW).View_Matrix;
        for (int i = 0; i < 16; ++i) m[i] = 0;
        m[1] = -1, m[3] = 5, m[4] = 1, m[10] = 1, m[15] = 1;
        Model& b = Hdn_Arrows_Body({{c.value}}, v, 2.0, 300);
        HDN_Add_PST_Node_Arrows(HDN, post_view::WINDOW, b, 3, 0, "M");
        ASSERT_EQ(HDN.V3.nXYZ, 11);
        const double node[3] = {5, 1, 0}; // the node (1, 0, 0) in view space
        const double *tip = Hdn_Arrows_Vertex(1), *tail = Hdn_Arrows_Vertex(2);
        EXPECT_LT(Hdn_Arrows_Distance(c.tip_on_node ? tip : tail, node), 1e-14);
        // The vector (0, 1, 0) runs along -x in view space.
        EXPECT_NEAR(tip[0] - tail[0], -c.length, 1e-14);
        EXPECT_NEAR(tip[1] - tail[1], 0, 1e-14);
        EXPECT_NEAR(Hdn_Arrows_Distance(tail, Hdn_Arrows_Vertex(3)), c.head_base, 1e-14);
        EXPECT_NEAR(Hdn_Arrows_Distance(Hdn_Arrows_Vertex(3), Hdn_Arrows_Vertex(4)), c.head_radius, 1e-14);
    }
}

TEST_F(Hdn_Arrows, WhichNodesTakeAnArrow) {
    // Values: the body's largest absolute value d is 2, the threshold 0.002.
    const std::vector<Hdn_Arrows_Node> nodes = {
        {1.0, 1, 1},    // in use, on a face
        {0.002, 1, 1},  // exactly 0.001 d
        {0.0019, 1, 1}, // below it
        {-1.0, 1, 0},   // off the faces
        {1.0, 0, 1},    // state 0
        {1.0, -1, 1},   // not in use
    };
    struct Case {
        const char* name;
        int code, mode, transparency;
        std::vector<int> nodes; // those with arrows, by their x
    };
    const Case cases[] = {
        {"shade + mesh: on faces only", 28, 3, 0, {1, 2}},
        {"shade, transparent: state 0 and off faces too", 28, 1, 1, {1, 2, 4, 5}},
        {"outline", 28, 4, 0, {1, 2, 4, 5}},
        {"wireframe", 28, 5, -1, {1, 2, 4, 5}},
        {"constraint: d 1, threshold 0.001", 106, 3, 0, {1, 2, 3}},
        {"scalar variable: none", 20, 3, 0, {}},
    };
    const double v[3] = {0, 0, 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        Hdn_Arrows_Window(2, c.code);
        const Model& b = Hdn_Arrows_Body(nodes, v, 2.0, 300);
        HDN_Add_PST_Node_Arrows(HDN, post_view::WINDOW, b, c.mode, c.transparency, "M");
        const int n = static_cast<int>(c.nodes.size());
        ASSERT_EQ(HDN.V3.nXYZ, 11 * n);
        EXPECT_EQ(HDN.V3.kXYZ, 11 * n);
        EXPECT_EQ(HDN.E2.kEdge, 11 * n);
        EXPECT_EQ(HDN.T3.kFace, 16 * n);
        // Pointing at the viewer: shaft and rim, the eight sides.
        EXPECT_EQ(HDN.E2.nEdge, 9 * n);
        EXPECT_EQ(HDN.T3.nFace, 8 * n);
        std::vector<int> got;
        for (int a = 0; a < n; ++a)
            got.push_back(static_cast<int>(std::lround(Hdn_Arrows_Vertex(11 * a + 2)[0])));
        EXPECT_EQ(got, c.nodes);
    }
}

TEST_F(Hdn_Arrows, WhatAddsNoNodeArrows) {
    const double v[3] = {1, 0, 0}, zero[3] = {0, 0, 0};
    struct Case {
        const char* name;
        double value_max;
        const char* text;
        bool zero_vector;
        int window;
        int reserved; // vertices reserved
    };
    const Case cases[] = {
        {"value range below 0.001", 0.00099, "M", false, post_view::WINDOW, 0},
        {"mode text other than M", 2, "S", false, post_view::WINDOW, 0},
        {"window outside the table", 2, "M", false, 7, 0},
        {"zero vector: room reserved, nothing added", 2, "M", true, post_view::WINDOW, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        Hdn_Arrows_Window(2, 28);
        Model& b = Hdn_Arrows_Body({{1.0}}, c.zero_vector ? zero : v, c.value_max, 300);
        b.Value_Min = 0;
        HDN_Add_PST_Node_Arrows(HDN, c.window, b, 3, 0, c.text);
        EXPECT_EQ(HDN.V3.nXYZ + HDN.E2.nEdge + HDN.T3.nFace, 0);
        EXPECT_EQ(HDN.V3.kXYZ, c.reserved);
    }
}

TEST_F(Hdn_Arrows, ColoursFromTheLegend) {
    // Map 3 (blue .. red) over 0 .. 4: the value 2.5 is (0.5, 1, 0), 0.5 becoming 128.
    Hdn_Arrows_Window(2, 12);
    const double v[3] = {1, 0, 0};
    const Model& b = Hdn_Arrows_Body({{2.5}}, v, 4, 300);
    Color_Map_Current = 3;
    Color_Map[3].Stop[1] = 0;
    Color_Map[3].Stop[5] = 4;
    Color_Set_Defaults(2);
    HDN_Add_PST_Node_Arrows(HDN, post_view::WINDOW, b, 3, 0, "M");
    ASSERT_EQ(HDN.E2.nEdge, 11);
    for (int e = 1; e <= 11; ++e) {
        EXPECT_EQ(HDN.E2.Edge_RGB(3 * e - 2), 128);
        EXPECT_EQ(HDN.E2.Edge_RGB(3 * e - 1), 255);
        EXPECT_EQ(HDN.E2.Edge_RGB(3 * e), 0);
    }
    // Without a legend the arrows take the body's colour.
    HDN_Clear(HDN);
    Color_Map_Current = 0;
    HDN_Add_PST_Node_Arrows(HDN, post_view::WINDOW, b, 3, 0, "M");
    ASSERT_EQ(HDN.E2.nEdge, 11);
    EXPECT_EQ(HDN.E2.Edge_RGB(1), 10);
    EXPECT_EQ(HDN.E2.Edge_RGB(2), 20);
    EXPECT_EQ(HDN.E2.Edge_RGB(3), 30);
}

TEST_F(Hdn_Arrows, NodeCountBeyondTheListsReadsNoFurther) {
    Hdn_Arrows_Window(2, 28);
    const double v[3] = {0, 0, 1};
    struct Case {
        const char* name;
        int mode;
        void (*spoil)(Model&);
        int arrows;
    };
    const Case cases[] = {
        {"count above every list", 3, [](Model& b) { b.R1.nVal = 1000; }, 3},
        {"vectors short", 3, [](Model& b) { Array_Resize_R8(b.R1.Val2, 7); }, 2},
        {"values short", 3, [](Model& b) { Array_Resize_R8(b.R1.Val1, 1); }, 1},
        {"facing flags short", 3, [](Model& b) { Array_Resize_I1(b.V3.Show, 2); }, 2},
        {"facing flags not read in outline", 4, [](Model& b) { Array_Resize_I1(b.V3.Show, 0); }, 3},
        {"fewer vertices than values", 3, [](Model& b) { b.V3.nXYZ = 2; }, 2},
        {"negative count", 3, [](Model& b) { b.R1.nVal = -5; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HDN_Clear(HDN);
        Model& b = Hdn_Arrows_Body({{1.0}, {1.0}, {1.0}}, v, 2.0, 300);
        c.spoil(b);
        HDN_Add_PST_Node_Arrows(HDN, post_view::WINDOW, b, c.mode, 0, "M");
        EXPECT_EQ(HDN.V3.nXYZ, 11 * c.arrows);
    }
}

} // namespace
