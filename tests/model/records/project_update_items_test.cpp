/*
 * Fills the material list of the forming conditions in PM3D.SCF, runs PRJ_Update_Items and checks
 * what arrives in WSP_Material_Work. Both are shared records, so the fixture resets them before
 * and after each test. The work material is a single record, so after a run over several slots it
 * holds the last one read.
 */
#include "model/records/project_update_items.h"

#include "model/records/process_settings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A forming-condition material list of n slots, slot e holding values derived from e.
void Material_List(int n) {
    // Constants and tables are flat arrays with 12 and 600 values per slot. Slot 3 starts at
    // constant 12 * 2 + 1 = 25, which holds 301.
    SCF& r = PM3D.SCF;
    Array_Alloc_Chr(r.Material_Name, n);
    Array_Alloc_I1(r.Material_Unit, n);
    Array_Alloc_I4(r.Material_Model, n);
    Array_Alloc_R8(r.Material_Constant, 12 * n);
    Array_Alloc_R8(r.Material_Table, 600 * n);
    Array_Alloc_I4(r.Material_Table_Count, n);
    Array_Alloc_I4(r.Material_Int_2, n);
    Array_Alloc_I4(r.Material_Int_3, n);
    for (int e = 1; e <= n; ++e) {
        r.Material_Name(e).Set("steel " + std::to_string(e));
        r.Material_Unit(e) = static_cast<std::int8_t>(e % 2);
        r.Material_Model(e) = 10 + e;
        for (int j = 1; j <= 12; ++j) r.Material_Constant(12 * (e - 1) + j) = 100.0 * e + j;
        for (int j = 1; j <= 600; ++j) r.Material_Table(600 * (e - 1) + j) = 1000.0 * e + j;
        r.Material_Table_Count(e) = 20 + e;
        r.Material_Int_2(e) = 30 + e;
        r.Material_Int_3(e) = 40 + e;
    }
}

class ProjectUpdateItems : public ::testing::Test {
protected:
    void SetUp() override {
        Q3DSIF_Reset();
        WSP_Material_Work = Material{};
        // Marker values that must survive the update.
        WSP_Material_Work.Unit = 2;
        WSP_Material_Work.MT = 7;
        WSP_Material_Work.YoungsModulus = 210000.0;
    }
    void TearDown() override {
        Q3DSIF_Reset();
        WSP_Material_Work = Material{};
    }
};

TEST_F(ProjectUpdateItems, WorkMaterialEndsWithTheLastSlot) {
    PM3D.SCF.nStage = 3;
    PM3D.SCF.Workpiece_Count = 1;
    Material_List(3);
    PRJ_Update_Items();
    const Material& m = WSP_Material_Work;
    EXPECT_EQ(m.Name.View(), "steel 3");
    EXPECT_EQ(m.FromLibrary, 1);
    EXPECT_EQ(m.PlasticityModel, 13);
    // The slot's 12 constants are split: 301 to 306 become the form constants and 307 to 312 the
    // limits.
    for (int j = 0; j < 6; ++j) {
        EXPECT_EQ(m.FormConstants[j], 301.0 + j);
        EXPECT_EQ(m.Limits[j], 307.0 + j);
    }
    EXPECT_EQ(m.FlowTable[0], 3001.0);
    EXPECT_EQ(m.FlowTable[599], 3600.0);
    EXPECT_EQ(m.nRow, 23);
    EXPECT_EQ(m.ME, 33);
    // Fields the list does not carry keep their values.
    EXPECT_EQ(m.MT, 7);
    // Slot 3 has unit 3 % 2 = 1 in the list, so the 2 shows that the list's unit is not taken
    // over.
    EXPECT_EQ(m.Unit, 2);
    EXPECT_EQ(m.YoungsModulus, 210000.0);
}

TEST_F(ProjectUpdateItems, ListCountsAreChecked) {
    // No stage: unchanged.
    Material_List(2);
    PRJ_Update_Items();
    EXPECT_EQ(WSP_Material_Work.Name.View(), "");
    EXPECT_EQ(WSP_Material_Work.nRow, 0);

    // More slots than the list holds: the last entry held is taken, nothing beyond it is read.
    PM3D.SCF.nStage = 4;
    PM3D.SCF.Workpiece_Count = 2;
    PRJ_Update_Items();
    EXPECT_EQ(WSP_Material_Work.Name.View(), "steel 2");
    // Value 600 of slot 2, 2000 + 600, the very end of the allocated table.
    EXPECT_EQ(WSP_Material_Work.FlowTable[599], 2600.0);
}

} // namespace
