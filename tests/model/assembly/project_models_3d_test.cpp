/*
 * Builds small workpiece, die and symmetry records in PM3D.SIF and checks the models that the
 * Q3DSIF conversions make of them in PRJ. A test fills the records through the helpers, runs the
 * conversions it needs, then reads back triangles, frames, colours, ranges and volumes. Records,
 * models and colours are module state shared between tests, so the fixture resets them before and
 * after each one. Arrays such as Model_XYZ and T3.Face are flat and count from 1, three numbers to
 * a point or triangle, while plain C arrays such as Frame count from 0.
 */
#include "model/assembly/project_models_3d.h"

#include "mesh/color_module.h"
#include "mesh/model_record.h"
#include "mesh/modl_record.h"
#include "model/module_init.h"
#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "platform/log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// Copies a vector into one of the module's arrays, which count from 1, so v[0] goes to a(1). The
// array is sized from the vector and not from any announced count, which lets a test make the two
// disagree.
template <class A, class T> void Project_Models_3d_Fill(A& a, const std::vector<T>& v) {
    a.Alloc(static_cast<int>(v.size()));
    for (int i = 0; i < static_cast<int>(v.size()); ++i) a(i + 1) = v[static_cast<std::size_t>(i)];
}

// Corners of the unit tetrahedron.
const std::vector<double> PROJECT_MODELS_3D_TETRA_XYZ = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};

// Grows the array by one, which has to keep the earlier entries, and moves nWorkpiece along with
// it. The next call resizes the array again, so a test finishes with one returned reference before
// it adds another workpiece.
Q3DSIF_Workpiece& Add_Workpiece(int kind, const std::string& name) {
    auto& a = PM3D.SIF.Workpiece_Data;
    const int n = a.Count() + 1;
    a.Resize(n);
    PM3D.SIF.nWorkpiece = n;
    Q3DSIF_Workpiece& w = a(n);
    w.Kind = kind;
    w.Name.Set(name);
    w.Name_Set = 1;
    return w;
}

// Side 1 ends up in PRJ_UDIE and side 2 in PRJ_LDIE, each in the order of adding. The returned
// reference is used before the next call, as with Add_Workpiece.
Q3DSIF_Die& Project_Models_3d_Add_Die(int side, const std::string& name) {
    auto& a = PM3D.SIF.Die_Data;
    const int n = a.Count() + 1;
    a.Resize(n);
    PM3D.SIF.nDie = n;
    Q3DSIF_Die& d = a(n);
    d.Stage = 1;
    d.Side = side;
    d.Name.Set(name);
    return d;
}

// The unit square in the plane z = 0 as a die or symmetry mesh with the given faces.
void Square_Surface(Q3DSIF_Surface& s, const std::vector<std::int32_t>& faces) {
    // The corners run counter-clockwise seen from +z, so the face (1, 2, 3) taken in this order
    // has the normal (0, 0, 1).
    s.nModel_Node = 4;
    Project_Models_3d_Fill(s.Model_XYZ, std::vector<double>{0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0});
    // A face takes four numbers, with 0 in the fourth place for a triangle: {1, 2, 3, 0, 1, 3, 4,
    // 0} gives 8 / 4 = 2 faces.
    s.nModel_Elem = static_cast<int>(faces.size()) / 4;
    Project_Models_3d_Fill(s.Model_Conn, faces);
}

// A set drops the starting corner and the winding, so direction has to be checked through the
// normals. Triangle 2 is read from places 4, 5 and 6.
std::set<int> Corners(const Model& m, int f) {
    return {m.T3.Face(3 * f - 2), m.T3.Face(3 * f - 1), m.T3.Face(3 * f)};
}

void Expect_Color(const Model& m, int entry) {
    // The table entry holds its first channel in the lowest byte: 0x030201 would give 1, 2, 3. The
    // fourth channel comes from the Color module instead.
    const std::uint32_t c = Body_Color_Table(entry);
    EXPECT_EQ(m.Color[0], c & 0xFF);
    EXPECT_EQ(m.Color[1], (c >> 8) & 0xFF);
    EXPECT_EQ(m.Color[2], (c >> 16) & 0xFF);
    EXPECT_EQ(m.Color[3], Color.Alpha & 0xFF);
}

// Every triangle's normal points away from the centre c.
void Expect_Outward(const Model& m, const double c[3]) {
    for (int f = 1; f <= m.T3.nFace; ++f) {
        // One corner is enough, since the product is the same for every point in the triangle's
        // plane. A mesh without triangles would pass, so the callers check nFace as well.
        const int a = m.T3.Face(3 * f - 2);
        double dot = 0;
        for (int k = 0; k < 3; ++k) dot += (m.V3.XYZ(3 * a - 2 + k) - c[k]) * m.T3.Norm(3 * f - 2 + k);
        EXPECT_GT(dot, 0) << "triangle " << f;
    }
}

class ProjectModels3D : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override {
        // The captured vector is a local of the test body and no longer exists here, so the log
        // must let go of it first.
        Log_Capture(nullptr);
        Reset();
    }
    static void Reset() {
        Init_Module_PRJ(0);
        Init_Module_MODL(0);
        Init_Module_Color(0);
        Q3DSIF_Reset();
    }
};

TEST_F(ProjectModels3D, SurfaceWorkpieceTrianglesComeBackReversed) {
    // The file holds the outward triangles of a tetrahedron reversed, as the save writes them.
    Q3DSIF_Workpiece& w = Add_Workpiece(5, "billet");
    // Expected back in Tag for a surface, whereas the generated shapes of the next test use this
    // field as the generator mode.
    w.Mesh_Option = 2;
    w.Frame[0] = 5; // a surface's frame is not taken over
    // Distinct values show where each one lands: Ctrl[0] = 11 in Grid_Mode, Ctrl[3] = 14 in
    // Grid_Count[2], Ctrl[6] = 17 in Flow_Count[2].
    for (int j = 0; j < 7; ++j) w.Ctrl[j] = 11 + j;
    w.nNode = 4;
    Project_Models_3d_Fill(w.XYZ, PROJECT_MODELS_3D_TETRA_XYZ);
    w.nElem = 5;
    // Outward (1,3,2), (1,2,4), (1,4,3), (2,3,4) reversed, and one triangle naming a node that does
    // not exist.
    Project_Models_3d_Fill(w.Conn, std::vector<std::int32_t>{2, 3, 1, 4, 2, 1, 3, 4, 1, 4, 3, 2, 1, 2, 9});
    // Set once for the whole record, not per workpiece, and expected in Layer_Exp.
    PM3D.SIF.Workpiece_Subkind = 4;
    std::vector<std::string> log;
    Log_Capture(&log);

    Q3DSIF_Workpieces_To_Project();

    ASSERT_EQ(PRJ.nWPCS, 1);
    const Model& m = PRJ_WPCS(1);
    EXPECT_EQ(m.Kind, 5);
    EXPECT_EQ(m.Layer_Exp, 4);
    EXPECT_EQ(m.Tag, 2);
    EXPECT_EQ(m.Dim, 3);
    EXPECT_EQ(m.Local_O[0], 0.0);
    EXPECT_EQ(m.Local_U[0], 1.0);
    EXPECT_EQ(m.Local_V[1], 1.0);
    EXPECT_EQ(m.Grid_Mode, 11);
    EXPECT_EQ(m.Grid_Count[2], 14);
    EXPECT_EQ(m.Flow_Count[2], 17);
    EXPECT_EQ(m.Grid_Aux[0], 0);
    EXPECT_EQ(m.Grid_Aux[1], 0);
    EXPECT_EQ(m.Name.View(), "billet");
    EXPECT_EQ(m.Name_Flag, 1);
    EXPECT_EQ(m.Display_Word, Model_Word(1, -1));
    EXPECT_EQ(m.Label_Word, 0);
    Expect_Color(m, 1);
    EXPECT_EQ(m.V3.nXYZ, 4);
    // Five triangles went in and (1, 2, 9) is dropped, as there are only four nodes.
    ASSERT_EQ(m.T3.nFace, 4);
    const double c[3] = {0.25, 0.25, 0.25};
    Expect_Outward(m, c);
    // Base area 1/2 times height 1, divided by 3.
    EXPECT_NEAR(m.Volume, 1.0 / 6.0, 1e-12);
    const double range[6] = {0, 1, 0, 1, 0, 1};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(m.Range[k], range[k]);
    EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                            [](const std::string& s) { return s.find("billet") != std::string::npos; }));
}

TEST_F(ProjectModels3D, GeneratedShapesFromTheirDimensions) {
    {
        Q3DSIF_Workpiece& w = Add_Workpiece(1, "plate");
        // Two opposite corners, (1, 2) and (3, 5), so the plate spans x from 1 to 3 and y from 2
        // to 5.
        const double dim[4] = {1, 2, 3, 5};
        std::copy(dim, dim + 4, w.Dim);
        w.Mesh_Option = 0; // flat
        w.Mesh_Size[0] = 0.5;
        // Origin first, then the two axis directions. The origin lifts the flat plate to z = 7,
        // which is why its range ends in 7, 7.
        const double frame[9] = {0, 0, 7, 1, 0, 0, 0, 1, 0};
        std::copy(frame, frame + 9, w.Frame);
    }
    {
        Q3DSIF_Workpiece& w = Add_Workpiece(2, "ball");
        w.Dim0 = 10;
        w.Mesh_Option = 1; // revolved, full turn
        w.Mesh_Size[1] = 360;
        w.Frame[3] = 1;
        w.Frame[7] = 1;
    }

    {
        Q3DSIF_Workpiece& w = Add_Workpiece(3, "odd mode");
        w.Dim[0] = 4;
        w.Dim[3] = 2;
        // The entry must keep its kind and name and merely get no triangles, without disturbing
        // the two bodies before it.
        w.Mesh_Option = 7; // no such generator mode
    }

    Q3DSIF_Workpieces_To_Project();

    ASSERT_EQ(PRJ.nWPCS, 3);
    EXPECT_EQ(PRJ_WPCS(3).Kind, 3);
    EXPECT_EQ(PRJ_WPCS(3).T3.nFace, 0);
    EXPECT_EQ(PRJ_WPCS(3).Name.View(), "odd mode");

    const Model& plate = PRJ_WPCS(1);
    EXPECT_EQ(plate.Kind, 1);
    EXPECT_EQ(plate.Local_A[0], 1.0);
    EXPECT_EQ(plate.Local_A[2], 3.0);
    EXPECT_EQ(plate.Local_B[0], 5.0);
    EXPECT_EQ(plate.Local_B[1], 0.5);
    EXPECT_EQ(plate.Local_O[2], 7.0);
    EXPECT_GT(plate.T3.nFace, 0);
    const double range[6] = {1, 3, 2, 5, 7, 7};
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(plate.Range[k], range[k], 1e-12) << k;
    EXPECT_EQ(plate.Line.nLine, 0); // the generator's outline is not kept
    Expect_Color(plate, 1);

    const Model& ball = PRJ_WPCS(2);
    EXPECT_EQ(ball.Kind, 2);
    // The single Dim0 is spread over all four dimension fields.
    for (double d : {ball.Local_A[0], ball.Local_A[1], ball.Local_A[2], ball.Local_B[0]}) EXPECT_EQ(d, 10.0);
    EXPECT_GT(ball.T3.nFace, 0);
    EXPECT_NEAR(ball.Range[1], 10.0, 1e-9);
    // The range reaches 10 in x but 20 in y, so the ball of radius 10 sits with its centre at y =
    // 10, not at the frame's origin.
    EXPECT_NEAR(ball.Range[3], 20.0, 1e-9);
    // Only a lower bound of 80 % of the sphere's volume, because flat facets enclose less than the
    // true sphere.
    EXPECT_GT(ball.Volume, 0.8 * 4.0 / 3.0 * 3.14159265358979 * 1000.0);
    Expect_Color(ball, 2);
}

TEST_F(ProjectModels3D, VolumeWorkpieceGetsItsBoundarySurface) {
    Q3DSIF_Workpiece& w = Add_Workpiece(6, "tet");
    w.nNode = 4;
    Project_Models_3d_Fill(w.XYZ, PROJECT_MODELS_3D_TETRA_XYZ);
    w.nElem = 2;
    // The cell (1, 2, 3, 4) as the save stores it, and a cell naming a node that does not exist.
    Project_Models_3d_Fill(w.Conn, std::vector<std::int32_t>{3, 2, 1, 4, 1, 2, 3, 8});
    // An earlier project's body in the entry goes away.
    PRJ_Resize_WPCS(PRJ_WPCS, 1);
    // Two leftover quadrilaterals, which must read as 0 after the conversion.
    Model_Resize_Q4(PRJ_WPCS(1), 2);
    PRJ_WPCS(1).Q4.nFace = 2;

    Q3DSIF_Workpieces_To_Project();

    const Model& m = PRJ_WPCS(1);
    EXPECT_EQ(m.Kind, 6);
    EXPECT_EQ(m.Dim, 3);
    // The cell (1, 2, 3, 8) is dropped because node 8 is above nNode = 4. The remaining
    // tetrahedron shares no side, so all four become boundary triangles.
    EXPECT_EQ(m.T4.nPoly, 1);
    EXPECT_EQ(m.V3.nXYZ, 4);
    EXPECT_EQ(m.T3.nFace, 4);
    EXPECT_EQ(m.Q4.nFace, 0);
    EXPECT_EQ(m.Display_Word, Model_Word(1, -1));
    const double c[3] = {0.25, 0.25, 0.25};
    Expect_Outward(m, c);
    EXPECT_NEAR(m.Volume, 1.0 / 6.0, 1e-12);
    EXPECT_EQ(m.Range[1], 1.0);
    Expect_Color(m, 1);
}

TEST_F(ProjectModels3D, KindWithoutGeometryLeavesAnEmptyEntryAndColoursRunOn) {
    // Three old entries against two new workpieces: the list has to shrink to 2 and entry 1 must
    // lose its old nodes.
    PRJ_Resize_WPCS(PRJ_WPCS, 3);
    Model_Resize_V3(PRJ_WPCS(1), 3); // a body of the project opened before
    PRJ_WPCS(1).V3.nXYZ = 3;
    Add_Workpiece(4, "none");
    {
        Q3DSIF_Workpiece& w = Add_Workpiece(5, "shell");
        w.nNode = 4;
        Project_Models_3d_Fill(w.XYZ, PROJECT_MODELS_3D_TETRA_XYZ);
        w.nElem = 4;
        Project_Models_3d_Fill(w.Conn, std::vector<std::int32_t>{2, 3, 1, 4, 2, 1, 3, 4, 1, 4, 3, 2});
    }
    // The lower die is added first on purpose. The upper one still gets colour 3 and the lower one
    // 4, after the two workpieces.
    Square_Surface(Project_Models_3d_Add_Die(2, "lower"), {1, 2, 3, 0});
    Square_Surface(Project_Models_3d_Add_Die(1, "upper"), {1, 2, 3, 0});

    Q3DSIF_Workpieces_To_Project();
    Q3DSIF_Dies_To_Project();

    ASSERT_EQ(PRJ.nWPCS, 2);
    // The entry stays in place although it is empty, so the shell keeps number 2 and with it
    // colour 2.
    EXPECT_EQ(PRJ_WPCS(1).V3.nXYZ, 0);
    EXPECT_EQ(PRJ_WPCS(1).Kind, 0);
    Expect_Color(PRJ_WPCS(2), 2);
    ASSERT_EQ(PRJ.nUDIE, 1);
    ASSERT_EQ(PRJ.nLDIE, 1);
    EXPECT_EQ(PRJ_UDIE(1).Name.View(), "upper");
    Expect_Color(PRJ_UDIE(1), 3);
    EXPECT_EQ(PRJ_LDIE(1).Name.View(), "lower");
    Expect_Color(PRJ_LDIE(1), 4);
}

TEST_F(ProjectModels3D, DieFacesQuadrilateralsAndChecks) {
    {
        Q3DSIF_Die& d = Project_Models_3d_Add_Die(1, "quad");
        Square_Surface(d, {1, 2, 3, 4});
        const double ref[6] = {1, 2, 3, 4, 5, 6};
        std::copy(ref, ref + 6, d.Model_Ref);
        d.Model_Opt1 = 400;
        d.Model_Opt2 = 2000;
    }
    // A fourth node out of range keeps the first triangle only.
    Square_Surface(Project_Models_3d_Add_Die(1, "bad fourth"), {1, 2, 3, 5});
    // More faces announced than the list holds.
    {
        Q3DSIF_Die& d = Project_Models_3d_Add_Die(1, "short");
        Square_Surface(d, {1, 2, 3, 0});
        // The arrays hold one face and four nodes, and those real lengths must win over the
        // announced 50 and 9.
        d.nModel_Elem = 50;
        d.nModel_Node = 9;
    }
    // No nodes and no faces: the group held no model, and none is made.
    {
        Q3DSIF_Die& d = Project_Models_3d_Add_Die(2, "empty");
        // A reference point alone does not count as a model, so nLDIE stays 0.
        d.Model_Ref[0] = 9;
    }

    Q3DSIF_Dies_To_Project();

    ASSERT_EQ(PRJ.nUDIE, 3);
    const Model& q = PRJ_UDIE(1);
    EXPECT_EQ(q.Kind, 5);
    EXPECT_EQ(q.Dim, 3);
    EXPECT_EQ(q.Ref_P1[0], 1.0);
    EXPECT_EQ(q.Ref_P2[2], 6.0);
    EXPECT_EQ(q.Grid_Aux[0], 400);
    EXPECT_EQ(q.Grid_Aux[1], 2000);
    EXPECT_EQ(q.Grid_Mode, 0);
    EXPECT_EQ(q.Local_U[0], 1.0);
    ASSERT_EQ(q.T3.nFace, 2);
    std::set<std::set<int>> tris = {Corners(q, 1), Corners(q, 2)};
    EXPECT_EQ(tris, (std::set<std::set<int>>{{1, 2, 3}, {1, 3, 4}}));
    // Norm(3 * f) is the z component. Die faces are turned round on the way in, so +1 becomes -1.
    for (int f = 1; f <= 2; ++f) EXPECT_EQ(q.T3.Norm(3 * f), -1.0); // the face (1, 2, 3, 4) reversed
    EXPECT_NEAR(q.Range[1], 1.0, 0);

    EXPECT_EQ(PRJ_UDIE(2).T3.nFace, 1);
    EXPECT_EQ(PRJ_UDIE(3).T3.nFace, 1);
    EXPECT_EQ(PRJ_UDIE(3).V3.nXYZ, 4);
    EXPECT_EQ(PRJ.nLDIE, 0);
}

TEST_F(ProjectModels3D, SymmetryPlanesKeepTheirTriangleOrder) {
    auto& a = PM3D.SIF.Symmetry_Data;
    a.Resize(1);
    PM3D.SIF.nSymm = 1;
    Square_Surface(a(1), {1, 2, 3, 0, 1, 3, 4, 0});
    a(1).Model_Opt1 = 5; // a plane has no element-count settings

    Q3DSIF_Symmetry_To_Project();

    ASSERT_EQ(PRJ.nSYMM, 1);
    const Model& s = PRJ_SYMM(1);
    ASSERT_EQ(s.T3.nFace, 2);
    // Here the stored winding is kept, unlike for workpieces and dies, so the normals stay at +1.
    for (int f = 1; f <= 2; ++f) EXPECT_EQ(s.T3.Norm(3 * f), 1.0);
    EXPECT_EQ(s.Grid_Aux[0], 0);
    // Symmetry planes have a fixed colour, 255, 255, 0, and do not take an entry of the body
    // colour table.
    EXPECT_EQ(s.Color[0], 255);
    EXPECT_EQ(s.Color[1], 255);
    EXPECT_EQ(s.Color[2], 0);
    EXPECT_EQ(s.Color[3], Color.Alpha & 0xFF);
}

} // namespace
