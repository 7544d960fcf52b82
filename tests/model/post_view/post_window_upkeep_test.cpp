// The post-processing window's upkeep: stage records following their window through document
// closes, the fit once a step is loaded, die colours carried over from the pre-processing stage,
// and what the colour chooser makes of the dialog's answer.
#include "model/post_view/post_window_upkeep.h"

#include "mesh/color_module.h"
#include "model/module_init.h"
#include "model/records/post_record.h"
#include "model/records/preprocessor_module.h"
#include "model/shell/color_chooser.h"
#include "model/shell/window_table.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

class Post_Window_Upkeep : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Module_PST(0);
        Init_Module_PRE(0);
        Init_Module_Color(0);
        MDI_Init(MDI);
    }
    void TearDown() override {
        PST_Set_Zoom_Extents_Sink(nullptr);
        Init_Module_PST(0);
        Init_Module_PRE(0);
        Init_Module_Color(0);
        MDI_Init(MDI);
    }

    // Documents of the given kinds; `stages` post-processing stage records showing document `shown`.
    static void Windows(const std::vector<std::int32_t>& kinds, int stages, std::int32_t shown) {
        MDI_Resize(MDI.MDI_Table, static_cast<std::int32_t>(kinds.size()));
        for (std::size_t i = 0; i < kinds.size(); ++i) MDI.MDI_Table(static_cast<int>(i) + 1).Kind = kinds[i];
        PST_Resize_PROC(PST.PROC, stages);
        for (int s = 1; s <= stages; ++s) {
            PST.PROC(s).iMDI = shown;
            PST.PROC(s).hMDI = 700;
        }
    }
};

TEST_F(Post_Window_Upkeep, StageRecordsFollowThePostWindowThroughCloses) {
    struct Case {
        const char* Name;
        std::vector<std::int32_t> Kinds;
        std::int32_t Shown, First, Last;
        std::int32_t Doc_After, Window_After;
    };
    const std::vector<Case> cases = {
        {"a stage window before it closes", {-1, 1, -2, 2}, 3, 1, 1, 2, 700},
        {"two documents before it close", {-1, 1, -2, 2}, 3, 1, 2, 1, 700},
        {"a document after it closes", {-1, 1, -2, 2}, 3, 4, 4, 3, 700},
        {"the post window itself closes", {-1, 1, -2, 2}, 3, 3, 3, 0, 0},
        {"a range that holds it", {-1, 1, -2, 2}, 3, 2, 4, 0, 0},
        {"no post window in the table", {-1, 1, 2}, 3, 1, 1, 3, 700},
    };
    for (const Case& c : cases) {
        Windows(c.Kinds, 2, c.Shown);
        MDI_Shift_Post_Window(c.First, c.Last);
        for (int s = 1; s <= 2; ++s) {
            EXPECT_EQ(PST.PROC(s).iMDI, c.Doc_After) << c.Name << " stage " << s;
            EXPECT_EQ(PST.PROC(s).hMDI, c.Window_After) << c.Name << " stage " << s;
        }
    }
    // Without stage records nothing is touched (and nothing is read).
    Init_Module_PST(0);
    MDI_Shift_Post_Window(1, 1);
    EXPECT_EQ(PST.nPROC, 0);
}

TEST_F(Post_Window_Upkeep, ZoomExtentsOnlyWithALoadedStepAndAPostWindow) {
    std::vector<std::int32_t> fitted;
    PST_Set_Zoom_Extents_Sink([&](std::int32_t id) { fitted.push_back(id); });
    Windows({1, -1, -2, -2}, 1, 3);
    PST_Window_Zoom_Extents(); // no step loaded
    PST_Resize_Step_Directory(PST.Step, 3);
    PST.Step.nStep = 3;
    for (std::int32_t current : {0, 4}) {
        PST.Step.Current = current;
        PST_Window_Zoom_Extents();
    }
    EXPECT_TRUE(fitted.empty());
    PST.Step.Current = 3;
    PST_Window_Zoom_Extents();
    EXPECT_EQ(fitted, std::vector<std::int32_t>{3}); // the first post-processing document
    Windows({1, -1}, 1, 0);
    PST_Window_Zoom_Extents();
    EXPECT_EQ(fitted.size(), 1u);
}

TEST_F(Post_Window_Upkeep, DieColoursCarryOverByDieNumberWithinThePostCounts) {
    // Pre-processing stage 1: a workpiece, two upper dies (display copies 3 and 1), one lower die.
    PRE_Resize_PROC(PRE.PROC, 1);
    PRE_Resize_Models(PRE.PROC(1).Models, 4);
    PRE.PROC(1).nMODL = 4;
    const std::array<std::array<int, 6>, 4> pre = {{{30, 1, 10, 11, 12, 13}, // kind, number, colour
                                                    {34, 3, 20, 21, 22, 23},
                                                    {34, 1, 30, 31, 32, 33},
                                                    {38, 1, 40, 41, 42, 43}}};
    for (int e = 1; e <= 4; ++e) {
        PRE_Stage_Model& m = PRE.PROC(1).Models(e);
        m.Kind = pre[e - 1][0], m.Index = pre[e - 1][1];
        for (int c = 0; c < 4; ++c) m.Color[c] = static_cast<std::uint8_t>(pre[e - 1][2 + c]);
    }
    PRE_Resize_Model2(PRE.UDIE, 3);
    PRE_Resize_Model3(PRE.LDIE, 1);
    PRE.UDIE(3).Color[0] = 103, PRE.UDIE(1).Color[0] = 101, PRE.LDIE(1).Color[0] = 111;
    // Post-processing stage 1: one upper die only, one lower die, a workpiece.
    PST_Resize_PROC(PST.PROC, 1);
    PST_Resize_Model_List(PST.PROC(1).Models, 4);
    PST.PROC(1).nMODL = 4;
    const std::array<std::array<int, 2>, 4> post = {{{30, 1}, {34, 1}, {34, 2}, {38, 1}}};
    for (int e = 1; e <= 4; ++e) {
        PST.PROC(1).Models(e).Kind = post[e - 1][0], PST.PROC(1).Models(e).Index = post[e - 1][1];
        PST.PROC(1).Models(e).Color[0] = 0;
    }
    PST_Resize_Upper_Die(PST.UDIE, 1);
    PST_Resize_Lower_Die(PST.LDIE, 1);

    for (std::int32_t stage : {0, 2}) PST_Copy_Stage_Die_Colors(stage); // outside the records
    EXPECT_EQ(PST.PROC(1).Models(2).Color[0], 0);
    PST_Copy_Stage_Die_Colors(1);
    const PST_Stage& s = PST.PROC(1);
    EXPECT_EQ(s.Models(1).Color[0], 0); // workpieces untouched
    EXPECT_EQ((std::vector<int>{s.Models(2).Color[0], s.Models(2).Color[1], s.Models(2).Color[2],
                                s.Models(2).Flag}),
              (std::vector<int>{20, 21, 22, 23})); // upper die 1 from the first upper entry
    EXPECT_EQ(s.Models(3).Color[0], 0);            // upper die 2 is beyond the post upper-die count
    EXPECT_EQ(s.Models(4).Color[0], 40);
    EXPECT_EQ(PST.UDIE(1).Color[0], 103); // from the display copy the first upper entry names
    EXPECT_EQ(PST.LDIE(1).Color[0], 111);
}

TEST_F(Post_Window_Upkeep, ChosenColoursBecomeCurrentBasicOnesWithTheirNumber) {
    EXPECT_EQ((std::array<int, 4>{Color.Red, Color.Green, Color.Blue, Color.Index}),
              (std::array<int, 4>{0, 255, 0, 28}));
    struct Case {
        std::uint32_t Value;         // 0x00BBGGRR
        std::array<int, 4> Expected; // red, green, blue, number
    };
    const std::vector<Case> cases = {
        {0x8080FF, {255, 128, 128, 10}},    // row 1, column 1
        {0xFFFFFF, {255, 255, 255, 57}},    // white, the last basic colour
        {0x400040, {64, 0, 64, 48}},        // stands at 39 and 47: the first counts
        {0x123456, {0x56, 0x34, 0x12, 48}}, // not a basic colour: applied, the number kept
    };
    for (const Case& c : cases) {
        Color_Chooser_Apply(1, c.Value);
        EXPECT_EQ((std::array<int, 4>{Color.Red, Color.Green, Color.Blue, Color.Index}), c.Expected)
            << std::hex << c.Value;
        EXPECT_EQ(Color.Chosen, 1);
        EXPECT_EQ(Color.Result, c.Value);
        EXPECT_EQ(Color.Alpha, 50);
    }
    Color_Chooser_Apply(0, 0x0000FF);
    EXPECT_EQ(Color.Chosen, 0);
    EXPECT_EQ((std::array<int, 4>{Color.Red, Color.Green, Color.Blue, Color.Index}), cases.back().Expected);
    EXPECT_EQ(Color_Basic_Position(0x1000000 | 0x8080FF), 1); // only red, green and blue count
}

} // namespace
