/*
 * Runs the view commands on document records and checks where their effect lands: on the project
 * body, on the matching stage entries, on the post-processing records and in the menu's check
 * marks. A document id leads to a record in MDI.MDI_Table, whose kind, sub-kind and index pick the
 * body. The commands work on global arrays, so the fixture fills them before each of its cases and
 * frees them afterwards. Display and label states are words of two signed halves, put together by
 * Model_Word(low, high).
 */
#include "app/mdi_menu.h"
#include "app/project_window_display.h"
#include "app/view_commands.h"
#include "mesh/color_module.h"
#include "mesh/model_record.h"
#include "model/records/post_record.h"
#include "model/records/preprocessor_module.h"
#include "model/records/project_record.h"
#include "model/records/workspace_module.h"
#include "model/shell/window_table.h"
#include "model/stages/tree_highlight.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

// Marks() sees these ids only: 2361 to 2367 for display, 2381 and 2382 for labels, 2391 to 2393
// for the axis flags. A mark on any other item goes unnoticed.
constexpr std::int32_t MARK_ITEMS[] = {2361, 2362, 2363, 2364, 2365, 2366,
                                       2367, 2381, 2382, 2391, 2392, 2393};

// A project with two workpieces, one upper die and one symmetry plane; three stages that show the
// first workpiece and the die; the document records the test adds; a document menu of its own.
class View_Commands_Test : public ::testing::Test {
protected:
    void SetUp() override {
        saved_axis_[0] = MDI.Axis[0], saved_axis_[1] = MDI.Axis[1], saved_axis_[2] = MDI.Axis[2];
        MDI.Axis[0] = MDI.Axis[1] = MDI.Axis[2] = 1;
        MDI_Init(MDI);
        PRJ_Resize_WPCS(PRJ_WPCS, 2);
        PRJ_Resize_UDIE(PRJ_UDIE, 1);
        PRJ_Resize_SYMM(PRJ_SYMM, 1);
        PRE_Resize_PROC(PRE.PROC, 3);
        for (int s = 1; s <= 3; ++s) {
            PROC& stage = PRE.PROC(s);
            PRE_Resize_Models(stage.Models, 3);
            stage.nMODL = 3;
            Entry(s, 1, 30, 1);
            Entry(s, 2, 34, 1);
            Entry(s, 3, 16, 1);
        }
        menu_ = Menu_MDI_Build();
    }
    void TearDown() override {
        Menu_Destroy(menu_);
        PRE_Free_PROC(PRE.PROC);
        PST_Free_PROC(PST.PROC);
        PST_Free_WPCS(PST.WPCS);
        PST_Free_Upper_Die(PST.UDIE);
        PRJ_Free_WPCS(PRJ_WPCS);
        PRJ_Free_UDIE(PRJ_UDIE);
        PRJ_Free_SYMM(PRJ_SYMM);
        WSP_Free_Model(WSP_Model);
        MDI_Init(MDI);
        // Restored after MDI_Init, so the saved flags are the last values written.
        for (int k = 0; k < 3; ++k) MDI.Axis[k] = saved_axis_[k];
    }
    // Writes one stage entry with display word (1, -1) and no labels; later cases compare against
    // this start to see what a command left alone.
    void Entry(int stage, int position, std::int32_t kind, std::int32_t index) {
        PRE_Stage_Model& e = PRE.PROC(stage).Models(position);
        e.Kind = kind;
        e.Index = index;
        e.Display_Word = Model_Word(1, -1);
        e.Label_Word = 0;
    }
    // Appends a document record and returns its id.
    std::int32_t Document(std::int32_t kind, std::int32_t sub_kind = 0, std::int32_t index = 0) {
        // The resize also raises MDI.nMDI, so afterwards it is both the index of the new record
        // and its id.
        MDI_Resize(MDI.MDI_Table, MDI.nMDI + 1);
        Window_View& v = MDI.MDI_Table(MDI.nMDI);
        v.Kind = kind;
        v.Sub_Kind = sub_kind;
        v.Index = index;
        return MDI.nMDI;
    }
    std::set<std::int32_t> Marks() const {
        std::set<std::int32_t> checked;
        for (std::int32_t id : MARK_ITEMS)
            if (Menu_Item_State(menu_, id, MENU_BY_COMMAND) & MENU_CHECKED) checked.insert(id);
        return checked;
    }

    Menu_Handle menu_ = 0;
    std::int8_t saved_axis_[3] = {};
};

// Mode 1 sets the mark, -1 clears it and 0 only asks. The result is the state before the call, so
// item 11 gives 1 even when mode -1 clears it; an id not in the menu gives 0.
TEST(Menu_Check_Item_Mode, ChecksUnchecksAndReports) {
    const Menu_Handle menu = Menu_Create();
    Menu_Append_Item(menu, 10, "a");
    Menu_Append_Item(menu, 11, "b", MENU_CHECKED);
    Menu_Append_Item(menu, 12, "c", MENU_CHECKED | MENU_GRAYED);
    const struct {
        std::int32_t Id, Mode, Result;
        bool Checked_After;
    } cases[] = {
        {10, 1, 0, true}, {11, 1, 1, true},  {10, -1, 0, false}, {11, -1, 1, false}, {10, 0, 0, false},
        {11, 0, 1, true}, {99, 1, 0, false}, {12, -1, 1, false}, // a greyed item loses its mark like any
                                                                 // other
    };
    for (const auto& c : cases) {
        Menu_Check_Item(menu, 10, MENU_BY_COMMAND | MENU_UNCHECKED);
        Menu_Check_Item(menu, 11, MENU_BY_COMMAND | MENU_CHECKED);
        Menu_Check_Item(menu, 12, MENU_BY_COMMAND | MENU_CHECKED);
        EXPECT_EQ(Menu_Check_Item_Mode(menu, c.Id, c.Mode), c.Result) << c.Id << " " << c.Mode;
        // Item 99 does not exist, so its state query is ignored and it counts as unmarked.
        EXPECT_EQ((Menu_Item_State(menu, c.Id, MENU_BY_COMMAND) & MENU_CHECKED) != 0 && c.Id != 99,
                  c.Checked_After)
            << c.Id << " " << c.Mode;
    }
    Menu_Destroy(menu);
}

TEST_F(View_Commands_Test, ProjectWindowMarksFollowItsBody) {
    const std::int32_t id = Document(MDI_KIND_PROJECT, 30, 2);
    // The size of the low half picks style item 2360 + n for 1 to 5, a negative low half marks
    // 2367 and a positive high half 2366. So (-5, 1) with node labels on gives 2365, 2366, 2367
    // and 2381.
    const struct {
        std::int16_t Low, High, Node, Element;
        std::set<std::int32_t> Marks;
    } cases[] = {
        {3, -1, 0, 0, {2363, 2391, 2392, 2393}},
        {-5, 1, 1, 0, {2365, 2366, 2367, 2381, 2391, 2392, 2393}},
        {6, -1, 0, 1, {2382, 2391, 2392, 2393}}, // no style item for a mode above 5
        {-7, 0, 1, 1, {2367, 2381, 2382, 2391, 2392, 2393}},
    };
    for (const auto& c : cases) {
        PRJ_WPCS(2).Display_Word = Model_Word(c.Low, c.High);
        PRJ_WPCS(2).Label_Word = Model_Word(c.Node, c.Element);
        View_Menu_Marks_PRJ(id, menu_);
        EXPECT_EQ(Marks(), c.Marks) << c.Low << " " << c.High;
    }
    // A window that shows no body, or a body outside its array, gets the plain marks.
    MDI.MDI_Table(id).Index = 3;
    View_Menu_Marks_PRJ(id, menu_);
    EXPECT_EQ(Marks(), (std::set<std::int32_t>{2391, 2392, 2393}));
}

TEST_F(View_Commands_Test, KindsGetTheirMarksAndOtherKindsKeepThePrevious) {
    WSP_Resize_Model(WSP_Model, 1);
    WSP_Model(1).Display_Word = Model_Word(4, -1);
    const std::int32_t workspace = Document(MDI_KIND_WORKSPACE, 30, 1);
    const std::int32_t beyond = Document(MDI_KIND_WORKSPACE, 30, 2);
    const std::int32_t pre = Document(MDI_KIND_PREPROCESSING);
    const std::int32_t graph = Document(MDI_KIND_GRAPH_FIRST);

    View_Kind_Marks(workspace, menu_);
    EXPECT_EQ(Marks(), (std::set<std::int32_t>{2364, 2391, 2392, 2393}));
    // The graph window has no display style: the command and both kinds below leave the workspace
    // window's marks standing.
    View_Display_Mode_Command(graph, 1, 0, menu_);
    View_Kind_Marks(graph, menu_);
    View_Kind_Marks(99, menu_);
    EXPECT_EQ(Marks(), (std::set<std::int32_t>{2364, 2391, 2392, 2393}));
    // Index 2 is past the one workspace model, so the style mark is cleared and the axis marks
    // remain.
    View_Kind_Marks(beyond, menu_);
    EXPECT_EQ(Marks(), (std::set<std::int32_t>{2391, 2392, 2393}));

    // The axis flags are shared: Center Line switched off in the workspace window shows in the
    // pre-processing window too, which never marks display or label items.
    PRE.PROC(1).iMDI = pre;
    MDI.MDI_Table(pre).Index = 1; // the stage it shows
    PRE.PROC(1).Models(1).Select = 1;
    View_Axis_Command(workspace, 2, menu_);
    EXPECT_EQ(MDI.Axis[2], -1);
    PRJ_Set_Tree_Caret_Sink([] { return 1; }); // the stage windows' labels need a tree selection
    View_Label_Command(pre, 1, 0, menu_);
    // The sink is taken out before the checks so that it cannot stay installed for later tests.
    PRJ_Set_Tree_Caret_Sink(nullptr);
    EXPECT_EQ(Model_Word_Low(PRE.PROC(1).Models(1).Label_Word), 1);
    EXPECT_EQ(Marks(), (std::set<std::int32_t>{2391, 2392}));
}

TEST_F(View_Commands_Test, DisplayModesOfAProjectBodyReachEveryStage) {
    const std::int32_t id = Document(MDI_KIND_PROJECT, 30, 1);
    Model& body = PRJ_WPCS(1);
    body.Display_Word = Model_Word(2, -1);

    // Mode 7 flips the sign of the low half: 2 becomes -2, which hides the body but keeps its
    // style, so 2362 stays marked beside 2367. The second call brings 2 back.
    View_Display_Mode_Command(id, 7, 0, menu_);
    EXPECT_EQ(body.Display_Word, Model_Word(-2, -1));
    EXPECT_EQ(Marks(), (std::set<std::int32_t>{2362, 2367, 2391, 2392, 2393}));
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(PRE.PROC(s).Models(1).Display_Word, body.Display_Word) << s;
    View_Display_Mode_Command(id, 7, 0, menu_);
    EXPECT_EQ(body.Display_Word, Model_Word(2, -1));

    // Transparency shows a hidden body and switches its transparency half.
    body.Display_Word = Model_Word(-3, -1);
    // From (-3, -1) the low half turns positive and the high half changes sign, giving (3, 1).
    View_Display_Mode_Command(id, 6, 0, menu_);
    EXPECT_EQ(body.Display_Word, Model_Word(3, 1));
    View_Display_Mode_Command(id, 5, 0, menu_);
    EXPECT_EQ(body.Display_Word, Model_Word(5, 1));
    // Modes without a style keep the word; the stages still take it.
    PRE.PROC(2).Models(1).Display_Word = 0;
    // Stage 2 was set to 0 by hand, which makes the copy visible although the body's word does not
    // change.
    View_Display_Mode_Command(id, 9, 0, menu_);
    EXPECT_EQ(body.Display_Word, Model_Word(5, 1));
    EXPECT_EQ(PRE.PROC(2).Models(1).Display_Word, Model_Word(5, 1));
    // The die entries were never touched.
    EXPECT_EQ(PRE.PROC(1).Models(2).Display_Word, Model_Word(1, -1));
}

TEST_F(View_Commands_Test, LabelsToggleOnTheBodyAndItsStageEntries) {
    const std::int32_t die = Document(MDI_KIND_PROJECT, 34, 1);
    const std::int32_t plane = Document(MDI_KIND_PROJECT, 16, 1);
    // Label 1 switches the low half and label 0 the high half.
    PRJ_Window_Labels(die, 1);
    EXPECT_EQ(PRJ_UDIE(1).Label_Word, Model_Word(1, 0));
    // Both halves are on after this call, (1, 1); the next one switches the low half off again and
    // leaves (0, 1).
    PRJ_Window_Labels(die, 0);
    PRJ_Window_Labels(die, 1);
    EXPECT_EQ(PRJ_UDIE(1).Label_Word, Model_Word(0, 1));
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(PRE.PROC(s).Models(2).Label_Word, Model_Word(0, 1));
    // A symmetry plane takes labels itself; its display style does not change.
    PRJ_SYMM(1).Display_Word = Model_Word(1, -1);
    PRJ_Window_Labels(plane, 0);
    PRJ_Window_Display_Mode(plane, 4);
    EXPECT_EQ(PRJ_SYMM(1).Label_Word, Model_Word(0, 1));
    EXPECT_EQ(PRJ_SYMM(1).Display_Word, Model_Word(1, -1));
    // The plane's stage entry is not updated, unlike the die's entries above.
    EXPECT_EQ(PRE.PROC(1).Models(3).Label_Word, 0);
}

TEST_F(View_Commands_Test, ItemsThatAreNoBodyChangeNothing) {
    const std::int32_t process = Document(MDI_KIND_PROJECT, 17, 1);
    const std::int32_t outside = Document(MDI_KIND_PROJECT, 30, 5);
    const Model before = PRJ_WPCS(1);
    // Sub-kind 17 is no body, index 5 is past the two workpieces, and ids 0 and 42 have no
    // document record.
    for (std::int32_t id : {process, outside, 0, 42}) {
        PRJ_Window_Display_Mode(id, 4);
        PRJ_Window_Labels(id, 1);
        PRJ_Window_Model_Color(id);
    }
    EXPECT_EQ(PRJ_WPCS(1).Display_Word, before.Display_Word);
    EXPECT_EQ(PRJ_WPCS(1).Label_Word, before.Label_Word);
    EXPECT_EQ(PRE.PROC(1).Models(1).Display_Word, Model_Word(1, -1));
}

TEST_F(View_Commands_Test, ColourReachesTheFirstStageAndThePostProcessingDie) {
    const Color_Module saved_color = Color;
    // The colour bytes hold 8 bits, so alpha 0x140 is stored as its low byte: 0x140 - 0x100 =
    // 0x40.
    Color.Red = 10, Color.Green = 20, Color.Blue = 30, Color.Alpha = 0x140;
    for (int s = 1; s <= 3; ++s)
        std::fill(std::begin(PRE.PROC(s).Models(2).Color), std::end(PRE.PROC(s).Models(2).Color), 0);
    // The post-processing stage 1 lists a workpiece and the first upper die.
    PST_Resize_PROC(PST.PROC, 1);
    PST_Resize_Model_List(PST.PROC(1).Models, 2);
    PST.PROC(1).nMODL = 2;
    PST.PROC(1).Models(1).Kind = 30, PST.PROC(1).Models(1).Index = 1;
    PST.PROC(1).Models(2).Kind = 34, PST.PROC(1).Models(2).Index = 1;
    PST_Resize_Upper_Die(PST.UDIE, 1);
    PST_Resize_WPCS(PST.WPCS, 1);
    const std::uint8_t workpiece_entry[3] = {7, 8, 9};
    std::copy(workpiece_entry, workpiece_entry + 3, PST.PROC(1).Models(1).Color);

    PRJ_Window_Model_Color(Document(MDI_KIND_PROJECT, 34, 1));
    const std::uint8_t expected[4] = {10, 20, 30, 0x40};
    EXPECT_TRUE(std::equal(expected, expected + 4, PRJ_UDIE(1).Color));
    EXPECT_TRUE(std::equal(expected, expected + 4, PRE.PROC(1).Models(2).Color));
    EXPECT_EQ(PRE.PROC(2).Models(2).Color[0], 0); // later stages keep their colour
    EXPECT_TRUE(std::equal(expected, expected + 3, PST.PROC(1).Models(2).Color));
    // Post-processing entries take three colour bytes; the alpha byte goes into Flag.
    EXPECT_EQ(PST.PROC(1).Models(2).Flag, 0x40);
    EXPECT_TRUE(std::equal(expected, expected + 4, PST.UDIE(1).Color));

    // A workpiece entry keeps its own colour and hands that to the post-processing workpiece.
    PRJ_Window_Model_Color(Document(MDI_KIND_PROJECT, 30, 1));
    EXPECT_TRUE(std::equal(workpiece_entry, workpiece_entry + 3, PST.PROC(1).Models(1).Color));
    EXPECT_TRUE(std::equal(workpiece_entry, workpiece_entry + 3, PST.WPCS(1).Color));

    // A symmetry plane is recoloured in every stage.
    PRJ_Window_Model_Color(Document(MDI_KIND_PROJECT, 16, 1));
    for (int s = 1; s <= 3; ++s)
        EXPECT_TRUE(std::equal(expected, expected + 4, PRE.PROC(s).Models(3).Color)) << s;
    Color = saved_color;
}

TEST_F(View_Commands_Test, AxisFlagNeverSetBecomesOn) {
    // Flags are 1 for on and -1 for off; 0 counts as off, so the first toggle gives 1 and the
    // second -1. Document id 0 names no record and the flags toggle all the same.
    MDI.Axis[1] = 0;
    PRJ_Window_Toggle_Flag(0, 1);
    EXPECT_EQ(MDI.Axis[1], 1);
    PRJ_Window_Toggle_Flag(0, 1);
    EXPECT_EQ(MDI.Axis[1], -1);
    // Flag 3 is past the three axes 0 to 2 and must change nothing.
    PRJ_Window_Toggle_Flag(0, 3);
    EXPECT_EQ(MDI.Axis[0], 1);
    EXPECT_EQ(MDI.Axis[2], 1);
}

TEST_F(View_Commands_Test, PostProcessingLabelsShowNoNoticeAndKeepTheAxisMarks) {
    // Must exist before the command, since it collects the message boxes shown while it lives.
    Scoped_Hook_Recorder recorder;
    const std::int32_t post = Document(MDI_KIND_POSTPROCESSING);
    View_Label_Command(post, 1, 0, menu_);
    EXPECT_TRUE(recorder.Boxes.empty());
    EXPECT_EQ(Marks(), (std::set<std::int32_t>{2391, 2392, 2393}));
}

} // namespace
