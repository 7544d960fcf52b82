#include "model/assembly/die_contact_surface.h"

#include "base/triangle_measure.h"
#include "mesh/modl_record.h"
#include "model/module_init.h"
#include "model/records/process_settings.h"
#include "model/records/project_record.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace {

using Die_Contact_Surface_Point = std::array<double, 3>;
using Tri = std::array<int, 3>;

// A triangulated Model with its edge topology: edges numbered in order of first appearance, side k
// of a triangle joining corners k and k + 1, unit normals from the corner order.
Model Surface_Model(const std::vector<Die_Contact_Surface_Point>& points, const std::vector<Tri>& tris) {
    Model m;
    Model_Reset(m);
    m.V3.nXYZ = static_cast<int>(points.size());
    Model_Resize_V3(m, m.V3.nXYZ);
    for (int k = 0; k < m.V3.nXYZ; ++k)
        for (int j = 0; j < 3; ++j) m.V3.XYZ(3 * k + j + 1) = points[k][j];
    m.T3.nFace = static_cast<int>(tris.size());
    Model_Resize_T3(m, m.T3.nFace);
    std::map<std::pair<int, int>, int> edge_of;
    std::vector<std::array<int, 4>> edges; // a, b, face 1, face 2
    for (int f = 1; f <= m.T3.nFace; ++f) {
        const Tri& t = tris[f - 1];
        for (int c = 0; c < 3; ++c) {
            const int a = t[c], b = t[(c + 1) % 3];
            const auto key = std::minmax(a, b);
            auto it = edge_of.find(key);
            int e = 0;
            if (it == edge_of.end()) {
                edges.push_back({key.first, key.second, f, 0});
                e = static_cast<int>(edges.size());
                edge_of[key] = e;
            } else {
                e = it->second;
                edges[e - 1][3] = f;
            }
            m.T3.Face(3 * (f - 1) + c + 1) = t[c];
            m.T3.Edge(3 * (f - 1) + c + 1) = e;
        }
        double n[3];
        Tri_Unit_Normal(&points[t[0] - 1][0], &points[t[1] - 1][0], &points[t[2] - 1][0], n);
        for (int j = 0; j < 3; ++j) m.T3.Norm(3 * (f - 1) + j + 1) = n[j];
        m.T3.Type(f) = 1;
    }
    m.E2.nEdge = static_cast<int>(edges.size());
    Model_Resize_E2(m, m.E2.nEdge);
    for (int e = 1; e <= m.E2.nEdge; ++e) {
        m.E2.Edge(2 * e - 1) = edges[e - 1][0];
        m.E2.Edge(2 * e) = edges[e - 1][1];
        m.E2.Face(2 * e - 1) = edges[e - 1][2];
        m.E2.Face(2 * e) = edges[e - 1][3];
    }
    return m;
}

// The box [0, 2] x [0, 2] x [-1, 0], outward-facing triangles.
Model Box_Die() {
    const std::vector<Die_Contact_Surface_Point> p = {{0, 0, -1}, {2, 0, -1}, {2, 2, -1}, {0, 2, -1},
                                                      {0, 0, 0},  {2, 0, 0},  {2, 2, 0},  {0, 2, 0}};
    const std::vector<Tri> t = {{1, 3, 2}, {1, 4, 3}, {5, 6, 7}, {5, 7, 8}, {1, 2, 6}, {1, 6, 5},
                                {2, 3, 7}, {2, 7, 6}, {3, 4, 8}, {3, 8, 7}, {4, 1, 5}, {4, 5, 8}};
    Model m = Surface_Model(p, t);
    m.Volume = 4.0;
    return m;
}

// A symmetry plane through the origin with the given normal, as one or two triangles.
Model Symmetry(const Die_Contact_Surface_Point& normal, int triangles) {
    Die_Contact_Surface_Point u{}, v{};
    if (std::fabs(normal[0]) > 0.5) {
        u = {0, 1, 0}, v = {0, 0, 1};
    } else {
        u = {1, 0, 0}, v = {0, 0, 1};
    }
    // Order the corners so the right-hand normal is `normal`.
    double c[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    if (c[0] * normal[0] + c[1] * normal[1] + c[2] * normal[2] < 0) std::swap(u, v);
    const double s = 10;
    std::vector<Die_Contact_Surface_Point> p = {{-s * (u[0] + v[0]), -s * (u[1] + v[1]), -s * (u[2] + v[2])},
                                                {s * (u[0] - v[0]), s * (u[1] - v[1]), s * (u[2] - v[2])},
                                                {s * (u[0] + v[0]), s * (u[1] + v[1]), s * (u[2] + v[2])},
                                                {s * (v[0] - u[0]), s * (v[1] - u[1]), s * (v[2] - u[2])}};
    std::vector<Tri> t = {{1, 2, 3}};
    if (triangles == 2) t.push_back({1, 3, 4});
    return Surface_Model(p, t);
}

Die_Contact_Surface_Point Node(int k) {
    return {MODL.V3.XYZ(3 * k - 2), MODL.V3.XYZ(3 * k - 1), MODL.V3.XYZ(3 * k)};
}

std::vector<Tri> Triangles() {
    std::vector<Tri> t;
    for (int f = 1; f <= MODL.T3.nFace; ++f)
        t.push_back({MODL.T3.Face(3 * f - 2), MODL.T3.Face(3 * f - 1), MODL.T3.Face(3 * f)});
    return t;
}

// Every directed edge of the result used exactly once and its reverse once: a closed surface with
// consistently oriented triangles.
bool Closed_And_Oriented(const std::vector<Tri>& tris) {
    std::map<std::pair<int, int>, int> uses;
    for (const Tri& t : tris)
        for (int c = 0; c < 3; ++c) ++uses[{t[c], t[(c + 1) % 3]}];
    for (const auto& [edge, n] : uses) {
        if (n != 1) return false;
        auto back = uses.find({edge.second, edge.first});
        if (back == uses.end() || back->second != 1) return false;
    }
    return true;
}

double Enclosed_Volume(const std::vector<Tri>& tris) {
    double v = 0;
    for (const Tri& t : tris) {
        const Die_Contact_Surface_Point a = Node(t[0]), b = Node(t[1]), c = Node(t[2]);
        v += a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) +
             a[2] * (b[0] * c[1] - b[1] * c[0]);
    }
    return v / 6.0;
}

class DieContactSurface : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Module_PRJ(0);
        MODL_Clear(MODL);
    }
    void TearDown() override {
        Init_Module_PRJ(0);
        MODL_Clear(MODL);
    }
    void Add_Symmetry(const Model& m) {
        PRJ_Resize_SYMM(PRJ_SYMM, PRJ.nSYMM + 1);
        SRF_Copy_Model(m, PRJ_SYMM(PRJ.nSYMM));
    }
    void Add_Workpiece(double volume) {
        PRJ_Resize_WPCS(PRJ_WPCS, PRJ.nWPCS + 1);
        PRJ_WPCS(PRJ.nWPCS).Volume = volume;
    }
};

TEST_F(DieContactSurface, WithoutSymmetryPlanesTheSurfaceIsTheModel) {
    const Model die = Box_Die();
    Die_Contact_Surface(die, 30000);
    ASSERT_EQ(MODL.V3.nXYZ, 8);
    for (int i = 1; i <= 24; ++i) EXPECT_EQ(MODL.V3.XYZ(i), die.V3.XYZ(i));
    ASSERT_EQ(MODL.T3.nFace, 12);
    for (int i = 1; i <= 36; ++i) EXPECT_EQ(MODL.T3.Face(i), die.T3.Face(i));
    EXPECT_EQ(MODL.E2.nEdge, 0);
}

TEST_F(DieContactSurface, ModelWithoutTrianglesOrWithBadNumbersGivesAnEmptySurface) {
    Model no_faces = Box_Die();
    no_faces.T3.nFace = 0;
    Model bad_corner = Box_Die();
    bad_corner.T3.Face(5) = 9; // only 8 nodes
    Model short_list = Box_Die();
    short_list.V3.nXYZ = 9;
    for (const Model* m : {&no_faces, &bad_corner, &short_list}) {
        Die_Contact_Surface(Box_Die(), 0); // something in MODL first
        Die_Contact_Surface(*m, 0);
        EXPECT_EQ(MODL.V3.nXYZ, 0);
        EXPECT_EQ(MODL.T3.nFace, 0);
    }
}

// The cut face x = 0 of the box lies in a symmetry plane whose normal points away from the body:
// that face moves by L along the normal and a band of four quadrilaterals closes the gap.
TEST_F(DieContactSurface, CutFaceInTheSymmetryPlaneIsPushedOutAndClosed) {
    Add_Symmetry(Symmetry({-1, 0, 0}, 2));
    const Model die = Box_Die();
    Die_Contact_Surface(die, 0); // L = 1
    ASSERT_EQ(MODL.V3.nXYZ, 12);
    ASSERT_EQ(MODL.T3.nFace, 12 + 8);
    for (int k = 1; k <= 8; ++k) // the model's nodes stay where they are
        for (int j = 0; j < 3; ++j) EXPECT_EQ(Node(k)[j], die.V3.XYZ(3 * k - 2 + j)) << k;
    for (int k = 9; k <= 12; ++k) EXPECT_DOUBLE_EQ(Node(k)[0], -1.0) << k;
    const std::vector<Tri> t = Triangles();
    EXPECT_TRUE(Closed_And_Oriented(t));
    EXPECT_NEAR(Enclosed_Volume(t), 4.0 + 2.0 * 1.0, 1e-12);
    // The moved cut face (triangles 11 and 12 of the model) uses only duplicates.
    for (int f : {11, 12})
        for (int c = 0; c < 3; ++c) EXPECT_GE(t[f - 1][c], 9);
    // The last band quadrilateral is a 1 x 1 square: equal diagonals split it into (a, b, d), (b, c, d).
    const Tri& t1 = t[18];
    const Tri& t2 = t[19];
    EXPECT_EQ(t1[1], t2[0]);
    EXPECT_EQ(t1[2], t2[2]);
}

TEST_F(DieContactSurface, ExtensionLengthFollowsTheStageElementSize) {
    Add_Symmetry(Symmetry({-1, 0, 0}, 2));
    struct Case {
        double workpiece_volume; // 0: no workpiece
        double die_volume;
        std::int32_t n;
        double length;
    };
    const double v1 = 30000 * std::sqrt(2.0) / 12; // element volume of a tetrahedron of edge 1
    const Case cases[] = {
        {v1, 4.0, 30000, 1.0},         {1000 * v1, 4.0, 30000, 10.0}, {1000 * v1, 4.0, -30000, 10.0},
        {1000 * v1, 4.0, 0, 1.0},      {0, 0.0, 30000, 1.0},          {0, 1000 * v1, 30000, 10.0},
        {0.001 * v1, 4.0, 30000, 1.0}, // below 1: at least 1
    };
    for (const Case& c : cases) {
        PRJ_Resize_WPCS(PRJ_WPCS, 0);
        if (c.workpiece_volume > 0) Add_Workpiece(-c.workpiece_volume); // the magnitude is used
        Model die = Box_Die();
        die.Volume = c.die_volume;
        Die_Contact_Surface(die, c.n);
        ASSERT_EQ(MODL.V3.nXYZ, 12);
        EXPECT_NEAR(Node(9)[0], -c.length, 1e-9) << c.workpiece_volume << " " << c.n;
    }
}

TEST_F(DieContactSurface, SurfaceBehindThePlaneIsUnchanged) {
    Add_Symmetry(Symmetry({-1, 0, 0}, 2));
    Model die = Box_Die();
    for (int k = 1; k <= 8; ++k) die.V3.XYZ(3 * k - 2) += 0.5; // x from 0.5 to 2.5
    Die_Contact_Surface(die, 0);
    EXPECT_EQ(MODL.V3.nXYZ, 8);
    EXPECT_EQ(MODL.T3.nFace, 12);
    EXPECT_EQ(Node(1)[0], 0.5);
}

TEST_F(DieContactSurface, SurfaceWhollyOnTheNormalSideIsMovedWhole) {
    Add_Symmetry(Symmetry({1, 0, 0}, 2)); // normal into the body: everything is kept
    const Model die = Box_Die();
    Die_Contact_Surface(die, 0);
    ASSERT_EQ(MODL.V3.nXYZ, 8);
    ASSERT_EQ(MODL.T3.nFace, 12);
    for (int k = 1; k <= 8; ++k) EXPECT_DOUBLE_EQ(Node(k)[0], die.V3.XYZ(3 * k - 2) + 1.0);
}

TEST_F(DieContactSurface, SymmetryModelsWithoutAPlaneArePassedOver) {
    Model two_nodes = Symmetry({-1, 0, 0}, 1);
    two_nodes.V3.nXYZ = 2;
    Model flat = Symmetry({-1, 0, 0}, 1);
    for (int i = 1; i <= 3; ++i) flat.T3.Norm(i) = 0; // no usable normal
    Model off = Symmetry({-1, 0, 0}, 2);
    off.T3.Type(1) = off.T3.Type(2) = -1; // switched off
    Add_Symmetry(two_nodes);
    Add_Symmetry(flat);
    Add_Symmetry(off);
    Die_Contact_Surface(Box_Die(), 0);
    EXPECT_EQ(MODL.V3.nXYZ, 8);
    EXPECT_EQ(MODL.T3.nFace, 12);
}

// Two symmetry planes x = 0 and y = 0 meeting at the die's corner edge.
TEST_F(DieContactSurface, TwoSymmetryPlanesGiveAClosedSurface) {
    Add_Symmetry(Symmetry({-1, 0, 0}, 2));
    Add_Symmetry(Symmetry({0, -1, 0}, 2));
    const Model die = Box_Die();
    Die_Contact_Surface(die, 0);
    // Plane 2 keeps the face y = 0 and the band quadrilateral of plane 1 on it: six boundary edges.
    ASSERT_EQ(MODL.V3.nXYZ, 18);
    ASSERT_EQ(MODL.T3.nFace, 12 + 2 * 4 + 2 * 6);
    const std::vector<Tri> t = Triangles();
    EXPECT_TRUE(Closed_And_Oriented(t));
    for (int k = 1; k <= 8; ++k)
        for (int j = 0; j < 3; ++j) EXPECT_EQ(Node(k)[j], die.V3.XYZ(3 * k - 2 + j)) << k;
    // Every node of the second band lies at y <= -1.
    for (int k = 13; k <= 18; ++k) EXPECT_LE(Node(k)[1], -1.0 + 1e-12) << k;
}

// A second symmetry model of a single triangle has no second triangle normal: its plane normal
// stands in, so the result is that of the same plane given as two triangles.
TEST_F(DieContactSurface, SecondSymmetryModelOfOneTriangle) {
    Add_Symmetry(Symmetry({-1, 0, 0}, 2));
    Add_Symmetry(Symmetry({0, -1, 0}, 2));
    Die_Contact_Surface(Box_Die(), 0);
    std::vector<double> two(MODL.V3.XYZ.begin(), MODL.V3.XYZ.end());
    const std::vector<Tri> two_t = Triangles();

    PRJ_Resize_SYMM(PRJ_SYMM, 1);
    Add_Symmetry(Symmetry({0, -1, 0}, 1));
    Die_Contact_Surface(Box_Die(), 0);
    std::vector<double> one(MODL.V3.XYZ.begin(), MODL.V3.XYZ.end());
    EXPECT_EQ(one, two);
    EXPECT_EQ(Triangles(), two_t);
}

// ---------------------------------------------------------------------------------------------
// Die_Node_Remap

// Model mesh: nodes at x = 1, 2, 3 (y, z 0). Contact surface: the same points in reverse order
// behind two further points, so model node k is contact node 6 - k.
void Fill_Die(Q3DSIF_Die& die, int index, int stage, int side) {
    die.Index = index;
    die.Stage = stage;
    die.Side = side;
    die.nModel_Node = 3;
    die.Model_XYZ.Alloc(9);
    for (int k = 1; k <= 3; ++k) die.Model_XYZ(3 * k - 2) = k;
    die.nNode = 5;
    die.XYZ.Alloc(15);
    const double x[5] = {10, 20, 3, 2, 1};
    for (int k = 1; k <= 5; ++k) die.XYZ(3 * k - 2) = x[k - 1];
}

class DieNodeRemap : public ::testing::Test {
protected:
    void SetUp() override {
        Q3DSIF_Reset();
        PM3D_SIF& sif = PM3D.SIF;
        sif.nDie = 3;
        sif.Die_Data.Alloc(3);
        Fill_Die(sif.Die_Data(1), 1, 1, 1);
        Fill_Die(sif.Die_Data(2), 2, 1, 2);
        Fill_Die(sif.Die_Data(3), 3, 2, 1);
        SCF& r = PM3D.SCF;
        r.nStage = 2;
        for (Array_I4* a : {&r.Stroke_Control_Type, &r.Stroke_P1_Body, &r.Stroke_P1_Node, &r.Stroke_P2_Body,
                            &r.Stroke_P2_Node})
            a->Alloc(2);
        Set_Stage(1, 2, 1, 1, 2, 3);
        Set_Stage(2, 2, 3, 2, 2, 2); // die 2 is not a die of stage 2
    }
    void TearDown() override { Q3DSIF_Reset(); }

    void Set_Stage(int s, int method, int b1, int n1, int b2, int n2) {
        SCF& r = PM3D.SCF;
        r.Stroke_Control_Type(s) = method;
        r.Stroke_P1_Body(s) = b1;
        r.Stroke_P1_Node(s) = n1;
        r.Stroke_P2_Body(s) = b2;
        r.Stroke_P2_Node(s) = n2;
    }
    std::vector<int> Stage(int s) {
        const SCF& r = PM3D.SCF;
        return {r.Stroke_P1_Body(s), r.Stroke_P1_Node(s), r.Stroke_P2_Body(s), r.Stroke_P2_Node(s)};
    }
    void Set_Slave(int d, int kind, int first, std::array<int, 3> ints) {
        Q3DSIF_Die& die = PM3D.SIF.Die_Data(d);
        die.Press_Kind = kind;
        die.Press_D_First = first;
        for (int j = 0; j < 3; ++j) die.Press_D_Int[j] = ints[j];
    }
    std::vector<int> Slave(int d) {
        const Q3DSIF_Die& die = PM3D.SIF.Die_Data(d);
        return {die.Press_D_First, die.Press_D_Int[0], die.Press_D_Int[1], die.Press_D_Int[2]};
    }
};

TEST_F(DieNodeRemap, StrokePointsBothWaysAndBack) {
    Die_Node_Remap(1);
    EXPECT_EQ(Stage(1), (std::vector<int>{1, 5, 2, 3}));
    EXPECT_EQ(Stage(2), (std::vector<int>{3, 2, 2, 2})); // lower die not found: unchanged
    Die_Node_Remap(-1);
    EXPECT_EQ(Stage(1), (std::vector<int>{1, 1, 2, 3}));
    EXPECT_EQ(Stage(2), (std::vector<int>{3, 2, 2, 2}));
}

// A project simulated with flash stores nDie negated; its stroke points are converted all the same,
// and the conversion back restores them.
TEST_F(DieNodeRemap, FlashProjectIsConvertedBothWays) {
    PM3D.SIF.nDie = -3;
    Set_Stage(1, 60, -1, 2, -2, 1);
    Die_Node_Remap(1);
    EXPECT_EQ(Stage(1), (std::vector<int>{-1, 4, -2, 5}));
    Die_Node_Remap(-1);
    EXPECT_EQ(Stage(1), (std::vector<int>{-1, 2, -2, 1}));
}

TEST_F(DieNodeRemap, CasesLeftAloneOrZeroed) {
    struct Case {
        int method, b1, n1, b2, n2;
        std::vector<int> after;
    };
    const Case cases[] = {
        {1, 1, 1, 2, 3, {1, 1, 2, 3}},  // the stage uses no die points
        {2, 2, 1, 1, 3, {2, 1, 1, 3}},  // P1 names a lower die
        {2, 1, 0, 2, 3, {1, 0, 2, 3}},  // node 0
        {2, 1, 4, 2, -1, {1, 0, 2, 0}}, // beyond the model's 3 nodes, negative
        {2, 9, 1, 2, 3, {9, 1, 2, 3}},  // no such die
    };
    for (const Case& c : cases) {
        Set_Stage(1, c.method, c.b1, c.n1, c.b2, c.n2);
        Die_Node_Remap(1);
        EXPECT_EQ(Stage(1), c.after) << c.method << " " << c.b1 << " " << c.n1;
    }
    Set_Stage(1, 2, 1, 1, 2, 3);
    for (int mode : {0, 2, -2}) {
        Die_Node_Remap(mode);
        EXPECT_EQ(Stage(1), (std::vector<int>{1, 1, 2, 3})) << mode;
    }
}

TEST_F(DieNodeRemap, EquallyNearNodesGiveTheHighestNumber) {
    Q3DSIF_Die& die = PM3D.SIF.Die_Data(1);
    die.XYZ(7) = 1; // contact nodes 3, 4 and 5 all at x = 1, where model node 1 lies
    die.XYZ(10) = 1;
    Die_Node_Remap(1);
    EXPECT_EQ(Stage(1)[1], 5);
}

TEST_F(DieNodeRemap, SlaveMotionNodes) {
    Set_Slave(2, 102, 1, {2, 3, 3}); // die 1 node 2, die 3 node 3
    Set_Slave(3, 102, 1, {1, 4, 1}); // die 4 does not exist: left alone
    Set_Slave(1, 1, 2, {1, 3, 1});   // not a slave motion
    PM3D.SIF.nDie = -3;              // flash project
    Die_Node_Remap(1);
    EXPECT_EQ(Slave(2), (std::vector<int>{1, 4, 3, 3}));
    EXPECT_EQ(Slave(3), (std::vector<int>{1, 1, 4, 1}));
    EXPECT_EQ(Slave(1), (std::vector<int>{2, 1, 3, 1}));
    Die_Node_Remap(-1);
    EXPECT_EQ(Slave(2), (std::vector<int>{1, 2, 3, 3}));
}

// Through a real contact surface: numbers picked on the model survive save and open.
TEST_F(DieNodeRemap, RoundTripThroughAContactSurface) {
    Init_Module_PRJ(0);
    PRJ_Resize_SYMM(PRJ_SYMM, 1);
    SRF_Copy_Model(Symmetry({-1, 0, 0}, 2), PRJ_SYMM(1));
    const Model model = Box_Die();
    Die_Contact_Surface(model, 0);
    Q3DSIF_Die& die = PM3D.SIF.Die_Data(1);
    die.nModel_Node = model.V3.nXYZ;
    die.Model_XYZ = model.V3.XYZ;
    die.nNode = MODL.V3.nXYZ;
    die.XYZ = MODL.V3.XYZ;
    for (int k = 1; k <= 8; ++k) {
        Set_Stage(1, 2, 1, k, 2, 1);
        Die_Node_Remap(1);
        const int contact = Stage(1)[1];
        ASSERT_GE(contact, 1);
        for (int j = 0; j < 3; ++j) EXPECT_EQ(Node(contact)[j], model.V3.XYZ(3 * k - 2 + j)) << k;
        Die_Node_Remap(-1);
        EXPECT_EQ(Stage(1)[1], k);
    }
    Init_Module_PRJ(0);
    MODL_Clear(MODL);
}

} // namespace
