#include "q3dsrf_test_step.h"
#include "q3dsrf_writer.h"

#include "post/q3dsrf_bodies.h"
#include "post/q3dsrf_keep.h"
#include "post/q3dsrf_mirror.h"
#include "post/q3dsrf_symmetry.h"

#include "base/vector.h"
#include "model/records/model_arrays.h"
#include "model/records/post_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using Vec3 = std::array<double, 3>;

// A symmetry surface body: one triangle through p with the unit normal n (pointing into the model).
void Mirror_Test_Surface(Model& s, const Vec3& p, const Vec3& n) {
    Model_Reset(s);
    Model_Resize_V3(s, 3);
    Model_Resize_T3(s, 1);
    for (int c = 0; c < 3; ++c) s.V3.XYZ(1 + c) = p[c];
    s.V3.nXYZ = 3;
    s.T3.Face(1) = 1, s.T3.Face(2) = 2, s.T3.Face(3) = 3;
    for (int c = 0; c < 3; ++c) s.T3.Norm(1 + c) = n[c];
    s.T3.nFace = 1;
}

// Symmetry surfaces by their points and normals, as the symmetry reader leaves them.
void Mirror_Test_Surfaces(const std::vector<std::pair<Vec3, Vec3>>& planes) {
    PST_Resize_Model_Array4(PST.SYMM, static_cast<int>(planes.size()));
    for (std::size_t i = 0; i < planes.size(); ++i)
        Mirror_Test_Surface(PST.SYMM(static_cast<int>(i) + 1), planes[i].first, planes[i].second);
    PST.nSYMM = static_cast<int>(planes.size());
}

// The cube [x0, x0 + 1] x [y0, y0 + 1] x [0, 1] as a workpiece body: eight nodes, one hexahedron, its
// six faces as quadrilaterals (corners counter-clockwise seen from outside, outward unit normals),
// the twelve edges with their two faces, states 2 (feature edges), every node in use. A face on the
// plane x = 0 carries `mark_x0`, on y = 0 `mark_y0`, on z = 0 `mark_z0`, every other face 1. The kept
// counts are set as the keep pass sets them.
Model Mirror_Test_Cube(double x0, double y0, int mark_x0, int mark_y0, int mark_z0 = 1) {
    Model m;
    Model_Reset(m);
    Model_Resize_V3(m, 8);
    for (int v = 0; v < 8; ++v) {
        m.V3.XYZ(3 * v + 1) = x0 + ((v & 1) ? 1 : 0);
        m.V3.XYZ(3 * v + 2) = y0 + ((v & 2) ? 1 : 0);
        m.V3.XYZ(3 * v + 3) = (v & 4) ? 1 : 0;
        m.V3.Type(v + 1) = 1;
    }
    m.V3.nXYZ = 8;
    // Node v + 1 = (x bit 1, y bit 2, z bit 4).
    struct Face {
        int v[4];
        Vec3 n;
        int type;
    };
    const Face faces[6] = {{{1, 5, 7, 3}, {-1, 0, 0}, x0 == 0 ? mark_x0 : 1},
                           {{2, 4, 8, 6}, {1, 0, 0}, 1},
                           {{1, 2, 6, 5}, {0, -1, 0}, y0 == 0 ? mark_y0 : 1},
                           {{3, 7, 8, 4}, {0, 1, 0}, 1},
                           {{1, 3, 4, 2}, {0, 0, -1}, mark_z0},
                           {{5, 6, 8, 7}, {0, 0, 1}, 1}};
    Model_Resize_Q4(m, 6);
    for (int f = 0; f < 6; ++f) {
        for (int q = 0; q < 4; ++q) m.Q4.Face(4 * f + q + 1) = faces[f].v[q];
        for (int c = 0; c < 3; ++c) m.Q4.Norm(3 * f + c + 1) = faces[f].n[c];
        m.Q4.Type(f + 1) = faces[f].type;
    }
    m.Q4.nFace = 6;
    // Edges from the faces' sides, each once, with the faces on either side.
    std::vector<std::array<int, 4>> edges; // a, b, face 1, face 2
    for (int f = 0; f < 6; ++f) {
        for (int q = 0; q < 4; ++q) {
            const int a = faces[f].v[q], b = faces[f].v[(q + 1) % 4];
            auto it = std::find_if(edges.begin(), edges.end(), [&](const auto& e) {
                return std::min(a, b) == e[0] && std::max(a, b) == e[1];
            });
            if (it == edges.end()) {
                edges.push_back({std::min(a, b), std::max(a, b), f + 1, 0});
                it = edges.end() - 1;
            } else {
                (*it)[3] = f + 1;
            }
            m.Q4.Edge(4 * f + q + 1) = static_cast<int>(it - edges.begin()) + 1;
        }
    }
    Model_Resize_E2(m, static_cast<int>(edges.size()));
    for (std::size_t e = 0; e < edges.size(); ++e) {
        const int i = static_cast<int>(e) + 1;
        m.E2.Edge(2 * i - 1) = edges[e][0], m.E2.Edge(2 * i) = edges[e][1];
        m.E2.Face(2 * i - 1) = edges[e][2], m.E2.Face(2 * i) = edges[e][3];
        m.E2.Type(i) = 2;
    }
    m.E2.nEdge = static_cast<int>(edges.size());
    Model_Resize_H8(m, 1);
    for (int q = 0; q < 8; ++q) m.H8.Poly(q + 1) = q + 1;
    m.H8.nPoly = 1;
    m.Range[0] = x0, m.Range[1] = x0 + 1, m.Range[2] = y0, m.Range[3] = y0 + 1, m.Range[4] = 0,
    m.Range[5] = 1;
    m.Volume = 1;
    m.V3.kXYZ = m.V3.nXYZ, m.E2.kEdge = m.E2.nEdge, m.Q4.kFace = m.Q4.nFace, m.H8.kPoly = m.H8.nPoly;
    return m;
}

void Mirror_Test_Set_Workpiece(const Model& body) {
    PST_Resize_WPCS(PST.WPCS, 1);
    SRF_Copy_Model(body, PST.WPCS(1));
}

Vec3 Mirror_Test_Node(const Model& m, int v) {
    return {m.V3.XYZ(3 * v - 2), m.V3.XYZ(3 * v - 1), m.V3.XYZ(3 * v)};
}

// The unit normal of quadrilateral f from its first three corners.
Vec3 Mirror_Test_Quad_Normal(const Model& m, int f) {
    const Vec3 a = Mirror_Test_Node(m, m.Q4.Face(4 * f - 3)), b = Mirror_Test_Node(m, m.Q4.Face(4 * f - 2)),
               c = Mirror_Test_Node(m, m.Q4.Face(4 * f - 1));
    double u[3], w[3], n[3], out[3];
    Vec_Sub_R8(b.data(), a.data(), u, 3);
    Vec_Sub_R8(c.data(), a.data(), w, 3);
    Vec_Cross_R8(u, w, n, 3);
    int ok = 0;
    Vec_Unit_R8(n, out, ok, 3);
    return {out[0], out[1], out[2]};
}

// Velocity-like values: node j carries the scalar j and the vector (j, 2j, 3j) + offsets.
void Mirror_Test_Values(Model& m, int n, int copies) {
    m.R1.Val1.Resize(3 * n * copies);
    m.R1.Val2.Resize(3 * n * copies);
    for (int j = 1; j <= n; ++j) {
        m.R1.Val1(j) = j;
        m.R1.Val2(3 * j - 2) = 1.0 + j;
        m.R1.Val2(3 * j - 1) = 2.0 + j;
        m.R1.Val2(3 * j) = 3.0 + j;
    }
    m.R1.nVal = n;
    m.R1.kVal = n;
}

class Q3DSRF_Mirror : public ::testing::Test {
protected:
    void SetUp() override {
        PST_Reset(PST);
        Q3DSRF_Clear_State(Q3DSRF_Reader());
    }
    void TearDown() override {
        PST_Reset(PST);
        Q3DSRF_Clear_State(Q3DSRF_Reader());
    }
    // The mirror geometry from the surfaces as the step list refresh derives it, display on.
    static void Mirror_On() {
        QUELM3D_Q3DSRF_MIRROR_PLANE();
        PST.Mirror.On = Model_Word(1, 0);
    }
};

void Mirror_Expect_Near(const Vec3& got, const Vec3& want, const char* what) {
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(got[c], want[c], 1e-12) << what << " component " << c;
}

} // namespace

TEST_F(Q3DSRF_Mirror, QuarterModelShowsFourCopiesWithInnerFacesHidden) {
    // Surface 1 the plane y = 0, surface 2 the plane x = 0, both normals into the quarter.
    Mirror_Test_Surfaces({{{5, 0, 0}, {0, 1, 0}}, {{0, 5, 0}, {1, 0, 0}}});
    Mirror_Test_Set_Workpiece(Mirror_Test_Cube(0, 0, 1002, 1001));
    Mirror_On();
    ASSERT_EQ(PST.Mirror.nMax, 4);
    ASSERT_EQ(Model_Word_High(PST.Mirror.WPCS), 4);
    PST_Mirror_Bodies(-1, 1, 1);

    const Model& w = PST.WPCS(1);
    EXPECT_EQ(w.V3.nXYZ, 32);
    EXPECT_EQ(w.V3.kXYZ, 8);
    EXPECT_EQ(w.E2.nEdge, 48);
    EXPECT_EQ(w.E2.kEdge, 12);
    EXPECT_EQ(w.Q4.nFace, 24);
    EXPECT_EQ(w.Q4.kFace, 6);
    EXPECT_EQ(w.H8.nPoly, 4);
    EXPECT_EQ(w.H8.kPoly, 1);
    EXPECT_DOUBLE_EQ(w.Volume, 4);
    const double box[6] = {-1, 1, -1, 1, 0, 1};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(w.Range[i], box[i], 1e-12) << i;

    // Copy 1 lies in x < 0 (reflected in x = 0), copy 2 in x, y < 0, copy 3 in y < 0.
    const Vec3 corner = Mirror_Test_Node(w, 8); // (1, 1, 1)
    Mirror_Expect_Near(Mirror_Test_Node(w, 8 + 8), {-1, 1, 1}, "copy 1");
    Mirror_Expect_Near(Mirror_Test_Node(w, 8 + 16), {-1, -1, 1}, "copy 2");
    Mirror_Expect_Near(Mirror_Test_Node(w, 8 + 24), {1, -1, 1}, "copy 3");
    Mirror_Expect_Near(corner, {1, 1, 1}, "body");

    // Every face keeps facing outwards: its stored normal is the normal of its corner order.
    int hidden = 0;
    for (int f = 1; f <= w.Q4.nFace; ++f) {
        const Vec3 n = Mirror_Test_Quad_Normal(w, f);
        Mirror_Expect_Near({w.Q4.Norm(3 * f - 2), w.Q4.Norm(3 * f - 1), w.Q4.Norm(3 * f)}, n, "normal");
        if (w.Q4.Type(f) < 0) {
            ++hidden;
            // Only faces on the two mirror planes are hidden.
            EXPECT_GE(std::abs(w.Q4.Type(f)), 1000) << f;
        }
    }
    // The two inner faces of each of the four copies (the ring closes between copy 3 and the body).
    EXPECT_EQ(hidden, 8);
    // Edges of the copies name the copies' nodes and faces.
    for (int e = 13; e <= 24; ++e) {
        EXPECT_EQ(w.E2.Edge(2 * e - 1), w.E2.Edge(2 * (e - 12) - 1) + 8);
        EXPECT_EQ(w.E2.Face(2 * e), w.E2.Face(2 * (e - 12)) + 6);
    }
    // Hexahedron of copy 1: top and bottom exchanged, nodes of copy 1.
    EXPECT_EQ(w.H8.Poly(9), 5 + 8);
    EXPECT_EQ(w.H8.Poly(13), 1 + 8);

    // Velocities follow the copies: reflected in x = 0, then y = 0, then x = 0.
    Q3DSRF_Reader().Head.NUMNP = 8;
    PST.Variable = Model_Word(12, 0);
    Mirror_Test_Values(PST.WPCS(1), 8, 4);
    PST_Mirror_Bodies(1, 0, 0);
    const Model& v = PST.WPCS(1);
    EXPECT_EQ(v.R1.nVal, 32);
    EXPECT_EQ(v.R1.kVal, 8);
    const int j = 3; // vector (4, 5, 6)
    const double want[4][3] = {{4, 5, 6}, {-4, 5, 6}, {-4, -5, 6}, {4, -5, 6}};
    for (int l = 0; l < 4; ++l) {
        EXPECT_EQ(v.R1.Val1(8 * l + j), j) << l;
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(v.R1.Val2(3 * (8 * l + j) - 2 + c), want[l][c], 1e-12) << l;
    }
}

TEST_F(Q3DSRF_Mirror, HalfModelOneReflectedCopy) {
    // C1: one hexahedron of 8 nodes, one symmetry plane z = 0, two copies.
    Mirror_Test_Surfaces({{{0, 0, 0}, {0, 0, 1}}});
    Mirror_Test_Set_Workpiece(Mirror_Test_Cube(2, 3, 1, 1, 1001));
    EXPECT_EQ(PST.WPCS(1).V3.kXYZ, 8);
    Mirror_On();
    EXPECT_DOUBLE_EQ(PST.Mirror.Angl, 180);
    EXPECT_EQ(Model_Word_High(PST.Mirror.WPCS), 2);
    PST_Mirror_Bodies(-1, 1, 1);
    Model& w = PST.WPCS(1);
    EXPECT_EQ(w.V3.nXYZ, 16);
    EXPECT_EQ(w.V3.kXYZ, 8);
    Mirror_Expect_Near(Mirror_Test_Node(w, 16), {3, 4, -1}, "copy of (3, 4, 1)");
    EXPECT_NEAR(w.Range[4], -1, 1e-12);
    // The bottom face (on the plane) is hidden in the body and in the copy; nothing else.
    std::vector<int> hidden;
    for (int f = 1; f <= w.Q4.nFace; ++f)
        if (w.Q4.Type(f) < 0) hidden.push_back(f);
    EXPECT_EQ(hidden, (std::vector<int>{5, 11}));
    // The nodes of the hidden faces stay in use: the edges around those faces are still drawn.
    for (int v = 1; v <= w.V3.nXYZ; ++v) EXPECT_EQ(w.V3.Type(v), 1) << v;

    // Values: a vector across the plane turns, one along it stays; scalars copied.
    Q3DSRF_Reader().Head.NUMNP = 8;
    PST.Variable = Model_Word(-106, 0);
    Mirror_Test_Values(w, 8, 2);
    w.R1.Val2(1) = 0, w.R1.Val2(2) = 0, w.R1.Val2(3) = 1;
    w.R1.Val2(4) = 1, w.R1.Val2(5) = 0, w.R1.Val2(6) = 0;
    PST_Mirror_Sector_Pass1();
    EXPECT_EQ(w.R1.nVal, 16);
    EXPECT_EQ(w.R2.nVal, 0);
    Mirror_Expect_Near({w.R1.Val2(25), w.R1.Val2(26), w.R1.Val2(27)}, {0, 0, -1}, "across");
    Mirror_Expect_Near({w.R1.Val2(28), w.R1.Val2(29), w.R1.Val2(30)}, {1, 0, 0}, "along");
    EXPECT_EQ(w.R1.Val1(8 + 4), 4);

    // A second mesh pass over the same body rewrites the same copies.
    PST_Mirror_Bodies(-1, 1, 0);
    EXPECT_EQ(w.V3.nXYZ, 16);
    Mirror_Expect_Near(Mirror_Test_Node(w, 16), {3, 4, -1}, "again");
}

TEST_F(Q3DSRF_Mirror, SectorCopiesByAngleAxisAndCount) {
    // A 60-degree wedge between y = 0 and the plane at 60 degrees about z.
    const double s = std::sqrt(3.0) / 2;
    struct Case {
        const char* name;
        bool flip;
        int shown;                  // copies shown (high half of the workpiece word)
        std::vector<double> angles; // where a node at 10 degrees lands in copies 0 .. shown - 1
        int hidden;
    };
    const Case cases[] = {
        {"full", false, 6, {10, 110, 130, 230, 250, 350}, 12},
        {"flipped", true, 6, {10, -10, -110, -130, -230, -250}, 12},
        {"half", false, 3, {10, 110, 130}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PST_Reset(PST);
        Mirror_Test_Surfaces({{{5, 0, 0}, {0, 1, 0}}, {{0.5, s, 0}, {s, -0.5, 0}}});
        // A triangle fan piece: one node at 10 degrees, radius 2, and faces on each plane.
        Model m;
        Model_Reset(m);
        Model_Resize_V3(m, 6);
        const double r = 2, a10 = 10 * PI_R8 / 180;
        const Vec3 p[6] = {{r * std::cos(a10), r * std::sin(a10), 0},
                           {1, 0, 0},
                           {2, 0, 0},
                           {1, 0, 1},
                           {0.5, s, 0},
                           {0.5, s, 1}};
        for (int v = 0; v < 6; ++v) {
            for (int q = 0; q < 3; ++q) m.V3.XYZ(3 * v + q + 1) = p[v][q];
            m.V3.Type(v + 1) = 1;
        }
        m.V3.nXYZ = m.V3.kXYZ = 6;
        // Face 1 on y = 0 (outward normal (0, -1, 0)), face 2 on the 60-degree plane, face 3 elsewhere.
        Model_Resize_T3(m, 3);
        const int tri[3][3] = {{2, 3, 4}, {5, 6, 4}, {1, 2, 3}};
        const Vec3 nrm[3] = {{0, -1, 0}, {-s, 0.5, 0}, {0, 0, -1}};
        const int type[3] = {1001, 1002, 1};
        for (int f = 0; f < 3; ++f) {
            for (int q = 0; q < 3; ++q) m.T3.Face(3 * f + q + 1) = tri[f][q];
            for (int q = 0; q < 3; ++q) m.T3.Norm(3 * f + q + 1) = nrm[f][q];
            m.T3.Type(f + 1) = type[f];
        }
        m.T3.nFace = m.T3.kFace = 3;
        Mirror_Test_Set_Workpiece(m);
        Mirror_On();
        EXPECT_NEAR(PST.Mirror.Angl, 60, 1e-9);
        EXPECT_EQ(PST.Mirror.nMax, 6);
        Mirror_Expect_Near({PST.Mirror.P[3], PST.Mirror.P[4], PST.Mirror.P[5]}, {0, 0, 1}, "axis");
        EXPECT_EQ(Model_Word_High(PST.Mirror.UDIE), 3);
        PST.Mirror.Flip = c.flip ? 1 : 0;
        PST.Mirror.WPCS = Model_Word(2, static_cast<std::int16_t>(c.shown));
        PST_Mirror_Bodies(-1, 1, 0);
        const Model& w = PST.WPCS(1);
        ASSERT_EQ(w.V3.nXYZ, 6 * c.shown);
        for (int l = 0; l < c.shown; ++l) {
            const Vec3 q = Mirror_Test_Node(w, 6 * l + 1);
            const double want = c.angles[static_cast<std::size_t>(l)] * PI_R8 / 180;
            Mirror_Expect_Near(q, {r * std::cos(want), r * std::sin(want), 0}, "node at 10 degrees");
        }
        int hidden = 0;
        for (int f = 1; f <= w.T3.nFace; ++f) hidden += w.T3.Type(f) < 0 ? 1 : 0;
        EXPECT_EQ(hidden, c.hidden);
        // Shown half: the faces on the two outer planes stay visible.
        if (c.shown < 6) {
            EXPECT_GT(w.T3.Type(1), 0);
            EXPECT_GT(w.T3.Type(3 * (c.shown - 1) + 2), 0);
        }
    }
}

TEST_F(Q3DSRF_Mirror, CopyNumberingOfATriangle) {
    // A body of 100 nodes, 50 edges and one triangle (1, 2, 3) with edges (7, 8, 9), three copies.
    Mirror_Test_Surfaces({{{0, 0, 0}, {1, 0, 0}}, {{0, 0, 0}, {0, 1, 0}}});
    Model m;
    Model_Reset(m);
    Model_Resize_V3(m, 100);
    Model_Resize_E2(m, 50);
    Model_Resize_T3(m, 1);
    m.V3.nXYZ = m.V3.kXYZ = 100;
    m.E2.nEdge = m.E2.kEdge = 50;
    m.T3.Face(1) = 1, m.T3.Face(2) = 2, m.T3.Face(3) = 3;
    m.T3.Edge(1) = 7, m.T3.Edge(2) = 8, m.T3.Edge(3) = 9;
    m.T3.Type(1) = 1;
    m.T3.Norm(1) = 1; // a face of type 1 is never hidden, however its normal lies
    m.T3.nFace = m.T3.kFace = 1;
    Mirror_Test_Set_Workpiece(m);
    Mirror_On();
    PST.Mirror.WPCS = Model_Word(2, 3);
    PST_Mirror_Bodies(-1, 1, 0);
    const Model& w = PST.WPCS(1);
    const int want_face[9] = {1, 2, 3, 103, 102, 101, 201, 202, 203};
    const int want_edge[9] = {7, 8, 9, 58, 57, 59, 107, 108, 109};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(w.T3.Face(i + 1), want_face[i]) << i;
        EXPECT_EQ(w.T3.Edge(i + 1), want_edge[i]) << i;
    }
    for (int f = 1; f <= 3; ++f) EXPECT_EQ(w.T3.Type(f), 1);
}

TEST_F(Q3DSRF_Mirror, NothingWithoutTheDisplayOrCopies) {
    Mirror_Test_Surfaces({{{0, 0, 0}, {0, 0, 1}}});
    const Model cube = Mirror_Test_Cube(0, 0, 1, 1, 1001);
    struct Case {
        const char* name;
        std::int32_t on;
        std::int32_t word;
        int mode;
    };
    const Case cases[] = {{"display off, meshes", 0, Model_Word(0, 2), -1},
                          {"display off, values", 0, Model_Word(0, 2), 1},
                          {"one copy", 1, Model_Word(0, 1), -1},
                          {"other mode", 1, Model_Word(0, 2), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mirror_Test_Set_Workpiece(cube);
        QUELM3D_Q3DSRF_MIRROR_PLANE();
        PST.Mirror.On = c.on;
        PST.Mirror.WPCS = c.word;
        PST_Mirror_Bodies(c.mode, 1, 1);
        const Model& w = PST.WPCS(1);
        EXPECT_EQ(w.V3.nXYZ, 8);
        EXPECT_EQ(w.Q4.nFace, 6);
        EXPECT_EQ(w.Range[4], 0);
        EXPECT_EQ(w.Volume, 1);
        for (int f = 1; f <= 6; ++f) EXPECT_GT(w.Q4.Type(f), 0);
    }
}

TEST_F(Q3DSRF_Mirror, ValuesOfTheCopiesByVariable) {
    // Half model about z = 0: vectors reflect to (x, y, -z).
    Mirror_Test_Surfaces({{{0, 0, 0}, {0, 0, 1}}});
    struct Case {
        const char* name;
        int code;
        bool ring;
        int want_count; // nVal after the pass (twice the nodes the pass copies)
        bool scalar;    // copy 1 holds the scalars
        int vector;     // 0 untouched, 1 copied, -1 reflected
    };
    const Case cases[] = {
        {"underfill codes copied", 90, false, 8, true, 1},
        {"velocity reflected", 12, false, 8, true, -1},
        {"principal stress reflected", 70, false, 8, true, -1},
        {"die wear: count only", 93, false, 8, false, 0},
        {"die temperature: count only", 81, false, 8, false, 0},
        {"effective strain scalar", 22, false, 8, true, 0},
        {"clearing keeps the reader's count", 5, false, 6, true, 0},
        {"Mother Ring count", 22, true, 10, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PST_Resize_WPCS(PST.WPCS, 0);
        Mirror_Test_Set_Workpiece(Mirror_Test_Cube(0, 0, 1, 1, 1001));
        Mirror_On();
        Q3DSRF_Reader().Head.NUMNP = 4;
        Q3DSRF_Reader().Head.NUMNPRING = 5;
        PST.Ring_Switch = c.ring ? 1 : 0;
        PST.Variable = Model_Word(static_cast<std::int16_t>(c.code), 0);
        Model& w = PST.WPCS(1);
        // Values of the nodes the pass copies (for variable 5 the count the reader left, 3).
        Mirror_Test_Values(w, c.want_count / 2, 2);
        w.R2.nVal = 7;
        PST_Mirror_Sector_Pass1();
        EXPECT_EQ(w.R1.nVal, c.want_count);
        EXPECT_EQ(w.R2.nVal, 0);
        const int n = c.want_count / 2;
        EXPECT_EQ(w.R1.Val1(n + 1), c.scalar ? 1.0 : 0.0);
        const double z = w.R1.Val2(3 * (n + 1));
        EXPECT_EQ(z, c.vector == 0 ? 0.0 : c.vector * 4.0);
        EXPECT_EQ(w.R1.Val2(3 * (n + 1) - 2), c.vector == 0 ? 0.0 : 2.0);
    }
    // A field the reader refused leaves the body without values, copies or not.
    Model& w = PST.WPCS(1);
    w.R1.nVal = 0;
    PST.Variable = Model_Word(22, 0);
    PST_Mirror_Sector_Pass1();
    EXPECT_EQ(w.R1.nVal, 0);
}

TEST_F(Q3DSRF_Mirror, DieTemperaturesCopiedPerDieBody) {
    Mirror_Test_Surfaces({{{0, 0, 0}, {0, 0, 1}}});
    Mirror_Test_Set_Workpiece(Mirror_Test_Cube(0, 0, 1, 1, 1001));
    Mirror_On();
    PST.Mirror.UDIE = Model_Word(2, 2);
    PST.Mirror.LDIE = Model_Word(2, 2);
    PST_Resize_Upper_Die(PST.UDIE, 2);
    PST_Resize_Lower_Die(PST.LDIE, 1);
    Mirror_Test_Values(PST.UDIE(1), 3, 2);
    Mirror_Test_Values(PST.UDIE(2), 5, 2);
    Mirror_Test_Values(PST.LDIE(1), 2, 2);
    for (int code : {22, 81}) {
        PST.Variable = Model_Word(static_cast<std::int16_t>(code), 0);
        PST_Mirror_Bodies(1, 0, 0);
    }
    // Code 22 leaves the dies alone; 81 copies each die over its own nodes, vectors reflected.
    EXPECT_EQ(PST.UDIE(1).R1.nVal, 6);
    EXPECT_EQ(PST.UDIE(2).R1.nVal, 10);
    EXPECT_EQ(PST.LDIE(1).R1.nVal, 4);
    EXPECT_EQ(PST.UDIE(2).R1.Val1(5 + 2), 2);
    EXPECT_EQ(PST.UDIE(2).R1.Val2(3 * (5 + 2)), -5);
    EXPECT_EQ(PST.UDIE(1).R1.Val1(3 + 3), 3);
}

TEST_F(Q3DSRF_Mirror, BoxOfTheCopies) {
    // A 90-degree sector: the box [1, 2] x [0, 1] x [0, 1] turned around the z axis four times.
    Mirror_Test_Surfaces({{{5, 0, 0}, {0, 1, 0}}, {{0, 5, 0}, {1, 0, 0}}});
    Mirror_Test_Set_Workpiece(Mirror_Test_Cube(1, 0, 1, 1));
    Mirror_On();
    double box[6] = {1, 2, 0, 1, 0, 1};
    PST_Mirror_Model(box, 4);
    const double want[6] = {-2, 2, -1, 1, 0, 1};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(box[i], want[i], 1e-12) << i;
    double same[6] = {1, 2, 0, 1, 0, 1};
    PST_Mirror_Model(same, 1);
    EXPECT_EQ(same[0], 1);
}

TEST_F(Q3DSRF_Mirror, QuarterModelReadFromAWrittenResult) {
    // A 2 x 2 x 2 block in the quarter x, y > 0 with the symmetry surfaces y = 0 and x = 0.
    Q3D_Test_File file;
    Q3D_Test_Step step = Q3D_Test_Mesh_Step(Q3D_Test_Hex_Block(2, 2, 2, 1.0), 10, 0.5);
    Q3D_Test_Add_Symmetry_Surfaces(step, Q3D_Test_Quarter_Planes());
    file.Steps = {step};
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("q3dsrf_mirror_" + std::to_string(::getpid()) + "_quarter.q3dsrf"))
                                 .string();
    ASSERT_TRUE(Q3D_Test_Write(path, file));
    Q3DSRF_Unit& unit = Q3DSRF_Reader();
    ASSERT_TRUE(Q3D_Test_Open_Step(path, unit, 10));

    // The first look: surfaces and mirror geometry; then the step read with the display on.
    Q3DSRF_Read_Symmetry_Surfaces(unit);
    ASSERT_EQ(PST.nSYMM, 2);
    PST_Resize_WPCS(PST.WPCS, 1);
    Mirror_On();
    EXPECT_EQ(PST.Mirror.Angl, 90);
    EXPECT_EQ(Model_Word_High(PST.Mirror.WPCS), 4);
    Q3DSRF_Read_Header_Coordinates(unit);
    ASSERT_EQ(PST.nWPCS, 1);
    PST_Keep_Group_Counts(1, 1, 1);
    // Faces are marked by the planes at the initial step.
    PST_Resize_Step_Directory(PST.Step, 1);
    PST.Step.nStep = PST.Step.Current = 1;
    PST.Step.Step_Number(1) = 0;
    PST_Mark_WPCS_Symmetry_Faces(unit);
    PST_Mirror_Bodies(-1, 1, 1);
    Q3DSRF_Close(unit);
    std::filesystem::remove(path);

    const Model& w = PST.WPCS(1);
    EXPECT_EQ(w.V3.nXYZ, 4 * 27);
    EXPECT_EQ(w.V3.kXYZ, 27);
    EXPECT_EQ(w.Q4.nFace, 4 * 24);
    EXPECT_EQ(w.Q4.kFace, 24);
    EXPECT_EQ(w.H8.nPoly, 4 * 8);
    const double box[6] = {-2, 2, -2, 2, 0, 2};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(w.Range[i], box[i], 1e-12) << i;
    // The four faces of each inner side are hidden in every copy; the outer faces stay.
    int hidden = 0, on_planes = 0;
    for (int f = 1; f <= w.Q4.nFace; ++f) {
        bool x_zero = true, y_zero = true;
        for (int q = 0; q < 4; ++q) {
            const Vec3 p = Mirror_Test_Node(w, w.Q4.Face(4 * (f - 1) + q + 1));
            x_zero &= std::abs(p[0]) < 1e-12;
            y_zero &= std::abs(p[1]) < 1e-12;
        }
        on_planes += x_zero || y_zero ? 1 : 0;
        hidden += w.Q4.Type(f) < 0 ? 1 : 0;
        if (!(x_zero || y_zero)) {
            EXPECT_GT(w.Q4.Type(f), 0) << f;
        }
        Mirror_Expect_Near({w.Q4.Norm(3 * f - 2), w.Q4.Norm(3 * f - 1), w.Q4.Norm(3 * f)},
                           Mirror_Test_Quad_Normal(w, f), "outward normal");
    }
    EXPECT_EQ(on_planes, 32);
    EXPECT_EQ(hidden, 32);

    // Velocities of the copies reflected plane by plane.
    PST.Variable = Model_Word(12, 0);
    Mirror_Test_Values(PST.WPCS(1), 27, 4);
    PST_Mirror_Bodies(1, 0, 0);
    EXPECT_EQ(PST.WPCS(1).R1.nVal, 4 * 27);
    const Model& v = PST.WPCS(1);
    const double want[4][3] = {{2, 3, 4}, {-2, 3, 4}, {-2, -3, 4}, {2, -3, 4}};
    for (int l = 0; l < 4; ++l)
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(v.R1.Val2(3 * (27 * l + 1) - 2 + c), want[l][c], 1e-12) << l;
}
