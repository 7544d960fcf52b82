#include "model/assembly/pm2d_after_open.h"

#include "mesh/color_module.h"
#include "mesh/modl_record.h"
#include "model/conditions/scf_from_tree.h"
#include "model/module_init.h"
#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"
#include "model/shell/file_names.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

void Set_Points(Array_R8& xyz, std::int32_t& n, const std::vector<double>& v) {
    n = static_cast<std::int32_t>(v.size() / 3);
    xyz.Resize(static_cast<int>(v.size()));
    for (int j = 1; j <= xyz.Count(); ++j) xyz(j) = v[static_cast<std::size_t>(j - 1)];
}

class Pm2dAfterOpen : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Module_PRJ(0);
        PM2D_Free();
        MODL_Clear(MODL);
    }
    void TearDown() override {
        Init_Module_PRJ(0);
        PM2D_Free();
        MODL_Clear(MODL);
    }

    // Stage 1: a rectangle workpiece (kind 1), upper die of stage 2 and lower die of stage 1, both
    // with a die type; a coupled analysis.
    void Fill() {
        PRJ_Scratch.Info.Problem = 2;
        PM2D_SIF& sif = PM2D.SIF;
        sif.Problem = 2;
        sif.Simulation = 2;
        sif.Workpiece_Kind = 1;
        sif.nWorkpiece = 1;
        sif.Workpiece_Data.Resize(1);
        PM2D_Workpiece& w = sif.Workpiece_Data(1);
        w.Kind = 1;
        w.Name = Fixed_Text<80>("billet");
        w.Name_Set = 1;
        const double dims[4] = {0, 0, 20, 10};
        std::copy(dims, dims + 4, w.Dim);
        sif.nDie = 2;
        sif.Die_Data.Resize(2);
        PM2D_Die& up = sif.Die_Data(1);
        up.Index = 1;
        up.Stage_No = 2;
        up.Side = 1;
        up.Die_Kind = 16;
        up.Type16[1] = -1.0;
        up.Type16_N = 1;
        up.nType_Row = 2;
        up.Type_X.Resize(2);
        up.Type_Y.Resize(2);
        up.Type_Y(2) = 7.0;
        // A straight corner with radius 5 (point 2), a tiny radius (point 3), a right angle (point 4).
        Set_Points(up.Model_XYZ, up.nModel_Node,
                   {0, 12, 0, 10, 12, 5.0, 20, 12, 1e-4, 20, 30, 5.0, 0, 30, 0});
        up.Model_Flag.Resize(4 * up.nModel_Node);
        Set_Points(up.Outline_XYZ, up.nOutline_ID, {0, 12, 0, 10, 12, 5.0, 20, 12, 0, 20, 30, 5.0});
        up.Press_Kind = 1;
        up.nPress_Row = 3;
        for (Array_R8& c : up.Press_Col) c.Resize(3);
        up.Press_Col[1](3) = 360.0;
        up.Friction_Set = 2;
        up.Friction[0] = 0.3;
        up.Material[0] = 250.0;
        up.Material[1] = 210000.0;
        up.Heat_Value = 0.01;
        up.nMat_Row1 = 20; // more rows than a table holds, and than the columns hold
        up.Mat1_X.Resize(16);
        up.Mat1_Y.Resize(16);
        PM2D_Die& low = sif.Die_Data(2);
        low.Index = 2;
        low.Stage_No = 1;
        low.Side = 2;
        low.Die_Kind = 3;
        low.Friction[4] = 0.05;
        Set_Points(low.Model_XYZ, low.nModel_Node, {0, -10, 0, 30, -10, 0, 30, 0, 0, 0, 0, 0});
        low.Press_Kind = 3;
        low.Press_A[2] = 3.0;
        low.Press_B[4] = 8.0;
        low.Press_N2 = 9;

        Q2DSCF_Size_Arrays(2, 1);
        PM2D.SCF.Unit = 2;
        PM2D.SCF.Title = Fixed_Text<261>("forging");
        PM2D.SCF.Material_Model(1) = 3;  // cold
        PM2D.SCF.Material_Model(2) = -5; // hot
        File_Names.Table[FILE_NAME_TABLE_PROJECT][1].Name = Fixed_Text<FILE_NAME_LENGTH>("a.q2dprj");
        PRJ_Resize_Material(PRJ.Material, 1); // the stage materials built before
    }
};

TEST_F(Pm2dAfterOpen, ProjectRebuiltFromTheModel) {
    Fill();
    PM2D_Corner_Angles();

    // Radii: the straight corner and the tiny radius cleaned, the right angle kept.
    const PM2D_Die& up = PM2D.SIF.Die_Data(1);
    EXPECT_EQ(up.Model_XYZ(6), 0.0);
    EXPECT_EQ(up.Model_XYZ(9), 0.0);
    EXPECT_EQ(up.Model_XYZ(12), 5.0);
    EXPECT_EQ(up.Outline_XYZ(6), 0.0);

    ASSERT_EQ(PRJ.nWPCS, 1);
    ASSERT_EQ(PRJ.nUDIE, 1);
    ASSERT_EQ(PRJ.nLDIE, 1);
    EXPECT_GT(PRJ_WPCS(1).T3.nFace, 0);
    EXPECT_GT(PRJ_UDIE(1).T3.nFace, 0);
    // Bodies rebuilt from a 2-D file carry generation mode 2, which the shape label reads.
    EXPECT_EQ(PRJ_WPCS(1).Tag, 2);
    EXPECT_EQ(PRJ_LDIE(1).Tag, 2);
    EXPECT_EQ(PRJ_WPCS(1).Name_Flag, 1);
    EXPECT_EQ(std::memcmp(PRJ_WPCS(1).Name.C, PM2D.SIF.Workpiece_Data(1).Name.C, 80), 0);
    std::uint8_t rgba[4];
    Import_Color_Bytes(3, rgba); // the lower die is body 3
    for (int j = 0; j < 4; ++j) EXPECT_EQ(PRJ_LDIE(1).Color[j], rgba[j]);

    // Conditions: one press and friction per die, die types stage by stage, die materials appended.
    ASSERT_EQ(PRJ.nPress, 2);
    EXPECT_EQ(PRJ.Press(1).nRow, 3);
    EXPECT_EQ(PRJ.Press(1).PressTable[11], 60.0);
    EXPECT_EQ(PRJ.Press(2).PressModel, 3);
    EXPECT_EQ(PRJ.Press(2).PressTable[2], 3.0);
    EXPECT_EQ(PRJ.Press(2).PressTable[7], 8.0);
    EXPECT_EQ(PRJ.Press(2).Hammer_I2, 9);
    EXPECT_EQ(PRJ.Friction(1).FrictionModel, 2);
    EXPECT_EQ(PRJ.Friction(1).TouchLimit, 0.3);
    ASSERT_EQ(PRJ.nTypeDIES, 2);
    EXPECT_EQ(PRJ.TypeDIES(1).TypeDIESModel, 4); // lower die of stage 1 first
    EXPECT_EQ(PRJ.TypeDIES(1).SpringData[1], 0.05);
    EXPECT_EQ(PRJ.TypeDIES(2).TypeDIESModel, 2);
    EXPECT_EQ(PRJ.TypeDIES(2).nRow, 2);
    EXPECT_EQ(PRJ.TypeDIES(2).ForceTable[1][1], 7.0);
    // The lower die's group held no die material and no die heat: none is taken for it.
    ASSERT_EQ(PRJ.nMaterial, 2);
    EXPECT_EQ(PRJ.Material(2).YoungsModulus, 210000.0);
    EXPECT_EQ(PRJ.Material(2).nConductivity, 15);
    EXPECT_EQ(PRJ.Material(2).Unit, 2);
    ASSERT_EQ(PRJ.nHeatDIES, 1);
    EXPECT_EQ(PRJ.HeatDIES(1).InitialTemp, 250.0);
    EXPECT_EQ(PRJ.HeatDIES(1).ContactCoefficient, 0.01);

    // Information.
    EXPECT_EQ(PRJ.Info.Zaveduv, 3);
    EXPECT_EQ(PRJ.Info.Simulation, 2);
    EXPECT_EQ(PRJ.Info.Unit, 2);
    EXPECT_EQ(std::memcmp(PRJ.Info.Title.C, PM2D.SCF.Title.C, 261), 0);
    EXPECT_EQ(std::memcmp(PRJ.Info.File_Name.C, "a.q2dprj", 8), 0);
    EXPECT_EQ(MODL.T3.nFace, 0);
}

// A saved outline that touches itself at a corner is filled whole; one that crosses itself leaves its
// body without a surface, and the user is told which.
TEST_F(Pm2dAfterOpen, OutlinesThatCrossThemselvesAreNamed) {
    Scoped_Hook_Recorder rec;
    Fill();
    PM2D_Die& up = PM2D.SIF.Die_Data(1);
    up.Name = Fixed_Text<80>("touching punch");
    Set_Points(up.Model_XYZ, up.nModel_Node,
               {0, 12, 0, 10, 12, 0, 10, 22, 0, 20, 22, 0, 20, 32, 0, 10, 32, 0, 10, 22, 0, 0, 22, 0});
    up.Model_Flag.Resize(4 * up.nModel_Node);
    PM2D_Die& low = PM2D.SIF.Die_Data(2);
    low.Name = Fixed_Text<80>("crossed die");
    Set_Points(low.Model_XYZ, low.nModel_Node, {0, -10, 0, 30, 0, 0, 30, -10, 0, 0, 0, 0});
    PM2D_Corner_Angles();
    ASSERT_EQ(PRJ.nUDIE, 1);
    ASSERT_EQ(PRJ.nLDIE, 1);
    EXPECT_GT(PRJ_UDIE(1).T3.nFace, 0);
    EXPECT_NEAR(PRJ_UDIE(1).Volume, 200.0, 1e-6);
    EXPECT_EQ(PRJ_LDIE(1).T3.nFace, 0);
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(rec.Boxes[0].Text,
              "The outline of \"crossed die\" crosses or touches itself: it has no inside to fill, "
              "so the body is shown without a surface. Correct its outline.");
}

TEST_F(Pm2dAfterOpen, FlowAnalysisAndEmptyModel) {
    PRJ_Resize_HeatDIES(PRJ.HeatDIES, 2);
    PRJ_Scratch.Info.Problem = 1;
    PM2D_Corner_Angles();
    EXPECT_EQ(PRJ.nWPCS, 0);
    EXPECT_EQ(PRJ.nUDIE, 0);
    EXPECT_EQ(PRJ.nPress, 0);
    EXPECT_EQ(PRJ.nHeatDIES, 0);
    EXPECT_EQ(PRJ.Info.Zaveduv, 1);
}

} // namespace
