// The step display data preparation: which ISO arrays each preparation grows, clears or frees, by
// analysis kind, field code and contour display, and that a failed stage test leaves them cleared.
#include "post/post_step_data.h"
#include "post_one_stage.h"

#include "model/records/iso_lines.h"
#include "model/records/post_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Two workpieces and one die of each side in a step of stage 1; every ISO record holds one point.
void Step_Data_Test_Setup(std::int32_t analysis, std::int32_t code, std::int32_t display) {
    ISO_Reset(ISO);
    PST_Reset(PST);
    PST.Kind = Model_Word(static_cast<std::int16_t>(analysis), 0);
    PST.Variable = Model_Word(static_cast<std::int16_t>(-code), 0);
    PST.Contour_Display = display;
    PST_Resize_WPCS(PST.WPCS, 2);
    PST_Resize_Upper_Die(PST.UDIE, 1);
    PST_Resize_Lower_Die(PST.LDIE, 1);
    Post_Test_One_Stage_Step();
    // One record each, holding one point: growth and clearing show in the counts.
    for (auto* a : {&ISO.WPCS, &ISO.UDIE, &ISO.LDIE}) {
        if (a == &ISO.WPCS) ISO_Resize_Workpiece(*a, 1);
        if (a == &ISO.UDIE) ISO_Resize_Upper_Die(*a, 1);
        if (a == &ISO.LDIE) ISO_Resize_Lower_Die(*a, 1);
        ISO_Grow_Lines((*a)(1).Point, 8);
        (*a)(1).Point.nPoint = 1;
        (*a)(1).Point.kPoint = 1;
    }
}

void Step_Data_Test_Run() {
    Pst_Step_Flow_Lines();
    Pst_Step_Flow_Surfaces();
    Pst_Step_Contour_Lines();
    Pst_Step_ISO_Surfaces();
}

// "n/p" per array: record count, then the first record's point count ("-" without a record).
std::string Step_Data_Test_State(const ISO_Record_Array& a, std::int32_t n) {
    return std::to_string(n) + "/" + (a.Count() >= 1 ? std::to_string(a(1).Point.nPoint) : "-");
}

} // namespace

TEST(Pst_Step_Data, ArraysGrownClearedOrFreedByKindCodeAndDisplay) {
    struct Case {
        std::int32_t Analysis, Code, Display;
        const char *Workpiece, *Upper, *Lower;
    };
    const std::vector<Case> cases = {
        // Fill displays free the module, whatever the code other than 5, 10, 11.
        {3, 40, 0, "0/-", "0/-", "0/-"},
        {2, 40, 1, "0/-", "0/-", "0/-"},
        // Iso lines or surfaces: every array grown to its bodies and cleared.
        {3, 40, 2, "2/0", "1/0", "1/0"},
        {2, 81, 3, "2/0", "1/0", "1/0"},
        // Codes without iso lines are cleared too.
        {3, 90, 2, "2/0", "1/0", "1/0"},
        {3, 110, 3, "2/0", "1/0", "1/0"},
        // 3-D flow lines and surfaces: the workpiece records alone, the dies kept.
        {3, 10, 0, "2/0", "1/1", "1/1"},
        {-3, 11, 2, "2/0", "1/1", "1/1"},
        // 2-D flow lines and None: nothing touched.
        {2, 10, 2, "1/1", "1/1", "1/1"},
        {-2, 11, 0, "1/1", "1/1", "1/1"},
        {3, 5, 2, "1/1", "1/1", "1/1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Analysis) + " code " + std::to_string(c.Code) + " display " +
                     std::to_string(c.Display));
        Step_Data_Test_Setup(c.Analysis, c.Code, c.Display);
        Step_Data_Test_Run();
        EXPECT_EQ(Step_Data_Test_State(ISO.WPCS, ISO.nWPCS), c.Workpiece);
        EXPECT_EQ(Step_Data_Test_State(ISO.UDIE, ISO.nUDIE), c.Upper);
        EXPECT_EQ(Step_Data_Test_State(ISO.LDIE, ISO.nLDIE), c.Lower);
    }
    ISO_Reset(ISO);
    PST_Reset(PST);
}

// A cleared record keeps its storage: the capacity is what its lists hold, the counts 0; a stage or
// step out of range leaves the records cleared without touching a body.
TEST(Pst_Step_Data, ClearedRecordsKeepTheirStorageAndBadStagesAreSkipped) {
    for (const std::int32_t stage : {1, 0, 2}) {
        Step_Data_Test_Setup(3, 40, 2);
        PST.Step.Stage_Word(1) = Model_Word(static_cast<std::int16_t>(stage), 0);
        PST.PROC(1).Models(1).Index = stage == 1 ? 7 : 1; // a body number beyond the bodies
        Step_Data_Test_Run();
        const ISO_Point_Group& p = ISO.WPCS(1).Point;
        EXPECT_EQ(p.nPoint, 0);
        EXPECT_EQ(p.nPoint2, 0);
        EXPECT_EQ(p.kPoint, 8);
        EXPECT_EQ(p.List1.Count(), 8);
    }
    ISO_Reset(ISO);
    PST_Reset(PST);
}
