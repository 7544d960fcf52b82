// The display attributes of the body a workspace window shows: display modes with transparency and
// visibility, node and element labels, the shared axis flags, and the colour, also through the
// document menu's Color command.
#include "../qt_test_app.h"

#include "app/mdi_menu_command.h"
#include "app/shell.h"
#include "app/view_commands.h"
#include "mesh/color_module.h"
#include "mesh/model_record.h"
#include "model/records/workspace_module.h"
#include "model/shell/window_table.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// Display word as (low, high).
std::array<int, 2> Halves(std::int32_t word) { return {Model_Word_Low(word), Model_Word_High(word)}; }

// Two workspace models; window 1 shows the first (sub-kind 31), window 2 a model beyond the count,
// window 3 the first model under a sub-kind that is no model.
class Workspace_Window_Display : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Application();
        saved_color_ = Color;
        for (int k = 0; k < 3; ++k) saved_axis_[k] = MDI.Axis[k];
        MDI_Init(MDI);
        Model_Array_Resize(WSP.Model, WSP.nModel, 2);
        for (int k = 1; k <= 2; ++k) {
            WSP.Model(k).Display_Word = Model_Word(2, -1);
            WSP.Model(k).Label_Word = 0;
        }
        Document(31, 1);
        Document(30, 3);
        Document(16, 1);
    }
    void TearDown() override {
        Set_Mdi_View_Routines({});
        WSP_Free_Model(WSP_Model);
        WSP.nModel = 0;
        MDI_Init(MDI);
        Color = saved_color_;
        for (int k = 0; k < 3; ++k) MDI.Axis[k] = saved_axis_[k];
    }
    static void Document(std::int32_t sub_kind, std::int32_t index) {
        MDI_Resize(MDI.MDI_Table, MDI.nMDI + 1);
        Window_View& v = MDI.MDI_Table(MDI.nMDI);
        v.Kind = MDI_KIND_WORKSPACE;
        v.Sub_Kind = sub_kind;
        v.Index = index;
    }
    static Model& First() { return WSP.Model(1); }

    Color_Module saved_color_;
    std::int8_t saved_axis_[3] = {};
    Scoped_Hook_Recorder rec_;
};

TEST_F(Workspace_Window_Display, DisplayModesKeepOrFlipTheirHalves) {
    struct Case {
        const char* what;
        std::int16_t low, high;
        std::vector<std::int32_t> codes;
        std::array<int, 2> after;
    };
    const Case cases[] = {
        {"transparency shows a hidden model again, transparent", -2, -1, {6}, {2, 1}},
        {"a second transparency makes it opaque", -2, -1, {6, 6}, {2, -1}},
        {"swap visibility twice restores the mode", 3, -1, {7, 7}, {3, -1}},
        {"swap visibility hides", 3, 1, {7}, {-3, 1}},
        {"wireframe keeps a transparent model transparent", 2, 1, {5}, {5, 1}},
        {"shade on a hidden model shows it", -4, -1, {1}, {1, -1}},
        {"codes beyond seven and zero change nothing", 4, 1, {8, 0, -1}, {4, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        First().Display_Word = Model_Word(c.low, c.high);
        for (std::int32_t code : c.codes) WSP_Window_Display_Mode(1, code);
        EXPECT_EQ(Halves(First().Display_Word), c.after);
    }
}

TEST_F(Workspace_Window_Display, LabelsToggleOneHalfAndLeaveTheOther) {
    struct Case {
        std::int16_t low, high;
        std::int32_t which;
        std::array<int, 2> after;
    };
    const Case cases[] = {
        {0, 1, 1, {1, 1}},  // "&Nodes" on: element half kept
        {1, 0, 1, {0, 0}},  // "&Nodes" off
        {1, 0, 0, {1, 1}},  // "&Elements" on: node half kept
        {0, 1, -5, {0, 0}}, // any which of 0 or less is the element half
        {-3, 0, 2, {1, 0}}, // a node half not above 0 counts as off
    };
    for (const Case& c : cases) {
        First().Label_Word = Model_Word(c.low, c.high);
        WSP_Window_Labels(1, c.which);
        EXPECT_EQ(Halves(First().Label_Word), c.after) << c.low << " " << c.high << " " << c.which;
    }
}

TEST_F(Workspace_Window_Display, WindowsShowingNoModelIgnoreEveryCommand) {
    Color.Red = 1, Color.Green = 2, Color.Blue = 3, Color.Alpha = 0x1FF;
    const Model before = First();
    for (std::int32_t id : {2, 3, 4, 0, -1}) {
        WSP_Window_Display_Mode(id, 5);
        WSP_Window_Display_Mode(id, 6);
        WSP_Window_Labels(id, 1);
        WSP_Window_Labels(id, 0);
        WSP_Window_Model_Color(id);
    }
    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(WSP.Model(k).Display_Word, before.Display_Word) << k;
        EXPECT_EQ(WSP.Model(k).Label_Word, before.Label_Word) << k;
        EXPECT_EQ(std::vector<int>(WSP.Model(k).Color, WSP.Model(k).Color + 4),
                  std::vector<int>(before.Color, before.Color + 4))
            << k;
    }
}

TEST_F(Workspace_Window_Display, AxisFlagsAreSharedByEveryWindow) {
    MDI.Axis[0] = 1, MDI.Axis[1] = -1, MDI.Axis[2] = 0;
    WSP_Window_Toggle_Flag(1, 0);
    WSP_Window_Toggle_Flag(2, 1); // the window does not matter, not even one without a model
    WSP_Window_Toggle_Flag(99, 2);
    EXPECT_EQ((std::array<int, 3>{MDI.Axis[0], MDI.Axis[1], MDI.Axis[2]}), (std::array<int, 3>{-1, 1, 1}));
    for (std::int32_t which : {3, -1}) WSP_Window_Toggle_Flag(1, which);
    EXPECT_EQ((std::array<int, 3>{MDI.Axis[0], MDI.Axis[1], MDI.Axis[2]}), (std::array<int, 3>{-1, 1, 1}));
}

TEST_F(Workspace_Window_Display, TheChosenColourReachesTheShownModelOnly) {
    int asked = 0;
    bool choose = true;
    Mdi_View_Routines r;
    r.Choose_Color = [&](const std::int32_t*) {
        ++asked;
        if (choose) Color.Red = 10, Color.Green = 20, Color.Blue = 30, Color.Alpha = 0x1280;
        return choose;
    };
    Set_Mdi_View_Routines(r);
    const std::vector<int> second(WSP.Model(2).Color, WSP.Model(2).Color + 4);
    std::int32_t result = -1;
    Mdi_Menu_Command(1, 2300, result);
    EXPECT_EQ(asked, 1);
    // Red, green and blue of the current colour, alpha its low byte.
    EXPECT_EQ(std::vector<int>(First().Color, First().Color + 4), (std::vector<int>{10, 20, 30, 0x80}));
    EXPECT_EQ(std::vector<int>(WSP.Model(2).Color, WSP.Model(2).Color + 4), second);
    EXPECT_TRUE(rec_.Boxes.empty()); // no "not available" notice any more

    // Cancelled: nothing changes.
    choose = false;
    Color.Red = 99;
    Mdi_Menu_Command(1, 2300, result);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(First().Color[0], 10);
}

} // namespace
