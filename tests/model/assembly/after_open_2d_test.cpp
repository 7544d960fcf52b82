/*
 * Checks PRJ_After_Open_2D, which turns a 2-D record as read from a file, held in PM2D, into the
 * project records under PRJ. The first test fills a project, saves it into the record, clears the
 * project and decodes it again; the others size a record with Read_Record, set a few fields and
 * check what comes out. PRJ, PM2D and PRJ_Scratch are global, so they are cleared before and after
 * each test. PRJ_Scratch.Info.Problem has to be set before the call, since it decides whether
 * thermal data is taken over.
 */
#include "model/assembly/after_open_2d.h"

#include "model/assembly/stroke_remap.h"
#include "model/conditions/scf_from_tree.h"
#include "model/module_init.h"
#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"
#include "model/records/workspace_module.h"
#include "model/shell/file_names.h"
#include "tests/model/process_tree_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class AfterOpen2D : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Module_PRJ(0);
        PM2D_Free();
        PRJ_Scratch = PRJ_Scratch_Records{};
        // Problem 1 is the flow analysis, which keeps no thermal data; tests that look at heat set
        // another value before decoding.
        PRJ_Scratch.Info.Problem = 1;
    }
    void TearDown() override {
        Init_Module_PRJ(0);
        PM2D_Free();
        PRJ_Scratch = PRJ_Scratch_Records{};
    }
    // A record as a reader leaves it: nStage stages of nBody bodies, every table sized.
    static SCF& Read_Record(int n_stage, int n_body) {
        // Freeing first keeps the fields of an earlier case out of the next one. The returned
        // reference is to the global record itself, so a further call changes what an older
        // reference sees.
        PM2D_Free();
        Q2DSCF_Size_Arrays(n_stage, n_body);
        return PM2D.SCF;
    }
};

TEST_F(AfterOpen2D, SaveThenOpenGivesTheProjectBack) {
    // A project saved into the record and opened again: the information, the process settings and
    // the carried fields of forming, local remeshing, materials and heat come back.
    using process_tree_fixture::Add;
    process_tree_fixture::Start_Process_Tree();
    PRJ.Info.Title.Set("Shaft");
    PRJ.Info.Class = 3;
    PRJ.Info.Unit = 2;
    PRJ.Info.Plastic = 1;
    PRJ.Process.Local_Remeshing = 4;
    PRJ.Process.Expert_I[6] = 17;
    PRJ_Resize_Forming(PRJ.Zaveduv, 1);
    PRJ_Resize_Local_Remesh(PRJ.Local_Remesh, 1);
    Zaveduv& z = PRJ.Zaveduv(1);
    z.Stroke_Control = 2;
    z.Stroke_Nodes[0] = 1;
    z.Stroke_Nodes[1] = 5;
    z.Stroke_Nodes[2] = 2;
    z.Stroke_Nodes[3] = 6;
    // Entries well inside the tables are set here and below, so a copy that stops early would
    // show.
    z.Transfer_Value[13] = 1.5;
    z.Output_Division_Values[50] = 2.5;
    z.Reset_Damage_Table[39] = 0.75;
    z.Crack_Mode = 9;
    z.Crack_Bonding = 1;
    z.Trapping_Analysis = 1;
    z.Trapping_Max_Pressure_Ratio = 3.0;
    z.Forming_Tail[5] = 12;
    PRJ.Local_Remesh(1).Local_Region_Radius = 4.5;
    PRJ_Resize_Material(PRJ.Material, 1);
    PRJ.Material(1).Name.Set("S45C");
    PRJ.Material(1).PlasticityModel = 9;
    PRJ.Material(1).FlowTable[10] = 123.0;
    PRJ.Material(1).Limits[0] = 1.0;
    PRJ_Resize_HeatWPCS(PRJ.HeatWPCS, 1);
    PRJ.HeatWPCS(1).Name.Set("Still air");
    PRJ.HeatWPCS(1).PhaseTime[2] = 6.0;
    PRJ.HeatWPCS(1).Convection[1] = 0.02;
    // The save works from the process tree, so the items have to be in place before
    // Q2DSCF_From_Tree runs.
    Add(2, 1);
    Add(10, 1);
    Add(50, 1);
    Add(80, 1);
    Add(17, 1);
    Q2DSCF_From_Tree();

    // Copies by value, because the reset below discards the originals. PM2D is not cleared, so it
    // carries the saved project across.
    const Zaveduv saved_z = PRJ.Zaveduv(1);
    const Process saved_p = PRJ.Process;
    Init_Module_PRJ(0);
    // File name and folder are expected from this table, so they are set after the reset and
    // differ from anything in the saved project.
    File_Names.Table[FILE_NAME_TABLE_PROJECT][1].Name.Set("shaft.q2dprj");
    File_Names.Table[FILE_NAME_TABLE_PROJECT][1].Folder.Set("/work/jobs/");
    // Problem 2 lets the heat record through; with the 1 from SetUp nHeatWPCS would be 0.
    PRJ_Scratch.Info.Problem = 2;
    PRJ_After_Open_2D();

    EXPECT_EQ(PRJ.Info.Title.View(), "Shaft");
    EXPECT_EQ(PRJ.Info.File_Name.View(), "shaft.q2dprj");
    EXPECT_EQ(PRJ.Info.File_Folder.View(), "/work/jobs/");
    EXPECT_EQ(PRJ.Info.Class, 3);
    // Follows from the material: the only form is 9, which decodes to 2.
    EXPECT_EQ(PRJ.Info.Zaveduv, 2);
    // The unit was set in PRJ.Info, but after opening it is checked in the workspace record.
    EXPECT_EQ(WSP.Info.Unit, 2);
    EXPECT_EQ(PRJ.Process.Expert_I[6], 17);
    EXPECT_EQ(PRJ.Process.Local_Remeshing, saved_p.Local_Remeshing);
    EXPECT_EQ(PRJ.Process.Control.Class_Code, 7);

    ASSERT_EQ(PRJ.nForming, 1);
    const Zaveduv& back = PRJ.Zaveduv(1);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(back.Stroke_Nodes[k], saved_z.Stroke_Nodes[k]);
    EXPECT_EQ(back.Transfer_Value[13], 1.5);
    EXPECT_EQ(back.Output_Division_Values[50], 2.5);
    EXPECT_EQ(back.Reset_Damage_Table[39], 0.75);
    EXPECT_EQ(back.Crack_Mode, 9);
    EXPECT_EQ(back.Crack_Bonding, 1);
    EXPECT_EQ(back.Trapping_Analysis, 1);
    EXPECT_EQ(back.Trapping_Max_Pressure_Ratio, 3.0);
    EXPECT_EQ(back.Forming_Tail[5], 12);
    EXPECT_EQ(PRJ.Local_Remesh(1).Local_Region_Radius, 4.5);
    ASSERT_EQ(PRJ.nMaterial, 1);
    EXPECT_EQ(PRJ.Material(1).Name.View(), "S45C");
    EXPECT_EQ(PRJ.Material(1).PlasticityModel, 9);
    EXPECT_EQ(PRJ.Material(1).FlowTable[10], 123.0);
    // The value saved from Limits comes back in LimitsShown.
    EXPECT_EQ(PRJ.Material(1).LimitsShown[0], 1.0);
    ASSERT_EQ(PRJ.nHeatWPCS, 1);
    EXPECT_EQ(PRJ.HeatWPCS(1).Name.View(), "Still air");
    EXPECT_EQ(PRJ.HeatWPCS(1).PhaseTime[2], 6.0);
    EXPECT_EQ(PRJ.HeatWPCS(1).Convection[1], 0.02);
}

TEST_F(AfterOpen2D, InformationDecoded) {
    struct Case {
        std::vector<int> forms;
        int class_code, simulation;
        int zaveduv, info_class, info_simulation;
    };
    // Forms 1 and 4 give 1, forms 2 and 9 give 2, and a mixture such as 1 and 9 gives 3. Class
    // codes 3, 4 and 7 give classes 1, 2 and 3, while 5 gives 1 as well. Simulation 1 stays 1; the
    // 0, 2 and 3 tried here become 2.
    const std::vector<Case> cases = {
        {{1, 4}, 4, 1, 1, 2, 1},   {{2, 9}, 7, 0, 2, 3, 2},  {{1, 9}, 3, 3, 3, 1, 2},
        {{-2, 0}, 5, 1, 2, 1, 1},  {{-3, 0}, 4, 1, 1, 2, 1}, {{0, 0}, 7, 2, 1, 3, 2},
        {{11, 14}, 3, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCF& r = Read_Record(1, 2);
        // One stage with two bodies has two material entries, one for each form of the case.
        r.Material_Model(1) = c.forms[0];
        r.Material_Model(2) = c.forms[1];
        r.Class_Code = c.class_code;
        PM2D.SIF.Simulation = c.simulation;
        PRJ_After_Open_2D();
        EXPECT_EQ(PRJ.Info.Zaveduv, c.zaveduv) << c.forms[0] << " " << c.forms[1];
        EXPECT_EQ(PRJ.Info.Class, c.info_class) << c.class_code;
        EXPECT_EQ(PRJ.Info.Simulation, c.info_simulation) << c.simulation;
    }
    // No stages: nothing to take over, cold forming.
    Read_Record(0, 0);
    PRJ_Scratch.Info.Problem = 3;
    PRJ_After_Open_2D();
    EXPECT_EQ(PRJ.Info.Zaveduv, 1);
    EXPECT_EQ(PRJ.nForming, 0);
    EXPECT_EQ(PRJ.nMaterial, 0);
    EXPECT_EQ(PRJ.nHeatWPCS, 0);
}

TEST_F(AfterOpen2D, CrackModeAndTrappingDecoded) {
    struct Case {
        int mode, option, advanced;
    };
    // Codes 1 and 22 give options 2 and 9 without bonding, while 40 and the higher ones here set
    // the bonding flag and may add an option: 42 gives 3 with bonding. Codes 7 and 99 give option
    // 0, though 99 still sets the flag.
    const std::vector<Case> cases = {{0, 0, 0},  {1, 2, 0},  {22, 9, 0}, {7, 0, 0},
                                     {40, 0, 1}, {42, 3, 1}, {61, 8, 1}, {99, 0, 1}};
    // Each case becomes a stage of its own, so a single call decodes them all; no bodies are
    // needed.
    SCF& r = Read_Record(static_cast<int>(cases.size()), 0);
    for (int s = 1; s <= r.nStage; ++s) {
        r.Stage_Code(s) = cases[s - 1].mode;
        // Switch 2 stands for trapping off and 1 for on, so just the first stage is expected to
        // come back with 0.
        r.Stage_Switch(s) = s == 1 ? 2 : 1;
    }
    PRJ_After_Open_2D();
    ASSERT_EQ(PRJ.nForming, static_cast<int>(cases.size()));
    for (int s = 1; s <= r.nStage; ++s) {
        EXPECT_EQ(PRJ.Zaveduv(s).Crack_Mode, cases[s - 1].option) << cases[s - 1].mode;
        EXPECT_EQ(PRJ.Zaveduv(s).Crack_Bonding, cases[s - 1].advanced) << cases[s - 1].mode;
        EXPECT_EQ(PRJ.Zaveduv(s).Trapping_Analysis, s == 1 ? 0 : 1);
    }
}

TEST_F(AfterOpen2D, MaterialsOfStagesAndBodies) {
    // Material entries run body by body within each stage: entry = (stage - 1) * 2 + body, up to
    // 6.
    SCF& r = Read_Record(3, 2);
    // Body 2 of stage 3 is entry 6: form 5 gets its derived table whatever the file held.
    r.Material_Model(6) = 5;
    // Each entry owns 12 constants and 600 table values, so entry 6 starts after 5 * 12 and 5 *
    // 600.
    r.Material_Constant(5 * 12 + 1) = 0.0;
    r.Material_Constant(5 * 12 + 2) = 5.0;
    // Table value 31 is FlowTable[30], which the derived table has to replace. Value 40,
    // FlowTable[39], lies outside the derived values and has to stay 8.
    r.Material_Table(5 * 600 + 31) = 77.0;
    r.Material_Table(5 * 600 + 40) = 8.0;
    r.Material_Table_Count(6) = 3;
    r.Material_Model(1) = 1;
    r.Material_Table_Count(1) = 9;
    PM2D.SIF.nMat_Table1 = 20;
    PM2D.SIF.Mat_Table1_X.Resize(20);
    PM2D.SIF.Mat_Table1_Y.Resize(20);
    for (int k = 1; k <= 20; ++k) PM2D.SIF.Mat_Table1_Y(k) = k;
    PM2D.SIF.nMat_Table2 = 30; // more than its lists hold
    // The count says 30 but the lists hold 2, so nCapacity has to come out as 2.
    PM2D.SIF.Mat_Table2_X.Resize(2);
    PM2D.SIF.Mat_Table2_Y.Resize(2);
    for (int k = 1; k <= 3; ++k) r.Heat_Name(k).Set("heat " + std::to_string(k));
    PRJ_Scratch.Info.Problem = 2;
    PRJ_After_Open_2D();

    ASSERT_EQ(PRJ.nMaterial, 6);
    const Material& m = PRJ.Material(6);
    // The row count 3 from the record gives way to 36 = 6 * 6, the product of ME and MT.
    EXPECT_EQ(m.PlasticityModel, 5);
    EXPECT_EQ(std::vector<int>({m.nRow, m.ME, m.MT, m.FormOption, m.FormSwitch}),
              std::vector<int>({36, 6, 6, 0, 0}));
    // The constants 0 and 5 are the ends of a range spread over six points, which gives 0, 1, 2,
    // 3, 4 and 5.
    for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(m.FlowTable[30 + k], k);
    EXPECT_EQ(m.FlowTable[10], 800.0);
    EXPECT_EQ(m.FlowTable[15], 1250.0);
    EXPECT_EQ(m.FlowTable[39], 8.0);
    // Form 1 has no derived table and keeps the row count of the record.
    EXPECT_EQ(PRJ.Material(1).nRow, 9);
    // Of the 20 table entries 15 are kept, so the last one is Y(15) = 15.
    EXPECT_EQ(m.nConductivity, 15);
    EXPECT_EQ(m.Conductivity[14], 15.0);
    EXPECT_EQ(m.nCapacity, 2);
    ASSERT_EQ(PRJ.nHeatWPCS, 3);

    // A flow analysis keeps no thermal data.
    PRJ_Scratch.Info.Problem = 1;
    // The same record is decoded a second time; the thermal data left by the first call has to go.
    PRJ_After_Open_2D();
    EXPECT_EQ(PRJ.Material(6).nConductivity, 0);
    EXPECT_EQ(PRJ.nHeatWPCS, 0);
}

// A slot the save filled for a workpiece group without a material (form 1, no name, no data; its
// constants come back from the file as the solver's floor), and a stage without workpiece heat, give
// no record; the records of the others close up, and the tree finds them by their slots.
TEST_F(AfterOpen2D, SlotsTheSaveSuppliedGiveNoRecord) {
    SCF& r = Read_Record(2, 1);
    r.Material_Model(1) = 1;
    for (int j = 1; j <= 3; ++j) r.Material_Constant(j) = 1.0e-4;
    r.Material_Model(2) = 1;
    r.Material_Name(2).Set("S45C");
    r.Material_Constant(12 + 1) = 80.0;
    r.Heat_Name(2).Set("furnace");
    PRJ_Scratch.Info.Problem = 2;
    PRJ_After_Open_2D();
    // Slot 1 is left out, so the material of slot 2 becomes record 1.
    ASSERT_EQ(PRJ.nMaterial, 1);
    EXPECT_EQ(PRJ.Material(1).Name.View(), "S45C");
    EXPECT_EQ(PRJ.Material(1).FormConstants[0], 80.0);
    ASSERT_EQ(PRJ.nHeatWPCS, 1);
    EXPECT_EQ(PRJ.HeatWPCS(1).Name.View(), "furnace");
    // The lookup leads from a slot to its record: slot 1 gives 0 for none, slot 2 gives record 1,
    // for materials and heat alike.
    EXPECT_EQ(std::vector<int>({SCF_Material_Record(r, 1), SCF_Material_Record(r, 2), SCF_Heat_Record(r, 1),
                                SCF_Heat_Record(r, 2)}),
              std::vector<int>({0, 1, 0, 1}));
    // A porous project's empty slot (form 0 with option 1) is the same.
    r.Material_Model(2) = 0;
    r.Material_Flag(2) = 1;
    r.Material_Name(2).Clear();
    r.Material_Constant(12 + 1) = 0.0;
    // With the name cleared and the constant back at 0, nothing marks the slot as a material of
    // its own.
    EXPECT_TRUE(SCF_Material_Supplied(r, 2));
    // Block B has 10 values for each entry, so this is the first one of slot 2; a single value
    // other than 0 is enough to make it a real material.
    r.Material_Block_B(10 + 1) = 0.5; // a porous constant
    EXPECT_FALSE(SCF_Material_Supplied(r, 2));
}

TEST_F(AfterOpen2D, PorousMaterialAndNothingLeaksFromTheLastProject) {
    // The previous project's forming record held a value the file does not carry.
    PRJ_Resize_Forming(PRJ.Zaveduv, 1);
    PRJ.Zaveduv(1).Volume_Compensation_Extra[0] = 9;
    // The stale 9 is put into the scratch record too, so it must not come back from there either.
    PRJ_Scratch.Zaveduv.Volume_Compensation_Extra[0] = 9;
    SCF& r = Read_Record(1, 1);
    r.Plastic = 3;
    for (int j = 1; j <= 6; ++j) r.Material_Block_B(j) = j;
    r.Material_Block_A(4) = 7.5e-9;
    PRJ_After_Open_2D();
    EXPECT_EQ(PRJ.Zaveduv(1).Volume_Compensation_Extra[0], 1); // the new-entry value
    const Material& m = PRJ.Material(1);
    // Plastic 3 makes the material porous, which the project stores as model 101.
    EXPECT_EQ(m.PlasticityModel, 101);
    // The halves of the block change places: values 4 to 6 come first, then 1 to 3.
    const double constants[6] = {4, 5, 6, 1, 2, 3};
    for (int j = 0; j < 6; ++j) EXPECT_EQ(m.FormConstants[j], constants[j]);
    EXPECT_EQ(m.MassDensity, 7.5e-9);
    EXPECT_EQ(PRJ.Info.Plastic, 3);
}

TEST_F(AfterOpen2D, StrokeNodesRenumberedToModelNodes) {
    SCF& r = Read_Record(1, 0);
    r.Stroke_Control_Type(1) = 2;
    r.Stroke_P1_Body(1) = 1;
    r.Stroke_P1_Node(1) = 2;
    r.Stroke_P2_Body(1) = 2;
    r.Stroke_P2_Node(1) = 1;
    // Upper die 1: outline points (0, 0), (10, 5); model nodes (0, 0), (9, 5), (11, 5): a tie goes to
    // the later node. Lower die 2: outline point (3, 0) beyond its empty model.
    PM2D.SIF.nDie = 2;
    PM2D.SIF.Die_Data.Resize(2);
    PM2D_Die& up = PM2D.SIF.Die_Data(1);
    up.Index = 1;
    up.Stage_No = 1;
    up.Side = 1;
    up.nOutline = 2;
    up.nOutline_ID = 2;
    // Three coordinates for each point: entries 4 and 5 are x and y of point 2, and the entries
    // not set count as 0.
    up.Outline_XYZ.Resize(6);
    up.Outline_XYZ(4) = 10.0;
    up.Outline_XYZ(5) = 5.0;
    up.nModel_Node = 3;
    up.Model_XYZ.Resize(9);
    const double nodes[9] = {0, 0, 0, 9, 5, 0, 11, 5, 0};
    for (int k = 1; k <= 9; ++k) up.Model_XYZ(k) = nodes[k - 1];
    PM2D_Die& low = PM2D.SIF.Die_Data(2);
    low.Index = 2;
    low.Stage_No = 1;
    low.Side = 2;
    low.nOutline = 1;
    low.nOutline_ID = 1;
    low.Outline_XYZ.Resize(3);
    low.Outline_XYZ(1) = 3.0;
    PRJ_After_Open_2D();
    // Outline point 2 at (10, 5) is 1 away from both node 2 and node 3, and the later one wins.
    EXPECT_EQ(PRJ.Zaveduv(1).Stroke_Nodes[1], 3);
    // The lower die has no model nodes to match, so the number becomes 0.
    EXPECT_EQ(PRJ.Zaveduv(1).Stroke_Nodes[3], 0);
    // Renumbering changes the node entries only; the body number beside them stays.
    EXPECT_EQ(PRJ.Zaveduv(1).Stroke_Nodes[0], 1);

    // Before a save the other way: model node 1 is outline point 1.
    r.Stroke_P1_Node(1) = 1;
    // Outline point 1 and model node 1 are both at (0, 0), so the number is the same in either
    // numbering.
    PM2D_Renumber_Control_Points(1);
    EXPECT_EQ(r.Stroke_P1_Node(1), 1);
}

} // namespace
