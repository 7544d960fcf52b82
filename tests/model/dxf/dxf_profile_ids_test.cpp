/*
 * Checks how profiles get their identifiers, by position in the drawing or by successive clicks,
 * and how a clicked profile is deleted or given an offset. The calls work on the global DXF and
 * MDI state, which the fixture resets around each test, and clicks reach them through an identity
 * view, so pixels equal drawing coordinates. DXF.Tool_Mode carries the numbering state between
 * calls: its low half holds the order and base, its high half the next identifier to hand out.
 * Message boxes, the offset dialog and repaints are caught by recorders or sinks, so no window is
 * needed.
 */
#include "model/dxf/dxf_profile_ids.h"

#include "base/message_box.h"
#include "mesh/color_module.h"
#include "model/dxf/dxf_module.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "platform/recorder.h"
#include "tests/model/dxf_numbering_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace dxf_numbering_fixture;

namespace {

// Gives each test an empty drawing, numbering from 0 and no document window. Tests that need a
// window call Open_Window themselves.
class DXF_Profile_IDs : public ::testing::Test {
protected:
    void SetUp() override {
        DXF_Free(DXF);
        MDI_Init(MDI);
        DXF_Set_Tool_Mode(1, 0);
        // The sink captures this, so TearDown has to remove it before the fixture is destroyed.
        DXF_Set_Repaint_Sink([this](std::int32_t id) { repaints.push_back(id); });
        DXF_Set_Offset_Dialog_Sink(nullptr);
        view = Identity_View();
    }
    void TearDown() override {
        DXF_Set_Repaint_Sink(nullptr);
        DXF_Set_Offset_Dialog_Sink(nullptr);
        DXF_Free(DXF);
        MDI_Init(MDI);
        // The word is global and would otherwise carry the last numbering into other tests.
        DXF.Tool_Mode = 0;
    }
    // The DXF window as the last of two document windows.
    void Open_Window() { MDI_Resize(MDI.MDI_Table, 2); }

    // Five squares side by side numbered 0 .. 4 from the left (centres x = 10, 30, 50, 70, 90).
    void Five_In_A_Row() {
        // Square k covers x from 5 + 20k to 15 + 20k and y from 40 to 50, so a click at y = 45
        // hits it: x = 70 lands in the square numbered 3, which is array entry 4.
        for (int k = 0; k < 5; ++k) Add_Numbered_Square(5 + 20 * k, 40, 10, k);
    }
    std::int32_t Click(int x, int y) {
        // Starts at -1, so a call that never sets the result differs from both 0 and 1.
        std::int32_t changed = -1;
        Profile_Pick_Next_ID(view, Click_At(x, y), changed);
        return changed;
    }
    // Sorts its own copy and compares it with first, first + 1 and so on; a gap or a duplicate
    // fails, an empty list passes.
    static bool Is_Permutation(std::vector<std::int32_t> ids, int first) {
        std::sort(ids.begin(), ids.end());
        for (std::size_t k = 0; k < ids.size(); ++k)
            if (ids[k] != first + static_cast<int>(k)) return false;
        return true;
    }

    // Not const, because picking writes the click position into it.
    Window_View view;
    std::vector<std::int32_t> repaints;
};

TEST_F(DXF_Profile_IDs, PositionNumberingAndItsMirror) {
    // Array order differs from the drawing's order: middle, right, left.
    Add_Numbered_Square(40, 40, 10);
    Add_Numbered_Square(80, 40, 10);
    Add_Numbered_Square(0, 40, 10);
    Profile_Sort_Left_To_Right();
    EXPECT_EQ(IDs(), (std::vector<std::int32_t>{1, 2, 0}));
    EXPECT_EQ(DXF_Tool_Mode_Low(), 1);
    EXPECT_EQ(DXF_Tool_Mode_High(), 0);

    // Mirroring turns identifier k of n into n - 1 - k when counting from 0: 1, 2, 0 becomes 1, 0,
    // 2. The low half goes from 1 to 3 to remember the mirrored order.
    Profile_Sort_By_Position();
    EXPECT_EQ(IDs(), (std::vector<std::int32_t>{1, 0, 2}));
    EXPECT_EQ(DXF_Tool_Mode_Low(), 3);
    Profile_Sort_By_Position(); // a second "Mirror ID" switches the mirrored order off
    EXPECT_EQ(IDs(), (std::vector<std::int32_t>{1, 2, 0}));
    EXPECT_EQ(DXF_Tool_Mode_Low(), 1);

    // Any base other than 0 numbers from 1.
    DXF_Set_Tool_Mode(2, 1);
    Profile_Sort_Left_To_Right();
    EXPECT_EQ(IDs(), (std::vector<std::int32_t>{2, 3, 1}));
    EXPECT_EQ(DXF.Tool_Mode, Model_Word(2, 1));
    // Counting from 1, identifier k becomes n + 1 - k: 2, 3, 1 turns into 2, 1, 3, and the low
    // half goes from 2 to 4.
    Profile_Sort_By_Position();
    EXPECT_EQ(IDs(), (std::vector<std::int32_t>{2, 1, 3}));
    EXPECT_EQ(DXF.Tool_Mode, Model_Word(4, 1));
}

TEST_F(DXF_Profile_IDs, ColumnsRunLeftToRightAndTopToBottom) {
    struct Case {
        const char* what;
        std::vector<std::vector<double>> boxes; // x0, y0, x1, y1
        std::vector<std::int32_t> ids;
    };
    // Boxes whose x ranges overlap or touch share a column, and a larger y is nearer the top. In
    // the last case 0..10 and 20..30 are joined only through 8..22; the column is then numbered by
    // height, y = 50 first, 30 next, 0 last.
    const std::vector<Case> cases = {
        {"two stacked in one column, the top first",
         {{0, 0, 10, 10}, {2, 50, 8, 60}, {40, 20, 50, 30}},
         {1, 0, 2}},
        {"a range that only touches the column joins it",
         {{0, 0, 10, 10}, {10, 50, 20, 60}, {40, 20, 50, 30}},
         {1, 0, 2}},
        {"a column through a bridging member",
         {{0, 0, 10, 10}, {20, 50, 30, 60}, {8, 30, 22, 40}},
         {2, 0, 1}},
    };
    for (const Case& c : cases) {
        DXF_Free(DXF);
        DXF_Set_Tool_Mode(1, 0);
        for (const auto& b : c.boxes) Add_Rectangle(b[0], b[1], b[2], b[3]);
        Profile_Sort_Left_To_Right();
        EXPECT_EQ(IDs(), c.ids) << c.what;
    }
}

TEST_F(DXF_Profile_IDs, FiveClickNumbering) {
    Five_In_A_Row();
    // Clicking the profile numbered 3 gives it 0; 0, 1, 2 move up to 1, 2, 3.
    EXPECT_EQ(Click(70, 45), 1);
    // The clicked profile takes the next identifier, and those from there up to just below its old
    // one move up by one, so the set stays free of gaps and duplicates.
    EXPECT_EQ(IDs(), (std::vector<std::int32_t>{1, 2, 3, 0, 4}));
    EXPECT_EQ(DXF.Tool_Mode, Model_Word(1, 1));
    // The next click takes 1, whichever profile it hits.
    EXPECT_EQ(Click(90, 45), 1);
    // The fifth profile had 4 and takes 1, so 1, 2, 3 become 2, 3, 4 while the picked 0 stays.
    EXPECT_EQ(IDs(), (std::vector<std::int32_t>{2, 3, 4, 0, 1}));
    // While the sequence runs a picked profile cannot be clicked again.
    EXPECT_EQ(Click(70, 45), 0);
    EXPECT_EQ(IDs(), (std::vector<std::int32_t>{2, 3, 4, 0, 1}));
    EXPECT_EQ(Click(10, 45), 1);
    EXPECT_EQ(Click(30, 45), 1);
    // These two profiles already held 2 and 3, the identifiers due, so the clicks count without
    // changing a number.
    EXPECT_EQ(IDs(), (std::vector<std::int32_t>{2, 3, 4, 0, 1}));
    EXPECT_EQ(DXF.Tool_Mode, Model_Word(1, 4));
    // The fifth click ends the sequence: flags cleared, next 0.
    EXPECT_EQ(Click(50, 45), 1);
    EXPECT_EQ(IDs(), (std::vector<std::int32_t>{2, 3, 4, 0, 1}));
    EXPECT_EQ(DXF.Tool_Mode, Model_Word(1, 0));
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(DXF.Model(i).Profile.Picked, 0);
    // A new sequence starts at 0.
    EXPECT_EQ(Click(50, 45), 1);
    // The third profile had 4 and takes 0, so the other four move up by one.
    EXPECT_EQ(IDs(), (std::vector<std::int32_t>{3, 4, 0, 1, 2}));
}

TEST_F(DXF_Profile_IDs, NumberingFromOneRestartsAtOne) {
    for (int k = 0; k < 3; ++k) Add_Numbered_Square(5 + 20 * k, 40, 10, k + 1);
    DXF_Set_Tool_Mode(2, 1);
    const int order[] = {3, 1, 2};
    for (int k : order) {
        // Profile k has its centre at x = 20k - 10. The first click, on profile 3, gives 2, 3, 1;
        // the other two then confirm 2 and 3.
        EXPECT_EQ(Click(20 * k - 10, 45), 1);
        EXPECT_TRUE(Is_Permutation(IDs(), 1));
    }
    EXPECT_EQ(IDs(), (std::vector<std::int32_t>{2, 3, 1}));
    EXPECT_EQ(DXF.Tool_Mode, Model_Word(2, 1));
}

TEST_F(DXF_Profile_IDs, ClicksBesideTheProfilesChangeNothing) {
    Five_In_A_Row();
    // A miss must not use up an identifier, so the whole word is compared, not just the numbers.
    const std::int32_t word = DXF.Tool_Mode;
    const std::int32_t beside[][2] = {{1, 45}, {50, 90}, {-5, 45}, {250, 45}};
    for (const auto& p : beside) {
        EXPECT_EQ(Click(p[0], p[1]), 0) << p[0] << ", " << p[1];
        EXPECT_EQ(IDs(), (std::vector<std::int32_t>{0, 1, 2, 3, 4}));
        EXPECT_EQ(DXF.Tool_Mode, word);
    }
    // Outside the client rectangle nothing is picked even where a profile lies behind the pixel.
    view.Client_Area[2] = 50;
    EXPECT_EQ(DXF_Pick_Profile(view, Click_At(70, 45)), 0);
    // The pick returns the array index counted from 1, with 0 for a miss, not the identifier,
    // which is 1 here.
    EXPECT_EQ(DXF_Pick_Profile(view, Click_At(30, 45)), 2);
    EXPECT_EQ(view.Mouse[0], 30);
    EXPECT_EQ(view.Mouse[1], 45);
}

TEST_F(DXF_Profile_IDs, OverlappingBoxesPickTheEarlierProfile) {
    Add_Numbered_Square(20, 20, 40, 7);
    Add_Numbered_Square(30, 30, 10, 3);
    EXPECT_EQ(DXF_Pick_Profile(view, Click_At(35, 35)), 1);
    // With the third argument true, profiles already picked are passed over, so the click reaches
    // the smaller square behind.
    DXF.Model(1).Profile.Picked = 1;
    EXPECT_EQ(DXF_Pick_Profile(view, Click_At(35, 35), true), 2);
}

TEST_F(DXF_Profile_IDs, MirrorAfterAnAdvancedSequenceStartsAFreshOneFromOne) {
    Five_In_A_Row();
    Click(70, 45);
    Click(90, 45);
    ASSERT_EQ(DXF_Tool_Mode_High(), 2);
    // The next identifier is 2 here, and anything but 0 counts as base 1. That is why an order
    // begun from 0 ends up mirrored from 1.
    Profile_Sort_By_Position(); // base read from the next identifier: from 1, mirrored
    EXPECT_EQ(IDs(), (std::vector<std::int32_t>{5, 4, 3, 2, 1}));
    EXPECT_EQ(DXF.Tool_Mode, Model_Word(4, 1));
    // Clicks of the new sequence keep the identifiers distinct, the ones picked before included.
    for (int x : {10, 90, 70}) {
        EXPECT_EQ(Click(x, 45), 1) << x;
        EXPECT_TRUE(Is_Permutation(IDs(), 1)) << x;
    }
    // The click at x = 10 turns 5 into 1 and moves the other four up; the clicks at 90 and 70 then
    // confirm 2 and 3.
    EXPECT_EQ(IDs(), (std::vector<std::int32_t>{1, 5, 4, 3, 2}));
}

TEST_F(DXF_Profile_IDs, ShiftingTheIdentifiers) {
    struct Case {
        std::vector<std::int32_t> before;
        std::int32_t first;
        std::vector<std::int32_t> after;
    };
    const std::vector<Case> cases = {{{2, 3, 4}, 0, {0, 1, 2}},
                                     {{2, 3, 4}, 1, {1, 2, 3}},
                                     {{0, 1, 2}, 0, {0, 1, 2}},
                                     {{0, 1, 2}, 1, {1, 2, 3}}};
    for (const Case& c : cases) {
        DXF_Free(DXF);
        for (std::size_t k = 0; k < c.before.size(); ++k) Add_Numbered_Square(20.0 * k, 0, 10, c.before[k]);
        DXF.Model(2).Profile.Picked = 1;
        // Moves the identifiers together so that the smallest becomes the given one: 2, 3, 4 with
        // first 0 drops by 2. The picked flag is cleared even when nothing has to move.
        Profile_Shift_IDs(c.first);
        EXPECT_EQ(IDs(), c.after);
        EXPECT_EQ(DXF.Model(2).Profile.Picked, 0);
        EXPECT_EQ(DXF.nStage_Frame, 1); // the stage table follows
    }
    DXF_Free(DXF);
    // Without profiles there is nothing to shift, and no stage entry is made.
    Profile_Shift_IDs(0);
    EXPECT_EQ(DXF.nStage_Frame, 0);
}

TEST_F(DXF_Profile_IDs, DisplayDefaults) {
    Init_Module_Color(0);
    for (int k = 0; k < 50; ++k) Add_Numbered_Square(k, 0, 1);
    // Stale values go in first, so the checks below show a real reset.
    DXF.Model(1).Name.Set("old");
    DXF.Model(1).Name_Flag = 1;
    DXF.Model(1).Label_Word = 5;
    Profile_Set_Display();
    const Model& first = DXF.Model(1);
    EXPECT_EQ(first.Name.View(), "");
    // The name reads as empty although its first character is a blank.
    EXPECT_EQ(first.Name.C[0], ' ');
    EXPECT_EQ(first.Name_Flag, 0);
    EXPECT_EQ(first.Display_Word, Model_Word(1, -1));
    EXPECT_EQ(first.Label_Word, 0);
    // Profiles 1 to 48 use the table entry of their own index. Beyond that the table does not wrap
    // round: 49 and 50 both take entry 1.
    const int entries[][2] = {{1, 1}, {48, 48}, {49, 1}, {50, 1}};
    for (const auto& e : entries) {
        // The packed colour is split from the lowest byte upwards into the first three components;
        // the fourth is a fixed 50.
        const std::uint32_t c = Body_Color_Table(e[1]);
        const Model& m = DXF.Model(e[0]);
        EXPECT_EQ(m.Color[0], c & 0xFF) << e[0];
        EXPECT_EQ(m.Color[1], (c >> 8) & 0xFF) << e[0];
        EXPECT_EQ(m.Color[2], (c >> 16) & 0xFF) << e[0];
        EXPECT_EQ(m.Color[3], 50) << e[0];
    }
}

TEST_F(DXF_Profile_IDs, DeletingAClickedProfile) {
    struct Case {
        int answer;
        std::vector<std::int32_t> ids;
        std::int32_t language; // the question's language
        const char* question;
    };
    const std::vector<Case> cases = {
        {IDYES, {0, 1, 2, 3}, LANGUAGE_ENGLISH, "Are you sure you want to delete 'ID = 2' ?"},
        {IDNO, {0, 1, 2, 3, 4}, LANGUAGE_JAPANESE, "'ID = 2' を削除してもよろしいですか ?"},
        {IDCANCEL, {0, 1, 2, 3, 4}, LANGUAGE_CHINESE_SIMPLIFIED, "确定要删除 'ID = 2' 吗 ?"},
        {IDYES, {0, 1, 2, 3}, LANGUAGE_KOREAN, "'ID = 2'을(를) 삭제하시겠습니까 ?"}};
    for (const Case& c : cases) {
        Language_Index = c.language;
        DXF_Free(DXF);
        Five_In_A_Row();
        DXF_Resize_Model(DXF.Model, 7); // two spare records behind the profiles in use
        // Only five records are in use, so the deletion has to go by nModel and not by the
        // allocated size.
        DXF.nModel = 5;
        MDI_Init(MDI);
        Open_Window();
        repaints.clear();
        Scoped_Hook_Recorder recorder;
        recorder.Script_Buttons({c.answer});
        std::int32_t changed = 0;
        Profile_Delete_Picked(view, Click_At(50, 45), changed);
        // Reports that a profile was hit and the question asked, not that it was deleted, so it is
        // 1 for No and Cancel too.
        EXPECT_EQ(changed, 1);
        EXPECT_EQ(repaints, (std::vector<std::int32_t>{2}));
        ASSERT_EQ(recorder.Boxes.size(), 1u);
        // The question names the identifier, 2, and not the array index, 3.
        EXPECT_EQ(recorder.Boxes[0].Text, c.question);
        EXPECT_EQ(recorder.Boxes[0].Style, 8227u);
        // After Yes the remaining 0, 1, 3, 4 close up to 0, 1, 2, 3.
        EXPECT_EQ(IDs(), c.ids) << c.answer;
        // The profiles behind a deleted one move up and keep their places.
        EXPECT_EQ(DXF.Model(3).Range[0], c.answer == IDYES ? 65.0 : 45.0) << c.answer;
    }
    // The language is global, so later tests need it put back.
    Language_Index = LANGUAGE_ENGLISH;
}

TEST_F(DXF_Profile_IDs, DeleteAndOffsetAskNothingWithoutAWindowOrAHit) {
    Five_In_A_Row();
    int dialogs = 0;
    // Counts the call and returns 1, which would accept the dialog if it were opened by mistake.
    DXF_Set_Offset_Dialog_Sink([&] { return ++dialogs, 1; });
    Scoped_Hook_Recorder recorder;
    std::int32_t changed = 0;
    Profile_Delete_Picked(view, Click_At(50, 45), changed); // no document window
    EXPECT_EQ(changed, 0);
    DXF_Pick_Offset(view, Click_At(50, 45), changed);
    EXPECT_EQ(changed, 0);
    Open_Window();
    Profile_Delete_Picked(view, Click_At(50, 90), changed); // beside every profile
    EXPECT_EQ(changed, 0);
    DXF_Pick_Offset(view, Click_At(50, 90), changed);
    EXPECT_EQ(changed, 0);
    EXPECT_TRUE(recorder.Boxes.empty());
    EXPECT_EQ(dialogs, 0);
    EXPECT_TRUE(repaints.empty());
    EXPECT_EQ(DXF.nModel, 5);
}

TEST_F(DXF_Profile_IDs, OffsetOfAClickedProfile) {
    Five_In_A_Row();
    Open_Window();
    DXF.Model(4).Profile.Offset = 1.5;
    int shown_id = -1;
    double shown_value = -1;
    int result = 1;
    // The dialog exchanges its data through DXF.Offset_ID and DXF.Offset_Value: both are filled
    // before the sink runs, and the value is read back only when the sink returns 1. The lambda
    // refers to locals of this test, so it must not be called once the body has ended; TearDown
    // removes it.
    DXF_Set_Offset_Dialog_Sink([&] {
        shown_id = DXF.Offset_ID;
        shown_value = DXF.Offset_Value;
        DXF.Offset_Value = 7.25;
        return result;
    });
    std::int32_t changed = 0;
    result = 0; // Cancel keeps the old offset
    DXF_Pick_Offset(view, Click_At(70, 45), changed);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(shown_id, 3);
    EXPECT_EQ(shown_value, 1.5);
    // The sink wrote 7.25 here as well, but a result of 0 keeps it out of the profile.
    EXPECT_EQ(DXF.Model(4).Profile.Offset, 1.5);
    result = 1;
    DXF_Pick_Offset(view, Click_At(70, 45), changed);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(DXF.Model(4).Profile.Offset, 7.25);
    EXPECT_EQ(repaints.size(), 2u);
}

} // namespace
