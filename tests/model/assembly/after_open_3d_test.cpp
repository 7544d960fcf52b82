/*
 * Fills the global PM3D record the way a reader would, calls PRJ_After_Open_3D and checks the
 * project records built from it. Read_Record clears and sizes the tables, so it has to run before
 * a test stores its own values or thermal tables. PRJ_Scratch carries the kind of analysis into
 * the call, and the results are read from PRJ, with a few in WSP and File_Names. Several tests
 * first plant leftovers of an earlier project, so a field that the open skips shows up as a stale
 * value.
 */
#include "model/assembly/after_open_3d.h"

#include "model/module_init.h"
#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"
#include "model/records/workspace_module.h"
#include "model/shell/file_names.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The records under test are globals shared by the whole test program, so they are reset both
// before and after each test. Nothing a test stores can then reach the next one, even when an
// assertion ends it early.
class AfterOpen3D : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Module_PRJ(0);
        Q3DSIF_Reset();
        PRJ_Scratch = PRJ_Scratch_Records{};
        // Problem 1 is the flow analysis, which builds no heat records. It is set after the
        // scratch record is replaced, since the replacement would wipe it. Tests that need a
        // coupled analysis overwrite it.
        PRJ_Scratch.Info.Problem = 1;
    }
    void TearDown() override {
        Init_Module_PRJ(0);
        Q3DSIF_Reset();
        PRJ_Scratch = PRJ_Scratch_Records{};
    }
    // A record as a reader leaves it: S stages of W workpieces, the tables the tests use sized.
    static SCF& Read_Record(int S, int W) {
        // Tests call this inside loops, so the reset keeps one case's values out of the next. The
        // returned reference is the global record itself, which means later writes go straight
        // into what PRJ_After_Open_3D reads.
        Q3DSIF_Reset();
        SCF& r = PM3D.SCF;
        r.nStage = S;
        r.Workpiece_Count = W;
        const int n = S * W;
        r.Material_Name.Resize(n, 1);
        r.Material_Unit.Resize(n, 1);
        r.Material_Model.Resize(n, 1);
        // Slot tables are flat and numbered from 1. Slot e owns constants 12(e-1)+1 to 12e and
        // table entries 600(e-1)+1 to 600e, so slot 2 has constants 13 to 24 and entries 601 to
        // 1200.
        r.Material_Constant.Resize(12 * n, 1);
        r.Material_Table.Resize(600 * n, 1);
        r.Material_Table_Count.Resize(n, 1);
        r.Material_Int_2.Resize(n, 1);
        r.Material_Int_3.Resize(n, 1);
        r.Material_Int_4.Resize(n, 1);
        r.Material_Int_5.Resize(n, 1);
        r.Material_Block_A.Resize(10 * n, 1);
        r.Material_Block_B.Resize(10 * n, 1);
        // From here on the tables have one entry per stage, whatever the number of workpieces.
        r.Stage_Code.Resize(S, 1);
        r.Stage_Int_Group.Resize(S, 1);
        r.Stage_Int_1.Resize(S, 1);
        r.Stage_Switch.Resize(S, 1);
        r.Local_Region_Radius.Resize(S, 1);
        r.Heat_Name.Resize(S, 1);
        r.Heat_Forming_1.Resize(S, 1);
        r.Heat_Stage_Real_7.Resize(S, 1);
        return r;
    }
    static void Thermal_Tables(int n1, int n2) {
        PM3D_SIF& s = PM3D.SIF;
        s.nMat_Table1 = n1;
        s.nMat_Table2 = n2;
        for (Array_R8* a : {&s.Mat_Table1_X, &s.Mat_Table1_Y}) a->Resize(n1, 1);
        for (Array_R8* a : {&s.Mat_Table2_X, &s.Mat_Table2_Y}) a->Resize(n2, 1);
        for (int k = 1; k <= n1; ++k) {
            // The four slopes differ, so a mix-up of tables or axes changes the numbers. Table 1
            // is expected as conductivity and table 2 as capacity: point 3 of table 2 is
            // temperature 150 with value 9.
            s.Mat_Table1_X(k) = 100.0 * k;
            s.Mat_Table1_Y(k) = 0.5 * k;
        }
        for (int k = 1; k <= n2; ++k) {
            s.Mat_Table2_X(k) = 50.0 * k;
            s.Mat_Table2_Y(k) = 3.0 * k;
        }
    }
    // A previous project whose records must not survive the open.
    static void Previous_Project() {
        PRJ_Resize_Forming(PRJ.Zaveduv, 3);
        PRJ_Resize_Material(PRJ.Material, 4);
        PRJ_Resize_HeatWPCS(PRJ.HeatWPCS, 2);
        // The leftovers sit where a partial overwrite would miss them, such as the last flow table
        // entry, 599. The counts 3, 4 and 2 also exceed or differ from what most tests open.
        PRJ.Material(1).Limits[2] = 9.0;
        PRJ.Material(1).FlowTable[599] = 7.0;
        PRJ.Material(1).nConductivity = 4;
        PRJ_Scratch.Material.FlowTable[599] = 7.0;
    }
};

TEST_F(AfterOpen3D, NoStagesEmptiesTheProject) {
    // Without stages the information's Zaveduv is 0 and every rebuilt array is empty; the flash
    // indicator alone decides Simulation.
    for (const int n_die : {-2, 0, 3}) {
        Previous_Project();
        SCF& r = Read_Record(0, 1);
        r.Title.Set("Gear blank");
        PM3D.SIF.nDie = n_die;
        // A coupled analysis would normally produce heat records, so the zero count below comes
        // from the missing stages and not from the kind of analysis.
        PRJ_Scratch.Info.Problem = 2;
        PRJ_After_Open_3D();
        EXPECT_EQ(PRJ.Info.Zaveduv, 0);
        // Only the sign of nDie matters here: -2 gives 3, while both 0 and 3 give 4.
        EXPECT_EQ(PRJ.Info.Simulation, n_die < 0 ? 3 : 4) << n_die;
        EXPECT_EQ(PRJ.Info.Title.View(), "Gear blank");
        EXPECT_EQ(PRJ.nForming, 0);
        EXPECT_EQ(PRJ.nLocal_Remesh, 0);
        EXPECT_EQ(PRJ.nMaterial, 0);
        EXPECT_EQ(PRJ.nHeatWPCS, 0);
    }
}

TEST_F(AfterOpen3D, InformationFromEverySlot) {
    // Hot and cold models are looked for in every slot of every stage: with two workpieces per
    // stage a hot model in the last slot still counts.
    struct Case {
        // models needs at least S * W entries, because the loop below reads one for each slot.
        int S, W;
        std::vector<int> models;
        int class_code;
        int zaveduv, info_class;
    };
    // In the fourth row model 5 sits in slot 4 of 4 behind three slots of model 1, and the result
    // is 3. Model 5 alone gives 2 in ModelFiveTableAxes, so both kinds must have been seen. Class
    // codes 4 and 7 become 2 and 3, while 0, 1 and 3 become 1.
    const std::vector<Case> cases = {
        {2, 1, {2, 3}, 4, 3, 2},       {2, 1, {-2, 16}, 7, 2, 3},         {1, 1, {11}, 1, 1, 1},
        {2, 2, {1, 1, 1, 5}, 3, 3, 1}, {2, 2, {11, 11, 11, -7}, 4, 2, 2}, {2, 2, {0, 0, 0, 13}, 7, 1, 3},
        {1, 1, {0}, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCF& r = Read_Record(c.S, c.W);
        for (int k = 0; k < c.S * c.W; ++k) {
            r.Material_Model(k + 1) = c.models[k];
            r.Material_Name(k + 1).Set("m" + std::to_string(k + 1)); // every slot holds a material
        }
        r.Class_Code = c.class_code;
        r.Unit = 2;
        r.Plastic = 1;
        PRJ_After_Open_3D();
        EXPECT_EQ(PRJ.Info.Zaveduv, c.zaveduv) << c.S << "x" << c.W << " " << c.models.back();
        EXPECT_EQ(PRJ.Info.Class, c.info_class) << c.class_code;
        EXPECT_EQ(WSP.Info.Zaveduv, c.zaveduv);
        EXPECT_EQ(WSP.Info.Unit, 2);
        EXPECT_EQ(PRJ.Info.Plastic, 1);
        EXPECT_EQ(PRJ.nMaterial, c.S * c.W);
    }
    EXPECT_EQ(File_Names.File_Kind, 1);
}

TEST_F(AfterOpen3D, HeaderGoesBackIntoProcess) {
    SCF& r = Read_Record(1, 1);
    // Each field gets a different number, so two values landing in each other's place would be
    // noticed. Version is expected in Control_Int_1.
    r.Version = 60;
    r.Class_Code = 7;
    r.Solver = 2;
    r.Expert_I[6] = 17;
    r.Damage_Constant[9] = 0.25;
    r.Local_Remeshing = 4;
    PRJ_After_Open_3D();
    EXPECT_EQ(PRJ.Process.Control.Control_Int_1, 60);
    EXPECT_EQ(PRJ.Process.Control.Class_Code, 7);
    EXPECT_EQ(PRJ.Process.Control.Solver, 2);
    EXPECT_EQ(PRJ.Process.Expert_I[6], 17);
    EXPECT_EQ(PRJ.Process.Damage_Constant[9], 0.25);
    EXPECT_EQ(PRJ.Process.Local_Remeshing, 4);
}

TEST_F(AfterOpen3D, CrackCodeTrappingAndElements) {
    struct Case {
        int code, option, flag;
    };
    // Codes from 40 up set the flag and are then read as the code less 40: 52 is 12 with the flag,
    // hence option 6. A remainder that is not a listed code, as in 45 or 63, gives option 0 but
    // keeps the flag. Unlisted codes below 40 give 0 for both.
    const std::vector<Case> cases = {
        {0, 0, 0},  {1, 2, 0},  {2, 3, 0},  {11, 5, 0}, {12, 6, 0}, {21, 8, 0}, {22, 9, 0},
        {40, 0, 1}, {41, 2, 1}, {42, 3, 1}, {51, 5, 1}, {52, 6, 1}, {61, 8, 1}, {62, 9, 1},
        {63, 0, 1}, {45, 0, 1}, {5, 0, 0},  {39, 0, 0}, {-3, 0, 0},
    };
    // Each case becomes a stage of its own, so a single open checks the whole list and also that
    // stages are not mixed up.
    const int S = static_cast<int>(cases.size());
    SCF& r = Read_Record(S, 1);
    for (int s = 1; s <= S; ++s) {
        r.Stage_Code(s) = cases[s - 1].code;
        r.Stage_Switch(s) = s % 3; // 1 on, 0 and 2 off
        r.Stage_Int_Group(s) = 100 + s;
        r.Stage_Int_1(s) = 500 + 5 * s;
        r.Local_Region_Radius(s) = 0.5 * s;
    }
    PRJ_After_Open_3D();
    // These stop the test on a wrong count, because the loop below indexes both arrays up to S.
    ASSERT_EQ(PRJ.nForming, S);
    ASSERT_EQ(PRJ.nLocal_Remesh, S);
    for (int s = 1; s <= S; ++s) {
        const Zaveduv& z = PRJ.Zaveduv(s);
        EXPECT_EQ(z.Crack_Mode, cases[s - 1].option) << cases[s - 1].code;
        EXPECT_EQ(z.Crack_Bonding, cases[s - 1].flag) << cases[s - 1].code;
        EXPECT_EQ(z.Trapping_Analysis, s % 3 == 1 ? 1 : 0) << s;
        EXPECT_EQ(z.Element_Count_Fifth, 100 + s);
        EXPECT_EQ(z.Number_Of_Elements, 500 + 5 * s);
        EXPECT_EQ(PRJ.Local_Remesh(s).Local_Region_Radius, 0.5 * s);
    }
}

TEST_F(AfterOpen3D, PorousAndPlainMaterials) {
    // Porous: model 101, coefficient 1 from position 4 and so on, no flow-stress table. Plain:
    // the model, its twelve coefficients, table and sizes as stored.
    for (const int plastic : {3, 1}) {
        // Repeated for each value of plastic, so the leftovers are present in both passes and the
        // four old materials must shrink to two.
        Previous_Project();
        SCF& r = Read_Record(1, 2);
        r.Plastic = plastic;
        r.Unit = 2;
        for (int e = 1; e <= 2; ++e) {
            r.Material_Name(e).Set(e == 1 ? "Fe powder" : "Cu powder");
            // The slot says unit 1 while the record says 2, and 2 is expected in the material: the
            // unit comes from the record's header, not from the slot.
            r.Material_Unit(e) = 1;
            r.Material_Model(e) = 9;
            for (int j = 1; j <= 4; ++j) r.Material_Block_A(10 * (e - 1) + j) = 1000.0 * e + j;
            for (int j = 1; j <= 6; ++j) r.Material_Block_B(10 * (e - 1) + j) = 10.0 * j + e;
            for (int j = 1; j <= 12; ++j) r.Material_Constant(12 * (e - 1) + j) = 0.1 * j + e;
            // This is the last entry of each slot's table, 600 for the first and 1200 for the
            // second. It must arrive at index 599, which proves that the full length is copied
            // from the right offset.
            r.Material_Table(600 * (e - 1) + 600) = 4.0 * e;
            r.Material_Table_Count(e) = 20 + e;
            r.Material_Int_2(e) = 4;
            r.Material_Int_3(e) = 5;
        }
        PRJ_After_Open_3D();
        ASSERT_EQ(PRJ.nMaterial, 2);
        for (int e = 1; e <= 2; ++e) {
            const Material& m = PRJ.Material(e);
            EXPECT_EQ(m.Name.View(), e == 1 ? "Fe powder" : "Cu powder");
            EXPECT_EQ(m.FromLibrary, 1);
            EXPECT_EQ(m.Unit, 2);
            EXPECT_EQ(m.YoungsModulus, 1000.0 * e + 1);
            EXPECT_EQ(m.MassDensity, 1000.0 * e + 4);
            EXPECT_EQ(m.nConductivity, 0);
            if (plastic == 3) {
                EXPECT_EQ(m.PlasticityModel, 101);
                // The two halves of the block change places. For the second material,
                // FormConstants[0] is position 4, which is 42, and FormConstants[3] is position 1,
                // which is 12.
                const int order[6] = {4, 5, 6, 1, 2, 3};
                for (int j = 0; j < 6; ++j) EXPECT_EQ(m.FormConstants[j], 10.0 * order[j] + e) << j;
                for (int j = 0; j < 6; ++j) EXPECT_EQ(m.Limits[j], 0.0);
                EXPECT_EQ(m.FlowTable[599], 0.0);
                EXPECT_EQ(m.nRow + m.ME + m.MT + m.FormOption + m.FormSwitch, 0);
            } else {
                EXPECT_EQ(m.PlasticityModel, 9);
                EXPECT_DOUBLE_EQ(m.FormConstants[0], 0.1 + e);
                // The twelve stored constants are split, with Limits taking over at the seventh,
                // so Limits[5] is constant 12.
                EXPECT_DOUBLE_EQ(m.Limits[5], 1.2 + e);
                EXPECT_EQ(m.FlowTable[599], 4.0 * e);
                EXPECT_EQ(m.nRow, 20 + e);
                EXPECT_EQ(m.ME, 4);
                EXPECT_EQ(m.MT, 5);
            }
        }
    }
}

TEST_F(AfterOpen3D, ModelFiveTableAxes) {
    SCF& r = Read_Record(1, 1);
    r.Material_Model(1) = 5;
    // The two constants are the ends of an axis of six evenly spaced values. The step is (10 -
    // 0.01) / 5 = 1.998, which gives 2.008, 4.006 and so on.
    r.Material_Constant(1) = 0.01;
    r.Material_Constant(2) = 10.0;
    // A count that must not survive: the open replaces it with 36, six temperatures times six
    // values.
    r.Material_Table_Count(1) = 99;
    PRJ_After_Open_3D();
    const Material& m = PRJ.Material(1);
    const double temps[6] = {800, 900, 1000, 1100, 1200, 1250};
    const double flows[6] = {0.01, 2.008, 4.006, 6.004, 8.002, 10.0};
    for (int k = 0; k < 6; ++k) {
        // The temperatures start at index 10 and the second axis at index 30. The last temperature
        // step is 50, not 100, so this axis cannot be produced by even spacing.
        EXPECT_EQ(m.FlowTable[10 + k], temps[k]);
        EXPECT_NEAR(m.FlowTable[30 + k], flows[k], 1e-12);
    }
    EXPECT_EQ(m.nRow, 36);
    EXPECT_EQ(m.ME, 6);
    EXPECT_EQ(m.MT, 6);
    EXPECT_EQ(m.FormOption, 0);
    EXPECT_EQ(m.FormSwitch, 0);
    EXPECT_EQ(PRJ.Info.Zaveduv, 2);
}

TEST_F(AfterOpen3D, ThermalDataOnlyInCoupledAnalyses) {
    // A flow analysis gets no heat records and empty thermal tables whatever the files hold; a
    // coupled one gets one heat record per stage and the tables, cut at the material's capacity.
    for (const int problem : {1, 2, 3}) {
        Previous_Project();
        SCF& r = Read_Record(2, 2);
        for (int s = 1; s <= 2; ++s) {
            r.Heat_Name(s).Set(s == 1 ? "Air" : "Water");
            r.Heat_Forming_1(s) = 20.0 * s;
            r.Heat_Stage_Real_7(s) = 0.01 * s;
        }
        // The first table is five points too long and must be cut, while the three points of the
        // second fit and must arrive whole.
        Thermal_Tables(MATERIAL_POINTS_MAX + 5, 3);
        PRJ_Scratch.Info.Problem = problem;
        PRJ_After_Open_3D();
        ASSERT_EQ(PRJ.nMaterial, 4);
        if (problem == 1) {
            EXPECT_EQ(PRJ.nHeatWPCS, 0);
            for (int e = 1; e <= 4; ++e) {
                EXPECT_EQ(PRJ.Material(e).nConductivity, 0);
                EXPECT_EQ(PRJ.Material(e).nCapacity, 0);
            }
            continue;
        }
        ASSERT_EQ(PRJ.nHeatWPCS, 2) << problem;
        for (int s = 1; s <= 2; ++s) {
            EXPECT_EQ(PRJ.HeatWPCS(s).Name.View(), s == 1 ? "Air" : "Water");
            EXPECT_EQ(PRJ.HeatWPCS(s).Ambient[0], 20.0 * s);
            EXPECT_EQ(PRJ.HeatWPCS(s).Convection[1], 0.01 * s);
        }
        for (int e = 1; e <= 4; ++e) {
            const Material& m = PRJ.Material(e);
            // The thermal tables are not stored per slot, so all four materials are expected to
            // hold the same points. The last one kept is number MATERIAL_POINTS_MAX, at 100 times
            // that number.
            EXPECT_EQ(m.nConductivity, MATERIAL_POINTS_MAX);
            EXPECT_EQ(m.ConductivityTemp[MATERIAL_POINTS_MAX - 1], 100.0 * MATERIAL_POINTS_MAX);
            EXPECT_EQ(m.Conductivity[0], 0.5);
            EXPECT_EQ(m.nCapacity, 3);
            EXPECT_EQ(m.Capacity[2], 9.0);
        }
    }
}

} // namespace
