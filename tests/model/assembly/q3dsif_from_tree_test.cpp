/*
 * Builds a small project in the global PRJ records and a project tree, runs Q3DSIF_From_Tree, and
 * compares the global PM3D.SIF records it fills with values worked out by hand. The fixture fills
 * the records, while each test builds its own tree, then calls Size_Stages for the stage settings,
 * and only then runs the conversion, which reads all three. The conversion also rewrites the
 * solver number and the stroke points in PM3D.SCF, so those are checked as results too. Because
 * the state is global, the fixture resets it both before and after each test.
 */
#include "model/assembly/q3dsif_from_tree.h"

#include "model/module_init.h"
#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"
#include "platform/recorder.h"
#include "tests/model/project_3d_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using project_3d_fixture::Add;
using project_3d_fixture::Make_Mesh;
using project_3d_fixture::Make_Tetra;
using project_3d_fixture::Start_Tree;

// Total workpiece volume for which 30000 elements give the element size 0.2.
const double V0 = 30000.0 * 1.4142135623730951 / 12.0;

// Copies a one-based array into a vector, so that one comparison covers the element count as well
// as the values, and a failure prints both lists.
std::vector<double> Values(const Array_R8& a) {
    std::vector<double> v;
    for (int i = 1; i <= a.Count(); ++i) v.push_back(a(i));
    return v;
}
std::vector<int> Values(const Array_I4& a) {
    std::vector<int> v;
    for (int i = 1; i <= a.Count(); ++i) v.push_back(a(i));
    return v;
}

// Gives every per-stage array n entries and stores one element count per stage; elements must hold
// at least n values. The control type is set to 1 here, so a test that wants its stroke points
// converted has to set another type after this call.
void Size_Stages(int n, std::vector<int> elements) {
    SCF& r = PM3D.SCF;
    r.nStage = n;
    for (Array_I4* a : {&r.Stage_Int_1, &r.Stroke_Control_Type, &r.Stroke_P1_Body, &r.Stroke_P1_Node,
                        &r.Stroke_P2_Body, &r.Stroke_P2_Node})
        a->Alloc(n, 1);
    for (int s = 1; s <= n; ++s) {
        r.Stage_Int_1(s) = elements[s - 1];
        r.Stroke_Control_Type(s) = 1;
    }
}

// Holds the records shared by the tests but deliberately no tree: what reaches PM3D.SIF depends on
// which items a test adds. The numbers below are mostly distinct, so that a swapped or shifted
// field shows up in the comparisons.
class Q3DSIFFromTree : public ::testing::Test {
protected:
    void SetUp() override {
        // The resets come first, because everything after them writes into the records they
        // initialise.
        Init_Module_PRJ(0);
        Q3DSIF_Reset();
        PRJ.Info.Type = 0;
        PRJ.Info.Simulation = 4;
        PRJ.Info.Zaveduv = 1;
        PRJ.Info.Problem = 3;

        PRJ_Resize_WPCS(PRJ_WPCS, 2);
        Model& w = PRJ_WPCS(1);
        // The volume is passed separately from the size, and V0 is chosen for the touch size
        // formula: 12 * V0 / (30000 * sqrt(2)) is 1, its cube root is 1, and 1 / 50 gives the
        // default friction value 0.02.
        Make_Tetra(w, {0, 0, 0}, 10.0, V0);
        w.Name.Set("billet");
        w.Name_Flag = 1;
        w.Layer_Exp = 3;
        w.Tag = 2;
        // These two entries come back as Mesh_Size[0] and Mesh_Size[1].
        w.Local_B[1] = 1.5;
        w.Local_B[2] = 2.5;
        // The values 1 to 9 run through O, U and V in turn, which fixes the order in which the
        // three vectors are laid out in the nine-entry Frame.
        for (int i = 0; i < 3; ++i) w.Local_O[i] = 1 + i, w.Local_U[i] = 4 + i, w.Local_V[i] = 7 + i;
        w.Grid_Mode = 1;
        // Together with Grid_Mode these counts form the sequence 1 to 7 expected in Ctrl: the
        // mode, three grid counts, three flow counts.
        w.Grid_Count[0] = 2, w.Grid_Count[1] = 3, w.Grid_Count[2] = 4;
        w.Flow_Count[0] = 5, w.Flow_Count[1] = 6, w.Flow_Count[2] = 7;
        // Zero volume keeps the project's total at V0, so the two-stage test can use this
        // workpiece without changing the expected touch sizes and element counts.
        Make_Tetra(PRJ_WPCS(2), {0, 0, 0}, 1.0, 0.0);

        // The upper die is upper-die model 25: beyond the 20 entries per stage of the die tables.
        PRJ_Resize_UDIE(PRJ_UDIE, 25);
        Model& u = PRJ_UDIE(25);
        // A tenth of the workpiece volume, which must give the die a tenth of the stage's
        // elements: 3000 of 30000.
        Make_Tetra(u, {0, 20, 0}, 5.0, V0 / 10.0);
        u.Name.Set("punch");
        u.Name_Flag = 1;
        for (int i = 0; i < 3; ++i) u.Ref_P1[i] = 11 + i, u.Ref_P2[i] = 21 + i;
        // Only the two-stage and press tests refer to this model from the tree, yet its nodes,
        // reaching up to y 35, also count for the size of the symmetry rectangles.
        Make_Tetra(PRJ_UDIE(2), {0, 30, 0}, 5.0, V0 / 10.0);
        PRJ_Resize_LDIE(PRJ_LDIE, 1);
        // The volume is tiny on purpose: its share would be 30000 * 0.001 / 3535.5, far below one
        // element, so the lower limit of the element count takes effect.
        Make_Tetra(PRJ_LDIE(1), {0, -10, 0}, 5.0, 1.0e-3);
        // Nonzero reference values on a die whose press stands still, so that the zeros expected
        // later can only come from clearing them.
        for (int i = 0; i < 3; ++i) PRJ_LDIE(1).Ref_P1[i] = 1.0;

        PRJ_Resize_Material(PRJ.Material, 2);
        Material& m = PRJ.Material(1);
        m.nConductivity = 2;
        m.ConductivityTemp[0] = 20, m.ConductivityTemp[1] = 800;
        m.Conductivity[0] = 0.05, m.Conductivity[1] = 0.03;
        m.nCapacity = 1;
        m.CapacityTemp[0] = 20, m.Capacity[0] = 3.6;
        Material& dm = PRJ.Material(2);
        dm.Name.Set("SKD61");
        dm.FromLibrary = 1;
        dm.YoungsModulus = 21000, dm.PoissonsRatio = 0.3, dm.ThermalExpansion = 1.2e-5;
        dm.nConductivity = 99; // more rows than the table holds: cut to 15

        PRJ_Resize_Press(PRJ.Press, 2);
        Press& p = PRJ.Press(1);
        p.Name.Set("press");
        p.FromLibrary = 1;
        p.PressModel = 2;
        p.nRow = 3;
        // The table is flat with five values to a row, so column c of row r is at 5 * r + c.
        // Column 1 arrives multiplied by six (60 becomes 360), while column 0 is copied unchanged.
        for (int r = 0; r < 3; ++r) p.PressTable[5 * r] = r, p.PressTable[5 * r + 1] = 60.0;
        Press& slave = PRJ.Press(2);
        slave.PressModel = 102;
        // No rows at all: the converted press must still come out with one.
        slave.nRow = 0;
        slave.StrokeDistance = 7.5;
        slave.StrokeDirection = 3.0;
        // Two pairs of model and node. A negative model number means a lower die and a positive
        // one an upper die, so this links node 2 of lower-die model 1 with node 1 of upper-die
        // model 25.
        slave.Stroke_Nodes[0] = -1, slave.Stroke_Nodes[1] = 2, slave.Stroke_Nodes[2] = 25,
        slave.Stroke_Nodes[3] = 1;

        PRJ_Resize_Friction(PRJ.Friction, 1);
        Friction& f = PRJ.Friction(1);
        f.Name.Set("mu");
        f.FromLibrary = 1;
        f.FrictionModel = 2;
        f.TouchLimit = 0.3, f.Coulomb = 0.1, f.ShearFactor = 0.4;
        PRJ_Resize_HeatDIES(PRJ.HeatDIES, 1);
        PRJ.HeatDIES(1).Name.Set("hot die");
        PRJ.HeatDIES(1).FromLibrary = 1;
        // The two values part ways in the result: the temperature becomes the first entry of the
        // die's Material, the coefficient becomes Heat_Value.
        PRJ.HeatDIES(1).InitialTemp = 250, PRJ.HeatDIES(1).ContactCoefficient = 0.02;
        PRJ_Resize_TypeDIES(PRJ.TypeDIES, 1);
        TypeDIES& t = PRJ.TypeDIES(1);
        t.TypeDIESModel = 4;
        // Expected in two places of the lower die, Type16[1] and the last friction entry, where it
        // replaces the default 1.0e15.
        t.SpringData[1] = 0.05;
        PRJ_Resize_Forming(PRJ.Zaveduv, 2);
    }
    void TearDown() override {
        // The records are global, so without this reset the tests that run afterwards in the same
        // process would see this project.
        Init_Module_PRJ(0);
        Q3DSIF_Reset();
    }

    // Stage 1: workpiece (model 1 with material 1), upper die (model 25, press 1, friction 1, die
    // heat 1), lower die (model 1, die type 1 after the model, slave press 2).
    std::int32_t One_Stage() {
        // Add takes the parent, the item kind and the number of the record the item names, and
        // returns the new item for use as a parent. Items belong to the die group they hang under,
        // and the order of the groups decides the die numbers.
        root = Start_Tree();
        const std::int32_t s1 = Add(root, 2, 1);
        const std::int32_t wp = Add(s1, 10, 0);
        Add(wp, 30, 1);
        Add(wp, 50, 1);
        const std::int32_t up = Add(s1, 12, 0);
        Add(up, 34, 25);
        Add(up, 52, 2);
        Add(up, 61, 1);
        Add(up, 71, 1);
        Add(up, 81, 1);
        const std::int32_t lo = Add(s1, 14, 0);
        Add(lo, 38, 1);
        Add(lo, 93, 1);
        Add(lo, 65, 2);
        Add(s1, 17, 1);
        return s1;
    }
    std::int32_t root = 0;
};

TEST_F(Q3DSIFFromTree, OneStageFieldByField) {
    One_Stage();
    Size_Stages(1, {30000});
    SCF& r = PM3D.SCF;
    // Has to follow Size_Stages, which writes 1. With type 2 the conversion replaces the model
    // references below by die numbers and puts the points in order.
    r.Stroke_Control_Type(1) = 2;
    r.Stroke_P1_Body(1) = -1, r.Stroke_P1_Node(1) = 1; // lower die, y -10
    r.Stroke_P2_Body(1) = 25, r.Stroke_P2_Node(1) = 1; // upper die, y 20
    r.Solver = -7;
    // Must exist before the conversion runs, since it records the message boxes raised while it is
    // in scope; valid stroke points must raise none.
    Scoped_Hook_Recorder rec;
    Q3DSIF_From_Tree();
    EXPECT_TRUE(rec.Boxes.empty());

    const PM3D_SIF& sif = PM3D.SIF;
    EXPECT_EQ(sif.Problem, 2);
    EXPECT_EQ(sif.Symmetry_Count, 0);
    EXPECT_EQ(sif.nWorkpiece, 1);
    EXPECT_EQ(sif.Workpiece_Kind, 5);
    EXPECT_EQ(sif.Workpiece_Subkind, 3);
    ASSERT_EQ(sif.Workpiece_Data.Count(), 1);
    const Q3DSIF_Workpiece& w = sif.Workpiece_Data(1);
    EXPECT_EQ(w.Name.View(), "billet");
    EXPECT_EQ(w.Name_Set, 1);
    EXPECT_EQ(w.Kind, 5);
    EXPECT_EQ(w.nNode, 4);
    EXPECT_EQ(w.nElem, 4);
    EXPECT_EQ(Values(w.XYZ), Values(PRJ_WPCS(1).V3.XYZ));
    // Three node numbers per triangle, packed without a filler, so four triangles give 12 entries.
    EXPECT_EQ(Values(w.Conn), (std::vector<int>{2, 3, 1, 4, 2, 1, 3, 4, 1, 4, 3, 2}));
    EXPECT_DOUBLE_EQ(w.Volume, V0);
    EXPECT_EQ(w.Mesh_Option, 2);
    EXPECT_EQ(w.Mesh_Size[0], 1.5);
    EXPECT_EQ(w.Mesh_Size[1], 2.5);
    EXPECT_EQ(std::vector<double>(w.Frame, w.Frame + 9), (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(std::vector<int>(w.Ctrl, w.Ctrl + 7), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(w.Ctrl_Real, 20.0);

    // Only the counted rows are copied: two for conductivity and one for capacity.
    EXPECT_EQ(sif.nMat_Table1, 2);
    EXPECT_EQ(Values(sif.Mat_Table1_X), (std::vector<double>{20, 800}));
    EXPECT_EQ(Values(sif.Mat_Table1_Y), (std::vector<double>{0.05, 0.03}));
    EXPECT_EQ(sif.nMat_Table2, 1);
    EXPECT_EQ(Values(sif.Mat_Table2_Y), (std::vector<double>{3.6}));

    ASSERT_EQ(sif.nDie, 2);
    ASSERT_EQ(sif.Die_Data.Count(), 2);
    const Q3DSIF_Die& up = sif.Die_Data(1);
    EXPECT_EQ(up.Index, 1);
    EXPECT_EQ(up.Stage, 1);
    EXPECT_EQ(up.Side, 1);
    EXPECT_EQ(up.Die_Kind, 1);
    EXPECT_EQ(up.Name.View(), "punch");
    EXPECT_EQ(up.nNode, 4); // no symmetry plane: the contact surface is the model
    EXPECT_EQ(up.nElem, 4);
    EXPECT_EQ(Values(up.XYZ), Values(PRJ_UDIE(25).V3.XYZ));
    // The same triangles as for the workpiece, but with four entries per element and 0 in the
    // fourth, so four triangles give 16 entries.
    EXPECT_EQ(Values(up.Conn), (std::vector<int>{2, 3, 1, 0, 4, 2, 1, 0, 3, 4, 1, 0, 4, 3, 2, 0}));
    EXPECT_EQ(up.nModel_Node, 4);
    EXPECT_EQ(up.nModel_Elem, 4);
    EXPECT_EQ(Values(up.Model_Conn), Values(up.Conn));
    // A moving press keeps the reference values: the model's box.
    EXPECT_EQ(std::vector<double>(up.Ref, up.Ref + 6), (std::vector<double>{11, 12, 13, 21, 22, 23}));
    EXPECT_EQ(std::vector<double>(up.Model_Ref, up.Model_Ref + 6),
              (std::vector<double>{11, 12, 13, 21, 22, 23}));
    EXPECT_EQ(up.Press_Name.View(), "press");
    EXPECT_EQ(up.Press_Name_Set, 1);
    EXPECT_EQ(up.Press_Kind, 2);
    EXPECT_EQ(up.nPress_Row, 3);
    // The columns are cut to the three counted rows. Column 4 was never filled in the press table
    // and must arrive as zeros, not be left without rows.
    EXPECT_EQ(Values(up.Press_Col[0]), (std::vector<double>{0, 1, 2}));
    EXPECT_EQ(Values(up.Press_Col[1]), (std::vector<double>{360, 360, 360}));
    EXPECT_EQ(Values(up.Press_Col[4]), (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(up.Friction_Set, 2);
    EXPECT_EQ(up.Friction_Name.View(), "mu");
    // The friction record supplies the first three values; the last two are defaults that are
    // present even when a record is named.
    EXPECT_EQ(std::vector<double>(up.Friction, up.Friction + 5),
              (std::vector<double>{0.3, 0.1, 0.4, 1.0e7, 1.0e15}));
    EXPECT_EQ(up.Material_Name.View(), "SKD61");
    EXPECT_EQ(up.Material_Name_Set, 1);
    // Combined from two records: the temperature 250 comes from the die heat record, the other
    // three from material 2.
    EXPECT_EQ(std::vector<double>(up.Material, up.Material + 4),
              (std::vector<double>{250, 21000, 0.3, 1.2e-5}));
    EXPECT_EQ(up.nMat_Row1, 15);
    EXPECT_EQ(up.Mat1_X.Count(), 15);
    EXPECT_EQ(up.Heat_Name.View(), "hot die");
    EXPECT_EQ(up.Heat_Int, 1);
    EXPECT_EQ(up.Heat_Value, 0.02);
    // Element counts by the die's share of the workpiece volume: 30000 / 10.
    EXPECT_EQ(up.Model_Opt2, 3000);
    // The first option is a fifth of the second, here and for every other die checked: 3000 gives
    // 600, 1000 gives 200 and 5000 gives 1000.
    EXPECT_EQ(up.Model_Opt1, 600);

    const Q3DSIF_Die& lo = sif.Die_Data(2);
    EXPECT_EQ(lo.Index, 2);
    EXPECT_EQ(lo.Side, 2);
    EXPECT_EQ(lo.Die_Kind, 3); // force limit, after the model item
    EXPECT_EQ(lo.Type16_N, 0);
    EXPECT_EQ(lo.Type16[1], 0.05);
    // Default friction: touch size 0.2 / 10; the force limit stays in Friction(5).
    EXPECT_EQ(lo.Friction_Set, 1);
    EXPECT_EQ(lo.Friction_Name_Set, 0);
    EXPECT_NEAR(lo.Friction[0], 0.02, 1e-12);
    EXPECT_EQ(lo.Friction[3], 1.0e7);
    EXPECT_EQ(lo.Friction[4], 0.05);
    // The slave press: at least one row; the link's model references become die numbers, this die
    // first; its node lies below the other one.
    EXPECT_EQ(lo.Press_Kind, 102);
    EXPECT_EQ(lo.nPress_Row, 1);
    EXPECT_EQ(lo.Press_Col[1].Count(), 1);
    EXPECT_EQ(lo.Press_D_Value, 7.5);
    EXPECT_EQ(lo.Press_D_First, 2);
    // The stored link -1, 2, 25, 1 turns into first die 2, then node 2, die 1, node 1.
    EXPECT_EQ(std::vector<int>(lo.Press_D_Int, lo.Press_D_Int + 3), (std::vector<int>{2, 1, 1}));
    EXPECT_EQ(lo.Press_D_Index, 1);
    // A press that does not move: the reference values are cleared.
    EXPECT_EQ(std::vector<double>(lo.Ref, lo.Ref + 6), std::vector<double>(6, 0.0));
    // The lower limit: the share of this die is below one element, but 1000 are expected.
    EXPECT_EQ(lo.Model_Opt2, 1000);
    EXPECT_EQ(lo.Model_Opt1, 200);

    EXPECT_EQ(sif.nSymm, 0);
    EXPECT_EQ(sif.Symmetry_Data.Count(), 0);
    // Without symmetry planes the -7 set above becomes -5. The symmetry test expects -1 to
    // survive, and the empty project leaves 4 alone.
    EXPECT_EQ(r.Solver, -5);
    // Stroke points: running die numbers, the higher point (upper die) first.
    EXPECT_EQ(r.Stroke_P1_Body(1), 1);
    EXPECT_EQ(r.Stroke_P1_Node(1), 1);
    EXPECT_EQ(r.Stroke_P2_Body(1), 2);
    EXPECT_EQ(r.Stroke_P2_Node(1), 1);
}

TEST_F(Q3DSIFFromTree, FlashProjectsNegateTheDieCountAndHotProjectsDoubleTheTouchSize) {
    One_Stage();
    // A negative element count must work by its magnitude: the touch size and the die element
    // counts below are those of 30000.
    Size_Stages(1, {-30000});
    PRJ.Info.Simulation = 3;
    PRJ.Info.Zaveduv = 2;
    Q3DSIF_From_Tree();
    // The sign is only a mark on the count. The array still holds two dies, so a loop over the
    // dies needs the magnitude of nDie.
    EXPECT_EQ(PM3D.SIF.nDie, -2);
    ASSERT_EQ(PM3D.SIF.Die_Data.Count(), 2);
    // Twice the 0.02 of the one-stage test with the same volume and element count.
    EXPECT_NEAR(PM3D.SIF.Die_Data(2).Friction[0], 0.04, 1e-12);
    EXPECT_EQ(PRJ_Scratch.Info.Zaveduv, 2);
    // The element counts of the dies follow the flash project's dies as well.
    EXPECT_EQ(PM3D.SIF.Die_Data(1).Model_Opt2, 3000);
}

TEST_F(Q3DSIFFromTree, TwoStagesNumberDiesInTreeOrderAndTakeWorkpiecesOfTheFirstOnly) {
    const std::int32_t s1 = One_Stage();
    // A second workpiece group added to the first stage after its dies; the position in the tree
    // does not keep it from being counted.
    const std::int32_t wp2 = Add(s1, 11, 0);
    Add(wp2, 30, 2);
    const std::int32_t s2 = Add(root, 2, 2);
    Add(Add(s2, 10, 0), 30, 1); // stage 2 adds no workpiece record
    const std::int32_t up2 = Add(s2, 12, 0);
    Add(up2, 34, 2);
    Add(up2, 60, 99); // names no press: the default press
    // Different counts per stage show that a die uses the count of its own stage, not that of the
    // first.
    Size_Stages(2, {30000, 50000});
    Q3DSIF_From_Tree();

    const PM3D_SIF& sif = PM3D.SIF;
    EXPECT_EQ(sif.nWorkpiece, 2);
    EXPECT_EQ(sif.Workpiece_Kind, 10200);
    EXPECT_EQ(sif.Workpiece_Subkind, 0);
    ASSERT_EQ(sif.Workpiece_Data.Count(), 2);
    EXPECT_EQ(sif.Workpiece_Data(1).Name.View(), "billet");
    EXPECT_EQ(sif.Workpiece_Data(2).nNode, 4);
    ASSERT_EQ(sif.nDie, 3);
    const int stages[3] = {1, 1, 2};
    const int sides[3] = {1, 2, 1};
    for (int i = 1; i <= 3; ++i) {
        // The index runs on across the stages, while Side starts again with the upper die in stage
        // 2.
        EXPECT_EQ(sif.Die_Data(i).Index, i);
        EXPECT_EQ(sif.Die_Data(i).Stage, stages[i - 1]);
        EXPECT_EQ(sif.Die_Data(i).Side, sides[i - 1]);
    }
    const Q3DSIF_Die& d3 = sif.Die_Data(3);
    EXPECT_EQ(Values(d3.XYZ), Values(PRJ_UDIE(2).V3.XYZ));
    EXPECT_EQ(d3.Press_Kind, 1);
    EXPECT_EQ(d3.nPress_Row, 1);
    EXPECT_EQ(Values(d3.Press_Col[1]), (std::vector<double>{0.0}));
    EXPECT_EQ(d3.Press_Name_Set, 0);
    // Touch size of stage 2 (50000 elements) and element counts: 50000 / 10.
    EXPECT_NEAR(d3.Friction[0], std::cbrt(12.0 * V0 / (50000 * std::sqrt(2.0))) / 50.0, 1e-12);
    EXPECT_EQ(d3.Model_Opt2, 5000);
    EXPECT_EQ(d3.Model_Opt1, 1000);
    // The slave link still finds upper-die model 25 in a two-stage project.
    EXPECT_EQ(sif.Die_Data(2).Press_D_First, 2);
    EXPECT_EQ(sif.Die_Data(2).Press_D_Int[1], 1);
}

TEST_F(Q3DSIFFromTree, SymmetryPlanesGetRectanglesAndSetTheSolver) {
    One_Stage();
    Size_Stages(1, {30000});
    PM3D.SCF.Solver = -1;
    PRJ_Resize_SYMM(PRJ_SYMM, 2);
    // Plane z = 0 with normal +z; a second plane whose triangles have no usable normal.
    Make_Mesh(PRJ_SYMM(1), {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{1, 2, 3}, {1, 3, 4}}, 0.0);
    // Set so that the zeros expected in Model_Ref show the clearing: a symmetry plane has a press
    // that does not move.
    for (int i = 0; i < 3; ++i) PRJ_SYMM(1).Ref_P1[i] = 5.0;
    // The three points lie on one line, so the triangle has no area and gives no direction for a
    // normal.
    Make_Mesh(PRJ_SYMM(2), {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {{1, 2, 3}}, 0.0);
    Q3DSIF_From_Tree();

    const PM3D_SIF& sif = PM3D.SIF;
    EXPECT_EQ(sif.Symmetry_Count, 2);
    ASSERT_EQ(sif.nSymm, 2);
    ASSERT_EQ(sif.Symmetry_Data.Count(), 2);
    const Q3DSIF_Symm& s = sif.Symmetry_Data(1);
    EXPECT_EQ(s.Index, 1);
    EXPECT_EQ(s.Stage, 1);
    EXPECT_EQ(s.Side, 1);
    EXPECT_EQ(s.Die_Kind, 1);
    EXPECT_EQ(s.Friction_Set, 1);
    EXPECT_EQ(sif.Symmetry_Data(2).Side, 2);
    // The dies have 0.3 from the friction record and 0.02 from the default, so the mean is 0.16
    // and the plane gets 0.016.
    const double mean = (std::fabs(sif.Die_Data(1).Friction[0]) + std::fabs(sif.Die_Data(2).Friction[0])) / 2;
    EXPECT_DOUBLE_EQ(s.Friction[0], 0.1 * mean);
    EXPECT_EQ(s.Friction[4], 1.0e15);
    EXPECT_EQ(s.Press_Kind, 1);
    EXPECT_EQ(s.nPress_Row, 1);
    EXPECT_EQ(Values(s.Press_Col[0]), (std::vector<double>{0.0}));
    EXPECT_EQ(std::vector<double>(s.Model_Ref, s.Model_Ref + 6), std::vector<double>(6, 0.0));
    // The rectangle doubles the in-plane extent of all bodies of the project (x 0..10, y -10..35,
    // upper-die model 2 included) about its centre.
    ASSERT_EQ(s.nModel_Node, 4);
    ASSERT_EQ(s.Model_XYZ.Count(), 12);
    // Only the extremes are compared, so the test does not depend on which corner of the rectangle
    // comes first.
    double lo[3] = {HUGE_R8, HUGE_R8, HUGE_R8}, hi[3] = {-HUGE_R8, -HUGE_R8, -HUGE_R8};
    for (int k = 0; k < 4; ++k)
        for (int c = 0; c < 3; ++c) {
            lo[c] = std::min(lo[c], s.Model_XYZ(3 * k + 1 + c));
            hi[c] = std::max(hi[c], s.Model_XYZ(3 * k + 1 + c));
        }
    // In x the bodies span 0 to 10, centre 5, and doubling the width gives 5 - 10 to 5 + 10. In y
    // the span is 45 about 12.5, giving 12.5 - 45 to 12.5 + 45.
    EXPECT_NEAR(lo[0], -5.0, 1e-12);
    EXPECT_NEAR(hi[0], 15.0, 1e-12);
    EXPECT_NEAR(lo[1], -32.5, 1e-12);
    EXPECT_NEAR(hi[1], 57.5, 1e-12);
    EXPECT_NEAR(lo[2], 0.0, 1e-12);
    EXPECT_NEAR(hi[2], 0.0, 1e-12);
    EXPECT_EQ(s.nModel_Elem, 2);
    // The rectangle is cut along the diagonal from corner 1 to corner 3; both triangles carry the
    // filler 0.
    EXPECT_EQ(Values(s.Model_Conn), (std::vector<int>{1, 2, 3, 0, 1, 3, 4, 0}));
    // The plane without a usable normal keeps its own mesh, triangles in their own order.
    const Q3DSIF_Symm& s2 = sif.Symmetry_Data(2);
    EXPECT_EQ(s2.nModel_Node, 3);
    EXPECT_EQ(Values(s2.Model_Conn), (std::vector<int>{1, 2, 3, 0}));
    EXPECT_EQ(PM3D.SCF.Solver, -1);
    // The dies' contact surfaces hold every model node under its own number.
    EXPECT_GE(sif.Die_Data(1).nNode, 4);
}

// The records of the fixture are still filled here. With no items in the tree and no stage, none
// of them may reach the result.
TEST_F(Q3DSIFFromTree, EmptyProjectAndDefaultsOfSmallPieces) {
    Start_Tree();
    Size_Stages(0, {});
    PM3D.SCF.Solver = 4;
    Q3DSIF_From_Tree();
    const PM3D_SIF& sif = PM3D.SIF;
    EXPECT_EQ(sif.nWorkpiece, 0);
    EXPECT_EQ(sif.Workpiece_Kind, 0);
    EXPECT_EQ(sif.nDie, 0);
    EXPECT_EQ(sif.Die_Data.Count(), 0);
    EXPECT_EQ(sif.nSymm, 0);
    EXPECT_EQ(PM3D.SCF.Solver, 4);
    // Stages are numbered from 1, so 0 names none and must give 0 instead of reading outside the
    // arrays.
    EXPECT_EQ(Q3DSIF_Touch_Size(0), 0.0);
    EXPECT_EQ(Q3DSIF_Touch_Size(1), 0.0); // no stage holds an element count
}

} // namespace

namespace {

// Covers the press and die type variants and the items that have nothing to act on. Each die gets
// a different press record, and the row counts are negative or too large where the copying has to
// limit them.
TEST_F(Q3DSIFFromTree, PressKindsDieTypesAndItemsWithoutARecordToFill) {
    PRJ_Resize_Press(PRJ.Press, 4);
    Press& hammer = PRJ.Press(1);
    hammer.PressModel = 3;
    // Eight consecutive values show where the table is split: 1 to 3 go to Press_A and 4 to 8 to
    // Press_B.
    for (int i = 0; i < 8; ++i) hammer.PressTable[i] = i + 1;
    hammer.Hammer_I1 = 10, hammer.Hammer_I2 = 5;
    Press& crank = PRJ.Press(2);
    crank.PressModel = 4;
    for (int i = 0; i < 6; ++i) crank.PressTable[i] = 10 * (i + 1);
    Press& periodic = PRJ.Press(3);
    periodic.PressModel = -2;
    periodic.nRow = -3; // a negative count: its magnitude of rows, so the columns match nPress_Row
    for (int r = 0; r < 3; ++r) periodic.PressTable[5 * r] = 4.0 - r, periodic.PressTable[5 * r + 1] = 1.0;
    Press& huge = PRJ.Press(4);
    huge.PressModel = 1;
    huge.nRow = 1000; // more rows than the table holds
    PRJ_Resize_TypeDIES(PRJ.TypeDIES, 3);
    TypeDIES& back = PRJ.TypeDIES(1);
    back.TypeDIESModel = 3;
    back.SpringData[1] = 0.3;
    back.nRow = 2;
    // Indexed by row and then column; column 0 becomes Type_X and column 1 Type_Y.
    back.ForceTable[0][0] = 1, back.ForceTable[0][1] = 100, back.ForceTable[1][0] = 2,
    back.ForceTable[1][1] = 200;
    TypeDIES& binder = PRJ.TypeDIES(2);
    binder.TypeDIESModel = 8;
    for (int i = 0; i < 10; ++i) binder.ContactData[i] = i;
    binder.nRow = 50; // more rows than the table holds
    TypeDIES& spring = PRJ.TypeDIES(3);
    spring.TypeDIESModel = 1;

    root = Start_Tree();
    const std::int32_t s1 = Add(root, 2, 1);
    Add(s1, 70, 1); // no die yet: nothing to fill
    Add(s1, 30, 1); // no workpiece group yet: ignored
    // A group without a model still counts as one workpiece, whose record stays empty with kind 0
    // and no nodes.
    Add(s1, 10, 0);
    const std::int32_t d1 = Add(s1, 12, 0);
    Add(d1, 93, 3); // entered before the model, shown after it: the die type stands
    Add(d1, 34, 2);
    Add(d1, 63, 1);
    // Comes after a valid model item, and must not wipe the mesh already taken from model 2: four
    // nodes are still expected.
    Add(d1, 34, 99); // names no upper-die model
    const std::int32_t d2 = Add(s1, 12, 0);
    Add(d2, 64, 2);
    Add(d2, 92, 1);
    const std::int32_t d3 = Add(s1, 14, 0);
    Add(d3, 62, 3);
    Add(d3, 97, 2);
    const std::int32_t d4 = Add(s1, 14, 0);
    Add(d4, 60, 4);
    // A zero element count must end in touch size 0 and not in a division by zero.
    Size_Stages(1, {0});
    Q3DSIF_From_Tree();

    const PM3D_SIF& sif = PM3D.SIF;
    ASSERT_EQ(sif.nWorkpiece, 1);
    EXPECT_EQ(sif.Workpiece_Data(1).Kind, 0);
    EXPECT_EQ(sif.Workpiece_Data(1).nNode, 0);
    ASSERT_EQ(sif.nDie, 4);

    const Q3DSIF_Die& a = sif.Die_Data(1);
    EXPECT_EQ(a.Die_Kind, 16);
    EXPECT_EQ(a.Type16_N, 0);
    EXPECT_EQ(a.nNode, 4);
    EXPECT_EQ(a.Press_Kind, 3);
    EXPECT_EQ(a.nPress_Row, 1);
    EXPECT_EQ(std::vector<double>(a.Press_A, a.Press_A + 3), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(std::vector<double>(a.Press_B, a.Press_B + 5), (std::vector<double>{4, 5, 6, 7, 8}));
    EXPECT_EQ(a.Press_N1, 10);
    EXPECT_EQ(a.Press_N2, 5);
    EXPECT_EQ(a.Friction[0], 0.0); // stage without an element count: touch size 0

    const Q3DSIF_Die& b = sif.Die_Data(2);
    EXPECT_EQ(b.Press_Kind, 4);
    EXPECT_EQ(std::vector<double>(b.Press_C, b.Press_C + 6), (std::vector<double>{10, 20, 30, 40, 50, 60}));
    EXPECT_EQ(b.Die_Kind, 16);
    EXPECT_EQ(b.Type16_N, 2);
    EXPECT_EQ(b.Type16[1], -1.0); // back pressure: -max(|0.3|, 1)
    EXPECT_EQ(b.nType_Row, 2);
    EXPECT_EQ(Values(b.Type_X), (std::vector<double>{1, 2}));
    EXPECT_EQ(Values(b.Type_Y), (std::vector<double>{100, 200}));
    EXPECT_EQ(b.nNode, 0); // a die without a model item: empty meshes
    EXPECT_EQ(b.XYZ.Count(), 0);

    const Q3DSIF_Die& c = sif.Die_Data(3);
    EXPECT_EQ(c.Press_Kind, -2);
    // The count -3 is stored as 3, in step with the three rows of each column.
    EXPECT_EQ(c.nPress_Row, 3);
    EXPECT_EQ(Values(c.Press_Col[0]), (std::vector<double>{4, 3, 2}));
    EXPECT_EQ(Values(c.Press_Col[1]), (std::vector<double>{6, 6, 6}));
    EXPECT_EQ(c.Press_Extra[0], 4.0);
    EXPECT_EQ(c.Die_Kind, 17);
    EXPECT_EQ(c.Type17_N2, 2);
    EXPECT_EQ(c.Type17[9], 9.0);
    // The requested 50 rows are cut to the 20 the table holds, and the columns are sized to match.
    EXPECT_EQ(c.nType_Row, 20);
    EXPECT_EQ(c.Type_X.Count(), 20);

    const Q3DSIF_Die& d = sif.Die_Data(4);
    // Cut from 1000 to the 100 rows of the press table, for the count and the columns alike.
    EXPECT_EQ(d.nPress_Row, 100);
    EXPECT_EQ(d.Press_Col[0].Count(), 100);
}

} // namespace
