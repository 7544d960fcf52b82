// The one sizing of the condition record's per-stage and per-slot tables, used by the condition-file
// readers and by the rebuild of the record before a save.
#include "model/conditions/scf_arrays.h"
#include "model/conditions/scf_from_tree.h"
#include "model/records/process_settings.h"

#include <gtest/gtest.h>

namespace {

TEST(SCF_Arrays, tables_take_their_width_per_stage_and_per_slot_and_start_cleared) {
    SCF r;
    SCF_Size_Arrays(r, 3, 2); // 3 stages, 6 slots
    EXPECT_EQ(r.nStage, 3);
    EXPECT_EQ(r.Workpiece_Count, 2);
    struct Case {
        const char* what;
        int count, expected;
    };
    const Case cases[] = {
        {"Stroke_Control_Type", r.Stroke_Control_Type.Count(), 3},
        {"Heat_Stage_Real_7", r.Heat_Stage_Real_7.Count(), 3},
        {"Heat_Name", r.Heat_Name.Count(), 3},
        {"Storage_List", r.Storage_List.Count(), 3 * SCF_STORAGE_ROOM},
        {"Reset_Table_4", r.Reset_Table_4.Count(), 3 * 2 * SCF_RESET_PAIRS},
        {"Reset_Parameter", r.Reset_Parameter.Count(), 3 * 5},
        {"Local_Densify_Point", r.Local_Densify_Point.Count(), 3 * 4},
        {"Stage_Code_Real", r.Stage_Code_Real.Count(), 3 * 7},
        {"Table_B_Int_2", r.Table_B_Int_2.Count(), 3 * SCF_TABLE_ROWS},
        {"Table_A_Real", r.Table_A_Real.Count(), 3 * SCF_TABLE_ROWS * SCF_TABLE_REALS},
        {"Stage_Triple_B", r.Stage_Triple_B.Count(), 3 * 3},
        {"Stage_Quad", r.Stage_Quad.Count(), 3 * 4},
        {"Material_Name", r.Material_Name.Count(), 6},
        {"Material_Int_5", r.Material_Int_5.Count(), 6},
        {"Material_Constant", r.Material_Constant.Count(), 6 * SCF_MATERIAL_CONSTANTS},
        {"Material_Table", r.Material_Table.Count(), 6 * SCF_MATERIAL_ROOM},
        {"Material_Block_C", r.Material_Block_C.Count(), 6 * SCF_MATERIAL_BLOCK},
        {"heat table A (a counted list of its own)", r.Heat_Table_A_Real_1.Count(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.count, c.expected) << c.what;

    // Sized again, smaller: nothing of the values held before stays.
    r.Stroke_Control_Type(1) = 22;
    r.Storage_List(SCF_STORAGE_ROOM) = 5.0;
    r.Material_Table(1) = 7.0;
    r.Material_Unit(2) = 1;
    SCF_Size_Arrays(r, 2, 1);
    EXPECT_EQ(r.Stroke_Control_Type.Count(), 2);
    EXPECT_EQ(r.Stroke_Control_Type(1), 0);
    EXPECT_EQ(r.Storage_List(SCF_STORAGE_ROOM), 0.0);
    EXPECT_EQ(r.Material_Table.Count(), SCF_MATERIAL_ROOM * 2);
    EXPECT_EQ(r.Material_Table(1), 0.0);
    EXPECT_EQ(r.Material_Unit(2), 0);

    // No stage: every table released, whatever the body count.
    SCF_Size_Arrays(r, 0, 4);
    EXPECT_EQ(r.nStage, 0);
    EXPECT_FALSE(r.Stage_Quad.Allocated());
    EXPECT_FALSE(r.Material_Name.Allocated());
}

} // namespace
