#include "model/assembly/pm2d_build.h"

#include "mesh/modl_record.h"
#include "model/assembly/auto_grid_settings.h"
#include "model/conditions/scf_from_tree.h"
#include "model/module_init.h"
#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"
#include "platform/recorder.h"
#include "tests/model/process_tree_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

using process_tree_fixture::Add;

void Set_Nodes(Model& m, const std::vector<double>& ys) {
    const int n = static_cast<int>(ys.size());
    Model_Resize_Line(m, n);
    m.Line.nLine = n;
    for (int k = 1; k <= n; ++k) m.Line.Line_Val(3 * k - 1) = ys[k - 1];
}

class Pm2dBuild : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Module_PRJ(0);
        PM2D_Free();
    }
    void TearDown() override {
        Init_Module_PRJ(0);
        PM2D_Free();
    }
};

TEST_F(Pm2dBuild, SaveWritesDieNumbersUpperPointFirst) {
    // Stage 1: the lower die (model L1) entered before the upper die (model U1), which the tree shows
    // first all the same; stage 2: upper die U2. The forming of stage 2 names its points on U2 and
    // L1 the other way round.
    PRJ_Resize_UDIE(PRJ_UDIE, 2);
    PRJ_Resize_LDIE(PRJ_LDIE, 1);
    Set_Nodes(PRJ_UDIE(1), {50.0, 60.0});
    Set_Nodes(PRJ_UDIE(2), {40.0});
    Set_Nodes(PRJ_LDIE(1), {0.0, 10.0, 20.0});
    PRJ_Resize_Forming(PRJ.Zaveduv, 2);
    PRJ.Zaveduv(1).Stroke_Control = 1;
    Zaveduv& z = PRJ.Zaveduv(2);
    z.Stroke_Control = 2;
    z.Stroke_Nodes[0] = -1;
    z.Stroke_Nodes[1] = 3;
    z.Stroke_Nodes[2] = 2;
    z.Stroke_Nodes[3] = 1;

    process_tree_fixture::Start_Process_Tree();
    Add(2, 1);
    Add(14, 1);
    Add(38, 1);
    Add(12, 1);
    Add(34, 1);
    Add(17, 1);
    Add(2, 2);
    Add(12, 2);
    Add(34, 2);
    Add(17, 2);

    Scoped_Hook_Recorder rec;
    Q2DSCF_From_Tree();
    PM2D_Build_From_Tree();

    const PM2D_SIF& sif = PM2D.SIF;
    ASSERT_EQ(sif.nDie, 3);
    EXPECT_EQ(sif.Die_Data(1).Side, 1);
    EXPECT_EQ(sif.Die_Data(1).nModel_Node, 2);
    EXPECT_EQ(sif.Die_Data(2).Side, 2);
    EXPECT_EQ(sif.Die_Data(2).nModel_Node, 3);
    EXPECT_EQ(sif.Die_Data(3).Stage_No, 2);

    const SCF& r = PM2D.SCF;
    EXPECT_EQ(r.Stroke_P1_Body(2), 3);
    EXPECT_EQ(r.Stroke_P1_Node(2), 1);
    EXPECT_EQ(r.Stroke_P2_Body(2), 2);
    EXPECT_EQ(r.Stroke_P2_Node(2), 3);
    EXPECT_TRUE(rec.Boxes.empty());
    // The project keeps the points as the user entered them.
    EXPECT_EQ(PRJ.Zaveduv(2).Stroke_Nodes[0], -1);
}

// A 2-D profile: (x, y, radius) per point, its box and area.
void Set_Profile(Model& m, const std::vector<double>& xyr, double area) {
    const int n = static_cast<int>(xyr.size() / 3);
    Model_Resize_Line(m, n);
    m.Line.nLine = n;
    double box[4] = {1e300, -1e300, 1e300, -1e300};
    for (int k = 1; k <= n; ++k) {
        for (int j = 0; j < 3; ++j)
            m.Line.Line_Val(3 * k - 2 + j) = xyr[static_cast<std::size_t>(3 * k - 3 + j)];
        box[0] = std::min(box[0], m.Line.Line_Val(3 * k - 2));
        box[1] = std::max(box[1], m.Line.Line_Val(3 * k - 2));
        box[2] = std::min(box[2], m.Line.Line_Val(3 * k - 1));
        box[3] = std::max(box[3], m.Line.Line_Val(3 * k - 1));
    }
    for (int j = 0; j < 4; ++j) m.Range[j] = box[j];
    m.Volume = area;
}

// The condition part as the save has built it: n stages with their element counts, no stroke points.
void Stages(const std::vector<std::int32_t>& elements) {
    const int n = static_cast<int>(elements.size());
    Q2DSCF_Size_Arrays(n, 1);
    for (int s = 1; s <= n; ++s) {
        PM2D.SCF.Stage_Int_1(s) = elements[static_cast<std::size_t>(s - 1)];
        PM2D.SCF.Stroke_Control_Type(s) = 1;
    }
}

class Pm2dBuildProject : public Pm2dBuild {
protected:
    void SetUp() override {
        Pm2dBuild::SetUp();
        std::fill(AutoGrid_Settings, AutoGrid_Settings + 4, 0);
        PRJ.Info.Type = 2;
        PRJ.Info.Problem = 3;
        PRJ.Info.Simulation = 1;
        PRJ.Info.Zaveduv = 2;
        PRJ_Resize_Forming(PRJ.Zaveduv, 1);
        // Workpiece: a 20 x 10 rectangle on the axis.
        PRJ_Resize_WPCS(PRJ_WPCS, 1);
        Model& w = PRJ_WPCS(1);
        w.Kind = 1;
        w.Local_A[2] = 20.0;
        w.Local_B[0] = 10.0;
        w.Name = Fixed_Text<80>("billet");
        w.Name_Flag = 1;
        Set_Profile(w, {0, 0, 0, 20, 0, 0, 20, 10, 0, 0, 10, 0}, 200.0);
        // Upper die: model 25 (beyond 20 per stage), a tiny area; lower die: half the workpiece area.
        PRJ_Resize_UDIE(PRJ_UDIE, 25);
        Set_Profile(PRJ_UDIE(25), {0, 12, 0, 20, 12, 0, 20, 30, 0, 0, 30, 0}, 1e-3);
        PRJ_UDIE(25).Name = Fixed_Text<80>("punch");
        PRJ_Resize_LDIE(PRJ_LDIE, 1);
        Set_Profile(PRJ_LDIE(1), {0, -10, 0, 30, -10, 0, 30, 0, 0, 0, 0, 0}, 100.0);
        // Conditions.
        PRJ_Resize_Material(PRJ.Material, 1);
        Material& m = PRJ.Material(1);
        m.nConductivity = 2;
        m.ConductivityTemp[1] = 500;
        m.Conductivity[1] = 0.03;
        m.nCapacity = 20; // more rows than the table holds
        m.YoungsModulus = 210000;
        PRJ_Resize_Friction(PRJ.Friction, 1);
        Friction& f = PRJ.Friction(1);
        f.FrictionModel = 2;
        f.FromLibrary = 1;
        f.TouchLimit = 0.3;
        f.ShearFactor = 0.4;
        PRJ_Resize_Press(PRJ.Press, 2);
        Press& slave = PRJ.Press(1);
        slave.PressModel = 102;
        slave.nRow = 1;
        slave.PressTable[1] = 60.0;
        slave.StrokeDistance = 2.5;
        const std::int32_t link[4] = {25, 1, -1, 4}; // upper model 25 point 1, lower model 1 point 4
        std::copy(link, link + 4, slave.Stroke_Nodes);
        Press& table = PRJ.Press(2);
        table.PressModel = 2;
        table.nRow = 3;
        for (int k = 0; k < 3; ++k) table.PressTable[5 * k + 1] = 60.0;
        PRJ_Resize_HeatDIES(PRJ.HeatDIES, 1);
        PRJ.HeatDIES(1).InitialTemp = 250;
        PRJ.HeatDIES(1).ContactCoefficient = 0.01;
    }
};

TEST_F(Pm2dBuildProject, OneStageAssembledFieldByField) {
    process_tree_fixture::Start_Process_Tree();
    Add(2, 1);
    Add(10, 1);
    Add(30, 1);
    Add(50, 1);
    Add(12, 1);
    Add(34, 25);
    Add(70, 1);
    Add(52, 1);
    Add(81, 1);
    Add(14, 2);
    Add(38, 1);
    Add(60, 1);
    Stages({2000});

    Scoped_Hook_Recorder rec;
    PM2D_Build_From_Tree();
    EXPECT_TRUE(rec.Boxes.empty());

    const PM2D_SIF& sif = PM2D.SIF;
    EXPECT_EQ(sif.Problem, 2);
    EXPECT_EQ(sif.Simulation, 1);
    EXPECT_EQ(PRJ_Scratch.Info.Zaveduv, 2);
    ASSERT_EQ(sif.nWorkpiece, 1);
    EXPECT_EQ(sif.Workpiece_Kind, 1);
    const PM2D_Workpiece& w = sif.Workpiece_Data(1);
    EXPECT_EQ(std::memcmp(w.Name.C, PRJ_WPCS(1).Name.C, 80), 0);
    EXPECT_EQ(w.Name_Set, 1);
    EXPECT_EQ(w.Kind, 1);
    EXPECT_EQ(w.Dim[2], 20.0);
    EXPECT_EQ(w.Dim[3], 10.0);
    EXPECT_EQ(w.Area, 200.0);
    EXPECT_EQ(w.Point_Param1, 100);
    EXPECT_EQ(w.Point_Param2, 1000);
    EXPECT_EQ(w.Ctrl_R[2], 20.0);
    // AutoGrid: 256 flow lines along the longer side, 128 across; grid cells of about 1/1000 area.
    const std::int32_t grid[4] = {256, 128, 45, 22};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(w.Ctrl_I[k], grid[k]);
        EXPECT_EQ(AutoGrid_Settings[k], grid[k]);
        EXPECT_EQ(Model_AutoGrid(PRJ_WPCS(1), k + 1), grid[k]);
    }
    EXPECT_EQ(sif.nMat_Table1, 2);
    EXPECT_EQ(sif.Mat_Table1_X(2), 500.0);
    EXPECT_EQ(sif.Mat_Table1_Y(2), 0.03);
    EXPECT_EQ(sif.nMat_Table2, 15);

    ASSERT_EQ(sif.nDie, 2);
    const PM2D_Die& up = sif.Die_Data(1);
    EXPECT_EQ(up.Index, 1);
    EXPECT_EQ(up.Stage_No, 1);
    EXPECT_EQ(up.Side, 1);
    EXPECT_EQ(up.Die_Kind, 1);
    EXPECT_EQ(up.Die_Ctrl[0], 1);
    EXPECT_EQ(std::memcmp(up.Name.C, PRJ_UDIE(25).Name.C, 80), 0);
    EXPECT_EQ(up.nModel_Node, 4);
    EXPECT_EQ(up.nOutline, 6); // carried across the axis
    EXPECT_EQ(up.nOutline_ID, 6);
    EXPECT_EQ(up.Outline_XYZ(1), -1.0);
    EXPECT_EQ(up.Outline_XYZ(2), 12.0);
    EXPECT_EQ(up.Outline_ID(6), 6);
    EXPECT_EQ(up.Friction_Set, 2);
    EXPECT_EQ(up.Friction_Name_Set, 1);
    EXPECT_EQ(up.Friction[0], 0.3);
    EXPECT_EQ(up.Friction[2], 0.4);
    EXPECT_EQ(up.Friction[3], 1.0e7);
    EXPECT_EQ(up.Friction[4], 1.0e15);
    EXPECT_EQ(up.Material[0], 250.0);
    EXPECT_EQ(up.Material[1], 210000.0);
    EXPECT_EQ(up.Heat_Value, 0.01);
    EXPECT_EQ(up.nMat_Row2, 15);
    // No press item: the one-row tabular press.
    EXPECT_EQ(up.Press_Kind, 1);
    EXPECT_EQ(up.nPress_Row, 1);
    for (const Array_R8& c : up.Press_Col) {
        ASSERT_EQ(c.Count(), 1);
        EXPECT_EQ(c(1), 0.0);
    }
    // Tiny area: the smallest element counts.
    EXPECT_EQ(up.Model_Option2, 500);
    EXPECT_EQ(up.Model_Option1, 50);

    const PM2D_Die& low = sif.Die_Data(2);
    EXPECT_EQ(low.Side, 2);
    // No friction item in a hot 2-D project: a fifth of 0.5 * sqrt(200 / 2000).
    EXPECT_EQ(low.Friction_Set, 1);
    EXPECT_DOUBLE_EQ(low.Friction[0], 0.5 * std::sqrt(0.1) / 5.0);
    EXPECT_EQ(low.Friction[4], 1.0e15);
    // Half the workpiece area at 2000 elements.
    EXPECT_EQ(low.Model_Option2, 1500);
    EXPECT_EQ(low.Model_Option1, 150);
    // Slave motion: the die itself first, its point renumbered onto the outlines (lower model point 4
    // is outline point 5, upper model point 1 outline point 2); it lies lower, so it moves up (+1).
    EXPECT_EQ(low.Press_Kind, 102);
    EXPECT_EQ(low.Press_Col[1](1), 360.0);
    EXPECT_EQ(low.Press_D_Value, 2.5);
    EXPECT_EQ(low.Press_D_First, 2);
    EXPECT_EQ(low.Press_D_Int[0], 5);
    EXPECT_EQ(low.Press_D_Int[1], 1);
    EXPECT_EQ(low.Press_D_Int[2], 2);
    EXPECT_EQ(low.Press_D_Index, 1);
    EXPECT_EQ(MODL.Line.nLine, 0);
}

TEST_F(Pm2dBuildProject, TwoStagesAndItemsInOddPlaces) {
    // A die model and a workpiece model outside every group, a stage-2 workpiece group, a die-type
    // item of code 4 under die 2 (the tree shows it after the model), a model ordinal that names
    // nothing, and a tabular press of three rows.
    PRJ_Resize_TypeDIES(PRJ.TypeDIES, 1);
    PRJ.TypeDIES(1).TypeDIESModel = 4;
    PRJ.TypeDIES(1).SpringData[1] = 0.05;
    process_tree_fixture::Start_Process_Tree();
    Add(38, 1);
    Add(2, 1);
    Add(30, 1);
    Add(10, 1);
    Add(30, 1);
    Add(12, 1);
    Add(34, 25);
    Add(60, 2);
    Add(2, 2);
    Add(10, 2);
    Add(30, 1);
    Add(14, 2);
    Add(38, 1);
    Add(94, 1);
    Add(14, 3);
    Add(38, 7);
    Stages({2000, 0});

    PM2D_Build_From_Tree();
    const PM2D_SIF& sif = PM2D.SIF;
    EXPECT_EQ(sif.nWorkpiece, 1);
    EXPECT_EQ(sif.Workpiece_Kind, 1);
    ASSERT_EQ(sif.nDie, 3);
    const PM2D_Die& d1 = sif.Die_Data(1);
    EXPECT_EQ(d1.Die_Kind, 1);
    EXPECT_EQ(d1.Friction[4], 1.0e15);
    EXPECT_EQ(d1.nPress_Row, 3);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(d1.Press_Col[1](k), 360.0);
    const PM2D_Die& d2 = sif.Die_Data(2);
    EXPECT_EQ(d2.Stage_No, 2);
    EXPECT_EQ(d2.Die_Kind, 3);
    EXPECT_EQ(d2.Friction[4], 0.05);
    EXPECT_EQ(d2.Friction[0], 0.0);   // stage 2 has no element count
    EXPECT_EQ(d2.Model_Option2, 100); // not resized without an element count
    const PM2D_Die& d3 = sif.Die_Data(3);
    EXPECT_EQ(d3.nModel_Node, 0);
    EXPECT_EQ(d3.nOutline, 0);
    EXPECT_EQ(d3.Outline_ID.Count(), 0);
}

TEST_F(Pm2dBuildProject, WorkpieceCountsAndShapes) {
    // Two workpiece groups in stage 1; the second model's first point lies off the axis, so the
    // four-point rule makes it a point shape.
    PRJ_Resize_WPCS(PRJ_WPCS, 2);
    Set_Profile(PRJ_WPCS(2), {1, 0, 0, 20, 0, 0, 20, 10, 0, 1, 10, 0}, 190.0);
    PRJ_WPCS(2).Kind = 1;
    process_tree_fixture::Start_Process_Tree();
    Add(2, 1);
    Add(10, 1);
    Add(30, 1);
    Add(10, 2);
    Add(30, 2);
    Stages({2000});
    PM2D_Build_From_Tree();
    const PM2D_SIF& sif = PM2D.SIF;
    EXPECT_EQ(sif.nWorkpiece, 2);
    EXPECT_EQ(sif.Workpiece_Kind, 10200);
    EXPECT_EQ(sif.Die_Data.Count(), 0);
    const PM2D_Workpiece& w = sif.Workpiece_Data(2);
    EXPECT_EQ(w.Kind, 4);
    ASSERT_EQ(w.nPoint, 4);
    EXPECT_EQ(w.Point_XYZ(1), 1.0);
    EXPECT_EQ(w.Point_XYZ(12), 0.0);
    EXPECT_EQ(w.Point_Flag.Count(), 16);
}

TEST_F(Pm2dBuildProject, AutoGridRules) {
    struct Case {
        const char* what;
        double w, h, area;
        std::int32_t model[4];
        std::int32_t settings_before[4];
        std::int32_t settings[4];
        std::int32_t model_after[4];
    };
    const Case cases[] = {
        {"tall and thin", 10, 300, 3000, {0, 0, 0, 0}, {0, 0, 0, 0}, {17, 512, 6, 173}, {17, 512, 6, 173}},
        {"user-fixed counts kept",
         20,
         10,
         200,
         {-7, 0, 0, -9},
         {0, 0, 0, 0},
         {-7, 128, 45, -9},
         {-7, 128, 45, -9}},
        {"counter-clockwise",
         20,
         10,
         200,
         {0, 0, 0, 0},
         {0, 0, 0, 0},
         {256, 128, 45, 22},
         {256, 128, 45, 22}},
        // A clockwise profile's area is negative: as no area.
        {"clockwise", 20, 10, -200, {0, 0, 0, 0}, {0, 0, 0, 0}, {256, 128, 0, 0}, {0, 0, 0, 0}},
        {"no area", 20, 10, 0, {1, 2, 3, 4}, {0, 0, 0, 0}, {256, 128, 3, 4}, {1, 2, 3, 4}},
        {"flat", 20, 0, 0, {1, 2, 3, 4}, {0, 0, 0, 0}, {1, 2, 3, 4}, {1, 2, 3, 4}},
        {"a fixed setting", 20, 10, 200, {1, 2, 3, 4}, {5, -6, 7, 8}, {-5, -6, -7, -8}, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model& m = PRJ_WPCS(1);
        Set_Profile(m, {0, 0, 0, c.w, 0, 0, c.w, c.h, 0, 0, c.h, 0}, c.area);
        for (int k = 0; k < 4; ++k) {
            Model_AutoGrid(m, k + 1) = c.model[k];
            AutoGrid_Settings[k] = c.settings_before[k];
        }
        PM2D_Auto_Grid(1);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(AutoGrid_Settings[k], c.settings[k]);
            EXPECT_EQ(Model_AutoGrid(m, k + 1), c.model_after[k]);
        }
    }
    PM2D_Auto_Grid(2); // names no model
    PM2D_Auto_Grid(0);
}

} // namespace
