#include "model/conditions/scf_from_tree.h"

#include "model/module_init.h"
#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "tests/model/process_tree_fixture.h"

#include <gtest/gtest.h>

namespace {

using process_tree_fixture::Add;
using process_tree_fixture::Start_Process_Tree;

class ScfFromTree : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Module_PRJ(0);
        PM2D_Free();
        Start_Process_Tree();
    }
    void TearDown() override {
        Init_Module_PRJ(0);
        PM2D_Free();
    }

    // Two stages: stage 1 with one workpiece group, its forming and heat items; stage 2 with two
    // workpiece groups (more than stage 1), each with a material, and its own forming item.
    void Two_Stage_Project() {
        PRJ.Info.Title.Set("Gear blank");
        PRJ.Info.Class = 2;
        PRJ.Info.Unit = 2;
        PRJ.Info.Plastic = 1;
        PRJ.Info.Zaveduv = 2;
        PRJ.Process.Control.Solver = 5;
        PRJ.Process.Expert_R[29] = 7.5;
        PRJ.Process.Control.Friction_Switch = 102;

        PRJ_Resize_Forming(PRJ.Zaveduv, 2);
        PRJ_Resize_Local_Remesh(PRJ.Local_Remesh, 2);
        Zaveduv& z1 = PRJ.Zaveduv(1);
        z1.Stroke_Control = 2;
        z1.Stroke_Value = 12.5;
        z1.Stroke_Nodes[0] = 1;  // P1 body
        z1.Stroke_Nodes[1] = 7;  // P1 node
        z1.Stroke_Nodes[2] = -1; // P2 body
        z1.Stroke_Nodes[3] = 9;  // P2 node
        z1.Output_Division_Values[99] = 3.0;
        z1.Reset_Temperature = 1;
        z1.Reset_Temperature_Value = 800.0;
        z1.Crack_Mode = 2;
        z1.Crack_Bonding = 1;
        z1.Trapping_Analysis = 2;
        z1.Forming_Tail[9] = 44;
        PRJ.Local_Remesh(1).Local_Densify_Point[3] = 6.5;
        PRJ.Zaveduv(2).Stroke_Control = 1;
        PRJ.Zaveduv(2).Crack_Mode = 4;
        PRJ.Zaveduv(2).Trapping_Analysis = 1;

        PRJ_Resize_Material(PRJ.Material, 3);
        PRJ.Material(1).Name.Set("AISI1045");
        PRJ.Material(1).PlasticityModel = 11; // no usable data: default entry
        PRJ.Material(2).Name.Set("AL6061");
        PRJ.Material(2).FromLibrary = 1;
        PRJ.Material(2).PlasticityModel = 16;
        PRJ.Material(2).FormConstants[0] = 3.0;
        PRJ.Material(2).Limits[5] = 1200.0;
        PRJ.Material(2).FlowTable[599] = 9.0;
        PRJ.Material(2).nRow = 4;
        PRJ.Material(2).YoungsModulus = 70000.0;
        PRJ.Material(3).PlasticityModel = -4;
        PRJ.Material(3).MassDensity = 7.8e-9;

        PRJ_Resize_HeatWPCS(PRJ.HeatWPCS, 1);
        PRJ.HeatWPCS(1).Name.Set("Air");
        PRJ.HeatWPCS(1).Ambient[1] = 30.0;
        PRJ.HeatWPCS(1).PhaseDivision[3] = 8;

        PRJ_Resize_Friction(PRJ.Friction, 2);
        PRJ.Friction(1).TouchLimit = 0.1;
        PRJ.Friction(2).TouchLimit = -0.3;

        Add(1, 1);  // process item
        Add(2, 1);  // stage 1
        Add(10, 1); //   workpiece group
        Add(30, 1); //     model
        Add(50, 1); //     material
        Add(80, 1); //     heat
        Add(12, 1); //   upper-die group
        Add(34, 1); //     upper-die model
        Add(17, 1); //   forming
        Add(2, 2);  // stage 2
        Add(10, 2); //   workpiece group 1
        Add(50, 2); //     material
        Add(11, 3); //   workpiece group 2
        Add(51, 3); //     material
        Add(17, 2); //   forming
    }
};

TEST_F(ScfFromTree, GathersTwoStageProject) {
    Two_Stage_Project();
    Q2DSCF_From_Tree();
    const SCF& r = PM2D.SCF;

    // Header and the refreshed process record.
    EXPECT_EQ(r.Title.View(), "Gear blank");
    EXPECT_EQ(r.Class_Code, 4);
    EXPECT_EQ(PRJ.Process.Control.Class_Code, 4);
    EXPECT_EQ(PRJ.Process.Control.Friction_Switch, 1);
    EXPECT_EQ(r.Friction_Switch, 1);
    EXPECT_EQ(r.Unit, 2);
    EXPECT_EQ(r.Solver, 5);
    EXPECT_EQ(r.Expert_R[29], 7.5);

    // The body count covers the larger second stage.
    ASSERT_EQ(r.nStage, 2);
    ASSERT_EQ(r.Workpiece_Count, 2);
    EXPECT_EQ(r.Material_Name.Count(), 4);
    EXPECT_EQ(r.Material_Table.Count(), 4 * 600);

    // Stage 1 forming: stroke points reordered, crack mode, trapping, tails.
    EXPECT_EQ(r.Stroke_Control_Type(1), 2);
    EXPECT_EQ(r.Stroke_Control_Value(1), 12.5);
    EXPECT_EQ(r.Stroke_P1_Body(1), 1);
    EXPECT_EQ(r.Stroke_P2_Body(1), -1);
    EXPECT_EQ(r.Stroke_P1_Node(1), 7);
    EXPECT_EQ(r.Stroke_P2_Node(1), 9);
    EXPECT_EQ(r.Storage_List(100), 3.0);
    EXPECT_EQ(r.Stage_Code(1), 41);
    EXPECT_EQ(r.Stage_Switch(1), 0);
    EXPECT_EQ(r.Stage_Quad(4), 44);
    EXPECT_EQ(r.Local_Densify_Point(4), 6.5);
    // Stage 2: crack option 4 has no mode; trapping on.
    EXPECT_EQ(r.Stroke_Control_Type(2), 1);
    EXPECT_EQ(r.Stage_Code(2), 0);
    EXPECT_EQ(r.Stage_Switch(2), 1);

    // Heat of stage 1 only.
    EXPECT_EQ(r.Heat_Name(1).View(), "Air");
    EXPECT_EQ(r.Heat_Stage_Real_5(1), 30.0);
    EXPECT_EQ(r.Heat_Stage_Int_8(1), 8);
    EXPECT_EQ(r.Heat_Name(2).View(), "");

    // Materials: entry 1 (form 11) and entry 2 (stage 1 has no second body) default; entries 3 and 4
    // are the two bodies of stage 2.
    EXPECT_EQ(r.Material_Model(1), 1);
    EXPECT_EQ(r.Material_Name(1).View(), "AISI1045");
    EXPECT_EQ(r.Material_Model(2), 1);
    EXPECT_EQ(r.Material_Name(3).View(), "AL6061");
    EXPECT_EQ(r.Material_Unit(3), 1);
    EXPECT_EQ(r.Material_Model(3), 16);
    EXPECT_EQ(r.Material_Constant(2 * 12 + 1), 3.0);
    EXPECT_EQ(r.Material_Constant(3 * 12), 1200.0);
    EXPECT_EQ(r.Material_Table(3 * 600), 9.0);
    EXPECT_EQ(r.Material_Table_Count(3), 4);
    EXPECT_EQ(r.Material_Block_A(2 * 10 + 1), 70000.0);
    EXPECT_EQ(r.Material_Model(4), -4);
    EXPECT_EQ(r.Material_Block_A(3 * 10 + 4), 7.8e-9);

    // Stage 1 resets the temperature uniformly; touch limits 0.1 and -0.3.
    EXPECT_EQ(r.Heat_Real_2, 800.0);
    EXPECT_DOUBLE_EQ(r.Heat_Real_6, 1.0);
}

TEST_F(ScfFromTree, PorousMaterialUsesSecondBlock) {
    PRJ.Info.Plastic = 3;
    PRJ_Resize_Material(PRJ.Material, 1);
    Material& m = PRJ.Material(1);
    m.PlasticityModel = 2;
    for (int i = 0; i < 6; ++i) m.FormConstants[i] = i + 1;
    m.FlowTable[0] = 5.0;
    m.YoungsModulus = 200.0;
    Add(2, 1);
    Add(10, 1);
    Add(50, 1);
    Q2DSCF_From_Tree();
    const SCF& r = PM2D.SCF;
    EXPECT_EQ(r.Material_Model(1), 0);
    EXPECT_EQ(r.Material_Flag(1), 1);
    EXPECT_EQ(r.Material_Table(1), 0.0);
    EXPECT_EQ(r.Material_Block_A(1), 200.0);
    const double expected[10] = {4, 5, 6, 1, 2, 3, 0, 0, 0, 0};
    for (int j = 1; j <= 10; ++j) EXPECT_EQ(r.Material_Block_B(j), expected[j - 1]) << j;
}

TEST_F(ScfFromTree, EmptyProjectAndTemperatureTable) {
    // No stages: no tables, the cold default temperature and the touch-limit default.
    PRJ.Info.Zaveduv = 1;
    Q2DSCF_From_Tree();
    EXPECT_EQ(PM2D.SCF.nStage, 0);
    EXPECT_EQ(PM2D.SCF.Workpiece_Count, 0);
    EXPECT_FALSE(PM2D.SCF.Stroke_Control_Type.Allocated());
    EXPECT_EQ(PM2D.SCF.Heat_Real_2, 25.0);
    EXPECT_EQ(PM2D.SCF.Heat_Real_6, 0.1);

    // A temperature table on stage 1 gives the mean of its temperatures; a row count above the
    // table's 20 pairs is read as 20.
    PRJ_Resize_Forming(PRJ.Zaveduv, 1);
    Zaveduv& z = PRJ.Zaveduv(1);
    z.Reset_Temperature = 2;
    z.Reset_Temperature_Rows = 2;
    z.Reset_Temperature_Table[1] = 100.0;
    z.Reset_Temperature_Table[3] = 300.0;
    Add(2, 1);
    Add(17, 1);
    Q2DSCF_From_Tree();
    EXPECT_EQ(PM2D.SCF.Heat_Real_2, 200.0);
    z.Reset_Temperature_Rows = 500;
    Q2DSCF_From_Tree();
    EXPECT_EQ(PM2D.SCF.Heat_Real_2, 400.0 / 20);
}

TEST_F(ScfFromTree, ItemsWithoutRecordsArePassedOver) {
    // A forming item before any stage, a material outside a workpiece group and ordinals beyond
    // their arrays leave the record at zero instead of reading or writing out of bounds.
    Add(17, 1);
    Add(2, 1);
    Add(50, 1);
    Add(10, 1);
    Add(50, 9);
    Add(17, 5);
    Add(80, 3);
    Q2DSCF_From_Tree();
    const SCF& r = PM2D.SCF;
    ASSERT_EQ(r.nStage, 1);
    ASSERT_EQ(r.Workpiece_Count, 1);
    EXPECT_EQ(r.Stroke_Control_Type(1), 0);
    EXPECT_EQ(r.Material_Model(1), 1); // default entry
    EXPECT_EQ(r.Heat_Name(1).View(), "");
}

} // namespace
